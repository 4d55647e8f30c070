// What the floor-area steps share about the floor parts of the entity table (rectangles, triangles,
// attic storage), each stored as the edge rows of one number.
#pragma once

#include <algorithm>

#include "base/cell.h"
#include "model/project.h"

namespace kenmora {

// The box around both end points of a part's edge rows, the rows taken in the order given.
struct BuhinHako {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
};
inline BuhinHako buhinHako(const CellTable& ZumenData, const int* rows, int n) {
    BuhinHako b;
    for (int k = 0; k < n; ++k) {
        const int r = rows[k];
        const double xs[2] = {ZumenData.num(col::ZumenX1, r), ZumenData.num(col::ZumenX2, r)};
        const double ys[2] = {ZumenData.num(col::ZumenY1, r), ZumenData.num(col::ZumenY2, r)};
        for (int e = 0; e < 2; ++e) {
            if (k == 0 && e == 0) {
                b.minX = b.maxX = xs[0];
                b.minY = b.maxY = ys[0];
                continue;
            }
            b.minX = std::min(b.minX, xs[e]);
            b.maxX = std::max(b.maxX, xs[e]);
            b.minY = std::min(b.minY, ys[e]);
            b.maxY = std::max(b.maxY, ys[e]);
        }
    }
    return b;
}

}  // namespace kenmora
