#include "calc/yonbunkatu_menseki.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/vb.h"
#include "calc/yonbunkatu_kiritori.h"

namespace kenmora {

using vb::Fix;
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

// The shapes of one class: for every storey and group number the first rows (four, three for a
// triangle) that match in table order. A shape is measured once its last row is found; a group
// with fewer rows is never measured.
class Katati {
public:
    Katati(const Project& p, Bunrui b) : z_(p.ZumenData) {
        const bool sankaku = b == Bunrui::Sankaku;
        need_ = sankaku ? 3 : 4;
        maxNo_ = std::max<int>(sankaku ? p.SankakuYukaSu : p.SikakuYukaSu, 0);
        const int kind = sankaku ? kind::SankakuYuka
                         : (b == Bunrui::KoyaSikaku || b == Bunrui::KoyaKaiten) ? kind::KoyaMonooki
                                                                                 : kind::SikakuYuka;
        rows_.assign(std::size_t(3) * (maxNo_ + 1) * 4, 0);
        count_.assign(std::size_t(3) * (maxNo_ + 1), 0);
        const int last = std::min<int>(p.ZumenDataSu, z_.rows() - 1);
        for (int r = 1; r <= last; ++r) {
            if (z_.num(col::ZumenSyubetu, r) != kind) continue;
            if (!sankaku) {
                const Cell& mei = z_(col::ZumenMei, r);
                const bool bal = mei.isString() && mei.rawString() == "Bal";
                const bool kaiten = z_.num(11, r) != 0;
                bool take = false;
                switch (b) {
                    case Bunrui::BalSikaku: take = bal && !kaiten; break;
                    case Bunrui::BalKaiten: take = bal && kaiten; break;
                    case Bunrui::YukaSikaku: take = !bal && !kaiten; break;
                    case Bunrui::YukaKaiten: take = !bal && kaiten; break;
                    case Bunrui::KoyaSikaku: take = !kaiten; break;
                    case Bunrui::KoyaKaiten: take = kaiten; break;
                    case Bunrui::Sankaku: break;
                }
                if (!take) continue;
            }
            const double kai = z_.num(col::ZumenKai, r);
            const double no = z_.num(col::ZumenNo, r);
            if (!(kai == 1 || kai == 2 || kai == 3)) continue;
            if (!(no >= 1 && no <= maxNo_) || no != std::floor(no)) continue;
            const std::size_t i = slot(int(kai), int(no));
            if (count_[i] < need_) rows_[i * 4 + count_[i]++] = r;
        }
    }

    int maxNo() const { return maxNo_; }
    bool kansei(int kai, int no) const { return count_[slot(kai, no)] == need_; }
    int gyo(int kai, int no, int k) const { return rows_[slot(kai, no) * 4 + std::size_t(k)]; }

