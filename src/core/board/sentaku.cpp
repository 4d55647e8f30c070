/*
 * Finds the element of the displayed storey that a click hits, marks it and loads its values into
 * the edit fields of EditorState. The click is read from NyuryokuTenX and NyuryokuTenY, so these
 * must be set before a pick. Colour 5 is the mark, and the SentakuKaijo functions put the entry
 * colours back. Floor picks group the table rows by element number and test the click against the
 * outline those rows form; under tool 6 they report the number, under other tools they lift the
 * rows into SagyoData. The line pick gets its row from SenSentaku and, in mode 11, falls back to
 * the floor-stiffness regions.
 */
#include "board/sentaku.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/hasu.h"
#include "base/vb.h"
#include "board/kyuchaku.h"
#include "model/zumen_iro.h"

namespace kenmora {

using namespace vb;

namespace {

using Ten = std::array<double, 2>;

int kindOf(const Project& p, int r) { return p.ZumenData.toInt(col::ZumenSyubetu, r); }
int kaiOf(const Project& p, int r) { return p.ZumenData.toInt(col::ZumenKai, r); }
int noOf(const Project& p, int r) { return p.ZumenData.toInt(col::ZumenNo, r); }
double num(const Project& p, int c, int r) { return p.ZumenData.num(c, r); }
void setIro(Project& p, int r, int iro) { p.ZumenData(col::ZumenIro, r) = Cell::integer(int16_t(iro)); }
void setCol10(Project& p, int r, int v) { p.ZumenData(col::KabeBairitu, r) = Cell::integer(int16_t(v)); }

// Moves a row into the next work row and blanks it in the table.
void hikiage(Project& p, EditorState& st, int r) {
    // Work rows count from 1, so a caller starting a new lift sets SagyoDataSu to 0 first. The
    // table row is blanked and not removed, which keeps row numbers collected earlier valid while
    // several rows are lifted in a loop.
    const int n = ++st.SagyoDataSu;
    for (int c = 0; c < kZumenFields; ++c) {
        st.SagyoData(c, n) = p.ZumenData(c, r);
        p.ZumenData(c, r) = Cell::zero();
    }
}

// The crossing of the horizontal line through y with the line of a->b, truncated; false when
// parallel.
bool yokoKosa(const Ten& a, const Ten& b, double y, double& cx, double& cy) {
    const Ten h1{-100000, y}, h2{100000, y};
    // The helper line is horizontal, so d comes down to 200000 * (b.y - a.y) and the test below
    // rejects horizontal edges. For a = (0, 0), b = (100, 200) and y = 50: d = 4e7, c1 = -1e7, c2
    // = 0, which gives cx = 25 and cy = 50.
    const double d = (h2[0] - h1[0]) * (b[1] - a[1]) - (h2[1] - h1[1]) * (b[0] - a[0]);
    if (std::fabs(d) < 1e-6) return false;
    const double c1 = h1[0] * h2[1] - h2[0] * h1[1];
    const double c2 = a[0] * b[1] - b[0] * a[1];
    cx = hasu::Fix01(((h2[0] - h1[0]) * c2 - (b[0] - a[0]) * c1) / d);
    cy = hasu::Fix01(((h2[1] - h1[1]) * c2 - (b[1] - a[1]) * c1) / d);
    return true;
}

// On the edge a->b: inclusive on a coordinate that runs toward larger values, strict otherwise.
bool henJo(const Ten& a, const Ten& b, double cx, double cy) {
    // A vertical edge passes on x whatever cx is, so a truncated cx need not equal the edge's x.
    // On y the direction matters: (0, 0)-(0, 100) accepts cy = 0 and cy = 100, while (0, 100)-(0,
    // 0) accepts neither.
    const bool onX = a[0] == b[0] || (a[0] <= b[0] ? (a[0] <= cx && cx <= b[0]) : (b[0] < cx && cx < a[0]));
    const bool onY = a[1] <= b[1] ? (a[1] <= cy && cy <= b[1]) : (b[1] < cy && cy < a[1]);
    return onX && onY;
}

// The scan-line test of the floor picks: the first two crossings bound the floor.
bool scanNaibu(const std::vector<Ten>& kado, double px, double py) {
    // Two places are enough, because the loop returns as soon as the second crossing is stored.
    // For the square (0, 0), (100, 0), (100, 100), (0, 100) and py = 50 the horizontal edges are
    // skipped, the crossings are 100 and 0, and px must lie strictly between them.
    double xs[2];
    int n = 0;
    for (std::size_t k = 0; k < kado.size(); ++k) {
        const Ten &a = kado[k], &b = kado[(k + 1) % kado.size()];
        double cx, cy;
        if (!yokoKosa(a, b, py, cx, cy) || !henJo(a, b, cx, cy)) continue;
        xs[n++] = cx;
        if (n == 2) return std::min(xs[0], xs[1]) < px && px < std::max(xs[0], xs[1]);
    }
    // Fewer than two crossings: the scan line misses the outline, so the point is outside.
    return false;
}

// Takes the first point of each row in the order given; this is the outline only if the rows
// follow one another round it in one direction.
std::vector<Ten> hajimeTen(const Project& p, const std::vector<int>& rows) {
    std::vector<Ten> v;
    for (int r : rows) v.push_back({num(p, col::ZumenX1, r), num(p, col::ZumenY1, r)});
    return v;
}

// The corners of an element's closed outline in the order its edges meet. The entry writes the
// edges one after the other, each from the corner the last one ended at, so the start points in
// table order are the corners; a file may hold the same edges in another order or an edge the
// other way round, and its start points then miss a corner and the pick never found the element.
// Edges that do not close give the start points, as before.
std::vector<Ten> kadoJunban(const Project& p, const std::vector<int>& rows) {
    // Walks from edge to edge by shared end points, compared exactly. With the edges A-B, C-B, C-A
    // the walk gives A, B, C, where the start points alone would be A, C, C and miss B.
    const std::size_t n = rows.size();
    std::vector<std::array<Ten, 2>> hen;
    for (int r : rows)
        hen.push_back({Ten{num(p, col::ZumenX1, r), num(p, col::ZumenY1, r)},
                       Ten{num(p, col::ZumenX2, r), num(p, col::ZumenY2, r)}});
    std::vector<bool> tukatta(n, false);
    std::vector<Ten> kado;
    if (n < 3) return hajimeTen(p, rows);
    kado.push_back(hen[0][0]);
    // The corner the walk has reached, which the next edge must touch with one of its ends.
    Ten ima = hen[0][1];
    tukatta[0] = true;
    for (std::size_t k = 1; k < n; ++k) {
        kado.push_back(ima);
        bool tugi = false;
        for (std::size_t i = 0; i < n && !tugi; ++i) {
            if (tukatta[i]) continue;
            // Either end may match, and the walk goes on from the other one; this is what admits
            // an edge stored the other way round. A used edge is skipped, so the walk cannot turn
            // back along it.
            for (int j = 0; j < 2 && !tugi; ++j)
                if (hen[i][std::size_t(j)] == ima) {
                    ima = hen[i][std::size_t(1 - j)];
                    tukatta[i] = tugi = true;
                }
        }
        if (!tugi) return hajimeTen(p, rows);
    }
    // The last edge must lead back to the first corner, otherwise the rows form a chain and not a
    // closed outline.
    if (ima != kado[0]) return hajimeTen(p, rows);
    return kado;
}

// The extent of a rectangle's edges, whatever their order and direction: xmin, xmax, ymin, ymax.
std::array<double, 4> hani(const Project& p, const std::vector<int>& rows) {
    // Starts from the first row, so rows must not be empty; the callers check the size before.
    std::array<double, 4> h = {num(p, col::ZumenX1, rows[0]), num(p, col::ZumenX1, rows[0]),
                               num(p, col::ZumenY1, rows[0]), num(p, col::ZumenY1, rows[0])};
    for (int r : rows)
        for (auto [cx, cy] : {std::pair{col::ZumenX1, col::ZumenY1}, std::pair{col::ZumenX2, col::ZumenY2}}) {
            h[0] = std::min(h[0], num(p, cx, r));
            h[1] = std::max(h[1], num(p, cx, r));
            h[2] = std::min(h[2], num(p, cy, r));
            h[3] = std::max(h[3], num(p, cy, r));
        }
    return h;
}

// Rows of the displayed storey by number, in table order, of the rows that `ok` admits.
template <class Ok>
std::map<int, std::vector<int>> bangoBetu(const Project& p, Ok ok) {
    // Numbers without a matching row have no entry, so callers look a number up with find and skip
    // it when absent. Since rows are added in ascending order, a position in the list, such as the
    // second row, means the second in the table.
    std::map<int, std::vector<int>> m;
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r)
        if (kaiOf(p, r) == p.display.HyojiKai && ok(r)) m[noOf(p, r)].push_back(r);
    return m;
}

// Tool 6 leaves the picked element in the table and marks it; the floor picks lift the rows under
// other tools.
bool sentakuTool(const Project& p) { return p.display.ToolNo == 6; }

}  // namespace

