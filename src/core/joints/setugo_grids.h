// The results of one whole-building joint run as one value: the nine joint grids, their position
// counts and the hardware tally. The joint window's run writes the project's own; the printed
// joint list and hardware plans run into a SetugoGrids of the print job, so printing leaves the
// project's grids, tally and KanamonoKekkaAri as the joint window left them.
#pragma once

#include <cstdint>

#include "base/messages.h"
#include "joints/setugo_zentai.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

struct SetugoGrids {
    JointGrid NchiGrid1, NchiGrid2;
    JointGrid KanamonoGrid1, KanamonoGrid2;
    JointGrid ToshiHasiraGrid;
    JointGrid DesumiGrid1, DesumiGrid2;
    JointGrid SetugoSiyoGrid1, SetugoSiyoGrid2;
    int16_t HasiraIchiSuX = 0, HasiraIchiSuY = 0;
    int16_t SetugoGridSuX = 0, SetugoGridSuY = 0;
    CellTable KanamonoKazu{11, 3};

    // Empty grids with the project's class labels (row 0 of its tally) and zero counts.
    static SetugoGrids forProject(const Project& p);
    // Exchanges these grids, counts and tally with the project's.
    void swapWith(Project& p);
};

// The print side's whole-building run into `g`: the run works on the project's fields, so the
// grids are swapped in for the run and swapped back afterwards, also when the run throws. The
// project's own grids, tally and KanamonoKekkaAri come out as they went in.
void InsatuSetugoKeisan(SetugoRun& run, Project& p, SetugoGrids& g, const SetteiData& s, Messages& msg,
                        bool setugoSiyoHyoji);

}  // namespace kenmora
