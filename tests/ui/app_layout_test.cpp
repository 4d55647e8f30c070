// The layout step of the main window over its geometry in twips, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ui/app/layout.h"

using namespace kenmora::ui;

namespace {

struct Fixture {
    MainCadGeometry g;
    LayoutMemory mem;
    LayoutInput in;
    Fixture() { startupGeometry(g, 13000, 3); }
    LayoutResult run(double W, double H, int16_t state = 0) {
        in.W = W;
        in.H = H;
        in.state = state;
        return MainCadResize(in, g, mem);
    }
};

}  // namespace

// Board and table heights by window height and storey count.
TEST(MainCadLayout, BoardAndTableHeights) {
    struct Case {
        double H;
        int16_t KaisuNO;
        double mainH, subH, tableTopBelowSub, tableH;
    };
    const Case cases[] = {
        {10600, 1, 9000, 5350, 5400, 3550},  // s = 5350 < 6000
        {12000, 1, 10400, 6000, 6050, 4350},  // s = 6190: second board capped at 6000
        {10600, 0, 9000, 5350, 5400, 3550},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.in.KaisuNO = c.KaisuNO;
        f.run(13000, c.H);
        SCOPED_TRACE(c.H);
        EXPECT_EQ(f.g.main_bord.height, c.mainH);
        EXPECT_EQ(f.g.Sub_bord.height, c.subH);
        EXPECT_EQ(f.g.ShigutiMainBord.top, f.g.Sub_bord.top + c.tableTopBelowSub);
        EXPECT_EQ(f.g.ShigutiMainBord.height, c.tableH);
        EXPECT_EQ(f.g.VScroll1.height, c.tableH - 50);
        EXPECT_EQ(f.g.SSTab1.height, c.H - 1500);
    }
}

TEST(MainCadLayout, ThreeStoreysGiveTheSecondBoardTheWholeHeight) {
    Fixture f;
    f.in.KaisuNO = 2;
    const Box tableBefore = f.g.ShigutiMainBord;
    f.run(13000, 10600);
    EXPECT_EQ(f.g.Sub_bord.height, 9000);
    EXPECT_EQ(f.g.ShigutiMainBord.top, tableBefore.top);
    EXPECT_EQ(f.g.ShigutiMainBord.height, tableBefore.height);
}

TEST(MainCadLayout, ASecondPassAtTheSameHeightLeavesBoardAndTableAlone) {
    Fixture f;
    f.run(13000, 10600);
    f.g.Sub_bord.height = 1234;  // as another step may have left it
    f.g.ShigutiMainBord.top = 4321;
    f.run(13500, 10600);
    EXPECT_EQ(f.g.Sub_bord.height, 1234);
    EXPECT_EQ(f.g.ShigutiMainBord.top, 4321);
    EXPECT_EQ(f.g.main_bord.width, 13500 - 1240);
}

TEST(MainCadLayout, WidthsAndTheWideningOfANarrowWindow) {
    Fixture f;
    LayoutResult r = f.run(13000, 10600);
    EXPECT_EQ(r.newWidth, 0);
    EXPECT_EQ(f.g.main_bord.width, 11760);
    EXPECT_EQ(f.g.Sub_bord.width, 11760);
    EXPECT_EQ(f.g.ShigutiMainBord.width, 11760);
    EXPECT_EQ(f.g.SSTab1.left, (13000 - 12100) / 2.0);

    // Too narrow in the normal state: the window goes back to 12000, the first pass finishes with
    // its own board width.
    r = f.run(11000, 10600);
    EXPECT_EQ(r.newWidth, 12000);
    EXPECT_EQ(f.g.main_bord.width, 10840);
    EXPECT_EQ(f.g.ShigutiMainBord.width, 10840);
    EXPECT_EQ(f.mem.ResizeHabaMae, 12000);

    // Maximised, a narrow window keeps the widths it has.
    r = f.run(9000, 10600, 2);
    EXPECT_EQ(r.newWidth, 0);
    EXPECT_EQ(f.g.main_bord.width, 10840);
}

