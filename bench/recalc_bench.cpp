#include <benchmark/benchmark.h>

#include "calc/hituyo_tairyoku.h"
#include "calc/hoyu_tairyoku.h"
#include "model_row_fixture.h"

using namespace kenmora;

namespace {

// A three-storey project with a full entity table: six rectangular floors per storey and walls on a
// 455 mm grid, each line a repeat of a long wall, a window-type wall with an opening, a short wall,
// a wall and a sweep-out wall with an opening, so that the short-wall and the opening tests scan
// the table for two walls in five.
Project fullProject() {
    Project p;
    p.KaisuNO = 2;
    p.RenKabeSanteiChk = true;
    p.survey.Check3[5] = 1;
    auto row = [&](int kind, double x1, double y1, double x2, double y2, int kai) {
        return kenmora::testing::addRow(p, kind, x1, y1, x2, y2, kai);
    };
    for (int kai = 1; kai <= 3; ++kai) {
        for (int i = 0; i < 6; ++i) {
            double x = 3640.0 * (i % 3), y = 3640.0 * (i / 3);
            int no = ++p.SikakuYukaSu;
            for (int e = 0; e < 4; ++e) {
                double xs[] = {x, x + 3640, x + 3640, x}, ys[] = {y, y, y + 3640, y + 3640};
                int r = row(kind::SikakuYuka, xs[e], ys[e], xs[(e + 1) % 4], ys[(e + 1) % 4], kai);
                p.ZumenData(col::ZumenNo, r) = Cell::integer(int16_t(no));
                p.ZumenData(col::ZumenMei, r) = Cell::str("洋室");
            }
        }
    }
    const double lengths[] = {1820, 910, 455, 1365, 910};
    const int kaiko[] = {0, 1, 0, 0, 1};
    const int syurui[] = {1, 1, 1, 1, 2};
    for (int kai = 1; kai <= 3 && p.ZumenDataSu < kZumenMax; ++kai) {
        for (int line = 0; line < 31 && p.ZumenDataSu < kZumenMax; ++line) {
            const bool x = line < 16;
            const double across = 455.0 * (x ? line : line - 16);
            double along = 0;
            for (int k = 0; k < 10 && p.ZumenDataSu < kZumenMax; ++k) {
                const double len = lengths[k % 5];
                int r = x ? row(kind::TairyokuKabe, along, across, along + len, across, kai)
                          : row(kind::TairyokuKabe, across, along, across, along + len, kai);
                CellTable& z = p.ZumenData;
                z(col::ZumenNo, r) = Cell::integer(int16_t(1 + k % 4));
                z(col::KabeHoko, r) = Cell::integer(x ? 1 : 2);
                z(col::KabeKijunTairyoku, r) = Cell::dbl(1.0 + 0.7 * (k % 4));
                z(col::KabeSetugoSiyo, r) = Cell::integer(int16_t(1 + k % 4));
                z(col::KabeRekka, r) = Cell::integer(int16_t(1 + k % 3));
                z(col::KabeKaiko, r) = Cell::integer(int16_t(kaiko[k % 5]));
                z(col::KabeKaikoSyurui, r) = Cell::integer(int16_t(syurui[k % 5]));
                z(col::KabeTaka, r) = Cell::dbl(2.73);
                along += len;
            }
        }
    }
    return p;
}

}  // namespace

