/*
 * Prints a storey plan on A4 or A3. A window is chosen from the extents of the house and the
 * surface is scaled so that drawing goes on in plan millimetres with y upward; then come floors,
 * white eraser lines and attic areas, with frame, axes and grid either before them or last. The
 * order matters because white covers what is already drawn. InsatuHeimenKai sets the storey, runs
 * this base, then an optional painter and two further drawing steps. Storey, window, enlargement
 * and paper factor travel in e.job, so each must be set before the steps that read it.
 */
#include "print/plan/heimen_waku.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "base/vb.h"
#include "draw/bord_draw.h"
#include "print/page_frame.h"
#include "print/plan/zumen_sakuzu.h"

namespace kenmora {

using bord::Seg;

namespace {

// Doubles as the mark of an A3 job: InsatuHeimenA3 stores this constant and planFontSize compares
// with ==, so a recomputed or rounded value must not take its place.
constexpr double kA3Bairitu = 1.4;

struct Pt {
    double x = 0, y = 0;
};

Rgb planIro(const InsatuEnv& e, int code) { return e.colour() ? bord::iro(code) : kBlack; }

// A number as the labels print it: 910, -910, 227.5.
std::string suuji(double v) { return vb::CStr(v); }

// Text centred on (x, y): box top at y + |h|/2 (y grows upward).
void printMid(InsatuEnv& e, double x, double y, const std::string& t) {
    // measure leaves the text's width and height in the job for the font now set, so callers
    // choose the font size before they come here.
    measure(e, t);
    e.s.printAt(x - e.job.MojiHaba / 2, y + e.job.MojiTaka / 2, t);
}

// Blanks a floor's inside in white before its outline is drawn, so that the grid and the axes stay
// hidden inside the room: one solid polygon, the outline drawn next covers its edges.
void siroNuri(InsatuEnv& e, const std::vector<Pt>& pts) {
    std::vector<double> xs, ys;
    for (const Pt& q : pts) xs.push_back(q.x), ys.push_back(q.y);
    e.s.fillPolygon(xs, ys, kWhite);
}

// ---- steps 5 and 6: window, axes, labels, grid ----

void wakuJiku(InsatuEnv& e, bool a3) {
    Surface& s = e.s;
    InsatuJob& j = e.job;
    const double W = j.HeimenHanHaba, H = j.HeimenHanTaka;
    s.setLineWidth(1);
    s.setLineStyle(LineStyle::Solid);
    s.setForeColor(kBlack);
    s.line(-W, -H, -W, H, kBlack);
    s.line(W, -H, W, H, kBlack);
    s.line(-W, -H, W, -H, kBlack);
    s.line(-W, H, W, H, kBlack);
    if (a3) s.setLineStyle(LineStyle::DashDot);
    s.line(0, -H, 0, H, kBlack);
    s.line(-W, 0, W, 0, kBlack);
    s.setLineStyle(LineStyle::Solid);

    // S is the window's enlargement. Dividing the point size by it shrinks the text along with the
    // plan: at S = 1.2 the 9 points become 7.5.
    const double S = j.HeimenSyukusyaku;
    s.setForeColor(e.colour() ? bord::kAka : kBlack);
    planFontSize(e, 9 / S);
    RulerMoji ruler(e.s);
    measure(e, "X0");
    ruler.print(j.PrinLeft - j.MojiHaba / 2, -H - j.MojiTaka / 2, "X0");
    measure(e, "Y0");
    ruler.print(W + j.PrinLeft + 100, j.MojiTaka / 2, "Y0");

    // The numbers every second grid step, as far as the room leaves them apart (a house wider
    // than the standard window prints five digits with a sign as wide as the step).
    const double step = e.p.GridKankaku;
    // Gathers the labels the loops below may print, so that ruler.every can judge their room. A
    // step of 910 and a limit of 10000 give 1820, 3640, 5460, 7280 and 9100, each with its
    // negative.
    auto numbers = [&](double to, bool minus) {
        std::vector<std::string> t;
        for (int i = 2; i <= 100 && i * step <= to; i += 2) {
            t.push_back(suuji(i * step));
            if (minus) t.push_back(suuji(-i * step));
        }
        return t;
    };
    int everyX = 1, everyY = 1;
    for (int i = 1; i <= 100; ++i) {
        const double p = i * step;
        // The window normally ends the loop; the cap of 100 steps bounds it when the grid step is
        // very small.
        if (p > W) break;
        if (i % 2 != 0) continue;
        s.setLineWidth(1);
        s.setLineStyle(LineStyle::Dot);
        s.setForeColor(kBlack);
        planFontSize(e, 7 / S);
        // Asked once, at the first label, because the size of 7 / S must be set by then. A result
        // of 2 labels only i = 4, 8, 12 and so on, while the grid lines still come at every second
        // step.
        if (i == 2) everyX = ruler.every(2 * step, numbers(W, true), false);
        if ((i / 2) % everyX == 0)
            for (double x : {p, -p}) {
                const std::string t = suuji(x);
                measure(e, t);
                ruler.print(x + j.PrinLeft - j.MojiHaba / 2, -H - j.MojiTaka / 2, t);
            }
        if (e.grid()) {
            s.line(p, -H, p, H, kBlack);
            s.line(-p, -H, -p, H, kBlack);
        }
    }
    for (int i = 1; i <= 100; ++i) {
        const double p = i * step;
        if (p > H) break;
        if (i % 2 != 0) continue;
        s.setLineWidth(1);
        s.setLineStyle(LineStyle::Dot);
        s.setForeColor(kBlack);
        // The font size is the one left by the loop above. That loop has reached i = 2 whenever
        // this one does, since neither window function returns a width smaller than the height.
        if (i == 2) everyY = ruler.every(2 * step, numbers(H, true), true);
        if ((i / 2) % everyY == 0)
            for (const std::string& t : {suuji(p), "-" + suuji(p)}) {
                measure(e, t);
                ruler.print(W + j.PrinLeft + 100, (t[0] == '-' ? -p : p) + j.MojiTaka / 2, t);
            }
        if (e.grid()) {
            s.line(-W, p, W, p, kBlack);
            s.line(-W, -p, W, -p, kBlack);
        }
    }
    s.setLineStyle(LineStyle::Solid);
}

// Rows of one numbered shape on the printed storey, in table order.
// suuti: 0 the rows of a shape drawn by two clicks (no height), 1 those entered numerically, -1 any.
template <class F>
void katati(const InsatuEnv& e, int kindCode, int g, int suuti, F&& each) {
    const CellTable& z = e.p.ZumenData;
    const int n = zumenGyoSu(z, e.p.ZumenDataSu);
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kindCode || z.num(col::ZumenKai, r) != e.job.InsatuKai ||
            z.num(col::ZumenNo, r) != g)
            continue;
        // A KabeBango other than 0 marks a numerically entered row: suuti 0 keeps the rows where
        // it is 0, suuti 1 the others, and -1 skips the test.
        if (suuti >= 0 && (z.num(col::KabeBango, r) != 0) != (suuti == 1)) continue;
        if (!each(r)) return;
    }
}

