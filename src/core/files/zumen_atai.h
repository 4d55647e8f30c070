// The values of the entity table and the axis tables that a data file brings, as the windows make
// them: a code that no list of the attribute editor or the tools gives, or a number beyond what its
// box, its tool or its calculation makes, is read as the nearest value a window makes (or as the
// value a window gives the element by default), and told by name. A plan whose storey spans more
// than the result tables' cells can show is no plan of a house: the file is refused.
#pragma once

#include <optional>
#include <string>
#include <vector>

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

// The widest a storey's floors (with its attic storage, floor-stiffness regions and outline) may
// spread in either direction, mm: they then hold at most the 9999.99 ㎡ that the floor-area, load
// and result cells show (kYukaMensekiSaidai), their centres within the cells' ±99.999 m.
inline constexpr double kHeimenHabaSaidai = 99999.9;

// Corrects rows 1..ZumenDataSu of q.ZumenData (after the read's own repairs of the table) and the
// axis rows in use, and returns what it corrected, in row order. A row of a kind that no element
// has is emptied (the normalisation then drops it); axis numbers that are none the axis tools give
// are given again as the tools number the lines (settei: the snap distance they compare by). Each storey's extent is checked: nullopt when
// the plan fits, else the refusal's reason in the window's words.
std::vector<ZumenHosei> zumenAtaiSeiri(Project& q, const SetteiData& settei);
std::optional<std::string> heimenHabaKoeru(const Project& q);


}  // namespace kenmora
