// The N-value sheets of the X, Y and diagonal axis lines: page and title, the elevation window and
// its fixed drawing, the frame view's walk of the line drawn in the paper's style, the line's own
// collection and N-value run, and the column tables under the elevation.
#include <algorithm>
#include <cmath>
#include <optional>

#include "base/vb.h"
#include "draw/bord_draw.h"
#include "joints/jikugumi.h"
#include "joints/kabe_syusyu.h"
#include "joints/nchi_bl.h"
#include "joints/nchi_keisan.h"
#include "model/plan_services.h"
#include "print/page_frame.h"
#include "print/pages/joint_pages.h"

namespace kenmora {

using vb::CStr;
using vb::Format;

namespace {

constexpr Rgb kAo{0, 0, 255};
constexpr Rgb kAka{255, 0, 0};
constexpr Rgb kLightGrey{192, 192, 192};
constexpr Rgb kGrey{128, 128, 128};

// Limits the stored count to the last row of the table. Row 0 is not a data row; the searches
// start at 1.
int torisinRows(const Project& p) { return std::clamp<int>(p.TorisinSu, 0, p.TorisinData.rows() - 1); }

// A row of the family carrying a bearing wall with that number.
bool carriesLine(const Project& p, int family, double no) {
    const CellTable& t = p.TorisinData;
    for (int r = 1, n = torisinRows(p); r <= n; ++r)
        if (t.num(torisin::TorisinSyubetu, r) == family && t.num(torisin::TorisinIro, r) == 2 &&
            t.num(torisin::TorisinNo, r) == no)
            return true;
    return false;
}

// Finds the smallest number among the family's bearing-wall lines, so the rows need not be sorted.
// No such line gives nullopt.
std::optional<int> firstLine(const Project& p, int family) {
    const CellTable& t = p.TorisinData;
    std::optional<double> best;
    for (int r = 1, n = torisinRows(p); r <= n; ++r) {
        if (t.num(torisin::TorisinSyubetu, r) != family || t.num(torisin::TorisinIro, r) != 2) continue;
        const double no = t.num(torisin::TorisinNo, r);
        if (!best || no < *best) best = no;
    }
    if (!best) return std::nullopt;
    return vb::FixInt<int>(*best);
}

// The paper's style of the frame view's walk.
JikugumiStyle paperStyle(const InsatuEnv& e) {
    // Without colour printing, the blue and the board colours become black or grey.
    const bool c = e.colour();
    JikugumiStyle st;
    st.band = st.column = c ? kAo : kBlack;
    st.toshiHasira = c ? bord::iro(2) : kBlack;
    st.desumi = c ? bord::iro(7) : kGrey;
    st.panelFill = kLightGrey;
    st.bandWidth = 3;
    st.columnWidth = 3;
    st.markWidth = 1;
    st.panelWidth = 2;
    st.panelFont = 7;
    st.braceOutX = 50;
    st.braceOutY = 50;
    st.zeroPanel = false;
    // The walk's own title is switched off because sheetTitle has already printed one.
    st.title = false;
    st.nameFont = 8;
    st.nameBold = false;
    st.nameIro = c;
    st.fontName = e.proportionalFont();
    return st;
}

// A text with its left edge on x, vertically centred on y (y up).
void leftMiddle(InsatuEnv& e, double x, double y, std::string_view t) {
    measure(e, t);
    // In the elevation's scale y grows upwards, so the top edge is half a text height above the
    // centre. printMiddle subtracts instead, as it works in millimetres with y downwards.
    e.s.printAt(x, y + e.job.MojiTaka / 2, t);
}

// ---- page, title and elevation of one sheet ----

void sheetTitle(InsatuEnv& e, const std::string& name) {
    // Opens a sheet and prints its title band. It sets scale, pen, font and origin afresh because
    // the elevation and tables of the sheet before have changed them.
    Surface& s = e.s;
    InsatuJob& j = e.job;
    s.setMillimetreScale();
    s.setLineStyle(LineStyle::Solid);
    s.setFillStyle(FillStyle::Transparent);
    s.setForeColor(kBlack);
    s.setFontName(e.settei.InsatuFont);
    s.setLineWidth(3);
    pageOrigin(e);
    // The lower half shares its page with the upper one, which has already printed the frame and
    // page number.
    if (j.HanPageIti != 1) {
        PageFrameHead(e);
        PageNumber(e);
    }
    s.setForeColor(kBlack);
    s.setFontName(e.settei.InsatuFont);
    // The lower half's title starts 135 mm further down.
    j.InsatuY = j.PrinTop + (j.HanPageIti == 1 ? 135 : 0);
    j.InsatuYKijun = j.InsatuY;
    const double L = j.PrinLeft;
    // Form 2 has its title at the left between two thick rules 10 mm apart, without the grey band
    // and side rules.
    if (e.p.HokokusyoNO == 2) {
        s.setLineWidth(15);
        s.line(L, j.InsatuY, L + 160, j.InsatuY, kBlack);
        s.setFontSize(12);
        const std::string t = "□　" + name + " 通 軸 組 図　□";
        measure(e, t);
        s.printAt(L + 5, j.InsatuY + 5 - j.MojiTaka / 2, t);
        j.InsatuY += 10;
        s.line(L, j.InsatuY, L + 160, j.InsatuY, kBlack);
        return;
    }
    const bool reduced = j.SyukusyoInsatu == 1;
    s.setLineWidth(10);
    // Reduced printing leaves out the band and its border, but the title still takes 10 mm.
    if (!reduced) {
        s.filledBox(L, j.InsatuY, L + 170, j.InsatuY + 10, kLightGrey);
        s.line(L, j.InsatuY, L + 170, j.InsatuY, kBlack);
    }
    s.setFontSize(reduced ? 12 : 16);
    const std::string t = name + " 通 軸 組 図";
    measure(e, t);
    s.printAt(L + (170 - j.MojiHaba) / 2, j.InsatuY + 5 - j.MojiTaka / 2, t);
    j.InsatuY += 10;
    if (!reduced) {
        s.line(L, j.InsatuY, L + 170, j.InsatuY, kBlack);
        s.line(L, j.InsatuYKijun, L, j.InsatuY, kBlack);
        s.line(L + 170, j.InsatuYKijun, L + 170, j.InsatuY, kBlack);
    }
}

// The elevation's window, user scale and fixed drawing. `yName`: the origin label is "Y0".
void elevation(InsatuEnv& e, bool yName) {
    // Draws the fixed part of the elevation and leaves the surface in the building's scale, which
    // the frame and panel walks then draw in. It must therefore run before them on each sheet.
    Surface& s = e.s;
    InsatuJob& j = e.job;
    const JikugumiMado m = jikugumiMado(e.p, j.SyukusyoInsatu == 1);
    // The window is square: its height is taken from the same value as its half width.
    const double W = m.W, H = m.W, f = m.f;
    j.HeimenHanHaba = W;
    j.HeimenHanTaka = H;
    // paperDraw hands this factor on to the walks.
    j.HeimenSyukusyaku = f;
    s.setMillimetreScale();
    s.setFontName(e.proportionalFont());
    s.setLineWidth(1);
    s.setForeColor(kBlack);
    // One millimetre of paper stands for 120 * f units, so f = 1 is a scale of 1:120 and a reduced
    // sheet with f = 2 is 1:240.
    const double SW = 120 * f * s.areaWidthMm(), SH = 120 * f * s.areaHeightMm();
    // A positive shift lowers the drawing on the paper. Divided by 120 * f, the reduced values put
    // the lower half 98.75 mm down and the upper half 36.7 mm up, whatever f is. That is about 135
    // mm apart, matching the step between the two titles.
    const double c = j.SyukusyoInsatu != 1 ? 800 : j.HanPageIti == 1 ? 11850 * f : -4400 * f;
    // The zero level lies a third of the area height from the top, plus the shift; top is larger
    // than bottom, so y grows upwards.
    s.setScale(-SW / 2, SH / 3 + c, SW / 2, -2 * SH / 3 + c);
    // Replaces the origin the title used. The tables and the next title set their own again.
    j.PrinLeft = j.OffsetX > 5 ? 0 : 5 - j.OffsetX;
    j.PrinTop = j.OffsetY > 5 ? 0 : 5 - j.OffsetY;
    const double P = j.PrinLeft, bottom = -H / 4, top = H - 1000;

    s.setLineStyle(LineStyle::Solid);
    s.line(-W, bottom, W, bottom, kBlack);
    s.line(W, bottom, W, top, kBlack);
    s.line(W, top, -W, top, kBlack);
    s.line(-W, top, -W, bottom, kBlack);
    s.setLineStyle(LineStyle::DashDot);
    s.line(0, bottom, 0, top, kBlack);
    s.line(-W, 0, W, 0, kBlack);
    s.line(-W, 500, W, 500, kBlack);
    s.line(-W, 3300, W, 3300, kBlack);
    // KaisuNO 1 adds a level at 6300; the roof label then moves there from 3300, which becomes the
    // second floor.
    if (e.p.KaisuNO == 1) s.line(-W, 6300, W, 6300, kBlack);

    // Divided by f so that lettering shrinks in step with the drawing.
    s.setFontSize(9 / f);
    s.setForeColor(e.colour() ? kAka : kBlack);
    const char* origin = yName ? "Y0" : "X0";
    RulerMoji ruler(e.s);
    measure(e, origin);
    ruler.print(P - j.MojiHaba / 2, bottom - j.MojiTaka / 2, origin);
    leftMiddle(e, W + 100 + P, 0, "Z0");
    s.setForeColor(kBlack);
    leftMiddle(e, W + 100 + P, 500, "1FL");
    if (e.p.KaisuNO == 1) {
        leftMiddle(e, W + 100 + P, 3300, "2FL");
        leftMiddle(e, W + 100 + P, 6300, "RFL");
    } else {
        leftMiddle(e, W + 100 + P, 3300, "RFL");
    }

    const double G = e.p.GridKankaku;
    // A missing grid width leaves out the numbers and grid lines altogether.
    if (G > 0) {
        // The numbers every second grid step, as far apart as the sheet's ruler leaves them.
        int every = 1;
        // Stops at the window's edge or after 100 steps, whichever comes first.
        for (int k = 1; k <= 100 && k * G <= W; ++k) {
            s.setLineStyle(LineStyle::Dot);
            if (k % 2) continue;
            s.setForeColor(kBlack);
            s.setFontSize(7 / f);
            // Worked out once, at the first even step, after the font size is set, since the
            // spacing depends on the printed widths. The negative numbers are used because the
            // minus sign makes them the longer ones.
            if (k == 2) {
                std::vector<std::string> numbers;
                for (int i = 2; i <= 100 && i * G <= W; i += 2) numbers.push_back(CStr(-i * G));
                every = ruler.every(2 * G, numbers, false);
            }
            const double a = k * G;
            for (double v : {a, -a}) {
                const std::string t = CStr(v);
                measure(e, t);
                // Thins the numbers but not the lines. With a grid of 910 and every = 2, the line
                // at 1820 has no number and the one at 3640 has.
                if ((k / 2) % every == 0) ruler.print(v + P - j.MojiHaba / 2, bottom - j.MojiTaka / 2, t);
                if (e.grid()) s.line(v, bottom, v, top, kBlack);
            }
        }
    }
    // The walks that follow would otherwise inherit the dotted style.
    s.setLineStyle(LineStyle::Solid);
}

// Between two sheets of a section: the lower half of the same page in reduced printing, else a
// new page.
void nextSheet(InsatuEnv& e) {
    InsatuJob& j = e.job;
    // HanPageIti is 0 for the upper half and 1 for the lower, so reduced sheets start a new page
    // at every second call.
    if (j.SyukusyoInsatu == 1 && j.HanPageIti == 0) {
        j.HanPageIti = 1;
        return;
    }
    j.HanPageIti = 0;
    e.s.newPage();
}

// The post split of a line: one sheet up to 25 posts, else posts 1..25 then 26.. .
void postSplit(InsatuJob& j, NchiLine& line) {
    // With 30 posts the first pass cuts the count to 25 and sets NchiHyoSaigo to 0, which makes
    // the caller repeat the sheet. The second pass, with the count collected anew, starts after
    // post 25 and sets -1, which ends the caller's loop. It has to run before the tables, which
    // read these values.
    const int n = line.NchiHasiraSu;
    if (n <= 25) {
        j.NchiHyoKaisi = 0;
        j.NchiHyo2Kaime = 0;
        j.NchiHyoSaigo = -1;
    } else if (j.NchiHyo2Kaime == 0) {
        line.NchiHasiraSu = 25;
        j.NchiHyoKaisi = 0;
        j.NchiHyo2Kaime = 1;
        j.NchiHyoSaigo = 0;
    } else {
        j.NchiHyoKaisi = 25;
        j.NchiHyo2Kaime = 1;
        j.NchiHyoSaigo = -1;
    }
}

void tables(InsatuEnv& e, const NchiLine& line) {
    // The upper table goes first: it leaves the column count, the factor and the running position
    // that the lower one continues from. A line for which nchiHyoIkkai holds gets one table.
    NchiHyoJokaiInsatu(e, line);
    if (!nchiHyoIkkai(e.p, line)) NchiHyo1KaiInsatu(e, line);
}

void notFound(InsatuEnv& e, const std::string& what, const std::string& typed) {
    MessageRequest m;
    m.title = "確認";
    m.icon = MsgIcon::Information;
    m.text = "入力された " + what + CStr(vb::Val(typed)) + "通り が、確認できません。\r\n\r\n変更してください。";
    e.msg.show(m);
}

// Strips ordinary spaces from both ends, so a box holding nothing else counts as empty and prints
// all the lines.
std::string trimmed(std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(0, 1);
    return t;
}

JikugumiDraw paperDraw(InsatuEnv& e, const JikugumiStyle& st) {
    // Takes the address of the style, so the caller's style must outlive the result. The scale
    // factor is the one elevation stored.
    return JikugumiDraw{e.p, e.settei, e.s, e.job.HeimenSyukusyaku, e.setugoSiyo(), &st};
}

}  // namespace

JikugumiMado jikugumiMado(const Project& p, bool syukusyo) {
    JikugumiMado m;
    const double ext[4] = {p.HeimenMinX[1], p.HeimenMaxX[1], p.HeimenMinY[1], p.HeimenMaxY[1]};
    // The limits are exclusive: an extent of exactly 9000 already counts as outside. While all
    // four are inside, W and f keep their defaults.
    bool inside = true;
    double big = 0;
    for (double v : ext) {
        inside = inside && -9000 < v && v < 9000;
        big = std::max(big, std::fabs(v));
    }
    if (!inside) {
        // For a farthest extent of 11000 the quotient is 2, which gives W = 13000 and f = 1.3.
        m.W = 1000 * vb::FixIti((big - 9000) / 1000) + 11000;
        m.f = m.W / 10000;
    }
    // Reduced printing doubles the scale factor but not the window, so the same extent takes half
    // the size on paper.
    if (syukusyo) m.f *= 2;
    return m;
}

// Builds the line's name for the title in one of three ways: the free name stored with the line,
// the plain letter and number such as "X 3", or the naming style set for that family.
std::string jikugumiTitleMei(const Project& p, int hoko, int no) {
    const int family = hoko == 1 ? 2 : 1;  // the X-direction sheets stand on the horizontal lines
    const CellTable& t = p.TorisinData;
    if (p.display.m_hyoji_torisin_nini) {
        // Zero stands for no name. The last matching row decides, and if none matches or its cell
        // holds 0 the title name is empty.
        Cell nini = Cell::integer(0);
        for (int r = 1, n = torisinRows(p); r <= n; ++r)
            if (t.num(torisin::TorisinSyubetu, r) == family && t.num(torisin::TorisinNo, r) == no)
                nini = t(torisin::TorisinNiniMei, r);
        return nini.equals(0) ? std::string() : nini.text();
    }
    const int style = family == 1 ? p.XJikumeiSyubetu : p.YJikumeiSyubetu;
    if (p.display.m_hyoji_torisindeforut || style == 0)
        return std::string(family == 1 ? "X" : "Y") + " " + std::to_string(no);
    return torisinMei(p, family, no, Cell::integer(0), std::string());
}

void JikugumiWakuInsatu(InsatuEnv& e, NchiLine& line) {
    const JikugumiStyle st = paperStyle(e);
    e.s.setForeColor(kBlack);
    JikugumiWakuHyoji(paperDraw(e, st), line, JikugumiRegion{});
}

void NanameJikugumiWakuInsatu(InsatuEnv& e, const NchiLine& line) {
    const JikugumiStyle st = paperStyle(e);
    e.s.setForeColor(kBlack);
    NanameJikugumiWakuHyoji(paperDraw(e, st), line, JikugumiRegion{});
}

void JikugumiKabeInsatu(InsatuEnv& e, const NchiLine& line) {
    const JikugumiStyle st = paperStyle(e);
    // The walk needs a panel list, but printing has no use for it, so it ends with the call.
    JikugumiKabeList panels;
    JikugumiKabeHyoji(paperDraw(e, st), line, panels);
}

void NanameJikugumiKabeInsatu(InsatuEnv& e, const NchiLine& line) {
    const JikugumiStyle st = paperStyle(e);
    JikugumiKabeList panels;
    NanameJikugumiKabeHyoji(paperDraw(e, st), line, panels);
}

// Prints the sheets of one direction: the typed line alone, or without an entry the bearing-wall
// lines in rising order from the lowest. A typed number without a bearing wall shows a message and
// prints nothing.
void JikugumiInsatu(InsatuEnv& e, int hoko) {
    Project& p = e.p;
    InsatuJob& j = e.job;
    const int family = hoko == 1 ? 2 : 1;
    const int count = hoko == 1 ? p.TorisinSuY : p.TorisinSuX;
    const std::string typed = trimmed(e.text(controlName("Text1", hoko - 1)));
    // The sheets' own line and column tables: the frame view's are never moved.
    NchiLine line;
    IchiList list;
    line.HyojiMode = hoko;
    int no = 0;
    if (!typed.empty()) {
        const double n = vb::Val(typed);
        if (!carriesLine(p, family, n)) {
            notFound(e, hoko == 1 ? "Y" : "X", typed);
            return;
        }
        no = vb::FixInt<int>(n);
    } else {
        const auto first = firstLine(p, family);
        // No bearing-wall line in this direction: returns without a message or a page.
        if (!first) return;
        no = *first;
    }
    j.HanPageIti = 0;
    bool firstSheet = true;
    for (;;) {
        (hoko == 1 ? line.XJikugumiNo : line.YJikugumiNo) = no;
        // Reset for each line, so that a split on the line before does not make this one start at
        // post 26.
        j.NchiHyo2Kaime = 0;
        j.NchiHyoSaigo = 0;
        do {
            // The page change comes before a sheet, not after it, so no empty page follows the
            // last one.
            if (!firstSheet) nextSheet(e);
            firstSheet = false;
            sheetTitle(e, jikugumiTitleMei(p, hoko, no));
            // Sheets of direction 2 run along Y, so their zero point is labelled Y0.
            elevation(e, hoko == 2);
            JikugumiWakuInsatu(e, line);
            JikugumiKabeInsatu(e, line);
            // The collection must start from empty tables, also on a second pass, where the first
            // has cut the post count. The N-value run needs the collected posts, and the split
            // needs the final count.
            line.clearTables();
            InsatuJikuKabeSyusyu(line, list, p, e.settei);
            NchiKeisan(line, p, e.settei);
            postSplit(j, line);
            tables(e, line);
        } while (j.NchiHyoSaigo != -1);
        if (!typed.empty()) return;
        bool next = false;
        for (int k = 1; k <= count - no && !next; ++k)
            if (carriesLine(p, family, no + k)) {
                no += k;
                next = true;
            }
        if (!next) return;
    }
}

// Prints the diagonal lines by number, without the bearing-wall test of the other directions. A
// typed number narrows the range to one line; with no diagonal lines and no entry the loop does
// not run.
void NanameJikugumiInsatu(InsatuEnv& e) {
    Project& p = e.p;
    InsatuJob& j = e.job;
    const std::string typed = trimmed(e.text("Text1(2)"));
    NchiLine line;
    IchiList list;
    line.HyojiMode = 3;
    const int count = p.NanameTorisinSu;
    int no = 1, last = count;
    if (!typed.empty()) {
        const double n = vb::Val(typed);
        if (!(n > 0 && n <= count)) {
            notFound(e, "斜", typed);
            return;
        }
        no = last = vb::FixInt<int>(n);
    }
    j.HanPageIti = 0;
    bool firstSheet = true;
    for (; no <= last; ++no) {
        line.NanameJikugumiNo = no;
        j.NchiHyo2Kaime = 0;
        j.NchiHyoSaigo = 0;
        const bool tate = nanameTate(p, line);
        do {
            if (!firstSheet) nextSheet(e);
            firstSheet = false;
            sheetTitle(e, "斜 " + std::to_string(no));
            elevation(e, tate);
            // The order differs from the straight lines: the tables are emptied before the panels
            // are drawn, and the frame is drawn after the collection, so it works on the posts
            // just collected.
            line.clearTables();
            NanameJikugumiKabeInsatu(e, line);
            NanameJikuKabeSyusyu(line, list, p, e.settei);
            NanameJikugumiWakuInsatu(e, line);
            NchiKeisan(line, p, e.settei);
            postSplit(j, line);
            tables(e, line);
        } while (j.NchiHyoSaigo != -1);
    }
}

// ---- column tables ----

namespace {

// The kinds of table rows; hyo pairs each with its label and chooses the cell contents by it.
enum class Gyo { Ichi, A, Alpha, B, L, N, N12, LSekisetu, SigmaN, Tairyoku, Fugo, Zure };

// Measures of a column table: left edge, width factor, factor for reduced printing (0.5 or 1),
// total width and number of columns. The default width is a 25 mm label column plus ten columns of
// 15 mm.
struct HyoWaku {
    double x0 = 0, f = 1, h = 1, width = 175;
    int retu = 10;
};

HyoWaku hyoWaku(const InsatuEnv& e, int n, bool upper) {
    const InsatuJob& j = e.job;
    HyoWaku w;
    const bool reduced = j.SyukusyoInsatu == 1;
    w.h = reduced ? 0.5 : 1;
    const double A = (j.OffsetX > 5 ? 15 : 20 - j.OffsetX) - (e.centred() ? 4 : 0);
    const double B = j.OffsetX > 5 ? 55 : 60 - j.OffsetX;
    if (upper) {
        if (!reduced) {
            // Up to 10 posts keep ten full columns; beyond that the columns narrow to hold 175 mm.
            // With 20 posts f is 175 / 325 = 0.538, and from 25 posts on it is 0.4375.
            w.retu = n <= 10 ? 10 : n <= 25 ? n : 25;
            w.f = n <= 10 ? 1 : n <= 25 ? 175.0 / (15.0 * n + 25) : 0.4375;
        } else {
            // Reduced sheets go straight from 10 to 25 columns: 400 * 0.875 * 0.5 is again 175 mm,
            // while ten columns take 87.5 mm.
            w.retu = n <= 10 ? 10 : 25;
            w.f = n <= 10 ? 1 : 0.875;
        }
    } else {
        // The lower table takes over what the upper one stored, so the columns of both line up.
        w.retu = j.NchiHyoRetuSu;
        w.f = j.NchiHyoBairitu;
    }
    // The narrow reduced table is set further to the right, 40 mm without the centring shift.
    w.x0 = reduced && n <= 10 ? B : A;
    w.width = (25 + 15.0 * w.retu) * w.f * w.h;
    return w;
}

// Prints with the left edge (0), centre (1) or right edge (2) on x, vertically centred on y in
// millimetres.
void printMiddle(InsatuEnv& e, double x, double y, std::string_view t, int align) {
    measure(e, t);
    const double left = align == 0 ? x : align == 1 ? x - e.job.MojiHaba / 2 : x - e.job.MojiHaba;
    e.s.printAt(left, y - e.job.MojiTaka / 2, t);
}

// The grid of one table from InsatuY (its title row's centre), storey table `t`.
void hyo(InsatuEnv& e, const NchiLine& line, const HyoWaku& w, const CellTable& t, bool lower, bool ikkai) {
    Surface& s = e.s;
    InsatuJob& j = e.job;
    const Project& p = e.p;
    const double f = w.f, h = w.h, x0 = w.x0;
    const bool setugo = e.setugoSiyo();
    const bool snow = p.SekisetuTiikiNO == kTasetuKuiki;
    // The digit 2 belongs to the upper table of a line that has two; a single table and the lower
    // table are numbered 1.
    const char* d = (!lower && !ikkai) ? "2" : "1";
    std::vector<std::pair<std::string, Gyo>> rows = {
        {"柱の位置", Gyo::Ichi}, {std::string("A") + d, Gyo::A}, {"α　補正", Gyo::Alpha},
        {std::string("B") + d, Gyo::B}, {std::string("L") + d, Gyo::L}, {std::string("N") + d + "　値", Gyo::N}};
    if (lower) rows.push_back({"N1 + N2", Gyo::N12});
    if (snow) {
        rows.push_back({"L 積雪", Gyo::LSekisetu});
        rows.push_back({"Σ N", Gyo::SigmaN});
    }
    rows.push_back({"接合耐力 (kN)", Gyo::Tairyoku});
    rows.push_back({"告示　表三", Gyo::Fugo});
    if (lower) rows.push_back({"柱ズレ補正", Gyo::Zure});

    // From the title's centre to the top rule. Rows are then 5 mm high before reduction: 8 rows,
    // or 40 mm, for an upper table without snow, and 12 rows, or 60 mm, for a lower one with it.
    j.InsatuY += 4 * h;
    const double top = j.InsatuY;
    j.InsatuYKijun = top;
    s.setLineWidth(3);
    s.line(x0, top, x0 + w.width, top, kBlack);
    const int n = line.NchiHasiraSu;
    for (const auto& [label, kind] : rows) {
        j.InsatuY += 2.5 * h;
        const double y = j.InsatuY;
        printMiddle(e, x0 + 3 * f * h, y, label, 0);
        for (int i = j.NchiHyoKaisi + 1; i <= n && i < t.rows(); ++i) {
            // An absent post keeps its column, which stays empty.
            if (!NchiLine::isUmu(t(nchi::HasiraUmu, i))) continue;
            // Columns count from the start of this sheet, so post 26 on a second sheet stands in
            // column 1.
            const int col = i - j.NchiHyoKaisi;
            // Right edge of the column. For column 1 at full size this is x0 + 40, with centred
            // text on x0 + 32.5 and figures ending at x0 + 37.
            const double R = x0 + (25 + 15.0 * col) * f * h;
            const double xc = R - 7.5 * f * h, xr = R - 3 * f * h;
            auto num = [&](int field, const char* prefix) {
                printMiddle(e, xr, y, prefix + Format(t.num(field, i), "0.00"), 2);
            };
            switch (kind) {
            case Gyo::Ichi:
                if (t.num(nchi::NchiJikuNo, i) == 0) break;
                printMiddle(e, xc, y, nchiIchiMei(p, line, t, i), 1);
                // The corner-post label stands 6 mm above the row's centre, which is 3.5 mm above
                // the top rule and beside the table's title. The test matches only an exact 0.8.
                if (t.num(nchi::NchiB, i) == 0.8) printMiddle(e, xc, y - 6 * h, "出隅柱", 1);
                break;
            case Gyo::A: num(nchi::NchiA, ""); break;
            case Gyo::Alpha: num(nchi::NchiAlpha, ""); break;
            case Gyo::B: num(nchi::NchiB, ""); break;
            case Gyo::L: num(nchi::NchiL, ""); break;
            case Gyo::N: num(nchi::NchiN, ""); break;
            case Gyo::N12: num(nchi::NchiN12, ""); break;
            // The minus sign is put in front in print; it is not taken from the stored value.
            case Gyo::LSekisetu: num(nchi::NchiLSekisetu, "-"); break;
            case Gyo::SigmaN: num(nchi::NchiSigmaN, ""); break;
            case Gyo::Tairyoku: {
                const std::string m = nchiHyoTairyokuMoji(t, i, setugo);
                if (!m.empty()) printMiddle(e, xr, y, m, 2);
                break;
            }
            case Gyo::Fugo: printMiddle(e, xc, y, nchiHyoFugoMoji(t, i, setugo), 1); break;
            case Gyo::Zure: {
                const Cell& c = t(nchi::HasiraZureHoseiMark, i);
                // A mark prints only if the cell holds a non-empty string; a number leaves it
                // blank.
                if (c.isString() && !c.rawString().empty()) printMiddle(e, xc, y, c.rawString(), 1);
                break;
            }
            }
        }
        j.InsatuY += 2.5 * h;
        s.line(x0, j.InsatuY, x0 + w.width, j.InsatuY, kBlack);
    }
    const double bottom = j.InsatuY;
    s.line(x0, top, x0, bottom, kBlack);
    s.line(x0 + 25 * f * h, top, x0 + 25 * f * h, bottom, kBlack);
    for (int c = 1; c <= w.retu; ++c) {
        const double x = x0 + (25 + 15.0 * c) * f * h;
        s.line(x, top, x, bottom, kBlack);
    }
    s.line(x0 + w.width, top, x0 + w.width, bottom, kBlack);
    if (setugo) {
        // The position moves on even where the legend is left out, so an upper table leaves the
        // same extra gap before the lower one.
        j.InsatuY += 2.5 * h;
        if (lower || ikkai) printMiddle(e, x0 + 3 * f * h, j.InsatuY, "Ⅱ・Ⅲ・Ⅳ：接合部仕様　　　●：接合部仕様不明", 0);
    }
}

}  // namespace

// Prints the first table under the elevation. It returns to millimetres from the building's scale
// and sets its own origin, so it does not depend on the one elevation left behind.
void NchiHyoJokaiInsatu(InsatuEnv& e, const NchiLine& line) {
    Surface& s = e.s;
    InsatuJob& j = e.job;
    s.setMillimetreScale();
    s.setLineStyle(LineStyle::Solid);
    s.setFillStyle(FillStyle::Transparent);
    s.setForeColor(kBlack);
    s.setFontName(e.settei.InsatuFont);
    s.setLineWidth(3);
    const HyoWaku w = hyoWaku(e, line.NchiHasiraSu, true);
    // Kept for NchiHyo1KaiInsatu, which must follow on the same sheet.
    j.NchiHyoBairitu = w.f;
    j.NchiHyoRetuSu = w.retu;
    const bool reduced = j.SyukusyoInsatu == 1;
    j.PrinLeft = w.x0;
    // The two halves of a reduced page start 135 mm apart, at 22 and 157 before the printer offset
    // is taken off.
    if (!reduced) j.PrinTop = j.OffsetY > 5 ? 15 : 20 - j.OffsetY;
    else if (j.HanPageIti == 1) j.PrinTop = j.OffsetY > 5 ? 152 : 157 - j.OffsetY;
    else j.PrinTop = j.OffsetY > 5 ? 17 : 22 - j.OffsetY;
    s.setFontSize((reduced ? 4.5 : 9) * w.f);
    const bool ikkai = nchiHyoIkkai(e.p, line);
    // The start is fixed, leaving the space above to the title and elevation.
    j.InsatuY = j.PrinTop + (reduced ? 60 : 120);
    printMiddle(e, w.x0 + 3 * w.f * w.h, j.InsatuY, ikkai ? "１階柱軸力" : "２階柱軸力", 0);
    // A line with a single table shows its ground-floor data here, under the ground-floor title.
    hyo(e, line, w, ikkai ? line.NchiHasiraData1 : line.NchiHasiraData2, false, ikkai);
}

void NchiHyo1KaiInsatu(InsatuEnv& e, const NchiLine& line) {
    Surface& s = e.s;
    InsatuJob& j = e.job;
    const bool reduced = j.SyukusyoInsatu == 1;
    const HyoWaku w = hyoWaku(e, line.NchiHasiraSu, false);
    j.PrinLeft = w.x0;
    s.setFontSize(reduced ? 4.5 : 9);
    // Continues from where the upper table ended, so this must not be called alone.
    j.InsatuY += 8 * w.h;
    printMiddle(e, w.x0 + 3 * w.f * w.h, j.InsatuY, "１階柱軸力", 0);
    // The title prints at full size; the table's text then shrinks by the same factor as its
    // columns.
    s.setFontSize((reduced ? 4.5 : 9) * w.f);
    hyo(e, line, w, line.NchiHasiraData1, true, false);
}

}  // namespace kenmora
