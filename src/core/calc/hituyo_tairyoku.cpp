/*
 * Builds floor areas, weight centres and required strengths per storey from the floor rows of the
 * plan. HituyoTairyokuKeisan leads either to the building-code chain or to two steps in fixed
 * order: YukaMensekiKeisan clears the results and gathers the parts, then JusinKeisan applies the
 * coefficients and takes the centres. Between them YukaMenseki is in hundredths of m²;
 * convertAreas turns it into m² and must run once per gathering. The area lists filled on the way
 * are more than output, since weightCentres looks up attributes in them to choose its formula.
 */
#include "calc/hituyo_tairyoku.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/hasu.h"
#include "base/vb.h"
#include "calc/hituyo_keisu_hyo.h"
#include "calc/kekka_moji.h"
#include "calc/sekourei.h"
#include "calc/yuka_buhin.h"

namespace kenmora {

using hasu::Fix;

namespace {

constexpr int kListFields = 10;
constexpr double kJokaiKoyaIti = 99999999;  // list position of attic storage counted from above

// Room names with a meaning; compared exactly (case and width matter).
enum class Heya { Futu, Bal, OH, Poti, Fukinuke };

Heya heyaOf(const std::string& n) {
    if (n == "Bal") return Heya::Bal;
    if (n == "OH" || n == "oh" || n == "Oh" || n == "ＯＨ" || n == "ｏｈ" || n == "Ｏｈ") return Heya::OH;
    if (n == "ポーチ" || n == "ﾎﾟｰﾁ") return Heya::Poti;
    if (n == "吹抜") return Heya::Fukinuke;
    return Heya::Futu;
}

// One complete floor part: its geometry and the row that completed it.
struct Buhin {
    // Storey, rotation, entered lengths, name, attribute and attic height are all read from this
    // row, so the other rows of a part give only geometry.
    int last = 0;
    int kai = 0;
    bool kaiten = false;  // entered numerically with a rotation
    double A = 0;         // mm²
    double xc = 0, yc = 0;
    double side0 = 0;     // list column 0
    Cell side1;           // list column 1: a length, or the vertices of a triangle
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// The rows of every part of one kind, found the way a scan from row 1 finds them: for each part
// number the first rows of that kind and number in table order, complete at the fourth (third
// for a triangle).
class BuhinGyo {
public:
    // Four slots are kept for each number, for triangles too, and number 0 stays unused. A
    // negative count is taken as 0, which leaves the loops over the numbers with nothing to do.
    BuhinGyo(int maxNo, int need)
        : need_(need), maxNo_(std::max(maxNo, 0)), rows_(std::size_t(maxNo_ + 1) * 4, 0), count_(maxNo_ + 1, 0) {}
    // Row r of this kind with number n.
    void tuika(int r, double n) {
        // The negated range test also turns away a value that is no number, before the cast to
        // int.
        if (!(n >= 1 && n <= maxNo_) || !vb::isWhole(n)) return;
        int i = static_cast<int>(n);
        // Rows beyond the needed count are ignored, so a fifth row with the same number does not
        // change a rectangle.
        if (count_[i] < need_) rows_[std::size_t(i) * 4 + count_[i]++] = r;
    }
    bool complete(int no) const { return count_[no] == need_; }
    int row(int no, int k) const { return rows_[std::size_t(no) * 4 + k]; }
    const int* rows(int no) const { return &rows_[std::size_t(no) * 4]; }
    int maxNo() const { return maxNo_; }

private:
    int need_;
    int maxNo_;
    std::vector<int> rows_;
    std::vector<uint8_t> count_;
};

// A rectangle or attic storage part. asDrawn: the geometry of a drawn part whatever was entered.
Buhin sikakuBuhin(const CellTable& z, const BuhinGyo& g, int no, bool asDrawn) {
    Buhin b;
    b.last = g.row(no, 3);
    b.kai = z.toInt(col::ZumenKai, b.last);
    b.kaiten = z.num(col::YukaKaitenKaku, b.last) != 0;
    const BuhinHako hako = buhinHako(z, g.rows(no), 4);
    b.minX = hako.minX;
    b.maxX = hako.maxX;
    b.minY = hako.minY;
    b.maxY = hako.maxY;
    // The box around a turned rectangle is larger than the rectangle: 4000 × 3000 mm at 45° fills
    // a box of about 4950 × 4950. The entered lengths therefore give the area, unless the caller
    // asks for the drawn geometry.
    if (b.kaiten && !asDrawn) {
        double l12 = z.num(col::YukaSunpoX, b.last), l13 = z.num(col::YukaSunpoY, b.last);
        b.A = l12 * l13;
        // The centre is the midpoint between the start of the first row and the end of the second.
        // When the rows run round the rectangle these are opposite corners, so it holds at any
        // angle.
        int r0 = g.row(no, 0), r1 = g.row(no, 1);
        b.xc = (z.num(col::ZumenX1, r0) + z.num(col::ZumenX2, r1)) / 2;
        b.yc = (z.num(col::ZumenY1, r0) + z.num(col::ZumenY2, r1)) / 2;
        b.side0 = l12;
        b.side1 = Cell::dbl(l13);
    } else {
        b.A = (b.maxX - b.minX) * (b.maxY - b.minY);
        b.xc = (b.minX + b.maxX) / 2;
        b.yc = (b.minY + b.maxY) / 2;
        b.side0 = b.maxX - b.minX;
        b.side1 = Cell::dbl(b.maxY - b.minY);
    }
    return b;
}

Buhin sankakuBuhin(const CellTable& z, const BuhinGyo& g, int no) {
    Buhin b;
    b.last = g.row(no, 2);
    b.kai = z.toInt(col::ZumenKai, b.last);
    b.kaiten = z.num(col::YukaKaitenKaku, b.last) != 0;
    double x[3], y[3];
    for (int k = 0; k < 3; ++k) {
        x[k] = z.num(col::ZumenX1, g.row(no, k));
        y[k] = z.num(col::ZumenY1, g.row(no, k));
    }
    // A turned triangle takes half the product of its entered lengths. Otherwise half the cross
    // product of two sides is used, made positive so that the drawing direction does not matter:
    // (0,0), (4000,0), (0,3000) gives 6000000 mm², or 6 m².
    if (b.kaiten)
        b.A = Fix(z.num(col::YukaSunpoX, b.last) * z.num(col::YukaSunpoY, b.last) / 2);
    else
        b.A = Fix(std::fabs((y[2] - y[0]) * (x[1] - x[0]) - (y[1] - y[0]) * (x[2] - x[0])) / 2);
    b.xc = Fix((x[0] + x[1] + x[2]) / 3);
    b.yc = Fix((y[0] + y[1] + y[2]) / 3);
    b.side0 = 0;
    std::string t;
    // The list shows the corners in metres, such as (0,0)(4,0)(0,3), in the column where a
    // rectangle has its second side.
    for (int k = 0; k < 3; ++k) t += "(" + vb::CStr(x[k] / 1000) + "," + vb::CStr(y[k] / 1000) + ")";
    b.side1 = Cell::str(t);
    b.minX = std::min({x[0], x[1], x[2]});
    b.maxX = std::max({x[0], x[1], x[2]});
    b.minY = std::min({y[0], y[1], y[2]});
    b.maxY = std::max({y[0], y[1], y[2]});
    return b;
}

// Parts below 0.01 m² are skipped (never removed here).
constexpr double kSaisyoMenseki = 10000;

// Running sums of one run. The moments here are not truncated, unlike those added up in the
// project, and they serve the centre that yukaBuhin and koyaBuhin take as they go.
struct Sagyo {
    // Per storey, in hundredths of m² (and hundredths of m² × mm for the moments).
    PerStorey<double> CA{}, CX{}, CY{};  // counted
    PerStorey<double> PA{}, PX{}, PY{};  // attribute 0 and attic storage
    PerStorey<double> NA{}, NX{}, NY{};  // attribute 2
    PerStorey<double> KA{};              // attic storage, plain
    // Tells whether a storey has had its first part, which zeros in the extents could not show.
    PerStorey<bool> extents{};
};

// Hands out the next list row, counting from 1. A full list is replaced by one twice as long
// inside the same object, so a reference to the list taken before the call stays good.
int listRow(Project& p, int s) {
    CellTable& L = MensekiList(p, s);
    int r = ++p.MensekiListSu[s];
    if (r >= L.rows()) {
        CellTable grown(kListFields, L.rows() * 2);
        for (int rr = 0; rr < L.rows(); ++rr)
            for (int c = 0; c < kListFields; ++c) grown(c, rr) = L(c, rr);
        L = std::move(grown);
    }
    return r;
}

// Nearly everything below is added up with +=, and the attic height is a running maximum, so a run
// that skipped this would count the previous one again.
void clearResults(Project& p) {
    for (auto* a : {&p.YukaMenseki, &p.BalMenseki, &p.OHMensekiDf, &p.PotiMenseki, &p.FukinukeMensekiDf,
                    &p.BalMensekiKei, &p.KoyaTakasa, &p.KoyaMensekiKasan, &p.KoyaMensekiDf, &p.JokaiKoyaMenseki,
                    &p.JusinYukaMenseki, &p.YukaMomentX, &p.YukaMomentY, &p.ZenMomentX, &p.ZenMomentY,
                    &p.KoryoNasiMomentX, &p.KoryoNasiMomentY, &p.KoryoNasiMensekiDf, &p.KoryoNasiTikanRitu,
                    &p.KoryoNasiTikanMensekiDf, &p.HeimenMinX, &p.HeimenMaxX, &p.HeimenMinY, &p.HeimenMaxY,
                    // A storey without a part has no centre; an earlier run's value would be stale.
                    &p.JusinX, &p.JusinY})
        a->fill(0);
    p.MensekiListSu.fill(0);
    for (int c = 5; c <= 9; ++c) p.KajuMenseki[c].fill(0);
    // Only the rows written since the last clearing need it: the others read zero already.
    p.MensekiList1.fillZero();
    p.MensekiList2.fillZero();
    p.MensekiList3.fillZero();
}

void widenExtents(Project& p, Sagyo& w, const Buhin& b) {
    int s = b.kai;
    // The first part sets the extents instead of widening them; starting from 0 would stretch a
    // plan that lies between 5000 and 9000 back to the origin.
    if (!w.extents[s]) {
        w.extents[s] = true;
        p.HeimenMinX[s] = b.minX;
        p.HeimenMaxX[s] = b.maxX;
        p.HeimenMinY[s] = b.minY;
        p.HeimenMaxY[s] = b.maxY;
        return;
    }
    p.HeimenMinX[s] = std::min(p.HeimenMinX[s], b.minX);
    p.HeimenMaxX[s] = std::max(p.HeimenMaxX[s], b.maxX);
    p.HeimenMinY[s] = std::min(p.HeimenMinY[s], b.minY);
    p.HeimenMaxY[s] = std::max(p.HeimenMaxY[s], b.maxY);
}

// A rectangle (kind 2) or triangle (kind 5) part.
void yukaBuhin(Project& p, Sagyo& w, const Buhin& b, int kind, const MensekiHoho& hoho) {
    // Attribute 0 goes into the sums that load the storeys below, attribute 2 into those of the
    // area not considered, and any other value counts on its own storey only.
    const CellTable& z = p.ZumenData;
    const int s = b.kai;
    const std::string name = z(col::ZumenMei, b.last).text();
    const Heya heya = heyaOf(name);
    const bool bal = heya == Heya::Bal;
    const int t = z.toInt(col::YukaZokusei, b.last);
    const bool kaesi = hoho.koryoNasiKaesi;
    const double f = bal ? 0.4 : 1;
    const double A = b.A;
    // One hundredth of m² is 10000 mm², so this keeps two decimals of a hundredth: 12345678 mm²
    // becomes 1234.56. The value m below is the same cut expressed in m², 12.3456.
    const double a = Fix(f * A / 100) / 100;
    const double m = Fix(f * A / 100) / 10000;
    const double m0 = Fix(A / 100) / 10000;
    const double mx = b.xc * f * A / 10000;
    const double my = b.yc * f * A / 10000;
    const double xi = Fix(b.xc), yi = Fix(b.yc);

    bool counted = true;
    if (t == 2) {
        w.NA[s] += a;
        // With koryoNasiKaesi an attribute 2 part stays counted on its own storey, and
        // mensekiKeisan takes its area off the storey below instead.
        if (!kaesi) {
            w.NX[s] += mx;
            w.NY[s] += my;
            counted = false;
        }
    } else if (t == 0) {
        w.PA[s] += a;
        w.PX[s] += mx;
        w.PY[s] += my;
    }
    if (counted) {
        w.CA[s] += a;
        w.CX[s] += mx;
        w.CY[s] += my;
        if (!b.kaiten) {
            if (bal) p.BalMensekiKei[s] += Fix(f * A / 10000) / 100;
            if (!hoho.sekoureiKaju) {
                int c = (kind == kind::SikakuYuka && bal) ? 7 : 5;
                p.KajuMenseki[c][s] += A / 1000000;
            }
        }
        if (bal) p.BalMenseki[s] += a;
        // This assigns the sum instead of adding to it, so all floor parts must be done before
        // koyaBuhin adds attic area to the storeys below; a later floor part would wipe that out.
        p.YukaMenseki[s] = w.CA[s];
        // Area in m² times whole millimetres, cut and divided by 1000, gives m² × m to three
        // decimals: 12.3456 × 2000 = 24691.2 becomes 24.691.
        p.ZenMomentX[s] += Fix(m * xi) / 1000;
        p.ZenMomentY[s] += Fix(m * yi) / 1000;
        // These areas are recorded in addition: a part with one of these names has already been
        // counted like any other.
        if (!bal && t != 2) {
            double full = Fix(A / 100) / 100;
            if (heya == Heya::OH) p.OHMensekiDf[s] += full;
            else if (heya == Heya::Poti) p.PotiMenseki[s] += full;
            else if (heya == Heya::Fukinuke) p.FukinukeMensekiDf[s] += full;
        }
    }
    // Building-code reference areas: the full plan area of every part, whatever its attribute,
    // balconies apart. A part entered with a rotation weighs as much as a drawn one.
    if (hoho.sekoureiKaju) {
        int c = t == 2 ? (bal ? -1 : 6) : (bal ? 7 : 5);
        if (c > 0) p.KajuMenseki[c][s] += A / 1000000;
    }
    // Centre so far.
    double den = kaesi ? w.CA[s] : w.CA[s] + w.NA[s];
    // This centre is final for a storey to which weightCentres gives no weight, such as the only
    // storey of a one-storey building; elsewhere JusinSettei replaces it. The test keeps a storey
    // without counted area from dividing by zero.
    if (den != 0) {
        p.JusinX[s] = kaesi ? w.CX[s] / w.CA[s] : (w.CX[s] + w.NX[s]) / den;
        p.JusinY[s] = kaesi ? w.CY[s] / w.CA[s] : (w.CY[s] + w.NY[s]) / den;
    }
    if (t == 2) {
        p.KoryoNasiMomentX[s] += Fix(m0 * xi) / 1000;
        p.KoryoNasiMomentY[s] += Fix(m0 * yi) / 1000;
    } else if (t == 0) {
        p.JusinYukaMenseki[s] = w.PA[s];
        p.YukaMomentX[s] += Fix(m0 * xi) / 1000;
        p.YukaMomentY[s] += Fix(m0 * yi) / 1000;
    }
    CellTable& L = MensekiList(p, s);
    int r = listRow(p, s);
    L(0, r) = Cell::dbl(b.side0);
    L(1, r) = b.side1;
    L(2, r) = Cell::dbl(xi);
    L(3, r) = Cell::dbl(yi);
    L(4, r) = Cell::dbl(m);
    L(5, r) = Cell::integer(int16_t(kind));
    L(6, r) = Cell::dbl(Fix(xi * m) / 1000);
    L(7, r) = Cell::dbl(Fix(yi * m) / 1000);
    L(8, r) = Cell::str(name);
    // weightCentres depends on this column: it searches the list for attributes 1 and 2 to choose
    // its areas.
    L(9, r) = Cell::integer(int16_t(t));
    // Balconies stay out of the extents, and so out of the plan depth and the shape surcharge that
    // are derived from them.
    if (!bal) widenExtents(p, w, b);
}

// An attic storage part, counted with the largest inner height h of its storey.
void koyaBuhin(Project& p, Sagyo& w, const Buhin& b, const MensekiHoho& hoho) {
    // Counts the part's area times h / 2.1, where h must already be the final maximum of the
    // storey. With h = 1.4, an attic of 9 m² counts as 900 × 1.4 / 2.1 = 600 hundredths, or 6 m².
    const int s = b.kai;
    const double h = p.KoyaTakasa[s];
    const double A = b.A;
    const double a = Fix(A / 100) / 100;
    const double ah = h * a / 2.1;
    const double mh = Fix(h * A / 2.1 / 100) / 10000;
    const double mx = (h / 2.1) * b.xc * A / 10000;
    const double my = (h / 2.1) * b.yc * A / 10000;
    const double xi = Fix(b.xc), yi = Fix(b.yc);

    w.KA[s] += a;
    w.CA[s] += ah;
    w.CX[s] += mx;
    w.CY[s] += my;
    w.PA[s] += ah;
    w.PX[s] += mx;
    w.PY[s] += my;
    p.YukaMenseki[s] += ah;
    if (w.CA[s] != 0) {
        p.JusinX[s] = w.CX[s] / w.CA[s];
        p.JusinY[s] = w.CY[s] / w.CA[s];
    }
    p.ZenMomentX[s] += Fix(mh * xi) / 1000;
    p.ZenMomentY[s] += Fix(mh * yi) / 1000;
    p.JusinYukaMenseki[s] = w.PA[s];
    p.YukaMomentX[s] += Fix(mh * xi) / 1000;
    p.YukaMomentY[s] += Fix(mh * yi) / 1000;
    if (!b.kaiten) {
        p.BalMensekiKei[s] += Fix(h * a / 2.1) / 100;
        if (!hoho.sekoureiKaju) p.KajuMenseki[8][s] += a / 100;
    }
    // KA already holds all the storey's attic parts so far, so the column is set and not added to.
    if (hoho.sekoureiKaju) p.KajuMenseki[8][s] = w.KA[s] / 100;
    {
        CellTable& L = MensekiList(p, s);
        int r = listRow(p, s);
        L(0, r) = Cell::dbl(b.side0);
        L(1, r) = b.side1;
        L(2, r) = Cell::dbl(xi);
        L(3, r) = Cell::dbl(yi);
        L(4, r) = Cell::dbl(mh);
        L(5, r) = Cell::integer(kind::KoyaMonooki);
        L(6, r) = Cell::dbl(Fix(xi * mh) / 1000);
        L(7, r) = Cell::dbl(Fix(yi * mh) / 1000);
    }
    // Attic storage of storey 2 or 3 also weighs on every storey below it.
    if ((s == 2 || s == 3) && hoho.jokaiKoya && (b.kaiten || p.HituyoTairyokuHohoNO > hituyo::Sekourei)) {
        const char* mei = s == 2 ? "２階小屋裏" : "３階小屋裏";
        const double kasan = Fix(h * A / 2.1 / 100) / 100;
        // An attic on storey 3 is added to storeys 2 and 1, one on storey 2 to storey 1 only.
        for (int t = s - 1; t >= 1; --t) {
            CellTable& L = MensekiList(p, t);
            int r = listRow(p, t);
            L(0, r) = Cell::dbl(b.side0);
            L(1, r) = b.side1;
            // The marker stands in the position columns and in both moment columns, so a sum over
            // those columns must leave these rows out. No moment is added to the project for them
            // either, which is why weightCentres subtracts JokaiKoyaMenseki from the area.
            L(2, r) = Cell::dbl(kJokaiKoyaIti);
            L(3, r) = Cell::dbl(kJokaiKoyaIti);
            L(4, r) = Cell::dbl(mh);
            L(5, r) = Cell::integer(kind::KoyaMonooki);
            L(6, r) = Cell::dbl(kJokaiKoyaIti);
            L(7, r) = Cell::dbl(kJokaiKoyaIti);
            L(8, r) = Cell::str(mei);
            p.JokaiKoyaMenseki[t] += kasan;
            p.YukaMenseki[t] += kasan;
            if (!b.kaiten) p.BalMensekiKei[t] += Fix(h * A / 2.1 / 1000) / 1000;
        }
    }
}

// The per-storey arrays are indexed with this number, so a part on any other storey is dropped
// before it reaches them.
bool validKai(int s) { return s >= 1 && s <= 3; }

// KaisuNO is the number of storeys less one, held here to 0..2.
int topStorey(const Project& p) { return std::clamp<int>(p.KaisuNO, 0, 2) + 1; }

void mensekiKeisan(Project& p, const MensekiHoho& hoho) {
    Sagyo w;
    const CellTable& z = p.ZumenData;
    const int rows = zumenGyoSu(p);

    // The rows of the three kinds of part, in one pass over the table.
    BuhinGyo sikaku(p.SikakuYukaSu, 4), sankaku(p.SankakuYukaSu, 3), koya(p.SikakuYukaSu, 4);
    // Each kind has its own collector, so an attic and a rectangle may bear the same number
    // without mixing their rows. Attic numbers are bounded by the rectangle count.
    for (int r = 1; r <= rows; ++r) {
        const double syubetu = z.num(col::ZumenSyubetu, r);
        BuhinGyo* g = syubetu == kind::SikakuYuka    ? &sikaku
                      : syubetu == kind::SankakuYuka ? &sankaku
                      : syubetu == kind::KoyaMonooki ? &koya
                                                     : nullptr;
        if (g) g->tuika(r, z.num(col::ZumenNo, r));
    }
    {
        const BuhinGyo& g = sikaku;
        for (int no = 1; no <= g.maxNo(); ++no) {
            if (!g.complete(no)) continue;
            Buhin b = sikakuBuhin(z, g, no, false);
            if (b.A < kSaisyoMenseki || !validKai(b.kai)) continue;
            yukaBuhin(p, w, b, kind::SikakuYuka, hoho);
        }
    }
    {
        const BuhinGyo& g = sankaku;
        for (int no = 1; no <= g.maxNo(); ++no) {
            if (!g.complete(no)) continue;
            Buhin b = sankakuBuhin(z, g, no);
            if (b.A < kSaisyoMenseki || !validKai(b.kai)) continue;
            yukaBuhin(p, w, b, kind::SankakuYuka, hoho);
        }
    }
    {
        // Attics come last because yukaBuhin overwrites YukaMenseki, and in two passes because a
        // part's counted area depends on the greatest height of its storey, which a later part may
        // raise.
        const BuhinGyo& g = koya;
        // Pass 1: every attic storage of a storey counts with the largest height on that storey.
        for (int no = 1; no <= g.maxNo(); ++no) {
            if (!g.complete(no)) continue;
            Buhin b = sikakuBuhin(z, g, no, true);
            if (b.A < kSaisyoMenseki || !validKai(b.kai)) continue;
            p.KoyaTakasa[b.kai] = std::max(p.KoyaTakasa[b.kai], z.num(col::KoyaTakasa, b.last));
        }
        // Pass 2: each part with its own geometry.
        for (int no = 1; no <= g.maxNo(); ++no) {
            if (!g.complete(no)) continue;
            Buhin b = sikakuBuhin(z, g, no, false);
            if (b.A < kSaisyoMenseki || !validKai(b.kai)) continue;
            koyaBuhin(p, w, b, hoho);
        }
    }

    // Alternative method: the upper storey's parts not considered come off the storey below;
    // the required-strength step puts back their replacement area.
    if (hoho.koryoNasiKaesi) {
        // The full area comes off at first: 10 m² of attribute 2 on storey 2 takes 1000 hundredths
        // from storey 1. The deducted amount is kept so that hituyoKeisu can undo it once the
        // coefficients are known.
        if (p.KaisuNO == 1 || p.KaisuNO == 2) {
            p.KoryoNasiTikanMensekiDf[1] = w.NA[2];
            p.YukaMenseki[1] -= p.KoryoNasiTikanMensekiDf[1];
        }
        if (p.KaisuNO == 2) {
            p.KoryoNasiTikanMensekiDf[2] = w.NA[3];
            p.YukaMenseki[2] -= p.KoryoNasiTikanMensekiDf[2];
        }
    }

    for (int s = 1; s <= topStorey(p); ++s) {
        // From here these areas are in m², while YukaMenseki stays in hundredths. Adding 0.9
        // before the cut rounds up any rest of a tenth or more: 1234.56 gives 12.35, but 1234.05
        // gives 12.34. Storeys above the top keep hundredths, and weightCentres does not read
        // them.
        p.JusinYukaMenseki[s] = Fix(p.JusinYukaMenseki[s] + 0.9) / 100;
        p.KoyaMensekiDf[s] = (p.KoyaTakasa[s] / 2.1 * w.KA[s]) / 100;
        // Must be taken before JokaiKoyaMenseki is cut to whole hundredths two lines below.
        p.KoyaMensekiDf2[s] = p.JokaiKoyaMenseki[s] / 100;
        p.KoyaMensekiKasan[s] = Fix(w.KA[s] * p.KoyaTakasa[s] / 2.1) / 100;
        p.JokaiKoyaMenseki[s] = Fix(p.JokaiKoyaMenseki[s]) / 100;
        p.BalMenseki[s] /= 100;
        p.OHMensekiDf[s] /= 100;
        p.PotiMenseki[s] /= 100;
        p.FukinukeMensekiDf[s] /= 100;
        if (s >= 2) {
            p.KoryoNasiTikanRitu[s] = w.NA[s] / 100;
            p.KoryoNasiMensekiDf[s] = Fix(w.NA[s] + 0.9) / 100;
        }
    }
}

// ---------------------------------------------------------------- required strength

std::string f2(double v) { return formatKioku(v, "0.00"); }

// Results of the required-strength step when there is nothing to compute them from.
void blankHituyo(Project& p, HituyoKeisuHoho hoho) {
    p.HituyoTairyoku.fill(0);
    p.HituyoTairyokuKeisu.fill(0);
    p.KeijoWarimasi.fill(0);
    p.MensekiHiRf1 = 0;
    p.MensekiHiRf2 = 0;
    p.MensekiHiKeisu.fill(0);
    for (int i = 0; i <= 2; ++i) {
        // Starts at 1 so that the storey name in the first cell of each row stays.
        for (int k = 1; k <= 5; ++k) p.Label8.setText(6 * i + k, "");
        if (hoho == HituyoKeisuHoho::Hitai1) {
            p.Label7.setText(57 + 17 * i, "");
            p.Label7.setText(65 + 17 * i, "");
        }
    }
    // Cells 20 to 27 hold the two area ratios and K1 to K6, which the first variant does not use
    // and so leaves alone.
    if (hoho != HituyoKeisuHoho::Hitai1)
        for (int k = 20; k <= 27; ++k) p.Label8.setText(k, "");
}

// Changes the unit of YukaMenseki in place, so a second call would shrink the areas a hundredfold.
// The uncut value is kept in HituyoYukaMensekiDf.
void convertAreas(Project& p) {
    for (int s = 1; s <= 3; ++s) {
        p.HituyoYukaMensekiDf[s] = p.YukaMenseki[s] / 100;
        p.YukaMenseki[s] = Fix(p.YukaMenseki[s] + 0.9) / 100;
    }
}

// The first variant knows one step only, 1.13 for a side under 4 m. A storey without extents gives
// 0, which is no surcharge but the sign of an empty storey.
double keijoOwn(const Project& p, int s, bool hitai1) {
    if (!hitai1) return KeijoWarimasiHeimen(p, s);
    double dX = std::fabs(p.HeimenMaxX[s] - p.HeimenMinX[s]);
    double dY = std::fabs(p.HeimenMaxY[s] - p.HeimenMinY[s]);
    if (dX == 0 || dY == 0) return 0;
    return (hasu::lt(dX, 4000) || hasu::lt(dY, 4000)) ? 1.13 : 1;
}

void keijoWarimasi(Project& p, bool hitai1) {
    PerStorey<double> K{};
    for (int s = 1; s <= 3; ++s) K[s] = keijoOwn(p, s, hitai1);
    PerStorey<double>& F = p.KeijoWarimasi;
    F = K;
    if (hitai1) {
        // Each storey keeps its own value; the top storey and those above get 1.
        if (p.KaisuNO == 0) F[1] = F[2] = F[3] = 1;
        else if (p.KaisuNO == 1) F[2] = F[3] = 1;
        else if (p.KaisuNO == 2) F[3] = 1;
        return;
    }
    // The surcharge of a lower storey comes from the storeys above it.
    if (p.KaisuNO == 0) {
        F[1] = F[2] = F[3] = 1;
    } else if (p.KaisuNO == 1) {
        F[1] = (K[2] == 1.3 || K[2] == 1.15) ? K[2] : 1;
        F[2] = F[3] = 1;
    } else if (p.KaisuNO == 2) {
        // The comparisons may be exact because keijoOwn returns these same literals. A 1.3 on
        // storey 3 goes to both storeys below; with 1.3 on storey 2 and 1 on storey 3 only storey
        // 1 gets it, since nothing narrow stands on storey 2.
        if (K[3] == 1.3 || (K[2] == 1.3 && K[3] == 1.15)) {
            F[1] = F[2] = 1.3;
        } else if (K[3] == 1 && K[2] == 1.3) {
            F[1] = 1.3;
            F[2] = 1;
        } else if (K[3] == 1.15) {
            F[1] = F[2] = 1.15;
        } else if (K[3] == 1 && K[2] == 1.15) {
            F[1] = 1.15;
            F[2] = 1;
        } else {
            F[1] = F[2] = 1;
        }
        F[3] = 1;
    }
}

}  // namespace

double HituyoTairyokuSiki(const HituyoInsi& k, bool kiriage) {
    // The snow term is added to the coefficient before any factor applies, so it is multiplied by
    // all of them: 50 m² with 0.53 + 0.26 and every factor 1 gives 39.5. The nesting fixes the
    // order of multiplication, and another order could change the last binary digit just before
    // rounding.
    const double qr = k.A * (k.F * (k.jiban * (k.kozotai * (k.tiiki * (k.himokuzo * (k.sekisetu + k.C))))));
    return hasu::FixStep(qr, 100, kiriage ? 0.9 : 0.5);
}

namespace {

double halfUp2(double x) { return hasu::FixStep(x, 100, 0.5); }

void hituyoKeisu(Project& p, HituyoKeisuHoho hoho) {
    const bool hitai1 = hoho == HituyoKeisuHoho::Hitai1;
    // 1. Nothing to base it on: blank rather than leave an earlier run's values.
    if (p.YukaMenseki[1] == 0) {
        convertAreas(p);
        blankHituyo(p, hoho);
        return;
    }
    // 2.
    p.HituyoTairyoku.fill(0);
    p.HituyoTairyokuKeisu.fill(0);
    if (!hitai1) {
        p.MensekiHiKeisu.fill(0);
        // Only the ratios the storey count needs are computed; the others show 0.
        p.MensekiHiRf1 = 0;
        p.MensekiHiRf2 = 0;
    }
    // 3., 4. Shape surcharge.
    keijoWarimasi(p, hitai1);
    // 5. Snow.
    p.SekisetuKasan = p.SekisetuTiikiNO == kTasetuKuiki ? Fix(0.01 + 100 * (0.26 * p.SaisinSekisetu)) / 100 : 0;
    // 6. Coefficients per floor area.
    const int storeys = std::clamp<int>(p.KaisuNO, 0, 2) + 1;
    const int w = p.TatemonoSiyoNO;
    // An unknown weight class would index outside the tables, so the coefficients then stay 0.
    const bool knownWeight = w >= 0 && w <= 2;
    auto base = [&](int s) {
        // The row is found for every s from 1 to storeys, since storeys is held to 1..3 and the
        // table has all six pairs; no null test is needed as long as both stay so.
        const auto* g = hituyo_hyo::keisuGyo(storeys, s);
        return hitai1 ? g->hitai1[w] : g->hitai2[w];
    };
    if (knownWeight) {
        if (hitai1 || storeys == 1) {
            for (int s = 1; s <= storeys; ++s) p.HituyoTairyokuKeisu[s] = base(s);
        } else {
            // Both areas are still in hundredths, which cancels out: 4000 / 5000 gives 80.01, cut
            // to 0.80. The floor of 0.1 matters because K2, K5 and K6 divide by the ratios.
            double rf1 = Fix(0.01 + 100 * p.YukaMenseki[2] / p.YukaMenseki[1]) / 100;
            if (rf1 < 0.1) rf1 = 0.1;
            p.MensekiHiRf1 = rf1;
            double rf2 = 0;
            if (storeys == 3) {
                rf2 = p.YukaMenseki[2] == 0 ? 0 : Fix(0.01 + 100 * p.YukaMenseki[3] / p.YukaMenseki[2]) / 100;
                if (rf2 < 0.1) rf2 = 0.1;
                p.MensekiHiRf2 = rf2;
            }
            // Factors are rounded to hundredths before use, so the table shows the numbers the
            // coefficients were made with. Light, two storeys, ratio 0.8: K1 = 0.88 and K2 =
            // 1.3875, rounded to 1.39; storey 1 gets 0.72 × 0.88 = 0.63 and storey 2 gets 0.28 ×
            // 1.39 = 0.39.
            auto K = [&](int n) {
                p.MensekiHiKeisu[n] = halfUp2(hituyo_hyo::mensekiHiKeisu(n, w, rf1, rf2));
                return p.MensekiHiKeisu[n];
            };
            if (storeys == 2) {
                double k1 = K(1), k2 = K(2);
                p.HituyoTairyokuKeisu[2] = halfUp2(base(2) * k2);
                p.HituyoTairyokuKeisu[1] = halfUp2(base(1) * k1);
            } else {
                double k3 = K(3), k4 = K(4), k5 = K(5), k6 = K(6);
                p.HituyoTairyokuKeisu[3] = halfUp2(base(3) * k6);
                p.HituyoTairyokuKeisu[2] = halfUp2((base(2) * k4) * k5);
                p.HituyoTairyokuKeisu[1] = halfUp2(base(1) * k3);
            }
        }
    }
    // 7. Alternative method: the lower storey carries A × (1 − B/C) in place of the upper
    // storey's area not considered A.
    if (p.KoryoNasiKeisanChk) {
        // Puts back the full deduction, scales it and takes it off again. With 1000 hundredths and
        // coefficients 0.39 above and 0.63 below, 1 - 0.39 / 0.63 leaves about 381, so storey 1
        // loses 3.81 m² and not 10. It needs the coefficients, and has to come before convertAreas
        // as both terms are in hundredths.
        auto pair = [&](int a, int b) {
            p.YukaMenseki[a] += p.KoryoNasiTikanMensekiDf[a];
            p.KoryoNasiTikanMensekiDf[a] =
                (1 - p.HituyoTairyokuKeisu[b] / p.HituyoTairyokuKeisu[a]) * p.KoryoNasiTikanMensekiDf[a];
            p.YukaMenseki[a] -= p.KoryoNasiTikanMensekiDf[a];
            p.KoryoNasiTikanMensekiDf[a] = p.KoryoNasiTikanMensekiDf[a] / 100;
        };
        if (storeys >= 2 && p.HituyoTairyokuKeisu[1] != 0) pair(1, 2);
        if (storeys == 3 && p.HituyoTairyokuKeisu[2] != 0) pair(2, 3);
    }
    // 8.
    convertAreas(p);
    // 9., 10. Qr of each storey.
    PerStorey<double> F = p.KeijoWarimasi;
    for (int s = 1; s <= storeys; ++s) {
        // The surcharge in use goes into a local copy, so the project keeps the calculated one
        // apart from the entered one.
        F[s] = SaiyoKeijoWarimasi(p, s);
        const double A = p.UtiwakeMensekiChk ? p.UtiwakeHituyoMenseki[s] : p.YukaMenseki[s];
        p.HituyoTairyoku[s] = HituyoTairyokuSiki({A, F[s], p.NanjakuJibanKeisu, p.KozotaiKeisu, p.TiikiKeisu,
                                                  p.HimokuzoWarimasi, p.SekisetuKasan, p.HituyoTairyokuKeisu[s]},
                                                 p.KiriageChk);
    }
    // 11. The required-strength table.
    static const char* const kKaiMei[3] = {"１階", "２階", "３階"};
    // Each storey has six cells: name, area, coefficient, snow, surcharge and required strength.
    // Storey 2's strength is thus in cell 11.
    for (int i = 0; i <= 2; ++i) {
        int s = i + 1;
        p.Label8.setText(6 * i, kKaiMei[i]);
        p.Label8.setText(6 * i + 1, f2(p.UtiwakeMensekiChk ? p.UtiwakeHituyoMenseki[s] : p.YukaMenseki[s]));
        p.Label8.setText(6 * i + 2, f2(p.HituyoTairyokuKeisu[s]));
        p.Label8.setText(6 * i + 3, f2(p.SekisetuKasan));
        p.Label8.setText(6 * i + 4, f2(F[s]));
        p.Label8.setText(6 * i + 5, f2(p.HituyoTairyoku[s]));
    }
    // Replaces the text only, after the loop has written it; the computed strength of storey 1
    // stays in the project.
    if (himokuzo(p)) p.Label8.setText(5, "診断外");
    if (hitai1) {
        for (int i = 0; i <= 2; ++i) {
            p.Label7.setText(57 + 17 * i, f2(p.HituyoTairyoku[i + 1]));
            p.Label7.setText(65 + 17 * i, f2(p.HituyoTairyoku[i + 1]));
        }
    } else {
        p.Label8.setText(20, f2(p.MensekiHiRf1));
        p.Label8.setText(21, f2(p.MensekiHiRf2));
        for (int n = 1; n <= 6; ++n) p.Label8.setText(21 + n, f2(p.MensekiHiKeisu[n]));
    }
}

bool hasAttribute(const Project& p, int k, int t) { return MensekiListZokuseiAri(p, k, t); }

// Takes each storey's centre as moment over weight, with J1 on its own parts and J2 on the storeys
// above. Area and moment of a term must cover the same parts, and most of the corrections below
// serve that. All areas must be in m² by now.
void weightCentres(Project& p) {
    PerStorey<double> MX{}, MY{}, W{};
    const double J1 = p.JuryoKeisu1, J2 = p.JuryoKeisu2;
    const auto& YM = p.YukaMenseki;
    const auto& JYM = p.JusinYukaMenseki;
    const auto& JKM = p.JokaiKoyaMenseki;
    const auto& KNR = p.KoryoNasiTikanRitu;
    const auto& KNM = p.KoryoNasiMensekiDf;
    const auto& KNT = p.KoryoNasiTikanMensekiDf;
    const auto& ZX = p.ZenMomentX;
    const auto& ZY = p.ZenMomentY;
    const auto& YX = p.YukaMomentX;
    const auto& YY = p.YukaMomentY;
    const auto& NXm = p.KoryoNasiMomentX;
    const auto& NYm = p.KoryoNasiMomentY;
    const auto& UH = p.UtiwakeHituyoMenseki;
    const auto& UK = p.UtiwakeKoyaMenseki;
    const auto& UN = p.UtiwakeKoryoNasiMenseki;
    const auto& UT = p.UtiwakeKoryoNasiTikanMenseki;
    const bool utiwake = p.UtiwakeMensekiChk;
    // The terms each sum is made of, kept for the floor-area page; the sums below stay written
    // out so that their order of operations is the one the centre has always been taken with.
    p.JusinOmomiData.fill({});
    auto tokai = [&](int s, double A, double koya, double mx, double my) {
        p.JusinOmomiData[std::size_t(s)].tokai = {A, koya, mx, my, true};
    };
    auto jokai = [&](int s, int u, double a, double mx, double my) {
        p.JusinOmomiData[std::size_t(s)].jokai[std::size_t(u)] = {a, 0, mx, my, true};
    };

    if (!p.KoryoNasiKeisanChk) {
        if (p.KaisuNO == 2) {
            // The top storey carries nothing, so it is worked out again only when it has attribute
            // 2 parts. Otherwise its weight stays 0 and the centre from the gathering step
            // remains.
            if (hasAttribute(p, 3, 2)) {
                MX[3] = ZX[3] + NXm[3];
                MY[3] = ZY[3] + NYm[3];
                W[3] = YM[3] + KNR[3];
            }
            // Attribute 2 parts are missing from ZX and from YM here, so their moment and their
            // area are added on both sides.
            MX[2] = J2 * YX[3] + J1 * (ZX[2] + NXm[2]);
            MY[2] = J2 * YY[3] + J1 * (ZY[2] + NYm[2]);
            // YX holds no attribute 1 parts, and JYM leaves them out as well. When the upper
            // storey has such parts its area is therefore taken from JYM, even if the breakdown is
            // switched on.
            if (!utiwake || hasAttribute(p, 3, 1)) {
                W[2] = J2 * (JYM[3] - JKM[3]) + J1 * (YM[2] + KNM[2] - JKM[2]);
                tokai(2, YM[2] + KNM[2], JKM[2], ZX[2] + NXm[2], ZY[2] + NYm[2]);
                jokai(2, 3, JYM[3] - JKM[3], YX[3], YY[3]);
            } else {
                W[2] = J2 * (UH[3] - UK[3]) + J1 * (UH[2] + UN[2] - UK[2]);
                tokai(2, UH[2] + UN[2], UK[2], ZX[2] + NXm[2], ZY[2] + NYm[2]);
                jokai(2, 3, UH[3] - UK[3], YX[3], YY[3]);
            }
            // Storey 1 carries storeys 2 and 3 alike, both with J2.
            MX[1] = J1 * ZX[1] + J2 * (YX[2] + YX[3]);
            MY[1] = J1 * ZY[1] + J2 * (YY[2] + YY[3]);
            if (!utiwake || hasAttribute(p, 2, 1)) {
                W[1] = J1 * (YM[1] - JKM[1]) + J2 * (JYM[2] + JYM[3]);
                tokai(1, YM[1], JKM[1], ZX[1], ZY[1]);
                jokai(1, 2, JYM[2], YX[2], YY[2]);
                jokai(1, 3, JYM[3], YX[3], YY[3]);
            } else {
                W[1] = J1 * (UH[1] - UK[1]) + J2 * (UH[2] + UH[3]);
                tokai(1, UH[1], UK[1], ZX[1], ZY[1]);
                jokai(1, 2, UH[2], YX[2], YY[2]);
                jokai(1, 3, UH[3], YX[3], YY[3]);
            }
        } else if (p.KaisuNO == 1) {
            if (hasAttribute(p, 2, 2)) {
                MX[2] = ZX[2] + NXm[2];
                MY[2] = ZY[2] + NYm[2];
                W[2] = YM[2] + KNR[2];
            }
            MX[1] = J1 * ZX[1] + J2 * YX[2];
            MY[1] = J1 * ZY[1] + J2 * YY[2];
            if (!utiwake || hasAttribute(p, 2, 1)) {
                W[1] = J1 * (YM[1] - JKM[1]) + J2 * JYM[2];
                tokai(1, YM[1], JKM[1], ZX[1], ZY[1]);
                jokai(1, 2, JYM[2], YX[2], YY[2]);
            } else {
                W[1] = J1 * (UH[1] - UK[1]) + J2 * UH[2];
                tokai(1, UH[1], UK[1], ZX[1], ZY[1]);
                jokai(1, 2, UH[2], YX[2], YY[2]);
            }
        }
    } else {
        if (p.KaisuNO == 2) {
            // With the alternative method ZX already includes the attribute 2 parts, so no NXm is
            // added. YM, however, has lost the replacement area, and KNT or UT puts it back in the
            // weights below.
            MX[2] = J2 * YX[3] + J1 * ZX[2];
            MY[2] = J2 * YY[3] + J1 * ZY[2];
            if (hasAttribute(p, 3, 1)) {
                W[2] = J2 * JYM[3] + J1 * (UH[2] + UT[2] - UK[2]);
                tokai(2, UH[2] + UT[2], UK[2], ZX[2], ZY[2]);
                jokai(2, 3, JYM[3], YX[3], YY[3]);
            } else if (utiwake) {
                W[2] = J2 * (UH[3] + UT[3] - UN[3]) + J1 * (UH[2] + UT[2] - UK[2]);
                tokai(2, UH[2] + UT[2], UK[2], ZX[2], ZY[2]);
                jokai(2, 3, UH[3] + UT[3] - UN[3], YX[3], YY[3]);
            } else {
                W[2] = J2 * (YM[3] - KNR[3] - JKM[3]) + J1 * (YM[2] + KNT[2] - JKM[2]);
                tokai(2, YM[2] + KNT[2], JKM[2], ZX[2], ZY[2]);
                jokai(2, 3, YM[3] - KNR[3] - JKM[3], YX[3], YY[3]);
            }
            MX[1] = J1 * ZX[1] + J2 * (YX[2] + YX[3]);
            MY[1] = J1 * ZY[1] + J2 * (YY[2] + YY[3]);
            if (hasAttribute(p, 2, 1)) {
                W[1] = J1 * (UH[1] + UT[1] - UK[1]) + J2 * (JYM[2] + JYM[3]);
                tokai(1, UH[1] + UT[1], UK[1], ZX[1], ZY[1]);
                jokai(1, 2, JYM[2], YX[2], YY[2]);
                jokai(1, 3, JYM[3], YX[3], YY[3]);
            } else if (utiwake) {
                W[1] = J1 * (UH[1] + UT[1] - UK[1]) + J2 * (UH[2] + UT[2] - UN[2]) + J2 * (UH[3] - UN[3]);
                tokai(1, UH[1] + UT[1], UK[1], ZX[1], ZY[1]);
                jokai(1, 2, UH[2] + UT[2] - UN[2], YX[2], YY[2]);
                jokai(1, 3, UH[3] - UN[3], YX[3], YY[3]);
            } else {
                // The areas above lose KNR, their attribute 2 share, because YX has no moment for
                // it.
                W[1] = J1 * (YM[1] + KNT[1] - JKM[1]) + J2 * (YM[2] + KNT[2] - KNR[2]) + J2 * (YM[3] - KNR[3]);
                tokai(1, YM[1] + KNT[1], JKM[1], ZX[1], ZY[1]);
                jokai(1, 2, YM[2] + KNT[2] - KNR[2], YX[2], YY[2]);
                jokai(1, 3, YM[3] - KNR[3], YX[3], YY[3]);
            }
        } else if (p.KaisuNO == 1) {
            MX[1] = J1 * ZX[1] + J2 * YX[2];
            MY[1] = J1 * ZY[1] + J2 * YY[2];
            if (!utiwake || hasAttribute(p, 2, 1)) {
                W[1] = J1 * (YM[1] + KNT[1] - JKM[1]) + J2 * JYM[2];
                tokai(1, YM[1] + KNT[1], JKM[1], ZX[1], ZY[1]);
                jokai(1, 2, JYM[2], YX[2], YY[2]);
            } else {
                W[1] = J1 * (UH[1] + UT[1] - UK[1]) + J2 * (UH[2] - UN[2]);
                tokai(1, UH[1] + UT[1], UK[1], ZX[1], ZY[1]);
                jokai(1, 2, UH[2] - UN[2], YX[2], YY[2]);
            }
        }
    }
    // Storeys not reached above go in with weight 0, which JusinSettei records without touching
    // their centre.
    JusinSettei(p, W, MX, MY);
}

}  // namespace

void JusinSettei(Project& p, const PerStorey<double>& W, const PerStorey<double>& MX, const PerStorey<double>& MY) {
    for (int s = 1; s <= 3; ++s) {
        auto& o = p.JusinOmomiData[std::size_t(s)];
        o.W = W[s];
        o.MX = MX[s];
        o.MY = MY[s];
        // Only a positive weight moves the centre. Moments are in m² × m, so 1000 turns the
        // quotient into millimetres: 300 / 60 gives 5000.
        if (W[s] > 0) {
            p.JusinX[s] = Fix(1000 * MX[s] / W[s]);
            p.JusinY[s] = Fix(1000 * MY[s] / W[s]);
        }
    }
}

CellTable& MensekiList(Project& p, int s) {
    return s == 1 ? p.MensekiList1 : s == 2 ? p.MensekiList2 : p.MensekiList3;
}
const CellTable& MensekiList(const Project& p, int s) {
    return s == 1 ? p.MensekiList1 : s == 2 ? p.MensekiList2 : p.MensekiList3;
}

bool MensekiListZokuseiAri(const Project& p, int s, int zokusei) {
    const CellTable& L = MensekiList(p, s);
    for (int r = 1; r <= p.MensekiListSu[s]; ++r)
        if (L.num(9, r) == zokusei) return true;
    return false;
}

double SaiyoKeijoWarimasi(const Project& p, int s) {
    const double nyuryoku = p.KeijoWarimasiNyuryoku[std::size_t(s)];
    // With this switch on, the entered value holds even where it is below the calculated one;
    // otherwise the larger of the two wins.
    if (p.survey.Check3[2] != 0) return nyuryoku;
    const double keisan = p.KeijoWarimasi[std::size_t(s)];
    return keisan > nyuryoku ? keisan : nyuryoku;
}

double KeijoWarimasiHeimen(const Project& p, int s) {
    double dX = std::fabs(p.HeimenMaxX[s] - p.HeimenMinX[s]);
    double dY = std::fabs(p.HeimenMaxY[s] - p.HeimenMinY[s]);
    if (dX == 0 || dY == 0) return 0;
    // The extents are differences of plan coordinates: 4096.4 − 96.4 is 3999.9999999999995 in doubles.
    if (hasu::lt(dX, 4000) || hasu::lt(dY, 4000)) return 1.3;
    if (hasu::lt(dX, 6000) || hasu::lt(dY, 6000)) return 1.15;
    return 1;
}

// Leaves YukaMenseki in hundredths of m²; the caller has to go on with JusinKeisan before reading
// it as m².
void YukaMensekiKeisan(Project& p, const MensekiHoho& hoho) {
    clearResults(p);
    mensekiKeisan(p, hoho);
}

// Outside the general method the second variant applies whatever the other settings say. Within
// it, Hitai1Chk matters for the four-division method alone.
HituyoKeisuHoho HituyoKeisuSentaku(const Project& p) {
    if (p.SindanHohoNO != sindan::Ippan) return HituyoKeisuHoho::Hitai2;
    if (p.HituyoTairyokuHohoNO == hituyo::Hensin) return HituyoKeisuHoho::Hitai2;
    if (p.HituyoTairyokuHohoNO == hituyo::Yonbunkatu) return p.Hitai1Chk ? HituyoKeisuHoho::Hitai1 : HituyoKeisuHoho::Hitai2;
    return HituyoKeisuHoho::Nasi;
}

// Needs a fresh YukaMensekiKeisan before each call, because every path through it converts the
// areas once. With no variant chosen the strengths are blanked, but the centres are still taken.
void JusinKeisan(Project& p) {
    HituyoKeisuHoho hoho = HituyoKeisuSentaku(p);
    if (hoho == HituyoKeisuHoho::Nasi) {
        convertAreas(p);
        blankHituyo(p, hoho);
    } else {
        hituyoKeisu(p, hoho);
    }
    weightCentres(p);
}

void HituyoTairyokuKeisan(Project& p, const SetteiData& /*settei*/) {
    // The building-code method has a floor-area and required-strength chain of its own.
    if (p.HituyoTairyokuHohoNO == hituyo::Sekourei) {
        SekoureiMensekiKeisan(p);
        return;
    }
    YukaMensekiKeisan(p, MensekiHoho{.koryoNasiKaesi = p.KoryoNasiKeisanChk});
    JusinKeisan(p);
}

}  // namespace kenmora
