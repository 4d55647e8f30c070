#include "calc/yonbunkatu_jusoku.h"

#include <algorithm>

#include "base/hasu.h"
#include "base/vb.h"
#include "calc/hituyo_keisu_hyo.h"
#include "calc/yonbunkatu_menseki.h"

namespace kenmora {

using hasu::Fix;

namespace {

// Table 3.1 coefficient of storey s with k storeys above it, by the building weight; 0 for a
// weight class the manual has no value for.
double hyo31(const Project& p, int k, int s) {
    const int w = p.TatemonoSiyoNO;
    if (w < 0 || w > 2) return 0;
    return hituyo_hyo::keisuGyo(s + k, s)->hitai1[std::size_t(w)];
}

// The storey's shape surcharge: the entered one when it is chosen or not smaller, else the plan's.
double keijo(const Project& p, int s) {
    const double nyuryoku = p.KeijoWarimasiNyuryoku[std::size_t(s)];
    if (p.survey.Check3[2] != 0 || !(p.KeijoWarimasi[std::size_t(s)] > nyuryoku)) return nyuryoku;
    return p.KeijoWarimasi[std::size_t(s)];
}

// Coefficients of the storeys-above rows 0..rows-1 of storey s with the snow addition and the
// surcharges applied, in both tables.
void hosei(Project& p, int s, int rows) {
    const double F = keijo(p, s);
    auto h = [&](double c) {
        return F * (p.NanjakuJibanKeisu *
                    (p.KozotaiKeisu * (p.TiikiKeisu * (p.HimokuzoWarimasi * (c + p.SekisetuKasan)))));
    };
    for (int k = 0; k < rows; ++k) {
        p.TanbuHituyoKeisuHosei[std::size_t(k)][std::size_t(s)] = h(p.TanbuHituyoKeisu[std::size_t(k)][std::size_t(s)]);
        p.TanbuHituyoKeisu31Hosei[std::size_t(k)][std::size_t(s)] =
            h(p.TanbuHituyoKeisu31[std::size_t(k)][std::size_t(s)]);
    }
}

// Required strengths of the four quarters of storey s (row[q] the storeys-above row of quarter q),
// rounded, and the sufficiency ratios, in the order Y left, Y right, X bottom, X top.
void tairyoku(Project& p, int s, const int row[4]) {
    const auto& K = (!p.Hitai1Chk && p.Jusoku31Hoho) ? p.TanbuHituyoKeisu31Hosei : p.TanbuHituyoKeisuHosei;
    const std::size_t si = std::size_t(s);
    auto req = [&](int q) {
        return yonbunTanbuHituyo(p.TanbuMenseki[std::size_t(q)][si], K[std::size_t(row[q])][si], p.KiriageChk);
    };
    p.TanbuHituyoTairyokuY[0][si] = req(0);
    p.TanbuHituyoTairyokuY[1][si] = req(1);
    p.TanbuHituyoTairyokuX[0][si] = req(2);
    p.TanbuHituyoTairyokuX[1][si] = req(3);
    struct Hoko {
        std::array<std::array<double, 4>, 2>& hituyo;
        const std::array<std::array<double, 4>, 2>& hoyu;
        std::array<std::array<double, 4>, 2>& ritu;
    };
    for (Hoko h : {Hoko{p.TanbuHituyoTairyokuY, p.TanbuTairyokuY, p.JusokuRituY},
                   Hoko{p.TanbuHituyoTairyokuX, p.TanbuTairyokuX, p.JusokuRituX}})
        for (std::size_t i = 0; i < 2; ++i) h.ritu[i][si] = yonbunJusokuRitu(h.hoyu[i][si], h.hituyo[i][si]);
}

}  // namespace

double yonbunTanbuHituyo(double A, double K, bool kiriage) {
    const double Qr = A * K;
    return Fix(100 * Qr + (kiriage ? 0.9 : 0.5)) / 100;
}

double yonbunTanbuKoyaKasan(const Project& p, int q, int s, double A) {
    const auto Q = std::size_t(q);
    if (s == 1) return A + Fix(100 * p.KoyaTanbuMenseki2[Q][2]) / 100 + Fix(100 * p.KoyaTanbuMenseki2[Q][3]) / 100;
    if (s == 2) return A + Fix(100 * p.KoyaTanbuMenseki3[Q][3]) / 100;
    return A;
}

double yonbunTanbuSokuMenseki(const Project& p, int q, int s) {
    const std::size_t i = std::size_t(q), j = std::size_t(s);
    return p.SankakuTanbuMenseki[i][j] + p.KoyaTanbuMenseki1[i][j] + p.SikakuTanbuMenseki[i][j];
}

double yonbunJusokuRitu(double Qu, double Qr) { return Qr != 0 ? Fix(100 * (Qu / Qr)) / 100 : 0; }

void Jusoku4bunkatuKeisan(Project& p) {
    if (!JusokuMensekiSyukei(p)) return;
    const int kaisu = std::clamp<int>(p.KaisuNO, 0, 2);
    const int w = p.TatemonoSiyoNO;

    // 1., 2. Coefficients per floor area, indexed (storeys above, storey).
    for (auto* T : {&p.TanbuHituyoKeisu, &p.TanbuHituyoKeisu31, &p.TanbuHituyoKeisuHosei, &p.TanbuHituyoKeisu31Hosei})
        for (auto& r : *T) r.fill(0);
    constexpr int kGyo[6][2] = {{0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {0, 3}};
    for (const auto& g : kGyo) p.TanbuHituyoKeisu31[std::size_t(g[0])][std::size_t(g[1])] = hyo31(p, g[0], g[1]);
    auto& T = p.TanbuHituyoKeisu;
    if (p.Hitai1Chk) {
        T = p.TanbuHituyoKeisu31;
    } else {
        T[0][1] = hyo31(p, 0, 1);
        T[1][1] = T[2][1] = p.HituyoTairyokuKeisu[1];
        T[0][2] = T[1][2] = p.HituyoTairyokuKeisu[2];
        T[0][3] = p.HituyoTairyokuKeisu[3];
        if (kaisu == 2 && w >= 0 && w <= 2) {
            // A three-storey building takes the quarters with one storey above from the two-storey
            // formulas, by the area ratio of its lower two storeys.
            double Rf = 0.1;
            if (p.YukaMenseki[1] != 0) Rf = std::max(Fix(100 * p.YukaMenseki[2] / p.YukaMenseki[1] + 0.01) / 100, 0.1);
            const double K1 = Fix(100 * hituyo_hyo::mensekiHiKeisu(1, w, Rf, 0) + 0.5) / 100;
            const double K2 = Fix(100 * hituyo_hyo::mensekiHiKeisu(2, w, Rf, 0) + 0.5) / 100;
            const double c1 = hituyo_hyo::keisuGyo(2, 1)->hitai2[std::size_t(w)];
            const double c2 = hituyo_hyo::keisuGyo(2, 2)->hitai2[std::size_t(w)];
            T[1][1] = Fix(100 * K1 * c1 + 0.5) / 100;
            T[0][2] = Fix(100 * K2 * c2 + 0.5) / 100;
        }
    }

    // 3. End-quarter areas of the building's storeys; those above it are 0.
    for (int q = 0; q < 4; ++q)
        for (int s = 1; s <= 3; ++s)
            p.TanbuMenseki[std::size_t(q)][std::size_t(s)] = s <= kaisu + 1 ? yonbunTanbuSokuMenseki(p, q, s) : 0;

    // 4. Storey 1.
    for (int q = 0; q < 4; ++q) {
        double& A = p.TanbuMenseki[std::size_t(q)][1];
        if (p.Utiwake4bunkatuChk)
            A = p.TanbuYukaMensekiHosei[std::size_t(q)][1];
        else
            A = yonbunTanbuKoyaKasan(p, q, 1, A);
    }
    hosei(p, 1, 3);
    {
        // Any floor of a higher storey over the quarter selects the higher row for all of it.
        int row[4];
        for (int q = 0; q < 4; ++q) {
            const auto& J = p.JokaiTanbuMenseki1[std::size_t(q)];
            row[q] = kaisu == 0 ? 0 : kaisu == 1 ? (J[0] != 0 ? 1 : 0) : (J[0] == 0 && J[1] == 0) ? 0 : J[1] != 0 ? 2 : 1;
        }
        tairyoku(p, 1, row);
    }
    if (kaisu == 0) return;

    // 5. Storey 2.
    for (int q = 0; q < 4; ++q) {
        double& A = p.TanbuMenseki[std::size_t(q)][2];
        if (p.Utiwake4bunkatuChk)
            A = p.TanbuYukaMensekiHosei[std::size_t(q)][2];
        else
            A = yonbunTanbuKoyaKasan(p, q, 2, A);
    }
    hosei(p, 2, 2);
    {
        int row[4];
        for (int q = 0; q < 4; ++q) row[q] = kaisu == 2 && p.JokaiTanbuMenseki2[std::size_t(q)][0] != 0 ? 1 : 0;
        tairyoku(p, 2, row);
    }
    if (kaisu == 1) return;

    // 6. Storey 3.
    if (p.Utiwake4bunkatuChk)
        for (int q = 0; q < 4; ++q) p.TanbuMenseki[std::size_t(q)][3] = p.TanbuYukaMensekiHosei[std::size_t(q)][3];
    hosei(p, 3, 1);
    const int row[4] = {0, 0, 0, 0};
    tairyoku(p, 3, row);
}

}  // namespace kenmora
