/*
 * Draws the elevation of one axis line, upright or diagonal, and the table of N values for its
 * columns. JikugumiSenSakuzu comes first: it sets the surface's scale, clears it and returns the
 * region that later steps place and cut their drawing by. The band steps then draw beams, title
 * and names, the wall steps draw columns and panels and refill the panel list, and
 * JikugumiKanamonoHyoji writes the joint codes from the line's column tables. An element belongs
 * to the frame when its points lie within SakuzuGosa of the line. The storey ranges and beam flags
 * kept in the line also decide whether the table has one block or two.
 */
#include "joints/jikugumi.h"

#include <algorithm>
#include <cmath>

#include "base/cp932.h"
#include "base/vb.h"
#include "draw/bord_draw.h"
#include "joints/kabe_syusyu.h"
#include "joints/nchi_bl.h"
#include "joints/nchi_keisan.h"
#include "calc/renzoku_kabe.h"
#include "model/plan_services.h"

namespace kenmora {
using vb::CStr;
using vb::Format;
using vb::Val;
namespace {

using bord::iro;
constexpr Rgb kAka{255, 0, 0};
constexpr Rgb kDaidai{255, 192, 128};

// Storey height ranges of column boxes and panels.
constexpr double kKaiSita[4] = {0, 500, 3300, 6300};
// Indexed by storey 1 to 3, with entry 0 as filler. The gaps between one storey's top and the next
// one's bottom, 3000 to 3300 and 6000 to 6300, are where the beam bands go.
constexpr double kKaiUe[4] = {0, 3000, 6000, 9000};

// A storey cell that is not exactly 1, 2 or 3 gives 0. Callers skip such a row before they use the
// result as an index into the height tables.
int kaiOf(const CellTable& z, int r) {
    const double k = z.num(col::ZumenKai, r);
    return k == 1 ? 1 : k == 2 ? 2 : k == 3 ? 3 : 0;
}

// Text placement on a surface whose y may grow upward: the box's top from its vertical centre.
double topForCentre(const Surface& s, double yc, std::string_view t) { return yc - s.textHeight(t) / 2; }
// Gives the text height as a length for offsets and comparisons. With a signed height of -200,
// topForCentre puts the top of a text centred on 3300 at 3400, while this gives 200.
double absH(const Surface& s, std::string_view t) { return std::fabs(s.textHeight(t)); }

void printCentred(Surface& s, double xc, double yc, std::string_view t) {
    s.printAt(xc - s.textWidth(t) / 2, topForCentre(s, yc, t), t);
}
void printRightCentredY(Surface& s, double xRight, double yc, std::string_view t) {
    s.printAt(xRight - s.textWidth(t), topForCentre(s, yc, t), t);
}

// The axis rows of the current X or Y line: kind 2 rows numbered XJikugumiNo (mode 1), kind 1
// rows numbered YJikugumiNo (mode 2).
std::vector<int> lineRows(const Project& p, const NchiLine& line) {
    std::vector<int> rows;
    // A diagonal frame has no rows here; nanameRow finds its row in a table of its own.
    if (line.HyojiMode != 1 && line.HyojiMode != 2) return rows;
    const CellTable& t = p.TorisinData;
    // The stored count is held to the last row the table has, so a count that is too large cannot
    // lead the loop past the table's end.
    const int nt = std::clamp<int>(p.TorisinSu, 0, t.rows() - 1);
    const int want = line.HyojiMode == 1 ? 2 : 1;
    const int no = line.HyojiMode == 1 ? line.XJikugumiNo : line.YJikugumiNo;
    for (int r = 1; r <= nt; ++r)
        if (t.num(torisin::TorisinSyubetu, r) == want && t.num(torisin::TorisinNo, r) == no) rows.push_back(r);
    return rows;
}

// The fixed coordinate of the line, taken from the row's first end: Y1 for an X frame, X1 for a Y
// frame. The second end is not read, so the row is taken to run parallel to its axis.
double lineCross(const Project& p, const NchiLine& line, int row) {
    return line.HyojiMode == 1 ? p.TorisinData.num(torisin::TorisinY1, row) : p.TorisinData.num(torisin::TorisinX1, row);
}

// The current diagonal row, 0 when the number is outside the table or the kind is neither 3 nor 4.
int nanameRow(const Project& p, const NchiLine& line) {
    const int r = line.NanameJikugumiNo;
    if (line.HyojiMode != 3 || r < 1 || r > p.NanameTorisinSu || r >= p.NanameTorisinData.rows()) return 0;
    const double k = p.NanameTorisinData.num(torisin::NanameTorisinSyubetu, r);
    return k == 3 || k == 4 ? r : 0;
}

// The 50 added at each end matches the half width of a column box. A beam from 0 to 3640 is drawn
// from -50 to 3690, flush with the outer faces of the columns at its ends.
void band(const JikugumiDraw& d, double a, double b, double y1, double y2) {
    d.s.setLineWidth(d.st().bandWidth);
    d.s.box(a - 50, y1, b + 50, y2, d.st().band);
}

// JikuHaniKeisan leaves 0 to 0 for a storey where it finds nothing, so equal ends stand for no
// range.
bool empty(const KaiHani& e) { return e[0] == e[1]; }

// A text of the frame drawing at its top-left corner (y up): left out unless its box lies whole
// inside the region, where one is given. The margins belong to the scale and the level names,
// which repeat or stand still; the text comes back when the frame is panned back.
void printInside(Surface& s, const JikugumiRegion* r, double left, double top, std::string_view t) {
    if (r) {
        const double w = s.textWidth(t), h = absH(s, t);
        if (left < r->left() || left + w > r->right() || top > r->top() || top - h < r->bottom()) return;
    }
    s.printAt(left, top, t);
}

// A box cut to the region.
struct Kukei {
    double l, b, r, t;
};
// The corners may come in either order. When the box and the region do not meet, the result has l
// >= r or b >= t, so the caller has to test it before drawing.
Kukei kukeiInside(const JikugumiRegion& g, double l, double b, double r, double t) {
    return {std::max(std::min(l, r), g.left()), std::max(std::min(b, t), g.bottom()), std::min(std::max(l, r), g.right()),
            std::min(std::max(b, t), g.top())};
}

// The line's title and the names of the axis lines crossing it, as the board writes them: bold,
// hanging below the ground line and moving with the drawing (the board's edge cuts them as it
// cuts the frame). The box: left and top, the width, the height downwards.
struct FrameName {
    std::string text;
    double left = 0, top = 0, width = 0, height = 0;
    double size = 0;  // points at scale 1
    Rgb colour;
    // Both boxes hang down from their top, as y grows upward here: one spans t - h to t. Boxes
    // that merely touch do not overlap.
    bool overlaps(double l, double t, double w, double h) const {
        return left < l + w && l < left + width && top - height < t && t - h < top;
    }
};

// Has to run before a name is measured and again before it is printed, so that the printed size is
// the measured one. Dividing by the scale makes the text grow and shrink with the zoom.
void nameFont(const JikugumiDraw& d, double size) {
    const JikugumiStyle& st = d.st();
    d.s.setFontName(st.fontName.empty() ? std::string(bord::kPGothic) : st.fontName);
    d.s.setFontBold(st.nameBold);
    d.s.setFontSize(size / d.HyojiScale);
}

// The title: the line's name followed by 通.
std::string frameTitle(const Project& p, const NchiLine& line) {
    if (line.HyojiMode == 3) return "斜" + std::to_string(line.NanameJikugumiNo) + "通";
    const bool m1 = line.HyojiMode == 1;
    const auto rows = lineRows(p, line);
    const Cell nini = rows.empty() ? Cell::integer(0) : p.TorisinData(torisin::TorisinNiniMei, rows.front());
    // With this display switch on, the title is the name held in the line's first axis row. A 0
    // there, which also stands in for a line without rows, leaves just 通.
    if (p.display.m_hyoji_torisin_nini) return (nini.equals(0) ? std::string() : nini.text()) + "通";
    return torisinMei(p, m1 ? 2 : 1, m1 ? line.XJikugumiNo : line.YJikugumiNo, nini, std::string()) + "通";
}

// Measures the names without printing them, so that the scale numbers and the returned boxes can
// keep clear of exactly what titleAndNames prints later. The surface needs its final scale
// beforehand, because widths come out in its units. The font name, size and weight are left
// changed, so a caller has to set its own again.
std::vector<FrameName> frameNames(const JikugumiDraw& d, const NchiLine& line, const JikugumiRegion& r) {
    std::vector<FrameName> out;
    if (line.HyojiMode < 1 || line.HyojiMode > 3) return out;
    Surface& s = d.s;
    const Project& p = d.p;
    const JikugumiStyle& st = d.st();
    auto place = [&](std::string text, double left, double top, double size, Rgb colour) {
        FrameName n{std::move(text), left, top, 0, 0, size, colour};
        n.width = s.textWidth(n.text);
        n.height = std::fabs(s.textHeight(n.text));
        out.push_back(std::move(n));
    };
    if (st.title) {
        nameFont(d, 32);
        place(frameTitle(p, line), r.left() + 1000, -100 * d.HyojiScale, 32, iro(9));
    }
    nameFont(d, st.nameFont);
    // An X frame, and a diagonal whose kind is not 4, is drawn along x, so the lines crossing it
    // are the rows of kind 1 at their X1. The other frames are drawn along y and crossed by the
    // rows of kind 2 at their Y1.
    const bool xNaming = line.HyojiMode == 1 || (line.HyojiMode == 3 && !nanameTate(p, line));
    const CellTable& t = p.TorisinData;
    const int nt = std::clamp<int>(p.TorisinSu, 0, t.rows() - 1);
    const int want = xNaming ? 1 : 2;
    for (int row = 1; row <= nt; ++row) {
        if (t.num(torisin::TorisinSyubetu, row) != want) continue;
        const int no = vb::FixInt<int>(t.num(torisin::TorisinNo, row));
        const std::string mei = torisinMei(p, want, no, t(torisin::TorisinNiniMei, row), std::string());
        // The name is centred 30 to the right of its line. For a line at 3640 and a name 400 wide,
        // the centre is 3670 and the left edge 3470.
        const double at = (xNaming ? t.num(torisin::TorisinX1, row) : t.num(torisin::TorisinY1, row)) + 30;
        const Rgb colour = st.nameIro ? iro(vb::FixInt<int>(t.num(torisin::TorisinIro, row))) : kBlack;
        place(mei, at - s.textWidth(mei) / 2, -200 * d.HyojiScale, st.nameFont, colour);
    }
    return out;
}

void titleAndNames(const JikugumiDraw& d, const NchiLine& line, const JikugumiRegion& r) {
    for (const FrameName& n : frameNames(d, line, r)) {
        nameFont(d, n.size);
        d.s.setForeColor(n.colour);
        d.s.printAt(n.left, n.top, n.text);
    }
    // Bold stays on the surface until it is switched off, and the texts drawn after the names must
    // not inherit it.
    d.s.setFontBold(false);
}

// Through-column boxes by storey count and carried storeys.
void toshiHasiraBoxes(const JikugumiDraw& d, int KaisuNO, bool c1, bool c2, bool c3, double u, bool naname) {
    auto fill = [&](double y1, double y2) {
        d.s.setLineWidth(d.st().markWidth);
        d.s.filledBox(u - 50, y1, u + 50, y2, d.st().toshiHasira);
    };
    // KaisuNO is one less than the number of storeys. In a two-storey frame a column carrying both
    // runs from 500 to 6000. One carrying just the upper storey starts at 3000 and so includes the
    // beam band beneath it, and one carrying just the lower storey ends at 3300, the top of that
    // band.
    if (KaisuNO == 1) {
        if (c1 && c2) fill(500, 6000);
        else if (!c1 && c2) fill(3000, 6000);
        else if (c1 && !c2) fill(500, 3300);
    } else if (KaisuNO == 2 && !naname) {
        if (c1 && c2 && c3) fill(500, 9000);
        else if (!c1 && c2 && c3) fill(3000, 9000);
        else if (c1 && c2 && !c3) fill(500, 6000);
        else if (c1 && !c2 && c3) {
            // With the middle storey not carried, two separate boxes leave it open.
            fill(500, 3300);
            fill(6000, 9000);
        }
    }
}

// The storeys a through column at (x, y) carries: walls with an end, or single columns, within the
// tolerance in both coordinates.
std::array<bool, 4> carried(const Project& p, double x, double y, double g) {
    std::array<bool, 4> c{};
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    auto near = [&](double a, double b) { return std::fabs(a - x) <= g && std::fabs(b - y) <= g; };
    for (int r = 1; r <= n; ++r) {
        const double k = z.num(col::ZumenSyubetu, r);
        const int kai = kaiOf(z, r);
        // Rows without a storey are passed over, so entry 0 of the result stays false.
        if (!kai) continue;
        if (k == kind::TairyokuKabe || k == kind::JunKabe) {
            if (near(z.num(col::ZumenX1, r), z.num(col::ZumenY1, r)) || near(z.num(col::ZumenX2, r), z.num(col::ZumenY2, r)))
                c[kai] = true;
        } else if (k == kind::Tantyu) {
            if (near(z.num(col::ZumenX1, r), z.num(col::ZumenY1, r))) c[kai] = true;
        }
    }
    return c;
}

void columnBox(const JikugumiDraw& d, double u, int kai) {
    d.s.setLineWidth(d.st().columnWidth);
    d.s.box(u - 50, kKaiSita[kai], u + 50, kKaiUe[kai], d.st().column);
}
void desumiMark(const JikugumiDraw& d, double u, int kai) {
    d.s.setLineWidth(d.st().markWidth);
    d.s.filledBox(u - 50, kKaiSita[kai], u + 50, kKaiUe[kai], d.st().desumi);
}

// Appends the panel row of a wall lying on the line and draws it when it counts and is closed.
void addPanel(const JikugumiDraw& d, JikugumiKabeList& list, int r, double a1, double a2, int kai) {
    const CellTable& z = d.p.ZumenData;
    JikugumiKabe k;
    k.row = r;
    // The panel stands 50 clear of its surroundings. A storey-1 wall from 0 to 910 gives a panel
    // from 100 to 810 and from 550 to 2950, between column boxes that end at 50 and start at 860,
    // and between the bands below 500 and above 3000.
    k.left = std::min(a1, a2) + 100;
    k.right = std::max(a1, a2) - 100;
    k.bottom = kKaiSita[kai] + 50;
    k.top = kKaiUe[kai] - 50;
    k.iro = vb::FixInt<int>(z.num(col::ZumenIro, r));
    k.bairitu = z.num(col::KabeBairitu, r);
    // Any value other than 0 will do for JikugumiKabeKigoHyoji, which draws nothing for a panel
    // with 0 here.
    k.field10 = 30;
    k.sujikai = vb::FixInt<int>(z.num(col::SujikaiHoko, r));
    k.hoko = vb::FixInt<int>(z.num(col::KabeHoko, r));
    k.kaiko = z.num(col::KabeKaiko, r);
    // The row joins the list before the test below, so the list also holds walls that are too
    // short or open and get no panel on the drawing.
    list.push_back(k);
    if (jikugumiKabeSantei(d.p, r) && !(k.kaiko > 0)) JikugumiKabeKigoHyoji(d.s, d.HyojiScale, k, d.st(), d.region);
}

}  // namespace

const JikugumiStyle& jikugumiBoardStyle() {
    // Built on the first call and then shared by reference, so the colours are looked up once and
    // the reference stays valid for later calls.
    static const JikugumiStyle st = [] {
        JikugumiStyle s;
        s.band = s.column = s.desumi = iro(7);
        s.toshiHasira = iro(2);
        s.panelFill = kBotanMen;
        return s;
    }();
    return st;
}

// The margins are multiplied by S, so they keep their size on the board at any zoom. For a board
// of 10000 by 8000 at S = 1, the frame reaches 4250 to either side of the centre, 1100 below it
// and 5900 above it. The split of one fifth to four fifths has to agree with the setScale call in
// JikugumiSenSakuzu.
JikugumiRegion jikugumiRegion(double bw, double bh, double idoX, double idoY, double S) {
    JikugumiRegion r;
    r.W = bw * S;
    r.H = bh * S;
    r.HyojiCenterX = S * idoX;
    r.HyojiCenterY = S * idoY;
    r.HyojiHabaX = r.W / 2 - 750 * S;
    r.JikugumiSitaHaba = r.H / 5 - 500 * S;
    r.JikugumiUeHaba = 4 * r.H / 5 - 500 * S;
    return r;
}

JikugumiControlIti jikugumiControlIti(double bw, double btnW, double btnH, double checkW) {
    JikugumiControlIti c;
    // Puts the lower edge of the buttons at 450, which is 50 above the frame region, whose top
    // margin is 500.
    c.top = 500 - 50 - btnH;
    // The two buttons are centred 250 to either side of the board's middle. With a board 10000
    // wide and buttons 400 wide, their left edges are at 4550 and 5050, and the first check box
    // starts at 5700.
    c.Command6_40Left = bw / 2 - 250 - btnW / 2;
    c.Command6_41Left = bw / 2 + 250 - btnW / 2;
    c.CheckSetugoLeft = c.Command6_41Left + btnW + 250;
    c.CheckPanelLeft = c.CheckSetugoLeft + checkW + 100;
    return c;
}

// Tells whether a diagonal frame is drawn along y instead of x. It is also false when there is no
// valid diagonal row, so such a line falls back to x.
bool nanameTate(const Project& p, const NchiLine& line) {
    const int r = nanameRow(p, line);
    return r && p.NanameTorisinData.num(torisin::NanameTorisinSyubetu, r) == 4;
}

// Gives the parts of the board that carry writing, in board units: the left margin, the bottom
// margin and one box for each name. The surface must still have the scale JikugumiSenSakuzu set,
// because the names are measured on it.
std::vector<TwipBox> jikugumiMiseruObi(const JikugumiDraw& d, const NchiLine& line, const JikugumiRegion& r) {
    std::vector<TwipBox> out;
    const double S = d.HyojiScale;
    // Written as negated comparisons so that a NaN is turned away along with zero and negative
    // values, before anything is divided by S.
    if (!(S > 0) || !(r.W > 0) || !(r.H > 0)) return out;
    const double bw = r.W / S, bh = r.H / S;
    auto tx = [&](double x) { return (x - (r.HyojiCenterX - r.W / 2)) / S; };
    // Undoes the frame's scale and turns y downward. On a board 8000 high at S = 1 with the centre
    // at 0, the ground line y = 0 falls at 6400 from the top.
    auto ty = [&](double y) { return (r.HyojiCenterY + 0.8 * r.H - y) / S; };
    const double left = tx(r.left()), bottom = ty(r.bottom());
    out.push_back({0, 0, left, bh});
    out.push_back({0, bottom, bw, bh - bottom});
    for (const FrameName& n : frameNames(d, line, r)) {
        nameFont(d, n.size);
        out.push_back({tx(n.left), ty(n.top), n.width / S, n.height / S});
    }
    d.s.setFontBold(false);
    return out;
}

// Wipes the surface, so it has to run before the bands, walls and codes of the same picture. The
// returned region is what the band steps need, and JikugumiDraw can hand it to the panels and
// codes for cutting.
JikugumiRegion JikugumiSenSakuzu(const JikugumiDraw& d, const NchiLine& line, double bw, double bh, double idoX,
                                 double idoY) {
    Surface& s = d.s;
    const double S = d.HyojiScale;
    const JikugumiRegion r = jikugumiRegion(bw, bh, idoX, idoY, S);
    // The larger y is given first, which makes y grow upward, and the centre lies a fifth of the
    // height above the lower edge.
    s.setScale(r.HyojiCenterX - r.W / 2, r.HyojiCenterY + 0.8 * r.H, r.HyojiCenterX + r.W / 2,
               r.HyojiCenterY - 0.2 * r.H);
    s.setBackColor(kWhite);
    s.clear();
    s.setLineWidth(1);
    s.setLineStyle(LineStyle::Solid);
    s.setFillStyle(FillStyle::Transparent);

    const bool yInside = r.bottom() < 0 && 0 < r.top();
    const bool xInside = r.left() < 0 && 0 < r.right();
    if (yInside) s.line(r.left(), 0, r.right(), 0, kDaidai);
    if (xInside) s.line(0, r.bottom(), 0, r.top(), kDaidai);
    s.box(r.left(), r.bottom(), r.right(), r.top(), kDaidai);

    // The title and names the band step writes under the ground line: a scale number they would
    // cover is left out (the line's name says which frame this is; the numbers repeat).
    const std::vector<FrameName> names = frameNames(d, line, r);
    s.setFontName(bord::kGothic);
    s.setFontBold(false);
    s.setFontSize(20 / S);
    s.setForeColor(kAka);
    // Z0 is dropped when half its height would reach below the region's lower edge, into the row
    // of the scale numbers.
    if (yInside && absH(s, "Z0") / 2 <= -r.bottom()) printRightCentredY(s, r.left() - 50 * S, 0, "Z0");
    if (xInside) {
        const bool yName = line.HyojiMode == 2 || (line.HyojiMode == 3 && nanameTate(d.p, line));
        const char* t = yName ? "Y0" : "X0";
        s.printAt(-s.textWidth(t) / 2, r.bottom() - 50 * S, t);
    }

    // Grid and its numbers: every second step solid, darker and numbered.
    const int gc = std::clamp<int>(d.settei.GridColor, 0, 3);
    const Rgb light = iro(65 + gc);
    static constexpr int kDark[4] = {66, 67, 68, 68};
    const Rgb dark = d.settei.GRIDColorUpCHK ? iro(kDark[gc]) : light;
    const double g = d.p.GridKankaku;
    const bool gridOn = d.p.display.GridHyojiChk;
    auto gridLine = [&](double x, Rgb c) {
        // Strict comparisons leave the region's own border undrawn, so a grid line does not paint
        // over it.
        if (r.left() < x && x < r.right()) s.line(x, r.bottom(), x, r.top(), c);
    };
    // The numbers are as wide as a numbered step or wider from five digits with a sign on
    // ("-10920" at the default step of 455): they are printed every m-th numbered step, m the
    // least that leaves a quarter of the text's height between the widest two. The size scales
    // with the zoom, so m does not change with it.
    int numberEvery = 1;
    if (g > 0) {
        s.setFontSize(14.4 / S);
        double widest = 0;
        for (int k = 2; k <= 200; k += 2) {
            const double a = k * g;
            // Once a step lies beyond the region on both sides, larger ones do too, so the search
            // can stop. The limit of 200 steps reaches 91000 either way at a step of 455.
            if (a > r.right() && -a < r.left()) break;
            for (double v : {a, -a})
                if (r.left() <= v && v <= r.right()) widest = std::max(widest, s.textWidth(CStr(v)));
        }
        const double space = std::fabs(s.textHeight("0")) / 4;
        while (numberEvery < 100 && widest + space > 2 * g * numberEvery) ++numberEvery;
    }
    if (g > 0) {
        for (int k = 1; k <= 200; ++k) {
            const double a = k * g;
            if (a > r.right() && -a < r.left()) break;
            if (k % 2) {
                s.setLineStyle(LineStyle::Dot);
                if (gridOn) {
                    gridLine(a, light);
                    gridLine(-a, light);
                }
            } else {
                s.setLineStyle(LineStyle::Solid);
                s.setForeColor(kBlack);
                s.setFontSize(14.4 / S);
                for (double v : {a, -a}) {
                    // Here k is even, and k / 2 counts the numbered steps. With numberEvery at 2
                    // and a step of 455, k = 4 and k = 8 pass, which prints 1820 and 3640 but not
                    // 910.
                    if (v < r.left() || v > r.right() || (k / 2) % numberEvery) continue;
                    const std::string t = CStr(v);
                    const double w = s.textWidth(t), h = std::fabs(s.textHeight(t));
                    const double left = v - w / 2, top = r.bottom() - 50 * S;
                    if (std::any_of(names.begin(), names.end(),
                                    [&](const FrameName& n) { return n.overlaps(left, top, w, h); }))
                        continue;
                    s.printAt(left, top, t);
                }
                if (gridOn) {
                    gridLine(a, dark);
                    gridLine(-a, dark);
                }
            }
        }
    }

    // Level lines and their labels.
    s.setLineStyle(LineStyle::Dot);
    s.line(r.left(), 500, r.right(), 500, light);
    s.line(r.left(), 3300, r.right(), 3300, light);
    s.setLineStyle(LineStyle::Solid);
    s.setForeColor(kBlack);
    s.setFontSize(14.4 / S);
    // A level's name is left out where it would reach under the region's lower edge: a frame
    // panned up takes the level there, into the row of the scale numbers.
    auto label = [&](double y, const char* t) {
        if (y - absH(s, t) / 2 >= r.bottom()) printRightCentredY(s, r.left() - 50 * S, y, t);
    };
    auto dotted = [&](double y) {
        s.setLineStyle(LineStyle::Dot);
        s.line(r.left(), y, r.right(), y, light);
        s.setLineStyle(LineStyle::Solid);
    };
    label(500, "1FL");
    // The topmost level is named RSL, so the name at 3300 depends on the storey count: RSL in a
    // one-storey plan, 2FL in a taller one.
    switch (d.p.KaisuNO) {
    case 0:
        label(3300, "RSL");
        break;
    case 1:
        dotted(6300);
        label(3300, "2FL");
        label(6300, "RSL");
        break;
    case 2:
        dotted(6300);
        label(3300, "2FL");
        dotted(9300);
        label(6300, "3FL");
        label(9300, "RSL");
        break;
    default:
        break;
    }
    return r;
}

void JikugumiWakuHyoji(const JikugumiDraw& d, NchiLine& line, const JikugumiRegion& r) {
    if (line.HyojiMode != 1 && line.HyojiMode != 2) return;
    const Project& p = d.p;
    // Refills the line's storey ranges, which storeyBands below falls back on where it finds no
    // beam.
    JikuHaniKeisan(line, p, d.settei);
    for (int k = 1; k <= 3; ++k)
        for (KaiHani* e : {&line.KaiHaniX[k], &line.KaiHaniY[k]}) {
            if ((*e)[0] == 100000) (*e)[0] = 0;
            if ((*e)[1] == -100000) (*e)[1] = 0;
        }
    Surface& s = d.s;
    s.setLineWidth(1);
    s.setLineStyle(LineStyle::Solid);
    const auto rows = lineRows(p, line);
    const double g = d.settei.SakuzuGosa;
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    const bool m1 = line.HyojiMode == 1;
    auto across = [&](double x, double y) { return m1 ? y : x; };
    auto along = [&](double x, double y) { return m1 ? x : y; };
    const auto& ext = m1 ? line.KaiHaniX : line.KaiHaniY;
    // Beams of a storey on the first axis row that has any; their spans.
    auto beams = [&](int kai) {
        std::vector<std::array<double, 2>> spans;
        for (int tr : rows) {
            const double c = lineCross(p, line, tr);
            for (int zr = 1; zr <= n; ++zr) {
                if (z.num(col::ZumenSyubetu, zr) != kind::Hari || kaiOf(z, zr) != kai) continue;
                const double x1 = z.num(col::ZumenX1, zr), y1 = z.num(col::ZumenY1, zr);
                const double x2 = z.num(col::ZumenX2, zr), y2 = z.num(col::ZumenY2, zr);
                const double c1 = across(x1, y1), c2 = across(x2, y2);
                // Both ends must lie on the line. A beam that crosses it or just starts from it is
                // not part of this frame.
                if (c - g <= c1 && c1 <= c + g && c - g <= c2 && c2 <= c + g)
                    spans.push_back({std::min(along(x1, y1), along(x2, y2)), std::max(along(x1, y1), along(x2, y2))});
            }
            // Several rows may carry the same line number. The first one with beams is taken
            // alone, so the bands come from a single row.
            if (!spans.empty()) break;
        }
        return spans;
    };
    // Beams drawn in the plan take precedence, and the range from the floor edges is used where
    // the storey has none. The result tells whether beams were found, not whether a band was
    // drawn. The sill option adds the base band from 400 to 500 under the same spans.
    auto storeyBands = [&](int kai, double y1, double y2, bool sill) {
        const auto spans = beams(kai);
        for (const auto& sp : spans) {
            if (sill) band(d, sp[0], sp[1], 400, 500);
            band(d, sp[0], sp[1], y1, y2);
        }
        if (spans.empty() && !empty(ext[kai])) {
            if (sill) band(d, ext[kai][0], ext[kai][1], 400, 500);
            band(d, ext[kai][0], ext[kai][1], y1, y2);
        }
        return !spans.empty();
    };
    storeyBands(1, 3000, 3300, true);
    // Replaces the flags JikuHaniKeisan has just set with the outcome of this step's own beam
    // search. nchiHyoIkkai reads them later to choose between one and two blocks.
    line.Hari2KaiUmuX = line.Hari2KaiUmuY = 0;
    if (p.KaisuNO >= 1 && storeyBands(2, 6000, 6300, false)) (m1 ? line.Hari2KaiUmuX : line.Hari2KaiUmuY) = 1;
    if (p.KaisuNO == 2) storeyBands(3, 9000, 9300, false);

    titleAndNames(d, line, r);
}

void NanameJikugumiWakuHyoji(const JikugumiDraw& d, const NchiLine& line, const JikugumiRegion& r) {
    if (line.HyojiMode != 3) return;
    const bool tate = nanameTate(d.p, line);
    // The ranges are used as the line holds them and have to be filled beforehand. JikuHaniKeisan
    // does not do that for a diagonal: in mode 3 it sets them to 0.
    const KaiHani& e1 = tate ? line.KaiHaniY[1] : line.KaiHaniX[1];
    const KaiHani& e2 = tate ? line.KaiHaniY[2] : line.KaiHaniX[2];
    Surface& s = d.s;
    s.setLineWidth(1);
    s.setLineStyle(LineStyle::Solid);
    const double g = d.settei.SakuzuGosa;
    if (!empty(e1)) {
        band(d, e1[0], e1[1], 400, 500);
        // The band at 3000 to 3300 is shared by both storeys, so it runs from the outermost left
        // end to the outermost right end of the two ranges, with ends within g taken as equal.
        // With g = 10, ranges of 0 to 3640 and 910 to 5460 fail the first two tests and meet the
        // third, giving 0 to 5460.
        if (d.p.KaisuNO == 0 || empty(e2)) {
            band(d, e1[0], e1[1], 3000, 3300);
        } else if (e1[0] < e2[0] + g && e1[1] > e2[1] - g) {
            band(d, e1[0], e1[1], 3000, 3300);
        } else if (e2[0] < e1[0] + g && e1[1] > e2[1] - g) {
            band(d, e2[0], e1[1], 3000, 3300);
        } else if (e1[0] < e2[0] + g && e2[1] > e1[1] - g) {
            band(d, e1[0], e2[1], 3000, 3300);
        } else if (e2[0] < e1[0] + g && e2[1] > e1[1] - g) {
            band(d, e2[0], e2[1], 3000, 3300);
        }
    }
    if (d.p.KaisuNO >= 1 && !empty(e2)) band(d, e2[0], e2[1], 6000, 6300);
    titleAndNames(d, line, r);
}

bool jikugumiKabeSantei(const Project& p, int row) {
    const CellTable& z = p.ZumenData;
    const double L = segmentNagasa(z.num(col::ZumenX1, row), z.num(col::ZumenY1, row), z.num(col::ZumenX2, row),
                                   z.num(col::ZumenY2, row));
    // The limits sit one below 600 and 900, so a wall whose computed length falls a fraction short
    // still counts. A wall of 600 passes with TanKabeSanteiChk on; with it off, 899 is needed.
    if (L >= (p.TanKabeSanteiChk ? 599 : 899)) return true;
    // A shorter wall can still count through RenzokuKabeChk, provided that rule is switched on in
    // the project.
    return p.RenKabeSanteiChk && RenzokuKabeChk(z, p.ZumenDataSu, keisanWkSlot(z, row), L);
}

void JikugumiKabeKigoHyoji(Surface& s, double S, const JikugumiKabe& k) {
    JikugumiKabeKigoHyoji(s, S, k, jikugumiBoardStyle());
}

void JikugumiKabeKigoHyoji(Surface& s, double S, const JikugumiKabe& k, const JikugumiStyle& st,
                           const JikugumiRegion* region) {
    if (k.kaiko > 0) return;
    s.setLineWidth(st.panelWidth);
    s.setFontSize(st.panelFont / S);
    if (k.field10 == 0) return;
    // The style decides whether a wall with a bairitu of 0 gets a panel at all; without one, its
    // figure and braces are left out as well.
    if (!st.zeroPanel && k.bairitu == 0) return;
    const double l = k.left, b = k.bottom, rt = k.right, t = k.top;
    if (!region) {
        s.filledBox(l, b, rt, t, st.panelFill);
    } else if (const Kukei f = kukeiInside(*region, l, b, rt, t); f.l < f.r && f.b < f.t) {
        s.filledBox(f.l, f.b, f.r, f.t, st.panelFill);
    }
    s.setForeColor(kBlack);
    const std::string m = Format(k.bairitu, "0.00");
    // The middle is that of the whole panel, not of the part left after cutting. The figure
    // therefore stays in place on the wall while the frame is panned, and drops out once it no
    // longer fits the region.
    const double xm = (l + rt) / 2, ym = (b + t) / 2;
    printInside(s, region, xm - s.textWidth(m) / 2, ym + absH(s, m) / 2, m);
    if (k.sujikai <= 0 || k.sujikai > 9) return;
    // The code 1 to 9 holds two choices: its remainder by 3 gives the direction and its group of
    // three the size. Code 5 leaves 2, so one brace falls from left to right, labelled 45*90. Code
    // 9 leaves 0, so both braces are drawn, labelled 90*90.
    const int c = k.sujikai;
    const bool up = c % 3 == 1 || c % 3 == 0, down = c % 3 == 2 || c % 3 == 0;
    const double bl = l - st.braceOutX, br = rt + st.braceOutX, bb = b - st.braceOutY, bt = t + st.braceOutY;
    if (up) s.line(bl, bb, br, bt, kBlack);
    if (down) s.line(bl, bt, br, bb, kBlack);
    const char* size = c <= 3 ? "30*90" : c <= 6 ? "45*90" : "90*90";
    // The size starts where the figure centred on the panel ends, half a text height below the
    // middle, so the two stand one under the other.
    printInside(s, region, xm - s.textWidth(size) / 2, ym - absH(s, size) / 2, size);
}

void JikugumiKabeHyoji(const JikugumiDraw& d, const NchiLine& line, JikugumiKabeList& list) {
    // Emptied before the early return, so a line without rows leaves no panels of the previous
    // line behind.
    list.clear();
    const Project& p = d.p;
    Surface& s = d.s;
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(1);
    auto rows = lineRows(p, line);
    if (rows.empty()) return;
    if (line.HyojiMode == 1) rows.resize(1);  // an X frame takes the first row of its number
    const bool m1 = line.HyojiMode == 1;
    const double g = d.settei.SakuzuGosa;
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    auto across = [&](double x, double y) { return m1 ? y : x; };
    auto along = [&](double x, double y) { return m1 ? x : y; };

    // The three passes run in painting order: columns and panels first, then the through columns,
    // then the filled marks, so that later ones cover the column boxes at the same place.
    for (int tr : rows) {
        const double c = lineCross(p, line, tr);
        auto on = [&](double x, double y) {
            const double v = across(x, y);
            return c - g <= v && v <= c + g;
        };
        for (int r = 1; r <= n; ++r) {
            const double k = z.num(col::ZumenSyubetu, r);
            const int kai = kaiOf(z, r);
            if (!kai || (k != kind::TairyokuKabe && k != kind::JunKabe && k != kind::Tantyu)) continue;
            const double x1 = z.num(col::ZumenX1, r), y1 = z.num(col::ZumenY1, r);
            const double x2 = z.num(col::ZumenX2, r), y2 = z.num(col::ZumenY2, r);
            const bool on1 = on(x1, y1), on2 = on(x2, y2);
            // A panel needs both ends on the line. A wall that meets the line with one end, such
            // as one standing across it, shows as a single column box at that end. A Tantyu row is
            // placed by its first point, so its second is not consulted.
            if (k == kind::TairyokuKabe && on1 && on2) {
                columnBox(d, along(x1, y1), kai);
                columnBox(d, along(x2, y2), kai);
                addPanel(d, list, r, along(x1, y1), along(x2, y2), kai);
            } else if (k == kind::JunKabe && on1 && on2) {
                columnBox(d, along(x1, y1), kai);
                columnBox(d, along(x2, y2), kai);
            } else if (on1) {
                columnBox(d, along(x1, y1), kai);
            } else if (k != kind::Tantyu && on2) {
                columnBox(d, along(x2, y2), kai);
            }
        }
    }
    for (int tr : rows) {
        const double c = lineCross(p, line, tr);
        for (int r = 1; r <= n; ++r) {
            if (z.num(col::ZumenSyubetu, r) != kind::ToshiHasira) continue;
            const double x = z.num(col::ZumenX1, r), y = z.num(col::ZumenY1, r);
            const double v = across(x, y);
            if (!(c - g <= v && v <= c + g)) continue;
            // The box heights depend on the storeys whose walls or single columns stand at this
            // point, so the plan is searched again for each through column.
            const auto cr = carried(p, x, y, g);
            toshiHasiraBoxes(d, p.KaisuNO, cr[1], cr[2], cr[3], along(x, y), false);
        }
    }
    for (int tr : rows) {
        const double c = lineCross(p, line, tr);
        for (int r = 1; r <= n; ++r) {
            if (z.num(col::ZumenSyubetu, r) != kind::DesumiHasira) continue;
            const int kai = kaiOf(z, r);
            if (!kai) continue;
            const double x = z.num(col::ZumenX1, r), y = z.num(col::ZumenY1, r);
            const double v = across(x, y);
            if (!(c - g <= v && v <= c + g)) continue;
            desumiMark(d, along(x, y), kai);
        }
    }
}

void NanameJikugumiKabeHyoji(const JikugumiDraw& d, const NchiLine& line, JikugumiKabeList& list) {
    list.clear();
    const Project& p = d.p;
    Surface& s = d.s;
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(1);
    const int nr = nanameRow(p, line);
    if (!nr) return;
    const CellTable& t = p.NanameTorisinData;
    // Kind 4 is worked out as x over y and kind 3 as y over x. This keeps the divisor the larger
    // extent for a steep line of kind 4, where y over x could divide by nearly nothing.
    const bool tate = t.num(torisin::NanameTorisinSyubetu, nr) == 4;
    const double x1L = t.num(1, nr), y1L = t.num(2, nr), x2L = t.num(3, nr), y2L = t.num(4, nr);
    const double den = tate ? y2L - y1L : x2L - x1L;
    if (den == 0) return;  // no slope: nothing lies on it
    const double m = tate ? (x2L - x1L) / den : (y2L - y1L) / den;
    const double g = d.settei.SakuzuGosa;
    // The tolerance is measured along x or y, not at right angles to the line. On a line from (0,
    // 0) to (1000, 1000) of kind 3 with g = 10, the point (500, 508) is on it, because the line's
    // y at 500 is 500.
    auto on = [&](double x, double y) {
        if (tate) {
            const double v = x1L + m * (y - y1L);
            return v - g <= x && x <= v + g;
        }
        const double v = y1L + m * (x - x1L);
        return v - g <= y && y <= v + g;
    };
    auto along = [&](double x, double y) { return tate ? y : x; };
    // The row's first end has to be the lower one in the drawn direction; the two limits are not
    // put in order here.
    auto inExtent = [&](double x, double y) {
        const double a = along(x, y);
        return tate ? (y1L - g <= a && a <= y2L + g) : (x1L - g <= a && a <= x2L + g);
    };
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r) {
        const double k = z.num(col::ZumenSyubetu, r);
        const int kai = kaiOf(z, r);
        // Diagonal frames show storeys 1 and 2, so elements of storey 3 are passed over.
        if ((kai != 1 && kai != 2) || (k != kind::TairyokuKabe && k != kind::JunKabe && k != kind::Tantyu)) continue;
        const double x1 = z.num(col::ZumenX1, r), y1 = z.num(col::ZumenY1, r);
        const double x2 = z.num(col::ZumenX2, r), y2 = z.num(col::ZumenY2, r);
        const bool twoEnds = k != kind::Tantyu;
        // One end within the line's length is enough, so a wall that runs past the end of the
        // diagonal is kept.
        if (!inExtent(x1, y1) && !(twoEnds && inExtent(x2, y2))) continue;
        const bool on1 = on(x1, y1), on2 = on(x2, y2);
        if (k == kind::TairyokuKabe && on1 && on2) {
            columnBox(d, along(x1, y1), kai);
            columnBox(d, along(x2, y2), kai);
            addPanel(d, list, r, along(x1, y1), along(x2, y2), kai);
        } else if (k == kind::JunKabe && on1 && on2) {
            columnBox(d, along(x1, y1), kai);
            columnBox(d, along(x2, y2), kai);
        } else if (on1) {
            columnBox(d, along(x1, y1), kai);
        } else if (twoEnds && on2) {
            columnBox(d, along(x2, y2), kai);
        }
    }
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::ToshiHasira) continue;
        const double x = z.num(col::ZumenX1, r), y = z.num(col::ZumenY1, r);
        if (!on(x, y)) continue;
        const auto cr = carried(p, x, y, g);
        // With the diagonal flag set, toshiHasiraBoxes draws nothing in a three-storey plan;
        // storey 3 is therefore passed as not carried.
        toshiHasiraBoxes(d, p.KaisuNO, cr[1], cr[2], false, along(x, y), true);
    }
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::DesumiHasira) continue;
        const int kai = kaiOf(z, r);
        if (kai != 1 && kai != 2) continue;
        const double x = z.num(col::ZumenX1, r), y = z.num(col::ZumenY1, r);
        if (!on(x, y)) continue;
        desumiMark(d, along(x, y), kai);
    }
}

