#include "ui/app/app_wiring.h"

#include "calc/saikeisan.h"
#include "model/reset.h"
#include "settings/settings_store.h"

namespace kenmora::ui {

AppHooks defaultAppHooks(const SettingsStore& store) {
    AppHooks h;
    KeisanHooksSettei(h.keisan);
    h.keisan.JokaiChk1 = [&store] {
        return settingBool(store.read(kSectionSettei, "JokaiChk1", "True")).value_or(true);
    };
    h.SinkiSyokika = SinkiSyokika;
    return h;
}

}  // namespace kenmora::ui
