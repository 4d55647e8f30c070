// The gates of the calculation at their exact decimal limits: a decimal quantity that meets a limit
// (a face at 70 % of its wall, a wall exactly 3.5 times as high as long, a strength of exactly 1 or
// 4 kN/m, an extent of exactly 4000 mm, an average floor multiplier of exactly 1) takes the side the
// rule gives it, whichever side its binary value lands on. Each example first as a table of the
// gates, then through the whole recalculation of a small house.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/hasu.h"
#include "calc/henshin.h"
#include "calc/hituyo_tairyoku.h"
#include "calc/kabe_siyo.h"
#include "calc/saikeisan.h"
#include "calc/seimitu.h"
#include "calc/setugo_teigen.h"
#include "calc_house_fixture.h"
#include "joints/takasa_hosei.h"
#include "model_row_fixture.h"
#include "survey/hanei.h"
#include "survey/sindan_settei.h"

using namespace kenmora;
using kenmora::testing::addKabe;
using kenmora::testing::Plan;

namespace {

// The binary quotients the examples rest on: each lies on the wrong side of its limit.
TEST(HasuHikaku, TheExamplesLieOnTheWrongSideInDoubles) {
    EXPECT_GT(2.1 / 3.0, 0.7);
    EXPECT_GT(2.1 / 0.6, 3.5);
    EXPECT_LT(1.40 - 0.40, 1.0);
    EXPECT_LT(4.35 - 0.35, 4.0);
    EXPECT_LT(4096.4 - 96.4, 4000.0);
    EXPECT_LT((6.62 * 0.7 + 6.62 * 1.3) / 13.24, 1.0);
}

TEST(HasuHikaku, TheRuleAtAndAroundALimit) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double a, b;
        bool lt, le, eq;
    };
    const Case cases[] = {
        {2.1 / 3.0, 0.7, false, true, true},         // 0.70000000000000007: 0.7
        {1.40 - 0.40, 1.0, false, true, true},       // 0.99999999999999989: 1
        {4096.4 - 96.4, 4000, false, true, true},    // 3999.9999999999995: 4000
        {0.69999, 0.7, true, true, false},           // a hundred-thousandth below is below
        {0.70001, 0.7, false, false, false},
        {3999.9, 4000, true, true, false},
        {-0.0, 0.0, false, true, true},
        {0.9 - 0.6 - 0.3, 0, false, true, true},     // 5.6e-17: 0
        {nan, 1, false, false, false},
        {1, nan, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hasu::lt(c.a, c.b), c.lt) << c.a << " " << c.b;
        EXPECT_EQ(hasu::le(c.a, c.b), c.le) << c.a << " " << c.b;
        EXPECT_EQ(hasu::eq(c.a, c.b), c.eq) << c.a << " " << c.b;
        EXPECT_EQ(hasu::gt(c.b, c.a), c.lt) << c.a << " " << c.b;
        EXPECT_EQ(hasu::ge(c.b, c.a), c.le) << c.a << " " << c.b;
        EXPECT_EQ(hasu::ne(c.a, c.b), !c.eq) << c.a << " " << c.b;
    }
    // A stored difference of decimals is the decimal; one with more places is left alone.
    EXPECT_EQ(hasu::Kagen(1.40 - 0.40), 1.0);
    EXPECT_EQ(hasu::Kagen(4.35 - 0.35), 4.0);
    EXPECT_EQ(hasu::Kagen(0.9 - 0.6 - 0.3), 0.0);
    EXPECT_EQ(hasu::Kagen(1.125 - 0.12), 1.005);
    EXPECT_EQ(hasu::Kagen(1.0 / 3), 1.0 / 3);
    EXPECT_TRUE(std::isnan(hasu::Kagen(nan)));
}

// ---- the gates ----

// Face-height deduction: a face at exactly 70 % of its wall is not reduced.
TEST(DecimalGates, AFaceAtSeventyPercentIsNotReduced) {
    struct Case {
        double h, H;
        bool reduces;
    };
    const Case cases[] = {{2.1, 3.0, false},  {1.96, 2.8, false}, {2.24, 3.2, false}, {2.31, 3.3, false},
                          {2.45, 3.5, false}, {2.101, 3.0, true}, {1.961, 2.8, true}};
    for (const Case& c : cases) {
        const MenTakaKojo m = menTakaKojo(c.h, c.H, 1.5, 300);
        EXPECT_EQ(m.tairyoku != 0 || m.gosei != 0, c.reduces) << c.h << " on " << c.H;
    }
}

