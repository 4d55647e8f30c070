#include "app/kankyo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/messages.h"
#include "board/kigo_keijo.h"
#include "exchange/dxf_back.h"
#include "model/project.h"
#include "model/reset.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kenmora {
namespace {

struct Fixture {
    std::unique_ptr<Project> pp = std::make_unique<Project>();
    Project& p = *pp;
    SetteiData s;
    MemorySettingsStore store;
    ScriptedMessages msg;
    std::vector<std::string> log;
    std::unique_ptr<Kankyo> k;

    Fixture() { SinkiSyokika(p, s, store, msg); }
    void open() {
        KankyoHost h;
        h.standardZoom = [this](int step) { log.push_back("zoom " + std::to_string(step)); };
        h.autoSaveTimer = [this](bool on) { log.push_back(on ? "timer on" : "timer off"); };
        h.subPanel = [this](bool on) { log.push_back(on ? "panel shown" : "panel hidden"); };
        h.roomListWidth = [this](int tw) { log.push_back("list " + std::to_string(tw)); };
        h.printers = [] { return std::vector<std::string>{"PDF", "LBP"}; };
        h.close = [this] { log.push_back("closed"); };
        k = std::make_unique<Kankyo>(p, s, store, msg, KeisanHooks{}, h);
        k->load();
    }
    ControlTable& t() { return k->table(); }
    // The user first chooses the tab that shows the control.
    void toTab(const std::string& name) {
        for (const Control* c = &t().at(name); c && !c->parent.empty(); c = &t().at(c->parent))
            if (c->parent == "SSTab1") t().setValue("SSTab1", c->name.back() == ')' ? c->name[c->name.size() - 2] - '0' : 0);
    }
    ControlTable::Result type(const std::string& box, const std::string& text) {
        toTab(box);
        return t().setText(box, text);
    }
    ControlTable::Result press(const std::string& name) {
        toTab(name);
        return t().click(name);
    }
    std::string stored(const char* key) { return store.read(kSectionSettei, key, "<none>"); }
};

// 設定 keeps what the user typed by the setting's own rule: a value within the setting's range as
// typed, one its rule corrects (吸着距離 below 50, 作図誤差 above 50 or at 0 and below, the damper
// marks below their least, the absolute value of 表示座標範囲 and 柱幅, ＤＸＦ読込文字 below 5, 斜め壁誤差
// below 0, a clear height below 1) corrected without a word, as the box is left and at 設定; the
// values reach the settings and the store.
TEST(Kankyo, EntriesAreKeptOrCorrectedByTheirRule) {
    struct Case {
        const char* box;
        const char* typed;
        const char* key;
        const char* storedText;
    };
    const Case cases[] = {
        {"Text6", "", "SakuzuGosa", "20"},          {"Text6", "35.5", "SakuzuGosa", "35.5"},
        {"Text6", "50", "SakuzuGosa", "50"},        {"Text1(0)", "50.5", "Gosa", "50"},
        {"Text1(0)", "51.5", "Gosa", "52"},         {"Text14", "10000", "HyojiZahyo", "10000"},
        {"Text1(1)", "10", "Ykiten", "10"},
        {"Text1(4)", "5", "Ybunkatu", "5"},         {"Text12(9)", "0", "NanameGosa", "0"},
        {"Text12(0)", "12", "DxfMojiSu", "12"},     {"Text11(0)", "120", "DxfHasiraHaba", "120"},
        {"Text4", "910.37", "DfGrid", "910.3"},
        {"Text12(10)", "1", "UtinoriKabeTaka1", "1"}, {"Text12(12)", "2.75", "UtinoriKabeTaka3", "2.75"},
        // Corrected by the rule.
        {"Text1(0)", "49.9", "Gosa", "50"},         {"Text1(0)", "20", "Gosa", "50"},
        {"Text1(0)", "-7", "Gosa", "50"},           {"Text6", "60", "SakuzuGosa", "50"},
        {"Text6", "-5", "SakuzuGosa", "20"},        {"Text6", "0", "SakuzuGosa", "20"},
        {"Text12(0)", "-20", "DxfMojiSu", "5"},     {"Text12(0)", "3", "DxfMojiSu", "5"},
        {"Text11(0)", "-20", "DxfHasiraHaba", "20"}, {"Text12(9)", "-3", "NanameGosa", "0"},
        // Emptied: read as 0, which both take.
        {"Text11(0)", "", "DxfHasiraHaba", "0"},     {"Text12(9)", "", "NanameGosa", "0"},
        {"Text12(10)", "0.8", "UtinoriKabeTaka1", "1"}, {"Text12(11)", "-2", "UtinoriKabeTaka2", "1"},
        {"Text14", "-12000", "HyojiZahyo", "12000"}, {"Text14", "9000", "HyojiZahyo", "10000"},
        {"Text1(1)", "3", "Ykiten", "10"},          {"Text1(2)", "99", "Ytaka", "100"},
        {"Text1(3)", "-1", "Yhaba", "100"},         {"Text1(4)", "4", "Ybunkatu", "5"},
        // A fraction in the divisions and the text limit: below 5 it is 5, else it is kept.
        {"Text1(4)", "3.5", "Ybunkatu", "5"},       {"Text1(4)", "5.5", "Ybunkatu", "5.5"},
        {"Text1(4)", "7.5", "Ybunkatu", "7.5"},     {"Text12(0)", "3.5", "DxfMojiSu", "5"},
        {"Text12(0)", "-3.5", "DxfMojiSu", "5"},    {"Text12(0)", "12.5", "DxfMojiSu", "12.5"},
        // Emptied, read as 0, which the rule corrects.
        {"Text1(0)", "", "Gosa", "50"},             {"Text14", "", "HyojiZahyo", "10000"},
        {"Text1(2)", "", "Ytaka", "100"},           {"Text1(4)", "", "Ybunkatu", "5"},
        {"Text12(0)", "", "DxfMojiSu", "5"},        {"Text12(11)", "", "UtinoriKabeTaka2", "1"},
        {"Text12(1)", "", "SyokiGosei1", ".7;1;1;1"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.open();
        ASSERT_EQ(f.type(c.box, c.typed), ControlTable::Result::Done) << c.box;
        EXPECT_EQ(f.press("Command2(0)"), ControlTable::Result::Done) << c.box << " = \"" << c.typed << "\"";
        EXPECT_EQ(f.stored(c.key), c.storedText) << c.box << " = \"" << c.typed << "\"";
        EXPECT_EQ(f.msg.count(), 0u) << c.box;
    }
}

// A typed value the setting cannot keep, and no rule of 設定 corrects, is refused with a word when
// the box is left: the box is back to what it showed, and 設定, pressed to leave it, then runs with
// that value: the settings keep what the boxes showed, never the refused text.
TEST(Kankyo, EntriesOutOfRangeAreRefusedWithAWord) {
    struct Case {
        const char* box;
        const char* typed;
        const char* mei;
    };
    const Case cases[] = {
        {"Text1(0)", "99999999999999", "吸着距離"}, {"Text6", "abc", "作図誤差"},
        {"Text14", "abc", "表示座標範囲"},           {"Text14", "-1e8", "表示座標範囲"},
        {"Text1(4)", "abc", "制震金具の記号の分割数"}, {"Text11(0)", "1e300", "ＤＸＦ出力の柱幅"},
        {"Text4", "0", "１間寸法"},                  {"Text4", "99.9", "１間寸法"},
        {"Text4", "-455", "１間寸法"},              {"Text12(9)", "abc", "斜め壁誤差"},
        {"Text12(10)", "1,5", "耐力壁内法高さ（１階）"},
        {"Text12(1)", "-3", "剛性率低減（建築基準法施行令 ２階 Ｘ方向）"}, {"Text12(8)", "1e300", "剛性率低減（略算 ３階 Ｙ方向）"},
        // Emptied, where no rule gives empty a meaning of its own.
        {"Text4", "", "１間寸法"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.open();
        const std::string shown = f.t().at(c.box).text;
        ASSERT_EQ(f.type(c.box, c.typed), ControlTable::Result::Done) << c.box;
        EXPECT_EQ(f.press("Command2(0)"), ControlTable::Result::Done) << c.box << " = \"" << c.typed << "\"";
        ASSERT_EQ(f.msg.count(), 1u) << c.box << " = \"" << c.typed << "\"";
        EXPECT_EQ(f.msg.last().title, "入力不適");
        const std::string said = *c.typed ? std::string("「") + c.mei + "」に入力された「" + c.typed + "」"
                                          : std::string("「") + c.mei + "」が、入力されていません。";
        EXPECT_NE(f.msg.last().text.find(said), std::string::npos) << f.msg.last().text;
        EXPECT_EQ(f.t().at(c.box).text, shown) << c.box;
        ASSERT_FALSE(f.log.empty()) << c.box << ": 設定 did not run";
        EXPECT_EQ(f.log.back(), "closed") << c.box;
        EXPECT_EQ(f.msg.count(), 1u) << c.box << ": " << f.msg.last().text;
        // Opened again, the box shows what it showed before the typing.
        f.open();
        EXPECT_EQ(f.t().at(c.box).text, shown) << c.box;
    }
}

// ＤＸＦ読込文字 and the damper marks' 分割数 keep a fraction from the box through the store to their
// readers: a limit of 12.5 keeps a text of 12 characters and leaves out one of 13; 7.5 divisions
// space the fill lines by the height ÷ 7.5, eight of them (7.5 rounded).
TEST(Kankyo, FractionsOfTheTextLimitAndTheDivisionsReachTheirReaders) {
    Fixture f;
    f.open();
    ASSERT_EQ(f.type("Text12(0)", "12.5"), ControlTable::Result::Done);
    ASSERT_EQ(f.type("Text1(4)", "7.5"), ControlTable::Result::Done);
    ASSERT_EQ(f.press("Command2(0)"), ControlTable::Result::Done);
    ASSERT_EQ(f.msg.count(), 0u);
    const SetteiData again = loadSettei(f.store, "");
    for (const SetteiData* s : {static_cast<const SetteiData*>(&f.s), &again}) {
        EXPECT_EQ(s->DxfMojiSu, 12.5);
        EXPECT_EQ(s->Ybunkatu, 7.5);
        std::string bytes;
        auto add = [&](std::initializer_list<const char*> lines) {
            for (const char* l : lines) bytes += std::string(l) + "\r\n";
        };
        add({"  0", "SECTION", "  2", "ENTITIES"});
        add({"  0", "TEXT", " 10", "0", " 20", "0", " 40", "250", "  1", "ABCDEFGHIJKL"});
        add({"  0", "TEXT", " 10", "0", " 20", "500", " 40", "250", "  1", "ABCDEFGHIJKLM"});
        add({"  0", "ENDSEC", "  0", "EOF"});
        const DxfBackKekka k = DxfBackYomikomi(bytes, 2, s->DxfMojiSu);
        ASSERT_TRUE(k.ok) << k.reason;
        ASSERT_EQ(k.count, 1);
        EXPECT_EQ(k.table(6, 1).text(), "ABCDEFGHIJKL");
        const auto t = seisinSankaku(0, 0, 0, s->Ykiten, s->Ytaka, s->Yhaba, s->Ybunkatu);
        ASSERT_TRUE(t);
        ASSERT_EQ(t->nuri.size(), 8u);
        for (std::size_t i = 1; i < t->nuri.size(); ++i) {
            const double step = std::hypot(t->nuri[i].x1 - t->nuri[i - 1].x1, t->nuri[i].y1 - t->nuri[i - 1].y1);
            // Along the height by height ÷ 7.5, across it by the half base ÷ 7.5.
            EXPECT_NEAR(step, std::hypot(s->Ytaka, s->Yhaba) / 7.5, 1e-9) << i;
        }
    }
}

// The auto-save interval: empty, 0 or less gives 10; any other is kept as typed, a fraction too
// (0.4 saves every 24 seconds), up to what the start-up keeps, beyond which it is refused;
// unticking stops the timer at once.
TEST(Kankyo, AutoSaveInterval) {
    const std::pair<const char*, const char*> cases[] = {{"", "10"},          {"0", "10"},   {"15", "15"},
                                                         {"32767", "32767"}, {"-5", "10"},  {"2.5", "2.5"},
                                                         {"0.4", "0.4"}};
    for (const auto& [typed, storedText] : cases) {
        Fixture f;
        f.open();
        EXPECT_FALSE(f.t().reachable("Text5"));
        f.press("Check2");
        EXPECT_EQ(f.t().at("Text5").text, "10");  // the current interval
        f.type("Text5", typed);
        f.press("Command2(0)");
        EXPECT_EQ(f.stored("JidoHozonTime"), storedText) << typed;
        EXPECT_EQ(f.stored("JidoHozonChk"), "True");
        EXPECT_EQ(f.log.front(), "timer on");
    }
    for (const char* typed : {"abc", "32768"}) {
        Fixture f;
        f.open();
        f.press("Check2");
        f.type("Text5", typed);
        // Refused and put back; 設定 then keeps the interval the box shows again.
        EXPECT_EQ(f.press("Command2(0)"), ControlTable::Result::Done) << typed;
        EXPECT_EQ(f.msg.count(), 1u) << typed;
        EXPECT_EQ(f.t().at("Text5").text, "10") << typed;
        EXPECT_EQ(f.stored("JidoHozonTime"), "10") << typed;
    }
    Fixture f;
    f.s.JidoHozonChk = true;
    f.open();
    f.press("Check2");
    f.press("Command2(0)");
    EXPECT_EQ(f.stored("JidoHozonChk"), "False");
    EXPECT_EQ(f.log.front(), "timer off");
}

// Whatever is typed, 設定 keeps only what the next start-up keeps: read back by the loader and
// written again, every number is the same, and the project holds what a new project takes from
// the store. The limits of every box are the loader's.
TEST(Kankyo, WhatSetteiStoresTheNextStartUpKeeps) {
    std::vector<std::string> boxes = {"Text4",     "Text6",     "Text1(0)",   "Text1(1)",   "Text1(2)",
                                      "Text1(3)",  "Text1(4)",  "Text12(9)",  "Text14",     "Text11(0)",
                                      "Text12(0)", "Text12(10)", "Text12(11)", "Text12(12)", "Text5"};
    for (int b = 1; b <= 8; ++b) boxes.push_back(controlName("Text12", b));
    const char* const keys[] = {"DfGrid",        "SakuzuGosa",    "Gosa",          "NanameGosa",    "Ykiten",
                                "Ytaka",         "Yhaba",         "Ybunkatu",      "HyojiZahyo",    "JidoHozonTime",
                                "DxfHasiraHaba", "DxfMojiSu",     "UtinoriKabeTaka1", "UtinoriKabeTaka2",
                                "UtinoriKabeTaka3"};
    for (const char* typed : {"1e300", "-1e300", "0.001", "-3", "2.5", "0", "abc", "1e-300", "910.37", "10000", "10"}) {
        Fixture f;
        f.open();
        f.press("Check2");
        for (const std::string& box : boxes) {
            f.type(box, typed);
            f.t().commit();
        }
        f.press("Command2(0)");
        SetteiData again = loadSettei(f.store, "");
        MemorySettingsStore rewritten;
        saveSetteiDialog(again, rewritten);
        for (const char* key : keys)
            EXPECT_EQ(rewritten.read(kSectionSettei, key, "<none>"), f.stored(key)) << key << " typed " << typed;
        EXPECT_EQ(f.p.ModuleSunpo, again.DfGrid) << typed;
        auto fresh = std::make_unique<Project>();
        ScriptedMessages quiet;
        SinkiSyokika(*fresh, again, f.store, quiet);
        EXPECT_EQ(fresh->KaiHokoKeisu, f.p.KaiHokoKeisu) << typed;
    }
    // Each box takes its upper limit, and the loader keeps it.
    const std::pair<const char*, const char*> limits[] = {
        {"Text4", "10000"},      {"Text1(1)", "10000"}, {"Text1(2)", "10000"},   {"Text1(3)", "10000"},
        {"Text1(4)", "1000"},    {"Text14", "10000000"}, {"Text11(0)", "10000"}, {"Text12(10)", "10"},
        {"Text12(9)", "10000"},  {"Text5", "32767"},     {"Text1(0)", "10000"},  {"Text12(0)", "32767"},
    };
    Fixture f;
    f.open();
    f.press("Check2");
    for (const auto& [box, text] : limits) {
        f.type(box, text);
        EXPECT_EQ(f.t().commit(), ControlTable::Result::Done) << box;
    }
    for (int b = 1; b <= 8; ++b) f.type(controlName("Text12", b), "10");
    f.press("Command2(0)");
    EXPECT_EQ(f.msg.count(), 0u);
    SetteiData again = loadSettei(f.store, "");
    EXPECT_EQ(again.DfGrid, 10000);
    EXPECT_EQ(again.Ybunkatu, 1000);
    EXPECT_EQ(again.HyojiZahyo, 1e7);
    EXPECT_EQ(again.UtinoriKabeTaka[1], 10);
    EXPECT_EQ(again.JidoHozonTime, 32767);
    EXPECT_EQ(again.Gosa, 10000);
    EXPECT_EQ(f.stored("SyokiGosei1"), "10;10;10;10");
    Fixture g;
    g.open();
    for (int b = 1; b <= 8; ++b) g.type(controlName("Text12", b), "0");
    g.press("Command2(0)");
    EXPECT_EQ(g.stored("SyokiGosei1"), ".7;.7;.7;.7");
    EXPECT_EQ(g.stored("SyokiGosei2"), "1;1;1;1");
}

// The factor boxes are shown from the project with two decimals; a 0 stores 0.7 in the building-
// code group and 1 in the simplified one, and the store keeps them without a leading zero.
TEST(Kankyo, StoreyFactorsAndTheirDefaultsText) {
    Fixture f;
    f.p.KaiHokoKeisu[2][0] = 0.85;
    f.open();
    EXPECT_EQ(f.t().at("Text12(1)").text, "0.85");
    EXPECT_EQ(f.t().at("Text12(8)").text, "1.00");
    for (int b = 1; b <= 4; ++b) f.type(controlName("Text12", b), "0");
    f.type("Text12(6)", "0");
    f.type("Text12(7)", "0.9");
    f.press("Command2(0)");
    EXPECT_EQ(f.stored("SyokiGosei1"), ".7;.7;.7;.7");
    EXPECT_EQ(f.stored("SyokiGosei2"), "1;1;.9;1");
    EXPECT_EQ(f.p.KaiHokoKeisu[3][1], 0.7);
    EXPECT_EQ(f.p.KaiHokoKeisu[2][3], 0.9);
    // The factors are saved in the data file: the project counts as changed.
    EXPECT_TRUE(f.p.HenkoAri);
}

TEST(Kankyo, HoldDownMarksAndTheirFlags) {
    Fixture f;
    f.open();
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(f.t().at(controlName("Check23", i)).text, "有");
    f.press("Check23(2)");  // class 2.8 < N <= 3.7
    EXPECT_EQ(f.t().at("Check23(2)").text, "");
    EXPECT_EQ(f.t().at("Check23(2)").back, LabelColor::of(LabelColor::Role::ButtonFace));
    f.press("Command2(0)");
    EXPECT_EQ(f.stored("HDhyojiChk"), "1;1;0;1;1;1;");
    EXPECT_EQ(f.p.HDhyojiFlag[2], 0);
}

// Settei keeps the dialog's order of questions and leaves the project's choices alone on No.
TEST(Kankyo, QuestionsOfSettei) {
    {   // One storey: no question about the wall reduction, the setting is saved all the same.
        Fixture f;
        f.open();
        EXPECT_EQ(f.t().at("Check3").value, 1);  // JokaiChk1 absent: shown as True
        f.press("Command2(0)");
        EXPECT_EQ(f.msg.count(), 0u);
        EXPECT_EQ(f.stored("JokaiChk1"), "True");
        EXPECT_FALSE(f.p.KabeItiKaisuChk);
        EXPECT_FALSE(f.p.HenkoAri);
    }
    {   // Two storeys, Yes: the survey page's option 壁位置の階数 is chosen.
        Fixture f;
        f.p.KaisuNO = 1;
        f.open();
        f.msg.push(MsgAnswer::Yes);
        f.press("Command2(0)");
        ASSERT_EQ(f.msg.count(), 1u);
        EXPECT_EQ(f.msg.last().title, "壁耐力算定方法");
        EXPECT_TRUE(f.p.KabeItiKaisuChk);
        EXPECT_TRUE(f.p.survey.Option8[29]);
        EXPECT_TRUE(f.p.HenkoAri);
    }
    {   // No keeps the project's choice; the deterioration rule asks with No as default.
        Fixture f;
        f.p.KaisuNO = 1;
        f.open();
        f.press("Check17(4)");
        f.msg.push(MsgAnswer::No);
        f.press("Command2(0)");
        ASSERT_EQ(f.msg.count(), 2u);
        EXPECT_FALSE(f.p.KabeItiKaisuChk);
        EXPECT_EQ(f.msg.last().title, "精密診断劣化低減係数");
        EXPECT_EQ(f.msg.last().defaultButton, MsgAnswer::No);
        EXPECT_FALSE(f.p.RekkaTeigenHoho);  // the default answer is No
        EXPECT_EQ(f.stored("RekkaTeigenChk"), "<none>");
    }
    {   // The table-3.1 rule: Yes takes the box and writes the key at once.
        Fixture f;
        f.open();
        f.press("Check17(5)");
        f.press("Command2(0)");
        ASSERT_EQ(f.msg.count(), 1u);
        EXPECT_EQ(f.msg.last().title, "充足率（精算法）");
        EXPECT_FALSE(f.p.Jusoku31Hoho);
        EXPECT_EQ(f.stored("Jusoku31Chk"), "False");
        EXPECT_TRUE(f.p.HenkoAri);
    }
}

// The wall-multiplier method: a project that differs from the settings asks on opening; choosing
// 壁強さ・基準耐力/１．９６kN clears the two board options, so 設定 stores 0 for them.
TEST(Kankyo, WallMultiplierMethod) {
    Fixture f;
    f.p.BairituHenkanHoho = false;
    f.p.SekkoBoardChk = 1;
    f.s.TSBairitudataChk = true;
    f.msg.push(MsgAnswer::Yes);
    f.open();
    ASSERT_EQ(f.msg.count(), 1u);
    EXPECT_EQ(f.msg.last().text,
              "壁倍率変換法で、異なっています。\r\n\r\n環境設定内容　：壁強さ・基準耐力/１．９６kN\r\n"
              "読込ＤＡＴＡ内容：壁仕様から壁倍率を算定する場合\r\n\r\n読込ＤＡＴＡ内容を優先しますか？");
    EXPECT_EQ(f.t().at("Option16(3)").value, 1);
    EXPECT_EQ(f.t().at("Check18(0)").value, 1);
    EXPECT_FALSE(f.t().reachable("Check18(2)"));
    f.press("Option16(2)");
    EXPECT_EQ(f.t().at("Check18(0)").value, 0);
    EXPECT_FALSE(f.t().reachable("Check18(0)"));
    f.press("Command2(0)");
    EXPECT_EQ(f.stored("TSBairitudataChk"), "True");
    EXPECT_EQ(f.stored("TSdataChk1"), "0");
    EXPECT_EQ(f.stored("TSdataChk2"), "0");
    EXPECT_TRUE(f.p.BairituHenkanHoho);
}

// What 設定 applies to the running program: standard zoom (even when nothing changed), the
// sub-panel, the room-name list width, the module box of the outline page; then the dialog closes.
TEST(Kankyo, SetteiAppliesAndCloses) {
    Fixture f;
    f.open();
    EXPECT_EQ(f.t().at("Combo1").items, (std::vector<std::string>{"PDF", "LBP"}));
    f.press("Option2(15)");
    EXPECT_EQ(f.t().at("Option2(15)").back, LabelColor::fromRgb(192, 255, 255));
    EXPECT_EQ(f.t().at("Option2(13)").back, LabelColor::of(LabelColor::Role::ButtonFace));
    f.type("Text4", "910");
    f.press("Check19(1)");
    f.press("Option1(3)");
    f.press("Option1(12)");
    f.press("Command2(0)");
    EXPECT_EQ(f.log, (std::vector<std::string>{"timer off", "zoom 2", "panel hidden", "list 1290", "closed"}));
    EXPECT_EQ(f.p.ModuleSunpo, 910);
    EXPECT_EQ(f.p.GridKankaku, 227.5);
    EXPECT_EQ(f.p.survey.Text11, "910");
    EXPECT_TRUE(f.p.HenkoAri);
    EXPECT_EQ(f.stored("ZoomBaiRitu"), "5");
    EXPECT_EQ(f.stored("ScaleHyoji"), "-2");
    EXPECT_EQ(f.stored("SitumeiHyoHaba"), "5");
    EXPECT_EQ(f.p.Label6.text(1), "良　い");
}

// キャンセル writes nothing but keeps a retrofit display number chosen meanwhile.
TEST(Kankyo, CancelKeepsOnlyTheRetrofitNumber) {
    Fixture f;
    f.open();
    f.type("Text6", "33");
    f.press("Option5(3)");
    f.press("Command2(1)");
    EXPECT_EQ(f.store.size(), 0u);
    EXPECT_EQ(f.p.KaisyuHyojiSitei.numberForm(), 3);
    EXPECT_TRUE(f.p.HenkoAri);
    EXPECT_EQ(f.log.back(), "closed");
}

// 一括変換 writes the clear heights into the walls of each storey, or refuses a height below 1 m.
TEST(Kankyo, IkkatuHenkan) {
    Fixture f;
    auto row = [&f](int r, int kind, int storey) {
        f.p.ZumenData(col::ZumenSyubetu, r) = Cell::integer(int16_t(kind));
        f.p.ZumenData(col::ZumenKai, r) = Cell::integer(int16_t(storey));
        f.p.ZumenData(col::KabeTaka, r) = Cell::dbl(3);
    };
    row(1, kind::TairyokuKabe, 1);
    row(2, kind::Hojosen, 1);
    row(3, kind::TairyokuKabe, 2);
    f.p.ZumenDataSu = 3;
    f.open();
    // A height below 1 m is the box's to take (設定 stores 1 for it) and 一括変換's to refuse, in its
    // own words, once for its press (even on a one-storey house); nothing changes.
    f.type("Text12(12)", "0.8");
    EXPECT_EQ(f.t().commit(), ControlTable::Result::Done);
    EXPECT_EQ(f.msg.count(), 0u);
    EXPECT_EQ(f.press("Command2(2)"), ControlTable::Result::Done);
    ASSERT_EQ(f.msg.count(), 1u);
    EXPECT_EQ(f.msg.last().text, "３階の高さが、１ｍ未満なので変更しません。");
    EXPECT_EQ(f.msg.last().title, "情報");
    EXPECT_EQ(f.msg.last().icon, MsgIcon::Information);
    EXPECT_EQ(f.t().at("Text12(12)").text, "0.8");
    EXPECT_EQ(f.p.ZumenData.num(col::KabeTaka, 3), 3);
    f.type("Text12(10)", "2.4");
    f.type("Text12(11)", "2.6");
    f.type("Text12(12)", "3");
    f.msg.push(MsgAnswer::Yes);
    f.press("Command2(2)");
    EXPECT_EQ(f.p.ZumenData.num(col::KabeTaka, 1), 2.4);
    EXPECT_EQ(f.p.ZumenData.num(col::KabeTaka, 2), 3);
    EXPECT_EQ(f.p.ZumenData.num(col::KabeTaka, 3), 2.6);
    EXPECT_TRUE(f.p.HenkoAri);
    EXPECT_EQ(f.stored("UtinoriKabeTaka1"), "<none>");  // saved only by 設定
    EXPECT_TRUE(f.log.empty());                          // the dialog stays open
}

}  // namespace
}  // namespace kenmora
