// kzmtool: looks into the program's data files without the program.
//   kzmtool dump FILE   lists every value of a data file that is not Empty (see files/kzm_dump.h);
//       a file the program's reader refuses is listed too, and exits 2 with the reason
//   kzmtool joints FILE the joint grids and hardware tally of the project in a file (joints.cpp)
//   kzmtool roundtrip IN OUT   reads IN as a project and writes it to OUT (roundtrip.cpp)
//   kzmtool import FILE OUT.kzm   imports any data file the program reads and saves it (import.cpp)
//   kzmtool calc FILE   recalculates the project in a file and prints its result captions (calc.cpp)
//   kzmtool report FILE OUT.pdf [options]   prints the report into a PDF (report.cpp)
//   kzmtool results FILE [--storey N]   what the results window shows, per storey (results.cpp)
//   kzmtool sankozu FILE   the arrangement check, centre distances and damper count per storey
//   kzmtool board FILE OUT.png [options]   draws a storey's plan board as PNG (board.cpp)
//   kzmtool frame FILE OUT [options]   the frame view and its N-value table (frame.cpp)
//   kzmtool jointplan FILE OUT [--storey N]   the joint plan of the joint window (frame.cpp)
//   kzmtool underlay | wee | collapse   the File menu's data exchange (exchange.cpp); underlay
//       always saves the store, and says so as the program does when there is nothing to save
//   kzmtool dxf FILE OUT.dxf [options]   the plan of a storey as DXF (dxf.cpp)
//   kzmtool edit IN SCRIPT OUT [options]   replays board and survey-page actions (edit.cpp; the
//       steps, among them tab N, save, menu NAME and ?show NAME, in docs/ARCHITECTURE.md)
//   kzmtool --help   the command lines and the exit status they all keep to (2: a file refused)
#include <cstdio>
#include <cstring>
#include <string>

#include "model/kzm_codec.h"
#include "files/kzm_dump.h"

int kzmtoolJoints(const char* path);
namespace kzmtool {
int roundtrip(const char* in, const char* out);
int import(const char* in, const char* out);
int calc(const char* path);
int report(int argc, char** argv);
int results(const char* path, int storey);
int sankozu(const char* path);
int underlay(int argc, char** argv);
int wee(const char* path, const char* out);
int collapse(int argc, char** argv);
int dxf(int argc, char** argv);
int edit(int argc, char** argv);
#ifdef KENMORA_WITH_QT_SURFACE
int board(int argc, char** argv);
int frame(int argc, char** argv);
int jointplan(int argc, char** argv);
#endif
}

