/*
 * Draws the marks and texts that sit on top of the plan: brace symbols, hardware names with
 * hold-down circles, joint triangles and wall labels. The functions read the project and the
 * tables through BoardDraw and change only the surface, whose font, colour and line settings carry
 * over from one call to the next. Positions and mark sizes are in plan units, while font sizes are
 * divided by the view scale. The shapes come mostly from geometry helpers, so the choices made
 * here are when to draw, in which colour and where the text goes.
 */
#include "board/kigo_hyoji.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/vb.h"
#include "draw/bord_draw.h"
#include "board/kigo_keijo.h"
#include "board/zumen_hyoji.h"
#include "joints/setugo_heimen.h"

namespace kenmora {

using namespace bord;

namespace {

constexpr Rgb kAo{0, 0, 255};
constexpr Rgb kMidori{0, 255, 0};

// Shared by the circle and the cross, so both turn blue together; the triangle mark is always red.
Rgb hosoSujikaiIro(const Project& p) { return p.KaisyuKabeHyojiChu ? kAo : kAka; }

// Gates the wall labels only; the end squares of WeeKabeMojiHyoji are drawn in the other modes
// too.
bool labelModo(int mode) { return mode == 1 || mode == 3 || mode == 4; }

void labelFont(const BoardDraw& b) {
    b.s.setFontName(kPGothic);
    b.s.setFontBold(false);
    // Dividing by the scale offsets the zoom: at scale 0.5 the size set is 25.6, at scale 2 it is
    // 6.4.
    b.s.setFontSize(12.8 / b.view.HyojiScale);
    b.s.setForeColor(kBlack);
}

}  // namespace

bool hdMarkAri(const Project& p, double n) { return hdHyojiClass(p, n); }

// ---- brace marks ----

void SujikaiKigoHyoji(const BoardDraw& b, const SujikaiKigoData& k) {
    if (b.p.KaisuNO == 2) return;
    Surface& s = b.s;
    s.setLineWidth(1);
    for (const Seg& g : sujikaiSankaku(k, sujikaiGroup(k.SujikaiHoko))) line(s, g, kAka);
}

void SujikaiMaruHyoji(const BoardDraw& b, const SujikaiKigoData& k) {
    Surface& s = b.s;
    s.setLineWidth(1);
    // Without a transparent fill the circle could cover the wall line beneath it.
    s.setFillStyle(FillStyle::Transparent);
    s.circle((k.x1 + k.x2) / 2, (k.y1 + k.y2) / 2, 70, hosoSujikaiIro(b.p));
}

void SujikaiBatuHyoji(const BoardDraw& b, const SujikaiKigoData& k) {
    Surface& s = b.s;
    s.setLineWidth(1);
    for (const Seg& g : sujikaiBatu(k, 80)) line(s, g, hosoSujikaiIro(b.p));
}

// ---- hardware plan ----

void KanamonoMojiHyoji(const BoardDraw& b) {
    const Project& p = b.p;
    const int kai = b.HyojiKai;
    // Only storeys 1 and 2 have grids to read; for another storey the choice below would fall to
    // storey 2's.
    if (!p.KanamonoKekkaAri || p.KanamonoHyojiMode == 3 || kai < 1 || kai > 2) return;
    Surface& s = b.s;
    s.setFontName(kGothic);
    s.setFontBold(false);
    s.setFontSize(14 / b.view.HyojiScale);
    const bool setugo = b.d.m_hyoji_kanamonoSetugo;
    const JointGrid& zahyo = p.KanamonoGrid1;  // positions always from storey 1's grid
    const JointGrid& K = kai == 1 ? p.KanamonoGrid1 : p.KanamonoGrid2;
    const JointGrid& N = kai == 1 ? p.NchiGrid1 : p.NchiGrid2;
    const JointGrid& C = kai == 1 ? p.SetugoSiyoGrid1 : p.SetugoSiyoGrid2;
    const int nx = std::clamp<int>(p.HasiraIchiSuX, 0, 50), ny = std::clamp<int>(p.HasiraIchiSuY, 0, 50);
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            // Row 0 of the grid holds the X values and column 0 the Y values, while the cells
            // start at index 2, so column position i = 0, j = 0 is read from cell (2, 2).
            const int r = j + 2, c = i + 2;
            const double X = vb::Val(zahyo(0, c)), Y = vb::Val(zahyo(r, 0));
            const double kurasu = vb::Val(C(r, c));
            // Class 1 still shows the hardware name; a class outside 1 to 5 gives an empty text,
            // and nothing is printed.
            const bool siyoMoji = setugo && kurasu != 1;  // the joint class stands in for hardware
            std::string T;
            if (siyoMoji) {
                T = kurasu == 2 ? "Ⅱ" : kurasu == 3 ? "Ⅲ" : kurasu == 4 ? "Ⅳ" : kurasu == 5 ? "●" : "";
            } else {
                T = K(r, c);
                if (!T.empty() && T[0] == '*') T.erase(0, 1);
            }
            // Leaves the whole position, so the value and the hold-down circle are dropped along
            // with the name.
            if (p.KanamonoIHyojiNasi == 1 && T.find("い") != std::string::npos) continue;
            if (T == "-") T = "???";
            s.setForeColor(iro(2));
            if (!T.empty()) s.printAt(X + 100, Y - 100, T);
            if (p.KanamonoHyojiMode == 2 && !siyoMoji) {
                // Compared after formatting, so a value such as 0.004 that rounds to 0.00 is
                // hidden as well.
                const std::string V = vb::Format(vb::Val(N(r, c)), "0.00");
                if (V != "0.00") s.printAt(X + 100, Y - 400, V);
            }
            if (siyoMoji) continue;
            const double n2 = vb::Val(p.NchiGrid2(r, c));
            // The storey 1 plan also marks positions where only storey 2 calls for it; the storey
            // 2 plan looks at its own value alone.
            const bool mark = kai == 1 ? hdMarkAri(p, vb::Val(p.NchiGrid1(r, c))) || hdMarkAri(p, n2) : hdMarkAri(p, n2);
            if (!mark) continue;
            s.setLineWidth(1);
            s.setFillStyle(FillStyle::Solid);
            if (kai == 1 && p.KanamonoGrid1(r, c).empty()) {
                // A storey-2 column that needs a hold-down stands where storey 1 has none.
                s.setFillColor(iro(4));
                s.circle(X, Y, 170, iro(2));
            } else {
                s.setFillColor(kHai);
                s.circle(X, Y, 170, kBlack);
                kakuNuri(s, X, Y, 50, kBlack);
            }
            // Put back so that shapes drawn later are not filled.
            s.setFillStyle(FillStyle::Transparent);
        }
}

