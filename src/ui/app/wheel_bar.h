// The page bars of the windows: steps a user sees (a click on an arrow, a page step), and the
// wheel turned anywhere over the scrolled area moves its bar.
#pragma once

class QScrollBar;
class QWidget;

namespace kenmora::ui {

// One arrow click, in twips: about a line of the pages' text.
inline constexpr int kBarLine = 300;

// The bar's steps for a viewport of that extent (twips): an arrow click one line, a page step
// the viewport less one line (so a line of the last page stays in sight).
void barSteps(QScrollBar* bar, double viewport);

// A wheel turned over area (or any of its children that leave the wheel) moves the bar, vertical
// first, the horizontal one when there is no vertical one shown (or the wheel turns sideways).
void wheelMovesBar(QWidget* area, QScrollBar* vertical, QScrollBar* horizontal = nullptr);

}  // namespace kenmora::ui
