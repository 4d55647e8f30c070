// Diagonal bearing walls in both methods: which direction takes them, the projected and counted
// lengths, the stiffness share of the precise method, the record fields, sums and centres.
#include <gtest/gtest.h>

#include "base/vb.h"
#include "calc/hoyu_tairyoku.h"
#include "calc/naname_kabe.h"
#include "calc_kabe_fixture.h"
#include "calc/renzoku_kabe.h"
#include "calc/kabe_siyo.h"

using namespace kenmora;
using kenmora::testing::addKabe;
using kenmora::testing::Kabe;

namespace {

// Each test, or each pass of its loop, builds a new one, because the wall lists and the sums pile
// up in the project. hoho is 1 for the general method and 2 for the precise one.
struct Ie {
    Project p;
    SetteiData settei;
    explicit Ie(int hoho) {
        p.SindanHohoNO = int16_t(hoho);
        p.YuKaikoKabeChk = true;
    }
    // The inputs of a diagonal wall as the collection prepares them, with the factors given.
    KabeYoso yoso(int row, double setugo = 1, double rekka = 1, double kaiko = 1) {
        const CellTable& z = p.ZumenData;
        KabeYoso e;
        e.bunki = KabeBunki::Naname;
        // The length comes out in whole millimetres: 3000 × 1000 gives 3162, not 3162.27. The
        // percentages of the precise method are worked out from this cut value.
        e.KabeNagasa = segmentNagasa(z.num(col::ZumenX1, row), z.num(col::ZumenY1, row), z.num(col::ZumenX2, row),
                                     z.num(col::ZumenY2, row));
        e.in = TeigenNyuryokuSettei(z, row, p.KisoSiyoNO);
        // The factors are set by hand instead of being looked up from the row, so an expected
        // strength can be multiplied out from the numbers in the test itself.
        e.keisu.SetugoTeigenKeisu = setugo;
        e.keisu.RekkaTeigenKeisu = rekka;
        e.keisu.KaikoTeigenKeisu = kaiko;
        return e;
    }
    // The general step takes the settings because it compares projections with NanameGosa; the
    // precise step has no such parameter.
    void ippan(int row, const KabeYoso& e) { NanameKabeIppan(p, settei, row, e); }
    void seimitu(int row, const KabeYoso& e) { NanameKabeSeimitu(p, row, e); }
    // Storey 1 alone is looked at. Records are numbered from 1, so X()(1) is the first one.
    const KabeList& X() const { return p.KabeListX[1]; }
    const KabeList& Y() const { return p.KabeListY[1]; }
};

// Specification row 0: a frame element of 2.0 kN/m and 400 kN/rad/m.
void siyoGyo(Project& p, const char* mei = "構造用合板", double rate = 0, double brace = 0, double braceK = 0) {
    using namespace siyo;
    p.KabeSiyoData(SiyoJikugumiYoso, 0) = Cell::str(mei);
    // Strength and stiffness of the elements are stored as text, the rate and the brace values
    // below as numbers.
    p.KabeSiyoData(SiyoJikugumiTairyoku, 0) = Cell::str("2.0");
    p.KabeSiyoData(SiyoJikugumiGosei, 0) = Cell::str("400");
    // With a rate of 0 the frame element counts with the 2.0 and 400 above; a rate other than 0
    // and 1 makes the brace values replace them.
    p.KabeSiyoData(SiyoTeigenRitu, 0) = Cell::dbl(rate);
    p.KabeSiyoData(SiyoSujikaiTeigenTairyoku, 0) = Cell::dbl(brace);
    p.KabeSiyoData(SiyoSujikaiTeigenGosei, 0) = Cell::dbl(braceK);
}

}  // namespace

