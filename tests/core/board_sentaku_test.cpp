// Picking: the colour codes the selection clearing restores, the line, column and beam picks with
// their strict edges, the floor picks by box and scan line and their lifting into the work rows,
// and floor-stiffness regions by outline (any number of corners) and by box.
#include <gtest/gtest.h>

#include "board/sentaku.h"
#include "model_row_fixture.h"

using namespace kenmora;
using kenmora::testing::addRow;

namespace {

// Stands in for the editor's window: beeps and redraws are only counted, so a test can check how
// often each was asked for.
struct Signals final : EditorSignals {
    int beeps = 0, redraws = 0;
    ScriptedMessages msg;
    void beep() override { ++beeps; }
    Messages& messages() override { return msg; }
    void redraw() override { ++redraws; }
};

// One project with its editor state for a single test. The env works on the members beside it, so
// they are declared before it, and what a pick changes is read back from p, st and sig.
struct Pick {
    Project p;
    SetteiData settei;
    EditorState st;
    Signals sig;
    EditorEnv env{p, settei, st, sig, 0};
    // Storey 1 is shown, the storey on which sikaku and polygon put their rows. Tool 6 selects in
    // place, while tool 1 in floor input lifts the picked floor.
    Pick(int mode, int tool) {
        p.display.HyojiKai = 1;
        p.display.NyuryokuMode = int16_t(mode);
        p.display.ToolNo = int16_t(tool);
    }
    // Sets the pointer only; nothing is picked until a test calls one of the pick functions.
    void at(double x, double y) {
        st.NyuryokuTenX = x;
        st.NyuryokuTenY = y;
    }
    int iro(int r) const { return p.ZumenData.toInt(col::ZumenIro, r); }
    // Adds a rectangle as four edge rows, the two vertical ones first, that belong together
    // through one shared number. The floor count is raised here and its new value is that number.
    int sikaku(int k, double x1, double y1, double x2, double y2) {
        const int no = ++p.SikakuYukaSu;
        addRow(p, k, x1, y1, x1, y2, 1, no);
        addRow(p, k, x2, y1, x2, y2, 1, no);
        addRow(p, k, x1, y1, x2, y1, 1, no);
        addRow(p, k, x1, y2, x2, y2, 1, no);
        return no;
    }
    // Returns the row of the last edge, which the region tests expect as the picked line. Unlike
    // sikaku it raises no count, so the caller sets the count and passes the number in.
    int polygon(int k, int no, const std::vector<std::array<double, 2>>& c) {
        int last = 0;
        for (std::size_t i = 0; i < c.size(); ++i) {
            // The modulo closes the outline: with three corners the edge for i = 2 runs from
            // corner 2 back to corner 0.
            const auto &a = c[i], &b = c[(i + 1) % c.size()];
            last = addRow(p, k, a[0], a[1], b[0], b[1], 1, no);
        }
        return last;
    }
};

}  // namespace

TEST(SentakuKaijo, RestoresTheNormalColourCodeByKindAndSpecification) {
    struct Case {
        int kind, no, iro, col10;
    };
    // Wall colours follow the specification number in two runs: 5 and 10 give 14 and 19 (number +
    // 9), 11 and 15 give 50 and 54 (number + 39). Number 23 stands apart with 20.
    const Case cases[] = {
        {kind::TairyokuKabe, 5, 14, 0}, {kind::TairyokuKabe, 10, 19, 0}, {kind::TairyokuKabe, 11, 50, 0},
        {kind::TairyokuKabe, 15, 54, 0}, {kind::TairyokuKabe, 23, 20, 0}, {kind::Hojosen, 0, 6, 0},
        {kind::HiutiHari, 0, 25, 0},     {kind::YukaGousei, 2, 28, 0},    {kind::SikakuYuka, 1, 7, 8},
        {kind::SankakuYuka, 1, 7, 8},    {kind::KoyaMonooki, 1, 2, 8},    {kind::Tantyu, 0, 5, 0},
    };
    Pick k(1, 6);
    for (const Case& c : cases) {
        const int r = addRow(k.p, c.kind, 0, 0, 1000, 0, 1, c.no);
        // Colour 5 is the mark of a picked row, the state the clearing has to undo.
        k.p.ZumenData(col::ZumenIro, r) = Cell::integer(5);
    }
    const int unpicked = addRow(k.p, kind::TairyokuKabe, 0, 0, 1000, 0, 1, 3);
    // Any colour other than 5 must survive the clearing, even one that is not the wall's normal
    // colour.
    k.p.ZumenData(col::ZumenIro, unpicked) = Cell::integer(99);
    SentakuKaijo(k.env);
    // The table starts empty, so case i sits in row i + 1.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(k.iro(int(i) + 1), cases[i].iro) << i;
        EXPECT_EQ(k.p.ZumenData.toInt(col::KabeBairitu, int(i) + 1), cases[i].col10) << i;
    }
    EXPECT_EQ(k.iro(unpicked), 99);
    // One redraw serves the whole clearing, however many rows were restored.
    EXPECT_EQ(k.sig.redraws, 1);
}

