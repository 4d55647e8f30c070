// Diagonal bearing walls: a slanted wall is counted in the direction to which it lies closer, with
// its length projected on that direction (in both directions at exactly 45°), in the wall list of
// its storey, and the storey's sums and centres follow at once.
#pragma once

#include "calc/hoyu_tairyoku.h"

namespace kenmora {

// NanameKabeIppan, general method: a part is counted only when its projection reaches
// NanameGosa. Writes ToeiNagasaX/Y.
void NanameKabeIppan(Project& p, const SetteiData& settei, int row, const KabeYoso& e);

// NanameKabeSeimitu, precise method: every part counts; strength per metre from the elements of
// the wall's specification as for a straight wall, stiffness scaled by the projection's share of
// the wall's length. Writes ToeiNagasaX/Y and ToeiRituX/Y.
void NanameKabeSeimitu(Project& p, int row, const KabeYoso& e);

}  // namespace kenmora
