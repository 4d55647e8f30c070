// The report-section dispatcher as a pure plan and its executor. InsatuKeikaku reads the print
// dialog's boxes and the project and gives the steps of one job in print order: the start-page
// records of the contents slots, the page procedures, the new pages the boxes ask for, the paper
// switches between A4 portrait and A3 landscape, and the contents check at the end. InsatuJikko
// runs them on one surface: one job is one document; a paper switch takes effect on the next page,
// and pages start lazily, so a new page before the end leaves no empty sheet.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/controls.h"
#include "draw/surface.h"
#include "model/project.h"
#include "print/insatu_env.h"
#include "print/page_table.h"

namespace kenmora {

struct InsatuStep {
    enum class Kind {
        Slot,      // MokujiPage(slot) = PageCount + offset; MokujiPageLast the same
        Page,      // the page procedure `page` of the section `section`
        NewPage,
        Paper,     // A4 portrait (HeimenBairitu 1) or A3 landscape (1.4) from the next page on
        Contents,  // the contents check: reprint when the last start page was mispredicted
    };
    Kind kind = Kind::Page;
    int slot = 0;
    int offset = 1;
    std::string page;
    std::string section;  // the caption of the section's box, for the failure warning
    PageSize paper = PageSize::A4Portrait;

    bool operator==(const InsatuStep&) const = default;
};

// The steps of the job the dialog's boxes describe: the full job, or with "☆" the partial one.
// YosiDriverChk leaves paper to the driver: no paper steps, plans as on A4.
std::vector<InsatuStep> InsatuKeikaku(const ControlTable& form, const Project& p, bool YosiDriverChk);

// Whether the diaphragm section goes on to its specification table: the ticked levels cover the
// building (one storey: Check9(3); two: Check9(3) and (4); three: all three with none of the
// N-value and joint-list boxes Check7(0..3) ticked).
bool SuiheiKomenSiyoAri(const ControlTable& form, const Project& p);

// One line of the step listing: "slot S P", "page NAME", "newpage", "paper A3|A4",
// "contents LAST PREDICTED ok|reprint".
std::string stepLine(const InsatuStep& s, const InsatuJob& job);

struct JikkoKekka {
    std::vector<std::string> failedSections;  // in print order, each once
    bool reprinted = false;                   // the contents were reprinted
};

// Runs the steps on e.s. `trace` (may be empty) gets one line per step run; an absent page is
// listed and skipped; a failing page is stamped and the job goes on.
JikkoKekka InsatuJikko(const std::vector<InsatuStep>& steps, InsatuEnv& e, const PageTable& pages,
                       const std::function<void(const std::string&)>& trace);

}  // namespace kenmora
