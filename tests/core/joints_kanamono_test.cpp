/*
 * Checks how an N value turns into a class from 0 to 10, a capacity and a hardware code. The first
 * test calls the two lookup functions directly; the others fill storey tables of an NchiLine by
 * hand, run KanamonoKettei and read the results back from the same tables, since it works in
 * place. Each of these clears the tables first, so a field nobody wrote compares equal to
 * Cell::zero(), and sets NchiHasiraSu to cover the rows it fills, which count from 1.
 */
#include <gtest/gtest.h>

#include "joints/nchi_kanamono.h"

using namespace kenmora;

namespace {

// The row index is the class number: row 0 holds the code for class 0 and row 10 the "-" of the
// open-ended top class. Only column 0 is filled.
CellTable codes() {
    CellTable k(11, 3);
    const char* c[] = {"(い)", "(ろ)", "(は)", "(に)", "(ほ)", "(へ)", "(と)", "(ち)", "(り)", "(ぬ)", "-"};
    for (int i = 0; i < 11; ++i) k(i, 0) = Cell::str(c[i]);
    return k;
}

}  // namespace

TEST(NchiKanamono, ClassesAndCapacitiesByThreshold) {
    // Upper limits are inclusive: 0.65 is still class 1 and 0.66 is class 2. The float cast gives
    // about 0.64999998, which must land in the same class as the double.
    struct { double n; int cls; double kn; } cases[] = {
        {-1.2, 0, 0}, {0.0, 0, 0}, {0.0049, 0, 0},
        {0.01, 1, 3.4}, {0.65, 1, 3.4}, {static_cast<float>(0.65), 1, 3.4},
        {0.66, 2, 5.1}, {1.00, 2, 5.1},
        {1.01, 3, 7.5}, {1.40, 3, 7.5},
        {1.41, 4, 8.5}, {1.60, 4, 8.5},
        {1.61, 5, 10}, {1.80, 5, 10},
        {1.81, 6, 15}, {2.80, 6, 15},
        {2.81, 7, 20}, {3.70, 7, 20},
        {3.71, 8, 25}, {4.70, 8, 25},
        {4.71, 9, 30}, {5.60, 9, 30},
        {5.61, 10, 5.3 * 5.61}, {7.00, 10, 5.3 * 7.0},
    };
    for (auto c : cases) {
        EXPECT_EQ(NchiKanamonoClass(c.n), c.cls) << c.n;
        EXPECT_EQ(NchiSetugoTairyoku(c.n), c.kn) << c.n;
    }
    // Above 5.60 the capacity is 5.3 N, unrounded, and starts below that of 5.60.
    EXPECT_DOUBLE_EQ(NchiSetugoTairyoku(5.61), 29.733);
    // The drop at the limit is real: 5.60 gives 30, while 5.61 gives 5.3 * 5.61 = 29.733.
    EXPECT_DOUBLE_EQ(NchiSetugoTairyoku(7.0), 37.1);
}

TEST(NchiKanamono, CodesCapacitiesAndCutOfTheGoverningValues) {
    NchiLine line;
    line.clearTables();
    line.NchiHasiraSu = 4;
    auto& t1 = line.NchiHasiraData1;
    auto& t2 = line.NchiHasiraData2;
    auto umu = Cell::str("有");
    // Row 1: storey-2 column N 0.4 above a storey-1 column with N1 + N2 single(0.65).
    t2(nchi::HasiraUmu, 1) = umu;
    t2(nchi::NchiN, 1) = Cell::dbl(0.4);
    t1(nchi::HasiraUmu, 1) = umu;
    t1(nchi::NchiN12, 1) = Cell::single(0.65f);
    // Row 2: storey-1 column carrying an offset upper column: N12 0.30, carried 0.80.
    t1(nchi::HasiraUmu, 2) = umu;
    t1(nchi::NchiN12, 2) = Cell::single(0.3f);
    t1(nchi::NchiHoseiN, 2) = Cell::dbl(0.8);
    // Row 3: a value off the hundredths, and a carried value of 5.70.
    t1(nchi::HasiraUmu, 3) = umu;
    // Negative values are cut downwards, not towards zero: -0.153 becomes -0.16.
    t1(nchi::NchiN12, 3) = Cell::dbl(-0.153);
    t1(nchi::NchiHoseiN, 3) = Cell::dbl(5.7);
    // Row 4: no column, a value in the table all the same.
    t1(nchi::NchiN12, 4) = Cell::dbl(1.234);

    KanamonoKettei(line, false, codes());

    EXPECT_EQ(t2(nchi::KanamonoFugo, 1), Cell::str("(ろ)"));
    EXPECT_EQ(t2(nchi::SetugoTairyoku, 1), Cell::dbl(3.4));
    EXPECT_EQ(t2(nchi::NchiN, 1), Cell::dbl(0.4));
    EXPECT_EQ(t1(nchi::KanamonoFugo, 1), Cell::str("(ろ)"));
    EXPECT_EQ(t1(nchi::SetugoTairyoku, 1), Cell::dbl(3.4));
    // As a double, 0.65f is about 0.64999998, so a bare floor of 100 times the value would leave
    // 0.64. The cell must also stay single precision.
    EXPECT_EQ(t1(nchi::NchiN12, 1), Cell::single(0.65f));  // the cut keeps a hundredth
    EXPECT_EQ(t1(nchi::KanamonoFugoHosei, 1), Cell::zero());

    EXPECT_EQ(t1(nchi::KanamonoFugo, 2), Cell::str("(ろ)"));
    EXPECT_EQ(t1(nchi::KanamonoFugoHosei, 2), Cell::str("*(は)"));
    EXPECT_EQ(t1(nchi::SetugoTairyoku, 2), Cell::dbl(3.4));  // the carried value gives no capacity
    EXPECT_EQ(t1(nchi::NchiHoseiN, 2), Cell::dbl(0.8));

    EXPECT_EQ(t1(nchi::NchiN12, 3), Cell::dbl(-0.16));
    EXPECT_EQ(t1(nchi::KanamonoFugo, 3), Cell::str("(い)"));
    EXPECT_EQ(t1(nchi::KanamonoFugoHosei, 3), Cell::str("*-"));

    // Without the column mark the row is skipped entirely: the value is not even cut to 1.23.
    EXPECT_EQ(t1(nchi::NchiN12, 4), Cell::dbl(1.234));
    EXPECT_EQ(t1(nchi::KanamonoFugo, 4), Cell::zero());
    EXPECT_EQ(t1(nchi::SetugoTairyoku, 4), Cell::zero());
    EXPECT_EQ(t2(nchi::KanamonoFugo, 2), Cell::zero());
}

