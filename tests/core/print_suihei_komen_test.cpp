// The horizontal-diaphragm section of the report on a recording printer: the plans of the chosen
// levels (storey loop, region outlines and numbers, brace circles, axis names) and the
// specification table with the floor-multiplier calculation (stars, special rows, storey blocks,
// continuation pages).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "base/vb.h"
#include "files/data_file.h"
#include "joints/kabe_syusyu.h"
#include "joints/nchi_bl.h"
#include "print/page_table.h"
#include "print/pages/front_pages.h"
#include "print/pages/keisan_hyo.h"
#include "print/pages/suihei_komen_pages.h"
#include "print_plan_fixture.h"

using namespace kenmora;
using namespace kenmora::testing;

namespace {

constexpr Rgb kHai{128, 128, 128};

struct Komen : PlanFixture {
    Komen() {
        for (const char* n : {"Check9(3)", "Check9(4)", "Check9(5)", "Check11", "Check15", "Check1(0)", "Check1(6)"})
            form.add(n, ControlKind::Check);
        form.add("Text2(0)", ControlKind::TextBox);
        form["Check15"].value = 1;
        form["Text2(0)"].text = "1";
        p.SindanHohoNO = 2;
        p.KaisuNO = 1;
        for (int s = 1; s <= 3; ++s) {
            p.YukaMenseki[std::size_t(s)] = 40;
            p.HeimenMinX[std::size_t(s)] = 0;
            p.HeimenMaxX[std::size_t(s)] = 8190;
            p.HeimenMinY[std::size_t(s)] = 0;
            p.HeimenMaxY[std::size_t(s)] = 7280;
        }
    }
    void tick(const std::vector<int>& storeys) {
        for (int k : storeys) form[controlName("Check9", k + 2)].value = 1;
    }
    void run(const char* name) {
        PageTable t = reportPages();
        ASSERT_TRUE(runPage(t, name, e));
        ASSERT_FALSE(job.InsatuErrorFlag) << name;
    }
    // The four edges of region `no` on storey `kai` with surface choice `siyo`.
    void ryoiki(int no, int kai, double x1, double y1, double x2, double y2, int siyo, int iro = 13) {
        const double xs[] = {x1, x2, x2, x1}, ys[] = {y1, y1, y2, y2};
        for (int i = 0; i < 4; ++i) {
            const int r = addRow(p, kind::YukaGousei, xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], kai, no);
            c(col::YukaGouseiSiyo, r) = Cell::integer(int16_t(siyo));
            c(col::ZumenIro, r) = Cell::integer(int16_t(iro));
        }
        if (no > p.YukaGouseiSu) p.YukaGouseiSu = int16_t(no);
    }
    int count(const std::string& t) const {
        int n = 0;
        for (const std::string& x : texts()) n += x == t;
        return n;
    }
    std::vector<std::string> pageTexts(std::size_t page) const {
        std::vector<std::string> r;
        for (const POp& op : s.pages().at(page).ops)
            if (op.kind == PKind::Text) r.push_back(op.text);
        return r;
    }
    // A text of the table page by its centre, millimetres from the page origin.
    const POp* at(std::size_t page, double x, double y) const {
        for (const POp& op : s.pages().at(page).ops)
            if (op.kind == PKind::Text && std::fabs(op.x1 + op.widthMm / 2 - job.PrinLeft - x) < 0.01 &&
                std::fabs(op.y1 + op.heightMm / 2 - job.PrinTop - y) < 0.01)
                return &op;
        return nullptr;
    }
    const POp* rightAt(std::size_t page, double x, double y) const {
        for (const POp& op : s.pages().at(page).ops)
            if (op.kind == PKind::Text && std::fabs(op.x1 + op.widthMm - job.PrinLeft - x) < 0.01 &&
                std::fabs(op.y1 + op.heightMm / 2 - job.PrinTop - y) < 0.01)
                return &op;
        return nullptr;
    }
};

bool contains(const std::vector<std::string>& v, const std::string& t) {
    return std::find(v.begin(), v.end(), t) != v.end();
}

