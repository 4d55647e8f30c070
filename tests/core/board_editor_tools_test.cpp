// The editor session's area, point and symbol tools and its surround: rectangle and triangle
// floors with their refusals, the floor-stiffness polygon's close, column marks and dampers with
// their duplicate rules, the brace values, the area copy and its undo, the put-back after a copy,
// the pointer figures, the view keys, the watch timer and the wall-mode palette.
#include <gtest/gtest.h>

#include <functional>

#include "draw/board_view.h"
#include "board/editor_session.h"
#include "editor_session_fixture.h"
#include "model_row_fixture.h"
#include "model/seiri.h"
#include "calc/kabe_siyo.h"

using namespace kenmora;
using kenmora::testing::addRow;

namespace {

struct Session : kenmora::testing::EditorSessionFixture<> {
    using EditorSessionFixture::EditorSessionFixture;
    std::array<double, 4> ends(int r) const {
        const CellTable& z = p.ZumenData;
        return {z.num(col::ZumenX1, r), z.num(col::ZumenY1, r), z.num(col::ZumenX2, r), z.num(col::ZumenY2, r)};
    }
};

using Ends = std::array<double, 4>;

}  // namespace

TEST(EditorTools, RectangleEdgesKeepTheClickOrderAndSmallOrNamedOnesAreRefused) {
    // Drawn from the upper right: the edges start at the first corner, nothing is normalised.
    {
        Session t(0, 3);
        t.click(2000, 1000);
        t.click(0, 0);
        ASSERT_EQ(t.p.ZumenDataSu, 4);
        EXPECT_EQ(t.ends(1), (Ends{2000, 1000, 2000, 0}));
        EXPECT_EQ(t.ends(2), (Ends{0, 1000, 0, 0}));
        EXPECT_EQ(t.ends(3), (Ends{2000, 1000, 0, 1000}));
        EXPECT_EQ(t.ends(4), (Ends{2000, 0, 0, 0}));
        EXPECT_EQ(t.p.ZumenData.toInt(col::ZumenIro, 1), 7);
        EXPECT_TRUE(t.s.st.btnModoru);
    }
    struct PickCase {
        double w, h;
        int kaisu, kai;
        const char* name;
        int rows;
        const char* message;
    };
    const PickCase pickCases[] = {
        {90, 100, 0, 1, "", 0, nullptr},
        {100, 100, 0, 1, "", 4, nullptr},
        {1000, 1000, 0, 1, "吹抜", 0, "平家建の場合、該当の部屋名は、入力できません。"},
        {1000, 1000, 1, 2, "OH", 0, "２階建の２階では、該当の部屋名は、入力できません。"},
        {1000, 1000, 1, 1, "OH", 4, nullptr},
        {1000, 1000, 1, 1, "吹抜", 0, "２階建の１階では、該当の部屋名は、入力できません。"},
        {1000, 1000, 2, 3, "Bal", 0, "３階建の３階では、該当の部屋名は、入力できません。"},
        {1000, 1000, 2, 2, "吹抜", 4, nullptr},
    };
    for (const PickCase& f : pickCases) {
        Session t(0, 3);
        t.p.KaisuNO = int16_t(f.kaisu);
        t.s.KaiSettei(f.kai);
        t.s.situmei.NyuryokuHeyamei = f.name;
        t.click(0, 0);
        t.click(f.w, f.h);
        SCOPED_TRACE(std::string(f.name) + " " + std::to_string(f.w));
        EXPECT_EQ(t.p.ZumenDataSu, f.rows);
        EXPECT_EQ(t.s.st.btnModoru, f.rows > 0);  // undo only when rows were kept
        EXPECT_TRUE(t.p.HenkoAri);
        if (f.message) EXPECT_EQ(t.host.msg.last().text, f.message);
        else EXPECT_EQ(t.host.msg.count(), 0u);
        EXPECT_EQ(t.s.st.NyuryokuJotai, 0);
    }
}

