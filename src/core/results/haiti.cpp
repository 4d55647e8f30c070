/*
 * Measures how much of a storey's walls and columns stands over those of the storey below, and
 * whether the corners of each floor outline have walls in both directions. The three computations
 * read the project's entity table through eachRow, and each clears its own arrays in HaitiKekka
 * first, so they can run in any order. The ratios compare positions within the tolerance g, while
 * the corner search compares coordinates exactly. haitiHyoji comes last and turns the stored
 * results of one storey into cell texts and marks.
 */
#include "results/haiti.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "base/messages.h"
#include "base/hasu.h"
#include "base/vb.h"
#include "calc/renzoku_kabe.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

namespace {

// One table row as plain numbers. The row number stays with it so that cells not copied here, such
// as KabeKaiko and ZumenNo, can still be read.
struct Gyo {
    int row;
    double kind, x1, y1, x2, y2, kai;
};

Gyo gyo(const CellTable& z, int r) {
    return {r, z.num(col::ZumenSyubetu, r), z.num(col::ZumenX1, r), z.num(col::ZumenY1, r), z.num(col::ZumenX2, r),
            z.num(col::ZumenY2, r), z.num(col::ZumenKai, r)};
}

// The rows of the entity table, never past the table whatever the stored count says.
template <class F>
void eachRow(const Project& p, F&& f) {
    // Rows count from 1, and the count is taken once before f runs, so f must not add or remove
    // rows.
    const int n = zumenGyoSu(p.ZumenData, p.ZumenDataSu);
    for (int r = 1; r <= n; ++r) f(gyo(p.ZumenData, r));
}

bool mukaiko(const Project& p, int r) { return p.ZumenData.num(col::KabeKaiko, r) == 0; }

// A wall without opening running in the direction (X: y1 = y2, Y: x1 = x2), as (line, from, to).
struct Kabe {
    // The ends stay in drawn order, so a may be greater than b; code that needs a range has to
    // order them itself.
    double line, a, b;  // a, b: the first and the second coordinate along the direction
    double nagasa() const { return std::fabs(b - a); }
};

// The ends must agree exactly: a wall from (0, 0) to (1820, 1) is neither an X nor a Y wall and so
// counts in neither the total nor the matched length.
std::vector<Kabe> kabe(const Project& p, int kai, bool x) {
    std::vector<Kabe> v;
    eachRow(p, [&](const Gyo& g) {
        if (g.kind != kind::TairyokuKabe || g.kai != kai || !mukaiko(p, g.row)) return;
        if (x && g.y1 == g.y2) v.push_back({g.y1, g.x1, g.x2});
        if (!x && g.x1 == g.x2) v.push_back({g.x1, g.y1, g.y2});
    });
    return v;
}

// Divides the matched length by the total length of the upper walls. A pair matches when the lines
// are within g and one wall spans the other, with g added at both ends; the length of the spanned
// wall is then added. Walls that merely overlap, neither spanning the other, add nothing.
double tyokkaRitu(const Project& p, int ue, int sita, bool x, double g) {
    const std::vector<Kabe> U = kabe(p, ue, x), L = kabe(p, sita, x);
    double total = 0, matched = 0;
    for (const Kabe& u : U) total += u.nagasa();
    // The search goes on after a match, because one upper wall may rest on several lower ones: 0
    // to 1820 over 0 to 910 and 910 to 1820 on the same line earns 910 + 910, a ratio of 1.
    for (const Kabe& u : U)
        for (const Kabe& l : L) {
            if (!(std::fabs(l.line - u.line) <= g)) continue;
            const double lo = std::min(l.a, l.b) - g, hi = std::max(l.a, l.b) + g;
            if (u.a >= lo && u.a <= hi && u.b >= lo && u.b <= hi) {
                matched += u.nagasa();
                continue;
            }
            // The upper wall's interval follows the sense of the lower wall.
            const double ulo = l.a < l.b ? u.a - g : u.b - g;
            const double uhi = l.a < l.b ? u.b + g : u.a + g;
            if (l.a >= ulo && l.a <= uhi && l.b >= ulo && l.b <= uhi) matched += l.nagasa();
        }
    // No upper walls gives 0 instead of a division by zero. The ratio is cut, not rounded, to two
    // decimals: 2 of 3 gives 0.66.
    return total == 0 ? 0 : hasu::Fix(100 * matched / total) / 100;
}

// The tolerance is a square, not a circle: with g = 20 an offset of (20, 20) still matches.
bool tikai(double ax, double ay, double bx, double by, double g) {
    return std::fabs(ax - bx) <= g && std::fabs(ay - by) <= g;
}

}  // namespace

