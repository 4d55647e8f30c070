// The joint results window and the frame view on Qt. `ImageBoard` is a board over a QImage that a
// core renderer draws on through QtSurface (Sub_bord, ShigutiSubBord). `FrameBoards` offers the
// main window's two boards to the frame view's core commands. `SetugoKekkaWindow` is a thin view
// over the core session `SetugoKekka`, bound by the one ControlBinder.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "joints/jikugumi_view.h"
#include "joints/setugo_kekka.h"
#include "ui/app/control_binder.h"

namespace kenmora::ui {

class QtSurface;

class ImageBoard : public QWidget {
    Q_OBJECT
public:
    ImageBoard(const QString& name, QWidget* parent = nullptr);
    ~ImageBoard() override;
    const QImage& image() const { return image_; }
    // A drawing pass on an image of the given size in pixels (the widget's own size when empty).
    Surface& begin(QSize size = {});
    void end();
    // The tap that sees the drawing passes from now on (none: nullptr; not owned): the window
    // tests measure the texts the board draws with it.
    void setTap(SurfaceTap* tap) { tap_ = tap; }

signals:
    // Buttons 1 left, 2 right; the position in pixels of the board.
    void released(int button, QPointF pixel);
    // The key code as the board reports it (37..40 arrows, 33/34 page keys, 27 Esc).
    void keyDown(int code);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QImage image_;
    std::unique_ptr<QtSurface> surface_;
    SurfaceTap* tap_ = nullptr;
};

// The frame view's two boards: Sub_bord and the table ShigutiSubBord.
class FrameBoards final : public JikugumiBoards {
public:
    FrameBoards(ImageBoard* sub, ImageBoard* table) : sub_(sub), table_(table) {}
    double subBordWidth() const override;
    double subBordHeight() const override;
    Surface& beginSubBord() override { return sub_->begin(); }
    void endSubBord() override { sub_->end(); }
    Surface* beginShigutiSubBord(double w, double h) override;
    void endShigutiSubBord() override { table_->end(); }
    // Whether the table is shown (false for three storeys).
    std::function<bool()> tableShown;

private:
    ImageBoard* sub_;
    ImageBoard* table_;
};

// The board position of a pixel of Sub_bord by the view's last set-up.
QPointF frameBoardPoint(const JikugumiRegion& r, double HyojiScale, QPointF pixel);

class SetugoKekkaWindow : public QWidget {
    Q_OBJECT
public:
    SetugoKekkaWindow(Project& p, const SetteiData& settei, Messages& msg, SetugoKekkaJotai& jotai,
                      QWidget* parent = nullptr);
    SetugoKekka& session() { return session_; }
    ControlBinder& binder() { return *binder_; }
    // The load of page 0 against the main window's frame (twips), then the window's place.
    void load(const MadoIti& main);
    // The load of page 3, the input contents list.
    void loadNyuryokuNaiyo(const MadoIti& main);
    // The load of page 4, the corrected-wall list.
    void loadTakasaHosei(const MadoIti& main);
    // The load of page 100, the floor-diaphragm multiplier list: a tool window, kept on top while
    // 表示位置を最前面 is ticked.
    void loadSuiheiKomen(const MadoIti& main);
    // Run by the window's closing, after the core's close rule.
    std::function<void()> closed;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void bindPage(const MadoIti& w);
    void placeList();

    SetugoKekka session_;
    std::unique_ptr<ControlBinder> binder_;
    bool loaded_ = false;
    QWidget* list_ = nullptr;  // page 100's ListView1
};

}  // namespace kenmora::ui
