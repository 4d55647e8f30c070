// The Display menus 表　示 (m_hyoji) and 表 示 ２ (m_hyoji2), the grid divisions Option10 on the
// panel Frame19 and the wall-button group step: every click is a command on the project's display
// state and the palette state it touches; the window mirrors the state in checkable actions
// (hyojiMenuItems lists them in menu order) and is asked through BoardHost for the redraw, the
// sub-panel and the windows of other parts.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_commands.h"

namespace kenmora {

enum class HyojiMenuSyurui { Tick, Command, Submenu, Separator };

struct HyojiMenuItem {
    const char* name;     // m_hyoji_… ("" for a separator)
    const char* caption;  // "" for m_hyoji_kabeirekae: its caption is state
    HyojiMenuSyurui kind;
    int menu;             // 1 表　示, 2 表 示 ２, 3 the submenu 通芯表示
};

// Every item of both menus in menu order.
const std::vector<HyojiMenuItem>& hyojiMenuItems();

// The item's state as the window shows it: tick, enabled, visible, caption.
bool hyojiMenuChecked(const Project& p, std::string_view name);
bool hyojiMenuEnabled(const Project& p, std::string_view name);
bool hyojiMenuVisible(const Project& p, std::string_view name);
std::string hyojiMenuCaption(const Project& p, std::string_view name);

// The click of a Display item. Items that open windows of other parts are run through
// e.host.run(name) once their gate is open. False for a name that is no Display item.
bool HyojiMenuClick(BoardEnv& e, std::string_view name);

// Option10(i) on Frame19: grid divisions 2, 3, 4, 6; redraw.
void Option10Click(BoardEnv& e, int i);

// ---- wall-specification button groups ----

struct KabeIrekaeKekka {
    bool found = false;          // the caption is one of the four
    std::string caption;         // the new caption (and Command5(12)'s tooltip)
    int group = 0;               // 0 ①..⑩, 1 ⑪..⑳, 2 Ａ..Ｊ, 3 Ｋ..Ｔ: the group now shown
    std::array<int, 69> left{};  // left in twips of the wall tools 8..17, 38..47, 49..68 (others 0)
    bool sentakuTool = false;    // the chosen tool was in the group shown before: choose tool 6
};
// The tool numbers of group g's ten buttons.
std::array<int, 10> kabeIrekaeTools(int group);
KabeIrekaeKekka KabeIrekae(std::string_view caption, int ToolNo);
// The step: the caption on the display state; in the editor's palette Command5(12)'s tooltip and
// the forty buttons' places; the select tool chosen through the palette when the chosen tool went
// out of view.
void KabeIrekaeClick(BoardEnv& e);

class EditorSession;
// The hooks by which the Display menu reaches an editor session's palettes.
void HyojiMenuHooksSettei(BoardHooks& h, EditorSession& s);

// The building-outline information.
inline constexpr const char* kTatemonoGaisyuMsg =
    "建物床の外周線を表示します。\r\n\r\n予定外の形状ならば、\r\n「編集」「表示座標範囲外ＤＡＴＡ削除」で対処可能";

}  // namespace kenmora
