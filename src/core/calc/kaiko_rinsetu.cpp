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

bool renzokuFalse(const CellTable& z, int row) {
    // The Boolean false or the text "False" (what the text form of the cell reads as "False").
    const Cell& c = z(col::KabeRenzokuKekka, row);
    if (c.isBoolean()) return c.rawInt() == 0;
    return c.isString() && c.rawString() == "False";
}

bool kaikoRinsetu(const KeisanWkSlot& b, const KabeSen& w, bool renzokuNasi, double t, bool TanKabeSanteiChk) {
    const double Lmin = TanKabeSanteiChk ? 599 : 899;
    if (renzokuNasi && w.Nagasa < Lmin) return false;
    auto near = [t](double a, double c) { return std::fabs(a - c) <= t; };
    auto agree = [&](Ten a, Ten c) { return near(a.x, c.x) && near(a.y, c.y); };
    const Senbun B{{b.X1, b.Y1}, {b.X2, b.Y2}};
    const Senbun W{{w.X1, w.Y1}, {w.X2, w.Y2}};
    const double cB = b.Hoko, cW = w.Hoko;
    auto oppX = [&] { return agree(B.hidari(), W.migi()) || agree(B.migi(), W.hidari()); };
    auto oppY = [&] { return agree(B.sita(), W.ue()) || agree(B.ue(), W.sita()); };
    const bool wNaname = cW == 3 || cW == 4;
    if (cW == 1 && cB == 1)
        return near(b.Y1, w.Y1) && (near(b.X1, w.X1) || near(b.X2, w.X1) || near(b.X1, w.X2) || near(b.X2, w.X2));
    if (cW == 2 && cB == 2)
        return near(b.X1, w.X1) && (near(b.Y1, w.Y1) || near(b.Y2, w.Y1) || near(b.Y1, w.Y2) || near(b.Y2, w.Y2));
    if (wNaname && cW == cB) return std::fabs(B.katamuki() - W.katamuki()) <= 0.001 && oppX();
    // W's own rise over run; an upright W has none and is passed over.
    if ((cB == 1 || cB == 2) && wNaname && w.X1 == w.X2) return false;
    if (cB == 1 && wNaname) return std::fabs(w.Y1 - w.Y2) / std::fabs(w.X1 - w.X2) <= 1.01 && oppX();
    if (cB == 2 && wNaname) return std::fabs(w.Y1 - w.Y2) / std::fabs(w.X1 - w.X2) >= 0.99 && oppY();
    if (cB == 3 && (cW == 1 || cW == 4))
        return std::fabs(std::atan(W.katamuki()) - std::atan(B.katamuki())) < 0.79 && oppX();
    if (cB == 4 && cW == 3) return std::fabs(std::atan(B.katamuki()) - std::atan(W.katamuki())) < 0.79 && oppX();
    if ((cB == 3 || cB == 4) && cW == 2) return std::fabs(std::atan(B.katamuki())) > 0.78 && oppY();
    return false;
}

bool KaikoKabeRinsetuChk(const CellTable& z, int ZumenDataSu, const KeisanWkSlot& b, double t,
                         bool TanKabeSanteiChk) {
    if (!kaikoKabe(b)) return false;
    const int n = zumenGyoSu(z, ZumenDataSu);
    for (int i = 1; i <= n; ++i) {
        if (z.num(col::ZumenSyubetu, i) != kind::TairyokuKabe) continue;
        if (z.num(col::KabeKaiko, i) != 0) continue;
        if (z.num(col::ZumenKai, i) != b.Kai) continue;
        if (kaikoRinsetu(b, kabeSen(z, i), renzokuFalse(z, i), t, TanKabeSanteiChk)) return true;
    }
    return false;
}

bool KaikoKabeRinsetuChk(const KabeSakuin& s, const KeisanWkSlot& b, double t, bool TanKabeSanteiChk) {
    if (!kaikoKabe(b) || !s.table()) return false;
    const CellTable& z = *s.table();
    const int k = KabeSakuin::kaiOf(b.Kai);
    if (k == 0) return KaikoKabeRinsetuChk(z, s.gyoSu(), b, t, TanKabeSanteiChk);
    auto test = [&](const KabeSen& c) { return kaikoRinsetu(b, c, renzokuFalse(z, c.row), t, TanKabeSanteiChk); };
    using R = KabeSakuin::Retu;
    // Every case of the test asks for an end of b within t of an end of the other wall: on b's line
    // for two walls of the same axis class, the true ends where a diagonal wall takes part.
    auto ends = [&](R r) { return s.tanten(k, r, b.X1, b.Y1, t, test) || s.tanten(k, r, b.X2, b.Y2, t, test); };
    if (b.Hoko == 1)
        return s.tanten(k, R::X, b.X1, b.Y1, t, test) || s.tanten(k, R::X, b.X2, b.Y1, t, test) || ends(R::Naname);
    if (b.Hoko == 2)
        return s.tanten(k, R::Y, b.X1, b.Y1, t, test) || s.tanten(k, R::Y, b.X1, b.Y2, t, test) || ends(R::Naname);
    if (b.Hoko == 3 || b.Hoko == 4) return ends(R::Naname) || ends(R::X) || ends(R::Y);
    return false;
}

}  // namespace kenmora
