// The floor-area breakdown page: per storey, the floor area for required strength and the parts
// taken from or added to it, each beside its computed default and movable by up to three
// hundredths with its adjuster (VScroll2(20..36)); the diagnosis floor area; the supported-weight
// areas of the building-code method; the end-quarter areas of the four-division method with their
// adjusters (VScroll2(40..51)); and the switches Check1(0), (1), (2), (5) and Check7.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/utiwake_menseki.h"
#include "model/survey_inputs.h"

namespace kenmora {

struct Project;
struct SurveyEnv;

// The formula lines of "算定方法" (empty with the building-code method).
std::vector<std::string> utiwakeSanteiHoho(const Project& p);
// The formula line of the replacement area that storey k − 1 takes from the area not considered
// of storey k: prefix, the area (0.0000), " * (1-" Kk "/" Kk−1 ") = " and the result (0.0000).
// A required strength of 0 below gives the result 0.0000: the line is printed, never a failure.
std::string tikanText(const Project& p, std::string_view prefix, int k);

// Rebuilds the breakdown from the current floor-area results (runs no recalculation itself).
void YukaMensekiUtiwakeHyoji(SurveyEnv& env);
// Recomputes the supported-weight table from the breakdown as shown.
void SijiJuryoMensekiHyoji(Project& p);
// Returns every item to its default and recalculates.
void UtiwakeMensekiKaijo(SurveyEnv& env);

// Rebuilds the end-quarter block and returns it to the defaults.
void Tanbu4bunkatuMensekiHyoji(SurveyEnv& env);
void TanbuMensekiDfHyoji(SurveyEnv& env);

// A position change of VScroll2(i): by the user (marks the project changed) or by the program.
void VScroll2Change(SurveyEnv& env, int i, int pos, bool byUser = true);

// Check1: 0 walls of 600..900 mm, 1 damper panel, 2 corrected end-quarter areas, 5 breakdown areas.
// Click is the user's (toggles, marks the project changed), Set the program's.
void Check1Click(SurveyEnv& env, int i);
void Check1Set(SurveyEnv& env, int i, CheckValue v);
// Check7: floor areas not considered moved to the storey below.
void Check7Click(SurveyEnv& env);
void Check7Set(SurveyEnv& env, CheckValue v);

}  // namespace kenmora
