// The editor session's surround and its guards: lifted rows put back whatever the prompt shows,
// the whole-ring check of a floor-stiffness region, Esc's restore of a deletion into a full table,
// the controls each input mode shows, the wall-button layouts, the attic notice's counter and the
// readouts under the board.
#include <gtest/gtest.h>

#include <functional>

#include "board/editor_session.h"
#include "model/seiri.h"
#include "editor_session_fixture.h"
#include "model_row_fixture.h"
#include "settings/settings_store.h"
#include "calc/kabe_siyo.h"

using namespace kenmora;
using kenmora::testing::addRow;

namespace {

struct Host final : kenmora::testing::RecordingEditorHost {
    MemorySettingsStore store;
    bool withStore = true;
    std::vector<std::pair<std::string, int>> closed;
    std::vector<std::pair<std::string, int>> opened;
    void openWindow(std::string_view name, int page) override { opened.emplace_back(std::string(name), page); }
    void closeWindow(std::string_view name, int page) override { closed.emplace_back(std::string(name), page); }
    SettingsStore* settingsStore() override { return withStore ? &store : nullptr; }
};

struct Session : kenmora::testing::EditorSessionFixture<Host> {
    using EditorSessionFixture::EditorSessionFixture;
    const ControlState& c(const char* name) { return s.controls[name]; }
};

// Two walls of storey 1, lifted by a frame with the move tool of wall input.
void twoWalls(Session& t) {
    addRow(t.p, kind::TairyokuKabe, 0, 0, 1820, 0, 1, 1);
    addRow(t.p, kind::TairyokuKabe, 0, 0, 0, 1820, 1, 1);
    t.s.Option2Click(4);
    t.drag(-100, 2000, 2000, -100);
}

}  // namespace

TEST(EditorSurround, LiftedRowsComeBackOnAnyChoiceUntilTheyArePlaced) {
    struct PickCase {
        const char* was;
        bool basePoint, esc;
        std::function<void(Session&)> choose;
    };
    const PickCase pickCases[] = {
        {"tool with the base point taken", true, false, [](Session& t) { t.s.Option2Click(6); }},
        {"mode with the base point taken", true, false, [](Session& t) { t.s.Option3Click(3); }},
        {"storey after Esc", true, true, [](Session& t) { t.s.KaiSettei(2); }},
        {"tool after Esc before a base point", false, true, [](Session& t) { t.s.Option2Click(8); }},
        {"a save with the base point taken", true, false, [](Session& t) { EXPECT_TRUE(t.s.hikiageModosu()); }},
    };
    for (const PickCase& f : pickCases) {
        Session t(1, 6);
        twoWalls(t);
        ASSERT_EQ(t.s.st.SagyoDataSu, 2) << f.was;
        if (f.basePoint) {
            t.click(0, 0);
            t.move(910, 910);
        }
        if (f.esc) t.s.keyDown(27, false);
        f.choose(t);
        ASSERT_EQ(t.p.ZumenDataSu, 2) << f.was;
        double sum = 0;
        for (int r = 1; r <= 2; ++r) sum += t.p.ZumenData.num(col::ZumenX2, r) + t.p.ZumenData.num(col::ZumenY2, r);
        EXPECT_EQ(sum, 3640) << f.was;  // unmoved
        EXPECT_EQ(t.s.st.SagyoDataSu, 0) << f.was;
        EXPECT_FALSE(t.s.hikiageModosu()) << f.was;  // nothing lifted any more
    }
    // Placed rows are not put back a second time, and a copy's rows are back after its first
    // placement.
    for (int tool : {4, 5}) {
        Session t(1, 6);
        twoWalls(t);
        t.s.Option2Click(tool);
        t.drag(-100, 2000, 2000, -100);
        t.click(0, 0);
        t.click(0, 3640);
        const int n = t.p.ZumenDataSu;
        EXPECT_EQ(n, tool == 4 ? 2 : 4);
        EXPECT_FALSE(t.s.hikiageModosu());
        t.s.Option2Click(6);
        EXPECT_EQ(t.p.ZumenDataSu, n);
    }
}

