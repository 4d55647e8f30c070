// The board's commands: toolbar dispatch and view changes, the window zoom of the board's
// mouse-up, the storey switch with its questions and notices, the result strip, the results button,
// the overview, the overlay options and the activation of the main window.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/board_commands.h"
#include "board/hanrei.h"
#include "board_fixture.h"
#include "calc/saikeisan.h"
#include "joints/kabe_syusyu.h"
#include "joints/nchi_bl.h"
#include "calc/kabe_siyo.h"

using namespace kenmora;
using namespace kenmora::testing;

namespace {

// The main window as a record of what the commands asked of it.
struct FakeHost final : BoardHost {
    // Not owned; Env points it at its own board view. While it is null, a redraw is logged as a
    // plain one.
    BoardView* view = nullptr;
    std::vector<std::string> log;  // layout, redraw (with "/zoom" while ZoomIdoChu), runs
    // A control no command touched has no entry. Tests that must prove this use count(), because
    // reading with [] would insert an entry of false.
    std::map<std::string, bool> enabled, visible, pressedKeys;
    std::map<std::string, std::string> texts;
    std::map<std::string, int> values;
    // run() logs every request but returns true only for the names listed here. With the list left
    // empty, as most tests leave it, a command learns that nothing could be run.
    std::vector<std::string> commands;  // what this build offers to run
    bool busy = false;

    // As the window's redraw: ignored while the storey switch rebuilds the window.
    void redraw() override {
        if (view && view->SaihyojiKinsi) return;
        // ZoomIdoChu is down again when the command returns, so the log entry is the only trace of
        // its state during the redraw.
        log.push_back(view && view->ZoomIdoChu ? "redraw/zoom" : "redraw");
    }
    void layout() override { log.push_back("layout"); }
    void setBusy(bool b) override { busy = b; }
    void letPaint() override { log.push_back("paint"); }
    void setEnabled(std::string_view c, bool on) override { enabled[std::string(c)] = on; }
    void setVisible(std::string_view c, bool on) override { visible[std::string(c)] = on; }
    void setPressed(std::string_view k, bool on) override { pressedKeys[std::string(k)] = on; }
    bool pressed(std::string_view k) const override {
        // find() keeps the lookup const and treats a key never set as not pressed.
        auto it = pressedKeys.find(std::string(k));
        return it != pressedKeys.end() && it->second;
    }
    void setText(std::string_view c, std::string_view t) override { texts[std::string(c)] = std::string(t); }
    std::string text(std::string_view c) const override {
        auto it = texts.find(std::string(c));
        return it == texts.end() ? std::string() : it->second;
    }
    void setValue(std::string_view c, int v) override { values[std::string(c)] = v; }
    void focusBoard() override { log.push_back("focus"); }
    bool run(std::string_view c) override {
        log.push_back("run " + std::string(c));
        return has(c);
    }
    bool has(std::string_view c) const override {
        for (const auto& s : commands)
            if (s == c) return true;
        return false;
    }
    std::string logText() const {
        std::string s;
        for (const auto& l : log) s += (s.empty() ? "" : ", ") + l;
        return s;
    }
};

// A complete board for one test: project, settings, scripted messages, view and host, tied
// together in env. The order of the members matters, since env is built from those before it.
// Tests make a fresh Env for each case so that no state carries over.
struct Env {
    Bord b;
    ScriptedMessages msg;
    FakeHost host;
    BoardEnv env{b.p, b.settei, msg, b.v, host, {}, {}};
    Env() {
        // The pointer refers to this object's own board, so a copied Env would still look at the
        // view of the first one.
        host.view = &b.v;
        KeisanHooksSettei(env.keisan);
        // Marks the board as already in use. With it false the storey button would set snap, mode
        // and tool to their first values instead of keeping those a test has set.
        b.p.NyuryokuKanoChk = true;
        // A module the storey button takes as it stands, so tests about other things see no
        // correction of it.
        b.p.survey.Text11 = "1820";
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> s;
        // Keeps the title and the first line only, so the expected texts stay short. For a message
        // without a line break, find() returns npos and substr() takes the whole text.
        for (const auto& r : msg.shown()) s.push_back(r.title + "|" + r.text.substr(0, r.text.find("\r\n")));
        return s;
    }
};

}  // namespace

TEST(Toolbar, ViewKeysRedrawWithoutRecalculation) {
    const struct {
        const char* key;
        std::string log;
        int step;
    } cases[] = {
        {"btnSaihyoji", "redraw/zoom", 1},
        {"btnHyojun", "layout, redraw/zoom", 2},
        {"btnKakudai", "layout, redraw/zoom", 0},
        {"btnSyukusyo", "layout, redraw/zoom", 2},
        {"btnIDO1", "layout, redraw/zoom", 1},
        {"btnIDO3", "layout, redraw/zoom", 1},
    };
    for (const auto& c : cases) {
        Env e;
        // Starting from 1 lets a change in either direction show: btnKakudai goes down to 0,
        // btnSyukusyo up to 2, and the pan keys leave the step alone.
        e.b.v.setZoomStep(1);
        e.b.p.display.HyojiMode = 0;
        ToolbarButtonClick(e.env, c.key);
        EXPECT_EQ(e.host.logText(), c.log) << c.key;
        EXPECT_EQ(e.b.v.ZoomStep, c.step) << c.key;
        // The flag has to be up during the redraw, which the "/zoom" in the log proves, and down
        // again afterwards, or the next ordinary redraw would count as a zoom.
        EXPECT_FALSE(e.b.v.ZoomIdoChu) << c.key;
        EXPECT_TRUE(e.host.visible["StatusBar1"]) << c.key;  // the prologue
    }
    // In a frame view a zoom redraws the frame view instead; the standard view arms 拡大2 only in
    // the plan view.
    Env e;
    e.b.p.display.HyojiMode = 1;
    ToolbarButtonClick(e.env, "btnHyojun");
    EXPECT_EQ(e.host.logText(), "run JikugumiSaihyoji");
    // Stricter than checking for false: the command must not have touched the key at all.
    EXPECT_EQ(e.host.enabled.count("btnZoom"), 0u);
}

