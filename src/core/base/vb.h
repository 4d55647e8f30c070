// The number and text rules of the arithmetic the diagnosis formulas are written in.
// Every place that truncates, rounds, reads a leading number or formats a value uses these,
// so that results match to the last printed digit.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace kenmora::vb {

// Toward zero. Outside this folder a truncation is the decimal cut (hasu.h) or one of the kept
// cuts named below, never Fix itself.
inline double Fix(double x) { return std::trunc(x); }
// Toward minus infinity.
inline double Int(double x) { return std::floor(x); }
// Nearest integer, halves to even; nullopt when the result does not fit in 16 bits. Outside this
// folder for a typed or stored number and a code only; a computed one takes hasu::CInt.
std::optional<int16_t> CInt(double x);
// Nearest integer, halves to even; nullopt when the result does not fit in 32 bits (as CInt).
std::optional<int32_t> CLng(double x);
// Halves to even at the given number of decimals (the Round function).
double Round(double x, int decimals = 0);

// The leading decimal number of a text: blanks, tabs and line feeds are skipped (also inside the
// number's digits), "." is the decimal point whatever the process locale, an exponent is taken when
// complete; 0 when the text has none. Never NaN or infinity.
double Val(std::string_view text);

// Decimal form with at most 15 significant digits, "." as decimal point, no leading blank.
std::string CStr(double x);
// Val(CStr(x)): the value x keeps after passing through its decimal text of at most 15 significant
// digits (0 for NaN and infinity); computed without the text where it can be done exactly, as the
// calculation passes whole lists through it.
namespace detail {
double valCStrHasu(double x);
}
inline double ValCStr(double x) {
    // Zero and whole numbers (positions, codes, lengths) without a call.
    if (x == 0) return 0;
    if (std::fabs(x) < 1e15 && x == double(int64_t(x))) return x;
    return detail::valCStrHasu(x);
}
// As CStr, with a leading blank for values that are not negative.
std::string Str(double x);
// CStr of a single-precision value: at most 7 significant digits.
std::string CStrSingle(float x);

// Format(x, pattern) for the numeric patterns in use: "0", "0.0", "0.00", "0.000", "0.0000",
// "#,##0", "#,##0.0", "#,##0.00", "#0.00", "##0.0" and the like. Rounds the 15-significant-digit
// decimal form half away from zero (2.675 -> "2.68"). A negative value that rounds to zero keeps
// its minus sign ("-0.00").
std::string Format(double x, std::string_view pattern);

// x truncated toward zero into the integer type I, as a cast does, but only where the cast is
// defined: a value that is no number or lies outside I's range gives `hanigai` (0 unless
// given). Numbers from a file may be anything, and the calculation must not run into undefined
// behaviour on them.
template <class I>
constexpr I FixInt(double x, I hanigai = 0) {
    using L = std::numeric_limits<I>;
    // Both bounds are exact doubles for 8- to 32-bit types; for 64 bits the upper bound rounds to
    // 2^63, which the test keeps out.
    if (!(x > double(L::min()) - 1.0 && x < double(L::max()) + 1.0)) return hanigai;
    return static_cast<I>(x);
}

// The VB cut kept on purpose. A computed decimal quantity is cut by the decimal cut (hasu.h); the
// binary value is cut as it stands only for one of these reasons, each with its own name, so that
// a reader sees which it is:
// - a number as it was typed or as a file or the settings hold it, where the value is the text;
inline double FixNyuryoku(double x) { return Fix(x); }
// - a count of pages, rows, copies or steps, worked out of whole numbers;
inline double FixKazu(double x) { return Fix(x); }
// - a place or size of the layout (twips, mm of paper, pixels, a scale of the drawing), where a
//   hair either side of a unit draws the same.
inline double FixIti(double x) { return Fix(x); }
// The nearest whole number (halves to even, as Round) for the same two reasons:
// - a place or size of the layout (a scroll range, a window's size or place, a pen's width, a margin);
inline double RoundIti(double x) { return Round(x); }
// - a number as typed or as a file or the settings hold it (copies, minutes, a flag or an axis number
//   held as a number).
inline double RoundNyuryoku(double x) { return Round(x); }

// Whether a number held for a code, a storey, a row or a count is a whole number (no NaN).
inline bool isWhole(double v) { return std::isfinite(v) && v == std::floor(v); }

// VB string helpers on UTF-8 text, counting characters (code points), 1-based.
std::string Trim(std::string_view s);      // blanks only (U+0020), both sides
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::size_t Len(std::string_view s);       // characters
std::string Left(std::string_view s, std::size_t n);
std::string Right(std::string_view s, std::size_t n);
std::string Mid(std::string_view s, std::size_t start, std::size_t n = std::string::npos);
// 1-based position of needle in s starting at start (characters), 0 when absent.
std::size_t InStr(std::string_view s, std::string_view needle, std::size_t start = 1);

}  // namespace kenmora::vb
