/*
 * Tests the α correction that a pair of brace codes, one per side of a column, adds to the
 * N-value. The first test holds both rule sets to one hand-written 11 x 11 table, so the mirror
 * test needs to walk only one of them. The later tests call the rules with codes outside the
 * table, then run them over a line's column tables. An empty optional means that no α is written,
 * which differs from an α of 0 throughout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "joints/nchi_alpha.h"

using namespace kenmora;

namespace {

constexpr double X = NAN;  // α not written

// α for every pair of stored codes: rows side A, columns side B, in the order 0, 30, 31 .. 39.
constexpr double kExpected[11][11] = {
    /* 0  */ {X, 0, 0.5, -0.5, 0, 0.5, -0.5, 0, 2, -2, 0},
    /* 30 */ {0, 0, 0.5, -0.5, 0, 0.5, -0.5, 0, 2, -2, 0},
    /* 31 */ {-0.5, -0.5, 1, 0, 0, 1, 0, 0, 2.5, 0, 0},
    /* 32 */ {0.5, 0.5, 1, 1, 0.5, 1, 1, 0.5, 2.5, 2.5, 0.5},
    /* 33 */ {0, 0, 0.5, 0, X, 0.5, 0, X, 2, 0, X},
    /* 34 */ {-0.5, -0.5, 1, 0, 0, 1, 0, 0, 2.5, 0, 0},
    /* 35 */ {0.5, 0.5, 1, 1, 0.5, 1, 1, 0.5, 2.5, 2.5, 0.5},
    /* 36 */ {0, 0, 0.5, 0, X, 0.5, 0, X, 2, 0, X},
    /* 37 */ {-2, -2, 2.5, 0, 0, 2.5, 0, 0, 4, 0, 0},
    /* 38 */ {2, 2, 2.5, 2.5, 2, 2.5, 2.5, 2, 4, 4, 2},
    /* 39 */ {0, 0, 0.5, 0, X, 0.5, 0, X, 2, 0, X},
};

void expectMatrix(const NchiAlphaMatrix& m, const char* which) {
    for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 11; ++j) {
            SCOPED_TRACE(testing::Message() << which << " " << kNchiSujikaiCodes[i] << " | "
                                            << kNchiSujikaiCodes[j]);
            // NaN compares unequal even to itself, so the X entries need isnan rather than an
            // equality check.
            if (std::isnan(kExpected[i][j])) {
                EXPECT_FALSE(m[i][j].has_value());
            } else {
                // A failed ASSERT returns from this helper only, which keeps the dereference below
                // from reading an empty optional; the calling test goes on.
                ASSERT_TRUE(m[i][j].has_value());
                // Exact comparison works because the table's values are all multiples of 0.5,
                // which a double holds without rounding.
                EXPECT_EQ(*m[i][j], kExpected[i][j]);
            }
        }
}

}  // namespace

TEST(NchiAlpha, BothRuleSetsGiveTheTableForAll121Pairs) {
    expectMatrix(NchiAlphaKihonTable(), "basic");
    expectMatrix(NchiAlphaTable(), "full");
    EXPECT_EQ(NchiAlphaKihonTable(), NchiAlphaTable());
}

TEST(NchiAlpha, SwappingSidesMirrorsTheBraceDirection) {
    // α(a, b) = α of the pair with sides exchanged and rising/falling swapped.
    auto mirror = [](int code) {
        switch (code) {
            case 31: return 32; case 32: return 31; case 34: return 35;
            case 35: return 34; case 37: return 38; case 38: return 37;
            default: return code;
        }
    };
    const auto& m = NchiAlphaTable();
    // For example 31 | 0 gives -0.5 and must equal its mirror 0 | 32, also -0.5. Pairs without α
    // compare as two empty optionals.
    for (int a : kNchiSujikaiCodes)
        for (int b : kNchiSujikaiCodes)
            EXPECT_EQ(m[NchiSujikaiIndex(a)][NchiSujikaiIndex(b)],
                      m[NchiSujikaiIndex(mirror(b))][NchiSujikaiIndex(mirror(a))])
                << a << " | " << b;
}

TEST(NchiAlpha, CodesNoCollectionStoresCountAsUnknownBraces) {
    // 31.5 is not cut to 31, as 31 | 0 would give -0.5 instead of 0. An unknown code is not taken
    // as 0 either: 0 | 31 gives 0.5, but 45 | 31 gives no α.
    struct { double a, b; std::optional<double> alpha; } cases[] = {
        {45, 0, 0.0}, {0, 45, 0.0}, {45, 30, 0.0}, {30, 21, 0.0}, {31.5, 0, 0.0},
        {45, 31, std::nullopt}, {31, 45, std::nullopt}, {20, 20, std::nullopt},
    };
    for (auto c : cases) {
        EXPECT_EQ(NchiAlphaKihonRule(c.a, c.b), c.alpha) << c.a << " | " << c.b;
        EXPECT_EQ(NchiAlphaRule(c.a, c.b), c.alpha) << c.a << " | " << c.b;
    }
    // -1 marks a code without a table row, so it must not be used as an index; 29 and 40 border
    // the stored range.
    EXPECT_EQ(NchiSujikaiIndex(31.5), -1);
    EXPECT_EQ(NchiSujikaiIndex(29), -1);
    EXPECT_EQ(NchiSujikaiIndex(40), -1);
}

TEST(NchiAlpha, FillsBothStoreysOfRowsInUseAndNothingElse) {
    for (bool full : {false, true}) {
        // A fresh line for each rule set, so the second pass cannot succeed on α left by the
        // first.
        NchiLine line;
        line.clearTables();
        line.NchiHasiraSu = 3;
        // Row 1: a rising 30x90 brace starts here; row 2: it ends here; row 3: crossed both sides.
        auto codes = [&](int row, int a, int b) {
            for (CellTable* t : {&line.NchiHasiraData1, &line.NchiHasiraData2}) {
                (*t)(nchi::NchiSujikaiA, row) = Cell::integer(int16_t(a));
                (*t)(nchi::NchiSujikaiB, row) = Cell::integer(int16_t(b));
                (*t)(nchi::NchiKabeBairituA, row) = Cell::dbl(a ? 4.5 : 0);
                (*t)(nchi::NchiKabeBairituB, row) = Cell::dbl(b ? 1.5 : 0);
            }
        };
        codes(1, 31, 0);
        codes(2, 0, 31);
        codes(3, 33, 39);
        // If this row were processed, 37 | 0 would put -2 into its α cell.
        codes(4, 37, 0);  // beyond NchiHasiraSu
        // No rule yields 9, so any write to this cell shows.
        line.NchiHasiraData1(nchi::NchiAlpha, 3) = Cell::dbl(9);
        full ? NchiSujikaiHosei(line) : NchiSujikaiHoseiKihon(line);
        for (const CellTable* t : {&line.NchiHasiraData1, &line.NchiHasiraData2}) {
            EXPECT_EQ((*t)(nchi::NchiAlpha, 1), Cell::dbl(-0.5));
            EXPECT_EQ((*t)(nchi::NchiAlpha, 2), Cell::dbl(0.5));
            EXPECT_EQ((*t)(nchi::NchiAlpha, 4), Cell::zero());
            EXPECT_EQ((*t)(nchi::NchiAlpha, 0), Cell::zero());
        }
        // Crossed braces on both sides leave α as it was.
        EXPECT_EQ(line.NchiHasiraData1(nchi::NchiAlpha, 3), Cell::dbl(9));
        EXPECT_EQ(line.NchiHasiraData2(nchi::NchiAlpha, 3), Cell::zero());
    }
}