TEST(EditorSurround, ARegionThatNoLongerFitsIsNotStoredCutShort) {
    Session t(11, 31);
    while (t.p.ZumenDataSu < kZumenMax - 3) addRow(t.p, kind::Hojosen, 0, 9000, 100, 9000, 1);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {3000.0, 0.0}, {3000.0, 2000.0}, {0.0, 2000.0}}) t.click(x, y);
    t.click(0, 0, 2);  // four edges, three rows free
    EXPECT_EQ(t.host.msg.last().text, "ＤＡＴＡが、許容値に達しています。");
    EXPECT_EQ(t.host.msg.last().title, "作図不能");
    EXPECT_EQ(t.p.ZumenDataSu, kZumenMax - 3);
    EXPECT_EQ(t.p.YukaGouseiSu, 0);
    // The vertices wait: with a row freed the same close stores the whole ring.
    EXPECT_NE(t.s.st.NyuryokuJotai, 0);
    ASSERT_EQ(t.s.st.Tyoten.size(), 4u);
    t.p.ZumenData.clearRow(1);
    t.p.ZumenData(col::ZumenSyubetu, 1) = Cell::integer(0);
    ZumenDataSeiri(t.p, t.settei, t.host.msg);
    t.click(0, 0, 2);
    EXPECT_EQ(t.p.ZumenDataSu, kZumenMax);
    EXPECT_EQ(t.p.YukaGouseiSu, 1);
    int edges = 0;
    for (int r = 1; r <= t.p.ZumenDataSu; ++r)
        if (t.p.ZumenData.toInt(col::ZumenSyubetu, r) == kind::YukaGousei) {
            ++edges;
            EXPECT_EQ(t.p.ZumenData.num(col::KabeBango, r), 6);
        }
    EXPECT_EQ(edges, 4);
}

TEST(EditorSurround, EscKeepsADeletedRegionThatDoesNotFitBack) {
    Session t(11, 31);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {3000.0, 0.0}, {3000.0, 2000.0}, {0.0, 2000.0}}) t.click(x, y);
    t.click(0, 0, 2);
    ASSERT_EQ(t.p.ZumenDataSu, 4);
    t.s.Option2Click(1);
    t.host.msg.push(MsgAnswer::Yes);
    t.click(1500, 5);
    ASSERT_EQ(t.s.st.SakujoDataSu, 4);
    // The session offers the restore only on the plan the delete left (a table filled by anything
    // else ends it, board_modoru_test.cpp); the restore itself refuses a table without room.
    while (t.p.ZumenDataSu < kZumenMax - 1) addRow(t.p, kind::Hojosen, 0, 9000, 100, 9000, 1);
    EditorEnv e = t.s.env();
    SakujoDataModosu(e);
    EXPECT_EQ(t.host.msg.last().text, "ＤＡＴＡが、許容値に達しています。");
    EXPECT_EQ(t.p.ZumenDataSu, kZumenMax - 1);
    EXPECT_EQ(t.s.st.SakujoDataSu, 4);
    t.p.ZumenDataSu -= 3;
    SakujoDataModosu(e);
    EXPECT_EQ(t.p.ZumenDataSu, kZumenMax);
    EXPECT_EQ(t.s.st.SakujoDataSu, 0);
    EXPECT_EQ(t.p.ZumenData.toInt(col::ZumenNo, kZumenMax), t.p.YukaGouseiSu);  // a new region number
    EXPECT_EQ(t.p.ZumenData.toInt(col::ZumenSyubetu, kZumenMax), kind::YukaGousei);
}

// The entries that drop their row leave undo off after the tool choice that disabled it.
TEST(EditorSurround, RefusedEntriesLeaveUndoAsItWas) {
    struct PickCase {
        const char* was;
        int mode, tool;
        std::function<void(Session&)> prior;
        std::vector<std::array<double, 2>> clicks;
    };
    const PickCase pickCases[] = {
        {"room name refused", 0, 3, [](Session& t) { t.s.situmei.NyuryokuHeyamei = "吹抜"; }, {{0, 0}, {3640, 3640}}},
        {"column on a non-timber ground storey", 3, 19, [](Session& t) { t.p.survey.Check3[1] = 1; }, {{0, 0}}},
        {"duplicate column dropped", 3, 19,
         [](Session& t) {
             addRow(t.p, kind::Tantyu, 0, 0, 0, 0, 1, 1);
         },
         {{5, 5}}},
        {"auxiliary line near the axis, No", 1, 0, [](Session& t) { t.host.msg.push(MsgAnswer::No); },
         {{0, 0}, {4000, 50}}},
    };
    for (const PickCase& f : pickCases) {
        Session t(f.mode, f.tool);
        t.s.Option2Click(1);  // a tool that disables undo
        t.s.Option2Click(f.tool);
        f.prior(t);
        ASSERT_FALSE(t.s.st.btnModoru) << f.was;
        const int n = t.p.ZumenDataSu;
        for (auto [x, y] : f.clicks) t.click(x, y);
        EXPECT_EQ(t.p.ZumenDataSu, n) << f.was;
        EXPECT_FALSE(t.s.st.btnModoru) << f.was;
        EXPECT_FALSE(t.s.controls["btnModoru"].enabled) << f.was;
    }
}