TEST(KabeSentaku, MarksTheLineAndCopiesItsEndsInOrder) {
    Pick k(1, 6);
    addRow(k.p, kind::TairyokuKabe, 0, 3000, 0, 1000, 1, 15);  // vertical, stored downward
    const int d = addRow(k.p, kind::SeisinKabe, 2000, 0, 3000, 0, 1);
    k.p.ZumenData(col::ZumenIro, d) = Cell::integer(40);
    k.at(50, 2000);
    KabeSentaku(k.env);
    EXPECT_EQ(k.iro(1), 5);
    EXPECT_EQ(k.st.SentakuGyo, 1);
    // The row runs from y = 3000 to 1000, but the editing fields receive the lower end first.
    EXPECT_EQ((std::array<double, 4>{k.st.HensyuX1, k.st.HensyuY1, k.st.HensyuX2, k.st.HensyuY2}),
              (std::array<double, 4>{0, 1000, 0, 3000}));
    EXPECT_TRUE(k.st.m_hensyu_zokusei);
    // A damper is picked but keeps its colour; the earlier mark is cleared.
    k.at(2500, 50);
    KabeSentaku(k.env);
    EXPECT_EQ(k.st.SentakuGyo, d);
    EXPECT_EQ(k.iro(d), 40);
    // Specification 15 returns to its normal colour 54, so a new pick clears the old mark by the
    // same colour rule as SentakuKaijo.
    EXPECT_EQ(k.iro(1), 54);
    // Nothing near: a beep in wall input.
    k.at(9000, 9000);
    KabeSentaku(k.env);
    EXPECT_EQ(k.sig.beeps, 1);
    // In floor input the pick takes auxiliary lines only.
    Pick f(0, 6);
    addRow(f.p, kind::Hojosen, 0, 0, 2000, 0, 1);
    f.at(1000, 30);
    KabeSentaku(f.env);
    EXPECT_EQ(f.iro(1), 5);
    EXPECT_EQ(f.st.SentakuGyo, 1);
}

TEST(HasiraSentaku, NeedsASingleColumnExactlyAtTheSnappedEnd) {
    struct Case {
        const char* what;
        bool wallNearer;
        bool picked;
    };
    for (const Case& c : {Case{"column alone", false, true}, Case{"a wall end nearer", true, false}}) {
        Pick k(3, 6);
        addRow(k.p, kind::Tantyu, 1000, 1000, 0, 0, 1);
        // The pointer at x = 1050 is 50 mm from the column but 10 mm from this wall end. The snap
        // therefore goes to 1040, where no column stands, and nothing is picked.
        if (c.wallNearer) addRow(k.p, kind::TairyokuKabe, 1040, 1000, 5000, 1000, 1);
        k.at(1050, 1000);
        HasiraSentaku(k.env);
        EXPECT_EQ(k.iro(1) == 5, c.picked) << c.what;
        EXPECT_EQ(k.st.SentakuGyo, c.picked ? 1 : 0) << c.what;
    }
}