double haitiGosa(const SetteiData& settei) { return settei.SakuzuGosa > 0 ? settei.SakuzuGosa : 20; }

void KabeTyokkaRituKeisan(const Project& p, double g, HaitiKekka& k) {
    k.KabeTyokkaRituX.fill(0);
    k.KabeTyokkaRituY.fill(0);
    if (p.KaisuNO == 0 || p.ZumenDataSu <= 0) return;
    // Index i compares storey i + 1 with storey i, so KaisuNO 2 fills indices 1 and 2, and another
    // nonzero value fills index 1 alone. Index 0 stays 0.
    for (int i = 1; i <= (p.KaisuNO == 2 ? 2 : 1); ++i) {
        k.KabeTyokkaRituX[std::size_t(i)] = tyokkaRitu(p, i + 1, i, true, g);
        k.KabeTyokkaRituY[std::size_t(i)] = tyokkaRitu(p, i + 1, i, false, g);
    }
}

// Collects the distinct wall ends and column points of the upper storey, then counts those with
// such a point below within g. Walls with openings take part here, unlike in kabe(). For KohoNO 3
// the zeros stay and haitiHyoji shows dashes.
void HasiraTyokkaRituKeisan(const Project& p, double g, HaitiKekka& k) {
    k.HasiraTyokkaRitu.fill(0);
    if (p.KaisuNO == 0 || p.ZumenDataSu <= 0 || p.KohoNO == 3) return;
    for (int i = 1; i <= (p.KaisuNO == 2 ? 2 : 1); ++i) {
        std::vector<std::pair<double, double>> ue;
        auto add = [&](double x, double y) {
            // The first point found stands for its neighbours, so a corner shared by two walls and
            // a column counts once in the denominator.
            for (const auto& q : ue)
                if (tikai(q.first, q.second, x, y, g)) return;
            ue.emplace_back(x, y);
        };
        eachRow(p, [&](const Gyo& r) {
            if (r.kai != i + 1) return;
            if (r.kind == kind::TairyokuKabe || r.kind == kind::Tantyu) add(r.x1, r.y1);
            if (r.kind == kind::TairyokuKabe) add(r.x2, r.y2);
        });
        int matched = 0;
        for (const auto& q : ue) {
            bool found = false;
            eachRow(p, [&](const Gyo& r) {
                if (found || r.kai != i) return;
                if ((r.kind == kind::TairyokuKabe || r.kind == kind::Tantyu) && tikai(r.x1, r.y1, q.first, q.second, g))
                    found = true;
                else if (r.kind == kind::TairyokuKabe && tikai(r.x2, r.y2, q.first, q.second, g))
                    found = true;
            });
            if (found) ++matched;
        }
        // Testing matched also covers an empty ue, where the division would be 0 by 0.
        k.HasiraTyokkaRitu[std::size_t(i)] =
            matched == 0 ? 0 : hasu::Fix(100 * double(matched) / double(ue.size())) / 100;
    }
}

