// The calculation results window: the storey summary and its score rule, the captions of the
// diagnosis method, the window's layouts and storey selector, the wall tables with their marks
// and paging, and the four-division panel. Projects are set up with the result arrays a
// recalculation would leave; the window only reads them.
#include <gtest/gtest.h>

#include "calc/henshin.h"
#include "calc/hoyu_tairyoku.h"
#include "model/project.h"
#include "results/kekka.h"
#include "results/keisan_kekka.h"
#include "settings/settei.h"

using namespace kenmora;

namespace {

// Storey 1 with a floor and a required strength of 10 kN; general method, conventional.
Project kai1() {
    Project p;
    p.YukaMenseki[1] = 50;
    p.HituyoTairyoku[1] = 10;
    p.KabeTairyokuX[1] = 12.34;
    p.KabeTairyokuY[1] = 8;
    return p;
}

KabeListRec rec(double siyo, double nagasa, double setugo, double kaiko, double syurui, double rekka, double kiso) {
    KabeListRec r;
    r[kl::KabeListIti] = 910;
    r[kl::KabeListSiyoNo] = siyo;
    r[kl::KabeListNagasa] = nagasa;
    r[kl::KabeListKijunTairyoku] = 2.5;
    r[kl::KabeListKaikoTeigen] = 0.6;
    r[kl::KabeListSetugoSiyo] = setugo;
    r[kl::KabeListKaiko] = kaiko;
    r[kl::KabeListKaikoSyurui] = syurui;
    r[kl::KabeListRekka] = rekka;
    r[kl::KabeListKisoSiyo] = kiso;
    r[kl::KabeListTairyoku] = 4.55;
    r[kl::KabeListTairyokuNijo] = 12.34;
    r[kl::KabeListGoseiNijo] = 56.78;
    return r;
}

void addWalls(KabeList& L, int n) {
    for (int i = 1; i <= n; ++i) {
        const int k = L.Tuika();
        L(k) = rec(1, 910, 1, 0, 0, 1, 1);
        L(k)[kl::KabeListIti] = 1000 * i;
    }
}

}  // namespace

