// 建　築　物　概　要 (report forms 1, 3, 4) and 建物概要 of the prefecture's form: who asked,
// which building, the conditions of the diagnosis, the floor areas and the ground classes. One
// implementation with the form as a parameter; the prefecture's form differs only where noted.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/vb.h"
#include "print/page_frame.h"
#include "print/pages/survey_kit.h"
#include "print/pages/survey_pages.h"
#include "survey/utiwake.h"

namespace kenmora {

namespace {

using namespace survey_print;

// Prints the building outline page for two forms that share one path. outlinePage draws the frame,
// then the outline table, one of two floor-area tables and the ground classes, in that order. The
// tables have no fixed height: each starts from InsatuY, advances it while printing and draws its
// vertical rules once the bottom is known. The contents of the outline and of the area breakdown
// are first built as row lists from the project, where the form, the diagnosis method and the
// number of storeys decide which rows exist, and are then laid out by separate functions.
enum class Form { General, Prefecture };

// One text of an outline row: x, its line within the row (0 first, 4 mm apart), the proportional
// face or the report font.
struct Item {
    // Items of one line need rising x values only in effect, not in list order, because printItem
    // searches the whole row for the next one.
    double x;
    int line;
    std::string text;
    // Set for texts with Roman numerals; such an item is printed without a right-hand limit.
    bool proportional = false;
};
// An outline row: label, its texts and its number of text lines. Snow detail rows (general form,
// precise method with the building-code strength) are 6-mm sub-rows under thin rules from x 45.
struct OutlineRow {
    std::string label;
    std::vector<Item> items;
    // Has to match the highest line used by the items plus one, since the row's height is computed
    // from it.
    int lines = 1;
    std::vector<std::vector<Item>> subRows;
};

// The factors are doubles, so they are compared with a small tolerance instead of exact equality.
bool near(double a, double b) { return std::fabs(a - b) < 1e-9; }

// KaisuNO starts at 0 for a single storey; storey loops and arrays here start at 1.
int storeys(const Project& p) { return p.KaisuNO + 1; }

// Required-strength method of the general method.
std::string hituyoGeneral(const Project& p) {
    const int n = storeys(p);
    // A single storey is settled first, whatever method number is stored.
    if (n == 1) return "床面積より算定";
    if (p.HituyoTairyokuHohoNO == 2 || (p.HituyoTairyokuHohoNO == 3 && !p.Hitai1Chk))
        return "各階床面積を考慮した精算法で算定";
    // Reached with method 3 only when Hitai1Chk is set, because the unset case has already
    // returned the detailed calculation.
    if (p.HituyoTairyokuHohoNO == 3) return n == 2 ? "総２階と想定して床面積より算定" : "総３階と想定して床面積より算定";
    return "";
}

// The shape factor of storey s as the calculation used it.
double keijo(const InsatuEnv& e, int s) {
    const Project& p = e.p;
    // With this check on, the entered factor is final even if it is the smaller one. Otherwise the
    // larger counts: 1.30 calculated against 1.00 entered gives 1.30.
    if (p.survey.Check3[2] == 1) return p.KeijoWarimasiNyuryoku[s];
    return p.KeijoWarimasi[s] > p.KeijoWarimasiNyuryoku[s] ? p.KeijoWarimasi[s] : p.KeijoWarimasiNyuryoku[s];
}

const char* setugoText(int c) {
    switch (c) {
    case 1: return "Ⅰ：平12建告1460号に適合する仕様";
    case 2: return "Ⅱ：羽子板ﾎﾞﾙﾄ、山形ﾌﾟﾚｰﾄVP、かど金物CP-T、CP-L、込み栓";
    case 3: return "Ⅲ：ほぞ差し、釘打ち、かすがい等（構面の両端が、通し柱の場合）";
    case 4: return "Ⅳ：ほぞ差し、釘打ち、かすがい等";
    default: return "";
    }
}

std::string lastCharacter(const std::string& t) {
    if (t.empty()) return {};
    // Starts at the last byte and steps back over UTF-8 continuation bytes, those of the form
    // 10xxxxxx. For Ⅱ, stored as E2 85 A1, it goes back two bytes to E2, so the character is never
    // cut in the middle.
    std::size_t i = t.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) --i;
    return t.substr(i);
}

std::vector<OutlineRow> outlineRows(const InsatuEnv& e, Form form) {
    const Project& p = e.p;
    const auto& d = p.HokokusyoData;
    // Neither flag is set for another method number, and the rows that depend on them are then
    // left out.
    const bool general = p.SindanHohoNO == 1, precise = p.SindanHohoNO == 2;
    const int n = storeys(p);
    std::vector<OutlineRow> rows;
    // The order of the calls is the order on the page. Rows without a second text line can omit
    // the count.
    auto row = [&](std::string label, std::vector<Item> items, int lines = 1) {
        rows.push_back({std::move(label), std::move(items), lines, {}});
    };

    row("建物名称(建築主名)", {{55, 0, d[7].text()}});
    row("建築場所", {{55, 0, d[8].text()}});
    row("申込者名", {{55, 0, d[3].text()}});
    row("住　　所", {{55, 0, d[4].text()}});
    row("竣 工 年", {{55, 0, eraWord(d) + d[11].text() + " 年"},
                     {100, 0, "西暦 " + d[71].text()},
                     {140, 0, "築 " + d[12].text() + " 年"}});
    const char* kaisu[] = {"木造　平家建", "木造　２階建", "木造　３階建"};
    const char* koho[] = {"在来軸組構法", "伝統的構法", "枠組壁工法"};
    // The numbers are checked before they index the word lists; a value out of range prints an
    // empty text but keeps the row.
    row("構造階数", {{55, 0, p.KaisuNO >= 0 && p.KaisuNO <= 2 ? kaisu[p.KaisuNO] : ""},
                     {100, 0, p.KohoNO >= 1 && p.KohoNO <= 3 ? koho[p.KohoNO - 1] : ""}});
    const char* omosa = p.TatemonoSiyoNO == 0 ? "軽い建物" : p.TatemonoSiyoNO == 1 ? "重い建物" : "非常に重い建物";
    row("建物仕様", {{55, 0, omosa},
                     {100, 0, "屋根：" + p.SekeisyaData[14].text()},
                     {100, 1, "外壁：" + p.SekeisyaData[15].text()}},
        2);
    // True only for the precise method with the building-code strength. It switches on the
    // detailed snow data further down.
    const bool codeMethod = precise && p.HituyoTairyokuHohoNO == 1;
    // The prefecture's form has this row under the general method only.
    if (general || (precise && form == Form::General)) {
        std::string r8 = general                          ? hituyoGeneral(p)
                         : p.HituyoTairyokuHohoNO == 1 ? "建築基準法に準じて求める方法"
                         : p.HituyoTairyokuHohoNO == 2 ? "略算による必要耐力表を用いる方法"
                                                       : "";
        row("必要耐力の算定法", {{55, 0, r8}});
    }
    if (general) {
        std::string r9 = p.KohoNO == 2          ? "垂れ壁付独立柱または垂れ壁・腰壁付独立柱として耐力を算定する"
                         : p.YuKaikoKabeChk ? "有開口壁長より耐力として算定する"
                                            : "無開口壁率より耐力として算定する";
        row("その他耐力の算定法", {{55, 0, r9}});
        row("耐力要素配置の検討", {{55, 0, p.HituyoTairyokuHohoNO == 2   ? "壁耐力から剛心を求めた偏心率による"
                                         : p.HituyoTairyokuHohoNO == 3 ? "４分割法における充足率による"
                                                                       : ""}});
    }
    // The row exists only for a factor above 1, and its text stays blank unless the factor is 1.5
    // or 1.25.
    if (p.KozotaiKeisu > 1)
        row("官庁施設耐震安全性", {{55, 0, near(p.KozotaiKeisu, 1.5)    ? "Ⅰ類　　係数 = 1.5"
                                         : near(p.KozotaiKeisu, 1.25) ? "Ⅱ類　　係数 = 1.25"
                                                                      : ""}});
    // Stays empty when the factor matches none of the listed values, so 0.85 would print no
    // number.
    std::string z;
    for (const auto& [v, t] : {std::pair{1.2, "1.2"}, {1.0, "1.0"}, {0.9, "0.9"}, {0.8, "0.8"}, {0.7, "0.7"}})
        if (near(p.TiikiKeisu, v)) z = t;
    row(form == Form::General ? "地域係数 Ｚ" : "地域係数 Z", {{55, 0, z}});
    // Without the check, 1.00 is printed regardless of the stored factor.
    row("軟弱地盤割増", {{55, 0, p.survey.Check3[0] == 1 ? F2(p.NanjakuJibanKeisu) : std::string("1.00")}});
    // One line holds all storeys, and each upper storey is appended only if the building has it.
    std::string r14 = "１階： " + F2(keijo(e, 1));
    if (n >= 2) r14 += "　　　　２階： " + F2(keijo(e, 2));
    if (n >= 3) r14 += "　　　　３階： " + F2(keijo(e, 3));
    row("形状割増係数", {{55, 0, r14}});

    // Snow.
    {
        OutlineRow snow{"積　　雪", {}, 1, {}};
        const char* area = p.SekisetuTiikiNO == 1 ? "一般地域" : p.SekisetuTiikiNO == 2 ? "多雪地域" : "";
        snow.items.push_back({55, 0, area});
        if (p.SekisetuTiikiNO == 2) {
            const std::string depth = "最深積雪量 = " + F2(p.SaisinSekisetu) + " m";
            // The unit weight needs room on the same line, so the depth moves from x 100 to 90
            // here.
            if (form == Form::General && codeMethod) {
                snow.items.push_back({90, 0, depth});
                snow.items.push_back({125, 0, "単位積雪重量 = " + F2(p.KajuNyuryoku2) + " kN/m･㎡"});
            } else {
                snow.items.push_back({100, 0, depth});
            }
        }
        // Does not depend on the snow area: the sub-rows also appear for an ordinary area.
        if (form == Form::General && codeMethod) {
            // The slope is stored as a ratio and printed as rise per ten: 0.4 becomes 4 寸.
            snow.subRows.push_back({{55, 0, "屋根勾配 = " + F2(10 * p.KajuNyuryoku3) + " 寸"},
                                    {90, 0, "軒の出 = " + F3(p.KajuNyuryoku4) + " m"},
                                    {125, 0, "積雪割増荷重 = " + F2(p.KajuNyuryoku1) + " kN/㎡"}});
            snow.subRows.push_back({{55, 0, "地震力と同時に作用する場合の低減係数 : " + F2(p.KajuNyuryoku5)}});
        }
        rows.push_back(std::move(snow));
    }

    // The options are tested from the top, so the first pair with a mark decides the text.
    const auto& o = p.survey.Option12;
    const char* kiso = o[9] || o[10] ? "鉄筋コンクリート基礎"
                       : o[11] || o[12] ? "無筋コンクリート基礎"
                       : o[13] || o[14] ? "玉石基礎"
                       : o[15]          ? "その他の基礎"
                                        : "";
    // Only the final character of the label is taken, the numeral of the foundation class.
    row("基礎形式", {{55, 0, lastCharacter(p.Label6.text(35)), true}, {100, 0, kiso}});
    if (general) {
        const char* numeral[] = {"Ⅰ", "Ⅱ", "Ⅲ"};
        const char* word[] = {"合板", "火打ち＋荒板", "火打ちなし"};
        // Checked once and used for both word lists; an invalid number also drops the remark about
        // the void.
        const bool ok = p.YukaSiyoNO >= 1 && p.YukaSiyoNO <= 3;
        std::string w = ok ? word[p.YukaSiyoNO - 1] : "";
        if (ok && p.Fukinuke4mChk) w += "（4m以上の吹抜有り）";
        row("床 仕 様", {{55, 0, ok ? numeral[p.YukaSiyoNO - 1] : "", true}, {100, 0, w}});
    }
    if (p.KohoNO == 2 && numberOf(d[53]) > 0)
        row("柱 仕 様", {{55, 0, "主要な柱径 = " + d[53].text() + " cm 以上"}});
    {
        std::vector<Item> items;
        if (general || n == 1) {
            items.push_back({55, 0, setugoText(p.SetugoSiyoKai[1]), true});
        } else {
            const char* word[] = {"", "１階　", "２階　", "３階　"};
            for (int s = n, line = 0; s >= 1; --s, ++line)
                items.push_back({55, line, std::string(word[s]) + setugoText(p.SetugoSiyoKai[s]), true});
        }
        // Counted before the call, because the items are moved away in it and the order in which
        // arguments are evaluated is not fixed.
        const int lines = static_cast<int>(items.size());
        row("接合部仕様", std::move(items), lines);
    }
    row("１階非木造割増", {{55, 0, near(p.HimokuzoWarimasi, 1.0)   ? "１階が鉄骨造または鉄筋コンクリート造ではない　割増係数 = 1.0"
                                  : near(p.HimokuzoWarimasi, 1.2) ? "１階が鉄骨造または鉄筋コンクリート造である　割増係数 = 1.2"
                                                                  : ""}});
    row("壁耐力低減係数", {{55, 0, p.KabeItiKaisuChk ? "存在する壁位置の階数で、耐力低減係数を採用する。"
                                                     : "どの位置の壁でも、階数に応じた耐力低減係数とする。"}});
    if (precise && form == Form::General)
        row("劣化低減係数", {{55, 0, p.RekkaTeigenHoho && p.KabeItiKaisuChk ? "存在する壁位置の階数で、劣化低減係数を採用する。"
                                                                             : "どの位置の壁でも、階数に応じた劣化低減係数とする。"}});
    // The first setting outranks the second, so when both are on the text says that every length
    // counts.
    row("壁長900mm未満の対応", {{55, 0, p.TanKabeSanteiChk   ? "全ての長さで、耐力を計算する。"
                                        : p.RenKabeSanteiChk ? "900mm未満でも壁が連続している場合、耐力を計算する。"
                                                             : "900mm未満の場合、耐力として計算しない。"}});
    return rows;
}

// An item up to the next item of its line, or the table's right rule: a typed value wider than that
// prints smaller at its place.
void printItem(Sheet& sh, double y, const Item& it, const std::vector<Item>& line) {
    if (it.proportional) {
        sh.leftP(it.x, y, it.text);
        return;
    }
    // The limit is 1 mm before the nearest item to the right on the same line. In the
    // completion-year row, with items at 55, 100 and 140, the first may reach 99 and the last the
    // table's edge at 180.
    double right = 180;
    for (const Item& o : line)
        if (o.line == it.line && o.x > it.x) right = std::min(right, o.x - 1);
    sh.left(it.x, y, it.text, {it.x - 2, right});
}

// The running y relative to the page origin.
double runY(const InsatuJob& j) { return j.InsatuY - j.PrinTop; }

// Row mechanics of the ruled tables: 3 mm down to a row's first text line, 4 mm per further
// line, 3 mm down to the rule that closes the row (the next row's top).
void outlineTable(Sheet& sh, const InsatuEnv& e, Form form) {
    InsatuJob& j = sh.env().job;
    // The frame's top is recorded while InsatuY still points at it; top keeps the same height
    // relative to PrinTop for the rules.
    j.WakuY = j.InsatuY;
    const double top = runY(j);
    sh.hline(0, 180, top, 6);
    // The prefecture's form opens with a line of three reference entries, divided by its own short
    // rules at 90 and 135.
    if (form == Form::Prefecture) {
        const auto& d = e.p.HokokusyoData;
        j.InsatuY += 3;
        sh.left(10, runY(j), "整理番号");
        sh.left(50, runY(j), "市町村名： " + d[454].text());
        sh.left(95, runY(j), "受付年度： " + d[459].text());
        sh.left(140, runY(j), "受付番号： " + d[455].text());
        j.InsatuY += 3;
        sh.hline(0, 180, runY(j), 3);
        sh.vline(90, top, runY(j), 3);
        sh.vline(135, top, runY(j), 3);
    }
    const std::vector<OutlineRow> rows = outlineRows(e, form);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const OutlineRow& r = rows[i];
        j.InsatuY += 3;
        // Fixed for the whole row, as InsatuY moves on while further lines and sub-rows are added.
        const double line0 = runY(j);
        sh.left(10, line0, r.label);
        for (const Item& it : r.items) printItem(sh, line0 + 4 * it.line, it, r.items);
        // One line makes a row of 6 mm and two lines make 10 mm.
        j.InsatuY += 4 * (r.lines - 1);
        for (const auto& sub : r.subRows) {
            // Each sub-row adds 6 mm: 3 down to its rule and 3 more to its text. The closing 3 mm
            // after the loop belong to the last one.
            j.InsatuY += 3;
            sh.hline(45, 180, runY(j), 3);
            j.InsatuY += 3;
            for (const Item& it : sub) printItem(sh, runY(j), it, sub);
        }
        j.InsatuY += 3;
        sh.hline(0, 180, runY(j), i + 1 == rows.size() ? 6 : 3);
    }
    // Drawn after the rows, when the bottom is known. The rule at 45 runs through the prefecture's
    // opening line too.
    sh.vline(0, top, runY(j), 6);
    sh.vline(180, top, runY(j), 6);
    sh.vline(45, top, runY(j), 3);
}

