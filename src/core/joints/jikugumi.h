// The frame elevation of one axis line and its N-value table, drawn on any Surface: the frame
// board's set-up (scale, region, grid, levels), the storey bands and names, the walls and columns,
// the hardware codes, and the N-value table of the line. The renderers take the view (scale, pan,
// board size, naming menus, joint-specification switch) as arguments and keep nothing, so the
// window's frame board and the printed N-value sheets draw with the same code.
//
// Frame board coordinates: millimetres, x the plan coordinate along the line (plan x on an X
// frame and on a flatter diagonal, plan y on a Y frame and on a steeper diagonal), y the height
// above the ground line. Storey 1 stands between 500 and 3000, storey 2 between 3300 and 6000,
// storey 3 between 6300 and 9000; the beam bands lie between them.
#pragma once

#include <string>
#include <vector>

#include "base/controls.h"
#include "draw/surface.h"
#include "joints/nchi_line.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

// The system's button face behind a wall panel and the back colour of a ticked display switch.
inline constexpr Rgb kBotanMen{240, 240, 240};
inline constexpr Rgb kSwitchOnBack{192, 255, 255};

// How the walk of a line draws what it finds: colours, pen widths and font sizes of the bands,
// column outlines, through-column bars, corner marks, wall panels and crossing names. The board
// and the printed N-value sheets walk the line with the same code and differ only here. Font
// sizes are points at scale 1, divided by the draw's HyojiScale (the sheet's reduction f).
struct JikugumiStyle {
    Rgb band, column, toshiHasira, desumi, panelFill;
    int bandWidth = 1, columnWidth = 1, markWidth = 1, panelWidth = 1;
    double panelFont = 14.4;
    // Brace lines run from the panel box widened by these (the printed sheet: column face to
    // column face over the whole band).
    double braceOutX = 0, braceOutY = 0;
    bool zeroPanel = true;      // a wall of multiplier 0 still gets its box and multiplier
    bool title = true;          // the line's name at the top left
    double nameFont = 20;
    bool nameBold = true;
    bool nameIro = true;        // crossing names in their line's colour, else black
    std::string fontName;       // "" keeps the board's proportional gothic
};
// The frame board's style.
const JikugumiStyle& jikugumiBoardStyle();

struct JikugumiRegion;

// What every frame renderer reads. `HyojiScale`: millimetres per twip of the board.
struct JikugumiDraw {
    const Project& p;
    const SetteiData& settei;
    Surface& s;
    double HyojiScale = 2;
    bool setugoSiyo = false;  // Check接合: joints by joint specification
    const JikugumiStyle* style = nullptr;  // null: the board's
    // The board's region after its set-up: the walls' texts and the hardware codes are written
    // only inside it and the panels' fill stays in it, so that a panned frame never stands over
    // the scale numbers and level names in the margins. Null on the printed sheets (never panned).
    const JikugumiRegion* region = nullptr;
    const JikugumiStyle& st() const { return style ? *style : jikugumiBoardStyle(); }
};

// The board's region, derived at every set-up from the board size and the pan.
struct JikugumiRegion {
    double W = 0, H = 0;  // the board in mm
    double HyojiCenterX = 0, HyojiCenterY = 0;
    double HyojiHabaX = 0, JikugumiSitaHaba = 0, JikugumiUeHaba = 0;
    double left() const { return HyojiCenterX - HyojiHabaX; }
    double right() const { return HyojiCenterX + HyojiHabaX; }
    double bottom() const { return HyojiCenterY - JikugumiSitaHaba; }
    double top() const { return HyojiCenterY + JikugumiUeHaba; }
};

// The region of a board of the given size (twips) at the pan offset (twips) and scale.
JikugumiRegion jikugumiRegion(double boardWidthTwips, double boardHeightTwips, double idoX, double idoY,
                              double HyojiScale);

// Places of the controls on the frame board, twips from its top-left corner: the two step
// buttons centred 250 twips either side of the centre with their lower edge 50 twips above the
// region, the switch 250 twips right of the second button, the panel switch 100 right of that.
struct JikugumiControlIti {
    double top = 0;
    double Command6_40Left = 0, Command6_41Left = 0, CheckSetugoLeft = 0, CheckPanelLeft = 0;
};
JikugumiControlIti jikugumiControlIti(double boardWidthTwips, double buttonWidth, double buttonHeight,
                                      double checkWidth);

// Whether the current line is a steeper diagonal (its board x is plan y).
bool nanameTate(const Project& p, const NchiLine& line);

