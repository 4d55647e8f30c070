// The plan editor's control states: the palettes, the undo button and menu command, the status
// panels, the timer and the companion windows' frames, keyed by the window's control names
// ("Option2(8)", "btnModoru", "Timer1", "Panel1" …). The session writes them; the window mirrors
// them and a script reads them.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/controls.h"

namespace kenmora {

struct Project;
struct SetteiData;

struct ControlState {
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    std::string caption;
    std::string tooltip;
    TwipBox place;
    int interval = 0;  // a timer's period, ms
};

class ControlStates {
public:
    // The state of a name, added as visible and enabled when new.
    ControlState& operator[](std::string_view name);
    const ControlState* find(std::string_view name) const;
    // Chooses base(index) of an option group and clears the other options of that base.
    void choose(std::string_view base, int index);
    // The index of the chosen option of a group, -1 none.
    int chosen(std::string_view base) const;
    const std::map<std::string, ControlState, std::less<>>& all() const { return m_; }

private:
    std::map<std::string, ControlState, std::less<>> m_;
};

// Splits "Option2(8)" into "Option2" and 8; false for a name without an index.
bool splitControlName(std::string_view name, std::string& base, int& index);

// The snap palette Option1: tooltips and places in Frame1 (top 30, 330 twips apart).
void SnapPaletteSettei(ControlStates& c);

// The input-mode palette Option3: tooltips, places in Frame3, and which modes the diagnosis
// switches offer (beams with the joint calculation or traditional construction, axis lines with
// the joint calculation, floor stiffness with the precise method, no columns or beams for
// platform frame); the four modes below the frame's height are never offered.
void ModePaletteSettei(ControlStates& c, const Project& p);
// The damper tools are offered only for dampers with a strength on the survey pages.
void SeisinToolSettei(ControlStates& c, const Project& p);

// The caption of the wall-button swap (and its button's tooltip) while ①..⑩ are shown.
inline constexpr const char* kKabeIrekaeSyoki = "耐力壁⑪-⑳に入替";

// The input-mode palette's layout of the tool palette for a mode: which Option2 buttons are
// shown, where, with which tooltip and whether enabled, and the height of Frame2. Returns the
// mode's default tool.
int ToolPaletteSettei(ControlStates& c, const Project& p, const SetteiData& settei, int mode);

// What choosing a tool writes: status panels 1 and 2, whether it sets the undo watermark, and
// what it does to undo (-1 off, 0 unchanged).
struct ToolMoji {
    std::string panel1;
    std::string panel2;  // empty with keepPanel2
    bool keepPanel2 = false;
    bool watermark = false;
    int undo = 0;
};
ToolMoji toolMoji(const Project& p, int tool, int mode);

// The narrow wall-button layout for the caption the swap of the wall groups left: the group
// before the one the caption names stands in the palette's two columns, the others beyond its
// right edge.
void KabeButtonIrekaeHaiti(ControlStates& c, std::string_view kabeirekae);

}  // namespace kenmora
