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
enum class Leer {
    Vorgabe,  // a value of its own: the step writes or uses it (1.00, 1820, 3.000, 20 …)
    Null,     // 0, which is one of the box's values
    Meldung,  // the window's own button tells it in its own words
};

// One row per group of boxes: the answer its window's step gives an emptied box, whether the box
// takes the emptied text, and in words the step, or, for a box that refuses though its step has an
// answer, why that answer is a fault.
struct LeerZeile {
    const char* mado;
    std::vector<std::string> boxes;
    Leer teil;
    bool genommen;
    const char* warum;
};

std::vector<std::string> reihe(const char* name, std::initializer_list<int> idx) {
    std::vector<std::string> v;
    for (int i : idx) v.push_back(controlName(name, i));
    return v;
}
std::vector<std::string> reihe(const char* name, int von, int bis) {
    std::vector<std::string> v;
    for (int i = von; i <= bis; ++i) v.push_back(controlName(name, i));
    return v;
}

const char* const kChosa = "調査（main_cad）";
const char* const kZokusei = "属性編集（zokuseihensyu）";
const char* const kSuuti = "属性編集・数値入力（zokuseihensyu）";  // only its own boxes; the rest as kZokusei
const char* const kZokusei1 = "原点移動・数値計算（zokuseihensyu1）";
const char* const kOffset = "入力補助（OffsetBord）";
const char* const kKankyo = "環境設定（kankyo）";

