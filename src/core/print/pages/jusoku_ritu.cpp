// The four-division sufficiency pages (one per chosen storey, X block then Y block) and the
// end-quarter wall tables under each block. A table longer than the page continues on a new page
// with the frame, the title and its headings repeated; the closing lines follow its last row.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/hasu.h"
#include "base/vb.h"
#include "print/page_frame.h"
#include "print/pages/keisan_hyo.h"

namespace kenmora {

namespace {

// Pen widths: the heavy one draws the outer box of a block, the light one the rules inside it.
// Helpers that change the width leave it changed, so each drawing step sets the width it needs
// first.
constexpr int kFuto = 6, kHoso = 3;
constexpr double kTitleSita = 10;  // bottom of the title band below PrinTop

// Marks for wall codes 1 to 20; the table below serves codes 21 to 40. tanbuFugo has both ranges
// written into its tests, so each table must keep exactly 20 entries.
const char* const kMaruSuji[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                 "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};
const char* const kZenkakuEiji[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ", "Ｉ", "Ｊ",
                                    "Ｋ", "Ｌ", "Ｍ", "Ｎ", "Ｏ", "Ｐ", "Ｑ", "Ｒ", "Ｓ", "Ｔ"};

// Storey tables are indexed by the storey number itself, 1 to 3, so slot 0 is never reached
// through this function. Anything else throws instead of reading a neighbouring slot.
std::size_t kaiIndex(int s) {
    if (s < 1 || s > 3) throw std::out_of_range("four-division page: storey out of range");
    return std::size_t(s);
}

// k is the number of storeys above the area concerned: 0 for none, 1 for one, 2 for two. The
// second coefficient table applies only when Jusoku31Hoho is set and Hitai1Chk is not. Both
// lookups are bounds-checked and throw.
double keisu(const Project& p, int k, int s) {
    const bool t31 = p.Jusoku31Hoho && !p.Hitai1Chk;
    return (t31 ? p.TanbuHituyoKeisu31Hosei : p.TanbuHituyoKeisuHosei).at(std::size_t(k)).at(kaiIndex(s));
}

// The quarters of a direction block: left half, right half.
std::array<int, 2> quarters(bool y) { return y ? std::array<int, 2>{0, 1} : std::array<int, 2>{3, 2}; }

PageTitle jusokuTitle(int s) {
    const std::string t = std::string(s == 1 ? "１" : s == 2 ? "２" : "３") + "階壁充足率計算";
    PageTitle title{"□　" + t + "　□", t};
    // Same width as the rules drawn by yoko, so the title band lines up with the blocks.
    title.bandWidth = 181;
    return title;
}

// ---- placement on absolute y (mm), x from PrinLeft, text vertically centred on y ----
enum class Yose { Left, Centre, Right };
// measure leaves the text's width and height in the job's MojiHaba and MojiTaka, and the position
// is worked out from those. Every call therefore overwrites the two fields, and a caller that
// wants the width of another text must read it before calling here.
void naka(InsatuEnv& e, double x, double y, std::string_view t, Yose yose = Yose::Left) {
    measure(e, t);
    double left = e.job.PrinLeft + x;
    if (yose == Yose::Centre) left -= e.job.MojiHaba / 2;
    if (yose == Yose::Right) left -= e.job.MojiHaba;
    e.s.printAt(left, y - e.job.MojiTaka / 2, t);
}
// Like naka, but y is the top of the text. Only Right shifts the text; Centre has no branch here
// and would print as Left.
void ue(InsatuEnv& e, double x, double y, std::string_view t, Yose yose) {
    measure(e, t);
    double left = e.job.PrinLeft + x;
    if (yose == Yose::Right) left -= e.job.MojiHaba;
    e.s.printAt(left, y, t);
}
void yoko(InsatuEnv& e, double y) { e.s.line(e.job.PrinLeft, y, e.job.PrinLeft + 181, y, kBlack); }
void tate(InsatuEnv& e, double x, double y1, double y2) {
    e.s.line(e.job.PrinLeft + x, y1, e.job.PrinLeft + x, y2, kBlack);
}

// ---- the direction block ----

// The direction block's caption and heading rows from its top rule at InsatuY (already drawn):
// leaves InsatuY on the first row's line.
void hokoMidasi(InsatuEnv& e, bool y) {
    InsatuJob& j = e.job;
    // The seven 3 mm steps in this function add up to the 21 mm that hokoTaka counts for a
    // heading. Changing a step here without changing hokoTaka makes the page count disagree with
    // the printed pages.
    j.InsatuY += 3;
    const std::string cap = y ? "Ｙ方向" : "Ｘ方向";
    // The centring below reads MojiHaba while the arguments of naka are being built, before naka
    // measures anything, so the caption has to be measured here first.
    measure(e, cap);
    naka(e, (180 - j.MojiHaba) / 2, j.InsatuY, cap);
    j.InsatuY += 3;
    e.s.setLineWidth(kHoso);
    // Start of the vertical line between the two halves. It begins under the caption, while the
    // outer verticals begin at InsatuYKiten, the top of the box; tanbuKabe draws them all once the
    // bottom is known.
    j.InsatuYKiten2 = j.InsatuY;
    yoko(e, j.InsatuY);
    j.InsatuY += 3;
    naka(e, 45, j.InsatuY, y ? "左" : "上", Yose::Centre);
    naka(e, 135, j.InsatuY, y ? "右" : "下", Yose::Centre);
    j.InsatuY += 3;
    yoko(e, j.InsatuY);
    j.InsatuY += 3;
    for (double dx : {0.0, 91.0}) {
        naka(e, 6 + dx, j.InsatuY, "1/4 床面積");
        naka(e, 35 + dx, j.InsatuY, "(㎡)", Yose::Right);
        naka(e, 58 + dx, j.InsatuY, "必要耐力係数", Yose::Right);
        naka(e, 76 + dx, j.InsatuY, "必要耐力", Yose::Right);
        naka(e, 76 + dx, j.InsatuY, "(kN)");
    }
    j.InsatuY += 3;
    yoko(e, j.InsatuY);
    j.InsatuY += 3;
}

void hokoGyo(InsatuEnv& e, const JusokuGyo& g) {
    for (int h = 0; h < 2; ++h) {
        // A half without a cell stays blank, label included, so one row can belong to the left
        // quarter only or the right quarter only.
        if (!g.cell[h]) continue;
        const double dx = 91.0 * h;
        const JusokuSel& c = *g.cell[h];
        naka(e, 6 + dx, e.job.InsatuY, g.label);
        naka(e, 35 + dx, e.job.InsatuY, vb::Format(c.menseki, "0.00"), Yose::Right);
        naka(e, 55 + dx, e.job.InsatuY, vb::Format(c.keisu, "0.000"), Yose::Right);
        std::string r = vb::Format(c.hituyo, "0.000");
        // Pads the figure on the left to 11 characters, so "12.345" gets five spaces. The text
        // then starts at a fixed place, ten asterisks' width left of 76 mm, and the padding does
        // the aligning.
        if (r.size() < 11) r.insert(0, 11 - r.size(), ' ');
        measure(e, "**********");
        naka(e, 76 + dx - e.job.MojiHaba, e.job.InsatuY, r);
    }
}

// Rows and the totals row of a direction block; InsatuY ends on the totals line.
void hokoHyo(InsatuEnv& e, bool y) {
    const int s = e.job.InsatuKai;
    for (const JusokuGyo& g : jusokuGyo(e.p, s, y)) {
        hokoGyo(e, g);
        // The 4 mm per row is also part of hokoTaka. After the last row InsatuY stands on the
        // totals line, from which tanbuKabe measures its headings.
        e.job.InsatuY += 4;
    }
    const Project& p = e.p;
    const auto q = quarters(y);
    const auto& hituyo = y ? p.TanbuHituyoTairyokuY : p.TanbuHituyoTairyokuX;
    for (int h = 0; h < 2; ++h) {
        const double dx = 91.0 * h;
        // The X tables are stored the other way round from the print: the left half (上) reads
        // index 1 and quarter 3, the right half (下) index 0 and quarter 2. In the Y block the
        // index equals the half.
        const int idx = y ? h : 1 - h;
        naka(e, 6 + dx, e.job.InsatuY, "合　　　計");
        naka(e, 35 + dx, e.job.InsatuY, vb::Format(p.TanbuMenseki.at(std::size_t(q[std::size_t(h)])).at(kaiIndex(s)), "0.00"),
             Yose::Right);
        naka(e, 76 + dx, e.job.InsatuY, vb::Format(hituyo.at(std::size_t(idx)).at(kaiIndex(s)), "0.00"), Yose::Right);
    }
}

// ---- the end-quarter wall tables ----

std::string tanbuFugo(const TanbuKabeHyo& t, int r) {
    // Row 1 of the table holds the wall code. For example 3 gives ③ and 23 gives Ｃ (23 - 21 =
    // index 2). Code 100 depends on the row's hasira flag, and a fractional or unlisted code is
    // printed as its plain number.
    const double code = t(1, r);
    if (vb::isWhole(code)) {
        const int c = int(code);
        if (c >= 1 && c <= 20) return kMaruSuji[c - 1];
        if (c >= 21 && c <= 40) return kZenkakuEiji[c - 21];
        if (c == 100) return t.hasira(r) ? "柱" : "窓";
        if (c == 101) return "掃出";
        if (c == 200 || c == 201) return "制震";
    }
    return vb::CStr(code);
}

// The heading of the tables from y0: the rule at y0 + 3 (in the given width), "保有耐力", the
// column headings and units; returns L, the rule under the headings.
double tanbuMidasi(InsatuEnv& e, double y0, bool y, int firstWidth) {
    // The first rule is light when the tables continue a block and heavy when it is the top edge
    // of a continuation page's box. Everything after it is light.
    e.s.setLineWidth(firstWidth);
    yoko(e, y0 + 3);
    e.s.setLineWidth(kHoso);
    naka(e, 45, y0 + 6, "保有耐力", Yose::Centre);
    naka(e, 135, y0 + 6, "保有耐力", Yose::Centre);
    yoko(e, y0 + 9);
    for (double dx : {0.0, 90.0}) {
        naka(e, 32 + dx, y0 + 12, y ? "Ｘ座標" : "Ｙ座標", Yose::Right);
        naka(e, 44 + dx, y0 + 12, "壁仕様", Yose::Right);
        naka(e, 60 + dx, y0 + 12, "壁長", Yose::Right);
        naka(e, 76 + dx, y0 + 12, "修正耐力", Yose::Right);
        naka(e, 32 + dx, y0 + 15, "(m)", Yose::Right);
        naka(e, 60 + dx, y0 + 15, "(m)", Yose::Right);
        naka(e, 76 + dx, y0 + 15, "(kN)", Yose::Right);
    }
    yoko(e, y0 + 18);
    return y0 + 18;
}

// Coordinate and length are divided by 1000 to print in metres; the strength is printed as stored.
// KetaHyojiChk adds a fourth decimal to the wall length only.
void tanbuGyo(InsatuEnv& e, const TanbuKabeHyo& t, int r, double dx, double top) {
    const char* nagasa = e.settei.KetaHyojiChk ? "0.0000" : "0.000";
    ue(e, 32 + dx, top, vb::Format(t(0, r) / 1000, "0.000"), Yose::Right);
    ue(e, 40 + dx, top, tanbuFugo(t, r), Yose::Left);
    ue(e, 60 + dx, top, vb::Format(t(2, r) / 1000, nagasa), Yose::Right);
    ue(e, 76 + dx, top, vb::Format(t(3, r), "0.00"), Yose::Right);
}

void tanbuKabe(InsatuEnv& e, bool y) {
    const Project& p = e.p;
    InsatuJob& j = e.job;
    const int s = j.InsatuKai;
    const std::size_t si = kaiIndex(s);
    const TanbuKabeHyo& hidari = y ? p.TanbuKabeY[si][0] : p.TanbuKabeX[si][0];
    const TanbuKabeHyo& migi = y ? p.TanbuKabeY[si][1] : p.TanbuKabeX[si][1];
    // The row counts come from the job and are limited to what the table can hold. gyoMax applies
    // the same limit, which keeps the predicted page count equal to the printed one.
    const int nHidari = std::clamp(y ? j.TanbuKabeGyoSuY0[si] : j.TanbuKabeGyoSuX0[si], 0, TanbuKabeHyo::kGyo);
    const int nMigi = std::clamp(y ? j.TanbuKabeGyoSuY1[si] : j.TanbuKabeGyoSuX1[si], 0, TanbuKabeHyo::kGyo);
    const int n = std::max(nHidari, nMigi);

    // Paging works in millimetres below PrinTop, so the page origin is taken off here. The result
    // always has at least one entry, so the closing lines print even when there are no walls.
    const std::vector<int> pages = tanbuKabePaging(j.InsatuY - j.PrinTop, n);
    double y0 = j.InsatuY;
    int done = 0;
    for (std::size_t pg = 0; pg < pages.size(); ++pg) {
        if (pg > 0) {
            // Continuation: frame, title and the headings again, in a box of its own.
            e.s.newPage();
            PageFrame(e, jusokuTitle(s));
            e.s.setFontName(e.settei.InsatuFont);
            e.s.setFontSize(9);
            const double top = j.PrinTop + kTitleSita + 5;
            j.InsatuYKiten = j.InsatuYKiten2 = top;
            // tanbuMidasi puts its first rule at y0 + 3, so starting 3 mm higher lands that rule
            // exactly on the top of the new box. tanbuKabePaging and KabeJusokuRituTuikaPages
            // repeat this offset.
            y0 = top - 3;
        }
        const double L = tanbuMidasi(e, y0, y, pg > 0 ? kFuto : kHoso);
        const int m = pages[pg];
        for (int i = 1; i <= m; ++i) {
            const int r = done + i;
            // Row 1 starts 1.5 mm below the heading rule and each further row 3 mm lower. With m =
            // 2 the tops are L + 1.5 and L + 4.5, and the rule B falls at L + 9.5.
            const double top = L - 1.5 + 3 * i;
            // The two sides may differ in length; the shorter one leaves its remaining rows blank.
            if (r <= nHidari) tanbuGyo(e, hidari, r, 0, top);
            if (r <= nMigi) tanbuGyo(e, migi, r, 90, top);
        }
        done += m;
        const double B = L + 3 * m + 3.5;
        e.s.setLineWidth(kHoso);
        yoko(e, B);
        // More rows follow, so this page's box is closed at B, where the heavy rule goes over the
        // light one. The totals are left for the last page.
        if (pg + 1 < pages.size()) {
            tate(e, 91, j.InsatuYKiten2, B);
            e.s.setLineWidth(kFuto);
            tate(e, 0, j.InsatuYKiten, B);
            tate(e, 181, j.InsatuYKiten, B);
            yoko(e, B);
            continue;
        }
        const auto& tairyoku = y ? p.TanbuTairyokuY : p.TanbuTairyokuX;
        const auto& ritu = y ? p.JusokuRituY : p.JusokuRituX;
        for (int h = 0; h < 2; ++h) {
            const double dx = 90.0 * h;
            const std::size_t idx = std::size_t(y ? h : 1 - h);
            naka(e, 22 + dx, B + 3, "保有耐力合計 (kN)");
            naka(e, 76 + dx, B + 3, vb::Format(tairyoku.at(idx).at(si), "0.00"), Yose::Right);
            naka(e, 22 + dx, B + 9, "壁量充足率");
            naka(e, 76 + dx, B + 9, vb::Format(ritu.at(idx).at(si), "0.00"), Yose::Right);
        }
        yoko(e, B + 6);
        // The middle line stops here because the floor specification and the reduction factor
        // below run across the full width.
        tate(e, 91, j.InsatuYKiten2, B + 12);
        yoko(e, B + 12);
        std::string yuka = p.YukaSiyoNO == 1   ? "床仕様Ⅰ：合板"
                           : p.YukaSiyoNO == 2 ? "床仕様Ⅱ：火打ち＋荒板"
                                               : "床仕様Ⅲ：火打ちなし";
        if (p.Fukinuke4mChk) yuka += "（4m以上の吹抜有り）";
        naka(e, 22, B + 15, yuka);
        naka(e, 91, B + 15, "配置による低減係数 eＫfl  = " + vb::Format((y ? p.HaitiTeigenY : p.HaitiTeigenX).at(si), "0.000"));
        e.s.setLineWidth(kFuto);
        tate(e, 0, j.InsatuYKiten, B + 18);
        tate(e, 181, j.InsatuYKiten, B + 18);
        yoko(e, B + 18);
        // The bottom rule of the finished box. KabeJusokuRituYInsatu starts the Y block 1 mm below
        // it when both blocks share a page.
        j.InsatuY = B + 18;
    }
}

bool storeyTicked(const InsatuEnv& e, int s) { return e.storey(7 + s); }  // Check9(8)..(10)

bool kaiInsatu(const InsatuEnv& e, int s) {
    if (!storeyTicked(e, s)) return false;
    // Storey 1 is also left out, even when ticked, while this survey item is set.
    if (s == 1 && e.p.survey.Check3[1] != 0) return false;  // １階非木造割増
    return true;
}

// The block's top rule on a new page: 5 mm under the title band.
void hokoUe(InsatuEnv& e) {
    e.s.setFontName(e.settei.InsatuFont);
    e.s.setFontSize(9);
    e.s.setLineWidth(kFuto);
    e.job.InsatuY = e.job.PrinTop + kTitleSita + 5;
    e.job.InsatuYKiten = e.job.InsatuY;
    yoko(e, e.job.InsatuY);
}

// The longer X table plus the longer Y table. Over 36 rows the Y block gets a page of its own; the
// drawing and the page count both use this function for that decision.
int jusokuGyoSu(const InsatuJob& j, int s) {
    const std::size_t i = std::size_t(s);
    return std::max(j.TanbuKabeGyoSuX0[i], j.TanbuKabeGyoSuX1[i]) + std::max(j.TanbuKabeGyoSuY0[i], j.TanbuKabeGyoSuY1[i]);
}

int gyoMax(const InsatuJob& j, int s, bool y) {
    const std::size_t i = std::size_t(s);
    return std::clamp(y ? std::max(j.TanbuKabeGyoSuY0[i], j.TanbuKabeGyoSuY1[i])
                        : std::max(j.TanbuKabeGyoSuX0[i], j.TanbuKabeGyoSuX1[i]),
                      0, TanbuKabeHyo::kGyo);
}

// Height of a direction block from its top rule to its totals line: 21 mm of caption and headings,
// 4 mm per row.
double hokoTaka(const Project& p, int s, bool y) { return 21 + 4 * double(jusokuGyo(p, s, y).size()); }

// Height of the end-quarter tables' closing part below their last page's rows: the rule 3.5 mm
// below the rows, then 18 mm to the bottom rule.
constexpr double kSimeTaka = 3.5 + 18;

// Bottom rule of the closing part for tables whose headings start from y0. With y0 = 44 and 5
// rows: 44 + 18 + 15 + 21.5 = 98.5.
double tanbuSoko(double y0, int rows) { return y0 + 18 + 3 * rows + kSimeTaka; }

}  // namespace

// Builds the rows that hokoHyo prints and hokoTaka counts, so a change in which rows appear moves
// the drawing and the page count together. u1 and u2 are nonzero where a quarter has one or two
// storeys above it, and koya is the quarter's attic area.
std::vector<JusokuGyo> jusokuGyo(const Project& p, int s, bool y) {
    const std::size_t si = kaiIndex(s);
    const auto q = quarters(y);
    struct Q {
        double u1 = 0, u2 = 0, koya = 0, f = 0, f3 = 0;
    } v[2];
    for (int h = 0; h < 2; ++h) {
        const std::size_t qq = std::size_t(q[std::size_t(h)]);
        Q& a = v[h];
        if (s == 1) {
            a.u1 = p.JokaiTanbuMenseki1[qq][0];
            a.u2 = p.JokaiTanbuMenseki1[qq][1];
            a.koya = p.KoyaTanbuMenseki1[qq][1] + p.KoyaTanbuMenseki2[qq][2] + p.KoyaTanbuMenseki2[qq][3];
        } else if (s == 2) {
            a.u1 = p.JokaiTanbuMenseki2[qq][0];
            a.koya = p.KoyaTanbuMenseki1[qq][2] + p.KoyaTanbuMenseki3[qq][3];
        } else {
            a.koya = p.KoyaTanbuMenseki1[qq][3];
        }
        // The attic area is taken out because it has its own row. Adding 0.5 before Fix rounds to
        // hundredths: 12.346 becomes 1235.1, then 1235, then 12.35.
        a.f = hasu::Fix(100 * (p.TanbuMenseki[qq][si] - a.koya) + 0.5) / 100;
        // Used only by the three-storey row of storey 1. It takes off just one of the attic areas
        // that f takes off there.
        a.f3 = hasu::Fix(100 * (p.TanbuMenseki[qq][1] - p.KoyaTanbuMenseki1[qq][1]) + 0.5) / 100;
    }
    auto sel = [&](int k, double area) {
        const double c = keisu(p, k, s);
        // The required strength is cut, not rounded, to thousandths: 0.25 times 12.35 is 3.0875
        // and gives 3.087.
        return JusokuSel{area, c, hasu::Fix(1000 * c * area) / 1000};
    };
    std::vector<JusokuGyo> rows;
    auto add = [&](JusokuGyo g) {
        // A row that applies to neither half is dropped and takes no height.
        if (g.cell[0] || g.cell[1]) rows.push_back(std::move(g));
    };
    {
        // Each quarter goes either here or in the next row, depending on whether u1 is 0. On
        // storey 1 with u1 = 0 on the left and 20 on the right, this row fills only its left half
        // and the next only its right. Storey 3 has nothing above it, so both halves are filled
        // here.
        JusokuGyo g{s == 1 ? "平　家　建" : s == 2 ? "２階建２階" : "３階建３階", {}};
        for (int h = 0; h < 2; ++h)
            if (s == 3 || v[h].u1 == 0) g.cell[h] = sel(0, v[h].f);
        add(g);
    }
    if (s <= 2) {
        JusokuGyo g{s == 1 ? "２階建１階" : "３階建２階", {}};
        for (int h = 0; h < 2; ++h)
            if (v[h].u1 != 0) g.cell[h] = sel(1, v[h].f);
        add(g);
    }
    if (s == 1) {
        JusokuGyo g{"３階建１階", {}};
        bool omit = false;
        for (int h = 0; h < 2; ++h) {
            if (v[h].u2 == 0) continue;
            // The Y block leaves its left quarter out while that quarter's area is 0, and the whole
            // row when both are.
            if (y && h == 0) {
                if (v[0].f3 == 0 && v[1].f3 == 0) omit = true;
                if (v[0].f3 == 0) continue;
            }
            g.cell[h] = sel(2, v[h].f3);
        }
        if (!omit) add(g);
    }
    {
        JusokuGyo g{"小屋裏", {}};
        for (int h = 0; h < 2; ++h) {
            if (v[h].koya == 0) continue;
            int k = 0;
            // The attic area takes the coefficient of the tallest case in its quarter: u2 nonzero
            // gives 2 whatever u1 is, otherwise u1 nonzero gives 1, otherwise 0.
            if (s == 1) k = v[h].u1 == 0 && v[h].u2 == 0 ? 0 : v[h].u2 == 0 ? 1 : 2;
            else if (s == 2) k = v[h].u1 == 0 ? 0 : 1;
            g.cell[h] = sel(k, v[h].koya);
        }
        add(g);
    }
    return rows;
}

// Splits n rows over pages, with y0 the totals line below PrinTop. A page is the last one only if
// its rows and the closing part both fit; otherwise it is filled with rows alone and the rest
// moves on.
std::vector<int> tanbuKabePaging(double y0, int n) {
    std::vector<int> pages;
    double L = y0 + 18;
    int left = std::max(n, 0);
    for (;;) {
        const int fitLast = gyoSuHairu(kNaiyoSoko - L - kSimeTaka, 3);
        if (left <= fitLast) {
            pages.push_back(left);
            return pages;
        }
        int m = gyoSuHairu(kNaiyoSoko - L - 3.5, 3);
        // At least one row is held back, so the closing lines never stand on a page without a
        // table row above them. With 10 rows left and room for 12 without the closing part but
        // only 6 with it, this page takes 9 and the next takes 1. A page with no room takes 0.
        m = std::clamp(m, 0, left - 1);
        pages.push_back(m);
        left -= m;
        L = kTitleSita + 5 - 3 + 18;  // a continuation page's headings from under its title
    }
}

// Counts a storey's pages beyond the first by repeating the layout arithmetic without drawing. It
// reads the wall row counts in the job, so those must be filled beforehand, and any change to
// spacing in the drawing functions has to be made here too.
int KabeJusokuRituTuikaPages(const InsatuEnv& e, int s) {
    const Project& p = e.p;
    const InsatuJob& j = e.job;
    const double xTotal = kTitleSita + 5 + hokoTaka(p, s, false);
    const std::vector<int> px = tanbuKabePaging(xTotal, gyoMax(j, s, false));
    int extra = int(px.size()) - 1;
    double yTop = 0;
    if (jusokuGyoSu(j, s) > 36) {
        ++extra;
        yTop = kTitleSita + 5;
    } else {
        // The Y block follows the last X page, so its start depends on whether that page is a
        // continuation (headings from 12 mm) or the first page. The 1 mm added below is the gap
        // left by KabeJusokuRituYInsatu.
        const double y0 = px.size() > 1 ? kTitleSita + 5 - 3 : xTotal;
        yTop = tanbuSoko(y0, px.back()) + 1;
    }
    const std::vector<int> py = tanbuKabePaging(yTop + hokoTaka(p, s, true), gyoMax(j, s, true));
    return extra + int(py.size()) - 1;
}

int KabeJusokuRituPages(const InsatuEnv& e) {
    const Project& p = e.p;
    int n = 0;
    // The same conditions as in KabeJusokuRituInsatu: the storey is chosen and its floor area is
    // not 0.
    for (int s = 1; s <= p.KaisuNO + 1 && s <= 3; ++s)
        if (kaiInsatu(e, s) && p.YukaMenseki[std::size_t(s)] != 0) n += 1 + KabeJusokuRituTuikaPages(e, s);
    return n;
}

void TanbuKabeXInsatu(InsatuEnv& e) { tanbuKabe(e, false); }
void TanbuKabeYInsatu(InsatuEnv& e) { tanbuKabe(e, true); }

void KabeJusokuRituYInsatu(InsatuEnv& e) {
    try {
        InsatuJob& j = e.job;
        // Relies on JusokuGyoSu and on the InsatuY left by the X tables. In the other branch the
        // caller has already started the new page, so only the frame and top rule are drawn.
        if (j.JusokuGyoSu <= 36) {
            j.InsatuY += 1;
            j.InsatuYKiten = j.InsatuY;
            yoko(e, j.InsatuY);
        } else {
            PageFrame(e, jusokuTitle(j.InsatuKai));
            hokoUe(e);
        }
        hokoMidasi(e, true);
        hokoHyo(e, true);
    } catch (const std::exception&) {
        // A failure in the Y heading or rows, such as a bad table index, is turned into the job's
        // error flag and a message and does not leave this function.
        e.job.InsatuErrorFlag = true;
        InsatuErrorHyoji(e);
    }
}

void KabeJusokuRituInsatu(InsatuEnv& e) {
    const Project& p = e.p;
    InsatuJob& j = e.job;
    e.s.setMillimetreScale();
    e.s.setLineStyle(LineStyle::Solid);
    e.s.setForeColor(kBlack);
    e.s.setFontName(e.settei.InsatuFont);
    e.s.setFontSize(9);
    e.s.setLineWidth(kHoso);
    const int top = std::min(p.KaisuNO + 1, 3);
    for (int s = 1; s <= top; ++s) {
        // The row, table and title steps of both blocks take the storey from here, so it must be
        // set before any of them runs.
        j.InsatuKai = s;
        if (!kaiInsatu(e, s)) continue;
        pageOrigin(e);
        const bool menseki = p.YukaMenseki[std::size_t(s)] != 0;
        if (menseki) {
            PageFrame(e, jusokuTitle(s));
            hokoUe(e);
            hokoMidasi(e, false);
            hokoHyo(e, false);
            // Must be set before the Y block is drawn, since both the page break below and
            // KabeJusokuRituYInsatu test it.
            j.JusokuGyoSu = jusokuGyoSu(j, s);
            TanbuKabeXInsatu(e);
            if (j.JusokuGyoSu > 36) e.s.newPage();
            e.s.setFontName(e.settei.InsatuFont);
            e.s.setFontSize(9);
            KabeJusokuRituYInsatu(e);
            TanbuKabeYInsatu(e);
        }
        bool higher = false;
        // Looks for a ticked storey further up, so that no page is started after the last chosen
        // one.
        for (int t = s + 1; t <= top; ++t) higher = higher || storeyTicked(e, t);
        if (s == top || !higher) break;
        // A storey without floor area drew nothing, so the next storey can use the current page.
        if (menseki) e.s.newPage();
    }
}

}  // namespace kenmora
