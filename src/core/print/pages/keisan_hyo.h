// The calculation tables of the report printed by this family: the blocks the floor-area and
// strength-element pages call (weight correction, eccentricity), the four-division sufficiency
// pages with their end-quarter tables, the stiffness-ratio page and the height-correction list.
// Every number is a stored result of the last recalculation; the pages only select, format and
// place them, and a print leaves the project as it was.
#pragma once

#include <string>
#include <string_view>

#include "print/insatu_env.h"
#include "print/page_table.h"

namespace kenmora {

// Puts the section pages of this family into the table under the names the dispatcher calls.
void registerKeisanHyoPages(PageTable& t);

// The longest prefix of `text` whose CP932 form has at most 6 bytes (a full-width character that
// would straddle the limit is dropped whole); an empty text or one of 6 bytes or less is kept.
std::string InsatuTextKiri(std::string_view text);

// The weight-correction block of storey InsatuKai (2 or 3) below its floor-area table: the parts
// not considered (floor attribute 2) again in the table's columns, then one sum line. Weight-
// correction mode (required-strength method 2 or 3 with "考慮無床面積が有る場合の計算方法") shows
// them as deductions; centroid mode otherwise. Starts at InsatuY, leaves InsatuY on the sum line
// and the font at 9 pt. No error trap: a failure reaches the calling page's.
void OmomiHoseiInsatu(InsatuEnv& e);
// Whether the block runs in weight-correction mode.
bool omomiHoseiMode(const Project& p);

// The eccentricity block of storey InsatuKai and direction InsatuHokoX (-1 X, else Y), 5 mm below
// InsatuY, 48 mm high: centre of gravity, centre of rigidity, eccentric distance, Kr, elastic
// radius, ratio and the method's last row. Leaves InsatuYKiten on its top rule and InsatuY on its
// bottom rule. Each traps its own errors: the page is stamped and the block returns.
void IppanHensinRituInsatu(InsatuEnv& e);    // general method: centre of strength, band, eKfl
void SeimituHensinRituInsatu(InsatuEnv& e);  // precise method: centre of stiffness, Fe
// The band words of an eccentricity ratio on the general block's last row.
std::string hensinRituTai(double re);

}  // namespace kenmora
