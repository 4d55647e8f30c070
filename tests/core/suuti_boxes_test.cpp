// Every box of the survey pages, the attribute editor and its companion window, the board tool
// window and the settings either takes a number within a range, refusing nonsense when it is left,
// or takes a text (a name, a date, a remark). A box added later has to be one or the other. An
// emptied box is held to what its window's step gives an empty box, in one table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/kankyo.h"
#include "base/messages.h"
#include "base/vb.h"
#include "board/editor_session.h"
#include "editors/genten_keisan.h"
#include "editors/offset_bord.h"
#include "editors/zokusei_session.h"
#include "model/project.h"
#include "model/reset.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "survey/survey_session.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;

struct Host final : EditorHost {
    ScriptedMessages msg;
    void beep() override {}
    Messages& messages() override { return msg; }
};

// What the step of a box's window gives the box's value when the box is emptied (read as 0 by its
// leading-number rule, or as an empty text), as the rules of each window set it.
enum class EmptyAnswer {
    OwnValue,  // a value of its own: the step writes or uses it (1.00, 1820, 3.000, 20 …)
    Null,     // 0, which is one of the box's values
    Message,  // the window's own button tells it in its own words
};

// One row per group of boxes: the answer its window's step gives an emptied box, whether the box
// takes the emptied text, and in words the step, or, for a box that refuses though its step has an
// answer, why that answer is a fault.
struct EmptyRow {
    const char* mado;
    std::vector<std::string> boxes;
    EmptyAnswer part;
    bool takenText;
    const char* why;
};

std::vector<std::string> series(const char* name, std::initializer_list<int> idx) {
    std::vector<std::string> v;
    for (int i : idx) v.push_back(controlName(name, i));
    return v;
}
std::vector<std::string> series(const char* name, int from, int to) {
    std::vector<std::string> v;
    for (int i = from; i <= to; ++i) v.push_back(controlName(name, i));
    return v;
}

const char* const kChosa = "調査（main_cad）";
const char* const kZokusei = "属性編集（zokuseihensyu）";
const char* const kSuuti = "属性編集・数値入力（zokuseihensyu）";  // only its own boxes; the rest as kZokusei
const char* const kZokusei1 = "原点移動・数値計算（zokuseihensyu1）";
const char* const kOffset = "入力補助（OffsetBord）";
const char* const kKankyo = "環境設定（kankyo）";

