// Seismic dampers in the wall lists: joint-type dampers by their mounting code, wall-type dampers
// on straight and diagonal host walls, and their sums and centres.
#include <gtest/gtest.h>

#include "base/hasu.h"
#include "calc/hoyu_tairyoku.h"
#include "calc/seisin.h"
#include "calc_kabe_fixture.h"
#include "calc_plan_fixture.h"
#include "model_row_fixture.h"

#include <cmath>

using namespace kenmora;
using kenmora::testing::addKabe;

namespace {

// Both ends are the same point, since a joint damper has no length. The code is taken as a cell so
// that a test can also store an empty text or a fraction.
int addSiguti(Project& p, double x, double y, const Cell& code, int kai = 1) {
    const int r = kenmora::testing::addRow(p, kind::SeisinSiguti, x, y, x, y, kai);
    CellTable& z = p.ZumenData;
    z(col::ZumenIro, r) = Cell::integer(200);
    z(col::SigutiHaiti, r) = code;
    return r;
}

struct Damper {
    int kai = 1;
    double kijun = 2.0, gosei = 400;
    int setugo = 1, rekka = 1, kaiko = 0, kiso = 1;
};

// A wall-type damper on the host wall (x1, y1)-(x2, y2), its mark at the wall's middle cut to
// 0.1 mm, as the damper tool places it.
int addKabeSeisin(Project& p, double x1, double y1, double x2, double y2, const Damper& d = {}) {
    // The mark has no direction or length of its own and its second end stays at 0, 0. Both are
    // found from the host wall's ends, which are stored separately below.
    const int r = kenmora::testing::addRow(p, kind::SeisinKabe, hasu::Fix01((x1 + x2) / 2), hasu::Fix01((y1 + y2) / 2), 0,
                                           0, d.kai);
    CellTable& z = p.ZumenData;
    z(col::ZumenIro, r) = Cell::integer(46);
    // The direction code is worked out from the ends of the host wall and must agree with them.
    z(col::KabeHoko, r) = Cell::integer(int16_t(kenmora::testing::kabeHoko(x1, y1, x2, y2)));
    z(col::KabeKijunTairyoku, r) = Cell::dbl(d.kijun);
    z(col::KabeKijunGosei, r) = Cell::dbl(d.gosei);
    z(col::KabeSetugoSiyo, r) = Cell::integer(int16_t(d.setugo));
    z(col::KabeRekka, r) = Cell::integer(int16_t(d.rekka));
    z(col::KabeKaiko, r) = Cell::integer(int16_t(d.kaiko));
    z(col::KabeKisoSiyo, r) = Cell::integer(int16_t(d.kiso));
    // Four columns in a row hold x1, y1, x2, y2 of the host wall, uncut, unlike the mark.
    z(col::SeisinKabeX1, r) = Cell::dbl(x1);
    z(col::SeisinKabeX1 + 1, r) = Cell::dbl(y1);
    z(col::SeisinKabeX1 + 2, r) = Cell::dbl(x2);
    z(col::SeisinKabeX1 + 3, r) = Cell::dbl(y2);
    return r;
}

// The inputs are read as for a bearing wall and the two opening fields then cleared, so that no
// opening factor is asked for. The opening class in the table row itself is left as it is.
TeigenNyuryoku nyuryoku(const Project& p, int row) {
    TeigenNyuryoku in = TeigenNyuryokuSettei(p.ZumenData, row, p.KisoSiyoNO);
    in.TeigenKaiko = 0;
    in.TeigenKaikoSyurui = 0;
    return in;
}

// Factors are given directly so that the expected products do not depend on the reduction tables.
TeigenKekka keisu(double setugo, double rekka) {
    TeigenKekka k;
    k.SetugoTeigenKeisu = setugo;
    k.RekkaTeigenKeisu = rekka;
    return k;
}

}  // namespace

