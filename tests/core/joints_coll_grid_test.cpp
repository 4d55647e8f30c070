// Column positions of the building, the passes with their grid merge, the hardware tally and the
// whole-building run of the joint window and the print side.
#include <gtest/gtest.h>

#include <algorithm>

#include "joints_coll_plan.h"

using namespace kenmora;
using collplan::Building;
using collplan::Wall;

namespace {

struct Recorder final : SetugoProgress {
    std::vector<double> bars;
    std::vector<std::string> labels;
    int pumps = 0;
    void bar(double v) override { bars.push_back(v); }
    void label(const std::string& t) override { labels.push_back(t); }
    void pump() override { ++pumps; }
};

std::vector<std::string> headerRow(const Project& p, int row, int from, int to) {
    std::vector<std::string> v;
    for (int c = from; c <= to; ++c) v.push_back(p.NchiGrid1(row, c));
    return v;
}

}  // namespace

TEST(JointsCollGrid, PositionsAndHeaders) {
    Building b;
    b.hLine(0, 1);
    b.hLine(5000, 2, 9);  // carries no wall
    b.vLine(1820, 1);
    b.vLine(1000, 2);
    b.wall(0, 0, 3640, 0, 1, Wall{2.0});
    b.wall(1000, 0, 1000, 910, 1, Wall{2.0});
    b.wall(1015, 10, 1015, 900, 2, Wall{2.0});  // 15 mm off: merged into x 1000, y 0 and 910
    b.column(2500, 5000, 1);                   // only on a line without walls: no position
    SetugoRun run(SetugoGawa::Window);
    SetugoGridClear(b.p);
    HasiraIchiSyusyu(run, b.p, b.s);
    EXPECT_EQ(run.ListX.values(), (std::vector<double>{0, 1000, 1820, 3640}));
    EXPECT_EQ(run.ListY.values(), (std::vector<double>{0, 910}));  // 900 merged: 10 from 910
    EXPECT_EQ(b.p.HasiraIchiSuX, 4);
    EXPECT_EQ(b.p.HasiraIchiSuY, 2);
    EXPECT_EQ(b.p.SetugoGridSuX, 0);  // the window's Y pass publishes the counts
    EXPECT_EQ(headerRow(b.p, 0, 2, 6), (std::vector<std::string>{"0", "1000", "1820", "3640", "999999"}));
    EXPECT_EQ(headerRow(b.p, 1, 2, 5), (std::vector<std::string>{"", "X2", "X1", ""}));
    EXPECT_EQ(b.p.KanamonoGrid2(2, 0), "910");
    EXPECT_EQ(b.p.KanamonoGrid2(3, 0), "0");
    EXPECT_EQ(b.p.KanamonoGrid2(3, 1), "Y1");
    EXPECT_EQ(b.p.KanamonoGrid2(4, 0), "999999");
    EXPECT_EQ(b.p.NchiGrid2(52, 0), "999999");
    EXPECT_EQ(b.p.SetugoSiyoGrid1(0, 2), "");
    EXPECT_EQ(run.line.HyojiMode, 2);
    EXPECT_EQ(run.line.XJikugumiNo, 1);

    // The print side publishes the counts with the positions.
    SetugoRun print(SetugoGawa::Print);
    HasiraIchiSyusyu(print, b.p, b.s);
    EXPECT_EQ(b.p.SetugoGridSuX, 4);
    EXPECT_EQ(b.p.SetugoGridSuY, 2);
}

// Ends within the tolerance of a line name their position in table order, whichever of them lies
// nearer the line or on which side: the first one offered becomes the position.
TEST(JointsCollGrid, TheFirstEndInTableOrderNamesAPosition) {
    struct Case {
        const char* what;
        double y1, x1, y2, x2;  // the first and second wall's across and along coordinates
        double want;
    };
    const Case cases[] = {
        {"the first off the line, the second on it", 15, 1010, 0, 1000, 1010},
        {"the first on the line, the second off it below", 0, 1000, -15, 1010, 1000},
        {"both off the line, the first farther", 18, 995, -5, 1005, 995},
    };
    for (const Case& c : cases) {
        Building b;
        b.hLine(0, 1);
        b.wall(c.x1, c.y1, 3000, c.y1, 1, Wall{2.0});
        b.wall(c.x2, c.y2, 3000, c.y2, 1, Wall{2.0});
        SetugoRun run(SetugoGawa::Window);
        SetugoGridClear(b.p);
        HasiraIchiSyusyu(run, b.p, b.s);
        EXPECT_EQ(run.ListX.values(), (std::vector<double>{c.want, 3000})) << c.what;
    }
}

