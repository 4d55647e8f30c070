// 建物概要調査表 Ａ: the report sheet's record of the building — date, applicant, use, materials,
// structural remarks, floor areas — and its lower table of works, history, documents and drawings.
#include <algorithm>
#include <tuple>
#include <vector>

#include "print/page_frame.h"
#include "print/pages/survey_kit.h"
#include "print/pages/survey_pages.h"

namespace kenmora {

namespace {

using namespace survey_print;

// Middle line of upper-table row r (1..27): rows of 5 mm from y 14.
constexpr double mid(int r) { return 14 + 5 * (r - 1) + 2.5; }

// One horizontal line of the upper table: it runs from x1 to x2 at height y, and w is the line
// weight handed to Sheet::hline. In the table below, 6 closes a block or a material group and 3
// separates rows inside one.
struct HRule {
    double x1, x2, y;
    int w;
};
// One vertical line. Its y1 and y2 are written as plain numbers, not through mid, so they must be
// kept in step with the row edges by hand: row r runs from 14 + 5 * (r - 1) to 14 + 5 * r, which
// puts 144 at the bottom of row 26.
struct VRule {
    double x, y1, y2;
    int w;
};

// The material rows of the right part: row, check slot, name (nullptr: the typed text of
// `textSlot`, printed only while the box is ticked).
struct Material {
    // An entry with a null name must also give textSlot, because upperTable then indexes the
    // project data with it and the default of -1 is no slot.
    int row, slot;
    const char* name;
    int textSlot = -1;
};
// One entry for each of rows 9 to 26. The groups follow the heavy rules: 9..13 roof, 14..20 outer
// wall, 21..23 gutter, 24..26 exposed frame. Moving an entry to another row can therefore put it
// under a different group label.
const Material kMaterials[] = {
    {9, 84, "瓦葺き"},  {10, 85, "スレート瓦"}, {11, 86, "鉄板葺き"}, {12, 87, "シングル葺き"},
    {13, 107, nullptr, 480}, {14, 88, "角波鉄板"}, {15, 89, "板張り、合板張り"}, {16, 90, "ラスモルタル"},
    {17, 91, "窯業系サイディング"}, {18, 92, "金属サイディング"}, {19, 93, "土塗壁"},
    {20, 108, nullptr, 481}, {21, 94, "塩ビ"}, {22, 95, "鉄板"}, {23, 109, nullptr, 110},
    {24, 96, "梁"}, {25, 97, "柱"}, {26, 98, "土台"},
};

// Rules closing each upper-table row.
const HRule kUpperRules[] = {
    {0, 180, mid(1) + 2.5, 6},
    {0, 115, mid(2) + 2.5, 3},  {140, 180, mid(2) + 2.5, 3},
    {0, 115, mid(3) + 2.5, 3},  {140, 180, mid(3) + 2.5, 3},
    {0, 115, mid(4) + 2.5, 3},  {140, 180, mid(4) + 2.5, 3},
    {0, 115, mid(5) + 2.5, 3},  {115, 180, mid(5) + 2.5, 6},
    {0, 115, mid(6) + 2.5, 3},  {115, 180, mid(6) + 2.5, 3},
    {0, 115, mid(7) + 2.5, 3},  {115, 180, mid(7) + 2.5, 3},
    {0, 180, mid(8) + 2.5, 6},
    {0, 115, mid(9) + 2.5, 3},  {130, 180, mid(9) + 2.5, 3},
    {0, 115, mid(10) + 2.5, 3}, {130, 180, mid(10) + 2.5, 3},
    {0, 115, mid(11) + 2.5, 3}, {130, 180, mid(11) + 2.5, 3},
    {25, 115, mid(12) + 2.5, 3}, {130, 180, mid(12) + 2.5, 3},
    {25, 115, mid(13) + 2.5, 3}, {115, 180, mid(13) + 2.5, 6},
    {25, 115, mid(14) + 2.5, 3}, {130, 180, mid(14) + 2.5, 3},
    {130, 180, mid(15) + 2.5, 3},
    {0, 115, mid(16) + 2.5, 6}, {130, 180, mid(16) + 2.5, 3},
    {130, 180, mid(17) + 2.5, 3}, {130, 180, mid(18) + 2.5, 3}, {130, 180, mid(19) + 2.5, 3},
    {115, 180, mid(20) + 2.5, 6}, {130, 180, mid(21) + 2.5, 3}, {130, 180, mid(22) + 2.5, 3},
    {115, 180, mid(23) + 2.5, 6}, {130, 180, mid(24) + 2.5, 3}, {130, 180, mid(25) + 2.5, 3},
    {0, 180, mid(26) + 2.5, 6},  {0, 180, mid(27) + 2.5, 6},
};
// These stop at 144, the bottom of row 26, so that row 27 stays one undivided cell for its
// full-width sentence. The short ones split single rows: 39 to 44 is row 6, with its two ownership
// choices.
const VRule kUpperVRules[] = {
    {25, 14, 144, 3}, {115, 19, 144, 6}, {140, 19, 39, 3}, {150, 19, 34, 3}, {35, 39, 44, 3},
    {70, 39, 44, 3},  {80, 39, 44, 3},   {140, 44, 54, 3}, {130, 54, 144, 3}, {140, 54, 144, 3},
    {35, 69, 94, 3},
};

// Floor-area rows: label, area slot, correction slot (-1 none), middle line.
struct Area {
    const char* label;
    int area, correction;
    double y;
};
// The middle lines continue the 5 mm pitch below the header row at 151.5. The last two entries
// carry -1, so areaBlock leaves their correction cells empty, unit included.
const Area kAreas[] = {
    {"３階床面積", 485, 486, 156.5}, {"２階床面積", 16, 37, 161.5}, {"１階床面積", 17, 38, 166.5},
    {"地階床面積", 18, -1, 171.5},   {"延べ床面積", 19, -1, 176.5},
};

// Prints the cell contents first and the rules last, both placed through mid. The outer left and
// right borders are not drawn here; areaBlock draws them from 14 down to 179 for both blocks.
void upperTable(Sheet& sh, const Project& p) {
    const auto& d = p.HokokusyoData;
    auto t = [&](int slot) { return d[slot].text(); };
    auto opt = [&](int slot, const char* n) { return optionMark(chosen(d[slot]), n); };

    // Row 1: the survey date.
    sh.left(2, mid(1), "調査年月日");
    sh.left(27, mid(1), t(72));
    // The typed values each between the words beside them.
    sh.centre(41.5, mid(1), t(0), {34.5, 48.5});
    sh.left(49, mid(1), "年");
    sh.centre(60.5, mid(1), t(1), {53.5, 67.5});
    sh.left(68, mid(1), "月");
    sh.centre(79.5, mid(1), t(2), {72.5, 86.5});
    sh.left(87, mid(1), "日");
    sh.left(100, mid(1), "西暦 " + t(70), {87, 180});

    // Rows 2..8: applicant, use, ownership, building, span.
    const char* labels[] = {"申込者氏名", "申込者住所", "郵便番号", "電話番号"};
    // Slots 3 to 6 follow the order of the labels, so reordering the labels alone would print
    // values against the wrong heading.
    for (int i = 0; i < 4; ++i) {
        sh.left(2, mid(2 + i), labels[i]);
        sh.left(27, mid(2 + i), t(3 + i), {25, 115});
    }
    // The rules of rows 2 to 4 leave a gap between x 115 and 140, which makes one tall cell for
    // this label.
    sh.centre(127.5, mid(3), "用　途");
    const std::pair<int, const char*> uses[] = {{282, "専用住宅"}, {283, "併用住宅"}, {284, "その他"}};
    for (int i = 0; i < 3; ++i) {
        // The option number is i + 1, printed on row 2 + i. The temporary string lives until the
        // end of the statement, so the pointer stays valid while the mark is built and printed.
        sh.centre(145, mid(2 + i), opt(uses[i].first, std::to_string(i + 1).c_str()));
        sh.left(152, mid(2 + i), uses[i].second);
    }
    sh.left(2, mid(6), "所有区分");
    sh.centre(30, mid(6), opt(280, "1"));
    sh.left(37, mid(6), "持家");
    sh.centre(75, mid(6), opt(281, "2"));
    sh.left(82, mid(6), "借家");
    sh.centre(147.5, mid(6), "柱半間スパン・柱小径");
    sh.left(2, mid(7), "建物名称");
    sh.left(27, mid(7), t(7), {25, 115});
    sh.left(117, mid(7), "半間スパン");
    sh.right(165, mid(7), t(9), {140, 170});
    sh.left(170, mid(7), "cm");
    sh.left(2, mid(8), "建物所在地");
    sh.left(27, mid(8), t(8), {25, 115});
    sh.left(117, mid(8), "柱小径");
    sh.right(165, mid(8), t(10), {140, 170});
    sh.left(170, mid(8), "cm");

    // Row 9..11: completion, age, storeys.
    const bool withMonth = p.HokokusyoNO == 4 && numberOf(d[482]) != 0;
    // The heading and the value below test the same flag, so they change together: the month
    // appears just for HokokusyoNO 4 with a non-zero slot 482, and otherwise both show the year
    // alone.
    sh.left(2, mid(9), withMonth ? "竣工年月" : "竣工年");
    std::string kansei = eraWord(d) + t(11) + " 年";
    if (withMonth) kansei += " " + t(482) + " 月";
    sh.left(27, mid(9), kansei, {25, 69});
    sh.left(70, mid(9), "西暦 " + t(71), {25, 115});
    sh.left(2, mid(10), "築年数");
    sh.left(27, mid(10), t(12) + " 年", {25, 115});
    sh.left(2, mid(11), "階数");
    // A count of zero prints the words with a blank space between them, not a 0. With 1 in slot 14
    // the cell reads "地下 1 階". Slot 13 is handled the same way for the storeys above ground.
    sh.left(27, mid(11), numberOf(d[14]) != 0 ? "地下 " + t(14) + " 階" : std::string("地下   階"), {25, 54});
    sh.left(55, mid(11), numberOf(d[13]) != 0 ? "地上 " + t(13) + " 階" : std::string("地上   階"), {25, 115});

    // Rows 12..16: structure.
    const char* koho = p.KohoNO == 1 ? "木造在来軸組工法" : p.KohoNO == 2 ? "木造伝統的構法" : p.KohoNO == 3 ? "木造枠組壁工法" : "";
    sh.centre(30, mid(12), checkMark(ticked(d[80])));
    // A KohoNO outside 1 to 3 gives an empty name, while the box in front of it is still printed.
    sh.left(37, mid(12), koho);
    sh.left(2, mid(13), "構造");
    sh.centre(30, mid(13), checkMark(ticked(d[81])));
    sh.left(37, mid(13), "一部RC、ブロック造（浴室のみ)");
    sh.centre(30, mid(14), checkMark(ticked(d[82])));
    sh.left(37, mid(14), "地下室と見なされる車庫を有す");
    sh.centre(30, mid(15) + 1.75, checkMark(ticked(d[83])));
    sh.left(37, mid(15), "平面的、断面的に異種構造部分を有するが、");
    sh.left(37, mid(15) + 3.5, "木造部分で独立している");

    // Right part: the vertical group labels and the materials.
    const char* yane[] = {"屋", "根", "材", "料"};
    const char* gaiheki[] = {"外", "壁", "材", "料"};
    for (int i = 0; i < 4; ++i) {
        sh.centre(122.5, mid(9) + 3.5 * i, yane[i]);
        sh.centre(122.5, mid(14) + 3.5 * i, gaiheki[i]);
    }
    sh.centre(122.5, mid(21), "樋の");
    sh.centre(122.5, mid(21) + 3.5, "種類");
    sh.centre(122.5, mid(24), "露出し");
    sh.centre(122.5, mid(24) + 3.5, "た躯体");
    for (const Material& m : kMaterials) {
        const bool on = ticked(d[m.slot]);
        // The box is printed whether ticked or not, and so is a fixed name. Typed text left in an
        // unticked row stays off the sheet.
        sh.centre(135, mid(m.row), checkMark(on));
        if (m.name) sh.left(142, mid(m.row), m.name);
        else if (on) sh.left(142, mid(m.row), t(m.textSlot), {140, 180});
    }

    // Rows 17..26: the structural remarks, at most 12 lines of 54 bytes.
    sh.left(2, mid(17), "構造的特記事項");
    InsatuJob& j = sh.env().job;
    // TextHaba has to be set before the split, which leaves its result in the shared job as
    // TextGyo and TextGyoSu. Print the lines before splitting another text, since lowerTable
    // reuses the same fields with a width of 84.
    j.TextHaba = 54;
    InsatuTextBunkatu(j, t(15));
    // Lines past the twelfth are dropped. The twelfth sits at 96.5 + 3.5 * 11 = 135, above the
    // rule at 144.
    for (int i = 0; i < std::min(j.TextGyoSu, 12); ++i) sh.left(27, 96.5 + 3.5 * i, j.TextGyo[i]);

    sh.left(2, mid(27), "異種構造部分は、本診断対象外であり、木造部分のみ検討します");

    for (const HRule& r : kUpperRules) sh.hline(r.x1, r.x2, r.y, r.w);
    for (const VRule& r : kUpperVRules) sh.vline(r.x, r.y1, r.y2, r.w);
}

// Fills the band from 149 to 179, directly under row 27, with attic use, floor areas and span
// class, then draws the side borders that upperTable leaves open.
void areaBlock(Sheet& sh, const Project& p) {
    const auto& d = p.HokokusyoData;
    auto opt = [&](int slot, const char* n) { return optionMark(chosen(d[slot]), n); };
    sh.centre(90, 151.5, "面　積");
    sh.centre(117.5, 151.5, "小屋物置等補正");
    const std::string storey = d[45].text();
    // The match is on the exact text "2" or "3"; anything else, including an empty slot, gets the
    // first-storey heading.
    sh.centre(155, 151.5, storey == "2"   ? "２階短辺方向スパン"
                          : storey == "3" ? "３階短辺方向スパン"
                                          : "１階短辺方向スパン");
    sh.left(2, 156.5, "小屋裏利用");
    sh.centre(30, 156.5, opt(289, "1"));
    sh.left(37, 156.5, "有り");
    sh.centre(30, 161.5, opt(290, "2"));
    sh.left(37, 161.5, "無し");
    for (const Area& a : kAreas) {
        sh.centre(62.5, a.y, a.label);
        // An area of zero or less leaves the number blank, but the unit beside it is still
        // printed.
        if (const double v = numberOf(d[a.area]); v > 0) sh.right(92, a.y, F2(v), {75, 105});
        sh.left(95, a.y, "m2");
        // This test must come before the lookup, because -1 marks a row without a correction and
        // is not a valid slot.
        if (a.correction >= 0) {
            if (const double v = numberOf(d[a.correction]); v > 0) sh.right(119, a.y, F2(v), {105, 130});
            sh.left(122, a.y, "m2");
        }
    }
    sh.centre(135, 156.5, "スパン");
    // The number decides whether the span is printed, but the text goes out as it was typed,
    // without reformatting.
    if (numberOf(d[20]) > 0) sh.left(142, 156.5, d[20].text() + " m", {140, 180});
    const char* spans[] = {"６ｍ以上", "４ｍ以上６ｍ未満", "４ｍ未満"};
    for (int i = 0; i < 3; ++i) {
        sh.centre(135, 161.5 + 5 * i, opt(291 + i, std::to_string(i + 1).c_str()));
        sh.left(142, 161.5 + 5 * i, spans[i]);
    }
    sh.hline(0, 180, 154, 3);
    // Starts at 25, not 0, so the attic label keeps one cell across both of its choices.
    sh.hline(25, 180, 159, 3);
    for (double y : {164.0, 169.0, 174.0}) sh.hline(0, 180, y, 3);
    sh.hline(0, 180, 179, 6);
    sh.vline(50, 149, 179, 6);
    sh.vline(130, 149, 179, 6);
    sh.vline(75, 149, 179, 3);
    sh.vline(105, 149, 179, 3);
    sh.vline(140, 154, 179, 3);
    sh.vline(25, 154, 164, 3);
    sh.vline(35, 154, 164, 3);
    sh.vline(0, 14, 179, 6);
    sh.vline(180, 14, 179, 6);
}

// Prints the drawings row and closes the lower table, including its side borders from 183 to 260,
// which lowerTable does not draw. It leaves InsatuY at the table's bottom edge, 260, and the line
// width at 3.
void SeibiZumenInsatu(Sheet& sh, const Project& p) {
    const auto& d = p.HokokusyoData;
    const double y = 257.5;
    sh.left(2, y, "整備図面");
    const std::tuple<int, double, const char*> zumen[] = {{101, 27, "平面図"},  {102, 47, "立面図"},
                                                          {103, 67, "矩計図"},  {104, 87, "梁伏図"},
                                                          {105, 107, "基礎伏図"}, {106, 130, "軸組図"}};
    // Mark and name are joined into one string, so the name begins right after the mark and one x
    // places both.
    for (const auto& [slot, x, name] : zumen) sh.left(x, y, checkMark(ticked(d[slot])) + name);
    sh.hline(0, 180, 260, 6);
    sh.vline(0, 183, 260, 6);
    sh.vline(180, 183, 260, 6);
    sh.vline(25, 220, 260, 3);
    sh.env().job.InsatuY = sh.Y(260);
    sh.env().s.setLineWidth(3);
}

// Works down from the works history at 183 to the design documents ending at 255, then hands over
// to SeibiZumenInsatu for the last row.
void lowerTable(Sheet& sh, const Project& p) {
    const auto& d = p.HokokusyoData;
    auto t = [&](int slot) { return d[slot].text(); };
    auto opt = [&](int slot, const char* n) { return optionMark(chosen(d[slot]), n); };
    sh.hline(0, 180, 183, 6);
    const char* label[] = {"増", "築", "・", "改", "造", "等", "工", "事"};
    for (int i = 0; i < 8; ++i) sh.centre(5, 185.5 + 3.5 * i, label[i]);
    sh.centre(22.5, 185.5, "工事種別");
    sh.centre(62.5, 185.5, "工事の有無");
    sh.centre(102.5, 185.5, "施工年");
    sh.centre(147.5, 185.5, "工事内容");
    sh.hline(10, 180, 188, 3);
    // Each work row uses three text slots and two option slots. For w = 3 these are 30 to 32 and
    // 300 to 301, directly before slot 33 for the remarks and 302 for the loan choice, so a fifth
    // row would run into both.
    for (int w = 0; w < 4; ++w) {
        const double y = 190.5 + 5 * w;
        sh.centre(22.5, y, t(21 + 3 * w), {10, 35});
        sh.centre(40, y, opt(294 + 2 * w, "1"));
        sh.left(53, y, "有");
        sh.centre(70, y, opt(295 + 2 * w, "2"));
        sh.centre(82.5, y, "無");
        sh.left(93, y, t(22 + 3 * w), {90, 115});
        sh.left(117, y, t(23 + 3 * w), {115, 180});
        sh.hline(10, 180, y + 2.5, 3);
    }
    sh.centre(22.5, 210.5, "特記事項");
    InsatuJob& j = sh.env().job;
    j.TextHaba = 84;
    InsatuTextBunkatu(j, t(33));
    // Three lines fit: the third is at 217.5, and a fourth at 221 would fall below the rule at
    // 220.
    for (int i = 0; i < std::min(j.TextGyoSu, 3); ++i) sh.left(37, 210.5 + 3.5 * i, j.TextGyo[i]);
    sh.hline(0, 180, 220, 6);

    sh.left(2, 222.5, "災害履歴");
    sh.centre(30, 222.5, checkMark(ticked(d[99])));
    sh.left(37, 222.5, "床下浸水、床上浸水");
    sh.left(92, 222.5, "住宅金融公庫");
    sh.left(92, 226, "融資有無");
    sh.centre(120, 222.5, opt(302, "1"));
    sh.left(127, 222.5, "金融公庫融資有り");
    sh.hline(25, 90, 225, 3);
    sh.hline(115, 180, 225, 3);
    sh.centre(30, 227.5, checkMark(ticked(d[100])));
    sh.left(37, 227.5, "火災、ボヤ");
    sh.centre(120, 227.5, opt(303, "2"));
    sh.left(127, 227.5, "金融公庫融資無し");
    sh.hline(0, 180, 230, 6);

    sh.left(2, 232.5, "設計図書の");
    sh.left(2, 236, "有無");
    const char* docs[] = {"図面有り、筋かい・接合金物の配置記入有り（平面図内に記入有り）",
                          "図面有り、筋かい・接合金物の配置記入無し（立面のみ記入含む）", "図面無し",
                          "図面有り、筋かいの配置記入有り", "図面有り、筋かいの配置記入無し"};
    for (int i = 0; i < 5; ++i) {
        const double y = 232.5 + 5 * i;
        sh.centre(30, y, opt(304 + i, std::to_string(i + 1).c_str()));
        sh.left(37, y, docs[i]);
        // The first four rules start at 25 so the label keeps one tall cell; the fifth spans the
        // full width, heavier, and closes the block at 255.
        sh.hline(i == 4 ? 0 : 25, 180, y + 2.5, i == 4 ? 6 : 3);
    }
    for (double x : {45.0, 65.0, 75.0}) sh.vline(x, 188, 208, 3);
    for (double x : {90.0, 115.0}) sh.vline(x, 183, 208, 3);
    // These two run on to 220 because the remarks row keeps the side label and heading columns,
    // while the other column lines stop at 208 to leave its text undivided.
    for (double x : {10.0, 35.0}) sh.vline(x, 183, 220, 3);
    sh.vline(90, 220, 230, 6);
    sh.vline(115, 220, 230, 3);
    sh.vline(125, 220, 230, 3);
    sh.vline(35, 220, 255, 3);
    j.InsatuY = sh.Y(255);
    SeibiZumenInsatu(sh, p);
}

}  // namespace

// Draws the page frame, sets the font and size for the table text, then prints the blocks from top
// to bottom. The sheet holds two boxes, 14 to 179 and 183 to 260, and WakuY is set to the top of
// each before its contents are printed. InsatuY starts at the first box and ends at the bottom of
// the second.
void TyosaHyoAInsatu(InsatuEnv& e) {
    PageTitle title{"□　建物概要調査表 Ａ　□", "建物概要調査表 Ａ"};
    title.receptionCells = true;
    PageFrame(e, title);
    Sheet sh(e);
    e.s.setFontName(e.settei.InsatuFont);
    e.s.setFontSize(9);
    e.job.InsatuY = e.job.PrinTop + 14;
    e.job.WakuY = e.job.InsatuY;
    sh.hline(0, 180, 14, 6);
    upperTable(sh, e.p);
    areaBlock(sh, e.p);
    e.job.WakuY = sh.Y(183);
    lowerTable(sh, e.p);
}

}  // namespace kenmora
