// How N values are rounded: the per-storey product, the truncation of storey values before they
// are added, the single-precision storey sum with its four snapped results, and the final cut to
// whole hundredths.
#pragma once

#include "base/cell.h"
#include "joints/nchi_line.h"

namespace kenmora {

// B x (A + α) rounded to 0.01, a remainder of 0.499 hundredths or more going up:
// Fix(100 x B x (A + α) + 0.501) / 100 (toward zero for negative products: -0.25 gives -0.24).
double NchiSekiMarume(double b, double aAlpha);
// A storey value before it is added: nudged 0.00001 away from zero, then truncated to 0.01.
double NchiKaiKirisute(double x);
// The storey-1 snow term before it is subtracted: Fix(100s + 0.001) / 100.
double NchiSekisetuKirisute(double s);
// Snow term of a corner column for the deepest snow depth d in metres: Fix(56d) / 100.
double NchiDesumiSekisetu(double d);

// A single-precision result, or one of -0.15, -0.6, 1.05, 4.2 exactly when it lies in the window
// just below that value.
Cell NchiSnap(float v);
// N1 + N2 of a storey-1 column: each truncated, summed in single precision, snapped.
Cell NchiKaiWa(double n1, double n2);
// v less the truncated snow term s, in single precision, snapped.
Cell NchiSekisetuSa(double v, double s);

// NchiN12 (NchiMarume) or NchiSigmaN (NchiMarumeSekisetu) of storey-1 row HoseiGyo1 from its own
// N and the N of storey-2 row HoseiGyo2. Nothing else is written.
void NchiMarume(NchiLine& line);
void NchiMarumeSekisetu(NchiLine& line);

// The largest whole number of hundredths not above the value, in the precision the cell holds.
// A value that is a whole number of hundredths up to the error of its binary form keeps it.
Cell NchiKiriHyaku(const Cell& v);

}  // namespace kenmora
