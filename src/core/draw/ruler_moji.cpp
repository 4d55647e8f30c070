/*
 * Thins out a ruler's numbers: every picks the step from the text sizes, and print skips a number
 * too near a box in boxes_. Both print and keepClear add to that list, so areas to avoid must be
 * registered before printing.
 */
#include "draw/ruler_moji.h"

#include <algorithm>
#include <cmath>

#include "draw/surface.h"

namespace kenmora {

int RulerMoji::every(double kankaku, const std::vector<std::string>& numbers, bool vertical) const {
    // Written as a negation so that NaN also ends here.
    if (!(kankaku > 0)) return 1;
    double widest = 0, height = 0;
    for (const std::string& t : numbers) {
        widest = std::max(widest, std::fabs(s_.textWidth(t)));
        height = std::max(height, std::fabs(s_.textHeight(t)));
    }
    const double need = (vertical ? height : widest) + height / 4;
    // With a widest number of 10, height 4 and spacing 5, need is 11 and m becomes 3. The search
    // stops at 100.
    int m = 1;
    while (m < 100 && need > kankaku * m) ++m;
    return m;
}

bool RulerMoji::print(double x, double y, std::string_view t) {
    const double w = std::fabs(s_.textWidth(t)), h = s_.textHeight(t);
    const double gap = std::fabs(h) / 4;
    // h is negative when y grows upward, hence the min and max.
    const Box b{x, std::min(y, y + h), x + w, std::max(y, y + h)};
    for (const Box& o : boxes_)
        if (b.x1 < o.x2 + gap && o.x1 < b.x2 + gap && b.y1 < o.y2 + gap && o.y1 < b.y2 + gap) return false;
    boxes_.push_back(b);
    s_.printAt(x, y, t);
    return true;
}

void RulerMoji::keepClear(double x1, double y1, double x2, double y2) {
    boxes_.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
}

}  // namespace kenmora
