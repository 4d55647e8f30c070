/*
 * Each test builds a plan in memory, runs ZumenDataSeiri on it and compares the drawing table, the
 * counters and the recorded messages with fixed values. The fixture owns the plan, the settings
 * and the message recorder; its helpers append rows, so a test can predict row numbers from the
 * order of its calls. Deletion is imitated by blanking a row, which leaves the counters as they
 * were until the tidying packs and renumbers. Table-driven tests start each case with a new plan,
 * so that rows count from 1 again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/messages.h"
#include "model/project.h"
#include "model/seiri.h"
#include "settings/settei.h"
#include "model_row_fixture.h"

using namespace kenmora;

namespace {

// The tidying is guarded by SeiriKanoChk, so the constructor switches it on. A test that assigns a
// new Project to p discards that setting and has to make it again before it calls seiri().
class Seiri : public ::testing::Test {
protected:
    Seiri() { p.SeiriKanoChk = true; }

    // Appends a row as the editor would: kind, ends, storey, number column.
    int add(int k, double x1, double y1, double x2, double y2, int kai = 1, int no = 0) {
        return kenmora::testing::addRow(p, k, x1, y1, x2, y2, kai, no);
    }
    // Returns the row, which is not the wall's number: column 11 takes the next value of
    // KabeBangoSu, and the two drift apart once rows of other kinds lie between. With one wall and
    // one auxiliary row present, the next wall is row 3 but number 2.
    int wall(double x1, double y1, double x2, double y2, int kai = 1) {
        const int r = add(kind::TairyokuKabe, x1, y1, x2, y2, kai, 1);
        const double dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
        // Class 1 is horizontal, 2 vertical, 3 oblique with the x extent at least as long as the y
        // extent, 4 steeper. From (0,0) to (3000,1000) gives 3, to (1000,3000) gives 4. Horizontal
        // is tested first, so a wall of zero length would be 1.
        const int cls = y1 == y2 ? 1 : x1 == x2 ? 2 : dx >= dy ? 3 : 4;
        p.ZumenData(12, r) = Cell::integer(int16_t(cls));
        p.ZumenData(11, r) = Cell::integer(++p.KabeBangoSu);
        return r;
    }
    int point(int k, double x, double y, int kai = 1) { return add(k, x, y, x, y, kai); }
    // The four edges are separate rows tied together by their shared number, the two vertical ones
    // first. On an empty plan the second call therefore fills rows 5 to 8.
    void rect(double xa, double ya, double xb, double yb, int k = kind::SikakuYuka) {
        const int no = ++p.SikakuYukaSu;
        add(k, xa, ya, xa, yb, 1, no);
        add(k, xb, ya, xb, yb, 1, no);
        add(k, xa, ya, xb, ya, 1, no);
        add(k, xa, yb, xb, yb, 1, no);
    }
    // Joins each point to the next, and the modulo sends the last one back to the first, so
    // callers don't repeat the starting point. Three points give three rows.
    void region(const std::vector<std::pair<double, double>>& pts) {
        const int no = ++p.YukaGouseiSu;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const auto& a = pts[i];
            const auto& b = pts[(i + 1) % pts.size()];
            add(kind::YukaGousei, a.first, a.second, b.first, b.second, 1, no);
        }
    }

    void seiri() { ZumenDataSeiri(p, s, msg); }
    int kindOf(int r) const { return p.ZumenData(0, r).toInt(); }
    double at(int c, int r) const { return p.ZumenData.num(c, r); }
    // Rows are numbered from 1 and ZumenDataSu is the last one in use, so rows vacated by packing
    // are not looked at.
    int count(int k) const {
        int n = 0;
        for (int r = 1; r <= p.ZumenDataSu; ++r) n += kindOf(r) == k;
        return n;
    }
    // Rows of a kind in table order, each as its first end.
    std::vector<std::pair<double, double>> firstEnds(int k) const {
        std::vector<std::pair<double, double>> v;
        for (int r = 1; r <= p.ZumenDataSu; ++r)
            if (kindOf(r) == k) v.emplace_back(at(1, r), at(2, r));
        return v;
    }

    Project p;
    SetteiData s;  // drawing tolerance 20 mm
    // Notices pile up here across calls of seiri(), and replacing p does not empty it, so a loop
    // that checks the count per case clears it first.
    ScriptedMessages msg;
};

// A first decimal of 9 moves the value 0.1 away from zero and a 1 moves it 0.1 towards zero, then
// the rest is cut off. So 34.95 goes over 35.05 to 35.0, and 0.19 over 0.09 to 0.0. The cut is
// towards zero as well: -12.38 becomes -12.3, not -12.4.
TEST_F(Seiri, CoordinatesMoveOffAOneOrNineDecimalThenTruncateToTenthMillimetre) {
    struct Case { double in, out; };
    const Case cases[] = {
        {34.95, 35.0}, {34.15, 34.0}, {-34.95, -35.0}, {34.55, 34.5},
        {35.1, 35.0},  {-35.1, -35.0}, {35.9, 36.0},  {1820.0, 1820.0},
        {12.34, 12.3}, {-12.38, -12.3}, {0.19, 0.0},  {0.0, 0.0},
    };
    for (const auto& c : cases) {
        p = Project{};
        p.SeiriKanoChk = true;
        add(kind::Hojosen, c.in, c.in, c.in, c.in);
        seiri();
        // EXPECT_EQ compares doubles exactly, so the tidied value has to be the very double that
        // the literal gives, not just a close one.
        for (int col = 1; col <= 4; ++col) EXPECT_EQ(at(col, 1), c.out) << c.in << " column " << col;
    }
}

// The second end is only truncated, so it finishes at 100.9 beside a first end at 101.0. This also
// pins the order of steps: if the second end were put back on the first after the cleaning, the
// differing x values would trigger that copy and column 3 would read 101.0.
TEST_F(Seiri, ColumnsOnlyCleanTheirPointButTruncateAllFourColumns) {
    add(kind::ToshiHasira, 100.95, 200.15, 100.95, 200.15);
    seiri();
    EXPECT_EQ(at(1, 1), 101.0);
    EXPECT_EQ(at(2, 1), 200.0);
    EXPECT_EQ(at(3, 1), 100.9);
    EXPECT_EQ(at(4, 1), 200.1);
}

// A wall survives as soon as its extent along one axis reaches 100 mm; the true length does not
// decide. That is why (99, 99) goes and (99, 100) stays.
TEST_F(Seiri, ShortWallsAreRemovedWithOneNotice) {
    struct Case { double x1, y1, x2, y2; bool kept; };
    const Case cases[] = {
        {0, 0, 99.9, 0, false},   // horizontal, just short
        {0, 0, 100, 0, true},     // horizontal, exactly 100 mm
        {500, 0, 500, 99.9, false},
        {0, 0, 99, 99, false},    // oblique, about 140 mm long but short both ways
        {0, 0, 99, 100, true},
    };
    for (const auto& c : cases) {
        p = Project{};
        p.SeiriKanoChk = true;
        msg.clear();
        wall(c.x1, c.y1, c.x2, c.y2);
        seiri();
        EXPECT_EQ(count(kind::TairyokuKabe), c.kept ? 1 : 0) << c.x2 << "," << c.y2;
        if (c.kept) {
            EXPECT_EQ(msg.count(), 0u);
        } else {
            // ASSERT rather than EXPECT, because the checks below read the last message and need
            // one to exist.
            ASSERT_EQ(msg.count(), 1u);
            EXPECT_EQ(msg.last().text, "長さ１００ｍｍ未満の壁がありましたので、削除しました。");
            EXPECT_EQ(msg.last().title, "情報");
            EXPECT_EQ(msg.last().icon, MsgIcon::Information);
            EXPECT_EQ(msg.last().buttons, MsgButtons::Ok);
        }
    }
}

// The removed walls lie on both sides of the surviving one, so its wall number has to drop from 2
// to 1 along with the counter, which stood at 3.
TEST_F(Seiri, TwoShortWallsGiveOneNotice) {
    wall(0, 0, 50, 0);
    wall(1000, 0, 3000, 0);
    wall(0, 500, 0, 560);
    seiri();
    EXPECT_EQ(msg.count(), 1u);
    EXPECT_EQ(p.ZumenDataSu, 1);
    EXPECT_EQ(p.KabeBangoSu, 1);
}

// Walls count as overlapping when they run in the same direction, lie on one line within a narrow
// tolerance (1 mm apart yes, 2 mm no) and share more than an end point. Table order decides which
// one goes, not length: the longer wall is deleted if it was entered second.
TEST_F(Seiri, OverlappingWallsGoOnlyWhenAskedAndTheLaterOneAlwaysGoes) {
    struct Case {
        const char* name;
        double a[4], b[4];  // earlier and later wall
        bool laterGoes;
    };
    const Case cases[] = {
        {"touching end to end", {0, 0, 1000, 0}, {1000, 0, 2000, 0}, false},
        {"later inside earlier", {0, 0, 2000, 0}, {500, 0, 1500, 0}, true},
        {"later contains earlier", {500, 0, 1500, 0}, {0, 0, 2000, 0}, true},
        {"partial overlap", {0, 0, 1000, 0}, {900, 0, 1900, 0}, true},
        {"parallel 2 mm apart", {0, 0, 1000, 0}, {0, 2, 1000, 2}, false},
        {"parallel 1 mm apart", {0, 0, 1000, 0}, {0, 1, 1000, 1}, true},
        {"vertical inside", {0, 0, 0, 3000}, {0, 910, 0, 1820}, true},
        {"vertical touching", {0, 0, 0, 910}, {0, 910, 0, 1820}, false},
        {"oblique on one line", {0, 0, 3000, 1000}, {600, 200, 1800, 600}, true},
        {"oblique parallel apart", {0, 0, 3000, 1000}, {600, 300, 1800, 700}, false},
        {"steep rising on one line", {0, 0, 1000, 3000}, {200, 600, 600, 1800}, true},
        {"steep falling on one line", {1000, 0, 0, 3000}, {800, 600, 400, 1800}, true},
        {"steep falling touching", {1000, 0, 500, 1500}, {500, 1500, 0, 3000}, false},
        {"crossing directions", {0, 0, 2000, 0}, {1000, -500, 1000, 500}, false},
    };
    for (const auto& c : cases) {
        // Each pair runs with the option off as well, where both walls must stay however much they
        // overlap.
        for (bool asked : {false, true}) {
            p = Project{};
            p.SeiriKanoChk = true;
            p.KabeJufukuSakujoChk = asked;
            wall(c.a[0], c.a[1], c.a[2], c.a[3]);
            wall(c.b[0], c.b[1], c.b[2], c.b[3]);
            seiri();
            const bool gone = asked && c.laterGoes;
            ASSERT_EQ(p.ZumenDataSu, gone ? 1 : 2) << c.name << (asked ? " (asked)" : "");
            EXPECT_EQ(at(1, 1), c.a[0]) << c.name;  // the earlier wall always stays
            if (asked) {
                EXPECT_EQ(p.KabeJufukuSu[1], gone ? 1 : 0) << c.name;
            }
        }
    }
}

// Each deleted wall counts once. On storey 2 the last wall overlaps both the long wall and its own
// twin, yet the two deletions give 2. Storey 3 has no walls, and its old 7 must still be reset to
// 0.
TEST_F(Seiri, WallOverlapCountsPerStoreyAndIgnoresOtherStoreys) {
    p.KabeJufukuSakujoChk = true;
    p.KabeJufukuSu = {0, 7, 7, 7};  // counts of an earlier run
    wall(0, 0, 3640, 0, 1);
    wall(0, 0, 3640, 0, 2);  // same place, other storey: kept
    wall(910, 0, 1820, 0, 2);
    wall(910, 0, 1820, 0, 2);
    wall(0, 0, 1820, 0, 1);
    seiri();
    EXPECT_EQ(p.ZumenDataSu, 2);
    EXPECT_EQ(p.KabeJufukuSu[1], 1);
    EXPECT_EQ(p.KabeJufukuSu[2], 2);
    EXPECT_EQ(p.KabeJufukuSu[3], 0);
}

// Single columns are compared per axis with the limit included: (20, 20) is about 28 mm away
// diagonally and still a duplicate. Through columns exclude the limit, so exactly 20 mm apart
// stays, but they are compared across storeys because one such column spans them.
TEST_F(Seiri, DuplicateColumnsAndHangingWalls) {
    struct Case {
        const char* name;
        int k;
        double a[4], b[4];
        int kaiA, kaiB;
        bool laterGoes;
    };
    // Has to equal the tolerance in the fixture's settings, since this constant only places the
    // test points and is not passed to the tidying.
    const double g = 20;  // drawing tolerance
    const Case cases[] = {
        {"single columns exactly the tolerance apart", kind::Tantyu, {0, 0, 0, 0}, {g, g, g, g}, 1, 1, true},
        {"single columns just beyond", kind::Tantyu, {0, 0, 0, 0}, {g + 0.1, 0, g + 0.1, 0}, 1, 1, false},
        {"single columns on other storeys", kind::Tantyu, {0, 0, 0, 0}, {0, 0, 0, 0}, 1, 2, false},
        {"through columns, other storeys", kind::ToshiHasira, {0, 0, 0, 0}, {0, 0, 0, 0}, 1, 2, true},
        {"through columns exactly the tolerance apart", kind::ToshiHasira, {0, 0, 0, 0}, {g, 0, g, 0}, 1, 1, false},
        {"corner marks, other storeys", kind::DesumiHasira, {0, 0, 0, 0}, {0, 0, 0, 0}, 1, 2, false},
        {"corner marks, same storey", kind::DesumiHasira, {0, 0, 0, 0}, {5, 5, 5, 5}, 1, 1, true},
        {"hanging walls inside", kind::TareKabe, {0, 0, 1820, 0}, {100, 10, 900, 10}, 1, 1, true},
        {"hanging walls touching", kind::TareKabe, {0, 0, 910, 0}, {910, 0, 1820, 0}, 1, 1, false},
        {"hanging walls overlapping by the tolerance", kind::TareKabe, {0, 0, 910, 0}, {890, 0, 1820, 0}, 1, 1, true},
        {"hanging walls vertical inside", kind::TareKabe, {0, 0, 0, 1820}, {0, 100, 0, 900}, 1, 1, true},
        {"hanging walls oblique on one line", kind::TareKabe, {0, 0, 2000, 1000}, {400, 200, 1200, 600}, 1, 1, true},
        {"hanging walls on other storeys", kind::TareKabe, {0, 0, 1820, 0}, {0, 0, 1820, 0}, 1, 2, false},
    };
    for (const auto& c : cases) {
        p = Project{};
        p.SeiriKanoChk = true;
        add(c.k, c.a[0], c.a[1], c.a[2], c.a[3], c.kaiA);
        // On the same storey the later wall is entered as TareKosiKabe, which shows that the two
        // kinds are compared with each other and not just each with its own.
        add(c.k == kind::TareKabe && c.kaiA == c.kaiB ? kind::TareKosiKabe : c.k, c.b[0], c.b[1], c.b[2], c.b[3], c.kaiB);
        seiri();
        EXPECT_EQ(p.ZumenDataSu, c.laterGoes ? 1 : 2) << c.name;
        EXPECT_EQ(at(1, 1), c.a[0]) << c.name;
    }
}

// The second wall strays only 10 mm from the first, well inside the 20 mm tolerance. It stays
// because its two y values differ, which makes it oblique.
TEST_F(Seiri, HangingWallObliqueAndAxisParallelAreNeverCompared) {
    add(kind::TareKabe, 0, 0, 1820, 0);
    add(kind::TareKabe, 0, 0, 1820, 10);
    seiri();
    EXPECT_EQ(p.ZumenDataSu, 2);
}

TEST_F(Seiri, SingleColumnAtAWallEndGoesUnlessItCarriesAHangingWallOrTheHouseIsTraditional) {
    struct Case { const char* name; int koho; int col15, col22; int kai; bool kept; };
    const Case cases[] = {
        {"plain column at the end", 1, 0, 0, 1, false},
        {"hanging wall in X", 1, 1, 0, 1, true},
        {"hanging wall in Y", 1, 0, 2, 1, true},
        {"traditional construction", 2, 0, 0, 1, true},
        {"wall on another storey", 1, 0, 0, 2, true},
    };
    for (const auto& c : cases) {
        p = Project{};
        p.SeiriKanoChk = true;
        p.KohoNO = int16_t(c.koho);
        wall(0, 0, 1820, 0);
        // The wall is always on storey 1, so a column with kai 2 finds no wall end on its own
        // storey. The point is 15 mm off in x and exactly 20 mm off in y, so the limit itself
        // still counts as being at the end.
        const int col = point(kind::Tantyu, 1820 + 15, -20, c.kai);  // within 20 mm of the second end
        p.ZumenData(15, col) = Cell::integer(int16_t(c.col15));
        p.ZumenData(22, col) = Cell::integer(int16_t(c.col22));
        seiri();
        EXPECT_EQ(count(kind::Tantyu), c.kept ? 1 : 0) << c.name;
    }
}

// The copy is triggered by differing x values alone, and then overwrites both x and y. The third
// row differs only in y and so keeps 2100.
TEST_F(Seiri, PointElementsGetTheirSecondEndBackOnTheFirst) {
    add(kind::Tantyu, 500, 500, 600, 700);
    add(kind::ToshiHasira, 1000, 1000, 1100, 1000);
    add(kind::DesumiHasira, 2000, 2000, 2000, 2100);  // same x: the rule leaves it
    seiri();
    EXPECT_EQ(at(3, 1), 500);
    EXPECT_EQ(at(4, 1), 500);
    EXPECT_EQ(at(3, 2), 1000);
    EXPECT_EQ(at(4, 2), 1000);
    EXPECT_EQ(at(4, 3), 2100);
}

// The table ends with six rows, of which rows 3 to 6 move up to 1 to 4, and wall numbers 2 to 5
// become 1 to 4. Horizontal and vertical walls also get their ends sorted in ascending order. The
// last two walls coincide but both stay, as deletion of overlaps was not asked for.
TEST_F(Seiri, PackingMovesRowsUpAndRenumbersWallsInTableOrder) {
    wall(0, 0, 1000, 0);
    const int gone = add(kind::Hojosen, 0, 0, 10, 10);
    wall(0, 500, 0, 0);  // vertical, entered downward
    wall(3000, 100, 2000, 100);  // horizontal, entered leftward
    wall(0, 0, 1000, 3000);  // steep oblique stays as entered
    wall(1000, 3000, 0, 0);
    p.ZumenData.clearRow(gone);
    p.ZumenData.clearRow(1);
    seiri();
    ASSERT_EQ(p.ZumenDataSu, 4);
    EXPECT_EQ(p.KabeBangoSu, 4);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(at(11, r), r);
    EXPECT_EQ(at(2, 1), 0);
    EXPECT_EQ(at(4, 1), 500);
    EXPECT_EQ(at(1, 2), 2000);
    EXPECT_EQ(at(3, 2), 3000);
    EXPECT_EQ(at(1, 4), 1000);  // oblique: not reordered
    // Vacated rows must be blanked, not left holding copies of the rows that moved up.
    for (int r = 5; r <= 6; ++r)
        for (int c = 0; c < kZumenFields; ++c) EXPECT_TRUE(p.ZumenData(c, r) == Cell::zero()) << r << "," << c;
}

// The walls are alike except for the storey, so the storey alone must account for columns 23 and
// 26 turning into 1 and 0 in the second.
TEST_F(Seiri, WallsAboveTheFirstStoreyTakeFixedFoundationColumns) {
    const int w1 = wall(0, 0, 1000, 0, 1);
    const int w2 = wall(0, 0, 1000, 0, 2);
    for (int r : {w1, w2}) {
        p.ZumenData(23, r) = Cell::integer(3);
        p.ZumenData(26, r) = Cell::integer(1);
    }
    seiri();
    EXPECT_EQ(at(23, 1), 3);
    EXPECT_EQ(at(26, 1), 1);
    EXPECT_EQ(at(23, 2), 1);
    EXPECT_EQ(at(26, 2), 0);
}

TEST_F(Seiri, PreciseMethodRecopiesTheStiffnessOfTheSpecification) {
    // Specification numbers start at 1 and the rows here at 0, so the wall that names
    // specification 3 reads row 2. A wall naming 0 would point to row -1 and has to be skipped,
    // keeping its 77.
    p.KabeSiyoData(11, 2) = Cell::dbl(1234.5);
    const int r = wall(0, 0, 1000, 0);
    p.ZumenData(9, r) = Cell::integer(3);
    p.ZumenData(15, r) = Cell::dbl(99);
    const int bad = wall(0, 500, 1000, 500);
    p.ZumenData(9, bad) = Cell::integer(0);  // damaged: no specification row
    p.ZumenData(15, bad) = Cell::dbl(77);
    seiri();
    EXPECT_EQ(at(15, 1), 99);  // general method: untouched
    p.SindanHohoNO = 2;
    seiri();
    EXPECT_EQ(at(15, 1), 1234.5);
    EXPECT_EQ(at(15, 2), 77);
}

// Losing one edge takes the other three with it: 12 rows less the 4 of the second rectangle leave
// 8. The third rectangle's number drops from 3 to 2 so that the sequence has no gap.
TEST_F(Seiri, FloorThatLostAnEdgeGoesAndLaterFloorsMoveDown) {
    rect(0, 0, 1000, 1000);
    rect(2000, 0, 3000, 1000);
    rect(4000, 0, 5000, 1000, kind::KoyaMonooki);  // attic areas share the sequence
    p.ZumenData.clearRow(6);  // an edge of the second floor
    seiri();
    EXPECT_EQ(p.ZumenDataSu, 8);
    EXPECT_EQ(p.SikakuYukaSu, 2);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(at(9, r), 1);
    for (int r = 5; r <= 8; ++r) {
        EXPECT_EQ(kindOf(r), kind::KoyaMonooki);
        EXPECT_EQ(at(9, r), 2);
    }
}

TEST_F(Seiri, TrianglesKeepThreeEdgesAndTheirCounterFollows) {
    for (int k = 0; k < 2; ++k) {
        const int no = ++p.SankakuYukaSu;
        const double x = 3000.0 * k;
        add(kind::SankakuYuka, x, 0, x + 1000, 0, 1, no);
        add(kind::SankakuYuka, x + 1000, 0, x, 1000, 1, no);
        add(kind::SankakuYuka, x, 1000, x, 0, 1, no);
    }
    p.ZumenData.clearRow(2);
    seiri();
    EXPECT_EQ(p.ZumenDataSu, 3);
    EXPECT_EQ(p.SankakuYukaSu, 1);
    EXPECT_EQ(at(1, 1), 3000);
    EXPECT_EQ(at(9, 3), 1);
    // After the first run the surviving triangle occupies rows 1 to 3, so blanking row 1 breaks it
    // too, and the tidying has to cope with ending up with an empty table.
    p.ZumenData.clearRow(1);
    seiri();
    EXPECT_EQ(p.ZumenDataSu, 0);
    EXPECT_EQ(p.SankakuYukaSu, 0);
}

// A region needs a corner that lies off both the vertical and the horizontal line through its
// first point; for the triangle that is (8000, 2000). Regions 2 and 4 survive as 1 and 2, with 4 +
// 3 = 7 rows, and the triangle begins at row 5.
TEST_F(Seiri, FloorStiffnessRegionsThatEncloseNothingGoAndTheRestAreRenumbered) {
    region({{0, 0}, {300, 0}, {300, 300}, {0, 300}});           // within the grid spacing (455)
    region({{0, 0}, {3640, 0}, {3640, 3640}, {0, 3640}});       // a real region
    region({{0, 0}, {3640, 0}, {0, 0}, {0, 3640}});             // only on the two lines through its first point
    region({{5000, 0}, {8000, 0}, {8000, 2000}});               // a real triangle
    const int stray = add(kind::YukaGousei, 0, 0, 9000, 9000, 1, 7);  // number above the count
    (void)stray;
    seiri();
    EXPECT_EQ(p.YukaGouseiSu, 2);
    EXPECT_EQ(count(kind::YukaGousei), 7);
    std::vector<int> numbers;
    for (int r = 1; r <= p.ZumenDataSu; ++r) numbers.push_back(p.ZumenData(9, r).toInt());
    EXPECT_EQ(numbers, (std::vector<int>{1, 1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(at(1, 5), 5000);
}

TEST_F(Seiri, AxisLinesLoseExactDuplicatesAndAreCountedAgain) {
    // Kind 1 is a vertical line at x = v and kind 2 a horizontal one at y = v. The lambda raises
    // only the total, so TorisinSuX and TorisinSuY must come from counting the rows.
    auto axis = [&](int k, double v) {
        const int r = ++p.TorisinSu;
        auto& t = p.TorisinData;
        t(0, r) = Cell::integer(int16_t(k));
        t(1, r) = Cell::dbl(k == 1 ? v : -100000);
        t(2, r) = Cell::dbl(k == 1 ? -100000 : v);
        t(3, r) = Cell::dbl(k == 1 ? v : 100000);
        t(4, r) = Cell::dbl(k == 1 ? 100000 : v);
        t(18, r) = Cell::str("い");
    };
    axis(1, 0);
    axis(2, 0);
    axis(1, 0);       // duplicate of row 1
    axis(1, 910.1);   // near, not equal
    axis(1, 910);
    axis(2, 0);       // duplicate of row 2
    seiri();
    EXPECT_EQ(p.TorisinSu, 4);
    EXPECT_EQ(p.TorisinSuX, 3);
    EXPECT_EQ(p.TorisinSuY, 1);
    // Axis lines are not put through the coordinate cleaning of drawing rows, which would turn
    // 910.1 into 910.0 and make it a duplicate of the next line.
    EXPECT_EQ(p.TorisinData.num(1, 3), 910.1);
    EXPECT_EQ(p.TorisinData(18, 4).text(), "い");
    EXPECT_TRUE(p.TorisinData(0, 5) == Cell::zero());
}

// A damper names its wall by the wall's running number; renumbering must carry it along.
TEST_F(Seiri, WallDamperStaysOnItsWallWhenAnEarlierWallIsDeleted) {
    int walls[5];
    for (int i = 0; i < 5; ++i) walls[i] = wall(0, 1000.0 * i, 3640, 1000.0 * i);
    // The damper stores its wall's number in column 25 and a copy of the wall's four coordinates
    // in columns 26 to 29. It is added after the walls, so packing keeps it in the last row.
    auto damper = [&](int onWall) {
        const int r = add(kind::SeisinKabe, 1820, at(2, onWall), 0, 0);
        auto& t = p.ZumenData;
        t(5, r) = Cell::str("制震パネル");
        t(25, r) = t(11, onWall);
        for (int c = 0; c < 4; ++c) t(26 + c, r) = t(1 + c, onWall);
        return r;
    };
    damper(walls[2]);
    p.ZumenData.clearRow(walls[0]);
    seiri();
    ASSERT_EQ(count(kind::SeisinKabe), 1);
    const int d = p.ZumenDataSu;
    // The wall is looked up by the number the damper now holds, 2 instead of 3, and its y then
    // proves that this is the same wall and not merely one with a valid number.
    int carrier = 0;
    for (int r = 1; r <= p.ZumenDataSu; ++r)
        if (kindOf(r) == kind::TairyokuKabe && at(11, r) == at(25, d)) carrier = r;
    ASSERT_NE(carrier, 0);
    EXPECT_EQ(at(11, carrier), 2);
    EXPECT_EQ(at(2, carrier), 2000);  // the wall it was placed on
    EXPECT_EQ(at(27, d), 2000);

    // Deleting a wall it does not belong to leaves it; deleting its own wall takes it away.
    p.ZumenData.clearRow(3);  // the wall at y = 3000, now number 3
    seiri();
    ASSERT_EQ(count(kind::SeisinKabe), 1);
    EXPECT_EQ(at(25, p.ZumenDataSu), 2);
    // The wall at y = 4000 now moves up and inherits number 2, the very number the damper holds.
    // The damper must still go, so its reference has to be resolved by the old numbers, before
    // they are given out again.
    p.ZumenData.clearRow(carrier);
    seiri();
    EXPECT_EQ(count(kind::SeisinKabe), 0);
}

TEST_F(Seiri, DamperWhoseWallIsGoneIsDeleted) {
    wall(0, 0, 3640, 0);
    const int d = add(kind::SeisinKabe, 1820, 0, 0, 0);
    p.ZumenData(25, d) = Cell::integer(2);
    seiri();
    EXPECT_EQ(count(kind::SeisinKabe), 0);
}

TEST_F(Seiri, NothingChangesWhileSwitchedOff) {
    wall(0, 0, 50, 0);
    add(kind::Hojosen, 34.95, 0, 0, 0);
    p.ZumenData.clearRow(1);
    // A row count without rows to match must come back unchanged too, so the switch has to be
    // tested before the count is limited.
    p.ZumenDataSu = 1200;
    p.SeiriKanoChk = false;
    const Project before = p;
    seiri();
    EXPECT_EQ(p.ZumenDataSu, 1200);
    EXPECT_TRUE(p.ZumenData == before.ZumenData);
    EXPECT_EQ(msg.count(), 0u);
}

TEST_F(Seiri, RowCountIsLimitedToTheTable) {
    // Every row is filled, so the result shows the limit at work and not the packing of blank
    // rows.
    for (int i = 0; i < kZumenMax; ++i) add(kind::Hojosen, i, 0, i, 100);
    p.ZumenDataSu = 1200;
    seiri();
    EXPECT_EQ(p.ZumenDataSu, kZumenMax);
}

// The plan holds work for the first run, such as a vertical wall entered downward, whose ends get
// swapped. The second run must find nothing left to do, with deletion of overlaps switched on as
// well.
TEST_F(Seiri, SecondRunChangesNothing) {
    p.KabeJufukuSakujoChk = true;
    rect(0, 0, 3640, 3640);
    wall(0, 0, 3640, 0);
    wall(3640, 3640, 3640, 0);
    point(kind::ToshiHasira, 0, 0);
    point(kind::Tantyu, 1820.5, 1820.5);
    add(kind::TareKabe, 0, 1820, 1820, 1820);
    region({{0, 0}, {3640, 0}, {3640, 3640}, {0, 3640}});
    seiri();
    const Project once = p;
    seiri();
    EXPECT_TRUE(p.ZumenData == once.ZumenData);
    EXPECT_EQ(p.ZumenDataSu, once.ZumenDataSu);
    EXPECT_EQ(p.SikakuYukaSu, 1);
    EXPECT_EQ(p.YukaGouseiSu, 1);
    EXPECT_EQ(p.KabeBangoSu, 2);
}

}  // namespace
