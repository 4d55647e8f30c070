// The legends of the wall display modes on the sub-panel Picture2(15): the frame Frame4(19) with
// its title, four entries Label3(55..58) (captions and back colours in the project's caption
// table), the twelve brace-symbol lines Line4(28..39) and the storey labels Label3(500..503).
// A legend routine writes the captions and which legend is shown (DisplayState::Hanrei); the
// panel's control table shows that state.
#pragma once

#include "base/controls.h"
#include "model/project.h"

namespace kenmora {

enum HanreiSyurui : int16_t {
    HanreiNasi = 0,
    KataSujikaiHanrei,  // 片筋かい数 (standard display with braces and the joint calculation)
    SetugoSiyoHanrei,   // 接合部仕様
    KisoSiyoHanrei,     // 基礎仕様
    KaisyuKabeHanrei,   // 壁種別
    RekkaSiyoHanrei,    // 劣化仕様
    NanameKabeHanrei,   // 斜め誤差
    SujikaiTakaHanrei,  // 壁高/壁長
    MenzaiTakaHanrei,   // 面材高補正
};

// Fills the legend: title, the four entries' captions and back colours (the brace legend: the
// single-brace counts on white).
void HanreiHyoji(Project& p, HanreiSyurui h);
// The legend of wall display mode m (HanreiNasi for the standard and WEE displays).
HanreiSyurui kabeModeHanrei(int m);
// The legend wall input shows with the project's display state: the single-brace counts for the
// standard display with 筋かい表示 and the joint calculation, the mode's own legend otherwise
// (HanreiNasi when there is none).
HanreiSyurui kabeNyuryokuHanrei(const Project& p);
// The title of a legend ("" for none).
const char* hanreiTitle(HanreiSyurui h);

// Sub-panel sizes of every legend, twips.
inline constexpr double kSubPanelTakasa = 1425;
inline constexpr double kHanreiWakuTakasa = 1215;

// The controls of the sub-panel inside Picture2(15), with a source that shows the legend of the
// project's display state.
void hanreiControls(ControlTable& t, const Project& p);

}  // namespace kenmora
