// The apply step that copies the survey pages into the project (NyuryokuHanei) and the full
// recalculation (ZenSaiKeisan). The apply step runs before every calculation, save, print and
// export; applying twice in a row changes nothing.
#pragma once

#include <optional>
#include <string>

namespace kenmora {

struct Project;
struct SetteiData;
struct SurveyEnv;

// What the apply step asks of the main window.
struct HaneiKekka {
    // The window caption, when the report stage allows it to be rebuilt.
    std::optional<std::string> caption;
    // Precise method outside printing: the wall palette goes back to the buttons ①..⑩.
    bool kabePaletteModosu = false;
    // Neither a recalculation nor the print command is applying the pages (the results button):
    // the snap, input-mode and tool palettes are restored and shown.
    bool paletteFukki = false;
    // The snap kind, input mode and tool the palettes are restored to: the current ones when the
    // controls were live, else grid, floor input and the rectangle floor.
    int KyuchakuMode = 3, NyuryokuMode = 0, ToolNo = 3;
};

// Applies the survey pages to the project. Asks nothing except the special-floor warning.
HaneiKekka NyuryokuHanei(SurveyEnv& env);

// Apply, normalise, and both halves of the calculation, with SaiKeisanChu held around them.
void ZenSaiKeisan(SurveyEnv& env);

// The module typed on the outline page (Text11) becomes the module and a quarter of it the grid;
// a module of 1000 mm or less is refused for 1820 mm (and the box shows "1820", the damper's column
// spacing following it).
void ModuleSettei(Project& p);

// Fix(100 x) / 100 of a typed value, taken on its decimal digits: "1.15" stays 1.15 rather than
// dropping to 1.14 because 1.15 is stored just below itself.
double fixTyped2(double x);

}  // namespace kenmora