TEST(MainCadLayout, ALowWindowIsRaisedTo6000) {
    Fixture f;
    f.in.KaisuNO = 1;
    LayoutResult r = f.run(13000, 5000);
    EXPECT_EQ(r.newHeight, 6000);
    EXPECT_EQ(f.g.main_bord.height, 4400);
    EXPECT_EQ(f.g.Sub_bord.height, 2590);
    EXPECT_EQ(f.g.ShigutiMainBord.top, f.g.Sub_bord.top + 2640);
    EXPECT_EQ(f.g.ShigutiMainBord.height, 1710);
    EXPECT_EQ(f.g.SSTab1.height, 4500);

    // Too small both ways: one widening, one raising.
    Fixture both;
    r = both.run(8000, 3000);
    EXPECT_EQ(r.newWidth, 12000);
    EXPECT_EQ(r.newHeight, 6000);
    EXPECT_EQ(both.g.main_bord.width, 10840);
    EXPECT_EQ(both.g.main_bord.height, 4400);

    // Maximised: nothing of the height rules.
    Fixture max;
    const double before = max.g.main_bord.height;
    r = max.run(13000, 5000, 2);
    EXPECT_EQ(r.newHeight, 0);
    EXPECT_EQ(max.g.main_bord.height, before);
}

TEST(MainCadLayout, AMinimisedWindowIsNotLaidOut) {
    Fixture f;
    const MainCadGeometry before = f.g;
    const LayoutResult r = f.run(2000, 1000, 1);
    EXPECT_FALSE(r.ran);
    EXPECT_EQ(f.g.main_bord.width, before.main_bord.width);
    EXPECT_EQ(f.mem.ResizeTakasaMae, 0);
}

// The N-value table's canvas and bar: the short canvas of a one-storey line may go without a bar.
TEST(MainCadLayout, TableCanvasAndBar) {
    struct Case {
        double H;
        bool oneStorey;
        int16_t snow;
        double canvas;
        bool bar;
    };
    const Case cases[] = {
        {10600, true, 1, 3000, false},   // s < 6000, viewport 3550 taller than the canvas
        {8000, true, 1, 3000, true},     // viewport 2510
        {10600, false, 1, 3000, true},   // a line with a second storey keeps its bar
        {10600, false, 2, 4000, true},
        {13000, false, 1, 6300, true},   // s >= 6000, viewport 5350
        {13000, false, 2, 7700, true},
        {16000, false, 1, 6300, false},  // viewport 8350
        {13000, true, 1, 3000, false},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.in.KaisuNO = 1;
        f.in.HyojiMode = 1;
        f.in.SekisetuTiikiNO = c.snow;
        f.in.KaiHaniX2 = {0, c.oneStorey ? 0.0 : 1.0};
        f.run(13000, c.H);
        SCOPED_TRACE(testing::Message() << c.H << (c.oneStorey ? " one storey" : " two storeys"));
        EXPECT_EQ(f.g.ShigutiSubBord.height, c.canvas);
        EXPECT_EQ(f.g.VScroll1.visible, c.bar);
        if (f.g.VScroll1.visible) {
            EXPECT_EQ(f.g.VScroll1.max, c.canvas - f.g.ShigutiMainBord.height);
        }
    }
}

TEST(MainCadLayout, RoomNameListHeight) {
    Fixture f;
    f.in.SetugoKeisanUMU = 1;
    f.run(13000, 6500);  // target 300
    EXPECT_EQ(f.g.List5.height, 400);
    f.in.SetugoKeisanUMU = 0;
    f.run(13000, 10600);
    EXPECT_EQ(f.g.List5.height, 5600);
}

