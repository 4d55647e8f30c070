// End-quarter wall strengths of the four-division method: every recalculation leaves the two wall
// lists of each storey in their presentation order (walls and diagonal-wall parts, independent
// columns, wall-type dampers, joint-type dampers, each group by position) with the start of every
// record coded, lists the elements standing in the two end quarters of each direction in the
// end-quarter wall tables and sums their strengths.
#pragma once

#include "model/kabe_list.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

// The twelve end-quarter wall tables and both strength sums set to 0 (start of every collection).
void TanbuKabeSyokika(Project& p);

// The step of storey s (1..3): sorts both lists of the storey, codes their starts, fills the
// storey's four tables and TanbuTairyokuX/Y(·, s) on top of what they hold. Runs once per
// rebuilt list.
void TanbuTairyoku(Project& p, const SetteiData& settei, int s);

// The steps of the building's storeys: storey 1 always, storey 2 unless one storey, storey 3 for
// three storeys.
void TanbuTairyokuKeisan(Project& p, const SetteiData& settei);

// Sort block of a record's category in a list of direction h (Y lists ascending, X lists
// descending, so that walls come first in both); 0 for a category the collection never writes.
double tanbuBlock(int syubetu, Hoko h);

}  // namespace kenmora
