/*
 * Checks how the N value of a storey-2 column is carried to storey-1 columns standing near it on
 * the same line. A small fixture fills the rows as they stand before the correction, then runs the
 * near pass and after it the far pass over the same tables. The tests read back the sum, the mark,
 * the distance and the value from before the correction. They cover the distance limits, the
 * choice between candidates, and the heavy-snow case, where the corrected value is the difference
 * after the snow term.
 */
#include <gtest/gtest.h>

#include "joints/nchi_kanamono.h"
#include "joints/nchi_round.h"
#include "joints/nchi_zure.h"

using namespace kenmora;

namespace {

// A line whose rows hold what the driver leaves before the correction: N of each storey, and
// N1 + N2 of storey-1 columns (with the snow difference in a heavy-snow area).
struct Line {
    NchiLine line;
    // Set this and s1 before adding columns, because add() fills the snow cells of a row at once.
    bool snow = false;
    double s1 = 0;  // snow term of storey-1 columns
    Line() { line.clearTables(); }

    CellTable& t1() { return line.NchiHasiraData1; }
    CellTable& t2() { return line.NchiHasiraData2; }

    // A position; a storey with nullopt has no column there.
    int add(double x, std::optional<double> n1, std::optional<double> n2) {
        // Rows start at 1 and follow the order of the calls, so tests add columns by ascending
        // position.
        int r = ++line.NchiHasiraSu;
        if (n2) {
            t2()(nchi::HasiraUmu, r) = Cell::str("有");
            t2()(nchi::NchiIchi, r) = Cell::dbl(x);
            t2()(nchi::NchiN, r) = Cell::dbl(*n2);
        }
        if (n1) {
            t1()(nchi::HasiraUmu, r) = Cell::str("有");
            t1()(nchi::NchiIchi, r) = Cell::dbl(x);
            t1()(nchi::NchiN, r) = Cell::dbl(*n1);
            double up = n2.value_or(0);
            // If one storey's value is zero the other is copied untruncated as a double; otherwise
            // the rounded single-precision sum is used. So 0.3 and 0.5 start as the single 0.8.
            t1()(nchi::NchiN12, r) = up == 0 ? Cell::dbl(*n1) : *n1 == 0 ? Cell::dbl(up) : NchiKaiWa(*n1, up);
            if (snow) {
                t1()(nchi::NchiLSekisetu, r) = Cell::dbl(s1);
                t1()(nchi::NchiSigmaN, r) = NchiSekisetuSa(t1().num(nchi::NchiN12, r), s1);
            }
        }
        return r;
    }
    int lower(double x, double n1) { return add(x, n1, std::nullopt); }
    int upper(double x, double n2) { return add(x, std::nullopt, n2); }

    // Near before far: the far pass has to see the marks of the near pass, or it could raise the
    // same column again.
    void run() {
        HasiraZureHosei(line, snow);
        HasiraZureHoseiFar(line, snow);
    }
    double n12(int r) { return t1().num(nchi::NchiN12, r); }
    std::string mark(int r) { return t1()(nchi::HasiraZureHoseiMark, r).text(); }
};

}  // namespace

// The upper column lies 200 from one neighbour and 250 from the other, and both receive its 0.8:
// 0.2 + 0.8 = 1.0 and 0.3 + 0.8 = 1.1.
TEST(NchiZure, NearColumnsOnBothSidesTakeTheUpperValue) {
    Line l;
    int before = l.lower(2800, 0.2);
    l.upper(3000, 0.8);
    int after = l.lower(3250, 0.3);
    l.run();
    EXPECT_EQ(l.t1()(nchi::NchiN12, before), Cell::single(1.0f));
    EXPECT_EQ(l.t1()(nchi::NchiN12, after), Cell::single(1.1f));
    for (int r : {before, after}) {
        EXPECT_EQ(l.mark(r), "*有");
        EXPECT_EQ(l.t1()(nchi::Hosei2KaiUmu, r), Cell::str("有"));
        // Zero because neither sum falls below the carried 0.8, so there is no larger value to
        // keep beside it.
        EXPECT_EQ(l.t1()(nchi::NchiHoseiN, r), Cell::zero());
    }
    EXPECT_EQ(l.t1()(nchi::HasiraZureKyori, before), Cell::single(200.0f));
    EXPECT_EQ(l.t1()(nchi::HasiraZureKyori, after), Cell::single(250.0f));
    EXPECT_EQ(l.t1()(nchi::HasiraZureMotoN, before), Cell::dbl(0.2));
    EXPECT_EQ(l.t1()(nchi::NchiN, before), Cell::dbl(0.2));
    // The storey-2 table is not written.
    EXPECT_EQ(l.t2()(nchi::NchiN, 2), Cell::dbl(0.8));
}