// ---- marks ----

int sentakuKaijoIro(int k, int ZumenNo) {
    // The kinds a pick marks get back the colour they are entered with.
    switch (k) {
    case kind::TairyokuKabe:
    case kind::Hojosen:
    case kind::HiutiHari:
    case kind::YukaGousei:
    case kind::SikakuYuka:
    case kind::SankakuYuka:
    case kind::BalSikakuYuka:
    case kind::BalSankakuYuka:
    case kind::KoyaMonooki: return nyuryokuIro(k, ZumenNo);
    default: return -1;
    }
}

void SentakuKaijo(EditorEnv& e) {
    Project& p = e.p;
    // Goes through the whole table and not just the displayed storey, so a mark left on another
    // storey is cleared too.
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r) {
        if (p.ZumenData.toInt(col::ZumenIro, r) != 5) continue;
        const int k = kindOf(p, r);
        const int iro = sentakuKaijoIro(k, noOf(p, r));
        if (iro < 0) continue;
        setIro(p, r, iro);
        // A floor's pick also marked column 10; its edges carry 8.
        if (iro == 7 || iro == 2) setCol10(p, r, 8);
    }
    e.sig.redraw();
}

// Resets marked columns on every storey; a column with another colour keeps it.
void HasiraSentakuKaijo(Project& p) {
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r)
        if (kindOf(p, r) == kind::Tantyu && p.ZumenData.toInt(col::ZumenIro, r) == 5) setIro(p, r, 26);
}

