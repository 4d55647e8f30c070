// A plan page being printed: project, settings, job, the dialog's boxes the plan engine reads, a
// recording printer, and helpers to write entity rows and find what was drawn.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <deque>
#include <vector>

#include "base/controls.h"
#include "draw/bord_draw.h"
#include "draw/recording_surface.h"
#include "model_row_fixture.h"
#include "print/insatu_env.h"

namespace kenmora::testing {

using POp = RecordingSurface::Op;
using PKind = RecordingSurface::Kind;

struct PlanFixture {
    std::unique_ptr<Project> pp = std::make_unique<Project>();
    Project& p = *pp;
    SetteiData settei;
    InsatuJob job;
    ControlTable form{"insatu"};
    RecordingSurface s;
    DefaultAnswers msg;
    InsatuEnv e{p, settei, job, form, s, msg};

    PlanFixture() {
        for (const char* n : {"Check3", "Check4", "Check接合", "Check7(7)"}) form.add(n, ControlKind::Check);
        p.KohoNO = 1;
        p.SindanHohoNO = 1;
        p.KaisuNO = 1;
    }
    void colour(bool on) { form["Check3"].value = on; }
    void grid(bool on) { form["Check4"].value = on; }
    Cell& c(int col, int row) { return p.ZumenData(col, row); }

    // A bearing wall of specification `no` on storey `kai` with base strength 1 and its direction
    // class from its ends.
    int kabe(double x1, double y1, double x2, double y2, int kai = 1, int no = 1) {
        const int r = addRow(p, kind::TairyokuKabe, x1, y1, x2, y2, kai, no);
        c(col::KabeKijunTairyoku, r) = Cell::dbl(1);
        const double dx = std::fabs(x2 - x1), dy = std::fabs(y2 - y1);
        c(col::KabeHoko, r) = Cell::integer(int16_t(y1 == y2 ? 1 : x1 == x2 ? 2 : dx >= dy ? 3 : 4));
        return r;
    }
    // The four edge rows of a floor (kind 2) or attic area (kind 10) number g through the corners,
    // height 0 (drawn by two clicks) or the given one (entered numerically).
    void sikaku(int kindCode, int g, std::vector<std::pair<double, double>> v, const std::string& mei = "",
                double takasa = 0, int kai = 1) {
        for (std::size_t i = 0; i < 4; ++i) {
            const auto a = v[i], b = v[(i + 1) % 4];
            const int r = addRow(p, kindCode, a.first, a.second, b.first, b.second, kai, g);
            c(col::ZumenMei, r) = Cell::str(mei);
            c(col::KabeBango, r) = Cell::dbl(takasa);
        }
        if (g > p.SikakuYukaSu) p.SikakuYukaSu = int16_t(g);
    }

    // What was drawn from now on is what the helpers below look at (a plan's frame drawn first is
    // left out of a test of the painter).
    std::size_t mark = 0;
    void markNow() { mark = s.ops().size(); }
    std::vector<POp> all() const {
        std::vector<POp> v = s.ops();
        v.erase(v.begin(), v.begin() + std::ptrdiff_t(std::min(mark, v.size())));
        return v;
    }
    std::vector<POp> ops(PKind k) const {
        std::vector<POp> out;
        for (const POp& o : all())
            if (o.kind == k) out.push_back(o);
        return out;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const POp& o : ops(PKind::Text)) t.push_back(o.text);
        return t;
    }
    // The pointer stays valid while the fixture lives: each call keeps its own copy of the texts,
    // so an earlier result is not overwritten by a later call.
    const POp* text(const std::string& t) const {
        kept_.push_back(ops(PKind::Text));
        for (const POp& o : kept_.back())
            if (o.text == t) return &o;
        return nullptr;
    }
    mutable std::deque<std::vector<POp>> kept_;
    // Lines between the two points (either way round), within 0.01 plan mm.
    std::vector<POp> lines(double x1, double y1, double x2, double y2) const {
        std::vector<POp> out;
        auto near = [](double a, double b) { return std::fabs(a - b) < 0.01; };
        for (const POp& o : ops(PKind::Line))
            if ((near(o.x1, x1) && near(o.y1, y1) && near(o.x2, x2) && near(o.y2, y2)) ||
                (near(o.x1, x2) && near(o.y1, y2) && near(o.x2, x1) && near(o.y2, y1)))
                out.push_back(o);
        return out;
    }
};

inline Rgb planIroOf(int code) { return bord::iro(code); }

// The pairs of texts drawn that overlap or stand nearer each other than a quarter of the taller
// one's height, as one would read them (their boxes on paper); "「-10920」「-10010」".
inline std::vector<std::string> touchingTexts(const std::vector<RecordingSurface::Op>& texts) {
    std::vector<std::string> out;
    for (std::size_t a = 0; a < texts.size(); ++a)
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            const auto& p = texts[a];
            const auto& q = texts[b];
            const double gap = std::max(p.heightMm, q.heightMm) / 4;
            if (p.u1 < q.u1 + q.widthMm + gap && q.u1 < p.u1 + p.widthMm + gap && p.v1 < q.v1 + q.heightMm + gap &&
                q.v1 < p.v1 + p.heightMm + gap)
                out.push_back("「" + p.text + "」「" + q.text + "」");
        }
    return out;
}

}  // namespace kenmora::testing