namespace {

// The floors of a storey that can contain a probe: rectangles by their first two rows, triangles by
// the first ends of their three rows. Groups are taken only within the stored counts.
struct Yuka {
    std::vector<std::array<double, 4>> sikaku;              // x from, x to, y from, y to
    std::vector<std::array<std::array<double, 2>, 3>> sankaku;  // vertices
};

// Collects rows by their ZumenNo and turns each complete group into a shape for inside(). Rows
// keep table order within a group, and that order decides which coordinate is read from which row.
Yuka yuka(const Project& p, int kai) {
    Yuka y;
    std::map<int, std::vector<int>> sikaku, sankaku;
    const CellTable& z = p.ZumenData;
    eachRow(p, [&](const Gyo& g) {
        if (g.kai != kai) return;
        const double no = z.num(col::ZumenNo, g.row);
        // The number becomes an integer map key below, so a fractional one is dropped here rather
        // than cut into another floor's group.
        if (!vb::isWhole(no)) return;
        if (g.kind == kind::SikakuYuka) {
            const Cell& mei = z(col::ZumenMei, g.row);
            if (mei.isString() && mei.rawString() == "Bal") return;  // a balcony is never inside
            if (no >= 1 && no <= p.SikakuYukaSu) sikaku[int(no)].push_back(g.row);
        } else if (g.kind == kind::SankakuYuka) {
            if (no >= 1 && no <= p.SankakuYukaSu) sankaku[int(no)].push_back(g.row);
        }
    });
    for (const auto& [no, rows] : sikaku) {
        if (rows.size() < 2) continue;
        // The first row gives the starting x and both y values, the second the closing x. Rows
        // (0,0)-(0,910) and (0,910)-(1820,910) give x 0 to 1820, y 0 to 910. inside() needs both
        // ranges ascending.
        y.sikaku.push_back({z.num(col::ZumenX1, rows[0]), z.num(col::ZumenX2, rows[1]), z.num(col::ZumenY1, rows[0]),
                            z.num(col::ZumenY2, rows[0])});
    }
    for (const auto& [no, rows] : sankaku) {
        if (rows.size() != 3) continue;  // a triangle without exactly three edges is no floor here
        std::array<std::array<double, 2>, 3> v;
        for (int j = 0; j < 3; ++j) v[std::size_t(j)] = {z.num(col::ZumenX1, rows[std::size_t(j)]), z.num(col::ZumenY1, rows[std::size_t(j)])};
        y.sankaku.push_back(v);
    }
    return y;
}

// Whether on [a, b] (inclusive when a ≤ b, strictly inside otherwise).
bool onSpan(double v, double a, double b) { return a <= b ? (v >= a && v <= b) : (v > b && v < a); }

// Cuts the triangle with a horizontal line at py and asks whether px lies strictly between the two
// crossings. For (0,0), (3000,0), (0,3000) and the probe (300,300) the crossings are 2700 and 0,
// so the probe is inside.
bool inTriangle(const std::array<std::array<double, 2>, 3>& t, double px, double py) {
    double hit[2];
    int n = 0;
    for (int e = 0; e < 3 && n < 2; ++e) {
        const auto& a = t[std::size_t(e)];
        const auto& b = t[std::size_t((e + 1) % 3)];
        // This also keeps the division below away from zero.
        if (a[1] == b[1]) continue;  // horizontal edges are skipped
        const double x = hasu::Fix(10 * (a[0] + (py - a[1]) * (b[0] - a[0]) / (b[1] - a[1]))) / 10;
        // A vertical edge skips the x test: its span has no width, and x cut to a tenth could miss
        // it.
        if (a[0] != b[0] && !onSpan(x, a[0], b[0])) continue;
        if (!onSpan(py, a[1], b[1])) continue;
        hit[n++] = x;
    }
    if (n < 2) return false;
    return px > std::min(hit[0], hit[1]) && px < std::max(hit[0], hit[1]);
}

bool inside(const Yuka& y, double px, double py) {
    for (const auto& r : y.sikaku)
        if (px > r[0] && px < r[1] && py > r[2] && py < r[3]) return true;
    for (const auto& t : y.sankaku)
        if (inTriangle(t, px, py)) return true;
    return false;
}

// The tests in inside() are strict, so a lone strip of floor 300 mm wide or less catches no probe
// from its edge.
constexpr double kSagu = 300;  // probe offset from the candidate point, mm

}  // namespace

