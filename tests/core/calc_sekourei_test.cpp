#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/hituyo_tairyoku.h"
#include "calc/kaju.h"
#include "calc/sekourei.h"
#include "calc_plan_fixture.h"

using namespace kenmora;
using kenmora::testing::Plan;

namespace {

Plan bcode(int storeys) {
    Plan pl(storeys);
    pl.p.HituyoTairyokuHohoNO = 1;
    return pl;
}

void run(Plan& pl) { HituyoTairyokuKeisan(pl.p, pl.settei); }

void box(Project& p, int slot, const char* text) { p.YukaKajuData[slot] = Cell::str(text); }

// The sixteen captions of the layer table, layer by layer.
std::string soTable(const Project& p) {
    std::string t;
    for (int L = 0; L <= 3; ++L) {
        for (int c = 0; c <= 3; ++c) t += (c ? " " : "") + p.Label3.text(198 + 4 * L + c);
        t += L < 3 ? " | " : "";
    }
    return t;
}

double field(const Project& p, int f, int layer) {
    const auto& c = p.SijiJuryoData[f][layer];
    EXPECT_TRUE(c.has_value()) << "field " << f << " layer " << layer;
    return c.value_or(-1);
}

}  // namespace

// ---------------------------------------------------------------- worked example

// One storey, 9.10 m × 7.28 m, storey height 2.8 m, roof 0.95 kN/m², walls 0.6 + 0.6 kN/m²,
// 第２種地盤, Z = 1.0, C0 = 1.0, timber throughout. By the building code (令88条, 昭55建告1793):
//   T  = h(0.02 + 0.01α), α = 1 (all storeys timber) → 0.03 × 2.8 = 0.084 s
//   Tc = 0.6 s (第２種地盤); T < Tc → Rt = 1
//   Ａ1 = 1 (top storey)
//   Ｃ1 = Z·Rt·Ａ1·C0 with the standard C0 = 0.2 (the panel's C0 multiplies it) → 0.2
//   Ｗ1 = weight above the mid-height of storey 1: the roof and the upper half of the walls
//        plan area 9.10 × 7.28 = 66.248 m², shown and used as 66.25 m²
//        walls (0.6 + 0.6) / 2 × 66.25 = 39.75 kN, roof 0.95 × 66.25 = 62.9375 → 62.94 kN
//        Ｗ1 = 39.75 + 62.94 = 102.69 kN
//   Ｑr = Ｃ1 · Ｗ1 = 0.2 × 102.69 = 20.538 → 20.54 kN (rounded up at 0.001)
// With the ground storey not of timber α = 0 (no timber storey): T = 0.02 × 2.8 = 0.056 s.
TEST(BuildingCode, OneStoreyWorkedByHand) {
    Plan pl = bcode(1);
    Project& p = pl.p;
    pl.rect(1, 0, 0, 9100, 7280);
    box(p, 3, "2.8");
    box(p, 6, "0.95");
    box(p, 7, "0.6");
    box(p, 8, "0.6");
    box(p, 21, "1.00");
    KajuGokeiKeisan(p);
    p.JibanSyubetuNO = 1;
    p.HyojunSendanKeisu = 1.0;
    p.Label8.setText(5, "keep");  // the coefficient table is not this method's
    run(pl);

    EXPECT_NEAR(p.KoyuSyuki, 0.084, 1e-12);
    EXPECT_EQ(p.SindoTokuseiKeisu, 1);
    EXPECT_DOUBLE_EQ(p.KajuMenseki[5][1], 66.248);
    EXPECT_EQ(soTable(p),
              "66.25 0.00 0.00 0.00 | 0.00 66.25 0.00 0.00 | 0.00 0.00 0.00 0.00 | 0.00 0.00 0.00 0.00");
    EXPECT_DOUBLE_EQ(field(p, siji::YaneKabeJuryo, 1), 39.75);
    EXPECT_DOUBLE_EQ(field(p, siji::YaneJuryo, 1), 62.94);
    EXPECT_DOUBLE_EQ(field(p, siji::W, 1), 102.69);
    EXPECT_DOUBLE_EQ(field(p, siji::Ci, 1), 0.2);
    EXPECT_DOUBLE_EQ(p.HituyoTairyoku[1], 20.54);
    EXPECT_EQ(p.HituyoTairyoku[2], 0);
    const char* row1[] = {"１階", "66.25", "102.69", "1.00", "1.00", "0.200", "20.54"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(p.Label8.text(30 + i), row1[i]) << 30 + i;
    for (int i = 38; i <= 43; ++i) EXPECT_EQ(p.Label8.text(i), "") << i;
    EXPECT_EQ(p.Label8.text(52), "1.00");
    EXPECT_EQ(p.Label8.text(54), "1.00");
    EXPECT_EQ(p.Label8.text(55), "");
    EXPECT_EQ(p.Label8.text(5), "keep");

    p.HimokuzoWarimasi = 1.2;
    run(pl);
    EXPECT_NEAR(p.KoyuSyuki, 0.056, 1e-12);
    EXPECT_DOUBLE_EQ(p.HituyoTairyoku[1], 20.54);
}

// ---------------------------------------------------------------- reference areas

// The layer table is the floor-area breakdown's supported-weight table of the plan as it is (what
// the breakdown page shows and the report prints): the diagnosis areas by layer, the real balcony
// and attic areas beside them. The top storey's balcony has no cell of its own in the breakdown,
// so its counted share (0.4 of its area) stays in that storey's diagnosis area and so in the roof
// part above it.
TEST(BuildingCode, LayerTableByStoreyCount) {
    struct Case {
        const char* what;
        int storeys;
        const char* table;
    } cases[] = {
        // Storey 1 80 m² with a 2 m² balcony and 4 m² attic; storey 2 48 m² with a 4 m² void not
        // considered, a 3 m² balcony and 6 m² attic; storey 3 12 m².
        {"one storey: roof part over storey 1 with its balcony's 0.8 m², the upper storeys dropped", 1,
         "80.80 0.00 0.00 0.00 | 0.00 80.80 0.00 4.00 | 0.00 0.00 0.00 0.00 | 0.00 0.00 0.00 0.00"},
        {"two storeys: the void counts under storey 2's roof part, not as floor; storey 2's balcony "
         "counts 1.2 m² in the floor and roof above storey 1",
         2, "80.00 0.00 0.00 0.00 | 49.20 26.80 2.00 4.00 | 0.00 53.20 0.00 6.00 | 0.00 0.00 0.00 0.00"},
        {"three storeys", 3,
         "80.00 0.00 0.00 0.00 | 48.00 28.00 2.00 4.00 | 12.00 40.00 3.00 6.00 | 0.00 12.00 0.00 0.00"},
    };
    for (const auto& c : cases) {
        Plan pl = bcode(c.storeys);
        pl.rect(1, 0, 0, 10000, 8000);
        pl.rect(1, 10000, 0, 12000, 1000, "Bal");
        pl.rect(1, 0, -1000, 2000, 0, "Bal", 2);  // a balcony not considered enters no column
        pl.attic(1, 0, 0, 2000, 2000, "1.4");
        pl.rect(2, 0, 0, 6000, 8000);
        pl.rect(2, 6000, 0, 8000, 2000, "吹抜", 2);
        pl.rect(2, 6000, 2000, 9000, 3000, "Bal");
        pl.attic(2, 0, 0, 3000, 2000, "2.1");
        pl.rect(3, 0, 0, 3000, 4000);
        run(pl);
        EXPECT_EQ(soTable(pl.p), c.table) << c.what;
        // The calculation takes the table as shown.
        EXPECT_DOUBLE_EQ(pl.p.KajuMenseki[1][1], c.storeys == 1 ? 80.8 : c.storeys == 2 ? 26.8 : 28) << c.what;
    }
}

// Without a floor on storey 1 the breakdown shows no table: the layers take the plan's footprints.
TEST(BuildingCode, NoFloorOnStoreyOneTakesThePlansFootprints) {
    Plan pl = bcode(2);
    pl.rect(2, 0, 0, 6000, 8000);
    pl.rect(2, 6000, 0, 8000, 2000, "吹抜", 2);
    run(pl);
    EXPECT_EQ(soTable(pl.p), "0.00 0.00 0.00 0.00 | 48.00 -52.00 0.00 0.00 | 0.00 52.00 0.00 0.00 | 0.00 0.00 0.00 0.00");
}

TEST(BuildingCode, UpperStoreyWiderThanTheOneBelowGivesANegativeRoofPart) {
    Plan pl = bcode(2);
    pl.rect(1, 0, 0, 5000, 6000);
    pl.rect(2, -1000, 0, 5000, 6000);
    run(pl);
    EXPECT_EQ(pl.p.Label3.text(203), "-6.00");
    EXPECT_DOUBLE_EQ(pl.p.KajuMenseki[1][1], -6);
}

TEST(BuildingCode, AreaStepDiffersFromTheCoefficientMethods) {
    Plan pl = bcode(2);
    Project& p = pl.p;
    p.KoryoNasiKeisanChk = true;  // not consulted here
    pl.rect(1, 0, 0, 10000, 8000);
    pl.rect(2, 0, 0, 6000, 8000);
    pl.rect(2, 6000, 0, 8000, 2000, "", 2);
    pl.attic(2, 0, 0, 3000, 2000, "2.1");
    pl.rotated(1, 20000, 0, 3000, 2000, 30);            // 6 m², entered with a rotation
    pl.rotated(2, 20000, 0, 2000, 1000, 30, "2.1", 10);  // rotated attic storage, 2 m²
    run(pl);
    // Attic storage stays on its own storey; floors not considered never move to storey 1.
    EXPECT_EQ(p.MensekiListSu[1], 2);
    EXPECT_EQ(p.JokaiKoyaMenseki[1], 0);
    EXPECT_EQ(p.KoryoNasiTikanMensekiDf[1], 0);
    EXPECT_DOUBLE_EQ(p.YukaMenseki[1], 86);
    EXPECT_DOUBLE_EQ(p.HituyoYukaMensekiDf[1], 86);
    EXPECT_DOUBLE_EQ(p.YukaMenseki[2], 56);
    // Full plan areas; a rotated floor weighs as a drawn one, rotated attic storage too.
    EXPECT_DOUBLE_EQ(p.KajuMenseki[5][1], 86);
    EXPECT_DOUBLE_EQ(p.KajuMenseki[5][2], 48);
    EXPECT_DOUBLE_EQ(p.KajuMenseki[6][2], 4);
    EXPECT_DOUBLE_EQ(p.KajuMenseki[8][2], 8);
}

TEST(BuildingCode, BreakdownAndEnteredTables) {
    Plan pl = bcode(2);
    Project& p = pl.p;
    pl.rect(1, 0, 0, 10000, 8000);
    pl.rect(2, 0, 0, 6000, 8000);
    pl.attic(1, 0, 0, 2000, 2100, "1.05");
    // What the breakdown page showed last (of another plan) is not taken: the table is the
    // breakdown's of this plan, with the attic's real 4.2 m².
    for (int i = 0; i < 16; ++i) p.SijiJuryoMensekiHyo[i / 4][i % 4] = vb::Format(100 + i, "0.00");
    run(pl);
    EXPECT_EQ(soTable(p),
              "80.00 0.00 0.00 0.00 | 48.00 32.00 0.00 4.20 | 0.00 48.00 0.00 0.00 | 0.00 0.00 0.00 0.00");
    EXPECT_DOUBLE_EQ(p.KajuMenseki[0][1], 48);
    // A correction of the breakdown within its step (storey 2's area 0.03 m² less, its adjuster
    // at 3) moves the table with it: the floor above storey 1 and the roof part over storey 2 take
    // it, the roof part over storey 1 the rest of storey 1's area.
    p.UtiwakeHituyoMenseki[2] = 47.97;
    p.survey.VScroll2[21] = 3;
    run(pl);
    EXPECT_EQ(soTable(p),
              "80.00 0.00 0.00 0.00 | 47.97 32.03 0.00 4.20 | 0.00 47.97 0.00 0.00 | 0.00 0.00 0.00 0.00");

    // Entered areas are used while the panel keeps showing the computed ones.
    p.UtiwakeHituyoMenseki[2] = 48;
    p.survey.VScroll2[21] = 0;
    p.HoseiYukaMensekiChk = true;
    box(p, 28, "70");
    box(p, 32, "50.5");
    box(p, 33, "25 m2");
    box(p, 34, "abc");
    box(p, 35, "2.1");
    box(p, 37, "40");
    box(p, 39, "3");
    run(pl);
    EXPECT_EQ(soTable(p),
              "80.00 0.00 0.00 0.00 | 48.00 32.00 0.00 4.20 | 0.00 48.00 0.00 0.00 | 0.00 0.00 0.00 0.00");
    EXPECT_DOUBLE_EQ(p.KajuMenseki[0][0], 70);
    EXPECT_DOUBLE_EQ(p.KajuMenseki[0][1], 50.5);
    EXPECT_DOUBLE_EQ(p.KajuMenseki[1][1], 25);
    EXPECT_DOUBLE_EQ(p.KajuMenseki[2][1], 0);
    EXPECT_DOUBLE_EQ(p.KajuMenseki[1][2], 40);
    // Floor-area column from the entered table: 50.5 + 25 + 0.4 × 0 + 1.05 × 2.1 / 2.1 with the
    // attic height of storey 1; storey 2 has no attic storage, so its entered 3 m² add nothing.
    EXPECT_EQ(p.Label8.text(31), "76.55");
    EXPECT_EQ(p.Label8.text(38), "40.00");
}

// ---------------------------------------------------------------- supported weights

namespace {

// Two storeys with every kind of load; storey 1 is 5 m wide, so its surcharge is 1.15.
void twoStoreyLoads(Project& p) {
    p.KaisuNO = 1;
    const double k[4][4] = {{60, 0, 0, 0}, {40, 20, 5, 4}, {0, 40, 0, 6}, {0, 0, 0, 0}};
    for (int L = 0; L <= 3; ++L)
        for (int c = 0; c <= 3; ++c) p.KajuMenseki[c][L] = k[L][c];
    p.HeimenMaxX[1] = 5000;
    p.HeimenMaxY[1] = 10000;
    const char* boxes[][2] = {{"3", "2.8"},  {"4", "2.7"},  {"6", "0.95"}, {"7", "0.6"},  {"8", "0.6"},
                              {"9", "1.2"},  {"10", "0.8"}, {"23", "1.0"}, {"11", "0.95"}, {"12", "0.5"},
                              {"13", "0.5"}, {"14", "1.0"}, {"15", "0.8"}, {"22", "9"},   {"24", "0.5"},
                              {"25", "0.8"}};
    for (auto& b : boxes) box(p, std::stoi(b[0]), b[1]);
    KajuGokeiKeisan(p);
    p.KajuNyuryoku1 = 0.5;  // snow
    p.TiikiKeisu = 0.9;
    p.NanjakuJibanKeisu = 1.5;
}

}  // namespace

TEST(BuildingCode, TwoStoreyWeightsAndStrength) {
    Project p;
    twoStoreyLoads(p);
    SekoureiHituyoTairyoku(p);
    using namespace siji;
    struct Expect {
        int field, layer;
        double value;
    } cells[] = {
        // Ground layer: floor 60 × (2.0 + 0.6); its wall share 60 × 0.6.
        {YukaJuryo, 0, 156}, {YukaKabeJuryo, 0, 36}, {SoJuryo, 0, 156}, {Keijo, 0, 1},
        // Layer 1: floor 40 × (1.8 + 0.5 + 0.6) without the surcharge, its wall share with it
        // (1.15 × 40 × 1.1 = 50.6); roof part: walls 1.15 × 20 × 0.6, roof 20 × (0.95 + snow 0.5);
        // balcony of storey 2 5 × 0.5; attic of storey 1 4 × 1.0. The balcony load of storey 1
        // is never used.
        {YukaJuryo, 1, 116}, {YukaKabeJuryo, 1, 50.6}, {YaneKabeJuryo, 1, 13.8}, {YaneJuryo, 1, 29},
        {BalJuryo, 1, 2.5}, {KoyaJuryo, 1, 4}, {SoJuryo, 1, 165.3}, {Keijo, 1, 1.15}, {BalKaju, 1, 0.5},
        // Top layer: walls 40 × 0.5, roof 40 × 1.45, attic 6 × 0.8.
        {YaneKabeJuryo, 2, 20}, {YaneJuryo, 2, 58}, {KoyaJuryo, 2, 4.8}, {SoJuryo, 2, 82.8}, {Keijo, 2, 1},
        {W, 1, 248.1}, {W, 2, 82.8},
        // α2 = 82.8 / 248.1 = 0.3337 → 0.34; T = 0.03 × 5.5 = 0.165;
        // Ａ2 = 1 + (1/√0.34 − 0.34) × 0.33 / 1.495 = 1.3035 → 1.31.
        {Alpha, 1, 1}, {Alpha, 2, 0.34}, {Ai, 1, 1}, {Ai, 2, 1.31},
        // Ｃi = 0.2 × 0.9 × Ａi: 0.18, 0.2358 → 0.236; Ｑr = 1.5 × Ｃi × Ｗ: 66.987 → 66.99,
        // 29.3112 → 29.32.
        {Ci, 1, 0.18}, {Ci, 2, 0.236}, {Qr, 1, 66.99}, {Qr, 2, 29.32},
    };
    for (const auto& c : cells) EXPECT_NEAR(field(p, c.field, c.layer), c.value, 1e-9) << c.field << "/" << c.layer;
    EXPECT_DOUBLE_EQ(p.HituyoTairyoku[1], 66.99);
    EXPECT_DOUBLE_EQ(p.HituyoTairyoku[2], 29.32);
    EXPECT_EQ(p.HituyoTairyoku[3], 0);
    EXPECT_EQ(p.Label8.text(39), "82.80");
    EXPECT_EQ(p.Label8.text(40), "0.34");
    EXPECT_EQ(p.Label8.text(41), "1.31");
    EXPECT_EQ(p.Label8.text(42), "0.236");
    EXPECT_EQ(p.Label8.text(43), "29.32");
    EXPECT_EQ(p.Label8.text(54), "1.15");
    EXPECT_EQ(p.Label8.text(55), "1.00");
    EXPECT_EQ(p.Label8.text(56), "");
}

TEST(BuildingCode, FieldsALayerDoesNotUseHoldNoValue) {
    // {first layer, last layer as an offset from the storey count n}, by field.
    const int range[24][2] = {{0, -1}, {1, 0}, {0, -1}, {1, 0},  {0, -1}, {0, -1}, {0, 0},  {1, 0},
                              {1, 0},  {1, 0}, {1, 0},  {0, 0},  {1, 0},  {1, 0},  {1, 0},  {1, 0},
                              {1, 0},  {1, -1}, {1, 0}, {1, -1}, {1, 0},  {1, -1}, {1, 0},  {0, -1}};
    Project p;
    for (int n : {3, 2, 1}) {  // a run empties what an earlier, taller run filled
        p.KaisuNO = int16_t(n - 1);
        SekoureiHituyoTairyoku(p);
        for (int f = 0; f < 24; ++f)
            for (int L = 0; L <= 3; ++L)
                EXPECT_EQ(p.SijiJuryoData[f][L].has_value(), L >= range[f][0] && L <= n + range[f][1])
                    << "n " << n << " field " << f << " layer " << L;
    }
}

TEST(BuildingCode, WeightRatioRoundsUpFromOneThousandth) {
    struct Case {
        double floor1, roof2;  // layer-1 floor and layer-2 roof part, m², at 1 kN/m² each
        const char* alpha;
        const char* ai;  // T = 0.03 × 5.6 = 0.168
    } cases[] = {
        {99.84, 100, "0.50", "1.21"},  // 100 / 199.84 = 0.5004
        {49.8, 50.2, "0.51", "1.20"},  // 50.2 / 100 = 0.502
    };
    for (const auto& c : cases) {
        Project p;
        p.KaisuNO = 1;
        p.KajuMenseki[0][1] = c.floor1;
        p.KajuMenseki[1][2] = c.roof2;
        box(p, 3, "2.8");
        box(p, 4, "2.8");
        box(p, 11, "1");
        box(p, 14, "1");
        KajuGokeiKeisan(p);
        SekoureiHituyoTairyoku(p);
        EXPECT_EQ(p.Label8.text(40), c.alpha) << c.floor1;
        EXPECT_EQ(p.Label8.text(41), c.ai) << c.floor1;
    }
}

TEST(BuildingCode, VibrationCharacteristicAroundTheCornerPeriod) {
    struct Case {
        int jiban;
        double h;  // timber throughout: T = 0.03h
        double rt;
        const char* caption;
    } cases[] = {
        {0, 10, 1, "1.00"},     // T 0.3 < Tc 0.4
        {1, 20, 1, "1.00"},     // T = Tc
        {1, 30, 0.95, "0.95"},  // 1 − 0.2 (0.9/0.6 − 1)²
        {1, 40, 0.8, "0.80"},   // T = 2Tc
        {1, 50, 0.64, "0.64"},  // 1.6 × 0.6 / 1.5
        {2, 40, 0.95, "0.95"},  // Tc 0.8
    };
    for (const auto& c : cases) {
        Project p;
        p.JibanSyubetuNO = int16_t(c.jiban);
        p.TatemonoTakasa = c.h;
        SekoureiHituyoTairyoku(p);
        EXPECT_NEAR(p.SindoTokuseiKeisu, c.rt, 1e-12) << c.h;
        EXPECT_EQ(p.Label8.text(52), c.caption) << c.h;
    }
}

TEST(BuildingCode, NonTimberGroundStoreyPeriod) {
    struct Case {
        int storeys;
        const char* h1;
        const char* h2;
        double T;
    } cases[] = {
        // α is the share of h taken by the timber storeys above the ground storey.
        {2, "3.0", "2.8", 5.8 * (0.02 + 0.01 * (2.8 / 5.8))},  // 0.116 + 0.028 = 0.144
        {1, "3.0", "", 0.06},                                  // no timber storey: 0.02h
    };
    for (const auto& c : cases) {
        Project p;
        p.KaisuNO = int16_t(c.storeys - 1);
        p.HimokuzoWarimasi = 1.2;
        box(p, 3, c.h1);
        box(p, 4, c.h2);
        KajuGokeiKeisan(p);
        SekoureiHituyoTairyoku(p);
        EXPECT_NEAR(p.KoyuSyuki, c.T, 1e-12) << c.storeys;
    }
}

TEST(BuildingCode, NonTimberGroundStoreyWithoutHeightBlanksTheStrength) {
    Project p;
    twoStoreyLoads(p);
    SekoureiHituyoTairyoku(p);
    ASSERT_DOUBLE_EQ(p.HituyoTairyoku[1], 66.99);
    p.HimokuzoWarimasi = 1.2;
    p.TatemonoTakasa = 0;
    SekoureiHituyoTairyoku(p);
    EXPECT_EQ(p.HituyoTairyoku[1], 0);
    EXPECT_EQ(p.HituyoTairyoku[2], 0);
    EXPECT_EQ(p.KoyuSyuki, 0);
    // The weights do not depend on the period and stay; what does is left without a value.
    EXPECT_DOUBLE_EQ(field(p, siji::W, 1), 248.1);
    EXPECT_EQ(p.SijiJuryoData[siji::Ai][1], 1.0);
    EXPECT_FALSE(p.SijiJuryoData[siji::Ai][2].has_value());
    EXPECT_FALSE(p.SijiJuryoData[siji::Ci][1].has_value());
    EXPECT_FALSE(p.SijiJuryoData[siji::Qr][1].has_value());
    const char* row1[] = {"248.10", "1.00", "1.00", "", ""};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.Label8.text(32 + i), row1[i]) << 32 + i;
    EXPECT_EQ(p.Label8.text(41), "");
    EXPECT_EQ(p.Label8.text(43), "");
    EXPECT_EQ(p.Label8.text(52), "");
    // Timber throughout, the same height gives T = 0: Rt = 1, Ａi = 1.
    p.HimokuzoWarimasi = 1;
    SekoureiHituyoTairyoku(p);
    EXPECT_EQ(p.SindoTokuseiKeisu, 1);
    EXPECT_DOUBLE_EQ(field(p, siji::Ai, 2), 1);
}