// ---------------------------------------------------------------------------------------------
// Plans.

TEST(SuiheiKomenzu, StoreyLoopTitlesTheLevelAboveEachChosenStorey) {
    const struct {
        int kaisu;
        std::vector<int> ticked;
        double area2;
        int form;
        std::vector<std::string> titles;
    } cases[] = {
        {0, {1, 2, 3}, 40, 1, {"２ 層 水 平 構 面 図"}},
        {2, {1}, 40, 1, {"２ 層 水 平 構 面 図"}},
        {2, {1, 3}, 40, 1, {"２ 層 水 平 構 面 図", "４ 層 水 平 構 面 図"}},
        {2, {1, 2, 3}, 0, 1, {"２ 層 水 平 構 面 図", "４ 層 水 平 構 面 図"}},
        {1, {2}, 40, 2, {"□　３ 層 水 平 構 面 図　□"}},
    };
    for (const auto& c : cases) {
        Komen f;
        f.p.KaisuNO = int16_t(c.kaisu);
        f.p.YukaMenseki[2] = c.area2;
        f.p.HokokusyoNO = int16_t(c.form);
        f.tick(c.ticked);
        f.run("SuiheiKomenzuInsatu");
        ASSERT_EQ(f.s.pages().size(), c.titles.size()) << c.kaisu;
        for (std::size_t i = 0; i < c.titles.size(); ++i) {
            EXPECT_TRUE(contains(f.pageTexts(i), c.titles[i])) << c.titles[i];
            EXPECT_TRUE(contains(f.pageTexts(i), "丸数字は水平構面番号を示す"));
            EXPECT_TRUE(contains(f.pageTexts(i), "( 長さの単位：㎜ )"));
        }
        EXPECT_EQ(f.s.newPageCalls(), int(c.titles.size()) - 1) << c.kaisu;
        EXPECT_EQ(f.job.PageCount, int(c.titles.size()));
        EXPECT_EQ(reportPages().pageCount("SuiheiKomenzuInsatu", f.e), int(c.titles.size()));
    }
}

TEST(SuiheiKomenzu, RegionNumberByChoiceCentredInTheBoxOfItsEdges) {
    const struct {
        int siyo;
        const char* label;  // nullptr: none
    } cases[] = {{1, "①"}, {16, "⑯"}, {17, nullptr}, {18, "31"}, {22, "35"}, {23, nullptr}, {0, nullptr}};
    for (const auto& c : cases) {
        Komen f;
        f.tick({1});
        f.ryoiki(1, 1, 0, 0, 3640, 2730, c.siyo);
        f.ryoiki(2, 2, 0, 0, 910, 910, 1);  // on storey 2 only: no outline, no number here
        f.run("SuiheiKomenzuInsatu");
        int outline = 0;
        for (const POp& o : f.ops(PKind::Line)) outline += o.width == 20;
        EXPECT_EQ(outline, 4) << c.siyo;
        std::vector<POp> labels;
        for (const POp& o : f.ops(PKind::Text))
            if (o.bold) labels.push_back(o);
        if (!c.label) {
            EXPECT_TRUE(labels.empty()) << c.siyo;
            continue;
        }
        ASSERT_EQ(labels.size(), 1u) << c.siyo;
        const POp& t = labels[0];
        EXPECT_EQ(t.text, c.label);
        EXPECT_EQ(t.color, kBlack);
        EXPECT_DOUBLE_EQ(t.fontSize, 16);
        EXPECT_EQ(t.fontName, f.settei.InsatuFont);
        // 120 plan mm to the paper millimetre; y runs upwards.
        EXPECT_NEAR(t.x1 + t.widthMm * 120 / 2, 1820, 1e-6);
        EXPECT_NEAR(t.y1 - t.heightMm * 120 / 2, 1365, 1e-6);
    }
}

