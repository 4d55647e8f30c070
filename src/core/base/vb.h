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

// Toward zero. (Inline: the calculation truncates in its inner loops.)
inline double Fix(double x) { return std::trunc(x); }
// Toward minus infinity.
inline double Int(double x) { return std::floor(x); }
// Nearest integer, halves to even; nullopt when the result does not fit in 16 bits.
std::optional<int16_t> CInt(double x);
// Nearest integer, halves to even; nullopt when the result does not fit in 32 bits.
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

// Fix(scale * x + offset) / scale: the truncation with an offset that the formulas use.
inline double FixStep(double x, double scale, double offset) { return Fix(scale * x + offset) / scale; }

// Truncation of a plan coordinate to 0.1 mm: Fix(10 * v) / 10.
inline double Fix01(double v) { return Fix(10.0 * v) / 10.0; }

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
