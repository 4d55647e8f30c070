// Collections of one axis line: on the building's positions of a direction, on the positions of
// the line only (printed sheets, frame view) and along a diagonal line.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "joints_coll_plan.h"

using namespace kenmora;
using collplan::Building;
using collplan::num;
using collplan::umu;
using collplan::Wall;

namespace {

IchiList positions(std::initializer_list<double> xs, double tol = 20) {
    IchiList l;
    for (double x : xs) l.offer(x, tol);
    return l;
}

// The X collection of horizontal line `no` on the positions `list`.
NchiLine collectX(const Building& b, const IchiList& list, int no = 1, SetugoGawa gawa = SetugoGawa::Window) {
    NchiLine line;
    line.clearTables();
    line.HyojiMode = 1;
    line.XJikugumiNo = no;
    XJikuKabeSyusyu(line, b.p, b.s, list, 0, gawa);
    return line;
}

}  // namespace

TEST(JointsCollLine, PositionListKeepsTheFirstOfACluster) {
    IchiList l;
    EXPECT_TRUE(l.offer(1015, 20));
    EXPECT_FALSE(l.offer(1000, 20));  // within 20 of 1015: merged into it
    EXPECT_TRUE(l.offer(1036, 20));   // 21 from 1015
    EXPECT_TRUE(l.offer(-250.5, 20));
    EXPECT_TRUE(l.offer(60000, 20));  // beyond the six-digit keys, still in coordinate order
    EXPECT_EQ(l.values(), (std::vector<double>{-250.5, 1015, 1036, 60000}));
}

// The list finds a neighbour within reach (bounds included) on either side of the offered value,
// also after a value that is no number has been offered.
TEST(JointsCollLine, PositionListFindsTheNeighbourOnEitherSide) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    IchiList l;
    struct Offer {
        double v;
        bool taken;
    };
    const Offer offers[] = {{1000, true}, {1020, false}, {980, false},  {1020.5, true}, {979.5, true},
                            {3000, true}, {2000, true},  {2019, false}, {nan, true},    {1040, false},
                            {959.5, false}, {4000, true}, {3980, false}, {nan, true},   {-5, true}};
    for (const Offer& o : offers) EXPECT_EQ(l.offer(o.v, 20), o.taken) << o.v;
    EXPECT_EQ(l.size(), 9);
    EXPECT_TRUE(std::is_sorted(l.values().begin(), l.values().end()));
}

// An end within reach of two listed positions stands at both: each row gets the wall.
TEST(JointsCollLine, AnEndStandsAtEveryPositionWithinReach) {
    Building b;
    b.hLine(0, 1);
    b.wall(5, 0, 1820, 0, 1, Wall{2.5, 0, 2});
    b.column(15, 0, 2);
    const NchiLine line = collectX(b, positions({0, 15, 1820}, 10));
    const CellTable& t1 = line.NchiHasiraData1;
    ASSERT_EQ(line.NchiHasiraSu, 3);
    for (int k : {1, 2}) {
        EXPECT_TRUE(line.hasira1(k)) << k;
        EXPECT_EQ(num(t1, nchi::NchiKabeBairituA, k), 2.5) << k;
    }
    EXPECT_EQ(num(t1, nchi::NchiKabeBairituB, 3), 2.5);
    EXPECT_TRUE(line.hasira2(1));  // the column at 15 is within 20 of 0 as well
    EXPECT_TRUE(line.hasira2(2));
    EXPECT_FALSE(line.hasira2(3));
}

