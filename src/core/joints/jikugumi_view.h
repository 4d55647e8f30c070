// The frame elevation view of the main window as core state and commands: the current line and
// its own N-value run (a NchiLine of its own, so the whole-building and print runs never move the
// view), the panel table of the last draw, the opening from the toolbar, stepping between lines,
// the board's keys, the splitter, the brace flip and the single-brace count. Zoom and pan are the
// plan board's (BoardView). The window draws through JikugumiBoards and tests with recording
// surfaces.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/messages.h"
#include "draw/board_view.h"
#include "joints/jikugumi.h"
#include "joints/kabe_syusyu.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

// The two boards of the view as the window offers them for a drawing pass.
class JikugumiBoards {
public:
    virtual ~JikugumiBoards() = default;
    // Size of Sub_bord in twips.
    virtual double subBordWidth() const = 0;
    virtual double subBordHeight() const = 0;
    // A drawing pass on Sub_bord; the surface is valid until endSubBord.
    virtual Surface& beginSubBord() = 0;
    virtual void endSubBord() = 0;
    // The table board ShigutiSubBord resized to w x h twips for a drawing pass, nullptr when the
    // table is not shown (three storeys); then endShigutiSubBord.
    virtual Surface* beginShigutiSubBord(double w, double h) = 0;
    virtual void endShigutiSubBord() = 0;
};

struct FrameView {
    NchiLine line;    // mode, current line, column tables and storey extents of the last run
    IchiList list;    // positions of the last run
    JikugumiKabeList kabeList;  // JikugumiKabeList of the last draw
    int JikugumiKabeSentaku = 0;
    JikugumiRegion region;      // of the last set-up
    NchiHyoSize hyoSize;        // of the last table
    std::vector<TwipBox> miseruObi;  // what a panel leaves in sight, as the last draw laid it out
    int tableScrollX = 0, tableScrollY = 0;  // HScroll1 / VScroll1 of the table

    // Splitter state while dragging.
    bool KyokaiIdoChu = false;
    double KyokaiKitenY = 0;
    double H0 = 0, T0 = 0, top0 = 0;  // Sub_bord height, table height and top at the press
};

struct FrameEnv {
    Project& p;
    const SetteiData& settei;
    Messages& msg;
    BoardView& view;
    FrameView& fv;
    JikugumiBoards& boards;
};

// The first line of a view: the smallest TorisinNo of the bearing lines of the family (mode 1: Y
// axis lines, mode 2: X axis lines), row 1 of the diagonal table; 0 when there is none.
int jikugumiSyokiLine(const Project& p, int mode);

// Whether the toolbar button of a view opens it: a line to show, a plan, the joint calculation on
// for the Y and diagonal views.
bool jikugumiHirakeru(const Project& p, int mode);

// Opening of a frame view from its toolbar button (mode 1 X, 2 Y, 3 diagonal), without the
// window's controls: nothing on an empty table; without a line the message "通り芯が、入力されて
// いません。" ("斜め軸芯が、…" for diagonals) and false; else the view's mode and line, pan
// offsets 0, table scrolled home, the normalisation, the redraw with N-values and, on X and Y
// frames, the single-brace count. `SetugoKeisanUMU` off opens only the X view (btnXjiku).
bool JikugumiHiraku(FrameEnv& e, int mode);

// Redraw of the shown view without the N-value run (pan, zoom, layout, splitter release).
void JikugumiSaihyoji(FrameEnv& e);
// Redraw with the N-value run of the line and its table (opening, stepping, switch, flip).
void JikugumiNchiSaihyoji(FrameEnv& e);

// Previous (40) or next (41) line: the next bearing line number of the family with wrapping, or
// the next diagonal row; table home; redraw with N-values. Other indexes: nothing.
void JikugumiIdo(FrameEnv& e, int index);

// The line a step takes the view to (the stepping rule alone).
int jikugumiTugiLine(const Project& p, int mode, int current, bool next);

// Keys of the frame board. Returns what the window has to do.
enum class JikugumiKey { None, Redrawn, CancelPlanInput };
JikugumiKey JikugumiKeyDown(FrameEnv& e, int keyCode);

// The brace flip of a mouse release on Sub_bord at board point (x, y). Returns false when the
// click hit no panel (the window beeps).
bool JikugumiMouseUp(FrameEnv& e, double x, double y);
// The panel row hit at (x, y) (strictly inside, first row wins), 0 when none; 1-based.
int jikugumiKabeAtari(const JikugumiKabeList& list, double x, double y);

// Single braces of storeys 1 and 2 in the view's direction into KataSujikaiSu (0 storey 2 codes
// 1/4/7, 1 storey 2 codes 2/5/8, 2 storey 1 codes 1/4/7, 3 storey 1 codes 2/5/8) and their
// captions Label3(55..58).
void KataSujikaiSuKeisan(Project& p, int HyojiMode);

// The joint-specification switch: SetugoSiyoHyojiChu and its mirrors in the project (the menu
// tick). The callers redraw what shows it.
void SetugoSiyoHyojiSettei(Project& p, bool on);

// ---- the splitter between Sub_bord and the table (twips of the window) ----
struct KyokaiBox {
    double subTop = 0, subHeight = 0, subLeft = 0, subWidth = 0;
    double tableTop = 0, tableHeight = 0;
};
// Whether a point lies in the gap between the two boards.
bool kyokaiNaka(const KyokaiBox& b, double x, double y);
// The sizes while dragging by d from the press, in a window of height formHeight.
KyokaiBox kyokaiIdo(const KyokaiBox& atPress, double d, double formHeight);
// Press, drag and release; a release redraws (JikugumiSaihyoji) and sets KyokaiIdoZumi.
bool JikugumiKyokaiDown(FrameView& fv, const KyokaiBox& b, double x, double y);
std::optional<KyokaiBox> JikugumiKyokaiMove(const FrameView& fv, const KyokaiBox& atPress, double y, double formHeight);
void JikugumiKyokaiUp(FrameEnv& e, bool leftButton);

}  // namespace kenmora
