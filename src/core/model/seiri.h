// Normalisation of the entity table and the axis-line table, run after every edit: removes
// broken and duplicate elements, packs the rows, orders wall ends, renumbers walls, floors and
// floor-stiffness regions, and cleans the coordinates to 0.1 mm.
#pragma once

namespace kenmora {

struct Project;
struct SetteiData;
class Messages;

// The whole normalisation. Does nothing unless p.SeiriKanoChk is set. Removes overlapping
// bearing walls too while p.KabeJufukuSakujoChk is set. Reports removed short walls through msg.
void ZumenDataSeiri(Project& p, const SetteiData& settei, Messages& msg);

// The coordinate step of the normalisation alone, whatever p.SeiriKanoChk: every coordinate as
// the normalisation keeps it (a rounding remainder of 0.1 mm moved to its whole millimetre, cut
// to 0.1 mm), a cell rewritten only when its value changes. A read runs it, and the board's redraw
// before its recalculation, so that nothing is computed from coordinates the next full
// recalculation would move.
void ZahyoSeiri(Project& p);

// The duplicate removers. They work on the table as it stands (rows may be empty) and do not
// pack it; a caller other than ZumenDataSeiri normalises afterwards.

// Removes a later bearing wall lying over an earlier one of the same storey and direction;
// counts the removals per storey in p.KabeJufukuSu (1..3).
void KabeJufukuSakujo(Project& p);
// Removes a later single column within the drawing tolerance of an earlier one.
void TantyuJufukuSakujo(Project& p, const SetteiData& settei);
// Removes a later hanging wall lying over an earlier one.
void TareKabeJufukuSakujo(Project& p, const SetteiData& settei);

}  // namespace kenmora
