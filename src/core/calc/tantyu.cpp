/*
 * Turns the single-column rows of the entity table into strength and stiffness records, and
 * derives counts and warnings from the same rows. Both public lookups go through hiku and differ
 * only in the tables they hand it. TantyuSyukei picks one by wall kind, cuts the result to list
 * precision and feeds it to the direction's wall list and the storey sums. TantyuSuSantei and
 * TantyuSetuzokuChk read the rows directly, so they do not depend on TantyuSyukei having run.
 */
#include "calc/tantyu.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "base/hasu.h"
#include "base/vb.h"
#include "calc/hoyu_tairyoku.h"
#include "model/kabe_list.h"
#include "calc/tantyu_hyo.h"

namespace kenmora {

namespace {

using namespace tantyu_hyo;
namespace tc = tantyu_col;

// Row of the size class, none for a class the tables do not have.
std::optional<int> sunpoGyo(double s) {
    // The tables start at class 2, so class 2 is row 0 and class 6 row 4. The comparison is exact:
    // 0, 1 or 2.5 finds no row.
    for (int c = 2; c <= 6; ++c)
        if (s == c) return c - 2;
    return std::nullopt;
}
int zaiGyo(double c) { return c == 1 ? 0 : c == 2 ? 1 : 2; }
int habaGyo(double w) { return w == 1 ? 0 : 1; }
int qwRetu(double q) {
    for (int c = 1; c <= 5; ++c)
        if (q == c) return c - 1;
    return 5;
}

// Reads the general table by width, size and Qw, or the precise one, which has species as an extra
// first index. Only the size row can be missing, so both table reads are guarded by sg; the other
// helpers fall back to a default index.
TantyuKekka hiku(const TantyuNyuryoku& in, int SindanHohoNO, const IppanHyo& ippan, const SeimituHyo& seimitu) {
    TantyuKekka k;
    const std::optional<int> sg = sunpoGyo(in.TantyuSunpoWk);
    const int le = habaGyo(in.TantyuHabaWk);
    const int qw = qwRetu(in.TantyuQwWk);
    if (SindanHohoNO == sindan::Ippan) {
        // The general method ignores the row's grade: an input of grade 3 still comes back as
        // grade 1 with factor 1, so the full table strength counts.
        k.TantyuKijunGoseiWk = 0;
        k.TantyuGoseiWk = 0;
        k.TeigenRekka = 1;
        k.RekkaTeigenKeisu = 1;
        const double v = sg ? ippan[std::size_t(le)][std::size_t(*sg)][std::size_t(qw)] : 0.0;
        k.TantyuKijunTairyokuWk = v;
        k.TantyuTairyokuWk = v;
        return k;
    }
    k.TeigenRekka = in.TeigenRekka;
    // A grade that is none of the listed ones, such as 0, ends at factor 0: the base values are
    // still reported, but the column contributes nothing.
    const double f = in.TeigenRekka == 1 ? 1.0 : in.TeigenRekka == 2 ? 0.5 : 0.0;
    k.RekkaTeigenKeisu = f;
    QK qk{0, 0};
    if (sg) qk = seimitu[std::size_t(zaiGyo(in.TantyuZaiWk))][std::size_t(le)][std::size_t(*sg)][std::size_t(qw)];
    k.TantyuKijunTairyokuWk = qk.Q;
    k.TantyuKijunGoseiWk = qk.K;
    // Factors 1 and 0 bypass the cutting below, which could cost a hundredth: in binary 100 * 0.29
    // lies just under 29 and would be cut to 0.28.
    if (f == 1) {
        k.TantyuTairyokuWk = qk.Q;
        k.TantyuGoseiWk = qk.K;
    } else if (f == 0) {
        k.TantyuTairyokuWk = 0;
        k.TantyuGoseiWk = 0;
    } else {
        // Strength is cut to hundredths and stiffness to whole numbers, never rounded up: 1.35 at
        // factor 0.5 is 0.675 and becomes 0.67, and a stiffness of 45 becomes 22.
        k.TantyuTairyokuWk = hasu::Fix(100 * (qk.Q * f)) / 100;
        k.TantyuGoseiWk = hasu::Fix(qk.K * f);
    }
    return k;
}

// The window is a square around the column, and the comparison is strict, so a tolerance of 0
// matches nothing, not even equal coordinates.
bool atHasira(double hx, double hy, double x, double y, double g) {
    return std::fabs(hx - x) < g && std::fabs(hy - y) < g;
}

}  // namespace

TantyuKekka TantyuTairyokuHyo1(const TantyuNyuryoku& in, int SindanHohoNO) {
    return hiku(in, SindanHohoNO, kIppanTareKabe, kSeimituTareKabe);
}

TantyuKekka TantyuTairyokuHyo2(const TantyuNyuryoku& in, int SindanHohoNO) {
    return hiku(in, SindanHohoNO, kIppanTareKosiKabe, kSeimituTareKosiKabe);
}

// Appends records and adds to the sums without clearing either, so a second run on the same totals
// would count the columns twice. A column with walls in both directions gives two records, one in
// KabeListY and one in KabeListX.
void TantyuSyukei(Project& p) {
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    const bool seimitu = p.SindanHohoNO == sindan::Seimitu;
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::Tantyu) continue;
        const double hx = z.num(col::ZumenX1, r), hy = z.num(col::ZumenY1, r);
        for (const bool x : {false, true}) {
            const double syu = z.num(x ? tc::SyuX : tc::SyuY, r);
            if (syu != 1 && syu != 2) continue;
            TantyuNyuryoku in;
            in.TeigenRekka = z.num(tc::Rekka, r);
            in.TantyuSunpoWk = z.num(tc::Sunpo, r);
            in.TantyuZaiWk = z.num(tc::Zai, r);
            in.TantyuQwWk = z.num(x ? tc::QwX : tc::QwY, r);
            in.TantyuHabaWk = z.num(x ? tc::HabaX : tc::HabaY, r);
            const TantyuKekka k = syu == 2 ? TantyuTairyokuHyo2(in, p.SindanHohoNO) : TantyuTairyokuHyo1(in, p.SindanHohoNO);
            const double kai = z.num(col::ZumenKai, r);
            // The storey indexes the lists and sums below, so it has to be checked before a record
            // is appended; a row on another storey leaves no trace.
            if (kai != 1 && kai != 2 && kai != 3) continue;
            const int s = int(kai);
            KabeList& L = x ? p.KabeListX[s] : p.KabeListY[s];
            KabeListRec& rec = L(L.Tuika());
            // A wall running along X is located by its y, so hy is the position and hx the start;
            // for Y the two swap. The moments and the centre sums use this same position.
            const double pos = x ? hy : hx;  // across the direction
            rec[kl::KabeListIti] = pos;
            rec[kl::KabeListKiten] = x ? hx : hy;
            rec[kl::KabeListSiyoNo] = kl::SiyoNoTantyu;
            rec[kl::KabeListSyubetu] = syu == 2 ? kl::SyubetuTareKosiKabe : kl::SyubetuTareKabe;
            rec[kl::KabeListTantyuSunpo] = in.TantyuSunpoWk;
            rec[kl::KabeListTantyuZai] = in.TantyuZaiWk;
            rec[kl::KabeListTantyuQw] = in.TantyuQwWk;
            rec[kl::KabeListTantyuHaba] = in.TantyuHabaWk;
            rec[kl::KabeListKijunTairyoku] = k.TantyuKijunTairyokuWk;
            rec[kl::KabeListKijunGosei] = k.TantyuKijunGoseiWk;
            rec[kl::KabeListRekka] = k.TeigenRekka;
            rec[kl::KabeListRekkaTeigen] = k.RekkaTeigenKeisu;
            // The added 0.01 lifts values such as 0.29, whose hundredfold falls just below 29 in
            // binary, over the whole number before the cut. A real third decimal is still dropped:
            // 0.675 gives 0.67.
            const double Q = hasu::Fix(100 * k.TantyuTairyokuWk + 0.01) / 100;
            const double K = hasu::Fix(k.TantyuGoseiWk);
            rec[kl::KabeListTairyoku] = Q;
            rec[kl::KabeListGosei] = K;
            // Moments use the cut Q and K, the same values that enter the storey sums. With the
            // position in mm, 3640 * 1.25 = 4550 is stored as 4.55.
            rec[kl::KabeListTairyokuMoment] = hasu::Fix(pos * Q) / 1000;
            rec[kl::KabeListGoseiMoment] = hasu::Fix(pos * K) / 1000;
            const Hoko h = x ? Hoko::X : Hoko::Y;
            if (seimitu) {
                GoseiKasan(p, s, h, pos, K);
                (x ? p.TantyuGoseiX[s] : p.TantyuGoseiY[s]) += K;
            }
            TairyokuKasan(p, s, h, pos, Q, JusinJoken::Sei);
            (x ? p.HasiraTairyokuX[s] : p.HasiraTairyokuY[s]) += Q;
        }
    }
}

