/*
 * Words the coordinate bound for messages and finds points beyond it. The texts are built from
 * kZahyoGendo, the same number the test uses, so the two cannot drift apart. gyoGendoGai only
 * reports the point; tenGendoKakunin also shows the refusal.
 */
#include "model/zahyo_gendo.h"

#include <algorithm>

#include "base/messages.h"
#include "base/vb.h"
#include "model/project.h"

namespace kenmora {

std::string zahyoGendoM() { return "±" + vb::Format(kZahyoGendo / 1000, "#,##0") + " m"; }

std::string zahyoGendoMoji() {
    return "Ｘ・Ｙとも " + zahyoGendoM() + "（±" + vb::Format(kZahyoGendo, "#,##0") + " mm）まで";
}

namespace {

// A coordinate as the message names it: the millimetres to 0.1 mm, a number beyond every double
// by its sign.
std::string mm(double v) {
    // NaN fails tenNai too, so it can reach the message and needs a sign of its own.
    if (std::isnan(v)) return "－";
    if (std::isinf(v)) return v > 0 ? "＋∞" : "－∞";
    return vb::CStr(v);
}

}  // namespace

std::string zahyoGendoMessage(const GendoGaiTen& t) {
    return "入力できる座標の範囲を超えるため、処理できません。\r\n\r\n座標の範囲：" + zahyoGendoMoji() +
           "\r\n範囲外の点：Ｘ＝" + mm(t.x) + " mm、Ｙ＝" + mm(t.y) + " mm";
}

void zahyoGendoKyohi(Messages& msg, const GendoGaiTen& t) { msg.warn(zahyoGendoMessage(t), kZahyoGendoTitle); }

bool tenGendoKakunin(Messages& msg, double x, double y) {
    if (tenNai(x, y)) return true;
    zahyoGendoKyohi(msg, {x, y});
    return false;
}

std::optional<GendoGaiTen> gyoGendoGai(const CellTable& t, int from, int to, double dx, double dy) {
    // Both ends are clamped to the table, so a range reaching outside it is cut and an empty one
    // finds nothing.
    to = std::min(to, t.rows() - 1);
    for (int r = std::max(from, 0); r <= to; ++r) {
        for (int c : {col::ZumenX1, col::ZumenX2}) {
            const double x = t.num(c, r) + dx, y = t.num(c + 1, r) + dy;
            if (!tenNai(x, y)) return GendoGaiTen{x, y};
        }
        // The width is tested first because the reads below go up to column SeisinKabeX1 + 3.
        if (t.fields() > col::SeisinKabeX1 + 3 && t.toInt(col::ZumenSyubetu, r) == kind::SeisinKabe)
            for (int c : {col::SeisinKabeX1, col::SeisinKabeX1 + 2}) {
                const double x = t.num(c, r) + dx, y = t.num(c + 1, r) + dy;
                if (!tenNai(x, y)) return GendoGaiTen{x, y};
            }
    }
    return std::nullopt;
}

}  // namespace kenmora
