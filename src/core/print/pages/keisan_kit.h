// Placement helpers of the calculation pages: x in millimetres from PrinLeft, y in page
// millimetres (absolute, as InsatuY), texts measured into MojiHaba / MojiTaka before they print.
#pragma once

#include <string>
#include <string_view>

#include "base/vb.h"
#include "print/insatu_env.h"
#include "print/page_frame.h"

namespace kenmora::keisan {

using kenmora::Masu;
using kenmora::Yose;

// The text with its left edge, centre or right edge on x, vertically centred on y.
void naka(InsatuEnv& e, double x, double y, std::string_view text, Yose yose = Yose::Left);
// The same for a value in a table cell: a text too wide for its cell is fitted by its size.
void naka(InsatuEnv& e, double x, double y, std::string_view text, Yose yose, Masu masu);
// The same with its top on y.
void ue(InsatuEnv& e, double x, double y, std::string_view text, Yose yose = Yose::Left);
void ue(InsatuEnv& e, double x, double y, std::string_view text, Yose yose, Masu masu);
void yoko(InsatuEnv& e, double y, double x1, double x2, int width);
void tate(InsatuEnv& e, double x, double y1, double y2, int width);
inline std::string f2(double v) { return vb::Format(v, "0.00"); }
inline std::string f3(double v) { return vb::Format(v, "0.000"); }
inline std::string f4(double v) { return vb::Format(v, "0.0000"); }
// A page's frame with its title in both styles; the band (not the ruled title) `width` wide.
void frame(InsatuEnv& e, const char* ruled, const char* band, double width = 180);
// Storey labels.
inline const char* kaiMei(int s) {
    static const char* const k[] = {"", "１階", "２階", "３階"};
    return k[s];
}
inline int topStorey(const Project& p) { return p.KaisuNO >= 2 ? 3 : p.KaisuNO == 1 ? 2 : 1; }

}  // namespace kenmora::keisan
