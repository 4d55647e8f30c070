// The room names floors take when they are entered (List5 beside the board, read from the
// user's "室名一覧.DAT" or, while the user has none, the shipped one) and the Edit menu's L1 choice for the joint calculation.
#pragma once

#include <string>
#include <vector>

#include "survey/yoso_list.h"

namespace kenmora {

struct Project;
class HensyuHost;

struct SitumeiJotai {
    std::vector<std::string> List5;  // "", the file's non-empty items, "Bal", ""
    std::string NyuryokuHeyamei;     // the name chosen in List5; "" none
    bool m_hensyu_L1chi_1 = true;    // "１．０" ticked (else "１．２")
};

// Where the room-name list is looked for: the user's copy, then the shipped file.
ProgramFolders situmeiFolders(HensyuHost& host);
// True when either folder holds the room-name list.
bool situmeiListAri(const ProgramFolders& folders);

// 室名リストの再読込 (and the palette's load): without the file the list stays as it was and
// nothing is shown; a file that cannot be read shows the "読込不能" message.
void SitumeiListYomikomi(SitumeiJotai& j, const ProgramFolders& folders, Messages& msg);
// List5.Click.
void List5Click(SitumeiJotai& j, int index);
// Ｌ１＝１階中柱－２階出隅柱: "１．０" (ichi = true) or "１．２".
void L1chiSettei(Project& p, SitumeiJotai& j, bool ichi);

}  // namespace kenmora
