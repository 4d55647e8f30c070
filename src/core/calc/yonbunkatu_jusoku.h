// End-quarter required strength and wall sufficiency of the four-division method: from the
// end-quarter floor areas, the required strength per floor area of each quarter (by the storeys
// standing over it), the required strength of the quarter and the ratio of the strength of the
// elements standing in it to that requirement.
#pragma once

#include "model/project.h"

namespace kenmora {

// Required strength of an end quarter of area A (m²) with the required strength per floor area K:
// A × K to hundredths, rounded half up, or up from an excess of 0.001 kN (`kiriage`).
double yonbunTanbuHituyo(double A, double K, bool kiriage);
// The floor area of end quarter q (0..3) of storey s as measured: its triangle parts, its attic
// storage and its rectangle parts, summed in this order (the calculation and the floor-area
// breakdown page both take it from here, so their binary sums agree).
double yonbunTanbuSokuMenseki(const Project& p, int q, int s);
// The end-quarter area A of quarter q (0..3) of storey s with the attic storage of the storeys above
// standing over the quarter added, each cut to hundredths of a m²: for storey 1 that of storeys 2
// and 3 (KoyaTanbuMenseki2), for storey 2 that of storey 3 (KoyaTanbuMenseki3); A itself for
// storey 3. The calculation and the floor-area breakdown page both add it so.
double yonbunTanbuKoyaKasan(const Project& p, int q, int s, double A);
// Sufficiency ratio of an end quarter, strength Qu over required strength Qr, truncated to
// hundredths; 0 without a requirement.
double yonbunJusokuRitu(double Qu, double Qr);

// Measures the ordinary floors and the storeys above per end quarter, then fills TanbuHituyoKeisu
// (and its table-3.1 and corrected forms), TanbuMenseki, TanbuHituyoTairyokuX/Y and JusokuRituX/Y
// of the building's storeys. Reads the balcony and attic tables (SikakuTanbuSyukei,
// KoyaTanbuSyukei) and the end-quarter strengths TanbuTairyokuX/Y as they stand. Without any
// floor group nothing after the area reset is recomputed.
void Jusoku4bunkatuKeisan(Project& p);

}  // namespace kenmora
