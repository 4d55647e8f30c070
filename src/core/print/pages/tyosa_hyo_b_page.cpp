// 建物概要調査表 Ｂ: what the surveyor could see on site, every answer of the report sheet as a
// numbered mark or a check mark beside its fixed label; the void's size and three remark lines.
#include <utility>

#include "print/page_frame.h"
#include "print/pages/survey_kit.h"
#include "print/pages/survey_pages.h"

namespace kenmora {

namespace {

using namespace survey_print;

// x is the left edge of the text, or its centre where the entry says C. Align also serves the
// vertical columns, whose loop is the one that handles R.
struct Text {
    double x, y;
    const char* t;
    enum Align { L, C, R } a = L;
};

// Fixed texts: header, note, part labels (vertical ones a character each), survey items,
// continuation lines of the answer labels and the notes of the note cell.
const Text kTexts[] = {
    {10, 17, "※目視調査可能部分において記入する"},
    {18, 22.5, "部位等", Text::C}, {63, 22.5, "調査内容", Text::C}, {135, 22.5, "調査実施・不可", Text::C},
    {12, 93.5, "床下部分", Text::C}, {12, 108.5, "筋かい端部", Text::C}, {18, 173.5, "下屋、増築部", Text::C},
    {18, 188.5, "ブロック塀", Text::C}, {18, 203.5, "擁壁・がけの状況", Text::C}, {18, 223.5, "備　　考", Text::C},
    {37, 27.5, "大きな欠き込み、割れの"}, {37, 31, "有無"}, {37, 42.5, "柱頭・柱脚接合部の仕様"},
    {37, 93.5, "足固め、根がらみ等で固め"}, {37, 97, "られているか"}, {37, 108.5, "筋かい端部の金物の有無"},
    {37, 123.5, "床仕様区分"}, {37, 127, "（火打ちの有無、床板は合）"}, {37, 130.5, "板か、金物は充分使用され"},
    {37, 134, "ているか）"}, {37, 158.5, "吹き抜け面積、吹き抜け"}, {37, 162, "部分の対策、補強の有無"},
    {37, 173.5, "母屋との接合部分で金物が"}, {37, 177, "充分使用されているか"},
    {37, 188.5, "1.2mを超えるブロック塀の"}, {37, 192, "有無"}, {37, 203.5, "傾斜、亀裂、ハラミの有無"},
    {136, 46, "る仕様"}, {136, 54.5, "VP、かど金物CP-T、CP-L、"}, {136, 58, "込み栓"},
    {136, 66.5, "い等（構面の両端が通し柱"}, {136, 70, "の場合）"}, {136, 78.5, "い等"},
    {126, 93.5, "布基礎、土台のない形式の"}, {126, 97, "場合に調査"},
    {126, 108.5, "※H12建告第1460号に適合する仕様"}, {126, 112, "の金物のある場合は「金物有り」に"},
    {126, 115.5, "チェック"},
    {130, 158.5, "縦", Text::C}, {150, 158.5, "m"}, {130, 163.5, "横", Text::C}, {150, 163.5, "m"},
};

// Vertical labels: characters from y0 at a 3.5 mm pitch; aligned left, right or centred on x.
struct Column {
    // A label may take two entries side by side: left-aligned at 12.5 and right-aligned at 11.5
    // leave a 1 mm gap around 12. The right-hand one holds the first half of the words, as
    // vertical writing reads from right to left.
    double x, y0;
    std::initializer_list<const char*> chars;
    Text::Align a;
};
const Column kColumns[] = {
    {12.5, 37.5, {"構", "造", "耐", "力", "上"}, Text::L},
    {11.5, 37.5, {"主", "要", "な", "軸", "組", "等"}, Text::R},
    {30.5, 37.5, {"部", "材", "の", "断", "面", "欠"}, Text::L},
    {29.5, 37.5, {"損", "・", "接", "合", "金", "物"}, Text::R},
    {30, 103.5, {"接", "合", "方", "法"}, Text::C},
    {6, 128.5, {"水", "平", "剛", "性", "の", "確", "保"}, Text::C},
    {18, 128.5, {"床", "面", "・", "小", "屋", "面"}, Text::C},
    {18.5, 158.5, {"吹", "き", "抜"}, Text::L},
    {17.5, 158.5, {"け", "部", "分"}, Text::R},
};

// An option answer: its slot (and the slot its group depends on), the number of its mark, where
// the mark and label stand. Joint classes print their marks in the proportional face.
struct Answer {
    double y;
    // Both index the report data, with needs at -1 for an answer that stands by itself. Slot 329
    // with needs 326 is a joint class that counts only while 326, 金物有り, is chosen too.
    int slot, needs;
    const char* n;
    double markX;
    const char* label;
    bool proportional = false;
};
// Slot numbers do not run with the rows: the answer at 123.5 depends on slot 339, which stands
// lower down at 126. Each entry looks up both slots itself, so the table order does not affect the
// marks.
const Answer kAnswers[] = {
    {27.5, 320, -1, "1", 95, "欠き込み有り"},   {32.5, 321, -1, "2", 95, "欠き込み無し"},
    {37.5, 322, -1, "3", 95, "調査不可"},       {27.5, 323, -1, "1", 130, "割れ有り"},
    {32.5, 324, -1, "2", 130, "割れ無し"},      {37.5, 325, -1, "3", 130, "調査不可"},
    {42.5, 326, -1, "1", 95, "金物有り"},
    {42.5, 329, 326, "Ⅰ", 130, "H12建告第1460号に適合す", true},
    {51, 330, 326, "Ⅱ", 130, "羽子板ﾎﾞﾙﾄ、山形ﾌﾟﾚｰﾄ", true},
    {63, 331, 326, "Ⅲ", 130, "ほぞ差し、釘打ち、かすが", true},
    {75, 332, 326, "Ⅳ", 130, "ほぞ差し、釘打ち、かすが", true},
    {83.5, 327, -1, "2", 95, "金物無し"},       {88.5, 328, -1, "3", 95, "調査不可"},
    {93.5, 333, -1, "1", 95, "足固め有り"},     {98.5, 334, -1, "2", 95, "足固め無し"},
    {103.5, 335, -1, "3", 95, "調査不可"},      {108.5, 336, -1, "1", 95, "金物有り"},
    {113.5, 337, -1, "2", 95, "金物無し"},      {118.5, 338, -1, "3", 95, "調査不可"},
    {123.5, 342, 339, "1", 130, "金物有り"},    {126, 339, -1, "1", 95, "火打ち有り"},
    {128.5, 343, 339, "2", 130, "金物無し"},    {133.5, 340, -1, "2", 95, "火打ち無し"},
    {138.5, 341, -1, "3", 95, "調査不可"},      {143.5, 344, -1, "1", 95, "合板有り"},
    {148.5, 345, -1, "2", 95, "合板無し"},      {153.5, 346, -1, "3", 95, "調査不可"},
    {161, 347, -1, "1", 95, "吹き抜け有り"},    {168.5, 348, -1, "2", 95, "吹き抜け無し"},
    {173.5, 349, -1, "1", 95, "金物有り"},      {178.5, 350, -1, "2", 95, "金物無し"},
    {183.5, 351, -1, "3", 95, "調査不可"},
    {188.5, 352, -1, "1", 95, "1.2mを超えるブロック塀無し"},
    {193.5, 353, -1, "2", 95, "1.2mを超えるブロック塀に控え壁有り"},
    {198.5, 354, -1, "3", 95, "1.2mを超えるブロック塀に控え壁無し"},
};

// Retaining walls (mark x 95) and cliffs (mark x 140): check marks.
struct Check {
    double y;
    // A check has no slot it depends on, so several findings on one wall can be ticked together.
    int slot;
    double markX;
    const char* label;
};
const Check kChecks[] = {
    {203.5, 120, 95, "擁壁無し又は支障無し"}, {208.5, 121, 95, "擁壁傾斜有り"},
    {213.5, 122, 95, "擁壁亀裂有り"},         {218.5, 123, 95, "擁壁ハラミ有り"},
    {203.5, 124, 140, "がけ無し又は支障無し"}, {208.5, 125, 140, "がけ壁傾斜有り"},
    {213.5, 126, 140, "がけ壁亀裂有り"},       {218.5, 127, 140, "がけ壁ハラミ有り"},
};

struct HRule {
    double x1, x2;
    std::initializer_list<double> ys;
    int w;
};
const HRule kHRules[] = {
    {0, 180, {20, 25, 91, 171, 186, 201, 221}, 6},
    {0, 24, {106, 121}, 3},
    {36, 180, {106, 121, 156, 40}, 3},
    {12, 24, {156}, 3},
    {90, 180, {30, 35, 81, 86, 131, 141, 166, 191, 196, 206, 211, 216}, 3},
    {90, 125, {96, 101, 111, 116, 136, 146, 151, 176, 181}, 3},
    {125, 180, {48.5, 60.5, 72.5, 126, 161}, 3},
};
struct VRule {
    double x, y1, y2;
};
// A column that is not divided all the way down has several entries: x 125 runs from 25 to 81, 91
// to 166 and 171 to 186. These ends lie on horizontal rules of kHRules, so moving a row means
// changing both tables.
const VRule kVRules[] = {
    {90, 20, 221},  {100, 25, 221}, {24, 25, 171},  {12, 121, 171}, {125, 25, 81},  {125, 91, 166},
    {125, 171, 186}, {135, 25, 81}, {135, 121, 131}, {135, 156, 166}, {135, 201, 221}, {145, 201, 221},
};

}  // namespace

void TyosaHyoBInsatu(InsatuEnv& e) {
    const auto& d = e.p.HokokusyoData;
    PageTitle title{"□　建物概要調査表 Ｂ　□", "建物概要調査表 Ｂ"};
    title.receptionCells = true;
    PageFrame(e, title);
    Sheet sh(e);
    e.s.setFontName(e.settei.InsatuFont);
    e.s.setFontSize(9);

    for (const Text& t : kTexts) {
        if (t.a == Text::C) sh.centre(t.x, t.y, t.t);
        else sh.left(t.x, t.y, t.t);
    }
    for (const Column& c : kColumns) {
        double y = c.y0;
        for (const char* ch : c.chars) {
            if (c.a == Text::L) sh.left(c.x, y, ch);
            else if (c.a == Text::R) sh.right(c.x, y, ch);
            else sh.centre(c.x, y, ch);
            y += 3.5;
        }
    }
    for (const Answer& a : kAnswers) {
        // A negative needs ends the test before d[a.needs] is read, so -1 never becomes an index.
        // While 326 is not chosen, on stays false for Ⅰ to Ⅳ even if their own slots still hold a
        // choice.
        const bool on = chosen(d[a.slot]) && (a.needs < 0 || chosen(d[a.needs]));
        if (a.proportional) sh.centreP(a.markX, a.y, optionMark(on, a.n));
        else sh.centre(a.markX, a.y, optionMark(on, a.n));
        // The label starts 6 mm right of the mark's centre: a mark at 95 has its text at 101.
        sh.left(a.markX + 6, a.y, a.label);
    }
    for (const Check& c : kChecks) {
        sh.centre(c.markX, c.y, checkMark(ticked(d[c.slot])));
        sh.left(c.markX + 6, c.y, c.label);
    }
    // The void's length and width, when their value is above 0.
    for (const auto& [slot, y] : {std::pair{40, 158.5}, std::pair{41, 163.5}}) {
        // Slot 40 fills the row 縦 and slot 41 the row 横. The number ends at 148, 2 mm before the
        // unit m, which kTexts prints even when no number follows the label.
        const double v = numberOf(d[slot]);
        if (v > 0) sh.right(148, y, F3(v), {135, 150});
    }

    // InsatuTextBunkatu works through the job: the width has to be set first, and the split lines
    // come back in TextGyo with their count in TextGyoSu.
    e.job.TextHaba = 84;
    InsatuTextBunkatu(e.job, d[42].text());
    // The cell holds three lines, at 223.5, 227 and 230.5; a fourth would stand at 234, under the
    // bottom rule at 233, so further lines are dropped.
    if (e.job.TextGyoSu > 3) e.job.TextGyoSu = 3;
    for (int i = 0; i < e.job.TextGyoSu; ++i) sh.left(37, 223.5 + 3.5 * i, e.job.TextGyo[i]);

    for (const HRule& r : kHRules)
        for (double y : r.ys) sh.hline(r.x1, r.x2, y, r.w);
    for (const VRule& r : kVRules) sh.vline(r.x, r.y1, r.y2, 3);
    // Leaves the foot of the sheet in the job, counted from PrinTop; 233 is also the bottom rule
    // drawn next, and the two must change together.
    e.job.InsatuY = e.job.PrinTop + 233;
    sh.hline(0, 180, 233, 6);
    sh.vline(0, 20, 233, 6);
    sh.vline(180, 20, 233, 6);
    // The rules of kVRules end at 221 or above; this one runs on through the remark row and parts
    // its label from the text at 37.
    sh.vline(36, 20, 233, 3);
}

}  // namespace kenmora