// Unlike the other resets this one does not look for colour 5: every beam on every storey gets
// colour 31 and 0 in column 10, which also undoes the 4 that HariSentaku writes there.
void HariSentakuKaijo(Project& p) {
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r) {
        if (kindOf(p, r) != kind::Hari) continue;
        setIro(p, r, 31);
        setCol10(p, r, 0);
    }
}

// ---- line, column and beam picks ----

void KabeSentaku(EditorEnv& e) {
    Project& p = e.p;
    EditorState& st = e.st;
    if (p.ZumenDataSu == 0) return;
    e.sig.redraw();
    // Old marks go before the search, so that a click on nothing also ends the earlier selection.
    SentakuKaijo(e);
    SenSentaku(p, e.settei, st, e.KyuchakuMode);
    const int mode = p.display.NyuryokuMode;
    // No line was hit. If the click lies in a floor-stiffness region, this call sets SenSentakuGyo
    // to the region's last row, and the code below goes on as if that row had been picked.
    if (mode == 11 && st.SenSentakuGyo == 0) GouseiRyoikiHiutiKazoe(e);
    if (st.SenSentakuGyo == 0) {
        if (mode == 1 || mode == 11) e.sig.beep();
        if (mode == 8) {
            SentakuKaijo(e);
            st.SagyoDataSu = 0;
        }
        // The second and coarser try: it tests the region's bounding rectangle instead of its
        // outline.
        if (mode == 11) GouseiRyoikiSentaku(e);
        return;
    }
    const int r = st.SenSentakuGyo;
    // An underlay line or a lifted work row is no element of the table to mark or edit.
    if (st.SenSentakuBack || r > zumenGyoSu(p)) {
        st.SenSentakuGyo = 0;
        return;
    }
    const int k = kindOf(p, r);
    // These two kinds keep their colour but are still opened for editing below. For other kinds,
    // mode 0 lets just Hojosen through.
    if (k != kind::HiutiHari && k != kind::SeisinKabe) {
        if (mode == 0 && k != kind::Hojosen) return;
        setIro(p, r, 5);
    }
    if (sentakuTool(p)) {
        st.SentakuGyo = r;
        double x1 = num(p, col::ZumenX1, r), y1 = num(p, col::ZumenY1, r);
        double x2 = num(p, col::ZumenX2, r), y2 = num(p, col::ZumenY2, r);
        // Orders the ends of a vertical or horizontal line from the smaller to the larger
        // coordinate: (500, 0)-(100, 0) is edited as (100, 0)-(500, 0). Slanted lines keep their
        // direction, and the table row itself is not changed.
        if ((x1 == x2 && y1 >= y2) || (y1 == y2 && x1 >= x2)) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        st.HensyuX1 = x1;
        st.HensyuY1 = y1;
        st.HensyuX2 = x2;
        st.HensyuY2 = y2;
    } else {
        st.KabeSentakuGyo = r;
    }
    st.m_hensyu_zokusei = true;
    st.ZokuseiHensyuChu = true;
    // The row has been handed over to SentakuGyo or KabeSentakuGyo, so the search result is
    // cleared.
    st.SenSentakuGyo = 0;
}

