// The DXF underlay on the plan board: the shown storey's table in colour code 44, and the adjacent
// storey's chosen by the overlay buttons (Option9) in colour code 42 beneath it.
#pragma once

#include <string_view>

#include "board/layers.h"

namespace kenmora {

void BackDataSenHyoji(const BoardDraw& b);  // the shown storey
void BackDataHyoji(const BoardDraw& b);     // the adjacent storey (下階表示 / 上階表示)

// The draw style of a stored style value: 0..4 as they are, any other value solid.
LineStyle backSenSyu(double v);
// Characters (not bytes) of a UTF-8 text: the underlay's text limit DxfMojiSu counts them.
std::size_t mojiSu(std::string_view utf8);

}  // namespace kenmora
