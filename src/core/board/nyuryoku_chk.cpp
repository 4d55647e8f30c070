/*
 * Warns about doubtful plan data before a save, a print, the results or a frame view.
 * NyuryokuChkJun chooses the checks and their order from the caller's name, and JikugumiChkHiraku
 * places the frame checks around the opening itself. The checks scan the rows of ZumenData up to
 * zumenGyoSu and report through Messages; they return no verdict, so a warning by itself stops
 * nothing. Element rows are only read, but NyuryokuFutekiChk switches on display flags so that the
 * limit lines it refers to are drawn. KaikoRenzokuChk belongs to neither sequence.
 */
#include "board/nyuryoku_chk.h"

#include <algorithm>
#include <cmath>

#include "base/messages.h"
#include "base/vb.h"
#include "settings/settei.h"
#include "calc/kabe_siyo.h"
#include "calc/renzoku_kabe.h"

namespace kenmora {

namespace {

// Full-width storey digits with an empty slot 0, so the storey number is the index. There is no
// text past 3, so storey numbers read from rows are clamped first.
const char* const kKaiZen[4] = {"", "１", "２", "３"};

int kaiOf(const CellTable& z, int r) { return z.toInt(col::ZumenKai, r); }

// Collects one flag per storey, indexed by the storey number. The filter receives a wall's two
// ends and picks the direction, so the three checks below share the length and brace test.
template <class Filter>
SujikaiTanKabe tanKabe(const Project& p, Filter filter) {
    SujikaiTanKabe f{};
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r) {
        if (!z(col::ZumenSyubetu, r).equals(kind::TairyokuKabe)) continue;
        const double x1 = z.num(1, r), y1 = z.num(2, r), x2 = z.num(3, r), y2 = z.num(4, r);
        if (!filter(x1, y1, x2, y2)) continue;
        const double l = segmentNagasa(x1, y1, x2, y2);
        const double sj = z.num(col::SujikaiHoko, r);
        const int kai = kaiOf(z, r);
        // The limit is 899 although the message speaks of 900, so a wall of 899.5 is not flagged.
        // A 455 wall with brace code 3 on storey 2 sets flag 2; codes outside 1 to 9 or with a
        // fraction are ignored.
        if (l < 899 && sj >= 1 && sj <= 9 && vb::isWhole(sj) && kai >= 1 && kai <= 3) f[std::size_t(kai)] = true;
    }
    return f;
}

void chui(Messages& msg, const std::string& text, const std::string& title = "注意") { msg.warn(text, title); }

// The floor kinds, which the test for elements far outside the building leaves out.
bool yukaHen(int k) {
    return k == kind::SikakuYuka || k == kind::SankakuYuka || k == kind::BalSikakuYuka || k == kind::BalSankakuYuka;
}

}  // namespace

// Compares the stored y values exactly, without a tolerance; a wall even slightly off the axis is
// left to SujikaiTanKabeChkNaname.
SujikaiTanKabe SujikaiTanKabeChkX(const Project& p) {
    return tanKabe(p, [](double, double y1, double, double y2) { return y1 == y2; });
}
SujikaiTanKabe SujikaiTanKabeChkY(const Project& p) {
    return tanKabe(p, [](double x1, double, double x2, double) { return x1 == x2; });
}
// Takes the walls that both axis checks leave out, so no wall is reported under two directions by
// this one and another.
SujikaiTanKabe SujikaiTanKabeChkNaname(const Project& p) {
    return tanKabe(p, [](double x1, double y1, double x2, double y2) { return x1 != x2 && y1 != y2; });
}

// kai indexes the text table without a range check and must be 1 to 3, as the loop in
// SujikaiTanKabeKeikoku ensures.
std::string sujikaiTanKabeText(const char* hoko, int kai) {
    static const char* const k[4] = {"", "１階", "２階", "３階"};
    return std::string(hoko) + k[kai] +
           "で\r\n900mm未満の壁に、筋かいがあります。\r\nその壁を耐力壁として評価している場合は、\r\n修正が必要です。";
}

// Shows a separate message for each flagged storey, from the lowest up, so one call can show three
// in a row.
void SujikaiTanKabeKeikoku(Messages& msg, const SujikaiTanKabe& flags, const char* hoko) {
    for (int s = 1; s <= 3; ++s)
        if (flags[std::size_t(s)]) msg.warn(sujikaiTanKabeText(hoko, s), "筋かい壁長さの確認");
}

