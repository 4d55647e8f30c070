// What each number box of the survey pages may hold, declared once: the pages give their boxes
// these ranges (Control::suuti), and the data-file readers judge the values a file brings by the
// same ones (files/data_file_yomikomi.cpp), so that a file gives the project no value its box would
// not take. A correction told in numbers (hoseiAtai) is what a value beyond the range becomes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/suuti_hani.h"

namespace kenmora {

// ---- 建物概要 ----
// The entered shape surcharge of storey k + 1, Text7(k), k 0..2.
SuutiHani keijoWarimasiHani(int k);
// The soft-ground surcharge Text8.
SuutiHani nanjakuJibanHani();
// The deepest snow Text6, m.
SuutiHani saisinSekisetuHani();

// ---- 床荷重・高さ入力 and its snow panel: the boxes Text7(k) of the panel, k 3..47, 59, 70..74
// (a range without a name for any other k) ----
SuutiHani kajuHani(int k);
// The panel's reference areas 参考面積, Label3(198 + i), i 0..15, ㎡, as the calculation writes
// them: a layer's area as the cells show one, or the difference of two storeys' footprints (below 0
// where the storey above overhangs), within ±kYukaMensekiSaidai.
SuutiHani sankoMensekiHani(int i);
// The most the snow panel's 計算 makes of the heavy-snow surcharge, kN/㎡.
double sekisetuWarimasiSaidai();

// ---- 壁の仕様 ----
// The wall-type damper's boxes Text3(i), i 1..3.
SuutiHani seisinKabeHani(int i);
// The joint-type damper's boxes Text5(i), i 9..10.
SuutiHani seisinSigutiHani(int i);
// The correction panel of a specification row, Text7(i), i 51..58, 63, 64; an element's strength
// at most kabeSiyoYosoJogen with either method (only a row's total has the method's cap).
SuutiHani kabeSiyoTeiseiHani(int i);
// The element panel's strength of element box (0 outer, 1 frame, 2 inner): the panel stores an
// entry's strength as the entry gives it and caps only the row's total, so an element may be up to
// kabeSiyoYosoSaidai; a strength below 0 is no element's.
SuutiHani kabeSiyoYosoHani(int box);
// A numeric field of the wall specification table (3..11, 13, 15, 16) as the table's panels store
// it with either method: an element's strength as the element panel stores it, the other fields by
// the correction panel's box (a row made with the precise method keeps its values when the method
// changes), the total strength (6) up to what three elements at the precise cap sum to
// (kabeSiyoGokeiSaidai: a predecessor's row keeps its uncapped total, on import and read back after
// a save), the total stiffness (11) up to the sum of its three elements' most, the reduced brace
// (13, 15) down to minus an earthen wall's part and the multiplier (16) up to the most 壁倍 derives
// (kabeBairituSaidai). Every value a panel of the program stores lies within these; a value a file
// holds beyond them reads as the nearest end of its range.
SuutiHani kabeSiyoHani(int field);
// The codes of the table's option fields: the brace end-joint class (field 12, the element
// panel's four options and 0 for none) and the brace code of the N-value work (field 17: the
// correction panel's options give 0, 1, 3, 4, 6, 7 and 9; the N-value work also knows the
// mirrored single braces 2, 5 and 8 that a wall carries, and a row holding one is worked as
// such).
inline constexpr std::array<int, 5> kSiyoTanbuCodes = {0, 1, 2, 3, 4};
inline constexpr std::array<int, 10> kSiyoSujikaiCodes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// ---- その他耐力 Qe ----
// Lengths along one direction of a house, m: at most kTatemonoNagasaSaidai; a building length is
// 0 (none) or at least kTatemonoNagasaSaisyo, the least the page shows after a read ("0.00").
inline constexpr double kTatemonoNagasaSaidai = 400, kTatemonoNagasaSaisyo = 0.01;
// The building and wall lengths Text4(i), i 0..5, 10..15, m.
SuutiHani tatemonoNagasaHani(int i);
// The factor αw of a storey and direction as its page shows it: by its formula from lengths the
// boxes take (at least 0.05, walls without openings the whole length), 0.10 when fixed or without
// a length.
SuutiHani taTairyokuKeisuHani();

// ---- 床面積 ----
// A storey's area as the cells of the load panel and the floor-area page show it, ㎡.
inline constexpr double kYukaMensekiSaidai = 9999.99;
// The reach of the floor-area page's adjusters, ㎡: an item or a quarter area moved from its default
// by up to three hundredths either way.
inline constexpr double kMensekiChoseiHaba = 0.03;
// The end-quarter area of side q (0 左, 1 右, 2 下, 3 上) of storey s (1..3) on the floor-area page
// (TanbuYukaMensekiHosei), ㎡: a default the page takes (at most kYukaMensekiSaidai) moved by its
// adjuster.
SuutiHani tanbuMensekiHani(int q, int s);

// The notice for values a store of the program's (Def登録, a load table file) or a step that
// measures the plan (複写, 建物長さ算定) gives that their boxes would not take, each left empty:
// 「<moto>の次の値は、入力できない値なので、空欄にしました。」 and one line "name：value" each
// (yomi: what the boxes were left as, when not empty).
std::string kuuhakuMessage(const std::string& moto, const std::vector<std::string>& gyo,
                           const std::string& yomi = "空欄");
// One line of that notice: the box's name, the value it would not take and the range it takes
// ("１階の屋根荷重：50.00（0 kN/㎡ 以上 20 kN/㎡ 以下）").
std::string kuuhakuGyo(const SuutiHani& h, const std::string& atai);

// ---- 特殊床倍率: the floor multiplier Text2(21 + 2k), k 0..4 ----
SuutiHani tokusyuYukaBairituHani(int k);

// ---- 劣化度の調査 ----
// The deterioration factor dK as the page shows it (Label5(5)): 0.70 at least (the page shows a
// smaller factor as 0.70), 1.00 at most.
SuutiHani rekkaKeisuHani();
// A points sum of the page (Label5(59..61)): whole points up to the 24 of the table.
SuutiHani rekkaTensuHani();

}  // namespace kenmora
