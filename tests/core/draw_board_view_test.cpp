// The board's view: zoom steps and their scale, the pan offset in twips, the window zoom and the
// pans with their step limit.
#include <gtest/gtest.h>

#include "draw/board_view.h"
#include "draw/recording_surface.h"
#include "settings/settei.h"

using namespace kenmora;

TEST(BoardView, ZoomStepsKeepTheirScaleAtTheLimitsAndWithoutDrift) {
    BoardView v;
    SetteiData s;
    HyojunHyojiView(v, s);
    EXPECT_EQ(v.ZoomStep, 2);
    EXPECT_DOUBLE_EQ(v.HyojiScale, 2.4);
    // Down to -9 and beyond: the step and the scale stay at the limit.
    for (int i = 0; i < 14; ++i) KakudaiView(v);
    EXPECT_EQ(v.ZoomStep, -9);
    EXPECT_DOUBLE_EQ(v.HyojiScale, 2 + 0.2 * -9);
    for (int i = 0; i < 20; ++i) SyukusyoView(v);
    EXPECT_EQ(v.ZoomStep, 7);
    EXPECT_DOUBLE_EQ(v.HyojiScale, 3.4);
    // Back to the standard step: exactly the scale of that step, whatever the way there.
    for (int i = 0; i < 5; ++i) KakudaiView(v);
    EXPECT_EQ(v.HyojiScale, hyojiScaleOf(2));
}

// The pan offset is held in twips: a zoom keeps the plan origin in place on the screen.
TEST(BoardView, ZoomKeepsThePlanOriginAtItsPlace) {
    BoardView v;
    v.setZoomStep(2);
    v.IdoRyoX = 1000;
    BordScaleSettei(v, 11760, 9000);
    EXPECT_DOUBLE_EQ(v.HyojiCenterX, 2400);
    KakudaiView(v);
    BordScaleSettei(v, 11760, 9000);
    EXPECT_NEAR(v.HyojiCenterX, 2200, 1e-9);
    // The board's user scale: centre, mm per twip, y up.
    EXPECT_NEAR(v.ScaleLeft, 2200 - 2.2 * 11760 / 2, 1e-9);
    EXPECT_NEAR(v.ScaleTop, 2.2 * 9000 / 2, 1e-9);
    EXPECT_NEAR(v.ScaleHeight, -2.2 * 9000, 1e-9);
    EXPECT_NEAR(v.planX(0, 15), v.ScaleLeft, 1e-9);
    EXPECT_NEAR(v.planY(10, 15), v.ScaleTop - 10 * 15 * 2.2, 1e-9);
    RecordingSurface s = RecordingSurface::board(207.43, 158.75);
    BordScaleTekiyo(v, s);
    EXPECT_DOUBLE_EQ(s.scaleLeft(), v.ScaleLeft);
    EXPECT_DOUBLE_EQ(s.scaleHeight(), v.ScaleHeight);
}

TEST(BoardView, WindowZoomCentresOnTheClickRoundedToMetres) {
    const struct {
        double x, y;
        double cx, cy;
        int kaisuX, kaisuY;
    } cases[] = {
        {-2500, 1499, -3000, 1000, -3, 1},  // halves away from zero
        {2500, 0, 3000, 0, 3, 0},
        {499.9, -500, 0, -1000, 0, -1},
    };
    for (const auto& c : cases) {
        BoardView v;
        SetteiData s;  // ZoomBaiRitu 4
        v.IdoRyoX = 777;  // replaced, not added to
        ZoomKakudaiView(v, s, c.x, c.y);
        BordScaleSettei(v, 11760, 9000);
        EXPECT_EQ(v.ZoomStep, -4) << c.x;
        EXPECT_DOUBLE_EQ(v.HyojiScale, 1.2) << c.x;
        EXPECT_NEAR(v.HyojiCenterX, c.cx, 1e-9) << c.x;
        EXPECT_NEAR(v.HyojiCenterY, c.cy, 1e-9) << c.x;
        EXPECT_EQ(v.IdoKaisuX, c.kaisuX);
        EXPECT_EQ(v.IdoKaisuY, c.kaisuY);
    }
    // A second window zoom at the same point leaves the centre and counts the metres again.
    BoardView v;
    SetteiData s;
    ZoomKakudaiView(v, s, -2500, 1499);
    ZoomKakudaiView(v, s, -2500, 1499);
    BordScaleSettei(v, 11760, 9000);
    EXPECT_NEAR(v.HyojiCenterX, -3000, 1e-9);
    EXPECT_EQ(v.IdoKaisuX, -6);
    EXPECT_EQ(v.IdoKaisuY, 2);
}

TEST(BoardView, PansStepThreeMetresUpToNineteenSteps) {
    BoardView v;
    v.setZoomStep(2);
    // Up with IdoKakuninCHK on; the other way with it off; left and right by btnIDO3, btnIDO4.
    const struct {
        int button;
        bool kakunin;
        double dx, dy;
    } cases[] = {{1, true, 0, 3000}, {2, true, 0, -3000}, {3, true, -3000, 0}, {4, true, 3000, 0},
                 {1, false, 0, -3000}, {4, false, -3000, 0}};
    for (const auto& c : cases) {
        BoardView w = v;
        ASSERT_TRUE(IdoView(w, c.button, c.kakunin));
        BordScaleSettei(w, 11760, 9000);
        EXPECT_NEAR(w.HyojiCenterX, c.dx, 1e-9) << c.button << c.kakunin;
        EXPECT_NEAR(w.HyojiCenterY, c.dy, 1e-9) << c.button << c.kakunin;
    }
    for (int i = 0; i < 19; ++i) ASSERT_TRUE(IdoView(v, 1, true));
    const double y = v.IdoRyoY;
    EXPECT_FALSE(IdoView(v, 1, true));  // the twentieth step changes nothing
    EXPECT_EQ(v.IdoKaisuY, 19);
    EXPECT_EQ(v.IdoRyoY, y);
    EXPECT_TRUE(IdoView(v, 2, true));  // one step back pans again
    EXPECT_EQ(v.IdoKaisuY, 18);
}
