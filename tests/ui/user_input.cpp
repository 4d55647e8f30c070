#include "user_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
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

}  // namespace kenmora::ui::fixtures