    // Bounding box over both end points of the shape's rows.
    void hako(int kai, int no, double& xa, double& xb, double& ya, double& yb) const {
        for (int k = 0; k < need_; ++k) {
            const int r = gyo(kai, no, k);
            const double xs[2] = {z_.num(1, r), z_.num(3, r)};
            const double ys[2] = {z_.num(2, r), z_.num(4, r)};
            for (int e = 0; e < 2; ++e) {
                if (k == 0 && e == 0) {
                    xa = xb = xs[0];
                    ya = yb = ys[0];
                    continue;
                }
                xa = std::min(xa, xs[e]);
                xb = std::max(xb, xs[e]);
                ya = std::min(ya, ys[e]);
                yb = std::max(yb, ys[e]);
            }
        }
    }
    // Corner k: the start point of the shape's k-th row.
    Ten kado(int kai, int no, int k) const {
        const int r = gyo(kai, no, k);
        return Ten{z_.num(1, r), z_.num(2, r)};
    }
    // The two entered side lengths of a turned shape, from its last row.
    double hen12(int kai, int no) const { return z_.num(12, gyo(kai, no, need_ - 1)); }
    double hen13(int kai, int no) const { return z_.num(13, gyo(kai, no, need_ - 1)); }

private:
    std::size_t slot(int kai, int no) const { return std::size_t(kai - 1) * (maxNo_ + 1) + std::size_t(no); }
    const CellTable& z_;
    int need_ = 4;
    int maxNo_ = 0;
    std::vector<int> rows_;
    std::vector<uint8_t> count_;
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
void sikakuPass(const Project& p, const Katati& k, const Keisan& f, Jiku j, int s, int t, double* sita, double* ue) {
    const auto sen = senOf(p, s, j);
    if (!sen) return;
    for (int g = 1; g <= k.maxNo(); ++g) {
        if (!k.kansei(t, g)) continue;
        double xa, xb, ya, yb;
        k.hako(t, g, xa, xb, ya, yb);
        const double a = j == Jiku::X ? xa : ya, b = j == Jiku::X ? xb : yb;
        const double D = j == Jiku::X ? yb - ya : xb - xa;
        const ObiHaba h = obiHaba(a, b, *sen);
        if (h.sita) *sita += f.sikaku(D, *h.sita);
        if (h.ue) *ue += f.sikaku(D, *h.ue);
    }
}

// One pass of turned four-cornered shapes: whole by the entered sides when the shape lies at or
// beyond a line, else the part beyond the line cut off by the corner table.
void kaitenPass(const Project& p, const Katati& k, const Keisan& f, Jiku j, int s, int t, double* sita, double* ue) {
    const auto sen = senOf(p, s, j);
    if (!sen) return;
    for (int g = 1; g <= k.maxNo(); ++g) {
        if (!k.kansei(t, g)) continue;
        double xa, xb, ya, yb;
        k.hako(t, g, xa, xb, ya, yb);
        const double a = j == Jiku::X ? xa : ya, b = j == Jiku::X ? xb : yb;
        if (sen->Min <= a && b <= sen->Max) continue;
        const std::array<Ten, 4> kado = {k.kado(t, g, 0), k.kado(t, g, 1), k.kado(t, g, 2), k.kado(t, g, 3)};
        if (b <= sen->Min)
            *sita += f.zentai(k.hen12(t, g), k.hen13(t, g));
        else if (auto c = kiritori4(kado, Sen{j, Gawa::Sita, sen->Min}))
            *sita += f.kiri(c->rinkaku);
        if (sen->Max <= a)
            *ue += f.zentai(k.hen12(t, g), k.hen13(t, g));
        else if (auto c = kiritori4(kado, Sen{j, Gawa::Ue, sen->Max}))
            *ue += f.kiri(c->rinkaku);
    }
}

// Area of a whole triangle, m².
double sankakuMenseki(const std::array<Ten, 3>& v) {
    return std::fabs((v[2].y - v[0].y) * (v[1].x - v[0].x) - (v[1].y - v[0].y) * (v[2].x - v[0].x)) / 2000000;
}

void sankakuPass(const Project& p, const Katati& k, Jiku j, int s, int t, double* sita, double* ue) {
    const auto sen = senOf(p, s, j);
    if (!sen) return;
    auto add = [](double* cell, double A) { *cell += Fix(10000 * A) / 10000; };
    for (int g = 1; g <= k.maxNo(); ++g) {
        if (!k.kansei(t, g)) continue;
        const std::array<Ten, 3> v = {k.kado(t, g, 0), k.kado(t, g, 1), k.kado(t, g, 2)};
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
    const Katati sikaku(p, Bunrui::BalSikaku);
    for (Jiku j : kJiku)
        for (int s = 1; s <= 3; ++s) sikakuPass(p, sikaku, f, j, s, s, &T[qSita(j)][s], &T[qUe(j)][s]);
    const Katati kaiten(p, Bunrui::BalKaiten);
    for (Jiku j : kJiku)
        for (int s = 1; s <= 3; ++s) kaitenPass(p, kaiten, f, j, s, s, &T[qSita(j)][s], &T[qUe(j)][s]);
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
    for (Bunrui b : {Bunrui::KoyaSikaku, Bunrui::KoyaKaiten}) {
        const Katati k(p, b);
        for (Jiku j : kJiku)
            for (const Kumi& m : kumi) {
                f.h = p.KoyaTakasa[m.t];
                double* sita = &(*m.T)[qSita(j)][m.t];
                double* ue = &(*m.T)[qUe(j)][m.t];
                if (b == Bunrui::KoyaSikaku)
                    sikakuPass(p, k, f, j, m.s, m.t, sita, ue);
                else
                    kaitenPass(p, k, f, j, m.s, m.t, sita, ue);
            }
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
    if (p.SikakuYukaSu != 0) {
        const Katati k(p, Bunrui::YukaSikaku);
        for (Jiku j : kJiku)
            for (const Kumi& m : kumi) sikakuPass(p, k, f, j, m.s, m.t, cell(m.s, m.t, qSita(j)), cell(m.s, m.t, qUe(j)));
    }
    if (p.SankakuYukaSu != 0) {
        const Katati k(p, Bunrui::Sankaku);
        for (Jiku j : kJiku)
            for (const Kumi& m : kumi) sankakuPass(p, k, j, m.s, m.t, cell(m.s, m.t, qSita(j)), cell(m.s, m.t, qUe(j)));
    }
    if (p.SikakuYukaSu != 0) {
        const Katati k(p, Bunrui::YukaKaiten);
        for (Jiku j : kJiku)
            for (const Kumi& m : kumi) kaitenPass(p, k, f, j, m.s, m.t, cell(m.s, m.t, qSita(j)), cell(m.s, m.t, qUe(j)));
    }
    for (auto& r : p.SankakuTanbuMenseki)
        for (double& v : r) truncate2(v);
    for (auto* T : {&p.JokaiTanbuMenseki1, &p.JokaiTanbuMenseki2})
        for (auto& r : *T)
            for (double& v : r) truncate2(v);
    return true;
}

}  // namespace kenmora
