// kzmtool joints FILE: reads a data file, recalculates, runs the joint window's whole-building
// joint run and prints every non-empty cell of the nine joint grids as NAME(i,j)=text, then every
// cell of the hardware tally as KanamonoKazu(i,j)=text. Questions are answered with their default
// button; messages go to stderr.
#include <cstdio>
#include <memory>
#include <string>

#include "base/messages.h"
#include "calc/saikeisan.h"
#include "joints/setugo_zentai.h"
#include "model/project.h"
#include "settings/settei.h"
#include "survey/hanei.h"

namespace {

class StderrMessages final : public kenmora::Messages {
public:
    kenmora::MsgAnswer show(const kenmora::MessageRequest& r) override {
        std::fprintf(stderr, "kzmtool: [%s] %s\n", r.shownTitle().c_str(), r.text.c_str());
        return r.defaultButton;
    }
};

// Reads the data file into p. The data-file reader of the model is not part of the core yet;
// until it is, the command refuses every file rather than print grids of an empty project.
bool readProject(const char* path, kenmora::Project&, kenmora::SetteiData&, kenmora::Messages&) {
    std::fprintf(stderr, "kzmtool: joints: %s: reading data files is not available in this build yet\n", path);
    return false;
}

}  // namespace

int kzmtoolJoints(const char* path) {
    using namespace kenmora;
    auto p = std::make_unique<Project>();
    SetteiData settei;
    StderrMessages msg;
    if (!readProject(path, *p, settei, msg)) return 2;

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
