// The floor overlap check: touching floors pass, a strip, a corner, a cover, a cross of edges, a
// centroid or a centre inside another floor is found, for axis-aligned and rotated rectangles and
// triangles, just entered or tested one by one.
#include <gtest/gtest.h>

#include "board/yuka_juhuku.h"
#include "model_row_fixture.h"

using namespace kenmora;
using kenmora::testing::addRow;

namespace {

using Ten = std::array<double, 2>;

struct Yuka {
    Project p;
    Yuka() { p.display.HyojiKai = 1; }
    // Rows of a rectangle in the order the editor writes them; kaiten: the rotation column.
    int sikaku(double x1, double y1, double x2, double y2, int kai = 1) {
        const int no = ++p.SikakuYukaSu;
        addRow(p, kind::SikakuYuka, x1, y1, x1, y2, kai, no);
        addRow(p, kind::SikakuYuka, x2, y1, x2, y2, kai, no);
        addRow(p, kind::SikakuYuka, x1, y1, x2, y1, kai, no);
        addRow(p, kind::SikakuYuka, x1, y2, x2, y2, kai, no);
        return no;
    }
    int kaiten(const std::array<Ten, 4>& c) {
        const int no = ++p.SikakuYukaSu;
        for (int i = 0; i < 4; ++i) {
            const Ten &a = c[std::size_t(i)], &b = c[std::size_t((i + 1) % 4)];
            const int r = addRow(p, kind::SikakuYuka, a[0], a[1], b[0], b[1], 1, no);
            p.ZumenData(col::YukaKaitenKaku, r) = Cell::integer(45);
        }
        return no;
    }
    int sankaku(const std::array<Ten, 3>& v) {
        const int no = ++p.SankakuYukaSu;
        addRow(p, kind::SankakuYuka, v[0][0], v[0][1], v[1][0], v[1][1], 1, no);
        addRow(p, kind::SankakuYuka, v[1][0], v[1][1], v[2][0], v[2][1], 1, no);
        addRow(p, kind::SankakuYuka, v[2][0], v[2][1], v[0][0], v[0][1], 1, no);
        return no;
    }
};

// Enters a rectangle with the rectangle tool and checks it.
bool newSikaku(Yuka& y, double x1, double y1, double x2, double y2) {
    y.sikaku(x1, y1, x2, y2);
    return YukaJuhukuChk(y.p, {0, 0, JuhukuYukaKeijo::sikaku(x1, y1, x2, y2), 3});
}
bool newSankaku(Yuka& y, const std::array<Ten, 3>& v) {
    y.sankaku(v);
    return YukaJuhukuChk(y.p, {0, 0, JuhukuYukaKeijo::sankaku(v), 7});
}
bool newKaiten(Yuka& y, const std::array<Ten, 4>& c) {
    y.kaiten(c);
    return YukaJuhukuChk(y.p, {0, 0, JuhukuYukaKeijo::kaiten(c), 35});
}

}  // namespace

TEST(YukaJuhukuChk, AxisAlignedRectangles) {
    struct Case {
        const char* what;
        std::array<double, 4> old, fresh;
        bool juhuku;
    };
    const Case cases[] = {
        {"a whole edge shared", {0, 0, 3640, 3640}, {3640, 0, 7280, 3640}, false},
        {"a 40 mm strip, same y extent", {0, 0, 3640, 3640}, {3600, 0, 7280, 3640}, false},
        {"a 40 mm strip, a corner inside", {0, 0, 3640, 3640}, {3600, 100, 7280, 3540}, true},
        {"small inside large", {0, 0, 3640, 3640}, {1000, 1000, 2000, 2000}, true},
        {"large covering", {1000, 1000, 2000, 2000}, {0, 0, 3640, 3640}, true},
        {"a cross of edges", {0, 1000, 3000, 2000}, {2500, 0, 2800, 6000}, true},
        {"apart", {0, 0, 1000, 1000}, {2000, 0, 3000, 1000}, false},
        {"corners touching", {0, 0, 1000, 1000}, {1000, 1000, 2000, 2000}, false},
    };
    for (const Case& c : cases) {
        Yuka y;
        y.sikaku(c.old[0], c.old[1], c.old[2], c.old[3]);
        EXPECT_EQ(newSikaku(y, c.fresh[0], c.fresh[1], c.fresh[2], c.fresh[3]), c.juhuku) << c.what;
    }
    // Another storey's floor and an empty storey never overlap.
    Yuka y;
    y.sikaku(0, 0, 3640, 3640, 2);
    EXPECT_FALSE(newSikaku(y, 1000, 1000, 2000, 2000));
    Yuka empty;
    EXPECT_FALSE(newSikaku(empty, 0, 0, 1000, 1000));
}