// The thicker the column, the stronger the wall it takes: for species 1 and width class 2 the
// limit moves from Qw 3 to 4 to 5 over size classes 2, 3 and 4. Size classes 5 and 6 fall through
// to false. Classes are compared as entered, without the lookup's fallbacks: Qw 0 reads the class
// 6 column in hiku but meets none of these conditions.
bool TantyuSonsyoKano(double s, double c, double w, double q) {
    if (s == 1) return true;
    const bool sugi = c == 1;
    const bool hinokiKeyaki = c == 2 || c == 3;
    if (s == 2) {
        if (sugi) return (w == 1 && q == 6) || (w == 2 && q >= 3);
        if (hinokiKeyaki) return w == 2 && q >= 4;
    } else if (s == 3) {
        if (sugi) return w == 2 && q >= 4;
        if (hinokiKeyaki) return w == 2 && q >= 5;
    } else if (s == 4) {
        if (sugi) return w == 2 && q >= 5;
        if (c == 2) return w == 2 && q == 6;
    }
    return false;
}

void TantyuSuSantei(Project& p) {
    const CellTable& z = p.ZumenData;
    int sonsyo = 0, sosu = 0;
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::Tantyu) continue;
        const double s = z.num(tc::Sunpo, r), c = z.num(tc::Zai, r);
        // These flags keep a column from counting twice when both directions have a wall of kind
        // 1. If only its X direction is shaded, Y raises the total and X raises just the shaded
        // count.
        bool kazoeta = false, sonsyoKazoeta = false;
        if (z.num(tc::SyuY, r) == 1) {
            ++sosu;
            kazoeta = true;
            if (TantyuSonsyoKano(s, c, z.num(tc::HabaY, r), z.num(tc::QwY, r))) {
                ++sonsyo;
                sonsyoKazoeta = true;
            }
        }
        if (z.num(tc::SyuX, r) == 1) {
            if (!kazoeta) ++sosu;
            if (TantyuSonsyoKano(s, c, z.num(tc::HabaX, r), z.num(tc::QwX, r)) && !sonsyoKazoeta) ++sonsyo;
        }
    }
    p.Label6.setText(63, vb::CStr(sonsyo) + " 本");
    p.Label6.setText(64, vb::CStr(sosu) + " 本");
}

