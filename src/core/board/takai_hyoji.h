// The adjacent-storey overlay: the storey below or above the displayed one, drawn in one light grey
// under the displayed storey's own layers while walls or columns are entered (Option9 on Frame17).
#pragma once

#include "board/layers.h"

namespace kenmora {

// The storey the overlay shows for the option chosen (0 下階表示, 2 上階表示; 0 when none is
// chosen, so that only the through columns appear); -1 for 当階表示, which draws nothing.
int takaiKai(int Option9, int HyojiKai);

// TakaiHyoji: floors, hanging walls, walls and columns of the overlaid storey and the through
// columns of every storey, in palette colour 29.
void TakaiHyoji(const BoardDraw& b);

}  // namespace kenmora