// A cell of the floor-area breakdown.
struct AreaCell {
    enum Kind { Empty, Value, Dash, Bracketed } kind = Empty;
    double v = 0;
    int actualField = 0;  // 17 or 18: the actual area printed after it in brackets (general form)
};
struct AreaRow {
    const char* label;
    // Marks areas that are subtracted; the prefecture's form prints them with a minus sign.
    bool deduction;
    // Index 0 is unused so that the storey number can be the index.
    AreaCell cell[4];  // storeys 1..3
};

std::vector<AreaRow> areaRows(const Project& p, Form form, bool* koryoNasiRow) {
    const int n = storeys(p);
    const AreaCell dash{AreaCell::Dash};
    auto val = [](double v, int actual = 0) { return AreaCell{AreaCell::Value, v, actual}; };
    std::vector<AreaRow> rows;
    auto add = [&](const char* label, bool deduction, AreaCell c1, AreaCell c2, AreaCell c3) {
        AreaRow r{label, deduction, {{}, c1, c2, c3}};
        // Clears the cells above the top storey, so callers may pass values or dashes for all
        // three storeys.
        for (int s = n + 1; s <= 3; ++s) r.cell[s] = {};
        rows.push_back(r);
    };
    add("必要耐力用床面積", false, val(p.UtiwakeHituyoMenseki[1]), val(p.UtiwakeHituyoMenseki[2]),
        val(p.UtiwakeHituyoMenseki[3]));
    // Rows for storage, balcony, overhang, porch and void are deductions between the
    // required-strength area and the diagnosis area at the end.
    add("小屋裏物置面積", true, val(p.UtiwakeKoyaMenseki[1], 18), val(p.UtiwakeKoyaMenseki[2], 18),
        val(p.UtiwakeKoyaMenseki[3], 18));
    if (n >= 2) {
        // Dashes mark storeys the item does not apply to; the second storey has a value only in a
        // three-storey building.
        add("バルコニー面積", true, val(p.UtiwakeBalMenseki[1], 17), n == 3 ? val(p.UtiwakeBalMenseki[2], 17) : dash, dash);
        add("オーバーハング面積", true, val(p.UtiwakeOHMenseki[1]), n == 3 ? val(p.UtiwakeOHMenseki[2]) : dash, dash);
    }
    add("ポーチ面積", true, val(p.UtiwakePotiMenseki[1]), dash, dash);
    if (n >= 2) add("吹抜面積", true, dash, val(p.UtiwakeFukinukeMenseki[2]), val(p.UtiwakeFukinukeMenseki[3]));
    *koryoNasiRow = p.UtiwakeKoryoNasiMenseki[2] != 0 || p.UtiwakeKoryoNasiMenseki[3] != 0;
    if (*koryoNasiRow) {
        // Without replacement the ignored areas are shown in brackets, and the replacement row
        // below is left out.
        const bool replaced = p.HituyoTairyokuHohoNO > 1 && p.KoryoNasiKeisanChk;
        auto r4 = [&](double v) { return replaced ? val(v) : AreaCell{AreaCell::Bracketed, v}; };
        add("考慮無面積", true, n >= 2 ? dash : AreaCell{}, r4(p.UtiwakeKoryoNasiMenseki[2]),
            r4(p.UtiwakeKoryoNasiMenseki[3]));
        if (p.KoryoNasiKeisanChk && p.HituyoTairyokuHohoNO != 1)
            add("考慮無置換面積", false, n >= 2 ? val(p.UtiwakeKoryoNasiTikanMenseki[1]) : AreaCell{},
                n == 3 ? val(p.UtiwakeKoryoNasiTikanMenseki[2]) : dash, dash);
    }
    add("診断床面積", false, val(p.UtiwakeSindanMenseki[1]), val(p.UtiwakeSindanMenseki[2]),
        val(p.UtiwakeSindanMenseki[3]));
    // The prefecture's form shows no actual areas, so the references are removed here instead of
    // in every call above.
    if (form == Form::Prefecture)
        for (AreaRow& r : rows)
            for (AreaCell& c : r.cell) c.actualField = 0;
    return rows;
}

