// The headless editor session: the two-click wall with its specification columns and the brace
// turned for a wall drawn backwards, the refusals, undo enabled only when an entry kept a row,
// and the drag of the area delete with its right-click restore.
#include <gtest/gtest.h>

#include "board/editor_session.h"
#include "editor_session_fixture.h"
#include "model_row_fixture.h"
#include "calc/kabe_siyo.h"

using namespace kenmora;

namespace {

// Wall input with specification ①.
struct Session : kenmora::testing::EditorSessionFixture<> {
    Session() : EditorSessionFixture(1, 8) {}
};

}  // namespace

TEST(EditorSession, TwoClickWallCarriesItsSpecificationAndTurnsASingleBrace) {
    for (bool backwards : {false, true}) {
        Session t;
        t.p.KabeSiyoData(siyo::SiyoNchiSujikaiNO, 0) = Cell::str("4");
        t.p.KabeSiyoData(siyo::SiyoKabeBairitu, 0) = Cell::str("1.5");
        t.settei.UtinoriKabeTaka[1] = 2.7;
        t.click(backwards ? 900 : 100, 0);
        EXPECT_EQ(t.s.st.Panel1, "終点を左クリック　始点を取り消す場合は、右クリック");
        t.click(backwards ? 100 : 900, 0);
        ASSERT_EQ(t.p.ZumenDataSu, 1);
        const CellTable& z = t.p.ZumenData;
        EXPECT_EQ(z.num(col::ZumenX1, 1), 100);
        EXPECT_EQ(z.num(col::ZumenX2, 1), 900);
        EXPECT_EQ(z.toInt(col::KabeHoko, 1), 1);
        EXPECT_EQ(z.num(col::SujikaiHoko, 1), backwards ? 5 : 4);
        EXPECT_EQ(z.num(col::KabeBairitu, 1), 1.5);
        EXPECT_EQ(z.toInt(col::ZumenIro, 1), 10);
        EXPECT_EQ(z.toInt(col::ZumenNo, 1), 1);
        EXPECT_EQ(z.toInt(col::KabeSetugoSiyo, 1), 1);
        EXPECT_EQ(z.toInt(col::KabeKisoSiyo, 1), 1);
        EXPECT_EQ(z.num(col::KabeTaka, 1), 2.7);
        EXPECT_TRUE(t.s.st.btnModoru);
        EXPECT_TRUE(t.p.HenkoAri);
    }
}

// A drawn wall takes its classes from the wall attribute panel as the survey pages, the storey
// buttons and the method switch left it.
TEST(EditorSession, DrawnWallTakesThePanelsClasses) {
    Session t;
    auto& o = t.p.survey.Option16;
    for (int i = 0; i <= 15; ++i) o[i] = false;
    o[2] = o[6] = o[9] = o[12] = o[14] = true;  // joint Ⅲ, opening Ⅱ, 掃出, deterioration 3, foundation 2
    t.click(100, 0);
    t.click(900, 0);
    ASSERT_EQ(t.p.ZumenDataSu, 1);
    const CellTable& z = t.p.ZumenData;
    EXPECT_EQ(z.toInt(col::KabeSetugoSiyo, 1), 3);
    EXPECT_EQ(z.toInt(col::KabeKaiko, 1), 2);
    EXPECT_EQ(z.toInt(col::KabeKaikoSyurui, 1), 2);
    EXPECT_EQ(z.toInt(col::KabeRekka, 1), 3);
    EXPECT_EQ(z.toInt(col::KabeKisoSiyo, 1), 2);
}

