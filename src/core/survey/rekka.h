// The deterioration page: the table of 13 building parts with existence and deterioration boxes
// (Check2), their sums, the reduction factor dK with its formula (Label5), the 0.9 upper limit
// (Check2(50)) and the building-age switch (Option18).
#pragma once

#include <string>

#include "model/survey_inputs.h"

namespace kenmora {

struct Project;
struct SurveyEnv;

// One row of the table: its points and its three boxes.
struct RekkaGyo {
    int points;
    int miman;  // existence box of the 未満 column
    int ijo;    // existence box of the 以上 column
    int rekka;  // deterioration box
};
extern const RekkaGyo kRekkaGyo[13];

// dK and its formula from the two sums as their labels show them.
struct RekkaKeisu {
    std::string dK;       // "0.00", at least "0.70"
    std::string formula;  // "1 - ( d / e )", with " = x.xx" when below 0.70
};
RekkaKeisu rekkaKeisu(const std::string& existenceSum, const std::string& deteriorationSum);

// The sums and the factor with its formula from the boxes as they stand: the sums of both age
// columns (the other column's as a change of one of its boxes keeps it, empty with none ticked)
// and the deterioration sum, as a change of a box shows them.
void rekkaKeisuSaikeisan(Project& p);

// Sets box i (0..38 or 50) to v as a click or a program change would; nothing happens when the
// box already has that value.
void Check2Set(SurveyEnv& env, int i, CheckValue v);
// The user's click on box i: toggles it.
void Check2Click(SurveyEnv& env, int i);

// The building-age switch: 0 未満, 1 以上. Rebuilds the table from the ageing checklist of the
// report sheet and offers to recalculate when walls exist.
void Option18Click(SurveyEnv& env, int i);

}  // namespace kenmora
