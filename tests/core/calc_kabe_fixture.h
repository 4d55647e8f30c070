// Bearing walls written into the entity table as the plan editor stores them, for the tests of the
// wall strength collection.
#pragma once

#include <cmath>

#include "model/project.h"
#include "model_row_fixture.h"

namespace kenmora::testing {

struct Kabe {
    int kai = 1;
    int no = 1;             // specification number
    double kijun = 2.0;     // base strength, kN/m
    double gosei = 0;       // base stiffness, kN/rad/m
    int setugo = 1;         // joint specification
    int rekka = 1;
    int kaiko = 0;          // opening code
    int syurui = 1;         // 1 window type, 2 sweep-out type
    double taka = 2.73;     // inner height, m
    double siyo13 = 0;      // brace part of the base strength
    int hoko = 0;           // direction class; 0 = from the ends
    int kind = 4;
    double soto = 0, uti = 0;  // face element heights
};

inline int kabeHoko(double x1, double y1, double x2, double y2) {
    if (y1 == y2) return 1;
    if (x1 == x2) return 2;
    return std::fabs(x2 - x1) >= std::fabs(y2 - y1) ? 3 : 4;
}

// Appends a wall row and returns its row number.
inline int addKabe(Project& p, double x1, double y1, double x2, double y2, const Kabe& k = {}) {
    const int r = addRow(p, k.kind, x1, y1, x2, y2, k.kai, k.no);
    CellTable& z = p.ZumenData;
    z(col::KabeHoko, r) = Cell::integer(int16_t(k.hoko ? k.hoko : kabeHoko(x1, y1, x2, y2)));
    z(col::KabeKijunTairyoku, r) = Cell::dbl(k.kijun);
    z(col::KabeKijunGosei, r) = Cell::dbl(k.gosei);
    z(col::KabeSetugoSiyo, r) = Cell::integer(int16_t(k.setugo));
    z(col::KabeRekka, r) = Cell::integer(int16_t(k.rekka));
    z(col::KabeKaiko, r) = Cell::integer(int16_t(k.kaiko));
    z(col::KabeKaikoSyurui, r) = Cell::integer(int16_t(k.syurui));
    z(col::KabeSiyo13, r) = Cell::dbl(k.siyo13);
    z(col::KabeTaka, r) = Cell::dbl(k.taka);
    z(col::KabeSotoYosoTaka, r) = Cell::dbl(k.soto);
    z(col::KabeUtiYosoTaka, r) = Cell::dbl(k.uti);
    return r;
}

}  // namespace kenmora::testing
