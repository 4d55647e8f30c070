#include "calc/yonbunkatu_tairyoku.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/vb.h"
#include "calc/hoyu_tairyoku.h"
#include "calc/nejiri.h"

namespace kenmora {

namespace {

// Group of a category: walls (and diagonal-wall parts), independent columns, wall-type dampers,
// joint-type dampers; anything else after them.
int guruupu(double syubetu) {
    if (syubetu == kl::SyubetuKabe) return 0;
    if (syubetu == kl::SyubetuTareKabe || syubetu == kl::SyubetuTareKosiKabe) return 1;
    if (syubetu == kl::SyubetuKabeSeisin) return 2;
    if (syubetu == kl::SyubetuSigutiSeisin) return 3;
    return 4;
}

// Fields after position and start, in the order they are compared when those two are equal.
constexpr int kNokori[] = {1,  2,  3,  4,  5,  6,  7,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                           23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43};

std::string nokoriText(const KabeListRec& r) {
    std::string t;
    for (int f : kNokori) {
        if (!t.empty()) t += ':';
        t += vb::CStr(r[f]);
    }
    return t;
}

// ValCStr of the values of one list that are not whole numbers of 32 bits (zero among them). The
// values repeat (heights, strengths, specifications), so each goes through its decimal text once
// and is then looked up.
class ValCStrMemo {
public:
    double operator()(double x) {
        if (std::fabs(x) < 1e15 && x == double(int64_t(x))) return x;
        const auto bits = std::bit_cast<uint64_t>(x);
        // An empty slot holds the bits of +0.0, which never come here.
        Slot& s = slots_[std::size_t((bits * 0x9E3779B97F4A7C15ull) >> 56)];
        if (s.bits != bits) s = {bits, vb::ValCStr(x)};
        return s.value;
    }

private:
    struct Slot {
        uint64_t bits = 0;
        double value = 0;
    };
    std::array<Slot, 256> slots_{};
};

// Record `from` into `to` with fields 1..43 in their decimal form, ValCStr, and the rest as they
// are. Most fields hold whole numbers (codes, positions, lengths in mm, zeros), which are their own
// decimal form: those are told apart two at a time, without a branch per field, and only the rest
// go through the memo.
void decimalForm(const KabeListRec& from, KabeListRec& to, ValCStrMemo& valCStr) {
    const double* f = from.f.data();
    double* t = to.f.data();
    uint64_t rest = 0;  // bit k: field k is not a whole number of 32 bits
#if defined(__SSE2__)
    const __m128d zero = _mm_setzero_pd();
    for (std::size_t k = 0; k < 44; k += 2) {
        const __m128d x = _mm_loadu_pd(f + k);
        const __m128d whole = _mm_cmpeq_pd(x, _mm_cvtepi32_pd(_mm_cvttpd_epi32(x)));
        rest |= uint64_t(~_mm_movemask_pd(whole) & 3) << k;
        // x + 0.0 for a whole number: minus zero reads as 0. The rest is written over below.
        _mm_storeu_pd(t + k, _mm_add_pd(x, zero));
    }
#else
    for (std::size_t k = 0; k < 44; ++k) {
        const double x = f[k];
        if (std::fabs(x) < 2147483648.0 && x == double(int64_t(x))) t[k] = x + 0.0;
        else rest |= uint64_t(1) << k;
    }
#endif
    for (std::size_t k = 44; k < std::size_t(kl::kFields); ++k) t[k] = f[k];
    rest &= ~uint64_t(1);  // field 0 is not converted here
    for (; rest != 0; rest &= rest - 1) {
        const auto k = std::size_t(std::countr_zero(rest));
        t[k] = valCStr(f[k]);
    }
}

// One end quarter being filled: its table, its strength sum and its row count (which goes on
// counting past the last row, so later elements of the quarter are dropped).
struct Tanbu {
    TanbuKabeHyo& hyo;
    double& tairyoku;
    int gyo = 0;
};

void kinyu(Tanbu& t, const KabeListRec& r, double p, double label, double bun) {
    if (++t.gyo > TanbuKabeHyo::kGyo) return;
    t.hyo(0, t.gyo) = p;
    t.hyo(1, t.gyo) = label;
    t.hyo(2, t.gyo) = r[kl::KabeListNagasa];
    t.hyo(3, t.gyo) = r[kl::KabeListTairyoku];
    t.hyo.setHasira(t.gyo, guruupu(r[kl::KabeListSyubetu]) == 1);
    t.tairyoku += bun;
}

void list1(Project& p, const SetteiData& settei, int s, Hoko h) {
    KabeList& L = kabeList(p, s, h);
    const bool y = h == Hoko::Y;
    // Quarter lines across the list's direction, from the extents as they stand.
    const double mn = y ? p.HeimenMinX[s] : p.HeimenMinY[s];
    const double mx = y ? p.HeimenMaxX[s] : p.HeimenMaxY[s];
    const double T0 = mn + (mx - mn) / 4;
    const double T1 = mx - (mx - mn) / 4;

    // Sort: by category group, then position (ascending in a Y list, descending in an X list),
    // then the coded start (200000 + start ascending, 200000 - start descending: the start
    // ascending in both), then the remaining values as text the same way.
    L.KitenFugoka();
    const int n = L.Su();
    const auto un = static_cast<std::size_t>(n);
    // The keys once per record; the records stay in the list while an index of them is sorted.
    std::vector<double> key1(un), key2(un);
    std::vector<int> idx(un), grp(un);
    for (int i = 0; i < n; ++i) {
        const KabeListRec& r = L(i + 1);
        const auto u = std::size_t(i);
        key1[u] = vb::ValCStr(tanbuBlock(vb::FixInt<int>(r[kl::KabeListSyubetu]), h) + r[kl::KabeListIti]);
        key2[u] = vb::ValCStr(r[kl::KabeListKiten]);
        grp[u] = guruupu(r[kl::KabeListSyubetu]);
        idx[u] = i;
    }
    // The remaining values' text only for records that tie on the keys, made once each.
    std::vector<std::string> text(un);
    std::vector<char> textMade(un, 0);
    auto nokori = [&](int i) -> const std::string& {
        const auto u = std::size_t(i);
        if (!textMade[u]) {
            text[u] = nokoriText(L(i + 1));
            textMade[u] = 1;
        }
        return text[u];
    };
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
        const int ga = grp[std::size_t(a)], gb = grp[std::size_t(b)];
        if (ga != gb) return ga < gb;
        const double ka = key1[std::size_t(a)], kb = key1[std::size_t(b)];
        if (ka != kb) return y ? ka < kb : ka > kb;
        const double sa = key2[std::size_t(a)], sb = key2[std::size_t(b)];
        if (sa != sb) return y ? sa < sb : sa > sb;
        const std::string& ta = nokori(a);
        const std::string& tb = nokori(b);
        return y ? ta < tb : ta > tb;
    });
    // Each record takes its position back without its block, and fields 1..43 their decimal form,
    // as it lands in its new place.
    ValCStrMemo valCStr;
    L.Narabikae(idx, [&](const KabeListRec& from, KabeListRec& to, int i) {
        decimalForm(from, to, valCStr);
        to.f[kl::KabeListIti] = key1[std::size_t(i)] - tanbuBlock(vb::FixInt<int>(from[kl::KabeListSyubetu]), h);
    });