// Both limits are inclusive: 300 still counts as near and 1000 still as far.
TEST(NchiZure, DistanceDecidesNearFarOrNone) {
    struct { double d; const char* mark; bool raised; } cases[] = {
        {300, "*有", true}, {300.1, "有", true}, {1000, "有", true}, {1000.1, "", false},
    };
    // Swapping the row order exercises the backward and the forward search with the same
    // distances.
    for (bool upperFirst : {true, false}) {
        for (auto c : cases) {
            Line l;
            int lower;
            if (upperFirst) {
                l.upper(0, 0.5);  // first row: nothing backward
                lower = l.lower(c.d, 0.1);
            } else {
                lower = l.lower(0, 0.1);
                l.upper(c.d, 0.5);  // last row: nothing forward
            }
            l.run();
            SCOPED_TRACE(testing::Message() << c.d << (upperFirst ? " ahead" : " behind"));
            EXPECT_EQ(l.mark(lower), c.mark);
            // The sum is stored in single precision, so reading it as a double gives double(0.6f),
            // which differs from 0.6.
            EXPECT_EQ(l.n12(lower), c.raised ? double(0.6f) : 0.1);
        }
    }
}

// Two equal pairs, each with the lower column 200 before the upper one. The first pair uses up the
// near carrying in that direction, and the far pass does not make up for the second.
TEST(NchiZure, OneNearCarryingPerSearch) {
    Line l;
    int first = l.lower(1000, 0.1);
    l.upper(1200, 0.5);
    int second = l.lower(5000, 0.1);
    l.upper(5200, 0.5);
    l.run();
    EXPECT_EQ(l.mark(first), "*有");
    EXPECT_EQ(l.mark(second), "");
    EXPECT_EQ(l.n12(second), 0.1);
}

// The column 100 away already carries 1.0 from above, more than the 0.5 on offer. The search goes
// on to the one 200 away, which becomes 0.2 + 0.5 = 0.7.
TEST(NchiZure, NearSearchPassesOverAColumnThatFailsTheNTest) {
    Line l;
    int farther = l.lower(2800, 0.2);
    int nearer = l.add(2900, 0.2, 1.0);  // carries a larger storey-2 value already
    l.upper(3000, 0.5);
    l.run();
    EXPECT_EQ(l.t1()(nchi::NchiN12, nearer), Cell::single(1.2f));
    EXPECT_EQ(l.mark(nearer), "");
    EXPECT_EQ(l.t1()(nchi::NchiN12, farther), Cell::single(0.7f));
    EXPECT_EQ(l.mark(farther), "*有");
}

// Here a failed candidate is final, unlike in the near search. The column 600 away carries 1.0 and
// fails, so the one at 1000 is not tried, and the later pair, 600 apart, stays uncorrected too.
TEST(NchiZure, FarBackwardSearchEndsAtItsFirstCandidate) {
    Line l;
    int beyond = l.lower(4000, 0.3);
    int failing = l.add(4400, 0.3, 1.0);
    l.upper(5000, 0.5);
    int later = l.lower(9000, 0.1);
    l.upper(9600, 0.9);
    l.run();
    EXPECT_EQ(l.mark(failing), "");
    EXPECT_EQ(l.n12(beyond), 0.3);
    EXPECT_EQ(l.mark(beyond), "");
    EXPECT_EQ(l.n12(later), 0.1);
}

// With an own N of -0.4 the sum 0.4 is smaller than the carried 0.8, so 0.8 is kept beside it.
// With 0.2 the sum 1.0 is the larger and nothing is kept.
TEST(NchiZure, StarredValueWhenOwnNIsNegative) {
    struct { double own; float n12; Cell hosei; const char* code; const char* starred; } cases[] = {
        {-0.4, 0.4f, Cell::dbl(0.8), "(ろ)", "*(は)"},
        {0.2, 1.0f, Cell::zero(), "(は)", nullptr},
    };
    for (auto& c : cases) {
        Line l;
        int lower = l.lower(2800, c.own);
        l.upper(3000, 0.8);
        l.run();
        EXPECT_EQ(l.t1()(nchi::NchiN12, lower), Cell::single(c.n12)) << c.own;
        EXPECT_EQ(l.t1()(nchi::NchiHoseiN, lower), c.hosei) << c.own;
        EXPECT_EQ(l.mark(lower), "*有");

        CellTable k(11, 3);
        const char* codes[] = {"(い)", "(ろ)", "(は)", "(に)", "(ほ)", "(へ)", "(と)", "(ち)", "(り)", "(ぬ)", "-"};
        for (int i = 0; i < 11; ++i) k(i, 0) = Cell::str(codes[i]);
        HasiraZureHosei(l.line, false);
        KanamonoKettei(l.line, false, k);
        // The plain code follows the sum, the starred one the value kept beside it: 0.4 gives (ろ)
        // and 0.8 gives *(は).
        EXPECT_EQ(l.t1()(nchi::KanamonoFugo, lower), Cell::str(c.code));
        EXPECT_EQ(l.t1()(nchi::KanamonoFugoHosei, lower), c.starred ? Cell::str(c.starred) : Cell::zero());
    }
}

