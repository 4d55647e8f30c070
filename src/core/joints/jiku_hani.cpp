#include <algorithm>
#include <cmath>

#include "base/hasu.h"
#include "base/vb.h"
#include "joints/nchi_bl.h"
#include "joints/nchi_keisan.h"

namespace kenmora {
namespace {

constexpr double kLow = 100000;
constexpr double kHigh = -100000;

void widen(KaiHani& e, double v) {
    if (v < e[0]) e[0] = v;
    if (v > e[1]) e[1] = v;
}

// Edges of rectangular floors other than balconies and every edge of a triangular floor.
bool countedEdge(const CellTable& z, int r) {
    double k = z.num(col::ZumenSyubetu, r);
    if (k == kind::SankakuYuka) return true;
    return k == kind::SikakuYuka && !(z(col::ZumenMei, r).isString() && z(col::ZumenMei, r).rawString() == "Bal");
}

int storeyOf(const CellTable& z, int r) {
    double kai = z.num(col::ZumenKai, r);
    return kai == 1 ? 1 : kai == 2 ? 2 : kai == 3 ? 3 : 0;
}

bool strictlyBetween(double v, double a, double b) { return std::min(a, b) < v && v < std::max(a, b); }

}  // namespace

void JikuHaniKeisan(NchiLine& line, const Project& p, const SetteiData& settei) {
    for (int s = 1; s <= 3; ++s) line.KaiHaniX[s] = line.KaiHaniY[s] = {kLow, kHigh};
    line.Hari2KaiUmuX = line.Hari2KaiUmuY = 0;

    const int mode = line.HyojiMode;
    const bool family = mode == 1 || mode == 2;
    const CellTable& t = p.TorisinData;
    const CellTable& z = p.ZumenData;
    const int nt = std::clamp<int>(p.TorisinSu, 0, t.rows() - 1);
    const int nz = zumenGyoSu(p);
    const double tol = settei.SakuzuGosa;
    const int kindWanted = mode == 1 ? 2 : 1;
    const int no = mode == 1 ? line.XJikugumiNo : line.YJikugumiNo;
    auto ofLine = [&](int r) {
        return family && t.num(torisin::TorisinSyubetu, r) == kindWanted && t.num(torisin::TorisinNo, r) == no;
    };
    auto& ext = mode == 1 ? line.KaiHaniX : line.KaiHaniY;
    // Along and across coordinates of a point for the current family.
    auto along = [&](double x, double y) { return mode == 1 ? x : y; };
    auto across = [&](double x, double y) { return mode == 1 ? y : x; };

    int first = 0, last = 0;
    for (int r = 1; r <= nt; ++r)
        if (ofLine(r)) {
            if (!first) first = r;
            last = r;
        }

    // End points of floor edges on the line keep their stored value.
    if (first) {
        const double lc = t.num(mode == 1 ? torisin::TorisinY1 : torisin::TorisinX1, first);
        for (int r = 1; r <= nz; ++r) {
            if (!countedEdge(z, r)) continue;
            int s = storeyOf(z, r);
            if (!s) continue;
            double x1 = z.num(col::ZumenX1, r), y1 = z.num(col::ZumenY1, r);
            double x2 = z.num(col::ZumenX2, r), y2 = z.num(col::ZumenY2, r);
            if (std::fabs(across(x1, y1) - lc) <= tol) widen(ext[s], along(x1, y1));
            if (std::fabs(across(x2, y2) - lc) <= tol) widen(ext[s], along(x2, y2));
        }
    }

    // Edges crossing the line strictly inside, at whole millimetres.
    if (last) {
        const double x1L = t.num(torisin::TorisinX1, last), y1L = t.num(torisin::TorisinY1, last);
        const double x2L = t.num(torisin::TorisinX2, last), y2L = t.num(torisin::TorisinY2, last);
        const double cL = x1L * y2L - x2L * y1L;
        for (int r = 1; r <= nz; ++r) {
            if (!countedEdge(z, r)) continue;
            double x1E = z.num(col::ZumenX1, r), y1E = z.num(col::ZumenY1, r);
            double x2E = z.num(col::ZumenX2, r), y2E = z.num(col::ZumenY2, r);
            double D = (x2L - x1L) * (y2E - y1E) - (y2L - y1L) * (x2E - x1E);
            if (std::fabs(D) < 1e-6) continue;
            double cE = x1E * y2E - x2E * y1E;
            double x = hasu::Fix(((x2L - x1L) * cE - (x2E - x1E) * cL) / D);
            double y = hasu::Fix(((y2L - y1L) * cE - (y2E - y1E) * cL) / D);
            if (x1E != x2E && !strictlyBetween(x, x1E, x2E)) continue;
            if (y1E != y2E && !strictlyBetween(y, y1E, y2E)) continue;
            int s = storeyOf(z, r);
            if (!s) continue;
            widen(ext[s], along(x, y));
        }
    }

    for (int s = 1; s <= 3; ++s)
        for (KaiHani* e : {&line.KaiHaniX[s], &line.KaiHaniY[s]}) {
            if ((*e)[0] == kLow) (*e)[0] = 0;
            if ((*e)[1] == kHigh) (*e)[1] = 0;
        }

    // A storey-2 beam with both ends on the line.
    if (p.KaisuNO == 0 || !family) return;
    for (int a = 1; a <= nt; ++a) {
        if (!ofLine(a)) continue;
        const double lc = t.num(mode == 1 ? torisin::TorisinY1 : torisin::TorisinX1, a);
        for (int r = 1; r <= nz; ++r) {
            if (z.num(col::ZumenSyubetu, r) != kind::Hari || storeyOf(z, r) != 2) continue;
            if (std::fabs(across(z.num(col::ZumenX1, r), z.num(col::ZumenY1, r)) - lc) <= tol &&
                std::fabs(across(z.num(col::ZumenX2, r), z.num(col::ZumenY2, r)) - lc) <= tol) {
                (mode == 1 ? line.Hari2KaiUmuX : line.Hari2KaiUmuY) = 1;
                return;
            }
        }
    }
}

}  // namespace kenmora
