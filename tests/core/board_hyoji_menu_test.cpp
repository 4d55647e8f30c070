// The Display menus, the grid divisions and the wall-button groups: each click's effect on the
// display state, the legend, the sub-panel and the redraw, by input mode.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/messages.h"
#include "board/editor_session.h"
#include "board/hanrei.h"
#include "board/hyoji_menu.h"
#include "board_fixture.h"

using namespace kenmora;
using namespace kenmora::testing;

namespace {

struct MenuHost final : BoardHost {
    int redraws = 0;
    std::map<std::string, bool> visible;
    std::map<std::string, std::string> texts;
    std::vector<std::string> runs;
    void redraw() override { ++redraws; }
    void layout() override {}
    void setBusy(bool) override {}
    void letPaint() override {}
    void setEnabled(std::string_view, bool) override {}
    void setVisible(std::string_view c, bool on) override { visible[std::string(c)] = on; }
    void setPressed(std::string_view, bool) override {}
    bool pressed(std::string_view) const override { return false; }
    void setText(std::string_view c, std::string_view t) override { texts[std::string(c)] = std::string(t); }
    std::string text(std::string_view) const override { return {}; }
    void setValue(std::string_view, int) override {}
    void focusBoard() override {}
    bool run(std::string_view c) override {
        runs.emplace_back(c);
        return true;
    }
    // A host without the joint side: 接合部仕様で金物表示 falls back to the display state alone.
    bool has(std::string_view name) const override { return name != "m_hyoji_kanamonoSetugo"; }
};

struct Env {
    Bord b;
    ScriptedMessages msg;
    MenuHost host;
    BoardEnv env{b.p, b.settei, msg, b.v, host, {}, {}};
    // The sub-panel as the last click left it: "shown", "hidden" or "-" when untouched.
    std::string subPanel() const {
        auto it = host.visible.find("Picture2(15)");
        return it == host.visible.end() ? "-" : it->second ? "shown" : "hidden";
    }
};

struct Editor final : EditorHost {
    ScriptedMessages msg;
    void beep() override {}
    Messages& messages() override { return msg; }
    void redraw() override {}
};

// The menu with an editor session behind its hooks, as the main window wires them.
struct WithEditor : Env {
    Editor editor;
    EditorSession s{b.p, b.settei, editor};
    WithEditor(int mode) {
        HyojiMenuHooksSettei(env.hooks, s);
        s.Option3Click(mode);
    }
    bool enabled(const char* control) const { return s.controls.find(control)->enabled; }
    const TwipBox& place(int tool) const { return s.controls.find("Option2(" + std::to_string(tool) + ")")->place; }
};

}  // namespace

