// 伝統構法　老朽度: the traditional-construction checklist and the three ageing tables
// (exterior, balcony, interior), every check of the report sheet as ■/□ beside its name.
#include <algorithm>
#include <string>
#include <vector>

#include "print/page_frame.h"
#include "print/pages/survey_kit.h"
#include "print/pages/survey_pages.h"

namespace kenmora {

namespace {

using namespace survey_print;

// Left edges of the phenomenon cells c1..c7 and the table's right edge.
constexpr double kCell[] = {65, 81, 97, 113, 129, 145, 161, 180};

// One checkable phenomenon of a row. `slot` indexes the report data the tick is read from. `from`
// and `to` are inclusive and count from 1, so a span of 5 to 6 starts at kCell[4] = 129 and covers
// the edge at x 145.
struct Phenomenon {
    const char* name;
    int slot;
    int from, to;  // cells 1..7 it spans
};

// One row of an ageing table: the part texts on its first row (outer at x 1/3, inner at x 13), the
// material (nullptr: the part's cell runs to x 50), the presence slot, the phenomena and where
// the rule below it starts.
struct Row {
    // nullptr on a row that continues the part named above it, so that name prints once for the
    // group.
    const char* outer;
    double outerX;
    const char* inner;
    const char* material;
    int presence;
    std::vector<Phenomenon> phenomena;
    // 0 closes the whole part, 10 closes only an inner part and leaves the outer cell open, and 25
    // separates materials within one part.
    double ruleFrom;
};

// One ageing table as data. `headingY` is the only fixed height; every other y is derived from it
// and the number of rows.
struct Table {
    const char* heading;
    double headingY;
    bool inner;  // the part column divided at x 10
    int remarkSlot;
    std::vector<Row> rows;
};

// Built once, on the first call, and then shared by reference. Slots 140 to 251 run without a gap
// through the three tables, each table's presence slots before its phenomena, so a wrong number
// ticks a box with another item's answer. A row added to one table lowers its bottom by 5 mm, and
// the headingY of the tables after it must move too: the exterior table ends at 136.5 and the
// balcony heading stands at 143.5.
const std::vector<Table>& tables() {
    static const std::vector<Table> t = {
        {"（１）　外部", 69, false, 60,
         {
             {"屋根葺き材", 3, nullptr, "金属板", 140,
              {{"変退色", 149, 1, 1}, {"さび", 150, 2, 2}, {"さび穴", 151, 3, 3}, {"ずれ", 152, 4, 4}, {"めくれ", 153, 5, 5}}, 25},
             {nullptr, 3, nullptr, "瓦、スレート", 141,
              {{"割れ", 154, 1, 1}, {"欠け", 155, 2, 2}, {"ずれ", 156, 3, 3}, {"欠落", 157, 4, 4}}, 0},
             {"樋", 3, nullptr, "軒・呼び樋", 142,
              {{"変退色", 158, 1, 1}, {"さび", 159, 2, 2}, {"割れ", 160, 3, 3}, {"ずれ", 161, 4, 4}, {"欠落", 162, 5, 5}}, 25},
             {nullptr, 3, nullptr, "縦樋", 143,
              {{"変退色", 163, 1, 1}, {"さび", 164, 2, 2}, {"割れ", 165, 3, 3}, {"ずれ", 166, 4, 4}, {"欠落", 167, 5, 5}}, 0},
             {"外壁仕上", 3, nullptr, "木製板、合板", 144,
              {{"水浸み痕", 168, 1, 1}, {"こけ", 169, 2, 2}, {"割れ", 170, 3, 3}, {"抜け節", 171, 4, 4}, {"ずれ", 172, 5, 5},
               {"腐朽", 173, 6, 6}}, 25},
             {nullptr, 3, nullptr, "窯業系ｻｲﾃﾞｨﾝｸﾞ", 145,
              {{"こけ", 174, 1, 1}, {"割れ", 175, 2, 2}, {"ずれ", 176, 3, 3}, {"欠落", 177, 4, 4}, {"シール切れ", 178, 5, 6}}, 25},
             {nullptr, 3, nullptr, "金属ｻｲﾃﾞｨﾝｸﾞ", 146,
              {{"変退色", 179, 1, 1}, {"さび", 180, 2, 2}, {"さび穴", 181, 3, 3}, {"ずれ", 182, 4, 4}, {"めくれ", 183, 5, 5},
               {"目地空き", 184, 6, 6}, {"シール切れ", 185, 7, 7}}, 25},
             {nullptr, 3, nullptr, "モルタル", 147,
              {{"こけ", 186, 1, 1}, {"0.3mm以上の亀裂", 187, 2, 3}, {"剥落", 188, 4, 4}}, 0},
             {"露出した躯体", 3, nullptr, nullptr, 148,
              {{"水浸み痕", 189, 1, 1}, {"こけ", 190, 2, 2}, {"腐朽", 191, 3, 3}, {"蟻道", 192, 4, 4}, {"蟻害", 193, 5, 5}}, 0},
         }},
        {"（２）　バルコニー", 143.5, false, 61,
         {
             {"手すり壁", 3, nullptr, "木製板、合板", 194,
              {{"水浸み痕", 199, 1, 1}, {"こけ", 200, 2, 2}, {"割れ", 201, 3, 3}, {"抜け節", 202, 4, 4}, {"ずれ", 203, 5, 5},
               {"腐朽", 204, 6, 6}}, 25},
             {nullptr, 3, nullptr, "窯業系ｻｲﾃﾞｨﾝｸﾞ", 195,
              {{"こけ", 205, 1, 1}, {"割れ", 206, 2, 2}, {"ずれ", 207, 3, 3}, {"欠落", 208, 4, 4}, {"シール切れ", 209, 5, 6}}, 25},
             {nullptr, 3, nullptr, "金属ｻｲﾃﾞｨﾝｸﾞ", 196,
              {{"変退色", 210, 1, 1}, {"さび", 211, 2, 2}, {"さび穴", 212, 3, 3}, {"ずれ", 213, 4, 4}, {"めくれ", 214, 5, 5},
               {"目地空き", 215, 6, 6}, {"シール切れ", 216, 7, 7}}, 25},
             {nullptr, 3, nullptr, "外壁との接合部", 197,
              {{"外壁面との接合部に亀裂", 217, 1, 3}, {"隙間", 218, 4, 4}, {"緩み", 219, 5, 5}, {"シール切れ・剥離", 220, 6, 7}}, 0},
             {"床排水", 3, nullptr, nullptr, 198, {{"壁面を伝って流れている", 221, 1, 3}, {"排水の仕組みが無い", 222, 4, 6}}, 0},
         }},
        {"（３）　内部", 198, true, 62,
         {
             {"内壁", 1, "一般室", "内壁、窓下", 223,
              {{"水浸み痕", 230, 1, 1}, {"はがれ", 231, 2, 2}, {"亀裂", 232, 3, 3}, {"カビ", 233, 4, 4}}, 10},
             {nullptr, 1, "浴室", "タイル壁", 224, {{"目地の亀裂", 234, 1, 2}, {"タイルの割れ", 235, 3, 4}}, 25},
             {nullptr, 1, nullptr, "タイル以外", 225,
              {{"水浸み痕", 236, 1, 1}, {"変色", 237, 2, 2}, {"亀裂", 238, 3, 3}, {"カビ", 239, 4, 4}, {"腐朽", 240, 5, 5},
               {"蟻害", 241, 6, 6}}, 0},
             {"床", 3, "床面", "一般室", 226, {{"傾斜", 242, 1, 1}, {"過度の振動", 243, 2, 3}, {"床鳴り", 244, 4, 4}}, 25},
             {nullptr, 3, nullptr, "廊下", 227, {{"傾斜", 245, 1, 1}, {"過度の振動", 246, 2, 3}, {"床鳴り", 247, 4, 4}}, 10},
             {nullptr, 3, "床下", "基礎", 228, {{"亀裂", 248, 1, 1}}, 25},
             {nullptr, 3, nullptr, "床下部材", 229, {{"腐朽", 249, 1, 1}, {"蟻道", 250, 2, 2}, {"蟻害", 251, 3, 3}}, 0},
         }},
    };
    return t;
}

void dentoBlock(Sheet& sh, const std::vector<Cell>& d) {
    sh.left(15, 19, "①");
    sh.left(20, 19, "戦前に建てられた住宅で、各部屋との間仕切りが襖など建具で仕切られたいわゆる");
    // The item's text takes three lines at y 19, 23 and 27, so its box stands on the middle one.
    sh.centre(5, 23, checkMark(ticked(d[130])));
    sh.left(20, 23, "「田の字」平面をなし、（地震に耐える）壁が少なく、太い柱や太い梁及び垂れ壁");
    sh.left(20, 27, "で開放的な空間を形成しているもの");
    sh.centre(5, 37, checkMark(ticked(d[131])));
    sh.left(15, 37, "②");
    sh.left(20, 37, "柱は14cm以上である");
    sh.left(125, 37, "柱寸法");
    // 120 and 180 are the edges of this cell, the same x positions at which its vertical rules are
    // drawn below.
    sh.left(140, 37, d[53].text() + " cm", {120, 180});
    sh.hline(0, 180, 14, 6);
    sh.hline(0, 180, 32, 3);
    sh.hline(0, 180, 42, 6);
    sh.vline(0, 14, 42, 6);
    sh.vline(180, 14, 42, 6);
    sh.vline(10, 14, 42, 3);
    sh.vline(120, 32, 42, 3);
}

// Draws one table from its data: heading and header band, one 5 mm row per entry, the long
// vertical rules once the row heights are known, then the remark box of 14 mm. The rows draw only
// their own short cell edges, because a phenomenon may span several cells.
void ageingTable(Sheet& sh, const std::vector<Cell>& d, const Table& t) {
    Surface& s = sh.env().s;
    InsatuJob& j = sh.env().job;
    s.setFontSize(9);
    sh.left(5, t.headingY, t.heading);
    // For the exterior table, headingY 69 gives top 72 and header 77, so the first row is centred
    // on 80.
    const double top = t.headingY + 3, header = top + 5;
    s.setFontSize(8);
    sh.hline(0, 180, top, 6);
    sh.centre(12.5, top + 2.5, "部　位");
    sh.centre(37.5, top + 2.5, "材料、部材等");
    sh.centre(57.5, top + 2.5, "存在部位");
    sh.centre(122.5, top + 2.5, "劣 化 現 象");
    sh.hline(0, 180, header, 3);

    double y = header + 3;
    // Starts at the header so that a table whose rows all lack a material would get no divider at
    // x 25 below it.
    double lastMaterialRule = header;
    for (const Row& r : t.rows) {
        if (r.outer) sh.left(r.outerX, y, r.outer);
        if (r.inner) sh.left(13, y, r.inner);
        if (r.material) sh.left(28, y, r.material);
        sh.centre(57.5, y, checkMark(ticked(d[r.presence])));
        for (const Phenomenon& ph : r.phenomena)
            sh.left(kCell[ph.from - 1] + 1, y, checkMark(ticked(d[ph.slot])) + ph.name);
        const double below = y + 2.5;
        // Cell edges of this row, except where a phenomenon spans them.
        for (int c = 1; c <= 6; ++c) {
            bool spanned = false;
            // kCell[c] is the edge between cells c and c + 1. A span of 1 to 3 covers edges 1 and
            // 2 and leaves edge 3 to be drawn.
            for (const Phenomenon& ph : r.phenomena) spanned |= ph.from <= c && ph.to > c;
            // The first row's centre is 3 mm under the header rule and its lower rule 2.5 mm
            // further down, so its edges need 5.5 mm to reach the header. Later rows are 5 mm
            // high.
            if (!spanned) sh.vline(kCell[c], below - (&r == &t.rows.front() ? 5.5 : 5), below, 3);
        }
        sh.hline(r.ruleFrom, 180, below, 3);
        if (r.material) lastMaterialRule = below;
        y += 5;
    }
    // The loop has already moved y past the last row, so one step is taken back before the half
    // row is added. The result is the last row's lower rule, 122.5 for the exterior table.
    const double yr = y - 5 + 2.5;
    sh.vline(65, top, yr, 3);
    // Stops at the last row that has a material, so a final row without one keeps its part cell
    // open to x 50. Such a row placed between rows with materials would be crossed by this line.
    sh.vline(25, top, lastMaterialRule, 3);
    if (t.inner) sh.vline(10, header, yr, 3);

    s.setFontSize(8);
    sh.left(3, yr + 3, "上記のほか、老朽していると思われ");
    sh.left(3, yr + 7, "る部位及び劣化事象");
    // The width must be set before the split, which leaves its result in TextGyoSu and TextGyo of
    // the same job.
    j.TextHaba = 84;
    InsatuTextBunkatu(j, d[t.remarkSlot].text());
    // The box has room for three lines, at 3, 7 and 11 mm below yr, with its bottom at 14. Further
    // lines of a longer remark are not printed.
    for (int k = 0; k < std::min(j.TextGyoSu, 3); ++k) sh.left(51, yr + 3 + 4 * k, j.TextGyo[k]);
    const double bottom = yr + 14;
    sh.hline(0, 180, bottom, 6);
    sh.vline(0, top, bottom, 6);
    sh.vline(180, top, bottom, 6);
    sh.vline(50, top, bottom, 3);
    // Each table overwrites this, so after the page it holds the bottom of the interior table,
    // 255.5 on the sheet.
    j.InsatuY = sh.Y(bottom);
}

}  // namespace

// The frame comes first, then the font for the body. The checklist block ends at y 42 and the
// second title band stands at 52, above the first table heading at 69.
void DentoRokyuInsatu(InsatuEnv& e) {
    const auto& d = e.p.HokokusyoData;
    PageFrame(e, {"□　伝統構法チェックリスト　□", "伝統構法チェックリスト"});
    Sheet sh(e);
    e.s.setFontName(e.settei.InsatuFont);
    e.s.setFontSize(9);
    dentoBlock(sh, d);
    sh.titleBand(52, "□　老朽度のチェックリスト　□", "老朽度のチェックリスト");
    for (const Table& t : tables()) ageingTable(sh, d, t);
    e.s.setLineWidth(3);
}

}  // namespace kenmora
