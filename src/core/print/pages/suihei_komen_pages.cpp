// The horizontal-diaphragm section: the plan of each chosen level and the specification table with
// the floor-multiplier calculation. The plans take the regions (edges, box, label) and the brace
// circles from the board's renderers and draw them with the paper's own widths, colours and sizes;
// the table prints the diaphragm step's results and adds nothing but each region's two multipliers.
#include "print/pages/suihei_komen_pages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/hasu.h"
#include "base/vb.h"
#include "draw/bord_draw.h"
#include "board/yuka_hyoji.h"
#include "calc/suihei_komen_hyo.h"
#include "joints/kabe_syusyu.h"
#include "joints/nchi_bl.h"
#include "model/plan_services.h"
#include "print/page_frame.h"
#include "print/pages/heimenzu_pages.h"
#include "print/pages/hyo_moji.h"
#include "print/pages/keisan_hyo.h"
#include "print/plan/heimen_waku.h"

namespace kenmora {

namespace {

using bord::Seg;
using bord::zumenSeg;

// Prints the diaphragm plans and the specification table with its calculation. A plan sheet first
// fixes the storey in the job and sets up the plan, then draws walls, braces, regions, axis names
// and a note, with the drawing steps picking out their rows by that storey. For the table, the
// blocks are divided into pages before anything is drawn, and the same division supplies both the
// page count and the printed pages. That division works from heights alone, so its constants and
// formulas must agree with what the drawing functions return.
constexpr Rgb kHai{128, 128, 128};

// A number outside 0 to 4 gives an empty text instead of reading past the table.
const char* zenkakuSuji(int n) {
    static const char* const k[] = {"０", "１", "２", "３", "４"};
    return n >= 0 && n <= 4 ? k[n] : "";
}

// ---- plans ----

void kabeHasira(InsatuEnv& e) {
    Surface& s = e.s;
    const CellTable& z = e.p.ZumenData;
    const int n = zumenGyoSu(e.p);
    // The square is 100 on a side in plan units and centred on the given end point.
    auto kaku = [&](double x, double y) { s.filledBox(x - 50, y - 50, x + 50, y + 50, kBlack); };
    s.setLineWidth(10);
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenKai, r) != e.job.InsatuKai) continue;
        const double k = z.num(col::ZumenSyubetu, r);
        const Seg g = zumenSeg(z, r);
        // A wall gets its line and a square at both ends, a Tantyu row one square at its first
        // point; other kinds are skipped.
        if (k == kind::TairyokuKabe) {
            s.line(g.x1, g.y1, g.x2, g.y2, kBlack);
            kaku(g.x1, g.y1);
            kaku(g.x2, g.y2);
        } else if (k == kind::Tantyu) {
            kaku(g.x1, g.y1);
        }
    }
}

// Without colour output the stored colour gives way to one grey, so braces and region edges look
// alike in tone.
Rgb senIro(const InsatuEnv& e, int r) {
    return e.colour() ? bord::iro(e.p.ZumenData.toInt(col::ZumenIro, r)) : kHai;
}

void hiutiHari(InsatuEnv& e) {
    Surface& s = e.s;
    const CellTable& z = e.p.ZumenData;
    const int n = zumenGyoSu(e.p);
    s.setLineWidth(15);
    // With a transparent fill the circles do not cover the lines already drawn beneath them.
    s.setFillStyle(FillStyle::Transparent);
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenKai, r) != e.job.InsatuKai || z.num(col::ZumenSyubetu, r) != kind::HiutiHari) continue;
        const Seg g = zumenSeg(z, r);
        const Rgb c = senIro(e, r);
        s.line(g.x1, g.y1, g.x2, g.y2, c);
        // The circles are optional: when hiutiMaru yields none for this segment, the line stands
        // alone.
        if (const auto m = hiutiMaru(g.x1, g.y1, g.x2, g.y2))
            for (const Kado& k : *m) s.circle(k.x, k.y, 75, c);
    }
}

