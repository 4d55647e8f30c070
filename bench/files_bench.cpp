// Reading and saving a data file of 291 KB (every slot group filled) against the raw operation on
// the same bytes: fread of the file, and a plain write, fsync and rename. The ratios are the
// figures to watch.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "base/messages.h"
#include "files/data_file.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "survey/sinki.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

using namespace kenmora;

namespace {

const std::string kFile = std::string(KENMORA_TEST_DATA_DIR) + "/kzm/seeds/full.kzm";

// A new project as every read starts from.
Project newProject(SetteiData& settei) {
    Project p;
    MemorySettingsStore store;
    DefaultAnswers quiet;
    SinkiSyokikaSentaku(p, settei, store, quiet, true);
    return p;
}

std::filesystem::path outFolder() {
    const auto d = std::filesystem::temp_directory_path() / ("kenmora_files_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
}

void BM_ReadRaw(benchmark::State& state) {
    std::string bytes(std::filesystem::file_size(kFile), '\0');
    for (auto _ : state) {
        std::FILE* f = std::fopen(kFile.c_str(), "rb");
        const std::size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ReadRaw)->Unit(benchmark::kMicrosecond);

// The reader from the file on disk into the open project, which takes the read project.
void BM_ReadDataFile(benchmark::State& state) {
    SetteiData settei;
    const Project fresh = newProject(settei);
    DefaultAnswers quiet;
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<Project>(fresh);
        state.ResumeTiming();
        if (!DataFileYomikomi(*p, kFile, settei, quiet)) state.SkipWithError("not read");
        benchmark::DoNotOptimize(p->ZumenDataSu);
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReadDataFile)->Unit(benchmark::kMicrosecond);

// The reader alone, from the bytes in memory into a copy of a new project, as a fuzz target reads
// each input: the file's bytes already read, the project's copy and drop counted.
void BM_ReadDataFileBytes(benchmark::State& state) {
    SetteiData settei;
    const Project fresh = newProject(settei);
    DefaultAnswers quiet;
    const auto bytes = kzm::readFileBytes(kFile);
    for (auto _ : state) {
        Project p(fresh);
        if (!DataFileYomikomiBytes(p, *bytes, "full.kzm", settei, quiet)) state.SkipWithError("not read");
        benchmark::DoNotOptimize(p.ZumenDataSu);
    }
}
BENCHMARK(BM_ReadDataFileBytes)->Unit(benchmark::kMicrosecond);

// The same as the fuzz targets read input after input: into one open project made new again in
// its own memory after each read, with the reader's memory kept (ReadScratch).
void BM_ReadDataFileBytesScratch(benchmark::State& state) {
    SetteiData settei;
    Project fresh = newProject(settei);
    DefaultAnswers quiet;
    const auto bytes = kzm::readFileBytes(kFile);
    Project p(fresh);
    ReadScratch scratch;
    YomikomiOptions opt;
    opt.scratch = &scratch;
    for (auto _ : state) {
        if (!DataFileYomikomiBytes(p, *bytes, "full.kzm", settei, quiet, opt)) state.SkipWithError("not read");
        benchmark::DoNotOptimize(p.ZumenDataSu);
        copyWithNewTables(fresh, p);
    }
}
BENCHMARK(BM_ReadDataFileBytesScratch)->Unit(benchmark::kMicrosecond);

// A copy of a new project and its drop: what each read starts from.
void BM_NewProjectCopy(benchmark::State& state) {
    SetteiData settei;
    const Project fresh = newProject(settei);
    for (auto _ : state) {
        Project p(fresh);
        benchmark::DoNotOptimize(p.ZumenDataSu);
    }
}
BENCHMARK(BM_NewProjectCopy)->Unit(benchmark::kMicrosecond);

void BM_WriteRaw(benchmark::State& state) {
    const auto bytes = kzm::readFileBytes(kFile);
    const auto dir = outFolder();
    const std::string tmp = (dir / "raw.tmp").string(), target = (dir / "raw.kzm").string();
    for (auto _ : state) {
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::write(fd, bytes->data(), bytes->size()) != ssize_t(bytes->size())) state.SkipWithError("write");
        ::fsync(fd);
        ::close(fd);
        ::rename(tmp.c_str(), target.c_str());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WriteRaw)->Unit(benchmark::kMicrosecond);

// The writer: the records filled from the project, encoded and saved durably.
void BM_WriteDataFile(benchmark::State& state) {
    SetteiData settei;
    Project p = newProject(settei);
    DefaultAnswers quiet;
    if (!DataFileYomikomi(p, kFile, settei, quiet)) state.SkipWithError("not read");
    const auto dir = outFolder();
    const std::string target = (dir / "house.kzm").string();
    for (auto _ : state)
        if (!DataFileHozon(p, target, settei, quiet)) state.SkipWithError("not written");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WriteDataFile)->Unit(benchmark::kMicrosecond);

// The save's encode alone: the bytes of the file made from the read project.
void BM_EncodeDataFile(benchmark::State& state) {
    SetteiData settei;
    Project p = newProject(settei);
    DefaultAnswers quiet;
    if (!DataFileYomikomi(p, kFile, settei, quiet)) state.SkipWithError("not read");
    for (auto _ : state) benchmark::DoNotOptimize(HozonDataBytes(p, settei));
}
BENCHMARK(BM_EncodeDataFile)->Unit(benchmark::kMicrosecond);

}  // namespace