// In the plan view the board gets its user coordinates every pass; the plan is redrawn only on a
// real change of size or state.
TEST(MainCadLayout, PlanBoardCoordinatesAndRedraw) {
    Fixture f;
    f.in.HyojiMode = 0;
    f.in.HyojiScale = 2.4;
    f.in.IdoRyoX = 1000;
    f.in.IdoRyoY = -500;
    LayoutResult r = f.run(13000, 10600);
    EXPECT_TRUE(r.redrawPlan);
    EXPECT_DOUBLE_EQ(f.mem.HyojiCenterX, 2400);
    EXPECT_DOUBLE_EQ(f.mem.HyojiCenterY, -1200);
    EXPECT_DOUBLE_EQ(r.mainScale.width, 2.4 * 11760);
    EXPECT_DOUBLE_EQ(r.mainScale.height, -2.4 * 9000);
    EXPECT_DOUBLE_EQ(r.mainScale.left, 2400 - 2.4 * 11760 / 2);
    EXPECT_DOUBLE_EQ(r.mainScale.top, -1200 + 2.4 * 9000 / 2);
    EXPECT_EQ(f.g.Picture1.width, 11760);

    // A zoom calls the step with the size unchanged: new coordinates, no redraw.
    f.in.HyojiScale = 2.0;
    r = f.run(13000, 10600);
    EXPECT_FALSE(r.redrawPlan);
    EXPECT_DOUBLE_EQ(r.mainScale.width, 2.0 * 11760);

    r = f.run(13000, 10600, 2);  // maximised: the state changed
    EXPECT_TRUE(r.redrawPlan);
    r = f.run(14000, 11000, 2);  // maximised, same state: size changes do not redraw
    EXPECT_FALSE(r.redrawPlan);
    r = f.run(14000, 11000, 0);
    EXPECT_TRUE(r.redrawPlan);

    f.in.HyojiMode = 4;  // survey overview: no plan redraw at all
    r = f.run(15000, 11000, 0);
    EXPECT_FALSE(r.redrawPlan);
}

// The two pages whose bar the window height decides, and the outline page's own bar rule.
TEST(MainCadLayout, SurveyPagesFollowTheWindowHeight) {
    struct Case {
        double H;
        bool deteriorationBar;
        double deteriorationH;
        bool reportBar;
        double reportH;
    };
    const Case cases[] = {
        {10599, true, 10599 - 1500 - 400 - 950, true, 10599 - 1500 - 1500 - 600},
        {10600, false, 7905, true, 10600 - 1500 - 1500 - 600},
        {11699, false, 7905, true, 11699 - 1500 - 1500 - 600},
        {11700, false, 7905, false, 7965},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.run(13000, c.H);
        SCOPED_TRACE(c.H);
        EXPECT_EQ(f.g.deterioration.bar.visible, c.deteriorationBar);
        EXPECT_EQ(f.g.deterioration.viewport.height, c.deteriorationH);
        EXPECT_EQ(f.g.report.bar.visible, c.reportBar);
        EXPECT_EQ(f.g.report.viewport.height, c.reportH);
        EXPECT_EQ(f.g.Frame4_26.top, c.deteriorationH + 500);
        EXPECT_EQ(f.g.Frame4_26.right(), f.g.deterioration.viewport.right());
        EXPECT_EQ(f.g.Frame4_56.left, f.g.deterioration.viewport.left);
    }

    Fixture f;
    f.g.outline.content.height = 20000;
    f.run(13000, 10600);
    EXPECT_TRUE(f.g.outline.bar.visible);
    EXPECT_EQ(f.g.outline.viewport.height, 9100 - 400 - 100);
    EXPECT_EQ(f.g.outline.bar.max, 20000 - 8600);
    EXPECT_EQ(f.g.outline.bar.left, 11925 - 255 - 50);
    EXPECT_EQ(f.g.outline.content.left, -100);
    f.g.outline.content.height = 5000;
    f.run(13000, 10600);
    EXPECT_FALSE(f.g.outline.bar.visible);
    EXPECT_EQ(f.g.outline.content.left, 0);

    // The wall table's viewport makes room for the damper panel unless 制震 is ticked.
    f.g.Check1_1 = false;
    f.run(13000, 10600);
    EXPECT_EQ(f.g.wallTable.viewport.height, 9100 - 400 - 2180);
    EXPECT_EQ(f.g.Picture2_7.top, 9100 - 2055);
    f.g.Check1_1 = true;
    f.run(13000, 10600);
    EXPECT_EQ(f.g.wallTable.viewport.height, 9100 - 400 - 100);
}

