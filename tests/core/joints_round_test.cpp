/*
 * Pins the rounding helpers of the N-value calculation down to single bits, through tables of
 * inputs and expected results. Small helpers for the product, the storey truncation, the snow term
 * and the snap are checked first, then the storey sum built on them, then the two functions that
 * apply that sum to a pair of table rows. The cut to hundredths comes last, run over a dense range
 * of values. Expected cells are spelled out as single or double, because a snapped sum is held as
 * a double and an unsnapped one as a single.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "joints/nchi_round.h"

using namespace kenmora;

TEST(NchiRound, ProductRoundsUpFrom0499Hundredths) {
    struct { double b, aAlpha, p; } cases[] = {
        {0.5, 0.25, 0.13}, {0.5, 0.248, 0.12}, {0.5, 0.24998, 0.13}, {0.5, 0.24996, 0.12},
        {0.5, 2.0, 1.0}, {0.8, 2.5, 2.0}, {0.5, -0.5, -0.24}, {0.5, -0.4, -0.19}, {0.8, 0.0, 0.0},
    };
    for (auto c : cases) EXPECT_EQ(NchiSekiMarume(c.b, c.aAlpha), c.p) << c.b << " x " << c.aAlpha;
}

// Without the nudge, -0.2 + 1e-12 would be cut to -0.19. The nudge is tiny, so 0.299 still drops
// to 0.29.
TEST(NchiRound, StoreyTruncationNudgesAwayFromZero) {
    struct { double x, t; } cases[] = {
        {0.3 - 1e-12, 0.3}, {0.299, 0.29}, {0.65, 0.65}, {-0.2 - 1e-12, -0.2}, {-0.2 + 1e-12, -0.2},
        {-0.159, -0.15}, {0.0, 0.0}, {1.0 - 0.71, 0.29},
    };
    for (auto c : cases) EXPECT_EQ(NchiKaiKirisute(c.x), c.t) << c.x;
}

// The values fit 0.56 x d cut to hundredths: d = 1.1 gives 0.616, hence 0.61.
TEST(NchiRound, CornerSnowTerm) {
    struct { double d, s; } cases[] = {{1.0, 0.56}, {1.1, 0.61}, {1.25, 0.7}, {2.5, 1.4}};
    for (auto c : cases) EXPECT_EQ(NchiDesumiSekisetu(c.d), c.s) << c.d;
}

// nextafter supplies the neighbouring float, so each such case sits one step past a bound. For
// example, everything above -0.16f up to -0.15f becomes the double -0.15.
TEST(NchiRound, SnapWindowsExcludeTheLowerAndIncludeTheUpperBound) {
    struct { float v; Cell stored; } cases[] = {
        {-0.16f, Cell::single(-0.16f)},
        {std::nextafter(-0.16f, 0.0f), Cell::dbl(-0.15)},
        {-0.15f, Cell::dbl(-0.15)},
        {std::nextafter(-0.15f, 1.0f), Cell::single(std::nextafter(-0.15f, 1.0f))},
        {-0.61f, Cell::single(-0.61f)},
        {std::nextafter(-0.61f, 0.0f), Cell::dbl(-0.6)},
        {-0.6f, Cell::dbl(-0.6)},
        {-0.59f, Cell::single(-0.59f)},
        {1.04f, Cell::single(1.04f)},
        {std::nextafter(1.04f, 2.0f), Cell::dbl(1.05)},
        {1.05f, Cell::dbl(1.05)},
        {std::nextafter(1.05f, 2.0f), Cell::single(std::nextafter(1.05f, 2.0f))},
        {4.19f, Cell::single(4.19f)},
        {4.2f, Cell::dbl(4.2)},
        {std::nextafter(4.2f, 5.0f), Cell::single(std::nextafter(4.2f, 5.0f))},
        {0.65f, Cell::single(0.65f)},
    };
    for (auto& c : cases) EXPECT_EQ(NchiSnap(c.v), c.stored) << c.v;
}

// Each storey value is truncated before the addition, which is why 0.299 + 0 gives 0.29.
TEST(NchiRound, StoreySumInSinglePrecisionWithSnaps) {
    struct { double n1, n2; Cell sum; } cases[] = {
        {0.45, 0.6, Cell::dbl(1.05)},
        {-0.75, 0.6, Cell::dbl(-0.15)},
        {0.3, 0.35, Cell::single(0.65f)},
        {0.25, -0.85, Cell::dbl(-0.6)},
        {3.6, 0.6, Cell::dbl(4.2)},
        {3.6, 0.59, Cell::single(4.19f)},
        {0.4, 0.25, Cell::single(0.65f)},
        {0.299, 0.0, Cell::single(0.29f)},
    };
    for (auto& c : cases) EXPECT_EQ(NchiKaiWa(c.n1, c.n2), c.sum) << c.n1 << " + " << c.n2;
    // The single-precision sum lies a little below 0.65.
    EXPECT_LT(NchiKaiWa(0.3, 0.35).num(), 0.65);
}

// The two row numbers differ on purpose, so reading the wrong table row would change the sums.
TEST(NchiRound, RowPairSums) {
    NchiLine line;
    line.clearTables();
    line.HoseiGyo1 = 2;
    line.HoseiGyo2 = 3;
    auto& t1 = line.NchiHasiraData1;
    auto& t2 = line.NchiHasiraData2;

    // Own N of 0: the storey-2 value is copied as it is, not truncated.
    t2(nchi::NchiN, 3) = Cell::dbl(0.333);
    NchiMarume(line);
    EXPECT_EQ(t1(nchi::NchiN12, 2), Cell::dbl(0.333));

    t1(nchi::NchiN, 2) = Cell::dbl(-0.4);
    t2(nchi::NchiN, 3) = Cell::dbl(0.8);
    NchiMarume(line);
    EXPECT_EQ(t1(nchi::NchiN12, 2), Cell::single(0.4f));
    EXPECT_EQ(t1(nchi::NchiN, 2), Cell::dbl(-0.4));
    EXPECT_EQ(t1(nchi::NchiSigmaN, 2), Cell::zero());

    // Storey 2 still holds 0.8, so the sum is 1.3. The snow variant writes the difference alone;
    // N12 keeps 0.4 from the earlier call.
    t1(nchi::NchiN, 2) = Cell::dbl(0.5);
    t1(nchi::NchiLSekisetu, 2) = Cell::dbl(1.25);
    NchiMarumeSekisetu(line);
    EXPECT_EQ(t1(nchi::NchiSigmaN, 2), Cell::single(static_cast<float>(1.3 - 1.25)));
    EXPECT_EQ(t1(nchi::NchiN12, 2), Cell::single(0.4f));

    // Corner snow term of d = 1.25 and u = 0.55: the difference snaps to -0.15.
    t1(nchi::NchiN, 2) = Cell::dbl(0.25);
    t2(nchi::NchiN, 3) = Cell::dbl(0.3);
    t1(nchi::NchiLSekisetu, 2) = Cell::dbl(0.7);
    NchiMarumeSekisetu(line);
    EXPECT_EQ(t1(nchi::NchiSigmaN, 2), Cell::dbl(-0.15));

    // Own N of 0: u is the storey-2 value alone, still truncated.
    t1(nchi::NchiN, 2) = Cell::zero();
    t2(nchi::NchiN, 3) = Cell::dbl(0.999);
    t1(nchi::NchiLSekisetu, 2) = Cell::dbl(1.0);
    NchiMarumeSekisetu(line);
    EXPECT_EQ(t1(nchi::NchiSigmaN, 2), Cell::single(static_cast<float>(0.99 - 1.0)));
    EXPECT_EQ(line.HoseiGyo1, 2);
    EXPECT_EQ(line.HoseiGyo2, 3);
}

// A value such as 0.29 times 100 lies just under 29 in binary, so a plain floor would lose a
// hundredth.
TEST(NchiRound, CutKeepsEveryHundredthFromMinus3To10) {
    for (int k = -300; k <= 1000; ++k) {
        double h = k / 100.0;
        EXPECT_EQ(NchiKiriHyaku(Cell::dbl(h)), Cell::dbl(h)) << h;
        float f = static_cast<float>(h);
        EXPECT_EQ(NchiKiriHyaku(Cell::single(f)), Cell::single(f)) << h;
    }
    // As the engine forms them: a rounded product less L.
    for (int k = 0; k <= 1300; ++k)
        for (int l : {40, 60, 100, 120}) {
            if (k - l < -300 || k - l > 1000) continue;
            // 0.5 x k/50 is k hundredths; the subtraction then adds the binary error that the cut
            // has to absorb.
            double formed = NchiSekiMarume(0.5, k / 50.0) - l / 100.0;
            EXPECT_EQ(NchiKiriHyaku(Cell::dbl(formed)).num(), (k - l) / 100.0) << formed;
        }
    for (double snapped : {-0.15, -0.6, 1.05, 4.2})
        EXPECT_EQ(NchiKiriHyaku(Cell::dbl(snapped)), Cell::dbl(snapped));
}

// Negative values go down, not toward zero: -0.153 becomes -0.16, whereas the storey truncation
// turns -0.159 into -0.15.
TEST(NchiRound, CutGoesDownToTheHundredthBelow) {
    struct { double v, cut; } cases[] = {
        {-0.153, -0.16}, {0.2899, 0.28}, {0.655, 0.65}, {1.3 - 1.25 - 0.001, 0.04}, {5.6149, 5.61},
    };
    for (auto c : cases) EXPECT_EQ(NchiKiriHyaku(Cell::dbl(c.v)), Cell::dbl(c.cut)) << c.v;
    EXPECT_EQ(NchiKiriHyaku(Cell::zero()), Cell::dbl(0));
}