void HasiraSentaku(EditorEnv& e) {
    Project& p = e.p;
    EditorState& st = e.st;
    if (p.ZumenDataSu == 0) return;
    e.sig.redraw();
    HasiraSentakuKaijo(p);
    KyuchakuEnv k{p, e.settei, st, e.sig, kyuchaku::Tanten};
    // Must come before the search: a column matches when its point equals NyuryokuTen exactly,
    // with no tolerance.
    TantenKyuchaku(k);
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r) {
        if (kindOf(p, r) != kind::Tantyu || kaiOf(p, r) != p.display.HyojiKai) continue;
        if (num(p, col::ZumenX1, r) != st.NyuryokuTenX || num(p, col::ZumenY1, r) != st.NyuryokuTenY) continue;
        setIro(p, r, 5);
        if (sentakuTool(p)) {
            st.SentakuGyo = r;
            st.HensyuX1 = num(p, col::ZumenX1, r);
            st.HensyuY1 = num(p, col::ZumenY1, r);
        }
        st.m_hensyu_zokusei = true;
        st.ZokuseiHensyuChu = true;
        st.SenSentakuGyo = 0;
        // The first match in table order is taken, so at most one column is marked.
        return;
    }
}

void HariSentaku(EditorEnv& e) {
    Project& p = e.p;
    EditorState& st = e.st;
    if (p.ZumenDataSu == 0) return;
    HariSentakuKaijo(p);
    e.sig.redraw();
    const int n = zumenGyoSu(p);
    const double X = st.NyuryokuTenX, Y = st.NyuryokuTenY;
    for (int r = 1; r <= n; ++r) {
        if (kindOf(p, r) != kind::Hari || kaiOf(p, r) != p.display.HyojiKai) continue;
        const double x1 = num(p, col::ZumenX1, r), y1 = num(p, col::ZumenY1, r);
        const double x2 = num(p, col::ZumenX2, r), y2 = num(p, col::ZumenY2, r);
        // The beam's rectangle widened by 60 on each side, borders excluded. A beam (0, 0)-(3640,
        // 0) is hit for X between -60 and 3700 and Y between -60 and 60. The test relies on x1 <=
        // x2 and y1 <= y2.
        if (!(x1 - 60 < X && X < x2 + 60 && y1 - 60 < Y && Y < y2 + 60)) continue;
        setIro(p, r, 5);
        setCol10(p, r, 4);
        st.HensyuX1 = x1;
        st.HensyuY1 = y1;
        st.HensyuX2 = x2;
        st.HensyuY2 = y2;
        st.SentakuGyo = r;
        st.m_hensyu_zokusei = true;
        st.ZokuseiHensyuChu = true;
        return;
    }
}

