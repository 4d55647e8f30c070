/*
 * Draws another storey's floors, walls and columns in a single colour. The option is first turned
 * into a storey number, and a negative one ends the drawing. The rows of the table are then passed
 * over three times, for floors, for hanging walls, and for walls with columns, so that later
 * passes lie on top of earlier ones.
 */
#include "board/takai_hyoji.h"

#include "draw/bord_draw.h"
#include "model/kabe_list.h"
#include "calc/renzoku_kabe.h"

namespace kenmora {

using namespace bord;

int takaiKai(int Option9, int HyojiKai) {
    switch (Option9) {
        // From storey 1 this gives 0, the same as no option chosen, and the drawing still runs
        // because only negative storeys are stopped.
        case 0: return HyojiKai - 1;
        case 1: return -1;
        case 2: return HyojiKai + 1;
        default: return 0;
    }
}

void TakaiHyoji(const BoardDraw& b) {
    const int kai = takaiKai(b.d.Option9, b.HyojiKai);
    if (kai < 0) return;
    Surface& s = b.s;
    const CellTable& z = b.p.ZumenData;
    s.setLineStyle(LineStyle::Solid);
    const int n = zumenGyoSu(z, b.p.ZumenDataSu);
    if (n == 0) return;
    const Rgb c = iro(29);
    auto syubetu = [&](int r) { return z.toInt(col::ZumenSyubetu, r); };
    auto onKai = [&](int r) { return z.num(col::ZumenKai, r) == kai; };
    // The width of a column or wall end whose row holds none: that of an entered column.
    auto haba = [&](int r) {
        const double w = z.num(col::ZumenSenHaba, r);
        s.setLineWidth(w > 0 ? senHaba(w) : 2);
    };

    // Floors.
    s.setLineWidth(1);
    for (int r = 1; r <= n; ++r) {
        const int k = syubetu(r);
        if ((k == kind::SikakuYuka || k == kind::SankakuYuka) && onKai(r)) line(s, zumenSeg(z, r), c);
    }
    // Hanging walls: two lines 50 mm either side.
    for (int r = 1; r <= n; ++r) {
        const int k = syubetu(r);
        if ((k != kind::TareKabe && k != kind::TareKosiKabe) || !onKai(r)) continue;
        const Seg g = zumenSeg(z, r);
        if (!g.vertical() && !g.horizontal() && g.length() == 0) continue;
        s.setLineWidth(1);
        heikoSen(s, g, 50, c);
    }
    // Walls and columns.
    const bool waku = b.p.KohoNO == 3;
    for (int r = 1; r <= n; ++r) {
        const int k = syubetu(r);
        const bool kabe = k == kind::TairyokuKabe || k == kind::JunKabe;
        // With method 3 a wall is only a frame 75 to either side and columns are left out; the
        // continue keeps these rows from the normal drawing below.
        if (waku) {
            if (!kabe || !onKai(r)) continue;
            s.setLineWidth(2);
            obiWaku(s, zumenSeg(z, r), 75, c);
            continue;
        }
        if (kabe && onKai(r)) {
            const Seg g = zumenSeg(z, r);
            if (z.num(col::KabeKaiko, r) == 0) {
                if (g.vertical()) {
                    s.setLineWidth(1);
                    s.filledBox(g.x1 - 20, g.y1, g.x1 + 20, g.y2, c);
                } else if (g.horizontal()) {
                    s.setLineWidth(1);
                    s.filledBox(g.x1, g.y1 - 20, g.x2, g.y1 + 20, c);
                } else if (g.length() > 0) {
                    s.setLineWidth(2);
                    line(s, g, c);
                    // A slanting wall cannot use an upright filled box, so its body is built from
                    // the centre line and three pairs of parallels, at 5, 10 and 15 to either
                    // side.
                    for (double w : {5.0, 10.0, 15.0}) heikoSen(s, g, w, c);
                }
            } else {
                s.setLineWidth(1);
                if (g.vertical() || g.horizontal() || g.length() > 0) obiWaku(s, g, 50, c);
            }
            // Set after the wall body, because the branches above change the line width and the
            // end marks need the row's own.
            haba(r);
            kakuNuri(s, g.x1, g.y1, 50, c);
            kakuNuri(s, g.x2, g.y2, 50, c);
        } else if (k == kind::Tantyu && onKai(r)) {
            haba(r);
            kakuNuri(s, z.num(1, r), z.num(2, r), 50, c);
        } else if (k == kind::ToshiHasira) {
            haba(r);
            s.circle(z.num(1, r), z.num(2, r), 250, c);
        } else if (k == kind::DesumiHasira && onKai(r)) {
            haba(r);
            const double x = z.num(1, r), y = z.num(2, r);
            s.box(x - 280, y - 280, x + 280, y + 280, c);
        }
    }
}

}  // namespace kenmora