void ryoiki(InsatuEnv& e) {
    Surface& s = e.s;
    InsatuJob& j = e.job;
    const CellTable& z = e.p.ZumenData;
    for (const YukaGouseiRyoiki& g : yukaGouseiRyoiki(e.p, j.InsatuKai)) {
        s.setLineWidth(20);
        // The region lists row numbers of ZumenData, so its edges are drawn from the same table as
        // the walls.
        for (int r : g.rows) {
            const Seg l = zumenSeg(z, r);
            s.line(l.x1, l.y1, l.x2, l.y2, senIro(e, r));
        }
        s.setForeColor(kBlack);
        s.setFontName(e.settei.InsatuFont);
        s.setFontBold(true);
        // The size is divided by the plan scale to offset it: at a scale of 0.5 the font is set to
        // 32.
        s.setFontSize(16 / j.HeimenSyukusyaku);
        const Kado c = g.centre();
        measure(e, g.label);
        if (!g.label.empty()) s.printAt(c.x - j.MojiHaba / 2, c.y + j.MojiTaka / 2, g.label);
        // Bold is switched off again so that the axis names and the note do not inherit it.
        s.setFontBold(false);
    }
}

void jikuMei(InsatuEnv& e) {
    const Project& p = e.p;
    if (p.SetugoKeisanUMU != 1 || p.TorisinSu == 0) return;
    Surface& s = e.s;
    InsatuJob& j = e.job;
    const CellTable& t = p.TorisinData;
    s.setFontName(e.proportionalFont());
    s.setFontSize(8 / j.HeimenSyukusyaku);
    s.setForeColor(kBlack);
    // Rows are read from 1, so the last usable index is rows() - 1; the minimum guards against a
    // count larger than the table.
    const int n = std::min<int>(p.TorisinSu, t.rows() - 1);
    std::string mei;
    for (int r = 1; r <= n; ++r) {
        const int syubetu = t.toInt(torisin::TorisinSyubetu, r);
        if (syubetu != 1 && syubetu != 2) continue;
        // The previous name is passed in along with the row, so the rows must be taken in order.
        // Rows of other kinds are skipped before this and leave the name unchanged.
        mei = torisinMei(p, syubetu, t.toInt(torisin::TorisinNo, r), t(torisin::TorisinNiniMei, r), mei);
        if (mei.empty()) continue;
        measure(e, mei);
        // Kind 1 is centred on its X position along one horizontal edge of the plan; kind 2 is
        // centred on its Y position and ends 150 inside the right edge.
        if (syubetu == 1)
            s.printAt(t.num(torisin::TorisinX1, r) - j.MojiHaba / 2, -j.HeimenHanTaka + 50 + j.MojiTaka, mei);
        else
            s.printAt(j.HeimenHanHaba - 150 - j.MojiHaba, t.num(torisin::TorisinY1, r) + j.MojiTaka / 2, mei);
    }
}

void komenzuSheet(InsatuEnv& e, int kai) {
    Surface& s = e.s;
    InsatuJob& j = e.job;
    j.HeimenBairitu = 1;
    // The title counts one above the storey index, so storey 1 is headed with a full-width 2.
    const std::string t = std::string(zenkakuSuji(kai + 1)) + " 層 水 平 構 面 図";
    PageFrame(e, {"□　" + t + "　□", t});
    s.setFontName(e.settei.InsatuFont);
    s.setFontSize(9);
    j.InsatuY = j.PrinTop + 13;
    measure(e, "( 長さの単位：㎜ )");
    s.printAt(j.PrinLeft + 165 - j.MojiHaba, j.InsatuY - j.MojiTaka / 2, "( 長さの単位：㎜ )");

    // Must be set before the calls below: the wall, brace and region steps all select by
    // InsatuKai.
    j.InsatuKai = kai;
    InsatuHeimenA4(e);
    s.setLineStyle(LineStyle::Solid);
    // A project without drawing rows still gets its axis names and the note.
    if (e.p.ZumenDataSu != 0) {
        kabeHasira(e);
        hiutiHari(e);
        ryoiki(e);
    }
    jikuMei(e);
    // The note keeps the font the step before it left; its height is negative in plan units.
    s.setFontSize(10.5);
    const char* note = "丸数字は水平構面番号を示す";
    const double h = s.textHeight(note);
    measure(e, note);
    s.printAt(-j.MojiHaba / 2, -j.HeimenHanTaka - 1000 + h / 2, note);
}

