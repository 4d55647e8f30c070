/*
 * Zeroes both column tables; the row count and line state stay.
 */
#include "joints/nchi_line.h"

namespace kenmora {

void NchiLine::clearTables() {
    NchiHasiraData1.fillZero();
    NchiHasiraData2.fillZero();
}

}  // namespace kenmora