TEST(EditorTools, AnOverlappingRectangleIsRemovedOnYesAndKeptOnNo) {
    for (MsgAnswer a : {MsgAnswer::Yes, MsgAnswer::No}) {
        Session t(0, 3);
        t.settei.JuhukuUMUChk = true;
        t.click(0, 0);
        t.click(3000, 3000);
        t.host.msg.push(a);
        t.click(1000, 1000);
        t.click(2000, 2000);
        EXPECT_EQ(t.host.msg.last().title, "床重複チェック");
        EXPECT_EQ(t.p.ZumenDataSu, a == MsgAnswer::Yes ? 4 : 8);
    }
}

TEST(EditorTools, TriangleRefusesCollinearAndSmallShapes) {
    struct PickCase {
        Ends ab;
        double cx, cy;
        int rows;
    };
    const PickCase pickCases[] = {
        {{0, 0, 0, 1000}, 0, 3000, 0},     // all x equal
        {{0, 0, 1000, 0}, 3000, 0, 0},     // all y equal
        {{0, 0, 200, 0}, 0, 99, 0},        // 9 900 mm²
        {{0, 0, 200, 0}, 0, 100, 3},       // 10 000 mm²
        {{0, 0, 1000, 0}, 500, 500, 3},
    };
    for (const PickCase& f : pickCases) {
        Session t(0, 7);
        t.click(f.ab[0], f.ab[1]);
        t.click(f.ab[2], f.ab[3]);
        t.click(f.cx, f.cy);
        EXPECT_EQ(t.p.ZumenDataSu, f.rows) << f.cx << " " << f.cy;
        EXPECT_EQ(t.s.st.Panel1, "三角の始点を左クリック");
        EXPECT_EQ(t.s.st.NyuryokuJotai, 0);
    }
}

TEST(EditorTools, PolygonClosesOnItsFirstVertexOrAddsTheClosingEdge) {
    struct PickCase {
        double lx, ly;
        int edges;
        double area;
    };
    // A 3000 × 2000 rectangle clicked as four corners, the fourth then a last click near or far
    // from the first vertex.
    const PickCase pickCases[] = {{15, -20, 4, 6}, {25, 0, 5, 5.97}, {0, 0, 4, 6}};
    for (const PickCase& f : pickCases) {
        Session t(11, 31);
        for (auto [x, y] : {std::pair{0.0, 0.0}, {3000.0, 0.0}, {3000.0, 2000.0}, {0.0, 2000.0}}) t.click(x, y);
        t.click(f.lx, f.ly);
        t.click(f.lx, f.ly, 2);
        ASSERT_EQ(t.p.ZumenDataSu, f.edges) << f.lx;
        const CellTable& z = t.p.ZumenData;
        EXPECT_EQ(z.num(col::KabeBango, 1), f.area);
        EXPECT_EQ(z.toInt(col::KabeBairitu, 1), 1);
        EXPECT_EQ(z.toInt(col::KabeHoko, 1), 24);
        // the ring is closed on the first vertex
        EXPECT_EQ(z.num(col::ZumenX2, f.edges), 0);
        EXPECT_EQ(z.num(col::ZumenY2, f.edges), 0);
        EXPECT_EQ(t.p.YukaGouseiSu, 1);
        EXPECT_TRUE(t.s.st.btnModoru);
    }
    // Fewer than three vertices, or a third click back at the first: the close is refused, no
    // region number is used up and the vertices stay.
    for (double lx : {-1.0, 5.0}) {
        Session t(11, 31);
        t.click(0, 0);
        t.click(1000, 0);
        if (lx > 0) t.click(lx, 0);
        t.click(1000, 0, 2);
        EXPECT_EQ(t.p.ZumenDataSu, 0);
        EXPECT_EQ(t.p.YukaGouseiSu, 0);
        EXPECT_EQ(t.host.beeps, 1);
        EXPECT_EQ(t.s.st.Tyoten.size(), lx > 0 ? 3u : 2u);
        EXPECT_EQ(t.s.st.Tyoten.back()[0], lx > 0 ? lx : 1000);
    }
}