const std::vector<EmptyRow>& emptyTable() {
    static const std::vector<EmptyRow> t = {
        // The survey pages and their panels.
        {kChosa, series("Text7", 0, 2), EmptyAnswer::OwnValue, true, "反映時、1 未満（空欄は 0）→ 1.00"},
        {kChosa, {"Text11"}, EmptyAnswer::OwnValue, true, "平面・印刷を開くとき、1000 以下（空欄は 0）→ 1820；柱間隔は 0.000"},
        {kChosa, {"Text8"}, EmptyAnswer::OwnValue, true, "反映時、空欄 → 1.50"},
        {kChosa, {"Text6"}, EmptyAnswer::OwnValue, true, "反映時（多雪区域）、1 未満（空欄は 0）→ 1.0"},
        {kChosa, series("Text3", 1, 2), EmptyAnswer::Null, true, "反映時 0：壁取付タイプの制震金具なし"},
        {kChosa, {"Text3(3)"}, EmptyAnswer::Null, true, "１間 ÷ 2000（空の１間で 0.000）；割る手順なし"},
        {kChosa, series("Text5", 9, 10), EmptyAnswer::Null, true, "反映時 0：仕口タイプの制震金具なし"},
        {kChosa, series("Text7", {51, 52, 53, 54, 55, 56, 57, 58, 63, 64}), EmptyAnswer::Null, true, "訂正欄は 0 を空欄で示し、設　　定 は 0"},
        {kChosa, series("Text4", {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15}), EmptyAnswer::Null, true, "反映時、長さ 0"},
        {kChosa, series("Text2", {21, 23, 25, 27, 29}), EmptyAnswer::Message, true, "反映時、仕様なし：その床剛性は剛性番号なし（注意）"},
        {kChosa, series("Text7", 3, 5), EmptyAnswer::Message, true, "設定「階高が入力されていません。」"},
        {kChosa, series("Text7", {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27}), EmptyAnswer::Null, true,
         "荷重 0（２・３階の表が空なら設定「荷重表が入力されていません。」）"},
        {kChosa, {"Text7(21)"}, EmptyAnswer::OwnValue, true, "反映時（精密診断法）、1 以下（空欄は 0）→ 1.00"},
        {kChosa, series("Text7", 44, 47), EmptyAnswer::OwnValue, true, "設定、0 → 0.7"},
        {kChosa, series("Text7", 28, 43), EmptyAnswer::Null, true, "直接入力の面積 0"},
        {kChosa, {"Text7(59)"}, EmptyAnswer::OwnValue, true, "設定（多雪区域）、0 → 1.00"},
        {kChosa, {"Text7(70)"}, EmptyAnswer::OwnValue, true, "計　算、2 未満 → 2.00"},
        {kChosa, {"Text7(71)"}, EmptyAnswer::Null, true, "計　算、勾配 0"},
        {kChosa, {"Text7(72)"}, EmptyAnswer::Null, true, "設定・戻る、積雪割増荷重 0"},
        {kChosa, {"Text7(73)"}, EmptyAnswer::Null, true, "計　算、軒の出 0"},
        {kChosa, {"Text7(74)"}, EmptyAnswer::OwnValue, true, "計　算、0 → 0.35"},
        {kChosa, series("Text7", 61, 62), EmptyAnswer::Null, true, "設　定、移動量 0（両方 0 なら何もしない）"},
        // The attribute editor, editing a picked element.
        {kZokusei, series("Text1", {0, 1, 4}), EmptyAnswer::Message, true, "設定・算「長さ（大きさ）が、０以下なので、処理できません。」"},
        {kZokusei, series("Text1", {2, 3, 9, 10, 12, 13, 14}), EmptyAnswer::Null, true, "設定、0（基準点、ｵﾌｾｯﾄ、増減）"},
        {kZokusei, {"Text6"}, EmptyAnswer::OwnValue, true, "計算、角度 0、「0」を表示"},
        {kZokusei, {"Text1(15)"}, EmptyAnswer::OwnValue, true, "設定、1 未満（空欄は 0）→ 3.000"},
        {kZokusei, series("Text1", 16, 17), EmptyAnswer::Null, true, "設定、面材要素高 0（低減なし）"},
        {kZokusei, series("Text1", 6, 7), EmptyAnswer::Null, true, "設定、制震金具の基準耐力・剛性 0"},
        {kZokusei, {"Text1(8)"}, EmptyAnswer::Null, true, "制震金具の設定、L = 0：基準耐力 0.00"},
        {kZokusei, {"Text2"}, EmptyAnswer::Null, true, "設定、物置高さ 0"},
        // Numeric entry: the heights handed to the new element.
        {kSuuti, {"Text1(15)"}, EmptyAnswer::Null, false,
         "入　　力は 0 m を新しい壁に渡す：内法高 0 m の壁はなく、0 と同じく拒む"},
        {kSuuti, {"Text2"}, EmptyAnswer::Message, true, "入　　力「物置高さが　０　なので、入力できません。」"},
        // The origin move and the count calculator.
        {kZokusei1, series("Text1", 2, 3), EmptyAnswer::Null, true, "Ｏ　Ｋ、移動量 0（両方 0 なら移動しない）"},
        {kZokusei1, series("Text3", 0, 4), EmptyAnswer::Null, true, "合計に 0"},
        // The board tool window.
        {kOffset, {"Text1(0)"}, EmptyAnswer::Message, true, "盤上の指示「距離が、入力されていません。」"},
        {kOffset, series("Text1", 1, 2), EmptyAnswer::Null, true, "オフセット 0"},
        // The settings.
        {kKankyo, {"Text4"}, EmptyAnswer::Null, false,
         "設定は 0 を１間寸法にする：グリッド 0 の平面は描けず、100 mm 未満と同じく拒む"},
        {kKankyo, {"Text6"}, EmptyAnswer::OwnValue, true, "設定、空欄 → 20"},
        {kKankyo, {"Text1(0)"}, EmptyAnswer::OwnValue, true, "設定、50 未満 → 50"},
        {kKankyo, {"Text1(1)"}, EmptyAnswer::OwnValue, true, "設定、10 未満 → 10"},
        {kKankyo, series("Text1", 2, 3), EmptyAnswer::OwnValue, true, "設定、100 未満 → 100"},
        {kKankyo, {"Text1(4)"}, EmptyAnswer::OwnValue, true, "設定、5 未満 → 5"},
        {kKankyo, {"Text5"}, EmptyAnswer::OwnValue, true, "設定、空欄・0 → 10"},
        {kKankyo, {"Text14"}, EmptyAnswer::OwnValue, true, "設定、10000 以下 → 10000"},
        {kKankyo, {"Text11(0)"}, EmptyAnswer::Null, true, "設定、柱幅 0"},
        {kKankyo, {"Text12(0)"}, EmptyAnswer::OwnValue, true, "設定、5 未満 → 5"},
        {kKankyo, series("Text12", 1, 4), EmptyAnswer::OwnValue, true, "設定、0 → 0.7"},
        {kKankyo, series("Text12", 5, 8), EmptyAnswer::OwnValue, true, "設定、0 → 1"},
        {kKankyo, {"Text12(9)"}, EmptyAnswer::Null, true, "設定、斜め壁誤差 0"},
        {kKankyo, series("Text12", 10, 12), EmptyAnswer::OwnValue, true, "設定、1 未満 → 1"},
    };
    return t;
}

