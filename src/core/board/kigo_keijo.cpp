/*
 * Works out the line figures of the brace and damper marks in plan coordinates and returns them as
 * segments or corner points, without drawing. The brace figures first take a frame from
 * sujikaiWaku, then place fixed or given offsets along and across the wall through it, so a wall
 * without a frame gives no lines. The damper triangle needs no frame: its direction comes from the
 * placement code alone.
 */
#include "board/kigo_keijo.h"

#include <cmath>

#include "base/vb.h"

namespace kenmora {

using bord::Seg;

std::optional<SujikaiWaku> sujikaiWaku(const SujikaiKigoData& k) {
    SujikaiWaku f;
    f.mx = (k.x1 + k.x2) / 2;
    f.my = (k.y1 + k.y2) / 2;
    const double dx = k.x2 - k.x1, dy = k.y2 - k.y1;
    switch (k.KabeHoko) {
    case 1: f.ux = 1, f.uy = 0, f.nx = 0, f.ny = 1; break;
    case 2: f.ux = 0, f.uy = 1, f.nx = 1, f.ny = 0; break;
    case 3: {
        // The slope divides by dx. As atan stays between -90 and 90 degrees, the cosine is
        // positive and swapping the ends changes nothing: (0,0)-(1000,1000) gives 45 degrees
        // either way round.
        if (dx == 0) return std::nullopt;
        const double t = std::atan(dy / dx);
        f.ux = std::cos(t), f.uy = std::sin(t), f.nx = -std::sin(t), f.ny = std::cos(t);
        break;
    }
    case 4: {
        // Here the angle is measured from the y axis, so dy is the divisor and uy is the positive
        // component.
        if (dy == 0) return std::nullopt;
        const double t = std::atan(dx / dy);
        f.ux = std::sin(t), f.uy = std::cos(t), f.nx = std::cos(t), f.ny = -std::sin(t);
        break;
    }
    default: return std::nullopt;
    }
    return f;
}

int sujikaiGroup(int code) {
    switch (code) {
    case 1: case 4: case 7: return 1;
    case 2: case 5: case 8: return 2;
    case 3: case 6: case 9: return 3;
    default: return 0;
    }
}

std::vector<Seg> sujikaiSankaku(const SujikaiKigoData& k, int group) {
    std::vector<Seg> out;
    const auto f = sujikaiWaku(k);
    if (!f || group < 1 || group > 3) return out;
    auto p = [&](double a, double b) { return std::pair{f->x(a, b), f->y(a, b)}; };
    auto seg = [&](std::pair<double, double> s, std::pair<double, double> e) {
        out.push_back(Seg{s.first, s.second, e.first, e.second});
    };
    const auto M = p(0, 0), A = p(-200, 100), B = p(-200, -100), C = p(200, 100), D = p(200, -100);
    if (group == 3 && (k.KabeHoko == 3 || k.KabeHoko == 4)) {
        seg(B, C);
        seg(A, D);
        seg(A, B);
        seg(C, D);
        return out;
    }
    if (group == 1 || group == 3) {
        seg(M, A);
        seg(M, B);
        seg(A, B);
    }
    if (group == 2 || group == 3) {
        seg(M, C);
        seg(M, D);
        seg(C, D);
    }
    return out;
}

std::vector<Seg> sujikaiBatu(const SujikaiKigoData& k, double h) {
    const auto f = sujikaiWaku(k);
    if (!f) return {};
    return {Seg{f->x(-h, -h), f->y(-h, -h), f->x(h, h), f->y(h, h)},
            Seg{f->x(-h, h), f->y(-h, h), f->x(h, -h), f->y(h, -h)}};
}

std::optional<SeisinSankaku> seisinSankaku(double px, double py, double code, double a, double h, double w,
                                           double bunkatu) {
    // Written as a negated range so that NaN is refused too; 3.5 fails the whole-number test.
    if (!(code >= 0 && code <= 7) || !vb::isWhole(code)) return std::nullopt;
    const int c = int(code);
    double ex = 0, ey = 0;
    // Codes 4..7 repeat the directions of 0..3: code 5 points along +x like code 1, but filled.
    switch (c % 4) {
    case 0: ey = 1; break;
    case 1: ex = 1; break;
    case 2: ey = -1; break;
    default: ex = -1; break;
    }
    const double qx = ey != 0 ? 1 : 0, qy = ey != 0 ? 0 : 1;  // across the direction
    SeisinSankaku t;
    t.kuro = c >= 4;
    t.tx = px + a * ex, t.ty = py + a * ey;
    t.lx = px + (a + h) * ex - w * qx, t.ly = py + (a + h) * ey - w * qy;
    t.rx = px + (a + h) * ex + w * qx, t.ry = py + (a + h) * ey + w * qy;
    const double B = vb::RoundNyuryoku(bunkatu);  // the settings' fill divisions
    for (int k = 1; k <= B && k <= 10000; ++k) {
        const double d = a + k * h / bunkatu, s = k * w / bunkatu;
        t.nuri.push_back(Seg{px + d * ex - s * qx, py + d * ey - s * qy, px + d * ex + s * qx, py + d * ey + s * qy});
    }
    return t;
}

}  // namespace kenmora