TEST(EditorTools, ColumnMarksNeedAnAnchorAndRefuseTheirDuplicates) {
    struct PickCase {
        int tool;
        int markKai;  // storey of an existing mark at the click, 0 none
        double dx;    // click distance from the wall end
        int added;
        const char* message;
    };
    const PickCase pickCases[] = {
        {23, 0, 15, 1, nullptr},
        {23, 0, 25, 0, nullptr},  // no anchor: a beep
        {23, 2, 0, 0, "同じ場所に通し柱は、既に存在しています。"},
        {24, 2, 0, 1, nullptr},  // a mark on another storey does not count
        {24, 1, 0, 0, "同じ場所に出隅柱は、既に存在しています。"},
    };
    for (const PickCase& f : pickCases) {
        Session t(3, f.tool);
        addRow(t.p, kind::TairyokuKabe, 0, 0, 1820, 0, 1);
        if (f.markKai) addRow(t.p, f.tool == 23 ? kind::ToshiHasira : kind::DesumiHasira, 1820, 0, 1820, 0, f.markKai);
        const int prior = t.p.ZumenDataSu;
        t.click(1820 + f.dx, 0);
        SCOPED_TRACE(f.tool * 100 + f.markKai * 10 + int(f.dx));
        EXPECT_EQ(t.p.ZumenDataSu - prior, f.added);
        if (f.added) { EXPECT_EQ(t.ends(t.p.ZumenDataSu), (Ends{1820 + f.dx, 0, 1820 + f.dx, 0})); }
        if (f.message) { EXPECT_EQ(t.host.msg.last().text, f.message); }
        EXPECT_EQ(t.host.beeps, f.added == 0 && !f.message ? 1 : 0);
    }
}

TEST(EditorTools, SingleColumnTakesTheOffsetsAfterTruncation) {
    Session t(3, 19);
    t.s.st.HensyuX1 = 100;
    t.s.st.HensyuY1 = -50;
    t.click(300.04, 400.06);
    ASSERT_EQ(t.p.ZumenDataSu, 1);
    EXPECT_EQ(t.ends(1), (Ends{400, 350, 400, 350}));
    // On a ground storey not of timber: refused.
    Session u(3, 19);
    u.p.survey.Check3[1] = 1;
    u.click(0, 0);
    EXPECT_EQ(u.p.ZumenDataSu, 0);
    EXPECT_EQ(u.host.msg.last().text, "１階が非木造の場合、１階に柱は、入力できません。");
}

TEST(EditorTools, JointDampersOfOnePlacementClassDoNotShareAColumn) {
    struct PickCase {
        int first, second;
        int rows;
    };
    const PickCase pickCases[] = {{1, 5, 2}, {1, 2, 3}, {0, 4, 2}, {3, 7, 2}, {6, 7, 3}};
    for (const PickCase& f : pickCases) {
        Session t(1, 36);
        addRow(t.p, kind::TairyokuKabe, 0, 0, 1820, 0, 1);
        for (int haiti : {f.first, f.second}) {
            t.s.SeisinHaiti = haiti;
            t.move(1820, 0);
            t.move(1820, 0);
            t.click(1820, 0);
        }
        EXPECT_EQ(t.p.ZumenDataSu, f.rows) << f.first << " " << f.second;
    }
}

