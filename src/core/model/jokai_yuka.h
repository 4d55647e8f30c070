// Whether a wall of a lower storey has floors of a higher storey over both of its ends.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/project.h"

namespace kenmora {

// For the bearing wall (kind 4, its ends in columns 1..4) or wall-mounted damper (kind 201, its
// wall's ends in columns 26..29) in row `row`: true when both ends lie under rectangle floors
// (kind 2) or triangle floors (kind 5) of storeys above the wall's, within the drawing tolerance
// sakuzuGosa. The caller's JokaiYukaNasiChk becomes 0 when this is true and stays -1 otherwise.
// Attic storage and balcony-type floors do not cover a wall; only the two ends are tested.
bool KabeJokaiYukaHantei(const Project& p, int row, double sakuzuGosa);

// The floors of the storeys above storey `kai`, gathered from the table once, so that many walls of
// that storey are tested without walking the table again for each (the wall collection tests every
// wall of the lower storeys). The table must not change while it is used.
class JokaiYuka {
public:
    JokaiYuka(const Project& p, int kai);
    // KabeJokaiYukaHantei for a wall of storey `kai` with ends (x1, y1) and (x2, y2).
    bool hantei(double x1, double y1, double x2, double y2, double sakuzuGosa) const;

    struct Box {
        double xmin, xmax, ymin, ymax;
    };
    struct Triangle {
        double x[4], y[4];  // vertices, the fourth the first again
    };

private:
    std::vector<Box> rects_;     // complete rectangles, in floor-number order
    std::vector<Triangle> tris_;  // complete triangles, in floor-number order
};

// The floors above each storey, gathered the first time a wall or damper of that storey asks, for a
// run that asks for many (the wall collection, the wall-type dampers). The table must not change
// while it is used.
class JokaiYukaSakuin {
public:
    explicit JokaiYukaSakuin(const Project& p) : p_(p) {}
    // KabeJokaiYukaHantei for a wall of storey kai with ends (x1, y1) and (x2, y2).
    bool hantei(int kai, double x1, double y1, double x2, double y2, double sakuzuGosa);
    // KabeJokaiYukaHantei for the wall or wall-mounted damper in row `row`.
    bool hantei(int row, double sakuzuGosa);

private:
    const Project& p_;
    std::array<std::optional<JokaiYuka>, 4> kai_;  // storeys 0..3; others are gathered per question
};

}  // namespace kenmora
