// Floors, attic storage, room names, erasers, floor-stiffness regions and horizontal braces on a
// recording board.
#include <gtest/gtest.h>

#include <cmath>

#include "board/back_data_hyoji.h"
#include "board/yuka_hyoji.h"
#include "board_fixture.h"

using namespace kenmora;
using namespace kenmora::testing;

namespace {

struct Pt {
    double x, y;
};

struct YukaBord : Bord {
    // A shape of `kind` stored as edge rows corner to corner, number `no`, on storey `kai`.
    std::vector<int> katachi(int kindCode, std::vector<Pt> c, int no, int kai = 1, double kaiten = 0) {
        std::vector<int> rows;
        for (std::size_t i = 0; i < c.size(); ++i) {
            const Pt a = c[i], b = c[(i + 1) % c.size()];
            const int r = addRow(p, kindCode, a.x, a.y, b.x, b.y, kai, no);
            this->c(col::ZumenIro, r) = Cell::integer(7);
            this->c(col::YukaKaitenKaku, r) = Cell::dbl(kaiten);
            rows.push_back(r);
        }
        return rows;
    }
    std::vector<int> sikaku(double x1, double y1, double x2, double y2, std::string name, int kai = 1) {
        const int no = ++p.SikakuYukaSu;
        auto rows = katachi(kind::SikakuYuka, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, no, kai);
        for (int r : rows) c(col::ZumenMei, r) = Cell::str(name);
        return rows;
    }
    std::vector<int> sikaku(std::vector<Pt> corners, std::string name, int kai = 1) {
        const int no = ++p.SikakuYukaSu;
        auto rows = katachi(kind::SikakuYuka, corners, no, kai, 30);
        for (int r : rows) c(col::ZumenMei, r) = Cell::str(name);
        return rows;
    }
    std::vector<int> sankaku(std::vector<Pt> corners, Cell name, int kai = 1) {
        const int no = ++p.SankakuYukaSu;
        auto rows = katachi(kind::SankakuYuka, corners, no, kai);
        for (int r : rows) c(col::ZumenMei, r) = name;
        return rows;
    }
    std::vector<int> koya(std::vector<Pt> corners, double takasa, double kaiten = 0) {
        const int no = ++p.SikakuYukaSu;
        auto rows = katachi(kind::KoyaMonooki, corners, no, 1, kaiten);
        for (int r : rows) c(col::KoyaTakasa, r) = Cell::dbl(takasa);
        return rows;
    }
    void layer(void (*fn)(const BoardDraw&)) {
        kesu();
        fn(draw());
    }
    // The centre of a text's box in plan units.
    static Pt centre(const Bord& b, const Op& t) {
        (void)b;
        return {t.x1 + (t.u2 - t.u1) / 2 * b.v.HyojiScale * 1440 / 25.4,
                t.y1 - (t.v2 - t.v1) / 2 * b.v.HyojiScale * 1440 / 25.4};
    }
};

const std::vector<Pt> kRotated = {{0, 0}, {3000, 1732.05}, {2000, 3464.1}, {-1000, 1732.05}};  // 30°

}  // namespace

