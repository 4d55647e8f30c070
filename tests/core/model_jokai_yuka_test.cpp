/*
 * Checks KabeJokaiYukaHantei, which tells whether a wall row has a floor of a higher storey over
 * both its ends. Plan draws floors and walls as rows of a Project, and each table case fills a
 * fresh Plan through its build function. The wall has to be drawn last, because the loops then
 * judge row ZumenDataSu. The damper test instead keeps the row number it was given and edits that
 * row between two checks.
 */
#include <gtest/gtest.h>

#include "model/jokai_yuka.h"
#include "model_row_fixture.h"

using namespace kenmora;

namespace {

// The cases depend on this value: with a floor edge at 1820, an end at 1839.9 counts as under the
// floor and one at 1840 does not, so the limit itself is outside.
constexpr double G = 20;  // drawing tolerance

struct Plan {
    Project p;

    int row(int kindCode, double x1, double y1, double x2, double y2, int kai, int no = 0) {
        return kenmora::testing::addRow(p, kindCode, x1, y1, x2, y2, kai, no);
    }
    // A board-drawn rectangle from corner (xa, ya) to (xb, yb), of kind 2, 10 or 21.
    void rect(double xa, double ya, double xb, double yb, int kai, int kindCode = kind::SikakuYuka,
              const char* roomName = "") {
        // The kinds drawn here take their numbers from this one counter, and the four sides carry
        // the same number.
        const int no = ++p.SikakuYukaSu;
        const int first = row(kindCode, xa, ya, xa, yb, kai, no);
        row(kindCode, xb, ya, xb, yb, kai, no);
        row(kindCode, xa, ya, xb, ya, kai, no);
        row(kindCode, xa, yb, xb, yb, kai, no);
        // Relies on addRow handing out consecutive row numbers, so that first to first + 3 are the
        // four sides just added.
        for (int r = first; r < first + 4; ++r) p.ZumenData(col::ZumenMei, r) = Cell::str(roomName);
    }
    void triangle(double x0, double y0, double x1, double y1, double x2, double y2, int kai,
                  int kindCode = kind::SankakuYuka) {
        const int no = ++p.SankakuYukaSu;
        // The sides run head to tail and the third returns to the first corner, which closes the
        // outline.
        row(kindCode, x0, y0, x1, y1, kai, no);
        row(kindCode, x1, y1, x2, y2, kai, no);
        row(kindCode, x2, y2, x0, y0, kai, no);
    }
    int wall(double x1, double y1, double x2, double y2, int kai = 1) {
        return row(kind::TairyokuKabe, x1, y1, x2, y2, kai);
    }
    bool covered(int r) const { return KabeJokaiYukaHantei(p, r, G); }
};

}  // namespace

// The two ends may lie under different rectangles: with floors at 0 to 1820 and 2730 to 4550, ends
// at 910 and 3640 pass although the stretch between them is open. The floor has to belong to a
// storey above the wall's, but not necessarily the next one.
TEST(KabeJokaiYukaHantei, Rectangles) {
    struct Case {
        const char* what;
        void (*build)(Plan&);
        bool covered;
    } cases[] = {
        {"both ends under one storey-2 rectangle",
         [](Plan& f) { f.rect(0, 0, 3640, 3640, 2); f.wall(0, 0, 3640, 0); }, true},
        {"rectangle drawn from its top right corner",
         [](Plan& f) { f.rect(3640, 3640, 0, 0, 2); f.wall(0, 0, 3640, 0); }, true},
        {"ends under two rectangles with a gap between",
         [](Plan& f) { f.rect(0, 0, 1820, 1820, 2); f.rect(2730, 0, 4550, 1820, 2); f.wall(910, 0, 3640, 0); }, true},
        {"second end under the first rectangle, first end under the second",
         [](Plan& f) { f.rect(2730, 0, 4550, 1820, 2); f.rect(0, 0, 1820, 1820, 2); f.wall(910, 0, 3640, 0); }, true},
        {"one end outside every floor",
         [](Plan& f) { f.rect(0, 0, 1820, 1820, 2); f.wall(910, 0, 3640, 0); }, false},
        {"end just inside the tolerance",
         [](Plan& f) { f.rect(0, 0, 1820, 1820, 2); f.wall(0, 0, 1839.9, 0); }, true},
        {"end exactly the tolerance outside the box edge",
         [](Plan& f) { f.rect(0, 0, 1820, 1820, 2); f.wall(0, 0, 1840, 0); }, false},
        {"storey-1 wall under a storey-3 floor",
         [](Plan& f) { f.rect(0, 0, 3640, 3640, 3); f.wall(0, 0, 3640, 0); }, true},
        {"floor of the wall's own storey",
         [](Plan& f) { f.rect(0, 0, 3640, 3640, 1); f.wall(0, 0, 3640, 0); }, false},
        {"storey-2 wall under a storey-1 floor",
         [](Plan& f) { f.rect(0, 0, 3640, 3640, 1); f.wall(0, 0, 3640, 0, 2); }, false},
        {"attic storage above",
         [](Plan& f) { f.rect(0, 0, 3640, 3640, 2, kind::KoyaMonooki); f.wall(0, 0, 3640, 0); }, false},
        {"balcony-type rectangle above",
         [](Plan& f) { f.rect(0, 0, 3640, 3640, 2, kind::BalSikakuYuka); f.wall(0, 0, 3640, 0); }, false},
        {"a void (吹抜) is still a floor",
         [](Plan& f) { f.rect(0, 0, 3640, 3640, 2, kind::SikakuYuka, "吹抜"); f.wall(0, 0, 3640, 0); }, true},
        {"a balcony room name (Bal) is still a floor",
         [](Plan& f) { f.rect(0, 0, 3640, 3640, 2, kind::SikakuYuka, "Bal"); f.wall(0, 0, 3640, 0); }, true},
    };
    for (auto& c : cases) {
        Plan f;
        c.build(f);
        // ZumenDataSu picks the row added last, here the wall; a build that drew a floor after its
        // wall would test a side of that floor instead.
        EXPECT_EQ(f.covered(f.p.ZumenDataSu), c.covered) << c.what;
    }
}

