#include "board/jiku_hyoji.h"

#include <algorithm>
#include <optional>
#include <string>

#include "draw/bord_draw.h"

namespace kenmora {

using namespace bord;

namespace {

int syubetu(const CellTable& z, int r) { return z.toInt(col::ZumenSyubetu, r); }

// The row's own width when it has one; otherwise the width in force stays.
void gyoHaba(Surface& s, const CellTable& z, int r) {
    const double w = z.num(col::ZumenSenHaba, r);
    if (w > 0) s.setLineWidth(senHaba(w));
}

// A bearing wall of conventional or traditional construction: a band 40 mm wide (an oblique one
// as seven lines 5 mm apart, width 2), or with an opening (faint layer only) a hollow band 100 mm
// wide; then the end columns as filled squares of 100 mm.
void kabeObi(Surface& s, const CellTable& z, int r, bool kaiko, Rgb c) {
    const Seg g = zumenSeg(z, r);
    s.setLineWidth(1);
    if (kaiko) {
        obiWaku(s, g, 50, c);
    } else if (g.vertical()) {
        s.filledBox(g.x1 - 20, g.y1, g.x1 + 20, g.y2, c);
    } else if (g.horizontal()) {
        s.filledBox(g.x1, g.y1 - 20, g.x2, g.y1 + 20, c);
    } else {
        s.setLineWidth(2);
        for (double d : {15.0, -15.0, 10.0, -10.0, 5.0, -5.0}) line(s, heiko(g, d), c);
        line(s, g, c);
    }
    gyoHaba(s, z, r);
    kakuNuri(s, g.x1, g.y1, 50, c);
    kakuNuri(s, g.x2, g.y2, 50, c);
}

// Walls and columns in colour code 3, shared by the axis mode (every storey, kai empty) and the
// faint layer (the displayed storey; through columns of any storey). `kaikoWaku`: walls with an
// opening as hollow bands (the faint layer tells them apart, the axis mode does not).
void hasiraKabe(const BoardDraw& b, std::optional<int> kai, bool kaikoWaku) {
    const Project& p = b.p;
    Surface& s = b.s;
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(z, p.ZumenDataSu);
    const Rgb c = iro(3);
    auto onKai = [&](int r) { return !kai || z.num(col::ZumenKai, r) == *kai; };
    if (p.KohoNO == koho::Waku) {
        s.setLineWidth(2);
        for (int r = 1; r <= n; ++r)
            if (syubetu(z, r) == kind::TairyokuKabe && onKai(r)) obiWaku(s, zumenSeg(z, r), 75, c);
        return;
    }
    const bool himokuzo = p.survey.Check3[1] == 1 && b.HyojiKai == 1;
    for (int r = 1; r <= n; ++r) {
        const double x = z.num(1, r), y = z.num(2, r);
        switch (syubetu(z, r)) {
        case kind::TairyokuKabe:
            if (onKai(r)) kabeObi(s, z, r, kaikoWaku && z.num(col::KabeKaiko, r) != 0, c);
            break;
        case kind::Tantyu:
            if (!onKai(r)) break;
            gyoHaba(s, z, r);
            kakuNuri(s, x, y, 50, c);
            break;
        case kind::ToshiHasira:  // runs through every storey
            if (himokuzo) break;
            gyoHaba(s, z, r);
            s.setFillStyle(FillStyle::Transparent);
            s.circle(x, y, 250, c);
            break;
        case kind::DesumiHasira:
            if (!onKai(r)) break;
            gyoHaba(s, z, r);
            s.box(x - 280, y - 280, x + 280, y + 280, c);
            break;
        default: break;
        }
    }
}

}  // namespace

void UsuiYukaHyoji(const BoardDraw& b) {
    Surface& s = b.s;
    const CellTable& z = b.p.ZumenData;
    const int n = zumenGyoSu(z, b.p.ZumenDataSu);
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(1);
    for (int r = 1; r <= n; ++r) {
        const int k = syubetu(z, r);
        if (k == kind::SikakuYuka || k == kind::SankakuYuka) line(s, zumenSeg(z, r), iro(3));
    }
}

void TorisinHasiraHyoji(const BoardDraw& b) {
    b.s.setLineStyle(LineStyle::Solid);
    b.s.setLineWidth(1);  // columns without a width of their own start from 1
    hasiraKabe(b, std::nullopt, false);
}

void NanameTorisinHyoji(const BoardDraw& b) {
    Surface& s = b.s;
    const CellTable& t = b.p.NanameTorisinData;
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(3);
    s.setFontName(kPGothic);
    s.setFontBold(true);
    s.setFontSize(30 / b.view.HyojiScale);
    const int n = std::clamp<int>(b.p.NanameTorisinSu, 0, kNanameTorisinMax);
    for (int i = 1; i <= n; ++i) {
        const double x1 = t.num(1, i), y1 = t.num(2, i), x2 = t.num(3, i), y2 = t.num(4, i);
        s.line(x1, y1, x2, y2, iro(18));
        s.setForeColor(iro(2));
        s.printCentred((x1 + x2) / 2, (y1 + y2) / 2, std::to_string(i));
    }
    s.setFontBold(false);
}

void HariHyoji(const BoardDraw& b) {
    Surface& s = b.s;
    const CellTable& z = b.p.ZumenData;
    const int n = zumenGyoSu(z, b.p.ZumenDataSu);
    for (int r = 1; r <= n; ++r) {
        if (syubetu(z, r) != kind::Hari || z.num(col::ZumenKai, r) != b.HyojiKai) continue;
        s.setLineStyle(LineStyle::Solid);
        gyoHaba(s, z, r);
        // A beam keeps the order of its clicks; the band reaches 60 mm beyond both ends whichever
        // end was clicked first.
        const Seg g = zumenSeg(z, r);
        const double x1 = std::min(g.x1, g.x2) - 60, x2 = std::max(g.x1, g.x2) + 60;
        const double y1 = std::min(g.y1, g.y2) - 60, y2 = std::max(g.y1, g.y2) + 60;
        if (z.num(col::ZumenIro, r) == 5) {
            s.filledBox(x1, y1, x2, y2, iro(4));
            s.box(x1, y1, x2, y2, iro(5));
        } else {
            s.box(x1, y1, x2, y2, iro(z.toInt(col::ZumenIro, r)));
        }
    }
}

void YonbunkatuSenHyoji(const BoardDraw& b) {
    Surface& s = b.s;
    const Project& p = b.p;
    const int k = b.HyojiKai;
    const BoardView& v = b.view;
    s.setLineStyle(LineStyle::Dot);
    s.setLineWidth(1);
    const Rgb c = iro(32);
    auto quarters = [](double a, double c2, double& q1, double& q2) {
        const double lo = std::min(a, c2), hi = std::max(a, c2);
        q1 = lo + (hi - lo) / 4;
        q2 = hi - (hi - lo) / 4;
    };
    // No x extent: no lines at all; no y extent: the x lines alone.
    [&] {
        double q1 = 0, q2 = 0;
        if (p.HeimenMinX[k] == p.HeimenMaxX[k]) return;
        quarters(p.HeimenMinX[k], p.HeimenMaxX[k], q1, q2);
        for (double x : {q1, q2}) s.line(x, v.HyojiCenterY - v.HyojiHabaY, x, v.HyojiCenterY + v.HyojiHabaY, c);
        if (p.HeimenMinY[k] == p.HeimenMaxY[k]) return;
        quarters(p.HeimenMinY[k], p.HeimenMaxY[k], q1, q2);
        for (double y : {q1, q2}) s.line(v.HyojiCenterX - v.HyojiHabaX, y, v.HyojiCenterX + v.HyojiHabaX, y, c);
    }();
    // The layers after this one draw solid, whichever way it ended.
    s.setLineStyle(LineStyle::Solid);
}

void UsuiHasiraKabeHyoji(const BoardDraw& b) {
    Surface& s = b.s;
    const CellTable& z = b.p.ZumenData;
    s.setLineStyle(LineStyle::Solid);
    if (b.p.ZumenDataSu == 0) return;
    const int n = zumenGyoSu(z, b.p.ZumenDataSu);
    // 1. Hanging walls: two lines 100 mm apart, whatever the construction.
    s.setLineWidth(1);
    for (int r = 1; r <= n; ++r) {
        const int k = syubetu(z, r);
        if ((k == kind::TareKabe || k == kind::TareKosiKabe) && z.num(col::ZumenKai, r) == b.HyojiKai)
            heikoSen(s, zumenSeg(z, r), 50, iro(3));
    }
    // 2. Walls and columns.
    hasiraKabe(b, b.HyojiKai, true);
}

}  // namespace kenmora
