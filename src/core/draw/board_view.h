// What part of the plan the board shows: the zoom step and its scale, the pan offset, and the
// board's user scale derived from them; plus the flags that the zoom, pan and storey commands set
// around a redraw. One view for the program, not saved with a project.
//
// The board maps plan millimetres (y up) to the screen at HyojiScale mm per twip around the centre
// (HyojiCenterX, HyojiCenterY). The pan offset is held in twips, so a zoom that leaves it alone keeps
// the plan origin at the same place on the screen.
#pragma once

#include <cstdint>

namespace kenmora {

class Surface;
struct SetteiData;

inline constexpr int kZoomStepMin = -9;
inline constexpr int kZoomStepMax = 7;
inline constexpr int kIdoKaisuMax = 19;
// One pan step moves the view centre by this many millimetres.
inline constexpr double kIdoHaba = 3000;

// The scale of a zoom step. Computed from the step every time, so that zooming in and out again
// never drifts from the values of the steps.
inline double hyojiScaleOf(int zoomStep) { return 2 + 0.2 * zoomStep; }

struct BoardView {
    int16_t ZoomStep = 0;           // -9..7; a larger step draws the plan smaller
    double HyojiScale = 2;          // mm per twip
    double IdoRyoX = 0, IdoRyoY = 0;  // pan offset of the board centre from the origin, twips
    int16_t IdoKaisuX = 0, IdoKaisuY = 0;  // pan steps taken, -19..19
    double HyojiCenterX = 0, HyojiCenterY = 0;  // plan point at the board centre, mm
    double HyojiHabaX = 0, HyojiHabaY = 0;      // half the plan area in view, mm (set by each redraw)
    bool ZoomSyokiZumi = false;  // the first redraw after a reset has applied the standard view
    bool ZoomIdoChu = false;     // a zoom or pan redraws: the redraw skips the recalculation
    bool SaihyojiKinsi = false;  // a storey button rebuilds the window: redraws are ignored
    double MouseZahyoX = 0, MouseZahyoY = 0;  // the last pointer position the board stored, mm

    // How far (twips) the board's left edge stands right of its laid-out place, where the
    // left column is wider: the view centre moves right by half of it, so that the plan keeps its
    // place on the screen while the board's left edge follows the column.
    double BordZure = 0;
    // The height (twips) of the board's top that the readout strip covers: no ruler number there.
    double YomitoriTakasa = 0;

    // The board's client size in twips and the user scale of the board derived from the view:
    // left and top edge (mm), width and height (mm; the height negative, y up).
    double BordHaba = 0, BordTakasa = 0;
    double ScaleLeft = 0, ScaleTop = 0, ScaleWidth = 0, ScaleHeight = 0;

    // The zoom step and the scale that goes with it.
    void setZoomStep(int step) {
        ZoomStep = int16_t(step);
        HyojiScale = hyojiScaleOf(step);
    }
    // The plan point shown at a position of the board's client area (pixels at 15 twips each).
    double planX(double pixelX, double twipsPerPixel) const { return ScaleLeft + pixelX * twipsPerPixel * HyojiScale; }
    double planY(double pixelY, double twipsPerPixel) const { return ScaleTop - pixelY * twipsPerPixel * HyojiScale; }
};

// The plan point at the board's centre: the pan offset, and half the board's shift right of its
// laid-out place (scale in mm per twip, offsets in twips).
inline double hyojiCenterXOf(double scale, double idoRyoX, double bordZure) { return scale * (idoRyoX + bordZure / 2); }

// The board's share of the window's layout step: the view centre from the pan offset and the
// board's shift, and the user scale of a board of the given client size (twips).
void BordScaleSettei(BoardView& v, double widthTwips, double heightTwips);
// Puts the board's user scale on the surface.
void BordScaleTekiyo(const BoardView& v, Surface& s);

// ---- the view commands (their redraw is the caller's: layout step, then plan redraw) ----

// Standard view: the standard zoom step of the settings, no pan.
void HyojunHyojiView(BoardView& v, const SetteiData& settei);
// Zoom in / out one step; at the end of the range the step and scale stay.
void KakudaiView(BoardView& v);
void SyukusyoView(BoardView& v);
// Window zoom at the plan point (x, y): the zoom step of the settings, the board centre on the
// point rounded to whole metres (absolute), the metres added to the pan counters.
void ZoomKakudaiView(BoardView& v, const SetteiData& settei, double x, double y);
// One pan step of the toolbar key btnIDO1..btnIDO4 (1 up, 2 down, 3 left, 4 right; the other way
// with IdoKakuninCHK off). False, with nothing moved, when the step counter would leave -19..19
// (it is held at the bound).
bool IdoView(BoardView& v, int button, bool IdoKakuninCHK);

}  // namespace kenmora
