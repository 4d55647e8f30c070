#include "ui/app/window_fit.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QSize>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace kenmora::ui {

namespace {

constexpr const char* kLeastHeight = "kenmoraLeastHeight";
constexpr const char* kFramedFit = "kenmoraFitWhenFramed";

// The platform's frame of a window that exists there; null otherwise.
const QWindow* placed(const QWidget* w) {
    const QWindow* h = w ? w->windowHandle() : nullptr;
    return h && h->handle() ? h : nullptr;
}

// Waits for the window's first exposure on the screen (the window manager has framed it by then),
// fits it once more, and goes. A window sized meanwhile (by its opener, by a test that wants a
// size larger than the screen) is left as that made it. Its corner is not compared: framing moves
// the corner of a window placed by its client area (setGeometry) to the frame's. A child of the
// window: it goes with it.
class FitWhenFramed : public QObject {
public:
    explicit FitWhenFramed(QWidget* w) : QObject(w), widget_(w), fitted_(w->size()) {
        setObjectName(QString::fromLatin1(kFramedFit));
        w->installEventFilter(this);
        watchWindow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The platform window exists from the widget's first show on.
        if (watched == widget_ && event->type() == QEvent::Show) watchWindow();
        if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
            // After the exposure has been handled: the fit resizes and moves the window.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (widget_ && widget_->isVisible() && widget_->size() == fitted_) fitOnScreen(widget_);
                    deleteLater();
                },
                Qt::QueuedConnection);
            window_->removeEventFilter(this);
            widget_->removeEventFilter(this);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void watchWindow() {
        QWindow* h = widget_->windowHandle();
        if (!h || h == window_) return;
        if (window_) window_->removeEventFilter(this);
        window_ = h;
        h->installEventFilter(this);
    }

    QPointer<QWidget> widget_;
    QPointer<QWindow> window_;
    QSize fitted_;  // the window's size as the first fit left it
};

}  // namespace

ScreenWorkAreas screenWorkAreas(double scale) {
    ScreenWorkAreas s;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* sc : QGuiApplication::screens()) {
        if (sc == primary) s.primary = s.areas.size();
        const QRect r = sc->availableGeometry();
        s.areas.push_back({r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale});
    }
    return s;
}

FrameMargins frameMargins(const QWidget* w, double scale) {
    const QWindow* h = placed(w);
    if (!h && w && w->parentWidget()) h = placed(w->parentWidget()->window());
    if (!h) return {};
    const QMargins m = h->frameMargins();
    return {m.left() * scale, m.top() * scale, m.right() * scale, m.bottom() * scale};
}

void setLeastHeight(QWidget* w, int pixels) {
    if (w) w->setProperty(kLeastHeight, pixels > 0 ? QVariant(pixels) : QVariant());
}

void fitOnScreen(QWidget* w) {
    if (!w || !w->isWindow() || (w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
    const ScreenWorkAreas screens = screenWorkAreas();
    const FrameMargins frame = frameMargins(w);
    Placement now;
    now.left = w->x();
    now.top = w->y();
    now.width = w->width();
    now.height = w->height();
    // A window of fixed size keeps it, one given a least height may be made that low; a sizable
    // window no smaller than it can be made.
    const bool fixedWidth = w->minimumWidth() == w->maximumWidth();
    const bool fixedHeight = w->minimumHeight() == w->maximumHeight();
    const int declared = w->property(kLeastHeight).toInt();
    LeastSize least;
    least.width = fixedWidth ? now.width : w->minimumWidth();
    least.height = fixedHeight ? (declared > 0 ? std::min(declared, w->height()) : now.height) : w->minimumHeight();
    const Placement fitted = fitIntoWorkArea(now, workAreaFor(now, frame, screens.areas, screens.primary), frame, least);
    if (fitted == now) return;
    if (fixedHeight && fitted.height != now.height) w->setFixedHeight(int(fitted.height));
    if (fitted.width != now.width || fitted.height != now.height) w->resize(int(fitted.width), int(fitted.height));
    // Where the frame goes: a window the platform has framed is placed by its frame's corner.
    w->move(int(fitted.left), int(fitted.top));
}

void fitOnScreenAndWhenFramed(QWidget* w) {
    if (!w) return;
    fitOnScreen(w);
    if (QObject* pending = w->findChild<QObject*>(QString::fromLatin1(kFramedFit), Qt::FindDirectChildrenOnly))
        delete pending;
    new FitWhenFramed(w);
}

}  // namespace kenmora::ui
