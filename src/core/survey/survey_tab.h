// Entering a page of the survey tab: what each page refreshes or checks in the project when it is
// shown. Showing and hiding the page containers is the front end's.
#pragma once

namespace kenmora {

struct SurveyEnv;

// Page entry for tab 0..8. The wall page (1) leaves the element list boxes to the front end.
void SSTab1Click(SurveyEnv& env, int tab);

}  // namespace kenmora