void JikugumiKanamonoHyoji(const JikugumiDraw& d, NchiLine& line) {
    const Project& p = d.p;
    const CellTable& z = p.ZumenData;
    const int nz = zumenGyoSu(p);
    const int n = line.rowsInUse();
    const double g = d.settei.SakuzuGosa;
    const bool m2 = line.HyojiMode == 2;
    for (int row = 1; row <= n; ++row)
        for (int r = 1; r <= nz; ++r) {
            if (z.num(col::ZumenSyubetu, r) != kind::ToshiHasira) continue;
            const double x1 = z.num(col::ZumenX1, r), y1 = z.num(col::ZumenY1, r);
            for (CellTable* t : {&line.NchiHasiraData1, &line.NchiHasiraData2}) {
                const double a = t->num(nchi::NchiIchi, row), b = t->num(nchi::NchiIchi2, row);
                // NchiIchi is compared with the coordinate along the frame in modes 1 and 2, and
                // NchiIchi2 with the one across it. In mode 2 the frame runs along y, hence the
                // swap. Mode 3 compares x and y as they are.
                const double px = m2 ? y1 : x1, py = m2 ? x1 : y1;
                if (px - g <= a && a <= px + g && py - g <= b && b <= py + g)
                    (*t)(nchi::ToshiHasiraFlag, row) = Cell::integer(1);
            }
        }

    Surface& s = d.s;
    s.setForeColor(kAka);
    s.setFontName(bord::kPGothic);
    s.setFontSize(12.6 / d.HyojiScale);
    const bool tate = line.HyojiMode == 3 && nanameTate(p, line);
    // Decides whether a column has a code to print and puts it in out. An empty cell, a 0 and an
    // empty text count as none. With the joint-specification display on, just the rows with a 1 in
    // either NchiSetugoSiyoA or NchiSetugoSiyoB are shown, and a dash is printed as question
    // marks.
    auto code = [&](const CellTable& t, int row, std::string& out) {
        const Cell& c = t(nchi::KanamonoFugo, row);
        if (c.isEmpty() || c.equals(0)) return false;
        out = c.text();
        if (out.empty()) return false;
        if (d.setugoSiyo && !(t.num(nchi::NchiSetugoSiyoA, row) == 1 || t.num(nchi::NchiSetugoSiyoB, row) == 1))
            return false;
        if (out == "-") out = "???";
        return true;
    };
    for (int row = 1; row <= n; ++row) {
        std::string c;
        const CellTable& t1 = line.NchiHasiraData1;
        const CellTable& t2 = line.NchiHasiraData2;
        if (code(t1, row, c)) {
            const double F = tate ? t1.num(nchi::NchiIchi2, row) : t1.num(nchi::NchiIchi, row);
            // The code stands to the left of the column's axis with its right edge 50 away, which
            // is the face of the column box.
            const double x = F - s.textWidth(c) - 50;
            // Adding the text's height puts its lower edge at 550, so the code at the foot and the
            // one at 2950 both stay within the storey's panel height.
            printInside(s, d.region, x, 550 + absH(s, c), c);
            // A through column runs on past the second floor, so it gets no code at the head of
            // storey 1, nor below at the foot of storey 2.
            if (t1.num(nchi::ToshiHasiraFlag, row) == 0) printInside(s, d.region, x, 2950, c);
        }
        if (p.KaisuNO == 1 && code(t2, row, c)) {
            const double F = tate ? t2.num(nchi::NchiIchi2, row) : t2.num(nchi::NchiIchi, row);
            const double x = F - s.textWidth(c) - 50;
            if (t2.num(nchi::ToshiHasiraFlag, row) == 0) printInside(s, d.region, x, 3350 + absH(s, c), c);
            printInside(s, d.region, x, 5950, c);
        }
    }
}