// ---- floors and attic areas ----

void SikakuYukaSentaku(EditorEnv& e) {
    Project& p = e.p;
    EditorState& st = e.st;
    const bool koya = p.display.NyuryokuMode == 6;
    const int k = koya ? kind::KoyaMonooki : kind::SikakuYuka;
    // Takes rows with angle 0; rectangles with another angle are left to SuutiYukaHantei, as the
    // upright extent used here would not fit them.
    auto bango = bangoBetu(p, [&](int r) { return kindOf(p, r) == k && num(p, col::YukaKaitenKaku, r) == 0; });
    const double X = st.NyuryokuTenX, Y = st.NyuryokuTenY;
    // Attic areas are searched up to SikakuYukaSu as well. Where floors overlap, the lowest number
    // wins.
    for (int g = 1; g <= p.SikakuYukaSu; ++g) {
        auto it = bango.find(g);
        if (it == bango.end() || it->second.size() < 2) continue;
        // The name and its display setting are read from the second row, hence the need for at
        // least two rows.
        const int r2 = it->second[1];
        // The entry writes the two sides across x first; a file's edges may come in any order.
        const std::vector<int> rows(it->second.begin(), it->second.begin() + std::min<std::ptrdiff_t>(4, std::ssize(it->second)));
        const auto [xmin, xmax, ymin, ymax] = hani(p, rows);
        if (!(xmin < X && X < xmax && ymin < Y && Y < ymax)) continue;
        if (koya) {
            // For an attic area the name column holds a number, shown with three decimals.
            st.SagyoMoji = Format(num(p, col::ZumenMei, r2), "0.000");
        } else {
            st.SagyoMoji = p.ZumenData(col::ZumenMei, r2).text();
            st.HeyameiHihyoji = num(p, col::KabeKijunTairyoku, r2);
        }
        st.SagyoDataSu = 0;
        if (sentakuTool(p)) {
            st.SentakuSikakuNo = g;
        } else {
            // Grouped again without the angle condition, so that every row of this kind and number
            // is lifted and none stays behind in the table.
            auto all = bangoBetu(p, [&](int r) { return kindOf(p, r) == k; });
            for (int r : all[g]) hikiage(p, st, r);
        }
        // The larger corner goes into WkX1 and WkY1 and the smaller one into WkX2 and WkY2,
        // whatever order the edges had.
        st.WkX1 = xmax;
        st.WkX2 = xmin;
        st.WkY1 = ymax;
        st.WkY2 = ymin;
        return;
    }
    // Nothing was hit: the number 0 tells YukaSentaku to try the next shape.
    st.SentakuSikakuNo = 0;
    st.SagyoDataSu = 0;
}

