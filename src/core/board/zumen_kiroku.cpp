#include "board/zumen_kiroku.h"

#include <algorithm>

#include "model/project.h"

namespace kenmora {

namespace {

// A cell the board writes for its own marks: every row's colour code (the selection colour 5, the
// auxiliary lines' colour of the input mode), and column 10 of a floor, an attic area or a beam,
// which the picks mark.
bool mark(int syubetu, int c) {
    if (c == col::ZumenIro) return true;
    if (c != col::KabeBairitu) return false;
    return syubetu == kind::SikakuYuka || syubetu == kind::SankakuYuka || syubetu == kind::KoyaMonooki ||
           syubetu == kind::BalSikakuYuka || syubetu == kind::BalSankakuYuka || syubetu == kind::Hari;
}

int torisinGyo(const Project& p) { return std::clamp<int>(p.TorisinSu, 0, p.TorisinData.rows() - 1); }
int nanameGyo(const Project& p) { return std::clamp<int>(p.NanameTorisinSu, 0, p.NanameTorisinData.rows() - 1); }

std::array<int16_t, 11> kazu(const Project& p) {
    return {p.ZumenDataSu,   p.KabeBangoSu,     p.SikakuYukaSu,     p.SankakuYukaSu,
            p.YukaGouseiSu,  p.TorisinSu,       p.TorisinSuX,       p.TorisinSuY,
            p.NanameTorisinSu, int16_t(p.GaisyuLineAri[1] * 1 + p.GaisyuLineAri[2] * 2 + p.GaisyuLineAri[3] * 4),
            p.TairyokuKabeSenSu};
}

std::array<double, 25> waku(const Project& p) {
    std::array<double, 25> w{};
    for (std::size_t c = 0; c < 5; ++c)
        for (std::size_t r = 0; r < 5; ++r) w[c * 5 + r] = p.HyojiHaniWaku[c][r];
    return w;
}

}  // namespace

ZumenKiroku::Kakikomi ZumenKiroku::kakikomi(const Project& p) {
    return {p.ZumenData.kakiKaisu(), p.TorisinData.kakiKaisu(), p.NanameTorisinData.kakiKaisu()};
}

ZumenKiroku::ZumenKiroku(const Project& p)
    : kaki_(kakikomi(p)), kazu_(kazu(p)), waku_(waku(p)), utiwake_(p), sosa_(p.UtiwakeSosaKaisu) {
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    zumen_.reserve(std::size_t(n) * kZumenFields);
    for (int r = 1; r <= n; ++r) {
        const Cell* g = z.gyo(r);
        zumen_.insert(zumen_.end(), g, g + kZumenFields);
    }
    const int t = torisinGyo(p), s = nanameGyo(p);
    torisin_.reserve(std::size_t(t) * kTorisinFields + std::size_t(s) * kNanameTorisinFields);
    for (int r = 1; r <= t; ++r)
        for (int c = 0; c < kTorisinFields; ++c) torisin_.push_back(p.TorisinData(c, r));
    for (int r = 1; r <= s; ++r)
        for (int c = 0; c < kNanameTorisinFields; ++c) torisin_.push_back(p.NanameTorisinData(c, r));
}

bool ZumenKiroku::onaji(const Project& p) const { return zumenOnaji(p) && utiwake_.onaji(p); }

bool ZumenKiroku::utiwakeSosaNasi(const Project& p) const { return p.UtiwakeSosaKaisu == sosa_; }

bool ZumenKiroku::zumenOnaji(const Project& p) const {
    if (kazu(p) != kazu_ || waku(p) != waku_) return false;
    // Nothing written since the cells were last found the kept ones (every key and pointer move
    // asks, and most write nothing).
    const Kakikomi k = kakikomi(p);
    if (k == kaki_) return true;
    if (!zumenGyoOnaji(p)) return false;
    kaki_ = k;
    return true;
}

bool ZumenKiroku::zumenGyoOnaji(const Project& p) const {
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    if (zumen_.size() != std::size_t(n) * kZumenFields) return false;
    for (int r = 1; r <= n; ++r) {
        const Cell* g = z.gyo(r);
        const Cell* k = zumen_.data() + std::size_t(r - 1) * kZumenFields;
        // The kind decides which cells are marks; a row whose kind changed is another row.
        if (!(g[col::ZumenSyubetu] == k[col::ZumenSyubetu])) return false;
        const int syubetu = g[col::ZumenSyubetu].toInt();
        for (int c = 1; c < kZumenFields; ++c)
            if (!mark(syubetu, c) && !(g[c] == k[c])) return false;
    }
    std::size_t i = 0;
    const int t = torisinGyo(p), s = nanameGyo(p);
    if (torisin_.size() != std::size_t(t) * kTorisinFields + std::size_t(s) * kNanameTorisinFields) return false;
    for (int r = 1; r <= t; ++r)
        for (int c = 0; c < kTorisinFields; ++c)
            if (!(p.TorisinData(c, r) == torisin_[i++])) return false;
    for (int r = 1; r <= s; ++r)
        for (int c = 0; c < kNanameTorisinFields; ++c)
            if (!(p.NanameTorisinData(c, r) == torisin_[i++])) return false;
    return true;
}

}  // namespace kenmora
