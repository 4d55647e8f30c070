// The key page of the diagonal lines: the whole building as one plan (floors, walls and columns
// of every storey), the axis names and every diagonal frame line numbered as its sheet.
#include <algorithm>
#include <array>
#include <cmath>

#include "base/vb.h"
#include "draw/bord_draw.h"
#include "joints/kabe_syusyu.h"
#include "joints/nchi_bl.h"
#include "model/plan_services.h"
#include "print/page_frame.h"
#include "print/pages/joint_pages.h"
#include "print/plan/heimen_waku.h"

namespace kenmora {

namespace {

constexpr Rgb kAka{255, 0, 0};
constexpr Rgb kLightGrey{192, 192, 192};
constexpr Rgb kGrey{128, 128, 128};

// On a monochrome job the colour code is ignored and black is returned, so callers can pass codes
// without testing for colour themselves.
Rgb palette(const InsatuEnv& e, int code) { return e.colour() ? bord::iro(code) : kBlack; }

// Draws the border, centre lines, X0 and Y0 labels, then the graduations and optional grid. It
// reads the half sizes and scale from the job, so NanameToriHeimenSakuzu must have stored them and
// set the plan scale first. Font sizes are divided by f to follow that scale.
void frameLayer(InsatuEnv& e) {
    Surface& s = e.s;
    const InsatuJob& j = e.job;
    const double W = j.HeimenHanHaba, H = j.HeimenHanTaka, f = j.HeimenSyukusyaku, P = j.PrinLeft;
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(1);
    s.line(-W, -H, -W, H, kBlack);
    s.line(W, -H, W, H, kBlack);
    s.line(-W, -H, W, -H, kBlack);
    s.line(-W, H, W, H, kBlack);
    s.setLineStyle(LineStyle::DashDot);
    s.line(0, -H, 0, H, kBlack);
    s.line(-W, 0, W, 0, kBlack);
    s.setLineStyle(LineStyle::Solid);
    s.setFontSize(9 / f);
    s.setForeColor(e.colour() ? kAka : kBlack);
    measure(e, "X0");
    // Y grows upwards here, so this top edge puts the text below the lower border. It is taken
    // from the height of "X0" and reused for the smaller graduations, which keeps the whole row on
    // one top line.
    const double textTop = -H - e.job.MojiTaka / 2;
    s.printAt(P - e.job.MojiHaba / 2, textTop, "X0");
    measure(e, "Y0");
    s.printAt(W + P + 100, e.job.MojiTaka / 2, "Y0");
    const double G = e.p.GridKankaku;
    // A zero or negative pitch would never carry p past the border, so the loops below would print
    // a hundred rounds of useless labels.
    if (G <= 0) return;
    s.setFontSize(7 / f);
    s.setForeColor(kBlack);
    // Colour jobs get a solid pen of the given width; monochrome jobs get a dotted one of width 1,
    // since there the grid is black like the rest.
    auto gridPen = [&](int colourWidth) {
        if (e.colour()) {
            s.setLineStyle(LineStyle::Solid);
            s.setLineWidth(colourWidth);
        } else {
            s.setLineStyle(LineStyle::Dot);
            s.setLineWidth(1);
        }
    };
    const Rgb gridIro = e.colour() ? kLightGrey : kBlack;
    // Even multiples are labelled, on both sides of the centre. With a pitch of 910 and W = 10000
    // the labels are 1820, 3640, 5460, 7280 and 9100; i = 11 gives 10010 and ends the loop.
    for (int i = 1; i <= 100; ++i) {
        const double p = i * G;
        if (p > W) break;
        if (i % 2) continue;
        for (double v : {p, -p}) {
            const std::string t = vb::CStr(v);
            measure(e, t);
            s.printAt(v + P - e.job.MojiHaba / 2, textTop, t);
            if (e.grid()) {
                gridPen(2);
                s.line(v, -H, v, H, gridIro);
                s.setLineStyle(LineStyle::Solid);
            }
        }
    }
    for (int i = 1; i <= 100; ++i) {
        const double p = i * G;
        if (p > H) break;
        if (i % 2) continue;
        for (double v : {p, -p}) {
            const std::string t = v < 0 ? "-" + vb::CStr(p) : vb::CStr(p);
            measure(e, t);
            s.printAt(W + P + 100, v + e.job.MojiTaka / 2, t);
            if (e.grid()) {
                gridPen(1);
                s.line(-W, v, W, v, gridIro);
                s.setLineStyle(LineStyle::Solid);
            }
        }
    }
    // A colour grid may have left the pen at width 2.
    s.setLineWidth(1);
}

// A rectangular floor is stored as four edge rows and a triangular one as three, tied together by
// kind and number. The function gathers the rows of one number at a time and draws the shape when
// it has enough of them.
void floors(InsatuEnv& e) {
    Surface& s = e.s;
    const Project& p = e.p;
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    // With the grid setting off, floors are painted opaque white; with it on they stay outlines,
    // so they do not hide what is under them.
    const bool white = !e.settei.GRIDinsatuCHK;
    s.setLineStyle(LineStyle::Solid);
    for (int no = 1; no <= p.SikakuYukaSu; ++no) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int seen = 0;
        for (int r = 1; r <= n; ++r) {
            if (z.num(col::ZumenSyubetu, r) != kind::SikakuYuka || z.num(col::ZumenNo, r) != no) continue;
            for (int k : {1, 3}) {
                const double x = z.num(k, r), y = z.num(k + 1, r);
                // The box starts from the first point read. Starting from the zeros above would
                // stretch it to the origin for a floor lying wholly on one side of it.
                if (seen == 0 && k == 1) x1 = x2 = x, y1 = y2 = y;
                x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
            }
            // Drawing waits for the fourth edge, when the box covers the whole floor. A number
            // with fewer rows draws nothing, and further rows do not draw it again.
            if (++seen != 4) continue;
            s.setLineWidth(3);
            if (white) s.filledBox(x1, y1, x2, y2, kWhite);
            // The name is read from the fourth edge row, so that row decides whether the floor is
            // hatched.
            const bool bal = z(col::ZumenMei, r).text() == "Bal" && !e.settei.BalPriChk;
            if (bal) {
                s.setLineWidth(1);
                s.setFillStyle(FillStyle::DownwardDiagonal);
                s.setFillColor(palette(e, 7));
            }
            s.box(x1, y1, x2, y2, palette(e, 7));
            // Put back so that the hatch does not fill the next floor's outline.
            s.setFillStyle(FillStyle::Transparent);
        }
    }
    for (int no = 1; no <= p.SankakuYukaSu; ++no) {
        std::array<double, 3> xs{}, ys{};
        std::vector<int> rows;
        for (int r = 1; r <= n && rows.size() < 3; ++r)
            if (z.num(col::ZumenSyubetu, r) == kind::SankakuYuka && z.num(col::ZumenNo, r) == no) rows.push_back(r);
        // The outlines come straight from the stored edges here, so an incomplete triangle still
        // shows the edges it has.
        if (!white) {
            for (int r : rows) s.line(z.num(1, r), z.num(2, r), z.num(3, r), z.num(4, r), palette(e, 7));
            continue;
        }
        if (rows.size() < 3) continue;
        // The start point of each edge serves as a corner, which needs the edges to run head to
        // tail: A-B, B-C, C-A gives A, B, C.
        for (int k = 0; k < 3; ++k) xs[k] = z.num(1, rows[std::size_t(k)]), ys[k] = z.num(2, rows[std::size_t(k)]);
        // Painted as one polygon: any size of floor, no scan-line counter to overflow.
        s.fillPolygon(xs, ys, kWhite);
        for (int k = 0; k < 3; ++k) s.line(xs[k], ys[k], xs[(k + 1) % 3], ys[(k + 1) % 3], palette(e, 7));
    }
}

}  // namespace

