// The main window's share of the frame view and the joint results window: the frame view's
// boards, step buttons and switch on Sub_bord, the table under it with its scroll bars, the
// toolbar's frame buttons and the joint window's opener (for Command8(42) of Frame10(0), a
// control of the survey table).
// Every decision is the core's (joints/jikugumi_view.h, joints/setugo_kekka.h); this class only
// shows it on the main window's widgets.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "joints/jikugumi_view.h"
#include "joints/setugo_kekka.h"

class QAbstractButton;
class QCheckBox;
class QScrollBar;
class QWidget;

namespace kenmora::ui {

class MainWindow;
class ImageBoard;
class FrameBoards;
class SetugoKekkaWindow;

class JointViews : public QObject {
    Q_OBJECT
public:
    explicit JointViews(MainWindow& w);
    ~JointViews() override;

    // Builds the controls on Sub_bord, the table board and the joint button (after the client).
    void build(ImageBoard* subBord, ImageBoard* table, QWidget* frame10);

    // The toolbar's frame buttons: mode 1 X, 2 Y, 3 diagonal. False when the view did not open.
    bool openFrame(int mode);
    // The frame redraw of the window's layout step (no N-value run), with the controls placed.
    void layoutRedraw();
    // The frame redraw with the N-value run (a joint-specification switch elsewhere changed it).
    void redrawWithN();
    // Previous (40) / next (41) line.
    void step(int index);
    // A key of the frame board; a release at a pixel of it.
    void key(int code);
    void release(int button, QPointF pixel);
    // Check接合 of the frame board was clicked.
    void setugoClicked(bool on);

    // Command8(42): the joint results window on its results page.
    SetugoKekkaWindow* openSetugoKekka();
    // 表　示 > 入力内容一覧: page 3; nothing on an empty project.
    SetugoKekkaWindow* openNyuryokuNaiyo();
    SetugoKekkaWindow* setugoKekkaWindow() const { return setugo_; }

    FrameView& frame() { return fv_; }
    SetugoKekkaJotai& jotai() { return jotai_; }
    ImageBoard* subBord() const { return sub_; }
    ImageBoard* table() const { return table_; }

protected:
    // The splitter between the two boards: mouse events of the window's client area.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrameEnv env();
    KyokaiBox kyokaiBox() const;
    void placeControls();
    void placeTable();
    void syncSwitch();

    MainWindow& w_;
    FrameView fv_;
    SetugoKekkaJotai jotai_;
    std::unique_ptr<FrameBoards> boards_;
    ImageBoard* sub_ = nullptr;
    ImageBoard* table_ = nullptr;
    QAbstractButton* prev_ = nullptr;
    QAbstractButton* next_ = nullptr;
    QCheckBox* check_ = nullptr;
    QPointer<SetugoKekkaWindow> setugo_;
    QWidget* client_ = nullptr;
    KyokaiBox atPress_;
};

}  // namespace kenmora::ui