const std::vector<LeerZeile>& leerTabelle() {
    static const std::vector<LeerZeile> t = {
        // The survey pages and their panels.
        {kChosa, reihe("Text7", 0, 2), Leer::Vorgabe, true, "反映時、1 未満（空欄は 0）→ 1.00"},
        {kChosa, {"Text11"}, Leer::Vorgabe, true, "平面・印刷を開くとき、1000 以下（空欄は 0）→ 1820；柱間隔は 0.000"},
        {kChosa, {"Text8"}, Leer::Vorgabe, true, "反映時、空欄 → 1.50"},
        {kChosa, {"Text6"}, Leer::Vorgabe, true, "反映時（多雪区域）、1 未満（空欄は 0）→ 1.0"},
        {kChosa, reihe("Text3", 1, 2), Leer::Null, true, "反映時 0：壁取付タイプの制震金具なし"},
        {kChosa, {"Text3(3)"}, Leer::Null, true, "１間 ÷ 2000（空の１間で 0.000）；割る手順なし"},
        {kChosa, reihe("Text5", 9, 10), Leer::Null, true, "反映時 0：仕口タイプの制震金具なし"},
        {kChosa, reihe("Text7", {51, 52, 53, 54, 55, 56, 57, 58, 63, 64}), Leer::Null, true, "訂正欄は 0 を空欄で示し、設　　定 は 0"},
        {kChosa, reihe("Text4", {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15}), Leer::Null, true, "反映時、長さ 0"},
        {kChosa, reihe("Text2", {21, 23, 25, 27, 29}), Leer::Meldung, true, "反映時、仕様なし：その床剛性は剛性番号なし（注意）"},
        {kChosa, reihe("Text7", 3, 5), Leer::Meldung, true, "設定「階高が入力されていません。」"},
        {kChosa, reihe("Text7", {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27}), Leer::Null, true,
         "荷重 0（２・３階の表が空なら設定「荷重表が入力されていません。」）"},
        {kChosa, {"Text7(21)"}, Leer::Vorgabe, true, "反映時（精密診断法）、1 以下（空欄は 0）→ 1.00"},
        {kChosa, reihe("Text7", 44, 47), Leer::Vorgabe, true, "設定、0 → 0.7"},
        {kChosa, reihe("Text7", 28, 43), Leer::Null, true, "直接入力の面積 0"},
        {kChosa, {"Text7(59)"}, Leer::Vorgabe, true, "設定（多雪区域）、0 → 1.00"},
        {kChosa, {"Text7(70)"}, Leer::Vorgabe, true, "計　算、2 未満 → 2.00"},
        {kChosa, {"Text7(71)"}, Leer::Null, true, "計　算、勾配 0"},
        {kChosa, {"Text7(72)"}, Leer::Null, true, "設定・戻る、積雪割増荷重 0"},
        {kChosa, {"Text7(73)"}, Leer::Null, true, "計　算、軒の出 0"},
        {kChosa, {"Text7(74)"}, Leer::Vorgabe, true, "計　算、0 → 0.35"},
        {kChosa, reihe("Text7", 61, 62), Leer::Null, true, "設　定、移動量 0（両方 0 なら何もしない）"},
        // The attribute editor, editing a picked element.
        {kZokusei, reihe("Text1", {0, 1, 4}), Leer::Meldung, true, "設定・算「長さ（大きさ）が、０以下なので、処理できません。」"},
        {kZokusei, reihe("Text1", {2, 3, 9, 10, 12, 13, 14}), Leer::Null, true, "設定、0（基準点、ｵﾌｾｯﾄ、増減）"},
        {kZokusei, {"Text6"}, Leer::Vorgabe, true, "計算、角度 0、「0」を表示"},
        {kZokusei, {"Text1(15)"}, Leer::Vorgabe, true, "設定、1 未満（空欄は 0）→ 3.000"},
        {kZokusei, reihe("Text1", 16, 17), Leer::Null, true, "設定、面材要素高 0（低減なし）"},
        {kZokusei, reihe("Text1", 6, 7), Leer::Null, true, "設定、制震金具の基準耐力・剛性 0"},
        {kZokusei, {"Text1(8)"}, Leer::Null, true, "制震金具の設定、L = 0：基準耐力 0.00"},
        {kZokusei, {"Text2"}, Leer::Null, true, "設定、物置高さ 0"},
        // Numeric entry: the heights handed to the new element.
        {kSuuti, {"Text1(15)"}, Leer::Null, false,
         "入　　力は 0 m を新しい壁に渡す：内法高 0 m の壁はなく、0 と同じく拒む"},
        {kSuuti, {"Text2"}, Leer::Meldung, true, "入　　力「物置高さが　０　なので、入力できません。」"},
        // The origin move and the count calculator.
        {kZokusei1, reihe("Text1", 2, 3), Leer::Null, true, "Ｏ　Ｋ、移動量 0（両方 0 なら移動しない）"},
        {kZokusei1, reihe("Text3", 0, 4), Leer::Null, true, "合計に 0"},
        // The board tool window.
        {kOffset, {"Text1(0)"}, Leer::Meldung, true, "盤上の指示「距離が、入力されていません。」"},
        {kOffset, reihe("Text1", 1, 2), Leer::Null, true, "オフセット 0"},
        // The settings.
        {kKankyo, {"Text4"}, Leer::Null, false,
         "設定は 0 を１間寸法にする：グリッド 0 の平面は描けず、100 mm 未満と同じく拒む"},
        {kKankyo, {"Text6"}, Leer::Vorgabe, true, "設定、空欄 → 20"},
        {kKankyo, {"Text1(0)"}, Leer::Vorgabe, true, "設定、50 未満 → 50"},
        {kKankyo, {"Text1(1)"}, Leer::Vorgabe, true, "設定、10 未満 → 10"},
        {kKankyo, reihe("Text1", 2, 3), Leer::Vorgabe, true, "設定、100 未満 → 100"},
        {kKankyo, {"Text1(4)"}, Leer::Vorgabe, true, "設定、5 未満 → 5"},
        {kKankyo, {"Text5"}, Leer::Vorgabe, true, "設定、空欄・0 → 10"},
        {kKankyo, {"Text14"}, Leer::Vorgabe, true, "設定、10000 以下 → 10000"},
        {kKankyo, {"Text11(0)"}, Leer::Null, true, "設定、柱幅 0"},
        {kKankyo, {"Text12(0)"}, Leer::Vorgabe, true, "設定、5 未満 → 5"},
        {kKankyo, reihe("Text12", 1, 4), Leer::Vorgabe, true, "設定、0 → 0.7"},
        {kKankyo, reihe("Text12", 5, 8), Leer::Vorgabe, true, "設定、0 → 1"},
        {kKankyo, {"Text12(9)"}, Leer::Null, true, "設定、斜め壁誤差 0"},
        {kKankyo, reihe("Text12", 10, 12), Leer::Vorgabe, true, "設定、1 未満 → 1"},
    };
    return t;
}

