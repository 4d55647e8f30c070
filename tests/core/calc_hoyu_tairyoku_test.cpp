#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "calc/hoyu_tairyoku.h"
#include "calc_kabe_fixture.h"
#include "calc_plan_fixture.h"
#include "calc/kabe_siyo.h"

using namespace kenmora;
using kenmora::testing::addKabe;
using kenmora::testing::Kabe;
using kenmora::testing::Plan;

namespace {

const Cell& cell(const Project& p, int c, int r) { return p.ZumenData(c, r); }
bool isEmptyText(const Cell& c) { return c.isString() && c.text().empty(); }
bool isBool(const Cell& c, bool v) { return c.isBoolean() && c.boolForm() == v; }

void run(Project& p, const SetteiData& s = {}, int mode = 0) { HoyuTairyokuKeisan(p, s, HoyuBord{mode}); }

}  // namespace

// ---------------------------------------------------------------- admission

TEST(KabeSyonyu, ShortWallLimitsAre599And899) {
    struct Case {
        bool tanKabe;
        double len;
        bool counted;
    } cases[] = {
        {true, 599, true}, {true, 600, true}, {true, 598.9, false},
        {false, 899, true}, {false, 898.9, false}, {false, 600, false},
    };
    for (const auto& c : cases) {
        Project p;
        p.TanKabeSanteiChk = c.tanKabe;
        p.RenKabeSanteiChk = false;
        addKabe(p, 0, 0, c.len, 0);
        run(p);
        EXPECT_EQ(p.KabeListX[1].Su(), c.counted ? 1 : 0) << c.tanKabe << " " << c.len;
    }
}

TEST(KabeSyonyu, ShortWallCountsOnlyWhenContinued) {
    {
        Project p;
        p.RenKabeSanteiChk = false;
        int r = addKabe(p, 0, 0, 500, 0);
        run(p);
        EXPECT_EQ(p.KabeListX[1].Su(), 0);
        EXPECT_TRUE(isEmptyText(cell(p, col::KabeRenzokuKekka, r)));
    }
    {
        Project p;
        int r = addKabe(p, 0, 0, 500, 0);
        addKabe(p, 500, 0, 1500, 0);
        run(p);
        EXPECT_EQ(p.KabeListX[1].Su(), 2);
        EXPECT_TRUE(isBool(cell(p, col::KabeRenzokuKekka, r), true));
        EXPECT_TRUE(isEmptyText(cell(p, col::KabeKaikoRinsetu, r)));
    }
    {
        // The continuing wall carries an opening: no continuation, and the opening wall then meets
        // only a short wall known not to continue, so neither counts.
        Project p;
        int r = addKabe(p, 0, 0, 500, 0);
        int o = addKabe(p, 500, 0, 1500, 0, {.kaiko = 1});
        run(p);
        EXPECT_EQ(p.KabeListX[1].Su(), 0);
        EXPECT_TRUE(isBool(cell(p, col::KabeRenzokuKekka, r), false));
        EXPECT_TRUE(isBool(cell(p, col::KabeKaikoRinsetu, o), false));
    }
}

TEST(KabeSyonyu, OpeningWallCountsNextToACountedWall) {
    Project p;
    int o = addKabe(p, 1000, 0, 1900, 0, {.kaiko = 1});
    run(p);
    EXPECT_EQ(p.KabeListX[1].Su(), 0);
    EXPECT_TRUE(isBool(cell(p, col::KabeKaikoRinsetu, o), false));
    EXPECT_TRUE(isEmptyText(cell(p, col::KabeRenzokuKekka, o)));

    addKabe(p, 0, 0, 1000, 0);
    run(p);
    EXPECT_EQ(p.KabeListX[1].Su(), 2);
    EXPECT_TRUE(isBool(cell(p, col::KabeKaikoRinsetu, o), true));
    // The list ends sorted by position, then start: the wall from x 0 first.
    EXPECT_EQ(p.KabeListX[1](kl::KabeListKaiko, 2), 1);
}

// Whatever a wall's result columns held before (a run's answers, a text, a number), a run leaves
// the answer of its tests there, and "" where a test did not run; run twice, the same.
TEST(KabeSyonyu, ResultColumnsHoldThisRunsAnswersWhateverTheyHeld) {
    enum { Kara, Hai, Iie };
    struct Case {
        const char* what;
        double x1, x2;  // the wall examined, on y 0; a counted wall lies from -1000 to 0
        int kaiko;
        int renzoku, rinsetu;
    } cases[] = {
        {"short wall continued", 0, 500, 0, Hai, Kara},
        {"short wall alone", 2000, 2500, 0, Iie, Kara},
        {"opening wall next to a counted wall", 0, 1000, 1, Kara, Hai},
        {"opening wall alone", 2000, 3000, 1, Kara, Iie},
        {"long wall", 2000, 3000, 0, Kara, Kara},
    };
    const Cell before[] = {Cell::boolean(true), Cell::boolean(false), Cell::str("False"), Cell::str(""),
                           Cell::zero(), Cell::dbl(1)};
    auto holds = [](const Cell& c, int v) { return v == Kara ? isEmptyText(c) : isBool(c, v == Hai); };
    for (const auto& c : cases)
        for (const Cell& b33 : before)
            for (const Cell& b34 : before) {
                Project p;
                addKabe(p, -1000, 0, 0, 0);
                const int r = addKabe(p, c.x1, 0, c.x2, 0, {.kaiko = c.kaiko});
                p.ZumenData(col::KabeRenzokuKekka, r) = b33;
                p.ZumenData(col::KabeKaikoRinsetu, r) = b34;
                for (int i = 0; i < 2; ++i) {
                    run(p);
                    EXPECT_TRUE(holds(cell(p, col::KabeRenzokuKekka, r), c.renzoku)) << c.what << " run " << i;
                    EXPECT_TRUE(holds(cell(p, col::KabeKaikoRinsetu, r), c.rinsetu)) << c.what << " run " << i;
                }
            }
}

