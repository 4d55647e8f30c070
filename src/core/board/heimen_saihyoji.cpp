/*
 * Rebuilds the plan board on a surface in one fixed sequence, where each later step paints over
 * the earlier ones. HeimenSaihyoji settles the view's scale and visible area, draws origin and
 * grid, recalculates, runs the layers of the input mode, adds marks and frames, and ends with the
 * margin mask and the rulers. The helpers above it each draw one step and take the visible area as
 * a Ryoiki. The half extents go into the BoardView, from which heimenMiseruObi later works out the
 * strips a floating panel should leave free; it therefore describes the last redraw and needs one
 * to have run.
 */
#include "board/heimen_saihyoji.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "base/vb.h"
#include "draw/bord_draw.h"
#include "draw/ruler_moji.h"
#include "board/jiku_sen.h"
#include "board/yuka_hyoji.h"
#include "calc/hituyo_tairyoku.h"
#include "calc/hoyu_tairyoku.h"
#include "calc/renzoku_kabe.h"
#include "draw/surface.h"
#include "joints/nchi_bl.h"
#include "model/seiri.h"

namespace kenmora {

using namespace bord;

namespace {

// The visible plan area of one redraw: open intervals around the centre.
struct Ryoiki {
    // Centre and half extents in the board's user coordinates. The y scale runs upward, so top()
    // is the larger value.
    double cx, cy, hx, hy;
    double left() const { return cx - hx; }
    double right() const { return cx + hx; }
    double bottom() const { return cy - hy; }
    double top() const { return cy + hy; }
    // The comparison is strict, so a line lying exactly on the frame of the area counts as outside
    // and is not drawn over the frame.
    bool inX(double x) const { return left() < x && x < right(); }
    bool inY(double y) const { return bottom() < y && y < top(); }
};

// Each axis spans the whole visible area and is left out when its zero lies outside. The grid
// starts at its first step, so these two lines also stand in for its line at 0.
void genten(Surface& s, const Ryoiki& a) {
    s.setLineStyle(LineStyle::Solid);
    if (a.inY(0)) s.line(a.left(), 0, a.right(), 0, kDaidai);
    if (a.inX(0)) s.line(0, a.bottom(), 0, a.top(), kDaidai);
}

// Major lines fall on 2 * GridKankaku in either kind of division. With 910, divisions 2 and 4 give
// lines at 910 with every second one major, and 3 and 6 give lines at 606.67 with every third one
// major: both have majors at 1820. Another division number draws no grid.
void grid(Surface& s, const Project& p, const SetteiData& settei, const Ryoiki& a) {
    const int bunkatu = p.display.GridBunkatuSu;
    double d;
    if (bunkatu == 2 || bunkatu == 4) d = p.GridKankaku;
    else if (bunkatu == 3 || bunkatu == 6) d = 2 * p.GridKankaku / 3;
    else return;
    // Written as a negated comparison so that a NaN spacing is turned away along with zero and
    // negative ones.
    if (!(d > 0)) return;
    // Colour codes stop at 68. GridColor 1 gives minor 66 and, with GRIDColorUpCHK, major 67;
    // GridColor 3 gives 68 for both, because 69 is cut back.
    const int minor = 65 + settei.GridColor;
    int major = settei.GRIDColorUpCHK ? minor + 1 : minor;
    if (major > 68) major = 68;
    const Rgb minorColor = iro(minor > 68 ? 68 : minor), majorColor = iro(major);
    s.setLineWidth(1);
    for (int pass = 0; pass < 2; ++pass) {
        const bool tate = pass == 0;  // vertical lines first
        const double lo = tate ? a.left() : a.bottom(), hi = tate ? a.right() : a.top();
        for (int i = 1; i <= 200; ++i) {
            const double v = i * d;
            // Stops once both v and -v have passed the area. Testing one side would end too early
            // when the view is panned away from the origin: for an area from 5000 to 9000, -v is
            // below the left edge from the first step, yet lines are due until v exceeds 9000.
            if (-v < lo && v > hi) break;
            const bool isMajor = (bunkatu == 2 || bunkatu == 4) ? i % 2 == 0 : i % 3 == 0;
            if (!p.display.GridHyojiChk) continue;
            s.setLineStyle(isMajor ? LineStyle::Solid : LineStyle::Dot);
            const Rgb c = isMajor ? majorColor : minorColor;
            for (double w : {v, -v}) {
                if (tate && a.inX(w)) s.line(w, a.bottom(), w, a.top(), c);
                if (!tate && a.inY(w)) s.line(a.left(), w, a.right(), w, c);
            }
        }
    }
    s.setLineStyle(LineStyle::Solid);
}

// Draws the pair of centre marks for modes 1 and 3: JusinX/JusinY in red and a second centre in
// colour 18. Which fields supply the second centre and the allowance box depends on the diagnosis
// method; a combination that neither branch names draws nothing.
void gosinKigoSet(const BoardDraw& b) {
    const Project& p = b.p;
    const int k = b.HyojiKai;
    const int mode = b.d.NyuryokuMode;
    if (mode != 1 && mode != 3) return;
    Surface& s = b.s;
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(1);
    auto waku = [&](double kyoriX, double kyoriY) {
        // The distances cross over: kyoriX spreads the box along y and kyoriY along x. With kyoriX
        // 300 and kyoriY 500 around (0, 0) the box runs from (-500, -300) to (500, 300).
        s.box(p.JusinX[k] - kyoriY, p.JusinY[k] - kyoriX, p.JusinX[k] + kyoriY, p.JusinY[k] + kyoriX, iro(23));
    };
    // Here strength in one direction is enough for the marks, but the box needs it in both. In the
    // branch for method 2 the box appears as soon as either sum is not 0.
    if (p.HituyoTairyokuHohoNO == 2 && p.SindanHohoNO == 1) {
        if (!(p.TairyokuKeiX[k] > 0 || p.TairyokuKeiY[k] > 0)) return;
        if (p.TairyokuKeiX[k] > 0 && p.TairyokuKeiY[k] > 0 && b.d.m_hyoji_hensinkyori)
            waku(p.KyoyoHensinKyoriX[k], p.KyoyoHensinKyoriY[k]);
        GosinKigoHyoji(s, p.JusinX[k], p.JusinY[k], kAka);
        GosinKigoHyoji(s, p.GosinTairyokuX[k], p.GosinTairyokuY[k], iro(18));
    } else if (p.SindanHohoNO == 2) {
        if (p.GoseiKeiX[k] == 0 && p.GoseiKeiY[k] == 0) return;
        if (b.d.m_hyoji_hensinkyori) waku(p.SeimituKyoyoHensinKyoriX[k], p.SeimituKyoyoHensinKyoriY[k]);
        GosinKigoHyoji(s, p.JusinX[k], p.JusinY[k], kAka);
        GosinKigoHyoji(s, p.GosinX[k], p.GosinY[k], iro(18));
    }
}

// The value 1000 in w[0][1] selects the four stored edges, drawn solid and wide. Otherwise a
// dotted square around the origin is drawn with HyojiZahyo as half its side, so 20000 gives a
// square of 40000.
void hyojiHaniWaku(Surface& s, const Project& p, const SetteiData& settei) {
    const auto& w = p.HyojiHaniWaku;
    if (w[0][1] == 1000) {
        s.setLineStyle(LineStyle::Solid);
        s.setLineWidth(2);
        // Column e is one edge; rows 1 to 4 hold its x1, y1, x2 and y2.
        for (int e = 1; e <= 4; ++e) s.line(w[1][e], w[2][e], w[3][e], w[4][e], kAka);
    } else {
        s.setLineStyle(LineStyle::Dot);
        s.setLineWidth(1);
        const double z = settei.HyojiZahyo;
        s.box(-z, -z, z, z, kAka);
    }
    s.setLineStyle(LineStyle::Solid);
}

// The box is the union of the storeys' plan extents: it starts from storey 1 and is widened by
// each further one. KaisuNO is one less than the number of storeys, so KaisuNO 1 joins storeys 1
// and 2.
void tatemonoGaisyu(Surface& s, const Project& p) {
    const int n = p.KaisuNO + 1;
    if (n < 1 || n > 3) return;
    double x1 = p.HeimenMinX[1], x2 = p.HeimenMaxX[1], y1 = p.HeimenMinY[1], y2 = p.HeimenMaxY[1];
    for (int k = 2; k <= n; ++k) {
        x1 = std::min(x1, p.HeimenMinX[k]);
        x2 = std::max(x2, p.HeimenMaxX[k]);
        y1 = std::min(y1, p.HeimenMinY[k]);
        y2 = std::max(y2, p.HeimenMaxY[k]);
    }
    if (x1 == 0 || x2 == 0 || y1 == 0 || y2 == 0) return;
    s.setLineStyle(LineStyle::Dot);
    s.setLineWidth(1);
    s.box(x1, y1, x2, y2, kMurasaki);
    s.setLineStyle(LineStyle::Solid);
}

// Takes the project as mutable because the colour used for a line is also written back to its row
// in ZumenData. Rows of other kinds are passed over.
void hojosen(Surface& s, Project& p, int k) {
    CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(z, p.ZumenDataSu);
    const int mode = p.display.NyuryokuMode;
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(1);
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::Hojosen) continue;
        if (mode == 2) {
            // Mode 2 has no storey test, so the auxiliary lines of every storey are drawn here, in
            // colour 3.
            z.put(col::ZumenIro, r, Cell::integer(3));
        } else {
            if (z.num(col::ZumenKai, r) != k) continue;
            // Colour 5 survives while tool 6, the select tool, is active in modes 0 and 1, and
            // such a row is drawn at width 2. A redraw of this storey under another tool or mode
            // replaces the 5, so the emphasis does not outlast the selection.
            if (z.num(col::ZumenIro, r) == 5 && (mode == 0 || mode == 1) && p.display.ToolNo == 6) {
                s.setLineWidth(2);
                s.line(z.num(1, r), z.num(2, r), z.num(3, r), z.num(4, r), iro(5));
                continue;
            }
            z.put(col::ZumenIro, r, Cell::integer(6));
        }
        const double haba = z.num(col::ZumenSenHaba, r);
        if (haba > 0) s.setLineWidth(senHaba(haba));
        s.line(z.num(1, r), z.num(2, r), z.num(3, r), z.num(4, r), iro(z.toInt(col::ZumenIro, r)));
    }
}