// Each kind of floor with each attribute, with and without the fill: the fill by kind and colour
// (a box for a drawn rectangle, one polygon otherwise), the outline in colour code 7, the name.
TEST(YukaHyoji, FloorsByKindAttributeAndFill) {
    enum Katachi { Sikaku, Suuti, Sankaku };
    const struct {
        Katachi k;
        int zokusei;
        bool nuri;
        int nuriIro;  // 0: no fill
    } cases[] = {
        {Sikaku, 0, true, 8},   {Sikaku, 1, true, 22},  {Sikaku, 2, true, 21},  {Sikaku, 1, false, 0},
        {Suuti, 0, true, 8},    {Suuti, 2, true, 21},   {Suuti, 0, false, 0},   {Sankaku, 1, true, 22},
        {Sankaku, 0, false, 0}, {Sankaku, 2, true, 21},
    };
    for (const auto& t : cases) {
        YukaBord b;
        b.p.display.NyuryokuMode = 0;
        b.p.display.m_hyoji_Heyamei = true;
        b.p.display.m_hyoji_YukaDEnuri = t.nuri;
        std::vector<int> rows = t.k == Sikaku ? b.sikaku(0, 0, 3640, 2730, "洋室")
                                : t.k == Suuti ? b.sikaku(kRotated, "洋室")
                                               : b.sankaku({{0, 0}, {3640, 0}, {0, 2730}}, Cell::str("洋室"));
        for (int r : rows) b.c(col::YukaZokusei, r) = Cell::integer(int16_t(t.zokusei));
        b.saihyoji();
        const auto boxes = b.ops(OpKind::FilledBox);
        const auto polys = b.ops(OpKind::Polygon);
        // The margin mask draws filled boxes in white; count the floor's only.
        int floorBoxes = 0;
        for (const Op& o : boxes)
            if (o.color == iroOf(t.nuriIro ? t.nuriIro : 8)) ++floorBoxes;
        const std::string label = std::to_string(int(t.k)) + "/" + std::to_string(t.zokusei) + (t.nuri ? "+" : "-");
        if (t.nuriIro == 0) {
            EXPECT_EQ(floorBoxes, 0) << label;
            EXPECT_TRUE(polys.empty()) << label;
        } else if (t.k == Sikaku) {
            EXPECT_EQ(floorBoxes, 1) << label;
            EXPECT_TRUE(polys.empty()) << label;
        } else {
            ASSERT_EQ(polys.size(), 1u) << label;
            EXPECT_EQ(polys[0].color, iroOf(t.nuriIro)) << label;
            EXPECT_EQ(polys[0].xs.size(), t.k == Suuti ? 4u : 3u) << label;
        }
        int outline = 0;
        for (const Op& o : b.s.ops())
            if ((o.kind == OpKind::Line || o.kind == OpKind::Box) && o.color == iroOf(7)) ++outline;
        EXPECT_EQ(outline, t.k == Sikaku ? 1 : t.k == Suuti ? 4 : 3) << label;
        std::vector<std::string> names;  // the rulers print at other sizes
        for (const Op& o : b.ops(OpKind::Text))
            if (std::fabs(o.fontSize - 18 / 2.4) < 1e-9) names.push_back(o.text);
        EXPECT_EQ(names, std::vector<std::string>{"洋室"}) << label;
    }
}

// Where a floor's name sits: on the box of a drawn rectangle, on the diagonal of a rotated one in
// floor input mode but on its box in the other modes, at a triangle's centroid; a triangle named
// "0" (text or number) is not named, a rectangle named "0" is; a hidden name or room names off
// print nothing, while "h=" labels stay.
TEST(YukaHyoji, LabelCentresAndWhenTheyArePrinted) {
    YukaBord b;
    b.p.display.m_hyoji_Heyamei = true;
    b.sikaku(-5000, -4000, -1000, -1000, "Ａ");
    b.sikaku({{0, 0}, {4000, 1000}, {3000, 3000}, {-500, 2000}}, "Ｂ");  // entered with a rotation
    b.sankaku({{-6000, 1000}, {-3000, 1000}, {-6000, 4000}}, Cell::str("Ｃ"));
    b.sankaku({{3000, -3000}, {5000, -3000}, {3000, -1000}}, Cell::str("0"));
    b.sankaku({{3000, 3000}, {5000, 3000}, {3000, 5000}}, Cell::dbl(0));
    b.sikaku(4000, -6000, 6000, -5000, "0");
    const auto hidden = b.sikaku(-2000, 5000, 0, 6000, "Ｈ");
    b.c(col::KabeKijunTairyoku, hidden[3]) = Cell::integer(1);
    b.koya({{-8000, -8000}, {-6000, -8000}, {-6000, -7000}, {-8000, -7000}}, 2.1);

    struct Want {
        std::string text;
        Pt at;
    };
    auto check = [&](int mode, const std::vector<Want>& want) {
        b.p.display.NyuryokuMode = int16_t(mode);
        b.saihyoji();
        const auto texts = b.ops(OpKind::Text);
        std::vector<Want> got;
        for (const Op& t : texts)
            if (t.fontName == "ＭＳ ゴシック" && std::fabs(t.fontSize - 9) < 1e-9) got.push_back({t.text, YukaBord::centre(b, t)});
        ASSERT_EQ(got.size(), want.size()) << "mode " << mode;
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].text, want[i].text) << "mode " << mode;
            EXPECT_NEAR(got[i].at.x, want[i].at.x, 1e-6) << want[i].text << " mode " << mode;
            EXPECT_NEAR(got[i].at.y, want[i].at.y, 1e-6) << want[i].text << " mode " << mode;
        }
    };
    b.v.setZoomStep(0);  // 18 / 2 = 9 points
    BordScaleSettei(b.v, kBordHaba, kBordTakasa);
    // Floor input: diagonal midpoint of the rotated rectangle.
    check(0, {{"Ａ", {-3000, -2500}}, {"0", {5000, -5500}}, {"Ｂ", {1500, 1500}}, {"Ｃ", {-5000, 2000}}});
    // Room-line eraser input: the rotated rectangle's box.
    check(7, {{"Ａ", {-3000, -2500}}, {"Ｂ", {1750, 1500}}, {"0", {5000, -5500}}, {"Ｃ", {-5000, 2000}}});
    // Attic input: names, then the attic label.
    b.p.display.m_hyoji_Heyamei = false;
    check(6, {{"h=2.100", {-7000, -7500}}});
}

