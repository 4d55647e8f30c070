/*
 * Turns the stiffness, strength and centres already summed per storey and direction into the
 * scores of the precise method. SeimituHyotenKeisan runs its steps in a fixed order, since later
 * ones read what earlier ones stored in Project: held strength needs the eccentricity ratio, the
 * stiffness reduction and the floor multiplier from SuiheiKomenSyukei, and the captions come last.
 * The small numeric functions hold the truncation rules. Hoko1 lets one piece of code serve both
 * directions.
 */
#include "calc/seimitu.h"

#include <algorithm>
#include <cmath>

#include "base/hasu.h"
#include "base/vb.h"
#include "calc/henshin.h"
#include "calc/kekka_moji.h"
#include "calc/suihei_komen_hyo.h"

namespace kenmora {

namespace {

// Column of the Fe ladder for an average floor multiplier, an area-weighted mean whose decimal value
// meets the class bounds (6.62 m² at 0.7 and at 1.3 over 13.24 m² is 1, not 0.99999999999999989).
int bairituKyu(double a) { return hasu::ge(a, 1.0) ? 1 : hasu::ge(a, 0.5) ? 2 : 3; }

// Whole number v as an index into [0, n), or -1.
int index(double v, int n) {
    // The negated range test refuses NaN too, and it comes before the cast, which is undefined for
    // values int cannot hold.
    if (!(v >= 0 && v < n) || !vb::isWhole(v)) return -1;
    return int(v);
}

// One direction of one storey. Inputs are copied when it is built, so they must be final by then;
// results and GoseiRitu are references, so even a by-value copy writes to the project.
struct Hoko1 {
    double KabeGosei;
    double KabeTairyoku;
    double KaikoTairyoku;
    double HasiraTairyoku;
    double Gosin;   // across centre of rigidity
    double Jusin;   // across centre of gravity
    double okuyuki; // plan depth across the direction
    float& KaitenHankei;
    double& HensinKyori;
    double& HensinRitu;
    double& KyoyoHensinKyori;
    double& Fe;
    double& HoyuTairyoku;
    std::array<PerStorey<double>, 4>& GoseiRitu;
};

}  // namespace

// Adding 0.9 before the cut rounds up once the fraction reaches about 0.1: a drift of 0.007 gives
// 142.857, then 143. With Qr 10 and K 20000 the stored drift is 0, so the unrounded 0.0005 is used
// and gives 2000.
double GyakuSu(double kaku, double Qr, double K) {
    if (kaku > 0) return hasu::Fix(1 / kaku + 0.9);
    if (K > 0) {
        const double mae = Qr / K;  // the drift before truncation
        if (mae > 0) return hasu::Fix(1 / mae + 0.9);
    }
    return 0;
}

double SoKanHenkeiKaku(double Qr, double K) { return hasu::Fix(1000 * Qr / K) / 1000; }

// The guard saves a product that floating point leaves a hair under a hundredth: 7.0699999 still
// gives 7.07, while 12.3456 is cut to 12.34.
double seimituHoyuTairyoku(double Fe, double Fs, double Qw) {
    const double Qd = Fe * (Fs * Qw);
    return hasu::Fix(100 * Qd + 0.01) / 100;
}

// The formula itself reaches 1 at 0.6, so there is no jump. A ratio of 0.3 gives 1000 / 1.5,
// stored as 0.666; a ratio of 0 gives 0.5.
double GoseiTeigen(double Rs) { return Rs < 0.6 ? hasu::Fix(1000 / (2 - Rs / 0.6)) / 1000 : 1; }

void SuiheiKomenSyukei(Project& p) {
    for (auto* t : {&p.SuiheiKomenBairitu, &p.SuiheiKomenKasanBairitu, &p.SuiheiKomenMenseki,
                    &p.SuiheiKomenBairituMenseki})
        for (auto& r : *t) r.fill(0);
    for (auto& r : p.SuiheiKomenGokei) r.fill(0);
    p.SuiheiKomenSiyoUmu2.fill(0);
    p.SuiheiKomenSiyoUmu1.fill(0);

    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    if (n > 0 && p.YukaGouseiSu > 0) {
        PerStorey<int> gyo{};  // next region line of each storey
        for (int no = 1; no <= p.YukaGouseiSu; ++no) {
            // The first row with this number is taken; a second row bearing the same number is not
            // counted.
            int r = 1;
            while (r <= n && !(z.num(col::ZumenSyubetu, r) == kind::YukaGousei && z.num(col::ZumenNo, r) == no)) ++r;
            if (r > n) continue;
            const double A = z.num(col::YukaGouseiMenseki, r), m = z.num(col::ZumenSenHaba, r),
                         b = z.num(col::YukaGouseiHiutiBairitu, r);
            const double kai = z.num(col::ZumenKai, r);
            const double seino = b > 0 ? A * (m + b) : A * m;
            const int s = kai == 1 ? 1 : kai == 2 ? 2 : kai == 3 ? 3 : 0;
            if (s) p.SuiheiKomenGokei[0][s] += seino;
            // The usage marks are set before the storey is tested, so a region without a valid
            // storey still marks its specification.
            const int u2 = index(z.num(col::YukaGouseiSiyo, r) - 1, suihei_komen_hyo::kSiyoUmu2Su);
            if (u2 >= 0) p.SuiheiKomenSiyoUmu2[std::size_t(u2)] = 1;
            const int u1 = index(z.num(col::YukaGouseiHiuti, r) - suihei_komen_hyo::kHiutiNo0, suihei_komen_hyo::kSiyoUmu1Su);
            if (u1 >= 0) p.SuiheiKomenSiyoUmu1[std::size_t(u1)] = 1;
            if (s == 0) continue;
            const int i = gyo[s]++;
            if (i > 20) continue;  // counted in the sum, without a line of its own
            p.SuiheiKomenKasanBairitu[i][s] = b;
            p.SuiheiKomenBairitu[i][s] = m;
            p.SuiheiKomenMenseki[i][s] = A;
            p.SuiheiKomenBairituMenseki[i][s] = seino;
        }
    }
    for (int s = 1; s <= 3; ++s) {
        p.SuiheiKomenGokei[3][s] = p.SuiheiKomenGokei[0][s];
        // Row 4 is the sum divided by the area. Without a floor area, or with a breakdown area of
        // 0, it keeps the 0 set above, which bairituKyu puts in class 3.
        if (p.YukaMenseki[s] > 0) {
            const double menseki = p.UtiwakeMensekiChk ? p.UtiwakeHituyoMenseki[s] : p.YukaMenseki[s];
            if (menseki != 0) p.SuiheiKomenGokei[4][s] = p.SuiheiKomenGokei[3][s] / menseki;
        }
    }
}

void SeimituHyotenKeisan(Project& p) {
    // Strength along X is paired with Y coordinates, since the eccentricity of walls along X is
    // measured across them.
    auto X = [&](int s) {
        return Hoko1{p.KabeGoseiX[s], p.KabeTairyokuX[s], p.KaikoTairyokuX[s], p.HasiraTairyokuX[s], p.GosinY[s],
                     p.JusinY[s], p.HeimenMaxY[s] - p.HeimenMinY[s], p.SeimituKaitenHankeiX[s],
                     p.SeimituHensinKyoriX[s], p.SeimituHensinRituX[s], p.SeimituKyoyoHensinKyoriX[s],
                     p.SeimituFeX[s], p.HoyuTairyokuX[s], p.GoseiRituX};
    };
    auto Y = [&](int s) {
        return Hoko1{p.KabeGoseiY[s], p.KabeTairyokuY[s], p.KaikoTairyokuY[s], p.HasiraTairyokuY[s], p.GosinX[s],
                     p.JusinX[s], p.HeimenMaxX[s] - p.HeimenMinX[s], p.SeimituKaitenHankeiY[s],
                     p.SeimituHensinKyoriY[s], p.SeimituHensinRituY[s], p.SeimituKyoyoHensinKyoriY[s],
                     p.SeimituFeY[s], p.HoyuTairyokuY[s], p.GoseiRituY};
    };

    // 1. Radius of gyration from stiffness, eccentric distance and ratio.
    for (int s = 1; s <= 3; ++s) {
        Hoko1 hx = X(s), hy = Y(s);
        const double nejiri = p.NejiriGoseiX[s] + p.NejiriGoseiY[s];
        for (Hoko1* h : {&hx, &hy}) {
            if (h->KabeGosei == 0) {
                h->KaitenHankei = 0;
            } else {
                const double q = nejiri / h->KabeGosei;
                // Negative and NaN quotients both fail this test. The return ends the whole
                // calculation, so floor tables, held strengths and captions keep their former
                // contents.
                if (!(q >= 0)) return;  // no real radius: the step cannot go on
                h->KaitenHankei = float(hasu::Fix(1000 * std::sqrt(q)) / 1000);
            }
        }
        for (Hoko1* h : {&hx, &hy})
            HensinKeisan(h->Jusin, h->Gosin, h->KaitenHankei, h->okuyuki, p.KyoyoHensinRitu, h->HensinKyori,
                         h->HensinRitu, h->KyoyoHensinKyori);
    }

    // 2. Storey drift, stiffness ratio and its reduction, per direction.
    const int kaiSu = std::clamp(int(p.KaisuNO), 0, 2) + 1;
    for (bool x : {true, false}) {
        std::array<PerStorey<double>, 4>& G = x ? p.GoseiRituX : p.GoseiRituY;
        for (int s = 1; s <= 3; ++s) {
            const double K = x ? p.KabeGoseiX[s] : p.KabeGoseiY[s];
            const double Qr = p.HituyoTairyoku[s];
            G[0][s] = K > 0 ? SoKanHenkeiKaku(Qr, K) : 1;
            G[1][s] = GyakuSu(G[0][s], Qr, K);
        }
        // Only storeys the building has enter the mean. With two storeys at 80 and 200 the mean is
        // 140; the lower ratio is 0.57 and its Fs 0.952, the upper ratio 1.42 and its Fs 1.
        double wa = 0;
        for (int s = 1; s <= kaiSu; ++s) wa += G[1][s];
        G[1][0] = wa;
        const double heikin = wa / kaiSu;
        for (int s = 1; s <= 3; ++s) {
            G[2][s] = wa > 0 ? hasu::Fix(100 * G[1][s] / heikin) / 100 : 1;
            G[3][s] = GoseiTeigen(G[2][s]);
        }
    }

    // 3. Ground storey not of timber: Fs from fixed values and the entered factors.
    if (himokuzo(p)) {
        // Overwrites the Fs of step 2, so it must stay between that step and step 5. The entered
        // factors sit in columns 0 and 1 for this method, else in 2 and 3, X before Y.
        const bool kijunHo = p.HituyoTairyokuHohoNO == hituyo::Sekourei;
        for (int d = 0; d < 2; ++d) {
            std::array<PerStorey<double>, 4>& G = d == 0 ? p.GoseiRituX : p.GoseiRituY;
            G[3][1] = kijunHo ? 0.7 : 1;
            const int a = (kijunHo ? 0 : 2) + d;
            G[3][2] = p.KaiHokoKeisu[2][std::size_t(a)];
            G[3][3] = p.KaiHokoKeisu[3][std::size_t(a)];
        }
    }

    // 4. Floor diaphragms.
    SuiheiKomenSyukei(p);

    // 5, 6. Fe by eccentricity and floor multiplier, held strength Qd.
    for (int s = 1; s <= 3; ++s) {
        const int kyu = bairituKyu(p.SuiheiKomenGokei[4][s]);
        for (Hoko1 h : {X(s), Y(s)}) {
            h.Fe = HaitiTeigenKeisu(h.HensinRitu, kyu);
            h.HoyuTairyoku = seimituHoyuTairyoku(h.Fe, h.GoseiRitu[3][s], h.KabeTairyoku);
        }
    }

    // 7. The score table.
    CaptionArray& L = p.Label7;
    const bool dento = p.KohoNO == koho::Dento;
    for (int r = 0; r <= 2; ++r) {
        const int s = r + 1;
        const double Qr = p.HituyoTairyoku[s];
        for (int d = 0; d < 2; ++d) {
            Hoko1 h = d == 0 ? X(s) : Y(s);
            // A storey takes 17 captions: storey 2 starts at 68, its X cells at 70 and its Y cells
            // at 78.
            const int b = 51 + r * 17 + (d == 0 ? 2 : 10);
            const double bubun = dento ? h.HasiraTairyoku : h.KaikoTairyoku;
            L.setText(b, formatKioku(h.KabeTairyoku - bubun, "0.00"));
            L.setText(b + 1, formatKioku(bubun, "0.00"));
            L.setText(b + 2, formatKioku(h.GoseiRitu[3][s], "0.000"));
            L.setText(b + 3, formatKioku(h.Fe, "0.000"));
            L.setText(b + 4, formatKioku(h.HoyuTairyoku, "0.00"));
            hyotenRanHyoji(L, b + 5, Qr > 0 ? kekkaHyoten(2, h.HoyuTairyoku, Qr) : 0, Qr > 0,
                           p.HokokusyoNO);
        }
    }

    // 8. Ground storey not of timber: storey 1 is outside the diagnosis.
    if (himokuzo(p)) himokuzoHyoji(L, 53);
}

}  // namespace kenmora