TEST(HyojiMenu, ItemByInputMode) {
    struct Case {
        const char* item;
        int mode;                                  // NyuryokuMode
        std::function<void(Project&)> before;      // state before the click
        std::function<bool(const Project&)> after; // the state the click leaves
        int legend;                                // DisplayState::Hanrei after (-1: unchanged 0)
        const char* subPanel;
        bool redraw;
    };
    auto none = [](Project&) {};
    const Case cases[] = {
        {"m_hyoji_YukaDEnuri", 1, none, [](const Project& p) { return !p.display.m_hyoji_YukaDEnuri; }, 0, "-", false},
        {"m_hyoji_YukaDEnuri", 6, none, [](const Project& p) { return p.display.m_hyoji_YukaDEnuri; }, 0, "-", true},
        {"m_hyoji_YukaDEhasira", 11, none, [](const Project& p) { return p.display.m_hyoji_YukaDEhasira; }, 0, "-", true},
        {"m_hyoji_YukaDEhasira", 7, none, [](const Project& p) { return !p.display.m_hyoji_YukaDEhasira; }, 0, "-", false},
        {"m_hyoji_Ippan", 1, none,
         [](const Project& p) { return p.display.m_hyoji_Ippan && !p.display.m_hyoji_BackData; }, 0, "-", true},
        {"m_hyoji_BackData", 3, none,
         [](const Project& p) { return !p.display.m_hyoji_Ippan && p.display.m_hyoji_BackData; }, 0, "-", true},
        {"m_hyoji_BackData", 2, none, [](const Project& p) { return p.display.m_hyoji_Ippan; }, 0, "-", false},
        {"m_hyoji_Kabe2", 0, none,
         [](const Project& p) { return p.display.KabeHyojiMode == 1 && p.display.m_hyoji_Kabe2 && !p.display.m_hyoji_Kabe1; },
         0, "-", false},
        {"m_hyoji_Kabe2", 1, none, [](const Project& p) { return p.display.KabeHyojiMode == 1; }, SetugoSiyoHanrei,
         "shown", true},
        {"m_hyoji_Kabe4", 1, none, [](const Project& p) { return p.KaisyuKabeHyojiChu && p.display.KabeHyojiMode == 3; },
         KaisyuKabeHanrei, "shown", true},
        {"m_hyoji_Kabe1", 0, [](Project& p) { p.KaisyuKabeHyojiChu = true; },
         [](const Project& p) { return !p.KaisyuKabeHyojiChu && p.display.KabeHyojiMode == 0; }, KataSujikaiHanrei,
         "hidden", true},
        {"m_hyoji_Kabe1", 1,
         [](Project& p) {
             p.SetugoKeisanUMU = 1;
             p.display.m_hyoji_SubPanel = true;
         },
         [](const Project& p) { return p.display.KabeHyojiMode == 0; }, KataSujikaiHanrei, "shown", true},
        {"m_hyoji_Kabe6", 3, none, [](const Project& p) { return p.display.KabeHyojiMode == 5; }, 0, "hidden", true},
        {"m_hyoji_Sujikai", 1, [](Project& p) { p.display.m_hyoji_Sujikai = false; kabeHyojiModeSettei(p.display, 7); },
         [](const Project& p) { return p.display.m_hyoji_Sujikai; }, 0, "hidden", true},
        {"m_hyoji_Sujikai", 1,
         [](Project& p) {
             p.display.m_hyoji_Sujikai = false;
             kabeHyojiModeSettei(p.display, 6);
         },
         [](const Project& p) { return p.display.m_hyoji_Sujikai; }, NanameKabeHanrei, "shown", true},
        {"m_hyoji_Sujikai", 0, [](Project& p) { p.display.m_hyoji_Sujikai = true; },
         [](const Project& p) { return !p.display.m_hyoji_Sujikai; }, 0, "hidden", true},
        {"m_hyoji_SubPanel", 1, none, [](const Project& p) { return p.display.m_hyoji_SubPanel; }, 0, "shown", false},
        // With the setting on (its default) the item toggles and redraws; off, see below.
        {"m_hyoji_hensinkyori", 1, [](Project& p) { p.display.m_hyoji_hensinkyori = false; },
         [](const Project& p) { return p.display.m_hyoji_hensinkyori; }, 0, "-", true},
        {"m_hyoji_KHC3", 1, none,
         [](const Project& p) { return p.display.m_hyoji_KHC3 && !p.display.m_hyoji_KHC1; }, 0, "-", true},
        {"m_hyoji_4bunkatu", 0, none, [](const Project& p) { return p.display.m_hyoji_4bunkatu; }, 0, "-", true},
        // Hardware items: nothing without joint results.
        {"m_hyoji_kanamono", 1, none, [](const Project& p) { return p.KanamonoHyojiMode == 1; }, 0, "-", false},
        {"m_hyoji_kanamono1", 1, [](Project& p) { p.KanamonoKekkaAri = true; },
         [](const Project& p) { return p.KanamonoHyojiMode == 2 && p.display.m_hyoji_kanamono1; }, 0, "-", true},
        // Turning the plan off clears the (い) item's tick and its flag together.
        {"m_hyoji_kanamono", 1,
         [](Project& p) {
             p.KanamonoKekkaAri = true;
             p.display.m_hyoji_kanamono = p.display.m_hyoji_kanamono3 = true;
             p.KanamonoIHyojiNasi = 1;
         },
         [](const Project& p) {
             return p.KanamonoHyojiMode == 3 && !p.display.m_hyoji_kanamono3 && p.KanamonoIHyojiNasi == 0 &&
                    !p.display.m_hyoji_kanamono1_enabled;
         },
         0, "-", true},
        {"m_hyoji_kanamonoSetugo", 1, none,
         [](const Project& p) { return p.SetugoSiyoHyojiChu && p.display.m_hyoji_kanamonoSetugo; }, 0, "-", true},
    };
    for (const Case& c : cases) {
        Env e;
        e.b.p.display.NyuryokuMode = int16_t(c.mode);
        c.before(e.b.p);
        ASSERT_TRUE(HyojiMenuClick(e.env, c.item)) << c.item;
        const std::string what = std::string(c.item) + " in mode " + std::to_string(c.mode);
        EXPECT_TRUE(c.after(e.b.p)) << what;
        EXPECT_EQ(e.b.p.display.Hanrei, c.legend) << what;
        EXPECT_EQ(e.subPanel(), c.subPanel) << what;
        EXPECT_EQ(e.host.redraws > 0, c.redraw) << what;
    }
}