// Attic areas in attic input mode: a drawn area is a crossed (dotted diagonals) or filled box in
// colour code 2 / 8 with its "h=" label in the box; a rotated one a polygon fill or nothing, no
// diagonals, its label on the diagonal; other modes show only the dotted edges.
TEST(YukaHyoji, AtticAreasBoxesDiagonalsAndHeights) {
    const struct {
        bool kaiten, nuri;
        double takasa;
        int diagonals, boxes, polys;
        const char* label;
        Pt at;
    } cases[] = {
        {false, false, 2.1, 2, 0, 0, "h=2.100", {1000, 500}},
        {false, true, 1.95, 0, 1, 0, "h=1.950", {1000, 500}},
        {true, false, 2.1, 0, 0, 0, "h=2.100", {1500, 1500}},
        {true, true, 2.1, 0, 0, 1, "h=2.100", {1500, 1500}},
    };
    for (const auto& t : cases) {
        YukaBord b;
        b.p.display.NyuryokuMode = 6;
        b.p.display.m_hyoji_YukaDEnuri = t.nuri;
        b.v.setZoomStep(0);
        BordScaleSettei(b.v, kBordHaba, kBordTakasa);
        if (t.kaiten) b.koya({{0, 0}, {4000, 1000}, {3000, 3000}, {-500, 2000}}, t.takasa, 15);
        else b.koya({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}}, t.takasa);
        b.saihyoji();
        int diag = 0, solidEdges = 0, dottedEdges = 0, boxes = 0;
        for (const Op& o : b.s.ops()) {
            if (o.kind == OpKind::Line && o.color == iroOf(2)) {
                const bool d = o.x1 != o.x2 && o.y1 != o.y2 && !t.kaiten;
                if (d) {
                    ++diag;
                    EXPECT_EQ(o.style, LineStyle::Dot);
                } else if (o.style == LineStyle::Dot) ++dottedEdges;
                else ++solidEdges;
            }
            if (o.kind == OpKind::FilledBox && o.color == iroOf(8)) ++boxes;
        }
        EXPECT_EQ(diag, t.diagonals) << t.label;
        EXPECT_EQ(boxes, t.boxes) << t.label;
        EXPECT_EQ(dottedEdges, 4) << t.label;  // the attic outlines under the areas
        EXPECT_EQ(solidEdges, t.kaiten ? 4 : 0) << t.label;
        const auto polys = b.ops(OpKind::Polygon);
        ASSERT_EQ(int(polys.size()), t.polys) << t.label;
        if (!polys.empty()) { EXPECT_EQ(polys[0].color, iroOf(8)); }
        const auto texts = b.ops(OpKind::Text);
        std::vector<Op> labels;
        for (const Op& o : texts)
            if (o.text.rfind("h=", 0) == 0) labels.push_back(o);
        ASSERT_EQ(labels.size(), 1u) << t.label;
        EXPECT_EQ(labels[0].text, t.label);
        EXPECT_EQ(labels[0].color, iroOf(2));
        const Pt c = YukaBord::centre(b, labels[0]);
        EXPECT_NEAR(c.x, t.at.x, 1e-6) << t.label;
        EXPECT_NEAR(c.y, t.at.y, 1e-6) << t.label;

        b.p.display.NyuryokuMode = 1;  // walls: the dotted edges only
        b.saihyoji();
        int dotted = 0;
        for (const Op& o : b.ops(OpKind::Line))
            if (o.color == iroOf(2) && o.style == LineStyle::Dot) ++dotted;
        EXPECT_EQ(dotted, 4) << t.label;
        for (const Op& o : b.ops(OpKind::Text)) EXPECT_NE(o.text.rfind("h=", 0), 0u) << o.text;
    }
}