// Wall input: the wall display options beside the narrow tool palette or below the wide one.
TEST(MainCadLayout, WallDisplayPanelBesideOrBelowThePalette) {
    Fixture f;
    f.in.NyuryokuMode = 1;
    LayoutResult r = f.run(13000, 10729);
    EXPECT_TRUE(r.kabeButtonKirikae);
    EXPECT_EQ(f.g.Frame2.width, 765);
    EXPECT_EQ(f.g.Picture3_0.top, f.g.Frame2.top);
    EXPECT_EQ(f.g.Picture3_0.left, 120 + 765 + 50);

    r = f.run(13000, 10730);
    EXPECT_TRUE(r.kabeButtonZen);
    EXPECT_EQ(f.g.Frame2.width, 1755);
    EXPECT_EQ(f.g.Picture3_0.top, f.g.Frame2.top + f.g.Frame2.height + 30);
    EXPECT_EQ(f.g.Picture3_0.left, 120);

    // With the joint-results panel shown, the room left under the palette decides.
    f.g.Frame10_0.visible = true;
    f.g.Picture3_0.height = 1000;
    r = f.run(13000, 10600);  // room = 450 + 9000 - 1905 - 3895 - 1500 - 100 = 2050
    EXPECT_TRUE(r.kabeButtonZen);
    f.g.Picture3_0.height = 2051;
    r = f.run(13000, 10600);
    EXPECT_TRUE(r.kabeButtonKirikae);
}

TEST(MainCadLayout, FloatingPanelsAndStartupPlaces) {
    Fixture f;
    EXPECT_EQ(f.g.Frame2.top, 360 + 1545);
    EXPECT_EQ(f.g.List5.width, 890);
    EXPECT_EQ(f.g.wallButtons[0].left, f.g.wallTable.viewport.right() + 40);
    MainCadGeometry wide;
    startupGeometry(wide, 13000, 6);
    EXPECT_EQ(wide.List5.width, 1490);

    f.in.HyojiMode = 0;
    f.run(14000, 10600);
    EXPECT_EQ(f.g.Picture2_3.left, (14000 - f.g.Picture2_3.width) / 2);
    EXPECT_EQ(f.g.Picture2_3.top, 1000);
    EXPECT_EQ(f.g.Picture2_11.left, (14000 - 9065) / 2.0 + 100);
    EXPECT_EQ(f.g.Picture5.top, (10600 - f.g.Picture5.height) / 2);
    EXPECT_EQ(f.g.Picture2_15.top, f.g.main_bord.bottom() - f.g.Picture2_15.height);
    EXPECT_EQ(f.g.Picture2_16.top, f.g.main_bord.top + f.g.Picture1.height + 30);
    EXPECT_EQ(f.g.Frame10_0.top, f.g.main_bord.bottom() - f.g.Frame10_0.height - 30);
    f.in.HyojiMode = 2;
    f.run(14000, 10600);
    EXPECT_EQ(f.g.Picture2_15.left, f.g.Sub_bord.left);
    EXPECT_EQ(f.g.Picture2_15.top, f.g.Sub_bord.top);
}

// The offset panel under the readout strip and clear of the left column: on the board's edge in
// column input, right of the wall attribute panel beside the narrow wall palette, right of the
// wide wall palette.
TEST(MainCadLayout, TheOffsetPanelClearsTheStripAndTheLeftColumn) {
    const struct {
        int16_t mode;
        double H;
        const char* what;
    } cases[] = {{3, 10600, "column input"}, {1, 10600, "wall input, narrow palette"}, {1, 12000, "wall input, wide palette"}};
    for (const auto& c : cases) {
        Fixture f;
        f.in.HyojiMode = 0;
        f.in.NyuryokuMode = c.mode;
        f.g.Picture2_16.height = 1275;  // the taller form of the area move
        const LayoutResult r = f.run(14000, c.H);
        const Box& o = f.g.Picture2_16;
        EXPECT_GE(o.top, f.g.main_bord.top + f.g.Picture1.bottom()) << c.what;
        EXPECT_GE(o.left, f.g.main_bord.left) << c.what;
        std::vector<const Box*> left{&f.g.Frame3, &f.g.Frame2};
        if (c.mode == 1) left.push_back(&f.g.Picture3_0);
        for (const Box* b : left)
            EXPECT_TRUE(b->right() <= o.left || b->bottom() <= o.top || b->top >= o.bottom())
                << c.what << ": a box at " << b->left << "," << b->top << " " << b->width << "x" << b->height;
        if (c.mode == 3) {
            EXPECT_EQ(o.left, f.g.main_bord.left) << c.what;
        } else {
            EXPECT_EQ(c.H < 10730 ? r.kabeButtonKirikae : r.kabeButtonZen, true) << c.what;
        }
    }
}

