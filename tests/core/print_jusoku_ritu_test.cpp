// The four-division sufficiency pages and their end-quarter wall tables.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "draw/recording_surface.h"
#include "base/vb.h"
#include "files/data_file.h"
#include "print/page_frame.h"
#include "print/page_table.h"
#include "print/pages/keisan_hyo.h"

using namespace kenmora;
using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

namespace {

// Builds a project in memory, prints its sufficiency section onto a recording surface and checks
// the recorded texts and lines by content and position. A test fills the project, ticks storeys
// and wall rows, calls print() and only then queries the surface, since the query helpers read
// what the print recorded. The env ties project, settings, job, form and surface together, so it
// is declared after them all and sees later changes to them. Row building and table paging are
// also called directly, without a page. Several tests compare the printed sheets with the separate
// page count, which must agree.
struct Jusoku {
    std::unique_ptr<Project> pp = std::make_unique<Project>();
    Project& p = *pp;
    SetteiData settei;
    InsatuJob job;
    ControlTable form{"insatu"};
    RecordingSurface s;
    DefaultAnswers msg;
    InsatuEnv e{p, settei, job, form, s, msg};

    Jusoku() {
        // Check9(8) to Check9(10) are the boxes of storeys 1 to 3. They are only registered here,
        // so a test starts with no storey ticked.
        for (const char* n : {"Check11", "Check15", "Check1(0)", "Check9(8)", "Check9(9)", "Check9(10)"})
            form.add(n, ControlKind::Check);
        form.add("Text2(0)", ControlKind::TextBox);
        form["Check15"].value = 1;
        form["Text2(0)"].text = "1";
        p.SindanHohoNO = 1;
        p.HituyoTairyokuHohoNO = 3;
        p.KaisuNO = 0;
        p.survey.Check3[1] = 0;
    }
    void tick(std::initializer_list<int> storeys) {
        // Storey k sits at index 7 + k, so storey 1 is Check9(8). Calls add up: a box ticked
        // earlier stays ticked.
        for (int k : storeys) form[controlName("Check9", 7 + k)].value = 1;
    }
    // A quarter table row and the job's count of that table.
    void kabe(int s, bool y, int t, int r, double pos, double code, double len, double q) {
        // The parameter s is the storey here and hides the surface of the same name. y picks the
        // direction and t the half, 0 or 1.
        TanbuKabeHyo& h = y ? p.TanbuKabeY[std::size_t(s)][std::size_t(t)] : p.TanbuKabeX[std::size_t(s)][std::size_t(t)];
        // Columns 0 to 3 hold position, wall code, length and strength. Position and length are in
        // mm and print in metres: 7280 becomes "7.280". Rows are numbered from 1.
        h(0, r) = pos;
        h(1, r) = code;
        h(2, r) = len;
        h(3, r) = q;
        counts();
    }
    // The job keeps its own row counts beside the tables. They are taken again for all three
    // storeys after every added row, so that the job and the project agree when the print starts.
    void counts() {
        for (std::size_t s = 1; s <= 3; ++s) {
            job.TanbuKabeGyoSuX0[s] = p.TanbuKabeX[s][0].gyoSu();
            job.TanbuKabeGyoSuX1[s] = p.TanbuKabeX[s][1].gyoSu();
            job.TanbuKabeGyoSuY0[s] = p.TanbuKabeY[s][0].gyoSu();
            job.TanbuKabeGyoSuY1[s] = p.TanbuKabeY[s][1].gyoSu();
        }
    }
    void print() {
        PageTable t = reportPages();
        // A failed ASSERT leaves only this helper, not the calling test, so callers still check
        // the page count or the error flag before they index into pages.
        ASSERT_TRUE(runPage(t, "KabeJusokuRituInsatu", e));
    }
    std::vector<Op> texts() const { return s.ops(Kind::Text); }
    int count(const std::string& t) const {
        int n = 0;
        // The whole text has to match: "10.00" does not count as "0.00", and a title with marks
        // around it does not count as the plain title.
        for (const Op& op : texts()) n += op.text == t;
        return n;
    }
    // Gives the first match in recording order, so it suits texts that stand once; count() is for
    // repeated ones.
    std::optional<Op> text(const std::string& t) const {
        for (const Op& op : texts())
            if (op.text == t) return op;
        return std::nullopt;
    }
    std::vector<std::string> pageTexts(std::size_t page) const {
        std::vector<std::string> r;
        // at() throws for a page that was not printed, which fails the test instead of reading
        // past the end.
        for (const Op& op : s.pages().at(page).ops)
            if (op.kind == Kind::Text) r.push_back(op.text);
        return r;
    }
    // Recorded positions are measured on the sheet. Taking off 20 across and 15 down gives
    // millimetres from the print origin, the measure the expected values use.
    static double left(const Op& op) { return op.x1 - 20; }
    static double right(const Op& op) { return op.x1 + op.widthMm - 20; }
    static double mid(const Op& op) { return op.y1 + op.heightMm / 2 - 15; }
};

bool contains(const std::vector<std::string>& v, const std::string& t) {
    return std::find(v.begin(), v.end(), t) != v.end();
}

// ---------------------------------------------------------------------------------------------
// Rows of a direction block.

struct RowWant {
    std::string label;
    // Index 0 is the upper half in X or the left half in Y, index 1 the lower or right one. An
    // empty optional means the cell must be absent, while 0 means a cell that holds zero.
    std::optional<double> area[2];
    std::optional<double> keisu[2];
};

TEST(JusokuGyo, RowsFollowTheStoreysOverEachQuarter) {
    // Coefficient by storeys above: 0 → 0.5, 1 → 0.75, 2 → 1.25 (storey 1); storey 2 0.4/0.6.
    auto base = [](Project& p) {
        p.Jusoku31Hoho = false;
        p.TanbuHituyoKeisuHosei[0][1] = 0.5;
        p.TanbuHituyoKeisuHosei[1][1] = 0.75;
        p.TanbuHituyoKeisuHosei[2][1] = 1.25;
        p.TanbuHituyoKeisuHosei[0][2] = 0.4;
        p.TanbuHituyoKeisuHosei[1][2] = 0.6;
        p.TanbuHituyoKeisuHosei[0][3] = 0.3;
        // Each quarter gets its own area, 10 + q, so a mixed-up quarter shows in the figure: X
        // reads quarters 3 and 2 (13 and 12), Y reads quarters 0 and 1 (10 and 11).
        for (int q = 0; q < 4; ++q)
            for (int s = 1; s <= 3; ++s) p.TanbuMenseki[std::size_t(q)][std::size_t(s)] = 10 + q;
    };
    const struct {
        const char* name;
        int s;
        bool y;
        void (*setup)(Project&);
        std::vector<RowWant> rows;
    } cases[] = {
        {"one storey", 1, false, [](Project&) {}, {{"平　家　建", {13, 12}, {0.5, 0.5}}}},
        {"attic in the lower quarter", 1, false, [](Project& p) { p.KoyaTanbuMenseki1[2][1] = 1.05; },
         {{"平　家　建", {13, 10.95}, {0.5, 0.5}}, {"小屋裏", {std::nullopt, 1.05}, {std::nullopt, 0.5}}}},
        {"storey 2 over the upper X quarter", 1, false, [](Project& p) { p.JokaiTanbuMenseki1[3][0] = 8; },
         {{"平　家　建", {std::nullopt, 12}, {std::nullopt, 0.5}}, {"２階建１階", {13, std::nullopt}, {0.75, std::nullopt}}}},
        {"storey 2 over both, attic under it", 1, false,
         [](Project& p) {
             // The 8 of the storey above only chooses the row. The printed area is the quarter's
             // own: 13 less the attic's 2 gives 11 above, and 12 below.
             p.JokaiTanbuMenseki1[3][0] = 8;
             p.JokaiTanbuMenseki1[2][0] = 8;
             p.KoyaTanbuMenseki2[3][2] = 2;
         },
         {{"２階建１階", {11, 12}, {0.75, 0.75}}, {"小屋裏", {2, std::nullopt}, {0.75, std::nullopt}}}},
        {"storeys 2 and 3 over the left Y quarter", 1, true,
         [](Project& p) {
             // With both upper storeys present the quarter stands in two rows, each with the full
             // 10 − 1 = 9 and not with 8 and 5. The attic row takes the larger coefficient, 1.25.
             p.JokaiTanbuMenseki1[0][0] = 8;
             p.JokaiTanbuMenseki1[0][1] = 5;
             p.KoyaTanbuMenseki1[0][1] = 1;
         },
         {{"平　家　建", {std::nullopt, 11}, {std::nullopt, 0.5}},
          {"２階建１階", {9, std::nullopt}, {0.75, std::nullopt}},
          {"３階建１階", {9, std::nullopt}, {1.25, std::nullopt}},
          {"小屋裏", {1, std::nullopt}, {1.25, std::nullopt}}}},
        {"Y: storey 3 over the left quarter of no area leaves the row out", 1, true,
         [](Project& p) {
             // In Y a quarter of no area gets no three-storey row and falls back to the one-storey
             // row with 0 and coefficient 0.5.
             p.JokaiTanbuMenseki1[0][1] = 5;
             p.TanbuMenseki[0][1] = 0;
             p.TanbuMenseki[1][1] = 0;
         },
         {{"平　家　建", {0, 0}, {0.5, 0.5}}}},
        {"X keeps a three-storey quarter of no area", 1, false,
         [](Project& p) {
             // In X the same situation gives the upper quarter two cells of area 0, one at 0.5 in
             // the one-storey row and one at 1.25 in the three-storey row.
             p.JokaiTanbuMenseki1[3][1] = 5;
             p.TanbuMenseki[3][1] = 0;
         },
         {{"平　家　建", {0, 12}, {0.5, 0.5}}, {"３階建１階", {0, std::nullopt}, {1.25, std::nullopt}}}},
        {"storey 2 under storey 3 on the right", 2, true, [](Project& p) { p.JokaiTanbuMenseki2[1][0] = 4; },
         {{"２階建２階", {10, std::nullopt}, {0.4, std::nullopt}}, {"３階建２階", {std::nullopt, 11}, {std::nullopt, 0.6}}}},
        {"storey 3 prints both quarters", 3, false, [](Project& p) { p.KoyaTanbuMenseki1[2][3] = 0.5; },
         {{"３階建３階", {13, 11.5}, {0.3, 0.3}}, {"小屋裏", {std::nullopt, 0.5}, {std::nullopt, 0.3}}}},
    };
    for (const auto& c : cases) {
        // A new project for each case, as the setups only add values and would otherwise build on
        // one another.
        Project p;
        base(p);
        c.setup(p);
        const std::vector<JusokuGyo> got = jusokuGyo(p, c.s, c.y);
        ASSERT_EQ(got.size(), c.rows.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].label, c.rows[i].label) << c.name;
            for (int h = 0; h < 2; ++h) {
                // Presence is compared before any value is read, so past the skip below both
                // optionals are known to be filled.
                ASSERT_EQ(got[i].cell[h].has_value(), c.rows[i].area[h].has_value()) << c.name << " row " << i << " half " << h;
                if (!got[i].cell[h]) continue;
                EXPECT_NEAR(got[i].cell[h]->menseki, *c.rows[i].area[h], 1e-9) << c.name;
                EXPECT_NEAR(got[i].cell[h]->keisu, *c.rows[i].keisu[h], 1e-12) << c.name;
            }
        }
    }
}