int komenzuPages(const InsatuEnv& e) {
    int n = 0;
    const int top = std::min(e.p.KaisuNO + 1, 3);
    // A storey counts when its flag, at index s + 2, is set and its floor area is not zero. With
    // KaisuNO 1, storeys 1 and 2 are tested through flags 3 and 4.
    for (int s = 1; s <= top; ++s)
        if (e.storey(s + 2) && e.p.YukaMenseki[std::size_t(s)] != 0) ++n;
    return n;
}

// ---- specification table ----

constexpr double kT = 16;         // top of the specification table, from PrinTop
constexpr double kGyo = 3.5;      // line pitch of the calculation
constexpr double kTuzukiB = 12;   // a continuation page's frame starts at kTuzukiB + 4 = kT

// Must equal the bottom siyoHyo returns: 172 without the special rows, 202 with them. The page
// division relies on it before the table is drawn.
double siyoSoko(const Project& p) { return kT + (tokusyuSiyoAri(p) ? 186 : 156); }
// Mirrors the return value of keisanMidasi. From 172 the first block starts at 195.5; on a
// continuation page, from 12, it starts at 35.5.
double hontaiUe(double B) { return B + 12 + 11.5; }

double tokusyuBairitu(const Project& p, int k) { return vb::Val(p.TokusyuYukaBairitu(1, k).text()); }

std::string tokusyuMei(const Project& p, int k) {
    const Cell& c = p.TokusyuYukaBairitu(0, k);
    // A cell holding the number 0 counts as unnamed and gives an empty text, so no stray 0 is
    // printed; a string is returned as it stands.
    return c.isString() || vb::Val(c.text()) != 0 ? c.text() : std::string();
}

void tateMoji(InsatuEnv& e, double y, std::initializer_list<const char*> moji) {
    for (const char* m : moji) {
        hyo::naka(e, 25, y, m, hyo::Yose::Centre);
        y += 3;
    }
}

// The gap from 20 to 30 keeps the rule out of the column with the vertical group names.
void kugiri(InsatuEnv& e, double y, int w) {
    hyo::yoko(e, y, 0, 20, w);
    hyo::yoko(e, y, 30, 180, w);
}

