/*
 * Sums the lengths of the unopened bearing walls on the four edges of a storey's extent and keeps
 * the smaller sum of each opposite pair. One pass over the drawing rows does it, relying on the
 * storey's extent already held in the project.
 */
#include "calc/mukaiko.h"

#include <algorithm>
#include <cmath>

namespace kenmora {

MukaikoNagasa MukaikoKabeNagasa(const Project& p, const SetteiData& settei, int s) {
    MukaikoNagasa m;
    if (s < 1 || s > 3) return m;
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    if (n <= 0) return m;
    const double g = settei.SakuzuGosa;
    const double minX = p.HeimenMinX[s], maxX = p.HeimenMaxX[s];
    const double minY = p.HeimenMinY[s], maxY = p.HeimenMaxY[s];
    double sita = 0, ue = 0, hidari = 0, migi = 0;
    // Both ends must be near the line, so a wall that only touches an edge with one end is not
    // counted there.
    auto ue2 = [&](double a, double b, double line) { return std::fabs(a - line) <= g && std::fabs(b - line) <= g; };
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::TairyokuKabe) continue;
        if (z.num(col::KabeKaiko, r) != 0 || z.num(col::ZumenKai, r) != s) continue;
        const double x1 = z.num(col::ZumenX1, r), y1 = z.num(col::ZumenY1, r);
        const double x2 = z.num(col::ZumenX2, r), y2 = z.num(col::ZumenY2, r);
        if (ue2(y1, y2, minY))
            sita += std::fabs(x2 - x1);
        else if (ue2(y1, y2, maxY))
            ue += std::fabs(x2 - x1);
        else if (ue2(x1, x2, minX))
            hidari += std::fabs(y2 - y1);
        else if (ue2(x1, x2, maxX))
            migi += std::fabs(y2 - y1);
    }
    // Sums are in mm: 3640 on one edge and 2730 on the other give 2.73 m.
    m.X = std::min(sita, ue) / 1000;
    m.Y = std::min(hidari, migi) / 1000;
    return m;
}

}  // namespace kenmora