// The plan board starts right of the widest part of the left column shown, its right edge where
// the window puts it: the wide wall palette (1755 from 120 reached 1875 into a board starting at
// 990, over the Y ruler's numbers), the wall display options under it, a wide room-name list. A
// narrow column gives the board back its laid-out place; the readout strip, the list on the board,
// the offset panel and the legend follow it, and the smallest window holds the strip on the
// narrower board.
TEST(MainCadLayout, TheBoardStartsRightOfTheLeftColumnShown) {
    const struct {
        const char* what;
        int16_t mode;
        double H;
        int16_t roomListWidth;  // SitumeiHyoHaba
        bool roomList;
        double left;
    } cases[] = {
        {"floor input, narrow palette", 0, 10600, 3, false, 990},
        {"wall input, narrow palette", 1, 10600, 3, false, 990},   // the options beside go by the panels' rule
        {"wall input, wide palette", 1, 12000, 3, false, 2025},    // options 120 + 1800 under it, and a gap of 105
        {"floor input, the widest room list", 0, 10600, 6, true, 1665},  // 60 + 1490 + 105, on a whole pixel
        {"floor input, the narrowest room list", 0, 10600, 3, true, 990},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        startupGeometry(f.g, 14000, c.roomListWidth);
        f.g.Frame2.visible = f.g.Frame3.visible = true;
        f.g.List5.visible = c.roomList;
        f.g.Picture3_0.visible = c.mode == 1;
        f.in.HyojiMode = 0;
        f.in.NyuryokuMode = c.mode;
        f.run(14000, c.H);
        const Box& b = f.g.main_bord;
        EXPECT_EQ(b.left, c.left);
        EXPECT_EQ(b.right(), 14000 - 250);
        EXPECT_EQ(std::fmod(b.left, kTwipsPerPixel), 0);
        for (const Box* x : {&f.g.Frame3, &f.g.Frame2, &f.g.List5, &f.g.Picture3_0})
            if (x->visible && !(c.mode == 1 && x == &f.g.Picture3_0 && x->top == f.g.Frame2.top)) {
                EXPECT_LE(x->right(), b.left) << "a box at " << x->left << "," << x->top;
            }
        EXPECT_EQ(f.g.Picture1.width, b.width);
        EXPECT_EQ(f.g.List6.left, b.left);
        EXPECT_GE(f.g.Picture2_16.left, b.left);
        EXPECT_EQ(f.g.Picture2_15.left, b.left);
        // The smallest window leaves the strip whole on the board as it now stands.
        EXPECT_GE(minimumWindowSize(f.g, 11760, 675).width, b.left + 11760 + 250);
        // The column narrows again (the wall input left): the board takes its place back.
        f.in.NyuryokuMode = 3;
        f.g.Frame2.width = 765;
        f.g.List5.visible = f.g.Picture3_0.visible = false;
        boardBesideColumn(f.g);
        EXPECT_EQ(f.g.main_bord.left, 990);
        EXPECT_EQ(f.g.main_bord.right(), 14000 - 250);
    }
}

// The floating panels' placement rule over shown panels, from the bottom of the stack up.
namespace {

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

bool within(const Box& b, const Box& area) {
    return b.left >= area.left && b.top >= area.top && b.right() <= area.right() && b.bottom() <= area.bottom();
}

}  // namespace