double actualArea(const Project& p, int field, int s) {
    // A field that was not filled in counts as 0.
    return p.SijiJuryoData[std::size_t(field)][std::size_t(s)].value_or(0);
}

// The floor-area breakdown (layout B of the prefecture's form, the only layout of the others).
void breakdownTable(Sheet& sh, const Project& p, Form form) {
    InsatuJob& j = sh.env().job;
    const int n = storeys(p);
    j.InsatuY += 2;
    j.WakuY = j.InsatuY;
    const double top = runY(j);
    sh.hline(0, 180, top, 3);
    j.InsatuY += 3;
    sh.centre(67.5, runY(j), "１階");
    if (n >= 2) sh.centre(112.5, runY(j), "２階");
    if (n >= 3) sh.centre(157.5, runY(j), "３階");
    j.InsatuY += 3;
    sh.hline(0, 180, runY(j), 3);
    // The diagonal crosses out the empty corner above the row labels.
    sh.line(0, top, 45, runY(j), 3);

    bool koryoNasiRow = false;
    const std::vector<AreaRow> rows = areaRows(p, form, &koryoNasiRow);
    // Right edges of the figures by storey. They lie 15 mm before the next column rule, which
    // leaves space for the bracketed actual area.
    const double edge[] = {0, 75, 120, 165};
    const bool brackets = form == Form::General && p.HituyoTairyokuHohoNO == 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const AreaRow& r = rows[i];
        j.InsatuY += 3;
        const double y = runY(j);
        sh.left(5, y, r.label);
        sh.right(42, y, "(㎡)");
        for (int s = 1; s <= 3; ++s) {
            const AreaCell& c = r.cell[s];
            switch (c.kind) {
            case AreaCell::Empty: break;
            case AreaCell::Dash: sh.right(edge[s], y, "---- "); break;
            case AreaCell::Bracketed: sh.right(edge[s], y, "(" + F2(c.v) + ")"); break;
            case AreaCell::Value: {
                std::string t = F2(c.v) + " ";
                // A zero area gets no sign, so it does not print as -0.00.
                if (form == Form::Prefecture && r.deduction && c.v > 0) t = "-" + t;
                // Must come before the bracket is appended. The text then starts at the edge minus
                // the width of the figure alone, so figures line up and the bracket runs past the
                // edge.
                measure(sh.env(), t);
                // The actual area follows the right-aligned value, outside its alignment.
                if (brackets && c.actualField && c.v > 0) t += "(" + F2(actualArea(p, c.actualField, s)) + ")";
                sh.leftAt(edge[s] - j.MojiHaba, y, t);
                break;
            }
            }
        }
        j.InsatuY += 3;
        sh.hline(0, 180, runY(j), 3);
        // A second rule 0.5 mm lower makes a double line under the first row.
        if (i == 0 && form == Form::General) {
            j.InsatuY += 0.5;
            sh.hline(0, 180, runY(j), 3);
        }
    }
    for (double x : {0, 45, 90, 135, 180}) sh.vline(x, top, runY(j), 3);

    if (form == Form::General && p.HituyoTairyokuHohoNO == 1 &&
        (actualArea(p, 18, 1) > 0 || actualArea(p, 18, 2) > 0 || actualArea(p, 17, 1) > 0)) {
        j.InsatuY += 3;
        sh.left(45, runY(j), "※()内面積は、補正していない実面積で、支持重量の計算時に使用します。");
        j.InsatuY += 2;
    }
    // The same conditions as for the replacement row, so the explanation appears only together
    // with it.
    if (koryoNasiRow && p.HituyoTairyokuHohoNO > 1 && p.KoryoNasiKeisanChk) {
        if (n >= 2) {
            j.InsatuY += 3;
            sh.left(5, runY(j), "※考慮無置換面積とは、上階の考慮無面積から各階必要耐力係数の比率により算定します。");
            j.InsatuY += 3.5;
            if (n == 2) {
                sh.left(5, runY(j), tikanText(p, "　考慮無置換面積(吹抜等の開口部) ： ", 2));
            } else {
                // The first storey's replacement is explained from storey 2 and the second
                // storey's from storey 3, so a three-storey building needs two lines.
                sh.left(5, runY(j), tikanText(p, "　１階考慮無置換面積(吹抜等の開口部) ： ", 2));
                j.InsatuY += 3.5;
                sh.left(5, runY(j), tikanText(p, "　２階考慮無置換面積(吹抜等の開口部) ： ", 3));
            }
        }
        j.InsatuY += 2;
    }
}

