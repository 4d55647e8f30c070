// Cutting floor shapes at the quarter lines of the four-division method: the quarter lines of a
// storey, the widths of an axis-aligned box beyond them, and the part of a turned four-cornered
// shape or of a triangle that lies beyond one line. Crossing points are truncated to 0.1 mm;
// a corner lying exactly on the line is taken as it is.
#pragma once

#include <array>
#include <optional>

namespace kenmora::yonbun {

struct Ten {
    double x = 0, y = 0;
    bool operator==(const Ten&) const = default;
};

// The two quarter lines of a storey along one axis, from its plan extents in either order.
struct KiritoriSen {
    double Min = 0;  // lo + (hi - lo) / 4
    double Max = 0;  // hi - (hi - lo) / 4
};
// nullopt when the two extents are equal (the storey is skipped on that axis).
std::optional<KiritoriSen> kiritoriSen(double a, double b);

// Which line cuts, and on which side the end quarter lies.
enum class Jiku { X, Y };  // X: a line x = c (X pass), Y: a line y = c (Y pass)
enum class Gawa { Sita, Ue };  // lower quarter (coordinate < c), upper quarter (coordinate > c)

struct Sen {
    Jiku jiku = Jiku::X;
    Gawa gawa = Gawa::Sita;
    double c = 0;
    // The coordinate of p across the line (x for an X-pass line).
    double zahyo(const Ten& p) const { return jiku == Jiku::X ? p.x : p.y; }
    // Strictly in the end quarter.
    bool koe(const Ten& p) const { return gawa == Gawa::Sita ? zahyo(p) < c : zahyo(p) > c; }
    // Strictly on the inner side.
    bool uti(const Ten& p) const { return gawa == Gawa::Sita ? zahyo(p) > c : zahyo(p) < c; }
    bool ue(const Ten& p) const { return zahyo(p) == c; }
};

// Crossing of the line with the infinite line through p and q, each coordinate truncated toward
// zero to 0.1 mm; nullopt when the two are parallel.
std::optional<Ten> kosaTen(const Sen& sen, const Ten& p, const Ten& q);

// Widths of the box [a, b] (along the pass's axis) that lie in the lower and the upper end quarter
// of the lines (Min, Max): whole when it lies at or beyond the line, else the part beyond it.
struct ObiHaba {
    std::optional<double> sita, ue;
};
ObiHaba obiHaba(double a, double b, const KiritoriSen& sen);

// A closed outline, first point not repeated (at most the two crossings and three corners).
struct Takakkei {
    std::array<Ten, 5> ten{};
    int n = 0;
    void add(const Ten& t) { ten[std::size_t(n++)] = t; }
};

// Area sums over the closed outline: Σ (x_k + x_k+1) × (y_k+1 − y_k), per term divided by 1e6 (m²)
// or not (mm²). The area is |S| / 2.
double menseki2M2(const Takakkei& t);
double menseki2Mm2(const Takakkei& t);

// The cut of a turned four-cornered shape stored in corner order (before turning: top-left,
// top-right, bottom-right, bottom-left; turn strictly between -90° and 90°) by one line: the
// cut code (1..3 lower x, 11..13 upper x, 21..23 lower y, 31..33 upper y) and the outline
// P0, P1, then the corners kept in the quarter. nullopt when no corner configuration of the
// table matches (no corner beyond the line, or one a turned rectangle cannot take).
struct Kiritori4 {
    int code = 0;
    Takakkei rinkaku;
};
std::optional<Kiritori4> kiritori4(const std::array<Ten, 4>& kado, const Sen& sen);

// The part of the triangle v0, v1, v2 beyond the line, at least one corner strictly beyond and one
// strictly inside: P0 the crossing with the smaller coordinate along the line, P1 the other,
// then the corners beyond by that coordinate decreasing (equal ones in corner order), except that
// of two corners beyond the one on P1's edge always comes first, so the outline never crosses itself.
Takakkei kiritori3(const std::array<Ten, 3>& v, const Sen& sen);

}  // namespace kenmora::yonbun
