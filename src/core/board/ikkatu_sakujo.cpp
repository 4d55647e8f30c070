/*
 * Empties drawing rows in bulk after asking the user, picking them from ZumenData by kind and
 * storey, by slight slope, or by position outside a coordinate range. Rows are cleared in place
 * while a loop runs, so row numbers hold until ZumenDataSeiri is called behind the loop; a
 * recalculation, where there is one, follows that call. The frame in HyojiHaniWaku is shared
 * state: once it is removed, the out-of-range delete falls back on the distance from the settings.
 * Flags that depend on a deleted floor or outline are reset along the way, and HenkoAri marks the
 * project as changed.
 */
#include "board/ikkatu_sakujo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/messages.h"
#include "board/fukusu_gyo.h"
#include "calc/hituyo_tairyoku.h"
#include "calc/hoyu_tairyoku.h"
#include "model/seiri.h"
#include "model/yuka_henko.h"
#include "settings/settei.h"

namespace kenmora {

namespace {

using T = IkkatuSakujoKomoku::Tuika;

bool ask(Messages& msg, std::string_view text) {
    return msg.ask(std::string(text) + "\r\n\r\nよろしいですか？");
}

void info(Messages& msg, const std::string& text) { msg.info(text); }

}  // namespace

void saiKeisan(Project& p, const SetteiData& settei) {
    HituyoTairyokuKeisan(p, settei);
    HoyuTairyokuKeisan(p, settei, HoyuBord{p.display.NyuryokuMode});
}

const std::vector<IkkatuSakujoKomoku>& ikkatuSakujoKomoku() {
    // The values after the kinds are zenKai, tuika and keisan, in that order. Built once at the
    // first call, so the returned reference and the entries stay valid for the rest of the run.
    static const std::vector<IkkatuSakujoKomoku> t = {
        {"m_hensyu_HojosenSakujo", "この階の、補助線を、全て削除します。", {kind::Hojosen}, false, T::Nasi, false},
        {"m_hensyu_4ZenSakujo", "この階の、四角床を、全て削除します。", {kind::SikakuYuka}, false, T::Utiwake, true},
        {"m_hensyu_3ZenSakujo", "この階の、三角床を、全て削除します。", {kind::SankakuYuka}, false, T::Utiwake, true},
        {"m_hensyu_KoyaSakujo", "この階の、小屋裏物置等を、全て削除します。", {kind::KoyaMonooki}, false, T::Utiwake, true},
        {"m_hensyu_SonotaHeyasenSakujo", "この階の、バルコニー等を、全て削除します。",
         {kind::BalSikakuYuka, kind::BalSankakuYuka}, false, T::Utiwake, true},
        {"m_hensyu_HeyasenSakujo", "この階の、部屋線消去を、全て削除します。", {kind::HeyasenSyokyo}, false, T::Nasi, false},
        {"m_hensyu_GaisyuSakujo", "この階の、床外周ラインを、削除します。", {kind::YukaGaisyuLine}, false, T::Gaisyu, false},
        {"m_hensyu_KABESakujo", "この階の、耐力壁を、全て削除します。", {kind::TairyokuKabe}, false, T::Nasi, true},
        {"m_hensyu_SeisinSakujo", "この階の、制震金具を、全て削除します。", {kind::SeisinSiguti, kind::SeisinKabe}, false,
         T::Nasi, true},
        {"m_hensyu_TantyuSakujo", "この階の、単柱を、全て削除します。", {kind::Tantyu}, false, T::Nasi, true},
        {"m_hensyu_ToshiSakujo", "この階の、通し柱を、全て削除します。", {kind::ToshiHasira}, true, T::Nasi, false},
        {"m_hensyu_DesumiSakujo", "この階の、出隅柱を、全て削除します。", {kind::DesumiHasira}, false, T::Nasi, false},
        {"m_hensyu_HariSakujo", "この階の、垂れ壁・腰壁を、全て削除します。", {kind::TareKabe, kind::TareKosiKabe}, false,
         T::Nasi, false},
        {"m_hensyu_HariSakujo1", "この階の、梁を、全て削除します。", {kind::Hari}, false, T::Nasi, false},
        {"m_hensyu_YukaGouseiSakujo", "この階の、床剛性を、全て削除します。", {kind::YukaGousei}, false, T::Nasi, true},
        {"m_hensyu_HiutiSakujo", "この階の、火打梁を、全て削除します。", {kind::HiutiHari}, false, T::Nasi, true},
    };
    return t;
}

bool IkkatuSakujo(Project& p, const SetteiData& settei, Messages& msg, std::string_view menu) {
    const auto& t = ikkatuSakujoKomoku();
    const auto it = std::find_if(t.begin(), t.end(), [&](const IkkatuSakujoKomoku& k) { return k.menu == menu; });
    // The result tells whether the name belongs to this table, not whether anything was deleted: a
    // declined question and an empty plan return true as well.
    if (it == t.end()) return false;
    if (!ask(msg, it->kakunin)) return true;
    if (p.ZumenDataSu <= 0) return true;
    const int kai = p.display.HyojiKai;
    CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r) {
        const int k = z.toInt(col::ZumenSyubetu, r);
        if (std::find(it->kinds.begin(), it->kinds.end(), k) == it->kinds.end()) continue;
        // An item with zenKai set skips the storey test, so its kinds go on every storey.
        if (!it->zenKai && !z(col::ZumenKai, r).equals(kai)) continue;
        z.clearRow(r);
    }
    p.HenkoAri = true;
    if (it->tuika == T::Utiwake) p.UtiwakeMensekiChk = false;
    // The flags are indexed by storey number 1 to 3; the range test keeps any other displayed
    // storey from writing outside them.
    if (it->tuika == T::Gaisyu && kai >= 1 && kai <= 3) p.GaisyuLineAri[std::size_t(kai)] = false;
    ZumenDataSeiri(p, settei, msg);
    // Recalculated behind ZumenDataSeiri, so the results come from the table without the deleted
    // rows.
    if (it->keisan) saiKeisan(p, settei);
    return true;
}

