// The storey painter of the printed plans: wall bodies by construction, display mode and colour,
// widths, labels and their gates, foundation frames, dampers, columns, brace marks, legends, axis
// names, and the joint-type damper symbols.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/kigo_keijo.h"
#include "joints/kabe_syusyu.h"
#include "joints/nchi_bl.h"
#include "print/plan/heimen_waku.h"
#include "print/plan/zumen_sakuzu.h"
#include "print_plan_fixture.h"
#include "calc/kabe_siyo.h"

using namespace kenmora;
using namespace kenmora::testing;

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kSilver{192, 192, 192};
enum class Body { Band150, Band100, Line };

// The painter alone on an A4 plan of storey `kai` in `mode` (the frame's scale, its drawing dropped).
void paint(PlanFixture& f, int kai = 1, int mode = 1, bool a3 = false) {
    f.job.InsatuKai = kai;
    f.job.HeimenzuA3Chu = a3;
    if (a3) {
        f.s.setPageSize(PageSize::A3Landscape);
        InsatuHeimenA3(f.e);
    } else {
        InsatuHeimenA4(f.e);
    }
    f.markNow();
    f.job.HeimenHyojiMode = mode;
    InsatuZumenSakuzu(f.e);
}

}  // namespace

// The body of a wall without an opening: platform frame a 150 mm band in every mode; a wall marked
// for the mode a 100 mm band with its centre line, red in colour; other walls a thick centre line in
// the wall's colour on the storey plan, grey (or black with KabeIroChk) elsewhere and in monochrome.
TEST(PrintStoreyPainter, WallBodies) {
    const struct {
        int koho, mode;
        bool kaisyu, colour, kuroChk;
        Body body;
        int width;
        Rgb c;
    } cases[] = {
        {3, 1, false, true, false, Body::Band150, 10, planIroOf(9)},
        {3, 4, true, false, false, Body::Band150, 10, kBlack},
        {1, 3, true, true, false, Body::Band100, 5, kRed},
        {2, 5, true, false, false, Body::Band100, 5, kBlack},
        {1, 3, false, true, false, Body::Line, 20, kGrey},
        {1, 3, false, true, true, Body::Line, 20, kBlack},
        {1, 1, true, true, false, Body::Line, 20, planIroOf(9)},
        {1, 1, false, false, false, Body::Line, 20, kGrey},
        {1, 1, false, false, true, Body::Line, 20, kBlack},
        {1, 0, false, true, false, Body::Line, 20, planIroOf(9)},  // no mode set reads as the storey plan
    };
    for (const auto& c : cases) {
        PlanFixture f;
        f.p.KohoNO = int16_t(c.koho);
        f.colour(c.colour);
        f.settei.KabeIroChk = c.kuroChk;
        const int r = f.kabe(0, 0, 1820, 0);
        f.c(col::ZumenIro, r) = Cell::integer(9);
        const int kaisyuCol = c.mode == 4 ? col::KabeKisoKaisyu : c.mode == 5 ? col::KabeRekkaKaisyu : col::KabeSetugoKaisyu;
        if (c.kaisyu) f.c(kaisyuCol, r) = Cell::integer(1);
        paint(f, 1, c.mode);
        const auto boxes = f.ops(PKind::Box);
        auto centre = f.lines(0, 0, 1820, 0);
        // The platform frame's white underlay first.
        if (c.koho == 3) {
            ASSERT_FALSE(centre.empty());
            EXPECT_EQ(centre[0].color, kWhite);
            centre.erase(centre.begin());
        }
        const std::string what = std::to_string(c.koho) + "/" + std::to_string(c.mode);
        switch (c.body) {
        case Body::Band150:
        case Body::Band100: {
            ASSERT_EQ(boxes.size(), 1u) << what;
            const double w = c.body == Body::Band150 ? 75 : 50;
            EXPECT_EQ(boxes[0].y1, -w) << what;
            EXPECT_EQ(boxes[0].y2, w) << what;
            EXPECT_EQ(boxes[0].width, c.width) << what;
            EXPECT_EQ(boxes[0].color, c.c) << what;
            EXPECT_EQ(centre.size(), c.body == Body::Band100 ? 1u : 0u) << what;
            break;
        }
        case Body::Line:
            EXPECT_TRUE(boxes.empty()) << what;
            ASSERT_EQ(centre.size(), 1u) << what;
            EXPECT_EQ(centre[0].width, c.width) << what;
            EXPECT_EQ(centre[0].color, c.c) << what;
        }
        // End squares on conventional and traditional walls only.
        EXPECT_EQ(f.ops(PKind::FilledBox).size(), c.koho == 3 ? 0u : 2u) << what;
    }
}

