// End-quarter floor areas: balconies, attic storage, ordinary rectangles and triangles, turned
// floors, and the floors of the storeys above over the end quarters of the storeys below.
#include <gtest/gtest.h>

#include <array>

#include "calc/yonbunkatu_menseki.h"
#include "calc_plan_fixture.h"

namespace kenmora {
namespace {

using testing::Plan;

// Sets the plan extents the quarter lines come from (the floor-area step's results).
void extents(Project& p, int s, double x0, double x1, double y0, double y1) {
    p.HeimenMinX[s] = x0;
    p.HeimenMaxX[s] = x1;
    p.HeimenMinY[s] = y0;
    p.HeimenMaxY[s] = y1;
}

// A turned four-cornered shape entered numerically: corners in stored order (top-left, top-right,
// bottom-right, bottom-left before turning), the turn angle and the entered sides.
int turned(Plan& pl, int kind, int kai, const std::array<std::array<double, 2>, 4>& c, double l12, double l13,
           const std::string& name = "", double deg = 30) {
    int no = ++pl.p.SikakuYukaSu;
    for (int k = 0; k < 4; ++k) {
        const auto& a = c[std::size_t(k)];
        const auto& b = c[std::size_t((k + 1) % 4)];
        pl.edge(kind, a[0], a[1], b[0], b[1], kai, no, Cell::str(name), 0, deg, l12, l13);
    }
    return no;
}

// A square of side 2000 mm turned by 45°, corner 0 (the leftmost) at (x0, y0).
std::array<std::array<double, 2>, 4> diamond(double x0, double y0) {
    const double d = 1414.2;
    return {{{x0, y0}, {x0 + d, y0 + d}, {x0 + 2 * d, y0}, {x0 + d, y0 - d}}};
}

TEST(YonbunMenseki, Balconies) {
    // Storey 1 from 0 to 8000 in x and y: quarter lines 2000 and 6000 on both axes.
    Plan pl;
    extents(pl.p, 1, 0, 8000, 0, 8000);
    pl.rect(1, -2000, 3000, 0, 4000, "Bal");     // beyond the left wall: 2000 x 1000 whole in q0
    pl.rect(1, 1000, 7000, 2000, 8000, "Bal");   // right edge on the lower x line: whole in q0
    pl.rect(1, 2000, 7500, 3000, 8000, "Bal");   // left edge on the lower x line: nothing in q0
    pl.rect(1, 1000, 9000, 7000, 9500, "bal");   // not a balcony: the name is case-sensitive
    pl.rect(1, 1000, -1000, 7000, -500, "Bal");  // wider than the middle half
    SikakuTanbuSyukei(pl.p);
    const auto& T = pl.p.SikakuTanbuMenseki;
    // q0: 0.8 + 0.4 × (1000 × 1000) + 0.4 × (1000 × 500) m² = 0.8 + 0.4 + 0.2.
    EXPECT_DOUBLE_EQ(T[0][1], 1.4);
    // q1: 0.4 × 1000 × 500.
    EXPECT_DOUBLE_EQ(T[1][1], 0.2);
    // q2 (y < 2000): the wide one whole, 0.4 × 6000 × 500 = 1.2; q3 (y > 6000): the one from
    // x 1000 and the one from x 2000, 0.4 × 1 + 0.4 × 0.5; the first lies between the y lines.
    EXPECT_DOUBLE_EQ(T[2][1], 1.2);
    EXPECT_DOUBLE_EQ(T[3][1], 0.6);
}

TEST(YonbunMenseki, BalconyPiecesAreTruncatedBeforeTheyAreSummed) {
    // Two balconies of 0.833375 m² in q0: 0.4 × each = 0.33335 -> 0.3333 each, cell 0.66.
    Plan pl;
    extents(pl.p, 1, 0, 40000, 0, 40000);
    pl.rect(1, 0, 0, 1000, 833.375, "Bal");
    pl.rect(1, 0, 20000, 1000, 20833.375, "Bal");
    SikakuTanbuSyukei(pl.p);
    EXPECT_DOUBLE_EQ(pl.p.SikakuTanbuMenseki[0][1], 0.66);
}

TEST(YonbunMenseki, ABalconyOnAStoreyWithoutOtherFloorsAddsNothing) {
    Plan pl;
    pl.rect(1, 0, 0, 2000, 1000, "Bal");  // extents stay 0 and 0
    SikakuTanbuSyukei(pl.p);
    for (const auto& r : pl.p.SikakuTanbuMenseki)
        for (double v : r) EXPECT_EQ(v, 0);
}

TEST(YonbunMenseki, TurnedBalconies) {
    Plan pl;
    extents(pl.p, 1, 0, 4000, 0, 4000);  // lines 1000 and 3000
    // Wholly left of the lower x line (and between the y lines): its entered sides count,
    // 3000 × 2000 × 0.4 = 2.4, not the outline of its corners.
    turned(pl, kind::SikakuYuka, 1, {{{-3000, 2000}, {-500, 3000}, {0, 2000}, {-2500, 1000}}}, 3000, 2000, "Bal");
    // Corner 0 of the diamond 1000 mm left of the lower line: the tip, 1.0 m² × 0.4.
    turned(pl, kind::SikakuYuka, 1, diamond(0, 2000), 2000, 2000, "Bal");
    SikakuTanbuSyukei(pl.p);
    EXPECT_DOUBLE_EQ(pl.p.SikakuTanbuMenseki[0][1], 2.8);
    // The diamond reaches 2828.4: nothing right of 3000. Below y 1000 its bottom tip, 414.2 deep,
    // 0.4 × 414.2² mm² = 0.0686 m²; above 3000 the top tip the same.
    EXPECT_DOUBLE_EQ(pl.p.SikakuTanbuMenseki[1][1], 0);
    EXPECT_DOUBLE_EQ(pl.p.SikakuTanbuMenseki[2][1], 0.06);
    EXPECT_DOUBLE_EQ(pl.p.SikakuTanbuMenseki[3][1], 0.06);
}

TEST(YonbunMenseki, AtticStorage) {
    Plan pl(3);
    for (int s = 1; s <= 3; ++s) extents(pl.p, s, 0, 8000, 0, 8000);  // lines 2000 and 6000
    extents(pl.p, 2, 0, 4000, 0, 8000);                                // storey 2: x lines 1000, 3000
    pl.p.KoyaTakasa = {0, 2.1, 1.4, 2.1};
    pl.attic(1, 0, 3000, 910, 3910, "2.1");     // 910 × 910 in q0 at h 2.1: 0.8281
    pl.attic(2, 0, 3000, 910, 3910, "1.0");     // storey 2 at its height 1.4: 0.552
    pl.attic(3, 1500, 3000, 2500, 4000, "2.1");  // storey 3, 1000 × 1000
    KoyaTanbuSyukei(pl.p);
    const auto& K1 = pl.p.KoyaTanbuMenseki1;
    const auto& K2 = pl.p.KoyaTanbuMenseki2;
    const auto& K3 = pl.p.KoyaTanbuMenseki3;
    EXPECT_DOUBLE_EQ(K1[0][1], 0.82);
    EXPECT_DOUBLE_EQ(K1[0][2], 0.55);   // storey 2 in its own q0 (x < 1000)
    EXPECT_DOUBLE_EQ(K2[0][2], 0.55);   // storey 2 in q0 of storey 1 (x < 2000)
    EXPECT_DOUBLE_EQ(K1[0][3], 0.5);    // storey 3 in its own q0: 1500..2000 × 1000
    EXPECT_DOUBLE_EQ(K2[0][3], 0.5);    // in q0 of storey 1
    EXPECT_DOUBLE_EQ(K3[0][3], 0);      // between storey 2's lines 1000 and 3000
    EXPECT_DOUBLE_EQ(K3[2][3], 0);      // y 3000..4000 lies between 2000 and 6000
    // Nothing outside the cells in use.
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(K2[std::size_t(q)][1], 0);
        EXPECT_EQ(K3[std::size_t(q)][1], 0);
        EXPECT_EQ(K3[std::size_t(q)][2], 0);
    }
}

TEST(YonbunMenseki, TurnedAtticStorageCountsItsEnteredSizesWhenWhollyBeyond) {
    Plan pl;
    extents(pl.p, 1, 0, 8000, 0, 8000);
    pl.p.KoyaTakasa[1] = 2.1;
    // The outline would give 0.81 m²; the entered sizes 1000 × 1000.
    turned(pl, kind::KoyaMonooki, 1, {{{0, 1000}, {900, 1200}, {1000, 300}, {100, 100}}}, 1000, 1000);
    KoyaTanbuSyukei(pl.p);
    EXPECT_DOUBLE_EQ(pl.p.KoyaTanbuMenseki1[0][1], 1.0);
    EXPECT_DOUBLE_EQ(pl.p.KoyaTanbuMenseki1[2][1], 1.0);
}

TEST(YonbunMenseki, TrianglesAndRectangles) {
    Plan pl;
    extents(pl.p, 1, 0, 4000, 0, 4000);  // lines 1000 and 3000 on both axes
    pl.tri(1, 0, 0, 4000, 0, 0, 4000, "Bal");  // a triangle named "Bal" counts in full
    SikakuTanbuSyukei(pl.p);
    ASSERT_TRUE(JusokuMensekiSyukei(pl.p));
    const auto& S = pl.p.SankakuTanbuMenseki;
    EXPECT_DOUBLE_EQ(S[0][1], 3.5);
    EXPECT_DOUBLE_EQ(S[1][1], 0.5);
    EXPECT_DOUBLE_EQ(S[2][1], 3.5);
    EXPECT_DOUBLE_EQ(S[3][1], 0.5);
    EXPECT_EQ(pl.p.SikakuTanbuMenseki[0][1], 0);

    struct Case {
        const char* name;
        std::array<double, 6> tri;
        double q0, q1;
    } tris[] = {
        {"within the lines", {1000, 100, 3000, 100, 2000, 900}, 0, 0},
        {"all corners at or left of the line", {0, 0, 1000, 0, 0, 1000}, 0.5, 0},
        {"collinear corners", {0, 0, 500, 500, 4000, 4000}, 0, 0},
        {"corner on the line between the others", {0, 0, 1000, 2000, 2000, 0}, 1.0, 0},
    };
    for (const Case& c : tris) {
        SCOPED_TRACE(c.name);
        Plan t;
        extents(t.p, 1, 0, 4000, 0, 4000);
        t.tri(1, c.tri[0], c.tri[1], c.tri[2], c.tri[3], c.tri[4], c.tri[5]);
        ASSERT_TRUE(JusokuMensekiSyukei(t.p));
        EXPECT_DOUBLE_EQ(t.p.SankakuTanbuMenseki[0][1], c.q0);
        EXPECT_DOUBLE_EQ(t.p.SankakuTanbuMenseki[1][1], c.q1);
    }

    struct RCase {
        const char* name;
        std::array<double, 4> r;
        const char* mei;
        double q0, q1;
    } rects[] = {
        {"high edge on the lower line", {0, 0, 1000, 1000}, "", 1.0, 0},
        {"high edge on the upper line", {2500, 0, 3000, 1000}, "", 0, 0},
        {"across both lines", {-500, 2000, 4500, 3000}, "", 1.5, 1.5},
        {"a rectangle named Bal is a balcony", {0, 0, 1000, 1000}, "Bal", 0, 0},
    };
    for (const RCase& c : rects) {
        SCOPED_TRACE(c.name);
        Plan t;
        extents(t.p, 1, 0, 4000, 0, 4000);
        t.rect(1, c.r[0], c.r[1], c.r[2], c.r[3], c.mei);
        ASSERT_TRUE(JusokuMensekiSyukei(t.p));
        EXPECT_DOUBLE_EQ(t.p.SankakuTanbuMenseki[0][1], c.q0);
        EXPECT_DOUBLE_EQ(t.p.SankakuTanbuMenseki[1][1], c.q1);
    }
}

TEST(YonbunMenseki, PiecesAreTruncatedBeforeTheCellIsTruncated) {
    // 1.23456 m² and 2.34567 m² in q0 add as 1.2345 + 2.3456 = 3.5801 -> 3.58.
    Plan pl;
    extents(pl.p, 1, 0, 40000, 0, 40000);
    pl.rect(1, 0, 0, 1000, 1234.56);
    pl.rect(1, 0, 20000, 1000, 22345.67);
    ASSERT_TRUE(JusokuMensekiSyukei(pl.p));
    EXPECT_DOUBLE_EQ(pl.p.SankakuTanbuMenseki[0][1], 3.58);
}

TEST(YonbunMenseki, TurnedFloors) {
    Plan pl;
    extents(pl.p, 1, 0, 4000, 0, 4000);
    turned(pl, kind::SikakuYuka, 1, {{{-3000, 2000}, {-500, 3000}, {0, 2000}, {-2500, 1000}}}, 3000, 2000);
    turned(pl, kind::SikakuYuka, 1, diamond(0, 2000), 2000, 2000);
    // Entered numerically without a turn: measured by its box (1000 × 1000 in q0).
    pl.edge(kind::SikakuYuka, 0, 0, 1000, 0, 1, ++pl.p.SikakuYukaSu, Cell::str(""), 0, 0, 1000, 1000);
    pl.edge(kind::SikakuYuka, 1000, 0, 1000, 1000, 1, pl.p.SikakuYukaSu, Cell::str(""), 0, 0, 1000, 1000);
    pl.edge(kind::SikakuYuka, 1000, 1000, 0, 1000, 1, pl.p.SikakuYukaSu, Cell::str(""), 0, 0, 1000, 1000);
    pl.edge(kind::SikakuYuka, 0, 1000, 0, 0, 1, pl.p.SikakuYukaSu, Cell::str(""), 0, 0, 1000, 1000);
    ASSERT_TRUE(JusokuMensekiSyukei(pl.p));
    // 6.0 (whole, by its sides) + 1.0 (the diamond's tip) + 1.0 (the box).
    EXPECT_DOUBLE_EQ(pl.p.SankakuTanbuMenseki[0][1], 8.0);
}

TEST(YonbunMenseki, FloorsOfTheStoreysAbove) {
    Plan pl(3);
    extents(pl.p, 1, 0, 8000, 0, 8000);  // x lines 2000, 6000
    extents(pl.p, 2, 0, 4000, 0, 8000);  // x lines 1000, 3000
    extents(pl.p, 3, 2000, 4000, 0, 8000);
    // Storey 3 from x 2500 to 6500 (y 1000..2000): over storey 2's right quarter (x > 3000) by
    // 3500 × 1000 and over storey 1's (x > 6000) by 500 × 1000.
    pl.rect(3, 2500, 1000, 6500, 2000);
    // A turned storey-2 floor whose tip crosses storey 1's lower x line.
    turned(pl, kind::SikakuYuka, 2, diamond(1000, 4000), 2000, 2000);
    ASSERT_TRUE(JusokuMensekiSyukei(pl.p));
    EXPECT_DOUBLE_EQ(pl.p.JokaiTanbuMenseki2[1][0], 3.5);
    EXPECT_DOUBLE_EQ(pl.p.JokaiTanbuMenseki1[1][1], 0.5);
    EXPECT_DOUBLE_EQ(pl.p.JokaiTanbuMenseki1[0][0], 1.0);
    // Storey 3 is also its own storey's floor: y 1000..2000 lies below its lower y line 2000.
    EXPECT_DOUBLE_EQ(pl.p.SankakuTanbuMenseki[2][3], 4.0);
}

TEST(YonbunMenseki, NoFloorsAtAll) {
    Plan pl;
    extents(pl.p, 1, 0, 8000, 0, 8000);
    pl.p.SankakuTanbuMenseki[0][1] = 9;
    pl.p.JokaiTanbuMenseki1[0][0] = 9;
    EXPECT_FALSE(JusokuMensekiSyukei(pl.p));
    EXPECT_EQ(pl.p.SankakuTanbuMenseki[0][1], 0);
    EXPECT_EQ(pl.p.JokaiTanbuMenseki1[0][0], 0);
    pl.p.SikakuTanbuMenseki[0][1] = 9;
    SikakuTanbuSyukei(pl.p);
    EXPECT_EQ(pl.p.SikakuTanbuMenseki[0][1], 0);
}

}  // namespace
}  // namespace kenmora
