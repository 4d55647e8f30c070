// The numeric entry's placement KabeNyuryokuToroku: the shape the numeric-entry dialog prepared,
// following the pointer, placed as a bearing wall, a rectangular or triangular floor or an attic
// rectangle, axis-aligned or rotated, with the overlap rules of walls and floors.
#pragma once

#include <array>
#include <string>

#include "board/sentaku.h"

namespace kenmora {

// What the numeric-entry dialog hands over (offsets in mm relative to the pointer).
struct SuutiNyuryoku {
    double HensyuX1 = 0, HensyuY1 = 0, HensyuX2 = 0, HensyuY2 = 0;
    std::array<std::array<double, 4>, 2> SuutiYukaKado{};  // (x row 0, y row 1) of corners 0..3
    std::array<std::string, 30> SutiNyuryokuData{};       // 16 shape, 17 rotation, 18, 19 sides, 23..28
    int KabeIroNo = 10;  // specification row + 10 (rows 0..9) or + 40 (rows 10..39)
    int NyuryokuSetugoSiyo = 1, NyuryokuRekka = 1, NyuryokuKaiko = 0, NyuryokuKaikoSyurui = 0, NyuryokuKisoSiyo = 1;
    std::string HensyuHeyaMei;
    double HensyuHeyaMeiHihyoji = 0, HensyuYukaZokusei = 0;
    std::string KoyaTakaSentaku;
};

// A left click of tool 35 at NyuryokuTenX, NyuryokuTenY. Returns true when the shape was kept
// (the caller enables undo then).
bool KabeNyuryokuToroku(EditorEnv& e, const SuutiNyuryoku& s);

}  // namespace kenmora