// Retrofit marks: a wall of specification Ａ is a retrofit wall with the default display choice but
// not with KaisyuHyojiSitei 1; opening walls are two thin lines, grey on the retrofit plan.
TEST(PrintStoreyPainter, RetrofitMarksAndOpenings) {
    for (int sitei : {0, 1}) {
        PlanFixture f;
        f.p.KaisyuHyojiSitei = Cell::str(std::to_string(sitei));
        f.kabe(0, 0, 1820, 0, 1, 21);
        paint(f, 1, 2);
        EXPECT_EQ(f.ops(PKind::Box).size(), sitei == 0 ? 1u : 0u);
        EXPECT_EQ(f.texts(), sitei == 0 ? std::vector<std::string>{"Ａ壁"} : std::vector<std::string>{});
    }
    for (int mode : {2, 1}) {
        PlanFixture f;
        f.colour(true);
        const int r = f.kabe(0, 0, 0, 1820);
        f.c(col::KabeKaiko, r) = Cell::integer(1);
        f.c(col::KabeKaikoSyurui, r) = Cell::integer(1);
        f.c(col::ZumenIro, r) = Cell::integer(9);
        paint(f, 1, mode);
        for (double x : {-50.0, 50.0}) {
            const auto l = f.lines(x, 0, x, 1820);
            ASSERT_EQ(l.size(), 1u);
            EXPECT_EQ(l[0].width, 3);
            EXPECT_EQ(l[0].color, mode == 2 ? kGrey : planIroOf(9));
        }
        // The white underlay under it first.
        const auto u = f.lines(0, 0, 0, 1820);
        ASSERT_EQ(u.size(), 1u);
        EXPECT_EQ(u[0].color, kWhite);
        EXPECT_EQ(u[0].width, 10);
    }
}

// Ordinary walls follow S on the A3 storey plan only: 20 dots become 20/S rounded half to even.
TEST(PrintStoreyPainter, WallWidthOnA3) {
    const struct {
        double maxX;  // storey-1 extent across: S = 1 + (maxX - 13000)/15000
        bool a3Plan, hotome;
        int width;
    } cases[] = {
        {5500, true, false, 40},  {5500, true, true, 60}, {7000, true, false, 33}, {7000, true, true, 50},
        {5500, false, false, 20}, {5500, false, true, 30}, {13000, true, false, 20},
    };
    for (const auto& c : cases) {
        PlanFixture f;
        f.p.HeimenMaxX[1] = c.maxX;
        f.p.HeimenMaxY[1] = 0;
        f.p.HeimenMinY[1] = 0;
        f.settei.KabeHotomeChk = c.hotome;
        f.kabe(0, 0, 1820, 0);
        f.job.InsatuKai = 1;
        f.s.setPageSize(PageSize::A3Landscape);
        InsatuHeimenA3(f.e);
        f.job.HeimenzuA3Chu = c.a3Plan;
        f.job.HeimenHyojiMode = 1;
        f.markNow();
        InsatuZumenSakuzu(f.e);
        const auto l = f.lines(0, 0, 1820, 0);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].width, c.width) << c.maxX << " " << c.a3Plan << " " << c.hotome;
    }
    // A plan page on A3: the storey plan (mode 1) widens its walls, the retrofit plan does not.
    for (int mode : {1, 2}) {
        PlanFixture f;
        f.p.HeimenMaxX[1] = 5500;  // S = 0.5
        f.kabe(0, 0, 1820, 0);
        f.s.setPageSize(PageSize::A3Landscape);
        f.job.HeimenBairitu = 1.4;
        InsatuHeimenKai(f.e, 1, mode, true);
        EXPECT_EQ(f.lines(0, 0, 1820, 0).at(0).width, mode == 1 ? 40 : 20);
        EXPECT_FALSE(f.job.HeimenzuA3Chu);
    }
}