TEST(JointsCollGrid, PresenceMarksOfTheTwoSides) {
    // X positions 0 and 30, Y positions 2000, 1000, 0 (top first). A through column at (15, 0)
    // lies within the tolerance of both X positions.
    Building b;
    b.hLine(0, 1);
    b.vLine(0, 1);
    b.column(0, 0, 1);
    b.column(30, 0, 1);
    b.column(0, 1000, 1);
    b.column(0, 2000, 1);
    b.toshi(15, 0);
    b.mark(0, 2000, 1);
    b.mark(500, 500, 2);  // at no position
    for (SetugoGawa g : {SetugoGawa::Window, SetugoGawa::Print}) {
        SetugoRun run(g);
        SetugoGridClear(b.p);
        HasiraIchiSyusyu(run, b.p, b.s);
        ASSERT_EQ(run.ListX.size(), 2);
        ASSERT_EQ(run.ListY.size(), 3);
        // The window takes the later X match found before the Y match, the print side the first.
        const int x = g == SetugoGawa::Window ? 2 : 1;
        EXPECT_EQ(b.p.ToshiHasiraGrid(3, x), "有");
        EXPECT_EQ(b.p.ToshiHasiraGrid(3, 3 - x), "");
        EXPECT_EQ(b.p.DesumiGrid1(1, 1), "有");
        EXPECT_EQ(SetugoGridDump(b.p).find("DesumiGrid2"), std::string::npos);
    }
}

TEST(JointsCollGrid, JointClassMerge) {
    // The rules against "the better of the cell and the column's class" for every valid value.
    for (int c = 0; c <= 5; ++c)
        for (int a = 0; a <= 4; ++a)
            for (int b = 0; b <= 4; ++b) {
                const int line = SetugoSiyoSenKyu(a, b);
                EXPECT_EQ(SetugoSiyoMerge(c, a, b), c == 0 ? line : std::min(c, line)) << c << a << b;
            }
    // A corner column with walls Ⅱ on the horizontal line and Ⅳ on the vertical one, and so on.
    struct Case {
        double a1, b1, a2, b2;
        int merged;
    } cases[] = {{2, 0, 4, 0, 2}, {4, 0, 3, 0, 3}, {0, 0, 4, 0, 4}, {0, 0, 0, 0, 5}};
    for (const Case& k : cases)
        EXPECT_EQ(SetugoSiyoMerge(SetugoSiyoSenKyu(k.a1, k.b1), k.a2, k.b2), k.merged);
}

TEST(JointsCollGrid, LargerNWinsAndATieKeepsTheFirst) {
    Building b;
    Project& p = b.p;
    p.NchiGrid1(2, 2) = "1.2";
    p.KanamonoGrid1(2, 2) = "(に)";
    p.SetugoSiyoGrid1(2, 2) = "3";
    SetugoGridMerge(p, 1, 2, 2, Cell::dbl(0.85), Cell::str("(は)"), 2, 0);
    EXPECT_EQ(p.NchiGrid1(2, 2), "1.2");
    EXPECT_EQ(p.KanamonoGrid1(2, 2), "(に)");
    EXPECT_EQ(p.SetugoSiyoGrid1(2, 2), "2");
    SetugoGridMerge(p, 1, 2, 2, Cell::single(1.2f), Cell::str("*(に)"), 0, 0);
    EXPECT_EQ(p.KanamonoGrid1(2, 2), "(に)");
    SetugoGridMerge(p, 1, 2, 2, Cell::dbl(1.21), Cell::str("(に)x"), 0, 0);
    EXPECT_EQ(p.NchiGrid1(2, 2), "1.21");
    EXPECT_EQ(p.KanamonoGrid1(2, 2), "(に)x");
    // An empty cell takes the column; 0 is a value.
    SetugoGridMerge(p, 2, 3, 4, Cell::dbl(0), Cell::str("(い)"), 0, 0);
    EXPECT_EQ(p.NchiGrid2(3, 4), "0");
    EXPECT_EQ(p.SetugoSiyoGrid2(3, 4), "5");
    SetugoGridMerge(p, 2, 3, 4, Cell::dbl(-0.4), Cell::str("(ろ)"), 0, 0);
    EXPECT_EQ(p.KanamonoGrid2(3, 4), "(い)");
}