// The backward distance is fixed at 600 while the forward one varies around it.
TEST(NchiZure, FarForwardCarryingBeatsAFartherBackwardOne) {
    struct { double forward; bool backKept; bool forwardRaised; } cases[] = {
        {5500, false, true},  // 500 < 600: the backward carrying is undone
        {5700, true, false},  // 700 > 600: the upper column is passed over
        {5600, true, true},   // equal: both carry it
    };
    for (auto c : cases) {
        Line l;
        int back = l.lower(4400, 0.1);
        l.upper(5000, 0.5);
        int fwd = l.lower(c.forward, 0.2);
        l.run();
        SCOPED_TRACE(c.forward);
        EXPECT_EQ(l.mark(back), c.backKept ? "有" : "");
        EXPECT_EQ(l.n12(back), c.backKept ? double(0.6f) : 0.1);
        // Distance and earlier value stay in the row even after the carrying is undone. The mark,
        // not these cells, tells whether a correction applies.
        EXPECT_EQ(l.t1()(nchi::HasiraZureKyori, back), Cell::single(600.0f));
        EXPECT_EQ(l.t1()(nchi::HasiraZureMotoN, back), Cell::dbl(0.1));
        EXPECT_EQ(l.mark(fwd), c.forwardRaised ? "有" : "");
        EXPECT_EQ(l.n12(fwd), c.forwardRaised ? double(0.7f) : 0.2);
    }
}

// The second upper column is 700 away with a larger value. Had it been accepted, the sum would be
// 0.1 + 0.9 = 1.0 instead of 0.6.
TEST(NchiZure, NearCarriedColumnIsNoFarCandidate) {
    Line l;
    int lower = l.lower(1000, 0.1);
    l.upper(1200, 0.5);
    l.upper(1700, 0.9);
    l.run();
    EXPECT_EQ(l.mark(lower), "*有");
    EXPECT_EQ(l.t1()(nchi::NchiN12, lower), Cell::single(0.6f));
}

// The carried value must exceed the column's own storey-2 value of 0.5, so an equal one fails. It
// replaces that value rather than adding to it: 0.3 + 0.51 = 0.81.
TEST(NchiZure, OnlyALargerUpperValueIsCarried) {
    struct { double offset; bool raised; } cases[] = {{0.0, false}, {-0.3, false}, {0.5, false}, {0.51, true}};
    for (auto c : cases) {
        Line l;
        int own = l.add(2800, 0.3, 0.5);
        l.upper(3000, c.offset);
        l.run();
        EXPECT_EQ(l.mark(own), c.raised ? "*有" : "") << c.offset;
        EXPECT_EQ(l.t1()(nchi::NchiN12, own), c.raised ? Cell::single(0.81f) : Cell::single(0.8f)) << c.offset;
    }
    // Without a storey-2 column of its own, a zero or negative upper value fails too.
    Line l;
    int own = l.lower(2800, 0.3);
    l.upper(3000, 0.0);
    l.run();
    EXPECT_EQ(l.mark(own), "");
}

// In heavy snow the correction goes into Σ N and leaves N12 alone: -0.4 + 0.8 - 0.56 = -0.16.
TEST(NchiZure, HeavySnowSubtractsTheSnowTermOfTheLowerColumn) {
    Line l;
    l.snow = true;
    l.s1 = 0.56;
    int lower = l.lower(2800, -0.4);  // Σ N = -0.4 - 0.56 = -0.96
    int up = l.upper(3000, 0.8);
    // Filled by hand, since add() writes snow cells for storey 1 alone.
    l.t2()(nchi::NchiSigmaN, up) = Cell::dbl(0.8 - 0.56);
    Cell before = l.t1()(nchi::NchiSigmaN, lower);
    l.run();
    EXPECT_EQ(l.t1()(nchi::HasiraZureMotoN, lower), before);
    EXPECT_EQ(l.t1()(nchi::NchiSigmaN, lower), Cell::single(-0.16f));
    EXPECT_EQ(l.t1()(nchi::NchiN12, lower), Cell::dbl(-0.4));
    // The sum stays below the upper column's own Σ N, which is kept beside it.
    EXPECT_EQ(l.t1()(nchi::NchiHoseiN, lower), Cell::dbl(0.8 - 0.56));

    // A negative upper value is never kept beside the sum.
    Line m;
    m.snow = true;
    m.s1 = 1.25;
    int lower2 = m.lower(2800, -0.4);
    int up2 = m.upper(3000, 0.8);
    m.t2()(nchi::NchiSigmaN, up2) = Cell::dbl(0.8 - 1.25);
    m.run();
    EXPECT_EQ(m.mark(lower2), "*有");
    EXPECT_EQ(m.t1()(nchi::NchiSigmaN, lower2), Cell::single(static_cast<float>(0.4 - 1.25)));
    // The sum -0.85 is below the upper column's -0.45, but a negative value is not kept, so the
    // cell stays zero.
    EXPECT_EQ(m.t1()(nchi::NchiHoseiN, lower2), Cell::zero());
}
