// Every box of the survey pages, the attribute editor and its companion window, the board tool
// window and the settings either takes a number within a range, refusing nonsense when it is left,
// or takes a text (a name, a date, a remark). A box added later has to be one or the other.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/kankyo.h"
#include "base/messages.h"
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

// Checks the table: each text box is a number box or named among the text boxes, and a number box
// refuses a text that is no number and puts the box back; an emptied box is taken where its window
// gives empty an answer, else refused with the reason told. With KENMORA_LIST_BOXES set, prints the
// number boxes as a table (window, box, name, the correction the window makes and the range it
// refuses, whether the box may be emptied and, when not, why).
void pruefen(ControlTable& t, Messages& msg, const std::string& mado, const std::set<std::string>& texte) {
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
        if (std::getenv("KENMORA_LIST_BOXES")) {
            std::string regel;
            if (!c.suuti->hosei.empty()) regel = "correction (" + c.suuti->hosei + ")";
            if (!c.suuti->botanKyohi.empty()) regel += (regel.empty() ? "" : "; ") + ("refusal (" + c.suuti->botanKyohi + ")");
            if (suutiKyohiAri(*c.suuti))
                regel += (regel.empty() ? "" : "; ") + ("refusal (" + suutiHaniMoji(*c.suuti) + ")");
            if (regel.empty()) regel = "any number";
            const std::string kuuhaku = c.suuti->kuuhakuKa ? "空欄可" : "空欄不可（" + c.suuti->kuuhakuFuka + "）";
            std::printf("| %s | %s | %s | %s | %s |\n", mado.c_str(), c.name.c_str(), c.suuti->mei.c_str(), regel.c_str(),
                        kuuhaku.c_str());
        }
        // A box that may not be emptied says why; one that may, needs no reason.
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
        // An emptied box: refused unless the window gives empty a meaning of its own.
        if (held.empty()) continue;
        for (Control* k = &c; k; k = k->parent.empty() ? nullptr : t.find(k->parent)) k->enabled = k->visible = true;
        scripted->clear();
        ASSERT_EQ(t.setText(c.name, ""), ControlTable::Result::Done) << c.name;
        EXPECT_EQ(t.commit(), c.suuti->kuuhakuKa ? ControlTable::Result::Done : ControlTable::Result::Refused)
            << mado << " " << c.name;
        if (!c.suuti->kuuhakuKa) {
            EXPECT_EQ(c.text, held) << c.name;
        } else {
            // Taken: the box gets its text back for the boxes after it.
            ASSERT_EQ(t.setText(c.name, held), ControlTable::Result::Done) << c.name;
            EXPECT_EQ(t.commit(), ControlTable::Result::Done) << c.name;
        }
    }
    EXPECT_GT(zahlen, 0) << mado;
}

TEST(NumberBoxes, EveryBoxOfTheWindowsTakesANumberWithinARangeOrATextOnPurpose) {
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
        pruefen(s.table(), msg, "調査（main_cad）", texte);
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
        pruefen(z.t, host.msg, "属性編集（zokuseihensyu）", {"Text1(5)", "Text1(11)"});
        MemorySettingsStore store;
        Zokuseihensyu1 z1(es, store, host.msg);
        pruefen(z1.table(), host.msg, "原点移動・数値計算（zokuseihensyu1）", {"Text3(5)"});
        OffsetBord ob(es, store);
        pruefen(ob.table(), host.msg, "入力補助（OffsetBord）", {});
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
        pruefen(k.table(), msg, "環境設定（kankyo）", texte);
    }
}

}  // namespace
}  // namespace kenmora
