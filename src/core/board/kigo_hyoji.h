// The marks and labels the board adds to the element layer: brace marks at a wall's midpoint, the
// hardware plan (codes, N-values and hold-down marks at the joint grids' column positions), the
// joint-type damper triangles, the WEE strength labels and the labels of traditional hanging
// walls. The figures of the brace and damper marks are those of board/kigo_keijo.h, which the
// printed plans draw too.
#pragma once

#include "board/layers.h"

namespace kenmora {

// ---- brace marks (row hooks of the element layer) ----
// By brace code: red triangles (groups 1, 2) or the hourglass (3); nothing in a three-storey
// building or for a code outside 1..9.
void SujikaiKigoHyoji(const BoardDraw& b, const SujikaiKigoData& k);
// Circle of radius 70 mm at the wall's midpoint; blue while the retrofit wall display is chosen.
void SujikaiMaruHyoji(const BoardDraw& b, const SujikaiKigoData& k);
// Cross of a 160 mm square along and across the wall; blue as the circle.
void SujikaiBatuHyoji(const BoardDraw& b, const SujikaiKigoData& k);

// ---- layers ----
// Hardware codes (and N-values) of storey 1 or 2 at the column positions of the joint grids, with
// the hold-down marks of the N-value classes flagged in the settings.
void KanamonoMojiHyoji(const BoardDraw& b);
// The joint-type dampers of the displayed storey: hatched triangles pointing at their column.
void SeisinSigutiHyoji(const BoardDraw& b);

// Whether an N-value falls in a hold-down class flagged in HDhyojiFlag (1.6 < N <= 1.8,
// 1.8 < N <= 2.8, ... N > 5.6).
bool hdMarkAri(const Project& p, double n);

// ---- labels (row hooks) ----
// Wall display mode 5: end squares (not with platform frame), then in the wall, column and beam
// modes the strength of the wall's three element codes.
void WeeKabeMojiHyoji(const BoardDraw& b, const CellTable& t, int row);
// Traditional construction: "垂壁" / "垂腰" beside a hanging wall, in the wall, column and beam modes.
void DentoKabeMojiHyoji(const BoardDraw& b, const CellTable& t, int row);

}  // namespace kenmora