// A wall-mounted damper goes only on a bearing wall: put on any other line the pick finds in wall
// input it would belong to no wall, and the next tidy would take it away without a word.
TEST(EditorTools, AWallDamperGoesOnlyOnABearingWall) {
    struct PickCase {
        const char* was;
        int kind;
        bool damper;
    };
    const PickCase pickCases[] = {{"bearing wall", kind::TairyokuKabe, true},
                           {"auxiliary line", kind::Hojosen, false},
                           {"triangle floor edge", kind::SankakuYuka, false},
                           {"floor outline line", kind::YukaGaisyuLine, false},
                           {"hanging wall", kind::TareKabe, false}};
    for (const PickCase& f : pickCases) {
        SCOPED_TRACE(f.was);
        Session t(1, 48);
        t.p.display.m_hyoji_Hojosen = true;
        const int r = addRow(t.p, f.kind, 0, 0, 1820, 0, 1);
        if (f.kind == kind::TairyokuKabe) t.p.ZumenData(col::KabeHoko, r) = Cell::integer(1);
        t.p.ZumenData(col::KabeBango, r) = Cell::integer(1);
        t.click(910, 20);
        ASSERT_EQ(t.p.ZumenDataSu, f.damper ? 2 : 1);
        EXPECT_EQ(t.host.beeps, f.damper ? 0 : 1);
        if (!f.damper) continue;
        EXPECT_EQ(t.p.ZumenData.toInt(col::ZumenSyubetu, 2), kind::SeisinKabe);
        EXPECT_EQ(t.p.ZumenData.num(col::ZumenX1, 2), 910);
        // Its wall is its own: the tidy keeps it.
        ZumenDataSeiri(t.p, t.settei, t.host.msg);
        EXPECT_EQ(t.p.ZumenDataSu, 2);
    }
}

// A wall-mounted damper takes its place and length from its copy of its wall's ends: every edit
// that moves a wall moves its dampers' copies with it, and after the tidy each damper names the wall
// whose ends it keeps (an area copy's damper the copied wall). Before, an area move or a parallel
// move left the copy where the wall had been, and the reader of the saved file had to put it back.
TEST(EditorTools, AWallDamperStaysOnItsWallThroughEveryMove) {
    // Every damper's copy is the ends of the wall its number names (either way round).
    auto onItsWall = [](const Project& p, int dampers) {
        const CellTable& z = p.ZumenData;
        int found = 0;
        for (int r = 1; r <= p.ZumenDataSu; ++r) {
            if (z.toInt(col::ZumenSyubetu, r) != kind::SeisinKabe) continue;
            ++found;
            int w = 0;
            for (int g = 1; g <= p.ZumenDataSu && !w; ++g)
                if (z.toInt(col::ZumenSyubetu, g) == kind::TairyokuKabe && z.num(col::KabeBango, g) == z.num(col::SeisinKabeBango, r))
                    w = g;
            if (!w) return ::testing::AssertionFailure() << "row " << r << " names no wall";
            const Ends e{z.num(col::ZumenX1, w), z.num(col::ZumenY1, w), z.num(col::ZumenX2, w), z.num(col::ZumenY2, w)};
            const Ends c{z.num(col::SeisinKabeX1, r), z.num(col::SeisinKabeX1 + 1, r), z.num(col::SeisinKabeX1 + 2, r),
                         z.num(col::SeisinKabeX1 + 3, r)};
            if (c != e && c != Ends{e[2], e[3], e[0], e[1]})
                return ::testing::AssertionFailure() << "row " << r << " keeps (" << c[0] << ", " << c[1] << ")-(" << c[2] << ", "
                                                     << c[3] << ") on the wall (" << e[0] << ", " << e[1] << ")-(" << e[2]
                                                     << ", " << e[3] << ")";
        }
        if (found != dampers) return ::testing::AssertionFailure() << found << " dampers, not " << dampers;
        return ::testing::AssertionSuccess();
    };
    struct Edit {
        const char* what;
        std::function<void(Session&)> run;
        int dampers;
    };
    const Edit edits[] = {
        {"area move",
         [](Session& t) {
             t.s.Option2Click(4);
             t.drag(-100, 300, 2000, -300);
             t.click(0, 0);
             t.click(910, 3640);
         },
         1},
        {"area copy",
         [](Session& t) {
             t.s.Option2Click(5);
             t.drag(-100, 300, 2000, -300);
             t.click(0, 0);
             t.click(0, 3640);
         },
         2},
        {"area move by the numbers",
         [](Session& t) {
             t.s.Option2Click(4);
             t.drag(-100, 300, 2000, -300);
             t.s.Command3Click(4, 455, -910);
         },
         1},
        {"parallel move",
         [](Session& t) {
             t.s.Option2Click(18);
             t.s.HeikoKyori = "910";
             t.s.st.HeikoIdoChk = 1;
             t.click(1000, 0);
             t.click(1000, 500);
             t.s.windowClosed("OffsetBord");
         },
         1},
    };
    for (const Edit& f : edits) {
        SCOPED_TRACE(f.what);
        Session t(1, 48);
        const int r = addRow(t.p, kind::TairyokuKabe, 0, 0, 1820, 0, 1, 1);
        t.p.ZumenData(col::KabeHoko, r) = Cell::integer(1);
        t.p.ZumenData(col::KabeBango, r) = Cell::integer(1);
        addRow(t.p, kind::TairyokuKabe, 0, 1820, 1820, 1820, 1, 1);  // a wall the edits leave
        ZumenDataSeiri(t.p, t.settei, t.host.msg);
        t.click(910, 20);
        ASSERT_EQ(t.p.ZumenDataSu, 3);
        ASSERT_TRUE(onItsWall(t.p, 1));
        f.run(t);
        ZumenDataSeiri(t.p, t.settei, t.host.msg);
        EXPECT_TRUE(onItsWall(t.p, f.dampers));
        // The moved wall is no longer where it was: its damper went with it.
        EXPECT_NE(t.p.ZumenData.num(col::SeisinKabeX1 + 1, t.p.ZumenDataSu), 0) << "the last damper stayed behind";
    }
}

