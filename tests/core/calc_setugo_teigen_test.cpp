/*
 * Pins the correction factors that SetugoTeigenKeisan gives for one wall: the joint factor, the
 * opening factor, the strength that selects the band, and the deterioration factor. Small builders
 * make the wall input and the building settings, and tables of cases feed them through with
 * expected values. The strength after any opening reduction drives both the joint and the
 * deterioration lookup, so the cases without an opening can pass K straight in as the base
 * strength. The remaining tests cover the steps that prepare the input: choosing the position
 * table, reading a wall row, and deciding whether a floor lies above.
 */
#include <gtest/gtest.h>

#include "calc/setugo_teigen.h"

using namespace kenmora;

namespace {

// Sets only what the factor lookup needs. The opening, the wall length and the nothing-above flag
// keep their defaults, and a test that depends on them sets them afterwards. Grade 1 is the
// default because its deterioration factor is 1.0.
TeigenNyuryoku wall(int kai, int setugo, int kiso, double kijun, int rekka = 1) {
    TeigenNyuryoku in;
    in.TeigenKai = kai;
    in.TeigenSetugoSiyo = setugo;
    in.TeigenKisoSiyo = kiso;
    in.TeigenKijunTairyoku = kijun;
    in.TeigenRekka = rekka;
    return in;
}

// kaisuNO counts from 0, so the top storey is kaisuNO + 1: 0 is a one-storey building and 2 has
// storey 3 on top. Both switches are off unless a test turns them on, which leaves the position to
// follow the storey number alone.
TeigenSettei settei(int kaisuNO, bool kabeIti = false, bool rekkaHoho = false) {
    TeigenSettei s;
    s.KaisuNO = kaisuNO;
    s.KabeItiKaisuChk = kabeIti;
    s.RekkaTeigenHoho = rekkaHoho;
    return s;
}

// Area number 2 together with a depth in metres moves the joint lookup to the heavy-snow tables.
// Everything else stays as settei leaves it, so results can be compared directly with the ordinary
// ones.
TeigenSettei tasetu(int kaisuNO, double sinsa) {
    TeigenSettei s = settei(kaisuNO);
    s.SekisetuTiikiNO = 2;
    s.SaisinSekisetu = sinsa;
    return s;
}

}  // namespace

// Joint factors of the ordinary tables at the band limits and inside the bands, with each
// position reached through the building it belongs to.
TEST(SetugoTeigen, JointFactorByPositionAndBand) {
    // K sits on, between and beyond the band limits. For the top storey with joint Ⅲ the factor
    // jumps from 1.0 at 0.99 to 0.7 at 1.0, stays there up to 2, then falls linearly: 2.5 lies
    // halfway between 0.7 and 0.6, giving 0.65. From 7 on it stays at 0.35.
    struct Case {
        int kaisuNO, kai, setugo, kiso;
        double K, expect;
    } cases[] = {
        // top storey (storey 2 of 2), joint Ⅲ
        {1, 2, 3, 1, 0.99, 1.0}, {1, 2, 3, 1, 1.0, 0.7}, {1, 2, 3, 1, 2.0, 0.7}, {1, 2, 3, 1, 2.5, 0.65},
        {1, 2, 3, 1, 3.0, 0.6}, {1, 2, 3, 1, 4.0, 0.52}, {1, 2, 3, 1, 7.0, 0.35}, {1, 2, 3, 1, 12.0, 0.35},
        // top storey, joint Ⅳ: 0.525 and 0.225 are truncated; the foundation is not used
        {1, 2, 4, 1, 2.5, 0.52}, {1, 2, 4, 3, 2.5, 0.52}, {1, 2, 4, 2, 6.0, 0.22},
        {2, 3, 2, 1, 4.0, 0.72},
        // lower storey (storey 1 of 2)
        {1, 1, 1, 2, 4.0, 0.87}, {1, 1, 1, 1, 2.0, 1.0}, {1, 1, 4, 2, 2.0, 1.0}, {1, 1, 2, 3, 2.0, 1.0},
        {1, 1, 3, 3, 0.5, 1.0}, {1, 1, 2, 1, 6.0, 0.85}, {1, 1, 2, 2, 5.0, 0.8}, {1, 1, 4, 1, 7.5, 0.6},
        // one-storey position (one-storey building)
        {0, 1, 2, 3, 4.0, 0.67}, {0, 1, 1, 2, 0.5, 1.0}, {0, 1, 1, 2, 1.0, 0.85}, {0, 1, 3, 1, 1.5, 0.7},
        {0, 1, 4, 2, 6.0, 0.4}, {0, 1, 1, 3, 9.0, 0.7},
        // codes outside their ranges: joint → Ⅳ, foundation → Ⅲ
        {0, 1, 0, 1, 3.0, 0.6}, {0, 1, 7, 1, 3.0, 0.6}, {0, 1, 1, 0, 3.0, 0.7}, {0, 1, 1, 9, 3.0, 0.7},
    };
    for (const auto& c : cases) {
        auto r = SetugoTeigenKeisan(wall(c.kai, c.setugo, c.kiso, c.K), settei(c.kaisuNO));
        EXPECT_DOUBLE_EQ(r.SetugoTeigenKeisu, c.expect)
            << "KaisuNO " << c.kaisuNO << " storey " << c.kai << " joint " << c.setugo << " foundation "
            << c.kiso << " K " << c.K;
    }
}

