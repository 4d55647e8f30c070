// The whole-building joint run: the column positions of the building, one N-value calculation
// per X, Y and diagonal axis line merged into the nine joint grids of the project, and the
// hardware tally. The joint window and the print side each run their own copy, with their own
// position lists (a SetugoRun each); both write the grids of the project.
//
// Grid layout (first index Y, second X; cells 0..52): row 0 the X coordinates of the positions
// ascending from column 2, 999999 beyond them; row 1 "X" and the number of the vertical axis line
// there; column 0 the Y coordinates descending from row 2 (top of the plan first), column 1 "Y"
// and the horizontal line's number; body [r, c] the column at Y position r - 2 and X position
// c - 2. The presence grids use [Y index + 1, X index + 1]. "" where nothing is recorded.
#pragma once

#include <string>

#include "base/messages.h"
#include "joints/kabe_syusyu.h"
#include "joints/nchi_line.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

// Progress of the joint window's run, in place of the main window's progress panel. It is told
// numbers and texts only and gets no access to the project: nothing it does may change the
// project while the run is under way (a front end that processes events in `pump` lets only
// paint events through and keeps the menus and toolbar disabled).
class SetugoProgress {
public:
    virtual ~SetugoProgress() = default;
    virtual void bar(double value) = 0;               // 0..100
    virtual void label(const std::string& text) = 0;  // the status text
    virtual void pump() = 0;                          // let the panel repaint
};

// One side's copy of the run: its hidden position lists and the line being processed.
struct SetugoRun {
    explicit SetugoRun(SetugoGawa g) : gawa(g) {}
    SetugoGawa gawa;
    IchiList ListX;       // X positions of the building
    IchiList ListY;       // Y positions of the building
    IchiList ListNaname;  // positions of the current diagonal line
    // Current line, column tables and storey extents; after a run it holds the last line done.
    NchiLine line;
    SetugoProgress* progress = nullptr;  // window side only; may stay null
    float barValue = 0;                  // the bar as the run last set it

    // Y positions in the grids when there are more than 50: the 50 largest (the top of the
    // plan), as the grid's rows list them. The Y lines are collected on the same 50.
    int firstY() const { return ListY.size() > 50 ? ListY.size() - 50 : 0; }
};

// Sets every cell of the nine joint grids to "".
void SetugoGridClear(Project& p);

// Column positions of the building into run.ListX and run.ListY, the grid headers, the counts
// HasiraIchiSuX/Y (print side: SetugoGridSuX/Y too) and the through-column and corner-column
// marks. Leaves run.line.HyojiMode at 2. `yoso`: the table's elements gathered for the whole run
// (else they are gathered here).
void HasiraIchiSyusyu(SetugoRun& run, Project& p, const SetteiData& s, const KabeSyusyuYoso* yoso = nullptr);

// The passes over the horizontal lines carrying a bearing wall, the vertical ones, and all
// diagonal lines, each writing or merging its columns into the grids. The Y pass ends with the
// storey comparison and the over-50 messages ("柱位置数オーバー"), the diagonal pass with the
// comparison again; the storey-1 N cell under a "*" code is emptied after the last pass.
// `yoso`: the table's elements and wall index gathered once for the whole run (else each pass
// gathers its own).
void XJikuNchiKeisan(SetugoRun& run, Project& p, const SetteiData& s, const KabeSyusyuYoso* yoso = nullptr);
void YJikuNchiKeisan(SetugoRun& run, Project& p, const SetteiData& s, Messages& msg,
                     const KabeSyusyuYoso* yoso = nullptr);
void NanameJikuNchiKeisan(SetugoRun& run, Project& p, const SetteiData& s, const KabeSyusyuYoso* yoso = nullptr);

// Hardware counts per class (rows 1 and 2 of KanamonoKazu) from the codes in the grids within
// SetugoGridSuX x SetugoGridSuY. `setugoSiyoHyoji`: the joints are shown by joint specification
// (the side's check box), and only columns of joint-specification class 1 are counted.
void KanamonoSyukei(Project& p, bool setugoSiyoHyoji);

// The joint window's run when it opens on its results page: recomputes unless KanamonoKekkaAri
// is set, then sets it. Returns whether it recomputed.
bool SetugoKekkaKeisan(SetugoRun& run, Project& p, const SetteiData& s, Messages& msg, bool setugoSiyoHyoji);
// The print side's run before the joint list or the hardware plans: always recomputes, shows no
// progress and leaves KanamonoKekkaAri alone.
void InsatuSetugoKeisan(SetugoRun& run, Project& p, const SetteiData& s, Messages& msg, bool setugoSiyoHyoji);

// Body-cell helpers of the passes (also used by their tests).
// Joint-specification class of a column from the specifications of its two walls (0 none):
// 5 when both are 0, else the best of 1..3 present, else 4.
int SetugoSiyoSenKyu(double a, double b);
// The class a cell holding class c (0 for "") takes when a column with walls a and b is merged.
int SetugoSiyoMerge(double c, double a, double b);
// Merges a column of storey `kai` (N value, hardware code, specifications of its two walls) into
// body cell [r, c]: a larger N replaces value and code (a tie keeps them), the better class wins.
void SetugoGridMerge(Project& p, int kai, int r, int c, const Cell& n, const Cell& code, double a, double b);

// Every non-empty cell of the nine grids as "NAME(i,j)=text", then every cell of KanamonoKazu as
// "KanamonoKazu(i,j)=text", one per line.
std::string SetugoGridDump(const Project& p);

}  // namespace kenmora
