#include "settings/settei.h"

namespace kenmora {

std::array<std::string, 11> SetteiData::kanamonoDefaults() {
    return {"短ほぞ差し、かすがい打",
            "長ほぞ差し込み栓打、Ｌ字形かど金物くぎCN65×5本",
            "T字形かど金物くぎCN65×5本、山形プレート金物くぎCN90×8本",
            "羽子板ボルトφ12mm、短冊金物",
            "羽子板ボルトφ12mmに長さ50mm径4.5mmのスクリュー釘",
            "10kN用引き寄せ金物",
            "15kN用引き寄せ金物",
            "20kN用引き寄せ金物",
            "25kN用引き寄せ金物",
            "15kN用引き寄せ金物×2枚",
            ""};
}

std::array<std::string, 20> Settei2Data::defaults() {
    std::array<std::string, 20> a;
    for (int i = 16; i <= 19; ++i) a[i] = "令和";
    return a;
}

}  // namespace kenmora
