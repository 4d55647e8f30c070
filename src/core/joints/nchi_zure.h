// Column-offset correction: a storey-2 column with no storey-1 column under it (an offset upper
// column) has its N carried down onto a storey-1 column near it on the same line.
#pragma once

#include "joints/nchi_line.h"

namespace kenmora {

// Near stage: storey-1 columns at most 300 mm away, 3 positions back and ahead.
void HasiraZureHosei(NchiLine& line, bool sekisetu);
// Far stage: storey-1 columns over 300 mm and at most 1000 mm away that took no near carrying,
// 5 positions back and ahead. The first step of KanamonoKettei.
void HasiraZureHoseiFar(NchiLine& line, bool sekisetu);

}  // namespace kenmora