TEST(SuiheiKomenzu, ColoursWidthsAndBraceCircles) {
    const struct {
        double x1, y1, x2, y2;
        std::vector<std::pair<double, double>> circles;
    } braces[] = {
        {0, 0, 500, 400, {{-53, -53}, {553, 453}}},
        {0, 400, 500, 0, {{-53, 453}, {553, -53}}},
        {500, 0, 0, 400, {{553, -53}, {-53, 453}}},
        {500, 400, 0, 0, {{553, 453}, {-53, -53}}},
        {0, 0, 500, 0, {}},
        {0, 0, 0, 500, {}},
    };
    for (bool colour : {false, true}) {
        for (const auto& b : braces) {
            Komen f;
            f.tick({1});
            f.colour(colour);
            const int r = addRow(f.p, kind::HiutiHari, b.x1, b.y1, b.x2, b.y2, 1);
            f.c(col::ZumenIro, r) = Cell::integer(12);
            f.kabe(0, 3000, 2000, 3000);
            addRow(f.p, kind::Tantyu, 4000, 4000, 0, 0, 1);
            f.ryoiki(1, 1, 0, 0, 910, 910, 3, 13);
            f.run("SuiheiKomenzuInsatu");
            const Rgb sen = colour ? planIroOf(12) : kHai;
            const auto brace = f.lines(b.x1, b.y1, b.x2, b.y2);
            ASSERT_EQ(brace.size(), 1u);
            EXPECT_EQ(brace[0].width, 15);
            EXPECT_EQ(brace[0].color, sen);
            std::vector<POp> circles;
            for (const POp& o : f.ops(PKind::Circle))
                if (o.r == 75) circles.push_back(o);
            ASSERT_EQ(circles.size(), b.circles.size());
            for (std::size_t i = 0; i < circles.size(); ++i) {
                EXPECT_DOUBLE_EQ(circles[i].x1, b.circles[i].first);
                EXPECT_DOUBLE_EQ(circles[i].y1, b.circles[i].second);
                EXPECT_EQ(circles[i].color, sen);
            }
            // Walls and columns black whatever the colour; region edges in their own colour.
            const auto wall = f.lines(0, 3000, 2000, 3000);
            ASSERT_EQ(wall.size(), 1u);
            EXPECT_EQ(wall[0].width, 10);
            EXPECT_EQ(wall[0].color, kBlack);
            int squares = 0;
            for (const POp& o : f.ops(PKind::FilledBox))
                if (std::fabs(o.x2 - o.x1) == 100 && o.color == kBlack) ++squares;
            EXPECT_EQ(squares, 3);
            const auto edge = f.lines(0, 0, 910, 0);
            ASSERT_FALSE(edge.empty());
            EXPECT_EQ(edge.back().color, colour ? planIroOf(13) : kHai);
        }
    }
}