double siyoHyo(InsatuEnv& e) {
    Surface& s = e.s;
    const Project& p = e.p;
    using namespace suihei_komen_hyo;
    const double T = kT;
    s.setFontSize(9);
    hyo::yoko(e, T, 0, 180, 6);
    hyo::naka(e, 5, T + 3, "使用", hyo::Yose::Centre);
    hyo::naka(e, 15, T + 3, "番号", hyo::Yose::Centre);
    hyo::naka(e, 95, T + 3, "水平構面の仕様", hyo::Yose::Centre);
    hyo::naka(e, 170, T + 3, "床倍率", hyo::Yose::Centre);
    hyo::yoko(e, T + 6, 0, 180, 6);
    // Numbering runs on from the panel rows into the brace rows, while the two groups keep their
    // used flags in separate arrays with their own offsets. The fixed rules below fit 25 rows: row
    // 25 ends at T + 156.
    for (int r = 1; r <= kMenzaiSu + kHiutiSu; ++r) {
        const Siyo& siyo = r <= kMenzaiSu ? kMenzai[std::size_t(r - 1)] : kHiuti[std::size_t(r - 1 - kMenzaiSu)];
        const bool used = r <= kMenzaiSu ? p.SuiheiKomenSiyoUmu2[std::size_t(r - 1)] == 1
                                         : p.SuiheiKomenSiyoUmu1[std::size_t(r - kHiutiNo0)] == 1;
        const double y = T + 6 * r + 3;
        s.setFontSize(9);
        if (used) hyo::naka(e, 5, y, "★", hyo::Yose::Centre);
        hyo::naka(e, 15, y, std::to_string(r), hyo::Yose::Centre);
        s.setFontSize(8);
        hyo::naka(e, 32, y, siyo.siyo);
        s.setFontSize(9);
        hyo::naka(e, 170, y, siyo.hyoji, hyo::Yose::Centre);
    }
    s.setFontSize(9);
    tateMoji(e, T + 9, {"面", "材", "張", "り", "床", "面"});
    tateMoji(e, T + 81, {"面", "材", "張", "り", "屋", "根", "面"});
    tateMoji(e, T + 105, {"火", "打", "ち", "水", "平", "構", "面"});
    for (int r = 1; r <= 24; ++r) kugiri(e, T + 6 * r + 6, 3);
    // These heavy rules run the full width and close the groups after rows 12 and 16, at 6 * 12 +
    // 6 = 78 and 6 * 16 + 6 = 102.
    hyo::yoko(e, T + 78, 0, 180, 6);
    hyo::yoko(e, T + 102, 0, 180, 6);
    hyo::yoko(e, T + 156, 0, 180, 6);
    double B = T + 156;
    if (tokusyuSiyoAri(p)) {
        // All five special rows are printed once one of them has a multiplier. They carry the
        // numbers 31 to 35 and take their flags from indices 17 to 21.
        for (int k = 1; k <= 5; ++k) {
            const double y = T + 153 + 6 * k;
            s.setFontSize(9);
            if (p.SuiheiKomenSiyoUmu2[std::size_t(16 + k)] == 1) hyo::naka(e, 5, y, "★", hyo::Yose::Centre);
            hyo::naka(e, 15, y, std::to_string(30 + k), hyo::Yose::Centre);
            s.setFontSize(8);
            hyo::naka(e, 32, y, tokusyuMei(p, k - 1));
            s.setFontSize(9);
            const double b = tokusyuBairitu(p, k - 1);
            // A row without a positive multiplier keeps its cell blank instead of showing 0.00.
            if (b > 0) hyo::naka(e, 170, y, vb::Format(b, "0.00"), hyo::Yose::Centre);
        }
        tateMoji(e, T + 162, {"特", "殊", "水", "平", "構", "面"});
        for (int k = 1; k <= 4; ++k) kugiri(e, T + 156 + 6 * k, 6);
        hyo::yoko(e, T + 186, 0, 180, 6);
        B = T + 186;
    }
    for (double x : {0.0, 10.0, 20.0, 30.0, 160.0, 180.0}) hyo::tate(e, x, T, B, 6);
    return B;
}

// The heading of the calculation from B; returns the top of its first block.
double keisanMidasi(InsatuEnv& e, double B) {
    Surface& s = e.s;
    hyo::yoko(e, B + 4, 0, 180, 6);
    s.setFontSize(10.5);
    hyo::naka(e, 90, B + 8, "床 倍 率 の 算 定", hyo::Yose::Centre);
    s.setFontSize(9);
    const double C = B + 12;
    hyo::yoko(e, C, 0, 180, 6);
    const struct {
        double x;
        const char* t;
    } midasi[] = {{10, "階"},       {30, "床面積"},   {50, "面材倍率"},   {70, "火打倍率"},
                  {90, "合計倍率"}, {110, "面材面積"}, {130, "面材性能"}, {160, "平均床倍率"}};
    for (const auto& m : midasi) hyo::naka(e, m.x, C + 3.5, m.t, hyo::Yose::Centre);
    hyo::naka(e, 30, C + 8, "(㎡)", hyo::Yose::Centre);
    hyo::naka(e, 110, C + 8, "(㎡)", hyo::Yose::Centre);
    hyo::yoko(e, C + 11.5, 0, 180, 3);
    // The division into pages assumes this height through hontaiUe; a change to the heading has to
    // be made in both places.
    return C + 11.5;
}

