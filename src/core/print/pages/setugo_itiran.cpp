// The joint list of each storey and the hardware plans: the whole-building joint run into grids
// of this section's own, the list laid out like the plan in blocks of at most 25 X positions, and
// one plan a storey with the column marks and the quantity table.
#include <algorithm>
#include <cmath>

#include "base/vb.h"
#include "draw/bord_draw.h"
#include "joints/kabe_syusyu.h"
#include "joints/nchi_round.h"
#include "model/plan_services.h"
#include "print/page_frame.h"
#include "print/pages/joint_pages.h"
#include "print/plan/heimen_waku.h"
#include "print/plan/zumen_sakuzu.h"

namespace kenmora {

using vb::Format;

namespace {

constexpr Rgb kLightGrey{192, 192, 192};

bool c7(const InsatuEnv& e, int k) { return e.ticked(controlName("Check7", k)); }

// y is the middle of the text. align 0 puts x at the left edge, 1 at the centre and any other
// value at the right edge. The text is measured with the current font, so set the size before
// calling.
void printMiddle(InsatuEnv& e, double x, double y, std::string_view t, int align) {
    measure(e, t);
    const double left = align == 0 ? x : align == 1 ? x - e.job.MojiHaba / 2 : x - e.job.MojiHaba;
    e.s.printAt(left, y - e.job.MojiTaka / 2, t);
}

// The 160 mm title band of the joint list, the hardware plans and the joint specification page.
void titleBand(InsatuEnv& e, double L, double T, const std::string& ruled, const std::string& band) {
    Surface& s = e.s;
    // Report form 2 gets two thick rules with the first text at the left; the others get a grey
    // band with the second text centred. Both branches change the font size and line width, so
    // callers set their own again afterwards.
    if (e.p.HokokusyoNO == 2) {
        s.setLineWidth(15);
        s.line(L, T, L + 160, T, kBlack);
        s.line(L, T + 10, L + 160, T + 10, kBlack);
        s.setFontSize(12);
        printMiddle(e, L + 5, T + 5, ruled, 0);
        return;
    }
    s.setLineWidth(10);
    s.filledBox(L, T, L + 160, T + 10, kLightGrey);
    s.line(L, T, L + 160, T, kBlack);
    s.line(L, T + 10, L + 160, T + 10, kBlack);
    s.line(L, T, L, T + 10, kBlack);
    s.line(L + 160, T, L + 160, T + 10, kBlack);
    s.setFontSize(16);
    printMiddle(e, L + 80, T + 5, band, 1);
}

// The page of the common frame without its title.
void jointPageHead(InsatuEnv& e) {
    PageFrameHead(e);
    e.s.setLineWidth(3);
}

// One storey's view of the joint grids. It holds references, so the SetugoGrids it came from must
// outlive it.
struct StoreyGrids {
    const JointGrid& n;
    const JointGrid& code;
    const JointGrid& siyo;
    const JointGrid& desumi;
};
StoreyGrids storeyGrids(const SetugoGrids& g, int kai) {
    if (kai == 1) return {g.NchiGrid1, g.KanamonoGrid1, g.SetugoSiyoGrid1, g.DesumiGrid1};
    return {g.NchiGrid2, g.KanamonoGrid2, g.SetugoSiyoGrid2, g.DesumiGrid2};
}

// Upper and lower text of a list cell, and whether the cell may carry the hold-down mark.
struct CellMoji {
    // The upper text is the joint code or the specification mark; the lower one is the N value,
    // empty when it is not to be shown.
    std::string upper, lower;
};
// When specifications are shown, a cell other than "1" prints its mark without an N value: "3"
// gives "Ⅲ" alone. Otherwise the code is printed, with the N value below unless the code is empty
// or starts with '*'. The star itself stays visible, as the page heading explains it.
CellMoji cellMoji(const InsatuEnv& e, const StoreyGrids& sg, int r, int c) {
    CellMoji m;
    const std::string& code = sg.code(r, c);
    const std::string& siyo = sg.siyo(r, c);
    bool withN = true;
    if (e.setugoSiyo() && siyo != "1") {
        m.upper = siyo == "2" ? "Ⅱ" : siyo == "3" ? "Ⅲ" : siyo == "4" ? "Ⅳ" : siyo == "5" ? "●" : "";
        withN = false;
    } else {
        m.upper = code;
    }
    if (m.upper == "-") m.upper = "???";
    if (withN && !code.empty() && code[0] != '*') m.lower = Format(itiranN(sg.n(r, c)), "0.00");
    return m;
}

// The axis name of the list for a grid label ("X3", "Y12" or "").
std::string itiranJikuMei(const Project& p, int hoko, const std::string& label) {
    // Skips the axis letter: "X12" gives 12, and an empty label gives 0.
    const int no = vb::FixInt<int>(vb::Val(vb::Mid(label, 2)));
    // With free names on, the axis takes its name from the table. If several rows match, the last
    // one wins; no match, or a stored 0, leaves the heading blank.
    if (p.display.m_hyoji_torisin_nini) {
        if (no <= 0) return {};
        const CellTable& t = p.TorisinData;
        Cell nini = Cell::integer(0);
        for (int r = 1, n = std::clamp<int>(p.TorisinSu, 0, t.rows() - 1); r <= n; ++r)
            if (t.num(torisin::TorisinSyubetu, r) == hoko && t.num(torisin::TorisinNo, r) == no)
                nini = t(torisin::TorisinNiniMei, r);
        return nini.equals(0) ? std::string() : nini.text();
    }
    if (label.empty()) return {};
    const int style = hoko == 1 ? p.XJikumeiSyubetu : p.YJikumeiSyubetu;
    if (p.display.m_hyoji_torisindeforut || style == 0) return label;
    return torisinMei(p, hoko, no, Cell::integer(0), std::string());
}

bool anyOf(const Project& p, int kindCode) {
    const CellTable& z = p.ZumenData;
    for (int r = 1, n = zumenGyoSu(p); r <= n; ++r)
        if (z.num(col::ZumenSyubetu, r) == kindCode) return true;
    return false;
}

}  // namespace

// The one conversion from grid text to N value, shared by the list, the plans and the hold-down
// test so that they agree. An empty cell reads as 0, which is below every hold-down band.
double itiranN(const std::string& cell) { return NchiKiriHyaku(Cell::dbl(vb::Val(cell))).num(); }

// Tells whether a column gets the hold-down mark. The lower storey is marked for its own N value,
// or for the upper one if the lower cell has a code; the upper storey looks at its own value
// alone. With just the third band on, n1 = 1.2 and n2 = 3.0 mark the lower storey if code1 is
// true.
bool holdDown(const Project& p, int kai, double n1, double n2, bool code1) {
    static constexpr double kLo[6] = {1.6, 1.8, 2.8, 3.7, 4.7, 5.6};
    static constexpr double kHi[6] = {1.8, 2.8, 3.7, 4.7, 5.6, 1e300};
    for (int c = 0; c < 6; ++c) {
        // Bands that are not switched on are passed over, so a value inside one of them gives no
        // mark.
        if (p.HDhyojiFlag[c] != 1) continue;
        // A band excludes its lower limit and includes its upper one, so neighbours do not
        // overlap: 1.8 belongs to the first band and 1.81 to the second.
        auto in = [&](double n) { return kLo[c] < n && n <= kHi[c]; };
        if (kai == 1 ? (in(n1) || (in(n2) && code1)) : in(n2)) return true;
    }
    return false;
}

// The outer loop makes pages and the inner one blocks of columns. Up to 25 X positions form one
// block; more form two, and the second goes under the first if there is room, otherwise on a new
// page.
void SetugoItiranInsatu(InsatuEnv& e, const SetugoGrids& g) {
    Surface& s = e.s;
    InsatuJob& j = e.job;
    const Project& p = e.p;
    const int kai = j.ItiranKaiFlag == 1 ? 2 : 1;
    const StoreyGrids sg = storeyGrids(g, kai);
    const int N = std::clamp<int>(g.SetugoGridSuX, 0, 50);
    const int ny = std::clamp<int>(g.SetugoGridSuY, 0, 50);
    const bool setugo = e.setugoSiyo();
    // pending means the first 25 columns are done and the rest is still owed; last means the block
    // being drawn completes the list. Both live outside the page loop so that they survive a page
    // change.
    bool pending = false, last = false;
    for (;;) {
        bool continuation = false;
        jointPageHead(e);
        PageNumber(e);
        const double L = j.OffsetX > 5 ? 25 : 30 - j.OffsetX;
        const double T = j.OffsetY > 5 ? 10 : 15 - j.OffsetY;
        titleBand(e, L, T, "□　接合部一覧表　□", "接 合 部 一 覧 表");
        j.InsatuY = T + 10;
        s.setLineWidth(3);
        s.setFontSize(9);
        j.InsatuY += 3;
        for (;;) {
            int o = 0, n = 0;
            // With N = 40 the first pass covers columns 1 to 25 and the second 26 to 40, with o =
            // 25 as the offset taken off the column number.
            if (!pending && N <= 25) {
                n = N;
                last = true;
            } else if (!pending) {
                n = 25;
                pending = true;
            } else {
                o = 25;
                n = N;
                last = true;
                pending = false;
            }
            const int m = n <= 10 ? 10 : n <= 25 ? n : 25;
            // Fits the columns and the name column of 15 each into 165. Ten columns fill it at
            // full size, 20 give 165 / 315, and both blocks of a wide building use 165 / 390, so
            // their columns match.
            const double c = n <= 10 ? 1 : n <= 25 ? 165.0 / (15.0 * n + 15) : 165.0 / 390;
            // Up to 22 rows keep the height of 10; beyond that the rows shrink to 220 in total, so
            // 30 rows take about 7.3 each.
            const double r = 10.0 * ny <= 220 ? 1 : 220 / (10.0 * ny);
            const double f = std::min(c, r);
            j.InsatuY += 8;
            // A second block on the same page omits the heading and legend; on a new page they are
            // printed again.
            if (!continuation) {
                s.setFontSize(9);
                const char* head = kai == 2 ? "２　階　柱　　　　上段：表三の符号　　下段：柱Ｎ値"
                                   : p.KaisuNO == 0
                                       ? "１　階　柱　　　　上段：表三の符号　　下段：柱Ｎ値"
                                       : "１　階　柱　　　　上段：表三の符号　　下段：柱Ｎ値　　　 *：２階からの補正";
                printMiddle(e, L + 10, j.InsatuY, head, 0);
                const bool desumi = anyOf(p, kind::DesumiHasira), toshi = anyOf(p, kind::ToshiHasira);
                const char* legend = nullptr;
                if (desumi && toshi)
                    legend = kai == 1 && p.KaisuNO == 0
                                 ? "　　　　　　　　　出隅柱：２重枠　　　×：ホールダウン金物"
                                 : "　　　　　　　　　通し柱：グレー色　　出隅柱：２重枠　　×：ホールダウン金物";
                else if (desumi)
                    legend = "　　　　　　　　　出隅柱：２重枠　　　×：ホールダウン金物";
                else if (toshi)
                    legend = "　　　　　　　　　通し柱：グレー色　　×：ホールダウン金物";
                if (legend) {
                    j.InsatuY += 4;
                    printMiddle(e, L + 10, j.InsatuY, legend, 0);
                }
                if (setugo) {
                    j.InsatuY += 4;
                    printMiddle(e, L + 10, j.InsatuY, "　　　　　　　　　Ⅱ・Ⅲ・Ⅳ：接合部仕様　　　●：接合部仕様不明", 0);
                }
                j.InsatuY += 3;
            }
            const double y0 = j.InsatuY;
            j.InsatuYKijun = y0;
            // The font follows the tighter of the two reductions, so that text shrinks with its
            // cell.
            s.setFontSize(9 * f);
            // Column 0 holds the Y names, so data columns start at k = 1. Rows start at jj = 1,
            // below a header 6 high.
            auto cellX = [&](int k) { return L + 15 * c * k; };
            auto cellY = [&](int jj) { return y0 + 6 + 10 * r * (jj - 1); };
            // g. through columns, h. corner columns, j. hold-down marks.
            for (int jj = 1; jj <= ny; ++jj)
                for (int i = o + 1; i <= n; ++i) {
                    const int k = i - o;
                    const double xa = cellX(k), xb = cellX(k + 1), ya = cellY(jj), yb = cellY(jj + 1);
                    // The grey fill is drawn before everything else in the block, since it would
                    // cover frames, crosses and text. This grid is read at (jj, i), while the code
                    // and N grids are read one further on, past their label row and column.
                    if (p.KaisuNO == 1 && g.ToshiHasiraGrid(jj, i) == "有") {
                        s.setLineWidth(3);
                        s.filledBox(xa, ya, xb, yb, kLightGrey);
                    }
                }
            for (int jj = 1; jj <= ny; ++jj)
                for (int i = o + 1; i <= n; ++i) {
                    const int k = i - o;
                    if (sg.desumi(jj, i) != "有") continue;
                    s.setLineWidth(3);
                    s.box(cellX(k) + c, cellY(jj) + 1, cellX(k + 1) - c, cellY(jj + 1) - 1, kBlack);
                }
            for (int jj = 1; jj <= ny; ++jj)
                for (int i = o + 1; i <= n; ++i) {
                    const int k = i - o;
                    // Cells that show a specification mark in place of a code get no cross, as
                    // they show no N value either.
                    if (setugo && sg.siyo(jj + 1, i + 1) != "1") continue;
                    const double n1 = itiranN(g.NchiGrid1(jj + 1, i + 1)), n2 = itiranN(g.NchiGrid2(jj + 1, i + 1));
                    if (!holdDown(p, kai, n1, n2, !g.KanamonoGrid1(jj + 1, i + 1).empty())) continue;
                    s.setLineWidth(3);
                    s.line(cellX(k), cellY(jj), cellX(k + 1), cellY(jj + 1), kBlack);
                    s.line(cellX(k), cellY(jj + 1), cellX(k + 1), cellY(jj), kBlack);
                }
            // k. header row with the X names.
            s.setLineWidth(3);
            s.line(L, y0, L + 165, y0, kBlack);
            j.InsatuY += 3;
            if (N != 0)
                for (int i = o + 1; i <= n; ++i) {
                    const int k = i - o;
                    printMiddle(e, cellX(k) + 7.5 * c, j.InsatuY, itiranJikuMei(p, 1, g.NchiGrid1(1, i + 1)), 1);
                }
            j.InsatuY += 3;
            s.line(L, j.InsatuY, L + 165, j.InsatuY, kBlack);
            // l. the rows.
            for (int jj = 1; jj <= ny; ++jj) {
                // The steps of 3, 4 and 3 add up to the row height of 10, all times r: upper text
                // at 3, lower at 7, axis name at 5. They must keep that sum, because cellY places
                // the fills and crosses by the same height.
                j.InsatuY += 3 * r;
                printMiddle(e, L + 7.5 * c, j.InsatuY + 2 * r, itiranJikuMei(p, 2, g.NchiGrid1(jj + 1, 1)), 1);
                // The cell texts are worked out once and kept for the lower line, indexed from 0
                // by column within the block.
                std::vector<CellMoji> cells;
                if (N != 0)
                    for (int i = o + 1; i <= n; ++i) {
                        cells.push_back(cellMoji(e, sg, jj + 1, i + 1));
                        const int k = i - o;
                        if (!cells.back().upper.empty())
                            printMiddle(e, cellX(k) + 7.5 * c, j.InsatuY, cells.back().upper, 1);
                    }
                j.InsatuY += 4 * r;
                if (N != 0)
                    for (int i = o + 1; i <= n; ++i) {
                        const int k = i - o;
                        const std::string& t = cells[std::size_t(i - o - 1)].lower;
                        if (!t.empty()) printMiddle(e, cellX(k + 1) - 3 * c, j.InsatuY, t, 2);
                    }
                // The last row leaves out its closing step and rule, which the frame below
                // supplies.
                if (jj < ny) {
                    j.InsatuY += 3 * r;
                    s.line(L, j.InsatuY, L + 165, j.InsatuY, kBlack);
                }
            }
            // m. frame.
            j.InsatuY += 3 * r;
            s.line(L, j.InsatuY, L + 165, j.InsatuY, kBlack);
            s.line(L, y0, L, j.InsatuY, kBlack);
            s.line(L + 165, y0, L + 165, j.InsatuY, kBlack);
            // Draws m verticals, not one per column, so a narrow building still gets a full grid
            // of ten empty or filled columns.
            for (int k = 1; k <= m; ++k) s.line(cellX(k), y0, cellX(k), j.InsatuY, kBlack);
            // n. the second block on this page when it fits.
            const double h = j.InsatuY - y0;
            // Asks for room for a block of the same height plus 15 above 250. With no offset and
            // no legend, 8 rows start at 39 and end at 125; 125 + 86 + 15 = 226 fits. Ten rows end
            // at 145 and need 266, so the second block moves to a new page.
            if (!last && j.InsatuY + h + 15 <= 250) {
                continuation = true;
                s.setFontSize(9);
                continue;
            }
            break;
        }
        if (last) return;
        e.s.newPage();
    }
}

// Writes the code, N value and hold-down circle beside every column position. It works in plan
// units and divides by HeimenSyukusyaku, so the plan has to be set up first.
void InsatuKanamonoSakuzu(InsatuEnv& e, const SetugoGrids& g) {
    Surface& s = e.s;
    const InsatuJob& j = e.job;
    const Project& p = e.p;
    const int kai = j.InsatuKai == 2 ? 2 : 1;
    const StoreyGrids sg = storeyGrids(g, kai);
    // The exact comparison works because KanamonoHeimenzuInsatu stores this same literal for A3
    // sheets.
    const bool a3 = j.HeimenBairitu == 1.4;
    const bool setugo = e.setugoSiyo();
    s.setFontName(e.proportionalFont());
    planFontSize(e, 5 / j.HeimenSyukusyaku);
    const int nx = std::clamp<int>(g.SetugoGridSuX, 0, 50), ny = std::clamp<int>(g.SetugoGridSuY, 0, 50);
    for (int jj = 1; jj <= ny; ++jj)
        for (int i = 1; i <= nx; ++i) {
            // Row 0 and column 0 of the grid hold the plan coordinates as text.
            const double X = vb::Val(g.KanamonoGrid1(0, i + 1)), Y = vb::Val(g.KanamonoGrid1(jj + 1, 0));
            s.setForeColor(e.colour() ? bord::iro(2) : kBlack);
            const std::string& siyo = sg.siyo(jj + 1, i + 1);
            std::string code, nText;
            const bool byCode = !setugo || siyo == "1";
            if (byCode) {
                code = sg.code(jj + 1, i + 1);
                // The star of the list is dropped on the plan. Unlike in the list, a starred code
                // keeps its N value here.
                if (!code.empty() && code[0] == '*') code.erase(0, 1);
                const double n = itiranN(sg.n(jj + 1, i + 1));
                if (n != 0) nText = Format(n, "0.00");
            } else {
                code = siyo == "2" ? "Ⅱ" : siyo == "3" ? "Ⅲ" : siyo == "4" ? "Ⅳ" : siyo == "5" ? "●" : "";
            }
            if (code == "-") code = "???";
            if (!code.empty()) s.printAt(X + 70, Y - (a3 ? 80 : 100), code);
            if (c7(e, 8) && !nText.empty()) s.printAt(X + 70, Y - (a3 ? 220 : 300), nText);
            // Positions shown by specification mark have no hold-down test, matching the crosses
            // of the list.
            if (!byCode) continue;
            const double n1 = itiranN(g.NchiGrid1(jj + 1, i + 1)), n2 = itiranN(g.NchiGrid2(jj + 1, i + 1));
            if (!holdDown(p, kai, n1, n2, !g.KanamonoGrid1(jj + 1, i + 1).empty())) continue;
            s.setLineWidth(5);
            s.setFillStyle(FillStyle::Solid);
            s.setFillColor(kLightGrey);
            s.circle(X, Y, 170, kBlack);
            s.setFillStyle(FillStyle::Transparent);
        }
    s.setFontName(e.settei.InsatuFont);
}

namespace {

// Prints eleven columns of 12, names above and the storey's quantities below. The positions are
// page coordinates, so it has to run before the plan changes the scale.
void suryoHyo(InsatuEnv& e, const SetugoGrids& g, bool a3, int kai) {
    Surface& s = e.s;
    const InsatuJob& j = e.job;
    const double x0 = a3 ? (j.OffsetX > 5 ? 265 : 270 - j.OffsetX) : (j.OffsetX > 5 ? 34 : 39 - j.OffsetX);
    const double y0 = a3 ? (j.OffsetY > 5 ? 15 : 20 - j.OffsetY) : (j.OffsetY > 5 ? 220 : 225 - j.OffsetY);
    s.setForeColor(kBlack);
    s.setLineWidth(3);
    s.setFontName(e.settei.InsatuFont);
    s.setFontSize(9);
    for (double y : {y0, y0 + 7, y0 + 14}) s.line(x0, y, x0 + 132, y, kBlack);
    for (int c = 0; c <= 10; ++c) s.line(x0 + 12 * c, y0, x0 + 12 * c, y0 + 14, kBlack);
    s.line(x0 + 132, y0, x0 + 132, y0 + 14, kBlack);
    for (int c = 0; c <= 10; ++c) {
        printMiddle(e, x0 + 6 + 12 * c, y0 + 3.5, g.KanamonoKazu(c, 0).text(), 1);
        printMiddle(e, x0 + 6 + 12 * c, y0 + 10.5, g.KanamonoKazu(c, kai).text(), 1);
    }
    // Column 0 does double duty: its heading also names the hardware that applies to columns
    // without a mark.
    printMiddle(e, x0, y0 + 17.5, "表示なき柱の接合金物は、" + g.KanamonoKazu(0, 0).text() + "とする。", 0);
}

// The page number of an A3 hardware plan: right-aligned at PrinLeft + 390, or centred on + 180.
void pageNumberA3(InsatuEnv& e) {
    e.s.setFontSize(10.5);
    if (!e.pageNumbers()) return;
    // Counts a page only when numbers are printed, after the early return, so switching them off
    // leaves the count alone.
    ++e.job.PageCount;
    const int32_t n = pageNumberOf(e.job.PageCount, e.cover(), e.text("Text2(0)"));
    std::string text = "- " + std::to_string(n);
    if (e.centred()) {
        text += " -";
        measure(e, text);
        e.s.printAt(e.job.PrinLeft + 180 - e.job.MojiHaba / 2, e.job.PrinTop + 275 - e.job.MojiTaka, text);
    } else {
        printRight(e, e.job.PrinLeft + 390, e.job.PrinTop - 10, text);
    }
}

}  // namespace

// Makes one plan page per storey. The page head, title and quantity table come first in page
// coordinates; the plan, the hardware marks and the drawing elements follow in that order.
void KanamonoHeimenzuInsatu(InsatuEnv& e, const SetugoGrids& g) {
    Surface& s = e.s;
    InsatuJob& j = e.job;
    const bool a3 = e.ticked("Check13");
    j.HeimenBairitu = 1;
    if (a3) {
        // Looks for earlier output: the joint list or any ticked Check1 box. If there was none,
        // the job is still on its first sheet and a new page would leave a blank one.
        bool before = c7(e, 4);
        for (int k = 0; k <= 13; ++k) before = before || e.ticked(controlName("Check1", k));
        // One job is one document: the A3 pages start on a sheet of their own.
        if (before) s.newPage();
        s.setPageSize(PageSize::A3Landscape);
        j.HeimenBairitu = 1.4;
    }
    // KaisuNO is one less than the number of storeys, so 0 gives one plan and 1 gives two.
    const int last = e.p.KaisuNO + 1;
    for (int kai = 1; kai <= last; ++kai) {
        jointPageHead(e);
        if (a3) pageNumberA3(e);
        else PageNumber(e);
        const double L = j.OffsetX > 5 ? 20 : 25 - j.OffsetX;
        const double T = j.OffsetY > 5 ? 10 : 15 - j.OffsetY;
        j.InsatuY = j.InsatuYKijun = T;
        const std::string title = kai == 1 ? "１階 接合金物平面図" : "２階 接合金物平面図";
        titleBand(e, L, T, "□　" + title + "　□", title);
        s.setFontSize(9);
        if (!c7(e, 6)) suryoHyo(e, g, a3, kai);
        j.KanamonoHeimenChu = true;
        j.KanamonoHeimenMode = true;
        j.HeimenHyojiMode = heimen_mode::Heimen;
        // InsatuKanamonoSakuzu takes its storey from here, so this must be set before the drawing
        // calls.
        j.InsatuKai = kai;
        try {
            if (a3) InsatuHeimenA3(e);
            else InsatuHeimenA4(e);
            InsatuKanamonoSakuzu(e, g);
            InsatuZumenSakuzu(e);
        } catch (...) {
            // The flags describe a hardware plan in progress. They are cleared on failure too,
            // because the caller catches the exception and printing can go on with the same job.
            j.KanamonoHeimenChu = j.KanamonoHeimenMode = false;
            throw;
        }
        j.KanamonoHeimenMode = false;
        j.KanamonoHeimenChu = false;
        if (kai < last) s.newPage();
    }
    // Puts the magnification back so that later plans do not come out at the A3 size.
    j.HeimenBairitu = 1;
}

// Runs the joint calculation once and feeds the same grids to the list and the plans, so both show
// the same result. Check7(4) asks for the list and Check7(5) for the plans; with neither, the
// calculation is not run.
void SetugoKanamonoInsatu(InsatuEnv& e) {
    if (!c7(e, 4) && !c7(e, 5)) return;
    // The section's own grids: the project's grids, tally and KanamonoKekkaAri stay as they are.
    SetugoGrids g = SetugoGrids::forProject(e.p);
    SetugoRun run(SetugoGawa::Print);
    InsatuSetugoKeisan(run, e.p, g, e.settei, e.msg, e.setugoSiyo());
    if (c7(e, 4)) {
        // Flag 0 is the lower storey and 1 the upper; a single-storey building stops after 0.
        for (int flag = 0; flag <= (e.p.KaisuNO != 0 ? 1 : 0); ++flag) {
            if (flag == 1) e.s.newPage();
            e.job.ItiranKaiFlag = flag;
            try {
                SetugoItiranInsatu(e, g);
            } catch (...) {
                // The rest of this storey's list is lost; the next storey and the plans follow.
                e.job.InsatuErrorFlag = true;
                InsatuErrorHyoji(e);
            }
        }
        if (!c7(e, 5)) return;
        // For A3, KanamonoHeimenzuInsatu starts the new sheet itself before changing the paper
        // size; a page break here as well would leave an empty sheet.
        if (!e.ticked("Check13")) e.s.newPage();
    }
    try {
        KanamonoHeimenzuInsatu(e, g);
    } catch (...) {
        e.job.InsatuErrorFlag = true;
        InsatuErrorHyoji(e);
    }
}

}  // namespace kenmora