TEST(SuiheiKomenzu, AxisNamesByDisplayAndStyle) {
    const struct {
        int umu;
        bool nini, deforut;
        int styleX, styleY;
        std::vector<std::string> names;
    } cases[] = {
        {1, false, false, 0, 0, {"X1", "Y2", "X3"}},
        {1, false, true, 5, 3, {"X1", "Y2", "X3"}},
        {1, false, false, 5, 3, {"A", "2", "C"}},
        {1, false, false, 1, 4, {"い", "②", "は"}},
        {1, true, false, 0, 0, {"い通り", "ろ通り"}},  // the third axis has no free name
        {0, false, false, 0, 0, {}},
    };
    for (const auto& c : cases) {
        Komen f;
        f.tick({1});
        f.p.SetugoKeisanUMU = int16_t(c.umu);
        f.p.display.m_hyoji_torisin_nini = c.nini;
        f.p.display.m_hyoji_torisindeforut = c.deforut;
        f.p.XJikumeiSyubetu = int16_t(c.styleX);
        f.p.YJikumeiSyubetu = int16_t(c.styleY);
        auto& t = f.p.TorisinData;
        const struct {
            int kind, no;
            double x, y;
            Cell nini;
        } axes[] = {{1, 1, 910, 0, Cell::str("い通り")}, {2, 2, 0, 1820, Cell::str("ろ通り")},
                    {1, 3, 2730, 0, Cell::integer(0)}};
        for (int r = 1; r <= 3; ++r) {
            const auto& a = axes[r - 1];
            t(torisin::TorisinSyubetu, r) = Cell::integer(int16_t(a.kind));
            t(torisin::TorisinNo, r) = Cell::integer(int16_t(a.no));
            t(torisin::TorisinX1, r) = Cell::dbl(a.x);
            t(torisin::TorisinY1, r) = Cell::dbl(a.y);
            t(torisin::TorisinNiniMei, r) = a.nini;
        }
        f.p.TorisinSu = 3;
        f.run("SuiheiKomenzuInsatu");
        std::vector<POp> names;
        for (const POp& o : f.ops(PKind::Text))
            if (o.fontSize == 8 && o.fontName == "ＭＳ Ｐ明朝" && o.text.find("Kenmora") == std::string::npos)
                names.push_back(o);
        // The plan base's grid numbers are 7 pt, its room names 8 pt: none in this fixture.
        ASSERT_EQ(names.size(), c.names.size()) << c.styleX;
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(names[i].text, c.names[i]);
            EXPECT_EQ(names[i].color, kBlack);
        }
        if (c.names.size() == 3) {
            const POp& x = names[0];
            EXPECT_NEAR(x.x1 + x.widthMm * 120 / 2, 910, 1e-6);
            EXPECT_NEAR(x.y1 - x.heightMm * 120, -f.job.HeimenHanTaka + 50, 1e-6);
            const POp& y = names[1];
            EXPECT_NEAR(y.x1 + y.widthMm * 120, f.job.HeimenHanHaba - 150, 1e-6);
            EXPECT_NEAR(y.y1 - y.heightMm * 120 / 2, 1820, 1e-6);
        }
    }
}

TEST(SuiheiKomenzu, LargePlanShrinksNumbersAndNamesNotTheNote) {
    Komen f;
    f.tick({1});
    f.p.HeimenMaxX[1] = 14500;  // window 16000: S = 1.6
    f.p.SetugoKeisanUMU = 1;
    f.p.TorisinData(torisin::TorisinSyubetu, 1) = Cell::integer(1);
    f.p.TorisinData(torisin::TorisinNo, 1) = Cell::integer(1);
    f.p.TorisinSu = 1;
    f.ryoiki(1, 1, 0, 0, 910, 910, 2);
    f.run("SuiheiKomenzuInsatu");
    EXPECT_DOUBLE_EQ(f.job.HeimenSyukusyaku, 1.6);
    ASSERT_TRUE(f.text("②"));
    EXPECT_DOUBLE_EQ(f.text("②")->fontSize, 10);
    ASSERT_TRUE(f.text("X1"));
    EXPECT_DOUBLE_EQ(f.text("X1")->fontSize, 5);
    const POp* note = f.text("丸数字は水平構面番号を示す");
    ASSERT_TRUE(note);
    EXPECT_DOUBLE_EQ(note->fontSize, 10.5);
    // Centred on x 0; the height as the printer gives it in plan units is negative.
    const double h = -note->heightMm * 120 * 1.6;
    EXPECT_NEAR(note->x1 + note->widthMm * 120 * 1.6 / 2, 0, 1e-6);
    EXPECT_NEAR(note->y1, -f.job.HeimenHanTaka - 1000 + h / 2, 1e-6);
}

// ---------------------------------------------------------------------------------------------
// Specification table.

struct Siyo : Komen {
    // Region line i of storey s as the diaphragm step leaves it.
    void gyo(int s, int i, double men, double hiuti, double menseki) {
        const std::size_t k = std::size_t(i), t = std::size_t(s);
        p.SuiheiKomenBairitu[k][t] = men;
        p.SuiheiKomenKasanBairitu[k][t] = hiuti;
        p.SuiheiKomenMenseki[k][t] = menseki;
        p.SuiheiKomenBairituMenseki[k][t] = menseki * (men + hiuti);
    }
    std::vector<std::string> row(std::size_t page, double y) const {
        std::vector<std::string> r;
        for (double x : {50.0, 70.0, 90.0}) {
            const POp* o = at(page, x, y);
            r.push_back(o ? o->text : "");
        }
        for (double x : {115.0, 135.0}) {
            const POp* o = rightAt(page, x, y);
            r.push_back(o ? o->text : "");
        }
        return r;
    }
};

