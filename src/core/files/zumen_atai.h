// The values of the entity table and the axis tables that a data file brings, as the windows make
// them: a code that no list of the attribute editor or the tools gives, or a number beyond what its
// box, its tool or its calculation makes, is read as the nearest value a window makes (or as the
// value a window gives the element by default), and told by name.
#pragma once

#include <string>
#include <vector>

#include "base/suuti_hani.h"

namespace kenmora {

struct Project;
struct SetteiData;

// A value read otherwise than the file holds it: the name of the value (the element, its storey and
// row, the column), the file's value as held and what was read.
struct ZumenHosei {
    std::string mei;
    std::string file;
    std::string yomi;
};

// The widest a shape of the plan may be along either axis, mm: from one side of the plan's bound
// (kZahyoGendo) to the other.
inline constexpr double kHeimenHabaSaidai = 2 * kZahyoGendo;

// Corrects rows 1..ZumenDataSu of q.ZumenData (after the read's own repairs of the table) and the
// axis rows in use, and returns what it corrected, in row order. A row of a kind that no element
// has is emptied (the normalisation then drops it); axis numbers that are none the axis tools give
// are given again as the tools number the lines (settei: the snap distance they compare by).
std::vector<ZumenHosei> zumenAtaiSeiri(Project& q, const SetteiData& settei);


}  // namespace kenmora
