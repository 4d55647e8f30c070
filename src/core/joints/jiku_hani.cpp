/*
 * Works out how far the floor edges reach along one X or Y axis line, storey by storey, and
 * whether a storey-2 beam lies on it. The ranges start inverted, are widened by edge ends lying on
 * the line and by edges crossing it, and end as 0 to 0 where nothing was found. In the other modes
 * the ranges and beam flags are just cleared.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "base/hasu.h"
#include "base/vb.h"
#include "joints/nchi_bl.h"
#include "joints/nchi_keisan.h"

namespace kenmora {
namespace {

// The start values are inverted, low above high, so that the first coordinate passed to widen
// replaces both.
constexpr double kLow = 100000;
constexpr double kHigh = -100000;

void widen(KaiHani& e, double v) {
    if (v < e[0]) e[0] = v;
    if (v > e[1]) e[1] = v;
}

bool strictlyBetween(double v, double a, double b) { return std::min(a, b) < v && v < std::max(a, b); }

}  // namespace

void JikuHaniKeisan(NchiLine& line, const Project& p, const SetteiData& settei, const NchiYoso* yoso) {
    for (int s = 1; s <= 3; ++s) line.KaiHaniX[s] = line.KaiHaniY[s] = {kLow, kHigh};
    line.Hari2KaiUmuX = line.Hari2KaiUmuY = 0;

    const int mode = line.HyojiMode;
    const bool family = mode == 1 || mode == 2;
    const CellTable& t = p.TorisinData;
    const int nt = std::clamp<int>(p.TorisinSu, 0, t.rows() - 1);
    std::optional<NchiYoso> own;
    // A caller that has no element lists ready passes null, and they are then built here and live
    // until the return.
    if (!yoso) yoso = &own.emplace(p);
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
        for (const NchiYoso::Heri& h : yoso->heri) {
            if (std::fabs(across(h.x1, h.y1) - lc) <= tol) widen(ext[h.kai], along(h.x1, h.y1));
            if (std::fabs(across(h.x2, h.y2) - lc) <= tol) widen(ext[h.kai], along(h.x2, h.y2));
        }
    }

    // Edges crossing the line strictly inside, at whole millimetres.
    if (last) {
        const double x1L = t.num(torisin::TorisinX1, last), y1L = t.num(torisin::TorisinY1, last);
        const double x2L = t.num(torisin::TorisinX2, last), y2L = t.num(torisin::TorisinY2, last);
        const double cL = x1L * y2L - x2L * y1L;
        for (const NchiYoso::Heri& h : yoso->heri) {
            const double x1E = h.x1, y1E = h.y1, x2E = h.x2, y2E = h.y2;
            double D = (x2L - x1L) * (y2E - y1E) - (y2L - y1L) * (x2E - x1E);
            if (std::fabs(D) < 1e-6) continue;
            double cE = x1E * y2E - x2E * y1E;
            // The line counts as endless, while the edge is tested for its own length. A line from
            // (0, 0) to (10000, 0) and an edge from (3000, -1000) to (3000, 2000) give D =
            // 30000000 and cE = 9000000, so x = 3000 and y = 0. The x test is skipped because the
            // edge is upright, and 3000 widens the range.
            double x = hasu::Fix(((x2L - x1L) * cE - (x2E - x1E) * cL) / D);
            double y = hasu::Fix(((y2L - y1L) * cE - (y2E - y1E) * cL) / D);
            if (x1E != x2E && !strictlyBetween(x, x1E, x2E)) continue;
            if (y1E != y2E && !strictlyBetween(y, y1E, y2E)) continue;
            widen(ext[h.kai], along(x, y));
        }
    }

    for (int s = 1; s <= 3; ++s)
        for (KaiHani* e : {&line.KaiHaniX[s], &line.KaiHaniY[s]}) {
            // Equal ends are how the frame drawing recognises a storey without a range.
            if ((*e)[0] == kLow) (*e)[0] = 0;
            if ((*e)[1] == kHigh) (*e)[1] = 0;
        }

    // A storey-2 beam with both ends on the line.
    if (p.KaisuNO == 0 || !family) return;
    for (int a = 1; a <= nt; ++a) {
        if (!ofLine(a)) continue;
        const double lc = t.num(mode == 1 ? torisin::TorisinY1 : torisin::TorisinX1, a);
        for (const NchiYoso::Hari& h : yoso->hari2) {
            if (std::fabs(across(h.x1, h.y1) - lc) <= tol && std::fabs(across(h.x2, h.y2) - lc) <= tol) {
                (mode == 1 ? line.Hari2KaiUmuX : line.Hari2KaiUmuY) = 1;
                // One beam settles the flag, so the remaining rows need no look.
                return;
            }
        }
    }
}

}  // namespace kenmora
