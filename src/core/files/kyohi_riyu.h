// The words with which the window names why a data file was refused: the read's reason (the one
// kzmtool prints) as a line the user can act on, under the message of a file of the wrong format.
#pragma once

#include <string>

namespace kenmora {

// The reason of a refused read in the window's words: the value or part of the file refused and
// why (a reason already in those words is kept as it is).
std::string kyohiRiyuMoji(const std::string& riyu);

// 「読込ファイルの形式が違います。」 with the reason's line under it (the message alone without
// one).
std::string keisikiChigaiMessage(const std::string& riyu);

}  // namespace kenmora