// Tries the end points of floor edges by ascending y, then x, and counts how many of four diagonal
// probes fall on a floor. For a square from (0,0) to (3640,3640), the point (0,0) has just its
// upper right probe inside: su 1, quadrant 3.
std::vector<DesumiKado> desumiKado(const Project& p, int storey, bool& over) {
    over = false;
    std::vector<DesumiKado> kado;
    std::set<double> ys;
    std::vector<Gyo> edges;
    eachRow(p, [&](const Gyo& g) {
        if (g.kai != storey || !(g.kind == kind::SikakuYuka || g.kind == kind::SankakuYuka)) return;
        // Edges of a "Bal" rectangle still offer candidate points, although yuka() leaves that
        // floor out of the inside test.
        edges.push_back(g);
        ys.insert(g.y1);
        ys.insert(g.y2);
    });
    const Yuka floors = yuka(p, storey);
    for (double y : ys) {
        std::set<double> xs;
        for (const Gyo& g : edges) {
            // A horizontal edge offers its first end here; the other end comes from the edge that
            // joins it there.
            if (g.y1 == y) xs.insert(g.x1);
            else if (g.y2 == y) xs.insert(g.x2);
        }
        for (double x : xs) {
            const double px[4] = {x - kSagu, x - kSagu, x + kSagu, x + kSagu};
            const double py[4] = {y - kSagu, y + kSagu, y + kSagu, y - kSagu};
            DesumiKado c{x, y, 0, {}};
            int in[4];
            int n = 0;
            for (int q = 0; q < 4; ++q)
                if (inside(floors, px[q], py[q])) in[n++] = q + 1;
            // Two inside probes mean a straight side or two floors touching at a point, four the
            // interior and none the outside; these are no corners.
            if (n != 1 && n != 3) continue;
            if (int(kado.size()) == kDesumiKadoMax) {
                over = true;
                return kado;
            }
            c.su = n;
            for (int j = 0; j < n; ++j) c.quadrant[std::size_t(j)] = in[j];
            kado.push_back(c);
        }
    }
    return kado;
}

// Looks for a wall of at least 900 in each direction that starts or ends at the corner's
// coordinates. Openings are not considered. Once k.x or k.y is true, later rows cannot reset it.
KadoKabe kadoKabe(const Project& p, int storey, const DesumiKado& c) {
    // The quadrant missing at an inner corner (0 at an outer corner).
    int kake = 0;
    if (c.su == 3) {
        // Inside quadrants 1, 2 and 4 leave 10 - 7 = 3, the upper right one.
        kake = 10;  // 1 + 2 + 3 + 4
        for (int j = 0; j < 3; ++j) kake -= c.quadrant[std::size_t(j)];
    }
    // At an inner corner the outline runs along the missing quadrant, so the wall must extend to
    // that side: with quadrant 3 missing, an X wall goes right and a Y wall goes up.
    auto xJoken = [&](double x1, double x2) {
        if (kake == 0) return x1 == c.x || x2 == c.x;
        const bool left = kake == 1 || kake == 2;
        return (x1 == c.x && (left ? x2 < c.x : x2 > c.x)) || (x2 == c.x && (left ? x1 < c.x : x1 > c.x));
    };
    auto yJoken = [&](double y1, double y2) {
        if (kake == 0) return y1 == c.y || y2 == c.y;
        const bool below = kake == 1 || kake == 4;
        return (y1 == c.y && (below ? y2 < c.y : y2 > c.y)) || (y2 == c.y && (below ? y1 < c.y : y1 > c.y));
    };
    KadoKabe k;
    eachRow(p, [&](const Gyo& g) {
        if ((k.x && k.y) || g.kind != kind::TairyokuKabe || g.kai != storey) return;
        const double dx = std::fabs(g.x2 - g.x1), dy = std::fabs(g.y2 - g.y1);
        const double len = std::sqrt(dx * dx + dy * dy);
        if (!k.x) {
            if (g.y1 == c.y && g.y2 == c.y)
                k.x = hasu::ge(dx, 900) && xJoken(g.x1, g.x2);
            else
                k.x = (g.y1 == c.y || g.y2 == c.y) && xJoken(g.x1, g.x2) && dx > dy && hasu::ge(len, 900);
        }
        if (!k.y) {
            if (g.x1 == c.x && g.x2 == c.x)
                k.y = hasu::ge(dy, 900) && yJoken(g.y1, g.y2);
            else
                k.y = (g.x1 == c.x || g.x2 == c.x) && yJoken(g.y1, g.y2) && dy > dx && hasu::ge(len, 900);
        }
    });
    return k;
}

