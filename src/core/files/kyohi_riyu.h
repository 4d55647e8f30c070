// The words with which the window names why a data file was refused: the read's reason (the one
// kzmtool prints) as a line the user can act on, under the message of a file of the wrong format,
// or under the message of a point beyond the plan's bound.
#pragma once

#include <string>

namespace kenmora {

// The reason of a refusal for a point that lies beyond the plan's bound (kZahyoGendo), which no
// window places: "<where> lies beyond the plan's bound: <x>" (where: "entity row 12", "axis line
// row 3", "oblique axis line row 1", "display-range frame row 2"; x the coordinate, mm).
std::string gendoGaiRiyu(const std::string& where, double x);
// Whether a reason is one of gendoGaiRiyu.
bool gendoGaiRiyuKa(const std::string& riyu);

// The reason of a refused read in the window's words: the value or part of the file refused and
// why (a reason already in those words is kept as it is).
std::string kyohiRiyuMoji(const std::string& riyu);

// The message of a refused read: for a point beyond the plan's bound 「読込ファイルに、入力できる
// 座標の範囲を超える点があるため、読み込めません。」 with the bound and the reason's line under it;
// for any other reason 「読込ファイルの形式が違います。」 with the reason's line under it (the
// message alone without one).
std::string keisikiChigaiMessage(const std::string& riyu);

}  // namespace kenmora