TEST(SuiheiKomenSiyo, WorkedStoreyWithStarsAndAverage) {
    Siyo f;
    f.p.KaisuNO = 0;
    f.p.YukaMenseki[1] = 50;
    f.gyo(1, 0, 2.00, 0, 20);
    f.gyo(1, 1, 0.30, 0.80, 10);
    f.p.SuiheiKomenGokei[4][1] = 51.0 / 50;
    f.p.SuiheiKomenSiyoUmu2[0] = 1;
    f.p.SuiheiKomenSiyoUmu2[9] = 1;
    f.p.SuiheiKomenSiyoUmu1[0] = 1;
    f.run("SuiheiKomenSiyoInsatu");
    ASSERT_EQ(f.s.pages().size(), 1u);
    EXPECT_TRUE(contains(f.pageTexts(0), "水 平 構 面 の 仕 様"));
    // Stars at rows 1, 10 and 17 only; row r on T + 6r + 3, T = 16.
    int stars = 0;
    for (const std::string& t : f.texts()) stars += t == "★";
    EXPECT_EQ(stars, 3);
    for (int r : {1, 10, 17}) {
        const POp* star = f.at(0, 5, 16 + 6 * r + 3);
        ASSERT_TRUE(star) << r;
        EXPECT_EQ(star->text, "★");
    }
    ASSERT_TRUE(f.at(0, 170, 16 + 6 * 7 + 3));
    EXPECT_EQ(f.at(0, 170, 16 + 6 * 7 + 3)->text, "3.00");
    // No special rows: B = 172, C = 184, the storey block from C + 11.5.
    EXPECT_EQ(f.count("31"), 0);
    const double y1 = 184 + 11.5 + 3.5;
    EXPECT_EQ(f.at(0, 10, y1)->text, "１階");
    EXPECT_EQ(f.rightAt(0, 35, y1)->text, "50.00");
    EXPECT_EQ(f.at(0, 160, y1)->text, "1.02");
    EXPECT_EQ(f.row(0, y1), (std::vector<std::string>{"2.00", "", "2.00", "20.00", "40.00"}));
    EXPECT_EQ(f.row(0, y1 + 3.5), (std::vector<std::string>{"0.30", "0.80", "1.10", "10.00", "11.00"}));
    EXPECT_EQ(f.job.InsatuY, f.job.PrinTop + y1 + 7);
}

TEST(SuiheiKomenSiyo, SpecialRowsOnlyWithAMultiplierAboveZero) {
    const struct {
        const char* bairitu;
        bool rows;
    } cases[] = {{"", false}, {"0", false}, {"abc", false}, {"0.75", true}};
    for (const auto& c : cases) {
        Siyo f;
        for (int k = 0; k < 5; ++k) f.p.TokusyuYukaBairitu(0, k) = Cell::str("特殊" + std::to_string(k));
        f.p.TokusyuYukaBairitu(1, 2) = Cell::str(c.bairitu);
        f.p.SuiheiKomenSiyoUmu2[17] = 1;  // a region still carries 31
        f.run("SuiheiKomenSiyoInsatu");
        EXPECT_EQ(tokusyuSiyoAri(f.p), c.rows);
        EXPECT_EQ(f.count("35"), c.rows ? 1 : 0) << c.bairitu;
        EXPECT_EQ(f.count("特殊0"), c.rows ? 1 : 0);
        EXPECT_EQ(f.count("★"), c.rows ? 1 : 0);
        EXPECT_EQ(f.count("0.75"), c.rows ? 1 : 0);  // the one multiplier; the other four cells empty
        // The calculation heading under the table: B + 8 with B = T + 156 or T + 186.
        const POp* h = f.at(0, 90, (c.rows ? 202 : 172) + 8);
        ASSERT_TRUE(h) << c.bairitu;
        EXPECT_EQ(h->text, "床 倍 率 の 算 定");
    }
}

