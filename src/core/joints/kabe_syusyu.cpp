#include "joints/kabe_syusyu.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/vb.h"
#include "joints/nchi_bl.h"
#include "joints/nchi_keisan.h"
#include "calc/renzoku_kabe.h"

namespace kenmora {

double IchiList::keyValue(double v) {
    return (vb::ValCStr(500000.0 + 10.0 * v) - 500000.0) / 10.0;
}

bool IchiList::offer(double v, double tol) {
    if (nan_) {
        for (double e : v_)
            if (v - tol <= e && e <= v + tol) return false;
    } else {
        // In order: the first key not below v - tol is the only one that can be within reach.
        const auto it = std::lower_bound(v_.begin(), v_.end(), v - tol);
        if (it != v_.end() && *it <= v + tol) return false;
    }
    const double key = keyValue(v);
    if (std::isnan(key)) nan_ = true;
    v_.insert(std::upper_bound(v_.begin(), v_.end(), key), key);
    return true;
}

KabeSyusyuYoso::KabeSyusyuYoso(const Project& p) : p_(p), nchi_(p) {
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    elems_.reserve(static_cast<std::size_t>(n));
    for (int r = 1; r <= n; ++r) {
        const double k = z.num(col::ZumenSyubetu, r);
        int kindv = k == kind::TairyokuKabe ? kind::TairyokuKabe
                    : k == kind::JunKabe    ? kind::JunKabe
                    : k == kind::Tantyu     ? kind::Tantyu
                                            : 0;
        if (!kindv) continue;
        const double kai = z.num(col::ZumenKai, r);
        elems_.push_back({r, kindv, KabeSakuin::kaiOf(kai), z.num(col::ZumenX1, r), z.num(col::ZumenY1, r),
                          z.num(col::ZumenX2, r), z.num(col::ZumenY2, r)});
    }
    for (int m = 0; m < 2; ++m) {
        std::vector<Tan>& t = tan_[std::size_t(m)];
        t.reserve(2 * elems_.size());
        for (int i = 0, ne = int(elems_.size()); i < ne; ++i) {
            const Elem& e = elems_[std::size_t(i)];
            // A coordinate that is no number lies within no tolerance of a line.
            const double c1 = m == 0 ? e.y1 : e.x1, c2 = m == 0 ? e.y2 : e.x2;
            if (!std::isnan(c1)) t.push_back({c1, i, 0});
            if (!std::isnan(c2)) t.push_back({c2, i, 1});
        }
        std::stable_sort(t.begin(), t.end());
    }
}

void KabeSyusyuYoso::onLine(int mode, double c, double tol, std::vector<Elem>& out) const {
    out.clear();
    const std::vector<Tan>& t = tan_[mode == 1 ? 0 : 1];
    thread_local std::vector<int> idx;
    idx.clear();
    const double lo = c - tol, hi = c + tol;
    for (auto it = std::partition_point(t.begin(), t.end(), [&](const Tan& e) { return e.c < lo; });
         it != t.end() && it->c <= hi; ++it) {
        const int kai = elems_[std::size_t(it->i)].kai;
        if (kai == 1 || kai == 2) idx.push_back(it->i);
    }
    // Usually one coordinate: already in table order, an element on the line twice in a row.
    if (!std::is_sorted(idx.begin(), idx.end())) std::sort(idx.begin(), idx.end());
    idx.erase(std::unique(idx.begin(), idx.end()), idx.end());
    for (int i : idx) out.push_back(elems_[std::size_t(i)]);
}

bool KabeSyusyuYoso::kabeSantei(const Elem& e) const {
    const double nagasa = segmentNagasa(e.x1, e.y1, e.x2, e.y2);
    if (nagasa >= (p_.TanKabeSanteiChk ? 599 : 899)) return true;
    if (!p_.RenKabeSanteiChk) return false;
    // Indexed at the first short wall: a building of long walls never needs the index.
    if (!sakuinMade_) {
        sakuin_.tukuru(p_.ZumenData, p_.ZumenDataSu);
        sakuinMade_ = true;
    }
    return sakuin_.renzoku(keisanWkSlot(p_.ZumenData, e.row), nagasa);
}

namespace {

using Elem = KabeSyusyuYoso::Elem;

int torisinRows(const Project& p) { return std::clamp<int>(p.TorisinSu, 0, p.TorisinData.rows() - 1); }

bool isWall(const Elem& e) { return e.kind == kind::TairyokuKabe || e.kind == kind::JunKabe; }

// a within tol of b, both bounds included.
bool within(double a, double b, double tol) { return b - tol <= a && a <= b + tol; }

// The axis rows of one kind with their coordinates (x of vertical lines, y of horizontal ones),
// in table order: the candidates for the crossing line of a position.
struct Kousa {
    Kousa(const Project& p, int syubetu) {
        const CellTable& t = p.TorisinData;
        const int field = syubetu == 1 ? torisin::TorisinX1 : torisin::TorisinY1;
        for (int r = 1, n = torisinRows(p); r <= n; ++r)
            if (t.num(torisin::TorisinSyubetu, r) == syubetu) rows.push_back({r, t.num(field, r)});
    }
    // The last row whose coordinate lies within tol of pos, 0 when none.
    int row(double pos, double tol, bool absForm) const {
        int found = 0;
        for (const auto& [r, c] : rows)
            if (absForm ? std::fabs(c - pos) <= tol : within(c, pos, tol)) found = r;
        return found;
    }
    std::vector<std::pair<int, double>> rows;
};

// Geometry of an X or Y axis row: along and across coordinates by the direction.
struct XYGeom {
    int mode;            // 1 horizontal line (along x), 2 vertical line (along y)
    double L;            // the row's own coordinate
    double tol;
    const Cell* ichi2;   // written into NchiIchi2 when set (frame view)