// A single DesumiHasira row on any storey is enough to silence this warning. It also stays silent
// while there are no elements or no axis lines.
void DesumiHasiraChk(const Project& p, Messages& msg) {
    if (p.ZumenDataSu <= 0 || p.TorisinSu <= 0) return;
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r)
        if (p.ZumenData(col::ZumenSyubetu, r).equals(kind::DesumiHasira)) return;
    chui(msg,
         "出隅柱が、１つも指定されていません。\r\n\r\nこのままでは、軸組図に表示される両端柱を、出隅柱として、計算します。"
         "\r\n\r\n必要ならば、各階共「柱入力」「出隅柱」で、指定してください。\r\n\r\n指定された柱だけを、出隅柱として、計算します。",
         "出隅柱無");
}

// Modes 1, 2 and 3 are the X, Y and oblique frames; any other mode shows nothing.
void JikugumiSujikaiChk(const Project& p, Messages& msg, int mode) {
    if (mode == 1) SujikaiTanKabeKeikoku(msg, SujikaiTanKabeChkX(p), "Ｘ方向");
    else if (mode == 2) SujikaiTanKabeKeikoku(msg, SujikaiTanKabeChkY(p), "Ｙ方向");
    else if (mode == 3) SujikaiTanKabeKeikoku(msg, SujikaiTanKabeChkNaname(p), "斜め方向");
}

// The brace warnings appear before the frame opens, and only if jikugumiHirakeru says it can. The
// corner-column warning waits until JikugumiHiraku has succeeded, so a failed opening does not
// show it.
bool JikugumiChkHiraku(FrameEnv& e, int mode) {
    if (jikugumiHirakeru(e.p, mode)) JikugumiSujikaiChk(e.p, e.msg, mode);
    if (!JikugumiHiraku(e, mode)) return false;
    DesumiHasiraChk(e.p, e.msg);
    return true;
}

void KaikoSujikaiChk(Project& p, const SetteiData& settei, Messages& msg) {
    (void)settei;
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    // KaisuNO is one less than the number of storeys, so a value of 1 checks storeys 1 and 2; the
    // cap keeps k inside kKaiZen.
    for (int k = 1; k <= std::min(p.KaisuNO + 1, 3); ++k) {
        bool mark = false;
        // The scan ends at the first match, which gives at most one message per storey however
        // many walls qualify.
        for (int r = 1; r <= n && !mark; ++r) {
            if (kaiOf(z, r) != k || !z(col::ZumenSyubetu, r).equals(kind::TairyokuKabe) || z.num(col::KabeKaiko, r) <= 0)
                continue;
            // ZumenNo counts from 1 and the rows of KabeSiyoData from 0, so number 1 reads row 0.
            // A number of 0 or one past the table is skipped.
            const int gyo = z.toInt(col::ZumenNo, r) - 1;
            if (gyo < 0 || gyo >= p.KabeSiyoData.rows()) continue;
            const double s = p.KabeSiyoData.num(siyo::SiyoSujikaiSyurui, gyo);
            mark = s == 1 || s == 2;
        }
        if (mark)
            chui(msg, std::string(kKaiZen[k]) +
                          "階の有開口壁に、\r\n「筋かい有」の壁が、使用されています。\r\n\r\n一般診断では、計算に支障はありませんが、"
                          "\r\n精密診断では、計算に支障が出ます。");
    }
}

std::string gaibuHokoText(int kai, const std::string& hoko) {
    return std::string(kKaiZen[std::clamp(kai, 1, 3)]) + "階で、建物外周より" + hoko + "方向に、";
}

