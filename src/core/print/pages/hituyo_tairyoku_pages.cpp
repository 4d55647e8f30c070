// The required and held strength pages: the general method's page (area coefficients with the
// floor-area ratios, the four-division coefficients, the required strength per storey, the αw
// table and the score table), the precise method's page with the simplified required strength,
// the load table with the supported weight, and the precise page with the building-code
// required strength. The general and the simplified precise page draw their required-strength
// tables with the same routines; a small table of differences says where they part.
#include <algorithm>
#include <optional>
#include <span>

#include "base/hasu.h"
#include "base/messages.h"
#include "calc/henshin.h"
#include "calc/hituyo_tairyoku.h"
#include "draw/recording_surface.h"
#include "model/project.h"
#include "print/page_frame.h"
#include "print/pages/keisan_kit.h"
#include "print/pages/keisan_pages.h"

namespace kenmora {

using namespace keisan;

namespace {

// Prints the required-strength, load and score tables, stacked down the sheet. The running
// position e.job.InsatuY links them: a table starts a fixed gap below it, steps its own y row by
// row, and writes its foot back, so the tables must be drawn in reading order. Outer rules come
// last, because the foot is known only after the rows. The general page asks room before each
// table and may run onto further sheets, and its page count comes from a dry run of the same
// drawing code; the precise pages and the load page draw straight down one sheet. The figures are
// mostly results already stored in the project.
constexpr int kFuto = 6, kHoso = 3;

// Where the simplified precise page departs from the general page.
struct HituyoHyoSa {
    double aGap;          // block A's top under the running y
    const char* aTitle;   // block A's title line
    bool aHiraya;         // block A also for one storey
    double cGap;          // block C's top under the running y
    bool cHimokuzoMenseki;  // block C's storey-1 row keeps its floor area for a non-timber ground storey
};
constexpr HituyoHyoSa kIppan{3, "床面積あたりの必要耐力（精算法）", false, 10, true};
constexpr HituyoHyoSa kSeimitu{5, "床面積あたりの必要耐力（略算法）", true, 13, false};

// The area shown for storey s, from the itemised areas when that option is on. The Rf strip and
// block C both read it here, so the same storey shows the same area in both.
double menseki(const Project& p, int s) {
    return p.UtiwakeMensekiChk ? p.UtiwakeHituyoMenseki[std::size_t(s)] : p.YukaMenseki[std::size_t(s)];
}

// A table that would cross the content limit starts a new page with the frame and the title.
void room(InsatuEnv& e, double height) {
    // The height counts from the running position and so must include the gap above the table. A
    // table that ends exactly on the limit still stays on the sheet.
    if (e.job.InsatuY + height <= e.job.PrinTop + kNaiyoSoko) return;
    e.s.newPage();
    frame(e, "□　上部構造評点計算表　□", "必 要 耐 力 ・ 保 有 耐 力");
    // Set again after the new frame, so that the table continues in the size the page began with.
    e.s.setFontSize(9);
}

// The foot of a table: the foot rule and the outer verticals in width 6.
void closeTable(InsatuEnv& e, double top, double foot) {
    yoko(e, foot, 0, 180, kFuto);
    tate(e, 0, top, foot, kFuto);
    tate(e, 180, top, foot, kFuto);
}
// Callers with a title line across the full width pass the heading's top, not the table's, so that
// no column rule cuts through the title.
void inner(InsatuEnv& e, std::span<const double> xs, double top, double foot) {
    for (double x : xs) tate(e, x, top, foot, kHoso);
}
// Lets callers write the positions as a braced list. The list lives until the call returns, so the
// span over it stays valid.
void inner(InsatuEnv& e, std::initializer_list<double> xs, double top, double foot) {
    inner(e, std::span<const double>(xs.begin(), xs.size()), top, foot);
}

// The cell holding x of a table whose outer rules stand at 0 and 180 and its inner ones at `xs`
// (ascending): a value's cell is read from the rules the table draws.
Masu masuOf(std::span<const double> xs, double x) {
    // The start values serve the first and the last column, which have an outer rule on one side.
    // With the 20 mm rules, x = 35 gives 20 to 40 and x = 175 gives 160 to 180.
    Masu m{0, 180};
    for (double t : xs) {
        // An x exactly on a rule belongs to the cell on its right. Stopping at the first larger
        // rule is why the list has to ascend.
        if (t <= x) m.left = t;
        else {
            m.right = t;
            break;
        }
    }
    return m;
}

// The inner rules of the tables whose columns are 20 mm wide from x 20, and of those whose
// columns are 14 mm wide from x 12; a value of such a table in its column.
constexpr double kTate20[] = {20, 40, 60, 80, 100, 120, 140, 160};
constexpr double kTate14[] = {12, 26, 40, 54, 68, 82, 96, 110, 124, 138, 152, 166};
// Only for tables that draw their verticals from kTate20; with other rules the cell handed to naka
// would not match the printed one.
void atai20(InsatuEnv& e, double x, double y, std::string_view text, Yose yose) {
    naka(e, x, y, text, yose, masuOf(kTate20, x));
}
// The same for tables ruled with kTate14: the second load table and the required-strength table of
// the building-code page.
void atai14(InsatuEnv& e, double x, double y, std::string_view text, Yose yose) {
    naka(e, x, y, text, yose, masuOf(kTate14, x));
}

// ---- block A and the Rf strip ----

const char* kihonKeisu(int weight, int row) {  // row 0 top storey, 1 middle, 2 storey 1 of three
    // The row is chosen first, then the weight class: a storey in the middle of three with class 1
    // gives "0.92". The weight is clamped to 0..2, but the row is not checked and must be 0, 1 or
    // 2.
    static const char* const k[3][3] = {{"0.28", "0.40", "0.64"}, {"0.72", "0.92", "1.22"}, {"1.16", "1.44", "1.80"}};
    return k[row][std::clamp(weight, 0, 2)];
}

// Has to follow the steps of blockA: 7 mm of title, 13.5 mm of heading and 7 mm per storey under
// the gap. Three storeys on the general page need 3 + 20.5 + 21 = 44.5 mm.
double blockAHeight(const Project& p, const HituyoHyoSa& sa) { return sa.aGap + 20.5 + 7 * (p.KaisuNO + 1); }

// Prints the strength per floor area: the base value by weight class, the area coefficients that
// apply to the storey, and the stored result. The result is not multiplied out here, so the row
// only shows where it comes from.
void blockA(InsatuEnv& e, const HituyoHyoSa& sa) {
    const Project& p = e.p;
    double y = e.job.InsatuY + sa.aGap;
    const double top = y;
    yoko(e, y, 0, 180, kFuto);
    y += 3.5;
    naka(e, 90, y, sa.aTitle, Yose::Centre);
    y += 3.5;
    const double head = y;
    yoko(e, y, 0, 180, kFuto);
    y += 3.5;
    static const char* const kWeight[] = {"軽い建物", "重い建物", "非常に重い建物"};
    naka(e, 40, y, kWeight[std::clamp<int>(p.TatemonoSiyoNO, 0, 2)], Yose::Centre);
    y += 4;
    naka(e, 10, y, "階", Yose::Centre);
    naka(e, 40, y, "必要耐力", Yose::Centre);
    naka(e, 40, y + 4, "(kN/㎡)", Yose::Centre);
    // Column centres: i = 1 gives 67.5, the middle of 60 to 75, and i = 6 gives 142.5, the middle
    // of 135 to 150. The rows below use the same formula, which keeps values under their headings.
    for (int i = 1; i <= 6; ++i) naka(e, 52.5 + 15 * i, y, "QＫfl" + std::to_string(i), Yose::Centre);
    naka(e, 165, y - 2, "面積必要耐力", Yose::Centre);
    naka(e, 165, y + 2, "(kN/㎡)", Yose::Centre);
    y += 6;
    yoko(e, y, 0, 180, kFuto);
    struct Gyo {
        int s, row;
        std::vector<int> k;
    };
    // Ties each storey to its base-value row and to the numbers of its QＫfl coefficients, top
    // storey first. In a three-storey building storey 2 takes numbers 4 and 5; a one-storey
    // building takes none and uses the top-storey base value.
    std::vector<Gyo> rows;
    if (p.KaisuNO == 0) rows = {{1, 0, {}}};
    else if (p.KaisuNO == 1) rows = {{2, 0, {2}}, {1, 1, {1}}};
    else rows = {{3, 0, {6}}, {2, 1, {4, 5}}, {1, 2, {3}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Gyo& g = rows[i];
        y += 3.5;
        naka(e, 10, y, kaiMei(g.s), Yose::Centre);
        naka(e, 40, y, kihonKeisu(p.TatemonoSiyoNO, g.row), Yose::Centre);
        for (int k : g.k) naka(e, 52.5 + 15 * k, y, f2(p.MensekiHiKeisu[std::size_t(k)]), Yose::Centre);
        naka(e, 165, y, f2(p.HituyoTairyokuKeisu[std::size_t(g.s)]), Yose::Centre);
        y += 3.5;
        // No thin rule under the last row, since closeTable draws the thick foot there.
        if (i + 1 < rows.size()) yoko(e, y, 0, 180, kHoso);
    }
    closeTable(e, top, y);
    inner(e, {20, 60, 75, 90, 105, 120, 135, 150}, head, y);
    e.job.InsatuY = y;
}

// Shows the floor-area ratios of storey 2 to storey 1 and, with three storeys, of storey 3 to
// storey 2. The quotients are stored values, not divided here. It needs a second storey, so both
// callers leave it out when KaisuNO is 0.
void rfStrip(InsatuEnv& e) {
    const Project& p = e.p;
    double y = e.job.InsatuY + 3;
    const double top = y;
    yoko(e, y, 0, 180, kFuto);
    y += 3.5;
    naka(e, 10, y, "Ｒf1", Yose::Centre);
    naka(e, 25, y, f2(menseki(p, 2)) + " / " + f2(menseki(p, 1)) + " = " + f2(p.MensekiHiRf1));
    if (p.KaisuNO == 2) {
        naka(e, 100, y, "Ｒf2", Yose::Centre);
        naka(e, 125, y, f2(menseki(p, 3)) + " / " + f2(menseki(p, 2)) + " = " + f2(p.MensekiHiRf2));
    }
    y += 3.5;
    closeTable(e, top, y);
    // The rules at 90 and 120 are drawn for two storeys as well; the cells for the second ratio
    // then stay blank.
    inner(e, {20, 90, 120}, top, y);
    e.job.InsatuY = y;
}

// ---- block B (four-division coefficients) ----

double blockBHeight(const Project& p) { return 16.5 + 7 * (p.KaisuNO == 0 ? 1 : p.KaisuNO == 1 ? 3 : 6); }

// Lists the coefficients for each building height up to the actual one: a three-storey building
// gets the one-, two- and three-storey groups, six rows in all. blockBHeight counts the same rows,
// 1, 3 or 6, on top of 16.5 mm for gap and heading, so a new row or heading line has to be added
// in both.
void blockB(InsatuEnv& e) {
    const Project& p = e.p;
    // One flag decides the heading, both coefficient columns and the footnote, so the ※ mark never
    // appears without its explanation. It needs Jusoku31Hoho on and Hitai1Chk off.
    const bool hyo31 = !(p.Hitai1Chk || !p.Jusoku31Hoho);
    double y = e.job.InsatuY + 5;
    const double top = y;
    yoko(e, y, 0, 180, kFuto);
    y += 3.5;
    const char* h1[] = {"階建", "階", hyo31 ? "※必要耐力" : "面積必要耐力", "積雪必要耐力", "地域係数",
                        "軟弱地盤", "１階非木造", "形　　状", "充足率用"};
    for (int i = 0; i < 9; ++i) naka(e, 10 + 20 * i, y, h1[i], Yose::Centre);
    y += 4.5;
    const char* h2[] = {"", "", "(kN/㎡)", "(kN/㎡)", "Ｚ", "割増係数", "割増係数", "割増係数", "必要耐力"};
    for (int i = 2; i < 9; ++i) naka(e, 10 + 20 * i, y, h2[i], Yose::Centre);
    y += 3.5;
    yoko(e, y, 0, 180, kFuto);
    struct Gyo {
        const char* group;
        // k is the number of storeys above s within the group: storey 1 of the three-storey group
        // has k = 2, its storey 3 has k = 0. It is the first index of the coefficient arrays and s
        // the second.
        int s, k;
        bool show;
        double ruleFrom;  // -1 none
    };
    const Gyo rows[] = {
        {"平家建", 1, 0, true, -1},
        {"２階建", 2, 0, p.KaisuNO >= 1, 0},
        {"", 1, 1, p.KaisuNO >= 1, 20},
        {"３階建", 3, 0, p.KaisuNO == 2, 0},
        {"", 2, 1, p.KaisuNO == 2, 20},
        {"", 1, 2, p.KaisuNO == 2, 20},
    };
    for (const Gyo& g : rows) {
        if (!g.show) continue;
        // A rule from 0 separates two groups. One from 20 leaves the first column open, so the
        // group name in its first row serves the rows beneath it.
        if (g.ruleFrom >= 0) yoko(e, y, g.ruleFrom, 180, kHoso);
        y += 3.5;
        const std::size_t k = std::size_t(g.k), s = std::size_t(g.s);
        if (*g.group) naka(e, 10, y, g.group, Yose::Centre);
        naka(e, 30, y, kaiMei(g.s), Yose::Centre);
        naka(e, 50, y, f2(hyo31 ? p.TanbuHituyoKeisu31[k][s] : p.TanbuHituyoKeisu[k][s]), Yose::Centre);
        naka(e, 70, y, f2(p.SekisetuKasan), Yose::Centre);
        naka(e, 90, y, f2(p.TiikiKeisu), Yose::Centre);
        naka(e, 110, y, f2(p.NanjakuJibanKeisu), Yose::Centre);
        naka(e, 130, y, f2(p.HimokuzoWarimasi), Yose::Centre);
        naka(e, 150, y, f2(SaiyoKeijoWarimasi(p, g.s)), Yose::Centre);
        naka(e, 175, y, f3(hyo31 ? p.TanbuHituyoKeisu31Hosei[k][s] : p.TanbuHituyoKeisuHosei[k][s]), Yose::Right);
        y += 3.5;
    }
    closeTable(e, top, y);
    inner(e, {20, 40, 60, 80, 100, 120, 140, 160}, top, y);
    const std::string note = kozotaiNote(p.KozotaiKeisu);
    // The notes hang below the foot at 3 and, when both apply, 7 mm. InsatuY is still set to the
    // foot, so they stand in the 10 mm gap above block C, and the height function leaves them out.
    double ny = y + 3;
    if (!note.empty()) {
        naka(e, 180, ny, note, Yose::Right);
        ny += 4;
    }
    if (hyo31) naka(e, 180, ny, "※表3.1床面積あたりの必要耐力を使用", Yose::Right);
    e.job.InsatuY = y;
}

// ---- block C (required strength per storey) ----

double blockCHeight(const Project& p, const HituyoHyoSa& sa) { return sa.cGap + 11.5 + 7 * (p.KaisuNO + 1); }

// Prints one row per storey from the top down, with the factors and the stored product Ｑr. The
// gap, 11.5 mm of heading and 7 mm per row must stay in step with blockCHeight, which the general
// page uses to decide on a page break.
void blockC(InsatuEnv& e, const HituyoHyoSa& sa) {
    const Project& p = e.p;
    double y = e.job.InsatuY + sa.cGap;
    const double top = y;
    yoko(e, y, 0, 180, kFuto);
    y += 3.5;
    const char* h1[] = {"階", "床面積", "面積必要耐力", "積雪必要耐力", "地域係数", "軟弱地盤", "１階非木造", "形　　状", "必要耐力"};
    for (int i = 0; i < 9; ++i) naka(e, 10 + 20 * i, y, h1[i], Yose::Centre);
    y += 4.5;
    const char* h2[] = {"", "(㎡)", "(kN/㎡)", "(kN/㎡)", "Ｚ", "割増係数", "割増係数", "割増係数", "Ｑr (kN)"};
    for (int i = 1; i < 9; ++i) naka(e, 10 + 20 * i, y, h2[i], Yose::Centre);
    y += 3.5;
    yoko(e, y, 0, 180, kFuto);
    for (int s = topStorey(p); s >= 1; --s) {
        y += 3.5;
        const std::size_t k = std::size_t(s);
        naka(e, 10, y, kaiMei(s), Yose::Centre);
        // A non-timber ground storey keeps its row and name, but its factors and required strength
        // stay blank. Whether its floor area is shown depends on the page.
        const bool soto = s == 1 && himokuzo(p);
        if (!soto || sa.cHimokuzoMenseki) atai20(e, 35, y, f2(menseki(p, s)), Yose::Right);
        if (!soto) {
            atai20(e, 50, y, f2(p.HituyoTairyokuKeisu[k]), Yose::Centre);
            atai20(e, 70, y, f2(p.SekisetuKasan), Yose::Centre);
            atai20(e, 90, y, f2(p.TiikiKeisu), Yose::Centre);
            atai20(e, 110, y, f2(p.NanjakuJibanKeisu), Yose::Centre);
            atai20(e, 130, y, f2(p.HimokuzoWarimasi), Yose::Centre);
            atai20(e, 150, y, f2(SaiyoKeijoWarimasi(p, s)), Yose::Centre);
            atai20(e, 175, y, f2(p.HituyoTairyoku[k]), Yose::Right);
        }
        y += 3.5;
        if (s > 1) yoko(e, y, 0, 180, kHoso);
    }
    closeTable(e, top, y);
    inner(e, kTate20, top, y);
    const std::string note = kozotaiNote(p.KozotaiKeisu);
    // Printed in the gap under the table without moving InsatuY.
    if (!note.empty()) naka(e, 180, y + 3, note, Yose::Right);
    e.job.InsatuY = y;
}

// A storey block of two rows (X over Y): `cells(s, d, y)` prints the cells of a row.
template <class Cells>
double storeyBlocks(InsatuEnv& e, double y, double top, Cells cells) {
    // Each storey takes 14 mm: four steps of 3.5, with a row centre at the first and the third. d
    // is 0 for X and 1 for Y. The table is closed here, but the column rules are left to the
    // caller, who knows the positions.
    const Project& p = e.p;
    for (int s = topStorey(p); s >= 1; --s) {
        y += 3.5;
        // Set 3.5 mm lower than the X row, on the line between both rows, so that the name is
        // centred in the storey block. For the same reason the rule between the rows starts at x
        // 20.
        naka(e, 10, y + 3.5, kaiMei(s), Yose::Centre);
        naka(e, 30, y, "Ｘ方向", Yose::Centre);
        cells(s, 0, y);
        y += 3.5;
        yoko(e, y, 20, 180, kHoso);
        y += 3.5;
        naka(e, 30, y, "Ｙ方向", Yose::Centre);
        cells(s, 1, y);
        y += 3.5;
        if (s > 1) yoko(e, y, 0, 180, kHoso);
    }
    closeTable(e, top, y);
    return y;
}

// A gap of 10 mm, 7 mm of heading and 14 mm per storey: 45 mm for two storeys.
double alphaHeight(const Project& p) { return 17 + 14 * (p.KaisuNO + 1); }
double hyotenHeight(const Project& p) {
    // The extra 6 mm is for the footnote on the deterioration limit. The condition must stay the
    // same as dkJogen in IppanHyotenInsatu, which decides whether that note is printed.
    return 28.5 + 14 * (p.KaisuNO + 1) + (p.RekkaJogen09Chk && p.RekkadoDK > 0.9 ? 6 : 0);
}

}  // namespace

// One fifth of K with two decimals: 1.25 gives 0.25 and 1.5 gives 0.30. kozotaiCiText applies the
// same factor to the shear column's heading.
std::string kozotaiTyoseiText(double K) { return "調整係数=" + vb::Format(0.2 * K, "0.00"); }
std::string kozotaiCiText(double K) { return vb::Format(0.2 * K, "0.00") + "Ｃi"; }
std::string kozotaiNote(double K) {
    // Exact comparison works here because 1.5 and 1.25 have exact binary forms. Another factor
    // above 1 prints as its own number, and 1 or less gives an empty string, which callers test
    // before printing.
    if (K == 1.5) return "※官庁施設耐震安全性 = Ⅰ類　係数 = 1.5 含む";
    if (K == 1.25) return "※官庁施設耐震安全性 = Ⅱ類　係数 = 1.25 含む";
    if (K > 1) return "※官庁施設耐震安全性　係数 = " + vb::CStr(K) + " 含む";
    return "";
}

// Draws the αw table, if it applies, and then the score table, each after its own room call, so a
// page break can fall between them but not inside one. It draws no frame at the start: it
// continues below whatever the caller has printed.
void IppanHyotenInsatu(InsatuEnv& e) {
    const Project& p = e.p;
    e.s.setFontSize(9);
    // With this option on, the other strength comes from walls with openings (Ｑwo in the score
    // table), so no αw table is needed.
    if (!p.YuKaikoKabeChk) {
        room(e, alphaHeight(p));
        double y = e.job.InsatuY + 10;
        const double top = y;
        yoko(e, y, 0, 180, kFuto);
        y += 3.5;
        naka(e, 10, y, "階", Yose::Centre);
        naka(e, 30, y, "方　向", Yose::Centre);
        naka(e, 60, y, "建物長さ (m)", Yose::Centre);
        naka(e, 100, y, "無開口壁長さ (m)", Yose::Centre);
        naka(e, 150, y, "αw　(他耐力算定用係数)", Yose::Centre);
        y += 3.5;
        yoko(e, y, 0, 180, kFuto);
        y = storeyBlocks(e, y, top, [&](int s, int d, double yy) {
            const std::size_t i = std::size_t(2 * (s - 1)), dd = std::size_t(d);
            naka(e, 65, yy, f3(p.TatemonoNagasaData[i][dd]), Yose::Right);
            naka(e, 105, yy, f3(p.TatemonoNagasaData[i + 1][dd]), Yose::Right);
            naka(e, 150, yy, f2(p.TaTairyokuKeisu[std::size_t(s - 1)][dd]), Yose::Centre);
        });
        inner(e, {20, 40, 80, 120}, top, y);
        e.job.InsatuY = y;
    }
    room(e, hyotenHeight(p));
    double y = e.job.InsatuY + 10;
    const double top = y;
    yoko(e, y, 0, 180, kFuto);
    y += 3.5;
    naka(e, 90, y, "上部構造評点", Yose::Centre);
    y += 3.5;
    const double head = y;
    yoko(e, y, 0, 180, kFuto);
    y += 3.5;
    const bool dento = p.KohoNO == 2;
    const char* word = dento ? "柱耐力" : "他耐力";
    // The heading follows the same choice as the method: columns for construction method 2,
    // otherwise walls with openings or required strength times αw.
    const char* symbol = dento ? "Ｑc (kN)" : p.YuKaikoKabeChk ? "Ｑwo (kN)" : "Ｑr X αw";
    const char* h1[] = {"階", "方　向", "壁耐力", word, "配　置", "劣化度", "保有耐力", "必要耐力", "上部構造"};
    for (int i = 0; i < 9; ++i) naka(e, 10 + 20 * i, y, h1[i], Yose::Centre);
    y += 4.5;
    const char* h2[] = {"", "", "Ｑw (kN)", symbol, "eＫfl", "dＫ", "edＱu(kN)", "Ｑr (kN)", "評　点"};
    for (int i = 2; i < 9; ++i) naka(e, 10 + 20 * i, y, h2[i], Yose::Centre);
    y += 3.5;
    yoko(e, y, 0, 180, kFuto);
    // Replaces only the printed factor and adds the note. A factor of 0.95 then shows as 0.90,
    // while exactly 0.9 prints normally and without the note.
    const bool dkJogen = p.RekkaJogen09Chk && p.RekkadoDK > 0.9;
    y = storeyBlocks(e, y, top, [&](int s, int d, double yy) {
        // For a non-timber ground storey the storey and direction names are already printed by
        // storeyBlocks; returning here leaves the other cells blank.
        if (s == 1 && himokuzo(p)) return;
        const std::size_t k = std::size_t(s);
        const IppanTairyokuBubun b = ippanTairyokuBubun(p, s, d);
        atai20(e, 55, yy, f2(b.Qw), Yose::Right);
        atai20(e, 75, yy, f2(b.Qe), Yose::Right);
        atai20(e, 90, yy, f3(d == 0 ? p.HaitiTeigenX[k] : p.HaitiTeigenY[k]), Yose::Centre);
        atai20(e, 110, yy, dkJogen ? "0.90" : f2(p.RekkadoDK), Yose::Centre);
        atai20(e, 135, yy, f2(d == 0 ? p.HoyuTairyokuX[k] : p.HoyuTairyokuY[k]), Yose::Right);
        atai20(e, 155, yy, f2(p.HituyoTairyoku[k]), Yose::Right);
        // The score is read as text from its label. Labels advance by 17 per storey, with 7 for X
        // and 15 for Y: storey 2 uses 24 and 32.
        atai20(e, 170, yy, p.Label7.text(17 * (s - 1) + (d == 0 ? 7 : 15)), Yose::Centre);
    });
    inner(e, kTate20, head, y);
    e.job.InsatuY = y;
    if (dkJogen) {
        // Unlike the notes of the other tables, this one moves the running position, so anything
        // printed later starts below it.
        e.job.InsatuY += 3.5;
        naka(e, 180, e.job.InsatuY, "※補強後の診断における劣化低減係数については、上限を 0.9 とする。", Yose::Right);
    }
}

// Draws the general method's page in the order a reader follows it: area coefficients,
// four-division coefficients, required strength, scores. Each room call must stand directly before
// its table and use the height for the same difference set, or the break is decided on the wrong
// size.
void IppanHituyoTairyokuInsatu(InsatuEnv& e) {
    const Project& p = e.p;
    frame(e, "□　上部構造評点計算表　□", "必 要 耐 力 ・ 保 有 耐 力");
    e.s.setFontSize(9);
    // Block A and the ratios are left out for a single storey, which has no area ratio, and when
    // the four-division method runs with Hitai1Chk on.
    if (!(p.HituyoTairyokuHohoNO == 3 && p.Hitai1Chk) && p.KaisuNO != 0) {
        room(e, blockAHeight(p, kIppan));
        blockA(e, kIppan);
        // The strip's 3 mm gap plus its 7 mm row.
        room(e, 10);
        rfStrip(e);
    }
    if (p.HituyoTairyokuHohoNO == 3) {
        room(e, blockBHeight(p));
        blockB(e);
    }
    room(e, blockCHeight(p, kIppan));
    blockC(e, kIppan);
    IppanHyotenInsatu(e);
}

// Counts sheets by running the real page on a recording surface with the same offsets, so the
// count follows the same breaks as the print. The run gets a copy of the job, which keeps its
// changes to InsatuY and other job state away from the caller. The result is at least 1.
int IppanHituyoTairyokuPageSu(const InsatuEnv& e) {
    RecordingSurface rec(e.s.offsetXMm(), e.s.offsetYMm());
    InsatuJob job = e.job;
    DefaultAnswers msg;
    InsatuEnv dry{e.p, e.settei, job, e.form, rec, msg};
    IppanHituyoTairyokuInsatu(dry);
    return std::max<int>(1, int(rec.pages().size()));
}

// The score table of both precise pages. kenchikuKijun selects the building-code variant, which
// changes one heading symbol and cuts two of the strengths to two decimals. It starts 13 mm below
// the running position and does not ask for room, so the caller must leave enough of the sheet
// free.
void SeimituHyotenHyoInsatu(InsatuEnv& e, bool kenchikuKijun) {
    const Project& p = e.p;
    e.s.setFontSize(9);
    double y = e.job.InsatuY + 13;
    const double top = y;
    yoko(e, y, 0, 180, kFuto);
    y += 3.5;
    naka(e, 90, y, "上部構造評点", Yose::Centre);
    y += 3.5;
    const double head = y;
    yoko(e, y, 0, 180, kFuto);
    y += 3.5;
    const bool dento = p.KohoNO == 2;
    const char* h1[] = {"階", "方　向", "無開口壁耐力", dento ? "柱耐力" : "有開口壁耐力", "耐力計",
                        "剛性率低減", "偏心率・床仕", "保有耐力", "上部構造"};
    for (int i = 0; i < 9; ++i) naka(e, 10 + 20 * i, y, h1[i], Yose::Centre);
    y += 4.5;
    const char* h2[] = {"", "", kenchikuKijun ? "Ｑwn (kN)" : "Ｑw (kN)", dento ? "Ｑc (kN)" : "Ｑwo (kN)", "(kN)",
                        "Ｆs", "低減 Ｆe", "edＱu (kN)", "評　点"};
    for (int i = 2; i < 9; ++i) naka(e, 10 + 20 * i, y, h2[i], Yose::Centre);
    y += 3.5;
    yoko(e, y, 0, 180, kFuto);
    y = storeyBlocks(e, y, top, [&](int s, int d, double yy) {
        if (s == 1 && himokuzo(p)) return;
        const std::size_t k = std::size_t(s);
        const bool x = d == 0;
        // Q is the total; the share of columns or of walls with openings is stored separately, and
        // the walls without openings are what remains. A total of 50 with a share of 12 shows 38,
        // 12 and 50.
        const double Q = x ? p.KabeTairyokuX[k] : p.KabeTairyokuY[k];
        const double bubun = dento ? (x ? p.HasiraTairyokuX[k] : p.HasiraTairyokuY[k])
                                   : (x ? p.KaikoTairyokuX[k] : p.KaikoTairyokuY[k]);
        const double mukaiko = Q - bubun;
        // The building-code variant cuts instead of rounding: 12.349 becomes 1234.9, then 1234,
        // and prints as 12.34. The total two lines down is treated the same way.
        atai20(e, 55, yy, f2(kenchikuKijun ? hasu::Fix(100 * mukaiko) / 100 : mukaiko), Yose::Right);
        atai20(e, 75, yy, f2(bubun), Yose::Right);
        atai20(e, 95, yy, f2(kenchikuKijun ? hasu::Fix(100 * Q) / 100 : Q), Yose::Right);
        atai20(e, 110, yy, f3(x ? p.GoseiRituX[3][k] : p.GoseiRituY[3][k]), Yose::Centre);
        atai20(e, 130, yy, f3(x ? p.SeimituFeX[k] : p.SeimituFeY[k]), Yose::Centre);
        atai20(e, 155, yy, f2(x ? p.HoyuTairyokuX[k] : p.HoyuTairyokuY[k]), Yose::Right);
        // These labels start after those of the general score table: storey 1 uses 58 and 66,
        // storey 3 uses 92 and 100, while the general table ends at 49.
        atai20(e, 170, yy, p.Label7.text((x ? 58 : 66) + 17 * (s - 1)), Yose::Centre);
    });
    inner(e, kTate20, head, y);
    e.job.InsatuY = y;
}

// Draws all tables on one sheet without room calls. For three storeys they take 46.5 + 10 + 45.5 +
// 73.5 = 175.5 mm below the starting position, a sum to check again when a gap or a row height
// changes.
void SeimituRyakusanHyotenInsatu(InsatuEnv& e) {
    const Project& p = e.p;
    frame(e, "□　上部構造評点計算表　□", "必 要 耐 力 ・ 保 有 耐 力");
    e.s.setFontSize(9);
    blockA(e, kSeimitu);
    // Block A is printed for one storey too, but the ratio strip needs a second storey to divide
    // by the first.
    if (p.KaisuNO != 0) rfStrip(e);
    blockC(e, kSeimitu);
    SeimituHyotenHyoInsatu(e, false);
}

namespace {

// A slot without a value prints as blank, not as 0.00. The item number comes first and the layer
// second, where layer 0 is the ground floor.
std::string juryo(const Project& p, int item, int layer, const char* fmt) {
    const std::optional<double>& v = p.SijiJuryoData[std::size_t(item)][std::size_t(layer)];
    return v ? vb::Format(*v, fmt) : std::string();
}
// For arithmetic and comparisons, where a missing value counts as 0; juryo is the one to use when
// the cell should stay blank.
double juryoSu(const Project& p, int item, int layer) {
    return p.SijiJuryoData[std::size_t(item)][std::size_t(layer)].value_or(0);
}
double kaju(const Project& p, int i) { return p.YukaKajuData[std::size_t(i)].num(); }

// The common start of the three load tables: returns the heading top; y is left on it.
double kajuTableTop(InsatuEnv& e, double& y, double& top, const char* title) {
    // Starts from InsatuY, so the previous table must have stored its foot there before this is
    // called.
    y = e.job.InsatuY + 5;
    top = y;
    yoko(e, y, 0, 180, kFuto);
    y += 3.5;
    naka(e, 90, y, title, Yose::Centre);
    y += 3.5;
    yoko(e, y, 0, 180, kFuto);
    return y;
}

// The rows of a load table: `cells(row, y)` for each row label in order; returns the foot.
template <class Cells>
double kajuRows(InsatuEnv& e, double y, const std::vector<std::pair<std::string, int>>& rows, double labelX, Cells cells) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        y += 3.5;
        naka(e, labelX, y, rows[i].first, Yose::Centre);
        cells(rows[i].second, y);
        y += 3.5;
        // The last row already gets the thick foot rule, so these tables need only their verticals
        // afterwards and do not go through closeTable.
        yoko(e, y, 0, 180, i + 1 < rows.size() ? kHoso : kFuto);
    }
    return y;
}

}  // namespace

