// The steps of `kzmtool edit` on the editor's controls and companion windows: presses on named
// controls, the room name, values a companion window leaves, its closing, the timer, the keys
// other than Esc, the double click, and the queries of a control's state and of the pointer
// figures.
#pragma once

#include <string>
#include <vector>

#include "board/editor_session.h"

namespace kzmtool {

enum class SousaKekka { Unknown, Ok, Error };

// w: the step's words; rest: the text after the first word, unchanged. mainTable: the main window's
// survey controls, reached by name whatever page is shown (after the editor's own names).
SousaKekka sousaStep(kenmora::EditorSession& s, kenmora::ControlTable* mainTable, const std::vector<std::string>& w,
                     const std::string& rest, std::string& why);

// `?show` of a control of a table: its state line, then for a list or combo box every item, one a
// line in order, as "  i [TEXT]", the chosen one as "* i [TEXT]".
void showTable(const kenmora::Control& c);
// The items of a list, the chosen one (-1: none) marked as showTable marks it.
void showList(const std::vector<std::string>& items, int chosen);

}  // namespace kzmtool