// A ruler number's text, made once per value: every pan and zoom prints the same ones again.
const std::string& rulerText(double w) {
    // One cache per thread, so no lock is needed. Adding entries leaves earlier references valid,
    // but clear() does not: a caller must use or copy the returned text before asking for the next
    // one.
    thread_local std::unordered_map<double, std::string> made;
    if (w == 0) {
        // 0 and -0 are one key; their texts are made as they come.
        thread_local std::string zero;
        zero = vb::CStr(w);
        return zero;
    }
    auto it = made.find(w);
    if (it == made.end()) {
        // Bounds the cache when the grid spacing is changed again and again. One spacing needs at
        // most 200 texts, the 100 even steps with both signs, so about 20 spacings fit before it
        // starts afresh.
        if (made.size() >= 4096) made.clear();
        it = made.emplace(w, vb::CStr(w)).first;
    }
    return it->second;
}

void scale(Surface& s, const Project& p, const BoardView& v, const Ryoiki& a) {
    const double HS = v.HyojiScale;
    // 1. The margin is masked.
    const Rgb bg = s.backColor();
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(1);
    // The left and right boxes include the corners; the lower and upper ones fill only the width
    // between them. This has to follow the layers, whose drawing may run past the plan area.
    s.filledBox(a.left() - 5000, a.bottom() - 5000, a.left(), a.top() + 5000, bg);
    s.filledBox(a.right(), a.bottom() - 5000, a.right() + 5000, a.top() + 5000, bg);
    s.filledBox(a.left(), a.bottom() - 5000, a.right(), a.bottom(), bg);
    s.filledBox(a.left(), a.top(), a.right(), a.top() + 5000, bg);
    // 2. The frame of the plan area.
    s.box(a.left(), a.bottom(), a.right(), a.top(), kDaidai);
    // 3. X0 and Y0. The numbers go through one ruler, as on the printed plans: every m-th of
    // them, as far apart as they read one by one, none over another (the two rulers meet at the
    // lower left corner) nor under the readout strip over the board's top.
    RulerMoji ruler(s);
    // The strip's height is in twips, hence the factor HS, and it is subtracted because y falls
    // towards the bottom of the board.
    if (v.YomitoriTakasa > 0)
        ruler.keepClear(v.ScaleLeft, v.ScaleTop, v.ScaleLeft + v.ScaleWidth, v.ScaleTop - v.YomitoriTakasa * HS);
    s.setFontName(kGothic);
    s.setFontBold(false);
    // Dividing by HS, the user units per twip, makes the lettering grow as the view zooms in: HS
    // 10 gives size 2, HS 4 gives size 5.
    s.setFontSize(20 / HS);
    s.setForeColor(kAka);
    const double aki = 50 * HS;
    if (a.inX(0)) ruler.print(-s.textWidth("X0") / 2, a.bottom() - aki, "X0");
    if (a.inY(0)) ruler.print(a.left() - aki - s.textWidth("Y0"), std::fabs(s.textHeight("Y0")) / 2, "Y0");
    // 4, 5. Numbers at even grid steps along both axes.
    const double d = p.GridKankaku;
    // Without a spacing there are no steps to number, and X0 and Y0 remain the only ruler texts.
    if (!(d > 0)) return;
    s.setFontSize(14.4 / HS);
    s.setForeColor(kBlack);
    for (int pass = 0; pass < 2; ++pass) {
        const bool x = pass == 0;
        const double lo = x ? a.left() : a.bottom(), hi = x ? a.right() : a.top();
        auto shown = [&](double w) { return x ? a.inX(w) : a.inY(w); };
        // The visible numbers, their step measured on them.
        int last = 0;
        // Only numbers inside the area are measured, so a long number out of sight does not thin
        // out the ones that can be read.
        std::vector<std::string> numbers;
        for (int i = 1; i <= 200; ++i) {
            const double at = i * d;
            if (-at < lo && at > hi) break;
            last = i;
            if (i % 2 != 0) continue;
            for (double w : {at, -at})
                if (shown(w)) numbers.push_back(rulerText(w));
        }
        // Neighbouring candidates stand 2 * d apart, since odd steps carry no number; the last
        // argument tells the vertical ruler from the horizontal one.
        const int every = ruler.every(2 * d, numbers, !x);
        for (int i = 2; i <= last; i += 2) {
            // i / 2 counts the candidates from the origin, not from the edge of the view, so the
            // same numbers stay chosen while panning. With d 910 and every 3, the numbers stand at
            // 5460, 10920 and so on, on both sides of 0.
            if ((i / 2) % every != 0) continue;
            for (double w : {i * d, -i * d}) {
                if (!shown(w)) continue;
                const std::string& t = rulerText(w);
                if (x) ruler.print(w - s.textWidth(t) / 2, a.bottom() - aki, t);
                else ruler.print(a.left() - aki - s.textWidth(t), w + std::fabs(s.textHeight(t)) / 2, t);
            }
        }
    }
}

}  // namespace

