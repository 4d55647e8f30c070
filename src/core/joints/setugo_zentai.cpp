#include "joints/setugo_zentai.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "base/vb.h"
#include "joints/nchi_bl.h"
#include "joints/nchi_keisan.h"

namespace kenmora {
namespace {

constexpr int kMax = nchi::kMaxHasira;
constexpr const char* kFiller = "999999";

int torisinRows(const Project& p) { return std::clamp<int>(p.TorisinSu, 0, p.TorisinData.rows() - 1); }
int nanameRows(const Project& p) { return std::clamp<int>(p.NanameTorisinSu, 0, p.NanameTorisinData.rows() - 1); }

bool within(double a, double b, double tol) { return b - tol <= a && a <= b + tol; }

// An axis-line number as the current-line state holds it.
int asNo(double v) { return v >= -32768 && v <= 32767 ? static_cast<int>(v) : 0; }

// ---- progress of the joint window ----

void setBar(SetugoRun& run, double v) {
    run.barValue = static_cast<float>(v);
    if (run.gawa == SetugoGawa::Window && run.progress) run.progress->bar(run.barValue);
}
void addBar(SetugoRun& run, double dv) { setBar(run, run.barValue + dv); }
void setLabel(SetugoRun& run, const char* text) {
    if (run.gawa == SetugoGawa::Window && run.progress) run.progress->label(text);
}
void pump(SetugoRun& run) {
    if (run.gawa == SetugoGawa::Window && run.progress) run.progress->pump();
}

// ---- the order in which the lines of a direction are visited ----

bool carriesWall(const CellTable& t, int r) { return t.num(torisin::TorisinIro, r) == 2; }

// Smallest TorisinNo of the lines of kind `syubetu` that carry a bearing wall; 0 when none.
double firstNo(const Project& p, int syubetu) {
    const CellTable& t = p.TorisinData;
    std::optional<double> best;
    for (int r = 1, n = torisinRows(p); r <= n; ++r) {
        if (t.num(torisin::TorisinSyubetu, r) != syubetu || !carriesWall(t, r)) continue;
        double no = t.num(torisin::TorisinNo, r);
        if (!best || no < *best) best = no;
    }
    return best.value_or(0);
}

// The smallest such number above `no` and not above `limit`.
std::optional<double> nextNo(const Project& p, int syubetu, double no, double limit) {
    const CellTable& t = p.TorisinData;
    std::optional<double> best;
    for (int r = 1, n = torisinRows(p); r <= n; ++r) {
        if (t.num(torisin::TorisinSyubetu, r) != syubetu || !carriesWall(t, r)) continue;
        double v = t.num(torisin::TorisinNo, r);
        if (v > no && v <= limit && (!best || v < *best)) best = v;
    }
    return best;
}

// ---- grid headers ----

std::array<JointGrid*, 4> headerGrids(Project& p) {
    return {&p.NchiGrid1, &p.NchiGrid2, &p.KanamonoGrid1, &p.KanamonoGrid2};
}

// The coordinates of the X and Y positions in use, in the order of the grid headers. They are
// taken from the lists the headers were written from, not read back from the header text: the
// text keeps 15 digits, and a position finer than 0.1 mm would then no longer equal the value
// the line collection copied from the same list.
struct Headers {
    int nx = 0, ny = 0;
    std::array<double, kMax> x{}, y{};
};

Headers readHeaders(const SetugoRun& run, const Project& p) {
    Headers h;
    h.nx = std::clamp<int>(p.HasiraIchiSuX, 0, std::min(kMax, run.ListX.size()));
    h.ny = std::clamp<int>(p.HasiraIchiSuY, 0, std::min(kMax, run.ListY.size()));
    for (int j = 0; j < h.nx; ++j) h.x[j] = run.ListX[j];
    for (int i = 0; i < h.ny; ++i) h.y[i] = run.ListY[run.ListY.size() - 1 - i];
    return h;
}

// The number in an axis-name header ("X3", "Y12"); "" reads 0.
double headerNo(const std::string& text) { return vb::Val(vb::Mid(text, 2)); }

// The numbers of the first n row headers (rows) or column headers of NchiGrid1.
std::array<double, kMax> headerNos(const Project& p, int n, bool rows) {
    std::array<double, kMax> no{};
    for (int i = 0; i < n; ++i) no[std::size_t(i)] = headerNo(rows ? p.NchiGrid1(i + 2, 1) : p.NchiGrid1(1, i + 2));
    return no;
}

// ---- what a column of the current line puts into the grids ----

struct ColumnValue {
    const Cell* n;
    const Cell* code;
    double a, b;  // joint specifications of its two walls
};

ColumnValue storey1(const CellTable& t, int k, bool snow) {
    const double a = t.num(nchi::NchiSetugoSiyoA, k), b = t.num(nchi::NchiSetugoSiyoB, k);
    if (t.num(nchi::NchiHoseiN, k) != 0) return {&t(nchi::NchiHoseiN, k), &t(nchi::KanamonoFugoHosei, k), a, b};
    return {&t(snow ? nchi::NchiSigmaN : nchi::NchiN12, k), &t(nchi::KanamonoFugo, k), a, b};
}

ColumnValue storey2(const CellTable& t, int k, bool snow) {
    return {&t(snow ? nchi::NchiSigmaN : nchi::NchiN, k), &t(nchi::KanamonoFugo, k), t.num(nchi::NchiSetugoSiyoA, k),
            t.num(nchi::NchiSetugoSiyoB, k)};
}

struct StoreyGrids {
    JointGrid& n;
    JointGrid& code;
    JointGrid& siyo;
};

// The run the kept texts below belong to: each run starts with none, so that a run gains only
// from the values it repeats itself (a kept text is right for any run: it follows from the value).
thread_local unsigned textRun = 0;

// The text of a cell. The same N values recur over the positions and lines of a building, and a
// number's text follows from its type and value alone: the texts of Single and Double values are
// kept for the run in a small table by their bits. The reference holds until the next call.
const std::string& cellText(const Cell& v) {
    struct Kept {
        unsigned run = 0;
        CellType type = CellType::Empty;
        uint64_t bits = 0;
        std::string text;
    };
    thread_local std::array<Kept, 256> kept;
    thread_local std::string other;
    if (v.type() != CellType::Double && v.type() != CellType::Single) {
        if (v.isString()) return v.rawString();
        other = v.text();
        return other;
    }
    const uint64_t bits = std::bit_cast<uint64_t>(v.rawDouble());
    Kept& k = kept[(bits ^ (bits >> 23) ^ (bits >> 41)) & 255];
    if (k.run != textRun || k.type != v.type() || k.bits != bits) {
        k.run = textRun;
        k.type = v.type();
        k.bits = bits;
        k.text = v.text();
    }
    return k.text;
}

void writeCell(const StoreyGrids& g, int r, int c, const ColumnValue& v) {
    g.n(r, c) = cellText(*v.n);
    g.code(r, c) = cellText(*v.code);
    g.siyo(r, c) = std::to_string(SetugoSiyoSenKyu(v.a, v.b));
}

// A joint class as the grid holds it: one digit (written by this run) or any other text.
double siyoValue(const std::string& s) {
    if (s.size() == 1 && s[0] >= '0' && s[0] <= '9') return s[0] - '0';
    return vb::Val(s);
}

// A larger N value replaces the cell's value and code; a tie keeps them, and a value that reads
// as the cell does is a tie also when one of the two is held in single precision (1.2, 1.2f).
// The better joint class wins. The value's text is made only when it may replace the cell's.
void mergeCell(const StoreyGrids& g, int r, int c, const ColumnValue& v) {
    std::string& n = g.n(r, c);
    if (n.empty() || vb::Val(n) < v.n->num()) {
        const std::string& text = cellText(*v.n);
        if (n.empty() || text != n) {
            n = text;
            g.code(r, c) = cellText(*v.code);
        }
    }
    std::string& siyo = g.siyo(r, c);
    siyo = std::to_string(SetugoSiyoMerge(siyoValue(siyo), v.a, v.b));
}

// A storey-1 column below a storey-2 column with the larger N takes the upper code, starred.
// The passes write the cells of the headers' positions only (h), the grids having been emptied
// before them: the cells beyond stay "".
void storeyComparison(Project& p, const Headers& h) {
    for (int r = 2; r < h.ny + 2; ++r)
        for (int c = 2; c < h.nx + 2; ++c) {
            const std::string& n1 = p.NchiGrid1(r, c);
            const std::string& n2 = p.NchiGrid2(r, c);
            if (n1.empty() || n2.empty() || !(vb::Val(n1) < vb::Val(n2))) continue;
            if (p.KanamonoGrid1(r, c) != p.KanamonoGrid2(r, c)) p.KanamonoGrid1(r, c) = "*" + p.KanamonoGrid2(r, c);
        }
}

// The N cell of a starred storey-1 column stays empty: its hardware answers another column.
void clearStarredN(Project& p, const Headers& h) {
    for (int r = 2; r < h.ny + 2; ++r)
        for (int c = 2; c < h.nx + 2; ++c)
            if (!p.KanamonoGrid1(r, c).empty() && p.KanamonoGrid1(r, c)[0] == '*') p.NchiGrid1(r, c).clear();
}

void hasiraSuOver(Messages& msg, const char* text) {
    msg.show({text, "柱位置数オーバー", MsgIcon::Information, MsgButtons::Ok, MsgAnswer::Ok});
}

void prepareLine(SetugoRun& run) { run.line.clearTables(); }

}  // namespace

int SetugoSiyoSenKyu(double a, double b) {
    if (a == 0 && b == 0) return 5;
    for (int c = 1; c <= 3; ++c)
        if (a == c || b == c) return c;
    return 4;
}

int SetugoSiyoMerge(double c, double a, double b) {
    auto either = [&](double v) { return a == v || b == v; };
    auto eitherAbove = [&](double v) { return a > v || b > v; };
    if (c == 1) return 1;
    if (either(1)) return 1;
    if (a == 0 && b == 0 && (c == 5 || c == 0)) return 5;
    if (c == 2 && eitherAbove(2)) return 2;
    if (c == 2 && either(0)) return 2;
    if ((c >= 2 || c == 0) && either(2)) return 2;
    if (c == 3 && eitherAbove(3)) return 3;
    if (c == 3 && either(0)) return 3;
    if ((c >= 3 || c == 0) && either(3)) return 3;
    return 4;
}

void SetugoGridMerge(Project& p, int kai, int r, int c, const Cell& n, const Cell& code, double a, double b) {
    const StoreyGrids g = kai == 1 ? StoreyGrids{p.NchiGrid1, p.KanamonoGrid1, p.SetugoSiyoGrid1}
                                   : StoreyGrids{p.NchiGrid2, p.KanamonoGrid2, p.SetugoSiyoGrid2};
    mergeCell(g, r, c, {&n, &code, a, b});
}

void SetugoGridClear(Project& p) {
    ++textRun;  // a new run: the grids are filled afresh
    // Emptied cell by cell, keeping the cells made for the run that refills them (a grid not made
    // reads "" everywhere and stays as it is).
    for (JointGrid* g : {&p.NchiGrid1, &p.NchiGrid2, &p.KanamonoGrid1, &p.KanamonoGrid2, &p.ToshiHasiraGrid,
                         &p.DesumiGrid1, &p.DesumiGrid2, &p.SetugoSiyoGrid1, &p.SetugoSiyoGrid2}) {
        const JointGrid& made = *g;
        for (int r = 0; r < kGridSize; ++r)
            for (int c = 0; c < kGridSize; ++c)
                if (!made(r, c).empty()) (*g)(r, c).clear();
    }
}

void HasiraIchiSyusyu(SetugoRun& run, Project& p, const SetteiData& s, const KabeSyusyuYoso* yoso) {
    const double tol = s.SakuzuGosa;
    const CellTable& t = p.TorisinData;
    const CellTable& z = p.ZumenData;
    const int nt = torisinRows(p);
    const int nz = zumenGyoSu(p);
    run.ListX.clear();
    run.ListY.clear();
    std::optional<KabeSyusyuYoso> own;
    if (!yoso) yoso = &own.emplace(p);
    using Elem = KabeSyusyuYoso::Elem;
    const std::vector<Elem>& elems = yoso->elems();
    auto isKabe = [](const Elem& e) { return e.kind == kind::TairyokuKabe || e.kind == kind::JunKabe; };

    // Positions along one direction from the element ends on the lines of the other kind that
    // carry walls, line number by line number. The ends sorted by their coordinate across the
    // lines let a line look at the ends within its tolerance only; they are then offered in table
    // order, the first end of an element before its second, as a scan of the table does. Of an
    // element other than a wall only the first end counts.
    std::vector<int> hits;
    auto fromLines = [&](int mode) {
        const int syubetu = mode == 1 ? 2 : 1;
        IchiList& list = mode == 1 ? run.ListX : run.ListY;
        const int lineField = mode == 1 ? torisin::TorisinY1 : torisin::TorisinX1;
        const std::vector<KabeSyusyuYoso::Tan>& ends = yoso->ends(mode);
        run.line.HyojiMode = mode;
        double no = firstNo(p, syubetu);
        for (;;) {
            (mode == 1 ? run.line.XJikugumiNo : run.line.YJikugumiNo) = asNo(no);
            for (int a = 1; a <= nt; ++a) {
                if (t.num(torisin::TorisinSyubetu, a) != syubetu || t.num(torisin::TorisinNo, a) != no) continue;
                const double L = t.num(lineField, a);
                hits.clear();
                auto it = std::lower_bound(ends.begin(), ends.end(), KabeSyusyuYoso::Tan{L - tol, 0, 0});
                for (; it != ends.end() && within(it->c, L, tol); ++it)
                    if (it->end == 0 || isKabe(elems[std::size_t(it->i)])) hits.push_back(2 * it->i + it->end);
                if (!std::is_sorted(hits.begin(), hits.end())) std::sort(hits.begin(), hits.end());
                for (int k : hits) {
                    const Elem& e = elems[std::size_t(k / 2)];
                    list.offer(k % 2 == 0 ? (mode == 1 ? e.x1 : e.y1) : (mode == 1 ? e.x2 : e.y2), tol);
                }
            }
            auto next = nextNo(p, syubetu, no, mode == 1 ? p.TorisinSuY : p.TorisinSuX);
            if (!next) break;
            no = *next;
        }
    };
    // The lines of a kind that carry walls offer their own coordinate.
    auto lineCoords = [&](int syubetu, IchiList& list) {
        const int field = syubetu == 1 ? torisin::TorisinX1 : torisin::TorisinY1;
        for (int a = 1; a <= nt; ++a)
            if (t.num(torisin::TorisinSyubetu, a) == syubetu && carriesWall(t, a)) list.offer(t.num(field, a), tol);
    };

    fromLines(1);
    setBar(run, 12);
    lineCoords(1, run.ListX);
    fromLines(2);
    setBar(run, 14);
    lineCoords(2, run.ListY);

    // Element ends on diagonal lines give positions in both directions.
    const CellTable& nt2 = p.NanameTorisinData;
    for (int d = 1, nd = nanameRows(p); d <= nd; ++d) {
        const double k = nt2.num(torisin::NanameTorisinSyubetu, d);
        if (k != 3 && k != 4) continue;
        const bool flat = k == 3;
        const double x1 = nt2.num(1, d), y1 = nt2.num(2, d), x2 = nt2.num(3, d), y2 = nt2.num(4, d);
        const double u1 = flat ? x1 : y1, w1 = flat ? y1 : x1, u2 = flat ? x2 : y2, w2 = flat ? y2 : x2;
        if (u2 - u1 == 0) continue;  // no slope: no line
        const double slope = (w2 - w1) / (u2 - u1);
        auto onLine = [&](double x, double y) {
            const double u = flat ? x : y, w = flat ? y : x;
            return u1 - tol <= u && u <= u2 + tol && std::fabs(w - (w1 + slope * (u - u1))) <= tol;
        };
        for (const Elem& e : elems) {
            if (onLine(e.x1, e.y1)) {
                run.ListX.offer(e.x1, tol);
                run.ListY.offer(e.y1, tol);
            }
            if (!isKabe(e)) continue;
            if (onLine(e.x2, e.y2)) {
                run.ListX.offer(e.x2, tol);
                run.ListY.offer(e.y2, tol);
            }
        }
    }
    setBar(run, 16);

    // Headers: X positions ascending, the first 50; Y positions descending, the 50 largest.
    auto name = [&](int syubetu, double v) {
        const int field = syubetu == 1 ? torisin::TorisinX1 : torisin::TorisinY1;
        std::string found;
        for (int a = 1; a <= nt; ++a)
            if (t.num(torisin::TorisinSyubetu, a) == syubetu && within(t.num(field, a), v, tol))
                found = (syubetu == 1 ? "X" : "Y") + t(torisin::TorisinNo, a).text();
        return found;
    };
    const int nx = std::min(run.ListX.size(), kMax);
    const int ny = std::min(run.ListY.size(), kMax);
    p.HasiraIchiSuX = static_cast<int16_t>(nx);
    p.HasiraIchiSuY = static_cast<int16_t>(ny);
    // The header texts once, for the four grids that carry them.
    const auto ux = static_cast<std::size_t>(nx), uy = static_cast<std::size_t>(ny);
    std::vector<std::string> xText(ux), xName(ux), yText(uy), yName(uy);
    for (int i = 0; i < nx; ++i) {
        xText[std::size_t(i)] = vb::CStr(run.ListX[i]);
        xName[std::size_t(i)] = name(1, run.ListX[i]);
    }
    for (int i = 0; i < ny; ++i) {
        const double v = run.ListY[run.ListY.size() - 1 - i];
        yText[std::size_t(i)] = vb::CStr(v);
        yName[std::size_t(i)] = name(2, v);
    }
    for (JointGrid* g : headerGrids(p)) {
        for (int i = 0; i < nx; ++i) {
            (*g)(0, i + 2) = xText[std::size_t(i)];
            (*g)(1, i + 2) = xName[std::size_t(i)];
        }
        for (int c = nx + 2; c < kGridSize; ++c) (*g)(0, c) = kFiller;
        for (int i = 0; i < ny; ++i) {
            (*g)(i + 2, 0) = yText[std::size_t(i)];
            (*g)(i + 2, 1) = yName[std::size_t(i)];
        }
        for (int r = ny + 2; r < kGridSize; ++r) (*g)(r, 0) = kFiller;
    }
    if (run.gawa == SetugoGawa::Print) {
        p.SetugoGridSuX = p.HasiraIchiSuX;
        p.SetugoGridSuY = p.HasiraIchiSuY;
    }
    setBar(run, 18);

    // Through columns and corner-column marks, located in the headers (their values read once).
    struct HeaderValues {
        std::array<double, kMax> x{}, y{};
    };
    auto headerValues = [&](const JointGrid& head) {
        HeaderValues v;
        for (int i = 0; i < kMax; ++i) {
            v.x[std::size_t(i)] = vb::Val(head(0, i + 2));
            v.y[std::size_t(i)] = vb::Val(head(i + 2, 0));
        }
        return v;
    };
    // The four grids carry the same headers: the values are read once, from the first.
    const HeaderValues head1 = headerValues(p.NchiGrid1);
    const HeaderValues& head2 = head1;
    auto mark = [&](int r, const HeaderValues& head, JointGrid& target) {
        const double x = z.num(col::ZumenX1, r), y = z.num(col::ZumenY1, r);
        int xi = -1, yi = -1;
        for (int i = 0; i < kMax; ++i) {
            // The window's copy takes the latest match of a direction, the print side's the first.
            const bool takeLater = run.gawa == SetugoGawa::Window;
            if (within(x, head.x[std::size_t(i)], tol) && (takeLater || xi < 0)) xi = i;
            if (within(y, head.y[std::size_t(i)], tol) && (takeLater || yi < 0)) yi = i;
            if (xi >= 0 && yi >= 0) {
                target(yi + 1, xi + 1) = std::string(nchi::kUmu);
                return;
            }
        }
    };
    for (int r = 1; r <= nz; ++r)
        if (z.num(col::ZumenSyubetu, r) == kind::ToshiHasira) mark(r, head1, p.ToshiHasiraGrid);
    for (int kai = 1; kai <= 2; ++kai)
        for (int r = 1; r <= nz; ++r)
            if (z.num(col::ZumenSyubetu, r) == kind::DesumiHasira && z.num(col::ZumenKai, r) == kai)
                mark(r, kai == 1 ? head1 : head2, kai == 1 ? p.DesumiGrid1 : p.DesumiGrid2);
}

void XJikuNchiKeisan(SetugoRun& run, Project& p, const SetteiData& s, const KabeSyusyuYoso* yoso) {
    const bool snow = p.SekisetuTiikiNO == kTasetuKuiki;
    const StoreyGrids g1{p.NchiGrid1, p.KanamonoGrid1, p.SetugoSiyoGrid1};
    const StoreyGrids g2{p.NchiGrid2, p.KanamonoGrid2, p.SetugoSiyoGrid2};
    run.line.HyojiMode = 1;
    std::optional<KabeSyusyuYoso> own;
    if (!yoso) yoso = &own.emplace(p);
    // The headers and the line numbers of the grid's rows stay as the position pass wrote them.
    const Headers h = readHeaders(run, p);
    const std::array<double, kMax> rowNo = headerNos(p, h.ny, true);
    double no = firstNo(p, 2);
    for (bool first = true;; first = false) {
        if (!first && p.TorisinSuY > 0) addBar(run, 20.0 / p.TorisinSuY);
        run.line.XJikugumiNo = asNo(no);
        prepareLine(run);
        JikuHaniKeisan(run.line, p, s, &yoso->nchi());
        XJikuKabeSyusyu(run.line, p, s, run.ListX, 0, run.gawa, yoso);
        NchiKeisan(run.line, p, s, &yoso->nchi());

        int row = -1;
        for (int i = 0; i < h.ny && row < 0; ++i)
            if (rowNo[std::size_t(i)] == no) row = i;
        if (row >= 0) {
            const CellTable& t1 = run.line.NchiHasiraData1;
            const CellTable& t2 = run.line.NchiHasiraData2;
            const int n = run.line.rowsInUse();
            // Column by column of the line (a grid cell sees its columns in the same order as
            // position by position), each column's presence and position read once.
            for (int k = 1; k <= n; ++k) {
                const bool c1 = run.line.hasira1(k), c2 = run.line.hasira2(k);
                const double x1 = t1.num(nchi::NchiIchi, k), x2 = t2.num(nchi::NchiIchi, k);
                for (int j = 0; j < h.nx; ++j) {
                    if (c1 && x1 == h.x[j]) writeCell(g1, row + 2, j + 2, storey1(t1, k, snow));
                    if (c2 && x2 == h.x[j]) writeCell(g2, row + 2, j + 2, storey2(t2, k, snow));
                }
            }
        }
        auto next = nextNo(p, 2, no, p.TorisinSuY);
        if (!next) break;
        no = *next;
    }
}

void YJikuNchiKeisan(SetugoRun& run, Project& p, const SetteiData& s, Messages& msg, const KabeSyusyuYoso* yoso) {
    const bool snow = p.SekisetuTiikiNO == kTasetuKuiki;
    const StoreyGrids g1{p.NchiGrid1, p.KanamonoGrid1, p.SetugoSiyoGrid1};
    const StoreyGrids g2{p.NchiGrid2, p.KanamonoGrid2, p.SetugoSiyoGrid2};
    run.line.HyojiMode = 2;
    std::optional<KabeSyusyuYoso> own;
    if (!yoso) yoso = &own.emplace(p);
    const Headers h = readHeaders(run, p);
    const std::array<double, kMax> columnNo = headerNos(p, h.nx, false);
    double no = firstNo(p, 1);
    for (bool first = true;; first = false) {
        if (!first && p.TorisinSuX > 0) addBar(run, 20.0 / p.TorisinSuX);
        run.line.YJikugumiNo = asNo(no);
        prepareLine(run);
        JikuHaniKeisan(run.line, p, s, &yoso->nchi());
        YJikuKabeSyusyu(run.line, p, s, run.ListY, run.firstY(), run.gawa, yoso);
        NchiKeisan(run.line, p, s, &yoso->nchi());

        int column = -1;
        for (int j = 0; j < h.nx && column < 0; ++j)
            if (columnNo[std::size_t(j)] == no) column = j;
        if (column >= 0) {
            const CellTable& t1 = run.line.NchiHasiraData1;
            const CellTable& t2 = run.line.NchiHasiraData2;
            const int n = run.line.rowsInUse();
            for (int k = 1; k <= n; ++k) {
                const bool c1 = run.line.hasira1(k), c2 = run.line.hasira2(k);
                const double y1 = t1.num(nchi::NchiIchi, k), y2 = t2.num(nchi::NchiIchi, k);
                for (int i = 0; i < h.ny; ++i) {
                    if (c1 && y1 == h.y[i]) mergeCell(g1, i + 2, column + 2, storey1(t1, k, snow));
                    if (c2 && y2 == h.y[i]) mergeCell(g2, i + 2, column + 2, storey2(t2, k, snow));
                }
            }
        }
        auto next = nextNo(p, 1, no, p.TorisinSuX);
        if (!next) break;
        no = *next;
    }

    storeyComparison(p, h);
    if (nanameRows(p) == 0) clearStarredN(p, h);

    // Columns beyond the 50th position of a direction are not calculated; the joint window says so,
    // the print shows no box (it would stand in the middle of a print job).
    const int nx = run.ListX.size(), ny = run.ListY.size();
    if (run.gawa != SetugoGawa::Window) return;
    p.SetugoGridSuX = static_cast<int16_t>(std::min(nx, kMax));
    if (nx > kMax) hasiraSuOver(msg, "Ｘ方向で、柱位置数が、５０を超えました。\r\n\r\n５０までの計算をします。");
    p.SetugoGridSuY = static_cast<int16_t>(std::min(ny, kMax));
    if (ny > kMax) hasiraSuOver(msg, "Ｙ方向で、柱位置数が、５０を超えました。\r\n\r\n５０までの計算をします。");
}

void NanameJikuNchiKeisan(SetugoRun& run, Project& p, const SetteiData& s, const KabeSyusyuYoso* yoso) {
    const int nd = nanameRows(p);
    if (nd == 0) return;
    const bool snow = p.SekisetuTiikiNO == kTasetuKuiki;
    const double tol = s.SakuzuGosa;
    const StoreyGrids g1{p.NchiGrid1, p.KanamonoGrid1, p.SetugoSiyoGrid1};
    const StoreyGrids g2{p.NchiGrid2, p.KanamonoGrid2, p.SetugoSiyoGrid2};
    run.line.HyojiMode = 3;
    std::optional<KabeSyusyuYoso> own;
    if (!yoso) yoso = &own.emplace(p);
    const Headers h = readHeaders(run, p);
    for (int d = 1; d <= nd; ++d) {
        addBar(run, 20.0 / nd);
        run.line.NanameJikugumiNo = d;
        prepareLine(run);
        NanameJikuKabeSyusyu(run.line, run.ListNaname, p, s, yoso);
        NchiKeisan(run.line, p, s, &yoso->nchi());

        const CellTable& t1 = run.line.NchiHasiraData1;
        const CellTable& t2 = run.line.NchiHasiraData2;
        for (int k = 1, n = run.line.rowsInUse(); k <= n; ++k) {
            // A row's presence and position, read once for every grid cell it is compared with.
            const bool c1 = run.line.hasira1(k), c2 = run.line.hasira2(k);
            if (!c1 && !c2) continue;
            const double x1 = t1.num(nchi::NchiIchi, k), y1 = t1.num(nchi::NchiIchi2, k);
            const double x2 = t2.num(nchi::NchiIchi, k), y2 = t2.num(nchi::NchiIchi2, k);
            for (int j = 0; j < h.nx; ++j)
                for (int i = 0; i < h.ny; ++i) {
                    if (c1 && std::fabs(x1 - h.x[j]) <= tol && std::fabs(y1 - h.y[i]) <= tol)
                        mergeCell(g1, i + 2, j + 2, storey1(t1, k, snow));
                    if (c2 && std::fabs(x2 - h.x[j]) <= tol && std::fabs(y2 - h.y[i]) <= tol)
                        mergeCell(g2, i + 2, j + 2, storey2(t2, k, snow));
                }
        }
    }
    run.line.NanameJikugumiNo = nd + 1;
    storeyComparison(p, h);
    clearStarredN(p, h);
}

void KanamonoSyukei(Project& p, bool setugoSiyoHyoji) {
    CellTable& kazu = p.KanamonoKazu;
    for (int c = 0; c < kazu.fields(); ++c)
        for (int row = 1; row <= 2; ++row) kazu(c, row) = Cell::integer(0);
    const int nx = std::clamp<int>(p.SetugoGridSuX, 0, kMax);
    const int ny = std::clamp<int>(p.SetugoGridSuY, 0, kMax);
    // The hardware codes of the tally's heading row, as texts once.
    std::vector<std::string> heading(static_cast<std::size_t>(std::max(kazu.fields(), 0)));
    for (int c = 0; c < kazu.fields(); ++c) heading[std::size_t(c)] = kazu(c, 0).text();
    for (int y = 1; y <= ny; ++y)
        for (int x = 1; x <= nx; ++x)
            for (int kai = 1; kai <= 2; ++kai) {
                const JointGrid& code = kai == 1 ? p.KanamonoGrid1 : p.KanamonoGrid2;
                const JointGrid& siyo = kai == 1 ? p.SetugoSiyoGrid1 : p.SetugoSiyoGrid2;
                std::string fugo;
                if (!setugoSiyoHyoji || siyo(y + 1, x + 1) == "1") fugo = code(y + 1, x + 1);
                if (kai == 1 && !fugo.empty() && fugo[0] == '*') fugo.erase(0, 1);
                if (fugo.empty()) continue;
                for (int c = 0; c < kazu.fields(); ++c)
                    if (heading[std::size_t(c)] == fugo) kazu(c, kai) = Cell::integer(static_cast<int16_t>(kazu.toInt(c, kai) + 1));
            }
}

bool SetugoKekkaKeisan(SetugoRun& run, Project& p, const SetteiData& s, Messages& msg, bool setugoSiyoHyoji) {
    if (p.KanamonoKekkaAri) return false;
    SetugoGridClear(p);
    setBar(run, 10);
    const KabeSyusyuYoso yoso(p);
    HasiraIchiSyusyu(run, p, s, &yoso);
    pump(run);
    setLabel(run, "Ｘ方向接合金物Ｎ値計算");
    setBar(run, 20);
    pump(run);
    XJikuNchiKeisan(run, p, s, &yoso);
    setLabel(run, "Ｙ方向接合金物Ｎ値計算");
    setBar(run, 40);
    pump(run);
    YJikuNchiKeisan(run, p, s, msg, &yoso);
    setLabel(run, "斜め軸接合金物Ｎ値計算");
    setBar(run, 60);
    pump(run);
    NanameJikuNchiKeisan(run, p, s, &yoso);
    setLabel(run, "接合金物の決定");
    setBar(run, 80);
    pump(run);
    KanamonoSyukei(p, setugoSiyoHyoji);
    setBar(run, 100);
    p.KanamonoKekkaAri = true;
    return true;
}

void InsatuSetugoKeisan(SetugoRun& run, Project& p, const SetteiData& s, Messages& msg, bool setugoSiyoHyoji) {
    SetugoGridClear(p);
    const KabeSyusyuYoso yoso(p);
    HasiraIchiSyusyu(run, p, s, &yoso);
    XJikuNchiKeisan(run, p, s, &yoso);
    YJikuNchiKeisan(run, p, s, msg, &yoso);
    NanameJikuNchiKeisan(run, p, s, &yoso);
    KanamonoSyukei(p, setugoSiyoHyoji);
}

std::string SetugoGridDump(const Project& p) {
    std::string out;
    const std::pair<const char*, const JointGrid*> grids[] = {
        {"NchiGrid1", &p.NchiGrid1},           {"NchiGrid2", &p.NchiGrid2},
        {"KanamonoGrid1", &p.KanamonoGrid1},   {"KanamonoGrid2", &p.KanamonoGrid2},
        {"SetugoSiyoGrid1", &p.SetugoSiyoGrid1}, {"SetugoSiyoGrid2", &p.SetugoSiyoGrid2},
        {"ToshiHasiraGrid", &p.ToshiHasiraGrid}, {"DesumiGrid1", &p.DesumiGrid1},
        {"DesumiGrid2", &p.DesumiGrid2},
    };
    for (const auto& [name, g] : grids)
        for (int i = 0; i < kGridSize; ++i)
            for (int j = 0; j < kGridSize; ++j)
                if (!(*g)(i, j).empty())
                    out += std::string(name) + "(" + std::to_string(i) + "," + std::to_string(j) + ")=" + (*g)(i, j) + "\n";
    for (int i = 0; i < p.KanamonoKazu.fields(); ++i)
        for (int j = 0; j < p.KanamonoKazu.rows(); ++j)
            out += "KanamonoKazu(" + std::to_string(i) + "," + std::to_string(j) + ")=" + p.KanamonoKazu(i, j).text() + "\n";
    return out;
}

}  // namespace kenmora
