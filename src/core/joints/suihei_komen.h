// The floor-diaphragm multiplier list (page 100 of the joint window): the floor and roof
// specifications with their multipliers, the horizontal angle braces and the project's special
// specifications, and the pick that gives the next floor-stiffness regions their specification.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/project.h"

namespace kenmora {

// One row of ListView1: 番号, 水平構面仕様, 床倍率.
struct SuiheiKomenGyo {
    std::string no, siyo, bairitu;
    bool operator==(const SuiheiKomenGyo&) const = default;
};

// The columns: heading and width in twips (the first holds the item's own, empty, text).
struct SuiheiKomenRetu {
    const char* heading;
    double width;
    bool centred;
};
extern const std::array<SuiheiKomenRetu, 4> kSuiheiKomenRetu;

// The rows in list order (index 1 is the first): 26 fixed rows, then a blank row and the five
// special specifications 31..35 when any of them has a name or a multiplier above 0.
std::vector<SuiheiKomenGyo> suiheiKomenList(const Project& p);

// The pick of list index i (1..): the new SuiheiKomenSentakuNo (0 none, 1..16, 18..22 the special
// specifications, taken only with the floor-stiffness tool and a multiplier above 0).
int suiheiKomenSentaku(const Project& p, int i);

// The caption of Label仕様番号 for a pick.
std::string suiheiKomenSiyoBango(int SuiheiKomenSentakuNo);

}  // namespace kenmora