TEST(NchiKanamono, SmallCarriedValueTakesClassOne) {
    NchiLine line;
    line.clearTables();
    line.NchiHasiraSu = 1;
    line.NchiHasiraData1(nchi::HasiraUmu, 1) = Cell::str("有");
    line.NchiHasiraData1(nchi::NchiN12, 1) = Cell::dbl(-0.6);
    // The carried value is classed on its own. 0.01 gives class 1 and so "*(ろ)", although the
    // column's own -0.6 stays in class 0.
    line.NchiHasiraData1(nchi::NchiHoseiN, 1) = Cell::dbl(0.01);
    KanamonoKettei(line, false, codes());
    EXPECT_EQ(line.NchiHasiraData1(nchi::KanamonoFugo, 1), Cell::str("(い)"));
    EXPECT_EQ(line.NchiHasiraData1(nchi::KanamonoFugoHosei, 1), Cell::str("*(ろ)"));
}

TEST(NchiKanamono, HeavySnowGoesBySigmaNAndCutsOnlyThatField) {
    NchiLine line;
    line.clearTables();
    line.NchiHasiraSu = 1;
    auto& t1 = line.NchiHasiraData1;
    auto& t2 = line.NchiHasiraData2;
    for (CellTable* t : {&t1, &t2}) (*t)(nchi::HasiraUmu, 1) = Cell::str("有");
    // N and sigma N are chosen to fall in different classes, so using the wrong field shows up:
    // 1.505 would give class 4, whereas 0.255 is cut to 0.25 and gives class 1.
    t2(nchi::NchiN, 1) = Cell::dbl(1.505);
    t2(nchi::NchiSigmaN, 1) = Cell::dbl(0.255);
    t1(nchi::NchiN12, 1) = Cell::dbl(2.005);
    // 1.06f lies just below 1.06, so this also checks that the cut loses no hundredth on a
    // single-precision sigma N.
    t1(nchi::NchiSigmaN, 1) = Cell::single(1.06f);
    KanamonoKettei(line, true, codes());
    EXPECT_EQ(t2(nchi::KanamonoFugo, 1), Cell::str("(ろ)"));
    EXPECT_EQ(t2(nchi::NchiSigmaN, 1), Cell::dbl(0.25));
    EXPECT_EQ(t2(nchi::NchiN, 1), Cell::dbl(1.505));
    EXPECT_EQ(t1(nchi::KanamonoFugo, 1), Cell::str("(に)"));
    EXPECT_EQ(t1(nchi::SetugoTairyoku, 1), Cell::dbl(7.5));
    EXPECT_EQ(t1(nchi::NchiSigmaN, 1), Cell::single(1.06f));
    EXPECT_EQ(t1(nchi::NchiN12, 1), Cell::dbl(2.005));
}

TEST(NchiKanamono, CodesComeFromTheHardwareTable) {
    NchiLine line;
    line.clearTables();
    line.NchiHasiraSu = 1;
    line.NchiHasiraData2(nchi::HasiraUmu, 1) = Cell::str("有");
    line.NchiHasiraData2(nchi::NchiN, 1) = Cell::dbl(0.9);
    CellTable k = codes();
    // Only the text of class 2 is replaced. 0.9 still falls in that class, so the code follows the
    // table while the capacity stays 5.1.
    k(2, 0) = Cell::str("HD-B");
    KanamonoKettei(line, false, k);
    EXPECT_EQ(line.NchiHasiraData2(nchi::KanamonoFugo, 1), Cell::str("HD-B"));
    EXPECT_EQ(line.NchiHasiraData2(nchi::SetugoTairyoku, 1), Cell::dbl(5.1));
}