// The steps depend on each other: btnHyojun enables btnZoom, btnZoom is pressed, and the next left
// click is taken as the place to enlarge. BordMouseUp returns true only for that click.
TEST(Toolbar, WindowZoomArmedByItsKeyTakesTheNextClick) {
    Env e;
    e.b.p.display.HyojiMode = 0;
    ToolbarButtonClick(e.env, "btnHyojun");
    EXPECT_TRUE(e.host.enabled["btnZoom"]);
    // Without the key pressed a click only stores the point.
    EXPECT_FALSE(BordMouseUp(e.env, 1, 1200, -800));
    // The return value of false does not mean the click was lost: its point is stored for whoever
    // handles it next.
    EXPECT_EQ(e.b.v.MouseZahyoX, 1200);
    ToolbarButtonClick(e.env, "btnZoom");
    EXPECT_TRUE(e.host.pressed("btnZoom"));
    e.host.log.clear();
    EXPECT_FALSE(BordMouseUp(e.env, 2, 0, 0));  // a right click is not the zoom's
    EXPECT_TRUE(BordMouseUp(e.env, 1, -2500, 1499));
    EXPECT_EQ(e.host.logText(), "layout, redraw/zoom");
    EXPECT_EQ(e.b.v.ZoomStep, -4);
    // The pan is compared in board coordinates, as scale times amount, with a small tolerance for
    // the floating-point product. The click at x = -2500 has to end at -3000, not at the clicked x
    // itself.
    EXPECT_NEAR(e.b.v.HyojiScale * e.b.v.IdoRyoX, -3000, 1e-9);
    // One click uses the zoom up: its key comes up again and is disabled until something enables
    // it anew.
    EXPECT_FALSE(e.host.pressed("btnZoom"));
    EXPECT_FALSE(e.host.enabled["btnZoom"]);
}

TEST(Toolbar, PanLimitAndDirection) {
    Env e;
    e.b.p.display.HyojiMode = 0;
    // Nineteen steps are the most the pan allows in one direction, so the counter stands at its
    // limit when the log is cleared.
    for (int i = 0; i < 19; ++i) ToolbarButtonClick(e.env, "btnIDO4");
    e.host.log.clear();
    ToolbarButtonClick(e.env, "btnIDO4");
    EXPECT_EQ(e.host.logText(), "");  // the twentieth step: no pan, no redraw
    EXPECT_EQ(e.b.v.IdoKaisuX, 19);
    // With this setting off, the same key moves the other way. The count goes from 19 to 18, which
    // shows that the limit blocks only steps leading further out.
    e.b.settei.IdoKakuninCHK = false;
    ToolbarButtonClick(e.env, "btnIDO4");  // the other way now
    EXPECT_EQ(e.b.v.IdoKaisuX, 18);
}

TEST(Toolbar, FileKeysRunTheirCommands) {
    // The ending of the file name decides what btnSave runs: ".kzm" leads to m_file_save1, while
    // ".kzw" and no name at all lead to m_file_save2. In view 4 the status bar stays hidden
    // whatever the key.
    const struct {
        const char* key;
        const char* file;
        int mode;
        const char* run;
        bool statusBar;
    } cases[] = {
        {"btnNew", "", 0, "run m_file_sinki", true},
        {"btnNew", "", 4, "run m_file_sinki", false},
        {"btnSave", "house.kzm", 0, "run m_file_save1", true},
        {"btnSave", "house.kzw", 0, "run m_file_save2", true},
        {"btnSave", "", 4, "run m_file_save2", false},
        {"btnPrint", "", 4, "run m_insatu", false},
    };
    for (const auto& c : cases) {
        Env e;
        e.b.p.DataFileMei = c.file;
        e.b.p.display.HyojiMode = int16_t(c.mode);
        ToolbarButtonClick(e.env, c.key);
        EXPECT_EQ(e.host.logText(), c.run) << c.key << c.file;
        EXPECT_EQ(e.host.visible["StatusBar1"], c.statusBar) << c.key << c.mode;
    }
}

TEST(Toolbar, UndoOfTheAxisModeTakesBackTheNewAxisLines) {
    Env e;
    Project& p = e.b.p;
    p.display.NyuryokuMode = 2;
    p.display.ToolNo = 21;
    // The watermark below which undo does not go. With four lines present and a mark of 1, exactly
    // three can be taken back.
    p.TorisinSuMae = 1;
    for (int r = 1; r <= 4; ++r) {
        // Odd rows get type 1 and even rows type 2, which gives two lines each for TorisinSuX and
        // TorisinSuY. Undo removes rows 4, 3 and 2, that is two of type 2 and one of type 1, so
        // the counts end at 1 and 0.
        p.TorisinData(torisin::TorisinSyubetu, r) = Cell::integer(int16_t(r % 2 ? 1 : 2));
        p.TorisinData(1, r) = Cell::dbl(910.0 * r);
    }
    p.TorisinSu = 4, p.TorisinSuX = 2, p.TorisinSuY = 2;
    int numbered = 0;
    e.env.hooks.TorisinBangoSettei = [&](Project&) { ++numbered; };
    for (int click = 1; click <= 3; ++click) {
        ToolbarButtonClick(e.env, "btnModoru");
        EXPECT_EQ(p.TorisinSu, 4 - click);
        // Row 5 - click is the one just taken back: 4, then 3, then 2. Its cells have to be
        // emptied too, not just left outside the count.
        EXPECT_EQ(p.TorisinData(1, 5 - click).num(), 0);
    }
    EXPECT_EQ(p.TorisinSuX, 1);
    EXPECT_EQ(p.TorisinSuY, 0);
    EXPECT_EQ(numbered, 3);
    // Reaching the watermark disables the toolbar key and the menu entry together.
    EXPECT_FALSE(e.host.enabled["btnModoru"]);
    EXPECT_FALSE(e.host.enabled["m_hensyu_modoru"]);
    ToolbarButtonClick(e.env, "btnModoru");  // nothing newer than the watermark
    EXPECT_EQ(p.TorisinSu, 1);
    // Another mode's undo is the editor's.
    int undone = 0;
    // Outside the axis mode the button hands over to this hook, so one call is expected and the
    // axis lines are not involved.
    e.env.hooks.HitotuModoru = [&](Project&) { ++undone; };
    p.display.NyuryokuMode = 1;
    ToolbarButtonClick(e.env, "btnModoru");
    EXPECT_EQ(undone, 1);
}