TEST(KabeSyonyu, RefusedBeforeAnyTestKeepsItsStoredResults) {
    struct Case {
        const char* what;
        int KohoNO;
        bool yuKaiko;
        Kabe k;
    } cases[] = {
        {"traditional construction, opening wall", 2, true, {.kaiko = 1}},
        {"other strength by wall ratio, opening wall", 1, false, {.kaiko = 1}},
        {"base strength 0", 1, true, {.kijun = 0}},
        {"base strength 0 with an opening", 1, true, {.kijun = 0, .kaiko = 1}},
        {"not a bearing wall", 1, true, {.kind = 41}},
    };
    for (const auto& c : cases) {
        Project p;
        p.KohoNO = int16_t(c.KohoNO);
        p.YuKaikoKabeChk = c.yuKaiko;
        addKabe(p, -1000, 0, 1000, 0);
        int r = addKabe(p, 1000, 0, 2000, 0, c.k);
        p.ZumenData(col::KabeRenzokuKekka, r) = Cell::boolean(true);
        p.ZumenData(col::KabeKaikoRinsetu, r) = Cell::boolean(true);
        run(p);
        EXPECT_EQ(p.KabeListX[1].Su(), 1) << c.what;
        EXPECT_TRUE(isBool(cell(p, col::KabeRenzokuKekka, r), true)) << c.what;
        EXPECT_TRUE(isBool(cell(p, col::KabeKaikoRinsetu, r), true)) << c.what;
    }
}

TEST(KabeSyonyu, HeightLengthRuleOfThePreciseMethod) {
    struct Case {
        const char* what;
        int SindanHohoNO;
        double x2, y2;  // from (0, 0)
        double kijun, siyo13, taka;
        int no, sujikai;
        double T, teigenKijun, nagasaM;
    } cases[] = {
        {"Y wall, brace only", 2, 0, 600, 1.6, 1.6, 2.73, 1, 1, 0.769, 1.2, 0.6},
        {"X wall, brace only", 2, 600, 0, 1.6, 1.6, 2.73, 1, 1, 0.769, 1.2, 0.6},
        {"diagonal wall, brace only", 2, 360, 480, 1.6, 1.6, 2.73, 1, 2, 0.769, 1.2, 0.6},
        {"worked example", 2, 600, 0, 3.2, 1.6, 2.73, 1, 1, 0.769, 2.8, 0.6},
        {"long wall", 2, 3640, 0, 3.2, 1.6, 2.73, 1, 1, 0, 3.2, 3},
        {"general method", 1, 600, 0, 1.6, 1.6, 2.73, 1, 1, 0, 1.6, 0.6},
        {"no brace part", 2, 600, 0, 1.6, 0, 2.73, 1, 1, 0, 1.6, 0.6},
        {"specification without brace", 2, 600, 0, 1.6, 1.6, 2.73, 1, 0, 0, 1.6, 0.6},
        {"specification number 0", 2, 600, 0, 1.6, 1.6, 2.73, 0, 1, 0, 1.6, 0.6},
        {"specification number 41", 2, 600, 0, 1.6, 1.6, 2.73, 41, 1, 0, 1.6, 0.6},
    };
    for (const auto& c : cases) {
        Project p;
        SetteiData s;
        p.SindanHohoNO = int16_t(c.SindanHohoNO);
        p.TanKabeSanteiChk = true;
        for (int row = 0; row < kKabeSiyoRows; ++row)
            p.KabeSiyoData(siyo::SiyoSujikaiSyurui, row) = Cell::integer(int16_t(c.sujikai));
        int r = addKabe(p, 0, 0, c.x2, c.y2, {.no = c.no, .kijun = c.kijun, .taka = c.taka, .siyo13 = c.siyo13});
        auto e = KabeSyonyu(p, s, r);
        ASSERT_TRUE(e) << c.what;
        EXPECT_DOUBLE_EQ(e->TakasaHiWk, c.T) << c.what;
        EXPECT_DOUBLE_EQ(e->in.TeigenKijunTairyoku, c.teigenKijun) << c.what;
        EXPECT_DOUBLE_EQ(e->in.KabeNagasaM, c.nagasaM) << c.what;
        EXPECT_EQ(p.TakasaHoseiKabeUmu, c.T != 0) << c.what;
    }
}

TEST(KabeSyonyu, ElementInputsFollowTheReductionsCallProtocol) {
    // The collection reads each wall once; its element inputs must be those the wall labels get from
    // the reduction's own call protocol, cell forms included.
    Project p;
    SetteiData s;
    p.KisoSiyoNO = 2;
    CellTable& z = p.ZumenData;
    int a = addKabe(p, 0, 0, 4000, 0);
    z(col::ZumenKai, a) = Cell::str("1");
    z(col::KabeSetugoSiyo, a) = Cell::dbl(2.5);
    z(col::KabeRekka, a) = Cell::str("3");
    z(col::KabeKisoSiyo, a) = Cell::str("0");
    int b = addKabe(p, 4000, 0, 4000, 1500);
    z(col::KabeSetugoSiyo, b) = Cell::dbl(3.5);
    z(col::KabeKisoSiyo, b) = Cell::dbl(2.6);
    z(col::KabeRekka, b) = Cell::boolean(true);
    int c = addKabe(p, 4000, 1500, 5000, 2900);
    z(col::KabeKisoSiyo, c) = Cell::str("3");
    int d = addKabe(p, 4000, 0, 5820, 0, {.kaiko = 1, .syurui = 2});
    z(col::KabeKaikoSyurui, d) = Cell::str("2");
    for (int r : {a, b, c, d}) {
        auto e = KabeSyonyu(p, s, r);
        ASSERT_TRUE(e) << r;
        TeigenNyuryoku ref = TeigenNyuryokuSettei(z, r, p.KisoSiyoNO);
        EXPECT_EQ(e->in.TeigenKai, ref.TeigenKai) << r;
        EXPECT_EQ(e->in.TeigenSetugoSiyo, ref.TeigenSetugoSiyo) << r;
        EXPECT_EQ(e->in.TeigenRekka, ref.TeigenRekka) << r;
        EXPECT_EQ(e->in.TeigenKaiko, ref.TeigenKaiko) << r;
        EXPECT_EQ(e->in.TeigenKaikoSyurui, ref.TeigenKaikoSyurui) << r;
        EXPECT_EQ(e->in.TeigenKisoSiyo, ref.TeigenKisoSiyo) << r;
        EXPECT_DOUBLE_EQ(e->in.KabeNagasaM, ref.KabeNagasaM) << r;
        EXPECT_DOUBLE_EQ(e->in.TeigenKijunTairyoku, ref.TeigenKijunTairyoku) << r;
    }
}

