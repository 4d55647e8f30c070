/*
 * Enters the survey and outline page functions in the page table, each under a key spelled like
 * its function and with an empty second initializer.
 */
#include "print/pages/survey_pages.h"

namespace kenmora {

void addSurveyPages(PageTable& t) {
    t.add("TatemonoGaiyoInsatu", {TatemonoGaiyoInsatu, {}});
    t.add("KenTatemonoGaiyoInsatu", {KenTatemonoGaiyoInsatu, {}});
    t.add("TyosaHyoAInsatu", {TyosaHyoAInsatu, {}});
    t.add("TyosaHyoBInsatu", {TyosaHyoBInsatu, {}});
    t.add("KikitoriTyosaInsatu", {KikitoriTyosaInsatu, {}});
    t.add("DentoRokyuInsatu", {DentoRokyuInsatu, {}});
    t.add("RekkaTeigenInsatu", {RekkaTeigenInsatu, {}});
}

}  // namespace kenmora
