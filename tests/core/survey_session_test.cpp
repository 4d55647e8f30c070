// The survey tab's control table driven by name without a window: its links to the survey
// inputs, the element list files and the list editor, the wall specification table's board, the
// recalculation panel's bulk changes and the damper defaults, and the locks of the panels.
#include "survey/survey_session.h"

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <fstream>
#include <map>
#include <set>

#include "base/cp932.h"
#include "draw/recording_surface.h"
#include "calc/henshin.h"
#include "calc/saikeisan.h"
#include "files/data_file.h"
#include "model/reset.h"
#include "settings/settings_store.h"
#include "survey/hanei.h"
#include "survey/kabe_henshu.h"
#include "calc/kabe_siyo.h"
#include "survey/kabe_siyo_hyo.h"
#include "survey/sonota.h"
#include "base/vb.h"
#include "survey/survey_buttons.h"
#include "survey/yoso_list.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;

fs::path u8(std::string_view s) { return fs::path(std::u8string(s.begin(), s.end())); }

// A folder of its own for each test, removed afterwards.
struct TempFolder {
    fs::path path;
    TempFolder() {
        path = fs::temp_directory_path() /
               ("i25-survey-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path / "user");
        fs::create_directories(path / "res");
    }
    ~TempFolder() { fs::remove_all(path); }
    void write(const char* folder, std::string_view name, std::string_view utf8) const {
        std::ofstream(path / folder / u8(name), std::ios::binary) << cp932::fromUtf8(utf8);
    }
    std::string read(const char* folder, std::string_view name) const {
        std::ifstream f(path / folder / u8(name), std::ios::binary);
        return cp932::toUtf8(std::string(std::istreambuf_iterator<char>(f), {}));
    }
};

// A new project with its survey tab; recalculations are counted, not run.
struct Session {
    TempFolder dir;
    Project p;
    SetteiData settei;
    ScriptedMessages msg;
    MemorySettingsStore store;
    HeadlessSurveyHost host{msg};
    int recalcs = 0;
    std::unique_ptr<SurveySession> s;
    HensyuJotai hensyu;
    // method 2: the precise method; a file: the project read from it, recalculated for real.
    explicit Session(int method = 1, const char* file = nullptr) {
        SinkiSyokika(p, settei, store, msg);
        KeisanHooks hooks;
        if (file) {
            EXPECT_TRUE(DataFileYomikomi(p, std::string(KENMORA_TEST_DATA_DIR "/kzm/") + file, settei, msg));
            KeisanHooksSettei(hooks);
        } else {
            hooks.HoyuTairyokuKeisan = [this](Project&, const SetteiData&, Messages&) { ++recalcs; };
        }
        s = std::make_unique<SurveySession>(p, settei, msg, hooks, host,
                                            ProgramFolders{dir.path / "user", dir.path / "res"}, &store, &hensyu);
        if (method == 2) press("Option8(3)");
        msg.clear();
        recalcs = 0;
    }
    ControlTable& t() { return s->table(); }
    void page(int i) { t().setValue("SSTab1", i); }
    void press(const std::string& name) { ASSERT_EQ(t().click(name), ControlTable::Result::Done) << name; }
    void set(const std::string& name, const std::string& text) {
        ASSERT_EQ(t().setText(name, text), ControlTable::Result::Done) << name;
    }
    const Control& c(const std::string& name) { return t().at(name); }
    int row(int kind, int storey) {
        const int r = ++p.ZumenDataSu;
        p.ZumenData(col::ZumenSyubetu, r) = Cell::integer(int16_t(kind));
        p.ZumenData(col::ZumenKai, r) = Cell::integer(int16_t(storey));
        return r;
    }
};

// ---- the table and the inputs ----

// Every control array of the survey inputs is in the table, each index a control that shows its
// own field and that runs a command when the user acts on it.
TEST(SurveyTable, EveryInputArrayIsLinkedToItsControlsAndCommands) {
    Session f;
    std::set<std::string> linked;
    for (const SurveyArrayLink& l : surveyInputLinks()) linked.insert(l.name);
    const std::set<std::string> arrays = {"Text1",   "Text2",   "Text3",   "Text4",   "Text5",   "Text6",   "Text7",
                                          "Text8",   "Text11",  "Combo1",  "Check1",  "Check2",  "Check3",  "Check5",
                                          "Check6",  "Check7",  "Check8",  "Option4", "Option5", "Option6", "Option7",
                                          "Option8", "Option11", "Option12", "Option13", "Option14", "Option16",
                                          "Option18", "Option19", "VScroll2"};
    EXPECT_EQ(linked, arrays);

    // Give every field a value of its own, then every control must show its own field's.
    int n = 0;
    std::map<std::string, std::string> expected;
    for (const SurveyArrayLink& l : surveyInputLinks()) {
        std::vector<int> indices = l.indices.empty() ? std::vector<int>{0} : l.indices;
        for (int i : indices) {
            std::string v;
            switch (l.kind) {
                case SurveyArrayLink::Kind::Text: v = "v" + std::to_string(n); break;
                case SurveyArrayLink::Kind::Check: v = std::to_string(n % 2); break;
                case SurveyArrayLink::Kind::Option: v = n % 3 == 0 ? "1" : "0"; break;
                case SurveyArrayLink::Kind::Scroll: v = std::to_string(n % 7 - 3); break;
            }
            ++n;
            l.set(f.p.survey, i, v);
            expected[l.control(i)] = v;
        }
    }
    f.s->pull();
    for (const SurveyArrayLink& l : surveyInputLinks()) {
        std::vector<int> indices = l.indices.empty() ? std::vector<int>{0} : l.indices;
        for (int i : indices) {
            const std::string name = l.control(i);
            const Control* c = f.t().find(name);
            ASSERT_TRUE(c) << name;
            const std::string shown = l.kind == SurveyArrayLink::Kind::Text ? c->text : std::to_string(c->value);
            EXPECT_EQ(shown, expected[name]) << name;
            const bool command = f.t().hasCommand(name, ControlEvent::Click) || f.t().hasCommand(name, ControlEvent::Change);
            EXPECT_TRUE(command) << name;
        }
    }
}

// What the user types or chooses reaches the inputs through the page's command: Text11 writes
// the damper's column spacing, a Text4 length the factor αw.
TEST(SurveyTable, TypingRunsThePagesCommands) {
    Session f;
    // Enter is swallowed by the one-line boxes, not by the multi-line remarks.
    ControlEventArgs enter{ControlEvent::KeyPress, 13};
    f.t().fire("Text2(0)", enter);
    EXPECT_EQ(enter.key, 0);
    f.set("Text11", "910");
    EXPECT_EQ(f.c("Text3(3)").text, "0.455");
    f.page(2);
    f.press("Option8(51)");
    f.set("Text4(0)", "10");
    f.set("Text4(1)", "4");
    EXPECT_EQ(f.c("Label10(1)").text, "0.17");
    EXPECT_TRUE(f.p.HenkoAri);
    EXPECT_FALSE(f.t().hasCommand("Text1(0)", ControlEvent::KeyPress));
    // With the setting on, the boxes select their text on focus, except the remarks 0..3.
    f.page(4);
    auto focus = [&](const char* name) {
        ControlEventArgs a{ControlEvent::GotFocus, 0};
        f.t().fire(name, a);
        return a.selectAll;
    };
    EXPECT_FALSE(focus("Text1(2)"));
    f.settei.TextSentakuChk = true;
    EXPECT_FALSE(focus("Text1(2)"));
    f.page(0);
    EXPECT_TRUE(focus("Text2(8)"));
}

// ---- element list files ----

TEST(YosoList, FileOfEachBoxByMethodAndConstruction) {
    struct Case {
        int box, method, koho;
        const char* file;
    } cases[] = {
        {0, 1, 2, "新外壁要素在来２.txt"}, {1, 1, 2, "新軸組要素在来２.txt"}, {2, 1, 1, "新内壁要素在来２.txt"},
        {0, 2, 1, "新外壁要素在来１.txt"}, {1, 2, 2, "新軸組要素在来１.txt"}, {2, 2, 1, "新内壁要素在来１.txt"},
        {0, 1, 3, "新内外壁要素枠組２.txt"}, {1, 1, 3, nullptr},         {2, 1, 3, "新内外壁要素枠組２.txt"},
        {0, 2, 3, "新内外壁要素枠組１.txt"}, {1, 2, 3, "新軸組要素枠組１.txt"}, {2, 2, 3, "新内外壁要素枠組１.txt"},
    };
    for (const Case& c : cases) {
        const auto f = yosoListFileMei(c.box, c.method, c.koho);
        if (!c.file) EXPECT_FALSE(f) << c.box << c.method << c.koho;
        else EXPECT_EQ(f.value_or(""), c.file) << c.box << c.method << c.koho;
    }
}

// An entry ends at a comma or a line end, leading blanks are skipped, a quoted entry runs to its
// closing quote; empty lines are entries too. The user's copy is read before the shipped file.
TEST(YosoList, EntriesAndTheUsersCopyFirst) {
    TempFolder d;
    ProgramFolders folders{d.path / "user", d.path / "res"};
    ScriptedMessages msg;
    d.write("res", "新外壁要素在来２.txt", "  構造用合板 ; 5.2 ; 1200\r\nA;1,B;2\r\n\"木ずり,胴縁\";0.5\r\n\r\nC;3\r\n");
    YosoListYomi r = yosoListYomikomi(folders, "新外壁要素在来２.txt", msg);
    EXPECT_EQ(r.entries, (std::vector<std::string>{"構造用合板 ; 5.2 ; 1200", "A;1", "B;2", "木ずり,胴縁", "", "C;3"}));
    const auto e = yosoEntryBunkatu(r.entries[0]);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, "構造用合板");
    EXPECT_DOUBLE_EQ(e->tairyoku, 5.2);
    EXPECT_EQ(e->gosei.value_or(""), " 1200");
    d.write("user", "新外壁要素在来２.txt", "D;4\r\n");
    EXPECT_EQ(yosoListYomikomi(folders, "新外壁要素在来２.txt", msg).entries, std::vector<std::string>{"D;4"});
    EXPECT_EQ(msg.count(), 0u);
}