// The row of a box, numeric entry's own rows first; null when the table has none.
const EmptyRow* emptyRow(const std::string& mado, const std::string& box) {
    for (const char* m : {mado.c_str(), mado == kSuuti ? kZokusei : nullptr}) {
        if (!m) continue;
        for (const EmptyRow& z : emptyTable())
            if (z.mado == std::string(m) && std::find(z.boxes.begin(), z.boxes.end(), box) != z.boxes.end()) return &z;
    }
    return nullptr;
}

// The box and its containers opened, as its page or panel shows it.
void openFor(ControlTable& t, Control& c) {
    for (Control* k = &c; k; k = k->parent.empty() ? nullptr : t.find(k->parent)) k->enabled = k->visible = true;
}

// Checks the table: each text box is a number box or named among the text boxes, and a number box
// refuses a text that is no number and puts the box back; an emptied box is taken or refused as
// the table of answers says, and a box that refuses it says why. With KENMORA_LIST_BOXES set,
// prints the number boxes as a table (window, box, name, the correction the window makes and the
// range it refuses, whether the box may be emptied and what an emptied box gives, or why not).
void check(ControlTable& t, Messages& msg, const std::string& mado, const std::set<std::string>& texts,
             std::set<std::pair<std::string, std::string>>& seen) {
    auto* scripted = dynamic_cast<ScriptedMessages*>(&msg);
    ASSERT_TRUE(scripted);
    int numbers = 0;
    for (Control& c : t.controls()) {
        if (c.kind != ControlKind::TextBox) continue;
        if (texts.count(c.name)) {
            EXPECT_FALSE(c.suuti) << mado << " " << c.name << " is a text box";
            continue;
        }
        if (!c.suuti) {
            ADD_FAILURE() << mado << " " << c.name << " takes no range and is no text box";
            continue;
        }
        ++numbers;
        const EmptyRow* rowName = emptyRow(mado, c.name);
        if (!rowName) {
            ADD_FAILURE() << mado << " " << c.name << " has no row in the table of emptied boxes";
            continue;
        }
        seen.insert({rowName->mado, c.name});
        const bool own = rowName->mado == mado;
        if (std::getenv("KENMORA_LIST_BOXES") && own) {
            std::string rule;
            if (!c.suuti->hosei.empty()) rule = "correction (" + c.suuti->hosei + ")";
            if (!c.suuti->botanKyohi.empty()) rule += (rule.empty() ? "" : "; ") + ("refusal (" + c.suuti->botanKyohi + ")");
            if (suutiKyohiAri(*c.suuti))
                rule += (rule.empty() ? "" : "; ") + ("refusal (" + suutiHaniMoji(*c.suuti) + ")");
            if (rule.empty()) rule = "any number";
            const std::string kuuhaku =
                c.suuti->kuuhakuKa ? std::string("空欄可（") + rowName->why + "）" : "空欄不可（" + c.suuti->kuuhakuFuka + "）";
            std::printf("| %s | %s | %s | %s | %s |\n", mado.c_str(), c.name.c_str(), c.suuti->mei.c_str(), rule.c_str(),
                        kuuhaku.c_str());
        }
        // The box does with an emptied text what its window's answer says: it takes it where the
        // step has an answer, unless that answer is shown to be a fault; one that refuses says why.
        EXPECT_EQ(c.suuti->kuuhakuKa, rowName->takenText) << mado << " " << c.name << ": " << rowName->why;
        // A value of its own, or the button's own words, reach the box only through an emptied text
        // it takes; only a 0 shown to be a fault is refused.
        EXPECT_TRUE(rowName->takenText || rowName->part == EmptyAnswer::Null) << mado << " " << c.name;
        EXPECT_NE(c.suuti->kuuhakuKa, !c.suuti->kuuhakuFuka.empty()) << mado << " " << c.name;
        // Typed and left, as the program's own settings would not: the table judges it.
        // (the box and its containers opened for it, as its page or panel shows it)
        const std::string held = c.text;
        for (Control* k = &c; k; k = k->parent.empty() ? nullptr : t.find(k->parent)) k->enabled = k->visible = true;
        scripted->clear();
        ASSERT_EQ(t.setText(c.name, "x1"), ControlTable::Result::Done) << c.name;
        EXPECT_EQ(t.commit(), ControlTable::Result::Refused) << mado << " " << c.name;
        EXPECT_EQ(scripted->count(), 1u) << c.name;
        EXPECT_EQ(c.text, held) << c.name;
        // Every refusal says what the box takes: its range, and where the window corrects a value
        // beyond a side, that correction too (a number beyond every double is refused even there).
        const std::string hani = suutiUkeruHaniMoji(*c.suuti);
        EXPECT_FALSE(hani.empty()) << mado << " " << c.name << " names no range";
        const bool aki = c.suuti->min <= -kSuutiMugen || c.suuti->max >= kSuutiMugen;
        const std::string naraba = hani + "の" + (c.suuti->seisu ? "整数" : "数値") + "を入力してください。" +
                                   (aki && !c.suuti->hosei.empty() ? "\r\n（" + c.suuti->hosei + "）" : "");
        if (scripted->count()) {
            const std::string& said = scripted->last().text;
            EXPECT_EQ(said.substr(said.size() - std::min(naraba.size(), said.size())), naraba) << mado << " " << c.name;
        }
        for (const char* farOff : {"1e400", "-1e400"}) {
            openFor(t, c);
            scripted->clear();
            ASSERT_EQ(t.setText(c.name, farOff), ControlTable::Result::Done) << c.name;
            EXPECT_EQ(t.commit(), ControlTable::Result::Refused) << mado << " " << c.name << " " << farOff;
            ASSERT_EQ(scripted->count(), 1u) << c.name << " " << farOff;
            EXPECT_EQ(scripted->last().text, "「" + c.suuti->mei + "」に入力された「" + farOff +
                                                 "」は、入力できる範囲にありません。\r\n\r\n" + naraba)
                << mado << " " << c.name;
            EXPECT_EQ(c.text, held) << c.name;
        }
        // An emptied box: taken or refused as the table says.
        auto openWith = [&] {
            for (Control* k = &c; k; k = k->parent.empty() ? nullptr : t.find(k->parent)) k->enabled = k->visible = true;
        };
        if (held.empty()) {
            // An empty box first given a value of its range.
            openWith();
            const double v = c.suuti->min > -kSuutiMugen ? c.suuti->min + (c.suuti->minHiraki ? 1 : 0) : 0;
            if (t.setText(c.name, vb::CStr(v)) != ControlTable::Result::Done || t.commit() != ControlTable::Result::Done) {
                ADD_FAILURE() << mado << " " << c.name << " takes no " << v;
                continue;
            }
        }
        const std::string prior = c.text;
        openWith();
        scripted->clear();
        ASSERT_EQ(t.setText(c.name, ""), ControlTable::Result::Done) << c.name;
        EXPECT_EQ(t.commit(), rowName->takenText ? ControlTable::Result::Done : ControlTable::Result::Refused)
            << mado << " " << c.name;
        if (!rowName->takenText) {
            EXPECT_EQ(scripted->count(), 1u) << c.name;
            EXPECT_EQ(c.text, prior) << c.name;
        }
        // The box gets its text back for the boxes after it.
        openWith();
        EXPECT_EQ(t.setText(c.name, held), ControlTable::Result::Done) << c.name;
        (void)t.commit();
    }
    EXPECT_GT(numbers, 0) << mado;
}

