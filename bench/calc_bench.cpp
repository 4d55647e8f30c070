#include <benchmark/benchmark.h>

#include "base/vb.h"

// Formatting runs for every caption of every recalculation.
static void BM_Format(benchmark::State& state) {
    double x = 2.675;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kenmora::vb::Format(x, "0.00"));
        x += 1e-9;
    }
}
BENCHMARK(BM_Format);
