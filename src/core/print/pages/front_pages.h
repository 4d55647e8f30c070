// The report's front matter and evaluation pages: the covers of the four report forms, the table
// of contents and its reprint, the overall evaluation of both methods, the precise method's part
// checks (the third with the column-breakage tally), the notes page.
#pragma once

#include <string>
#include <vector>

#include "print/insatu_env.h"
#include "print/page_table.h"

namespace kenmora {

// Puts every procedure of this family into the table under the name the dispatcher calls.
void registerFrontPages(PageTable& t);

void HyosiInsatu(InsatuEnv& e);     // cover, report forms 1 and 3
void KenHyosiInsatu(InsatuEnv& e);  // cover, report form 2
void SiHyosiInsatu(InsatuEnv& e);   // cover, report form 4

// One line of the table of contents: its slot, texts, whether the dialog's boxes ask for it and
// whether it prints (rows 6 and 11 take their line's advance without printing for the other
// method), and the pages the section is counted to print.
struct MokujiGyo {
    int slot = 0;
    std::string text;         // contents page
    std::string saiText;      // reprint
    bool on = false;          // the row's condition holds
    bool printed = false;     // its line prints
    int pages = 0;            // pages counted (only when counted)
};
// The eighteen rows in order; `count` works out the page counts (the N-value and joint-list
// counts run the collections on their own copies, so nothing of the project changes).
std::vector<MokujiGyo> MokujiGyoList(InsatuEnv& e, bool count);
// The row counts of the contents, one per row family.
int MokujiKabeSiyoPages(const InsatuEnv& e);
int MokujiYukaMensekiPages(const InsatuEnv& e);
int MokujiTairyokuYosoPages(InsatuEnv& e);
int MokujiJikugumiPages(const InsatuEnv& e, bool xHoko);
int MokujiSetugoItiranPages(const InsatuEnv& e);
void MokujiInsatu(InsatuEnv& e);
void MokujiSaiInsatu(InsatuEnv& e);

void SogoHyokaInsatu(InsatuEnv& e);         // general method
void SeimituSogoHyokaInsatu(InsatuEnv& e);  // precise method
void TyuiJikoInsatu(InsatuEnv& e);
void KakubuKento1Insatu(InsatuEnv& e);
void KakubuKento2Insatu(InsatuEnv& e);
void KakubuKento3Insatu(InsatuEnv& e);

// Column breakage: the tally of the independent columns into OresonHyo / OresonHasiraSu, and the
// keyaki tables with the closing note from InsatuY down.
void TantyuOresonSyukei(const Project& p, InsatuJob& job);
void TantyuKeyakiInsatu(InsatuEnv& e);
// Whether the cell (column c 0..5, row r 0..14) of the breakage tables is shaded.
bool OresonAmikake(int c, int r);

}  // namespace kenmora