TEST(JointsCollGrid, HardwareTally) {
    Building b;
    Project& p = b.p;
    p.SetugoGridSuX = 3;
    p.SetugoGridSuY = 2;
    auto put = [&](int kai, int r, int c, const char* code, const char* siyo) {
        (kai == 1 ? p.KanamonoGrid1 : p.KanamonoGrid2)(r, c) = code;
        (kai == 1 ? p.SetugoSiyoGrid1 : p.SetugoSiyoGrid2)(r, c) = siyo;
    };
    put(1, 2, 2, "*(ほ)", "1");
    put(1, 2, 3, "(へ)", "2");
    put(1, 2, 4, "-", "1");
    put(1, 3, 2, "(ほ)", "1");
    put(1, 3, 3, "", "5");
    put(1, 4, 2, "(い)", "1");  // outside the counted rows
    put(1, 2, 5, "(い)", "1");  // outside the counted columns
    put(2, 3, 4, "(へ)", "1");
    put(2, 2, 2, "*(へ)", "1");  // a storey-2 code is taken as it stands
    p.KanamonoKazu(0, 1) = Cell::integer(7);
    struct Case {
        bool siyoHyoji;
        std::vector<std::pair<int, int>> st1, st2;  // (class, count)
    } cases[] = {
        {false, {{4, 2}, {5, 1}, {10, 1}}, {{5, 1}}},
        {true, {{4, 2}, {10, 1}}, {{5, 1}}},
    };
    for (const Case& k : cases) {
        KanamonoSyukei(p, k.siyoHyoji);
        for (int kai = 1; kai <= 2; ++kai)
            for (int c = 0; c <= 10; ++c) {
                int expected = 0;
                for (auto [cls, n] : kai == 1 ? k.st1 : k.st2)
                    if (cls == c) expected = n;
                EXPECT_EQ(p.KanamonoKazu.toInt(c, kai), expected) << k.siyoHyoji << " storey " << kai << " class " << c;
            }
    }
    p.SetugoGridSuX = 0;
    KanamonoSyukei(p, false);
    EXPECT_EQ(p.KanamonoKazu.toInt(4, 1), 0);
}

namespace {

// One storey, floor 0..3640 square: line Y1 with a braced wall 0→1820 and a column at 3640.
Building oneStorey() {
    Building b;
    b.floor(0, 0, 3640, 3640, 1);
    b.hLine(0, 1);
    b.wall(0, 0, 1820, 0, 1, Wall{2.0, 4, 2});
    b.column(3640, 0, 1);
    return b;
}

}  // namespace

TEST(JointsCollGrid, HeavySnowShowsTheSnowValues) {
    // d = 1.0 m: corner snow term Fix(56 × 1.0) / 100 = 0.56, middle 1.0.
    // N 0.80 - 0.56 = 0.24; 0.65 - 1.0 = -0.35; -0.40 - 0.56 = -0.96.
    Building b = oneStorey();
    b.p.SekisetuTiikiNO = 2;
    b.p.SaisinSekisetu = 1.0;
    SetugoRun run(SetugoGawa::Print);
    ScriptedMessages msg;
    InsatuSetugoKeisan(run, b.p, b.s, msg, false);
    EXPECT_EQ(headerRow(b.p, 2, 2, 4), (std::vector<std::string>{"0.24", "-0.35", "-0.96"}));
    EXPECT_EQ(b.p.KanamonoGrid1(2, 2), "(ろ)");
}

