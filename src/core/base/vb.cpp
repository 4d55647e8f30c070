#include "base/vb.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kenmora::vb {


static double roundHalfEven(double x) {
    double f = std::floor(x);
    double diff = x - f;
    if (diff > 0.5) return f + 1.0;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

std::optional<int16_t> CInt(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    double r = roundHalfEven(x);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> CLng(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    double r = roundHalfEven(x);
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<int32_t>(r);
}

double Round(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    double p = std::pow(10.0, decimals);
    return roundHalfEven(x * p) / p;
}

double Val(std::string_view text) {
    // Collect the characters of the leading number, skipping blanks, tabs and line feeds.
    std::string num;
    std::size_t i = 0, n = text.size();
    auto skip = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    };
    skip();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        num += text[i++];
        skip();
    }
    bool digits = false, point = false;
    while (i < n) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            num += c;
            digits = true;
        } else if (c == '.' && !point) {
            num += c;
            point = true;
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        } else {
            break;
        }
        ++i;
    }
    if (!digits) return 0.0;
    // An exponent counts only when it is complete.
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        std::string ex = "e";
        if (j < n && (text[j] == '+' || text[j] == '-')) ex += text[j++];
        bool exDigits = false;
        while (j < n && text[j] >= '0' && text[j] <= '9') {
            ex += text[j++];
            exDigits = true;
        }
        if (exDigits) num += ex;
    }
    // from_chars, not strtod: the number is read the same whatever locale the process runs in
    // (a desktop may set one whose decimal point is a comma).
    const char* b = num.data();
    const char* e = b + num.size();
    if (*b == '+') ++b;  // from_chars takes a minus sign only
    double v = 0;
    const auto [ptr, ec] = std::from_chars(b, e, v);
    if (ec == std::errc::result_out_of_range) {
        // Below the smallest double the value is 0; above the largest there is no number.
        return 0.0;
    }
    if (ec != std::errc() || !std::isfinite(v)) return 0.0;
    return v;
}

// The 15-significant-digit decimal form: sign, digit string without leading zeros and the
// decimal exponent of its first digit (value = 0.d1d2... * 10^(exp+1)).
struct Decimal15 {
    bool negative = false;
    std::string digits;  // "" for zero
    int exp = 0;         // power of ten of the first digit
};

