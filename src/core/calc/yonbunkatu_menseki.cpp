#include "calc/yonbunkatu_menseki.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/hasu.h"
#include "base/vb.h"
#include "calc/yonbunkatu_kiritori.h"
#include "calc/yuka_buhin.h"

namespace kenmora {

using hasu::Fix;
using namespace yonbun;

namespace {

using Hyo4 = std::array<std::array<double, 4>, 4>;  // (q, storey)

// Which rows of the entity table make up the shapes of one class.
enum class Bunrui {
    BalSikaku,    // rectangle named "Bal", sides along the axes
    BalKaiten,    // rectangle named "Bal", turned
    YukaSikaku,   // other rectangle, sides along the axes
    YukaKaiten,   // other rectangle, turned
    KoyaSikaku,   // attic storage, sides along the axes
    KoyaKaiten,   // attic storage, turned
    Sankaku,      // triangle
};
constexpr int kBunruiSu = 7;

// One complete shape: its bounding box over both end points of its rows, its corners (the start
// points of its rows in table order) and the two entered sides of a turned one (from its last row).
struct Katachi {
    double xa = 0, xb = 0, ya = 0, yb = 0;
    std::array<Ten, 4> kado{};
    double l12 = 0, l13 = 0;
};

// The shapes of the classes asked for, per storey in the order of their group numbers. A shape is
// made of the first rows (four, three for a triangle) of its class, storey and number in table
// order; a group with fewer rows is never measured.
class Katati {
public:
    Katati(const Project& p, std::initializer_list<Bunrui> bunrui) {
        const CellTable& z = p.ZumenData;
        bool want[kBunruiSu] = {};
        for (Bunrui b : bunrui) want[int(b)] = true;
        const int maxSikaku = std::max<int>(p.SikakuYukaSu, 0);
        const int maxSankaku = std::max<int>(p.SankakuYukaSu, 0);
        // Rows found per (class, storey, number), at most four.
        const std::size_t stride = std::size_t(std::max(maxSikaku, maxSankaku)) + 1;
        auto slot = [&](int b, int kai, int no) { return (std::size_t(b) * 3 + std::size_t(kai - 1)) * stride + std::size_t(no); };
        std::vector<int> rows(std::size_t(kBunruiSu) * 3 * stride * 4, 0);
        std::vector<uint8_t> count(std::size_t(kBunruiSu) * 3 * stride, 0);
        const int last = zumenGyoSu(p);
        for (int r = 1; r <= last; ++r) {
            const double kind = z.num(col::ZumenSyubetu, r);
            int b;
            if (kind == kind::SikakuYuka) {
                const Cell& mei = z(col::ZumenMei, r);
                const bool bal = mei.isString() && mei.rawString() == "Bal";
                const bool kaiten = z.num(col::YukaKaitenKaku, r) != 0;
                b = int(bal ? (kaiten ? Bunrui::BalKaiten : Bunrui::BalSikaku)
                            : (kaiten ? Bunrui::YukaKaiten : Bunrui::YukaSikaku));
            } else if (kind == kind::KoyaMonooki) {
                b = int(z.num(col::YukaKaitenKaku, r) != 0 ? Bunrui::KoyaKaiten : Bunrui::KoyaSikaku);
            } else if (kind == kind::SankakuYuka) {
                b = int(Bunrui::Sankaku);
            } else {
                continue;
            }
            if (!want[b]) continue;
            const int maxNo = b == int(Bunrui::Sankaku) ? maxSankaku : maxSikaku;
            const double kai = z.num(col::ZumenKai, r);
            const double no = z.num(col::ZumenNo, r);
            if (!(kai == 1 || kai == 2 || kai == 3)) continue;
            if (!(no >= 1 && no <= maxNo) || !vb::isWhole(no)) continue;
            const std::size_t i = slot(b, int(kai), int(no));
            const int need = b == int(Bunrui::Sankaku) ? 3 : 4;
            if (count[i] < need) rows[i * 4 + count[i]++] = r;
        }
        for (int b = 0; b < kBunruiSu; ++b) {
            if (!want[b]) continue;
            const int need = b == int(Bunrui::Sankaku) ? 3 : 4;
            const int maxNo = b == int(Bunrui::Sankaku) ? maxSankaku : maxSikaku;
            for (int kai = 1; kai <= 3; ++kai)
                for (int no = 1; no <= maxNo; ++no) {
                    const std::size_t i = slot(b, kai, no);
                    if (count[i] != need) continue;
                    list_[std::size_t(b)][std::size_t(kai)].push_back(katachi(z, &rows[i * 4], need));
                }
        }
    }

