// The printed plan frame: window and scale of both papers, axes, grid labels and lines, floors,
// triangles, erasers and attic areas, and its error path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "print/plan/heimen_waku.h"
#include "print_plan_fixture.h"

using namespace kenmora;
using namespace kenmora::testing;

namespace {

void extents(Project& p, double minX, double maxX, double minY, double maxY) {
    p.HeimenMinX[1] = minX;
    p.HeimenMaxX[1] = maxX;
    p.HeimenMinY[1] = minY;
    p.HeimenMaxY[1] = maxY;
}

int count(const std::vector<std::string>& v, const std::string& t) { return int(std::count(v.begin(), v.end(), t)); }

}  // namespace

// The A4 window is ±10000 while storey 1 lies strictly inside ±9000, then grows by whole metres;
// the A3 window keeps 3:2 with the binding extent 2000 inside it.
TEST(PrintPlanFrame, WindowFollowsStoreyOneExtents) {
    const struct {
        double minX, maxX, minY, maxY;
        double half, S;
    } a4[] = {
        {-8999, 8999, -8999, 8999, 10000, 1}, {0, 9000, 0, 0, 11000, 1.1},   {-9999, 0, 0, 0, 11000, 1.1},
        {0, 0, 0, 10000, 12000, 1.2},         {0, 0, -15500, 0, 17000, 1.7},
    };
    for (const auto& c : a4) {
        Project p;
        extents(p, c.minX, c.maxX, c.minY, c.maxY);
        const HeimenMado m = heimenMadoA4(p);
        EXPECT_EQ(m.hanHaba, c.half) << c.minX << " " << c.maxX << " " << c.minY << " " << c.maxY;
        EXPECT_EQ(m.hanTaka, c.half);
        EXPECT_DOUBLE_EQ(m.S, c.S);
    }
    const struct {
        double minX, maxX, minY, maxY;
        double S, W, H;
    } a3[] = {
        {-6500, 6500, -4000, 4000, 0.6, 9000, 6000},
        {0, 0, 0, 0, 0.2, 3000, 2000},
        {-28000, 0, 0, 0, 2, 30000, 20000},
        {0, 0, 0, 10000, 1.2, 18000, 12000},
    };
    for (const auto& c : a3) {
        Project p;
        extents(p, c.minX, c.maxX, c.minY, c.maxY);
        const HeimenMado m = heimenMadoA3(p);
        EXPECT_NEAR(m.S, c.S, 1e-12) << c.minX << " " << c.maxY;
        EXPECT_NEAR(m.hanHaba, c.W, 1e-9);
        EXPECT_NEAR(m.hanTaka, c.H, 1e-9);
    }
}

// The plan origin and scale on the paper, and the margins' PrinLeft/PrinTop.
TEST(PrintPlanFrame, LeavesThePlanScaleSet) {
    {
        PlanFixture f;
        extents(f.p, 0, 10000, 0, 5000);  // S = 1.2
        f.job.OffsetX = 3;
        f.job.OffsetY = 7;
        InsatuHeimenA4(f.e);
        EXPECT_NEAR(f.s.paperU(0), 105, 1e-9);
        EXPECT_NEAR(f.s.paperV(0), 148.5 - 3500.0 / 120, 1e-9);
        EXPECT_NEAR(f.s.paperU(144) - f.s.paperU(0), 1, 1e-9);  // 1 mm = 120·S
        EXPECT_NEAR(f.s.paperV(144) - f.s.paperV(0), -1, 1e-9);
        EXPECT_EQ(f.job.HeimenSyukusyaku, 1.2);
        EXPECT_EQ(f.job.PrinLeft, 2);
        EXPECT_EQ(f.job.PrinTop, 0);
        EXPECT_FALSE(f.job.InsatuErrorFlag);
    }
    {
        PlanFixture f;
        f.s.setPageSize(PageSize::A3Landscape);
        extents(f.p, -6500, 6500, -4000, 4000);  // S = 0.6
        InsatuHeimenA3(f.e);
        EXPECT_EQ(f.job.HeimenBairitu, 1.4);
        EXPECT_NEAR(f.s.paperU(0), 210, 1e-9);
        EXPECT_NEAR(f.s.paperV(0), 158.5, 1e-9);
        EXPECT_NEAR(f.s.paperU(48) - f.s.paperU(0), 1, 1e-9);        // 80·S
        EXPECT_NEAR(f.s.paperV(0) - f.s.paperV(72 / 1.4), 1, 1e-9);  // 120·S/1.4
        // The window: 375 x 233.33 mm.
        EXPECT_NEAR(f.s.paperU(9000) - f.s.paperU(-9000), 375, 1e-9);
        EXPECT_NEAR(f.s.paperV(-6000) - f.s.paperV(6000), 233.333333, 1e-5);
        EXPECT_EQ(f.job.PrinLeft, 5);
    }
}

