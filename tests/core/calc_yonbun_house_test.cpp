// A one-storey house scored by the four-division method through the whole recalculation and
// checked against a calculation by hand.
#include <gtest/gtest.h>

#include "calc/saikeisan.h"
#include "calc_house_fixture.h"
#include "survey/hanei.h"
#include "calc/kabe_siyo.h"

using namespace kenmora;
using kenmora::testing::tesutoHausu;
using kenmora::testing::Plan;

// The house: one storey, light roof, floor 7280 × 5460 mm, floor class Ⅰ, dK 0.95, required
// strength by the simplified method with the four-division check, 必耐1 (fixed coefficients).
// Walls (base strength per metre: ① 2.5, ② 2.0, ③ 1.0 kN/m), as in the eccentricity house:
//   X1  y = 0      x 0..3640      ①  joint Ⅱ          Q  8.64
//   X2  y = 5460   x 0..1820      ②  joint Ⅲ          Q  2.54
//   Xo  y = 5460   x 1820..3640   ③  window opening   Q  1.09 (counted apart, Qe)
//   Y1  x = 0      y 0..5460      ①                   Q 13.65
//   Y2  x = 7280   y 0..2730      ①                   Q  6.82
// Qr = 0.28 × 39.75 = 11.13 kN.
// Quarter lines: x 7280 / 4 = 1820 and 5460; y 5460 / 4 = 1365 and 4095.
// Quarter areas: 1820 × 5460 = 7280 × 1365 = 9.9372 m² → 9.93 m² each, nothing above.
// Required strength per quarter: 9.93 × 0.28 = 2.7804 → 2.78 kN.
// Walls within 20 mm of a quarter line or beyond it: left Y1 13.65, right Y2 6.82, bottom X1
//   8.64, top X2 2.54 (the opening wall counts only with openings in the check).
// Ratios Fix(100 × Q / 2.78) / 100: left 4.91, right 2.45, bottom 3.10, top 0.91.
// eKfl, floor class Ⅰ: Y both ratios ≥ 1 → 1.000; X 0.91 < half of 3.10 →
//   Fix(1000 × (3.10 + 0.91) / (2 × 3.10)) / 1000 = Fix(646.77) / 1000 = 0.646.
// edQu = Fix(100 × (0.95 × (eKfl × (Qw + Qe)))) / 100:
//   X 0.95 × 0.646 × 12.27 = 7.5301 → 7.53;  Y 0.95 × 1 × 20.47 = 19.4465 → 19.44.
// Scores Fix(100 × edQu / Qr + 0.01) / 100: X 7.53 / 11.13 = 0.6765 → 0.67 (倒壊する可能性が高い);
//   Y 19.44 / 11.13 = 1.7466 → 1.74 (倒壊しない).
TEST(YonbunHouse, OneStoreyByHand) {
    Plan pl(1);
    Project& p = pl.p;
    tesutoHausu(pl);
    p.KabeSiyoData(siyo::SiyoKijunTairyoku, 0) = Cell::str("2.5");
    p.KabeSiyoData(siyo::SiyoKijunTairyoku, 1) = Cell::str("2.0");
    p.KabeSiyoData(siyo::SiyoKijunTairyoku, 2) = Cell::str("1.0");
    p.Label5.setText(5, "0.95");
    p.survey.Option19[5] = false;
    p.survey.Option19[6] = true;
    p.Hitai1Chk = true;

    ScriptedMessages msg;
    SurveyEnv env{p, pl.settei, msg, {}};
    KeisanHooksSettei(env.hooks);
    ZenSaiKeisan(env);

    ASSERT_EQ(p.HituyoTairyokuHohoNO, 3);
    EXPECT_DOUBLE_EQ(p.HituyoTairyoku[1], 11.13);
    for (int q = 0; q < 4; ++q) EXPECT_DOUBLE_EQ(p.TanbuMenseki[std::size_t(q)][1], 9.93) << q;
    EXPECT_DOUBLE_EQ(p.TanbuHituyoKeisuHosei[0][1], 0.28);
    for (int i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(p.TanbuHituyoTairyokuX[std::size_t(i)][1], 2.78);
        EXPECT_DOUBLE_EQ(p.TanbuHituyoTairyokuY[std::size_t(i)][1], 2.78);
    }
    EXPECT_DOUBLE_EQ(p.TanbuTairyokuY[0][1], 13.65);
    EXPECT_DOUBLE_EQ(p.TanbuTairyokuY[1][1], 6.82);
    EXPECT_DOUBLE_EQ(p.TanbuTairyokuX[0][1], 8.64);
    EXPECT_DOUBLE_EQ(p.TanbuTairyokuX[1][1], 2.54);
    EXPECT_DOUBLE_EQ(p.JusokuRituY[0][1], 4.91);
    EXPECT_DOUBLE_EQ(p.JusokuRituY[1][1], 2.45);
    EXPECT_DOUBLE_EQ(p.JusokuRituX[0][1], 3.1);
    EXPECT_DOUBLE_EQ(p.JusokuRituX[1][1], 0.91);
    EXPECT_DOUBLE_EQ(p.HaitiTeigenX[1], 0.646);
    EXPECT_DOUBLE_EQ(p.HaitiTeigenY[1], 1);
    EXPECT_DOUBLE_EQ(p.HoyuTairyokuX[1], 7.53);
    EXPECT_DOUBLE_EQ(p.HoyuTairyokuY[1], 19.44);

    // The end-quarter tables: the top one (X0) holds X2, the bottom one (X1) holds X1.
    ASSERT_EQ(p.TanbuKabeX[1][0].gyoSu(), 1);
    EXPECT_EQ(p.TanbuKabeX[1][0](0, 1), 5460);
    EXPECT_EQ(p.TanbuKabeX[1][0](1, 1), 2);
    EXPECT_EQ(p.TanbuKabeX[1][0](2, 1), 1820);
    EXPECT_EQ(p.TanbuKabeX[1][0](3, 1), 2.54);
    ASSERT_EQ(p.TanbuKabeX[1][1].gyoSu(), 1);
    EXPECT_EQ(p.TanbuKabeX[1][1](3, 1), 8.64);
    ASSERT_EQ(p.TanbuKabeY[1][0].gyoSu(), 1);
    ASSERT_EQ(p.TanbuKabeY[1][1].gyoSu(), 1);
    // The X list stands from the top down with coded starts: X2, Xo, X1.
    const KabeList& X = p.KabeListX[1];
    EXPECT_EQ(X(kl::KabeListSiyoNo, 1), 2);
    EXPECT_EQ(X(kl::KabeListKiten, 2), 200000 - 1820);
    EXPECT_EQ(X(kl::KabeListSiyoNo, 3), 1);

    const char* row1[] = {"11.18", "1.09", "0.646", "0.95", "7.53", "0.67", "倒壊する可能性が高い",
                          "",      "20.47", "0.00", "1.000", "0.95", "19.44", "1.74", "倒壊しない"};
    for (int k = 2; k <= 16; ++k) {
        if (k == 9) continue;  // the fixed caption "Ｙ"
        EXPECT_EQ(p.Label7.text(k), row1[k - 2]) << "Label7(" << k << ")";
    }
    EXPECT_EQ(p.Label1.text(6), "0.67");
    EXPECT_EQ(p.Label1.text(7), "1.74");
}
