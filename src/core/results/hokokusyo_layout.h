// The controls of the report sheet and their places: the tab control with its six pages, the
// scrolled inner panels and their bars, every input control of the record, the fixed captions,
// the bottom buttons and the target-storey panel.
#pragma once

#include "base/controls.h"

namespace kenmora {

// The tab control and the pages.
inline constexpr const char* kHokokuTabs = "SSTab1";
inline constexpr double kTabHaba = 12100;
inline constexpr double kPageHaba = 11925;
inline constexpr double kPageTaka = 8750;
inline constexpr double kPageTop = 420;
// The page panel of each tab, and the scrolled inner panel and bar of the pages that scroll ("" none).
struct HokokuPage {
    const char* page;
    const char* inner;
    const char* bar;
};
extern const HokokuPage kHokokuPage[6];

// Adds every control of the sheet to the table (the tab control first).
void hokokusyoBuild(ControlTable& t);

}  // namespace kenmora