bool saihyojiKeisanModo(int m) { return !(m == 2 || m == 4 || m == 5 || m == 7 || m == 8 || m == 11); }

std::vector<TwipBox> heimenMiseruObi(const Project& p, const SetteiData& settei, const BoardView& v, Surface& s) {
    std::vector<TwipBox> out;
    const double S = v.HyojiScale;
    if (!(S > 0) || !(v.BordHaba > 0) || !(v.BordTakasa > 0)) return out;
    // Inverts the board scale from user units to twips, with y turned to run downward. With S 10
    // and ScaleLeft -50000, x = -42500 lies (-42500 + 50000) / 10 = 750 twips from the left edge.
    auto tx = [&](double x) { return (x - v.ScaleLeft) / S; };
    auto ty = [&](double y) { return (v.ScaleTop - y) / S; };
    const double left = tx(v.HyojiCenterX - v.HyojiHabaX), right = tx(v.HyojiCenterX + v.HyojiHabaX);
    const double top = ty(v.HyojiCenterY + v.HyojiHabaY), bottom = ty(v.HyojiCenterY - v.HyojiHabaY);
    // The rulers: the margins left of and under the plan area.
    if (v.ZoomStep >= settei.ScaleHyoji) {
        out.push_back({0, 0, left, v.BordTakasa});
        out.push_back({0, bottom, v.BordHaba, v.BordTakasa - bottom});
    }
    // The names: X axis lines' along the lower edge, Y axis lines' along the left one; in floor
    // stiffness input a second name of a line stands further in (250 and 400 twips).
    bool names = false, second = false;
    for (Layer l : heimenLayers(p)) {
        names = names || l == Layer::TorisinMeiHyoji || l == Layer::TorisinSenHyoji || l == Layer::YukaGouseiTorisinHyoji;
        second = second || l == Layer::YukaGouseiTorisinHyoji;
    }
    // Row 0 of the table is no axis line, so the usable count is one less than the rows. The clamp
    // keeps the loop inside the table whatever TorisinSu says.
    const int n = std::clamp<int>(p.TorisinSu, 0, p.TorisinData.rows() - 1);
    if (!names || n == 0) return out;
    // Both bands start with no thickness at the edges of the plan area and grow inward with the
    // names; a side without names adds no box to the result.
    double xNamesTop = bottom, yNamesRight = left;
    for (int r = 1; r <= n; ++r) {
        const MeiHako b = torisinMeiHako(p, v, s, r);
        // Twips run downward, so the name reaching highest has the smallest value. Tops at 6900
        // and 6750 give a band from 6750, or from 6550 where second names are printed.
        if (p.TorisinData.toInt(torisin::TorisinSyubetu, r) == 1)
            xNamesTop = std::min(xNamesTop, ty(b.y2) - (second ? 200 : 0));
        else
            yNamesRight = std::max(yNamesRight, tx(b.x2) + (second ? 325 : 0));
    }
    s.setFontBold(false);
    if (xNamesTop < bottom) out.push_back({left, xNamesTop, right - left, bottom - xNamesTop});
    if (yNamesRight > left) out.push_back({left, top, yNamesRight - left, bottom - top});
    return out;
}

