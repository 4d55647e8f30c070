#include "survey/sinki.h"

#include "calc/survey_env.h"
#include "model/project.h"
#include "model/reset.h"
#include "survey/rekka.h"
#include "survey/sindan_settei.h"
#include "survey/sonota.h"

namespace kenmora {

void SinkiSentaku(SurveyEnv& env) {
    Project& p = env.p;
    p.NyuryokuKanoChk = false;
    p.SyokikaChu = true;
    // The survey pages' answers and the deterioration table.
    for (int i : {0, 5, 9}) Option12Click(env, i);
    Option11Click(env, 0);
    Option13Click(env, 0);
    for (int i : {0, 11}) Option14Click(env, i);
    Option18Click(env, 1);
    // The storeys for the wall reduction by the setting. (計算無's handler is not run: a new
    // project keeps its hardware plan mode until the joint window shows results.)
    Option8Click(env, env.settei.JokaiChk1 ? 29 : 30);
    // The diagnosis switches of the outline page.
    Option4Click(env, 0);
    Option5Click(env, 0);
    Option6Click(env, 0);
    for (int i : {0, 16, 5}) Option19Click(env, i);
    for (int i : {0, 2, 4, 7, 10, 25}) Option8Click(env, i);
    // The report stage and the other-strength method.
    Option8Click(env, 40);
    Option8Click(env, 50);
    // The module box writes the wall-type damper's column spacing.
    Text11Change(env, p.survey.Text11);
    p.SyokikaChu = false;
    p.NyuryokuKanoChk = true;
    p.HenkoAri = false;
}

bool SinkiSyokikaSentaku(Project& p, SetteiData& settei, const SettingsStore& store, Messages& msg, bool fileSosaChu) {
    if (!SinkiSyokika(p, settei, store, msg, fileSosaChu)) return false;
    SurveyEnv env{p, settei, msg, {}};
    SinkiSentaku(env);
    return true;
}

}  // namespace kenmora
