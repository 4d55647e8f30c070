// The wall specification list and the damper list of the report.
#include <algorithm>
#include <exception>

#include "base/vb.h"
#include "print/page_frame.h"
#include "print/pages/hyo_moji.h"
#include "print/pages/kabe_siyo_pages.h"
#include "print/pages/keisan_hyo.h"
#include "calc/kabe_siyo.h"

namespace kenmora {

using hyo::naka;
using hyo::tate;
using hyo::yoko;
using hyo::Yose;

namespace {

// Two kinds of output share this section: pages of ten wall specifications each, and a list of
// damper fittings. KabeSiyoItiranInsatu walks the four ranges, prints those that are ticked and in
// use, then runs the damper step. That step collects counts and wall types from the drawing rows
// into the job, and the damper list prints from those job fields, so it has to run first. The page
// count uses the same range test, collection and paging as the printing, so a change to one of
// these shifts both. Layout figures are mm from PrinLeft and PrinTop.
constexpr int kFuto = 6, kHoso = 3;
const Rgb kHaiiro{192, 192, 192};

// Indexed by the specification row itself, so row 0 gives ①, row 20 gives Ａ and row 39 gives Ｔ.
// There is no bounds check: the page functions pass first rows 0, 10, 20 and 30 and add at most 9.
const char* const kKigo[40] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩", "⑪", "⑫", "⑬", "⑭",
                               "⑮", "⑯", "⑰", "⑱", "⑲", "⑳", "Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ",
                               "Ｉ", "Ｊ", "Ｋ", "Ｌ", "Ｍ", "Ｎ", "Ｏ", "Ｐ", "Ｑ", "Ｒ", "Ｓ", "Ｔ"};

std::string f2(double v) { return vb::Format(v, "0.00"); }

const char* tanbuText(double no) {
    if (no == 1) return "2.0倍用金物以上";
    if (no == 2) return "1.5倍用金物";
    if (no == 3) return "釘打ち(2-N75程度)以下";
    return "";
}

// The labels start with a full-width space because they are appended directly to the wall ratio. A
// code without a label, such as 2 or 5, yields an empty string and the ratio stands alone.
const char* sujikaiLabel(double no) {
    if (no == 1) return "　30*90 片筋かい";
    if (no == 3) return "　30*90 タスキ掛";
    if (no == 4) return "　45*90 片筋かい";
    if (no == 6) return "　45*90 タスキ掛";
    if (no == 7) return "　90*90 片筋かい";
    if (no == 9) return "　90*90 タスキ掛";
    return "";
}

// ---- the range pages ----

void kabeSiyoGyo(InsatuEnv& e, int row, double y0) {
    using namespace siyo;
    const Project& p = e.p;
    const CellTable& t = p.KabeSiyoData;
    const bool seimitu = p.SindanHohoNO == 2;
    auto num = [&](int f) { return siyoNum(t, f, row); };
    auto text = [&](int f) { return t(f, row).text(); };

    // The grey total cells first: the rule over their upper edge is drawn after them.
    e.s.filledBox(e.job.PrinLeft + 140, e.job.PrinTop + y0 + 16.8, e.job.PrinLeft + 160, e.job.PrinTop + y0 + 22.4, kHaiiro);
    // The stiffness column is headed and filled only under method 2, so its total cell stays white
    // otherwise.
    if (seimitu)
        e.s.filledBox(e.job.PrinLeft + 160, e.job.PrinTop + y0 + 16.8, e.job.PrinLeft + 180, e.job.PrinTop + y0 + 22.4,
                      kHaiiro);

    // Outer and inner lines.
    auto menLine = [&](double y, const char* label, int name, int tairyoku, int gosei) {
        naka(e, 22.5, y, label, Yose::Centre);
        naka(e, 35, y, text(name));
        // Zero means no value here and leaves the cell blank. Strength is formatted to two
        // decimals, while stiffness is printed as its stored text.
        if (num(tairyoku) > 0) naka(e, 153, y, f2(num(tairyoku)), Yose::Right);
        if (seimitu && num(gosei) > 0) naka(e, 173, y, text(gosei), Yose::Right);
    };
    menLine(y0 + 2.8, "外", SiyoGaihekiYoso, SiyoGaihekiTairyoku, SiyoGaihekiGosei);

    // Frame line with the range symbol.
    const double yc = y0 + 8.4;
    naka(e, 7.5, yc, kKigo[row], Yose::Centre);
    naka(e, 22.5, yc, "中", Yose::Centre);
    naka(e, 35, yc, text(SiyoJikugumiYoso));
    const double Q = num(SiyoJikugumiTairyoku), K = num(SiyoJikugumiGosei);
    const double tanbu = num(SiyoSujikaiTanbuNO);
    // Without the stiffness column the end-fastening code is ignored and the stored strength is
    // printed unreduced.
    if (!seimitu) {
        if (Q > 0) naka(e, 153, yc, f2(Q), Yose::Right);
    } else if (tanbu == 1 || tanbu == 2 || tanbu == 3) {
        // Two lines of text must share one 5.6 mm line, so the font shrinks to 7 and the lines sit
        // 1.5 mm above and below the centre. The size goes back to 9 at the end of this branch
        // because the lines printed afterwards rely on it.
        e.s.setFontSize(7);
        const double ue = yc - 1.5, sita = yc + 1.5;
        naka(e, 138, ue, tanbuText(tanbu), Yose::Right);
        // The bracketed values end at the column's right edge without their ")".
        auto kakko = [&](double x, const std::string& v) {
            // The width is measured without the closing bracket, so the last digit lines up with
            // the reduced value right-aligned below it. Measure under the same font size as the
            // drawing, or the digits drift.
            measure(e, "(" + v);
            naka(e, x - e.job.MojiHaba, ue, "(" + v + ")");
        };
        if (Q > 0) kakko(153, f2(Q));
        if (K > 0) kakko(173, text(SiyoJikugumiGosei));
        const double r = num(SiyoTeigenRitu);
        naka(e, 138, sita, "接合仕様低減係数：" + vb::Format(r, "0.0"), Yose::Right);
        // The reduction works on the full coefficient, although the label above shows it with one
        // decimal. The results are only printed; the specification table keeps its values.
        const SujikaiTeigenTi g = sujikaiTeigenTi(text(SiyoJikugumiYoso), Q, K, r);
        // The test is on the unreduced value, so a strength reduced to zero still prints as 0.00
        // beneath its bracketed original.
        if (Q > 0) naka(e, 153, sita, f2(g.tairyoku), Yose::Right);
        if (K > 0) naka(e, 173, sita, vb::CStr(g.gosei), Yose::Right);
        e.s.setFontSize(9);
    } else {
        if (Q > 0) naka(e, 153, yc, f2(Q), Yose::Right);
        if (K > 0) naka(e, 173, yc, text(SiyoJikugumiGosei), Yose::Right);
    }

    menLine(y0 + 14.0, "内", SiyoNaihekiYoso, SiyoNaihekiTairyoku, SiyoNaihekiGosei);

    // Total line.
    const double yg = y0 + 19.6;
    // When this setting is 0 the total label stands in the position column. Otherwise it moves
    // right behind an extra rule at x 125, which frees the left part of the line for the wall
    // ratio.
    if (p.SetugoKeisanUMU == 0) {
        naka(e, 22.5, yg, "合計", Yose::Centre);
    } else {
        naka(e, 132.5, yg, "合計", Yose::Centre);
        tate(e, 125, y0 + 16.8, y0 + 22.4, kHoso);
        if (num(SiyoKabeBairitu) > 0)
            naka(e, 35, yg, "壁倍率= " + f2(num(SiyoKabeBairitu)) + sujikaiLabel(num(SiyoNchiSujikaiNO)));
    }
    // No test for zero is needed, since the page calls this function only for rows whose total
    // strength is positive. The total is the stored one, not a sum of the lines above.
    naka(e, 153, yg, f2(num(SiyoKijunTairyoku)), Yose::Right);
    if (seimitu && num(SiyoKijunGosei) > 0) naka(e, 173, yg, text(SiyoKijunGosei), Yose::Right);
}

// Draws one page for the ten rows from `first`. A row without a positive total strength keeps its
// ruled but empty block, so each specification stays at a fixed place on its page.
void kabeSiyoPage(InsatuEnv& e, int first) {
    const Project& p = e.p;
    const bool seimitu = p.SindanHohoNO == 2;
    PageFrame(e, {"□　壁仕様一覧　□", "壁　仕　様　一　覧"});
    Surface& s = e.s;
    s.setFontName(e.settei.InsatuFont);
    s.setFontSize(8);
    naka(e, 178, p.HokokusyoNO == 2 ? 7 : 12.5,
         seimitu ? "※基準耐力の合計が、14kNを超える場合は、14kNとする" : "※基準耐力の合計が、10kNを超える場合は、10kNとする",
         Yose::Right);

    s.setFontSize(9);
    constexpr double T = 15;
    yoko(e, T, 0, 180, kFuto);
    naka(e, 150, T + 3, "基準耐力", Yose::Centre);
    naka(e, 150, T + 6, "kN/m", Yose::Centre);
    if (seimitu) {
        naka(e, 170, T + 3, "基準剛性", Yose::Centre);
        naka(e, 170, T + 6, "kN/rad/m", Yose::Centre);
    }
    naka(e, 7.5, T + 4.5, "番号", Yose::Centre);
    naka(e, 22.5, T + 4.5, "位置", Yose::Centre);
    naka(e, 80, T + 4.5, "工　　　　法", Yose::Centre);

    for (int k = 0; k < 10; ++k) {
        const double y0 = T + 9 + 22.6 * k;
        const int row = first + k;
        // The block's contents come before its rules, because the grey fill would otherwise cover
        // the line along its upper edge.
        if (siyoNum(p.KabeSiyoData, siyo::SiyoKijunTairyoku, row) > 0) kabeSiyoGyo(e, row, y0);
        yoko(e, y0, 0, 180, kFuto);
        // These rules start at x 15 so that the number column stays one undivided cell beside the
        // four lines.
        for (double d : {5.6, 11.2, 16.8}) yoko(e, y0 + d, 15, 180, kHoso);
    }
    // Blocks repeat every 22.6 mm but are 22.4 mm high, so the foot is 15 + 9 + 203.4 + 22.4 =
    // 249.8 mm.
    const double B = T + 9 + 22.6 * 9 + 22.4;
    yoko(e, B, 0, 180, kFuto);
    tate(e, 0, T, B, kFuto);
    tate(e, 180, T, B, kFuto);
    for (double x : {15.0, 30.0, 140.0, 160.0}) tate(e, x, T, B, kHoso);
    s.setLineWidth(3);
    e.job.InsatuY = e.job.PrinTop + B;
}

// A range page that traps its own errors: the page is stamped and the chain goes on.
void rangePage(InsatuEnv& e, int first) {
    try {
        kabeSiyoPage(e, first);
    } catch (const std::exception&) {
        e.job.InsatuErrorFlag = true;
        InsatuErrorHyoji(e);
    }
}

// ---- the damper step ----

struct SeisinData {
    // The first index is the mounting (0 for one damper, 1 for two) and the second is the storey,
    // 1 to 3. Storey index 0 stays unused.
    std::array<std::array<int, 4>, 2> suX{}, suY{};
    bool sigutiAri = false, kabeAri = false;
    std::set<SeisinKabeSyurui> list;
};

// Reads the drawing rows and returns a fresh result without touching the job, which lets the page
// count and the damper step share it. A part that is switched off keeps its zero counts or empty
// list.
SeisinData seisinSyusyu(const Project& p) {
    SeisinData d;
    const CellTable& z = p.ZumenData;
    const int rows = zumenGyoSu(p);
    if (p.SeisinSigutiChk) {
        for (int r = 1; r <= rows; ++r) {
            if (z.num(col::ZumenSyubetu, r) != kind::SeisinSiguti) continue;
            const double kai = z.num(col::ZumenKai, r);
            // Comparing before the cast rejects fractions as well as other storeys: 2.5 is skipped
            // instead of being counted as storey 2, and the array index stays within 1 to 3.
            if (kai != 1 && kai != 2 && kai != 3) continue;
            const std::size_t s = std::size_t(kai);
            const double c = z.num(col::SigutiHaiti, r);
            // Odd codes count for X and even ones for Y; codes 4 to 7 are the two-damper mounting.
            // Code 6 on storey 2, for example, adds one to suY[1][2]. Any other code is ignored.
            if (c == 1 || c == 3) ++d.suX[0][s];
            else if (c == 0 || c == 2) ++d.suY[0][s];
            else if (c == 5 || c == 7) ++d.suX[1][s];
            else if (c == 4 || c == 6) ++d.suY[1][s];
        }
        for (int m = 0; m < 2; ++m)
            for (int s = 0; s < 4; ++s) d.sigutiAri = d.sigutiAri || d.suX[m][s] > 0 || d.suY[m][s] > 0;
    }
    if (p.SeisinKabeAri) {
        for (int r = 1; r <= rows; ++r) {
            if (z.num(col::ZumenSyubetu, r) != kind::SeisinKabe) continue;
            const std::string mei = z(col::ZumenMei, r).text();
            if (mei.empty() || z.num(col::KabeKijunTairyoku, r) == 0) continue;
            // The set keeps equal entries once, so a type placed many times takes a single line in
            // the list. Strength and stiffness are carried as stored text.
            d.list.insert({mei, z(col::KabeKijunTairyoku, r).text(), z(col::KabeKijunGosei, r).text()});
        }
        d.kabeAri = !d.list.empty();
    }
    return d;
}

// The damper list's pages for what the step collected, 0 when nothing is listed.
int seisinPageSu(const Project& p) {
    if (!p.SeisinSigutiChk && !p.SeisinKabeAri) return 0;
    const SeisinData d = seisinSyusyu(p);
    const bool siguti = p.SeisinSigutiChk && d.sigutiAri;
    const bool kabe = p.SeisinKabeAri && d.kabeAri;
    if (!siguti && !kabe) return 0;
    // The joint-type table shares the first page with the wall-type table, so only the wall-type
    // rows can add pages. A joint-type table alone takes one page.
    return kabe ? int(seisinKabePaging(siguti, int(d.list.size())).size()) : 1;
}

// ---- the damper list ----

// Wall-type table top (mm below PrinTop) on its first page and after a joint-type table.
constexpr double kSeisinKabeKaisi = 10, kSigutiHyoTaka = 57;

void seisinTitle(InsatuEnv& e) {
    PageFrame(e, {"□　制震金具一覧　□", "制　震　金　具　一　覧"});
    e.s.setFontName(e.settei.InsatuFont);
    e.s.setFontSize(9);
}

// Draws the joint-type table below S from the counts in the job, which SeisinItiranJunbi must have
// filled. Each mounting has an 18 mm block with three storey lines.
void sigutiHyo(InsatuEnv& e, double S) {
    const Project& p = e.p;
    const InsatuJob& j = e.job;
    const bool seimitu = p.SindanHohoNO == 2;
    const double A = S + 5;
    yoko(e, A, 0, 180, kFuto);
    naka(e, 15, A + 4, "制震金具（仕口タイプ）");
    naka(e, 90, A + 4, p.SeisinSigutiMei);
    yoko(e, A + 8, 0, 180, kFuto);
    naka(e, 7.5, A + 12, "凡例", Yose::Centre);
    naka(e, 37.5, A + 12, "取付個数/記号", Yose::Centre);
    naka(e, 80, A + 12, "Ｘ方向設置箇所", Yose::Centre);
    naka(e, 120, A + 12, "Ｙ方向設置箇所", Yose::Centre);
    naka(e, 150, A + 10.5, "基準耐力", Yose::Centre);
    naka(e, 150, A + 13.5, "kN", Yose::Centre);
    if (seimitu) {
        naka(e, 170, A + 10.5, "基準剛性", Yose::Centre);
        naka(e, 170, A + 13.5, "kN/rad", Yose::Centre);
    }
    const double H = A + 16;
    yoko(e, H, 0, 180, kFuto);
    static const char* const kKai[] = {"", "１階：", "２階：", "３階："};
    for (int m = 0; m < 2; ++m) {
        const double g = H + 18 * m;
        for (int i = 0; i < 3; ++i) {
            // Storeys run downwards from the third to the first, as in the building: i = 0 gives
            // storey 3.
            const int s = 3 - i;
            const double y = g + 3 + 6 * i;
            const int nx = j.SeisinSigutiSuX[std::size_t(m)][std::size_t(s)];
            const int ny = j.SeisinSigutiSuY[std::size_t(m)][std::size_t(s)];
            if (nx > 0) {
                naka(e, 65, y, kKai[s]);
                naka(e, 90, y, std::to_string(nx), Yose::Right);
            }
            if (ny > 0) {
                naka(e, 105, y, kKai[s]);
                naka(e, 130, y, std::to_string(ny), Yose::Right);
            }
        }
        const double y = g + 9;
        // The project stores the values of one damper, so the two-damper block prints twice the
        // strength and stiffness.
        const double bai = m == 0 ? 1 : 2;
        naka(e, 37.5, y, m == 0 ? "上下１個" : "上下２個", Yose::Centre);
        naka(e, 153, y, f2(p.SeisinSigutiTairyoku * bai), Yose::Right);
        if (seimitu) naka(e, 173, y, vb::CStr(p.SeisinSigutiGosei * bai), Yose::Right);
        // The legend triangle, pointing left; the two-damper one filled by upright strokes.
        e.s.setLineWidth(5);
        const double L = j.PrinLeft, T = j.PrinTop;
        e.s.line(L + 8, T + y - 2, L + 8, T + y + 2, kBlack);
        e.s.line(L + 8, T + y - 2, L + 6, T + y, kBlack);
        e.s.line(L + 8, T + y + 2, L + 6, T + y, kBlack);
        // Ten strokes 0.2 mm apart fill the triangle from its tip: stroke k reaches 0.2k mm up and
        // down, ending at the full 2 mm on the upright side.
        if (m == 1)
            for (int k = 1; k <= 10; ++k)
                e.s.line(L + 6 + 0.2 * k, T + y - 0.2 * k, L + 6 + 0.2 * k, T + y + 0.2 * k, kBlack);
    }
    // The storey rules cover only x 60 to 140, so the legend, mounting and value cells each span
    // all three storeys.
    for (double d : {6.0, 12.0, 24.0, 30.0}) yoko(e, H + d, 60, 140, kHoso);
    yoko(e, H + 18, 0, 180, kFuto);
    yoko(e, H + 36, 0, 180, kFuto);
    tate(e, 0, A, H + 36, kFuto);
    tate(e, 180, A, H + 36, kFuto);
    for (double x : {15.0, 60.0, 100.0, 140.0, 160.0}) tate(e, x, A + 8, H + 36, kHoso);
    // The foot lies 5 + 16 + 36 = 57 mm below S. That must stay equal to kSigutiHyoTaka, which
    // places the wall-type table and sets its first page's row count.
    e.job.InsatuY = j.PrinTop + H + 36;
}

// One page's part of the wall-type table from S: heading, rows `from`..`to` (1-based, entries
// beyond the list print empty), closing lines.
void kabeHyo(InsatuEnv& e, double S, const std::vector<const SeisinKabeSyurui*>& entries, int from, int to) {
    const bool seimitu = e.p.SindanHohoNO == 2;
    const double A = S + 5;
    yoko(e, A, 0, 180, kFuto);
    naka(e, 15, A + 4, "制震金具（壁取付タイプ）");
    yoko(e, A + 8, 0, 180, kFuto);
    naka(e, 7.5, A + 12, "凡例", Yose::Centre);
    naka(e, 77.5, A + 12, "製　品　名", Yose::Centre);
    naka(e, 150, A + 10.5, "基準耐力", Yose::Centre);
    naka(e, 150, A + 13.5, "kN/m", Yose::Centre);
    if (seimitu) {
        naka(e, 170, A + 10.5, "基準剛性", Yose::Centre);
        naka(e, 170, A + 13.5, "kN/rad/m", Yose::Centre);
    }
    // The rows start 5 + 16 = 21 mm below S, the same 21 that seisinKabePaging subtracts. Change
    // both together or the rows overrun the page.
    const double H = A + 16;
    yoko(e, H, 0, 180, kFuto);
    for (int jr = from; jr <= to; ++jr) {
        const double top = H + 6 * (jr - from);
        const double y = top + 3;
        if (jr > from) yoko(e, top, 15, 180, kHoso);
        if (jr <= int(entries.size())) {
            const SeisinKabeSyurui& k = *entries[std::size_t(jr - 1)];
            naka(e, 25, y, k.mei);
            naka(e, 153, y, f2(vb::Val(k.tairyoku)), Yose::Right);
            if (seimitu) naka(e, 173, y, k.gosei, Yose::Right);
        }
        // The legend diamond belongs to the table as a whole and is drawn beside row 1 only, so
        // continuation pages leave the legend column empty.
        if (jr == 1) {
            e.s.setLineWidth(kFuto);
            const double L = e.job.PrinLeft, T = e.job.PrinTop;
            e.s.line(L + 4.5, T + y, L + 7.5, T + y - 1.5, kBlack);
            e.s.line(L + 7.5, T + y - 1.5, L + 10.5, T + y, kBlack);
            e.s.line(L + 10.5, T + y, L + 7.5, T + y + 1.5, kBlack);
            e.s.line(L + 7.5, T + y + 1.5, L + 4.5, T + y, kBlack);
        }
    }
    const double B = H + 6 * (to - from + 1);
    yoko(e, B, 0, 180, kFuto);
    tate(e, 0, A, B, kFuto);
    tate(e, 180, A, B, kFuto);
    for (double x : {15.0, 140.0, 160.0}) tate(e, x, A + 8, B, kHoso);
    e.job.InsatuY = e.job.PrinTop + B;
}

}  // namespace