// The box of the first four rows of a shape drawn by two clicks; false when it has fewer.
bool hakoOf(const InsatuEnv& e, int kindCode, int g, double& X1, double& Y1, double& X2, double& Y2, int& last) {
    const CellTable& z = e.p.ZumenData;
    int count = 0;
    katati(e, kindCode, g, 0, [&](int r) {
        const double xs[2] = {z.num(1, r), z.num(3, r)}, ys[2] = {z.num(2, r), z.num(4, r)};
        // The first row seeds the box; starting from the callers' zeros would stretch it to the
        // origin. Rows from (910, 910) to (3640, 2730) thus give X 910 to 3640 and Y 910 to 2730.
        if (count == 0) X1 = X2 = xs[0], Y1 = Y2 = ys[0];
        for (double x : xs) X1 = std::min(X1, x), X2 = std::max(X2, x);
        for (double y : ys) Y1 = std::min(Y1, y), Y2 = std::max(Y2, y);
        last = r;
        return ++count < 4;
    });
    return count == 4;
}

// The start points of the first k rows of a shape; false when it has fewer.
bool kadoOf(const InsatuEnv& e, int kindCode, int g, int suuti, int k, std::vector<Pt>& v, int& last) {
    const CellTable& z = e.p.ZumenData;
    v.clear();
    katati(e, kindCode, g, suuti, [&](int r) {
        v.push_back(Pt{z.num(1, r), z.num(2, r)});
        last = r;
        return int(v.size()) < k;
    });
    // last is the k-th row found, from which callers read the name and its hidden flag. On false
    // the corners may be incomplete, so callers skip the shape.
    return int(v.size()) == k;
}