// Label texts by method, mode and wall.
TEST(PrintStoreyPainter, LabelTexts) {
    const struct {
        int method, mode, kai;
        int no, setugo, kiso, rekka, kaiko, kaikoSyurui;
        bool setugoKaisyu, kisoKaisyu;
        int storeySetugo;
        const char* text;
    } cases[] = {
        {1, 1, 1, 1, 2, 1, 0, 0, 0, false, false, 1, "①21"},
        {1, 1, 2, 1, 2, 1, 0, 0, 0, false, false, 1, "①2"},
        {1, 1, 1, 1, 0, 0, 0, 0, 0, false, false, 3, "①32"},  // storey joint class, project foundation 2
        {1, 1, 1, 5, 2, 1, 0, 1, 2, false, false, 1, "掃"},
        {1, 1, 1, 5, 2, 1, 0, 1, 1, false, false, 1, "窓"},
        {2, 1, 1, 1, 3, 1, 1, 0, 0, false, false, 1, "①3001"},
        {2, 1, 1, 2, 3, 1, 1, 1, 2, false, false, 1, "②3121"},
        {1, 3, 1, 3, 2, 1, 0, 0, 0, true, false, 1, "③Ⅱ改"},
        {1, 3, 1, 3, 7, 1, 0, 0, 0, false, false, 1, "③"},
        {1, 2, 1, 21, 2, 1, 0, 0, 0, true, false, 1, "Ａ壁接"},
        {1, 2, 1, 3, 2, 1, 0, 0, 0, true, false, 1, "③接"},
        {1, 2, 1, 3, 2, 1, 0, 0, 0, false, false, 1, ""},
        {1, 4, 1, 3, 2, 3, 0, 0, 0, false, false, 1, "Ⅲ"},
        {1, 4, 1, 3, 2, 0, 0, 0, 0, false, true, 1, "③改"},
        {1, 5, 1, 40, 2, 1, 2, 0, 0, false, false, 1, "Ⅱ"},
    };
    for (const auto& c : cases) {
        PlanFixture f;
        f.p.SindanHohoNO = int16_t(c.method);
        f.p.KisoSiyoNO = 2;
        f.p.SetugoSiyoKai[std::size_t(c.kai)] = int16_t(c.storeySetugo);
        const int r = f.kabe(0, 0, 1820, 0, c.kai, c.no);
        f.c(col::KabeSetugoSiyo, r) = Cell::integer(int16_t(c.setugo));
        f.c(col::KabeKisoSiyo, r) = Cell::integer(int16_t(c.kiso));
        f.c(col::KabeRekka, r) = Cell::integer(int16_t(c.rekka));
        f.c(col::KabeKaiko, r) = Cell::integer(int16_t(c.kaiko));
        f.c(col::KabeKaikoSyurui, r) = Cell::integer(int16_t(c.kaikoSyurui));
        f.c(col::KabeSetugoKaisyu, r) = Cell::integer(c.setugoKaisyu ? 1 : 0);
        f.c(col::KabeKisoKaisyu, r) = Cell::integer(c.kisoKaisyu ? 1 : 0);
        f.job.InsatuKai = c.kai;
        f.job.HeimenHyojiMode = c.mode;
        EXPECT_EQ(insatuKabeMoji(f.e, r).value_or("(none)"), c.text) << c.text;
    }
    // No mark of its own: a specification number off the table, an opening of unknown kind.
    PlanFixture f;
    const int r = f.kabe(0, 0, 1820, 0, 1, 41);
    f.job.HeimenHyojiMode = 3;
    EXPECT_FALSE(insatuKabeMoji(f.e, r));
    f.c(col::ZumenNo, r) = Cell::integer(1);
    f.c(col::KabeKaiko, r) = Cell::integer(1);
    f.c(col::KabeKaikoSyurui, r) = Cell::integer(3);
    f.job.HeimenHyojiMode = 1;
    EXPECT_FALSE(insatuKabeMoji(f.e, r));
}

// Which walls are labelled: length 899 (599 with short walls counted), a continued short wall, a
// base strength, an opening wall the calculation keeps; the label's place beside the wall.
TEST(PrintStoreyPainter, LabelGatesAndPlaces) {
    const struct {
        double len;
        bool tan, ren, continued;
        double kijun;
        const char* rinsetu;
        bool labelled;
    } cases[] = {
        {899, false, false, false, 1, "", true},     {898, false, false, false, 1, "", false},
        {898, false, true, true, 1, "", true},       {898, false, true, false, 1, "", false},
        {599, true, false, false, 1, "", true},      {598.9, true, false, false, 1, "", false},
        {1820, false, false, false, 0, "", false},   {1820, false, false, false, 1, "False", false},
        {1820, false, false, false, 1, "True", true},
    };
    for (const auto& c : cases) {
        PlanFixture f;
        f.p.TanKabeSanteiChk = c.tan;
        f.p.RenKabeSanteiChk = c.ren;
        const int r = f.kabe(0, 0, c.len, 0);
        f.c(col::KabeKijunTairyoku, r) = Cell::dbl(c.kijun);
        if (*c.rinsetu) {
            f.c(col::KabeKaiko, r) = Cell::integer(1);
            f.c(col::KabeKaikoSyurui, r) = Cell::integer(1);
            f.c(col::KabeKaikoRinsetu, r) = Cell::str(c.rinsetu);
        }
        if (c.continued) f.kabe(c.len, 0, c.len + 910, 0);
        paint(f);
        const auto t = f.texts();
        const bool has = std::find(t.begin(), t.end(), *c.rinsetu ? "窓" : "①11") != t.end();
        EXPECT_EQ(has, c.labelled) << c.len << " " << c.tan << c.ren << c.continued << " " << c.rinsetu;
    }
    // Places: above a horizontal wall, left of a vertical one; 6 points at S = 1 (5 on A3).
    PlanFixture f;
    f.kabe(0, 0, 1820, 0);
    f.kabe(0, 0, 0, 1820);
    paint(f);
    const auto t = f.ops(PKind::Text);
    ASSERT_EQ(t.size(), 2u);
    const double w = t[0].widthMm * 120, h = t[0].heightMm * 120;
    EXPECT_NEAR(t[0].x1, 910 - w / 2, 1e-9);
    EXPECT_NEAR(t[0].y1, 100 + h, 1e-9);
    EXPECT_NEAR(t[1].x1, -100 - w, 1e-9);
    EXPECT_NEAR(t[1].y1, 910 + 3 * h / 4, 1e-9);
    EXPECT_EQ(t[0].fontSize, 6);
    PlanFixture a3;
    a3.p.HeimenMaxX[1] = 13000;
    a3.kabe(0, 0, 1820, 0);
    paint(a3, 1, 1, true);
    EXPECT_EQ(a3.ops(PKind::Text)[0].fontSize, 5);
}