// Grid step 455 at S = 1: labels at 910 … 9100 and −910 … −9100 across and up, every other step;
// grid lines only with グリッド印刷; the axes solid on A4, dash-dot on A3.
TEST(PrintPlanFrame, GridLabelsAndLines) {
    for (bool grid : {false, true}) {
        PlanFixture f;
        f.grid(grid);
        InsatuHeimenA4(f.e);
        const auto t = f.texts();
        for (int k = 1; k <= 10; ++k) {
            const std::string n = std::to_string(910 * k);
            EXPECT_EQ(count(t, n), 2) << n;       // across and up
            EXPECT_EQ(count(t, "-" + n), 2) << n;
        }
        EXPECT_EQ(count(t, "455"), 0);
        EXPECT_EQ(count(t, "10010"), 0);
        EXPECT_EQ(t.front(), "X0");
        EXPECT_EQ(f.lines(910, -10000, 910, 10000).size(), grid ? 1u : 0u);
        EXPECT_EQ(f.lines(-10000, -9100, 10000, -9100).size(), grid ? 1u : 0u);
        const auto axis = f.lines(0, -10000, 0, 10000);
        ASSERT_EQ(axis.size(), 1u);
        EXPECT_EQ(axis[0].style, LineStyle::Solid);
        // "910" across: centred on x = 910 + PrinLeft, its top half a text height under the frame.
        const POp* l = f.text("910");
        ASSERT_TRUE(l);
        EXPECT_NEAR(l->x1 + l->widthMm * 120 / 2, 915, 1e-9);
        EXPECT_NEAR(l->y1, -10000 - l->heightMm * 120 / 2, 1e-9);
    }
    PlanFixture a3;
    a3.s.setPageSize(PageSize::A3Landscape);
    InsatuHeimenA3(a3.e);
    EXPECT_EQ(a3.lines(0, -2000 * a3.job.HeimenSyukusyaku * 5, 0, 10000 * a3.job.HeimenSyukusyaku)[0].style,
              LineStyle::DashDot);
}

// A house 9.1 m wide widens the window (S = 1.1), and the numbers of five digits with a sign stand
// as wide as their step: they are printed every second numbered step, and no two texts of the page
// touch, at the corner where the rulers meet neither; on A4 and A3, wider houses too.
TEST(PrintPlanFrame, NoRulerNumberTouchesAnother) {
    for (bool a3 : {false, true})
        for (double width : {9100.0, 12740.0, 18200.0, 30000.0}) {
            PlanFixture f;
            f.grid(true);
            extents(f.p, 0, width, 0, 7280);
            if (a3) f.s.setPageSize(PageSize::A3Landscape);
            a3 ? InsatuHeimenA3(f.e) : InsatuHeimenA4(f.e);
            EXPECT_EQ(touchingTexts(f.ops(PKind::Text)), std::vector<std::string>{}) << (a3 ? "A3 " : "A4 ") << width;
            EXPECT_EQ(f.lines(910, -f.job.HeimenHanTaka, 910, f.job.HeimenHanTaka).size(), 1u);  // the grid stays
        }
    PlanFixture f;
    extents(f.p, 0, 9100, 0, 7280);
    InsatuHeimenA4(f.e);
    ASSERT_EQ(f.job.HeimenSyukusyaku, 1.1);
    // Across, under the frame: every second numbered step; up, beside it, every one.
    std::vector<std::string> across;
    for (const POp& o : f.ops(PKind::Text))
        if (o.y1 < -f.job.HeimenHanTaka) across.push_back(o.text);
    for (const char* shown : {"1820", "-1820", "10920", "-10920", "X0"}) EXPECT_EQ(count(across, shown), 1) << shown;
    for (const char* left : {"910", "-910", "10010", "-10010"}) EXPECT_EQ(count(across, left), 0) << left;
    EXPECT_EQ(count(f.texts(), "910"), 1);
}

