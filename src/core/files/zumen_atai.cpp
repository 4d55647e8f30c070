#include "files/zumen_atai.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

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

// Whether two points are one: a copy kept by an earlier step may differ by the 0.1 mm that the
// normalisation's clean-up moves a plan point.
bool onaziTen(double x1, double y1, double x2, double y2) { return std::fabs(x1 - x2) <= 0.2 && std::fabs(y1 - y2) <= 0.2; }

// The edges of a floor, an attic area or a region share one number per element (column 9): an edge
// numbered otherwise than its element (a number that is no element's, 0, a fraction, a text) would
// leave the element short of an edge, which the normalisation then deletes with that edge. Such an
// edge is given back the number of the element beside it in the table that lacks it and that its
// ends close (a rectangle lacking one of four edges, a triangle one of three, a region's polygon
// meeting it); a floor that still lacks an edge is deleted with its rows, each told.
void yukaBangoSeiri(Project& q, std::vector<ZumenHosei>& out) {
    CellTable& z = q.ZumenData;
    const CellTable& zc = z;
    const int n = zumenGyoSu(q);
    auto hen = [](int k) {
        switch (k) {
            case kind::SikakuYuka: case kind::KoyaMonooki: case kind::BalSikakuYuka: return 4;
            case kind::SankakuYuka: case kind::BalSankakuYuka: return 3;
            case kind::YukaGousei: return 0;  // a polygon of three edges or more
            default: return -1;
        }
    };
    // An element: its kind, storey and number (a whole number from 1; a text that is wholly one
    // too); a row numbered otherwise belongs to none.
    using Kagi = std::tuple<int, double, double>;
    std::map<Kagi, std::vector<int>> yoso;
    std::vector<std::optional<Kagi>> kagi(std::size_t(n) + 1);
    for (int r = 1; r <= n; ++r) {
        const int k = zc.toInt(col::ZumenSyubetu, r);
        if (hen(k) < 0) continue;
        const std::optional<double> v = suutiOf(zc(col::ZumenNo, r));
        if (!v || !vb::isWhole(*v) || *v < 1) continue;
        kagi[std::size_t(r)] = Kagi{k, zc.num(col::ZumenKai, r), *v};
        yoso[*kagi[std::size_t(r)]].push_back(r);
    }
    // Complete: a rectangle or a triangle of a whole number of its edges (the read gives each run of
    // them a number), a region a closed polygon of three edges or more, in the order of its rows.
    auto tojiru = [&](const std::vector<int>& v) {
        if (v.size() < 3) return false;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const int a = v[i], b = v[(i + 1) % v.size()];
            if (!onaziTen(zc.num(col::ZumenX2, a), zc.num(col::ZumenY2, a), zc.num(col::ZumenX1, b), zc.num(col::ZumenY1, b)))
                return false;
        }
        return true;
    };
    auto soroiKagi = [&](const Kagi& g) {
        const int h = hen(std::get<0>(g));
        const std::vector<int>& v = yoso[g];
        return h == 0 ? tojiru(v) : !v.empty() && v.size() % std::size_t(h) == 0;
    };
    auto soroi = [&](int r) { return kagi[std::size_t(r)] && soroiKagi(*kagi[std::size_t(r)]); };
    // Kept: a complete floor; a region whatever its rows (the normalisation judges a region by its
    // shape, and a region carries no strength).
    auto nokoru = [&](int r) { return hen(zc.toInt(col::ZumenSyubetu, r)) == 0 || soroi(r); };
    auto kado = [&](const Kagi& g, double x, double y) {
        for (int e : yoso[g])
            if (onaziTen(zc.num(col::ZumenX1, e), zc.num(col::ZumenY1, e), x, y) ||
                onaziTen(zc.num(col::ZumenX2, e), zc.num(col::ZumenY2, e), x, y))
                return true;
        return false;
    };
    for (int r = 1; r <= n; ++r) {
        const int k = zc.toInt(col::ZumenSyubetu, r);
        const int h = hen(k);
        if (h < 0 || soroi(r)) continue;
        for (int g : {r - 1, r + 1}) {
            if (g < 1 || g > n || !kagi[std::size_t(g)] || kagi[std::size_t(g)] == kagi[std::size_t(r)] ||
                std::get<0>(*kagi[std::size_t(g)]) != k || std::get<1>(*kagi[std::size_t(g)]) != zc.num(col::ZumenKai, r))
                continue;
            const Kagi G = *kagi[std::size_t(g)];
            const std::size_t su = yoso[G].size();
            // The element beside it lacks an edge, and this one closes it: both its ends are corners
            // of the element (a region's polygon runs on through it).
            const bool kaketa = h == 0 ? !soroiKagi(G) : su % std::size_t(h) == std::size_t(h - 1);
            const bool au =
                h == 0 ? (g < r ? onaziTen(zc.num(col::ZumenX2, g), zc.num(col::ZumenY2, g), zc.num(col::ZumenX1, r), zc.num(col::ZumenY1, r))
                                : onaziTen(zc.num(col::ZumenX2, r), zc.num(col::ZumenY2, r), zc.num(col::ZumenX1, g), zc.num(col::ZumenY1, g)))
                       : kado(G, zc.num(col::ZumenX1, r), zc.num(col::ZumenY1, r)) &&
                             kado(G, zc.num(col::ZumenX2, r), zc.num(col::ZumenY2, r));
            if (!kaketa || !au) continue;
            out.push_back({gyoMei(k, zc.toInt(col::ZumenKai, r), r) + "の番号", fileMoji(zc(col::ZumenNo, r)),
                           vb::CStr(std::get<2>(G))});
            if (const std::optional<Kagi>& moto = kagi[std::size_t(r)]) {
                std::vector<int>& v = yoso[*moto];
                v.erase(std::find(v.begin(), v.end(), r));
            }
            kagi[std::size_t(r)] = G;
            std::vector<int>& v = yoso[G];
            v.insert(std::lower_bound(v.begin(), v.end(), r), r);
            z(col::ZumenNo, r) = Cell::integer(int16_t(std::get<2>(G)));
            break;
        }
    }
    // The floors that still lack an edge: each of their rows told and deleted. A floor's rows stand
    // together in the table, so where rows of one number make no whole floors, a run of them that
    // makes whole ones (a floor that a stray row shares its number with) stays.
    std::vector<int> kesu;
    for (int r = 1; r <= n; ++r) {
        const int k = zc.toInt(col::ZumenSyubetu, r);
        if (hen(k) < 0 || nokoru(r)) continue;
        if (const std::optional<Kagi>& g = kagi[std::size_t(r)]) {
            const std::vector<int>& v = yoso[*g];
            const auto at = std::find(v.begin(), v.end(), r);
            auto a = at, b = at;
            while (a != v.begin() && *(a - 1) == *a - 1) --a;
            while (b + 1 != v.end() && *(b + 1) == *b + 1) ++b;
            if ((b - a + 1) % hen(k) == 0) continue;
        }
        out.push_back({gyoMei(k, zc.toInt(col::ZumenKai, r), r) + "の番号", fileMoji(zc(col::ZumenNo, r)), "削除"});
        kesu.push_back(r);
    }
    for (int r : kesu) z.clearRow(r);
}

