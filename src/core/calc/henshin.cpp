/*
 * Takes the wall strengths, torsion sums and centres of storeys 1 to 3 through to a shown score
 * and judgement. HensinHyotenKeisan works on each storey through views that refer straight to the
 * project's arrays, so every step reads what the one before it wrote: radius, eccentric distance
 * and ratio, layout factor, held strength. It ends with IppanHyotenHyoji, which formats the stored
 * values into Label7 and sets the held strength against the required one. Required strengths,
 * centres of gravity and plan extents must therefore be in the project before the run.
 */
#include "calc/henshin.h"

#include <cmath>
#include <cstdint>

#include "base/hasu.h"
#include "base/vb.h"
#include "calc/kekka_moji.h"
#include "calc/nejiri.h"

namespace kenmora {

namespace {

const LabelColor kAka = LabelColor::fromRgb(255, 0, 0);
const LabelColor kDaidai = LabelColor::fromRgb(255, 192, 128);
const LabelColor kKiiro = LabelColor::fromRgb(255, 255, 0);
const LabelColor kMizu = LabelColor::fromRgb(128, 255, 255);
const LabelColor kKuro = LabelColor::fromRgb(0, 0, 0);
const LabelColor kSiro = LabelColor::fromRgb(255, 255, 255);

// One direction of one storey: the quantities that differ between X and Y.
struct Hoko1 {
    // The reference members write through to the project's per-storey arrays; Jusin and okuyuki
    // are copies, as the step only reads them. The initialisers in HensinHyotenKeisan must follow
    // this member order: two swapped doubles would still compile.
    double& KabeTairyoku;
    double& KaikoTairyoku;
    double& HasiraTairyoku;
    double& NejiriTairyoku;
    double& TairyokuMoment;
    double& GosinTairyoku;  // across centre of strength
    double& Gosin;          // across centre of rigidity
    double Jusin;           // across centre of gravity
    double okuyuki;         // plan depth across the direction
    float& KaitenHankei;
    double& HensinKyori;
    double& HensinRitu;
    double& KyoyoHensinKyori;
    double& HaitiTeigen;
    double& HoyuTairyoku;
};

}  // namespace

// Numbers other than 1 and 2 give class 3, which a void cannot lower further.
int yukaKyu(int YukaSiyoNO, bool Fukinuke4mChk) {
    if (YukaSiyoNO == 1) return Fukinuke4mChk ? 2 : 1;
    if (YukaSiyoNO == 2) return Fukinuke4mChk ? 3 : 2;
    return 3;
}

double HaitiTeigenKeisu(double Re, int kyu) {
    if (Re < 0.15) return 1;
    // A ratio that is no number (plan values beyond any measure) counts as the largest.
    if (!(Re < 0.60)) return kyu == 1 ? 0.45 : kyu == 2 ? 0.425 : 0.4;
    // Re holds whole thousandths, and every coefficient of the formulas has at most two decimals, so
    // each formula is a quotient of integers; its thousandfold value is truncated exactly. (Taken in
    // binary floating point, a quotient that is a whole number of thousandths, such as
    // (3.3 - 0.45) / 6 = 0.475, can land just below it and lose a thousandth.)
    const int64_t m = std::llround(Re * 1000);
    int64_t bunsi, bunbo;
    if (Re < 0.30) {
        // Numerator and denominator are both scaled by 100000 to make them whole. For Re = 0.2, m
        // = 200 and 100000000 / 116600 cuts to 857, so the factor is 0.857.
        bunsi = 100000000;  // 1000 / (0.5 + 3.33 Re)
        bunbo = 50000 + 333 * m;
    } else if (Re < 0.45) {
        if (kyu == 1) {
            bunsi = (3300 - m) * 100000;  // 1000 (3.3 - Re) / (1.5 + 9.99 Re)
            bunbo = 150000 + 999 * m;
        } else if (kyu == 2) {
            bunsi = (2300 - m) * 100000;  // 1000 (2.3 - Re) / (1 + 6.66 Re)
            bunbo = 100000 + 666 * m;
        } else {
            bunsi = (3600 - 2 * m) * 100000;  // 1000 (3.6 - 2 Re) / (1.5 + 9.99 Re)
            bunbo = 150000 + 999 * m;
        }
    } else {
        if (kyu == 1) {
            bunsi = 3300 - m;  // 1000 (3.3 - Re) / 6
            bunbo = 6;
        } else if (kyu == 2) {
            bunsi = 2300 - m;  // 1000 (2.3 - Re) / 4
            bunbo = 4;
        } else {
            bunsi = 3600 - 2 * m;  // 1000 (3.6 - 2 Re) / 6
            bunbo = 6;
        }
    }
    // The division must stay between integers: it is what cuts to whole thousandths. Class 1 at Re
    // = 0.30 gives 300000000 / 449700 = 667, so 0.667.
    return double(bunsi / bunbo) / 1000;
}

double ippanHyoten(double edQu, double Qr) {
    double ritu = edQu / Qr;
    // The guard below would lift a quotient of 0.99995 to 99.995 + 0.01 = 100.005 and show 1.00
    // for a strength that falls short, so this range is cut without it.
    if (hasu::ge(ritu, 0.999) && hasu::lt(ritu, 1)) return hasu::Fix(100 * edQu / Qr) / 100;
    return hasu::Fix(100 * edQu / Qr + 0.01) / 100;
}

// The added 0.1 lifts a product whose rest is nine tenths of a hundredth or more: 12.3495 gives
// 1235.05 and so 12.35, while 12.348 stays 12.34.
double henshinHoyuTairyoku(double eKfl, double Q, double dK) { return hasu::Fix(eKfl * Q * dK * 100 + 0.1) / 100; }

LabelColor rekkaKeisuIro(bool jogen) { return jogen ? kAka : LabelColor::of(LabelColor::Role::ButtonText); }

LabelColor hyotenIro(double v, bool nasi15) {
    if (v < 0.7) return kAka;
    if (v < 1.0) return kDaidai;
    if (v < 1.5 || nasi15) return kKiiro;
    return kMizu;
}

// The ratio table counts storeys from 0 and the required strengths from 1, hence s - 1 beside s.
double mukaikoTaTairyoku(const Project& p, int s, int d) {
    return hasu::Fix(100 * p.TaTairyokuKeisu.at(std::size_t(s - 1)).at(std::size_t(d)) * p.HituyoTairyoku.at(std::size_t(s))) / 100;
}

// The two methods can differ by a hundredth: a quotient of 0.9995 shows 0.99 by the general
// method, but 99.95 + 0.1 cuts to 1.00 by the other.
double kekkaHyoten(int SindanHohoNO, double Qh, double Qr) {
    if (SindanHohoNO == sindan::Ippan) return ippanHyoten(Qh, Qr);
    return hasu::Fix(100 * Qh / Qr + 0.1) / 100;
}

// The limits repeat those of hyotenIro, so that word and colour change at the same score; change
// them together.
Hantei hyotenHantei(double v, int HokokusyoNO) {
    const bool form3 = HokokusyoNO == 3;
    const LabelColor iro = hyotenIro(v, form3);
    if (v < 0.7) return {form3 ? "倒壊・崩壊の可能性が高い" : "倒壊する可能性が高い", iro};
    if (v < 1.0) return {form3 ? "倒壊・崩壊の可能性がある" : "倒壊する可能性がある", iro};
    if (v < 1.5) return {form3 ? "倒壊・崩壊の可能性が低い" : "一応倒壊しない", iro};
    return {form3 ? "倒壊・崩壊の可能性が低い" : "倒壊しない", iro};
}

void HensinKeisan(double Jusin, double Gosin, double re, double okuyuki, double KyoyoHensinRitu, double& HensinKyori,
                  double& HensinRitu, double& KyoyoHensinKyori) {
    HensinKyori = std::fabs(Jusin - Gosin);
    if (re != 0) {
        // Millimetres over metres give the ratio in thousandths, rounded half up: 500 mm with a
        // radius of 4 m is 125, so 0.125.
        HensinRitu = hasu::Fix(HensinKyori / re + 0.5) / 1000;
        KyoyoHensinKyori = hasu::Fix(1000 * re * KyoyoHensinRitu);
    } else if (okuyuki == 0) {
        HensinRitu = 0;
    } else {
        HensinRitu = hasu::Fix(1000 * HensinKyori / okuyuki + 0.5) / 1000;
    }
}

void HensinHyotenKeisan(Project& p) {
    const bool modo = kaikoModo(p);
    const bool dento = p.KohoNO == koho::Dento;
    const int kyu = yukaKyu(p.YukaSiyoNO, p.Fukinuke4mChk);
    const bool dkJogen = p.RekkaJogen09Chk && p.RekkadoDK > 0.9;
    const double dK = dkJogen ? 0.9 : p.RekkadoDK;

    // The X direction takes its centres and its depth from Y, and the Y direction from X, because
    // eccentricity is measured across the direction of the force.
    auto X = [&](int s) {
        return Hoko1{p.KabeTairyokuX[s], p.KaikoTairyokuX[s], p.HasiraTairyokuX[s], p.NejiriTairyokuX[s],
                     p.TairyokuMomentX[s], p.GosinTairyokuY[s], p.GosinY[s], p.JusinY[s],
                     p.HeimenMaxY[s] - p.HeimenMinY[s], p.KaitenHankeiX[s], p.HensinKyoriX[s], p.HensinRituX[s],
                     p.KyoyoHensinKyoriX[s], p.HaitiTeigenX[s], p.HoyuTairyokuX[s]};
    };
    auto Y = [&](int s) {
        return Hoko1{p.KabeTairyokuY[s], p.KaikoTairyokuY[s], p.HasiraTairyokuY[s], p.NejiriTairyokuY[s],
                     p.TairyokuMomentY[s], p.GosinTairyokuX[s], p.GosinX[s], p.JusinX[s],
                     p.HeimenMaxX[s] - p.HeimenMinX[s], p.KaitenHankeiY[s], p.HensinKyoriY[s], p.HensinRituY[s],
                     p.KyoyoHensinKyoriY[s], p.HaitiTeigenY[s], p.HoyuTairyokuY[s]};
    };

    for (int s = 1; s <= 3; ++s) {
        Hoko1 hx = X(s), hy = Y(s);
        // 1. Radii: X first, so that Y reads X's torsion sum as X left it.
        for (Hoko1* h : {&hx, &hy}) {
            if (h->KabeTairyoku == 0) {
                h->KaitenHankei = 0;
                h->TairyokuMoment = 0;
                h->NejiriTairyoku = 0;
                // Without wall strength there is nothing to divide by. Putting both centres on the
                // centre of gravity makes the distance 0, hence the ratio 0 and the layout factor
                // 1.
                h->GosinTairyoku = h->Jusin;
                h->Gosin = h->Jusin;
            } else {
                double nejiri = p.NejiriTairyokuX[s] + p.NejiriTairyokuY[s];
                h->KaitenHankei = float(hasu::Fix(1000 * std::sqrt(nejiri / h->KabeTairyoku)) / 1000);
            }
        }
        // 2. Eccentric distances and ratios.
        for (Hoko1* h : {&hx, &hy})
            HensinKeisan(h->Jusin, h->GosinTairyoku, h->KaitenHankei, h->okuyuki, p.KyoyoHensinRitu, h->HensinKyori,
                         h->HensinRitu, h->KyoyoHensinKyori);
        // 3. Layout factor and held strength.
        for (Hoko1* h : {&hx, &hy}) {
            h->HaitiTeigen = HaitiTeigenKeisu(h->HensinRitu, kyu);
            // Q has to equal Qw + Qe of ippanTairyokuBubun in each of the cases, or the table
            // would show parts that do not add up to the strength used.
            double Q;
            if (dento || modo)
                Q = h->KabeTairyoku;
            else if (p.YuKaikoKabeChk)
                Q = h->KabeTairyoku + h->KaikoTairyoku;
            else
                Q = h->KabeTairyoku + mukaikoTaTairyoku(p, s, h == &hx ? 0 : 1);
            h->HoyuTairyoku = henshinHoyuTairyoku(h->HaitiTeigen, Q, dK);
        }
    }

    IppanHyotenHyoji(p);
}

// The first two cases subtract the part shown beside the wall strength because KabeTairyoku is the
// whole there; the last two add a part to it.
IppanTairyokuBubun ippanTairyokuBubun(const Project& p, int s, int d) {
    const bool x = d == 0;
    const double Qw = x ? p.KabeTairyokuX[s] : p.KabeTairyokuY[s];
    const double Qk = x ? p.KaikoTairyokuX[s] : p.KaikoTairyokuY[s];
    const double Qc = x ? p.HasiraTairyokuX[s] : p.HasiraTairyokuY[s];
    if (p.KohoNO == koho::Dento) return {Qw - Qc, Qc};
    if (kaikoModo(p)) return {Qw - Qk, Qk};
    if (p.YuKaikoKabeChk) return {Qw, Qk};
    return {Qw, mukaikoTaTairyoku(p, s, d)};
}

void IppanHyotenHyoji(Project& p) {
    const bool dkJogen = p.RekkaJogen09Chk && p.RekkadoDK > 0.9;
    CaptionArray& L = p.Label7;
    for (int r = 0; r <= 2; ++r) {
        const int s = r + 1;
        const double Qr = p.HituyoTairyoku[s];
        for (int d = 0; d <= 1; ++d) {
            const bool x = d == 0;
            // Each storey takes 17 cells, with X from the third and Y from the eleventh. Storey 2
            // starts at 19 and 27, with its X score in 24 and the judgement in 25.
            const int b = r * 17 + (x ? 2 : 10);
            const IppanTairyokuBubun bubun = ippanTairyokuBubun(p, s, d);
            const double qw = bubun.Qw, qe = bubun.Qe;
            const double edQu = x ? p.HoyuTairyokuX[s] : p.HoyuTairyokuY[s];
            L.setText(b, formatKioku(qw, "0.00"));
            L.setText(b + 1, formatKioku(qe, "0.00"));
            L.setText(b + 2, formatKioku(x ? p.HaitiTeigenX[s] : p.HaitiTeigenY[s], "0.000"));
            L.setText(b + 3, dkJogen ? "0.90" : formatKioku(p.RekkadoDK, "0.00"));
            L[b + 3].fore = rekkaKeisuIro(dkJogen);
            L.setText(b + 4, formatKioku(edQu, "0.00"));
            hyotenRanHyoji(L, b + 5, Qr > 0 ? ippanHyoten(edQu, Qr) : 0, Qr > 0, p.HokokusyoNO);
        }
    }

    // Ground storey not of timber: storey 1 is outside the diagnosis.
    if (himokuzo(p)) himokuzoHyoji(L, 2);
}

void hyotenRanHyoji(CaptionArray& L, int b, double hyoten, bool QrAri, int HokokusyoNO) {
    if (QrAri) {
        L.setText(b, formatKioku(hyoten, "0.00"));
        // The judgement is taken from the text just written, so the word cannot contradict the
        // number beside it.
        const Hantei ht = hyotenHantei(vb::Val(L.text(b)), HokokusyoNO);
        L.setText(b + 1, ht.text);
        L[b + 1].fore = ht.fore;
        L[b + 1].back = kKuro;
    } else {
        L.setText(b, "");
        L.setText(b + 1, "");
        L[b + 1].back = LabelColor::of(LabelColor::Role::ButtonFace);
    }
}

void himokuzoHyoji(CaptionArray& L, int first) {
    for (int i = first; i <= first + 5; ++i) {
        L.setText(i, "");
        L.setText(i + 8, "");
    }
    for (int i : {first + 6, first + 14}) {
        L.setText(i, "診断対象外");
        L[i].fore = kSiro;
        L[i].back = kKuro;
    }
}
}  // namespace kenmora
