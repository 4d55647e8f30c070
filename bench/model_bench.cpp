// Writing and reading a full data file's records, and the wall-under-a-higher-floor test that the
// recalculation runs for every lower-storey wall.
#include <benchmark/benchmark.h>

#include "model/jokai_yuka.h"
#include "model/kzm_codec.h"
#include "model/slot_map.h"

using namespace kenmora;

namespace {

// Fills the table to its last row: of every four rows three are floor edges and the fourth is a
// wall, so 1000 rows give 750 edges and 250 walls.
Project fullProject() {
    Project p;
    for (int r = 1; r <= kZumenMax; ++r) {
        const bool floor = r % 4 != 0;
        p.ZumenData(col::ZumenSyubetu, r) = Cell::integer(floor ? kind::SikakuYuka : kind::TairyokuKabe);
        for (int c = 1; c <= 4; ++c) p.ZumenData(c, r) = Cell::dbl(910.0 * (r % 17) + c);
        p.ZumenData(col::ZumenMei, r) = Cell::str(floor ? "洋室" : "");
        // Wall rows are multiples of 4, hence even, and all land on storey 1; odd floor rows land
        // on storey 2, above them.
        p.ZumenData(col::ZumenKai, r) = Cell::integer(int16_t(1 + r % 2));
        // Three edges share a floor number: rows 1 to 3 get 1, rows 5 to 7 get 2, rows 997 to 999
        // get 250, which is the count set below.
        p.ZumenData(col::ZumenNo, r) = Cell::integer(int16_t(floor ? (r + 3) / 4 : 0));
    }
    p.ZumenDataSu = kZumenMax;
    p.SikakuYukaSu = 250;
    return p;
}

void BM_EncodeFullFile(benchmark::State& state) {
    const Project p = fullProject();
    for (auto _ : state) {
        // Fresh records in every iteration, so the time covers filling the slots from the project
        // as well as the encoding.
        kzm::Record h = kzm::newRecord(), b = kzm::newRecord();
        for (const kzm::SlotEntry& e : kzm::slotMap())
            (e.rec == kzm::Rec::Header ? h : b)[std::size_t(e.slot)] = kzm::slotValue(p, e);
        benchmark::DoNotOptimize(kzm::encodeRecords({&h, &b}));
    }
}
BENCHMARK(BM_EncodeFullFile)->Unit(benchmark::kMillisecond);

void BM_DecodeFullFile(benchmark::State& state) {
    const Project p = fullProject();
    kzm::Record h = kzm::newRecord(), b = kzm::newRecord();
    for (const kzm::SlotEntry& e : kzm::slotMap())
        (e.rec == kzm::Rec::Header ? h : b)[std::size_t(e.slot)] = kzm::slotValue(p, e);
    // Encoded once before the loop, which leaves the decoding alone in the measured time.
    const std::string bytes = kzm::encodeRecords({&h, &b});
    for (auto _ : state) benchmark::DoNotOptimize(kzm::decodeRecords(bytes, 2));
}
BENCHMARK(BM_DecodeFullFile)->Unit(benchmark::kMillisecond);

void BM_JokaiYukaAllWalls(benchmark::State& state) {
    const Project p = fullProject();
    for (auto _ : state) {
        int covered = 0;
        // Starts at 4 and steps by 4 to visit just the wall rows; the sum keeps the calls' results
        // in use.
        for (int r = 4; r <= kZumenMax; r += 4)
            if (p.ZumenData.num(col::ZumenKai, r) == 1) covered += KabeJokaiYukaHantei(p, r, 20);
        benchmark::DoNotOptimize(covered);
    }
}
BENCHMARK(BM_JokaiYukaAllWalls)->Unit(benchmark::kMicrosecond);

}  // namespace

