// The N-value engine for one axis line. A caller (joint window, print side, frame view):
//   line.clearTables(); set line.HyojiMode and the line's number;
//   JikuHaniKeisan(line, p, settei)  (X and Y lines; the diagonal collection fills the extents);
//   the line's wall and column collection fills the tables and line.NchiHasiraSu;
//   NchiKeisan(line, p, settei);
// then reads N, NchiN12 / NchiSigmaN, NchiHoseiN, the hardware codes and capacities per row.
#pragma once

#include "joints/nchi_line.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

struct NchiYoso;

// Extents of storeys 1..3 along the current X or Y line (floor edges ending on or crossing it)
// and the storey-2 beam flags. Writes only line.KaiHaniX, line.KaiHaniY, line.Hari2KaiUmuX/Y.
// `yoso`: the entity rows gathered for the pass (joints/nchi_bl.h; else they are read here).
void JikuHaniKeisan(NchiLine& line, const Project& p, const SetteiData& settei, const NchiYoso* yoso = nullptr);

// A, α, B, L, the N of each storey, N1 + N2 and its heavy-snow variant, the column-offset
// correction and the hardware of rows 1..NchiHasiraSu. Recomputes line.DesumiMarkUmu.
void NchiKeisan(NchiLine& line, const Project& p, const SetteiData& settei, const NchiYoso* yoso = nullptr);

}  // namespace kenmora