// Picks rectangles entered with an angle, floors and attic areas alike. The corners are first put
// in outline order, then tested with the scan line, because the upright extent of a turned
// rectangle also covers ground outside it.
void SuutiYukaHantei(EditorEnv& e) {
    Project& p = e.p;
    EditorState& st = e.st;
    auto ok = [&](int r) {
        const int k = kindOf(p, r);
        return (k == kind::SikakuYuka || k == kind::KoyaMonooki) && num(p, col::YukaKaitenKaku, r) != 0;
    };
    auto bango = bangoBetu(p, ok);
    for (int g = 1; g <= p.SikakuYukaSu; ++g) {
        auto it = bango.find(g);
        if (it == bango.end() || it->second.size() < 4) continue;
        const std::vector<int> rows(it->second.begin(), it->second.begin() + 4);
        const std::vector<Ten> kado = kadoJunban(p, rows);
        if (!scanNaibu(kado, st.NyuryokuTenX, st.NyuryokuTenY)) continue;
        // Here the fourth row supplies the name and attributes.
        const int r4 = rows[3];
        if (kindOf(p, r4) == kind::SikakuYuka) st.HensyuHeyaMei = p.ZumenData(col::ZumenMei, r4).text();
        else st.SagyoMoji = Format(num(p, col::ZumenMei, r4), "0.000");
        st.HeyameiHihyoji = num(p, col::KabeKijunTairyoku, r4);
        st.HensyuYukaZokusei = num(p, col::YukaZokusei, r4);
        st.ZokuseiHensyuChu = true;
        st.SagyoDataSu = 0;
        if (sentakuTool(p)) st.SentakuSikakuNo = g;
        else
            for (int r : it->second) hikiage(p, st, r);
        const int tool = p.display.ToolNo;
        if (tool == 4 || tool == 5 || tool == 6) {
            // Corners 0 and 2 of the ordered outline lie opposite each other and so give a
            // diagonal of the rectangle.
            st.WkX1 = kado[0][0];
            st.WkY1 = kado[0][1];
            st.WkX2 = kado[2][0];
            st.WkY2 = kado[2][1];
            st.m_hensyu_zokusei = true;
            if (kindOf(p, r4) == kind::SikakuYuka) st.SagyoMoji = st.HensyuHeyaMei;
        }
        return;
    }
    st.SentakuSikakuNo = 0;
    st.SagyoDataSu = 0;
}

void SankakuYukaSentaku(EditorEnv& e) {
    Project& p = e.p;
    EditorState& st = e.st;
    auto bango = bangoBetu(p, [&](int r) { return kindOf(p, r) == kind::SankakuYuka; });
    for (int g = 1; g <= p.SankakuYukaSu; ++g) {
        auto it = bango.find(g);
        if (it == bango.end() || it->second.size() < 3) continue;
        const std::vector<int> rows(it->second.begin(), it->second.begin() + 3);
        const std::vector<Ten> kado = kadoJunban(p, rows);
        if (!scanNaibu(kado, st.NyuryokuTenX, st.NyuryokuTenY)) continue;
        // The third row supplies the name and attributes. They are read before the lift below,
        // since hikiage blanks the row.
        const int r3 = rows[2];
        st.HensyuHeyaMei = p.ZumenData(col::ZumenMei, r3).text();
        st.HeyameiHihyoji = num(p, col::KabeKijunTairyoku, r3);
        st.HensyuYukaZokusei = num(p, col::YukaZokusei, r3);
        st.ZokuseiHensyuChu = true;
        st.SagyoDataSu = 0;
        if (sentakuTool(p)) st.SentakuSankakuNo = g;
        else
            for (int r : it->second) hikiage(p, st, r);
        const int tool = p.display.ToolNo;
        if (tool == 4 || tool == 5 || tool == 6) {
            // Corners 0 and 1 are the two ends of the triangle's first edge.
            st.WkX1 = kado[0][0];
            st.WkY1 = kado[0][1];
            st.WkX2 = kado[1][0];
            st.WkY2 = kado[1][1];
            st.m_hensyu_zokusei = true;
            st.SagyoMoji = st.HensyuHeyaMei;
        }
        return;
    }
    st.SentakuSankakuNo = 0;
    st.SagyoDataSu = 0;
}