int nanameKabeKesu(Project& p, int gosa) {
    CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p), kai = p.display.HyojiKai;
    int kesu = 0;
    for (int r = 1; r <= n; ++r) {
        if (!z(col::ZumenSyubetu, r).equals(kind::TairyokuKabe) || !z(col::ZumenKai, r).equals(kai)) continue;
        const double dx = z.num(col::ZumenX2, r) - z.num(col::ZumenX1, r);
        const double dy = z.num(col::ZumenY2, r) - z.num(col::ZumenY1, r);
        // Walls parallel to the x or y axis have one delta of exactly 0 and stay, however short
        // they are.
        if (dx == 0 || dy == 0) continue;
        // One small delta is enough, and the limit itself does not count. With gosa 50, deltas of
        // 3000 and 40 are deleted, while 3000 and 50 or 910 and 910 stay.
        if (std::fabs(dx) < gosa || std::fabs(dy) < gosa) {
            z.clearRow(r);
            ++kesu;
        }
    }
    return kesu;
}

void NanameKabeSakujo(Project& p, const SetteiData& settei, Messages& msg, int gosa,
                      const std::function<void()>& redraw) {
    if (p.display.NyuryokuMode != 1 || p.ZumenDataSu <= 0) return;
    // Mode 6 and the redraw come before the question, so the user sees the walls concerned while
    // deciding.
    kabeHyojiModeSettei(p.display, 6);
    if (redraw) redraw();
    const std::string text = std::string("この階の、斜め壁誤差") + (gosa == 50 ? "50" : "100") + "未満を、全て削除します。";
    if (ask(msg, text)) nanameKabeKesu(p, gosa);
    // From here on everything runs after a refusal too, which brings the display back from mode 6.
    kabeHyojiModeSettei(p.display, 0);
    p.HenkoAri = true;
    ZumenDataSeiri(p, settei, msg);
    saiKeisan(p, settei);
    if (redraw) redraw();
}

bool ZahyoHaniSakujo(Project& p, Messages& msg) {
    // The value 1000 in this cell marks an entered frame; ZahyoSakujo tests the same cell.
    if (p.HyojiHaniWaku[0][1] != 1000) {
        info(msg, "入力された表示座標範囲線は、有りません。");
        return false;
    }
    // Switched on before the question and left on if the user declines.
    p.display.m_hyoji_HyojiZahyo = true;
    if (!msg.ask("入力した表示座標範囲線を、削除します。\r\n\r\n今後は、「環境設定」「DATA・Printer」の\r\n"
                 "「表示座標範囲の設定」に登録された距離で、\r\n判断します。\r\n\r\nよろしいですか？",
                 "確認", MsgAnswer::Yes))
        return false;
    // Resetting the array also removes the 1000 marker, so ZahyoSakujo then measures against
    // settei.HyojiZahyo.
    p.HyojiHaniWaku = {};
    p.HenkoAri = true;
    return true;
}