bool nameHidden(const CellTable& z, int r) { return z.num(col::KabeKijunTairyoku, r) == 1; }

// ---- steps 7 to 10: floors, triangles, erasers, attic areas ----

void sikakuYuka(InsatuEnv& e) {
    Surface& s = e.s;
    const Project& p = e.p;
    const CellTable& z = p.ZumenData;
    const double S = e.job.HeimenSyukusyaku;
    if (p.ZumenDataSu != 0 && p.SikakuYukaSu != 0) {
        for (int g = 1; g <= p.SikakuYukaSu; ++g) {
            double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
            int r = 0;
            // Numbers run over the whole project, while katati only passes rows of the printed
            // storey; a floor of another storey yields no rows and is skipped here.
            if (!hakoOf(e, kind::SikakuYuka, g, X1, Y1, X2, Y2, r)) continue;
            s.setLineStyle(LineStyle::Solid);
            s.setLineWidth(3);
            // Blanking is needed only when the grid already lies underneath. With GRIDinsatuCHK it
            // is drawn after the floors and stays visible across them.
            if (!e.settei.GRIDinsatuCHK) s.filledBox(X1, Y1, X2, Y2, kWhite);
            const std::string mei = z(col::ZumenMei, r).text();
            if (mei == "Bal" && !e.settei.BalPriChk) {
                s.setLineWidth(1);
                s.setFillStyle(FillStyle::DownwardDiagonal);
            }
            const Rgb c = planIro(e, 7);
            s.box(X1, Y1, X2, Y2, c);
            s.setForeColor(c);
            s.setFillStyle(FillStyle::Transparent);
            planFontSize(e, 8 / S);
            if (!nameHidden(z, r)) printMid(e, (X1 + X2) / 2, (Y1 + Y2) / 2, mei);
        }
    }
    // hakoOf took only the floors drawn by two clicks; the numerically entered ones follow here.
    InsatuYukaSakuzu(e);
    s.setFillStyle(FillStyle::Transparent);
    s.setLineStyle(LineStyle::Solid);
}

void sankakuYuka(InsatuEnv& e) {
    Surface& s = e.s;
    const Project& p = e.p;
    const CellTable& z = p.ZumenData;
    if (!(p.ZumenDataSu > 0 && p.SankakuYukaSu > 0)) return;
    for (int g = 1; g <= p.SankakuYukaSu; ++g) {
        std::vector<Pt> v;
        int r = 0;
        if (!kadoOf(e, kind::SankakuYuka, g, -1, 3, v, r)) continue;
        s.setLineStyle(LineStyle::Solid);
        s.setLineWidth(3);
        if (!e.settei.GRIDinsatuCHK) siroNuri(e, v);
        const Rgb c = planIro(e, 7);
        for (int i = 0; i < 3; ++i) s.line(v[i].x, v[i].y, v[(i + 1) % 3].x, v[(i + 1) % 3].y, c);
        s.setForeColor(c);
        if (!nameHidden(z, r)) {
            planFontSize(e, 8 / e.job.HeimenSyukusyaku);
            printMid(e, (v[0].x + v[1].x + v[2].x) / 3, (v[0].y + v[1].y + v[2].y) / 3, z(col::ZumenMei, r).text());
        }
    }
}