TEST(HariSentaku, PicksInsideABand60mmWiderStrictly) {
    // The beam lies on y = 0, so 59 is within the band and 60 is exactly on its edge, which no
    // longer counts.
    for (double y : {59.0, 60.0}) {
        Pick k(4, 6);
        addRow(k.p, kind::Hari, 0, 0, 3000, 0, 1);
        k.at(1500, y);
        HariSentaku(k.env);
        EXPECT_EQ(k.st.SentakuGyo, y < 60 ? 1 : 0) << y;
        EXPECT_EQ(k.p.ZumenData.toInt(col::KabeBairitu, 1), y < 60 ? 4 : 0) << y;
        EXPECT_EQ(k.iro(1), y < 60 ? 5 : 31) << y;
    }
}

TEST(YukaSentaku, BoxFirstThenNumericShapesThenTriangles) {
    Pick k(0, 6);
    k.sikaku(kind::SikakuYuka, 0, 0, 2000, 2000);
    const int tri = ++k.p.SankakuYukaSu;
    k.polygon(kind::SankakuYuka, tri, {{{1000, 1000}, {4000, 1000}, {1000, 4000}}});
    const int quad = ++k.p.SikakuYukaSu;
    k.polygon(kind::SikakuYuka, quad, {{{5000, 0}, {6000, 1000}, {5000, 2000}, {4000, 1000}}});
    // Rows 1 to 4 are the rectangle, 5 to 7 the triangle and 8 to 11 this last shape, so the angle
    // goes to the turned square alone.
    for (int r = k.p.ZumenDataSu - 3; r <= k.p.ZumenDataSu; ++r) k.p.ZumenData(col::YukaKaitenKaku, r) = Cell::integer(45);
    // Overlap of rectangle and triangle: the rectangle wins.
    k.at(1500, 1500);
    YukaSentaku(k.env);
    EXPECT_EQ(k.st.SentakuSikakuNo, 1);
    EXPECT_EQ(k.st.SagyoDataSu, 0);  // the select tool lifts nothing
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(k.iro(r), 5);
    // On the rectangle's edge: not inside; the triangle is not under (2000, 500) either.
    k.at(2000, 500);
    k.st.ZokuseiHensyuChu = false;
    YukaSentaku(k.env);
    // A miss also drops the earlier pick: the rectangle's number 1 goes back to 0.
    EXPECT_EQ(k.st.SentakuSikakuNo, 0);
    EXPECT_EQ(k.st.SentakuSankakuNo, 0);
    EXPECT_EQ(k.sig.beeps, 1);
    // The triangle's slanted side is x + y = 5000; this point sums to 4500 and so lies inside.
    k.at(3000, 1500);
    YukaSentaku(k.env);
    EXPECT_EQ(k.st.SentakuSankakuNo, tri);
    k.at(5000, 900);
    YukaSentaku(k.env);
    EXPECT_EQ(k.st.SentakuSikakuNo, quad);
    EXPECT_TRUE(k.st.SuutiYukaSentaku);
}

TEST(YukaSentaku, OtherToolsLiftTheFloorsRows) {
    Pick k(0, 1);
    k.sikaku(kind::SikakuYuka, 0, 0, 2000, 2000);
    const int tri = ++k.p.SankakuYukaSu;
    k.polygon(kind::SankakuYuka, tri, {{{3000, 0}, {5000, 0}, {3000, 2000}}});
    k.at(1000, 1000);
    SikakuYukaSentaku(k.env);
    EXPECT_EQ(k.st.SagyoDataSu, 4);
    EXPECT_EQ(k.st.SagyoData.toInt(col::ZumenSyubetu, 4), kind::SikakuYuka);
    // Lifted rows stay in the table with kind 0 instead of being closed up, which is why the
    // triangle is still found from row 5 below.
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(k.p.ZumenData.toInt(col::ZumenSyubetu, r), 0);
    k.at(3500, 500);
    SankakuYukaSentaku(k.env);
    // The work rows hold one floor at a time: the triangle's 3 rows replace the rectangle's 4.
    EXPECT_EQ(k.st.SagyoDataSu, 3);
    EXPECT_EQ(k.p.ZumenData.toInt(col::ZumenSyubetu, 5), 0);
    k.at(9000, 500);
    SankakuYukaSentaku(k.env);
    // A pick that finds nothing leaves the work rows empty.
    EXPECT_EQ(k.st.SagyoDataSu, 0);
}

