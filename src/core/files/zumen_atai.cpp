#include "files/zumen_atai.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "base/hasu.h"
#include "base/suuti_hani.h"
#include "base/vb.h"
#include "calc/kabe_siyo.h"
#include "board/jiku_sen.h"
#include "editors/yuka_bairitu.h"
#include "model/project.h"

namespace kenmora {

namespace {

const char* const kKai[4] = {"", "１階", "２階", "３階"};

// The number a cell holds as a window would have stored it: a number, or a text that is wholly one
// (a code typed into a box); nothing for any other text.
std::optional<double> suutiOf(const Cell& c) {
    if (c.isString()) {
        if (vb::Trim(c.rawString()).empty()) return 0.0;
        return suutiYomu(c.rawString());
    }
    return c.num();
}

// The kinds an entity row may be of (model/project.h).
bool syubetuAru(double k) {
    static const int kinds[] = {0,  kind::Hojosen,   kind::SikakuYuka, kind::TairyokuKabe, kind::SankakuYuka,
                                kind::Tantyu, kind::Hari, kind::ToshiHasira, kind::DesumiHasira, kind::KoyaMonooki,
                                kind::HeyasenSyokyo, kind::HiutiHari, kind::YukaGousei, kind::TairyokuKabeSen,
                                kind::BalSikakuYuka, kind::JunKabe, kind::BalSankakuYuka, kind::Kokabe,
                                kind::Sasigamoi, kind::Nukikou, kind::TareKabe, kind::TareKosiKabe,
                                kind::SeisinSiguti, kind::SeisinKabe, kind::YukaGaisyuLine};
    return std::find(std::begin(kinds), std::end(kinds), k) != std::end(kinds);
}

const char* syubetuMei(int k) {
    switch (k) {
        case kind::Hojosen: return "補助線";
        case kind::SikakuYuka: return "四角床";
        case kind::TairyokuKabe: return "耐力壁";
        case kind::SankakuYuka: return "三角床";
        case kind::Tantyu: return "単柱";
        case kind::Hari: return "梁";
        case kind::ToshiHasira: return "通し柱";
        case kind::DesumiHasira: return "出隅柱";
        case kind::KoyaMonooki: return "小屋裏物置";
        case kind::HeyasenSyokyo: return "部屋線消去";
        case kind::HiutiHari: return "火打梁";
        case kind::YukaGousei: return "床剛性";
        case kind::BalSikakuYuka: return "バルコニー四角床";
        case kind::BalSankakuYuka: return "バルコニー三角床";
        case kind::TareKabe: return "垂れ壁";
        case kind::TareKosiKabe: return "垂れ壁・腰壁";
        case kind::SeisinSiguti: return "制震金具（仕口タイプ）";
        case kind::SeisinKabe: return "制震金具（壁取付タイプ）";
        case kind::YukaGaisyuLine: return "床外周ライン";
        default: return "図面データ";
    }
}

// What a value beyond its rule reads as: the value read (v: the file's number, nothing when it is
// no number).
using Hosei = std::function<double(const Project&, int r, std::optional<double> v)>;

struct Kisoku {
    int col;
    const char* mei;
    double lo, hi;     // the values a window makes: a range, whole numbers only for a code
    bool code;         // whole numbers only
    Hosei hosei = {};  // beyond: this, else the nearest end of the range (no number: lo)
    bool zeroMo = false;  // 0 too, below lo: the value a window leaves for "as the page says"
};

// The nearest value of the rule to v.
double tikai(const Kisoku& k, double v) {
    if (k.code) v = hasu::saikinSeisu(v);
    return std::clamp(v, k.lo, k.hi);
}

// A wall's (and a wall-mounted damper's copy of its wall's) classes as the wall panel's options
// give them; 0 is the page's class where the board shows that for it.
std::vector<Kisoku> kabeKisoku(bool kabe) {
    std::vector<Kisoku> v = {
        // A joint specification no option gives reads as the class the page gives the storey's
        // walls (the general method's one class, the precise method's storey's); a wall entered
        // without an option keeps 0, which the board shows as that class.
        {col::KabeSetugoSiyo, "接合仕様", 1, 4, true,
         [](const Project& q, int r, std::optional<double>) {
             const int kai = q.SindanHohoNO == sindan::Seimitu ? std::clamp(q.ZumenData.toInt(col::ZumenKai, r), 1, 3) : 1;
             return double(std::clamp<int>(q.SetugoSiyoKai[std::size_t(kai)], 1, 4));
         },
         true},
        {col::KabeRekka, "劣化", 0, 3, true},
        {col::KabeKaiko, "開口", 0, 3, true},
        {col::KabeKaikoSyurui, "開口種類", 0, 2, true},
        {col::KabeKisoSiyo, "基礎仕様", 0, 3, true},
    };
    if (!kabe) return v;
    const std::vector<Kisoku> w = {
        {col::KabeBairitu, "壁倍率", 0, kabeBairituSaidai(), false},
        {col::SujikaiHoko, "筋かい", 0, 9, true},
        {col::KabeKijunTairyoku, "基準耐力", 0, kabeSiyoGokeiSaidai(), false},
        {col::KabeKijunGosei, "剛性", 0, 3 * kKabeGoseiSaidai, false},
        {col::KabeRekkaKaisyu, "劣化（改）", 0, 1, true},
        {col::KabeSetugoKaisyu, "接合（改）", 0, 1, true},
        {col::KabeKisoKaisyu, "基礎（改）", 0, 1, true},
        {col::KabeSiyo13, "接合仕様低減後の基準耐力", -donuriSujikaiSaidai().U, kabeSiyoYosoSaidai(), false},
        {col::KabeSiyo15, "接合仕様低減後の剛性", -donuriSujikaiSaidai().K, kKabeGoseiSaidai, false},
        // The attribute editor's box: below 1 m the wall takes 3 m.
        {col::KabeTaka, "内法高", 1, 10, false,
         [](const Project&, int, std::optional<double> x) { return x && *x < 1 ? 3.0 : x ? 10.0 : 3.0; }, true},
        {col::KabeSotoYosoTaka, "外面材要素高", 0, 10, false},
        {col::KabeUtiYosoTaka, "内面材要素高", 0, 10, false},
    };
    v.insert(v.end(), w.begin(), w.end());
    return v;
}

// The multiplier of a region by its diaphragm choice, as the attribute editor sets it.
double yukaBairituOf(const Project& q, int r) {
    const int i = q.ZumenData.toInt(col::YukaGouseiSiyo, r) - 1;
    if (i >= 0 && i < kYukaBairituSu) return kYukaBairitu[i];
    if (i >= kYukaBairituSu && i < kYukaBairituSu + 5) {
        const std::optional<double> t = suutiOf(q.TokusyuYukaBairitu(1, i - kYukaBairituSu));
        if (t && *t >= 0 && *t <= 10) return *t;
    }
    return 2;  // a region's multiplier as drawn
}

// The area of region r's polygon as the floor-stiffness tool gives it, ㎡.
double gouseiMenseki(const Project& q, int r) {
    const CellTable& z = q.ZumenData;
    const double no = z.num(col::ZumenNo, r), kai = z.num(col::ZumenKai, r);
    double S = 0;
    for (int g = 1; g <= zumenGyoSu(q); ++g) {
        if (z.toInt(col::ZumenSyubetu, g) != kind::YukaGousei || z.num(col::ZumenNo, g) != no ||
            z.num(col::ZumenKai, g) != kai)
            continue;
        S += (z.num(col::ZumenY2, g) - z.num(col::ZumenY1, g)) * (z.num(col::ZumenX1, g) + z.num(col::ZumenX2, g)) / 1000000;
    }
    return hasu::Fix(100 * std::fabs(S) / 2) / 100;
}

const std::vector<Kisoku>& kisokuOf(int k) {
    static const std::vector<Kisoku> kabe = kabeKisoku(true), seisin = [] {
        std::vector<Kisoku> v = kabeKisoku(false);
        v.push_back({col::KabeKijunTairyoku, "基準耐力", 0, kabeSiyoTairyokuJogen(2), false});
        v.push_back({col::KabeKijunGosei, "基準剛性", 0, kKabeGoseiSaidai, false});
        return v;
    }();
    static const std::vector<Kisoku> tantyu = {
        {col::ZumenNo, "断面寸法", 0, 6, true},      {col::KabeBairitu, "材種", 0, 3, true},
        {col::KabeBango, "劣化", 0, 3, true},        {15, "Ｘ方向の垂れ壁", 0, 2, true},
        {16, "Ｘ方向の負担幅", 0, 2, true},          {17, "Ｘ方向の垂れ壁の基準耐力", 0, 6, true},
        {22, "Ｙ方向の垂れ壁", 0, 2, true},          {23, "Ｙ方向の負担幅", 0, 2, true},
        {24, "Ｙ方向の垂れ壁の基準耐力", 0, 6, true},
    };
    // A numerically entered shape's rotation within the angle box (beyond: 0, as the box takes it)
    // and sizes within a storey's plan.
    static const std::vector<Kisoku> yuka = {
        {col::YukaKaitenKaku, "回転角", -90, 90, false, [](const Project&, int, std::optional<double>) { return 0.0; }},
        {col::YukaSunpoX, "寸法Ｘ", 0, kHeimenHabaSaidai, false},
        {col::YukaSunpoY, "寸法Ｙ", 0, kHeimenHabaSaidai, false},
        {14, "部屋名非表示", 0, 1, true},
        {col::YukaZokusei, "床属性", 0, 2, true},
    };
    static const std::vector<Kisoku> koya = [] {
        std::vector<Kisoku> v = {{col::KoyaTakasa, "内法平均高", 0, 2.1, false}};
        v.insert(v.end(), yuka.begin(), yuka.begin() + 3);
        return v;
    }();
    static const std::vector<Kisoku> gousei = {
        {col::YukaGouseiSiyo, "床仕様", 0, kYukaBairituSu + 5, true},
        {col::ZumenSenHaba, "床倍率", 0, 10, false, [](const Project& q, int r, std::optional<double>) { return yukaBairituOf(q, r); }},
        {col::YukaGouseiMenseki, "面積", 0, kHeimenHabaSaidai * kHeimenHabaSaidai / 1e6, false,
         [](const Project& q, int r, std::optional<double>) { return gouseiMenseki(q, r); }},
        {col::YukaGouseiHiuti, "火打ち", kHiutiSyuruiMin, kHiutiSyuruiMin + kHiutiBairituSu - 1, true, {}, true},
        {col::YukaGouseiHiutiBairitu, "火打ち床倍率", 0, kHiutiBairitu[0], false,
         [](const Project& q, int r, std::optional<double>) {
             const int i = q.ZumenData.toInt(col::YukaGouseiHiuti, r) - kHiutiSyuruiMin;
             return i >= 0 && i < kHiutiBairituSu ? kHiutiBairitu[i] : 0.0;
         }},
    };
    // The brace tool's kinds and their multipliers.
    static const std::vector<Kisoku> hiuti = {
        {col::ZumenNo, "種類", 0, 6, true},
        {col::ZumenSenHaba, "床倍率", 0, kHiutiBairitu[0], false,
         [](const Project& q, int r, std::optional<double>) {
             const int i = std::clamp(q.ZumenData.toInt(col::ZumenNo, r), 0, 6);
             return kHiutiBairitu[i];
         }},
    };
    static const std::vector<Kisoku> nasi;
    switch (k) {
        case kind::TairyokuKabe: return kabe;
        case kind::SeisinKabe: return seisin;
        case kind::Tantyu: return tantyu;
        case kind::SikakuYuka:
        case kind::SankakuYuka:
        case kind::BalSikakuYuka:
        case kind::BalSankakuYuka: return yuka;
        case kind::KoyaMonooki: return koya;
        case kind::YukaGousei: return gousei;
        case kind::HiutiHari: return hiuti;
        // A joint-type damper's placement beyond the tool's 0..7 is not counted (kept as held).
        default: return nasi;
    }
}

std::string gyoMei(int k, int kai, int r) {
    std::string t = syubetuMei(k);
    t += "（";
    if (kai >= 1 && kai <= 3) t += std::string(kKai[kai]) + " ";
    return t + std::to_string(r) + "行目）";
}

std::string fileMoji(const Cell& c) { return c.isString() ? c.rawString() : vb::CStr(c.num()); }

}  // namespace

std::vector<ZumenHosei> zumenAtaiSeiri(Project& q, const SetteiData& settei) {
    std::vector<ZumenHosei> out;
    CellTable& z = q.ZumenData;
    const CellTable& zc = z;
    const int n = zumenGyoSu(q);
    for (int r = 1; r <= n; ++r) {
        const Cell& kc = zc(col::ZumenSyubetu, r);
        const std::optional<double> k = suutiOf(kc);
        const int kai = zc.toInt(col::ZumenKai, r);
        if (!k || !syubetuAru(*k)) {
            // A row of no element's kind: as an edge of the element of several rows beside it (its
            // storey and number, stored next to it), which is never changed alone; else no window
            // draws it and nothing reads it.
            int teki = 0;
            for (int g : {r - 1, r + 1}) {
                if (g < 1 || g > n) continue;
                const int kg = zc.toInt(col::ZumenSyubetu, g);
                const bool multiRow = kg == kind::SikakuYuka || kg == kind::SankakuYuka || kg == kind::KoyaMonooki ||
                                  kg == kind::YukaGousei || kg == kind::BalSikakuYuka || kg == kind::BalSankakuYuka ||
                                  kg == kind::YukaGaisyuLine;
                if (!multiRow || zc.num(col::ZumenKai, g) != zc.num(col::ZumenKai, r) ||
                    zc.num(col::ZumenNo, g) != zc.num(col::ZumenNo, r))
                    continue;
                // The element lacks an edge: a rectangle three of its four, a triangle two of its
                // three; a polygon's edge meets the one beside it.
                int su = 0;
                for (int h = 1; h <= n; ++h)
                    su += zc.toInt(col::ZumenSyubetu, h) == kg && zc.num(col::ZumenKai, h) == zc.num(col::ZumenKai, r) &&
                          zc.num(col::ZumenNo, h) == zc.num(col::ZumenNo, r);
                const bool sankaku = kg == kind::SankakuYuka || kg == kind::BalSankakuYuka;
                const bool polygon = kg == kind::YukaGousei || kg == kind::YukaGaisyuLine;
                const bool au = g < r ? zc.num(col::ZumenX2, g) == zc.num(col::ZumenX1, r) &&
                                            zc.num(col::ZumenY2, g) == zc.num(col::ZumenY1, r)
                                      : zc.num(col::ZumenX2, r) == zc.num(col::ZumenX1, g) &&
                                            zc.num(col::ZumenY2, r) == zc.num(col::ZumenY1, g);
                if (polygon ? au : su == (sankaku ? 2 : 3)) {
                    teki = kg;
                    break;
                }
            }
            if (teki) {
                out.push_back({gyoMei(-1, kai, r) + "の種別", fileMoji(kc), syubetuMei(teki)});
                z(col::ZumenSyubetu, r) = Cell::integer(int16_t(teki));
            } else {
                out.push_back({gyoMei(-1, kai, r) + "の種別", fileMoji(kc), "削除"});
                z.clearRow(r);
                continue;
            }
        }
        const int syu = zc.toInt(col::ZumenSyubetu, r);
        for (const Kisoku& rule : kisokuOf(syu)) {
            const Cell& c = zc(rule.col, r);
            const std::optional<double> v = suutiOf(c);
            if (v && ((*v >= rule.lo && *v <= rule.hi && (!rule.code || vb::isWhole(*v))) || (rule.zeroMo && *v == 0)))
                continue;
            double yomi;
            if (rule.hosei) yomi = rule.hosei(q, r, v);
            else yomi = v ? tikai(rule, *v) : rule.lo;
            out.push_back({gyoMei(syu, kai, r) + "の" + rule.mei, fileMoji(c), vb::CStr(yomi)});
            const Cell atai = rule.code ? Cell::integer(int16_t(yomi)) : Cell::dbl(yomi);
            if (syu != kind::YukaGousei) {
                z(rule.col, r) = atai;
                continue;
            }
            // A region's value is held by each of its rows, as the attribute editor writes it to
            // all of them: no row of it is changed alone.
            const double no = zc.num(col::ZumenNo, r);
            for (int g = 1; g <= n; ++g)
                if (zc.toInt(col::ZumenSyubetu, g) == kind::YukaGousei && zc.num(col::ZumenNo, g) == no) z(rule.col, g) = atai;
        }
    }
    // The axis lines: a kind, a colour and a number as the axis tools give them.
    CellTable& t = q.TorisinData;
    const CellTable& tc = t;
    for (int r = 1; r <= std::min<int>(q.TorisinSu, kTorisinRows - 1); ++r) {
        const int k = tc.toInt(0, r);
        const char* mei = k == 1 ? "通芯Ｘ" : "通芯Ｙ";
        const std::optional<double> iro = suutiOf(tc(7, r));
        // 0 until the colour is first set by the walls on the line.
        if (!iro || (*iro != 0 && *iro != 2 && *iro != 9)) {
            out.push_back({std::string(mei) + "（" + std::to_string(r) + "行目）の色", fileMoji(tc(7, r)), "9"});
            t(7, r) = Cell::integer(9);
        }
    }
    // A number no numbering gives: the lines are numbered again as the axis tools number them.
    std::vector<std::pair<int, std::string>> bango;
    for (int r = 1; r <= std::min<int>(q.TorisinSu, kTorisinRows - 1); ++r) {
        const std::optional<double> no = suutiOf(tc(9, r));
        if (!no || !vb::isWhole(*no) || *no < 0 || *no > kTorisinRows - 1) bango.push_back({r, fileMoji(tc(9, r))});
    }
    if (!bango.empty()) {
        TorisinBangoSettei(q, settei);
        for (const auto& [r, file] : bango)
            out.push_back({std::string(tc.toInt(0, r) == 1 ? "通芯Ｘ" : "通芯Ｙ") + "（" + std::to_string(r) + "行目）の番号", file,
                           vb::CStr(tc.num(9, r))});
    }
    return out;
}

}  // namespace kenmora