// A projection of 3000 in X against 1000 in Y puts the whole wall into the X list and nothing into
// the Y list.
TEST(NanameKabeIppan, CloserDirectionWithItsProjection) {
    Ie ie(1);
    const int r = addKabe(ie.p, 0, 0, 3000, 1000, {.kijun = 2.0, .gosei = 300});
    ie.ippan(r, ie.yoso(r, 0.75, 0.85));
    ASSERT_EQ(ie.X().Su(), 1);
    EXPECT_EQ(ie.Y().Su(), 0);
    EXPECT_DOUBLE_EQ(ie.p.ToeiNagasaX, 3000);
    EXPECT_DOUBLE_EQ(ie.p.ToeiNagasaY, 1000);
    const KabeListRec& rec = ie.X()(1);
    // For an X wall the position is the y of its midpoint, (0 + 1000) / 2, and the next field is
    // the x.
    EXPECT_EQ(rec[kl::KabeListIti], 500);
    EXPECT_EQ(rec[kl::KabeListKiten], 1500);  // the midpoint
    EXPECT_EQ(rec[kl::KabeListNagasa], 3000);
    EXPECT_EQ(rec[kl::KabeListNagasaM], 3.0);
    EXPECT_EQ(rec[kl::KabeListSyubetu], 1);
    EXPECT_EQ(rec[kl::KabeListKijunTairyoku], 2.0);
    EXPECT_EQ(rec[kl::KabeListKijunGosei], 300);
    EXPECT_DOUBLE_EQ(rec[kl::KabeListTairyoku], 4.5);  // 3.0 × 2.0 × 0.75
    // 3.0 × 300 × 0.75; no projection share enters the stiffness in the general method.
    EXPECT_EQ(rec[kl::KabeListGosei], 675);
    EXPECT_EQ(rec[kl::KabeListRekkaTeigen], 0.85);
    // Strength times position, in thousandths: 4.5 × 500 / 1000.
    EXPECT_DOUBLE_EQ(rec[kl::KabeListTairyokuMoment], 2.25);
    EXPECT_EQ(rec[kl::KabeListNanameX], 3000);
    EXPECT_EQ(rec[kl::KabeListNanameY], 1000);
    EXPECT_DOUBLE_EQ(ie.p.TairyokuKeiX[1], 4.5);
    EXPECT_DOUBLE_EQ(ie.p.KabeTairyokuX[1], 4.5);
    // X walls fix the Y coordinate of the centre, since their position is a y: 2250 / 4.5 = 500.
    EXPECT_DOUBLE_EQ(ie.p.GosinTairyokuY[1], 500);
    // The general method keeps no stiffness sums.
    EXPECT_EQ(ie.p.GoseiKeiX[1], 0);
}

// Equal projections put the wall into both lists, each time with its full 2.0 × 2.5 = 5.0 and not
// with half of it. The factor 0.85 leaves both strengths untouched.
TEST(NanameKabeIppan, FortyFiveDegreesGivesBothParts) {
    Ie ie(1);
    const int r = addKabe(ie.p, 0, 0, 2000, 2000, {.kijun = 2.5});
    ie.ippan(r, ie.yoso(r, 1, 0.85));
    ASSERT_EQ(ie.X().Su(), 1);
    ASSERT_EQ(ie.Y().Su(), 1);
    for (const KabeListRec* rec : {&ie.X()(1), &ie.Y()(1)}) {
        EXPECT_EQ((*rec)[kl::KabeListNagasa], 2000);
        EXPECT_EQ((*rec)[kl::KabeListNagasaM], 2.0);
        EXPECT_DOUBLE_EQ((*rec)[kl::KabeListTairyoku], 5.0);
        EXPECT_EQ((*rec)[kl::KabeListIti], 1000);
    }
    // The deterioration factor was set to 1 while the X part was made.
    EXPECT_EQ(ie.X()(1)[kl::KabeListRekkaTeigen], 0.85);
    // The order of the two parts matters: if Y were made before X, the 0.85 would stand in the Y
    // record.
    EXPECT_EQ(ie.Y()(1)[kl::KabeListRekkaTeigen], 1);
    EXPECT_DOUBLE_EQ(ie.p.GosinTairyokuX[1], 1000);
    EXPECT_DOUBLE_EQ(ie.p.GosinTairyokuY[1], 1000);
}