// A wall-mounted damper names its wall by the wall's number (column 25) and keeps a copy of the
// wall's ends (columns 26..29), which the calculation and the board take as its place and length.
// The copy is the wall's ends, as its entry writes them; a damper whose number names no wall takes
// the wall its copy lies on; one on no wall is deleted (the normalisation would drop it), told.
void seisinKabeSeiri(Project& q, std::vector<ZumenHosei>& out) {
    CellTable& z = q.ZumenData;
    const CellTable& zc = z;
    const int n = zumenGyoSu(q);
    static const char* const kHasi[4] = {"壁の始点Ｘ", "壁の始点Ｙ", "壁の終点Ｘ", "壁の終点Ｙ"};
    auto hasi = [&](int r, int c0) {
        return std::array<double, 4>{zc.num(c0, r), zc.num(c0 + 1, r), zc.num(c0 + 2, r), zc.num(c0 + 3, r)};
    };
    // The same segment, either way round.
    auto onaziSen = [](const std::array<double, 4>& a, const std::array<double, 4>& b) {
        return (onaziTen(a[0], a[1], b[0], b[1]) && onaziTen(a[2], a[3], b[2], b[3])) ||
               (onaziTen(a[0], a[1], b[2], b[3]) && onaziTen(a[2], a[3], b[0], b[1]));
    };
    for (int r = 1; r <= n; ++r) {
        if (zc.toInt(col::ZumenSyubetu, r) != kind::SeisinKabe) continue;
        const int kai = zc.toInt(col::ZumenKai, r);
        const std::optional<double> no = suutiOf(zc(col::SeisinKabeBango, r));
        int kabe = 0;
        for (int g = 1; g <= n && !kabe && no; ++g)
            if (zc.toInt(col::ZumenSyubetu, g) == kind::TairyokuKabe && zc.num(col::KabeBango, g) == *no) kabe = g;
        const std::array<double, 4> copy = hasi(r, col::SeisinKabeX1);
        if (!kabe) {
            // The wall its copy lies on, on its storey.
            for (int g = 1; g <= n && !kabe; ++g)
                if (zc.toInt(col::ZumenSyubetu, g) == kind::TairyokuKabe && zc.num(col::ZumenKai, g) == kai &&
                    onaziSen(copy, hasi(g, col::ZumenX1)))
                    kabe = g;
            const std::string mei = gyoMei(kind::SeisinKabe, kai, r) + "の壁番号";
            if (!kabe) {
                out.push_back({mei, fileMoji(zc(col::SeisinKabeBango, r)), "削除"});
                z.clearRow(r);
                continue;
            }
            out.push_back({mei, fileMoji(zc(col::SeisinKabeBango, r)), vb::CStr(zc.num(col::KabeBango, kabe))});
            z(col::SeisinKabeBango, r) = zc(col::KabeBango, kabe);
        }
        const std::array<double, 4> w = hasi(kabe, col::ZumenX1);
        if (onaziSen(copy, w)) continue;
        for (int i = 0; i < 4; ++i) {
            if (copy[std::size_t(i)] != w[std::size_t(i)])
                out.push_back({gyoMei(kind::SeisinKabe, kai, r) + "の" + kHasi[i], fileMoji(zc(col::SeisinKabeX1 + i, r)),
                               vb::CStr(w[std::size_t(i)])});
            z(col::SeisinKabeX1 + i, r) = Cell::dbl(w[std::size_t(i)]);
        }
    }
}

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
        // A row of kind 0 is an empty one (a deletion clears every column): one that holds an
        // element's values has lost its kind.
        const bool kaburu = k && *k == 0 && [&] {
            const Cell* gyo = zc.gyo(r);
            for (int c = 1; c < kZumenFields; ++c)
                if (!gyo[c].isEmpty() && !gyo[c].equals(0) && !(gyo[c].isString() && gyo[c].rawString().empty())) return true;
            return false;
        }();
        if (!k || !syubetuAru(*k) || kaburu) {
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
        if (syu == kind::SeisinSiguti) {
            // The placement options of the damper tool window, 0..7: a fraction reads as the nearest
            // one, a text as the window's first (as it always read); a damper of no other placement
            // was never counted nor drawn, and goes.
            const Cell& c = zc(col::SigutiHaiti, r);
            const std::optional<double> v = suutiOf(c);
            if (!v || !vb::isWhole(*v) || *v < 0 || *v > 7) {
                const double n = v ? hasu::saikinSeisu(*v) : 0;
                const bool kesu = n < 0 || n > 7;
                out.push_back({gyoMei(syu, kai, r) + "の配置", fileMoji(c), kesu ? "削除" : vb::CStr(n)});
                if (kesu) {
                    z.clearRow(r);
                    continue;
                }
                z(col::SigutiHaiti, r) = Cell::integer(int16_t(n));
            }
        }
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
    yukaBangoSeiri(q, out);
    seisinKabeSeiri(q, out);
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
