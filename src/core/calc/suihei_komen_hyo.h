// The manual's horizontal-diaphragm specifications with their floor multipliers (床倍率), as
// constants of the code: the surface boards of floors and roofs (numbers 1..16) and the horizontal
// angle braces (火打ち, numbers 17..25), in the order and with the texts the multiplier list and
// the report's specification page show, so a reviewer can hold this file next to the manual.
//
// A floor-stiffness region (entity kind 13) carries the surface specification's multiplier in
// column 6 and its number in column 10 (1..16; 18..22 for the project's special specifications
// 31..35, 17 for none), and the brace multiplier in column 13 with the brace number in column 12.
#pragma once

#include <array>

namespace kenmora::suihei_komen_hyo {

struct Siyo {
    int no;               // specification number as printed
    const char* siyo;     // specification text
    double bairitu;       // floor multiplier
    const char* hyoji;    // the multiplier as the list shows it
};

inline constexpr int kMenzaiSu = 16;  // surface specifications 1..16
inline constexpr int kHiutiSu = 9;    // brace specifications 17..25
inline constexpr int kHiutiNo0 = 17;  // number of the first brace specification

// Surface boards: 1..12 floors (面材張り床面), 13..16 roofs (面材張り屋根面).
inline constexpr std::array<Siyo, kMenzaiSu> kMenzai = {{
    {1, "構造用合板12mm以上又は構造用ﾊﾟﾈﾙ1･2級以上、根太@340以下落し込み、N50@150以下", 2.00, "2.00"},
    {2, "構造用合板12mm以上又は構造用ﾊﾟﾈﾙ1･2級以上、根太@340以下半欠き、N50@150以下", 1.60, "1.60"},
    {3, "構造用合板12mm以上又は構造用ﾊﾟﾈﾙ1･2級以上、根太@340以下転ばし、N50@150以下", 1.00, "1.00"},
    {4, "構造用合板12mm以上又は構造用ﾊﾟﾈﾙ1･2級以上、根太@500以下落し込み、N50@150以下", 1.40, "1.40"},
    {5, "構造用合板12mm以上又は構造用ﾊﾟﾈﾙ1･2級以上、根太@500以下半欠き、N50@150以下", 1.12, "1.12"},
    {6, "構造用合板12mm以上又は構造用ﾊﾟﾈﾙ1･2級以上、根太@500以下転ばし、N50@150以下", 0.70, "0.70"},
    {7, "構造用合板24mm以上、根太なし直張り4周釘打ち、N75@150以下", 3.00, "3.00"},
    {8, "構造用合板24mm以上、根太なし直張り川の字釘打ち、N75@150以下", 1.20, "1.20"},
    {9, "幅180杉板12mm以上、根太@340以下落し込み又は半欠き、N50@150以下", 0.39, "0.39"},
    {10, "幅180杉板12mm以上、根太@340以下転ばし、N50@150以下", 0.30, "0.30"},
    {11, "幅180杉板12mm以上、根太@500以下落し込み、N50@150以下", 0.26, "0.26"},
    {12, "幅180杉板12mm以上、根太@500以下半欠き又は転ばし、N50@150以下", 0.24, "0.24"},
    {13, "5寸勾配以下、構造用合板9mm以上又は構造用ﾊﾟﾈﾙ1･2･3級、垂木@500以下転ばし、N50@150以下", 0.70, "0.70"},
    {14, "矩勾配以下、構造用合板9mm以上又は構造用ﾊﾟﾈﾙ1･2･3級、垂木@500以下転ばし、N50@150以下", 0.50, "0.50"},
    {15, "5寸勾配以下、幅180杉板9mm以上、垂木@500以下転ばし、N50@150以下", 0.20, "0.20"},
    {16, "矩勾配以下、幅180杉板9mm以上、垂木@500以下転ばし、N50@150以下", 0.10, "0.10"},
}};

// Horizontal angle braces (火打ち水平構面).
inline constexpr std::array<Siyo, kHiutiSu> kHiuti = {{
    {17, "火打ち、金物ＨＢまたは木製90*90、平均負担面積2.5㎡以下、梁背240以上", 0.80, "0.80"},
    {18, "火打ち、金物ＨＢまたは木製90*90、平均負担面積2.5㎡以下、梁背150以上", 0.60, "0.60"},
    {19, "火打ち、金物ＨＢまたは木製90*90、平均負担面積2.5㎡以下、梁背105以上", 0.50, "0.50"},
    {20, "火打ち、金物ＨＢまたは木製90*90、平均負担面積3.3㎡以下、梁背240以上", 0.48, "0.48"},
    {21, "火打ち、金物ＨＢまたは木製90*90、平均負担面積3.3㎡以下、梁背150以上", 0.36, "0.36"},
    {22, "火打ち、金物ＨＢまたは木製90*90、平均負担面積3.3㎡以下、梁背105以上", 0.30, "0.30"},
    {23, "火打ち、金物ＨＢまたは木製90*90、平均負担面積5.0㎡以下、梁背240以上", 0.24, "0.24"},
    {24, "火打ち、金物ＨＢまたは木製90*90、平均負担面積5.0㎡以下、梁背150以上", 0.18, "0.18"},
    {25, "火打ち、金物ＨＢまたは木製90*90、平均負担面積5.0㎡以下、梁背105以上", 0.15, "0.15"},
}};

// Slots of the used-specification marks of the diaphragm step: surface number − 1 (0..15 for
// 1..16, 17..21 for the special specifications 31..35 stored as 18..22), brace number − 17 (0..8).
inline constexpr int kSiyoUmu2Su = 22;
inline constexpr int kSiyoUmu1Su = 9;

}  // namespace kenmora::suihei_komen_hyo
