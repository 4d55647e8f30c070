#include <gtest/gtest.h>

#include "joints_test_plan.h"

using namespace kenmora;
using testplan::Plan;
using testplan::Side;

TEST(NchiKeisan, TwoStoreyLineFollowsThePublicFormula) {
    // X line y = 0 of a two-storey house, both floors 0..7280 x 0..5460, no beams, no marks.
    // Storey 1 walls: 0-1820 x2.5 no brace; 3640-5460 x1.5 rising 45x90 (34); 5460-7280 x4.0
    // rising 90x90 (37). Storey 2 walls: 0-1820 x2.0 no brace; 1820-3640 x1.0 rising 30x90 (31);
    // 5460-7280 x3.0 crossed 90x90 (39).
    //
    // N = B1 (A1 + α1) + B2 (A2 + α2) - L, L 1.0 at the corners (0.6 + 0.4), 1.6 in between:
    //   x=0     A1 2.5 α1 0,   B 0.8 | A2 2.0 α2 0,    B 0.8 : 2.00 + 1.60 - 1.0 =  2.60  (と)
    //   x=1820  A1 2.5 α1 0,   B 0.5 | A2 1.0 α2 -0.5, B 0.5 : 1.25 + 0.25 - 1.6 = -0.10  (い)
    //   x=3640  A1 1.5 α1 -0.5 B 0.5 | A2 1.0 α2 0.5,  B 0.5 : 0.50 + 0.75 - 1.6 = -0.35  (い)
    //   x=5460  A1 2.5 α1 2.5, B 0.5 | A2 3.0 α2 0,    B 0.5 : 2.50 + 1.50 - 1.6 =  2.40  (と)
    //   x=7280  A1 4.0 α1 2,   B 0.8 | A2 3.0 α2 0,    B 0.8 : 4.80 + 2.40 - 1.0 =  6.20  -
    // (α at 5460: 37 | 34, two single braces, one 90x90: 2.5; at 7280 a rising 90x90 brace ends:
    // its upper end at the column, +2.)
    Plan t;
    t.floor(0, 0, 7280, 5460, 1);
    t.floor(0, 0, 7280, 5460, 2);
    t.p.KaisuNO = 1;
    t.xLine(0);
    t.extents();
    //             x     st1  st2  side A st.1    side B st.1   side A st.2  side B st.2
    t.position(0, true, true, {2.5, 30}, {}, {2.0, 30}, {});
    t.position(1820, true, true, {}, {2.5, 30}, {1.0, 31}, {2.0, 30});
    t.position(3640, true, true, {1.5, 34}, {}, {}, {1.0, 31});
    t.position(5460, true, true, {4.0, 37}, {1.5, 34}, {3.0, 39}, {});
    t.position(7280, true, true, {}, {4.0, 37}, {}, {3.0, 39});
    t.run();

    struct { double n1, n2; float n12; const char* code; double kn; } expected[] = {
        {1.4, 1.2, 2.6f, "(と)", 15},
        {0.25, -0.35, -0.1f, "(い)", 0},
        {-0.5, 0.15, -0.35f, "(い)", 0},
        {1.5, 0.9, 2.4f, "(と)", 15},
        {4.2, 2.0, 6.2f, "-", 5.3 * double(6.2f)},
    };
    for (int r = 1; r <= 5; ++r) {
        auto& e = expected[r - 1];
        SCOPED_TRACE(r);
        EXPECT_NEAR(t.f1(nchi::NchiN, r), e.n1, 1e-12);
        EXPECT_NEAR(t.f2(nchi::NchiN, r), e.n2, 1e-12);
        EXPECT_EQ(t.line.NchiHasiraData1(nchi::NchiN12, r), Cell::single(e.n12));
        EXPECT_EQ(t.line.NchiHasiraData1(nchi::KanamonoFugo, r), Cell::str(e.code));
        EXPECT_DOUBLE_EQ(t.f1(nchi::SetugoTairyoku, r), e.kn);
        EXPECT_EQ(t.f1(nchi::NchiL, r) + t.f2(nchi::NchiL, r), r == 1 || r == 5 ? 1.0 : 1.6);
    }
}