// Layout A of the prefecture's form: plain and corrected floor areas with their totals.
void correctedAreaTable(Sheet& sh, const Project& p) {
    InsatuJob& j = sh.env().job;
    const int n = storeys(p);
    j.InsatuY += 2;
    j.WakuY = j.InsatuY;
    const double top = runY(j);
    sh.hline(0, 180, top, 6);
    j.InsatuY += 3;
    sh.centre(61.5, runY(j), "１階");
    if (n >= 2) sh.centre(94.5, runY(j), "２階");
    if (n >= 3) sh.centre(127.5, runY(j), "３階");
    sh.centre(162, runY(j), "合計");
    j.InsatuY += 3;
    sh.hline(0, 180, runY(j), 3);
    sh.line(0, top, 45, runY(j), 3);

    // One storey with a balcony area is enough to add the corrected row and the note.
    const bool corrected = p.BalMensekiKei[1] > 0 || p.BalMensekiKei[2] > 0 || p.BalMensekiKei[3] > 0;
    const double edge[] = {0, 65, 98, 131};
    // Shared by both rows: value returns the area of a storey, and last selects the thick closing
    // rule.
    auto row = [&](const char* label, auto value, bool last) {
        j.InsatuY += 3;
        sh.left(10, runY(j), label);
        double total = 0;
        for (int s = 1; s <= n; ++s) {
            const std::string t = F2(value(s));
            // The total adds the printed figures so that the row adds up for the reader: two
            // storeys of 10.004 print as 10.00 each and give 20.00, not 20.01.
            total += vb::Val(t);
            sh.right(edge[s], runY(j), t);
        }
        sh.right(165, runY(j), F2(total));
        j.InsatuY += 3;
        sh.hline(0, 180, runY(j), last ? 6 : 3);
    };
    row("床面積 (㎡)", [&](int s) {
        // The area comes from the breakdown when that is in use and from the entered floor area
        // otherwise; the balcony is subtracted in both cases.
        const double a = p.UtiwakeMensekiChk ? p.UtiwakeHituyoMenseki[s] : p.YukaMenseki[std::size_t(s)];
        return a - p.BalMensekiKei[s];
    }, !corrected);
    if (corrected)
        row("補正床面積 (㎡)", [&](int s) {
            const auto& k = p.KajuMenseki;
            // With areas of 50, 3, 5 and 4.2 and a storage height of 1.4 this gives 50 + 3 + 2 +
            // 2.8 = 57.8.
            return k[0][std::size_t(s)] + k[1][std::size_t(s)] + 0.4 * k[2][std::size_t(s)] +
                   p.KoyaTakasa[s] * k[3][std::size_t(s)] / 2.1;
        }, true);
    sh.vline(0, top, runY(j), 6);
    sh.vline(180, top, runY(j), 6);
    for (double x : {45, 78, 111, 144}) sh.vline(x, top, runY(j), 3);
    if (corrected) {
        sh.left(10, runY(j) + 3, "※補正床面積は、Balまたは小屋裏物置面積の補正を含む。");
        // Includes the line taken by the note, which was printed without moving InsatuY.
        j.InsatuY += 8;
    } else {
        j.InsatuY += 2;
    }
}