// A region of 40 corners: a comb of ten teeth. The ray test counts crossings to the right; 11 or
// more count as outside.
TEST(GouseiRyoiki, InsideTestHasNoCornerLimit) {
    std::vector<std::array<double, 2>> comb = {{0, 0}, {19000, 0}, {19000, 2000}};
    for (int t = 9; t >= 0; --t) {
        comb.push_back({2000.0 * t, 2000});
        // The leftmost tooth ends at x = 0; going on would add a gap at negative x. The corners
        // are 3 + 9 × 4 + 1 = 40.
        if (t == 0) break;
        comb.push_back({2000.0 * t, 1000});
        comb.push_back({2000.0 * t - 1000, 1000});
        comb.push_back({2000.0 * t - 1000, 2000});
    }
    ASSERT_EQ(comb.size(), 40u);
    struct Case {
        double x, y;
        bool inside;
    };
    // At y = 1500 the upright edges stand at every 1000 from 0 to 19000. From 10500 the ray meets
    // 9 of them, an odd count, so inside; from 9500 it meets 10, so outside. From 8500, within a
    // tooth, it meets 11 and falls under the limit.
    const Case cases[] = {{18500, 1500, true}, {16500, 1500, true}, {10500, 1500, true}, {8500, 1500, false},
                          {9500, 1500, false}, {500, 500, true},    {-500, 1500, false}};
    for (const Case& c : cases) EXPECT_EQ(gouseiNaibu(comb, c.x, c.y), c.inside) << c.x << "," << c.y;

    Pick k(11, 6);
    k.p.YukaGouseiSu = 1;
    const int last = k.polygon(kind::YukaGousei, 1, comb);
    addRow(k.p, kind::HiutiHari, 18200, 1200, 18800, 1800, 1);  // inside
    addRow(k.p, kind::HiutiHari, 18200, 1200, 19800, 1800, 1);  // one end outside
    addRow(k.p, kind::HiutiHari, 18200, 1200, 18800, 1800, 2);  // another storey
    k.at(18500, 1500);
    GouseiRyoikiHiutiKazoe(k.env);
    EXPECT_EQ(k.st.SenSentakuGyo, last);
    // Only the first brace counts: both of its ends are inside the outline and it is on the
    // region's storey.
    EXPECT_EQ(k.st.HiutiSu, 1);
}

TEST(GouseiRyoiki, TheNotchOfAnLIsPickedByTheBoxAfterABeep) {
    Pick k(11, 6);
    k.p.YukaGouseiSu = 1;
    const int last = k.polygon(kind::YukaGousei, 1, {{{0, 0}, {4000, 0}, {4000, 2000}, {2000, 2000}, {2000, 4000}, {0, 4000}}});
    for (int r = 1; r <= last; ++r) k.p.ZumenData(col::KabeBairitu, r) = Cell::integer(19);
    // The notch is outside the outline but within its box of 0 to 4000 both ways, so the inside
    // test fails first and gives the beep.
    k.at(3000, 3000);
    KabeSentaku(k.env);
    EXPECT_EQ(k.sig.beeps, 1);
    EXPECT_EQ(k.st.SentakuGouseiNo, 1);
    EXPECT_EQ(k.st.SentakuGyo, last);
    EXPECT_EQ(k.st.GouseiMark, "32");
    for (int r = 1; r <= last; ++r) EXPECT_EQ(k.iro(r), 5);
    // Inside the outline: the inside test finds it and the line pick marks its last edge.
    k.at(1000, 1000);
    KabeSentaku(k.env);
    EXPECT_EQ(k.st.SentakuGyo, last);
    // Still the one beep from the notch: a pick found by the inside test is silent.
    EXPECT_EQ(k.sig.beeps, 1);
    EXPECT_EQ(gouseiMark(3), "③");
    EXPECT_EQ(gouseiMark(17), "");
}
