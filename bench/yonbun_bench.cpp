/*
 * Times Hyoten4bunkatuKeisan on a synthetic project held in memory. A builder writes floor
 * outlines edge by edge as rows of ZumenData, and the benchmark runs HituyoTairyokuKeisan on them
 * once before the timed loop starts. The same project then serves each iteration, so later passes
 * work on a project the step has already processed.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "calc/hituyo_tairyoku.h"
#include "calc/yonbunkatu_hyoten.h"
#include "model_row_fixture.h"

using namespace kenmora;

namespace {

// Three storeys, each with 60 floors cut at the quarter lines: rectangles, turned rectangles,
// triangles, balconies and attic storage, 250 groups in all.
Project yukaProject() {
    Project p;
    p.KaisuNO = 2;
    p.HituyoTairyokuHohoNO = 3;
    p.Hitai1Chk = true;
    auto edge = [&](int kind, double x1, double y1, double x2, double y2, int kai, int no, const char* mei,
                    double rot, double l12, double l13) {
        const int r = kenmora::testing::addRow(p, kind, x1, y1, x2, y2, kai, no);
        CellTable& z = p.ZumenData;
        z(col::ZumenMei, r) = Cell::str(mei);
        z(col::YukaKaitenKaku, r) = Cell::dbl(rot);
        z(col::YukaSunpoX, r) = Cell::dbl(l12);
        z(col::YukaSunpoY, r) = Cell::dbl(l13);
    };
    for (int kai = 1; kai <= 3; ++kai) {
        // Four rows is the most one floor adds, so the check stops before an outline could be cut
        // off at kZumenMax.
        for (int i = 0; i < 60 && p.ZumenDataSu + 4 <= kZumenMax; ++i) {
            const double x = 1820.0 * (i % 10), y = 1820.0 * (i / 10);
            const int k = i % 5;
            if (k == 3) {
                // The number is shared by the floor's three edges and runs on across storeys
                // rather than restarting.
                int no = ++p.SankakuYukaSu;
                edge(kind::SankakuYuka, x, y, x + 1820, y, kai, no, "", 0, 0, 0);
                edge(kind::SankakuYuka, x + 1820, y, x, y + 1820, kai, no, "", 0, 0, 0);
                edge(kind::SankakuYuka, x, y + 1820, x, y, kai, no, "", 0, 0, 0);
                continue;
            }
            int no = ++p.SikakuYukaSu;
            const int kind = k == 4 ? kind::KoyaMonooki : kind::SikakuYuka;
            const char* mei = k == 4 ? "1.4" : k == 2 ? "Bal" : "";
            double cx[4], cy[4];
            if (k == 1) {  // turned by 30°: corners top-left, top-right, bottom-right, bottom-left
                // Bottom-left is the pivot: for i = 1 it is (2220, 100), which puts bottom-right
                // near (3519, 850) and top-left near (1720, 966).
                const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6), w = 1500, h = 1000;
                cx[3] = x + 400, cy[3] = y + 100;
                cx[2] = cx[3] + w * c, cy[2] = cy[3] + w * s;
                cx[0] = cx[3] - h * s, cy[0] = cy[3] + h * c;
                cx[1] = cx[0] + w * c, cy[1] = cy[0] + w * s;
            } else {
                cx[0] = x, cy[0] = y + 1820, cx[1] = x + 1820, cy[1] = y + 1820;
                cx[2] = x + 1820, cy[2] = y, cx[3] = x, cy[3] = y;
            }
            // The modulo joins the last corner back to the first. Both edges at a corner truncate
            // the same value to one decimal, so their ends match exactly.
            for (int e = 0; e < 4; ++e)
                edge(kind, std::trunc(cx[e] * 10) / 10, std::trunc(cy[e] * 10) / 10,
                     std::trunc(cx[(e + 1) % 4] * 10) / 10, std::trunc(cy[(e + 1) % 4] * 10) / 10, kai, no, mei,
                     k == 1 ? 30 : 0, 1500, 1000);
        }
    }
    return p;
}

}  // namespace

// The four-division score step on a full table: every clipping block for every storey.
static void BM_Hyoten4bunkatuKeisan(benchmark::State& state) {
    Project p = yukaProject();
    HituyoTairyokuKeisan(p, SetteiData{});
    for (auto _ : state) {
        Hyoten4bunkatuKeisan(p);
        // Keeps the compiler from discarding the result as unused.
        benchmark::DoNotOptimize(p.TanbuMenseki[0][1]);
    }
    state.counters["rows"] = p.ZumenDataSu;
}
BENCHMARK(BM_Hyoten4bunkatuKeisan)->Unit(benchmark::kMicrosecond);
