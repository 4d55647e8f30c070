// A one-storey house worked through the whole recalculation (apply, floor areas, walls, score) and
// checked against a calculation by hand from the manual's formulas for the general method.
#include <gtest/gtest.h>

#include "calc/saikeisan.h"
#include "calc_house_fixture.h"
#include "survey/hanei.h"
#include "calc/kabe_siyo.h"

using namespace kenmora;
using kenmora::testing::tesutoHausu;
using kenmora::testing::Plan;

// The house: one storey, light roof, floor 7280 × 5460 mm, foundation Ⅰ, floor class Ⅰ, dK 0.95.
// Walls (base strength per metre from the specification table: ① 2.5, ② 2.0, ③ 1.0 kN/m):
//   X1  y = 0      x 0..3640      ①  joint Ⅱ
//   X2  y = 5460   x 0..1820      ②  joint Ⅲ
//   Xo  y = 5460   x 1820..3640   ③  window-type opening, next to X2
//   Y1  x = 0      y 0..5460      ①  joint Ⅰ
//   Y2  x = 7280   y 0..2730      ①  joint Ⅰ
//
// Required strength: A = 7.28 × 5.46 = 39.7488 → 39.75 m² (rounded up to 0.01),
//   Qr = 0.28 kN/m² × 39.75 = 11.13 kN (one storey, light; Z, shape and soil factors 1).
// Centre of gravity: (3640, 2730).
// Joint factors of a one-storey wall on foundation Ⅰ: Ⅰ 1.0; Ⅱ at 2.5 kN/m between 1.0 (2 kN/m)
//   and 0.9 (3 kN/m): 0.95; Ⅲ at 2.0 kN/m: 0.7.
// Element strengths Q = Fix(0.01 + 100 × base × length × factor) / 100:
//   X1 2.5 × 3.64 × 0.95 = 8.645 → 8.64      X2 2.0 × 1.82 × 0.7 = 2.548 → 2.54
//   Xo 0.6 × 1.82 (window-type opening, no factor) = 1.092 → 1.09
//   Y1 2.5 × 5.46 = 13.65                     Y2 2.5 × 2.73 = 6.825 → 6.82
// Qw X = 8.64 + 2.54 = 11.18 (the opening wall counts apart, Qe X = 1.09); Qw Y = 20.47, Qe Y = 0.
// Centres of strength: y = Fix(Fix(5460 × 2.54) / 11.18) = Fix(13868 / 11.18) = 1240;
//   x = Fix(Fix(7280 × 6.82) / 20.47) = Fix(49649 / 20.47) = 2425.
// Torsion sums Σ Q d²: X (−1.24)² × 8.64 + 4.22² × 2.54 = 13.284864 + 45.233336 = 58.5182;
//   Y (−2.425)² × 13.65 + 4.855² × 6.82 = 80.27053125 + 160.7543905 = 241.02492175; total 299.54312175.
// Radius re = Fix(1000 √(299.54312175 / Qw)) / 1000: X √26.7928 = 5.1762 → 5.176; Y √14.6333 = 3.8254 → 3.825.
// Eccentric distance e: X |2730 − 1240| = 1490; Y |3640 − 2425| = 1215.
// Ratio Re = Fix(e / re + 0.5) / 1000: X 1490 / 5.176 = 287.87 → 0.288; Y 1215 / 3.825 = 317.65 → 0.318.
// eKfl, floor class Ⅰ: X (0.15 ≤ Re < 0.30) 1 / (0.5 + 3.33 × 0.288) = 1 / 1.45904 = 0.68538 → 0.685;
//   Y (0.30 ≤ Re < 0.45) (3.3 − 0.318) / (1.5 + 9.99 × 0.318) = 2.982 / 4.67682 = 0.63761 → 0.637.
// edQu = Fix(100 × eKfl × (Qw + Qe) × dK + 0.1) / 100:
//   X 0.685 × 12.27 × 0.95 = 7.98470 → 7.98;  Y 0.637 × 20.47 × 0.95 = 12.38742 → 12.38.
// Score = Fix(100 × edQu / Qr + 0.01) / 100: X 7.98 / 11.13 = 0.7170 → 0.71 (倒壊する可能性がある);
//   Y 12.38 / 11.13 = 1.1123 → 1.11 (一応倒壊しない).
// Permissible eccentric distance Fix(1000 × re × 0.3): X 1552 mm, Y 1147 mm.
TEST(IppanHouse, OneStoreyByHand) {
    Plan pl(1);
    Project& p = pl.p;
    tesutoHausu(pl);
    p.KabeSiyoData(siyo::SiyoKijunTairyoku, 0) = Cell::str("2.5");
    p.KabeSiyoData(siyo::SiyoKijunTairyoku, 1) = Cell::str("2.0");
    p.KabeSiyoData(siyo::SiyoKijunTairyoku, 2) = Cell::str("1.0");
    p.Label5.setText(5, "0.95");

    ScriptedMessages msg;
    SurveyEnv env{p, pl.settei, msg, {}};
    KeisanHooksSettei(env.hooks);
    ZenSaiKeisan(env);

    EXPECT_DOUBLE_EQ(p.YukaMenseki[1], 39.75);
    EXPECT_DOUBLE_EQ(p.HituyoTairyoku[1], 11.13);
    EXPECT_DOUBLE_EQ(p.JusinX[1], 3640);
    EXPECT_DOUBLE_EQ(p.JusinY[1], 2730);

    const KabeList& X = p.KabeListX[1];
    const KabeList& Y = p.KabeListY[1];
    ASSERT_EQ(X.Su(), 3);
    ASSERT_EQ(Y.Su(), 2);
    // The X list ends sorted from the top of the plan down: X2, Xo, X1.
    EXPECT_DOUBLE_EQ(X(kl::KabeListSetugoTeigen, 3), 0.95);
    EXPECT_DOUBLE_EQ(X(kl::KabeListTairyoku, 3), 8.64);
    EXPECT_DOUBLE_EQ(X(kl::KabeListSetugoTeigen, 1), 0.7);
    EXPECT_DOUBLE_EQ(X(kl::KabeListTairyoku, 1), 2.54);
    EXPECT_DOUBLE_EQ(X(kl::KabeListTairyoku, 2), 1.09);
    EXPECT_DOUBLE_EQ(Y(kl::KabeListTairyoku, 1), 13.65);
    EXPECT_DOUBLE_EQ(Y(kl::KabeListTairyoku, 2), 6.82);

    EXPECT_DOUBLE_EQ(p.KabeTairyokuX[1], 11.18);
    EXPECT_DOUBLE_EQ(p.KaikoTairyokuX[1], 1.09);
    EXPECT_DOUBLE_EQ(p.KabeTairyokuY[1], 20.47);
    EXPECT_DOUBLE_EQ(p.GosinTairyokuY[1], 1240);
    EXPECT_DOUBLE_EQ(p.GosinTairyokuX[1], 2425);
    EXPECT_NEAR(p.NejiriTairyokuX[1], 58.5182, 1e-9);
    EXPECT_NEAR(p.NejiriTairyokuY[1], 241.02492175, 1e-9);
    EXPECT_FLOAT_EQ(p.KaitenHankeiX[1], 5.176f);
    EXPECT_FLOAT_EQ(p.KaitenHankeiY[1], 3.825f);
    EXPECT_DOUBLE_EQ(p.HensinKyoriX[1], 1490);
    EXPECT_DOUBLE_EQ(p.HensinKyoriY[1], 1215);
    EXPECT_DOUBLE_EQ(p.HensinRituX[1], 0.288);
    EXPECT_DOUBLE_EQ(p.HensinRituY[1], 0.318);
    EXPECT_DOUBLE_EQ(p.KyoyoHensinKyoriX[1], 1552);
    EXPECT_DOUBLE_EQ(p.KyoyoHensinKyoriY[1], 1147);
    EXPECT_DOUBLE_EQ(p.HaitiTeigenX[1], 0.685);
    EXPECT_DOUBLE_EQ(p.HaitiTeigenY[1], 0.637);
    EXPECT_DOUBLE_EQ(p.HoyuTairyokuX[1], 7.98);
    EXPECT_DOUBLE_EQ(p.HoyuTairyokuY[1], 12.38);

    const char* row1[] = {"11.18", "1.09", "0.685", "0.95", "7.98", "0.71", "倒壊する可能性がある",
                          "",      "20.47", "0.00", "0.637", "0.95", "12.38", "1.11", "一応倒壊しない"};
    for (int k = 2; k <= 16; ++k) {
        if (k == 9) continue;  // the fixed caption "Ｙ"
        EXPECT_EQ(p.Label7.text(k), row1[k - 2]) << "Label7(" << k << ")";
    }
    // The storeys the house does not have carry no score.
    EXPECT_EQ(p.Label7.text(19), "0.00");
    EXPECT_EQ(p.Label7.text(24), "");
    EXPECT_EQ(p.Label7.text(25), "");
    // The board summary of storey 1 (the opening wall counted beside Qw).
    EXPECT_EQ(p.Label1.text(4), "12.27");
    EXPECT_EQ(p.Label1.text(5), "20.47");
    EXPECT_EQ(p.Label1.text(6), "0.71");
    EXPECT_EQ(p.Label1.text(7), "1.11");
}

