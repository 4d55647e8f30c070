/*
 * Checks the floor-area and required-strength calculation on small plans whose results can be
 * worked out by hand. Each plan test draws rectangles, triangles or attics into a Plan, sets
 * switches on its project, runs the calculation, then reads back the areas, centres, coefficients
 * and caption texts that the run left in the same project. Because the results stay there, some
 * tests run one plan twice to show that the second run replaces or clears what the first one
 * wrote. The last test stands apart and compares the kept number texts with a fresh vb::Format.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/vb.h"
#include "calc/kekka_moji.h"

#include "calc/hituyo_tairyoku.h"
#include "calc_plan_fixture.h"

using namespace kenmora;
using kenmora::testing::Plan;

namespace {

void run(Plan& pl) { HituyoTairyokuKeisan(pl.p, pl.settei); }

// Cells are addressed as (column, row), with parts counted from row 1 up to MensekiListSu[s]. The
// tests below read column 4 as the counted area in m², columns 2 and 3 as the centre in mm, and
// column 8 as the part's name.
const CellTable& list(const Plan& pl, int s) { return MensekiList(pl.p, s); }

}  // namespace

// ---------------------------------------------------------------- floor areas

TEST(FloorArea, BalconyCountsAtFourTenthsWithoutWideningTheExtents) {
    Plan pl(2);
    pl.rect(1, 0, 0, 5000, 5000);
    pl.rect(1, 5000, 0, 8640, 1820, "Bal");
    pl.rect(2, 0, 0, 3640, 1820, "Bal");  // a storey holding only a balcony
    run(pl);
    const Project& p = pl.p;
    // 2500 + Fix(0.4 × 3640 × 1820 / 100) / 100 = 2764.99 hundredths of m².
    EXPECT_DOUBLE_EQ(p.YukaMenseki[1], 27.65);
    // The reduced balcony area keeps four decimals here: 0.4 × 6.6248 = 2.64992 is cut to 2.6499.
    // The storey total of 27.6499 is instead raised to the next hundredth, 27.65.
    EXPECT_DOUBLE_EQ(p.BalMenseki[1], 2.6499);
    EXPECT_DOUBLE_EQ(list(pl, 1).num(4, 2), 2.6499);
    // This sum takes each term cut to whole hundredths, so 264.99 hundredths enter as 264.
    EXPECT_DOUBLE_EQ(p.BalMensekiKei[1], 2.64);
    EXPECT_DOUBLE_EQ(p.KajuMenseki[5][1], 25);
    // Entry 7 holds the balcony's full 3.64 × 1.82 m², without the factor 0.4, and entry 5 holds
    // the plain floor alone.
    EXPECT_DOUBLE_EQ(p.KajuMenseki[7][1], 6.6248);
    // The balcony reaches x 8640, yet the extents end at the floor's 5000. Extents widened by a
    // balcony would change the storey width on which the shape surcharge depends.
    EXPECT_EQ(p.HeimenMaxX[1], 5000);
    EXPECT_EQ(p.HeimenMaxY[1], 5000);
    EXPECT_DOUBLE_EQ(p.BalMenseki[2], 2.6499);
    // With no part that counts towards the extents, all four are plain 0 and not a leftover search
    // limit.
    EXPECT_EQ(p.HeimenMinX[2], 0);
    EXPECT_EQ(p.HeimenMaxX[2], 0);
    EXPECT_EQ(p.HeimenMinY[2], 0);
    EXPECT_EQ(p.HeimenMaxY[2], 0);
}

// Each case draws one 2 m² room. A balcony replaces its area by 0.4 × 2 = 0.8, while the other
// recognised names keep the full 2 in the floor area and also add it to their own total. Matching
// is by listed spelling and not by ignoring case: "OH", "oh" and "Oh" match, "oH" does not.
TEST(FloorArea, RoomNamesAreComparedExactly) {
    struct Case {
        const char* name;
        int attr;
        bool kaesi;
        double yuka, bal, oh, poti, fukinuke;
    } cases[] = {
        {"Bal", 0, false, 0.8, 0.8, 0, 0, 0},      {"bal", 0, false, 2, 0, 0, 0, 0},
        {"BAL", 0, false, 2, 0, 0, 0, 0},          {"ｂａｌ", 0, false, 2, 0, 0, 0, 0},
        {"OH", 0, false, 2, 0, 2, 0, 0},           {"oh", 0, false, 2, 0, 2, 0, 0},
        {"Oh", 0, false, 2, 0, 2, 0, 0},           {"ＯＨ", 0, false, 2, 0, 2, 0, 0},
        {"ｏｈ", 0, false, 2, 0, 2, 0, 0},         {"Ｏｈ", 0, false, 2, 0, 2, 0, 0},
        {"oH", 0, false, 2, 0, 0, 0, 0},           {"ポーチ", 1, false, 2, 0, 0, 2, 0},
        {"ﾎﾟｰﾁ", 0, false, 2, 0, 0, 2, 0},         {"吹抜", 0, false, 2, 0, 0, 0, 2},
        {"吹抜", 1, false, 2, 0, 0, 0, 2},         {"吹抜", 2, false, 0, 0, 0, 0, 0},
        {"吹抜", 2, true, 2, 0, 0, 0, 0},          {"OH", 2, false, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Plan pl(1);
        // This switch decides what happens to a part of attribute 2: off, the part leaves the
        // floor area altogether; on, its 2 m² come back. In both settings its name is ignored, so
        // 吹抜 with attribute 2 adds nothing to the 吹抜 total.
        pl.p.KoryoNasiKeisanChk = c.kaesi;
        pl.rect(1, 0, 0, 2000, 1000, c.name, c.attr);
        run(pl);
        const Project& p = pl.p;
        std::string at = std::string(c.name) + " attribute " + std::to_string(c.attr);
        EXPECT_DOUBLE_EQ(p.YukaMenseki[1], c.yuka) << at;
        EXPECT_DOUBLE_EQ(p.BalMenseki[1], c.bal) << at;
        EXPECT_DOUBLE_EQ(p.OHMensekiDf[1], c.oh) << at;
        EXPECT_DOUBLE_EQ(p.PotiMenseki[1], c.poti) << at;
        EXPECT_DOUBLE_EQ(p.FukinukeMensekiDf[1], c.fukinuke) << at;
    }
}

// An attic adds its plan area × height / 2.1, where the height is the largest one entered on that
// storey. At 2.1 the 4 m² count in full; at 1.4 they count as 4 × 1.4 / 2.1 = 2.666… m².
TEST(FloorArea, AtticStorageCountsAtTheStoreysLargestHeightOver2_1) {
    {
        Plan pl(1);
        pl.rect(1, 0, 0, 10000, 10000);
        pl.attic(1, 0, 0, 2000, 2000, "2.1");
        run(pl);
        EXPECT_DOUBLE_EQ(pl.p.YukaMenseki[1], 104.0);
        EXPECT_DOUBLE_EQ(list(pl, 1).num(4, 2), 4.0);
        EXPECT_EQ(list(pl, 1).num(5, 2), 10);
    }
    {
        Plan pl(1);
        pl.rect(1, 0, 0, 10000, 10000);
        pl.attic(1, 0, 0, 2000, 2000, "1.4");
        pl.attic(1, 4000, 0, 6000, 2000, "1.0");  // counted with 1.4 as well
        run(pl);
        const Project& p = pl.p;
        EXPECT_DOUBLE_EQ(p.KoyaTakasa[1], 1.4);
        // The list shows each attic cut to four decimals, and the storey total is not built from
        // these shown values: it adds the uncut terms and rounds once at the end.
        EXPECT_DOUBLE_EQ(list(pl, 1).num(4, 2), 2.6666);
        EXPECT_DOUBLE_EQ(list(pl, 1).num(4, 3), 2.6666);
        EXPECT_DOUBLE_EQ(p.YukaMenseki[1], 105.34);  // 10000 + 2 × 266.66… hundredths, rounded up
        EXPECT_DOUBLE_EQ(p.KoyaMensekiKasan[1], 5.33);
        // The same attic area is held at several precisions. This one is the uncut 8 × 1.4 / 2.1,
        // while KoyaMensekiKasan above has it cut to 5.33.
        EXPECT_NEAR(p.KoyaMensekiDf[1], 16.0 / 3, 1e-12);
        EXPECT_DOUBLE_EQ(p.BalMensekiKei[1], 5.32);  // two terms of Fix(266.66…)/100
        // Entry 8 takes the two attics' plain plan area, 4 + 4 m², without the height factor.
        EXPECT_DOUBLE_EQ(p.KajuMenseki[8][1], 8);
    }
}

TEST(FloorArea, AtticStorageOfUpperStoreysWeighsOnEveryStoreyBelow) {
    Plan pl(3);
    for (int s = 1; s <= 3; ++s) pl.rect(s, 0, 0, 10000, 10000);
    pl.attic(3, 0, 0, 2000, 2000, "1.4");
    pl.attic(2, 4000, 0, 6000, 2000, "2.1");
    run(pl);
    const Project& p = pl.p;
    // Storey 3 lists its floor and its own attic. Storey 2 lists its floor, the attic of storey 3
    // and its own. Storey 1 has no attic, but lists its floor and the attics of storeys 3 and 2,
    // highest first.
    ASSERT_EQ(p.MensekiListSu[3], 2);
    ASSERT_EQ(p.MensekiListSu[2], 3);
    ASSERT_EQ(p.MensekiListSu[1], 3);
    EXPECT_EQ(list(pl, 3).num(5, 2), 10);
    EXPECT_EQ(list(pl, 3).num(2, 2), 1000);
    struct Row {
        int s, r;
        const char* name;
        double area;
    } rows[] = {
        {2, 2, "３階小屋裏", 2.6666}, {1, 2, "３階小屋裏", 2.6666}, {1, 3, "２階小屋裏", 4.0},
    };
    for (const auto& w : rows) {
        const CellTable& L = list(pl, w.s);
        EXPECT_EQ(L(8, w.r).text(), w.name) << w.s << "/" << w.r;
        EXPECT_DOUBLE_EQ(L.num(4, w.r), w.area);
        // A row carried down from a higher storey has no position on this one, so its centre
        // columns and columns 6 and 7 hold the marker 99999999. Code that sums these columns must
        // leave such rows out.
        for (int c : {2, 3, 6, 7}) EXPECT_EQ(L.num(c, w.r), 99999999) << "column " << c;
        EXPECT_EQ(L.num(0, w.r), 2000);
        EXPECT_EQ(L.num(5, w.r), 10);
    }
    // Storey 2's own attic comes after the one counted from storey 3.
    EXPECT_EQ(list(pl, 2).num(5, 3), 10);
    // An attic on its own storey keeps a real centre, here (4000 + 6000) / 2, unlike the carried
    // row above it.
    EXPECT_EQ(list(pl, 2).num(2, 3), 5000);
    EXPECT_DOUBLE_EQ(p.YukaMenseki[3], 102.67);
    EXPECT_DOUBLE_EQ(p.YukaMenseki[2], 106.67);  // 10000 + 266.66 + 400
    EXPECT_DOUBLE_EQ(p.YukaMenseki[1], 106.67);
    // Only attics from higher storeys count here: storey 2 gets 2.66 from storey 3, and storey 1
    // gets 2.66 + 4.00 = 6.66.
    EXPECT_DOUBLE_EQ(p.JokaiKoyaMenseki[2], 2.66);
    EXPECT_DOUBLE_EQ(p.KoyaMensekiDf2[2], 2.6666);
    EXPECT_DOUBLE_EQ(p.JokaiKoyaMenseki[1], 6.66);
    // In this sum the carried attic of storey 3 keeps three decimals, 2.666, whereas an attic on
    // its own storey enters the sum cut to two, as 2.66.
    EXPECT_DOUBLE_EQ(p.BalMensekiKei[1], 2.666 + 4.0);
}

TEST(FloorArea, PartsBelowOneHundredthSquareMetreAreSkippedAndTheTableIsLeftAlone) {
    Plan pl(1);
    pl.rect(1, 0, 0, 99, 100);       // 9900 mm²
    pl.rect(1, 200, 0, 300, 100);    // 10000 mm²
    pl.tri(1, 0, 1000, 140, 1000, 0, 1140);  // Fix(140 × 140 / 2) = 9800 mm²
    pl.rect(1, 1000, 0, 5000, 5000);
    // The copy is taken before the run, so the comparison would show a skipped part being removed
    // from the drawing table or its rows being moved.
    CellTable before = pl.p.ZumenData;
    int16_t rows = pl.p.ZumenDataSu;
    run(pl);
    const Project& p = pl.p;
    EXPECT_EQ(p.ZumenData, before);
    EXPECT_EQ(p.ZumenDataSu, rows);
    // The limit of 10000 mm² is itself counted: the 100 × 100 part stays as row 1, while the 9900
    // mm² rectangle and the 9800 mm² triangle get no row.
    ASSERT_EQ(p.MensekiListSu[1], 2);
    EXPECT_EQ(list(pl, 1).num(0, 1), 100);
    EXPECT_DOUBLE_EQ(list(pl, 1).num(4, 1), 0.01);
    EXPECT_DOUBLE_EQ(p.YukaMenseki[1], 20.01);
}

TEST(FloorArea, TriangleAndRotatedPartRows) {
    Plan pl(1);
    pl.tri(1, 0, 0, 3640, 0, 0, 1820, "和室", 1);
    pl.rotated(1, 1000, 1000, 3000, 2000, 30, "洋室");
    run(pl);
    const Project& p = pl.p;
    const CellTable& L = list(pl, 1);
    // Rectangles are taken before triangles.
    EXPECT_EQ(L.num(0, 1), 3000);
    // A rotated part lists its own side lengths, 3000 and 2000, and not the size of the box around
    // it.
    EXPECT_EQ(L.num(1, 1), 2000);
    EXPECT_EQ(L.num(2, 1), 1799);  // midpoint of the first corner and the opposite one
    // The corner opposite (1000, 1000) lies at y = 1000 + 3000 × sin 30° + 2000 × cos 30° =
    // 4232.05, so the midpoint is 2616.02, cut to 2616.
    EXPECT_EQ(L.num(3, 1), 2616);
    EXPECT_DOUBLE_EQ(L.num(4, 1), 6.0);
    EXPECT_EQ(L(8, 1).text(), "洋室");
    EXPECT_EQ(L.num(0, 2), 0);
    // A triangle has no width to show, so column 0 is 0 and column 1 holds its three corners as
    // text in metres.
    EXPECT_EQ(L(1, 2).text(), "(0,0)(3.64,0)(0,1.82)");
    // The centre of a triangle is the mean of its corners, cut to whole millimetres: 3640 / 3 =
    // 1213.33 gives 1213, and 1820 / 3 = 606.67 gives 606.
    EXPECT_EQ(L.num(2, 2), 1213);
    EXPECT_EQ(L.num(3, 2), 606);
    EXPECT_DOUBLE_EQ(L.num(4, 2), 3.3124);
    EXPECT_EQ(L.num(5, 2), 5);
    EXPECT_EQ(L.num(9, 2), 1);
    // The moment uses the centre already cut to 1213: 1213 × 3.3124 = 4017.94, cut to 4017 and
    // divided by 1000 gives 4.017.
    EXPECT_DOUBLE_EQ(L.num(6, 2), vb::Fix(1213 * 3.3124) / 1000);
    // Only the drawn part enters the reference areas.
    EXPECT_DOUBLE_EQ(p.KajuMenseki[5][1], 3.3124);
    EXPECT_EQ(p.HeimenMinX[1], 0);
    EXPECT_EQ(p.HeimenMaxX[1], 3640);
    // The extents follow the rotated part's real corners, whose highest is at y 4232.05. In x the
    // triangle's 3640 wins over the rotated part's 3598.
    EXPECT_EQ(p.HeimenMaxY[1], 4232);
    EXPECT_DOUBLE_EQ(p.YukaMenseki[1], 9.32);  // 600 + 331.24 hundredths
}

TEST(FloorArea, ListsHoldEveryPart) {
    Plan pl(1);
    // The 120 parts of 0.01 m² lie 100 mm apart, so a fixed limit on the list's length would show
    // in the row count, in the last row's centre and in the total.
    for (int i = 0; i < 120; ++i) pl.rect(1, 200.0 * i, 0, 200.0 * i + 100, 100);
    run(pl);
    ASSERT_EQ(pl.p.MensekiListSu[1], 120);
    EXPECT_EQ(list(pl, 1).num(2, 120), 200 * 119 + 50);
    EXPECT_DOUBLE_EQ(pl.p.YukaMenseki[1], 1.2);
    run(pl);  // a second run starts from cleared lists
    EXPECT_EQ(pl.p.MensekiListSu[1], 120);
}

TEST(FloorArea, OneStoreyCentreIsTheAreaCentroid) {
    Plan pl(1);
    pl.rect(1, 0, 0, 4000, 2000);
    pl.rect(1, 4000, 0, 6000, 4000);
    run(pl);
    // Both parts are 8 m², with centres (2000, 1000) and (5000, 2000), so the centroid is the
    // plain mean of the two.
    EXPECT_DOUBLE_EQ(pl.p.JusinX[1], 3500);
    EXPECT_DOUBLE_EQ(pl.p.JusinY[1], 1500);
}

TEST(FloorArea, LowerStoreyCentreIsWeightedByTheStoreysAbove) {
    Plan pl(2);
    pl.rect(1, 0, 0, 10000, 6000);
    pl.rect(2, 0, 0, 5000, 4000);
    run(pl);
    const Project& p = pl.p;
    // MX = 1.43 × 300 + 2.15 × 50, W = 1.43 × 60 + 2.15 × 20.
    EXPECT_EQ(p.JusinX[1], 4165);
    // MY = 1.43 × 60 × 3 + 2.15 × 20 × 2 = 343.4, and 343.4 / 128.8 = 2.6661 m, cut to 2666 mm.
    // The top storey carries nothing above it and keeps its own centroid.
    EXPECT_EQ(p.JusinY[1], 2666);
    EXPECT_EQ(p.JusinX[2], 2500);
    EXPECT_EQ(p.JusinY[2], 2000);
}

TEST(FloorArea, EmptyTableBlanksEveryResult) {
    Plan pl(1);
    pl.rect(1, 0, 0, 10000, 5000);
    run(pl);
    // 50 m² × 0.28 = 14.00. This proves that there is a result to blank; without it, the empty
    // captions checked below could simply never have been written.
    ASSERT_EQ(pl.p.Label8.text(5), "14.00");
    pl.p.ZumenDataSu = 0;
    pl.p.SikakuYukaSu = 0;
    run(pl);
    const Project& p = pl.p;
    EXPECT_EQ(p.YukaMenseki[1], 0);
    EXPECT_EQ(p.HituyoTairyoku[1], 0);
    EXPECT_EQ(p.JusinX[1], 0);
    EXPECT_EQ(p.JusinY[1], 0);
    EXPECT_EQ(p.MensekiListSu[1], 0);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(p.Label8.text(k), "") << k;
}

// ---------------------------------------------------------------- required strength

namespace {

// Selects the method the cases call 必耐1; a plan without this call is computed by 必耐2. It must come
// before run, and all three settings are made together.
void hitai1(Plan& pl) {
    pl.p.SindanHohoNO = 1;
    pl.p.HituyoTairyokuHohoNO = 3;
    pl.p.Hitai1Chk = true;
}

}  // namespace

TEST(RequiredStrength, OneStoreyFiftySquareMetres) {
    // With one storey there is no area ratio, so both methods arrive at 50 × 0.28 = 14.00. They
    // differ in the Label7 captions, which stay empty under 必耐2.
    for (bool h1 : {false, true}) {
        Plan pl(1);
        if (h1) hitai1(pl);
        pl.rect(1, 0, 0, 10000, 5000);
        run(pl);
        const Project& p = pl.p;
        EXPECT_DOUBLE_EQ(p.HituyoTairyoku[1], 14.0) << h1;
        EXPECT_EQ(p.Label8.text(0), "１階");
        EXPECT_EQ(p.Label8.text(1), "50.00");
        EXPECT_EQ(p.Label8.text(2), "0.28");
        EXPECT_EQ(p.Label8.text(3), "0.00");
        EXPECT_EQ(p.Label8.text(4), "1.00");
        EXPECT_EQ(p.Label8.text(5), "14.00");
        EXPECT_EQ(p.Label8.text(11), "0.00");
        if (h1) {
            EXPECT_EQ(p.Label7.text(57), "14.00");
            EXPECT_EQ(p.Label7.text(65), "14.00");
        } else {
            EXPECT_EQ(p.Label7.text(57), "");
        }
    }
}

TEST(RequiredStrength, TwoStoreysSixtyAndForty) {
    {
        Plan pl(2);
        pl.rect(1, 0, 0, 10000, 6000);
        pl.rect(2, 0, 0, 10000, 4000);
        run(pl);
        const Project& p = pl.p;
        // 40 / 60 = 0.666… is cut to 0.66, not rounded to 0.67, before the two factors are derived
        // from it.
        EXPECT_DOUBLE_EQ(p.MensekiHiRf1, 0.66);
        EXPECT_DOUBLE_EQ(p.MensekiHiKeisu[1], 0.80);
        EXPECT_DOUBLE_EQ(p.MensekiHiKeisu[2], 1.41);
        // Each coefficient is the base value times its factor, rounded to two decimals: 0.28 ×
        // 1.41 = 0.3948 gives 0.39 on storey 2, and 0.72 × 0.80 = 0.576 gives 0.58 on storey 1.
        EXPECT_DOUBLE_EQ(p.HituyoTairyokuKeisu[2], 0.39);
        EXPECT_DOUBLE_EQ(p.HituyoTairyokuKeisu[1], 0.58);
        // Storey 2 is 4 m deep: 1.15 reaches storey 1.
        EXPECT_DOUBLE_EQ(p.KeijoWarimasi[1], 1.15);
        EXPECT_DOUBLE_EQ(p.KeijoWarimasi[2], 1.0);
        // 60 m² × 0.58 × 1.15 = 40.02. Storey 2 has no surcharge, so it needs 40 × 0.39 = 15.60.
        EXPECT_DOUBLE_EQ(p.HituyoTairyoku[1], 40.02);
        EXPECT_DOUBLE_EQ(p.HituyoTairyoku[2], 15.6);
        // Pairs of a Label8 index and its expected text, which tie every caption to the value
        // checked above.
        const char* captions[][2] = {{"20", "0.66"}, {"21", "0.00"}, {"22", "0.80"}, {"23", "1.41"},
                                     {"24", "0.00"}, {"8", "0.39"},  {"2", "0.58"},  {"4", "1.15"},
                                     {"11", "15.60"}, {"5", "40.02"}};
        for (auto& c : captions) EXPECT_EQ(p.Label8.text(std::stoi(c[0])), c[1]) << c[0];
    }
    {
        Plan pl(2);
        hitai1(pl);
        pl.rect(1, 0, 0, 10000, 6000);
        pl.rect(2, 0, 0, 10000, 4000);
        run(pl);
        const Project& p = pl.p;
        EXPECT_DOUBLE_EQ(p.HituyoTairyokuKeisu[2], 0.37);
        EXPECT_DOUBLE_EQ(p.HituyoTairyokuKeisu[1], 0.83);
        // 60 × 0.83 = 49.8. The 4 m depth of storey 2 adds no surcharge to storey 1 under this
        // method.
        EXPECT_DOUBLE_EQ(p.HituyoTairyoku[1], 49.8);
        EXPECT_DOUBLE_EQ(p.HituyoTairyoku[2], 14.8);
        EXPECT_EQ(p.Label7.text(57), "49.80");
        EXPECT_EQ(p.Label7.text(82), "14.80");
    }
}

TEST(RequiredStrength, CoefficientTableByStoreysAndWeight) {
    // Every row of the manual's table through a plan whose storeys are all 100 m², so that the
    // area ratios are 1 and the factors K are fixed.
    struct Case {
        int storeys, weight;
        bool h1;
        double k1, k2, k3;
    } cases[] = {
        {1, 0, false, 0.28, 0, 0}, {1, 1, false, 0.40, 0, 0}, {1, 2, true, 0.64, 0, 0},
        {2, 0, true, 0.83, 0.37, 0}, {2, 1, true, 1.06, 0.53, 0}, {2, 2, true, 1.41, 0.78, 0},
        {3, 0, true, 1.34, 0.98, 0.43}, {3, 1, true, 1.66, 1.25, 0.62}, {3, 2, true, 2.07, 1.59, 0.91},
        // 必耐2 with Rf1 = Rf2 = 1: K1 = 1.0, K2 = 1.37, K3 = 1.0, K4 = 1.0, K5 = 1.21, K6 = 1.56
        // (very heavy: K2 = 1.21, K5 = 1.13, K6 = 1.41).
        {2, 0, false, 0.72, 0.38, 0}, {2, 2, false, 1.22, 0.77, 0},
        {3, 0, false, 1.16, 0.87, 0.44}, {3, 1, false, 1.44, 1.11, 0.62}, {3, 2, false, 1.80, 1.38, 0.90},
    };
    // Under 必耐1 the coefficients come straight from the table. Under 必耐2 they are products: with
    // two very heavy storeys, storey 2 has 0.64 × 1.21 = 0.7744, so 0.77, and storey 1 keeps 1.22
    // because K1 is 1.
    for (const auto& c : cases) {
        Plan pl(c.storeys);
        if (c.h1) hitai1(pl);
        pl.p.TatemonoSiyoNO = int16_t(c.weight);
        for (int s = 1; s <= c.storeys; ++s) pl.rect(s, 0, 0, 10000, 10000);
        run(pl);
        const Project& p = pl.p;
        std::string at = std::to_string(c.storeys) + " storeys, weight " + std::to_string(c.weight) +
                         (c.h1 ? " 必耐1" : " 必耐2");
        EXPECT_DOUBLE_EQ(p.HituyoTairyokuKeisu[1], c.k1) << at;
        EXPECT_DOUBLE_EQ(p.HituyoTairyokuKeisu[2], c.k2) << at;
        EXPECT_DOUBLE_EQ(p.HituyoTairyokuKeisu[3], c.k3) << at;
    }
}

TEST(RequiredStrength, ShapeSurchargeFromTheStoreysAbove) {
    // Storeys w × 10000 mm; own factor: under 4000 → 1.3 (必耐1 1.13), under 6000 → 1.15.
    struct Case {
        // Under 必耐2 storey 1 takes the largest factor of the storeys above. Storey 2 takes that
        // same value if storey 3 is itself narrow, and otherwise 1: widths 3000 and 5000 above
        // give 1.3 on both, 3000 and 8000 give 1.3 and 1.0. Under 必耐1 a storey answers for its own
        // width. The top storey has 1 in every case.
        int storeys;
        double w1, w2, w3;
        bool h1;
        double f1, f2, f3;
    } cases[] = {
        {2, 3999, 8000, 0, false, 1.0, 1.0, 1.0},  // its own narrowness does not reach storey 1
        {2, 3999, 8000, 0, true, 1.13, 1.0, 1.0},
        {2, 10000, 3000, 0, false, 1.3, 1.0, 1.0},
        {2, 10000, 3000, 0, true, 1.0, 1.0, 1.0},
        {2, 10000, 5000, 0, false, 1.15, 1.0, 1.0},
        {3, 10000, 8000, 3000, false, 1.3, 1.3, 1.0},
        {3, 10000, 3000, 5000, false, 1.3, 1.3, 1.0},
        {3, 10000, 3000, 8000, false, 1.3, 1.0, 1.0},
        {3, 10000, 8000, 5000, false, 1.15, 1.15, 1.0},
        {3, 10000, 5000, 8000, false, 1.15, 1.0, 1.0},
        {3, 10000, 8000, 8000, false, 1.0, 1.0, 1.0},
        {3, 3000, 3000, 3000, true, 1.13, 1.13, 1.0},
    };
    for (const auto& c : cases) {
        Plan pl(c.storeys);
        if (c.h1) hitai1(pl);
        double w[3] = {c.w1, c.w2, c.w3};
        // The depth is 10000 throughout, so the width is the shorter side and alone decides the
        // factor.
        for (int s = 1; s <= c.storeys; ++s) pl.rect(s, 0, 0, w[s - 1], 10000);
        run(pl);
        const Project& p = pl.p;
        std::string at = std::to_string(c.storeys) + " storeys " + std::to_string(int(c.w1)) + "/" +
                         std::to_string(int(c.w2)) + "/" + std::to_string(int(c.w3)) + (c.h1 ? " 必耐1" : "");
        EXPECT_DOUBLE_EQ(p.KeijoWarimasi[1], c.f1) << at;
        EXPECT_DOUBLE_EQ(p.KeijoWarimasi[2], c.f2) << at;
        EXPECT_DOUBLE_EQ(p.KeijoWarimasi[3], c.f3) << at;
    }
}

// A storey from x 96.4 to 4096.4 mm is 4000 mm wide (3999.9999999999995 in doubles): not under
// 4000, so storey 2 of that width gives storey 1 the surcharge 1.15 (not 1.3), and by the building
// code's method storey 1 of that width keeps 1 (not 1.13).
TEST(RequiredStrength, ShapeSurchargeOfAStoreyExactly4000mmWide) {
    {
        Plan pl(2);
        pl.rect(1, 0, 0, 10000, 10000);
        pl.rect(2, 96.4, 0, 4096.4, 10000);
        run(pl);
        EXPECT_DOUBLE_EQ(pl.p.KeijoWarimasi[1], 1.15);
    }
    {
        Plan pl(2);
        hitai1(pl);
        pl.rect(1, 96.4, 0, 4096.4, 10000);
        pl.rect(2, 96.4, 0, 4096.4, 10000);
        run(pl);
        EXPECT_DOUBLE_EQ(pl.p.KeijoWarimasi[1], 1.0);
    }
}

TEST(RequiredStrength, EnteredShapeSurcharge) {
    struct Case {
        bool override_;
        double entered, used;
    } cases[] = {{false, 1.0, 1.3}, {false, 1.5, 1.5}, {true, 1.1, 1.1}, {true, 1.0, 1.0}};
    for (const auto& c : cases) {
        Plan pl(2);
        pl.rect(1, 0, 0, 10000, 10000);
        pl.rect(2, 0, 0, 3000, 5000);
        // Storey 2 is 3000 mm wide, so the computed surcharge is 1.3. Without the override the
        // larger value wins: an entered 1.0 leaves 1.3, an entered 1.5 replaces it. With the
        // override the entered value is used as it stands, even when it is lower.
        pl.p.KeijoWarimasiNyuryoku[1] = c.entered;
        pl.p.survey.Check3[2] = c.override_ ? 1 : 0;
        run(pl);
        EXPECT_EQ(pl.p.Label8.text(4), vb::Format(c.used, "0.00")) << c.override_ << " " << c.entered;
    }
}

TEST(RequiredStrength, SnowAddsToEveryStorey) {
    Plan pl(2);
    pl.p.SekisetuTiikiNO = 2;
    pl.p.SaisinSekisetu = 2.0;
    pl.rect(1, 0, 0, 10000, 10000);
    pl.rect(2, 0, 0, 10000, 10000);
    run(pl);
    const Project& p = pl.p;
    // The snow addition is a strength per m² added to the coefficient before multiplying by the
    // area, so every storey shows the same 0.52.
    EXPECT_DOUBLE_EQ(p.SekisetuKasan, 0.52);
    EXPECT_EQ(p.Label8.text(3), "0.52");
    EXPECT_EQ(p.Label8.text(9), "0.52");
    EXPECT_EQ(p.Label8.text(15), "0.52");
    EXPECT_DOUBLE_EQ(p.HituyoTairyoku[2], 90.0);  // 100 × (0.52 + 0.38)
    // The same project is run again with another district and the snow depth still entered. The
    // addition must return to 0 and not keep the earlier 0.52.
    pl.p.SekisetuTiikiNO = 1;
    run(pl);
    EXPECT_EQ(pl.p.SekisetuKasan, 0);
}

TEST(RequiredStrength, RoundingSwitchAndBreakdownArea) {
    // 30.86 × 0.40 = 12.344 becomes 12.34, or 12.35 with the switch on. 30.85125 × 0.40 = 12.3405
    // stays 12.34 even with the switch on, so an excess this small does not raise the result.
    struct Case {
        double area;
        bool kiriage;
        const char* qr;
    } cases[] = {
        {30.86, false, "12.34"}, {30.86, true, "12.35"}, {30.85125, false, "12.34"}, {30.85125, true, "12.34"},
    };
    for (const auto& c : cases) {
        Plan pl(1);
        pl.p.TatemonoSiyoNO = 1;  // 0.40 kN/m²
        pl.p.KiriageChk = c.kiriage;
        pl.p.UtiwakeMensekiChk = true;
        // With the breakdown switch on, this entered area replaces the drawn 100 m² in the
        // required strength and its caption, while YukaMenseki keeps the drawn area.
        pl.p.UtiwakeHituyoMenseki[1] = c.area;
        pl.rect(1, 0, 0, 10000, 10000);
        run(pl);
        EXPECT_EQ(pl.p.Label8.text(5), c.qr) << c.area << " " << c.kiriage;
        EXPECT_EQ(pl.p.Label8.text(1), vb::Format(c.area, "0.00"));
        EXPECT_DOUBLE_EQ(pl.p.YukaMenseki[1], 100);
    }
    // The ratios still come from the plan's areas.
    Plan pl(2);
    pl.p.UtiwakeMensekiChk = true;
    // The entered areas, 10 and 80 m², would give a ratio of 8. The expected 0.66 still comes from
    // the drawn 40 / 60, and only the final product uses the entered 80.
    pl.p.UtiwakeHituyoMenseki = {0, 10, 80, 0};
    pl.rect(1, 0, 0, 10000, 6000);
    pl.rect(2, 0, 0, 10000, 4000);
    run(pl);
    EXPECT_DOUBLE_EQ(pl.p.MensekiHiRf1, 0.66);
    EXPECT_DOUBLE_EQ(pl.p.HituyoTairyoku[2], 80 * 0.39);
}

TEST(RequiredStrength, NonWoodenGroundStoreyIsOutsideTheDiagnosis) {
    Plan pl(2);
    pl.p.HimokuzoWarimasi = 1.2;
    pl.rect(1, 0, 0, 10000, 5000);
    pl.rect(2, 0, 0, 10000, 5000);
    run(pl);
    const Project& p = pl.p;
    // Only the caption is replaced by the words. The number for storey 1 is still computed, so
    // other code can read a value above 0 although the table shows none.
    EXPECT_EQ(p.Label8.text(5), "診断外");
    EXPECT_GT(p.HituyoTairyoku[1], 0);
    EXPECT_EQ(p.Label8.text(11), vb::Format(p.HituyoTairyoku[2], "0.00"));
}

TEST(RequiredStrength, SmallRatioIsRaisedToOneTenth) {
    Plan pl(2);
    pl.rect(1, 0, 0, 10000, 10000);
    pl.rect(2, 0, 0, 2500, 2000);  // Rf1 = 0.05
    run(pl);
    // 5 / 100 = 0.05 lies below the lower limit, so 0.1 is stored and both factors are derived
    // from that raised value.
    EXPECT_DOUBLE_EQ(pl.p.MensekiHiRf1, 0.1);
    EXPECT_DOUBLE_EQ(pl.p.MensekiHiKeisu[1], 0.46);
    EXPECT_DOUBLE_EQ(pl.p.MensekiHiKeisu[2], 2.0);
}

TEST(RequiredStrength, NoFloorOnStoreyOneBlanksTheTable) {
    Plan pl(2);
    pl.rect(1, 0, 0, 10000, 6000);
    pl.rect(2, 0, 0, 10000, 4000);
    run(pl);
    ASSERT_EQ(pl.p.Label8.text(5), "40.02");
    // Storey 1's floor moves to storey 2.
    for (int r = 1; r <= 4; ++r) pl.p.ZumenData(8, r) = Cell::integer(2);
    run(pl);
    const Project& p = pl.p;
    // Without a floor on storey 1 the ratio between the storeys would divide by zero, so
    // strengths, captions and ratio are all cleared, including those of storey 2, which now holds
    // 60 + 40 = 100 m².
    EXPECT_EQ(p.HituyoTairyoku[1], 0);
    EXPECT_EQ(p.HituyoTairyoku[2], 0);
    EXPECT_DOUBLE_EQ(p.YukaMenseki[2], 100);  // converted to m² all the same
    for (int k : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 20, 22, 23}) EXPECT_EQ(p.Label8.text(k), "") << k;
    EXPECT_EQ(p.MensekiHiRf1, 0);
}

TEST(RequiredStrength, AlternativeMethodCarriesTheReplacementArea) {
    for (bool kaesi : {false, true}) {
        Plan pl(2);
        pl.p.KoryoNasiKeisanChk = kaesi;
        pl.rect(1, 0, 0, 10000, 10000);
        pl.rect(2, 0, 0, 10000, 5000);
        // 4 m × 5 m lying next to the counted 50 m². With the switch off this part is only
        // recorded, and neither storey's floor area changes.
        pl.rect(2, 0, 5000, 4000, 10000, "", 2);  // 20 m² not considered
        run(pl);
        const Project& p = pl.p;
        EXPECT_DOUBLE_EQ(p.KoryoNasiMensekiDf[2], 20) << kaesi;
        if (!kaesi) {
            EXPECT_DOUBLE_EQ(p.YukaMenseki[1], 100);
            EXPECT_DOUBLE_EQ(p.YukaMenseki[2], 50);
        } else {
            // Rf1 = 7000/8000 → 0.87; coefficients 0.39 (storey 2) and 0.66 (storey 1);
            // storey 1 carries 2000 × (1 − 0.39/0.66) hundredths instead of 2000.
            EXPECT_DOUBLE_EQ(p.YukaMenseki[2], 70);
            EXPECT_DOUBLE_EQ(p.HituyoTairyokuKeisu[1], 0.66);
            EXPECT_NEAR(p.KoryoNasiTikanMensekiDf[1], 20 * (1 - 0.39 / 0.66), 1e-12);
            // The replacement area is 20 × (1 − 0.39 / 0.66) = 8.18 m². Storey 1 drops from 100 to
            // 91.82 m², while storey 2 gets the full 20 m² back.
            EXPECT_DOUBLE_EQ(p.YukaMenseki[1], 91.82);
            EXPECT_DOUBLE_EQ(p.HituyoTairyoku[1], 60.61);
        }
    }
}

// A label's text is the value's own whatever values and patterns were formatted before it: values
// that share a place among the kept texts, the same value in two patterns, -0 and 0.
TEST(KekkaMoji, KeptTextsAreEachValuesOwn) {
    // The list holds values where a kept text could go wrong: both zeros, which compare equal,
    // halves such as 1.005 that binary doubles cannot hold exactly, and a very large number.
    std::vector<double> values = {0.0, -0.0, 1.005, 2.675, -3.14159, 1e20, 0.125, 7.0 / 3};
    // Six hundred more values, from -50 to 171.63, make it likely that different values compete
    // for the same place.
    for (int i = 0; i < 600; ++i) values.push_back(i * 0.37 - 50);
    // The first pass fills the kept texts. The later passes ask for the same values again, after
    // other values and patterns have been through, so a text returned for the wrong value or
    // pattern would show.
    for (int pass = 0; pass < 3; ++pass)
        for (double v : values)
            for (const char* pattern : {"0.00", "0.000", "0.0"})
                ASSERT_EQ(formatKioku(v, pattern), vb::Format(v, pattern)) << v << " " << pattern;
}