TEST(NumberBoxes, EveryBoxOfTheWindowsTakesANumberWithinARangeOrATextOnPurpose) {
    std::set<std::pair<std::string, std::string>> seen;
    // The survey pages.
    {
        auto p = std::make_unique<Project>();
        SetteiData settei;
        ScriptedMessages msg;
        MemorySettingsStore store;
        SinkiSyokika(*p, settei, store, msg);
        HeadlessSurveyHost host{msg};
        const fs::path dir = fs::temp_directory_path() / "kenmora-number-boxes";
        SurveySession s(*p, settei, msg, KeisanHooks{}, host, ProgramFolders{dir / "user", dir / "res"}, &store);
        std::set<std::string> texts;
        // Names, dates, remarks and the products' names.
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 26, 28})
            texts.insert(controlName("Text2", i));
        for (int i = 0; i <= 13; ++i) texts.insert(controlName("Text1", i));
        for (int i : {48, 49, 50}) texts.insert(controlName("Text7", i));
        texts.insert("Text3(0)");
        texts.insert("Text5(8)");
        check(s.table(), msg, kChosa, texts, seen);
    }
    // The attribute editor, its companion window and the board tool window.
    {
        Project p;
        SetteiData settei;
        Host host;
        EditorSession es{p, settei, host};
        ZokuseiKioku kioku;
        const fs::path dir = fs::temp_directory_path() / "kenmora-number-boxes";
        ZokuseiSession z(es, kioku, host.msg, ProgramFolders{dir, dir / "none"});
        check(z.t, host.msg, kZokusei, {"Text1(5)", "Text1(11)"}, seen);
        MemorySettingsStore store;
        Zokuseihensyu1 z1(es, store, host.msg);
        check(z1.table(), host.msg, kZokusei1, {"Text3(5)"}, seen);
        OffsetBord ob(es, store);
        check(ob.table(), host.msg, kOffset, {}, seen);
    }
    // The settings.
    {
        auto p = std::make_unique<Project>();
        SetteiData s;
        MemorySettingsStore store;
        ScriptedMessages msg;
        SinkiSyokika(*p, s, store, msg);
        KankyoHost h;
        h.printers = [] { return std::vector<std::string>{}; };
        Kankyo k(*p, s, store, msg, KeisanHooks{}, h);
        k.load();
        std::set<std::string> texts = {"Text13"};
        for (int i = 0; i <= 10; ++i) texts.insert(controlName("Text3", i));
        check(k.table(), msg, kKankyo, texts, seen);
    }
    // The attribute editor in numeric entry, whose heights go to the element it places.
    {
        Project p;
        p.display.NyuryokuMode = 1;
        p.display.ToolNo = 35;
        SetteiData settei;
        Host host;
        EditorSession es{p, settei, host};
        ZokuseiKioku kioku;
        const fs::path dir = fs::temp_directory_path() / "kenmora-number-boxes";
        ZokuseiSession z(es, kioku, host.msg, ProgramFolders{dir, dir / "none"});
        check(z.t, host.msg, kSuuti, {"Text1(5)", "Text1(11)"}, seen);
    }
    // No row of the table names a box no window has.
    for (const EmptyRow& z : emptyTable())
        for (const std::string& b : z.boxes) EXPECT_TRUE(seen.count({z.mado, b})) << z.mado << " " << b << " is no box";
}

}  // namespace
}  // namespace kenmora
