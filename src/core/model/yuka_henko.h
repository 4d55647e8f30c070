// The floors as the floor areas are computed from them. The floor-area breakdown's areas were
// taken for the floors as they stood; an edit that changes a floor, a triangle, an attic area or
// a balcony switches the required strength back to the plan's areas (UtiwakeMensekiChk off),
// whichever command made it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/project.h"

namespace kenmora {

// The kinds whose rows make floor areas: rectangle and triangle floors, attic areas, and the
// balcony rectangles and triangles of files.
bool yukaSyubetu(int kind);

// The floor rows of the table in table order, each with the cells the floor-area step reads
// (kind, ends, name or attic height, storey, the numeric shape and the attribute) by their values,
// as the calculation reads them. The colour and the line width are left out (a selection's colour
// is no change), and so is the floor number, which the tidy renumbers without a change of area.
class YukaKioku {
public:
    explicit YukaKioku(const Project& p);
    bool operator==(const YukaKioku& o) const = default;

private:
    struct Gyo {
        std::array<double, 10> suti;  // kind, X1, Y1, X2, Y2, storey, 11, 12, 13, attribute
        std::string mei;              // room name, or the attic's height
        bool operator==(const Gyo&) const = default;
    };
    std::vector<Gyo> gyo_;
};

// Switches the breakdown's areas off when the floors differ from `mae`: true when they did.
bool yukaHenkoUtiwakeKaijo(Project& p, const YukaKioku& mae);

}  // namespace kenmora