// ---- the N-value table ----

bool nchiHyoIkkai(const Project& p, const NchiLine& line) {
    // True when the table needs just the storey-1 block: the storey-2 range in the frame's
    // direction is empty and, for an X or Y line, no storey-2 beam was flagged. The line's ranges
    // and flags must therefore be up to date before the table is sized or drawn.
    const bool tate = line.HyojiMode == 3 && nanameTate(p, line);
    const bool x2empty = empty(line.KaiHaniX[2]), y2empty = empty(line.KaiHaniY[2]);
    return (x2empty && ((line.HyojiMode == 1 && line.Hari2KaiUmuX == 0) || (line.HyojiMode == 3 && !tate))) ||
           (y2empty && ((line.HyojiMode == 2 && line.Hari2KaiUmuY == 0) || (line.HyojiMode == 3 && tate)));
}

namespace {

// The legend under the table while the joint-specification display is on.
constexpr const char* kNchiHanrei = "Ⅱ・Ⅲ・Ⅳ：接合部仕様　　　●：接合部仕様不明";

}  // namespace

NchiHyoSize nchiHyoSize(const Project& p, const NchiLine& line, bool setugoSiyo) {
    NchiHyoSize z;
    const int n = line.rowsInUse();
    // The table itself ends at 1500 + 600 for each column. Two columns would give 3400, so the
    // least width of 3900 applies; three give 4000.
    z.width = std::max(3900.0, 600.0 * n + 2200);
    // The legend, 150 from the board's left, is wider than the board of a line of three columns
    // or fewer: the board holds it with the same margin at its right. Its width is that of its
    // characters at 9 points, an em (180 twips) each, half of it for a half-width one.
    if (setugoSiyo) z.width = std::max(z.width, 150 + 90.0 * double(cp932::byteLength(kNchiHanrei)) + 150);
    const bool snow = p.SekisetuTiikiNO == kTasetuKuiki;
    const bool oneXY = line.HyojiMode != 3 && nchiHyoIkkai(p, line);
    // The heights follow from rows of 300 in NchiHyoHyoji. One block without snow has 8 rows from
    // 300 down to 2700, with the legend centred at 2850, inside 3400. Two blocks with snow have 10
    // and 12 rows and end at 7300, inside 8100. A row added to the table needs these figures
    // raised. A diagonal line gets the tall board even for one block.
    z.height = oneXY ? (snow ? 4400 : 3400) : (snow ? 8100 : 6700);
    return z;
}

