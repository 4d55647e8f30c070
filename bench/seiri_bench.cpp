/*
 * Times ZumenDataSeiri on an entity table filled to capacity, once without and once with
 * KabeJufukuSakujoChk. FullTable lays down 319 rows on each of three storeys and tops the 957 up
 * to kZumenMax with auxiliary lines. runSeiri normalises the table once untimed, so the timed
 * passes start from one that has already been through it. It checks the row count before and after
 * the loop, since a pass that dropped rows would leave a smaller table to measure.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "base/messages.h"
#include "model/project.h"
#include "model/seiri.h"
#include "settings/settei.h"
#include "model_row_fixture.h"

using namespace kenmora;

namespace {

// A full entity table: 1000 rows over three storeys with every kind the editor creates, laid
// out on a 910 mm grid so that nothing is a duplicate and the normalisation keeps every row.
class FullTable {
public:
    FullTable() {
        p.SeiriKanoChk = true;
        for (int kai = 1; kai <= 3; ++kai) storey(kai);
        // Auxiliary lines fill the table up to its capacity.
        for (int i = 0; p.ZumenDataSu < kZumenMax; ++i)
            add(kind::Hojosen, -5000, 100.0 * i, -4000, 100.0 * i, 1 + i % 3);
    }
    Project p;

private:
    int add(int k, double x1, double y1, double x2, double y2, int kai, int no = 0) {
        const int r = kenmora::testing::addRow(p, k, x1, y1, x2, y2, kai, no);
        p.ZumenData(col::ZumenSenHaba, r) = Cell::integer(1);
        return r;
    }
    // The four edges share one number from SikakuYukaSu, which the floors and the KoyaMonooki rows
    // both draw on. Neighbouring floors have an edge at the same place, so those two rows differ
    // only in that number; without it they would be duplicates.
    void rect(int k, double xa, double ya, double xb, double yb, int kai) {
        const int no = ++p.SikakuYukaSu;
        add(k, xa, ya, xa, yb, kai, no);
        add(k, xb, ya, xb, yb, kai, no);
        add(k, xa, ya, xb, ya, kai, no);
        add(k, xa, yb, xb, yb, kai, no);
    }
    void storey(int kai) {
        const double m = 910;
        const double off = 25.0 * kai;  // keeps columns of different storeys apart
        int walls = 0;
        // The limit of 166 walls per storey leaves room for the other kinds. The nine lines along
        // x use 90 of them, and the loop along y below gets the remaining 76: nine full lines of 8
        // and 4 walls of the tenth.
        for (int j = 0; j <= 8 && walls < 166; ++j)
            for (int i = 0; i < 10 && walls < 166; ++i, ++walls) {
                const int r = add(kind::TairyokuKabe, i * m, j * m, (i + 1) * m, j * m, kai, 1 + walls % 20);
                p.ZumenData(11, r) = Cell::integer(++p.KabeBangoSu);
                p.ZumenData(12, r) = Cell::integer(1);
                // Walls 0, 17, 34, 51, 68 and 85 get a damper, six per storey. It is tied to its
                // wall by copies of the wall's number in cell 25 and of the wall's cells 1 to 4 in
                // cells 26 to 29, so the number has to be set first.
                if (walls % 17 == 0) {
                    const int d = add(kind::SeisinKabe, i * m + m / 2, j * m, 0, 0, kai);
                    p.ZumenData(5, d) = Cell::str("制震壁");
                    p.ZumenData(25, d) = p.ZumenData(11, r);
                    for (int c = 0; c < 4; ++c) p.ZumenData(26 + c, d) = p.ZumenData(1 + c, r);
                }
            }
        for (int i = 0; i <= 10 && walls < 166; ++i)
            for (int j = 0; j < 8 && walls < 166; ++j, ++walls) {
                const int r = add(kind::TairyokuKabe, i * m, j * m, i * m, (j + 1) * m, kai, 1 + walls % 20);
                p.ZumenData(11, r) = Cell::integer(++p.KabeBangoSu);
                p.ZumenData(12, r) = Cell::integer(2);
            }
        for (int i = 0; i < 10; ++i) rect(kind::SikakuYuka, i * m, 0, (i + 1) * m, 4 * m, kai);
        for (int i = 0; i < 2; ++i) rect(kind::KoyaMonooki, i * 2 * m, 5 * m, (i + 1) * 2 * m, 6 * m, kai);
        for (int i = 0; i < 4; ++i) {
            // Each triangle is three rows under one number from its own counter, chained end to
            // start so that the last returns to the first corner.
            const int no = ++p.SankakuYukaSu;
            const double x = i * 2 * m;
            add(kind::SankakuYuka, x, 6 * m, x + m, 6 * m, kai, no);
            add(kind::SankakuYuka, x + m, 6 * m, x, 7 * m, kai, no);
            add(kind::SankakuYuka, x, 7 * m, x, 6 * m, kai, no);
        }
        for (int i = 0; i < 20; ++i) {
            // The first of these stands at x = 455 + 25 = 480 on storey 1 and at 505 on storey 2.
            const double x = (i % 10) * m + m / 2 + off, y = (i / 10) * m + m / 2;
            add(kind::Tantyu, x, y, x, y, kai);
        }
        for (int i = 0; i < 10; ++i) {
            add(kind::ToshiHasira, i * m + off, 8 * m + off, i * m + off, 8 * m + off, kai);
            add(kind::DesumiHasira, i * m, 0, i * m, 0, kai);
            add(kind::TareKabe, i * m, 2 * m + m / 2, (i + 1) * m, 2 * m + m / 2, kai);
            add(kind::Hari, i * m, 3 * m + m / 2, (i + 1) * m, 3 * m + m / 2, kai);
        }
        for (int i = 0; i < 5; ++i) {
            add(kind::HeyasenSyokyo, i * m, 4 * m + 100, i * m + 500, 4 * m + 100, kai);
            add(kind::HiutiHari, i * m, 7 * m, i * m + 300, 7 * m + 300, kai);
            const int d = add(kind::SeisinSiguti, i * m, 8 * m, i * m, 8 * m, kai);
            p.ZumenData(10, d) = Cell::integer(int16_t(i));
        }
        for (int i = 0; i < 2; ++i) {
            const int no = ++p.YukaGouseiSu;
            const double x = i * 5 * m;
            add(kind::YukaGousei, x, 0, x + 5 * m, 0, kai, no);
            add(kind::YukaGousei, x + 5 * m, 0, x + 5 * m, 8 * m, kai, no);
            add(kind::YukaGousei, x + 5 * m, 8 * m, x, 8 * m, kai, no);
            add(kind::YukaGousei, x, 8 * m, x, 0, kai, no);
        }
        add(kind::YukaGaisyuLine, 0, 0, 10 * m, 0, kai);
        add(kind::YukaGaisyuLine, 10 * m, 0, 10 * m, 8 * m, kai);
        add(kind::YukaGaisyuLine, 10 * m, 8 * m, 0, 8 * m, kai);
        add(kind::YukaGaisyuLine, 0, 8 * m, 0, 0, kai);
    }
};

void runSeiri(benchmark::State& state, bool wallOverlap) {
    FullTable table;
    SetteiData settei;
    DefaultAnswers msg;
    Project& p = table.p;
    p.KabeJufukuSakujoChk = wallOverlap;
    // This pass has to follow the setting of the flag, so that it runs with the same options as
    // the timed ones.
    ZumenDataSeiri(p, settei, msg);
    if (p.ZumenDataSu != kZumenMax) {
        state.SkipWithError("the table lost rows");
        return;
    }
    for (auto _ : state) {
        ZumenDataSeiri(p, settei, msg);
        benchmark::DoNotOptimize(p.ZumenDataSu);
    }
    if (p.ZumenDataSu != kZumenMax) state.SkipWithError("the table lost rows");
}

}  // namespace

// Runs after every edit on the board.
static void BM_ZumenDataSeiri_FullTable(benchmark::State& state) { runSeiri(state, false); }
BENCHMARK(BM_ZumenDataSeiri_FullTable)->Unit(benchmark::kMicrosecond);

// The same with the overlapping-wall removal of the wall tidy command and area moves.
static void BM_ZumenDataSeiri_FullTableWallOverlap(benchmark::State& state) { runSeiri(state, true); }
BENCHMARK(BM_ZumenDataSeiri_FullTableWallOverlap)->Unit(benchmark::kMicrosecond);
