// Independent columns: the table lookups of both methods, the columns that may fail in bending,
// and the checks of connected walls and missing hanging-wall elements.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/vb.h"
#include "calc/hoyu_tairyoku.h"
#include "calc/tantyu.h"
#include "calc/tantyu_hyo.h"
#include "model_row_fixture.h"

using namespace kenmora;
namespace tc = tantyu_col;

namespace {

TantyuNyuryoku in(double sunpo, double zai, double haba, double qw, double rekka = 1) {
    return TantyuNyuryoku{sunpo, zai, qw, haba, rekka};
}

// A single column row as the attribute editor stores it.
struct Hasira {
    int kai = 1;
    int sunpo = 3, zai = 1, rekka = 1;
    int syuX = 0, habaX = 1, qwX = 1;
    int syuY = 0, habaY = 1, qwY = 1;
};

int addHasira(Project& p, double x, double y, const Hasira& h) {
    const int r = kenmora::testing::addRow(p, kind::Tantyu, x, y, x, y, h.kai);
    CellTable& z = p.ZumenData;
    z(tc::Sunpo, r) = Cell::integer(int16_t(h.sunpo));
    z(tc::Zai, r) = Cell::integer(int16_t(h.zai));
    z(tc::Rekka, r) = Cell::integer(int16_t(h.rekka));
    z(tc::SyuX, r) = Cell::integer(int16_t(h.syuX));
    z(tc::HabaX, r) = Cell::integer(int16_t(h.habaX));
    z(tc::QwX, r) = Cell::integer(int16_t(h.qwX));
    z(tc::SyuY, r) = Cell::integer(int16_t(h.syuY));
    z(tc::HabaY, r) = Cell::integer(int16_t(h.habaY));
    z(tc::QwY, r) = Cell::integer(int16_t(h.qwY));
    return r;
}

// A segment element (bearing wall, hanging wall 74, hanging and waist wall 75).
int addSen(Project& p, int kind, double x1, double y1, double x2, double y2, int kai = 1, int kaiko = 0) {
    const int r = kenmora::testing::addRow(p, kind, x1, y1, x2, y2, kai);
    p.ZumenData(col::KabeKaiko, r) = Cell::integer(int16_t(kaiko));
    return r;
}

}  // namespace

TEST(TantyuHyo, GeneralLookupKeepsTheTablesAsPrinted) {
    struct Case {
        int hyo;
        double sunpo, haba, qw;
        double Q;
    } cases[] = {
        {1, 2, 1, 6, 0.48},  // lower than Qw 5: the table is not smoothed
        {1, 2, 1, 5, 0.70},
        {1, 4, 2, 3, 1.02},
        {1, 4, 2, 4, 1.02},
        {1, 4, 2, 5, 0.94},
        {1, 4, 2, 6, 0.94},
        {1, 6, 2, 0, 2.54},  // a Qw class of 0 reads the column of class 6
        {1, 5, 0, 1, 0.45},  // a load width other than 1 reads the rows of 1.2 m and more
        {2, 2, 2, 3, 0.66},
        {2, 6, 2, 6, 6.39},
        {2, 3, 1, 1, 0.54},
    };
    for (const Case& c : cases) {
        // The general method ignores species and deterioration.
        TantyuNyuryoku i = in(c.sunpo, 2, c.haba, c.qw, 3);
        TantyuKekka k = c.hyo == 1 ? TantyuTairyokuHyo1(i, 1) : TantyuTairyokuHyo2(i, 1);
        SCOPED_TRACE(::testing::Message() << "hyo " << c.hyo << " size " << c.sunpo << " Le " << c.haba << " Qw " << c.qw);
        EXPECT_DOUBLE_EQ(k.TantyuKijunTairyokuWk, c.Q);
        EXPECT_DOUBLE_EQ(k.TantyuTairyokuWk, c.Q);
        EXPECT_EQ(k.TantyuKijunGoseiWk, 0);
        EXPECT_EQ(k.TantyuGoseiWk, 0);
        EXPECT_EQ(k.TeigenRekka, 1);
        EXPECT_EQ(k.RekkaTeigenKeisu, 1);
    }
}

