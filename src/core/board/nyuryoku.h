// Entry rules of the plan editor's line elements: the stored end-point order and direction class,
// the near-axis question, and the duplicate tests of numerically placed walls, single columns and
// hanging walls. Each works on the newest row of the entity table, which its caller has appended.
#pragma once

#include "base/messages.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

// Two points stored as a line element: truncated to 0.1 mm and in the table's end-point order;
// KabeHoko 1 horizontal, 2 vertical, 3 flat and 4 steep diagonal.
struct Senbun {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int KabeHoko = 0;
};
Senbun senbunJun(double sx, double sy, double ex, double ey);

// Writes the start and end clicks into row ZumenDataSu by the end-point order.
void SenbunZahyoSettei(Project& p, double SitenX, double SitenY, double SyutenX, double SyutenY);

// The question about a line within 100 mm of horizontal or vertical. On No the row is cleared
// and the table normalised; returns false then (the caller redraws).
bool HokoGosaKakunin(Project& p, const SetteiData& settei, Messages& msg);

// A numerically placed wall (row ZumenDataSu) against the earlier walls on its line: refused,
// asked about or kept. Returns false when it was dropped (row cleared, ZumenDataSu decreased).
bool KabeJuhukuSeiri(Project& p, Messages& msg);

// A single column (row ZumenDataSu) within the drawing tolerance of an earlier one of the
// displayed storey is dropped with a message; false then.
bool HasiraJuhukuChk(Project& p, const SetteiData& settei, Messages& msg);
// A hanging wall (row ZumenDataSu) lying over an earlier one of the displayed storey is dropped
// with a message; false then.
bool TareKabeJuhukuChk(Project& p, const SetteiData& settei, Messages& msg);

}  // namespace kenmora
