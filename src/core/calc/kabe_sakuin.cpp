#include "calc/kabe_sakuin.h"

#include <algorithm>

#include "model/project.h"

namespace kenmora {

void KabeSakuin::hajime(const CellTable& z, int ZumenDataSu) {
    z_ = &z;
    n_ = zumenGyoSu(z, ZumenDataSu);
    for (auto& k : kai_)
        for (Sen& s : k) {
            s.walls.clear();
            s.pts.clear();
            s.grp.clear();
        }
}

void KabeSakuin::ten(Sen& s, int wall, double x, double y) {
    if (std::isnan(x) || std::isnan(y)) return;
    s.pts.push_back({y, x, wall});
}

void KabeSakuin::tuika(const KeisanWkSlot& g, const KabeSen& c) {
    if (g.Syubetu != kind::TairyokuKabe || g.Kaiko != 0) return;
    const int k = kaiOf(g.Kai);
    if (k == 0) return;
    Retu r;
    if (c.Hoko == 1) r = Retu::X;
    else if (c.Hoko == 2) r = Retu::Y;
    else if (c.Hoko == 3 || c.Hoko == 4) r = Retu::Naname;
    else return;  // walls of any other class meet no wall in either test
    Sen& s = kai_[std::size_t(k)][std::size_t(r)];
    const int i = int(s.walls.size());
    s.walls.push_back(c);
    ten(s, i, c.X1, c.Y1);
    if (r == Retu::X) {
        ten(s, i, c.X2, c.Y1);
        if (c.Y2 != c.Y1) ten(s, i, c.X2, c.Y2);
    } else if (r == Retu::Y) {
        ten(s, i, c.X1, c.Y2);
        if (c.X2 != c.X1) ten(s, i, c.X2, c.Y2);
    } else {
        ten(s, i, c.X2, c.Y2);
    }
}

void KabeSakuin::seiri() {
    for (auto& k : kai_)
        for (Sen& s : k) {
            std::sort(s.pts.begin(), s.pts.end(),
                      [](const Ten& a, const Ten& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
            const std::size_t n = s.pts.size();
            s.grp.assign(n, int(n));
            for (std::size_t i = n; i-- > 0;)
                if (i + 1 < n && s.pts[i + 1].y == s.pts[i].y) s.grp[i] = s.grp[i + 1];
                else s.grp[i] = int(i + 1);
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

bool KabeSakuin::sen(int kai, Retu r, const Ten*& pts, const int*& grp, std::size_t& n,
                     const std::vector<KabeSen>*& walls) const {
    if (kai < 1 || kai > 3) return false;
    const Sen& s = kai_[std::size_t(kai)][std::size_t(r)];
    pts = s.pts.data();
    grp = s.grp.data();
    n = s.pts.size();
    walls = &s.walls;
    return n > 0;
}

std::size_t KabeSakuin::lowerY(const Ten* pts, std::size_t n, double y) {
    return std::size_t(std::lower_bound(pts, pts + n, y, [](const Ten& a, double v) { return a.y < v; }) - pts);
}

std::size_t KabeSakuin::lowerX(const Ten* pts, std::size_t from, std::size_t to, double x) {
    return std::size_t(std::lower_bound(pts + from, pts + to, x, [](const Ten& a, double v) { return a.x < v; }) -
                       pts);
}

bool KabeSakuin::renzoku(const KeisanWkSlot& w, double KabeNagasa) const {
    const int k = kaiOf(w.Kai);
    if (k == 0) return z_ && RenzokuKabeChk(*z_, n_, w, KabeNagasa);
    auto test = [&](const KabeSen& c) { return renzokuKabe(w, KabeNagasa, c); };
    // The test asks for an end of the wall next to an end of the other, on the wall's line.
    constexpr double t = kRenzokuTanbuGosa;
    if (w.Hoko == 1) return tanten(k, Retu::X, w.X1, w.Y1, t, test) || tanten(k, Retu::X, w.X2, w.Y1, t, test);
    if (w.Hoko == 2) return tanten(k, Retu::Y, w.X1, w.Y1, t, test) || tanten(k, Retu::Y, w.X1, w.Y2, t, test);
    if (w.Hoko == 3 || w.Hoko == 4)
        return tanten(k, Retu::Naname, w.X1, w.Y1, t, test) || tanten(k, Retu::Naname, w.X2, w.Y2, t, test);
    return false;
}

}  // namespace kenmora