// What a floating panel leaves in sight on the frame board where the window has room, in twips
// from the board's top-left corner, as the set-up `r` lays the board out: the margin left of the
// region (the level names, Z0), the margin under it (the scale numbers, X0) and the boxes of the
// line's title and the crossing lines' names, which move with the drawing. Measured on the
// surface with the board's scale set.
std::vector<TwipBox> jikugumiMiseruObi(const JikugumiDraw& d, const NchiLine& line, const JikugumiRegion& r);

// Set-up (scale, clear, origin lines, region border, origin labels), grid with its numbers and the
// level lines. Every later layer draws in board units and leaves scale and clearing alone.
JikugumiRegion JikugumiSenSakuzu(const JikugumiDraw& d, const NchiLine& line, double boardWidthTwips,
                                 double boardHeightTwips, double idoX, double idoY);

// Storey extents of an X or Y line (into the line) with the bands, title and crossing names.
void JikugumiWakuHyoji(const JikugumiDraw& d, NchiLine& line, const JikugumiRegion& r);
// Bands, title and crossing names of a diagonal line from the extents of its last N-value run.
void NanameJikugumiWakuHyoji(const JikugumiDraw& d, const NchiLine& line, const JikugumiRegion& r);

// One wall panel of the frame view (a row of JikugumiKabeList).
struct JikugumiKabe {
    int row = 0;                       // entity row of the wall
    double left = 0, bottom = 0, right = 0, top = 0;  // the panel box
    int iro = 0;                       // colour code
    double bairitu = 0;                // wall multiplier
    int field10 = 30;                  // 0 draws nothing
    int sujikai = 0;                   // brace code, kept equal to the wall's
    int hoko = 0;                      // direction class
    double kaiko = 0;                  // opening
};
// The panel table of the last drawn frame, one row per bearing wall on the line in entity order
// (a Y frame lists a wall once per axis row of its number): no fixed size.
using JikugumiKabeList = std::vector<JikugumiKabe>;

// Walls, panels, column boxes, through columns and corner marks of an X or Y line; rebuilds the
// panel table.
void JikugumiKabeHyoji(const JikugumiDraw& d, const NchiLine& line, JikugumiKabeList& list);
// The same on a diagonal line (storeys 1 and 2, limited to the line's extent).
void NanameJikugumiKabeHyoji(const JikugumiDraw& d, const NchiLine& line, JikugumiKabeList& list);
// One panel: box, multiplier, brace lines and size label.
void JikugumiKabeKigoHyoji(Surface& s, double HyojiScale, const JikugumiKabe& k);
void JikugumiKabeKigoHyoji(Surface& s, double HyojiScale, const JikugumiKabe& k, const JikugumiStyle& style,
                           const JikugumiRegion* region = nullptr);

// Whether a wall counts by its length (599 or 899 mm, truncated) or by a continuing wall.
bool jikugumiKabeSantei(const Project& p, int row);

// Marks the through columns in both column tables and writes the hardware codes in red.
void JikugumiKanamonoHyoji(const JikugumiDraw& d, NchiLine& line);

// ---- the N-value table (twips, y down) ----

// The line counts as one storey for the table and the layout step.
bool nchiHyoIkkai(const Project& p, const NchiLine& line);
// Size of the table board in twips, with (setugoSiyo) or without the joint-specification legend
// under the table.
struct NchiHyoSize {
    double width = 0, height = 0;
};
NchiHyoSize nchiHyoSize(const Project& p, const NchiLine& line, bool setugoSiyo);
// Draws the table of the line on a surface measured in twips from its top-left corner (the
// caller sizes it by nchiHyoSize; a three-storey building has no table).
void NchiHyoHyoji(const Project& p, const NchiLine& line, bool setugoSiyo, Surface& s);

// The cells of the capacity row "接合耐力 (kN)" and the code row "告示　表三" of column row i, for
// the frame view's table and the printed column tables alike: under the joint-specification
// display (`setugoSiyo`) a column met by no class-Ⅰ wall has no capacity and shows its class.
std::string nchiHyoTairyokuMoji(const CellTable& t, int i, bool setugoSiyo);
std::string nchiHyoFugoMoji(const CellTable& t, int i, bool setugoSiyo);

// The name of the crossing axis line of a column row for the table.
std::string nchiIchiMei(const Project& p, const NchiLine& line, const CellTable& t, int row);

}  // namespace kenmora
