// The report sheet: its fill from the record and the store back, the field rules (changed mark,
// dates and eras, building age, total floor area, dependent controls, the ageing checklist), its
// commands (commit with the carry-over to the deterioration page, exit, the floor-area buttons)
// and the engineer defaults. Driven through the control table as the window drives it.
#include <gtest/gtest.h>

#include <memory>

#include "files/data_file.h"
#include "files_data_file_fixture.h"
#include "results/hokokusyo.h"
#include "results/sankozu.h"
#include "settings/settings_store.h"
#include "survey/rekka.h"

using namespace kenmora;

namespace {

struct Sheet {
    Project p = dftest::shinki();
    SetteiData settei;
    ScriptedMessages msg;
    MemorySettingsStore store;
    SurveyEnv env{p, settei, msg, {}};
    std::unique_ptr<ControlTable> table;
    std::unique_ptr<HokokusyoSheet> sheet;
    int closed = 0;

    // Opens the sheet afresh on the project's record.
    ControlTable& open() {
        sheet.reset();
        table = std::make_unique<ControlTable>("SankozuSansyo");
        sheet = std::make_unique<HokokusyoSheet>(*table, env, store);
        sheet->close = [this] { ++closed; };
        sheet->load();
        msg.clear();
        return *table;
    }
    ControlTable& t() { return *table; }
    // The page of tab k in front, as the user brings it before working on it.
    ControlTable& tab(int k) {
        table->setValue("SSTab1", k);
        return *table;
    }
    const Control& c(const std::string& name) { return table->at(name); }
    const std::string& text(const std::string& name) { return table->at(name).text; }
    int value(const std::string& name) { return table->at(name).value; }
    Cell& slot(int i) { return p.HokokusyoData.at(std::size_t(i)); }
};

std::string N(const char* base, int i) { return controlName(base, i); }

}  // namespace

// A new project: empty texts, clear boxes, the default options, "1" and 令和; the fill writes 令和
// into the era slots and nothing else; a commit stores texts, integers and one True per group.
TEST(HokokusyoRecord, NewProjectFillAndCommit) {
    Sheet s;
    s.p.HenkoAri = false;
    ControlTable& t = s.open();
    EXPECT_FALSE(s.p.HenkoAri);
    for (int i = 72; i <= 78; ++i) EXPECT_EQ(s.slot(i).text(), "令和") << i;
    EXPECT_TRUE(s.slot(3).isEmpty());
    EXPECT_EQ(s.text("Combo1"), "1");
    EXPECT_EQ(s.text("Combo調査年"), "令和");
    EXPECT_EQ(s.text("Label2(19)"), "");
    for (const char* o : {"Option2(0)", "Option2(8)", "Option2(26)", "Option3(8)", "Option5(3)", "Option5(8)", "Option6(0)"})
        EXPECT_EQ(s.value(o), 1) << o;
    EXPECT_EQ(s.value("Option3(12)"), 0);
    EXPECT_FALSE(s.c("Option3(9)").enabled);  // 調査不可: the classes are off
    EXPECT_FALSE(s.c("Text2(0)").enabled);    // no void
    EXPECT_FALSE(s.c("Check4(10)").enabled);  // presence clear: its events are off

    s.msg.push(MsgAnswer::Ok);  // nothing noted in the checklist
    s.msg.push(MsgAnswer::No);  // stays open
    t.click("Command2(0)");
    ASSERT_EQ(s.msg.count(), 2u);
    EXPECT_EQ(s.msg.shown()[0].text, "劣化度に、何ら記載がありませんので、\r\n「劣化度の調査」に、反映しません。");
    EXPECT_EQ(s.msg.shown()[1].title, "設定確認");
    EXPECT_EQ(s.closed, 0);
    EXPECT_EQ(s.slot(3), Cell::str(""));
    EXPECT_EQ(s.slot(80), Cell::integer(0));
    EXPECT_EQ(s.slot(288), Cell::boolean(true));
    EXPECT_EQ(s.slot(310), Cell::boolean(false));
    EXPECT_EQ(s.slot(329), Cell::boolean(false));
    EXPECT_EQ(s.slot(413), Cell::boolean(true));
    EXPECT_EQ(s.slot(470), Cell::boolean(true));
    EXPECT_TRUE(s.slot(39).isEmpty());  // free slots stay empty
    int groups = 0;
    for (const HokokuOptionGroup& g : hokokusyoOptionGroups()) {
        int on = 0;
        for (const HokokuSlot& sl : hokokusyoSlots())
            for (int b : g.buttons)
                if (sl.control == N(g.base.c_str(), b) && s.slot(sl.slot).text() == "True") ++on;
        EXPECT_EQ(on, g.defaultButton >= 0 ? 1 : 0) << g.base << g.buttons.front();
        ++groups;
    }
    EXPECT_EQ(groups, 32);
    // The commit changed the record: the project is marked changed.
    EXPECT_TRUE(s.p.HenkoAri);
}

