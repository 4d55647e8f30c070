/*
 * Loads a ".kzm" file into objects the caller owns, passing one message sink through both the
 * new-project step and the open, so that the last text shown can explain a refusal.
 */
#include "read.h"

#include <cstdio>

#include "files/data_file_sosa.h"
#include "files/file_kind.h"
#include "model/project.h"
#include "survey/sinki.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kzmtool {

kenmora::MsgAnswer ToolMessages::answer(const kenmora::MessageRequest& r) {
    // Kept even when quiet, because readProject prints it when the open fails.
    last = r.text;
    if (!quiet_) std::fprintf(stderr, "kzmtool: [%s] %s\n", r.shownTitle().c_str(), r.text.c_str());
    return r.defaultButton;
}

bool readProject(const char* path, kenmora::Project& p, kenmora::SetteiData& settei, ToolMessages& msg) {
    using namespace kenmora;
    // Checked before p and settei are touched; after a later failure they have already been
    // through the new-project step.
    if (dataFileKindOf(path) != DataFileKind::Kzm) {
        std::fprintf(stderr, "kzmtool: %s: only \".kzm\" data files are read here\n", path);
        return false;
    }
    MemorySettingsStore store;
    SinkiSyokikaSentaku(p, settei, store, msg, true);
    std::string riyu;
    if (!DataFileAkeru(p, path, false, settei, msg, FileSteps{}, {}, &riyu)) {
        std::fprintf(stderr, "%s (%s)\n", msg.last.c_str(), riyu.c_str());
        return false;
    }
    return true;
}

}  // namespace kzmtool
