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

// A cell's N value is shown to hundredths as it stands, also where 100 × its binary value lies just
// under the whole number (100 × 0.29 = 28.999…).
TEST(SetugoHeimen, ShownNKeepsItsHundredths) {
    struct { const char* cell; double shown; } cases[] = {
        {"0.29", 0.29}, {"-0.29", -0.29}, {"0.58", 0.58}, {"1.13", 1.13}, {"0.2899", 0.28}, {"-0.159", -0.15},
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(setugoHyojiN(c.cell), c.shown) << '"' << c.cell << '"';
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

// ---- the input contents list ----

#include "joints/nyuryoku_naiyo.h"
#include "model_row_fixture.h"

namespace kenmora {
namespace {

std::vector<std::pair<std::string, double>> placed(const RecordingSurface& s) {
    std::vector<std::pair<std::string, double>> v;
    for (const Op& o : s.ops(Kind::Text)) v.push_back({o.text, o.y1 + o.heightMm * kTwipsPerMm / 2});
    return v;
}

TEST(NyuryokuNaiyo, FloorNamesCountOnlyWhenTheTextMatchesExactly) {
    struct Case {
        const char* name;
        int flag;
    } cases[] = {{"Bal", 11}, {"ｏｈ", 12}, {"Ｏｈ", 12}, {"ＯＨ室", -1}, {"ﾎﾟｰﾁ", 13}, {"吹抜", 14}, {"洋室", -1}};
    for (const Case& c : cases) {
        Project p;
        const int r = testing::addRow(p, kind::SikakuYuka, 0, 0, 910, 0, 1);
        p.ZumenData(col::ZumenMei, r) = Cell::str(c.name);
        const auto f = nyuryokuNaiyoFlags(p);
        EXPECT_TRUE(f[1]);
        for (int k : {11, 12, 13, 14}) EXPECT_EQ(f[std::size_t(k)], k == c.flag) << c.name << " " << k;
    }
    Project p;
    testing::addRow(p, kind::TareKosiKabe, 0, 0, 910, 0, 1);
    EXPECT_FALSE(nyuryokuNaiyoFlags(p)[21]);
}

TEST(NyuryokuNaiyo, RowsFollowTheSwitchesAndMarksTheFlags) {
    Project p;
    p.KohoNO = 2;  // traditional, no joint calculation: 梁関連 holds 垂れ壁 alone on its name's line
    const int r = testing::addRow(p, kind::SikakuYuka, 0, 0, 910, 0, 1);
    p.ZumenData(col::ZumenMei, r) = Cell::str("Bal");
    RecordingSurface s = RecordingSurface::board(8300 / kTwipsPerMm, 40000 / kTwipsPerMm);
    const double h = NyuryokuNaiyoHyoji(p, s);
    const auto t = placed(s);
    auto at = [&](const std::string& text) {
        for (const auto& [x, y] : t)
            if (x == text) return y;
        return -1.0;
    };
    EXPECT_NEAR(at("一般診断法　伝統的構法"), 800, 1e-6);
    EXPECT_NEAR(at("垂れ壁"), at("梁関連"), 1e-6);
    EXPECT_LT(at("梁"), 0);
    EXPECT_LT(at("通し柱"), 0);
    EXPECT_LT(at("通り芯"), 0);
    EXPECT_LT(at("床剛性関連"), 0);
    int stars = 0, diamonds = 0;
    for (const auto& [x, y] : t) stars += x == "★", diamonds += x == "◆";
    EXPECT_EQ(stars, 1);
    EXPECT_EQ(diamonds, 1);
    // Header line 1200; groups on 1600 (補助線), 2000..4100 (一般床関連, eight rows), 4500 (壁関連),
    // 4900 (柱関連), 5300 (梁関連); the closing rule at 5500.
    EXPECT_NEAR(at("部屋線消去"), 4100, 1e-6);
    EXPECT_NEAR(at("梁関連"), 5300, 1e-6);
    EXPECT_DOUBLE_EQ(h, 5800);
    // The joint calculation and two storeys add their rows and the axis-line group.
    p.SetugoKeisanUMU = 1;
    p.KaisuNO = 1;
    p.TorisinSuY = 2;
    RecordingSurface s2 = RecordingSurface::board(8300 / kTwipsPerMm, 40000 / kTwipsPerMm);
    NyuryokuNaiyoHyoji(p, s2);
    const auto t2 = placed(s2);
    int marked = 0;
    for (const auto& [x, y] : t2) marked += x == "★";
    EXPECT_EQ(marked, 2);  // 四角床 and the X direction
    bool hasHari = false, hasToshi = false;
    for (const auto& [x, y] : t2) hasHari |= x == "梁", hasToshi |= x == "通し柱";
    EXPECT_TRUE(hasHari && hasToshi);
}

}  // namespace
}  // namespace kenmora