TEST(JointsCollGrid, CarriedUpperColumnShowsItsStarredCode) {
    // Line Y1 of a two-storey house: the storey-2 wall ends at x = 2000 where storey 1 has no
    // column; the storey-1 column 180 mm away at x = 1820 takes its N.
    Building b;
    b.p.KaisuNO = 1;
    b.floor(0, 0, 3640, 3640, 1);
    b.floor(0, 0, 3640, 3640, 2);
    b.hLine(0, 1);
    b.wall(0, 0, 3640, 0, 1, Wall{1.0});
    b.column(1820, 0, 1);
    b.wall(0, 0, 2000, 0, 2, Wall{3.0});
    SetugoRun run(SetugoGawa::Window);
    ScriptedMessages msg;
    SetugoKekkaKeisan(run, b.p, b.s, msg, false);
    ASSERT_EQ(b.p.NchiGrid1(0, 3), "1820");
    ASSERT_EQ(b.p.NchiGrid1(0, 4), "2000");
    EXPECT_EQ(b.p.KanamonoGrid1(2, 3).substr(0, 1), "*");
    EXPECT_EQ(b.p.NchiGrid1(2, 3), "");
    EXPECT_NE(b.p.NchiGrid2(2, 4), "");
    EXPECT_EQ(b.p.NchiGrid1(2, 4), "");
}

TEST(JointsCollGrid, WindowRunProgressAndResultsFlag) {
    Building b = oneStorey();
    b.hLine(3640, 2);
    b.hLine(1820, 3);
    b.vLine(0, 1);
    b.vLine(3640, 2);
    Recorder rec;
    SetugoRun run(SetugoGawa::Window);
    run.progress = &rec;
    ScriptedMessages msg;
    ASSERT_TRUE(SetugoKekkaKeisan(run, b.p, b.s, msg, false));
    // Three horizontal lines (two further ones: + 20 / 3 each), two vertical (+ 20 / 2), no
    // diagonal line: 60 straight to 80.
    const float x1 = 20 + 20.0 / 3, x2 = x1 + 20.0 / 3;
    const std::vector<double> bars = {10, 12, 14, 16, 18, 20, x1, x2, 40, 50, 60, 80, 100};
    EXPECT_EQ(rec.bars, bars);
    EXPECT_EQ(rec.labels, (std::vector<std::string>{"Ｘ方向接合金物Ｎ値計算", "Ｙ方向接合金物Ｎ値計算",
                                                    "斜め軸接合金物Ｎ値計算", "接合金物の決定"}));
    EXPECT_EQ(rec.pumps, 5);
    EXPECT_EQ(run.line.HyojiMode, 2);
    EXPECT_TRUE(b.p.KanamonoKekkaAri);

    // While the results are current the window shows them again without recomputing.
    const std::string before = SetugoGridDump(b.p);
    b.wall(1820, 0, 3640, 0, 1, Wall{4.0});
    rec = Recorder{};
    EXPECT_FALSE(SetugoKekkaKeisan(run, b.p, b.s, msg, false));
    EXPECT_EQ(SetugoGridDump(b.p), before);
    EXPECT_TRUE(rec.bars.empty());
    b.p.KanamonoKekkaAri = false;
    EXPECT_TRUE(SetugoKekkaKeisan(run, b.p, b.s, msg, false));
    EXPECT_NE(SetugoGridDump(b.p), before);

    // Diagonal lines: + 20 / n before each, and the run ends in the diagonal family.
    b.diagonal(3, 0, 0, 3640, 3640);
    b.diagonal(4, 0, 0, 1000, 3640);
    b.p.KanamonoKekkaAri = false;
    rec = Recorder{};
    SetugoKekkaKeisan(run, b.p, b.s, msg, false);
    EXPECT_EQ(std::vector<double>(rec.bars.end() - 5, rec.bars.end()), (std::vector<double>{60, 70, 80, 80, 100}));
    EXPECT_EQ(run.line.HyojiMode, 3);
    EXPECT_EQ(run.line.NanameJikugumiNo, 3);

    // The print side reports nothing and leaves the flag alone.
    SetugoRun print(SetugoGawa::Print);
    print.progress = &rec;
    rec = Recorder{};
    b.p.KanamonoKekkaAri = false;
    InsatuSetugoKeisan(print, b.p, b.s, msg, false);
    EXPECT_TRUE(rec.bars.empty() && rec.labels.empty() && rec.pumps == 0);
    EXPECT_FALSE(b.p.KanamonoKekkaAri);
    EXPECT_EQ(msg.count(), 0u);
}

