// Whole-building joint runs on small houses whose N-values are worked out by hand with the
// public N-value method: N = B x (A + α) - L per storey (N1 + N2 for a storey-1 column under a
// storey-2 column), B 0.8 at a corner and 0.5 elsewhere, L 0.4 at a corner and 0.6 elsewhere
// for the top storey, 0.6 at a corner and 1.0 elsewhere for a storey-1 column under an upper
// storey; hardware (い) N <= 0, (ろ) <= 0.65 3.4 kN, (は) <= 1.0 5.1 kN, (に) <= 1.4 7.5 kN,
// (ほ) <= 1.6 8.5 kN, (へ) <= 1.8 10 kN, (と) <= 2.8 15 kN, (ち) <= 3.7 20 kN ...
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/vb.h"
#include "joints/nchi_kanamono.h"
#include "joints_coll_plan.h"

using namespace kenmora;
using collplan::Building;
using collplan::Wall;

namespace {

struct Expect {
    int r, c;
    const char* n;
    const char* code;
    const char* siyo;
    double kn;  // joint capacity of that N value
};

void checkStorey(const Project& p, int kai, std::initializer_list<Expect> cells) {
    const JointGrid& n = kai == 1 ? p.NchiGrid1 : p.NchiGrid2;
    const JointGrid& k = kai == 1 ? p.KanamonoGrid1 : p.KanamonoGrid2;
    const JointGrid& s = kai == 1 ? p.SetugoSiyoGrid1 : p.SetugoSiyoGrid2;
    int body = 0;
    for (int r = 2; r < kGridSize; ++r)
        for (int c = 2; c < kGridSize; ++c) body += !k(r, c).empty();
    EXPECT_EQ(body, int(cells.size())) << "storey " << kai;
    for (const Expect& e : cells) {
        SCOPED_TRACE(::testing::Message() << "storey " << kai << " [" << e.r << "," << e.c << "]");
        EXPECT_EQ(n(e.r, e.c), e.n);
        EXPECT_EQ(k(e.r, e.c), e.code);
        EXPECT_EQ(s(e.r, e.c), e.siyo);
        std::string code = e.code;
        if (!code.empty() && code[0] == '*') continue;  // its N cell is empty
        EXPECT_DOUBLE_EQ(NchiSetugoTairyoku(vb::Val(n(e.r, e.c))), e.kn);
    }
}

int tally(const Project& p, int cls, int kai) { return p.KanamonoKazu.toInt(cls, kai); }

// One storey, floor 0..3640 x 0..3640. Axis line Y1 (y = 0) carries a wall from x = 0 to 1820,
// multiplier 2.0 with a single 45x90 brace rising towards larger x (SujikaiHoko 4, stored code
// 34), joint specification Ⅱ; a single column stands at x = 3640. Vertical lines X1..X3 at 0,
// 1820, 3640 carry no wall. The line's storey-1 extent is 0..3640, so x = 0 and 3640 are corners.
//   x = 0     A = |0 - 2.0| = 2.0, α = -0.5 (lower end of the brace), B 0.8, L 0.4
//             N = 0.8 x 1.5 - 0.4 = 0.80                        (は) 5.1 kN, class Ⅱ
//   x = 1820  A = 2.0, α = +0.5 (upper end), B 0.5, L 0.6
//             N = 0.5 x 2.5 - 0.6 = 0.65                        (ろ) 3.4 kN, class Ⅱ
//   x = 3640  no wall: A = 0, α = 0, L 0.4: N = -0.40           (い) 0 kN, class 5 (none)
Building oneStorey() {
    Building b;
    b.floor(0, 0, 3640, 3640, 1);
    b.hLine(0, 1);
    b.vLine(0, 1, 9);
    b.vLine(1820, 2, 9);
    b.vLine(3640, 3, 9);
    b.wall(0, 0, 1820, 0, 1, Wall{2.0, 4, 2});
    b.column(3640, 0, 1);
    return b;
}

}  // namespace