// Eraser segments by input mode: background colour width 1 over the outlines, colour code 8 in
// floor input, colour code 2 width 3 in eraser input; only the shown storey's.
TEST(YukaHyoji, EraserColoursAndWidthsByMode) {
    const struct {
        int mode;
        Rgb color;
        int width;
    } cases[] = {{1, kWhite, 1}, {4, kWhite, 1}, {6, kWhite, 1}, {11, kWhite, 1}, {0, iroOf(8), 1}, {7, iroOf(2), 3}};
    for (const auto& t : cases) {
        YukaBord b;
        b.sikaku(0, 0, 3640, 2730, "");
        addRow(b.p, kind::HeyasenSyokyo, 0, 1000, 0, 2000, 1);
        addRow(b.p, kind::HeyasenSyokyo, 5000, 1000, 5000, 2000, 2);
        b.p.display.NyuryokuMode = int16_t(t.mode);
        b.saihyoji();
        std::vector<Op> erasers;
        for (const Op& o : b.ops(OpKind::Line))
            if (o.x1 == 0 && o.y1 == 1000 && o.x2 == 0 && o.y2 == 2000) erasers.push_back(o);
        ASSERT_EQ(erasers.size(), 1u) << t.mode;
        EXPECT_EQ(erasers[0].color, t.color) << t.mode;
        EXPECT_EQ(erasers[0].width, t.width) << t.mode;
        for (const Op& o : b.ops(OpKind::Line)) EXPECT_FALSE(o.x1 == 5000 && o.y1 == 1000) << t.mode;
    }
}

// Regions: labels by choice (③, none for 17, "33" for 20, none outside 1..22 whatever the region
// before showed), bold 32/HyojiScale in the region's colour; a selected region is drawn again in
// colour code 5 after all the others, so the edge it shares stays colour code 5.
TEST(YukaHyoji, RegionLabelsAndTheSelectedPass) {
    YukaBord b;
    b.p.display.NyuryokuMode = 11;
    auto region = [&](double x, int choice, int iroCode) {
        const int no = ++b.p.YukaGouseiSu;
        auto rows = b.katachi(kind::YukaGousei, {{x, 0}, {x + 2000, 0}, {x + 2000, 2000}, {x, 2000}}, no);
        for (int r : rows) {
            b.c(col::YukaGouseiSiyo, r) = Cell::integer(int16_t(choice));
            b.c(col::ZumenIro, r) = Cell::integer(int16_t(iroCode));
        }
        return rows;
    };
    region(0, 3, 5);      // selected, shares its right edge with the next
    region(2000, 17, 28);
    region(4000, 20, 28);
    region(6000, 23, 28);
    b.saihyoji();
    std::vector<std::string> labels;
    for (const Op& o : b.ops(OpKind::Text))
        if (o.bold) {
            labels.push_back(o.text);
            EXPECT_NEAR(o.fontSize, 32 / 2.4, 1e-9);
        }
    EXPECT_EQ(labels, (std::vector<std::string>{"③", "33", "③"}));
    // The last line along x = 2000 is the selected region's, in colour code 5.
    Op lastShared;
    for (const Op& o : b.ops(OpKind::Line))
        if (o.x1 == 2000 && o.x2 == 2000 && o.width == 2) lastShared = o;
    EXPECT_EQ(lastShared.color, iroOf(5));
}

// Horizontal braces: width 2, and circles of radius 75 beyond both ends of an oblique one.
TEST(YukaHyoji, BraceCircles) {
    const struct {
        Pt a, b;
        std::vector<Pt> circles;
    } cases[] = {
        {{0, 0}, {1000, 1000}, {{-53, -53}, {1053, 1053}}},
        {{0, 1000}, {1000, 0}, {{-53, 1053}, {1053, -53}}},
        {{1000, 1000}, {0, 0}, {{1053, 1053}, {-53, -53}}},
        {{0, 0}, {1000, 0}, {}},
        {{0, 0}, {0, 1000}, {}},
    };
    for (const auto& t : cases) {
        YukaBord b;
        const int r = addRow(b.p, kind::HiutiHari, t.a.x, t.a.y, t.b.x, t.b.y, 1);
        b.c(col::ZumenIro, r) = Cell::integer(25);
        b.layer(HiutiHariHyoji);
        const auto lines = b.ops(OpKind::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].width, 2);
        EXPECT_EQ(lines[0].color, iroOf(25));
        const auto circles = b.ops(OpKind::Circle);
        ASSERT_EQ(circles.size(), t.circles.size());
        for (std::size_t i = 0; i < circles.size(); ++i) {
            EXPECT_DOUBLE_EQ(circles[i].x1, t.circles[i].x);
            EXPECT_DOUBLE_EQ(circles[i].y1, t.circles[i].y);
            EXPECT_DOUBLE_EQ(circles[i].r, 75);
        }
    }
}