TEST(TantyuHyo, PreciseLookupWithDeterioration) {
    struct Case {
        int hyo;
        double zai, haba, sunpo, qw, rekka;
        double kijunQ, kijunK, f, Q, K;
    } cases[] = {
        // Grade 2 halves, truncated to hundredths: the exact half (whose binary product lies
        // just below it), not a hundredth less.
        {1, 3, 2, 2, 6, 2, 0.58, 96, 0.5, 0.29, 48},
        {1, 2, 1, 6, 5, 2, 1.16, 226, 0.5, 0.58, 113},
        {2, 3, 1, 4, 5, 2, 2.26, 352, 0.5, 1.13, 176},
        {2, 1, 1, 6, 4, 2, 2.28, 430, 0.5, 1.14, 215},
        {2, 1, 2, 3, 4, 2, 2.30, 376, 0.5, 1.15, 188},
        {1, 1, 1, 2, 6, 2, 0.47, 78, 0.5, 0.23, 39},
        {1, 1, 1, 6, 3, 2, 0.70, 139, 0.5, 0.35, 69},
        // Grade 1 counts in full; grade 3 or 0 counts nothing while the base values hold the cell.
        {2, 2, 2, 6, 6, 1, 6.43, 1142, 1, 6.43, 1142},
        {1, 1, 2, 4, 4, 3, 1.26, 162, 0, 0, 0},
        {1, 1, 2, 4, 4, 0, 1.26, 162, 0, 0, 0},
        // Species 4 or 0 read the ｹﾔｷ rows.
        {1, 4, 1, 3, 2, 1, 0.40, 68, 1, 0.40, 68},
        {1, 0, 1, 3, 2, 1, 0.40, 68, 1, 0.40, 68},
    };
    for (const Case& c : cases) {
        TantyuNyuryoku i = in(c.sunpo, c.zai, c.haba, c.qw, c.rekka);
        TantyuKekka k = c.hyo == 1 ? TantyuTairyokuHyo1(i, 2) : TantyuTairyokuHyo2(i, 2);
        SCOPED_TRACE(::testing::Message() << "hyo " << c.hyo << " species " << c.zai << " Le " << c.haba << " size "
                                        << c.sunpo << " Qw " << c.qw << " grade " << c.rekka);
        EXPECT_DOUBLE_EQ(k.TantyuKijunTairyokuWk, c.kijunQ);
        EXPECT_DOUBLE_EQ(k.TantyuKijunGoseiWk, c.kijunK);
        EXPECT_DOUBLE_EQ(k.RekkaTeigenKeisu, c.f);
        EXPECT_EQ(k.TeigenRekka, c.rekka);
        EXPECT_DOUBLE_EQ(k.TantyuTairyokuWk, c.Q);
        EXPECT_DOUBLE_EQ(k.TantyuGoseiWk, c.K);
    }
}

// The tables have no row for columns under 120 mm: such a column (and one whose class is not a
// class at all) must not borrow the strength of the largest column.
TEST(TantyuHyo, SizeClassWithoutRowCountsNothing) {
    for (double sunpo : {1.0, 0.0, 7.0, 2.5}) {
        for (int hoho : {1, 2}) {
            SCOPED_TRACE(::testing::Message() << "size " << sunpo << " method " << hoho);
            for (const TantyuKekka& k :
                 {TantyuTairyokuHyo1(in(sunpo, 1, 2, 6), hoho), TantyuTairyokuHyo2(in(sunpo, 1, 2, 6), hoho)}) {
                EXPECT_EQ(k.TantyuKijunTairyokuWk, 0);
                EXPECT_EQ(k.TantyuKijunGoseiWk, 0);
                EXPECT_EQ(k.TantyuTairyokuWk, 0);
                EXPECT_EQ(k.TantyuGoseiWk, 0);
            }
        }
    }
    // Class 6 is the row of 240 mm and more.
    EXPECT_DOUBLE_EQ(TantyuTairyokuHyo1(in(6, 1, 2, 6), 2).TantyuTairyokuWk, 2.54);
}

