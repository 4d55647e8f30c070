// The load and height values of the building-code required strength and the precise score:
// YukaKajuData holds the load panel's boxes as typed (slots 3..43) and the per-storey sums the
// panel shows (slots 52..66); the building height follows from the storey heights.
#pragma once

#include "model/project.h"

namespace kenmora {

// Slot k of YukaKajuData read as a number: the leading number of its text, 0 when none.
double KajuSuti(const Project& p, int slot);

// Recomputes what follows from the boxes, as a read data file needs: for storey s = 1..3 slot
// 3s+49 the roof load (slot 5s+1), 3s+50 outer plus inner wall (5s+2 + 5s+3), 3s+51 floor plus
// live load (5s+4 + 5s+5), 2s+59 the balcony load (2s+20) and 2s+60 the attic-storage load
// (2s+21), each as a number (a load typed with three decimals keeps them; the panel shows the
// sums with two); and TatemonoTakasa = slot 3 + slot 4 + slot 5.
void KajuGokeiKeisan(Project& p);

// The snow surcharge load S (kN/m²) of a roof of pitch tan β = `koubai` for the deepest snow d (m),
// the unit weight w, the reduction r and the eaves factor k: with μb = √cos(1.5 β),
// Fix(100 × μb × k × r × d × w) / 100, the product taken in the order d × w × r × k × μb × 100.
double sekisetuWarimasi(double d, double w, double r, double k, double koubai);

}  // namespace kenmora