// What the fill makes of stored values.
TEST(HokokusyoRecord, FillReadsTheStoredForms) {
    Sheet s;
    s.slot(16) = Cell::str("12.5");
    s.slot(17) = Cell::str("0");
    s.slot(285) = Cell::boolean(false);
    s.slot(288) = Cell::boolean(false);
    s.slot(310) = Cell::boolean(true);
    s.slot(422) = Cell::boolean(true);
    s.slot(148) = Cell::integer(0);  // presence of the exposed structure clear
    s.slot(189) = Cell::integer(1);  // but its 水浸み痕 stored ticked
    s.slot(266) = Cell::integer(1);
    s.slot(54) = Cell::str("玄関");
    s.slot(45) = Cell::str("2");
    s.slot(109) = Cell::str("1");  // Check1(29) from a text
    s.slot(110) = Cell::str("銅");
    s.open();
    EXPECT_EQ(s.text("Text1(16)"), "12.50");
    EXPECT_EQ(s.text("Text1(17)"), "0");
    EXPECT_EQ(s.value("Option2(29)"), 1);
    EXPECT_EQ(s.value("Option2(8)"), 0);
    EXPECT_EQ(s.value("Option5(20)"), 1);
    EXPECT_EQ(s.value("Option5(3)"), 0);
    EXPECT_EQ(s.value("Check4(49)"), 0);
    EXPECT_FALSE(s.c("Check4(49)").enabled);
    EXPECT_EQ(s.slot(189), Cell::integer(1));  // the record keeps it until a commit
    EXPECT_EQ(s.value("Check5(6)"), 1);
    EXPECT_EQ(s.text("Text3(4)"), "玄関");
    EXPECT_TRUE(s.c("Text3(4)").enabled);
    EXPECT_EQ(s.text("Combo1"), "2");
    EXPECT_EQ(s.text("Text1(44)"), "銅");

    Sheet o;
    o.slot(266) = Cell::integer(0);
    o.slot(54) = Cell::str("玄関");
    o.open();
    EXPECT_EQ(o.text("Text3(4)"), "");
    EXPECT_FALSE(o.c("Text3(4)").enabled);
    // No completion era stored: 平成.
    EXPECT_EQ(o.value("Option2(8)"), 1);
}

// Fill, edit, commit, write the data file, read it back, fill again: the answers come back.
TEST(HokokusyoRecord, RoundTripThroughTheDataFile) {
    Sheet s;
    s.p.HokokusyoNO = 2;
    ControlTable& t = s.open();
    t.setText("Text1(3)", "耐震　太郎");
    t.setText("Text1(15)", "一行目\r\n二行目");
    t.click("Check1(21)");
    t.click("Option2(9)");
    t.choose("Combo1", 2);
    s.tab(5).choose("Combo診断技術者登録", 1);
    t.click("Option6(2)");
    s.tab(4).click("Check4(2)");
    t.click("Check4(19)");
    s.msg.push(MsgAnswer::No);  // no carry-over
    s.msg.push(MsgAnswer::No);  // stay open
    t.click("Command2(0)");
    const std::string bytes = dftest::fileBytes(s.p);
    auto [ok, q] = dftest::readBack(bytes);
    ASSERT_TRUE(ok);
    Sheet r;
    r.p = q;
    r.open();
    EXPECT_EQ(r.text("Text1(3)"), "耐震　太郎");
    EXPECT_EQ(r.text("Text1(15)"), "一行目\r\n二行目");
    EXPECT_EQ(r.value("Check1(21)"), 1);
    EXPECT_EQ(r.value("Option2(9)"), 1);
    EXPECT_EQ(r.value("Option2(10)"), 0);
    EXPECT_EQ(r.text("Combo1"), "3");
    EXPECT_EQ(r.text("Combo診断技術者登録"), "平成");
    EXPECT_EQ(r.value("Option6(2)"), 1);
    EXPECT_EQ(r.value("Check4(19)"), 1);
    EXPECT_TRUE(r.c("Check4(19)").enabled);
}

