// Lengths of the walls without openings on the outer lines of a storey's plan extent, from which
// the survey page derives the other-strength factor αw of the general method.
#pragma once

#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

// MukaikoNagasaX / MukaikoNagasaY of one storey, m, not rounded.
struct MukaikoNagasa {
    double X = 0;  // walls along x: the smaller of the sums on the lines of minimum and maximum y
    double Y = 0;  // walls along y: the smaller of the sums on the lines of minimum and maximum x
    bool operator==(const MukaikoNagasa&) const = default;
};

// MukaikoKabeNagasa for storey s (1..3; any other storey measures nothing): every bearing wall
// without opening of the storey whose both ends lie within SakuzuGosa of one outer line of the
// storey's extent adds its length to the first such line, in the order bottom, top, left, right.
MukaikoNagasa MukaikoKabeNagasa(const Project& p, const SetteiData& settei, int s);

}  // namespace kenmora
