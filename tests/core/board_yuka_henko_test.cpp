// Every edit that changes a floor, a triangle, an attic area or a balcony takes the required
// strength back to the plan's areas: the floor-area breakdown was made for the floors as they were.
// Each edit runs through the plan editor as the user makes it (board clicks, the toolbar's undo, the
// Edit and File menus, 設定 of the attribute editor), over the breakdown switched on with its
// required-strength area corrected by 0.03 m², as the page's adjuster leaves it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/messages.h"
#include "base/vb.h"
#include "board/editor_session.h"
#include "calc/hituyo_tairyoku.h"
#include "calc/hoyu_tairyoku.h"
#include "calc/saikeisan.h"
#include "calc/survey_env.h"
#include "editors/zokusei_session.h"
#include "model/project.h"
#include "model/yuka_henko.h"
#include "settings/settei.h"
#include "survey/utiwake.h"

using namespace kenmora;

namespace {

namespace fs = std::filesystem;

// The board's redraw recalculates, as the window's does.
struct Host final : EditorHost {
    Project& p;
    SetteiData& settei;
    ScriptedMessages msg;
    std::vector<std::string> windows;
    Host(Project& p_, SetteiData& s) : p(p_), settei(s) {}
    void beep() override {}
    Messages& messages() override { return msg; }
    void redraw() override {
        HituyoTairyokuKeisan(p, settei);
        HoyuTairyokuKeisan(p, settei);
    }
    void openWindow(std::string_view name, int) override { windows.emplace_back(name); }
};

struct TempDir {
    fs::path dir = fs::temp_directory_path() / ("kenmora_yuka_henko_" + std::to_string(std::random_device{}()));
    TempDir() { fs::create_directories(dir); }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// A one-storey plan drawn on the board with the free snap: a floor (0,0)-(7280,5460), a triangle
// beside it and an attic area in its corner.
struct Plan {
    Project p;
    SetteiData settei;
    Host host{p, settei};
    EditorSession s{p, settei, host};
    SurveyEnv env{p, settei, host.msg, {}};
    ZokuseiKioku kioku;
    TempDir tmp;
    std::unique_ptr<ZokuseiSession> zokusei;