TEST(JointsCollHouse, OneStoreyHouseOnOneLine) {
    Building b = oneStorey();
    SetugoRun run(SetugoGawa::Window);
    ScriptedMessages msg;
    ASSERT_TRUE(SetugoKekkaKeisan(run, b.p, b.s, msg, false));
    const Project& p = b.p;

    EXPECT_EQ(p.NchiGrid1(0, 2), "0");
    EXPECT_EQ(p.NchiGrid1(0, 3), "1820");
    EXPECT_EQ(p.KanamonoGrid2(0, 4), "3640");
    EXPECT_EQ(p.NchiGrid1(0, 5), "999999");
    EXPECT_EQ(p.NchiGrid1(1, 3), "X2");
    EXPECT_EQ(p.NchiGrid1(2, 0), "0");
    EXPECT_EQ(p.NchiGrid1(2, 1), "Y1");
    EXPECT_EQ(p.NchiGrid1(3, 0), "999999");
    checkStorey(p, 1, {{2, 2, "0.8", "(は)", "2", 5.1}, {2, 3, "0.65", "(ろ)", "2", 3.4}, {2, 4, "-0.4", "(い)", "5", 0}});
    checkStorey(p, 2, {});
    EXPECT_EQ(p.SetugoGridSuX, 3);
    EXPECT_EQ(p.SetugoGridSuY, 1);
    EXPECT_EQ(tally(p, 0, 1), 1);
    EXPECT_EQ(tally(p, 1, 1), 1);
    EXPECT_EQ(tally(p, 2, 1), 1);
    EXPECT_EQ(msg.count(), 0u);
    EXPECT_TRUE(p.KanamonoKekkaAri);

    // The line on its own: the capacities stand in the column table.
    Building c = oneStorey();
    SetugoRun line(SetugoGawa::Window);
    HasiraIchiSyusyu(line, c.p, c.s);
    XJikuNchiKeisan(line, c.p, c.s);
    ASSERT_EQ(line.line.NchiHasiraSu, 3);
    const CellTable& t1 = line.line.NchiHasiraData1;
    EXPECT_EQ(t1.num(nchi::SetugoTairyoku, 1), 5.1);
    EXPECT_EQ(t1.num(nchi::SetugoTairyoku, 2), 3.4);
    EXPECT_EQ(t1.num(nchi::SetugoTairyoku, 3), 0);
    EXPECT_EQ(t1.num(nchi::NchiAlpha, 1), -0.5);
    EXPECT_EQ(t1.num(nchi::NchiAlpha, 2), 0.5);
}

namespace {

// Two storeys, floors of both storeys 0..3640 x 0..3640, no beams and no corner marks, so the
// corners are the ends of the storey extents of every line (B 0.8; L2 0.4; L1 0.6 under an upper
// column, 0.4 without). Lines Y1 (y = 0), Y2 (y = 3640), X1 (x = 0), X2 (x = 3640) carry walls.
//   storey 1: W1 y=0    x 0→1820  ×2.5 no brace  Ⅱ      W2 y=3640 x 0→3640 ×1.0 no brace Ⅲ
//             W3 x=0    y 0→3640  ×4.0 crossed 30x90 (33) Ⅳ
//             W4 x=3640 y 0→1820  ×2.0 45x90 rising (34) Ⅲ
//   storey 2: U1 y=0    x 0→3640  ×2.0 no brace  Ⅱ      U2 x=3640 y 0→3640 ×3.0 no brace Ⅰ
//             U3 x=0    y 1820→3640 ×1.5 no brace Ⅳ
//   a through column at (3640, 3640).
// Line Y1:  x=0    N1 = 0.8×2.5 - 0.6 = 1.40, N2 = 0.8×2.0 - 0.4 = 1.20, N1+N2 = 2.60  (と) | (に)
//           x=1820 N1 = 0.5×2.5 - 1.0 = 0.25 (no upper column, inside the upper storey)  (ろ)
//           x=3640 N1 = -0.60 (W4 only touches), N2 = 0.8×2.0 - 0.4 = 1.20, sum 0.60     (ろ) | (に)
// Line Y2:  x=0    N1 = 0.8×1.0 - 0.6 = 0.20, N2 = -0.40 (U3 ends here across), sum -0.20 (い) | (い)
//           x=3640 the same                                                            (い) | (い)
// Line X1:  y=0    N1 = 0.8×4.0 - 0.6 = 2.60 (α 0 for crossed braces), N2 = -0.40, sum 2.20 (と) | (い)
//           y=1820 N2 = 0.5×1.5 - 0.6 = 0.15 (no storey-1 column within 1000 mm)            | (ろ)
//           y=3640 N1 = 2.60, N2 = 0.8×1.5 - 0.4 = 0.80, sum 3.40                       (ち) | (は)
// Line X2:  y=0    N1 = 0.8×(2.0 - 0.5) - 0.6 = 0.60, N2 = 0.8×3.0 - 0.4 = 2.00, sum 2.60  (と) | (と)
//           y=1820 N1 = 0.5×(2.0 + 0.5) - 1.0 = 0.25                                    (ろ)
//           y=3640 N1 = -0.60, N2 = 2.00, sum 1.40                                      (に) | (と)
// Merge (the larger N keeps its code; the better joint class wins):
//   (0,0)       st.1 2.60 (と) Y1 vs 2.20 X1 → 2.60, class Ⅱ|Ⅳ → 2;  st.2 1.20 (に) vs -0.40, Ⅱ|none → 2
//   (3640,0)    st.1 0.60 vs 2.60 → 2.60 (と), none|Ⅲ → 3;           st.2 1.20 vs 2.00 → 2.00 (と), Ⅱ|Ⅰ → 1
//   (0,3640)    st.1 -0.20 vs 3.40 → 3.40 (ち), Ⅲ|Ⅳ → 3;            st.2 -0.40 vs 0.80 → 0.80 (は), none|Ⅳ → 4
//   (3640,3640) st.1 -0.20 vs 1.40 → 1.40 (に), 3;                   st.2 -0.40 vs 2.00 → 2.00 (と), 1
//   storey 1 at (3640,3640) is below storey 2 (1.40 < 2.00, (に) ≠ (と)): code "*(と)", N cell emptied.
// Grid rows (Y descending): 2 = 3640, 3 = 1820, 4 = 0; columns: 2 = 0, 3 = 1820, 4 = 3640.
Building twoStorey() {
    Building b;
    b.p.KaisuNO = 1;
    b.floor(0, 0, 3640, 3640, 1);
    b.floor(0, 0, 3640, 3640, 2);
    b.hLine(0, 1);
    b.hLine(3640, 2);
    b.vLine(0, 1);
    b.vLine(3640, 2);
    b.wall(0, 0, 1820, 0, 1, Wall{2.5, 0, 2});
    b.wall(0, 3640, 3640, 3640, 1, Wall{1.0, 0, 3});
    b.wall(0, 0, 0, 3640, 1, Wall{4.0, 3, 4});
    b.wall(3640, 0, 3640, 1820, 1, Wall{2.0, 4, 3});
    b.wall(0, 0, 3640, 0, 2, Wall{2.0, 0, 2});
    b.wall(3640, 0, 3640, 3640, 2, Wall{3.0, 0, 1});
    b.wall(0, 1820, 0, 3640, 2, Wall{1.5, 0, 4});
    b.toshi(3640, 3640);
    return b;
}

}  // namespace