TEST(NanameKabeIppan, OpeningWallsCountThreeMetresWithoutFactors) {
    struct Case {
        int syurui;
        // 3 m × 2.0 kN/m gives 6.0; the three opening classes leave 0.3, 0.15 and 0 of it. The
        // factors 0.7, 0.7 and 0.5 handed in below take no part.
        double Q;
    } cases[] = {{1, 1.8}, {2, 0.9}, {3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.syurui);
        Ie ie(1);
        const int r = addKabe(ie.p, 0, 0, 3600, 1200, {.kijun = 2.0, .kaiko = 1, .syurui = c.syurui});
        ie.ippan(r, ie.yoso(r, 0.7, 0.7, 0.5));
        ASSERT_EQ(ie.X().Su(), 1);
        // Three metres is an upper limit: the projection here is 3600 mm, while the 2000 mm of the
        // next test count as they are.
        EXPECT_EQ(ie.X()(1)[kl::KabeListNagasaM], 3);
        EXPECT_DOUBLE_EQ(ie.X()(1)[kl::KabeListTairyoku], c.Q);
        EXPECT_DOUBLE_EQ(ie.p.KaikoTairyokuX[1], c.Q);
        // Without opening mode the general method keeps it out of the layout sums.
        EXPECT_EQ(ie.p.TairyokuKeiX[1], 0);
        EXPECT_EQ(ie.p.KabeTairyokuX[1], 0);
    }
}

TEST(NanameKabeIppan, OpeningModeLetsOpeningWallsIntoTheLayout) {
    Ie ie(1);
    ie.p.survey.Check3[5] = 1;
    // Projections of 1800 in X and 2000 in Y send this wall to the Y list. Its strength is 2.0 ×
    // 2.0 × 0.3 = 1.2.
    const int r = addKabe(ie.p, 0, 1000, 1800, 3000, {.kijun = 2.0, .kaiko = 1, .syurui = 1});
    ie.ippan(r, ie.yoso(r));
    ASSERT_EQ(ie.Y().Su(), 1);
    EXPECT_DOUBLE_EQ(ie.p.KaikoTairyokuY[1], 1.2);
    EXPECT_DOUBLE_EQ(ie.p.TairyokuKeiY[1], 1.2);
    // The x of the midpoint, (0 + 1800) / 2.
    EXPECT_DOUBLE_EQ(ie.p.GosinTairyokuX[1], 900);
}

TEST(NanameKabeIppan, ShortProjectionsAgainstTheTolerance) {
    for (double gosa : {300.0, 0.0}) {
        SCOPED_TRACE(gosa);
        Ie ie(1);
        ie.settei.NanameGosa = gosa;
        // A continued short wall of 400 mm at 45°: projections of 282.8 mm.
        const int r = addKabe(ie.p, 0, 0, 282.8, 282.8);
        ie.ippan(r, ie.yoso(r));
        // 282.8 is below 300, so both parts drop out and the wall leaves no record at all; with a
        // tolerance of 0 both are kept.
        EXPECT_EQ(ie.X().Su(), gosa == 0 ? 1 : 0);
        EXPECT_EQ(ie.Y().Su(), gosa == 0 ? 1 : 0);
    }
}