struct GroundClass {
    const char* name;
    // The text is broken by hand, one string per printed line, because nothing here wraps it.
    std::vector<const char*> lines;
};
// The order is fixed by JibanSyubetuNO, which is compared with the index from 0; moving an entry
// would frame the wrong class.
const GroundClass kGroundClasses[] = {
    {"第 １ 種 地 盤",
     {"岩盤、硬質砂れき層その他主として第三紀以前の地層によって構成されているもの又は地",
      "盤周期等についての調査若しくは研究の結果に基づき、これと同程度の地盤周期を有する", "と認められるもの "}},
    {"第 ２ 種 地 盤", {"第１種地盤及び第３種地盤以外のもの"}},
    {"第 ３ 種 地 盤",
     {"腐植土、泥土その他これらに類するもので大部分が構成されている沖積層（盛土がある場",
      "合においてはこれを含む。）で、その深さがおおむね３０ｍ以上のもの、沼沢、泥海等を",
      "埋め立てた地盤の深さがおおむね３ｍ以上であり、かつ、これらで埋め立てられてからお",
      "おむね３０年経過していないもの又は地盤周期等についての調査若しくは研究の結果に基",
      "づき、これらと同程度の地盤周期を有すると認められるもの "}},
};

void groundTable(Sheet& sh, const Project& p) {
    InsatuJob& j = sh.env().job;
    j.WakuY = j.InsatuY;
    const double top = runY(j);
    sh.hline(0, 180, top, 6);
    j.InsatuY += 3;
    sh.centre(90, runY(j), "地　盤　の　説　明");
    j.InsatuY += 3;
    j.WakuY2 = j.InsatuY;
    // The rule between names and descriptions starts here and not at the top, so the title line
    // stays undivided.
    const double top2 = runY(j);
    sh.hline(0, 180, top2, 3);
    for (int c = 0; c < 3; ++c) {
        const GroundClass& g = kGroundClasses[c];
        j.InsatuY += 3;
        const double y = runY(j);
        sh.left(10, y, g.name);
        // The frame is sized from the measurements left by printing the name, so no other text may
        // be printed in between.
        if (p.JibanSyubetuNO == c)
            sh.box(9.5, y - 0.3 - j.MojiTaka / 2, 10.5 + j.MojiHaba, y + 0.3 + j.MojiTaka / 2, 3);
        for (std::size_t k = 0; k < g.lines.size(); ++k) sh.left(50, y + 3.5 * double(k), g.lines[k]);
        // Three lines take 3 + 7 + 3 = 13 mm, and a single line takes 6.
        j.InsatuY += 3.5 * double(g.lines.size() - 1) + 3;
        sh.hline(0, 180, runY(j), c == 2 ? 6 : 3);
    }
    sh.vline(0, top, runY(j), 6);
    sh.vline(180, top, runY(j), 6);
    sh.vline(45, top2, runY(j), 3);
}

