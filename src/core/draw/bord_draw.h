// Small drawing helpers the board's renderers share: the palette and fixed colours, the segment of
// an entity row, parallel offsets and the erase stroke.
#pragma once

#include <cmath>

#include "base/cell.h"
#include "draw/surface.h"
#include "draw/iro_data.h"

namespace kenmora::bord {

// The palette colour of a colour code (black outside the palette).
inline Rgb iro(int code) { return Rgb::fromLong(int32_t(iroColor(code))); }

inline constexpr Rgb kAka{255, 0, 0};
inline constexpr Rgb kKiiro{255, 255, 0};
inline constexpr Rgb kMurasaki{128, 0, 128};
inline constexpr Rgb kMizuiro{128, 255, 255};  // light cyan
inline constexpr Rgb kMomoiro{255, 192, 255};  // pink
inline constexpr Rgb kGin{192, 192, 192};      // silver
inline constexpr Rgb kHai{128, 128, 128};      // grey 8421504
inline constexpr Rgb kDaidai{255, 192, 128};   // 8438015: origin cross and plan-area frame

// Fonts of the board's texts.
inline constexpr const char* kGothic = "ＭＳ ゴシック";
inline constexpr const char* kPGothic = "ＭＳ Ｐゴシック";

// A line width in pixels from a row's width column (positive), held to what a board can show: a
// damaged file's huge value never overflows.
inline int senHaba(double w) { return w >= 99 ? 99 : w < 1 ? 1 : int(w); }

struct Seg {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool vertical() const { return x1 == x2; }
    bool horizontal() const { return y1 == y2; }
    double length() const { return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2)); }
};

// Columns 1..4 of a row, each read as a number.
inline Seg zumenSeg(const CellTable& t, int row) { return Seg{t.num(1, row), t.num(2, row), t.num(3, row), t.num(4, row)}; }

// The segment moved by w to one side (the other side: -w). A vertical segment runs at x1 + w, a
// horizontal one at y1 + w; another is moved by (w / L)(dy, -dx), (dx, dy) = P1 - P2. A segment of
// no length has no side: it stays where it is.
inline Seg heiko(const Seg& s, double w) {
    if (s.vertical()) return Seg{s.x1 + w, s.y1, s.x2 + w, s.y2};
    if (s.horizontal()) return Seg{s.x1, s.y1 + w, s.x2, s.y2 + w};
    const double dx = s.x1 - s.x2, dy = s.y1 - s.y2, L = s.length();
    const double ox = w / L * dy, oy = w / L * -dx;
    return Seg{s.x1 + ox, s.y1 + oy, s.x2 + ox, s.y2 + oy};
}

inline void line(Surface& s, const Seg& g, Rgb c) { s.line(g.x1, g.y1, g.x2, g.y2, c); }

// The two lines at +w and -w.
inline void heikoSen(Surface& s, const Seg& g, double w, Rgb c) {
    line(s, heiko(g, w), c);
    line(s, heiko(g, -w), c);
}

// The erase stroke: the element's line 9 pixels wide in the board's background colour. Leaves the
// width at 9.
inline void kesiSen(Surface& s, const Seg& g) {
    s.setLineWidth(9);
    line(s, g, s.backColor());
}

// The outline of a band of width 2w along the segment: a box for a vertical or horizontal segment,
// else the two long sides and the two caps through the ends.
inline void obiWaku(Surface& s, const Seg& g, double w, Rgb c) {
    if (g.vertical()) {
        s.box(g.x1 - w, g.y1, g.x1 + w, g.y2, c);
    } else if (g.horizontal()) {
        s.box(g.x1, g.y1 - w, g.x2, g.y1 + w, c);
    } else {
        const Seg a = heiko(g, w), b = heiko(g, -w);
        line(s, a, c);
        line(s, b, c);
        s.line(a.x1, a.y1, b.x1, b.y1, c);
        s.line(a.x2, a.y2, b.x2, b.y2, c);
    }
}

// A filled square of half side h centred on (x, y).
inline void kakuNuri(Surface& s, double x, double y, double h, Rgb c) { s.filledBox(x - h, y - h, x + h, y + h, c); }

}  // namespace kenmora::bord