TEST(HyojiMenu, GridAndAuxiliaryLinesDriveTheEditorsPalettes) {
    WithEditor e(1);
    DisplayState& d = e.b.p.display;
    // The grid off while the grid snap is chosen: the free snap, through the palette's click.
    e.s.Option1Click(kyuchaku::GridTen);
    HyojiMenuClick(e.env, "m_hyoji_Grid");
    EXPECT_FALSE(d.GridHyojiChk);
    EXPECT_FALSE(e.enabled("Option1(3)"));
    EXPECT_EQ(e.s.KyuchakuMode, kyuchaku::Jiyu);
    EXPECT_EQ(e.s.controls.chosen("Option1"), kyuchaku::Jiyu);
    EXPECT_FALSE(e.s.controls.find("Frame19")->visible);
    EXPECT_EQ(e.s.press("Option1(3)"), ControlTable::Result::Disabled);
    // Off while another snap is chosen keeps it; on again chooses the grid snap.
    HyojiMenuClick(e.env, "m_hyoji_Grid");
    e.s.Option1Click(kyuchaku::Tanten);
    HyojiMenuClick(e.env, "m_hyoji_Grid");
    EXPECT_EQ(e.s.KyuchakuMode, kyuchaku::Tanten);
    HyojiMenuClick(e.env, "m_hyoji_Grid");
    EXPECT_TRUE(d.GridHyojiChk && e.enabled("Option1(3)"));
    EXPECT_EQ(d.KyuchakuMode, kyuchaku::GridTen);  // the one snap state the editor snaps by
    EXPECT_EQ(e.s.controls.chosen("Option1"), kyuchaku::GridTen);
    EXPECT_TRUE(e.s.controls.find("Frame19")->visible);
    // Auxiliary lines off: the tool stays only in modes 2 and 7, also after a change of mode.
    struct Case {
        int mode;
        bool enabled;
    };
    for (const Case c : {Case{1, false}, Case{2, true}, Case{7, true}, Case{0, false}}) {
        WithEditor m(c.mode);
        HyojiMenuClick(m.env, "m_hyoji_Hojosen");
        EXPECT_EQ(m.enabled("Option2(0)"), c.enabled) << c.mode;
        m.s.Option3Click(c.mode);
        EXPECT_EQ(m.enabled("Option2(0)"), c.enabled) << c.mode;
        HyojiMenuClick(m.env, "m_hyoji_Hojosen");
        EXPECT_TRUE(m.enabled("Option2(0)")) << c.mode;
    }
    // Without an editor the snap kind alone follows.
    Env bare;
    HyojiMenuClick(bare.env, "m_hyoji_Grid");
    EXPECT_EQ(bare.b.p.display.KyuchakuMode, kyuchaku::Jiyu);
    const int bunkatu[4] = {2, 3, 4, 6};
    for (int i = 0; i < 4; ++i) {
        Option10Click(e.env, i);
        EXPECT_EQ(d.GridBunkatuSu, bunkatu[i]);
    }
    EXPECT_EQ(e.host.redraws, 8);
}

TEST(HyojiMenu, WindowsAndMessages) {
    Env e;
    HyojiMenuClick(e.env, "m_hyoji_SeisinKanagu");  // no damper type in use: nothing
    HyojiMenuClick(e.env, "m_hyoji_kanamonoKAZU");  // no joint results: nothing
    e.b.p.survey.Check3[6] = 1;
    HyojiMenuClick(e.env, "m_hyoji_SeisinKanagu");
    HyojiMenuClick(e.env, "m_hyoji_Haiti");
    HyojiMenuClick(e.env, "m_hyoji_nyuryokukekka");
    EXPECT_EQ(e.host.runs, (std::vector<std::string>{"m_hyoji_SeisinKanagu", "m_hyoji_Haiti", "m_hyoji_nyuryokukekka"}));
    HyojiMenuClick(e.env, "m_hyoji_TatemonogaiData");
    HyojiMenuClick(e.env, "m_hyoji_TatemonogaiData");  // turning it off says nothing
    ASSERT_EQ(e.msg.shown().size(), 1u);
    EXPECT_EQ(e.msg.shown()[0].title, "情報");
    EXPECT_EQ(e.msg.shown()[0].text, kTatemonoGaisyuMsg);
    EXPECT_FALSE(HyojiMenuClick(e.env, "m_file_sinki"));
}

