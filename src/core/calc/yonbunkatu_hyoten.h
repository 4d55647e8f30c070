// The four-division score (general method, required strength with the layout judged by wall
// sufficiency): end-quarter areas and sufficiency ratios, the layout factor eKfl of each storey
// and direction from the ratios of its two end quarters, the held strength edQu and the result
// strip Label7 with the scores and judgements.
#pragma once

#include "model/project.h"

namespace kenmora {

// Layout factor eKfl, three decimals, from the sufficiency ratios of the two end quarters of a
// direction and the effective floor class 1..3 (yukaKyu: a 4 m void lowers the class one step).
double yonbunHaitiTeigen(double R0, double R1, int kyu);

// Held strength edQu = dK × (eKfl × Q) truncated to hundredths, kN.
double yonbunHoyuTairyoku(double dK, double eKfl, double Q);
// The score step: balcony, attic and sufficiency steps, then HaitiTeigenX/Y and HoyuTairyokuX/Y
// of the building's storeys (storey 1 not when the ground storey is not timber) and the whole
// result strip. Reads the end-quarter strengths of the last wall collection.
void Hyoten4bunkatuKeisan(Project& p);

}  // namespace kenmora
