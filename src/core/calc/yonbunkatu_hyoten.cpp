#include "calc/yonbunkatu_hyoten.h"

#include <algorithm>

#include "base/hasu.h"
#include "base/vb.h"
#include "calc/henshin.h"
#include "calc/nejiri.h"
#include "calc/yonbunkatu_jusoku.h"
#include "calc/yonbunkatu_menseki.h"

namespace kenmora {

using hasu::Fix;

namespace {

// Floor class Ⅰ: full when the weaker quarter is sufficient or at least half the stronger.
double f1(double R0, double R1) {
    if (R0 <= 0 && R1 <= 0) return 0;
    const double Rmin = std::min(R0, R1), Rmax = std::max(R0, R1);
    if (Rmin >= 1 || hasu::ge(Rmin / Rmax, 0.5)) return 1;  // the ratios are held in hundredths; their quotient is not
    return Fix(1000 * (R0 + R1) / (2 * Rmax)) / 1000;
}

// Floor class Ⅲ: full only when the weaker quarter is sufficient.
double f3(double R0, double R1) {
    if (R0 <= 0 && R1 <= 0) return 0;
    const double Rmin = std::min(R0, R1), Rmax = std::max(R0, R1);
    if (Rmin >= 1) return 1;
    return Fix(1000 * (R0 + R1) / (2.5 * Rmax)) / 1000;
}

}  // namespace

double yonbunHaitiTeigen(double R0, double R1, int kyu) {
    double v;
    if (kyu == 1)
        v = f1(R0, R1);
    else if (kyu == 2)
        v = Fix(1000 * (f1(R0, R1) + f3(R0, R1)) / 2) / 1000;
    else
        v = f3(R0, R1);
    return v > 1 ? 1 : v;
}

double yonbunHoyuTairyoku(double dK, double eKfl, double Q) { return Fix(100 * (dK * (eKfl * Q))) / 100; }

void Hyoten4bunkatuKeisan(Project& p) {
    SikakuTanbuSyukei(p);
    KoyaTanbuSyukei(p);
    Jusoku4bunkatuKeisan(p);

    const int kyu = yukaKyu(p.YukaSiyoNO, p.Fukinuke4mChk);
    const double dK = p.RekkaJogen09Chk && p.RekkadoDK > 0.9 ? 0.9 : p.RekkadoDK;
    const bool modo = kaikoModo(p);
    const int top = std::clamp<int>(p.KaisuNO, 0, 2) + 1;
    for (int s = 1; s <= top; ++s) {
        // A ground storey that is not of timber is not diagnosed.
        if (s == 1 && himokuzo(p)) continue;
        for (int d = 0; d <= 1; ++d) {
            const auto& R = d == 0 ? p.JusokuRituX : p.JusokuRituY;
            double& eKfl = d == 0 ? p.HaitiTeigenX[s] : p.HaitiTeigenY[s];
            eKfl = yonbunHaitiTeigen(R[0][std::size_t(s)], R[1][std::size_t(s)], kyu);
            const double Qw = d == 0 ? p.KabeTairyokuX[s] : p.KabeTairyokuY[s];
            double Q;
            if (p.KohoNO == koho::Dento || (p.YuKaikoKabeChk && modo))
                Q = Qw;
            else if (p.YuKaikoKabeChk)
                Q = Qw + (d == 0 ? p.KaikoTairyokuX[s] : p.KaikoTairyokuY[s]);
            else
                Q = Qw + Fix(100 * p.TaTairyokuKeisu[std::size_t(s - 1)][std::size_t(d)] * p.HituyoTairyoku[s]) / 100;
            (d == 0 ? p.HoyuTairyokuX[s] : p.HoyuTairyokuY[s]) = yonbunHoyuTairyoku(dK, eKfl, Q);
        }
    }
    IppanHyotenHyoji(p);
}

}  // namespace kenmora