// The foundation frame: on the storey-1 storey plan only, around a label whose wall's foundation
// class differs from the project's and is not 0.
TEST(PrintStoreyPainter, FoundationFrame) {
    const struct {
        int kai, mode, kiso;
        bool frame;
    } cases[] = {{1, 1, 2, true}, {1, 2, 2, false}, {2, 1, 2, false}, {1, 1, 1, false}, {1, 1, 0, false}};
    for (const auto& c : cases) {
        PlanFixture f;
        f.p.KisoSiyoNO = 1;
        const int r = f.kabe(0, 0, 1820, 0, c.kai, 21);
        f.c(col::KabeKisoSiyo, r) = Cell::integer(int16_t(c.kiso));
        f.c(col::KabeSetugoKaisyu, r) = Cell::integer(1);
        paint(f, c.kai, c.mode);
        const auto boxes = f.ops(PKind::Box);
        const auto frames = std::count_if(boxes.begin(), boxes.end(), [](const POp& o) { return o.width == 2; });
        EXPECT_EQ(frames, c.frame ? 1 : 0) << c.kai << " " << c.mode << " " << c.kiso;
        if (c.frame) {
            const POp t = f.ops(PKind::Text)[0];
            const POp& b = *std::find_if(boxes.begin(), boxes.end(), [](const POp& o) { return o.width == 2; });
            EXPECT_NEAR(b.x1, t.x1 - 30, 1e-9);
            EXPECT_NEAR(b.y1, t.y1 + 30, 1e-9);
            EXPECT_NEAR(b.x2, t.x1 + t.widthMm * 120 + 30, 1e-9);
            EXPECT_NEAR(b.y2, t.y1 - t.heightMm * 120 - 30, 1e-9);
        }
    }
}

// The early exit of a non-timber ground storey, an empty table, and hanging walls.
TEST(PrintStoreyPainter, EarlyExitsAndHangingWalls) {
    {
        PlanFixture f;
        f.p.HimokuzoWarimasi = kHimokuzoWarimasi;
        f.kabe(0, 0, 1820, 0, 1);
        f.kabe(0, 0, 1820, 0, 2);
        paint(f, 1);
        EXPECT_TRUE(f.all().empty());
        paint(f, 2);
        EXPECT_FALSE(f.all().empty());
    }
    {
        PlanFixture f;
        f.p.KohoNO = 2;
        addRow(f.p, kind::TareKabe, 0, 1000, 1820, 1000, 1);
        addRow(f.p, kind::TareKosiKabe, 3000, 0, 3000, 1820, 1);
        paint(f);
        EXPECT_EQ(f.texts(), (std::vector<std::string>{"垂壁", "腰垂"}));
        EXPECT_EQ(f.lines(0, 1000, 1820, 1000)[0].color, kWhite);
        EXPECT_EQ(f.lines(0, 1050, 1820, 1050).size(), 1u);
        EXPECT_EQ(f.lines(2950, 0, 2950, 1820).size(), 1u);
        const POp* t = f.text("垂壁");
        EXPECT_NEAR(t->y1, 1050 + t->heightMm * 120, 1e-9);
        f.p.KohoNO = 1;
        paint(f);
        EXPECT_TRUE(f.texts().empty());
    }
}