TEST(EditorSurround, EachModeShowsItsMenusReadoutsAndPanels) {
    struct PickCase {
        int mode;
        std::vector<const char*> shown, hidden;
        const char* panel2;
        const char* label2_4;
    };
    const PickCase pickCases[] = {
        {0, {"m_hensyu_4ZenSakujo", "m_hensyu_EdhitaRead", "m_hyoji_YukaDEnuri", "Label1(4)"},
         {"m_hensyu_KABESakujo", "Label1(5)", "Picture3(0)", "m_hyoji_Kabe1"}, "床作成", "床面積＝"},
        {1, {"m_hensyu_KABESakujo", "m_hyoji_Kabe1", "m_hyoji_Sujikai", "Label1(7)", "Picture3(0)", "Frame17", "Frame5(5)"},
         {"m_hensyu_4ZenSakujo", "m_hyoji_Kabe8", "Frame5(2)"}, "編集", "壁量X："},
        {2, {"m_hensyu_SINSakusei", "Frame10(1)"}, {"Label1(2)", "Label1(7)", "m_hyoji_YukaDEhasira"}, "通り芯", nullptr},
        {3, {"m_hensyu_TantyuSakujo", "Label1(1)"}, {"Label1(2)", "sp94"}, "柱入力", nullptr},
        {6, {"m_hensyu_KoyaSakujo", "Label1(4)"}, {"List5", "Label1(5)"}, "小屋裏物置", "床面積＝"},
        {7, {"m_hensyu_HeyasenSakujo", "Label1(3)"}, {"Label1(4)"}, "部屋線消去", nullptr},
        {11, {"m_hensyu_HiutiSakujo", "m_hyoji_SuiheiKomen", "m_hyoji_YukaDEhasira"}, {"Label1(2)", "m_hyoji_YukaDEnuri"},
         "床剛性", nullptr},
    };
    for (const PickCase& f : pickCases) {
        Session t(0, 3);
        t.host.store.setValue("Settei", "Mkai", "0");
        t.p.SindanHohoNO = 1;
        t.s.Option3Click(f.mode);
        for (const char* n : f.shown) EXPECT_TRUE(t.c(n).visible) << f.mode << " " << n;
        for (const char* n : f.hidden) EXPECT_FALSE(t.c(n).visible) << f.mode << " " << n;
        EXPECT_EQ(t.c("Panel2").caption, f.panel2) << f.mode;
        if (f.label2_4) { EXPECT_EQ(t.c("Label2(4)").caption, f.label2_4) << f.mode; }
        EXPECT_FALSE(t.s.st.btnModoru);
    }
    // Axis input: the origin panel 100 twips under the palette, its corner chosen; the joint
    // window's floor-multiplier list closes outside floor stiffness.
    Session t(0, 3);
    t.p.SinGentenNo = 2;
    t.s.Option3Click(2);
    EXPECT_EQ(t.c("Frame10(1)").place.top, 1905 + 1215 + 100);
    EXPECT_TRUE(t.c("Option19(12)").checked);
    EXPECT_EQ(t.host.closed.back(), (std::pair<std::string, int>{"SetugoKekka", 100}));
    const std::size_t n = t.host.closed.size();
    t.s.Option3Click(11);
    EXPECT_EQ(t.host.closed.size(), n);
    // A non-standard wall display goes back to 標準壁表示 with any mode change.
    kabeHyojiModeSettei(t.p.display, 4);
    t.s.Option3Click(0);
    EXPECT_EQ(t.p.display.KabeHyojiMode, 0);
    EXPECT_TRUE(t.p.display.m_hyoji_Kabe1);
    EXPECT_FALSE(t.p.display.m_hyoji_Kabe5);
}