// The row of a box, numeric entry's own rows first; null when the table has none.
const LeerZeile* leerZeile(const std::string& mado, const std::string& box) {
    for (const char* m : {mado.c_str(), mado == kSuuti ? kZokusei : nullptr}) {
        if (!m) continue;
        for (const LeerZeile& z : leerTabelle())
            if (z.mado == std::string(m) && std::find(z.boxes.begin(), z.boxes.end(), box) != z.boxes.end()) return &z;
    }
    return nullptr;
}

// The box and its containers opened, as its page or panel shows it.
void oeffnenFuer(ControlTable& t, Control& c) {
    for (Control* k = &c; k; k = k->parent.empty() ? nullptr : t.find(k->parent)) k->enabled = k->visible = true;
}

// Checks the table: each text box is a number box or named among the text boxes, and a number box
// refuses a text that is no number and puts the box back; an emptied box is taken or refused as
// the table of answers says, and a box that refuses it says why. With KENMORA_LIST_BOXES set,
// prints the number boxes as a table (window, box, name, the correction the window makes and the
// range it refuses, whether the box may be emptied and what an emptied box gives, or why not).
void pruefen(ControlTable& t, Messages& msg, const std::string& mado, const std::set<std::string>& texte,
             std::set<std::pair<std::string, std::string>>& gesehen) {
    auto* scripted = dynamic_cast<ScriptedMessages*>(&msg);
    ASSERT_TRUE(scripted);
    int zahlen = 0;
    for (Control& c : t.controls()) {
        if (c.kind != ControlKind::TextBox) continue;
        if (texte.count(c.name)) {
            EXPECT_FALSE(c.suuti) << mado << " " << c.name << " is a text box";
            continue;
        }
        if (!c.suuti) {
            ADD_FAILURE() << mado << " " << c.name << " takes no range and is no text box";
            continue;
        }
        ++zahlen;
        const LeerZeile* zeile = leerZeile(mado, c.name);
        if (!zeile) {
            ADD_FAILURE() << mado << " " << c.name << " has no row in the table of emptied boxes";
            continue;
        }
        gesehen.insert({zeile->mado, c.name});
        const bool eigen = zeile->mado == mado;
        if (std::getenv("KENMORA_LIST_BOXES") && eigen) {
            std::string regel;
            if (!c.suuti->hosei.empty()) regel = "correction (" + c.suuti->hosei + ")";
            if (!c.suuti->botanKyohi.empty()) regel += (regel.empty() ? "" : "; ") + ("refusal (" + c.suuti->botanKyohi + ")");
            if (suutiKyohiAri(*c.suuti))
                regel += (regel.empty() ? "" : "; ") + ("refusal (" + suutiHaniMoji(*c.suuti) + ")");
            if (regel.empty()) regel = "any number";
            const std::string kuuhaku =
                c.suuti->kuuhakuKa ? std::string("空欄可（") + zeile->warum + "）" : "空欄不可（" + c.suuti->kuuhakuFuka + "）";
            std::printf("| %s | %s | %s | %s | %s |\n", mado.c_str(), c.name.c_str(), c.suuti->mei.c_str(), regel.c_str(),
                        kuuhaku.c_str());
        }
        // The box does with an emptied text what its window's answer says: it takes it where the
        // step has an answer, unless that answer is shown to be a fault; one that refuses says why.
        EXPECT_EQ(c.suuti->kuuhakuKa, zeile->genommen) << mado << " " << c.name << ": " << zeile->warum;
        // A value of its own, or the button's own words, reach the box only through an emptied text
        // it takes; only a 0 shown to be a fault is refused.
        EXPECT_TRUE(zeile->genommen || zeile->teil == Leer::Null) << mado << " " << c.name;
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
        for (const char* weit : {"1e400", "-1e400"}) {
            oeffnenFuer(t, c);
            scripted->clear();
            ASSERT_EQ(t.setText(c.name, weit), ControlTable::Result::Done) << c.name;
            EXPECT_EQ(t.commit(), ControlTable::Result::Refused) << mado << " " << c.name << " " << weit;
            ASSERT_EQ(scripted->count(), 1u) << c.name << " " << weit;
            EXPECT_EQ(scripted->last().text, "「" + c.suuti->mei + "」に入力された「" + weit +
                                                 "」は、入力できる範囲にありません。\r\n\r\n" + naraba)
                << mado << " " << c.name;
            EXPECT_EQ(c.text, held) << c.name;
        }
        // An emptied box: taken or refused as the table says.
        auto oeffnen = [&] {
            for (Control* k = &c; k; k = k->parent.empty() ? nullptr : t.find(k->parent)) k->enabled = k->visible = true;
        };
        if (held.empty()) {
            // An empty box first given a value of its range.
            oeffnen();
            const double v = c.suuti->min > -kSuutiMugen ? c.suuti->min + (c.suuti->minHiraki ? 1 : 0) : 0;
            if (t.setText(c.name, vb::CStr(v)) != ControlTable::Result::Done || t.commit() != ControlTable::Result::Done) {
                ADD_FAILURE() << mado << " " << c.name << " takes no " << v;
                continue;
            }
        }
        const std::string vorher = c.text;
        oeffnen();
        scripted->clear();
        ASSERT_EQ(t.setText(c.name, ""), ControlTable::Result::Done) << c.name;
        EXPECT_EQ(t.commit(), zeile->genommen ? ControlTable::Result::Done : ControlTable::Result::Refused)
            << mado << " " << c.name;
        if (!zeile->genommen) {
            EXPECT_EQ(scripted->count(), 1u) << c.name;
            EXPECT_EQ(c.text, vorher) << c.name;
        }
        // The box gets its text back for the boxes after it.
        oeffnen();
        EXPECT_EQ(t.setText(c.name, held), ControlTable::Result::Done) << c.name;
        (void)t.commit();
    }
    EXPECT_GT(zahlen, 0) << mado;
}

