#include "calc/yonbunkatu_kiritori.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "base/hasu.h"
#include "base/vb.h"

namespace kenmora::yonbun {

std::optional<KiritoriSen> kiritoriSen(double a, double b) {
    if (a == b) return std::nullopt;
    const double lo = a < b ? a : b;
    const double hi = a < b ? b : a;
    return KiritoriSen{lo + (hi - lo) / 4, hi - (hi - lo) / 4};
}

std::optional<Ten> kosaTen(const Sen& sen, const Ten& p, const Ten& q) {
    // The quarter line as two far points; only its direction matters.
    const Ten A = sen.jiku == Jiku::X ? Ten{sen.c, -100000} : Ten{-100000, sen.c};
    const Ten B = sen.jiku == Jiku::X ? Ten{sen.c, 100000} : Ten{100000, sen.c};
    const double d1x = B.x - A.x, d1y = B.y - A.y;
    const double c1 = A.x * B.y - A.y * B.x;
    const double d2x = q.x - p.x, d2y = q.y - p.y;
    const double c2 = p.x * q.y - p.y * q.x;
    const double D = d2y * d1x - d1y * d2x;
    if (std::fabs(D) < 0.000001) return std::nullopt;
    return Ten{hasu::Fix((d1x * c2 - d2x * c1) / D * 10) / 10, hasu::Fix((d1y * c2 - d2y * c1) / D * 10) / 10};
}

ObiHaba obiHaba(double a, double b, const KiritoriSen& sen) {
    ObiHaba h;
    if (sen.Min <= a && b <= sen.Max) return h;
    if (a < sen.Min) h.sita = b <= sen.Min ? b - a : sen.Min - a;
    if (b > sen.Max) h.ue = a >= sen.Max ? b - a : b - sen.Max;
    return h;
}

double menseki2M2(const Takakkei& t) {
    double S = 0;
    for (int k = 0; k < t.n; ++k) {
        const Ten& a = t.ten[std::size_t(k)];
        const Ten& b = t.ten[std::size_t((k + 1) % t.n)];
        S += (a.x + b.x) * (b.y - a.y) / 1000000;
    }
    return S;
}

double menseki2Mm2(const Takakkei& t) {
    double S = 0;
    for (int k = 0; k < t.n; ++k) {
        const Ten& a = t.ten[std::size_t(k)];
        const Ten& b = t.ten[std::size_t((k + 1) % t.n)];
        S += (a.x + b.x) * (b.y - a.y);
    }
    return S;
}

namespace {

// One corner configuration of a turned rectangle cut by a line: the corners strictly beyond it, the
// corners that must lie strictly inside, the edge each crossing lies on with the corner taken
// instead when that corner lies on the line (-1: none), and the corners kept after P0, P1.
struct KiriGyo {
    int code;
    uint8_t koe;  // bit k: corner k beyond
    uint8_t uti;  // bit k: corner k strictly inside
    int8_t p0a, p0b, p0k;
    int8_t p1a, p1b, p1k;
    int8_t nk;
    int8_t kept[3];
};

constexpr uint8_t b(int k) { return uint8_t(1u << k); }

// Rows of one code are tried in the order listed; a corner on the line is never beyond.
constexpr KiriGyo kKiriHyo[] = {
    // lower x line: x < Min
    {1, b(0), b(2), 0, 1, 1, 3, 0, 3, 1, {0}},
    {1, b(3), b(1), 3, 0, 0, 2, 3, 2, 1, {3}},
    {2, b(0) | b(2) | b(3), b(1), 0, 1, -1, 1, 2, -1, 3, {2, 3, 0}},
    {2, b(0) | b(1) | b(3), b(2), 1, 2, -1, 2, 3, -1, 3, {3, 0, 1}},
    {3, b(0) | b(3), 0, 0, 1, 1, 2, 3, 2, 2, {3, 0}},
    {3, b(0) | b(1), 0, 1, 2, 2, 3, 0, 3, 2, {0, 1}},
    {3, b(2) | b(3), 0, 3, 0, 0, 1, 2, 1, 2, {2, 3}},
    // upper x line: x > Max
    {11, b(1), b(3), 0, 1, 0, 1, 2, 2, 1, {1}},
    {11, b(2), b(0), 1, 2, 1, 2, 3, 3, 1, {2}},
    {12, b(1) | b(2) | b(3), b(0), 0, 1, -1, 3, 0, -1, 3, {3, 2, 1}},
    {12, b(0) | b(1) | b(2), b(3), 3, 0, -1, 2, 3, -1, 3, {2, 1, 0}},
    {13, b(1) | b(2), 0, 0, 1, 0, 2, 3, 3, 2, {2, 1}},
    {13, b(2) | b(3), 0, 1, 2, 1, 3, 0, 0, 2, {3, 2}},
    {13, b(0) | b(1), 0, 3, 0, 3, 1, 2, 2, 2, {1, 0}},
    // lower y line: y < Min
    {21, b(2), b(0), 2, 3, 3, 1, 2, 1, 1, {2}},
    {21, b(3), b(1), 3, 0, 0, 2, 3, 2, 1, {3}},
    {22, b(1) | b(2) | b(3), b(0), 3, 0, -1, 0, 1, -1, 3, {1, 2, 3}},
    {22, b(0) | b(2) | b(3), b(1), 0, 1, -1, 1, 2, -1, 3, {2, 3, 0}},
    {23, b(1) | b(2), 0, 2, 3, 3, 0, 1, 0, 2, {1, 2}},
    {23, b(0) | b(3), 0, 0, 1, 1, 2, 3, 2, 2, {3, 0}},
    {23, b(2) | b(3), 0, 3, 0, 0, 1, 2, 1, 2, {2, 3}},
    // upper y line: y > Max
    {31, b(0), b(2), 3, 0, 3, 0, 1, 1, 1, {0}},
    {31, b(1), b(3), 0, 1, 0, 1, 2, 2, 1, {1}},
    {32, b(0) | b(1) | b(3), b(2), 2, 3, -1, 1, 2, -1, 3, {1, 0, 3}},
    {32, b(0) | b(1) | b(2), b(3), 3, 0, -1, 2, 3, -1, 3, {2, 1, 0}},
    {33, b(0) | b(3), 0, 2, 3, 2, 0, 1, 1, 2, {0, 3}},
    {33, b(1) | b(2), 0, 0, 1, 0, 2, 3, 3, 2, {2, 1}},
    {33, b(0) | b(1), 0, 3, 0, 3, 1, 2, 2, 2, {1, 0}},
};

int codeBlock(const Sen& sen) {
    if (sen.jiku == Jiku::X) return sen.gawa == Gawa::Sita ? 0 : 1;
    return sen.gawa == Gawa::Sita ? 2 : 3;
}

}  // namespace

std::optional<Kiritori4> kiritori4(const std::array<Ten, 4>& kado, const Sen& sen) {
    uint8_t koe = 0, uti = 0;
    for (int k = 0; k < 4; ++k) {
        if (sen.koe(kado[std::size_t(k)])) koe |= b(k);
        if (sen.uti(kado[std::size_t(k)])) uti |= b(k);
    }
    const int block = codeBlock(sen);
    for (const KiriGyo& g : kKiriHyo) {
        if (g.code / 10 != block) continue;
        if (g.koe != koe || (uti & g.uti) != g.uti) continue;
        auto ten = [&](int a, int bb, int k) -> std::optional<Ten> {
            if (k >= 0 && sen.ue(kado[std::size_t(k)])) return kado[std::size_t(k)];
            return kosaTen(sen, kado[std::size_t(a)], kado[std::size_t(bb)]);
        };
        // The edges a matching row names always reach across the line, so neither is parallel.
        std::optional<Ten> P0 = ten(g.p0a, g.p0b, g.p0k);
        std::optional<Ten> P1 = ten(g.p1a, g.p1b, g.p1k);
        if (!P0 || !P1) return std::nullopt;
        Kiritori4 r;
        r.code = g.code;
        r.rinkaku.add(*P0);
        r.rinkaku.add(*P1);
        for (int i = 0; i < g.nk; ++i) r.rinkaku.add(kado[std::size_t(g.kept[i])]);
        return r;
    }
    return std::nullopt;
}

Takakkei kiritori3(const std::array<Ten, 3>& v, const Sen& sen) {
    // The two ends of the chord: a corner on the line is one end itself; every edge whose ends lie
    // strictly on either side gives its crossing.
    Ten C[2];
    int koeKado[2] = {-1, -1};  // the corner beyond at the end of a crossing's edge; -1 for a corner on the line
    int n = 0;
    for (int k = 0; k < 3 && n < 2; ++k) {
        const Ten& a = v[std::size_t(k)];
        const Ten& bb = v[std::size_t((k + 1) % 3)];
        if (sen.ue(a)) C[n++] = a;
        if (n < 2 && ((sen.koe(a) && sen.uti(bb)) || (sen.uti(a) && sen.koe(bb)))) {
            if (auto t = kosaTen(sen, a, bb)) {
                koeKado[n] = sen.koe(a) ? k : (k + 1) % 3;
                C[n++] = *t;
            }
        }
    }
    Takakkei t;
    if (n < 2) return t;  // the caller only cuts a triangle that reaches across the line
    // Along the line: y for a line x = c, x for a line y = c.
    auto along = [&](const Ten& p) { return sen.jiku == Jiku::X ? p.y : p.x; };
    const bool c0First = along(C[0]) < along(C[1]);
    t.add(c0First ? C[0] : C[1]);
    t.add(c0First ? C[1] : C[0]);
    // Corners beyond, by the coordinate along the line decreasing; equal ones in corner order.
    int order[3] = {0, 1, 2};
    for (int i = 1; i < 3; ++i)
        for (int j = i; j > 0 && along(v[std::size_t(order[j])]) > along(v[std::size_t(order[j - 1])]); --j)
            std::swap(order[j], order[j - 1]);
    int koe[2], nKoe = 0;
    for (int k : order)
        if (sen.koe(v[std::size_t(k)])) koe[nKoe++] = k;
    // With two corners beyond, the outline runs from P1 along its edge to the corner at that
    // edge's end. That is usually the higher corner, but not when the corner nearer the line is
    // obtuse and lies below the other one's edge (or level with the other corner): taken by height
    // alone, the outline would cross itself and give a wrong area.
    const int p1Kado = koeKado[c0First ? 1 : 0];
    if (nKoe == 2 && p1Kado >= 0 && koe[0] != p1Kado) std::swap(koe[0], koe[1]);
    for (int i = 0; i < nKoe; ++i) t.add(v[std::size_t(koe[i])]);
    return t;
}

}  // namespace kenmora::yonbun
