// The main window's menus and toolbar keys as rows of its control table: the bar's order, the
// keys in their order with their captions, the rows this build has no command for, and a click
// that runs a row's command only while the user can reach the row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_menus.h"
#include "base/controls.h"

using namespace kenmora;

namespace {

std::vector<std::string> names(ControlKind kind, const char* parent) {
    std::vector<std::string> out;
    for (const MenuTeigi& r : mainMenuTeigi())
        if (r.kind == kind && std::string(r.parent) == parent && !menuSeparator(r)) out.push_back(r.name);
    return out;
}

}  // namespace

TEST(MainMenus, TheBarAndTheToolbarInTheirOrder) {
    // The bar: menus and the items standing on it, in one order.
    std::vector<std::string> bar;
    for (const MenuTeigi& r : mainMenuTeigi())
        if (std::string(r.parent) == "main_cad:menus") bar.push_back(r.name);
    EXPECT_EQ(bar, (std::vector<std::string>{"m_file", "m_yomikomi", "m_hensyu", "m_hyoji", "m_hyoji2", "m_insatu",
                                             "m_kankyo", "m_help"}));
    EXPECT_EQ(names(ControlKind::ToolKey, "Toolbar1"),
              (std::vector<std::string>{"btnNew", "btnOpen", "btnSave", "btnPrint", "btnSaihyoji", "btnModoru",
                                        "btnHyojun", "btnKakudai", "btnSyukusyo", "btnZoom", "btnIDO1", "btnIDO2",
                                        "btnIDO3", "btnIDO4", "btnGaiyo", "btn1F", "btn2F", "btn3F", "btnKeisan",
                                        "btnXjiku", "btnYjiku", "btnNjiku", "btnHelp"}));
    EXPECT_EQ(names(ControlKind::MenuItem, "m_file_readDXF"),
              (std::vector<std::string>{"m_file_readDXF_sinki", "m_file_read_Back"}));
    struct Caption {
        const char* name;
        const char* text;
    };
    for (const Caption c : {Caption{"m_file_read", "開　く (KenmoraⅢ)"}, Caption{"m_file_end", "終　了"},
                            Caption{"m_hensyu", "編　集"}, Caption{"m_hyoji2", "表 示 ２"},
                            Caption{"m_insatu", "印　刷"}, Caption{"m_help_Mail", "ご意見・ご要望　ｅ－ｍａｉｌ"},
                            Caption{"btnKeisan", "計算結果"}, Caption{"btnIDO4", "左右方向移動"}}) {
        const MenuTeigi* r = mainMenuRow(c.name);
        ASSERT_TRUE(r) << c.name;
        EXPECT_STREQ(r->caption, c.text) << c.name;
    }
}

TEST(MainMenus, RowsStartAsThisBuildHasThem) {
    ControlTable t("main_cad");
    addMainMenus(t);
    for (const MenuTeigi& r : mainMenuTeigi()) EXPECT_EQ(t.at(r.name).enabled, r.built) << r.name;
    // The toolbar's 開く and ヘルプ run their menu items' commands; the maker's page and mail wait
    // for addresses this build does not know.
    for (const char* on : {"btnOpen", "btnHelp"}) EXPECT_TRUE(t.at(on).enabled) << on;
    for (const char* off : {"m_help_Home", "m_help_Mail"}) EXPECT_FALSE(t.at(off).enabled) << off;
    // The view keys and 拡大2 stay pressed; nothing else does.
    std::vector<std::string> pressable;
    for (const Control& c : t.controls())
        if (c.style == 1) pressable.push_back(c.name);
    EXPECT_EQ(pressable, (std::vector<std::string>{"btnZoom", "btnGaiyo", "btn1F", "btn2F", "btn3F", "btnKeisan",
                                                   "btnXjiku", "btnYjiku", "btnNjiku"}));
    EXPECT_EQ(t.at("btnKeisan").tooltip, "計算結果");
}

TEST(MainMenus, AClickRunsTheCommandOnlyWhereTheUserReachesTheRow) {
    ControlTable t("main_cad");
    addMainMenus(t);
    int runs = 0;
    for (const char* n : {"m_file_read_Back", "m_yomikomi", "btn1F", "m_help_Mail"}) t.onClick(n, [&] { ++runs; });
    struct Case {
        const char* what;
        const char* off;  // a row switched off first ("" none)
        const char* clicked;
        bool runs;
    };
    for (const Case c : {Case{"an item of a submenu", "", "m_file_read_Back", true},
                         Case{"its menu of the bar held", "m_file", "m_file_read_Back", false},
                         Case{"its submenu off", "m_file_readDXF", "m_file_read_Back", false},
                         Case{"an item of the bar", "", "m_yomikomi", true},
                         Case{"an item of the bar off", "m_yomikomi", "m_yomikomi", false},
                         Case{"a key", "", "btn1F", true},
                         Case{"a key of a toolbar off", "Toolbar1", "btn1F", false},
                         Case{"an item with the whole window held", "main_cad:menus", "m_yomikomi", false},
                         Case{"a key with the whole window held", "main_cad:client", "btn1F", false},
                         Case{"an item this build has no command for", "", "m_help_Mail", false}}) {
        for (Control& c2 : t.controls()) c2.enabled = !mainMenuRow(c2.name) || mainMenuRow(c2.name)->built;
        if (*c.off) t.at(c.off).enabled = false;
        runs = 0;
        t.click(c.clicked);
        EXPECT_EQ(runs == 1, c.runs) << c.what;
    }
}