void DesumiKadoKeisan(const Project& p, HaitiKekka& k, Messages& msg) {
    k.KadoRyohoKabeNasi.fill(0);
    k.KadoKatahoKabeNasi.fill(0);
    // The clamp keeps s within 1 to 3, the storeys the count arrays have room for.
    const int kaisu = std::clamp<int>(p.KaisuNO, 0, 2) + 1;
    for (int s = 1; s <= kaisu; ++s) {
        bool over = false;
        const std::vector<DesumiKado> kado = desumiKado(p, s, over);
        if (over)
            msg.show({"建物の出隅・入り隅部が、１００箇所を超えました。\r\n\r\n自動認識した１００箇所で、計算します。",
                      "許容値オーバー", MsgIcon::Information, MsgButtons::Ok, MsgAnswer::Ok});
        for (const DesumiKado& c : kado) {
            const KadoKabe w = kadoKabe(p, s, c);
            if (!w.x && !w.y) ++k.KadoRyohoKabeNasi[std::size_t(s)];
            else if (w.x != w.y) ++k.KadoKatahoKabeNasi[std::size_t(s)];
        }
    }
}

// The ratio arrives already cut to two decimals, so 0.599 was stored as 0.59 and earns "○", not
// "◎".
std::string tyokkaRituMark(double ritu) {
    if (ritu >= 0.6) return "◎";
    if (ritu >= 0.5) return "○";
    if (ritu >= 0.4) return "△";
    return "×";
}

std::string ryohoKabeNasiMark(int n) {
    if (n == 0) return "◎";
    if (n == 1) return "○";
    if (n == 2) return "△";
    return "×";
}

std::string katahoKabeNasiMark(int n) {
    if (n == 0) return "◎";
    if (n <= 2) return "○";
    if (n == 3) return "△";
    return "×";
}

// Gives an empty list for a storey outside 1 to 3. Storey s reads its ratios at index s - 1 but
// its corner counts at index s.
KekkaCells haitiHyoji(const Project& p, const HaitiKekka& k, int s) {
    KekkaCells c;
    if (s < 1 || s > 3) return c;
    auto ritu = [&](const char* value, const char* mark, bool nasi, double r) {
        if (nasi) {
            c.push_back({value, "----"});
            c.push_back({mark, ""});
        } else {
            c.push_back({value, vb::Format(r, "0.00")});
            c.push_back({mark, tyokkaRituMark(r)});
        }
    };
    const std::size_t i = std::size_t(s - 1);
    ritu("Label3(60)", "Label4(60)", s == 1, s == 1 ? 0 : k.KabeTyokkaRituX[i]);
    ritu("Label3(61)", "Label4(61)", s == 1, s == 1 ? 0 : k.KabeTyokkaRituY[i]);
    // For KohoNO 3 no column ratio was computed; without the dashes its stored 0 would appear as
    // "0.00" with "×".
    ritu("Label3(30)", "Label4(56)", s == 1 || p.KohoNO == 3, s == 1 ? 0 : k.HasiraTyokkaRitu[i]);
    const int ryoho = k.KadoRyohoKabeNasi[std::size_t(s)], kataho = k.KadoKatahoKabeNasi[std::size_t(s)];
    c.push_back({"Label3(62)", std::to_string(ryoho)});
    c.push_back({"Label4(62)", ryohoKabeNasiMark(ryoho)});
    c.push_back({"Label3(63)", std::to_string(kataho)});
    c.push_back({"Label4(63)", katahoKabeNasiMark(kataho)});
    return c;
}

}  // namespace kenmora