TEST(JointsCollLine, XLineFieldsPerPosition) {
    Building b;
    b.hLine(0, 1);
    b.vLine(1820, 5, 2, "通り芯A");
    b.wall(0, 0, 1820, 0, 1, Wall{2.5, 0, 2});                      // counted, no brace
    b.wall(1820, 0, 2730, 0, 1, Wall{1.5, 4, 3, 1});                 // counted, with an opening
    b.wall(2730, 0, 2730, 1820, 2, Wall{2.0, 0, 1});                 // across the line, ends on it
    b.wall(3640, 0, 4550, 0, 1, Wall{3.0, 1, 4}, kind::JunKabe);     // second kind along the line
    b.column(4550, 0, 2);
    b.wall(0, 5, 1820, 5, 3, Wall{2.0, 0, 1});                       // storey 3: nothing
    const NchiLine line = collectX(b, positions({0, 910, 1820, 2730, 3640, 4550}));
    const CellTable& t1 = line.NchiHasiraData1;
    const CellTable& t2 = line.NchiHasiraData2;
    ASSERT_EQ(line.NchiHasiraSu, 6);

    struct Row {
        int k;
        bool umu1, umu2;
        double a, codeA, siyoA, b, codeB, siyoB;  // storey 1
    } rows[] = {
        {1, true, false, 2.5, 30, 2, 0, 0, 0},
        {2, false, false, 0, 0, 0, 0, 0, 0},  // nothing stands at 910
        {3, true, false, 0, 0, 3, 2.5, 30, 2},  // the opening wall gives its class only
        {4, true, true, 0, 0, 0, 0, 0, 3},
        {5, true, false, 0, 0, 0, 0, 0, 0},
        {6, true, true, 0, 0, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.k);
        EXPECT_EQ(umu(t1, r.k), r.umu1);
        EXPECT_EQ(umu(t2, r.k), r.umu2);
        EXPECT_EQ(num(t1, nchi::NchiKabeBairituA, r.k), r.a);
        EXPECT_EQ(num(t1, nchi::NchiSujikaiA, r.k), r.codeA);
        EXPECT_EQ(num(t1, nchi::NchiSetugoSiyoA, r.k), r.siyoA);
        EXPECT_EQ(num(t1, nchi::NchiKabeBairituB, r.k), r.b);
        EXPECT_EQ(num(t1, nchi::NchiSujikaiB, r.k), r.codeB);
        EXPECT_EQ(num(t1, nchi::NchiSetugoSiyoB, r.k), r.siyoB);
    }
    EXPECT_EQ(num(t1, nchi::NchiIchi, 3), 1820);
    EXPECT_EQ(num(t2, nchi::NchiIchi, 4), 2730);
    // A wall meeting the line from across gives nothing but the mark.
    for (int f : {nchi::NchiKabeBairituA, nchi::NchiKabeBairituB, nchi::NchiSetugoSiyoA, nchi::NchiSetugoSiyoB})
        EXPECT_EQ(num(t2, f, 4), 0);
    // The crossing axis line at 1820, only in the table of a storey standing there.
    EXPECT_EQ(num(t1, nchi::NchiJikuNo, 3), 5);
    EXPECT_EQ(t1(nchi::NchiJikuMei, 3), Cell::str("通り芯A"));
    EXPECT_EQ(num(t1, nchi::NchiJikuNo, 1), 0);
    EXPECT_EQ(num(t2, nchi::NchiJikuNo, 3), 0);
    // The X collection leaves the second coordinate alone.
    EXPECT_EQ(t1(nchi::NchiIchi2, 1), Cell::zero());
}

TEST(JointsCollLine, ShortWallRule) {
    struct Case {
        bool tan, ren, neighbour;
        double length;
        bool counts;
    } cases[] = {
        {true, false, false, 599.5, true},    // length 599
        {true, false, false, 598.9, false},   // length 598
        {false, false, false, 899.0, true},
        {false, false, false, 898.9, false},
        {false, true, true, 898.9, true},     // continued by the wall next to it
        {false, true, false, 898.9, false},
        {false, false, true, 898.9, false},   // continuing counts only with the option on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.length << " tan " << c.tan << " ren " << c.ren << " nb " << c.neighbour);
        Building b;
        b.p.TanKabeSanteiChk = c.tan;
        b.p.RenKabeSanteiChk = c.ren;
        b.hLine(0, 1);
        b.wall(0, 0, c.length, 0, 1, Wall{2.0, 0, 2});
        if (c.neighbour) b.wall(c.length, 0, c.length + 910, 0, 1, Wall{1.0, 0, 3});
        const NchiLine line = collectX(b, positions({0, c.length}));
        EXPECT_TRUE(umu(line.NchiHasiraData1, 1));
        EXPECT_EQ(num(line.NchiHasiraData1, nchi::NchiKabeBairituA, 1), c.counts ? 2.0 : 0);
        EXPECT_EQ(num(line.NchiHasiraData1, nchi::NchiSetugoSiyoA, 1), c.counts ? 2 : 0);
    }
}