TEST(NchiKeisan, UpperMiddleColumnOverALowerOne) {
    // A2 = 2.0, B2 0.5, L2 0.6: P = Fix(100 + 0.501) / 100 = 1.0, N2 = 0.40.
    // A1 = 2.5, B1 0.5, L1 1.0: P = 1.25, N1 = 0.25; N1 + N2 = 0.65 in single precision.
    Plan t;
    t.xLine(0);
    t.line.KaiHaniX[1] = t.line.KaiHaniX[2] = {0, 9100};
    int r = t.position(4550, true, true, {2.5, 30}, {}, {2.0, 30}, {});
    t.run();
    EXPECT_EQ(t.line.NchiHasiraData2(nchi::NchiN, r), Cell::dbl(0.4));
    EXPECT_EQ(t.line.NchiHasiraData1(nchi::NchiN, r), Cell::dbl(0.25));
    EXPECT_EQ(t.line.NchiHasiraData1(nchi::NchiN12, r), Cell::single(0.65f));
    EXPECT_EQ(t.line.NchiHasiraData1(nchi::KanamonoFugo, r), Cell::str("(ろ)"));
    EXPECT_EQ(t.line.NchiHasiraData1(nchi::SetugoTairyoku, r), Cell::dbl(3.4));
    EXPECT_EQ(t.line.NchiHasiraData2(nchi::KanamonoFugo, r), Cell::str("(ろ)"));
}

TEST(NchiKeisan, NoPositionsWritesNothing) {
    Plan t;
    t.xLine(0);
    t.mark(0, 0, 1);
    t.line.NchiHasiraData1(nchi::NchiKabeBairituA, 1) = Cell::dbl(2.0);  // above the count
    NchiLine before = t.line;
    t.run();
    EXPECT_EQ(t.line.NchiHasiraData1, before.NchiHasiraData1);
    EXPECT_EQ(t.line.NchiHasiraData2, before.NchiHasiraData2);
    EXPECT_TRUE(t.line.DesumiMarkUmu);
}

TEST(NchiKeisan, StoreyValuesOfPositionsWithOneStoreyOnly) {
    Plan t;
    t.xLine(0);
    t.line.KaiHaniX[1] = t.line.KaiHaniX[2] = {0, 9100};
    int lowerOnly = t.position(1820, true, false, {2.5, 30}, {});
    int upperOnly = t.position(5460, false, true, {}, {}, {0.5, 31}, {});
    t.run();
    // N2 = 0: N1 is copied, not rounded again, and stays in double precision.
    EXPECT_EQ(t.line.NchiHasiraData1(nchi::NchiN12, lowerOnly), Cell::dbl(0.25));
    // A + α = 0.5 - 0.5 = 0 on a storey-2 middle column: N = -L exactly.
    EXPECT_EQ(t.line.NchiHasiraData2(nchi::NchiN, upperOnly), Cell::dbl(-0.6));
    // The storey-1 row there gets A, α, B and L, nothing else.
    const CellTable& t1 = t.line.NchiHasiraData1;
    EXPECT_EQ(t1(nchi::NchiB, upperOnly), Cell::dbl(0.5));
    EXPECT_EQ(t1(nchi::NchiL, upperOnly), Cell::dbl(1.0));
    for (int f : {nchi::NchiN, nchi::NchiN12, nchi::SetugoTairyoku, nchi::KanamonoFugo, nchi::NchiLSekisetu,
                  nchi::NchiSigmaN, nchi::NchiHoseiN, nchi::HasiraZureKyori, nchi::HasiraZureMotoN,
                  nchi::KanamonoFugoHosei})
        EXPECT_EQ(t1(f, upperOnly), Cell::zero()) << f;
    EXPECT_EQ(t.line.NchiHasiraData2(nchi::NchiN12, upperOnly), Cell::zero());
}

