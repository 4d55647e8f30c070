/*
 * Thin wrappers give the calculation pages short calls for placing text, drawing rules and opening
 * a page. The text helpers differ only in the flag handed to printPlaced: true centres on y, false
 * puts the top there.
 */
#include "print/pages/keisan_kit.h"

#include "print/page_frame.h"

namespace kenmora::keisan {

void naka(InsatuEnv& e, double x, double y, std::string_view text, Yose yose) {
    printPlaced(e, x, y, text, yose, true);
}

void naka(InsatuEnv& e, double x, double y, std::string_view text, Yose yose, Masu masu) {
    printPlaced(e, x, y, text, yose, true, masu);
}

void ue(InsatuEnv& e, double x, double y, std::string_view text, Yose yose) { printPlaced(e, x, y, text, yose, false); }
void ue(InsatuEnv& e, double x, double y, std::string_view text, Yose yose, Masu masu) {
    printPlaced(e, x, y, text, yose, false, masu);
}

void yoko(InsatuEnv& e, double y, double x1, double x2, int width) { ruleYoko(e, y, x1, x2, width); }

void tate(InsatuEnv& e, double x, double y1, double y2, int width) { ruleTate(e, x, y1, y2, width); }

void frame(InsatuEnv& e, const char* ruled, const char* band, double width) {
    PageTitle t;
    t.ruled = ruled;
    t.band = band;
    // With HokokusyoNO 2 the band keeps PageTitle's own default and `width` has no effect.
    if (e.p.HokokusyoNO != 2) t.bandWidth = width;
    PageFrame(e, t);
    e.s.setLineWidth(3);
}

}  // namespace kenmora::keisan
