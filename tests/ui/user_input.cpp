#include "user_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>
#include <QWidget>

namespace kenmora::ui::fixtures {

void typeKeys(QWidget* box, const QString& text) {
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
}

void wheelNotches(QWidget* window, QPoint at, int notches) {
    QWidget* under = window->childAt(at);
    if (!under) under = window;
    const QPoint local = under->mapFrom(window, at);
    QWheelEvent e(QPointF(local), QPointF(window->mapToGlobal(at)), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    // As the window system's, and as the test library sends its keys: a wheel the widget leaves
    // goes on to its parents (Qt passes a synthesised wheel to the receiver only).
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(under, &e);
}

}  // namespace kenmora::ui::fixtures