// The floors of the storey below in floor input (colour code 3, "Bal" dotted; nothing on storey
// 1) and of storey 2 in floor-stiffness input on storey 1 (width 3, green; nothing on storey 2).
TEST(YukaHyoji, FloorsOfOtherStoreys) {
    for (int kai : {1, 2}) {
        YukaBord b;
        b.sikaku(0, 0, 1000, 1000, "Bal", 1);
        b.sankaku({{0, 0}, {1000, 0}, {0, 1000}}, Cell::str("和室"), 1);
        b.sikaku(0, 0, 2000, 2000, "", 2);
        b.p.display.HyojiKai = int16_t(kai);
        b.layer(YukaSenHyoji);
        int dotted = 0, solid = 0;
        for (const Op& o : b.ops(OpKind::Line)) {
            EXPECT_EQ(o.color, iroOf(3));
            (o.style == LineStyle::Dot ? dotted : solid)++;
        }
        EXPECT_EQ(dotted, kai == 2 ? 4 : 0);
        EXPECT_EQ(solid, kai == 2 ? 3 : 0);
        b.layer(JokaiYukaSenHyoji);
        const auto lines = b.ops(OpKind::Line);
        EXPECT_EQ(lines.size(), kai == 1 ? 4u : 0u);
        for (const Op& o : lines) {
            EXPECT_EQ(o.width, 3);
            EXPECT_EQ(o.color, (Rgb{0, 192, 0}));
        }
    }
}

// The redraw of floor input puts the colour columns of rotated rectangles and triangles back
// before drawing; a triangle keeps its selection while the select tool holds a numeric move.
TEST(YukaHyoji, FloorInputResetsColourColumns) {
    for (bool pending : {false, true}) {
        YukaBord b;
        b.p.display.NyuryokuMode = 0;
        b.p.display.ToolNo = 6;
        b.p.display.SutiIdoJotai = pending ? 1 : 0;
        const auto rot = b.sikaku(kRotated, "");
        const auto tri = b.sankaku({{0, 0}, {1000, 0}, {0, 1000}}, Cell::str(""));
        for (int r : rot) b.c(col::ZumenIro, r) = Cell::integer(5), b.c(col::KabeBairitu, r) = Cell::integer(0);
        for (int r : tri) b.c(col::ZumenIro, r) = Cell::integer(5), b.c(col::KabeBairitu, r) = Cell::integer(0);
        b.saihyoji();
        for (int r : rot) {
            EXPECT_EQ(b.c(col::ZumenIro, r).num(), 7);
            EXPECT_EQ(b.c(col::KabeBairitu, r).num(), 8);
        }
        for (int r : tri) EXPECT_EQ(b.c(col::ZumenIro, r).num(), pending ? 5 : 7) << pending;
        int selected = 0;
        for (const Op& o : b.ops(OpKind::Line))
            if (o.color == iroOf(5)) ++selected;
        EXPECT_EQ(selected, pending ? 3 : 0);
    }
}

