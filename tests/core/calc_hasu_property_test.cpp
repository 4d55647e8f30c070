// Every truncating formula family of the calculation, and of the pages that feed it (the snow
// surcharge, the face-height deduction, the deterioration factor, the floor-area breakdown), against
// exact rational arithmetic of the same formula: random operands with the decimals they carry, over
// the ranges the pages allow. A formula whose exact result is a whole number of units must give it,
// so no difference is allowed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "base/vb.h"
#include "calc/henshin.h"
#include "calc/hituyo_tairyoku.h"
#include "calc/kabe_siyo.h"
#include "calc/kaju.h"
#include "calc/seimitu.h"
#include "calc/yonbunkatu_hyoten.h"
#include "calc/yonbunkatu_jusoku.h"
#include "joints/nchi_round.h"
#include "model/project.h"
#include "survey/rekka.h"
#include "survey/utiwake.h"

namespace kenmora {
namespace {

using i128 = __int128;

// An exact rational number.
struct Q {
    i128 n = 0, d = 1;
    Q() = default;
    Q(i128 num, i128 den = 1) : n(num), d(den) {
        if (d < 0) n = -n, d = -d;
        const i128 g = gcd(n < 0 ? -n : n, d);
        if (g > 1) n /= g, d /= g;
    }
    static i128 gcd(i128 a, i128 b) {
        while (b != 0) {
            const i128 t = a % b;
            a = b;
            b = t;
        }
        return a == 0 ? 1 : a;
    }
    friend Q operator+(Q a, Q b) { return {a.n * b.d + b.n * a.d, a.d * b.d}; }
    friend Q operator-(Q a, Q b) { return {a.n * b.d - b.n * a.d, a.d * b.d}; }
    friend Q operator*(Q a, Q b) { return {a.n * b.n, a.d * b.d}; }
    friend Q operator/(Q a, Q b) { return {a.n * b.d, a.d * b.n}; }
    friend bool operator<(Q a, Q b) { return a.n * b.d < b.n * a.d; }
    friend bool operator>=(Q a, Q b) { return !(a < b); }
    friend bool operator<=(Q a, Q b) { return !(b < a); }
    friend bool operator==(Q a, Q b) { return a.n == b.n && a.d == b.d; }
};
// Toward zero, as Fix.
int64_t kiri(Q q) { return int64_t(q.n / q.d); }

// A decimal operand: k units of 10^-dec, as the double a typed or stored value of it is.
struct Dec {
    int64_t k;
    int dec;
    double v() const { return double(k) / double(pow10(dec)); }
    Q q() const { return {k, pow10(dec)}; }
    static int64_t pow10(int d) {
        int64_t p = 1;
        while (d-- > 0) p *= 10;
        return p;
    }
};

class Random {
public:
    // A value from lo to hi with `dec` decimals.
    Dec operator()(double lo, double hi, int dec) {
        const int64_t s = Dec::pow10(dec);
        std::uniform_int_distribution<int64_t> u(int64_t(std::llround(lo * double(s))), int64_t(std::llround(hi * double(s))));
        return {u(gen_), dec};
    }
    bool coin() { return std::uniform_int_distribution<int>(0, 1)(gen_) == 1; }

private:
    std::mt19937_64 gen_{20261215};
};

constexpr int kKaisu = 40000;

std::string operands(std::initializer_list<Dec> ds) {
    std::ostringstream o;
    for (const Dec& d : ds) o << d.v() << ' ';
    return o.str();
}

// The program's result in units of 1/scale.
int64_t units(double v, int64_t scale) { return std::llround(v * double(scale)); }

TEST(HasuProperty, FourDivisionLayoutFactor) {
    Random z;
    for (int i = 0; i < kKaisu; ++i) {
        const Dec R0 = z(0, 3, 2), R1 = z(0, 3, 2);
        const Q a = R0.q(), b = R1.q();
        const Q mn = a < b ? a : b, mx = a < b ? b : a;
        const bool nasi = R0.k == 0 && R1.k == 0;
        const int64_t f1 = nasi ? 0 : (mn >= Q(1) || mn * Q(2) >= mx) ? 1000 : kiri(Q(1000) * (a + b) / (Q(2) * mx));
        const int64_t f3 = nasi ? 0 : mn >= Q(1) ? 1000 : kiri(Q(1000) * (a + b) / (Q(5, 2) * mx));
        const int64_t expect[4] = {0, f1, std::min<int64_t>((f1 + f3) / 2, 1000), std::min<int64_t>(f3, 1000)};
        for (int kyu = 1; kyu <= 3; ++kyu)
            ASSERT_EQ(units(yonbunHaitiTeigen(R0.v(), R1.v(), kyu), 1000), expect[kyu])
                << "kyu " << kyu << ": " << operands({R0, R1});
    }
}

TEST(HasuProperty, FourDivisionQuarterRequirementAndRatio) {
    Random z;
    for (int i = 0; i < kKaisu; ++i) {
        const Dec A = z(0, 80, 2), K = z(0.1, 2, 2);
        const bool kiriage = z.coin();
        const int64_t Qr = kiri(Q(100) * A.q() * K.q() + (kiriage ? Q(9, 10) : Q(1, 2)));
        ASSERT_EQ(units(yonbunTanbuHituyo(A.v(), K.v(), kiriage), 100), Qr) << operands({A, K}) << kiriage;
        const Dec Qu = z(0, 80, 2), Qq = z(0.01, 80, 2);
        ASSERT_EQ(units(yonbunJusokuRitu(Qu.v(), Qq.v()), 100), kiri(Q(100) * (Qu.q() / Qq.q())))
            << operands({Qu, Qq});
    }
}

TEST(HasuProperty, HeldStrengthOfEachRoute) {
    Random z;
    for (int i = 0; i < kKaisu; ++i) {
        const Dec dK = z(0.5, 1, 2), eKfl = z(0, 1, 3), Qs = z(0, 100, 2);
        ASSERT_EQ(units(yonbunHoyuTairyoku(dK.v(), eKfl.v(), Qs.v()), 100), kiri(Q(100) * dK.q() * eKfl.q() * Qs.q()))
            << "four division: " << operands({dK, eKfl, Qs});
        ASSERT_EQ(units(henshinHoyuTairyoku(eKfl.v(), Qs.v(), dK.v()), 100),
                  kiri(eKfl.q() * Qs.q() * dK.q() * Q(100) + Q(1, 10)))
            << "eccentricity: " << operands({eKfl, Qs, dK});
        const Dec Fe = z(0.4, 1, 3), Fs = z(0.5, 1, 3);
        ASSERT_EQ(units(seimituHoyuTairyoku(Fe.v(), Fs.v(), Qs.v()), 100),
                  kiri(Q(100) * Fe.q() * Fs.q() * Qs.q() + Q(1, 100)))
            << "precise: " << operands({Fe, Fs, Qs});
    }
}

TEST(HasuProperty, Scores) {
    Random z;
    for (int i = 0; i < kKaisu; ++i) {
        const Dec Qu = z(0, 100, 2), Qr = z(0.01, 100, 2);
        const Q ritu = Qu.q() / Qr.q();
        const int64_t ippan = Q(999, 1000) <= ritu && ritu < Q(1) ? kiri(Q(100) * ritu) : kiri(Q(100) * ritu + Q(1, 100));
        ASSERT_EQ(units(ippanHyoten(Qu.v(), Qr.v()), 100), ippan) << operands({Qu, Qr});
        ASSERT_EQ(units(kekkaHyoten(sindan::Seimitu, Qu.v(), Qr.v()), 100), kiri(Q(100) * ritu + Q(1, 10)))
            << operands({Qu, Qr});
    }
}

TEST(HasuProperty, RequiredStrengths) {
    Random z;
    for (int i = 0; i < kKaisu; ++i) {
        const Dec A = z(0, 300, 2), F = z(1, 1.3, 2), jiban = z(1, 1.5, 1), kozotai = z(1, 1.5, 1), tiiki = z(0.7, 1, 1),
                  himokuzo = z(1, 1.2, 1), sekisetu = z(0, 0.8, 2), C = z(0.2, 1.5, 2);
        const bool kiriage = z.coin();
        const Q exact = A.q() * F.q() * jiban.q() * kozotai.q() * tiiki.q() * himokuzo.q() * (sekisetu.q() + C.q());
        ASSERT_EQ(units(HituyoTairyokuSiki({A.v(), F.v(), jiban.v(), kozotai.v(), tiiki.v(), himokuzo.v(), sekisetu.v(), C.v()},
                                           kiriage),
                        100),
                  kiri(Q(100) * exact + (kiriage ? Q(9, 10) : Q(1, 2))))
            << operands({A, F, jiban, kozotai, tiiki, himokuzo, sekisetu, C}) << kiriage;

        Project p;
        const Dec alpha = z(0, 1, 2), Qr = z(0, 100, 2);
        p.TaTairyokuKeisu[0][1] = alpha.v();
        p.HituyoTairyoku[1] = Qr.v();
        ASSERT_EQ(units(mukaikoTaTairyoku(p, 1, 1), 100), kiri(Q(100) * alpha.q() * Qr.q())) << operands({alpha, Qr});
    }
}

TEST(HasuProperty, PreciseReductions) {
    Random z;
    for (int i = 0; i < kKaisu; ++i) {
        const Dec Rs = z(0, 0.59, 2);
        ASSERT_EQ(units(GoseiTeigen(Rs.v()), 1000), kiri(Q(1000) / (Q(2) - Rs.q() / Q(6, 10)))) << operands({Rs});
        const Dec Qr = z(0.01, 100, 2), K = z(1, 100000, 0);
        ASSERT_EQ(units(SoKanHenkeiKaku(Qr.v(), K.v()), 1000), kiri(Q(1000) * Qr.q() / K.q())) << operands({Qr, K});
        const Dec kaku = z(0.001, 1, 3);
        ASSERT_EQ(units(GyakuSu(kaku.v(), Qr.v(), K.v()), 1), kiri(Q(1) / kaku.q() + Q(9, 10))) << operands({kaku});
    }
}

TEST(HasuProperty, NValueRoundings) {
    Random z;
    for (int i = 0; i < kKaisu; ++i) {
        const Dec B = z(0.5, 1, 2), aAlpha = z(-2, 5, 2);
        ASSERT_EQ(units(NchiSekiMarume(B.v(), aAlpha.v()), 100), kiri(Q(100) * B.q() * aAlpha.q() + Q(501, 1000)))
            << operands({B, aAlpha});
        const Dec x = z(-5, 5, 4);
        const Q nudge = x.k > 0 ? Q(1, 1000) : Q(-1, 1000);
        ASSERT_EQ(units(NchiKaiKirisute(x.v()), 100), kiri(Q(100) * x.q() + nudge)) << operands({x});
        const Dec s = z(0, 3, 4), d = z(0, 3, 2);
        ASSERT_EQ(units(NchiSekisetuKirisute(s.v()), 100), kiri(Q(100) * s.q() + Q(1, 1000))) << operands({s});
        ASSERT_EQ(units(NchiDesumiSekisetu(d.v()), 100), kiri(Q(56) * d.q())) << operands({d});
        const Dec n = z(-3, 10, 4);
        const Q h = Q(100) * n.q();
        const int64_t floorH = kiri(h) - (h < Q(kiri(h)) ? 1 : 0);
        ASSERT_EQ(units(NchiKiriHyaku(Cell::dbl(n.v())).num(), 100), floorH) << operands({n});
    }
}

// The snow surcharge of a flat roof (μb = 1): Fix(100 d w r k) / 100 for the deepest snow d, the unit
// weight w, the reduction r and the eaves factor k.
TEST(HasuProperty, SnowSurcharge) {
    Random z;
    const Dec kk[4] = {{12, 1}, {13, 1}, {14, 1}, {15, 1}};
    for (int i = 0; i < kKaisu; ++i) {
        const Dec d = z(0, 4, 2), w = z(2, 5, 2), r = z(0.01, 1, 2), k = kk[i % 4];
        ASSERT_EQ(units(sekisetuWarimasi(d.v(), w.v(), r.v(), k.v(), 0), 100), kiri(Q(100) * d.q() * w.q() * r.q() * k.q()))
            << operands({d, w, r, k});
    }
}

// The face-height deduction of a face h high on a wall H high, of an element of strength Q and
// stiffness K. Every eighth draw puts the face at exactly 70 % of a wall of whole centimetres (2.1
// on 3.0, 1.96 on 2.8 …), which must count nothing, whichever side of 0.7 its binary quotient lies.
TEST(HasuProperty, FaceHeightDeduction) {
    Random z;
    int nanaWari = 0;
    for (int i = 0; i < kKaisu; ++i) {
        const bool sakai = i % 8 == 0;
        const Dec H = sakai ? Dec{z(1, 4, 2).k * 10, 3} : z(1, 4, 3);
        const Dec h = sakai ? Dec{H.k * 7 / 10, 3} : z(0.6 * H.v(), H.v(), 3), Qs = z(0, 10, 2), K = z(0, 3000, i % 2);
        const Q ritu = h.q() / H.q();
        if (ritu == Q(7, 10)) ++nanaWari;
        const MenTakaKojo m = menTakaKojo(h.v(), H.v(), Qs.v(), K.v());
        if (!(Q(7, 10) < ritu) || !(ritu < Q(1))) {
            ASSERT_EQ(m.tairyoku, 0) << operands({h, H});
            ASSERT_EQ(m.gosei, 0) << operands({h, H});
            continue;
        }
        const Q r = Q(kiri(Q(900) * ritu), 1000);
        ASSERT_EQ(units(m.tairyoku, 100), kiri(Q(1, 100) + Q(100) * (Q(1) - r) * Qs.q())) << operands({h, H, Qs});
        ASSERT_EQ(units(m.gosei, 1), kiri(Q(1, 100) + (Q(1) - r) * K.q())) << operands({h, H, K});
    }
    EXPECT_GE(nanaWari, kKaisu / 8);
}

// The deterioration factor dK = Fix(100 (1 − d / e)) / 100 of the deterioration sum d over the
// existence sum e: every pair of whole-point sums up to 60, and sums with decimals.
TEST(HasuProperty, DeteriorationFactor) {
    auto dK = [](const Dec& e, const Dec& d) {
        const RekkaKeisu k = rekkaKeisu(vb::CStr(e.v()), vb::CStr(d.v()));
        const std::size_t eq = k.formula.find(" = ");
        return vb::Val(eq == std::string::npos ? k.dK : k.formula.substr(eq + 3));
    };
    for (int e = 1; e <= 60; ++e)
        for (int d = 1; d <= e; ++d) {
            const Dec E{e, 0}, D{d, 0};
            ASSERT_EQ(units(dK(E, D), 100), kiri(Q(100) * (Q(1) - D.q() / E.q()))) << d << " of " << e;
        }
    Random z;
    for (int i = 0; i < kKaisu; ++i) {
        const Dec e = z(0.1, 60, 1 + i % 2);
        const Dec d = z(0.1, e.v(), e.dec);
        ASSERT_EQ(units(dK(e, d), 100), kiri(Q(100) * (Q(1) - d.q() / e.q()))) << operands({d, e});
    }
}

// The floor-area breakdown's defaults (attic storage and balcony rounded up to hundredths from an
// excess of 0.001 m², the other items truncated) and the end quarter's attic storage of the
// storeys above, each taken to hundredths, as the calculation takes them.
TEST(HasuProperty, BreakdownAreas) {
    Random z;
    Project p;
    p.KaisuNO = 2;
    for (int i = 0; i < kKaisu; ++i) {
        const Dec a = z(0, 50, 4), b = z(0, 50, 4), c = z(0, 200, 4);
        p.KoyaMensekiDf[1] = a.v();
        p.KoyaMensekiDf2[1] = b.v();
        p.BalMenseki[2] = c.v();
        p.OHMensekiDf[1] = c.v();
        ASSERT_EQ(units(utiwakeDefault(p, UtiwakeKomoku::Koya, 1), 100), kiri(Q(100) * (a.q() + b.q()) + Q(9, 10)))
            << operands({a, b});
        ASSERT_EQ(units(utiwakeDefault(p, UtiwakeKomoku::Bal, 2), 100), kiri(Q(100) * c.q() + Q(9, 10))) << operands({c});
        ASSERT_EQ(units(utiwakeDefault(p, UtiwakeKomoku::OH, 1), 100), kiri(Q(100) * c.q())) << operands({c});

        const Dec A = z(0, 100, 4), k2 = z(0, 20, 4), k3 = z(0, 20, 4);
        p.KoyaTanbuMenseki2[1][2] = k2.v();
        p.KoyaTanbuMenseki2[1][3] = k3.v();
        p.KoyaTanbuMenseki3[1][3] = k3.v();
        const Q hyaku = Q(kiri(Q(100) * k2.q()), 100) + Q(kiri(Q(100) * k3.q()), 100);
        ASSERT_EQ(units(yonbunTanbuKoyaKasan(p, 1, 1, A.v()), 10000), kiri(Q(10000) * (A.q() + hyaku)))
            << operands({A, k2, k3});
        ASSERT_EQ(units(yonbunTanbuKoyaKasan(p, 1, 2, A.v()), 10000),
                  kiri(Q(10000) * (A.q() + Q(kiri(Q(100) * k3.q()), 100))))
            << operands({A, k3});
    }
}

}  // namespace
}  // namespace kenmora
