// The horizontal-diaphragm section of the report: one plan per chosen level (the regions on top of
// a storey with their specification numbers, the storey's walls, columns and horizontal angle
// braces, the axis names) and the specification table with the floor-multiplier calculation.
#pragma once

#include <vector>

#include "print/insatu_env.h"
#include "print/page_table.h"

namespace kenmora {

void registerSuiheiKomenPages(PageTable& t);

void SuiheiKomenzuInsatu(InsatuEnv& e);    // the plans, one A4 page per chosen storey
void SuiheiKomenSiyoInsatu(InsatuEnv& e);  // the specification table and floor multipliers

// The five special specifications get rows of their own when one of their multipliers is above 0.
bool tokusyuSiyoAri(const Project& p);

// One storey's part of the floor-multiplier calculation on one page: the region lines it lists
// (indices into the diaphragm step's per-storey lines, only regions with a performance above 0,
// in region order; empty for a storey without any), whether it opens the storey's block (label,
// floor area and average on its first line) and whether it closes it.
struct YukaBairituBubun {
    int kai = 0;
    std::vector<int> lines;
    bool head = true, tail = true;
};
// The calculation split into pages: no line lies below PrinTop + 277 mm. The first page starts
// under the specification table, the others under their repeated headings.
std::vector<std::vector<YukaBairituBubun>> yukaBairituPages(const Project& p);
// Pages the specification table prints (1 and its continuation pages).
int SuiheiKomenSiyoPageSu(const Project& p);
// The diaphragm plans the section prints: one per ticked level whose storey has floor area.
int SuiheiKomenzuPageSu(const InsatuEnv& e);

}  // namespace kenmora