// Font sizes are points divided by S, on A3 cut to whole points by Fix(size / 1.1).
TEST(PrintPlanFrame, FontSizesOnBothPapers) {
    const struct {
        bool a3;
        double minX, maxX, minY, maxY;
        double mark, label, room;
    } cases[] = {
        {false, 0, 0, 0, 0, 9, 7, 8},
        {false, 0, 12000, 0, 0, 9 / 1.4, 7 / 1.4, 8 / 1.4},
        {true, -6500, 6500, -4000, 4000, 13, 10, 12},  // 15, 11.67, 13.33 points before the cut
        {true, -13000, 13000, 0, 0, 8, 6, 7},          // S = 1
    };
    for (const auto& c : cases) {
        PlanFixture f;
        extents(f.p, c.minX, c.maxX, c.minY, c.maxY);
        f.sikaku(kind::SikakuYuka, 1, {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}, "和室");
        if (c.a3) f.s.setPageSize(PageSize::A3Landscape);
        c.a3 ? InsatuHeimenA3(f.e) : InsatuHeimenA4(f.e);
        EXPECT_NEAR(f.text("X0")->fontSize, c.mark, 1e-9) << c.a3 << " " << c.maxX;
        EXPECT_NEAR(f.text("910")->fontSize, c.label, 1e-9);
        EXPECT_NEAR(f.text("和室")->fontSize, c.room, 1e-9);
    }
}

// Floors drawn by two clicks: blanked white (unless the grid runs through rooms), outlined in the
// floor colour, the name centred; "Bal" hatched with a thin outline unless BalPriChk; column 14
// hides one floor's name; with GRIDinsatuCHK the frame and grid come after the floors.
TEST(PrintPlanFrame, RectangularFloors) {
    const struct {
        const char* mei;
        bool balPri, gridInRooms, colour, hidden;
        bool blanked, hatched;
        int width;
    } cases[] = {
        {"洋室", false, false, false, false, true, false, 3},
        {"洋室", false, true, true, false, false, false, 3},
        {"Bal", false, false, false, false, true, true, 1},
        {"Bal", true, false, true, false, true, false, 3},
        {"洋室", false, false, false, true, true, false, 3},
    };
    for (const auto& c : cases) {
        PlanFixture f;
        f.settei.BalPriChk = c.balPri;
        f.settei.GRIDinsatuCHK = c.gridInRooms;
        f.colour(c.colour);
        f.sikaku(kind::SikakuYuka, 1, {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}}, c.mei);
        f.c(col::KabeKijunTairyoku, f.p.ZumenDataSu) = Cell::integer(c.hidden ? 1 : 0);
        InsatuHeimenA4(f.e);
        const auto fills = f.ops(PKind::FilledBox);
        EXPECT_EQ(fills.size(), c.blanked ? 1u : 0u) << c.mei << c.balPri << c.gridInRooms;
        const auto boxes = f.ops(PKind::Box);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].x2, 3640);
        EXPECT_EQ(boxes[0].y2, 2730);
        EXPECT_EQ(boxes[0].width, c.width);
        EXPECT_EQ(boxes[0].fillStyle, c.hatched ? FillStyle::DownwardDiagonal : FillStyle::Transparent);
        EXPECT_EQ(boxes[0].color, c.colour ? planIroOf(7) : kBlack);
        const POp* name = f.text(c.mei);
        EXPECT_EQ(name != nullptr, !c.hidden);
        if (name) {
            EXPECT_NEAR(name->x1 + name->widthMm * 60, 1820, 1e-9);
            EXPECT_NEAR(name->y1 - name->heightMm * 60, 1365, 1e-9);
            EXPECT_EQ(name->color, c.colour ? planIroOf(7) : kBlack);
        }
        // The frame's side is drawn before the floor, or after it with the grid in rooms.
        const auto all = f.s.ops();
        const auto side = std::find_if(all.begin(), all.end(), [](const POp& o) {
            return o.kind == PKind::Line && o.x1 == -10000 && o.x2 == -10000;
        });
        const auto box = std::find_if(all.begin(), all.end(), [](const POp& o) { return o.kind == PKind::Box; });
        EXPECT_EQ(side < box, !c.gridInRooms);
    }
}