// Slenderness: a wall exactly 3.5 times as high as long is not slender; one millimetre higher is.
TEST(DecimalGates, AWallExactlyThreeAndAHalfTimesAsHighAsLongIsNotSlender) {
    struct Case {
        double h, Lmm;
        bool slender;
    };
    const Case cases[] = {{2.1, 600, false}, {2.45, 700, false}, {2.24, 640, false}, {2.8, 800, false},
                          {2.101, 600, true}, {2.81, 800, true}, {2.1, 0, false}};
    for (const Case& c : cases) EXPECT_EQ(takasaHiKoeru(c.h, c.Lmm / 1000), c.slender) << c.h << " over " << c.Lmm;
}

// The band strength K of the joint and deterioration factors: a stored base strength less its face
// deduction (1.40 − 0.40, 4.35 − 0.35) meets the bands at 1 and 4.
TEST(DecimalGates, BandStrengthsMeetTheirBands) {
    TeigenSettei s;  // one storey: the wall lies in the top storey
    TeigenNyuryoku in;
    in.TeigenSetugoSiyo = 3;
    in.TeigenRekka = 3;
    struct Case {
        double K, setugo, rekka;
    };
    const Case cases[] = {
        {1.40 - 0.40, 0.7, 0.7},    // K = 1: joint Ⅲ of a one-storey house takes f2 = 0.7
        {0.99, 1.0, 0.7},           // below 1: 1.0
        {4.35 - 0.35, 0.55, 0.25},  // K = 4: grade 3 at the top storey takes the 4 ≤ K < 6 factor
        {3.99, 0.55, 0.35},
        {4.10 - 1.60, 0.65, 0.35},  // K = 2.5 (2.4999999999999996)
        {8.20 - 2.20, 0.4, 0.2},    // K = 6 (5.9999999999999991)
    };
    for (const Case& c : cases) {
        in.TeigenKijunTairyoku = c.K;
        const TeigenKekka k = SetugoTeigenKeisan(in, s);
        EXPECT_DOUBLE_EQ(k.SetugoTeigenKeisu, c.setugo) << c.K;
        EXPECT_DOUBLE_EQ(k.RekkaTeigenKeisu, c.rekka) << c.K;
    }
}

// The shape surcharge of the plan's extents: 96.4 to 4096.4 mm is 4000 mm, which is not below 4000.
TEST(DecimalGates, AnExtentOfExactly4000mmIsNotBelow4000) {
    struct Case {
        double x0, x1;
        double keisu;
    };
    const Case cases[] = {{96.4, 4096.4, 1.15}, {96.4, 4096.3, 1.3}, {96.4, 6096.4, 1}, {96.4, 6096.3, 1.15}};
    for (const Case& c : cases) {
        Project p;
        p.HeimenMinX[1] = c.x0;
        p.HeimenMaxX[1] = c.x1;
        p.HeimenMinY[1] = 0;
        p.HeimenMaxY[1] = 8190;
        EXPECT_DOUBLE_EQ(KeijoWarimasiHeimen(p, 1), c.keisu) << c.x0 << ".." << c.x1;
    }
}

// A floor-stiffness region of surface specification 1 and no braces: multiplier m, area A m².
void yukaGousei(Project& p, int no, double x0, double y0, double x1, double y1, double m, double A) {
    kenmora::testing::yukaGousei(p, no, x0, y0, x1, y1, 1, m, 0, 0, A);
}

