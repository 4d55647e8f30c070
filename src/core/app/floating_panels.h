// The floating panels of the main window (elements of Picture2 placed on the window): which
// press starts a drag, what a drop on each control does (move the dragged panel so that its grab
// point lies under the pointer, enable the plan board again), and the sub-panel's show and hide.
// The panels' contents belong to their own windows and pages.
#pragma once

#include <optional>
#include <string_view>

#include "base/colour.h"

namespace kenmora {

// A press on Picture2(k) starts a drag, except on the canvases 1 and 13.
bool panelDraggable(int k);
// Dragging the sub-panel (15) or the distances panel (16) disables the plan board, so that a drop
// over the board reaches the main window.
bool dragDisablesBoard(int k);

struct PanelDropRule {
    bool moves = false;         // the dragged panel lands with its grab point under the pointer
    bool enablesBoard = false;  // the plan board, when disabled, is enabled again
};
// The rule of a drop on the named control; a control without one (or without a drop event) moves
// nothing and leaves the board as it is.
PanelDropRule panelDropRule(std::string_view control);

// What a drop on the main window's free area does with the board.
struct PanelState {
    bool boardDisabled = false;
    bool textPanelVisible = false;  // Picture2(12)
    bool subPanelVisible = false;   // Picture2(15)
    bool distancesVisible = false;  // Picture2(16)
};
bool freeAreaDropEnablesBoard(const PanelState& s);

// The sub-panel Picture2(15), the menu item サブパネル表示 and the check box Checkパネル.
struct SubPanelState {
    bool shown = false;
    bool menuChecked = false;
    int check = 0;  // Checkパネル
    LabelColor checkBack = LabelColor::of(LabelColor::Role::ButtonFace);
};
// A click on Checkパネル (its value already toggled).
void checkPanelClick(SubPanelState& s);
// The X and Y frame views at their opening: Checkパネル takes the menu item's tick (a change of
// its value runs its click), and a ticked item shows the sub-panel.
void checkPanelJikugumi(SubPanelState& s, bool menuChecked);
// A double-click on the sub-panel, its group Frame4(19) or a legend label Label3(55..58).
void subPanelDblClick(SubPanelState& s);
// Whether a double-click on that control hides the sub-panel.
bool hidesSubPanel(std::string_view control);

}  // namespace kenmora