// The slope of the triangle with legs of 4000 is the line x + y = 4000: (1500, 500) adds up to
// 2000 and is inside, (3800, 500) to 4300 and is outside although the triangle's bounding box
// contains it. In the last case the outline spans x = 500 to 3500 at y = 3000, so 1500 and 2500
// are both covered.
TEST(KabeJokaiYukaHantei, Triangles) {
    struct Case {
        const char* what;
        void (*build)(Plan&);
        bool covered;
    } cases[] = {
        {"both ends inside one triangle",
         [](Plan& f) { f.triangle(0, 0, 4000, 0, 0, 4000, 2); f.wall(500, 500, 1500, 500); }, true},
        {"second end outside the triangle",
         [](Plan& f) { f.triangle(0, 0, 4000, 0, 0, 4000, 2); f.wall(500, 500, 3800, 500); }, false},
        {"first end at a vertex, second inside",
         [](Plan& f) { f.triangle(0, 0, 4000, 0, 0, 4000, 2); f.wall(10, 10, 1000, 1000); }, true},
        {"rectangle then triangle",
         [](Plan& f) {
             f.rect(0, 0, 1820, 1820, 2);
             f.triangle(2730, 0, 6730, 0, 2730, 4000, 2);
             f.wall(910, 500, 3640, 500);
         }, true},
        {"triangle then rectangle",
         [](Plan& f) {
             f.rect(2730, 0, 4550, 1820, 2);
             f.triangle(0, 0, 2000, 0, 0, 2000, 2);
             // The case name follows the wall, not the drawing order: the first end (500, 500) is
             // in the triangle, the second at x = 3640 in the rectangle from 2730 to 4550.
             f.wall(500, 500, 3640, 500);
         }, true},
        {"triangle over a rectangle, the end outside both",
         [](Plan& f) {
             f.rect(0, 0, 1820, 1820, 2);
             f.triangle(2730, 0, 6730, 0, 2730, 4000, 2);
             // The first end is covered, so the answer hinges on the second, which lies beyond the
             // triangle's far corner at x = 6730.
             f.wall(910, 500, 9000, 500);
         }, false},
        {"balcony-type triangle above",
         [](Plan& f) { f.triangle(0, 0, 4000, 0, 0, 4000, 2, kind::BalSankakuYuka); f.wall(500, 500, 1500, 500); },
         false},
        {"triangle of the wall's own storey",
         [](Plan& f) { f.triangle(0, 0, 4000, 0, 0, 4000, 1); f.wall(500, 500, 1500, 500); }, false},
        {"triangle with a downward edge",
         [](Plan& f) { f.triangle(0, 4000, 2000, 0, 4000, 4000, 3); f.wall(1500, 3000, 2500, 3000, 2); }, true},
    };
    for (auto& c : cases) {
        Plan f;
        c.build(f);
        EXPECT_EQ(f.covered(f.p.ZumenDataSu), c.covered) << c.what;
    }
}

TEST(KabeJokaiYukaHantei, DamperIsTestedWithItsWallsEnds) {
    Plan f;
    f.rect(0, 0, 3640, 3640, 2);
    // The damper's own point lies under the floor, its wall runs out of it.
    const int d = f.row(kind::SeisinKabe, 1820, 0, 0, 0, 1);
    auto& z = f.p.ZumenData;
    // Fields 26 to 29 hold the wall's ends as x1, y1, x2, y2 and are judged in place of the row's
    // own coordinates, which stay under the floor throughout.
    z(26, d) = Cell::dbl(0);
    z(27, d) = Cell::dbl(0);
    z(28, d) = Cell::dbl(5460);
    z(29, d) = Cell::dbl(0);
    EXPECT_FALSE(f.covered(d));
    // Pulling the second end back from 5460 to the floor's edge at 3640 is the only change, so it
    // alone turns the answer.
    z(28, d) = Cell::dbl(3640);
    EXPECT_TRUE(f.covered(d));
}
