// The pointer figures of the session's pending input, by tool, from the points the pointer
// feedback keeps (Siten, GenzaiTen, Syuten, the polygon and triangle vertices).
#include <algorithm>
#include <array>
#include <cmath>

#include "board/editor_session.h"
#include "base/vb.h"
#include "draw/iro_data.h"
#include "settings/settei.h"

namespace kenmora {

using vb::Val;

namespace {

using K = OverlayFigure::Kind;

// Defaults to the solid red pen one wide. Callers pass a larger width for fixed or selected lines,
// and a colour for the highlight or the blue first edge of a triangle.
OverlayFigure sen(double x1, double y1, double x2, double y2, int width = 1, uint32_t rgb = 0xFF0000) {
    return OverlayFigure{K::Line, x1, y1, x2, y2, rgb, width, false};
}

// The corners go in as given and unsorted, so x1 may be greater than x2 when the pointer is on the
// far side of the start point.
OverlayFigure hako(double x1, double y1, double x2, double y2, bool dotted = false) {
    return OverlayFigure{K::Box, x1, y1, x2, y2, 0xFF0000, 1, dotted};
}

// These ranges match the kabeTool of editor_session.cpp. A wall tool added in only one of the two
// would enter walls without a rubber line, or show a line that enters nothing.
bool kabeTool(int t) { return (t >= 8 && t <= 17) || (t >= 38 && t <= 47) || (t >= 49 && t <= 68); }

// A colour code of the palette as the overlay's 0xRRGGBB.
uint32_t iroRgb(int code) {
    // The palette value holds blue in bits 16 to 23, while the overlay wants it in the low byte.
    // Green stays in place, and red and blue change ends: a pure blue 0xFF0000 contributes
    // 0x0000FF.
    const uint32_t c = iroColor(code);
    return (uint32_t(redOf(c)) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// The highlight of a lifted row in the selection colour, by the wall display mode: its line, or
// the outline of a band 60 mm wide around it.
void hikiageHyoji(std::vector<OverlayFigure>& f, const CellTable& w, int r, int KabeHyojiMode, int KaisyuHyojiSitei) {
    const double x1 = w.num(col::ZumenX1, r), y1 = w.num(col::ZumenY1, r), x2 = w.num(col::ZumenX2, r),
                 y2 = w.num(col::ZumenY2, r);
    const uint32_t iro = iroRgb(5);
    const int m = KabeHyojiMode;
    // Mode 3 highlights only rows numbered above 20 + KaisyuHyojiSitei: with a setting of 0,
    // number 21 gets a band and number 20 gets nothing, because the last branch leaves mode 3 out.
    const bool band = m == 1 || m == 2 || m == 4 || m == 5 || (m == 3 && w.num(col::ZumenNo, r) > 20 + KaisyuHyojiSitei);
    if (m == 0) {
        f.push_back(sen(x1, y1, x2, y2, 3, iro));
    } else if (band) {
        // A row parallel to an axis is widened only across its direction: (0,0)-(910,0) gives the
        // box (0,-30)-(910,30). Coincident ends also land here, so the division by len in the
        // other branch never meets zero.
        if (x1 == x2 || y1 == y2) {
            const double ax = x1 == x2 ? 30 : 0, ay = y1 == y2 ? 30 : 0;
            f.push_back(OverlayFigure{K::Box, std::min(x1, x2) - ax, std::min(y1, y2) - ay, std::max(x1, x2) + ax,
                                      std::max(y1, y2) + ay, iro, 2, false});
        } else {
            // The normal is the direction turned by 90 degrees and scaled to 30 mm. For a run of
            // (300,400), len is 500 and the offset is (-24,18). A Box cannot be slanted, so two
            // parallel lines stand for the band.
            const double len = std::hypot(x2 - x1, y2 - y1), nx = -(y2 - y1) / len * 30, ny = (x2 - x1) / len * 30;
            f.push_back(sen(x1 + nx, y1 + ny, x2 + nx, y2 + ny, 2, iro));
            f.push_back(sen(x1 - nx, y1 - ny, x2 - nx, y2 - ny, 2, iro));
        }
    } else if (m != 3) {
        // One wider than the stored line, so the highlight shows around it: width 2 gives 3. A
        // stored width of 0 or less also gives 3.
        const int b = w.toInt(col::ZumenSenHaba, r);
        f.push_back(sen(x1, y1, x2, y2, b > 0 ? b + 1 : 3, iro));
    }
}

}  // namespace

// Builds the whole list anew from the session state and changes nothing. Figures that outlast a
// pointer move come first, each under its own condition; those tied to the pointer follow the test
// for state 2.
std::vector<OverlayFigure> EditorSession::overlayFigures() const {
    std::vector<OverlayFigure> f;
    const int tool = p_.display.ToolNo, mode = p_.display.NyuryokuMode;
    // What the entry draws at once and keeps until the next redraw: the edges of a pending
    // polygon, a triangle's first edge, the line picked for a parallel copy, lifted rows.
    if (tool == 31 && mode == 11 && st.NyuryokuJotai != 0)
        for (std::size_t i = 0; i + 1 < st.Tyoten.size(); ++i)
            f.push_back(sen(st.Tyoten[i][0], st.Tyoten[i][1], st.Tyoten[i + 1][0], st.Tyoten[i + 1][1], 2));
    // Keeps the first edge visible in state 1. In state 2 the triangle branch further down draws
    // the same edge once TyotenClick is above 1.
    if (tool == 7 && st.NyuryokuJotai == 1 && NitenIdoClick == 1)
        f.push_back(sen(SankakuX[0], SankakuY[0], SankakuX[1], SankakuY[1], 1, 0x0000FF));
    if (tool == 18 && st.NyuryokuJotai != 0) {
        const int g = st.SenSentakuGyo, N = p_.ZumenDataSu;
        // The picked row number is used as an index only when it lies in 1..N and SenSentakuBack
        // is unset. Otherwise there are no row attributes to read: kaiko is 0 and the line width
        // falls back to 1.
        const bool table = !st.SenSentakuBack && g >= 1 && g <= N;
        const int kaiko = table && p_.ZumenData.toInt(col::ZumenSyubetu, g) == kind::TairyokuKabe
                              ? p_.ZumenData.toInt(col::KabeKaiko, g)
                              : 0;
        const double x1 = st.SitenX, y1 = st.SitenY, x2 = st.SyutenX, y2 = st.SyutenY;
        if (kaiko > 0) {
            // A wall with an opening: two lines 50 mm either side.
            double nx = 0, ny = 0;
            // Testing for equal x first also catches coincident ends, which keeps len above zero
            // in the slanted case.
            if (x1 == x2) nx = 50;
            else if (y1 == y2) ny = 50;
            else {
                const double len = std::hypot(x2 - x1, y2 - y1);
                nx = -(y2 - y1) / len * 50, ny = (x2 - x1) / len * 50;
            }
            f.push_back(sen(x1 + nx, y1 + ny, x2 + nx, y2 + ny));
            f.push_back(sen(x1 - nx, y1 - ny, x2 - nx, y2 - ny));
        } else {
            const int b = table ? p_.ZumenData.toInt(col::ZumenSenHaba, g) : 1;
            // A row stored with width 0 or less gets no line.
            if (b > 0) f.push_back(sen(x1, y1, x2, y2, b));
        }
    }
    if (hikiageAri())
        for (int r = 1; r <= st.SagyoDataSu; ++r) {
            const int k = st.SagyoData.toInt(col::ZumenSyubetu, r);
            // Rows of these three kinds get no line highlight, and the moving ghost further down
            // leaves them out as well.
            if (k == kind::Tantyu || k == kind::ToshiHasira || k == kind::DesumiHasira) continue;
            hikiageHyoji(f, st.SagyoData, r, p_.display.KabeHyojiMode, int(Val(p_.KaisyuHyojiSitei.text())));
        }
    // The figures from here on need state 2. A click that has only taken the start point leaves
    // state 1, so no band is drawn yet.
    if (st.NyuryokuJotai != 2) return f;
    const double sx = st.SitenX, sy = st.SitenY, gx = st.GenzaiTenX, gy = st.GenzaiTenY;
    if (tool == 0 || tool == 6 || tool == 20 || tool == 37 || tool == 69 || kabeTool(tool) || (tool >= 25 && tool <= 30) ||
        tool == 34) {
        f.push_back(sen(sx, sy, gx, gy));
    } else if (tool == 18) {
        f.push_back(sen(sx, sy, gx, gy));
        f.push_back(sen(st.SyutenX, st.SyutenY, gx, gy));
    } else if (tool == 7) {
        f.push_back(sen(sx, sy, gx, gy));
        // From here the pointer stands for the third corner, so the closing edge to the first
        // vertex and the fixed blue edge join the rubber line.
        if (TyotenClick > 1) {
            f.push_back(sen(SankakuX[0], SankakuY[0], gx, gy));
            f.push_back(sen(SankakuX[0], SankakuY[0], SankakuX[1], SankakuY[1], 1, 0x0000FF));
        }
    } else if (tool == 2 || tool == 3 || tool == 70 || tool == 300) {
        // The frame is dotted by the same flag that mouseUp's handling passes to FukusuSentaku, so
        // the look of the frame tells which kind of selection the release will make.
        f.push_back(hako(sx, sy, gx, gy, WakuHyojiChu));
    } else if (tool == 4 || tool == 5) {
        if (st.EriaIdoMachi) {
            f.push_back(sen(sx, sy, gx, gy));
            // The ghost is each lifted row shifted by the pointer's distance from the base point.
            // With base (1000,1000) and pointer (1910,1000), a row from x 0 to 910 shows at 910 to
            // 1820. The work rows themselves stay unchanged.
            const double dx = gx - sx, dy = gy - sy;
            for (int r = 1; r <= st.SagyoDataSu; ++r) {
                const int k = st.SagyoData.toInt(col::ZumenSyubetu, r);
                if (k == kind::Tantyu || k == kind::ToshiHasira || k == kind::DesumiHasira) continue;
                const CellTable& w = st.SagyoData;
                f.push_back(sen(w.num(col::ZumenX1, r) + dx, w.num(col::ZumenY1, r) + dy, w.num(col::ZumenX2, r) + dx,
                                w.num(col::ZumenY2, r) + dy, 2));
            }
        } else {
            f.push_back(hako(sx, sy, gx, gy, WakuHyojiChu));
        }
    } else if (tool == 19 && mode == 3) {
        // The square is centred on Siten, not on GenzaiTen, and reaches 50 mm to each side.
        f.push_back(OverlayFigure{K::FilledBox, sx - 50, sy - 50, sx + 50, sy + 50, 0xFF0000, 1, false});
    } else if (tool == 32) {
        // Signs of the four quadrants by HiutiHoko: 0 is +x +y, 1 is +x -y, 2 is -x -y and 3 is -x
        // +y. The range test on the next line guards the index.
        static constexpr int kSx[] = {1, 1, -1, -1}, kSy[] = {1, -1, -1, 1};
        if (HiutiHoko >= 0 && HiutiHoko <= 3) {
            const double cx = sx + HeikoOffset[0], cy = sy + HeikoOffset[1];
            const int ax = kSx[HiutiHoko], ay = kSy[HiutiHoko];
            // The line ends on the rims of the two circles: (747,153) lies 53 mm in x and y from
            // the centre (800,100), which is about 75, the radius.
            f.push_back(sen(cx + 747 * ax, cy + 153 * ay, cx + 153 * ax, cy + 747 * ay));
            f.push_back(OverlayFigure{K::Circle, cx + 800 * ax, cy + 100 * ay, 75, 0, 0xFF0000, 1, false});
            f.push_back(OverlayFigure{K::Circle, cx + 100 * ax, cy + 800 * ay, 75, 0, 0xFF0000, 1, false});
        }
    } else if (tool == 35) {
        const double ax = sx, ay = sy, bx = gx, by = gy;
        if (mode == 1) {
            f.push_back(sen(ax, ay, bx, by));
        } else if ((mode == 0 || mode == 6) && Val(suuti.SutiNyuryokuData[17]) != 0) {
            // Rotated: the corners the dialog computed, around the pointer.
            std::array<std::array<double, 2>, 4> K;
            // Inside this block K is the corner array and hides the alias for OverlayFigure::Kind,
            // so figures here have to be built through sen.
            for (std::size_t i = 0; i < 4; ++i)
                K[i] = {SuutiTenX + suuti.SuutiYukaKado[0][i], SuutiTenY + suuti.SuutiYukaKado[1][i]};
            // Shape 0 joins all four corners; shapes 1 to 4 leave out corner 2, 1, 3 and 0 in that
            // order. The -1 marks a triangle, and the modulo in the loop closes the outline.
            static constexpr int kCorners[5][4] = {{0, 1, 2, 3}, {0, 1, 3, -1}, {0, 2, 3, -1}, {0, 1, 2, -1}, {1, 2, 3, -1}};
            const int katati = mode == 6 ? 0 : int(Val(suuti.SutiNyuryokuData[16]));
            if (katati >= 0 && katati <= 4) {
                const int* e = kCorners[katati];
                const int n = e[3] < 0 ? 3 : 4;
                for (int i = 0; i < n; ++i) {
                    const auto& a = K[std::size_t(e[i])];
                    const auto& b = K[std::size_t(e[(i + 1) % n])];
                    f.push_back(sen(a[0], a[1], b[0], b[1]));
                }
            }
        } else if (mode == 0 || mode == 6) {
            const int katati = mode == 6 ? 0 : int(Val(suuti.SutiNyuryokuData[16]));
            auto tri = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
                f.push_back(sen(x1, y1, x2, y2));
                f.push_back(sen(x2, y2, x3, y3));
                f.push_back(sen(x3, y3, x1, y1));
            };
            // Each triangle is the rectangle between start and pointer less one corner: shape 1
            // drops (bx,ay), 2 drops (bx,by), 3 drops (ax,ay) and 4 drops (ax,by).
            switch (katati) {
            case 0: f.push_back(hako(ax, ay, bx, by)); break;
            case 1: tri(ax, ay, ax, by, bx, by); break;
            case 2: tri(ax, ay, bx, ay, ax, by); break;
            case 3: tri(ax, by, bx, by, bx, ay); break;
            case 4: tri(ax, ay, bx, ay, bx, by); break;
            default: break;
            }
        }
    } else if (tool == 36) {
        const double k = settei_.Ykiten, h = settei_.Ytaka, w = settei_.Yhaba;
        // Values 4 to 7 point the same way as 0 to 3: +y, +x, -y, -x.
        const int r = SeisinHaiti % 4;
        if (SeisinHaiti >= 0 && SeisinHaiti <= 7) {
            // apex, base ends, by the direction of the placement
            const double ux = r == 1 ? 1 : r == 3 ? -1 : 0, uy = r == 0 ? 1 : r == 2 ? -1 : 0;
            // The apex lies k from the start and the base h further on, with w to each side. For
            // SeisinHaiti 5, r is 1: apex (sx+k, sy), base ends (sx+k+h, sy-w) and (sx+k+h, sy+w).
            const double ax = sx + ux * k, ay = sy + uy * k;
            const double bx = sx + ux * (k + h), by = sy + uy * (k + h);
            const double px = uy != 0 ? w : 0, py = ux != 0 ? w : 0;
            f.push_back(sen(bx - px, by - py, bx + px, by + py));
            f.push_back(sen(bx - px, by - py, ax, ay));
            f.push_back(sen(bx + px, by + py, ax, ay));
        }
    } else if (tool == 31 && mode == 11) {
        f.push_back(sen(sx, sy, gx, gy, 2));
        // The closing edge needs a stored first vertex. The emptiness test stands beside the click
        // count because the two are kept separately.
        if (TyotenClick > 1 && !st.Tyoten.empty())
            f.push_back(sen(st.Tyoten[0][0], st.Tyoten[0][1], gx, gy, 2));
    }
    return f;
}

}  // namespace kenmora
