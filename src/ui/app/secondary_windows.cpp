#include "ui/app/secondary_windows.h"

#include <QEvent>

#include "ui/app/window_fit.h"

namespace kenmora::ui {

SecondaryWindows::SecondaryWindows(LockTarget& target, QObject* parent) : QObject(parent), target_(target) {}

void SecondaryWindows::open(SecondaryWindow kind, QWidget* w, LockOptions options) {
    const int i = static_cast<int>(kind);
    Slot& s = slots_[i];
    if (s.open) {
        // Already open: bring it forward instead of locking twice. One window per slot: another
        // one made for it is never shown, so it does not stay behind unseen.
        if (s.window) {
            s.window->raise();
            s.window->activateWindow();
        }
        if (w && w != s.window && w->testAttribute(Qt::WA_DeleteOnClose)) w->deleteLater();
        return;
    }
    s.window = w;
    s.options = options;
    s.open = true;
    if (!options.nothing) target_.lockMainWindow(options);
    w->installEventFilter(this);
    s.destroyedConnection = connect(w, &QObject::destroyed, this, [this, i] { closed(i); });
    // Where its opener put it (a remembered place, an offset from the main window), inside the
    // screen, and once more once the window manager has framed it.
    fitOnScreenAndWhenFramed(w);
    w->show();
    w->raise();
    w->activateWindow();
}

bool SecondaryWindows::isOpen(SecondaryWindow kind) const { return slots_[static_cast<int>(kind)].open; }

bool SecondaryWindows::anyOpen() const {
    for (const Slot& s : slots_)
        if (s.open) return true;
    return false;
}

QWidget* SecondaryWindows::frontWindow() const {
    for (const Slot& s : slots_)
        if (s.open && s.window && !s.options.nothing) return s.window;
    return nullptr;
}

void SecondaryWindows::closeAll() {
    for (int i = 0; i < kSecondaryWindowCount; ++i) {
        Slot& s = slots_[i];
        if (!s.open) continue;
        if (s.window) s.window->close();
        // A window that refused to close or hides itself still counts as closed for the lock.
        if (slots_[i].open) closed(i);
    }
}

bool SecondaryWindows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide || event->type() == QEvent::Close) {
        for (int i = 0; i < kSecondaryWindowCount; ++i)
            if (slots_[i].open && slots_[i].window == watched) {
                // A close event may still be refused by the window; its hide follows when not.
                // A hide of the window system's (the window, or the main window with it,
                // minimised) is no closing: the window comes back with its lock.
                if (event->type() == QEvent::Hide && !event->spontaneous()) closed(i);
                break;
            }
    }
    return QObject::eventFilter(watched, event);
}

void SecondaryWindows::closed(int index) {
    Slot& s = slots_[index];
    if (!s.open) return;
    s.open = false;
    disconnect(s.destroyedConnection);
    if (s.window) s.window->removeEventFilter(this);
    const LockOptions options = s.options;
    s.window.clear();
    if (!options.nothing) target_.unlockMainWindow(options);
    if (options.afterClose) options.afterClose();
}

}  // namespace kenmora::ui