TEST(JointsCollHouse, TwoStoreyHouseMergesLinesAndStoreys) {
    Building b = twoStorey();
    SetugoRun run(SetugoGawa::Window);
    ScriptedMessages msg;
    ASSERT_TRUE(SetugoKekkaKeisan(run, b.p, b.s, msg, false));
    const Project& p = b.p;
    checkStorey(p, 1,
                {{2, 2, "3.4", "(ち)", "3", 20},
                 {2, 4, "", "*(と)", "3", 0},
                 {3, 4, "0.25", "(ろ)", "3", 3.4},
                 {4, 2, "2.6", "(と)", "2", 15},
                 {4, 3, "0.25", "(ろ)", "2", 3.4},
                 {4, 4, "2.6", "(と)", "3", 15}});
    checkStorey(p, 2,
                {{2, 2, "0.8", "(は)", "4", 5.1},
                 {2, 4, "2", "(と)", "1", 15},
                 {3, 2, "0.15", "(ろ)", "4", 3.4},
                 {4, 2, "1.2", "(に)", "2", 7.5},
                 {4, 4, "2", "(と)", "1", 15}});
    EXPECT_EQ(p.ToshiHasiraGrid(1, 3), "有");
    // Storey 1: (ろ) 2, (と) 3 (one of them starred), (ち) 1; storey 2: (ろ), (は), (に), (と) 2.
    const int st1[11] = {0, 2, 0, 0, 0, 0, 3, 1, 0, 0, 0};
    const int st2[11] = {0, 1, 1, 1, 0, 0, 2, 0, 0, 0, 0};
    for (int c = 0; c < 11; ++c) {
        EXPECT_EQ(tally(p, c, 1), st1[c]) << c;
        EXPECT_EQ(tally(p, c, 2), st2[c]) << c;
    }
    // The same grids from the print side.
    Building q = twoStorey();
    SetugoRun print(SetugoGawa::Print);
    InsatuSetugoKeisan(print, q.p, q.s, msg, false);
    EXPECT_EQ(SetugoGridDump(q.p), SetugoGridDump(p));
    EXPECT_FALSE(q.p.KanamonoKekkaAri);
}

