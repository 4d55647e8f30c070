/*
 * Runs the N-value calculation for one axis line on its two column tables, in the numbered order,
 * because later steps read fields that earlier ones wrote. A, α, B and L are worked out for the
 * rows in use, N and the sums only where a column stands, and the offset and hardware steps finish
 * the tables. Walls, positions, column marks and extents must already be in line.
 */
#include "joints/nchi_keisan.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "joints/nchi_alpha.h"
#include "joints/nchi_bl.h"
#include "joints/nchi_kanamono.h"
#include "joints/nchi_round.h"
#include "joints/nchi_zure.h"

namespace kenmora {

void NchiKeisan(NchiLine& line, const Project& p, const SetteiData& settei, const NchiYoso* yoso) {
    const int n = line.rowsInUse();
    CellTable& t1 = line.NchiHasiraData1;
    CellTable& t2 = line.NchiHasiraData2;
    const bool snow = p.SekisetuTiikiNO == kTasetuKuiki;
    std::optional<NchiYoso> own;
    // own keeps the gathered rows alive until the end of the call.
    if (!yoso) yoso = &own.emplace(p);

    // 1. A from the wall-multiplier difference, in every row.
    for (int r = 1; r <= n; ++r)
        for (CellTable* t : {&t1, &t2})
            (*t)(nchi::NchiA, r) = Cell::dbl(std::fabs(t->num(nchi::NchiKabeBairituB, r) - t->num(nchi::NchiKabeBairituA, r)));

    // 2. α.
    if (p.NchiSujikaiChk) NchiSujikaiHosei(line);
    else NchiSujikaiHoseiKihon(line);

    // 3. Corner-column marks anywhere switch every line to the mark rules.
    line.DesumiMarkUmu = yoso->desumi;

    // 4, 5. B, then L with the snow term.
    if (line.HyojiMode == 1 || line.HyojiMode == 2) {
        NchiBSetteiXY(line, p, settei, yoso);
        NchiLSetteiXY(line, p, settei, yoso);
    } else if (line.HyojiMode == 3) {
        if (line.DesumiMarkUmu) NanameDesumiBSettei(line, p, settei, yoso);
        else NanameHaniBSettei(line, p, settei, yoso);
        NchiLSettei(line, p, settei, yoso);
    }

    // 6. N of each storey, storey 2 first.
    for (int r = 1; r <= n; ++r) {
        for (CellTable* t : {&t2, &t1}) {
            if (!NchiLine::isUmu((*t)(nchi::HasiraUmu, r))) continue;
            double a = t->num(nchi::NchiA, r) + t->num(nchi::NchiAlpha, r);
            double l = t->num(nchi::NchiL, r);
            // When A + α is 0, N is just minus L, for example -0.6 at L = 0.6.
            double nv = a == 0 ? -l : NchiSekiMarume(t->num(nchi::NchiB, r), a) - l;
            (*t)(nchi::NchiN, r) = Cell::dbl(nv);
            // Storey 1 waits for step 7, as its snow value is taken from the sum.
            if (snow && t == &t2) (*t)(nchi::NchiSigmaN, r) = Cell::dbl(nv - t->num(nchi::NchiLSekisetu, r));
        }
    }

    // 7. N1 + N2 of storey-1 columns.
    const bool one = NchiIkkaiSen(line, p);
    for (int r = 1; r <= n; ++r) {
        if (!line.hasira1(r)) continue;
        const Cell& n1 = t1(nchi::NchiN, r);
        const Cell& n2 = t2(nchi::NchiN, r);
        if (one) {
            t1(nchi::NchiN12, r) = n1;
            if (snow) t1(nchi::NchiSigmaN, r) = Cell::dbl(n1.num() - t1.num(nchi::NchiLSekisetu, r));
            continue;
        }
        // A cleared table holds 0 where storey 2 has no column, so a zero on one side passes the
        // other value through unchanged.
        if (n2.num() == 0) t1(nchi::NchiN12, r) = n1;
        else if (n1.num() == 0) t1(nchi::NchiN12, r) = n2;
        else t1(nchi::NchiN12, r) = NchiKaiWa(n1.num(), n2.num());
        if (snow) t1(nchi::NchiSigmaN, r) = NchiSekisetuSa(t1.num(nchi::NchiN12, r), t1.num(nchi::NchiLSekisetu, r));
    }

    // 8. Offset upper columns, then hardware.
    HasiraZureHosei(line, snow);
    // Has to come last: it replaces the governing values by their cut ones, which the steps above
    // must not read.
    KanamonoKettei(line, snow, p.KanamonoKazu);
}

}  // namespace kenmora
