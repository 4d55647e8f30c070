#include <benchmark/benchmark.h>

#include "base/messages.h"
#include "joints/setugo_zentai.h"
#include "model/project.h"
#include "settings/settei.h"
#include "model_row_fixture.h"

using namespace kenmora;

namespace {

// A three-storey building 44.59 m x 9.1 m close to the table's limits: floors of every storey,
// axis lines every 1820 mm both ways (6 horizontal, 25 vertical, all carrying walls), on every
// line of every storey braced walls of 1820 mm with joint specifications, storey-2 beams, single
// columns between the walls, corner-column marks, through columns and two diagonal lines with
// walls of their own: 880 entity rows, 50 X and 11 Y positions.
// With short walls: storeys 1 and 2 only, every X wall in two pieces of 455 and 1365 mm, so that
// the short piece counts only as it continues the long one (885 rows).
struct Building {
    Project p;
    SetteiData s;

    int entity(int k, double x1, double y1, double x2, double y2, int kai) {
        return kenmora::testing::addRow(p, k, x1, y1, x2, y2, kai);
    }
    void wall(double x1, double y1, double x2, double y2, int kai, double bairitu, int brace, int siyo) {
        int r = entity(kind::TairyokuKabe, x1, y1, x2, y2, kai);
        auto& z = p.ZumenData;
        z(col::KabeHoko, r) = Cell::integer(y1 == y2 ? 1 : x1 == x2 ? 2 : 3);
        z(col::KabeBairitu, r) = Cell::dbl(bairitu);
        z(col::SujikaiHoko, r) = Cell::integer(int16_t(brace));
        z(col::KabeSetugoSiyo, r) = Cell::integer(int16_t(siyo));
        z(col::KabeKaiko, r) = Cell::integer(int16_t(r % 9 == 0));
    }
    void axis(int syubetu, double at, int no) {
        int r = ++p.TorisinSu;
        auto& t = p.TorisinData;
        const bool h = syubetu == 2;
        t(torisin::TorisinSyubetu, r) = Cell::integer(int16_t(syubetu));
        t(torisin::TorisinX1, r) = Cell::dbl(h ? -100000 : at);
        t(torisin::TorisinY1, r) = Cell::dbl(h ? at : -100000);
        t(torisin::TorisinX2, r) = Cell::dbl(h ? 100000 : at);
        t(torisin::TorisinY2, r) = Cell::dbl(h ? at : 100000);
        t(torisin::TorisinIro, r) = Cell::integer(2);
        t(torisin::TorisinNo, r) = Cell::integer(int16_t(no));
        (h ? p.TorisinSuY : p.TorisinSuX)++;
    }

