// What the survey and outline pages of the report share: the answer marks of the report sheet,
// the numeric value of a typed text, the fixed-decimal formats and a drawing helper that places
// texts and rules relative to the page origin.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/cell.h"
#include "print/insatu_env.h"
#include "print/page_frame.h"

namespace kenmora::survey_print {

// A check-box slot counts as ticked when it holds 1 (the number or the text "1"); 0, 2 (greyed),
// a Boolean and an empty slot do not.
bool ticked(const Cell& c);
// An option slot counts as chosen when its text is "True" (a Boolean true or the text itself).
bool chosen(const Cell& c);
// The era word of the completion year on the report sheet d: the last of 明治 … 令和 whose option
// holds True, with its trailing space; "" when none does.
std::string eraWord(const std::vector<Cell>& d);
// "■" / "□".
std::string checkMark(bool on);
// "● n" / "○ n": the circle, one half-width space, the answer's number or numeral.
std::string optionMark(bool on, std::string_view n);

// The leading number of a stored value's text (0 when it does not begin with one).
double numberOf(const Cell& c);

// "0.00", "0.000", "0.0000": half away from zero on the 15-digit decimal form.
std::string F2(double v);
std::string F3(double v);
std::string F4(double v);

// Places texts and rules in millimetres from the page origin (PrinLeft, PrinTop); a text's y is
// the middle line it is centred on.
class Sheet {
public:
    explicit Sheet(InsatuEnv& e) : e_(e) {}
    InsatuEnv& env() { return e_; }
    double X(double x) const { return e_.job.PrinLeft + x; }
    double Y(double y) const { return e_.job.PrinTop + y; }

    void left(double x, double y, std::string_view t);
    void centre(double x, double y, std::string_view t);
    void right(double x, double y, std::string_view t);
    // The same for a value in its cell (its rules, millimetres from the page origin): a text
    // wider than the cell prints smaller at its place, whole (printPlaced's rule of a cell).
    void left(double x, double y, std::string_view t, Masu m);
    void centre(double x, double y, std::string_view t, Masu m);
    void right(double x, double y, std::string_view t, Masu m);
    // Prints at x without measuring again (MojiHaba and MojiTaka stay those of the text
    // measured last).
    void leftAt(double x, double y, std::string_view t);
    // The same in the proportional face of the report font; the report font is set again after.
    void leftP(double x, double y, std::string_view t);
    void centreP(double x, double y, std::string_view t);
    // Horizontal rule from x1 to x2 at y, vertical rule at x from y1 to y2, in the given width.
    void hline(double x1, double x2, double y, int width);
    void vline(double x, double y1, double y2, int width);
    void line(double x1, double y1, double x2, double y2, int width);
    void box(double x1, double y1, double x2, double y2, int width);

    // A second title band on the same sheet, from y to y + 10, in the style of the report form
    // (ruled on form 2 with an optional subtitle right-aligned to x 180, else the grey band).
    // Leaves the report font at 9 pt.
    void titleBand(double y, std::string_view ruled, std::string_view band, std::string_view subtitle = {});

private:
    InsatuEnv& e_;
};

}  // namespace kenmora::survey_print