TEST(KaiButton, OverlayOptionsAndTheWindowForPlanWork) {
    struct Case {
        // kaisu is the number of storeys less one, while kai counts from 1. The pair 2, 2 is
        // therefore the middle storey of three, where all three overlay options are open; the
        // lowest storey closes the first option and the top storey the last.
        int kaisu, kai;
        bool visible;
        std::array<bool, 3> enabled;
        int chosen;  // Option9 after the switch
    };
    const Case cases[] = {
        {0, 1, false, {true, true, true}, 0},  // one storey: hidden, nothing chosen
        {1, 1, true, {false, true, true}, 1},
        {1, 2, true, {true, true, false}, 1},
        {2, 2, true, {true, true, true}, 1},
        {2, 3, true, {true, true, false}, 1},
    };
    for (const Case& c : cases) {
        Env e;
        Project& p = e.b.p;
        p.KaisuNO = int16_t(c.kaisu);
        p.display.Option9 = 0;
        // The stand-alone switches start on, so the checks below can see that the storey button
        // turns them off.
        p.survey.Check3[7] = 1;
        p.display.TakaiNomiChk = true;
        // Counts the notice about the joint calculation being off as already answered; otherwise
        // it would come up in houses of one or two storeys.
        p.SetugoKeisanNasiTuchiZumi = true;
        KaiButtonClick(e.env, c.kai);
        EXPECT_EQ(p.display.HyojiKai, c.kai);
        EXPECT_EQ(p.display.Option9Visible, c.visible) << c.kaisu << c.kai;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(p.display.Option9Enabled[i], c.enabled[std::size_t(i)]) << c.kaisu << c.kai;
        EXPECT_EQ(p.display.Option9, c.chosen) << c.kaisu << c.kai;
        if (c.chosen == 1) {
            EXPECT_FALSE(p.display.TakaiNomiChk);
            EXPECT_EQ(p.survey.Check3[7], 0);
            EXPECT_FALSE(p.display.Check3_7Visible);
        }
        // Joint class Ⅲ of storey 1 only with more storeys.
        if (c.kai == 1) {
            EXPECT_EQ(p.survey.enabled.Option16[2], c.kaisu != 0);
        }
        EXPECT_EQ(p.display.HyojiMode, 0);
        EXPECT_TRUE(p.SeiriKanoChk);
        EXPECT_FALSE(e.b.v.SaihyojiKinsi);
        // One redraw, at the end, after the layout; none while the window is rebuilt.
        int redraws = 0;
        // The comparison is exact, so a "redraw/zoom" would not be counted. FakeHost drops redraws
        // while SaihyojiKinsi is set, so the one left must come after the flag is cleared.
        for (const auto& l : e.host.log) redraws += l == "redraw";
        EXPECT_EQ(redraws, 1);
        EXPECT_TRUE(e.host.visible["main_bord"]);
        EXPECT_FALSE(e.host.visible["SSTab1"]);
        EXPECT_FALSE(e.host.enabled["m_insatu"]);
        EXPECT_TRUE(e.host.enabled["btnKeisan"]);
        EXPECT_TRUE(e.host.enabled["Toolbar1"]);
        EXPECT_EQ(e.host.texts["Panel3"], "グリッド");
        EXPECT_TRUE(e.host.pressed(c.kai == 1 ? "btn1F" : c.kai == 2 ? "btn2F" : "btn3F"));
    }
}

TEST(KaiButton, ModuleOfThePlan) {
    // 910 is taken as half a module and doubled to 1820, an empty text gives 1820, and 2000 is
    // kept. The text box is rewritten to match, and the grid is a quarter of the module: 1820
    // gives 455.
    const struct {
        const char* text;
        double module;
        const char* after;
    } cases[] = {{"910", 1820, "1820"}, {"2000", 2000, "2000"}, {"", 1820, "1820"}};
    for (const auto& c : cases) {
        Env e;
        e.b.p.SetugoKeisanNasiTuchiZumi = true;
        e.b.p.survey.Text11 = c.text;
        KaiButtonClick(e.env, 1);
        EXPECT_EQ(e.b.p.ModuleSunpo, c.module) << c.text;
        EXPECT_EQ(e.b.p.GridKankaku, c.module / 4) << c.text;
        EXPECT_EQ(e.b.p.survey.Text11, c.after) << c.text;
    }
}