TEST(EditorTools, BraceValueAndEndsByKindAndDirection) {
    struct PickCase {
        int syurui, hoko;
        double value;
        Ends ends;
    };
    const PickCase pickCases[] = {
        {6, 0, 0.2, {1747, 1153, 1153, 1747}},
        {2, 1, 0.5, {1747, 847, 1153, 253}},
        {3, 2, 0.5, {253, 847, 847, 253}},
        {0, 3, 0.8, {253, 1153, 847, 1747}},
    };
    for (const PickCase& f : pickCases) {
        Session t(11, 32);
        t.s.HiutiSyurui = f.syurui;
        t.s.HiutiHoko = f.hoko;
        t.move(1000, 1000);
        t.click(1000, 1000);  // first the armed state, then shown: placed
        ASSERT_EQ(t.p.ZumenDataSu, 1);
        EXPECT_EQ(t.p.ZumenData.num(col::ZumenSenHaba, 1), f.value);
        EXPECT_EQ(t.ends(1), f.ends);
        EXPECT_EQ(t.s.st.NyuryokuJotai, 1);  // the next brace needs a move first
    }
}

TEST(EditorTools, AreaCopyNumbersEachFloorAndUndoTakesBackOnlyTheLastCopy) {
    Session t(0, 3);
    t.click(0, 0);
    t.click(3640, 3640);
    t.s.Option2Click(5);
    t.click(1000, 1000);  // picks the floor
    ASSERT_TRUE(t.s.st.EriaIdoMachi);
    t.click(0, 0);
    for (double x : {3640.0, 7280.0, 10920.0}) t.click(x, 0);
    ASSERT_EQ(t.p.ZumenDataSu, 16);
    EXPECT_EQ(t.p.SikakuYukaSu, 4);
    for (int no = 1; no <= 4; ++no) {
        int n = 0;
        double xmin = 1e9;
        for (int r = 1; r <= 16; ++r)
            if (t.p.ZumenData.toInt(col::ZumenNo, r) == no) {
                ++n;
                xmin = std::min(xmin, t.p.ZumenData.num(col::ZumenX1, r));
            }
        EXPECT_EQ(n, 4);
        EXPECT_EQ(xmin, (no - 1) * 3640.0);
    }
    t.s.toolbar("btnModoru");
    EXPECT_EQ(t.p.ZumenDataSu, 12);
    EXPECT_EQ(t.p.SikakuYukaSu, 3);
    // After a copy the rows are back in the table: a right click that asks for a new base
    // point, then a tool change, puts nothing back a second time.
    t.s.Option2Click(5);
    t.click(1000, 1000);
    t.click(0, 0);
    t.click(0, 3640);
    ASSERT_EQ(t.p.ZumenDataSu, 16);
    t.move(0, 7280);
    t.click(0, 7280, 2);
    EXPECT_EQ(t.s.st.Panel1, kKitenMati);
    t.s.Option2Click(6);
    EXPECT_EQ(t.p.ZumenDataSu, 16);
}