std::string nchiIchiMei(const Project& p, const NchiLine& line, const CellTable& t, int row) {
    const int no = vb::FixInt<int>(t.num(nchi::NchiJikuNo, row));
    // Number 0 means that the column stands on no numbered axis line, so it has no name.
    if (no == 0) return {};
    const bool xNaming = line.HyojiMode == 1 || (line.HyojiMode == 3 && !nanameTate(p, line));
    return torisinMei(p, xNaming ? 1 : 2, no, t(nchi::NchiJikuMei, row), std::string());
}

namespace {

enum class HyoGyo { Ichi, A, Alpha, B, L, N, N12, LSekisetu, SigmaN, Tairyoku, Fugo, Zure };

// A cell holding a number, such as a 0, prints as nothing instead of as a digit.
std::string cellText(const Cell& c) {
    if (c.isString()) return c.rawString();
    return std::string();
}

}  // namespace

std::string nchiHyoTairyokuMoji(const CellTable& t, int i, bool setugoSiyo) {
    const double a = t.num(nchi::NchiSetugoSiyoA, i), b = t.num(nchi::NchiSetugoSiyoB, i);
    if (setugoSiyo && !(a == 1 || b == 1)) return {};
    // The trailing space keeps the right-aligned figure off the column's rule.
    return Format(t.num(nchi::SetugoTairyoku, i), "0.0") + " ";
}

