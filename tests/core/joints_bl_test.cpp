#include <gtest/gtest.h>

#include "joints_test_plan.h"

using namespace kenmora;
using testplan::Plan;

namespace {

// One-storey X line at y = 0 with a storey-1 extent of 0..9100.
Plan oneStorey() {
    Plan t;
    t.xLine(0);
    t.line.KaiHaniX[1] = {0, 9100};
    return t;
}

// Two-storey X line at y = 0, both storeys 0..9100.
Plan twoStorey() {
    Plan t;
    t.xLine(0);
    t.line.KaiHaniX[1] = {0, 9100};
    t.line.KaiHaniX[2] = {0, 9100};
    return t;
}

}  // namespace

TEST(NchiBL, StoreyEndsStandInForCornersWithoutMarksOrBeams) {
    Plan t = oneStorey();
    int end = t.position(9100, true, false);
    int nearEnd = t.position(9095, true, false);
    int middle = t.position(4550, true, false);
    t.run();
    // B compares exactly, L within the tolerance.
    EXPECT_EQ(t.f1(nchi::NchiB, end), 0.8);
    EXPECT_EQ(t.f1(nchi::NchiL, end), 0.4);
    EXPECT_EQ(t.f1(nchi::NchiB, nearEnd), 0.5);
    EXPECT_EQ(t.f1(nchi::NchiL, nearEnd), 0.4);
    EXPECT_EQ(t.f1(nchi::NchiB, middle), 0.5);
    EXPECT_EQ(t.f1(nchi::NchiL, middle), 0.6);
    EXPECT_EQ(t.f2(nchi::NchiL, middle), 0.6);
    EXPECT_FALSE(t.line.DesumiMarkUmu);
}

TEST(NchiBL, OneMarkAnywhereSwitchesEveryLineToTheMarkRules) {
    Plan t = oneStorey();
    int end = t.position(9100, true, false);
    t.mark(5000, 7000, 1);  // on another line
    t.run();
    EXPECT_TRUE(t.line.DesumiMarkUmu);
    EXPECT_EQ(t.f1(nchi::NchiB, end), 0.5);
    EXPECT_EQ(t.f1(nchi::NchiL, end), 0.6);
}

TEST(NchiBL, MarkCountsWithinTheToleranceOfLineAndPosition) {
    struct { double off; double b; double l; } cases[] = {{15, 0.8, 0.4}, {20, 0.8, 0.4}, {25, 0.5, 0.6}};
    for (auto c : cases) {
        Plan t = oneStorey();
        int r = t.position(4550, true, false);
        t.mark(4550 + c.off, c.off, 1);
        t.run();
        EXPECT_EQ(t.f1(nchi::NchiB, r), c.b) << c.off;
        EXPECT_EQ(t.f1(nchi::NchiL, r), c.l) << c.off;
    }
}

TEST(NchiBL, BeamsAndStoreyTwoExtentEnds) {
    // A column of storey 1 only at the storey ends (x = 0); what the beams of the line change.
    struct { const char* name; int beamKai; double bx1, bx2; double l1, l2; } cases[] = {
        {"no beam", 0, 0, 0, 0.4, 0.4},
        {"storey-2 beam ending here", 2, 0, 1820, 1.0, 0.4},
        {"storey-1 beam elsewhere", 1, 3640, 5460, 1.0, 0.6},
    };
    for (auto c : cases) {
        Plan t = twoStorey();
        int r = t.position(0, true, false);
        if (c.beamKai) t.beam(c.bx1, 0, c.bx2, 0, c.beamKai);
        t.run();
        EXPECT_EQ(t.f1(nchi::NchiL, r), c.l1) << c.name;
        EXPECT_EQ(t.f2(nchi::NchiL, r), c.l2) << c.name;
    }
}

TEST(NchiBL, ColumnInsideAStoreyOneBeamWithoutUpperSupport) {
    struct { const char* name; bool col2; bool spanned; double l1; } cases[] = {
        {"plain", false, false, 0.6},
        {"storey-2 column", true, false, 1.0},
        {"spanned by a storey-2 beam", false, true, 1.0},
    };
    for (auto c : cases) {
        Plan t = twoStorey();
        int r = t.position(1820, true, c.col2);
        t.beam(0, 0, 3640, 0, 1);
        if (c.spanned) t.beam(0, 0, 3640, 0, 2);
        t.run();
        EXPECT_EQ(t.f1(nchi::NchiL, r), c.l1) << c.name;
        EXPECT_EQ(t.f1(nchi::NchiB, r), 0.5) << c.name;
    }
    // At the beam's end: a corner, 0.4 without and 0.6 with a storey-2 column; B follows the ends.
    for (bool col2 : {false, true}) {
        Plan t = twoStorey();
        int r = t.position(3640, true, col2);
        t.beam(0, 0, 3640, 0, 1);
        t.run();
        EXPECT_EQ(t.f1(nchi::NchiL, r), col2 ? 0.6 : 0.4);
        EXPECT_EQ(t.f1(nchi::NchiB, r), 0.8);
        EXPECT_EQ(t.f2(nchi::NchiB, r), 0.5);
    }
}

TEST(NchiBL, MiddleColumnUnderAStoreyTwoCorner) {
    for (bool sitei : {true, false}) {
        Plan t = twoStorey();
        t.p.L1HasiraSitei = sitei;
        int r = t.position(4550, true, true);
        t.mark(4550, 0, 2);
        t.run();
        EXPECT_EQ(t.f2(nchi::NchiL, r), 0.4);
        EXPECT_EQ(t.f2(nchi::NchiB, r), 0.8);
        EXPECT_EQ(t.f1(nchi::NchiB, r), 0.5);
        EXPECT_EQ(t.f1(nchi::NchiL, r), sitei ? 1.0 : 1.2);
    }
}