    // Each record in the new order into the end-quarter selection.
    const bool modo = kaikoModo(p);
    const double g = settei.SakuzuGosa;
    Tanbu sita{y ? p.TanbuKabeY[s][0] : p.TanbuKabeX[s][1], y ? p.TanbuTairyokuY[0][s] : p.TanbuTairyokuX[0][s]};
    Tanbu ue{y ? p.TanbuKabeY[s][1] : p.TanbuKabeX[s][0], y ? p.TanbuTairyokuY[1][s] : p.TanbuTairyokuX[1][s]};
    for (int i = 1; i <= n; ++i) {
        const KabeListRec& r = L(i);
        if (!modo && r[kl::KabeListKaiko] != 0) continue;
        const double pos = r[kl::KabeListIti];
        const double Q = r[kl::KabeListTairyoku];
        double label = r[kl::KabeListSiyoNo];
        if (modo && p.SindanHohoNO == sindan::Ippan && r[kl::KabeListKaiko] > 0) {
            // Opening walls show their opening type; one of no known type keeps its specification.
            if (r[kl::KabeListKaikoSyurui] == 1) label = 100;
            else if (r[kl::KabeListKaikoSyurui] == 2) label = 101;
        }
        const double e = y ? r[kl::KabeListNanameX] : r[kl::KabeListNanameY];
        if (!(e > 0)) {
            if (pos <= T0 + g)
                kinyu(sita, r, pos, label, Q);
            else if (pos >= T1 - g)
                kinyu(ue, r, pos, label, Q);
        } else {
            // A diagonal part covers lo..hi; one reaching across both lines counts below only.
            const double lo = pos - e / 2, hi = pos + e / 2;
            if (lo <= T0)
                kinyu(sita, r, pos, label, hi <= T0 ? Q : Q * (T0 - lo) / e);
            else if (hi >= T1)
                kinyu(ue, r, pos, label, lo >= T1 ? Q : Q * (hi - T1) / e);
        }
    }
}

}  // namespace

double tanbuBlock(int syubetu, Hoko h) {
    const bool y = h == Hoko::Y;
    switch (syubetu) {
        case kl::SyubetuKabe: return y ? 2000000 : 5000000;
        case kl::SyubetuTareKabe:
        case kl::SyubetuTareKosiKabe: return y ? 3000000 : 4000000;
        case kl::SyubetuKabeSeisin: return y ? 4000000 : 3000000;
        case kl::SyubetuSigutiSeisin: return y ? 5000000 : 2000000;
        default: return 0;
    }
}

void TanbuKabeSyokika(Project& p) {
    for (int s = 0; s <= 3; ++s)
        for (int n = 0; n < 2; ++n) {
            p.TanbuKabeX[std::size_t(s)][std::size_t(n)].clear();
            p.TanbuKabeY[std::size_t(s)][std::size_t(n)].clear();
        }
    for (auto* T : {&p.TanbuTairyokuX, &p.TanbuTairyokuY})
        for (auto& r : *T) r.fill(0);
}

void TanbuTairyoku(Project& p, const SetteiData& settei, int s) {
    list1(p, settei, s, Hoko::Y);
    list1(p, settei, s, Hoko::X);
}

void TanbuTairyokuKeisan(Project& p, const SetteiData& settei) {
    TanbuTairyoku(p, settei, 1);
    if (p.KaisuNO == 0) return;
    TanbuTairyoku(p, settei, 2);
    if (p.KaisuNO != 1) TanbuTairyoku(p, settei, 3);
}

}  // namespace kenmora
