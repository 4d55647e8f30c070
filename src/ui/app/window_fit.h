// The screens and a window's frame as the place rule of core/app/window_place.h takes them, and
// that rule applied to a window as it opens.
#pragma once

#include <cstddef>
#include <vector>

#include "app/window_place.h"

class QWidget;

namespace kenmora::ui {

// The work area of every screen (the desktop less its task bars and docks), each measure in pixels
// times `scale`; `primary` is the index of the primary screen.
struct ScreenWorkAreas {
    std::vector<ScreenRect> areas;
    std::size_t primary = 0;
};
ScreenWorkAreas screenWorkAreas(double scale = 1);

// The window system's frame around w, in pixels times `scale`: its own once the window exists on
// the platform; before that, that of the window it belongs to (a tool window's main window); none
// when neither is known.
FrameMargins frameMargins(const QWidget* w, double scale = 1);

// A window of fixed size that may still be made as low as `pixels` on a lower screen (its lowest
// control stretches to its foot); 0 takes that back.
void setLeastHeight(QWidget* w, int pixels);

// A top-level window about to show (or shown) brought by the one rule inside the work area of the
// screen it opens on: moved, and made smaller where it can be (a window of fixed size only
// moves, one given a least height is made no lower than that). A window inside, maximised or
// minimised stays as it is.
void fitOnScreen(QWidget* w);

// fitOnScreen now, and once more when the window is first shown on the screen: a window manager
// frames a window (title bar, borders) only once it shows, and only then are the frame's margins
// known (on X11 they are 0 before), so the first fit may have left the frame partly outside. Once
// only for each call: a later move or size of the user's stays as the user made it.
void fitOnScreenAndWhenFramed(QWidget* w);

}  // namespace kenmora::ui
