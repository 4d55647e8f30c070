/*
 * Supplies two tables as named cells, the corner distances and the damper count, and draws the
 * corner marks straight onto a surface. The distances and the marks rest on the same stored plan
 * extents, so both describe the same rectangle. The damper count instead scans the drawing records
 * and takes its strengths from survey texts.
 */
#include "results/kiten_kyori.h"

#include <cmath>

#include "base/vb.h"
#include "draw/surface.h"
#include "calc/renzoku_kabe.h"
#include "model/project.h"

namespace kenmora {

KekkaCells kitenKyoriHyoji(const Project& p, int s) {
    KekkaCells c;
    if (s < 1 || s > 3) return c;
    const double minX = p.HeimenMinX[s], maxX = p.HeimenMaxX[s], minY = p.HeimenMinY[s], maxY = p.HeimenMaxY[s];
    const bool ippan = p.SindanHohoNO == 1;
    const double gx = p.JusinX[s], gy = p.JusinY[s];
    // The centre of rigidity is chosen by method just as in KaiSyukei, so both windows show the
    // same point.
    const double rx = ippan ? p.GosinTairyokuX[s] : p.GosinX[s];
    const double ry = ippan ? p.GosinTairyokuY[s] : p.GosinY[s];
    auto f = [](double v) { return vb::Format(v, "###,##0"); };
    // Distances are signed, centre less corner: with extents 0 to 9000 and a centre at 3500 the
    // left corners show 3,500 and the right ones -5,500. The order is lower left, upper left,
    // upper right, lower right, and the window's row headings rely on it.
    auto corners = [&](int first, double x, double y) {
        const double kx[4] = {minX, minX, maxX, maxX};
        const double ky[4] = {minY, maxY, maxY, minY};
        for (int k = 0; k < 4; ++k) {
            c.push_back({"Label5(" + std::to_string(first + 2 * k) + ")", f(x - kx[k])});
            c.push_back({"Label5(" + std::to_string(first + 2 * k + 1) + ")", f(y - ky[k])});
        }
    };
    corners(0, gx, gy);
    corners(8, rx, ry);
    c.push_back({"Label5(16)", f(std::fabs(rx - gx))});
    c.push_back({"Label5(17)", f(std::fabs(ry - gy))});
    return c;
}

void KitenKadoMark(Surface& sf, const Project& p, int storey, double HyojiScale) {
    // The scale must be positive because the font size is divided by it.
    if (storey < 1 || storey > 3 || !(HyojiScale > 0)) return;
    const double minX = p.HeimenMinX[storey], maxX = p.HeimenMaxX[storey];
    const double minY = p.HeimenMinY[storey], maxY = p.HeimenMaxY[storey];
    constexpr Rgb kAka{255, 0, 0};
    sf.setLineWidth(1);
    sf.setForeColor(kAka);
    sf.setLineStyle(LineStyle::Solid);
    sf.setFillStyle(FillStyle::Transparent);
    sf.setFontName("ＭＳ Ｐゴシック");
    sf.setFontSize(18 / HyojiScale);
    sf.setFontBold(false);
    sf.box(minX, minY, maxX, maxY);
    sf.setLineWidth(5);
    struct Kado {
        double x, y;
        const char* mei;
        bool hidari, ue;  // the name ends left of the corner / lies above it
    };
    const Kado kado[4] = {{minX, minY, "左下", true, false},
                          {minX, maxY, "左上", true, true},
                          {maxX, maxY, "右上", false, true},
                          {maxX, minY, "右下", false, false}};
    constexpr double kHanare = 80;  // mm outside the corner
    for (const Kado& k : kado) {
        sf.circle(k.x, k.y, 50);
        const double w = std::fabs(sf.textWidth(k.mei)), h = std::fabs(sf.textHeight(k.mei));
        const double x = k.hidari ? k.x - kHanare - w : k.x + kHanare;
        // Y runs upwards and the text hangs down from the print position, so a name above its
        // corner is raised by its own height as well. A name 300 wide at a left corner x = 0
        // starts at -380.
        const double y = k.ue ? k.y + kHanare + h : k.y - kHanare;
        sf.printAt(x, y, k.mei);
    }
}

bool seisinKanaguAri(const Project& p) { return p.survey.Check3[3] != 0 || p.survey.Check3[6] != 0; }

// The storey only filters records and is never an index, so one without dampers simply yields zero
// counts.
KekkaCells seisinKanaguHyoji(const Project& p, int s) {
    int count[3][2] = {};
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(z, p.ZumenDataSu);
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenKai, r) != s) continue;
        const double k = z.num(col::ZumenSyubetu, r);
        if (k == kind::SeisinSiguti) {
            // Codes 0 to 3 are single dampers and 4 to 7 upper and lower pairs; odd codes count
            // for X, even ones for Y. Other codes are not counted.
            const double d = z.num(col::KabeBairitu, r);
            if (d == 1 || d == 3) ++count[0][0];
            else if (d == 0 || d == 2) ++count[0][1];
            else if (d == 5 || d == 7) ++count[1][0];
            else if (d == 4 || d == 6) ++count[1][1];
        } else if (k == kind::SeisinKabe) {
            // Directions 1 and 3 count for X and every other value for Y.
            const double h = z.num(col::KabeHoko, r);
            ++count[2][h == 1 || h == 3 ? 0 : 1];
        }
    }
    const double siguti = vb::Val(p.survey.Text5[9]);
    const double kabe = vb::Val(p.survey.Text3[1]);
    KekkaCells c;
    auto L7 = [&](int i, const char* text) { c.push_back({"Label7(" + std::to_string(i) + ")", text}); };
    L7(0, "記号");
    L7(1, "個数");
    L7(2, p.SindanHohoNO == 1 ? "基準強さ" : "基準耐力");
    L7(3, "Ｘ方向設置箇所");
    L7(4, "Ｙ方向設置箇所");
    struct Gyo {
        const char* mark;
        const char* kosu;
        double tairyoku;
    };
    // A pair counts as one place with twice the strength, so an entry of 3.5 shows 7.00 in the
    // second row.
    const Gyo gyo[3] = {{"▲", "１", siguti}, {"▲", "上下２", 2 * siguti}, {"■", "１", kabe}};
    for (int r = 0; r < 3; ++r) {
        auto L8 = [&](int col, std::string text) { c.push_back({"Label8(" + std::to_string(5 * r + col) + ")", std::move(text)}); };
        L8(0, gyo[r].mark);
        L8(1, gyo[r].kosu);
        L8(2, vb::Format(gyo[r].tairyoku, "0.00"));
        L8(3, std::to_string(count[r][0]));
        L8(4, std::to_string(count[r][1]));
    }
    return c;
}

}  // namespace kenmora
