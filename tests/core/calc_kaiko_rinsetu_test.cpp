/*
 * Checks when a wall with an opening counts as adjoining a bearing wall without one. Each case
 * writes the opening wall and its neighbours into a fresh entity table, takes the opening wall
 * back out as a work slot and asks KaikoKabeRinsetuChk for a yes or no. The cases cover the
 * tolerance, short walls, diagonals and rows that cannot be compared or are not tested.
 */
#include <gtest/gtest.h>

#include <vector>

#include "calc/kaiko_rinsetu.h"
#include "calc_kabe_fixture.h"

using namespace kenmora;
using kenmora::testing::addKabe;
using kenmora::testing::Kabe;

namespace {

// Only the ends are required. The direction class is worked out from them by addKabe unless the
// options give one.
struct Seg {
    double x1, y1, x2, y2;
    Kabe k = {};
    Cell renzoku = Cell::str("");  // column 33 as an earlier step left it
};

// B (the first segment, given an opening unless its own options say otherwise) against the rest.
bool rinsetu(Seg b, const std::vector<Seg>& others, bool tanKabe = false, double gosa = 20) {
    Project p;
    // Only 0 is replaced, so a case can still pass another code such as −1 and have it reach the
    // check.
    if (b.k.kaiko == 0) b.k.kaiko = 1;
    int rb = addKabe(p, b.x1, b.y1, b.x2, b.y2, b.k);
    for (const auto& s : others) {
        int r = addKabe(p, s.x1, s.y1, s.x2, s.y2, s.k);
        p.ZumenData(col::KabeRenzokuKekka, r) = s.renzoku;
    }
    // The table scanned includes the opening wall itself. It must not match itself, which the case
    // with no other wall confirms.
    return KaikoKabeRinsetuChk(p.ZumenData, p.ZumenDataSu, keisanWkSlot(p.ZumenData, rb), gosa, tanKabe);
}

// A real boolean false, as opposed to the empty text that marks a wall not yet tested for
// continuation.
const Cell kFalse = Cell::boolean(false);

}  // namespace

