#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "draw/recording_surface.h"

using namespace kenmora;
using Kind = RecordingSurface::Kind;

// The printed plan's A3 scale: different factors across and up, y up. Corners map to the corners
// of the printable area, user points to paper millimetres, and measured text takes the sign of
// the axis (negative heights when y grows upward).
TEST(RecordingSurface, MapsAnAnisotropicYUpScale) {
    RecordingSurface s;
    ASSERT_TRUE(s.setPageSize(PageSize::A3Landscape));
    EXPECT_DOUBLE_EQ(s.areaWidthMm(), 420);
    EXPECT_DOUBLE_EQ(s.areaHeightMm(), 297);
    // 1 mm = 80 plan mm across and 85.714 up, origin at the centre of the sheet.
    const double hx = 420 * 80 / 2, hy = 297 * (120 / 1.4) / 2;
    ASSERT_TRUE(s.setScale(-hx, hy, hx, -hy));
    EXPECT_LT(s.scaleHeight(), 0);

    const struct {
        double x, y, u, v;
    } points[] = {{-hx, hy, 0, 0}, {hx, -hy, 420, 297}, {0, 0, 210, 148.5}, {8000, 8571.4, 310, 48.5}};
    for (const auto& p : points) {
        s.line(p.x, p.y, p.x, p.y);
        const auto& op = s.last();
        EXPECT_NEAR(op.u1, p.u, 1e-3) << p.x << "," << p.y;
        EXPECT_NEAR(op.v1, p.v, 1e-3) << p.x << "," << p.y;
    }

    s.setFontSize(10);  // fake metrics: 10 pt high, 5 pt a byte
    const double mm = 10 * kMmPerPoint;
    EXPECT_NEAR(s.textWidth("ＡＢ"), 2 * mm * 80, 1e-9);
    EXPECT_NEAR(s.textHeight("ＡＢ"), -mm * 120 / 1.4, 1e-9);
    EXPECT_NEAR(s.textWidth("AB"), mm * 80, 1e-9);

    // A circle is round on paper: its radius is measured across.
    s.circle(0, 0, 800);
    EXPECT_NEAR(s.last().rMm, 10, 1e-12);
}

TEST(RecordingSurface, MillimetreScaleFollowsThePrintableArea) {
    RecordingSurface s(6, 4);  // unprintable margins
    EXPECT_DOUBLE_EQ(s.offsetXMm(), 6);
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 210 - 12);
    EXPECT_DOUBLE_EQ(s.scaleHeight(), 297 - 8);
    s.setPageSize(PageSize::A3Landscape);
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 420 - 12);
    s.line(10, 20, 30, 40);
    const auto& op = s.last();
    EXPECT_DOUBLE_EQ(op.u1, 10);
    EXPECT_DOUBLE_EQ(op.v2, 40);

    // A user scale keeps its corners when the paper changes; the millimetre scale comes back.
    s.setScale(0, 0, 100, 100);
    s.setPageSize(PageSize::A4Portrait);
    s.newPage();
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 100);
    s.setMillimetreScale();
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 198);
}

TEST(RecordingSurface, RefusesADegenerateScaleAndSkipsPointsThatAreNotNumbers) {
    RecordingSurface s;
    s.setScale(0, 100, 50, 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(s.setScale(0, 0, 0, 10));
    EXPECT_FALSE(s.setScale(0, 5, 10, 5));
    EXPECT_FALSE(s.setScale(0, 0, inf, 10));
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 50);  // unchanged
    s.line(0, 0, nan, 1);
    s.box(inf, 0, 1, 1);
    s.circle(0, 0, nan);
    s.printAt(nan, 0, "x");
    EXPECT_TRUE(s.pages().empty());
}

