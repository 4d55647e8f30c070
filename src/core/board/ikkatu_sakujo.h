// The Edit menu's bulk deletes: every element of some kinds on the displayed storey (one table
// of items), the nearly orthogonal "diagonal" walls, the display-range frame and everything
// outside the display range. None of them is undone by 前に戻す.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "model/project.h"

namespace kenmora {

class Messages;
struct SetteiData;

struct IkkatuSakujoKomoku {
    std::string_view menu;     // the menu item
    std::string_view kakunin;  // the confirmation text
    std::vector<int> kinds;
    bool zenKai = false;       // of every storey (through columns)
    enum class Tuika { Nasi, Utiwake, Gaisyu } tuika = Tuika::Nasi;
    bool keisan = false;       // recalculate afterwards
};

// The per-kind items in menu order.
const std::vector<IkkatuSakujoKomoku>& ikkatuSakujoKomoku();

// Runs the per-kind item `menu`; false when the name is not one of them. `redraw` is the board's.
bool IkkatuSakujo(Project& p, const SetteiData& settei, Messages& msg, std::string_view menu);

// 斜め壁削除 誤差50未満 / 誤差100未満 in wall input mode: shows the diagonal walls (wall display
// mode 6), asks, deletes the walls of the displayed storey whose two deltas are both non-zero and
// one of them below the threshold, then goes back to the standard wall display; the project is
// marked changed whatever the answer. `redraw` is the board's.
void NanameKabeSakujo(Project& p, const SetteiData& settei, Messages& msg, int gosa,
                      const std::function<void()>& redraw);

// 表示座標範囲線削除. True when the frame was removed.
bool ZahyoHaniSakujo(Project& p, Messages& msg);

// 表示座標範囲外ＤＡＴＡ削除 (all storeys, all kinds) with its questions and three reports.
void ZahyoSakujo(Project& p, const SetteiData& settei, Messages& msg);

// Recalculation of both halves as the board's redraw does.
void saiKeisan(Project& p, const SetteiData& settei);

}  // namespace kenmora
