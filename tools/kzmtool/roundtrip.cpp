// kzmtool roundtrip IN OUT: reads IN with the data-file reader into a new project, every question
// answered with its default button, and writes the project to OUT with the writer.
#include <cstdio>
#include <string>
#include <string_view>

#include "base/messages.h"
#include "model/data_file.h"
#include "model/project.h"
#include "model/reset.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kzmtool {

namespace {

// Answers with the default button and keeps the last text shown.
class Kiroku final : public kenmora::Messages {
public:
    kenmora::MsgAnswer show(const kenmora::MessageRequest& r) override {
        last = r.text;
        return r.defaultButton;
    }
    std::string last;
};

bool endsWithKzm(std::string_view path) {
    if (path.size() < 4) return false;
    std::string ext(path.substr(path.size() - 4));
    for (char& c : ext) c = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return ext == ".kzm";
}

}  // namespace

int roundtrip(const char* in, const char* out) {
    using namespace kenmora;
    if (!endsWithKzm(in)) {
        std::fprintf(stderr, "kzmtool: %s: only \".kzm\" data files are read here\n", in);
        return 2;
    }
    SetteiData settei;
    MemorySettingsStore store;
    Kiroku msg;
    Project p;
    SinkiSyokika(p, settei, store, msg, true);
    std::string riyu;
    YomikomiOptions opt;
    opt.riyu = &riyu;
    if (!DataFileYomikomi(p, in, settei, msg, opt)) {
        std::fprintf(stderr, "%s (%s)\n", msg.last.c_str(), riyu.c_str());
        return 2;
    }
    msg.last.clear();
    if (!DataFileHozon(p, out, settei, msg)) {
        std::fprintf(stderr, "%s\n", msg.last.empty() ? "保存操作が行えません。" : msg.last.c_str());
        return 3;
    }
    return 0;
}

}  // namespace kzmtool