TEST(YosoList, MissingAndDamagedFilesAreReported) {
    TempFolder d;
    ProgramFolders folders{d.path / "user", d.path / "res"};
    ScriptedMessages msg;
    YosoListYomi r = yosoListYomikomi(folders, "新内壁要素在来１.txt", msg);
    EXPECT_EQ(r.kekka, YosoListYomi::Kekka::Missing);
    ASSERT_EQ(msg.count(), 1u);
    EXPECT_EQ(msg.last().text,
              "アプリケーションのフォルダ内を、検索しましたが、\r\n\r\n\\新内壁要素在来１.txt　のファイルがありません。"
              "\r\n\r\n必ず、同ファイルを、アプリと同じフォルダに、入れて下さい。");
    EXPECT_EQ(msg.last().title, "読込不能");
    EXPECT_EQ(msg.last().icon, MsgIcon::Warning);
    // A file that exists but cannot be read (here a folder of that name).
    fs::create_directories(d.path / "res" / u8("新内壁要素在来１.txt"));
    r = yosoListYomikomi(folders, "新内壁要素在来１.txt", msg);
    EXPECT_EQ(r.kekka, YosoListYomi::Kekka::Damaged);
    EXPECT_EQ(msg.last().text,
              "\\新内壁要素在来１.txt　のファイルが、壊れている可能性があります。\r\n\r\n一旦フォルダから削除し、"
              "新しい　\\新内壁要素在来１.txt　を、入れて下さい。");
    EXPECT_EQ(msg.last().icon, MsgIcon::Critical);
}

// A FIFO in the place of a list is refused at once, not waited on: neither the boxes' reader nor
// the list editor's hangs on it.
TEST(YosoList, AFifoInPlaceOfAListIsRefusedNotAwaited) {
    TempFolder d;
    ProgramFolders folders{d.path / "user", d.path / "res"};
    fs::create_directories(folders.user);
    const fs::path fifo = folders.user / u8("新外壁要素在来２.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (bool editor : {false, true}) {
        ScriptedMessages msg;
        auto read = std::async(std::launch::async, [&] {
            return editor ? yosoListText(folders, "新外壁要素在来２.txt")
                          : yosoListYomikomi(folders, "新外壁要素在来２.txt", msg);
        });
        if (read.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
            ADD_FAILURE() << "the reader waits on the FIFO" << (editor ? " (list editor)" : "");
            // Let it finish: a writer that closes at once gives it the end of the file.
            const int fd = ::open(fifo.c_str(), O_WRONLY);
            if (fd >= 0) ::close(fd);
        }
        EXPECT_EQ(read.get().kekka, YosoListYomi::Kekka::Damaged) << editor;
    }
}