std::string f2(double v) { return vb::Format(v, "0.00"); }

// One page's blocks from y0; returns the bottom rule.
double keisanBubun(InsatuEnv& e, double y0, const std::vector<YukaBairituBubun>& bubun) {
    const Project& p = e.p;
    for (std::size_t b = 0; b < bubun.size(); ++b) {
        const YukaBairituBubun& u = bubun[b];
        const std::size_t s = std::size_t(u.kai);
        const double y1 = y0 + kGyo;
        const std::string kai = std::string(zenkakuSuji(u.kai)) + "階";
        hyo::naka(e, 10, y1, kai, hyo::Yose::Centre);
        // The area belongs to the whole storey, so a part continued on another page does not
        // repeat it, though the storey name is printed again.
        if (u.head) {
            const double menseki = p.UtiwakeMensekiChk ? p.UtiwakeHituyoMenseki[s] : p.YukaMenseki[s];
            hyo::naka(e, 35, y1, f2(menseki), hyo::Yose::Right);
        }
        for (std::size_t k = 0; k < u.lines.size(); ++k) {
            // The lines hold indices into the result arrays, whose second index is the storey.
            const std::size_t i = std::size_t(u.lines[k]);
            const double y = y1 + kGyo * double(k);
            const double men = p.SuiheiKomenBairitu[i][s], hiuti = p.SuiheiKomenKasanBairitu[i][s];
            // A zero multiplier is left blank, but the sum is printed regardless: 2.00 and 0.30
            // give 2.30, 2.00 and a blank give 2.00.
            if (men > 0) hyo::naka(e, 50, y, f2(men), hyo::Yose::Centre);
            if (hiuti > 0) hyo::naka(e, 70, y, f2(hiuti), hyo::Yose::Centre);
            hyo::naka(e, 90, y, f2(men + hiuti), hyo::Yose::Centre);
            hyo::naka(e, 115, y, f2(p.SuiheiKomenMenseki[i][s]), hyo::Yose::Right);
            hyo::naka(e, 135, y, f2(p.SuiheiKomenBairituMenseki[i][s]), hyo::Yose::Right);
        }
        if (u.head) hyo::naka(e, 160, y1, f2(p.SuiheiKomenGokei[4][s]), hyo::Yose::Centre);
        // A part takes 3.5 for each line plus 3.5 more: three lines from 35.5 end at 49.5. An
        // empty storey counts as one line, as in yukaBairituPages.
        const double end = y1 + kGyo * double(std::max<std::size_t>(u.lines.size(), 1));
        // The heavy rule closes the table, either at the end of storey 1 or at the last part on
        // the page.
        const bool soko = (u.kai == 1 && u.tail) || b + 1 == bubun.size();
        hyo::yoko(e, end, 0, 180, soko ? 6 : 3);
        y0 = end;
    }
    return y0;
}

void keisanWaku(InsatuEnv& e, double B, double soko) {
    hyo::tate(e, 0, B + 4, soko, 6);
    hyo::tate(e, 180, B + 4, soko, 6);
    // The inner lines start 8 below the outer ones, so the title across the top stays undivided.
    for (double x : {20.0, 40.0, 60.0, 80.0, 100.0, 120.0, 140.0}) hyo::tate(e, x, B + 12, soko, 3);
}

void siyoFrame(InsatuEnv& e) {
    PageFrame(e, {"□　水平構面の仕様　□", "水 平 構 面 の 仕 様"});
    e.s.setFontName(e.settei.InsatuFont);
}

}  // namespace

// A name alone does not bring up the special block; a positive multiplier is needed. Both the
// height forecast and the table ask here, so they agree.
bool tokusyuSiyoAri(const Project& p) {
    for (int k = 0; k < 5; ++k)
        if (tokusyuBairitu(p, k) > 0) return true;
    return false;
}