bool kabeSiyoHaniAri(const Project& p, int first) {
    for (int r = first; r < first + 10; ++r)
        if (siyoNum(p.KabeSiyoData, siyo::SiyoKijunTairyoku, r) > 0) return true;
    return false;
}

std::vector<int> seisinKabePaging(bool sigutiHyo, int entries) {
    // Rows fit from the heading's foot (table top + 21 mm) down to the content limit.
    auto fits = [](double S) { return gyoSuHairu(kNaiyoSoko - (S + 21), 6); };
    // Short lists are padded to ten rows. From S = 10 a page holds Int(246 / 6) = 41 rows; below a
    // joint-type table S is 67 and Int(189 / 6) = 31 fit. Fifty entries thus give 41 and 9, or 31
    // and 19 with the joint-type table.
    int rest = std::max(entries, 10);
    std::vector<int> pages;
    double S = sigutiHyo ? kSeisinKabeKaisi + kSigutiHyoTaka : kSeisinKabeKaisi;
    while (rest > 0) {
        const int n = std::min(rest, fits(S));
        pages.push_back(n);
        rest -= n;
        S = kSeisinKabeKaisi;
    }
    return pages;
}

bool SeisinItiranJunbi(InsatuEnv& e) {
    const Project& p = e.p;
    InsatuJob& j = e.job;
    // With both parts switched off the job's fields keep their earlier contents.
    // SeisinItiranInsatu therefore tests the project's switches as well as the job's flags.
    if (!p.SeisinSigutiChk && !p.SeisinKabeAri) return false;
    j.SeisinSigutiInsatuAri = j.SeisinKabeInsatuAri = false;
    SeisinData d = seisinSyusyu(p);
    if (p.SeisinSigutiChk) {
        j.SeisinSigutiSuX = d.suX;
        j.SeisinSigutiSuY = d.suY;
        j.SeisinSigutiInsatuAri = d.sigutiAri;
    }
    if (p.SeisinKabeAri) {
        // The list can be moved out before the flag is read, because kabeAri was worked out during
        // collection.
        j.List3 = std::move(d.list);
        j.SeisinKabeInsatuAri = d.kabeAri;
    }
    return j.SeisinSigutiInsatuAri || j.SeisinKabeInsatuAri;
}

