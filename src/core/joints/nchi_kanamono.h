// Hardware class and required joint capacity of every column of the line from its governing
// N value.
#pragma once

#include "base/cell.h"
#include "joints/nchi_line.h"

namespace kenmora {

// Class 0..10 of an N value: the bounds lie halfway between hundredths, so on whole hundredths
// class 0 is N <= 0.00, class 1 up to 0.65, ..., class 9 up to 5.60 and class 10 above.
int NchiKanamonoClass(double n);
// Required joint capacity in kN of the class of n: 0, 3.4, 5.1, 7.5, 8.5, 10, 15, 20, 25, 30,
// and 5.3 x N (not rounded) for class 10.
double NchiSetugoTairyoku(double n);

// Far offset stage, then capacity and code of every column with "有", the starred code of a
// carried value, and the cut of the values used to whole hundredths. The codes are row 0 of
// KanamonoKazu (class, 0).
void KanamonoKettei(NchiLine& line, bool sekisetu, const CellTable& KanamonoKazu);

}  // namespace kenmora
