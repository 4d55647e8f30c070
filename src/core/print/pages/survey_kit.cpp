/*
 * Turns the answer slots of the survey sheets into marks, words and numbers, and draws texts and
 * rules at millimetre positions that Sheet shifts by PrinLeft and PrinTop. The plain left, centre
 * and right measure their text first, which leaves its width and height in the shared job, and
 * work out the print position from those. Font, size and line width live on the surface and
 * outlast a call, so a caller sets the font size before it places a text.
 */
#include "print/pages/survey_kit.h"

#include <utility>

#include "base/vb.h"
#include "print/page_frame.h"

namespace kenmora::survey_print {

bool ticked(const Cell& c) { return c.text() == "1"; }
bool chosen(const Cell& c) { return c.text() == "True"; }

// d is indexed without a range check, so it needs at least 311 slots.
std::string eraWord(const std::vector<Cell>& d) {
    std::string w;
    const std::pair<int, const char*> eras[] = {
        {285, "明治 "}, {286, "大正 "}, {287, "昭和 "}, {288, "平成 "}, {310, "令和 "}};
    for (const auto& [slot, word] : eras)
        if (chosen(d[slot])) w = word;
    return w;
}

std::string checkMark(bool on) { return on ? "■" : "□"; }
std::string optionMark(bool on, std::string_view n) { return std::string(on ? "● " : "○ ") + std::string(n); }

double numberOf(const Cell& c) { return vb::Val(c.text()); }

std::string F2(double v) { return vb::Format(v, "0.00"); }
std::string F3(double v) { return vb::Format(v, "0.000"); }
std::string F4(double v) { return vb::Format(v, "0.0000"); }

void Sheet::left(double x, double y, std::string_view t) {
    measure(e_, t);
    e_.s.printAt(X(x), Y(y) - e_.job.MojiTaka / 2, t);
}

// Half the measured size comes off both ways: a text 20 mm wide centred on 90 starts at 80.
void Sheet::centre(double x, double y, std::string_view t) {
    measure(e_, t);
    e_.s.printAt(X(x) - e_.job.MojiHaba / 2, Y(y) - e_.job.MojiTaka / 2, t);
}

void Sheet::right(double x, double y, std::string_view t) {
    measure(e_, t);
    e_.s.printAt(X(x) - e_.job.MojiHaba, Y(y) - e_.job.MojiTaka / 2, t);
}

// x stays relative to the page origin, like the edges of the cell m; only y is converted here.
void Sheet::left(double x, double y, std::string_view t, Masu m) { printPlaced(e_, x, Y(y), t, Yose::Left, true, m); }
void Sheet::centre(double x, double y, std::string_view t, Masu m) { printPlaced(e_, x, Y(y), t, Yose::Centre, true, m); }
void Sheet::right(double x, double y, std::string_view t, Masu m) { printPlaced(e_, x, Y(y), t, Yose::Right, true, m); }

void Sheet::leftAt(double x, double y, std::string_view t) {
    e_.s.printAt(X(x), Y(y) - e_.job.MojiTaka / 2, t);
}

// The face changes before left() measures, so the width and height used are those of the
// proportional face.
void Sheet::leftP(double x, double y, std::string_view t) {
    e_.s.setFontName(e_.proportionalFont());
    left(x, y, t);
    e_.s.setFontName(e_.settei.InsatuFont);
}

void Sheet::centreP(double x, double y, std::string_view t) {
    e_.s.setFontName(e_.proportionalFont());
    centre(x, y, t);
    e_.s.setFontName(e_.settei.InsatuFont);
}

void Sheet::titleBand(double y, std::string_view ruled, std::string_view band, std::string_view subtitle) {
    Surface& s = e_.s;
    if (e_.p.HokokusyoNO == 2) {
        hline(0, 180, y, 15);
        s.setFontSize(12);
        left(5, y + 5, ruled);
        if (!subtitle.empty()) {
            s.setFontSize(9);
            right(180, y + 5, subtitle);
        }
        hline(0, 180, y + 10, 15);
    } else {
        s.setLineWidth(10);
        // The grey fill goes down first so that the four rules drawn after it stay visible on its
        // edges.
        s.filledBox(X(0), Y(y), X(180), Y(y + 10), Rgb{192, 192, 192});
        hline(0, 180, y, 10);
        hline(0, 180, y + 10, 10);
        vline(0, y, y + 10, 10);
        vline(180, y, y + 10, 10);
        s.setFontSize(16);
        centre(90, y + 5, band);
    }
    s.setFontSize(9);
}

void Sheet::hline(double x1, double x2, double y, int width) { line(x1, y, x2, y, width); }
void Sheet::vline(double x, double y1, double y2, int width) { line(x, y1, x, y2, width); }

void Sheet::box(double x1, double y1, double x2, double y2, int width) {
    e_.s.setLineWidth(width);
    e_.s.box(X(x1), Y(y1), X(x2), Y(y2));
}

void Sheet::line(double x1, double y1, double x2, double y2, int width) {
    e_.s.setLineWidth(width);
    e_.s.line(X(x1), Y(y1), X(x2), Y(y2));
}

}  // namespace kenmora::survey_print
