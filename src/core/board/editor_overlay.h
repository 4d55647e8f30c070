// The figures that follow the pointer while an input is pending: rubber bands, drag frames, the
// ghost of lifted rows, the column square, the brace and damper marks and the numeric-entry
// outline. They are data for an overlay drawn above the plan; the plan itself is never drawn into,
// so removing a figure is only drawing the overlay anew.
#pragma once

#include <cstdint>
#include <vector>

namespace kenmora {

struct OverlayFigure {
    enum class Kind : uint8_t { Line, Box, FilledBox, Circle };
    Kind kind = Kind::Line;
    // Plan mm: a line's ends, a box's corners, a circle's centre (x1, y1) and radius (x2).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    uint32_t rgb = 0xFF0000;  // red rubber pen; blue for the fixed first edge of a triangle
    int width = 1;
    bool dotted = false;
    bool operator==(const OverlayFigure&) const = default;
};

}  // namespace kenmora
