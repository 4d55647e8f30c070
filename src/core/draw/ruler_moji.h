// The numbers of a ruler beside a drawing (the plan board, the printed plans, the frame sheets):
// printed at every m-th numbered grid step, m the least that leaves a quarter of a number's height
// between the widest two, and none nearer than that to a text printed before it through the same
// ruler or to a box it keeps clear of (two rulers meeting at a corner, a strip over the board).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kenmora {

class Surface;

class RulerMoji {
public:
    explicit RulerMoji(Surface& s) : s_(s) {}
    // The m for numbers `kankaku` apart (user units) in the surface's current font, `numbers` the
    // texts the ruler would print; `vertical` for a ruler whose numbers stand one above another.
    int every(double kankaku, const std::vector<std::string>& numbers, bool vertical) const;
    // Prints t with its box's top-left corner at (x, y), unless it would come nearer a text
    // printed through this, or a box kept clear, than a quarter of its height; true when printed.
    bool print(double x, double y, std::string_view t);
    // A box (user units, corners either way round) no number may come near, as if printed before.
    void keepClear(double x1, double y1, double x2, double y2);

private:
    struct Box {
        double x1, y1, x2, y2;
    };
    Surface& s_;
    std::vector<Box> boxes_;
};

}  // namespace kenmora
