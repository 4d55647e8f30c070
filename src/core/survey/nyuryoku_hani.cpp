#include "survey/nyuryoku_hani.h"

#include <string>

#include "base/hasu.h"
#include "calc/kabe_siyo.h"
#include "calc/kaju.h"
#include "settings/settei.h"

namespace kenmora {

namespace {

const char* const kKai[3] = {"１階", "２階", "３階"};

constexpr double kGoseiMax = kKabeGoseiSaidai;
// Loads of a floor, kN/㎡.
constexpr double kKajuMax = 20;
constexpr double kMensekiMax = kYukaMensekiSaidai;

// A box of the correction panel: an emptied box is stored as 0 by 設　　定.
SuutiHani teisei(SuutiHani h) { return hoseiTuki(kuuhakuKa(std::move(h)), "空欄 → 0（設　　定）", false, false); }

}  // namespace

SuutiHani keijoWarimasiHani(int k) {
    // The apply step raises an entered surcharge below 1 to "1.00", an emptied box too.
    return hoseiAtai(kuuhakuKa(suutiHani(std::string("形状割増（") + kKai[k] + "）", 1, 2)), "空欄・1 未満 → 1.00（反映時）",
                     1.0, std::nullopt);
}

SuutiHani nanjakuJibanHani() {
    // The surcharge the apply step takes: 1.00 to 1.50; left empty or outside, the full 1.50,
    // which the box then shows.
    return hoseiAtai(kuuhakuKa(suutiHani("軟弱地盤割増", 1, 1.5)), "空欄・1 未満・1.5 超 → 1.50（反映時）", 1.5, 1.5);
}

SuutiHani saisinSekisetuHani() {
    // The apply step keeps the depth within 1.0 to 2.5 m and shows what it took; an empty box
    // reads as 0 there, so it is 1.0 too.
    return hoseiAtai(kuuhakuKa(suutiHani("最深積雪", 1, 2.5, "m")), "空欄・1 未満 → 1.0、2.5 超 → 2.5（多雪区域、反映時）",
                     1.0, 2.5);
}

double sekisetuWarimasiSaidai() {
    // 計算 from the panel's boxes within their ranges: the deepest snow as the apply step keeps it
    // (2.5 m), the unit weight (10), no reduction (1), the eaves' largest factor 1.5 and a flat roof.
    return sekisetuWarimasi(2.5, 10, 1, 1.5, 0);
}

// What each box of the panel may hold: storey heights of a house (above 0, at most 10 m; the
// panel asks beyond 5 m), loads of a floor (kN/㎡), areas of a storey as the cells show them, and
// the factors as the calculation takes them.
SuutiHani kajuHani(int k) {
    static const char* const kaju[5] = {"屋根荷重", "外壁荷重", "内壁荷重", "床荷重", "積載荷重"};
    static const char* const kakuMei[4] = {"床", "屋根", "ﾊﾞﾙｺﾆｰ", "小屋物置"};
    static const char* const sou[4] = {"１階床", "１層", "２層", "３層"};
    static const char* const gosei[4] = {"２階 Ｘ", "３階 Ｘ", "２階 Ｙ", "３階 Ｙ"};
    // Left empty, the storey heights and the upper storeys' loads are what 設定 asks for in its own
    // words, C0 is the code's 1.00 and the first-storey factors are 0.7. The first storey's loads
    // (設定 does not ask for them) and the areas (the panel empties those a storey does not have)
    // count 0.
    if (k >= 3 && k <= 5) return kuuhakuKa(suutiHaniUe(std::string(kKai[k - 3]) + "の階高", 0, 10, "m"));
    if (k >= 6 && k <= 20)
        return kuuhakuKa(suutiHani(std::string(kKai[(k - 6) / 5]) + "の" + kaju[(k - 6) % 5], 0, kKajuMax, "kN/㎡"));
    // The precise method's apply step stores a C0 of 1 or below as "1.00".
    if (k == 21)
        return hoseiAtai(kuuhakuKa(suutiHani("標準せん断力係数 Ｃ0", 1, 5)), "空欄・1 以下 → 1.00（精密診断法、反映時）", 1.0,
                         std::nullopt);
    if (k >= 22 && k <= 27) {
        SuutiHani h = suutiHani(std::string(kKai[(k - 22) / 2]) + "の" + (k % 2 == 0 ? "ﾊﾞﾙｺﾆｰ荷重" : "小屋物置荷重"), 0,
                                kKajuMax, "kN/㎡");
        return k >= 24 ? kuuhakuKa(h) : hoseiTuki(kuuhakuKa(h), "空欄 → 0", false, false);
    }
    if (k >= 28 && k <= 43)
        return hoseiTuki(kuuhakuKa(suutiHani(std::string(sou[(k - 28) / 4]) + "の" + kakuMei[(k - 28) % 4] + "面積", 0,
                                             kMensekiMax, "㎡")),
                         "空欄 → 0", false, false);
    if (k >= 44 && k <= 47)
        return hoseiTuki(kuuhakuKa(suutiHani(std::string("剛性率低減（") + gosei[k - 44] + "）",
                                             settei_hani::KaiHokoKeisu.lo, settei_hani::KaiHokoKeisu.hi)),
                         "空欄・0 → 0.7（設定）", false, false);
    // The snow values the panel's buttons correct, an emptied box read as 0 there: the load 0 at
    // 設定, the unit weight below 2 and the reduction 0 at 計算, a pitch above 17.3 寸 there as a
    // surcharge of 0.
    switch (k) {
        case 59:
            return hoseiTuki(kuuhakuKa(suutiHani("積雪割増荷重", 0, sekisetuWarimasiSaidai(), "kN/㎡")),
                             "空欄・0 → 1.00（多雪区域、設定）", false, false);
        case 70:
            return hoseiAtai(kuuhakuKa(suutiHani("単位積雪重量", 2, 10, "kN/m・㎡")), "空欄・2 未満 → 2.00（計算）", 2.0,
                             std::nullopt);
        case 71:
            return hoseiAtai(kuuhakuKa(suutiHani("屋根勾配", 0, 17.3, "寸")),
                             "空欄 → 0（計算）、17.3 超 → 積雪割増荷重 0、勾配 17.3（計算）", std::nullopt, 17.3);
        // 設定・戻る takes the surcharge into box 59, whose 0 設定 makes 1.00.
        case 72:
            return hoseiTuki(kuuhakuKa(suutiHani("積雪割増荷重", 0, sekisetuWarimasiSaidai(), "kN/㎡")),
                             "空欄 → 0（設定・戻る）、多雪区域の設定で 1.00", false, false);
        case 73: return hoseiTuki(kuuhakuKa(suutiHani("軒の出", 0, 10, "m")), "空欄 → 0（計算）", false, false);
        case 74:
            return hoseiTuki(kuuhakuKa(suutiHani("地震力と同時に作用する場合低減係数", 0, 1)), "空欄・0 → 0.35（計算）", false,
                             false);
        default: return {};
    }
}

SuutiHani sankoMensekiHani(int i) {
    static const char* const sou[4] = {"１階床", "１層", "２層", "３層"};
    static const char* const kakuMei[4] = {"床", "屋根", "ﾊﾞﾙｺﾆｰ", "小屋物置"};
    return suutiHani(std::string("参考面積（") + sou[i / 4] + "の" + kakuMei[i % 4] + "）", -kMensekiMax, kMensekiMax, "㎡");
}

SuutiHani seisinKabeHani(int i) {
    // A damper's strength per metre at most what a wall's may be, per place as its data sheets
    // give. A damper's values left empty store no default (Def登録 keeps the one stored).
    switch (i) {
        case 1:
            return kuuhakuKa(
                suutiHani("制震金具（壁取付タイプ）の基準耐力", 0, kabeSiyoTairyokuJogen(2), "kN/m"));
        case 2: return kuuhakuKa(suutiHani("制震金具（壁取付タイプ）の基準剛性", 0, kGoseiMax, "kN/rad/m"));
        // The spacing is the module ÷ 2000, "0.000" for an empty module: 0 is one of its values,
        // an emptied box reads as it.
        default:
            return hoseiTuki(kuuhakuKa(suutiHani("制震金具（壁取付タイプ）の柱間隔", 0, 10, "m")), "空欄 → 0", false, false);
    }
}

SuutiHani seisinSigutiHani(int i) {
    return i == 9 ? kuuhakuKa(suutiHani("制震金具（仕口タイプ）の基準耐力", 0, 100, "kN"))
                  : kuuhakuKa(suutiHani("制震金具（仕口タイプ）の基準剛性", 0, kGoseiMax, "kN/rad"));
}

// What the row's values may be: an element's strength at most the precise method's cap of a row
// total (14 kN/m) with either method, as the rows store an element and cap only their total (a
// user's list entry of 12.5 kN/m under the general method makes a row of 10); a stiffness as a
// wall of a house has, the rate and the multiplier as the table derives them. The panel shows a
// value of 0 as an empty box, and 設　　定 stores an emptied one as 0 (the reduced brace boxes it
// computes afresh).
SuutiHani kabeSiyoTeiseiHani(int i) {
    static const char* const yoso[3] = {"外壁要素", "軸組要素", "内壁要素"};
    const double cap = kabeSiyoYosoJogen();
    if (i >= 51 && i <= 53) return teisei(suutiHani(std::string(yoso[i - 51]) + "の基準耐力", 0, cap, "kN/m"));
    if (i >= 55 && i <= 57) return teisei(suutiHani(std::string(yoso[i - 55]) + "の剛性", 0, kGoseiMax, "kN/rad/m"));
    switch (i) {
        case 54: return teisei(suutiHani("低減率", 0, 1));
        case 58: return teisei(suutiHani("壁倍率", 0, 20));
        case 63: return teisei(suutiHani("接合仕様低減後の基準耐力", 0, cap, "kN/m"));
        case 64: return teisei(suutiHani("接合仕様低減後の剛性", 0, kGoseiMax, "kN/rad/m"));
        default: return {};
    }
}

SuutiHani kabeSiyoYosoHani(int box) {
    static const char* const yoso[3] = {"外壁要素", "軸組要素", "内壁要素"};
    return suutiHani(std::string(yoso[box]) + "の基準耐力", 0, kabeSiyoYosoSaidai(), "kN/m");
}

namespace {

// A field of the table as a file may hold it: within the range as held, beyond it the nearest value
// of the range (no panel stores one beyond), a text that is no number the 0 the panels store for an
// empty box.
SuutiHani sokoMade(SuutiHani h) {
    const double lo = h.min, hi = h.max;
    return hoseiAtai(kuuhakuKa(std::move(h)), "範囲外 → 範囲の端", lo, hi);
}

}  // namespace

SuutiHani kabeSiyoHani(int field) {
    using namespace siyo;
    switch (field) {
        // The element panel stores an element's strength as its entry gives it (only the row's
        // total is capped), the correction panel within its boxes.
        case SiyoGaihekiTairyoku: return sokoMade(kabeSiyoYosoHani(0));
        case SiyoJikugumiTairyoku: return sokoMade(kabeSiyoYosoHani(1));
        case SiyoNaihekiTairyoku: return sokoMade(kabeSiyoYosoHani(2));
        case SiyoTeigenRitu: return sokoMade(kabeSiyoTeiseiHani(54));
        case SiyoGaihekiGosei: return sokoMade(kabeSiyoTeiseiHani(55));
        case SiyoJikugumiGosei: return sokoMade(kabeSiyoTeiseiHani(56));
        case SiyoNaihekiGosei: return sokoMade(kabeSiyoTeiseiHani(57));
        // The reduced brace of an earthen wall typed weaker than its wall's part is below 0, down
        // to the wall part itself (rate 1, strength 0); above, the frame element at its most.
        case SiyoSujikaiTeigenTairyoku: {
            SuutiHani h = kabeSiyoTeiseiHani(63);
            h.min = h.hoseiMin = -donuriSujikaiSaidai().U;
            h.max = h.hoseiMax = kabeSiyoYosoSaidai();
            return sokoMade(h);
        }
        case SiyoSujikaiTeigenGosei: {
            SuutiHani h = kabeSiyoTeiseiHani(64);
            h.min = h.hoseiMin = -donuriSujikaiSaidai().K;
            return sokoMade(h);
        }
        // The multiplier 壁倍 and the element panel derive has no upper limit but the most their
        // tables give; the correction panel's box types up to 20.
        case SiyoKabeBairitu: {
            SuutiHani h = kabeSiyoTeiseiHani(58);
            h.max = h.hoseiMax = kabeBairituSaidai();
            return sokoMade(h);
        }
        // Both panels cap the total they store (yosoGokeiKeisan, teiseiGokeiKeisan), the general
        // method's at 10, the precise method's at 14; the predecessor stored the total as it summed
        // it, uncapped, and an imported row keeps it through a save. One bound on every route: what
        // three elements at the precise cap sum to, a total beyond it reading as that.
        case SiyoKijunTairyoku: return sokoMade(suutiHani("基準耐力（合計）", 0, kabeSiyoGokeiSaidai(), "kN/m"));
        case SiyoKijunGosei: return sokoMade(suutiHani("剛性（合計）", 0, 3 * kGoseiMax, "kN/rad/m"));
        default: return {};
    }
}

SuutiHani tatemonoNagasaHani(int i) {
    // Lengths along one direction of a house: its outline's sides summed; left empty (or 0), the
    // factor is figured without the length. A building length above 0 is at least the least the
    // page shows after a read ("0.00"), so that it never reads back as no length.
    const int d = i >= 10 ? 1 : 0;
    const int st = (i - 10 * d) / 2 + 1;
    const bool kabe = (i - 10 * d) % 2 == 1;
    SuutiHani h = kuuhakuKa(suutiHani(std::string(d == 0 ? "Ｘ方向" : "Ｙ方向") + kKai[st - 1] + "の" +
                                          (kabe ? "無開口壁長さ" : "建物長さ"),
                                      kabe ? 0 : kTatemonoNagasaSaisyo, kTatemonoNagasaSaidai, "m"));
    return kabe ? h : zeroMo(std::move(h));
}

SuutiHani taTairyokuKeisuHani() {
    // Fix((0.25 − 0.2 × Lo ÷ L) × 100 + 0.1) ÷ 100, as the page computes it: at most 0.25 (no
    // wall), at least that of walls without openings the whole length (the page takes a longer
    // length as the whole). A factor the page cannot show is the 0.10 that a fixed factor and a
    // storey without a length show.
    const double least = hasu::Fix((0.25 - 0.2 * 1.0) * 100 + 0.1) / 100;
    return hoseiAtai(suutiHani("その他耐力係数 αw", least, 0.25), "範囲外 → 0.10", 0.1, 0.1);
}

SuutiHani tanbuMensekiHani(int q, int s) {
    // The default of a storey's area at most as the cells show it, moved by its adjuster up to
    // three hundredths either way (a default of 0 is not moved).
    static const char* const hen[4] = {"左", "右", "下", "上"};
    return suutiHani(std::string("充足率用1/4床面積（") + kKai[s - 1] + " " + hen[q] + "）", -kMensekiChoseiHaba,
                     kYukaMensekiSaidai + kMensekiChoseiHaba, "㎡");
}

SuutiHani tokusyuYukaBairituHani(int k) {
    // An emptied multiplier leaves the special floor without one: the apply step takes it from the
    // regions that use it and says so.
    return hoseiTuki(kuuhakuKa(suutiHani("特殊床倍率 " + std::to_string(31 + k) + " の床倍率", 0, 10)),
                     "空欄 → 仕様なし（反映時、使う床剛性は剛性番号なしに、注意）", false, false);
}

std::string kuuhakuGyo(const SuutiHani& h, const std::string& atai) {
    const std::string hani = suutiUkeruHaniMoji(h);
    return h.mei + "：" + mitaMoji(atai) + (hani.empty() ? "" : "（" + hani + "）");
}

std::string kuuhakuMessage(const std::string& moto, const std::vector<std::string>& gyo, const std::string& yomi) {
    std::string t = moto + "の次の値は、入力できない値なので、" + yomi + "にしました。\r\n\r\n";
    for (std::size_t i = 0; i < gyo.size(); ++i) t += (i ? "\r\n" : "") + gyo[i];
    return t;
}

SuutiHani rekkaKeisuHani() {
    // dK = 1 − d ÷ e truncated, 1.00 without points; the page shows a factor below 0.70 as 0.70.
    return hoseiAtai(suutiHani("劣化度による低減係数", 0.7, 1), "0.70 未満 → 0.70", 0.7, std::nullopt);
}

SuutiHani rekkaTensuHani() {
    SuutiHani h = kuuhakuKa(suutiHani("劣化度の点数", 0, 24));
    h.seisu = true;
    return h;
}

}  // namespace kenmora