// A cell is shaded exactly when its strength is lower than a value to its left in the same row of
// the precise hanging-wall-only table; every column under 120 mm is shaded, a species outside the
// three never.
TEST(TantyuHyo, ShadedCellsAreTheDipsOfThePreciseHangingWallTable) {
    using namespace tantyu_hyo;
    int sonsyo = 0;
    for (int c = 1; c <= kZai; ++c)
        for (int w = 1; w <= kLe; ++w)
            for (int s = 2; s <= 6; ++s) {
                const SeimituRow& row = kSeimituTareKabe[c - 1][w - 1][s - 2];
                double hidariMax = 0;
                for (int q = 1; q <= kQw; ++q) {
                    const bool dip = row[q - 1].Q < hidariMax;
                    hidariMax = std::max(hidariMax, row[q - 1].Q);
                    EXPECT_EQ(TantyuSonsyoKano(s, c, w, q), dip) << "species " << c << " Le " << w << " size " << s
                                                                 << " Qw " << q;
                    sonsyo += dip;
                }
            }
    EXPECT_EQ(sonsyo, 21);
    for (int q = 1; q <= 6; ++q) {
        EXPECT_TRUE(TantyuSonsyoKano(1, 1, 1, q));
        EXPECT_TRUE(TantyuSonsyoKano(1, 7, 2, q));
        EXPECT_FALSE(TantyuSonsyoKano(2, 4, 2, q));
    }
}

TEST(TantyuSuSantei, CountsHangingWallOnlyColumnsOnceEach) {
    Project p;
    p.KohoNO = 1;  // counted whatever the construction method
    // Hanging wall only in both directions, shaded in both: once in each count.
    addHasira(p, 0, 0, {.sunpo = 2, .zai = 1, .syuX = 1, .habaX = 2, .qwX = 3, .syuY = 1, .habaY = 2, .qwY = 4});
    // Shaded only in X (the Y cell is not): counted once as shaded.
    addHasira(p, 910, 0, {.sunpo = 2, .zai = 1, .syuX = 1, .habaX = 2, .qwX = 3, .syuY = 1, .habaY = 1, .qwY = 1});
    // Under 120 mm with a hanging wall only in Y: always shaded; on storey 3.
    addHasira(p, 1820, 0, {.kai = 3, .sunpo = 1, .syuY = 1});
    // Hanging and waist walls only: in neither count.
    addHasira(p, 2730, 0, {.sunpo = 1, .syuX = 2, .syuY = 2});
    // Hanging wall only, not shaded.
    addHasira(p, 3640, 0, {.sunpo = 5, .syuX = 1, .habaX = 2, .qwX = 6});
    TantyuSuSantei(p);
    EXPECT_EQ(p.Label6.text(63), "3 本");
    EXPECT_EQ(p.Label6.text(64), "4 本");

    Project empty;
    TantyuSuSantei(empty);
    EXPECT_EQ(empty.Label6.text(63), "0 本");
    EXPECT_EQ(empty.Label6.text(64), "0 本");
}

namespace {

struct SetuzokuCase {
    const char* name;
    void (*build)(Project&);
    std::vector<std::string> first;  // first lines of the boxes shown, in order
};

// Column at (1820, 910) on storey 1 with hanging walls in both directions.
void hasira(Project& p, int kai = 1) { addHasira(p, 1820, 910, {.kai = kai, .syuX = 1, .syuY = 2}); }

}  // namespace

