// The corrected-wall list (page 4 of the joint window): the strength elements of one storey whose
// strength the precise method corrected for the brace height or a face element's height, as text
// records of 21 fields joined by "★", drawn 20 to a page on any Surface in twips. Reads only.
#pragma once

#include <string>
#include <vector>

#include "draw/surface.h"
#include "joints/takasa_hosei_kiroku.h"
#include "model/project.h"

namespace kenmora {

inline constexpr int kTakasaHoseiPejiGyo = 20;  // records a page

// The corrected elements of storey s (1..3) in list order, the X list first, then the Y list: no
// opening, a length, and the inner height over the length above 3.5 or a face element height.
std::vector<TakasaHoseiKiroku> takasaHoseiKiroku(const Project& p, int s);

// The records of storey kai (0..2) in list order: the X list, then the Y list. Fields 3 and 4
// are the element's x and y in m: the start and the line for an X element, the line and the start
// for a Y element.
std::vector<std::string> TakasaHoseiKabeSyusyu(const Project& p, int kai);

// The fields of one record (21 when it is well formed).
std::vector<std::string> takasaHoseiFields(const std::string& record);

// Height of the page's surface in twips: 34000 while later pages follow, else the blocks shown.
double takasaHoseiHeight(int records, int page);

// The number of pages, Fix(n / 20 + 0.99).
int takasaHoseiPejiSu(int records);

// Draws page `page` (1..) of the records on a surface 10000 twips wide.
void TakasaHoseiListHyoji(const Project& p, const std::vector<std::string>& records, int page, Surface& s);

}  // namespace kenmora