TEST(BuildingCode, ShapeSurcharge) {
    struct Case {
        int storeys;
        double dx, dy;  // extents of storey 1, mm
        double entered;
        bool override_;
        double own, adopted;
    } cases[] = {
        {2, 4000, 10000, 1, false, 1.15, 1.15},  {2, 3999, 10000, 1, false, 1.3, 1.3},
        {2, 6000, 6000, 1, false, 1, 1},         {2, 5999, 8000, 1, false, 1.15, 1.15},
        {2, 0, 0, 1.1, false, 0, 1.1},           {2, 3000, 3000, 1.5, false, 1.3, 1.5},
        {2, 3000, 3000, 1, true, 1.3, 1},        {1, 3000, 3000, 1.5, false, 1, 1},
    };
    for (const auto& c : cases) {
        Project p;
        p.KaisuNO = int16_t(c.storeys - 1);
        p.HeimenMaxX[1] = c.dx;
        p.HeimenMaxY[1] = c.dy;
        p.KeijoWarimasiNyuryoku[1] = c.entered;
        p.KeijoWarimasiNyuryoku[2] = 1.5;  // the top storey takes none whatever was entered
        p.survey.Check3[2] = c.override_ ? 1 : 0;
        SekoureiHituyoTairyoku(p);
        std::string at = std::to_string(c.dx) + " x " + std::to_string(c.dy);
        EXPECT_DOUBLE_EQ(p.KeijoWarimasi[1], c.own) << at;
        EXPECT_DOUBLE_EQ(p.KeijoWarimasiSaiyo[1], c.adopted) << at;
        EXPECT_EQ(p.KeijoWarimasiSaiyo[2], 1) << at;
        EXPECT_EQ(p.Label8.text(54), vb::Format(c.adopted, "0.00")) << at;
    }
}