// Only committed answers reach the record; a commit that changes only what has no rule of its own
// (an era box, the target storey, the office kind) still marks the project changed.
TEST(HokokusyoRecord, EditsReachTheRecordOnlyByTheCommit) {
    Sheet s;
    s.p.HokokusyoNO = 2;
    s.msg.push(MsgAnswer::Ok);
    s.msg.push(MsgAnswer::No);
    s.open().click("Command2(0)");
    s.p.HenkoAri = false;

    ControlTable& t = s.open();
    t.setText("Text1(3)", "編集中");
    s.msg.push(MsgAnswer::No);
    t.click("Command2(2)");  // 終　　了, No: stays open with the edit
    EXPECT_EQ(s.closed, 0);
    EXPECT_EQ(s.text("Text1(3)"), "編集中");
    s.msg.push(MsgAnswer::Yes);
    s.t().click("Command2(2)");
    EXPECT_EQ(s.closed, 1);
    EXPECT_EQ(s.slot(3), Cell::str(""));
    EXPECT_EQ(s.msg.last().text, "「報告書作成」を、終了します。\r\n\r\nよろしいですか？");

    for (auto edit : {+[](ControlTable& x) { x.choose("Combo報告年1", 1); }, +[](ControlTable& x) { x.choose("Combo1", 1); },
                      +[](ControlTable& x) { x.setValue("SSTab1", 5); x.click("Option6(1)"); }}) {
        s.p.HenkoAri = false;
        ControlTable& u = s.open();
        edit(u);
        EXPECT_FALSE(s.p.HenkoAri);
        s.msg.push(MsgAnswer::Ok);
        s.msg.push(MsgAnswer::Yes);
        u.click("Command2(0)");
        EXPECT_TRUE(s.p.HenkoAri);
    }
    // Committing what was there changes nothing.
    s.p.HenkoAri = false;
    ControlTable& u = s.open();
    s.msg.push(MsgAnswer::Ok);
    s.msg.push(MsgAnswer::Yes);
    u.click("Command2(0)");
    EXPECT_FALSE(s.p.HenkoAri);
}

// The date rules: the survey and report years, the completion year under its era, the era buttons
// and the building age.
TEST(HokokusyoRules, YearsErasAndBuildingAge) {
    Sheet s;
    ControlTable& t = s.open();
    s.p.HenkoAri = false;
    t.setText("Text1(0)", "５");
    ASSERT_EQ(s.msg.count(), 1u);
    EXPECT_EQ(s.msg.last().text, "年月日は半角数字の入力です。");
    EXPECT_EQ(s.msg.last().title, "文字の認識");
    EXPECT_EQ(s.msg.last().icon, MsgIcon::Warning);
    EXPECT_EQ(s.text("Text1(0)"), "");
    EXPECT_TRUE(s.p.HenkoAri);
    t.setText("Text1(0)", "6");
    EXPECT_EQ(s.text("Label2(4)"), " 2024 年");
    t.choose("Combo調査年", 1);
    t.setText("Text1(0)", "2");
    EXPECT_EQ(s.text("Label2(4)"), " 1990 年");
    t.setText("Text1(34)", "x");
    EXPECT_EQ(s.msg.count(), 2u);
    EXPECT_EQ(s.text("Text1(34)"), "");

    s.msg.clear();
    t.click("Option2(7)");  // 昭和
    t.setText("Text1(11)", "65");
    ASSERT_EQ(s.msg.count(), 1u);
    EXPECT_EQ(s.msg.last().text, "昭和は、６４年までです。");
    EXPECT_EQ(s.msg.last().title, "年代確認");
    EXPECT_EQ(s.text("Text1(11)"), "");
    t.setText("Text1(11)", "35");
    EXPECT_EQ(s.text("Label2(19)"), " 1960 年");
    t.click("Option2(8)");  // 平成: beyond 31
    EXPECT_EQ(s.msg.count(), 2u);
    EXPECT_EQ(s.msg.last().text, "平成は、３１年までです。");
    EXPECT_EQ(s.text("Text1(11)"), "");
    EXPECT_EQ(s.text("Label2(19)"), "");
    t.setText("Text1(11)", "35");
    EXPECT_EQ(s.msg.count(), 3u);  // 35 is beyond 平成 too
    t.click("Option2(29)");
    t.setText("Text1(11)", "35");
    EXPECT_EQ(s.text("Label2(19)"), " 2053 年");
    EXPECT_EQ(s.msg.count(), 3u);

    t.choose("Combo調査年", 0);
    t.setText("Text1(0)", "6");
    t.click("Option2(8)");
    t.setText("Text1(11)", "2");
    t.click("Command4");
    EXPECT_EQ(s.text("Text1(12)"), "34");
    t.at("Label2(19)").text.clear();
    t.setText("Text1(12)", "");
    t.click("Command4");
    EXPECT_EQ(s.text("Text1(12)"), "");
}

