// The colour code an element of the entity table is entered with, and the repair of a row whose
// stored code would draw it in the board's own colours.
#pragma once

namespace kenmora {

struct Project;

// The code the plan editor gives a new row of the kind (a wall by its specification number:
// ① … ⑩ 10 … 19, ⑪ … ⑳ 50 … 59, Ａ … Ｔ 20); -1 for a kind whose renderers colour it themselves or
// that only comes from files.
int nyuryokuIro(int kind, int ZumenNo);

// Rows 1..ZumenDataSu whose colour code does not stand apart from the board's background and grid
// (a file that stores none gives 0, the background's white) get the code of their kind; the
// selection's code 5 and the codes a row may carry from older versions are kept.
void ZumenIroSeiri(Project& p);

}  // namespace kenmora
