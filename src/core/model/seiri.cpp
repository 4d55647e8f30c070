#include "model/seiri.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/cell.h"
#include "base/hasu.h"
#include "base/messages.h"
#include "base/vb.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {
namespace {

constexpr int kTorisinRows = 100;  // axis-line rows 1..100

int kindAt(const CellTable& t, int row) { return t(0, row).toInt(); }

// The entity table with its kind column read once: every step scans kinds, and the cells of one
// column lie a whole row apart.
struct Rows {
    Rows(CellTable& table, int count) : t(table), n(count) { readKinds(); }
    void readKinds() {
        for (int r = 1; r <= n; ++r) kinds[r] = kindAt(t, r);
    }
    int kindOf(int r) const { return kinds[r]; }
    // Deleting an element clears every column of its row.
    void del(int r) {
        t.clearRow(r);
        kinds[r] = 0;
    }
    CellTable& t;
    int n;
    std::array<int, kZumenRows> kinds;
};

bool within(double v, double lo, double hi) { return lo <= v && v <= hi; }

// What the pairwise tests read of a line or point element, taken once per run so that the
// all-pairs loops do not go through the typed cells.
struct Elem {
    int row;
    int kind;
    double kai;  // storey
    double x1, y1, x2, y2;
    double cls;  // wall direction class (column 12), where used
    bool alive;
};

using ElemList = std::array<Elem, kZumenMax>;

template <class Pred>
int collect(const Rows& rows, Pred pred, ElemList& out) {
    const CellTable& t = rows.t;
    int m = 0;
    for (int r = 1; r <= rows.n; ++r) {
        const int k = rows.kindOf(r);
        if (!pred(k)) continue;
        out[m++] = Elem{r, k, t.num(8, r), t.num(1, r), t.num(2, r), t.num(3, r), t.num(4, r), t.num(12, r), true};
    }
    return m;
}

// Rows of one numbered element (floor, attic area, region) grouped by their number column,
// each group in table order.
struct Member {
    double no;
    int row;
    bool operator<(const Member& o) const { return no < o.no || (no == o.no && row < o.row); }
};
using MemberList = std::array<Member, kZumenMax>;

template <class Pred>
int collectMembers(const Rows& rows, Pred pred, MemberList& out) {
    int m = 0;
    for (int r = 1; r <= rows.n; ++r)
        if (pred(rows.kindOf(r))) out[m++] = Member{rows.t.num(9, r), r};
    std::sort(out.begin(), out.begin() + m);
    return m;
}

// Calls f(number, first, last) for every group of members whose number is a whole number in
// [1, maxNo], in ascending order of number.
template <class F>
void forGroups(const MemberList& mem, int m, double maxNo, F f) {
    for (int a = 0; a < m;) {
        int b = a;
        while (b < m && mem[b].no == mem[a].no) ++b;
        double no = mem[a].no;
        if (no >= 1 && no <= maxNo && vb::isWhole(no)) f(no, a, b);
        a = b;
    }
}

// ---- floor-stiffness regions ----

void seiriYukaGousei(Project& p, Rows& rows) {
    auto& t = rows.t;
    const double grid = p.GridKankaku;
    const int oldCount = p.YukaGouseiSu;
    auto isRegion = [](int k) { return k == kind::YukaGousei; };
    MemberList mem;

    // A region survives only when one of its edges leaves the neighbourhood of its first point
    // and does not lie on one of the two axis-parallel lines through that point.
    int m = collectMembers(rows, isRegion, mem);
    forGroups(mem, m, oldCount, [&](double, int a, int b) {
        const int ref = mem[a].row;
        const double xf = t.num(1, ref), yf = t.num(2, ref);
        bool keep = false;
        for (int i = a + 1; i < b && !keep; ++i) {
            const int r = mem[i].row;
            const double x1 = t.num(1, r), y1 = t.num(2, r), x2 = t.num(3, r), y2 = t.num(4, r);
            const bool away = std::abs(xf - x1) > grid || std::abs(xf - x2) > grid ||
                              std::abs(yf - y1) > grid || std::abs(yf - y2) > grid;
            const bool offLines = !(y1 == yf && y2 == yf) && !(x1 == xf && x2 == xf);
            keep = away && offLines;
        }
        if (!keep)
            for (int i = a; i < b; ++i) rows.del(mem[i].row);
    });

    // Consecutive numbers from 1 for the regions kept; numbers above the old count are stray.
    m = collectMembers(rows, isRegion, mem);
    int next = 0;
    forGroups(mem, m, 200, [&](double no, int a, int b) {
        if (no > oldCount) {
            for (int i = a; i < b; ++i) rows.del(mem[i].row);
            return;
        }
        ++next;
        for (int i = a; i < b; ++i) t(9, mem[i].row) = Cell::integer(int16_t(next));
    });
    p.YukaGouseiSu = int16_t(next);
}

// ---- axis lines ----

void seiriTorisin(Project& p) {
    auto& t = p.TorisinData;
    const int n = std::clamp<int>(p.TorisinSu, 0, kTorisinRows);
    std::array<std::array<double, 5>, kTorisinRows + 1> key{};
    for (int r = 1; r <= n; ++r)
        for (int f = 0; f < 5; ++f) key[r][f] = t.num(f, r);
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (key[j] == key[i]) {
                t.clearRow(j);
                key[j] = {};
            }

    int count = 0, countX = 0, countY = 0;
    for (int r = 1; r <= n; ++r) {
        const int k = t(0, r).toInt();
        if (k == 0) continue;
        ++count;
        if (k == 1) ++countX;
        if (k == 2) ++countY;
        if (count != r)
            for (int f = 0; f < t.fields(); ++f) t(f, count) = std::move(t(f, r));
    }
    t.clearRow(0);
    for (int r = count + 1; r < t.rows(); ++r) t.clearRow(r);
    p.TorisinSu = int16_t(count);
    p.TorisinSuX = int16_t(countX);
    p.TorisinSuY = int16_t(countY);
}

// ---- the wall overlap rules ----

// Horizontal walls compared along x, vertical ones along y (a = first, b = second coordinate
// along the line, c = the coordinate across it).
bool axisOverlap(double wc, double wa, double wb, double vc, double va, double vb) {
    if (std::abs(wc - vc) > 1) return false;
    return (within(wa, va - 1, vb + 1) && within(wb, va - 1, vb + 1)) ||
           (within(va, wa - 1, wb + 1) && within(vb, wa - 1, wb + 1)) ||
           within(wa, va + 1, vb - 1) || within(wb, va + 1, vb - 1);
}

// Oblique walls. Mirrored: walls whose x falls from the first end to the second, compared
// over [x2, x1] with lines through the second ends.
bool obliqueOverlap(const Elem& w, const Elem& v, bool mirrored) {
    const double dxW = w.x2 - w.x1, dxV = v.x2 - v.x1;
    if (dxW == 0 || dxV == 0) return false;  // no slope: the test cannot be evaluated
    const double mW = (w.y2 - w.y1) / dxW;
    const double mV = (v.y2 - v.y1) / dxV;
    if (std::abs(mW - mV) > 0.1) return false;

    const double vLo = mirrored ? v.x2 + 1 : v.x1 + 1, vHi = mirrored ? v.x1 - 1 : v.x2 - 1;
    const double wLo = mirrored ? w.x2 + 1 : w.x1 + 1, wHi = mirrored ? w.x1 - 1 : w.x2 - 1;
    const double vAx = mirrored ? v.x2 : v.x1, vAy = mirrored ? v.y2 : v.y1;
    const double wAx = mirrored ? w.x2 : w.x1, wAy = mirrored ? w.y2 : w.y1;
    // Both lines are taken with V's slope.
    auto onV = [&](double x, double y) { return std::abs(y - (vAy + mV * (x - vAx))) <= 1; };
    auto onW = [&](double x, double y) { return std::abs(y - (wAy + mV * (x - wAx))) <= 1; };

    if (within(w.x1, vLo, vHi) && within(w.x2, vLo, vHi) && onV(w.x1, w.y1) && onV(w.x2, w.y2)) return true;
    if (within(v.x1, wLo, wHi) && within(v.x2, wLo, wHi) && onW(v.x1, v.y1) && onW(v.x2, v.y2)) return true;
    if (within(w.x1, vLo, vHi) && onV(w.x1, w.y1)) return true;
    if (within(w.x2, vLo, vHi) && onV(w.x2, w.y2)) return true;
    return false;
}

bool wallsOverlap(const Elem& w, const Elem& v) {
    switch (vb::FixInt<int>(w.cls)) {
        case 1: return axisOverlap(w.y1, w.x1, w.x2, v.y1, v.x1, v.x2);
        case 2: return axisOverlap(w.x1, w.y1, w.y2, v.x1, v.y1, v.y2);
        case 3: return obliqueOverlap(w, v, false);
        case 4: return obliqueOverlap(w, v, !(w.x1 < w.x2 && v.x1 < v.x2));
        default: return false;
    }
}

// Hanging walls: both horizontal or both vertical, compared along their line.
bool tareAxisOverlap(double wa, double wb, double va, double vb, double g) {
    return within(wa, va + g, vb - g) || within(wb, va + g, vb - g) ||
           (within(wa, va - g, vb + g) && within(wb, va - g, vb + g)) ||
           (within(va, wa - g, wb + g) && within(vb, wa - g, wb + g));
}

bool tareOverlap(const Elem& w, const Elem& v, double g) {
    const bool wH = w.y2 == w.y1, vH = v.y2 == v.y1;
    const bool wV = w.x2 == w.x1, vV = v.x2 == v.x1;
    if (wH && vH) return std::abs(w.y1 - v.y1) <= g && tareAxisOverlap(w.x1, w.x2, v.x1, v.x2, g);
    if (wV && vV) return std::abs(w.x1 - v.x1) <= g && tareAxisOverlap(w.y1, w.y2, v.y1, v.y2, g);
    if (wH || wV || vH || vV) return false;  // never an axis-parallel one against an oblique one

    const double mW = (w.y2 - w.y1) / (w.x2 - w.x1);
    const double mV = (v.y2 - v.y1) / (v.x2 - v.x1);
    if (std::abs(mW - mV) > 0.001) return false;
    const double lo = v.x1 + g, hi = v.x2 - g;
    auto onV = [&](double x, double y) { return std::abs(y - (v.y1 + mV * (x - v.x1))) <= g; };
    if (within(w.x1, lo, hi)) return onV(w.x1, w.y1);
    if (within(w.x2, lo, hi)) return onV(w.x2, w.y2);
    return within(v.x1, w.x1 - g, w.x2 + g) && within(v.x2, w.x1 - g, w.x2 + g) &&
           std::abs(v.y1 - (w.y1 + mW * (v.x1 - w.x1))) <= g;
}

// Later element W against every earlier V of the list; W goes at the first match.
template <class Same>
int removeLaterDuplicates(Rows& rows, ElemList& e, int m, Same same, std::array<int16_t, 4>* perStorey) {
    int removed = 0;
    for (int a = m - 1; a >= 1; --a) {
        for (int b = a - 1; b >= 0; --b) {
            if (e[a].kai != e[b].kai || !same(e[a], e[b])) continue;
            rows.del(e[a].row);
            e[a].alive = false;
            ++removed;
            if (perStorey && e[a].kai >= 1 && e[a].kai <= 3) ++(*perStorey)[static_cast<int>(e[a].kai)];
            break;
        }
    }
    return removed;
}

// ---- row checks ----

void copyFirstEndToSecond(CellTable& t, int r) {
    if (t.num(3, r) != t.num(1, r)) {
        t(3, r) = t(1, r);
        t(4, r) = t(2, r);
    }
}

// Returns whether a wall shorter than 100 mm was removed.
bool rowChecks(Project& p, Rows& rows, double gosa) {
    auto& t = rows.t;
    const int n = rows.n;
    ElemList walls;
    const int m = collect(rows, [](int k) { return k == kind::TairyokuKabe || k == kind::JunKabe; }, walls);
    std::array<int, kZumenRows> wallIndex;  // row -> index into walls, for the short-wall deletions
    std::array<double, kZumenMax> wallNo;
    std::array<std::pair<double, int>, kZumenMax> byStorey;  // (storey, index) for the column test
    for (int i = 0; i < m; ++i) {
        wallIndex[walls[i].row] = i;
        wallNo[i] = t.num(11, walls[i].row);
        byStorey[i] = {walls[i].kai, i};
    }
    std::sort(byStorey.begin(), byStorey.begin() + m);
    const bool traditional = p.KohoNO == koho::Dento;
    bool shortWall = false;

    for (int i = 1; i <= n; ++i) {
        switch (rows.kindOf(i)) {
            case kind::SeisinKabe: {
                const double own = t.num(25, i);
                bool found = false;
                for (int w = 0; w < m && !found; ++w)
                    found = walls[w].alive && walls[w].kind == kind::TairyokuKabe && wallNo[w] == own;
                if (!found) rows.del(i);
                break;
            }
            case kind::TairyokuKabe:
                if (std::abs(t.num(1, i) - t.num(3, i)) < 100 && std::abs(t.num(2, i) - t.num(4, i)) < 100) {
                    rows.del(i);
                    walls[wallIndex[i]].alive = false;
                    shortWall = true;
                }
                break;
            case kind::Tantyu: {
                if (!traditional && t.num(15, i) == 0 && t.num(22, i) == 0) {
                    const double x = t.num(1, i), y = t.num(2, i), kai = t.num(8, i);
                    bool atWall = false;
                    auto it = std::lower_bound(byStorey.begin(), byStorey.begin() + m, std::pair<double, int>{kai, -1});
                    for (; it != byStorey.begin() + m && it->first == kai && !atWall; ++it) {
                        const Elem& e = walls[it->second];
                        if (!e.alive) continue;
                        atWall = (std::abs(x - e.x1) <= gosa && std::abs(y - e.y1) <= gosa) ||
                                 (std::abs(x - e.x2) <= gosa && std::abs(y - e.y2) <= gosa);
                    }
                    if (atWall) {
                        rows.del(i);
                        break;
                    }
                }
                copyFirstEndToSecond(t, i);
                break;
            }
            case kind::ToshiHasira:
            case kind::DesumiHasira:
                copyFirstEndToSecond(t, i);
                break;
            default:
                break;
        }
    }
    return shortWall;
}

// Later points within the tolerance (strictly) of an earlier one go.
void removeNearPoints(Rows& rows, int k, double gosa, bool sameStoreyOnly) {
    ElemList e;
    const int m = collect(rows, [k](int kk) { return kk == k; }, e);
    for (int a = 0; a < m; ++a) {
        if (!e[a].alive) continue;
        for (int b = a + 1; b < m; ++b) {
            if (!e[b].alive) continue;
            if (sameStoreyOnly && e[b].kai != e[a].kai) continue;
            if (std::abs(e[b].x1 - e[a].x1) < gosa && std::abs(e[b].y1 - e[a].y1) < gosa) {
                rows.del(e[b].row);
                e[b].alive = false;
            }
        }
    }
}

// A floor numbered 1..count whose edge rows are not exactly `edges` loses them all.
template <class Pred>
void removeBrokenFloors(Rows& rows, Pred pred, int count, int edges) {
    MemberList mem;
    const int m = collectMembers(rows, pred, mem);
    forGroups(mem, m, count, [&](double, int a, int b) {
        if (b - a != edges)
            for (int i = a; i < b; ++i) rows.del(mem[i].row);
    });
}

// Consecutive numbers from 1 for the floors numbered 1..count.
template <class Pred>
int16_t renumberFloors(Rows& rows, Pred pred, int count) {
    auto& t = rows.t;
    MemberList mem;
    const int m = collectMembers(rows, pred, mem);
    int next = 0;
    forGroups(mem, m, count, [&](double, int a, int b) {
        ++next;
        for (int i = a; i < b; ++i) t(9, mem[i].row) = Cell::integer(int16_t(next));
    });
    return int16_t(next);
}

// Rows with a kind move up in their order; every other row is cleared. Returns the rows kept.
void pack(Rows& rows) {
    auto& t = rows.t;
    int count = 0;
    for (int r = 1; r <= rows.n; ++r) {
        if (rows.kindOf(r) == 0) continue;
        ++count;
        if (count != r) {
            for (int f = 0; f < kZumenFields; ++f) t(f, count) = std::move(t(f, r));
            rows.kinds[count] = rows.kinds[r];
        }
    }
    t.clearRow(0);
    for (int r = count + 1; r < kZumenRows; ++r) t.clearRow(r);
    rows.n = count;
}

// The first digit after the decimal point of the value's decimal text, -1 when it has none.
int firstDecimalDigit(const Cell& c) {
    if (c.type() == CellType::Double) {
        // A value that is the nearest double to a number of tenths prints as that number.
        const double v = c.rawDouble();
        const double k = std::nearbyint(v * 10.0);
        if (std::abs(k) < 1e14 && k / 10.0 == v) {
            const int d = static_cast<int>(static_cast<long long>(std::abs(k)) % 10);
            return d == 0 ? -1 : d;
        }
    } else if (c.type() == CellType::Integer || c.type() == CellType::Long) {
        return -1;
    }
    const std::string s = c.text();
    const auto dot = s.find('.');
    if (dot == std::string::npos || dot + 1 >= s.size()) return -1;
    const char d = s[dot + 1];
    return d >= '0' && d <= '9' ? d - '0' : -1;
}

// A first decimal of 9 or 1 is a rounding remainder of a whole millimetre: move it 0.1 toward
// that millimetre before truncating.
double cleanCoordinate(const Cell& c) {
    double v = c.num();
    const int d = firstDecimalDigit(c);
    if (d == 9) {
        if (v > 0) v = v + 0.1;
        else if (v < 0) v = v - 0.1;
    } else if (d == 1) {
        if (v > 0) v = v - 0.1;
        else if (v < 0) v = v + 0.1;
    }
    return v;
}

// A coordinate cell as the normalisation keeps it: the rounding remainder of a first decimal 9 or
// 1 moved (not for the second point of a column, which is no plan point), cut to 0.1 mm.
double keptZahyo(const Cell& cell, bool clean) {
    return hasu::Fix01(clean ? cleanCoordinate(cell) : cell.num());
}

bool tenSyubetu(int k) { return k == kind::Tantyu || k == kind::ToshiHasira || k == kind::DesumiHasira; }

// The removers on a table whose kinds are read already.
void kabeJufuku(Project& p, Rows& rows) {
    p.KabeJufukuSu[1] = p.KabeJufukuSu[2] = p.KabeJufukuSu[3] = 0;
    if (rows.n < 2) return;
    ElemList e;
    const int m = collect(rows, [](int k) { return k == kind::TairyokuKabe; }, e);
    removeLaterDuplicates(
        rows, e, m, [](const Elem& w, const Elem& v) { return w.cls == v.cls && wallsOverlap(w, v); },
        &p.KabeJufukuSu);
}

void tantyuJufuku(Rows& rows, double g) {
    ElemList e;
    const int m = collect(rows, [](int k) { return k == kind::Tantyu; }, e);
    removeLaterDuplicates(
        rows, e, m,
        [g](const Elem& w, const Elem& v) { return std::abs(w.y1 - v.y1) <= g && std::abs(w.x1 - v.x1) <= g; },
        nullptr);
}

void tareKabeJufuku(Rows& rows, double g) {
    ElemList e;
    const int m = collect(rows, [](int k) { return k == kind::TareKabe || k == kind::TareKosiKabe; }, e);
    removeLaterDuplicates(
        rows, e, m, [g](const Elem& w, const Elem& v) { return tareOverlap(w, v, g); }, nullptr);
}

}  // namespace

