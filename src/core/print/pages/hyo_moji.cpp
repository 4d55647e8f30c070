#include "print/pages/hyo_moji.h"

#include "print/page_frame.h"

namespace kenmora::hyo {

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
    e.s.printAt(startX(e, x, yose), e.job.PrinTop + y - e.job.MojiTaka / 2, text);
}

void ue(InsatuEnv& e, double x, double y, std::string_view text, Yose yose) {
    measure(e, text);
    e.s.printAt(startX(e, x, yose), e.job.PrinTop + y, text);
}

void yoko(InsatuEnv& e, double y, double x1, double x2, int width) {
    e.s.setLineWidth(width);
    e.s.line(e.job.PrinLeft + x1, e.job.PrinTop + y, e.job.PrinLeft + x2, e.job.PrinTop + y, kBlack);
}

void tate(InsatuEnv& e, double x, double y1, double y2, int width) {
    e.s.setLineWidth(width);
    e.s.line(e.job.PrinLeft + x, e.job.PrinTop + y1, e.job.PrinLeft + x, e.job.PrinTop + y2, kBlack);
}

void kaisi(InsatuEnv& e, bool centred) {
    Surface& s = e.s;
    s.setMillimetreScale();
    s.setLineStyle(LineStyle::Solid);
    s.setFillStyle(FillStyle::Transparent);
    s.setForeColor(kBlack);
    s.setFontName(e.settei.InsatuFont);
    s.setFontBold(false);
    s.setLineWidth(3);
    pageOrigin(e);
    if (!centred && e.centred()) e.job.PrinLeft += 4;
    s.setTextOpaque(true);
    s.setFontSize(8);
    s.printAt(10, 10, "　");
    s.setTextOpaque(false);
}

}  // namespace kenmora::hyo
