// The general method's structural score by eccentricity (一般診断法, required strength by the
// simplified method with eccentricity): radius of gyration, eccentric distance and ratio, the
// permissible eccentric distance, the layout factor eKfl, the held strength edQu and the score with
// its judgement, written to the per-storey arrays and to the score table Label7(0..50).
#pragma once

#include "model/captions.h"
#include "model/project.h"

namespace kenmora {

// Effective floor class 1..3 (Ⅰ..Ⅲ): a void of 4 m or more lowers the class one step.
int yukaKyu(int YukaSiyoNO, bool Fukinuke4mChk);

// Layout factor eKfl for an eccentricity ratio Re in whole thousandths and floor class 1..3: the
// manual's formula of Re's band, truncated to thousandths.
// A ratio that is no number counts as beyond 0.60.
double HaitiTeigenKeisu(double Re, int kyu);

// Eccentric distance, ratio and permissible distance of one storey and direction (both methods):
// the distance |Jusin - Gosin| (mm) between the centre of gravity and the centre the method uses;
// with a radius of gyration re (m) the ratio Re = Fix(distance / re + 0.5) / 1000 and the permissible
// distance Fix(1000 re KyoyoHensinRitu), without one Re from the plan depth across the direction
// (0 when the storey has no depth) and the permissible distance left as it is.
void HensinKeisan(double Jusin, double Gosin, double re, double okuyuki, double KyoyoHensinRitu, double& HensinKyori,
                  double& HensinRitu, double& KyoyoHensinKyori);

// Held strength edQu from the layout factor eKfl, the strength Q and the deterioration dK:
// Fix(eKfl Q dK × 100 + 0.1) / 100, kN.
double henshinHoyuTairyoku(double eKfl, double Q, double dK);
// Text colour of a score v as shown: red below 0.7, orange below 1.0, yellow below 1.5 and light cyan
// from 1.5 on, or yellow from 1.0 on where the 1.5 step is not made (`nasi15`: report form 3).
LabelColor hyotenIro(double v, bool nasi15);
// Text colour of the deterioration factor dK in the general method's score table: red where the
// upper limit 0.9 after reinforcement holds it (`jogen`), the button text otherwise.
LabelColor rekkaKeisuIro(bool jogen);

// The score the table shows for held strength edQu over required strength Qr (Qr > 0): truncated
// to hundredths after a guard of 0.01, except that a quotient from 0.999 to below 1 shows 0.99.
double ippanHyoten(double edQu, double Qr);

// The other strength Qe of storey s and direction d (0 X, 1 Y) by the no-opening wall ratio:
// Fix(100 αw Qr) / 100, kN.
double mukaikoTaTairyoku(const Project& p, int s, int d);

// The two strengths the general score table shows for storey s and direction d (0 X, 1 Y): the
// wall strength Qw without the part shown beside it, and that part Qe (the column strength in
// traditional construction, the walls with openings, or Qr × αw by mukaikoTaTairyoku). The
// results window and the printed table both take them from here.
struct IppanTairyokuBubun {
    double Qw = 0, Qe = 0;
};
IppanTairyokuBubun ippanTairyokuBubun(const Project& p, int s, int d);

// The score of one direction for held strength Qh over required strength Qr (Qr > 0) by the
// diagnosis method: the general method's ippanHyoten, the precise method's Fix(100 Qh / Qr + 0.1)
// / 100. The board's result strip, the score tables and the results window all show this one.
double kekkaHyoten(int SindanHohoNO, double Qh, double Qr);

// Judgement word and its text colour for the score v shown, by the report form.
struct Hantei {
    const char* text;
    LabelColor fore;
};
Hantei hyotenHantei(double v, int HokokusyoNO);

// The score cell L(b) and its judgement L(b + 1) of a score table: the score as shown, or both
// empty when the storey has no required strength.
void hyotenRanHyoji(CaptionArray& L, int b, double hyoten, bool QrAri, int HokokusyoNO);

// A ground storey not of timber is outside the diagnosis: storey 1's row of the score table from
// L(first) is emptied and its two judgement cells say so.
void himokuzoHyoji(CaptionArray& L, int first);

// Runs the score step for storeys 1..3. Reads the sums, centres and torsion sums of the wall
// lists, the centres of gravity, extents and required strengths, and the survey switches; the
// caller has preset TairyokuMomentX/Y and KyoyoHensinKyoriX/Y (5000).
void HensinHyotenKeisan(Project& p);

// The general method's result strip Label7(0..50) from the sums, layout factors and held strengths
// of storeys 1..3 (shared by the eccentricity and the four-division score steps).
void IppanHyotenHyoji(Project& p);

}  // namespace kenmora
