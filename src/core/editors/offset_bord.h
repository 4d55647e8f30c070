// The board tool window OffsetBord in its pages 1..3: the parameters the plan board's clicks read
// while the parallel copy or move (page 1), the horizontal-brace tool (page 2) or the joint-damper
// tool (page 3) is active. The window has no confirm button: every choice and typed value goes at
// once into the editor session's own fields (HeikoKyori, HeikoIdoChk, HiutiHoko, HiutiSyurui,
// HeikoOffset, SeisinHaiti, NyuryokuJotai), which the board reads at its next click. Page 4 (the
// read history) is RirekiMado's table (files/rireki_window.h).
#pragma once

#include <functional>

#include "base/controls.h"
#include "editors/mado_ichi.h"

namespace kenmora {

class EditorSession;
class SettingsStore;

inline constexpr const char* kOffsetBordTop = "OffsetBordTop";
inline constexpr const char* kOffsetBordLeft = "OffsetBordLeft";

class OffsetBord {
public:
    // close: asks the window to close (its closing step then runs `closing`); unset, the closing
    // runs at once at the place last opened.
    OffsetBord(EditorSession& s, SettingsStore& store, std::function<void()> close = {});
    OffsetBord(const OffsetBord&) = delete;
    OffsetBord& operator=(const OffsetBord&) = delete;

    ControlTable& table() { return t_; }

    // The opening of page 1..3 beside a main window whose top-left corner is at (mainTop,
    // mainLeft) twips: caption, size, the page's frame, the values shown; the place to open at.
    MadoBasyo load(int mode, double mainTop, double mainLeft);
    // The closing (終　了, the close box, or the board's right click): the editor gets back what
    // the tool locked and chooses the select tool; the place is remembered.
    void closing(double top, double left);

    // The brace choices into the session's values (a half-placed brace is abandoned).
    void HiutiIchiSettei();

    int OffsetBordMode = 0;
    bool OffsetBordHyojiChu = false;
    // A parallel distance has been applied since the window opened (the board's to set).
    bool HeikoIdoSumi = false;
    MadoBasyo basyo;  // where the window opened

private:
    void build();
    void syuryo();

    EditorSession& s_;
    SettingsStore& store_;
    std::function<void()> close_;
    ControlTable t_{"OffsetBord"};
};

}  // namespace kenmora
