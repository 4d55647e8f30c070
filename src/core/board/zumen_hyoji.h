// The element layer of the displayed storey: hanging walls of traditional construction, every
// bearing wall in the wall display mode with its label, the highlight of selected walls, wall-
// mounted dampers, columns, and brace marks with the single-brace counts.
//
// Every routine that draws one row takes the table and the row as arguments, so that drawing a
// row never disturbs a caller's walk over the table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "draw/bord_draw.h"
#include "board/layers.h"

namespace kenmora {

// ZumenHyoji: the whole layer, in its order of passes. Writes KataSujikaiSu and, with the joint
// calculation on, the captions Label3(55..58).
void ZumenHyoji(const BoardDraw& b);

// ---- walls ----

// The colour of a wall row in the wall display mode; nullopt when its classifying column holds a
// value no rule names (the wall is then drawn in black).
std::optional<Rgb> KabeHyojiIro(const BoardDraw& b, const CellTable& table, int row);
// The shape of one wall row in its colour. Leaves the width and colour as it set them.
void KabeKeijoHyoji(const BoardDraw& b, const CellTable& table, int row);

// ---- dampers, columns, braces ----

void SeisinKabeHyoji(const BoardDraw& b);
void HasiraHyoji(const BoardDraw& b);
void SujikaiHyoji(const BoardDraw& b);

// ---- highlight of a selected line element ----

// Draws the row in the selection colour by its kind (horizontal brace, floor-stiffness region,
// bearing-wall line, or a wall and the other line kinds); the rows of a highlighted brace, region
// or line get colour code 5.
void SentakuSenHyoji(const BoardDraw& b, int row);

// ---- wall labels ----

// The six members that print, erase or highlight a wall label. They share the text and the
// placement, and differ in the table they read, the colour and a few gates.
enum class KabeMojiMember {
    KabeMojiHyoji,         // a ZumenData wall, by the element layer and undo
    KabeMojiKesi,          // erases the label of a ZumenData wall
    SagyoKabeMojiHyoji,    // a row of the editor's work table
    SagyoKabeMojiKesi,     // erases that label
    SagyoKabeMojiSentaku,  // that label in the selection colour
    SentakuSenHyoji,       // the label of a selected wall, in the selection colour
};

// The label text of a wall row for the member: nullopt when a gate stops the label or no rule gives
// a text. The short-wall and continuity gates read `table` for the wall and p.ZumenData for the
// walls it may continue.
std::optional<std::string> kabeMojiText(const BoardDraw& b, const CellTable& table, int row, KabeMojiMember m);

// The label gates the printed plans share: a base strength, a length of 599 mm (short walls
// counted) or 899 mm, or else a wall it continues, and not an opening wall the calculation leaves
// out. `kiroku`: the continuation as the last calculation recorded it, else RenzokuKabeChk asked.
bool kabeMojiGate(const Project& p, const CellTable& table, int row, bool kiroku);
// The base marks of a label: "窓"/"掃" of opening kinds 1 and 2; ①..⑳ and Ａ..Ｔ of specification
// numbers 1..40. Nothing for any other value.
std::optional<std::string> kabeKaikoMoji(const CellTable& table, int row);
std::optional<std::string> kabeSiyoMoji(const CellTable& table, int row);

// The rhombus of a wall-mounted damper row: tips 200 mm ahead and behind along its wall, corners
// 100 mm to either side. None when an oblique damper's wall has no length.
std::vector<bord::Seg> seisinKabeHisigata(const CellTable& z, int row);

// The WEE strength label of a wall row: the sum of the base strengths of its outer, frame and
// inner element codes (frame codes 51..59 as "6W".."14W"), at most 9.8, "0.0"; "1.96" when all
// three codes are 1.
std::string weeKabeMoji(const CellTable& table, int row);

// Draws the member for the row: the squares at the wall's ends (conventional and traditional
// construction), then the text beside the wall.
void KabeMoji(const BoardDraw& b, const CellTable& table, int row, KabeMojiMember m);

}  // namespace kenmora