// Runs its parts in a fixed order, and each part warns at most once. The redraw callback may be
// empty; the flags are then still set.
void NyuryokuFutekiChk(Project& p, const SetteiData& settei, Messages& msg,
                       const std::function<void(Project&)>& HeimenSaihyoji) {
    // A line the check ticks is drawn before its warning shows.
    auto tick = [&](bool& shown) {
        // A flag that is already on means the line is on screen, so the redraw is skipped. Nothing
        // here switches the flag off again.
        if (shown) return;
        shown = true;
        if (HeimenSaihyoji) HeimenSaihyoji(p);
    };
    if (p.ZumenDataSu <= 0) return;
    // An extent of 0 on storey 1 is taken as not set and ends the whole check, including the range
    // and room-name parts that do not use the extents.
    if (p.HeimenMinX[1] == 0 || p.HeimenMaxX[1] == 0 || p.HeimenMinY[1] == 0 || p.HeimenMaxY[1] == 0) return;
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    const int top = std::clamp(p.KaisuNO + 1, 1, 3);
    double minX = p.HeimenMinX[1], maxX = p.HeimenMaxX[1], minY = p.HeimenMinY[1], maxY = p.HeimenMaxY[1];
    if (top > 1) {
        // The limits are the union over the storeys, so an upper storey that projects beyond the
        // first moves them outward.
        for (int s = 2; s <= top; ++s) {
            minX = std::min(minX, p.HeimenMinX[std::size_t(s)]);
            maxX = std::max(maxX, p.HeimenMaxX[std::size_t(s)]);
            minY = std::min(minY, p.HeimenMinY[std::size_t(s)]);
            maxY = std::max(maxY, p.HeimenMaxY[std::size_t(s)]);
        }
    }
    // 1. Elements 3 m outside the building.
    for (int r = 1; r <= n; ++r) {
        if (yukaHen(z.toInt(col::ZumenSyubetu, r))) continue;
        // Columns 1 to 4 hold X1, Y1, X2 and Y2; one end outside is enough.
        const double xs[2] = {z.num(1, r), z.num(3, r)}, ys[2] = {z.num(2, r), z.num(4, r)};
        auto any = [](const double* v, auto pred) { return pred(v[0]) || pred(v[1]); };
        std::string hoko;
        // Left is tested before right, and exactly 3000 outside still passes. With minX 1000, an x
        // of -2500 is beyond the limit of -2000 and gives left; the vertical part is then added if
        // an end is merely past minY or maxY, with no 3 m margin.
        const bool hidari = any(xs, [&](double x) { return x < minX - 3000; });
        const bool migi = !hidari && any(xs, [&](double x) { return x > maxX + 3000; });
        if (hidari || migi) {
            hoko = hidari ? "左" : "右";
            if (any(ys, [&](double y) { return y < minY; })) hoko += "下";
            else if (any(ys, [&](double y) { return y > maxY; })) hoko += "上";
        } else {
            // Reached only when neither end is too far out sideways, so here the vertical side
            // must exceed 3 m and the horizontal word needs no margin.
            const bool sita = any(ys, [&](double y) { return y < minY - 3000; });
            const bool ue = !sita && any(ys, [&](double y) { return y > maxY + 3000; });
            if (!sita && !ue) continue;
            if (any(xs, [&](double x) { return x < minX; })) hoko = "左";
            else if (any(xs, [&](double x) { return x > maxX; })) hoko = "右";
            hoko += sita ? "下" : "上";
        }
        // The line is switched on and redrawn before the warning appears, so the user sees it
        // behind the message. The break below limits this part to the first offending row.
        tick(p.display.m_hyoji_TatemonogaiData);
        chui(msg, gaibuHokoText(kaiOf(z, r), hoko) +
                      "３ｍ以上離れて、壁等が存在しています。\r\n\r\n不適切な入力では、ないでしょうか？\r\n\r\n"
                      "「編集」「建物外周３ｍ超DATA削除」で削除が、可能です。");
        break;
    }
    // 2. Outside the display range.
    const double lim = settei.HyojiZahyo;
    // This limit is measured from the origin, not from the building, and floors count here too. A
    // coordinate exactly on the limit passes.
    for (int r = 1; r <= n; ++r) {
        if (std::fabs(z.num(1, r)) > lim || std::fabs(z.num(2, r)) > lim || std::fabs(z.num(3, r)) > lim ||
            std::fabs(z.num(4, r)) > lim) {
            tick(p.display.m_hyoji_HyojiZahyo);
            chui(msg,
                 "表示座標範囲線より外部に床・壁等が存在しています。\r\n\r\n不適切な入力では、ないでしょうか？\r\n\r\n"
                 "「編集」「表示座標範囲線外削除」で削除が、可能です。\r\n\r\n又は、「環境設定」「表示座標範囲の設定」で、"
                 "\r\n\r\n範囲を変更してください。");
            break;
        }
    }
    // 3..6. Room names that do not fit their storey.
    auto first = [&](auto pred) {
        // Returns the first matching row, or 0 for none; rows start at 1, so the result also works
        // as a condition. Only SikakuYuka rows are searched for names.
        for (int r = 1; r <= n; ++r)
            if (z(col::ZumenSyubetu, r).equals(kind::SikakuYuka) && pred(z(col::ZumenMei, r).text(), kaiOf(z, r))) return r;
        return 0;
    };
    auto keikoku = [&](const std::string& a, const std::string& b, const std::string& c) {
        chui(msg, a + "\r\n\r\n" + b + "\r\n\r\n" + c + "\r\n");
    };
    const std::string kt = kKaiZen[top];
    // Only the top storey is tested, since the same name on a lower storey is acceptable.
    if (first([&](const std::string& m, int k) { return k == top && m == "Bal"; }))
        keikoku(kt + "階に、「Bal」が存在しています。",
                "これは、" + kt + "階屋根の位置に、バルコニーが存在することになるので、不適切な入力です。",
                "操作説明書「バルコニーと小屋裏物置面積」を参照後、削除するか、室名を変更してください。");
    // Names are compared whole and by exact characters, so half-width and full-width spellings are
    // listed separately.
    static const char* const kOh[] = {"OH", "oh", "Oh", "ＯＨ", "ｏｈ", "Ｏｈ"};
    if (first([&](const std::string& m, int k) { return k == top && std::find(std::begin(kOh), std::end(kOh), m) != std::end(kOh); }))
        keikoku(kt + "階に、「OH」が存在しています。",
                "これは、" + kt + "階屋根の位置に、オーバーハングが存在することになるので、不適切な入力です。",
                "削除するか、室名を変更してください。");
    // Needs the row itself, not just a yes or no, because the message names the storey where the
    // room was found.
    if (int r = first([](const std::string& m, int k) { return k > 1 && (m == "ポーチ" || m == "ﾎﾟｰﾁ"); })) {
        const std::string k = kKaiZen[std::clamp(kaiOf(z, r), 1, 3)];
        keikoku(k + "階に、「ポーチ」が存在しています。",
                "これは、" + k + "階の位置に、ポーチが存在することになるので、不適切な入力です。",
                "削除するか、室名を変更してください。");
    }
    if (first([](const std::string& m, int k) { return k == 1 && m == "吹抜"; }))
        keikoku("１階に、「吹抜」が存在しています。", "これは、１階に、吹抜が存在することになるので、不適切な入力です。",
                "削除するか、室名を変更してください。");
}