void TantyuSetuzokuChk(const Project& p, const SetteiData& settei, Messages& msg) {
    if (p.KohoNO != koho::Dento) return;
    const CellTable& z = p.ZumenData;
    const double g = settei.SakuzuGosa;
    const int n = zumenGyoSu(p);
    // [storey][0 X, 1 Y]
    int setuzoku[4][2] = {}, tarekabeNasi[4][2] = {};
    // KaisuNO is the storey count less one, so 0 scans one storey. The clamp keeps k inside rows
    // 1..3 of the count arrays.
    const int kaiSu = std::min(3, std::max(0, int(p.KaisuNO) + 1));

    for (int k = 1; k <= kaiSu; ++k) {
        bool tarekabeAri = false;
        for (int r = 1; r <= n; ++r) {
            const double syu = z.num(col::ZumenSyubetu, r);
            if ((syu == kind::TareKabe || syu == kind::TareKosiKabe) && z.num(col::ZumenKai, r) == k) {
                tarekabeAri = true;
                break;
            }
        }
        for (int r = 1; r <= n; ++r) {
            if (z.num(col::ZumenSyubetu, r) != kind::Tantyu || z.num(col::ZumenKai, r) != k) continue;
            const double hx = z.num(col::ZumenX1, r), hy = z.num(col::ZumenY1, r);
            for (int d = 0; d < 2; ++d) {
                const int syuCol = d == 0 ? tc::SyuX : tc::SyuY;
                if (!(z.num(syuCol, r) > 0)) continue;
                // An element runs along X when its y differ by less than g, along Y by its x.
                auto soi = [&](int row) {
                    return d == 0 ? std::fabs(z.num(col::ZumenY1, row) - z.num(col::ZumenY2, row)) < g
                                  : std::fabs(z.num(col::ZumenX1, row) - z.num(col::ZumenX2, row)) < g;
                };
                auto hasiTuku = [&](int row) {
                    return atHasira(hx, hy, z.num(col::ZumenX1, row), z.num(col::ZumenY1, row), g) ||
                           atHasira(hx, hy, z.num(col::ZumenX2, row), z.num(col::ZumenY2, row), g);
                };
                bool kabe = false;
                // One wall has to pass both tests, so a wall that meets the column at a right
                // angle does not count. The search ends at the first hit, and several connected
                // walls still make one place.
                for (int w = 1; w <= n && !kabe; ++w) {
                    if (z.num(col::ZumenSyubetu, w) != kind::TairyokuKabe || z.num(col::ZumenKai, w) != k) continue;
                    if (z.num(col::KabeKaiko, w) != 0) continue;
                    kabe = soi(w) && hasiTuku(w);
                }
                if (kabe) {
                    ++setuzoku[k][d];
                    // Skipping the search for a hanging-wall element puts a column in at most one
                    // of the two counts per direction.
                    continue;
                }
                bool yoso = false;
                for (int w = 1; w <= n && !yoso; ++w) {
                    const double syu = z.num(col::ZumenSyubetu, w);
                    if ((syu != kind::TareKabe && syu != kind::TareKosiKabe) || z.num(col::ZumenKai, w) != k) continue;
                    yoso = soi(w) && hasiTuku(w);
                }
                if (!yoso && tarekabeAri) ++tarekabeNasi[k][d];
            }
        }
    }

    static const char* const kKaiHoko[4][2] = {{"", ""},
                                               {"１階Ｘ方向： ", "１階Ｙ方向： "},
                                               {"２階Ｘ方向： ", "２階Ｙ方向： "},
                                               {"３階Ｘ方向： ", "３階Ｙ方向： "}};
    // Takes the array by reference so that its [4][2] shape is kept. Row 0 of the counts and
    // labels is unused because storeys are numbered from 1.
    auto hyoji = [&](int (&kazu)[4][2], const char* naiyo) {
        for (int k = 1; k <= 3; ++k)
            for (int d = 0; d < 2; ++d)
                if (kazu[k][d] > 0)
                    msg.info(std::string(kKaiHoko[k][d]) + vb::CStr(kazu[k][d]) + " 箇所\r\n" + naiyo +
                                 "\r\n変更が必要です。",
                             "情報");
    };
    hyoji(setuzoku, "独立柱耐力を算定する方向に、耐力壁が接続しています。");
    hyoji(tarekabeNasi, "独立柱耐力を算定する方向に、垂れ壁等の標記が有りません。");
}

}  // namespace kenmora