void heyasenKesi(InsatuEnv& e) {
    const CellTable& z = e.p.ZumenData;
    const int n = zumenGyoSu(z, e.p.ZumenDataSu);
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::HeyasenSyokyo || z.num(col::ZumenKai, r) != e.job.InsatuKai) continue;
        e.s.setLineStyle(LineStyle::Solid);
        // Wider than the floor outlines' 3, so the white covers them. It must come after the
        // floors, and before the attic areas, which it would otherwise cut.
        e.s.setLineWidth(5);
        bord::line(e.s, bord::zumenSeg(z, r), kWhite);
    }
}

// A segment and its two parallels 10 plan mm to either side. A segment of no length has no side:
// it is drawn once.
void koyaSen(Surface& s, const Seg& g, Rgb c) {
    bord::line(s, g, c);
    // (dy, -dx) / L is the unit vector across the segment. From (0, 0) to (3000, 4000), L is 5000
    // and k = 10 gives the offset (-8, 6), k = -10 gives (8, -6).
    const double dx = g.x1 - g.x2, dy = g.y1 - g.y2, L = g.length();
    // Guards the division by L below.
    if (L == 0) return;
    for (double k : {10.0, -10.0}) {
        const double ox = k * dy / L, oy = k * -dx / L;
        s.line(g.x1 + ox, g.y1 + oy, g.x2 + ox, g.y2 + oy, c);
    }
}

void koya(InsatuEnv& e) {
    Surface& s = e.s;
    const Project& p = e.p;
    if (p.ZumenDataSu != 0 && p.SikakuYukaSu != 0) {
        for (int g = 1; g <= p.SikakuYukaSu; ++g) {
            double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
            int r = 0;
            if (!hakoOf(e, kind::KoyaMonooki, g, X1, Y1, X2, Y2, r)) continue;
            e.job.KoyaSakuzuAri = true;
            s.setLineWidth(1);
            s.setLineStyle(LineStyle::Dot);
            const Rgb c = planIro(e, 33);
            for (double x : {X1, X2})
                for (double d : {-10.0, 0.0, 10.0}) s.line(x + d, Y1, x + d, Y2, c);
            for (double y : {Y1, Y2})
                for (double d : {-10.0, 0.0, 10.0}) s.line(X1, y + d, X2, y + d, c);
            koyaSen(s, Seg{X1, Y1, X2, Y2}, c);
            koyaSen(s, Seg{X1, Y2, X2, Y1}, c);
            s.setLineStyle(LineStyle::Solid);
        }
    }
    InsatuKoyaSakuzu(e);
}

