/*
 * Finds the value α for the pair of brace codes on sides A and B and writes it for each row in use
 * of both column tables. The basic rules are staged lists and the full rules a chain of decisions,
 * but both run through the same code. Each is evaluated at compile time into an 11 by 11 matrix
 * for the codes 0 and 30..39; other codes go to the rule function at run time.
 */
#include "joints/nchi_alpha.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "base/vb.h"

namespace kenmora {
namespace {

// A set of brace codes 0..63 as a bit mask.
constexpr uint64_t codes(std::initializer_list<int> list) {
    uint64_t m = 0;
    // The 1 is widened before the shift because codes such as 39 do not fit a 32-bit mask.
    for (int c : list) m |= uint64_t(1) << c;
    return m;
}

// Whether a code read from a table cell is one of a set; a fraction or a code outside 0..63 is in
// no set.
constexpr bool in(double code, uint64_t set) {
    // The negated form also rejects NaN, and the range must be checked before the cast and the
    // shift, which are undefined outside it.
    if (!(code >= 0 && code <= 63)) return false;
    int c = static_cast<int>(code);
    // A fraction such as 31.5 was cut to 31 and is refused here.
    if (c != code) return false;
    return (set >> c) & 1;
}

struct Rule {
    uint64_t a;
    uint64_t b;
    double alpha;
};

// Both codes count as no brace on that side when a stage is chosen.
constexpr uint64_t kNone = codes({0, 30});
constexpr uint64_t kCross = codes({33, 36, 39});

// The basic rules: three stages, the first rule of a stage that matches decides.
constexpr Rule kStage1[] = {
    {codes({31, 34}), kNone, -0.5},
    {codes({37}), kNone, -2},
    {codes({32, 35}), kNone, 0.5},
    {codes({38}), kNone, 2},
    {codes({30, 33, 36, 39}), kNone, 0},
};
// Stage 1 seen from side B, with the signs turned.
constexpr Rule kStage2[] = {
    {kNone, codes({31, 34}), 0.5},
    {kNone, codes({37}), 2},
    {kNone, codes({32, 35}), -0.5},
    {kNone, codes({38}), -2},
    {kNone, codes({30, 33, 36, 39}), 0},
};
// Order matters: 37 on A with 38 on B matches the first rule and gives 0, whereas 38 with 37
// passes it and gives 4 by the second.
constexpr Rule kStage3[] = {
    {codes({31, 34, 37}), codes({32, 35, 38}), 0},
    {codes({37, 38}), codes({37, 38}), 4},
    {codes({37, 38}), codes({31, 32, 34, 35}), 2.5},
    {codes({31, 32, 34, 35}), codes({37, 38}), 2.5},
    {codes({31, 32, 34, 35}), codes({31, 32, 34, 35}), 1},
    {codes({31, 34, 37}), kCross, 0},
    {codes({38}), kCross, 2},
    {codes({32, 35}), kCross, 0.5},
    {kCross, codes({32, 35, 38}), 0},
    {kCross, codes({37}), 2},
    {kCross, codes({31, 34}), 0.5},
};

template <std::size_t N>
constexpr std::optional<double> firstMatch(const Rule (&rules)[N], double a, double b) {
    for (const Rule& r : rules)
        if (in(a, r.a) && in(b, r.b)) return r.alpha;
    return std::nullopt;
}

// An unknown code facing an empty side gives 0, but facing a brace it gives no value. The tests
// against 0 send the pair 0, 0 on to stage 3, where nothing matches; 0 with 30 reaches stage 2 and
// gives 0.
constexpr std::optional<double> kihon(double a, double b) {
    if (in(b, kNone) && a != 0) return firstMatch(kStage1, a, b).value_or(0.0);
    if (in(a, kNone) && b != 0) return firstMatch(kStage2, a, b).value_or(0.0);
    return firstMatch(kStage3, a, b);
}

// The full rules: one decision list.
constexpr uint64_t kDir1 = codes({31, 34, 37});
constexpr uint64_t kDir2 = codes({32, 35, 38});
constexpr uint64_t kSingle = kDir1 | kDir2;
constexpr uint64_t k90 = codes({37, 38});

// α of a brace alone on side A; side B alone gives the same with the sign turned.
constexpr double oneSided(double a) {
    if (in(a, codes({31, 34}))) return -0.5;
    if (in(a, codes({32, 35}))) return 0.5;
    if (a == 37) return -2;
    if (a == 38) return 2;
    return 0;  // 30, crossed braces, and codes the rules do not know
}

constexpr std::optional<double> full(double a, double b) {
    if (a != 0 && in(b, kNone)) return oneSided(a);
    // Subtracting from 0 instead of negating keeps a zero result from becoming negative zero.
    if (in(a, kNone) && b != 0) return 0 - oneSided(b);
    // Must come before the next test, whose sets include these pairs too: 37 with 38 would
    // otherwise give 4.
    if (in(a, kDir1) && in(b, kDir2)) return 0.0;
    if (in(a, kSingle) && in(b, kSingle)) {
        // Counts the sides holding 37 or 38: 38 with 37 gives 4, 32 with 38 gives 2.5 and 32 with
        // 35 gives 1.
        int heavy = int(in(a, k90)) + int(in(b, k90));
        return heavy == 2 ? 4.0 : heavy == 1 ? 2.5 : 1.0;
    }
    // Side A's direction decides against a crossed brace: 37 with 33 gives 0, 38 with 33 gives 2
    // and 35 with 33 gives 0.5. The next line mirrors this for side B.
    if (in(a, kSingle) && in(b, kCross)) return in(a, kDir1) ? 0.0 : a == 38 ? 2.0 : 0.5;
    if (in(a, kCross) && in(b, kSingle)) return in(b, kDir2) ? 0.0 : b == 37 ? 2.0 : 0.5;
    return std::nullopt;
}

// Row i is side A and column j side B, so the order of kNchiSujikaiCodes must agree with
// NchiSujikaiIndex.
template <class F>
constexpr NchiAlphaMatrix buildMatrix(F rule) {
    NchiAlphaMatrix m{};
    for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 11; ++j) m[i][j] = rule(kNchiSujikaiCodes[i], kNchiSujikaiCodes[j]);
    return m;
}

constexpr NchiAlphaMatrix kKihonTable = buildMatrix(kihon);
constexpr NchiAlphaMatrix kFullTable = buildMatrix(full);

void writeAlpha(CellTable& t, int row, const NchiAlphaMatrix& table,
                std::optional<double> (*rule)(double, double)) {
    double a = t.num(nchi::NchiSujikaiA, row);
    double b = t.num(nchi::NchiSujikaiB, row);
    int ia = NchiSujikaiIndex(a), ib = NchiSujikaiIndex(b);
    std::optional<double> alpha = ia >= 0 && ib >= 0 ? table[ia][ib] : rule(a, b);
    // A pair without a value, such as 33 with 36, leaves the cell's earlier content in place.
    if (alpha) t(nchi::NchiAlpha, row) = Cell::dbl(*alpha);
}

void run(NchiLine& line, const NchiAlphaMatrix& table, std::optional<double> (*rule)(double, double)) {
    const int n = line.rowsInUse();
    for (int r = 1; r <= n; ++r) {
        writeAlpha(line.NchiHasiraData2, r, table, rule);
        writeAlpha(line.NchiHasiraData1, r, table, rule);
    }
}

}  // namespace

std::optional<double> NchiAlphaKihonRule(double a, double b) { return kihon(a, b); }
std::optional<double> NchiAlphaRule(double a, double b) { return full(a, b); }

int NchiSujikaiIndex(double code) {
    if (code == 0) return 0;
    // Codes 30..39 take indices 1..10, after index 0 for code 0; -1 sends the caller to the rule
    // function.
    if (code >= 30 && code <= 39 && vb::isWhole(code)) return static_cast<int>(code) - 29;
    return -1;
}

const NchiAlphaMatrix& NchiAlphaKihonTable() { return kKihonTable; }
const NchiAlphaMatrix& NchiAlphaTable() { return kFullTable; }

void NchiSujikaiHoseiKihon(NchiLine& line) { run(line, kKihonTable, NchiAlphaKihonRule); }
void NchiSujikaiHosei(NchiLine& line) { run(line, kFullTable, NchiAlphaRule); }

}  // namespace kenmora
