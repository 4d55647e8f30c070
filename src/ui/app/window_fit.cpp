#include "ui/app/window_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace kenmora::ui {

namespace {

// The platform's frame of a window that exists there; null otherwise.
const QWindow* placed(const QWidget* w) {
    const QWindow* h = w ? w->windowHandle() : nullptr;
    return h && h->handle() ? h : nullptr;
}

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
    Placement fitted = fitIntoWorkArea(now, workAreaFor(now, frame, screens.areas, screens.primary), frame);
    // A window of fixed size keeps it; the rule's corner still shows its title bar and first controls.
    if (w->minimumWidth() == w->maximumWidth()) fitted.width = now.width;
    if (w->minimumHeight() == w->maximumHeight()) fitted.height = now.height;
    if (fitted == now) return;
    if (fitted.width != now.width || fitted.height != now.height) w->resize(int(fitted.width), int(fitted.height));
    w->move(int(fitted.left), int(fitted.top));
}

}  // namespace kenmora::ui
