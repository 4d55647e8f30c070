// The background layers of the non-wall modes (axis mode, beams, quarter lines, faint walls and
// columns) and the element layer's marks and labels (braces, hardware plan, joint-type dampers,
// WEE strengths, hanging walls), each as a table of cases on a recording surface.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "board/jiku_hyoji.h"
#include "draw/bord_draw.h"
#include "board/kigo_hyoji.h"
#include "board/zumen_hyoji.h"
#include "board_fixture.h"

using namespace kenmora;
using namespace kenmora::testing;
using bord::kAka;
using bord::kHai;

namespace {

std::string num(double v) {
    char b[32];
    // Values that would round to zero are replaced by 0.0 first; otherwise a rounding remainder
    // such as -0.00001 would print as "-0.0" and fail the comparison with "0.0".
    std::snprintf(b, sizeof b, "%.1f", std::fabs(v) < 0.05 ? 0.0 : v);
    return b;
}
std::string rgb(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

// One drawing call in a few words: kind, points, colour (and fill for a circle), width.
std::string sig(const Op& o) {
    // Circles name their fill only when it is solid, so an unexpected fill shows up as a
    // difference. Texts give no position, because it depends on the measured size; the tests check
    // it separately with tw() and th(). A kind not listed becomes "?", which matches no expected
    // string.
    switch (o.kind) {
    case OpKind::Line: return "L " + num(o.x1) + " " + num(o.y1) + " " + num(o.x2) + " " + num(o.y2) + " " + rgb(o.color) + " w" + std::to_string(o.width);
    case OpKind::Box: return "B " + num(o.x1) + " " + num(o.y1) + " " + num(o.x2) + " " + num(o.y2) + " " + rgb(o.color) + " w" + std::to_string(o.width);
    case OpKind::FilledBox: return "F " + num(o.x1) + " " + num(o.y1) + " " + num(o.x2) + " " + num(o.y2) + " " + rgb(o.color) + " w" + std::to_string(o.width);
    case OpKind::Circle:
        return "C " + num(o.x1) + " " + num(o.y1) + " r" + num(o.r) + " " + rgb(o.color) +
               (o.fillStyle == FillStyle::Solid ? " fill " + rgb(o.fillColor) : "") + " w" + std::to_string(o.width);
    case OpKind::Text: return "T " + o.text + " " + rgb(o.color);
    default: return "?";
    }
}
// Keeps the order of the calls, so comparing two lists also checks what is drawn over what.
std::vector<std::string> sigs(const Bord& b) {
    std::vector<std::string> out;
    for (const Op& o : b.s.ops()) out.push_back(sig(o));
    return out;
}
using V = std::vector<std::string>;

// A text's box in plan millimetres (the height negative: y grows upward).
double tw(const Bord& b, const Op& o) { return o.widthMm * b.s.scaleWidth() / b.s.areaWidthMm(); }
// Negative, since the plan height of the surface is negative; tests that need the size of the text
// take the absolute value.
double th(const Bord& b, const Op& o) { return o.heightMm * b.s.scaleHeight() / b.s.areaHeightMm(); }

const std::string c3 = rgb(iroOf(3));

}  // namespace

// ---- axis mode ----

TEST(TorisinHasiraHyoji, WallsAndColumnsOfEveryStoreyByConstruction) {
    struct Case {
        const char* name;
        int KohoNO;
        int HyojiKai;
        bool himokuzo;  // １階非木造割増
        V want;
    };
    // The figures follow from the rows below: the wall band reaches 20 mm to each side of y = 0,
    // the squares 50 mm around each wall end and around the column at 1000, the circle has radius
    // 250 around 2000, and the box reaches 280 mm around 3000. The platform frame has a hollow
    // band of 75 mm to each side and no columns.
    const Case cases[] = {
        {"conventional: filled band, end squares; columns", 1, 1, false,
         {"F 0.0 -20.0 3640.0 20.0 " + c3 + " w1", "F -50.0 -50.0 50.0 50.0 " + c3 + " w2",
          "F 3590.0 -50.0 3690.0 50.0 " + c3 + " w2", "F 950.0 950.0 1050.0 1050.0 " + c3 + " w2", "C 2000.0 2000.0 r250.0 " + c3 + " w2",
          "B 2720.0 2720.0 3280.0 3280.0 " + c3 + " w2"}},
        {"the through column is left out on storey 1 of a non-timber ground storey", 1, 1, true,
         {"F 0.0 -20.0 3640.0 20.0 " + c3 + " w1", "F -50.0 -50.0 50.0 50.0 " + c3 + " w2",
          "F 3590.0 -50.0 3690.0 50.0 " + c3 + " w2", "F 950.0 950.0 1050.0 1050.0 " + c3 + " w2", "B 2720.0 2720.0 3280.0 3280.0 " + c3 + " w2"}},
        {"... and drawn on storey 2", 1, 2, true,
         {"F 0.0 -20.0 3640.0 20.0 " + c3 + " w1", "F -50.0 -50.0 50.0 50.0 " + c3 + " w2",
          "F 3590.0 -50.0 3690.0 50.0 " + c3 + " w2", "F 950.0 950.0 1050.0 1050.0 " + c3 + " w2", "C 2000.0 2000.0 r250.0 " + c3 + " w2",
          "B 2720.0 2720.0 3280.0 3280.0 " + c3 + " w2"}},
        {"platform frame: wall outlines only", 3, 1, false, {"B 0.0 -75.0 3640.0 75.0 " + c3 + " w2"}},
    };
    for (const Case& c : cases) {
        Bord b;
        b.p.KohoNO = int16_t(c.KohoNO);
        b.p.display.HyojiKai = int16_t(c.HyojiKai);
        b.p.display.NyuryokuMode = 2;
        b.p.survey.Check3[1] = c.himokuzo ? 1 : 0;
        b.kabe(0, 0, 3640, 0, 1, 2);  // a wall of storey 2 shows on every storey
        // The three columns belong to storeys 1, 2 and 3 and are all expected whichever storey is
        // displayed, apart from the through column, which the non-timber ground storey removes on
        // storey 1.
        const int tan = addRow(b.p, kind::Tantyu, 1000, 1000, 0, 0, 1);
        const int tosi = addRow(b.p, kind::ToshiHasira, 2000, 2000, 0, 0, 2);
        const int desu = addRow(b.p, kind::DesumiHasira, 3000, 3000, 0, 0, 3);
        // With width 0 in their rows the columns are still expected at width 2, the width of the
        // wall's end squares drawn just before them.
        for (int r : {tan, tosi, desu}) b.c(col::ZumenSenHaba, r) = Cell::integer(0);
        addRow(b.p, kind::Hari, 0, 3640, 3640, 3640, 1);  // not drawn here
        TorisinHasiraHyoji(b.draw());
        EXPECT_EQ(sigs(b), c.want) << c.name;
    }
}

TEST(TorisinHasiraHyoji, ObliqueWallIsSevenParallelLinesAndFloorsOfAllStoreysAreFaint) {
    Bord b;
    b.kabe(0, 0, 3000, 4000, 1, 3);
    addRow(b.p, kind::SikakuYuka, 0, 0, 5000, 0, 2);
    addRow(b.p, kind::SankakuYuka, 0, 0, 0, 5000, 3);
    addRow(b.p, kind::KoyaMonooki, 0, 0, 0, 5000, 1);
    TorisinHasiraHyoji(b.draw());
    // The count also shows that the three floor rows are not drawn by this layer; they belong to
    // UsuiYukaHyoji below.
    const auto lines = b.ops(OpKind::Line);
    ASSERT_EQ(lines.size(), 7u);
    std::vector<double> offsets;  // distance of each line from the wall, signed across it
    for (const Op& o : lines) {
        EXPECT_EQ(o.width, 2);
        // Projects the start of the line onto the unit perpendicular (4, -3) / 5 of the wall. A
        // line starting at (12, -9) gives (48 + 27) / 5 = 15. Rounding removes the floating-point
        // remainder so that the exact comparison below can hold.
        offsets.push_back(std::round((o.x1 * 4 - o.y1 * 3) / 5));
    }
    // Only the set of offsets counts here, so the order in which the layer draws the seven lines
    // may change.
    std::sort(offsets.begin(), offsets.end());
    EXPECT_EQ(offsets, (std::vector<double>{-15, -10, -5, 0, 5, 10, 15}));
    b.kesu();
    UsuiYukaHyoji(b.draw());
    // Two lines for three rows: the rectangular and the triangular floor appear, the KoyaMonooki
    // row does not.
    EXPECT_EQ(sigs(b), (V{"L 0.0 0.0 5000.0 0.0 " + c3 + " w1", "L 0.0 0.0 0.0 5000.0 " + c3 + " w1"}));
}

TEST(NanameTorisinHyoji, LinesNumberedAtTheirMidpoints) {
    Bord b;
    for (int i = 1; i <= 3; ++i) {
        auto& t = b.p.NanameTorisinData;
        t(1, i) = Cell::dbl(0), t(2, i) = Cell::dbl(1000.0 * i), t(3, i) = Cell::dbl(2000), t(4, i) = Cell::dbl(1000.0 * i + 1000);
    }
    b.p.NanameTorisinSu = 3;
    NanameTorisinHyoji(b.draw());
    const auto texts = b.ops(OpKind::Text);
    ASSERT_EQ(texts.size(), 3u);
    const Op& t3 = texts[2];
    EXPECT_EQ(t3.text, "3");
    EXPECT_EQ(t3.color, iroOf(2));
    EXPECT_TRUE(t3.bold);
    EXPECT_NEAR(t3.x1 + tw(b, t3) / 2, 1000, 1e-6);       // centred on the midpoint (1000, 3500)
    EXPECT_NEAR(t3.y1 + th(b, t3) / 2, 3500, 1e-6);      // textHeight is negative: y grows up
    EXPECT_EQ(b.ops(OpKind::Line)[2].color, iroOf(18));
    EXPECT_EQ(b.ops(OpKind::Line)[2].width, 3);
    // The numbers are drawn bold, and the layer has to switch that off again or texts drawn later
    // on the same surface would be bold too.
    EXPECT_FALSE(b.s.fontBold());
}

TEST(HariHyoji, BandsOfTheDisplayedStoreySelectedOrNot) {
    Bord b;
    const int sel = addRow(b.p, kind::Hari, 0, 0, 3640, 0, 1);
    b.c(col::ZumenIro, sel) = Cell::integer(5);
    const int rev = addRow(b.p, kind::Hari, 1820, 2000, 1820, 0, 1);  // clicked top end first
    b.c(col::ZumenIro, rev) = Cell::integer(31);
    b.c(col::ZumenSenHaba, rev) = Cell::integer(3);
    addRow(b.p, kind::Hari, 0, 5000, 3640, 5000, 2);
    HariHyoji(b.draw());
    // A band reaches 60 mm to each side and past both ends: 0 to 3640 becomes -60 to 3700. The
    // beam with colour 5 gets a fill under its outline, the other an outline alone. The beam
    // entered from y = 2000 down to 0 must give the same ordered box as one entered upward, and
    // the beam of storey 2 stays out.
    EXPECT_EQ(sigs(b), (V{"F -60.0 -60.0 3700.0 60.0 " + rgb(iroOf(4)) + " w1", "B -60.0 -60.0 3700.0 60.0 " + rgb(iroOf(5)) + " w1",
                          "B 1760.0 -60.0 1880.0 2060.0 " + rgb(iroOf(31)) + " w3"}));
}

TEST(YonbunkatuSenHyoji, QuarterLinesAcrossTheVisibleBoard) {
    Bord b;
    // The two Haba values are half sizes around the centre: the expected lines run from -7000 to
    // 7000 and from -9000 to 9000.
    b.v.HyojiCenterX = 0, b.v.HyojiCenterY = 0, b.v.HyojiHabaX = 9000, b.v.HyojiHabaY = 7000;
    b.p.HeimenMinX[1] = 8000, b.p.HeimenMaxX[1] = 0;  // the order of the extents does not matter
    b.p.HeimenMinY[1] = 0, b.p.HeimenMaxY[1] = 6000;
    YonbunkatuSenHyoji(b.draw());
    const std::string c = rgb(iroOf(32));
    // The lines stand at one and three quarters of each extent: 0 to 8000 gives 2000 and 6000, 0
    // to 6000 gives 1500 and 4500. Their ends come from the visible area, not from the plan
    // extent.
    EXPECT_EQ(sigs(b), (V{"L 2000.0 -7000.0 2000.0 7000.0 " + c + " w1", "L 6000.0 -7000.0 6000.0 7000.0 " + c + " w1",
                          "L -9000.0 1500.0 9000.0 1500.0 " + c + " w1", "L -9000.0 4500.0 9000.0 4500.0 " + c + " w1"}));
    EXPECT_EQ(b.ops(OpKind::Line)[0].style, LineStyle::Dot);
    EXPECT_EQ(b.s.lineStyle(), LineStyle::Solid);
    b.kesu();
    b.p.HeimenMaxX[1] = 8000;  // no x extent: no lines at all
    YonbunkatuSenHyoji(b.draw());
    EXPECT_TRUE(b.s.ops().empty());
    // Whichever way the layer ends, the next one finds solid lines.
    EXPECT_EQ(b.s.lineStyle(), LineStyle::Solid);
    b.p.HeimenMaxX[1] = 0;
    b.p.HeimenMaxY[1] = 0;  // no y extent: the x lines alone
    // The recorder needs no clearing before this call, because the previous one drew nothing; the
    // two lines counted next are from here.
    YonbunkatuSenHyoji(b.draw());
    EXPECT_EQ(b.ops(OpKind::Line).size(), 2u);
    EXPECT_EQ(b.s.lineStyle(), LineStyle::Solid);
}

// ---- faint walls and columns ----

TEST(UsuiHasiraKabeHyoji, Cases) {
    struct Case {
        const char* name;
        int KohoNO;
        int HyojiKai;
        bool himokuzo;
        bool kaiko;
        V want;
    };
    // The ending shared by the squares, circles and boxes drawn after the wall: faint colour and
    // the width 3 stored in the wall's row.
    const std::string sq = " " + c3 + " w3";
    // The expected calls follow the order of the rows, hanging wall first. The band itself keeps
    // its own width of 1 or 2, and the stored 3 takes effect from the end squares on. When storey
    // 2 is displayed no wall is drawn first, so the through column has width 1.
    const Case cases[] = {
        {"wall: filled 40 mm band and end squares; a column after it keeps its width", 1, 1, false, false,
         {"L 0.0 2050.0 2000.0 2050.0 " + c3 + " w1", "L 0.0 1950.0 2000.0 1950.0 " + c3 + " w1",
          "F 0.0 -20.0 3640.0 20.0 " + c3 + " w1", "F -50.0 -50.0 50.0 50.0" + sq, "F 3590.0 -50.0 3690.0 50.0" + sq,
          "F 950.0 950.0 1050.0 1050.0" + sq, "C 500.0 500.0 r250.0" + sq, "B 2720.0 2720.0 3280.0 3280.0" + sq}},
        {"wall with an opening: hollow 100 mm band", 1, 1, false, true,
         {"L 0.0 2050.0 2000.0 2050.0 " + c3 + " w1", "L 0.0 1950.0 2000.0 1950.0 " + c3 + " w1",
          "B 0.0 -50.0 3640.0 50.0 " + c3 + " w1", "F -50.0 -50.0 50.0 50.0" + sq, "F 3590.0 -50.0 3690.0 50.0" + sq,
          "F 950.0 950.0 1050.0 1050.0" + sq, "C 500.0 500.0 r250.0" + sq, "B 2720.0 2720.0 3280.0 3280.0" + sq}},
        {"through column of storey 2 left out on storey 1 of a non-timber ground storey", 1, 1, true, false,
         {"L 0.0 2050.0 2000.0 2050.0 " + c3 + " w1", "L 0.0 1950.0 2000.0 1950.0 " + c3 + " w1",
          "F 0.0 -20.0 3640.0 20.0 " + c3 + " w1", "F -50.0 -50.0 50.0 50.0" + sq, "F 3590.0 -50.0 3690.0 50.0" + sq,
          "F 950.0 950.0 1050.0 1050.0" + sq, "B 2720.0 2720.0 3280.0 3280.0" + sq}},
        {"platform frame: hollow 150 mm walls, no columns, hanging walls still", 3, 1, false, false,
         {"L 0.0 2050.0 2000.0 2050.0 " + c3 + " w1", "L 0.0 1950.0 2000.0 1950.0 " + c3 + " w1",
          "B 0.0 -75.0 3640.0 75.0 " + c3 + " w2"}},
        {"another storey: only the through column", 1, 2, false, false, {"C 500.0 500.0 r250.0 " + c3 + " w1"}},
    };
    for (const Case& c : cases) {
        Bord b;
        b.p.KohoNO = int16_t(c.KohoNO);
        b.p.display.HyojiKai = int16_t(c.HyojiKai);
        b.p.survey.Check3[1] = c.himokuzo ? 1 : 0;
        addRow(b.p, kind::TareKosiKabe, 0, 2000, 2000, 2000, 1);
        const int w = b.kabe(0, 0, 3640, 0);
        b.c(col::ZumenSenHaba, w) = Cell::integer(3);
        if (c.kaiko) b.c(col::KabeKaiko, w) = Cell::integer(1);
        addRow(b.p, kind::Tantyu, 1000, 1000, 0, 0, 1);            // width 0: keeps the wall's 3
        addRow(b.p, kind::ToshiHasira, 500, 500, 0, 0, 2);         // entered on storey 2
        addRow(b.p, kind::DesumiHasira, 3000, 3000, 0, 0, 1);
        UsuiHasiraKabeHyoji(b.draw());
        EXPECT_EQ(sigs(b), c.want) << c.name;
    }
}

TEST(UsuiHasiraKabeHyoji, EmptyTableAndZeroLengthWall) {
    Bord b;
    b.p.KohoNO = 3;
    UsuiHasiraKabeHyoji(b.draw());
    EXPECT_TRUE(b.s.ops().empty());
    b.p.KohoNO = 1;
    b.kabe(500, 500, 500, 500);  // no length: a vertical band of no height, no division by zero
    UsuiHasiraKabeHyoji(b.draw());
    // Start and end coincide, so no direction can be computed. The wall is treated as vertical: 20
    // mm to each side of x = 500, from y = 500 to y = 500.
    EXPECT_EQ(sigs(b)[0], "F 480.0 500.0 520.0 500.0 " + c3 + " w1");
}

// ---- brace marks ----

TEST(SujikaiKigo, WorkedFigures) {
    const std::string red = rgb(kAka), blue = rgb(Rgb{0, 0, 255});
    struct Case {
        const char* name;
        int kind;  // 0 by code, 1 circle, 2 cross
        SujikaiKigoData k;
        int KaisuNO;
        bool kaisyu;
        V want;
    };
    // For code 1 the tip is at the wall's midpoint (1000, 0) and the base lies 200 mm back at 800,
    // reaching 100 mm to each side; code 5 puts the base at 1200 instead. In the third row the
    // ends are stored from 3000 down to 0, yet the base is at 1300. The triangle is dropped with
    // KaisuNO 2, while the circle and the cross are still drawn.
    const Case cases[] = {
        {"X wall, code 1", 0, {30, 0, 0, 2000, 0, 1, 1}, 0, false,
         {"L 1000.0 0.0 800.0 100.0 " + red + " w1", "L 1000.0 0.0 800.0 -100.0 " + red + " w1",
          "L 800.0 100.0 800.0 -100.0 " + red + " w1"}},
        {"X wall, code 5: base at 1200", 0, {30, 0, 0, 2000, 0, 5, 1}, 1, false,
         {"L 1000.0 0.0 1200.0 100.0 " + red + " w1", "L 1000.0 0.0 1200.0 -100.0 " + red + " w1",
          "L 1200.0 100.0 1200.0 -100.0 " + red + " w1"}},
        {"Y wall, code 4, ends stored downward", 0, {30, 0, 3000, 0, 0, 4, 2}, 0, false,
         {"L 0.0 1500.0 100.0 1300.0 " + red + " w1", "L 0.0 1500.0 -100.0 1300.0 " + red + " w1",
          "L 100.0 1300.0 -100.0 1300.0 " + red + " w1"}},
        {"three storeys: no triangle", 0, {30, 0, 0, 2000, 0, 1, 1}, 2, false, {}},
        {"code 0: nothing", 0, {30, 0, 0, 2000, 0, 0, 1}, 0, false, {}},
        {"thin single brace: circle at the midpoint", 1, {0, 0, 0, 2000, 0, 0, 1}, 2, false, {"C 1000.0 0.0 r70.0 " + red + " w1"}},
        {"retrofit display: blue circle", 1, {0, 0, 0, 2000, 0, 0, 9}, 0, true, {"C 1000.0 0.0 r70.0 " + blue + " w1"}},
        {"thin cross braces", 2, {0, 0, 0, 2000, 0, 0, 1}, 2, false,
         {"L 920.0 -80.0 1080.0 80.0 " + red + " w1", "L 920.0 80.0 1080.0 -80.0 " + red + " w1"}},
    };
    for (const Case& c : cases) {
        Bord b;
        b.p.KaisuNO = int16_t(c.KaisuNO);
        b.p.KaisyuKabeHyojiChu = c.kaisyu;
        // A width other than the expected 1, so a mark that forgot to set its own width would show
        // w4.
        b.s.setLineWidth(4);
        if (c.kind == 0) SujikaiKigoHyoji(b.draw(), c.k);
        else if (c.kind == 1) SujikaiMaruHyoji(b.draw(), c.k);
        else SujikaiBatuHyoji(b.draw(), c.k);
        EXPECT_EQ(sigs(b), c.want) << c.name;
    }
}

TEST(SujikaiKigo, ObliqueMarkDependsOnTheSlopeOnly) {
    Bord b;
    SujikaiKigoHyoji(b.draw(), SujikaiKigoData{30, 0, 0, 3000, 1000, 1, 3});
    V one = sigs(b);
    b.kesu();
    // The same wall with its ends exchanged and the same code has to give the same three lines in
    // the same order.
    SujikaiKigoHyoji(b.draw(), SujikaiKigoData{30, 3000, 1000, 0, 0, 1, 3});
    EXPECT_EQ(sigs(b), one);
    // Guards the comparison above, which two empty drawings would also satisfy.
    ASSERT_EQ(one.size(), 3u);
}

TEST(SujikaiKigo, ElementLayerDrawsThemThroughItsRowHooks) {
    Bord b;
    b.p.SetugoKeisanUMU = 1;
    const int r = b.kabe(0, 0, 2000, 0);
    b.c(col::SujikaiHoko, r) = Cell::integer(2);
    // A full redraw instead of a direct call, so this checks that the element layer reaches the
    // mark from the wall's row and the code 2 stored in it.
    b.saihyoji();
    // Counts the two sides of the triangle, which run from the tip at x = 1000 to the base at x =
    // 1200. The base itself starts at 1200 and is not counted, and the colour keeps the wall's own
    // lines out.
    int red = 0;
    for (const Op& o : b.ops(OpKind::Line))
        if (o.color == kAka && std::fabs(o.x1 - 1000) < 1e-9 && std::fabs(o.x2 - 1200) < 1e-9) ++red;
    EXPECT_EQ(red, 2);
    EXPECT_EQ(b.p.KataSujikaiSu[1], 1);
}

// ---- hardware plan ----

TEST(KanamonoMojiHyoji, Cases) {
    struct Case {
        const char* name;
        int mode;       // KanamonoHyojiMode
        int kai;
        bool kekka;     // KanamonoKekkaAri
        int flag;       // -1 all classes flagged, else only that class
        const char *code1, *n1, *code2, *n2;
        bool setugo;    // 接合部仕様で金物表示
        const char* siyo;  // joint class at the column
        bool iNasi;
        V want;
    };
    const std::string red = rgb(iroOf(2)), blk = rgb(kBlack), grey = rgb(kHai);
    // The hold-down mark at the column (1000, 2000): a filled circle of radius 170 with the
    // column's square, 50 mm to each side, drawn over it.
    const V mark{"C 1000.0 2000.0 r170.0 " + blk + " fill " + grey + " w1", "F 950.0 1950.0 1050.0 2050.0 " + blk + " w1"};
    // Takes the first list by value and appends to that copy, so the shared mark can be added to
    // several cases without being changed.
    auto plus = [](V a, const V& b) { a.insert(a.end(), b.begin(), b.end()); return a; };
    // The rows for class 1 fix its range from both sides: 1.8 is still outside, 2.8 is inside and
    // 2.81 is outside again. An N-value of 0 gives neither the number nor the mark. On storey 1 an
    // empty position under a storey 2 hold-down gets a pink circle without the square, since no
    // column stands there.
    const Case cases[] = {
        {"codes only", 1, 1, true, -1, "A", "2.0", "", "", false, "1", false, plus({"T A " + red}, mark)},
        {"codes and N-values", 2, 1, true, -1, "A", "2.0", "", "", false, "1", false, plus({"T A " + red, "T 2.00 " + red}, mark)},
        {"off", 3, 1, true, -1, "A", "2.0", "", "", false, "1", false, {}},
        {"no results", 2, 1, false, -1, "A", "2.0", "", "", false, "1", false, {}},
        {"N 0.00 not shown", 2, 1, true, -1, "A", "0", "", "", false, "1", false, {"T A " + red}},
        {"(い) left out while its item is ticked", 2, 1, true, -1, "(い)", "2.0", "", "", false, "1", true, {}},
        {"(い) shown otherwise", 1, 1, true, -1, "(い)", "1.0", "", "", false, "1", false, {"T (い) " + red}},
        {"'-' as ???, a leading * dropped", 1, 2, true, -1, "A", "", "*-", "", false, "1", false, {"T ??? " + red}},
        {"only class 1: 2.8 marked", 1, 1, true, 1, "B", "2.8", "", "", false, "1", false, plus({"T B " + red}, mark)},
        {"only class 1: 1.8 not", 1, 1, true, 1, "B", "1.8", "", "", false, "1", false, {"T B " + red}},
        {"only class 1: 2.81 not", 1, 1, true, 1, "B", "2.81", "", "", false, "1", false, {"T B " + red}},
        {"storey 1 without a column under a storey-2 hold-down: pink circle, no square", 1, 1, true, 5, "", "", "C", "6.0",
         false, "1", false, {"C 1000.0 2000.0 r170.0 " + red + " fill " + rgb(iroOf(4)) + " w1"}},
        {"storey 2 ignores storey 1's N", 1, 2, true, -1, "A", "3.0", "C", "", false, "1", false, {"T C " + red}},
        {"joint class III: its class, no N, no mark", 2, 1, true, -1, "A", "3.0", "", "", true, "3", false, {"T Ⅲ " + red}},
        {"joint class I: the ordinary code", 2, 1, true, -1, "A", "3.0", "", "", true, "1", false,
         plus({"T A " + red, "T 3.00 " + red}, mark)},
        {"storey 3: nothing", 2, 3, true, -1, "A", "3.0", "A", "3.0", false, "1", false, {}},
    };
    for (const Case& c : cases) {
        Bord b;
        Project& p = b.p;
        p.KanamonoHyojiMode = int16_t(c.mode);
        p.display.HyojiKai = int16_t(c.kai);
        p.KanamonoKekkaAri = c.kekka;
        for (int k = 0; k < 6; ++k) p.HDhyojiFlag[std::size_t(k)] = c.flag < 0 || c.flag == k ? 1 : 0;
        p.display.m_hyoji_kanamonoSetugo = c.setugo;
        p.KanamonoIHyojiNasi = c.iNasi ? 1 : 0;
        p.HasiraIchiSuX = 2, p.HasiraIchiSuY = 1;
        // Row and column 0 of the grid hold the coordinates and the positions start at index 2, so
        // cell (2, 2) is the column at (1000, 2000). The values are text.
        p.KanamonoGrid1(0, 2) = "1000", p.KanamonoGrid1(2, 0) = "2000";
        p.KanamonoGrid1(0, 3) = "5000";  // a second X position without any column
        p.KanamonoGrid2(0, 2) = "9999";  // positions come from storey 1's grid only
        p.KanamonoGrid1(2, 2) = c.code1, p.NchiGrid1(2, 2) = c.n1;
        p.KanamonoGrid2(2, 2) = c.code2, p.NchiGrid2(2, 2) = c.n2;
        p.SetugoSiyoGrid1(2, 2) = c.siyo, p.SetugoSiyoGrid2(2, 2) = c.siyo;
        KanamonoMojiHyoji(b.draw());
        EXPECT_EQ(sigs(b), c.want) << c.name;
        const auto t = b.ops(OpKind::Text);
        // Some cases expect no text, and indexing the first element of an empty list would be
        // undefined.
        if (!t.empty()) {
            EXPECT_EQ(t[0].x1, 1100) << c.name;  // 100 mm right of and below the column
            EXPECT_EQ(t[0].y1, 1900) << c.name;
            // The N-value stands 300 mm below the code, at 1600 against 1900.
            if (t.size() > 1) { EXPECT_EQ(t[1].y1, 1600) << c.name; }
        }
    }
}

// ---- joint-type dampers ----

TEST(SeisinSigutiHyoji, TrianglesByPlacementCode) {
    Bord b;
    b.p.SeisinSigutiChk = true;
    // Adds a damper with its placement code; the layer picks the side of the column and the colour
    // from that code.
    auto damper = [&](double x, double y, const Cell& code) {
        const int r = addRow(b.p, kind::SeisinSiguti, x, y, 0, 0, 1);
        b.c(col::SigutiHaiti, r) = code;
    };
    damper(1000, 1000, Cell::integer(2));
    damper(0, 0, Cell::integer(8));   // no such code: nothing
    damper(0, 0, Cell::integer(-1));
    SeisinSigutiHyoji(b.draw());
    auto lines = b.ops(OpKind::Line);
    ASSERT_EQ(lines.size(), 18u);  // 15 hatch lines, base and two sides
    for (int k = 1; k <= 15; ++k) {
        const Op& o = lines[std::size_t(k - 1)];
        EXPECT_NEAR(o.y1, 850 - 200.0 * k / 15, 1e-9);
        EXPECT_NEAR(o.x2 - o.x1, 2 * 200.0 * k / 15, 1e-9);
        EXPECT_EQ(o.color, (Rgb{0, 255, 0}));
    }
    EXPECT_EQ(sig(lines[15]), "L 800.0 650.0 1200.0 650.0 " + rgb(kBlack) + " w1");
    EXPECT_EQ(sig(lines[16]), "L 800.0 650.0 1000.0 850.0 " + rgb(kBlack) + " w1");
    EXPECT_EQ(sig(lines[17]), "L 1200.0 650.0 1000.0 850.0 " + rgb(kBlack) + " w1");

    // Codes 1 and 5: the same triangle to the right, green and yellow; five hatch lines.
    for (int code : {1, 5}) {
        Bord c;
        c.p.SeisinSigutiChk = true;
        // The number of hatch lines is a setting; with 5 the drawing has 5 + 3 = 8 lines, and the
        // last hatch line, l[4], coincides with the base, l[5].
        c.settei.Ybunkatu = 5;
        const int r = addRow(c.p, kind::SeisinSiguti, 0, 0, 0, 0, 1);
        c.c(col::SigutiHaiti, r) = Cell::integer(int16_t(code));
        SeisinSigutiHyoji(c.draw());
        const auto l = c.ops(OpKind::Line);
        ASSERT_EQ(l.size(), 8u);
        EXPECT_EQ(sig(l[4]), "L 350.0 -200.0 350.0 200.0 " + rgb(code == 1 ? Rgb{0, 255, 0} : Rgb{255, 255, 0}) + " w1");
        EXPECT_EQ(sig(l[5]), "L 350.0 -200.0 350.0 200.0 " + rgb(kBlack) + " w1");
    }
    // The damper values not set on the survey pages: nothing, the rows stay.
    b.kesu();
    // The switch alone has to stop the layer, as the damper rows are still in the table.
    b.p.SeisinSigutiChk = false;
    SeisinSigutiHyoji(b.draw());
    EXPECT_TRUE(b.s.ops().empty());
}

// ---- WEE and hanging-wall labels ----

TEST(WeeKabeMojiHyoji, TextsAndPlaces) {
    struct Case {
        const char* name;
        Cell soto, jiku, uti;
        const char* want;
    };
    // The label is the sum of three element strengths, held at an upper limit: 3.9 + 3.8 + 3.5 =
    // 11.2 is shown as 9.8. Code 1 is a special case: three of them give 1.96 together, but beside
    // another code they add nothing. Codes may be stored as integers or as text.
    const Case cases[] = {
        {"all three codes 1", Cell::integer(1), Cell::integer(1), Cell::integer(1), "1.96"},
        {"codes 1, 1, 2: the 1s count 0", Cell::integer(1), Cell::integer(1), Cell::integer(2), "1.7"},
        {"frame 55 as 10W", Cell::integer(0), Cell::integer(55), Cell::integer(0), "3.8"},
        {"3.9 + 3.8 + 3.5 held at 9.8", Cell::str("5"), Cell::integer(55), Cell::str("4"), "9.8"},
    };
    for (const Case& c : cases) {
        Bord b;
        const int r = b.kabe(0, 0, 0, 3000);
        b.c(col::KabeSotoYoso, r) = c.soto, b.c(col::KabeJikugumiYoso, r) = c.jiku, b.c(col::KabeUtiYoso, r) = c.uti;
        WeeKabeMojiHyoji(b.draw(), b.p.ZumenData, r);
        const auto t = b.ops(OpKind::Text);
        ASSERT_EQ(t.size(), 1u) << c.name;
        EXPECT_EQ(t[0].text, c.want) << c.name;
        // A vertical wall: right edge 100 mm left of it, top 0.75 text heights above its middle.
        EXPECT_NEAR(t[0].x1 + tw(b, t[0]), -100, 1e-9);
        EXPECT_NEAR(t[0].y1, 1500 + 0.75 * std::fabs(th(b, t[0])), 1e-9);
        EXPECT_EQ(b.ops(OpKind::FilledBox).size(), 2u);  // the end columns
    }
}

TEST(WeeKabeMojiHyoji, GatesByModeAndConstruction) {
    Bord b;
    const int r = b.kabe(0, 0, 2000, 0);
    b.p.display.NyuryokuMode = 0;  // floor input: squares, no label
    WeeKabeMojiHyoji(b.draw(), b.p.ZumenData, r);
    EXPECT_EQ(b.ops(OpKind::FilledBox).size(), 2u);
    EXPECT_TRUE(b.ops(OpKind::Text).empty());
    b.kesu();
    b.p.KohoNO = 3;  // platform frame: no squares
    b.p.display.NyuryokuMode = 1;
    WeeKabeMojiHyoji(b.draw(), b.p.ZumenData, r);
    EXPECT_TRUE(b.ops(OpKind::FilledBox).empty());
    const auto t = b.ops(OpKind::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0].x1 + tw(b, t[0]) / 2, 1000, 1e-9);  // class 1: centred, bottom 50 above
    // The y coordinate is the top of the text, so subtracting the height gives its bottom edge, 50
    // mm above the wall.
    EXPECT_NEAR(t[0].y1 - std::fabs(th(b, t[0])), 50, 1e-9);
}