TEST(JointsCollLine, TolerancesIncludeTheirBounds) {
    Building b;
    b.hLine(0, 1);
    b.wall(20, 20, 1840, 20, 1, Wall{2.0});      // 20 off the line and 20 from the position 0
    b.wall(3000, 20.5, 3015, 20.5, 2, Wall{2.0});  // 20.5 off the line: not on it
    b.column(15, 0, 2);                           // within 20 of positions 0 and 30
    // A wall slightly oblique within the tolerance: its slanted length (899.02) counts.
    b.wall(5000, 0, 5898.8, 20, 1, Wall{3.0});
    const NchiLine line = collectX(b, positions({0, 30, 1820, 3000, 5000}));
    const CellTable& t1 = line.NchiHasiraData1;
    const CellTable& t2 = line.NchiHasiraData2;
    EXPECT_EQ(num(t1, nchi::NchiKabeBairituA, 1), 2.0);
    EXPECT_EQ(num(t1, nchi::NchiKabeBairituB, 3), 2.0);
    EXPECT_TRUE(umu(t2, 1));
    EXPECT_TRUE(umu(t2, 2));
    EXPECT_FALSE(umu(t2, 4));
    EXPECT_EQ(num(t1, nchi::NchiKabeBairituA, 5), 3.0);
}

TEST(JointsCollLine, FiftyPositionsAndSharedNumbers) {
    Building b;
    b.hLine(0, 1);
    b.hLine(15, 1);  // a second row of the same line, 15 mm away
    IchiList list;
    for (int i = 0; i < 51; ++i) {
        b.column(i * 910.0, 0, 1);
        list.offer(i * 910.0, 20);
    }
    b.wall(0, 35, 910, 35, 2, Wall{2.0});  // on the second row only

    const NchiLine window = collectX(b, list, 1, SetugoGawa::Window);
    EXPECT_EQ(window.NchiHasiraSu, 50);
    EXPECT_TRUE(umu(window.NchiHasiraData1, 50));
    EXPECT_FALSE(umu(window.NchiHasiraData1, 51));
    EXPECT_FALSE(umu(window.NchiHasiraData2, 1));  // the window stops after the first row
    const NchiLine print = collectX(b, list, 1, SetugoGawa::Print);
    EXPECT_EQ(print.NchiHasiraSu, 50);
    EXPECT_EQ(num(print.NchiHasiraData2, nchi::NchiKabeBairituA, 1), 2.0);

    // With 50 positions the window collects both rows too.
    IchiList fifty;
    for (int i = 0; i < 50; ++i) fifty.offer(i * 910.0, 20);
    EXPECT_EQ(num(collectX(b, fifty).NchiHasiraData2, nchi::NchiKabeBairituA, 1), 2.0);

    // Another view, or no positions: nothing written, the count still set.
    NchiLine other;
    other.clearTables();
    other.HyojiMode = 2;
    other.XJikugumiNo = 1;
    XJikuKabeSyusyu(other, b.p, b.s, fifty, 0, SetugoGawa::Window);
    EXPECT_EQ(other.NchiHasiraSu, 50);
    EXPECT_FALSE(umu(other.NchiHasiraData1, 1));
    EXPECT_EQ(collectX(b, IchiList{}).NchiHasiraSu, 0);
}

