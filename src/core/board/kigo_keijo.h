// Geometry of the small marks that the plan board and the printed plans both draw: the brace marks
// at a wall's midpoint and the joint-type damper triangle beside a column. Only the figure lives
// here; each renderer chooses its pen, colour and the cross's size and draws the lines it returns.
#pragma once

#include <optional>
#include <vector>

#include "draw/bord_draw.h"
#include "board/layers.h"

namespace kenmora {

// The frame of a braced wall: M its midpoint, u the unit vector along it toward its upper end
// (increasing x for direction classes 1 and 3, increasing y for 2 and 4, whatever the order of the
// stored ends), n the unit vector across it.
struct SujikaiWaku {
    double mx = 0, my = 0, ux = 0, uy = 0, nx = 0, ny = 0;
    // The point a along the wall and b across it from M.
    double x(double a, double b) const { return mx + a * ux + b * nx; }
    double y(double a, double b) const { return my + a * uy + b * ny; }
};

// Nothing for a direction class outside 1..4 (or a steep class without any length across).
std::optional<SujikaiWaku> sujikaiWaku(const SujikaiKigoData& k);

// The group of a brace code: 1 single brace (1, 4, 7), 2 single brace the other way (2, 5, 8),
// 3 cross braces (3, 6, 9), 0 no brace.
int sujikaiGroup(int SujikaiHoko);

// The lines of the triangle marks of a group: group 1 the triangle on the lower side (apex M,
// base 200 behind it, 200 wide), group 2 the one on the upper side, group 3 both (the hourglass;
// on an oblique wall as the two bases and the two full diagonals through M). Empty for a group
// outside 1..3 or a wall without a frame.
std::vector<bord::Seg> sujikaiSankaku(const SujikaiKigoData& k, int group);

// The two arms of the cross mark, the diagonals of a square of half side h centred on M with sides
// along and across the wall. Empty for a wall without a frame.
std::vector<bord::Seg> sujikaiBatu(const SujikaiKigoData& k, double h);

// The joint-type damper triangle of placement code 0..7 at the column point (px, py): apex a from
// the point, height h, half base w; fill lines k = 1..B parallel to the base, the last on it.
struct SeisinSankaku {
    double tx = 0, ty = 0, lx = 0, ly = 0, rx = 0, ry = 0;  // apex, base corners
    std::vector<bord::Seg> nuri;                            // fill lines from the apex side
    bool kuro = false;                                      // codes 4..7: two dampers, filled black
};
// Nothing for a code outside 0..7. B is `bunkatu` rounded half to even; 0 or less gives no fill.
std::optional<SeisinSankaku> seisinSankaku(double px, double py, double code, double a, double h, double w,
                                           double bunkatu);

}  // namespace kenmora