// Sets up the plan scale and draws the lower layers. It stores the half sizes, scale and margins
// in the job, where frameLayer and NanameToriTorisinSakuzu read them, so it has to run before
// both.
void NanameToriHeimenSakuzu(InsatuEnv& e) {
    Surface& s = e.s;
    InsatuJob& j = e.job;
    const JikugumiMado m = jikugumiMado(e.p, false);
    j.HeimenHanHaba = j.HeimenHanTaka = m.W;
    j.HeimenSyukusyaku = m.f;
    s.setMillimetreScale();
    s.setFontName(e.proportionalFont());
    s.setLineWidth(1);
    s.setForeColor(kBlack);
    // A magnification that was never set, or is negative, counts as 1 and cannot become a zero
    // divisor.
    const double b = j.HeimenBairitu > 0 ? j.HeimenBairitu : 1;
    // One millimetre of paper covers 120 * f / b plan units. With f = 1 that is 120 units at b = 1
    // and about 86 at b = 1.4, so a larger b draws a larger plan.
    const double w = s.areaWidthMm() * 120 * m.f / b, h = s.areaHeightMm() * 120 * m.f / b;
    // The vertical range is centred on -2000, which lifts the plan's origin above the middle of
    // the paper.
    s.setScale(-w / 2, h / 2 - 2000, w / 2, -h / 2 - 2000);
    // Tops the paper offset up to 5: an offset of 3 leaves 2 to add, and one above 5 leaves
    // nothing.
    j.PrinLeft = j.OffsetX > 5 ? 0 : 5 - j.OffsetX;
    j.PrinTop = j.OffsetY > 5 ? 0 : 5 - j.OffsetY;
    // White floors must follow the frame so that they cover the lines running under the building.
    // Outlined floors go first, and the frame and grid are then drawn over them.
    if (!e.settei.GRIDinsatuCHK) {
        frameLayer(e);
        floors(e);
    } else {
        floors(e);
        frameLayer(e);
    }
}

