#include "calc/saikeisan.h"

#include "calc/hituyo_tairyoku.h"
#include "calc/hoyu_tairyoku.h"

namespace kenmora {

void KeisanHooksSettei(KeisanHooks& hooks, std::function<int()> NyuryokuMode) {
    hooks.HituyoTairyokuKeisan = [](Project& p, const SetteiData& settei, Messages&) {
        HituyoTairyokuKeisan(p, settei);
    };
    hooks.HoyuTairyokuKeisan = [mode = std::move(NyuryokuMode)](Project& p, const SetteiData& settei, Messages&) {
        HoyuTairyokuKeisan(p, settei, HoyuBord{mode ? mode() : 0});
    };
}

}  // namespace kenmora