    Plan() {
        KeisanHooksSettei(env.hooks);
        p.SeiriKanoChk = true;
        p.display.HyojiKai = 1;
        s.Option1Click(0);
        mode(0, 3);
        click(0, 0);
        click(7280, 5460);
        mode(0, 7);
        click(7280, 0);
        click(9100, 0);
        click(7280, 1820);
        mode(6, 3);
        click(0, 0);
        click(1820, 1820);
    }
    void mode(int m, int tool) {
        s.Option3Click(m);
        s.Option2Click(tool);
        s.Option1Click(0);
    }
    void click(double x, double y, int button = 1) {
        s.mouseMove(0, false, x, y);
        s.mouseDown(button, false, x, y);
        s.mouseUp(button, false, x, y);
    }
    // 設定 of the attribute editor on the floor or attic area under the point, its size X typed.
    void settei_(int m, double x, double y, const char* sizeX) {
        mode(m, 6);
        click(x, y);
        ASSERT_TRUE(s.menu("m_hensyu_zokusei"));
        zokusei = std::make_unique<ZokuseiSession>(s, kioku, host.msg, ProgramFolders{tmp.dir, tmp.dir / "none"});
        zokusei->load();
        zokusei->tick();
        zokusei->t.setText("Text1(0)", sizeX);
        zokusei->t.click("Command1(0)");
    }
    // The breakdown page shown, its required-strength area of storey 1 taken down by 0.03 m²:
    // the required strength takes the breakdown's areas.
    void utiwake() {
        env.hituyoTairyokuKeisan();
        YukaMensekiUtiwakeHyoji(env);
        VScroll2Change(env, 20, 3);
    }
};

}  // namespace

TEST(YukaHenko, EveryFloorEditTakesTheRequiredStrengthBackToThePlansArea) {
    struct Case {
        const char* edit;
        std::function<void(Plan&)> before;  // made before the breakdown is switched on
        std::function<void(Plan&)> edit_;
    };
    auto none = [](Plan&) {};
    const Case cases[] = {
        {"a floor drawn", none, [](Plan& t) { t.mode(0, 3); t.click(0, -3640); t.click(3640, -1820); }},
        {"a triangle drawn", none, [](Plan& t) { t.mode(0, 7); t.click(0, -1820); t.click(1820, -1820); t.click(0, -3640); }},
        {"an attic area drawn", none, [](Plan& t) { t.mode(6, 3); t.click(3640, 0); t.click(5460, 1820); }},
        {"a floor deleted by a pick", none, [](Plan& t) { t.mode(0, 1); t.click(5000, 4000); }},
        {"an attic area deleted by a pick", none, [](Plan& t) { t.mode(6, 1); t.click(900, 900); }},
        {"a floor moved", none,
         [](Plan& t) { t.mode(0, 4); t.click(5000, 4000); t.click(0, 0); t.click(0, -7280); }},
        {"a floor copied", none,
         [](Plan& t) { t.mode(0, 5); t.click(5000, 4000); t.click(0, 0); t.click(0, -5460); }},
        {"a further copy of a floor",
         [](Plan& t) { t.mode(0, 5); t.click(5000, 4000); t.click(0, 0); t.click(0, -5460); },
         [](Plan& t) { t.click(0, -10920); }},
        {"an attic area moved", none,
         [](Plan& t) { t.mode(6, 4); t.click(900, 900); t.click(0, 0); t.click(3640, 0); }},
        {"設定 of a floor's size", none, [](Plan& t) { t.settei_(0, 5000, 4000, "3640"); }},
        {"設定 of an attic area's size", none, [](Plan& t) { t.settei_(6, 900, 900, "910"); }},
        {"四角床全削除", none,
         [](Plan& t) { t.mode(0, 3); t.host.msg.push(MsgAnswer::Yes); t.s.menu("m_hensyu_4ZenSakujo"); }},
        {"三角床全削除", none,
         [](Plan& t) { t.mode(0, 3); t.host.msg.push(MsgAnswer::Yes); t.s.menu("m_hensyu_3ZenSakujo"); }},
        {"小屋裏物置全削除", none,
         [](Plan& t) { t.mode(6, 3); t.host.msg.push(MsgAnswer::Yes); t.s.menu("m_hensyu_KoyaSakujo"); }},
        {"四角床・三角床重複等整理 with a floor drawn twice",
         [](Plan& t) {
             t.mode(0, 3);
             t.host.msg.push(MsgAnswer::No);  // the overlap question: the floor stays
             t.click(0, 0);
             t.click(3640, 2730);
         },
         [](Plan& t) {
             for (MsgAnswer a : {MsgAnswer::Yes, MsgAnswer::Ok, MsgAnswer::Yes, MsgAnswer::Ok}) t.host.msg.push(a);
             t.s.menu("m_file_Yukaseiri");
         }},
        {"表示座標範囲外ＤＡＴＡ削除 with a floor outside the range",
         [](Plan& t) { t.mode(0, 3); t.click(20000, 0); t.click(21820, 1820); },
         [](Plan& t) {
             for (int i = 0; i < 3; ++i) t.host.msg.push(MsgAnswer::Yes);
             t.s.menu("m_hensyu_ZahyoSakujo");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        Plan t;
        c.before(t);
        t.utiwake();
        ASSERT_TRUE(t.p.UtiwakeMensekiChk);
        const YukaKioku mae(t.p);
        c.edit_(t);
        // The edit changed the floors, and the calculation that follows (the board's redraw, then
        // the full one) takes the plan's area of storey 1.
        EXPECT_FALSE(YukaKioku(t.p) == mae);
        HituyoTairyokuKeisan(t.p, t.settei);
        EXPECT_FALSE(t.p.UtiwakeMensekiChk);
        EXPECT_EQ(t.p.Label8.text(1), vb::Format(t.p.YukaMenseki[1], "0.00"));
    }
}

// What changes no floor leaves the breakdown chosen: a wall drawn, a selection's colour, a floor
// picked for a move and put back by the right click, the attribute editor opened and closed.
TEST(YukaHenko, WhatChangesNoFloorKeepsTheBreakdown) {
    struct Case {
        const char* edit;
        std::function<void(Plan&)> edit_;
    };
    const Case cases[] = {
        {"a wall drawn", [](Plan& t) { t.mode(1, 8); t.click(0, 0); t.click(3640, 0); }},
        {"a floor picked for a move, put back by the right click",
         [](Plan& t) { t.mode(0, 4); t.click(5000, 4000); t.click(5000, 4000, 2); }},
        {"a floor picked by the select tool", [](Plan& t) { t.mode(0, 6); t.click(5000, 4000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        Plan t;
        t.utiwake();
        const double utiwake = t.p.UtiwakeHituyoMenseki[1];
        c.edit_(t);
        HituyoTairyokuKeisan(t.p, t.settei);
        EXPECT_TRUE(t.p.UtiwakeMensekiChk);
        EXPECT_EQ(t.p.Label8.text(1), vb::Format(utiwake, "0.00"));
    }
}

// A step of the floors, then the breakdown made for the plan it left (its adjuster moved, which
// switches it on): the undo of the step is no longer offered, and the plan and the breakdown stay.
// Given back, the older plan would stand beside a breakdown made for the newer one; and an undo that
// also took the breakdown back would take back the user's own later edit of it.
TEST(YukaHenko, AStepsUndoEndsWhenTheBreakdownIsMadeAgain) {
    struct Case {
        const char* edit;
        std::function<void(Plan&)> step;
        std::function<void(Plan&)> undo;
        bool (*offered)(const EditorState&) = [](const EditorState& st) { return st.btnModoru; };
    };
    const Case cases[] = {
        {"a deleted floor put back by the right click",
         [](Plan& t) { t.mode(0, 1); t.click(5000, 4000); },
         [](Plan& t) { t.click(5000, 4000, 2); },
         [](const EditorState& st) { return st.TanSakujoAri; }},
        {"a floor drawn, undone",
         [](Plan& t) { t.mode(0, 3); t.click(0, -3640); t.click(3640, -1820); },
         [](Plan& t) { t.s.toolbar("btnModoru"); }},
        {"a triangle drawn, undone",
         [](Plan& t) { t.mode(0, 7); t.click(0, -1820); t.click(1820, -1820); t.click(0, -3640); },
         [](Plan& t) { t.s.toolbar("btnModoru"); }},
        {"a floor moved, undone",
         [](Plan& t) { t.mode(0, 4); t.click(5000, 4000); t.click(0, 0); t.click(0, -7280); },
         [](Plan& t) { t.s.toolbar("btnModoru"); }},
        {"a floor copied, undone",
         [](Plan& t) { t.mode(0, 5); t.click(5000, 4000); t.click(0, 0); t.click(0, -5460); },
         [](Plan& t) { t.s.menu("m_hensyu_modoru"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        Plan t;
        c.step(t);
        ASSERT_TRUE(c.offered(t.s.st));
        t.utiwake();
        ASSERT_TRUE(t.p.UtiwakeMensekiChk);
        const YukaKioku mae(t.p);
        const double utiwake = t.p.UtiwakeHituyoMenseki[1];
        c.undo(t);
        EXPECT_FALSE(c.offered(t.s.st));
        EXPECT_TRUE(YukaKioku(t.p) == mae);
        HituyoTairyokuKeisan(t.p, t.settei);
        EXPECT_TRUE(t.p.UtiwakeMensekiChk);
        EXPECT_EQ(t.p.Label8.text(1), vb::Format(utiwake, "0.00"));
    }
}