// Leaving the storey's own position takes both the rule and the nothing-above flag. Which table
// then applies depends on what lies below: storey 2 of three becomes a top storey, while storey 1
// becomes a one-storey position.
TEST(SetugoTeigen, PositionTableChoice) {
    struct Case {
        int kaisuNO, kai;
        bool kabeIti, nothingAbove;
        TeigenIti expect;
    } cases[] = {
        {0, 1, false, false, TeigenIti::Hiraya},   {0, 1, true, true, TeigenIti::Hiraya},
        {1, 2, false, false, TeigenIti::Saijokai}, {1, 1, false, false, TeigenIti::Kakai},
        {1, 1, true, false, TeigenIti::Kakai},     {1, 1, true, true, TeigenIti::Hiraya},
        {1, 1, false, true, TeigenIti::Kakai},  // the flag alone does nothing without the rule
        {2, 3, false, false, TeigenIti::Saijokai}, {2, 2, false, false, TeigenIti::Kakai},
        {2, 2, true, true, TeigenIti::Saijokai},   {2, 1, true, false, TeigenIti::Kakai},
        {2, 1, true, true, TeigenIti::Hiraya},     {5, 1, false, false, TeigenIti::Hiraya},
    };
    for (const auto& c : cases) {
        // Joint, foundation and strength are the same in each row, so only the storey, the rule
        // and the flag can change the answer.
        TeigenNyuryoku in = wall(c.kai, 3, 2, 4.0);
        in.JokaiYukaNasiChk = c.nothingAbove;
        EXPECT_EQ(TeigenItiSentaku(in, settei(c.kaisuNO, c.kabeIti)), c.expect)
            << "KaisuNO " << c.kaisuNO << " storey " << c.kai << " rule " << c.kabeIti << " free " << c.nothingAbove;
    }
    // The same storey-1 wall of a two-storey house, joint Ⅲ, foundation Ⅱ, K = 4:
    // one-storey table 0.55 with nothing above, lower table 0.75 otherwise.
    TeigenNyuryoku free = wall(1, 3, 2, 4.0);
    free.JokaiYukaNasiChk = true;
    EXPECT_DOUBLE_EQ(SetugoTeigenKeisan(free, settei(1, true)).SetugoTeigenKeisu, 0.55);
    EXPECT_DOUBLE_EQ(SetugoTeigenKeisan(wall(1, 3, 2, 4.0), settei(1, true)).SetugoTeigenKeisu, 0.75);
    // The flag is still set here, but with the rule off the wall stays in the lower-storey table.
    EXPECT_DOUBLE_EQ(SetugoTeigenKeisan(free, settei(1, false)).SetugoTeigenKeisu, 0.75);
}

