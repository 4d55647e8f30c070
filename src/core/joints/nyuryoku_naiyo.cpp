/*
 * Scans the entity table once to learn which kinds of input are present, then draws them as a
 * ruled table with a mark beside each kind found. The scan fills an array of flags, and the
 * drawing picks them out by fixed index, so the two functions must agree on the numbering. Which
 * rows are listed depends on the project's settings and not on the flags: a listed kind without
 * input simply has no mark.
 */
#include "joints/nyuryoku_naiyo.h"

#include <string>
#include <vector>

namespace kenmora {
namespace {

void centred(Surface& s, double xc, double yc, const std::string& t) {
    // The print position is the text's top left corner, so half the measured size is taken off;
    // the font must be set before this is called.
    s.printAt(xc - s.textWidth(t) / 2, yc - s.textHeight(t) / 2, t);
}
void left(Surface& s, double x, double yc, const std::string& t) { s.printAt(x, yc - s.textHeight(t) / 2, t); }

}  // namespace

std::array<bool, 41> nyuryokuNaiyoFlags(const Project& p) {
    // All flags start false, and indexes the scan does not assign, such as 15 to 19, stay so.
    std::array<bool, 41> f{};
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r) {
        const double k = z.num(col::ZumenSyubetu, r);
        // Sorts a floor by its name, adding a second flag to that of its shape: a square floor
        // named 吹抜 sets both 1 and 14. The match is exact, hence the separate full-width,
        // half-width and mixed-case spellings; any other name, or a cell that is not a string,
        // adds nothing.
        auto floorText = [&] {
            const Cell& c = z(col::ZumenMei, r);
            const std::string t = c.isString() ? c.rawString() : std::string();
            if (t == "Bal") f[11] = true;
            else if (t == "OH" || t == "oh" || t == "Oh" || t == "ＯＨ" || t == "ｏｈ" || t == "Ｏｈ") f[12] = true;
            else if (t == "ポーチ" || t == "ﾎﾟｰﾁ") f[13] = true;
            else if (t == "吹抜") f[14] = true;
        };
        if (k == kind::Hojosen) f[0] = true;
        else if (k == kind::SikakuYuka) f[1] = true, floorText();
        else if (k == kind::SankakuYuka) f[2] = true, floorText();
        else if (k == kind::KoyaMonooki) f[3] = true;
        else if (k == kind::TairyokuKabe) f[4] = true;
        else if (k == kind::SeisinSiguti) f[5] = true;
        else if (k == kind::Tantyu) f[6] = true;
        else if (k == kind::ToshiHasira) f[7] = true;
        else if (k == kind::DesumiHasira) f[8] = true;
        else if (k == kind::Hari) f[9] = true;
        else if (k == kind::HeyasenSyokyo) f[10] = true;
        else if (k == kind::SeisinKabe) f[20] = true;
        else if (k == kind::TareKabe) f[21] = true;
        else if (k == kind::HiutiHari) f[22] = true;
        else if (k == kind::YukaGousei) f[23] = true;
    }
    return f;
}