// The precise method's Fe by the average floor multiplier: two halves of 6.62 m² of a 13.24 m²
// floor at 0.7 and 1.3 average exactly 1 (class Ⅰ), at 0.3 and 0.7 exactly 0.5 (class Ⅱ). The
// storey is set up for Re = 0.350 in both directions (radius 2 m, eccentric distance 700 mm).
TEST(DecimalGates, AnAverageFloorMultiplierAtAClassBoundTakesThatClass) {
    struct Case {
        double m0, m1;
        int kyu;
    };
    const Case cases[] = {{0.7, 1.3, 1}, {0.3, 0.7, 2}, {0.69, 1.3, 2}, {0.29, 0.7, 3}};
    for (const Case& c : cases) {
        Project p;
        p.KaisuNO = 0;
        p.YukaMenseki[1] = 13.24;
        p.HituyoTairyoku[1] = 10;
        yukaGousei(p, 1, 0, 0, 2000, 3310, c.m0, 6.62);
        yukaGousei(p, 2, 2000, 0, 4000, 3310, c.m1, 6.62);
        p.ZumenDataSu = zumenGyoSu(p);
        p.KabeGoseiX[1] = p.KabeGoseiY[1] = 1000;
        p.NejiriGoseiX[1] = p.NejiriGoseiY[1] = 2000;  // re = √(4000 / 1000) = 2 m
        p.JusinX[1] = p.JusinY[1] = 2000;
        p.GosinX[1] = p.GosinY[1] = 1300;
        p.KabeTairyokuX[1] = p.KabeTairyokuY[1] = 10;
        p.HeimenMinX[1] = p.HeimenMinY[1] = 0;
        p.HeimenMaxX[1] = 4000;
        p.HeimenMaxY[1] = 3310;
        SeimituHyotenKeisan(p);
        ASSERT_DOUBLE_EQ(p.SeimituHensinRituX[1], 0.35);
        EXPECT_DOUBLE_EQ(p.SeimituFeX[1], HaitiTeigenKeisu(0.35, c.kyu)) << c.m0 << " and " << c.m1;
        EXPECT_DOUBLE_EQ(p.SeimituFeY[1], HaitiTeigenKeisu(0.35, c.kyu)) << c.m0 << " and " << c.m1;
    }
    // The classes differ at this Re: 0.590, 0.585, 0.580.
    EXPECT_DOUBLE_EQ(HaitiTeigenKeisu(0.35, 1), 0.59);
    EXPECT_DOUBLE_EQ(HaitiTeigenKeisu(0.35, 2), 0.585);
    EXPECT_DOUBLE_EQ(HaitiTeigenKeisu(0.35, 3), 0.58);
}

// ---- through the whole recalculation ----

// The one-storey house of the general-method test (floor 7280 × 5460, light roof, dK 0.95) with the
// wall X2 (y = 5460, x 0..1820, joint Ⅲ) of specification ② given a lower outer face.
struct IppanHausu {
    Plan pl{1};
    Project& p = pl.p;
    ScriptedMessages msg;
    SurveyEnv env{p, pl.settei, msg, {}};

    IppanHausu(const char* kijun2, const char* gaiheki2, double soto, double taka) {
        pl.rect(1, 0, 0, 7280, 5460);
        addKabe(p, 0, 0, 3640, 0, {.no = 1, .setugo = 2});
        addKabe(p, 0, 5460, 1820, 5460, {.no = 2, .setugo = 3, .taka = taka, .soto = soto});
        addKabe(p, 1820, 5460, 3640, 5460, {.no = 3, .kaiko = 1, .syurui = 1});
        addKabe(p, 0, 0, 0, 5460, {.no = 1});
        addKabe(p, 7280, 0, 7280, 2730, {.no = 1});
        p.KabeSiyoData(siyo::SiyoKijunTairyoku, 0) = Cell::str("2.5");
        p.KabeSiyoData(siyo::SiyoKijunTairyoku, 1) = Cell::str(kijun2);
        p.KabeSiyoData(siyo::SiyoGaihekiTairyoku, 1) = Cell::str(gaiheki2);
        p.KabeSiyoData(siyo::SiyoKijunTairyoku, 2) = Cell::str("1.0");
        p.Label5.setText(5, "0.95");
        KeisanHooksSettei(env.hooks);
        ZenSaiKeisan(env);
    }
    int x2Row() const {
        for (int r = 1; r <= zumenGyoSu(p); ++r)
            if (p.ZumenData.toInt(col::ZumenSyubetu, r) == kind::TairyokuKabe && p.ZumenData.num(col::ZumenY1, r) == 5460 &&
                p.ZumenData.num(col::ZumenX1, r) == 0)
                return r;
        return -1;
    }
};

