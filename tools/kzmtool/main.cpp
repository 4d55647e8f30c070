// kzmtool: looks into the program's data files without the program.
//   kzmtool dump FILE   lists every value of a data file that is not Empty (see model/kzm_dump.h)
//   kzmtool joints FILE the joint grids and hardware tally of the project in a file (joints.cpp)
//   kzmtool roundtrip IN OUT   reads IN as a project and writes it to OUT (roundtrip.cpp)
//   kzmtool calc FILE   recalculates the project in a file and prints its result captions (calc.cpp)
//   kzmtool board FILE OUT.png [options]   draws a storey's plan board as PNG (board.cpp)
#include <cstdio>
#include <cstring>
#include <string>

#include "model/kzm_codec.h"
#include "model/kzm_dump.h"

int kzmtoolJoints(const char* path);
namespace kzmtool {
int roundtrip(const char* in, const char* out);
int calc(const char* path);
#ifdef KENMORA_WITH_QT_SURFACE
int board(int argc, char** argv);
#endif
}

namespace {

int usage() {
    std::fputs("usage: kzmtool dump FILE | kzmtool joints FILE | kzmtool roundtrip IN OUT | kzmtool calc FILE"
#ifdef KENMORA_WITH_QT_SURFACE
               " | kzmtool board FILE OUT.png [--storey N] [--input N] [--mode N] [--label KHCn] [--tick ITEM]..."
               " [--zoom N] [--size WxH] [--calls]"
#endif
               "\n",
               stderr);
    return 1;
}

int dump(const char* path) {
    auto bytes = kenmora::kzm::readFileBytes(path);
    if (!bytes) {
        std::fprintf(stderr, "kzmtool: cannot read %s\n", path);
        return 2;
    }
    try {
        std::size_t ignored = 0;
        const std::string listing = kenmora::kzm::dumpContainer(*bytes, path, &ignored);
        std::fwrite(listing.data(), 1, listing.size(), stdout);
        if (ignored) std::fprintf(stderr, "kzmtool: %zu bytes after the last record ignored\n", ignored);
    } catch (const kenmora::kzm::WrongFormat& e) {
        std::fprintf(stderr, "kzmtool: %s: wrong format: %s\n", path, e.what());
        return 2;
    }
    return std::fflush(stdout) == 0 ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "dump") == 0) return dump(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "joints") == 0) return kzmtoolJoints(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "roundtrip") == 0) return kzmtool::roundtrip(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "calc") == 0) return kzmtool::calc(argv[2]);
#ifdef KENMORA_WITH_QT_SURFACE
    if (argc >= 2 && std::strcmp(argv[1], "board") == 0) return kzmtool::board(argc - 2, argv + 2);
#endif
    return usage();
}