TEST(EditorSurround, WallButtonsWideInATallWindowNarrowInALowOne) {
    Session t(0, 3);
    MadoSunpo tall;
    tall.FormHeight = 12000;
    t.s.Resize(tall);
    t.s.Option3Click(1);
    EXPECT_EQ(t.c("Frame2").place.width, 1755);
    EXPECT_FALSE(t.c("Command5(12)").visible);
    EXPECT_FALSE(t.c("m_hyoji_kabeirekae").visible);
    EXPECT_EQ(t.c("Option2(38)").place.left, 720);
    EXPECT_EQ(t.c("Option2(68)").place.left, 1380);
    EXPECT_EQ(t.c("Option2(68)").place.top, 3120);
    EXPECT_EQ(t.c("Picture3(0)").place.left, 120);
    EXPECT_EQ(t.c("Picture3(0)").place.top, 1905 + 4040 + 30);
    // Below 10730 twips the next resize in wall input swaps to the narrow layout.
    MadoSunpo low;
    low.FormHeight = 10700;
    t.s.Resize(low);
    EXPECT_EQ(t.c("Frame2").place.width, 765);
    EXPECT_TRUE(t.c("Command5(12)").visible);
    EXPECT_EQ(t.c("Command5(12)").tooltip, "耐力壁⑪-⑳に入替");
    EXPECT_TRUE(t.c("m_hyoji_kabeirekae").visible);
    EXPECT_EQ(t.c("Option2(38)").place.left, 780);  // out of view beyond the palette
    EXPECT_EQ(t.c("Option2(39)").place.top, 1470);
    EXPECT_EQ(t.c("Option2(9)").place.left, 390);
    EXPECT_EQ(t.c("Picture3(0)").place.left, 120 + 765 + 50);
    EXPECT_EQ(t.c("Picture3(0)").place.top, 1905);
    // The precise method: a taller panel with the deterioration group.
    t.p.SindanHohoNO = 2;
    t.s.Option3Click(1);
    EXPECT_EQ(t.c("Picture3(0)").place.height, 4335);
    EXPECT_TRUE(t.c("Frame5(2)").visible);
}

TEST(EditorSurround, AtticNoticeCountsDownAndCancelEndsIt) {
    struct PickCase {
        const char* stored;
        MsgAnswer answer;
        int showing;
        const char* after;
    };
    const PickCase pickCases[] = {
        {nullptr, MsgAnswer::Ok, 1, "3"},
        {"1", MsgAnswer::Ok, 1, "0"},
        {"3", MsgAnswer::Cancel, 1, "0"},
        {"0", MsgAnswer::Ok, 0, "0"},
        {"x", MsgAnswer::Ok, 0, "x"},  // unreadable: no notice, nothing written
    };
    for (const PickCase& f : pickCases) {
        Session t(0, 3);
        if (f.stored) t.host.store.setValue("Settei", "Mkai", f.stored);
        t.host.msg.push(f.answer);
        t.s.Option3Click(6);
        EXPECT_EQ(int(t.host.msg.count()), f.showing) << (f.stored ? f.stored : "-");
        EXPECT_EQ(t.host.store.value("Settei", "Mkai").value_or(""), f.after);
        if (f.showing) {
            const MessageRequest& m = t.host.msg.last();
            EXPECT_EQ(m.title, "小屋裏物置の関係法令");
            EXPECT_EQ(m.buttons, MsgButtons::OkCancel);
            const std::string ends = std::string("あと ") + (f.stored ? std::to_string(std::atoi(f.stored) - 1) : "3") +
                                     "回表示します。不用であれば、「キャンセル」して下さい。\r\n";
            EXPECT_EQ(m.text.substr(m.text.size() - ends.size()), ends);
            EXPECT_EQ(m.text.rfind("「施行令第４６条第４項抜粋」\r\n\r\n", 0), 0u);
        }
    }
}

TEST(EditorSurround, ReadoutsFollowThePointerAndTheBand) {
    Session t(1, 0);
    t.move(-12.37, 50.06);
    EXPECT_EQ(t.c("Label1(0)").caption, "-12.3");
    EXPECT_EQ(t.c("Label1(1)").caption, "50");
    EXPECT_EQ(t.c("Label1(2)").caption, "0");
    t.click(100, 100);
    t.move(1100.06, 400);
    EXPECT_EQ(t.c("Label1(2)").caption, "1000");
    EXPECT_EQ(t.c("Label1(3)").caption, "300");
    t.click(1100, 400);  // the second click puts them back to 0
    EXPECT_EQ(t.c("Label1(2)").caption, "0");
    t.move(5, 5);  // nothing pending: only x and y change
    EXPECT_EQ(t.c("Label1(2)").caption, "0");
    EXPECT_EQ(t.c("Label1(0)").caption, "5");
    // The snap name in status panel 3.
    t.s.keyDown(115, false);
    EXPECT_EQ(t.c("Panel3").caption, "交点");
}