void KabeJufukuSakujo(Project& p) {
    Rows rows(p.ZumenData, zumenGyoSu(p));
    kabeJufuku(p, rows);
}

void TantyuJufukuSakujo(Project& p, const SetteiData& settei) {
    Rows rows(p.ZumenData, zumenGyoSu(p));
    tantyuJufuku(rows, settei.SakuzuGosa);
}

void TareKabeJufukuSakujo(Project& p, const SetteiData& settei) {
    Rows rows(p.ZumenData, zumenGyoSu(p));
    tareKabeJufuku(rows, settei.SakuzuGosa);
}

void ZahyoSeiri(Project& p) {
    CellTable& t = p.ZumenData;
    const int n = zumenGyoSu(p);
    const CellTable& tc = t;  // a row read without marking it written
    for (int r = 1; r <= n; ++r) {
        const int k = tc.toInt(col::ZumenSyubetu, r);
        if (k == 0) continue;
        for (int c = 1; c <= 4; ++c) {
            const bool clean = c <= 2 || !tenSyubetu(k);
            // Until the rule keeps the value: a value of another type (a single from an older
            // file) reads with another first decimal once it is a double.
            for (int pass = 0; pass < 3; ++pass) {
                const double v = keptZahyo(tc(c, r), clean);
                if (tc.num(c, r) == v) break;
                t(c, r) = Cell::dbl(v);
            }
        }
    }
}

