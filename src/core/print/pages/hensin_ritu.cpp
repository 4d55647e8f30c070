// The eccentricity blocks that close the strength-element tables of both methods.
#include <array>
#include <stdexcept>

#include "base/vb.h"
#include "print/page_frame.h"
#include "print/pages/keisan_hyo.h"

namespace kenmora {

namespace {

// Draws the table that closes a strength-element page, for one storey and one direction: six
// labelled rows, then a line with the reduction factor. hensinBlock has contents gather the six
// rows from the project, draws them downward from the running position InsatuY, and stores the
// table's foot there for whatever is printed next. InsatuKai (1 to 3) and InsatuHokoX, where -1
// selects the X direction, must be set before the call. The two public functions differ only in
// the flag that picks stiffness or strength results. An exception inside the block ends in the
// error flag and does not reach the caller.
constexpr int kFuto = 6, kHoso = 3;

// The value prints with three decimals, followed by "m" while unit is set. The torsional sum and
// the eccentricity ratio turn it off.
struct Gyo {
    std::string label;
    double value = 0;
    bool unit = true;
};

struct Block {
    bool seimitu = false;
    // The order is fixed: hensinBlock adds the overbars and squares to row 3 by its position, so a
    // row inserted before it would move them to the wrong label.
    std::array<Gyo, 6> rows;  // 重心, 剛心, 偏心距離, Kr, 弾力半径, 偏心率
};

// The result indexes arrays whose slot 1 is storey 1. Another storey throws, and contents calls
// this before anything is drawn, so hensinBlock catches it with no partial table on the sheet.
std::size_t storeyIndex(const InsatuEnv& e) {
    const int s = e.job.InsatuKai;
    if (s < 1 || s > 3) throw std::out_of_range("eccentricity block: storey out of range");
    return std::size_t(s);
}

// Text vertically centred on the absolute y, with its left or right edge on x from PrinLeft.
void naka(InsatuEnv& e, double x, double y, std::string_view t, bool right = false) {
    // Must come first: it sets MojiHaba and MojiTaka for this text in the current font, and both
    // are read below.
    measure(e, t);
    const double left = e.job.PrinLeft + x - (right ? e.job.MojiHaba : 0);
    e.s.printAt(left, y - e.job.MojiTaka / 2, t);
}

// The width stays set on the surface afterwards; the outer verticals of hensinBlock rely on that.
void yoko(InsatuEnv& e, double y, int width) {
    e.s.setLineWidth(width);
    e.s.line(e.job.PrinLeft, y, e.job.PrinLeft + 181, y);
}

Block contents(const InsatuEnv& e, bool seimitu) {
    const Project& p = e.p;
    const std::size_t s = storeyIndex(e);
    const bool x = e.job.InsatuHokoX == -1;
    // KaisuNO is the storey count less one, so with KaisuNO = 1 storey 2 is the top. Only the
    // formula in the label changes; the value comes from the same field.
    const bool top = e.job.InsatuKai == p.KaisuNO + 1;
    const char* const yoso = seimitu ? "剛性" : "耐力";
    Block b;
    b.seimitu = seimitu;
    b.rows[0] = {top ? (x ? "重　　心　　　　Ｙg＝∑(Ａ･Ｙ)/∑Ａ" : "重　　心　　　　Ｘg＝∑(Ａ･Ｘ)/∑Ａ")
                     : (x ? "重　　心　　　　Ｙg＝∑Ｗ･y/∑Ｗ" : "重　　心　　　　Ｘg＝∑Ｗ･x/∑Ｗ"),
                 (x ? p.JusinY.at(s) : p.JusinX.at(s)) / 1000};
    // For the X direction the Y coordinate counts. The division by 1000 turns millimetres into the
    // metres shown: 4550 prints as 4.550.
    const double gosin = seimitu ? (x ? p.GosinY.at(s) : p.GosinX.at(s))
                                 : (x ? p.GosinTairyokuY.at(s) : p.GosinTairyokuX.at(s));
    b.rows[1] = {std::string("剛　　心　　　　") + (x ? "Ｙs＝∑(" : "Ｘs＝∑(") + yoso + (x ? "・Ｙ)/∑" : "・Ｘ)/∑") + yoso,
                 gosin / 1000};
    const double kyori = seimitu ? (x ? p.SeimituHensinKyoriX.at(s) : p.SeimituHensinKyoriY.at(s))
                                 : (x ? p.HensinKyoriX.at(s) : p.HensinKyoriY.at(s));
    b.rows[2] = {x ? "偏心距離　　　　ｅｙ＝|Ｙg - Ｙs|" : "偏心距離　　　　ｅｘ＝|Ｘg - Ｘs|", kyori / 1000};
    const double kr = seimitu ? p.NejiriGoseiX.at(s) + p.NejiriGoseiY.at(s)
                              : p.NejiriTairyokuX.at(s) + p.NejiriTairyokuY.at(s);
    b.rows[3] = {std::string("ねじり剛性　　　Ｋr＝∑(") + yoso + "・Ｙ )＋∑(" + yoso + "・Ｘ )", kr, false};
    // Printed as stored, since this value is already in metres, unlike the coordinates and the
    // distance above.
    const double hankei = seimitu ? (x ? p.SeimituKaitenHankeiX.at(s) : p.SeimituKaitenHankeiY.at(s))
                                  : (x ? p.KaitenHankeiX.at(s) : p.KaitenHankeiY.at(s));
    b.rows[4] = {std::string("弾力半径　　　　") + (x ? "ｒex" : "ｒey") + "＝√(Ｋr/∑" + yoso + ")", hankei};
    const double ritu = seimitu ? (x ? p.SeimituHensinRituX.at(s) : p.SeimituHensinRituY.at(s))
                                : (x ? p.HensinRituX.at(s) : p.HensinRituY.at(s));
    b.rows[5] = {x ? "偏 心 率　　　　Ｒex＝ｅy/ｒex" : "偏 心 率　　　　Ｒey＝ｅx/ｒey", ritu, false};
    return b;
}

void ippanSaigo(InsatuEnv& e, double y) {
    const Project& p = e.p;
    const std::size_t s = storeyIndex(e);
    const bool x = e.job.InsatuHokoX == -1;
    std::string t = "偏心率：" + hensinRituTai(x ? p.HensinRituX.at(s) : p.HensinRituY.at(s));
    // Values other than 1 and 2 print the third text.
    t += p.YukaSiyoNO == 1 ? "床仕様Ⅰ：合板" : p.YukaSiyoNO == 2 ? "床仕様Ⅱ：火打ち＋荒板" : "床仕様Ⅲ：火打ちなし";
    if (p.Fukinuke4mChk) t += "（4m以上の吹抜有り）";
    naka(e, 5, y, t);
    naka(e, 170, y, "配置による低減係数 eＫfl  = " + vb::Format(x ? p.HaitiTeigenX.at(s) : p.HaitiTeigenY.at(s), "0.000") + " ",
         true);
}

void seimituSaigo(InsatuEnv& e, double y) {
    const Project& p = e.p;
    const std::size_t s = storeyIndex(e);
    const bool x = e.job.InsatuHokoX == -1;
    naka(e, 5, y, "偏心率・床仕様による低減係数");
    naka(e, 70, y, "Ｆe = " + vb::Format(x ? p.SeimituFeX.at(s) : p.SeimituFeY.at(s), "0.000"));
    naka(e, 100, y, "(床倍率 = " + vb::Format(p.SuiheiKomenGokei[4].at(s), "0.00") + ")");
}

void hensinBlock(InsatuEnv& e, bool seimitu) {
    try {
        const Block b = contents(e, seimitu);
        const double K = e.job.InsatuY + 5;
        e.s.setForeColor(kBlack);
        e.s.setFontSize(9);
        yoko(e, K, kFuto);
        e.job.InsatuYKiten = K;
        static const char* const kTitle[2][3] = {
            {"１階　Ｘ方向　偏心率計算", "２階　Ｘ方向　偏心率計算", "３階　Ｘ方向　偏心率計算"},
            {"１階　Ｙ方向　偏心率計算", "２階　Ｙ方向　偏心率計算", "３階　Ｙ方向　偏心率計算"}};
        const std::string title = kTitle[e.job.InsatuHokoX == -1 ? 0 : 1][storeyIndex(e) - 1];
        // The centring in the next line reads MojiHaba before naka measures the text itself.
        measure(e, title);
        naka(e, (180 - e.job.MojiHaba) / 2, K + 3, title);
        yoko(e, K + 6, kHoso);
        for (std::size_t i = 0; i < b.rows.size(); ++i) {
            const Gyo& g = b.rows[i];
            // Row centres stand 6 mm apart, from K+9 to K+39, and the last thin rule falls on
            // K+42. The fixed offsets 45 and 48 below depend on there being six rows.
            const double y = K + 9 + 6 * double(i);
            naka(e, 5, y, g.label);
            if (i == 3) {
                // Overbars over the Ｙ and the Ｘ and a superscript 2 after each: strength (or
                // stiffness) times the squared distance from the centre of rigidity.
                for (double bx : {56.0, 80.0}) {
                    measure(e, "＿");
                    e.s.printAt(e.job.PrinLeft + bx - e.job.MojiHaba, y - 2 - e.job.MojiTaka, "＿");
                }
                // The size changes before measuring so that MojiTaka fits the small digit. It
                // returns to 9 before the row's value is printed.
                e.s.setFontSize(7);
                for (double bx : {56.0, 80.0}) {
                    measure(e, "2");
                    e.s.printAt(e.job.PrinLeft + bx, y - e.job.MojiTaka, "2");
                }
                e.s.setFontSize(9);
            }
            naka(e, 170, y, vb::Format(g.value, "0.000"), true);
            if (g.unit) naka(e, 173, y, "m");
            yoko(e, y + 3, kHoso);
        }
        if (seimitu) seimituSaigo(e, K + 45);
        else ippanSaigo(e, K + 45);
        yoko(e, K + 48, kFuto);
        // Both verticals take their width of 6 from the yoko call just above, so that order
        // matters.
        e.s.line(e.job.PrinLeft, K, e.job.PrinLeft, K + 48);
        e.s.line(e.job.PrinLeft + 181, K, e.job.PrinLeft + 181, K + 48);
        // Set last, so a throw during drawing leaves this block's advance out.
        e.job.InsatuY = K + 48;
    } catch (const std::exception&) {
        e.job.InsatuErrorFlag = true;
        InsatuErrorHyoji(e);
    }
}

}  // namespace

// Lower bounds are inclusive: exactly 0.30 gives the band from 0.30 to 0.45. The trailing wide
// spaces separate the text from the floor specification that ippanSaigo appends.
std::string hensinRituTai(double re) {
    if (re < 0.15) return "0.15未満　　";
    if (re < 0.30) return "0.15以上0.30未満　　";
    if (re < 0.45) return "0.30以上0.45未満　　";
    if (re < 0.60) return "0.45以上0.60未満　　";
    return "0.60以上　　";
}

void IppanHensinRituInsatu(InsatuEnv& e) { hensinBlock(e, false); }
void SeimituHensinRituInsatu(InsatuEnv& e) { hensinBlock(e, true); }

}  // namespace kenmora
