#include "calc/kabe_sakuin.h"

#include <algorithm>
#include <cmath>

#include "calc/kaiko_rinsetu.h"
#include "model/project.h"

namespace kenmora {

namespace {

int kaiOf(double v) { return v == 1 ? 1 : v == 2 ? 2 : v == 3 ? 3 : 0; }

// Calls f for the walls of `sorted` whose line coordinate (key) may lie within t of v; the margin
// of 1 mm leaves the exact comparison to the test itself.
template <class Key, class F>
bool range(const std::vector<KabeSen>& sorted, Key key, double v, double t, F&& f) {
    const double lo = v - t - 1, hi = v + t + 1;
    auto it = std::lower_bound(sorted.begin(), sorted.end(), lo,
                               [&](const KabeSen& c, double x) { return key(c) < x; });
    for (; it != sorted.end() && key(*it) <= hi; ++it)
        if (f(*it)) return true;
    return false;
}

template <class F>
bool each(const std::vector<KabeSen>& v, F&& f) {
    for (const auto& c : v)
        if (f(c)) return true;
    return false;
}

double keyY1(const KabeSen& c) { return c.Y1; }
double keyX1(const KabeSen& c) { return c.X1; }

}  // namespace

void KabeSakuin::hajime(const CellTable& z, int ZumenDataSu) {
    z_ = &z;
    n_ = zumenGyoSu(z, ZumenDataSu);
    for (auto& k : kai_) {
        k.x.clear();
        k.y.clear();
        k.naname.clear();
        k.hoka.clear();
    }
}

void KabeSakuin::tuika(const KeisanWkSlot& g, const KabeSen& c) {
    if (g.Syubetu != kind::TairyokuKabe || g.Kaiko != 0) return;
    const int k = kaiOf(g.Kai);
    if (k == 0) return;
    Kai& b = kai_[k];
    if (c.Hoko == 1)
        (std::isnan(c.Y1) ? b.hoka : b.x).push_back(c);
    else if (c.Hoko == 2)
        (std::isnan(c.X1) ? b.hoka : b.y).push_back(c);
    else if (c.Hoko == 3 || c.Hoko == 4)
        b.naname.push_back(c);
    // Walls of any other class meet no wall in either test.
}

void KabeSakuin::seiri() {
    for (auto& b : kai_) {
        std::sort(b.x.begin(), b.x.end(), [](const KabeSen& a, const KabeSen& c) { return a.Y1 < c.Y1; });
        std::sort(b.y.begin(), b.y.end(), [](const KabeSen& a, const KabeSen& c) { return a.X1 < c.X1; });
    }
}

void KabeSakuin::tukuru(const CellTable& z, int ZumenDataSu) {
    hajime(z, ZumenDataSu);
    for (int i = 1; i <= n_; ++i) {
        if (z.num(col::ZumenSyubetu, i) != kind::TairyokuKabe) continue;
        tuika(keisanWkSlot(z, i), kabeSen(z, i));
    }
    seiri();
}

bool KabeSakuin::renzoku(const KeisanWkSlot& w, double KabeNagasa) const {
    const int k = kaiOf(w.Kai);
    if (k == 0) return z_ && RenzokuKabeChk(*z_, n_, w, KabeNagasa);
    const Kai& b = kai_[k];
    auto test = [&](const KabeSen& c) { return renzokuKabe(w, KabeNagasa, c); };
    if (w.Hoko == 1) return range(b.x, keyY1, w.Y1, 10, test) || each(b.hoka, test);
    if (w.Hoko == 2) return range(b.y, keyX1, w.X1, 10, test) || each(b.hoka, test);
    if (w.Hoko == 3 || w.Hoko == 4) return each(b.naname, test);
    return false;
}

bool KabeSakuin::rinsetu(const KeisanWkSlot& bw, double t, bool TanKabeSanteiChk) const {
    if (!kaikoKabe(bw) || !z_) return false;
    const int k = kaiOf(bw.Kai);
    if (k == 0) return KaikoKabeRinsetuChk(*z_, n_, bw, t, TanKabeSanteiChk);
    const Kai& b = kai_[k];
    auto test = [&](const KabeSen& c) { return kaikoRinsetu(bw, c, renzokuFalse(*z_, c.row), t, TanKabeSanteiChk); };
    if (bw.Hoko == 1) return range(b.x, keyY1, bw.Y1, t, test) || each(b.hoka, test) || each(b.naname, test);
    if (bw.Hoko == 2) return range(b.y, keyX1, bw.X1, t, test) || each(b.hoka, test) || each(b.naname, test);
    if (bw.Hoko == 3 || bw.Hoko == 4)
        return each(b.naname, test) || each(b.x, test) || each(b.y, test) || each(b.hoka, test);
    return false;
}

}  // namespace kenmora