TEST(SuiheiKomenSiyo, StoreyBlocksTopDownAndTheAreaTheAverageUses) {
    const struct {
        int kaisu;
        bool utiwake;
        std::vector<const char*> labels;
        const char* area1;
        int zeros;  // averages of 0 and, from the breakdown, areas of 0
    } cases[] = {
        {0, false, {"１階"}, "40.00", 1},
        {1, false, {"２階", "１階"}, "40.00", 2},
        {2, true, {"３階", "２階", "１階"}, "38.50", 5},
    };
    for (const auto& c : cases) {
        Siyo f;
        f.p.KaisuNO = int16_t(c.kaisu);
        f.p.UtiwakeMensekiChk = c.utiwake;
        f.p.UtiwakeHituyoMenseki[1] = 38.5;
        f.gyo(1, 0, 1.0, 0, 5);
        f.gyo(1, 1, 0, 0, 5);  // no performance: left out, the next region still listed
        f.gyo(1, 2, 0, 0.5, 6);
        f.run("SuiheiKomenSiyoInsatu");
        std::vector<std::string> labels;
        for (const std::string& t : f.texts())
            if (t.size() == 6 && t.substr(3) == "階") labels.push_back(t);
        EXPECT_EQ(labels, std::vector<std::string>(c.labels.begin(), c.labels.end()));
        // Empty storeys are one line each (7 mm); storey 1 lists two lines.
        const double y1 = 184 + 11.5 + 7 * double(c.kaisu) + 3.5;
        EXPECT_EQ(f.rightAt(0, 35, y1)->text, c.area1);
        EXPECT_EQ(f.row(0, y1), (std::vector<std::string>{"1.00", "", "1.00", "5.00", "5.00"}));
        EXPECT_EQ(f.row(0, y1 + 3.5), (std::vector<std::string>{"", "0.50", "0.50", "6.00", "3.00"}));
        EXPECT_EQ(f.count("0.00"), c.zeros);
    }
}

// 40 regions over two storeys (20 lines each, one of storey 1 without performance): the
// calculation runs on over a continuation page with frame, title and headings; every listed line
// prints once, nothing stands below the limit, the pages are the contents count's, and the print
// leaves the project as it was.
TEST(SuiheiKomenSiyo, FortyRegionsContinueOnANewPage) {
    Siyo f;
    f.p.YukaMenseki[1] = 120;
    f.p.YukaMenseki[2] = 110;
    f.p.TokusyuYukaBairitu(1, 0) = Cell::str("1.5");
    for (int s = 1; s <= 2; ++s)
        for (int i = 0; i < 20; ++i) f.gyo(s, i, s == 1 && i == 16 ? 0 : 1, 0, 10 + 0.01 * (100 * s + i));
    f.p.SuiheiKomenGokei[4][1] = 4.56;
    f.p.SuiheiKomenGokei[4][2] = 7.89;
    f.form["Check1(6)"].value = 1;
    f.tick({1, 2});
    const std::string before = HozonDataBytes(f.p, f.settei);
    const auto perf = f.p.SuiheiKomenBairituMenseki;

    const int predicted = SuiheiKomenSiyoPageSu(f.p);
    f.run("SuiheiKomenSiyoInsatu");
    EXPECT_EQ(predicted, 2);
    ASSERT_EQ(int(f.s.pages().size()), predicted);
    EXPECT_EQ(f.job.PageCount, predicted);
    EXPECT_EQ(reportPages().pageCount("SuiheiKomenSiyoInsatu", f.e), predicted);
    for (int s = 1; s <= 2; ++s)
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(f.count(vb::Format(10 + 0.01 * (100 * s + i), "0.00")), (s == 1 && i == 16) ? 0 : 2)
                << s << " " << i;  // area and performance
    for (const POp& op : f.s.ops()) {
        EXPECT_LE(op.y1 - f.job.PrinTop, kNaiyoSoko + 1e-9);
        EXPECT_LE(op.y2 - f.job.PrinTop, kNaiyoSoko + 1e-9);
    }
    for (std::size_t pg = 0; pg < 2; ++pg) {
        EXPECT_TRUE(contains(f.pageTexts(pg), "水 平 構 面 の 仕 様"));
        EXPECT_TRUE(contains(f.pageTexts(pg), "床 倍 率 の 算 定"));
        EXPECT_TRUE(contains(f.pageTexts(pg), "平均床倍率"));
    }
    // The specification table only on the first page; the averages once per storey.
    EXPECT_EQ(f.count("床倍率"), 1);
    EXPECT_EQ(f.count("4.56"), 1);
    EXPECT_EQ(f.count("7.89"), 1);
    // The continuation page closes with a full rule of width 6 and its frame reaches it.
    double bottom = 0;
    for (const POp& op : f.s.pages()[1].ops)
        if (op.kind == PKind::Line && op.width == 6 && op.y1 == op.y2) bottom = std::max(bottom, op.y1);
    bool frame = false;
    for (const POp& op : f.s.pages()[1].ops)
        frame = frame || (op.kind == PKind::Line && op.x1 == op.x2 && op.x1 == f.job.PrinLeft && op.y2 == bottom);
    EXPECT_TRUE(frame);

    EXPECT_EQ(HozonDataBytes(f.p, f.settei), before);
    EXPECT_EQ(f.p.SuiheiKomenBairituMenseki, perf);

    // The contents count of the section: the plans of the ticked storeys, the table and its
    // continuation.
    std::vector<MokujiGyo> rows = MokujiGyoList(f.e, true);
    for (const MokujiGyo& g : rows)
        if (g.slot == mokuji::SuiheiKomen) { EXPECT_EQ(g.pages, 2 + predicted); }
}

