// kzmtool import FILE OUT.kzm: imports a data file of any kind the program reads, chosen by its
// ending as the file dialog's read chooses it (".kzm", ".kzw", ".pxb", ".kzs"), into a new project;
// then the wall directions, the ".pxb" notice, the pages applied and the whole recalculation of a
// save, and the project written to OUT.kzm. Every question is answered with its default button and
// every message printed as "title: text". A file that is not imported writes nothing (exit 2).
#include <cstdio>
#include <memory>
#include <string>

#include "calc/saikeisan.h"
#include "files/data_file.h"
#include "files/data_file_sosa.h"
#include "files/file_kind.h"
#include "files/kyu_keisiki.h"
#include "model/project.h"
#include "survey/sinki.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "survey/hanei.h"
#include "calc/survey_env.h"

namespace kzmtool {

namespace {

class PrintedMessages final : public kenmora::Messages {
public:
    kenmora::MsgAnswer answer(const kenmora::MessageRequest& r) override {
        std::string text = r.text;
        for (std::size_t i; (i = text.find("\r\n")) != std::string::npos;) text.replace(i, 2, "\n");
        std::printf("%s: %s\n", r.shownTitle().c_str(), text.c_str());
        return r.defaultButton;
    }
};

}  // namespace

int import(const char* in, const char* out) {
    using namespace kenmora;
    PrintedMessages msg;
    MemorySettingsStore store;
    SetteiData settei = loadSettei(store, "");
    auto p = std::make_unique<Project>();
    SinkiSyokikaSentaku(*p, settei, store, msg, true);
    const std::string path = in;
    const DataFileKind kind = dataFileKindOf(path);
    if (kind == DataFileKind::None) {
        std::fprintf(stderr, "kzmtool: %s: not a data file the program reads\n", in);
        return 2;
    }
    // The program's own open sequence: the reader of the kind, the wall directions, the overlap check.
    if (!DataFileAkeru(*p, path, false, settei, msg, FileSteps{})) return 2;
    if (kind == DataFileKind::Pxb) msg.warn(kPxbChui, "注意事項");
    SurveyEnv env{*p, settei, msg, {}};
    KeisanHooksSettei(env.hooks);
    NyuryokuHanei(env);
    ZenSaiKeisan(env);
    if (!DataFileHozon(*p, out, settei, msg)) {
        std::fprintf(stderr, "kzmtool: %s: 保存操作が行えません。\n", out);
        return 3;
    }
    std::fflush(stdout);
    return 0;
}

}  // namespace kzmtool