// A triangle's edges and its name on the centroid; "Bal" never hatched; erasers white and 5 wide;
// rows of other storeys ignored.
TEST(PrintPlanFrame, TrianglesAndErasers) {
    PlanFixture f;
    f.colour(true);
    for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 0}}) {
        const double xs[3] = {0, 3000, 0}, ys[3] = {0, 0, 3000};
        const int r = addRow(f.p, kind::SankakuYuka, xs[a], ys[a], xs[b], ys[b], 1, 1);
        f.c(col::ZumenMei, r) = Cell::str("Bal");
    }
    addRow(f.p, kind::SankakuYuka, 5000, 0, 6000, 0, 2, 1);
    f.p.SankakuYukaSu = 1;
    addRow(f.p, kind::HeyasenSyokyo, 0, 1000, 1000, 1000, 1);
    addRow(f.p, kind::HeyasenSyokyo, 0, 2000, 1000, 2000, 2);
    InsatuHeimenA4(f.e);
    for (auto [x1, y1, x2, y2] : {std::tuple{0, 0, 3000, 0}, {3000, 0, 0, 3000}, {0, 3000, 0, 0}}) {
        const auto l = f.lines(x1, y1, x2, y2);
        ASSERT_EQ(l.size(), 1u) << x1 << "," << y1;
        EXPECT_EQ(l[0].color, planIroOf(7));
        EXPECT_EQ(l[0].width, 3);
    }
    const POp* n = f.text("Bal");
    ASSERT_TRUE(n);
    EXPECT_NEAR(n->x1 + n->widthMm * 60, 1000, 1e-9);
    EXPECT_NEAR(n->y1 - n->heightMm * 60, 1000, 1e-9);
    EXPECT_TRUE(f.ops(PKind::Box).empty());
    // Blanked white before its edges, as one polygon through its corners.
    const auto poly = f.ops(PKind::Polygon);
    ASSERT_EQ(poly.size(), 1u);
    EXPECT_EQ(poly[0].color, kWhite);
    EXPECT_EQ(poly[0].xs, (std::vector<double>{0, 3000, 0}));
    EXPECT_EQ(poly[0].ys, (std::vector<double>{0, 0, 3000}));
    const auto e = f.lines(0, 1000, 1000, 1000);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].color, kWhite);
    EXPECT_EQ(e[0].width, 5);
    EXPECT_TRUE(f.lines(0, 2000, 1000, 2000).empty());
}