TEST(TantyuSetuzokuChk, ReportsConnectedWallsAndMissingElements) {
    const SetuzokuCase cases[] = {
        {"wall without opening along X ending at the column",
         [](Project& p) {
             hasira(p);
             addSen(p, kind::TairyokuKabe, 0, 910, 1830, 910);
             addSen(p, kind::TareKabe, 1820, 910, 1820, 2730);  // Y in order
         },
         {"１階Ｘ方向： 1 箇所"}},
        {"the same wall with an opening, and a Y wall do not connect in X",
         [](Project& p) {
             hasira(p);
             addSen(p, kind::TairyokuKabe, 0, 910, 1820, 910, 1, 1);
             addSen(p, kind::TairyokuKabe, 1820, 910, 1820, 2730);  // Y: connected in Y
             addSen(p, kind::TareKabe, 1820, 910, 3640, 910);       // X in order
         },
         {"１階Ｙ方向： 1 箇所"}},
        {"storey without hanging-wall elements reports nothing missing",
         [](Project& p) { hasira(p); },
         {}},
        {"an element elsewhere on the storey: both directions missing",
         [](Project& p) {
             hasira(p);
             addSen(p, kind::TareKosiKabe, 5000, 5000, 6000, 5000);
         },
         {"１階Ｘ方向： 1 箇所", "１階Ｙ方向： 1 箇所"}},
        {"an element ending exactly the tolerance away is not at the column",
         [](Project& p) {
             hasira(p);
             addSen(p, kind::TareKabe, 0, 910, 1800, 910);    // 20 mm short in x
             addSen(p, kind::TareKabe, 1820, 890, 1820, 0);   // 20 mm short in y
             addSen(p, kind::TareKabe, 1839, 929, 3640, 929);  // within 19 mm: X in order
         },
         {"１階Ｙ方向： 1 箇所"}},
        {"columns above the building's storeys are not examined",
         [](Project& p) {
             hasira(p, 2);
             addSen(p, kind::TairyokuKabe, 0, 910, 1820, 910, 2);
         },
         {}},
        {"four connected columns on storey 2 in Y; missing elements come after the connected walls",
         [](Project& p) {
             p.KaisuNO = 1;
             for (int i = 0; i < 4; ++i) {
                 addHasira(p, 910.0 * i, 0, {.kai = 2, .syuY = 1});
                 addSen(p, kind::TairyokuKabe, 910.0 * i, 0, 910.0 * i, 1820, 2);
             }
             hasira(p, 1);
             addSen(p, kind::TareKabe, 0, 5000, 900, 5000, 1);
         },
         {"２階Ｙ方向： 4 箇所", "１階Ｘ方向： 1 箇所", "１階Ｙ方向： 1 箇所"}},
    };
    SetteiData settei;
    settei.SakuzuGosa = 20;
    for (const SetuzokuCase& c : cases) {
        SCOPED_TRACE(c.name);
        Project p;
        p.KohoNO = 2;
        c.build(p);
        ScriptedMessages msg;
        TantyuSetuzokuChk(p, settei, msg);
        ASSERT_EQ(msg.count(), c.first.size());
        for (std::size_t i = 0; i < c.first.size(); ++i) {
            const MessageRequest& m = msg.shown()[i];
            EXPECT_EQ(m.title, "情報");
            EXPECT_EQ(m.icon, MsgIcon::Information);
            EXPECT_EQ(m.buttons, MsgButtons::Ok);
            EXPECT_EQ(m.text.substr(0, m.text.find("\r\n")), c.first[i]);
        }
    }
}

TEST(TantyuSetuzokuChk, MessageTextsAndConstructionMethod) {
    Project p;
    p.KohoNO = 2;
    hasira(p);
    addSen(p, kind::TairyokuKabe, 1820, 910, 1820, 0);
    addSen(p, kind::TareKabe, 9000, 9000, 9100, 9000);
    SetteiData settei;
    ScriptedMessages msg;
    TantyuSetuzokuChk(p, settei, msg);
    ASSERT_EQ(msg.count(), 2u);
    EXPECT_EQ(msg.shown()[0].text,
              "１階Ｙ方向： 1 箇所\r\n独立柱耐力を算定する方向に、耐力壁が接続しています。\r\n変更が必要です。");
    EXPECT_EQ(msg.shown()[1].text,
              "１階Ｘ方向： 1 箇所\r\n独立柱耐力を算定する方向に、垂れ壁等の標記が有りません。\r\n変更が必要です。");

    for (int koho : {1, 3}) {
        p.KohoNO = int16_t(koho);
        ScriptedMessages none;
        TantyuSetuzokuChk(p, settei, none);
        EXPECT_EQ(none.count(), 0u);
    }
}

