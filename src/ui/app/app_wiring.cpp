/*
 * Builds the hook set by value: the calculation hooks are filled first, one is then replaced by a
 * live settings lookup, and the reset and input checks follow.
 */
#include "ui/app/app_wiring.h"

#include "board/juhuku_seiri.h"
#include "board/nyuryoku_chk.h"
#include "calc/saikeisan.h"
#include "survey/sinki.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kenmora::ui {

AppHooks defaultAppHooks(const SettingsStore& store) {
    AppHooks h;
    KeisanHooksSettei(h.keisan);
    // Assigned after KeisanHooksSettei so that this lookup stands; text settingBool yields no
    // value for also counts as true.
    h.keisan.JokaiChk1 = [&store] {
        // Read afresh as the settings dialog reads it: absent, the rule applies.
        return settingBool(store.read(kSectionSettei, setteiKey(&SetteiData::JokaiChk1), "True")).value_or(true);
    };
    h.SinkiSyokika = SinkiSyokikaSentaku;
    // The lambda returns nothing, so any result of the check is dropped and findings can only
    // travel through the arguments.
    h.files.KabeJufukuChk = [](Project& p, const SetteiData& settei, Messages& msg) { KabeJufukuChk(p, settei, msg); };
    h.files.NyuryokuFutekiChk = [](Project& p, const SetteiData& settei, Messages& msg) { NyuryokuFutekiChk(p, settei, msg); };
    h.files.KaikoSujikaiChk = KaikoSujikaiChk;
    return h;
}

}  // namespace kenmora::ui