// Brace marks: by brace code with the joint calculation; circle or cross for thin braces or without
// it; none on walls with an opening, on three-storey buildings (triangles only) or for code 0.
TEST(PrintStoreyPainter, BraceMarks) {
    const struct {
        int setugo, kaisu;
        const char* jikugumi;
        int syurui, code, kaiko;
        int triangles, circles, crosses;
    } cases[] = {
        {1, 1, "45*90", 1, 4, 0, 3, 0, 0},  // one triangle
        {1, 1, "45*90", 2, 6, 0, 6, 0, 0},  // hourglass
        {1, 2, "45*90", 2, 6, 0, 0, 0, 0},  // three storeys
        {1, 1, "45*90", 1, 0, 0, 0, 0, 0},
        {0, 1, "45*90", 2, 6, 0, 0, 0, 2},  // no joint calculation: cross
        {0, 2, "45*90", 1, 4, 0, 0, 1, 0},  // the circle still on three storeys
        {1, 1, "鉄筋9φ", 1, 4, 0, 0, 1, 0},
        {1, 1, "15*90", 2, 6, 0, 0, 0, 2},
        {1, 1, "45*90", 1, 4, 1, 0, 0, 0},  // opening
    };
    for (const auto& c : cases) {
        PlanFixture f;
        f.colour(true);
        f.p.SetugoKeisanUMU = int16_t(c.setugo);
        f.p.KaisuNO = int16_t(c.kaisu);
        f.p.KabeSiyoData(siyo::SiyoJikugumiYoso, 0) = Cell::str(c.jikugumi);
        f.p.KabeSiyoData(siyo::SiyoSujikaiSyurui, 0) = Cell::integer(int16_t(c.syurui));
        const int r = f.kabe(0, 0, 2000, 0);
        f.c(col::SujikaiHoko, r) = Cell::integer(int16_t(c.code));
        f.c(col::KabeKaiko, r) = Cell::integer(int16_t(c.kaiko));
        f.c(col::KabeKijunTairyoku, r) = Cell::dbl(0);  // no label
        paint(f);
        int red = 0;
        for (const POp& o : f.ops(PKind::Line))
            if (o.color == kRed) ++red;
        const auto circles = f.ops(PKind::Circle);
        EXPECT_EQ(red, c.triangles + c.crosses) << c.jikugumi << " " << c.code << " " << c.setugo;
        EXPECT_EQ(int(circles.size()), c.circles);
        if (c.triangles) { EXPECT_EQ(f.lines(1000, 0, 800, 100).size(), 1u); }  // apex M, base behind
        if (c.triangles == 6) { EXPECT_EQ(f.lines(1200, 100, 1200, -100).size(), 1u); }
        if (c.crosses) {
            EXPECT_EQ(f.lines(900, -100, 1100, 100).size(), 1u);
            EXPECT_EQ(f.lines(900, 100, 1100, -100).size(), 1u);
        }
        if (c.circles) {
            EXPECT_EQ(circles[0].r, 70);
            EXPECT_EQ(circles[0].width, 3);
        }
    }
    // Monochrome: black.
    PlanFixture f;
    f.p.SetugoKeisanUMU = 1;
    f.p.KabeSiyoData(siyo::SiyoJikugumiYoso, 0) = Cell::str("30*90");
    const int r = f.kabe(0, 0, 2000, 0);
    f.c(col::SujikaiHoko, r) = Cell::integer(1);
    paint(f);
    const auto m = f.lines(1000, 0, 800, 100);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].color, kBlack);
    EXPECT_EQ(m[0].width, 5);
}

