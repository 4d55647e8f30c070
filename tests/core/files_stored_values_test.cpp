// What the program itself stores reads back as stored: the widest values each of its paths can put
// into the survey pages and the wall specification table (a user's element list, a typed entry,
// the multiplier 壁倍 derives, a reduced brace below 0, the snow panel's largest surcharge, the
// damper product entry and Def読込) are read from the saved file without a refusal and without a
// notice, and the project read is the one saved. A path that would store more than the boxes take
// refuses or leaves the value out with its words.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "base/vb.h"
#include "calc/kabe_siyo.h"
#include "calc/kaju_preset.h"
#include "calc/saikeisan.h"
#include "calc/survey_env.h"
#include "files/data_file.h"
#include "files/data_file_sosa.h"
#include "model/kzm_codec.h"
#include "model/slot_map.h"
#include "settings/settings_store.h"
#include "survey/hanei.h"
#include "survey/kabe_henshu.h"
#include "survey/nyuryoku_hani.h"
#include "survey/sinki.h"
#include "survey/survey_session.h"
#include "survey/yoso_list.h"
#include "files_data_file_fixture.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;

const char* const kHozonTuuti = "読込ファイルの次の値は、入力できない値なので、";

// A survey tab on a project read from a test data file, its user and shipped folders of its own.
struct Kakikomi {
    fs::path dir;
    Project p;
    SetteiData settei;
    ScriptedMessages msg;
    MemorySettingsStore store;
    HeadlessSurveyHost host{msg};
    HensyuJotai hensyu;
    KeisanHooks hooks;
    std::unique_ptr<SurveySession> s;

