// Lengths of walls without openings on the outer lines of a storey.
#include <gtest/gtest.h>

#include "calc/mukaiko.h"
#include "model_row_fixture.h"

using namespace kenmora;

namespace {

// The storey comes before the opening class: a call ending in `1, 1` adds a wall with an opening
// on storey 1, one ending in a lone `2` a wall without an opening on storey 2.
int addSen(Project& p, int kind, double x1, double y1, double x2, double y2, int kai = 1, int kaiko = 0) {
    const int r = kenmora::testing::addRow(p, kind, x1, y1, x2, y2, kai);
    p.ZumenData(col::KabeKaiko, r) = Cell::integer(int16_t(kaiko));
    return r;
}

// Storey 1 spans 9100 × 7280 mm.
Project ie() {
    Project p;
    p.HeimenMinX[1] = 0;
    p.HeimenMaxX[1] = 9100;
    p.HeimenMinY[1] = 0;
    p.HeimenMaxY[1] = 7280;
    return p;
}

}  // namespace

TEST(MukaikoKabeNagasa, OuterLinesOfAStorey) {
    struct Case {
        const char* name;
        void (*build)(Project&);
        double X, Y;
    } cases[] = {
        {"bottom 5.46 m, top 3.64 m: the smaller side",
         [](Project& p) {
             // Bottom 3640 + 1820 = 5460, top 9100 − 5460 = 3640 although that wall is drawn from
             // right to left, so X is 3640 / 1000. Y is 0 because neither the left nor the right
             // line has a wall.
             addSen(p, kind::TairyokuKabe, 0, 0, 3640, 0);
             addSen(p, kind::TairyokuKabe, 5460, 0, 7280, 0);
             addSen(p, kind::TairyokuKabe, 9100, 7280, 5460, 7280);
         },
         3.64, 0},
        {"a wall 15 mm off the line counts, 25 mm off does not",
         [](Project& p) {
             addSen(p, kind::TairyokuKabe, 0, 15, 1820, 15);
             // 7280 − 7255 = 25 exceeds the 20 mm of SakuzuGosa, so the top side has no length and
             // the smaller side is 0.
             addSen(p, kind::TairyokuKabe, 0, 7255, 1820, 7255);
             addSen(p, kind::TairyokuKabe, -15, 0, -15, 2730);
             // A distance of exactly 20 mm still counts. The right side's 910 is then smaller than
             // the 2730 on the left.
             addSen(p, kind::TairyokuKabe, 9120, 0, 9120, 910);
         },
         0, 0.91},
        {"one end on the line, the other 30 mm inside: not counted",
         [](Project& p) {
             // Both ends must lie within the tolerance; judged by its first end alone, this wall
             // would raise X to about 1.82.
             addSen(p, kind::TairyokuKabe, 0, 0, 1820, 30);
             addSen(p, kind::TairyokuKabe, 0, 7280, 1820, 7280);
         },
         0, 0},
        {"walls with openings, dampers and other storeys add nothing",
         [](Project& p) {
             addSen(p, kind::TairyokuKabe, 0, 0, 3640, 0, 1, 1);
             addSen(p, kind::SeisinKabe, 0, 7280, 3640, 7280);
             addSen(p, kind::TairyokuKabe, 0, 7280, 3640, 7280, 2);
             // The four walls from here on decide the result: 910 against 1820 in X, 1820 against
             // 3640 in Y.
             addSen(p, kind::TairyokuKabe, 0, 0, 910, 0);
             addSen(p, kind::TairyokuKabe, 0, 7280, 1820, 7280);
             addSen(p, kind::TairyokuKabe, 0, 0, 0, 1820);
             addSen(p, kind::TairyokuKabe, 9100, 7280, 9100, 3640);
         },
         0.91, 1.82},
        {"lengths are not rounded",
         [](Project& p) {
             // Cutting to whole millimetres would give 1.234 here.
             addSen(p, kind::TairyokuKabe, 0, 0, 1234.5, 0);
             addSen(p, kind::TairyokuKabe, 0, 7280, 2000, 7280);
         },
         1.2345, 0},
    };
    SetteiData settei;
    settei.SakuzuGosa = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project p = ie();
        c.build(p);
        MukaikoNagasa m = MukaikoKabeNagasa(p, settei, 1);
        EXPECT_DOUBLE_EQ(m.X, c.X);
        EXPECT_DOUBLE_EQ(m.Y, c.Y);
    }
}

TEST(MukaikoKabeNagasa, EmptyTableAndStoreyOutOfRange) {
    SetteiData settei;
    Project p = ie();
    EXPECT_EQ(MukaikoKabeNagasa(p, settei, 1), MukaikoNagasa{});
    // With 3.64 found on storey 1, the zeros for storeys 0 and 4 come from the storey number and
    // not from an empty table.
    addSen(p, kind::TairyokuKabe, 0, 0, 3640, 0);
    addSen(p, kind::TairyokuKabe, 0, 7280, 3640, 7280);
    EXPECT_DOUBLE_EQ(MukaikoKabeNagasa(p, settei, 1).X, 3.64);
    EXPECT_EQ(MukaikoKabeNagasa(p, settei, 0), MukaikoNagasa{});
    EXPECT_EQ(MukaikoKabeNagasa(p, settei, 4), MukaikoNagasa{});
}
