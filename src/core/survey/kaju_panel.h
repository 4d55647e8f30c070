// The floor-load and height panel Picture2(6) of the building-code required strength (button
// 床荷重・高さ入力) and its snow sub-panel Picture2(20): opening, the building-weight presets from
// "住宅簡易重量表.txt", 設定 with its checks, キャンセル, 床面積内訳から複写, and the snow
// surcharge calculation.
#pragma once

namespace kenmora {

class SurveySession;

void kajuPanelHiraku(SurveySession& S);          // Command5(3)
void kajuPreset(SurveySession& S, int syurui);   // Command5(5..7): 0 light, 1 heavy, 2 very heavy
bool kajuPanelSettei(SurveySession& S);          // Command5(4); false when refused (nothing changed)
void kajuPanelCancel(SurveySession& S);          // Command5(13)
void kajuMensekiFukusya(SurveySession& S);       // Command5(14)
void sekisetuPanelHiraku(SurveySession& S);      // Command5(20)
void sekisetuKeisan(SurveySession& S);           // Command5(21)
void sekisetuSetteiModoru(SurveySession& S);     // Command5(22)

}  // namespace kenmora
