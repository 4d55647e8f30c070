// Input as the user gives it, shared by the window tests.
#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace kenmora::ui::fixtures {

// Types the text into the box one key after another, as a keyboard or an input method sends it
// (Japanese included); an empty text is the Delete key, which clears what is selected.
void typeKeys(QWidget* box, const QString& text);

// The wheel turned by whole notches (positive away from the user, up the page) with the pointer
// at a point of the window: the widget under the pointer gets it, and it goes up to its parents
// while each leaves it, as the window system's wheel does.
void wheelNotches(QWidget* window, QPoint at, int notches);

}  // namespace kenmora::ui::fixtures