// The total floor area, the dependent controls, the checklist rows and their clearing.
TEST(HokokusyoRules, TotalsDependentControlsAndChecklist) {
    Sheet s;
    ControlTable& t = s.open();
    t.setText("Text1(17)", "50.5");
    t.setText("Text1(16)", "30");
    EXPECT_EQ(s.text("Text1(19)"), "80.50");
    t.setText("Text1(16)", "");
    EXPECT_EQ(s.text("Text1(19)"), "50.50");

    struct Dep {
        const char* on;
        const char* off;
        const char* box;
    } deps[] = {{"Option3(27)", "Option3(28)", "Text2(0)"},
                {"Option4(0)", "Option4(2)", "Text3(1)"},
                {"Option4(3)", "Option4(5)", "Text3(2)"}};
    for (const Dep& d : deps) {
        s.tab(d.box[4] == '2' ? 1 : 2);
        t.click(d.on);
        EXPECT_TRUE(s.c(d.box).enabled) << d.box;
        t.setText(d.box, "1.8");
        t.click(d.off);
        EXPECT_FALSE(s.c(d.box).enabled) << d.box;
        EXPECT_EQ(s.text(d.box), "") << d.box;
        EXPECT_EQ(s.c(d.box).back, LabelColor::of(LabelColor::Role::ButtonFace)) << d.box;
    }
    s.tab(1).click("Option3(6)");
    EXPECT_EQ(s.value("Option3(12)"), 1);
    EXPECT_TRUE(s.c(s.c("Option3(9)").parent).enabled);
    t.click("Option3(10)");
    t.click("Option3(7)");
    EXPECT_EQ(s.value("Option3(10)"), 0);
    EXPECT_FALSE(s.c(s.c("Option3(9)").parent).enabled);
    t.click("Option3(19)");
    EXPECT_EQ(s.value("Option3(23)"), 1);
    s.tab(0).click("Check1(28)");
    EXPECT_TRUE(s.c("Text1(40)").enabled);
    t.setText("Text1(40)", "タイル");
    t.click("Check1(28)");
    EXPECT_EQ(s.text("Text1(40)"), "");

    // The exposed structure's presence governs 49..53 and nothing of the mortar row.
    s.tab(4).click("Check4(7)");
    t.click("Check4(48)");
    t.click("Check4(8)");
    for (int e : {49, 53}) t.click(N("Check4", e));
    t.click("Check4(8)");
    for (int e = 49; e <= 53; ++e) {
        EXPECT_EQ(s.value(N("Check4", e)), 0) << e;
        EXPECT_FALSE(s.c(N("Check4", e)).enabled) << e;
    }
    EXPECT_EQ(s.value("Check4(48)"), 1);
    t.click("Check4(8)");
    for (int e = 49; e <= 53; ++e) EXPECT_TRUE(s.c(N("Check4", e)).enabled) << e;
    EXPECT_TRUE(s.c("Check4(48)").enabled);

    t.setText("Text4(1)", "手すり");
    s.msg.push(MsgAnswer::No);
    t.click("Command5");
    EXPECT_EQ(s.value("Check4(7)"), 1);
    EXPECT_EQ(s.text("Text4(1)"), "手すり");
    EXPECT_EQ(s.msg.last().text, "老朽度の書込を、初期化します。\r\n\r\nよろしいですか？");
    s.msg.push(MsgAnswer::Yes);
    t.click("Command5");
    EXPECT_EQ(s.value("Check4(7)"), 0);
    EXPECT_EQ(s.value("Check4(48)"), 0);
    EXPECT_FALSE(s.c("Check4(48)").enabled);
    EXPECT_EQ(s.text("Text4(1)"), "");
}

