// The manual's tables of wall-strength reduction by joint specification, foundation, position in
// the building and deterioration, as constants of the code. The rows are written as the manual
// prints them, so a reviewer can hold this file next to it; the lookup arrays are built from the
// rows at compile time and checked to cover every combination exactly once.
#pragma once

#include <array>
#include <cstdint>

namespace kenmora {

// Position of an element for the joint-specification tables.
enum class TeigenIti : uint8_t {
    Saijokai = 0,  // top storey (最上階)
    Kakai = 1,     // lower storey (下階)
    Hiraya = 2,    // one-storey position (平屋, or a lower storey with nothing above)
};

// Factors at the band strengths 2, 3, 5 and 7 kN/m.
struct TeigenBand {
    double f2 = 0, f3 = 0, f5 = 0, f7 = 0;
};

namespace teigen_hyo {

// Joint specifications Ⅰ..Ⅳ as a set.
inline constexpr uint8_t J1 = 1, J2 = 2, J3 = 4, J4 = 8, J34 = J3 | J4, J12 = J1 | J2, JAll = 15;
// Foundation classes Ⅰ..Ⅲ; 0 = the table does not use the foundation.
inline constexpr uint8_t KisoNasi = 0;
// Deepest snow depths of the heavy-snow tables as a set.
inline constexpr uint8_t D1 = 1, D2 = 2, D25 = 4, D2_25 = D2 | D25;

struct Gyo {
    TeigenIti iti;
    uint8_t kiso;     // 1..3, or KisoNasi
    uint8_t setugo;   // set of joint specifications
    TeigenBand band;  // 2, 3, 5, 7 kN/m
};

struct TasetuGyo {
    uint8_t sinsa;  // set of depths
    TeigenIti iti;
    uint8_t kiso;
    uint8_t setugo;
    TeigenBand band;
};

using enum TeigenIti;

// ---- Joint-specification factors, ordinary areas ----
// Top storey and one-storey position: every K from 1 kN/m up to 2 kN/m takes the 2 kN/m value,
// K below 1 kN/m gives 1.0.
inline constexpr Gyo kSetugoTeigenHyo[] = {
    // top storey — joint | 2 | 3 | 5 | 7 kN/m
    {Saijokai, KisoNasi, J1, {1.0, 1.0, 1.0, 1.0}},
    {Saijokai, KisoNasi, J2, {1.0, 0.8, 0.65, 0.5}},
    {Saijokai, KisoNasi, J3, {0.7, 0.6, 0.45, 0.35}},
    {Saijokai, KisoNasi, J4, {0.7, 0.35, 0.25, 0.2}},
    // lower storey — foundation | joint | 2 | 3 | 5 | 7 kN/m
    {Kakai, 1, J1, {1.0, 1.0, 1.0, 1.0}},
    {Kakai, 1, J2, {1.0, 1.0, 0.9, 0.8}},
    {Kakai, 1, J34, {1.0, 0.8, 0.7, 0.6}},
    {Kakai, 2, J1, {1.0, 0.9, 0.85, 0.8}},
    {Kakai, 2, J2, {1.0, 0.9, 0.8, 0.7}},
    {Kakai, 2, J34, {1.0, 0.8, 0.7, 0.6}},
    {Kakai, 3, JAll, {1.0, 0.8, 0.7, 0.6}},
    // one-storey position — foundation | joint | 2 | 3 | 5 | 7 kN/m
    {Hiraya, 1, J1, {1.0, 1.0, 1.0, 1.0}},
    {Hiraya, 1, J2, {1.0, 0.9, 0.85, 0.8}},
    {Hiraya, 1, J34, {0.7, 0.6, 0.5, 0.3}},
    {Hiraya, 2, J1, {0.85, 0.85, 0.8, 0.8}},
    {Hiraya, 2, J2, {0.85, 0.75, 0.7, 0.7}},
    {Hiraya, 2, J34, {0.7, 0.6, 0.5, 0.3}},
    {Hiraya, 3, J1, {0.7, 0.7, 0.7, 0.7}},
    {Hiraya, 3, J2, {0.7, 0.7, 0.65, 0.6}},
    {Hiraya, 3, J34, {0.7, 0.6, 0.5, 0.3}},
};

// ---- Joint-specification factors, heavy-snow areas, by deepest snow depth 1 m, 2 m, 2.5 m ----
// The manual gives the lower-storey tables and the 2.5 m one-storey table from 3 kN/m on (every
// K up to 3 kN/m gives 1.0); they are written here with 1.0 in the 2 kN/m column, which gives the
// same factors.
inline constexpr TasetuGyo kTasetuTeigenHyo[] = {
    // top storey — depth | joint | 2 | 3 | 5 | 7 kN/m
    {D1, Saijokai, KisoNasi, J1, {1.0, 1.0, 1.0, 1.0}},
    {D1, Saijokai, KisoNasi, J2, {1.0, 0.9, 0.85, 0.75}},
    {D1, Saijokai, KisoNasi, J3, {1.0, 0.75, 0.65, 0.55}},
    {D1, Saijokai, KisoNasi, J4, {1.0, 0.75, 0.6, 0.5}},
    {D2, Saijokai, KisoNasi, J1, {1.0, 1.0, 1.0, 1.0}},
    {D2, Saijokai, KisoNasi, J2, {1.0, 0.95, 0.85, 0.8}},
    {D2, Saijokai, KisoNasi, J34, {1.0, 0.85, 0.75, 0.7}},
    {D25, Saijokai, KisoNasi, J1, {1.0, 1.0, 1.0, 1.0}},
    {D25, Saijokai, KisoNasi, J2, {1.0, 0.95, 0.9, 0.85}},
    {D25, Saijokai, KisoNasi, J34, {1.0, 0.9, 0.8, 0.75}},
    // lower storey — depth | foundation | joint | (2) | 3 | 5 | 7 kN/m
    {D1, Kakai, 1, J1, {1.0, 1.0, 1.0, 1.0}},
    {D1, Kakai, 1, J2, {1.0, 1.0, 0.95, 0.95}},
    {D1, Kakai, 1, J34, {1.0, 1.0, 0.85, 0.75}},
    {D1, Kakai, 2, J12, {1.0, 1.0, 0.9, 0.85}},
    {D1, Kakai, 2, J34, {1.0, 1.0, 0.85, 0.75}},
    {D1, Kakai, 3, JAll, {1.0, 1.0, 0.85, 0.75}},
    {D2_25, Kakai, 1, J12, {1.0, 1.0, 1.0, 1.0}},
    {D2_25, Kakai, 1, J34, {1.0, 1.0, 0.95, 0.9}},
    {D2_25, Kakai, 2, J12, {1.0, 1.0, 0.95, 0.95}},
    {D2_25, Kakai, 2, J34, {1.0, 1.0, 0.95, 0.9}},
    {D2_25, Kakai, 3, JAll, {1.0, 1.0, 0.95, 0.9}},
    // one-storey position — depth | foundation | joint | 2 | 3 | 5 | 7 kN/m
    {D1, Hiraya, 1, J1, {1.0, 1.0, 1.0, 1.0}},
    {D1, Hiraya, 1, J2, {1.0, 0.9, 0.85, 0.8}},
    {D1, Hiraya, 1, J34, {1.0, 0.75, 0.65, 0.35}},
    {D1, Hiraya, 2, J1, {1.0, 0.85, 0.8, 0.8}},
    {D1, Hiraya, 2, J2, {1.0, 0.8, 0.7, 0.7}},
    {D1, Hiraya, 2, J34, {1.0, 0.75, 0.65, 0.35}},
    {D1, Hiraya, 3, J1, {1.0, 0.75, 0.7, 0.7}},
    {D1, Hiraya, 3, J2, {1.0, 0.75, 0.65, 0.6}},
    {D1, Hiraya, 3, J34, {1.0, 0.75, 0.65, 0.35}},
    {D2, Hiraya, 1, J1, {1.0, 1.0, 1.0, 1.0}},
    {D2, Hiraya, 1, J2, {1.0, 0.95, 0.85, 0.8}},
    {D2, Hiraya, 1, J34, {1.0, 0.85, 0.8, 0.5}},
    {D2, Hiraya, 2, J1, {1.0, 0.9, 0.85, 0.85}},
    {D2, Hiraya, 2, J2, {1.0, 0.9, 0.8, 0.75}},
    {D2, Hiraya, 2, J34, {1.0, 0.85, 0.8, 0.5}},
    {D2, Hiraya, 3, J1, {1.0, 0.85, 0.75, 0.75}},
    {D2, Hiraya, 3, J2, {1.0, 0.85, 0.75, 0.7}},
    {D2, Hiraya, 3, J34, {1.0, 0.85, 0.75, 0.5}},
    // 2.5 m, (2) | 3 | 5 | 7 kN/m. The 7 kN/m values of foundation Ⅰ joint Ⅱ, Ⅰ Ⅲ/Ⅳ, Ⅱ Ⅰ,
    // Ⅱ Ⅲ/Ⅳ, Ⅲ Ⅰ and Ⅲ Ⅲ/Ⅳ are the factors the manual applies from 7 kN/m on; the band from
    // 5 kN/m runs to them, so the factor never rises again at 7 kN/m.
    {D25, Hiraya, 1, J1, {1.0, 1.0, 1.0, 1.0}},
    {D25, Hiraya, 1, J2, {1.0, 1.0, 1.0, 0.9}},
    {D25, Hiraya, 1, J34, {1.0, 1.0, 0.9, 0.5}},
    {D25, Hiraya, 2, J1, {1.0, 1.0, 0.95, 0.85}},
    {D25, Hiraya, 2, J2, {1.0, 1.0, 0.95, 0.75}},
    {D25, Hiraya, 2, J34, {1.0, 1.0, 0.9, 0.5}},
    {D25, Hiraya, 3, J1, {1.0, 1.0, 0.95, 0.75}},
    {D25, Hiraya, 3, J2, {1.0, 1.0, 0.95, 0.7}},
    {D25, Hiraya, 3, J34, {1.0, 1.0, 0.9, 0.5}},
};

// ---- Deterioration factors (steps, no interpolation) ----
struct RekkaGyo {
    bool saijokai;   // "top" class, else "lower"
    uint8_t rekka;   // grade 1..3
    double k0, k25, k4, k6;  // K < 2.5 | 2.5 ≤ K < 4 | 4 ≤ K < 6 | K ≥ 6
};
inline constexpr RekkaGyo kRekkaTeigenHyo[] = {
    {true, 1, 1.0, 1.0, 1.0, 1.0},
    {true, 2, 0.85, 0.7, 0.6, 0.6},
    {true, 3, 0.7, 0.35, 0.25, 0.2},
    {false, 1, 1.0, 1.0, 1.0, 1.0},
    {false, 2, 1.0, 0.9, 0.8, 0.8},
    {false, 3, 1.0, 0.8, 0.7, 0.6},
};

// ---- Lookup arrays built from the rows ----
// [position][foundation 1..3 → 0..2][joint 1..4 → 0..3]
using BandTable = std::array<std::array<std::array<TeigenBand, 4>, 3>, 3>;

struct Hyo {
    BandTable band{};
    int count[3][3][4]{};
};

template <class Row>
consteval void fillRow(Hyo& h, const Row& r) {
    int i = static_cast<int>(r.iti);
    for (int k = 0; k < 3; ++k) {
        if (r.kiso != KisoNasi && r.kiso != k + 1) continue;
        for (int j = 0; j < 4; ++j) {
            if (!(r.setugo & (1 << j))) continue;
            h.band[i][k][j] = r.band;
            ++h.count[i][k][j];
        }
    }
}

consteval Hyo buildSetugo() {
    Hyo h{};
    for (const auto& r : kSetugoTeigenHyo) fillRow(h, r);
    return h;
}

consteval Hyo buildTasetu(uint8_t sinsa) {
    Hyo h{};
    for (const auto& r : kTasetuTeigenHyo)
        if (r.sinsa & sinsa) fillRow(h, r);
    return h;
}

consteval bool eachOnce(const Hyo& h) {
    for (auto& a : h.count)
        for (auto& b : a)
            for (int c : b)
                if (c != 1) return false;
    return true;
}

inline constexpr Hyo kSetugo = buildSetugo();
inline constexpr Hyo kTasetu[3] = {buildTasetu(D1), buildTasetu(D2), buildTasetu(D25)};
static_assert(eachOnce(kSetugo), "every position, foundation and joint exactly once");
static_assert(eachOnce(kTasetu[0]) && eachOnce(kTasetu[1]) && eachOnce(kTasetu[2]),
              "every depth, position, foundation and joint exactly once");

consteval bool rekkaEachOnce() {
    int n[2][3]{};
    for (const auto& r : kRekkaTeigenHyo) ++n[r.saijokai ? 0 : 1][r.rekka - 1];
    for (auto& a : n)
        for (int c : a)
            if (c != 1) return false;
    return true;
}
static_assert(rekkaEachOnce(), "every class and grade exactly once");

}  // namespace teigen_hyo
}  // namespace kenmora
