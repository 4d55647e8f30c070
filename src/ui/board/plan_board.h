// The plan board main_bord: a backing image of the board's client area (96 dpi, 15 twips a pixel)
// that the plan redraw draws on through QtSurface, and an overlay of figures painted above it.
// A paint only copies the image and paints the overlay; nothing is drawn in XOR, and a rubber band
// disappears when the overlay list no longer holds it. Mouse events come out in plan millimetres
// by the view's scale.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "draw/board_view.h"
#include "board/layers.h"
#include "draw/surface.h"

namespace kenmora::ui {

// The virtual-key code of a Qt key (0 when the board has no use for it).
int virtualKeyCode(int qtKey);

// A figure of the overlay, in plan millimetres: a line, an outlined or filled box or a circle.
struct OverlayFigure {
    enum class Kind { Line, Box, FilledBox, Circle };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
    kenmora::Rgb color{255, 0, 0};
    int width = 1;  // pixels
    kenmora::LineStyle style = kenmora::LineStyle::Solid;
};

class PlanBoard : public QWidget {
    Q_OBJECT
public:
    explicit PlanBoard(QWidget* parent = nullptr);

    // The view whose scale maps the board (not owned; must outlive the board).
    void setView(const kenmora::BoardView* view) { view_ = view; }
    const QImage& image() const { return image_; }

    // Draws the plan onto the backing image (the whole redraw), then repaints.
    void redraw(kenmora::Project& p, const kenmora::SetteiData& settei, kenmora::BoardView& view,
                const kenmora::BoardRenderers& renderers = kenmora::boardRenderers());

    // Draws onto the backing image with the board's scale; it stays until the next redraw.
    void drawOnImage(const std::function<void(kenmora::Surface&)>& draw);

    // The overlay: figures painted above the image until replaced.
    void setOverlay(std::vector<OverlayFigure> figures);
    const std::vector<OverlayFigure>& overlay() const { return overlay_; }

    // Plan millimetres of a position of the client area (pixels).
    QPointF toPlan(QPointF pixel) const;
    QPointF toPixel(double x, double y) const;

signals:
    // Buttons 1 left, 2 right; positions in plan millimetres.
    void mousePressed(int button, double x, double y, bool shift);
    void mouseMoved(int buttons, double x, double y, bool shift);
    void mouseReleased(int button, double x, double y, bool shift);
    // Keys by their virtual-key codes (Esc 27, Shift 16, F1..F7 112..118, arrows 37..40, PageUp
    // 33, PageDown 34, letters and digits their capital ASCII; 0 for others).
    void keyPressed(int code, bool shift);
    void keyReleased(int code, bool shift);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void ensureImage();

    const kenmora::BoardView* view_ = nullptr;
    QImage image_;
    std::vector<OverlayFigure> overlay_;
};

}  // namespace kenmora::ui