TEST(YukaJuhukuChk, TrianglesAndRotatedRectangles) {
    {
        // The centroid of a new triangle inside a rectangle.
        Yuka y;
        y.sikaku(0, 0, 3000, 3000);
        EXPECT_TRUE(newSankaku(y, {{{2000, 2000}, {5000, 2000}, {2000, 5000}}}));
    }
    {
        // Two halves of a square along their common hypotenuse touch only.
        Yuka y;
        y.sankaku({{{0, 0}, {1000, 0}, {0, 1000}}});
        EXPECT_FALSE(newSankaku(y, {{{1000, 0}, {1000, 1000}, {0, 1000}}}));
    }
    {
        // A triangle over a triangle.
        Yuka y;
        y.sankaku({{{0, 0}, {2000, 0}, {0, 2000}}});
        EXPECT_TRUE(newSankaku(y, {{{100, 100}, {900, 100}, {100, 900}}}));
    }
    {
        // A rotated square whose corners lie outside a triangle but whose centre lies inside.
        Yuka y;
        y.sankaku({{{0, 0}, {6000, 0}, {0, 6000}}});
        EXPECT_TRUE(newKaiten(y, {{{1500, -3000}, {6000, 1500}, {1500, 6000}, {-3000, 1500}}}));
    }
    {
        // A rectangle drawn around a whole triangle and around a whole rotated rectangle.
        Yuka y;
        y.sankaku({{{100, 100}, {900, 100}, {100, 900}}});
        EXPECT_TRUE(newSikaku(y, 0, 0, 1000, 1000));
        Yuka z;
        z.kaiten({{{500, 100}, {900, 500}, {500, 900}, {100, 500}}});
        EXPECT_TRUE(newSikaku(z, 0, 0, 1000, 1000));
    }
    {
        // A rotated square beside a rectangle, apart.
        Yuka y;
        y.sikaku(0, 0, 1000, 1000);
        EXPECT_FALSE(newKaiten(y, {{{3000, 2000}, {4000, 3000}, {3000, 4000}, {2000, 3000}}}));
        // A rectangle's corner inside the rotated square.
        Yuka z;
        z.sikaku(2900, 2900, 5000, 5000);
        EXPECT_TRUE(newKaiten(z, {{{3000, 2000}, {4000, 3000}, {3000, 4000}, {2000, 3000}}}));
    }
}

// The File command tests each floor against the others, skipping its own rows by number.
TEST(YukaJuhukuChk, AllFloorsModeSkipsTheFloorUnderTest) {
    Yuka y;
    y.sikaku(0, 0, 1000, 1000);
    const int two = y.sikaku(3000, 0, 4000, 1000);
    const int three = y.sankaku({{{0, 3000}, {1000, 3000}, {0, 4000}}});
    EXPECT_FALSE(YukaJuhukuChk(y.p, {41, two, JuhukuYukaKeijo::sikaku(3000, 0, 4000, 1000), 0}));
    EXPECT_FALSE(YukaJuhukuChk(y.p, {30, three, JuhukuYukaKeijo::sankaku({{{0, 3000}, {1000, 3000}, {0, 4000}}}), 0}));
    const int four = y.sikaku(500, 500, 1500, 1500);
    EXPECT_TRUE(YukaJuhukuChk(y.p, {41, four, JuhukuYukaKeijo::sikaku(500, 500, 1500, 1500), 0}));
}