namespace {

// The two-storey house with corner-column marks at the four corners of both storeys (they put
// the corners where the storey extents already did, so every value above stays) and a diagonal
// line from (0, 0) to (3640, 3640) with a storey-1 wall from (1820, 1820) to its end, ×2.0 with
// a single 45x90 brace (SujikaiHoko 4), joint specification Ⅱ.
Building goldenHouse() {
    Building b = twoStorey();
    for (int kai = 1; kai <= 2; ++kai)
        for (double x : {0.0, 3640.0})
            for (double y : {0.0, 3640.0}) b.mark(x, y, kai);
    b.diagonal(3, 0, 0, 3640, 3640);
    b.wall(1820, 1820, 3640, 3640, 1, Wall{2.0, 4, 2});
    return b;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

// The dump of this house was checked line by line against a hand calculation: the diagonal adds
// the storey-1 column at (1820, 1820) (N = 0.5 x (2.0 - 0.5) - 1.0 = -0.25, (い), class Ⅱ) and, at
// (3640, 3640), N1 + N2 = 0.8 x (2.0 + 0.5) - 0.6 - 0.4 = 1.00, below the 1.40 already there,
// while its Ⅱ wall betters the joint class of that column from 3 to 2. Every other value is the
// two-storey house's. Set KENMORA_WRITE_GOLDEN=1 to rewrite the file after a reviewed change.
TEST(JointsCollHouse, TwoStoreyGridsMatchTheReviewedDump) {
    Building b = goldenHouse();
    SetugoRun run(SetugoGawa::Window);
    ScriptedMessages msg;
    SetugoKekkaKeisan(run, b.p, b.s, msg, false);
    const std::string dump = SetugoGridDump(b.p);
    const std::string path = std::string(KENMORA_TEST_DATA_DIR) + "/joints/two_storey_grids.txt";
    if (std::getenv("KENMORA_WRITE_GOLDEN")) std::ofstream(path, std::ios::binary) << dump;
    const std::string expected = readFile(path);
    ASSERT_FALSE(expected.empty()) << path;
    if (dump != expected) {
        std::ofstream("two_storey_grids.actual", std::ios::binary) << dump;
        ADD_FAILURE() << "the grids differ from " << path << "; see two_storey_grids.actual";
    }
}

// A run on a project whose grids hold a larger building's results (more positions, a diagonal,
// corner marks) leaves nothing of them: its grids, counts and tally are those of a run on the
// project alone. Runs keep grid cells and texts from run to run; none of it may show through.
TEST(JointsCollHouse, ARunOverEarlierResultsLeavesNothingOfThem) {
    ScriptedMessages msg;
    Building big = goldenHouse();
    SetugoRun first(SetugoGawa::Window);
    ASSERT_TRUE(SetugoKekkaKeisan(first, big.p, big.s, msg, false));

    Building alone = oneStorey();
    SetugoRun run(SetugoGawa::Window);
    ASSERT_TRUE(SetugoKekkaKeisan(run, alone.p, alone.s, msg, false));

    Building over = oneStorey();
    for (auto [to, from] : {std::pair{&over.p.NchiGrid1, &big.p.NchiGrid1}, {&over.p.NchiGrid2, &big.p.NchiGrid2},
                            {&over.p.KanamonoGrid1, &big.p.KanamonoGrid1}, {&over.p.KanamonoGrid2, &big.p.KanamonoGrid2},
                            {&over.p.ToshiHasiraGrid, &big.p.ToshiHasiraGrid}, {&over.p.DesumiGrid1, &big.p.DesumiGrid1},
                            {&over.p.DesumiGrid2, &big.p.DesumiGrid2}, {&over.p.SetugoSiyoGrid1, &big.p.SetugoSiyoGrid1},
                            {&over.p.SetugoSiyoGrid2, &big.p.SetugoSiyoGrid2}})
        *to = *from;
    // The window's run object of the larger building does the run.
    over.p.KanamonoKekkaAri = false;
    ASSERT_TRUE(SetugoKekkaKeisan(first, over.p, over.s, msg, false));
    EXPECT_EQ(SetugoGridDump(over.p), SetugoGridDump(alone.p));
    EXPECT_EQ(over.p.SetugoGridSuX, alone.p.SetugoGridSuX);
    EXPECT_EQ(over.p.SetugoGridSuY, alone.p.SetugoGridSuY);
    // The print side the same, one run object for both buildings.
    SetugoRun print(SetugoGawa::Print);
    InsatuSetugoKeisan(print, big.p, big.s, msg, false);
    InsatuSetugoKeisan(print, over.p, over.s, msg, false);
    EXPECT_EQ(SetugoGridDump(over.p), SetugoGridDump(alone.p));
}