// Looks for a wall with an opening that continues directly into another such wall and has no solid
// wall at either end. It stops after the first warning.
void KaikoRenzokuChk(const Project& p, const SetteiData& settei, Messages& msg) {
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    if (n < 2) return;
    const double g = settei.SakuzuGosa;
    auto kabe = [&](int r) { return z(col::ZumenSyubetu, r).equals(kind::TairyokuKabe); };
    auto sameLine = [&](int i, int j, int hoko) {
        // Horizontal walls are compared by y and vertical ones by x. Diagonals compare only the
        // ratio dx/dy, which shows they are parallel, and a dy of 0 is turned away before the
        // division.
        if (hoko == 1) return std::fabs(z.num(2, i) - z.num(2, j)) <= g;
        if (hoko == 2) return std::fabs(z.num(1, i) - z.num(1, j)) <= g;
        const double dyi = z.num(4, i) - z.num(2, i), dyj = z.num(4, j) - z.num(2, j);
        if (dyi == 0 || dyj == 0) return false;
        return std::fabs((z.num(3, i) - z.num(1, i)) / dyi - (z.num(3, j) - z.num(1, j)) / dyj) <= 0.001;
    };
    auto touch = [&](int i, int j, int hoko) {
        // Ends are compared along y for vertical walls and along x for the others, in all four
        // pairings, since either end may be the shared one.
        const int a = hoko == 2 ? 2 : 1, b = hoko == 2 ? 4 : 3;
        for (int ci : {a, b})
            for (int cj : {a, b})
                if (std::fabs(z.num(ci, i) - z.num(cj, j)) <= g) return true;
        return false;
    };
    for (int i = 1; i <= n; ++i) {
        if (!kabe(i) || z.num(col::KabeKaiko, i) <= 0) continue;
        const int kai = kaiOf(z, i), hoko = z.toInt(col::KabeHoko, i);
        // Searches for a neighbour with an opening or without one, as kaiko asks, on the same
        // storey and with the same direction class.
        auto partner = [&](bool kaiko) {
            for (int j = 1; j <= n; ++j) {
                if (j == i || !kabe(j) || kaiOf(z, j) != kai || z.toInt(col::KabeHoko, j) != hoko) continue;
                if ((z.num(col::KabeKaiko, j) > 0) != kaiko) continue;
                // A wall stored twice at the same coordinates is not its own neighbour, so an
                // exact copy is passed over when looking for a second opening.
                if (kaiko && z.num(1, i) == z.num(1, j) && z.num(2, i) == z.num(2, j) && z.num(3, i) == z.num(3, j) &&
                    z.num(4, i) == z.num(4, j))
                    continue;
                if (sameLine(i, j, hoko) && touch(i, j, hoko)) return true;
            }
            return false;
        };
        // A solid neighbour at either end settles the matter without a warning. In the row solid,
        // open, open, solid, each open wall touches a solid one, so nothing is shown; two open
        // walls alone do give the message.
        if (partner(false)) continue;
        if (!partner(true)) continue;
        const std::string hokoText = hoko == 1 ? "Ｘ方向" : hoko == 2 ? "Ｙ方向" : "斜め方向";
        chui(msg, std::string(kKaiZen[std::clamp(kai, 1, 3)]) + "階　" + hokoText +
                      "\r\n有開口耐力壁が柱を挟んで、連続しています。\r\n１つの開口にしましょう。\r\n\r\n"
                      "「木造住宅の耐震診断と補強方法」\r\n開口低減係数参照");
        return;
    }
}