TEST(ShigutiSeisin, RecordByMountingCode) {
    struct Case {
        const char* name;
        int hoho;
        Cell code;
        double T;
        bool x;
        // Moments are strength or stiffness times position, cut to a whole number and divided by
        // 1000: 2730 × 6.666 = 18198.18 gives 18.198. A pair doubles the values of one damper: 2 ×
        // 12.5 = 25.0 and 2 × 800 = 1600.
        double iti, kiten, Q, K, mQ, mK;
    } cases[] = {
        {"pair above the joint: Y", 2, Cell::integer(4), 12.5, false, 2730, 910, 25.0, 1600, 68.25, 4368},
        {"one right of the joint: X", 2, Cell::integer(1), 12.5, true, 910, 2730, 12.5, 800, 11.375, 728},
        {"pair below: strength kept with all decimals", 2, Cell::integer(6), 3.333, false, 2730, 910, 6.666, 1600,
         18.198, 4368},
        {"empty code counts as 0: one above", 1, Cell::str(""), 12.5, false, 2730, 910, 12.5, 800, 34.125, 2184},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project p;
        p.SindanHohoNO = int16_t(c.hoho);
        p.SeisinSigutiChk = true;
        p.SeisinSigutiTairyoku = c.T;
        p.SeisinSigutiGosei = 800;
        addSiguti(p, 2730, 910, c.code);
        ShigutiSeisinSyukei(p);
        // The mounting code decides the direction, and the other list must stay empty. The
        // position is the mark's x in the Y list and its y in the X list.
        const KabeList& L = c.x ? p.KabeListX[1] : p.KabeListY[1];
        ASSERT_EQ(L.Su(), 1);
        EXPECT_EQ((c.x ? p.KabeListY[1] : p.KabeListX[1]).Su(), 0);
        const KabeListRec& rec = L(1);
        EXPECT_EQ(rec[kl::KabeListIti], c.iti);
        EXPECT_EQ(rec[kl::KabeListKiten], c.kiten);
        EXPECT_EQ(rec[kl::KabeListSiyoNo], 200);
        EXPECT_EQ(rec[kl::KabeListSyubetu], 8);
        // A joint damper is a point: its strength is a fixed amount and not a value per metre
        // times a length.
        EXPECT_EQ(rec[kl::KabeListNagasa], 0);
        EXPECT_EQ(rec[kl::KabeListNagasaM], 0);
        EXPECT_DOUBLE_EQ(rec[kl::KabeListKijunTairyoku], c.Q);
        EXPECT_DOUBLE_EQ(rec[kl::KabeListTairyoku], c.Q);
        EXPECT_EQ(rec[kl::KabeListKijunGosei], c.K);
        EXPECT_EQ(rec[kl::KabeListGosei], c.K);
        // All classes and factors are 1, so nothing is reduced and the base values equal the
        // counted ones.
        for (int f : {kl::KabeListSetugoSiyo, kl::KabeListSetugoTeigen, kl::KabeListRekka, kl::KabeListRekkaTeigen,
                      kl::KabeListKisoSiyo})
            EXPECT_EQ(rec[f], 1) << f;
        EXPECT_DOUBLE_EQ(rec[kl::KabeListTairyokuMoment], c.mQ);
        EXPECT_DOUBLE_EQ(rec[kl::KabeListGoseiMoment], c.mK);
        const double kei = c.x ? p.TairyokuKeiX[1] : p.TairyokuKeiY[1];
        const double mom = c.x ? p.TairyokuMomKeiX[1] : p.TairyokuMomKeiY[1];
        EXPECT_DOUBLE_EQ(kei, c.Q);
        // The sum keeps the cut moment itself, while the record holds it divided by 1000.
        EXPECT_DOUBLE_EQ(mom, vb::Fix(c.iti * c.Q));
        EXPECT_DOUBLE_EQ(c.x ? p.KabeTairyokuX[1] : p.KabeTairyokuY[1], c.Q);
        // Both steps cut, which can move the centre by a millimetre: for 6.666 the moment is
        // 18198, and 18198 / 6.666 = 2729.97 becomes 2729 although the damper stands at 2730.
        EXPECT_DOUBLE_EQ(c.x ? p.GosinTairyokuY[1] : p.GosinTairyokuX[1], vb::Fix(vb::Fix(c.iti * c.Q) / c.Q));
        // Stiffness sums only in the precise method; no opening sums ever.
        const double gkei = c.x ? p.GoseiKeiX[1] : p.GoseiKeiY[1];
        const double gmom = c.x ? p.GoseiMomKeiX[1] : p.GoseiMomKeiY[1];
        EXPECT_EQ(gkei, c.hoho == 2 ? c.K : 0);
        EXPECT_EQ(gmom, c.hoho == 2 ? c.K * c.iti : 0);
        EXPECT_EQ(c.x ? p.GosinY[1] : p.GosinX[1], c.hoho == 2 ? c.iti : 0);
        EXPECT_EQ(p.KaikoTairyokuX[1] + p.KaikoTairyokuY[1], 0);
    }
}