// The brace figures shared with the board: the worked figures, and an oblique wall stored either
// way gets the same mark.
TEST(BraceMarkGeometry, WorkedFiguresAndDirection) {
    auto has = [](const std::vector<bord::Seg>& v, double x1, double y1, double x2, double y2) {
        auto n = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
        return std::any_of(v.begin(), v.end(), [&](const bord::Seg& s) {
            return (n(s.x1, x1) && n(s.y1, y1) && n(s.x2, x2) && n(s.y2, y2)) ||
                   (n(s.x1, x2) && n(s.y1, y2) && n(s.x2, x1) && n(s.y2, y1));
        });
    };
    SujikaiKigoData x{30, 0, 0, 2000, 0, 1, 1};
    auto t1 = sujikaiSankaku(x, 1);
    EXPECT_TRUE(has(t1, 1000, 0, 800, 100) && has(t1, 1000, 0, 800, -100) && has(t1, 800, 100, 800, -100));
    EXPECT_TRUE(has(sujikaiSankaku(x, 2), 1200, 100, 1200, -100));
    EXPECT_EQ(sujikaiSankaku(x, 3).size(), 6u);
    EXPECT_TRUE(sujikaiSankaku(x, 0).empty());
    SujikaiKigoData y{30, 0, 0, 0, 3000, 4, 2};
    EXPECT_TRUE(has(sujikaiSankaku(y, 1), -100, 1300, 100, 1300));
    const auto b = sujikaiBatu(x, 80);
    EXPECT_TRUE(has(b, 920, -80, 1080, 80) && has(b, 920, 80, 1080, -80));
    for (int g : {1, 2, 3}) {
        SujikaiKigoData d1{30, 0, 0, 3000, 1000, 1, 3}, d2{30, 3000, 1000, 0, 0, 1, 3};
        const auto a = sujikaiSankaku(d1, g), c = sujikaiSankaku(d2, g);
        ASSERT_EQ(a.size(), c.size());
        for (const auto& s : a) EXPECT_TRUE(has(c, s.x1, s.y1, s.x2, s.y2)) << g;
    }
    EXPECT_TRUE(sujikaiSankaku(SujikaiKigoData{30, 0, 0, 1, 1, 1, 7}, 1).empty());
    EXPECT_EQ(sujikaiGroup(7), 1);
    EXPECT_EQ(sujikaiGroup(8), 2);
    EXPECT_EQ(sujikaiGroup(9), 3);
    EXPECT_EQ(sujikaiGroup(10), 0);
}

// Wall-mounted dampers, columns by construction, through columns on storey 3, corner marks on the
// hardware plan.
TEST(PrintStoreyPainter, DampersAndColumns) {
    {
        PlanFixture f;
        f.colour(true);
        f.p.SeisinKabeAri = true;
        f.p.survey.Text3[0] = "製品A";
        const int a = addRow(f.p, kind::SeisinKabe, 1000, 0, 0, 0, 1);
        f.c(col::KabeHoko, a) = Cell::integer(1);
        f.c(col::ZumenMei, a) = Cell::str("製品A");
        const int b = addRow(f.p, kind::SeisinKabe, 0, 1000, 0, 0, 1);
        f.c(col::KabeHoko, b) = Cell::integer(3);  // oblique, its wall without length: skipped
        paint(f);
        const auto l = f.lines(800, 0, 1000, 100);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].width, 6);
        EXPECT_EQ(l[0].color, planIroOf(46));
        EXPECT_EQ(f.ops(PKind::Line).size(), 4u);
        f.p.SeisinKabeAri = false;
        paint(f);
        EXPECT_TRUE(f.ops(PKind::Line).empty());
    }
    for (int koho : {1, 2, 3}) {
        PlanFixture f;
        f.p.KohoNO = int16_t(koho);
        const int t = addRow(f.p, kind::Tantyu, 0, 0, 0, 0, 1);
        f.c(15, t) = Cell::integer(1);  // a hanging wall in X, not complete
        const int u = addRow(f.p, kind::Tantyu, 3000, 0, 3000, 0, 1);
        for (int k : {22, 23, 24}) f.c(k, u) = Cell::integer(1);
        paint(f);
        const auto fills = f.ops(PKind::FilledBox);
        if (koho == 3) {
            EXPECT_TRUE(fills.empty());
            continue;
        }
        ASSERT_EQ(fills.size(), 2u) << koho;
        EXPECT_EQ(fills[0].x2 - fills[0].x1, koho == 2 ? 200 : 100);
        EXPECT_EQ(fills[0].color, koho == 2 ? kSilver : kBlack);
        // The Y mark on the complete column only; no X mark on the incomplete one.
        EXPECT_EQ(f.lines(3200, -200, 3200, 200).size(), koho == 2 ? 1u : 0u);
        EXPECT_TRUE(f.lines(-200, -200, 200, -200).empty());
    }
    {
        PlanFixture f;
        f.p.KaisuNO = 2;
        addRow(f.p, kind::ToshiHasira, 0, 0, 0, 0, 1);
        addRow(f.p, kind::ToshiHasira, 5000, 0, 5000, 0, 1);
        addRow(f.p, kind::ToshiHasira, 9000, 0, 9000, 0, 1);
        f.kabe(20, -20, 1820, -20, 3);      // within 20 of the first: it stands on storey 3
        addRow(f.p, kind::Tantyu, 5021, 0, 5021, 0, 3);  // 21 off the second
        paint(f, 3);
        auto circles = f.ops(PKind::Circle);
        // The legend's circle, and the first column's only.
        ASSERT_EQ(circles.size(), 2u);
        EXPECT_EQ(circles[0].x1, 0);
        paint(f, 2);
        EXPECT_EQ(f.ops(PKind::Circle).size(), 4u);
    }
    {
        PlanFixture f;
        f.colour(true);
        addRow(f.p, kind::DesumiHasira, 0, 0, 0, 0, 1);
        paint(f);
        EXPECT_TRUE(f.ops(PKind::Box).empty());
        f.job.KanamonoHeimenChu = true;
        paint(f);
        const auto b = f.ops(PKind::Box);
        ASSERT_GE(b.size(), 1u);
        EXPECT_EQ(b[0].x2, 280);
        EXPECT_EQ(b[0].color, kBlue);
    }
}

