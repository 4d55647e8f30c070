// Small services on the project model that many parts of the program share: the axis-name rule,
// the direction class of the bearing walls and the move of the plan or the underlay.
#pragma once

#include <optional>
#include <string>

#include "model/display_state.h"
#include "model/project.h"
#include "model/zahyo_gendo.h"

namespace kenmora {

// The name of axis line number jikumeiNo of direction jikumeiHoko (1 X axis lines, 2 Y axis
// lines) in the naming style of that direction (XJikumeiSyubetu / YJikumeiSyubetu): styles 1, 2,
// 4, 5 and 6 take the n-th sign of their alphabet, or the number as decimal text from the end of
// the alphabet on. Any other direction or style leaves sagyoMoji unchanged.
void JikumeiHenkan(const Project& p, int jikumeiHoko, int jikumeiNo, std::string& sagyoMoji);

// The axis name as every renderer and report page chooses it: the free name (field 18, "" when
// none) while 任意軸名 is ticked; else "X"/"Y" and the number with デフォルト ticked or style 0;
// else the number for style 3; else JikumeiHenkan, starting from the caller's previous text.
std::string torisinMei(const Project& p, int jikumeiHoko, int jikumeiNo, const Cell& niniMei,
                       std::string previous);

// Rewrites the direction class (column 12) of every bearing wall: 1 horizontal, 2 vertical,
// 3 oblique with |dx| >= |dy|, 4 other oblique. Run after a data file is read.
void KabeHokoSettei(Project& p);

// Moves by (p.IdoDeltaX, p.IdoDeltaY) the underlay (while "バックデータ表示" is ticked) or the
// plan rows, of all storeys when p.IdoZenKai is set, else of the displayed storey. A wall-mounted
// damper's copy of its wall's ends (columns 26..29) moves with it, so it stays on its wall.
void ZumenDataIdo(Project& p, const DisplayState& display);
// The first point that ZumenDataIdo by (dx, dy) would place beyond the plan's bound (the ends of
// the rows it moves, a damper's copy of its wall's ends, or the underlay's points), of all storeys
// when zenKai is set, else of the displayed one; nothing when the move keeps every one within.
std::optional<GendoGaiTen> idoGendoGai(const Project& p, const DisplayState& display, bool zenKai, double dx, double dy);

// The wall-mounted dampers on the bearing wall of row kabeGyo (column 25 its number) take its ends
// again as their entry gives them: the copy of its ends (columns 26..29), its midpoint (1, 2) and
// direction class (12). Run where a wall's ends change.
void SeisinKabeTuizui(Project& p, int kabeGyo);

}  // namespace kenmora