TEST(EditorTools, AFurtherCopyIsRefusedBeforeItChangesAFullTable) {
    Session t(1, 5);
    addRow(t.p, kind::TairyokuKabe, 0, 0, 1820, 0, 1, 1);
    while (t.p.ZumenDataSu < kZumenMax - 1) addRow(t.p, kind::Hojosen, 0, 5000, 100, 5000, 2);
    t.s.mouseDown(1, false, -100, 100);
    t.move(2000, -100);
    t.s.mouseUp(1, false, 2000, -100);
    ASSERT_EQ(t.s.st.SagyoDataSu, 1);
    t.click(0, 0);
    t.click(0, 910);  // the first copy needs two rows: both fit
    ASSERT_EQ(t.p.ZumenDataSu, kZumenMax);
    const CellTable prior = t.p.ZumenData;
    t.click(0, 1820);
    EXPECT_EQ(t.host.msg.last().text, "ＤＡＴＡが、許容値に達しています。");
    EXPECT_EQ(t.p.ZumenDataSu, kZumenMax);
    EXPECT_TRUE(t.p.ZumenData == prior);
}

TEST(EditorTools, PointerFiguresFollowThePendingInput) {
    using K = OverlayFigure::Kind;
    // Frame: dotted when dragged upward, solid downward, always solid in column input.
    struct PickCase {
        int mode, tool;
        double y;
        bool dotted;
    };
    for (const PickCase& f : {PickCase{1, 2, 500, true}, PickCase{1, 2, -500, false}, PickCase{3, 2, 500, false}, PickCase{0, 3, 500, false}}) {
        Session t(f.mode, f.tool);
        if (f.tool == 3) t.click(0, 0);
        else t.s.mouseDown(1, false, 0, 0);
        t.move(700, f.y);
        const auto figs = t.s.overlayFigures();
        ASSERT_EQ(figs.size(), 1u);
        EXPECT_EQ(figs[0].kind, K::Box);
        EXPECT_EQ(figs[0].dotted, f.dotted) << f.mode << " " << f.tool << " " << f.y;
    }
    // A rotated numeric triangle (shape 4: corners 1, 2, 3) drawn around the pointer.
    {
        Session n(0, 35);
        n.s.suuti.SutiNyuryokuData[16] = "4";
        n.s.suuti.SutiNyuryokuData[17] = "30";
        n.s.suuti.SuutiYukaKado = {{{0, 100, 100, 0}, {0, 0, 50, 50}}};
        n.s.st.NyuryokuJotai = 1;
        n.move(1000, 2000);
        const auto figs = n.s.overlayFigures();
        ASSERT_EQ(figs.size(), 3u);
        EXPECT_EQ(figs[0], (OverlayFigure{K::Line, 1100, 2000, 1100, 2050, 0xFF0000, 1, false}));
        EXPECT_EQ(figs[2], (OverlayFigure{K::Line, 1000, 2050, 1100, 2000, 0xFF0000, 1, false}));
    }
    // The Shift lock on a 45° diagonal gives a vertical line; nothing pending draws nothing.
    Session t(1, 8);
    t.move(300, 300);
    EXPECT_TRUE(t.s.overlayFigures().empty());
    t.click(0, 0);
    t.s.keyDown(16, true);
    t.move(500, 500);
    const auto figs = t.s.overlayFigures();
    ASSERT_EQ(figs.size(), 1u);
    EXPECT_EQ(figs[0], (OverlayFigure{K::Line, 0, 0, 0, 500, 0xFF0000, 1, false}));
    t.s.keyUp(16, false);
    EXPECT_FALSE(t.s.TyokkoLock);
}

