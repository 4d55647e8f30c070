#include "ui/app/app_wiring.h"

#include "base/messages.h"
#include "calc/saikeisan.h"
#include "settings/settings_store.h"

namespace kenmora::ui {

AppHooks defaultAppHooks(const SettingsStore& store) {
    AppHooks h;
    KeisanHooksSettei(h.keisan);
    h.keisan.JokaiChk1 = [&store] {
        return settingBool(store.read(kSectionSettei, "JokaiChk1", "True")).value_or(true);
    };
    h.SinkiSyokika = provisionalSinkiSyokika;
    return h;
}

bool provisionalSinkiSyokika(Project& p, SetteiData& settei, const SettingsStore& store, Messages& msg,
                             bool fileSosaChu) {
    if (!fileSosaChu && p.HenkoAri &&
        !msg.ask("保存されていないＤＡＴＡが有ります。\r\n\r\n続けますか？", "確　認", MsgAnswer::No))
        return false;
    loadModelDefaults(store, settei);
    Project fresh;
    fresh.GridKankaku = p.GridKankaku;
    fresh.ModuleSunpo = settei.DfGrid;
    fresh.RenKabeSanteiChk = settei.DFRenkabe;
    fresh.HDhyojiFlag = parseHDhyojiChk(settei.HDhyojiChk);
    const auto g1 = parseSyokiGosei(settei.SyokiGosei1, 0.7);
    const auto g2 = parseSyokiGosei(settei.SyokiGosei2, 1);
    fresh.KaiHokoKeisu[2][0] = g1[0];
    fresh.KaiHokoKeisu[3][0] = g1[1];
    fresh.KaiHokoKeisu[2][1] = g1[2];
    fresh.KaiHokoKeisu[3][1] = g1[3];
    fresh.KaiHokoKeisu[2][2] = g2[0];
    fresh.KaiHokoKeisu[3][2] = g2[1];
    fresh.KaiHokoKeisu[2][3] = g2[2];
    fresh.KaiHokoKeisu[3][3] = g2[3];
    fresh.KabeItiKaisuChk = settei.JokaiChk1;
    fresh.KaisyuHyojiSitei = Cell::str(settei.KaisyuHyojiNO);
    fresh.XJikumeiSyubetu = settei.XJikumei;
    fresh.YJikumeiSyubetu = settei.YJikumei;
    fresh.SinGentenNo = settei.SinGenten;
    fresh.L1HasiraSitei = settei.L1HasiraCHK;
    fresh.NchiSujikaiChk = settei.NSUJIKAICHK;
    fresh.TantyuKeisanUMU = settei.TantyuKeisanCHK;
    fresh.BairituHenkanHoho = settei.TSBairitudataChk;
    fresh.SekkoBoardChk = settei.TSdataChk1;
    fresh.Kokuji1100Chk = settei.TSdataChk2;
    fresh.BairituKiriageChk = settei.TSdataChk3;
    fresh.RekkaTeigenHoho = settei.RekkaTeigenChk;
    fresh.Jusoku31Hoho = settei.Jusoku31Chk;
    fresh.display.HyojiMode = 4;
    fresh.NyuryokuKanoChk = true;
    p = std::move(fresh);
    return true;
}

}  // namespace kenmora::ui
