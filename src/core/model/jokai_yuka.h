// Whether a wall of a lower storey has floors of a higher storey over both of its ends.
#pragma once

#include "model/project.h"

namespace kenmora {

// For the bearing wall (kind 4, its ends in columns 1..4) or wall-mounted damper (kind 201, its
// wall's ends in columns 26..29) in row `row`: true when both ends lie under rectangle floors
// (kind 2) or triangle floors (kind 5) of storeys above the wall's, within the drawing tolerance
// sakuzuGosa. The caller's JokaiYukaNasiChk becomes 0 when this is true and stays -1 otherwise.
// Attic storage and balcony-type floors do not cover a wall; only the two ends are tested.
bool KabeJokaiYukaHantei(const Project& p, int row, double sakuzuGosa);

}  // namespace kenmora
