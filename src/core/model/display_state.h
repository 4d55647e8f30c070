// What the plan board shows: the displayed storey and view, the wall display mode and the tick
// marks of the Display menus. Renderers and commands read these; the front end's checkable
// actions mirror them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kenmora {

struct Project;

struct DisplayState {
    int16_t HyojiKai = 1;       // displayed storey 1..3
    int16_t HyojiMode = 4;      // 0 plan, 1 X frames, 2 Y frames, 3 diagonal frames, 4 survey overview
    int16_t HyojiSentaku = 4;   // the view chosen last with the toolbar (same codes)
    bool DxfModeChk = false;    // the board shows a DXF being read
    bool KyokaiIdoZumi = false; // a frame view was redrawn after the window's own mouse-up
    int16_t KabeHyojiMode = 0;  // wall display mode 0..8
    int16_t NyuryokuMode = 0;   // input mode 0..11 of the input-mode palette
    int16_t ToolNo = 0;         // tool 0..70 of the tool palette
    int16_t SutiIdoJotai = 0;   // the editor holds a numeric move result (not 0)
    int16_t KyuchakuMode = 3;   // snap kind 0..6 of the snap palette (3 grid); the editor's one snap state
    int16_t SentakuTorisin = 0; // axis row picked for its free name or coordinate edit, 0 none

    // Adjacent-storey overlay on the panel Frame17: the chosen option of Option9 (0 下階表示,
    // 1 当階表示, 2 上階表示; -1 none chosen), their enabled states and whether they are shown;
    // the check box Check3(7) 表示切替 (its value is survey.Check3[7]) shown or hidden, and
    // TakaiNomiChk, set while it is ticked: the displayed storey's own layers are left out.
    int16_t Option9 = 1;
    bool Option9Enabled[3] = {true, true, true};
    bool Option9Visible = true;
    bool Check3_7Visible = false;
    bool TakaiNomiChk = false;

    bool GridHyojiChk = true;   // grid lines shown (setting GRIDONCHK; menu m_hyoji_Grid ticked)
    int16_t GridBunkatuSu = 2;  // grid divisions 2, 3, 4 or 6 (Option10)

    // Tick marks of the Display menu items (true = checked).
    bool m_hyoji_Ippan = true;          // plain display
    bool m_hyoji_IppanBack = false;     // plain display with the underlay
    bool m_hyoji_BackData = false;      // underlay only
    bool m_hyoji_Hojosen = true;        // auxiliary lines
    bool m_hyoji_4bunkatu = false;      // quarter lines
    bool m_hyoji_Heyamei = false;
    bool m_hyoji_HyojiZahyo = false;    // display-range frame
    bool m_hyoji_TatemonogaiData = false;  // floor outline
    bool m_hyoji_hensinkyori = false;   // permissible eccentric distance
    bool m_hyoji_SubPanel = false;
    bool m_hyoji_Sujikai = true;        // brace marks
    bool m_hyoji_SeisinKanagu = false;
    bool m_hyoji_SKR = false;
    bool m_hyoji_YukaDEhasira = false;  // columns and walls in floor, attic and stiffness input
    bool m_hyoji_YukaDEnuri = false;
    // Wall label kinds (one of them ticked).
    bool m_hyoji_KHC1 = true;
    bool m_hyoji_KHC2 = false;
    bool m_hyoji_KHC3 = false;
    bool m_hyoji_KHC4 = false;
    bool m_hyoji_KHC5 = false;
    bool m_hyoji_KHC6 = false;
    // Wall display modes.
    bool m_hyoji_Kabe1 = true;
    bool m_hyoji_Kabe2 = false;
    bool m_hyoji_Kabe3 = false;
    bool m_hyoji_Kabe4 = false;
    bool m_hyoji_Kabe5 = false;
    bool m_hyoji_Kabe6 = false;
    bool m_hyoji_Kabe7 = false;
    bool m_hyoji_Kabe8 = false;
    bool m_hyoji_Kabe9 = false;
    bool m_hyoji_Kabe10 = false;
    // Axis names.
    bool m_hyoji_torisin = false;
    bool m_hyoji_torisin_kan = true;       // names by the naming styles of the settings
    bool m_hyoji_torisindeforut = false;   // default names X1, Y1 …
    bool m_hyoji_torisin_nini = false;     // free axis names
    // Hardware plans of the Display 2 menu.
    bool m_hyoji_kanamono = false;
    bool m_hyoji_kanamono1 = false;
    bool m_hyoji_kanamono3 = false;
    bool m_hyoji_kanamonoSetugo = false;   // hardware shown by joint specification

    // Enabled states of the hardware items (enabled while joint results exist).
    bool m_hyoji_kanamono_enabled = false;
    bool m_hyoji_kanamono1_enabled = false;
    bool m_hyoji_kanamono3_enabled = false;
    bool m_hyoji_kanamonoKAZU_enabled = false;
    bool m_hyoji_kanamonoSetugo_enabled = false;
    // Disabled while a tool keeps their drawing on the board: the auxiliary lines while they are
    // drawn (tool 0), the display range while it is framed (tool 30); every tool choice offers
    // them again.
    bool m_hyoji_Hojosen_enabled = true;
    bool m_hyoji_HyojiZahyo_enabled = true;
    // The legend the sub-panel Picture2(15) shows (HanreiSyurui; 0 none yet).
    int16_t Hanrei = 0;
    // The three underlay items and their separator sp91: shown once an underlay was read.
    bool BackMenuHyoji = false;
    // Caption of m_hyoji_kabeirekae: the wall-button group its next click shows.
    std::string kabeirekae = "耐力壁⑪-⑳に入替";
};

// The tick of the Display menu item of that name (m_hyoji_Grid is GridHyojiChk); nullptr for a
// name that is no item.
bool* hyojiMenuTick(DisplayState& d, std::string_view name);
// Wall display mode 0..8: the mode and the tick of its item m_hyoji_Kabe1..m_hyoji_Kabe9 alone.
void kabeHyojiModeSettei(DisplayState& d, int mode);
// Label kind 1..6: the tick of m_hyoji_KHC1..m_hyoji_KHC6 alone.
void kabeMojiSyuruiSettei(DisplayState& d, int kind);

// The hardware items as the joint window leaves them when it closes with results: enabled,
// 金物平面表示 ticked, 金物Ｎ値平面表示 ticked for mode 2 (codes with N-values), (い) shown.
void KanamonoHyojiKaisi(Project& p, int KanamonoHyojiMode);

}  // namespace kenmora