// Paging at the limit: a part of m lines ends at y0 + 3.5 (m + 1); the first page's lines stop
// where the next would pass PrinTop + 277, a storey split over pages opens the next with its label.
TEST(SuiheiKomenSiyo, PagingKeepsEveryLineOnceAndSplitsStoreys) {
    const struct {
        int kaisu;
        std::vector<int> lines;  // per storey, top storey first
        bool tokusyu;
        std::vector<std::vector<std::pair<int, int>>> pages;  // (storey, lines) per part
    } cases[] = {
        // First body top 195.5 (no special rows): 22 slots; 21 lines fit at most.
        {0, {21}, false, {{{1, 21}}}},
        {1, {21, 1}, false, {{{2, 21}}, {{1, 1}}}},
        // Special rows: body top 225.5, 13 lines on the first page.
        {0, {21}, true, {{{1, 13}}, {{1, 8}}}},
        {2, {5, 0, 9}, true, {{{3, 5}, {2, 0}, {1, 5}}, {{1, 4}}}},
    };
    for (const auto& c : cases) {
        Siyo f;
        f.p.KaisuNO = int16_t(c.kaisu);
        if (c.tokusyu) f.p.TokusyuYukaBairitu(1, 4) = Cell::dbl(1);
        for (std::size_t k = 0; k < c.lines.size(); ++k)
            for (int i = 0; i < c.lines[k]; ++i) f.gyo(c.kaisu + 1 - int(k), i, 1, 0, 1);
        const auto pages = yukaBairituPages(f.p);
        ASSERT_EQ(pages.size(), c.pages.size()) << c.kaisu;
        for (std::size_t n = 0; n < pages.size(); ++n) {
            ASSERT_EQ(pages[n].size(), c.pages[n].size()) << n;
            for (std::size_t b = 0; b < pages[n].size(); ++b) {
                EXPECT_EQ(pages[n][b].kai, c.pages[n][b].first);
                EXPECT_EQ(int(pages[n][b].lines.size()), c.pages[n][b].second) << n << " " << b;
            }
        }
        f.run("SuiheiKomenSiyoInsatu");
        EXPECT_EQ(f.s.pages().size(), c.pages.size());
        for (const POp& op : f.s.ops()) EXPECT_LE(op.y2 - f.job.PrinTop, kNaiyoSoko + 1e-9);
    }
}

}  // namespace
