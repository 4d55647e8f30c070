// The project a data file is read into in the program: a new project with the defaults as the
// window makes it (the reset and its options' handlers), made once and copied for each input.
#pragma once

#include <string>

#include "base/messages.h"
#include "files/data_file.h"
#include "fuzz_util.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "survey/sinki.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kenmora::fuzz {

inline Project& newProjectMade() {
    static Project p = [] {
        Project q;
        SetteiData settei;
        MemorySettingsStore store;
        DefaultAnswers quiet;
        SinkiSyokikaSentaku(q, settei, store, quiet, true);
        return q;
    }();
    return p;
}

inline const Project& newProject() { return newProjectMade(); }

// The project a run reads into, kept from run to run with the memory of the reads
// (ReadScratch): each run ends by making it a new project again in the memory it used, walking only
// the rows the run wrote, instead of copying a whole project for the next. Every run starts from
// what a copy of newProject() would be (the reader tests check a read the same into used memory).
// Ending a run so also frees what the run made (the texts read), as a run's own project did:
// libFuzzer looks for a leak in every run that frees less than it allocates.
struct OpenProject {
    Project p;
    ReadScratch scratch;
    OpenProject() {
        // A run starts from a copy of newProject() with new tables: that is newProject()'s copy only
        // while the new project's large tables are untouched.
        const Project& made = newProject();
        bool same = made.ZumenData == CellTable(kZumenFields, kZumenRows) &&
                    made.TorisinData == CellTable(kTorisinFields, kTorisinRows) &&
                    made.NanameTorisinData == CellTable(kNanameTorisinFields, kNanameTorisinRows);
        for (const CellTable* t : {&made.MensekiList1, &made.MensekiList2, &made.MensekiList3})
            same = same && *t == CellTable(10, 101);
        for (std::size_t s = 1; s < made.BackData.size(); ++s) same = same && !made.BackData[s].written();
        for (const JointGrid* g : {&made.NchiGrid1, &made.NchiGrid2, &made.KanamonoGrid1, &made.KanamonoGrid2,
                                   &made.ToshiHasiraGrid, &made.DesumiGrid1, &made.DesumiGrid2, &made.SetugoSiyoGrid1,
                                   &made.SetugoSiyoGrid2})
            same = same && *g == JointGrid();
        if (!same) broken("a new project's large tables are not a new project's");
        renew();
    }
    // Makes p a new project again; the start of a run finds it so.
    Project& renew() {
        copyWithNewTables(newProjectMade(), p);
        // What a refused read left in the read's memory goes too.
        copyWithNewTables(newProjectMade(), *scratch.project);
        scratch.zumen->fillZero();
        return p;
    }
};

inline OpenProject& openProject() {
    static OpenProject o;
    return o;
}

// What was read saves by the program's own save: the encode straight from the project, into a
// buffer kept from run to run as the program keeps its own. Every 64th time the two records the
// collapse export builds from the project must encode to the same bytes (that writer is slow, so
// it is not run every time).
inline void saveCheck(Project& p, const SetteiData& settei) {
    static std::string saved;
    static unsigned runs = 0;
    HozonDataBytes(p, settei, saved);
    if (runs++ % 64 != 0) return;
    HozonRecords r = HozonDataSakusei(p, settei);
    if (kzm::encodeRecords({&r.header, &r.body}) != saved) broken("the two writers of a data file differ");
}

}  // namespace kenmora::fuzz