// The inputs are exact in binary, so the ties are real. 10.125 becomes 10.13, where rounding half
// to even would give 10.12, and 10.25 · 0.375 = 3.84375 becomes 3.843, where rounding would give
// 3.844.
TEST(JusokuGyo, AreasRoundHalfUpAndStrengthsTruncate) {
    Project p;
    p.TanbuMenseki[3][1] = 10.125;
    p.TanbuMenseki[2][1] = 10.25;
    p.TanbuHituyoKeisuHosei[0][1] = 0.375;
    p.TanbuHituyoKeisu31Hosei[0][1] = 0.5;
    const struct {
        bool t31;
        bool hitai1;
        // The 31 table's 0.5 applies only with Jusoku31Hoho on and Hitai1Chk off; the other two
        // cases take 0.375 from the ordinary table.
        double keisu;
    } cases[] = {{true, false, 0.5}, {true, true, 0.375}, {false, false, 0.375}};
    for (const auto& c : cases) {
        p.Jusoku31Hoho = c.t31;
        p.Hitai1Chk = c.hitai1;
        const auto rows = jusokuGyo(p, 1, false);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_DOUBLE_EQ(rows[0].cell[0]->menseki, 10.13);
        EXPECT_DOUBLE_EQ(rows[0].cell[0]->keisu, c.keisu);
        // With 0.5 the strength would be 5.125, which has no digits to cut off, so only the 0.375
        // cases can show the truncation.
        if (c.keisu == 0.375) {
            EXPECT_DOUBLE_EQ(rows[0].cell[1]->hituyo, 3.843);  // 3.84375 truncated
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Pages.

TEST(JusokuPages, StoreyChoiceAndPageBreaks) {
    const struct {
        // One less than the number of storeys: 0 admits storey 1 alone, even with all three boxes
        // ticked and floor areas set.
        int kaisu;
        std::vector<int> ticked;
        // When set, storey 1 is left out although it is ticked, and the pages begin with storey 2.
        bool himokuzo;
        std::vector<std::string> titles;  // one per sheet, in order
    } cases[] = {
        {0, {1, 2, 3}, false, {"１階壁充足率計算"}},
        {1, {1}, false, {"１階壁充足率計算"}},
        {2, {1}, false, {"１階壁充足率計算"}},
        {2, {1, 3}, false, {"１階壁充足率計算", "３階壁充足率計算"}},
        {2, {1, 2, 3}, true, {"２階壁充足率計算", "３階壁充足率計算"}},
        {1, {1, 2}, false, {"１階壁充足率計算", "２階壁充足率計算"}},
    };
    for (const auto& c : cases) {
        Jusoku f;
        f.p.KaisuNO = int16_t(c.kaisu);
        // All storeys get a floor area, so only the storey number, the ticks and the flag decide
        // which sheets appear.
        for (int s = 1; s <= 3; ++s) f.p.YukaMenseki[std::size_t(s)] = 40;
        f.p.survey.Check3[1] = c.himokuzo;
        for (int k : c.ticked) f.tick({k});
        f.print();
        ASSERT_EQ(f.s.pages().size(), c.titles.size()) << c.kaisu;
        for (std::size_t i = 0; i < c.titles.size(); ++i) EXPECT_TRUE(contains(f.pageTexts(i), c.titles[i])) << c.titles[i];
        EXPECT_EQ(KabeJusokuRituPages(f.e), int(c.titles.size()));
    }
}

TEST(JusokuPages, StoreyWithoutFloorAreaGetsNoPage) {
    Jusoku f;
    f.p.KaisuNO = 2;
    f.p.YukaMenseki[1] = 40;
    f.p.YukaMenseki[3] = 20;
    // Storey 2 is ticked and within range but has no floor area. Storey 3 must follow on the
    // second sheet directly, with no blank sheet between.
    f.tick({1, 2, 3});
    f.print();
    ASSERT_EQ(f.s.pages().size(), 2u);
    EXPECT_TRUE(contains(f.pageTexts(1), "３階壁充足率計算"));
}

// 36 rows keep the Y block under the X tables; 37 put it on a page of its own with the frame, the
// title and the next page number.
TEST(JusokuPages, YBlockMovesToANewPageAbove36Rows) {
    for (int rows : {36, 37}) {
        Jusoku f;
        f.p.YukaMenseki[1] = 40;
        f.tick({1});
        for (int r = 1; r <= 20; ++r) f.kabe(1, false, 0, r, 9000 - r, 1, 910, 1);
        // The 20 X rows stand in one half and the remaining 16 or 17 Y rows in one half, so the
        // two table lengths add up to 36 or 37.
        for (int r = 1; r <= rows - 20; ++r) f.kabe(1, true, 1, r, r, 2, 910, 1);
        f.print();
        ASSERT_FALSE(f.job.InsatuErrorFlag);
        const std::size_t want = rows == 36 ? 1 : 2;
        ASSERT_EQ(f.s.pages().size(), want) << rows;
        EXPECT_EQ(f.count("１階壁充足率計算"), int(want));
        EXPECT_EQ(f.count("Ｙ方向"), 1);
        if (want == 2) {
            EXPECT_TRUE(contains(f.pageTexts(1), "- 2"));
            EXPECT_TRUE(contains(f.pageTexts(1), "Ｙ方向"));
        }
        EXPECT_EQ(KabeJusokuRituPages(f.e), int(want));
        for (const Op& op : f.s.ops()) EXPECT_LE(op.y1 - 15, kNaiyoSoko + 1e-9);
    }
}

TEST(JusokuPages, BlockLayoutAndStoredTotals) {
    Jusoku f;
    f.p.YukaMenseki[1] = 40;
    f.p.TanbuMenseki[3][1] = 12.5;
    f.p.TanbuMenseki[2][1] = 0;
    f.p.Jusoku31Hoho = false;
    f.p.TanbuHituyoKeisuHosei[0][1] = 0.5;
    f.p.TanbuHituyoTairyokuX[1][1] = 6.25;
    f.p.HokokusyoNO = 1;
    f.tick({1});
    f.print();
    // Title band 181 wide; the block 5 below it: top rule at 15, caption at 18, quarter words at
    // 24, headings at 30, the one row at 36, totals at 40.
    const auto cap = f.text("Ｘ方向");
    ASSERT_TRUE(cap);
    EXPECT_NEAR(Jusoku::mid(*cap), 18, 1e-9);
    EXPECT_NEAR(Jusoku::left(*cap), (180 - cap->widthMm) / 2, 1e-9);
    // 45 and 135 are the middles of the two 90 mm halves of the 180 mm block.
    for (const auto& [t, x] : std::vector<std::pair<std::string, double>>{{"上", 45}, {"下", 135}}) {
        const auto op = f.text(t);
        ASSERT_TRUE(op);
        EXPECT_NEAR(op->x1 + op->widthMm / 2 - 20, x, 1e-9);
        EXPECT_NEAR(Jusoku::mid(*op), 24, 1e-9);
    }
    const auto row = f.text("平　家　建");
    ASSERT_TRUE(row);
    EXPECT_NEAR(Jusoku::mid(*row), 36, 1e-9);
    const auto area = f.text("12.50");
    ASSERT_TRUE(area);
    EXPECT_NEAR(Jusoku::right(*area), 35, 1e-9);
    // R padded to 11 characters from 76 less ten asterisks' width.
    const auto r = f.text("      6.250");
    ASSERT_TRUE(r);
    // Ten half-width characters at 9 points, each half the size wide, make 45 points, turned into
    // mm.
    const double asterisks = 10 * 9.0 / 2 * kMmPerPoint;
    EXPECT_NEAR(Jusoku::left(*r), 76 - asterisks, 1e-9);
    const auto tot = f.text("合　　　計");
    ASSERT_TRUE(tot);
    EXPECT_NEAR(Jusoku::mid(*tot), 40, 1e-9);
    EXPECT_TRUE(f.text("6.25"));
    // The empty lower quarter: totals and ratio read 0.00 (the stored zeros).
    EXPECT_GE(f.count("0.00"), 4);
}

TEST(JusokuPages, PrefectureFormTitle) {
    Jusoku f;
    f.p.YukaMenseki[1] = 40;
    f.p.HokokusyoNO = 2;
    f.tick({1});
    f.print();
    EXPECT_TRUE(f.text("□　１階壁充足率計算　□"));
}

// ---------------------------------------------------------------------------------------------
// End-quarter wall tables.

TEST(TanbuKabe, RowsCodesAndFloorLine) {
    const struct {
        double code;
        bool hasira;
        const char* text;
    } codes[] = {{1, false, "①"},   {20, false, "⑳"},    {21, false, "Ａ"},   {40, false, "Ｔ"}, {100, false, "窓"},
                 {100, true, "柱"},   {101, false, "掃出"}, {200, false, "制震"}, {201, false, "制震"},
                 {41, false, "41"},   {7.5, false, "7.5"}};
    Jusoku f;
    f.p.YukaMenseki[1] = 40;
    f.p.YukaSiyoNO = 1;
    f.p.Fukinuke4mChk = true;
    f.p.HaitiTeigenX[1] = 0.875;
    // Eleven rows of 3.125 would add up to 34.375, so finding "12.35" proves that the stored value
    // is printed.
    f.p.TanbuTairyokuX[1][1] = 12.345;
    f.p.JusokuRituX[1][1] = 1.5;
    f.tick({1});
    int r = 0;
    for (const auto& c : codes) {
        ++r;
        // Position, length and strength are the same in every row, so each printed figure must
        // occur as often as there are codes.
        f.kabe(1, false, 0, r, 7280, c.code, 2730, 3.125);
        f.p.TanbuKabeX[1][0].setHasira(r, c.hasira);
    }
    f.kabe(1, false, 1, 1, 0, 3, 910, 1);
    f.settei.KetaHyojiChk = true;
    f.print();
    ASSERT_FALSE(f.job.InsatuErrorFlag);
    // Codes in the left table, top at L − 1.5 + 3i.
    std::vector<std::string> got;
    std::vector<double> tops;
    for (const Op& op : f.texts())
        if (std::fabs(Jusoku::left(op) - 40) < 1e-9) {
            got.push_back(op.text);
            tops.push_back(op.y1 - 15);
        }
    ASSERT_EQ(got.size(), std::size(codes));
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], codes[i].text);
    // X block: one row at 36, totals at 40 → L = 58.
    for (std::size_t i = 0; i < tops.size(); ++i) EXPECT_NEAR(tops[i], 58 - 1.5 + 3 * double(i + 1), 1e-9);
    EXPECT_EQ(f.count("7.280"), int(std::size(codes)));
    EXPECT_EQ(f.count("2.7300"), int(std::size(codes)));  // four decimals with the setting
    EXPECT_EQ(f.count("3.13"), int(std::size(codes)));
    EXPECT_TRUE(f.text("12.35"));  // the stored held strength, not the column's sum
    EXPECT_TRUE(f.text("1.50"));
    EXPECT_TRUE(f.text("床仕様Ⅰ：合板（4m以上の吹抜有り）"));
    const auto k = f.text("配置による低減係数 eＫfl  = 0.875");
    ASSERT_TRUE(k);
    EXPECT_NEAR(Jusoku::left(*k), 91, 1e-9);
    EXPECT_EQ(f.s.lineWidth(), 6);
}

TEST(TanbuKabe, EmptyQuartersLeaveTheRuleThreeAndAHalfBelowTheHeadings) {
    // The box must have the same shape for both KohoNO values.
    for (int koho : {1, 2}) {
        Jusoku f;
        f.p.KohoNO = int16_t(koho);
        f.p.YukaMenseki[1] = 40;
        f.tick({1});
        f.print();
        // X: totals at 40, L = 58, B = 61.5; bottom of the box at B + 18.
        bool found = false;
        for (const Op& op : f.s.ops(Kind::Line))
            if (std::fabs(op.y1 - 15 - 61.5) < 1e-9 && std::fabs(op.y2 - op.y1) < 1e-9 && op.width == 3) found = true;
        EXPECT_TRUE(found) << koho;
        const auto kei = f.text("保有耐力合計 (kN)");
        ASSERT_TRUE(kei);
        EXPECT_NEAR(Jusoku::mid(*kei), 64.5, 1e-9);
    }
}

// A quarter of 80 rows: it runs over onto further pages with the headings repeated; every row
// prints once, nothing stands below the limit, the page count is the contents count's, and the
// print leaves the project as it was.
TEST(TanbuKabe, LongQuarterContinuesAndPrintLeavesTheProjectAlone) {
    Jusoku f;
    f.p.KaisuNO = 1;
    f.p.YukaMenseki[1] = 40;
    f.p.YukaMenseki[2] = 30;
    f.tick({1, 2});
    // The three tables use separate position ranges, 100, 200 and 300 m upward, so each row has a
    // text of its own and a lost or repeated row shows in its count.
    for (int r = 1; r <= 80; ++r) f.kabe(1, false, 0, r, 100000 + r, 1, 910, r);
    for (int r = 1; r <= 30; ++r) f.kabe(1, true, 1, r, 200000 + r, 2, 910, 1);
    for (int r = 1; r <= 70; ++r) f.kabe(2, true, 0, r, 300000 + r, 3, 910, 1);
    f.p.TanbuHituyoTairyokuX[0][1] = 0;  // the stored results as the recalculation left them
    f.p.JusokuRituX[0][1] = 0;
    // Taken before the page count is asked for, so the comparisons at the end cover the counting
    // as well as the print.
    const std::string before = HozonDataBytes(f.p, f.settei);
    // These are copies by value; references would follow any change and make the later comparisons
    // meaningless.
    const auto tanbuX = f.p.TanbuKabeX, tanbuY = f.p.TanbuKabeY;
    const auto hx = f.p.TanbuHituyoTairyokuX, hy = f.p.TanbuHituyoTairyokuY, jx = f.p.JusokuRituX, jy = f.p.JusokuRituY;

    // Asked for before printing, so the count cannot lean on anything the print leaves in the job.
    const int predicted = KabeJusokuRituPages(f.e);
    f.print();
    ASSERT_FALSE(f.job.InsatuErrorFlag);
    EXPECT_EQ(int(f.s.pages().size()), predicted);
    EXPECT_EQ(f.job.PageCount, predicted);
    for (int r = 1; r <= 80; ++r) EXPECT_EQ(f.count(vb::Format((100000 + r) / 1000.0, "0.000")), 1) << r;
    for (int r = 1; r <= 30; ++r) EXPECT_EQ(f.count(vb::Format((200000 + r) / 1000.0, "0.000")), 1) << r;
    for (int r = 1; r <= 70; ++r) EXPECT_EQ(f.count(vb::Format((300000 + r) / 1000.0, "0.000")), 1) << r;
    for (const Op& op : f.s.ops()) {
        EXPECT_LE(op.y1 - 15, kNaiyoSoko + 1e-9);
        EXPECT_LE(op.y2 - 15, kNaiyoSoko + 1e-9);
    }
    // Each page of the section carries the title; the table headings stand on every page that
    // holds rows of a table, and the closing lines once per table.
    // Storey 1: X page, its continuation, the Y page; storey 2: X page, Y page and its continuation.
    EXPECT_EQ(predicted, 6);
    EXPECT_EQ(f.count("１階壁充足率計算"), 3);
    EXPECT_EQ(f.count("２階壁充足率計算"), 3);
    // Walls in X are placed by their Y coordinate. Two halves on three pages: storey 1's X page
    // and its continuation, and storey 2's X page, whose empty table still has headings.
    EXPECT_EQ(f.count("Ｙ座標"), 2 * 3);
    EXPECT_EQ(f.count("Ｘ座標"), 2 * 3);
    // Two halves for each of four tables, two storeys by two directions. A continued table closes
    // only on its last page, so the six pages give 8 and not 12.
    EXPECT_EQ(f.count("壁量充足率"), 2 * 4);
    EXPECT_EQ(f.count("保有耐力合計 (kN)"), 2 * 4);
    EXPECT_EQ(f.count("Ｘ方向"), 2);
    EXPECT_EQ(f.count("Ｙ方向"), 2);

    EXPECT_EQ(HozonDataBytes(f.p, f.settei), before);
    EXPECT_TRUE(f.p.TanbuKabeX == tanbuX);
    EXPECT_TRUE(f.p.TanbuKabeY == tanbuY);
    EXPECT_EQ(f.p.TanbuHituyoTairyokuX, hx);
    EXPECT_EQ(f.p.TanbuHituyoTairyokuY, hy);
    EXPECT_EQ(f.p.JusokuRituX, jx);
    EXPECT_EQ(f.p.JusokuRituY, jy);
}

TEST(TanbuKabe, PagingKeepsTheClosingWithTheLastRows) {
    // From y0 the rows fit while y0 + 18 + 3n + 21.5 ≤ 277.
    for (double y0 : {12.0, 40.0, 100.0, 200.0}) {
        // The most rows that fit together with the closing lines: from 12 it is 225.5 / 3, so 75,
        // and from 200 it is 37.5 / 3, so 12.
        const int fit = int(std::floor((277 - y0 - 18 - 21.5) / 3));
        for (int n : {0, 1, fit, fit + 1, 150}) {
            if (n < 0) continue;
            const std::vector<int> pg = tanbuKabePaging(y0, n);
            int sum = 0;
            for (int m : pg) sum += m;
            EXPECT_EQ(sum, n) << y0 << " " << n;
            // One page exactly up to that limit. An empty table still gives one page with 0 rows,
            // since its headings and closing lines are printed.
            EXPECT_EQ(pg.size() == 1, n <= std::max(fit, 0)) << y0 << " " << n;
            // The last page's rows with the closing lines fit.
            const double last0 = pg.size() == 1 ? y0 : 12;
            EXPECT_LE(last0 + 18 + 3 * pg.back() + 21.5, 277 + 1e-9) << y0 << " " << n;
            for (std::size_t i = 0; i + 1 < pg.size(); ++i) {
                const double py0 = i == 0 ? y0 : 12;
                // A page that is not the last needs only 3.5 below its rows instead of 21.5, so it
                // can take six rows more: 81 from 12 instead of 75. That is why 76 rows split
                // although the rows alone would fit.
                EXPECT_LE(py0 + 18 + 3 * pg[i] + 3.5, 277 + 1e-9);
            }
        }
    }
}

}  // namespace
