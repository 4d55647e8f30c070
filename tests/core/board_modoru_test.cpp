// The one-step undo and the restores of the plan editor against everything else that changes the
// plan in between: each step of the table (an entry, a move, a copy, a delete) is followed by each
// command (none, a storey switch, the bulk deletes, the tidies, the deletion outside the display
// range, an attribute changed, another plan read, a mode switch, the floor-area breakdown made
// again or corrected, the breakdown page shown, the print command), and then taken back as the
// user takes it back. An undo gives back the project as it was before its step, whole and exactly
// (the breakdown, which a step of the floors turns off and a view rebuilds, with it), or it is not
// offered and changes nothing; it never touches another element. A move's 前に戻す moves the data
// back by the move's vector whatever changed since, until a tool, a mode or another project.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/editor_session.h"
#include "board/juhuku_seiri.h"
#include "calc/hituyo_tairyoku.h"
#include "calc/hoyu_tairyoku.h"
#include "calc/saikeisan.h"
#include "calc/survey_env.h"
#include "editor_session_fixture.h"
#include "model/plan_services.h"
#include "model/seiri.h"
#include "print/insatu_command.h"
#include "modoru_hikaku.h"
#include "project_hikaku.h"
#include "survey/hanei.h"
#include "survey/survey_tab.h"
#include "survey/utiwake.h"

using namespace kenmora;
using namespace kenmora::testing;