// Where a panel would stand, and where it lands: inside the area, on a whole pixel, as near as it
// can be; the readout strip and whatever is to be kept clear stay uncovered.
TEST(PanelPlacement, InsideTheWindowAndClearOfTheStrip) {
    const Box area{0, 360, 13500, 8250};
    const Box strip{990, 450, 12260, 660};
    const struct {
        Box wouldStand;
        double left, top;  // where it lands
        const char* what;
    } cases[] = {
        // The load panel's top in a window 8250 high: (tab height − height) / 2 − 1500 < 0.
        {{2350, -625, 9000, 5000}, 2355, 1125, "above the window"},
        {{6000, 1500, 9000, 5000}, 4500, 1500, "past the right edge"},
        {{2000, 6000, 9000, 5000}, 1995, 3600, "past the bottom"},
        {{2000, 1000, 9000, 6000}, 1995, 1125, "over the strip's foot"},
        {{-300, 2010, 3000, 960}, 0, 2010, "left of the window"},
        {{2000, 2000, 3000, 960}, 1995, 1995, "free: on its pixel"},
    };
    for (const auto& c : cases) {
        std::vector<PanelPlace> stack{{c.wouldStand, false, {}}};
        placePanels(area, {strip}, stack);
        const Box& b = stack[0].box;
        EXPECT_EQ(b.left, c.left) << c.what;
        EXPECT_EQ(b.top, c.top) << c.what;
        EXPECT_TRUE(within(b, area)) << c.what;
        EXPECT_FALSE(overlap(b, strip)) << c.what;
        EXPECT_EQ(std::fmod(b.left, kTwipsPerPixel), 0) << c.what;
        EXPECT_EQ(std::fmod(b.top, kTwipsPerPixel), 0) << c.what;
    }
}

// A panel shown over another leaves the lower one's controls uncovered (it may cover the rest of
// it); one larger than the window shows its top-left corner.
TEST(PanelPlacement, APanelAboveLeavesTheControlsBelowUncovered) {
    const Box area{0, 360, 13500, 8250};
    // The wall element panel with its buttons down its left and a row along its foot.
    PanelPlace wall{{2250, 1200, 9000, 6000}, false, {{120, 120, 1200, 375}, {120, 600, 1200, 375}, {120, 5400, 8700, 375}}};
    // The distances panel would stand over the first button.
    PanelPlace offset{{2100, 1200, 3000, 960}, false, {{60, 60, 900, 300}, {1800, 500, 1100, 375}}};
    std::vector<PanelPlace> stack{wall, offset};
    placePanels(area, {}, stack);
    EXPECT_EQ(stack[0].box.left, 2250);
    EXPECT_EQ(stack[0].box.top, 1200);
    for (const Box& c : wall.controls) {
        const Box under{2250 + c.left, 1200 + c.top, c.width, c.height};
        EXPECT_FALSE(overlap(stack[1].box, under)) << "a control at " << c.left << "," << c.top;
    }
    EXPECT_TRUE(within(stack[1].box, area));
    // Nearest: beside the buttons, not across the window.
    EXPECT_LT(std::abs(stack[1].box.left - 2100) + std::abs(stack[1].box.top - 1200), 2000);

    std::vector<PanelPlace> big{{{500, 500, 20000, 9000}, false, {}}};
    placePanels(area, {}, big);
    EXPECT_EQ(big[0].box.left, area.left);
    EXPECT_EQ(big[0].box.top, area.top);
}

