// The diagnosis switches chosen on the building outline page and the other-strength page: the
// option arrays Option8 (method, construction, floor and joint classes, joint calculation …),
// Option5 (storey count), Option19 (region coefficient, required-strength method, variant,
// structure class, axis origin), Option4 (weight class), Option13 (snow area), Option6 (ground
// class), the switch boxes Check3, the load-panel boxes Text7 and the direct-area box Check5.
//
// XxxClick is the user's click: the handler always runs. XxxChoose is the program choosing an
// option: the handler runs only when the option was not chosen before. XxxSet sets a check box
// to a value: nothing happens when it already has that value. The handlers mark the project
// changed, ask their questions through Messages and recalculate as their choices require.
#pragma once

#include <string>

#include "model/survey_inputs.h"

namespace kenmora {

struct SurveyEnv;

void Option8Click(SurveyEnv& env, int i);
void Option8Choose(SurveyEnv& env, int i);

void Option5Click(SurveyEnv& env, int i);
void Option5Choose(SurveyEnv& env, int i);

void Option19Click(SurveyEnv& env, int i);
void Option19Choose(SurveyEnv& env, int i);

void Option4Click(SurveyEnv& env, int i);
void Option4Choose(SurveyEnv& env, int i);

void Option13Click(SurveyEnv& env, int i);
void Option13Choose(SurveyEnv& env, int i);

void Option6Click(SurveyEnv& env, int i);
void Option6Choose(SurveyEnv& env, int i);

void Check3Set(SurveyEnv& env, int i, CheckValue v);
void Check3Click(SurveyEnv& env, int i);

void Check5Set(SurveyEnv& env, CheckValue v);

// A change of the text of Text7(i).
void Text7Change(SurveyEnv& env, int i, const std::string& text);

// The weight-class word of the outline page for class 0..2.
const char* tatemonoSiyoWord(int cls);

}  // namespace kenmora