// The list editor shows the file's lines as they are and saves them as they are, into the user's
// copy; the boxes keep the entry rule. Opening and saving no longer rewrites a line with a comma
// into two lines or drops its quotes and blanks.
TEST(YosoList, TheListEditorKeepsTheUsersLines) {
    Session f;
    const std::string lines = "  構造用合板;5.2\r\nA;1,B;2\r\n\"木ずり,胴縁\";0.5";
    f.dir.write("res", "新外壁要素在来２.txt", lines + "\r\n");
    f.page(1);
    f.press("Command7(0)");
    f.press("Command7(49)");
    EXPECT_TRUE(f.c("Picture2(12)").visible);
    EXPECT_FALSE(f.c("Picture2(3)").enabled);
    EXPECT_EQ(f.c("Text1(13)").text, lines);
    EXPECT_EQ(f.c("Label3(32)").text, "新外壁要素在来２.txt");
    f.msg.push(MsgAnswer::Yes);
    f.press("Command7(47)");
    EXPECT_EQ(f.dir.read("user", "新外壁要素在来２.txt"), lines + "\r\n");
    EXPECT_EQ(f.dir.read("res", "新外壁要素在来２.txt"), lines + "\r\n");  // the shipped file is untouched
    EXPECT_FALSE(f.c("Picture2(12)").visible);
    EXPECT_TRUE(f.c("Picture2(3)").enabled);
    // The outer box reads the saved copy by the entry rule.
    EXPECT_EQ(f.c("Combo1(0)").items, (std::vector<std::string>{"構造用合板;5.2", "A;1", "B;2", "木ずり,胴縁"}));

    // The room-name list alike, with its own lock.
    f.dir.write("user", "室名一覧.DAT", "和室,8帖\r\n 洋室\r\n");
    situmeiListHiraku(*f.s);
    f.s->pull();
    EXPECT_EQ(f.c("Text1(13)").text, "和室,8帖\r\n 洋室");
    EXPECT_FALSE(f.c("Label3(35)").visible);
    f.msg.push(MsgAnswer::No);
    f.press("Command7(47)");
    EXPECT_EQ(f.dir.read("user", "室名一覧.DAT"), "和室,8帖\r\n 洋室\r\n");
    EXPECT_EQ(f.host.locks, 1);  // the element panel is still open
}

// A copy that cannot be written is reported and the editor stays open with the text.
TEST(YosoList, AFailedSaveKeepsTheEditorOpen) {
    Session f;
    f.dir.write("res", "新外壁要素在来２.txt", "A;1\r\n");
    fs::remove_all(f.dir.path / "user");
    std::ofstream(f.dir.path / "user") << "a file where the folder should be";
    f.page(1);
    f.press("Command7(0)");
    f.press("Command7(49)");
    f.set("Text1(13)", "A;1\r\nB;2");
    f.msg.push(MsgAnswer::Yes);
    f.press("Command7(47)");
    EXPECT_EQ(f.msg.last().text, "保存操作が行えません。");
    EXPECT_TRUE(f.c("Picture2(12)").visible);
    EXPECT_EQ(f.c("Text1(13)").text, "A;1\r\nB;2");
}

// ---- the element panel ----

TEST(YosoPanel, OpensForItsRowAndComposesIt) {
    Session f(2);
    f.dir.write("res", "新軸組要素在来１.txt", "45*90 片 筋かい;3.2;800\r\n");
    f.page(1);
    f.press("Command7(20)");
    EXPECT_EQ(f.c("Label3(68)").text, "壁仕様 ⑯");
    EXPECT_FALSE(f.c("SSTab1").enabled);
    EXPECT_EQ(f.host.locks, 1);
    EXPECT_EQ(f.t().click("Command7(25)"), ControlTable::Result::Disabled);  // the page is locked
    ASSERT_EQ(f.c("Combo1(1)").items, std::vector<std::string>{"45*90 片 筋かい;3.2;800"});
    f.t().choose("Combo1(1)", 0);
    // A wooden brace of the precise method offers the end-joint options, 釘打ち chosen.
    EXPECT_TRUE(f.c("Frame4(23)").enabled);
    EXPECT_EQ(f.c("Option7(2)").value, 1);
    f.press("Command7(10)");
    EXPECT_EQ(f.host.locks, 0);
    EXPECT_FALSE(f.c("Picture2(3)").visible);
    EXPECT_EQ(f.p.KabeSiyoData(siyo::SiyoJikugumiYoso, 15).text(), "45*90 片 筋かい");
    EXPECT_DOUBLE_EQ(siyoNum(f.p.KabeSiyoData, siyo::SiyoTeigenRitu, 15), 0.7);  // 3 ≤ b < 5, class 3
    EXPECT_DOUBLE_EQ(siyoNum(f.p.KabeSiyoData, siyo::SiyoKijunTairyoku, 15), 2.24);
    // Row Ａ through the second half's button.
    f.press("Command8(40)");
    f.press("Command8(0)");
    EXPECT_EQ(f.c("Label3(68)").text, "壁仕様 Ａ");
    f.press("Command7(11)");
}

TEST(YosoPanel, ListSwitchAndCopyBetweenTheBoxes) {
    Session f;
    f.dir.write("res", "新外壁要素在来２.txt", "外A;1\r\n");
    f.dir.write("res", "新内壁要素在来２.txt", "内B;2\r\n");
    f.page(1);
    f.press("Command7(0)");
    f.press("Command7(12)");
    EXPECT_EQ(f.msg.last().text, "内壁要素一覧に変更しました。");
    EXPECT_EQ(f.c("Command7(12)").text, "内壁要素");
    EXPECT_EQ(f.c("Combo1(0)").items, std::vector<std::string>{"内B;2"});
    f.press("Command7(12)");
    EXPECT_EQ(f.msg.last().text, "外壁要素一覧に変更しました。");
    // A bare name carries no values: nothing is copied.
    f.set("Combo1(2)", "石膏ﾎﾞｰﾄﾞ");
    f.press("Command7(63)");
    EXPECT_EQ(f.msg.last().text,
              "内壁要素の文字列に、壁耐力が書かれていませんので、\r\nコピーできません。\r\n\r\n"
              "再度、内壁要素のリストから、選択後、\r\nコピーボタンを押してください。");
    f.set("Combo1(2)", "内B;2");
    f.press("Command7(63)");
    EXPECT_EQ(f.c("Combo1(0)").text, "内B;2");
    f.press("Command7(11)");
}

// ---- the wall specification table ----

