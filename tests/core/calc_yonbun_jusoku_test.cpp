// End-quarter required strength per floor area, required strength and sufficiency ratio.
#include <gtest/gtest.h>

#include <array>

#include "calc/hituyo_tairyoku.h"
#include "calc/yonbunkatu_jusoku.h"
#include "calc/yonbunkatu_menseki.h"
#include "calc_plan_fixture.h"

namespace kenmora {
namespace {

using testing::Plan;

// The steps of the four-division score that come before the layout factor.
void jusoku(Plan& pl) {
    HituyoTairyokuKeisan(pl.p, pl.settei);
    SikakuTanbuSyukei(pl.p);
    KoyaTanbuSyukei(pl.p);
    Jusoku4bunkatuKeisan(pl.p);
}

Plan fourDivision(int storeys, bool hitai1) {
    Plan pl(storeys);
    pl.p.HituyoTairyokuHohoNO = 3;
    pl.p.Hitai1Chk = hitai1;
    return pl;
}

TEST(YonbunJusoku, ThreeStoreyCoefficientsFromTheAreaRatio) {
    struct {
        int weight;
        double A1, A2;
        double row11, row02;
    } cases[] = {
        {0, 100, 50, 0.50, 0.40},  // Rf 0.50: K1 0.70, K2 1.44
        {1, 100, 50, 0.64, 0.58},
        {2, 100, 50, 0.94, 0.87},  // K1 0.77, K2 1.36
        {0, 100, 5, 0.33, 0.56},   // Rf 0.05 taken as 0.1: K1 0.46, K2 2.00
        {0, 0, 50, 0.33, 0.56},    // no floor on storey 1: Rf 0.1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "weight " << c.weight << ", areas " << c.A1 << " / " << c.A2);
        Plan pl = fourDivision(3, false);
        pl.rect(1, 0, 0, 8000, 8000);  // some floor group, or nothing is computed
        pl.p.TatemonoSiyoNO = int16_t(c.weight);
        pl.p.YukaMenseki = {0, c.A1, c.A2, 20};
        pl.p.HituyoTairyokuKeisu = {0, 1.11, 2.22, 3.33};
        Jusoku4bunkatuKeisan(pl.p);
        const auto& T = pl.p.TanbuHituyoKeisu;
        EXPECT_DOUBLE_EQ(T[1][1], c.row11);
        EXPECT_DOUBLE_EQ(T[0][2], c.row02);
        // The other rows follow the storeys' own coefficients, and (0, 1) the weight.
        const std::array<double, 3> own = {0.28, 0.40, 0.64};
        EXPECT_DOUBLE_EQ(T[0][1], own[std::size_t(c.weight)]);
        EXPECT_DOUBLE_EQ(T[2][1], 1.11);
        EXPECT_DOUBLE_EQ(T[1][2], 2.22);
        EXPECT_DOUBLE_EQ(T[0][3], 3.33);
    }
}

TEST(YonbunJusoku, TwoStoreyRequiredStrengthByTheStoreysOverTheQuarter) {
    // Storey 1 8000 × 6170: its left quarter (x < 2000) is 12.34 m² and storey 2 (x 1000..5000)
    // stands over part of it, so the whole quarter takes 0.83; over the right quarter (x > 6000)
    // there is nothing, 0.28. Storey 2's own left quarter (x < 2000) is 6.17 m² at 0.37.
    struct {
        bool kiriage;
        double left, right, upper;
    } cases[] = {
        {false, 10.24, 3.46, 2.28},  // 10.2422, 3.4552, 2.2829
        {true, 10.25, 3.46, 2.29},
    };
    for (const auto& c : cases) {
        Plan pl = fourDivision(2, true);
        pl.p.KiriageChk = c.kiriage;
        pl.rect(1, 0, 0, 8000, 6170);
        pl.rect(2, 1000, 0, 5000, 6170);
        jusoku(pl);
        const Project& p = pl.p;
        EXPECT_DOUBLE_EQ(p.TanbuMenseki[0][1], 12.34);
        EXPECT_DOUBLE_EQ(p.TanbuMenseki[1][1], 12.34);
        EXPECT_DOUBLE_EQ(p.TanbuHituyoTairyokuY[0][1], c.left);
        EXPECT_DOUBLE_EQ(p.TanbuHituyoTairyokuY[1][1], c.right);
        EXPECT_DOUBLE_EQ(p.TanbuHituyoTairyokuY[0][2], c.upper);
        // No walls yet: every ratio 0.
        EXPECT_EQ(p.JusokuRituY[0][1], 0);
    }
}

TEST(YonbunJusoku, SufficiencyRatios) {
    // One heavy storey, 0.40 kN/m²: quarters of 10 m² require 4.00 kN.
    Plan pl = fourDivision(1, true);
    pl.p.TatemonoSiyoNO = 1;
    pl.rect(1, 0, 0, 8000, 5000);  // x quarters 2000 × 5000, y quarters 8000 × 1250
    pl.p.TanbuTairyokuY[0][1] = 5.0;
    pl.p.TanbuTairyokuY[1][1] = 3.999;
    pl.p.TanbuTairyokuX[0][1] = 0;
    pl.p.TanbuTairyokuX[1][1] = 12.5;
    jusoku(pl);
    const Project& p = pl.p;
    EXPECT_DOUBLE_EQ(p.TanbuHituyoTairyokuY[0][1], 4.0);
    EXPECT_DOUBLE_EQ(p.JusokuRituY[0][1], 1.25);
    EXPECT_DOUBLE_EQ(p.JusokuRituY[1][1], 0.99);  // truncated
    EXPECT_DOUBLE_EQ(p.JusokuRituX[0][1], 0);
    EXPECT_DOUBLE_EQ(p.JusokuRituX[1][1], 3.12);  // 12.5 / 4.0
    // Storeys above the building are left alone.
    EXPECT_EQ(p.TanbuHituyoTairyokuY[0][2], 0);
}

TEST(YonbunJusoku, AQuarterWithoutFloorAreaRequiresNothing) {
    // The storey's extent reaches x 12000 (lines 3000 and 9000) while its floor stops at 6000.
    Plan pl = fourDivision(1, true);
    pl.rect(1, 0, 0, 6000, 8000);
    HituyoTairyokuKeisan(pl.p, pl.settei);
    pl.p.HeimenMaxX[1] = 12000;
    pl.p.TanbuTairyokuY[1][1] = 7;
    SikakuTanbuSyukei(pl.p);
    KoyaTanbuSyukei(pl.p);
    Jusoku4bunkatuKeisan(pl.p);
    EXPECT_EQ(pl.p.TanbuMenseki[1][1], 0);
    EXPECT_EQ(pl.p.TanbuHituyoTairyokuY[1][1], 0);
    EXPECT_EQ(pl.p.JusokuRituY[1][1], 0);
    EXPECT_DOUBLE_EQ(pl.p.TanbuMenseki[0][1], 24.0);
}

TEST(YonbunJusoku, SurchargesAndTheCoefficientTable) {
    struct {
        const char* name;
        double himokuzo;
        double keijo, nyuryoku;
        bool nyuryokuChosen;
        double want;  // corrected coefficient of storey 1 with nothing above, light, 必耐1
    } cases[] = {
        {"none", 1, 1, 1, false, 0.28},
        {"non-timber ground storey", 1.2, 1, 1, false, 1.2 * 0.28},
        {"the plan's surcharge when larger", 1, 1.3, 1.15, false, 1.3 * 0.28},
        {"the entered one when chosen", 1, 1.3, 1.15, true, 1.15 * 0.28},
        {"the entered one when not smaller", 1, 1.15, 1.3, false, 1.3 * 0.28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Plan pl = fourDivision(1, true);
        pl.rect(1, 0, 0, 8000, 5000);
        HituyoTairyokuKeisan(pl.p, pl.settei);
        pl.p.HimokuzoWarimasi = c.himokuzo;
        pl.p.KeijoWarimasi[1] = c.keijo;
        pl.p.KeijoWarimasiNyuryoku[1] = c.nyuryoku;
        pl.p.survey.Check3[2] = c.nyuryokuChosen ? 1 : 0;
        Jusoku4bunkatuKeisan(pl.p);
        EXPECT_DOUBLE_EQ(pl.p.TanbuHituyoKeisuHosei[0][1], c.want);
        EXPECT_DOUBLE_EQ(pl.p.TanbuHituyoKeisu31Hosei[0][1], c.want);
    }

    // 必耐2 with the table-3.1 switch takes the table whatever the storeys' own coefficients.
    for (bool t31 : {false, true}) {
        Plan pl = fourDivision(2, false);
        pl.p.Jusoku31Hoho = t31;
        pl.rect(1, 0, 0, 8000, 8000);
        pl.rect(2, 0, 0, 8000, 8000);
        HituyoTairyokuKeisan(pl.p, pl.settei);
        pl.p.HituyoTairyokuKeisu = {0, 0.5, 0.25, 0};
        Jusoku4bunkatuKeisan(pl.p);
        EXPECT_DOUBLE_EQ(pl.p.TanbuHituyoKeisu[1][1], 0.5);
        EXPECT_DOUBLE_EQ(pl.p.TanbuHituyoKeisu31[1][1], 0.83);
        // Left quarters 2000 × 8000 = 16 m², storey 1's under storey 2.
        EXPECT_DOUBLE_EQ(pl.p.TanbuHituyoTairyokuY[0][1], t31 ? 13.28 : 8.0);
        EXPECT_DOUBLE_EQ(pl.p.TanbuHituyoTairyokuY[0][2], t31 ? 5.92 : 4.0);
    }
}

TEST(YonbunJusoku, AdjustedAreasOfTheBreakdownPage) {
    Plan pl = fourDivision(2, true);
    pl.rect(1, 0, 0, 8000, 5000);
    pl.rect(2, 0, 0, 8000, 5000);
    pl.attic(2, 0, 0, 1000, 1000, "2.1");  // counts in storey 1's left quarter too
    pl.p.TanbuYukaMensekiHosei[0][1] = 11.02;
    pl.p.TanbuYukaMensekiHosei[0][2] = 9.97;
    jusoku(pl);
    EXPECT_DOUBLE_EQ(pl.p.TanbuMenseki[0][1], 11.0);  // 10 + 1.0 of storey 2's attic
    EXPECT_DOUBLE_EQ(pl.p.TanbuMenseki[0][2], 11.0);
    pl.p.Utiwake4bunkatuChk = true;
    Jusoku4bunkatuKeisan(pl.p);
    EXPECT_DOUBLE_EQ(pl.p.TanbuMenseki[0][1], 11.02);
    EXPECT_DOUBLE_EQ(pl.p.TanbuMenseki[0][2], 9.97);
    EXPECT_DOUBLE_EQ(pl.p.TanbuMenseki[1][2], 0);  // adjusted areas replace every quarter
    EXPECT_DOUBLE_EQ(pl.p.TanbuHituyoTairyokuY[0][1], 9.15);  // 11.02 × 0.83 = 9.1466
}

TEST(YonbunJusoku, NothingIsRecomputedWithoutFloorGroups) {
    Plan pl = fourDivision(1, true);
    pl.p.TanbuMenseki[0][1] = 7;
    pl.p.TanbuHituyoTairyokuY[0][1] = 7;
    pl.p.JusokuRituY[0][1] = 7;
    pl.p.TanbuHituyoKeisu[0][1] = 7;
    Jusoku4bunkatuKeisan(pl.p);
    EXPECT_EQ(pl.p.TanbuMenseki[0][1], 7);
    EXPECT_EQ(pl.p.TanbuHituyoTairyokuY[0][1], 7);
    EXPECT_EQ(pl.p.JusokuRituY[0][1], 7);
    EXPECT_EQ(pl.p.TanbuHituyoKeisu[0][1], 7);
}

}  // namespace
}  // namespace kenmora