TEST(KaiButton, QuestionsAndNoticesWithScriptedAnswers) {
    // These have the form that Env::shown() produces: the title, a bar and the first line of the
    // message.
    const std::string setugoQ = "確認|建物全体の接合部仕様が変更されましたが、";
    const std::string kisoQ = "確認|建物全体の基礎仕様が変更されましたが、";
    const std::string setugoN = "情報|建物全体として選択されている「接合部仕様」の壁が、存在しません。";
    const std::string kisoN = "情報|建物全体として選択されている「基礎仕様」の壁が、存在しません。";
    const std::string jointOff = "注意|「接合金物計算しない」設定です。";
    struct Case {
        const char* what;
        int kaisu = 0, kai = 1;
        bool walls = true;
        int setugoMae = 1;  // SetugoSiyoMae of storey 1 (the class chosen is 1)
        // The foundation class last applied to the building. A value different from kisoNO brings
        // up the foundation question.
        int kisoHanei = 1;
        int wallSetugo = 1, wallKiso = 1;
        int joint = 0;
        bool tuchiZumi = false;
        std::vector<MsgAnswer> answers;
        std::vector<std::string> shown;
        // After No the old class has to stay, since the difference between the two is what makes
        // the question come again at the next click.
        bool mae = false;  // SetugoSiyoMae follows the class afterwards
        bool tuchiZumiAfter = false;
        int kisoNO = 1;  // the building's foundation class
    };
    // In "both changed" the joint class was 1 against a former 2 and the foundation class 1
    // against 2, so two questions come, joints first. Where the classes agree no question is
    // asked, but a notice follows if no wall carries the chosen class.
    const Case cases[] = {
        {"consistent walls: only the joint notice", 0, 1, true, 1, 1, 1, 1, 0, false, {}, {jointOff}, true},
        {"joint notice declined", 0, 1, true, 1, 1, 1, 1, 0, false, {MsgAnswer::Cancel}, {jointOff}, true, true},
        {"joint notice declined before", 0, 1, true, 1, 1, 1, 1, 0, true, {}, {}, true, true},
        {"three storeys: never the joint notice", 2, 1, true, 1, 1, 1, 1, 0, false, {}, {}, true},
        {"joint calculation on", 0, 1, true, 1, 1, 1, 1, 1, false, {}, {}, true},
        {"class changed, No: asked again later", 0, 1, true, 2, 1, 1, 1, 1, false, {MsgAnswer::No}, {setugoQ}, false},
        {"class changed, Yes", 0, 1, true, 2, 1, 1, 1, 1, false, {MsgAnswer::Yes}, {setugoQ}, true},
        {"both changed", 0, 1, true, 2, 2, 1, 1, 1, false, {MsgAnswer::Yes, MsgAnswer::No}, {setugoQ, kisoQ}, true},
        {"no wall of the chosen classes", 0, 1, true, 1, 1, 2, 2, 1, false, {}, {setugoN, kisoN}, true},
        {"no foundation wall: storey 2 does not ask", 1, 2, true, 1, 1, 1, 2, 1, false, {}, {}, true},
        {"no walls: the classes are taken", 0, 1, false, 2, 2, 1, 1, 1, false, {}, {}, true},
        // A wall of foundation class 0 is calculated with the building's class: it carries it.
        {"walls following the building's foundation class", 0, 1, true, 1, 2, 1, 0, 1, false, {}, {}, true, false, 2},
        {"a wall of another foundation class", 0, 1, true, 1, 2, 1, 1, 1, false, {}, {kisoN}, true, false, 2},
        // A joint class of 0 is calculated as Ⅳ, not as the building's: no wall carries it.
        {"a wall of joint class 0", 0, 1, true, 1, 1, 0, 1, 1, false, {}, {setugoN}, true},
    };
    for (const Case& c : cases) {
        Env e;
        Project& p = e.b.p;
        p.KaisuNO = int16_t(c.kaisu);
        p.SetugoKeisanUMU = int16_t(c.joint);
        p.SetugoKeisanNasiTuchiZumi = c.tuchiZumi;
        // The index is the storey, so only the entry of storey 1 varies; the others already equal
        // the chosen class and cause no question.
        p.SetugoSiyoMae = {1, int16_t(c.setugoMae), 1, 1};
        p.KisoSiyoHanei = int16_t(c.kisoHanei);
        p.KisoSiyoNO = int16_t(c.kisoNO);
        if (c.walls) {
            // One wall on each storey, all with the same classes, so the outcome does not depend
            // on which storey is searched.
            for (int k = 1; k <= 1 + c.kaisu; ++k) {
                const int r = e.b.kabe(0, 0, 1820, 0, 1, k);
                e.b.c(col::KabeSetugoSiyo, r) = Cell::integer(int16_t(c.wallSetugo));
                e.b.c(col::KabeKisoSiyo, r) = Cell::integer(int16_t(c.wallKiso));
            }
        } else {
            // Puts an entry on the plan that is not a wall, so the case is about missing walls and
            // not about an empty plan.
            addRow(p, kind::Tantyu, 0, 0, 0, 0, 1);
        }
        // The answers are queued before the click because the questions are asked while it runs;
        // they are used in this order.
        for (MsgAnswer a : c.answers) e.msg.push(a);
        KaiButtonClick(e.env, c.kai);
        // The information about the data file read, version and so on is not asked here.
        EXPECT_EQ(e.shown(), c.shown) << c.what;
        // The chosen class is 1 in every case, so this tells whether the remembered class has
        // caught up with it.
        EXPECT_EQ(p.SetugoSiyoMae[1] == 1, c.mae) << c.what;
        EXPECT_EQ(p.SetugoKeisanNasiTuchiZumi, c.tuchiZumiAfter) << c.what;
    }
}