// Specification ② 1.40 kN/m with an outer element of 1.14 reaching 1.8 m of a 2.5 m wall: the
// deduction Fix(0.01 + 100 × (1 − 0.648) × 1.14) / 100 = 0.40 leaves 1.00 kN/m, and joint Ⅲ at
// exactly 1 kN/m takes 0.7: X2 1.00 × 1.82 × 0.7 = 1.274 → 1.27; Qw X = 8.64 + 1.27 = 9.91.
// (Stored as the binary 0.99999999999999989, the band below 1 gave 1.0, 1.82, Qw 10.46 and the
// scores 0.59 and 1.09.)
TEST(DecimalGatesHouse, ABaseStrengthOfExactlyOneTakesTheJointFactorOfOne) {
    IppanHausu h("1.40", "1.14", 1.8, 2.5);
    const Project& p = h.p;
    EXPECT_EQ(p.ZumenData.num(col::KabeKijunTairyoku, h.x2Row()), 1.0);
    const KabeList& X = p.KabeListX[1];
    ASSERT_EQ(X.Su(), 3);
    EXPECT_DOUBLE_EQ(X(kl::KabeListSetugoTeigen, 1), 0.7);
    EXPECT_DOUBLE_EQ(X(kl::KabeListTairyoku, 1), 1.27);
    EXPECT_DOUBLE_EQ(p.KabeTairyokuX[1], 9.91);
    EXPECT_EQ(p.Label7.text(2), "9.91");
    EXPECT_EQ(p.Label7.text(7), "0.51");
    EXPECT_EQ(p.Label7.text(15), "1.07");
}

// An outer face of 2.1 m on a 3.0 m wall is exactly 70 %: no deduction, X2 keeps 2.0 kN/m and the
// house scores as without a face height (0.71 and 1.11). (The binary quotient 0.70000000000000007
// took 0.55 off and gave Qw X 10.48.)
TEST(DecimalGatesHouse, AFaceAtSeventyPercentTakesNothingOffTheWall) {
    IppanHausu h("2.0", "1.5", 2.1, 3.0);
    const Project& p = h.p;
    EXPECT_EQ(p.ZumenData.num(col::KabeKijunTairyoku, h.x2Row()), 2.0);
    EXPECT_DOUBLE_EQ(p.KabeTairyokuX[1], 11.18);
    EXPECT_EQ(p.Label7.text(7), "0.71");
    EXPECT_EQ(p.Label7.text(15), "1.11");
}

// The same house by the precise method, with the walls of the house test (① 2.5, ③ 1.0) and a
// floor-stiffness region over the whole floor.
struct SeimituHausu {
    Plan pl{1};
    Project& p = pl.p;
    ScriptedMessages msg;
    SurveyEnv env{p, pl.settei, msg, {}};

    SeimituHausu() {
        KeisanHooksSettei(env.hooks);
        Option8Choose(env, 3);  // precise method 1
        pl.rect(1, 0, 0, 7280, 5460);
        siyoGyo(0, "2.5", "500");
        siyoGyo(2, "1.0", "200");
        addKabe(p, 0, 0, 3640, 0, {.no = 1, .setugo = 2});
        addKabe(p, 1820, 5460, 3640, 5460, {.no = 3, .kaiko = 1, .syurui = 1});
        addKabe(p, 0, 0, 0, 5460, {.no = 1});
        addKabe(p, 7280, 0, 7280, 2730, {.no = 1});
        yukaGousei(p, 1, 0, 0, 7280, 5460, 0.70, 39.74);
    }
    void siyoGyo(int row, const char* tairyoku, const char* gosei) { kenmora::testing::siyoGyo(p, row, tairyoku, gosei); }
    void keisan() { ZenSaiKeisan(env); }
    // The record of the X list whose length is `nagasa` mm and that has no opening.
    const KabeListRec* rec(double nagasa, bool x = true) const {
        const KabeList& l = x ? p.KabeListX[1] : p.KabeListY[1];
        for (int r = 1; r <= l.Su(); ++r)
            if (l(kl::KabeListNagasa, r) == nagasa && l(kl::KabeListKaiko, r) == 0) return &l(r);
        return nullptr;
    }
};

