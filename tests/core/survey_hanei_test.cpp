/*
 * Checks the pass that carries what was entered on the survey pages into the project's calculation
 * values. A test fills the text boxes, captions and tables of a project, runs NyuryokuHanei, and
 * then looks at the numbers it set, the entries it rewrote in their normal form, the messages it
 * raised and the requests it returned for the window. Because the pass rewrites its own input,
 * running it again must change nothing, and several tests do so. ZenSaiKeisan is checked last: it
 * runs the same pass and then the calculation hooks in a fixed order.
 */
#include "survey/hanei.h"

#include <gtest/gtest.h>

#include "base/vb.h"
#include "calc/kabe_siyo.h"
#include "calc/survey_env.h"
#include "model_row_fixture.h"

namespace kenmora {
namespace {

using namespace siyo;

// The environment comes last because it is built from the three members above it. Tests change the
// project and the settings after construction and the pass sees those changes. The empty braces
// leave the calculation hooks unset, so a test needing them assigns them itself.
struct Fixture {
    Project p;
    SetteiData settei;
    ScriptedMessages msg;
    SurveyEnv env{p, settei, msg, {}};
};

// The surcharge counts only with ground 2 and the box ticked. Then the text is cut, not rounded,
// to two decimals, so 1.499 gives 1.49, and anything empty, unreadable or outside 1 to 1.5 becomes
// 1.5. In the other cases the factor is 1 and the text stays as typed.
TEST(NyuryokuHanei, SoftGroundSurcharge) {
    struct Case {
        int16_t ground;
        CheckValue ticked;
        const char* text;
        double factor;
        const char* shown;  // Text8 afterwards
    };
    const Case cases[] = {
        {2, 1, "1.499", 1.49, "1.49"}, {2, 1, "1.6", 1.5, "1.50"},  {2, 1, "0.8", 1.5, "1.50"},
        {2, 1, "", 1.5, "1.50"},       {2, 1, "abc", 1.5, "1.50"},  {2, 1, "1.15", 1.15, "1.15"},
        {2, 1, "1", 1.0, "1.00"},      {1, 1, "1.3", 1.0, "1.3"},   {2, 0, "1.3", 1.0, "1.3"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.p.JibanSyubetuNO = c.ground;
        f.p.survey.Check3[0] = c.ticked;
        f.p.survey.Text8 = c.text;
        NyuryokuHanei(f.env);
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(f.p.NanjakuJibanKeisu, c.factor);
        EXPECT_EQ(f.p.survey.Text8, c.shown);
        // The two captions have to repeat the text box when the surcharge applies. For the
        // remaining cases nothing is required of them here.
        if (c.ground == 2 && c.ticked) {
            EXPECT_EQ(f.p.Label8.text(19), c.shown);
            EXPECT_EQ(f.p.Label8.text(53), c.shown);
        }
        // A second pass keeps the value (1.15 must not drift to 1.14).
        NyuryokuHanei(f.env);
        // In binary 1.15 x 100 comes out as 114.99999999999999, so a bare cut to hundredths would
        // lose one hundredth on each pass.
        EXPECT_DOUBLE_EQ(f.p.NanjakuJibanKeisu, c.factor);
        EXPECT_EQ(f.p.survey.Text8, c.shown);
    }
}

// In area 2 the depth is held between 1 and 2.5, and empty text counts as the lower limit. The box
// is rewritten with at least one decimal, so 0.5 becomes 1.0 while 1.75 keeps both of its digits.
TEST(NyuryokuHanei, SnowDepth) {
    struct Case {
        int16_t area;
        const char* text;
        double depth;
        const char* shown;
    };
    const Case cases[] = {{2, "3", 2.5, "2.5"}, {2, "0.5", 1, "1.0"}, {2, "", 1, "1.0"},
                          {2, "1.75", 1.75, "1.75"}, {2, "2.5", 2.5, "2.5"}};
    for (const Case& c : cases) {
        Fixture f;
        f.p.SekisetuTiikiNO = c.area;
        f.p.survey.Text6 = c.text;
        NyuryokuHanei(f.env);
        EXPECT_DOUBLE_EQ(f.p.SaisinSekisetu, c.depth) << c.text;
        EXPECT_EQ(f.p.survey.Text6, c.shown) << c.text;
    }
    // Area 3 is turned back to 1 and the addition stored with it is cleared, so the 0.4 cannot go
    // on into a later calculation.
    Fixture f;
    f.p.SekisetuTiikiNO = 3;
    f.p.SekisetuKasan = 0.4;
    NyuryokuHanei(f.env);
    EXPECT_EQ(f.p.SekisetuTiikiNO, 1);
    EXPECT_EQ(f.p.SekisetuKasan, 0);
}

// An enabled box below 1 is raised to 1.00, in the text as well as in the value. A disabled box
// counts as 1 but keeps its text, so 1.3 is still there if the box is enabled again. Boxes count
// from 0 and the project's factors from 1, so box 1 feeds factor 2.
TEST(NyuryokuHanei, ShapeSurchargesAndSimpleFields) {
    Fixture f;
    SurveyInputs& s = f.p.survey;
    s.enabled.Text7[0] = true;
    s.Text7[0] = "0.95";
    s.enabled.Text7[1] = true;
    s.Text7[1] = "1.25";
    s.enabled.Text7[2] = false;
    s.Text7[2] = "1.3";
    // The pass takes this value from a caption, so the displayed text is an input of the
    // calculation and not just output.
    f.p.Label5.setText(5, "0.83");
    // The buttons are cleared first so that number 6 is the only one set; it selects method 3.
    s.Option19.fill(false);
    s.Option19[6] = true;
    s.Text2[4] = "設計 太郎";
    NyuryokuHanei(f.env);
    EXPECT_EQ(s.Text7[0], "1.00");
    EXPECT_EQ(f.p.KeijoWarimasiNyuryoku[1], 1);
    EXPECT_EQ(f.p.KeijoWarimasiNyuryoku[2], 1.25);
    EXPECT_EQ(f.p.KeijoWarimasiNyuryoku[3], 1);
    EXPECT_EQ(s.Text7[2], "1.3");
    EXPECT_DOUBLE_EQ(f.p.RekkadoDK, 0.83);
    EXPECT_EQ(f.p.HituyoTairyokuHohoNO, 3);
    EXPECT_EQ(f.p.SekeisyaData[4].text(), "設計 太郎");
    EXPECT_TRUE(f.p.SekeisyaData[4].isString());
}

// With method 2 the coefficient comes from a table cell holding text. Anything below 1, or empty,
// becomes 1 and the cell is rewritten as 1.00, while 1.2 passes through.
TEST(NyuryokuHanei, StandardShearCoefficientOfThePreciseMethod) {
    const std::pair<const char*, double> cases[] = {{"0.8", 1}, {"", 1}, {"1", 1}, {"1.2", 1.2}};
    for (const auto& [text, c0] : cases) {
        Fixture f;
        f.p.SindanHohoNO = 2;
        f.p.YukaKajuData[21] = Cell::str(text);
        const HaneiKekka k = NyuryokuHanei(f.env);
        EXPECT_DOUBLE_EQ(f.p.HyojunSendanKeisu, c0) << text;
        if (c0 == 1) {
            EXPECT_EQ(f.p.YukaKajuData[21].text(), "1.00");
        }
        EXPECT_TRUE(k.kabePaletteModosu);
    }
    // While printing is being prepared the pass still runs but asks for neither palette change, so
    // the window is left as it is.
    Fixture f;
    f.p.SindanHohoNO = 2;
    f.p.InsatuJunbiChu = true;
    const HaneiKekka k = NyuryokuHanei(f.env);
    EXPECT_FALSE(k.kabePaletteModosu);
    EXPECT_FALSE(k.paletteFukki);
}

// Method 1 needs only a strength for the joint, but method 2 also needs a stiffness. The third
// case has 3.50 without a stiffness and is refused under method 2, though the first case accepts
// the same entry under method 1. A refused entry keeps its text, 3.50, and an accepted one is
// rewritten as 3.5. The product name is carried over either way.
TEST(NyuryokuHanei, Dampers) {
    struct Case {
        int16_t method;
        const char* t9;
        const char* t10;
        const char* wall1;
        const char* wall2;
        bool siguti, kabe;
        double tairyoku, gosei;
        const char* t9After;
    };
    const Case cases[] = {
        {1, "3.50", "", "4", "", true, true, 3.5, 0, "3.5"},
        {1, "0", "200", "", "", false, false, 0, 0, "0"},
        {2, "3.50", "", "4", "", false, false, 0, 0, "3.50"},
        {2, "3.50", "200.0", "4", "900", true, true, 3.5, 200, "3.5"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.p.SindanHohoNO = c.method;
        f.p.survey.Text5[8] = "製品X";
        f.p.survey.Text5[9] = c.t9;
        f.p.survey.Text5[10] = c.t10;
        f.p.survey.Text3[1] = c.wall1;
        f.p.survey.Text3[2] = c.wall2;
        NyuryokuHanei(f.env);
        SCOPED_TRACE(std::string(c.t9) + "/" + c.t10);
        EXPECT_EQ(f.p.SeisinSigutiMei, "製品X");
        EXPECT_EQ(f.p.SeisinSigutiChk, c.siguti);
        EXPECT_EQ(f.p.SeisinKabeAri, c.kabe);
        EXPECT_DOUBLE_EQ(f.p.SeisinSigutiTairyoku, c.tairyoku);
        EXPECT_DOUBLE_EQ(f.p.SeisinSigutiGosei, c.gosei);
        EXPECT_EQ(f.p.survey.Text5[9], c.t9After);
    }
}

// The wall number counts from 1 while the specification table counts from 0, so wall number 3
// reads table row 2. A face height of 0 means that no deduction is made for that face. The
// returned row is what a test uses to find the wall again.
int addWall(Project& p, int no, double taka, double soto, double uti, int brace = 0) {
    const int r = kenmora::testing::addRow(p, kind::TairyokuKabe, 0, 0, 0, 0, 1, no);
    CellTable& z = p.ZumenData;
    z(col::KabeTaka, r) = Cell::dbl(taka);
    z(col::KabeSotoYosoTaka, r) = Cell::dbl(soto);
    z(col::KabeUtiYosoTaka, r) = Cell::dbl(uti);
    z(col::SujikaiHoko, r) = Cell::integer(int16_t(brace));
    return r;
}

// A face lower than its wall keeps v = 0.9 x face height / wall height of its share. For 2.25 on
// 2.5, v is 0.81, so 0.19 is lost: 0.19 x 2.0 = 0.38 in strength and 0.19 x 500 = 95 in stiffness.
// Two low faces add up, 0.38 + 0.19 = 0.57. Nothing is deducted at full height, at 67 % cover or
// on a wall below 1 m.
TEST(NyuryokuHanei, FaceHeightDeductions) {
    struct Case {
        const char* what;
        double taka, soto, uti;
        double deltaQ, deltaK;
    };
    const Case cases[] = {
        {"2.25 m outer face on a 2.5 m wall", 2.5, 2.25, 0, 0.38, 95},
        {"2.4 on 2.7: v = 0.800", 2.7, 2.4, 0, 0.40, 100},
        {"inner face only", 2.5, 0, 2.25, 0.19, 114},
        {"both faces", 2.5, 2.25, 2.25, 0.57, 209},
        {"1.8 on 2.7 covers 67 %", 2.7, 1.8, 0, 0, 0},
        {"face as high as the wall", 2.5, 2.5, 0, 0, 0},
        {"wall below 1 m", 0.9, 0.8, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Fixture f;
        CellTable& t = f.p.KabeSiyoData;
        t(SiyoGaihekiTairyoku, 2) = Cell::dbl(2.0);
        t(SiyoGaihekiGosei, 2) = Cell::dbl(500);
        t(SiyoNaihekiTairyoku, 2) = Cell::dbl(1.0);
        t(SiyoNaihekiGosei, 2) = Cell::dbl(600);
        t(SiyoKijunTairyoku, 2) = Cell::dbl(5.0);
        t(SiyoKijunGosei, 2) = Cell::dbl(1500);
        const int r = addWall(f.p, 3, c.taka, c.soto, c.uti);
        NyuryokuHanei(f.env);
        SCOPED_TRACE(c.what);
        // The strength difference is compared as two-decimal text, because subtracting from 5.0 in
        // binary leaves a tiny remainder that an exact comparison would report.
        EXPECT_EQ(vb::Format(5.0 - f.p.ZumenData.num(col::KabeKijunTairyoku, r), "0.00"), vb::Format(c.deltaQ, "0.00"));
        EXPECT_DOUBLE_EQ(1500 - f.p.ZumenData.num(col::KabeKijunGosei, r), c.deltaK);
    }
}

TEST(NyuryokuHanei, StiffnessDeductionTakesTheExactRatio) {
    // 2.4 / 2.7 x 0.9 x 1000 is 800 exactly (just below it in binary): v = 0.800, so the stiffness
    // deduction of a 1000 kN/rad/m element is 200, as the attribute editor and the wall list take it.
    Fixture f;
    CellTable& t = f.p.KabeSiyoData;
    t(SiyoGaihekiGosei, 0) = Cell::dbl(1000);
    t(SiyoKijunGosei, 0) = Cell::dbl(1000);
    const int r = addWall(f.p, 1, 2.7, 2.4, 0);
    NyuryokuHanei(f.env);
    // Cutting the binary value straight to three decimals would give 0.799 and a deduction of 201,
    // which is the result this line rules out.
    EXPECT_DOUBLE_EQ(f.p.ZumenData.num(col::KabeKijunGosei, r), 1000 - 200);
}

// The specification gives the brace number of one lean, here 7, and the next number, 8, is the
// other lean. Walls holding 2, 5 or 8 get 8, and those holding 0 or 3 get 7. Specification 2 has
// no brace, so its wall is set to 0 whatever it held before.
TEST(NyuryokuHanei, WallsTakeTheirSpecificationRow) {
    Fixture f;
    CellTable& t = f.p.KabeSiyoData;
    t(SiyoJikugumiYoso, 0) = Cell::str("90*90 片");
    t(SiyoKijunTairyoku, 0) = Cell::dbl(3.0);
    t(SiyoKabeBairitu, 0) = Cell::dbl(3);
    t(SiyoNchiSujikaiNO, 0) = Cell::integer(7);
    t(SiyoSujikaiTeigenTairyoku, 0) = Cell::dbl(2.7);
    t(SiyoSujikaiTeigenGosei, 0) = Cell::dbl(300);
    t(SiyoJikugumiYoso, 1) = Cell::str("構造用合板");
    t(SiyoSujikaiTeigenTairyoku, 1) = Cell::dbl(9);  // no brace: cleared by the apply step
    struct Case {
        int no, w, want;
    };
    const Case cases[] = {{1, 5, 8}, {1, 2, 8}, {1, 8, 8}, {1, 3, 7}, {1, 0, 7}, {2, 5, 0}};
    std::vector<int> rows;
    for (const Case& c : cases) rows.push_back(addWall(f.p, c.no, 2.7, 0, 0, c.w));
    // A wall whose number has no specification row must be left untouched, so the lookup has to
    // check the number before it reads the table.
    const int stray = addWall(f.p, 41, 2.7, 0, 0, 3);
    NyuryokuHanei(f.env);
    const CellTable& z = f.p.ZumenData;
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(z.toInt(col::SujikaiHoko, rows[i]), cases[i].want) << i;
    EXPECT_EQ(z.num(col::KabeKijunTairyoku, rows[0]), 3.0);
    EXPECT_EQ(z.num(col::KabeBairitu, rows[0]), 3);
    EXPECT_EQ(z.num(col::KabeSiyo13, rows[0]), 2.7);
    EXPECT_EQ(z.num(col::KabeSiyo15, rows[0]), 300);
    // The brace strength of 9 was entered for a specification without a brace. It must be cleared
    // before the walls are filled, or this wall would take it over.
    EXPECT_EQ(z.num(col::KabeSiyo13, rows[5]), 0);
    EXPECT_EQ(t.toInt(SiyoSujikaiSyurui, 0), 1);
    EXPECT_EQ(t.toInt(SiyoSujikaiSyurui, 1), 0);
    EXPECT_EQ(t.num(SiyoSujikaiTeigenTairyoku, 1), 0);
    EXPECT_EQ(z.toInt(col::SujikaiHoko, stray), 3);  // specification 41 does not exist

    // A single brace leaning the other way keeps its lean when the specification's size changes.
    t(SiyoNchiSujikaiNO, 0) = Cell::integer(4);
    NyuryokuHanei(f.env);
    // Only the lean survives the change from 7 to 4: the wall holding 8 becomes 5, and the one
    // holding 7 becomes 4.
    EXPECT_EQ(z.toInt(col::SujikaiHoko, rows[0]), 5);
    EXPECT_EQ(z.toInt(col::SujikaiHoko, rows[3]), 4);
}

// The setting chooses between file name and client, so with both present only the file name
// appears. The stage text is appended after one full-width space behind a file name and after two
// behind a client, and stage 0 adds nothing.
TEST(NyuryokuHanei, RebuildsTheCaption) {
    struct Case {
        bool fileName;
        const char* file;
        const char* client;
        int16_t stage;
        const char* caption;
    };
    const Case cases[] = {
        {false, "", "", 0, "KenmoraⅢ　　　"},
        {false, "", "", 1, "KenmoraⅢ　　　補強前"},
        {false, "", "山田", 0, "KenmoraⅢ　　　山田　様"},
        {false, "", "山田", 5, "KenmoraⅢ　　　山田　様　　改修完了時"},
        {true, "a.kzm", "山田", 0, "KenmoraⅢ　　　a.kzm"},
        {true, "a.kzm", "山田", 3, "KenmoraⅢ　　　a.kzm　診断時"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.settei.FormNameChk = c.fileName;
        f.p.DataFileMei = c.file;
        f.p.HokokusyoData[3] = Cell::str(c.client);
        f.p.HyosiKahituNO = c.stage;
        EXPECT_EQ(NyuryokuHanei(f.env).caption, std::optional<std::string>(c.caption));
    }
    // Stage 6 returns no caption at all, which differs from an empty one: a caller has to test for
    // a value before using it.
    Fixture f;
    f.p.HyosiKahituNO = 6;
    EXPECT_FALSE(NyuryokuHanei(f.env).caption);
}

// The width starts at 2.5, a value the pass does not produce for these regions, so a test can tell
// an overwritten row from an untouched one.
int addRegion(Project& p, int code) {
    const int r = kenmora::testing::addRow(p, kind::YukaGousei, 0, 0, 0, 0, 0);
    p.ZumenData(col::YukaGouseiSiyo, r) = Cell::integer(int16_t(code));
    p.ZumenData(col::ZumenSenHaba, r) = Cell::dbl(2.5);
    return r;
}

// Name and multiplier form a pair of neighbouring boxes, and the first pair, 20 and 21, belongs to
// region code 18, the next to 19 and so on. A pair counts only when both boxes are filled. Codes
// 19 and 20 each lack one half here, so their regions lose the multiplier.
TEST(NyuryokuHanei, SpecialFloorMultipliers) {
    Fixture f;
    f.p.SindanHohoNO = 2;
    SurveyInputs& s = f.p.survey;
    s.Text2[20] = "特殊A";
    s.Text2[21] = "1.456";
    s.Text2[22] = "特殊B";  // no multiplier
    s.Text2[24] = "";
    s.Text2[25] = "2";     // no name
    const int a = addRegion(f.p, 18);
    const int b = addRegion(f.p, 19);
    const int c = addRegion(f.p, 20);
    // Code 5 is an ordinary floor, so its row must come through unchanged.
    const int plain = addRegion(f.p, 5);
    NyuryokuHanei(f.env);
    EXPECT_EQ(s.Text2[21], "1.45");
    EXPECT_EQ(f.p.TokusyuYukaBairitu(0, 0).text(), "特殊A");
    EXPECT_DOUBLE_EQ(f.p.TokusyuYukaBairitu.num(1, 0), 1.45);
    EXPECT_DOUBLE_EQ(f.p.ZumenData.num(col::ZumenSenHaba, a), 1.45);
    for (int r : {b, c}) {
        EXPECT_EQ(f.p.ZumenData.toInt(col::KabeBairitu, r), 17);
        EXPECT_EQ(f.p.ZumenData.num(col::ZumenSenHaba, r), 0);
    }
    EXPECT_EQ(f.p.ZumenData.num(col::ZumenSenHaba, plain), 2.5);
    // Two regions lost their multiplier but the warning is shown once for the whole pass. A
    // further pass stays silent, because those regions have already been reset.
    ASSERT_EQ(f.msg.count(), 1u);
    EXPECT_EQ(f.msg.last().title, "注意");
    EXPECT_EQ(f.msg.last().icon, MsgIcon::Warning);
    EXPECT_EQ(f.msg.last().text,
              "入力されている床剛性の、特殊床倍率が、\r\n\r\n削除されましたので、剛性番号が付いて\r\n\r\n"
              "いない領域が、発生しました。\r\n\r\n属性編集が必要です。");
    NyuryokuHanei(f.env);
    EXPECT_EQ(f.msg.count(), 1u);

    // The general method empties the fields and leaves the page's boxes alone.
    f.p.SindanHohoNO = 1;
    NyuryokuHanei(f.env);
    EXPECT_EQ(f.p.TokusyuYukaBairitu(0, 0).text(), "");
    EXPECT_EQ(f.p.TokusyuYukaBairitu(1, 0).text(), "");
    EXPECT_EQ(s.Text2[20], "特殊A");
}

// With the check off, the coefficients come from the captions, and the entry without a caption
// text gets 0.1. Caption 12 lands in element [1][1], and so does length box 11, so the two
// numberings are one apart.
TEST(NyuryokuHanei, OtherStrengthByWallRatio) {
    Fixture f;
    f.p.YuKaikoKabeChk = false;
    f.p.Label10.setText(1, "0.17");
    f.p.Label10.setText(12, "0.25");
    f.p.survey.Text4[0] = "10";
    f.p.survey.Text4[11] = "3.3";
    NyuryokuHanei(f.env);
    EXPECT_DOUBLE_EQ(f.p.TaTairyokuKeisu[0][0], 0.17);
    EXPECT_DOUBLE_EQ(f.p.TaTairyokuKeisu[0][1], 0.1);
    EXPECT_DOUBLE_EQ(f.p.TaTairyokuKeisu[1][1], 0.25);
    EXPECT_DOUBLE_EQ(f.p.TatemonoNagasaData[0][0], 10);
    EXPECT_DOUBLE_EQ(f.p.TatemonoNagasaData[1][1], 3.3);
}

// The entries are picked so that the first pass has something to correct: too many decimals, a
// depth above the limit, a factor below 1 and numbers in odd notation. Stability can only be shown
// on input that was not yet in its normal form.
TEST(NyuryokuHanei, ApplyingTwiceChangesNothing) {
    Fixture f;
    Project& p = f.p;
    p.SindanHohoNO = 2;
    p.JibanSyubetuNO = 2;
    p.SekisetuTiikiNO = 2;
    SurveyInputs& s = p.survey;
    s.Check3[0] = 1;
    s.Text8 = "1.137";
    s.Text6 = "3";
    s.Text7[0] = "0.5";
    s.Text5[9] = "03.50";
    s.Text5[10] = "1e2";
    s.Text2[20] = "X";
    s.Text2[21] = "1.159";
    p.KabeSiyoData(SiyoJikugumiYoso, 0) = Cell::str("45*90 タスキ");
    p.KabeSiyoData(SiyoKijunTairyoku, 0) = Cell::dbl(4.0);
    p.KabeSiyoData(SiyoNchiSujikaiNO, 0) = Cell::integer(6);
    p.KabeSiyoData(SiyoGaihekiTairyoku, 0) = Cell::dbl(1.5);
    addWall(p, 1, 2.5, 2.25, 0, 5);
    addRegion(p, 18);
    addRegion(p, 22);
    NyuryokuHanei(f.env);
    // The copies are taken after the first pass, so the comparisons below measure the second pass
    // alone.
    const SurveyInputs s1 = s;
    const CellTable z1 = p.ZumenData;
    const CellTable k1 = p.KabeSiyoData;
    const CellTable t1 = p.TokusyuYukaBairitu;
    const CaptionArray l1 = p.Label8;
    const double n1 = p.NanjakuJibanKeisu;
    NyuryokuHanei(f.env);
    EXPECT_TRUE(s == s1);
    EXPECT_TRUE(p.ZumenData == z1);
    EXPECT_TRUE(p.KabeSiyoData == k1);
    EXPECT_TRUE(p.TokusyuYukaBairitu == t1);
    EXPECT_TRUE(p.Label8 == l1);
    EXPECT_EQ(p.NanjakuJibanKeisu, n1);
    EXPECT_EQ(s.Text8, "1.13");
    EXPECT_EQ(s.Text2[21], "1.15");
    // Region 18 has its pair in boxes 20 and 21, but code 22 has none, so the first pass warns and
    // the second finds nothing left to reset.
    EXPECT_EQ(f.msg.count(), 1u);
}

// The hooks record their names in the order in which they are called, and a name gets an
// exclamation mark if the recalculation flag is not set at that moment. One comparison of the list
// therefore checks both the order and the flag.
TEST(ZenSaiKeisan, AppliesNormalisesAndCalculatesUnderTheFlag) {
    Fixture f;
    std::vector<std::string> calls;
    f.env.hooks.ZumenDataSeiri = [&](Project& p, const SetteiData&, Messages&) { calls.push_back(p.SaiKeisanChu ? "seiri" : "seiri!"); };
    f.env.hooks.HituyoTairyokuKeisan = [&](Project& p, const SetteiData&, Messages&) {
        calls.push_back(p.SaiKeisanChu ? "hituyo" : "hituyo!");
    };
    f.env.hooks.HoyuTairyokuKeisan = [&](Project& p, const SetteiData&, Messages&) {
        calls.push_back(p.SaiKeisanChu ? "hoyu" : "hoyu!");
    };
    f.p.Label5.setText(5, "0.7");
    ZenSaiKeisan(f.env);
    EXPECT_EQ(calls, (std::vector<std::string>{"seiri", "hituyo", "hoyu"}));
    EXPECT_FALSE(f.p.SaiKeisanChu);
    // The caption text has reached the project value, which shows that the input pass is part of
    // the recalculation and need not be called before it.
    EXPECT_DOUBLE_EQ(f.p.RekkadoDK, 0.7);
    EXPECT_FALSE(f.p.HenkoAri);
    // Inside a recalculation the controls are not made live; the results button makes them live.
    EXPECT_FALSE(f.p.NyuryokuKanoChk);
    // Called directly, outside a recalculation, the same pass asks for the palette to be restored
    // and sets the flag that ZenSaiKeisan left false.
    EXPECT_TRUE(NyuryokuHanei(f.env).paletteFukki);
    EXPECT_TRUE(f.p.NyuryokuKanoChk);
}

}  // namespace
}  // namespace kenmora
