/*
 * Times HoyuTairyokuKeisan alone on a project that seimituProject builds once, outside the timed
 * loop. The builder fills the entity table with 600 walls, 200 columns and 200 dampers, then
 * writes the per-storey figures by hand, because HituyoTairyokuKeisan is not called here. Every
 * timed pass recalculates the same project, so what one pass leaves in it is there for the next.
 */
#include <benchmark/benchmark.h>

#include "calc/hoyu_tairyoku.h"
#include "calc/kabe_siyo.h"
#include "model_row_fixture.h"

using namespace kenmora;

namespace {

// A three-storey traditional house in the precise method whose entity table is full: straight and
// diagonal walls, independent columns, joint-type and wall-type dampers (straight and diagonal).
Project seimituProject() {
    Project p;
    p.KaisuNO = 2;
    p.SindanHohoNO = 2;
    p.KohoNO = 2;
    p.SeisinSigutiChk = true;
    p.SeisinSigutiTairyoku = 12.5;
    p.SeisinSigutiGosei = 800;
    p.SeisinKabeAri = true;
    using namespace siyo;
    p.KabeSiyoData(SiyoJikugumiYoso, 0) = Cell::str("土塗壁70≦t<90 筋かい 45*90");
    p.KabeSiyoData(SiyoJikugumiTairyoku, 0) = Cell::str("3.5");
    p.KabeSiyoData(SiyoJikugumiGosei, 0) = Cell::str("680");
    p.KabeSiyoData(SiyoGaihekiTairyoku, 0) = Cell::str("1.2");
    p.KabeSiyoData(SiyoGaihekiGosei, 0) = Cell::str("300");
    p.KabeSiyoData(SiyoTeigenRitu, 0) = Cell::str("0.8");
    p.KabeSiyoData(SiyoSujikaiTeigenTairyoku, 0) = Cell::str("1.52");
    p.KabeSiyoData(SiyoSujikaiTeigenGosei, 0) = Cell::str("300");
    CellTable& z = p.ZumenData;
    auto row = [&](int kind, double x1, double y1, double x2, double y2, int kai) {
        return kenmora::testing::addRow(p, kind, x1, y1, x2, y2, kai);
    };
    // Storey and direction both follow i % 3: storey 1 gets walls along x, storey 2 along y and
    // storey 3 diagonals. The grid points repeat after 200 rows, yet no wall does: i = 0, 200 and
    // 400 all start at (0, 0), but fall on storeys 1, 3 and 2.
    for (int i = 0; i < 600; ++i) {
        const int kai = 1 + i % 3;
        const double x = 910.0 * (i % 20), y = 910.0 * (i / 20 % 10);
        const int k = i % 3;
        const int r = k == 0 ? row(4, x, y, x + 1820, y, kai)
                      : k == 1 ? row(4, x, y, x, y + 1820, kai)
                               : row(4, x, y, x + 1820, y + 910, kai);
        z(col::ZumenNo, r) = Cell::integer(1);
        z(col::KabeKijunTairyoku, r) = Cell::dbl(4.7);
        z(col::KabeKijunGosei, r) = Cell::dbl(980);
        z(col::KabeSetugoSiyo, r) = Cell::integer(int16_t(1 + i % 4));
        z(col::KabeRekka, r) = Cell::integer(int16_t(1 + i % 3));
        z(col::KabeTaka, r) = Cell::dbl(2.73);
        z(col::KabeSotoYosoTaka, r) = Cell::dbl(i % 5 == 0 ? 2.2 : 0);
    }
    for (int i = 0; i < 200; ++i) {
        const int r = row(6, 455.0 * (i % 40), 910.0 * (i / 40), 0, 0, 1 + i % 3);
        // Cells 15, 16, 22 and 23 take 1 or 2, the other five 1 to 6. For i = 0, cell 9 gets 1 + 9
        // % 6 = 4 and cell 15 gets 1 + 15 % 2 = 2.
        for (int c : {9, 10, 11, 15, 16, 17, 22, 23, 24})
            z(c, r) = Cell::integer(int16_t(1 + (i + c) % (c == 15 || c == 22 ? 2 : c == 16 || c == 23 ? 2 : 6)));
    }
    for (int i = 0; i < 100; ++i) {
        const int r = row(200, 910.0 * (i % 10), 910.0 * (i / 10), 0, 0, 1 + i % 3);
        z(10, r) = Cell::integer(int16_t(i % 8));
    }
    for (int i = 0; i < 100; ++i) {
        const double x = 910.0 * (i % 10), y = 1820.0 * (i / 10);
        const bool naname = i % 4 == 0;
        // The row's own point is the middle of the damper wall and its ends go into the four cells
        // from SeisinKabeX1 on, so both must be changed together. For i = 0 the diagonal runs from
        // (0, 0) to (1820, 910) and the point is (910, 455).
        const int r = row(201, x + 910, y + (naname ? 455 : 0), 0, 0, 1 + i % 3);
        z(col::KabeHoko, r) = Cell::integer(naname ? 3 : 1);
        z(col::KabeKijunTairyoku, r) = Cell::dbl(2.0);
        z(col::KabeKijunGosei, r) = Cell::dbl(400);
        z(col::KabeSetugoSiyo, r) = Cell::integer(2);
        z(col::KabeRekka, r) = Cell::integer(1);
        z(col::SeisinKabeX1, r) = Cell::dbl(x);
        z(col::SeisinKabeX1 + 1, r) = Cell::dbl(y);
        z(col::SeisinKabeX1 + 2, r) = Cell::dbl(x + 1820);
        z(col::SeisinKabeX1 + 3, r) = Cell::dbl(y + (naname ? 910 : 0));
    }
    for (int s = 1; s <= 3; ++s) {
        p.HituyoTairyoku[s] = 40.0 * (4 - s);
        p.YukaMenseki[s] = 80;
        p.JusinX[s] = 9000;
        p.JusinY[s] = 4500;
        p.HeimenMaxX[s] = 18200;
        p.HeimenMaxY[s] = 9100;
    }
    return p;
}

}  // namespace

// The second half of every recalculation, precise method, on a full entity table.
static void BM_HoyuTairyokuKeisanSeimitu(benchmark::State& state) {
    Project p = seimituProject();
    SetteiData settei;
    for (auto _ : state) {
        HoyuTairyokuKeisan(p, settei);
        benchmark::DoNotOptimize(p.HoyuTairyokuX[1]);
    }
}
BENCHMARK(BM_HoyuTairyokuKeisanSeimitu)->Unit(benchmark::kMicrosecond);