// Returns whether the caller name was known, not whether the data passed; an unknown name runs no
// check and returns false.
bool NyuryokuChkJun(Project& p, const SetteiData& settei, Messages& msg, const std::string& caller) {
    if (caller == "save") {
        NyuryokuFutekiChk(p, settei, msg);
        KaikoSujikaiChk(p, settei, msg);
    } else if (caller == "print") {
        // The print command asks about the brace walls first, then the inputs.
        SujikaiTanKabeKeikoku(msg, SujikaiTanKabeChkX(p), "Ｘ方向");
        SujikaiTanKabeKeikoku(msg, SujikaiTanKabeChkY(p), "Ｙ方向");
        SujikaiTanKabeKeikoku(msg, SujikaiTanKabeChkNaname(p), "斜め方向");
        NyuryokuFutekiChk(p, settei, msg);
        KaikoSujikaiChk(p, settei, msg);
    } else if (caller == "results") {
        // The same checks as for print, but the input checks come first and the brace walls last.
        NyuryokuFutekiChk(p, settei, msg);
        KaikoSujikaiChk(p, settei, msg);
        SujikaiTanKabeKeikoku(msg, SujikaiTanKabeChkX(p), "Ｘ方向");
        SujikaiTanKabeKeikoku(msg, SujikaiTanKabeChkY(p), "Ｙ方向");
        SujikaiTanKabeKeikoku(msg, SujikaiTanKabeChkNaname(p), "斜め方向");
    } else if (caller == "frameX" || caller == "frameY" || caller == "frameN") {
        // Only the brace check of the frame's own direction runs, followed by the corner-column
        // check that save, print and results leave out.
        if (caller == "frameX") SujikaiTanKabeKeikoku(msg, SujikaiTanKabeChkX(p), "Ｘ方向");
        else if (caller == "frameY") SujikaiTanKabeKeikoku(msg, SujikaiTanKabeChkY(p), "Ｙ方向");
        else SujikaiTanKabeKeikoku(msg, SujikaiTanKabeChkNaname(p), "斜め方向");
        DesumiHasiraChk(p, msg);
    } else {
        return false;
    }
    return true;
}

}  // namespace kenmora
