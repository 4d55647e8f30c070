// The window's place from the settings and back, and the one rule that fits a place into the work
// area of the screen it opens on. Measures in twips, written as pixels × 15 where they are pixels.
#include "app/window_place.h"

#include <gtest/gtest.h>

#include "base/vb.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kenmora {
namespace {

constexpr double px(double pixels) { return pixels * 15; }

std::string text(const Placement& p) {
    return "state " + std::to_string(p.state) + " at " + std::to_string(p.left / 15) + "," + std::to_string(p.top / 15) +
           " size " + std::to_string(p.width / 15) + "x" + std::to_string(p.height / 15) + " px";
}

bool frameInside(const Placement& p, const FrameMargins& f, const ScreenRect& a) {
    const ScreenRect r = frameRect(p, f);
    return r.left >= a.left && r.top >= a.top && r.left + r.width <= a.left + a.width &&
           r.top + r.height <= a.top + a.height;
}

// A place is kept as stored when its frame fits, and otherwise made to fit by the least change:
// a side larger than the area shrinks to it, then the frame moves inside.
TEST(WindowPlace, FittedIntoTheWorkArea) {
    const ScreenRect small{0, 0, px(1024), px(700)};
    const ScreenRect besideBars{px(60), px(30), px(964), px(670)};  // task bars left and on top
    const FrameMargins wm{px(1), px(24), px(1), px(1)};             // a window manager's frame
    const FrameMargins offscreen{px(2), px(2), px(2), px(2)};
    struct Case {
        const char* what;
        ScreenRect area;
        FrameMargins frame;
        Placement stored, want;
    };
    const Case cases[] = {
        {"fits already, kept to the twip", small, wm, {0, 1507, 1493, 13007, 8001}, {0, 1507, 1493, 13007, 8001}},
        {"fits exactly", small, wm, {0, px(0), px(0), px(1022), px(675)}, {0, px(0), px(0), px(1022), px(675)}},
        {"too tall: the issue's 869×732", small, wm, {0, px(100), px(10), px(869), px(732)},
         {0, px(100), px(0), px(869), px(675)}},
        {"too tall, with the offscreen frame", small, offscreen, {0, px(77), px(0), px(869), px(732)},
         {0, px(77), px(0), px(869), px(696)}},
        {"too wide", small, wm, {0, px(0), px(50), px(1100), px(600)}, {0, px(0), px(50), px(1022), px(600)}},
        {"off to the right and the bottom", small, wm, {0, px(600), px(400), px(800), px(600)},
         {0, px(222), px(75), px(800), px(600)}},
        {"off to the right only", small, {}, {0, px(900), px(20), px(300), px(200)}, {0, px(724), px(20), px(300), px(200)}},
        {"negative position", small, wm, {0, px(-300), px(-50), px(800), px(600)}, {0, px(0), px(0), px(800), px(600)}},
        {"larger than the area both ways", small, wm, {0, px(-10), px(300), px(2000), px(1500)},
         {0, px(0), px(0), px(1022), px(675)}},
        {"maximised: restoring shows it whole", small, wm, {2, px(100), px(10), px(869), px(732)},
         {2, px(100), px(0), px(869), px(675)}},
        {"beside task bars", besideBars, {}, {0, px(0), px(0), px(800), px(600)}, {0, px(60), px(30), px(800), px(600)}},
        {"beside task bars, too large", besideBars, wm, {0, px(0), px(0), px(1366), px(768)},
         {0, px(60), px(30), px(962), px(645)}},
        {"no size: the default, fitted", small, wm, {0, px(10), px(10), 0, -5}, {0, px(10), px(0), 13000, px(675)}},
        {"no screen: as stored", {}, wm, {0, px(-300), px(900), px(2000), px(1500)}, {0, px(-300), px(900), px(2000), px(1500)}},
        {"absurd: 2^31 - 1 everywhere", small, {}, {0, 2147483647, 2147483647, 2147483647, 2147483647},
         {0, 0, 0, px(1024), px(700)}},
    };
    for (const Case& c : cases) {
        const Placement got = fitIntoWorkArea(c.stored, c.area, c.frame);
        EXPECT_EQ(got, c.want) << c.what << ": got " << text(got) << ", want " << text(c.want);
        if (c.area.width > 0) {
            EXPECT_TRUE(frameInside(got, c.frame, c.area)) << c.what;
        }
        // What is fitted fits: the rule leaves it.
        EXPECT_EQ(fitIntoWorkArea(got, c.area, c.frame), got) << c.what;
    }
}

// A window that declares a least size shrinks no further than that: where even that is larger
// than the area, it keeps that size and starts at the area's start (title bar and first controls
// in sight), and a least larger than the window itself keeps the window's size.
TEST(WindowPlace, NoSmallerThanItsLeastSize) {
    const ScreenRect small{0, 0, px(1024), px(700)};
    const FrameMargins wm{px(1), px(24), px(1), px(1)};
    struct Case {
        const char* what;
        LeastSize least;
        Placement stored, want;
    };
    const Case cases[] = {
        {"the attribute editor's tallest layout, least 661", {0, px(661)}, {0, px(100), px(40), px(330), px(1271)},
         {0, px(100), px(0), px(330), px(675)}},
        {"least above the room: the least, at the top", {0, px(690)}, {0, px(100), px(40), px(330), px(1271)},
         {0, px(100), px(0), px(330), px(690)}},
        {"least above the window: the window's size, at the top", {0, px(2000)}, {0, px(100), px(40), px(330), px(1271)},
         {0, px(100), px(0), px(330), px(1271)}},
        {"least width above the room", {px(1100), 0}, {0, px(30), px(10), px(1200), px(400)},
         {0, px(0), px(10), px(1100), px(400)}},
        {"fits: the least changes nothing", {px(900), px(600)}, {0, px(10), px(10), px(300), px(200)},
         {0, px(10), px(10), px(300), px(200)}},
    };
    for (const Case& c : cases) {
        const Placement got = fitIntoWorkArea(c.stored, small, wm, c.least);
        EXPECT_EQ(got, c.want) << c.what << ": got " << text(got) << ", want " << text(c.want);
        EXPECT_EQ(fitIntoWorkArea(got, small, wm, c.least), got) << c.what;
    }
}

// The window opens in the work area holding most of its frame; off every screen, in the primary's.
TEST(WindowPlace, TheScreenItOpensOn) {
    const std::vector<ScreenRect> two{{px(1366), 0, px(1024), px(700)}, {0, 0, px(1366), px(728)}};  // primary second
    struct Case {
        const char* what;
        Placement p;
        std::size_t want;
    };
    const Case cases[] = {
        {"wholly on the small one", {0, px(1400), px(10), px(869), px(600)}, 0},
        {"mostly on the small one", {0, px(1000), px(10), px(869), px(600)}, 0},
        {"mostly on the large one", {0, px(600), px(10), px(869), px(600)}, 1},
        {"off every screen", {0, px(-5000), px(-5000), px(869), px(600)}, 1},
        {"below both", {0, px(100), px(900), px(869), px(600)}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(workAreaFor(c.p, {}, two, 1), two[c.want]) << c.what;
    EXPECT_EQ(workAreaFor({}, {}, {}, 0), ScreenRect{}) << "no screen";
    EXPECT_EQ(workAreaFor({0, px(-5000), 0, 10, 10}, {}, two, 7), two[0]) << "a primary index out of range";
}

// Step 9 from the stored keys, and what the shut-down writes back.
TEST(WindowPlace, FromTheStoreAndBack) {
    const std::vector<ScreenRect> large{{0, 0, px(1366), px(768)}};
    MemorySettingsStore empty;
    // An empty registry: 13000 × 10600, centred, at the top, normal; with or without a screen.
    for (const auto& screens : {std::vector<ScreenRect>{}, large}) {
        const Placement p = startPlacement(loadSettei(empty, "/data"), px(1366), screens);
        EXPECT_EQ(p, (Placement{0, (px(1366) - 13000) / 2, 0, 13000, 10600})) << text(p);
    }
    // Centred on the primary screen at the size it has there.
    const std::vector<ScreenRect> small{{0, 0, px(1024), px(700)}};
    MemorySettingsStore wide;
    wide.write(kSectionSettei, "Settei2", std::to_string(int(px(1100))));
    EXPECT_EQ(startPlacement(loadSettei(wide, "/data"), px(1024), small), (Placement{0, 0, 0, px(1024), px(700)}));

    MemorySettingsStore stored;
    stored.write(kSectionSettei, "Settei0", "300");
    stored.write(kSectionSettei, "Settei1", "450");
    stored.write(kSectionSettei, "Settei4", "1");  // minimised opens normal
    Placement p = startPlacement(loadSettei(stored, "/data"), px(1366), large);
    EXPECT_EQ(p, (Placement{0, 300, 450, 13000, 10600})) << text(p);
    stored.write(kSectionSettei, "Settei4", "2");
    EXPECT_EQ(startPlacement(loadSettei(stored, "/data"), px(1366), large).state, 2);

    // A maximised window writes only its state; a minimised one nothing.
    MemorySettingsStore out;
    savePlacement(out, {2, 1, 2, 3, 4});
    EXPECT_EQ(out.size(), 1u);
    EXPECT_EQ(*out.value(kSectionSettei, "Settei4"), "2");
    savePlacement(out, {1, 1, 2, 3, 4});
    EXPECT_EQ(out.size(), 1u);
    savePlacement(out, {0, 750, 600, 13005, 10500});
    EXPECT_EQ(*out.value(kSectionSettei, "Settei0"), "750");
    EXPECT_EQ(*out.value(kSectionSettei, "Settei2"), "13005");
    EXPECT_EQ(*out.value(kSectionSettei, "Settei4"), "0");
}

// Closed at 869 × 732 on a 1366 × 768 screen, opened on 1024 × 700 and on 1366 × 768 again; and
// stored places no screen can show. What opens is what the next shut-down writes back.
TEST(WindowPlace, ClosedOnOneScreenOpenedOnAnother) {
    const FrameMargins frame{px(2), px(2), px(2), px(2)};
    MemorySettingsStore closed;
    savePlacement(closed, {0, px(248), px(16), px(869), px(732)});
    const SetteiData s = loadSettei(closed, "/data");
    const Placement onSmall = startPlacement(s, px(1024), {{0, 0, px(1024), px(700)}}, 0, frame);
    EXPECT_EQ(onSmall, (Placement{0, px(151), 0, px(869), px(696)})) << text(onSmall);
    const Placement onLarge = startPlacement(s, px(1366), {{0, 0, px(1366), px(768)}}, 0, frame);
    EXPECT_EQ(onLarge, (Placement{0, px(248), px(16), px(869), px(732)})) << text(onLarge);

    const ScreenRect desktop{0, 0, px(1920), px(1080)};
    struct Case {
        const char *left, *top, *width, *height;
        Placement want;
    };
    const Case cases[] = {
        {"300", "450", "13500", "10800", {0, 300, 450, 13500, 10800}},  // as stored
        {"0", "0", "2147483647", "2147483647", {0, 0, 0, px(1920), px(1080)}},
        {"2147483647", "2147483647", "13000", "10600", {0, px(1920) - 13000, px(1080) - 10600, 13000, 10600}},
        {"-2147483648", "-900", "13000", "10600", {0, 0, 0, 13000, 10600}},
        {"300", "450", "0", "-5", {0, 300, 450, 13000, 10600}},  // no size: the default
    };
    for (const Case& c : cases) {
        MemorySettingsStore stored;
        stored.write(kSectionSettei, "Settei0", c.left);
        stored.write(kSectionSettei, "Settei1", c.top);
        stored.write(kSectionSettei, "Settei2", c.width);
        stored.write(kSectionSettei, "Settei3", c.height);
        const Placement p = startPlacement(loadSettei(stored, "/data"), desktop.width, {desktop});
        EXPECT_EQ(p, c.want) << c.left << " " << c.top << " " << c.width << " " << c.height << ": " << text(p);
        MemorySettingsStore out;
        savePlacement(out, p);
        EXPECT_LE(vb::Val(*out.value(kSectionSettei, "Settei2")), desktop.width);
        EXPECT_LE(vb::Val(*out.value(kSectionSettei, "Settei3")), desktop.height);
    }
}

}  // namespace
}  // namespace kenmora