    const std::vector<Katachi>& of(Bunrui b, int kai) const { return list_[std::size_t(b)][std::size_t(kai)]; }

private:
    static Katachi katachi(const CellTable& z, const int* gyo, int need) {
        Katachi k;
        for (int j = 0; j < need; ++j)
            k.kado[std::size_t(j)] = Ten{z.num(col::ZumenX1, gyo[j]), z.num(col::ZumenY1, gyo[j])};
        const BuhinHako hako = buhinHako(z, gyo, need);
        k.xa = hako.minX;
        k.xb = hako.maxX;
        k.ya = hako.minY;
        k.yb = hako.maxY;
        k.l12 = z.num(col::YukaSunpoX, gyo[need - 1]);
        k.l13 = z.num(col::YukaSunpoY, gyo[need - 1]);
        return k;
    }
    std::array<PerStorey<std::vector<Katachi>>, kBunruiSu> list_;
};

// The quarter lines of storey s on one axis; nullopt for an empty extent.
std::optional<KiritoriSen> senOf(const Project& p, int s, Jiku j) {
    return j == Jiku::X ? kiritoriSen(p.HeimenMinX[s], p.HeimenMaxX[s])
                        : kiritoriSen(p.HeimenMinY[s], p.HeimenMaxY[s]);
}

// The quarters an axis fills: X the left and right ones, Y the bottom and top ones.
int qSita(Jiku j) { return j == Jiku::X ? 0 : 2; }
int qUe(Jiku j) { return j == Jiku::X ? 1 : 3; }

// How one piece adds to its cell, from the lengths in mm: an axis-aligned piece of depth D
// across the axis and width w along it, a turned shape whole (entered sides, mm) or cut.
struct Keisan {
    virtual ~Keisan() = default;
    virtual double sikaku(double D, double w) const = 0;
    virtual double zentai(double l12, double l13) const = 0;
    virtual double kiri(const Takakkei& t) const = 0;
};

struct BalKeisan final : Keisan {
    double sikaku(double D, double w) const override { return Fix(0.4 * (D * w) / 100) / 10000; }
    double zentai(double l12, double l13) const override {
        const double A = l13 * l12 / 1000000;
        return Fix(10000 * (A * 0.4)) / 10000;
    }
    double kiri(const Takakkei& t) const override {
        return Fix(10000 * (std::fabs(menseki2M2(t)) * 0.4) / 2) / 10000;
    }
};

struct YukaKeisan final : Keisan {
    double sikaku(double D, double w) const override { return Fix(D * w / 100) / 10000; }
    double zentai(double l12, double l13) const override {
        const double A = l12 * l13 / 1000000;
        return Fix(10000 * A) / 10000;
    }
    double kiri(const Takakkei& t) const override {
        const double A = std::fabs(menseki2M2(t)) / 2;
        return Fix(10000 * A) / 10000;
    }
};

// Attic storage counts (h / 2.1) of its plan area, the factor formed first.
struct KoyaKeisan final : Keisan {
    double h = 0;
    double kasan(double A) const { return Fix((h / 2.1) * A / 100) / 10000; }
    double sikaku(double D, double w) const override { return kasan(w * D); }
    double zentai(double l12, double l13) const override { return kasan(l12 * l13); }
    double kiri(const Takakkei& t) const override { return kasan(std::fabs(menseki2Mm2(t)) / 2); }
};

// One pass of axis-aligned shapes: the shapes of storey t measured with the quarter lines of
// storey s, their pieces added to cells (qSita, qUe) of `sita` and `ue`.
void sikakuPass(const Project& p, const std::vector<Katachi>& katachi, const Keisan& f, Jiku j, int s, double* sita,
                double* ue) {
    const auto sen = senOf(p, s, j);
    if (!sen) return;
    for (const Katachi& k : katachi) {
        const double a = j == Jiku::X ? k.xa : k.ya, b = j == Jiku::X ? k.xb : k.yb;
        const double D = j == Jiku::X ? k.yb - k.ya : k.xb - k.xa;
        const ObiHaba h = obiHaba(a, b, *sen);
        if (h.sita) *sita += f.sikaku(D, *h.sita);
        if (h.ue) *ue += f.sikaku(D, *h.ue);
    }
}

// One pass of turned four-cornered shapes: whole by the entered sides when the shape lies at or
// beyond a line, else the part beyond the line cut off by the corner table.
void kaitenPass(const Project& p, const std::vector<Katachi>& katachi, const Keisan& f, Jiku j, int s, double* sita,
                double* ue) {
    const auto sen = senOf(p, s, j);
    if (!sen) return;
    for (const Katachi& k : katachi) {
        const double a = j == Jiku::X ? k.xa : k.ya, b = j == Jiku::X ? k.xb : k.yb;
        if (sen->Min <= a && b <= sen->Max) continue;
        if (b <= sen->Min)
            *sita += f.zentai(k.l12, k.l13);
        else if (auto c = kiritori4(k.kado, Sen{j, Gawa::Sita, sen->Min}))
            *sita += f.kiri(c->rinkaku);
        if (sen->Max <= a)
            *ue += f.zentai(k.l12, k.l13);
        else if (auto c = kiritori4(k.kado, Sen{j, Gawa::Ue, sen->Max}))
            *ue += f.kiri(c->rinkaku);
    }
}

// Area of a whole triangle, m².
double sankakuMenseki(const std::array<Ten, 3>& v) {
    return std::fabs((v[2].y - v[0].y) * (v[1].x - v[0].x) - (v[1].y - v[0].y) * (v[2].x - v[0].x)) / 2000000;
}

void sankakuPass(const Project& p, const std::vector<Katachi>& katachi, Jiku j, int s, double* sita, double* ue) {
    const auto sen = senOf(p, s, j);
    if (!sen) return;
    auto add = [](double* cell, double A) { *cell += Fix(10000 * A) / 10000; };
    for (const Katachi& k : katachi) {
        const std::array<Ten, 3> v = {k.kado[0], k.kado[1], k.kado[2]};
        auto c = [&](int i) { return j == Jiku::X ? v[std::size_t(i)].x : v[std::size_t(i)].y; };
        bool naka = true, zenSita = true, zenUe = true, sukosiSita = false, sukosiUe = false;
        for (int i = 0; i < 3; ++i) {
            naka = naka && sen->Min <= c(i) && c(i) <= sen->Max;
            zenSita = zenSita && c(i) <= sen->Min;
            zenUe = zenUe && c(i) >= sen->Max;
            sukosiSita = sukosiSita || c(i) < sen->Min;
            sukosiUe = sukosiUe || c(i) > sen->Max;
        }
        if (naka) continue;
        if (zenSita)
            add(sita, sankakuMenseki(v));
        else if (sukosiSita)
            add(sita, std::fabs(menseki2M2(kiritori3(v, Sen{j, Gawa::Sita, sen->Min}))) / 2);
        if (zenUe)
            add(ue, sankakuMenseki(v));
        else if (sukosiUe)
            add(ue, std::fabs(menseki2M2(kiritori3(v, Sen{j, Gawa::Ue, sen->Max}))) / 2);
    }
}

void truncate2(double& v) { v = Fix(100 * v) / 100; }

template <std::size_t N, std::size_t M>
void zero(std::array<std::array<double, M>, N>& a) {
    for (auto& r : a) r.fill(0);
}

constexpr Jiku kJiku[2] = {Jiku::X, Jiku::Y};

}  // namespace

void SikakuTanbuSyukei(Project& p) {
    Hyo4& T = p.SikakuTanbuMenseki;
    zero(T);
    if (p.SikakuYukaSu == 0) return;
    const BalKeisan f;
    const Katati k(p, {Bunrui::BalSikaku, Bunrui::BalKaiten});
    for (Jiku j : kJiku)
        for (int s = 1; s <= 3; ++s)
            sikakuPass(p, k.of(Bunrui::BalSikaku, s), f, j, s, &T[qSita(j)][s], &T[qUe(j)][s]);
    for (Jiku j : kJiku)
        for (int s = 1; s <= 3; ++s)
            kaitenPass(p, k.of(Bunrui::BalKaiten, s), f, j, s, &T[qSita(j)][s], &T[qUe(j)][s]);
    for (auto& r : T)
        for (double& v : r) truncate2(v);
}

void KoyaTanbuSyukei(Project& p) {
    zero(p.KoyaTanbuMenseki1);
    zero(p.KoyaTanbuMenseki2);
    zero(p.KoyaTanbuMenseki3);
    if (p.SikakuYukaSu == 0) return;
    // Every pair (storey whose lines cut, storey of the attic) and the table that receives it.
    struct Kumi {
        int s, t;
        Hyo4* T;
    };
    const Kumi kumi[] = {{1, 1, &p.KoyaTanbuMenseki1}, {2, 2, &p.KoyaTanbuMenseki1}, {3, 3, &p.KoyaTanbuMenseki1},
                         {1, 2, &p.KoyaTanbuMenseki2}, {1, 3, &p.KoyaTanbuMenseki2}, {2, 3, &p.KoyaTanbuMenseki3}};
    KoyaKeisan f;
    const Katati k(p, {Bunrui::KoyaSikaku, Bunrui::KoyaKaiten});
    for (Bunrui b : {Bunrui::KoyaSikaku, Bunrui::KoyaKaiten})
        for (Jiku j : kJiku)
            for (const Kumi& m : kumi) {
                f.h = p.KoyaTakasa[m.t];
                double* sita = &(*m.T)[qSita(j)][m.t];
                double* ue = &(*m.T)[qUe(j)][m.t];
                if (b == Bunrui::KoyaSikaku)
                    sikakuPass(p, k.of(b, m.t), f, j, m.s, sita, ue);
                else
                    kaitenPass(p, k.of(b, m.t), f, j, m.s, sita, ue);
            }
    for (Hyo4* T : {&p.KoyaTanbuMenseki1, &p.KoyaTanbuMenseki2, &p.KoyaTanbuMenseki3})
        for (auto& r : *T)
            for (double& v : r) truncate2(v);
}

bool JusokuMensekiSyukei(Project& p) {
    zero(p.SankakuTanbuMenseki);
    zero(p.JokaiTanbuMenseki1);
    zero(p.JokaiTanbuMenseki2);
    if (p.SankakuYukaSu == 0 && p.SikakuYukaSu == 0) return false;
    // Every pair (storey whose lines cut, storey of the floor) and the cells that receive it.
    auto cell = [&](int s, int t, int q) -> double* {
        if (s == t) return &p.SankakuTanbuMenseki[std::size_t(q)][std::size_t(s)];
        if (s == 1) return &p.JokaiTanbuMenseki1[std::size_t(q)][std::size_t(t - 2)];
        return &p.JokaiTanbuMenseki2[std::size_t(q)][0];
    };
    struct Kumi {
        int s, t;
    };
    // Per storey, its own floors first, then those of the storeys above it.
    constexpr Kumi kumi[] = {{1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 3}, {3, 3}};
    const YukaKeisan f;
    const Katati k(p, {Bunrui::YukaSikaku, Bunrui::Sankaku, Bunrui::YukaKaiten});
    for (Jiku j : kJiku)
        for (const Kumi& m : kumi)
            sikakuPass(p, k.of(Bunrui::YukaSikaku, m.t), f, j, m.s, cell(m.s, m.t, qSita(j)), cell(m.s, m.t, qUe(j)));
    for (Jiku j : kJiku)
        for (const Kumi& m : kumi)
            sankakuPass(p, k.of(Bunrui::Sankaku, m.t), j, m.s, cell(m.s, m.t, qSita(j)), cell(m.s, m.t, qUe(j)));
    for (Jiku j : kJiku)
        for (const Kumi& m : kumi)
            kaitenPass(p, k.of(Bunrui::YukaKaiten, m.t), f, j, m.s, cell(m.s, m.t, qSita(j)), cell(m.s, m.t, qUe(j)));
    for (auto& r : p.SankakuTanbuMenseki)
        for (double& v : r) truncate2(v);
    for (auto* T : {&p.JokaiTanbuMenseki1, &p.JokaiTanbuMenseki2})
        for (auto& r : *T)
            for (double& v : r) truncate2(v);
    return true;
}

}  // namespace kenmora
