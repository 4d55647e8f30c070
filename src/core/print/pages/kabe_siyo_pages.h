// The wall specification list of the report (ten specifications a page in the ranges ①–⑩, ⑪–⑳,
// Ａ–Ｊ and Ｋ–Ｔ) and the damper list that closes it. The pages print the specification table
// as stored; the only values they compute are the reduced brace values (sujikaiTeigenTi) and the
// doubled values of the two-damper mounting.
#pragma once

#include <vector>

#include "print/insatu_env.h"
#include "print/page_table.h"

namespace kenmora {

// Puts the section's procedures into the table under the names the dispatcher calls.
void registerKabeSiyoPages(PageTable& t);

// The section entry: the ①–⑩ page, the other ranges in use whose box is ticked, then the damper
// list when the damper step leaves something to list.
void KabeSiyoItiranInsatu(InsatuEnv& e);
// One whole range page on the current page (⑪–⑳, Ａ–Ｊ, Ｋ–Ｔ); each traps its own errors.
void KabeSiyoItiran11Insatu(InsatuEnv& e);
void KabeSiyoItiranAInsatu(InsatuEnv& e);
void KabeSiyoItiranKInsatu(InsatuEnv& e);
// The damper list on the current page, from the job's damper fields; a wall-type table too long
// for the page goes on on new pages with frame, title and headings. Traps its own errors.
void SeisinItiranInsatu(InsatuEnv& e);

// The damper step: fills the job's damper fields from the project (each part only when its
// damper values are set) and tells whether the damper list follows.
bool SeisinItiranJunbi(InsatuEnv& e);

// Whether the range of ten specification rows from `first` has a row in use.
bool kabeSiyoHaniAri(const Project& p, int first);
// Rows of the wall-type table per page: at least 10 rows in all; the first page holds fewer when
// the joint-type table stands above it.
std::vector<int> seisinKabePaging(bool sigutiHyo, int entries);
// Numbered pages of the section: the ranges in use whose box is ticked and the damper list.
int KabeSiyoItiranPageSu(const InsatuEnv& e);

}  // namespace kenmora