TEST(KabeSiyoHyo, BoardOfRowsWithTheirValues) {
    Project p;
    p.SindanHohoNO = 2;
    p.SetugoKeisanUMU = 1;
    using namespace siyo;
    p.KabeSiyoData(SiyoJikugumiYoso, 21) = Cell::str("45*90 片");
    p.KabeSiyoData(SiyoJikugumiTairyoku, 21) = Cell::dbl(3.2);
    p.KabeSiyoData(SiyoKijunTairyoku, 21) = Cell::dbl(2.24);
    p.KabeSiyoData(SiyoTeigenRitu, 21) = Cell::dbl(0.7);
    p.KabeSiyoData(SiyoKijunGosei, 21) = Cell::integer(560);
    p.KabeSiyoData(SiyoKabeBairitu, 21) = Cell::dbl(2);
    p.KabeSiyoData(SiyoNchiSujikaiNO, 21) = Cell::integer(4);
    RecordingSurface s = RecordingSurface::board(200, 700);
    s.setScale(0, 0, kKabeSiyoBoardWidth, kKabeSiyoBoardHeight);
    KabeSiyoHyoHyoji(p, s, 1);
    std::map<std::string, RecordingSurface::Op> texts;
    for (const auto& op : s.ops(RecordingSurface::Kind::Text))
        if (op.y1 > 1900 && op.y1 < 3500) texts[op.text] = op;  // row Ｂ
    ASSERT_TRUE(texts.count("Ｂ"));
    EXPECT_EQ(texts["Ｂ"].color, (Rgb{255, 0, 0}));  // in use
    EXPECT_EQ(texts["Ｂ"].fontSize, 10.5);
    EXPECT_EQ(texts["壁倍率= 2.00"].color, (Rgb{0, 0, 255}));
    EXPECT_TRUE(texts.count("45*90 片"));
    EXPECT_TRUE(texts.count("0.7"));
    EXPECT_TRUE(texts.count("2.24"));
    EXPECT_TRUE(texts.count("560"));
    EXPECT_TRUE(texts.count("剛性(kN/rad/m)"));
    // The total strength ends at 8000 twips; the rows' buttons sit on the total line.
    const auto& total = texts["2.24"];
    EXPECT_NEAR(total.x1 + total.widthMm / 200 * kKabeSiyoBoardWidth, 8000, 1);
    EXPECT_DOUBLE_EQ(kabeSiyoButtonTop(1) + kKabeSiyoButtonHeight / 2, kabeSiyoGyoTop(1) + 1400);
    // Three strokes through the reduction column per row in the precise method.
    int strokes = 0;
    for (const auto& op : s.ops(RecordingSurface::Kind::Line))
        if (op.x1 == 9400 && op.x2 == 8600) ++strokes;
    EXPECT_EQ(strokes, 60);
    // Without the joint calculation the multiplier is not drawn.
    p.SetugoKeisanUMU = 0;
    RecordingSurface s2 = RecordingSurface::board(200, 700);
    s2.setScale(0, 0, kKabeSiyoBoardWidth, kKabeSiyoBoardHeight);
    KabeSiyoHyoHyoji(p, s2, 1);
    for (const auto& op : s2.ops(RecordingSurface::Kind::Text)) EXPECT_NE(op.text, "壁倍率= 2.00");
}

// The wall-type damper's product box has no list: Enter on "name;strength[;stiffness]" is its choice.
TEST(SurveyTable, TheDamperProductEntryIsTakenOnEnter) {
    for (int method : {1, 2}) {
        Session f(method);
        f.page(1);
        f.press("Check1(1)");
        f.press("Check3(3)");
        f.set("Combo1(3)", "ダンパーZ;4.5;900");
        EXPECT_EQ(f.c("Text3(0)").text, "");  // typing alone chooses nothing
        ControlEventArgs enter{ControlEvent::KeyPress, 13};
        f.t().fire("Combo1(3)", enter);
        EXPECT_EQ(enter.key, 0);
        EXPECT_EQ(f.c("Text3(0)").text, "ダンパーZ");
        EXPECT_EQ(f.c("Text3(1)").text, "4.50");
        EXPECT_EQ(f.c("Text3(2)").text, method == 2 ? "900" : "");
    }
}

// A refused value leaves every caption its box's typing wrote as it was, also one that its Change,
// run again on the old text, would compute otherwise: αw emptied by unticking its fixed-value box
// stays empty when a nonsense length is refused (the apply step reads the label into the score).
TEST(SurveyTable, ARefusedLengthLeavesTheOtherStrengthFactorAsItWas) {
    Session f(1, "house2.kzm");
    f.page(2);
    f.set("Text4(0)", "10");
    ASSERT_EQ(f.t().commit(), ControlTable::Result::Done);
    ASSERT_EQ(f.p.Label10.text(1), "0.25");
    f.press("Check8(1)");
    f.press("Check8(1)");
    ASSERT_EQ(f.p.survey.Check8[1], 0);
    const std::string held = f.p.Label10.text(1);
    const bool henko = f.p.HenkoAri;
    f.set("Text4(1)", "abc");
    EXPECT_EQ(f.t().commit(), ControlTable::Result::Refused);
    EXPECT_EQ(f.p.Label10.text(1), held);
    EXPECT_EQ(f.p.HenkoAri, henko);
}

// The boxes whose page corrects a number take it: typed, left without a word, and the page's own
// button (評点再計算, the load panel's 設定, the snow sub-panel's 計算) writes the corrected value
// back and computes with it.
TEST(SurveyTable, BoxesThePagesCorrectTakeTheCorrection) {
    struct Case {
        int method;
        std::vector<const char*> before;  // presses that open the box; "Text7(3)=2.9" types
        const char* box;
        const char* typed;
        const char* button;
        const char* box2;   // the box then showing the corrected value
        const char* shown;
        std::function<double(const Project&)> value;
        double expected;
    };
    auto nanjaku = [](const Project& q) { return q.NanjakuJibanKeisu; };
    auto sekisetu = [](const Project& q) { return q.SaisinSekisetu; };
    const std::vector<const char*> jiban = {"Option6(2)", "Check3(0)"};
    const std::vector<const char*> tasetu = {"Option13(1)"};
    const std::vector<const char*> kaju = {"Option19(4)", "Command5(3)", "Command5(5)", "Text7(3)=2.9"};
    const std::vector<const char*> yuki = {"Option13(1)", "Option19(4)", "Command5(3)", "Command5(20)"};
    const Case cases[] = {
        {1, jiban, "Text8", "1.6", "Command5(0)", "Text8", "1.50", nanjaku, 1.5},
        {1, jiban, "Text8", "0.8", "Command5(0)", "Text8", "1.50", nanjaku, 1.5},
        {1, jiban, "Text8", "", "Command5(0)", "Text8", "1.50", nanjaku, 1.5},
        {1, jiban, "Text8", "1.499", "Command5(0)", "Text8", "1.49", nanjaku, 1.49},
        {1, tasetu, "Text6", "11", "Command5(0)", "Text6", "2.5", sekisetu, 2.5},
        {1, tasetu, "Text6", "0.5", "Command5(0)", "Text6", "1.0", sekisetu, 1},
        {1, tasetu, "Text6", "", "Command5(0)", "Text6", "1.0", sekisetu, 1},
        {1, {"Option5(1)", "Check3(2)"}, "Text7(0)", "0.95", "Command5(0)", "Text7(0)", "1.00",
         [](const Project& q) { return q.KeijoWarimasiNyuryoku[1]; }, 1},
        {2, kaju, "Text7(21)", "0.5", "Command5(4)", nullptr, nullptr,
         [](const Project& q) { return q.HyojunSendanKeisu; }, 1},
        {2, yuki, "Text7(70)", "1.5", "Command5(21)", "Text7(70)", "2.00",
         [](const Project& q) { return q.KajuNyuryoku2; }, 2},
        {2, yuki, "Text7(71)", "17.4", "Command5(21)", "Text7(72)", "0",
         [](const Project& q) { return q.KajuNyuryoku3; }, 1.73},
    };
    for (const Case& c : cases) {
        Session f(c.method);
        for (const char* b : c.before) {
            const std::string a = b;
            if (const std::size_t eq = a.find('='); eq != std::string::npos) {
                f.set(a.substr(0, eq), a.substr(eq + 1));
                ASSERT_EQ(f.t().commit(), ControlTable::Result::Done) << a;
            } else {
                f.press(a);
            }
        }
        f.msg.clear();
        const std::string was = std::string(c.box) + " = \"" + c.typed + "\"";
        f.set(c.box, c.typed);
        EXPECT_EQ(f.t().commit(), ControlTable::Result::Done) << was;
        EXPECT_EQ(f.msg.count(), 0u) << was << ": " << (f.msg.count() ? f.msg.last().text : "");
        EXPECT_EQ(f.c(c.box).text, c.typed) << was;  // as typed until the button
        f.press(c.button);
        if (c.box2) {
            EXPECT_EQ(f.c(c.box2).text, c.shown) << was;
        }
        EXPECT_DOUBLE_EQ(c.value(f.p), c.expected) << was;
        if (std::string(c.box) == "Text7(21)") {
            EXPECT_EQ(f.p.YukaKajuData[21].text(), "1.00");
        }
        for (const auto& m : f.msg.shown()) EXPECT_EQ(m.text.find("入力"), std::string::npos) << was << ": " << m.text;
    }
}