TEST(KaiButton, WarningsOfTheSpecificationTableAndTheLoadPanel) {
    Env e;
    Project& p = e.b.p;
    p.SetugoKeisanNasiTuchiZumi = true;
    // The precise method together with a row that holds only a general-method value is what sets
    // off the first warning.
    p.SindanHohoNO = 2;
    p.HituyoTairyokuHohoNO = 1;
    p.KabeSiyoData(siyo::SiyoKijunTairyoku, 0) = Cell::dbl(2);  // a general-method row
    KaiButtonClick(e.env, 1);
    ASSERT_EQ(e.shown().size(), 2u);
    EXPECT_EQ(e.shown()[0], "壁仕様のエラー|壁仕様が、一般診断用と思われます。");
    EXPECT_EQ(e.shown()[1], "注意|「建築基準法施行令に準ずる」ボタン右側の");
    // Without this the messages of the first click would be counted with those of the second.
    e.msg.clear();
    p.Label3.setText(77, "一般住宅");  // loads entered
    // With a value for the precise method in the same row and the load label filled, neither
    // warning has a reason left.
    p.KabeSiyoData(siyo::SiyoKijunGosei, 0) = Cell::dbl(1);
    KaiButtonClick(e.env, 1);
    EXPECT_TRUE(e.shown().empty());
}

TEST(KaiButton, AnInputModeTheSwitchesDoNotOfferFallsBackToFloors) {
    // Each mode depends on its own switch: mode 2 needs the joint calculation, mode 11 the precise
    // method, and modes 3 and 4 depend on koho. Mode 4 falls back to 0 with koho 1 and stays with
    // koho 2. Mode 1 stays even where koho 3 turns mode 3 away.
    const struct {
        int mode, joint, koho, sindan;
        int after;
    } cases[] = {{2, 0, 1, 1, 0}, {2, 1, 1, 1, 2}, {4, 0, 1, 1, 0}, {4, 0, 2, 1, 4}, {3, 1, 3, 1, 0},
                 {11, 1, 1, 1, 0}, {11, 1, 1, 2, 11}, {1, 0, 3, 1, 1}};
    for (const auto& c : cases) {
        Env e;
        Project& p = e.b.p;
        p.SetugoKeisanNasiTuchiZumi = true;
        p.display.NyuryokuMode = int16_t(c.mode);
        p.SetugoKeisanUMU = int16_t(c.joint);
        p.KohoNO = int16_t(c.koho);
        p.SindanHohoNO = int16_t(c.sindan);
        KaiButtonClick(e.env, 1);
        EXPECT_EQ(p.display.NyuryokuMode, c.after) << c.mode << "/" << c.joint << c.koho << c.sindan;
    }
}

// The storey button applies the pages with neither recalculation flag: the palettes come back to
// the snap, mode and tool the user had (grid, floors and the rectangle floor the first time), and
// the precise method shows the wall buttons ①..⑩ again.
TEST(KaiButton, PalettesComeBackAsTheUserLeftThem) {
    // live is the state of NyuryokuKanoChk before the click: true for a board in use, false for
    // the first time.
    for (bool live : {false, true}) {
        Env e;
        Project& p = e.b.p;
        p.SetugoKeisanNasiTuchiZumi = true;
        p.SindanHohoNO = 2;
        p.NyuryokuKanoChk = live;
        p.display.KyuchakuMode = 1;
        p.display.NyuryokuMode = 1;
        p.display.ToolNo = 9;
        p.display.kabeirekae = "耐力壁Ａ-Ｊに入替";  // ⑪..⑳ stand in the two columns
        std::vector<std::pair<char, int>> clicks;
        // Each hook notes its option group and index and also stores the choice, so the steps that
        // follow in the same click work with it.
        e.env.hooks.Option1Click = [&](Project& q, int i) { clicks.emplace_back('1', i), q.display.KyuchakuMode = int16_t(i); };
        e.env.hooks.Option3Click = [&](Project& q, int i) { clicks.emplace_back('3', i), q.display.NyuryokuMode = int16_t(i); };
        e.env.hooks.Option2Click = [&](Project& q, int i) { clicks.emplace_back('2', i), q.display.ToolNo = int16_t(i); };
        KaiButtonClick(e.env, 1);
        const std::vector<std::pair<char, int>> want =
            live ? std::vector<std::pair<char, int>>{{'1', 1}, {'3', 1}, {'2', 9}}
                 : std::vector<std::pair<char, int>>{{'1', 3}, {'3', 0}, {'2', 3}};
        // Stops the test before the first three entries are copied, because going past the end of
        // a shorter list would be undefined. Further clicks after these three are allowed.
        ASSERT_GE(clicks.size(), 3u) << live;
        const std::vector<std::pair<char, int>> first(clicks.begin(), clicks.begin() + 3);
        EXPECT_EQ(first, want) << live;
        EXPECT_TRUE(p.NyuryokuKanoChk);
        // The caption names the swap the button offers, so offering ⑪-⑳ means that ①..⑩ are the
        // ones now shown.
        EXPECT_EQ(p.display.kabeirekae, "耐力壁⑪-⑳に入替") << live;
    }
}