TEST(NumberBoxes, EveryBoxOfTheWindowsTakesANumberWithinARangeOrATextOnPurpose) {
    std::set<std::pair<std::string, std::string>> gesehen;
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
        std::set<std::string> texte;
        // Names, dates, remarks and the products' names.
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 26, 28})
            texte.insert(controlName("Text2", i));
        for (int i = 0; i <= 13; ++i) texte.insert(controlName("Text1", i));
        for (int i : {48, 49, 50}) texte.insert(controlName("Text7", i));
        texte.insert("Text3(0)");
        texte.insert("Text5(8)");
        pruefen(s.table(), msg, kChosa, texte, gesehen);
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
        pruefen(z.t, host.msg, kZokusei, {"Text1(5)", "Text1(11)"}, gesehen);
        MemorySettingsStore store;
        Zokuseihensyu1 z1(es, store, host.msg);
        pruefen(z1.table(), host.msg, kZokusei1, {"Text3(5)"}, gesehen);
        OffsetBord ob(es, store);
        pruefen(ob.table(), host.msg, kOffset, {}, gesehen);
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
        std::set<std::string> texte = {"Text13"};
        for (int i = 0; i <= 10; ++i) texte.insert(controlName("Text3", i));
        pruefen(k.table(), msg, kKankyo, texte, gesehen);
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
        pruefen(z.t, host.msg, kSuuti, {"Text1(5)", "Text1(11)"}, gesehen);
    }
    // No row of the table names a box no window has.
    for (const LeerZeile& z : leerTabelle())
        for (const std::string& b : z.boxes) EXPECT_TRUE(gesehen.count({z.mado, b})) << z.mado << " " << b << " is no box";
}

}  // namespace
}  // namespace kenmora
