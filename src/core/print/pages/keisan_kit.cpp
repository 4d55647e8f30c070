#include "print/pages/keisan_kit.h"

#include "print/page_frame.h"

namespace kenmora::keisan {

namespace {
double startX(const InsatuEnv& e, double x, Yose yose) {
    const double l = e.job.PrinLeft + x;
    switch (yose) {
    case Yose::Left: return l;
    case Yose::Centre: return l - e.job.MojiHaba / 2;
    case Yose::Right: return l - e.job.MojiHaba;
    }
    return l;
}
}  // namespace

void naka(InsatuEnv& e, double x, double y, std::string_view text, Yose yose) {
    measure(e, text);
    e.s.printAt(startX(e, x, yose), y - e.job.MojiTaka / 2, text);
}

void ue(InsatuEnv& e, double x, double y, std::string_view text, Yose yose) {
    measure(e, text);
    e.s.printAt(startX(e, x, yose), y, text);
}

void yoko(InsatuEnv& e, double y, double x1, double x2, int width) {
    e.s.setLineWidth(width);
    e.s.line(e.job.PrinLeft + x1, y, e.job.PrinLeft + x2, y, kBlack);
}

void tate(InsatuEnv& e, double x, double y1, double y2, int width) {
    e.s.setLineWidth(width);
    e.s.line(e.job.PrinLeft + x, y1, e.job.PrinLeft + x, y2, kBlack);
}

void frame(InsatuEnv& e, const char* ruled, const char* band, double width) {
    PageTitle t;
    t.ruled = ruled;
    t.band = band;
    if (e.p.HokokusyoNO != 2) t.bandWidth = width;
    PageFrame(e, t);
    e.s.setLineWidth(3);
}

}  // namespace kenmora::keisan
