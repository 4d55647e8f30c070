/*
 * Fills three recalculation hooks with lambdas that drop the arguments their calculation does not
 * use; the input mode function is moved into the held-strength hook and asked anew at each run.
 */
#include "calc/saikeisan.h"

#include "calc/hituyo_tairyoku.h"
#include "calc/hoyu_tairyoku.h"
#include "calc/yonbunkatu_hyoten.h"

namespace kenmora {

void KeisanHooksSettei(KeisanHooks& hooks, std::function<int()> NyuryokuMode) {
    hooks.HituyoTairyokuKeisan = [](Project& p, const SetteiData& settei, Messages&) {
        HituyoTairyokuKeisan(p, settei);
    };
    hooks.HoyuTairyokuKeisan = [mode = std::move(NyuryokuMode)](Project& p, const SetteiData& settei, Messages&) {
        HoyuTairyokuKeisan(p, settei, HoyuBord{mode ? mode() : 0});
    };
    hooks.Hyoten4bunkatuKeisan = [](Project& p, const SetteiData&, Messages&) { Hyoten4bunkatuKeisan(p); };
}

}  // namespace kenmora
