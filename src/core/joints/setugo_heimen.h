// The joint plan of one storey (page 0 of the joint window): a table laid out like the plan, one
// column per X position and one row per Y position of the joint grids, the hardware code above the
// N-value of each column, axis names, through columns in pink, corner columns framed twice,
// hold-down marks and the hardware tally under it. Drawn on any Surface in twips (y down), so the
// printed joint sheets can draw it too. It only reads the grids: the two-decimal truncation of the
// N-values is done on the values shown, never written back.
#pragma once

#include <string>

#include "draw/surface.h"
#include "model/project.h"

namespace kenmora {

// Size of the plan's surface in twips.
struct SetugoHeimenSize {
    double width = 0, height = 0;
};
SetugoHeimenSize setugoHeimenSize(const Project& p);

// Draws storey kai (0 storey 1, 1 storey 2). `setugoSiyo`: the window's 接合部 switch.
void SetugoHeimenHyoji(const Project& p, int kai, bool setugoSiyo, Surface& s);

// The N-value of a grid cell as shown: Fix(100 v) / 100 of its numeric value, 0 for an empty cell.
double setugoHyojiN(const std::string& cell);

// Whether an N-value falls into a hold-down class the user flagged (HDhyojiFlag): class 0
// 1.6 < N ≤ 1.8, 1 up to 2.8, 2 up to 3.7, 3 up to 4.7, 4 up to 5.6, 5 above.
bool hdHyojiClass(const Project& p, double n);

// The axis name of a name cell of the grids ("X3", "Y1" …) for direction 1 (X) or 2 (Y).
std::string setugoJikuMei(const Project& p, int hoko, const std::string& cell);

}  // namespace kenmora
