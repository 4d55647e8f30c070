// The snap palette's buttons and status panel 3, the narrow wall-button layout through the swap
// cycle, and the pending polygon on the overlay.
#include <gtest/gtest.h>

#include "board/editor_controls.h"
#include "board/editor_session.h"
#include "model/display_state.h"

using namespace kenmora;

namespace {

struct Host final : EditorHost {
    ScriptedMessages msg;
    void beep() override {}
    Messages& messages() override { return msg; }
};

struct Session {
    Project p;
    SetteiData settei;
    Host host;
    EditorSession s{p, settei, host};
    Session() {
        p.display.HyojiKai = 1;
        s.Option3Click(1);
    }
    TwipBox place(int tool) { return s.controls[controlName("Option2", tool)].place; }
};

}  // namespace

TEST(EditorPalette, SnapKeysNameTheSnapInPanelThree) {
    Session t;
    // F1..F7 choose grid, free, end point, intersection, point on line, perpendicular, mid point;
    // each button sits where its key's order puts it.
    const struct {
        int key;
        const char* mei;
        double left;
    } cases[] = {{112, "グリッド", 30}, {113, "自由", 360},  {114, "端点", 690},  {115, "交点", 1020},
                 {116, "線上点", 1350}, {117, "垂直点", 1680}, {118, "中点", 2010}};
    for (const auto& c : cases) {
        t.s.keyDown(c.key, false);
        EXPECT_EQ(t.s.controls["Panel3"].caption, c.mei) << c.key;
        const int chosen = t.s.controls.chosen("Option1");
        EXPECT_EQ(t.s.controls[controlName("Option1", chosen)].tooltip, c.mei);
        EXPECT_EQ(t.s.controls[controlName("Option1", chosen)].place.left, c.left);
    }
    // While the snap palette is disabled the keys change nothing.
    t.s.controls["Frame1"].enabled = false;
    t.s.keyDown(115, false);
    EXPECT_EQ(t.s.controls["Panel3"].caption, "中点");
}

TEST(EditorPalette, NarrowWallButtonsFollowTheSwapCycle) {
    Session t;
    t.p.display.kabeirekae = "耐力壁Ｋ-Ｔに入替";
    t.s.KabeButtonKirikaeHyoji();
    EXPECT_EQ(t.p.display.kabeirekae, "耐力壁⑪-⑳に入替") << "the narrow layout starts the cycle again";
    EXPECT_EQ(t.s.controls["Frame2"].place.width, 765);
    EXPECT_TRUE(t.s.controls["Command5(12)"].visible);
    EXPECT_EQ(t.s.controls["Command5(12)"].tooltip, "耐力壁⑪-⑳に入替");
    EXPECT_EQ(t.place(8).left, 60);
    EXPECT_EQ(t.place(39).left, 780) << "out of the 765-twip palette";
    // After a swap the caption names Ａ..Ｊ: ⑪..⑳ stand in the two columns, ①..⑩ leave.
    KabeButtonIrekaeHaiti(t.s.controls, "耐力壁Ａ-Ｊに入替");
    EXPECT_EQ(t.place(38).left, 60);
    EXPECT_EQ(t.place(39).left, 390);
    EXPECT_EQ(t.place(39).top, 1470);
    EXPECT_EQ(t.place(47).top, 2790);
    EXPECT_EQ(t.place(8).left, 780);
    EXPECT_EQ(t.place(49).left, 780);
}

TEST(EditorOverlay, PolygonEdgesStayWhileThePolygonIsPending) {
    using K = OverlayFigure::Kind;
    Session t;
    t.s.Option3Click(11);
    t.s.Option1Click(0);
    ASSERT_EQ(t.p.display.ToolNo, 31);
    auto click = [&](double x, double y) {
        t.s.mouseMove(0, false, x, y);
        t.s.mouseUp(1, false, x, y);
    };
    click(0, 0);
    click(1000, 0);
    click(1000, 800);
    // Right after a click: the two edges taken, red and two pixels wide, no rubber band.
    auto figs = t.s.overlayFigures();
    ASSERT_EQ(figs.size(), 2u);
    EXPECT_EQ(figs[0], (OverlayFigure{K::Line, 0, 0, 1000, 0, 0xFF0000, 2, false}));
    EXPECT_EQ(figs[1], (OverlayFigure{K::Line, 1000, 0, 1000, 800, 0xFF0000, 2, false}));
    // The pointer adds the band from the last vertex and the closing band to the first.
    t.s.mouseMove(0, false, 300, 900);
    figs = t.s.overlayFigures();
    ASSERT_EQ(figs.size(), 4u);
    EXPECT_EQ(figs[2], (OverlayFigure{K::Line, 1000, 800, 300, 900, 0xFF0000, 2, false}));
    EXPECT_EQ(figs[3], (OverlayFigure{K::Line, 0, 0, 300, 900, 0xFF0000, 2, false}));
    // Closed with a right click: the region is stored and nothing is left on the overlay.
    t.s.mouseUp(2, false, 300, 900);
    EXPECT_EQ(t.p.ZumenDataSu, 3);
    EXPECT_TRUE(t.s.overlayFigures().empty());
}

// The damper tools are offered only for dampers with a strength, as the last apply found them.
TEST(EditorPalette, DamperToolsFollowTheDamperValues) {
    for (bool siguti : {false, true})
        for (bool kabe : {false, true}) {
            Project p;
            p.SeisinSigutiChk = siguti;
            p.SeisinKabeAri = kabe;
            SetteiData settei;
            Host host;
            EditorSession s{p, settei, host};
            p.display.HyojiKai = 1;
            s.Option3Click(1);
            EXPECT_EQ(s.controls["Option2(36)"].enabled, siguti);
            EXPECT_EQ(s.controls["Option2(48)"].enabled, kabe);
        }
}

// The input-mode palette shows its four rows whole: every shown button lies inside the palette,
// the never-offered ones below its height are not shown, whatever the diagnosis switches offer.
TEST(EditorPalette, TheInputModePaletteShowsNoCutOffRow) {
    for (const bool joint : {false, true}) {
        Session t;
        t.p.SetugoKeisanUMU = joint ? 1 : 0;
        ModePaletteSettei(t.s.controls, t.p);
        const TwipBox frame = t.s.controls["Frame3"].place;
        int shown = 0;
        for (int mode = 0; mode <= 11; ++mode) {
            const ControlState& b = t.s.controls[controlName("Option3", mode)];
            if (!b.visible) continue;
            ++shown;
            EXPECT_LE(b.place.top + b.place.height, frame.height) << "Option3(" << mode << ")";
            EXPECT_LE(b.place.left + b.place.width, frame.width) << "Option3(" << mode << ")";
        }
        EXPECT_EQ(shown, 8) << (joint ? "joint calculation" : "without");
    }
}