std::string nchiHyoFugoMoji(const CellTable& t, int i, bool setugoSiyo) {
    const double a = t.num(nchi::NchiSetugoSiyoA, i), b = t.num(nchi::NchiSetugoSiyoB, i);
    if (setugoSiyo) {
        // The order of the tests matters. Two zeros give the unknown mark, a 1 on either side
        // falls through to the code itself, and otherwise a 2 wins over a 3. A = 3 with B = 2
        // therefore shows Ⅱ.
        if (a == 0 && b == 0) return "●";
        if (!(a == 1 || b == 1)) return a == 2 || b == 2 ? "Ⅱ" : a == 3 || b == 3 ? "Ⅲ" : "Ⅳ";
    }
    return cellText(t(nchi::KanamonoFugo, i));
}

void NchiHyoHyoji(const Project& p, const NchiLine& line, bool setugoSiyo, Surface& s) {
    // A three-storey plan has no table, and the surface is left as it was.
    if (p.KaisuNO == 2) return;
    // The scale is set to twips from the top left with y downward, the units in which the
    // positions below are given.
    const double W = s.areaWidthMm() * kTwipsPerMm, H = s.areaHeightMm() * kTwipsPerMm;
    s.setScale(0, 0, W, H);
    s.setBackColor(kWhite);
    s.clear();
    s.setLineWidth(1);
    s.setLineStyle(LineStyle::Solid);
    s.setForeColor(kBlack);
    s.setFontName(bord::kGothic);
    s.setFontBold(false);
    s.setFontSize(9);
    const int n = line.rowsInUse();
    const bool ikkai = nchiHyoIkkai(p, line);
    const bool snow = p.SekisetuTiikiNO == kTasetuKuiki;
    const double xEnd = 1500 + 600.0 * n;

    // Draws one storey's table from its heading down and returns the y of its bottom rule, from
    // which the next block or the legend is placed. The second option adds the rows N1 + N2 and
    // 柱ズレ補正, while upperStorey picks the heading and the digit in the labels.
    auto block = [&](double headY, const CellTable& t, bool second, bool upperStorey) {
        const char* d = upperStorey ? "2" : "1";
        s.printAt(250, headY, upperStorey ? "２階柱軸力" : "１階柱軸力");
        const double topLine = headY + 250;
        double y = topLine;
        s.line(150, y, xEnd, y);
        std::vector<std::pair<std::string, HyoGyo>> rows = {
            {"柱の位置", HyoGyo::Ichi}, {std::string("A") + d, HyoGyo::A}, {"α　補正", HyoGyo::Alpha},
            {std::string("B") + d, HyoGyo::B}, {std::string("L") + d, HyoGyo::L},
            {std::string("N") + d + "　値", HyoGyo::N}};
        if (second) rows.push_back({"N1 + N2", HyoGyo::N12});
        if (snow) {
            rows.push_back({"L 積雪", HyoGyo::LSekisetu});
            rows.push_back({"Σ N", HyoGyo::SigmaN});
        }
        rows.push_back({"接合耐力 (kN)", HyoGyo::Tairyoku});
        rows.push_back({"告示　表三", HyoGyo::Fugo});
        if (second) rows.push_back({"柱ズレ補正", HyoGyo::Zure});
        for (const auto& [label, kind] : rows) {
            // Each row is 300 high: 150 down to the middle of the text and 150 more to the rule.
            // With the heading at 50, the top rule is at 300, the first text is centred on 450 and
            // its rule is at 600.
            y += 150;
            s.printAt(250, topForCentre(s, y, label), label);
            for (int i = 1; i <= n; ++i) {
                // A column that is not there leaves its cells blank but keeps its place, so the
                // others stay under the same position in both blocks.
                if (!NchiLine::isUmu(t(nchi::HasiraUmu, i))) continue;
                // Column 1 lies between the rules at 1500 and 2100: its figures end at 2050, 50
                // short of the rule, and its centred texts stand on 1800.
                const double xr = 1450 + 600.0 * i, xc = 1200 + 600.0 * i;
                auto num = [&](int field, const char* prefix) {
                    printRightCentredY(s, xr, y, prefix + Format(t.num(field, i), "0.00"));
                };
                switch (kind) {
                case HyoGyo::Ichi: {
                    const std::string mei = nchiIchiMei(p, line, t, i);
                    if (t.num(nchi::NchiJikuNo, i) == 0) break;
                    printCentred(s, xc, y, mei);
                    // The mark goes above the top rule, level with the heading, over each column
                    // whose NchiB is 0.8.
                    if (t.num(nchi::NchiB, i) == 0.8) printCentred(s, xc, topLine - 150, "出隅柱");
                    break;
                }
                case HyoGyo::A: num(nchi::NchiA, ""); break;
                case HyoGyo::Alpha: num(nchi::NchiAlpha, ""); break;
                case HyoGyo::B: num(nchi::NchiB, ""); break;
                // The minus sign is put before the formatted value, so a stored 0.6 shows as
                // -0.60.
                case HyoGyo::L: num(nchi::NchiL, "-"); break;
                case HyoGyo::N: num(nchi::NchiN, ""); break;
                case HyoGyo::N12: num(nchi::NchiN12, ""); break;
                case HyoGyo::LSekisetu: num(nchi::NchiLSekisetu, "-"); break;
                case HyoGyo::SigmaN: num(nchi::NchiSigmaN, ""); break;
                case HyoGyo::Tairyoku: {
                    const std::string m = nchiHyoTairyokuMoji(t, i, setugoSiyo);
                    if (!m.empty()) printRightCentredY(s, xr, y, m);
                    break;
                }
                case HyoGyo::Fugo: printCentred(s, xc, y, nchiHyoFugoMoji(t, i, setugoSiyo)); break;
                case HyoGyo::Zure: printCentred(s, xc, y, cellText(t(nchi::HasiraZureHoseiMark, i))); break;
                }
            }
            y += 150;
            s.line(150, y, xEnd, y);
        }
        // The upright rules come last because their lower end is known only after the rows, whose
        // number varies with snow and storey, have been laid out.
        s.line(150, topLine, 150, y);
        s.line(1500, topLine, 1500, y);
        for (int i = 1; i <= n; ++i) s.line(1500 + 600.0 * i, topLine, 1500 + 600.0 * i, y);
        return y;
    };
    auto legend = [&](double bottom) {
        if (!setugoSiyo) return;
        s.printAt(150, topForCentre(s, bottom + 150, kNchiHanrei), kNchiHanrei);
    };
    if (ikkai) {
        legend(block(50, line.NchiHasiraData1, false, false));
    } else {
        // The upper storey stands on top, and the lower block, with its heading 150 below, carries
        // the rows that bring in both storeys. The legend follows the last block in either case.
        const double b1 = block(50, line.NchiHasiraData2, false, true);
        legend(block(b1 + 150, line.NchiHasiraData1, true, false));
    }
}

}  // namespace kenmora
