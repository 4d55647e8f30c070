// The bearing-wall arrangement check: the direct-below ratios of walls (X and Y) and of columns
// between adjacent storeys, and per storey the building corners whose bearing walls are missing on
// both sides or on one side. Read from the entity table only; nothing is recalculated or changed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "results/kekka.h"

namespace kenmora {

struct Project;
struct SetteiData;
class Messages;

// The results of the three computations (index 1: storey 2 over 1, 2: storey 3 over 2; the corner
// counts by storey 1..3).
struct HaitiKekka {
    std::array<double, 3> KabeTyokkaRituX{};
    std::array<double, 3> KabeTyokkaRituY{};
    std::array<double, 3> HasiraTyokkaRitu{};
    std::array<int, 4> KadoRyohoKabeNasi{};
    std::array<int, 4> KadoKatahoKabeNasi{};
};

// One corner of a storey's floor outline: its point, the number of inside quadrants (1 outer, 3
// inner) and those quadrants (1 lower left, 2 upper left, 3 upper right, 4 lower right).
struct DesumiKado {
    double x = 0, y = 0;
    int su = 0;
    std::array<int, 3> quadrant{};
    bool operator==(const DesumiKado&) const = default;
};

inline constexpr int kDesumiKadoMax = 100;

// The drawing tolerance the check compares with: SakuzuGosa, 20 when it is 0 or less.
double haitiGosa(const SetteiData& settei);

void KabeTyokkaRituKeisan(const Project& p, double g, HaitiKekka& k);
void HasiraTyokkaRituKeisan(const Project& p, double g, HaitiKekka& k);
// Searches the corners of every storey of the building and counts the missing walls; more than
// 100 corners on a storey are reported and that storey is judged on its first 100.
void DesumiKadoKeisan(const Project& p, HaitiKekka& k, Messages& msg);

// The corners of one storey in the order of the search (at most kDesumiKadoMax); `over` tells
// whether the search stopped at a 101st corner.
std::vector<DesumiKado> desumiKado(const Project& p, int storey, bool& over);
// Whether the storey's bearing walls give the corner an X wall and a Y wall.
struct KadoKabe {
    bool x = false, y = false;
};
KadoKabe kadoKabe(const Project& p, int storey, const DesumiKado& c);

// The marks of the indicators.
std::string tyokkaRituMark(double ritu);
std::string ryohoKabeNasiMark(int n);
std::string katahoKabeNasiMark(int n);

// The value and mark cells of the table for storey s: Label3(60..63), Label3(30), Label4(60..63),
// Label4(56).
KekkaCells haitiHyoji(const Project& p, const HaitiKekka& k, int s);

}  // namespace kenmora