// The expected factors fit 0.4 / length for kind 1 and 0.2 / length for kinds 2 and 0, truncated
// to hundredths: 0.4 / 0.91 = 0.4395 gives 0.43. The band strength is then 0.43 × 2.0 = 0.86.
TEST(SetugoTeigen, OpeningFactorAndBandStrength) {
    struct Case {
        int syurui;
        double m, kijun, chk, kaiko, K;
    } cases[] = {
        {1, 0.91, 2.0, 1, 0.43, 0.86}, {1, 1.82, 2.0, 1, 0.21, 0.42}, {1, 3.0, 2.0, 1, 0.13, 0.26},
        {2, 0.91, 2.0, 1, 0.21, 0.42}, {2, 3.0, 2.0, 1, 0.06, 0.12}, {0, 3.0, 2.0, 1, 0.06, 0.12},
        {1, 0.5, 2.5, 1, 0.8, 2.0},    {1, 0.3, 2.5, 1, 1.33, 3.325},  // above 1 raises K
        {1, 0.5, 2.5, 0, 0.8, 2.5},    {1, 0.5, 2.5, 2, 0.8, 2.5},
    };
    for (const auto& c : cases) {
        TeigenNyuryoku in = wall(1, 1, 1, c.kijun);
        in.TeigenKaiko = 1;
        in.TeigenKaikoSyurui = c.syurui;
        in.KabeNagasaM = c.m;
        TeigenSettei s = settei(0);
        // Only the value 1 multiplies the base strength by the opening factor. With 0 or 2 the
        // factor is still reported as 0.8, but the band strength stays at 2.5.
        s.KaikoKijunTairyokuChk = c.chk;
        auto r = SetugoTeigenKeisan(in, s);
        EXPECT_DOUBLE_EQ(r.KaikoTeigenKeisu, c.kaiko) << c.syurui << " " << c.m;
        EXPECT_DOUBLE_EQ(r.TeigenHanteiTairyoku, c.K) << c.syurui << " " << c.m << " chk " << c.chk;
    }
    // Without an opening the length is not read and the factor is 1.
    auto r = SetugoTeigenKeisan(wall(1, 1, 1, 2.5), settei(0));
    EXPECT_EQ(r.KaikoTeigenKeisu, 1.0);
    EXPECT_EQ(r.TeigenHanteiTairyoku, 2.5);
}

TEST(SetugoTeigen, DeteriorationSteps) {
    struct Case {
        int kaisuNO, kai, rekka;
        bool kabeIti, free, rekkaHoho;
        double K, expect;
    } cases[] = {
        // top class: one-storey building or top storey
        {0, 1, 2, false, false, false, 2.49, 0.85}, {0, 1, 2, false, false, false, 2.5, 0.7},
        {1, 2, 2, false, false, false, 4.0, 0.6},   {1, 2, 3, false, false, false, 3.99, 0.35},
        {2, 3, 3, false, false, false, 6.0, 0.2},   {1, 2, 1, false, false, false, 9.0, 1.0},
        // lower class
        {1, 1, 2, false, false, false, 2.49, 1.0},  {1, 1, 2, false, false, false, 2.5, 0.9},
        {1, 1, 3, false, false, false, 4.0, 0.7},   {1, 1, 3, false, false, false, 6.0, 0.6},
        {2, 2, 2, false, false, false, 6.5, 0.8},
        // storey 1 of two with nothing above: the position counts only with RekkaTeigenHoho
        {1, 1, 2, true, true, false, 2.5, 0.9},     {1, 1, 2, true, true, true, 2.5, 0.7},
        {1, 1, 2, false, true, true, 2.5, 0.9},
        // grades outside the range count as 3
        {0, 1, 0, false, false, false, 2.5, 0.35},  {0, 1, 5, false, false, false, 2.5, 0.35},
    };
    for (const auto& c : cases) {
        TeigenNyuryoku in = wall(c.kai, 1, 1, c.K, c.rekka);
        in.JokaiYukaNasiChk = c.free;
        auto r = SetugoTeigenKeisan(in, settei(c.kaisuNO, c.kabeIti, c.rekkaHoho));
        EXPECT_DOUBLE_EQ(r.RekkaTeigenKeisu, c.expect)
            << "KaisuNO " << c.kaisuNO << " storey " << c.kai << " grade " << c.rekka << " K " << c.K;
    }
}

