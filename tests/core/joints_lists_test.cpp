// The list pages of the joint window (corrected walls, floor-diaphragm multipliers), the hardware
// quantity dialog and the frame view's single-brace legend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cell.h"
#include "base/messages.h"
#include "calc/hoyu_tairyoku.h"
#include "model/kabe_list.h"
#include "draw/recording_surface.h"
#include "joints/jikugumi_view.h"
#include "joints/kanamono_suryo.h"
#include "joints/kata_sujikai_hanrei.h"
#include "joints/setugo_kekka.h"
#include "joints/suihei_komen.h"
#include "joints/takasa_hosei.h"
#include "model/project.h"
#include "settings/settei.h"
#include "calc/kabe_siyo.h"

using namespace kenmora;
using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

namespace {

// One element of a wall list with the heights that decide whether it is listed.
struct Kabe {
    // Length is in millimetres and heights in metres. The defaults give 2.7 / 0.91 = 2.97, below
    // the 3.5 limit, and no face height, so a wall is listed only if a case changes one of these.
    double nagasa = 910, kabeTaka = 2.7, sotoTaka = 0, utiTaka = 0;
    int siyoNo = 1, kaiko = 0;
};

// Appends one element to the list of storey s (counted from 1) and direction h. Elements are also
// numbered from 1, which is why tests reach the first one with (1).
void addKabe(Project& p, int s, Hoko h, const Kabe& k, double iti = 1820, double kiten = 910) {
    KabeList& L = kabeList(p, s, h);
    KabeListRec& r = L(L.Tuika());
    using namespace kl;
    r[KabeListIti] = iti;
    r[KabeListKiten] = kiten;
    r[KabeListNagasa] = k.nagasa;
    r[KabeListKabeTaka] = k.kabeTaka;
    r[KabeListSotoTaka] = k.sotoTaka;
    r[KabeListUtiTaka] = k.utiTaka;
    r[KabeListSiyoNo] = k.siyoNo;
    r[KabeListSiyoNo2] = k.siyoNo;
    r[KabeListKaiko] = k.kaiko;
    r[KabeListSetugoSiyo] = 1;
    // Taking the project's own foundation keeps the foundation mark out of the note. Set
    // KisoSiyoNO before calling this, or the two will differ.
    r[KabeListKisoSiyo] = p.KisoSiyoNO;
    r[KabeListKijunTairyoku] = 2.5;
}

// Fills one row of the wall specification table. The numbers are stored as text, so 4.8 goes in as
// "4.800000". Row 0 belongs to specification number 1, the default siyoNo above.
void setSiyo(Project& p, int row, const std::string& jikugumi, double V4 = 0, double R = 1, int tanbu = 0) {
    using namespace siyo;
    p.KabeSiyoData(SiyoJikugumiYoso, row) = Cell::str(jikugumi);
    p.KabeSiyoData(SiyoJikugumiTairyoku, row) = Cell::str(std::to_string(V4));
    p.KabeSiyoData(SiyoTeigenRitu, row) = Cell::str(std::to_string(R));
    p.KabeSiyoData(SiyoSujikaiTanbuNO, row) = Cell::str(std::to_string(tanbu));
}

std::vector<std::string> texts(const RecordingSurface& s) {
    std::vector<std::string> out;
    for (const Op& o : s.ops(Kind::Text)) out.push_back(o.text);
    return out;
}

// Matches the whole drawn string, so looking for "2.50" does not succeed on "12.50".
bool hasText(const RecordingSurface& s, const std::string& t) {
    for (const Op& o : s.ops(Kind::Text))
        if (o.text == t) return true;
    return false;
}

// Draws one page onto a recording board. Sizes are converted from twips to millimetres, and the
// height depends on both the record count and the page number because a last page can be shorter.
RecordingSurface page(const Project& p, const std::vector<std::string>& records, int no) {
    RecordingSurface s = RecordingSurface::board(10000 / kTwipsPerMm, takasaHoseiHeight(int(records.size()), no) / kTwipsPerMm);
    TakasaHoseiListHyoji(p, records, no, s);
    return s;
}

}  // namespace

