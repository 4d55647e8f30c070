// The one list of the report pages. A page family adds one line here: its own register function,
// which puts each of its procedures into the table under the name the dispatcher calls.
#include "print/page_table.h"
#include "print/pages/survey_pages.h"
#include "print/pages/front_pages.h"
#include "print/pages/joint_pages.h"
#include "print/pages/keisan_pages.h"
#include "print/pages/keisan_hyo.h"
#include "print/pages/heimenzu_pages.h"
#include "print/pages/kabe_siyo_pages.h"

namespace kenmora {

PageTable reportPages() {
    PageTable t;
    addSurveyPages(t);
    registerFrontPages(t);
    registerJointPages(t);
    registerKeisanPages(t);
    registerKeisanHyoPages(t);
    registerHeimenzuPages(t);
    registerKabeSiyoPages(t);
    return t;
}

}  // namespace kenmora