TEST(EditorTools, ViewKeysStopAtTheirBoundsAndSnapKeysWaitForThePalette) {
    Session t(0, 3);
    BoardView v;
    t.s.view = &v;
    t.p.display.HyojiMode = 0;
    const int prior = t.host.redraws;
    for (int i = 0; i < 20; ++i) t.s.keyDown(38, false);
    EXPECT_EQ(v.IdoKaisuY, 19);
    EXPECT_EQ(t.host.redraws - prior, 19);
    EXPECT_FALSE(v.ZoomIdoChu);
    v.setZoomStep(kZoomStepMin);
    t.s.keyDown(34, false);  // PageDown
    EXPECT_EQ(v.ZoomStep, kZoomStepMin);
    EXPECT_DOUBLE_EQ(v.HyojiScale, 0.2);
    t.settei.IdoKakuninCHK = false;
    t.s.keyDown(34, false);  // reversed: a step up
    EXPECT_EQ(v.ZoomStep, kZoomStepMin + 1);
    t.s.keyDown(115, false);  // F4
    EXPECT_EQ(t.s.KyuchakuMode, 2);
    t.s.Option2Click(32);  // the board tool window leaves the snap palette enabled
    t.s.keyDown(116, false);  // F5
    EXPECT_EQ(t.s.KyuchakuMode, 5);
    t.s.Option2Click(6);
    t.s.controls["Frame1"].enabled = false;
    t.s.keyDown(112, false);  // F1
    EXPECT_EQ(t.s.KyuchakuMode, 5);
}

TEST(EditorTools, WatchTimerRedrawsOncePerApplyWhileTheEditorIsOpen) {
    Session t(1, 6);
    t.s.tick();
    t.s.KabeZokuseiHenko = true;
    const int prior = t.host.redraws;
    t.s.tick();  // not running yet
    EXPECT_EQ(t.host.redraws, prior);
    t.s.zokuseiHensyuKaisi();  // nothing picked: the editor does not open
    t.s.tick();
    EXPECT_EQ(t.host.redraws, prior);
    addRow(t.p, kind::TairyokuKabe, 0, 0, 1820, 0, 1, 1);
    t.s.st.SentakuGyo = 1;
    t.s.zokuseiHensyuKaisi();
    t.s.tick();
    t.s.tick();
    EXPECT_EQ(t.host.redraws, prior + 1);
    EXPECT_TRUE(t.p.HenkoAri);
    t.s.windowClosed("zokuseihensyu");
    EXPECT_FALSE(t.s.controls["Timer1"].enabled);
    t.s.KabeZokuseiHenko = true;
    t.s.tick();
    EXPECT_EQ(t.host.redraws, prior + 2);  // the close's own redraw of the marks only
}

TEST(EditorTools, WallModeWithAnEmptySpecificationTableFallsBackToSelect) {
    Session t(0, 3);
    t.s.Option3Click(1);
    EXPECT_EQ(t.p.display.ToolNo, 6);
    EXPECT_FALSE(t.s.controls["Option2(8)"].enabled);
    EXPECT_TRUE(t.s.controls["Option2(47)"].enabled);
    t.p.KabeSiyoData(siyo::SiyoKijunTairyoku, 0) = Cell::str("1.96");
    t.p.KabeSiyoData(siyo::SiyoGaihekiYoso, 0) = Cell::str("構造用合板");
    t.p.KabeSiyoData(siyo::SiyoJikugumiYoso, 0) = Cell::str("");
    t.p.KabeSiyoData(siyo::SiyoNaihekiYoso, 0) = Cell::str("");
    t.s.Option3Click(1);
    EXPECT_EQ(t.p.display.ToolNo, 8);
    EXPECT_EQ(t.s.controls["Option2(8)"].tooltip, "構造用合板★★");
    EXPECT_EQ(t.s.press("Option2(9)"), ControlTable::Result::Disabled);
}
