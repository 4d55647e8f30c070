// The editor's work on a click over a full storey: each snap kind, the line search that finds
// nothing in wall input (both passes, every ring) and the crossing list's build.
#include <benchmark/benchmark.h>

#include "board/kyuchaku.h"
#include "model_row_fixture.h"

using namespace kenmora;

namespace {

struct NoSignals final : EditorSignals {
    DefaultAnswers msg;
    void beep() override {}
    Messages& messages() override { return msg; }
};

// 1000 rows on storey 1: walls of 910 mm on a grid (they meet only at their ends), with
// `nagasa` long auxiliary lines crossing them in their middles.
struct FullStorey {
    Project p;
    SetteiData settei;
    EditorState st;
    NoSignals sig;

    explicit FullStorey(int nagasa) {
        p.display.HyojiKai = 1;
        p.display.NyuryokuMode = 1;
        p.display.ToolNo = 8;
        const double m = 910;
        const int kabe = kZumenMax - nagasa;
        for (int j = 0; p.ZumenDataSu < kabe / 2; ++j)
            for (int i = 0; i < 22 && p.ZumenDataSu < kabe / 2; ++i)
                testing::addRow(p, kind::TairyokuKabe, i * m, j * m, (i + 1) * m, j * m, 1);
        for (int i = 0; p.ZumenDataSu < kabe; ++i)
            for (int j = 0; j < 22 && p.ZumenDataSu < kabe; ++j)
                testing::addRow(p, kind::TairyokuKabe, i * m, j * m, i * m, (j + 1) * m, 1);
        for (int k = 0; p.ZumenDataSu < kZumenMax; ++k) {
            const double c = m / 2 + (k / 2) * m;
            if (k % 2 == 0) testing::addRow(p, kind::Hojosen, -100, c, 25 * m, c, 1);
            else testing::addRow(p, kind::Hojosen, c, -100, c, 25 * m, 1);
        }
    }
    void snap(int mode, double x, double y) {
        st.NyuryokuTenX = x;
        st.NyuryokuTenY = y;
        KyuchakuEnv e{p, settei, st, sig, mode};
        KyuchakuHosei(e);
    }
};

// A click near the middle of the plan, off the grid points, for each snap kind.
void BM_Kyuchaku(benchmark::State& state) {
    FullStorey f(40);
    const int mode = int(state.range(0));
    if (mode == kyuchaku::Koten) KotenListSakusei(f.p, f.st);
    f.st.SyutenX = 5000;
    f.st.SyutenY = 3000;
    for (auto _ : state) {
        f.snap(mode, 9150, 4600);
        benchmark::DoNotOptimize(f.st.NyuryokuTenX);
    }
}
BENCHMARK(BM_Kyuchaku)
    ->ArgName("KyuchakuMode")
    ->DenseRange(kyuchaku::Tanten, kyuchaku::Suityokuten)
    ->Unit(benchmark::kMicrosecond);

// Wall input, a click far from every line: both passes over every ring.
void BM_SenSentakuKabeMiss(benchmark::State& state) {
    FullStorey f(40);
    for (auto _ : state) {
        f.st.NyuryokuTenX = -3000;
        f.st.NyuryokuTenY = -3000;
        SenSentaku(f.p, f.settei, f.st, kyuchaku::Jiyu);
        benchmark::DoNotOptimize(f.st.SenSentakuGyo);
    }
}
BENCHMARK(BM_SenSentakuKabeMiss)->Unit(benchmark::kMicrosecond);

// The crossing list of a full storey: without crossings (every pair tested) and with long lines
// crossing the walls (the build stops at its cap).
void BM_KotenListSakusei(benchmark::State& state) {
    FullStorey f(int(state.range(0)));
    for (auto _ : state) {
        KotenListSakusei(f.p, f.st);
        benchmark::DoNotOptimize(f.st.KotenSu);
    }
    state.counters["KotenSu"] = f.st.KotenSu;
}
BENCHMARK(BM_KotenListSakusei)->ArgName("nagasa")->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