TEST(KekkaStrip, TextsAndColours) {
    struct Case {
        const char* what;
        int sindan;
        double hoyu, hituyo;
        const char* text;
        LabelColor fore;
    };
    const auto rgb = LabelColor::fromRgb;
    // The general method cuts the ratio and the precise one rounds it: 9.995 / 10 shows as "0.99"
    // in one and "1.00" in the other. The colour goes with the shown figure, so the same ratio is
    // orange in the first and yellow in the second.
    const Case cases[] = {
        {"general 0.9995 shows 0.99", 1, 9.995, 10, "0.99", rgb(255, 192, 128)},
        {"general 0.998", 1, 9.98, 10, "0.99", rgb(255, 192, 128)},
        {"general 0.6995", 1, 6.995, 10, "0.69", rgb(255, 0, 0)},
        {"general 0.69", 1, 6.9, 10, "0.69", rgb(255, 0, 0)},
        {"general 1.499", 1, 14.99, 10, "1.49", rgb(255, 255, 0)},
        {"general 1.5", 1, 15, 10, "1.50", rgb(128, 255, 255)},
        {"general 1.0", 1, 10, 10, "1.00", rgb(255, 255, 0)},
        {"precise 0.9995", 2, 9.995, 10, "1.00", rgb(255, 255, 0)},
        {"precise 0.989", 2, 9.89, 10, "0.99", rgb(255, 192, 128)},
    };
    for (const Case& c : cases) {
        Project p;
        p.display.HyojiKai = 1;
        p.SindanHohoNO = int16_t(c.sindan);
        p.HoyuTairyokuX[1] = c.hoyu;
        p.HoyuTairyokuY[1] = 0;
        p.HituyoTairyoku[1] = c.hituyo;
        p.KabeTairyokuX[1] = 4.5;
        p.KaikoTairyokuX[1] = 1.25;
        // An unusual colour and a text are planted in the Y label, so that clearing the text and
        // keeping the colour can both be seen.
        p.Label1[7].fore = rgb(1, 2, 3);
        p.Label1.setText(7, "x");
        KekkaStripSettei(p, 1);
        EXPECT_EQ(p.Label1.text(6), c.text) << c.what;
        EXPECT_EQ(p.Label1[6].fore, c.fore) << c.what;
        EXPECT_EQ(p.Label1[6].back, rgb(0, 0, 0)) << c.what;
        // The general method adds the strength of the openings to that of the walls, 4.5 + 1.25 =
        // 5.75, while the precise method shows the walls alone.
        EXPECT_EQ(p.Label1.text(4), c.sindan == 1 ? "5.75" : "4.50") << c.what;
        // No held strength in Y: empty, its colours kept.
        EXPECT_EQ(p.Label1.text(7), "") << c.what;
        EXPECT_EQ(p.Label1[7].fore, rgb(1, 2, 3)) << c.what;
    }
    // No required strength, or a non-timber ground storey: empty on the button face.
    for (int variant = 0; variant < 2; ++variant) {
        Project p;
        p.display.HyojiKai = 1;
        p.HoyuTairyokuX[1] = 10;
        p.HituyoTairyoku[1] = variant == 0 ? 0 : 10;
        // The factor above 1 is what marks the non-timber ground storey. In that variant both
        // strengths are 10, so the ratio is left out because of the factor and not for want of a
        // value.
        p.HimokuzoWarimasi = variant == 0 ? 1 : 1.2;
        KekkaStripSettei(p, 1);
        EXPECT_EQ(p.Label1.text(6), "");
        EXPECT_EQ(p.Label1[6].back, LabelColor::of(LabelColor::Role::ButtonFace));
    }
    // Floors and attic storage show their area; other modes leave the strip.
    Project p;
    p.display.HyojiKai = 2;
    p.YukaMenseki[2] = 45.6;
    p.KoyaMensekiKasan[2] = 3.456;
    KekkaStripSettei(p, 0);
    EXPECT_EQ(p.Label1.text(4), "45.60");
    KekkaStripSettei(p, 6);
    EXPECT_EQ(p.Label1.text(4), "3.46");
    // Relies on the call before it: mode 2 writes nothing, so the 3.46 of mode 6 has to be still
    // there. The calls cannot change places.
    KekkaStripSettei(p, 2);
    EXPECT_EQ(p.Label1.text(4), "3.46");
}

TEST(KeisanKekka, ChecksAndNoticesBeforeTheResults) {
    struct Case {
        const char* what;
        // Each wall is given as x1, y1, x2, y2 in millimetres.
        std::vector<std::array<double, 4>> walls;
        int sindan = 1, stage = 0;
        const char* jikugumi = "";
        const char* gaiheki = "";
        int rooms1 = -1;  // rooms of storey 1 (by floor-area list), -1: as calculated
        bool himokuzo = false;
        std::vector<std::string> shown;
    };
    const std::string naname = "斜め壁有無|水平または垂直ではなく、誤差１００ｍｍ未満の";
    const std::string fumeiHokyo = "壁仕様不明|補強または改修のための診断で、";
    const std::string fumei = "壁仕様不明|壁仕様不明の要素が含まれる場合、";
    // The limit of 100 mm is exclusive: a wall off by exactly 100 counts as a real diagonal, one
    // off by 99.9 as a slip. The second wall of that case is off by 50 in the other direction, and
    // still a single notice covers both.
    const Case cases[] = {
        {"off by exactly 100 mm", {{0, 0, 3640, 100}}, 1, 0, "", "", -1, false, {}},
        {"off by 99.9 mm, twice: one notice", {{0, 0, 3640, 99.9}, {0, 0, 50, 3640}}, 1, 0, "", "", -1, false, {naname}},
        {"unknown element after reinforcement", {{0, 0, 3640, 0}}, 1, 2, "壁仕様不明", "", -1, false, {fumeiHokyo}},
        {"unknown element beside others", {{0, 0, 3640, 0}}, 1, 1, "壁仕様不明", "合板", -1, false, {fumei}},
        {"unknown element alone", {{0, 0, 3640, 0}}, 1, 3, "壁仕様不明", "", -1, false, {}},
        {"precise: no such message", {{0, 0, 3640, 0}}, 2, 2, "壁仕様不明", "", -1, false, {}},
        {"non-timber ground storey without rooms", {{0, 0, 3640, 0}}, 1, 0, "", "", -1, true,
         {"注意|１階が非木造の場合でも、１階の床（部屋）を入力してください。"}},
        {"66 rooms", {{0, 0, 3640, 0}}, 1, 0, "", "", 66, false, {"注意|１階の部屋数が、<66> で 65 を超えました。"}},
    };
    for (const Case& c : cases) {
        Env e;
        Project& p = e.b.p;
        p.SindanHohoNO = int16_t(c.sindan);
        p.HyosiKahituNO = int16_t(c.stage);
        // The walls use this row of the table. In the general method an unknown element brings a
        // message at stage 2 even when it stands alone; at stage 1 the message comes when another
        // element stands beside it.
        p.KabeSiyoData(siyo::SiyoJikugumiYoso, 0) = Cell::str(c.jikugumi);
        p.KabeSiyoData(siyo::SiyoGaihekiYoso, 0) = Cell::str(c.gaiheki);
        p.KabeSiyoData(siyo::SiyoNaihekiYoso, 0) = Cell::str("");
        p.survey.Check3[1] = c.himokuzo ? 1 : 0;
        for (const auto& w : c.walls) e.b.kabe(w[0], w[1], w[2], w[3]);
        if (c.rooms1 > 0) {
            // As many one-metre rooms side by side.
            for (int i = 0; i < c.rooms1; ++i) {
                const double x = 1000.0 * i;
                const double xs[] = {x, x + 1000, x + 1000, x}, ys[] = {0, 0, 1000, 1000};
                const int no = ++p.SikakuYukaSu;
                // Four rows with the same number form one room; the index modulo 4 joins the last
                // corner to the first and closes the outline.
                for (int k = 0; k < 4; ++k) addRow(p, kind::SikakuYuka, xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4], 1, no);
            }
        }
        // The host offers no commands here, so the results window cannot open and the command has
        // to undo its own preparations: lock off, progress panel hidden, storey key pressed.
        KeisanKekkaButtonClick(e.env);
        EXPECT_EQ(e.shown(), c.shown) << c.what;
        // Without a results window the board comes back.
        EXPECT_FALSE(e.host.busy) << c.what;
        EXPECT_FALSE(e.host.visible["Picture5"]) << c.what;
        EXPECT_TRUE(e.host.pressed("btn1F")) << c.what;
        EXPECT_EQ(e.host.texts["Label4"], "計算結果準備中") << c.what;
    }
}

