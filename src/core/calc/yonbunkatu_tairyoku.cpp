#include "calc/yonbunkatu_tairyoku.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// Sort keys of a record: its category group, position with the group's block, coded start.
struct Kagi {
    int grp;
    double key1;
    double key2;
};
// Fields 1..43 of a record before and after their decimal form.
struct Kiroku {
    std::array<double, 43> mae;
    std::array<double, 43> ato;
};
// When fields 1..43 of `from` are those of `m` bit for bit: `to` takes their decimal form from `m`
// and fields 44..50 as they are. A record is compared whole and copied in 16-byte steps, as the
// library's calls for these short lengths cost more than the work.
bool kirokuKara(const KabeListRec& from, const Kiroku& m, KabeListRec& to) {
    const double* f = from.f.data() + 1;
    const double* a = m.mae.data();
#if defined(__SSE2__)
    __m128i sa = _mm_setzero_si128();
    for (std::size_t k = 0; k < 42; k += 2)
        sa = _mm_or_si128(sa, _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(f + k)),
                                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k))));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(sa, _mm_setzero_si128())) != 0xFFFF ||
        std::bit_cast<uint64_t>(f[42]) != std::bit_cast<uint64_t>(a[42]))
        return false;
    double* t = to.f.data() + 1;
    const double* b = m.ato.data();
    for (std::size_t k = 0; k < 42; k += 2) _mm_storeu_pd(t + k, _mm_loadu_pd(b + k));
    t[42] = b[42];
    static_assert(kl::kFields == 51);
    for (std::size_t k = 44; k < 50; k += 2) _mm_storeu_pd(to.f.data() + k, _mm_loadu_pd(from.f.data() + k));
    to.f[50] = from.f[50];
#else
    if (std::memcmp(f, a, sizeof m.mae) != 0) return false;
    std::memcpy(to.f.data() + 1, m.ato.data(), sizeof m.ato);
    for (std::size_t k = 44; k < std::size_t(kl::kFields); ++k) to.f[k] = from.f[k];
#endif
    return true;
}

// What the last run of one list left: the keys (scratch), the order it found and the decimal form
// of each record by its place before the sort, the first `yuko` of them valid. Kept per thread
// between recalculations and used only where the new records match it bit for bit, so a run of
// another project, or of another method, finds nothing to reuse instead of wrong values.
struct Kioku {
    std::vector<Kagi> kagi;
    std::vector<int> jun;
    std::vector<Kiroku> kiroku;
    std::size_t yuko = 0;
};
Kioku& kioku(int s, Hoko h) {
    thread_local std::array<Kioku, 8> k;
    return k[std::size_t(s) * 2 + (h == Hoko::Y ? 1 : 0)];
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
    // ascending in both), then the remaining values as text the same way; equal records keep
    // their order.
    L.KitenFugoka();
    const int n = L.Su();
    const auto un = static_cast<std::size_t>(n);
    Kioku& kk = kioku(s, h);
    // The keys once per record; the records stay in the list while an index of them is sorted.
    kk.kagi.resize(un);
    for (int i = 0; i < n; ++i) {
        const KabeListRec& r = L(i + 1);
        Kagi& k = kk.kagi[std::size_t(i)];
        k.grp = guruupu(r[kl::KabeListSyubetu]);
        k.key1 = vb::ValCStr(tanbuBlock(vb::FixInt<int>(r[kl::KabeListSyubetu]), h) + r[kl::KabeListIti]);
        k.key2 = vb::ValCStr(r[kl::KabeListKiten]);
    }
    // The remaining values' text only for records that tie on the keys, made once each.
    std::vector<std::string> text;
    std::vector<char> textMade;
    auto nokori = [&](int i) -> const std::string& {
        if (text.empty()) {
            text.resize(un);
            textMade.assign(un, 0);
        }
        const auto u = std::size_t(i);
        if (!textMade[u]) {
            text[u] = nokoriText(L(i + 1));
            textMade[u] = 1;
        }
        return text[u];
    };
    // -1: a before b; 1: b before a; 0: equal in every key.
    auto hikaku = [&](int a, int b) {
        const Kagi& x = kk.kagi[std::size_t(a)];
        const Kagi& z = kk.kagi[std::size_t(b)];
        if (x.grp != z.grp) return x.grp < z.grp ? -1 : 1;
        if (x.key1 != z.key1) return (y ? x.key1 < z.key1 : x.key1 > z.key1) ? -1 : 1;
        if (x.key2 != z.key2) return (y ? x.key2 < z.key2 : x.key2 > z.key2) ? -1 : 1;
        const std::string& ta = nokori(a);
        const std::string& tb = nokori(b);
        if (ta == tb) return 0;
        return (y ? ta < tb : ta > tb) ? -1 : 1;
    };
    // The last run's order is the stable sort's one when each record comes before the next or
    // ties with it from an earlier place: after an edit most lists keep their order, which is
    // then checked in one pass instead of sorted.
    std::vector<int>& idx = kk.jun;
    bool jun = idx.size() == un;
    for (std::size_t j = 1; jun && j < un; ++j) {
        const int c = hikaku(idx[j - 1], idx[j]);
        jun = c < 0 || (c == 0 && idx[j - 1] < idx[j]);
    }
    if (!jun) {
        idx.resize(un);
        for (int i = 0; i < n; ++i) idx[std::size_t(i)] = i;
        std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return hikaku(a, b) < 0; });
    }
    // Each record takes its position back without its block, and fields 1..43 their decimal form,
    // as it lands in its new place; a record as the last run met it, bit for bit, takes the form
    // that run made.
    if (kk.kiroku.size() < un) kk.kiroku.resize(un);
    ValCStrMemo valCStr;
    L.Narabikae(idx, [&](const KabeListRec& from, KabeListRec& to, int i) {
        Kiroku& m = kk.kiroku[std::size_t(i)];
        if (!(std::size_t(i) < kk.yuko && kirokuKara(from, m, to))) {
            decimalForm(from, to, valCStr);
            std::memcpy(m.mae.data(), from.f.data() + 1, sizeof m.mae);
            std::memcpy(m.ato.data(), to.f.data() + 1, sizeof m.ato);
        }
        to.f[kl::KabeListIti] = kk.kagi[std::size_t(i)].key1 - tanbuBlock(vb::FixInt<int>(from[kl::KabeListSyubetu]), h);
    });
    kk.yuko = un;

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
