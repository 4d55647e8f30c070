// The layout step of the main window: fits the boards, the N-value table, the survey tab with its
// pages and the floating panels to the window size. It works on the controls' geometry in twips
// (the window's own unit) and knows nothing of Qt, so every size and state can be tested without
// a window; the window copies the result onto its widgets.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kenmora::ui {

inline constexpr double kTwipsPerPixel = 15.0;

struct Box {
    double left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    double bottom() const { return top + height; }
    double right() const { return left + width; }
    bool operator==(const Box&) const = default;
};

// A scroll bar: place, visibility and range (always 0 .. max).
struct Bar {
    double left = 0, top = 0, width = 255, height = 0;
    bool visible = false;
    double max = 0;
    double value = 0;
    bool operator==(const Bar&) const = default;
};

// One page of the survey tab whose content scrolls inside a viewport (coordinates of the tab for
// the viewport, of the viewport for the content and its bar).
struct ScrollPage {
    Box viewport;
    Box content;
    Bar bar;
    bool operator==(const ScrollPage&) const = default;
};

// The user coordinates of a board: the scale rectangle (y up on the plan board).
struct BoardScale {
    double left = 0, top = 0, width = 0, height = 0;
};

// The controls the layout step places, with their laid-out geometry. Twips; coordinates of the
// window's client area unless noted.
struct MainCadGeometry {
    Box main_bord{990, 450, 11760, 9000, false};
    Box Sub_bord{990, 450, 11760, 5350, false};
    Box ShigutiMainBord{990, 5850, 11760, 3550, false};
    Box ShigutiSubBord{0, 0, 15000, 3000};  // canvas inside ShigutiMainBord
    Bar HScroll1;
    Bar VScroll1;
    Box Picture1{0, 0, 11760, 660};  // result strip on the plan board (board coordinates)
    Box List6{990, 750, 3000, 2000, false};

    Box Frame3{120, 360, 765, 1545, false};   // input-mode palette
    Box Frame2{120, 1905, 765, 3895, false};  // tool palette
    Box Frame10_0{30, 7000, 930, 1500, false};  // joint-results button panel
    Box Frame10_1{120, 5830, 765, 1200, false};  // origin-corner choice
    Box List5{60, 3810, 890, 2000, false};     // room-name list
    Box Picture3_0{120, 5830, 1800, 2400, false};  // wall display option panel

    Box SSTab1{450, 450, 12100, 9250};
    // Pages of the survey tab (tab coordinates).
    ScrollPage outline{{87, 400, 11925, 8600}, {0, 0, 11925, 11000}, {}};   // 建物概要: Picture3(4), Picture2(0), VScroll2(2)
    ScrollPage breakdown{{87, 400, 11925, 8600}, {212, 0, 11500, 8000}, {}};  // 床面積内訳: Picture3(10), Picture3(9), VScroll2(6)
    Box Picture4{550, 400, 11000, 8000};                                  // その他耐力 Qe
    // 壁の仕様: Picture2(2), the boards Picture2(1) and Picture2(13) (twenty rows each), VScroll2(0).
    ScrollPage wallTable{{450, 400, 11200, 6520}, {0, 0, 10945, 34300}, {}};
    ScrollPage deterioration{{1050, 400, 10000, 7905}, {0, 0, 10000, 7905}, {}};  // 劣化度の調査: Picture3(5), Picture2(4), VScroll2(3)
    ScrollPage ground{{87, 400, 11925, 8600}, {0, -100, 11925, 8800}, {}};    // 地盤・基礎診断: Picture3(6), Picture2(5), VScroll2(4)
    ScrollPage report{{2100, 1500, 7900, 7965}, {0, 0, 7900, 7965}, {}};      // 報告書・診断者: Picture3(8), Picture3(7), VScroll2(5)
    ScrollPage precise{{87, 400, 11925, 8600}, {0, 0, 11925, 15000}, {}};     // 精密 各部検討: Picture2(9), Picture2(10), VScroll2(1)
    Box Frame5_8{2100, 450, 7900, 1000};     // 申込者, above the report viewport
    Box Frame4_26{6450, 8805, 4600, 650};    // 劣化度による低減係数
    Box Frame4_56{1050, 8805, 5400, 650};    // 補強後の診断における劣化低減係数の上限
    Box Picture2_7{450, 7195, 11200, 1900};  // damper panel under the wall table
    Box Frame4_58{2050, 510, 8000, 4000};    // 特殊床倍率
    // 切替, 複写, 壁倍, 制震: narrow, so that they fit between the table and the tab's edge.
    std::array<Box, 4> wallButtons{{{11690, 420, 360, 500}, {11690, 990, 360, 500},
                                    {11690, 1560, 360, 500}, {11690, 2130, 360, 500}}};
    bool Check1_1 = true;  // 制震 ticked: the wall table takes the taller viewport

