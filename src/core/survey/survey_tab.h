// Entering a page of the survey tab: what each page refreshes or checks in the project when it is
// shown. Showing and hiding the page containers is the front end's.
#pragma once

#include <functional>

namespace kenmora {

struct SurveyEnv;

// Page entry for tab 0..8. The wall page (1) refills its element boxes through yosoYomikomi,
// after its damper box and before its check of the specification table.
void SSTab1Click(SurveyEnv& env, int tab, const std::function<void()>& yosoYomikomi = {});

}  // namespace kenmora
