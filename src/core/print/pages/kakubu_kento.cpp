// The precise method's part checks, pages 1 and 2: the answers of the survey tab "精密 各部検討"
// printed as they stand, ■/□ for the check boxes and ●/○ for the option buttons.
#include <vector>

#include "print/page_frame.h"
#include "print/pages/front_pages.h"
#include "print/pages/hyo_moji.h"

namespace kenmora {

using hyo::naka;
using hyo::tate;
using hyo::yoko;
using hyo::Yose;

namespace {

// Two survey pages are drawn here at fixed positions, with nothing calculated from the answers.
// Each page function alternates headings from midasi with check lists from risuto, and draws its
// option tables directly. Marks come from the survey's Check6 and Option14 arrays by index, so the
// index beside a text ties it to its answer. Positions are mm and do not flow: a block that grows
// does not push the next one down. Errors are not caught here and reach the caller.
constexpr int kFuto = 6, kHoso = 3;

struct Komoku {
    const char* text;
    int check;  // Check6 index
};

// The vertical position comes first here, the reverse of the x, y order that naka takes.
struct Midasi {
    double y, x;
    const char* text;
};

bool chk(const InsatuEnv& e, int k) { return e.p.survey.Check6[k] != 0; }
const char* sikaku(bool on) { return on ? "■" : "□"; }
const char* maru(bool on) { return on ? "●" : "○"; }

// A heading block: the first line at 10.5 pt, the rest at 9 pt.
void midasi(InsatuEnv& e, std::initializer_list<Midasi> lines) {
    bool first = true;
    for (const Midasi& m : lines) {
        e.s.setFontSize(first ? 10.5 : 9);
        naka(e, m.x, m.y, m.text);
        first = false;
    }
    e.s.setFontSize(9);
}

// A check list from its top rule: rows of 7 mm with the item at x 20 and its mark on x 7.5, then
// the remark row of 11 mm ("その他の所見") with the remark (two wrapped lines of 70 bytes at x 67)
// only while its box is ticked.
void risuto(InsatuEnv& e, double top, const std::vector<Komoku>& items, int remarkCheck, int remarkText) {
    // The list is 7 mm per item plus 11 mm high. Six items from 26.5 end at 79.5, just above the
    // next heading at 84.5, so another item would run into it unless the later positions move too.
    e.s.setFontSize(9);
    yoko(e, top, 0, 180, kFuto);
    double r = top;
    for (const Komoku& k : items) {
        naka(e, 7.5, r + 3.5, sikaku(chk(e, k.check)), Yose::Centre);
        naka(e, 20, r + 3.5, k.text);
        r += 7;
        yoko(e, r, 0, 180, kHoso);
    }
    const double remarkTop = r;
    const double y = r + 3.5;
    const bool on = chk(e, remarkCheck);
    naka(e, 7.5, y, sikaku(on), Yose::Centre);
    naka(e, 20, y, "その他の所見");
    if (on) {
        // The width has to be set before the split, which leaves its lines in TextGyo and their
        // number in TextGyoSu.
        e.job.TextHaba = 70;
        InsatuTextBunkatu(e.job, e.p.survey.Text1[remarkText]);
        // The lines sit 3.5 and 7.5 mm into the 11 mm row; a third would fall at 11.5 mm, below
        // the closing rule. Further text is dropped.
        if (e.job.TextGyoSu > 2) e.job.TextGyoSu = 2;
        for (int i = 0; i < e.job.TextGyoSu; ++i) naka(e, 67, y + 4 * i, e.job.TextGyo[std::size_t(i)]);
    }
    r += 11;
    yoko(e, r, 0, 180, kFuto);
    tate(e, 0, top, r, kFuto);
    tate(e, 180, top, r, kFuto);
    tate(e, 15, top, r, kHoso);
    // Only the remark row is divided at x 65, since the item texts above run across the full
    // width.
    tate(e, 65, remarkTop, r, kHoso);
    e.s.setLineWidth(kHoso);
}

// One cell of the foundation table: the Option14 index for its mark and the assessment, broken by
// hand into lines that fit the column.
struct Kiso {
    int option;
    std::vector<const char*> lines;
};
struct KisoGyo {
    double y;  // first line
    const char* cls;
    // In column order: reinforced concrete, unreinforced concrete, then stone or block
    // foundations.
    Kiso cell[3];
};

const std::vector<KisoGyo>& kisoGyo() {
    // Built once on the first call and then reused. Option numbers run down the columns, so an
    // index is 3 × column + row: the middle row of the last column is 7.
    static const std::vector<KisoGyo> rows = {
        {113.5, "良い・普通の地盤",
         {{0, {"安全である。"}}, {3, {"ひび割れが入る恐れがある。"}}, {6, {"玉石などが移動したり、傾く", "可能性がある。"}}}},
        {124.5, "悪い地盤",
         {{1, {"ひび割れが入る恐れがある。"}}, {4, {"亀裂が入る恐れがある。"}}, {7, {"玉石などが移動したり、傾く", "可能性がある。"}}}},
        {135.5, "非常に悪い地盤",
         {{2, {"ひび割れが入る恐れがある。", "住宅が傾く可能性がある。"}},
          {5, {"大きな亀裂が入る恐れがある。", "住宅が傾く可能性が高い。"}},
          {8, {"玉石などが移動したり、不陸", "が生じる。", "住宅が傾く可能性が高い。"}}}},
    };
    return rows;
}

}  // namespace

void KakubuKento1Insatu(InsatuEnv& e) {
    const Project& p = e.p;
    PageFrame(e, {"□　各部の検討－１　□", "各 部 の 検 討 － １", true});

    midasi(e, {{15, 0, "１．地盤"},
               {19, 5, "地形・地盤について、下表のいずれかに該当するものは、「問題有り」とし、報告する。"},
               {24, 5, "問題の生じやすい地盤の例"}});
    risuto(e, 26.5,
           {{"敷地が傾斜地で、敷地内に盛り土、切り土部分がある。", 0},
            {"建物周囲に、1.5m以上の擁壁がある。", 1},
            {"付近は液状化の可能性があると言われている地域である。", 2},
            {"田畑の造成地で、造成後５年以内である。", 3},
            {"河川・湖沼・池などの埋立地である。", 4},
            {"ｽｳｪｰﾃﾞﾝ式ｻｳﾝﾃﾞｨﾝｸﾞ試験等で、地耐力30kN/m2以下の層が3m以上ある。", 5}},
           6, 4);

    midasi(e, {{84.5, 0, "２．基礎"},
               {88.5, 5, "基礎の評価は、地盤と基礎の組み合わせに応じて下表で該当するものに●をつけ、該当する評価を報告する。"},
               {92.5, 5, "地盤の種類は、表（ｂ）により判定する。"}});
    yoko(e, 96, 0, 180, kFuto);
    naka(e, 15, 103, "地盤の種類", Yose::Centre);
    naka(e, 80, 99.5, "杭基礎、布基礎、ベタ基礎", Yose::Centre);
    yoko(e, 103, 30, 130, kHoso);
    naka(e, 55, 106.5, "鉄筋が入っている", Yose::Centre);
    naka(e, 105, 106.5, "鉄筋が入っていない", Yose::Centre);
    naka(e, 155, 103, "玉石、石積みブロック基礎など", Yose::Centre);
    yoko(e, 110, 0, 180, kHoso);
    for (const KisoGyo& g : kisoGyo()) {
        naka(e, 15, g.y, g.cls, Yose::Centre);
        for (int c = 0; c < 3; ++c) {
            const Kiso& k = g.cell[c];
            // Marks fall at x 33, 83 and 133, 3 mm inside the column rules at 30, 80 and 130, with
            // the text another 3 mm in.
            naka(e, 33 + 50 * c, g.y, maru(p.survey.Option14[k.option]), Yose::Centre);
            for (std::size_t i = 0; i < k.lines.size(); ++i) naka(e, 36 + 50 * c, g.y + 4 * double(i), k.lines[i]);
        }
    }
    yoko(e, 121, 0, 180, kHoso);
    yoko(e, 132, 0, 180, kHoso);
    // The last row is 15 mm high instead of 11 because one of its cells has three lines, at 135.5,
    // 139.5 and 143.5.
    yoko(e, 147, 0, 180, kFuto);
    tate(e, 0, 96, 147, kFuto);
    tate(e, 180, 96, 147, kFuto);
    tate(e, 30, 96, 147, kHoso);
    tate(e, 130, 96, 147, kHoso);
    // This rule starts at 103 so that the heading over both concrete columns stays a single cell.
    tate(e, 80, 103, 147, kHoso);

    naka(e, 5, 150.5, "表（ｂ）　地盤の種類");
    yoko(e, 154, 0, 180, kFuto);
    naka(e, 15, 157.5, "地盤の種類", Yose::Centre);
    naka(e, 90, 157.5, "解　　　　説", Yose::Centre);
    naka(e, 165, 157.5, "告示1793号", Yose::Centre);
    yoko(e, 161, 0, 180, kHoso);
    naka(e, 15, 168, "良い・普通の地盤", Yose::Centre);
    naka(e, 33, 168, "洪積台地または同等以上の地盤（下記以外のもの）");
    naka(e, 165, 166, "第１種地盤", Yose::Centre);
    // The right column is divided at 171 and the rest at 176, so the first two rows need two
    // separate rules instead of one across the table.
    yoko(e, 171, 150, 180, kHoso);
    yoko(e, 176, 0, 150, kHoso);
    naka(e, 15, 181.5, "悪い地盤", Yose::Centre);
    naka(e, 33, 179.5, "３０ｍよりも浅い沖積層、埋立地および盛土地で大規模な造成工事（転圧・地盤");
    naka(e, 33, 183.5, "改良）によるもの");
    naka(e, 165, 179.5, "第２種地盤", Yose::Centre);
    yoko(e, 187, 0, 180, kHoso);
    naka(e, 15, 192.5, "非常に悪い地盤", Yose::Centre);
    naka(e, 33, 190.5, "３０ｍよりも深い沖積層（軟弱層）、海・川・池・沼・水田等の埋立地および丘");
    naka(e, 33, 194.5, "陵地の盛土地で小規模な造成工事によるもの、液状化の可能性があるところ");
    naka(e, 165, 192.5, "第３種地盤", Yose::Centre);
    yoko(e, 198, 0, 180, kFuto);
    tate(e, 0, 154, 198, kFuto);
    tate(e, 180, 154, 198, kFuto);
    tate(e, 30, 154, 198, kHoso);
    tate(e, 150, 154, 198, kHoso);

    midasi(e, {{203, 0, "３．水平構面の損傷"},
               {207, 5, "下表のいずれかに該当するものは、「問題有り」とし、警告を加える。"},
               {212, 5, "損傷を生じやすい形状"}});
    risuto(e, 214.5,
           {{"平面に凸凹が多い。", 7},
            {"２階又は３階が荒板などの床で、住宅幅の1/2以上の大きさの吹き抜けがある。", 8},
            {"短辺が4mを超える大きな吹き抜けがある。", 9},
            {"２階の直下に壁がない外周壁が２面以上ある。（ただし、枠組壁工法の場合を除く）", 10},
            {"部分２階建てで、２階の直下部分に壁が少ない。。", 11}},
           12, 5);
    // Foot of the last list: 214.5 + 5 × 7 + 11 = 260.5. Adjust it when the number of items
    // changes.
    e.job.InsatuY = e.job.PrinTop + 260.5;
}

void KakubuKento2Insatu(InsatuEnv& e) {
    const Project& p = e.p;
    PageFrame(e, {"□　各部の検討－２　□", "各 部 の 検 討 － ２", true});

    midasi(e, {{16, 0, "４．横架材接合部の外れ"},
               {20, 5, "下表のいずれかに該当するものは、「問題有り」とし、報告する。"},
               {25, 5, "横架材接合部の外れを生じやすい地盤の例"}});
    risuto(e, 27.5,
           {{"１２畳以上の大きな部屋がある。", 13},
            {"母屋部分より、下屋部分に壁が多い。", 14},
            {"羽子板ボルトなどの横架材接合部に補強金物がない。", 15}},
           16, 6);

    midasi(e, {{65.5, 0, "５．屋根葺き材落下の可能性"},
               {69.5, 5, "下表で該当するものに●をつけ、「安全です」以外に該当するものは、「問題有り」とし、"},
               {73.5, 5, "該当する損傷の可能性を報告する。"},
               {78.5, 5, "屋根葺き材の損傷の可能性"}});
    yoko(e, 81, 0, 180, kFuto);
    naka(e, 60, 84.5, "屋根葺き材の仕様", Yose::Centre);
    naka(e, 150, 84.5, "損傷の可能性", Yose::Centre);
    yoko(e, 88, 0, 180, kHoso);

    // Options 9 and 10 choose between tiles and metal sheet; 0 to 8 belong to the foundation table
    // on the first page.
    naka(e, 5, 91.5, maru(p.survey.Option14[9]), Yose::Centre);
    naka(e, 10, 91.5, "瓦　等");
    naka(e, 35, 91.5, "棟瓦");
    naka(e, 35, 105.5, "平瓦");
    // The first two rows belong to the ridge tiles and the other three to the flat tiles, matching
    // the group labels at 91.5 and 105.5.
    const struct {
        double y;
        int check;
        const char* fixing;
        const char* kanosei;
    } kotei[] = {
        {91.5, 17, "補強棟", "脱落の可能性は小さい"},
        {98.5, 18, "それ以外", "脱落の可能性は大きい"},
        {105.5, 19, "全てを留めつけ", "安全です"},
        {112.5, 20, "３～４段毎の留めつけ", "一応安全です"},
        {119.5, 21, "留めつけなし", "脱落の可能性がある"},
    };
    for (const auto& k : kotei) {
        // The boxes show their stored state whichever roof option is chosen.
        naka(e, 65, k.y, sikaku(chk(e, k.check)), Yose::Centre);
        naka(e, 70, k.y, k.fixing);
        naka(e, 125, k.y, k.kanosei);
    }
    naka(e, 5, 126.5, maru(p.survey.Option14[10]), Yose::Centre);
    naka(e, 10, 126.5, "金属板葺き");
    naka(e, 125, 126.5, "安全です");

    for (double y : {95.0, 109.0, 116.0}) yoko(e, y, 60, 180, kHoso);
    // Starts further left than the rules around it because it parts the ridge group from the
    // flat-tile group.
    yoko(e, 102, 30, 180, kHoso);
    yoko(e, 123, 0, 180, kHoso);
    // The inner columns end at 123, leaving the metal-sheet row undivided up to x 120.
    tate(e, 30, 88, 123, kHoso);
    tate(e, 60, 88, 123, kHoso);
    yoko(e, 130, 0, 180, kFuto);
    tate(e, 0, 81, 130, kFuto);
    tate(e, 180, 81, 130, kFuto);
    tate(e, 120, 81, 130, kHoso);
    e.s.setLineWidth(kHoso);
    e.job.InsatuY = e.job.PrinTop + 130;
}

}  // namespace kenmora
