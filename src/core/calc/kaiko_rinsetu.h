// Whether a bearing wall with an opening meets, end to end, a counted bearing wall without opening
// of the same storey. A wall with an opening counts only next to such a wall; the wall lists and
// the wall labels ask this test.
#pragma once

#include "base/cell.h"
#include "calc/kabe_sakuin.h"
#include "calc/renzoku_kabe.h"

namespace kenmora {

// True (KaikoRinsetuKekka) when some row of ZumenData adjoins the opening wall `b`: a bearing wall
// without opening on b's storey, not a short wall known not to continue another (column 33 false
// and shorter than 599 mm, or 899 mm without TanKabeSanteiChk), on b's line within SakuzuGosa and
// touching one of b's ends within it. A candidate whose line test cannot be formed (a vertical
// diagonal) is passed over. Reads the rows as they stand; changes nothing.
bool KaikoKabeRinsetuChk(const CellTable& ZumenData, int ZumenDataSu, const KeisanWkSlot& b, double SakuzuGosa,
                         bool TanKabeSanteiChk);

// The same answer from the walls indexed by their ends (the index of the running collection), for
// a b of storey 1..3; other storeys are asked of the table.
bool KaikoKabeRinsetuChk(const KabeSakuin& sakuin, const KeisanWkSlot& b, double SakuzuGosa, bool TanKabeSanteiChk);

// Whether b is an opening bearing wall, the only kind the test answers for.
inline bool kaikoKabe(const KeisanWkSlot& b) { return b.Syubetu == 4 && b.Kaiko > 0; }

// Column 33 of row `row` says the wall was tested and found not to continue another.
bool renzokuFalse(const CellTable& ZumenData, int row);

// The test for one candidate `w`, a bearing wall without opening of b's storey whose column 33
// is read as `renzokuNasi`: not a refused short wall, on b's line and meeting it.
bool kaikoRinsetu(const KeisanWkSlot& b, const KabeSen& w, bool renzokuNasi, double SakuzuGosa,
                  bool TanKabeSanteiChk);

}  // namespace kenmora