void outlinePage(InsatuEnv& e, Form form) {
    PageTitle title;
    if (form == Form::General) {
        title.band = "建　築　物　概　要";
        title.style = PageTitle::Style::Band;
    } else {
        title.ruled = "□　建物概要　□";
        title.style = PageTitle::Style::Ruled;
    }
    PageFrame(e, title);
    Sheet sh(e);
    e.s.setFontName(e.settei.InsatuFont);
    e.s.setFontSize(9);
    e.job.InsatuY += 2;
    outlineTable(sh, e, form);
    // The table with corrected areas needs all three conditions. The general form and every other
    // case get the breakdown.
    if (form == Form::Prefecture && e.p.HituyoTairyokuHohoNO == 1 && e.p.HoseiYukaMensekiChk)
        correctedAreaTable(sh, e.p);
    else
        breakdownTable(sh, e.p, form);
    e.job.InsatuY += 2;
    groundTable(sh, e.p);
    // The tables change the line width, so a known value is set before the page is left.
    e.s.setLineWidth(3);
}

}  // namespace

void TatemonoGaiyoInsatu(InsatuEnv& e) { outlinePage(e, Form::General); }
void KenTatemonoGaiyoInsatu(InsatuEnv& e) { outlinePage(e, Form::Prefecture); }

}  // namespace kenmora