// Heavy-snow factors by depth, including the interpolation between the depth tables.
TEST(SetugoTeigen, HeavySnowJointFactor) {
    // The depth is interpolated between the 1, 2 and 2.5 m tables and held at the ends, so 0.5 m
    // reads as 1 m and 3 m as 2.5 m. With 0.75 at 1 m and 0.85 at 2 m, a depth of 1.2 m gives 0.75
    // + 0.2 × 0.10 = 0.77. At 2.25 m the mean of 0.85 and 0.9 is 0.875, truncated to 0.87.
    struct Case {
        int kaisuNO, kai, setugo, kiso;
        double K, d, expect;
    } cases[] = {
        // top storey, joint Ⅲ, K = 3
        {1, 2, 3, 1, 3.0, 0.5, 0.75}, {1, 2, 3, 1, 3.0, 1.0, 0.75}, {1, 2, 3, 1, 3.0, 1.2, 0.77},
        {1, 2, 3, 1, 3.0, 1.5, 0.8},  {1, 2, 3, 1, 3.0, 2.0, 0.85}, {1, 2, 3, 1, 3.0, 2.25, 0.87},
        {1, 2, 3, 1, 3.0, 2.5, 0.9},  {1, 2, 3, 1, 3.0, 3.0, 0.9},
        // top storey, joint Ⅳ, K = 4: 0.67 / 0.8 / 0.85 at the depths
        {1, 2, 4, 1, 4.0, 1.0, 0.67}, {1, 2, 4, 1, 4.0, 2.0, 0.8}, {1, 2, 4, 1, 4.0, 2.5, 0.85},
        {1, 2, 4, 1, 4.0, 1.5, 0.73}, {1, 2, 4, 1, 4.0, 2.25, 0.82},
        // top storey below 2 kN/m: 1.0 at every depth and joint
        {1, 2, 3, 1, 1.5, 1.0, 1.0}, {1, 2, 4, 1, 1.5, 2.0, 1.0}, {1, 2, 2, 1, 1.5, 2.5, 1.0},
        {1, 2, 4, 1, 0.5, 1.0, 1.0},
        // lower storey up to 3 kN/m: 1.0 everywhere
        {1, 1, 4, 3, 3.0, 1.0, 1.0}, {1, 1, 4, 3, 2.5, 2.0, 1.0}, {2, 2, 3, 2, 3.0, 2.5, 1.0},
        {1, 1, 4, 3, 4.0, 1.0, 0.92}, {1, 1, 1, 1, 7.0, 2.5, 1.0}, {1, 1, 3, 2, 7.0, 2.5, 0.9},
        // one-storey position, 2 m
        {0, 1, 2, 1, 4.0, 2.0, 0.9}, {0, 1, 2, 1, 5.0, 2.0, 0.85},
        {0, 1, 3, 2, 6.0, 2.0, 0.65}, {0, 1, 4, 2, 6.0, 2.0, 0.65},
        // one-storey position, 2.5 m, foundation Ⅱ joint Ⅱ
        {0, 1, 2, 2, 3.0, 2.5, 1.0}, {0, 1, 2, 2, 4.0, 2.5, 0.97}, {0, 1, 2, 2, 5.0, 2.5, 0.95},
        {0, 1, 2, 2, 6.0, 2.5, 0.85}, {0, 1, 2, 2, 7.0, 2.5, 0.75}, {0, 1, 2, 2, 9.0, 2.5, 0.75},
        // one-storey position, 2.5 m, rows whose band runs to the factor used from 7 kN/m on
        {0, 1, 2, 1, 6.0, 2.5, 0.95}, {0, 1, 2, 1, 7.0, 2.5, 0.9}, {0, 1, 3, 1, 6.0, 2.5, 0.7},
        {0, 1, 4, 3, 7.0, 2.5, 0.5},
    };
    for (const auto& c : cases) {
        auto r = SetugoTeigenKeisan(wall(c.kai, c.setugo, c.kiso, c.K), tasetu(c.kaisuNO, c.d));
        EXPECT_DOUBLE_EQ(r.SetugoTeigenKeisu, c.expect)
            << "KaisuNO " << c.kaisuNO << " storey " << c.kai << " joint " << c.setugo << " foundation "
            << c.kiso << " K " << c.K << " d " << c.d;
    }
}

TEST(SetugoTeigen, HeavySnowChangesOnlyTheJointFactor) {
    // The opening factor is 0.4 / 0.5 = 0.8, so the band strength is 0.8 × 2.5 = 2.0. The ordinary
    // joint factor 0.7 and the deterioration factor 0.85 both depend on that reduction: at an
    // unreduced 2.5 they would be 0.65 and 0.7.
    TeigenNyuryoku in = wall(2, 3, 2, 2.5, 2);
    in.TeigenKaiko = 1;
    in.TeigenKaikoSyurui = 1;
    in.KabeNagasaM = 0.5;
    auto ordinary = SetugoTeigenKeisan(in, settei(1));
    auto snow = SetugoTeigenKeisan(in, tasetu(1, 2.0));
    EXPECT_DOUBLE_EQ(ordinary.SetugoTeigenKeisu, 0.7);
    EXPECT_DOUBLE_EQ(snow.SetugoTeigenKeisu, 1.0);
    // Exact equality is intended, since snow depth must not enter the opening, strength or
    // deterioration values at all.
    EXPECT_EQ(snow.KaikoTeigenKeisu, ordinary.KaikoTeigenKeisu);
    EXPECT_EQ(snow.TeigenHanteiTairyoku, ordinary.TeigenHanteiTairyoku);
    EXPECT_EQ(snow.RekkaTeigenKeisu, ordinary.RekkaTeigenKeisu);
    EXPECT_DOUBLE_EQ(snow.RekkaTeigenKeisu, 0.85);
}

