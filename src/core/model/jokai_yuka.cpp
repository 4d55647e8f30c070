#include "model/jokai_yuka.h"

#include <algorithm>
#include <cmath>

#include "base/vb.h"

namespace kenmora {
namespace {

struct Pt {
    double x, y;
};

// Progress of the search: no end covered yet, the first end covered, the second end covered.
enum class Progress { None, First, Second };

struct Triangle {
    Pt v[4];  // v[3] = v[0]
};

// The three tests of one end against one triangle: near a vertex; on a horizontal edge; between
// the first two crossings of the horizontal line through the end with the triangle's edges.
// Runs the edge loop for one end; at each hit (0 vertex, 1 horizontal edge, 2 crossings) stop(kind)
// tells whether the loop ends there.
template <class Stop>
bool testEnd(const Triangle& t, Pt e, double g, Stop stop) {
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
        ix = vb::Fix01(ix);
        const double iy = vb::Fix01(e.y);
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

bool KabeJokaiYukaHantei(const Project& p, int row, double sakuzuGosa) {
    const CellTable& z = p.ZumenData;
    const int n = std::min<int>(p.ZumenDataSu, kZumenMax);
    if (row < 1 || row > kZumenMax) return false;
    const double g = sakuzuGosa;
    const int kai = z.toInt(col::ZumenKai, row);
    Pt e1, e2;
    if (z(col::ZumenSyubetu, row).equals(kind::SeisinKabe)) {
        e1 = {z.num(col::SeisinKabeX1, row), z.num(col::SeisinKabeX1 + 1, row)};
        e2 = {z.num(col::SeisinKabeX1 + 2, row), z.num(col::SeisinKabeX1 + 3, row)};
    } else {
        e1 = {z.num(col::ZumenX1, row), z.num(col::ZumenY1, row)};
        e2 = {z.num(col::ZumenX2, row), z.num(col::ZumenY2, row)};
    }
    auto above = [&](int r) { return z.num(col::ZumenKai, r) > kai; };

    Progress s = Progress::None;
    // Rectangles: the first edge row gives x1, y1, y2 and the second x2 of the floor's box.
    for (int no = 1; no <= p.SikakuYukaSu; ++no) {
        int found = 0;
        double xa = 0, ya = 0, yb = 0, xb = 0;
        for (int r = 1; r <= n && found < 2; ++r) {
            if (!z(col::ZumenSyubetu, r).equals(kind::SikakuYuka) || !z(col::ZumenNo, r).equals(no) ||
                !above(r))
                continue;
            if (found == 0) {
                xa = z.num(col::ZumenX1, r);
                ya = z.num(col::ZumenY1, r);
                yb = z.num(col::ZumenY2, r);
            } else {
                xb = z.num(col::ZumenX2, r);
            }
            ++found;
        }
        if (found < 2) continue;
        const double xmin = std::min(xa, xb), xmax = std::max(xa, xb);
        const double ymin = std::min(ya, yb), ymax = std::max(ya, yb);
        auto inside = [&](Pt e) {
            return xmin - g < e.x && e.x < xmax + g && ymin - g < e.y && e.y < ymax + g;
        };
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

    if (n <= 0 || p.SankakuYukaSu <= 0) return false;
    // Triangles of the storeys above, in number order; vertices are the first ends of their
    // three rows in table order. A triangle with fewer rows is not a floor.
    auto triangle = [&](int no, Triangle& t) {
        int found = 0;
        for (int r = 1; r <= n && found < 3; ++r) {
            if (!z(col::ZumenSyubetu, r).equals(kind::SankakuYuka) || !z(col::ZumenNo, r).equals(no) ||
                !above(r))
                continue;
            t.v[found++] = {z.num(col::ZumenX1, r), z.num(col::ZumenY1, r)};
        }
        t.v[3] = t.v[0];
        return found == 3;
    };

    if (s != Progress::First) {
        bool e1Inside = false;
        for (int no = 1; no <= p.SankakuYukaSu; ++no) {
            Triangle t{};
            if (!triangle(no, t)) continue;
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
    for (int no = 1; no <= p.SankakuYukaSu; ++no) {
        Triangle t{};
        if (triangle(no, t) && testEnd(t, e2, g, [](int) { return true; })) return true;
    }
    return false;
}

}  // namespace kenmora