TEST(NchiKeisan, OneStoreyLineAddsNoStoreyTwoValue) {
    Plan t;
    t.xLine(0);
    t.line.KaiHaniX[1] = {0, 9100};
    int r = t.position(4550, true, true, {2.5, 30}, {}, {2.0, 30}, {});
    t.run();
    EXPECT_EQ(t.line.NchiHasiraData2(nchi::NchiN, r), Cell::dbl(0.4));
    EXPECT_EQ(t.line.NchiHasiraData1(nchi::NchiN12, r), Cell::dbl(0.25));
    // A storey-2 beam on the line makes it two-storey.
    t.line.Hari2KaiUmuX = 1;
    t.run();
    EXPECT_EQ(t.line.NchiHasiraData1(nchi::NchiN12, r), Cell::single(0.65f));
}

TEST(NchiKeisan, HeavySnowStoreyTwo) {
    Plan t;
    t.p.SekisetuTiikiNO = 2;
    t.p.SaisinSekisetu = 1.25;
    t.xLine(0);
    t.line.KaiHaniX[1] = t.line.KaiHaniX[2] = {0, 9100};
    int corner = t.position(0, true, true, {2.5, 30}, {}, {2.0, 30}, {});
    int middle = t.position(4550, true, true, {2.5, 30}, {}, {2.0, 30}, {});
    t.run();
    const CellTable& t2 = t.line.NchiHasiraData2;
    // Corner: N2 = 0.8 x 2.0 - 0.4 = 1.2, snow term Fix(70) / 100 = 0.7; middle: 0.4 - 1.25.
    EXPECT_EQ(t2(nchi::NchiLSekisetu, corner), Cell::dbl(0.7));
    EXPECT_EQ(t2(nchi::NchiSigmaN, corner), Cell::dbl(0.5));
    EXPECT_EQ(t2(nchi::NchiLSekisetu, middle), Cell::dbl(1.25));
    EXPECT_EQ(t2(nchi::NchiSigmaN, middle), Cell::dbl(-0.85));
    EXPECT_EQ(t2(nchi::KanamonoFugo, middle), Cell::str("(い)"));
    // Storey 1 at the corner: N1 + N2 = 1.4 + 1.2, less the truncated corner snow term 0.7.
    const CellTable& t1 = t.line.NchiHasiraData1;
    EXPECT_EQ(t1(nchi::NchiN12, corner), Cell::single(2.6f));
    EXPECT_EQ(t1(nchi::NchiSigmaN, corner), Cell::single(static_cast<float>(2.6 - 0.7)));
    EXPECT_EQ(t1(nchi::KanamonoFugo, corner), Cell::str("(と)"));
}

TEST(NchiKeisan, OffsetUpperColumnRaisesTheLowerColumnNearIt) {
    Plan t;
    t.xLine(0);
    t.line.KaiHaniX[1] = t.line.KaiHaniX[2] = {0, 9100};
    int lower = t.position(4400, true, false, {0.5, 30}, {});         // N1 = 0.25 - 1.0 = -0.75
    t.position(4550, false, true, {}, {}, {4.0, 30}, {});             // N2 = 2.0 - 0.6 = 1.4
    t.run();
    const CellTable& t1 = t.line.NchiHasiraData1;
    EXPECT_EQ(t1(nchi::HasiraZureHoseiMark, lower), Cell::str("*有"));
    EXPECT_EQ(t1(nchi::NchiN12, lower), Cell::single(0.65f));
    EXPECT_EQ(t1(nchi::NchiHoseiN, lower), Cell::dbl(1.4));
    EXPECT_EQ(t1(nchi::KanamonoFugo, lower), Cell::str("(ろ)"));
    EXPECT_EQ(t1(nchi::KanamonoFugoHosei, lower), Cell::str("*(に)"));
    EXPECT_EQ(t1(nchi::HasiraZureKyori, lower), Cell::single(150.0f));
}
