/*
 * Times the required-strength calculation on a full project and the joint reduction for one wall.
 * One builder makes the project; the first two benchmarks each take their own, and the second adds
 * inputs and switches the method before its loop. Each calculation rewrites the same project in
 * every iteration, so building it stays outside the measured time. The third needs no project,
 * just an input and a settings struct.
 */
#include <benchmark/benchmark.h>

#include "calc/hituyo_tairyoku.h"
#include "calc/setugo_teigen.h"
#include "model_row_fixture.h"

using namespace kenmora;

namespace {

// A three-storey project whose entity table is full of floor parts and attic storage.
Project fullProject() {
    Project p;
    p.KaisuNO = 2;
    int no = 0;
    auto edge = [&](int kind, double x1, double y1, double x2, double y2, int kai, int n, const char* name) {
        const int r = kenmora::testing::addRow(p, kind, x1, y1, x2, y2, kai, n);
        p.ZumenData(col::ZumenMei, r) = Cell::str(name);
    };
    // 250 parts of four edges fill 1000 rows. Every tenth is of kind 10, whose name cell holds a
    // number as text: i = 9 gives "1.4" on storey 1, while i = 7 gives "Bal" on storey 2.
    for (int i = 0; i < 250; ++i) {
        int kai = 1 + i % 3;
        int kind = i % 10 == 9 ? 10 : 2;
        const char* name = kind == 10 ? "1.4" : (i % 7 == 0 ? "Bal" : "洋室");
        double x = 910.0 * (i % 12), y = 910.0 * (i / 12);
        ++no;
        edge(kind, x, y, x + 910, y, kai, no, name);
        edge(kind, x + 910, y, x + 910, y + 910, kai, no, name);
        edge(kind, x + 910, y + 910, x, y + 910, kai, no, name);
        edge(kind, x, y + 910, x, y, kai, no, name);
    }
    p.SikakuYukaSu = int16_t(no);
    return p;
}

}  // namespace

// Runs on every edit and redraw.
static void BM_HituyoTairyokuKeisan(benchmark::State& state) {
    Project p = fullProject();
    SetteiData settei;
    for (auto _ : state) {
        HituyoTairyokuKeisan(p, settei);
        benchmark::DoNotOptimize(p.HituyoTairyoku[1]);
    }
}
BENCHMARK(BM_HituyoTairyokuKeisan)->Unit(benchmark::kMicrosecond);

// The same project with the building-code required strength.
static void BM_HituyoTairyokuKeisanSekourei(benchmark::State& state) {
    Project p = fullProject();
    p.HituyoTairyokuHohoNO = 1;
    // The indexes of the storeys don't overlap: s = 1 writes 3 and 52 to 54, s = 3 writes 5 and 58
    // to 60.
    for (int s = 1; s <= 3; ++s) {
        p.YukaKajuData[2 + s] = Cell::str("2.8");
        p.YukaKajuData[3 * s + 49] = Cell::str("0.95");
        p.YukaKajuData[3 * s + 50] = Cell::str("1.20");
        p.YukaKajuData[3 * s + 51] = Cell::str("2.00");
    }
    p.TatemonoTakasa = 8.4;
    SetteiData settei;
    for (auto _ : state) {
        HituyoTairyokuKeisan(p, settei);
        benchmark::DoNotOptimize(p.HituyoTairyoku[1]);
    }
}
BENCHMARK(BM_HituyoTairyokuKeisanSekourei)->Unit(benchmark::kMicrosecond);

// Once per wall and per wall label.
static void BM_SetugoTeigenKeisan(benchmark::State& state) {
    TeigenNyuryoku in;
    in.TeigenKai = 1;
    in.TeigenSetugoSiyo = 3;
    in.TeigenKisoSiyo = 2;
    in.TeigenRekka = 2;
    TeigenSettei s;
    s.KaisuNO = 1;
    s.SekisetuTiikiNO = 2;
    s.SaisinSekisetu = 1.7;
    double k = 0.5;
    for (auto _ : state) {
        in.TeigenKijunTairyoku = k;
        benchmark::DoNotOptimize(SetugoTeigenKeisan(in, s));
        // Varies the input so that the calls don't all repeat one value: 22 values from 0.5 to
        // 8.27, then 0.5 again.
        k = k > 8 ? 0.5 : k + 0.37;
    }
}
BENCHMARK(BM_SetugoTeigenKeisan);
