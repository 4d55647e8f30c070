#include "leftovers.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace kenmora::ui::leftovers {

namespace {

std::string nameOf(const QObject* o) {
    QString n = o->objectName();
    const QString kind = QString::fromLatin1(o->metaObject()->className());
    return (n.isEmpty() ? kind : kind + QStringLiteral(" ") + n).toStdString();
}

// A widget shown on its own: a window, a dialog, a tool window, a popup.
std::vector<QWidget*> shownWindows() {
    std::vector<QWidget*> out;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible()) out.push_back(t);
    return out;
}

// QTimer::singleShot with a delay keeps its timer in an object of the event dispatcher's until it
// fires, whether or not what it calls still exists.
std::vector<QObject*> pendingSingleShots() {
    std::vector<QObject*> out;
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
        for (QObject* o : d->children())
            if (!d->registeredTimers(o).isEmpty()) out.push_back(o);
    return out;
}

// An application told to quit outside its own event loop: a new event loop returns at once.
bool toldToQuit() {
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(0); });
    return probe.exec() != 0;
}

}  // namespace

std::vector<std::string> found() {
    std::vector<std::string> out;
    // The windows a test closed with their deletion on close are gone first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : shownWindows()) out.push_back("a window still shown: " + nameOf(w));
    if (QWidget* m = QApplication::activeModalWidget()) out.push_back("a modal window: " + nameOf(m));
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    for (QObject* t : pendingSingleShots())
        out.push_back("a single-shot timer still to fire (" + std::to_string(d->registeredTimers(t).first().interval) +
                      " ms)");
    if (QApplication::overrideCursor()) out.push_back("an override cursor");
    if (toldToQuit()) out.push_back("the application told to quit");
    return out;
}

void clear() {
    for (QObject* t : pendingSingleShots()) delete t;
    for (QWidget* w : shownWindows()) w->hide();
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (toldToQuit()) {
        // Only the application's own loop clears the quit: it is entered and left at once.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
}

void Check::OnTestEnd(const ::testing::TestInfo&) {
    const std::vector<std::string> left = found();
    for (const std::string& l : left) ADD_FAILURE() << "the test left " << l;
    if (!left.empty()) clear();
}

}  // namespace kenmora::ui::leftovers
