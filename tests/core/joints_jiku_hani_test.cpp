/*
 * Checks how far each storey reaches along a frame line, and whether a storey-2 beam lies on it.
 * The tests put floor edges or beams into a fresh plan, choose the current line and only then call
 * extents(), which writes its answer into the plan's own line. An extent runs from the smallest to
 * the largest position where a counted edge crosses or touches the line, and {0, 0} stands for
 * none.
 */
#include <gtest/gtest.h>

#include "joints_test_plan.h"

using namespace kenmora;
using testplan::Plan;

namespace {

// The exception is found by address, not by value, so keep must point into l itself; nullptr
// demands that all six extents be empty.
void expectEmptyExcept(const NchiLine& l, const KaiHani* keep) {
    for (int s = 1; s <= 3; ++s)
        for (const KaiHani* e : {&l.KaiHaniX[s], &l.KaiHaniY[s]})
            if (e != keep) {
                EXPECT_EQ(*e, (KaiHani{0, 0}));
            }
}

}  // namespace

TEST(JikuHani, NoCurrentLineLeavesEverythingEmpty) {
    for (int mode : {0, 1, 3}) {
        Plan t;
        t.floor(0, 0, 7280, 5460, 1);
        t.beam(0, 2730, 7280, 2730, 2);
        t.p.KaisuNO = 1;
        t.axis(2, 2730, 1);
        t.line.HyojiMode = mode;
        t.line.XJikugumiNo = 2;  // no such line
        // Stale values from an earlier line: extents() has to clear them even when it finds no
        // line to measure.
        t.line.KaiHaniX[1] = {5, 6};
        t.line.Hari2KaiUmuX = 1;
        t.extents();
        expectEmptyExcept(t.line, nullptr);
        EXPECT_EQ(t.line.Hari2KaiUmuX, 0);
        EXPECT_EQ(t.line.Hari2KaiUmuY, 0);
    }
}

TEST(JikuHani, FloorEdgesEndingOnOrCrossingTheLine) {
    struct { double y; KaiHani x1; } cases[] = {
        {2730, {0, 7280}},       // vertical edges cross strictly inside
        {0, {0, 7280}},          // end points on the line
        {5460 + 15, {0, 7280}},  // within the tolerance
        {5460 + 20, {0, 7280}},
        {5460 + 25, {0, 0}},
    };
    for (auto c : cases) {
        Plan t;
        t.floor(0, 0, 7280, 5460, 1);
        t.xLine(c.y);
        t.extents();
        EXPECT_EQ(t.line.KaiHaniX[1], c.x1) << c.y;
        expectEmptyExcept(t.line, &t.line.KaiHaniX[1]);
    }
}

TEST(JikuHani, VerticalLinesMeasureAlongY) {
    Plan t;
    t.floor(0, 0, 7280, 5460, 2);
    t.yLine(3640);
    t.extents();
    EXPECT_EQ(t.line.KaiHaniY[2], (KaiHani{0, 5460}));
    expectEmptyExcept(t.line, &t.line.KaiHaniY[2]);
}

TEST(JikuHani, WhichFloorsCount) {
    Plan t;
    t.floor(0, 0, 3640, 3640, 2, "Bal");                          // balcony: not counted
    // Runs from y = -1000 to 1000, so it meets y = 0 half way, at 5460 + 3640 / 2 = 7280.
    t.entity(kind::SankakuYuka, 5460, -1000, 9100, 1000, 2, "Bal");  // triangle edge: counted
    t.floor(0, 0, 3640, 3640, 1);
    t.floor(5460, 0, 9100, 3640, 1);                               // gap between is not kept
    t.entity(kind::SikakuYuka, -500, 0, -500, 3640, 3);              // corner-only touch
    t.entity(kind::YukaGousei, -3000, 0, 20000, 0, 1);               // other kinds never count
    t.xLine(0);
    t.extents();
    EXPECT_EQ(t.line.KaiHaniX[1], (KaiHani{0, 9100}));
    EXPECT_EQ(t.line.KaiHaniX[2], (KaiHani{7280, 7280}));
    EXPECT_EQ(t.line.KaiHaniX[3], (KaiHani{-500, -500}));
}

TEST(JikuHani, CrossingsAreTruncatedEndPointsKept) {
    Plan t;
    t.entity(kind::SikakuYuka, 455.5, -100, 455.5, 100, 1);
    // Truncation goes toward zero: -10.5 becomes -10, where rounding down would give -11.
    t.entity(kind::SikakuYuka, -10.5, -100, -10.5, 100, 2);
    t.entity(kind::SikakuYuka, 455.5, 0, 455.5, 300, 3);  // ends on the line
    // Only the end at (800, 0) touches the line, so storey 3 stops at 800 and not at 900.
    t.entity(kind::SikakuYuka, 800, 0, 900, 300, 3);
    t.xLine(0);
    t.extents();
    EXPECT_EQ(t.line.KaiHaniX[1], (KaiHani{455, 455}));
    EXPECT_EQ(t.line.KaiHaniX[2], (KaiHani{-10, -10}));
    EXPECT_EQ(t.line.KaiHaniX[3], (KaiHani{455.5, 800}));
}

TEST(JikuHani, StoreyTwoBeamFlag) {
    // kaisu is the storey count less one. The beam starts at y = 10, within the tolerance, so y2
    // decides whether both ends are on the line.
    struct { const char* name; int kaisu; int kai; double y2; int flag; } cases[] = {
        {"storey-2 beam on the line", 1, 2, 0, 1},
        {"one-storey building", 0, 2, 0, 0},
        {"one end off the line", 1, 2, 500, 0},
        {"storey-1 beam", 1, 1, 0, 0},
        {"storey-3 beam", 2, 3, 0, 0},
    };
    for (auto c : cases) {
        Plan t;
        t.p.KaisuNO = c.kaisu;
        t.beam(0, 10, 3640, c.y2, c.kai);
        t.xLine(0);
        t.extents();
        EXPECT_EQ(t.line.Hari2KaiUmuX, c.flag) << c.name;
        EXPECT_EQ(t.line.Hari2KaiUmuY, 0) << c.name;
    }
}
