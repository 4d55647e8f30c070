#include "app/window_place.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/vb.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kenmora {

namespace {

double overlap(const ScreenRect& a, const ScreenRect& b) {
    const double w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const double h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// One axis: the client size no larger than the area holds beside the frame's margins (nor smaller
// than the least), then the frame's start moved the least that keeps it inside (at the area's
// start when it is larger).
void fitAxis(double& pos, double& size, double before, double after, double from, double extent, double least) {
    const double room = extent - before - after;
    if (room > 0 && size > room) size = std::max(room, std::min(size, least));
    if (!std::isfinite(pos)) pos = from;
    pos = std::max(from, std::min(pos, from + extent - (before + size + after)));
}

// A size of 0 or less (or none) is the default size.
Placement withSize(Placement p) {
    const Placement defaults;
    if (!(p.width > 0)) p.width = defaults.width;
    if (!(p.height > 0)) p.height = defaults.height;
    return p;
}

std::string twipsText(double v) { return vb::CStr(vb::RoundIti(v)); }

}  // namespace

ScreenRect frameRect(const Placement& p, const FrameMargins& f) {
    return {p.left, p.top, f.left + p.width + f.right, f.top + p.height + f.bottom};
}

ScreenRect workAreaFor(const Placement& p, const FrameMargins& frame, const std::vector<ScreenRect>& workAreas,
                       std::size_t primary) {
    if (workAreas.empty()) return {};
    const ScreenRect r = frameRect(p, frame);
    const ScreenRect* best = nullptr;
    double most = 0;
    for (const ScreenRect& a : workAreas)
        if (const double o = overlap(r, a); o > most) {
            most = o;
            best = &a;
        }
    if (best) return *best;
    return workAreas[primary < workAreas.size() ? primary : 0];
}

Placement fitIntoWorkArea(const Placement& p, const ScreenRect& area, const FrameMargins& frame, const LeastSize& least) {
    if (!(area.width > 0 && area.height > 0)) return p;
    Placement q = withSize(p);
    fitAxis(q.left, q.width, frame.left, frame.right, area.left, area.width, least.width);
    fitAxis(q.top, q.height, frame.top, frame.bottom, area.top, area.height, least.height);
    return q;
}

Placement startPlacement(const SetteiData& s, double screenWidth, const std::vector<ScreenRect>& workAreas,
                         std::size_t primary, const FrameMargins& frame) {
    Placement p;
    p.state = s.Settei4 == 2 ? 2 : 0;
    p.width = s.Settei2;
    p.height = s.Settei3;
    // A window given a screen is centred at the size it will have there.
    if (!workAreas.empty()) p = withSize(p);
    p.left = s.Settei0 == 0 ? (screenWidth - p.width) / 2 : s.Settei0;
    p.top = s.Settei1;
    if (workAreas.empty()) return p;
    return fitIntoWorkArea(p, workAreaFor(p, frame, workAreas, primary), frame);
}

void savePlacement(SettingsStore& store, const Placement& p) {
    if (p.state == 0) {
        store.write(kSectionSettei, setteiKey(&SetteiData::Settei0), twipsText(p.left));
        store.write(kSectionSettei, setteiKey(&SetteiData::Settei1), twipsText(p.top));
        store.write(kSectionSettei, setteiKey(&SetteiData::Settei2), twipsText(p.width));
        store.write(kSectionSettei, setteiKey(&SetteiData::Settei3), twipsText(p.height));
    }
    if (p.state != 1) store.write(kSectionSettei, setteiKey(&SetteiData::Settei4), std::to_string(p.state));
}

}  // namespace kenmora