// Pages start when something is drawn: repeated new pages and a new page before the end make
// no empty sheet; the paper set between pages belongs to the next page drawn on, and a page
// already drawn on keeps its own.
TEST(RecordingSurface, StartsPagesLazily) {
    RecordingSurface s;
    s.newPage();  // nothing drawn yet
    s.printAt(10, 10, "　");
    s.setPageSize(PageSize::A3Landscape);  // while page 1 is open
    EXPECT_DOUBLE_EQ(s.areaWidthMm(), 210);  // still drawing on A4
    s.line(0, 0, 10, 10);
    s.newPage();
    EXPECT_DOUBLE_EQ(s.areaWidthMm(), 420);  // the next page is A3
    s.newPage();
    s.box(0, 0, 5, 5);
    s.newPage();
    s.setPageSize(PageSize::A4Portrait);
    s.line(0, 0, 1, 1);
    s.newPage();
    s.endDocument();
    s.line(0, 0, 1, 1);  // after the end: dropped

    ASSERT_EQ(s.pages().size(), 3u);
    EXPECT_EQ(s.pages()[0].size, PageSize::A4Portrait);
    EXPECT_EQ(s.pages()[0].ops.size(), 2u);
    EXPECT_EQ(s.pages()[1].size, PageSize::A3Landscape);
    EXPECT_EQ(s.pages()[2].size, PageSize::A4Portrait);
    EXPECT_EQ(s.droppedOps(), 1);
    EXPECT_TRUE(s.ended());
}

TEST(RecordingSurface, BoardHasOneAreaAndGoesOnAfterAPass) {
    RecordingSurface s = RecordingSurface::board(300, 200);
    EXPECT_FALSE(s.setPageSize(PageSize::A3Landscape));
    s.clear();
    s.endDocument();
    s.newPage();
    s.line(0, 0, 1, 1);
    ASSERT_EQ(s.pages().size(), 1u);
    EXPECT_EQ(s.pages()[0].ops.size(), 2u);
    EXPECT_DOUBLE_EQ(s.areaWidthMm(), 300);
}

// Each call is recorded with the state it was drawn in: the fore colour when no colour is given,
// the fill of outlined boxes and circles, a filled box filled with its own colour, the pen width
// at least 1, the font and the text background.
TEST(RecordingSurface, RecordsTheResolvedState) {
    RecordingSurface s;
    const Rgb red{255, 0, 0}, grey{192, 192, 192}, blue = Rgb::fromLong(0xFF0000);
    EXPECT_EQ(blue, (Rgb{0, 0, 255}));
    EXPECT_EQ(grey.toLong(), 12632256);
    s.setForeColor(red);
    s.setLineWidth(0);
    s.setLineStyle(LineStyle::Dot);
    s.line(0, 0, 10, 0);
    s.line(0, 0, 10, 0, blue);
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(10);
    s.setFillStyle(FillStyle::DownwardDiagonal);
    s.setFillColor(grey);
    s.box(0, 0, 5, 5);
    s.filledBox(0, 0, 5, 5, grey);
    s.circle(3, 3, 1);
    s.setFontName("ＭＳ Ｐゴシック");
    s.setFontSize(10.5);
    s.setFontBold(true);
    s.setTextOpaque(true);
    s.printAt(20, 30, "- 12 -");

    const auto ops = s.ops();
    ASSERT_EQ(ops.size(), 6u);
    EXPECT_EQ(ops[0].color, red);
    EXPECT_EQ(ops[0].width, 1);
    EXPECT_EQ(ops[0].style, LineStyle::Dot);
    EXPECT_EQ(ops[1].color, blue);
    EXPECT_EQ(ops[2].kind, Kind::Box);
    EXPECT_EQ(ops[2].color, red);
    EXPECT_EQ(ops[2].fillStyle, FillStyle::DownwardDiagonal);
    EXPECT_EQ(ops[2].fillColor, grey);
    EXPECT_EQ(ops[3].kind, Kind::FilledBox);
    EXPECT_EQ(ops[3].fillStyle, FillStyle::Solid);
    EXPECT_EQ(ops[3].fillColor, grey);
    EXPECT_EQ(ops[3].width, 10);
    EXPECT_EQ(ops[4].kind, Kind::Circle);
    EXPECT_EQ(ops[4].fillStyle, FillStyle::DownwardDiagonal);
    const auto& t = ops[5];
    EXPECT_EQ(t.kind, Kind::Text);
    EXPECT_EQ(t.text, "- 12 -");
    EXPECT_EQ(t.color, red);
    EXPECT_EQ(t.fontName, "ＭＳ Ｐゴシック");
    EXPECT_DOUBLE_EQ(t.fontSize, 10.5);
    EXPECT_TRUE(t.bold);
    EXPECT_TRUE(t.opaque);
    EXPECT_EQ(t.backColor, kWhite);
    EXPECT_DOUBLE_EQ(t.x1, 20);
    EXPECT_DOUBLE_EQ(t.y1, 30);
    EXPECT_NEAR(t.widthMm, 6 * 10.5 / 2 * kMmPerPoint, 1e-12);
}