    double along(double x, double y) const { return mode == 1 ? x : y; }
    bool on(double x, double y) const { return within(mode == 1 ? y : x, L, tol); }
    bool at(double x, double y, double pos) const { return within(along(x, y), pos, tol); }
    int crossKind() const { return mode == 1 ? 1 : 2; }
    bool absCross() const { return false; }
    bool columnEndTouches() const { return false; }
    void point(CellTable& t, int k, double pos, const Elem&, bool) const {
        t(nchi::NchiIchi, k) = Cell::dbl(pos);
        if (ichi2) t(nchi::NchiIchi2, k) = *ichi2;
    }
    bool sideA(bool startsHere, const Elem&) const { return startsHere; }
};

// Geometry of a diagonal line: u along the plan axis the line is closer to, w across it; the
// offset from the line is measured along w.
struct NanameGeom {
    bool flat;  // kind 3: u = x; kind 4: u = y
    double u1, w1, slope;
    double tol;
    const CellTable* z;

    double along(double x, double y) const { return flat ? x : y; }
    bool on(double x, double y) const {
        const double u = flat ? x : y, w = flat ? y : x;
        return std::fabs(w - (w1 + slope * (u - u1))) <= tol;
    }
    bool at(double x, double y, double pos) const { return std::fabs(along(x, y) - pos) <= tol; }
    int crossKind() const { return flat ? 1 : 2; }
    bool absCross() const { return true; }
    bool columnEndTouches() const { return true; }
    void point(CellTable& t, int k, double pos, const Elem& e, bool firstEnd) const {
        if (flat) {
            t(nchi::NchiIchi, k) = Cell::dbl(pos);
            t(nchi::NchiIchi2, k) = (*z)(firstEnd ? col::ZumenY1 : col::ZumenY2, e.row);
        } else {
            t(nchi::NchiIchi, k) = (*z)(firstEnd ? col::ZumenX1 : col::ZumenX2, e.row);
            t(nchi::NchiIchi2, k) = Cell::dbl(pos);
        }
    }
    // On a steep line the side follows the direction the wall runs in from the column.
    bool sideA(bool startsHere, const Elem& e) const {
        if (flat) return startsHere;
        return (e.y1 < e.y2) == startsHere;
    }
};

// Elements with at least one end on the line, in table order; only they can stand at a position.
template <class G>
void onLine(const std::vector<Elem>& all, const G& g, std::vector<Elem>& out) {
    out.clear();
    for (const Elem& e : all)
        if (e.kai == 1 || e.kai == 2)
            if (g.on(e.x1, e.y1) || g.on(e.x2, e.y2)) out.push_back(e);
}

// Row k of both tables from element e of storey 1 or 2 if it stands at position pos. Later
// elements overwrite what earlier ones wrote. `cross`: the crossing axis row, looked for once an
// element stands at the position (-1 until then).
template <class G>
void fillElement(NchiLine& line, const Project& p, const KabeSyusyuYoso& yoso, const G& g, const Kousa& kousa,
                 const Elem& e, double pos, int k, int& cross) {
    static const Cell umu = Cell::str(nchi::kUmu);
    const CellTable& z = p.ZumenData;
    const CellTable& t = p.TorisinData;
    const bool on1 = g.on(e.x1, e.y1), on2 = g.on(e.x2, e.y2);
    const bool at1 = on1 && g.at(e.x1, e.y1, pos), at2 = on2 && g.at(e.x2, e.y2, pos);
    const bool kabe = e.kind == kind::TairyokuKabe;
    bool wall = false, startsHere = false, firstEnd = true;
    if (kabe && on1 && on2 && at1) {
        wall = startsHere = true;
    } else if (kabe && on1 && on2 && at2) {
        wall = true;
        firstEnd = false;
    } else if (isWall(e) && (at1 || at2)) {
        firstEnd = at1;
    } else if (e.kind == kind::Tantyu && (at1 || (g.columnEndTouches() && at2))) {
        firstEnd = at1;
    } else {
        return;
    }
    CellTable& T = e.kai == 1 ? line.NchiHasiraData1 : line.NchiHasiraData2;
    if (cross < 0) cross = kousa.row(pos, g.tol, g.absCross());
    if (cross) {
        T(nchi::NchiJikuNo, k) = t(torisin::TorisinNo, cross);
        T(nchi::NchiJikuMei, k) = t(torisin::TorisinNiniMei, cross);
    }
    g.point(T, k, pos, e, firstEnd);
    Cell& hasira = T(nchi::HasiraUmu, k);
    if (!NchiLine::isUmu(hasira)) hasira = umu;
    if (!wall || !yoso.kabeSantei(e)) return;
    const bool a = g.sideA(startsHere, e);
    T(a ? nchi::NchiSetugoSiyoA : nchi::NchiSetugoSiyoB, k) = z(col::KabeSetugoSiyo, e.row);
    if (z.num(col::KabeKaiko, e.row) == 0) {
        T(a ? nchi::NchiKabeBairituA : nchi::NchiKabeBairituB, k) = z(col::KabeBairitu, e.row);
        T(a ? nchi::NchiSujikaiA : nchi::NchiSujikaiB, k) = Cell::dbl(z.num(col::SujikaiHoko, e.row) + 30);
    }
}

// Rows 1..n of both tables from the elements on the line (storeys 1 and 2, table order) standing
// at positions pos[0..n-1]. Only an element with an end on the line at a position can write its
// row, so each end is taken to the positions it stands at: with the positions ascending those
// are a run of neighbours found by bisection, and each row then sees only its own elements, in
// table order as a scan of all of them would.
template <class G>
void fillPositions(NchiLine& line, const Project& p, const KabeSyusyuYoso& yoso, const G& g,
                   const std::vector<Elem>& elems, const double* pos, int n) {
    const Kousa kousa(p, g.crossKind());
    bool ascending = true;
    for (int i = 0; i + 1 < n && ascending; ++i) ascending = pos[i] <= pos[i + 1];
    if (!ascending) {  // a position that is no number: every element at every position
        for (int i = 0; i < n; ++i) {
            int cross = -1;
            for (const Elem& e : elems) fillElement(line, p, yoso, g, kousa, e, pos[i], i + 1, cross);
        }
        return;
    }
    // (row index, element index) of each end standing at a position, in element order; an
    // element whose two ends stand at one position is listed there once. The room is kept from
    // line to line.
    thread_local std::vector<std::pair<int, int>> hits;
    thread_local std::vector<int> start, order, next;
    hits.clear();
    start.assign(std::size_t(n) + 1, 0);
    auto take = [&](int ei, double x, double y) {
        if (!g.on(x, y)) return;
        // The positions before the first one the end stands at: below it and out of reach.
        const double a = g.along(x, y);
        int i = int(std::partition_point(pos, pos + n, [&](double v) { return v < a && !g.at(x, y, v); }) - pos);
        for (; i < n && g.at(x, y, pos[i]); ++i) {
            bool listed = false;
            for (auto h = hits.rbegin(); h != hits.rend() && h->second == ei && !listed; ++h) listed = h->first == i;
            if (listed) continue;
            hits.push_back({i, ei});
            ++start[std::size_t(i) + 1];
        }
    };
    for (int ei = 0, ne = int(elems.size()); ei < ne; ++ei) {
        const Elem& e = elems[std::size_t(ei)];
        take(ei, e.x1, e.y1);
        take(ei, e.x2, e.y2);
    }
    for (int i = 0; i < n; ++i) start[std::size_t(i) + 1] += start[std::size_t(i)];
    // The elements of each row, in element order.
    order.resize(hits.size());
    next.assign(start.begin(), start.end() - 1);
    for (const auto& [i, ei] : hits) order[std::size_t(next[std::size_t(i)]++)] = ei;
    for (int i = 0; i < n; ++i) {
        int cross = -1;
        for (int j = start[std::size_t(i)]; j < start[std::size_t(i) + 1]; ++j)
            fillElement(line, p, yoso, g, kousa, elems[std::size_t(order[std::size_t(j)])], pos[i], i + 1, cross);
    }
}

// The axis rows of the current X or Y line, in table order.
std::vector<int> axisRowsOf(const NchiLine& line, const Project& p, int mode) {
    std::vector<int> rows;
    const CellTable& t = p.TorisinData;
    const int syubetu = mode == 1 ? 2 : 1;
    const int no = mode == 1 ? line.XJikugumiNo : line.YJikugumiNo;
    for (int r = 1, n = torisinRows(p); r <= n; ++r)
        if (t.num(torisin::TorisinSyubetu, r) == syubetu && t.num(torisin::TorisinNo, r) == no) rows.push_back(r);
    return rows;
}

double lineCoord(const Project& p, int mode, int row) {
    return p.TorisinData.num(mode == 1 ? torisin::TorisinY1 : torisin::TorisinX1, row);
}

void xyKabeSyusyu(int mode, NchiLine& line, const Project& p, const SetteiData& s, const IchiList& list, int first,
                  SetugoGawa gawa, const KabeSyusyuYoso* yoso) {
    const int n = list.size();
    const int count = std::min(n, nchi::kMaxHasira);
    first = std::clamp(first, 0, n - count);
    if (line.HyojiMode == mode) {
        std::optional<KabeSyusyuYoso> own;
        if (!yoso) yoso = &own.emplace(p);
        thread_local std::vector<Elem> elems;
        for (int row : axisRowsOf(line, p, mode)) {
            const XYGeom g{mode, lineCoord(p, mode, row), s.SakuzuGosa, nullptr};
            yoso->onLine(mode, g.L, g.tol, elems);
            fillPositions(line, p, *yoso, g, elems, list.values().data() + first, count);
            // The window's copy leaves the line once it reaches a 51st position.
            if (gawa == SetugoGawa::Window && n > nchi::kMaxHasira) break;
        }
    }
    line.NchiHasiraSu = count;
}

void hasiraSuOver(int n, Messages& msg) {
    if (n <= nchi::kMaxHasira) return;
    msg.show({"この通りの柱位置数は、" + std::to_string(n) + " です。\r\n\r\n許容の 50 まで計算をします。",
              "柱位置数オーバー", MsgIcon::Information, MsgButtons::Ok, MsgAnswer::Ok});
}

}  // namespace

void XJikuKabeSyusyu(NchiLine& line, const Project& p, const SetteiData& s, const IchiList& list, int first,
                     SetugoGawa gawa, const KabeSyusyuYoso* yoso) {
    xyKabeSyusyu(1, line, p, s, list, first, gawa, yoso);
}

void YJikuKabeSyusyu(NchiLine& line, const Project& p, const SetteiData& s, const IchiList& list, int first,
                     SetugoGawa gawa, const KabeSyusyuYoso* yoso) {
    xyKabeSyusyu(2, line, p, s, list, first, gawa, yoso);
}

void JikuKabeSyusyu(NchiLine& line, IchiList& list, const Project& p, const SetteiData& s, bool frameView) {
    list.clear();
    line.NchiHasiraSu = 0;
    const int mode = line.HyojiMode;
    if (mode != 1 && mode != 2) return;
    const double tol = s.SakuzuGosa;
    const std::vector<int> rows = axisRowsOf(line, p, mode);
    const KabeSyusyuYoso yoso(p);
    const std::vector<Elem>& all = yoso.elems();

    // Positions: the ends of every element of any storey that touch the line.
    for (int row : rows) {
        const XYGeom g{mode, lineCoord(p, mode, row), tol, nullptr};
        for (const Elem& e : all) {
            if (g.on(e.x1, e.y1)) list.offer(g.along(e.x1, e.y1), tol);
            if (isWall(e) && g.on(e.x2, e.y2)) list.offer(g.along(e.x2, e.y2), tol);
        }
    }

    const int n = list.size();
    std::vector<Elem> elems;
    for (int row : rows) {
        const Cell& coord = p.TorisinData(mode == 1 ? torisin::TorisinY1 : torisin::TorisinX1, row);
        const XYGeom g{mode, coord.num(), tol, frameView ? &coord : nullptr};
        yoso.onLine(mode, g.L, g.tol, elems);
        fillPositions(line, p, yoso, g, elems, list.values().data(), std::min(n, nchi::kMaxHasira));
        // Nothing past the 50th position, and no further row of the line, once there are more.
        if (n > nchi::kMaxHasira) break;
    }
    line.NchiHasiraSu = std::min(n, nchi::kMaxHasira);
}

void NanameJikuKabeSyusyu(NchiLine& line, IchiList& list, const Project& p, const SetteiData& s,
                          const KabeSyusyuYoso* yoso) {
    list.clear();
    line.NchiHasiraSu = 0;
    for (int kai = 1; kai <= 2; ++kai) line.KaiHaniX[kai] = line.KaiHaniY[kai] = {0, 0};

    const CellTable& nt = p.NanameTorisinData;
    const int r = line.NanameJikugumiNo;
    if (r < 1 || r >= nt.rows()) return;
    const double syubetu = nt.num(torisin::NanameTorisinSyubetu, r);
    if (syubetu != 3 && syubetu != 4) return;
    const bool flat = syubetu == 3;
    const double x1 = nt.num(1, r), y1 = nt.num(2, r), x2 = nt.num(3, r), y2 = nt.num(4, r);
    const double u1 = flat ? x1 : y1, w1 = flat ? y1 : x1;
    const double u2 = flat ? x2 : y2, w2 = flat ? y2 : x2;
    // Two coincident ends (or ends level along the measuring axis) give no slope: no line.
    if (u2 - u1 == 0) return;
    const double tol = s.SakuzuGosa;
    const NanameGeom g{flat, u1, w1, (w2 - w1) / (u2 - u1), tol, &p.ZumenData};

    // Positions and storey extents, from the ends on the line and within its length.
    std::array<bool, 3> started{};
    auto take = [&](const Elem& e, double x, double y) {
        const double u = g.along(x, y);
        if (!(u1 - tol <= u && u <= u2 + tol) || !g.on(x, y)) return;
        list.offer(u, tol);
        if (e.kai != 1 && e.kai != 2) return;
        KaiHani& ext = flat ? line.KaiHaniX[e.kai] : line.KaiHaniY[e.kai];
        if (!started[e.kai]) {
            ext = {u, u};
            started[e.kai] = true;
        } else {
            if (u < ext[0]) ext[0] = u;
            if (u > ext[1]) ext[1] = u;
        }
    };
    std::optional<KabeSyusyuYoso> own;
    if (!yoso) yoso = &own.emplace(p);
    const std::vector<Elem>& all = yoso->elems();
    for (const Elem& e : all) {
        take(e, e.x1, e.y1);
        if (isWall(e)) take(e, e.x2, e.y2);
    }

    std::vector<Elem> elems;
    onLine(all, g, elems);
    const int n = std::min(list.size(), nchi::kMaxHasira);
    fillPositions(line, p, *yoso, g, elems, list.values().data(), n);
    line.NchiHasiraSu = n;
}

void JikugumiNchiKeisan(NchiLine& line, IchiList& list, const Project& p, const SetteiData& s, Messages& msg) {
    line.clearTables();
    JikuKabeSyusyu(line, list, p, s, true);
    hasiraSuOver(list.size(), msg);
    NchiKeisan(line, p, s);
}

void NanameJikugumiNchiKeisan(NchiLine& line, IchiList& list, const Project& p, const SetteiData& s,
                              Messages& msg) {
    line.clearTables();
    NanameJikuKabeSyusyu(line, list, p, s);
    hasiraSuOver(list.size(), msg);
    NchiKeisan(line, p, s);
}

}  // namespace kenmora
