// What a survey command works on: the project, the settings, the message boxes and the steps of
// other subsystems it calls (normalisation, the two calculation halves, redraw). The steps are
// hooks so that the survey commands run headless in tests and the front end plugs in the real
// calculation (KeisanHooksSettei); an empty hook does nothing, except the normalisation, which
// then is the model's own.
#pragma once

#include <functional>

#include "base/messages.h"
#include "model/project.h"
#include "model/seiri.h"
#include "settings/settei.h"

namespace kenmora {

struct KeisanHooks {
    // Entity-table normalisation (packs rows cleared to kind 0). Empty: the model's ZumenDataSeiri.
    std::function<void(Project&, const SetteiData&, Messages&)> ZumenDataSeiri;
    // First half of the recalculation: floor areas, centres of gravity, required strength.
    std::function<void(Project&, const SetteiData&, Messages&)> HituyoTairyokuKeisan;
    // Second half: wall lists, held strength, centres of rigidity, scores.
    std::function<void(Project&, const SetteiData&, Messages&)> HoyuTairyokuKeisan;
    // The four-division score step (recomputes the end-quarter areas).
    std::function<void(Project&, const SetteiData&, Messages&)> Hyoten4bunkatuKeisan;
    // Redraw of the plan board.
    std::function<void(Project&)> HeimenSaihyoji;
    // Renumbering of the axis lines from the origin corner.
    std::function<void(Project&)> TorisinBangoSettei;
    // The setting "JokaiChk1" read afresh from the store with the default True. Empty: True.
    std::function<bool()> JokaiChk1;
};

// The plan editor's input state that the survey pages read and write: the column-offset boxes
// of the survey page hand their offsets to the offset-column tool, and the wall attribute panel
// needs the chosen wall tool.
struct HensyuJotai {
    int16_t NyuryokuMode = 0;  // input mode 0..11
    int16_t ToolNo = 0;        // tool 0..70
    double HensyuX1 = 0;       // working end point of the pick, mm
    double HensyuY1 = 0;
    int16_t NyuryokuJotai = 0;  // pending click: 0 none, 1 first point taken
    // The offset panel's 設　定 pressed: the typed displacement (mm) waits for the editor, which
    // applies it to the rows an area move or copy picked.
    bool IdoSetteiMachi = false;
    double IdoX = 0, IdoY = 0;
};

struct SurveyEnv {
    Project& p;
    const SetteiData& settei;
    Messages& msg;
    KeisanHooks hooks;
    // The plan editor's state, when there is one.
    HensyuJotai* hensyu = nullptr;

    void zumenDataSeiri() {
        if (hooks.ZumenDataSeiri)
            hooks.ZumenDataSeiri(p, settei, msg);
        else
            ZumenDataSeiri(p, settei, msg);
    }
    void hituyoTairyokuKeisan() {
        if (hooks.HituyoTairyokuKeisan) hooks.HituyoTairyokuKeisan(p, settei, msg);
    }
    void hoyuTairyokuKeisan() {
        if (hooks.HoyuTairyokuKeisan) hooks.HoyuTairyokuKeisan(p, settei, msg);
    }
    void hyoten4bunkatuKeisan() {
        if (hooks.Hyoten4bunkatuKeisan) hooks.Hyoten4bunkatuKeisan(p, settei, msg);
    }
    void heimenSaihyoji() {
        if (hooks.HeimenSaihyoji) hooks.HeimenSaihyoji(p);
    }
    void torisinBangoSettei() {
        if (hooks.TorisinBangoSettei) hooks.TorisinBangoSettei(p);
    }
    bool jokaiChk1() const { return hooks.JokaiChk1 ? hooks.JokaiChk1() : true; }
};

}  // namespace kenmora
