// Whether a short bearing wall continues another one: a wall of the same storey and direction
// class, without opening, meeting it end to end and reaching 899 mm together with it. Every place
// that decides whether a short wall counts (the wall lists, the joint collections, the wall labels,
// the frame views) asks this same test.
#pragma once

#include <cmath>

#include "base/cell.h"

namespace kenmora {

// The segment handed to the geometry tests of the wall rules: kind, ends (mm), storey, direction
// class (1 X, 2 Y, 3 diagonal with |dx| >= |dy|, 4 other diagonal) and opening code, each read as a
// number from the row it was copied from.
struct KeisanWkSlot {
    double Syubetu = 0;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double Kai = 0;
    double Hoko = 0;
    double Kaiko = 0;
};

// The segment of entity row `row` (columns 0..4, 8, 12 and 20).
KeisanWkSlot keisanWkSlot(const CellTable& ZumenData, int row);

// What the wall tests read of a candidate row: its row number, ends, direction class and length in
// whole mm. The callers pick the candidates (bearing walls without opening of the storey asked).
struct KabeSen {
    int row = 0;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double Hoko = 0;
    double Nagasa = 0;
};
KabeSen kabeSen(const CellTable& ZumenData, int row);

// How near the ends of two walls must lie to meet, mm (fixed, not the drawing tolerance).
inline constexpr double kRenzokuTanbuGosa = 10;

// Length of a segment in whole mm, truncated toward zero: Fix of the root of the sum of squares
// (segmentNagasaNaname), found at once for the common case. Inline: the walk measures every wall.
double segmentNagasaNaname(double x1, double y1, double x2, double y2);
inline double segmentNagasa(double x1, double y1, double x2, double y2) {
    // Most walls lie along an axis and are whole millimetres long: the root of the one square is
    // the difference itself (sqrt of a correctly rounded d * d is |d| while d * d neither
    // overflows nor underflows), and a whole number truncates to itself.
    const double d = x1 == x2 && std::isfinite(x1) ? std::fabs(y2 - y1)
                     : y1 == y2 && std::isfinite(y1) ? std::fabs(x2 - x1)
                                                     : -1.0;
    if (d >= 0 && d < 1e150 && d == std::trunc(d)) return d;
    return segmentNagasaNaname(x1, y1, x2, y2);
}

// True (RenzokuKabeUmu -1) when a row of ZumenData continues the wall `w` of length KabeNagasa
// (mm, truncated). Reads the rows as they stand; changes nothing.
bool RenzokuKabeChk(const CellTable& ZumenData, int ZumenDataSu, const KeisanWkSlot& w, double KabeNagasa);

// The test for one candidate `c`, a bearing wall without opening of w's storey: of w's class, not w
// itself, reaching 899 mm with it and meeting one of its ends.
bool renzokuKabe(const KeisanWkSlot& w, double KabeNagasa, const KabeSen& c);

}  // namespace kenmora
