// The plan redraw HeimenSaihyoji: clears the board and draws the displayed storey from scratch —
// origin cross, grid, the recalculation, the layers of the input mode, the centre marks, the
// display-range frame, the building outline, the auxiliary lines, the margin mask and the rulers.
// Every edit, palette change, display command, zoom, pan and storey change ends with it.
#pragma once

#include <vector>

#include "base/controls.h"
#include "draw/board_view.h"
#include "board/layers.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

class Surface;

// Redraws the board of the view onto the surface, whose drawable area is the board's client
// area. Puts the view's user scale on the surface. Writes the view's visible half extents, the
// first standard view after a reset, the colour codes of the auxiliary lines and the caption
// Label1(4) in the floor and attic modes; recalculates (both halves) unless the view is zooming
// or panning or the input mode needs no calculation. Nothing happens while the view's
// SaihyojiKinsi is set.
void HeimenSaihyoji(Project& p, const SetteiData& settei, BoardView& view, Surface& s,
                    const BoardRenderers& renderers = boardRenderers());

// Whether the redraw recalculates in this input mode (not in 2, 4, 5, 7, 8 and 11).
bool saihyojiKeisanModo(int NyuryokuMode);

// What a floating panel leaves in sight on the plan board where the window has room, in twips
// from the board's top-left corner, as the last redraw laid the board out: the rulers in the
// margins under and left of the plan area (while the zoom shows them) and the bands along the
// area's left and lower edges where the axis names stand (while the input mode prints them;
// measured on the surface, whose font is left as it was set last).
std::vector<TwipBox> heimenMiseruObi(const Project& p, const SetteiData& settei, const BoardView& v, Surface& s);

// ---- steps of the redraw that the layer table places among the renderers ----
// Label1(4) := the floor area (floor mode) or the attic area (attic mode) of the storey, "0.00".
void YukaMensekiCaption(const BoardDraw& b);
void KoyaMensekiCaption(const BoardDraw& b);
// The centre-of-gravity mark of the floor mode, red, when the storey has a floor area.
void YukaJusinKigo(const BoardDraw& b);
// A centre mark: a circle of radius 100 mm and a cross of +-200 mm, width 1, solid.
void GosinKigoHyoji(Surface& s, double x, double y, Rgb color);

}  // namespace kenmora
