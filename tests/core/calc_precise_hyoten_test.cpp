// The score step of the precise method: drift and stiffness ratio, floor diaphragms, Fe, Qd and
// the score table, from sums set as the wall strength collection leaves them.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/vb.h"
#include "calc/seimitu.h"
#include "model_row_fixture.h"

using namespace kenmora;

TEST(SeimituHyoten, ReciprocalOfTheDrift) {
    struct Case {
        const char* name;
        double kaku, Qr, K, rs;
    } cases[] = {
        {"drift 0.002", 0.002, 10, 5000, 500},
        {"drift 0.003 rounds up from a tenth", 0.003, 15, 5000, 334},
        {"drift 0.004", 0.004, 20, 5000, 250},
        {"no stiffness: drift 1", 1, 10, 0, 1},
        // A drift under 0.001 truncates to 0: the reciprocal comes from the drift itself, so the
        // stiffest storey is not the one reduced most.
        {"drift 0.0005 truncated to 0", 0, 2.5, 5000, 2000},
        {"drift 0.0008 truncated to 0", 0, 4, 5000, 1250},
        {"no required strength: no drift, no reciprocal", 0, 0, 5000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(GyakuSu(c.kaku, c.Qr, c.K), c.rs);
    }
}

TEST(SeimituHyoten, StiffnessReductionFs) {
    struct Case {
        double Rs, Fs;
    } cases[] = {{0.59, 0.983}, {0, 0.5}, {0.3, 0.666}, {0.6, 1}, {1.2, 1}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(GoseiTeigen(c.Rs), c.Fs) << "Rs " << c.Rs;
}

namespace {

// A storey as the collection leaves it, the same in X and Y: stiffness sum K, strength Qw,
// required strength Qr, centres on the centre of gravity unless moved.
void kai(Project& p, int s, double K, double Q, double Qr, double menseki = 50) {
    p.KabeGoseiX[s] = p.KabeGoseiY[s] = K;
    p.KabeTairyokuX[s] = p.KabeTairyokuY[s] = Q;
    p.HituyoTairyoku[s] = Qr;
    p.YukaMenseki[s] = menseki;
    p.HeimenMaxX[s] = p.HeimenMaxY[s] = 9100;
    for (int k = 1; k <= 3; ++k) {
        p.SeimituKyoyoHensinKyoriX[k] = 5000;
        p.SeimituKyoyoHensinKyoriY[k] = 5000;
    }
}

// A floor-stiffness region's first row: multiplier m, brace multiplier b (a cell), area A.
void region(Project& p, int no, int kai, double A, double m, const Cell& b, int siyo = 3, int hiuti = 17) {
    const int r = kenmora::testing::addRow(p, kind::YukaGousei, 0, 0, 0, 0, kai, no);
    CellTable& z = p.ZumenData;
    z(col::ZumenSenHaba, r) = Cell::dbl(m);
    z(col::YukaGouseiSiyo, r) = Cell::integer(int16_t(siyo));
    z(col::YukaGouseiMenseki, r) = Cell::dbl(A);
    z(col::YukaGouseiHiuti, r) = Cell::integer(int16_t(hiuti));
    z(col::YukaGouseiHiutiBairitu, r) = b;
    p.YukaGouseiSu = std::max<int16_t>(p.YukaGouseiSu, int16_t(no));
}

}  // namespace

TEST(SeimituHyoten, StiffnessRatioOverTheStoreys) {
    struct Case {
        const char* name;
        int kaisu;
        double K1, Qr1, K2, Qr2;
        double rs1, rs2, Rs1, Rs2, Fs1, Fs2;
    } cases[] = {
        {"one storey", 1, 5000, 20, 0, 0, 250, 1, 1, 0, 1, 0.5},
        {"two storeys with equal reciprocals", 2, 5000, 20, 2500, 10, 250, 250, 1, 1, 1, 1},
        // rs 250 and 100, mean 175.
        {"soft upper storey", 2, 5000, 20, 1000, 10, 250, 100, 1.42, 0.57, 1, 0.952},
        // The ground storey's drift 0.0004 truncates to 0; its reciprocal 2500 keeps it out of the
        // reduction and the far softer upper storey takes it.
        {"very stiff ground storey", 2, 50000, 20, 2500, 10, 2500, 250, 1.81, 0.18, 1, 0.588},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project p;
        p.SindanHohoNO = 2;
        p.KaisuNO = int16_t(c.kaisu - 1);
        kai(p, 1, c.K1, 30, c.Qr1);
        kai(p, 2, c.K2, 30, c.Qr2);
        SeimituHyotenKeisan(p);
        for (auto* g : {&p.GoseiRituX, &p.GoseiRituY}) {
            EXPECT_DOUBLE_EQ((*g)[1][1], c.rs1);
            EXPECT_DOUBLE_EQ((*g)[1][2], c.rs2);
            EXPECT_DOUBLE_EQ((*g)[1][0], c.kaisu == 1 ? c.rs1 : c.rs1 + c.rs2);
            EXPECT_DOUBLE_EQ((*g)[2][1], c.Rs1);
            EXPECT_DOUBLE_EQ((*g)[2][2], c.Rs2);
            EXPECT_DOUBLE_EQ((*g)[3][1], c.Fs1);
            EXPECT_DOUBLE_EQ((*g)[3][2], c.Fs2);
        }
        // The drift column keeps the truncated drift the page prints.
        EXPECT_DOUBLE_EQ(p.GoseiRituX[0][1], vb::Fix(1000 * c.Qr1 / c.K1) / 1000);
        EXPECT_EQ(p.Label7.text(55), vb::Format(c.Fs1, "0.000"));
    }
}

TEST(SeimituHyoten, NonTimberGroundStorey) {
    for (int hoho : {1, 2}) {
        SCOPED_TRACE(hoho);
        Project p;
        p.SindanHohoNO = 2;
        p.KaisuNO = 2;
        p.HituyoTairyokuHohoNO = int16_t(hoho);
        p.HimokuzoWarimasi = 1.2;
        p.KaiHokoKeisu[2] = {0.81, 0.82, 0.83, 0.84};
        p.KaiHokoKeisu[3] = {0.91, 0.92, 0.93, 0.94};
        for (int s = 1; s <= 3; ++s) kai(p, s, 5000, 20, 10);
        p.KabeGoseiX[1] = 100;  // far softer: its own ratio would give 0.5
        SeimituHyotenKeisan(p);
        const int a = hoho == 1 ? 0 : 2;
        EXPECT_DOUBLE_EQ(p.GoseiRituX[3][1], hoho == 1 ? 0.7 : 1);
        EXPECT_DOUBLE_EQ(p.GoseiRituY[3][1], hoho == 1 ? 0.7 : 1);
        EXPECT_DOUBLE_EQ(p.GoseiRituX[3][2], p.KaiHokoKeisu[2][a]);
        EXPECT_DOUBLE_EQ(p.GoseiRituY[3][2], p.KaiHokoKeisu[2][a + 1]);
        EXPECT_DOUBLE_EQ(p.GoseiRituX[3][3], p.KaiHokoKeisu[3][a]);
        EXPECT_DOUBLE_EQ(p.GoseiRituY[3][3], p.KaiHokoKeisu[3][a + 1]);
        for (int i = 53; i <= 58; ++i) {
            EXPECT_EQ(p.Label7.text(i), "") << i;
            EXPECT_EQ(p.Label7.text(i + 8), "") << i + 8;
        }
        for (int i : {59, 67}) {
            EXPECT_EQ(p.Label7.text(i), "診断対象外");
            EXPECT_EQ(p.Label7[i].fore, LabelColor::fromRgb(255, 255, 255));
            EXPECT_EQ(p.Label7[i].back, LabelColor::fromRgb(0, 0, 0));
        }
        // Storey 2 keeps its row, with the entered factor.
        EXPECT_EQ(p.Label7.text(72), vb::Format(p.KaiHokoKeisu[2][a], "0.000"));
        EXPECT_EQ(p.Label7.text(75), vb::Format(vb::Fix(100 * p.HoyuTairyokuX[2] / 10 + 0.1) / 100, "0.00"));
    }
}

// Fe of an eccentricity ratio of 0.350 by the storey's average floor multiplier: column Ⅰ from
// 1.0, Ⅱ from 0.5, Ⅲ below (and without any region).
TEST(SeimituHyoten, FeByAverageFloorMultiplier) {
    struct Case {
        const char* name;
        double m;  // multiplier of one region over the whole floor, < 0: no region
        double Fe;
    } cases[] = {
        {"ā = 1.0: column Ⅰ", 1.0, 0.590},
        {"ā = 0.5: column Ⅱ", 0.5, 0.585},
        {"ā = 0.49: column Ⅲ", 0.49, 0.580},
        {"no region: ā = 0, column Ⅲ", -1, 0.580},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project p;
        p.SindanHohoNO = 2;
        kai(p, 1, 1000, 20, 10, 50);
        // Radius √((2000 + 2000) / 1000) = 2 m; centre of rigidity 700 mm from the centre of
        // gravity in both directions: Re = Fix(700 / 2 + 0.5) / 1000 = 0.350.
        p.NejiriGoseiX[1] = p.NejiriGoseiY[1] = 2000;
        p.JusinX[1] = p.JusinY[1] = 3000;
        p.GosinX[1] = p.GosinY[1] = 3700;
        if (c.m >= 0) region(p, 1, 1, 50, c.m, Cell::integer(0));
        SeimituHyotenKeisan(p);
        EXPECT_FLOAT_EQ(p.SeimituKaitenHankeiX[1], 2.0f);
        EXPECT_DOUBLE_EQ(p.SeimituHensinRituX[1], 0.35);
        EXPECT_DOUBLE_EQ(p.SeimituHensinRituY[1], 0.35);
        EXPECT_DOUBLE_EQ(p.SeimituKyoyoHensinKyoriX[1], 600);
        EXPECT_DOUBLE_EQ(p.SeimituFeX[1], c.Fe);
        EXPECT_DOUBLE_EQ(p.SeimituFeY[1], c.Fe);
        EXPECT_DOUBLE_EQ(p.HoyuTairyokuX[1], vb::Fix(100 * (c.Fe * 20) + 0.01) / 100);
    }
}

TEST(SeimituHyoten, ZeroStiffnessKeepsTheRadiusRuleOfThePlanDepth) {
    Project p;
    p.SindanHohoNO = 2;
    kai(p, 1, 0, 5, 10);
    p.JusinY[1] = 2000;
    p.GosinY[1] = 2455;  // |e| = 455 over a depth of 9100: 0.05
    SeimituHyotenKeisan(p);
    EXPECT_FLOAT_EQ(p.SeimituKaitenHankeiX[1], 0);
    EXPECT_DOUBLE_EQ(p.SeimituHensinRituX[1], 0.05);
    EXPECT_DOUBLE_EQ(p.SeimituKyoyoHensinKyoriX[1], 5000);
    EXPECT_DOUBLE_EQ(p.GoseiRituX[0][1], 1);
    EXPECT_DOUBLE_EQ(p.GoseiRituX[1][1], 1);
}

TEST(SeimituHyoten, ScoreTable) {
    struct Case {
        const char* name;
        int koho, hokokusyo;
        double Qw, sonota, Qr;
        const char* qwo;
        const char* qw;
        const char* score;
        const char* hantei;
        LabelColor fore;
    } cases[] = {
        // Qd / Qr = 0.999 shows 1.00 (+0.1 hundredths).
        {"0.999 shows 1.00", 1, 1, 9.99, 2.0, 10, "7.99", "2.00", "1.00", "一応倒壊しない",
         LabelColor::fromRgb(255, 255, 0)},
        {"traditional construction shows the columns apart", 2, 1, 15, 3.5, 10, "11.50", "3.50", "1.50", "倒壊しない",
         LabelColor::fromRgb(128, 255, 255)},
        {"form 3 words", 1, 3, 15, 0, 10, "15.00", "0.00", "1.50", "倒壊・崩壊の可能性が低い",
         LabelColor::fromRgb(255, 255, 0)},
        {"0.699 shows 0.70", 1, 1, 6.99, 0, 10, "6.99", "0.00", "0.70", "倒壊する可能性がある",
         LabelColor::fromRgb(255, 192, 128)},
        {"low", 1, 3, 6.8, 0, 10, "6.80", "0.00", "0.68", "倒壊・崩壊の可能性が高い", LabelColor::fromRgb(255, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project p;
        p.SindanHohoNO = 2;
        p.KohoNO = int16_t(c.koho);
        p.HokokusyoNO = int16_t(c.hokokusyo);
        kai(p, 1, 5000, c.Qw, c.Qr);
        (c.koho == 2 ? p.HasiraTairyokuX : p.KaikoTairyokuX)[1] = c.sonota;
        SeimituHyotenKeisan(p);
        EXPECT_EQ(p.Label7.text(53), c.qwo);
        EXPECT_EQ(p.Label7.text(54), c.qw);
        EXPECT_EQ(p.Label7.text(55), "1.000");
        EXPECT_EQ(p.Label7.text(56), "1.000");
        EXPECT_EQ(p.Label7.text(57), vb::Format(c.Qw, "0.00"));
        EXPECT_EQ(p.Label7.text(58), c.score);
        EXPECT_EQ(p.Label7.text(59), c.hantei);
        EXPECT_EQ(p.Label7[59].fore, c.fore);
        EXPECT_EQ(p.Label7[59].back, LabelColor::fromRgb(0, 0, 0));
    }
}

TEST(SeimituHyoten, NoRequiredStrengthShowsNoScore) {
    Project p;
    p.SindanHohoNO = 2;
    kai(p, 1, 5000, 12, 0);
    p.Label7.setText(58, "0.99");
    p.Label7.setText(59, "倒壊する可能性がある");
    SeimituHyotenKeisan(p);
    EXPECT_EQ(p.Label7.text(57), "12.00");
    EXPECT_EQ(p.Label7.text(58), "");
    EXPECT_EQ(p.Label7.text(59), "");
    EXPECT_EQ(p.Label7[59].back, LabelColor::of(LabelColor::Role::ButtonFace));
    EXPECT_EQ(p.Label7.text(66), "");
    EXPECT_EQ(p.Label7.text(67), "");
}

TEST(SuiheiKomenSyukei, RegionsByStorey) {
    Project p;
    p.ZumenDataSu = 0;
    region(p, 1, 1, 20, 1.0, Cell::dbl(0.5), 3, 19);   // 20 × 1.5 = 30
    region(p, 2, 1, 10, 2.0, Cell::str(""), 1, 26);    // empty brace multiplier: 10 × 2 = 20
    region(p, 3, 2, 30, 0.7, Cell::integer(0), 6, 24); // brace 0: 21
    region(p, 4, 4, 99, 1.0, Cell::integer(0), 0, 25); // no such storey; surface 0 marks nothing
    region(p, 6, 1, 5, 1.0, Cell::integer(0), 18, 17); // special specification 31; number 5 unused
    p.YukaMenseki[1] = 44;
    p.YukaMenseki[2] = 30;
    p.YukaMenseki[3] = 0;
    SuiheiKomenSyukei(p);

    EXPECT_DOUBLE_EQ(p.SuiheiKomenGokei[0][1], 55);
    EXPECT_DOUBLE_EQ(p.SuiheiKomenGokei[3][1], 55);
    EXPECT_DOUBLE_EQ(p.SuiheiKomenGokei[4][1], 1.25);
    EXPECT_DOUBLE_EQ(p.SuiheiKomenGokei[0][2], 21);
    EXPECT_DOUBLE_EQ(p.SuiheiKomenGokei[4][2], 0.7);
    EXPECT_DOUBLE_EQ(p.SuiheiKomenGokei[4][3], 0);
    // Storey 1's lines in region order.
    EXPECT_DOUBLE_EQ(p.SuiheiKomenMenseki[0][1], 20);
    EXPECT_DOUBLE_EQ(p.SuiheiKomenKasanBairitu[0][1], 0.5);
    EXPECT_DOUBLE_EQ(p.SuiheiKomenBairituMenseki[0][1], 30);
    EXPECT_DOUBLE_EQ(p.SuiheiKomenBairitu[1][1], 2.0);
    EXPECT_DOUBLE_EQ(p.SuiheiKomenBairituMenseki[1][1], 20);
    EXPECT_DOUBLE_EQ(p.SuiheiKomenMenseki[2][1], 5);
    EXPECT_DOUBLE_EQ(p.SuiheiKomenBairituMenseki[0][2], 21);
    const std::array<int16_t, 22> u2 = {1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(p.SuiheiKomenSiyoUmu2, u2);
    const std::array<int16_t, 9> u1 = {1, 0, 1, 0, 0, 0, 0, 1, 1};
    EXPECT_EQ(p.SuiheiKomenSiyoUmu1, u1);

    // The breakdown's floor area when chosen; a zero one leaves the average at 0.
    p.UtiwakeMensekiChk = true;
    p.UtiwakeHituyoMenseki[1] = 55;
    p.UtiwakeHituyoMenseki[2] = 0;
    SuiheiKomenSyukei(p);
    EXPECT_DOUBLE_EQ(p.SuiheiKomenGokei[4][1], 1);
    EXPECT_DOUBLE_EQ(p.SuiheiKomenGokei[4][2], 0);
}

TEST(SuiheiKomenSyukei, MoreRegionsThanLinesStillCount) {
    Project p;
    for (int n = 1; n <= 23; ++n) region(p, n, 1, 1, 1.0, Cell::integer(0));
    p.YukaMenseki[1] = 23;
    SuiheiKomenSyukei(p);
    EXPECT_DOUBLE_EQ(p.SuiheiKomenGokei[0][1], 23);
    EXPECT_DOUBLE_EQ(p.SuiheiKomenGokei[4][1], 1);
    EXPECT_DOUBLE_EQ(p.SuiheiKomenMenseki[20][1], 1);
}
