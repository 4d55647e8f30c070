/*
 * Checks when RenzokuKabeChk accepts a wall as continued by another wall of the drawing table.
 * Most cases go through one helper, which fills a fresh project from a list of segments, builds
 * the work slot for the first wall and passes slot, table, count and length to the check. The last
 * test calls the check directly, because it needs to pass a false count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "calc_kabe_fixture.h"
#include "calc/renzoku_kabe.h"

using namespace kenmora;
using kenmora::testing::addKabe;
using kenmora::testing::Kabe;

namespace {

struct Seg {
    double x1, y1, x2, y2;
    Kabe k = {};
};

// The first segment is the wall under test; the others are the rest of the table.
bool renzoku(const std::vector<Seg>& segs, int hokoOverride = 0) {
    Project p;
    int tested = 0;
    for (const auto& s : segs) {
        int r = addKabe(p, s.x1, s.y1, s.x2, s.y2, s.k);
        // Zero means nothing is kept yet, so the first non-zero return of addKabe selects the wall
        // and later ones leave it alone.
        if (!tested) tested = r;
    }
    KeisanWkSlot w = keisanWkSlot(p.ZumenData, tested);
    // Changes the class in the slot only; the table rows keep theirs. Zero leaves the slot as
    // built.
    if (hokoOverride) w.Hoko = hokoOverride;
    return RenzokuKabeChk(p.ZumenData, p.ZumenDataSu, w, segmentNagasa(w.X1, w.Y1, w.X2, w.Y2));
}

}  // namespace

// Cases come in pairs on either side of a limit: a combined 899 passes and 898 fails, an offset of
// 10 mm passes and 11 fails. For diagonals, 804/400 = 2.01 against 800/400 = 2 passes, while
// 808/400 = 2.02 fails.
TEST(RenzokuKabeChk, LengthsEndsAndLines) {
    struct Case {
        const char* what;
        std::vector<Seg> segs;
        bool expected;
    } cases[] = {
        {"450 + 449 in line reaches 899", {{0, 0, 450, 0}, {450, 0, 899, 0}}, true},
        {"450 + 448 falls short", {{0, 0, 450, 0}, {450, 0, 898, 0}}, false},
        {"300 next to 599", {{0, 0, 300, 0}, {300, 0, 899, 0}}, true},
        {"300 next to 550", {{0, 0, 300, 0}, {300, 0, 850, 0}}, false},
        {"facing ends 10 mm apart", {{0, 0, 450, 0}, {460, 0, 910, 0}}, true},
        {"facing ends 11 mm apart", {{0, 0, 450, 0}, {461, 0, 911, 0}}, false},
        {"lines 10 mm apart across", {{0, 0, 450, 0}, {450, 10, 900, 10}}, true},
        {"lines 11 mm apart across", {{0, 0, 450, 0}, {450, 11, 900, 11}}, false},
        {"Y walls", {{0, 0, 0, 450}, {0, 450, 0, 900}}, true},
        {"Y walls 11 mm off the line", {{0, 0, 0, 450}, {11, 450, 11, 900}}, false},
        {"ends only: same start x", {{0, 0, 500, 0}, {0, 0, 2000, 0}}, true},
        {"neighbour with an opening", {{0, 0, 450, 0}, {450, 0, 1000, 0, {.kaiko = 1}}}, false},
        {"neighbour on another storey", {{0, 0, 450, 0}, {450, 0, 1000, 0, {.kai = 2}}}, false},
        {"neighbour of another class", {{0, 0, 450, 0}, {450, 0, 1000, 0, {.hoko = 2}}}, false},
        {"neighbour of kind 41", {{0, 0, 450, 0}, {450, 0, 1000, 0, {.kind = 41}}}, false},
        {"the wall's own copy is not a neighbour", {{0, 0, 450, 0}, {0, 0, 450, 0}}, false},
        {"diagonal V shape, equal |dx|/|dy|", {{0, 0, 400, 400}, {400, 400, 800, 0}}, true},
        {"diagonals, ratios 2.01 and 2", {{0, 0, 804, 400}, {804, 400, 1604, 800}}, true},
        {"diagonals, ratios 2.02 and 2", {{0, 0, 808, 400}, {808, 400, 1608, 800}}, false},
        {"diagonals meeting only 11 mm off", {{0, 0, 400, 400}, {411, 400, 811, 800}}, false},
        {"empty rest of table", {{0, 0, 450, 0}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(renzoku(c.segs), c.expected) << c.what;
}

TEST(RenzokuKabeChk, ClassOutsideOneToFourContinuesNothing) {
    // Both walls share class 5, so a matching class alone is not enough.
    EXPECT_FALSE(renzoku({{0, 0, 450, 0, {.hoko = 5}}, {450, 0, 900, 0, {.hoko = 5}}}));
    EXPECT_FALSE(renzoku({{0, 0, 450, 0}, {450, 0, 900, 0}}, 7));
}

TEST(RenzokuKabeChk, TableCountBeyondTheTableIsBounded) {
    Project p;
    addKabe(p, 0, 0, 450, 0);
    addKabe(p, 450, 0, 900, 0);
    KeisanWkSlot w = keisanWkSlot(p.ZumenData, 1);
    // The neighbour must still be found when the count far exceeds the two walls added; a negative
    // count finds none.
    EXPECT_TRUE(RenzokuKabeChk(p.ZumenData, 5000, w, 450));
    EXPECT_FALSE(RenzokuKabeChk(p.ZumenData, -3, w, 450));
}
