// The two halves of the recalculation plugged into the hooks through which the survey commands
// (ZenSaiKeisan and the page events) recalculate.
#pragma once

#include <functional>

#include "calc/survey_env.h"

namespace kenmora {

// Sets hooks.HituyoTairyokuKeisan, hooks.HoyuTairyokuKeisan and hooks.Hyoten4bunkatuKeisan. `NyuryokuMode` gives the plan
// editor's input mode at the time of the call (none: 0). The centre marks a run asks to erase are
// left to the board's next full repaint.
void KeisanHooksSettei(KeisanHooks& hooks, std::function<int()> NyuryokuMode = {});

}  // namespace kenmora