// An emptied box whose page reads it as 0 takes the answer the page's step gives a 0: left without
// a word, and the page's own button writes that answer back and computes with it (a shape
// surcharge and C0 of 1.00, the unit snow weight 2.00, the reduction 0.35, the snow load 1.00,
// a wall element's strength 0); an emptied special floor multiplier leaves its regions without a
// specification, told once by the apply step.
TEST(SurveyTable, EmptiedBoxesTakeTheAnswerTheirStepGivesAnEmptyBox) {
    struct Case {
        int method;
        std::vector<const char*> before;  // presses that open the box; "Text7(3)=2.9" types
        const char* box;
        const char* button;
        const char* box2;  // the box then showing the answer
        const char* shown;
        std::function<double(const Project&)> value;
        double expected;
    };
    const std::vector<const char*> kaju = {"Option19(4)", "Command5(3)", "Command5(5)", "Text7(3)=2.9"};
    const std::vector<const char*> yuki = {"Option13(1)", "Option19(4)", "Command5(3)", "Command5(20)",
                                           "Text7(70)=3",  "Text7(74)=0.5"};
    const Case cases[] = {
        {1, {"Option5(1)", "Check3(2)", "Text7(0)=1.15"}, "Text7(0)", "Command5(0)", "Text7(0)", "1.00",
         [](const Project& q) { return q.KeijoWarimasiNyuryoku[1]; }, 1},
        {2, kaju, "Text7(21)", "Command5(4)", nullptr, nullptr, [](const Project& q) { return q.HyojunSendanKeisu; }, 1},
        {2, yuki, "Text7(70)", "Command5(21)", "Text7(70)", "2.00", [](const Project& q) { return q.KajuNyuryoku2; }, 2},
        {2, yuki, "Text7(74)", "Command5(21)", "Text7(74)", "0.35", [](const Project& q) { return q.KajuNyuryoku5; },
         0.35},
        {2, {"Option13(1)", "Option19(4)", "Command5(3)", "Command5(5)", "Text7(3)=2.9", "Text7(59)=0.8"}, "Text7(59)",
         "Command5(4)", nullptr, nullptr, [](const Project& q) { return q.KajuNyuryoku1; }, 1},
        {1, {"SSTab1=1", "Command7(25)", "Text7(51)=2.5"}, "Text7(51)", "Command7(45)", nullptr, nullptr,
         [](const Project& q) { return siyoNum(q.KabeSiyoData, siyo::SiyoGaihekiTairyoku, 0); }, 0},
        {2, {"SSTab1=1", "Command7(25)", "Text7(57)=300"}, "Text7(57)", "Command7(45)", nullptr, nullptr,
         [](const Project& q) { return siyoNum(q.KabeSiyoData, siyo::SiyoNaihekiGosei, 0); }, 0},
    };
    for (const Case& c : cases) {
        Session f(c.method);
        for (const char* b : c.before) {
            const std::string a = b;
            if (a.rfind("SSTab1=", 0) == 0) {
                f.page(a.back() - '0');
            } else if (const std::size_t eq = a.find('='); eq != std::string::npos) {
                f.set(a.substr(0, eq), a.substr(eq + 1));
                ASSERT_EQ(f.t().commit(), ControlTable::Result::Done) << a;
            } else {
                f.press(a);
            }
        }
        f.msg.clear();
        f.set(c.box, "");
        EXPECT_EQ(f.t().commit(), ControlTable::Result::Done) << c.box;
        EXPECT_EQ(f.msg.count(), 0u) << c.box << ": " << (f.msg.count() ? f.msg.last().text : "");
        EXPECT_EQ(f.c(c.box).text, "") << c.box;  // as emptied until the button
        f.press(c.button);
        if (c.box2) {
            EXPECT_EQ(f.c(c.box2).text, c.shown) << c.box;
        }
        EXPECT_DOUBLE_EQ(c.value(f.p), c.expected) << c.box;
        if (std::string(c.box) == "Text7(21)") {
            EXPECT_EQ(f.p.YukaKajuData[21].text(), "1.00");
        }
        if (std::string(c.box) == "Text7(59)") {
            EXPECT_EQ(f.p.survey.Text7[59], "1.00");
        }
        for (const auto& m : f.msg.shown()) EXPECT_EQ(m.text.find("入力"), std::string::npos) << c.box << ": " << m.text;
    }

    // 特殊床倍率 31 of a region emptied: the region loses its specification at 評点再計算, told once.
    Session f(2);
    f.page(8);
    const int r = f.row(kind::YukaGousei, 1);
    f.p.ZumenData(col::KabeBairitu, r) = Cell::integer(18);
    f.p.ZumenData(col::ZumenSenHaba, r) = Cell::dbl(1.5);
    f.set("Text2(20)", "特殊A");
    f.set("Text2(21)", "1.5");
    ASSERT_EQ(f.t().commit(), ControlTable::Result::Done);
    f.page(0);
    f.press("Command5(0)");
    ASSERT_EQ(f.p.ZumenData.toInt(col::KabeBairitu, r), 18);
    f.msg.clear();
    f.page(8);
    f.set("Text2(21)", "");
    EXPECT_EQ(f.t().commit(), ControlTable::Result::Done);
    EXPECT_EQ(f.msg.count(), 0u) << (f.msg.count() ? f.msg.last().text : "");
    f.page(0);
    f.press("Command5(0)");
    EXPECT_EQ(f.p.ZumenData.toInt(col::KabeBairitu, r), 17);
    EXPECT_EQ(f.p.ZumenData.num(col::ZumenSenHaba, r), 0);
    int told = 0;
    for (const auto& m : f.msg.shown())
        if (m.title == "注意") {
            ++told;
            EXPECT_EQ(m.text, "入力されている床剛性の、特殊床倍率が、\r\n\r\n削除されましたので、剛性番号が付いて\r\n\r\n"
                              "いない領域が、発生しました。\r\n\r\n属性編集が必要です。");
        }
    EXPECT_EQ(told, 1);
}