// Which elements are listed and the note their specification text ends with.
TEST(TakasaHosei, ElementsAndTheirNotes) {
    // The length 600 with height 2.8 gives a ratio of 4.67, above 3.5, while 800 gives exactly 3.5
    // and is left out. The note depends on the cause: braces with a face height give 壁面高, braces
    // without one 壁高, and a wall without braces or with only a face height 面高.
    struct Case {
        const char* what;
        Kabe kabe;
        const char* jikugumi;
        const char* siyo;  // "" when the element is not listed
    } cases[] = {
        {"brace wall taller than 3.5 lengths with a face height", {600, 2.8, 2.4, 0}, "筋かい30*90", "①100壁面高"},
        {"brace wall taller than 3.5 lengths", {600, 2.8, 0, 0}, "筋かい30*90", "①100壁高"},
        {"tall wall without braces", {600, 2.8, 0, 0}, "構造用合板", "①100面高"},
        {"only an inner face height", {910, 2.7, 0, 2.0}, "筋かい30*90", "①100面高"},
        {"ratio exactly 3.5", {800, 2.8, 0, 0}, "筋かい30*90", ""},
        {"opening", {600, 2.8, 2.4, 0, 1, 1}, "筋かい30*90", ""},
        {"zero length", {0, 2.8, 2.4, 0}, "筋かい30*90", ""},
    };
    for (const Case& c : cases) {
        Project p;
        setSiyo(p, 0, c.jikugumi);
        addKabe(p, 2, Hoko::Y, c.kabe);
        // The collector takes a storey index from 0, but addKabe takes a storey number from 1, so
        // index 1 must find the wall put on storey 2.
        const std::vector<std::string> r = TakasaHoseiKabeSyusyu(p, 1);
        if (*c.siyo == 0) {
            EXPECT_TRUE(r.empty()) << c.what;
            continue;
        }
        // The size checks are assertions because the lines after them index into the vectors.
        ASSERT_EQ(r.size(), 1u) << c.what;
        const std::vector<std::string> f = takasaHoseiFields(r[0]);
        ASSERT_EQ(f.size(), 21u) << c.what;
        EXPECT_EQ(f[0], "2") << c.what;
        EXPECT_EQ(f[1], "Y") << c.what;
        EXPECT_EQ(f[4], c.siyo) << c.what;
        EXPECT_TRUE(TakasaHoseiKabeSyusyu(p, 0).empty()) << c.what;
    }
}

// A foundation other than the project's is marked; the X list comes before the Y list; both
// directions give x before y.
TEST(TakasaHosei, OrderPositionsAndFoundation) {
    Project p;
    p.KisoSiyoNO = 1;
    setSiyo(p, 0, "構造用合板");
    // Y is added first on purpose, so the X record can only come first if the collector orders by
    // direction and not by insertion.
    addKabe(p, 1, Hoko::Y, {600, 2.8}, 3640, 1820);
    addKabe(p, 1, Hoko::X, {600, 2.8}, 2730, 910);
    // Foundation 3 against the project's 1 puts Ⅲ into the note of this element alone.
    kabeList(p, 1, Hoko::X)(1)[kl::KabeListKisoSiyo] = 3;
    const std::vector<std::string> r = TakasaHoseiKabeSyusyu(p, 0);
    ASSERT_EQ(r.size(), 2u);
    const auto x = takasaHoseiFields(r[0]), y = takasaHoseiFields(r[1]);
    EXPECT_EQ(x[1], "X");
    // In the X list the start (910) is x and the position (2730) is y. In the Y list the position
    // (3640) is x and the start (1820) is y.
    EXPECT_EQ(x[2] + "," + x[3], "0.91,2.73");
    EXPECT_EQ(x[4], "①100Ⅲ面高");
    EXPECT_EQ(y[2] + "," + y[3], "3.64,1.82");
    EXPECT_EQ(y[4], "①100面高");
}

