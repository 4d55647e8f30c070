// The input contents list (page 3 of the joint window): which kinds of input the project holds,
// as a one-page table on any Surface in twips. Reads the project only.
#pragma once

#include <array>

#include "draw/surface.h"
#include "model/project.h"

namespace kenmora {

// The 41 presence flags from one pass over the entity table.
std::array<bool, 41> nyuryokuNaiyoFlags(const Project& p);

// Draws the table; returns the height of the board (the last line + 300).
double NyuryokuNaiyoHyoji(const Project& p, Surface& s);

}  // namespace kenmora
