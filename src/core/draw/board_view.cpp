/*
 * Keeps the board's view as zoom step and pan offset and derives its user scale from them. The
 * view commands change only step, offset and pan counters, so BordScaleSettei must run afterwards
 * to refresh centre and edges, then BordScaleTekiyo to hand them to the surface.
 */
#include "draw/board_view.h"

#include "base/vb.h"
#include "draw/surface.h"
#include "settings/settei.h"

namespace kenmora {

void BordScaleSettei(BoardView& v, double widthTwips, double heightTwips) {
    v.BordHaba = widthTwips;
    v.BordTakasa = heightTwips;
    v.HyojiCenterX = hyojiCenterXOf(v.HyojiScale, v.IdoRyoX, v.BordZure);
    v.HyojiCenterY = v.HyojiScale * v.IdoRyoY;
    const double w = v.HyojiScale * widthTwips;
    const double h = v.HyojiScale * heightTwips;
    // A board 10000 twips wide at 2 mm per twip spans 20000 mm, so its left edge lies 10000 mm
    // left of the centre.
    v.ScaleLeft = v.HyojiCenterX - w / 2;
    v.ScaleTop = v.HyojiCenterY + h / 2;
    v.ScaleWidth = w;
    v.ScaleHeight = -h;
}

void BordScaleTekiyo(const BoardView& v, Surface& s) {
    // The lower edge is top plus the negative height; a scale the surface refuses is replaced by
    // its millimetre scale.
    if (!s.setScale(v.ScaleLeft, v.ScaleTop, v.ScaleLeft + v.ScaleWidth, v.ScaleTop + v.ScaleHeight))
        s.setMillimetreScale();
}

void HyojunHyojiView(BoardView& v, const SetteiData& settei) {
    v.setZoomStep(settei.HyojunBairitu);
    v.IdoRyoX = v.IdoRyoY = 0;
    v.IdoKaisuX = v.IdoKaisuY = 0;
}

void KakudaiView(BoardView& v) {
    // From step 0 to -1 the scale falls from 2 to 1.8 mm per twip, enlarging the plan.
    if (v.ZoomStep - 1 >= kZoomStepMin) v.setZoomStep(v.ZoomStep - 1);
}

void SyukusyoView(BoardView& v) {
    if (v.ZoomStep + 1 <= kZoomStepMax) v.setZoomStep(v.ZoomStep + 1);
}

void ZoomKakudaiView(BoardView& v, const SetteiData& settei, double x, double y) {
    // Must come first: the offsets below divide by the new scale.
    v.setZoomStep(-settei.ZoomBaiRitu);
    auto metres = [](double m) { return vb::FixIti(m >= 0 ? m / 1000 + 0.5 : m / 1000 - 0.5); };
    const double mx = metres(x), my = metres(y);
    v.IdoKaisuX = int16_t(v.IdoKaisuX + mx);
    v.IdoKaisuY = int16_t(v.IdoKaisuY + my);
    // The board's shift moves the centre by half of it: taken off, so the point stands in the middle.
    v.IdoRyoX = 1000 * mx / v.HyojiScale - v.BordZure / 2;
    v.IdoRyoY = 1000 * my / v.HyojiScale;
}

bool IdoView(BoardView& v, int button, bool IdoKakuninCHK) {
    const bool tate = button == 1 || button == 2;
    int sign = (button == 1 || button == 4) ? 1 : -1;
    if (!IdoKakuninCHK) sign = -sign;
    int16_t& kaisu = tate ? v.IdoKaisuY : v.IdoKaisuX;
    const int next = kaisu + sign;
    if (next > kIdoKaisuMax || next < -kIdoKaisuMax) {
        kaisu = int16_t(next > 0 ? kIdoKaisuMax : -kIdoKaisuMax);
        return false;
    }
    // The offset is in twips, so 3000 mm adds 1500 at scale 2.
    kaisu = int16_t(next);
    (tate ? v.IdoRyoY : v.IdoRyoX) += sign * kIdoHaba / v.HyojiScale;
    return true;
}

}  // namespace kenmora