// The legend row: through columns on two- and three-storey buildings (上階位置 on storey 1 of the
// platform frame construction), the corner legend on the hardware plan, the attic legend once.
TEST(PrintStoreyPainter, Legends) {
    const struct {
        int kaisu, kai;
        bool waku, hardware, koya;
        std::vector<std::string> texts;
    } cases[] = {
        {0, 1, false, true, true, {"出隅柱", "小屋裏物置"}},
        {1, 1, false, false, false, {"通し柱"}},
        {1, 1, true, true, false, {"上階位置"}},
        {1, 2, true, false, false, {""}},
        {2, 2, false, true, true, {"通し柱", "出隅柱", "小屋裏物置"}},
    };
    for (const auto& c : cases) {
        PlanFixture f;
        f.p.KaisuNO = int16_t(c.kaisu);
        f.p.KohoNO = c.waku ? 3 : 1;
        f.p.survey.Option8[4] = !c.waku;
        f.p.survey.Option8[6] = c.waku;
        addRow(f.p, kind::ToshiHasira, 0, 0, 0, 0, 1);
        addRow(f.p, kind::DesumiHasira, 0, 0, 0, 0, 1);
        f.job.KanamonoHeimenChu = c.hardware;
        f.job.InsatuKai = c.kai;
        InsatuHeimenA4(f.e);
        f.job.KoyaSakuzuAri = c.koya;
        f.markNow();
        f.job.HeimenHyojiMode = 1;
        InsatuZumenSakuzu(f.e);
        EXPECT_EQ(f.texts(), c.texts) << c.kaisu << " " << c.kai;
        EXPECT_FALSE(f.job.KoyaSakuzuAri);
        if (c.hardware && !c.waku) {
            const POp* t = f.text("出隅柱");
            ASSERT_TRUE(t);
            EXPECT_NEAR(t->x1, -10000 + 5 + (c.kaisu == 0 ? 900 : 3200), 1e-9);
            EXPECT_NEAR(t->y1, 10000 + 400 + t->heightMm * 60, 1e-9);
        }
        if (c.koya) { EXPECT_NEAR(f.text("小屋裏物置")->x1, -10000 + 5 + (c.kaisu == 0 ? 3200 : 5600), 1e-9); }
        if (c.kaisu > 0) {
            const POp* t = f.text(c.texts[0]);
            ASSERT_TRUE(t);
            EXPECT_NEAR(t->x1, -10000 + 5 + 800, 1e-9);
            EXPECT_EQ(t->fontSize, 9);
        }
    }
}

// Axis names: only with the joint calculation; style 3 the bare number, default names X1/Y1, free
// names; X names above the frame's bottom, Y names inside its right side.
TEST(PrintStoreyPainter, AxisNames) {
    const struct {
        int setugo, style;
        bool nini;
        std::vector<std::string> texts;
    } cases[] = {
        {0, 0, false, {}},
        {1, 0, false, {"X1", "Y2"}},
        {1, 3, false, {"1", "2"}},
        {1, 0, true, {"通り", ""}},
    };
    for (const auto& c : cases) {
        PlanFixture f;
        f.p.SetugoKeisanUMU = int16_t(c.setugo);
        f.p.XJikumeiSyubetu = f.p.YJikumeiSyubetu = int16_t(c.style);
        f.p.display.m_hyoji_torisin_nini = c.nini;
        f.p.TorisinSu = 2;
        auto& t = f.p.TorisinData;
        t(torisin::TorisinSyubetu, 1) = Cell::integer(1);
        t(torisin::TorisinX1, 1) = Cell::dbl(910);
        t(torisin::TorisinNo, 1) = Cell::integer(1);
        t(torisin::TorisinNiniMei, 1) = Cell::str("通り");
        t(torisin::TorisinSyubetu, 2) = Cell::integer(2);
        t(torisin::TorisinY1, 2) = Cell::dbl(1820);
        t(torisin::TorisinNo, 2) = Cell::integer(2);
        t(torisin::TorisinNiniMei, 2) = Cell::integer(0);
        f.kabe(0, 0, 100, 0);
        f.c(col::KabeKijunTairyoku, 1) = Cell::dbl(0);
        paint(f);
        EXPECT_EQ(f.texts(), c.texts) << c.style << c.nini;
        if (c.texts.size() == 2 && !c.nini) {
            const auto ops = f.ops(PKind::Text);
            const double w0 = ops[0].widthMm * 120, h = ops[0].heightMm * 120, w1 = ops[1].widthMm * 120;
            EXPECT_NEAR(ops[0].x1, 915 - w0 / 2, 1e-9);
            EXPECT_NEAR(ops[0].y1, -10000 + 50 + h, 1e-9);
            EXPECT_NEAR(ops[1].x1, 10000 + 5 - 150 - w1, 1e-9);
            EXPECT_NEAR(ops[1].y1, 1820 + h / 2, 1e-9);
            EXPECT_EQ(ops[0].fontSize, 8);
        }
    }
}

