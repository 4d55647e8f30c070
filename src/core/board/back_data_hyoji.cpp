/*
 * Draws one storey's stored underlay rows on the board as lines, circles and texts. Both public
 * draw functions hand a storey and a colour code to one shared routine, which sets the pen and
 * font once and then walks that storey's table. Column 0 of a row selects the shape; the other
 * columns hold its coordinates, style or text.
 */
#include "board/back_data_hyoji.h"

#include <cmath>
#include <string>

#include "draw/bord_draw.h"

namespace kenmora {

using namespace bord;

namespace {

void backData(const BoardDraw& b, int kai, int iroCode) {
    // The adjacent-storey call passes HyojiKai - 1 or + 1, so 0 and 4 can arrive here and draw
    // nothing.
    if (kai < 1 || kai > 3) return;
    const CellTable& t = b.p.BackData[std::size_t(kai)];
    const int last = t.rows() - 1;
    int n = b.p.BackDataSu[std::size_t(kai)];
    // Rows start at 1; the cap keeps a too large stored count inside the table.
    if (n > last) n = last;
    if (n <= 0) return;
    Surface& s = b.s;
    const Rgb c = iro(iroCode);
    s.setFontName(kPGothic);
    s.setFontBold(false);
    s.setLineWidth(1);
    s.setFillStyle(FillStyle::Transparent);
    s.setForeColor(c);
    const double limit = b.settei.DxfMojiSu;  // a fraction kept: 12.5 shows a text of 12
    for (int r = 1; r <= n; ++r) {
        switch (t.toInt(0, r)) {
            case 1:
                s.setLineStyle(backSenSyu(t.num(6, r)));
                s.line(t.num(1, r), t.num(2, r), t.num(3, r), t.num(4, r), c);
                break;
            case 2:
                s.setLineStyle(backSenSyu(t.num(6, r)));
                s.circle(t.num(1, r), t.num(2, r), t.num(3, r), c);
                break;
            case 3: {
                s.setLineStyle(LineStyle::Solid);
                // A stored 200 gives size 3 at HyojiScale 4 and 6 at HyojiScale 2.
                s.setFontSize(0.06 * t.num(3, r) / b.view.HyojiScale);
                const std::string text = t(6, r).text();
                if (double(mojiSu(text)) >= limit) break;
                s.setForeColor(c);
                s.printAt(t.num(1, r), t.num(2, r) + std::fabs(s.textHeight(text)), text);
                break;
            }
            default: break;
        }
    }
    s.setLineStyle(LineStyle::Solid);
}

}  // namespace

LineStyle backSenSyu(double v) {
    if (v == 1) return LineStyle::Dash;
    if (v == 2) return LineStyle::Dot;
    if (v == 3) return LineStyle::DashDot;
    if (v == 4) return LineStyle::DashDotDot;
    return LineStyle::Solid;
}

std::size_t mojiSu(std::string_view utf8) {
    std::size_t n = 0;
    // UTF-8 continuation bytes (10xxxxxx) are passed over: "１階" has 6 bytes and counts 2.
    for (unsigned char ch : utf8)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

void BackDataSenHyoji(const BoardDraw& b) { backData(b, b.HyojiKai, 44); }

void BackDataHyoji(const BoardDraw& b) {
    // Option9: 0 the storey below, 2 the one above, 1 (当階表示) none.
    if (b.d.Option9 == 0) backData(b, b.HyojiKai - 1, 42);
    else if (b.d.Option9 == 2) backData(b, b.HyojiKai + 1, 42);
}

}  // namespace kenmora
