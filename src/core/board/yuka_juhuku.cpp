/*
 * Decides whether one floor shape overlaps a floor of the displayed storey, and asks the user
 * about an overlap. The JuhukuYukaKeijo builders turn a floor into truncated corners and a centre.
 * YukaJuhukuChk compares that shape with the floor rows of ZumenData, which it first sorts by
 * number into unrotated rectangles, rotated ones and triangles. Box tests come first, then centre,
 * edge-crossing and corner tests, and the first hit returns true. The polygon work goes through
 * kosa, naibu and senKosa, which change no state, so the order of the tests does not alter the
 * answer.
 */
#include "board/yuka_juhuku.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "base/hasu.h"
#include "base/messages.h"
#include "base/vb.h"

namespace kenmora {

using namespace vb;

namespace {

// The shape under test is truncated, so a shared edge can differ by a fraction of a millimetre
// from its neighbour's; the margin absorbs that.
constexpr double t = 1;  // margin, mm
using Ten = std::array<double, 2>;
using Syu = JuhukuYukaKeijo::Syu;

// The Bal kinds are looked up together with the plain ones, under one numbering.
bool isSikaku(int k) { return k == kind::SikakuYuka || k == kind::BalSikakuYuka; }
bool isSankaku(int k) { return k == kind::SankakuYuka || k == kind::BalSankakuYuka; }

struct Box {
    double xmin, xmax, ymin, ymax;
};
// Leaves out the border even with m = 0, whereas within with m = 0 accepts a point on it; swapping
// the two changes how touching floors are judged.
bool strictIn(const Box& b, double x, double y, double m) {
    return b.xmin + m < x && x < b.xmax - m && b.ymin + m < y && y < b.ymax - m;
}
bool within(const Box& b, double x, double y, double m) {
    return b.xmin + m <= x && x <= b.xmax - m && b.ymin + m <= y && y <= b.ymax - m;
}

// The crossing of the lines through two segments, truncated; false when parallel.
bool kosa(const Ten& a1, const Ten& a2, const Ten& b1, const Ten& b2, double& x, double& y) {
    // The cross product of the two directions, near zero for parallel lines. (0,5)-(10,5) and
    // (3,0)-(3,10) give d = 100, c1 = -50, c2 = 30 and the crossing (3, 5). Whether it lies on the
    // segments is left to the callers.
    const double d = (a2[0] - a1[0]) * (b2[1] - b1[1]) - (a2[1] - a1[1]) * (b2[0] - b1[0]);
    if (std::fabs(d) < 1e-6) return false;
    const double c1 = a1[0] * a2[1] - a2[0] * a1[1];
    const double c2 = b1[0] * b2[1] - b2[0] * b1[1];
    x = hasu::Fix01(((a2[0] - a1[0]) * c2 - (b2[0] - b1[0]) * c1) / d);
    y = hasu::Fix01(((a2[1] - a1[1]) * c2 - (b2[1] - b1[1]) * c1) / d);
    return true;
}

// The polygon test: the horizontal line through the point against the edges in order; the first
// two crossings on an edge decide. `kado`, when set, is asked for each edge's start vertex before
// its crossing and ends the walk with true.
template <class Kado>
bool naibu(const std::vector<Ten>& poly, double px, double py, Kado kado) {
    // Only py matters, since kosa treats the pair as an endless line. Horizontal edges are
    // parallel to it and drop out.
    const Ten h1{-100000, py}, h2{100000, py};
    double xs[2];
    int n = 0;
    for (std::size_t i = 0; i + 1 < poly.size(); ++i) {
        const Ten &a = poly[i], &b = poly[i + 1];
        if (kado(a)) return true;
        double x, y;
        if (!kosa(h1, h2, a, b, x, y)) continue;
        // Stays true for a vertical edge, whose x does not vary.
        bool onX = true;
        if (a[0] < b[0]) onX = a[0] <= x && x <= b[0];
        else if (a[0] > b[0]) onX = b[0] < x && x < a[0];
        // An edge's ends belong to it only in a coordinate that grows from a to b; a falling
        // coordinate leaves them out.
        bool onY = a[1] < b[1] ? (a[1] <= y && y <= b[1]) : (b[1] < y && y < a[1]);
        if (!onX || !onY) continue;
        xs[n++] = x;
        // For the triangle (0,0), (1000,0), (0,1000) and the point (200,300) the crossings are x =
        // 700 and x = 0, and 1 < 200 < 699 holds. Returning here also keeps xs within its two
        // entries.
        if (n == 2) return std::min(xs[0], xs[1]) + t < px && px < std::max(xs[0], xs[1]) - t;
    }
    return false;
}
bool naibu(const std::vector<Ten>& poly, double px, double py) {
    return naibu(poly, px, py, [](const Ten&) { return false; });
}

// A segment crossing: strictly inside both with the margin on each varying coordinate.
bool senKosa(const Ten& a1, const Ten& a2, const Ten& b1, const Ten& b2) {
    double x, y;
    if (!kosa(a1, a2, b1, b2, x, y)) return false;
    // A coordinate that does not vary passes at once, as nothing lies strictly between two equal
    // ends. Otherwise the crossing must be more than 1 mm from both ends, so edges meeting in a T
    // or at a corner do not count.
    auto naka = [](double v, double e1, double e2) {
        return e1 == e2 || (std::min(e1, e2) + t < v && v < std::max(e1, e2) - t);
    };
    return naka(x, a1[0], a2[0]) && naka(y, a1[1], a2[1]) && naka(x, b1[0], b2[0]) && naka(y, b1[1], b2[1]);
}

}  // namespace

// The two corners may come in any order. ten stays zero for this kind, so syu has to be checked
// before reading it.
JuhukuYukaKeijo JuhukuYukaKeijo::sikaku(double x1, double y1, double x2, double y2) {
    JuhukuYukaKeijo k;
    k.syu = Syu::Sikaku;
    k.xmin = hasu::Fix01(std::min(x1, x2));
    k.xmax = hasu::Fix01(std::max(x1, x2));
    k.ymin = hasu::Fix01(std::min(y1, y2));
    k.ymax = hasu::Fix01(std::max(y1, y2));
    k.cx = hasu::Fix01((k.xmin + k.xmax) / 2);
    k.cy = hasu::Fix01((k.ymin + k.ymax) / 2);
    return k;
}

// The corners must run round the rectangle, since the centre is taken between C0 and C2. Closing
// with ten[4] lets edge i go from ten[i] to ten[i + 1]. The box fields stay 0.
JuhukuYukaKeijo JuhukuYukaKeijo::kaiten(const std::array<std::array<double, 2>, 4>& c) {
    JuhukuYukaKeijo k;
    k.syu = Syu::Kaiten;
    for (int i = 0; i < 4; ++i) k.ten[std::size_t(i)] = {hasu::Fix01(c[std::size_t(i)][0]), hasu::Fix01(c[std::size_t(i)][1])};
    k.ten[4] = k.ten[0];
    k.cx = hasu::Fix01((k.ten[0][0] + k.ten[2][0]) / 2);
    k.cy = hasu::Fix01((k.ten[0][1] + k.ten[2][1]) / 2);
    return k;
}

// The outline closes at ten[3]; ten[4] stays (0,0) and must not enter a polygon.
JuhukuYukaKeijo JuhukuYukaKeijo::sankaku(const std::array<std::array<double, 2>, 3>& v) {
    JuhukuYukaKeijo k;
    k.syu = Syu::Sankaku;
    for (int i = 0; i < 3; ++i) k.ten[std::size_t(i)] = {hasu::Fix01(v[std::size_t(i)][0]), hasu::Fix01(v[std::size_t(i)][1])};
    k.ten[3] = k.ten[0];
    k.cx = hasu::Fix01((k.ten[0][0] + k.ten[1][0] + k.ten[2][0]) / 3);
    k.cy = hasu::Fix01((k.ten[0][1] + k.ten[1][1] + k.ten[2][1]) / 3);
    return k;
}

bool YukaJuhukuChk(const Project& p, const YukaJuhukuNyuryoku& in) {
    const CellTable& z = p.ZumenData;
    const JuhukuYukaKeijo& F = in.keijo;
    const int kai = p.display.HyojiKai;
    const int mode = in.YukaJuhukuMode;
    const bool tanitu = mode == 0;
    const bool fSankaku = F.syu == Syu::Sankaku;
    // The number of the floor under test among its kind.
    const int jibunNo = tanitu ? (fSankaku ? p.SankakuYukaSu : p.SikakuYukaSu) : in.YukaJuhukuNo;
    // Rectangles, rotated or not, share one numbering and triangles have their own, so the kind is
    // compared too: rectangle 3 is not triangle 3.
    auto jibun = [&](int r) {
        const int k = z.toInt(col::ZumenSyubetu, r);
        return (fSankaku ? isSankaku(k) : isSikaku(k)) && z.toInt(col::ZumenNo, r) == jibunNo;
    };
    const int n = zumenGyoSu(p);
    std::map<int, std::vector<int>> sikaku, kaiten, sankaku;  // number -> rows
    std::vector<int> heri;                                   // edge rows of the storey
    for (int r = 1; r <= n; ++r) {
        if (z.toInt(col::ZumenKai, r) != kai) continue;
        const int k = z.toInt(col::ZumenSyubetu, r), no = z.toInt(col::ZumenNo, r);
        if (isSikaku(k)) {
            (z.num(col::YukaKaitenKaku, r) == 0 ? sikaku : kaiten)[no].push_back(r);
            heri.push_back(r);
        } else if (isSankaku(k)) {
            sankaku[no].push_back(r);
            heri.push_back(r);
        }
    }
    // Takes the first end of each edge as a vertex, which gives the outline only if a floor's rows
    // run round it in table order.
    auto hajime = [&](const std::vector<int>& rows) {
        std::vector<Ten> v;
        for (int r : rows) v.push_back({z.num(col::ZumenX1, r), z.num(col::ZumenY1, r)});
        return v;
    };
    // naibu walks neighbouring pairs, so without the repeated first vertex the last edge would be
    // missed.
    auto heiten = [](std::vector<Ten> v) {
        if (!v.empty()) v.push_back(v.front());
        return v;
    };
    // Filled only for an axis-aligned F and all zero for the other shapes, so it may be used only
    // where F is axis-aligned.
    const Box fb{F.xmin, F.xmax, F.ymin, F.ymax};
    std::vector<Ten> fKado;  // corners or vertices of the floor under test
    if (F.syu == Syu::Sikaku) fKado = {{F.xmin, F.ymin}, {F.xmin, F.ymax}, {F.xmax, F.ymin}, {F.xmax, F.ymax}};
    else if (F.syu == Syu::Kaiten) fKado = {F.ten[0], F.ten[1], F.ten[2], F.ten[3]};
    else fKado = {F.ten[0], F.ten[1], F.ten[2]};

    // Box tests against the axis-aligned rectangles.
    const bool atarasiSikaku = tanitu && !fSankaku;
    // With five rectangles and the fifth just entered, numbers 1 to 4 are compared; for a new
    // triangle all five are.
    const int sikakuMade = atarasiSikaku ? p.SikakuYukaSu - 1 : p.SikakuYukaSu;
    for (const auto& [no, rows] : sikaku) {
        if (no < 1 || no > sikakuMade) continue;
        if ((mode == 41 || mode == 42) && no == in.YukaJuhukuNo) continue;
        Box R{1e300, -1e300, 1e300, -1e300};
        for (int r : rows) {
            for (int e = 0; e < 2; ++e) {
                const double x = z.num(e ? col::ZumenX2 : col::ZumenX1, r), y = z.num(e ? col::ZumenY2 : col::ZumenY1, r);
                R = {std::min(R.xmin, x), std::max(R.xmax, x), std::min(R.ymin, y), std::max(R.ymax, y)};
            }
        }
        // Two equal floors have their corners on each other's border, where the margin rejects
        // them; the centre still finds them.
        const bool cIn = strictIn(R, F.cx, F.cy, 0);
        if (F.syu == Syu::Sikaku) {
            if (strictIn(R, F.xmin, F.ymin, t) && strictIn(R, F.xmax, F.ymax, t)) return true;
            if (cIn) return true;
            for (const Ten& c : fKado)
                if (strictIn(R, c[0], c[1], t)) return true;
            // The border counts here. A strip 0..300 by 0..1000 in a new floor 0..1000 by 0..1000
            // has no corner strictly inside it and misses its centre, so only this test finds it.
            if (within(fb, R.xmin, R.ymin, 0) && within(fb, R.xmax, R.ymax, 0)) return true;
            for (const Ten& c : std::vector<Ten>{{R.xmin, R.ymin}, {R.xmin, R.ymax}, {R.xmax, R.ymin}, {R.xmax, R.ymax}})
                if (strictIn(fb, c[0], c[1], t)) return true;
        } else if (F.syu == Syu::Kaiten) {
            if (within(R, F.ten[0][0], F.ten[0][1], t) || cIn) return true;
            for (int i = 1; i <= 3; ++i)
                if (within(R, F.ten[std::size_t(i)][0], F.ten[std::size_t(i)][1], t)) return true;
        } else {
            // Vertices may lie on the rectangle's border, so this check uses no margin.
            bool all = true;
            for (const Ten& v : fKado) all = all && within(R, v[0], v[1], 0);
            if (all || cIn) return true;
            for (const Ten& v : fKado)
                if (strictIn(R, v[0], v[1], t)) return true;
        }
    }
    const bool sikakuTool = tanitu && in.ToolNo == 3 && F.syu == Syu::Sikaku;
    // A small triangle or rotated rectangle wholly inside F crosses none of its edges and need not
    // contain its centre, so it is looked for separately.
    if (sikakuTool || mode == 41) {
        auto allInside = [&](const std::vector<Ten>& v) {
            for (const Ten& c : v)
                if (!within(fb, c[0], c[1], 0)) return false;
            return !v.empty();
        };
        for (const auto& [no, rows] : sankaku)
            if (no >= 1 && no <= p.SankakuYukaSu && allInside(hajime(rows))) return true;
        for (const auto& [no, rows] : kaiten)
            if (allInside(hajime(rows))) return true;
    }

    // SankakuJusinChk: the centre inside a triangle (with the rectangle tool, a triangle vertex
    // inside the new box first).
    for (const auto& [no, rows] : sankaku) {
        if (no < 1 || no > p.SankakuYukaSu) continue;
        // A triangle contains its own centroid and would report itself.
        if ((tanitu && fSankaku && no == p.SankakuYukaSu) || (mode == 30 && no == in.YukaJuhukuNo)) continue;
        const auto poly = heiten(hajime(rows));
        const bool hit = sikakuTool ? naibu(poly, F.cx, F.cy, [&](const Ten& v) { return strictIn(fb, v[0], v[1], 0); })
                                    : naibu(poly, F.cx, F.cy);
        if (hit) return true;
    }
    // YukaSenKosaChk: an edge of the floor under test crosses an existing edge.
    std::vector<std::array<Ten, 2>> fHen;
    // Finds floors that cross like a plus sign: F from (0,400) to (1000,600) and a floor from
    // (100,0) to (300,1000) hold none of each other's corners, but their edges cross at (100,400).
    if (F.syu == Syu::Sikaku) {
        fHen = {{{{F.xmin, F.ymin}, {F.xmin, F.ymax}}},
                {{{F.xmax, F.ymin}, {F.xmax, F.ymax}}},
                {{{F.xmin, F.ymin}, {F.xmax, F.ymin}}},
                {{{F.xmin, F.ymax}, {F.xmax, F.ymax}}}};
    } else if (F.syu == Syu::Kaiten) {
        for (int i = 0; i < 4; ++i) fHen.push_back({F.ten[std::size_t(i)], F.ten[std::size_t(i + 1)]});
    } else {
        fHen = {{{F.ten[0], F.ten[1]}}, {{F.ten[1], F.ten[2]}}, {{F.ten[0], F.ten[2]}}};
    }
    for (const auto& h : fHen) {
        for (int r : heri) {
            if (jibun(r)) continue;
            const Ten e1{z.num(col::ZumenX1, r), z.num(col::ZumenY1, r)}, e2{z.num(col::ZumenX2, r), z.num(col::ZumenY2, r)};
            if (senKosa(h[0], h[1], e1, e2)) return true;
        }
    }
    // SankakuTyotenChk: an existing edge's end inside the new triangle.
    if (fSankaku) {
        // Stops at V3 = V0; ten[4] would add an edge to the origin.
        const std::vector<Ten> poly(F.ten.begin(), F.ten.begin() + 4);
        for (int r : heri) {
            // A single entry ends the walk at its own first row, its rows being the newest; the
            // all-floors test can have other floors behind and only steps over.
            if (jibun(r)) {
                if (tanitu) break;
                continue;
            }
            for (int e = 0; e < 2; ++e)
                if (naibu(poly, z.num(e ? col::ZumenX2 : col::ZumenX1, r), z.num(e ? col::ZumenY2 : col::ZumenY1, r)))
                    return true;
        }
    } else {
        // SikakuKadoChk: a corner of the rectangle inside a triangle.
        std::vector<Ten> kado = F.syu == Syu::Sikaku ? std::vector<Ten>{{F.xmin, F.ymin}, {F.xmax, F.ymax}} : fKado;
        // F is a rectangle here, so no triangle can be F itself.
        for (const auto& [no, rows] : sankaku) {
            if (no < 1 || no > p.SankakuYukaSu) continue;
            const auto poly = heiten(hajime(rows));
            for (const Ten& c : kado)
                if (naibu(poly, c[0], c[1])) return true;
        }
    }
    // KaitenJusinChk: the centre inside a rotated rectangle.
    for (const auto& [no, rows] : kaiten) {
        if (!fSankaku && tanitu && no == p.SikakuYukaSu) continue;
        if ((mode == 41 || mode == 42) && no == in.YukaJuhukuNo) continue;
        if (naibu(heiten(hajime(rows)), F.cx, F.cy)) return true;
    }
    // KaitenTyotenChk: an existing edge's start inside the rotated rectangle.
    if (F.syu == Syu::Kaiten) {
        const std::vector<Ten> poly(F.ten.begin(), F.ten.end());
        for (int r : heri) {
            if (jibun(r)) {
                if (tanitu) break;
                continue;
            }
            // One end per row is enough, because each corner of a closed floor is the first end of
            // one of its edges.
            if (naibu(poly, z.num(col::ZumenX1, r), z.num(col::ZumenY1, r))) return true;
        }
    }
    return false;
}

// Only Yes drops the entry; another answer keeps the overlapping floor.
bool YukaJuhukuMuko(Messages& msg) {
    MessageRequest m;
    m.text = "床が重複しています。\r\n\r\n今の入力を無効にしますか？";
    m.title = "床重複チェック";
    m.icon = MsgIcon::Question;
    m.buttons = MsgButtons::YesNo;
    m.defaultButton = MsgAnswer::Yes;
    return msg.show(m) == MsgAnswer::Yes;
}

}  // namespace kenmora
