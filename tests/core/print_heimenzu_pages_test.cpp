// The plan sheets of the report (storey plans on A4 and A3, special plans) and the
// stiffness-ratio page, on a recording printer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "print/page_frame.h"
#include "print/page_table.h"
#include "print/pages/heimenzu_pages.h"
#include "print/pages/keisan_hyo.h"
#include "print_plan_fixture.h"

using namespace kenmora;
using namespace kenmora::testing;

namespace {

// Runs report pages by name against a prepared building and checks the recorded drawing operations
// for exact texts, positions, circles and boxes. Sheet holds the shared state: form controls,
// building data p, job settings and the printer s that collects the pages. A test first adjusts p,
// job or form, then ticks storeys, calls run, and last reads the operations back through the text,
// count and page helpers. The order matters, because settings changed after run no longer affect
// what was recorded. Table-driven tests build a new Sheet per case, so pages and ticks do not
// carry over.
struct Sheet : PlanFixture {
    Sheet() {
        for (const char* n : {"Check9(0)", "Check9(1)", "Check9(2)", "Check11", "Check15", "Check13", "Check1(0)"})
            form.add(n, ControlKind::Check);
        form.add("Text2(0)", ControlKind::TextBox);
        form["Check15"].value = 1;
        form["Text2(0)"].text = "1";
        p.KaisuNO = 1;
        // Storey data is indexed from 1, so slot 0 stays untouched. All three storeys are filled
        // even though KaisuNO = 1 stands for two of them; a test can raise KaisuNO to 2 without
        // supplying more data.
        for (int s = 1; s <= 3; ++s) {
            p.YukaMenseki[std::size_t(s)] = 40;
            p.HeimenMinX[std::size_t(s)] = 0;
            p.HeimenMaxX[std::size_t(s)] = 9100;
            p.HeimenMinY[std::size_t(s)] = 0;
            p.HeimenMaxY[std::size_t(s)] = 7280;
            // The centre of gravity is the middle of the 9100 x 7280 outline, so its distance from
            // opposite edges differs only in sign: 4550 from the left, -4550 from the right.
            p.JusinX[std::size_t(s)] = 4550;
            p.JusinY[std::size_t(s)] = 3640;
            // The two candidate centres of rigidity differ from each other and from the centre of
            // gravity, so a printed 4.000 or 5.000 shows which pair the page has read.
            p.GosinTairyokuX[std::size_t(s)] = 4000;
            p.GosinTairyokuY[std::size_t(s)] = 3000;
            p.GosinX[std::size_t(s)] = 5000;
            p.GosinY[std::size_t(s)] = 2000;
        }
        p.HituyoTairyokuHohoNO = 2;
    }
    // Storey k belongs to control Check9(k - 1). The constructor adds indices 0 to 2, so the list
    // may hold storeys 1 to 3. Ticks accumulate; nothing here clears an earlier one.
    void tick(const std::vector<int>& storeys) {
        for (int k : storeys) form[controlName("Check9", k - 1)].value = 1;
    }
    // Looks the page up by name in a newly built table and runs it on the fixture's environment e.
    // A failed ASSERT leaves only this function, so the calling test goes on and may report
    // further failures caused by the first.
    void run(const char* name) {
        PageTable t = reportPages();
        ASSERT_TRUE(runPage(t, name, e));
        ASSERT_FALSE(job.InsatuErrorFlag) << name;
    }
    // Compares whole strings over all recorded pages. A label that is merely part of a longer text
    // is not counted, which the legend tests rely on, since "片筋かい" also begins longer entries.
    int count(const std::string& t) const {
        int n = 0;
        for (const std::string& x : texts()) n += x == t;
        return n;
    }
    bool has(const std::string& t) const { return count(t) > 0; }
    // Returns the texts of one page in printing order, for tests in which a text must be on one
    // page and missing from another. The index counts from 0, in order of output, not by storey.
    std::vector<std::string> pageTexts(std::size_t page) const {
        std::vector<std::string> r;
        for (const POp& op : s.pages().at(page).ops)
            if (op.kind == PKind::Text) r.push_back(op.text);
        return r;
    }
};

// Matches a complete text, not a substring.
bool contains(const std::vector<std::string>& v, const std::string& t) {
    return std::find(v.begin(), v.end(), t) != v.end();
}

// ---------------------------------------------------------------------------------------------
// Storey plans.

TEST(HeimenzuPages, StoreyLoopPrintsTheChosenStoreysWithFloorArea) {
    // The cases separate three reasons for a storey to be left out: it lies above KaisuNO + 1
    // (first case, where ticks 2 and 3 have no effect), it is not ticked, or its floor area is
    // zero (last case, storey 2).
    const struct {
        int kaisu;
        std::vector<int> ticked;
        double area2;
        std::vector<std::string> titles;
    } cases[] = {
        {0, {1, 2, 3}, 40, {"１ 階 平 面 図"}},
        {1, {1}, 40, {"１ 階 平 面 図"}},
        {2, {1, 3}, 40, {"１ 階 平 面 図", "３ 階 平 面 図"}},
        {2, {3}, 40, {"３ 階 平 面 図"}},
        {2, {1, 2, 3}, 0, {"１ 階 平 面 図", "３ 階 平 面 図"}},
    };
    for (const auto& c : cases) {
        Sheet f;
        f.p.KaisuNO = int16_t(c.kaisu);
        f.p.YukaMenseki[2] = c.area2;
        f.tick(c.ticked);
        f.run("HeimenzuInsatu");
        // Stops the test on a wrong page count, because the loop below indexes pages by the
        // expected titles.
        ASSERT_EQ(f.s.pages().size(), c.titles.size()) << c.kaisu;
        for (std::size_t i = 0; i < c.titles.size(); ++i) EXPECT_TRUE(contains(f.pageTexts(i), c.titles[i]));
        PageTable t = reportPages();
        // The count announced by the table must agree with the pages really printed, under the
        // same form and building data.
        EXPECT_EQ(t.pageCount("HeimenzuInsatu", f.e), int(c.titles.size()));
    }
}

// kiten picks the corner from which distances are measured. With 0 or 1 the plan coordinates
// appear unchanged in metres; 2 measures Y from the maximum, 4 measures X from the maximum, and 3
// does both. For kiten 3 and sindan 2 the centre of rigidity is 5000 - 9100 = -4100 and 2000 -
// 7280 = -5280, printed as -4.100 and -5.280.
TEST(HeimenzuPages, CentreTableByCornerMethodAndPaper) {
    const struct {
        bool a3;
        int kiten;
        int sindan;
        int hoho;
        const char* heading;
        std::vector<const char*> values;  // in printing order
        bool gosin;
    } cases[] = {
        {false, 0, 1, 2, "Ｘ座標", {"4.550", "3.640", "4.000", "3.000"}, true},
        {false, 1, 1, 2, "Ｘ方向距離", {"4.550", "3.640", "4.000", "3.000"}, true},
        {false, 3, 2, 2, "Ｘ方向距離", {"-4.550", "-3.640", "-4.100", "-5.280"}, true},
        {true, 2, 2, 3, "Ｘ方向距離", {"4.550", "-3.640"}, false},
        {true, 4, 1, 3, "Ｘ方向距離", {"-4.550", "3.640"}, false},
    };
    for (const auto& c : cases) {
        Sheet f;
        f.p.SindanHohoNO = int16_t(c.sindan);
        f.p.HituyoTairyokuHohoNO = int16_t(c.hoho);
        f.job.KitenHyojiNo = c.kiten;
        if (c.a3) f.job.HeimenBairitu = 1.4;
        f.tick({1});
        f.run(c.a3 ? "HeimenzuA3Insatu" : "HeimenzuInsatu");
        const POp* h = f.text(c.heading);
        ASSERT_TRUE(h) << c.kiten;
        // Tx from the unshifted origin 20: 37.5 on A4, 325 on A3; the heading centred on Tx + 30.
        const double Tx = c.a3 ? 325 : 37.5;
        EXPECT_NEAR(h->x1 + h->widthMm / 2, Tx + 30, 1e-9);
        EXPECT_NEAR(h->y1 + h->heightMm / 2, 15 + (c.a3 ? 0 : 200) + (c.a3 ? 3 : 3.5), 1e-9);
        std::vector<std::string> vals;
        // Numbers are right-aligned, so they are found by their right edge: Tx + 35 for the X
        // column and Tx + 55 for the Y column. Comparing the whole list also catches a surplus
        // row, such as a centre of rigidity when hoho is 3.
        for (const POp& op : f.ops(PKind::Text))
            if (std::fabs(op.x1 + op.widthMm - (Tx + 35)) < 1e-9 || std::fabs(op.x1 + op.widthMm - (Tx + 55)) < 1e-9)
                vals.push_back(op.text);
        EXPECT_EQ(vals, std::vector<std::string>(c.values.begin(), c.values.end())) << c.kiten;
        EXPECT_EQ(f.has("剛　心 (m)"), c.gosin);
        EXPECT_EQ(f.has("剛"), c.hoho < 3);
        // Method 3 replaces the centre of rigidity by four "1/4" marks; with the other methods
        // none may appear.
        EXPECT_EQ(f.count("1/4"), c.hoho == 3 ? 4 : 0);
        EXPECT_EQ(f.has("基点"), c.kiten != 0);
        EXPECT_TRUE(f.has("重"));
    }
}

// The labels "重" and "剛" of the centre marks never print over each other: "剛" stands at the
// left of its centre as "重" does, and at the right when there it would touch "重".
TEST(HeimenzuPages, CentreLabelsNeverOverlap) {
    const struct {
        const char* what;
        double dx, dy;  // the centre of rigidity from the centre of gravity, plan mm
        bool a3;
        bool left;      // "剛" at the left of its centre
    } cases[] = {
        {"far apart", -550, -640, false, true},
        {"the same point", 0, 0, false, false},
        {"100 mm below", 0, -100, false, false},
        {"150 mm to the right", 150, 0, false, false},
        {"the same point on A3", 0, 0, true, false},
        {"far apart on A3", -550, -640, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sheet f;
        // Method 1 makes the page take the centre from GosinTairyokuX and GosinTairyokuY, the
        // fields set next. The constructor's HituyoTairyokuHohoNO = 2 keeps that centre on the
        // plan.
        f.p.SindanHohoNO = 1;
        f.p.GosinTairyokuX[1] = f.p.JusinX[1] + c.dx;
        f.p.GosinTairyokuY[1] = f.p.JusinY[1] + c.dy;
        if (c.a3) f.job.HeimenBairitu = 1.4;
        f.tick({1});
        f.run(c.a3 ? "HeimenzuA3Insatu" : "HeimenzuInsatu");
        const POp* ju = f.text("重");
        const POp* go = f.text("剛");
        ASSERT_TRUE(ju && go);
        // Two rectangles are apart when a gap exists along at least one axis; edges that just meet
        // count as apart. The test uses u1 and v1 because the label sizes are in paper
        // millimetres, whereas x1 is compared below with a plan coordinate.
        const bool apart = go->u1 >= ju->u1 + ju->widthMm || ju->u1 >= go->u1 + go->widthMm ||
                           go->v1 >= ju->v1 + ju->heightMm || ju->v1 >= go->v1 + go->heightMm;
        EXPECT_TRUE(apart) << "重 at (" << ju->u1 << ", " << ju->v1 << "), 剛 at (" << go->u1 << ", " << go->v1 << ")";
        // "剛" on the side of its centre the case names.
        EXPECT_EQ(go->x1 < f.p.GosinTairyokuX[1], c.left);
    }
}

// Checks how the sample wall label and its explanation change together. Storey 1 has the longer
// sample and four explanation lines; storey 2 has one line, or two when sindan is 2 and setugo is
// 1. A specification naming "鉄筋9φ" raises the brace entries from two to four.
TEST(HeimenzuPages, LegendsByMethodStoreyAndBraces) {
    const struct {
        int sindan;
        int kai;
        int setugo;
        bool tekkin;
        const char* sample;
        int lines;    // wall-label explanation lines
        int braces;   // brace legend lines
    } cases[] = {
        {1, 1, 0, false, "①11", 4, 2},
        {1, 2, 0, false, "①1", 1, 2},
        {2, 1, 1, false, "①1111", 4, 2},
        {2, 2, 1, true, "①1111", 2, 4},
    };
    const std::vector<std::string> braceTexts = {"片筋かい", "たすき掛筋かい", "片筋かい (例　左：柱脚 右：柱頭)",
                                                 "片筋かい（鉄筋9φ又は15*90）", "たすき掛筋かい（鉄筋9φ又は15*90）"};
    for (const auto& c : cases) {
        Sheet f;
        f.p.SindanHohoNO = int16_t(c.sindan);
        f.p.SetugoKeisanUMU = int16_t(c.setugo);
        f.p.KabeSiyoData(1, 0) = Cell::str(c.tekkin ? "鉄筋9φ" : "筋かい30*90");
        f.kabe(0, 0, 1820, 0, c.kai, 1);
        // The same wall is put on the other storey as well: 3 - kai turns 1 into 2 and 2 into 1.
        // Differences in the legend therefore come from the printed storey, not from a building
        // without walls elsewhere.
        f.kabe(0, 0, 1820, 0, 3 - c.kai, 1);
        f.tick({c.kai});
        f.run("HeimenzuInsatu");
        const POp* sample = f.text(c.sample);
        ASSERT_TRUE(sample) << c.sample;
        EXPECT_NEAR(sample->x1, 37.5, 1e-9);
        const POp* first = f.text("１番目：壁仕様　２番目：接合部仕様");
        ASSERT_TRUE(first);
        EXPECT_NEAR(first->x1, 37.5 + 12, 1e-9);
        // The explanation starts 12 mm to the right of the sample, and the two are aligned by
        // their vertical centres, so different text heights do not disturb the comparison.
        EXPECT_NEAR(first->y1 + first->heightMm / 2, sample->y1 + sample->heightMm / 2, 1e-9);
        int lines = 0;
        for (const char* t : {"１番目：壁仕様　２番目：接合部仕様", "３番目：基礎仕様", "３番目４番目：開口仕様　５番目：劣化度",
                              "枠：基礎仕様が基本と違う場合表示", "　　有効壁等で符号が無くても基礎仕様が違えば枠を表示"})
            lines += f.count(t);
        EXPECT_EQ(lines, c.lines) << c.sample;
        int braces = 0;
        // Sums exact matches over all five wordings, so a plain entry and its longer variant count
        // as separate lines.
        for (const std::string& t : braceTexts) braces += f.count(t);
        EXPECT_EQ(braces, c.braces) << c.sample;
        // The sample's frame on storey 1 only.
        int frames = 0;
        // A line width of 2 is what tells the sample's frame from other boxes on the sheet.
        for (const POp& b : f.ops(PKind::Box)) frames += b.width == 2;
        EXPECT_EQ(frames, c.kai == 1 ? 1 : 0);
    }
}

TEST(HeimenzuPages, NonTimberGroundStoreyKeepsOnlyTheFrameAndThePlanBase) {
    Sheet f;
    // This factor marks the ground storey as non-timber. Method 3 and corner 1 are set so that
    // "1/4" and "基点" are due on an ordinary storey; without them their absence from page one would
    // prove nothing.
    f.p.HimokuzoWarimasi = kHimokuzoWarimasi;
    f.p.HituyoTairyokuHohoNO = 3;
    f.job.KitenHyojiNo = 1;
    // The wall stands on storey 1, yet that page must omit the wall legend, while storey 2 shows
    // it although the test adds no wall there.
    f.kabe(0, 0, 1820, 0, 1, 1);
    f.tick({1, 2});
    f.run("HeimenzuInsatu");
    ASSERT_EQ(f.s.pages().size(), 2u);
    const auto one = f.pageTexts(0), two = f.pageTexts(1);
    for (const char* t : {"１ 階 平 面 図", "( 長さの単位：㎜ )"}) EXPECT_TRUE(contains(one, t)) << t;
    for (const char* t : {"重　心 (m)", "重", "基点", "1/4", "１番目：壁仕様　２番目：接合部仕様"}) {
        EXPECT_FALSE(contains(one, t)) << t;
        EXPECT_TRUE(contains(two, t)) << t;
    }
}

TEST(HeimenzuPages, ColourPrintingColoursTheMarks) {
    for (bool colour : {false, true}) {
        Sheet f;
        f.colour(colour);
        f.tick({1});
        f.run("HeimenzuInsatu");
        // The centre-of-gravity circle: radius 100 plan mm around (4550, 3640).
        bool found = false;
        for (const POp& c : f.ops(PKind::Circle))
            if (std::fabs(c.x1 - 4550) < 1e-6 && std::fabs(c.y1 - 3640) < 1e-6 && std::fabs(c.r - 100) < 1e-6) {
                found = true;
                // Colour changes the pen as well as the ink: width 3 in plan colour 2, against
                // width 5 in black. The found flag makes the test fail when no circle matches,
                // since the loop would otherwise check nothing.
                EXPECT_EQ(c.width, colour ? 3 : 5);
                EXPECT_EQ(c.color, colour ? planIroOf(2) : kBlack);
            }
        EXPECT_TRUE(found);
    }
}

TEST(HeimenzuPages, A3PageNumberAndCentredOrigin) {
    for (bool a3 : {false, true}) {
        Sheet f;
        f.form["Check11"].value = 1;
        f.job.HeimenBairitu = a3 ? 1.4 : 1;
        f.tick({1});
        f.run(a3 ? "HeimenzuA3Insatu" : "HeimenzuInsatu");
        const POp* n = f.text("- 1 -");
        ASSERT_TRUE(n);
        // A4 moves the origin 4 mm left, A3 keeps it.
        const double left = a3 ? 20 : 16;
        // The page number is centred on the sheet, at 16 + 90 = 106 on A4 and 20 + 180 = 200 on
        // A3. The title below stays 90 from the origin on both, giving 106 and 110.
        EXPECT_NEAR(n->x1 + n->widthMm / 2, left + (a3 ? 180 : 90), 1e-9);
        const POp* title = f.text("１ 階 平 面 図");
        ASSERT_TRUE(title);
        EXPECT_NEAR(title->x1 + title->widthMm / 2, left + 90, 1e-9);
    }
}

// ---------------------------------------------------------------------------------------------
// Special plans.

TEST(TokusyuHeimen, LegendLinesByMemberAndFlags) {
    const struct {
        const char* page;
        int mode;
        int flagColumn;  // -1: none set
        int flagKai;
        std::vector<const char*> lines;
        const char* title;
    } cases[] = {
        {"KaisyuHeimenzuInsatu", heimen_mode::Kaisyu, -1, 1,
         {"壁接：壁仕様及び接合金物の改修", "壁　：壁仕様の改修", "接　：接合金物の改修"}, "改修　１階平面図"},
        {"SetugoHeimenzuInsatu", heimen_mode::Setugo, -1, 1, {}, "接合部１階平面図"},
        {"SetugoHeimenzuInsatu", heimen_mode::Setugo, col::KabeSetugoKaisyu, 1, {"改：接合金物の改修"}, "接合部１階平面図"},
        {"SetugoHeimenzuInsatu", heimen_mode::Setugo, col::KabeSetugoKaisyu, 2, {}, "接合部１階平面図"},
        {"KisoHeimenzuInsatu", heimen_mode::Kiso, col::KabeKisoKaisyu, 1, {"改：基礎の改修"}, "基 礎 平 面 図"},
        {"RekkaHeimenzuInsatu", heimen_mode::Rekka, col::KabeRekkaKaisyu, 1, {"改：劣化の改修"}, "劣化　１階平面図"},
        {"RekkaHeimenzuInsatu", heimen_mode::Rekka, col::KabeSetugoKaisyu, 1, {}, "劣化　１階平面図"},
    };
    for (const auto& c : cases) {
        Sheet f;
        const int r = f.kabe(0, 0, 1820, 0, c.flagKai, 1);
        // kabe returns the wall's row, which is then used to set the flag in the chosen column of
        // that same wall.
        if (c.flagColumn >= 0) f.c(c.flagColumn, r) = Cell::integer(1);
        f.tick({1});
        f.run(c.page);
        EXPECT_TRUE(f.has(c.title)) << c.page;
        EXPECT_EQ(f.job.HeimenHyojiMode, c.mode);
        std::vector<std::string> got;
        // Legend lines are recognised by their left edge at 47.5. Comparing the full list checks
        // their order and that no unexpected line stands in that column.
        for (const POp& op : f.s.pages().at(0).ops)
            if (op.kind == PKind::Text && std::fabs(op.x1 - 47.5) < 1e-9) got.push_back(op.text);
        EXPECT_EQ(got, std::vector<std::string>(c.lines.begin(), c.lines.end())) << c.page << " " << c.flagColumn;
        // Line k centred on PrinTop + 200 + 3.5k.
        for (std::size_t k = 0; k < got.size(); ++k) {
            const POp* op = f.text(got[k]);
            EXPECT_NEAR(op->y1 + op->heightMm / 2, 15 + 200 + 3.5 * double(k + 1), 1e-9);
        }
    }
}

TEST(TokusyuHeimen, FoundationPlanIsStoreyOneOnlyAndOthersFollowTheBoxes) {
    Sheet f;
    f.p.KaisuNO = 2;
    // Storey 1 is deliberately left unticked: the foundation plan must still print it, and must
    // ignore the ticks on 2 and 3.
    f.tick({2, 3});
    f.run("KisoHeimenzuInsatu");
    EXPECT_EQ(f.s.pages().size(), 1u);
    EXPECT_EQ(f.job.InsatuKai, 1);
    Sheet g;
    g.p.KaisuNO = 2;
    g.tick({1, 3});
    g.run("RekkaHeimenzuInsatu");
    ASSERT_EQ(g.s.pages().size(), 2u);
    // The second page is storey 3, as storey 2 is not ticked; page order follows the chosen
    // storeys without leaving a blank sheet.
    EXPECT_TRUE(contains(g.pageTexts(1), "劣化　３階平面図"));
}

TEST(TokusyuHeimen, A3LegendStandsTopRight) {
    Sheet f;
    f.form["Check13"].value = 1;
    f.job.HeimenBairitu = 1.4;
    f.tick({1});
    f.run("KaisyuHeimenzuInsatu");
    const POp* l = f.text("壁接：壁仕様及び接合金物の改修");
    ASSERT_TRUE(l);
    // The legend moves from x = 47.5 below the plan to x = 275 near the top, where its first line
    // is centred at 15 + 10 + 3.5 = 28.5.
    EXPECT_NEAR(l->x1, 275, 1e-9);
    EXPECT_NEAR(l->y1 + l->heightMm / 2, 15 + 10 + 3.5, 1e-9);
    EXPECT_EQ(f.s.pages().at(0).size, PageSize::A4Portrait);  // the paper is the dispatcher's
}

// ---------------------------------------------------------------------------------------------
// Stiffness-ratio page.

TEST(GoseiRituPage, RowsCellsAndLegendByStoreys) {
    const struct {
        int kaisu;
        bool himokuzo;
        // The table's bottom is 33.5 + 14n for n storeys, because each storey adds a 7 mm row to
        // both the X and the Y block: 47.5, 61.5 and 75.5 for one, two and three.
        double bottom;  // B − T
    } cases[] = {{0, false, 47.5}, {2, false, 75.5}, {2, true, 75.5}, {1, false, 61.5}};
    for (const auto& c : cases) {
        Sheet f;
        f.p.KaisuNO = int16_t(c.kaisu);
        f.p.HimokuzoWarimasi = c.himokuzo ? kHimokuzoWarimasi : 1;
        for (int k = 1; k <= 3; ++k) {
            f.p.HituyoTairyoku[std::size_t(k)] = 12.5 * k;
            f.p.KabeGoseiX[std::size_t(k)] = 1000.5 * k;
            f.p.GoseiRituX[0][std::size_t(k)] = 0.012;
            // Storey 1 gets a two-digit value to show the padding, and the upper storeys a
            // five-digit one to show that longer numbers are not cut.
            f.p.GoseiRituX[1][std::size_t(k)] = k == 1 ? 85 : 12345;
            f.p.GoseiRituX[2][std::size_t(k)] = 0.8;
            f.p.GoseiRituX[3][std::size_t(k)] = 1;
        }
        f.run("GoseiRituInsatu");
        const int n = c.kaisu + 1;
        // Two occurrences, one in the X block and one in the Y block.
        EXPECT_EQ(f.count("１階"), 2);
        EXPECT_EQ(f.count("３階"), n == 3 ? 2 : 0);
        const POp* legend = f.text("壁耐力要素計算の仕様説明");
        ASSERT_TRUE(legend);
        EXPECT_NEAR(legend->y1 + legend->heightMm / 2 - 15, c.bottom + 14, 1e-9);
        EXPECT_EQ(f.has("12.50"), !c.himokuzo);       // storey 1's Q
        EXPECT_EQ(f.has("  85"), !c.himokuzo);        // padded to four characters
        // In the non-timber case this value disappears although storeys 2 and 3 are in the table,
        // so the blanking is not limited to storey 1. "1.000" is still expected there.
        EXPECT_EQ(f.has("12345"), n > 1 && !c.himokuzo);
        EXPECT_EQ(f.has("0.80"), !c.himokuzo);
        EXPECT_EQ(f.has("1.000"), n > 1 || !c.himokuzo);
        EXPECT_EQ(f.has("1000.5"), !c.himokuzo);
        const auto xl = f.text("Ｘ方向");
        ASSERT_TRUE(xl);
        EXPECT_NEAR(xl->y1 + xl->heightMm / 2 - 15, 37, 1e-9);
        const auto yl = f.text("Ｙ方向");
        ASSERT_TRUE(yl);
        // The Y block starts after the n rows of the X block, so with three storeys its label is
        // centred at 37 + 21 = 58.
        EXPECT_NEAR(yl->y1 + yl->heightMm / 2 - 15, 37 + 7 * n, 1e-9);
    }
    // Four characters is a minimum width, not a limit: 5 gets three leading spaces, while 12345
    // passes through whole.
    EXPECT_EQ(gyakusuMoji(5), "   5");
    EXPECT_EQ(gyakusuMoji(12345), "12345");
}

}  // namespace