// Walls without openings longer than the building they stand in count as the whole length, without
// a word, whichever of the two lengths is typed last (so the building length can be lowered below a
// length already typed): 15 m in 10 m shows 0.05, the least the formula gives, never a factor below
// 0 that would take strength away. 評点再計算 takes the factor and the storey's other strength with it.
TEST(SurveyTable, WallsWithoutOpeningsLongerThanTheBuildingGiveTheFormulasFactor) {
    struct Case {
        const char* first;
        const char* firstText;
        const char* box;
        const char* typed;
        const char* label;
        const char* shown;
        int storey, dir;
        double factor;
    } cases[] = {{"Text4(0)", "10", "Text4(1)", "15", "Label10(1)", "0.05", 0, 0, 0.05},
                 {"Text4(1)", "4", "Text4(0)", "3", "Label10(1)", "0.05", 0, 0, 0.05},
                 {"Text4(10)", "8", "Text4(11)", "8.001", "Label10(11)", "0.05", 0, 1, 0.05}};
    for (const Case& c : cases) {
        const std::string was = std::string(c.box) + " = " + c.typed;
        Session f(1, "house.kzm");
        f.page(2);
        f.press("Option8(51)");
        f.set(c.first, c.firstText);
        ASSERT_EQ(f.t().commit(), ControlTable::Result::Done);
        f.msg.clear();
        f.set(c.box, c.typed);
        EXPECT_EQ(f.t().commit(), ControlTable::Result::Done) << was;
        EXPECT_EQ(f.msg.count(), 0u) << was << ": " << (f.msg.count() ? f.msg.last().text : "");
        EXPECT_EQ(f.c(c.box).text, c.typed) << was;
        EXPECT_EQ(f.c(c.label).text, c.shown) << was;
        f.page(0);
        f.press("Command5(0)");  // 評点再計算
        for (const auto& m : f.msg.shown()) EXPECT_EQ(m.text.find("無開口"), std::string::npos) << was << ": " << m.text;
        EXPECT_DOUBLE_EQ(f.p.TaTairyokuKeisu[std::size_t(c.storey)][std::size_t(c.dir)], c.factor) << was;
        const double Qr = f.p.HituyoTairyoku[std::size_t(c.storey + 1)];
        ASSERT_GT(Qr, 0) << was;
        const double qe = mukaikoTaTairyoku(f.p, c.storey + 1, c.dir);
        EXPECT_GT(qe, 0) << was;
        EXPECT_NEAR(qe, c.factor * Qr, 0.01) << was;
        EXPECT_EQ(f.c(c.label).text, c.shown) << was;
    }
}

// The column-offset boxes hand their offsets to the offset-column tool only.
TEST(SurveyTable, ColumnOffsetsReachTheEditorsOffsetTool) {
    Session f;
    f.set("Text7(61)", "455");
    EXPECT_EQ(f.hensyu.NyuryokuJotai, 0);
    f.hensyu.NyuryokuMode = 3;
    f.hensyu.ToolNo = 19;
    f.set("Text7(61)", "910");
    f.set("Text7(62)", "-227.5");
    EXPECT_DOUBLE_EQ(f.hensyu.HensyuX1, 910);
    EXPECT_DOUBLE_EQ(f.hensyu.HensyuY1, -227.5);
    EXPECT_EQ(f.hensyu.NyuryokuJotai, 1);
}

// ---- the recalculation panel and the damper defaults ----

// 建物長さ算定 measures the house: the building lengths in three decimals, the walls without
// openings on the outer lines as plain numbers, and αw follows; the scores are then computed with
// the αw shown (they were those of the lengths of before, beside the new αw).
TEST(SurveyButtons, BuildingLengthsFromThePlan) {
    Session f(1, "house.kzm");
    f.page(2);
    f.press("Option8(51)");
    f.page(0);
    f.press("Command5(0)");
    const std::string before = f.p.Label7.text(3);  // Ｑe of storey 1, X
    f.page(2);
    f.press("Command10(3)");
    const double dx = f.p.HeimenMaxX[1] - f.p.HeimenMinX[1];
    ASSERT_GT(dx, 0);
    EXPECT_EQ(f.c("Text4(0)").text, vb::Format(vb::Fix(dx) / 1000, "0.000"));
    EXPECT_FALSE(f.c("Text4(1)").text.empty());
    EXPECT_EQ(f.c("Label10(1)").text,
              taTairyokuKeisuText(vb::Val(f.c("Text4(0)").text), vb::Val(f.c("Text4(1)").text)));
    EXPECT_EQ(f.msg.last().text,
              "無開口壁率により「αw」が算定されたので、\r\n\r\n既に評点が計算されている場合は、\r\n\r\n"
              "必ず「評点再計算」をして下さい。");
    EXPECT_DOUBLE_EQ(f.p.TaTairyokuKeisu[0][0], vb::Val(f.c("Label10(1)").text));
    auto q = std::make_unique<Project>(f.p);
    DefaultAnswers quiet;
    SurveyEnv env{*q, f.settei, quiet, {}};
    KeisanHooksSettei(env.hooks);
    ZenSaiKeisan(env);
    EXPECT_NE(f.p.Label7.text(3), before);
    for (int i = 0; i < q->Label7.size(); ++i) EXPECT_EQ(f.p.Label7.text(i), q->Label7.text(i)) << "Label7(" << i << ")";
}