TEST(JointsCollLine, YLineSkipsTheFirstPositionsWhenAskedTo) {
    Building b;
    b.vLine(0, 1);
    IchiList list;
    for (int i = 0; i < 55; ++i) {
        b.column(0, i * 910.0, 1);
        list.offer(i * 910.0, 20);
    }
    NchiLine line;
    line.clearTables();
    line.HyojiMode = 2;
    line.YJikugumiNo = 1;
    YJikuKabeSyusyu(line, b.p, b.s, list, 5, SetugoGawa::Print);
    EXPECT_EQ(line.NchiHasiraSu, 50);
    EXPECT_EQ(num(line.NchiHasiraData1, nchi::NchiIchi, 1), 5 * 910.0);
    EXPECT_EQ(num(line.NchiHasiraData1, nchi::NchiIchi, 50), 54 * 910.0);
}

// ---- positions of the line itself (printed N-value sheets, frame view) ----

namespace {

NchiLine collectOwn(const Building& b, IchiList& list, int mode, int no, bool frame) {
    NchiLine line;
    line.clearTables();
    line.HyojiMode = mode;
    (mode == 1 ? line.XJikugumiNo : line.YJikugumiNo) = no;
    JikuKabeSyusyu(line, list, b.p, b.s, frame);
    return line;
}

}  // namespace

TEST(JointsCollLine, OwnPositionsOfAPrintedLine) {
    Building b;
    b.hLine(1000, 3);
    b.wall(0, 1000, 1820, 1000, 1, Wall{2.0, 1, 2});
    b.wall(910, 1000, 2730, 1000, 2, Wall{1.5, 0, 3});
    b.wall(3640, 0, 3640, 1000, 1, Wall{2.0});        // across, ending on the line
    b.wall(4550, 1000, 5460, 2000, 1, Wall{2.0});     // diagonal, first end on the line
    b.column(5460, 1000, 2);
    b.column(6370, 1015, 3);                          // storey 3 only
    b.column(6385, 1000, 1);                          // 15 mm on: merged into 6370
    IchiList list;
    const NchiLine line = collectOwn(b, list, 1, 3, false);
    EXPECT_EQ(list.values(), (std::vector<double>{0, 910, 1820, 2730, 3640, 4550, 5460, 6370}));
    ASSERT_EQ(line.NchiHasiraSu, 8);
    const CellTable& t1 = line.NchiHasiraData1;
    const CellTable& t2 = line.NchiHasiraData2;
    struct Row {
        bool umu1, umu2;
        double a1, b1, a2, b2;
    } rows[] = {
        {true, false, 2.0, 0, 0, 0},   {false, true, 0, 0, 1.5, 0}, {true, false, 0, 2.0, 0, 0},
        {false, true, 0, 0, 0, 1.5},   {true, false, 0, 0, 0, 0},   {true, false, 0, 0, 0, 0},
        {false, true, 0, 0, 0, 0},     {true, false, 0, 0, 0, 0},
    };
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const Row& r = rows[k - 1];
        EXPECT_EQ(umu(t1, k), r.umu1);
        EXPECT_EQ(umu(t2, k), r.umu2);
        EXPECT_EQ(num(t1, nchi::NchiKabeBairituA, k), r.a1);
        EXPECT_EQ(num(t1, nchi::NchiKabeBairituB, k), r.b1);
        EXPECT_EQ(num(t2, nchi::NchiKabeBairituA, k), r.a2);
        EXPECT_EQ(num(t2, nchi::NchiKabeBairituB, k), r.b2);
        EXPECT_EQ(t1(nchi::NchiIchi2, k), Cell::zero());  // the printed sheets leave it
    }
    EXPECT_EQ(num(t1, nchi::NchiSujikaiA, 1), 31);
    EXPECT_EQ(num(t1, nchi::NchiIchi, 8), 6370);  // the 15 mm column stands at the merged position

    // The frame view writes the line's own coordinate as the second coordinate.
    IchiList again;
    const NchiLine frame = collectOwn(b, again, 1, 3, true);
    EXPECT_EQ(num(frame.NchiHasiraData1, nchi::NchiIchi2, 1), 1000);
    EXPECT_EQ(frame.NchiHasiraData1(nchi::NchiIchi2, 2), Cell::zero());

    // No such line, or the plan view: an empty list.
    IchiList none;
    EXPECT_EQ(collectOwn(b, none, 1, 4, false).NchiHasiraSu, 0);
    EXPECT_EQ(collectOwn(b, none, 0, 3, false).NchiHasiraSu, 0);
    EXPECT_EQ(none.size(), 0);
}

