/*
 * Decides whether a wall continues another unopened bearing wall of its storey. Rows are lifted
 * from the drawing table into small structs, and RenzokuKabeChk filters the candidates by kind,
 * storey and opening before renzokuKabe compares the geometry.
 */
#include "calc/renzoku_kabe.h"

#include <cmath>

#include "base/hasu.h"
#include "base/vb.h"
#include "model/project.h"

namespace kenmora {

namespace {

constexpr double kKatamukiGosa = 0.01;  // tolerance of the |dx| / |dy| ratios
constexpr double kRenzokuNagasa = 899;  // the two walls together

bool near(double a, double b) { return std::fabs(a - b) <= kRenzokuTanbuGosa; }

}  // namespace

KeisanWkSlot keisanWkSlot(const CellTable& z, int row) {
    KeisanWkSlot s;
    s.Syubetu = z.num(col::ZumenSyubetu, row);
    s.X1 = z.num(col::ZumenX1, row);
    s.Y1 = z.num(col::ZumenY1, row);
    s.X2 = z.num(col::ZumenX2, row);
    s.Y2 = z.num(col::ZumenY2, row);
    s.Kai = z.num(col::ZumenKai, row);
    s.Hoko = z.num(col::KabeHoko, row);
    s.Kaiko = z.num(col::KabeKaiko, row);
    return s;
}

// The length is worked out from the ends here, not read from the table.
KabeSen kabeSen(const CellTable& z, int row) {
    KabeSen c;
    c.row = row;
    c.X1 = z.num(col::ZumenX1, row);
    c.Y1 = z.num(col::ZumenY1, row);
    c.X2 = z.num(col::ZumenX2, row);
    c.Y2 = z.num(col::ZumenY2, row);
    c.Hoko = z.num(col::KabeHoko, row);
    c.Nagasa = segmentNagasa(c.X1, c.Y1, c.X2, c.Y2);
    return c;
}

// The length is cut to whole mm: 910 by 910 gives 1286, not 1286.93.
double segmentNagasaNaname(double x1, double y1, double x2, double y2) {
    return hasu::Fix(std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)));
}

bool renzokuKabe(const KeisanWkSlot& w, double KabeNagasa, const KabeSen& c) {
    if (c.Hoko != w.Hoko) return false;
    // Without this a wall of 450 mm or more would match itself, as its ends agree and its length
    // counts twice. Rows are not compared, so another row with exactly the same ends is passed
    // over too.
    if (c.X1 == w.X1 && c.Y1 == w.Y1 && c.X2 == w.X2 && c.Y2 == w.Y2) return false;  // the wall itself
    // 455 and 444 mm together just pass; 454 and 444 do not.
    if (!(c.Nagasa + KabeNagasa >= kRenzokuNagasa)) return false;
    // A wall along x is taken to lie at one y, so the first ends settle the line and the x values
    // settle the contact.
    if (w.Hoko == 1)
        return (near(w.X1, c.X1) || near(w.X1, c.X2) || near(w.X2, c.X1) || near(w.X2, c.X2)) && near(w.Y1, c.Y1);
    if (w.Hoko == 2)
        return (near(w.Y1, c.Y1) || near(w.Y1, c.Y2) || near(w.Y2, c.Y1) || near(w.Y2, c.Y2)) && near(w.X1, c.X1);
    if (w.Hoko != 3 && w.Hoko != 4) return false;
    // Slanted walls must share an end in both coordinates; all four pairings are tried because
    // either wall may be drawn from either end.
    const bool tanbu = (near(w.X1, c.X1) && near(w.Y1, c.Y1)) || (near(w.X1, c.X2) && near(w.Y1, c.Y2)) ||
                       (near(w.X2, c.X1) && near(w.Y2, c.Y1)) || (near(w.X2, c.X2) && near(w.Y2, c.Y2));
    if (!tanbu) return false;
    // Ratios |dx| / |dy|; a wall with no rise has none and is passed over, not the whole test.
    const double wdy = std::fabs(w.Y2 - w.Y1), cdy = std::fabs(c.Y2 - c.Y1);
    if (wdy == 0 || cdy == 0) return false;
    // Steepness must agree as well as the end: 910/910 against 920/910 differs by about 0.011 and
    // is refused.
    return std::fabs(std::fabs(w.X2 - w.X1) / wdy - std::fabs(c.X2 - c.X1) / cdy) <= kKatamukiGosa;
}

// The first match ends the search, so the order of rows does not affect the answer.
bool RenzokuKabeChk(const CellTable& z, int ZumenDataSu, const KeisanWkSlot& w, double KabeNagasa) {
    const int n = zumenGyoSu(z, ZumenDataSu);
    for (int i = 1; i <= n; ++i) {
        if (z.num(col::ZumenSyubetu, i) != kind::TairyokuKabe) continue;
        if (z.num(col::ZumenKai, i) != w.Kai) continue;
        if (z.num(col::KabeKaiko, i) != 0) continue;
        if (renzokuKabe(w, KabeNagasa, kabeSen(z, i))) return true;
    }
    return false;
}

}  // namespace kenmora