// The editor's highlights: the fill in colour code 4 whatever the fill option, edges and label in
// colour code 5; the rectangle's returns the selection flag (0 once its label was printed).
TEST(YukaHyoji, HighlightsOfOnePickedShape) {
    YukaBord b;
    DisplayState d;
    d.m_hyoji_YukaDEnuri = false;
    d.m_hyoji_Heyamei = true;
    SankakuYukaNyuryokuHyoji(b.s, d, 2.4, {Kado{0, 0}, Kado{3000, 0}, Kado{0, 3000}}, "和室", 0);
    EXPECT_EQ(SikakuYukaNuriHyoji(b.s, d, 2.4, {Kado{0, 0}, Kado{2, 0}, Kado{2, 2}, Kado{0, 2}}, "Ｒ", 0), 0);
    EXPECT_EQ(SikakuYukaNuriHyoji(b.s, d, 2.4, {Kado{0, 0}, Kado{2, 0}, Kado{2, 2}, Kado{0, 2}}, "Ｒ", 1), -1);
    KoyaNuriHyoji(b.s, 2.4, {Kado{0, 0}, Kado{2, 0}, Kado{2, 2}, Kado{0, 2}}, "2.100");
    for (const Op& o : b.ops(OpKind::Polygon)) EXPECT_EQ(o.color, iroOf(4));
    EXPECT_EQ(b.ops(OpKind::Polygon).size(), 4u);
    for (const Op& o : b.ops(OpKind::Line)) EXPECT_EQ(o.color, iroOf(5));
    EXPECT_EQ(b.texts(), (std::vector<std::string>{"和室", "Ｒ", "h=2.100"}));
    const Pt c = YukaBord::centre(b, b.ops(OpKind::Text)[0]);
    EXPECT_NEAR(c.x, 1000, 1e-6);
    EXPECT_NEAR(c.y, 1000, 1e-6);
}

// The underlay: lines and circles in their stored style (a style the board has none for drawn
// solid), texts solid standing on their point and shown only below DxfMojiSu characters; the
// adjacent storey by the overlay choice in colour code 42; a storey whose count is 0 draws nothing.
TEST(BackDataHyoji, StylesTextLimitAndStoreys) {
    YukaBord b;
    auto row = [&](int kai, std::vector<Cell> cells) {
        const int r = ++b.p.BackDataSu[std::size_t(kai)];
        for (std::size_t i = 0; i < cells.size(); ++i) b.p.BackData[std::size_t(kai)](int(i), r) = cells[i];
    };
    auto n = [](double v) { return Cell::dbl(v); };
    row(1, {n(1), n(0), n(0), n(1000), n(0), Cell(), n(2)});      // dotted line
    row(1, {n(2), n(500), n(500), n(300), Cell(), Cell(), n(1)});  // dashed circle
    row(1, {n(3), n(100), n(200), n(250), Cell(), Cell(), Cell::str("一二三四五六七八九")});
    row(1, {n(3), n(100), n(900), n(250), Cell(), Cell(), Cell::str("一二三四五六七八九十")});
    row(1, {n(1), n(0), n(0), n(0), n(1000), Cell(), n(77)});     // unknown style
    row(1, {n(9), n(0), n(0), n(0), n(1000), Cell(), n(0)});      // unknown kind
    row(2, {n(1), n(7), n(7), n(8), n(8), Cell(), n(0)});
    b.p.BackDataSu[3] = 0;
    b.p.BackData[3](0, 1) = n(1);  // left from an earlier read
    b.layer(BackDataSenHyoji);
    const auto lines = b.ops(OpKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].style, LineStyle::Dot);
    EXPECT_EQ(lines[1].style, LineStyle::Solid);
    EXPECT_EQ(lines[0].color, iroOf(44));
    const auto circles = b.ops(OpKind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].style, LineStyle::Dash);
    EXPECT_DOUBLE_EQ(circles[0].r, 300);
    const auto texts = b.ops(OpKind::Text);
    ASSERT_EQ(texts.size(), 1u);  // 9 characters shown, 10 not
    EXPECT_EQ(texts[0].text, "一二三四五六七八九");
    EXPECT_EQ(texts[0].fontName, "ＭＳ Ｐゴシック");
    EXPECT_NEAR(texts[0].fontSize, 0.06 * 250 / 2.4, 1e-12);
    EXPECT_NEAR(texts[0].y1 - texts[0].heightMm * 2.4 * 1440 / 25.4, 200, 1e-6);  // bottom on the point
    EXPECT_EQ(texts[0].color, iroOf(44));

    const struct {
        int kai, option9;
        std::size_t lines;
    } overlays[] = {{1, 2, 1}, {1, 0, 0}, {1, 1, 0}, {2, 0, 2}, {2, 2, 0}, {3, 2, 0}};
    for (const auto& t : overlays) {
        b.p.display.HyojiKai = int16_t(t.kai);
        b.p.display.Option9 = int16_t(t.option9);
        b.layer(BackDataHyoji);
        EXPECT_EQ(b.ops(OpKind::Line).size(), t.lines) << t.kai << "/" << t.option9;
        for (const Op& o : b.ops(OpKind::Line)) EXPECT_EQ(o.color, iroOf(42));
    }
}
