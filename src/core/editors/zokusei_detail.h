// The attribute editor's computations that need no window: the layout rows of the wall layouts,
// the reference points and the rebuilt end points, the real length, the face-height reduction,
// the damper entry, the element codes, the colour restore of the closing step, the
// independent-column check and the room-name list file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/colour.h"
#include "survey/yoso_list.h"

namespace kenmora {

class Messages;
struct Project;

namespace zokusei::detail {

// The marking colour of a chosen option and the grey of the centre option of walls.
inline const LabelColor kMarked = LabelColor::fromRgb(192, 255, 255);
inline const LabelColor kGrey = LabelColor::fromRgb(128, 128, 128);

// One row of the wall layouts by wall damper, method and joint calculation (twips; 0 = hidden).
struct KabeLayoutRow {
    double height = 0;
    double frame7Top = 0;   // Frame17(7)
    double frame8Top = 0;     // Frame17(8..10)
    double frame2Top = 0;   // Frame17(2)
    double frame6Top = 0;   // Frame17(6) placed
    bool frame6Shown = false;
    std::array<double, 2> cmd0{}, cmd1{};
    const char* listBelow = "Command1(0)";  // List6 stands this far below that control
    double listGap = 150;
};
KabeLayoutRow kabeLayoutRow(bool seisin, bool seimitu, bool setugo);

// Working end points as (X1, X2, Y1, Y2).
using EndPoints = std::array<double, 4>;

// The reference options a line offers: 0 and the pair of its direction.
std::array<int, 3> kijunPair(const EndPoints& e);
// The reference point no of the element: areas (floors and attic storage without a picked row),
// lines, or floor and attic modes with a picked row (6 is then (X2, Y2) and 8 (X1, Y1)).
enum class KijunKind { Area, Line, RowArea };
std::optional<std::array<double, 2>> kijunTen(int no, const EndPoints& e, KijunKind sort);

// The rebuilt end points (X1, X2, Y1, Y2) of ZokuseiKeijoKeisan: A a picked row, B numeric wall
// entry, C floors and attic storage without a picked row. nullopt leaves SinZahyo as it was.
enum class KeijoCase { A, B, C };
struct KeijoInput {
    double Kx = 0, Ky = 0, Ox = 0, Oy = 0, Sx = 0, Sy = 0, dX = 0, dY = 0;
    bool workingY1LessY2 = true;
    // A picked line whose first end lies right of and above its second (X1 > X2, Y1 > Y2): no line
    // the board draws is stored so, a wall-mounted damper is (its place first, the origin second).
    bool workingFirstUpperRight = false;
};
std::optional<EndPoints> keijo(int no, KeijoCase theCase, const KeijoInput& in);

// The new ends of a line in the order of the ends it is compared with: reversed when they run
// against them. 設定 writes a line back in the order its row stores it (a wall-mounted damper's
// place is its first end) and leaves the working ends in the order the pick gave them.
EndPoints asStored(const EndPoints& fresh, const EndPoints& stored);

// Fix((√(dx² + dy²) + 0.01) × 10) ÷ 10.
double jituNagasa(const EndPoints& e);

// The reduction of one face: h the face height text, H the stored inner height, Q and K the face's
// strength and stiffness.
struct MenzaiTeigen {
    double dQ = 0, dK = 0;
};
MenzaiTeigen menzaiTeigen(const std::string& hText, double H, double Q, double K);

// 設定 of the damper frame: the typed entry "name;strength[;stiffness]" with the column interval
// L. nullopt: nothing changes (no ";"); otherwise the three texts (stiffness unchanged with the
// general method or when none is given).
struct DampaText {
    std::string name, strength, stiffness;
};
std::optional<DampaText> dampaNyuryoku(const std::string& entry, double L, bool seimitu, const std::string& stiffness);

// The element code of an element box: the text before the first blank, "6W".."14W" as 51..59,
// −1 for an empty box. A number stays a number, any other code its text.
std::string yosoCodeText(const std::string& box);

// The colour restore of the closing step for the input mode and tool (rows carrying 5, beams
// all). Horizontal braces and region edges are restored whatever the region count is.
void ZokuseiIroModosi(Project& p, int mode, int tool, int TairyokuKabeSenHoko);

// The independent-column check's messages for the column in row r, in order (empty: none).
std::vector<std::string> tantyuHokoMessages(const Project& p, int r, double SakuzuGosa);

// The room-name list "室名一覧.DAT": its entries in file order (the user's copy first, then the
// shipped one); nullopt when there is no file; a file that cannot be read shows the 読込不能
// message when msg is given and counts as none.
std::optional<std::vector<std::string>> readSitumei(const ProgramFolders& folders, Messages* msg, bool* broken = nullptr);
// Rewrites the user's copy with the names, one a line (a symbolic link in its place is replaced,
// not followed); false (message shown) on a failure.
bool writeSitumei(const ProgramFolders& folders, const std::vector<std::string>& names, Messages& msg);

}  // namespace zokusei::detail
}  // namespace kenmora
