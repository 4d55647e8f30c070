// The joint sections of the report: the N-value sheets of the X, Y and diagonal axis lines with
// their frame elevations and column tables, the key page of the diagonal lines, the joint list,
// the hardware plans and the joint specification page. Every sheet reruns the joint collection
// and the N-value engine on its own line and grids: nothing of the joint window, the frame view
// or the project's joint grids is read or changed.
#pragma once

#include <array>
#include <string>

#include "joints/nchi_line.h"
#include "joints/setugo_grids.h"
#include "print/insatu_env.h"
#include "print/page_table.h"

namespace kenmora {

// ---- N-value sheets ----

// The elevation window of a sheet (also the diagonal key page): W the half width and height in
// drawing mm, f = W / 10000, doubled for reduced printing.
struct JikugumiMado {
    double W = 10000, f = 1;
};
JikugumiMado jikugumiMado(const Project& p, bool syukusyo);

// The line's name in the sheet title: the free name under 任意軸名, "Y 3" under デフォルト or
// style 0, else the family's naming style. `hoko` 1 for the X-direction section (horizontal
// lines, "Y"), 2 for the Y-direction section.
std::string jikugumiTitleMei(const Project& p, int hoko, int no);

// The sections: one sheet per line carrying a bearing wall (or the typed line), two for a line of
// more than 25 posts; reduced printing puts two sheets on a page. `hoko` 1 X, 2 Y.
void JikugumiInsatu(InsatuEnv& e, int hoko);
void NanameJikugumiInsatu(InsatuEnv& e);
// One sheet's pieces, on the page and in the user scale the driver left.
void JikugumiWakuInsatu(InsatuEnv& e, NchiLine& line);
void NanameJikugumiWakuInsatu(InsatuEnv& e, const NchiLine& line);
void JikugumiKabeInsatu(InsatuEnv& e, const NchiLine& line);
void NanameJikugumiKabeInsatu(InsatuEnv& e, const NchiLine& line);
// The column tables under the elevation: the upper one always, the lower one (storey 1) on a
// two-storey line.
void NchiHyoJokaiInsatu(InsatuEnv& e, const NchiLine& line);
void NchiHyo1KaiInsatu(InsatuEnv& e, const NchiLine& line);

// ---- diagonal key page ----
void NanameToriHyojiInsatu(InsatuEnv& e);
void NanameToriHeimenSakuzu(InsatuEnv& e);
void NanameToriTorisinSakuzu(InsatuEnv& e);

// ---- joint list and hardware plans ----

// The N-value of a grid cell as the list, the marks and the plans read it: cut to hundredths by
// the engine's rule ("" reads 0).
double itiranN(const std::string& cell);
// The hold-down test of a position on storey `kai` from its cut N-values and whether the storey-1
// hardware code is present.
bool holdDown(const Project& p, int kai, double n1, double n2, bool code1);

void SetugoKanamonoInsatu(InsatuEnv& e);
void SetugoItiranInsatu(InsatuEnv& e, const SetugoGrids& g);
void KanamonoHeimenzuInsatu(InsatuEnv& e, const SetugoGrids& g);
void InsatuKanamonoSakuzu(InsatuEnv& e, const SetugoGrids& g);

// ---- joint specification page ----
void SetugoSiyoInsatu(InsatuEnv& e);
// The rows of table 3 the page prints: range text, its upper limit, the capacity text.
struct Hyo3Gyo {
    const char* range;
    double limit;
    const char* tairyoku;
};
const std::array<Hyo3Gyo, 11>& hyo3Gyo();

// Puts the joint pages into the page table.
void registerJointPages(PageTable& t);

}  // namespace kenmora
