#include "ui/board/plan_board.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "board/heimen_saihyoji.h"
#include "ui/app/layout.h"
#include "ui/draw/qt_surface.h"

namespace kenmora::ui {

namespace {

int buttonOf(Qt::MouseButton b) { return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0; }

int buttonsOf(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

}  // namespace

int virtualKeyCode(int k) {
    switch (k) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Shift: return 16;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: break;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
    return 0;
}

PlanBoard::PlanBoard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("main_bord"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

bool PlanBoard::ensureImage() {
    const QSize size(std::max(1, width()), std::max(1, height()));
    if (image_.size() == size) return false;
    QImage next(size, QImage::Format_RGB32);
    next.fill(Qt::white);
    // Until the plan is drawn again the old picture stands in, so the board never flashes empty.
    if (!image_.isNull()) {
        QPainter painter(&next);
        painter.drawImage(0, 0, image_);
    }
    image_ = std::move(next);
    return true;
}

void PlanBoard::redraw(Project& p, const SetteiData& settei, BoardView& view, const BoardRenderers& renderers) {
    ensureImage();
    {
        QtSurface surface(image_);
        HeimenSaihyoji(p, settei, view, surface, renderers);
        surface.endDocument();
    }
    update();
}

void PlanBoard::drawOnImage(const std::function<void(Surface&)>& draw) {
    if (!view_) return;
    ensureImage();
    {
        QtSurface surface(image_);
        BordScaleTekiyo(*view_, surface);
        draw(surface);
        surface.endDocument();
    }
    update();
}

void PlanBoard::setOverlay(std::vector<OverlayFigure> figures) {
    overlay_ = std::move(figures);
    update();
}

QPointF PlanBoard::toPlan(QPointF pixel) const {
    if (!view_) return pixel;
    return QPointF(view_->planX(pixel.x(), kTwipsPerPixel), view_->planY(pixel.y(), kTwipsPerPixel));
}

QPointF PlanBoard::toPixel(double x, double y) const {
    if (!view_ || !(view_->HyojiScale > 0)) return QPointF(x, y);
    const double mmPerPixel = view_->HyojiScale * kTwipsPerPixel;
    return QPointF((x - view_->ScaleLeft) / mmPerPixel, (view_->ScaleTop - y) / mmPerPixel);
}

void PlanBoard::paintEvent(QPaintEvent*) {
    ensureImage();
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
    for (const OverlayFigure& f : overlay_) {
        QPen pen(QColor(f.color.r, f.color.g, f.color.b), f.width);
        pen.setCosmetic(true);
        if (f.style == LineStyle::Dot) pen.setStyle(Qt::DotLine);
        else if (f.style == LineStyle::Dash) pen.setStyle(Qt::DashLine);
        else if (f.style == LineStyle::DashDot) pen.setStyle(Qt::DashDotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QPointF a = toPixel(f.x1, f.y1);
        switch (f.kind) {
            case OverlayFigure::Kind::Line: painter.drawLine(a, toPixel(f.x2, f.y2)); break;
            case OverlayFigure::Kind::Box: painter.drawRect(QRectF(a, toPixel(f.x2, f.y2)).normalized()); break;
            case OverlayFigure::Kind::FilledBox:
                painter.fillRect(QRectF(a, toPixel(f.x2, f.y2)).normalized(), pen.color());
                break;
            case OverlayFigure::Kind::Circle: {
                const double r = view_ ? f.r / (view_->HyojiScale * kTwipsPerPixel) : f.r;
                painter.drawEllipse(a, r, r);
                break;
            }
        }
    }
}

void PlanBoard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!ensureImage() || resizePending_) return;
    // The window's layout step may resize the board several times in one pass; the plan is drawn
    // once, at the size it settles on.
    resizePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            resizePending_ = false;
            emit imageResized();
        },
        Qt::QueuedConnection);
}

void PlanBoard::mousePressEvent(QMouseEvent* event) {
    const QPointF p = toPlan(event->position());
    emit mousePressed(buttonOf(event->button()), p.x(), p.y(), event->modifiers() & Qt::ShiftModifier);
}

void PlanBoard::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = toPlan(event->position());
    emit mouseMoved(buttonsOf(event->buttons()), p.x(), p.y(), event->modifiers() & Qt::ShiftModifier);
}

void PlanBoard::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF p = toPlan(event->position());
    emit mouseReleased(buttonOf(event->button()), p.x(), p.y(), event->modifiers() & Qt::ShiftModifier);
}

void PlanBoard::keyPressEvent(QKeyEvent* event) {
    if (event->isAutoRepeat() && event->key() == Qt::Key_Shift) return;
    emit keyPressed(virtualKeyCode(event->key()), event->modifiers() & Qt::ShiftModifier);
}

void PlanBoard::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    emit keyReleased(virtualKeyCode(event->key()), event->modifiers() & Qt::ShiftModifier);
}

}  // namespace kenmora::ui
