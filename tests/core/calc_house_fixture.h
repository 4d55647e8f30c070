// The one-storey test house that the hand-checked tests of each scoring method share: floor
// 7280 × 5460 mm on storey 1 and five walls of specifications ①, ② and ③:
//   X1  y = 0      x 0..3640      ①  joint Ⅱ
//   X2  y = 5460   x 0..1820      ②  joint Ⅲ
//   Xo  y = 5460   x 1820..3640   ③  window-type opening, next to X2
//   Y1  x = 0      y 0..5460      ①  joint Ⅰ
//   Y2  x = 7280   y 0..2730      ①  joint Ⅰ
// The specification table's values are the test's own.
#pragma once

#include "calc_kabe_fixture.h"
#include "calc_plan_fixture.h"

namespace kenmora::testing {

inline void tesutoHausu(Plan& pl) {
    Project& p = pl.p;
    pl.rect(1, 0, 0, 7280, 5460);
    addKabe(p, 0, 0, 3640, 0, {.no = 1, .setugo = 2});
    addKabe(p, 0, 5460, 1820, 5460, {.no = 2, .setugo = 3});
    addKabe(p, 1820, 5460, 3640, 5460, {.no = 3, .kaiko = 1, .syurui = 1});
    addKabe(p, 0, 0, 0, 5460, {.no = 1});
    addKabe(p, 7280, 0, 7280, 2730, {.no = 1});
}

}  // namespace kenmora::testing