TEST(NanameKabeSeimitu, StiffnessScaledByTheProjectionShare) {
    Ie ie(2);
    siyoGyo(ie.p);
    // The value is above both projections; in the general method it would shut the wall out.
    ie.settei.NanameGosa = 5000;  // not used by the precise method
    const int r = addKabe(ie.p, 0, 0, 3000, 1000, {.kijun = 2.0, .gosei = 400});
    KabeYoso e = ie.yoso(r, 0.9, 0.95);
    EXPECT_EQ(e.KabeNagasa, 3162);
    ie.seimitu(r, e);
    // Whole percents, cut and not rounded: 3000 / 3162 is 94.87 %, 1000 / 3162 is 31.6 %. The
    // share scales the stiffness alone; the strength already follows the projection through its
    // length.
    EXPECT_DOUBLE_EQ(ie.p.ToeiRituX, 94);
    EXPECT_DOUBLE_EQ(ie.p.ToeiRituY, 31);
    ASSERT_EQ(ie.X().Su(), 1);
    EXPECT_EQ(ie.Y().Su(), 0);
    const KabeListRec& rec = ie.X()(1);
    EXPECT_EQ(rec[kl::KabeListNagasaM], 3.0);
    EXPECT_EQ(rec[kl::KabeListKijunTairyoku], 2.0);
    EXPECT_EQ(rec[kl::KabeListKijunGosei], 400);
    EXPECT_EQ(rec[kl::KabeListJikugumiTairyoku], 2.0);
    EXPECT_EQ(rec[kl::KabeListSiyoNo2], 1);
    EXPECT_EQ(rec[kl::KabeListKabeTaka], 2.73);
    // Q = 3.0 × 2.0 × 0.9 = 5.4; K = 94 × 3.0 × 400 / 100 × 0.9 = 1015.2.
    EXPECT_DOUBLE_EQ(rec[kl::KabeListTairyoku], 5.4);
    // The stiffness is cut to a whole number before it goes into the moment and the sums. The 0.95
    // is recorded but not multiplied in beside the 0.9.
    EXPECT_EQ(rec[kl::KabeListGosei], 1015);
    EXPECT_EQ(rec[kl::KabeListRekkaTeigen], 0.95);
    // 1015 × 500 / 1000, from the cut stiffness; 1015.2 would give 507.6.
    EXPECT_DOUBLE_EQ(rec[kl::KabeListGoseiMoment], 507.5);
    EXPECT_DOUBLE_EQ(ie.p.GoseiKeiX[1], 1015);
    EXPECT_DOUBLE_EQ(ie.p.KabeGoseiX[1], 1015);
    EXPECT_DOUBLE_EQ(ie.p.GosinY[1], 500);
    EXPECT_DOUBLE_EQ(ie.p.KabeTairyokuX[1], 5.4);
}

// Both lengths are cut first: 2828.4 to 2828 and 353.6 to 353. The shares 70.7 % and 70.8 % then
// both become 70, and the short wall gets 70 × 0.25 × 400 / 100 = 70.
TEST(NanameKabeSeimitu, FortyFiveDegreesAndShortWalls) {
    struct Case {
        double x2;
        double nagasa, ritu, L, K;
    } cases[] = {
        {2000, 2828, 70, 2000, 560},  // 70 % of 2.0 × 400
        {250, 353, 70, 250, 70},      // counted whatever its projection
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x2);
        Ie ie(2);
        siyoGyo(ie.p);
        const int r = addKabe(ie.p, 0, 0, c.x2, c.x2, {.gosei = 400});
        KabeYoso e = ie.yoso(r);
        EXPECT_EQ(e.KabeNagasa, c.nagasa);
        ie.seimitu(r, e);
        ASSERT_EQ(ie.X().Su(), 1);
        ASSERT_EQ(ie.Y().Su(), 1);
        for (const KabeListRec* rec : {&ie.X()(1), &ie.Y()(1)}) {
            EXPECT_EQ((*rec)[kl::KabeListNagasa], c.L);
            EXPECT_EQ((*rec)[kl::KabeListNagasaM], c.L / 1000);
            EXPECT_EQ((*rec)[kl::KabeListGosei], c.K);
        }
    }
}