TEST(KabeSyonyu, FloorOfAHigherStoreyOverTheWall) {
    Plan pl(2);
    Project& p = pl.p;
    pl.rect(2, 0, 0, 3640, 3640);
    int under = addKabe(p, 0, 0, 3640, 0, {.kai = 1});
    int open = addKabe(p, 0, 5460, 3640, 5460, {.kai = 1});
    int upper = addKabe(p, 0, 0, 0, 3640, {.kai = 2});
    p.KabeItiKaisuChk = true;
    EXPECT_FALSE(KabeSyonyu(p, pl.settei, under)->in.JokaiYukaNasiChk);
    EXPECT_TRUE(KabeSyonyu(p, pl.settei, open)->in.JokaiYukaNasiChk);
    EXPECT_TRUE(KabeSyonyu(p, pl.settei, upper)->in.JokaiYukaNasiChk);
    p.KabeItiKaisuChk = false;
    EXPECT_FALSE(KabeSyonyu(p, pl.settei, open)->in.JokaiYukaNasiChk);
    EXPECT_FALSE(KabeSyonyu(p, pl.settei, upper)->in.JokaiYukaNasiChk);
}

TEST(KabeSyonyu, FloorNumbersHeldAsText) {
    // A floor's rows are found by their number as the cells compare with it: the text "1" is floor 1,
    // "1x" is no number at all.
    for (const char* no : {"1", "1x"}) {
        Plan pl(2);
        Project& p = pl.p;
        pl.rect(2, 0, 0, 3640, 3640);
        for (int r = 1; r <= 4; ++r) p.ZumenData(col::ZumenNo, r) = Cell::str(no);
        int w = addKabe(p, 0, 0, 3640, 0, {.kai = 1});
        p.KabeItiKaisuChk = true;
        EXPECT_EQ(KabeSyonyu(p, pl.settei, w)->in.JokaiYukaNasiChk, std::string(no) != "1") << no;
    }
}

TEST(KabeSyonyu, DiagonalOpeningWallKeepsItsOwnLength) {
    Project p;
    SetteiData s;
    addKabe(p, -2640, 0, 1000, 0);
    int d = addKabe(p, 1000, 0, 1800, 600, {.kaiko = 1});
    auto e = KabeSyonyu(p, s, d);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->bunki, KabeBunki::Naname);
    EXPECT_EQ(e->KabeNagasa, 1000);
    EXPECT_DOUBLE_EQ(e->in.KabeNagasaM, 1.0);
    EXPECT_DOUBLE_EQ(e->keisu.KaikoTeigenKeisu, 0.4);
    run(p);
    EXPECT_TRUE(p.KabeSeisinUmu);
}

TEST(KabeSyonyu, RoutingIsExact) {
    Project p;
    int pt = addKabe(p, 5, 5, 5, 5);
    int y = addKabe(p, 5, 0, 5, 1000);
    int x = addKabe(p, 0, 5, 1000, 5);
    int d = addKabe(p, 0, 5, 1000, 5.1);
    EXPECT_EQ(kabeBunki(p.ZumenData, pt), KabeBunki::Y);
    EXPECT_EQ(kabeBunki(p.ZumenData, y), KabeBunki::Y);
    EXPECT_EQ(kabeBunki(p.ZumenData, x), KabeBunki::X);
    EXPECT_EQ(kabeBunki(p.ZumenData, d), KabeBunki::Naname);
}

TEST(KabeSyonyu, StoreyOutsideOneToThreeIsNotFiled) {
    Project p;
    addKabe(p, 0, 0, 1000, 0, {.kai = 0});
    addKabe(p, 0, 0, 1000, 0, {.kai = 4});
    int r = addKabe(p, 0, 0, 1000, 0, {.kai = 1});
    p.ZumenData(col::ZumenKai, r) = Cell::str("1.5");
    run(p);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(p.KabeListX[k].Su(), 0);
}

// ---------------------------------------------------------------- element strength

