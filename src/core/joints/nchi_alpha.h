// Brace correction α of a column from the brace codes of the two walls that meet at it.
// Side A is the wall that starts at the column, side B the wall that ends there; a code is 0
// (no counted wall) or 30 + the wall's brace code (30 no brace, 31/32 single 30x90 rising/falling,
// 33 crossed 30x90, 34..36 the same for 45x90, 37..39 for 90x90).
#pragma once

#include <array>
#include <optional>

#include "joints/nchi_line.h"

namespace kenmora {

// α of a code pair by the basic rules and by the full rules, straight from the rule lists;
// nullopt where the rules leave α unwritten. Codes the collections never store are taken as
// braces the rules do not know: alone they give 0, otherwise α stays unwritten.
std::optional<double> NchiAlphaKihonRule(double a, double b);
std::optional<double> NchiAlphaRule(double a, double b);

// The stored codes 0, 30..39 as indexes 0..10 of the tables below; -1 for any other value.
int NchiSujikaiIndex(double code);
inline constexpr std::array<int, 11> kNchiSujikaiCodes{0, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};

// One 11 x 11 table per rule set, [side A][side B] by NchiSujikaiIndex, built from the rule lists.
using NchiAlphaMatrix = std::array<std::array<std::optional<double>, 11>, 11>;
const NchiAlphaMatrix& NchiAlphaKihonTable();
const NchiAlphaMatrix& NchiAlphaTable();

// α of rows 1..NchiHasiraSu of both tables, storey 2 before storey 1 in each row.
void NchiSujikaiHoseiKihon(NchiLine& line);  // basic rules
void NchiSujikaiHosei(NchiLine& line);       // full rules

}  // namespace kenmora