// The board's rulers and axis names stay in sight where the window has room; where it has none,
// the panel still keeps off what is kept clear and hides the least of them.
TEST(PanelPlacement, TheBoardsRulersStayInSightWhereThereIsRoom) {
    const Box area{0, 360, 13500, 8250};
    const Box strip{990, 450, 12260, 660};
    // The board's left ruler and names, and its lower ruler and the names over it.
    const std::vector<Box> rulers{{990, 1110, 1200, 7500}, {990, 7860, 12260, 750}};
    std::vector<PanelPlace> legend{{{990, 7260, 1500, 1350}, false, {}}};
    placePanels(area, {strip}, legend, rulers);
    const Box& b = legend[0].box;
    EXPECT_TRUE(within(b, area));
    EXPECT_FALSE(overlap(b, strip));
    for (const Box& r : rulers) EXPECT_FALSE(overlap(b, r)) << r.left << "," << r.top;
    EXPECT_LT(std::abs(b.left - 990) + std::abs(b.top - 7260), 2500) << "the nearest such place";

    // A window with no such room: the strip stays clear, the rulers covered the least.
    const Box low{0, 360, 3000, 2000};
    const Box lowStrip{0, 360, 3000, 300};
    const std::vector<Box> lowRulers{{0, 660, 600, 1700}, {0, 2060, 3000, 300}};
    std::vector<PanelPlace> big{{{0, 800, 2600, 1500}, false, {}}};
    placePanels(low, {lowStrip}, big, lowRulers);
    EXPECT_FALSE(overlap(big[0].box, lowStrip));
    EXPECT_TRUE(within(big[0].box, low));
    auto hidden = [&](const Box& b) {
        double a = 0;
        for (const Box& r : lowRulers) {
            const double w = std::min(b.right(), r.right()) - std::max(b.left, r.left);
            const double h = std::min(b.bottom(), r.bottom()) - std::max(b.top, r.top);
            if (w > 0 && h > 0) a += w * h;
        }
        return a;
    };
    // As far right as the window lets it, just under the strip: the least it can hide.
    EXPECT_EQ(big[0].box.left, 390);
    EXPECT_EQ(big[0].box.top, 675);
    EXPECT_LT(hidden(big[0].box), hidden({0, 800, 2600, 1500}));
}

// A panel the user dropped stays where it was dropped while it is inside the window, whatever it
// covers; once the window no longer holds it, the rule places it again from there.
TEST(PanelPlacement, ADroppedPanelStaysWhileInsideTheWindow) {
    const Box area{0, 360, 13500, 8250};
    const Box strip{990, 450, 12260, 660};
    std::vector<PanelPlace> stack{{{5000, 600, 3000, 960}, true, {}}};
    placePanels(area, {strip}, stack);
    EXPECT_EQ(stack[0].box.left, 5000);
    EXPECT_EQ(stack[0].box.top, 600);
    stack[0].box = {12000, 8000, 3000, 960};
    placePanels(area, {strip}, stack);
    EXPECT_TRUE(within(stack[0].box, area));
    EXPECT_EQ(stack[0].box.left, 10500);
    EXPECT_EQ(stack[0].box.top, 7650);
}

// Too small a window for what is open: the panel shown last still goes inside it, where it covers
// least of what lies below, so its own controls (the one that closes it) stay in reach.
TEST(PanelPlacement, TooSmallAWindowKeepsTheLastPanelInReach) {
    const Box area{0, 360, 9000, 6000};
    PanelPlace lower{{0, 360, 9000, 6000}, false, {{0, 0, 4500, 6000}}};  // its left half all buttons
    PanelPlace last{{3000, 2000, 6000, 4000}, false, {{5400, 3600, 500, 300}}};
    std::vector<PanelPlace> stack{lower, last};
    placePanels(area, {}, stack);
    const Box& b = stack[1].box;
    EXPECT_TRUE(within(b, area));
    // It covers the least of the lower panel's buttons: pushed to the right edge.
    EXPECT_EQ(b.left, 3000);
}

// The smallest window: the strip's readouts whole on the board, the tallest panel under the strip,
// the left column above the joint-results panel.
TEST(PanelPlacement, TheSmallestWindowHoldsTheStripThePanelsAndTheLeftColumn) {
    MainCadGeometry g;
    startupGeometry(g, 13000, 3);
    const WindowSize s = minimumWindowSize(g, 11760, 675);
    EXPECT_EQ(s.width, 13000);
    EXPECT_GE(s.height, 450 + 660 + 6000 + 675);
    EXPECT_GE(s.height, g.Frame2.bottom() + g.Frame10_0.height + 1150);
    g.Picture2_11.height = 9000;
    EXPECT_GE(minimumWindowSize(g, 11760, 675).height, 450 + 660 + 9000 + 675);
    EXPECT_EQ(minimumWindowSize(g, 13000, 675).width, 14240);
}
