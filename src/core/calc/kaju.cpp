/*
 * Turns the texts typed in the load panel into per-storey sums, the building height and the snow
 * surcharge. The sums go to slots above the ones read, so running it again gives the same result.
 */
#include "calc/kaju.h"

#include <cmath>

#include "base/hasu.h"
#include "base/vb.h"

namespace kenmora {

double KajuSuti(const Project& p, int slot) { return vb::Val(p.YukaKajuData.at(slot).text()); }

void KajuGokeiKeisan(Project& p) {
    auto put = [&](int slot, double v) { p.YukaKajuData.at(slot) = Cell::dbl(v); };
    for (int s = 1; s <= 3; ++s) {
        // Storey 2, for example, takes slot 11 into slot 55.
        put(3 * s + 49, KajuSuti(p, 5 * s + 1));
        put(3 * s + 50, KajuSuti(p, 5 * s + 2) + KajuSuti(p, 5 * s + 3));
        put(3 * s + 51, KajuSuti(p, 5 * s + 4) + KajuSuti(p, 5 * s + 5));
        put(2 * s + 59, KajuSuti(p, 2 * s + 20));
        put(2 * s + 60, KajuSuti(p, 2 * s + 21));
    }
    p.TatemonoTakasa = KajuSuti(p, 3) + KajuSuti(p, 4) + KajuSuti(p, 5);
}

double sekisetuWarimasi(double d, double w, double r, double k, double koubai) {
    const double mu = std::sqrt(std::cos(1.5 * std::atan(koubai)));
    double v = d * w;
    v = v * r;
    v = v * k;
    v = v * mu;
    v = v * 100;
    // Cuts to hundredths instead of rounding: 1.239 gives 1.23.
    return hasu::Fix(v) / 100;
}

}  // namespace kenmora