namespace {

// A general-method or precise-method element with the given factors, as the reduction left them.
KabeYoso yoso(double kaikoTeigen, double setugo, double rekka, double T = 0) {
    KabeYoso e;
    e.TakasaHiWk = T;
    e.keisu.KaikoTeigenKeisu = kaikoTeigen;
    e.keisu.SetugoTeigenKeisu = setugo;
    e.keisu.RekkaTeigenKeisu = rekka;
    return e;
}

KabeListRec rec(Project& p, int row, const KabeYoso& e) {
    KabeListRec r;
    const CellTable& z = p.ZumenData;
    r[kl::KabeListNagasa] = std::fabs(z.num(col::ZumenX2, row) - z.num(col::ZumenX1, row)) +
                            std::fabs(z.num(col::ZumenY2, row) - z.num(col::ZumenY1, row));
    KabeTairyokuSettei(p, row, e, r);
    return r;
}

void siyoGyo(Project& p, int row, const char* jikuMei, double soto, double jiku, double uti, double ritu,
             double sotoG, double jikuG, double utiG, double sujiT = 0, double sujiG = 0) {
    CellTable& t = p.KabeSiyoData;
    t(siyo::SiyoJikugumiYoso, row) = Cell::str(jikuMei);
    t(siyo::SiyoGaihekiTairyoku, row) = Cell::dbl(soto);
    t(siyo::SiyoJikugumiTairyoku, row) = Cell::dbl(jiku);
    t(siyo::SiyoNaihekiTairyoku, row) = Cell::dbl(uti);
    t(siyo::SiyoTeigenRitu, row) = Cell::dbl(ritu);
    t(siyo::SiyoGaihekiGosei, row) = Cell::dbl(sotoG);
    t(siyo::SiyoJikugumiGosei, row) = Cell::dbl(jikuG);
    t(siyo::SiyoNaihekiGosei, row) = Cell::dbl(utiG);
    t(siyo::SiyoSujikaiTeigenTairyoku, row) = Cell::dbl(sujiT);
    t(siyo::SiyoSujikaiTeigenGosei, row) = Cell::dbl(sujiG);
}

}  // namespace

TEST(KabeTairyokuSettei, GeneralMethod) {
    Project p;
    // A window-type wall counts 0.6 kN/m over at most 3 m, with no factor.
    int w = addKabe(p, 0, 0, 3640, 0, {.kaiko = 1, .syurui = 1});
    KabeListRec r = rec(p, w, yoso(0.1, 0.5, 0.7));
    EXPECT_DOUBLE_EQ(r[kl::KabeListNagasaM], 3);
    EXPECT_DOUBLE_EQ(r[kl::KabeListKijunTairyoku], 0.6);
    EXPECT_DOUBLE_EQ(r[kl::KabeListTairyoku], 1.80);
    // A sweep-out wall of exactly 3000 mm; an unknown type counts nothing but keeps its record.
    int s = addKabe(p, 0, 0, 3000, 0, {.kaiko = 1, .syurui = 2});
    EXPECT_DOUBLE_EQ(rec(p, s, yoso(1, 1, 1))[kl::KabeListTairyoku], 0.90);
    int u = addKabe(p, 0, 0, 1820, 0, {.kaiko = 1, .syurui = 3});
    EXPECT_DOUBLE_EQ(rec(p, u, yoso(1, 1, 1))[kl::KabeListTairyoku], 0);
    // Without opening: base × length × joint factor; the deterioration factor is recorded only.
    int k = addKabe(p, 0, 0, 1820, 0, {.kijun = 2.5, .setugo = 4, .rekka = 3, .taka = 2.7});
    r = rec(p, k, yoso(1, 0.7, 0.6));
    EXPECT_DOUBLE_EQ(r[kl::KabeListTairyoku], 3.18);  // Fix(0.01 + 100 × 2.5 × 1.82 × 0.7) / 100
    EXPECT_DOUBLE_EQ(r[kl::KabeListRekkaTeigen], 0.6);
    EXPECT_DOUBLE_EQ(r[kl::KabeListSetugoTeigen], 0.7);
    EXPECT_DOUBLE_EQ(r[kl::KabeListNagasaM], 1.82);
    EXPECT_DOUBLE_EQ(r[kl::KabeListRekka], 3);
    EXPECT_DOUBLE_EQ(r[kl::KabeListKabeTaka], 2.7);
    EXPECT_DOUBLE_EQ(r[kl::KabeListGosei], 0);
    EXPECT_DOUBLE_EQ(r[kl::KabeListKijunGosei], 0);
}

TEST(KabeTairyokuSettei, PreciseFaceElementsLowerThanTheWall) {
    struct Case {
        const char* what;
        double h, s;
        double ratio, strength, stiffness, height;
        bool flag;
    } cases[] = {
        {"2.4 on 2.7", 2.7, 2.4, 0.8, 2.00, 512, 2.4, true},
        {"2.0 on 2.7", 2.7, 2.0, 0.666, 1.66, 426, 2.0, true},
        {"1.8 on 2.7", 2.7, 1.8, 0, 0, 0, 1.8, true},
        {"full height", 2.7, 2.7, 0, 2.5, 640, 0, false},
        {"no height given", 2.7, 0, 0, 2.5, 640, 0, false},
        {"0.5 on a 0.9 m wall", 0.9, 0.5, 0, 0, 0, 0.5, true},
    };
    for (const auto& c : cases) {
        Project p;
        p.SindanHohoNO = 2;
        siyoGyo(p, 0, "", 2.5, 0, 0, 0, 640, 0, 0);
        int w = addKabe(p, 0, 0, 1000, 0, {.taka = c.h, .soto = c.s});
        KabeListRec r = rec(p, w, yoso(1, 1, 1));
        EXPECT_DOUBLE_EQ(r[kl::KabeListSotoHoseiRitu], c.ratio) << c.what;
        EXPECT_DOUBLE_EQ(r[kl::KabeListSotoTairyoku], c.strength) << c.what;
        EXPECT_DOUBLE_EQ(r[kl::KabeListSotoGosei], c.stiffness) << c.what;
        EXPECT_DOUBLE_EQ(r[kl::KabeListSotoTaka], c.height) << c.what;
        EXPECT_DOUBLE_EQ(r[kl::KabeListKijunTairyoku], c.strength) << c.what;
        EXPECT_EQ(p.TakasaHoseiKabeUmu, c.flag) << c.what;
    }
    // The inner element follows the same rule into its own fields.
    Project p;
    p.SindanHohoNO = 2;
    siyoGyo(p, 0, "", 0, 0, 2.5, 0, 0, 0, 640);
    int w = addKabe(p, 0, 0, 1000, 0, {.taka = 2.7, .uti = 2.4});
    KabeListRec r = rec(p, w, yoso(1, 1, 1));
    EXPECT_DOUBLE_EQ(r[kl::KabeListUtiHoseiRitu], 0.8);
    EXPECT_DOUBLE_EQ(r[kl::KabeListUtiTairyoku], 2.00);
    EXPECT_DOUBLE_EQ(r[kl::KabeListUtiGosei], 512);
    EXPECT_DOUBLE_EQ(r[kl::KabeListUtiTaka], 2.4);
    EXPECT_DOUBLE_EQ(r[kl::KabeListSotoTaka], 0);
}

