// End-quarter floor areas of the four-division method: how much of the balconies, the attic
// storage and the other floors of each storey (and of the storeys above) lies in each end
// quarter of a storey. Quarter q: 0 left, 1 right (x beyond the quarter lines), 2 bottom, 3 top
// (y beyond them). Each piece is added truncated to 0.0001 m², each cell truncated to 0.01 m²
// once at the end.
#pragma once

#include "model/project.h"

namespace kenmora {

// SikakuTanbuMenseki: balconies (rectangles named "Bal") at 0.4 of their area, axis-aligned ones
// by their bounding box and turned ones cut at the quarter lines.
void SikakuTanbuSyukei(Project& p);

// KoyaTanbuMenseki1..3: attic storage counted as (h / 2.1) × area with the storey's greatest inner
// height h, in the end quarters of its own storey (1) and of the storeys below (2: storey 1,
// 3: storey 2).
void KoyaTanbuSyukei(Project& p);

// SankakuTanbuMenseki, JokaiTanbuMenseki1 and JokaiTanbuMenseki2: every other rectangle and every
// triangle of each storey in its own end quarters, and those of the storeys above over the end
// quarters of storeys 1 and 2. The tables are zeroed first; false when the project has no floor
// groups at all (the sufficiency step then stops).
bool JusokuMensekiSyukei(Project& p);

}  // namespace kenmora
