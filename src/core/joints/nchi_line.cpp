#include "joints/nchi_line.h"

namespace kenmora {

void NchiLine::clearTables() {
    NchiHasiraData1.fill(Cell::zero());
    NchiHasiraData2.fill(Cell::zero());
}

}  // namespace kenmora