// Everything deleted: the recalculation of the empty table writes the score tables of an empty
// building (no strength, no score) instead of keeping the last house's strengths, under each
// score step.
TEST(IppanHouse, EmptyTableLeavesNoStrengthBehind) {
    const struct {
        int sindan, hituyo;
        int base;  // the storey-1 row of the method's score table
    } cases[] = {{1, 2, 0}, {1, 3, 0}, {2, 2, 51}};
    for (const auto& c : cases) {
        Plan pl(1);
        Project& p = pl.p;
        tesutoHausu(pl);
        p.KabeSiyoData(siyo::SiyoKijunTairyoku, 0) = Cell::str("2.5");
        p.KabeSiyoData(siyo::SiyoKijunTairyoku, 1) = Cell::str("2.0");
        p.KabeSiyoData(siyo::SiyoKijunTairyoku, 2) = Cell::str("1.0");
        for (int r = 0; r <= 2; ++r) {
            // The precise method's frame element: strength and stiffness.
            p.KabeSiyoData(siyo::SiyoJikugumiTairyoku, r) = Cell::str("2.0");
            p.KabeSiyoData(siyo::SiyoJikugumiGosei, r) = Cell::str("400");
            p.KabeSiyoData(siyo::SiyoKijunGosei, r) = Cell::str("400");
        }
        p.SindanHohoNO = int16_t(c.sindan);
        p.survey.Option19.fill(false);
        p.survey.Option19[std::size_t(c.hituyo + 3)] = true;
        ScriptedMessages msg;
        SurveyEnv env{p, pl.settei, msg, {}};
        KeisanHooksSettei(env.hooks);
        ZenSaiKeisan(env);
        ASSERT_NE(p.Label7.text(c.base + 2), "0.00") << c.sindan << c.hituyo;
        ASSERT_NE(p.Label7.text(c.base + 7), "");

        p.ZumenDataSu = 0;
        p.SikakuYukaSu = 0;
        ZenSaiKeisan(env);
        for (int k : {2, 6, 10, 14}) EXPECT_EQ(p.Label7.text(c.base + k), "0.00") << c.sindan << c.hituyo << " " << k;
        for (int k : {7, 8, 15, 16}) EXPECT_EQ(p.Label7.text(c.base + k), "") << c.sindan << c.hituyo << " " << k;
        EXPECT_EQ(p.HoyuTairyokuX[1], 0);
        EXPECT_EQ(p.HoyuTairyokuY[1], 0);
        EXPECT_EQ(p.Label1.text(4), "0.00");
    }
}