void GosinKigoHyoji(Surface& s, double x, double y, Rgb color) {
    s.setLineWidth(1);
    s.setLineStyle(LineStyle::Solid);
    s.circle(x, y, 100, color);
    s.line(x - 200, y, x + 200, y, color);
    s.line(x, y - 200, x, y + 200, color);
}

void YukaMensekiCaption(const BoardDraw& b) {
    b.p.Label1.setText(4, vb::Format(b.p.YukaMenseki[std::size_t(b.HyojiKai)], "0.00"));
}

void KoyaMensekiCaption(const BoardDraw& b) {
    b.p.Label1.setText(4, vb::Format(b.p.KoyaMensekiKasan[std::size_t(b.HyojiKai)], "0.00"));
}

void YukaJusinKigo(const BoardDraw& b) {
    const int k = b.HyojiKai;
    if (b.p.YukaMenseki[std::size_t(k)] != 0) GosinKigoHyoji(b.s, b.p.JusinX[k], b.p.JusinY[k], kAka);
}

void HeimenSaihyoji(Project& p, const SetteiData& settei, BoardView& v, Surface& s, const BoardRenderers& renderers) {
    // 1.
    if (v.SaihyojiKinsi) return;
    // 2.
    s.setBackColor(kWhite);
    // The white background has to be set before this call, and scale() later reads the same colour
    // to mask the margins.
    s.clear();
    s.setLineWidth(1);
    s.setLineStyle(LineStyle::Solid);
    s.setFillStyle(FillStyle::Transparent);
    s.setTextOpaque(false);
    // 3. The first redraw after a reset shows the standard view, at once: the scale of the board
    // follows the new zoom step before anything is drawn.
    if (!v.ZoomSyokiZumi) {
        // Set once, so that later redraws keep the zoom and position the user has chosen.
        v.ZoomSyokiZumi = true;
        HyojunHyojiView(v, settei);
        BordScaleSettei(v, v.BordHaba, v.BordTakasa);
    }
    BordScaleTekiyo(v, s);
    // 4.
    const double w = std::fabs(v.ScaleWidth), h = std::fabs(v.ScaleHeight);
    // With rulers the area gives up 750 twips at the left and right and 500 at the top and bottom.
    // A board 10000 twips wide at scale 10 has w = 100000, so the half width is 50000 - 7500 =
    // 42500.
    const bool rulers = v.ZoomStep >= settei.ScaleHyoji;
    v.HyojiHabaX = rulers ? w / 2 - 750 * v.HyojiScale : w / 2;
    v.HyojiHabaY = rulers ? h / 2 - 500 * v.HyojiScale : h / 2;
    const Ryoiki a{v.HyojiCenterX, v.HyojiCenterY, v.HyojiHabaX, v.HyojiHabaY};
    // 5, 6.
    genten(s, a);
    grid(s, p, settei, a);
    // 7.
    DisplayState& d = p.display;
    // Zooming and panning change no input, so they draw with the results already in the project.
    // Otherwise the calculation has to come before the layers and the centre marks, which would
    // show the state before the last edit if it came after them.
    if (!v.ZoomIdoChu && saihyojiKeisanModo(d.NyuryokuMode)) {
        // The entry just made may hold a coordinate that the next normalisation moves (a point
        // 0.1 mm short of a whole millimetre): the recalculation takes the coordinates as the
        // normalisation keeps them, so the board shows what 評点再計算 and a save then give.
        if (p.SeiriKanoChk) ZahyoSeiri(p);
        HituyoTairyokuKeisan(p, settei);
        HoyuTairyokuKeisan(p, settei, HoyuBord{d.NyuryokuMode});
    }
    // The storey arrays are read at 1 to 3, so any other value falls back to storey 1. Only the
    // local copy is corrected; HyojiKai in the display state stays as it is.
    int k = d.HyojiKai;
    if (k < 1 || k > 3) k = 1;
    const BoardDraw b{p, settei, d, v, s, k, renderers};
    // 8. Drawing a rotated rectangle or a triangle puts its colour columns back: done on the table
    // first, so that the renderers read a const project.
    const std::vector<Layer> layers = heimenLayers(p);
    for (Layer l : layers)
        if (l == Layer::SuutiSikakuYukaHyoji || l == Layer::SankakuYukaHyoji) {
            YukaIroFukki(p, k);
            // One call serves both kinds of layer, so the search ends at the first hit.
            break;
        }
    for (Layer l : layers) {
        // A layer with no renderer is skipped. The line style is reset for each layer because the
        // one before may have left it dotted; the line width is not reset here.
        if (const auto& fn = renderers[l]) {
            s.setLineStyle(LineStyle::Solid);
            fn(b);
        }
    }
    // 9.
    if (kabeModo(d.NyuryokuMode, p.KohoNO) && !d.TakaiNomiChk) gosinKigoSet(b);
    // 10..12.
    if (d.m_hyoji_HyojiZahyo) hyojiHaniWaku(s, p, settei);
    if (d.m_hyoji_TatemonogaiData) tatemonoGaisyu(s, p);
    if (d.m_hyoji_Hojosen && !d.m_hyoji_BackData) hojosen(s, p, k);
    // 13.
    if (rulers) scale(s, p, v, a);
}

}  // namespace kenmora
