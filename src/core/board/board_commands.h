// The commands of the plan board's surround: the toolbar (one dispatcher with its prologue), the
// view commands with their redraw, the storey buttons, the results button, the overview, the
// adjacent-storey options, the window zoom of the board's mouse-up and the main window's
// activation. They decide everything here and ask the main window only to show it (BoardHost).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "base/messages.h"
#include "draw/board_view.h"
#include "model/project.h"
#include "settings/settei.h"
#include "calc/survey_env.h"

namespace kenmora {

class ControlStates;

// What the board commands ask of the main window. Controls are named as the window names them:
// menu items (m_file_save1 …), toolbar keys (btnZoom …), panels and boards (Frame17, main_bord,
// Picture5 …), status panels Panel1..Panel4, the progress caption Label4.
class BoardHost {
public:
    virtual ~BoardHost() = default;
    // The plan redraw on the board: HeimenSaihyoji onto the board's backing image, then a repaint.
    virtual void redraw() = 0;
    // The window's layout step, which puts the view's scale on the board.
    virtual void layout() = 0;
    virtual void setBusy(bool busy) = 0;  // the hourglass pointer
    // Lets pending repaints run; no input is handled meanwhile.
    virtual void letPaint() = 0;
    virtual void setEnabled(std::string_view control, bool enabled) = 0;
    virtual void setVisible(std::string_view control, bool visible) = 0;
    virtual void setPressed(std::string_view key, bool pressed) = 0;
    virtual bool pressed(std::string_view key) const = 0;
    virtual void setText(std::string_view control, std::string_view text) = 0;
    virtual std::string text(std::string_view control) const = 0;
    virtual void setValue(std::string_view control, int value) = 0;
    virtual void focusBoard() = 0;
    // Runs a command or opens a window of another part of the program by its name (m_file_sinki,
    // m_file_read, m_file_save1, m_file_save2, m_insatu, m_help_help, JikugumiSaihyoji,
    // keisan_kekka). False when this build has none: nothing happened.
    virtual bool run(std::string_view command) = 0;
    // Whether this build has that command or window.
    virtual bool has(std::string_view command) const = 0;
};

// Brace walls shorter than 900 mm found by the checks before results and frame views, per
// storey 1..3 (index 0 unused).
using SujikaiTanKabe = std::array<bool, 4>;

// Steps of the plan editor and of other windows that the commands call. An unset hook does nothing.
struct BoardHooks {
    std::function<void(Project&)> SentakuKaijo;     // deselect all
    std::function<void(Project&)> SagyoDataModosu;  // put lifted rows back
    std::function<void(Project&)> HitotuModoru;     // one-step undo
    std::function<void(Project&)> TorisinBangoSettei;
    std::function<void(Project&, const SetteiData&, Messages&)> NyuryokuFutekiChk;
    std::function<void(Project&, const SetteiData&, Messages&)> KaikoSujikaiChk;
    std::function<SujikaiTanKabe(const Project&)> SujikaiTanKabeChkX;
    std::function<SujikaiTanKabe(const Project&)> SujikaiTanKabeChkY;
    std::function<SujikaiTanKabe(const Project&)> SujikaiTanKabeChkNaname;
    // The input-mode palette's click for mode m (ends pending input, sets the mode and its tool).
    std::function<void(Project&, int m)> Option3Click;
    // The plan editor's palettes as the Display menu reaches them: their control states (nullptr
    // without an editor) and the clicks of the snap palette Option1(i) and the tool palette
    // Option2(i).
    std::function<ControlStates*()> Palette;
    std::function<void(Project&, int i)> Option1Click;
    std::function<void(Project&, int i)> Option2Click;
    // The apply step's palette restore (snap, mode, tool as the user had them): no choice of the
    // user's, so the editor's undo stays. Unset: the three clicks.
    std::function<void(Project&, int snap, int mode, int tool)> PaletteFukki;
};

struct BoardEnv {
    Project& p;
    SetteiData& settei;
    Messages& msg;
    BoardView& view;
    BoardHost& host;
    BoardHooks hooks;
    KeisanHooks keisan;  // for the apply step and the normalisation

    SurveyEnv survey() { return SurveyEnv{p, settei, msg, keisan}; }
};

// ---- the toolbar ----

// main_cad.Toolbar1.ButtonClick: the prologue (deselect, status bar shown), then the key's command.
void ToolbarButtonClick(BoardEnv& e, std::string_view key);

// ---- view commands, each with its redraw ----
void HyojunHyoji(BoardEnv& e);
void Kakudai(BoardEnv& e);
void Syukusyo(BoardEnv& e);
void ZoomKakudai(BoardEnv& e);  // at the view's MouseZahyoX, MouseZahyoY
// Re-layout and redraw with ZoomIdoChu held: the redraw of a view change.
void ZoomIdoSaihyoji(BoardEnv& e);

// The board's left-button release at the plan point (x, y): with 拡大2 pressed, the window zoom
// there; the button is then released and disabled. True when the click was taken by the zoom.
bool BordMouseUp(BoardEnv& e, int button, double x, double y);

// ---- storeys, results, overview ----

// btn1F..btn3F: the plan view of storey kai, with the window rebuilt for plan work.
void KaiButtonClick(BoardEnv& e, int kai);
// btnXjiku, btnYjiku, btnNjiku: the frame view through the window; when it refuses, the view
// shown before keeps its toolbar key pressed and the frame key is released.
void JikugumiButtonClick(BoardEnv& e, std::string_view key);
// btnKeisan: checks, recalculation, result strip, then the results window.
void KeisanKekkaButtonClick(BoardEnv& e);
// btnGaiyo: the survey pages instead of the board.
void GaiyoButtonClick(BoardEnv& e);

// The result strip Label1(4..7) of the displayed storey after a recalculation, by input mode.
void KekkaStripSettei(Project& p, int NyuryokuMode);

// Whether the input-mode palette offers mode m for the project's switches.
bool Option3Enabled(const Project& p, int m);

// ---- the adjacent-storey panel Frame17 ----

// Option9(i): the overlay choice; Check3(7) unticked and hidden for 当階表示; redraw.
void Option9Click(BoardEnv& e, int i);
// Chooses Option9(i) in code (runs its click).
void Option9Choose(BoardEnv& e, int i);

// ---- the main window's activation with no secondary window to bring forward ----
void MainCadActivate(BoardEnv& e, bool SetugoKekkaHyojiChu, int SetugoKekkaMode);

}  // namespace kenmora