namespace {

// The command lines, then the exit status every command keeps to.
void usageText(std::FILE* to) {
    std::fputs("usage: kzmtool dump FILE | kzmtool joints FILE | kzmtool roundtrip IN OUT | kzmtool calc FILE |\n"
               "       kzmtool import FILE OUT.kzm |\n"
               "       kzmtool results FILE [--storey N] | kzmtool sankozu FILE |\n"
               "       kzmtool report FILE OUT.pdf [--form N] [--sections LIST] [--partial] [--a3] [--color] [--grid]\n"
               "                      [--centre] [--no-numbers] [--start N] [--date TEXT] [--steps] [--calls]\n"
               "                      [--plan STOREY[:MODE]] [--set CONTROL=VALUE]... |\n"
               "       kzmtool underlay IN.dxf STORE [--storey N] [--origin 0..4] [--set DxfMojiSu=N] |\n"
               "       kzmtool underlay --read STORE | kzmtool wee FILE OUT.wee |\n"
               "       kzmtool collapse FILE OUT [--joints] [--kzm REF.kzm] |\n"
               "       kzmtool dxf FILE OUT.dxf [--storey N] [--joints] [--set KEY=VALUE]... |\n"
               "       kzmtool edit IN.kzm SCRIPT OUT.kzm [--size WxH] [--data DIR] [--png FILE]"
#ifdef KENMORA_WITH_QT_SURFACE
               " |\n       kzmtool board FILE OUT.png [--storey N] [--input N] [--mode N] [--label KHCn] [--tick ITEM]..."
               " [--zoom N] [--size WxH] [--calls] |\n"
               "       kzmtool frame FILE OUT [--view x|y|n] [--line N] [--size WxH] [--setugo] |\n"
               "       kzmtool jointplan FILE OUT [--storey 1|2] [--setugo]"
#endif
               "\n"
               "dump lists every value of the file's records that is not Empty, also of a file the program\n"
               "refuses (the reason goes to stderr, the status is 2).\n"
               "exit status, every command:\n"
               "  0  done\n"
               "  1  a bad command line (an unknown command, option or value) or a step of an edit script\n"
               "     the tool does not know\n"
               "  2  a file given that cannot be read or that the program's reader refuses (a data file,\n"
               "     a DXF, an underlay store, an edit script that cannot be read), whatever the command\n"
               "  3  the command's own refusal or failure: nothing to export or save, a report page that\n"
               "     failed or no PDF (an output file that cannot be written gives 2 or 3)\n",
               to);
}

int usage() {
    usageText(stderr);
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
    if (std::fflush(stdout) != 0) return 2;
    // The records decode; the program may still refuse the file: the same status as every other
    // command gives it, the listing shown all the same (it is how one sees why).
    const std::string riyu = kenmora::kzm::yomikomiKyohiRiyu(path);
    if (!riyu.empty()) {
        std::fprintf(stderr, "kzmtool: %s: refused by the program's reader: %s\n", path, riyu.c_str());
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        usageText(stdout);
        return std::fflush(stdout) == 0 ? 0 : 2;
    }
    if (argc == 3 && std::strcmp(argv[1], "dump") == 0) return dump(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "joints") == 0) return kzmtoolJoints(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "roundtrip") == 0) return kzmtool::roundtrip(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "import") == 0) return kzmtool::import(argv[2], argv[3]);
    if (argc == 3 && std::strcmp(argv[1], "calc") == 0) return kzmtool::calc(argv[2]);
    if (argc >= 4 && std::strcmp(argv[1], "report") == 0) {
        const int rc = kzmtool::report(argc, argv);
        if (rc == -2) {
            std::fputs("kzmtool: report needs the Qt front end (built with KENMORA_BUILD_UI)\n", stderr);
            return 1;
        }
        if (rc >= 0) return rc;
    }
    if (argc == 3 && std::strcmp(argv[1], "results") == 0) return kzmtool::results(argv[2], 0);
    if (argc == 5 && std::strcmp(argv[1], "results") == 0 && std::strcmp(argv[3], "--storey") == 0) {
        const char* n = argv[4];
        if (std::strlen(n) == 1 && n[0] >= '1' && n[0] <= '3') return kzmtool::results(argv[2], n[0] - '0');
    }
    if (argc == 3 && std::strcmp(argv[1], "sankozu") == 0) return kzmtool::sankozu(argv[2]);
    if (argc >= 4 && std::strcmp(argv[1], "underlay") == 0) {
        const int rc = kzmtool::underlay(argc - 2, argv + 2);
        if (rc != 1) return rc;
    }
    if (argc == 4 && std::strcmp(argv[1], "wee") == 0) return kzmtool::wee(argv[2], argv[3]);
    if (argc >= 4 && std::strcmp(argv[1], "collapse") == 0) {
        const int rc = kzmtool::collapse(argc - 2, argv + 2);
        if (rc != 1) return rc;
    }
    if (argc >= 4 && std::strcmp(argv[1], "dxf") == 0) {
        const int rc = kzmtool::dxf(argc - 2, argv + 2);
        if (rc != 1) return rc;
    }
    if (argc >= 2 && std::strcmp(argv[1], "edit") == 0) return kzmtool::edit(argc - 2, argv + 2);
#ifdef KENMORA_WITH_QT_SURFACE
    if (argc >= 2 && std::strcmp(argv[1], "board") == 0) return kzmtool::board(argc - 2, argv + 2);
    if (argc >= 2 && std::strcmp(argv[1], "frame") == 0) return kzmtool::frame(argc - 2, argv + 2);
    if (argc >= 2 && std::strcmp(argv[1], "jointplan") == 0) return kzmtool::jointplan(argc - 2, argv + 2);
#endif
    return usage();
}
