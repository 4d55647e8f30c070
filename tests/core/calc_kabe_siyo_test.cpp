/*
 * Checks how a wall specification row, made of an outer, a frame and an inner element, becomes a
 * wall multiplier, a brace code, a reduction rate and totals of strength and stiffness. The
 * expected figures are typed in as literals, so a change of a formula or of a name match shows as
 * a differing number. The row functions hand results on through the cells of KabeSiyoData: the
 * rate is stored first and the totals then read it. Later tests drive the same rows through the
 * editor commands, which take a SurveyEnv and report through ScriptedMessages. Tests build their
 * own Project, so no state passes between them.
 */
#include "calc/kabe_siyo.h"

#include <gtest/gtest.h>

#include "base/vb.h"
#include "calc/survey_env.h"
#include "model_row_fixture.h"

namespace kenmora {
namespace {

using namespace siyo;

// Fills the three names and three strengths and nothing else. Stiffness, rate, brace class and
// base strength keep what the row held, so a test that needs them writes them itself.
void setRow(Project& p, int row, const char* outer, const char* frame, const char* inner, double so = 0,
            double sf = 0, double si = 0) {
    CellTable& t = p.KabeSiyoData;
    t(SiyoGaihekiYoso, row) = Cell::str(outer);
    t(SiyoJikugumiYoso, row) = Cell::str(frame);
    t(SiyoNaihekiYoso, row) = Cell::str(inner);
    t(SiyoGaihekiTairyoku, row) = Cell::dbl(so);
    t(SiyoJikugumiTairyoku, row) = Cell::dbl(sf);
    t(SiyoNaihekiTairyoku, row) = Cell::dbl(si);
}

std::string bairitu(const Project& p, int row) { return vb::Format(siyoNum(p.KabeSiyoData, SiyoKabeBairitu, row), "0.00"); }
int sujikaiNo(const Project& p, int row) { return p.KabeSiyoData.toInt(SiyoNchiSujikaiNO, row); }

// The multiplier is found by matching text inside the element names; no strengths are given here.
// The brace code comes from the frame name alone and is 0 where no coded brace size is recognised,
// as for 鉄筋9φ, which still earns 2.00.
TEST(KabeBairituSantei, MultiplierAndBraceCodeFromTheElementNames) {
    struct Case {
        int method;
        int16_t sekko;
        const char* outer;
        const char* frame;
        const char* inner;
        const char* bairitu;
        int code;
    };
    // Elements add up: 30*90 片 gives 1.5 and 構造用合板 2.5, together 4.00. The same name can differ by
    // method: 土塗壁 70≦t is 1.50 under method 1 and 0.50 under method 2, and 壁仕様不明 falls from 1.00
    // to 0.00. Gypsum board adds nothing until SekkoBoardChk is 1.
    const Case cases[] = {
        {1, 0, "", "30*90 タスキ", "", "3.00", 3},
        {1, 0, "構造用合板", "30*90 片", "", "4.00", 1},
        {1, 0, "", "45*90 片", "", "2.00", 4},
        {1, 0, "", "90*90 タスキ", "", "5.00", 9},
        {1, 0, "", "鉄筋9φ タスキ", "", "2.00", 0},
        {1, 0, "", "15*90 片", "", "1.00", 0},
        {1, 0, "", "土塗壁 70≦t", "", "1.50", 0},
        {2, 0, "", "土塗壁 70≦t", "", "0.50", 0},
        {2, 0, "", "土塗壁 7cm以上", "", "1.50", 0},
        {1, 0, "", "壁仕様不明", "", "1.00", 0},
        {2, 0, "", "壁仕様不明", "", "0.00", 0},
        {1, 0, "石膏ﾎﾞｰﾄﾞ", "", "", "0.00", 0},
        {1, 1, "石膏ﾎﾞｰﾄﾞ", "", "石膏ﾎﾞｰﾄﾞ（胴縁）", "1.50", 0},
        {1, 0, "構造用合板（胴縁）", "", "木ずり", "1.00", 0},
        // A brace of 45*90 with an earthen wall: the brace line and the earthen wall both count.
        {1, 0, "", "土塗壁90≦ 45*90 片", "", "3.50", 4},
    };
    for (const Case& c : cases) {
        Project p;
        p.SindanHohoNO = c.method;
        p.SekkoBoardChk = c.sekko;
        setRow(p, 3, c.outer, c.frame, c.inner);
        KabeBairituSantei(p, 3);
        EXPECT_EQ(bairitu(p, 3), c.bairitu) << c.outer << "|" << c.frame << "|" << c.inner;
        EXPECT_EQ(sujikaiNo(p, 3), c.code) << c.frame;
    }
}

TEST(KabeBairituSantei, BoardsOfNotice1100CountOnlyWhenSwitchedOn) {
    Project p;
    setRow(p, 0, "構造用ﾊﾟﾈﾙ", "", "ﾗｽｼｰﾄ+ﾓﾙﾀﾙ（胴縁）");
    KabeBairituSantei(p, 0);
    EXPECT_EQ(bairitu(p, 0), "0.00");
    // The row is derived again in place, so the second result must replace the stored 0.00 and not
    // add to it.
    p.Kokuji1100Chk = 1;
    KabeBairituSantei(p, 0);
    EXPECT_EQ(bairitu(p, 0), "3.00");
}

// With BairituHenkanHoho on, the multiplier is the total strength divided by 1.96 and the names no
// longer set it. 3.10 / 1.96 = 1.5816 gives 1.58, or 1.59 with BairituKiriageChk; 5.20 / 1.96 =
// 2.6531 gives 2.65 or 2.66. An exact quotient such as 1.96 / 1.96 must stay 1.00 and not be
// pushed up to 1.01 by the rounding.
TEST(KabeBairituSantei, FromTheTotalStrength) {
    struct Case {
        double total;
        int16_t kiriage;
        const char* bairitu;
    };
    const Case cases[] = {{3.10, 0, "1.58"}, {3.10, 1, "1.59"}, {5.20, 0, "2.65"},
                          {5.20, 1, "2.66"}, {1.96, 0, "1.00"}, {1.96, 1, "1.00"}};
    for (const Case& c : cases) {
        Project p;
        p.BairituHenkanHoho = true;
        p.BairituKiriageChk = c.kiriage;
        // The brace code still follows the frame name.
        setRow(p, 0, "", "45*90 タスキ", "", 0, c.total, 0);
        KabeBairituSantei(p, 0);
        EXPECT_EQ(bairitu(p, 0), c.bairitu) << c.total << " " << c.kiriage;
        EXPECT_EQ(sujikaiNo(p, 0), 6);
    }
}

// The lookup takes the code as written: "02" and " 2" miss although "2" is found, and 13 and 13W
// are separate entries. A miss, the empty code included, returns the text "0".
TEST(KijunTairyokuSyutoku, CodesComparedAsText) {
    const std::pair<const char*, const char*> cases[] = {
        {"24", "2.8"}, {"13W", "9.6"}, {"13", "4.8"}, {"2", "1.7"}, {"02", "0"}, {"50", "0"},
        {"", "0"},     {" 2", "0"},    {"1", "0"},    {"49", "6.2"}, {"11W", "6.4"},
    };
    for (const auto& [code, result] : cases) EXPECT_EQ(KijunTairyokuSyutoku(code), result) << code;
}

// ---- row arithmetic ----

struct RowResult {
    // The case table below fills these by position: rate, total strength, reduced brace strength,
    // total stiffness, reduced brace stiffness. Reordering them would silently shift the expected
    // values.
    double rate, kijun, teigenT, kijunG, teigenG;
};

// Runs the two steps of the element panel in their needed order: teigenRituSettei stores the rate
// from the frame strength and the end class, then yosoGokeiKeisan applies it to the brace share.
RowResult elementPanel(int method, const char* frame, double so, double sf, double si, double ko, double kf,
                       double ki, std::optional<int> tanbuClass) {
    Project p;
    CellTable& t = p.KabeSiyoData;
    setRow(p, 0, "", frame, "", so, sf, si);
    t(SiyoGaihekiGosei, 0) = Cell::dbl(ko);
    t(SiyoJikugumiGosei, 0) = Cell::dbl(kf);
    t(SiyoNaihekiGosei, 0) = Cell::dbl(ki);
    teigenRituSettei(t, 0, tanbuClass);
    // Read before the totals, because yosoGokeiKeisan resets the stored rate to 0 in the general
    // method.
    const double rate = siyoNum(t, SiyoTeigenRitu, 0);
    yosoGokeiKeisan(t, 0, method);
    return {rate, siyoNum(t, SiyoKijunTairyoku, 0), siyoNum(t, SiyoSujikaiTeigenTairyoku, 0),
            siyoNum(t, SiyoKijunGosei, 0), siyoNum(t, SiyoSujikaiTeigenGosei, 0)};
}

TEST(KabeSiyoRow, ReductionRateAndTotalsOfTheElementPanel) {
    struct Case {
        const char* what;
        int method;
        const char* frame;
        double so, sf, si, ko, kf, ki;
        std::optional<int> tanbu;
        RowResult want;
    };
    // For an earthen wall with a brace, the earthen share is taken off first and the rate touches
    // only the rest. In the first case 6.5 − 3.5 leaves b = 3.0, and 3.0 × 0.9 = 2.7 gives 3.5 +
    // 2.7 = 6.2; for stiffness 1000 − 680 = 320, × 0.9 = 288, total 968. The caps act on the total
    // alone: 10.5 + 5.0 = 15.5 becomes 14 while the brace part stays 10.5. Fractions of stiffness
    // are dropped in method 2 (200.5 × 0.8 = 160.4 → 160) and kept in method 1.
    const Case cases[] = {
        {"earthen wall with brace, b = 3.0 in the upper band", 2, "土塗壁70≦t<90 筋かい", 0, 6.5, 0, 0, 1000, 0, 1,
         {0.9, 6.2, 2.7, 968, 288}},
        {"earthen wall with brace, b = 0.5", 2, "土塗壁70≦t<90 筋かい", 0, 4.0, 0, 0, 680, 0, 3, {0.8, 3.9, 0.4, 680, 0}},
        {"plain brace of 5.0 with class 2 is in the top band", 2, "45*90 筋かい", 0, 5.0, 0, 0, 0, 0, 2,
         {0.7, 3.5, 3.5, 0, 0}},
        {"class 4 does not reduce", 2, "45*90 筋かい", 0, 5.0, 0, 0, 0, 0, 4, {1.0, 5.0, 5.0, 0, 0}},
        {"no option does not reduce", 2, "45*90 筋かい", 0, 5.0, 0, 0, 0, 0, std::nullopt, {1.0, 5.0, 5.0, 0, 0}},
        {"matched without <", 2, "土塗壁90≦t 筋かい", 0, 4.9, 0, 0, 750, 0, 1, {1.0, 4.9, 1.0, 750, 0}},
        {"precise total capped at 14", 2, "板", 5.2, 5.0, 5.0, 0, 0, 0, 1, {0.8, 14, 0, 0, 0}},
        {"general total capped at 10", 1, "板", 5.5, 5.0, 0, 0, 0, 0, 1, {0.8, 10, 0, 0, 0}},
        {"reduced brace part not capped", 2, "筋かい", 0, 10.5, 5.0, 0, 0, 0, 4, {1.0, 14, 10.5, 0, 0}},
        {"general stiffness: plain sum, fractions kept", 1, "30*90 筋かい", 0, 1.5, 0, 100.25, 200.5, 0, 1,
         {1.0, 1.5, 0, 300.75, 0}},
        {"precise brace stiffness: whole number", 2, "30*90 筋かい", 1.0, 2.0, 0, 100.25, 200.5, 0, 3,
         {0.8, 2.6, 1.6, 260, 160}},
        {"no brace: plain sums, fractions of the stiffness truncated", 2, "構造用合板", 1.0, 2.5, 0, 100.25, 200.5, 0,
         1, {1.0, 3.5, 0, 300, 0}},
    };
    for (const Case& c : cases) {
        const RowResult r = elementPanel(c.method, c.frame, c.so, c.sf, c.si, c.ko, c.kf, c.ki, c.tanbu);
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(r.rate, c.want.rate);
        EXPECT_DOUBLE_EQ(r.kijun, c.want.kijun);
        EXPECT_DOUBLE_EQ(r.teigenT, c.want.teigenT);
        EXPECT_DOUBLE_EQ(r.kijunG, c.want.kijunG);
        EXPECT_DOUBLE_EQ(r.teigenG, c.want.teigenG);
    }
}

TEST(KabeSiyoRow, GeneralMethodClearsTheRateAndSumsPlainly) {
    Project p;
    CellTable& t = p.KabeSiyoData;
    setRow(p, 0, "", "30*90 筋かい", "", 0.5, 2.4, 0.5);
    // A rate left over from the precise method must not leak into the general sum: 0.5 + 2.4 + 0.5
    // = 3.4 is unreduced, and the cell itself is reset.
    t(SiyoTeigenRitu, 0) = Cell::dbl(0.8);
    yosoGokeiKeisan(t, 0, 1);
    EXPECT_EQ(siyoNum(t, SiyoTeigenRitu, 0), 0);
    EXPECT_DOUBLE_EQ(siyoNum(t, SiyoKijunTairyoku, 0), 3.4);
    EXPECT_EQ(siyoNum(t, SiyoSujikaiTeigenTairyoku, 0), 0);
}

// Unlike the element panel, this path takes the rate as already typed in the row and does not
// derive it from the end class.
TEST(KabeSiyoRow, CorrectionPanelTotals) {
    Project p;
    CellTable& t = p.KabeSiyoData;
    setRow(p, 0, "", "土塗壁50≦t<70 筋かい", "", 1.0, 5.0, 0.5);
    t(SiyoGaihekiGosei, 0) = Cell::dbl(200);
    t(SiyoJikugumiGosei, 0) = Cell::dbl(900);
    t(SiyoNaihekiGosei, 0) = Cell::dbl(100);
    t(SiyoTeigenRitu, 0) = Cell::dbl(0.7);
    teiseiGokeiKeisan(t, 0, 2);
    // Brace share 2.2 reduced by 0.7: 1.54 (truncated first), then added to the earthen 2.8.
    EXPECT_DOUBLE_EQ(siyoNum(t, SiyoSujikaiTeigenTairyoku, 0), 1.54);
    EXPECT_DOUBLE_EQ(siyoNum(t, SiyoKijunTairyoku, 0), 5.84);
    // The earthen share of the stiffness is 560, so the brace keeps (900 − 560) × 0.7 = 238, and
    // the total is 200 + 100 + 560 + 238 = 1098.
    EXPECT_DOUBLE_EQ(siyoNum(t, SiyoSujikaiTeigenGosei, 0), 238);
    EXPECT_DOUBLE_EQ(siyoNum(t, SiyoKijunGosei, 0), 1098);

    // A typed rate of 0: plain sums and no reduced brace.
    t(SiyoTeigenRitu, 0) = Cell::dbl(0);
    // Zero stands for "no reduction", not for a brace of no strength: the full 5.0 of the frame
    // still counts in 1.0 + 5.0 + 0.5 = 6.5.
    teiseiGokeiKeisan(t, 0, 2);
    EXPECT_EQ(siyoNum(t, SiyoSujikaiTeigenTairyoku, 0), 0);
    EXPECT_DOUBLE_EQ(siyoNum(t, SiyoKijunTairyoku, 0), 6.5);
    EXPECT_DOUBLE_EQ(siyoNum(t, SiyoKijunGosei, 0), 1200);

    // The preview must agree with the brace cells that teiseiGokeiKeisan wrote above for the same
    // frame, and it gives 0 for a frame without a brace.
    const SujikaiPreview pv = sujikaiPreview("土塗壁50≦t<70 筋かい", 5.0, 900, 0.7);
    EXPECT_DOUBLE_EQ(pv.tairyoku, 1.54);
    EXPECT_DOUBLE_EQ(pv.gosei, 238);
    EXPECT_EQ(sujikaiPreview("構造用合板", 5.0, 900, 0.7).tairyoku, 0);
}

// ---- method check, tool description, attribute panel ----

void addWall(Project& p, int kind, int no) {
    // Sets the three attributes to 3, 1 and 2, away from the 1, 0 and 0 that the general method
    // writes, so that a reset can be seen. Rows are numbered from 1 in the order of the calls.
    const int r = kenmora::testing::addRow(p, kind, 0, 0, 0, 0, 1, no);
    p.ZumenData(col::KabeRekka, r) = Cell::integer(3);
    p.ZumenData(col::KabeKaiko, r) = Cell::integer(1);
    p.ZumenData(col::KabeKaikoSyurui, r) = Cell::integer(2);
}

TEST(KabeSiyoHohoSeiri, GeneralMethodClearsPreciseDataOnce) {
    Project p;
    addWall(p, kind::TairyokuKabe, 1);
    addWall(p, kind::SeisinKabe, 0);
    addWall(p, kind::Tantyu, 0);
    setRow(p, 0, "構造用合板", "30*90 片", "", 2.5, 1.0);
    p.KabeSiyoData(SiyoKijunTairyoku, 0) = Cell::dbl(3.5);
    // Stored as text on purpose: the clean-up has to catch a stiffness whatever type the cell
    // holds.
    p.KabeSiyoData(SiyoKijunGosei, 0) = Cell::str("1200");
    p.KabeSiyoData(SiyoKabeBairitu, 0) = Cell::dbl(4);
    p.KabeSiyoData(SiyoNchiSujikaiNO, 0) = Cell::integer(1);
    // Row 5 has no name and no wall refers to it, yet its stiffness has to go as well.
    p.KabeSiyoData(SiyoGaihekiGosei, 5) = Cell::dbl(300);

    // True means that something was cleared. Strengths and element names survive, since the
    // general method uses them too.
    EXPECT_TRUE(KabeSiyoHohoSeiri(p));
    for (int r : {1, 2}) {
        EXPECT_EQ(p.ZumenData.toInt(col::KabeRekka, r), 1);
        EXPECT_EQ(p.ZumenData.toInt(col::KabeKaiko, r), 0);
        EXPECT_EQ(p.ZumenData.toInt(col::KabeKaikoSyurui, r), 0);
    }
    EXPECT_EQ(p.ZumenData.toInt(col::KabeRekka, 3), 3);  // not a wall
    EXPECT_EQ(siyoNum(p.KabeSiyoData, SiyoKijunGosei, 0), 0);
    EXPECT_EQ(siyoNum(p.KabeSiyoData, SiyoKabeBairitu, 0), 0);
    EXPECT_EQ(siyoNum(p.KabeSiyoData, SiyoGaihekiGosei, 5), 0);
    EXPECT_DOUBLE_EQ(siyoNum(p.KabeSiyoData, SiyoKijunTairyoku, 0), 3.5);
    EXPECT_EQ(p.KabeSiyoData(SiyoGaihekiYoso, 0).text(), "構造用合板");

    // The first call left nothing to clear, so a repeat reports false; a caller can run it again
    // without harm.
    EXPECT_FALSE(KabeSiyoHohoSeiri(p));
    EXPECT_FALSE(p.KabeSiyoFuittiChk);
}

TEST(KabeSiyoHohoSeiri, PreciseMethodOnlyReports) {
    Project p;
    p.SindanHohoNO = 2;
    addWall(p, kind::TairyokuKabe, 1);
    // A base strength with no stiffness beside it is what makes the table look like one for the
    // general method.
    p.KabeSiyoData(SiyoKijunTairyoku, 7) = Cell::dbl(2.0);
    EXPECT_TRUE(KabeSiyoHohoSeiri(p));
    // Nothing was changed by the first call, so the mismatch is still there and is reported again.
    EXPECT_TRUE(KabeSiyoHohoSeiri(p));
    EXPECT_EQ(p.ZumenData.toInt(col::KabeRekka, 1), 3);
    ScriptedMessages msg;
    kabeSiyoFuittiKeikoku(p, msg);
    ASSERT_EQ(msg.count(), 1u);
    EXPECT_EQ(msg.last().title, "壁仕様のエラー");
    EXPECT_EQ(msg.last().text, "壁仕様が、一般診断用と思われます。\r\n\r\n精密診断用の壁仕様に変更して下さい。");
    EXPECT_EQ(msg.last().icon, MsgIcon::Warning);
}

TEST(KabeSiyoSetumeiHyoji, LinesByMethodAndOpening) {
    Project p;
    setRow(p, 4, "構造用合板", "30*90 片", "石膏ﾎﾞｰﾄﾞ");
    p.KabeSiyoData(SiyoKijunTairyoku, 4) = Cell::dbl(2.5);
    // Tools for the numbered walls start at 8 for ①, so 12 leads to specification row 4.
    const int tool5 = 12;  // ⑤
    EXPECT_EQ(KabeSiyoSetumeiHyoji(p, tool5),
              (std::vector<std::string>{"基準耐力： 2.50", "外壁要素： 構造用合板", "軸組要素： 30*90 片",
                                        "内壁要素： 石膏ﾎﾞｰﾄﾞ"}));
    // The test sets the option flags directly, so it must clear one before setting the next. With
    // Option16[5] on, the strength comes from the opening type, 0.30 for Option16[9] and 0.60 for
    // Option16[8], and the row's 2.50 and its elements are not shown.
    p.survey.Option16[4] = false;
    p.survey.Option16[5] = true;
    p.survey.Option16[9] = true;
    EXPECT_EQ(KabeSiyoSetumeiHyoji(p, tool5), std::vector<std::string>{"基準耐力： 0.30"});
    p.survey.Option16[9] = false;
    p.survey.Option16[8] = true;
    EXPECT_EQ(KabeSiyoSetumeiHyoji(p, tool5), std::vector<std::string>{"基準耐力： 0.60"});
    p.survey.Option16[5] = false;
    p.survey.Option16[6] = true;
    EXPECT_TRUE(KabeSiyoSetumeiHyoji(p, tool5).empty());

    // Option16[6] is still on here, yet the lines come back: the precise method does not follow
    // the opening options. The multiplier is appended only while SetugoKeisanUMU is on.
    p.SindanHohoNO = 2;
    p.SetugoKeisanUMU = 1;
    p.KabeSiyoData(SiyoKijunGosei, 4) = Cell::dbl(1200);
    p.KabeSiyoData(SiyoKabeBairitu, 4) = Cell::dbl(2);
    EXPECT_EQ(KabeSiyoSetumeiHyoji(p, tool5)[0], "基準耐力： 2.50　　基準剛性： 1200　　壁倍率： 2.00");

    // An empty strength is shown as a blank, not as 0.00, so an unset row can be told from a zero
    // one.
    p.KabeSiyoData(SiyoKijunTairyoku, 4) = Cell::str("");
    p.SetugoKeisanUMU = 0;
    EXPECT_EQ(KabeSiyoSetumeiHyoji(p, tool5)[0], "基準耐力： 　　基準剛性： 1200");

    // Tool 48 has no specification row; its description is read from the three text boxes.
    p.survey.Text3[0] = "製品A";
    p.survey.Text3[1] = "4.5";
    p.survey.Text3[2] = "800";
    EXPECT_EQ(KabeSiyoSetumeiHyoji(p, 48),
              (std::vector<std::string>{"製品名　： 製品A", "基準耐力： 4.50", "基準剛性： 800"}));
    EXPECT_TRUE(KabeSiyoSetumeiHyoji(p, 6).empty());
}

TEST(Option16Click, OpeningRefusedForABraceSpecification) {
    Project p;
    SetteiData settei;
    ScriptedMessages msg;
    SurveyEnv env{p, settei, msg, {}};
    setRow(p, 0, "", "筋かい 30*90", "");
    const int tool1 = 8;
    // Tool 8 points at row 0, whose frame name contains 筋かい. The refusal must also put the choice
    // back to Option16[4] and leave both opening types off and disabled.
    Option16Click(env, 5, tool1);
    ASSERT_EQ(msg.count(), 1u);
    EXPECT_EQ(msg.last().text, "「筋かい」と書かれている壁は、有開口壁に設定できません。");
    EXPECT_EQ(msg.last().title, "情報");
    EXPECT_EQ(msg.last().icon, MsgIcon::Information);
    EXPECT_TRUE(p.survey.Option16[4]);
    EXPECT_FALSE(p.survey.Option16[5]);
    EXPECT_FALSE(p.survey.Option16[8] || p.survey.Option16[9]);
    EXPECT_FALSE(p.survey.enabled.Option16[8] || p.survey.enabled.Option16[9]);

    // The damper tool selects no specification: the opening is accepted with 窓 ticked.
    msg.clear();
    Option16Click(env, 5, 48);
    EXPECT_EQ(msg.count(), 0u);
    EXPECT_TRUE(p.survey.Option16[5]);
    EXPECT_TRUE(p.survey.Option16[8]);
    EXPECT_TRUE(p.survey.enabled.Option16[9]);
}

TEST(Combo1JikugumiClick, ReductionOptionsAndUnknownWalls) {
    Project p;
    SetteiData settei;
    ScriptedMessages msg;
    SurveyEnv env{p, settei, msg, {}};
    SurveyInputs& s = p.survey;
    p.SindanHohoNO = 2;
    // The end options open only for a precise-method brace. The name picks the default: Option7[2]
    // normally, Option7[3] when (釘) is in it, and none with all closed for 鉄筋.
    Combo1JikugumiClick(env, "筋かい 45*90 片");
    EXPECT_TRUE(s.enabled.Option7[0] && s.enabled.Option7[3]);
    EXPECT_TRUE(s.Option7[2]);
    Combo1JikugumiClick(env, "筋かい 30*90 片(釘)");
    EXPECT_TRUE(s.Option7[3]);
    EXPECT_FALSE(s.Option7[2]);
    Combo1JikugumiClick(env, "筋かい 鉄筋9φ");
    EXPECT_FALSE(s.enabled.Option7[2]);
    EXPECT_FALSE(s.Option7[2] || s.Option7[3]);

    p.SindanHohoNO = 1;
    // Filled beforehand so that choosing 壁仕様不明 can be seen to empty the face box as well as
    // disable it. A known frame afterwards opens the boxes again.
    s.Combo1[0] = "構造用合板";
    Combo1JikugumiClick(env, "筋かい 45*90 片");
    EXPECT_FALSE(s.enabled.Option7[2]);  // no reduction in the general method
    Combo1JikugumiClick(env, "壁仕様不明");
    EXPECT_EQ(s.Combo1[0], "");
    EXPECT_FALSE(s.enabled.Combo1[0] || s.enabled.Combo1[2]);
    Combo1JikugumiClick(env, "土塗壁");
    EXPECT_TRUE(s.enabled.Combo1[0] && s.enabled.Combo1[2]);
}

// ---- editor commands ----

TEST(KabeSiyoSettei, ComposesTheRowAndMarksTheProjectChanged) {
    Project p;
    p.SindanHohoNO = 2;
    p.SetugoKeisanUMU = 1;
    SetteiData settei;
    ScriptedMessages msg;
    SurveyEnv env{p, settei, msg, {}};
    // An entry reads "name;strength;stiffness". The last argument counts from 0 and is stored as
    // class 3. The brace gives 3.2 × 0.7 = 2.24 and 640 × 0.7 = 448, so the totals are 2.5 + 2.24
    // + 1.1 = 5.84 and 500 + 448 = 948.
    KabeSiyoSettei(env, 2, "構造用合板 9mm;2.5;500", "45*90 筋かい 片;3.2;640", "石膏ﾎﾞｰﾄﾞ;1.1", 2);
    const CellTable& t = p.KabeSiyoData;
    EXPECT_TRUE(p.HenkoAri);
    EXPECT_EQ(t(SiyoGaihekiYoso, 2).text(), "構造用合板 9mm");
    EXPECT_EQ(t(SiyoNaihekiGosei, 2).text(), "0");  // no stiffness in the entry: left as it was
    EXPECT_EQ(t.toInt(SiyoSujikaiTanbuNO, 2), 3);
    EXPECT_DOUBLE_EQ(siyoNum(t, SiyoTeigenRitu, 2), 0.7);
    EXPECT_DOUBLE_EQ(siyoNum(t, SiyoSujikaiTeigenTairyoku, 2), 2.24);
    EXPECT_DOUBLE_EQ(siyoNum(t, SiyoKijunTairyoku, 2), 5.84);
    EXPECT_DOUBLE_EQ(siyoNum(t, SiyoKijunGosei, 2), 948);
    EXPECT_EQ(bairitu(p, 2), "4.50");
    EXPECT_EQ(sujikaiNo(p, 2), 4);

    // Bare names leave the elements; an emptied frame box clears the frame, rate and class.
    p.HenkoAri = false;
    // A name without figures keeps the stored strength and stiffness, while an empty frame drops
    // its share: 2.5 + 1.1 = 3.6 and 500 remain.
    KabeSiyoSettei(env, 2, "構造用合板 9mm", "", "石膏ﾎﾞｰﾄﾞ", std::nullopt);
    EXPECT_TRUE(p.HenkoAri);
    EXPECT_EQ(t(SiyoJikugumiYoso, 2).text(), "");
    EXPECT_EQ(siyoNum(t, SiyoTeigenRitu, 2), 0);
    EXPECT_EQ(t.toInt(SiyoSujikaiTanbuNO, 2), 0);
    EXPECT_DOUBLE_EQ(siyoNum(t, SiyoKijunTairyoku, 2), 3.6);
    EXPECT_DOUBLE_EQ(siyoNum(t, SiyoKijunGosei, 2), 500);
}

TEST(KabeBairituIkkatu, AsksThenDerivesEveryRowInUse) {
    Project p;
    p.SetugoKeisanUMU = 1;
    SetteiData settei;
    ScriptedMessages msg{MsgAnswer::No, MsgAnswer::Yes};
    SurveyEnv env{p, settei, msg, {}};
    setRow(p, 0, "", "30*90 タスキ", "", 0, 2.4);
    p.KabeSiyoData(SiyoKijunTairyoku, 0) = Cell::dbl(2.4);
    // A frame name alone does not put a row in use; this one has no strengths.
    setRow(p, 1, "", "45*90 片", "");  // not in use: keeps its typed multiplier
    p.KabeSiyoData(SiyoKabeBairitu, 1) = Cell::dbl(7);

    // Answering No has to leave the rows and the changed mark as they were.
    EXPECT_FALSE(KabeBairituIkkatu(env));
    EXPECT_EQ(bairitu(p, 0), "0.00");
    EXPECT_FALSE(p.HenkoAri);
    EXPECT_EQ(msg.last().title, "壁倍率算定");
    EXPECT_EQ(msg.last().defaultButton, MsgAnswer::No);

    EXPECT_TRUE(KabeBairituIkkatu(env));
    EXPECT_EQ(bairitu(p, 0), "3.00");
    EXPECT_EQ(bairitu(p, 1), "7.00");
    EXPECT_TRUE(p.HenkoAri);
}

}  // namespace
}  // namespace kenmora