TEST(DentoKabeMojiHyoji, TraditionalHangingWallsOnly) {
    Bord b;
    b.p.KohoNO = 2;
    // One horizontal row and one vertical row of different kinds cover both texts and both
    // placements: the first is centred above x = 1000, the second ends at 3000 - 100 = 2900.
    addRow(b.p, kind::TareKosiKabe, 0, 0, 2000, 0, 1);
    addRow(b.p, kind::TareKabe, 3000, 0, 3000, 2000, 1);
    b.p.ZumenData(col::ZumenSenHaba, 1) = Cell::integer(1);
    ZumenHyoji(b.draw());
    auto t = b.ops(OpKind::Text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "垂腰");
    EXPECT_NEAR(t[0].x1 + tw(b, t[0]) / 2, 1000, 1e-9);
    EXPECT_NEAR(t[0].y1 - std::fabs(th(b, t[0])), 50, 1e-9);
    EXPECT_EQ(t[1].text, "垂壁");
    EXPECT_NEAR(t[1].x1 + tw(b, t[1]), 2900, 1e-9);
    b.kesu();
    b.p.KohoNO = 1;  // conventional construction: the element layer labels no hanging wall
    ZumenHyoji(b.draw());
    EXPECT_TRUE(b.ops(OpKind::Text).empty());
    b.kesu();
    b.p.KohoNO = 2;
    b.p.display.NyuryokuMode = 0;
    // Calls the label function directly, which shows that the floor mode is refused by the
    // function itself and not just by the layer that calls it.
    DentoKabeMojiHyoji(b.draw(), b.p.ZumenData, 1);
    EXPECT_TRUE(b.ops(OpKind::Text).empty());
}
