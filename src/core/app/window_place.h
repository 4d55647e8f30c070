// Where a window opens on the screen: the main window's place stored at the last shut-down, a tool
// window's remembered corner. One rule fits each into the work area of the screen it opens on, so
// that no part of a window closed on a larger screen (the main window's status bar, a tool
// window's buttons) lies off a smaller one. A place that fits is kept exactly as stored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kenmora {

class SettingsStore;
struct SetteiData;

// A rectangle of the screen, in one unit throughout (the start-up works in twips).
struct ScreenRect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// The window system's frame around a window's client area: title bar and borders.
struct FrameMargins {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The least size a window can take: a side of 0 or less has none. A window of fixed size gives
// its size; a window that can be made lower than it is (its lowest control reaching down to its
// foot) gives the height down to which that still shows everything.
struct LeastSize {
    double width = 0, height = 0;
};

// A window's place as the settings keep it: the frame's top-left corner and the client area's
// size. state: 0 normal, 2 maximised (the place is then the one restoring the window shows).
struct Placement {
    int16_t state = 0;
    double left = 0, top = 0, width = 13000, height = 10600;
    bool operator==(const Placement&) const = default;
};

// The frame of a place: its top-left corner and the client size with the margins around it.
ScreenRect frameRect(const Placement& p, const FrameMargins& frame);

// The work area a window opens in: of the screens' work areas, the one holding the largest part of
// its frame; the primary one when none holds any of it. Empty when no area is given.
ScreenRect workAreaFor(const Placement& p, const FrameMargins& frame, const std::vector<ScreenRect>& workAreas,
                       std::size_t primary = 0);

// The one rule. A place whose frame lies inside the work area is kept as it is. Otherwise a frame
// wider or taller than the area is made as wide or as tall as the area, though never smaller than
// the least size, and the frame moves the least that brings it inside; a frame that stays larger
// than the area on a side starts at the area's start there (title bar and first controls in
// sight). A size of 0 or less is the default size. The state is kept: a maximised window's place
// is fitted too, so that restoring the window shows it whole. An empty area (no screen) keeps the
// place.
Placement fitIntoWorkArea(const Placement& p, const ScreenRect& area, const FrameMargins& frame = {},
                          const LeastSize& least = {});

// The start-up's place from Settei0..Settei4: a stored left of 0 centres the window on a screen
// screenWidth wide; a stored state of 1 (minimised) opens the window in the normal state. With
// the screens' work areas given, the place is fitted into the one it opens in (workAreaFor) by
// the rule above. What is fitted is what the shut-down saves back.
Placement startPlacement(const SetteiData& settei, double screenWidth, const std::vector<ScreenRect>& workAreas = {},
                         std::size_t primary = 0, const FrameMargins& frame = {});

// The shut-down's placement keys: in the normal state Settei0..Settei3, in every state but
// minimised (1) Settei4.
void savePlacement(SettingsStore& store, const Placement& p);

}  // namespace kenmora
