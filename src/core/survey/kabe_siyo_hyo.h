// The wall specification table of the wall page (KabeSiyoHyoHyoji): two boards, rows ①..⑳ and
// rows Ａ..Ｔ, drawn in twips of the board; and the place of each row's three buttons on its total
// line, by the same numbers.
#pragma once

namespace kenmora {

struct Project;
class Surface;

// Top of the band of row k (0..19) of a board, twips.
double kabeSiyoGyoTop(int k);
// The height of a board holding all twenty rows, twips.
inline constexpr double kKabeSiyoBoardHeight = 200 + 1700 * 20;
inline constexpr double kKabeSiyoBoardWidth = 11000;

// The three buttons of a row with their vertical middle on the total line: "仕様一覧表呼出" at
// left 1600, "訂　正" at 3500, "複　　写" at 4680.
struct KabeSiyoButtonPlace {
    double left;
    double width;
};
inline constexpr KabeSiyoButtonPlace kKabeSiyoButtons[3] = {{1600, 1800}, {3500, 1100}, {4680, 1100}};
inline constexpr double kKabeSiyoButtonHeight = 300;
double kabeSiyoButtonTop(int k);

// The mark of a row: ①..⑳ for rows 0..19, Ａ..Ｔ for rows 20..39.
const char* kabeSiyoGyoMei(int row);

// Draws the board of rows ①..⑳ (half 0) or Ａ..Ｔ (half 1) on a surface whose user scale is the
// board's twips, y down.
void KabeSiyoHyoHyoji(const Project& p, Surface& s, int half);

}  // namespace kenmora