// The score of a direction by method, on the edges the window and the board strip must agree on.
TEST(ResultsScore, GeneralNeverShowsOneBelowOnePreciseRoundsUp) {
    struct Case {
        int hoho;
        double Qh, Qr, shown;
    } cases[] = {
        {1, 99.99, 100, 0.99}, {1, 10, 10, 1.00}, {1, 5, 10, 0.50}, {1, 10.99, 11, 0.99},
        {2, 10.99, 11, 1.00},  {2, 5, 10, 0.50},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(kekkaHyoten(c.hoho, c.Qh, c.Qr), c.shown) << c.hoho << " " << c.Qh;
    // The board strip takes the same rule: a general ratio of 0.9995 shows 0.99.
    Project p = kai1();
    p.HituyoTairyoku[1] = 100;
    p.HoyuTairyokuX[1] = 99.95;
    p.HoyuTairyokuY[1] = 100;
    BordKekkaHyoji(p);
    EXPECT_EQ(p.Label1.text(6), "0.99");
    EXPECT_EQ(p.Label1.text(7), "1.00");
    EXPECT_EQ(cellText(KaiSyukei(p, 1), "Label13(5)"), "0.99");
}

// The summary cells that depend on the survey switches.
TEST(ResultsSummary, CellsFollowTheSurveySwitches) {
    struct Case {
        const char* what;
        void (*setup)(Project&);
        const char* cell;
        const char* shown;
    } cases[] = {
        {"dK capped", [](Project& p) { p.RekkaJogen09Chk = true; p.RekkadoDK = 0.95; }, "Label13(3)", "0.90"},
        {"dK under the cap", [](Project& p) { p.RekkaJogen09Chk = true; p.RekkadoDK = 0.85; }, "Label13(3)", "0.85"},
        {"dK without the cap", [](Project& p) { p.RekkadoDK = 0.95; }, "Label13(9)", "0.95"},
        {"Qw less Qe as shown", [](Project& p) { p.survey.Check3[5] = 1; p.KaikoTairyokuX[1] = 2.004; }, "Label13(0)", "10.34"},
        {"total alone with openings counted", [](Project& p) { p.survey.Check3[5] = 1; p.KaikoTairyokuX[1] = 2; }, "Label7(0)", "12.34"},
        {"total with the opening walls", [](Project& p) { p.KaikoTairyokuX[1] = 2; }, "Label7(0)", "14.34"},
        {"Qe by the wall ratio", [](Project& p) { p.YuKaikoKabeChk = false; p.TaTairyokuKeisu[0][0] = 0.15; }, "Label13(1)", "1.50"},
        {"Qe of the columns", [](Project& p) { p.KohoNO = 2; p.HasiraTairyokuX[1] = 1.5; }, "Label13(1)", "1.50"},
        {"Qw less the columns", [](Project& p) { p.KohoNO = 2; p.HasiraTairyokuX[1] = 1.5; }, "Label13(0)", "10.84"},
        {"precise Qw less the openings", [](Project& p) { p.SindanHohoNO = 2; p.KaikoTairyokuX[1] = 2; }, "Label13(0)", "10.34"},
        {"precise Fe", [](Project& p) { p.SindanHohoNO = 2; p.SeimituFeX[1] = 0.8755; }, "Label13(3)", "0.876"},
        {"non-wooden ground storey", [](Project& p) { p.survey.Check3[1] = 1; }, "Label2(6)", "診断外"},
        {"corrected floor area",
         [](Project& p) {
             p.HoseiYukaMensekiChk = true;
             p.KajuMenseki[0][1] = 50;
             p.KajuMenseki[1][1] = 2;
             p.KajuMenseki[2][1] = 5;
             p.KajuMenseki[3][1] = 10;
             p.KoyaTakasa[1] = 1.4;
         },
         "Label2(0)", "60.67"},
        {"breakdown floor area", [](Project& p) { p.UtiwakeMensekiChk = true; p.UtiwakeHituyoMenseki[1] = 48.2; }, "Label2(0)", "48.20"},
        {"shape factor: the larger", [](Project& p) { p.KeijoWarimasiNyuryoku[1] = 1.15; p.KeijoWarimasi[1] = 1.3; }, "Label2(5)", "1.30"},
        {"shape factor: as entered",
         [](Project& p) {
             p.KeijoWarimasiNyuryoku[1] = 1.15;
             p.KeijoWarimasi[1] = 1.3;
             p.survey.Check3[2] = 1;
         },
         "Label2(5)", "1.15"},
        {"supported weight", [](Project& p) { p.SindanHohoNO = 2; p.HituyoTairyokuHohoNO = 1; p.SijiJuryoData[12][1] = 123.456; }, "Label2(1)", "123.46"},
        {"Ci", [](Project& p) { p.SindanHohoNO = 2; p.HituyoTairyokuHohoNO = 1; p.SijiJuryoData[15][1] = 0.2345; }, "Label2(2)", "0.235"},
        {"no required strength: no score", [](Project& p) { p.HituyoTairyoku[1] = 0; }, "Label13(5)", ""},
    };
    for (const Case& c : cases) {
        Project p = kai1();
        c.setup(p);
        EXPECT_EQ(cellText(KaiSyukei(p, 1), c.cell), c.shown) << c.what;
    }
    // A storey without floor has no summary.
    EXPECT_TRUE(KaiSyukei(kai1(), 2).empty());
}

// The captions the load sets by method, construction and required-strength method.
TEST(ResultsCaptions, MethodConstructionAndStructureClass) {
    Project p;
    p.SindanHohoNO = 2;
    p.HituyoTairyokuHohoNO = 1;
    p.KozotaiKeisu = 1.25;
    const KekkaCells c = kekkaCaptions(p);
    EXPECT_EQ(cellText(c, "Label1(1)"), "支持重量");
    EXPECT_EQ(cellText(c, "Label1(40)"), "Ｗ   kN");
    EXPECT_EQ(cellText(c, "Label1(5)"), "剪断調整係数");
    EXPECT_EQ(cellText(c, "Label1(41)"), "0.25Ｃi");
    EXPECT_EQ(cellText(c, "Label1(51)"), "Ｑwo");
    EXPECT_EQ(kozoJuyodoNote(p), "官庁施設耐震安全性Ⅱ類 1.25");
    EXPECT_EQ(keisanKekkaCaption(p), "精密診断　在来軸組構法　計算結果");

    Project g;
    g.KohoNO = 2;
    const KekkaCells d = kekkaCaptions(g);
    EXPECT_EQ(cellText(d, "Label1(44)"), "柱耐力");
    EXPECT_EQ(cellText(d, "Label1(17)"), "Σ耐力・Ｙ");
    EXPECT_EQ(cellText(d, "Label1(30)"), "kN･m");
    EXPECT_EQ(cellText(d, "Label1(1)"), "");
    EXPECT_EQ(keisanKekkaCaption(g), "一般診断　伝統的構法　計算結果");
    g.KohoNO = 7;
    EXPECT_EQ(keisanKekkaCaption(g), "計算結果");
    EXPECT_EQ(kozoJuyodoNote(Project{}), "");
}

// The window: its size by method, the four-division layout, the storey it opens on, the storeys
// that cannot be chosen, and a non-wooden ground storey outside the diagnosis.
TEST(ResultsWindow, LayoutsAndStoreySelector) {
    SetteiData settei;
    {
        Project p = kai1();
        p.KohoNO = 2;
        p.HituyoTairyokuHohoNO = 3;
        KeisanKekka w(p, settei);
        w.load(1);
        EXPECT_EQ(w.t.form.place.width + kWakuHaba, 10920);
        EXPECT_EQ(w.t.form.place.height + kWakuTaka, 9540);
        EXPECT_TRUE(w.t.at("Frame14").visible);
        EXPECT_FALSE(w.t.at("Label15(0)").visible);
        EXPECT_FALSE(w.t.at("Label7(6)").visible);
        EXPECT_TRUE(w.t.at("Label7(0)").visible);
        EXPECT_EQ(w.t.at("Label1(67)").text, "柱耐力");
        EXPECT_EQ(w.t.form.text, "一般診断　伝統的構法　計算結果");
    }
    {
        Project p = kai1();
        p.HituyoTairyokuHohoNO = 2;
        KeisanKekka w(p, settei);
        w.load(1);
        EXPECT_EQ(w.t.form.place.height + kWakuTaka, 7335);
        EXPECT_FALSE(w.t.at("Frame14").visible);
        EXPECT_EQ(w.t.at("Label1(46)").text, "耐力・Ｙ");
    }
    {
        // Two storeys shown on storey 2: it opens there, storey 3 cannot be chosen; choosing a
        // storey without floor keeps what is shown.
        Project p = kai1();
        p.YukaMenseki[2] = 30;
        p.HituyoTairyoku[2] = 5;
        p.JusinY[2] = 4550;
        KeisanKekka w(p, settei);
        w.load(2);
        EXPECT_EQ(w.chosenStorey(), 2);
        EXPECT_EQ(w.KekkaKai, 2);
        EXPECT_EQ(w.t.at("Label2(7)").text, "4.550");
        EXPECT_FALSE(w.t.at("Option1(2)").enabled);
        EXPECT_TRUE(w.t.at("Option1(0)").enabled);
        w.Option1Click(2);
        EXPECT_EQ(w.KekkaKai, 2);
        EXPECT_EQ(w.t.at("Label2(7)").text, "4.550");
    }
    {
        Project p = kai1();
        p.YukaMenseki[2] = 30;
        p.HimokuzoWarimasi = 1.2;
        p.survey.Check3[1] = 1;
        KeisanKekka w(p, settei);
        w.load(1);
        for (const char* f : {"Frame4", "Frame5", "Frame6(0)", "Frame6(1)", "Frame14"}) EXPECT_FALSE(w.t.at(f).visible) << f;
        EXPECT_EQ(w.t.at("Label2(6)").text, "診断外");
        EXPECT_EQ(w.t.click("Option1(1)"), ControlTable::Result::Done);
        EXPECT_TRUE(w.t.at("Frame4").visible);
        EXPECT_TRUE(w.t.at("Frame6(1)").visible);
    }
}

// Specification marks and cells of a wall-table row.
TEST(ResultsWallTable, MarksAndCells) {
    SetteiData settei;
    struct Case {
        const char* what;
        int hoho;
        int kai;
        KabeListRec r;
        bool check35;
        KabeHyoGyo want;  // empty members are not compared unless named
    };
    KabeListRec column = rec(100, 0, 0, 0, 0, 0, 0);
    column[kl::KabeListSyubetu] = 30;
    const Case cases[] = {
        {"precise, storey 1, foundation differing", 2, 1, rec(2, 910, 2, 0, 0, 1, 3), false, {"0.910", "②20013", "2.50", "0.910", "4.55", "56.8"}},
        {"precise, storey 2", 2, 2, rec(2, 910, 2, 0, 0, 1, 3), false, {"0.910", "②2001", "2.50", "0.910", "4.55", "56.8"}},
        {"precise, storey 1, default foundation", 2, 1, rec(2, 910, 2, 0, 0, 1, 1), false, {"0.910", "②2001", "2.50", "0.910", "4.55", "56.8"}},
        {"general, storey 1", 1, 1, rec(21, 910, 1, 0, 0, 1, 2), false, {"0.910", "Ａ12", "2.50", "0.910", "4.55", "12.3"}},
        {"general, storey 2", 1, 2, rec(21, 910, 1, 0, 0, 1, 2), false, {"0.910", "Ａ1", "2.50", "0.910", "4.55", "12.3"}},
        {"general sweep-out", 1, 1, rec(3, 910, 1, 1, 2, 1, 1), false, {"0.910", "掃出", "2.50", "0.910", "4.55", ""}},
        {"general sweep-out, openings counted", 1, 1, rec(3, 910, 1, 1, 2, 1, 1), true, {"0.910", "掃出", "2.50", "0.910", "4.55", "12.3"}},
        {"general window", 1, 2, rec(3, 910, 1, 1, 1, 1, 1), false, {"0.910", "窓", "2.50", "0.910", "4.55", ""}},
        {"general opening of another type", 1, 2, rec(3, 910, 1, 1, 5, 1, 1), false, {"0.910", "③", "2.50", "0.910", "4.55", ""}},
        {"precise sweep-out", 2, 2, rec(3, 910, 1, 1, 2, 1, 1), false, {"0.910", "③1121", "1.50", "0.910", "4.55", "56.8"}},
        {"wall-type damper", 1, 2, rec(201, 1820, 1, 0, 0, 1, 1), false, {"0.910", "制震壁", "2.50", "1.820", "4.55", "12.3"}},
        {"joint-type damper", 1, 1, rec(200, 0, 0, 0, 0, 0, 0), false, {"0.910", "制震仕", "2.50", "", "4.55", "12.3"}},
        {"column with hanging and waist walls", 1, 1, column, false, {"0.910", "柱垂腰", "2.50", "", "4.55", "12.3"}},
    };
    for (const Case& c : cases) {
        Project p;
        p.SindanHohoNO = int16_t(c.hoho);
        p.KisoSiyoNO = 1;
        p.survey.Check3[5] = c.check35 ? 1 : 0;
        EXPECT_EQ(kabeHyoGyo(p, settei, c.r, c.kai), c.want) << c.what;
    }
    // Four decimals of the length with the setting.
    settei.KetaHyojiChk = true;
    EXPECT_EQ(kabeHyoGyo(Project{}, settei, rec(1, 910, 1, 0, 0, 1, 1), 2).nagasa, "0.9100");
}

// Paging: ten records need no bar, eleven one step; a storey change starts at the top; a list
// shorter than a page leaves the rows below empty; an offset outside the list shows nothing.
TEST(ResultsWallTable, PagesOneRecordPerStep) {
    SetteiData settei;
    Project p = kai1();
    p.YukaMenseki[2] = 30;
    addWalls(p.KabeListX[1], 11);
    addWalls(p.KabeListY[1], 10);
    addWalls(p.KabeListX[2], 3);
    KeisanKekka w(p, settei);
    w.load(1);
    EXPECT_TRUE(w.t.at("VScroll1").visible);
    EXPECT_EQ(w.t.at("VScroll1").max, 1);
    EXPECT_FALSE(w.t.at("VScroll2").visible);
    EXPECT_EQ(w.t.at("Label8(9)").text, "10.000");
    EXPECT_EQ(w.t.at("Label3(0)").text, "1.000");
    EXPECT_EQ(w.t.setValue("VScroll1", 1), ControlTable::Result::Done);
    EXPECT_EQ(w.t.at("Label3(0)").text, "2.000");
    EXPECT_EQ(w.t.at("Label3(9)").text, "11.000");

    w.t.click("Option1(1)");
    EXPECT_EQ(w.t.at("VScroll1").value, 0);
    EXPECT_FALSE(w.t.at("VScroll1").visible);
    EXPECT_EQ(w.t.at("Label3(2)").text, "3.000");
    EXPECT_EQ(w.t.at("Label3(3)").text, "");
    EXPECT_EQ(w.t.at("Label8(0)").text, "");

    for (int v : {-1, 11, 500}) EXPECT_EQ(KabeHyoHyoji(p, settei, Hoko::X, 1, v)[0], KabeHyoGyo{}) << v;
    EXPECT_EQ(KabeHyoHyoji(p, settei, Hoko::X, 7, 0)[0], KabeHyoGyo{});
}

// The four-division panel reads the end-quarter results in its four sub-frames.
TEST(ResultsYonbun, PanelShowsTheQuarters) {
    Project p = kai1();
    p.TanbuMenseki[2][1] = 5;
    p.TanbuHituyoTairyokuX[0][1] = 4;
    p.TanbuTairyokuX[0][1] = 6;
    p.JusokuRituX[0][1] = 1.5;
    p.TanbuMenseki[1][1] = 0;
    p.JusokuRituY[1][1] = 0.25;
    const KekkaCells c = JusokuRituHyoji(p, 1);
    EXPECT_EQ(cellText(c, "Label18(5)"), "5.00");
    EXPECT_EQ(cellText(c, "Label18(7)"), "4.00");
    EXPECT_EQ(cellText(c, "Label18(8)"), "6.00");
    EXPECT_EQ(cellText(c, "Label18(9)"), "1.50");
    EXPECT_EQ(cellText(c, "Label18(15)"), "0.00");
    EXPECT_EQ(cellText(c, "Label18(19)"), "0.25");
    EXPECT_EQ(cellText(c, "Label18(6)"), "");  // the hidden row is never filled
    EXPECT_EQ(c.size(), 16u);
}
