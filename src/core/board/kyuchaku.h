// Snapping of board points, the crossing list it reads and the search for the line under the
// cursor. Each works on the project, the display state of the project and the editor state, and
// reports a miss by the beep of EditorSignals.
#pragma once

#include <array>

#include "board/editor_state.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

struct KyuchakuEnv {
    const Project& p;
    const SetteiData& settei;
    EditorState& st;
    EditorSignals& sig;
    int KyuchakuMode = kyuchaku::GridTen;
};

// ---- crossing list ----

// Rebuilds the crossing list of the displayed storey (underlay lines when the underlay is shown,
// else plan elements and work rows); in beam input only the axis lists List7 and List8.
void KotenListSakusei(const Project& p, EditorState& st);

// ---- line search ----

// The line under NyuryokuTenX, NyuryokuTenY: SenSentakuGyo (0 none). May move the point onto the
// line (point-on-line snap of the entry tools, and the parallel tool).
void SenSentaku(const Project& p, const SetteiData& settei, EditorState& st, int KyuchakuMode);
// The underlay search alone.
void BackSenSentaku(const Project& p, const SetteiData& settei, EditorState& st);
// Ends x1, y1, x2, y2 of the row the last search found: an underlay line, an entity row or a
// work row (above ZumenDataSu).
std::array<double, 4> senSentakuTen(const Project& p, const EditorState& st);

// ---- snapping ----

// Corrects NyuryokuTenX, NyuryokuTenY by the snap kind; a miss beeps and leaves the point.
void KyuchakuHosei(KyuchakuEnv& e);
void TantenKyuchaku(KyuchakuEnv& e);
void KotenKyuchaku(KyuchakuEnv& e);
void GridKyuchaku(KyuchakuEnv& e);
void TyutenKyuchaku(KyuchakuEnv& e);
void SenjotenKyuchaku(KyuchakuEnv& e);
void SuityokutenKyuchaku(KyuchakuEnv& e);

// The grid point for one coordinate: G the grid spacing, bunkatu the divisions 2, 3, 4 or 6
// (any other leaves v).
double gridTen(double v, double G, int bunkatu);

// The entry tools, whose point-on-line snap moves the clicked point.
bool nyuryokuTool(int ToolNo);

}  // namespace kenmora