// A plan far wider than the boxes take (house.kzm scaled 100 times, some 700 m across): 建物長さ算定,
// the load panel's 複写 and the floor-area page's quarter areas leave a value beyond its box empty
// (the quarter area 0), each step telling once which values, and store the others.
TEST(SurveyButtons, AStepThatMeasuresAPlanBeyondTheBoxesLeavesThemEmptyAndTellsIt) {
    auto scaled = [](Session& f) {
        for (int r = 1; r <= f.p.ZumenDataSu; ++r)
            for (int c : {col::ZumenX1, col::ZumenY1, col::ZumenX2, col::ZumenY2})
                f.p.ZumenData(c, r) = Cell::dbl(f.p.ZumenData.num(c, r) * 100);
    };
    auto told = [](Session& f, const std::string& start) {
        std::vector<std::string> out;
        for (const MessageRequest& m : f.msg.shown())
            if (m.text.rfind(start, 0) == 0) {
                EXPECT_EQ(m.title, "注意");
                out.push_back(m.text);
            }
        return out;
    };
    {
        Session f(1, "house.kzm");
        scaled(f);
        f.page(2);
        f.press("Option8(51)");
        f.press("Command10(3)");
        const auto t = told(f, "「建物長さ算定」の次の値は、入力できない値なので、空欄にしました。");
        ASSERT_EQ(t.size(), 1u);
        EXPECT_NE(t[0].find("\r\nＸ方向１階の建物長さ："), std::string::npos) << t[0];
        EXPECT_NE(t[0].find("\r\nＹ方向１階の建物長さ："), std::string::npos) << t[0];
        EXPECT_EQ(f.c("Text4(0)").text, "");
        EXPECT_EQ(f.c("Text4(10)").text, "");
        EXPECT_EQ(f.p.TatemonoNagasaData[0][0], 0);
        // A storey without a length counts αw as 0.10.
        EXPECT_EQ(f.p.TaTairyokuKeisu[0][0], 0.1);
    }
    {
        Session f(2, "house.kzm");
        scaled(f);
        f.press("Option19(4)");
        f.press("Command5(0)");
        f.press("Command5(3)");
        f.press("Check5");  // 各面積の直接入力
        f.msg.clear();
        f.press("Command5(14)");
        const auto t = told(f, "「床面積内訳から複写」の次の値は、入力できない値なので、空欄にしました。");
        ASSERT_EQ(t.size(), 1u);
        EXPECT_NE(t[0].find("\r\n１階床の床面積："), std::string::npos) << t[0];
        EXPECT_EQ(f.p.survey.Text7[28], "");
    }
    {
        Session f(1, "house.kzm");
        scaled(f);
        f.press("Option19(6)");  // the four-division method
        f.msg.clear();
        f.page(7);
        const auto t = told(f, "平面から算定した充足率用1/4床面積の次の値は、入力できない値なので、0にしました。");
        ASSERT_EQ(t.size(), 1u);
        EXPECT_NE(t[0].find("\r\n充足率用1/4床面積（１階 左）："), std::string::npos) << t[0];
        for (int q = 0; q < 4; ++q) EXPECT_EQ(f.p.TanbuYukaMensekiDf[q][1], 0) << q;
    }
}

// The load panel's cancel asks when the building type and the loads do not match.
TEST(SurveyButtons, LoadPanelCancelAsksAboutAMismatch) {
    struct Case {
        int weightClass;  // the outline page's class
        int preset;       // preset pressed, -1 none
        const char* question;
    } cases[] = {{0, -1, nullptr},
                 {1, -1, "建物仕様と建物荷重が一致していません。\r\n\r\nこのまま終了しても、よろしいですか？"},
                 {1, 1, "建物仕様と建物荷重が一致しているように見えますが、設定されていません。\r\n\r\nこのまま終了しても、よろしいですか？"}};
    for (const Case& c : cases) {
        Session f(2);
        f.press("Option19(4)");
        f.press(controlName("Option4", c.weightClass));
        f.press("Command5(3)");
        f.msg.clear();
        if (c.preset >= 0) f.press(controlName("Command5", 5 + c.preset));
        f.msg.push(MsgAnswer::No);
        f.press("Command5(13)");
        if (!c.question) {
            EXPECT_EQ(f.msg.count(), 0u);
            EXPECT_FALSE(f.c("Picture2(6)").visible);
            continue;
        }
        EXPECT_EQ(f.msg.last().text, c.question);
        EXPECT_TRUE(f.c("Picture2(6)").visible);  // No keeps it open
        f.press("Command5(13)");                  // the default answer No again
        f.msg.push(MsgAnswer::Yes);
        f.press("Command5(13)");
        EXPECT_FALSE(f.c("Picture2(6)").visible);
        EXPECT_EQ(f.host.locks, 0);
    }
}


TEST(SurveyButtons, BulkJointAndFoundationChanges) {
    struct Case {
        MsgAnswer answer;
        int wallAfter;   // joint class of a wall that had the previous class
        int otherAfter;  // of a wall that had another class
    } cases[] = {{MsgAnswer::Yes, 2, 2}, {MsgAnswer::No, 2, 4}, {MsgAnswer::Cancel, 1, 4}};
    for (const Case& c : cases) {
        Session f;
        const int a = f.row(kind::TairyokuKabe, 1);
        const int b = f.row(kind::TairyokuKabe, 1);
        const int damper = f.row(kind::SeisinKabe, 1);
        f.p.ZumenData(col::KabeSetugoSiyo, a) = Cell::integer(1);
        f.p.ZumenData(col::KabeSetugoKaisyu, a) = Cell::integer(1);
        f.p.ZumenData(col::KabeSetugoSiyo, b) = Cell::integer(4);
        f.p.ZumenData(col::KabeSetugoSiyo, damper) = Cell::integer(1);
        f.p.ZumenData(col::SeisinKabeBango, damper) = Cell::integer(7);
        f.press("Option8(11)");  // class Ⅱ for the building (general method)
        f.msg.push(c.answer);
        f.press("Command5(9)");
        EXPECT_EQ(f.msg.last().defaultButton, MsgAnswer::Cancel);
        EXPECT_EQ(f.p.ZumenData.toInt(col::KabeSetugoSiyo, a), c.wallAfter);
        EXPECT_EQ(f.p.ZumenData.toInt(col::KabeSetugoSiyo, b), c.otherAfter);
        // A new class above Ⅰ clears the renovated mark of a wall, never the host of a damper.
        EXPECT_EQ(f.p.ZumenData.toInt(col::KabeSetugoKaisyu, a), c.answer == MsgAnswer::Cancel ? 1 : 0);
        EXPECT_EQ(f.p.ZumenData.toInt(col::SeisinKabeBango, damper), 7);
        EXPECT_EQ(f.p.SetugoSiyoMae[1], 2);  // brought up to date whatever the answer
    }
    // The foundation: storey 1 of a two-storey building, not storey 2.
    Session f;
    f.press("Option5(1)");
    const int s1 = f.row(kind::TairyokuKabe, 1);
    const int s2 = f.row(kind::TairyokuKabe, 2);
    f.page(4);
    f.press("Option12(12)");  // class Ⅲ
    f.msg.push(MsgAnswer::Yes);
    f.press("Command5(10)");
    EXPECT_EQ(f.p.ZumenData.toInt(col::KabeKisoSiyo, s1), 3);
    EXPECT_EQ(f.p.ZumenData.toInt(col::KabeKisoSiyo, s2), 0);
    EXPECT_EQ(f.p.KisoSiyoHanei, 3);
}