    // Floating panels.
    Box Picture2_3{2000, 1000, 9000, 6000, false};   // wall element panel
    Box Picture2_6{2100, 1000, 9000, 5000, false};   // load and height panel
    Box Picture2_20{3000, 2000, 6600, 3100, false};  // its snow sub-panel, centred on it
    Box Picture2_11{2000, 1000, 9065, 6000, false};  // wall specification editor
    Box Picture2_12{3500, 1000, 6000, 5000, false};  // wall element format panel
    Box Picture2_17{3500, 1000, 6000, 4000, false};  // wall-number copy panel
    Box Picture5{4500, 4800, 4000, 1000, false};     // progress panel
    Box Picture2_15{990, 7450, 3000, 2000, false};   // sub-panel 接合部仕様
    Box Picture2_16{990, 735, 3000, 960, false};     // X/Y distance panel
    bool operator==(const MainCadGeometry&) const = default;
};

// What the step reads besides the geometry.
struct LayoutInput {
    double W = 13000, H = 10600;  // window size, twips
    int16_t state = 0;            // 0 normal, 1 minimised, 2 maximised
    int16_t HyojiMode = 4;
    int16_t NyuryokuMode = 0;
    int16_t KaisuNO = 0;
    int16_t SekisetuTiikiNO = 1;
    int16_t SetugoKeisanUMU = 0;
    bool DxfModeChk = false;
    std::array<double, 2> KaiHaniX2{};
    std::array<double, 2> KaiHaniY2{};
    int16_t Hari2KaiUmuX = 0;
    int16_t Hari2KaiUmuY = 0;
    double HyojiScale = 2;
    double IdoRyoX = 0, IdoRyoY = 0;
};

// What the step remembers from pass to pass.
struct LayoutMemory {
    double FormHabaMae = 0, FormTakasaMae = 0;
    int16_t FormJotaiMae = 0;
    double ResizeHabaMae = 0, ResizeTakasaMae = 0;
    double List5TakasaMae = 0;
    double HyojiCenterX = 0, HyojiCenterY = 0;
};

struct LayoutResult {
    bool ran = false;                  // false while minimised
    double newWidth = 0, newHeight = 0;  // the step resized the window (0: not)
    bool redrawPlan = false;
    int16_t frameView = 0;             // 1..3: the frame view of that mode is to be drawn
    bool kabeButtonZen = false;        // wide tool-palette layout chosen
    bool kabeButtonKirikae = false;    // narrow layout chosen
    BoardScale mainScale, subScale;
};

// The fixed geometry that the start-up gives the controls once (the window width W centres the
// survey tab; SitumeiHyoHaba 3..6 sets the width of the room-name list).
void startupGeometry(MainCadGeometry& g, double W, int16_t SitumeiHyoHaba);

// The offset panel Picture2(16) under the readout strip and clear of the left column (the
// palettes, in wall input the wall attribute panel): by the layout step, and by the window before
// the panel shows.
void placeOffsetPanel(MainCadGeometry& g, int16_t NyuryokuMode);

// The plan board starts right of the widest part of the left column shown (the palettes, the
// room-name list, the wall display options under a wide palette), keeping its right edge, so that
// no part of the column covers the rulers' numbers in the board's margins; the readout strip and
// the list on the board follow it. Run by the layout step and by the window whenever a part of the
// column shows or changes its width.
double boardLeftBesideColumn(const MainCadGeometry& g);
void boardBesideColumn(MainCadGeometry& g);
// The board's laid-out left edge (twips), and how far right of it the board now starts: the
// plan's view centre moves by half of that (`BoardView::BordZure`), so that a column widening or
// narrowing with the input mode moves the board's edge but not the drawing on the screen.
inline constexpr double kBoardLeft = 990;
inline double boardZure(const MainCadGeometry& g) { return g.main_bord.left - kBoardLeft; }

// The window's Resize step. When the window is too small in the normal state the step enlarges
// it and lays out the new size at once (as a nested pass), then finishes its own pass with its own
// constants; the caller resizes the window to newWidth/newHeight and must not lay out that
// resize again.
LayoutResult MainCadResize(const LayoutInput& in, MainCadGeometry& g, LayoutMemory& mem);

// One shown floating panel for the placement rule.
struct PanelPlace {
    Box box;                    // its size; left and top where it would stand (the step's place or the drop)
    bool dropped = false;       // the user dropped it there
    std::vector<Box> controls;  // what the user acts on in it, panel coordinates
};

// The one placement rule of the floating panels, run when one shows, when the window resizes and
// when another shows. `stack` lists the shown panels from the bottom up (the one shown last at the
// end). Each goes to the place nearest where it would stand that lies inside `area` and covers
// none of `keepClear` (the readout strip, the fixed panels' controls) nor a control of a panel
// below it, nor of `inSight` (the board's rulers and axis names). A panel the user dropped inside
// the area stays there. Where no such place exists the panel goes inside the area where it covers
// least of `keepClear`, and of such places where it hides least of `inSight`: above the others,
// it stays in reach with the control that closes it. Places fall on whole pixels.
void placePanels(const Box& area, std::vector<Box> keepClear, std::vector<PanelPlace>& stack,
                 const std::vector<Box>& inSight = {});

// The smallest window (twips, menu and status bars included as `bars` high) at which the readout
// strip shows whole on the plan board, the left column stands above the joint-results panel, the
// survey tab fits across and the tallest of the floating panels fits under the strip.
struct WindowSize {
    double width = 0, height = 0;
};
WindowSize minimumWindowSize(const MainCadGeometry& g, double stripContentWidth, double bars);

// VB rounding of the step ([x]: halves to even).
double roundHalfEven(double x);

}  // namespace kenmora::ui
