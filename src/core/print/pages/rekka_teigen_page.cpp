// 劣化度による低減係数: the deterioration scoring table exactly as the survey page shows it —
// the ticked boxes' points, the page's totals and its factor dK — never recomputed here.
#include "print/page_frame.h"
#include "print/pages/survey_kit.h"
#include "print/pages/survey_pages.h"

namespace kenmora {

namespace {

using namespace survey_print;

struct Text {
    double x, y;
    const char* t;
    enum Align { L, C } a = L;
};

// Fixed texts of the body, y their middle line.
const Text kTexts[] = {
    {15, 23, "部　位", Text::C}, {45, 23, "材料、部材等", Text::C}, {97.5, 23, "劣 化 現 象", Text::C},
    {150, 19, "存在点数", Text::C}, {150, 23, "築１０年", Text::C}, {142.5, 27, "未満", Text::C},
    {157.5, 27, "以上", Text::C}, {172.5, 21, "劣化", Text::C}, {172.5, 25, "点数", Text::C},
    // parts
    {3, 33, "屋根葺き材"}, {3, 45, "樋"}, {3, 57, "外壁仕上"}, {3, 88, "露出した躯体"},
    {5, 94, "バ", Text::C}, {5, 98, "ル", Text::C}, {5, 102, "コ", Text::C}, {5, 106, "ニ", Text::C},
    {5, 110, "｜", Text::C}, {13, 94, "手すり壁"}, {13, 128.5, "床排水"},
    {5, 138, "内", Text::C}, {5, 142, "壁", Text::C}, {13, 138, "一般室"}, {13, 144, "浴室"},
    {5, 159.5, "床", Text::C}, {13, 159.5, "床面"}, {13, 171.5, "床下"},
    // materials
    {33, 33, "金属板"}, {33, 39, "瓦、スレート"}, {33, 45, "軒・呼び樋"}, {33, 51, "縦樋"},
    {33, 57, "木製板、合板"}, {33, 66.5, "窯業系ｻｲﾃﾞｨﾝｸﾞ"}, {33, 72.5, "金属ｻｲﾃﾞｨﾝｸﾞ"}, {33, 82, "モルタル"},
    {33, 94, "木製板、合板"}, {33, 103.5, "窯業系ｻｲﾃﾞｨﾝｸﾞ"}, {33, 109.5, "金属ｻｲﾃﾞｨﾝｸﾞ"},
    {33, 119, "外壁との接合部"}, {33, 138, "内壁、窓下"}, {33, 144, "タイル壁"}, {33, 150, "タイル以外"},
    {33, 159.5, "一般室"}, {33, 165.5, "廊下"},
    // phenomena
    {63, 33, "変退色、さび、さび穴、ずれ、めくれがある"}, {63, 39, "割れ、欠け、ずれ、欠落がある"},
    {63, 45, "変退色、さび、割れ、ずれ、欠落がある"}, {63, 51, "変退色、さび、割れ、ずれ、欠落がある"},
    {63, 57, "水浸み痕、こけ、割れ、抜け節、ずれ、腐朽"}, {63, 60.5, "がある"},
    {63, 66.5, "こけ、割れ、ずれ、欠落、シール切れがある"},
    {63, 72.5, "変退色、さび、さび穴、ずれ、めくれ、目地"}, {63, 76, "空き、シール切れがある"},
    {63, 82, "こけ、0.3mm以上の亀裂、剥落がある"}, {63, 88, "水浸み痕、こけ、腐朽、蟻道、蟻害がある"},
    {63, 94, "水浸み痕、こけ、割れ、抜け節、ずれ、腐朽"}, {63, 97.5, "がある"},
    {63, 103.5, "こけ、割れ、ずれ、欠落、シール切れがある"},
    {63, 109.5, "変退色、さび、さび穴、ずれ、めくれ、目地"}, {63, 113, "空き、シール切れがある"},
    {63, 119, "外壁面との接合部に亀裂、隙間、緩み、シー"}, {63, 122.5, "ル切れ、剥離がある"},
    {63, 128.5, "壁面を伝って流れている、または排水の仕組"}, {63, 132, "みが無い"},
    {63, 138, "水浸み痕、はがれ、亀裂、カビがある"}, {63, 144, "目地の亀裂、タイルの割れがある"},
    {63, 150, "水浸み痕、変色、亀裂、カビ、腐朽、蟻害が"}, {63, 153.5, "ある"},
    {63, 159.5, "傾斜、過度の振動、床鳴りがある"}, {63, 165.5, "傾斜、過度の振動、床鳴りがある"},
    {63, 171.5, "基礎の亀裂や床下部材に腐朽、蟻道、蟻害が"}, {63, 175, "ある"},
    {33, 181, "合　　　計"},
};

// A scoring row: its points, the boxes of the three point columns and the y of its marks.
struct Row {
    const char* points;
    int miman, ijo, rekka;
    double yMiman, y;
};
const Row kRows[] = {
    {"2", 0, 9, 22, 36, 36},         {"2", 1, 10, 23, 45, 45},        {"2", 2, 11, 24, 51, 51},
    {"4", 3, 12, 25, 69.5, 69.5},    {"2", 4, 13, 26, 88, 88},        {"1", 35, 14, 27, 94, 103.5},
    {"1", 36, 15, 28, 119, 120.75},  {"1", 37, 16, 29, 128.5, 130.25}, {"2", 5, 17, 30, 138, 138},
    {"2", 6, 18, 31, 148.75, 148.75}, {"2", 7, 19, 32, 159.5, 159.5},  {"1", 38, 20, 33, 165.5, 165.5},
    {"2", 8, 21, 34, 173.25, 173.25},
};

struct Rule {
    double y, x1, x2;
    int w;
};
const Rule kRules[] = {
    {16, 0, 180, 6},    {30, 0, 180, 3},   {36, 30, 135, 3},   {42, 0, 180, 3},    {48, 30, 180, 3},
    {54, 0, 180, 3},    {63.5, 30, 135, 3}, {69.5, 30, 135, 3}, {79, 30, 135, 3},   {85, 0, 180, 3},
    {91, 0, 180, 3},    {100.5, 30, 135, 3}, {106.5, 30, 135, 3}, {116, 30, 180, 3}, {125.5, 10, 180, 3},
    {135, 0, 180, 3},   {141, 10, 180, 3}, {147, 30, 135, 3},  {156.5, 0, 180, 3}, {162.5, 30, 180, 3},
    {168.5, 10, 180, 3}, {178, 0, 180, 6}, {184, 0, 180, 6},
};
struct VRule {
    double x, y1, y2;
    int w;
};
const VRule kVRules[] = {
    {0, 16, 184, 6},  {180, 16, 184, 6}, {10, 91, 178, 3},  {30, 16, 85, 3},   {30, 91, 125.5, 3},
    {30, 135, 178, 3}, {60, 16, 178, 3}, {135, 16, 184, 3}, {165, 16, 184, 3}, {150, 25, 184, 3},
};

// The 未満 cells of 手すり壁, 外壁との接合部, 床排水 and 廊下, struck through while closed.
struct Strike {
    double y1, y2;  // lower and upper edge
};
const Strike kStrikes[] = {{116, 91}, {125.5, 116}, {135, 125.5}, {168.5, 162.5}};

// The 未満 cells open when the younger age band is chosen and a deterioration box of a row that
// has a 未満 box of its own is ticked.
bool openCells(const SurveyInputs& in) {
    if (!in.Option18[0]) return false;
    for (int i : {22, 23, 24, 25, 26, 30, 31, 32, 34})
        if (in.Check2[i] == 1) return true;
    return false;
}

}  // namespace

void RekkaTeigenInsatu(InsatuEnv& e) {
    const SurveyInputs& in = e.p.survey;
    const bool open = openCells(in);
    PageFrame(e, {"□　劣化度による低減係数　□", "劣化度による低減係数"});
    Sheet sh(e);
    e.s.setFontName(e.settei.InsatuFont);
    e.s.setFontSize(9);

    for (const Text& t : kTexts) t.a == Text::C ? sh.centre(t.x, t.y, t.t) : sh.left(t.x, t.y, t.t);
    for (const Row& r : kRows) {
        if (in.Check2[r.miman] == 1) sh.centre(142.5, r.yMiman, r.points);
        if (in.Check2[r.ijo] == 1) sh.centre(157.5, r.y, r.points);
        if (in.Check2[r.rekka] == 1) sh.centre(172.5, r.y, r.points);
    }
    sh.centre(142.5, 181, e.p.Label5.text(59));
    sh.centre(157.5, 181, e.p.Label5.text(60));
    sh.centre(172.5, 181, e.p.Label5.text(61));

    for (const Rule& r : kRules) sh.hline(r.x1, r.x2, r.y, r.w);
    for (const VRule& r : kVRules) sh.vline(r.x, r.y1, r.y2, r.w);
    if (!open)
        for (const Strike& k : kStrikes) sh.line(135, k.y1, 150, k.y2, 3);

    // The dK box, 4 mm below the table.
    sh.hline(0, 180, 188, 6);
    sh.hline(0, 180, 194.5, 6);
    sh.vline(0, 188, 194.5, 6);
    sh.vline(180, 188, 194.5, 6);
    sh.vline(60, 188, 194.5, 3);
    sh.vline(135, 188, 194.5, 3);
    sh.left(5, 191.5, "劣化度による低減係数　dＫ");
    sh.left(70, 191.5, "1 - ( 劣化点数 / 存在点数 )");
    sh.centre(157.5, 191.5, e.p.Label5.text(5));
    if (e.p.RekkaJogen09Chk && e.p.RekkadoDK > 0.9)
        sh.right(180, 198, "※補強後の診断における劣化低減係数については、上限を 0.9 とする。");
    e.job.InsatuY = e.job.PrinTop + 198;
}

}  // namespace kenmora