TEST(EditorSession, UndoStaysOffWhenNoRowWasKept) {
    struct Case {
        const char* what;
        bool himokuzo, full;
        std::vector<MsgAnswer> answers;
        std::array<double, 4> theWall;
        const char* text;
    };
    const Case cases[] = {
        {"near-axis answered No", false, false, {MsgAnswer::No}, {0, 0, 60, 4000},
         "入力されたラインは、垂直ではありません。\r\n誤差 < 100mm\r\n\r\n登録しますか？"},
        {"ground storey not of timber", true, false, {}, {0, 0, 4000, 0}, "１階が非木造の場合、１階に壁は、入力できません。"},
        {"table full", false, true, {}, {0, 0, 4000, 0}, "ＤＡＴＡが、許容値に達しています。"},
    };
    for (const Case& c : cases) {
        Session t;
        if (c.himokuzo) t.p.survey.Check3[1] = 1;
        if (c.full)
            for (int i = 0; t.p.ZumenDataSu < kZumenMax; ++i) kenmora::testing::addRow(t.p, kind::Hojosen, 0, i, 10, i, 2);
        const int prior = t.p.ZumenDataSu;
        for (MsgAnswer a : c.answers) t.host.msg.push(a);
        t.click(c.theWall[0], c.theWall[1]);
        t.click(c.theWall[2], c.theWall[3]);
        EXPECT_EQ(t.p.ZumenDataSu, prior) << c.what;
        ASSERT_EQ(t.host.msg.count(), 1u) << c.what;
        EXPECT_EQ(t.host.msg.last().text, c.text) << c.what;
        EXPECT_FALSE(t.s.st.btnModoru) << c.what;
        EXPECT_EQ(t.s.st.NyuryokuJotai, 0) << c.what;
    }
}

TEST(EditorSession, AreaDeleteDragAndRightClickRestore) {
    Session t;
    t.click(0, 0);
    t.click(2000, 0);
    t.s.Option2Click(2);
    t.s.mouseDown(1, false, -100, 100);
    t.s.mouseMove(1, false, 2100, -100);
    t.s.mouseUp(1, false, 2100, -100);
    EXPECT_EQ(t.p.ZumenDataSu, 0);
    EXPECT_EQ(t.s.st.SagyoDataSu, 1);
    t.s.mouseUp(2, false, 0, 0);
    EXPECT_EQ(t.p.ZumenDataSu, 1);
    // A plain click of the area tool chooses the select tool.
    t.s.mouseDown(1, false, 5000, 5000);
    t.s.mouseUp(1, false, 5000, 5000);
    EXPECT_EQ(t.p.display.ToolNo, 6);
}

// The multiple selection waits for the attribute editor with its rows still in the table: a change
// of tool afterwards must not put back the work rows, which still hold a wall a pick delete took.
TEST(EditorSession, ToolChangeAfterMultipleSelectionBringsNothingBack) {
    Session t;
    t.click(0, 0);
    t.click(3640, 0);
    t.click(7280, 0);
    t.click(7280, 2730);
    ASSERT_EQ(t.p.ZumenDataSu, 2);
    t.s.Option2Click(1);
    t.click(1000, 30);
    ASSERT_EQ(t.p.ZumenDataSu, 1);
    t.s.Option2Click(8);
    t.s.Option2Click(70);
    t.s.mouseDown(1, false, 7000, 3000);
    t.s.mouseMove(1, false, 7500, -100);
    t.s.mouseUp(1, false, 7500, -100);
    ASSERT_GT(t.s.st.SagyoDataSu, 0);
    t.s.Option2Click(8);
    EXPECT_EQ(t.p.ZumenDataSu, 1);
    EXPECT_EQ(t.p.ZumenData.num(col::ZumenX1, 1), 7280);
}

// An upward drag picks by crossing: a wall crossing the frame's top and bottom is taken although
// the pointer's y lies between two 0.1 mm steps.
TEST(EditorSession, CrossingPickTakesAWallThroughTheHorizontalSides) {
    for (double y0 : {1000.0, 1000.05}) {
        Session t;
        t.click(7280, 0);
        t.click(7280, 2730);
        ASSERT_EQ(t.p.ZumenDataSu, 1);
        t.s.Option2Click(2);
        t.s.mouseDown(1, false, 7000, y0);
        t.s.mouseMove(1, false, 7500, y0 + 1000);
        t.s.mouseUp(1, false, 7500, y0 + 1000);
        EXPECT_EQ(t.p.ZumenDataSu, 0) << y0;
        EXPECT_EQ(t.host.beeps, 0) << y0;
    }
}
