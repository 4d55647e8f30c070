// Seismic dampers as strength elements of the wall lists: joint-type dampers (制震金具（仕口タイプ）,
// kind 200) with the project's strength and stiffness per damper, and wall-type dampers
// (制震金具（壁取付タイプ）, kind 201) with their own values per metre over the host wall's length,
// reduced like a bearing wall; a damper on a slanted host wall is split like a diagonal wall.
#pragma once

#include "calc/setugo_teigen.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

// ShigutiSeisinSyukei: while SeisinSigutiChk is on, one record of category 8 per damper mark in
// the list of its storey and direction (mounting codes 0..7; any other code gives nothing).
void ShigutiSeisinSyukei(Project& p);

// KabeSeisinSyukei: while SeisinKabeAri is on, every wall-type damper is reduced by the joint and
// deterioration factors of its host wall's attributes and recorded (category 7) in the list of
// its storey and direction; a damper on a diagonal host wall goes to the twins below.
void KabeSeisinSyukei(Project& p, const SetteiData& settei);

// ---- one wall-type damper, its reduction already worked out ----

// The record of a damper on a host wall along X or Y (row `row` of the entity table).
void KabeSeisinKiroku(Project& p, int row, bool xHoko, const TeigenNyuryoku& in, const TeigenKekka& keisu);

// NanameSeisinIppan (general method: parts shorter than NanameGosa are dropped, deterioration
// counts 1, no stiffness sums) and NanameSeisinSeimitu (precise method: stiffness scaled by the
// projection's share of the host wall's length KabeNagasa, whole mm). Write ToeiNagasaX/Y (and
// ToeiRituX/Y in the precise twin).
void NanameSeisinIppan(Project& p, const SetteiData& settei, int row, const TeigenNyuryoku& in,
                       const TeigenKekka& keisu);
void NanameSeisinSeimitu(Project& p, int row, double KabeNagasa, const TeigenNyuryoku& in, const TeigenKekka& keisu);

}  // namespace kenmora
