/*
 * Collects the end points of bearing walls without opening, hashes them into grid cells per storey
 * and wall class, and answers the continuous-wall question from the cells near a wall's two ends.
 * Points are gathered first and chained afterwards, so the order hajime, tuika, seiri matters:
 * tanten indexes atama, which seiri sizes for the points collected.
 */
#include "calc/kabe_sakuin.h"

#include "model/project.h"

namespace kenmora {

void KabeSakuin::hajime(const CellTable& z, int ZumenDataSu) {
    // The table is kept by pointer, so it must outlive the index; renzoku goes back to it for
    // other storeys.
    z_ = &z;
    n_ = zumenGyoSu(z, ZumenDataSu);
    for (auto& k : kai_)
        for (Sen& s : k) {
            s.walls.clear();
            s.pts.clear();
        }
}

void KabeSakuin::ten(Sen& s, int wall, double x, double y) {
    if (std::isnan(x) || std::isnan(y)) return;
    s.pts.push_back({y, x, wall, -1});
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
    // A class 1 wall from (0, 0) to (910, 5) gives the points (0, 0), (910, 0) and (910, 5); a
    // level one gives two.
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
            // Twice as many slots as points at least, so that chains stay a point or two long.
            std::size_t size = 16;
            while (size < 2 * s.pts.size()) size *= 2;
            s.mask = size - 1;
            s.atama.assign(size, -1);
            for (std::size_t i = 0; i < s.pts.size(); ++i) {
                Ten& p = s.pts[i];
                p.tugi = -1;
                // A point off the grid stays in pts but in no chain, and its coordinates never
                // reach the integer cast in masu.
                if (!masuNai(p.x) || !masuNai(p.y)) continue;
                int& a = s.atama[s.slot(masu(p.x), masu(p.y))];
                p.tugi = a;
                a = int(i);
            }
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
    // Before hajime has set a table the answer for such a storey is false.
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