TEST(NanameKabeSeimitu, OpeningWallCountsThreeMetresOfItsOwnLength) {
    Ie ie(2);
    siyoGyo(ie.p);
    // Sides of 3200 and 2400 make a length of exactly 4000. The limit of 3 m applies to that
    // length and is projected afterwards; applied to the projection of 3200 it would give 3.0 and
    // not 2.4.
    const int r = addKabe(ie.p, 0, 0, 3200, 2400, {.kijun = 1.5, .gosei = 300, .kaiko = 1, .syurui = 1});
    KabeYoso e = ie.yoso(r, 1, 1, 0.5);
    ie.seimitu(r, e);
    ASSERT_EQ(ie.X().Su(), 1);
    const KabeListRec& rec = ie.X()(1);
    // 3 × 3200 / 4000 = 2.4 m of the projection; ToeiRituX = 80.
    EXPECT_DOUBLE_EQ(rec[kl::KabeListNagasaM], 2.4);
    // Base strength and stiffness come from the wall's own row; the frame element's 2.0 and 400
    // are passed over.
    EXPECT_EQ(rec[kl::KabeListKijunTairyoku], 1.5);
    EXPECT_EQ(rec[kl::KabeListKijunGosei], 300);
    EXPECT_EQ(rec[kl::KabeListJikugumiTairyoku], 0);  // no components for an opening wall
    EXPECT_DOUBLE_EQ(rec[kl::KabeListTairyoku], 1.8);  // 2.4 × 1.5 × 0.5
    EXPECT_EQ(rec[kl::KabeListGosei], 288);             // 80 × 2.4 × 300 / 100 × 0.5
    // The precise method always counts an admitted opening wall in the layout.
    EXPECT_DOUBLE_EQ(ie.p.KaikoTairyokuX[1], 1.8);
    EXPECT_DOUBLE_EQ(ie.p.TairyokuKeiX[1], 1.8);
    EXPECT_DOUBLE_EQ(ie.p.KaikoGoseiX[1], 288);
}

// A brace reduced by its end joint (rate neither 0 nor 1) counts on a diagonal wall as it does on
// a straight one: the non-brace part by the frame element's name plus the reduced brace.
TEST(NanameKabeSeimitu, ReducedBraceCountsAsOnAStraightWall) {
    struct Case {
        const char* mei;
        // T is the height factor, and 0 means that none applies: the brace then counts with its
        // full 1.52 and 300. With 0.933 the stiffness becomes 300 × 0.933 = 279.9, cut to 279.
        double T, fs, fg;
    } cases[] = {
        {"筋かい 45*90", 0, 1.52, 300},
        {"土塗壁70≦t<90 筋かい 45*90", 0, 3.5 + 1.52, 680 + 300},
        {"筋かい 45*90", 0.933, 1.41, 279},  // Fix(100 × 0.933 × 1.52 + 0.01) / 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mei);
        Ie ie(2);
        // The rate 0.8 chooses the reduced brace but is not multiplied in: 1.52 and 300 are
        // already the reduced values.
        siyoGyo(ie.p, c.mei, 0.8, 1.52, 300);
        const int r = addKabe(ie.p, 0, 0, 3000, 1000);
        KabeYoso e = ie.yoso(r);
        // yoso leaves the height factor alone, so it has to be set before the step runs.
        e.TakasaHiWk = c.T;
        ie.seimitu(r, e);
        const KabeListRec& rec = ie.X()(1);
        EXPECT_DOUBLE_EQ(rec[kl::KabeListJikugumiTairyoku], c.fs);
        EXPECT_DOUBLE_EQ(rec[kl::KabeListJikugumiGosei], c.fg);
        EXPECT_DOUBLE_EQ(rec[kl::KabeListTakasaKeisu], c.T);
        EXPECT_DOUBLE_EQ(rec[kl::KabeListKijunTairyoku], c.fs);
        // The 0.01 lifts a product that binary arithmetic leaves just under a whole hundredth, so
        // that Fix does not drop one hundredth too many.
        EXPECT_DOUBLE_EQ(rec[kl::KabeListTairyoku], vb::Fix(100 * (3.0 * c.fs) + 0.01) / 100);
    }
}