TEST(KabeTairyokuSettei, PreciseFrameComponentAndCap) {
    {
        // Components summing to 15.2 kN/m: the base strength stops at 14, the stiffness does not.
        Project p;
        p.SindanHohoNO = 2;
        siyoGyo(p, 0, "構造用合板", 5.2, 5.0, 5.0, 0, 1000, 1000, 1000);
        int w = addKabe(p, 0, 0, 1000, 0);
        KabeListRec r = rec(p, w, yoso(1, 1, 1));
        EXPECT_DOUBLE_EQ(r[kl::KabeListKijunTairyoku], 14);
        EXPECT_DOUBLE_EQ(r[kl::KabeListKijunGosei], 3000);
        EXPECT_DOUBLE_EQ(r[kl::KabeListTairyoku], 14);
        EXPECT_DOUBLE_EQ(r[kl::KabeListGosei], 3000);
    }
    {
        // Slender brace wall: only the brace part is scaled by T.
        Project p;
        p.SindanHohoNO = 2;
        siyoGyo(p, 0, "筋かい45×90", 0, 1.6, 0, 0.8, 0, 320, 0, 1.6, 320);
        int w = addKabe(p, 0, 0, 600, 0);
        KabeListRec r = rec(p, w, yoso(1, 1, 1, 0.769));
        EXPECT_DOUBLE_EQ(r[kl::KabeListJikugumiTairyoku], 1.23);
        EXPECT_DOUBLE_EQ(r[kl::KabeListJikugumiGosei], 246);
        EXPECT_DOUBLE_EQ(r[kl::KabeListTakasaKeisu], 0.769);
        EXPECT_DOUBLE_EQ(r[kl::KabeListTakasaHi], 0.769);
    }
    {
        // Earthen wall with a reduced brace: the earthen part by name plus the reduced brace.
        Project p;
        p.SindanHohoNO = 2;
        siyoGyo(p, 0, "土塗壁50≦t<70 筋かい30×90", 0, 4.0, 0, 0.8, 0, 800, 0, 0.96, 192);
        int w = addKabe(p, 0, 0, 1000, 0);
        KabeListRec r = rec(p, w, yoso(1, 1, 1));
        EXPECT_DOUBLE_EQ(r[kl::KabeListJikugumiTairyoku], 3.76);
        EXPECT_DOUBLE_EQ(r[kl::KabeListJikugumiGosei], 752);
        EXPECT_DOUBLE_EQ(r[kl::KabeListTakasaKeisu], 0);
    }
    {
        // No brace reduction and no height factor: the frame element in full.
        Project p;
        p.SindanHohoNO = 2;
        siyoGyo(p, 0, "筋かい45×90", 0, 1.6, 0, 1, 0, 320, 0, 1.6, 320);
        int w = addKabe(p, 0, 0, 1000, 0);
        KabeListRec r = rec(p, w, yoso(1, 1, 1));
        EXPECT_DOUBLE_EQ(r[kl::KabeListJikugumiTairyoku], 1.6);
        EXPECT_DOUBLE_EQ(r[kl::KabeListJikugumiGosei], 320);
    }
}

TEST(KabeTairyokuSettei, PreciseFactors) {
    Project p;
    p.SindanHohoNO = 2;
    siyoGyo(p, 0, "", 2.5, 0, 0, 0, 640, 0, 0);
    // Window-type opening wall: its own base values, the opening factor, then the smaller of the
    // joint and deterioration factors; lower face elements change nothing.
    int o = addKabe(p, 0, 0, 1820, 0, {.kijun = 2.0, .gosei = 400, .kaiko = 1, .taka = 2.7, .soto = 2.0});
    KabeListRec r = rec(p, o, yoso(0.21, 0.7, 0.85));
    EXPECT_DOUBLE_EQ(r[kl::KabeListTairyoku], 0.53);  // Fix(0.01 + 100 × 2.0 × 1.82 × 0.21 × 0.7) / 100
    EXPECT_DOUBLE_EQ(r[kl::KabeListGosei], 107);       // Fix(400 × 1.82 × 0.21 × 0.7)
    EXPECT_DOUBLE_EQ(r[kl::KabeListKijunGosei], 400);
    EXPECT_DOUBLE_EQ(r[kl::KabeListSotoTaka], 0);
    EXPECT_FALSE(p.TakasaHoseiKabeUmu);

    struct Case {
        const char* what;
        double kaiko, setugo, rekka, Q;
    } cases[] = {
        {"deterioration smaller", 1, 0.9, 0.8, 2.0},
        {"joint smaller", 1, 0.7, 0.8, 1.75},
        {"equal factors apply once", 1, 0.8, 0.8, 2.0},
        {"opening factor of 1 or above is not applied", 1.3, 1, 1, 2.5},
    };
    for (const auto& c : cases) {
        int w = addKabe(p, 0, 0, 1000, 0);
        EXPECT_DOUBLE_EQ(rec(p, w, yoso(c.kaiko, c.setugo, c.rekka))[kl::KabeListTairyoku], c.Q) << c.what;
    }
}

// ---------------------------------------------------------------- lists, sums and centres