void ZumenDataSeiri(Project& p, const SetteiData& settei, Messages& msg) {
    if (!p.SeiriKanoChk) return;
    auto& t = p.ZumenData;
    const double gosa = settei.SakuzuGosa;

    if (p.ZumenDataSu > kZumenMax) p.ZumenDataSu = kZumenMax;
    Rows rows(t, zumenGyoSu(p));

    if (p.YukaGouseiSu > 0) seiriYukaGousei(p, rows);
    if (p.TorisinSu > 0) seiriTorisin(p);

    if (p.KabeJufukuSakujoChk) kabeJufuku(p, rows);
    tantyuJufuku(rows, gosa);
    tareKabeJufuku(rows, gosa);

    const bool shortWall = rowChecks(p, rows, gosa);

    removeNearPoints(rows, kind::ToshiHasira, gosa, false);
    removeNearPoints(rows, kind::DesumiHasira, gosa, true);

    auto isRect = [](int k) { return k == kind::SikakuYuka || k == kind::KoyaMonooki || k == kind::BalSikakuYuka; };
    auto isTri = [](int k) { return k == kind::SankakuYuka || k == kind::BalSankakuYuka; };
    if (p.SikakuYukaSu > 0) removeBrokenFloors(rows, isRect, p.SikakuYukaSu, 4);
    if (p.SankakuYukaSu > 0) removeBrokenFloors(rows, isTri, p.SankakuYukaSu, 3);

    pack(rows);
    const int n = rows.n;
    p.ZumenDataSu = int16_t(n);
    // Walls: orientation, running numbers, per-storey fixed columns. The old number of each wall
    // is kept so that a wall-mounted damper (column 25) follows its own wall to the new number.
    std::array<std::pair<double, int16_t>, kZumenMax> renumbered;
    std::array<int, kZumenMax> wallRow;  // the row of each wall, for a damper's copy of its ends
    int walls = 0;
    bool anyRect = false, anyTri = false, anyDamper = false;
    const bool precise = p.SindanHohoNO == sindan::Seimitu;
    for (int i = 1; i <= n; ++i) {
        const int k = rows.kindOf(i);
        if (k == kind::TairyokuKabe) {
            if (t.num(3, i) == t.num(1, i) && t.num(2, i) > t.num(4, i)) {
                std::swap(t(2, i), t(4, i));
            } else if (t.num(4, i) == t.num(2, i) && t.num(1, i) > t.num(3, i)) {
                std::swap(t(1, i), t(3, i));
            }
            ++walls;
            renumbered[walls - 1] = {t.num(11, i), int16_t(walls)};
            wallRow[walls - 1] = i;
            t(11, i) = Cell::integer(int16_t(walls));
            if (precise) {
                // A specification number outside 1..40 (only from a damaged file) has no row to copy.
                const int siyo = t(9, i).toInt();
                if (siyo >= 1 && siyo <= p.KabeSiyoData.rows()) t(15, i) = p.KabeSiyoData(11, siyo - 1);
            }
            if (t.num(8, i) > 1) {
                t(23, i) = Cell::integer(1);
                t(26, i) = Cell::integer(0);
            }
        }
        // A balcony rectangle keeps the count too: at 0 the next rectangle entered would take its
        // number, and the two would go together as one broken floor.
        anyRect = anyRect || k == kind::SikakuYuka || k == kind::KoyaMonooki || k == kind::BalSikakuYuka;
        anyTri = anyTri || k == kind::SankakuYuka || k == kind::BalSankakuYuka;
        anyDamper = anyDamper || k == kind::SeisinKabe;

        const bool point = tenSyubetu(k);
        for (int c = 1; c <= 4; ++c) {
            Cell& cell = t(c, i);
            const double v = keptZahyo(cell, c <= 2 || !point);
            if (cell.type() != CellType::Double || cell.rawDouble() != v) cell = Cell::dbl(v);
        }
    }
    p.KabeBangoSu = int16_t(walls);

    if (anyDamper) {
        // Of walls that held the damper's number (an area copy repeats the numbers it copies until
        // this renumbering), the one whose ends its copy keeps; else the first.
        auto naTen = [](double x1, double y1, double x2, double y2) { return std::abs(x1 - x2) <= 0.2 && std::abs(y1 - y2) <= 0.2; };
        for (int i = 1; i <= n; ++i) {
            if (rows.kindOf(i) != kind::SeisinKabe) continue;
            const double own = t.num(25, i);
            const double a[4] = {t.num(26, i), t.num(27, i), t.num(28, i), t.num(29, i)};
            int best = -1;
            for (int w = 0; w < walls; ++w) {
                if (renumbered[w].first != own) continue;
                if (best < 0) best = w;
                const int r = wallRow[w];
                const double e[4] = {t.num(1, r), t.num(2, r), t.num(3, r), t.num(4, r)};
                if ((naTen(a[0], a[1], e[0], e[1]) && naTen(a[2], a[3], e[2], e[3])) ||
                    (naTen(a[0], a[1], e[2], e[3]) && naTen(a[2], a[3], e[0], e[1]))) {
                    best = w;
                    break;
                }
            }
            if (best >= 0) t(25, i) = Cell::integer(renumbered[best].second);
        }
    }

    if (!anyRect) p.SikakuYukaSu = 0;
    if (!anyTri) p.SankakuYukaSu = 0;
    if (p.SikakuYukaSu > 0) p.SikakuYukaSu = renumberFloors(rows, isRect, p.SikakuYukaSu);
    if (p.SankakuYukaSu > 0) p.SankakuYukaSu = renumberFloors(rows, isTri, p.SankakuYukaSu);

    if (shortWall)
        msg.info("長さ１００ｍｍ未満の壁がありましたので、削除しました。", "情報");
}

}  // namespace kenmora
