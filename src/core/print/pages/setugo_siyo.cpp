// The joint specification page: the class table under the joint-specification display, the
// N-value table of the notification's table 3 with the hardware texts of the settings, and the
// explanation of the N-value sheets.
#include "print/page_frame.h"
#include "print/pages/joint_pages.h"

namespace kenmora {

namespace {

// Prints one sheet from top to bottom: a title band, the joint class table when the job asks for
// it, the N-value table, and the explanatory sections. Each block takes its top from the bottom of
// the one above, so the optional table moves everything below it down by 50. Text placement
// depends on sizes measured into the job, so the font must be set before a text is printed. The
// bottom of the last section is left in InsatuY.
constexpr Rgb kLightGrey{192, 192, 192};

// Here y is the vertical middle of the text. Align 0 starts at x, 1 centres on x, and any other
// value ends at x: a text 20 wide centred on 80 starts at 70. The call to measure has to come
// first, because it leaves the width and height in the job.
void printMiddle(InsatuEnv& e, double x, double y, std::string_view t, int align) {
    measure(e, t);
    const double left = align == 0 ? x : align == 1 ? x - e.job.MojiHaba / 2 : x - e.job.MojiHaba;
    e.s.printAt(left, y - e.job.MojiTaka / 2, t);
}

// Heading and body are printed side by side from the same height. The body holds strings because
// one of its lines is chosen at run time.
struct Setumei {
    std::vector<const char*> heading;
    std::vector<std::string> lines;
};

}  // namespace

// The row order is a contract: the same index picks the count in KanamonoKazu and the hardware
// text in the settings. The last row repeats 5.6 because it is open upwards, and its capacity is a
// formula text instead of a number.
const std::array<Hyo3Gyo, 11>& hyo3Gyo() {
    // The class limits and capacities of the N-value engine (NchiKanamonoClass, NchiSetugoTairyoku).
    static const std::array<Hyo3Gyo, 11> rows = {{{"0.0 以下", 0.0, "0.0"},
                                                  {"0.65以下", 0.65, "3.4"},
                                                  {"1.0 以下", 1.0, "5.1"},
                                                  {"1.4 以下", 1.4, "7.5"},
                                                  {"1.6 以下", 1.6, "8.5"},
                                                  {"1.8 以下", 1.8, "10.0"},
                                                  {"2.8 以下", 2.8, "15.0"},
                                                  {"3.7 以下", 3.7, "20.0"},
                                                  {"4.7 以下", 4.7, "25.0"},
                                                  {"5.6 以下", 5.6, "30.0"},
                                                  {"5.6 超", 5.6, "N*5.3"}}};
    return rows;
}

void SetugoSiyoInsatu(InsatuEnv& e) {
    Surface& s = e.s;
    InsatuJob& j = e.job;
    PageFrameHead(e);
    PageNumber(e);
    s.setFontSize(9);
    // The left edge moves left with the offset but stops at 25: an offset of 3 gives 27, one of 8
    // gives 25. The top works alike, from 15 down to 10.
    const double x = j.OffsetX > 5 ? 25 : 30 - j.OffsetX;
    const double T = j.OffsetY > 5 ? 10 : 15 - j.OffsetY;
    const bool setugo = e.setugoSiyo();
    auto rule = [&](double y) { s.line(x, y, x + 160, y, kBlack); };
    auto side = [&](double at, double y1, double y2) { s.line(x + at, y1, x + at, y2, kBlack); };

    // The line width set in either branch stays in force for the tables below, as nothing later in
    // this function sets it.
    if (e.p.HokokusyoNO == 2) {
        s.setLineWidth(15);
        rule(T);
        rule(T + 10);
        s.setFontSize(12);
        printMiddle(e, x + 5, T + 5, setugo ? "□　接 合 部 の 仕 様　□" : "□　接合部の仕様（告示表三に対応）　□", 0);
    } else {
        s.setLineWidth(10);
        // The grey fill goes first so that the border lines lie on top of it.
        s.filledBox(x, T, x + 160, T + 10, kLightGrey);
        rule(T);
        rule(T + 10);
        side(0, T, T + 10);
        side(160, T, T + 10);
        s.setFontSize(16);
        printMiddle(e, x + 80, T + 5, setugo ? "接 合 部 の 仕 様" : "接合部の仕様（告示表三に対応）", 1);
    }
    s.setFontSize(9);
    s.setFontName(e.settei.InsatuFont);

    // This top holds when the class table is left out; with it, S2 becomes T + 63.
    double S2 = T + 13;
    if (setugo) {
        const double S1 = T + 14;
        rule(S1);
        printMiddle(e, x + 13, S1 + 3, "接合部", 1);
        printMiddle(e, x + 80, S1 + 3, "仕　様", 1);
        rule(S1 + 6);
        const char* rows[5][2] = {{"Ⅰ", "平成12年建設省告示第1460号に適する仕様"},
                                  {"Ⅱ", "羽子板ﾎﾞﾙﾄ、山形ﾌﾟﾚｰﾄVP、かど金物CP-T、CP-L、込み栓"},
                                  {"Ⅲ", "ほぞ差し、釘打ち、かすがい等（構面の両端が、通し柱の場合）"},
                                  {"Ⅳ", "ほぞ差し、釘打ち、かすがい等"},
                                  {"●", "接合部仕様不明"}};
        for (int k = 0; k < 5; ++k) {
            const double y = S1 + 9 + 6 * k;
            printMiddle(e, x + 13, y, rows[k][0], 1);
            printMiddle(e, x + 28, y, rows[k][1], 0);
            // The last row gets no rule here, since the closing rule at S1 + 37 ends it.
            if (k < 4) rule(y + 3);
        }
        rule(S1 + 37);
        side(0, S1, S1 + 37);
        side(26, S1, S1 + 37);
        side(160, S1, S1 + 37);
        // This box has no bottom rule of its own: it ends at S1 + 49, which is S2, where the next
        // table draws its top rule.
        rule(S1 + 41);
        printMiddle(e, x + 80, S1 + 45, "平成12年建設省告示第1460号に適する仕様", 1);
        side(0, S1 + 41, S1 + 49);
        side(160, S1 + 41, S1 + 49);
        S2 = S1 + 49;
    }

    rule(S2);
    printMiddle(e, x + 8, S2 + 5, "Ｎ　値", 1);
    printMiddle(e, x + 21, S2 + 3, "告示", 1);
    printMiddle(e, x + 21, S2 + 7, "表三", 1);
    printMiddle(e, x + 34, S2 + 3, "必要耐力", 1);
    printMiddle(e, x + 34, S2 + 7, "(kN)", 1);
    printMiddle(e, x + 101, S2 + 5, "金物等(これらと同等以上の接合方法を含む)", 1);
    rule(S2 + 10);
    // Row 1 is centred at S2 + 13 and row 11 at S2 + 73, so the last rule falls on S2 + 76, where
    // the vertical lines end.
    for (int k = 1; k <= 11; ++k) {
        const double y = S2 + 6 * k + 7;
        printMiddle(e, x + 2, y, hyo3Gyo()[std::size_t(k - 1)].range, 0);
        printMiddle(e, x + 21, y, e.p.KanamonoKazu(k - 1, 0).text(), 1);
        printMiddle(e, x + 39, y, hyo3Gyo()[std::size_t(k - 1)].tairyoku, 2);
        const std::string& kanamono = e.settei.kanamono[std::size_t(k - 1)];
        if (!kanamono.empty()) printMiddle(e, x + 44, y, kanamono, 0);
        rule(S2 + 10 + 6 * k);
    }
    for (double at : {0.0, 16.0, 26.0, 42.0, 160.0}) side(at, S2, S2 + 76);

    const double S3 = S2 + 80;
    rule(S3);
    printMiddle(e, x + 80, S3 + 4, "Ｎ 値 算 定 の 補 足 説 明", 1);
    const double H = S3 + 8;
    rule(H);
    const std::string l1 = e.p.L1HasiraSitei ? "１階 中　柱 1.60 - ２階 出隅柱 0.40 = 1.20 ですが、 1.00 を採用します。"
                                             : "１階 中　柱 1.60 - ２階 出隅柱 0.40 = 1.20";
    const Setumei sections[6] = {
        {{"算　定　式"},
         {"２階　Ｎ２　＝(Ａ２＋α)×Ｂ２－Ｌ２", "１階　Ｎ１　＝(Ａ１＋α)×Ｂ１－Ｌ１　　　　∴ ∑Ｎ＝Ｎ１＋Ｎ２"}},
        {{"１階柱のＬ１", "　について"},
         {"参考書に書かれている１階Ｌの数値を、∑Ｌとすると、　Ｌ１＝∑Ｌ－Ｌ２　となります。",
          "１階 出隅柱 1.00 - ２階 出隅柱 0.40 = 0.60", "１階 中　柱 1.60 - ２階 中　柱 0.60 = 1.00", l1}},
        {{"各方向補正"},
         {"軸組図では、１方向の計算をして、別方向の値と比較検討はしていません。接合部一覧表で",
          "各方向の値を検討して、不利側の耐力（大きな耐力）の符号を表示しています。"}},
        {{"１階の補正"},
         {"「２階建ての１階部分の柱については、その直上にある２階部分の柱の引張力を土台若しく",
          "は基礎へと伝達する必要があるため、２階部分の柱の仕口の仕様と同等以上の仕様とする必",
          "要がある。」と、改正建築基準法（２年目施行）の解説に、掲載されています。",
          "よって、２階が不利な場合は、＊付の符号で表示し、１階のＮ値は表示しません。"}},
        {{"出隅柱と中柱"},
         {"１・２階共、出隅柱とは建物の出隅部分の柱で、その他を中柱と区別できますが、出隅柱の",
          "指定がない限り、各階共各軸組の両端部分を出隅柱と仮定して計算しますので、必ず不利側",
          "の耐力（大きな耐力）で、表示されます。"}},
        {{"柱ズレ補正"},
         {"１階の柱がない場合、１階の両側の柱にその２階の軸力を考慮する。方法は、１階柱がない",
          "２階軸力と、両側の柱の２階軸力を比較して、大きい方を１階の軸力に加算します。",
          "その場合のみ、柱ズレの補正「有」と表示する。両側の柱それぞれに、同じ補正をします。",
          "柱間隔で、１ｍ以内は全て柱ズレ補正を行うように設定しています。"}},
    };
    double y = H;
    // The body lines alone set a section's height: with two lines the closing rule is 12 below the
    // top. A heading with more lines than its body would run over that rule.
    for (const Setumei& sec : sections) {
        double at = y + 4;
        for (std::size_t k = 0; k < sec.heading.size(); ++k) printMiddle(e, x + 3, at + 4 * double(k), sec.heading[k], 0);
        for (const std::string& t : sec.lines) {
            printMiddle(e, x + 28, at, t, 0);
            at += 4;
        }
        y = at;
        rule(y);
    }
    // The divider starts at H so that it does not cut the centred heading above.
    side(25, H, y);
    side(0, S3, y);
    side(160, S3, y);
    j.InsatuY = y;
}

}  // namespace kenmora
