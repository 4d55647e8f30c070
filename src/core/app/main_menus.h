// The main window's menu bar and toolbar keys as rows of its control table: every menu of the bar
// (and the submenu of the File menu), every item of the File and Help menus and of the bar itself,
// the separators, and every key of Toolbar1 with its caption (the key's tooltip), picture, whether
// it stays pressed and whether this build has its command. The Edit menu's editing items and the
// two Display menus' items are rows of the editor's and the Display menu's own tables, built into
// the menus this table names.
//
// The rows' state is data: `enabled` is what the user sees of the row itself (the window's state
// and the open windows' locks combined by ControlLocks, never on for a command this build lacks),
// `visible` whether it shows, `value` 1 while an item or key that stays pressed is pressed. The
// window binds each row's command with onClick; a click of a row the user cannot reach (it or its
// menu, or the toolbar, disabled or hidden) runs nothing.
#pragma once

#include <span>
#include <string_view>

#include "base/controls.h"

namespace kenmora {

struct MenuTeigi {
    const char* name;     // the control's name; a separator's is its menu's name, "-" and its number
    ControlKind kind;     // Menu, MenuItem (an item, or a separator), ToolKey (a key, or a separator)
    const char* parent;   // the menu an item is in ("main_cad:menus" for the bar); "Toolbar1" for a key
    const char* caption;  // "-" for a separator; a key's caption is its tooltip
    bool pressable;       // an item or key that stays pressed (checked) when chosen
    bool built;           // this build has its command; else it stays disabled
    const char* picture;  // a key's picture: a standard picture's name, else the characters drawn
};

// The rows in the order they stand in the bar and on the toolbar.
std::span<const MenuTeigi> mainMenuTeigi();
// The row of that name, or nullptr.
const MenuTeigi* mainMenuRow(std::string_view name);
// Whether a row is a separator.
inline bool menuSeparator(const MenuTeigi& r) { return std::string_view(r.caption) == "-"; }

// Adds the rows to the window's table: the menu bar "main_cad:menus", the client area
// "main_cad:client" and the toolbar "Toolbar1" in it (containers the window builds itself, each
// disabled while a lock of the whole window or of the toolbar holds it), then every row, enabled
// when built, pressable rows with style 1.
void addMainMenus(ControlTable& t);

}  // namespace kenmora