    explicit Kakikomi(const char* file) {
        dir = fs::temp_directory_path() /
              ("stored-values-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir / "user");
        fs::create_directories(dir / "res");
        SinkiSyokika(p, settei, store, msg);
        EXPECT_TRUE(DataFileYomikomi(p, std::string(KENMORA_TEST_DATA_DIR "/kzm/") + file, settei, msg));
        KeisanHooksSettei(hooks);
        s = std::make_unique<SurveySession>(p, settei, msg, hooks, host, ProgramFolders{dir / "user", dir / "res"},
                                            &store, &hensyu);
        msg.clear();
    }
    ~Kakikomi() { fs::remove_all(dir); }
    Kakikomi(const Kakikomi&) = delete;
    Kakikomi& operator=(const Kakikomi&) = delete;

    void list(const char* name, std::string_view utf8) const {
        std::ofstream(dir / "user" / fs::path(std::u8string(name, name + std::strlen(name))), std::ios::binary)
            << cp932::fromUtf8(utf8);
    }
    ControlTable& t() { return s->table(); }
    void press(const std::string& name) { ASSERT_EQ(t().click(name), ControlTable::Result::Done) << name; }
    void set(const std::string& name, const std::string& text) {
        ASSERT_EQ(t().setText(name, text), ControlTable::Result::Done) << name;
    }
    void enter(const std::string& name) {
        ControlEventArgs a{ControlEvent::KeyPress, 13};
        t().fire(name, a);
    }
    const Control& c(const std::string& name) { return t().at(name); }
    // The save's own steps: the pages applied and the whole recalculation, then the file's bytes.
    std::string hozon() {
        SurveyEnv env{p, settei, msg, hooks};
        HozonHanei(env);
        ZenSaiKeisan(env);
        s->pull();
        return dftest::fileBytes(p, settei);
    }
};

// The project the saved bytes read back as, with the notices of the read about values read
// otherwise than held (none expected).
Project yomiModosu(const std::string& bytes, const SetteiData& settei, const std::string& what) {
    ScriptedMessages msg;
    std::string riyu;
    YomikomiOptions opt;
    opt.riyu = &riyu;
    Project q = dftest::shinki();
    EXPECT_TRUE(DataFileYomikomiBytes(q, bytes, "k.kzm", settei, msg, opt)) << what << ": " << riyu;
    for (const MessageRequest& m : msg.shown()) EXPECT_NE(m.text.rfind(kHozonTuuti, 0), 0u) << what << ": " << m.text;
    return q;
}

// The slots whose value read differs from the one saved.
std::map<std::string, std::string> sabun(const Project& saved, const Project& read) {
    std::map<std::string, std::string> d;
    for (const kzm::SlotEntry& e : kzm::slotMap()) {
        const kzm::Field f = e.ref.field;
        if (f == kzm::Field::ProducerText || f == kzm::Field::VersionText || f == kzm::Field::ProducerId ||
            f == kzm::Field::Attribution)
            continue;
        const Cell a = kzm::fieldValue(saved, e.ref), b = kzm::fieldValue(read, e.ref);
        if (a == b) continue;
        // The specification's numbers read as their number forms (an element's stiffness is kept
        // as its list entry's text, which counts by its leading number).
        if (f == kzm::Field::KabeSiyoData && e.ref.a >= 3 && a.numberForm() == b.numberForm()) continue;
        // The retrofit display's mark reads as a Double, whatever type the new project gave it; the
        // load panel's areas read formatted "0.00".
        if ((f == kzm::Field::KaisyuHyojiSitei || (f == kzm::Field::YukaKajuData && e.ref.a >= 28)) &&
            a.numberForm() == b.numberForm())
            continue;
        d[kzm::fieldName(e.ref)] = a.text() + " → " + b.text();
    }
    return d;
}

std::string show(const std::map<std::string, std::string>& d) {
    std::string s;
    for (const auto& [k, v] : d) s += k + ": " + v + "\n";
    return s;
}

// Every path at its widest, in one precise-method project: saved, read back and saved again, the
// file reads without a word and gives the project saved.
TEST(StoredValues, TheWidestValuesThePathsStoreReadBackAsSaved) {
    Kakikomi f("house.kzm");
    f.press("Option8(3)");  // the precise method
    f.msg.clear();
    // The settings dialog's multiplier switches, in the project and the settings alike: every board
    // a name holds counts.
    f.p.SekkoBoardChk = 1;
    f.p.Kokuji1100Chk = 1;
    f.settei.TSdataChk1 = f.settei.TSdataChk2 = true;
    // The user's own element lists, read before the shipped ones: the most the correction panel's
    // boxes take, a stiffness that is a text (counted by the number it begins with), and names that
    // hold every text 壁倍 counts.
    const std::string men = "構造用合板 石膏ﾎﾞｰﾄﾞ 構造用ﾊﾟﾈﾙ 硬質木片ｾﾒﾝﾄ板 ﾌﾚｷｼﾌﾞﾙ板 パルプセメント板 ｼｰｼﾞﾝｸﾞﾎﾞｰﾄﾞ ﾗｽｼｰﾄ+ﾓﾙﾀﾙ";
    f.list("新外壁要素在来１.txt", men + ";14;99999\r\n参考値のみ;1.5; 0 (参考)\r\n");
    f.list("新軸組要素在来１.txt", "土塗壁 9cm以上 90*90 タスキ;14;99999\r\n");
    f.list("新内壁要素在来１.txt", men + ";14;99999\r\n");
    f.t().setValue("SSTab1", 1);

    // Row ③ with the strength-based multiplier rounded up: three elements at 14 kN/m.
    f.p.BairituHenkanHoho = true;
    f.p.BairituKiriageChk = 1;
    f.press("Command7(2)");
    for (const char* box : {"Combo1(0)", "Combo1(1)", "Combo1(2)"}) f.t().choose(box, 0);
    f.press("Command7(10)");
    EXPECT_EQ(siyoNum(f.p.KabeSiyoData, siyo::SiyoKabeBairitu, 2), 21.43);
    // Row ① with the multiplier from the names.
    f.p.BairituHenkanHoho = false;
    f.p.BairituKiriageChk = 0;
    f.press("Command7(0)");
    for (const char* box : {"Combo1(0)", "Combo1(1)", "Combo1(2)"}) f.t().choose(box, 0);
    f.press("Command7(10)");
    EXPECT_EQ(siyoNum(f.p.KabeSiyoData, siyo::SiyoKabeBairitu, 0), 33.5);
    // The most 壁倍 derives: three elements at the most the element panel stores (42 kN/m each)
    // converted at 1.96 kN, rounded up, above every name's.
    EXPECT_EQ(kabeBairituSaidai(), 64.29);
    EXPECT_EQ(siyoNum(f.p.KabeSiyoData, siyo::SiyoKijunTairyoku, 0), 14);
    EXPECT_EQ(siyoNum(f.p.KabeSiyoData, siyo::SiyoKijunGosei, 0), 3 * 99999);
    // Row ② with a stiffness that is a text.
    f.press("Command7(1)");
    f.t().choose("Combo1(0)", 1);
    f.set("Combo1(1)", "");
    f.set("Combo1(2)", "");
    f.press("Command7(10)");
    EXPECT_EQ(f.p.KabeSiyoData(siyo::SiyoGaihekiGosei, 1).text(), " 0 (参考)");
    // Row ④ by the correction panel: an earthen wall with brace typed without a strength, rate 1.
    f.press("Command7(28)");
    f.set("Text7(49)", "土塗壁90≦t 筋かい 30*90");
    f.set("Text7(54)", "1");
    f.press("Command7(45)");
    EXPECT_EQ(siyoNum(f.p.KabeSiyoData, siyo::SiyoSujikaiTeigenTairyoku, 3), -3.89);
    EXPECT_EQ(siyoNum(f.p.KabeSiyoData, siyo::SiyoSujikaiTeigenGosei, 3), -749);

    // The dampers: the product entry and the joint type's defaults at the most their boxes take.
    f.press("Check1(1)");
    f.press("Check3(3)");
    f.set("Combo1(3)", "ダンパーZ;14;99999");
    f.enter("Combo1(3)");
    EXPECT_EQ(f.c("Text3(1)").text, "14.00");
    EXPECT_EQ(f.c("Text3(2)").text, "99999");
    f.press("Check3(6)");
    f.store.write(kSectionSettei, "DanperName", "仕口ダンパー");
    f.store.write(kSectionSettei, "DanperBairitu", "100");
    f.store.write(kSectionSettei, "DanperBairitu1", "99999");
    f.press("Command10(1)");
    EXPECT_EQ(f.c("Text5(9)").text, "100");
    f.press("Check1(1)");

    // The heavy-snow surcharge as 計算 makes it at its largest, the depth typed beyond its range
    // (the apply step takes it as 2.5 m, and so does the panel).
    f.t().setValue("SSTab1", 0);
    f.press("Option13(1)");
    f.set("Text6", "100");
    f.press("Option19(4)");  // the building-code method opens the load panel
    f.press("Command5(3)");
    f.press("Command5(20)");
    f.set("Text7(70)", "10");
    f.set("Text7(71)", "0");
    f.set("Text7(73)", "1");
    f.set("Text7(74)", "1");
    f.press("Command5(21)");
    EXPECT_EQ(f.c("Text7(72)").text, "37.50");
    EXPECT_EQ(sekisetuWarimasiSaidai(), 37.5);
    f.press("Command5(22)");
    f.msg.push(MsgAnswer::Yes);
    f.press("Command5(13)");
    EXPECT_EQ(f.p.KajuNyuryoku1, 37.5);
    for (const MessageRequest& m : f.msg.shown()) EXPECT_NE(m.title, "入力不適") << m.text;

    const std::string bytes = f.hozon();
    const Project q = yomiModosu(bytes, f.settei, "widest");
    EXPECT_EQ(show(sabun(f.p, q)), "");
}

// The other-strength page's lengths at the widest its boxes take (a building of 0.01 m, walls of
// 400 m), typed, and the αw they give: saved and read back as saved, without a word.
TEST(StoredValues, TheWidestLengthsAndTheirFactorReadBackAsSaved) {
    Kakikomi f("house.kzm");  // general method
    f.t().setValue("SSTab1", 2);
    f.press("Option8(51)");
    f.msg.clear();
    for (const auto& [box, v] : {std::pair{"Text4(0)", "0.01"}, std::pair{"Text4(1)", "400"},
                                 std::pair{"Text4(10)", "400"}, std::pair{"Text4(11)", "400"}})
        f.set(box, v);
    for (const MessageRequest& m : f.msg.shown()) EXPECT_NE(m.title, "入力不適") << m.text;
    EXPECT_EQ(f.c("Label10(1)").text, "0.05");
    const std::string bytes = f.hozon();  // saving applies the page
    EXPECT_EQ(f.p.TatemonoNagasaData[0][0], 0.01);
    EXPECT_EQ(f.p.TatemonoNagasaData[1][1], 400);
    EXPECT_EQ(f.p.TaTairyokuKeisu[0][0], 0.05);
    EXPECT_EQ(f.p.TaTairyokuKeisu[0][0], taTairyokuKeisuHani().hoseiMin);
    const Project q = yomiModosu(bytes, f.settei, "lengths");
    EXPECT_EQ(show(sabun(f.p, q)), "");
}

// A predecessor's row total above the precise method's 14 (kept on import, stored uncapped up to
// what three elements sum to), in a row without a joint reduction (nothing recomputes it): the
// imported project saved reads back as saved, without a word, and with the same held strengths.
TEST(StoredValues, APredecessorsTotalKeptOnImportReadsBackAsSaved) {
    const auto house = kzm::readFileBytes(KENMORA_TEST_DATA_DIR "/kzm/house.kzm");
    ASSERT_TRUE(house);
    const std::vector<kzm::Record> recs = kzm::decodeRecords(*house, 2);
    auto calculate = [](Project q) {
        DefaultAnswers quiet;
        SurveyEnv env{q, SetteiData{}, quiet, {}};
        KeisanHooksSettei(env.hooks);
        q.SeiriKanoChk = true;  // as the board's first redraw allows
        ZenSaiKeisan(env);
        return q;
    };
    for (const double total : {15.2, 30.0, 42.0}) {
        const std::string what = "total " + vb::CStr(total);
        HozonRecords r{recs[0], recs[1]};
        dftest::slotOf(r, kzm::Field::KabeSiyoData, siyo::SiyoKijunTairyoku, 0) = Cell::dbl(total);
        dftest::slotOf(r, kzm::Field::KabeSiyoData, siyo::SiyoTeigenRitu, 0) = Cell::dbl(1);
        // What the import keeps and the data file's reader sets otherwise (a factor without points,
        // an option group without a choice) as that reader sets it, so that only the totals tell.
        dftest::slotOf(r, kzm::Field::Label5, 5) = Cell::str("1.00");
        for (const int o : {0, 5, 9}) dftest::slotOf(r, kzm::Field::Option12, o) = Cell::str("True");
        Project imported = dftest::shinki();
        {
            DefaultAnswers quiet;
            YomikomiOptions opt;
            opt.zendai = true;
            ASSERT_TRUE(DataFileYomikomiBytes(imported, dftest::encode(r), "k.kzw", SetteiData{}, quiet, opt)) << what;
        }
        ASSERT_EQ(siyoNum(imported.KabeSiyoData, siyo::SiyoKijunTairyoku, 0), total) << what;
        const Project reread = yomiModosu(dftest::fileBytes(imported), SetteiData{}, what);
        EXPECT_EQ(show(sabun(imported, reread)), "") << what;
        const Project a = calculate(imported), b = calculate(reread);
        for (std::size_t k = 1; k <= 3; ++k) {
            EXPECT_EQ(a.HoyuTairyokuX[k], b.HoyuTairyokuX[k]) << what << " storey " << k;
            EXPECT_EQ(a.HoyuTairyokuY[k], b.HoyuTairyokuY[k]) << what << " storey " << k;
        }
    }
}

// A path that would store more than its boxes take says so in their words and stores nothing of
// it: an element list's entry, an element typed into the panel's box, a damper product typed, a
// default edited into the settings file, a load table edited by hand.
TEST(StoredValues, APathBeyondTheBoxesIsRefusedInTheirWords) {
    Kakikomi f("house.kzm");  // general method: the row total's cap is 10 kN/m, an element's 42
    f.list("新外壁要素在来２.txt", "重い壁;42.5\r\n負の壁;-1\r\n中の壁;12.5\r\n");
    f.t().setValue("SSTab1", 1);
    const CellTable before = f.p.KabeSiyoData;
    struct PickCase {
        const char* what;
        std::function<void()> pickIt;
        const char* mei;
    };
    const std::vector<PickCase> pickCases = {
        {"a list's entry above an element's cap", [&] { f.t().choose("Combo1(0)", 0); }, "外壁要素の基準耐力"},
        {"a list's entry below 0", [&] { f.t().choose("Combo1(0)", 1); }, "外壁要素の基準耐力"},
        {"a typed entry", [&] { f.set("Combo1(1)", "筋かい;1e300"); }, "軸組要素の基準耐力"},
        {"a typed stiffness", [&] { f.set("Combo1(2)", "板;2;-5"); }, "内壁要素の剛性"},
        // A stiffness that begins with no number would count as 0 without a word.
        {"a stiffness that is no number", [&] { f.set("Combo1(2)", "板;2;(参考)"); }, "内壁要素の剛性"},
        {"a stiffness in full-width digits", [&] { f.set("Combo1(0)", "板;2;１２"); }, "外壁要素の剛性"},
    };
    for (const PickCase& c : pickCases) {
        f.msg.clear();
        f.press("Command7(0)");
        c.pickIt();
        f.press("Command7(10)");
        ASSERT_GE(f.msg.count(), 1u) << c.what;
        EXPECT_EQ(f.msg.last().title, "入力不適") << c.what;
        EXPECT_NE(f.msg.last().text.find(std::string("「") + c.mei + "」"), std::string::npos)
            << c.what << ": " << f.msg.last().text;
        // The panel stays open, the row as it was.
        EXPECT_TRUE(f.c("Picture2(3)").visible) << c.what;
        EXPECT_TRUE(f.p.KabeSiyoData == before) << c.what;
        f.press("Command7(11)");
    }
    // An element above the general method's total cap but within an element's is stored as
    // given, the row's total capped (the reader reads both back).
    {
        f.msg.clear();
        f.press("Command7(0)");
        f.t().choose("Combo1(0)", 2);
        f.press("Command7(10)");
        for (const MessageRequest& m : f.msg.shown()) EXPECT_NE(m.title, "入力不適") << m.text;
        EXPECT_FALSE(f.c("Picture2(3)").visible);
        int rows = 0;
        for (int r = 0; r < kKabeSiyoRows; ++r)
            if (f.p.KabeSiyoData.num(siyo::SiyoGaihekiTairyoku, r) == 12.5) {
                ++rows;
                EXPECT_EQ(f.p.KabeSiyoData.num(siyo::SiyoKijunTairyoku, r), 10) << r;
            }
        EXPECT_EQ(rows, 1);
        f.p.KabeSiyoData = before;
    }

    // The damper product entry.
    f.press("Check1(1)");
    f.press("Check3(3)");
    f.msg.clear();
    f.set("Combo1(3)", "ダンパーZ;15");
    f.enter("Combo1(3)");
    ASSERT_EQ(f.msg.count(), 1u);
    EXPECT_NE(f.msg.last().text.find("「制震金具（壁取付タイプ）の基準耐力」"), std::string::npos) << f.msg.last().text;
    EXPECT_EQ(f.c("Text3(0)").text, "");
    EXPECT_EQ(f.c("Text3(1)").text, "");

    // Def読込 of values edited into the settings file.
    f.press("Check3(6)");
    f.store.write(kSectionSettei, "DanperBairitu", "1e300");
    f.store.write(kSectionSettei, "DanperBairitu1", "abc");
    f.msg.clear();
    f.press("Command10(1)");
    ASSERT_EQ(f.msg.count(), 1u);
    EXPECT_EQ(f.msg.last().title, "注意");
    EXPECT_EQ(f.msg.last().text,
              "Def登録の次の値は、入力できない値なので、空欄にしました。\r\n\r\n"
              "制震金具（仕口タイプ）の基準耐力：1e300（0 kN 以上 100 kN 以下）\r\n"
              "制震金具（仕口タイプ）の基準剛性：abc（0 kN/rad 以上 99999 kN/rad 以下）");
    EXPECT_EQ(f.c("Text5(9)").text, "");
    EXPECT_EQ(f.c("Text5(10)").text, "");
    f.press("Check1(1)");

}

// A load table edited by hand whose roof and outer-wall loads no box takes: those boxes stay
// empty, the others are filled, and the user is told.
TEST(StoredValues, ALoadTableBeyondTheBoxesLeavesThemEmpty) {
    Kakikomi f("house.kzm");
    f.press("Option8(3)");
    f.press("Option19(4)");
    std::string hyo;
    for (int i = 0; i < 30; ++i) hyo += (i == 1 ? "50" : i == 2 ? "-1" : "1.5") + std::string("\r\n");
    std::ofstream(f.dir / "user" / fs::path(std::u8string(u8"住宅簡易重量表.txt")), std::ios::binary) << hyo;
    f.press("Command5(3)");
    f.msg.clear();
    f.press("Command5(5)");
    ASSERT_EQ(f.msg.count(), 1u);
    EXPECT_EQ(f.msg.last().title, "注意");
    EXPECT_EQ(f.msg.last().text,
              "\\住宅簡易重量表.txt　の次の値は、入力できない値なので、空欄にしました。\r\n\r\n"
              "１階の屋根荷重：50.00（0 kN/㎡ 以上 20 kN/㎡ 以下）\r\n"
              "１階の外壁荷重：-1.00（0 kN/㎡ 以上 20 kN/㎡ 以下）");
    EXPECT_EQ(f.c("Text7(6)").text, "");
    EXPECT_EQ(f.c("Text7(7)").text, "");
    EXPECT_EQ(f.c("Text7(8)").text, "1.50");
}

// Whatever state the deterioration page can reach is saved and read back as it was, without a
// notice: both building ages, every box ticked and unticked in turn, a factor of exactly 0.70 and
// one below it (shown 0.70), the 0.9 option on and off.
TEST(StoredValues, EveryDeteriorationPageStateReadsBackWithoutANotice) {
    int states = 0;
    for (const int age : {0, 1}) {
        Kakikomi f("house.kzm");
        f.t().setValue("SSTab1", 3);
        f.msg.push(MsgAnswer::No);
        f.press(age == 0 ? "Option18(1)" : "Option18(0)");
        f.msg.push(MsgAnswer::No);
        f.press(age == 0 ? "Option18(0)" : "Option18(1)");
        auto check = [&](const std::string& what) {
            ++states;
            const Project& saved = f.p;
            const Project q = yomiModosu(f.hozon(), f.settei, what);
            for (int i : {4, 5, 59, 60, 61}) EXPECT_EQ(q.Label5.text(i), saved.Label5.text(i)) << what << " Label5(" << i << ")";
            for (int i = 0; i <= 50; ++i) EXPECT_EQ(q.survey.Check2[i], saved.survey.Check2[i]) << what << " Check2(" << i << ")";
            EXPECT_EQ(q.RekkaJogen09Chk, saved.RekkaJogen09Chk) << what;
            EXPECT_EQ(q.Tiku10NO, saved.Tiku10NO) << what;
        };
        const std::string ageWord = age == 0 ? "未満" : "以上";
        check(ageWord);
        // Every box the page offers, ticked in turn and then unticked in turn.
        std::vector<std::string> clicked;
        for (int i = 0; i <= 38; ++i) {
            const std::string box = "Check2(" + std::to_string(i) + ")";
            f.msg.clear();
            if (f.t().click(box) != ControlTable::Result::Done) continue;
            clicked.push_back(box);
            check(ageWord + " " + box + " " + f.p.Label5.text(5));
        }
        f.press("Check2(50)");
        check(ageWord + " 0.9");
        f.press("Check2(50)");
        for (auto it = clicked.rbegin(); it != clicked.rend(); ++it) {
            f.press(*it);
            check(ageWord + " " + *it + " again " + f.p.Label5.text(5));
        }
    }
    EXPECT_GE(states, 60);
    // A factor of exactly 0.70 (6 points of 20, 以上 with the roof of 4 points not found) and one
    // below it, with and without the 0.9 option.
    Kakikomi f("house.kzm");
    f.t().setValue("SSTab1", 3);
    f.msg.push(MsgAnswer::No);
    f.press("Option18(1)");
    // Every part found but the roof of 4 points: 20 points.
    for (int b = 9; b <= 21; ++b)
        if ((f.p.survey.Check2[b] == 1) == (b == 12)) f.press("Check2(" + std::to_string(b) + ")");
    for (const char* box : {"Check2(22)", "Check2(23)", "Check2(24)"}) f.press(box);
    EXPECT_EQ(f.p.Label5.text(5), "0.70");
    EXPECT_EQ(f.p.Label5.text(4), "1 - ( 6 / 20 )");
    for (const char* box : {"Check2(50)", "Check2(26)", "Check2(50)"}) {
        f.press(box);
        const Project q = yomiModosu(f.hozon(), f.settei, box);
        for (int i : {4, 5, 59, 60, 61}) EXPECT_EQ(q.Label5.text(i), f.p.Label5.text(i)) << box << " Label5(" << i << ")";
        EXPECT_EQ(q.RekkaJogen09Chk, f.p.RekkaJogen09Chk) << box;
    }
    EXPECT_EQ(f.p.Label5.text(5), "0.70");
    EXPECT_EQ(f.p.Label5.text(4), "1 - ( 8 / 20 ) = 0.60");
}

// The construction method the writer stores is one of its options, whichever the user chose: it
// reads back as saved, without the notice that tells a number no option gives.
TEST(StoredValues, EveryConstructionOptionReadsBackWithoutANotice) {
    for (const char* option : {"Option8(4)", "Option8(5)", "Option8(6)", ""}) {
        Kakikomi f("house.kzm");
        if (*option) f.press(option);
        const Project q = yomiModosu(f.hozon(), f.settei, option);
        EXPECT_EQ(q.KohoNO, f.p.KohoNO) << option;
        EXPECT_GE(f.p.KohoNO, 1) << option;
        EXPECT_LE(f.p.KohoNO, 3) << option;
    }
    // A new project that no option was clicked in.
    const Project p = dftest::shinki();
    EXPECT_EQ(yomiModosu(dftest::fileBytes(p), SetteiData{}, "new").KohoNO, p.KohoNO);
}

}  // namespace
}  // namespace kenmora
