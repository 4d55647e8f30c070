// The background layers of the modes that do not edit walls: the axis-line mode's view of every
// storey (floor edges, walls and columns in colour code 3, oblique frame lines), beams, the
// quarter lines of the displayed storey, and the faint walls and columns under the floor, attic,
// eraser, stiffness and beam modes. Each reads a const project and draws in plan millimetres.
#pragma once

#include "board/layers.h"

namespace kenmora {

// Floor edges (kinds 2 and 5) of every storey, colour code 3, width 1.
void UsuiYukaHyoji(const BoardDraw& b);
// Bearing walls and columns of every storey in colour code 3 (platform frame: wall outlines only).
void TorisinHasiraHyoji(const BoardDraw& b);
// The oblique frame lines, colour code 18, each numbered at its midpoint in colour code 2.
void NanameTorisinHyoji(const BoardDraw& b);
// The beams of the displayed storey as bands 120 mm wide reaching 60 mm beyond each end; a
// selected beam (colour code 5) filled in colour code 4.
void HariHyoji(const BoardDraw& b);
// The quarter lines of the displayed storey's extents across the visible board, dotted.
void YonbunkatuSenHyoji(const BoardDraw& b);
// Hanging walls, bearing walls and columns of the displayed storey in grey, without labels.
void UsuiHasiraKabeHyoji(const BoardDraw& b);

}  // namespace kenmora