namespace {

struct Ban : kenmora::testing::EditorSessionFixture<> {
    // Storey 1 of the example, as a user enters it in floor input, with a few more elements
    // for the commands to find: the rectangle floor (0,0)–(3640,3640) and a smaller one inside it,
    // the auxiliary line (0,−1820)–(3640,−1820) and one beyond the display range, the triangles
    // (3640,0)(7280,0)(7280,3640) and (8190,0)(11830,0)(11830,3640), a wall with a shorter one over it.
    Ban() : EditorSessionFixture(0, 3) {
        settei.JuhukuUMUChk = false;
        rect(0, 0, 3640, 3640);
        rect(910, 910, 2730, 2730);
        useTool(0, 0);
        line(0, -1820, 3640, -1820);
        line(16000, 0, 17000, 0);
        useTool(0, 7);
        for (const auto& t : {std::array<double, 6>{3640, 0, 7280, 0, 7280, 3640},
                              std::array<double, 6>{8190, 0, 11830, 0, 11830, 3640}})
            for (int i = 0; i < 3; ++i) click(t[2 * i], t[2 * i + 1]);
        useTool(1, 8);
        line(0, 5460, 3640, 5460);
        line(0, 5460, 1820, 5460);
        useTool(0, 3);
        // The floor-area breakdown page shown and 内訳床面積で算定する ticked: the required strength
        // takes the breakdown's areas, which a step of the floors switches off.
        utiwakeTicken();
        // The pages applied, as the window applies them before every recalculation, save and
        // print: the print command below applies them again.
        SurveyEnv env = survey();
        NyuryokuHanei(env);
        s.planKakunin();
        host.msg.clear();
    }
    SurveyEnv survey() {
        SurveyEnv env{p, settei, host.msg, {}};
        KeisanHooksSettei(env.hooks);
        return env;
    }
    // The page shown: its rebuild for the plan as it is.
    void utiwakeMiru() {
        SurveyEnv env = survey();
        SSTab1Click(env, 7);
        s.planKakunin();
    }
    // The page shown (its rebuild for the plan as it is) and the box ticked when it is not.
    void utiwakeTicken() {
        SurveyEnv env = survey();
        SSTab1Click(env, 7);
        if (p.survey.Check1[5] != 1) Check1Click(env, 5);
        s.planKakunin();
    }
    void useTool(int mode, int tool) {
        if (p.display.NyuryokuMode != mode) s.Option3Click(mode);
        s.Option2Click(tool);
    }
    void rect(double x1, double y1, double x2, double y2) {
        click(x1, y1);
        click(x2, y2);
    }
    void line(double x1, double y1, double x2, double y2) {
        click(x1, y1);
        move(x2, y2);
        click(x2, y2);
    }
    void answers(std::initializer_list<MsgAnswer> a) { host.msg = ScriptedMessages(a); }
    bool modoruOffered() { return s.st.btnModoru && s.controls["m_hensyu_modoru"].enabled && s.controls["btnModoru"].enabled; }
};

struct Step {
    const char* name;
    std::function<void(Ban&)> prepare;  // before the project is kept: what the step needs
    std::function<void(Ban&)> act;
    std::function<void(Ban&)> back;  // as the user takes it back
    std::function<bool(Ban&)> offered;
    bool restore;  // a restore, which appends the rows it puts back
    bool vector = false;  // a move's 前に戻す: the data back by the move's vector
};

void menuModoru(Ban& b) { b.s.press("m_hensyu_modoru"); }
void pressModoru(Ban& b) { b.s.press("btnModoru"); }
bool modoru(Ban& b) { return b.modoruOffered(); }

const std::vector<Step>& steps() {
    static const std::vector<Step> s = {
        {"parallel move of the auxiliary line (455, 移動) and 終了", {},
         [](Ban& b) {
             b.useTool(0, 18);
             b.s.HeikoKyori = "455";
             b.s.st.HeikoIdoChk = 1;
             b.click(1820, -1820);
             b.click(1820, -2500);
             b.s.windowClosed("OffsetBord");
         },
         menuModoru, modoru, false},
        {"an auxiliary line", [](Ban& b) { b.useTool(0, 0); },
         [](Ban& b) { b.line(0, -3640, 3640, -3640); }, menuModoru, modoru, false},
        {"a rectangle floor", [](Ban& b) { b.useTool(0, 3); }, [](Ban& b) { b.rect(5460, 5460, 9100, 9100); },
         menuModoru, modoru, false},
        {"a triangle floor", [](Ban& b) { b.useTool(0, 7); },
         [](Ban& b) {
             for (const auto& [x, y] : {std::pair{0.0, 7280.0}, {3640.0, 7280.0}, {3640.0, 10920.0}}) b.click(x, y);
         },
         menuModoru, modoru, false},
        {"two walls, both taken back", [](Ban& b) { b.useTool(1, 8); },
         [](Ban& b) {
             b.line(0, 7280, 3640, 7280);
             b.line(0, 9100, 3640, 9100);
         },
         [](Ban& b) {
             pressModoru(b);
             pressModoru(b);
         },
         modoru, false},
        {"two rectangle floors, both taken back", [](Ban& b) { b.useTool(0, 3); },
         [](Ban& b) {
             b.rect(5460, 5460, 9100, 9100);
             b.rect(5460, 10010, 9100, 12740);
         },
         [](Ban& b) {
             pressModoru(b);
             pressModoru(b);
         },
         modoru, false},
        // Each undo gives back the breakdown its step found: the page's rebuild for the first floor
        // before the second is taken back, the breakdown before the first floor after it.
        {"two rectangle floors with the breakdown page shown between, both taken back",
         [](Ban& b) { b.useTool(0, 3); },
         [](Ban& b) {
             b.rect(5460, 5460, 9100, 9100);
             b.utiwakeMiru();
             b.rect(5460, 10010, 9100, 12740);
         },
         [](Ban& b) {
             menuModoru(b);
             pressModoru(b);
         },
         modoru, false},
        {"an area move of a triangle floor", [](Ban& b) { b.useTool(0, 4); },
         [](Ban& b) {
             b.click(6370, 910);
             b.click(3640, 0);
             b.click(3640, -5460);
         },
         pressModoru, modoru, false},
        {"an area copy of a triangle floor", [](Ban& b) { b.useTool(0, 5); },
         [](Ban& b) {
             b.click(6370, 910);
             b.click(3640, 0);
             b.click(3640, -5460);
         },
         menuModoru, modoru, false},
        {"a single column", [](Ban& b) { b.useTool(3, 19); }, [](Ban& b) { b.click(9100, 5460); }, pressModoru, modoru,
         false},
        {"an area move of the walls", [](Ban& b) { b.useTool(1, 4); },
         [](Ban& b) {
             b.drag(-100, 5600, 3740, 5300);
             b.click(0, 5460);
             b.move(0, 6370);
             b.click(0, 6370);
         },
         pressModoru, modoru, false},
        {"an area copy of the walls", [](Ban& b) { b.useTool(1, 5); },
         [](Ban& b) {
             b.drag(-100, 5600, 3740, 5300);
             b.click(0, 5460);
             b.move(0, 6370);
             b.click(0, 6370);
         },
         pressModoru, modoru, false},
        {"a floor-stiffness region", [](Ban& b) { b.useTool(11, 31); },
         [](Ban& b) {
             for (const auto& [x, y] : {std::pair{0.0, 0.0}, {3640.0, 0.0}, {3640.0, 3640.0}, {0.0, 3640.0}}) b.click(x, y);
             b.click(0, 0, 2);
         },
         pressModoru, modoru, false},
        {"an X axis line", [](Ban& b) { b.useTool(2, 22); }, [](Ban& b) { b.click(1820, 1000); }, pressModoru, modoru,
         false},
        {"a two-point move of all data by (910, 0), its 前に戻す", {},
         [](Ban& b) {
             b.s.menu("m_hensyu_BackDATAIDO_ido_All");
             b.click(0, 0);
             b.move(910, 0);
             b.click(910, 0);
             b.click(910, 0, 2);  // ends the move
         },
         [](Ban& b) { b.s.menu("m_hensyu_BackDATAIDO_modosu"); },
         [](Ban& b) { return b.s.ido.m_hensyu_BackDATAIDO_modosu; }, false, true},
        {"the pick delete of the rectangle floor, its right click", [](Ban& b) { b.useTool(0, 1); },
         [](Ban& b) { b.click(455, 3185); }, [](Ban& b) { b.click(455, 3185, 2); },
         [](Ban& b) { return b.s.st.TanSakujoAri; }, true},
        {"the pick delete of a wall with a wall-mounted damper, its right click",
         [](Ban& b) {
             b.useTool(1, 8);
             b.line(0, 7280, 3640, 7280);
             b.useTool(1, 48);
             b.click(1820, 7280);
             b.useTool(1, 1);
             int dampers = 0;
             for (int r = 1; r <= b.p.ZumenDataSu; ++r) dampers += b.p.ZumenData.toInt(col::ZumenSyubetu, r) == kind::SeisinKabe;
             if (dampers != 1) ADD_FAILURE() << "the damper on the wall";
         },
         [](Ban& b) { b.click(1000, 7280); }, [](Ban& b) { b.click(1000, 7280, 2); },
         [](Ban& b) { return b.s.st.TanSakujoAri; }, true},
        {"the area delete of the walls, its right click", [](Ban& b) { b.useTool(1, 2); },
         [](Ban& b) { b.drag(-100, 5600, 3740, 5300); }, [](Ban& b) { b.click(0, 0, 2); },
         [](Ban& b) { return b.s.st.EriaSentakuAri; }, true},
        {"the delete of a floor-stiffness region, Esc",
         [](Ban& b) {
             b.useTool(11, 31);
             for (const auto& [x, y] : {std::pair{0.0, 0.0}, {3640.0, 0.0}, {3640.0, 3640.0}, {0.0, 3640.0}}) b.click(x, y);
             b.click(0, 0, 2);
             b.useTool(11, 1);
         },
         [](Ban& b) {
             b.answers({MsgAnswer::Yes});
             b.click(1820, 5);
         },
         [](Ban& b) { b.s.keyDown(27, false); }, [](Ban& b) { return b.s.st.SakujoDataSu > 0; }, true},
    };
    return s;
}

struct UndoCommand {
    const char* name;
    std::function<void(Ban&)> act;
    bool stays;  // the plan stays as it was: the undo must stay offered
    // A view: it rebuilds the breakdown from the plan, which is no edit, and may apply the pages.
    // What it does to a project by itself; the undo after it gives back the project before the
    // step as this view leaves it.
    std::function<void(SurveyEnv&)> view = {};
    bool endsMoves = false;  // a tool, a mode or another project: the moves' 前に戻す end
};

// The view of a command run over the project: the window's own step, then its look at the plan.
void miru(Ban& b, const UndoCommand& c) {
    SurveyEnv env = b.survey();
    c.view(env);
    b.s.planKakunin();
}

struct NoWindow : InsatuCommandHost {
    void repaint() override {}
    void setBusyPointer(bool) override {}
    void lockMainWindow(bool) override {}
    void progress(int, const std::string&, bool) override {}
    void hideStatusBar() override {}
    void showDialog() override {}
};

const std::vector<UndoCommand>& undoCommands() {
    static Project other;  // another plan, "read" over the project
    static const std::vector<UndoCommand> b = {
        {"nothing", [](Ban&) {}, true},
        {"the storey switched and back", [](Ban& b) {
             b.s.KaiSettei(2);
             b.s.KaiSettei(1);
         }, true},
        {"四角床全削除", [](Ban& b) {
             b.answers({MsgAnswer::Yes});
             b.s.menu("m_hensyu_4ZenSakujo");
         }, false},
        {"三角床全削除", [](Ban& b) {
             b.answers({MsgAnswer::Yes});
             b.s.menu("m_hensyu_3ZenSakujo");
         }, false},
        {"補助線全削除", [](Ban& b) {
             b.answers({MsgAnswer::Yes});
             b.s.menu("m_hensyu_HojosenSakujo");
         }, false},
        {"耐力壁全削除", [](Ban& b) {
             b.answers({MsgAnswer::Yes});
             b.s.menu("m_hensyu_KABESakujo");
         }, false},
        {"表示座標範囲外ＤＡＴＡ削除", [](Ban& b) {
             b.answers({MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes});
             b.s.menu("m_hensyu_ZahyoSakujo");
         }, false},
        // The window's File menu runs the tidies on the project and then shows the session's state.
        {"四角床・三角床重複等整理 of the File menu", [](Ban& b) {
             // Yes to the broken floors, OK to their notice, Yes to the overlaps.
             b.answers({MsgAnswer::Yes, MsgAnswer::Ok, MsgAnswer::Yes});
             YukaJufukuSeiri(b.p, b.settei, b.host.msg);
             b.s.planKakunin();
         }, false},
        {"壁重複整理 of the File menu", [](Ban& b) {
             b.answers({MsgAnswer::Yes});
             KabeJufukuSeiri(b.p, b.settei, b.host.msg);
             b.s.planKakunin();
         }, false},
        // The attribute editor writes the picked floor's room name.
        {"a room name written by the attribute editor", [](Ban& b) {
             for (int r = 1; r <= b.p.ZumenDataSu; ++r)
                 if (b.p.ZumenData.toInt(col::ZumenSyubetu, r) == kind::SikakuYuka) b.p.ZumenData(col::ZumenMei, r) = Cell::str("LDK");
             b.s.planKakunin();
         }, false},
        {"another plan read over the project", [](Ban& b) {
             const int16_t kai = b.p.display.HyojiKai;
             b.p = other;
             b.p.SeiriKanoChk = true;
             b.p.display = DisplayState(b.p.display);
             b.p.display.HyojiKai = kai;
             b.s.planKakunin();
         }, false},
        // The breakdown page shown again (its rebuild for the plan as it is) and its box ticked
        // when the step switched it off; an adjuster of its first storey moved by 0.01 m².
        {"内訳床面積で算定する ticked again", [](Ban& b) { b.utiwakeTicken(); }, false},
        {"the breakdown corrected by its adjuster", [](Ban& b) {
             SurveyEnv env = b.survey();
             VScroll2Change(env, 20, b.p.survey.VScroll2[20] + 1);
             b.s.planKakunin();
         }, false},
        // Floor input and back: the tidy at each switch.
        {"the input mode switched and back", [](Ban& b) {
             const int mode = b.p.display.NyuryokuMode, tool = b.p.display.ToolNo;
             b.useTool(mode == 0 ? 1 : 0, mode == 0 ? 8 : 3);
             b.useTool(mode, tool);
         }, false, {}, true},
        // The window's open: the project replaced, the editor started again.
        {"another project opened", [](Ban& b) {
             const int16_t kai = b.p.display.HyojiKai;
             b.p = other;
             b.p.SeiriKanoChk = true;
             b.p.display.HyojiKai = kai;
             b.s.reset();
             b.s.planKakunin();
         }, false, {}, true},
        // Views: the breakdown page shown (its rebuild for the plan as it is, nothing ticked), and
        // 印刷 up to its dialog (the breakdown rebuilt, the pages applied, everything computed).
        {"the breakdown page shown", {}, true, [](SurveyEnv& env) { SSTab1Click(env, 7); }},
        {"印刷", {}, true, [](SurveyEnv& env) {
             NoWindow host;
             InsatuCommand(env, {}, host);
         }},
    };
    return b;
}

}  // namespace

