#include "calc/sekourei.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "base/hasu.h"
#include "base/vb.h"
#include "calc/hituyo_tairyoku.h"
#include "calc/kaju.h"
#include "calc/utiwake_menseki.h"

namespace kenmora {

using hasu::Fix;

namespace {

// Weights and ratios round up from an excess of 0.001 (R2), shear coefficients from 0.0001 (R3).
double R2(double x) { return hasu::FixStep(x, 100, 0.9); }
double R3(double x) { return hasu::FixStep(x, 1000, 0.9); }

std::string f2(double v) { return vb::Format(v, "0.00"); }

int storeyCount(const Project& p) { return std::clamp<int>(p.KaisuNO, 0, 2) + 1; }

constexpr int kLabel3Sou = 198;  // the layer table on the load panel

// ---------------------------------------------------------------- layer table

void soTable(Project& p) {
    auto& k = p.KajuMenseki;
    const int n = storeyCount(p);
    // What the storey count cannot carry: storeys above the top, and balconies hung from the top
    // storey (there is no floor above it to stand on).
    for (int s = n + 1; s <= 3; ++s)
        for (int c = 5; c <= 9; ++c) k[c][s] = 0;
    if (n < 3) k[7][n] = 0;

    auto put = [&](int L, int c, double v) { p.Label3.setText(kLabel3Sou + 4 * L + c, f2(v)); };
    // The breakdown's supported-weight areas as its page gives them for the floor areas just
    // computed, not as the page last showed them: the page rebuilt from an older plan held the
    // old areas, and the weights and required strength of the old plan stood beside the new
    // floor area until the print rebuilt the page (and printed other numbers). Taken whenever the
    // breakdown has a ground-floor area, so that a recalculation, the tools and the report, which
    // rebuilds the page before it computes, give one table.
    const std::optional<SijiJuryoHyo> saisin = SijiJuryoMensekiSaisin(p);
    if (saisin && vb::Val((*saisin)[0][0]) > 0) {
        const SijiJuryoHyo& utiwake = *saisin;
        // Taken cell by cell, except the cells the layer table never fills.
        for (int L = 0; L <= 3; ++L)
            for (int c = 0; c <= 3; ++c) {
                bool unused = (L == 0 && c > 0) || (L == 3 && c != 1 && c != 3);
                put(L, c, unused ? 0 : vb::Val(utiwake[L][c]));
            }
    } else {
        // F(s): the storey's footprint, floors not considered included.
        auto F = [&](int s) { return k[5][s] + k[6][s]; };
        put(0, 0, F(1));
        put(0, 1, 0);
        put(0, 2, 0);
        put(0, 3, 0);
        put(1, 0, k[5][2]);
        put(1, 1, F(1) - F(2));
        put(1, 2, k[7][1]);
        put(1, 3, k[8][1]);
        put(2, 0, k[5][3]);
        put(2, 1, F(2) - F(3));
        put(2, 2, k[7][2]);
        put(2, 3, k[8][2]);
        put(3, 0, 0);
        put(3, 1, F(3));
        put(3, 2, 0);
        put(3, 3, k[8][3]);
    }
    // The calculation takes the table as displayed (two decimals), or as entered on the panel.
    for (int L = 0; L <= 3; ++L)
        for (int c = 0; c <= 3; ++c)
            k[c][L] = p.HoseiYukaMensekiChk ? KajuSuti(p, 28 + 4 * L + c)
                                            : vb::Val(p.Label3.text(kLabel3Sou + 4 * L + c));
}

// ---------------------------------------------------------------- centres of gravity

struct MensekiSet {
    const PerStorey<double>& A;  // floor area
    const PerStorey<double>& N;  // area not considered
    const PerStorey<double>& Q;  // attic storage of the storeys above
    const PerStorey<double>& C;  // area counted in the centre
};

void jusin(Project& p) {
    const int n = storeyCount(p);
    PerStorey<double> MX{}, MY{}, W{};
    const double J1 = p.JuryoKeisu1, J2 = p.JuryoKeisu2;
    const MensekiSet plan{p.YukaMenseki, p.KoryoNasiMensekiDf, p.JokaiKoyaMenseki, p.JusinYukaMenseki};
    const MensekiSet utiwake{p.UtiwakeHituyoMenseki, p.UtiwakeKoryoNasiMenseki, p.UtiwakeKoyaMenseki,
                             p.UtiwakeHituyoMenseki};
    // The breakdown's areas are taken only while chosen and the storey above has no part counted
    // in the area alone.
    auto set = [&](bool zokusei1) -> const MensekiSet& { return p.UtiwakeMensekiChk && !zokusei1 ? utiwake : plan; };
    const auto& ZX = p.ZenMomentX;
    const auto& ZY = p.ZenMomentY;
    const auto& YX = p.YukaMomentX;
    const auto& YY = p.YukaMomentY;
    const auto& NX = p.KoryoNasiMomentX;
    const auto& NY = p.KoryoNasiMomentY;

    // The terms of each sum, kept for the floor-area page (see Project::JusinOmomiData).
    p.JusinOmomiData.fill({});
    auto tokai = [&](int s, double A, double koya, double mx, double my) {
        p.JusinOmomiData[std::size_t(s)].tokai = {A, koya, mx, my, true};
    };
    auto jokai = [&](int s, int u, double a, double mx, double my) {
        p.JusinOmomiData[std::size_t(s)].jokai[std::size_t(u)] = {a, 0, mx, my, true};
    };
    if (n == 3) {
        if (MensekiListZokuseiAri(p, 3, 2)) {
            MX[3] = ZX[3] + NX[3];
            MY[3] = ZY[3] + NY[3];
            W[3] = p.YukaMenseki[3] + p.KoryoNasiTikanRitu[3];
        }
        MX[2] = J2 * YX[3] + J1 * (ZX[2] + NX[2]);
        MY[2] = J2 * YY[3] + J1 * (ZY[2] + NY[2]);
        {
            const MensekiSet& S = set(MensekiListZokuseiAri(p, 3, 1));
            W[2] = J2 * (S.C[3] - S.Q[3]) + J1 * (S.A[2] + S.N[2] - S.Q[2]);
            tokai(2, S.A[2] + S.N[2], S.Q[2], ZX[2] + NX[2], ZY[2] + NY[2]);
            jokai(2, 3, S.C[3] - S.Q[3], YX[3], YY[3]);
        }
        MX[1] = J2 * (YX[2] + YX[3]) + J1 * ZX[1];
        MY[1] = J2 * (YY[2] + YY[3]) + J1 * ZY[1];
        {
            const MensekiSet& S = set(MensekiListZokuseiAri(p, 2, 1));
            W[1] = J2 * S.C[3] + J2 * (S.C[2] - S.Q[2]) + J1 * (S.A[1] - S.Q[1]);
            tokai(1, S.A[1], S.Q[1], ZX[1], ZY[1]);
            jokai(1, 2, S.C[2] - S.Q[2], YX[2], YY[2]);
            jokai(1, 3, S.C[3], YX[3], YY[3]);
        }
    } else if (n == 2) {
        if (MensekiListZokuseiAri(p, 2, 2)) {
            MX[2] = ZX[2] + NX[2];
            MY[2] = ZY[2] + NY[2];
            W[2] = p.YukaMenseki[2] + p.KoryoNasiTikanRitu[2];
        }
        MX[1] = J2 * YX[2] + J1 * ZX[1];
        MY[1] = J2 * YY[2] + J1 * ZY[1];
        const MensekiSet& S = set(MensekiListZokuseiAri(p, 2, 1));
        W[1] = J2 * S.C[2] + J1 * (S.A[1] - S.Q[1]);
        tokai(1, S.A[1], S.Q[1], ZX[1], ZY[1]);
        jokai(1, 2, S.C[2], YX[2], YY[2]);
    }
    JusinSettei(p, W, MX, MY);
}

// ---------------------------------------------------------------- required strength

double cornerPeriod(int jiban) {
    switch (jiban) {
        case 1: return 0.6;  // 第２種地盤
        case 2: return 0.8;  // 第３種地盤
        default: return 0.4; // 第１種地盤
    }
}

// Natural period T, or none when a non-timber ground storey leaves the building height at 0.
std::optional<double> koyuSyuki(const Project& p) {
    const double h = p.TatemonoTakasa;
    if (p.HimokuzoWarimasi == 1) return 0.03 * h;
    if (h == 0) return std::nullopt;
    // α is the share of h taken by the storeys of timber (the building code's definition): with
    // the ground storey not of timber, the storeys above it.
    const double alpha = (h - KajuSuti(p, 3)) / h;
    return h * (0.02 + 0.01 * alpha);
}

double sindoTokusei(double T, double Tc) {
    if (T < Tc) return 1;
    if (T < 2 * Tc) {
        double d = T / Tc - 1;
        return 1 - 0.2 * (d * d);
    }
    return 1.6 * Tc / T;
}

}  // namespace

void SekoureiHituyoTairyoku(Project& p) {
    auto& D = p.SijiJuryoData;
    for (auto& f : D) f.fill(std::nullopt);
    auto v = [&](int f, int L) { return D[f][L].value_or(0); };
    const int n = storeyCount(p);
    const auto& k = p.KajuMenseki;

    // Shape surcharge by the storey's own extents; the top storey and those above take none.
    for (int s = 1; s <= 3; ++s) {
        p.KeijoWarimasi[s] = KeijoWarimasiHeimen(p, s);
        if (s >= n) {
            p.KeijoWarimasi[s] = 1;
            p.KeijoWarimasiSaiyo[s] = 1;
            continue;
        }
        const double nyuryoku = p.KeijoWarimasiNyuryoku[s];
        if (p.survey.Check3[2] != 0)
            p.KeijoWarimasiSaiyo[s] = nyuryoku;
        else
            p.KeijoWarimasiSaiyo[s] = p.KeijoWarimasi[s] > nyuryoku ? p.KeijoWarimasi[s] : nyuryoku;
    }

    const double Tc = cornerPeriod(p.JibanSyubetuNO);
    const std::optional<double> T = koyuSyuki(p);
    const double rt = T ? sindoTokusei(*T, Tc) : 0;
    p.KoyuSyuki = T.value_or(0);
    p.SindoTokuseiKeisu = rt;

    // Loads of storey s from the panel's sums.
    auto yane = [&](int s) { return KajuSuti(p, 3 * s + 49); };
    auto kabe = [&](int s) { return KajuSuti(p, 3 * s + 50); };
    auto yuka = [&](int s) { return KajuSuti(p, 3 * s + 51); };
    auto bal = [&](int s) { return KajuSuti(p, 2 * s + 59); };
    auto koya = [&](int s) { return KajuSuti(p, 2 * s + 60); };

    using namespace siji;
    for (int L = 0; L <= n - 1; ++L) {
        D[YukaMenseki][L] = k[0][L];
        D[KabeUe][L] = kabe(L + 1) / 2;
        D[YukaKaju][L] = yuka(L + 1);
    }
    for (int L = 1; L <= n; ++L) {
        D[YaneMenseki][L] = k[1][L];
        D[KoyaMenseki][L] = k[3][L];
        D[KabeSita][L] = kabe(L) / 2;
        D[YaneKaju][L] = yane(L);
        D[Sekisetu][L] = p.KajuNyuryoku1;
        D[KoyaKaju][L] = koya(L);
    }
    for (int L = 1; L <= n - 1; ++L) {
        D[BalMenseki][L] = k[2][L];
        D[BalKaju][L] = bal(L + 1);
    }
    D[Keijo][0] = 1.0;
    for (int L = 1; L <= n; ++L) D[Keijo][L] = p.KeijoWarimasiSaiyo[L];
    p.Label8.setText(54, f2(p.KeijoWarimasiSaiyo[1]));
    p.Label8.setText(55, n >= 2 ? f2(p.KeijoWarimasiSaiyo[2]) : "");
    p.Label8.setText(56, n == 3 ? f2(p.KeijoWarimasiSaiyo[3]) : "");

    // Weights. The floor part's total carries no surcharge although its wall share does; only
    // the total enters the layer weight.
    D[YukaJuryo][0] = R2(v(YukaMenseki, 0) * (v(YukaKaju, 0) + v(KabeUe, 0)));
    D[YukaKabeJuryo][0] = R2(v(YukaMenseki, 0) * v(KabeUe, 0));
    for (int L = 1; L <= n - 1; ++L) {
        D[YukaJuryo][L] = R2(v(YukaMenseki, L) * (v(YukaKaju, L) + v(KabeUe, L) + v(KabeSita, L)));
        D[YukaKabeJuryo][L] = R2(v(Keijo, L) * v(YukaMenseki, L) * (v(KabeUe, L) + v(KabeSita, L)));
        D[BalJuryo][L] = R2(v(BalMenseki, L) * v(BalKaju, L));
    }
    for (int L = 1; L <= n; ++L) {
        D[YaneKabeJuryo][L] = R2(v(Keijo, L) * v(YaneMenseki, L) * v(KabeSita, L));
        D[YaneJuryo][L] = R2(v(YaneMenseki, L) * (v(YaneKaju, L) + v(Sekisetu, L)));
        D[KoyaJuryo][L] = R2(v(KoyaMenseki, L) * v(KoyaKaju, L));
    }
    D[SoJuryo][0] = v(YukaJuryo, 0);
    for (int L = 1; L <= n - 1; ++L)
        D[SoJuryo][L] = v(YukaJuryo, L) + v(YaneKabeJuryo, L) + v(YaneJuryo, L) + v(BalJuryo, L) + v(KoyaJuryo, L);
    D[SoJuryo][n] = v(YaneKabeJuryo, n) + v(YaneJuryo, n) + v(KoyaJuryo, n);
    // The ground layer's weight belongs to no storey.
    for (int L = 1; L <= n; ++L) {
        double w = 0;
        for (int i = L; i <= n; ++i) w += v(SoJuryo, i);
        D[W][L] = w;
    }

    // Distribution and strength.
    const double W1 = v(W, 1);
    D[Alpha][1] = 1.0;
    for (int L = 2; L <= n; ++L) D[Alpha][L] = W1 > 0 ? R2(v(W, L) / W1) : 1.0;
    D[Ai][1] = 1.0;
    p.HituyoTairyoku.fill(0);
    if (T) {
        for (int L = 2; L <= n; ++L) {
            const double a = v(Alpha, L);
            if (a > 0) D[Ai][L] = R2(1 + (1 / std::sqrt(a) - a) * 2 * *T / (1 + 3 * *T));
        }
        for (int L = 1; L <= n; ++L) {
            D[Ci][L] = R3(0.2 * p.KozotaiKeisu * p.HyojunSendanKeisu * p.TiikiKeisu * rt * v(Ai, L));
            D[Qr][L] = R2(p.NanjakuJibanKeisu * v(Ci, L) * v(W, L));
            p.HituyoTairyoku[L] = v(Qr, L);
        }
    }

    // The building-code block of the required-strength table; rows above the top storey blank.
    static const char* const kKaiMei[3] = {"１階", "２階", "３階"};
    auto cap = [&](int f, int L, const char* pattern) {
        return D[f][L] ? vb::Format(*D[f][L], pattern) : std::string();
    };
    for (int s = 1; s <= 3; ++s) {
        const int b = 31 + 7 * (s - 1);
        p.Label8.setText(b - 1, kKaiMei[s - 1]);
        if (s > n) {
            for (int i = 0; i <= 5; ++i) p.Label8.setText(b + i, "");
            continue;
        }
        double menseki;
        if (p.HoseiYukaMensekiChk)
            menseki = k[0][s] + k[1][s] + 0.4 * k[2][s] + p.KoyaTakasa[s] * k[3][s] / 2.1;
        else
            menseki = p.UtiwakeMensekiChk ? p.UtiwakeHituyoMenseki[s] : p.YukaMenseki[s];
        p.Label8.setText(b, f2(menseki));
        p.Label8.setText(b + 1, cap(W, s, "0.00"));
        p.Label8.setText(b + 2, cap(Alpha, s, "0.00"));
        p.Label8.setText(b + 3, cap(Ai, s, "0.00"));
        p.Label8.setText(b + 4, cap(Ci, s, "0.000"));
        p.Label8.setText(b + 5, cap(Qr, s, "0.00"));
    }
    p.Label8.setText(52, T ? f2(rt) : "");
}

void SekoureiJusinKeisan(Project& p) {
    soTable(p);
    SekoureiHituyoTairyoku(p);
    jusin(p);
}

void SekoureiMensekiKeisan(Project& p) {
    YukaMensekiKeisan(p, MensekiHoho{.koryoNasiKaesi = false, .jokaiKoya = false, .sekoureiKaju = true});
    // Every storey's area in m², rounded up to 0.01 m² (storeys above the top as well, so that
    // nothing is left in hundredths).
    for (int s = 1; s <= 3; ++s) {
        p.HituyoYukaMensekiDf[s] = p.YukaMenseki[s] / 100;
        p.YukaMenseki[s] = Fix(p.YukaMenseki[s] + 0.9) / 100;
    }
    SekoureiJusinKeisan(p);
}

}  // namespace kenmora
