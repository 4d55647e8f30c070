/*
 * Runs the script steps that no other stepper of the edit tool has claimed: origin moves, input
 * checks, queued input-box answers, shift clicks and room-list picks, plus queries that print the
 * axis, room-list and move state. The caller tries this stepper last, so an Unknown from here ends
 * the script as an unknown step. Action steps go through the editor session or change the project
 * directly, while the queries, marked by a leading question mark, print to stdout.
 */
#include "edit_hensyu.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/vb.h"
#include "board/jiku_sen.h"
#include "board/nyuryoku_chk.h"
#include "draw/surface.h"
#include "model/project.h"

namespace kzmtool {

using namespace kenmora;

namespace {

// Accepts a word only when strtod consumes all of it: "12.5" passes, while "12x", an empty word,
// "inf" and "nan" are refused.
bool number(const std::string& s, double& v) {
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return !s.empty() && *end == 0 && std::isfinite(v);
}

std::string t(double v) { return vb::CStr(v); }

void axis(const Project& p) {
    std::printf("TorisinSu %d X %d Y %d Mae %d SinGentenNo %d NanameTorisinSu %d SentakuTorisin %d\n", int(p.TorisinSu),
                int(p.TorisinSuX), int(p.TorisinSuY), int(p.TorisinSuMae), int(p.SinGentenNo), int(p.NanameTorisinSu),
                int(p.display.SentakuTorisin));
    const CellTable& d = p.TorisinData;
    // The stored count is capped at the table's maximum, so a larger count cannot drive the loop
    // past the last row. Rows count from 1.
    for (int r = 1; r <= std::min<int>(p.TorisinSu, kTorisinMax); ++r)
        std::printf("%d: %d (%s,%s)-(%s,%s) iro %d no %d mei %s\n", r, d.toInt(0, r), t(d.num(1, r)).c_str(),
                    t(d.num(2, r)).c_str(), t(d.num(3, r)).c_str(), t(d.num(4, r)).c_str(), d.toInt(7, r), d.toInt(9, r),
                    torisinHyojiMei(p, r).c_str());
    const CellTable& n = p.NanameTorisinData;
    for (int r = 1; r <= std::min<int>(p.NanameTorisinSu, kNanameTorisinMax); ++r)
        std::printf("N%d: %d (%s,%s)-(%s,%s)\n", r, n.toInt(0, r), t(n.num(1, r)).c_str(), t(n.num(2, r)).c_str(),
                    t(n.num(3, r)).c_str(), t(n.num(4, r)).c_str());
}

}  // namespace

// Needs at least one word in w. An Error fills why, which the caller prints; Unknown leaves it
// alone. rest is the text after the step name with its inner blanks kept, which w has lost.
StepKekka hensyuStep(HensyuScript& h, const std::vector<std::string>& w, const std::string& rest, std::string& why) {
    const std::string& c = w[0];
    EditorSession& s = h.s;
    std::vector<double> v;
    bool numbers = true;
    // One non-numeric word clears the flag for the whole step, so "displace 10 x" matches no
    // numeric branch and falls through to Unknown.
    for (std::size_t i = 1; i < w.size(); ++i) {
        double d;
        if (number(w[i], d)) v.push_back(d);
        else numbers = false;
    }
    auto fail = [&](const char* r) {
        why = r;
        return StepKekka::Error;
    };
    if (c == "genten") {
        if (s.ido.Zokusei1Mode != 1) return fail("no origin move dialog open");
        if (w.size() == 2 && w[1] == "pick") {
            s.ido.GentenBordSitei = true;
        } else if (w.size() == 2 && w[1] == "ok") {
            // Confirms with the offsets the session already holds, whereas the X Y form passes the
            // script's own numbers.
            s.GentenIdoOk(s.ido.GentenIdoX, s.ido.GentenIdoY);
        } else if (numbers && v.size() == 2) {
            s.GentenIdoOk(v[0], v[1]);
        } else {
            return fail("genten pick|ok|X Y");
        }
        return StepKekka::Ok;
    }
    if (c == "check") {
        // The word count is tested first, so w[1] is read only when it exists.
        if (w.size() != 2 || !NyuryokuChkJun(h.p, h.settei, h.msg, w[1])) return fail("check save|print|results|frameX|frameY|frameN");
        return StepKekka::Ok;
    }
    if (c == "displace" && numbers && v.size() == 2) {
        s.Command3Click(4, v[0], v[1]);
        return StepKekka::Ok;
    }
    if (c == "command3" && numbers && v.size() == 1) {
        s.Command3Click(int(v[0]));
        return StepKekka::Ok;
    }
    if (c == "input") {
        // Queued until an input box asks, so this step must come before the one that opens the
        // box. A bare "input" queues an empty text, which is an answer and not a cancel.
        h.inputs.push_back(rest);
        return StepKekka::Ok;
    }
    if (c == "inputcancel" && w.size() == 1) {
        h.inputs.push_back(std::nullopt);
        return StepKekka::Ok;
    }
    if (c == "shiftclick" && numbers && v.size() == 2) {
        // Set ahead of the move so that all three mouse events run under the lock.
        s.TyokkoLock = true;
        s.mouseMove(0, true, v[0], v[1]);
        s.mouseDown(1, true, v[0], v[1]);
        s.mouseUp(1, true, v[0], v[1]);
        return StepKekka::Ok;
    }
    if (c == "roomlist" && numbers && v.size() == 1) {
        List5Click(s.situmei, int(v[0]));
        return StepKekka::Ok;
    }
    // The survey's switch of the joint calculation, under which the board shows the axis lines.
    if (c == "joint" && w.size() == 2 && (w[1] == "on" || w[1] == "off")) {
        h.p.SetugoKeisanUMU = int16_t(w[1] == "on" ? 1 : 0);
        return StepKekka::Ok;
    }
    if (c == "?roomlist" && w.size() == 1) {
        std::printf("List5 %zu\n", s.situmei.List5.size());
        for (std::size_t i = 0; i < s.situmei.List5.size(); ++i) std::printf("%zu: [%s]\n", i, s.situmei.List5[i].c_str());
        std::printf("NyuryokuHeyamei [%s] L1HasiraSitei %s\n", s.situmei.NyuryokuHeyamei.c_str(),
                    h.p.L1HasiraSitei ? "1.0" : "1.2");
        return StepKekka::Ok;
    }
    if (c == "?axis" && w.size() == 1) {
        axis(h.p);
        return StepKekka::Ok;
    }
    if (c == "?namebox" && numbers && v.size() == 1) {
        const int r = int(v[0]);
        Surface* sf = h.host.bordSurface();
        const BoardView* bv = h.host.bordView();
        // The row is checked before the name box is measured.
        if (r < 1 || r > h.p.TorisinSu || !sf || !bv) return fail("no such axis row");
        const MeiHako b = torisinMeiHako(h.p, *bv, *sf, r);
        sf->setFontBold(false);
        // Fix drops the fraction toward zero: 12.9 prints as 12 and -12.9 as -12.
        std::printf("%s (%s,%s)-(%s,%s)\n", torisinHyojiMei(h.p, r).c_str(), t(vb::Fix(b.x1)).c_str(), t(vb::Fix(b.y1)).c_str(),
                    t(vb::Fix(b.x2)).c_str(), t(vb::Fix(b.y2)).c_str());
        return StepKekka::Ok;
    }
    if (c == "?ido" && w.size() == 1) {
        std::printf("IdoDelta (%s,%s) IdoZenKai %d IdoTenMachi %d gentenIDO_modosu %s BackDATAIDO_modosu %s HenkoAri %d\n",
                    t(h.p.IdoDeltaX).c_str(), t(h.p.IdoDeltaY).c_str(), h.p.IdoZenKai ? 1 : 0, s.ido.IdoTenMachi ? 1 : 0,
                    s.ido.m_hensyu_gentenIDO_modosu ? "on" : "off", s.ido.m_hensyu_BackDATAIDO_modosu ? "on" : "off",
                    h.p.HenkoAri ? 1 : 0);
        return StepKekka::Ok;
    }
    // Also reached by a known name with the wrong number of values, such as "displace 5".
    return StepKekka::Unknown;
}

}  // namespace kzmtool