TEST(EditorSurround, AttributeEditOpensOnAPickAndLocksUntilTheEditorCloses) {
    Session t(1, 6);
    addRow(t.p, kind::TairyokuKabe, 0, 0, 3640, 0, 1, 1);
    t.s.menu("m_hensyu_zokusei");  // nothing picked: nothing happens
    EXPECT_TRUE(t.host.opened.empty());
    EXPECT_FALSE(t.c("Timer1").enabled);
    t.click(1820, 10);
    ASSERT_EQ(t.s.st.SentakuGyo, 1);
    EXPECT_EQ(t.s.st.Panel1, "右クリックで、編集画面表示");
    EXPECT_TRUE(t.c("m_hensyu_zokusei").enabled);
    t.click(1820, 10, 2);
    ASSERT_EQ(t.host.opened.size(), 1u);
    EXPECT_EQ(t.host.opened[0].first, "zokuseihensyu");
    EXPECT_EQ(t.s.st.Panel1, "左クリックで、編集壁又は補助線指定");
    for (const char* n : {"m_file", "m_hensyu", "m_help", "Frame1", "Frame2", "Frame3", "Toolbar1"})
        EXPECT_FALSE(t.c(n).enabled) << n;
    EXPECT_TRUE(t.c("Timer1").enabled);
    EXPECT_EQ(t.s.press("Option3(0)"), ControlTable::Result::Disabled);
    t.s.windowClosed("zokuseihensyu");
    for (const char* n : {"m_file", "m_hensyu", "m_help", "Frame1", "Frame2", "Frame3", "Toolbar1"})
        EXPECT_TRUE(t.c(n).enabled) << n;
    EXPECT_FALSE(t.c("Timer1").enabled);
    // Floor stiffness: a picked auxiliary line is no brace or region, and the editor opens all the same.
    Session u(11, 6);
    addRow(u.p, kind::Hojosen, 0, 0, 3640, 0, 1);
    u.s.st.SentakuGyo = 1;
    u.s.zokuseiHensyuKaisi();
    EXPECT_EQ(u.host.opened.size(), 1u);
}

TEST(EditorSurround, PendingEntriesKeepWhatTheyDrewOnTheOverlay) {
    using K = OverlayFigure::Kind;
    // A floor-stiffness polygon in progress: its placed edges at width 2, before any band.
    Session t(11, 31);
    t.s.mouseDown(1, false, 0, 0);
    t.s.mouseUp(1, false, 0, 0);
    t.s.mouseDown(1, false, 3640, 0);
    t.s.mouseUp(1, false, 3640, 0);
    auto f = t.s.overlayFigures();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0], (OverlayFigure{K::Line, 0, 0, 3640, 0, 0xFF0000, 2, false}));
    t.move(3640, 2000);
    f = t.s.overlayFigures();
    EXPECT_EQ(f.size(), 3u);  // the edge, the band from the last vertex, the closing band
    // A wall group lifted for a move: highlighted at width 3 in the selection colour until placed.
    Session w(1, 6);
    twoWalls(w);
    f = w.s.overlayFigures();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].width, 3);
    EXPECT_EQ(f[0].rgb, 0xFF00FFu);
    w.click(0, 0);
    w.click(0, 910);
    EXPECT_TRUE(w.s.overlayFigures().empty());
}

TEST(EditorSurround, ABraceWallButtonTakesBackAnOpeningOnce) {
    Session t(1, 6);
    t.p.KabeSiyoData(siyo::SiyoKijunTairyoku, 1) = Cell::str("1.6");
    t.p.KabeSiyoData(siyo::SiyoJikugumiYoso, 1) = Cell::str("筋かい 45×90");
    auto& o = t.p.survey.Option16;
    o[4] = false;
    o[5] = true;  // 有
    o[8] = true;  // 窓
    t.s.Option2Click(9);
    ASSERT_EQ(t.host.msg.count(), 1u);
    EXPECT_EQ(t.host.msg.last().text, "「筋かい」と書かれている壁は、有開口壁に設定できません。");
    EXPECT_EQ(t.host.msg.last().title, "情報");
    EXPECT_TRUE(o[4]);
    EXPECT_FALSE(o[5]);
    EXPECT_FALSE(o[8]);
    EXPECT_FALSE(t.p.survey.enabled.Option16[8]);
    EXPECT_FALSE(t.p.survey.enabled.Option16[9]);
    EXPECT_TRUE(t.c("Picture3(0)").visible);
    EXPECT_TRUE(t.c("List6").visible);
    t.s.Option2Click(9);  // 無 now: no second message
    EXPECT_EQ(t.host.msg.count(), 1u);
    // The wall takes the panel's choices.
    t.click(0, 0);
    t.click(3640, 0);
    EXPECT_EQ(t.p.ZumenData.toInt(col::KabeKaiko, t.p.ZumenDataSu), 0);
}