// Keys and selection of the text boxes, and the target-storey panel.
TEST(HokokusyoRules, EnterSelectionAndTargetStoreyPanel) {
    Sheet s;
    ControlTable& t = s.open();
    ControlEventArgs enter{ControlEvent::KeyPress, 13};
    t.fire("Text1(3)", enter);
    EXPECT_EQ(enter.key, 0);
    EXPECT_FALSE(t.hasCommand("Text1(15)", ControlEvent::KeyPress));
    auto fire = [&](ControlEvent e) {
        ControlEventArgs a{e, 0};
        t.fire("Text1(3)", a);
        return a.selectAll;
    };
    EXPECT_FALSE(fire(ControlEvent::GotFocus));
    EXPECT_FALSE(fire(ControlEvent::Click));
    s.settei.TextSentakuChk = true;
    EXPECT_TRUE(fire(ControlEvent::GotFocus));
    EXPECT_TRUE(fire(ControlEvent::Click));   // the click that enters selects
    EXPECT_FALSE(fire(ControlEvent::Click));  // the next places the caret
    EXPECT_TRUE(fire(ControlEvent::Click));
    fire(ControlEvent::LostFocus);
    EXPECT_TRUE(fire(ControlEvent::GotFocus));

    t.click("Command3(1)");
    EXPECT_TRUE(s.c("Picture2").visible);
    EXPECT_FALSE(s.c("SSTab1").enabled);
    EXPECT_EQ(t.click("Command2(0)"), ControlTable::Result::Disabled);
    t.click("Command3(0)");
    EXPECT_FALSE(s.c("Picture2").visible);
    EXPECT_TRUE(s.c("Command2(2)").enabled);
}

// 設　　定 with the ageing checklist: the comparison with the deterioration page and the carry-over
// in both building-age layouts.
TEST(HokokusyoCommands, CarryOverToTheDeteriorationPage) {
    struct Case {
        const char* what;
        int layout;                      // Option18: 0 未満, 1 以上
        std::vector<int> main;           // main-window boxes checked before
        std::vector<int> sheet;          // report-sheet boxes ticked
        bool asked;
        std::vector<int> checkedAfter;   // main boxes checked after Yes
        std::vector<int> clearAfter;
    } cases[] = {
        {"以上, all agreeing", 1, {9}, {0}, false, {9}, {}},
        {"以上, roof ticked on the page only", 1, {9, 10}, {2}, true, {10}, {9, 22}},
        {"以上, こけ of the wooden wall", 1, {}, {4, 29}, true, {12, 25}, {13}},
        {"未満, corridor with a deterioration elsewhere", 0, {}, {0, 10, 87}, true, {0, 22, 38}, {4}},
        {"未満, corridor without deterioration", 0, {}, {0, 87}, true, {0}, {38, 33}},
    };
    for (const Case& c : cases) {
        Sheet s;
        Option18Click(s.env, c.layout);
        for (int b = 0; b <= 38; ++b) Check2Set(s.env, b, 0);
        for (int b : c.main) Check2Set(s.env, b, 1);
        s.open();
        ControlTable& t = s.tab(4);
        for (int b : c.sheet) t.click(N("Check4", b));
        s.msg.clear();
        if (c.asked) s.msg.push(MsgAnswer::Yes);
        t.click("Command2(0)");
        const bool asked = !s.msg.shown().empty() && s.msg.shown()[0].title == "確認";
        EXPECT_EQ(asked, c.asked) << c.what;
        for (int b : c.checkedAfter) EXPECT_EQ(s.p.survey.Check2[b], 1) << c.what << " " << b;
        for (int b : c.clearAfter) EXPECT_EQ(s.p.survey.Check2[b], 0) << c.what << " " << b;
        EXPECT_EQ(s.msg.last().title, "設定確認") << c.what;
        if (c.asked) { EXPECT_EQ(s.msg.shown()[1].text.rfind("既に、床・耐力壁等が入力されて、", 0), 0u) << c.what; }
    }
    // The corridor's deterioration box follows the extra box the carry-over set.
    Sheet s;
    Option18Click(s.env, 0);
    s.open();
    ControlTable& t = s.tab(4);
    for (int b : {0, 10, 87}) t.click(N("Check4", b));
    s.msg.push(MsgAnswer::Yes);
    t.click("Command2(0)");
    EXPECT_TRUE(s.p.survey.enabled.Check2[33]);
    EXPECT_FALSE(s.p.survey.enabled.Check2[27]);
    // No to the carry-over still commits.
    Sheet n;
    n.open();
    ControlTable& u = n.tab(4);
    u.click("Check4(0)");
    n.msg.push(MsgAnswer::No);
    u.click("Command2(0)");
    EXPECT_EQ(n.p.survey.Check2[9], 0);
    EXPECT_EQ(n.slot(140), Cell::integer(1));
}

