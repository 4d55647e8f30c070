#include "model/jokai_yuka.h"

#include <algorithm>
#include <cmath>

#include "base/hasu.h"
#include "base/vb.h"

namespace kenmora {
namespace {

struct Pt {
    double x, y;
};

// Progress of the search: no end covered yet, the first end covered, the second end covered.
enum class Progress { None, First, Second };

struct Sankaku {
    Pt v[4];  // v[3] = v[0]
};

// The floor number 1..count that cell c equals, or 0 when it equals none of them.
int yukaBango(const Cell& c, int count) {
    const double v = c.num();
    if (!(v >= 1 && v <= count) || !vb::isWhole(v) || !c.equals(v)) return 0;
    return int(v);
}

// The three tests of one end against one triangle: near a vertex; on a horizontal edge; between
// the first two crossings of the horizontal line through the end with the triangle's edges.
// Runs the edge loop for one end; at each hit (0 vertex, 1 horizontal edge, 2 crossings) stop(kind)
// tells whether the loop ends there.
template <class Stop>
bool testEnd(const Sankaku& t, Pt e, double g, Stop stop) {
    int crossings = 0;
    double c0 = 0, c1 = 0;
    for (int k = 0; k < 3; ++k) {
        const Pt a = t.v[k], b = t.v[k + 1];
        if (std::fabs(e.x - a.x) < g && std::fabs(e.y - a.y) < g) {
            if (stop(0)) return true;
        }
        if (a.y == b.y) {
            const double lo = std::min(a.x, b.x) - g, hi = std::max(a.x, b.x) + g;
            if (e.x > lo && e.x < hi && std::fabs(e.y - a.y) < g) {
                if (stop(1)) return true;
            }
            continue;
        }
        if (crossings >= 2) continue;
        double ix = a.x == b.x ? a.x : a.x + (e.y - a.y) * (b.x - a.x) / (b.y - a.y);
        ix = hasu::Fix01(ix);
        const double iy = hasu::Fix01(e.y);
        bool counts = true;
        if (a.x != b.x) {
            if (a.x < b.x) counts = ix >= a.x && ix <= b.x;
            else counts = ix > b.x && ix < a.x;
        }
        if (counts) {
            if (a.y <= b.y) counts = iy >= a.y && iy <= b.y;
            else counts = iy > b.y && iy < a.y;
        }
        if (!counts) continue;
        if (crossings == 0) {
            c0 = ix;
            crossings = 1;
        } else {
            c1 = ix;
            crossings = 2;
            if (e.x > std::min(c0, c1) - g && e.x < std::max(c0, c1) + g) {
                if (stop(2)) return true;
            }
        }
    }
    return false;
}

}  // namespace

JokaiYuka::JokaiYuka(const Project& p, int kai) {
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    // Rectangles: the first edge row of a floor number gives x1, y1, y2 and the second x2 of the
    // floor's box; triangles: the first ends of their first three rows in table order.
    struct Rows {
        int found = 0;
        int r[3] = {0, 0, 0};
    };
    const int sikaku = std::max<int>(p.SikakuYukaSu, 0), sankaku = std::max<int>(p.SankakuYukaSu, 0);
    std::vector<Rows> rect(std::size_t(sikaku) + 1), tri(std::size_t(sankaku) + 1);
    for (int r = 1; r <= n; ++r) {
        if (!(z.num(col::ZumenKai, r) > kai)) continue;
        const Cell& k = z(col::ZumenSyubetu, r);
        if (k.equals(kind::SikakuYuka)) {
            if (int no = yukaBango(z(col::ZumenNo, r), sikaku); no && rect[no].found < 2) rect[no].r[rect[no].found++] = r;
        } else if (k.equals(kind::SankakuYuka)) {
            if (int no = yukaBango(z(col::ZumenNo, r), sankaku); no && tri[no].found < 3) tri[no].r[tri[no].found++] = r;
        }
    }
    for (int no = 1; no <= sikaku; ++no) {
        if (rect[no].found < 2) continue;
        const int a = rect[no].r[0], b = rect[no].r[1];
        const double xa = z.num(col::ZumenX1, a), ya = z.num(col::ZumenY1, a), yb = z.num(col::ZumenY2, a);
        const double xb = z.num(col::ZumenX2, b);
        rects_.push_back({std::min(xa, xb), std::max(xa, xb), std::min(ya, yb), std::max(ya, yb)});
    }
    if (n <= 0) return;
    for (int no = 1; no <= sankaku; ++no) {
        if (tri[no].found < 3) continue;
        Triangle t{};
        for (int v = 0; v < 3; ++v) {
            t.x[v] = z.num(col::ZumenX1, tri[no].r[v]);
            t.y[v] = z.num(col::ZumenY1, tri[no].r[v]);
        }
        t.x[3] = t.x[0];
        t.y[3] = t.y[0];
        tris_.push_back(t);
    }
}

bool JokaiYuka::hantei(double x1, double y1, double x2, double y2, double g) const {
    const Pt e1{x1, y1}, e2{x2, y2};
    Progress s = Progress::None;
    for (const Box& b : rects_) {
        auto inside = [&](Pt e) { return b.xmin - g < e.x && e.x < b.xmax + g && b.ymin - g < e.y && e.y < b.ymax + g; };
        switch (s) {
            case Progress::None:
                if (inside(e1) && inside(e2)) return true;
                if (inside(e1)) s = Progress::First;
                else if (inside(e2)) s = Progress::Second;
                break;
            case Progress::First:
                if (inside(e2)) return true;
                break;
            case Progress::Second:
                if (inside(e1)) return true;
                break;
        }
    }
    auto triangle = [](const JokaiYuka::Triangle& src) {
        Sankaku t;
        for (int v = 0; v < 4; ++v) t.v[v] = {src.x[v], src.y[v]};
        return t;
    };
    if (s != Progress::First) {
        bool e1Inside = false;
        for (const auto& src : tris_) {
            const Sankaku t = triangle(src);
            bool covered = false;
            // With the second end already covered, any hit covers the wall; otherwise a vertex or
            // a crossing hit sends the search on to the second end, and a horizontal-edge hit
            // does not count.
            const bool stop = testEnd(t, e1, g, [&](int kindOfHit) {
                if (s == Progress::Second) {
                    covered = true;
                    return true;
                }
                if (kindOfHit == 1) return false;
                e1Inside = true;
                return true;
            });
            if (covered) return true;
            if (stop && e1Inside) break;
        }
        if (!e1Inside) return false;
    }
    for (const auto& src : tris_)
        if (testEnd(triangle(src), e2, g, [](int) { return true; })) return true;
    return false;
}

bool JokaiYukaSakuin::hantei(int kai, double x1, double y1, double x2, double y2, double sakuzuGosa) {
    if (kai < 0 || kai > 3) return JokaiYuka(p_, kai).hantei(x1, y1, x2, y2, sakuzuGosa);
    std::optional<JokaiYuka>& j = kai_[std::size_t(kai)];
    if (!j) j.emplace(p_, kai);
    return j->hantei(x1, y1, x2, y2, sakuzuGosa);
}

bool JokaiYukaSakuin::hantei(int row, double sakuzuGosa) {
    const CellTable& z = p_.ZumenData;
    if (row < 1 || row > kZumenMax) return false;
    // A wall-mounted damper is tested at the ends of its wall.
    const int c = z(col::ZumenSyubetu, row).equals(kind::SeisinKabe) ? col::SeisinKabeX1 : col::ZumenX1;
    return hantei(z.toInt(col::ZumenKai, row), z.num(c, row), z.num(c + 1, row), z.num(c + 2, row), z.num(c + 3, row),
                  sakuzuGosa);
}

bool KabeJokaiYukaHantei(const Project& p, int row, double sakuzuGosa) {
    return JokaiYukaSakuin(p).hantei(row, sakuzuGosa);
}

}  // namespace kenmora
