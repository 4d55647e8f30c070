// The overall evaluation: general method (SogoHyokaInsatu) and precise method 1
// (SeimituSogoHyokaInsatu). The scores and, except on report form 3, the judgement words are the
// score captions the calculation left; the pages judge nothing but form 3's own words.
#include <optional>

#include "base/vb.h"
#include "print/page_frame.h"
#include "print/pages/front_pages.h"
#include "print/pages/hyo_moji.h"

namespace kenmora {

using hyo::naka;
using hyo::tate;
using hyo::yoko;
using hyo::Yose;

namespace {

// Prints the two evaluation pages, which share one score table and one legend. The score table
// reads its texts from Label7 through an index function passed by the caller, and that function
// alone decides which method's captions appear. Drawing is chained by height: a helper takes its
// top, draws, and returns its bottom, so the number of storeys shifts what follows. The helpers
// change the font size, so the pages set it again afterwards. Remarks are split into lines held in
// the job, and must be printed before the next split.
constexpr int kFuto = 6, kHoso = 3;

struct Bando {
    const char* band;
    const char* words;
};
// The limits 1.0 and 0.7 are repeated as numbers in form3Words; the legend and the judgement must
// change together.
constexpr Bando kBando3[] = {
    {"1.0 以上", "地震の震動及び衝撃に対して、倒壊し又は崩壊する可能性が低い。"},
    {"0.7 以上 ～ 1.0 未満", "地震の震動及び衝撃に対して、倒壊し又は崩壊する可能性がある。"},
    {"0.7 未満", "地震の震動及び衝撃に対して、倒壊し又は崩壊する可能性が高い。"},
};
constexpr Bando kBando[] = {
    {"1.5 以上", "倒壊しない"},
    {"1.0 以上 ～ 1.5 未満", "一応倒壊しない"},
    {"0.7 以上 ～ 1.0 未満", "倒壊する可能性がある"},
    {"0.7 未満", "倒壊する可能性が高い"},
};

// The score table and the legend both take their heading from here, so the two agree on a page.
const char* hanteiMidasi(const Project& p) { return p.HokokusyoNO == 3 ? "耐震性の判断" : "判　　　　定"; }

// Form 3's words for a score text; an empty score has none of its own.
std::optional<std::string> form3Words(const std::string& score) {
    // Without a score the caller keeps the caption's words, instead of treating the blank as 0 and
    // printing the worst judgement.
    if (score.empty()) return std::nullopt;
    const double v = vb::Val(score);
    // The tests run from the top down and a limit belongs to the upper band: 1.0 is in the best
    // one, 0.85 fails here and is caught by the 0.7 test.
    if (v >= 1.0) return "倒壊し又は崩壊する可能性が低い";
    if (v >= 0.7) return "倒壊し又は崩壊する可能性がある";
    return "倒壊し又は崩壊する可能性が高い";
}

// Caption indices of a storey's score and words by direction (0 X, 1 Y).
struct Hyoten {
    int score[2], words[2];
};
// The storey counts from 1 and the captions repeat every 17: storey 1 has scores at 7 and 15 with
// words at 8 and 16, storey 2 has scores at 24 and 32.
Hyoten ippanIndex(int s) { return {{17 * (s - 1) + 7, 17 * (s - 1) + 15}, {17 * (s - 1) + 8, 17 * (s - 1) + 16}}; }
// This set starts at 58, past the last general index of 50, so both methods fit in Label7 without
// overlapping. Storey 3 has scores at 92 and 100.
Hyoten seimituIndex(int s) { return {{58 + 17 * (s - 1), 66 + 17 * (s - 1)}, {59 + 17 * (s - 1), 67 + 17 * (s - 1)}}; }

void kanchoKeisu(InsatuEnv& e, double y) {
    if (e.p.KozotaiKeisu <= 1) return;
    // Exact comparison works because 1.5 and 1.25 have exact binary forms. Another coefficient
    // above 1 prints no note.
    if (e.p.KozotaiKeisu == 1.5) naka(e, 180, y, "官庁施設耐震安全性 = Ⅰ類", Yose::Right);
    else if (e.p.KozotaiKeisu == 1.25) naka(e, 180, y, "官庁施設耐震安全性 = Ⅱ類", Yose::Right);
}

// The score table from its top rule T; returns its bottom.
double hyotenHyo(InsatuEnv& e, double T, Hyoten (*index)(int)) {
    const Project& p = e.p;
    e.s.setFontSize(9);
    yoko(e, T, 0, 180, kFuto);
    naka(e, 15, T + 3.5, "階", Yose::Centre);
    naka(e, 45, T + 3.5, "方　向", Yose::Centre);
    naka(e, 80, T + 3.5, "上部構造評点", Yose::Centre);
    naka(e, 140, T + 3.5, hanteiMidasi(p), Yose::Centre);
    yoko(e, T + 7, 0, 180, kHoso);
    double B = T + 7;
    // KaisuNO is one less than the number of storeys, and the table stops at three.
    const int top = p.KaisuNO >= 2 ? 3 : p.KaisuNO == 1 ? 2 : 1;
    static const char* const kKai[] = {"", "１階", "２階", "３階"};
    // The upper storeys come first, so the table stacks like the building. A storey takes 14, with
    // X centred at 3.5 and Y at 10.5.
    for (int s = top; s >= 1; --s) {
        const Hyoten ix = index(s);
        for (int d = 0; d < 2; ++d) {
            const double y = B + (d == 0 ? 3.5 : 10.5);
            const std::string& score = p.Label7.text(ix.score[d]);
            naka(e, 45, y, d == 0 ? "Ｘ" : "Ｙ", Yose::Centre);
            naka(e, 80, y, score, Yose::Centre);
            // The words are copied because form 3 may replace them; the stored caption stays as it
            // was.
            std::string words = p.Label7.text(ix.words[d]);
            if (p.HokokusyoNO == 3)
                if (auto w = form3Words(score)) words = *w;
            naka(e, 110, y, words);
        }
        naka(e, 15, B + 7, kKai[s], Yose::Centre);
        // Starting at 30 leaves the storey cell undivided across its X and Y rows.
        yoko(e, B + 7, 30, 180, kHoso);
        yoko(e, B + 14, 0, 180, s == 1 ? kFuto : kHoso);
        B += 14;
    }
    tate(e, 0, T, B, kFuto);
    tate(e, 180, T, B, kFuto);
    // The vertical lines wait until here because the bottom depends on the storeys: two of them
    // end at T + 35.
    for (double x : {30.0, 60.0, 100.0}) tate(e, x, T, B, kHoso);
    return B;
}

// The legend from its top rule G; returns its bottom.
double hanrei(InsatuEnv& e, double G) {
    const Project& p = e.p;
    e.s.setFontSize(9);
    yoko(e, G, 0, 180, kFuto);
    naka(e, 30, G + 3.5, "上部構造評点", Yose::Centre);
    naka(e, 120, G + 3.5, hanteiMidasi(p), Yose::Centre);
    yoko(e, G + 7, 0, 180, kFuto);
    const bool form3 = p.HokokusyoNO == 3;
    const Bando* rows = form3 ? kBando3 : kBando;
    // The count must equal the length of the array chosen above, since the pointer carries no
    // size. The legend ends at G + 28 for form 3 and at G + 35 otherwise.
    const int n = form3 ? 3 : 4;
    double y = G + 7;
    for (int i = 0; i < n; ++i) {
        naka(e, 30, y + 3.5, rows[i].band, Yose::Centre);
        naka(e, 120, y + 3.5, rows[i].words, Yose::Centre);
        y += 7;
        yoko(e, y, 0, 180, i == n - 1 ? kFuto : kHoso);
    }
    tate(e, 0, G, y, kFuto);
    tate(e, 180, G, y, kFuto);
    tate(e, 60, G, y, kHoso);
    return y;
}

// One answer row of the ground, terrain and foundation tables.
struct Kaito {
    double y;
    const char* cls;        // class column (nullptr: none)
    const char* clsJiban;   // the class under JibanHYojiChk 1 (nullptr: as cls)
    const char* cls2;       // second line of the class, at y2
    double y2;
    const char* taisaku;    // measure column (nullptr: none)
    // Index into Option12, whose flag decides whether this row gets its mark.
    int option;
    // Kept apart from y for a row with two text lines: the last one has text at 136.5 and 140.5
    // and its mark midway at 138.5.
    double markY;
    double ruleY;           // light rule below the row (0: the table's bottom rule)
    // A start at 40 leaves the class column open, so that a class can stand beside several
    // measures; 0 closes that column as well.
    double ruleX1;
};

// The rows run through options 0 to 15 once each. Their heights have to stay inside the frames of
// kKaitoHyo, which are separate numbers.
constexpr Kaito kKaito[] = {
    {28.5, "良　　い", "良い・普通の地盤", nullptr, 0, nullptr, 0, 28.5, 31.5, 0},
    {34.5, "普　　通", "悪い地盤", nullptr, 0, nullptr, 1, 34.5, 37.5, 0},
    {40.5, "悪　　い", "非常に悪い地盤", nullptr, 0, "表層の地盤改良を行っている", 2, 40.5, 43.5, 40},
    {46.5, "埋立地、盛り土", nullptr, "軟弱地盤", 50.5, "杭基礎である", 3, 46.5, 49.5, 40},
    {52.5, nullptr, nullptr, nullptr, 0, "特別な対策を行っていない", 4, 52.5, 0, 0},
    {67.5, "平坦・普通", nullptr, nullptr, 0, nullptr, 5, 67.5, 70.5, 0},
    {73.5, "がけ地・急勾配", nullptr, nullptr, 0, "コンクリート擁壁", 6, 73.5, 76.5, 40},
    {79.5, nullptr, nullptr, nullptr, 0, "石積", 7, 79.5, 82.5, 40},
    {85.5, nullptr, nullptr, nullptr, 0, "特別な対策を行っていない", 8, 85.5, 0, 0},
    {100.5, "鉄筋ｺﾝｸﾘｰﾄ基礎", nullptr, nullptr, 0, "健全", 9, 100.5, 103.5, 40},
    {106.5, nullptr, nullptr, nullptr, 0, "ひび割れが生じている", 10, 106.5, 109.5, 0},
    {112.5, "無筋ｺﾝｸﾘｰﾄ基礎", nullptr, nullptr, 0, "健全または軽微なひび割れ有", 11, 112.5, 115.5, 40},
    {118.5, nullptr, nullptr, nullptr, 0, "ひび割れが生じている", 12, 118.5, 121.5, 0},
    {124.5, "玉石基礎", nullptr, nullptr, 0, "足固めあり", 13, 124.5, 127.5, 40},
    {130.5, nullptr, nullptr, nullptr, 0, "足固めなし", 14, 130.5, 133.5, 0},
    {136.5, "その他の基礎", nullptr, "ブロック基礎等", 140.5, nullptr, 15, 138.5, 0, 0},
};

struct KaitoHyo {
    double top, header, headerRule, bottom;
    const char* title;
    int remark;     // Text1 index
    // Remark lines are 4 apart, so the limit keeps them in the frame: six lines from 28.5 end at
    // 48.5, above the bottom at 55.5.
    int maxLines;
    double firstRow;
};
constexpr KaitoHyo kKaitoHyo[] = {
    {19.5, 22.5, 25.5, 55.5, "地　　盤", 0, 6, 28.5},
    {58.5, 61.5, 64.5, 88.5, "地　　形", 1, 5, 67.5},
    {91.5, 94.5, 97.5, 143.5, "基礎形式", 2, 10, 100.5},
};

}  // namespace

void SogoHyokaInsatu(InsatuEnv& e) {
    const Project& p = e.p;
    Surface& s = e.s;
    PageFrame(e, {"□　総合評価　□", "耐震一般診断法による総合評価", true});
    s.setLineWidth(3);
    s.setFontSize(10.5);
    naka(e, 5, 16, "(ａ)地盤・基礎");

    s.setFontSize(9);
    for (const KaitoHyo& h : kKaitoHyo) {
        yoko(e, h.top, 0, 180, kFuto);
        naka(e, 5, h.header, h.title);
        naka(e, 67.5, h.header, "施されている対策の程度", Yose::Centre);
        naka(e, 102.5, h.header, "記入欄", Yose::Centre);
        naka(e, 145, h.header, "注 意 事 項", Yose::Centre);
        yoko(e, h.headerRule, 0, 180, kFuto);
        yoko(e, h.bottom, 0, 180, kFuto);
        tate(e, 0, h.top, h.bottom, kFuto);
        tate(e, 180, h.top, h.bottom, kFuto);
        for (double x : {40.0, 95.0, 110.0}) tate(e, x, h.top, h.bottom, kHoso);
    }
    const bool jiban = e.settei.JibanHYojiChk == 1;
    for (const Kaito& k : kKaito) {
        // The alternative wording exists for the first three rows; the others fall back to cls
        // even when the setting is on.
        if (k.cls) naka(e, 5, k.y, jiban && k.clsJiban ? k.clsJiban : k.cls);
        if (k.cls2) naka(e, 5, k.y2, k.cls2);
        if (k.taisaku) naka(e, 43, k.y, k.taisaku);
        if (p.survey.Option12[k.option]) naka(e, 102.5, k.markY, "●", Yose::Centre);
        if (k.ruleY > 0) yoko(e, k.ruleY, k.ruleX1, 110, kHoso);
    }
    // The split below reads the wrap width from the job, so it is set first.
    e.job.TextHaba = 40;
    for (const KaitoHyo& h : kKaitoHyo) {
        InsatuTextBunkatu(e.job, p.survey.Text1[h.remark]);
        // Lines past the limit are dropped, not carried over to another page.
        const int n = std::min(e.job.TextGyoSu, h.maxLines);
        for (int i = 0; i < n; ++i) naka(e, 113, h.firstRow + 4 * i, e.job.TextGyo[std::size_t(i)]);
    }

    s.setFontSize(10.5);
    naka(e, 5, 153.5, "(ｂ)上部構造");
    kanchoKeisu(e, 153.5);
    const double E = hyotenHyo(e, 157, ippanIndex);
    // The helpers work in heights counted from PrinTop, while InsatuY includes it, hence the
    // addition.
    e.job.InsatuY = e.job.PrinTop + hanrei(e, E + 4);
}

void SeimituSogoHyokaInsatu(InsatuEnv& e) {
    const Project& p = e.p;
    Surface& s = e.s;
    PageFrame(e, {"□　耐震精密診断法１による総合評価　□", "耐震精密診断法１による総合評価", true});

    // The lowest score: storeys in order, X before Y; a later one wins only when strictly lower,
    // and a storey without a score takes no part.
    std::optional<double> low;
    std::string lowWords;
    const int storeys = p.KaisuNO + 1;
    // KaisuNO + 1 gives the storey count, and the cap at 3 matches the rows the score table can
    // show.
    for (int st = 1; st <= storeys && st <= 3; ++st) {
        const Hyoten ix = seimituIndex(st);
        for (int d = 0; d < 2; ++d) {
            const std::string& score = p.Label7.text(ix.score[d]);
            if (score.empty()) continue;
            const double v = vb::Val(score);
            // The words are taken together with the score, so the sentence belongs to the lowest
            // one. With 0.90, 0.70 and 0.70 in that order, the second supplies them.
            if (!low || v < *low) {
                low = v;
                lowWords = p.Label7.text(ix.words[d]);
            }
        }
    }
    yoko(e, 20, 0, 180, kFuto);
    // When no storey has a score the sentence is left out, but its empty frame is still drawn.
    if (low) {
        s.setFontName("ＭＳ ゴシック");
        s.setFontSize(10.5);
        naka(e, 90, 23.5, "この住宅は、建築基準法の想定する大地震で、" + lowWords + "。", Yose::Centre);
        // Puts the configured font back, as the rest of the page sets sizes but no font name.
        s.setFontName(e.settei.InsatuFont);
    }
    yoko(e, 27, 0, 180, kFuto);
    tate(e, 0, 20, 27, kFuto);
    tate(e, 180, 20, 27, kFuto);

    s.setFontSize(10.5);
    naka(e, 5, 37, "各階の上部構造");
    kanchoKeisu(e, 37);
    const double B = hyotenHyo(e, 40.5, seimituIndex);
    const double bottom = hanrei(e, B + 4);

    const double line = bottom + 10;
    s.setFontSize(10.5);
    naka(e, 5, line, "その他に、以下の部位が大きく壊れる可能性があります。");
    s.setFontSize(9);
    const double P = line + 3.5;
    yoko(e, P, 0, 180, kFuto);
    naka(e, 40, P + 3.5, "部　　位", Yose::Centre);
    naka(e, 122.5, P + 3.5, "箇 所 な ど", Yose::Centre);
    yoko(e, P + 7, 0, 180, kHoso);
    static const char* const kBui[] = {"①地盤の崩壊等",       "②基礎の破損・亀裂等", "③水平構面（床や屋根）の損傷",
                                       "④横架材接合部の外れ", "⑤屋根葺き材の落下",   "⑥柱の折損"};
    e.job.TextHaba = 70;
    double r = P + 7;
    for (int i = 0; i < 6; ++i) {
        // The tick and its remark are matched by position: part 0 uses Check6[22] with Text1[7],
        // part 5 uses Check6[27] with Text1[12].
        const bool on = p.survey.Check6[22 + i] != 0;
        naka(e, 17, r + 3.5, kBui[i]);
        naka(e, 7.5, r + 3.5, on ? "■" : "□", Yose::Centre);
        // A remark stored for an unticked part is not printed.
        if (on) {
            InsatuTextBunkatu(e.job, p.survey.Text1[7 + i]);
            // Three lines sit at 3.5, 7.5 and 11.5 in a row 15 high; a fourth would land at 15.5,
            // in the next row.
            const int n = std::min(e.job.TextGyoSu, 3);
            for (int k = 0; k < n; ++k) naka(e, 67, r + 3.5 + 4 * k, e.job.TextGyo[std::size_t(k)]);
        }
        r += 15;
        yoko(e, r, 0, 180, i == 5 ? kFuto : kHoso);
    }
    tate(e, 0, P, r, kFuto);
    tate(e, 180, P, r, kFuto);
    tate(e, 15, P, r, kHoso);
    tate(e, 65, P, r, kHoso);
    e.job.InsatuY = e.job.PrinTop + r;
}

}  // namespace kenmora
