/*
 * Holds the main window's menus and toolbar keys as one constant table and turns it into controls.
 * addMainMenus first adds the three containers, then walks the table once and copies each row's
 * caption, picture, pressable and built flags into a new control. The other two functions give
 * read access to the same rows, as a whole or by name, so a caller can compare a control's present
 * state with its definition. Nothing here changes after start: the table is read-only, and the
 * changing state lives in the ControlTable.
 */
#include "app/main_menus.h"

#include <array>

#include "app/help.h"

namespace kenmora {

namespace {

using K = ControlKind;

// The maker's addresses, once known, make these two items available.
constexpr bool kHome = *kHomePageUrl != 0;
// Looks at the first character at compile time: an empty text gives false, which goes into the
// row's built column and leaves the menu item disabled, while a non-empty one enables it without
// any other change here.
constexpr bool kMail = *kMailAddress != 0;

// Parent of the rows that stand in the bar itself. It has to stay the same text as the first
// container added in addMainMenus, or these rows would name a parent that is not there.
constexpr const char* kBar = "main_cad:menus";

// Columns follow MenuTeigi: name, kind, parent, caption, pressable, built, picture. The parent
// column decides the nesting, not the position: m_file_save_Back follows the items of
// m_file_readDXF but belongs to m_file again. Keep a menu's row ahead of the rows that name it as
// parent, as it is throughout. Names must be unique because mainMenuRow returns the first match;
// captions need not be, as btnIDO1 and btnIDO2 share one. Separators are built too, so they are
// added enabled.
constexpr MenuTeigi kRows[] = {
    {"m_file", K::Menu, kBar, "ファイル", false, true, ""},
    {"m_file_sinki", K::MenuItem, "m_file", "新規作成", false, true, ""},
    {"m_file_read", K::MenuItem, "m_file", "開　く (KenmoraⅢ)", false, true, ""},
    {"m_file_read3", K::MenuItem, "m_file", "KenmoraⅡ読込", false, true, ""},
    {"m_file-1", K::MenuItem, "m_file", "-", false, true, ""},
    {"m_file_save1", K::MenuItem, "m_file", "上書き保存", false, true, ""},
    {"m_file_save2", K::MenuItem, "m_file", "名前を付けて保存", false, true, ""},
    {"m_file-2", K::MenuItem, "m_file", "-", false, true, ""},
    {"m_file_dataclip", K::MenuItem, "m_file", "DATAフォルダをクリップボードへ", false, true, ""},
    {"m_file_del", K::MenuItem, "m_file", "DATA削除", false, true, ""},
    {"m_file-3", K::MenuItem, "m_file", "-", false, true, ""},
    {"m_file_readDXF", K::Menu, "m_file", "バックデータ読込", false, true, ""},
    {"m_file_readDXF_sinki", K::MenuItem, "m_file_readDXF", "新規ＤＸＦ読込", false, true, ""},
    {"m_file_read_Back", K::MenuItem, "m_file_readDXF", "保存ＤＡＴＡ読込", false, true, ""},
    {"m_file_save_Back", K::MenuItem, "m_file", "読込バックデータ保存", false, true, ""},
    {"m_file_sakujo_Back", K::MenuItem, "m_file", "読込バックデータ破棄", false, true, ""},
    {"m_file-4", K::MenuItem, "m_file", "-", false, true, ""},
    {"m_file_save_Gaisyu", K::MenuItem, "m_file", "耐震DATA出力", false, true, ""},
    {"m_file_saveDXF", K::MenuItem, "m_file", "平面図ＤＸＦ出力", false, true, ""},
    {"m_file_saveWallstat", K::MenuItem, "m_file", "倒壊解析用データ出力", false, true, ""},
    {"m_file-5", K::MenuItem, "m_file", "-", false, true, ""},
    {"m_file_Kabeseiri", K::MenuItem, "m_file", "壁重複整理", false, true, ""},
    {"m_file_Yukaseiri", K::MenuItem, "m_file", "四角床・三角床重複等整理", false, true, ""},
    {"m_file-6", K::MenuItem, "m_file", "-", false, true, ""},
    {"m_file_KenmoraHontai", K::MenuItem, "m_file", "KenmoraⅢ本体フォルダ", false, true, ""},
    {"m_file_end", K::MenuItem, "m_file", "終　了", false, true, ""},
    {"m_yomikomi", K::MenuItem, kBar, "読込履歴", false, true, ""},
    {"m_hensyu", K::Menu, kBar, "編　集", false, true, ""},
    {"m_hensyu_Edhita", K::MenuItem, "m_hensyu", "室名リストの修正", false, true, ""},
    {"m_hyoji", K::Menu, kBar, "表　示", false, true, ""},
    {"m_hyoji2", K::Menu, kBar, "表 示 ２", false, true, ""},
    {"m_insatu", K::MenuItem, kBar, "印　刷", false, true, ""},
    {"m_kankyo", K::MenuItem, kBar, "環境設定", false, true, ""},
    {"m_help", K::Menu, kBar, "ヘルプ", false, true, ""},
    {"m_help_help", K::MenuItem, "m_help", "ヘルプ", false, true, ""},
    {"m_help_help3", K::MenuItem, "m_help", "・小屋裏物置の関係法令", false, true, ""},
    {"m_help_help4", K::MenuItem, "m_help", "・１階より２階が不利な場合の１階金物補正", false, true, ""},
    {"m_help_help6", K::MenuItem, "m_help", "・軸組の金物と一覧表の金物が違う場合", false, true, ""},
    {"m_help-1", K::MenuItem, "m_help", "-", false, true, ""},
    {"m_help_note", K::MenuItem, "m_help", "ノート用入力画面", false, true, ""},
    {"m_help_Home", K::MenuItem, "m_help", "ホームページ", false, kHome, ""},
    {"m_help_Mail", K::MenuItem, "m_help", "ご意見・ご要望　ｅ－ｍａｉｌ", false, kMail, ""},
    {"m_help-2", K::MenuItem, "m_help", "-", false, true, ""},
    {"m_help_helpm", K::MenuItem, "m_help", "プログラム使用上の免責", false, true, ""},
    {"m_help_version", K::MenuItem, "m_help", "バージョン情報", false, true, ""},

    {"btnNew", K::ToolKey, "Toolbar1", "新規作成", false, true, "file"},
    {"btnOpen", K::ToolKey, "Toolbar1", "開く", false, true, "open"},
    {"btnSave", K::ToolKey, "Toolbar1", "保存", false, true, "save"},
    {"btnPrint", K::ToolKey, "Toolbar1", "印刷", false, true, "印"},
    {"Toolbar1-1", K::ToolKey, "Toolbar1", "-", false, true, ""},
    {"btnSaihyoji", K::ToolKey, "Toolbar1", "再表示", false, true, "reload"},
    {"btnModoru", K::ToolKey, "Toolbar1", "戻る", false, true, "back"},
    {"Toolbar1-2", K::ToolKey, "Toolbar1", "-", false, true, ""},
    {"btnHyojun", K::ToolKey, "Toolbar1", "標準", false, true, "標"},
    {"btnKakudai", K::ToolKey, "Toolbar1", "拡大1", false, true, "拡1"},
    {"btnSyukusyo", K::ToolKey, "Toolbar1", "縮小", false, true, "縮"},
    {"btnZoom", K::ToolKey, "Toolbar1", "拡大2", true, true, "拡2"},
    {"btnIDO1", K::ToolKey, "Toolbar1", "上下方向移動", false, true, "up"},
    {"btnIDO2", K::ToolKey, "Toolbar1", "上下方向移動", false, true, "down"},
    {"btnIDO3", K::ToolKey, "Toolbar1", "左右方向移動", false, true, "left"},
    {"btnIDO4", K::ToolKey, "Toolbar1", "左右方向移動", false, true, "right"},
    {"Toolbar1-3", K::ToolKey, "Toolbar1", "-", false, true, ""},
    {"btnGaiyo", K::ToolKey, "Toolbar1", "概要", true, true, "概"},
    {"btn1F", K::ToolKey, "Toolbar1", "１階", true, true, "1F"},
    {"btn2F", K::ToolKey, "Toolbar1", "２階", true, true, "2F"},
    {"btn3F", K::ToolKey, "Toolbar1", "３階", true, true, "3F"},
    {"btnKeisan", K::ToolKey, "Toolbar1", "計算結果", true, true, "計"},
    {"btnXjiku", K::ToolKey, "Toolbar1", "Ｘ方向軸組", true, true, "X"},
    {"btnYjiku", K::ToolKey, "Toolbar1", "Ｙ方向軸組", true, true, "Y"},
    {"btnNjiku", K::ToolKey, "Toolbar1", "斜め軸組", true, true, "斜"},
    {"Toolbar1-4", K::ToolKey, "Toolbar1", "-", false, true, ""},
    {"btnHelp", K::ToolKey, "Toolbar1", "ヘルプ", false, true, "help"},
    {"Toolbar1-5", K::ToolKey, "Toolbar1", "-", false, true, ""},
};

}  // namespace

// The span points into the constant table, so it stays valid for the whole run and can be kept by
// the caller.
std::span<const MenuTeigi> mainMenuTeigi() { return kRows; }

// Goes through the rows in order and compares the whole name, case included. The pointer leads
// into the constant table and needs no release; an unknown name gives nullptr, which the caller
// must test before use.
const MenuTeigi* mainMenuRow(std::string_view name) {
    for (const MenuTeigi& r : kRows)
        if (name == r.name) return &r;
    return nullptr;
}

void addMainMenus(ControlTable& t) {
    // The containers come before the rows that name them as parent, and the client area before
    // Toolbar1, which lies inside it.
    for (const char* part : {"main_cad:menus", "main_cad:client"}) t.add(part, ControlKind::Picture).external = true;
    t.add("Toolbar1", ControlKind::Picture, "main_cad:client").external = true;
    for (const MenuTeigi& r : kRows) {
        Control& c = t.add(r.name, r.kind, r.parent);
        c.text = r.caption;
        // Keys alone carry a tooltip, since they show a picture instead of their caption: btnOpen
        // gets 開く, while the item m_file_end and the separator Toolbar1-1 get an empty one.
        c.tooltip = r.kind == ControlKind::ToolKey && !menuSeparator(r) ? r.caption : "";
        c.picture = r.picture;
        c.style = r.pressable ? 1 : 0;
        // Sets the starting state only. Code that enables rows later has to consult built again,
        // because the control itself does not record why it is disabled.
        c.enabled = r.built;
    }
}

}  // namespace kenmora
