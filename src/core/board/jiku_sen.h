// Axis lines (通り芯): the named grid the joint calculation walks. Bulk creation from the walls,
// one line by a click, the name hit test, the wall-on-line colour, numbering from the origin
// corner, the pick for the free name, the delete (oblique frame lines first), the typed
// coordinate edit, and the three board layers that draw lines and names.
#pragma once

#include <optional>
#include <string>

#include "board/hensyu_host.h"
#include "board/layers.h"
#include "board/sentaku.h"

namespace kenmora {

inline constexpr int kTorisinMax = 100;
inline constexpr double kTorisinHaji = 100000;  // an axis line runs from -100000 to +100000 mm

struct JikuEnv {
    Project& p;
    const SetteiData& settei;
    EditorState& st;
    EditorSignals& sig;
    HensyuHost& host;
    int KyuchakuMode = 3;
};

// The displayed name of axis row r (free name, default, or the naming style of the settings).
std::string torisinHyojiMei(const Project& p, int r);

// The name box of row r in plan mm (x1 <= x2, y1 <= y2) measured on the surface with the axis
// font at the view's scale; the surface's font is left bold (the caller resets it).
struct MeiHako {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
MeiHako torisinMeiHako(const Project& p, const BoardView& v, Surface& s, int r);

// Edit menu 通り芯一括作成: asks, then replaces the table by the lines of the bearing walls
// without opening; false when answered No or the lines would not fit (the table is kept).
bool TorisinIkkatuSakusei(JikuEnv& e);
// The click would hit an axis name or lies within SakuzuGosa of a line of the tool's kind.
bool TorisinMeiClickChk(JikuEnv& e);
// Adds one line through the snapped click: tool 22 an X axis line, 21 a Y axis line; refuses
// with the table-full message when 100 lines exist. True when a line was added.
bool TorisinTuika(JikuEnv& e);
// True when a bearing wall lies on axis row r (within SakuzuGosa at both ends).
bool TorisinKabeChk(const Project& p, const SetteiData& settei, int r);
// Renumbers every line from the origin corner SinGentenNo.
void TorisinBangoSettei(Project& p, const SetteiData& settei);
// The first axis row near (px, py) whose extent holds the click, 0 when none.
int torisinHit(const Project& p, const SetteiData& settei, double px, double py);
// Free-name tool: picks the line at the click into display.SentakuTorisin.
void TorisinSentaku(JikuEnv& e);
// Deletes the oblique frame line, or else the axis line, at the click; true when one went.
bool TorisinSakujo(JikuEnv& e);
// Shift+click with tool 21/22: the typed coordinate of the line at the click.
void TorisinZahyoHensyu(JikuEnv& e);
// The right click in axis mode: toggles colour 2/9 of every line whose name box holds the click;
// true when one changed.
bool TorisinIroKirikae(JikuEnv& e);
// The axis undo of the toolbar: drops the last added line while TorisinSu > TorisinSuMae.
bool TorisinModoru(Project& p, const SetteiData& settei);
// Edit menu 通り芯全削除: kind 2 (Ｘ方向Ｙ軸), 1 (Ｙ方向Ｘ軸) or 0 (both); true when any went.
bool TorisinZenSakujo(Project& p, Messages& msg, int syubetu);

// Display 任意軸名 without any free name: falls back to 環境設定内容 with a notice. True when it did.
bool NiniJikumeiChk(Project& p, Messages& msg);

// The three axis layers.
void TorisinMeiHyoji(const BoardDraw& d);
void TorisinSenHyoji(const BoardDraw& d);
void YukaGouseiTorisinHyoji(const BoardDraw& d);

}  // namespace kenmora
