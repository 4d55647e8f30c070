#include "read.h"

#include <cstdio>
#include <string_view>

#include "calc/tantyu.h"
#include "model/data_file.h"
#include "model/project.h"
#include "model/reset.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kzmtool {

namespace {

bool endsWithKzm(std::string_view path) {
    if (path.size() < 4) return false;
    std::string ext(path.substr(path.size() - 4));
    for (char& c : ext) c = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return ext == ".kzm";
}

}  // namespace

kenmora::MsgAnswer ToolMessages::show(const kenmora::MessageRequest& r) {
    last = r.text;
    if (!quiet_) std::fprintf(stderr, "kzmtool: [%s] %s\n", r.shownTitle().c_str(), r.text.c_str());
    return r.defaultButton;
}

bool readProject(const char* path, kenmora::Project& p, kenmora::SetteiData& settei, ToolMessages& msg) {
    using namespace kenmora;
    if (!endsWithKzm(path)) {
        std::fprintf(stderr, "kzmtool: %s: only \".kzm\" data files are read here\n", path);
        return false;
    }
    MemorySettingsStore store;
    SinkiSyokika(p, settei, store, msg, true);
    std::string riyu;
    YomikomiOptions opt;
    opt.riyu = &riyu;
    opt.TantyuSetuzokuChk = TantyuSetuzokuChk;
    if (!DataFileYomikomi(p, path, settei, msg, opt)) {
        std::fprintf(stderr, "%s (%s)\n", msg.last.c_str(), riyu.c_str());
        return false;
    }
    return true;
}

}  // namespace kzmtool