// Each case spoils one input of a mark that would otherwise count with code 1 on storey 1. A
// fraction such as 1.5 is refused and not rounded to a neighbouring code.
TEST(ShigutiSeisin, MarksThatCountNothing) {
    struct Case {
        const char* name;
        bool chk;
        Cell code;
        int kai;
    } cases[] = {
        {"damper values not set", false, Cell::integer(1), 1},
        {"code 8", true, Cell::integer(8), 1},
        {"code -1", true, Cell::integer(-1), 1},
        {"code 1.5", true, Cell::dbl(1.5), 1},
        {"storey 4", true, Cell::integer(1), 4},
        {"storey 0", true, Cell::integer(1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project p;
        p.SindanHohoNO = 2;
        p.SeisinSigutiChk = c.chk;
        p.SeisinSigutiTairyoku = 12.5;
        p.SeisinSigutiGosei = 800;
        addSiguti(p, 2730, 910, c.code, c.kai);
        ShigutiSeisinSyukei(p);
        // Storeys 0 to 3 are all looked through, so a mark of storey 4 or 0 booked on another
        // storey would show up too.
        for (int k = 0; k <= 3; ++k) {
            EXPECT_EQ(p.KabeListX[k].Su() + p.KabeListY[k].Su(), 0);
            EXPECT_EQ(p.TairyokuKeiX[k] + p.TairyokuKeiY[k], 0);
        }
    }
}

TEST(KabeSeisin, StraightHostWalls) {
    struct Case {
        const char* name;
        int hoho, kai;
        double x1, y1, x2, y2, kijun, gosei, setugo, rekka;
        bool x;
        // The moment uses the cut strength: 5460 × 5.82 = 31777.2 gives 31.777. In the second case
        // the stiffness is 500 × 1.82 × 0.85 = 773.5, cut to 773.
        double iti, kiten, L, Q, K, mQ;
    } cases[] = {
        // Q0 = 7.28, 0.8 × 7.28 = 5.824 → 5.82; K0 = 1456, 0.8 × 1456 = 1164.8 → 1164.
        {"general method, joint factor 0.8", 1, 1, 0, 5460, 3640, 5460, 2.0, 400, 0.8, 0.85, true, 5460, 1820, 3640,
         5.82, 1164, 31.777},
        // Q0 = 5.46, 0.85 × 5.46 = 4.641 → 4.64, kept at 4.64 although 100 × 4.64 is 463.99… in
        // binary; moment 2730 × 4.64 = 12667.2 → 12.667.
        {"precise method, the smaller factor", 2, 2, 2730, 0, 2730, 1820, 3.0, 500, 0.9, 0.85, false, 2730, 910, 1820,
         4.64, 773, 12.667},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project p;
        p.SindanHohoNO = int16_t(c.hoho);
        const int r = addKabeSeisin(p, c.x1, c.y1, c.x2, c.y2, {.kai = c.kai, .kijun = c.kijun, .gosei = c.gosei});
        // Direction, inputs and factors come from the caller; the storey is read from the row,
        // which is why the second case must appear in the lists of storey 2.
        KabeSeisinKiroku(p, r, c.x, nyuryoku(p, r), keisu(c.setugo, c.rekka));
        const KabeList& L = c.x ? p.KabeListX[c.kai] : p.KabeListY[c.kai];
        ASSERT_EQ(L.Su(), 1);
        const KabeListRec& rec = L(1);
        // The position across the wall and the one along it are both taken from the mark, the
        // length from the host wall.
        EXPECT_EQ(rec[kl::KabeListIti], c.iti);
        EXPECT_EQ(rec[kl::KabeListKiten], c.kiten);
        EXPECT_EQ(rec[kl::KabeListNagasa], c.L);
        EXPECT_DOUBLE_EQ(rec[kl::KabeListNagasaM], c.L / 1000);
        EXPECT_EQ(rec[kl::KabeListSiyoNo], 201);
        EXPECT_EQ(rec[kl::KabeListSyubetu], 7);
        EXPECT_EQ(rec[kl::KabeListKijunTairyoku], c.kijun);
        EXPECT_EQ(rec[kl::KabeListKijunGosei], c.gosei);
        EXPECT_EQ(rec[kl::KabeListSetugoTeigen], c.setugo);
        EXPECT_EQ(rec[kl::KabeListRekkaTeigen], c.rekka);  // as worked out, in both methods
        EXPECT_DOUBLE_EQ(rec[kl::KabeListTairyoku], c.Q);
        EXPECT_EQ(rec[kl::KabeListGosei], c.K);
        EXPECT_DOUBLE_EQ(rec[kl::KabeListTairyokuMoment], c.mQ);
        EXPECT_DOUBLE_EQ(rec[kl::KabeListGoseiMoment], vb::Fix(c.K * c.iti) / 1000);
        EXPECT_EQ(rec[kl::KabeListKaiko], 0);
        const double kei = c.x ? p.TairyokuKeiX[c.kai] : p.TairyokuKeiY[c.kai];
        const double mom = c.x ? p.TairyokuMomKeiX[c.kai] : p.TairyokuMomKeiY[c.kai];
        EXPECT_DOUBLE_EQ(kei, c.Q);
        EXPECT_DOUBLE_EQ(mom, vb::Fix(c.iti * c.Q));
        // The record holds a stiffness in both methods, but it reaches the storey sum in the
        // precise one alone.
        EXPECT_EQ(c.x ? p.GoseiKeiX[c.kai] : p.GoseiKeiY[c.kai], c.hoho == 2 ? c.K : 0);
    }
}

// 1.82 × 2.0 = 3.64 goes in full into the layout sums and the opening sums, although the host wall
// has an opening and YuKaikoKabeChk is off. For an opening damper the two sums therefore overlap.
TEST(KabeSeisin, HostWallWithOpeningAddsToBothSums) {
    for (int hoho : {1, 2}) {
        SCOPED_TRACE(hoho);
        Project p;
        p.SindanHohoNO = int16_t(hoho);
        p.YuKaikoKabeChk = false;
        const int r = addKabeSeisin(p, 0, 0, 1820, 0, {.kaiko = 2});
        KabeSeisinKiroku(p, r, true, nyuryoku(p, r), keisu(1, 1));
        EXPECT_DOUBLE_EQ(p.TairyokuKeiX[1], 3.64);
        EXPECT_DOUBLE_EQ(p.KabeTairyokuX[1], 3.64);
        EXPECT_DOUBLE_EQ(p.KaikoTairyokuX[1], 3.64);
        // 1.82 × 400 = 728; the general method leaves the stiffness sum at 0.
        EXPECT_DOUBLE_EQ(p.KaikoGoseiX[1], hoho == 2 ? 728 : 0);
    }
}

// A wall-type damper is reduced exactly as a bearing wall of its base strength, joint
// specification, foundation and deterioration at its host wall's place: joint Ⅲ at 3 kN/m is 0.8
// in the lower-storey table and 0.6 in the one-storey table.
TEST(KabeSeisin, ReducedLikeItsHostWall) {
    struct Case {
        // The one-storey table is read when positions are examined and nothing stands above the
        // wall, so 0.6 appears in one of the four cases. With the switch off, a wall at y 9100 is
        // treated as one on a lower storey.
        bool itiKaisu;
        double y;  // storey 2 covers the wall at y 0, not the one at 9100
        double setugo;
    } cases[] = {{true, 0, 0.8}, {true, 9100, 0.6}, {false, 0, 0.8}, {false, 9100, 0.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "by position " << c.itiKaisu << " wall at y " << c.y);
        kenmora::testing::Plan pl(2);
        Project& p = pl.p;
        p.SeisinKabeAri = true;
        p.KabeItiKaisuChk = c.itiKaisu;
        pl.rect(1, 0, 0, 7280, 9100);
        // Storey 2 ends at y 5460: the wall at y 0 lies under its edge, the one at 9100 is outside
        // it.
        pl.rect(2, 0, 0, 7280, 5460);
        // Wall and damper share place and specification, and the order in which they are added is
        // the order of the records: L(1) is the wall, L(2) the damper.
        addKabe(p, 0, c.y, 3640, c.y, {.kijun = 3.0, .setugo = 3, .rekka = 2});
        addKabeSeisin(p, 0, c.y, 3640, c.y, {.kijun = 3.0, .setugo = 3, .rekka = 2});
        HoyuTairyokuKeisan(p, pl.settei);
        const KabeList& L = p.KabeListX[1];
        ASSERT_EQ(L.Su(), 2);
        EXPECT_EQ(L(1)[kl::KabeListSyubetu], 1);
        EXPECT_EQ(L(2)[kl::KabeListSyubetu], 7);
        EXPECT_DOUBLE_EQ(L(1)[kl::KabeListSetugoTeigen], c.setugo);
        EXPECT_DOUBLE_EQ(L(2)[kl::KabeListSetugoTeigen], c.setugo);
        // The damper is compared with the wall and not with a number, so the check holds for
        // whatever factor the table gives for this deterioration class.
        EXPECT_DOUBLE_EQ(L(2)[kl::KabeListRekkaTeigen], L(1)[kl::KabeListRekkaTeigen]);
    }
}

TEST(KabeSeisin, NothingWhileTheDamperValuesAreUnset) {
    kenmora::testing::Plan pl(1);
    Project& p = pl.p;
    // With the switch off, both the straight and the diagonal damper are passed over and the
    // bearing wall alone is recorded.
    p.SeisinKabeAri = false;
    addKabe(p, 0, 0, 3640, 0);
    addKabeSeisin(p, 0, 0, 3640, 0);
    addKabeSeisin(p, 0, 0, 3000, 1000);
    HoyuTairyokuKeisan(p, pl.settei);
    EXPECT_EQ(p.KabeListX[1].Su(), 1);
    EXPECT_FALSE(p.KabeSeisinUmu);
    p.SeisinKabeAri = true;
    HoyuTairyokuKeisan(p, pl.settei);
    // One wall and two dampers. A fourth record would mean that the wall of the first run was
    // still in the list, so a new run has to start from empty lists.
    EXPECT_EQ(p.KabeListX[1].Su(), 3);
    EXPECT_TRUE(p.KabeSeisinUmu);
}

TEST(NanameSeisin, TwinsOnASlantedHostWall) {
    struct Case {
        const char* name;
        bool seimitu;
        // Expected numbers: 3000 mm at 2.0 kN/m is 6.0, and the general stiffness is 3.0 × 400 =
        // 1200 without a share. At 45° the precise one is 70 × 2.0 × 400 / 100 = 560 in each
        // direction. Projections of 250 fall under the tolerance of 300 in the general method but
        // count in the precise one.
        double x2, y2, gosa;
        int nX, nY;
        double L, Q, K;
    } cases[] = {
        {"precise, closer to X", true, 3000, 1000, 300, 1, 0, 3000, 6.0, 1128},  // 94 × 3.0 × 400 / 100
        {"general, closer to X", false, 3000, 1000, 300, 1, 0, 3000, 6.0, 1200},
        {"precise, 45°", true, 2000, 2000, 300, 1, 1, 2000, 4.0, 560},
        {"general, short projections", false, 250, 250, 300, 0, 0, 0, 0, 0},
        {"precise, short projections", true, 250, 250, 300, 1, 1, 250, 0.5, 70},
        {"one millimetre closer to X", true, 3000, 2999, 300, 1, 0, 3000, 6.0, 840},  // ToeiRituX 70
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project p;
        p.SindanHohoNO = c.seimitu ? 2 : 1;
        SetteiData settei;
        settei.NanameGosa = c.gosa;
        const int r = addKabeSeisin(p, 0, 0, c.x2, c.y2);
        // The precise step is given the length and expects whole millimetres, as segmentNagasa
        // supplies for bearing walls; the general step works without it.
        const double nagasa = vb::Fix(std::sqrt(c.x2 * c.x2 + c.y2 * c.y2));
        if (c.seimitu)
            NanameSeisinSeimitu(p, r, nagasa, nyuryoku(p, r), keisu(1, 1));
        else
            NanameSeisinIppan(p, settei, r, nyuryoku(p, r), keisu(1, 1));
        ASSERT_EQ(p.KabeListX[1].Su(), c.nX);
        ASSERT_EQ(p.KabeListY[1].Su(), c.nY);
        for (const KabeList* L : {&p.KabeListX[1], &p.KabeListY[1]}) {
            // An empty list has no record 1 to read.
            if (L->Su() == 0) continue;
            const bool x = L == &p.KabeListX[1];
            const KabeListRec& rec = (*L)(1);
            // The walls start at 0, 0, so half of an end coordinate is the midpoint. For 2999 that
            // is 1499.5, which the mark's tenth of a millimetre keeps.
            EXPECT_EQ(rec[kl::KabeListIti], x ? c.y2 / 2 : c.x2 / 2);
            EXPECT_EQ(rec[kl::KabeListKiten], x ? c.x2 / 2 : c.y2 / 2);
            EXPECT_EQ(rec[kl::KabeListNagasa], c.L);
            EXPECT_DOUBLE_EQ(rec[kl::KabeListNagasaM], c.L / 1000);
            EXPECT_EQ(rec[kl::KabeListSiyoNo], 201);
            EXPECT_EQ(rec[kl::KabeListSyubetu], 7);
            EXPECT_DOUBLE_EQ(rec[kl::KabeListTairyoku], c.Q);
            EXPECT_EQ(rec[kl::KabeListGosei], c.K);
            EXPECT_DOUBLE_EQ(rec[kl::KabeListTairyokuMoment], vb::Fix(rec[kl::KabeListIti] * c.Q) / 1000);
            EXPECT_DOUBLE_EQ(rec[kl::KabeListGoseiMoment], vb::Fix(rec[kl::KabeListIti] * c.K) / 1000);
            // Each part carries both projections, whichever list it is in.
            EXPECT_EQ(rec[kl::KabeListNanameX], c.x2);
            EXPECT_EQ(rec[kl::KabeListNanameY], c.y2);
        }
        // At 45° both parts add their full K, so the two directions together hold 2 × 560 = 1120.
        EXPECT_EQ(p.GoseiKeiX[1] + p.GoseiKeiY[1], c.seimitu ? c.K * (c.nX + c.nY) : 0);
    }
}

TEST(NanameSeisin, WorkedRecordAndTheSumsAtTheMark) {
    Project p;
    p.SindanHohoNO = 2;
    const int r = addKabeSeisin(p, 0, 0, 3000, 1000);
    NanameSeisinSeimitu(p, r, 3162, nyuryoku(p, r), keisu(1, 1));
    EXPECT_DOUBLE_EQ(p.ToeiRituX, 94);
    EXPECT_DOUBLE_EQ(p.ToeiRituY, 31);
    const KabeListRec& rec = p.KabeListX[1](1);
    EXPECT_EQ(rec[kl::KabeListIti], 500);
    EXPECT_EQ(rec[kl::KabeListKiten], 1500);
    // 500 × 6.0 = 3000 for the strength and 500 × 1128 = 564000 for the stiffness, both divided by
    // 1000 in the record. The storey sum below keeps the 564000.
    EXPECT_DOUBLE_EQ(rec[kl::KabeListTairyokuMoment], 3.0);
    EXPECT_DOUBLE_EQ(rec[kl::KabeListGoseiMoment], 564);
    EXPECT_DOUBLE_EQ(p.GoseiMomKeiX[1], 564000);
    EXPECT_DOUBLE_EQ(p.GosinY[1], 500);
    EXPECT_DOUBLE_EQ(p.GosinTairyokuY[1], 500);
}

TEST(NanameSeisin, GeneralTwinCountsDeteriorationOnceAsOne) {
    Project p;
    p.SindanHohoNO = 1;
    SetteiData settei;
    const int r = addKabeSeisin(p, 0, 0, 2000, 2000);
    NanameSeisinIppan(p, settei, r, nyuryoku(p, r), keisu(0.9, 0.85));
    ASSERT_EQ(p.KabeListX[1].Su(), 1);
    ASSERT_EQ(p.KabeListY[1].Su(), 1);
    // The X part is made first and takes the 0.85; the Y part then finds 1. The smaller 0.85 does
    // not replace the 0.9 in the strengths, unlike the precise method on a straight host wall.
    EXPECT_EQ(p.KabeListX[1](1)[kl::KabeListRekkaTeigen], 0.85);
    EXPECT_EQ(p.KabeListY[1](1)[kl::KabeListRekkaTeigen], 1);
    // Both parts reduced by the joint factor alone: Q0 = 4.0 → 3.6.
    EXPECT_DOUBLE_EQ(p.KabeListX[1](1)[kl::KabeListTairyoku], 3.6);
    EXPECT_DOUBLE_EQ(p.KabeListY[1](1)[kl::KabeListTairyoku], 3.6);
}