TEST(SurveyButtons, DamperDefaultsAreStoredAndReadBack) {
    Session f;
    f.page(1);
    f.press("Check1(1)");  // the damper panel
    f.press("Check3(6)");
    f.set("Text5(8)", "制震ダンパーX");
    f.set("Text5(9)", "12.5kN");  // no number: refused as the box is left, put back empty
    // Def登録 then stores what the boxes hold again: the name, and no strength.
    f.msg.clear();
    EXPECT_EQ(f.t().click("Command10(0)"), ControlTable::Result::Done);
    ASSERT_GE(f.msg.count(), 1u);
    EXPECT_EQ(f.msg.shown().front().title, "入力不適");
    EXPECT_EQ(f.store.read(kSectionSettei, "DanperBairitu", "-"), "-");
    EXPECT_EQ(f.store.read(kSectionSettei, "DanperName", "-"), "制震ダンパーX");
    EXPECT_EQ(f.c("Text5(9)").text, "");
    f.set("Text5(9)", "12.5");
    f.press("Command10(0)");
    EXPECT_EQ(f.store.read(kSectionSettei, "DanperName", "-"), "制震ダンパーX");
    EXPECT_EQ(f.store.read(kSectionSettei, "DanperBairitu", "-"), "12.5");
    EXPECT_EQ(f.store.read(kSectionSettei, "DanperBairitu1", "-"), "-");  // an empty stiffness is not stored
    f.set("Text5(8)", "");
    f.set("Text5(9)", "");
    f.press("Command10(1)");
    EXPECT_EQ(f.c("Text5(8)").text, "制震ダンパーX");
    EXPECT_EQ(f.c("Text5(9)").text, "12.5");
    EXPECT_EQ(f.c("Text5(10)").text, "");
}

// The window buttons go through the host's one call; a host without the window reports it.
TEST(SurveyButtons, WindowButtonsGoThroughTheHostsOneCall) {
    Session f;
    f.press("Command5(17)");
    f.press("Command5(2)");
    f.press("Command5(15)");
    f.t().setValue("SSTab1", 6);
    f.press("Command10(2)");
    f.press("Command4");
    ASSERT_EQ(f.host.opened.size(), 5u);
    EXPECT_EQ(f.host.opened[0].SetumeiPageNo, 10);
    EXPECT_EQ(f.host.opened[1].SetumeiPageNo, 11);
    EXPECT_EQ(f.host.opened[2].SetumeiPageNo, 12);
    EXPECT_EQ(f.host.opened[3].mado, SurveyMado::Hokokusyo);
    EXPECT_EQ(f.host.opened[3].SankozuModeNO, 2);
    EXPECT_EQ(f.host.opened[4].mado, SurveyMado::Sekeisya);
    EXPECT_EQ(f.msg.last().text, "「診断者選択」の画面は、この版には、まだ組み込まれていません。");
}

// The joint-results button needs the joint calculation and an X and a Y axis line carrying walls.
TEST(SurveyButtons, JointResultsButtonFindsTheAxisLines) {
    Session f;
    f.press("Command8(42)");
    EXPECT_EQ(f.msg.count(), 0u);  // joint calculation off: nothing
    f.press("Option8(27)");
    f.press("Command8(42)");
    EXPECT_EQ(f.msg.last().text, "通り芯が、入力されていません。");
    auto axis = [&](int kind, int no, int colour) {
        const int r = ++f.p.TorisinSu;
        f.p.TorisinData(0, r) = Cell::integer(int16_t(kind));
        f.p.TorisinData(7, r) = Cell::integer(int16_t(colour));
        f.p.TorisinData(9, r) = Cell::integer(int16_t(no));
    };
    axis(2, 1, 0);
    axis(2, 2, 2);
    axis(1, 5, 2);
    f.p.KanamonoKekkaAri = true;
    f.press("Command8(42)");
    ASSERT_EQ(f.host.opened.size(), 1u);
    EXPECT_EQ(f.host.opened[0].mado, SurveyMado::SetugoKekka);
    EXPECT_EQ(f.host.opened[0].XJikugumiNo, 2);
    EXPECT_EQ(f.host.opened[0].YJikugumiNo, 5);
    EXPECT_FALSE(f.p.KanamonoKekkaAri);
}

// A 複写 button of the wall table prepares the copy panel for its row: only defined rows other
// than its own can be the source; 複写 without a source warns and copies nothing.
TEST(SurveyButtons, CopyButtonPreparesThePanelForItsRow) {
    Session f;
    using namespace siyo;
    auto define = [&](int row, const char* kijun, const char* soto) {
        f.p.KabeSiyoData(SiyoKijunTairyoku, row) = Cell::str(kijun);
        f.p.KabeSiyoData(SiyoGaihekiYoso, row) = Cell::str(soto);
        f.p.KabeSiyoData(SiyoJikugumiYoso, row) = Cell::str("筋かい30*90");
        f.p.KabeSiyoData(SiyoNaihekiYoso, row) = Cell::str("");
    };
    define(2, "5.2", "構造用合板");
    define(3, "3.0", "モルタル");
    define(25, "0", "石膏ボード");
    f.page(1);
    f.press("Command6(3)");
    ASSERT_TRUE(f.c("Picture2(17)").visible);
    EXPECT_FALSE(f.c("Frame5(7)").visible);
    EXPECT_TRUE(f.c("Option2(73)").enabled);
    EXPECT_EQ(f.c("Option2(73)").tooltip, "構造用合板★筋かい30*90★");
    EXPECT_FALSE(f.c("Option2(74)").enabled) << "a row is never its own source";
    EXPECT_FALSE(f.c("Option2(96)").enabled) << "no base strength, no specification";
    EXPECT_EQ(f.c("Option2(96)").tooltip, "");
    EXPECT_FALSE(f.c("Option2(71)").enabled);

    f.press("Command7(55)");
    EXPECT_EQ(f.msg.last().text, "複写元が、選択されていません。");
    EXPECT_EQ(f.p.KabeSiyoData(SiyoGaihekiYoso, 3).text(), "モルタル");
    f.press("Option2(73)");
    f.msg.push(MsgAnswer::Yes);
    f.press("Command7(55)");
    EXPECT_EQ(f.p.KabeSiyoData(SiyoGaihekiYoso, 3).text(), "構造用合板");
    EXPECT_EQ(f.p.KabeSiyoData(SiyoKijunTairyoku, 3).text(), "5.2");
    EXPECT_FALSE(f.c("Picture2(17)").visible);
}

// The overview's 接合部仕様 is a mirror of the joint-specification display switch, usable only with
// the joint calculation.
TEST(SurveyButtons, JointSpecificationCheckMirrorsTheSwitch) {
    Session f;
    EXPECT_FALSE(f.c("Check概要接合部仕様").enabled);
    f.press("Option8(27)");
    f.press("Check概要接合部仕様");
    EXPECT_TRUE(f.p.SetugoSiyoHyojiChu);
    EXPECT_TRUE(f.p.display.m_hyoji_kanamonoSetugo);
    f.p.SetugoSiyoHyojiChu = false;  // switched off elsewhere
    f.s->pull();
    EXPECT_EQ(f.c("Check概要接合部仕様").value, 0);
    f.p.SetugoSiyoHyojiChu = true;
    f.press("Option8(28)");
    EXPECT_EQ(f.c("Check概要接合部仕様").value, 0) << "no joint calculation, no tick";
}

}  // namespace
}  // namespace kenmora
