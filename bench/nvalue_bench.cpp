/*
 * Times the calculation of one frame line's column tables. The constructor of the fixture builds
 * the project first, then selects a line, lets its range be computed from that project and fills
 * the two column tables by hand. The benchmarks keep this filled line as a master and assign it to
 * a working copy in each iteration, so every run starts from the same tables.
 */
#include <benchmark/benchmark.h>

#include "joints/nchi_bl.h"
#include "joints/nchi_keisan.h"
#include "model/project.h"
#include "settings/settei.h"
#include "model_row_fixture.h"

using namespace kenmora;

namespace {

// A three-storey house 45.5 m x 9.1 m on a 910 mm module: floors of every storey, beams on
// every X line of storeys 1 and 2, walls on every X and Y line; the X line at y = 0 carries 50
// column positions with braced walls of both storeys and a few offset upper columns.
struct House {
    Project p;
    SetteiData s;
    NchiLine line;

    // Floors, beams and marks use the defaults, which write zeros into their strength and brace
    // cells.
    void entity(int k, double x1, double y1, double x2, double y2, int kai, double bairitu = 0, int brace = 0) {
        const int r = kenmora::testing::addRow(p, k, x1, y1, x2, y2, kai);
        auto& z = p.ZumenData;
        z(col::KabeBairitu, r) = Cell::dbl(bairitu);
        z(col::SujikaiHoko, r) = Cell::integer(int16_t(brace));
    }

    // With `marks`, both ends of the line at y = 0 get corner-column rows on storeys 1 and 2;
    // without it the project has none.
    explicit House(bool marks) {
        // 44590 is 49 modules of 910, which gives the 50 column positions of the line, both ends
        // included.
        const double w = 44590, d = 9100;
        p.KaisuNO = 2;
        for (int kai = 1; kai <= 3; ++kai) {
            entity(kind::SikakuYuka, 0, 0, w, 0, kai);
            entity(kind::SikakuYuka, w, 0, w, d, kai);
            entity(kind::SikakuYuka, w, d, 0, d, kai);
            entity(kind::SikakuYuka, 0, d, 0, 0, kai);
        }
        for (int kai = 1; kai <= 3; ++kai)
            for (double y = 0; y <= d; y += 1820) {
                // Walls fill every other 1820 bay: x = 0, 3640 and so on to 40040, twelve on each
                // line and storey.
                for (double x = 0; x + 1820 <= w; x += 3640) entity(kind::TairyokuKabe, x, y, x + 1820, y, kai, 2.5, 1);
                if (kai < 3) entity(kind::Hari, 0, y, w, y, kai);
            }
        for (int kai = 1; kai <= 3; ++kai)
            for (double x = 0; x <= w; x += 1820) entity(kind::TairyokuKabe, x, 0, x, 3640, kai, 2.0, 3);
        if (marks) {
            for (int kai = 1; kai <= 2; ++kai) {
                entity(kind::DesumiHasira, 0, 0, 0, 0, kai);
                entity(kind::DesumiHasira, w, 0, w, 0, kai);
            }
        }
        // Axis numbers follow the wall lines: 1 lies at y = 0, 6 at y = 9100. Number 1 is the line
        // selected below.
        for (int no = 1; no <= 6; ++no) {
            int r = ++p.TorisinSu;
            p.TorisinData(0, r) = Cell::integer(2);
            p.TorisinData(1, r) = Cell::dbl(-100000);
            p.TorisinData(2, r) = Cell::dbl((no - 1) * 1820.0);
            p.TorisinData(3, r) = Cell::dbl(100000);
            p.TorisinData(4, r) = Cell::dbl((no - 1) * 1820.0);
            p.TorisinData(9, r) = Cell::integer(int16_t(no));
        }
        const char* codes[] = {"(い)", "(ろ)", "(は)", "(に)", "(ほ)", "(へ)", "(と)", "(ち)", "(り)", "(ぬ)", "-"};
        for (int i = 0; i < 11; ++i) p.KanamonoKazu(i, 0) = Cell::str(codes[i]);

        // Clearing comes first, since it would wipe the rows filled below; the selectors are set
        // before the range calculation receives the line.
        line.clearTables();
        line.HyojiMode = 1;
        line.XJikugumiNo = 1;
        JikuHaniKeisan(line, p, s);
        const int braces[] = {30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
        for (int i = 0; i < nchi::kMaxHasira; ++i) {
            int r = ++line.NchiHasiraSu;
            double x = i * 910.0;
            // Positions 3, 10, 17 and so on have a column in the upper table alone. Their row is
            // still counted, so one row number means the same position in both tables.
            bool upperOnly = i % 7 == 3;
            for (CellTable* t : {&line.NchiHasiraData1, &line.NchiHasiraData2}) {
                bool upper = t == &line.NchiHasiraData2;
                if (upperOnly && !upper) continue;
                (*t)(nchi::NchiIchi, r) = Cell::dbl(x);
                (*t)(nchi::HasiraUmu, r) = Cell::str("有");
                // An even position holds the wall towards the next column on side A, and the odd
                // one after it holds the same wall on side B. Both pick the same brace entry:
                // positions 4 and 5 each get 34. The bound keeps a last even position from
                // starting a wall with no column to end it.
                if (i % 2 == 0 && i + 1 < nchi::kMaxHasira) {
                    (*t)(nchi::NchiKabeBairituA, r) = Cell::dbl(upper ? 2.0 : 2.5);
                    (*t)(nchi::NchiSujikaiA, r) = Cell::integer(int16_t(braces[i % 10]));
                }
                if (i % 2 == 1) {
                    (*t)(nchi::NchiKabeBairituB, r) = Cell::dbl(upper ? 2.0 : 2.5);
                    (*t)(nchi::NchiSujikaiB, r) = Cell::integer(int16_t(braces[(i - 1) % 10]));
                }
            }
        }
    }
};

// The tables are restored before every run; BM_NchiLineCopy measures that part alone.
void BM_NchiKeisan(benchmark::State& state) {
    // The argument chooses the fixture: 0 leaves the corner marks out, 1 puts them in, as the
    // label reports.
    House h(state.range(0) != 0);
    NchiLine line = h.line;
    for (auto _ : state) {
        line = h.line;
        NchiKeisan(line, h.p, h.s);
        benchmark::DoNotOptimize(line.NchiHasiraData1(nchi::NchiN12, 1));
    }
    state.SetLabel(state.range(0) ? "corner marks" : "beams and storey ends");
}
BENCHMARK(BM_NchiKeisan)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Repeats the loop above without the calculation, so the difference between the two times is
// roughly the calculation's own cost.
void BM_NchiLineCopy(benchmark::State& state) {
    House h(false);
    NchiLine line = h.line;
    for (auto _ : state) {
        line = h.line;
        benchmark::DoNotOptimize(line.NchiHasiraData1(nchi::NchiN12, 1));
    }
}
BENCHMARK(BM_NchiLineCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
