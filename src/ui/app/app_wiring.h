// The steps of other subsystems as this build has them, plugged into the main window's hooks.
#pragma once

#include "ui/app/app_state.h"

namespace kenmora::ui {

// Hooks over the model's calculation and new-project reset. The store must outlive the hooks.
AppHooks defaultAppHooks(const SettingsStore& store);

}  // namespace kenmora::ui