// Pages of 20: the indicator, the surface height, the blocks of the last page and the page buttons.
TEST(TakasaHosei, PagingOfTheWindowPage) {
    // One block needs 3500 and each further one 1600, so 20 blocks take 3500 + 19 * 1600 = 33900.
    // A page with another after it is 34000 high. With 21 records the second page holds one block
    // and shrinks to 3500. An empty list still gets 2000. height2 is read only when next is true.
    struct Case {
        int n;
        const char* indicator1;  // "" none
        double height1, height2;
        bool next;
    } cases[] = {
        {0, "", 2000, 2000, false},
        {1, "", 3500, 0, false},
        {20, "", 33900, 0, false},
        {21, "1 / 2", 34000, 3500, true},
        {41, "1 / 3", 34000, 34000, true},
    };
    for (const Case& c : cases) {
        Project p;
        p.KaisuNO = 1;
        p.YukaMenseki = {0, 50, 40, 0};
        p.display.HyojiKai = 2;
        setSiyo(p, 0, "構造用合板");
        for (int i = 0; i < c.n; ++i) addKabe(p, 2, Hoko::X, {600, 2.8}, 910.0 * i);
        SetteiData settei;
        ScriptedMessages msg;
        SetugoKekkaJotai j;
        SetugoKekka k(p, settei, msg, j);
        k.loadTakasaHosei({0, 0, 20000, 12000, 0});
        EXPECT_EQ(j.SetugoKekkaMode, 4);
        // HyojiKai counts storeys from 1 and SetugoKekkaKai from 0, so storey 2 becomes 1.
        EXPECT_EQ(j.SetugoKekkaKai, 1) << "the storey shown on the main window";
        EXPECT_TRUE(k.t.at("Frame2").visible);
        EXPECT_FALSE(k.t.at("Option1(2)").enabled) << "two storeys";
        EXPECT_EQ(int(k.List4.size()), c.n);
        EXPECT_EQ(k.t.at("Sub_pic").place.height, c.height1) << c.n;
        EXPECT_FALSE(k.t.at("Command1(0)").enabled) << c.n;
        EXPECT_EQ(k.t.at("Command1(1)").enabled, c.next) << c.n;
        const RecordingSurface s1 = page(p, k.List4, 1);
        if (*c.indicator1) { EXPECT_TRUE(hasText(s1, c.indicator1)) << c.n; }
        EXPECT_EQ(hasText(s1, "この階に、耐力等を補正した壁は、存在しません。"), c.n == 0) << c.n;
        if (!c.next) continue;
        // Command1(1) goes forward and Command1(0) back.
        k.Command1Click(1);
        EXPECT_EQ(k.HyojiPeji, 2);
        EXPECT_TRUE(k.t.at("Command1(0)").enabled);
        EXPECT_EQ(k.t.at("Command1(1)").enabled, c.n > 40) << c.n;
        EXPECT_EQ(k.t.at("Sub_pic").place.height, c.height2) << c.n;
        const RecordingSurface s2 = page(p, k.List4, 2);
        int blocks = 0;
        // Each block draws "合計" once, so counting that text counts blocks: 1 for 21 records and 20
        // for the middle page of 41.
        for (const Op& o : s2.ops(Kind::Text)) blocks += o.text == "合計";
        EXPECT_EQ(blocks, std::min(20, c.n - 20)) << c.n;
        k.Command1Click(0);
        EXPECT_EQ(k.HyojiPeji, 1);
        EXPECT_FALSE(k.t.at("Command1(0)").enabled);
        k.Command1Click(0);
        EXPECT_EQ(k.HyojiPeji, 1) << "no page before the first";
    }
}

// A storey without floor area cannot be chosen; a choice starts at page 1.
TEST(TakasaHosei, StoreyOptionsByStoreysAndFloorArea) {
    Project p;
    p.KaisuNO = 2;
    // The areas are indexed by storey number, so storey 3 has none. That disables Option1(2),
    // whose index is one less than the storey.
    p.YukaMenseki = {0, 50, 40, 0};
    p.display.HyojiKai = 1;
    SetteiData settei;
    ScriptedMessages msg;
    SetugoKekkaJotai j;
    SetugoKekka k(p, settei, msg, j);
    k.loadTakasaHosei({0, 0, 20000, 12000, 0});
    EXPECT_TRUE(k.t.at("Option1(1)").enabled);
    EXPECT_FALSE(k.t.at("Option1(2)").enabled);
    EXPECT_EQ(j.SetugoKekkaKai, 0);
}