// Joint-type damper symbols: open and solid triangles, their fill lines, storey and switches.
TEST(PrintDamperSymbols, TrianglesByPlacementCode) {
    auto setup = [](PlanFixture& f, const Cell& code, int kai = 1) {
        f.p.SeisinSigutiChk = true;
        const int r = addRow(f.p, kind::SeisinSiguti, 1000, 1000, 1000, 1000, kai);
        f.c(col::SigutiHaiti, r) = code;
    };
    const struct {
        int code;
        double tx, ty, lx, ly, rx, ry;
        Rgb fill;
    } cases[] = {
        {0, 1000, 1150, 800, 1350, 1200, 1350, kWhite}, {4, 1000, 1150, 800, 1350, 1200, 1350, kBlack},
        {1, 1150, 1000, 1350, 800, 1350, 1200, kWhite}, {6, 1000, 850, 800, 650, 1200, 650, kBlack},
        {7, 850, 1000, 650, 800, 650, 1200, kBlack},
    };
    for (const auto& c : cases) {
        PlanFixture f;
        f.colour(true);
        setup(f, Cell::integer(int16_t(c.code)));
        f.job.InsatuKai = 1;
        InsatuSeisinSakuzu(f.e);
        const auto l = f.ops(PKind::Line);
        ASSERT_EQ(l.size(), 15u + 3u) << c.code;
        for (int k = 0; k < 15; ++k) EXPECT_EQ(l[std::size_t(k)].color, c.fill);
        // The last fill line lies on the base; the outline comes after the fill, black.
        EXPECT_NEAR(l[14].x1, c.lx, 1e-9);
        EXPECT_NEAR(l[14].y1, c.ly, 1e-9);
        EXPECT_EQ(f.lines(c.lx, c.ly, c.rx, c.ry).size(), 2u);
        EXPECT_EQ(f.lines(c.lx, c.ly, c.tx, c.ty).size(), 1u);
        EXPECT_EQ(l[17].color, kBlack);
        EXPECT_EQ(l[17].width, 3);
    }
    const struct {
        Cell code;
        bool chk;
        int kai;
        int bunkatu;
        std::size_t lines;
    } others[] = {
        {Cell::integer(8), true, 1, 15, 0}, {Cell(), true, 1, 15, 0},          {Cell::str(""), true, 1, 15, 0},
        {Cell::integer(2), false, 1, 15, 0}, {Cell::integer(2), true, 2, 15, 0}, {Cell::integer(2), true, 1, 0, 3},
    };
    for (const auto& o : others) {
        PlanFixture f;
        setup(f, o.code, o.kai);
        f.p.SeisinSigutiChk = o.chk;
        f.settei.Ybunkatu = int16_t(o.bunkatu);
        f.job.InsatuKai = 1;
        InsatuSeisinSakuzu(f.e);
        EXPECT_EQ(f.ops(PKind::Line).size(), o.lines) << o.code.text() << o.chk << o.kai << o.bunkatu;
    }
}

// A wall whose specification number is off the table gets no label and no mark; a colour code off
// the palette draws black.
TEST(PrintStoreyPainter, DamagedRowsDrawPlainly) {
    PlanFixture f;
    f.colour(true);
    f.p.SetugoKeisanUMU = 1;
    const int r = f.kabe(0, 0, 2000, 0, 1, 55);
    f.c(col::ZumenIro, r) = Cell::integer(300);
    f.c(col::SujikaiHoko, r) = Cell::integer(1);
    paint(f);
    EXPECT_TRUE(f.texts().empty());
    const auto l = f.ops(PKind::Line);
    ASSERT_EQ(l.size(), 1u);  // the body alone
    EXPECT_EQ(l[0].color, kBlack);
}
