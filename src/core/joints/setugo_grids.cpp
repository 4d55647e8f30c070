/*
 * Lets a whole-building joint run write into a separate set of results, although the run itself
 * works on the project's fields. The set is exchanged with the project's before the run and
 * exchanged back after it, so g ends up holding the new results.
 */
#include "joints/setugo_grids.h"

#include <utility>

namespace kenmora {

SetugoGrids SetugoGrids::forProject(const Project& p) {
    SetugoGrids g;
    // Stops at the smaller field count, so neither tally is indexed past its end.
    for (int c = 0; c < g.KanamonoKazu.fields() && c < p.KanamonoKazu.fields(); ++c) {
        g.KanamonoKazu(c, 0) = p.KanamonoKazu(c, 0);
        g.KanamonoKazu(c, 1) = Cell::integer(0);
        g.KanamonoKazu(c, 2) = Cell::integer(0);
    }
    return g;
}

// Calling it twice restores both sides. A result field left out here would stay overwritten in the
// project.
void SetugoGrids::swapWith(Project& p) {
    using std::swap;
    swap(NchiGrid1, p.NchiGrid1);
    swap(NchiGrid2, p.NchiGrid2);
    swap(KanamonoGrid1, p.KanamonoGrid1);
    swap(KanamonoGrid2, p.KanamonoGrid2);
    swap(ToshiHasiraGrid, p.ToshiHasiraGrid);
    swap(DesumiGrid1, p.DesumiGrid1);
    swap(DesumiGrid2, p.DesumiGrid2);
    swap(SetugoSiyoGrid1, p.SetugoSiyoGrid1);
    swap(SetugoSiyoGrid2, p.SetugoSiyoGrid2);
    swap(HasiraIchiSuX, p.HasiraIchiSuX);
    swap(HasiraIchiSuY, p.HasiraIchiSuY);
    swap(SetugoGridSuX, p.SetugoGridSuX);
    swap(SetugoGridSuY, p.SetugoGridSuY);
    swap(KanamonoKazu, p.KanamonoKazu);
}

void InsatuSetugoKeisan(SetugoRun& run, Project& p, SetugoGrids& g, const SetteiData& s, Messages& msg,
                        bool setugoSiyoHyoji) {
    struct Swapped {
        SetugoGrids& g;
        Project& p;
        const bool kekkaAri;
        Swapped(SetugoGrids& grids, Project& project) : g(grids), p(project), kekkaAri(project.KanamonoKekkaAri) {
            g.swapWith(p);
        }
        // Runs on return and on an exception alike.
        ~Swapped() {
            g.swapWith(p);
            p.KanamonoKekkaAri = kekkaAri;
        }
    } swapped(g, p);
    // Without a grid argument this selects the other overload, so it is not a recursive call.
    InsatuSetugoKeisan(run, p, s, msg, setugoSiyoHyoji);
}

}  // namespace kenmora