// Tries the shapes in a fixed order: upright rectangle, turned rectangle, triangle. Each search
// runs when the one before left its number at 0. The searches set the number under the select
// tool, so the marking here depends on that tool.
void YukaSentaku(EditorEnv& e) {
    Project& p = e.p;
    EditorState& st = e.st;
    if (p.SankakuYukaSu == 0 && p.SikakuYukaSu == 0) return;
    st.SuutiYukaSentaku = false;
    st.SentakuSankakuNo = 0;
    st.SentakuSikakuNo = 0;
    e.sig.redraw();
    const bool koya = p.display.NyuryokuMode == 6;
    const int kai = p.display.HyojiKai;
    const int n = zumenGyoSu(p);
    // Runs once for each row of the element, so the edit fields end with the values of its last
    // row in the table. It copies WkX1 to WkY2, which the search must have filled before.
    auto mark = [&](int r) {
        setIro(p, r, 5);
        setCol10(p, r, 4);
        st.HensyuX1 = st.WkX1;
        st.HensyuY1 = st.WkY1;
        st.HensyuX2 = st.WkX2;
        st.HensyuY2 = st.WkY2;
        if (kindOf(p, r) != kind::KoyaMonooki) {
            st.HensyuHeyaMei = p.ZumenData(col::ZumenMei, r).text();
            st.HeyameiHihyoji = num(p, col::KabeKijunTairyoku, r);
            st.HensyuYukaZokusei = num(p, col::YukaZokusei, r);
        } else {
            st.KoyaTakaSentaku = p.ZumenData(col::ZumenMei, r).text();
        }
    };
    const int k = koya ? kind::KoyaMonooki : kind::SikakuYuka;
    SikakuYukaSentaku(e);
    if (st.SentakuSikakuNo > 0) {
        for (int r = 1; r <= n; ++r)
            if (kindOf(p, r) == k && kaiOf(p, r) == kai && noOf(p, r) == st.SentakuSikakuNo &&
                (koya || num(p, col::YukaKaitenKaku, r) == 0))
                mark(r);
    } else {
        SuutiYukaHantei(e);
        if (st.SentakuSikakuNo > 0) {
            for (int r = 1; r <= n; ++r)
                if (kindOf(p, r) == k && kaiOf(p, r) == kai && noOf(p, r) == st.SentakuSikakuNo &&
                    num(p, col::YukaKaitenKaku, r) != 0) {
                    mark(r);
                    st.SuutiYukaSentaku = true;
                }
        } else {
            SankakuYukaSentaku(e);
            // In attic mode a triangle is not marked, since the picked kind there is KoyaMonooki.
            if (!koya && st.ZokuseiHensyuChu && st.SentakuSankakuNo > 0)
                for (int r = 1; r <= n; ++r)
                    if (kindOf(p, r) == kind::SankakuYuka && kaiOf(p, r) == kai && noOf(p, r) == st.SentakuSankakuNo)
                        mark(r);
            if (!st.ZokuseiHensyuChu) e.sig.beep();
            return;
        }
    }
    // Needed for the upright rectangle, whose search does not set these two flags itself.
    st.m_hensyu_zokusei = true;
    st.ZokuseiHensyuChu = true;
}

// ---- floor-stiffness regions ----

bool gouseiNaibu(const std::vector<Ten>& kado, double px, double py) {
    // Counts the edges crossed by a ray from the point to the right; an odd count, up to 9, means
    // inside, so regions with notches work too. In the square (0, 0), (100, 0), (100, 100), (0,
    // 100) the point (50, 50) crosses one edge and is inside, while (-10, 50) crosses two and is
    // outside.
    int n = 0;
    for (std::size_t k = 0; k < kado.size(); ++k) {
        const Ten &a = kado[k], &b = kado[(k + 1) % kado.size()];
        double cx, cy;
        if (!yokoKosa(a, b, py, cx, cy)) continue;
        if (henJo(a, b, cx, cy) && px < cx && cx < 100000) ++n;
    }
    return n == 1 || n == 3 || n == 5 || n == 7 || n == 9;
}