// The floor-area buttons by the breakdown switch and the storeys.
TEST(HokokusyoCommands, FloorAreaButtons) {
    struct Case {
        const char* what;
        bool utiwake;
        double hituyo[4], sindan[4];
        const char* t42;
        const char* t16;
        const char* t17;
        const char* t43;
        const char* t37;
    } cases[] = {
        {"rounded up", false, {0, 60, 45.1234, 0}, {0, 55, 45.1234, 0}, "", "45.13", "60.00", "", ""},
        {"exact", false, {0, 60, 45.12, 0}, {0, 55.5, 40, 0}, "", "45.12", "60.00", "", "5.12"},
        {"one storey", false, {0, 50, 0, 0}, {0, 50, 0, 0}, "", "", "50.00", "", ""},
        {"breakdown", true, {0, 61.234, 45, 20}, {0, 60, 45, 19.5}, "20.00", "45.00", "61.23", "0.50", ""},
    };
    for (const Case& c : cases) {
        Sheet s;
        s.p.UtiwakeMensekiChk = c.utiwake;
        for (int k = 1; k <= 3; ++k) {
            (c.utiwake ? s.p.UtiwakeHituyoMenseki : s.p.HituyoYukaMensekiDf)[std::size_t(k)] = c.hituyo[k];
            (c.utiwake ? s.p.UtiwakeSindanMenseki : s.p.SindanMensekiDf)[std::size_t(k)] = c.sindan[k];
        }
        ControlTable& t = s.open();
        t.setText("Text1(42)", "9");
        t.setText("Text1(18)", "3");
        t.at("Command2(3)").enabled = true;
        t.click("Command2(4)");
        t.click("Command2(3)");
        EXPECT_EQ(s.text("Text1(42)"), c.t42) << c.what;
        EXPECT_EQ(s.text("Text1(16)"), c.t16) << c.what;
        EXPECT_EQ(s.text("Text1(17)"), c.t17) << c.what;
        EXPECT_EQ(s.text("Text1(43)"), c.t43) << c.what;
        EXPECT_EQ(s.text("Text1(37)"), c.t37) << c.what;
        const double total = vb::Val(c.t42) + vb::Val(c.t16) + vb::Val(c.t17) + 3;
        EXPECT_EQ(s.text("Text1(19)"), vb::Format(total, "0.00")) << c.what;
    }
    // The corrected-area button is offered only with such areas.
    Sheet s;
    s.open();
    EXPECT_FALSE(s.c("Command2(3)").enabled);
    s.p.BalMenseki[2] = 2;
    s.open();
    EXPECT_TRUE(s.c("Command2(3)").enabled);
}

