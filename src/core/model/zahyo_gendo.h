// The plan's one bound (kZahyoGendo, base/suuti_hani.h) as the program applies and tells it: every
// step that enters or moves a point (a board click, numeric entry, the attribute editor, the moves
// and copies, the origin and two-point moves, the DXF underlay) checks the points it would write
// and, when one lies beyond, refuses with one message that names the bound and the point; the
// readers refuse a file with a point beyond under a headline of their own. So every plan the editor
// holds is one a file holds and the readers take.
#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "base/suuti_hani.h"

namespace kenmora {

class CellTable;
class Messages;

// Whether a coordinate lies within the bound (a NaN does not).
inline bool zahyoNai(double v) { return std::fabs(v) <= kZahyoGendo; }
inline bool tenNai(double x, double y) { return zahyoNai(x) && zahyoNai(y); }

// The bound in the user's words: 「Ｘ・Ｙとも ±10,000 m（±10,000,000 mm）まで」, and short:
// 「±10,000 m」.
std::string zahyoGendoMoji();
std::string zahyoGendoM();

// A point a step would place beyond the bound, mm.
struct GendoGaiTen {
    double x = 0, y = 0;
};

// The refusal of such a step: 「入力できる座標の範囲を超えるため、処理できません。」, the bound and
// the point (「範囲外の点：Ｘ＝12000000 mm、Ｙ＝0 mm」).
std::string zahyoGendoMessage(const GendoGaiTen& t);
inline constexpr const char* kZahyoGendoTitle = "作図不能";
// Shows the refusal (title kZahyoGendoTitle, warning icon).
void zahyoGendoKyohi(Messages& msg, const GendoGaiTen& t);
// Whether (x, y) lies within the bound; when not, the refusal is shown.
bool tenGendoKakunin(Messages& msg, double x, double y);

// The first end that rows from..to of a table in the entity table's layout (ZumenData, the lifted
// rows of a move) would have beyond the bound when moved by (dx, dy): a row's two ends, and a
// wall-mounted damper's copy of its wall's ends, which move with it. Nothing when every one stays
// within.
std::optional<GendoGaiTen> gyoGendoGai(const CellTable& t, int from, int to, double dx = 0, double dy = 0);
// The same for the rows the caller would write to ends (x1, y1, x2, y2), given one by one.
inline std::optional<GendoGaiTen> senGendoGai(double x1, double y1, double x2, double y2) {
    if (!tenNai(x1, y1)) return GendoGaiTen{x1, y1};
    if (!tenNai(x2, y2)) return GendoGaiTen{x2, y2};
    return std::nullopt;
}

}  // namespace kenmora
