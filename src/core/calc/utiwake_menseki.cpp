/*
 * Computes the floor-area breakdown and, from it, the diagnosis areas and the supported-weight
 * table. The cell predicates decide which item counts on which storey, and the sums read items
 * through an accessor, so the same formulas serve stored items, computed sources and a working
 * copy. SijiJuryoMensekiSaisin runs the whole chain on such a copy: it brings the items up to
 * date, derives each storey's diagnosis area from them, then fills the table, leaving the project
 * unchanged.
 */
#include "calc/utiwake_menseki.h"

#include <cmath>

#include "base/hasu.h"
#include "base/vb.h"

namespace kenmora {

using K = UtiwakeKomoku;

namespace {

int kaisu(const Project& p) { return p.KaisuNO + 1; }

// Gives the number a reader of the two-decimal cell would get, so 12.346 enters the formulas as
// 12.35 and the table adds up from the printed figures.
double shown2(double x) { return vb::Val(vb::Format(x, "0.00")); }

}  // namespace

bool utiwakeCellAri(K k, int s) {
    switch (k) {
        case K::Hituyo:
        case K::Koya: return s >= 1 && s <= 3;
        case K::Bal:
        case K::OH:
        case K::KoryoNasiTikan: return s == 1 || s == 2;
        case K::Poti: return s == 1;
        case K::Fukinuke:
        case K::KoryoNasi: return s == 2 || s == 3;
    }
    return false;
}

// The top storey has no use for balcony, overhang or replacement cells. One and two storeys need a
// rule for that; with three, utiwakeCellAri already excludes them on storey 3.
bool utiwakeCellSiyo(const Project& p, K k, int s) {
    if (!utiwakeCellAri(k, s) || s > kaisu(p)) return false;
    if (kaisu(p) == 1) return k == K::Hituyo || k == K::Koya || k == K::Poti;
    if (kaisu(p) == 2 && s == 2) return k == K::Hituyo || k == K::Koya || k == K::Fukinuke || k == K::KoryoNasi;
    return true;
}

// The offsets pack the items without gaps or overlap into 20..36: storeys 1..3 of Hituyo take
// 20..22, and Fukinuke, which begins at storey 2, takes 31 and 32. Check for -1 before using the
// result as an index.
int utiwakeChoseiNo(K k, int s) {
    if (!utiwakeCellAri(k, s)) return -1;
    switch (k) {
        case K::Hituyo: return 19 + s;
        case K::Koya: return 22 + s;
        case K::Bal: return 25 + s;
        case K::OH: return 27 + s;
        case K::Poti: return 30;
        case K::Fukinuke: return 29 + s;
        case K::KoryoNasi: return 31 + s;
        case K::KoryoNasiTikan: return 34 + s;
    }
    return -1;
}

double& utiwakeKomoku(Project& p, K k, int s) {
    switch (k) {
        case K::Hituyo: return p.UtiwakeHituyoMenseki[s];
        case K::Koya: return p.UtiwakeKoyaMenseki[s];
        case K::Bal: return p.UtiwakeBalMenseki[s];
        case K::OH: return p.UtiwakeOHMenseki[s];
        case K::Poti: return p.UtiwakePotiMenseki[s];
        case K::Fukinuke: return p.UtiwakeFukinukeMenseki[s];
        case K::KoryoNasi: return p.UtiwakeKoryoNasiMenseki[s];
        case K::KoryoNasiTikan: return p.UtiwakeKoryoNasiTikanMenseki[s];
    }
    return p.UtiwakeHituyoMenseki[s];
}

// The cast only reuses the switch above; the value is returned as a copy, so the const project is
// not written.
double utiwakeKomoku(const Project& p, K k, int s) { return utiwakeKomoku(const_cast<Project&>(p), k, s); }

double utiwakeKeisanMoto(const Project& p, K k, int s) {
    switch (k) {
        case K::Hituyo: return p.YukaMenseki[s];
        case K::Koya: return s == 3 ? p.KoyaMensekiDf[3] : p.KoyaMensekiDf[s] + p.KoyaMensekiDf2[s];
        case K::Bal: return p.BalMenseki[s];
        case K::OH: return p.OHMensekiDf[s];
        case K::Poti: return p.PotiMenseki[s];
        case K::Fukinuke: return p.FukinukeMensekiDf[s];
        // Used directly as an area here, with no scaling, whatever the field's name suggests.
        case K::KoryoNasi: return p.KoryoNasiTikanRitu[s];
        case K::KoryoNasiTikan: return p.KoryoNasiTikanMensekiDf[s];
    }
    return 0;
}

double utiwakeDefault(const Project& p, K k, int s) {
    const double x = utiwakeKeisanMoto(p, k, s);
    switch (k) {
        case K::Hituyo: return x;
        case K::Koya:
        // Adding 0.9 before the cut rounds up unless the excess is under a tenth of a hundredth:
        // 3.312 becomes 3.32, but 3.3105 stays 3.31. The remaining items, apart from Hituyo, are
        // simply cut, so 3.319 becomes 3.31.
        case K::Bal: return hasu::Fix(100 * x + 0.9) / 100;
        default: return hasu::Fix(100 * x) / 100;
    }
}

bool tikanKisokuAri(const Project& p) { return p.HituyoTairyokuHohoNO > hituyo::Sekourei && p.KoryoNasiKeisanChk; }

// Starts from the Hituyo area and takes off what does not count. With 60 on storey 1, balcony 3,
// overhang 2 and porch 1.5, the result is 53.5; under the replacement rule an area of 4 raises it
// to 57.5. A storey outside 1..3 gives 0.
double sindanMenseki(const Project& p, int s, const std::function<double(K, int)>& komoku) {
    // An item of a storey whose cell is not in use (Bal of storey 1 in a one-storey building, a
    // value left from another storey count or a file) does not count.
    auto v = [&](K k, int st) -> double { return utiwakeCellSiyo(p, k, st) ? komoku(k, st) : 0; };
    const bool tikan = tikanKisokuAri(p);
    double a = 0;
    if (s == 1) {
        a = v(K::Hituyo, 1) - v(K::Bal, 1) - v(K::Koya, 1) - v(K::OH, 1) - v(K::Poti, 1);
        if (tikan) a += v(K::KoryoNasiTikan, 1);
    } else if (s == 2) {
        a = v(K::Hituyo, 2) - v(K::Bal, 2) - v(K::Koya, 2) - v(K::OH, 2) - v(K::Fukinuke, 2);
        if (tikan) {
            a -= v(K::KoryoNasi, 2);
            if (kaisu(p) == 3) a += v(K::KoryoNasiTikan, 2);
        }
    } else if (s == 3) {
        a = v(K::Hituyo, 3) - v(K::Koya, 3) - v(K::Fukinuke, 3);
        if (tikan) a -= v(K::KoryoNasi, 3);
    }
    return a;
}

double sindanMenseki(const Project& p, int s, bool fromSources) {
    if (!fromSources) return sindanMenseki(p, s, [&](K k, int st) { return utiwakeKomoku(p, k, st); });
    double a = sindanMenseki(p, s, [&](K k, int st) {
        // The sources enter unrounded, and Hituyo comes from HituyoYukaMensekiDf instead of the
        // YukaMenseki that utiwakeKeisanMoto would give.
        return k == K::Hituyo ? p.HituyoYukaMensekiDf[st] : utiwakeKeisanMoto(p, k, st);
    });
    // The default's one difference: under the replacement rule storey 2 takes its replacement
    // area whatever the storey count.
    if (s == 2 && tikanKisokuAri(p) && kaisu(p) != 3) a += p.KoryoNasiTikanMensekiDf[2];
    return a;
}

// Fills the table from the top storey down, because each row is read back by the formulas after
// it; reordering the puts would read blank or stale cells. Columns 2 and 3 are left alone.
void SijiJuryoMensekiKeisan(const Project& p, const std::function<double(K, int)>& komoku,
                            const std::function<double(int)>& sindanOf, SijiJuryoHyo& t) {
    auto cell = [&](int row, int col) { return vb::Val(t[row][col]); };
    auto put = [&](int row, int col, double x) { t[row][col] = vb::Format(x, "0.00"); };
    auto v = [&](K k, int s) { return utiwakeCellSiyo(p, k, s) ? shown2(komoku(k, s)) : 0.0; };
    auto sindan = [&](int s) { return s <= kaisu(p) ? shown2(sindanOf(s)) : 0.0; };
    constexpr int Yuka = 0, Yane = 1;
    const int n = kaisu(p);
    if (n == 1) {
        put(1, Yane, v(K::Poti, 1) + sindan(1));
        put(0, Yuka, cell(1, Yane));
    } else if (n == 2) {
        put(2, Yane, sindan(2) + v(K::Fukinuke, 2) + v(K::KoryoNasi, 2));
        put(1, Yuka, cell(2, Yane) - v(K::KoryoNasi, 2));
        // With two storeys, diagnosis area 40, Fukinuke 5 and KoryoNasi 2 give an upper roof of 47
        // and a floor of 45. If storey 1 has 60, porch 1 and overhang 3, its roof is 64 - 45 - 2 =
        // 17, and the ground floor adds back up to 45 + 17 + 2 = 64.
        put(1, Yane, v(K::Poti, 1) + sindan(1) + v(K::OH, 1) - cell(1, Yuka) - v(K::KoryoNasi, 2));
        put(0, Yuka, cell(1, Yuka) + cell(1, Yane) + v(K::KoryoNasi, 2));
    } else if (n == 3) {
        put(3, Yane, sindan(3) + v(K::Fukinuke, 3) + v(K::KoryoNasi, 3));
        put(2, Yuka, cell(3, Yane) - v(K::KoryoNasi, 3));
        put(2, Yane, sindan(2) + v(K::OH, 2) + v(K::Fukinuke, 2) + v(K::KoryoNasi, 2) - cell(2, Yuka) -
                         v(K::KoryoNasi, 3));
        // The two roof cells together restore storey 2's gross area, since the roof of row 2 was
        // reduced by what storey 3 covers; only storey 2's KoryoNasi is then taken off.
        put(1, Yuka, cell(3, Yane) + cell(2, Yane) - v(K::KoryoNasi, 2));
        put(1, Yane, v(K::Poti, 1) + sindan(1) + v(K::OH, 1) - cell(1, Yuka) - v(K::KoryoNasi, 2));
        put(0, Yuka, cell(1, Yuka) + cell(1, Yane) + v(K::KoryoNasi, 2));
    }
}

std::optional<SijiJuryoHyo> SijiJuryoMensekiSaisin(const Project& p) {
    if (p.YukaMenseki[1] == 0) return std::nullopt;
    const int n = kaisu(p);
    // The items and diagnosis areas as the rebuild leaves them, storey by storey; it stops before
    // a storey above the first without a floor area, whose items and diagnosis area stay.
    std::array<std::array<double, 4>, 8> item{};
    PerStorey<double> sindan = p.UtiwakeSindanMenseki;
    for (std::size_t i = 0; i < item.size(); ++i)
        for (int s = 1; s <= 3; ++s) item[i][std::size_t(s)] = utiwakeKomoku(p, kUtiwakeKomoku[i], s);
    auto komoku = [&](K k, int s) { return item[std::size_t(k)][std::size_t(s)]; };
    for (int st = 1; st <= n; ++st) {
        if (st >= 2 && !(p.YukaMenseki[st] > 0)) break;
        for (K k : kUtiwakeKomoku) {
            if (!utiwakeCellAri(k, st)) continue;
            double& a = item[std::size_t(k)][std::size_t(st)];
            if (!(utiwakeKeisanMoto(p, k, st) > 0)) {
                a = 0;
                continue;
            }
            const double d = utiwakeDefault(p, k, st);
            // An item this far from its default is replaced by it. A smaller gap is treated as a
            // manual adjustment and kept.
            if (std::fabs(d - a) >= 0.039) {
                a = d;
                continue;
            }
            // The adjuster moves to the item's distance from the new default; a move writes the
            // item at that step from it.
            const int pos = hasu::CInt(100 * (d - a)).value_or(0);
            if (pos != p.survey.VScroll2[std::size_t(utiwakeChoseiNo(k, st))]) a = d - double(pos) / 100;
        }
        // Has to follow the item loop, since the accessor reads the working copy just updated for
        // this storey.
        sindan[st] = sindanMenseki(p, st, komoku);
    }
    SijiJuryoHyo t;  // strings start empty; "t{}" here crashes clang 14 in the sanitizer build
    // Writes positive areas only, so a zero shows as a blank cell and not as "0.00".
    auto pre = [&](int row, int col, double x) {
        if (x > 0) t[row][col] = vb::Format(x, "0.00");
    };
    pre(1, 2, p.KajuMenseki[7][1]);
    pre(1, 3, p.KajuMenseki[8][1]);
    pre(2, 2, p.KajuMenseki[7][2]);
    pre(2, 3, p.KajuMenseki[8][2]);
    pre(3, 3, p.KajuMenseki[8][3]);
    SijiJuryoMensekiKeisan(p, komoku, [&](int s) { return sindan[s]; }, t);
    return t;
}

}  // namespace kenmora
