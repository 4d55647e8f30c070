// The board tool window's pages 1..3 as a control table over the editor session: what each page
// shows when it opens, that every choice and typed value reaches the values the board's next
// click reads, the closing that hands back the palettes, the remembered place and the layout.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/messages.h"
#include "board/editor_session.h"
#include "editors/offset_bord.h"
#include "editors_layout_check.h"
#include "model_row_fixture.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

using namespace kenmora;
using kenmora::testing::addRow;

namespace {

struct Host final : EditorHost {
    ScriptedMessages msg;
    std::vector<std::string> opened, closed;
    void beep() override {}
    Messages& messages() override { return msg; }
    void openWindow(std::string_view name, int page) override { opened.push_back(std::string(name) + " " + std::to_string(page)); }
    void closeWindow(std::string_view name, int) override { closed.emplace_back(name); }
};

struct Mado {
    Project p;
    SetteiData settei;
    Host host;
    EditorSession s{p, settei, host};
    MemorySettingsStore store;
    OffsetBord w{s, store};
    explicit Mado(int mode = 1) {
        p.SeiriKanoChk = true;
        p.display.HyojiKai = 1;
        s.Option1Click(0);
        s.Option3Click(mode);
    }
    ControlTable& t() { return w.table(); }
    void click(double x, double y, int button = 1) {
        s.mouseMove(0, false, x, y);
        s.mouseDown(button, false, x, y);
        s.mouseUp(button, false, x, y);
    }
};

}  // namespace

TEST(OffsetBord, EachPageOpensWithItsCaptionSizeFrameAndTheLastValues) {
    struct PickCase {
        int mode;
        const char* caption;
        double width, height;
    };
    const PickCase pickCases[] = {{1, "平行複写・移動", 3045, 1900}, {2, "火打梁位置", 3090, 2240}, {3, "制震金具配置", 4200, 3085}};
    for (const PickCase& f : pickCases) {
        Mado m;
        m.s.HeikoKyori = "455";
        m.s.st.HeikoIdoChk = 1;
        m.s.HiutiHoko = 2;
        m.s.HeikoOffset = {300, -150.25};
        m.s.SeisinHaiti = 6;
        m.s.st.NyuryokuJotai = 1;
        m.w.load(f.mode, 0, 0);
        ControlTable& t = m.t();
        EXPECT_EQ(t.form.text, f.caption);
        EXPECT_EQ(t.form.place.width, f.width);
        EXPECT_EQ(t.form.place.height, f.height);
        for (int page = 1; page <= 3; ++page) EXPECT_EQ(t["Frame" + std::to_string(page)].visible, page == f.mode) << f.mode;
        switch (f.mode) {
        case 1:
            EXPECT_EQ(t.chosenOption("Frame1"), "Option1(1)");
            EXPECT_EQ(t["Text1(0)"].text, "455.0");
            EXPECT_EQ(m.s.HeikoKyori, "455.0");  // what the board reads is what the box shows
            break;
        case 2:
            EXPECT_EQ(t.chosenOption("Frame2"), "Option2(2)");
            EXPECT_EQ(t["Text1(1)"].text, "300.0");
            EXPECT_EQ(t["Text1(2)"].text, "-150.3");
            // The load runs the brace set-up: the shown (rounded) offsets are the ones used.
            EXPECT_EQ(m.s.HeikoOffset[1], -150.3);
            EXPECT_EQ(m.s.st.NyuryokuJotai, 0);
            break;
        case 3:
            EXPECT_EQ(t.chosenOption("Frame6"), "Option4(6)");
            EXPECT_EQ(m.s.st.NyuryokuJotai, 0);
            break;
        }
        EXPECT_TRUE(m.w.OffsetBordHyojiChu);
    }
    // No distance yet: the box stays empty rather than showing 0.0.
    Mado m;
    m.w.load(1, 0, 0);
    EXPECT_EQ(m.t()["Text1(0)"].text, "");
}

TEST(OffsetBord, ChoicesAndTypedValuesGoStraightIntoWhatTheBoardReads) {
    Mado m;
    m.w.load(2, 0, 0);
    ControlTable& t = m.t();
    m.s.st.NyuryokuJotai = 1;
    t.click("Option2(3)");
    EXPECT_EQ(m.s.HiutiHoko, 3);
    EXPECT_EQ(m.s.st.NyuryokuJotai, 0);  // a half-placed brace is dropped
    struct PickCase {
        const char* text;
        double value;
    };
    // Boxes are read by their leading number; anything else counts 0.
    for (const PickCase& f : {PickCase{"12.5", 12.5}, PickCase{"-40mm", -40}, PickCase{"abc", 0}, PickCase{"", 0}, PickCase{"1,000", 1}}) {
        m.s.HiutiSyurui = 4;
        t.setText("Text1(2)", f.text);
        EXPECT_EQ(m.s.HeikoOffset[1], f.value) << f.text;
        EXPECT_EQ(m.s.HiutiSyurui, 0);
    }
    m.w.load(3, 0, 0);
    for (int i = 0; i < 8; ++i) {
        m.s.st.NyuryokuJotai = 1;
        t.click(controlName("Option4", i));
        EXPECT_EQ(m.s.SeisinHaiti, i);
        EXPECT_EQ(m.s.st.NyuryokuJotai, 0);
    }
    m.w.load(1, 0, 0);
    t.click("Option1(1)");
    EXPECT_EQ(m.s.st.HeikoIdoChk, 1);
    t.click("Option1(0)");
    EXPECT_EQ(m.s.st.HeikoIdoChk, 0);
}