// The frame row's original strength: an earthen wall with braces reduces the brace part only.
TEST(TakasaHosei, FrameRowStrengthAndCells) {
    struct Case {
        const char* jikugumi;
        double V4, R;
        // With 0 here the reduction R is not applied and 3.2 stays 3.20; with 2 it becomes 3.2 *
        // 0.7 = 2.24.
        int tanbu;
        const char* b;
    } cases[] = {
        {"土塗壁50≦t<70 筋かい30*90", 4.8, 0.5, 1, "3.80"},  // (4.8 - 2.8) * 0.5 + 2.8
        {"筋かい45*90", 3.2, 0.7, 2, "2.24"},
        {"筋かい45*90", 3.2, 0.7, 0, "3.20"},
    };
    for (const Case& c : cases) {
        Project p;
        setSiyo(p, 0, c.jikugumi, c.V4, c.R, c.tanbu);
        addKabe(p, 1, Hoko::X, {600, 2.8});
        // Set by hand because addKabe leaves the height factor alone. The page has to show this
        // stored value.
        kabeList(p, 1, Hoko::X)(1)[kl::KabeListTakasaHi] = 0.875;
        const std::vector<std::string> r = TakasaHoseiKabeSyusyu(p, 0);
        ASSERT_EQ(r.size(), 1u);
        const RecordingSurface s = page(p, r, 1);
        const std::vector<std::string> t = texts(s);
        EXPECT_TRUE(hasText(s, c.b)) << c.jikugumi;
        EXPECT_TRUE(hasText(s, "0.875")) << "ratio above 3.5 with a frame strength shows the factor";
        EXPECT_TRUE(hasText(s, "2.50")) << "the base strength used, uncapped";
    }
}

// 26 fixed rows, the special specifications when any has a name or a multiplier.
TEST(SuiheiKomen, RowsAndPicks) {
    Project p;
    EXPECT_EQ(suiheiKomenList(p).size(), 26u);
    EXPECT_EQ(suiheiKomenList(p)[17].no, "17");
    // Column 2 gets only a name and column 1 only a multiplier; either is enough to bring in the
    // special rows. The columns map to rows 27 onwards, so the "0" in column 0 shows as blank on
    // row 27 and "1.5" as "1.50" on row 28.
    p.TokusyuYukaBairitu(0, 2) = Cell::str("特殊床");
    p.TokusyuYukaBairitu(1, 0) = Cell::str("0");
    p.TokusyuYukaBairitu(1, 1) = Cell::str("1.5");
    const auto rows = suiheiKomenList(p);
    ASSERT_EQ(rows.size(), 32u);
    EXPECT_EQ(rows[27].no, "31");
    EXPECT_EQ(rows[27].bairitu, "");
    EXPECT_EQ(rows[28].bairitu, "1.50");
    EXPECT_EQ(rows[29].siyo, "特殊床");

    // Fixed rows 1, 5 and 16 give their own number. Row 29 counts only with tool 31: it gives 19
    // then, and 0 with tool 0. A row that cannot be picked resets the number to 0 and the label to
    // ①, even straight after a valid pick, as rows 16 and 17 show.
    struct Case {
        int row, tool, no;
        const char* label;
    } cases[] = {
        {1, 0, 1, "①"},   {5, 0, 5, "⑤"},   {16, 0, 16, "⑯"}, {17, 31, 0, "①"}, {18, 31, 0, "①"},
        {27, 31, 0, "①"}, {29, 31, 19, "32"}, {29, 0, 0, "①"}, {28, 31, 0, "①"}, {30, 31, 0, "①"},
    };
    SetteiData settei;
    ScriptedMessages msg;
    SetugoKekkaJotai j;
    SetugoKekka k(p, settei, msg, j);
    // With no remembered place the window opens relative to the one passed in, 300 to the right
    // and 1100 down.
    const MadoIti w = k.loadSuiheiKomen({1000, 2000, 20000, 12000, 0});
    EXPECT_EQ(w.left, 1300);
    EXPECT_EQ(w.top, 3100);
    EXPECT_EQ(k.t.at("Label仕様番号").text, "①");
    EXPECT_FALSE(k.t.at("main_pic").visible);
    for (const Case& c : cases) {
        p.display.ToolNo = int16_t(c.tool);
        k.ListView1Click(c.row);
        EXPECT_EQ(j.SuiheiKomenSentakuNo, c.no) << c.row << " tool " << c.tool;
        EXPECT_EQ(k.t.at("Label仕様番号").text, c.label) << c.row;
    }
    // The place is remembered from a normal window only; the pick does not outlive the window.
    k.ListView1Click(3);
    k.closeRule({4000, 5000, 11780, 4100, 0});
    EXPECT_EQ(j.SuiheiKomenSentakuNo, 0);
    EXPECT_EQ(j.SuiheiKomenListIchi[0], 4000);
    EXPECT_EQ(j.SetugoKekkaIchi[1], 0) << "the other pages' geometry is left alone";
    // The new window shares only j with the first one, so the remembered 4000 must have travelled
    // through that state.
    SetugoKekka again(p, settei, msg, j);
    EXPECT_EQ(again.loadSuiheiKomen({1000, 2000, 20000, 12000, 0}).left, 4000);
    // The last value is the window state. 0 stored the place above; 2 must not, so 4000 survives
    // and 9000 is ignored.
    again.closeRule({9000, 9000, 11780, 4100, 2});
    EXPECT_EQ(j.SuiheiKomenListIchi[0], 4000);
}