TEST(JointsCollGrid, MoreThanFiftyPositionsKeepOneSetAndWarnOnTheWindowOnly) {
    // 51 X positions on line Y1 and 60 Y positions on line X1, a column at each.
    Building b;
    b.hLine(0, 1);
    b.vLine(0, 1);
    for (int i = 0; i < 51; ++i) b.column(i * 910.0, 0, 1);
    for (int i = 1; i < 60; ++i) b.column(0, i * 910.0, 1);
    for (SetugoGawa g : {SetugoGawa::Window, SetugoGawa::Print}) {
        SCOPED_TRACE(g == SetugoGawa::Window ? "window" : "print");
        SetugoRun run(g);
        ScriptedMessages msg;
        b.p.KanamonoKekkaAri = false;
        if (g == SetugoGawa::Window) SetugoKekkaKeisan(run, b.p, b.s, msg, false);
        else InsatuSetugoKeisan(run, b.p, b.s, msg, false);
        EXPECT_EQ(b.p.SetugoGridSuX, 50);
        EXPECT_EQ(b.p.SetugoGridSuY, 50);
        // On paper no box: it would stand in the middle of the print job.
        if (g == SetugoGawa::Print) {
            EXPECT_EQ(msg.count(), 0u);
        } else {
            ASSERT_EQ(msg.count(), 2u);
            EXPECT_EQ(msg.shown()[0].text, "Ｘ方向で、柱位置数が、５０を超えました。\r\n\r\n５０までの計算をします。");
            EXPECT_EQ(msg.shown()[1].text, "Ｙ方向で、柱位置数が、５０を超えました。\r\n\r\n５０までの計算をします。");
            EXPECT_EQ(msg.shown()[1].title, "柱位置数オーバー");
            EXPECT_EQ(msg.shown()[1].icon, MsgIcon::Information);
        }
        // The grid lists the 50 highest Y positions, and every one of them gets its column.
        EXPECT_EQ(b.p.NchiGrid1(2, 0), "53690");
        EXPECT_EQ(b.p.NchiGrid1(51, 0), "9100");
        for (int r = 2; r <= 51; ++r) EXPECT_NE(b.p.KanamonoGrid1(r, 2), "") << r;
        // Along X the first 50; the line Y1 itself lies below the 50 kept rows.
        EXPECT_EQ(b.p.NchiGrid1(0, 51), "44590");
        EXPECT_EQ(b.p.KanamonoGrid1(51, 3), "");
    }
}

TEST(JointsCollGrid, ColumnsAtFinerCoordinatesReachTheirCells) {
    // A coordinate finer than 0.1 mm reads back from its list key with a binary remainder
    // (1234.56 becomes 1234.5599999999977) that the header text "1234.56" does not carry; the
    // column of the line must still find its cell.
    Building b;
    b.floor(0, 0, 1820, 1820, 1);
    b.hLine(0, 1);
    b.vLine(0, 1);
    b.wall(0, 0, 1820, 0, 1, Wall{2.0, 0, 2});
    b.wall(0, 0, 0, 1820, 1, Wall{2.0, 0, 2});
    b.column(1234.56, 0, 1);
    b.column(0, 1000.01, 1);
    for (SetugoGawa g : {SetugoGawa::Window, SetugoGawa::Print}) {
        SCOPED_TRACE(g == SetugoGawa::Window ? "window" : "print");
        SetugoRun run(g);
        ScriptedMessages msg;
        b.p.KanamonoKekkaAri = false;
        if (g == SetugoGawa::Window) SetugoKekkaKeisan(run, b.p, b.s, msg, false);
        else InsatuSetugoKeisan(run, b.p, b.s, msg, false);
        // X: 0, 1234.56, 1820 in columns 2..4; Y: 1820, 1000.01, 0 in rows 2..4.
        ASSERT_EQ(headerRow(b.p, 0, 2, 4), (std::vector<std::string>{"0", "1234.56", "1820"}));
        ASSERT_EQ(b.p.NchiGrid1(3, 0), "1000.01");
        EXPECT_NE(b.p.KanamonoGrid1(4, 3), "");  // on line Y1 (X pass)
        EXPECT_NE(b.p.KanamonoGrid1(3, 2), "");  // on line X1 (Y pass)
        EXPECT_EQ(b.p.SetugoSiyoGrid1(4, 3), "5");
    }
}
