#include "survey/survey_tab.h"

#include "base/vb.h"
#include "model/project.h"
#include "survey/hanei.h"
#include "calc/kabe_siyo.h"
#include "calc/survey_env.h"
#include "survey/utiwake.h"

namespace kenmora {

namespace {

// The outline page recalculates when the floor areas it shows differ from the breakdown's.
void gaiyoPage(SurveyEnv& env) {
    Project& p = env.p;
    if (!(p.UtiwakeHituyoMenseki[1] > 0)) return;
    const bool kijunHo = p.HituyoTairyokuHohoNO == hituyo::Sekourei && !p.HoseiYukaMensekiChk;
    static const int kKijunHo[4] = {0, 31, 38, 45};
    static const int kRyakusan[4] = {0, 1, 7, 13};
    bool differs = false;
    for (int s = 1; s <= p.KaisuNO + 1 && s <= 3; ++s) {
        const double shown = vb::Val(p.Label8.text(kijunHo ? kKijunHo[s] : kRyakusan[s]));
        if (shown != p.UtiwakeHituyoMenseki[s]) differs = true;
    }
    if (differs) ZenSaiKeisan(env);
}

void kabePage(SurveyEnv& env, const std::function<void()>& yosoYomikomi) {
    Project& p = env.p;
    const bool damper = p.survey.Check3[3] == 1 || p.survey.Check3[6] == 1;
    Check1Set(env, 1, damper ? 0 : 1);
    if (yosoYomikomi) yosoYomikomi();
    if (KabeSiyoHohoSeiri(p)) kabeSiyoFuittiKeikoku(p, env.msg);
}

void jibanPage(SurveyEnv& env) {
    Project& p = env.p;
    if (env.settei.JibanHYojiChk == 1) {
        p.Label6.setText(1, "良い・普通");
        p.Label6.setText(2, "悪い");
        p.Label6.setText(3, "非常に悪い");
    } else {
        p.Label6.setText(1, "良　い");
        p.Label6.setText(2, "普　通");
        p.Label6.setText(3, "悪　い");
    }
    static const char* const kiso[] = {"", "基礎 Ⅰ", "基礎 Ⅱ", "基礎 Ⅲ"};
    if (p.KisoSiyoNO >= 1 && p.KisoSiyoNO <= 3) p.Label6.setText(65, kiso[p.KisoSiyoNO]);
}

void hokokusyoPage(SurveyEnv& env) {
    Project& p = env.p;
    p.Label3.setText(81, "　" + p.HokokusyoData.at(3).text());
    p.Label3.setText(82, "　" + p.HokokusyoData.at(4).text());
}

void utiwakePage(SurveyEnv& env) {
    Project& p = env.p;
    // The end-quarter block runs the four-division score step, which reads the applied inputs, the
    // wall lists and the end-quarter strengths of a whole recalculation: a file just read has none
    // of them yet (eKfl showed 0.000), so the page recalculates first, as 評点再計算 does.
    if (p.SindanHohoNO == sindan::Ippan && p.HituyoTairyokuHohoNO == hituyo::Yonbunkatu) ZenSaiKeisan(env);
    const bool saved = p.UtiwakeMensekiChk;
    env.hituyoTairyokuKeisan();
    YukaMensekiUtiwakeHyoji(env);
    p.UtiwakeMensekiChk = saved;
    Check1Set(env, 5, saved ? 1 : 0);
    Tanbu4bunkatuMensekiHyoji(env);
}

}  // namespace

void SSTab1Click(SurveyEnv& env, int tab, const std::function<void()>& yosoYomikomi) {
    switch (tab) {
        case 0: gaiyoPage(env); break;
        case 1: kabePage(env, yosoYomikomi); break;
        case 4: jibanPage(env); break;
        case 6: hokokusyoPage(env); break;
        case 7: utiwakePage(env); break;
        default: break;
    }
}

}  // namespace kenmora
