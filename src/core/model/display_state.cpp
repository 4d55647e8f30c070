/*
 * Keeps the Display menu's tick marks consistent with the modes they stand for. One function finds
 * a tick by its menu item's name so that callers can read or flip it; two others treat a run of
 * ticks as a radio group, checking the number first and then rewriting the whole group. The last
 * one switches on the hardware display, which spans the project's own fields and its display
 * state.
 */
#include "model/display_state.h"

#include "model/project.h"

namespace kenmora {

bool* hyojiMenuTick(DisplayState& d, std::string_view name) {
    const struct {
        std::string_view name;
        // A pointer to member names a field, not an object, so the same table serves whichever
        // DisplayState is passed in.
        bool DisplayState::*tick;
    } items[] = {
        {"m_hyoji_Ippan", &DisplayState::m_hyoji_Ippan},
        {"m_hyoji_IppanBack", &DisplayState::m_hyoji_IppanBack},
        {"m_hyoji_BackData", &DisplayState::m_hyoji_BackData},
        {"m_hyoji_Grid", &DisplayState::GridHyojiChk},
        {"m_hyoji_Hojosen", &DisplayState::m_hyoji_Hojosen},
        {"m_hyoji_4bunkatu", &DisplayState::m_hyoji_4bunkatu},
        {"m_hyoji_Heyamei", &DisplayState::m_hyoji_Heyamei},
        {"m_hyoji_HyojiZahyo", &DisplayState::m_hyoji_HyojiZahyo},
        {"m_hyoji_TatemonogaiData", &DisplayState::m_hyoji_TatemonogaiData},
        {"m_hyoji_hensinkyori", &DisplayState::m_hyoji_hensinkyori},
        {"m_hyoji_SubPanel", &DisplayState::m_hyoji_SubPanel},
        {"m_hyoji_Sujikai", &DisplayState::m_hyoji_Sujikai},
        {"m_hyoji_SeisinKanagu", &DisplayState::m_hyoji_SeisinKanagu},
        {"m_hyoji_SKR", &DisplayState::m_hyoji_SKR},
        {"m_hyoji_YukaDEhasira", &DisplayState::m_hyoji_YukaDEhasira},
        {"m_hyoji_YukaDEnuri", &DisplayState::m_hyoji_YukaDEnuri},
        {"m_hyoji_KHC1", &DisplayState::m_hyoji_KHC1},
        {"m_hyoji_KHC2", &DisplayState::m_hyoji_KHC2},
        {"m_hyoji_KHC3", &DisplayState::m_hyoji_KHC3},
        {"m_hyoji_KHC4", &DisplayState::m_hyoji_KHC4},
        {"m_hyoji_KHC5", &DisplayState::m_hyoji_KHC5},
        {"m_hyoji_KHC6", &DisplayState::m_hyoji_KHC6},
        {"m_hyoji_Kabe1", &DisplayState::m_hyoji_Kabe1},
        {"m_hyoji_Kabe2", &DisplayState::m_hyoji_Kabe2},
        {"m_hyoji_Kabe3", &DisplayState::m_hyoji_Kabe3},
        {"m_hyoji_Kabe4", &DisplayState::m_hyoji_Kabe4},
        {"m_hyoji_Kabe5", &DisplayState::m_hyoji_Kabe5},
        {"m_hyoji_Kabe6", &DisplayState::m_hyoji_Kabe6},
        {"m_hyoji_Kabe7", &DisplayState::m_hyoji_Kabe7},
        {"m_hyoji_Kabe8", &DisplayState::m_hyoji_Kabe8},
        {"m_hyoji_Kabe9", &DisplayState::m_hyoji_Kabe9},
        {"m_hyoji_Kabe10", &DisplayState::m_hyoji_Kabe10},
        {"m_hyoji_torisin", &DisplayState::m_hyoji_torisin},
        {"m_hyoji_torisin_kan", &DisplayState::m_hyoji_torisin_kan},
        {"m_hyoji_torisindeforut", &DisplayState::m_hyoji_torisindeforut},
        {"m_hyoji_torisin_nini", &DisplayState::m_hyoji_torisin_nini},
        {"m_hyoji_kanamono", &DisplayState::m_hyoji_kanamono},
        {"m_hyoji_kanamono1", &DisplayState::m_hyoji_kanamono1},
        {"m_hyoji_kanamono3", &DisplayState::m_hyoji_kanamono3},
        {"m_hyoji_kanamonoSetugo", &DisplayState::m_hyoji_kanamonoSetugo},
    };
    // The result points into d and lives no longer than d. Writing through it changes that one
    // tick: setting m_hyoji_Kabe4 this way leaves KabeHyojiMode and the other wall ticks as they
    // were.
    for (const auto& i : items)
        if (i.name == name) return &(d.*(i.tick));
    return nullptr;
}

void kabeHyojiModeSettei(DisplayState& d, int mode) {
    bool* ticks[9] = {&d.m_hyoji_Kabe1, &d.m_hyoji_Kabe2, &d.m_hyoji_Kabe3, &d.m_hyoji_Kabe4, &d.m_hyoji_Kabe5,
                      &d.m_hyoji_Kabe6, &d.m_hyoji_Kabe7, &d.m_hyoji_Kabe8, &d.m_hyoji_Kabe9};
    // An out-of-range mode returns before anything is written, so the old mode and its tick stay
    // paired.
    if (mode < 0 || mode > 8) return;
    d.KabeHyojiMode = int16_t(mode);
    // Ticks count from 1 but modes from 0: mode 3 ticks m_hyoji_Kabe4 and clears the other eight.
    // m_hyoji_Kabe10 is outside this group and keeps its state.
    for (int i = 0; i < 9; ++i) *ticks[i] = i == mode;
}

void kabeMojiSyuruiSettei(DisplayState& d, int kind) {
    bool* ticks[6] = {&d.m_hyoji_KHC1, &d.m_hyoji_KHC2, &d.m_hyoji_KHC3,
                      &d.m_hyoji_KHC4, &d.m_hyoji_KHC5, &d.m_hyoji_KHC6};
    if (kind < 1 || kind > 6) return;
    // No kind number is stored, so the ticks alone record the choice; kind 3 sets index 2,
    // m_hyoji_KHC3.
    for (int i = 0; i < 6; ++i) *ticks[i] = i == kind - 1;
}

void KanamonoHyojiKaisi(Project& p, int mode) {
    DisplayState& d = p.display;
    // Any mode other than 2 is stored as 1, so the field and the m_hyoji_kanamono1 tick below
    // agree.
    p.KanamonoHyojiMode = int16_t(mode == 2 ? 2 : 1);
    d.m_hyoji_kanamono = true;
    d.m_hyoji_kanamono1 = mode == 2;
    d.m_hyoji_kanamono3 = false;
    p.KanamonoIHyojiNasi = 0;
    d.m_hyoji_kanamono_enabled = d.m_hyoji_kanamono1_enabled = d.m_hyoji_kanamono3_enabled = true;
    // Only enabled here; the m_hyoji_kanamonoSetugo tick itself keeps its value.
    d.m_hyoji_kanamonoKAZU_enabled = d.m_hyoji_kanamonoSetugo_enabled = true;
}

}  // namespace kenmora