TEST(NchiBL, HeavySnowTermFollowsEachL) {
    Plan t = oneStorey();
    t.p.SekisetuTiikiNO = 2;
    t.p.SaisinSekisetu = 1.1;
    int corner = t.position(9095, true, false);
    int middle = t.position(4550, true, false);
    t.run();
    EXPECT_EQ(t.f1(nchi::NchiLSekisetu, corner), 0.61);
    EXPECT_EQ(t.f1(nchi::NchiLSekisetu, middle), 1.1);
    EXPECT_EQ(t.f2(nchi::NchiLSekisetu, corner), 1.1);
    // Σ N = N - snow term, cut to whole hundredths by the hardware step.
    EXPECT_EQ(t.line.NchiHasiraData1(nchi::NchiSigmaN, middle), Cell::dbl(-1.7));
    EXPECT_EQ(t.line.NchiHasiraData1(nchi::NchiSigmaN, corner), Cell::dbl(-0.4 - 0.61));
}

TEST(NchiBL, AxisRowsSharingTheLineNumber) {
    // Rows at y = 0 and y = 15; a mark at y = 30 lies on the second only.
    for (bool markOnFirst : {false, true}) {
        Plan t = oneStorey();
        t.axis(2, 15, 1);
        int r = t.position(4550, true, false);
        t.mark(4550, 30, 1);
        if (markOnFirst) t.mark(9100, 0, 1);
        t.run();
        // B looks at the second row only when the first has no mark on it; L tries every row
        // until a rule stops.
        EXPECT_EQ(t.f1(nchi::NchiB, r), markOnFirst ? 0.5 : 0.8) << markOnFirst;
        EXPECT_EQ(t.f1(nchi::NchiL, r), 0.4) << markOnFirst;
    }
}

TEST(NchiBL, VerticalLinesSwapTheCoordinates) {
    Plan t;
    t.yLine(3640);
    t.line.KaiHaniY[1] = {0, 5460};
    t.line.KaiHaniY[2] = {0, 5460};
    int lower = t.position(0, true, true);
    int upper = t.position(2730, true, true);
    t.beam(3640, 2730, 3640, 5460, 2);  // storey-2 beam from the middle to the top
    t.run();
    EXPECT_EQ(t.f2(nchi::NchiB, upper), 0.8);
    EXPECT_EQ(t.f2(nchi::NchiL, upper), 0.4);
    // At y = 0: a beam on the line keeps B from the storey ends, while L, with no beam end here
    // and no storey-1 beam on the line, still takes them.
    EXPECT_EQ(t.f2(nchi::NchiB, lower), 0.5);
    EXPECT_EQ(t.f2(nchi::NchiL, lower), 0.4);
    EXPECT_EQ(t.f1(nchi::NchiL, lower), 0.6);
}

TEST(NchiBL, DiagonalLines) {
    // Flat diagonal (kind 3) from (0, 0) to (9100, 4550), measured by x.
    struct { const char* name; int kind; bool twoStorey; double x; bool col2; double b1, l1, b2, l2; } cases[] = {
        {"one-storey end", 3, false, 9100, false, 0.8, 0.4, 0.5, 0.6},
        {"one-storey middle", 3, false, 4550, false, 0.5, 0.6, 0.5, 0.6},
        {"one-storey end under a column", 3, false, 9100, true, 0.8, 0.6, 0.5, 0.6},
        {"two-storey end", 3, true, 9100, true, 0.8, 0.6, 0.8, 0.4},
        {"two-storey end, storey 1 only", 3, true, 9090, false, 0.8, 0.4, 0.8, 0.4},
        {"two-storey middle", 3, true, 4550, true, 0.5, 1.0, 0.5, 0.6},
        {"other kind", 5, true, 9100, true, 0.5, 1.0, 0.5, 0.6},
    };
    for (auto c : cases) {
        Plan t;
        t.diagonal(c.kind, 0, 0, 9100, 4550);
        t.line.KaiHaniX[1] = {0, 9100};
        if (c.twoStorey) t.line.KaiHaniX[2] = {0, 9100};
        int r = t.position(c.x, true, c.col2, {}, {}, {}, {}, c.x / 2);
        t.run();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(t.f1(nchi::NchiB, r), c.b1);
        EXPECT_EQ(t.f1(nchi::NchiL, r), c.l1);
        EXPECT_EQ(t.f2(nchi::NchiB, r), c.b2);
        EXPECT_EQ(t.f2(nchi::NchiL, r), c.l2);
    }
}

TEST(NchiBL, DiagonalMarksStandAtTheColumnPoint) {
    struct { double dx, dy; double b1, l1; } cases[] = {{0, 0, 0.8, 0.4}, {20, -20, 0.8, 0.4}, {0, 21, 0.5, 0.6}};
    for (auto c : cases) {
        Plan t;
        t.diagonal(4, 0, 0, 4550, 9100);  // steep, measured by y
        t.line.KaiHaniY[1] = {0, 9100};
        int r = t.position(4550, true, false, {}, {}, {}, {}, 9100);
        t.mark(4550 + c.dx, 9100 + c.dy, 1);
        t.run();
        EXPECT_EQ(t.f1(nchi::NchiB, r), c.b1) << c.dx << "," << c.dy;
        EXPECT_EQ(t.f1(nchi::NchiL, r), c.l1) << c.dx << "," << c.dy;
    }
}