TEST(TantyuSyukei, ColumnsBecomeElementsOfTheirDirections) {
    for (int hoho : {1, 2}) {
        SCOPED_TRACE(hoho);
        Project p;
        p.SindanHohoNO = int16_t(hoho);
        p.KohoNO = 2;
        // Hanging wall only in Y, hanging and waist walls in X; 150 mm ｽｷﾞ, 1.2 m and more, Qw 3.
        addHasira(p, 1820, 2730, {.sunpo = 4, .zai = 1, .rekka = 1, .syuX = 2, .habaX = 2, .qwX = 3, .syuY = 1, .habaY = 2, .qwY = 3});
        TantyuSyukei(p);
        ASSERT_EQ(p.KabeListY[1].Su(), 1);
        ASSERT_EQ(p.KabeListX[1].Su(), 1);
        const KabeListRec& y = p.KabeListY[1](1);
        const KabeListRec& x = p.KabeListX[1](1);
        EXPECT_EQ(y[kl::KabeListIti], 1820);
        EXPECT_EQ(y[kl::KabeListKiten], 2730);
        EXPECT_EQ(x[kl::KabeListIti], 2730);
        EXPECT_EQ(x[kl::KabeListKiten], 1820);
        EXPECT_EQ(y[kl::KabeListSyubetu], 3);
        EXPECT_EQ(x[kl::KabeListSyubetu], 30);
        for (const KabeListRec* r : {&x, &y}) {
            EXPECT_EQ((*r)[kl::KabeListSiyoNo], 100);
            EXPECT_EQ((*r)[kl::KabeListTantyuSunpo], 4);
            EXPECT_EQ((*r)[kl::KabeListTantyuZai], 1);
            EXPECT_EQ((*r)[kl::KabeListTantyuQw], 3);
            EXPECT_EQ((*r)[kl::KabeListTantyuHaba], 2);
            EXPECT_EQ((*r)[kl::KabeListNagasa], 0);
            EXPECT_EQ((*r)[kl::KabeListRekka], 1);
            EXPECT_EQ((*r)[kl::KabeListRekkaTeigen], 1);
        }
        // General: 1.02 (hanging wall) and 2.61 (with waist wall); precise ｽｷﾞ: 1.02 / 144, 2.56 / 380.
        const double qy = 1.02, ky = hoho == 1 ? 0 : 144;
        const double qx = hoho == 1 ? 2.61 : 2.56, kx = hoho == 1 ? 0 : 380;
        EXPECT_DOUBLE_EQ(y[kl::KabeListTairyoku], qy);
        EXPECT_DOUBLE_EQ(x[kl::KabeListTairyoku], qx);
        EXPECT_EQ(y[kl::KabeListGosei], ky);
        EXPECT_EQ(x[kl::KabeListKijunGosei], kx);
        EXPECT_DOUBLE_EQ(y[kl::KabeListGoseiMoment], vb::Fix(1820 * ky) / 1000);
        EXPECT_DOUBLE_EQ(p.HasiraTairyokuY[1], qy);
        EXPECT_DOUBLE_EQ(p.HasiraTairyokuX[1], qx);
        EXPECT_DOUBLE_EQ(p.KabeTairyokuY[1], qy);
        EXPECT_DOUBLE_EQ(p.TairyokuMomKeiX[1], vb::Fix(2730 * qx));
        EXPECT_DOUBLE_EQ(p.GosinTairyokuX[1], vb::Fix(vb::Fix(1820 * qy) / qy));
        // Stiffness sums and centres of rigidity only in the precise method.
        EXPECT_EQ(p.GoseiKeiY[1], ky);
        EXPECT_EQ(p.KabeGoseiX[1], kx);
        EXPECT_EQ(p.TantyuGoseiX[1], kx);
        EXPECT_EQ(p.GosinX[1], hoho == 1 ? 0 : 1820);
    }
}

