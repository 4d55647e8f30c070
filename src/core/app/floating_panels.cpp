/*
 * Answers by control name and panel state what a drag, a drop or a double-click on the floating
 * panels does, and keeps the sub-panel's flags in step. Names such as "Picture2(15)" are split by
 * parseName() into base and index, and the rules then compare index ranges. Nothing here moves a
 * panel or touches the board: the caller gets a rule or a changed SubPanelState and applies it.
 */
#include "app/floating_panels.h"

#include <cstdio>
#include <string>

namespace kenmora {

namespace {

// "Base(i)" → base and index; false for other names.
bool parseName(std::string_view name, std::string_view& base, int& index) {
    // For "Picture2(15)" the bracket is at 8 and the length is 12, so the digits are the 12 - 8 -
    // 2 = 2 characters from position 9. base is set before the digits are checked, so it counts
    // only when the result is true.
    const auto open = name.find('(');
    if (open == std::string_view::npos || name.empty() || name.back() != ')') return false;
    base = name.substr(0, open);
    const std::string digits(name.substr(open + 1, name.size() - open - 2));
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    index = std::stoi(digits);
    return true;
}

bool in(int i, int a, int b) { return i >= a && i <= b; }

}  // namespace

bool panelDraggable(int k) { return k != 1 && k != 13; }

bool dragDisablesBoard(int k) { return k == 15 || k == 16; }

PanelDropRule panelDropRule(std::string_view control) {
    std::string_view base;
    int i = 0;
    if (!parseName(control, base, i)) return {};
    const PanelDropRule move{true, false}, moveAndBoard{true, true}, boardOnly{false, true};
    if (base == "Picture2") {
        if (!panelDraggable(i)) return {};
        return dragDisablesBoard(i) ? moveAndBoard : move;
    }
    if (base == "Label3") {
        // Panels 3, 11, 12, 15, 16, 17; the survey page's labels 左, 下, 右, 上 only enable the board.
        if (in(i, 65, 68) || in(i, 25, 28) || i == 33 || i == 34 || i == 69 || i == 32 || in(i, 35, 40) ||
            in(i, 61, 63))
            return move;
        if (in(i, 55, 58) || i == 59 || i == 60) return moveAndBoard;
        if (in(i, 43, 46)) return boardOnly;
        return {};
    }
    if (base == "Combo1") return in(i, 0, 2) ? move : PanelDropRule{};
    if (base == "Command7")
        return in(i, 10, 13) || in(i, 49, 51) || i == 45 || i == 46 || i == 54 || i == 47 || i == 48 || i == 55 ||
                       i == 56
                   ? move
                   : PanelDropRule{};
    if (base == "Frame4") {
        if (i == 23) return move;
        if (i == 19) return moveAndBoard;
        return {};
    }
    if (base == "Option7") return in(i, 0, 2) ? move : PanelDropRule{};
    if (base == "Text7") {
        if (in(i, 48, 58)) return move;
        if (i == 61 || i == 62) return moveAndBoard;
        return {};
    }
    if (base == "Frame10") return i == 2 ? move : PanelDropRule{};
    if (base == "Option17") return in(i, 0, 6) ? move : PanelDropRule{};
    if (base == "Text1") return i == 13 ? move : PanelDropRule{};
    if (base == "Command3") return i == 4 ? moveAndBoard : PanelDropRule{};
    if (base == "Frame5") return i == 6 || i == 7 ? move : PanelDropRule{};
    if (base == "Option2") return in(i, 71, 113) ? move : PanelDropRule{};
    return {};
}

bool freeAreaDropEnablesBoard(const PanelState& s) {
    // While the text panel is up the board stays as it is.
    if (s.textPanelVisible) return false;
    return s.boardDisabled && (s.subPanelVisible || s.distancesVisible);
}

void checkPanelClick(SubPanelState& s) {
    const bool on = s.check == 1;
    s.menuChecked = on;
    s.checkBack = on ? LabelColor::fromRgb(192, 255, 255) : LabelColor::of(LabelColor::Role::ButtonFace);
    s.shown = on;
}

// An unchanged value does not run the click, so a panel hidden earlier by a double-click needs the
// last line to be shown again.
void checkPanelJikugumi(SubPanelState& s, bool menuChecked) {
    const int v = menuChecked ? 1 : 0;
    if (s.check != v) {
        s.check = v;
        checkPanelClick(s);
    }
    if (menuChecked) s.shown = true;
}

// check keeps its value: after hiding a ticked panel it is still 1 while menuChecked is false, and
// the next checkPanelJikugumi(s, false) sees the difference and runs the click.
void subPanelDblClick(SubPanelState& s) {
    s.shown = false;
    s.menuChecked = false;
}

bool hidesSubPanel(std::string_view control) {
    std::string_view base;
    int i = 0;
    if (!parseName(control, base, i)) return false;
    return (base == "Picture2" && i == 15) || (base == "Frame4" && i == 19) || (base == "Label3" && in(i, 55, 58));
}

}  // namespace kenmora