void heimen(InsatuEnv& e, bool a3) {
    Project& p = e.p;
    InsatuJob& j = e.job;
    Surface& s = e.s;
    // 1. Window.
    const HeimenMado m = a3 ? heimenMadoA3(p) : heimenMadoA4(p);
    j.HeimenHanHaba = m.hanHaba;
    j.HeimenHanTaka = m.hanTaka;
    j.HeimenSyukusyaku = m.S;
    // 2. Page set-up and the plan scale.
    s.setMillimetreScale();
    s.setFontName(e.proportionalFont());
    s.setFontBold(false);
    s.setTextOpaque(false);
    s.setLineWidth(1);
    s.setForeColor(kBlack);
    s.setFillStyle(FillStyle::Transparent);
    const double W = s.areaWidthMm(), H = s.areaHeightMm(), S = m.S;
    if (a3) {
        // One paper millimetre covers 80 * S plan millimetres across and about 85.7 * S down; the
        // origin lies 10 mm below the middle of the printable height.
        const double kx = 80 * S, ky = 120 * S / kA3Bairitu;
        s.setScale(-W / 2 * kx, (H / 2 + 10) * ky, W / 2 * kx, (H / 2 + 10 - H) * ky);
    } else {
        // The half window is 10000 * S, so at 120 * S per paper millimetre it prints about 83.3 mm
        // wide whatever S is; only its contents shrink. v0 sets the origin about 29.2 mm above the
        // middle.
        const double k = 120 * S, v0 = H / 2 - 3500.0 / 120;
        s.setScale(-W / 2 * k, v0 * k, W / 2 * k, (v0 - H) * k);
    }
    // 3. The origin's margin.
    j.PrinLeft = j.OffsetX > 5 ? 0 : 5 - j.OffsetX;
    // The margin makes up what the offset lacks of 5: an offset of 3 gives 2, one of 8 gives 0.
    j.PrinTop = j.OffsetY > 5 ? 0 : 5 - j.OffsetY;
    // 4..11.
    const bool gridOver = e.settei.GRIDinsatuCHK;
    if (!gridOver) wakuJiku(e, a3);
    sikakuYuka(e);
    sankakuYuka(e);
    heyasenKesi(e);
    koya(e);
    if (gridOver) wakuJiku(e, a3);
}

void heimenTrapped(InsatuEnv& e, bool a3) {
    try {
        heimen(e, a3);
    } catch (const std::exception&) {
        // The error ends in the job's flag and the message, not in the caller: InsatuHeimenKai
        // goes on with its later steps. Only std::exception is caught.
        e.job.InsatuErrorFlag = true;
        InsatuErrorHyoji(e);
    }
}

// A numerically entered floor's inside: the outline drawn in order V0..V3 and closed.
void yukaSuuti(InsatuEnv& e, int g) {
    Surface& s = e.s;
    const CellTable& z = e.p.ZumenData;
    std::vector<Pt> v;
    int r = 0;
    if (!kadoOf(e, kind::SikakuYuka, g, 1, 4, v, r)) return;
    if (!e.settei.GRIDinsatuCHK) siroNuri(e, v);
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(3);
    const Rgb c = planIro(e, 7);
    for (int i = 0; i < 4; ++i) s.line(v[i].x, v[i].y, v[(i + 1) % 4].x, v[(i + 1) % 4].y, c);
    s.setForeColor(c);
    if (nameHidden(z, r)) return;
    planFontSize(e, 8 / e.job.HeimenSyukusyaku);
    // The middle of the diagonal V0 to V2, which is the centre for a rectangle; other
    // quadrilaterals get the name on that diagonal.
    printMid(e, (v[0].x + v[2].x) / 2, (v[0].y + v[2].y) / 2, z(col::ZumenMei, r).text());
}

}  // namespace

HeimenMado heimenMadoA4(const Project& p) {
    // Only the extents at index 1 are read, so the window is the same whichever storey is printed.
    const double e[4] = {p.HeimenMinX[1], p.HeimenMaxX[1], p.HeimenMinY[1], p.HeimenMaxY[1]};
    HeimenMado m{10000, 10000, 1};
    if (e[0] > -9000 && e[1] < 9000 && e[2] > -9000 && e[3] < 9000) return m;
    double E = 0;
    // Having failed the test above, at least one extent is 9000 or more in size, so E - 9000
    // cannot be negative.
    for (double v : e) E = std::max(E, std::fabs(v));
    m.hanHaba = m.hanTaka = 11000 + 1000 * vb::FixIti((E - 9000) / 1000);
    m.S = m.hanHaba / 10000;
    return m;
}