// The full recalculation of both halves; the board runs it on every redraw.
static void BM_FullRecalculation(benchmark::State& state) {
    Project p = fullProject();
    SetteiData settei;
    for (auto _ : state) {
        HituyoTairyokuKeisan(p, settei);
        HoyuTairyokuKeisan(p, settei);
        benchmark::DoNotOptimize(p.HoyuTairyokuX[1]);
    }
    state.counters["rows"] = p.ZumenDataSu;
    state.counters["records"] = p.KabeListX[1].Su() + p.KabeListY[1].Su() + p.KabeListX[2].Su() +
                                p.KabeListY[2].Su() + p.KabeListX[3].Su() + p.KabeListY[3].Su();
}
BENCHMARK(BM_FullRecalculation)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The yardstick of the recalculation: the numeric cells of the entity rows that it reads, each
// once through CellTable::num, summed. Those are every row's kind, ends and number; a bearing
// wall's storey, direction, base strength, joint, deterioration, opening, opening type, foundation
// and height; a floor's storey, angle and counting attribute, read on its last row. (A memory trace
// of one recalculation of this project gives the same 14 406 cells.)
static void BM_PlainPass(benchmark::State& state) {
    Project p = fullProject();
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(z, p.ZumenDataSu);
    static constexpr int kZenGyo[] = {col::ZumenSyubetu, col::ZumenX1, col::ZumenY1,
                                      col::ZumenX2,      col::ZumenY2, col::ZumenNo};
    static constexpr int kKabe[] = {col::ZumenKai,     col::KabeHoko,        col::KabeKijunTairyoku,
                                    col::KabeSetugoSiyo, col::KabeRekka,      col::KabeKaiko,
                                    col::KabeKaikoSyurui, col::KabeKisoSiyo, col::KabeTaka};
    static constexpr int kYuka[] = {col::ZumenKai, col::YukaKaitenKaku, col::YukaZokusei};
    int cells = 0;
    for (auto _ : state) {
        double sum = 0;
        cells = 0;
        // A floor's own cells wait until the next row shows that its last row has passed.
        int yuka = 0;
        double yukaNo = 0;
        auto yukaYomu = [&] {
            for (int f : kYuka) sum += z.num(f, yuka);
            cells += int(std::size(kYuka));
            yuka = 0;
        };
        for (int r = 1; r <= n; ++r) {
            double syubetu = 0, no = 0;
            for (int f : kZenGyo) {
                const double v = z.num(f, r);
                if (f == col::ZumenSyubetu) syubetu = v;
                if (f == col::ZumenNo) no = v;
                sum += v;
                ++cells;
            }
            const bool isYuka = syubetu == kind::SikakuYuka;
            if (yuka != 0 && !(isYuka && no == yukaNo)) yukaYomu();
            if (isYuka) {
                yuka = r;
                yukaNo = no;
            } else if (syubetu == kind::TairyokuKabe) {
                for (int f : kKabe) sum += z.num(f, r);
                cells += int(std::size(kKabe));
            }
        }
        if (yuka != 0) yukaYomu();
        benchmark::DoNotOptimize(sum);
    }
    state.counters["cells"] = cells;
}
BENCHMARK(BM_PlainPass)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The wider pass that served as the yardstick before: every numeric cell of the rows in use,
// 38 928 cells against the 14 406 the recalculation reads. Kept so earlier ratios can be compared.
static void BM_PlainPassAllFields(benchmark::State& state) {
    Project p = fullProject();
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(z, p.ZumenDataSu);
    int cells = 0;
    for (auto _ : state) {
        double sum = 0;
        cells = 0;
        for (int r = 1; r <= n; ++r)
            for (int f = 0; f < z.fields(); ++f) {
                if (!z(f, r).isNumber()) continue;
                sum += z.num(f, r);
                ++cells;
            }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["cells"] = cells;
}
BENCHMARK(BM_PlainPassAllFields)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The second half alone.
static void BM_HoyuTairyokuKeisan(benchmark::State& state) {
    Project p = fullProject();
    SetteiData settei;
    HituyoTairyokuKeisan(p, settei);
    for (auto _ : state) {
        HoyuTairyokuKeisan(p, settei);
        benchmark::DoNotOptimize(p.HoyuTairyokuX[1]);
    }
}
BENCHMARK(BM_HoyuTairyokuKeisan)->Unit(benchmark::kMicrosecond);

// The same with the reduction by the storeys at each wall's position, which looks for floors of the
// storeys above every wall of storeys 1 and 2.
static void BM_FullRecalculationKabeItiKaisu(benchmark::State& state) {
    Project p = fullProject();
    p.KabeItiKaisuChk = true;
    SetteiData settei;
    for (auto _ : state) {
        HituyoTairyokuKeisan(p, settei);
        HoyuTairyokuKeisan(p, settei);
        benchmark::DoNotOptimize(p.HoyuTairyokuX[1]);
    }
}
BENCHMARK(BM_FullRecalculationKabeItiKaisu)->Unit(benchmark::kMicrosecond);

namespace {

// `rows` entity rows over three storeys, each storey a floor and walls standing on two lines only:
// half of them one after the other along y = 0, half along x = 0, the same repeat of long, short
// and opening walls as above, so that every short or opening wall asks its line's other walls.
Project oneLineProject(int rows) {
    Project p;
    p.KaisuNO = 2;
    p.RenKabeSanteiChk = true;
    p.survey.Check3[5] = 1;
    auto row = [&](int kind, double x1, double y1, double x2, double y2, int kai) {
        return kenmora::testing::addRow(p, kind, x1, y1, x2, y2, kai);
    };
    const double lengths[] = {1820, 910, 455, 1365, 910};
    const int kaiko[] = {0, 1, 0, 0, 1};
    const int syurui[] = {1, 1, 1, 1, 2};
    const int perStorey = rows / 3;
    for (int kai = 1; kai <= 3; ++kai) {
        const int no = ++p.SikakuYukaSu;
        const double xs[] = {0, 9100, 9100, 0}, ys[] = {0, 0, 9100, 9100};
        for (int e = 0; e < 4; ++e) {
            const int r = row(kind::SikakuYuka, xs[e], ys[e], xs[(e + 1) % 4], ys[(e + 1) % 4], kai);
            p.ZumenData(col::ZumenNo, r) = Cell::integer(int16_t(no));
            p.ZumenData(col::ZumenMei, r) = Cell::str("洋室");
        }
        double along[2] = {0, 0};
        for (int k = 0; k < perStorey - 4; ++k) {
            const bool x = k % 2 == 0;
            const double len = lengths[(k / 2) % 5];
            double& a = along[x ? 0 : 1];
            const int r = x ? row(kind::TairyokuKabe, a, 0, a + len, 0, kai) : row(kind::TairyokuKabe, 0, a, 0, a + len, kai);
            CellTable& z = p.ZumenData;
            z(col::ZumenNo, r) = Cell::integer(int16_t(1 + k % 4));
            z(col::KabeHoko, r) = Cell::integer(x ? 1 : 2);
            z(col::KabeKijunTairyoku, r) = Cell::dbl(1.0 + 0.7 * (k % 4));
            z(col::KabeSetugoSiyo, r) = Cell::integer(int16_t(1 + k % 4));
            z(col::KabeRekka, r) = Cell::integer(int16_t(1 + k % 3));
            z(col::KabeKaiko, r) = Cell::integer(int16_t(kaiko[(k / 2) % 5]));
            z(col::KabeKaikoSyurui, r) = Cell::integer(int16_t(syurui[(k / 2) % 5]));
            z(col::KabeTaka, r) = Cell::dbl(2.73);
            a += len;
        }
    }
    return p;
}

}  // namespace

// The full recalculation when every storey's walls stand on one X and one Y line: the time should
// grow with the rows, not with their square.
static void BM_FullRecalculationOneLine(benchmark::State& state) {
    Project p = oneLineProject(int(state.range(0)));
    SetteiData settei;
    for (auto _ : state) {
        HituyoTairyokuKeisan(p, settei);
        HoyuTairyokuKeisan(p, settei);
        benchmark::DoNotOptimize(p.HoyuTairyokuX[1]);
    }
    state.counters["rows"] = p.ZumenDataSu;
}
BENCHMARK(BM_FullRecalculationOneLine)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
