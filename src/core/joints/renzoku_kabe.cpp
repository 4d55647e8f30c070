#include "joints/renzoku_kabe.h"

#include <cmath>

#include "base/vb.h"
#include "model/project.h"

namespace kenmora {

namespace {

constexpr double kTanbuGosa = 10;      // end tolerance, mm (fixed, not the drawing tolerance)
constexpr double kKatamukiGosa = 0.01;  // tolerance of the |dx| / |dy| ratios
constexpr double kRenzokuNagasa = 899;  // the two walls together

bool near(double a, double b) { return std::fabs(a - b) <= kTanbuGosa; }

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

double segmentNagasa(double x1, double y1, double x2, double y2) {
    return vb::Fix(std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)));
}

int zumenGyoSu(const CellTable& z, int ZumenDataSu) {
    int last = z.rows() - 1;
    if (ZumenDataSu < 0) return 0;
    return ZumenDataSu < last ? ZumenDataSu : last;
}

bool RenzokuKabeChk(const CellTable& z, int ZumenDataSu, const KeisanWkSlot& w, double KabeNagasa) {
    const int n = zumenGyoSu(z, ZumenDataSu);
    const bool naname = w.Hoko == 3 || w.Hoko == 4;
    if (w.Hoko != 1 && w.Hoko != 2 && !naname) return false;
    // The tested wall's own ratio; a diagonal class on a wall with no rise cannot be compared and
    // then continues nothing.
    double wRitu = 0;
    if (naname) {
        double wdy = std::fabs(w.Y2 - w.Y1);
        if (wdy == 0) return false;
        wRitu = std::fabs(w.X2 - w.X1) / wdy;
    }
    for (int i = 1; i <= n; ++i) {
        if (z.num(col::ZumenSyubetu, i) != kind::TairyokuKabe) continue;
        if (z.num(col::ZumenKai, i) != w.Kai) continue;
        const double x1 = z.num(col::ZumenX1, i), y1 = z.num(col::ZumenY1, i);
        const double x2 = z.num(col::ZumenX2, i), y2 = z.num(col::ZumenY2, i);
        if (x1 == w.X1 && y1 == w.Y1 && x2 == w.X2 && y2 == w.Y2) continue;  // the wall itself
        if (z.num(col::KabeKaiko, i) != 0) continue;
        if (z.num(col::KabeHoko, i) != w.Hoko) continue;
        if (segmentNagasa(x1, y1, x2, y2) + KabeNagasa < kRenzokuNagasa) continue;
        bool meets = false;
        if (w.Hoko == 1) {
            meets = (near(w.X1, x1) || near(w.X1, x2) || near(w.X2, x1) || near(w.X2, x2)) && near(w.Y1, y1);
        } else if (w.Hoko == 2) {
            meets = (near(w.Y1, y1) || near(w.Y1, y2) || near(w.Y2, y1) || near(w.Y2, y2)) && near(w.X1, x1);
        } else {
            bool tanbu = (near(w.X1, x1) && near(w.Y1, y1)) || (near(w.X1, x2) && near(w.Y1, y2)) ||
                         (near(w.X2, x1) && near(w.Y2, y1)) || (near(w.X2, x2) && near(w.Y2, y2));
            double dy = std::fabs(y2 - y1);
            // A candidate whose ratio cannot be formed is passed over, not the whole test.
            if (tanbu && dy != 0) meets = std::fabs(wRitu - std::fabs(x2 - x1) / dy) <= kKatamukiGosa;
        }
        if (meets) return true;
    }
    return false;
}

}  // namespace kenmora