TEST(OffsetBord, TheBoardPicksUpTheDistanceBoxAtEveryPick) {
    Mado m(1);
    addRow(m.p, kind::Hojosen, 0, 0, 0, 1000, 1);
    m.s.Option2Click(18);
    ASSERT_EQ(m.host.opened, std::vector<std::string>{"OffsetBord 1"});
    m.w.load(1, 0, 0);
    // Nothing typed: the pick is refused with the board's message.
    m.click(0, 500);
    ASSERT_EQ(m.host.msg.count(), 1u);
    EXPECT_EQ(m.host.msg.last().text, "距離が、入力されていません。");
    m.t().setText("Text1(0)", "910");
    m.t().click("Option1(0)");
    m.click(0, 500);
    m.click(2000, 500);
    ASSERT_EQ(m.p.ZumenDataSu, 2);
    EXPECT_EQ(m.p.ZumenData.num(col::ZumenX1, 2), 910);
    // The right click ends the tool: the session closes the window through its host.
    m.click(2000, 500, 2);
    ASSERT_FALSE(m.host.closed.empty());
    EXPECT_EQ(m.host.closed.back(), "OffsetBord");
    EXPECT_EQ(std::count(m.host.closed.begin(), m.host.closed.end(), "OffsetBord"), 1);
    EXPECT_EQ(m.p.display.ToolNo, 6);
}

TEST(OffsetBord, ClosingHandsBackThePalettesAndRemembersTheWiderPlace) {
    Mado m(11);
    m.s.Option2Click(32);
    EXPECT_FALSE(m.s.controls["m_hensyu"].enabled);
    EXPECT_FALSE(m.s.controls["Frame2"].enabled);
    // Opened the first time: 4000 twips below and 2000 right of the main window's corner.
    EXPECT_EQ(m.w.load(2, 600, 900), (MadoBasyo{4600, 2900}));
    m.t().click("Command2(1)");  // 終　了 without a window: closes at the opened place
    EXPECT_FALSE(m.w.OffsetBordHyojiChu);
    EXPECT_TRUE(m.s.controls["m_hensyu"].enabled);
    EXPECT_TRUE(m.s.controls["Frame2"].enabled);
    EXPECT_EQ(m.p.display.ToolNo, 6);
    EXPECT_EQ(madoIchiYomu(m.store, kOffsetBordTop, kOffsetBordLeft), (MadoIchi{4600, 2900}));
    // A place beyond 16 bits of twips is kept as it is.
    m.s.Option2Click(36);
    m.w.load(3, 0, 0);
    m.w.closing(40000.4, 33000);
    EXPECT_EQ(m.store.read(kSectionSettei, kOffsetBordTop, ""), "40000");
    EXPECT_EQ(m.w.load(1, 0, 0), (MadoBasyo{40000, 33000}));
    // The board's closing first, then the window's: the palettes are handed back once.
    m.s.Option2Click(18);
    m.s.windowClosed("OffsetBord");
    m.s.Option2Click(3);
    m.w.closing(100, 100);
    EXPECT_EQ(m.p.display.ToolNo, 3);
}

TEST(MadoIchi, StoredTextsReadAsWholeTwipsOrNothing) {
    MemorySettingsStore store;
    struct PickCase {
        const char* text;
        int32_t value;
    };
    for (const PickCase& f : {PickCase{"1200", 1200}, PickCase{"-300", -300}, PickCase{"70000", 70000}, PickCase{"abc", 0}, PickCase{"12.5", 0},
                          PickCase{"99999999999", 0}, PickCase{"", 0}}) {
        store.write(kSectionSettei, "T", f.text);
        store.write(kSectionSettei, "L", "5");
        EXPECT_EQ(madoIchiYomu(store, "T", "L"), (MadoIchi{f.value, 5})) << f.text;
    }
    // Only the axis without a place takes the default offset.
    EXPECT_EQ(madoBasyo(MadoIchi{0, 700}, 100, 200, 1100, 1100), (MadoBasyo{1200, 700}));
}

TEST(OffsetBord, EveryControlLiesInsideItsContainerAndThePageInsideTheWindow) {
    Mado m;
    for (int mode = 1; mode <= 3; ++mode) {
        m.w.load(mode, 0, 0);
        kenmora::testing::layoutCheck(m.t(), "page " + std::to_string(mode));
    }
}

TEST(OffsetBord, TextBoxesSwallowEnterAndSelectOnFocusWithTheSetting) {
    Mado m;
    m.w.load(2, 0, 0);
    for (bool sentaku : {false, true}) {
        m.settei.TextSentakuChk = sentaku;
        ControlEventArgs focus{ControlEvent::GotFocus};
        m.t().fire("Text1(1)", focus);
        EXPECT_EQ(focus.selectAll, sentaku);
    }
    ControlEventArgs enter{ControlEvent::KeyPress, 13};
    m.t().fire("Text1(2)", enter);
    EXPECT_EQ(enter.key, 0);
}
