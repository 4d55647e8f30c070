// The one-storey house of the general-method test, diagnosed by the precise method 1 with the
// stiffnesses of its specification table, worked through the whole recalculation and checked
// against a calculation by hand from the manual's formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "calc/saikeisan.h"
#include "calc_house_fixture.h"
#include "survey/hanei.h"
#include "calc/kabe_siyo.h"
#include "survey/sindan_settei.h"
#include "model_row_fixture.h"

using namespace kenmora;
using kenmora::testing::tesutoHausu;
using kenmora::testing::Plan;
using kenmora::testing::siyoGyo;
using kenmora::testing::yukaGousei;

// The house: one storey, light roof, floor 7280 × 5460 mm, foundation Ⅰ, deterioration grade 1.
// Specification table (frame element only, kN/m and kN/rad/m): ① 2.5 / 500, ② 2.0 / 400,
// ③ 1.0 / 200. Walls as in the general-method house:
//   X1  y = 0      x 0..3640      ①  joint Ⅱ
//   X2  y = 5460   x 0..1820      ②  joint Ⅲ
//   Xo  y = 5460   x 1820..3640   ③  window-type opening, next to X2
//   Y1  x = 0      y 0..5460      ①  joint Ⅰ
//   Y2  x = 7280   y 0..2730      ①  joint Ⅰ
// One floor-stiffness region over the whole floor: surface ⑥ (0.70) and braces 24 (0.18), area
// 39.74 m² (7.28 × 5.46 truncated to hundredths).
//
// Required strength as in the general method: Qr = 0.28 × 39.75 = 11.13 kN; centre of gravity
// (3640, 2730).
// Factors: joint as in the general method (Ⅱ at 2.5 kN/m 0.95, Ⅲ at 2.0 kN/m 0.7, Ⅰ 1.0);
//   deterioration grade 1: 1.0. The opening wall: opening factor Fix(40 / 1.82) / 100 = 0.21, its
//   band strength 1.0 × 0.21 < 1 kN/m gives joint factor 1.0.
// Element Q = Fix(0.01 + 100 × B × L × f) / 100, K = Fix(G × L × f):
//   X1 2.5 × 3.64 × 0.95 = 8.645 → 8.64    K 500 × 3.64 × 0.95 = 1729
//   X2 2.0 × 1.82 × 0.7 = 2.548 → 2.54     K 400 × 1.82 × 0.7 = 509.6 → 509
//   Xo 1.0 × 1.82 × 0.21 = 0.3822 → 0.38   K 200 × 1.82 × 0.21 = 76.44 → 76
//   Y1 2.5 × 5.46 = 13.65                   K 500 × 5.46 = 2730
//   Y2 2.5 × 2.73 = 6.825 → 6.82            K 500 × 2.73 = 1365
// Qw X = 11.56 (the opening wall counts in the precise method; 0.38 of it shown apart), ΣK X = 2314;
//   Qw Y = 20.47, ΣK Y = 4095.
// Centres of rigidity: y = Fix((5460 × 509 + 5460 × 76) / 2314) = Fix(3194100 / 2314) = 1380;
//   x = Fix(7280 × 1365 / 4095) = Fix(9937200 / 4095) = 2426.
// Torsion Σ K d²: X 1.38² × 1729 + 4.08² × (509 + 76) = 3292.7076 + 9738.144 = 13030.8516;
//   Y 2.426² × 2730 + 4.854² × 1365 = 16067.34948 + 32161.19634 = 48228.54582; total 61259.39742.
// Radius Fix(1000 √(61259.39742 / ΣK)) / 1000: X √26.4734 = 5.1452 → 5.145; Y √14.9596 = 3.8678 → 3.867.
// Eccentric distance: X |2730 − 1380| = 1350; Y |3640 − 2426| = 1214.
// Re = Fix(e / re + 0.5) / 1000: X 262.39 → 0.262; Y 313.94 → 0.314.
// Permissible eccentric distance Fix(1000 × re × 0.3): X 1543, Y 1160.
// Drift Fix(1000 × Qr / ΣK) / 1000: X 4.81 → 0.004, rs = Fix(250 + 0.9) = 250; Y 2.72 → 0.002,
//   rs = 500. One storey: Rs = 1, Fs = 1.
// Floor multiplier ā = 39.74 × (0.70 + 0.18) / 39.75 = 34.9712 / 39.75 = 0.880: column Ⅱ.
// Fe: X (0.15 ≤ Re < 0.30) 1000 / (0.5 + 3.33 × 0.262) = 728.6 → 0.728;
//   Y (0.30 ≤ Re < 0.45, Ⅱ) 1000 (2.3 − 0.314) / (1 + 6.66 × 0.314) = 642.5 → 0.642.
// Qd = Fe × Fs × Qw: X 0.728 × 11.56 = 8.41568 → 8.41; Y 0.642 × 20.47 = 13.14174 → 13.14.
// Score Fix(100 × Qd / Qr + 0.1) / 100: X 75.56 → 0.75 (倒壊する可能性がある);
//   Y 118.06 → 1.18 (一応倒壊しない).
TEST(SeimituHouse, OneStoreyByHand) {
    Plan pl(1);
    Project& p = pl.p;
    ScriptedMessages msg;
    SurveyEnv env{p, pl.settei, msg, {}};
    KeisanHooksSettei(env.hooks);
    Option8Choose(env, 3);  // precise method 1
    ASSERT_EQ(p.SindanHohoNO, 2);

    tesutoHausu(pl);
    siyoGyo(p, 0, "2.5", "500");
    siyoGyo(p, 1, "2.0", "400");
    siyoGyo(p, 2, "1.0", "200");
    yukaGousei(p, 1, 0, 0, 7280, 5460, 6, 0.70, 24, 0.18, 39.74);

    ZenSaiKeisan(env);

    EXPECT_DOUBLE_EQ(p.YukaMenseki[1], 39.75);
    EXPECT_DOUBLE_EQ(p.HituyoTairyoku[1], 11.13);

    const KabeList& X = p.KabeListX[1];
    const KabeList& Y = p.KabeListY[1];
    ASSERT_EQ(X.Su(), 3);
    ASSERT_EQ(Y.Su(), 2);
    // The end-quarter step leaves the lists in its own order: compare the rows as a set.
    using Row = std::tuple<double, double, double>;  // strength, stiffness, opening factor
    auto rows = [](const KabeList& l) {
        std::vector<Row> v;
        for (int r = 1; r <= l.Su(); ++r)
            v.emplace_back(l(kl::KabeListTairyoku, r), l(kl::KabeListGosei, r), l(kl::KabeListKaikoTeigen, r));
        std::sort(v.begin(), v.end());
        return v;
    };
    const std::vector<Row> xRows = rows(X), yRows = rows(Y);
    ASSERT_EQ(xRows.size(), 3u);
    EXPECT_DOUBLE_EQ(std::get<0>(xRows[0]), 0.38);
    EXPECT_DOUBLE_EQ(std::get<1>(xRows[0]), 76);
    EXPECT_DOUBLE_EQ(std::get<2>(xRows[0]), 0.21);
    EXPECT_DOUBLE_EQ(std::get<0>(xRows[1]), 2.54);
    EXPECT_DOUBLE_EQ(std::get<1>(xRows[1]), 509);
    EXPECT_DOUBLE_EQ(std::get<0>(xRows[2]), 8.64);
    EXPECT_DOUBLE_EQ(std::get<1>(xRows[2]), 1729);
    ASSERT_EQ(yRows.size(), 2u);
    EXPECT_DOUBLE_EQ(std::get<1>(yRows[0]), 1365);
    EXPECT_DOUBLE_EQ(std::get<1>(yRows[1]), 2730);

    EXPECT_DOUBLE_EQ(p.KabeTairyokuX[1], 11.56);
    EXPECT_DOUBLE_EQ(p.KaikoTairyokuX[1], 0.38);
    EXPECT_DOUBLE_EQ(p.KabeGoseiX[1], 2314);
    EXPECT_DOUBLE_EQ(p.KabeGoseiY[1], 4095);
    EXPECT_DOUBLE_EQ(p.GosinY[1], 1380);
    EXPECT_DOUBLE_EQ(p.GosinX[1], 2426);
    EXPECT_NEAR(p.NejiriGoseiX[1], 13030.8516, 1e-8);
    EXPECT_NEAR(p.NejiriGoseiY[1], 48228.54582, 1e-8);
    EXPECT_FLOAT_EQ(p.SeimituKaitenHankeiX[1], 5.145f);
    EXPECT_FLOAT_EQ(p.SeimituKaitenHankeiY[1], 3.867f);
    EXPECT_DOUBLE_EQ(p.SeimituHensinKyoriX[1], 1350);
    EXPECT_DOUBLE_EQ(p.SeimituHensinKyoriY[1], 1214);
    EXPECT_DOUBLE_EQ(p.SeimituHensinRituX[1], 0.262);
    EXPECT_DOUBLE_EQ(p.SeimituHensinRituY[1], 0.314);
    EXPECT_DOUBLE_EQ(p.SeimituKyoyoHensinKyoriX[1], 1543);
    EXPECT_DOUBLE_EQ(p.SeimituKyoyoHensinKyoriY[1], 1160);
    EXPECT_DOUBLE_EQ(p.GoseiRituX[0][1], 0.004);
    EXPECT_DOUBLE_EQ(p.GoseiRituX[1][1], 250);
    EXPECT_DOUBLE_EQ(p.GoseiRituY[0][1], 0.002);
    EXPECT_DOUBLE_EQ(p.GoseiRituY[1][1], 500);
    EXPECT_DOUBLE_EQ(p.GoseiRituX[1][0], 250);
    for (auto* g : {&p.GoseiRituX, &p.GoseiRituY}) {
        EXPECT_DOUBLE_EQ((*g)[2][1], 1);
        EXPECT_DOUBLE_EQ((*g)[3][1], 1);
    }
    EXPECT_NEAR(p.SuiheiKomenGokei[0][1], 34.9712, 1e-12);
    EXPECT_NEAR(p.SuiheiKomenGokei[4][1], 34.9712 / 39.75, 1e-12);
    EXPECT_EQ(p.SuiheiKomenSiyoUmu2[5], 1);
    EXPECT_EQ(p.SuiheiKomenSiyoUmu1[7], 1);
    EXPECT_DOUBLE_EQ(p.SeimituFeX[1], 0.728);
    EXPECT_DOUBLE_EQ(p.SeimituFeY[1], 0.642);
    EXPECT_DOUBLE_EQ(p.HoyuTairyokuX[1], 8.41);
    EXPECT_DOUBLE_EQ(p.HoyuTairyokuY[1], 13.14);

    const char* row1[] = {"11.18", "0.38", "1.000", "0.728", "8.41",  "0.75", "倒壊する可能性がある",
                          "",      "20.47", "0.00", "1.000", "0.642", "13.14", "1.18", "一応倒壊しない"};
    for (int i = 53; i <= 67; ++i) {
        if (i == 60) continue;  // the fixed caption "Ｙ"
        EXPECT_EQ(p.Label7.text(i), row1[i - 53]) << "Label7(" << i << ")";
    }
    EXPECT_EQ(p.Label7[59].back, LabelColor::fromRgb(0, 0, 0));
    EXPECT_EQ(p.Label7[59].fore, LabelColor::fromRgb(255, 192, 128));
    EXPECT_EQ(p.Label7[67].fore, LabelColor::fromRgb(255, 255, 0));
    // The general method's table is not written by the precise method.
    EXPECT_EQ(p.Label7.text(2), "");
    // Storeys the house does not have: stiffness 0 gives drift 1 and no score.
    EXPECT_DOUBLE_EQ(p.GoseiRituX[0][2], 1);
    EXPECT_EQ(p.Label7.text(70), "0.00");
    EXPECT_EQ(p.Label7.text(75), "");
    EXPECT_EQ(p.Label7.text(76), "");
    // The board summary of storey 1.
    EXPECT_EQ(p.Label1.text(4), "11.56");
    EXPECT_EQ(p.Label1.text(5), "20.47");
    EXPECT_EQ(p.Label1.text(6), "0.75");
    EXPECT_EQ(p.Label1.text(7), "1.18");
}