// Precise method: specification ② 4.35 kN/m with an outer element of 1.0 reaching 1.8 m of a 2.5 m
// wall of deterioration grade 3: 4.35 − 0.35 = 4, and grade 3 at the top storey takes 0.25 for
// 4 ≤ K < 6 (the binary 3.9999999999999996 took 0.35).
TEST(DecimalGatesHouse, ABaseStrengthOfExactlyFourTakesItsDeteriorationBand) {
    SeimituHausu h;
    h.siyoGyo(1, "4.35", "800");
    h.p.KabeSiyoData(siyo::SiyoGaihekiTairyoku, 1) = Cell::str("1.0");
    addKabe(h.p, 0, 5460, 1820, 5460, {.no = 2, .setugo = 3, .rekka = 3, .taka = 2.5, .soto = 1.8});
    h.keisan();
    const KabeListRec* x2 = h.rec(1820);
    ASSERT_NE(x2, nullptr);
    EXPECT_DOUBLE_EQ((*x2)[kl::KabeListRekkaTeigen], 0.25);
}

// Precise method: a face of 2.1 m on a 3.0 m wall is exactly 70 %: the element counts nothing and
// takes no ratio (the binary quotient gave the ratio 0.630 and 0.94 kN/m).
TEST(DecimalGatesHouse, APreciseFaceAtSeventyPercentCountsNothing) {
    SeimituHausu h;
    h.siyoGyo(1, "2.0", "400");
    h.p.KabeSiyoData(siyo::SiyoGaihekiYoso, 1) = Cell::str("石膏ボード");
    h.p.KabeSiyoData(siyo::SiyoGaihekiTairyoku, 1) = Cell::str("1.5");
    h.p.KabeSiyoData(siyo::SiyoGaihekiGosei, 1) = Cell::str("300");
    addKabe(h.p, 0, 5460, 1820, 5460, {.no = 2, .setugo = 3, .taka = 3.0, .soto = 2.1});
    h.keisan();
    const KabeListRec* x2 = h.rec(1820);
    ASSERT_NE(x2, nullptr);
    EXPECT_DOUBLE_EQ((*x2)[kl::KabeListSotoTaka], 2.1);
    EXPECT_DOUBLE_EQ((*x2)[kl::KabeListSotoHoseiRitu], 0);
    EXPECT_DOUBLE_EQ((*x2)[kl::KabeListSotoTairyoku], 0);
    EXPECT_DOUBLE_EQ((*x2)[kl::KabeListSotoGosei], 0);
}

// Precise method: a braced wall 600 mm long and 2.1 m high (exactly 3.5) is not corrected, and the
// joint results' list leaves it out; 2.101 m is corrected and listed with its mark. (The
// calculation corrected 2.1 m, to T = 1.000 and 3.20 kN/m, while the list and the board did not.)
TEST(DecimalGatesHouse, TheSlenderWallRoutesAgreeAtExactlyThreeAndAHalf) {
    struct Case {
        double taka, nagasa;
        bool hosei;
    };
    const Case cases[] = {{2.1, 600, false}, {2.45, 700, false}, {2.24, 640, false}, {2.101, 600, true}};
    for (const Case& c : cases) {
        SeimituHausu h;
        Project& p = h.p;
        p.TanKabeSanteiChk = true;
        h.siyoGyo(3, "3.25", "600");
        p.KabeSiyoData(siyo::SiyoJikugumiYoso, 3) = Cell::str("筋かい45*90");
        p.KabeSiyoData(siyo::SiyoSujikaiSyurui, 3) = Cell::str("1");
        p.KabeSiyoData(siyo::SiyoSujikaiTeigenTairyoku, 3) = Cell::str("1.6");
        addKabe(p, 3640, 0, 3640 + c.nagasa, 0, {.no = 4, .taka = c.taka});
        h.keisan();
        const KabeListRec* w = h.rec(c.nagasa);
        ASSERT_NE(w, nullptr) << c.nagasa;
        EXPECT_EQ((*w)[kl::KabeListTakasaHi] != 0, c.hosei) << c.taka << " over " << c.nagasa;
        EXPECT_EQ(p.TakasaHoseiKabeUmu, c.hosei) << c.taka << " over " << c.nagasa;
        bool listed = false;
        for (const TakasaHoseiKiroku& k : takasaHoseiKiroku(p, 1)) listed = listed || k.code.find("壁高") != std::string::npos;
        EXPECT_EQ(listed, c.hosei) << c.taka << " over " << c.nagasa;
    }
}

}  // namespace
