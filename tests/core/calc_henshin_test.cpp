/*
 * Checks the eccentricity-method calculation in three layers: the pure functions (layout factor,
 * floor class, score, judgement), then HensinHyotenKeisan, then BordKekkaHyoji and
 * HoyuTairyokuKeisan, which work on a whole Project. Tests fill the Project with the sums a wall
 * pass would leave, run one step and read back both the numeric fields and the label texts and
 * colours. Expected values are worked by hand with truncation, so they pin the order of rounding
 * as well as the formula. The storey helper gives a neutral storey, and a test then changes just
 * the inputs it is about.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/vb.h"
#include "calc/henshin.h"
#include "calc/hoyu_tairyoku.h"

using namespace kenmora;

namespace {

// Red, orange, yellow and cyan are the text colours of the judgement bands, from worst to best.
// kFace is a role and not an RGB value, so it matches a label that has gone back to the
// button-face background.
const LabelColor kRed = LabelColor::fromRgb(255, 0, 0);
const LabelColor kOrange = LabelColor::fromRgb(255, 192, 128);
const LabelColor kYellow = LabelColor::fromRgb(255, 255, 0);
const LabelColor kCyan = LabelColor::fromRgb(128, 255, 255);
const LabelColor kBlack = LabelColor::fromRgb(0, 0, 0);
const LabelColor kWhite = LabelColor::fromRgb(255, 255, 255);
const LabelColor kFace = LabelColor::of(LabelColor::Role::ButtonFace);

// A storey whose sums are set as the wall lists would leave them, with no eccentricity.
void storey(Project& p, int s, double qwX, double qwY, double qr) {
    // The X and Y sums are the strengths that resist in that direction, and qr is the one required
    // strength both are scored against.
    p.KabeTairyokuX[s] = qwX;
    p.KabeTairyokuY[s] = qwY;
    p.HituyoTairyoku[s] = qr;
    // The centre of gravity and the centre of strength coincide, so both eccentricities are 0 and
    // the layout factor is 1. A test that moves one centre coordinate therefore affects a single
    // direction.
    p.JusinX[s] = p.GosinTairyokuX[s] = 3000;
    p.JusinY[s] = p.GosinTairyokuY[s] = 2000;
    p.NejiriTairyokuX[s] = p.NejiriTairyokuY[s] = 10;
    // 5000 doubles as a marker: a test that still reads it after a run knows that no permissible
    // distance was worked out from a radius.
    p.KyoyoHensinKyoriX[s] = p.KyoyoHensinKyoriY[s] = 5000;
}

}  // namespace

TEST(HaitiTeigen, BandsAndFloorClasses) {
    // The rows sit on and just beside the band limits 0.15, 0.30, 0.45 and 0.60. Up to 0.30 the
    // three floor classes agree; beyond it they part, and from 0.60 on the factor stays constant.
    struct Case {
        double Re;
        double k1, k2, k3;
    } cases[] = {
        {0, 1, 1, 1},
        {0.149, 1, 1, 1},
        {0.15, 1, 1, 1},  // Fix(1000 / 0.9995) = 1000
        {0.299, 0.668, 0.668, 0.668},
        {0.30, 0.667, 0.667, 0.667},
        {0.449, 0.476, 0.463, 0.451},
        {0.45, 0.475, 0.462, 0.45},
        {0.46, 0.473, 0.46, 0.446},  // exact thousandths, not one below
        {0.498, 0.467, 0.45, 0.434},
        {0.561, 0.456, 0.434, 0.413},
        {0.599, 0.45, 0.425, 0.4},
        {0.60, 0.45, 0.425, 0.4},
        {2.5, 0.45, 0.425, 0.4},
    };
    // From 0.45 to 0.60 the expected values follow (3.3 − Re) / 6, (2.3 − Re) / 4 and (3.6 − 2 Re)
    // / 6, cut to thousandths. Re = 0.46 in class 2 gives 1.84 / 4 = 0.46 exactly, and Re = 0.561
    // in class 3 gives 2.478 / 6 = 0.413. A binary quotient a hair too low would lose a thousandth
    // in such rows.
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(HaitiTeigenKeisu(c.Re, 1), c.k1) << c.Re;
        EXPECT_DOUBLE_EQ(HaitiTeigenKeisu(c.Re, 2), c.k2) << c.Re;
        EXPECT_DOUBLE_EQ(HaitiTeigenKeisu(c.Re, 3), c.k3) << c.Re;
    }
    // No jump at the band limits: a step of 0.001 in Re moves eKfl by at most 0.001 there.
    for (double limit : {0.15, 0.45, 0.60})
        for (int kyu = 1; kyu <= 3; ++kyu)
            EXPECT_LE(std::fabs(HaitiTeigenKeisu(limit - 0.001, kyu) - HaitiTeigenKeisu(limit, kyu)), 0.0011)
                << limit << " " << kyu;
}

// Class 3 is the lowest, so a void leaves it at 3 instead of running on to 4.
TEST(HaitiTeigen, VoidLowersTheFloorClassOneStep) {
    EXPECT_EQ(yukaKyu(1, false), 1);
    EXPECT_EQ(yukaKyu(1, true), 2);
    EXPECT_EQ(yukaKyu(2, false), 2);
    EXPECT_EQ(yukaKyu(2, true), 3);
    EXPECT_EQ(yukaKyu(3, false), 3);
    EXPECT_EQ(yukaKyu(3, true), 3);
}

TEST(Hyoten, ScoreJustUnderOneNeverShowsOne) {
    struct Case {
        double edQu, Qr, shown;
    } cases[] = {
        {9.995, 10, 0.99}, {9.9995, 10, 0.99}, {9.99, 10, 0.99}, {10, 10, 1.0},
        {9.989, 10, 0.99},  // below 0.999: Fix(99.89 + 0.01)
        {7.0, 10, 0.70},   {14.99, 10, 1.49},
    };
    // From 0.999 up to 1 the 0.01 nudge before truncation is left out. For 9.9995 / 10 it would
    // turn 99.995 into 100.005 and show 1.00 for a building that falls short; without it
    // Fix(99.995) gives 0.99.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ippanHyoten(c.edQu, c.Qr), c.shown) << c.edQu;
}

// Lower limits belong to the higher band: 0.70, 1.00 and 1.50 already get the better judgement.
// Form 3 has its own wording and no fourth band, so 1.50 keeps the text and the yellow of 1.00.
TEST(Hyoten, JudgementByFormAndBand) {
    struct Case {
        double v;
        int form;
        const char* text;
        LabelColor fore;
    } cases[] = {
        {0.69, 1, "倒壊する可能性が高い", kRed},
        {0.70, 1, "倒壊する可能性がある", kOrange},
        {0.99, 2, "倒壊する可能性がある", kOrange},
        {1.00, 1, "一応倒壊しない", kYellow},
        {1.49, 4, "一応倒壊しない", kYellow},
        {1.50, 1, "倒壊しない", kCyan},
        {0.69, 3, "倒壊・崩壊の可能性が高い", kRed},
        {0.70, 3, "倒壊・崩壊の可能性がある", kOrange},
        {1.00, 3, "倒壊・崩壊の可能性が低い", kYellow},
        {1.50, 3, "倒壊・崩壊の可能性が低い", kYellow},
    };
    for (const auto& c : cases) {
        Hantei h = hyotenHantei(c.v, c.form);
        EXPECT_STREQ(h.text, c.text) << c.v << " " << c.form;
        EXPECT_EQ(h.fore, c.fore) << c.v << " " << c.form;
    }
}

TEST(HensinHyoten, RadiusRatioPermissibleDistanceAndHeldStrength) {
    Project p;
    storey(p, 1, 10, 20, 10);
    // A shift along Y is the lever arm for forces in X, so it shows up in the X results, while Y
    // keeps eccentricity 0.
    p.GosinTairyokuY[1] = 1000;  // e = 1000 mm across X
    // Both torsion sums go into both radii: 40 + 60 = 100, divided by the strength of the
    // direction in question.
    p.NejiriTairyokuX[1] = 40;
    p.NejiriTairyokuY[1] = 60;
    HensinHyotenKeisan(p);
    // re X = Fix(1000 √(100 / 10)) / 1000 = 3.162; re Y = Fix(1000 √(100 / 20)) / 1000 = 2.236.
    EXPECT_FLOAT_EQ(p.KaitenHankeiX[1], 3.162f);
    EXPECT_FLOAT_EQ(p.KaitenHankeiY[1], 2.236f);
    EXPECT_DOUBLE_EQ(p.HensinKyoriX[1], 1000);
    // The distance is in millimetres and the radius in metres, so their quotient is already in
    // thousandths: 316.25 + 0.5 is cut to 316.
    EXPECT_DOUBLE_EQ(p.HensinRituX[1], 0.316);  // Fix(1000 / 3.162 + 0.5) / 1000
    EXPECT_DOUBLE_EQ(p.HensinRituY[1], 0);
    EXPECT_DOUBLE_EQ(p.KyoyoHensinKyoriX[1], 948);  // Fix(1000 × 3.162 × 0.3)
    // Fix(1000 × 2.236 × 0.3) = Fix(670.8), cut and not rounded to 671.
    EXPECT_DOUBLE_EQ(p.KyoyoHensinKyoriY[1], 670);
    // The terms are 3.3 − 0.316 = 2.984 and 3 × (3.33 × 0.316 + 0.5) = 4.65684. They use the ratio
    // already rounded to 0.316, not the raw quotient.
    EXPECT_DOUBLE_EQ(p.HaitiTeigenX[1], 0.64);  // Fix(1000 × 2.984 / 4.65684) / 1000
    EXPECT_DOUBLE_EQ(p.HaitiTeigenY[1], 1);
    EXPECT_DOUBLE_EQ(p.HoyuTairyokuX[1], 6.4);
    EXPECT_DOUBLE_EQ(p.HoyuTairyokuY[1], 20);
    // Storey 1 keeps its X results in labels 2 to 8 and its Y results 8 further on, in 10 to 16:
    // Qw, Qe, layout factor, deterioration factor, held strength, score, judgement.
    EXPECT_EQ(p.Label7.text(4), "0.640");
    EXPECT_EQ(p.Label7.text(6), "6.40");
    EXPECT_EQ(p.Label7.text(7), "0.64");
    EXPECT_EQ(p.Label7.text(8), "倒壊する可能性が高い");
    EXPECT_EQ(p.Label7[8].fore, kRed);
    EXPECT_EQ(p.Label7[8].back, kBlack);
    EXPECT_EQ(p.Label7.text(15), "2.00");
    EXPECT_EQ(p.Label7.text(16), "倒壊しない");
    EXPECT_EQ(p.Label7[16].fore, kCyan);
}

TEST(HensinHyoten, DirectionWithoutStrength) {
    Project p;
    // With no X strength there is nothing to divide the torsion sum or the moment by. The values
    // set below are leftovers that the run has to replace, so that none of them reaches the
    // results.
    storey(p, 1, 0, 20, 10);
    p.GosinTairyokuY[1] = 500;
    p.GosinY[1] = 700;
    p.TairyokuMomentX[1] = 3.5;
    p.NejiriTairyokuX[1] = 40;
    p.HeimenMinY[1] = 0;
    p.HeimenMaxY[1] = 4000;
    p.KaikoTairyokuX[1] = 1.09;
    HensinHyotenKeisan(p);
    EXPECT_FLOAT_EQ(p.KaitenHankeiX[1], 0);
    // The strength centre is put at 2000, level with the centre of gravity, which makes the
    // eccentricity and its ratio 0 and the layout factor 1.
    EXPECT_DOUBLE_EQ(p.GosinTairyokuY[1], 2000);
    EXPECT_DOUBLE_EQ(p.GosinY[1], 2000);
    EXPECT_DOUBLE_EQ(p.TairyokuMomentX[1], 0);
    // X must be handled before Y, because Y's radius adds this sum: with the old 40 it would be
    // √(50 / 20) and not √(10 / 20).
    EXPECT_DOUBLE_EQ(p.NejiriTairyokuX[1], 0);
    EXPECT_DOUBLE_EQ(p.HensinKyoriX[1], 0);
    EXPECT_DOUBLE_EQ(p.HensinRituX[1], 0);
    EXPECT_DOUBLE_EQ(p.KyoyoHensinKyoriX[1], 5000);
    EXPECT_DOUBLE_EQ(p.HaitiTeigenX[1], 1);
    EXPECT_DOUBLE_EQ(p.HoyuTairyokuX[1], 1.09);  // the walls with openings alone
    // Y's radius uses X's torsion sum as X left it: √(10 / 20).
    EXPECT_FLOAT_EQ(p.KaitenHankeiY[1], 0.707f);

    // The αw method: Qe = Fix(100 αw Qr) / 100.
    Project q;
    storey(q, 1, 0, 20, 10.55);
    // With this switch off, Qe comes from the coefficient times the required strength: 0.13 ×
    // 10.55 = 1.3715, cut to 1.37. It is then the whole held strength, since Qw is 0.
    q.YuKaikoKabeChk = false;
    q.TaTairyokuKeisu[0][0] = 0.13;
    HensinHyotenKeisan(q);
    EXPECT_DOUBLE_EQ(q.HoyuTairyokuX[1], 1.37);  // Fix(137.15) / 100
    EXPECT_EQ(q.Label7.text(2), "0.00");
    EXPECT_EQ(q.Label7.text(3), "1.37");
}

TEST(HensinHyoten, RatioFromThePlanDepthWhenTheRadiusIsZero) {
    Project p;
    storey(p, 1, 10, 10, 10);
    // No torsion sum means a radius of 0, so the ratio is taken over the plan's extent across the
    // direction, here 5000 − 1000 = 4000. The permissible distance, which needs a radius, stays at
    // 5000.
    p.NejiriTairyokuX[1] = p.NejiriTairyokuY[1] = 0;
    p.GosinTairyokuY[1] = 800;  // e = 1200
    p.HeimenMinY[1] = 1000;
    p.HeimenMaxY[1] = 5000;
    HensinHyotenKeisan(p);
    EXPECT_DOUBLE_EQ(p.HensinRituX[1], 0.3);  // Fix(1000 × 1200 / 4000 + 0.5) / 1000
    EXPECT_DOUBLE_EQ(p.KyoyoHensinKyoriX[1], 5000);
    EXPECT_DOUBLE_EQ(p.HensinRituY[1], 0);  // no plan width
}

TEST(HensinHyoten, StrengthColumnsByConstructionAndSwitches) {
    // Qw and Qe must add up to edQu without counting a wall twice. Where the sum of 10 already
    // holds the openings (2) or the columns (3), they are taken out of Qw and shown as Qe, and the
    // total stays 10. Otherwise Qe comes on top: 10 + 2 = 12, or 10 + 0.1 × 10 = 11.
    struct Case {
        const char* what;
        int KohoNO;
        bool yuKaiko;
        int check35;
        const char *qw, *qe;
        double edQu;
    } cases[] = {
        {"openings inside Qw", 1, true, 1, "8.00", "2.00", 10},
        {"openings beside Qw", 3, true, 0, "10.00", "2.00", 12},
        {"αw", 1, false, 0, "10.00", "1.00", 11},
        {"traditional: columns beside walls", 2, true, 1, "7.00", "3.00", 10},
    };
    for (const auto& c : cases) {
        Project p;
        storey(p, 1, 10, 10, 10);
        p.KohoNO = int16_t(c.KohoNO);
        p.YuKaikoKabeChk = c.yuKaiko;
        p.survey.Check3[5] = int16_t(c.check35);
        p.KaikoTairyokuX[1] = 2;
        p.HasiraTairyokuX[1] = 3;
        p.TaTairyokuKeisu[0][0] = 0.1;
        HensinHyotenKeisan(p);
        EXPECT_EQ(p.Label7.text(2), c.qw) << c.what;
        EXPECT_EQ(p.Label7.text(3), c.qe) << c.what;
        EXPECT_DOUBLE_EQ(p.HoyuTairyokuX[1], c.edQu) << c.what;
    }
}

// Red marks a factor that the cap really lowered. A factor of exactly 0.90 passes unchanged and
// keeps the normal text colour, and the held strength uses the capped value: 10 × 0.90 = 9.
TEST(HensinHyoten, DeteriorationCap) {
    struct Case {
        double dK;
        bool cap;
        const char* text;
        LabelColor fore;
        double edQu;
    } cases[] = {
        {0.95, true, "0.90", kRed, 9},
        {0.90, true, "0.90", LabelColor::of(LabelColor::Role::ButtonText), 9},
        {0.95, false, "0.95", LabelColor::of(LabelColor::Role::ButtonText), 9.5},
    };
    for (const auto& c : cases) {
        Project p;
        storey(p, 1, 10, 10, 10);
        p.RekkadoDK = c.dK;
        p.RekkaJogen09Chk = c.cap;
        HensinHyotenKeisan(p);
        // Labels 5 and 13 show the same building-wide factor in the X and the Y row.
        for (int i : {5, 13}) {
            EXPECT_EQ(p.Label7.text(i), c.text) << c.dK;
            EXPECT_EQ(p.Label7[i].fore, c.fore) << c.dK;
        }
        EXPECT_DOUBLE_EQ(p.HoyuTairyokuX[1], c.edQu) << c.dK;
    }
}

TEST(HensinHyoten, ScoreAndJudgementRows) {
    Project p;
    storey(p, 1, 9.995, 10, 10);
    // A required strength of 0 leaves no divisor for the score, so the storey shows its strengths
    // and factors but neither score nor judgement.
    storey(p, 2, 5, 5, 0);
    p.HokokusyoNO = 3;
    p.Label7[24].back = kBlack;
    HensinHyotenKeisan(p);
    // edQu / Qr = 0.9995 shows 0.99, judged below 1.0.
    EXPECT_EQ(p.Label7.text(6), "9.99");
    EXPECT_EQ(p.Label7.text(7), "0.99");
    EXPECT_EQ(p.Label7.text(8), "倒壊・崩壊の可能性がある");
    EXPECT_EQ(p.Label7.text(15), "1.00");
    EXPECT_EQ(p.Label7.text(16), "倒壊・崩壊の可能性が低い");
    EXPECT_EQ(p.Label7[16].fore, kYellow);
    // Storey 2 without required strength: values but no score and no judgement.
    EXPECT_EQ(p.Label7.text(19), "5.00");
    EXPECT_EQ(p.Label7.text(21), "1.000");
    EXPECT_EQ(p.Label7.text(22), "1.00");
    EXPECT_EQ(p.Label7.text(23), "5.00");
    EXPECT_EQ(p.Label7.text(24), "");
    EXPECT_EQ(p.Label7.text(25), "");
    EXPECT_EQ(p.Label7[25].back, kFace);
    EXPECT_EQ(p.Label7[33].back, kFace);
}

TEST(HensinHyoten, GroundStoreyNotTimber) {
    Project p;
    storey(p, 1, 10, 10, 10);
    storey(p, 2, 10, 10, 10);
    // A surcharge above 1 marks the ground storey as not timber. Its rows show only that it lies
    // outside the diagnosis, yet its held strength is still calculated, and storey 2 is scored as
    // usual.
    p.HimokuzoWarimasi = 1.2;
    HensinHyotenKeisan(p);
    for (int i = 2; i <= 7; ++i) {
        EXPECT_EQ(p.Label7.text(i), "") << i;
        EXPECT_EQ(p.Label7.text(i + 8), "") << i + 8;
    }
    for (int i : {8, 16}) {
        EXPECT_EQ(p.Label7.text(i), "診断対象外");
        EXPECT_EQ(p.Label7[i].fore, kWhite);
        EXPECT_EQ(p.Label7[i].back, kBlack);
    }
    EXPECT_DOUBLE_EQ(p.HoyuTairyokuX[1], 10);
    EXPECT_EQ(p.Label7.text(24), "1.00");
}

// ---------------------------------------------------------------- board summary

TEST(BordKekkaHyoji, ScoresAndColours) {
    // Method 2 adds 0.1 before truncating where method 1 adds at most 0.01: 9.991 of 10 becomes
    // Fix(99.91 + 0.1) = 100 and shows 1.00, while method 1 shows 0.99 even for 9.9995.
    struct Case {
        int SindanHohoNO;
        double hoyu;
        const char* text;
        LabelColor fore;
    } cases[] = {
        {1, 9.995, "0.99", kOrange}, {1, 9.9995, "0.99", kOrange}, {1, 10, "1.00", kYellow},
        {2, 9.991, "1.00", kYellow}, {1, 6.9, "0.69", kRed},       {1, 7.0, "0.70", kOrange},
        {1, 14.9, "1.49", kYellow},  {1, 15, "1.50", kCyan},
    };
    for (const auto& c : cases) {
        Project p;
        p.SindanHohoNO = int16_t(c.SindanHohoNO);
        p.HituyoTairyoku[1] = 10;
        p.HoyuTairyokuX[1] = c.hoyu;
        p.HoyuTairyokuY[1] = 0;
        // The colour is set beforehand to show that a blank score clears the text and leaves the
        // colour alone.
        p.Label1[7].fore = kRed;
        BordKekkaHyoji(p);
        EXPECT_EQ(p.Label1.text(6), c.text) << c.hoyu;
        EXPECT_EQ(p.Label1[6].fore, c.fore) << c.hoyu;
        EXPECT_EQ(p.Label1[6].back, kBlack) << c.hoyu;
        EXPECT_EQ(p.Label1.text(7), "");
        EXPECT_EQ(p.Label1[7].fore, kRed);  // an empty score keeps its colours
    }
}

TEST(BordKekkaHyoji, StrengthsAndBlankScores) {
    Project p;
    p.display.HyojiKai = 1;
    p.KabeTairyokuX[1] = 2.00;
    p.KaikoTairyokuX[1] = 1.09;
    p.KabeTairyokuY[1] = 4;
    // Label 4 adds the openings to the wall sum, 2.00 + 1.09. No required strength is set, so the
    // scores stay blank.
    BordKekkaHyoji(p);
    EXPECT_EQ(p.Label1.text(4), "3.09");
    EXPECT_EQ(p.Label1.text(5), "4.00");
    EXPECT_EQ(p.Label1.text(6), "");
    EXPECT_EQ(p.Label1[6].back, kFace);
    // With opening mode the openings are already in the sum.
    p.survey.Check3[5] = 1;
    // The sum now includes the 1.09 of the openings, so adding it again would show 4.18.
    p.KabeTairyokuX[1] = 3.09;
    BordKekkaHyoji(p);
    EXPECT_EQ(p.Label1.text(4), "3.09");
    // Precise method: the sum alone.
    p.SindanHohoNO = 2;
    p.survey.Check3[5] = 0;
    BordKekkaHyoji(p);
    EXPECT_EQ(p.Label1.text(4), "3.09");

    // Ground storey not timber: storey 1 blank, storey 2 shown.
    Project q;
    q.HimokuzoWarimasi = 1.2;
    for (int s : {1, 2}) {
        q.HituyoTairyoku[s] = 10;
        q.HoyuTairyokuX[s] = q.HoyuTairyokuY[s] = 12;
    }
    BordKekkaHyoji(q);
    EXPECT_EQ(q.Label1.text(6), "");
    EXPECT_EQ(q.Label1[7].back, kFace);
    // The summary follows the displayed storey: the same Project shows blanks for storey 1 and 12
    // / 10 = 1.20 for storey 2.
    q.display.HyojiKai = 2;
    BordKekkaHyoji(q);
    EXPECT_EQ(q.Label1.text(6), "1.20");
    EXPECT_EQ(q.Label1.text(7), "1.20");
}

TEST(HoyuTairyokuKeisan, QuarterAreaInputKeepsTheSummary) {
    Project p;
    p.Label1.setText(4, "kept");
    p.HituyoTairyoku[1] = 10;
    // Board 5 must not touch the summary labels; the second call, with board 1, proves that the
    // same Project would otherwise have them rewritten.
    HoyuTairyokuKeisan(p, {}, HoyuBord{5});
    EXPECT_EQ(p.Label1.text(4), "kept");
    HoyuTairyokuKeisan(p, {}, HoyuBord{1});
    EXPECT_EQ(p.Label1.text(4), "0.00");
}

TEST(HoyuTairyokuKeisan, ScoreStepByMethod) {
    struct Case {
        int SindanHohoNO, HituyoTairyokuHohoNO;
        bool runs;
    } cases[] = {{1, 2, true}, {1, 1, false}, {1, 3, true},  // 3: four-division
                 {2, 1, true}, {2, 2, true}, {2, 3, true}};
    for (const auto& c : cases) {
        Project p;
        p.SindanHohoNO = int16_t(c.SindanHohoNO);
        p.HituyoTairyokuHohoNO = int16_t(c.HituyoTairyokuHohoNO);
        // 123 is a value the calculation cannot arrive at here, so finding it unchanged means the
        // score step was skipped. That happens only for method 1 with required-strength method 1.
        p.HoyuTairyokuX[1] = 123;
        p.ZumenDataSu = 1;  // one row of kind 0
        HoyuTairyokuKeisan(p, {});
        EXPECT_EQ(p.HoyuTairyokuX[1] != 123, c.runs) << c.SindanHohoNO << " " << c.HituyoTairyokuHohoNO;
        // The permissible distances are reset to 5000 whether or not the score step runs.
        EXPECT_DOUBLE_EQ(p.KyoyoHensinKyoriX[1], 5000);
        EXPECT_DOUBLE_EQ(p.SeimituKyoyoHensinKyoriY[3], 5000);
    }
}

// The calls form one sequence on a single Project, and their order matters: KeisanZumiKai
// remembers per storey that marks were drawn, and only then does a later run hand back the old
// positions to erase.
TEST(HoyuTairyokuKeisan, CentreMarksOfThePreviousRun) {
    Project p;
    SetteiData s;
    p.display.HyojiKai = 2;
    // The centres the previous run left (every run of the empty table sets them anew).
    auto centres = [&p] {
        p.GosinTairyokuX[2] = 1500;
        p.GosinTairyokuY[2] = 2500;
        p.GosinX[2] = 11;
        p.GosinY[2] = 22;
    };
    centres();
    // Unlike the strength centres, the centre of gravity survives the runs, so it is set once and
    // serves the rectangles further down.
    p.JusinX[2] = 3000;
    p.JusinY[2] = 4000;
    p.KyoyoHensinKyoriX[2] = 300;
    p.KyoyoHensinKyoriY[2] = 400;
    // Floor input before any wall input: nothing to erase, nothing marked.
    EXPECT_FALSE(HoyuTairyokuKeisan(p, s, HoyuBord{0}).kesuKigo);
    EXPECT_EQ(p.KeisanZumiKai[2], 0);
    // First run in wall input: marked, nothing erased.
    EXPECT_FALSE(HoyuTairyokuKeisan(p, s, HoyuBord{1}).kesuKigo);
    // Only the displayed storey is marked as calculated; storey 1 stays at 0.
    EXPECT_EQ(p.KeisanZumiKai[2], -1);
    EXPECT_EQ(p.KeisanZumiKai[1], 0);
    // Later runs in wall or column input erase the marks; floor input does not.
    centres();
    auto g = HoyuTairyokuKeisan(p, s, HoyuBord{3}).kesuKigo;
    ASSERT_TRUE(g);
    EXPECT_EQ(*g, (GosinKigo{1500, 2500, false, 0, 0, 0, 0}));
    EXPECT_FALSE(HoyuTairyokuKeisan(p, s, HoyuBord{0}).kesuKigo);
    // With the permissible distances shown, their rectangle goes too (centre of gravity ± e).
    p.display.m_hyoji_hensinkyori = true;
    // The distances have to be set again because the runs above put them back to 5000.
    p.KyoyoHensinKyoriX[2] = 300;
    p.KyoyoHensinKyoriY[2] = 400;
    centres();
    g = HoyuTairyokuKeisan(p, s, HoyuBord{1}).kesuKigo;
    ASSERT_TRUE(g);
    // The X distance is measured along Y and the other way round, so the rectangle is 3000 ± 400
    // wide and 4000 ± 300 high.
    EXPECT_EQ(*g, (GosinKigo{1500, 2500, true, 2600, 3700, 3400, 4300}));
    // Four-division layout: no rectangle; precise method: the centre of rigidity.
    p.HituyoTairyokuHohoNO = 3;
    EXPECT_FALSE(HoyuTairyokuKeisan(p, s, HoyuBord{1}).kesuKigo->kyori);
    p.SindanHohoNO = 2;
    p.SeimituKyoyoHensinKyoriX[2] = 100;
    p.SeimituKyoyoHensinKyoriY[2] = 200;
    centres();
    g = HoyuTairyokuKeisan(p, s, HoyuBord{1}).kesuKigo;
    // The precise method takes its own centre (11, 22) and its own distances, crossed in the same
    // way: 3000 ± 200 and 4000 ± 100.
    EXPECT_EQ(*g, (GosinKigo{11, 22, true, 2800, 3900, 3200, 4100}));
}