    // `w`: the length in mm; shorter buildings keep the same bays, lines and walls per metre.
    explicit Building(bool tanKabe = false, double w = 44590) {
        const double d = 9100;
        const int kaiSu = tanKabe ? 2 : 3;
        p.KaisuNO = int16_t(kaiSu - 1);
        const char* codes[] = {"(い)", "(ろ)", "(は)", "(に)", "(ほ)", "(へ)", "(と)", "(ち)", "(り)", "(ぬ)", "-"};
        for (int i = 0; i < 11; ++i) p.KanamonoKazu(i, 0) = Cell::str(codes[i]);
        for (int kai = 1; kai <= kaiSu; ++kai) {
            entity(kind::SikakuYuka, 0, 0, w, 0, kai);
            entity(kind::SikakuYuka, w, 0, w, d, kai);
            entity(kind::SikakuYuka, w, d, 0, d, kai);
            entity(kind::SikakuYuka, 0, d, 0, 0, kai);
        }
        int no = 0;
        for (double y = 0; y <= d; y += 1820) axis(2, y, ++no);
        no = 0;
        for (double x = 0; x <= w; x += 1820) axis(1, x, ++no);
        for (int kai = 1; kai <= kaiSu; ++kai) {
            for (double y = 0; y <= d; y += 1820) {
                for (double x = 0; x + 1820 <= w; x += 1820) {
                    const double bairitu = 1.5 + (int(x / 1820) % 4) * 0.5;
                    const int brace = int(x / 1820) % 10, siyo = 1 + int(y / 1820) % 4;
                    if (tanKabe) {
                        wall(x, y, x + 455, y, kai, bairitu, brace, siyo);
                        wall(x + 455, y, x + 1820, y, kai, bairitu, brace, siyo);
                    } else {
                        wall(x, y, x + 1820, y, kai, bairitu, brace, siyo);
                    }
                }
                if (kai == 2) entity(kind::Hari, 0, y, w, y, kai);
            }
            for (double x = 0; x <= w; x += 1820)
                for (double y = 0; y + 1820 <= d; y += 1820)
                    wall(x, y, x, y + 1820, kai, 2.0 + (int(y / 1820) % 3) * 0.5, int(x / 1820) % 10, 1 + int(x / 1820) % 4);
        }
        for (double x = 910; x < w; x += 1820) entity(kind::Tantyu, x, 0, x, 0, 1);
        entity(kind::Tantyu, w, 0, w, 0, 1);
        for (double y = 910; y < d; y += 1820) entity(kind::Tantyu, 0, y, 0, y, 1);
        for (int kai = 1; kai <= 2; ++kai)
            for (double x : {0.0, w})
                for (double y : {0.0, d}) entity(kind::DesumiHasira, x, y, x, y, kai);
        for (double x = 0; x <= w; x += 3640) entity(kind::ToshiHasira, x, 0, x, 0, 1);
        // Two diagonal lines across the first bays, each with walls of storeys 1 and 2.
        auto diagonal = [&](double x1, double y1, double x2, double y2) {
            int r = ++p.NanameTorisinSu;
            auto& t = p.NanameTorisinData;
            t(torisin::NanameTorisinSyubetu, r) = Cell::integer(3);
            t(1, r) = Cell::dbl(x1);
            t(2, r) = Cell::dbl(y1);
            t(3, r) = Cell::dbl(x2);
            t(4, r) = Cell::dbl(y2);
            for (int kai = 1; kai <= 2; ++kai) wall(x1, y1, x2, y2, kai, 2.0, 4, 2);
        };
        diagonal(0, 0, 3640, 1820);
        diagonal(7280, 0, 10920, 1820);
    }
};

// The window's whole-building joint run, once per iteration, on a building already made.
void wholeRuns(benchmark::State& state, Building& b) {
    SetugoRun run(SetugoGawa::Window);
    DefaultAnswers msg;
    for (auto _ : state) {
        b.p.KanamonoKekkaAri = false;
        SetugoKekkaKeisan(run, b.p, b.s, msg, false);
        benchmark::DoNotOptimize(b.p.KanamonoKazu(6, 1));
    }
}

void BM_SetugoKekkaKeisan(benchmark::State& state) {
    Building b;
    wholeRuns(state, b);
    state.counters["entities"] = b.p.ZumenDataSu;
    state.counters["Xpos"] = b.p.SetugoGridSuX;
    state.counters["Ypos"] = b.p.SetugoGridSuY;
}
BENCHMARK(BM_SetugoKekkaKeisan)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The same run on buildings of 6, 12, 18 and 24.5 bays (~230 to 880 rows): the time per row should
// not grow with the rows.
void BM_SetugoKekkaKeisanRows(benchmark::State& state) {
    Building b(false, 1820.0 * double(state.range(0)) + 910);
    wholeRuns(state, b);
    state.counters["rows"] = b.p.ZumenDataSu;
    state.counters["per_row"] = benchmark::Counter(double(b.p.ZumenDataSu) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SetugoKekkaKeisanRows)->Arg(6)->Arg(12)->Arg(18)->Arg(24)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same run when half of the walls are short pieces that count only next to another wall.
void BM_SetugoKekkaKeisanTanKabe(benchmark::State& state) {
    Building b(true);
    wholeRuns(state, b);
    state.counters["entities"] = b.p.ZumenDataSu;
}
BENCHMARK(BM_SetugoKekkaKeisanTanKabe)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_InsatuSetugoKeisan(benchmark::State& state) {
    Building b;
    SetugoRun run(SetugoGawa::Print);
    DefaultAnswers msg;
    for (auto _ : state) {
        InsatuSetugoKeisan(run, b.p, b.s, msg, true);
        benchmark::DoNotOptimize(b.p.KanamonoKazu(6, 1));
    }
}
BENCHMARK(BM_InsatuSetugoKeisan)->Unit(benchmark::kMillisecond);

}  // namespace
