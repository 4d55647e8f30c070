/*
 * Draws one storey's joint results as a table on a surface in twips, working from the project's
 * grids. The size, the columns and the table lines all come from the grid counts held to 50.
 * Painting goes from back to front: cell fills and frames, then hold-down crosses, then lines and
 * text, and last the tally below. N values pass through setugoHyojiN before they are classed or
 * printed, so a cross agrees with the two decimals shown.
 */
#include "joints/setugo_heimen.h"

#include <algorithm>
#include <cmath>

#include "base/hasu.h"
#include "base/vb.h"
#include "joints/kabe_syusyu.h"
#include "joints/nchi_bl.h"
#include "model/plan_services.h"

namespace kenmora {
using vb::CStr;
using vb::Format;
using vb::Val;
namespace {

constexpr Rgb kMomo{255, 192, 255};
constexpr Rgb kAo{0, 0, 255};
constexpr Rgb kAka{255, 0, 0};

void centred(Surface& s, double xc, double yc, const std::string& t) {
    s.printAt(xc - s.textWidth(t) / 2, yc - s.textHeight(t) / 2, t);
}

// Hold-down classes: lower bound exclusive, upper bound inclusive, the last unbounded.
bool hdClass(const Project& p, double n) { return hdHyojiClass(p, n); }

// The columns of the table are 700 twips apart after the name column (150..750): an N-value of
// two integer digits and a sign ("-99.99", 540 twips in the 9 pt face) ends 100 twips short of its
// cell's right line and must clear the corner column's inner frame, 50 twips inside the left one;
// at 600 twips it ran over the left line. The surface's width (700 per position) already allows
// for it.
constexpr double kRetu = 700;
// Positions count from 1: column 1 runs from 750 to 1450 with its middle at 1100.
double cellLeft(int i) { return 750 + kRetu * (i - 1); }
double cellRight(int i) { return cellLeft(i) + kRetu; }
double cellMid(int i) { return cellLeft(i) + kRetu / 2; }

}  // namespace

SetugoHeimenSize setugoHeimenSize(const Project& p) {
    const int nx = std::clamp<int>(p.SetugoGridSuX, 0, 50), ny = std::clamp<int>(p.SetugoGridSuY, 0, 50);
    // The minimum width meets the formula at 13 positions, where 700 x 14 + 1500 is also 11300, so
    // the width does not jump. Ten rows give a height of 500 x 11 + 1850 = 7350.
    return {nx < 13 ? 11300.0 : 700.0 * (nx + 1) + 1500, 500.0 * (ny + 1) + 1850};
}

bool hdHyojiClass(const Project& p, double n) {
    static constexpr double lo[6] = {1.6, 1.8, 2.8, 3.7, 4.7, 5.6};
    static constexpr double hi[6] = {1.8, 2.8, 3.7, 4.7, 5.6, 1e300};
    // A value on a bound belongs to the lower class: 2.8 is in class 1 and 1.6 is in none. A class
    // whose flag is not 1 is passed over, so its values get no cross.
    for (int k = 0; k < 6; ++k)
        if (p.HDhyojiFlag[std::size_t(k)] == 1 && lo[k] < n && n <= hi[k]) return true;
    return false;
}

// The cut can change the class: 1.609 is shown as 1.60, which no longer exceeds the lowest bound
// of 1.6.
double setugoHyojiN(const std::string& cell) { return hasu::Fix(100 * Val(cell)) / 100; }

std::string setugoJikuMei(const Project& p, int hoko, const std::string& n) {
    // The number follows the one-letter prefix, so "X3" gives 3; a cell of one character or none
    // gives 0.
    const double m = n.size() > 1 ? Val(n.substr(1)) : 0;
    // User-given names take precedence over the other styles. The first axis row with the same
    // direction and number supplies the name; a missing row or a name cell equal to 0 leaves the
    // heading blank.
    if (p.display.m_hyoji_torisin_nini) {
        if (m <= 0) return {};
        const CellTable& t = p.TorisinData;
        const int nt = std::clamp<int>(p.TorisinSu, 0, t.rows() - 1);
        for (int r = 1; r <= nt; ++r)
            if (t.num(torisin::TorisinSyubetu, r) == hoko && t.num(torisin::TorisinNo, r) == m) {
                const Cell& c = t(torisin::TorisinNiniMei, r);
                return c.equals(0) ? std::string() : c.text();
            }
        return {};
    }
    if (p.display.m_hyoji_torisindeforut) return n;
    const int style = hoko == 1 ? p.XJikumeiSyubetu : p.YJikumeiSyubetu;
    if (style == 0) return n;
    // Style 3 drops the prefix, so "X3" is shown as "3"; the empty check keeps substr within the
    // string.
    if (style == 3) return n.empty() ? n : n.substr(1);
    if (n.empty()) return n;
    std::string out;
    JikumeiHenkan(p, hoko, vb::FixInt<int>(vb::RoundNyuryoku(m)), out);
    return out;
}

void SetugoHeimenHyoji(const Project& p, int kai, bool setugoSiyo, Surface& s) {
    // Any kai other than 1 is drawn as storey 1.
    const int st = kai == 1 ? 1 : 0;
    const SetugoHeimenSize size = setugoHeimenSize(p);
    (void)size;
    s.setScale(0, 0, s.areaWidthMm() * kTwipsPerMm, s.areaHeightMm() * kTwipsPerMm);
    s.setBackColor(kWhite);
    s.clear();
    s.setFontName("ＭＳ ゴシック");
    s.setFontBold(false);
    s.setFontSize(9);
    s.setLineWidth(1);
    s.setLineStyle(LineStyle::Solid);
    s.setForeColor(kBlack);
    const int nx = std::clamp<int>(p.SetugoGridSuX, 0, 50), ny = std::clamp<int>(p.SetugoGridSuY, 0, 50);
    // Both N grids are needed even for storey 1, whose crosses also depend on the storey-2 values.
    const JointGrid& N1 = p.NchiGrid1;
    const JointGrid& N2 = p.NchiGrid2;
    const JointGrid& K = st == 0 ? p.KanamonoGrid1 : p.KanamonoGrid2;
    const JointGrid& C = st == 0 ? p.SetugoSiyoGrid1 : p.SetugoSiyoGrid2;
    const JointGrid& D = st == 0 ? p.DesumiGrid1 : p.DesumiGrid2;
    const JointGrid& N = st == 0 ? N1 : N2;

    double y = 100;
    const char* head = st == 1 ? "２階柱　　　上段：表三の符号　　下段：柱Ｎ値　　　×：ホールダウン金物"
                       : p.KaisuNO == 0
                           ? "１階柱　　　上段：表三の符号　　下段：柱Ｎ値　　　×：ホールダウン金物"
                           : "１階柱　　　上段：表三の符号　　下段：柱Ｎ値　　　 *：２階からの補正　　　×：ホールダウン金物（赤：１階柱無２階ＨＤ有）";
    s.printAt(250, y, head);
    bool desumi = false, toshi = false;
    const int nz = zumenGyoSu(p);
    for (int r = 1; r <= nz; ++r) {
        const double k = p.ZumenData.num(col::ZumenSyubetu, r);
        desumi = desumi || k == kind::DesumiHasira;
        toshi = toshi || k == kind::ToshiHasira;
    }
    const char* legend = nullptr;
    if (desumi && toshi)
        legend = st == 0 && p.KaisuNO == 0 ? "　　　　　　出隅柱：２重枠" : "　　　　　　通し柱：ピンク色　　出隅柱：２重枠";
    else if (desumi)
        legend = "　　　　　　出隅柱：２重枠";
    else if (toshi)
        legend = "　　　　　　通し柱：ピンク色";
    if (legend) {
        y += 200;
        s.printAt(250, y, legend);
    }
    if (setugoSiyo) {
        y += 200;
        s.printAt(250, y, "　　　　　　Ⅱ・Ⅲ・Ⅳ：接合部仕様　　　●：接合部仕様不明");
    }
    y += 250;
    // The table starts below however many legend lines were printed: T is 350 with none and 750
    // with both.
    const double T = y;
    auto cellTop = [&](int j) { return T + 300 + 500.0 * (j - 1); };

    // Fills and frames come first so that crosses, lines and text stay visible on top of them.
    // These two grids are read at (row, column) from 1, without the extra heading row and column
    // that shift the N, hardware and specification grids by one.
    for (int i = 1; i <= 50; ++i)
        for (int j = 1; j <= 50; ++j) {
            const double x1 = cellLeft(i), x2 = cellRight(i);
            if (p.KaisuNO == 1 && p.ToshiHasiraGrid(j, i) == "有") s.filledBox(x1, cellTop(j), x2, cellTop(j) + 500, kMomo);
            if (D(j, i) == "有") s.box(x1 + 50, cellTop(j) + 30, x2 - 50, cellTop(j) + 470, kAo);
        }

    for (int i = 1; i <= 50; ++i)
        for (int j = 1; j <= 50; ++j) {
            // With the specification switch on, only cells of specification "1" can carry a cross.
            if (setugoSiyo && C(j + 1, i + 1) != "1") continue;
            const double n1 = setugoHyojiN(N1(j + 1, i + 1)), n2 = setugoHyojiN(N2(j + 1, i + 1));
            // Storey 1 is crossed when the value of either storey falls in a flagged class, storey
            // 2 only for its own value.
            const bool mark = st == 0 ? hdClass(p, n1) || hdClass(p, n2) : hdClass(p, n2);
            if (!mark) continue;
            // Red marks a storey-1 position without a hardware code, where the cross can come from
            // the column above.
            const Rgb c = st == 0 && p.KanamonoGrid1(j + 1, i + 1).empty() ? kAka : kBlack;
            const double x1 = cellLeft(i), x2 = cellRight(i);
            s.line(x1, cellTop(j), x2, cellTop(j) + 500, c);
            s.line(x1, cellTop(j) + 500, x2, cellTop(j), c);
        }

    s.setForeColor(kBlack);
    const double xEnd = cellRight(nx);
    s.line(150, T, xEnd, T);
    // The axis names are taken from the storey-1 N grid for both storeys: row 1 holds the X names
    // and column 1 the Y names.
    for (int i = 1; i <= nx; ++i) centred(s, cellMid(i), T + 150, setugoJikuMei(p, 1, N1(1, i + 1)));
    for (int j = 1; j <= ny; ++j) {
        const double R = cellTop(j);
        s.line(150, R, xEnd, R);
        centred(s, 475, R + 225, setugoJikuMei(p, 2, N1(j + 1, 1)));
        for (int i = 1; i <= nx; ++i) {
            const std::string& k = K(j + 1, i + 1);
            const std::string& c = C(j + 1, i + 1);
            std::string upper = k;
            if (setugoSiyo) {
                // Specification "1" shows the hardware code itself, 2 to 5 show their symbol, and
                // any other value leaves the upper line blank.
                upper = c == "1" ? k : c == "2" ? "Ⅱ" : c == "3" ? "Ⅲ" : c == "4" ? "Ⅳ" : c == "5" ? "●" : "";
            }
            if (upper == "-") upper = "???";
            centred(s, cellMid(i), R + 150, upper);
            // The N value is left out where there is no hardware code, where the code starts with
            // an asterisk, or where a specification symbol replaced the code. The empty test must
            // come first because k[0] is read after it.
            if (k.empty() || k[0] == '*' || (setugoSiyo && c != "1")) continue;
            const std::string lower = Format(setugoHyojiN(N(j + 1, i + 1)), "0.00");
            // Right-aligned, ending 100 twips inside the cell, so that the decimal points line up
            // down a column.
            s.printAt(cellRight(i) - 100 - s.textWidth(lower), R + 350 - s.textHeight(lower) / 2, lower);
        }
    }
    const double B = T + 300 + 500.0 * ny;
    s.line(150, B, xEnd, B);
    s.line(150, T, 150, B);
    for (int i = 1; i <= nx; ++i) s.line(cellLeft(i), T, cellLeft(i), B);
    s.line(xEnd, T, xEnd, B);

    const double U = B + 250;
    for (double yy : {U, U + 300, U + 600}) s.line(150, yy, 6750, yy);
    for (double xx : {150.0, 6750.0}) s.line(xx, U, xx, U + 600);
    // Eleven tally cells of 600 twips fill the width from 150 to 6750, so ten inner lines divide
    // them.
    for (int k = 1; k <= 10; ++k) s.line(600.0 * k + 150, U, 600.0 * k + 150, U + 600);
    for (int k = 0; k <= 10; ++k) {
        std::string label = p.KanamonoKazu(k, 0).text();
        if (label == "-") label = "???";
        centred(s, 600.0 * k + 450, U + 150, label);
        // Row 0 of the tally holds the labels, row 1 the storey-1 counts and row 2 the storey-2
        // counts, hence st + 1.
        centred(s, 600.0 * k + 450, U + 450, p.KanamonoKazu(k, st + 1).text());
    }
}

}  // namespace kenmora
