// Placement helpers of the front-matter and evaluation pages: positions in millimetres from the
// page origin (PrinLeft, PrinTop), texts measured into MojiHaba / MojiTaka before they print.
#pragma once

#include <string_view>

#include "print/insatu_env.h"
#include "print/page_frame.h"

namespace kenmora::hyo {

using kenmora::Yose;

// The text with its left edge, centre or right edge on x, vertically centred on y.
void naka(InsatuEnv& e, double x, double y, std::string_view text, Yose yose = Yose::Left);
// The same for a typed value between the given rules or words: wider, it prints smaller at its place.
void naka(InsatuEnv& e, double x, double y, std::string_view text, Yose yose, Masu masu);
// The text with its left edge, centre or right edge on x and its top edge on y.
void ue(InsatuEnv& e, double x, double y, std::string_view text, Yose yose = Yose::Left);
// Rules in the given pen width, from the page origin.
void yoko(InsatuEnv& e, double y, double x1, double x2, int width);
void tate(InsatuEnv& e, double x, double y1, double y2, int width);
// The opening of a page that has no common frame: millimetre scale, solid black pen, the report
// font, the origin (moved 4 mm left by 印刷位置中央 when `centred`), the opening blank.
void kaisi(InsatuEnv& e, bool centred = true);

}  // namespace kenmora::hyo
