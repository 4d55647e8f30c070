// The joint plan of one storey on a recording surface: texts, marks, fills and the tally, and the
// grids left as the run wrote them.
#include <gtest/gtest.h>

#include <algorithm>

#include "draw/recording_surface.h"
#include "joints/setugo_heimen.h"
#include "model/project.h"

namespace kenmora {
namespace {

using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

// A 2 x 2 grid: X1 X2 across, Y2 Y1 down.
struct Grids {
    Project p;
    Grids() {
        p.KaisuNO = 1;
        p.SetugoGridSuX = 2;
        p.SetugoGridSuY = 2;
        p.NchiGrid1(1, 2) = "X1";
        p.NchiGrid1(1, 3) = "X2";
        p.NchiGrid1(2, 1) = "Y2";
        p.NchiGrid1(3, 1) = "Y1";
        const char* codes[] = {"(い)", "(ろ)", "(は)", "(に)", "(ほ)", "(へ)", "(と)", "(ち)", "(り)", "(ぬ)", "-"};
        for (int i = 0; i < 11; ++i) p.KanamonoKazu(i, 0) = Cell::str(codes[i]);
        for (int i = 0; i < 11; ++i) p.KanamonoKazu(i, 1) = Cell::str(i == 1 ? "3" : "0");
    }
    // Column at X position i, Y position j (1-based) of storey 1 / 2.
    void col(int kai, int i, int j, const char* n, const char* code, const char* siyo = "1") {
        (kai == 1 ? p.NchiGrid1 : p.NchiGrid2)(j + 1, i + 1) = n;
        (kai == 1 ? p.KanamonoGrid1 : p.KanamonoGrid2)(j + 1, i + 1) = code;
        (kai == 1 ? p.SetugoSiyoGrid1 : p.SetugoSiyoGrid2)(j + 1, i + 1) = siyo;
    }
    RecordingSurface draw(int kai, bool setugo) {
        const SetugoHeimenSize z = setugoHeimenSize(p);
        RecordingSurface s = RecordingSurface::board(z.width / kTwipsPerMm, z.height / kTwipsPerMm);
        SetugoHeimenHyoji(p, kai, setugo, s);
        return s;
    }
};

std::vector<std::string> texts(const RecordingSurface& s) {
    std::vector<std::string> v;
    for (const Op& o : s.ops(Kind::Text)) v.push_back(o.text);
    return v;
}
bool has(const RecordingSurface& s, const std::string& t) {
    const auto v = texts(s);
    return std::find(v.begin(), v.end(), t) != v.end();
}
// Diagonal pairs drawn across a cell, by colour.
int crosses(const RecordingSurface& s, Rgb c) {
    int n = 0;
    for (const Op& o : s.ops(Kind::Line)) n += o.color == c && o.x1 != o.x2 && o.y1 != o.y2;
    return n / 2;
}

TEST(SetugoHeimen, CodesValuesAndMarksOfStoreyOne) {
    Grids g;
    g.col(1, 1, 1, "1.239", "(ろ)");   // 1.23 shown
    g.col(1, 2, 1, "2.5", "*(は)");    // "*": code with no value
    g.col(2, 2, 1, "2.9", "(は)");
    g.col(2, 1, 2, "2.0", "(ろ)");     // storey-2 hold-down over no storey-1 column: red ×
    g.col(1, 2, 2, "0.3", "-");        // "-" shown as ???
    RecordingSurface s = g.draw(0, false);
    EXPECT_TRUE(has(s, "(ろ)"));
    EXPECT_TRUE(has(s, "1.23"));
    EXPECT_TRUE(has(s, "*(は)"));
    EXPECT_FALSE(has(s, "2.50"));
    EXPECT_TRUE(has(s, "???"));
    EXPECT_TRUE(has(s, "0.30"));
    EXPECT_TRUE(has(s, "X2"));
    EXPECT_TRUE(has(s, "Y1"));
    // Marks: (1,2) storey-1 empty with storey-2 2.0 → red; (2,1) N2 2.9 → black.
    EXPECT_EQ(crosses(s, Rgb{255, 0, 0}), 1);
    EXPECT_EQ(crosses(s, kBlack), 1);
    // The grids keep what the run wrote.
    EXPECT_EQ(g.p.NchiGrid1(2, 2), "1.239");
    EXPECT_EQ(g.p.NchiGrid1(3, 2), "");
    // Tally: labels with ??? for "-", counts of the storey.
    const auto all = texts(s);
    EXPECT_EQ(std::count(all.begin(), all.end(), std::string("???")), 2);
    EXPECT_TRUE(has(s, "3"));
    EXPECT_TRUE(has(s, "１階柱　　　上段：表三の符号　　下段：柱Ｎ値　　　 *：２階からの補正　　　×：ホールダウン金物（赤：１階柱無２階ＨＤ有）"));
}

TEST(SetugoHeimen, JointSpecificationSwitchShowsClassesAndMarksOnlyClassOne) {
    Grids g;
    g.col(1, 1, 1, "3.0", "(ほ)", "2");
    g.col(1, 2, 1, "3.0", "(ほ)", "1");
    g.col(1, 1, 2, "0.0", "(い)", "5");
    RecordingSurface s = g.draw(0, true);
    EXPECT_TRUE(has(s, "Ⅱ"));
    EXPECT_TRUE(has(s, "●"));
    EXPECT_TRUE(has(s, "　　　　　　Ⅱ・Ⅲ・Ⅳ：接合部仕様　　　●：接合部仕様不明"));
    const auto all = texts(s);
    EXPECT_EQ(std::count(all.begin(), all.end(), std::string("3.00")), 1);
    EXPECT_EQ(crosses(s, kBlack), 1);
}

TEST(SetugoHeimen, HoldDownClassesFollowTheFlags) {
    struct Case {
        const char* n;
        int flagOff;  // -1 none
        bool mark;
    } cases[] = {{"1.6", -1, false}, {"1.61", -1, true}, {"1.8", 1, true}, {"1.81", 1, false},
                 {"5.61", -1, true}, {"5.61", 5, false}, {"5.609", 4, false}};  // 5.609 reads 5.60
    for (const Case& c : cases) {
        Grids g;
        if (c.flagOff >= 0) g.p.HDhyojiFlag[std::size_t(c.flagOff)] = 0;
        g.col(2, 1, 1, c.n, "(ろ)");
        RecordingSurface s = g.draw(1, false);
        EXPECT_EQ(crosses(s, kBlack), c.mark ? 1 : 0) << c.n << " " << c.flagOff;
    }
}

TEST(SetugoHeimen, ThroughColumnsAndCornerFramesAndTheSurfaceSize) {
    Grids g;
    g.p.ToshiHasiraGrid(1, 2) = "有";
    g.p.DesumiGrid2(2, 1) = "有";
    g.p.ZumenDataSu = 1;
    g.p.ZumenData(col::ZumenSyubetu, 1) = Cell::integer(kind::ToshiHasira);
    RecordingSurface s = g.draw(1, false);
    const auto fills = s.ops(Kind::FilledBox);
    ASSERT_EQ(std::count_if(fills.begin(), fills.end(), [](const Op& o) { return o.color == Rgb{255, 192, 255}; }), 1);
    int blue = 0;
    for (const Op& o : s.ops(Kind::Box)) blue += o.color == Rgb{0, 0, 255};
    EXPECT_EQ(blue, 1);
    EXPECT_TRUE(has(s, "　　　　　　通し柱：ピンク色"));
    EXPECT_EQ(setugoHeimenSize(g.p).width, 11300);
    g.p.SetugoGridSuX = 13;
    g.p.SetugoGridSuY = 4;
    EXPECT_EQ(setugoHeimenSize(g.p).width, 700 * 14 + 1500);
    EXPECT_EQ(setugoHeimenSize(g.p).height, 500 * 5 + 1850);
}

TEST(SetugoHeimen, AxisNamesByTheMenus) {
    Project p;
    p.TorisinSu = 1;
    p.TorisinData(0, 1) = Cell::integer(1);
    p.TorisinData(9, 1) = Cell::integer(3);
    p.TorisinData(18, 1) = Cell::str("い");
    EXPECT_EQ(setugoJikuMei(p, 1, "X3"), "X3");
    p.XJikumeiSyubetu = 3;
    EXPECT_EQ(setugoJikuMei(p, 1, "X3"), "3");
    p.display.m_hyoji_torisindeforut = true;
    EXPECT_EQ(setugoJikuMei(p, 1, "X3"), "X3");
    p.display.m_hyoji_torisin_nini = true;
    EXPECT_EQ(setugoJikuMei(p, 1, "X3"), "い");
    EXPECT_EQ(setugoJikuMei(p, 1, ""), "");
}

}  // namespace
}  // namespace kenmora
