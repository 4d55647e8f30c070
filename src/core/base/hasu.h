// Truncation and rounding of decimal quantities as a hand calculation gives them.
//
// The diagnosis formulas truncate and round ratios, factors, areas and strengths that have two to
// four decimals by nature. Taken literally in binary floating point, a value whose exact decimal
// result is a whole number of units can land just below it and lose a unit: 1000 × (0.612 + 0.490)
// / 2 is 550.9999999999999 in doubles, and a sum of walls 3.27 + 1.00 is 4.2699999999999996. The
// functions here take the value the formula means: a value within `hasuGosa` of a whole number (of
// a half, for the roundings) counts as that number, then the VB rule of the same name applies.
//
// A comparison of decimal quantities (a ratio against 0.7, a score against 1.0, an extent against
// 4000 mm) takes the same rule: lt, le, gt, ge, eq, ne below.
//
// The VB cut of vb.h stays only where the binary value is the value, each reason with its own name
// there: a typed or stored number (FixNyuryoku), a count (FixKazu), a place of the layout (FixIti).
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace kenmora::hasu {

// How far a scaled value y may lie from a whole number (or a half) and still count as it:
// max(1e-9, 1e-12 |y|) units.
//
// Why this bound. The operands carry at most four decimals (areas to 0.0001 m², factors and
// strengths to 0.01 or 0.001) and a formula's scaled value stays below 10^6 units. The binary error
// of a formula of a few dozen operations, or of a sum of a few thousand walls, is below a few
// thousand ulps, that is below 1e-12 of the magnitude (and below 1e-9 units where a difference of
// larger values cancels). An exact result of such operands that is not whole is a quotient whose
// denominator (the product of the scaled divisors: an area of at most 10^4 m² in 0.0001 m², a
// strength in hundredths, a factor in thousandths) stays below 10^8, so it lies at least 1e-8 units
// from every whole number, ten times the absolute bound and, below 10^4 units, far above the
// relative one. So for these operands the correction never moves a value that is not whole, and
// always one that is. A plan coordinate worked out as an intersection of two lines (Fix01) is a
// quotient with no such bound on its divisor: one that lies less than the bound below a tenth (1e-6
// of a tenth for a plan within 100 m of the origin, that is 1e-7 mm) is taken for that tenth, a
// shift far below anything a plan shows or a formula reads.
// (Written without fmax, which is a library call here: the calculation truncates in its inner loops.)
inline double hasuGosa(double y) {
    const double r = 1e-12 * std::fabs(y);
    return r > 1e-9 ? r : 1e-9;
}

// The nearest whole number, halves to even (nearbyint in the default rounding mode), without the
// library call.
inline double saikinSeisu(double y) {
    if (!(std::fabs(y) < 4503599627370496.0)) return y;  // 2^52 and beyond: whole already (or NaN)
    const double t = std::trunc(y);
    const double f = y - t;  // exact
    if (f > 0.5) return t + 1;
    if (f < -0.5) return t - 1;
    if ((f == 0.5 || f == -0.5) && (int64_t(t) & 1) != 0) return f > 0 ? t + 1 : t - 1;
    return t;
}

// y, or the whole number it means.
inline double seisu(double y) {
    if (!std::isfinite(y)) return y;
    const double n = saikinSeisu(y);
    return std::fabs(y - n) <= hasuGosa(y) ? n : y;
}
// y, or the whole number or half it means (for the roundings).
inline double seisuHan(double y) {
    if (!std::isfinite(y)) return y;
    const double h = saikinSeisu(2 * y) / 2;
    return std::fabs(y - h) <= hasuGosa(y) ? h : y;
}

// Comparisons of decimal quantities: a value within hasuGosa of the other counts as equal to it, as
// the cuts above take a value within it of a whole number for that number. A limit such as 0.7 of a
// ratio 2.1 / 3.0 (0.70000000000000007 in doubles), 3.5 of 2.1 / 0.6 or 1 of a strength 1.40 − 0.40
// (0.99999999999999989) is met exactly by the decimal quantity, whichever side of it the binary value
// lands on; two distinct decimals of the formulas lie at least 1e-8 apart (see hasuGosa), far outside
// it. The bound is taken of the larger magnitude, so that lt(a, b) == gt(b, a). A NaN compares false
// throughout, as with the bare operators (so le is not !gt). Both tests are evaluated, without a
// branch: the calculation compares a strength of every wall against its bands.
inline bool onaji(double a, double b) {
    const double fa = std::fabs(a), fb = std::fabs(b);
    return std::fabs(a - b) <= hasuGosa(fa > fb ? fa : fb);
}
inline bool eq(double a, double b) {
    const bool x = a == b, y = onaji(a, b);
    return x || y;
}
inline bool ne(double a, double b) { return !eq(a, b); }
inline bool lt(double a, double b) {
    const bool x = a < b, y = onaji(a, b);
    return x && !y;
}
inline bool gt(double a, double b) { return lt(b, a); }
inline bool le(double a, double b) {
    const bool x = a <= b, y = onaji(a, b);
    return x || y;
}
inline bool ge(double a, double b) { return le(b, a); }

// A sum or difference of decimals of four places or fewer (a specification strength less its
// deductions) as the decimal it is, that is the double nearest it: 1.40 − 0.40 is 1 where doubles
// give 0.99999999999999989, and 0.9 − 0.6 − 0.3 is 0, not 5.6e-17, so that a stored strength is
// read alike by every comparison after it. A value with more places is left as it is.
inline double Kagen(double x) {
    const double n = seisu(10000 * x);
    return n == std::trunc(n) ? n / 10000 : x;
}

// Toward zero: trunc(seisu(x)), computed on |x| without a data-dependent branch (the calculation
// truncates a strength or moment of every wall, whose fractions follow no pattern a branch
// predictor could learn). For |x| < 2^52: (|x| + 2^52) - 2^52 is the nearest whole number, halves
// to even, as saikinSeisu takes it; the sign goes back at the end, so that a value that truncates
// to zero keeps its sign as trunc gives it.
inline double Fix(double x) {
    const double a = std::fabs(x);
    if (!(a < 4503599627370496.0)) return x;  // 2^52 and beyond: whole already (or no number)
    const double n = (a + 4503599627370496.0) - 4503599627370496.0;
    const double r = 1e-12 * a;
    const double gosa = r > 1e-9 ? r : 1e-9;
    const double s = std::fabs(a - n) <= gosa ? n : a;
    return std::copysign(double(int64_t(s)), x);
}
// Toward minus infinity.
inline double Int(double x) { return std::floor(seisu(x)); }
// Nearest integer, halves to even; nullopt when the result does not fit in 16 bits.
std::optional<int16_t> CInt(double x);
// Halves to even at the given number of decimals.
double Round(double x, int decimals = 0);

// Fix(scale * x + offset) / scale.
inline double FixStep(double x, double scale, double offset) { return Fix(scale * x + offset) / scale; }

// A plan coordinate cut to 0.1 mm: Fix(10 v) / 10. One typed or read from a file is a whole number
// of tenths and stays as it is (ten times the double of a tenth is that whole number); one worked
// out of others (a midpoint, an intersection, a point moved by a typed offset) keeps the tenth its
// exact value has, where the binary value may lie just below it.
inline double Fix01(double v) { return Fix(10.0 * v) / 10.0; }

}  // namespace kenmora::hasu
