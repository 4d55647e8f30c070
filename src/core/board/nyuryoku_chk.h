// The checks before the results, the frame views, printing and saving: input that may be drawn
// but is doubtful for the diagnosis. None of them stops its caller or changes the plan; some tick
// a display menu so the next redraw shows what they warn about.
#pragma once

#include <functional>
#include <string>

#include "board/board_commands.h"
#include "joints/jikugumi_view.h"
#include "model/project.h"

namespace kenmora {

class Messages;
struct SetteiData;

// Braced bearing walls shorter than 899 mm (whole mm), per storey: X walls (Y1 = Y2), Y walls
// (X1 = X2) and diagonal walls.
SujikaiTanKabe SujikaiTanKabeChkX(const Project& p);
SujikaiTanKabe SujikaiTanKabeChkY(const Project& p);
SujikaiTanKabe SujikaiTanKabeChkNaname(const Project& p);
// The warning of one set flag, as the callers show it (title "筋かい壁長さの確認").
std::string sujikaiTanKabeText(const char* hoko, int kai);
void SujikaiTanKabeKeikoku(Messages& msg, const SujikaiTanKabe& flags, const char* hoko);

// Axis lines but no corner-column mark anywhere: one warning (title "出隅柱無").
void DesumiHasiraChk(const Project& p, Messages& msg);
// The frame view opener's checks: before a view opens, the short brace-wall warnings of its
// direction (mode 1 X, 2 Y, 3 diagonal); after it is drawn, DesumiHasiraChk.
void JikugumiSujikaiChk(const Project& p, Messages& msg, int mode);
// A frame view opened as its toolbar button opens it, with both checks in their places (for
// callers that lay out no window around the view). False when no view opened.
bool JikugumiChkHiraku(FrameEnv& e, int mode);
// Opening walls whose specification has a brace: one warning per storey.
void KaikoSujikaiChk(Project& p, const SetteiData& settei, Messages& msg);
// The doubtful-input checks: elements 3 m outside the building, outside the display range, a
// balcony or overhang on the top storey, a porch above storey 1, a void on storey 1. The first two
// tick the floor outline's or the display range's line when it is off and redraw the plan
// (HeimenSaihyoji; none given, the caller redraws).
void NyuryokuFutekiChk(Project& p, const SetteiData& settei, Messages& msg,
                       const std::function<void(Project&)>& HeimenSaihyoji = {});
// The direction text of an element outside the building: storey 1..3 and 左, 左下 … 上.
std::string gaibuHokoText(int kai, const std::string& hoko);
// Continuous opening walls sharing a column: at most one warning. No command runs it.
void KaikoRenzokuChk(const Project& p, const SetteiData& settei, Messages& msg);

// The checks of one caller in its order, with their messages: "save", "print", "results",
// "frameX", "frameY", "frameN". False for another name.
bool NyuryokuChkJun(Project& p, const SetteiData& settei, Messages& msg, const std::string& caller);

}  // namespace kenmora