TEST(NanameKabeSeimitu, LowFaceElementAndCap) {
    Ie ie(2);
    using namespace siyo;
    siyoGyo(ie.p);
    ie.p.KabeSiyoData(SiyoGaihekiTairyoku, 0) = Cell::str("2.5");
    ie.p.KabeSiyoData(SiyoGaihekiGosei, 0) = Cell::str("640");
    const int r = addKabe(ie.p, 0, 0, 3000, 1000, {.taka = 2.7, .soto = 2.0});
    ie.seimitu(r, ie.yoso(r));
    const KabeListRec& rec = ie.X()(1);
    EXPECT_DOUBLE_EQ(rec[kl::KabeListSotoTaka], 2.0);
    EXPECT_DOUBLE_EQ(rec[kl::KabeListSotoHoseiRitu], 0.666);
    // 2.5 × 0.666 = 1.665, cut to 1.66; the stiffness is 640 × 0.666 = 426.24, cut to 426. The
    // frame's 2.0 is added to the 1.66 for the base strength of 3.66.
    EXPECT_DOUBLE_EQ(rec[kl::KabeListSotoTairyoku], 1.66);
    EXPECT_DOUBLE_EQ(rec[kl::KabeListSotoGosei], 426);
    EXPECT_DOUBLE_EQ(rec[kl::KabeListKijunTairyoku], 3.66);
    EXPECT_TRUE(ie.p.TakasaHoseiKabeUmu);

    Ie cap(2);
    siyoGyo(cap.p);
    cap.p.KabeSiyoData(SiyoGaihekiTairyoku, 0) = Cell::str("5");
    cap.p.KabeSiyoData(SiyoJikugumiTairyoku, 0) = Cell::str("6");
    cap.p.KabeSiyoData(SiyoNaihekiTairyoku, 0) = Cell::str("5");
    const int r2 = addKabe(cap.p, 0, 0, 3000, 1000);
    cap.seimitu(r2, cap.yoso(r2));
    // 5 + 6 + 5 = 16 is held at 14.
    EXPECT_EQ(cap.X()(1)[kl::KabeListKijunTairyoku], 14);
}

// Through the whole collection: the driver hands diagonal walls to the step of the method.
TEST(NanameKabe, CollectedByTheDriver) {
    for (int hoho : {1, 2}) {
        SCOPED_TRACE(hoho);
        Ie ie(hoho);
        siyoGyo(ie.p);
        addKabe(ie.p, 0, 0, 0, 3640, {.kijun = 2.0, .gosei = 400});
        // The diagonal wall stands between two straight Y walls in the table, so the lists must
        // end with one X and two Y records.
        addKabe(ie.p, 1000, 0, 4000, 1000, {.kijun = 2.0, .gosei = 400});
        addKabe(ie.p, 5000, 0, 5000, 3640, {.kijun = 2.0, .gosei = 400});
        HoyuTairyokuKeisan(ie.p, ie.settei);
        // Dampers are not needed to set this flag: the table holds bearing walls alone.
        EXPECT_TRUE(ie.p.KabeSeisinUmu);
        ASSERT_EQ(ie.p.KabeListX[1].Su(), 1);
        ASSERT_EQ(ie.p.KabeListY[1].Su(), 2);
        EXPECT_EQ(ie.p.KabeListX[1](1)[kl::KabeListNanameX], 3000);
        EXPECT_DOUBLE_EQ(ie.p.KabeTairyokuX[1], 6.0);
        // 94 × 3.0 × 400 / 100 in the precise method; the general one keeps no stiffness sum.
        EXPECT_DOUBLE_EQ(ie.p.KabeGoseiX[1], hoho == 2 ? 1128 : 0);
        // The projection of the diagonal wall is still there after the straight wall that follows
        // it in the table.
        EXPECT_DOUBLE_EQ(ie.p.ToeiNagasaX, 3000);
    }
}
