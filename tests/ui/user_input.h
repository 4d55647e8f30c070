// Input as the user gives it, shared by the window tests.
#pragma once

#include <QString>

class QWidget;

namespace kenmora::ui::fixtures {

// Types the text into the box one key after another, as a keyboard or an input method sends it
// (Japanese included); an empty text is the Delete key, which clears what is selected.
void typeKeys(QWidget* box, const QString& text);

}  // namespace kenmora::ui::fixtures
