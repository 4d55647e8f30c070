// The command buttons of the survey pages besides the wall specification editor: the button array
// Command5 of the recalculation panel (評点再計算, the explanation pages, 独立柱算定, the bulk
// changes of the walls' joint and foundation specifications), the array Command10 (the damper
// defaults Def登録 and Def読込, 報 告 書 記 入, 建物長さ算定, the two デフォルト buttons), the
// designer register button Command4 and the deterioration page's comparison button. The load
// panel's members of Command5 are survey/kaju_panel.h.
#pragma once

namespace kenmora {

class SurveySession;

// Command5(i) for i = 0, 2, 8, 9, 10, 11, 15, 17 and the load panel's 3..7, 13, 14, 20..22.
void Command5Click(SurveySession& S, int i);
// Command10(i), i = 0..5.
void Command10Click(SurveySession& S, int i);
// 診断者選択.
void Command4Click(SurveySession& S);
// 報告書「老朽度」と差違を検証.
void RokyudoKensyoClick(SurveySession& S);

}  // namespace kenmora