void ZahyoSakujo(Project& p, const SetteiData& settei, Messages& msg) {
    if (p.ZumenDataSu <= 0) return;
    // Taken before anything is deleted, because the closing reports give the difference from the
    // counts after ZumenDataSeiri.
    const int sikakuMae = p.SikakuYukaSu, sankakuMae = p.SankakuYukaSu;
    if (p.HenkoAri &&
        !msg.ask("現在の入力内容が保存されていません。 \r\n安全のため、保存された方が良いでしょう。\r\n\r\n"
                 "このまま操作を、継続しますか？\r\n",
                 "確認", MsgAnswer::Yes))
        return;
    // With the range not yet displayed, it is switched on and confirmed separately; it stays on
    // even if the user stops here.
    if (!p.display.m_hyoji_HyojiZahyo) {
        p.display.m_hyoji_HyojiZahyo = true;
        if (!msg.ask("表示した枠線で、作業します。\r\n\r\nよろしいですか？\r\n", "確認", MsgAnswer::Yes)) return;
    }
    if (!ask(msg, "全階、表示座標範囲外の全てのＤＡＴＡを削除します。")) return;
    // Must be captured before the first clearRow: yukaHenkoUtiwakeKaijo compares the plan with
    // this state at the end.
    const YukaKioku mae(p);
    CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    const bool waku = p.HyojiHaniWaku[0][1] == 1000;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    if (waku) {
        // Starting from opposite infinities lets the first frame point set all four limits,
        // wherever the frame lies, even wholly on one side of the origin.
        xmin = ymin = INFINITY;
        xmax = ymax = -INFINITY;
        // HyojiHaniWaku is indexed (c, r): rows 1..4 are the frame's edges, columns 1..4 their ends.
        for (int r = 1; r <= 4; ++r) {
            for (int c : {1, 3}) {
                xmin = std::min(xmin, p.HyojiHaniWaku[std::size_t(c)][std::size_t(r)]);
                xmax = std::max(xmax, p.HyojiHaniWaku[std::size_t(c)][std::size_t(r)]);
                ymin = std::min(ymin, p.HyojiHaniWaku[std::size_t(c + 1)][std::size_t(r)]);
                ymax = std::max(ymax, p.HyojiHaniWaku[std::size_t(c + 1)][std::size_t(r)]);
            }
        }
    }
    const double lim = settei.HyojiZahyo;
    std::vector<bool> soto(std::size_t(n) + 1, false);
    for (int r = 1; r <= n; ++r) {
        const double x1 = z.num(1, r), y1 = z.num(2, r), x2 = z.num(3, r), y2 = z.num(4, r);
        if (waku) {
            // Limits are inclusive, and both ends of a row must lie inside. A wall from 0 to 5000
            // in a frame ending at x 4000 counts as outside.
            auto in = [&](double x, double y) { return x >= xmin && x <= xmax && y >= ymin && y <= ymax; };
            soto[std::size_t(r)] = !(in(x1, y1) && in(x2, y2));
        } else {
            // Without a frame the range is a square centred on the origin. With lim 20000, an x of
            // -20000 is inside and -20001 is outside.
            soto[std::size_t(r)] = std::fabs(x1) > lim || std::fabs(y1) > lim || std::fabs(x2) > lim || std::fabs(y2) > lim;
        }
    }
    // An element of several rows that reaches outside goes whole: a floor as the normalisation would
    // take it, and so a floor-stiffness region and a storey's floor outline, which it would leave open.
    std::vector<bool> gone = soto;
    for (int r = 1; r <= n; ++r)
        if (soto[std::size_t(r)] && fukusuGyoYoso(z.toInt(col::ZumenSyubetu, r)))
            for (int q = 1; q <= n; ++q)
                if (!gone[std::size_t(q)] && onajiYoso(z, r, q)) gone[std::size_t(q)] = true;
    int kesu = 0, sonota = 0;
    for (int r = 1; r <= n; ++r) {
        if (!gone[std::size_t(r)]) continue;
        // Kind and storey are read before clearRow wipes them; both are needed for the count and
        // the outline flag.
        const int k = z.toInt(col::ZumenSyubetu, r);
        ++kesu;
        if (!yukaSyubetu(k)) ++sonota;
        // A new outline can be entered on a storey that lost its own.
        const int kai = z.toInt(col::ZumenKai, r);
        if (k == kind::YukaGaisyuLine && kai >= 1 && kai <= 3) p.GaisyuLineAri[std::size_t(kai)] = false;
        z.clearRow(r);
    }
    p.HenkoAri = true;
    ZumenDataSeiri(p, settei, msg);
    // Floors outside the range went: the required strength takes the plan's areas again.
    yukaHenkoUtiwakeKaijo(p, mae);
    // The no-match report comes after the normalisation, so that step and the changed mark also
    // apply when no row was outside.
    if (kesu == 0) {
        info(msg, "該当する床・壁・その他ＤＡＴＡはありません。");
        return;
    }
    info(msg, sonota > 0 ? "該当する壁・その他ＤＡＴＡが存在しましたので、\r\n\r\n" + std::to_string(sonota) +
                               " 箇所、削除しました。"
                         : std::string("該当する壁・その他ＤＡＴＡは、ありません。"));
    // Compares the counts before and after: 12 floors before and 9 after are reported as 3
    // deleted.
    auto yuka = [&](int mae, int ato, const char* name) {
        if (mae == ato) info(msg, std::string("該当する") + name + "関連ＤＡＴＡはありません。");
        else
            info(msg, std::string("該当する") + name + "関連ＤＡＴＡが存在しましたので、\r\r" + std::to_string(mae - ato) +
                          " 箇所、削除しました。");
    };
    yuka(sikakuMae, p.SikakuYukaSu, "四角床");
    yuka(sankakuMae, p.SankakuYukaSu, "三角床");
}

}  // namespace kenmora
