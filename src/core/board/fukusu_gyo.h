// Elements stored as several rows of the entity table (a floor, a balcony, an attic storage, a
// floor-stiffness region, a storey's floor outline): one of their rows is never changed, moved or
// deleted alone, whatever the mode or tool. A step meant for the element takes all its rows; a step
// that acts on one picked row refuses such a row and says why (fukusuGyoKyohi).
#pragma once

#include <string>

#include "base/cell.h"

namespace kenmora {

class Messages;

// The element a row of kind k is one edge of when that element has several rows, as the user
// knows it; nullptr for a kind whose element is its one row.
const char* fukusuGyoYoso(int k);
// The refusal of such a row: why, and how the program changes that element as a whole, e.g.
// "三角床の一辺なので、単独では、処理できません。" CR LF CR LF "三角床は、「床入力」の…".
// gaisyuSakujo: the Edit menu shows 床外周ライン削除 (the stored setting DFGaisyuChk).
std::string fukusuGyoMessage(int k, bool gaisyuSakujo);
// For a step that acts on one picked row of kind k: when that row is one edge of an element of
// several rows, the refusal is shown (title 注意) and true returned; the caller changes nothing.
bool fukusuGyoKyohi(Messages& msg, int k, bool gaisyuSakujo);
// Whether rows r and q of the entity table are rows of one element of several rows: rectangles
// (floor, attic, balcony) by their shared number, triangles likewise, a floor-stiffness region by
// its region number, a floor outline by its storey.
bool onajiYoso(const CellTable& z, int r, int q);

}  // namespace kenmora