// The engineer defaults in the settings store.
TEST(HokokusyoCommands, EngineerDefaults) {
    Sheet s;
    s.p.HokokusyoNO = 2;
    s.open();
    ControlTable& t = s.tab(5);
    t.setText("Text5(14)", "市");
    t.choose("Combo受付年月日", 1);
    t.setText("Text5(0)", "事務所");
    t.click("Command1(1)");  // nothing stored yet
    EXPECT_EQ(s.text("Text5(0)"), "");
    EXPECT_EQ(s.value("Option6(0)"), 1);
    EXPECT_EQ(s.text("Combo事務所登録"), "令和");
    EXPECT_EQ(s.text("Combo受付年月日"), "令和");
    EXPECT_EQ(s.text("Text5(14)"), "市");

    t.setText("Text5(0)", "耐震設計室");
    t.setText("Text5(9)", "");
    t.setText("Text5(13)", "123");
    t.click("Option6(2)");
    t.choose("Combo診断事務所登録", 1);
    t.click("Command1(0)");
    EXPECT_EQ(s.store.read(kSectionSettei2, "Gijutu01", "?"), "耐震設計室");
    EXPECT_EQ(s.store.read(kSectionSettei2, "Gijutu10", "?"), "");
    EXPECT_EQ(s.store.read(kSectionSettei2, "Gijutu14", "?"), "123");
    EXPECT_EQ(s.store.read(kSectionSettei2, "Gijutu15", "?"), "2");
    EXPECT_EQ(s.store.read(kSectionSettei2, "Gijutu17", "?"), "平成");

    s.msg.push(MsgAnswer::Yes);
    t.click("Command2(2)");
    EXPECT_TRUE(s.slot(440).isEmpty() || s.slot(440).text().empty());
    s.open();
    ControlTable& u = s.tab(5);
    u.click("Command1(1)");
    EXPECT_EQ(s.text("Text5(0)"), "耐震設計室");
    EXPECT_EQ(s.value("Option6(2)"), 1);
    EXPECT_EQ(s.text("Combo診断事務所登録"), "平成");
    // An office kind outside 0..2 leaves the choice.
    s.store.write(kSectionSettei2, "Gijutu15", "7");
    u.click("Option6(1)");
    u.click("Command1(1)");
    EXPECT_EQ(s.value("Option6(1)"), 1);
}

// The reference window in content 2: the report form's tabs and dates, the sizes, the resize rule
// of the hearing page and the close rule's applicant labels.
TEST(HokokusyoWindow, ReportFormsResizeAndClose) {
    for (int form : {1, 2, 4}) {
        Sheet s;
        s.p.HokokusyoNO = int16_t(form);
        SankozuSansyo w(s.env, s.store, kSankozuHokokusyo);
        w.load(1, 10600);
        const Control& tabs = w.t.at("SSTab1");
        const bool tab5 = !(tabs.itemHidden.size() > 5 && tabs.itemHidden[5]);
        EXPECT_EQ(tab5, form == 2) << form;
        EXPECT_EQ(w.t.at("Text1(45)").visible, form == 2) << form;
        EXPECT_EQ(w.t.at("Text1(41)").visible, form == 4) << form;
        EXPECT_EQ(w.t.form.place.width + 135, 12600);
        EXPECT_EQ(tabs.place.height, 10600 - 1100);
    }
    Sheet s;
    SankozuSansyo w(s.env, s.store, kSankozuHokokusyo);
    w.load(1, 12000);
    EXPECT_FALSE(w.t.at("VScroll1(3)").visible);
    w.t.setValue("SSTab1", 2);
    EXPECT_TRUE(w.t.at("Picture1(9)").visible);
    EXPECT_FALSE(w.t.at("Picture1(0)").visible);
    w.resize(12465, 9000 - 330);
    EXPECT_TRUE(w.t.at("VScroll1(3)").visible);
    w.t.setValue("VScroll1(3)", 500);
    EXPECT_EQ(w.t.at("Picture1(4)").place.top, -500);
    w.resize(12465, 11000 - 330);
    EXPECT_FALSE(w.t.at("VScroll1(3)").visible);
    EXPECT_EQ(w.t.at("Picture1(4)").place.top, 0);

    s.p.HokokusyoData[3] = Cell::str("山田");
    s.p.HokokusyoData[4] = Cell::str("東京都");
    w.closeRule();
    EXPECT_EQ(s.p.Label3.text(81), "　山田");
    EXPECT_EQ(s.p.Label3.text(82), "　東京都");
    EXPECT_FALSE(moshikomiHintEnabled(s.p));
    s.p.HokokusyoData[3] = Cell::str("  ");
    EXPECT_TRUE(moshikomiHintEnabled(s.p));
}
