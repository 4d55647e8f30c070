// The one-storey test house that the hand-checked tests of each scoring method share: floor
// 7280 × 5460 mm on storey 1 and five walls of specifications ①, ② and ③:
//   X1  y = 0      x 0..3640      ①  joint Ⅱ
//   X2  y = 5460   x 0..1820      ②  joint Ⅲ
//   Xo  y = 5460   x 1820..3640   ③  window-type opening, next to X2
//   Y1  x = 0      y 0..5460      ①  joint Ⅰ
//   Y2  x = 7280   y 0..2730      ①  joint Ⅰ
// The specification table's values are the test's own.
#pragma once

#include "calc/kabe_siyo.h"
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

// A specification row of plywood: framework and base strength and stiffness as typed.
inline void siyoGyo(Project& p, int row, const char* tairyoku, const char* gosei) {
    using namespace siyo;
    p.KabeSiyoData(SiyoJikugumiYoso, row) = Cell::str("構造用合板");
    p.KabeSiyoData(SiyoJikugumiTairyoku, row) = Cell::str(tairyoku);
    p.KabeSiyoData(SiyoJikugumiGosei, row) = Cell::str(gosei);
    p.KabeSiyoData(SiyoKijunTairyoku, row) = Cell::str(tairyoku);
    p.KabeSiyoData(SiyoKijunGosei, row) = Cell::str(gosei);
}

// A floor-stiffness region drawn as a rectangle on storey 1: surface specification `siyo` with
// multiplier m, brace kind `hiuti` with multiplier b, area A m².
inline void yukaGousei(Project& p, int no, double x0, double y0, double x1, double y1, int siyo, double m, int hiuti,
                       double b, double A) {
    const double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    for (int e = 0; e < 4; ++e) {
        const int r = addRow(p, kind::YukaGousei, xs[e], ys[e], xs[(e + 1) % 4], ys[(e + 1) % 4], 1, no);
        CellTable& z = p.ZumenData;
        z(col::ZumenSenHaba, r) = Cell::dbl(m);
        z(col::YukaGouseiSiyo, r) = Cell::integer(int16_t(siyo));
        z(col::YukaGouseiMenseki, r) = Cell::dbl(A);
        z(col::YukaGouseiHiuti, r) = Cell::integer(int16_t(hiuti));
        z(col::YukaGouseiHiutiBairitu, r) = Cell::dbl(b);
    }
    p.YukaGouseiSu = int16_t(no);
}

}  // namespace kenmora::testing
