// The project a data file is read into in the program: a new project with the defaults, made once
// and copied for each input.
#pragma once

#include <string>

#include "base/messages.h"
#include "files/data_file.h"
#include "fuzz_util.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "model/reset.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kenmora::fuzz {

inline const Project& newProject() {
    static const Project p = [] {
        Project q;
        SetteiData settei;
        MemorySettingsStore store;
        DefaultAnswers quiet;
        SinkiSyokika(q, settei, store, quiet, true);
        return q;
    }();
    return p;
}

// What was read saves by the program's own save: the encode straight from the project, into a
// buffer kept from run to run as the program keeps its own. Every 64th time the two records the
// collapse export builds from the project must encode to the same bytes (that writer is slow, so
// it is not run every time).
inline void saveCheck(Project& p, const SetteiData& settei) {
    static std::string saved;
    static unsigned runs = 0;
    HozonDataBytes(p, settei, saved);
    if (runs++ % 64 != 0) return;
    HozonRecords r = HozonDataSakusei(p, settei);
    if (kzm::encodeRecords({&r.header, &r.body}) != saved) broken("the two writers of a data file differ");
}

}  // namespace kenmora::fuzz
