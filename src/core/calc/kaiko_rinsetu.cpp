#include "calc/kaiko_rinsetu.h"

#include <cmath>

#include "model/project.h"

namespace kenmora {

namespace {

struct Ten {
    double x, y;
};

// The ends of a segment ordered by x (equal x: the second end is the left one) and by y (equal y:
// the second end is the lower one), and its slope from the left to the right end (0 when upright).
struct Senbun {
    Ten p1, p2;
    Ten hidari() const { return p1.x < p2.x ? p1 : p2; }
    Ten migi() const { return p1.x < p2.x ? p2 : p1; }
    Ten sita() const { return p1.y < p2.y ? p1 : p2; }
    Ten ue() const { return p1.y < p2.y ? p2 : p1; }
    double katamuki() const {
        Ten l = hidari(), r = migi();
        if (l.x == r.x) return 0;
        return (r.y - l.y) / (r.x - l.x);
    }
};

}  // namespace

bool KaikoKabeRinsetuChk(const CellTable& z, int ZumenDataSu, const KeisanWkSlot& b, double t,
                         bool TanKabeSanteiChk) {
    if (b.Syubetu != kind::TairyokuKabe || !(b.Kaiko > 0)) return false;
    const double Lmin = TanKabeSanteiChk ? 599 : 899;
    auto near = [t](double a, double c) { return std::fabs(a - c) <= t; };
    auto agree = [&](Ten a, Ten c) { return near(a.x, c.x) && near(a.y, c.y); };
    const Senbun B{{b.X1, b.Y1}, {b.X2, b.Y2}};
    const double cB = b.Hoko;
    const int n = zumenGyoSu(z, ZumenDataSu);
    for (int i = 1; i <= n; ++i) {
        if (z.num(col::ZumenSyubetu, i) != kind::TairyokuKabe) continue;
        if (z.num(col::KabeKaiko, i) != 0) continue;
        if (z.num(col::ZumenKai, i) != b.Kai) continue;
        const double x1 = z.num(col::ZumenX1, i), y1 = z.num(col::ZumenY1, i);
        const double x2 = z.num(col::ZumenX2, i), y2 = z.num(col::ZumenY2, i);
        const double L = segmentNagasa(x1, y1, x2, y2);
        if (z(col::KabeRenzokuKekka, i).text() == "False" && L < Lmin) continue;
        const Senbun W{{x1, y1}, {x2, y2}};
        const double cW = z.num(col::KabeHoko, i);
        const bool oppX = agree(B.hidari(), W.migi()) || agree(B.migi(), W.hidari());
        const bool oppY = agree(B.sita(), W.ue()) || agree(B.ue(), W.sita());
        const bool wNaname = cW == 3 || cW == 4;
        bool adjoins = false;
        if (cW == 1 && cB == 1) {
            adjoins = near(b.Y1, y1) && (near(b.X1, x1) || near(b.X2, x1) || near(b.X1, x2) || near(b.X2, x2));
        } else if (cW == 2 && cB == 2) {
            adjoins = near(b.X1, x1) && (near(b.Y1, y1) || near(b.Y2, y1) || near(b.Y1, y2) || near(b.Y2, y2));
        } else if (wNaname && cW == cB) {
            adjoins = std::fabs(B.katamuki() - W.katamuki()) <= 0.001 && oppX;
        } else if (cB == 1 && wNaname) {
            if (x1 == x2) continue;  // no ratio to form: this candidate is passed over
            adjoins = std::fabs(y1 - y2) / std::fabs(x1 - x2) <= 1.01 && oppX;
        } else if (cB == 2 && wNaname) {
            if (x1 == x2) continue;
            adjoins = std::fabs(y1 - y2) / std::fabs(x1 - x2) >= 0.99 && oppY;
        } else if (cB == 3 && (cW == 1 || cW == 4)) {
            adjoins = std::fabs(std::atan(W.katamuki()) - std::atan(B.katamuki())) < 0.79 && oppX;
        } else if (cB == 4 && cW == 3) {
            adjoins = std::fabs(std::atan(B.katamuki()) - std::atan(W.katamuki())) < 0.79 && oppX;
        } else if ((cB == 3 || cB == 4) && cW == 2) {
            adjoins = std::fabs(std::atan(B.katamuki())) > 0.78 && oppY;
        }
        if (adjoins) return true;
    }
    return false;
}

}  // namespace kenmora
