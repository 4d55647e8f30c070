/*
 * Finds walls and floors that lie over one another in the drawing table and takes the surplus ones
 * out. The wall check compares pairs of rows and only warns, while the wall removal is left to
 * ZumenDataSeiri, steered by flags on the project. The floor command zeroes the rows of a bad
 * floor itself and then runs ZumenDataSeiri, whose updated floor counts drive the loops and the
 * reports. Both commands change project state for the run (SeiriKanoChk, for floors also the
 * displayed storey) and put it back, so a return added in between would leave it changed.
 */
#include "board/juhuku_seiri.h"

#include <cmath>
#include <string>

#include "base/messages.h"
#include "base/vb.h"
#include "board/ikkatu_sakujo.h"
#include "board/yuka_juhuku.h"
#include "model/seiri.h"
#include "model/yuka_henko.h"
#include "settings/settei.h"

namespace kenmora {

namespace {

// Overlap of two ranges, each given with its lower end first. An end of a must lie more than about
// g inside b, or one range must fit in the other widened by g, which also catches equal ranges.
// With g = 5, 0..910 and 910..1820 only touch and give false; 0..910 and 900..1820 give true
// because 910 lies in 905..1815.
bool kasanaru(double a1, double a2, double b1, double b2, double g) {
    auto in = [](double v, double lo, double hi) { return v >= lo && v <= hi; };
    return in(a1, b1 + g, b2 - g) || in(a2, b1 + g, b2 - g) || (in(a1, b1 - g, b2 + g) && in(a2, b1 - g, b2 + g)) ||
           (in(b1, a1 - g, a2 + g) && in(b2, a1 - g, a2 + g));
}

// Oblique walls overlap when the slopes agree within 0.001, the x ranges overlap, and a point of
// one wall lies on the line of the other. The distance is taken along y, not square to the wall,
// so at 45 degrees a g of 5 allows only about 3.5 mm between the lines.
bool nanameKasanaru(const CellTable& z, int a, int b, double g) {
    const double ax1 = z.num(1, a), ay1 = z.num(2, a), ax2 = z.num(3, a), ay2 = z.num(4, a);
    const double bx1 = z.num(1, b), by1 = z.num(2, b), bx2 = z.num(3, b), by2 = z.num(4, b);
    // An upright segment has no slope; leaving here avoids a division by zero.
    if (ax2 == ax1 || bx2 == bx1) return false;
    const double sa = (ay2 - ay1) / (ax2 - ax1), sb = (by2 - by1) / (bx2 - bx1);
    if (std::fabs(sa - sb) > 0.001) return false;
    auto in = [](double v, double lo, double hi) { return v >= lo && v <= hi; };
    double px, py, lx, ly, ls;
    // Picks an end of one wall that lies within the x range of the other, plus the line to measure
    // it against. The third case covers b inside a and walls with the same ends, where the inner
    // ranges of the first two fail.
    if (in(ax1, bx1 + g, bx2 - g)) px = ax1, py = ay1, lx = bx1, ly = by1, ls = sb;
    else if (in(ax2, bx1 + g, bx2 - g)) px = ax2, py = ay2, lx = bx1, ly = by1, ls = sb;
    else if (in(bx1, ax1 - g, ax2 + g) && in(bx2, ax1 - g, ax2 + g)) px = bx1, py = by1, lx = ax1, ly = ay1, ls = sa;
    else return false;
    return std::fabs(py - (ly + ls * (px - lx))) <= g;
}

// The leading line break puts the count on a line of its own below the caller's sentence.
std::string kosyo(int n) { return "\r\n " + std::to_string(n) + " 箇所、削除しました。"; }

}  // namespace

bool KabeJufukuChk(const Project& p, const SetteiData& settei, Messages& msg) {
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    const double g = settei.SakuzuGosa;
    // Every pair is compared once, a being the later row, so the cost grows with the square of the
    // row count; the cheap tests on kind, storey and direction come first.
    for (int a = n; a >= 2; --a) {
        if (!z(col::ZumenSyubetu, a).equals(kind::TairyokuKabe)) continue;
        for (int b = a - 1; b >= 1; --b) {
            if (!z(col::ZumenSyubetu, b).equals(kind::TairyokuKabe)) continue;
            if (z.num(col::ZumenKai, a) != z.num(col::ZumenKai, b)) continue;
            const int hoko = z.toInt(col::KabeHoko, a);
            if (z.toInt(col::KabeHoko, b) != hoko) continue;
            bool hit = false;
            // Direction 1 compares the y of the walls and overlaps them in x; direction 2 swaps
            // the axes. Other values than 1 to 4 never count as a hit.
            if (hoko == 1) hit = std::fabs(z.num(2, a) - z.num(2, b)) <= g && kasanaru(z.num(1, a), z.num(3, a), z.num(1, b), z.num(3, b), g);
            else if (hoko == 2) hit = std::fabs(z.num(1, a) - z.num(1, b)) <= g && kasanaru(z.num(2, a), z.num(4, a), z.num(2, b), z.num(4, b), g);
            else if (hoko == 3 || hoko == 4) hit = nanameKasanaru(z, a, b, g);
            if (hit) {
                msg.warn("壁が重複しています。\r\n\r\n「ファイル」「壁重複整理」で、重複している壁を削除できます。");
                return true;
            }
        }
    }
    return false;
}

bool KabeJufukuSeiri(Project& p, const SetteiData& settei, Messages& msg) {
    if (!msg.ask("壁が重複している場合、ＤＡＴＡを整理します。\r\n\r\n方法は、後から入力した壁が、削除されます。\r\n\r\n"
                 "よろしいですか？\r\n"))
        return false;
    // Stays set through both ZumenDataSeiri and saiKeisan and always ends false, whereas
    // SeiriKanoChk gets its former value back.
    p.KabeJufukuSakujoChk = true;
    const bool kano = p.SeiriKanoChk;
    p.SeiriKanoChk = true;
    ZumenDataSeiri(p, settei, msg);
    p.SeiriKanoChk = kano;
    saiKeisan(p, settei);
    p.KabeJufukuSakujoChk = false;
    static const char* const kKai[4] = {"", "１", "２", "３"};
    bool any = false;
    for (int s = 1; s <= 3; ++s) {
        // The counts are indexed by storey 1 to 3, slot 0 being unused here, and are read only
        // after the run.
        const int n = p.KabeJufukuSu[std::size_t(s)];
        if (n <= 0) continue;
        any = true;
        msg.info(std::string(kKai[s]) + "階耐力壁が、重複していましたので、" + kosyo(n));
    }
    if (!any) msg.info("耐力壁は、重複していません。");
    return true;
}

void YukaJufukuSeiri(Project& p, const SetteiData& settei, Messages& msg) {
    if (p.SikakuYukaSu == 0 && p.SankakuYukaSu == 0) {
        msg.info("四角床・三角床が存在していませんので、\r\n中止します。");
        return;
    }
    // The overlap pass below moves the displayed storey to that of the floor under test, so the
    // user's storey is kept here.
    const int16_t kaiMae = p.display.HyojiKai;
    // Must be taken before the first row is cleared, as it is the state the floors are compared
    // with at the end.
    const YukaKioku mae(p);
    const bool kano = p.SeiriKanoChk;
    p.SeiriKanoChk = true;
    CellTable& z = p.ZumenData;
    auto seiri = [&] { ZumenDataSeiri(p, settei, msg); };
    // Zeroes columns 0 to upto in the rows of floor number no. The rows stay in the table until
    // seiri runs, so the numbering holds while several floors are cleared in one loop.
    auto kesu = [&](int no, std::initializer_list<int> kinds, int upto) {
        const int n = zumenGyoSu(p);
        for (int r = 1; r <= n; ++r) {
            bool k = false;
            for (int kd : kinds) k = k || z(col::ZumenSyubetu, r).equals(kd);
            if (!k || !z(col::ZumenNo, r).equals(no)) continue;
            for (int c = 0; c <= upto && c < z.fields(); ++c) z(c, r) = Cell::zero();
        }
    };
    int j = 0;
    bool step5 = false;
    if (msg.ask("四角床・三角床に不具合が生じている場合、ＤＡＴＡを整理します。\r\n\r\nよろしいですか？")) {
        // The counts before the tidy; the reports below are the differences from them.
        const int c = p.SikakuYukaSu, d = p.SankakuYukaSu;
        auto count = [&](int no, std::initializer_list<int> kinds) {
            int k = 0;
            const int n = zumenGyoSu(p);
            for (int r = 1; r <= n; ++r)
                for (int kd : kinds)
                    if (z(col::ZumenSyubetu, r).equals(kd) && z(col::ZumenNo, r).equals(no)) ++k;
            return k;
        };
        // A whole rectangle has exactly four rows, counted over the three kinds together; three or
        // five rows both mark it as broken. A triangle needs three.
        for (int i = 1; i <= c; ++i)
            if (count(i, {kind::SikakuYuka, kind::BalSikakuYuka, kind::KoyaMonooki}) != 4)
                kesu(i, {kind::SikakuYuka}, z.fields() - 1);
        for (int i = 1; i <= d; ++i)
            if (count(i, {kind::SankakuYuka, kind::BalSankakuYuka}) != 3) kesu(i, {kind::SankakuYuka}, z.fields() - 1);
        // Run once after both loops, since tidying between them could shift the numbers still to
        // be visited.
        seiri();
        if (p.SikakuYukaSu == c && p.SankakuYukaSu == d) {
            msg.info("四角床・三角床に不具合は、\r\n生じていません。");
        } else {
            if (p.SikakuYukaSu < c) msg.info("四角床に、不具合が生じていましたので、" + kosyo(c - p.SikakuYukaSu));
            if (p.SankakuYukaSu < d) msg.info("三角床に、不具合が生じていましたので、" + kosyo(d - p.SankakuYukaSu));
        }
        if (msg.ask("四角床・三角床が重複している場合、ＤＡＴＡ整理します。\r\n\r\nよろしいですか？")) {
            step5 = true;
            // Rectangles, highest number first; after a removal the pass restarts from the top.
            for (int i = p.SikakuYukaSu; i >= 1;) {
                std::array<std::array<double, 2>, 4> kado{};
                double x1 = 0, x3 = 0, y1 = 0, y3 = 0;
                int k = 0, kai = 0;
                bool suuti = false;
                const int n = zumenGyoSu(p);
                for (int r = 1; r <= n && k < 4; ++r) {
                    if (!(z(col::ZumenSyubetu, r).equals(kind::SikakuYuka) || z(col::ZumenSyubetu, r).equals(kind::BalSikakuYuka)) ||
                        !z(col::ZumenNo, r).equals(i))
                        continue;
                    const double ax = z.num(1, r), ay = z.num(2, r), bx = z.num(3, r), by = z.num(4, r);
                    // Rows with 0 in column 11 widen a bounding box, so the order of the sides
                    // does not matter. Any other value stores the row's first point as a corner,
                    // and one such row makes the whole floor be tested as a turned rectangle.
                    if (z.num(11, r) == 0) {
                        if (k == 0) x1 = std::min(ax, bx), x3 = std::max(ax, bx), y1 = std::min(ay, by), y3 = std::max(ay, by);
                        x1 = std::min({x1, ax, bx}), x3 = std::max({x3, ax, bx});
                        y1 = std::min({y1, ay, by}), y3 = std::max({y3, ay, by});
                    } else {
                        suuti = true;
                        kado[std::size_t(k)] = {ax, ay};
                    }
                    ++k;
                    kai = z.toInt(col::ZumenKai, r);
                }
                bool hit = false;
                // A floor with fewer than four rows has no full outline and is passed over.
                if (k == 4) {
                    p.display.HyojiKai = int16_t(kai);
                    YukaJuhukuNyuryoku in;
                    in.YukaJuhukuNo = i;
                    in.YukaJuhukuMode = suuti ? 42 : 41;
                    in.keijo = suuti ? JuhukuYukaKeijo::kaiten(kado) : JuhukuYukaKeijo::sikaku(x1, y1, x3, y3);
                    hit = YukaJuhukuChk(p, in);
                }
                if (hit) {
                    kesu(i, {kind::SikakuYuka, kind::BalSikakuYuka}, 15);
                    seiri();
                    ++j;
                    // With five floors, taking out number 3 leaves four, and as 3 < 4 the pass
                    // goes back to 4. Taking out number 5 also leaves four, but 5 < 4 fails and i
                    // - 1 gives 4.
                    i = i < p.SikakuYukaSu ? p.SikakuYukaSu : i - 1;
                } else {
                    --i;
                }
            }
            // Same pass for triangles, where the first points of the three rows are the corners; j
            // keeps counting on, so the final figure covers both shapes.
            for (int i = p.SankakuYukaSu; i >= 1;) {
                std::array<std::array<double, 2>, 3> kado{};
                int k = 0, kai = 0;
                const int n = zumenGyoSu(p);
                for (int r = 1; r <= n && k < 3; ++r) {
                    if (!(z(col::ZumenSyubetu, r).equals(kind::SankakuYuka) || z(col::ZumenSyubetu, r).equals(kind::BalSankakuYuka)) ||
                        !z(col::ZumenNo, r).equals(i))
                        continue;
                    kado[std::size_t(k++)] = {z.num(1, r), z.num(2, r)};
                    kai = z.toInt(col::ZumenKai, r);
                }
                bool hit = false;
                if (k == 3) {
                    p.display.HyojiKai = int16_t(kai);
                    YukaJuhukuNyuryoku in;
                    in.YukaJuhukuNo = i;
                    in.YukaJuhukuMode = 30;
                    in.keijo = JuhukuYukaKeijo::sankaku(kado);
                    hit = YukaJuhukuChk(p, in);
                }
                if (hit) {
                    kesu(i, {kind::SankakuYuka, kind::BalSankakuYuka}, 15);
                    seiri();
                    ++j;
                    i = i < p.SankakuYukaSu ? p.SankakuYukaSu : i - 1;
                } else {
                    --i;
                }
            }
        }
    }
    // Reached whatever was answered to the two questions, so storey and flag are restored before
    // the return on step5 below.
    p.display.HyojiKai = kaiMae;
    p.SeiriKanoChk = kano;
    // A broken or overlapping floor taken out changes the floors.
    yukaHenkoUtiwakeKaijo(p, mae);
    if (!step5) return;
    if (j > 0) msg.info("四角床・三角床の重複が、確認できましたので、\r\n削除しました。\r\n\r\n箇所数＝   " + std::to_string(j));
    else msg.info("四角床・三角床の重複箇所は、有りません。");
}

}  // namespace kenmora