static Decimal15 toDecimal15(double x, int sig = 15) {
    Decimal15 d;
    d.negative = std::signbit(x);
    if (x == 0.0) return d;
    // to_chars, not printf: the digits do not depend on the process locale.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, sig - 1);
    // buf: d.dddddde[+-]xx
    const std::string_view s(buf, std::size_t(r.ptr - buf));
    const std::size_t e = s.find('e');
    const char* ex = s.data() + e + 1;
    if (*ex == '+') ++ex;
    std::from_chars(ex, r.ptr, d.exp);
    for (std::size_t k = 0; k < e; ++k)
        if (s[k] != '.') d.digits += s[k];
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

static std::string plainForm(const Decimal15& d, bool leadingZero) {
    if (d.digits.empty()) return "0";
    std::string out;
    if (d.negative) out += '-';
    int nd = static_cast<int>(d.digits.size());
    if (d.exp >= 15 || d.exp < -15) {
        // Exponent form, only far outside the ranges in use.
        out += d.digits[0];
        if (nd > 1) out += "." + d.digits.substr(1);
        const int a = std::abs(d.exp);
        out += d.exp < 0 ? "E-" : "E+";
        if (a < 10) out += '0';
        return out + std::to_string(a);
    }
    if (d.exp >= 0) {
        if (nd <= d.exp + 1) {
            out += d.digits + std::string(d.exp + 1 - nd, '0');
        } else {
            out += d.digits.substr(0, d.exp + 1) + "." + d.digits.substr(d.exp + 1);
        }
    } else {
        if (leadingZero) out += '0';
        out += "." + std::string(-d.exp - 1, '0') + d.digits;
    }
    return out;
}

std::string CStr(double x) {
    if (!std::isfinite(x)) return "0";
    Decimal15 d = toDecimal15(x);
    if (d.digits.empty()) return "0";
    return plainForm(d, true);
}

std::string CStrSingle(float x) {
    if (!std::isfinite(x)) return "0";
    Decimal15 d = toDecimal15(static_cast<double>(x), 7);
    if (d.digits.empty()) return "0";
    return plainForm(d, true);
}

std::string Str(double x) {
    if (!std::isfinite(x)) return " 0";
    Decimal15 d = toDecimal15(x);
    if (d.digits.empty()) return " 0";
    std::string s = plainForm(d, false);
    return d.negative ? s : " " + s;
}

// Val(CStr(x)) without the text where it can be done exactly: whole numbers of at most 15 digits
// pass unchanged; a value with few decimals is its own 15-digit form; otherwise the value,
// m / 2^sh exactly, times 10^n is rounded to its 15 leading digits N in 128-bit integer
// arithmetic (to nearest, ties to even, as the decimal form is rounded), and N / 10^n (both exact
// doubles) is the correctly rounded value the reading gives. Values outside that range go
// through the text.
static double valCStrKeisan(double v);

// The value of each number is worked out once: the lists pass the same heights, strengths and
// positions through it again and again, and the answer depends on the number alone.
double detail::valCStrHasu(double v) {
    struct Slot {
        uint64_t bits;
        double value;
    };
    thread_local std::array<Slot, 4096> memo{};  // all +0.0 → 0, which is right for +0.0
    const auto bits = std::bit_cast<uint64_t>(v);
    Slot& s = memo[std::size_t((bits * 0x9E3779B97F4A7C15ull) >> 52)];
    if (s.bits != bits) s = {bits, valCStrKeisan(v)};
    return s.value;
}

static double valCStrKeisan(double v) {
    if (!std::isfinite(v)) return 0;
    const double a = std::fabs(v);
    // Few decimals: when v × 10^k lands on a whole number I below 10^15, v lies far within half
    // a unit of the 15th digit of I / 10^k, whose nearest double is I / 10^k.
    for (double k : {1e2, 1e4, 1e6}) {
        const double t = v * k;
        if (std::fabs(t) < 1e15 && t == double(int64_t(t))) return t / k;
    }
    if (a >= 1e-7 && a < 1e15) {
        using u128 = unsigned __int128;
        static constexpr auto kJu = [] {
            std::array<u128, 23> t{};
            t[0] = 1;
            for (int i = 1; i < 23; ++i) t[std::size_t(i)] = t[std::size_t(i - 1)] * 10;
            return t;
        }();
        static constexpr double kJuD[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const uint64_t bits = std::bit_cast<uint64_t>(a);
        const int be = int(bits >> 52);                            // biased exponent (a is normal)
        const uint64_t m = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
        const int sh = 1075 - be;                                  // a = m / 2^sh, 4 ≤ sh ≤ 76 here
        // a lies in [2^(be-1023), 2^(be-1022)): a first guess of the decimal places, set right below.
        int n = 14 - int(std::floor((be - 1023) * 0.30102999566398120));
        for (int tries = 0; tries < 3; ++tries) {
            if (n < 0 || n > 22) break;
            const u128 P = u128(m) * kJu[std::size_t(n)];  // a × 10^n × 2^sh, exact
            u128 N = P >> sh;
            if (N >= kJu[15]) { --n; continue; }  // 16 digits before rounding: one place less
            if (N < kJu[14]) { ++n; continue; }   // 14 digits: one place more
            const u128 rem = P & ((u128(1) << sh) - 1);
            const u128 half = u128(1) << (sh - 1);
            if (rem > half || (rem == half && (N & 1))) ++N;  // to nearest, ties to even
            const double d = double(uint64_t(N)) / kJuD[n];
            return v < 0 ? -d : d;
        }
    }
    return Val(CStr(v));
}


std::string Format(double x, std::string_view pattern) {
    // Pattern: integer part of '#', '0' and ',' then optionally '.' and decimal '0'/'#'.
    auto dot = pattern.find('.');
    std::string_view ip = pattern.substr(0, dot);
    std::string_view fp = dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);
    int minInt = 0;
    bool grouping = false;
    for (char c : ip) {
        if (c == '0') ++minInt;
        if (c == ',') grouping = true;
    }
    int minDec = 0, maxDec = 0;
    for (char c : fp) {
        if (c == '0') { ++minDec; ++maxDec; }
        else if (c == '#') ++maxDec;
    }
    if (!std::isfinite(x)) x = 0.0;

    // Round the 15-digit decimal form half away from zero at maxDec decimals.
    Decimal15 d = toDecimal15(x);
    bool negative = x < 0.0;
    // Digits as an integer string scaled by 10^maxDec.
    std::string intDigits;   // integer part
    std::string decDigits;   // maxDec digits
    if (d.digits.empty()) {
        intDigits = "";
        decDigits = std::string(maxDec, '0');
    } else {
        // Position of the decimal point relative to digit string start.
        int pointPos = d.exp + 1;  // number of digits before the point
        std::string all = d.digits;
        int keep = pointPos + maxDec;  // digits to keep
        bool roundUp = false;
        if (keep < 0) {
            all = "";
            keep = 0;
        } else if (keep < static_cast<int>(all.size())) {
            roundUp = all[keep] >= '5';
            all = all.substr(0, keep);
        }
        if (static_cast<int>(all.size()) < keep) all += std::string(keep - all.size(), '0');
        // Prepend zeros so the point position is non-negative.
        int lead = pointPos < 0 ? -pointPos : 0;
        std::string scaled = std::string(lead, '0') + all;
        int intLen = pointPos < 0 ? 0 : pointPos;
        if (roundUp) {
            int k = static_cast<int>(scaled.size()) - 1;
            while (k >= 0 && scaled[k] == '9') scaled[k--] = '0';
            if (k >= 0) ++scaled[k];
            else { scaled.insert(scaled.begin(), '1'); ++intLen; }
        }
        if (static_cast<int>(scaled.size()) < intLen + maxDec)
            scaled = std::string(intLen + maxDec - scaled.size(), '0') + scaled;
        intLen = static_cast<int>(scaled.size()) - maxDec;
        intDigits = scaled.substr(0, intLen);
        decDigits = scaled.substr(intLen);
    }
    // Strip leading zeros of the integer part, then pad to the minimum.
    std::size_t nz = intDigits.find_first_not_of('0');
    intDigits = nz == std::string::npos ? "" : intDigits.substr(nz);
    if (static_cast<int>(intDigits.size()) < minInt)
        intDigits = std::string(minInt - intDigits.size(), '0') + intDigits;
    // Optional decimals ('#') drop trailing zeros down to the minimum.
    while (static_cast<int>(decDigits.size()) > minDec && !decDigits.empty() && decDigits.back() == '0')
        decDigits.pop_back();
    if (grouping && intDigits.size() > 3) {
        std::string g;
        int cnt = 0;
        for (int k = static_cast<int>(intDigits.size()) - 1; k >= 0; --k) {
            g.insert(g.begin(), intDigits[k]);
            if (++cnt % 3 == 0 && k > 0) g.insert(g.begin(), ',');
        }
        intDigits = g;
    }
    std::string out = negative ? "-" : "";
    out += intDigits;
    if (!decDigits.empty()) out += "." + decDigits;
    if (out.empty() || out == "-") out += "0";
    return out;
}

// ---- character-counting string helpers (UTF-8) ----

static std::size_t charStart(std::string_view s, std::size_t chars) {
    std::size_t i = 0;
    while (chars > 0 && i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        i += len;
        --chars;
    }
    return std::min(i, s.size());
}

std::size_t Len(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string LTrim(std::string_view s) {
    std::size_t i = s.find_first_not_of(' ');
    return i == std::string_view::npos ? std::string() : std::string(s.substr(i));
}
std::string RTrim(std::string_view s) {
    std::size_t i = s.find_last_not_of(' ');
    return i == std::string_view::npos ? std::string() : std::string(s.substr(0, i + 1));
}
std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string Left(std::string_view s, std::size_t n) { return std::string(s.substr(0, charStart(s, n))); }
std::string Right(std::string_view s, std::size_t n) {
    std::size_t len = Len(s);
    if (n >= len) return std::string(s);
    return std::string(s.substr(charStart(s, len - n)));
}
std::string Mid(std::string_view s, std::size_t start, std::size_t n) {
    if (start < 1) start = 1;
    std::size_t b = charStart(s, start - 1);
    std::string_view rest = s.substr(b);
    if (n == std::string::npos) return std::string(rest);
    return std::string(rest.substr(0, charStart(rest, n)));
}
std::size_t InStr(std::string_view s, std::string_view needle, std::size_t start) {
    if (start < 1) start = 1;
    std::size_t b = charStart(s, start - 1);
    if (b > s.size()) return 0;
    std::size_t pos = s.find(needle, b);
    if (pos == std::string_view::npos) return 0;
    return Len(s.substr(0, pos)) + 1;
}

}  // namespace kenmora::vb