// An attic area drawn by two clicks: three dotted lines on each side and each diagonal, in the
// attic colour, KoyaSakuzuAri set. A degenerate area (no diagonal) is drawn without the shifted
// copies and without the error stamp.
TEST(PrintPlanFrame, AtticAreas) {
    {
        PlanFixture f;
        f.colour(true);
        f.sikaku(kind::KoyaMonooki, 1, {{0, 0}, {3000, 0}, {3000, 4000}, {0, 4000}});
        InsatuHeimenA4(f.e);
        EXPECT_TRUE(f.job.KoyaSakuzuAri);
        for (double d : {-10.0, 0.0, 10.0}) {
            EXPECT_EQ(f.lines(d, 0, d, 4000).size(), 1u) << d;
            EXPECT_EQ(f.lines(3000 + d, 0, 3000 + d, 4000).size(), 1u) << d;
            EXPECT_EQ(f.lines(0, 4000 + d, 3000, 4000 + d).size(), 1u) << d;
        }
        // The diagonal (0,0)-(3000,4000), length 5000, shifted by ±10·(−4000, 3000)/5000.
        EXPECT_EQ(f.lines(-8, 6, 2992, 4006).size(), 1u);
        EXPECT_EQ(f.lines(8, -6, 3008, 3994).size(), 1u);
        const auto d = f.lines(0, 4000, 3000, 0);
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].style, LineStyle::Dot);
        EXPECT_EQ(d[0].color, planIroOf(33));
        const auto t = f.texts();
        EXPECT_EQ(std::count(t.begin(), t.end(), "Print Error"), 0);
    }
    {
        PlanFixture f;
        f.sikaku(kind::KoyaMonooki, 1, {{500, 500}, {500, 500}, {500, 500}, {500, 500}});
        InsatuHeimenA4(f.e);
        EXPECT_FALSE(f.job.InsatuErrorFlag);
        EXPECT_TRUE(f.job.KoyaSakuzuAri);
        const auto t = f.texts();
        EXPECT_EQ(std::count(t.begin(), t.end(), "Print Error"), 0);
        // The sides on themselves (two each way) and both diagonals, once each.
        EXPECT_EQ(f.lines(500, 500, 500, 500).size(), 6u);
    }
}

// Numerically entered shapes stand at any angle: a floor rotated by 30° is outlined along its true
// edges with its name on the midpoint of corners 0 and 2, a "Bal" one is not hatched; an attic
// area gives its six segments three times each; rows with a height are not drawn as boxes.
TEST(PrintPlanFrame, NumericallyEnteredShapes) {
    PlanFixture f;
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    std::vector<std::pair<double, double>> v = {{0, 0}, {2000 * c, 2000 * s}, {2000 * c - 1000 * s, 2000 * s + 1000 * c},
                                                {-1000 * s, 1000 * c}};
    f.sikaku(kind::SikakuYuka, 1, v, "Bal", 2.4);
    f.sikaku(kind::KoyaMonooki, 2, {{4000, 0}, {5000, 0}, {5000, 1000}, {4000, 1000}}, "", 1.2);
    InsatuHeimenA4(f.e);
    EXPECT_TRUE(f.ops(PKind::Box).empty());
    ASSERT_EQ(f.ops(PKind::Polygon).size(), 1u);
    EXPECT_EQ(f.ops(PKind::Polygon)[0].xs.size(), 4u);
    EXPECT_EQ(f.ops(PKind::Polygon)[0].ys[2], v[2].second);
    for (int i = 0; i < 4; ++i) {
        const auto l = f.lines(v[i].first, v[i].second, v[(i + 1) % 4].first, v[(i + 1) % 4].second);
        ASSERT_EQ(l.size(), 1u) << i;
        EXPECT_EQ(l[0].width, 3);
    }
    const POp* n = f.text("Bal");
    ASSERT_TRUE(n);
    EXPECT_NEAR(n->x1 + n->widthMm * 60, (v[0].first + v[2].first) / 2, 1e-6);
    EXPECT_NEAR(n->y1 - n->heightMm * 60, (v[0].second + v[2].second) / 2, 1e-6);
    EXPECT_TRUE(f.job.KoyaSakuzuAri);
    for (double d : {-10.0, 0.0, 10.0}) EXPECT_EQ(f.lines(4000, d, 5000, d).size(), 1u) << d;
    EXPECT_EQ(f.lines(4000, 0, 5000, 1000).size(), 1u);
    EXPECT_EQ(f.lines(4000, 1000, 5000, 0).size(), 1u);
}
