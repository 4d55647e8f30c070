/*
 * Records a slanted bearing wall as one or two straight parts in its storey's lists. Both methods
 * first take the projections, then let buhin append a record, work out counted length, strength
 * and stiffness, and finally pass the record to the storey sums. They differ in which reductions
 * apply and in how stiffness is scaled.
 */
#include "calc/naname_kabe.h"

#include <cmath>

#include "base/hasu.h"
#include "base/vb.h"

namespace kenmora {

namespace {

// Storeys are compared exactly; anything but 1, 2 or 3 becomes 0, on which both methods stop
// before touching a list.
int kaiOf(double v) { return v == 1 ? 1 : v == 2 ? 2 : v == 3 ? 3 : 0; }

struct Naname {
    double x1, y1, x2, y2;
    double toeiX, toeiY;  // projections, unrounded
    int k;
};

// Leaves the projections cut by Fix in the project, even for a storey that is then refused. The
// uncut ones stay in the result.
Naname naname(Project& p, int row) {
    const CellTable& z = p.ZumenData;
    Naname n{z.num(col::ZumenX1, row), z.num(col::ZumenY1, row), z.num(col::ZumenX2, row), z.num(col::ZumenY2, row),
             0, 0, kaiOf(z.num(col::ZumenKai, row))};
    n.toeiX = std::fabs(n.x2 - n.x1);
    n.toeiY = std::fabs(n.y2 - n.y1);
    p.ToeiNagasaX = hasu::Fix(n.toeiX);
    p.ToeiNagasaY = hasu::Fix(n.toeiY);
    return n;
}

// Appends the part of direction h with its identity fields and the strength fields a straight
// wall of the projected length would get; the caller then sets the counted length, Q and K.
KabeListRec& buhin(Project& p, int row, const KabeYoso& e, const Naname& n, Hoko h, int& r) {
    const CellTable& z = p.ZumenData;
    KabeList& list = kabeList(p, n.k, h);
    r = list.Tuika();
    KabeListRec& rec = list(r);
    const bool x = h == Hoko::X;
    // A slanted wall has no single line, so its midpoint stands for it: crosswise here, lengthwise
    // in KabeListKiten.
    rec[kl::KabeListIti] = x ? (n.y1 + n.y2) / 2 : (n.x1 + n.x2) / 2;
    rec[kl::KabeListSiyoNo] = z.num(col::ZumenNo, row);
    rec[kl::KabeListNagasa] = x ? p.ToeiNagasaX : p.ToeiNagasaY;
    rec[kl::KabeListSyubetu] = kl::SyubetuKabe;
    rec[kl::KabeListKiten] = x ? (n.x1 + n.x2) / 2 : (n.y1 + n.y2) / 2;
    rec[kl::KabeListNanameX] = n.toeiX;
    rec[kl::KabeListNanameY] = n.toeiY;
    KabeTairyokuSettei(p, row, e, rec);
    return rec;
}

// Has to come last in a part, when strength and stiffness already stand in record r.
void kasan(Project& p, const Naname& n, Hoko h, int r, bool kaiko) {
    KabeSyukeiKasan(p, n.k, h, r, kabeList(p, n.k, h)(r)[kl::KabeListIti], kaiko);
}

}  // namespace

void NanameKabeIppan(Project& p, const SetteiData& settei, int row, const KabeYoso& e) {
    const Naname n = naname(p, row);
    if (n.k == 0) return;
    const CellTable& z = p.ZumenData;
    const bool kaiko = z.num(col::KabeKaiko, row) > 0;
    const double gosei = z.num(col::KabeKijunGosei, row);
    // The deterioration factor is set to 1 once a part without opening is made, so a second part
    // of the same wall records 1.
    KabeYoso w = e;
    auto part = [&](Hoko h) {
        int r;
        KabeListRec& rec = buhin(p, row, w, n, h, r);
        const double L = rec[kl::KabeListNagasa];
        // A wall with an opening counts at most 3 m of its projection: 3640 mm gives 3, 2730 mm
        // gives 2.73.
        const double m = kaiko && L > 3000 ? 3 : L / 1000;
        rec[kl::KabeListNagasaM] = m;
        rec[kl::KabeListKijunGosei] = gosei;
        double Q = m * rec[kl::KabeListKijunTairyoku];
        double K = m * gosei;
        if (!kaiko) {
            // A factor of 0 or less, or of 1 and more, leaves the values as they are.
            const double kt = w.keisu.KaikoTeigenKeisu;
            if (kt > 0 && kt < 1) {
                Q = Q * kt;
                K = K * kt;
            }
            w.keisu.RekkaTeigenKeisu = 1;
            const double s = w.keisu.SetugoTeigenKeisu;
            // Capped at 1, so this factor can lower the values but not raise them.
            const double f = s < 1 ? s : 1;
            Q = Q * f;
            K = K * f;
        }
        // The 0.01 keeps a product that lands just under a whole hundredth from losing one:
        // 545.9999 still gives 5.46, while 545.98 gives 5.45.
        rec[kl::KabeListTairyoku] = hasu::Fix(100 * Q + 0.01) / 100;
        rec[kl::KabeListGosei] = hasu::Fix(K);
        kasan(p, n, h, r, kaiko);
    };
    // The direction is chosen on the cut projections, so 1000.4 by 1000.9 mm ties at 1000 and is
    // counted both ways. The minimum is tested on the uncut ones.
    if (p.ToeiNagasaX >= p.ToeiNagasaY && n.toeiX >= settei.NanameGosa) part(Hoko::X);
    if (p.ToeiNagasaY >= p.ToeiNagasaX && n.toeiY >= settei.NanameGosa) part(Hoko::Y);
}

void NanameKabeSeimitu(Project& p, int row, const KabeYoso& e) {
    const Naname n = naname(p, row);
    const double nagasa = e.KabeNagasa;
    if (nagasa == 0) return;  // no length to share out: nothing can be recorded
    // Whole percent of the wall's own length: a projection of 1000 mm on a 1414 mm wall gives 70.
    p.ToeiRituX = hasu::Fix(100 * n.toeiX / nagasa);
    p.ToeiRituY = hasu::Fix(100 * n.toeiY / nagasa);
    if (n.k == 0) return;
    const bool kaiko = p.ZumenData.num(col::KabeKaiko, row) > 0;
    auto part = [&](Hoko h) {
        int r;
        KabeListRec& rec = buhin(p, row, e, n, h, r);
        const double toei = h == Hoko::X ? p.ToeiNagasaX : p.ToeiNagasaY;
        const double ritu = h == Hoko::X ? p.ToeiRituX : p.ToeiRituY;
        // A wall with an opening counts 3 m of its own length, projected.
        const double m = kaiko && nagasa > 3000 ? 3 * toei / nagasa : rec[kl::KabeListNagasa] / 1000;
        // With an opening, a 4000 mm wall projected to 3200 mm counts 2.4 m; without one it counts
        // 3.2 m.
        rec[kl::KabeListNagasaM] = m;
        double Q = m * rec[kl::KabeListKijunTairyoku];
        // The share reduces stiffness only; strength follows from the counted length alone.
        double K = ritu * (m * rec[kl::KabeListKijunGosei]) / 100;
        const double kt = e.keisu.KaikoTeigenKeisu;
        // Here the reductions also apply to a wall with an opening, unlike in the general method.
        if (kt > 0 && kt < 1) {
            Q = Q * kt;
            K = K * kt;
        }
        const double s = e.keisu.SetugoTeigenKeisu, rk = e.keisu.RekkaTeigenKeisu;
        // Only the smaller factor acts, they are not multiplied: 0.8 and 0.9 give 0.8, not 0.72.
        const double f = s < rk ? s : rk;
        Q = Q * f;
        K = K * f;
        rec[kl::KabeListTairyoku] = hasu::Fix(100 * Q + 0.01) / 100;
        rec[kl::KabeListGosei] = hasu::Fix(K);
        kasan(p, n, h, r, kaiko);
    };
    if (p.ToeiNagasaX >= p.ToeiNagasaY) part(Hoko::X);
    if (p.ToeiNagasaY >= p.ToeiNagasaX) part(Hoko::Y);
}

}  // namespace kenmora
