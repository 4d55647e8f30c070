/*
 * Draws one half of the wall specification table, twenty rows of the forty, straight from
 * KabeSiyoData onto a surface. Every row is a band placed by kabeSiyoGyoTop, and all lines,
 * captions and values are offsets from that top, as are the button positions. The drawing only
 * reads the project, so it shows what the editing panels last stored.
 */
#include "survey/kabe_siyo_hyo.h"

#include <string>
#include <string_view>

#include "base/vb.h"
#include "draw/surface.h"
#include "model/project.h"
#include "calc/kabe_siyo.h"

namespace kenmora {

namespace {

constexpr Rgb kAka{255, 0, 0};
constexpr Rgb kAo{0, 0, 255};

const char* const kMaru[20] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                               "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};
const char* const kAlpha[20] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ", "Ｉ", "Ｊ",
                                "Ｋ", "Ｌ", "Ｍ", "Ｎ", "Ｏ", "Ｐ", "Ｑ", "Ｒ", "Ｓ", "Ｔ"};

enum class Anchor { Left, Centre, Right };

// A text vertically centred on the line's middle y.
void text(Surface& s, double x, double y, std::string_view t, Anchor a, Rgb colour) {
    if (t.empty()) return;
    const double w = s.textWidth(t);
    const double h = s.textHeight(t);
    double left = x;
    if (a == Anchor::Centre) left = x - w / 2;
    if (a == Anchor::Right) left = x - w;
    s.setForeColor(colour);
    s.printAt(left, y - h / 2, t);
}

// Codes without a label, 0 among them, give an empty string, which text then skips.
std::string nchiLabel(int code) {
    switch (code) {
        case 1: return "30*90 片";
        case 3: return "30*90 タスキ";
        case 4: return "45*90 片";
        case 6: return "45*90 タスキ";
        case 7: return "90*90 片";
        case 9: return "90*90 タスキ";
        default: return "";
    }
}

}  // namespace

// Bands are 1700 apart and 1600 high, leaving a gap of 100: row 2 starts at 3600.
double kabeSiyoGyoTop(int k) { return 200 + 1700.0 * k; }

// Centres the button on the total line, whose middle is 1400 below the band's top: row 0 gives
// 1450.
double kabeSiyoButtonTop(int k) { return kabeSiyoGyoTop(k) + 1400 - kKabeSiyoButtonHeight / 2; }

// row must be 0 to 39, as nothing is checked here; 23 gives Ｄ.
const char* kabeSiyoGyoMei(int row) { return row < 20 ? kMaru[row] : kAlpha[row - 20]; }

void KabeSiyoHyoHyoji(const Project& p, Surface& s, int half) {
    using namespace siyo;
    const CellTable& t = p.KabeSiyoData;
    const bool seimitu = p.SindanHohoNO != 1;
    s.setFontName("ＭＳ ゴシック");
    s.setFontSize(9);
    s.setFontBold(false);
    s.setLineWidth(1);
    s.setLineStyle(LineStyle::Solid);
    s.setForeColor(kBlack);
    for (int k = 0; k < 20; ++k) {
        // Half 1 begins at row 20, so its k = 3 is row 23, while the place on the board still
        // follows k.
        const int row = 20 * half + k;
        const double T = kabeSiyoGyoTop(k);
        for (double y : {T, T + 300, T + 600, T + 900, T + 1200, T + 1600}) s.line(100, y, 10800, y, kBlack);
        for (double x : {100.0, 7100.0, 8600.0, 9400.0, 10800.0}) s.line(x, T, x, T + 1600, kBlack);
        // The caption divider stops above the total line, which has its own divider at 6300.
        s.line(1600, T, 1600, T + 1200, kBlack);
        s.line(6300, T + 1200, 6300, T + 1600, kBlack);
        // Strikes out the rate cells that never hold a value: outer, inner and total. The frame
        // line at T + 600 is left open for the rate.
        if (seimitu)
            for (double top : {T + 300, T + 900, T + 1200}) {
                const double bottom = top == T + 1200 ? T + 1600 : top + 300;
                s.line(9400, top, 8600, bottom, kBlack);
            }

        const bool siyoChu = siyoNum(t, SiyoKijunTairyoku, row) > 0;
        const double head = T + 150;
        text(s, 850, head, "壁 仕 様", Anchor::Centre, kBlack);
        // Only the row mark is larger; the size goes back at once because later texts are measured
        // with it.
        s.setFontSize(10.5);
        text(s, 1800, head, row < 20 ? kMaru[row] : kAlpha[row - 20], Anchor::Left, siyoChu ? kAka : kBlack);
        s.setFontSize(9);
        const double bairitu = siyoNum(t, SiyoKabeBairitu, row);
        // The magnification and brace label are shown only while the joint calculation is on, even
        // if the row holds them.
        if (bairitu > 0 && p.SetugoKeisanUMU != 0) {
            text(s, 4500, head, "壁倍率= " + vb::Format(bairitu, "0.00"), Anchor::Left, kAo);
            text(s, 5800, head, nchiLabel(int(siyoNum(t, SiyoNchiSujikaiNO, row))), Anchor::Left, kAo);
        }
        text(s, 7850, head, "基準耐力(kN/m)", Anchor::Centre, kBlack);
        if (seimitu) {
            text(s, 9000, head, "低減率", Anchor::Centre, kBlack);
            text(s, 10150, head, "剛性(kN/rad/m)", Anchor::Centre, kBlack);
        }

        struct Line {
            const char* caption;
            int name, tairyoku, gosei;
            double y;
        };
        const Line lines[3] = {{"外壁要素", SiyoGaihekiYoso, SiyoGaihekiTairyoku, SiyoGaihekiGosei, T + 450},
                               {"軸組要素", SiyoJikugumiYoso, SiyoJikugumiTairyoku, SiyoJikugumiGosei, T + 750},
                               {"内壁要素", SiyoNaihekiYoso, SiyoNaihekiTairyoku, SiyoNaihekiGosei, T + 1050}};
        for (const Line& l : lines) {
            text(s, 850, l.y, l.caption, Anchor::Centre, kBlack);
            text(s, 1800, l.y, t(l.name, row).text(), Anchor::Left, kAo);
            const double q = siyoNum(t, l.tairyoku, row);
            if (q > 0) text(s, 8000, l.y, vb::Format(q, "0.00"), Anchor::Right, kAo);
            // The reduction rate belongs to the frame element, so it is printed on that line
            // alone.
            if (l.name == SiyoJikugumiYoso) {
                const double r = siyoNum(t, SiyoTeigenRitu, row);
                if (r > 0) text(s, 9000, l.y, vb::Format(r, "0.0"), Anchor::Centre, kAo);
            }
            // Stiffness is printed as the cell's own text, without the two-decimal format used for
            // strength.
            if (siyoNum(t, l.gosei, row) > 0) text(s, 10300, l.y, t(l.gosei, row).text(), Anchor::Right, kAo);
        }
        const double sum = T + 1400;
        text(s, 6700, sum, "合　計", Anchor::Centre, kBlack);
        const double q = siyoNum(t, SiyoKijunTairyoku, row);
        if (q > 0) text(s, 8000, sum, vb::Format(q, "0.00"), Anchor::Right, kAka);
        if (siyoNum(t, SiyoKijunGosei, row) > 0) text(s, 10300, sum, t(SiyoKijunGosei, row).text(), Anchor::Right, kAka);
    }
    s.setForeColor(kBlack);
}

}  // namespace kenmora