TEST(TantyuSyukei, DeteriorationAndZeroElements) {
    Project p;
    p.SindanHohoNO = 2;
    p.KohoNO = 2;
    p.GosinX[1] = 5555;
    p.GosinTairyokuX[1] = 6666;
    // Grade 3 as the first Y element of the storey: recorded with 0, the centres keep their values.
    addHasira(p, 0, 0, {.sunpo = 6, .rekka = 3, .syuY = 1, .habaY = 1, .qwY = 2});
    EXPECT_EQ(p.KabeListY[1].Su(), 0);
    TantyuSyukei(p);
    ASSERT_EQ(p.KabeListY[1].Su(), 1);
    EXPECT_EQ(p.KabeListY[1](1)[kl::KabeListTairyoku], 0);
    EXPECT_EQ(p.KabeListY[1](1)[kl::KabeListKijunTairyoku], 0.47);
    EXPECT_EQ(p.GosinX[1], 5555);
    EXPECT_EQ(p.GosinTairyokuX[1], 6666);

    // Grade 2 at 0.58 kN gives 0.29; a column at x = 910.5 with 0.93 kN: moment Fix(846.765) / 1000.
    addHasira(p, 3000, 0, {.sunpo = 2, .zai = 3, .rekka = 2, .syuY = 1, .habaY = 2, .qwY = 6});
    addHasira(p, 910.5, 0, {.sunpo = 6, .zai = 1, .rekka = 1, .syuY = 1, .habaY = 2, .qwY = 2});
    // Under 120 mm: recorded without strength, still a column of its class.
    addHasira(p, 4000, 0, {.sunpo = 1, .syuY = 1, .habaY = 2, .qwY = 6});
    KabeListSyokika(p);
    TantyuSyukei(p);
    const KabeList& Y = p.KabeListY[1];
    ASSERT_EQ(Y.Su(), 4);
    EXPECT_DOUBLE_EQ(Y(2)[kl::KabeListTairyoku], 0.29);
    EXPECT_EQ(Y(2)[kl::KabeListRekkaTeigen], 0.5);
    EXPECT_EQ(Y(2)[kl::KabeListRekka], 2);
    EXPECT_DOUBLE_EQ(Y(3)[kl::KabeListTairyoku], 0.93);
    EXPECT_DOUBLE_EQ(Y(3)[kl::KabeListTairyokuMoment], 0.846);
    EXPECT_EQ(Y(4)[kl::KabeListTantyuSunpo], 1);
    EXPECT_EQ(Y(4)[kl::KabeListTairyoku], 0);
    EXPECT_EQ(Y(4)[kl::KabeListGosei], 0);
    EXPECT_DOUBLE_EQ(p.TairyokuMomKeiY[1], 3000 * 0.29 + 846);
    EXPECT_DOUBLE_EQ(p.HasiraTairyokuY[1], 0.29 + 0.93);
}

TEST(TantyuSyukei, OnlyInTraditionalConstructionAndOnItsStoreys) {
    SetteiData settei;
    for (int koho : {1, 2, 3}) {
        SCOPED_TRACE(koho);
        Project p;
        p.KohoNO = int16_t(koho);
        addHasira(p, 0, 0, {.sunpo = 6, .syuX = 1, .syuY = 1});
        addHasira(p, 910, 0, {.kai = 4, .sunpo = 6, .syuX = 1, .syuY = 1});
        HoyuTairyokuKeisan(p, settei);
        EXPECT_EQ(p.KabeListX[1].Su(), koho == 2 ? 1 : 0);
        EXPECT_EQ(p.KabeListY[1].Su(), koho == 2 ? 1 : 0);
    }
}
