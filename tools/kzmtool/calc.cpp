// kzmtool calc FILE: reads a data file, runs the whole recalculation and prints every non-empty
// caption of the result tables as Label7(i)=text and Label8(i)=text, one per line, in index order.
#include <cstdio>
#include <memory>
#include <string>

#include "calc/saikeisan.h"
#include "model/project.h"
#include "read.h"
#include "settings/settei.h"
#include "survey/hanei.h"

namespace kzmtool {

int calc(const char* path) {
    using namespace kenmora;
    auto p = std::make_unique<Project>();
    SetteiData settei;
    ToolMessages msg;
    if (!readProject(path, *p, settei, msg)) return 2;

    SurveyEnv env{*p, settei, msg, {}};
    KeisanHooksSettei(env.hooks);
    ZenSaiKeisan(env);

    std::string out;
    auto list = [&out](const char* name, const CaptionArray& a) {
        for (int i = 0; i < a.size(); ++i)
            if (!a.text(i).empty()) out += std::string(name) + "(" + std::to_string(i) + ")=" + a.text(i) + "\n";
    };
    list("Label7", p->Label7);
    list("Label8", p->Label8);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 2;
}

}  // namespace kzmtool
