/*
 * Exercises SinkiSyokika, which returns a used project to its starting state after asking about
 * unsaved changes. The fixture fills the project with worked-on values, and the tests reset it and
 * compare. What the project holds afterwards comes from fixed defaults, from per-model entries
 * read again out of the store, and from preferences taken from settei as it stands. An answer has
 * to be pushed into msg before a reset that will ask; a true fileSosaChu or a cleared HenkoAri
 * keeps the question away.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/messages.h"
#include "model/project.h"
#include "model/reset.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

using namespace kenmora;

namespace {

// GoogleTest builds a new fixture for each test, so changes one test makes to the project,
// settings, store or messages do not reach the next.
class Reset : public ::testing::Test {
protected:
    // A project someone has worked on: rows, counters, tables, switches, captions, survey values.
    Reset() {
        p.ZumenData(0, 1) = Cell::integer(kind::TairyokuKabe);
        // Row 1000 is the last of the table and row 0 lies before the counted ones, so a reset
        // that cleared only rows 1 to ZumenDataSu would leave both behind.
        p.ZumenData(38, 1000) = Cell::dbl(5);
        p.ZumenData(7, 0) = Cell::integer(3);
        p.ZumenDataSu = 1;
        p.KabeBangoSu = 1;
        p.SikakuYukaSu = 4;
        p.SankakuYukaSu = 2;
        p.YukaGouseiSu = 1;
        p.TorisinSu = p.TorisinSuX = 1;
        p.TorisinData(0, 1) = Cell::integer(1);
        p.NanameTorisinSu = 1;
        p.GaisyuLineAri[2] = true;
        // With fewer than 100 rows, 100 * f + r gives each cell a value of its own: field 13, row
        // 2 holds 1302. A field that is kept can thus be told from one that was shifted or
        // overwritten.
        for (int r = 0; r < kKabeSiyoRows; ++r)
            for (int f = 0; f < kKabeSiyoFields; ++f) p.KabeSiyoData(f, r) = Cell::dbl(100 * f + r);
        p.HokokusyoData[7] = Cell::str("報告");
        p.SekeisyaData[3] = Cell::str("設計者");
        p.YukaKajuData[6] = Cell::str("0.95");
        p.YukaKajuData[55] = Cell::str("1.50");  // a load sum of the panel
        p.TatemonoTakasa = 6.2;
        p.TaTairyokuKeisu[1][0] = 0.4;
        p.HyojiHaniWaku[2][2] = 3000;
        p.BackDataSu[2] = 5;
        p.NchiGrid1(3, 3) = "0.7";
        p.SindanHohoNO = 2;
        p.KohoNO = 2;
        p.KaisuNO = 1;
        p.KyoyoHensinRitu = 0.15;
        p.YuKaikoKabeChk = false;
        p.SetugoKeisanUMU = 1;
        // SetugoSiyoMae is not set here. The check after the reset compares the two with each
        // other, so they have to agree whatever the starting value is.
        p.SetugoSiyoKai[1] = 3;
        p.KisoSiyoNO = 2;
        p.HyosiKahituNO = 3;
        p.KajuNyuryoku5 = 0.5;
        p.HituyoTairyoku[1] = 12.3;
        p.YukaMenseki[1] = 80;
        p.ModuleSunpo = 910;
        p.GridKankaku = 227.5;
        p.Label7.setText(8, "1.25");
        p.Label8.setText(18, "1.3");
        p.survey.Text1[0] = "地盤メモ";
        p.survey.Check2[3] = 1;
        // Option 1 is selected in place of option 0, so the reset has to clear one as well as set
        // the other.
        p.survey.Option8[0] = false;
        p.survey.Option8[1] = true;
        p.survey.Text11 = "910";
        p.display.HyojiMode = 0;
        p.display.HyojiKai = 2;
        p.display.KabeHyojiMode = 3;
        p.display.m_hyoji_Kabe1 = false;
        p.display.m_hyoji_Kabe4 = true;
        p.display.m_hyoji_YukaDEhasira = true;  // a view preference the reset leaves
        p.DataFileMei = "山田邸.kzm";
        // With this flag set a plain reset() asks its question; tests that want no dialog pass
        // true or clear the flag.
        p.HenkoAri = true;
        p.SeiriKanoChk = true;
        p.NyuryokuKanoChk = false;
    }

    // Returns false when the question was answered with No and true when the reset was carried
    // out.
    bool reset(bool fileSosaChu = false) { return SinkiSyokika(p, settei, store, msg, fileSosaChu); }

    Project p;
    SetteiData settei;
    MemorySettingsStore store;
    ScriptedMessages msg;
};

TEST_F(Reset, AsksBeforeDiscardingUnsavedChangesAndNoKeepsEverything) {
    msg.push(MsgAnswer::No);
    EXPECT_FALSE(reset());
    // Stops the test if nothing was asked, since there would be no last message to inspect.
    ASSERT_EQ(msg.count(), 1u);
    const auto& q = msg.last();
    EXPECT_EQ(q.text, "保存されていないＤＡＴＡが有ります。\r\n\r\n続けますか？");
    EXPECT_EQ(q.title, "確　認");
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(q.defaultButton, MsgAnswer::No);
    // Drawing, diagnosis and survey values all still stand, so the question has to come before the
    // first member is cleared.
    EXPECT_EQ(p.ZumenDataSu, 1);
    EXPECT_TRUE(p.HenkoAri);
    EXPECT_EQ(p.SindanHohoNO, 2);
    EXPECT_EQ(p.survey.Text1[0], "地盤メモ");

    // HenkoAri survived the No, so the second call asks again and this time goes through.
    msg.push(MsgAnswer::Yes);
    EXPECT_TRUE(reset());
    EXPECT_EQ(p.ZumenDataSu, 0);
    EXPECT_FALSE(p.HenkoAri);
}

TEST_F(Reset, NoQuestionDuringAFileOperationOrWithoutChanges) {
    // HenkoAri is still true at this point; the file operation alone suppresses the question.
    EXPECT_TRUE(reset(true));
    EXPECT_EQ(msg.count(), 0u);
    EXPECT_EQ(p.ZumenDataSu, 0);

    // Makes the project non-empty again, as otherwise the zero checked below would be left over
    // from the first reset and prove nothing.
    p.ZumenDataSu = 3;
    p.HenkoAri = false;
    EXPECT_TRUE(reset());
    EXPECT_EQ(msg.count(), 0u);
    EXPECT_EQ(p.ZumenDataSu, 0);
}

TEST_F(Reset, EmptiesTheProjectToTheValuesOfANewOne) {
    // Passing true skips the question, for which no answer has been pushed.
    ASSERT_TRUE(reset(true));
    for (int r = 0; r < kZumenRows; ++r)
        for (int c = 0; c < kZumenFields; ++c) ASSERT_TRUE(p.ZumenData(c, r) == Cell::zero()) << c << "," << r;

    // Flags and counters are widened to double so that one table holds them all and a failure
    // names its member. The values are copied when the array is built, so it has to stand after
    // the reset.
    struct Check { const char* name; double actual, expected; };
    // The settings are untouched in this test, so the module is the default 1820 and the grid
    // spacing a quarter of it, 455. Text11 in the text table shows the same module.
    const Check numbers[] = {
        {"ZumenDataSu", double(p.ZumenDataSu), 0},
        {"KabeBangoSu", double(p.KabeBangoSu), 0},
        {"SikakuYukaSu", double(p.SikakuYukaSu), 0},
        {"SankakuYukaSu", double(p.SankakuYukaSu), 0},
        {"YukaGouseiSu", double(p.YukaGouseiSu), 0},
        {"TorisinSu", double(p.TorisinSu), 0},
        {"TorisinSuX", double(p.TorisinSuX), 0},
        {"TorisinData(0, 1)", p.TorisinData.num(0, 1), 0},
        {"NanameTorisinSu", double(p.NanameTorisinSu), 0},
        {"GaisyuLineAri(2)", double(p.GaisyuLineAri[2]), 0},
        {"TatemonoTakasa", p.TatemonoTakasa, 0},
        {"TaTairyokuKeisu", p.TaTairyokuKeisu[1][0], 0},
        {"HyojiHaniWaku", p.HyojiHaniWaku[2][2], 0},
        {"BackDataSu(2)", double(p.BackDataSu[2]), 0},
        {"SindanHohoNO", double(p.SindanHohoNO), 1},
        {"KohoNO", double(p.KohoNO), 1},
        {"KaisuNO", double(p.KaisuNO), 0},
        {"HokokusyoNO", double(p.HokokusyoNO), 1},
        {"HyosiKahituNO", double(p.HyosiKahituNO), 0},
        {"KyoyoHensinRitu", p.KyoyoHensinRitu, 0.3},
        {"NanjakuJibanKeisu", p.NanjakuJibanKeisu, 1},
        {"YuKaikoKabeChk", double(p.YuKaikoKabeChk), 1},
        {"SetugoKeisanUMU", double(p.SetugoKeisanUMU), 0},
        {"SetugoSiyoMae(1)", double(p.SetugoSiyoMae[1]), double(p.SetugoSiyoKai[1])},
        {"KisoSiyoHanei", double(p.KisoSiyoHanei), double(p.KisoSiyoNO)},
        {"KeijoWarimasiNyuryoku(3)", p.KeijoWarimasiNyuryoku[3], 1},
        {"KajuNyuryoku5", p.KajuNyuryoku5, 0.35},
        {"KanamonoHyojiMode", double(p.KanamonoHyojiMode), 1},
        {"HituyoTairyoku(1)", p.HituyoTairyoku[1], 0},
        {"YukaMenseki(1)", p.YukaMenseki[1], 0},
        {"ModuleSunpo", p.ModuleSunpo, 1820},
        {"GridKankaku", p.GridKankaku, 455},
        {"RenKabeSanteiChk", double(p.RenKabeSanteiChk), 1},
        {"HyojiMode", double(p.display.HyojiMode), 4},
        {"HyojiKai", double(p.display.HyojiKai), 1},
        {"KabeHyojiMode", double(p.display.KabeHyojiMode), 0},
        {"HenkoAri", double(p.HenkoAri), 0},
        {"SeiriKanoChk", double(p.SeiriKanoChk), 0},
        {"NyuryokuKanoChk", double(p.NyuryokuKanoChk), 1},
        {"SyokikaChu", double(p.SyokikaChu), 0},
    };
    // Doubles are compared exactly, so 0.3 and 0.35 must reach the project as those same doubles;
    // a detour through float would fail.
    for (const auto& c : numbers) EXPECT_EQ(c.actual, c.expected) << c.name;

    struct Text { const char* name; std::string actual, expected; };
    // Clearing is not uniform: report, designer and load texts go blank, while coefficient labels
    // go back to texts such as "1.0". KanamonoKazu holds (い) at index 0 and (ぬ), the tenth letter
    // of the iroha order, at index 9, then "-" at index 10.
    const Text texts[] = {
        {"HokokusyoData(7)", p.HokokusyoData[7].text(), ""},
        {"SekeisyaData(3)", p.SekeisyaData[3].text(), ""},
        {"YukaKajuData(6)", p.YukaKajuData[6].text(), ""},
        {"YukaKajuData(55)", p.YukaKajuData[55].text(), ""},
        {"NchiGrid1(3, 3)", p.NchiGrid1(3, 3), ""},
        {"KanamonoKazu(0, 0)", p.KanamonoKazu(0, 0).text(), "(い)"},
        {"KanamonoKazu(9, 0)", p.KanamonoKazu(9, 0).text(), "(ぬ)"},
        {"KanamonoKazu(10, 0)", p.KanamonoKazu(10, 0).text(), "-"},
        {"Label7(8)", p.Label7.text(8), ""},
        {"Label8(18)", p.Label8.text(18), "1.0"},
        // What the options the reset starts on write: Z in the building-code table too.
        {"Label8(51)", p.Label8.text(51), "1.0"},
        {"Label8(29)", p.Label8.text(29), "構造体係数=1.0"},
        {"Label3(284)", p.Label3.text(284), "1.0"},
        {"Label3(170)", p.Label3.text(170), "剪断調整係数 0.20Ｃi"},
        {"Label3(223)", p.Label3.text(223), "0.20"},
        {"Label3(76)", p.Label3.text(76), "軽い建物"},
        {"Label8(53)", p.Label8.text(53), "1.0"},
        {"Label5(5)", p.Label5.text(5), "1.00"},
        {"Text1(0)", p.survey.Text1[0], ""},
        {"Text7(0)", p.survey.Text7[0], "1.00"},
        {"Text11", p.survey.Text11, "1820"},
        {"DataFileMei (the readers set it first)", p.DataFileMei, "山田邸.kzm"},
    };
    for (const auto& c : texts) EXPECT_EQ(c.actual, c.expected) << c.name;

    EXPECT_EQ(p.survey.Check2[3], 0);
    // The fixture had selected option 1, so both the set and the cleared side of the switch are
    // checked.
    EXPECT_TRUE(p.survey.Option8[0]);
    EXPECT_FALSE(p.survey.Option8[1]);
    EXPECT_TRUE(p.survey.Option8[28]);
    EXPECT_TRUE(p.survey.Option12[0] && p.survey.Option12[5] && p.survey.Option12[9]);
    EXPECT_EQ(p.Label7[8].back, LabelColor::of(LabelColor::Role::ButtonFace));
    EXPECT_EQ(p.Label3[411].back, LabelColor::of(LabelColor::Role::ButtonFace));
    // Display switches are not all treated alike: Kabe1 and Kabe4 return to their starting states,
    // while YukaDEhasira keeps the true it had before.
    EXPECT_TRUE(p.display.m_hyoji_Kabe1);
    EXPECT_FALSE(p.display.m_hyoji_Kabe4);
    EXPECT_TRUE(p.display.m_hyoji_YukaDEhasira);
}

// Fields 0 to 2 become blank text, the other checked ones 0, and 13 to 15 keep what the fixture
// wrote: field 14 of row 2 still reads 1402. Clearing the whole table in one sweep would break
// this.
TEST_F(Reset, WallSpecificationTableKeepsFields13To15) {
    ASSERT_TRUE(reset(true));
    for (int r = 0; r < kKabeSiyoRows; ++r) {
        for (int f = 0; f <= 2; ++f) EXPECT_EQ(p.KabeSiyoData(f, r).text(), "") << f << "," << r;
        for (int f : {3, 12, 16, 17}) EXPECT_EQ(p.KabeSiyoData.num(f, r), 0) << f << "," << r;
        for (int f = 13; f <= 15; ++f) EXPECT_EQ(p.KabeSiyoData.num(f, r), 100 * f + r) << f << "," << r;
    }
}

TEST_F(Reset, EmptyStoreGivesThePerModelDefaults) {
    settei.JokaiChk1 = true;  // a value read before is replaced by the store's (absent) one
    // This earlier text must give way as well: with no entry in the store, the slot gets its
    // built-in default, checked below.
    settei.kanamono[0] = "古い記述";
    ASSERT_TRUE(reset(true));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(p.HDhyojiFlag[i], 1);
    for (int s = 2; s <= 3; ++s)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(p.KaiHokoKeisu[s][k], 1);
    EXPECT_FALSE(p.KabeItiKaisuChk);
    // Options 29 and 30 form a pair that follows JokaiChk1, as KabeItiKaisuChk does. Without a
    // stored value it is false and selects 30; a stored True selects 29.
    EXPECT_FALSE(p.survey.Option8[29]);
    EXPECT_TRUE(p.survey.Option8[30]);
    EXPECT_EQ(p.XJikumeiSyubetu, 0);
    EXPECT_EQ(p.YJikumeiSyubetu, 0);
    EXPECT_EQ(p.SinGentenNo, 0);
    EXPECT_TRUE(p.L1HasiraSitei);
    EXPECT_TRUE(p.NchiSujikaiChk);
    EXPECT_TRUE(p.TantyuKeisanUMU);
    EXPECT_TRUE(p.Jusoku31Hoho);
    EXPECT_FALSE(p.RekkaTeigenHoho);
    EXPECT_FALSE(p.BairituHenkanHoho);
    EXPECT_EQ(p.KaisyuHyojiSitei.text(), "0");
    EXPECT_EQ(settei.kanamono[0], "短ほぞ差し、かすがい打");
    EXPECT_EQ(settei.kanamono[9], "15kN用引き寄せ金物×2枚");
    // The built-in texts checked here end at index 9; slot 10 stays blank until kanamono10 is
    // stored.
    EXPECT_EQ(settei.kanamono[10], "");
}

TEST_F(Reset, StoredPerModelValuesAndPreferencesReachTheProject) {
    // The list ends with a semicolon, so reading it must cope with nothing following the sixth
    // value.
    store.write("Settei", "HDhyojiChk", "1;0;1;1;0;1;");
    // The numbers alternate between first index 2 and 3, then move to the next second index: .7,
    // .8 and .9 go to [2][0], [3][0] and [2][1]. SyokiGosei2 carries on at second index 2, so its
    // third number .5 lands in [2][3]. They have no leading zero and must still be read as
    // fractions.
    store.write("Settei", "SyokiGosei1", ".7;.8;.9;1");
    store.write("Settei", "SyokiGosei2", "1;1;.5;1");
    store.write("Settei", "JokaiChk1", "True");
    store.write("Settei", "XJikumei", "2");
    store.write("Settei", "SinGenten", "3");
    store.write("Settei", "L1HasiraCHK", "False");
    // This switch is stored as a number, unlike the True and False words around it, and arrives as
    // SekkoBoardChk = 1.
    store.write("Settei", "TSdataChk1", "1");
    store.write("Settei", "Jusoku31Chk", "False");
    store.write("Settei", "KaisyuHyojiNO", "4");
    store.write("Settei", "kanamono10", "独自金物");
    store.write("Settei", "DfGrid", "1000");  // the module comes from the settings already read
    // Taking the module from the store would give 1000 and a spacing of 250 instead of 910 and
    // 227.5.
    settei.DfGrid = 910;
    // These four have no entry in the store, so their values can only come from settei: DFRenkabe
    // reaches RenKabeSanteiChk, KyoyoHensinChk m_hyoji_hensinkyori, SubPanelHyoji m_hyoji_SubPanel
    // and GRIDONCHK GridHyojiChk.
    settei.DFRenkabe = false;
    settei.KyoyoHensinChk = false;
    settei.SubPanelHyoji = true;
    settei.GRIDONCHK = false;
    ASSERT_TRUE(reset(true));

    EXPECT_EQ(p.HDhyojiFlag, (std::array<int16_t, 6>{1, 0, 1, 1, 0, 1}));
    EXPECT_EQ(p.KaiHokoKeisu[2][0], 0.7);
    EXPECT_EQ(p.KaiHokoKeisu[3][0], 0.8);
    EXPECT_EQ(p.KaiHokoKeisu[2][1], 0.9);
    EXPECT_EQ(p.KaiHokoKeisu[2][3], 0.5);
    EXPECT_TRUE(p.KabeItiKaisuChk);
    EXPECT_TRUE(p.survey.Option8[29]);
    EXPECT_FALSE(p.survey.Option8[30]);
    EXPECT_EQ(p.XJikumeiSyubetu, 2);
    EXPECT_EQ(p.SinGentenNo, 3);
    EXPECT_FALSE(p.L1HasiraSitei);
    EXPECT_EQ(p.SekkoBoardChk, 1);
    EXPECT_FALSE(p.Jusoku31Hoho);
    EXPECT_EQ(p.KaisyuHyojiSitei.text(), "4");
    EXPECT_EQ(settei.kanamono[10], "独自金物");
    EXPECT_EQ(p.ModuleSunpo, 910);
    EXPECT_EQ(p.GridKankaku, 227.5);
    EXPECT_EQ(p.survey.Text11, "910");
    EXPECT_FALSE(p.RenKabeSanteiChk);
    EXPECT_FALSE(p.display.m_hyoji_hensinkyori);
    EXPECT_TRUE(p.display.m_hyoji_SubPanel);
    EXPECT_FALSE(p.display.GridHyojiChk);
}

}  // namespace