TEST(JointsCollLine, FrameViewRunWarnsAboveFiftyPositions) {
    for (int n : {50, 51}) {
        Building b;
        b.vLine(0, 1);
        for (int i = 0; i < n; ++i) b.column(0, i * 910.0, 1);
        NchiLine line;
        line.HyojiMode = 2;
        line.YJikugumiNo = 1;
        JikuHaniKeisan(line, b.p, b.s);
        IchiList list;
        ScriptedMessages msg;
        JikugumiNchiKeisan(line, list, b.p, b.s, msg);
        EXPECT_EQ(line.NchiHasiraSu, 50);
        EXPECT_EQ(list.size(), n);
        if (n == 50) {
            EXPECT_EQ(msg.count(), 0u);
            continue;
        }
        ASSERT_EQ(msg.count(), 1u);
        EXPECT_EQ(msg.last().text, "この通りの柱位置数は、51 です。\r\n\r\n許容の 50 まで計算をします。");
        EXPECT_EQ(msg.last().title, "柱位置数オーバー");
        EXPECT_EQ(msg.last().icon, MsgIcon::Information);
        EXPECT_EQ(msg.last().buttons, MsgButtons::Ok);
        EXPECT_FALSE(umu(line.NchiHasiraData1, 51));
        // The engine ran: every column has its N.
        EXPECT_EQ(line.NchiHasiraData1(nchi::KanamonoFugo, 50).isString(), true);
    }
}

// ---- diagonal lines ----

namespace {

NchiLine collectNaname(const Building& b, IchiList& list, int row = 1) {
    NchiLine line;
    line.clearTables();
    line.HyojiMode = 3;
    line.NanameJikugumiNo = row;
    NanameJikuKabeSyusyu(line, list, b.p, b.s);
    return line;
}

}  // namespace

TEST(JointsCollLine, DiagonalPositionsAndExtents) {
    Building b;
    b.diagonal(3, 0, 0, 4000, 2000);
    b.vLine(2000, 7);
    b.hLine(1000, 8);
    b.column(2000, 1015, 1);  // 15 across: on the line
    b.column(3000, 1525, 2);  // 25 across: off
    b.column(4030, 2015, 2);  // beyond the end by more than the tolerance
    b.wall(1000, 500, 3000, 1500, 2, Wall{2.0, 4, 2});
    b.wall(0, 0, 0, 3000, 3, Wall{2.0});  // storey 3: a position, no extent, no row
    IchiList list;
    const NchiLine line = collectNaname(b, list);
    EXPECT_EQ(list.values(), (std::vector<double>{0, 1000, 2000, 3000}));
    ASSERT_EQ(line.NchiHasiraSu, 4);
    EXPECT_EQ(line.KaiHaniX[1], (KaiHani{2000, 2000}));  // a single point: equal ends
    EXPECT_EQ(line.KaiHaniX[2], (KaiHani{1000, 3000}));
    EXPECT_EQ(line.KaiHaniY[1], (KaiHani{0, 0}));
    const CellTable& t1 = line.NchiHasiraData1;
    const CellTable& t2 = line.NchiHasiraData2;
    EXPECT_FALSE(umu(t1, 1));
    EXPECT_FALSE(umu(t2, 1));
    EXPECT_EQ(num(t2, nchi::NchiKabeBairituA, 2), 2.0);
    EXPECT_EQ(num(t2, nchi::NchiSujikaiA, 2), 34);
    EXPECT_EQ(num(t2, nchi::NchiIchi2, 2), 500);
    EXPECT_EQ(num(t2, nchi::NchiKabeBairituB, 4), 2.0);
    EXPECT_EQ(num(t1, nchi::NchiIchi, 3), 2000);
    EXPECT_EQ(num(t1, nchi::NchiIchi2, 3), 1015);  // the column's own y
    EXPECT_EQ(num(t1, nchi::NchiJikuNo, 3), 7);    // X axis lines cross a flat diagonal
}

