// The steps of other subsystems as this build has them, plugged into the main window's hooks.
#pragma once

#include "ui/app/app_state.h"

namespace kenmora::ui {

// Hooks over the calculation and reset that exist (the normalisation is the model's own). The
// store must outlive the hooks.
AppHooks defaultAppHooks(const SettingsStore& store);

// A new project as far as the project values go: asks first when there are unsaved changes (and
// no file operation is under way), then empties the project and takes the per-model defaults
// from the settings. False when the question was answered No.
bool provisionalSinkiSyokika(Project& p, SetteiData& settei, const SettingsStore& store, Messages& msg,
                             bool fileSosaChu);

}  // namespace kenmora::ui
