// The calculation pages of the report: the strength-element tables of both methods, the
// floor-area pages with their weight rows, the required and held strength pages with the score
// tables and the building-code load table. Every number is a stored result of the last
// recalculation (or a survey value); the pages choose, format and place them, and do the little
// arithmetic of their own that the forms show (a difference, a weighted product).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/kabe_list.h"
#include "print/insatu_env.h"
#include "print/page_table.h"
#include "print/pages/keisan_hyo.h"

namespace kenmora {

// Puts every procedure of this family into the table under the name the dispatcher calls.
void registerKeisanPages(PageTable& t);

void IppanTairyokuYosoInsatu(InsatuEnv& e);      // general method
void SeimituTairyokuYoso1Insatu(InsatuEnv& e);   // precise method, table 1
void SeimituTairyokuYoso2Insatu(InsatuEnv& e);   // precise method, table 2 with the blocks
void YukaMensekiInsatu(InsatuEnv& e);
void IppanHituyoTairyokuInsatu(InsatuEnv& e);    // ends with IppanHyotenInsatu
void IppanHyotenInsatu(InsatuEnv& e);
void SeimituRyakusanHyotenInsatu(InsatuEnv& e);
void KajuHyoInsatu(InsatuEnv& e);
void SeimituHyotenInsatu(InsatuEnv& e);
// The precise score table from InsatuY (the foot of the block above): simplified or
// building-code variant. Leaves InsatuY on its bottom rule.
void SeimituHyotenHyoInsatu(InsatuEnv& e, bool kenchikuKijun);

// ---- the strength-element tables' shared rules ----

// Rows of a table part.
inline constexpr int kYosoGyoMax = 67;
// The most rows after which the block still goes under the table on the same page.
inline constexpr int kYosoBlockGyo = 50;

// One printed page of a strength-element table of n rows: the rows first..last (none when
// last < first), whether the header and rows print at all (a page of the deferred block alone
// does not), the sums, the legend line and the block under it.
struct YosoPage {
    int first = 1, last = 0;
    bool table = true;
    bool sums = false;
    bool legend = true;
    bool block = false;
    bool operator==(const YosoPage&) const = default;
};
// The pages of one direction's table of n rows: parts of at most 67 rows, the full header on
// each, the sums after the last part only; with a following block, the block goes under the
// last part when that part holds at most 50 rows, else alone on the next page.
std::vector<YosoPage> YosoPagination(int n, bool block);
// The page loop of a strength-element table of method `sindanHoho` (1 general, 2 precise): every
// chosen storey (storey 1 not over a non-timber ground storey), X then Y, each page of the
// pagination with the frame, the legend where the pagination gives one, the table part and, where
// it falls, the eccentricity block (`hensin`); a new page before every page but the first.
// `storeyStart` runs once per storey before its X table.
using YosoPart = std::function<void(int kai, bool xHoko, const KabeList& L, const YosoPage& pg)>;
void YosoPageLoop(InsatuEnv& e, int sindanHoho, bool block, const std::function<void(int kai)>& storeyStart,
                  const YosoPart& part, void (*hensin)(InsatuEnv&, int hokoX));

// Which table a code is made for.
enum class YosoHyo { Ippan, Seimitu1, Seimitu2 };
// The text of the column 仕　様 for record r of storey kai.
std::string YosoSiyoCode(const Project& p, const KabeListRec& r, int kai, YosoHyo hyo);
// The independent column's class text: strength class then load width ("L<1.2" / "L>1.2", or
// "L≧1.2" with `seimitu`, which also puts the species first).
std::string TantyuClassText(const KabeListRec& r, bool seimitu);
// The legend line of the method and storey.
std::string YosoHanrei(int sindanHoho, int kai);
// The strength-element pages of the section by the dialog's storey boxes, for the contents.
int TairyokuYosoPageSu(const InsatuEnv& e);

// ---- the blocks of the calculation-table family (keisan_hyo.h) that these pages print ----
// The eccentricity block of the direction (-1 X, 0 Y) from InsatuY, the weight-correction block.
void yosoIppanHensin(InsatuEnv& e, int hokoX);
void yosoSeimituHensin(InsatuEnv& e, int hokoX);
void yukaOmomiHosei(InsatuEnv& e);
// A room name of more than three characters cut to at most 6 CP932 bytes.
std::string yukaSituMei(std::string_view name);

// ---- the floor-area page ----
// The pages the section prints (the storey tables continue on a new page where one would cross
// the content limit).
int YukaMensekiPageSu(const InsatuEnv& e);

// ---- the required-strength page of the general method ----
// The pages of the section: one, or two when the score table would cross the content limit.
int IppanHituyoTairyokuPageSu(const InsatuEnv& e);

// The structure-coefficient texts composed from the value K: "調整係数=0.30", "0.30Ｃi" and the note
// (empty for K = 1).
std::string kozotaiTyoseiText(double K);
std::string kozotaiCiText(double K);
std::string kozotaiNote(double K);

}  // namespace kenmora
