/*
 * Gives each element kind its entry colour code and uses the same mapping to repair stored rows.
 * The repair passes over rows whose colour already stands apart, and leaves a row as it is when
 * its kind maps to -1.
 */
#include "model/zumen_iro.h"

#include "draw/iro_data.h"
#include "model/project.h"

namespace kenmora {

int nyuryokuIro(int k, int ZumenNo) {
    switch (k) {
        case kind::TairyokuKabe:
            // Number 3 gives 12 here, number 13 gives 52 on the next line, and 21 upwards share
            // code 20.
            if (ZumenNo < 11) return 9 + ZumenNo;
            if (ZumenNo <= 20) return 39 + ZumenNo;
            return 20;
        case kind::Hojosen: return 6;
        case kind::SikakuYuka:
        case kind::SankakuYuka:
        case kind::BalSikakuYuka:
        case kind::BalSankakuYuka: return 7;
        case kind::Tantyu: return 26;
        case kind::Hari: return 31;
        case kind::ToshiHasira: return 27;
        case kind::DesumiHasira: return 28;
        case kind::KoyaMonooki:
        case kind::HeyasenSyokyo: return 2;
        case kind::HiutiHari: return 25;
        case kind::YukaGousei: return 28;
        case kind::SeisinKabe: return 46;
        case kind::YukaGaisyuLine: return 28;
        default: return -1;
    }
}

void ZumenIroSeiri(Project& p) {
    CellTable& z = p.ZumenData;
    const CellTable& zc = z;  // the const view reads without marking a row changed
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r) {
        if (iroHanareru(zc.toInt(col::ZumenIro, r))) continue;
        const int iro = nyuryokuIro(zc.toInt(col::ZumenSyubetu, r), zc.toInt(col::ZumenNo, r));
        // Writing through z marks the row changed, so this is reached only for rows that get a
        // code.
        if (iro >= 0) z(col::ZumenIro, r) = Cell::integer(int16_t(iro));
    }
}

}  // namespace kenmora
