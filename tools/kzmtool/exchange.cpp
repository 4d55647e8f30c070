// kzmtool underlay / wee / collapse: the data exchange of the File menu without a window.
//   underlay IN.dxf STORE [--storey N] [--origin 0..4] [--set DxfMojiSu=N]   imports IN as 新規ＤＸＦ読込
//       does into a new project, prints the storey's rows and saves the underlay store to STORE as
//       読込バックデータ保存 does (exit 3 with its message when there is nothing to save)
//   underlay --read STORE   prints the rows of a store
//   wee FILE OUT.wee   recalculates and writes the ".wee" export
//   collapse FILE OUT [--joints] [--kzm REF.kzm]   recalculates (and runs the joint window's run),
//       builds and writes the collapse-analysis export (and the data file of that moment)
// Every message goes to stderr; a refusal exits non-zero and writes nothing (a DXF or a store the
// reader refuses: 2, as every command exits for a refused file).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "base/file_io.h"
#include "base/vb.h"
#include "calc/saikeisan.h"
#include "exchange/dxf_back.h"
#include "exchange/wallstat.h"
#include "exchange/wee.h"
#include "files/back_store.h"
#include "files/data_file.h"
#include "joints/setugo_zentai.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "read.h"
#include "settings/settei.h"
#include "survey/hanei.h"

namespace kzmtool {

namespace {

std::string cellText(const kenmora::Cell& c) {
    if (c.isEmpty()) return "";
    if (c.isString()) return c.rawString();
    return kenmora::vb::CStr(c.num());
}

std::string rows(const kenmora::Project& p) {
    std::string out;
    for (int s = 1; s <= 3; ++s) {
        const kenmora::CellTable& t = p.BackData[std::size_t(s)];
        for (int r = 1; r <= p.BackDataSu[std::size_t(s)]; ++r) {
            out += "BackData" + std::to_string(s) + "(" + std::to_string(r) + ")=" + cellText(t(0, r));
            for (int f : {1, 2, 3, 4, 6}) out += ";" + cellText(t(f, r));
            out += "\n";
        }
        out += "BackDataSu" + std::to_string(s) + "=" + std::to_string(p.BackDataSu[std::size_t(s)]) + "\n";
    }
    return out;
}

int print(const std::string& out) {
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 2;
}

bool number(const char* text, int lo, int hi, int& v) {
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (!*text || *end || n < lo || n > hi) return false;
    v = int(n);
    return true;
}

// A number the settings take as typed, a fraction too (the DXF text limit 12.5 keeps a text of 12).
bool number(const char* text, double lo, double hi, double& v) {
    char* end = nullptr;
    const double n = std::strtod(text, &end);
    if (!*text || *end || !(n >= lo && n <= hi)) return false;
    v = n;
    return true;
}

}  // namespace

int underlay(int argc, char** argv) {
    using namespace kenmora;
    auto p = std::make_unique<Project>();
    ToolMessages msg;
    if (argc == 2 && std::strcmp(argv[0], "--read") == 0) {
        if (!BackDataYomikomi(*p, argv[1], msg)) return 2;
        return print(rows(*p));
    }
    if (argc < 2) return 1;
    int storey = 1, origin = 4;
    double mojiSu = SetteiData{}.DxfMojiSu;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--storey" && i + 1 < argc && number(argv[++i], 1, 3, storey)) continue;
        if (a == "--origin" && i + 1 < argc && number(argv[++i], 0, 4, origin)) continue;
        if (a == "--set" && i + 1 < argc && std::strncmp(argv[i + 1], "DxfMojiSu=", 10) == 0 &&
            number(argv[i + 1] + 10, settei_hani::DxfMojiSu.lo, settei_hani::DxfMojiSu.hi, mojiSu)) {
            ++i;
            continue;
        }
        return 1;
    }
    std::string reason;
    if (!DxfBackTorikomi(*p, storey, argv[0], origin, mojiSu, msg, reason)) {
        std::fprintf(stderr, "kzmtool: %s: %s\n", argv[0], reason.c_str());
        return 2;
    }
    BackDataHyojiKirikae(*p);
    const int rc = print(rows(*p));
    // Saved as 読込バックデータ保存 saves it.
    if (!BackDataHozon(*p, argv[1], msg)) return 3;
    return rc;
}

int wee(const char* path, const char* out) {
    using namespace kenmora;
    auto p = std::make_unique<Project>();
    SetteiData settei;
    ToolMessages msg;
    if (!readProject(path, *p, settei, msg)) return 2;
    SurveyEnv env{*p, settei, msg, {}};
    KeisanHooksSettei(env.hooks);
    ZenSaiKeisan(env);
    const WeeKekka k = WeeSyuturyoku(*p);
    if (k.syurui != WeeKekka::Syurui::Bytes) {
        if (k.syurui == WeeKekka::Syurui::Kyohi) msg.show({kWeeKyohi, kWeeTitle, MsgIcon::Question});
        else std::fputs("kzmtool: the project holds no element: nothing written\n", stderr);
        return 3;
    }
    for (const std::string& w : k.keikoku) msg.warn(w, kWeeTitle);
    if (!fileio::saveFile(out, k.bytes)) {
        msg.error("保存が出来ませんでした。");
        return 2;
    }
    return 0;
}

int collapse(int argc, char** argv) {
    using namespace kenmora;
    if (argc < 2) return 1;
    bool joints = false;
    const char* kzm = nullptr;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--joints") == 0) joints = true;
        else if (std::strcmp(argv[i], "--kzm") == 0 && i + 1 < argc) kzm = argv[++i];
        else return 1;
    }
    auto p = std::make_unique<Project>();
    SetteiData settei;
    ToolMessages msg;
    if (!readProject(argv[0], *p, settei, msg)) return 2;
    SurveyEnv env{*p, settei, msg, {}};
    KeisanHooksSettei(env.hooks);
    ZenSaiKeisan(env);
    if (joints) {
        p->KanamonoKekkaAri = false;
        SetugoRun run(SetugoGawa::Window);
        SetugoKekkaKeisan(run, *p, settei, msg, p->SetugoSiyoHyojiChu);
    }
    if (!WallstatKakunin(*p, msg)) return 3;
    WallstatRecords r;
    try {
        r = WallstatDataSakusei(*p, settei);
    } catch (const std::exception&) {
        msg.error("保存操作が行えません。");
        return 3;
    }
    if (kzm) {
        // The project's own file of the same moment, for comparing the two records.
        if (!fileio::saveFile(kzm, HozonDataBytes(*p, settei))) return 2;
    }
    if (!WallstatDataHozon(r, argv[1], msg)) {
        // A folder too deep has had its own warning.
        if (!kaisoFukasugi(argv[1])) msg.error("保存が出来ませんでした。");
        return 2;
    }
    return 0;
}

}  // namespace kzmtool