void SeisinItiranInsatu(InsatuEnv& e) {
    try {
        const Project& p = e.p;
        const InsatuJob& j = e.job;
        const bool siguti = p.SeisinSigutiChk && j.SeisinSigutiInsatuAri;
        const bool kabe = p.SeisinKabeAri && j.SeisinKabeInsatuAri;
        seisinTitle(e);
        double S = kSeisinKabeKaisi;
        if (siguti) {
            sigutiHyo(e, S);
            S += kSigutiHyoTaka;
        }
        if (!kabe) return;
        std::vector<const SeisinKabeSyurui*> entries;
        // These pointers refer to the elements of the job's List3, so the list must not change
        // until the table is printed.
        for (const SeisinKabeSyurui& k : j.List3) entries.push_back(&k);
        int from = 1;
        bool firstPage = true;
        for (int n : seisinKabePaging(siguti, int(entries.size()))) {
            if (!firstPage) {
                e.s.newPage();
                seisinTitle(e);
                S = kSeisinKabeKaisi;
            }
            firstPage = false;
            // Row numbers run on across pages: with pages of 31 and 19 rows the calls cover 1 to
            // 31 and 32 to 50.
            kabeHyo(e, S, entries, from, from + n - 1);
            from += n;
        }
    } catch (const std::exception&) {
        e.job.InsatuErrorFlag = true;
        InsatuErrorHyoji(e);
    }
}