TEST(KeisanKekka, AnEmptyPlanCalculatesNothing) {
    Env e;
    // The toolbar has the key down by the time the command runs; with nothing to calculate, it
    // must come up again and the key of the shown storey go down.
    e.host.pressedKeys["btnKeisan"] = true;
    e.b.p.display.HyojiKai = 2;
    e.b.p.Label1.setText(4, "keep");
    KeisanKekkaButtonClick(e.env);
    EXPECT_FALSE(e.host.pressed("btnKeisan"));
    EXPECT_TRUE(e.host.pressed("btn2F"));
    EXPECT_EQ(e.b.p.Label1.text(4), "keep");
    // No entry means that the progress bar was never set, so the command turned back before the
    // calculation began.
    EXPECT_EQ(e.host.values.count("ProgressBar1"), 0u);
}

TEST(KeisanKekka, RecalculatesWithItsProgressAndOpensTheResults) {
    Env e;
    // Lets run() succeed for the results window, unlike in the tests before.
    e.host.commands = {"keisan_kekka"};
    e.b.p.display.NyuryokuMode = 1;
    e.b.kabe(0, 0, 3640, 0);
    // Emptied first, so the figure checked below can only come from this calculation.
    e.b.p.Label1.setText(4, "");
    KeisanKekkaButtonClick(e.env);
    EXPECT_EQ(e.b.p.Label1.text(4), "7.28");  // the strip of wall input: 3.64 m of 2.0 kN/m
    EXPECT_FALSE(e.host.visible["Frame17"]);
    // The window must be opened last, after the calculation and the strip are done, because it
    // shows their results.
    EXPECT_EQ(e.host.log.back(), "run keisan_kekka");
    // The results window is open: its load ends the progress, and only the lock stays.
    EXPECT_EQ(e.host.values["ProgressBar1"], 100);
    EXPECT_FALSE(e.host.visible["Picture5"]);
    EXPECT_FALSE(e.host.busy);
    EXPECT_FALSE(e.host.pressedKeys.count("btnKeisan")) << "the key stays pressed while the window is open";
    // The short brace-wall warnings, in the order X, Y, diagonal, storeys in order.
    Env f;
    f.b.kabe(0, 0, 3640, 0);
    // The index is the storey and entry 0 is unused, so this reports storeys 1 and 3. The diagonal
    // hook below reports storey 2, which gives the three messages in the expected order.
    f.env.hooks.SujikaiTanKabeChkY = [](const Project&) { return SujikaiTanKabe{false, true, false, true}; };
    f.env.hooks.SujikaiTanKabeChkNaname = [](const Project&) { return SujikaiTanKabe{false, false, true, false}; };
    KeisanKekkaButtonClick(f.env);
    const std::vector<std::string> expected = {"筋かい壁長さの確認|Ｙ方向１階で", "筋かい壁長さの確認|Ｙ方向３階で",
                                               "筋かい壁長さの確認|斜め方向２階で"};
    EXPECT_EQ(f.shown(), expected);
}

TEST(Gaiyo, TheSurveyPagesReplaceTheBoard) {
    Env e;
    Project& p = e.b.p;
    p.display.HyojiMode = 0;
    // A tool is in use and its hint is in the status bar, so leaving the board has to give back
    // the working data, once, and clear the hint.
    p.display.ToolNo = 4;
    e.host.texts["Panel1"] = "基準点を左クリック　取り消しは、右クリック";
    int modosu = 0;
    e.env.hooks.SagyoDataModosu = [&](Project&) { ++modosu; };
    ToolbarButtonClick(e.env, "btnGaiyo");
    EXPECT_EQ(modosu, 1);
    EXPECT_EQ(p.display.HyojiMode, 4);
    EXPECT_EQ(p.display.HyojiSentaku, 4);
    EXPECT_FALSE(e.host.visible["main_bord"]);
    EXPECT_TRUE(e.host.visible["SSTab1"]);
    EXPECT_EQ(e.host.values["SSTab1"], 0);
    EXPECT_TRUE(e.host.enabled["btnPrint"]);
    EXPECT_FALSE(e.host.enabled["btnZoom"]);
    EXPECT_FALSE(e.host.enabled["btnSaihyoji"]);
    EXPECT_FALSE(e.host.visible["StatusBar1"]);
    EXPECT_EQ(e.host.texts["Panel1"], "");
    EXPECT_TRUE(e.host.enabled["Toolbar1"]);
    // Status texts of a wall-specification change stay.
    Env f;
    f.host.texts["Panel1"] = "位置を指示";
    f.host.texts["Panel2"] = "壁仕様変更";
    ToolbarButtonClick(f.env, "btnGaiyo");
    EXPECT_EQ(f.host.texts["Panel1"], "位置を指示");
}

