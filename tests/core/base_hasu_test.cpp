// Truncation and rounding of decimal quantities: a value whose exact decimal result is a whole
// number of units (or a half, for the roundings) gives that number, whatever binary form the
// formula's doubles took on the way; every other value is truncated or rounded as it is.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "base/hasu.h"
#include "base/vb.h"

namespace kenmora {
namespace {

TEST(Hasu, WholeResultsTruncateToThemselves) {
    // x is formed the way a formula forms it; `fix` is the truncation of its exact value.
    struct { const char* formula; double x, fix, intv; } cases[] = {
        {"1000 (0.612 + 0.490) / 2 = 551", 1000 * (0.612 + 0.490) / 2, 551, 551},
        {"100 (3.27 + 1.00) = 427", 100 * (3.27 + 1.00), 427, 427},
        {"100 × 0.95 × (0.7 × 12) = 798", 100 * (0.95 * (0.7 * 12)), 798, 798},
        {"100 × 0.29 = 29", 100 * 0.29, 29, 29},
        {"1000 (3.3 − 0.45) / 6 = 475", 1000 * (3.3 - 0.45) / 6, 475, 475},
        {"−100 × 0.29 = −29", -100 * 0.29, -29, -29},
        {"100 (1 − 0.55) = 45", 100 * (1.0 - 0.55), 45, 45},
        {"0.1 + 0.2 − 0.3 = 0", 0.1 + 0.2 - 0.3, 0, 0},
        {"10^5 × 1.1 = 110000", 1e5 * 1.1, 110000, 110000},
        // Not whole: truncated as they are.
        {"550.9999 stays below 551", 550.9999, 550, 550},
        {"a millionth below a whole", 12.999999, 12, 12},
        {"−2.5", -2.5, -2, -3},
        {"1000 / 3", 1000.0 / 3, 333, 333},
        {"a hundred-millionth below a whole", 7 - 1e-8, 6, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hasu::Fix(c.x), c.fix) << c.formula;
        EXPECT_EQ(hasu::Int(c.x), c.intv) << c.formula;
    }
    // The VB rule keeps the binary value: it stays the rule for typed texts and counts.
    EXPECT_EQ(vb::Fix(1000 * (0.612 + 0.490) / 2), 550);
    EXPECT_EQ(vb::Fix(100 * vb::Val("0.29")), 28);
    EXPECT_EQ(hasu::FixStep(3.27 + 1.00, 100, 0), 4.27);
    EXPECT_EQ(hasu::FixStep(0.0099999, 100, 0.01), 0.01);  // 0.99999 + 0.01 = 1.00999
}

// A plan coordinate worked out of others keeps the tenth of a millimetre its exact value has; a
// typed or stored one stays as it is.
TEST(Hasu, PlanCoordinatesKeepTheirTenth) {
    struct { const char* what; double v, fix01; } cases[] = {
        {"midpoint of 4438.4 and 581.2", (4438.4 + 581.2) / 2, 2509.8},  // 2509.7999999999997 in binary
        {"4357.4 moved by 6111.2", 4357.4 + 6111.2, 10468.6},             // 10468.599999999999
        {"midpoint of 160.9 and 8881.3", (160.9 + 8881.3) / 2, 4521.1},
        {"34.95 (not a tenth)", 34.95, 34.9},
        {"-0.05", -0.05, 0},
        {"-1234.5", -1234.5, -1234.5},
    };
    for (const auto& c : cases) EXPECT_EQ(hasu::Fix01(c.v), c.fix01) << c.what;
    EXPECT_EQ(vb::Fix(10 * ((4438.4 + 581.2) / 2)) / 10, 2509.7);  // the binary value's cut
    // Every tenth typed or read back stays itself.
    for (int k = -200000; k <= 200000; ++k) ASSERT_EQ(hasu::Fix01(k / 10.0), k / 10.0) << k;
}

TEST(Hasu, RoundingsTakeTheExactHalf) {
    struct { const char* formula; double x; int decimals; double round; } cases[] = {
        {"3 × 1.65 = 4.95 to tenths: the half, to even", 3 * 1.65, 1, 5.0},  // 4.9499999… in binary
        {"3 × 2.05 = 6.15 to tenths", 3 * 2.05, 1, 6.2},                      // 6.1499999… in binary
        {"1.25 to tenths: the half, to even", 1.25, 1, 1.2},
        {"0.125 to hundredths", 0.125, 2, 0.12},
        {"3 × 0.35 = 1.05 to tenths", 3 * 0.35, 1, 1.0},
        {"2.4999 stays below the half", 2.4999, 0, 2},
        {"−1.15 to tenths", -1.15, 1, -1.2},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(hasu::Round(c.x, c.decimals), c.round) << c.formula;
    struct { double x; int expect; } ints[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {10 * (3 * 1.65), 50}, {10 * (3 * 2.05), 62}, {2.4999, 2},
        {2.5001, 3},
    };
    for (auto c : ints) {
        auto v = hasu::CInt(c.x);
        ASSERT_TRUE(v) << c.x;
        EXPECT_EQ(*v, c.expect) << c.x;
    }
    EXPECT_FALSE(hasu::CInt(40000.2));
    EXPECT_FALSE(hasu::CInt(NAN));
}

TEST(Hasu, NoNumberPassesThrough) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(hasu::Fix(NAN)));
    EXPECT_EQ(hasu::Fix(inf), inf);
    EXPECT_EQ(hasu::Int(-inf), -inf);
    EXPECT_TRUE(std::isnan(hasu::Round(NAN, 2)));
}

// The nearest whole number taken without the library gives what nearbyint gives, sign of zero
// included: on halves, on both sides of 2^52, at the ends of the range and on random values.
TEST(Hasu, NearestWholeNumberIsTheLibrarys) {
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    const double big = 4503599627370496.0;  // 2^52
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994,
                                  -0.49999999999999994, 0.3, -0.3, 0.7, -0.7, 1e-300, -1e-300,
                                  big - 0.5, -(big - 0.5), big - 1.5, big, -big, big + 1, 2 * big + 2, 1e300,
                                  -1e300, std::nextafter(big, 0.0), std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    std::mt19937_64 rng(2026);
    std::uniform_real_distribution<double> wide(-1e7, 1e7);
    std::uniform_int_distribution<int> whole(-1000000, 1000000);
    for (int i = 0; i < 20000; ++i) {
        values.push_back(wide(rng));
        values.push_back(whole(rng) + 0.5);
        values.push_back(std::nextafter(whole(rng) + 0.5, 0.0));
    }
    auto bits = [](double x) {
        uint64_t b;
        std::memcpy(&b, &x, sizeof b);
        return b;
    };
    for (double v : values) EXPECT_EQ(bits(hasu::saikinSeisu(v)), bits(std::nearbyint(v))) << v;
    EXPECT_TRUE(std::isnan(hasu::saikinSeisu(NAN)));
}

// The truncation, taken without a branch on the value, gives trunc(seisu(x)) bit for bit, sign of
// zero included: on whole numbers and halves, on both sides of each end of the tolerance (absolute
// below 1000 units, relative above), about 2^52 and on random values of every scale.
TEST(Hasu, TruncationIsTruncOfTheMeantValue) {
    const double big = 4503599627370496.0;  // 2^52
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.5, -2.5, 1e-9, -1e-9, 1e-300, -1e-300, 0.3, -0.3,
                                  0.999999999, -0.999999999, 0.9999999995, -0.9999999995, big - 0.5, -(big - 0.5),
                                  big - 1.5, big, -big, big + 2, 1e300, -1e300, std::nextafter(big, 0.0),
                                  -std::nextafter(big, 0.0), std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    std::mt19937_64 rng(2612);
    std::uniform_int_distribution<int64_t> whole(-2000000000000LL, 2000000000000LL);
    std::uniform_int_distribution<int> scale(-12, 15);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 40000; ++i) {
        values.push_back(unit(rng) * std::pow(10.0, scale(rng)));
        const double n = double(whole(rng) >> (i % 40));
        const double g = hasu::hasuGosa(n);
        for (double d : {g, -g, 1.0000001 * g, -1.0000001 * g, 0.5})
            for (double v : {n + d, std::nextafter(n + d, 0.0), std::nextafter(n + d, 1e300)}) values.push_back(v);
    }
    auto bits = [](double x) {
        uint64_t b;
        std::memcpy(&b, &x, sizeof b);
        return b;
    };
    for (double v : values) ASSERT_EQ(bits(hasu::Fix(v)), bits(std::trunc(hasu::seisu(v)))) << v;
    EXPECT_TRUE(std::isnan(hasu::Fix(-NAN)));
}

}  // namespace
}  // namespace kenmora