// Every step, every command in between: the undo or restore afterwards gives back the project as it
// was before the step (when it is still offered), or is not offered and changes nothing.
TEST(Modoru, GivesBackThePlanBeforeItsStepOrIsNotOffered) {
    for (const Step& st : steps()) {
        for (const UndoCommand& bf : undoCommands()) {
            SCOPED_TRACE(std::string(st.name) + " / " + bf.name);
            Ban b;
            if (st.prepare) st.prepare(b);
            const Project before = b.p;
            st.act(b);
            ASSERT_TRUE(st.offered(b)) << "offered after the step";
            const Project afterStep = b.p;
            if (bf.view) miru(b, bf);
            else bf.act(b);
            const Project after = b.p;
            const bool planEqual = plan(after, false) == plan(afterStep, false) &&
                                   (bf.view || utiwake(after) == utiwake(afterStep));
            const bool offered = st.offered(b);
            if (st.vector) {
                EXPECT_EQ(offered, !bf.endsMoves) << "a move's 前に戻す ends only with a tool, a mode or another project";
            } else {
                if (!planEqual) {
                    EXPECT_FALSE(offered) << "offered on a plan its step did not leave";
                }
                if (bf.stays) {
                    EXPECT_TRUE(offered) << "withdrawn though nothing changed the plan";
                }
            }
            b.answers({});
            st.back(b);
            if (offered && st.vector) {
                EXPECT_EQ(difference(b.p, movedBack(after, b.settei), b.settei, false), "")
                    << "not the data moved back by the move's vector";
            } else if (offered && bf.view) {
                Project viewed = before;
                DefaultAnswers quiet;
                SurveyEnv env{viewed, b.settei, quiet, {}};
                KeisanHooksSettei(env.hooks);
                bf.view(env);
                EXPECT_EQ(difference(b.p, viewed, b.settei, st.restore), "") << "not the project before the step";
            } else if (offered) {
                EXPECT_EQ(difference(b.p, before, b.settei, st.restore), "") << "not the project before the step";
            } else {
                EXPECT_EQ(difference(b.p, after, b.settei, false), "") << "an undo not offered changed the project";
            }
        }
    }
}