HeimenMado heimenMadoA3(const Project& p) {
    // The deciding extent ends 2000 inside the window. With X to 10000 and Y to 6000 all round, r
    // is -0.2, S is 0.8 and the half window 12000 by 8000, so a small house prints larger. S
    // cannot fall below 0.2.
    const double r = std::max({(std::fabs(p.HeimenMinX[1]) - 13000) / 15000, (std::fabs(p.HeimenMaxX[1]) - 13000) / 15000,
                               (std::fabs(p.HeimenMinY[1]) - 8000) / 10000, (std::fabs(p.HeimenMaxY[1]) - 8000) / 10000});
    HeimenMado m;
    m.S = 1 + r;
    m.hanHaba = 15000 * m.S;
    m.hanTaka = 10000 * m.S;
    return m;
}

void planFontSize(InsatuEnv& e, double points) {
    e.s.setFontSize(points);
    // On A3 the size is read back from the surface, reduced by 1.1 and set again; HeimenBairitu
    // must therefore be stored before any plan text.
    if (e.job.HeimenBairitu == kA3Bairitu) e.s.setFontSize(vb::FixIti(e.s.fontSize() / 1.1));
}

void InsatuHeimenA4(InsatuEnv& e) {
    e.job.HeimenBairitu = 1;
    heimenTrapped(e, false);
}

void InsatuHeimenA3(InsatuEnv& e) {
    e.job.HeimenBairitu = kA3Bairitu;
    heimenTrapped(e, true);
}

void InsatuYukaSakuzu(InsatuEnv& e) {
    e.s.setLineStyle(LineStyle::Solid);
    if (e.p.ZumenDataSu == 0 || e.p.SikakuYukaSu == 0) return;
    for (int g = 1; g <= e.p.SikakuYukaSu; ++g) yukaSuuti(e, g);
}

void InsatuKoyaSakuzu(InsatuEnv& e) {
    Surface& s = e.s;
    s.setLineStyle(LineStyle::Solid);
    if (e.p.ZumenDataSu == 0 || e.p.SikakuYukaSu == 0) return;
    for (int g = 1; g <= e.p.SikakuYukaSu; ++g) {
        std::vector<Pt> v;
        int r = 0;
        if (!kadoOf(e, kind::KoyaMonooki, g, 1, 4, v, r)) continue;
        e.job.KoyaSakuzuAri = true;
        s.setLineWidth(1);
        s.setLineStyle(LineStyle::Dot);
        const Rgb c = planIro(e, 33);
        // The four sides, then the two diagonals. The corners may form a slanted shape, so the
        // sides too go through koyaSen, which finds the parallels for any direction.
        const int order[6][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {3, 1}};
        for (const auto& o : order) koyaSen(s, Seg{v[o[0]].x, v[o[0]].y, v[o[1]].x, v[o[1]].y}, c);
        s.setLineStyle(LineStyle::Solid);
    }
}

void InsatuHeimenKai(InsatuEnv& e, int kai, int mode, bool a3) { InsatuHeimenKai(e, kai, mode, a3, {}); }

void InsatuHeimenKai(InsatuEnv& e, int kai, int mode, bool a3, const std::function<void(InsatuEnv&)>& underPainter) {
    e.job.InsatuKai = kai;
    // Only the A3 storey plan lets its walls widen with the window; the other plans on A3 do not.
    e.job.HeimenzuA3Chu = a3 && mode == heimen_mode::Heimen;
    if (a3) InsatuHeimenA3(e);
    else InsatuHeimenA4(e);
    // Runs once the scale and base stand and before the drawing steps below, so what it paints
    // lies under theirs. HeimenHyojiMode is not yet set to mode at this point.
    if (underPainter) underPainter(e);
    e.job.HeimenHyojiMode = mode;
    InsatuZumenSakuzu(e);
    InsatuSeisinSakuzu(e);
    // Cleared so that a later plan in the same job does not inherit the widening walls.
    e.job.HeimenzuA3Chu = false;
}

}  // namespace kenmora