// Prints three tables on one sheet: loads per floor area by storey, then the areas and unit loads
// of each layer, then the resulting weights. The second and third share the layer list and the
// balcony and attic tests, which keeps their rows and blank cells consistent. Each table's foot is
// stored in InsatuY before the next one starts.
void KajuHyoInsatu(InsatuEnv& e) {
    const Project& p = e.p;
    frame(e, "□　荷重表・支持重量　□", "荷 重 表 ・ 支 持 重 量");
    e.s.setFontSize(9);
    const int N = p.KaisuNO + 1;

    // Table 1: the loads per floor area.
    double y = 0, top = 0;
    double head = kajuTableTop(e, y, top, "荷重表　（床面積当たり）");
    const double xs1[] = {24, 40, 56, 72, 90, 110, 130, 150, 170};
    const char* names1[] = {"外壁荷重", "内壁荷重", "床荷重", "積載荷重", "屋根荷重", "内外壁荷重", "床・積載荷重", "ﾊﾞﾙｺﾆ-荷重", "小屋物置荷重"};
    y += 3.5;
    naka(e, 8, y, "階", Yose::Centre);
    for (int i = 0; i < 9; ++i) naka(e, xs1[i], y, names1[i], Yose::Centre);
    y += 4.5;
    for (int i = 0; i < 9; ++i) naka(e, xs1[i], y, "(kN/㎡)", Yose::Centre);
    y += 3.5;
    yoko(e, y, 0, 180, kFuto);
    std::vector<std::pair<std::string, int>> kai;
    for (int s = N; s >= 1; --s) kai.push_back({kaiMei(s), s});
    y = kajuRows(e, y, kai, 8, [&](int s, double yy) {
        const int b = 5 * (s - 1);
        // The load fields lie in three runs: five per storey from 7 (four of them used here),
        // three from 52 and two from 61. Storey 2 reads 12 to 15, 55 to 57, 63 and 64. The order
        // must match the headings in names1.
        const int idx[] = {7 + b, 8 + b, 9 + b, 10 + b, 52 + 3 * (s - 1), 53 + 3 * (s - 1), 54 + 3 * (s - 1),
                           61 + 2 * (s - 1), 62 + 2 * (s - 1)};
        for (int i = 0; i < 9; ++i) naka(e, xs1[i], yy, f2(kaju(p, idx[i])), Yose::Centre);
    });
    tate(e, 0, top, y, kFuto);
    tate(e, 180, top, y, kFuto);
    tate(e, 80, head, y, kFuto);
    // Together with the rule at 80 this makes a double line between the five basic loads and the
    // four combined ones.
    tate(e, 80.5, head, y, kFuto);
    inner(e, {16, 32, 48, 64, 100, 120, 140, 160}, head, y);
    e.job.InsatuY = y;

    std::vector<std::pair<std::string, int>> so;
    static const char* const kSo[] = {"１階床", "１層", "２層", "３層"};
    // Layers run from the top one down to 0, the ground floor, so there is one row more than
    // storeys: a one-storey building gets １層 and １階床.
    for (int k = N; k >= 0; --k) so.push_back({kSo[k], k});
    // Each column is its x position as text followed by three heading lines; an empty line is
    // skipped. yy is a reference and ends on the rule under the heading, where the rows begin.
    auto heading3 = [&](double& yy, const std::vector<std::array<const char*, 4>>& cols) {
        for (int line = 0; line < 3; ++line) {
            yy += 3.5;
            if (line == 1) naka(e, 6, yy, "層", Yose::Centre);
            for (const auto& c : cols) {
                const char* t = c[std::size_t(line + 1)];
                if (*t) naka(e, std::atof(c[0]), yy, t, Yose::Centre);
            }
        }
        yy += 3.5;
        yoko(e, yy, 0, 180, kFuto);
    };
    // A layer counts as having a balcony only with an area above 0; a missing area counts as 0.
    // Area, unit load and weight are then left blank together, and the attic test works the same
    // way.
    auto balcony = [&](int k) { return juryoSu(p, 17, k) > 0; };
    auto attic = [&](int k) { return juryoSu(p, 18, k) > 0; };

    // Table 2: areas and unit loads of each layer.
    head = kajuTableTop(e, y, top, "支持重量の計算－１");
    heading3(y, {{"19", "床面積", "", "(㎡)"},
                 {"33", "屋根部分", "面積", "(㎡)"},
                 {"47", "ﾊﾞﾙｺﾆ-", "面積", "(㎡)"},
                 {"61", "小屋物置", "面積", "(㎡)"},
                 {"75", "短辺割増", "短辺6m", "未満"},
                 {"89", "上階内外", "壁荷重", "(kN/㎡)"},
                 {"103", "下階内外", "壁荷重", "(kN/㎡)"},
                 {"117", "床・積載", "荷重", "(kN/㎡)"},
                 {"131", "ﾊﾞﾙｺﾆ-", "荷重", "(kN/㎡)"},
                 {"145", "小屋物置", "荷重", "(kN/㎡)"},
                 {"159", "屋根単位", "荷重", "(kN/㎡)"},
                 {"173", "積雪割増", "荷重", "(kN/㎡)"}});
    auto atai2 = [&](double x, double yy, const std::string& t) { atai14(e, x, yy, t, Yose::Right); };
    y = kajuRows(e, y, so, 6, [&](int k, double yy) {
        atai2(24, yy, juryo(p, 0, k, "0.00"));
        atai2(38, yy, juryo(p, 1, k, "0.00"));
        if (balcony(k)) atai2(52, yy, juryo(p, 17, k, "0.00"));
        if (attic(k)) atai2(66, yy, juryo(p, 18, k, "0.00"));
        // The short-side increase applies to layers 1 and up, so the ground floor's cell stays
        // blank.
        if (k >= 1) atai2(80, yy, juryo(p, 6, k, "0.00"));
        atai2(94, yy, juryo(p, 2, k, "0.000"));
        atai2(108, yy, juryo(p, 3, k, "0.000"));
        atai2(122, yy, juryo(p, 4, k, "0.000"));
        if (balcony(k)) atai2(136, yy, juryo(p, 19, k, "0.000"));
        if (attic(k)) atai2(150, yy, juryo(p, 20, k, "0.000"));
        atai2(164, yy, juryo(p, 7, k, "0.000"));
        atai2(178, yy, juryo(p, 8, k, "0.000"));
    });
    tate(e, 0, top, y, kFuto);
    tate(e, 180, top, y, kFuto);
    inner(e, kTate14, head, y);
    e.job.InsatuY = y;

    // Table 3: the weights of each layer and the supported weight.
    head = kajuTableTop(e, y, top, "支持重量の計算－２");
    heading3(y, {{"22.5", "床部分", "内外壁重", "(kN)"},
                 {"43.5", "床部分", "床・積載荷重", "(kN)"},
                 {"64.5", "ﾊﾞﾙｺﾆ-", "荷重", "(kN)"},
                 {"85.5", "小屋物置", "荷重", "(kN)"},
                 {"106.5", "屋根部分", "内外壁重", "(kN)"},
                 {"127.5", "屋根部分", "屋根荷重", "(kN)"},
                 {"148.5", "各層重量", "", "(kN)"},
                 {"169.5", "支持重量", "", "(kN)"}});
    static constexpr double kTate3[] = {12, 33, 54, 75, 96, 117, 138, 159};
    // The cell is looked up in the same list that rules the table below, eight columns of 21 mm
    // from x 12.
    auto atai3 = [&](double x, double yy, const std::string& t) { naka(e, x, yy, t, Yose::Right, masuOf(kTate3, x)); };
    y = kajuRows(e, y, so, 6, [&](int k, double yy) {
        if (k != 3) atai3(28, yy, juryo(p, 23, k, "0.00"));
        // Below layer 3 the stored item 5 includes the wall weight of item 23, which has its own
        // column, so it is taken off here: 50 with 20 of walls prints 20 and 30. For layer 3 the
        // wall cell stays blank and item 5 prints whole.
        const std::string yuka = k == 3 ? juryo(p, 5, 3, "0.00") : f2(juryoSu(p, 5, k) - juryoSu(p, 23, k));
        atai3(49, yy, yuka);
        if (balcony(k)) atai3(70, yy, juryo(p, 21, k, "0.00"));
        if (attic(k)) atai3(91, yy, juryo(p, 22, k, "0.00"));
        atai3(112, yy, juryo(p, 9, k, "0.00"));
        atai3(133, yy, juryo(p, 10, k, "0.00"));
        atai3(154, yy, juryo(p, 11, k, "0.00"));
        // The supported weight belongs to a storey, so the ground-floor layer has none.
        if (k >= 1) atai3(175, yy, juryo(p, 12, k, "0.00"));
    });
    tate(e, 0, top, y, kFuto);
    tate(e, 180, top, y, kFuto);
    inner(e, kTate3, head, y);
    e.job.InsatuY = y;
}