// The example: after the parallel move and 四角床全削除, １つ戻る is no longer offered, and the
// second triangle stays whole through the next tidy: 13.25 m² on storey 1.
TEST(Modoru, ParallelMoveThenBulkDeleteKeepsTheSecondTriangle) {
    Ban b;
    b.useTool(0, 18);
    b.s.HeikoKyori = "455";
    b.s.st.HeikoIdoChk = 1;
    b.click(1820, -1820);
    b.click(1820, -2500);
    b.s.windowClosed("OffsetBord");
    b.answers({MsgAnswer::Yes});
    b.s.menu("m_hensyu_4ZenSakujo");
    EXPECT_FALSE(b.s.controls["m_hensyu_modoru"].enabled);
    EXPECT_EQ(b.s.press("m_hensyu_modoru"), ControlTable::Result::Disabled);
    b.useTool(1, 8);  // the tidy of a mode switch
    int triangles = 0;
    for (int r = 1; r <= b.p.ZumenDataSu; ++r) triangles += b.p.ZumenData.toInt(col::ZumenSyubetu, r) == kind::SankakuYuka;
    EXPECT_EQ(triangles, 6);
    HituyoTairyokuKeisan(b.p, b.settei);
    EXPECT_EQ(vb::Format(b.p.YukaMenseki[1], "0.00"), "13.25");
}