TEST(KabeList, CentreOfStrengthAndMoments) {
    Project p;
    addKabe(p, 0, 0, 1000, 0, {.kijun = 2.0});
    addKabe(p, 0, 3640, 1000, 3640, {.kijun = 1.0});
    addKabe(p, 0, -455, 1000, -455, {.kijun = 1.23});
    run(p);
    const KabeList& L = p.KabeListX[1];
    ASSERT_EQ(L.Su(), 3);
    EXPECT_DOUBLE_EQ(L(kl::KabeListTairyokuMoment, 3), -0.559);
    EXPECT_DOUBLE_EQ(p.TairyokuMomKeiX[1], 3640 - 559);
    EXPECT_DOUBLE_EQ(p.KabeTairyokuX[1], 4.23);
    EXPECT_DOUBLE_EQ(p.GosinTairyokuY[1], 728);  // Fix(3081 / 4.23)
    EXPECT_DOUBLE_EQ(p.TairyokuMomentX[1], 3.081);
    // General method: the centre of rigidity stays at the centre of gravity, no stiffness.
    EXPECT_DOUBLE_EQ(p.GosinY[1], p.JusinY[1]);
    EXPECT_DOUBLE_EQ(p.KabeGoseiX[1], 0);
}

TEST(KabeList, CentreWorkedExample) {
    Project p;
    addKabe(p, 0, 0, 1000, 0, {.kijun = 2.0});
    addKabe(p, 0, 3640, 1000, 3640, {.kijun = 1.0});
    run(p);
    EXPECT_DOUBLE_EQ(p.TairyokuMomKeiX[1], 3640);
    EXPECT_DOUBLE_EQ(p.GosinTairyokuY[1], 1213);
}

TEST(KabeList, NegativeCentreTruncatesTowardZero) {
    Project p;
    addKabe(p, -2000, 0, -2000, 1000, {.kijun = 1.0});
    addKabe(p, 1000, 0, 1000, 1000, {.kijun = 1.0});
    addKabe(p, -2000, 0, -2000, 2000, {.kijun = 0.1});  // 0.2 kN
    run(p);
    // (−2000 − 400 + 1000) / 2.2 = −636.36…
    EXPECT_DOUBLE_EQ(p.GosinTairyokuX[1], -636);
}

TEST(KabeList, NoCapOnTheNumberOfRecords) {
    Project p;
    for (int i = 0; i < 201; ++i) addKabe(p, 0, 10.0 * i, 1000, 10.0 * i, {.kijun = 1.0});
    addKabe(p, 0, 0, 0, 1000, {.kijun = 1.0});
    run(p);
    EXPECT_EQ(p.KabeListX[1].Su(), 201);
    // The X list ends sorted by position from the top of the plan down.
    EXPECT_DOUBLE_EQ(p.KabeListX[1](kl::KabeListIti, 1), 2000);
    EXPECT_DOUBLE_EQ(p.KabeListX[1](kl::KabeListIti, 201), 0);
    EXPECT_NEAR(p.KabeTairyokuX[1], 201, 1e-9);
    EXPECT_EQ(p.KabeListY[1].Su(), 1);
}

TEST(KabeList, OpeningWallsAndOpeningMode) {
    struct Case {
        const char* what;
        bool check35;
        double kabe, gosinTairyokuY;
    } cases[] = {
        {"mode off: counted apart", false, 2.00, 0},
        {"mode on: in the sum and the centre", true, 3.09, 1283},  // Fix(Fix(3640 × 1.09) / 3.09)
    };
    for (const auto& c : cases) {
        Project p;
        p.survey.Check3[5] = c.check35;
        addKabe(p, 0, 0, 1000, 0, {.kijun = 2.0});
        // The opening wall's neighbour on its line enters with Q = 0.
        addKabe(p, 0, 3640, 1000, 3640, {.kijun = 0.0001});
        addKabe(p, 1000, 3640, 2820, 3640, {.kijun = 0.6, .kaiko = 1});
        run(p);
        const KabeList& L = p.KabeListX[1];
        ASSERT_EQ(L.Su(), 3) << c.what;
        // Sorted: the two walls at y 3640 (by start), then the one at y 0.
        EXPECT_DOUBLE_EQ(L(kl::KabeListTairyoku, 1), 0) << c.what;
        EXPECT_DOUBLE_EQ(L(kl::KabeListTairyoku, 2), 1.09) << c.what;
        EXPECT_DOUBLE_EQ(L(kl::KabeListTairyokuMoment, 2), 3.967) << c.what;
        EXPECT_DOUBLE_EQ(p.KaikoTairyokuX[1], 1.09) << c.what;
        EXPECT_DOUBLE_EQ(p.KabeTairyokuX[1], c.kabe) << c.what;
        EXPECT_DOUBLE_EQ(p.GosinTairyokuY[1], c.gosinTairyokuY) << c.what;
        // The board shows the walls and the walls with openings once, in either mode.
        EXPECT_EQ(p.Label1.text(4), "3.09") << c.what;
    }
}

TEST(KabeList, PreciseStiffnessSumsAndCentreOfRigidity) {
    Project p;
    p.SindanHohoNO = 2;
    siyoGyo(p, 0, "", 0, 2.0, 0, 0, 0, 400, 0);
    p.JusinX[1] = 1234;
    p.JusinY[1] = 4321;
    addKabe(p, 0, 0, 1000, 0);
    addKabe(p, 0, 3640, 1000, 3640);
    addKabe(p, 1000, 3640, 2820, 3640, {.kijun = 0.6, .gosei = 100, .kaiko = 1});
    addKabe(p, 0, 0, 0, 1000, {.no = 2});  // specification row 1 has no values: K = 0
    run(p);
    // X: K 400 at y 0 and 400 at y 3640, the opening wall Fix(100 × 1.82 × opening factor 0.21).
    EXPECT_DOUBLE_EQ(p.KaikoGoseiX[1], 38);
    EXPECT_DOUBLE_EQ(p.KabeGoseiX[1], 838);
    EXPECT_DOUBLE_EQ(p.GosinY[1], vb::Fix((3640 * 400 + 3640 * 38) / 838.0));
    EXPECT_DOUBLE_EQ(p.KabeTairyokuX[1], 2 + 2 + p.KaikoTairyokuX[1]);
    // Y: every record has K = 0, so the centre of rigidity stays at the centre of gravity.
    EXPECT_DOUBLE_EQ(p.GosinX[1], 1234);
    EXPECT_DOUBLE_EQ(p.GoseiMomentX[1], (3640 * 400 + 3640 * 38) / 1000.0);
}

