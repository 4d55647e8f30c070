/*
 * Checks the number and text conversions of kenmora::vb against tables of inputs and expected
 * results. Three kinds of rounding are kept apart: CInt, CLng and Round take a half to the even
 * neighbour, Format takes it away from zero, and Fix and Int drop the fraction. Parsing with Val
 * and printing with CStr meet in ValCStr, which has to give what the two give one after the other.
 * The tests share no state, so they can run alone and in any order.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "base/vb.h"

using namespace kenmora::vb;

// Fix cuts toward zero and Int goes down to the next whole number, so the two differ on negative
// fractions alone: -2.7 gives -2 and -3.
TEST(Vb, FixAndInt) {
    struct { double x, fix, intv; } cases[] = {
        {2.7, 2, 2}, {-2.7, -2, -3}, {0.0, 0, 0}, {-0.5, 0, -1}, {5.0, 5, 5}, {-5.0, -5, -5},
    };
    for (auto c : cases) {
        EXPECT_EQ(Fix(c.x), c.fix) << c.x;
        EXPECT_EQ(Int(c.x), c.intv) << c.x;
    }
    // Truncation works on the double value: 1 - 11/20 lands just below 0.45.
    EXPECT_EQ(Fix((1.0 - 11.0 / 20.0) * 100.0) / 100.0, 0.44);
}

TEST(Vb, CIntRoundsHalfToEvenAndReportsOverflow) {
    struct { double x; int expect; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3},
        {32767.4, 32767}, {-32768.0, -32768},
    };
    for (auto c : cases) {
        auto v = CInt(c.x);
        ASSERT_TRUE(v) << c.x;
        EXPECT_EQ(*v, c.expect) << c.x;
    }
    // The rounded value has to fit 16 bits. 32767.4 becomes 32767 and passes above, while 32767.5
    // is a tie that goes to the even 32768 and gives no value.
    EXPECT_FALSE(CInt(32767.5));
    EXPECT_FALSE(CInt(-32768.6));
    EXPECT_FALSE(CInt(NAN));
    EXPECT_EQ(*CLng(2.5), 2);
    EXPECT_FALSE(CLng(3e9));
    EXPECT_EQ(Round(2.345, 2), 2.35);  // 2.345 is above the half in binary
    // 0.125 is an exact tie in binary, so it goes to the even digit, 0.12. Format gives 0.13 for
    // the same value.
    EXPECT_EQ(Round(0.125, 2), 0.12);
}

TEST(Vb, ValTakesTheLeadingNumber) {
    // Blanks are skipped even inside the number, so "1 2 3" is 123, and an exponent without digits
    // is dropped, so "1e" is 1. A text that starts with no number gives 0, as does one too large
    // for a double.
    struct { const char* text; double v; } cases[] = {
        {"", 0}, {"abc", 0}, {"12abc", 12}, {"  3.5", 3.5}, {"\t\n 7", 7}, {"1 2 3", 123},
        {"-4.25kN", -4.25}, {"+5", 5}, {".5", 0.5}, {"-.5", -0.5}, {"1.2.3", 1.2}, {"1e3", 1000},
        {"1e", 1}, {"2E-2", 0.02}, {"1e999", 0}, {"True", 0}, {"- 3", -3}, {"24", 24}, {"13W", 13},
        {"0.7", 0.7},
    };
    for (auto c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.v) << '"' << c.text << '"';
    EXPECT_TRUE(std::isfinite(Val("1e400")));
}

// CStr keeps 15 significant digits, which turns 0.1 + 0.2 into "0.3". Str writes a blank in the
// place of a plus sign and leaves out the zero before the point.
TEST(Vb, CStrAndStr) {
    struct { double x; const char* cstr; const char* str; } cases[] = {
        {0, "0", " 0"}, {3, "3", " 3"}, {-3, "-3", "-3"}, {0.7, "0.7", " .7"}, {1.2, "1.2", " 1.2"},
        {-0.25, "-0.25", "-.25"}, {12.5, "12.5", " 12.5"}, {0.1 + 0.2, "0.3", " .3"},
        {1.0 / 3.0, "0.333333333333333", " .333333333333333"}, {123456789012345.0, "123456789012345", " 123456789012345"},
        {0.0001, "0.0001", " .0001"}, {-0.0, "0", " 0"}, {100000, "100000", " 100000"},
    };
    for (auto c : cases) {
        EXPECT_EQ(CStr(c.x), c.cstr) << c.x;
        EXPECT_EQ(Str(c.x), c.str) << c.x;
    }
    EXPECT_EQ(CStrSingle(0.1f), "0.1");
    EXPECT_EQ(CStrSingle(1.05f), "1.05");
}

// The computed form must give every value the text route gives, bit for bit: random values over
// the whole range of magnitudes, values with few decimals, whole numbers near 10^15, exact ties at
// the 16th digit (which the decimal form rounds to even) and the values that are no number.
TEST(Vb, ValCStrIsTheValueThroughTheText) {
    // The fixed seed repeats the same values in every run, so a failing one can be found again.
    std::mt19937_64 rng(15);
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.1, 2.675, 1e15, 1e15 - 1, 1e15 + 1, 999999999999999.5,
                                  12345678901234.25, 12345678901234.75, -12345678901234.25, 1234567890123.125,
                                  0.1 + 0.2, 1.0 / 3.0, 1e-7, 9.99999999999999e-8, 5e-324, 1e300, -1e300,
                                  std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(), std::nan(""), 500000.0 + 10.0 * 0.05};
    std::uniform_real_distribution<double> unit(1, 10);
    std::uniform_int_distribution<int> expo(-22, 22);
    for (int i = 0; i < 100000; ++i) {
        const double m = unit(rng) * std::pow(10.0, expo(rng));
        values.push_back(rng() % 2 ? m : -m);
        values.push_back(double(int64_t(rng() % 2000000)) / 1000.0);   // millimetres with decimals
        // Gives values around 500000, from 490000 up to 509999.9, in steps of 0.1.
        values.push_back(500000.0 + 10.0 * (double(int64_t(rng() % 200000)) / 100.0 - 1000.0));
        values.push_back(std::bit_cast<double>(rng()));                  // any bit pattern
    }
    for (double v : values) {
        const double text = Val(CStr(v));
        const double direct = ValCStr(v);
        // Bits are compared because == would take 0.0 and -0.0 as equal and would fail on two
        // identical NaNs.
        ASSERT_EQ(std::bit_cast<uint64_t>(direct), std::bit_cast<uint64_t>(text)) << std::hexfloat << v;
    }
}

TEST(Vb, FormatRoundsTheDecimalFormHalfAwayFromZero) {
    // The decimal digits are rounded, not the binary value: 1.005 is stored slightly below the
    // half and still gives "1.01". A '#' place is left out when it would be a trailing zero, so
    // 12.3 stays "12.3".
    struct { double x; const char* pat; const char* out; } cases[] = {
        {2.675, "0.00", "2.68"}, {0.125, "0.00", "0.13"}, {-0.125, "0.00", "-0.13"}, {1.005, "0.00", "1.01"},
        {0, "0.00", "0.00"}, {0.5, "0", "1"}, {-0.5, "0", "-1"}, {1.5, "0", "2"}, {2.5, "0", "3"},
        {0.05, "0.0", "0.1"}, {0.0005, "0.000", "0.001"}, {1.23456, "0.0000", "1.2346"},
        {9.995, "0.00", "10.00"}, {99.95, "0.0", "100.0"}, {0.004, "0.00", "0.00"},
        {-0.004, "0.00", "-0.00"}, {1234567.891, "#,##0", "1,234,568"}, {-1234.4, "###,##0", "-1,234"},
        {12, "###,##0", "12"}, {0, "###,##0", "0"}, {999.5, "#,##0", "1,000"}, {3.14159, "0.000", "3.142"},
        {1.96, "0.00", "1.96"}, {0.38, "0.00", "0.38"}, {1.49, "0.00", "1.49"}, {1.0, "0.0", "1.0"},
        {12.345, "0.0#", "12.35"}, {12.3, "0.0#", "12.3"},
    };
    for (auto c : cases) EXPECT_EQ(Format(c.x, c.pat), c.out) << c.x << " " << c.pat;
}

TEST(Vb, TextHelpersCountCharacters) {
    EXPECT_EQ(Trim("  ab c  "), "ab c");
    EXPECT_EQ(Len("①Ⅲx"), 3u);
    EXPECT_EQ(Left("①Ⅲx", 2), "①Ⅲ");
    EXPECT_EQ(Right("①Ⅲx", 2), "Ⅲx");
    EXPECT_EQ(Mid("いろはに", 2, 2), "ろは");
    EXPECT_EQ(Mid("いろはに", 3), "はに");
    // Positions count from 1 and the full-width blank is one character, so "cd" starts at 4; 0
    // means not found.
    EXPECT_EQ(InStr("ab　cd", "cd"), 4u);
    EXPECT_EQ(InStr("abc", "z"), 0u);
    EXPECT_EQ(Left("ab", 5), "ab");
}
