/*
 * Passes text and rule calls on to the page frame's printing functions after adding PrinTop to the
 * heights, so callers count y from the page origin; x goes through as given, without PrinLeft.
 */
#include "print/pages/hyo_moji.h"

#include "print/page_frame.h"

namespace kenmora::hyo {

void naka(InsatuEnv& e, double x, double y, std::string_view text, Yose yose) {
    printPlaced(e, x, e.job.PrinTop + y, text, yose, true);
}

void naka(InsatuEnv& e, double x, double y, std::string_view text, Yose yose, Masu masu) {
    printPlaced(e, x, e.job.PrinTop + y, text, yose, true, masu);
}

void ue(InsatuEnv& e, double x, double y, std::string_view text, Yose yose) {
    printPlaced(e, x, e.job.PrinTop + y, text, yose, false);
}

void yoko(InsatuEnv& e, double y, double x1, double x2, int width) { ruleYoko(e, e.job.PrinTop + y, x1, x2, width); }

void tate(InsatuEnv& e, double x, double y1, double y2, int width) {
    ruleTate(e, x, e.job.PrinTop + y1, e.job.PrinTop + y2, width);
}

// PageOpening's flag has the opposite sense, hence the negation.
void kaisi(InsatuEnv& e, bool centred) { PageOpening(e, !centred); }

}  // namespace kenmora::hyo
