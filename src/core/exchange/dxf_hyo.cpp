// The tables of the DXF plan of storey 1: the wall specification tables (①..⑳ and Ａ..Ｔ) and the
// damper table, drawn in absolute drawing coordinates beside the plan, downwards from their top.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/vb.h"
#include "exchange/dxf_heimen.h"
#include "model/project.h"
#include "calc/kabe_siyo.h"

namespace kenmora::dxf {

namespace {

// Text placement inside a table: x relative to X0, y relative to Y0 (the top at entry).
struct Hyo {
    // The writer and the cursor are references, so a change to c.H here is seen by the caller. Y0
    // is a copy of the top: cell offsets keep counting from it after c.y has been moved.
    DxfKaki& w;
    HyoCursor& c;
    double Y0;
    // The width factor used to estimate text widths for alignment: the cursor's own for CAD type
    // 0, otherwise 1.0.
    double k() const { return w.cadType() == 0 ? c.W : 1.0; }

    // Takes absolute drawing coordinates, unlike the helpers below, which add X0 and Y0
    // themselves. Group codes 10 and 20 are the position, 40 the height and 1 the text.
    void moji(double x, double y, const std::string& t, double height) {
        w.hyoMojiKaisi();
        w.gyo(" 10");
        w.suti(x);
        w.gyo(" 20");
        w.suti(y);
        w.gyo(" 40");
        w.suti(height);
        w.gyo("  1");
        w.moji(t);
        w.hyoMojiSyuryo(c.W);
    }
    void left(double a, double y, const std::string& t) { moji(c.X0 + a, Y0 + y, t, c.H); }
    // Counts a character as wide as it is high, times k(). "番号" at height 250 and factor 0.8 is
    // taken as 400 wide and starts at 750 - 200 = 550.
    void centred(double m, double y, const std::string& t) {
        moji(c.X0 + m - double(vb::Len(t)) * c.H * k() / 2, Y0 + y, t, c.H);
    }
    // Centres text whose characters are half as wide as they are high, hence the quarter: "kN/m"
    // around 15000 starts at 14800 with height 250 and factor 0.8.
    void unit(double m, double y, const std::string& t) {
        moji(c.X0 + m - double(vb::Len(t)) * c.H * k() / 4, Y0 + y, t, c.H);
    }
    // Right-aligned in a ten-character field ending on m; a longer text keeps the field's right
    // edge. `after` follows the placed text (a closing parenthesis past the field).
    void right(double m, double y, const std::string& t, const std::string& after = "") {
        // Padding with blanks lets one start position serve texts of up to ten characters. At
        // height 250 and factor 0.8 the field starts 1000 left of m; "5.20" gets six blanks in
        // front, and half-width characters of 100 each then end on m.
        const std::size_t n = vb::Len(t);
        const std::size_t f = n < 10 ? 10 : n;
        const std::string padded = std::string(f - n, ' ') + t;
        moji(c.X0 + m + (5.0 - double(f)) * c.H * k(), Y0 + y, padded + after, c.H);
    }
    void title(const std::string& t) {
        w.hyoMojiKaisi();
        w.gyo(" 10");
        // The start does not depend on the title's length; at factor 0.8 it is (18000 - 2240) / 2
        // = 7880 from the left edge. The height is a fixed 400, whatever c.H holds.
        w.suti(c.X0 + (18000 - 2800 * k()) / 2);
        w.gyo(" 20");
        w.suti(Y0 - 400);
        w.gyo(" 40");
        w.gyo("400");
        w.gyo("  1");
        w.moji(t);
        w.hyoMojiSyuryo(c.W);
    }
    // Lines on layer 11: across the width at y, or between two points.
    void rule(double y, int colour) { sen(0, y, 18100, y, colour); }
    void sen(double xa, double ya, double xb, double yb, int colour) {
        w.line("11", "CONTINUOUS", colour, c.X0 + xa, Y0 + ya, c.X0 + xb, Y0 + yb);
    }
};

double num(const Project& p, int field, int row) { return siyoNum(p.KabeSiyoData, field, row); }
// Gives the cell as stored, so stiffness values printed through it keep their own number of
// decimals, while strengths are formatted to two.
std::string text(const Project& p, int field, int row) { return p.KabeSiyoData(field, row).text(); }

const char* const kMaru[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                             "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};
const char* const kEiji[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ", "Ｉ", "Ｊ",
                             "Ｋ", "Ｌ", "Ｍ", "Ｎ", "Ｏ", "Ｐ", "Ｑ", "Ｒ", "Ｓ", "Ｔ"};

// Codes not listed, 2, 5 and 8 among them, give an empty text. The leading wide space separates
// the words from the multiplier they are appended to.
const char* sujikaiMoji(double code) {
    if (code == 1) return "　30*90 片筋かい";
    if (code == 3) return "　30*90 タスキ掛";
    if (code == 4) return "　45*90 片筋かい";
    if (code == 6) return "　45*90 タスキ掛";
    if (code == 7) return "　90*90 片筋かい";
    if (code == 9) return "　90*90 タスキ掛";
    return "";
}

// The frame cells of a present specification on its frame line F.
void jikugumiCells(Hyo& t, const Project& p, int row, bool seimitu, double F) {
    using namespace siyo;
    const double S = num(p, SiyoJikugumiTairyoku, row), K = num(p, SiyoJikugumiGosei, row);
    const double tanbu = num(p, SiyoSujikaiTanbuNO, row);
    if (!seimitu) {
        if (S > 0) t.right(15300, F, vb::Format(S, "0.00"));
        return;
    }
    // Without one of the three joint grades there is no reduction to show, so the plain values go
    // on the frame line.
    if (tanbu != 1 && tanbu != 2 && tanbu != 3) {
        if (S > 0) t.right(15300, F, vb::Format(S, "0.00"));
        if (K > 0) t.right(17300, F, text(p, SiyoJikugumiGosei, row));
        return;
    }
    const double r = num(p, SiyoTeigenRitu, row);
    // Only the brace part of an earthen wall with a brace is reduced, as the wall list reduces it.
    const SujikaiTeigenTi teigen = sujikaiTeigenTi(text(p, SiyoJikugumiYoso, row), S, K, r);
    // Two lines have to fit where one normally stands, so the height drops to 180. This changes
    // the shared cursor, and the reset at the end keeps the cells that follow at 250.
    t.c.H = 180;
    t.left(11500, F + 160, tanbu == 1 ? "2.0倍用金物以上" : tanbu == 2 ? "1.5倍用金物" : "釘打ち(2-N75程度)以下");
    t.left(11500, F - 110, "接合仕様低減係数：" + vb::Format(r, "0.0"));
    if (S > 0) {
        // The opening parenthesis counts as part of the field and the closing one is placed after
        // it, so the digits line up with the reduced value below.
        t.right(15300, F + 160, "(" + vb::Format(S, "0.00"), ")");
        t.right(15300, F - 110, vb::Format(teigen.tairyoku, "0.00"));
    }
    if (K > 0) {
        t.right(17300, F + 160, "(" + text(p, SiyoJikugumiGosei, row), ")");
        t.right(17300, F - 110, vb::CStr(teigen.gosei));
    }
    t.c.H = 250;
}

}  // namespace

// Draws twenty blocks whether filled or not, so the table has a fixed height of 41300 below c.y.
// On return c.y is the bottom rule; a caller placing another table beside it must set the top
// again.
void DxfKabeSiyoHyo(DxfKaki& w, const Project& p, HyoCursor& c, int first) {
    using namespace siyo;
    c.H = 250;
    c.W = 0.8;
    Hyo t{w, c, c.y};
    const bool seimitu = p.SindanHohoNO == sindan::Seimitu;
    t.title("壁仕様一覧");
    t.left(11000, -800, seimitu ? "※基準耐力の合計が、14kNを超える場合は、14kNとする"
                                : "※基準耐力の合計が、10kNを超える場合は、10kNとする");
    t.rule(-900, 5);
    c.ueY = t.Y0 - 900;
    t.centred(750, -1325, "番号");
    t.centred(2250, -1325, "位置");
    t.centred(8000, -1325, "工　　　　法");
    t.centred(15000, -1325, "基準耐力");
    if (seimitu) t.centred(17000, -1325, "基準剛性");
    t.unit(15000, -1625, "kN/m");
    if (seimitu) t.unit(17000, -1625, "kN/rad/m");

    // Zero and negative values leave the cell blank. The last argument chooses the stored text
    // over two decimals.
    auto rightIf = [&](double m, double y, int row, int field, bool stored) {
        if (num(p, field, row) > 0) t.right(m, y, stored ? text(p, field, row) : vb::Format(num(p, field, row), "0.00"));
    };
    for (int i = 0; i < 20; ++i) {
        const int row = first + i;
        // b is the base of block i, and blocks are 1975 high. For i = 0, b is -1625 and the total
        // stands at -3600, which is the base of the next block; its upper rule follows 175 lower.
        const double b = -1625 - 1975.0 * i;
        const bool ari = num(p, SiyoKijunTairyoku, row) > 0;
        t.rule(b - 175, 4);
        if (ari) {
            t.centred(2250, b - 575, "外");
            t.left(3500, b - 575, text(p, SiyoGaihekiYoso, row));
            rightIf(15300, b - 575, row, SiyoGaihekiTairyoku, false);
            if (seimitu) rightIf(17300, b - 575, row, SiyoGaihekiGosei, true);

            t.centred(750, b - 975, first == 0 ? kMaru[i] : kEiji[i]);
            t.centred(2250, b - 975, "中");
            t.left(3500, b - 975, text(p, SiyoJikugumiYoso, row));
            jikugumiCells(t, p, row, seimitu, b - 975);

            t.centred(2250, b - 1375, "内");
            t.left(3500, b - 1375, text(p, SiyoNaihekiYoso, row));
            rightIf(15300, b - 1375, row, SiyoNaihekiTairyoku, false);
            if (seimitu) rightIf(17300, b - 1375, row, SiyoNaihekiGosei, true);
        }
        // Drawn for blank blocks too, and from 1500 on, so that the number column stays one cell
        // per block.
        t.sen(1500, b - 1550, 18100, b - 1550, 4);
        if (ari) {
            const double y = b - 1975;
            // With the joint calculation on, the label of the total moves right to make room for
            // the multiplier text at 3500.
            if (p.SetugoKeisanUMU == 0) {
                t.centred(2250, y, "合計");
            } else {
                t.centred(13250, y, "合計");
                const double bairitu = num(p, SiyoKabeBairitu, row);
                if (bairitu > 0)
                    t.left(3500, y, "壁倍率= " + vb::Format(bairitu, "0.00") + sujikaiMoji(num(p, SiyoNchiSujikaiNO, row)));
            }
            t.right(15300, y, vb::Format(num(p, SiyoKijunTairyoku, row), "0.00"));
            if (seimitu) rightIf(17300, y, row, SiyoKijunGosei, true);
        }
    }
    // Equals the last total line less 175: -1625 - 1975 * 20 - 175. Changing the block height or
    // the number of blocks means changing this too.
    const double bottom = -41300;
    t.rule(bottom, 5);
    const double top = c.ueY - t.Y0;
    t.sen(0, top, 0, bottom, 5);
    for (double x : {1500.0, 3000.0, 14000.0, 16000.0}) t.sen(x, top, x, bottom, 4);
    t.sen(18100, top, 18100, bottom, 5);
    c.y = t.Y0 + bottom;
}

// Looks at the rows of every storey and skips those without a name or with a strength of zero.
// Products are compared as text, so strengths "5.0" and "5.00" make two entries.
std::vector<SeisinSeihin> seisinSeihinList(const Project& p) {
    std::vector<SeisinSeihin> out;
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(z, p.ZumenDataSu);
    for (int r = 1; r <= n; ++r) {
        if (z.num(col::ZumenSyubetu, r) != kind::SeisinKabe) continue;
        SeisinSeihin s{z(col::ZumenMei, r).text(), z(14, r).text(), z(15, r).text()};
        if (s.mei.empty() || vb::Val(s.tairyoku) == 0) continue;
        bool onaji = false;
        for (const SeisinSeihin& o : out)
            onaji = onaji || (o.mei == s.mei && o.tairyoku == s.tairyoku && o.gosei == s.gosei);
        if (!onaji) out.push_back(std::move(s));
    }
    return out;
}

void DxfSeisinHyo(DxfKaki& w, const Project& p, HyoCursor& c) {
    const bool seimitu = p.SindanHohoNO == sindan::Seimitu;
    // Counters (direction 0 X / 1 Y, mounting 0 one place / 1 pair, storey 1..3).
    int kazu[2][2][4] = {};
    bool siguti = false;
    if (p.SeisinSigutiChk) {
        const CellTable& z = p.ZumenData;
        const int n = zumenGyoSu(z, p.ZumenDataSu);
        for (int r = 1; r <= n; ++r) {
            if (z.num(col::ZumenSyubetu, r) != kind::SeisinSiguti) continue;
            const double s = z.num(col::ZumenKai, r), code = z.num(col::SigutiHaiti, r);
            // The storey becomes an array index below, so other values, fractions included, are
            // dropped first.
            if (s != 1 && s != 2 && s != 3) continue;
            int d = -1, m = -1;
            // Odd codes count for X and even ones for Y; from 4 on they are pairs. Code 6 on
            // storey 2 raises kazu[1][1][2].
            if (code == 1 || code == 3) d = 0, m = 0;
            else if (code == 5 || code == 7) d = 0, m = 1;
            else if (code == 0 || code == 2) d = 1, m = 0;
            else if (code == 4 || code == 6) d = 1, m = 1;
            if (d < 0) continue;
            ++kazu[d][m][int(s)];
            siguti = true;
        }
    }
    const std::vector<SeisinSeihin> seihin = p.SeisinKabeAri ? seisinSeihinList(p) : std::vector<SeisinSeihin>{};
    // Leaves before the cursor is touched or a line is written.
    if (!siguti && seihin.empty()) return;

    c.H = 250;
    c.W = 0.8;
    Hyo t{w, c, c.y};
    // Offset of the top of the wall-mounted part: -500 when it stands alone, -6000 when it follows
    // the joint-type part.
    double T = -500;
    if (siguti) {
        t.title("制震金具一覧");
        t.rule(-600, 5);
        c.ueY = t.Y0 - 600;
        t.left(1500, -1050, "制震金具（仕口タイプ）");
        t.left(9000, -1050, p.SeisinSigutiMei);
        t.rule(-1250, 4);
        c.retuUeY = t.Y0 - 1250;
        t.centred(750, -1700, "凡例");
        t.centred(3750, -1700, "取付個数/記号");
        t.centred(8000, -1700, "Ｘ方向設置箇所");
        t.centred(12000, -1700, "Ｙ方向設置箇所");
        t.centred(15000, -1550, "基準耐力");
        t.unit(15000, -1850, "kN");
        if (seimitu) {
            t.centred(17000, -1550, "基準剛性");
            t.unit(17000, -1850, "kN/rad");
        }
        t.rule(-1900, 4);
        static const char* const kKai[] = {"", "１階：", "２階：", "３階："};
        for (int g = 0; g < 2; ++g) {
            // Storeys run downwards 3, 2, 1 in steps of 600. The first group's lines are at -2325,
            // -2925 and -3525, and the second group lies 1800 lower.
            const double top = g == 0 ? -2325 : -4125;
            auto cells = [&](int s, double y) {
                if (kazu[0][g][s] > 0) {
                    t.left(6500, y, kKai[s]);
                    t.centred(9000, y, std::to_string(kazu[0][g][s]));
                }
                if (kazu[1][g][s] > 0) {
                    t.left(10500, y, kKai[s]);
                    t.centred(13000, y, std::to_string(kazu[1][g][s]));
                }
            };
            cells(3, top);
            t.sen(6000, top - 175, 14000, top - 175, 4);
            const double L = top - 600;
            const char* layer = g == 0 ? "20" : "21";
            const int colour = g == 0 ? 4 : 1;
            // The legend repeats the layer and colour that sigutiKigo gives the marks on the plan,
            // so it calls the writer directly instead of sen, which is fixed to layer 11.
            w.line(layer, "CONTINUOUS", colour, c.X0 + 800, t.Y0 + L + 325, c.X0 + 800, t.Y0 + L - 75);
            w.line(layer, "CONTINUOUS", colour, c.X0 + 600, t.Y0 + L + 125, c.X0 + 800, t.Y0 + L - 75);
            w.line(layer, "CONTINUOUS", colour, c.X0 + 600, t.Y0 + L + 125, c.X0 + 800, t.Y0 + L + 325);
            t.unit(3750, L, g == 0 ? "上下１個" : "上下２個");
            cells(2, L);
            // The project holds values for one damper, so a pair shows double: 3.5 is printed as
            // 7.00.
            const double f = g == 0 ? 1 : 2;
            t.right(15300, L, vb::Format(f * p.SeisinSigutiTairyoku, "0.00"));
            if (seimitu) t.right(17300, L, vb::CStr(f * p.SeisinSigutiGosei));
            t.sen(6000, L - 175, 14000, L - 175, 4);
            cells(1, L - 600);
            if (g == 0) t.rule(-3700, 4);
        }
        const double bottom = -5500;
        t.rule(bottom, 5);
        t.sen(0, c.ueY - t.Y0, 0, bottom, 5);
        for (double x : {1500.0, 6000.0, 10000.0, 14000.0, 16000.0}) t.sen(x, c.retuUeY - t.Y0, x, bottom, 4);
        t.sen(18100, c.ueY - t.Y0, 18100, bottom, 5);
        T = bottom - 500;
    }
    // The cells below still count from t.Y0, which this does not change; T is therefore part of
    // their offsets.
    c.y = t.Y0 + T;
    if (seihin.empty()) return;

    t.rule(T, 5);
    c.ueY = t.Y0 + T;
    t.left(1500, T - 450, "制震金具（壁取付タイプ）");
    t.rule(T - 650, 4);
    c.retuUeY = t.Y0 + T - 650;
    t.centred(750, T - 1100, "凡例");
    t.centred(7750, T - 1100, "製　品　名");
    t.centred(15000, T - 950, "基準耐力");
    t.unit(15000, T - 1250, "kN");
    if (seimitu) {
        t.centred(17000, T - 950, "基準剛性");
        t.unit(17000, T - 1250, "kN/rad");
    }
    t.rule(T - 1300, 4);
    const double P = T - 1725;
    // One diamond, 600 wide and 300 high, serves as the legend for the whole product list.
    t.sen(450, P + 125, 750, P + 275, 4);
    t.sen(450, P + 125, 750, P - 25, 4);
    t.sen(1050, P + 125, 750, P + 275, 4);
    t.sen(1050, P + 125, 750, P - 25, 4);
    // At least ten rows are ruled, and more when there are more products.
    const std::size_t gyo = seihin.size() < 10 ? 10 : seihin.size();
    double y = P;
    for (std::size_t i = 0; i < gyo; ++i) {
        y = P - 600.0 * double(i);
        if (i > 0) t.sen(1500, y + 175, 18100, y + 175, 4);
        // The loop goes on past the last product because blank rows still need their rules and y
        // has to reach the final row. With T = -500 and ten rows, y ends at -7625 and the bottom
        // rule is at -7800.
        if (i >= seihin.size()) continue;
        const SeisinSeihin& s = seihin[i];
        t.left(2500, y, s.mei);
        t.right(15300, y, vb::Format(vb::Val(s.tairyoku), "0.00"));
        if (seimitu) t.right(17300, y, s.gosei);
    }
    const double bottom = y - 175;
    t.rule(bottom, 5);
    t.sen(0, c.ueY - t.Y0, 0, bottom, 5);
    for (double x : {1500.0, 14000.0, 16000.0}) t.sen(x, c.retuUeY - t.Y0, x, bottom, 4);
    t.sen(18100, c.ueY - t.Y0, 18100, bottom, 5);
    c.y = t.Y0 + bottom;
}

}  // namespace kenmora::dxf