TEST(JointsCollLine, DiagonalSides) {
    // Steep line x = y / 2 from (0, 0) to (1000, 2000); walls stored in either direction.
    Building b;
    b.diagonal(4, 0, 0, 1000, 2000);
    b.hLine(2000, 4);
    b.wall(500, 1000, 0, 0, 1, Wall{2.0, 0, 1});     // stored downwards
    b.wall(500, 1000, 1000, 2000, 1, Wall{3.0, 0, 2});  // stored upwards
    IchiList list;
    const NchiLine steep = collectNaname(b, list);
    const CellTable& t = steep.NchiHasiraData1;
    ASSERT_EQ(steep.NchiHasiraSu, 3);
    EXPECT_EQ(num(t, nchi::NchiKabeBairituA, 1), 2.0);  // end of the downward wall: towards larger y
    EXPECT_EQ(num(t, nchi::NchiKabeBairituB, 2), 2.0);  // its start
    EXPECT_EQ(num(t, nchi::NchiKabeBairituA, 2), 3.0);
    EXPECT_EQ(num(t, nchi::NchiKabeBairituB, 3), 3.0);
    EXPECT_EQ(num(t, nchi::NchiSetugoSiyoB, 2), 1);
    EXPECT_EQ(num(t, nchi::NchiIchi, 2), 500);   // x of the column
    EXPECT_EQ(num(t, nchi::NchiIchi2, 2), 1000);  // the position, a y
    EXPECT_EQ(num(t, nchi::NchiJikuNo, 3), 4);   // Y axis lines cross a steep diagonal
    EXPECT_EQ(steep.KaiHaniY[1], (KaiHani{0, 2000}));

    // On a flat line the stored order alone decides: a wall stored towards smaller x is side A
    // where it starts.
    Building f;
    f.diagonal(3, 0, 0, 2000, 1000);
    f.wall(2000, 1000, 1000, 500, 1, Wall{2.5});
    IchiList l2;
    const NchiLine flat = collectNaname(f, l2);
    EXPECT_EQ(num(flat.NchiHasiraData1, nchi::NchiKabeBairituB, 1), 2.5);
    EXPECT_EQ(num(flat.NchiHasiraData1, nchi::NchiKabeBairituA, 2), 2.5);
}

TEST(JointsCollLine, DiagonalWithoutSlopeOrKindIsNoLine) {
    Building b;
    b.diagonal(3, 1000, 1000, 1000, 1000);  // both ends in one point (from a file)
    b.diagonal(0, 0, 0, 1000, 1000);        // an empty row
    b.diagonal(4, 0, 500, 1000, 500);       // steep by its kind, level in y
    b.column(1000, 1000, 1);
    b.column(500, 500, 1);
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        IchiList list;
        NchiLine line = collectNaname(b, list, row);
        line.KaiHaniX[3] = {1, 2};
        EXPECT_EQ(line.NchiHasiraSu, 0);
        EXPECT_EQ(list.size(), 0);
        EXPECT_EQ(line.KaiHaniX[1], (KaiHani{0, 0}));
        ScriptedMessages msg;
        NanameJikugumiNchiKeisan(line, list, b.p, b.s, msg);
        EXPECT_EQ(line.NchiHasiraSu, 0);
        EXPECT_EQ(line.KaiHaniX[3], (KaiHani{1, 2}));  // storey 3 is not the collection's
    }
}
