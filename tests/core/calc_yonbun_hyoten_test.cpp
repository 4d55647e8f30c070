// The four-division score step: layout factor from the two end-quarter ratios, held strength and
// the result strip.
#include <gtest/gtest.h>

#include "base/vb.h"
#include "calc/yonbunkatu_hyoten.h"
#include "model/project.h"

namespace kenmora {
namespace {

TEST(YonbunHyoten, LayoutFactorFromTheTwoRatios) {
    // kyu: effective floor class (Ⅰ, Ⅱ or Ⅰ with a 4 m void, Ⅲ or Ⅱ with one).
    struct {
        double R0, R1;
        double kyu1, kyu2, kyu3;
    } cases[] = {
        {0, 0, 0, 0, 0},                // walls in neither end quarter
        {0.4, 1.0, 0.7, 0.63, 0.56},    // fⅠ 0.700, fⅢ 0.560
        {1.0, 0.4, 0.7, 0.63, 0.56},    // the order of the quarters does not matter
        {0.6, 1.0, 1.0, 0.82, 0.64},    // 0.6 ≥ half of 1.0: fⅠ 1
        {0.3, 0.9, 0.666, 0.599, 0.533},  // Fix(599.5) / 1000
        {1.0, 1.3, 1.0, 1.0, 1.0},
        {0, 0.5, 0.5, 0.45, 0.4},       // one quarter without walls
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(yonbunHaitiTeigen(c.R0, c.R1, 1), c.kyu1) << c.R0 << "/" << c.R1;
        EXPECT_DOUBLE_EQ(yonbunHaitiTeigen(c.R0, c.R1, 2), c.kyu2) << c.R0 << "/" << c.R1;
        EXPECT_DOUBLE_EQ(yonbunHaitiTeigen(c.R0, c.R1, 3), c.kyu3) << c.R0 << "/" << c.R1;
    }
}

// A project without floor groups keeps the ratios it is given (the sufficiency step stops).
Project ratios(double R0, double R1) {
    Project p;
    p.KaisuNO = 1;
    for (int s = 1; s <= 2; ++s) {
        p.JusokuRituX[0][std::size_t(s)] = p.JusokuRituY[0][std::size_t(s)] = R0;
        p.JusokuRituX[1][std::size_t(s)] = p.JusokuRituY[1][std::size_t(s)] = R1;
        p.KabeTairyokuX[s] = p.KabeTairyokuY[s] = 10;
        p.KaikoTairyokuX[s] = p.KaikoTairyokuY[s] = 2;
        p.HasiraTairyokuX[s] = p.HasiraTairyokuY[s] = 1;
        p.HituyoTairyoku[s] = 10;
    }
    p.TaTairyokuKeisu = {{{0.3, 0.3}, {0.3, 0.3}, {0.3, 0.3}}};
    p.RekkadoDK = 0.95;
    return p;
}

TEST(YonbunHyoten, HeldStrengthByConstructionAndOtherStrength) {
    // eKfl 0.700; edQu = 100 × (dK × (eKfl × Qsum)) truncated to hundredths, taken exactly
    // (0.95 × 0.7 × 12 = 7.98 although 0.7 × 12 is 8.3999… in binary).
    struct {
        const char* name;
        int KohoNO;
        bool yuKaiko, check35;
        double edQu;
        const char* qw;
        const char* qe;
    } cases[] = {
        {"opening walls beside Qw", 1, true, false, 7.98, "10.00", "2.00"},       // Qsum 12
        {"opening walls inside Qw", 1, true, true, 6.65, "8.00", "2.00"},          // Qsum 10
        {"no-opening-wall ratio", 3, false, false, 8.64, "10.00", "3.00"},         // 10 + 3
        {"traditional construction", 2, true, false, 6.65, "9.00", "1.00"},       // Qw
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Project p = ratios(0.4, 1.0);
        p.KohoNO = int16_t(c.KohoNO);
        p.YuKaikoKabeChk = c.yuKaiko;
        p.survey.Check3[5] = c.check35;
        Hyoten4bunkatuKeisan(p);
        EXPECT_DOUBLE_EQ(p.HaitiTeigenX[1], 0.7);
        EXPECT_DOUBLE_EQ(p.HoyuTairyokuX[1], c.edQu);
        EXPECT_DOUBLE_EQ(p.HoyuTairyokuY[2], c.edQu);
        EXPECT_EQ(p.Label7.text(2), c.qw);
        EXPECT_EQ(p.Label7.text(3), c.qe);
        EXPECT_EQ(p.Label7.text(4), "0.700");
        EXPECT_EQ(p.Label7.text(6), vb::Format(c.edQu, "0.00"));
    }
}

TEST(YonbunHyoten, ClassTwoMeanOfAWholeNumberOfThousandths) {
    // A three-storey house with floors of class Ⅱ: fⅠ = Fix(1000 × 0.98 / 1.6) / 1000 = 0.612 and
    // fⅢ = 0.98 / 2.0 = 0.490, so eKfl = (0.612 + 0.490) / 2 = 0.551 exactly (550.999… in binary),
    // and edQu = 0.551 × 10.59 = 5.83509 → 5.83 (0.550 would give 5.82).
    Project p = ratios(0.18, 0.80);
    p.KaisuNO = 2;
    p.YukaSiyoNO = 2;
    p.KohoNO = koho::Dento;
    p.RekkadoDK = 1;
    for (int s = 1; s <= 3; ++s) {
        p.JusokuRituX[0][std::size_t(s)] = p.JusokuRituY[0][std::size_t(s)] = 0.18;
        p.JusokuRituX[1][std::size_t(s)] = p.JusokuRituY[1][std::size_t(s)] = 0.80;
        p.KabeTairyokuX[s] = p.KabeTairyokuY[s] = 10.59;
        p.HituyoTairyoku[s] = 10;
    }
    EXPECT_DOUBLE_EQ(yonbunHaitiTeigen(0.18, 0.80, 1), 0.612);
    EXPECT_DOUBLE_EQ(yonbunHaitiTeigen(0.18, 0.80, 3), 0.49);
    Hyoten4bunkatuKeisan(p);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_DOUBLE_EQ(p.HaitiTeigenX[s], 0.551) << s;
        EXPECT_DOUBLE_EQ(p.HaitiTeigenY[s], 0.551) << s;
        EXPECT_DOUBLE_EQ(p.HoyuTairyokuX[s], 5.83) << s;
    }
    EXPECT_EQ(p.Label7.text(4), "0.551");
    EXPECT_EQ(p.Label7.text(6), "5.83");
}

TEST(YonbunHyoten, FloorClassVoidAndDeteriorationCap) {
    Project p = ratios(0.4, 1.0);
    p.YukaSiyoNO = 1;
    p.Fukinuke4mChk = true;
    p.RekkaJogen09Chk = true;
    Hyoten4bunkatuKeisan(p);
    EXPECT_DOUBLE_EQ(p.HaitiTeigenY[1], 0.63);
    // 0.9 in place of 0.95: Fix(100 × 0.9 × (0.63 × 12)) / 100 = 6.80.
    EXPECT_DOUBLE_EQ(p.HoyuTairyokuY[1], 6.8);
    EXPECT_EQ(p.Label7.text(13), "0.90");
    EXPECT_EQ(p.Label7[13].fore, LabelColor::fromRgb(255, 0, 0));
    EXPECT_EQ(p.Label7.text(15), "0.68");
    EXPECT_EQ(p.Label7.text(16), "倒壊する可能性が高い");
}

TEST(YonbunHyoten, StoreysThatAreNotPassed) {
    // A ground storey not of timber keeps its values; storeys above the building too.
    Project p = ratios(1.0, 1.0);
    p.HimokuzoWarimasi = 1.2;
    p.HaitiTeigenX[1] = 0.123;
    p.HoyuTairyokuX[1] = 4.56;
    p.HaitiTeigenX[3] = 0.789;
    Hyoten4bunkatuKeisan(p);
    EXPECT_EQ(p.HaitiTeigenX[1], 0.123);
    EXPECT_EQ(p.HoyuTairyokuX[1], 4.56);
    EXPECT_EQ(p.HaitiTeigenX[3], 0.789);
    EXPECT_DOUBLE_EQ(p.HaitiTeigenX[2], 1);
    EXPECT_EQ(p.Label7.text(8), "診断対象外");
    EXPECT_EQ(p.Label7.text(7), "");
    // edQu = 0.95 × 12 = 11.40 exactly (the binary product is 11.3999…), score 1.14.
    EXPECT_DOUBLE_EQ(p.HoyuTairyokuX[2], 11.4);
    EXPECT_EQ(p.Label7.text(24), "1.14");
}

}  // namespace
}  // namespace kenmora