TEST(Option9, OverlayChoiceClearsTheStandAloneSwitch) {
    for (int i = 0; i < 3; ++i) {
        Env e;
        // Both settings of the stand-alone display start on, so each of the three choices has to
        // clear them itself.
        e.b.p.survey.Check3[7] = 1;
        e.b.p.display.TakaiNomiChk = true;
        Option9Click(e.env, i);
        EXPECT_EQ(e.b.p.display.Option9, i);
        EXPECT_FALSE(e.b.p.display.TakaiNomiChk);
        EXPECT_EQ(e.b.p.survey.Check3[7], 0);
        // The switch is hidden for choice 1 and offered for 0 and 2.
        EXPECT_EQ(e.b.p.display.Check3_7Visible, i != 1);
        EXPECT_EQ(e.host.logText(), "redraw");
    }
}

TEST(MainCadActivate, RedrawsThePlanOrBringsTheJointWindowForward) {
    const struct {
        int view;
        bool dxf, joint;
        int jointMode;
        std::string log;
    } cases[] = {
        {0, false, false, 0, "paint, layout, redraw, paint"},
        {1, false, false, 0, "paint, paint"},
        {1, true, false, 0, "paint, redraw, paint"},
        {0, false, true, 0, "run SetugoKekka"},
        {0, false, true, 100, ""},
    };
    for (const auto& c : cases) {
        Env e;
        e.b.p.display.HyojiMode = int16_t(c.view);
        e.b.p.display.DxfModeChk = c.dxf;
        int numbered = 0;
        e.env.hooks.TorisinBangoSettei = [&](Project&) { ++numbered; };
        MainCadActivate(e.env, c.joint, c.jointMode);
        EXPECT_EQ(e.host.logText(), c.log) << c.view << c.dxf << c.joint;
        // The axis lines are renumbered only where the plan itself is laid out again.
        EXPECT_EQ(numbered, c.view == 0 && !c.dxf && !c.joint ? 1 : 0);
    }
}

// The storey buttons in wall input: the legend panel shows with the legend of the wall display
// mode filled in; the standard display shows it only with its brace counts, never empty.
TEST(KaiButton, TheLegendPanelShowsOnlyWithItsLegend) {
    // Mode 0 needs both the brace counts and the panel setting. With the setting off, the legend
    // is still chosen but the panel stays hidden; without brace counts there is no legend to show.
    // Modes 1 and 6 bring their legend with both settings off.
    const struct {
        int KabeHyojiMode;
        bool sujikai, subPanel;
        bool shown;
        HanreiSyurui hanrei;
    } cases[] = {
        {0, true, true, true, KataSujikaiHanrei},
        {0, true, false, false, KataSujikaiHanrei},
        {0, false, true, false, HanreiNasi},
        {1, false, false, true, SetugoSiyoHanrei},
        {6, false, false, true, NanameKabeHanrei},
    };
    for (const auto& c : cases) {
        Env e;
        DisplayState& d = e.b.p.display;
        e.b.p.SetugoKeisanUMU = 1;
        e.b.p.SetugoKeisanNasiTuchiZumi = true;
        d.NyuryokuMode = 1;
        kabeHyojiModeSettei(d, c.KabeHyojiMode);
        d.m_hyoji_Sujikai = c.sujikai;
        d.m_hyoji_SubPanel = c.subPanel;
        // Cleared beforehand, so the legend found afterwards was set by this click.
        d.Hanrei = HanreiNasi;
        KaiButtonClick(e.env, 1);
        // count() comes first so that a panel the command never mentioned is taken as hidden.
        EXPECT_EQ(e.host.visible.count("Picture2(15)") && e.host.visible["Picture2(15)"], c.shown) << c.KabeHyojiMode;
        EXPECT_EQ(d.Hanrei, c.hanrei) << c.KabeHyojiMode;
    }
}

// A frame view the window refuses (no line): the view shown before keeps its key pressed.
TEST(Toolbar, ARefusedFrameViewKeepsTheKeyOfTheViewShown) {
    const struct {
        int HyojiMode;
        const char* key;
        const char* pressed;
    } cases[] = {{0, "btnXjiku", "btn2F"}, {0, "btnNjiku", "btn2F"}, {2, "btnNjiku", "btnYjiku"}, {4, "btnXjiku", "btnGaiyo"}};
    for (const auto& c : cases) {
        Env e;
        // run() returns true for these commands but does not change HyojiMode. The unchanged mode
        // is how the toolbar can tell that the view was refused.
        e.host.commands = {"btnXjiku", "btnYjiku", "btnNjiku"};
        e.b.p.display.HyojiMode = int16_t(c.HyojiMode);
        e.b.p.display.HyojiKai = 2;
        // A toolbar key is already down when its command starts, so a refusal has to release it.
        e.host.pressedKeys[c.key] = true;
        ToolbarButtonClick(e.env, c.key);
        EXPECT_FALSE(e.host.pressed(c.key)) << c.key;
        // The key follows from the unchanged view: mode 0 gives the key of storey 2, mode 2 gives
        // btnYjiku and mode 4 gives btnGaiyo.
        EXPECT_TRUE(e.host.pressed(c.pressed)) << c.key;
    }
}
