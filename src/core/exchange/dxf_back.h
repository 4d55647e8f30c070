// The DXF underlay: a drawing read from a DXF file into the underlay table of one storey
// (BackData), placed by the chosen load origin, to trace over on the plan board.
#pragma once

#include <string>
#include <string_view>

#include "base/cell.h"
#include "model/project.h"

namespace kenmora {

class Messages;

// The line a binary DXF starts with (its 22-byte sentinel, up to the control characters).
inline constexpr std::string_view kDxfBinarySentinel = "AutoCAD Binary DXF";
// The longest line read: a DXF line is short; anything longer is not a DXF.
inline constexpr std::size_t kDxfMaxLine = 64 * 1024;

// Fields of an underlay row (BackData).
namespace back {
inline constexpr int BackSyubetu = 0;  // 1 line, 2 circle, 3 text
inline constexpr int SenSyuBango = 6;  // pen style of a line or circle; the text of a text
inline constexpr int Sen = 1, En = 2, Moji = 3;
}  // namespace back

// The result of reading a DXF file as an underlay: a table of its own, never the storey's.
struct DxfBackKekka {
    bool ok = false;
    std::string reason;      // the dialog's message line on failure
    bool seigenKoe = false;  // more than kBackDataMax entities: only the first were read
    CellTable table{10, kBackDataMax + 1};
    int count = 0;
};

// Reads the bytes of a DXF file (code page 932; LF or CR LF) as an underlay: LINE, CIRCLE, TEXT
// and MTEXT with their listed group codes, values truncated to 0.1 mm, placed by the load origin
// DxfGentenIti (0 top left .. 3 bottom right, 4 centre) and cleared of texts of DxfMojiSu
// characters or more. A binary DXF, a file with NUL bytes, a line over kDxfMaxLine, a number no
// double holds (or written as NaN or infinity) or a value farther than 1e9 mm (damage, not a
// drawing) is refused with "ファイルの形式が違います"; a drawing that its origin places with a point
// beyond the plan's bound (kZahyoGendo) with "入力できる座標の範囲（±10,000 m）を超える点があります";
// a drawing left with no entity with "読み込める線・円・文字がありません".
DxfBackKekka DxfBackYomikomi(std::string_view bytes, int DxfGentenIti, double DxfMojiSu);
// The same read into k, its table's storage kept (for a caller that reads again and again): k
// ends as the result above, except that a refused file leaves rows of no meaning in the table.
void DxfBackYomikomi(std::string_view bytes, int DxfGentenIti, double DxfMojiSu, DxfBackKekka& k);

// The import as the dialog's 読込 runs it: reads the file at path into storey s of p (1..3) only
// when the whole read succeeded, telling the limit by its message. False with the message line's
// text in reason otherwise; p is then unchanged. The display is the caller's.
bool DxfBackTorikomi(Project& p, int s, const std::string& path, int DxfGentenIti, double DxfMojiSu, Messages& msg,
                     std::string& reason);

// Shows the underlay alone on the board (バックデータ表示 ticked, the entries visible).
void BackDataHyojiKirikae(Project& p);

}  // namespace kenmora