// ---------------------------------------------------------------- centres of gravity

TEST(BuildingCode, LowerStoreyCentreIsWeightedByTheStoreyAbove) {
    Plan pl = bcode(2);
    Project& p = pl.p;
    pl.rect(1, 0, 0, 10000, 8000);
    pl.rect(2, 0, 0, 6000, 5000);
    run(pl);
    // MX = 2.15 × 90 + 1.43 × 400, W = 2.15 × 30 + 1.43 × 80.
    EXPECT_EQ(p.JusinX[1], 4278);
    EXPECT_EQ(p.JusinY[1], 3459);
    EXPECT_DOUBLE_EQ(p.JusinX[2], 3000);

    // A part of storey 2 counted in neither area nor centre gives the top storey a weighted
    // centre, and is not weighed on storey 1.
    pl.rect(2, 6000, 0, 8000, 2000, "", 2);
    run(pl);
    EXPECT_EQ(p.JusinX[2], 3470);  // 1000 × (90 + 28) / (30 + 4)
    EXPECT_EQ(p.JusinY[2], 2323);
    EXPECT_EQ(p.JusinX[1], 4278);

    // The breakdown's areas when chosen: W = 2.15 × 40 + 1.43 × (100 − 10) …
    p.UtiwakeMensekiChk = true;
    p.UtiwakeHituyoMenseki = {0, 100, 40, 0};
    p.UtiwakeKoyaMenseki = {0, 10, 0, 0};
    run(pl);
    EXPECT_EQ(p.JusinX[1], 3565);
    // … unless storey 2 has a part counted in the area alone.
    pl.rect(2, 0, 5000, 1000, 6000, "", 1);
    run(pl);
    EXPECT_EQ(p.JusinX[1], 4278);
}
