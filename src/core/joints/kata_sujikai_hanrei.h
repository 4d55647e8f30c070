// The single-brace legend of the frame view in the sub-panel Picture2(15): how many single braces
// of each direction storeys 1 and 2 hold in the view's direction, as controls of a table (the
// panel's group Frame4(19), the count labels Label3(55..58), the storey labels Label3(500..503)
// and the triangles Line4(28..39)).
#pragma once

#include <array>

#include "base/controls.h"
#include "model/project.h"

namespace kenmora {

// Size of the sub-panel while it holds the frame view's legend, twips.
inline constexpr double kHanreiHaba = 1395, kHanreiTaka = 1425;

// The laid-out place of the brace line Line4(i), i 28..39 (x1, y1, x2, y2 in twips): storey 2's
// triangles 34..39 beside the first two entries, storey 1's 28..33 beside the last two.
std::array<double, 4> kataSujikaiSen(int i);

// Adds the legend's controls to the table the first time, then lays them out for the frame view.
void JikugumiKataSujikaiHanrei(ControlTable& t);

// The counts KataSujikaiSu 0..3 into Label3(55..58) (the captions of the project's Label3 too).
void kataSujikaiHanreiSu(ControlTable& t, Project& p);

}  // namespace kenmora