// The tolerance of 20 mm is inclusive and holds both across the line and along it: 20 passes, 21
// fails. Straight walls must run in the same direction, but may share a start as well as meet end
// to end.
TEST(KaikoKabeRinsetuChk, StraightWallsWithinTheTolerance) {
    struct Case {
        const char* what;
        Seg b;
        std::vector<Seg> w;
        bool expected;
    } cases[] = {
        {"line 20 mm off", {1000, 20, 1900, 20}, {{0, 0, 1000, 0}}, true},
        {"line 21 mm off", {1000, 21, 1900, 21}, {{0, 0, 1000, 0}}, false},
        {"end 20 mm off", {1020, 0, 1900, 0}, {{0, 0, 1000, 0}}, true},
        {"end 21 mm off", {1021, 0, 1900, 0}, {{0, 0, 1000, 0}}, false},
        {"same start counts too", {0, 0, 900, 0}, {{0, 0, 1000, 0}}, true},
        {"Y walls end to end", {0, 1000, 0, 1900}, {{0, 0, 0, 1000}}, true},
        {"X opening wall, Y counted wall", {0, 0, 900, 0}, {{0, 0, 0, 1000}}, false},
        {"Y opening wall, X counted wall", {0, 0, 0, 900}, {{0, 0, 1000, 0}}, false},
        {"counted wall on another storey", {1000, 0, 1900, 0}, {{0, 0, 1000, 0, {.kai = 2}}}, false},
        {"neighbour with an opening too", {1000, 0, 1900, 0}, {{0, 0, 1000, 0, {.kaiko = 2}}}, false},
        {"nothing else in the table", {1000, 0, 1900, 0}, {}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(rinsetu(c.b, c.w), c.expected) << c.what;
}

// A wall is left out only if it is both marked false and shorter than the limit, 599 mm with
// tanKabe and 899 mm without. Length equal to the limit counts.
TEST(KaikoKabeRinsetuChk, ShortWallsKnownNotToContinueAreLeftOut) {
    struct Case {
        const char* what;
        double len;
        Cell renzoku;
        bool tanKabe;
        bool expected;
    } cases[] = {
        {"598, false, limit 599", 598, kFalse, true, false},
        {"599, false, limit 599", 599, kFalse, true, true},
        {"898, false, limit 899", 898, kFalse, false, false},
        {"899, false, limit 899", 899, kFalse, false, true},
        {"text False reads as false", 598, Cell::str("False"), true, false},
        {"untested short wall counts", 300, Cell::str(""), false, true},
        {"continued short wall counts", 300, Cell::boolean(true), false, true},
    };
    for (const auto& c : cases) {
        // The wall is measured back from x = 1000, so it touches the opening wall at any length
        // and only the length and the mark decide.
        Seg w{1000 - c.len, 0, 1000, 0};
        w.renzoku = c.renzoku;
        EXPECT_EQ(rinsetu({1000, 0, 1900, 0}, {w}, c.tanKabe), c.expected) << c.what;
    }
}

// Class 3 is the flatter diagonal and pairs with X walls, class 4 the steeper and pairs with Y
// walls. Two diagonals need nearly equal slopes: 500 / 1000 against 502 / 1000 already fails,
// although the ends meet. A diagonal must continue from the opposite end, so sharing a start is
// not enough here.
TEST(KaikoKabeRinsetuChk, DiagonalsBySlopeAndOppositeEnds) {
    struct Case {
        const char* what;
        Seg b;
        std::vector<Seg> w;
        bool expected;
    } cases[] = {
        {"class 3 in line", {1000, 500, 2000, 1000}, {{0, 0, 1000, 500}}, true},
        {"class 3, slopes 0.5 and 0.502", {1000, 500, 2000, 1002}, {{0, 0, 1000, 500}}, false},
        {"class 3 continuing an X wall", {1000, 0, 1500, 450}, {{0, 0, 1000, 0}}, true},
        {"class 3 starting where the X wall starts", {0, 0, 500, 450}, {{0, 0, 1000, 0}}, false},
        {"class 4 never next to an X wall", {1000, 0, 1300, 900}, {{0, 0, 1000, 0}}, false},
        {"class 4 continuing a Y wall", {0, 1000, 300, 1900}, {{0, 0, 0, 1000}}, true},
        {"X opening wall continuing a class 3", {1000, 500, 1900, 500}, {{0, 0, 1000, 500}}, true},
        {"X opening wall and a steep class 4", {1000, 900, 1900, 900}, {{700, 0, 1000, 900}}, false},
        {"Y opening wall above a class 4", {300, 900, 300, 1900}, {{0, 0, 300, 900}}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(rinsetu(c.b, c.w), c.expected) << c.what;
}

TEST(KaikoKabeRinsetuChk, OneCandidateThatCannotBeComparedDoesNotEndTheTest) {
    // A row filed as diagonal but standing upright gives no ratio to compare; it is passed over and
    // the counted wall after it still makes the opening wall count.
    EXPECT_TRUE(rinsetu({1000, 0, 1900, 0}, {{1000, 0, 1000, 900, {.hoko = 3}}, {0, 0, 1000, 0}}));
    // The upright row alone gives no match, which shows that the true above came from the second
    // wall.
    EXPECT_FALSE(rinsetu({1000, 0, 1900, 0}, {{1000, 0, 1000, 900, {.hoko = 3}}}));
}

// The geometry is one that adjoins in the cases above, so the opening code −1 and the kind 41 are
// what turn the answer to false.
TEST(KaikoKabeRinsetuChk, OnlyAnOpeningBearingWallIsTested) {
    EXPECT_FALSE(rinsetu({1000, 0, 1900, 0, {.kaiko = -1}}, {{0, 0, 1000, 0}}));
    EXPECT_FALSE(rinsetu({1000, 0, 1900, 0, {.kaiko = 1, .kind = 41}}, {{0, 0, 1000, 0}}));
}