void KabeSiyoItiran11Insatu(InsatuEnv& e) { rangePage(e, 10); }
void KabeSiyoItiranAInsatu(InsatuEnv& e) { rangePage(e, 20); }
void KabeSiyoItiranKInsatu(InsatuEnv& e) { rangePage(e, 30); }

void KabeSiyoItiranInsatu(InsatuEnv& e) {
    const Project& p = e.p;
    const bool maru = e.ticked("Check9(6)"), eiji = e.ticked("Check9(7)");
    bool printed = false;
    // Starts a new page only after something has been printed, so the first part in use takes the
    // current page whichever it is.
    auto next = [&](void (*page)(InsatuEnv&)) {
        if (printed) e.s.newPage();
        page(e);
        printed = true;
    };
    if (maru && kabeSiyoHaniAri(p, 0)) {
        // Called directly and not through rangePage, so an error on the first range leaves this
        // function and the remaining parts are not printed.
        kabeSiyoPage(e, 0);
        printed = true;
    }
    if (maru && kabeSiyoHaniAri(p, 10)) next(KabeSiyoItiran11Insatu);
    if (eiji && kabeSiyoHaniAri(p, 20)) next(KabeSiyoItiranAInsatu);
    if (eiji && kabeSiyoHaniAri(p, 30)) next(KabeSiyoItiranKInsatu);
    if (SeisinItiranJunbi(e)) next(SeisinItiranInsatu);
}

// Counts without drawing or changing the job; each range in use adds one. With both boxes ticked,
// ranges ① and Ａ in use and a one-page damper list, the result is 3.
int KabeSiyoItiranPageSu(const InsatuEnv& e) {
    const Project& p = e.p;
    const bool maru = e.ticked("Check9(6)"), eiji = e.ticked("Check9(7)");
    if (!maru && !eiji) return 0;
    int n = 0;
    if (maru) n += int(kabeSiyoHaniAri(p, 0)) + int(kabeSiyoHaniAri(p, 10));
    if (eiji) n += int(kabeSiyoHaniAri(p, 20)) + int(kabeSiyoHaniAri(p, 30));
    return n + seisinPageSu(p);
}

void registerKabeSiyoPages(PageTable& t) {
    t.add("KabeSiyoItiranInsatu", {KabeSiyoItiranInsatu, KabeSiyoItiranPageSu});
}

}  // namespace kenmora
