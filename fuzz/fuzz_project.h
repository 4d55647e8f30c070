// The project a data file is read into in the program: a new project with the defaults, made once
// and copied for each input.
#pragma once

#include "base/messages.h"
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

}  // namespace kenmora::fuzz