void GouseiRyoikiHiutiKazoe(EditorEnv& e) {
    Project& p = e.p;
    EditorState& st = e.st;
    if (p.ZumenDataSu < 1 || p.YukaGouseiSu < 1) return;
    auto ryoiki = bangoBetu(p, [&](int r) { return kindOf(p, r) == kind::YukaGousei; });
    for (int g = 1; g <= p.YukaGouseiSu; ++g) {
        auto it = ryoiki.find(g);
        if (it == ryoiki.end()) continue;
        // Uses the start points as the corners, so the region's rows must stand in the table in
        // outline order.
        const std::vector<Ten> kado = hajimeTen(p, it->second);
        if (!gouseiNaibu(kado, st.NyuryokuTenX, st.NyuryokuTenY)) continue;
        // The last row stands for the whole region; KabeSentaku reads this field right after the
        // call. Without a hit it stays as it was.
        st.SenSentakuGyo = it->second.back();
        st.SenSentakuBack = false;
        st.HiutiSu = 0;
        const int n = zumenGyoSu(p);
        for (int r = 1; r <= n; ++r) {
            if (kindOf(p, r) != kind::HiutiHari || kaiOf(p, r) != p.display.HyojiKai) continue;
            // A brace counts when both of its ends are inside; one that reaches over the border
            // does not.
            if (gouseiNaibu(kado, num(p, col::ZumenX1, r), num(p, col::ZumenY1, r)) &&
                gouseiNaibu(kado, num(p, col::ZumenX2, r), num(p, col::ZumenY2, r)))
                ++st.HiutiSu;
        }
        return;
    }
}

std::string gouseiMark(int siyo) {
    static const char* const maru[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧",
                                        "⑨", "⑩", "⑪", "⑫", "⑬", "⑭", "⑮", "⑯"};
    // 1 to 16 give the circled numbers and 18 to 22 give plain ones: 18 becomes "31" and 22
    // becomes "35". Other values, 17 among them, give an empty text.
    if (siyo >= 1 && siyo <= 16) return maru[siyo - 1];
    if (siyo >= 18 && siyo <= 22) return std::to_string(13 + siyo);
    return "";
}

void GouseiRyoikiSentaku(EditorEnv& e) {
    Project& p = e.p;
    EditorState& st = e.st;
    SentakuKaijo(e);
    auto ryoiki = bangoBetu(p, [&](int r) { return kindOf(p, r) == kind::YukaGousei; });
    const double X = st.NyuryokuTenX, Y = st.NyuryokuTenY;
    for (int g = 1; g <= p.YukaGouseiSu; ++g) {
        auto it = ryoiki.find(g);
        if (it == ryoiki.end()) continue;
        // The limits start reversed, so the first point read replaces all of them.
        double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
        for (int r : it->second) {
            for (int c : {col::ZumenX1, col::ZumenX2}) {
                xmin = std::min(xmin, num(p, c, r));
                xmax = std::max(xmax, num(p, c, r));
            }
            for (int c : {col::ZumenY1, col::ZumenY2}) {
                ymin = std::min(ymin, num(p, c, r));
                ymax = std::max(ymax, num(p, c, r));
            }
        }
        // Tests the bounding rectangle, so a click in the notch of an L-shaped region still
        // selects it. The first region by number wins.
        if (!(xmin < X && X < xmax && ymin < Y && Y < ymax)) continue;
        st.SentakuGouseiNo = g;
        for (int r : it->second) setIro(p, r, 5);
        // The last row stands for the region again, and its column 10 holds the value that
        // gouseiMark turns into the displayed mark.
        st.SentakuGyo = it->second.back();
        st.GouseiMark = gouseiMark(p.ZumenData.toInt(col::KabeBairitu, st.SentakuGyo));
        st.m_hensyu_zokusei = true;
        st.ZokuseiHensyuChu = true;
        return;
    }
    // No region was hit: the selected number and the work rows are reset, so nothing from an
    // earlier pick remains there.
    st.SentakuGouseiNo = 0;
    st.SagyoDataSu = 0;
}

}  // namespace kenmora