std::vector<std::vector<YukaBairituBubun>> yukaBairituPages(const Project& p) {
    // Starting with one page guarantees a first page to carry the specification table, even if the
    // first block has to move on.
    std::vector<std::vector<YukaBairituBubun>> pages(1);
    double y = hontaiUe(siyoSoko(p));
    const double tuzukiUe = hontaiUe(kTuzukiB);
    const int top = std::clamp(int(p.KaisuNO), 0, 2) + 1;
    for (int kai = top; kai >= 1; --kai) {
        const std::size_t s = std::size_t(kai);
        std::vector<int> lines;
        // Entries whose multiplied area is not positive get no line in the calculation.
        for (int i = 0; i < int(p.SuiheiKomenBairituMenseki.size()); ++i)
            if (p.SuiheiKomenBairituMenseki[std::size_t(i)][s] > 0) lines.push_back(i);
        const std::size_t n = std::max<std::size_t>(lines.size(), 1);  // an empty block keeps one line
        std::size_t k = 0;
        while (k < n) {
            // A part of m lines ends at y + 3.5 (m + 1).
            const int fit = gyoSuHairu(kNaiyoSoko - y, kGyo) - 1;
            // Not even one line fits, so the same storey is tried again on a fresh page. The loop
            // ends only because a fresh page, starting at 35.5, has room for at least one line;
            // the constants must keep that true.
            if (fit < 1) {
                pages.emplace_back();
                y = tuzukiUe;
                continue;
            }
            const std::size_t m = std::min(n - k, std::size_t(fit));
            YukaBairituBubun u;
            u.kai = kai;
            // For an empty storey the part keeps no lines although n is 1, so it takes up height
            // without reading a result.
            if (!lines.empty()) u.lines.assign(lines.begin() + std::ptrdiff_t(k), lines.begin() + std::ptrdiff_t(k + m));
            u.head = k == 0;
            u.tail = k + m == n;
            pages.back().push_back(std::move(u));
            y += kGyo * double(m + 1);
            k += m;
            // Lines left over mean this page is full, so the next part opens a new one.
            if (k < n) {
                pages.emplace_back();
                y = tuzukiUe;
            }
        }
    }
    return pages;
}

// Counting through the same division that is printed keeps the announced number of pages equal to
// the real one.
int SuiheiKomenSiyoPageSu(const Project& p) { return int(yukaBairituPages(p).size()); }

int SuiheiKomenzuPageSu(const InsatuEnv& e) { return komenzuPages(e); }

void SuiheiKomenzuInsatu(InsatuEnv& e) {
    planKaiLoop(e, 3, [&](int s) { komenzuSheet(e, s); });
}

void SuiheiKomenSiyoInsatu(InsatuEnv& e) {
    const auto pages = yukaBairituPages(e.p);
    for (std::size_t n = 0; n < pages.size(); ++n) {
        // The break comes before the second and later pages, so the first is drawn on the page
        // already open.
        if (n > 0) e.s.newPage();
        siyoFrame(e);
        // The specification table appears on the first page alone. Later pages start from
        // kTuzukiB, the value the division used for them.
        const double B = n == 0 ? siyoHyo(e) : kTuzukiB;
        // The heading is the inner call, so it is drawn first and hands its bottom to the blocks
        // as their top.
        const double soko = keisanBubun(e, keisanMidasi(e, B), pages[n]);
        keisanWaku(e, B, soko);
        e.job.InsatuY = e.job.PrinTop + soko;
    }
}

// Pairs a page name with its print function and its page counter; a change to what a function
// prints must be matched in its counter.
void registerSuiheiKomenPages(PageTable& t) {
    t.add("SuiheiKomenzuInsatu", {SuiheiKomenzuInsatu, komenzuPages});
    t.add("SuiheiKomenSiyoInsatu", {SuiheiKomenSiyoInsatu, [](const InsatuEnv& e) { return SuiheiKomenSiyoPageSu(e.p); }});
}

}  // namespace kenmora
