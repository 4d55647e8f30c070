/*
 * Builds the rows of the floor-diaphragm list and turns a picked row into a specification number
 * and its caption. The three steps are tied by position alone: the list puts the fixed table first
 * and the special specifications after it, the pick takes fixed offsets from the list index, and
 * the caption leads back to the number printed in the row. The project is only read.
 */
#include "joints/suihei_komen.h"

#include "base/vb.h"

namespace kenmora {
namespace {

constexpr int kYukaGouseiTool = 31;  // the floor-stiffness region tool of the palette

// The order is part of the pick: entry i appears at list index i + 1, so the first 16 entries
// answer to picks 1 to 16 and the blank entry fills index 17.
const SuiheiKomenGyo kKotei[26] = {
    {"①", "構造用合板12mm以上又は構造用ﾊﾟﾈﾙ1･2級以上、根太@340以下落し込み、N50@150以下", "2.00"},
    {"②", "構造用合板12mm以上又は構造用ﾊﾟﾈﾙ1･2級以上、根太@340以下半欠き、N50@150以下", "1.60"},
    {"③", "構造用合板12mm以上又は構造用ﾊﾟﾈﾙ1･2級以上、根太@340以下転ばし、N50@150以下", "1.00"},
    {"④", "構造用合板12mm以上又は構造用ﾊﾟﾈﾙ1･2級以上、根太@500以下落し込み、N50@150以下", "1.40"},
    {"⑤", "構造用合板12mm以上又は構造用ﾊﾟﾈﾙ1･2級以上、根太@500以下半欠き、N50@150以下", "1.12"},
    {"⑥", "構造用合板12mm以上又は構造用ﾊﾟﾈﾙ1･2級以上、根太@500以下転ばし、N50@150以下", "0.70"},
    {"⑦", "構造用合板24mm以上、根太なし直張り4周釘打ち、N75@150以下", "3.00"},
    {"⑧", "構造用合板24mm以上、根太なし直張り川の字釘打ち、N75@150以下", "1.20"},
    {"⑨", "幅180杉板12mm以上、根太@340以下落し込み又は半欠き、N50@150以下", "0.39"},
    {"⑩", "幅180杉板12mm以上、根太@340以下転ばし、N50@150以下", "0.30"},
    {"⑪", "幅180杉板12mm以上、根太@500以下落し込み、N50@150以下", "0.26"},
    {"⑫", "幅180杉板12mm以上、根太@500以下半欠き又は転ばし、N50@150以下", "0.24"},
    {"⑬", "5寸勾配以下、構造用合板9mm以上又は構造用ﾊﾟﾈﾙ1･2･3級、垂木@500以下転ばし、N50@150以下", "0.70"},
    {"⑭", "矩勾配以下、構造用合板9mm以上又は構造用ﾊﾟﾈﾙ1･2･3級、垂木@500以下転ばし、N50@150以下", "0.50"},
    {"⑮", "5寸勾配以下、幅180杉板9mm以上、垂木@500以下転ばし、N50@150以下", "0.20"},
    {"⑯", "矩勾配以下、幅180杉板9mm以上、垂木@500以下転ばし、N50@150以下", "0.10"},
    {" ", " ", " "},
    {"17", "火打ち、金物ＨＢまたは木製90*90、平均負担面積2.5㎡以下、梁背240以上", "0.80"},
    {"18", "火打ち、金物ＨＢまたは木製90*90、平均負担面積2.5㎡以下、梁背150以上", "0.60"},
    {"19", "火打ち、金物ＨＢまたは木製90*90、平均負担面積2.5㎡以下、梁背105以上", "0.50"},
    {"20", "火打ち、金物ＨＢまたは木製90*90、平均負担面積3.3㎡以下、梁背240以上", "0.48"},
    {"21", "火打ち、金物ＨＢまたは木製90*90、平均負担面積3.3㎡以下、梁背150以上", "0.36"},
    {"22", "火打ち、金物ＨＢまたは木製90*90、平均負担面積3.3㎡以下、梁背105以上", "0.30"},
    {"23", "火打ち、金物ＨＢまたは木製90*90、平均負担面積5.0㎡以下、梁背240以上", "0.24"},
    {"24", "火打ち、金物ＨＢまたは木製90*90、平均負担面積5.0㎡以下、梁背150以上", "0.18"},
    {"25", "火打ち、金物ＨＢまたは木製90*90、平均負担面積5.0㎡以下、梁背105以上", "0.15"},
};

const char* const kMaru[16] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧",
                               "⑨", "⑩", "⑪", "⑫", "⑬", "⑭", "⑮", "⑯"};

double tokusyuBairitu(const Project& p, int k) { return vb::Val(p.TokusyuYukaBairitu(1, k).text()); }

// The name of a special specification; a cell never written holds a numeric zero, no name.
std::string tokusyuMei(const Project& p, int k) {
    const Cell& c = p.TokusyuYukaBairitu(0, k);
    return c.isString() || vb::Val(c.text()) != 0 ? c.text() : std::string();
}

}  // namespace

const std::array<SuiheiKomenRetu, 4> kSuiheiKomenRetu = {{{"", 10, false},
                                                          {"番号", 800, true},
                                                          {"　　　　　水平構面仕様", 9000, false},
                                                          {"床倍率", 1000, true}}};

std::vector<SuiheiKomenGyo> suiheiKomenList(const Project& p) {
    std::vector<SuiheiKomenGyo> rows(std::begin(kKotei), std::end(kKotei));
    bool any = false;
    for (int k = 0; k < 5; ++k)
        if (!tokusyuMei(p, k).empty() || tokusyuBairitu(p, k) > 0) any = true;
    if (!any) return rows;
    rows.push_back({" ", " ", " "});
    // All five rows are added even when one alone is filled, so that specification k stays at list
    // index 28 + k, where the pick looks for it.
    for (int k = 0; k < 5; ++k) {
        const double b = tokusyuBairitu(p, k);
        rows.push_back({std::to_string(31 + k), tokusyuMei(p, k), b > 0 ? vb::Format(b, "0.00") : ""});
    }
    return rows;
}

int suiheiKomenSentaku(const Project& p, int i) {
    if (i >= 1 && i <= 16) return i;
    // Index 29 means k = 1 and gives pick 19; the caption adds 13 and shows 32, the number printed
    // in that row. The blank rows and the brace rows (18 to 26) fall through to 0.
    if (i >= 28 && i <= 32 && p.display.ToolNo == kYukaGouseiTool && tokusyuBairitu(p, i - 28) > 0) return i - 10;
    return 0;
}

std::string suiheiKomenSiyoBango(int no) {
    if (no >= 2 && no <= 16) return kMaru[no - 1];
    if (no >= 18 && no <= 22) return std::to_string(no + 13);
    // Pick 1 ends here, as do 0 and other numbers outside the two ranges.
    return "①";
}

}  // namespace kenmora
