#include "ui/joints/joint_windows.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "ui/app/layout.h"
#include "ui/draw/qt_surface.h"

namespace kenmora::ui {

ImageBoard::ImageBoard(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

ImageBoard::~ImageBoard() = default;

Surface& ImageBoard::begin(QSize size) {
    if (size.isEmpty()) size = QSize(std::max(1, width()), std::max(1, height()));
    if (image_.size() != size) image_ = QImage(size, QImage::Format_RGB32);
    image_.fill(Qt::white);
    surface_ = std::make_unique<QtSurface>(image_);
    return *surface_;
}

void ImageBoard::end() {
    surface_.reset();
    update();
}

void ImageBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, image_);
}

void ImageBoard::mouseReleaseEvent(QMouseEvent* e) {
    const int b = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4;
    emit released(b, e->position());
}

void ImageBoard::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Left: emit keyDown(37); break;
        case Qt::Key_Up: emit keyDown(38); break;
        case Qt::Key_Right: emit keyDown(39); break;
        case Qt::Key_Down: emit keyDown(40); break;
        case Qt::Key_PageUp: emit keyDown(33); break;
        case Qt::Key_PageDown: emit keyDown(34); break;
        case Qt::Key_Escape: emit keyDown(27); break;
        default: QWidget::keyPressEvent(e); break;
    }
}

double FrameBoards::subBordWidth() const { return std::max(1, sub_->width()) * kTwipsPerPixel; }
double FrameBoards::subBordHeight() const { return std::max(1, sub_->height()) * kTwipsPerPixel; }

Surface* FrameBoards::beginShigutiSubBord(double w, double h) {
    if (tableShown && !tableShown()) return nullptr;
    const QSize size(int(std::lround(w / kTwipsPerPixel)), int(std::lround(h / kTwipsPerPixel)));
    table_->resize(size);
    return &table_->begin(size);
}

QPointF frameBoardPoint(const JikugumiRegion& r, double S, QPointF pixel) {
    const double left = r.HyojiCenterX - r.W / 2, top = r.HyojiCenterY + 0.8 * r.H;
    return QPointF(left + pixel.x() * kTwipsPerPixel * S, top - pixel.y() * kTwipsPerPixel * S);
}

// ---- the joint results window ----

SetugoKekkaWindow::SetugoKekkaWindow(Project& p, const SetteiData& settei, Messages& msg, SetugoKekkaJotai& jotai,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      session_(p, settei, msg, jotai) {
    setObjectName(QStringLiteral("SetugoKekka"));
    setAttribute(Qt::WA_DeleteOnClose);
}

void SetugoKekkaWindow::load(const MadoIti& main) {
    const MadoIti w = session_.load(main);
    binder_ = std::make_unique<ControlBinder>(session_.t, this);
    binder_->afterCommand = [this] {
        if (QWidget* b = binder_->widget("Sub_pic")) b->update();
    };
    binder_->build();
    setGeometry(twipsToPixels(w.left), twipsToPixels(w.top), twipsToPixels(w.width - 135),
                twipsToPixels(w.height - 330));
    if (w.state == 2) setWindowState(Qt::WindowMaximized);
    loaded_ = true;
    session_.resize(width() * kTwipsPerPixel, height() * kTwipsPerPixel);
    binder_->refresh();
}

void SetugoKekkaWindow::loadNyuryokuNaiyo(const MadoIti& main) {
    const MadoIti w = session_.loadNyuryokuNaiyo(main);
    binder_ = std::make_unique<ControlBinder>(session_.t, this);
    binder_->build();
    setGeometry(twipsToPixels(w.left), twipsToPixels(w.top), twipsToPixels(w.width - 135),
                twipsToPixels(w.height - 330));
    loaded_ = true;
    session_.resize(width() * kTwipsPerPixel, height() * kTwipsPerPixel);
    binder_->refresh();
}

void SetugoKekkaWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!loaded_) return;
    session_.resize(e->size().width() * kTwipsPerPixel, e->size().height() * kTwipsPerPixel);
    binder_->refresh();
}

void SetugoKekkaWindow::closeEvent(QCloseEvent* e) {
    MadoIti now;
    now.state = isMaximized() ? 2 : 0;
    const QRect g = geometry();
    now.left = g.left() * kTwipsPerPixel;
    now.top = g.top() * kTwipsPerPixel;
    now.width = g.width() * kTwipsPerPixel + 135;
    now.height = g.height() * kTwipsPerPixel + 330;
    session_.closeRule(now);
    if (closed) closed();
    e->accept();
}

}  // namespace kenmora::ui
