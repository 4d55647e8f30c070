// kzmtool joints FILE: reads a data file, recalculates, runs the joint window's whole-building
// joint run and prints every non-empty cell of the nine joint grids as NAME(i,j)=text, then every
// cell of the hardware tally as KanamonoKazu(i,j)=text. Questions are answered with their default
// button; messages go to stderr.
#include <cstdio>
#include <memory>
#include <string>

#include "calc/saikeisan.h"
#include "joints/setugo_zentai.h"
#include "model/project.h"
#include "read.h"
#include "settings/settei.h"
#include "survey/hanei.h"

int kzmtoolJoints(const char* path) {
    using namespace kenmora;
    auto p = std::make_unique<Project>();
    SetteiData settei;
    kzmtool::ToolMessages msg;
    if (!kzmtool::readProject(path, *p, settei, msg)) return 2;

    SurveyEnv env{*p, settei, msg, {}};
    KeisanHooksSettei(env.hooks);
    ZenSaiKeisan(env);

    // As the main window's button opens the joint window: always a fresh run.
    p->KanamonoKekkaAri = false;
    SetugoRun run(SetugoGawa::Window);
    SetugoKekkaKeisan(run, *p, settei, msg, p->SetugoSiyoHyojiChu);
    const std::string out = SetugoGridDump(*p);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 2;
}
