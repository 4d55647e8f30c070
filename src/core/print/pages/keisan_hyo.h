// The calculation tables of the report printed by this family: the blocks the floor-area and
// strength-element pages call (weight correction, eccentricity), the four-division sufficiency
// pages with their end-quarter tables, the stiffness-ratio page and the height-correction list.
// Every number is a stored result of the last recalculation; the pages only select, format and
// place them, and a print leaves the project as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/hasu.h"
#include "print/insatu_env.h"
#include "print/page_table.h"

namespace kenmora {

// No table reaches below PrinTop + 277 mm, the deepest the page layouts go (a four-division page
// with 36 end-quarter rows); a longer table goes on on a new page.
inline constexpr double kNaiyoSoko = 277;

// How many rows `gyo` mm high fit into `taka` mm of a page, fewer than none where there is no room:
// the layout's heights are decimals of a mm (277 − 18 − 3.5 …), and a height that holds a whole
// number of rows holds them all, as the decimal cut takes it.
inline int gyoSuHairu(double taka, double gyo) { return int(hasu::Int(taka / gyo)); }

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

// ---- four-division sufficiency pages and their end-quarter wall tables ----

// One quarter's cells of a row of a direction block: area (m²), coefficient (kN/m²) and the row's
// required strength Fix(1000 · coefficient · area) / 1000.
struct JusokuSel {
    double menseki = 0, keisu = 0, hituyo = 0;
};
// A row of a direction block: its label and the cells of the left and right quarter (none: blank).
struct JusokuGyo {
    std::string label;
    std::optional<JusokuSel> cell[2];
};
// The rows above the totals row of storey s's X (y false) or Y block, in their order: one-storey,
// two-storey, three-storey and attic rows, each only when one of its quarters has cells.
std::vector<JusokuGyo> jusokuGyo(const Project& p, int s, bool y);
// Rows per page of an end-quarter table of n rows whose heading starts at y0 (mm below PrinTop):
// the last page also holds the closing lines; every page ends above kNaiyoSoko.
std::vector<int> tanbuKabePaging(double y0, int n);
// Pages of storey s's four-division pages beyond its first (the Y block on a page of its own, and
// the continuation pages of long tables).
int KabeJusokuRituTuikaPages(const InsatuEnv& e, int s);
// Numbered pages of the whole four-division section.
int KabeJusokuRituPages(const InsatuEnv& e);

void KabeJusokuRituInsatu(InsatuEnv& e);   // section driver: every chosen storey, X block first
void KabeJusokuRituYInsatu(InsatuEnv& e);  // Y block of InsatuKai; traps its own errors
void TanbuKabeXInsatu(InsatuEnv& e);       // end-quarter tables under the X block
void TanbuKabeYInsatu(InsatuEnv& e);       // under the Y block

// ---- the precise method's height-correction list ----
inline constexpr int kTakasaHoseiGyo = 19;  // elements a page
// Collects the corrected elements of storeys 1..3, X list then Y list, into the job's List4.
void InsatuTakasaHoseiKabeSyusyu(InsatuEnv& e);
// Collects, then prints the list 19 elements a page (one page with the heading when empty).
void TakasaHoseiListInsatu(InsatuEnv& e);
// Pages of a list of n elements; the pages the section prints (0 without a corrected element).
int takasaHoseiListPages(int n);
int TakasaHoseiListPageSu(const InsatuEnv& e);

// ---- the precise method's stiffness-ratio page ----
void GoseiRituInsatu(InsatuEnv& e);
// The reciprocal cell: the whole number's plain text, padded on the left to 4 characters.
std::string gyakusuMoji(double v);

}  // namespace kenmora