void SeisinSigutiHyoji(const BoardDraw& b) {
    const Project& p = b.p;
    Surface& s = b.s;
    // Set ahead of the early return, so the line style is solid afterwards even when no triangle
    // is drawn.
    s.setLineStyle(LineStyle::Solid);
    if (!p.SeisinSigutiChk || p.ZumenDataSu == 0) return;
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(z, p.ZumenDataSu);
    const SetteiData& st = b.settei;
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::SeisinSiguti || z.num(col::ZumenKai, r) != b.HyojiKai) continue;
        const Cell& code = z(col::SigutiHaiti, r);
        // Both an empty cell and an empty string mean no placement; without this test they would
        // go on to code.num().
        if (code.isEmpty() || (code.isString() && code.rawString().empty())) continue;
        const auto t = seisinSankaku(z.num(1, r), z.num(2, r), code.num(), st.Ykiten, st.Ytaka, st.Yhaba, st.Ybunkatu);
        if (!t) continue;
        s.setLineWidth(1);
        const Rgb nuri = t->kuro ? kKiiro : kMidori;  // two places yellow, one place green
        // The fill is a set of lines and goes first, so the black outline stays visible on top.
        for (const Seg& g : t->nuri) line(s, g, nuri);
        s.line(t->lx, t->ly, t->rx, t->ry, kBlack);
        s.line(t->lx, t->ly, t->tx, t->ty, kBlack);
        s.line(t->rx, t->ry, t->tx, t->ty, kBlack);
    }
}

// ---- labels ----

void WeeKabeMojiHyoji(const BoardDraw& b, const CellTable& t, int row) {
    Surface& s = b.s;
    const Seg g = zumenSeg(t, row);
    if (b.p.KohoNO < koho::Waku) {
        kakuNuri(s, g.x1, g.y1, 50, kBlack);
        kakuNuri(s, g.x2, g.y2, 50, kBlack);
    }
    if (!labelModo(b.d.NyuryokuMode)) return;
    labelFont(b);
    const std::string T = weeKabeMoji(t, row);
    // The absolute value keeps the offsets below right whichever sign the surface returns for the
    // height.
    const double TW = s.textWidth(T), TH = std::fabs(s.textHeight(T));
    const double mx = (g.x1 + g.x2) / 2, my = (g.y1 + g.y2) / 2;
    double x = 0, y = 0;
    // Direction 1 centres the text: for a wall from x = 0 to 1820 and a width of 400 it starts at
    // 710. Directions 2 and 4 end it 100 short of the wall's x. Direction 3 puts it on one side of
    // the midpoint, depending on which way the wall slopes. An unknown direction gets no label.
    switch (t.toInt(col::KabeHoko, row)) {
    case 1: x = mx - TW / 2, y = g.y2 + 50 + TH; break;
    case 2: x = g.x2 - 100 - TW, y = my + 0.75 * TH; break;
    case 3: x = g.y1 < g.y2 ? mx - TW : mx, y = my + 50 + TH; break;
    case 4: x = mx - 100 - TW, y = my + TH / 2; break;
    default: return;
    }
    s.printAt(x, y, T);
}

void DentoKabeMojiHyoji(const BoardDraw& b, const CellTable& t, int row) {
    if (!labelModo(b.d.NyuryokuMode)) return;
    const int k = t.toInt(col::ZumenSyubetu, row);
    // Other kinds have no label and leave before the font is touched.
    const char* T = k == kind::TareKabe ? "垂壁" : k == kind::TareKosiKabe ? "垂腰" : nullptr;
    if (!T) return;
    Surface& s = b.s;
    labelFont(b);
    const Seg g = zumenSeg(t, row);
    const double TW = s.textWidth(T), TH = std::fabs(s.textHeight(T));
    const double mx = (g.x1 + g.x2) / 2, my = (g.y1 + g.y2) / 2;
    // The side is chosen from the segment itself, not from the stored direction. For an upright
    // wall at x = 1820 and a width of 300, the text starts at 1420 and ends at 1720.
    if (g.horizontal()) s.printAt(mx - TW / 2, g.y2 + 50 + TH, T);
    else if (g.vertical()) s.printAt(g.x2 - 100 - TW, my + TH / 2, T);
    else s.printAt(mx - 100 - TW, my + TH / 2, T);
}

}  // namespace kenmora
