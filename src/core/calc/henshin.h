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
double HaitiTeigenKeisu(double Re, int kyu);

// The score the table shows for held strength edQu over required strength Qr (Qr > 0): truncated
// to hundredths after a guard of 0.01, except that a quotient from 0.999 to below 1 shows 0.99.
double ippanHyoten(double edQu, double Qr);

// The other strength Qe of storey s and direction d (0 X, 1 Y) by the no-opening wall ratio:
// Fix(100 αw Qr) / 100, kN.
double mukaikoTaTairyoku(const Project& p, int s, int d);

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