// A move's 前に戻す moves the data back by the move's vector: after a floor is entered it is still
// offered, and it moves the new floor with everything else.
TEST(Modoru, AMovesUndoStaysAfterTheNextEntryAndMovesItToo) {
    Ban b;
    b.s.menu("m_hensyu_BackDATAIDO_ido_All");
    b.click(0, 0);
    b.move(910, 0);
    b.click(910, 0);
    b.click(910, 0, 2);
    ASSERT_TRUE(b.s.ido.m_hensyu_BackDATAIDO_modosu);
    const int rows = b.p.ZumenDataSu;
    b.rect(0, 9100, 3640, 12740);  // a rectangle floor
    ASSERT_EQ(b.p.ZumenDataSu, rows + 4);
    EXPECT_TRUE(b.s.ido.m_hensyu_BackDATAIDO_modosu);
    const Project after = b.p;
    b.s.menu("m_hensyu_BackDATAIDO_modosu");
    EXPECT_EQ(difference(b.p, movedBack(after, b.settei), b.settei, false), "");
    double xmin = 1e9;
    for (int r = rows + 1; r <= b.p.ZumenDataSu; ++r) xmin = std::min(xmin, b.p.ZumenData.num(col::ZumenX1, r));
    EXPECT_EQ(xmin, -910) << "the floor entered after the move, moved back with the rest";
    EXPECT_FALSE(b.s.ido.m_hensyu_BackDATAIDO_modosu) << "taken back once";
}

// A parallel move whose own tidy removes a row before the moved one (a single column at the end
// the wall moves to): the undo gives back the table as it was before the move, the column with it.
TEST(Modoru, AParallelMoveComesBackWholeWhenItsTidyRemovedAColumn) {
    kenmora::testing::EditorSessionFixture<> f(3, 19);
    f.click(0, 910);  // a single column, off the wall
    f.s.Option3Click(1);
    f.s.Option2Click(8);
    f.click(0, 0);
    f.move(3640, 0);
    f.click(3640, 0);
    ASSERT_EQ(f.p.ZumenDataSu, 2);
    const Project before = f.p;
    f.s.Option2Click(18);
    f.s.HeikoKyori = "910";
    f.s.st.HeikoIdoChk = 1;
    f.click(1820, 0);
    f.click(1820, 500);
    ASSERT_EQ(f.p.ZumenDataSu, 1) << "the wall moved onto the column's point, the column removed";
    ASSERT_EQ(f.p.ZumenData.num(col::ZumenY1, 1), 910);
    f.s.windowClosed("OffsetBord");
    ASSERT_EQ(f.s.press("m_hensyu_modoru"), ControlTable::Result::Done);
    EXPECT_EQ(difference(f.p, before, f.settei, false), "");
}
