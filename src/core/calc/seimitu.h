// The structural score of the precise method 1 (精密診断法１): from the stiffness of the wall lists
// the eccentricity ratio and its reduction Fe (with the storey's average floor multiplier), the
// storey drift, the stiffness ratio and its reduction Fs, the held strength Qd = Fe × Fs × Qw and
// the score Qd / Qr with its judgement, written to the per-storey arrays and to the score table
// Label7(51..101).
#pragma once

#include "model/project.h"

namespace kenmora {

// A storey's drift from its required strength Qr and stiffness sum K > 0: Qr / K truncated to
// thousandths.
double SoKanHenkeiKaku(double Qr, double K);

// Held strength Qd = Fe × (Fs × Qw), truncated to hundredths after a guard of 0.01, kN.
double seimituHoyuTairyoku(double Fe, double Fs, double Qw);

// Reciprocal rs of a storey's drift from the required strength Qr and the stiffness sum K of a
// direction, with the drift `kaku` as stored (K > 0: Qr / K truncated to thousandths; K = 0: 1).
// A drift that truncates to 0 under a positive stiffness takes its reciprocal from the unrounded
// drift, so a very stiff storey is not the one reduced most; 0 when there is no positive drift.
double GyakuSu(double kaku, double Qr, double K);

// Fs for a stiffness ratio Rs: Fix(1000 / (2 − Rs / 0.6)) / 1000 below 0.6, else 1.
double GoseiTeigen(double Rs);

// SuiheiKomenSyukei: the floor-diaphragm tables and each storey's average floor multiplier from
// the floor-stiffness regions (kind 13) of the entity table. An index outside its table (storey,
// region line, specification or brace number) marks or stores nothing.
void SuiheiKomenSyukei(Project& p);

// SeimituHyotenKeisan: the score step for storeys 1..3 (the caller has preset
// SeimituKyoyoHensinKyoriX/Y to 5000).
void SeimituHyotenKeisan(Project& p);

}  // namespace kenmora
