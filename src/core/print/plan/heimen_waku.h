// The printed plan engine: the frame every plan page of the report draws a storey in, the storey
// painter that draws the construction on it, the brace marks and the joint-type damper symbols.
//
// The frame sizes a plan window from storey 1's floor extents (so every storey shares one window,
// scale and place on the paper), switches the surface to the plan scale (building millimetres, y
// up), draws the window, the axes with their labels, the grid, the floors with their room names
// and the attic-storage areas, and leaves the plan scale set for what the page draws next. Text
// sizes are points divided by the window's reduction S and, on A3, cut to whole points.
#pragma once

#include <functional>

#include <vector>

#include "print/insatu_env.h"

namespace kenmora {

// Plan window and scale of the A4 portrait and the A3 landscape plan pages.
void InsatuHeimenA4(InsatuEnv& e);
void InsatuHeimenA3(InsatuEnv& e);

// The numerically entered rectangular floors and attic-storage areas (four edge rows at any angle);
// called by the frame after its own floors and attic areas.
void InsatuYukaSakuzu(InsatuEnv& e);
void InsatuKoyaSakuzu(InsatuEnv& e);

// The window of storey 1 the frames compute: half width and height in plan millimetres and S.
struct HeimenMado {
    double hanHaba = 0, hanTaka = 0, S = 1;
};
HeimenMado heimenMadoA4(const Project& p);
HeimenMado heimenMadoA3(const Project& p);

// Sets a plan text size: `points` as given, on A3 (HeimenBairitu 1.4) then Fix(size / 1.1).
void planFontSize(InsatuEnv& e, double points);

// One storey's plan as every plan page draws it after its own paper-millimetre parts: the frame
// (A3 when `a3`; in mode 1 that is the A3 storey plan, whose walls widen when S is below 1), the
// storey painter in display mode `mode`, the damper symbols. The painter's and the symbols' failures reach the caller's trap.
void InsatuHeimenKai(InsatuEnv& e, int kai, int mode, bool a3);
// The same with the page's own drawing between the frame and the storey painter (the storey plans
// put the centre marks there, under the walls).
void InsatuHeimenKai(InsatuEnv& e, int kai, int mode, bool a3, const std::function<void(InsatuEnv&)>& underPainter);

}  // namespace kenmora
