// kzmtool dxf FILE OUT.dxf [--storey N] [--joints] [--set KEY=VALUE]...: reads and recalculates as
// `calc` does, shows storey N (default 1) and writes its plan as 平面図ＤＸＦ出力 does. --joints
// first runs the joint window's whole-building run; --set overrides a setting the export reads
// (DxfCADType, DxfHasiraHaba, Ykiten, Ytaka, Yhaba, HDhyojiChk). Every message goes to stderr; a
// failure exits non-zero and leaves no OUT.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "base/vb.h"
#include "calc/saikeisan.h"
#include "exchange/dxf_heimen.h"
#include "joints/setugo_zentai.h"
#include "model/project.h"
#include "read.h"
#include "settings/settei.h"
#include "survey/hanei.h"

namespace kzmtool {

namespace {

bool kazu(const std::string& t, double& v) {
    char* end = nullptr;
    v = std::strtod(t.c_str(), &end);
    return !t.empty() && *end == '\0' && std::isfinite(v);
}

// One KEY=VALUE; false for an unknown key or a value that is no number.
bool settei(const std::string& a, kenmora::SetteiData& s) {
    const std::size_t eq = a.find('=');
    if (eq == std::string::npos) return false;
    const std::string key = a.substr(0, eq), val = a.substr(eq + 1);
    if (key == "HDhyojiChk") {
        s.HDhyojiChk = val;
        return true;
    }
    double v = 0;
    if (!kazu(val, v)) return false;
    if (key == "DxfCADType" && (v == 0 || v == 1)) s.DxfCADType = int16_t(v);
    else if (key == "DxfHasiraHaba" && v > 0) s.DxfHasiraHaba = v;
    else if (key == "Ykiten") s.Ykiten = v;
    else if (key == "Ytaka") s.Ytaka = v;
    else if (key == "Yhaba") s.Yhaba = v;
    else return false;
    return true;
}

}  // namespace

int dxf(int argc, char** argv) {
    using namespace kenmora;
    if (argc < 2) return 1;
    int storey = 1;
    bool joints = false;
    SetteiData overrides;
    std::vector<std::string> sets;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--joints") joints = true;
        else if (a == "--storey" && i + 1 < argc && std::strlen(argv[i + 1]) == 1 && argv[i + 1][0] >= '1' &&
                 argv[i + 1][0] <= '3')
            storey = argv[++i][0] - '0';
        else if (a == "--set" && i + 1 < argc && settei(argv[i + 1], overrides)) sets.push_back(argv[++i]);
        else return 1;
    }
    auto p = std::make_unique<Project>();
    SetteiData s;
    ToolMessages msg;
    if (!readProject(argv[0], *p, s, msg)) return 2;
    for (const std::string& a : sets) settei(a, s);
    p->HDhyojiFlag = parseHDhyojiChk(s.HDhyojiChk);
    SurveyEnv env{*p, s, msg, {}};
    KeisanHooksSettei(env.hooks);
    ZenSaiKeisan(env);
    if (joints) {
        p->KanamonoKekkaAri = false;
        SetugoRun run(SetugoGawa::Window);
        SetugoKekkaKeisan(run, *p, s, msg, p->SetugoSiyoHyojiChu);
    }
    p->display.HyojiKai = int16_t(storey);
    const Project& q = *p;
    if (q.ZumenDataSu == 0) {
        std::fputs("kzmtool: the project holds no element: nothing written\n", stderr);
        return 3;
    }
    if (!DxfHeimenHozon(q, storey, s, argv[1], msg)) {
        msg.error("保存が出来ませんでした。");
        return 2;
    }
    return 0;
}

}  // namespace kzmtool