// Counts per class and storey; the menu's joint-specification tick counts class Ⅰ only; nothing
// while the results are stale.
TEST(KanamonoSuryo, CountsPerClassWithTheMenuSwitch) {
    Project p;
    static const char* const kKigo[11] = {"(い)", "(ろ)", "(は)", "(に)", "(ほ)", "(へ)", "(と)", "(ち)", "(り)", "(ぬ)", "-"};
    for (int c = 0; c <= 10; ++c) p.KanamonoKazu(c, 0) = Cell::str(kKigo[c]);
    p.SetugoGridSuX = 2;
    p.SetugoGridSuY = 1;
    // The leading "*" must not hide the class: this entry counts as (ほ) together with the plain
    // one below. Their joint specifications differ, which gives 2 in total but 1 when only class Ⅰ
    // counts.
    p.KanamonoGrid1(2, 2) = "*(ほ)";
    p.SetugoSiyoGrid1(2, 2) = "1";
    p.KanamonoGrid1(2, 3) = "(ほ)";
    p.SetugoSiyoGrid1(2, 3) = "2";
    p.KanamonoGrid2(2, 2) = "(へ)";
    p.SetugoSiyoGrid2(2, 2) = "1";
    // Matches none of the eleven codes, so it must not add to a class.
    p.KanamonoGrid2(2, 3) = "(X)";
    SetteiData settei;
    settei.kanamono[4] = "HD-B10";
    KanamonoSuryo d(p, settei);
    // Loading is refused until KanamonoKekkaAri is set, yet the form title is already in place.
    EXPECT_FALSE(d.load()) << "stale results";
    EXPECT_EQ(d.t.form.text, "金物数量一覧");
    p.KanamonoKekkaAri = true;
    struct Case {
        bool menu;
        const char *hoSt1, *heSt2;
    } cases[] = {{false, "2", "1"}, {true, "1", "1"}};
    for (const Case& c : cases) {
        p.display.m_hyoji_kanamonoSetugo = c.menu;
        // The same dialog is loaded again for the second case, so counts must start afresh; adding
        // to the earlier 2 would give 3 instead of 1.
        ASSERT_TRUE(d.load());
        EXPECT_EQ(d.t.at(KanamonoSuryo::cell(4, 1)).text, "(ほ)");
        EXPECT_EQ(d.t.at(KanamonoSuryo::cell(4, 3)).text, "HD-B10");
        // Columns 4 and 5 hold the counts of storeys 1 and 2, and the row is the class number.
        EXPECT_EQ(d.t.at(KanamonoSuryo::cell(4, 4)).text, c.hoSt1) << c.menu;
        EXPECT_EQ(d.t.at(KanamonoSuryo::cell(5, 5)).text, c.heSt2) << c.menu;
        EXPECT_EQ(d.t.at(KanamonoSuryo::cell(0, 4)).text, "0");
        EXPECT_EQ(d.t.at(KanamonoSuryo::cell(10, 0)).text, "5.6 超");
    }
    bool closed = false;
    d.closeRequested = [&] { closed = true; };
    d.t.click("Command2(1)");
    EXPECT_TRUE(closed);
}

// The legend's counts follow the view's direction; storey 3 and other directions are not counted.
TEST(KataSujikaiHanrei, CountsAndLayout) {
    ControlTable t{"Picture2(15)"};
    JikugumiKataSujikaiHanrei(t);
    JikugumiKataSujikaiHanrei(t);  // a second layout adds nothing
    EXPECT_EQ(t.at("Frame4(19)").text, "片筋かい数");
    EXPECT_EQ(t.at("Line4(31)").x1, 240);
    EXPECT_EQ(t.at("Line4(31)").y1, 1055);
    EXPECT_EQ(t.at("Label3(502)").text, "1");
    Project p;
    // Entry i goes to Label3(55 + i), so the four counts fill labels 55 to 58.
    p.KataSujikaiSu = {1, 2, 3, 4};
    kataSujikaiHanreiSu(t, p);
    EXPECT_EQ(t.at("Label3(55)").text, "1");
    EXPECT_EQ(t.at("Label3(58)").text, "4");
    // The counts are also written to the project's own label store, not just to the control table.
    EXPECT_EQ(p.Label3.text(57), "3");
}