TEST(HyojiMenu, EveryListedItemHasAClickAndATickWhereItIsOne) {
    for (const HyojiMenuItem& i : hyojiMenuItems()) {
        if (i.kind == HyojiMenuSyurui::Separator || i.kind == HyojiMenuSyurui::Submenu) continue;
        Env e;
        EXPECT_TRUE(HyojiMenuClick(e.env, i.name)) << i.name;
        DisplayState d;
        if (i.kind == HyojiMenuSyurui::Tick) { EXPECT_NE(hyojiMenuTick(d, i.name), nullptr) << i.name; }
    }
}

TEST(KabeIrekae, FourGroupsInTurn) {
    WithEditor e(1);
    DisplayState& d = e.b.p.display;
    d.kabeirekae = "耐力壁Ｋ-Ｔに入替";
    e.s.Option3Click(1);  // wall input starts with ①..⑩ shown
    EXPECT_EQ(d.kabeirekae, "耐力壁⑪-⑳に入替");
    EXPECT_EQ(e.s.controls.find("Command5(12)")->tooltip, d.kabeirekae);
    e.s.Option2Click(6);
    const char* captions[4] = {"耐力壁Ａ-Ｊに入替", "耐力壁Ｋ-Ｔに入替", "耐力壁①-⑩に入替", "耐力壁⑪-⑳に入替"};
    const int first[4] = {38, 49, 59, 8};  // the group each click shows
    for (int i = 0; i < 4; ++i) {
        HyojiMenuClick(e.env, "m_hyoji_kabeirekae");
        EXPECT_EQ(d.kabeirekae, captions[i]);
        EXPECT_EQ(e.s.controls.find("Command5(12)")->tooltip, captions[i]);
        EXPECT_EQ(d.ToolNo, 6);  // the select tool stays chosen
        EXPECT_EQ(e.place(first[i]), (TwipBox{60, 1470, 330, 330}));
        EXPECT_EQ(e.place(first[i] + 9), (TwipBox{390, 2790, 330, 330}));
        EXPECT_EQ(e.place(first[(i + 3) % 4]).left, 780);
    }
    // ③ chosen and ⑪..⑳ shown next: the select tool, as its palette click leaves it.
    e.s.Option2Click(10);
    e.s.st.Panel1 = "-";
    HyojiMenuClick(e.env, "m_hyoji_kabeirekae");
    EXPECT_EQ(d.ToolNo, 6);
    EXPECT_EQ(e.s.controls.chosen("Option2"), 6);
    EXPECT_NE(e.s.st.Panel1, "-");
    // In floor-stiffness input the button keeps the multiplier list's tooltip.
    e.s.Option3Click(11);
    HyojiMenuClick(e.env, "m_hyoji_kabeirekae");
    EXPECT_EQ(e.s.controls.find("Command5(12)")->tooltip, "水平構面床倍率一覧表示");
    const KabeIrekaeKekka k = KabeIrekae("耐力壁⑪-⑳に入替", 10);  // ③ chosen, ⑪..⑳ shown next
    EXPECT_TRUE(k.sentakuTool);
    EXPECT_EQ(k.left[38], 60);
    EXPECT_EQ(k.left[39], 390);
    EXPECT_EQ(k.left[47], 390);
    EXPECT_EQ(k.left[8], 780);
    EXPECT_EQ(k.left[68], 780);
    EXPECT_TRUE(KabeIrekae("耐力壁Ｋ-Ｔに入替", 52).sentakuTool);   // a button of Ａ..Ｊ
    EXPECT_FALSE(KabeIrekae("耐力壁Ｋ-Ｔに入替", 10).sentakuTool);  // ③ was hidden already
    EXPECT_FALSE(KabeIrekae("other", 10).found);
}