TEST(KabeList, CodedStartDecodes) {
    KabeList y(Hoko::Y), x(Hoko::X);
    y(y.Tuika())[kl::KabeListKiten] = 910;
    x(x.Tuika())[kl::KabeListKiten] = 910;
    EXPECT_DOUBLE_EQ(y.Kiten(1), 910);
    y.KitenFugoka();
    x.KitenFugoka();
    x.KitenFugoka();  // coding twice changes nothing
    EXPECT_DOUBLE_EQ(y(kl::KabeListKiten, 1), 200910);
    EXPECT_DOUBLE_EQ(x(kl::KabeListKiten, 1), 199090);
    EXPECT_DOUBLE_EQ(y.Kiten(1), 910);
    EXPECT_DOUBLE_EQ(x.Kiten(1), 910);
    y.clear();
    EXPECT_FALSE(y.kitenFugoZumi());
    EXPECT_THROW(y(1), std::out_of_range);
}

// An empty table runs the whole recalculation: nothing of the deleted walls is kept, the centres
// of a direction without strength are the centre of gravity.
TEST(KabeList, EmptyTableClearsListsAndResults) {
    Project p;
    addKabe(p, 0, 0, 1000, 0, {.kijun = 2.0});
    addKabe(p, 0, 3640, 1000, 3640, {.kijun = 1.0});
    run(p);
    ASSERT_DOUBLE_EQ(p.GosinTairyokuY[1], 1213);
    p.ZumenDataSu = 0;
    p.HoyuTairyokuX[1] = 7.5;
    run(p);
    EXPECT_EQ(p.KabeListX[1].Su(), 0);
    EXPECT_EQ(p.KabeTairyokuX[1], 0);
    EXPECT_DOUBLE_EQ(p.GosinTairyokuY[1], p.JusinY[1]);
    EXPECT_DOUBLE_EQ(p.TairyokuMomentX[1], 0);
    EXPECT_DOUBLE_EQ(p.HoyuTairyokuX[1], 0);
    EXPECT_EQ(p.Label1.text(4), "0.00");
    EXPECT_EQ(p.Label1.text(5), "0.00");
}

// The walk writes its records into list storage that the runs before left full of their own records
// (the precise method's face elements, frame component and stiffness): a run after another gives
// every list, field for field, what a first run gives.
TEST(KabeList, ARunAfterAnotherGivesWhatAFirstRunGives) {
    struct Case {
        const char* what;
        void (*mae)(Project&);  // the first run's settings
        void (*ato)(Project&);  // the second's
        int field;              // a field that the first run fills and the second leaves
    } cases[] = {
        {"precise, then general", [](Project& p) { p.SindanHohoNO = 2; }, [](Project& p) { p.SindanHohoNO = 1; },
         kl::KabeListSotoTairyoku},
        {"face elements lower than the wall, then full height",
         [](Project& p) {
             p.SindanHohoNO = 2;
             for (int r = 1; r <= p.ZumenDataSu; ++r) {
                 p.ZumenData(col::KabeSotoYosoTaka, r) = Cell::dbl(2.4);
                 p.ZumenData(col::KabeUtiYosoTaka, r) = Cell::dbl(2.4);
             }
         },
         [](Project& p) {
             for (int r = 1; r <= p.ZumenDataSu; ++r) {
                 p.ZumenData(col::KabeSotoYosoTaka, r) = Cell::zero();
                 p.ZumenData(col::KabeUtiYosoTaka, r) = Cell::zero();
             }
         },
         kl::KabeListSotoHoseiRitu},
    };
    auto house = [] {
        Project p;
        siyoGyo(p, 0, "筋かい45×90", 2.5, 1.6, 2.5, 0.8, 640, 320, 640, 1.6, 320);
        for (int kai = 1; kai <= 2; ++kai)
            for (double y : {0.0, 1820.0, 3640.0}) {
                addKabe(p, 0, y, 1820, y, {.kai = kai, .gosei = 300, .taka = 2.7, .siyo13 = 1.6});
                addKabe(p, 1820, y, 2730, y, {.kai = kai, .kijun = 0.6, .gosei = 100, .kaiko = 1, .taka = 2.7});
                addKabe(p, y, 0, y, 1820, {.kai = kai, .gosei = 300, .taka = 2.7});
            }
        return p;
    };
    auto lists = [](const Project& p) {
        std::vector<std::pair<int, KabeListRec>> out;
        for (int k = 1; k <= 3; ++k)
            for (const KabeList* L : {&p.KabeListX[k], &p.KabeListY[k]})
                for (int r = 1; r <= L->Su(); ++r) out.push_back({k, (*L)(r)});
        return out;
    };
    for (const auto& c : cases) {
        Project p = house();
        c.mae(p);
        run(p);
        // The first run fills a field that the second leaves, so that a stale value would show.
        bool filled = false;
        for (const auto& [k, r] : lists(p)) filled = filled || r[c.field] != 0;
        ASSERT_TRUE(filled) << c.what;
        c.ato(p);
        run(p);
        Project q = house();
        c.mae(q);
        c.ato(q);
        run(q);
        const auto lp = lists(p), lq = lists(q);
        ASSERT_EQ(lp.size(), lq.size()) << c.what;
        ASSERT_FALSE(lp.empty()) << c.what;
        for (std::size_t i = 0; i < lp.size(); ++i)
            for (int f = 0; f < kl::kFields; ++f)
                EXPECT_EQ(std::bit_cast<uint64_t>(lp[i].second[f]), std::bit_cast<uint64_t>(lq[i].second[f]))
                    << c.what << ": record " << i << " field " << f << ": " << lp[i].second[f] << " against "
                    << lq[i].second[f];
    }
}

