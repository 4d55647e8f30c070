// The manual's required strength per floor area (kN/m²) by storey count, storey and building
// weight class, and the area-ratio factors K1..K6 of the corrected variant, as constants of the
// code, laid out as the manual prints them.
#pragma once

#include <array>

namespace kenmora::hituyo_hyo {

// Building weight class TatemonoSiyoNO: 0 light, 1 heavy, 2 very heavy.
using PerWeight = std::array<double, 3>;

struct KeisuGyo {
    int storeys;       // storeys of the building
    int storey;        // storey of the row
    PerWeight hitai1;  // 必耐1: the coefficient itself
    PerWeight hitai2;  // 必耐2: base coefficient, times the area-ratio factors below
};

inline constexpr KeisuGyo kHituyoTairyokuKeisuHyo[] = {
    // storeys | storey | 必耐1 light / heavy / very heavy | 必耐2 base light / heavy / very heavy
    {1, 1, {0.28, 0.40, 0.64}, {0.28, 0.40, 0.64}},  // no factor
    {2, 2, {0.37, 0.53, 0.78}, {0.28, 0.40, 0.64}},  // × K2
    {2, 1, {0.83, 1.06, 1.41}, {0.72, 0.92, 1.22}},  // × K1
    {3, 3, {0.43, 0.62, 0.91}, {0.28, 0.40, 0.64}},  // × K6
    {3, 2, {0.98, 1.25, 1.59}, {0.72, 0.92, 1.22}},  // × K4 × K5
    {3, 1, {1.34, 1.66, 2.07}, {1.16, 1.44, 1.80}},  // × K3
};

// Area-ratio factors, Rf1 = storey 2 / storey 1, Rf2 = storey 3 / storey 2:
//   K1 = a + b·Rf1               K4 = a + b·Rf2
//   K2 = a + b/Rf1               K5 = a + b/Rf1 + c/Rf2
//   K3 = (a + b·Rf1)·(c + d·Rf2) K6 = a + b/Rf1 + c/Rf2
struct KeisuTerms {
    double a, b, c, d;
};
struct MensekiHiGyo {
    KeisuTerms lightHeavy;  // light and heavy buildings
    KeisuTerms veryHeavy;
};
// Index 1..6 = K1..K6.
inline constexpr MensekiHiGyo kMensekiHiKeisuHyo[7] = {
    {},
    {{0.4, 0.6, 0, 0}, {0.53, 0.47, 0, 0}},           // K1
    {{1.3, 0.07, 0, 0}, {1.06, 0.15, 0, 0}},          // K2
    {{0.25, 0.75, 0.65, 0.35}, {0.36, 0.64, 0.68, 0.32}},  // K3
    {{0.4, 0.6, 0, 0}, {0.53, 0.47, 0, 0}},           // K4
    {{1.03, 0.1, 0.08, 0}, {0.98, 0.1, 0.05, 0}},     // K5
    {{1.23, 0.1, 0.23, 0}, {1.04, 0.13, 0.24, 0}},    // K6
};

// The row of a storey, nullptr when the manual has none.
constexpr const KeisuGyo* keisuGyo(int storeys, int storey) {
    for (const auto& r : kHituyoTairyokuKeisuHyo)
        if (r.storeys == storeys && r.storey == storey) return &r;
    return nullptr;
}

// Factor Kn (n = 1..6) of a weight class for the ratios, unrounded, in the manual's order of terms.
constexpr double mensekiHiKeisu(int n, int weight, double rf1, double rf2) {
    const KeisuTerms& t = weight == 2 ? kMensekiHiKeisuHyo[n].veryHeavy : kMensekiHiKeisuHyo[n].lightHeavy;
    switch (n) {
        case 1: return t.a + t.b * rf1;
        case 2: return t.a + t.b / rf1;
        case 3: return (t.a + t.b * rf1) * (t.c + t.d * rf2);
        case 4: return t.a + t.b * rf2;
        case 5:
        case 6: return t.a + t.b / rf1 + t.c / rf2;
        default: return 0;
    }
}

}  // namespace kenmora::hituyo_hyo