TEST(Hanrei, LegendsFillTheSubPanel) {
    Project p;
    ControlTable t;
    hanreiControls(t, p);
    EXPECT_FALSE(t.at("Frame4(19)").visible);
    HanreiHyoji(p, SujikaiTakaHanrei);
    t.pull();
    EXPECT_EQ(t.at("Frame4(19)").text, "壁高/壁長");
    EXPECT_EQ(t.at("Label3(55)").text, "3.5超");
    EXPECT_FALSE(t.at("Label3(57)").visible);
    // Back to the standard display with braces: all four counts again, brace lines shown.
    p.KataSujikaiSu = {1, 2, 3, 4};
    HanreiHyoji(p, KataSujikaiHanrei);
    t.pull();
    EXPECT_EQ(t.at("Frame4(19)").text, "片筋かい数");
    EXPECT_EQ(t.at("Label3(58)").text, "4");
    EXPECT_TRUE(t.at("Label3(57)").visible && t.at("Label3(58)").visible);
    EXPECT_TRUE(t.at("Line4(28)").visible && t.at("Line4(39)").visible);
    EXPECT_EQ(t.at("Label3(55)").place.left, 510);
    EXPECT_EQ(t.at("Line4(29)").y2, 720);
    HanreiHyoji(p, NanameKabeHanrei);
    t.pull();
    EXPECT_FALSE(t.at("Line4(28)").visible);
    EXPECT_EQ(t.at("Label3(57)").text, "<50");
    EXPECT_EQ(t.at("Label3(57)").back, LabelColor::fromRgb(255, 0, 0));
    EXPECT_FALSE(t.at("Label3(500)").visible);
}

// 許容偏心距離表示 with the setting off does nothing: no tick, no redraw.
TEST(HyojiMenu, PermissibleEccentricityNeedsItsSetting) {
    Env e;
    e.b.settei.KyoyoHensinChk = false;
    e.b.p.display.m_hyoji_hensinkyori = false;
    ASSERT_TRUE(HyojiMenuClick(e.env, "m_hyoji_hensinkyori"));
    EXPECT_FALSE(e.b.p.display.m_hyoji_hensinkyori);
    EXPECT_EQ(e.host.redraws, 0);
}

// The items that show what only the precise method computes are hidden in the general method.
TEST(HyojiMenu, PreciseOnlyItemsFollowTheMethod) {
    Project p;
    for (int hoho : {1, 2})
        for (const char* n : {"m_hyoji_SuiheiKomen", "m_hyoji_KHC6", "m_hyoji_Kabe5", "m_hyoji_Kabe8", "m_hyoji_Kabe9",
                              "m_hyoji_Kabe10"}) {
            p.SindanHohoNO = int16_t(hoho);
            EXPECT_EQ(hyojiMenuVisible(p, n), hoho == 2) << n << " method " << hoho;
        }
    p.SindanHohoNO = 1;
    EXPECT_TRUE(hyojiMenuVisible(p, "m_hyoji_Kabe1"));
}

// 制震金具箇所数 needs a damper with a strength, as the last apply of the pages found it.
TEST(HyojiMenu, DamperCountNeedsADamperWithAStrength) {
    Project p;
    EXPECT_FALSE(hyojiMenuEnabled(p, "m_hyoji_SeisinKanagu"));
    p.SeisinSigutiChk = true;
    EXPECT_TRUE(hyojiMenuEnabled(p, "m_hyoji_SeisinKanagu"));
    p.SeisinSigutiChk = false;
    p.SeisinKabeAri = true;
    EXPECT_TRUE(hyojiMenuEnabled(p, "m_hyoji_SeisinKanagu"));
}

// While a tool keeps an item's drawing on the board (the auxiliary lines while they are drawn, the
// display range while it is framed), the menu opened then offers it disabled, as the editor shows
// it; another tool offers it again.
TEST(HyojiMenu, ItemsAToolKeepsShownAreOfferedDisabled) {
    struct Case {
        int mode, tool;
        const char* item;
    };
    for (const Case c : {Case{0, 0, "m_hyoji_Hojosen"}, Case{1, 0, "m_hyoji_Hojosen"}, Case{0, 30, "m_hyoji_HyojiZahyo"}}) {
        SCOPED_TRACE(std::string(c.item) + " mode " + std::to_string(c.mode) + " tool " + std::to_string(c.tool));
        WithEditor m(c.mode);
        EXPECT_TRUE(hyojiMenuEnabled(m.b.p, c.item));
        m.s.Option2Click(c.tool);
        EXPECT_FALSE(m.enabled(c.item));
        EXPECT_FALSE(hyojiMenuEnabled(m.b.p, c.item));
        m.s.Option2Click(6);
        EXPECT_TRUE(m.enabled(c.item));
        EXPECT_TRUE(hyojiMenuEnabled(m.b.p, c.item));
    }
}