// ---------------------------------------------------------------- torsion sums

TEST(NejiriGosei, DistancesAndTermsPerRecord) {
    Project p;
    p.survey.Check3[5] = 0;
    addKabe(p, 0, 0, 1000, 0, {.kijun = 1.0});
    addKabe(p, 0, 2000, 1000, 2000, {.kijun = 1.0});
    addKabe(p, 0, 1000, 1000, 1000, {.kijun = 1.0});                     // on the centre
    addKabe(p, 1000, 2000, 2820, 2000, {.kijun = 1.0, .kaiko = 1});       // opening wall
    run(p);
    const KabeList& L = p.KabeListX[1];
    ASSERT_EQ(L.Su(), 4);
    EXPECT_DOUBLE_EQ(p.GosinTairyokuY[1], 1000);
    // The fields travel with their records into the final order: y 2000 (the wall from x 0, then
    // the opening wall), y 1000, y 0.
    EXPECT_DOUBLE_EQ(L(kl::KabeListTairyokuKyori, 4), -1);
    EXPECT_DOUBLE_EQ(L(kl::KabeListTairyokuNijo, 4), 1);
    EXPECT_DOUBLE_EQ(L(kl::KabeListTairyokuKyori, 1), 1);
    EXPECT_DOUBLE_EQ(L(kl::KabeListTairyokuKyori, 3), 0);
    EXPECT_DOUBLE_EQ(L(kl::KabeListTairyokuNijo, 3), 0);
    // The opening wall stays out of the strength sum without opening mode.
    EXPECT_DOUBLE_EQ(L(kl::KabeListTairyokuKyori, 2), 0);
    EXPECT_DOUBLE_EQ(L(kl::KabeListTairyokuNijo, 2), 0);
    EXPECT_DOUBLE_EQ(p.NejiriTairyokuX[1], 2);
    // Every record has its distance from the centre of rigidity (the centre of gravity here).
    EXPECT_DOUBLE_EQ(L(kl::KabeListGosinKyori, 2), (2000 - p.JusinY[1]) / 1000);

    p.survey.Check3[5] = 1;
    run(p);
    EXPECT_NE(p.KabeListX[1](kl::KabeListTairyokuKyori, 2), 0);
}

// The walls of a house share a few kinds of input, and a wall's factors must be those of its own
// inputs whichever wall of a similar kind came before it: the same walls entered in the opposite
// order give every wall the same factors and strength.
TEST(KabeList, EachWallsFactorsAreItsOwnWhateverCameBefore) {
    struct Case {
        const char* what;
        Kabe a, b;
        double kiso = 0;  // foundation code of b's row (0: the project's)
        double length = 1820;  // b's length
    } cases[] = {
        {"joint", {.kijun = 3.0, .setugo = 1}, {.kijun = 3.0, .setugo = 4}},
        {"deterioration", {.kijun = 3.0, .rekka = 1}, {.kijun = 3.0, .rekka = 3}},
        {"base strength", {.kijun = 2.0, .setugo = 3}, {.kijun = 5.0, .setugo = 3}},
        {"storey", {.kai = 1, .kijun = 3.0, .setugo = 3}, {.kai = 2, .kijun = 3.0, .setugo = 3}},
        {"foundation", {.kijun = 3.0, .setugo = 1}, {.kijun = 3.0, .setugo = 1}, 3},
        {"opening type", {.kijun = 0.6, .kaiko = 1, .syurui = 1}, {.kijun = 0.6, .kaiko = 1, .syurui = 2}},
        {"opening length", {.kijun = 0.6, .kaiko = 1}, {.kijun = 0.6, .kaiko = 1}, 0, 910},
    };
    for (const auto& c : cases) {
        auto house = [&](bool reverse) {
            Project p;
            p.KaisuNO = 1;
            p.KisoSiyoNO = 1;
            // A long wall without opening on each line, so that the opening walls next to it count.
            for (int kai = 1; kai <= 2; ++kai)
                for (double y : {0.0, 3640.0}) addKabe(p, -3640, y, 0, y, {.kai = kai, .kijun = 1.0});
            const double bx2 = c.length;
            auto a = [&] { addKabe(p, 0, 0, 1820, 0, c.a); };
            auto b = [&] {
                const int r = addKabe(p, 0, 3640, bx2, 3640, c.b);
                if (c.kiso != 0) p.ZumenData(col::KabeKisoSiyo, r) = Cell::integer(int16_t(c.kiso));
            };
            if (reverse) {
                b();
                a();
            } else {
                a();
                b();
            }
            run(p);
            return p;
        };
        const Project p = house(false), q = house(true);
        struct Kekka {
            double kaiko, setugo, rekka, tairyoku;
            bool operator==(const Kekka&) const = default;
        };
        // The records of the two walls by their line, in storey order.
        auto kekka = [](const Project& h) {
            std::vector<std::pair<double, Kekka>> out;
            for (int k = 1; k <= 2; ++k) {
                const KabeList& L = h.KabeListX[k];
                for (int r = 1; r <= L.Su(); ++r)
                    if (L.Kiten(r) != -3640)
                        out.push_back({L(kl::KabeListIti, r),
                                       {L(kl::KabeListKaikoTeigen, r), L(kl::KabeListSetugoTeigen, r),
                                        L(kl::KabeListRekkaTeigen, r), L(kl::KabeListTairyoku, r)}});
            }
            std::sort(out.begin(), out.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
            return out;
        };
        const auto kp = kekka(p), kq = kekka(q);
        ASSERT_EQ(kp.size(), 2u) << c.what;
        // The two walls differ in their factors, so a wall given the other's would show.
        EXPECT_FALSE(kp[0].second == kp[1].second) << c.what;
        EXPECT_TRUE(kp == kq) << c.what;
    }
}
