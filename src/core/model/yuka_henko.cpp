#include "model/yuka_henko.h"

namespace kenmora {

bool yukaSyubetu(int k) {
    return k == kind::SikakuYuka || k == kind::SankakuYuka || k == kind::KoyaMonooki || k == kind::BalSikakuYuka ||
           k == kind::BalSankakuYuka;
}

YukaKioku::YukaKioku(const Project& p) {
    static constexpr int kRetu[] = {col::ZumenSyubetu, col::ZumenX1, col::ZumenY1, col::ZumenX2, col::ZumenY2,
                                    col::ZumenKai, col::YukaKaitenKaku, col::YukaSunpoX,
                                    col::YukaSunpoY, col::YukaZokusei};
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r) {
        if (!yukaSyubetu(z.toInt(col::ZumenSyubetu, r))) continue;
        Gyo& g = gyo_.emplace_back();
        for (std::size_t i = 0; i < g.suti.size(); ++i) g.suti[i] = z.num(kRetu[i], r);
        g.mei = z(col::ZumenMei, r).text();
    }
}

bool yukaHenkoUtiwakeKaijo(Project& p, const YukaKioku& mae) {
    if (YukaKioku(p) == mae) return false;
    p.UtiwakeMensekiChk = false;
    return true;
}

}  // namespace kenmora