// Lines, boxes and circles leave the current position where the next text of a caller that
// relies on it starts; a printed text moves it to its right end.
TEST(RecordingSurface, MovesTheCurrentPosition) {
    RecordingSurface s;
    s.setFontSize(10);
    s.line(1, 2, 3, 4);
    EXPECT_DOUBLE_EQ(s.currentX(), 3);
    EXPECT_DOUBLE_EQ(s.currentY(), 4);
    s.circle(7, 8, 1);
    EXPECT_DOUBLE_EQ(s.currentX(), 7);
    s.printAt(10, 20, "ab");
    s.print("cd");
    const auto texts = s.ops(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_DOUBLE_EQ(texts[1].x1, 10 + s.textWidth("ab"));
    EXPECT_DOUBLE_EQ(texts[1].y1, 20);
    EXPECT_DOUBLE_EQ(s.currentX(), 10 + s.textWidth("abcd"));
}

// A polygon fill is one call with its corners in both units, in the given colour or the fore
// colour; too few corners or a corner that is not a number draw nothing; the shorter list counts.
TEST(RecordingSurface, RecordsAPolygonFillAsOneCall) {
    RecordingSurface s = RecordingSurface::board(100, 50);
    ASSERT_TRUE(s.setScale(0, 500, 1000, 0));  // 10 units a millimetre, y up
    const double xs[] = {100, 300, 200, 999}, ys[] = {100, 100, 400};
    s.fillPolygon(xs, ys, Rgb{1, 2, 3});
    const auto polys = s.ops(Kind::Polygon);
    ASSERT_EQ(polys.size(), 1u);
    const auto& op = polys[0];
    EXPECT_EQ(op.xs, (std::vector<double>{100, 300, 200}));
    EXPECT_EQ(op.ys, (std::vector<double>{100, 100, 400}));
    EXPECT_EQ(op.us, (std::vector<double>{10, 30, 20}));
    EXPECT_EQ(op.vs, (std::vector<double>{40, 40, 10}));
    EXPECT_EQ(op.color, (Rgb{1, 2, 3}));
    EXPECT_EQ(op.fillStyle, FillStyle::Solid);

    s.setForeColor(Rgb{9, 9, 9});
    const double sq[] = {0, 10, 10, 0};
    s.fillPolygon(sq, sq);
    EXPECT_EQ(s.last().color, (Rgb{9, 9, 9}));
    EXPECT_EQ(s.last().xs.size(), 4u);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double two[] = {0, 1}, bad[] = {0, nan, 5};
    s.fillPolygon(two, two);
    s.fillPolygon(bad, xs);
    EXPECT_EQ(s.ops(Kind::Polygon).size(), 2u);
}

// A centred text has its box centred on the point whichever way y runs.
TEST(RecordingSurface, CentresATextOnAPoint) {
    for (bool yUp : {true, false}) {
        RecordingSurface s = RecordingSurface::board(100, 100);
        ASSERT_TRUE(yUp ? s.setScale(0, 1000, 1000, 0) : s.setScale(0, 0, 1000, 1000));
        s.setFontSize(10);
        s.printCentred(500, 500, "ＡＢ");
        const auto& t = s.last();
        const double w = s.textWidth("ＡＢ"), h = s.textHeight("ＡＢ");
        EXPECT_NEAR(t.x1, 500 - w / 2, 1e-9) << yUp;
        EXPECT_NEAR(t.y1, 500 + std::fabs(h) / 2 * (yUp ? 1 : -1), 1e-9) << yUp;
        EXPECT_NEAR((t.v1 + t.v2) / 2, 50, 1e-9) << yUp;  // centred on paper too
    }
}
