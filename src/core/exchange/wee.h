// The ".wee" export: the storey outlines and bearing walls (and, for traditional construction, the
// single columns and hanging walls) as the text file the outside general-diagnosis program reads.
#pragma once

#include <string>
#include <vector>

namespace kenmora {

struct Project;
class Messages;

struct WeeKekka {
    enum class Syurui {
        Bytes,    // the file's bytes in `bytes`
        Nasi,     // an empty entity table: nothing to write, nothing to say
        Kyohi,    // a storey without outline line or wall: refused
    };
    Syurui syurui = Syurui::Nasi;
    std::string bytes;
    // Elements left out beyond the per-storey limits (50 outline lines, 100 walls, 100 columns,
    // 50 hanging walls), one text per storey and kind.
    std::vector<std::string> keikoku;
};

inline constexpr const char* kWeeKyohi =
    "各階の外周ライン及び壁で、入力されていないＤＡＴＡがあります。\r\n\r\n"
    "全ての階で、ＤＡＴＡ入力後、もう一度、実行してください。\r\n\r\n終了します。";
inline constexpr const char* kWeeTitle = "エクスポートＤＡＴＡ確認";

// Builds the file from the project as it stands (no recalculation: the storey-1 extents are those
// of the last floor-area calculation). Units: 2400 + Fix(|x − xmin| × 960 / module + 0.5) (an exact
// half rounds up), from
// storey 1's left and top edges, for every storey; a point beyond them takes its distance without
// sign, as the reading program has always been given. Frame codes 51..59 count as "6W".."14W" for
// the strengths, as the board's labels do; the code itself is written as held.
WeeKekka WeeSyuturyoku(const Project& p);

// The export of the dialog's 上書保存: builds, tells a refusal or the dropped elements, and writes
// path by the durable save. True when the dialog may close (written, refused, or nothing to
// write); false when the file could not be written (any old file kept).
bool WeeHozon(const Project& p, const std::string& path, Messages& msg);

}  // namespace kenmora