double NyuryokuNaiyoHyoji(const Project& p, Surface& s) {
    // Makes one drawing unit a twip over the whole surface; the fixed coordinates below rely on
    // it.
    s.setScale(0, 0, s.areaWidthMm() * kTwipsPerMm, s.areaHeightMm() * kTwipsPerMm);
    s.setBackColor(kWhite);
    s.clear();
    s.setFontName("ＭＳ ゴシック");
    s.setLineWidth(1);
    s.setLineStyle(LineStyle::Solid);
    const auto f = nyuryokuNaiyoFlags(p);
    auto rule = [&](double y) { s.line(150, y, 8150, y, kBlack); };

    s.setForeColor(Rgb{0, 0, 255});
    s.setFontSize(12);
    s.setFontBold(true);
    centred(s, 4150, 300, "入 力 内 容 一 覧");
    s.setForeColor(kBlack);
    s.setFontSize(9);
    s.setFontBold(false);

    // y is a running cursor that moves down as rows are drawn. T1 keeps the top of the frame and
    // T2 the line under the subtitle, where the inner column lines start, so that the subtitle
    // spans the full width.
    double y = 600;
    const double T1 = y;
    rule(y);
    y += 200;
    std::string sub = p.SindanHohoNO == 2 ? "精密診断法　" : "一般診断法　";
    sub += p.KohoNO == 2 ? "伝統的構法" : p.KohoNO == 3 ? "枠組壁工法" : "在来軸組構法";
    if (p.SetugoKeisanUMU >= 1) sub += "　接合金物計算";
    centred(s, 4150, y, sub);
    y += 200;
    const double T2 = y;
    rule(y);
    y += 200;
    centred(s, 1650, y, "名　　称");
    centred(s, 4650, y, "部　　位");
    centred(s, 7150, y, "有");

    struct Row {
        const char* text;
        bool mark;
        bool indented = false;
    };
    // Draws a rule, then the group name level with its first row, and further rows 300 apart. The
    // first group has its rule at 1400 and its text at 1600. Indented rows start further right and
    // take ◆ instead of ★. An empty group leaves y unchanged and draws no rule.
    auto group = [&](const char* name, const std::vector<Row>& rows) {
        if (rows.empty()) return;
        y += 200;
        rule(y);
        y += 200;
        centred(s, 1650, y, name);
        bool first = true;
        for (const Row& r : rows) {
            if (!first) y += 300;
            first = false;
            left(s, r.indented ? 4650 : 3650, y, r.text);
            if (r.mark) centred(s, 7150, y, r.indented ? "◆" : "★");
        }
    };
    group("補助線", {{"補助線", f[0]}});
    group("一般床関連", {{"四角床", f[1]},
                         {"三角床", f[2]},
                         {"Bal", f[11], true},
                         {"OH", f[12], true},
                         {"ポーチ", f[13], true},
                         {"吹抜", f[14], true},
                         {"小屋裏物置", f[3]},
                         {"部屋線消去", f[10]}});
    // Optional rows are added only when the project uses the feature, so the table's height varies
    // with the settings.
    std::vector<Row> kabe = {{"耐力壁", f[4]}};
    if (p.SeisinSigutiChk) kabe.push_back({"制震金具（仕口タイプ）", f[5]});
    if (p.SeisinKabeAri) kabe.push_back({"制震金具（壁取付タイプ）", f[20]});
    group("壁関連", kabe);
    std::vector<Row> hasira = {{"単柱", f[6]}};
    if (p.KaisuNO >= 1) hasira.push_back({"通し柱", f[7]});
    if (p.SetugoKeisanUMU >= 1) hasira.push_back({"出隅柱", f[8]});
    group("柱関連", hasira);
    if (p.SetugoKeisanUMU >= 1 || p.KohoNO == 2) {
        std::vector<Row> hari;
        if (p.SetugoKeisanUMU >= 1) hari.push_back({"梁", f[9]});
        if (p.KohoNO == 2) hari.push_back({"垂れ壁", f[21]});
        group("梁関連", hari);
    }
    if (p.SindanHohoNO == 2) group("床剛性関連", {{"床剛性", f[23]}, {"火打ち梁", f[22]}});
    if (p.SetugoKeisanUMU >= 1)
        group("通り芯", {{"Ｘ方向", p.TorisinSuY >= 1}, {"Ｙ方向", p.TorisinSuX >= 1}, {"斜め方向", p.NanameTorisinSu >= 1}});
    y += 200;
    rule(y);
    // The vertical lines come last because their lower end is known only after every group has
    // moved y.
    s.line(150, T1, 150, y, kBlack);
    s.line(8150, T1, 8150, y, kBlack);
    s.line(3150, T2, 3150, y, kBlack);
    s.line(6150, T2, 6150, y, kBlack);
    return y + 300;
}

}  // namespace kenmora
