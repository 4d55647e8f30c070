// 聞き取り調査　地盤・地形状況の特定: the hearing-survey checklist and the ground and terrain
// identification, each answer of the report sheet as a mark; the ground part in the wording the
// settings choose (2012 revised edition or the older one).
#include <string>
#include <vector>

#include "print/page_frame.h"
#include "print/pages/survey_kit.h"
#include "print/pages/survey_pages.h"

namespace kenmora {

namespace {

using namespace survey_print;

// A hearing answer: the row's middle line, its slot, its number ("" for a check answer), the mark
// x and the text's x.
struct Hearing {
    double y;
    // Index into HokokusyoData, so it must stay within that vector; hearingTable does not check
    // it.
    int slot;
    // Must never be null: hearingTable reads its first character to tell a numbered option from a
    // check answer.
    const char* n;
    double markX, textX;
    const char* text;
};
// Rows stand 5 mm apart on their middle lines, so the rules in hearingTable fall 2.5 mm below them
// (16.5 gives 19). Moving a row means moving its rule as well.
const Hearing kHearing[] = {
    {16.5, 370, "1", 30, 36, "筋かいは入っていた"},   {21.5, 371, "2", 30, 36, "筋かいは入っていない"},
    {26.5, 372, "3", 30, 36, "筋かいは不明"},         {16.5, 373, "1", 120, 126, "土塗り壁有り"},
    {21.5, 374, "2", 120, 126, "土塗り壁無し"},       {26.5, 375, "3", 120, 126, "土塗り壁は不明"},
    {36.5, 376, "1", 30, 36, "基礎は鉄筋コンクリート布基礎"},
    {41.5, 377, "2", 30, 36, "基礎は無筋コンクリート布基礎"},
    {46.5, 378, "3", 30, 36, "基礎は玉石、石積み、ブロック積み"},
    {51.5, 379, "4", 30, 36, "基礎形式は不明"},
    {56.5, 380, "1", 30, 36, "白蟻被害は無い"},
    {61.5, 381, "2", 30, 36, "白蟻被害を受けたが、駆除し、被害部分の補強を行った"},
    {66.5, 382, "3", 30, 36, "白蟻被害を受けたが、駆除のみ行った"},
    {71.5, 383, "4", 30, 36, "白蟻被害を受けている"},
    {76.5, 384, "5", 30, 36, "白蟻については記憶がない"},
    {81.5, 385, "1", 30, 36, "大規模な造成工事（転圧・地盤改良）による埋立地及び盛土地"},
    {86.5, 386, "2", 30, 36, "丘陵地の盛土地"},
    {91.5, 387, "3", 30, 36, "海・川・池・沼・水田等の埋立地"},
    {96.5, 388, "4", 30, 36, "地盤の状況は不明である"},
    {101.5, 389, "1", 30, 36, "過去に山崩れ・がけ崩れ等があった（隣地含む）"},
    {106.5, 390, "2", 30, 36, "地すべりがあった"},
    {111.5, 391, "3", 30, 36, "地盤が沈下した"},
    {116.5, 392, "4", 30, 36, "特に何も無い"},
    {121.5, 260, "", 30, 36, "大型車通行時に揺れが大きい"},
    {126.5, 261, "", 30, 36, "床が傾いている場所がある"},
    {131.5, 262, "", 30, 36, "歩くと床が揺れる場所がある"},
    {136.5, 263, "", 30, 36, "建具の建て付けが悪くなっている場所がある"},
    {141.5, 264, "", 30, 36, "雨漏りしている場所がある"},
    {146.5, 265, "", 30, 36, "柱、梁で腐っている場所がある"},
    {151.5, 266, "", 30, 36, "その他気になる場所がある"},
};

struct Label {
    double x, y;
    const char* t;
};
const Label kHearingLabels[] = {
    {2, 16.5, "筋かい有無"}, {92, 16.5, "土塗り壁の"}, {92, 20, "有無"},   {2, 36.5, "基礎形式"},
    {2, 56.5, "白蟻"},       {2, 81.5, "地盤の状況"},  {2, 101.5, "地形の状況"}, {2, 121.5, "その他事項"},
    {26, 31.5, "筋かいのサイズ"}, {116, 31.5, "壁の厚さ"},
    {116, 36.5, "鉄筋の有無が不明な場合は"}, {116, 40, "無筋コンクリート布基礎"}, {116, 43.5, "として扱う"},
};

// An identification answer: the row's top, its height (5 or 8), slot, number, text lines.
struct Ground {
    // Tops are contiguous: each one is the previous top plus its height, as 199 + 8 = 207. The
    // rules are drawn at the tops alone, so a wrong height shows up as misplaced text or an
    // overlap.
    double top, h;
    int slot;
    const char* n;
    const char* line1;
    const char* line2 = nullptr;
};
// Class labels: first line's y and its lines.
struct ClassLabel {
    double y;
    const char* line1;
    const char* line2 = nullptr;
};

// Slots do not follow the printed numbers here, and one slot can carry different numbers in the
// two wordings: 412 is answer 4 in this table and 3 in the older one.
const Ground kGround2012[] = {
    {174, 5, 410, "1", "洪積台地または同等以上の地盤"},
    {179, 5, 411, "2", "設計仕様書のある地盤改良（ﾗｯﾌﾟﾙ、表層改良、柱状改良）"},
    {184, 5, 422, "3", "長期許容地耐力 50kN/㎡以上"},
    {189, 5, 412, "4", "下記以外の地盤"},
    {194, 5, 413, "5", "30mよりも浅い沖積層（軟弱層）"},
    {199, 8, 414, "6", "埋立地及び盛土地で大規模な造成工事（転圧・地盤改良）によるもの",
     "（宅地造成等規制法・同施行令に適合するもの）"},
    {207, 5, 423, "7", "長期許容地耐力 20kN/㎡以上、50kN/㎡未満"},
    {212, 8, 416, "8", "海・川・池・沼・水田等の埋立地および丘陵地の盛土地で", "小規模な造成工事によるもので軟弱な地盤"},
    {220, 5, 415, "9", "30mより深い沖積層（軟弱層）"},
};
const ClassLabel kClasses2012[] = {{176.5, "良い", "普通"}, {196.5, "悪い"}, {214.5, "非常に", "悪い"}};
// Each value must equal a row top exactly, since groundTable compares them with ==. A value
// matching no top would leave its class without a dividing rule.
const double kClassRules2012[] = {194, 212};

const Ground kGroundOld[] = {
    {174, 5, 410, "1", "洪積台地または同等以上の地盤"},
    {179, 5, 411, "2", "設計仕様書のある地盤改良（ﾗｯﾌﾟﾙ、表層改良、柱状改良）"},
    {184, 5, 412, "3", "下記以外の地盤"},
    {189, 5, 413, "4", "30mよりも浅い沖積層"},
    {194, 5, 414, "5", "埋立地及び盛土地で大規模な造成工事（転圧・地盤改良）によるもの"},
    {199, 5, 415, "6", "30mより深い沖積層（軟弱層）"},
    {204, 8, 416, "7", "海・川・池・沼・水田等の埋立地", "丘陵地の盛土地で小規模な造成工事によるもの"},
    {212, 5, 417, "8", "液状化の可能性のあるところ"},
};
const ClassLabel kClassesOld[] = {{176.5, "良い"}, {191.5, "普通"}, {201.5, "悪い"}};
const double kClassRulesOld[] = {189, 199};

// A free text of blanks only (half-width or full-width spaces) counts as empty.
bool blank(const std::string& t) {
    // The step depends on the character found: one byte for a half-width space, three for the
    // full-width one in UTF-8. Near the end compare sees fewer than three bytes, which simply does
    // not match.
    for (std::size_t i = 0; i < t.size();) {
        if (t[i] == ' ') {
            ++i;
        } else if (t.compare(i, 3, "　") == 0) {
            i += 3;
        } else {
            return false;
        }
    }
    // An empty text gets here without entering the loop and so counts as blank.
    return true;
}

void hearingTable(Sheet& sh, const std::vector<Cell>& d) {
    for (const Label& l : kHearingLabels) sh.left(l.x, l.y, l.t);
    for (const Hearing& h : kHearing) {
        const std::string mark = *h.n ? optionMark(chosen(d[h.slot]), h.n) : checkMark(ticked(d[h.slot]));
        sh.centre(h.markX, h.y, mark);
        sh.left(h.textX, h.y, h.text);
    }
    // The typed values within their cells.
    sh.left(52, 31.5, d[50].text() + " cm × " + d[51].text() + " cm", {50, 90});
    // The limits 135 and 180 are the cell's own vertical rules, drawn further down; the brace cell
    // above uses 50 and 90 in the same way.
    sh.left(137, 31.5, d[52].text() + " cm", {135, 180});
    // The free text shares the line of the last check answer, so it prints only when that answer
    // is ticked and something other than spaces was typed.
    if (ticked(d[266]) && !blank(d[54].text())) sh.left(78, 151.5, "(" + d[54].text() + ")", {35, 180});

    sh.hline(0, 180, 14, 6);
    for (double y : {34, 54, 79, 99, 119}) sh.hline(0, 180, y, 3);
    // These rules break between 90 and 115, so the earth-wall label cell runs undivided beside its
    // three answers.
    for (double y : {19, 24, 29}) {
        sh.hline(25, 90, y, 3);
        sh.hline(115, 180, y, 3);
    }
    // Stopping at 115 leaves the area to the right open for the three-line note on unknown
    // reinforcement.
    for (double y : {39, 44, 49}) sh.hline(25, 115, y, 3);
    for (double y : {59, 64, 69, 74, 84, 89, 94, 104, 109, 114, 124, 129, 134, 139, 144, 149})
        sh.hline(25, 180, y, 3);
    sh.vline(25, 14, 154, 3);
    sh.vline(35, 14, 29, 3);
    // The column rule resumes at 34 because the size row, 29 to 34, has no answer marks and is
    // divided at 50 and 135 instead.
    sh.vline(35, 34, 154, 3);
    sh.vline(90, 14, 34, 3);
    sh.vline(115, 14, 54, 3);
    sh.vline(125, 14, 29, 3);
    sh.vline(50, 29, 34, 3);
    sh.vline(135, 29, 34, 3);
    sh.hline(0, 180, 154, 6);
    sh.vline(0, 14, 154, 6);
    sh.vline(180, 14, 154, 6);
}

// The ground and terrain table; returns its bottom.
double groundTable(Sheet& sh, const std::vector<Cell>& d, bool wording2012) {
    const Ground* rows = wording2012 ? kGround2012 : kGroundOld;
    // Must match the length of the chosen array, which is reached through a bare pointer.
    const int n = wording2012 ? 9 : 8;
    const ClassLabel* classes = wording2012 ? kClasses2012 : kClassesOld;
    const double* classRules = wording2012 ? kClassRules2012 : kClassRulesOld;
    // Top of the terrain part, equal to the last ground row's top plus its height: 220 + 5 = 225,
    // or 212 + 5 = 217. Adding a row means changing this too.
    const double g = wording2012 ? 225 : 217;

    auto answer = [&](double top, double h, int slot, const char* num, const char* l1, const char* l2,
                      double markY) {
        sh.centre(30, markY, optionMark(chosen(d[slot]), num));
        if (l2) {
            sh.left(36, top + 2.5, l1);
            sh.left(36, top + 5.5, l2);
        } else {
            // Only a single-line row uses the height; two-line rows sit at fixed offsets from the
            // top.
            sh.left(36, top + h / 2, l1);
        }
    };
    sh.centre(5, 176.5, "地");
    sh.centre(5, 180.5, "盤");
    for (int i = 0; i < 3; ++i) {
        sh.centre(17.5, classes[i].y, classes[i].line1);
        if (classes[i].line2) sh.centre(17.5, classes[i].y + 3, classes[i].line2);
    }
    for (int i = 0; i < n; ++i) {
        const Ground& r = rows[i];
        // The mark of a two-line row stands beside its first line: top 199 gives 201.5, not the
        // row's middle at 203.
        answer(r.top, r.h, r.slot, r.n, r.line1, r.line2, r.line2 ? r.top + 2.5 : r.top + r.h / 2);
    }
    // Terrain.
    sh.centre(5, g + 2.5, "地");
    sh.centre(5, g + 6.5, "形");
    sh.centre(17.5, g + 2.5, "平坦");
    sh.centre(17.5, g + 5.5, "普通");
    answer(g, 8, 418, "1", "がけ地・急傾斜地以外の地盤", nullptr, g + 4);
    sh.centre(17.5, g + 10.5, "がけ地");
    sh.centre(17.5, g + 13.5, "急斜面");
    answer(g + 8, 5, 419, "2", "コンクリート擁壁が施されている", nullptr, g + 10.5);
    answer(g + 13, 5, 420, "3", "石積みが施されている", nullptr, g + 15.5);
    answer(g + 18, 5, 421, "4", "特別な対策を行っていない", nullptr, g + 20.5);

    // The terrain rows take 8 + 5 + 5 + 5 = 23 mm, so the table ends at 248 or 240.
    const double bottom = g + 23;
    sh.hline(0, 180, 174, 6);
    // Starts at the second row, because the first one's top is already the heavy rule at 174.
    for (int i = 1; i < n; ++i) {
        const double y = rows[i].top;
        const bool classRule = y == classRules[0] || y == classRules[1];
        // A rule between classes also crosses the class column, starting at 10, while one inside a
        // class starts at 25. In the 2012 wording 194 starts at 10 and 199 at 25.
        sh.hline(classRule ? 10 : 25, 180, y, 3);
    }
    // Runs from 0 so that it also separates the two headings in the leftmost column.
    sh.hline(0, 180, g, 3);
    sh.hline(10, 180, g + 8, 3);
    sh.hline(25, 180, g + 13, 3);
    sh.hline(25, 180, g + 18, 3);
    for (double x : {10, 25, 35}) sh.vline(x, 174, bottom, 3);
    sh.hline(0, 180, bottom, 6);
    sh.vline(0, 174, bottom, 6);
    sh.vline(180, 174, bottom, 6);
    return bottom;
}

}  // namespace

void KikitoriTyosaInsatu(InsatuEnv& e) {
    const auto& d = e.p.HokokusyoData;
    PageFrame(e, {"□　聞き取り調査チェックリスト　□", "聞き取り調査チェックリスト"});
    Sheet sh(e);
    e.s.setFontName(e.settei.InsatuFont);
    e.s.setFontSize(9);
    hearingTable(sh, d);
    sh.titleBand(160, "□　地盤・地形状況の特定　□", "地盤・地形状況の特定",
                 "聞き取り調査、付近の地盤図を参考にして診断技術者が判断する");
    // Any setting other than 1 selects the older wording, whose table ends 8 mm higher; the
    // returned bottom carries that difference into InsatuY.
    const double bottom = groundTable(sh, d, e.settei.JibanHYojiChk == 1);
    // The job is left with the top and bottom of the ground table, not of the hearing table above
    // it.
    e.job.WakuY = sh.Y(174);
    e.job.InsatuY = sh.Y(bottom);
    e.s.setLineWidth(3);
}

}  // namespace kenmora
