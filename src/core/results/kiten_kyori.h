// The distances of the centre of gravity and of the centre of rigidity from the four corners of a
// storey's plan extents, and the corner marks drawn on the plan board. Values of the last
// recalculation; nothing is recalculated.
#pragma once

#include "results/kekka.h"

namespace kenmora {

struct Project;
class Surface;

// The table for storey s: Label5(0..17), whole millimetres with thousands separators.
KekkaCells kitenKyoriHyoji(const Project& p, int s);

// The four corners of storey s's plan extents marked on the plan board (in plan millimetres, y
// up): a red box over the extents, a circle of 50 mm at each corner and its name 80 mm outside.
// HyojiScale: the board's scale, mm per twip, which sizes the names.
void KitenKadoMark(Surface& s, const Project& p, int storey, double HyojiScale);

// The damper count of storey s (content 30 of the reference window): the headings Label7(0..4) and
// the three rows Label8(5 r + c), c 0 mark, 1 count word, 2 strength, 3 X places, 4 Y places.
KekkaCells seisinKanaguHyoji(const Project& p, int s);
// Whether the damper menu opens the count: a damper check box of the survey page is ticked.
bool seisinKanaguAri(const Project& p);

}  // namespace kenmora
