// Whether a floor overlaps another floor of the displayed storey: a new floor right after its
// entry, or each floor in turn for the File command that tidies the floors. Touching floors are
// never reported: every test needs a strict inclusion or keeps a margin of 1 mm.
#pragma once

#include <array>

#include "model/project.h"

namespace kenmora {

class Messages;

// The shape under test, all values truncated to 0.1 mm.
struct JuhukuYukaKeijo {
    enum class Syu { Sikaku, Kaiten, Sankaku };
    Syu syu = Syu::Sikaku;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;  // axis-aligned rectangle
    // Rotated rectangle: corners C0..C3 and C4 = C0; triangle: vertices V0..V2 and V3 = V0.
    std::array<std::array<double, 2>, 5> ten{};
    double cx = 0, cy = 0;  // centre (the centroid of a triangle)

    static JuhukuYukaKeijo sikaku(double x1, double y1, double x2, double y2);
    static JuhukuYukaKeijo kaiten(const std::array<std::array<double, 2>, 4>& c);
    static JuhukuYukaKeijo sankaku(const std::array<std::array<double, 2>, 3>& v);
};

struct YukaJuhukuNyuryoku {
    // 0 a floor just entered (its rows are the newest of its kind); 41, 42, 30 the all-floors
    // test of an axis-aligned rectangle, a rotated rectangle, a triangle of number YukaJuhukuNo.
    int YukaJuhukuMode = 0;
    int YukaJuhukuNo = 0;
    JuhukuYukaKeijo keijo;
    int ToolNo = 0;  // single entry: 3 the rectangle tool, 7 the triangle tool, 35 numeric entry
};

// YukaJuhukuAri: true when the floor overlaps another floor of the storey p.display.HyojiKai.
bool YukaJuhukuChk(const Project& p, const YukaJuhukuNyuryoku& in);

// The question after an overlap was found: true when the user drops the entry (Yes, the default).
bool YukaJuhukuMuko(Messages& msg);

}  // namespace kenmora