// Draws the building-code calculation from supported weight to required strength, one row per
// storey, and then the shared score table in its building-code variant. The rows show stored
// results next to the factors they come from; nothing is recalculated here.
void SeimituHyotenInsatu(InsatuEnv& e) {
    const Project& p = e.p;
    frame(e, "□　上部構造評点計算表　□", "必 要 耐 力 ・ 保 有 耐 力");
    e.s.setFontSize(9);
    const double K = p.KozotaiKeisu;
    double y = e.job.InsatuY + 5;
    const double top = y;
    yoko(e, y, 0, 180, kFuto);
    y += 3.5;
    naka(e, 90, y, "必要耐力の算定", Yose::Centre);
    naka(e, 177, y, kozotaiTyoseiText(K), Yose::Right);
    y += 3.5;
    const double head = y;
    yoko(e, y, 0, 180, kFuto);
    struct Col {
        double x;
        const char* l1;
        const char* l2;
        // A string and not a pointer, because one heading is built at run time from K and its text
        // has to be kept by the column.
        std::string l3;
    };
    const Col cols[] = {{19, "支持重量", "", "Ｗ(kN)"},   {33, "階高", "", "(m)"},       {47, "最高高", "", "(m)"},
                        {61, "一次周期", "", "(秒)"},     {75, "地盤種別", "", ""},       {89, "振動特性", "係数", "Ｒt"},
                        {103, "地域係数", "", "Ｚ"},      {117, "軟弱地盤", "割増", ""},  {131, "αi", "", ""},
                        {145, "Ａi分布", "", ""},         {159, "剪断調整", "係数", kozotaiCiText(K)},
                        {173, "必要耐力", "", "Ｑr(kN)"}};
    y += 3.5;
    naka(e, 6, y + 3.5, "階", Yose::Centre);
    for (const Col& c : cols)
        if (*c.l1) naka(e, c.x, y, c.l1, Yose::Centre);
    y += 3.5;
    for (const Col& c : cols)
        if (*c.l2) naka(e, c.x, y, c.l2, Yose::Centre);
    y += 3.5;
    for (const Col& c : cols)
        if (!c.l3.empty()) naka(e, c.x, y, c.l3, Yose::Centre);
    y += 3.5;
    yoko(e, y, 0, 180, kFuto);
    auto atai = [&](double x, double yy, const std::string& t, Yose yose) { atai14(e, x, yy, t, yose); };
    for (int s = topStorey(p); s >= 1; --s) {
        y += 3.5;
        naka(e, 6, y, kaiMei(s), Yose::Centre);
        // A non-timber ground storey shows only its name in this table.
        if (s > 1 || !himokuzo(p)) {
            atai(24, y, juryo(p, 12, s, "0.00"), Yose::Right);
            // The storey heights are in load fields 3 to 5, so storey 1 reads field 3.
            atai(38, y, f3(kaju(p, s + 2)), Yose::Right);
            atai(131, y, juryo(p, 13, s, "0.00"), Yose::Centre);
            atai(145, y, juryo(p, 14, s, "0.00"), Yose::Centre);
            atai(164, y, juryo(p, 15, s, "0.000"), Yose::Right);
            atai(178, y, juryo(p, 16, s, "0.00"), Yose::Right);
            // These six values hold for the whole building and are printed once, in the row of
            // storey 1.
            if (s == 1) {
                atai(52, y, f3(p.TatemonoTakasa), Yose::Right);
                atai(66, y, f3(p.KoyuSyuki), Yose::Right);
                // The stored ground class counts from 0 and is shown from 1.
                atai(75, y, vb::CStr(p.JibanSyubetuNO + 1), Yose::Centre);
                atai(89, y, f2(p.SindoTokuseiKeisu), Yose::Centre);
                atai(103, y, f2(p.TiikiKeisu), Yose::Centre);
                // Two decimals, as every other factor here: Qr was formed with both digits.
                atai(117, y, f2(p.NanjakuJibanKeisu), Yose::Centre);
            }
        }
        y += 3.5;
        if (s > 1) {
            // Between storeys the rule leaves out x 40 to 124, so the six building-wide columns
            // read as single cells across all storeys. Moving a column in or out of that range
            // means changing these limits too.
            yoko(e, y, 0, 40, kHoso);
            yoko(e, y, 124, 180, kHoso);
        } else {
            yoko(e, y, 0, 180, kFuto);
        }
    }
    tate(e, 0, top, y, kFuto);
    tate(e, 180, top, y, kFuto);
    inner(e, kTate14, head, y);
    const std::string note = kozotaiNote(K);
    // Stands in the 13 mm gap that the score table leaves, so InsatuY can stay on the foot.
    if (!note.empty()) naka(e, 180, y + 3, note, Yose::Right);
    e.job.InsatuY = y;
    SeimituHyotenHyoInsatu(e, true);
}

// Enters each page under its name with its drawing function and, where there is one, a function
// that counts its sheets. The general required-strength page has a counter because its room calls
// can add sheets.
void registerKeisanPages(PageTable& t) {
    t.add("YukaMensekiInsatu", {YukaMensekiInsatu, YukaMensekiPageSu});
    t.add("IppanTairyokuYosoInsatu", {IppanTairyokuYosoInsatu, {}});
    t.add("SeimituTairyokuYoso1Insatu", {SeimituTairyokuYoso1Insatu, {}});
    t.add("SeimituTairyokuYoso2Insatu", {SeimituTairyokuYoso2Insatu, {}});
    t.add("IppanHituyoTairyokuInsatu", {IppanHituyoTairyokuInsatu, IppanHituyoTairyokuPageSu});
    t.add("SeimituRyakusanHyotenInsatu", {SeimituRyakusanHyotenInsatu, {}});
    t.add("KajuHyoInsatu", {KajuHyoInsatu, {}});
    t.add("SeimituHyotenInsatu", {SeimituHyotenInsatu, {}});
}

}  // namespace kenmora