TEST(SetugoTeigen, InputsFromARow) {
    CellTable t(39, 4);
    // Cells are addressed column first, then row, with walls starting at row 1. Coordinates are in
    // millimetres. Some numbers are stored as text, which the reader has to convert, and 2.5f is
    // exact in binary, so single precision loses nothing.
    auto set = [&](int row, double x1, double y1, double x2, double y2) {
        t(0, row) = Cell::integer(4);
        t(1, row) = Cell::dbl(x1);
        t(2, row) = Cell::dbl(y1);
        t(3, row) = Cell::dbl(x2);
        t(4, row) = Cell::dbl(y2);
        t(8, row) = Cell::integer(2);
        t(14, row) = Cell::single(2.5f);
        t(16, row) = Cell::integer(3);
        t(18, row) = Cell::str("2");
        t(20, row) = Cell::str("1");
        t(21, row) = Cell::integer(2);
    };
    set(1, 0, 0, 0, 910);
    set(2, 1000, 500, 5000, 500);      // longer than 3 m: 3
    set(3, 0, 0, 1000.5, 1000.5);      // diagonal: truncated length 1414 mm
    // Column 23 holds the wall's own foundation class. Both 0 and empty text mean none and fall
    // back to the class passed as the third argument, while the 2 on row 2 wins over the 3 passed
    // with it.
    t(23, 1) = Cell::integer(0);
    t(23, 2) = Cell::integer(2);
    t(23, 3) = Cell::str("");

    TeigenNyuryoku a = TeigenNyuryokuSettei(t, 1, 3);
    EXPECT_EQ(a.TeigenKai, 2);
    EXPECT_EQ(a.TeigenSetugoSiyo, 3);
    EXPECT_EQ(a.TeigenRekka, 2);
    EXPECT_EQ(a.TeigenKaiko, 1);
    EXPECT_EQ(a.TeigenKaikoSyurui, 2);
    EXPECT_DOUBLE_EQ(a.TeigenKijunTairyoku, 2.5);
    EXPECT_DOUBLE_EQ(a.KabeNagasaM, 0.91);
    EXPECT_EQ(a.TeigenKisoSiyo, 3);  // none on the row: the project's class
    EXPECT_FALSE(a.JokaiYukaNasiChk);
    // The wall runs 4000 mm, and the length is capped at 3 m.
    EXPECT_DOUBLE_EQ(TeigenNyuryokuSettei(t, 2, 3).KabeNagasaM, 3.0);
    EXPECT_EQ(TeigenNyuryokuSettei(t, 2, 3).TeigenKisoSiyo, 2);
    // 1000.5 × √2 is about 1414.92 mm; the fraction is dropped before the conversion to metres.
    EXPECT_DOUBLE_EQ(TeigenNyuryokuSettei(t, 3, 1).KabeNagasaM, 1.414);
    EXPECT_EQ(TeigenNyuryokuSettei(t, 3, 1).TeigenKisoSiyo, 1);
}

// The callback is consulted only when the rule is on and a storey exists above. With the rule on,
// a top storey gets the flag without a query, and with it off storey 1 of two is left unflagged.
TEST(SetugoTeigen, UpperFloorTestOnlyWhereAStoreyIsAbove) {
    struct Case {
        int kaisuNO, kai;
        bool kabeIti, underFloor;
        bool asked, expect;
    } cases[] = {
        {1, 1, false, false, false, false}, {1, 1, true, false, true, true}, {1, 1, true, true, true, false},
        {1, 2, true, true, false, true},    {2, 2, true, true, true, false}, {2, 1, true, false, true, true},
        {2, 3, true, true, false, true},    {0, 1, true, true, false, true},
    };
    for (const auto& c : cases) {
        TeigenNyuryoku in = wall(c.kai, 1, 1, 2.0);
        bool asked = false;
        // The callback reports whether a floor covers the wall, so the flag is the opposite of its
        // answer. Recording the call separately tells a skipped query apart from one that happened
        // to give the same result.
        JokaiYukaNasiSettei(in, settei(c.kaisuNO, c.kabeIti), [&] {
            asked = true;
            return c.underFloor;
        });
        EXPECT_EQ(asked, c.asked) << c.kaisuNO << " " << c.kai;
        EXPECT_EQ(in.JokaiYukaNasiChk, c.expect) << c.kaisuNO << " " << c.kai;
    }
}