// Adds walls, columns, axis names and the numbered diagonals on top of the plan, using the scale
// and sizes left by NanameToriHeimenSakuzu.
void NanameToriTorisinSakuzu(InsatuEnv& e) {
    Surface& s = e.s;
    const InsatuJob& j = e.job;
    const Project& p = e.p;
    const CellTable& z = p.ZumenData;
    const double f = j.HeimenSyukusyaku;
    s.setFontName(e.proportionalFont());
    s.setLineStyle(LineStyle::Solid);
    for (int r = 1, n = zumenGyoSu(p); r <= n; ++r) {
        const double k = z.num(col::ZumenSyubetu, r);
        const double x1 = z.num(1, r), y1 = z.num(2, r), x2 = z.num(3, r), y2 = z.num(4, r);
        auto square = [&](double x, double y, Rgb c) { s.filledBox(x - 50, y - 50, x + 50, y + 50, c); };
        // Both wall kinds get black squares of 100 units at their ends, but the coloured line
        // between them belongs to TairyokuKabe alone.
        if (k == kind::TairyokuKabe || k == kind::JunKabe) {
            if (k == kind::TairyokuKabe) {
                s.setLineWidth(15);
                s.line(x1, y1, x2, y2, palette(e, vb::FixInt<int>(z.num(col::ZumenIro, r))));
            }
            s.setLineWidth(12);
            square(x1, y1, kBlack);
            square(x2, y2, kBlack);
        } else if (k == kind::Tantyu) {
            s.setLineWidth(12);
            square(x1, y1, palette(e, vb::FixInt<int>(z.num(col::ZumenIro, r))));
        }
    }
    if (p.SetugoKeisanUMU == 1 && p.TorisinSu > 0) {
        planFontSize(e, 8 / f);
        const CellTable& t = p.TorisinData;
        std::string mei;
        // Row 0 is not read as data, and the stored count is capped at the table's last row.
        for (int r = 1, n = std::clamp<int>(p.TorisinSu, 0, t.rows() - 1); r <= n; ++r) {
            const int syubetu = vb::FixInt<int>(t.num(torisin::TorisinSyubetu, r));
            if (syubetu != 1 && syubetu != 2) continue;
            s.setForeColor(palette(e, vb::FixInt<int>(t.num(torisin::TorisinIro, r))));
            // The previous name is passed back in, so the result for one row can depend on the
            // rows before it; keep the table order.
            mei = torisinMei(p, syubetu, vb::FixInt<int>(t.num(torisin::TorisinNo, r)), t(torisin::TorisinNiniMei, r), mei);
            measure(e, mei);
            // Kind 1 names are centred on their X just inside the lower border; kind 2 names end
            // 150 units inside the right border, centred on their Y.
            if (syubetu == 1)
                s.printAt(t.num(torisin::TorisinX1, r) + j.PrinLeft - j.MojiHaba / 2, -j.HeimenHanTaka + 50 + j.MojiTaka, mei);
            else
                s.printAt(j.HeimenHanHaba + j.PrinLeft - 150 - j.MojiHaba, t.num(torisin::TorisinY1, r) + j.MojiTaka / 2, mei);
        }
    }
    const CellTable& nt = p.NanameTorisinData;
    const int nn = std::clamp<int>(p.NanameTorisinSu, 0, nt.rows() - 1);
    if (nn >= 1) {
        s.setFontSize(15 / f);
        s.setLineWidth(15);
        // The row number is the printed number, so reordering the table renumbers the lines. The
        // text follows its own line so that it stays readable on the grey.
        for (int k = 1; k <= nn; ++k) {
            const double x1 = nt.num(1, k), y1 = nt.num(2, k), x2 = nt.num(3, k), y2 = nt.num(4, k);
            s.line(x1, y1, x2, y2, kGrey);
            s.setForeColor(kBlack);
            const std::string t = std::to_string(k);
            measure(e, t);
            s.printAt((x1 + x2) / 2 - j.MojiHaba / 2, (y1 + y2) / 2 + j.MojiTaka / 2, t);
        }
    }
}

// The title frame comes first because the plan call replaces the page scale with plan units.
void NanameToriHyojiInsatu(InsatuEnv& e) {
    PageTitle title{"□　斜 め 通 表 示　□", "斜 め 通 表 示"};
    title.bandWidth = e.p.HokokusyoNO == 2 ? 160 : 170;  // the prefecture's rules are 160 mm
    PageFrame(e, title);
    e.s.setFontSize(9);
    NanameToriHeimenSakuzu(e);
    NanameToriTorisinSakuzu(e);
}

}  // namespace kenmora
