// The companion window: the origin move's limit, question and move, its board pick and closing,
// and the count calculator.
#include <gtest/gtest.h>

#include "base/messages.h"
#include "board/editor_session.h"
#include "editors/genten_keisan.h"
#include "editors_layout_check.h"
#include "model_row_fixture.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

using namespace kenmora;
using kenmora::testing::addRow;

namespace {

struct Host final : EditorHost {
    ScriptedMessages msg;
    std::vector<std::string> opened;
    void beep() override {}
    Messages& messages() override { return msg; }
    void openWindow(std::string_view name, int page) override { opened.push_back(std::string(name) + " " + std::to_string(page)); }
};

struct Mado {
    Project p;
    SetteiData settei;
    Host host;
    EditorSession s{p, settei, host};
    MemorySettingsStore store;
    Zokuseihensyu1 w{s, store, host.msg};
    Mado() {
        p.SeiriKanoChk = true;
        p.display.HyojiKai = 1;
        s.Option1Click(0);
        s.Option3Click(1);
        s.Option2Click(6);
        addRow(p, kind::Hojosen, 0, 0, 910, 0, 1);
        addRow(p, kind::Hojosen, 0, 0, 910, 0, 2);
    }
    ControlTable& t() { return w.table(); }
    // The Edit menu's origin move, its window opened as the host is asked.
    void openWith(bool zenKai = false) {
        s.menu(zenKai ? "m_hensyu_gentenIDO_ido_All" : "m_hensyu_gentenIDO_ido_Only");
        ASSERT_EQ(host.opened.back(), "zokuseihensyu1 1");
        w.load(1, 0, 0);
    }
    double x1(int row) const { return p.ZumenData.num(col::ZumenX1, row); }
};

}  // namespace

// A move of more than 15 m is refused by Ｏ　Ｋ in the window's own words, once for its press: the
// box takes the number as it is left, without a word; nothing moves and the window stays open. A
// move within the limit is asked, then made.
TEST(GentenIdoMado, MovesOfMoreThan15mAreRefusedOnceAndTheWindowStaysOpen) {
    struct PickCase {
        const char* box;
        const char* typed;
        const char* message;  // nullptr: taken
    };
    const char* const kMax = "１回に移動できる最大値は 15m 迄です。";
    const PickCase pickCases[] = {
        {"Text1(2)", "15000", nullptr},  {"Text1(3)", "-15000", nullptr}, {"Text1(2)", "15000.1", kMax},
        {"Text1(3)", "-15000.1", kMax},  {"Text1(2)", "1e9", kMax},
    };
    for (const PickCase& f : pickCases) {
        Mado m;
        m.openWith();
        m.t().setText(f.box, f.typed);
        EXPECT_EQ(m.t().commit(), ControlTable::Result::Done) << f.typed;
        EXPECT_EQ(m.host.msg.count(), 0u) << f.typed;
        if (f.message) {
            EXPECT_EQ(m.t().click("Command1(0)"), ControlTable::Result::Done);
            ASSERT_EQ(m.host.msg.count(), 1u) << f.typed;
            EXPECT_EQ(m.host.msg.last().text, f.message);
            EXPECT_EQ(m.host.msg.last().title, "注意");
            EXPECT_EQ(m.host.msg.last().icon, MsgIcon::Warning);
            EXPECT_EQ(m.t()[f.box].text, f.typed);  // there for its correction
            EXPECT_TRUE(m.w.Zokusei1HyojiChu);
            EXPECT_FALSE(m.p.HenkoAri);
            EXPECT_EQ(m.x1(1), 0);
            // Typed, and Ｏ　Ｋ pressed at once (the press ends the entry): said once as well.
            m.host.msg.clear();
            m.t().setText(f.box, std::string(f.typed) + "0");
            EXPECT_EQ(m.t().click("Command1(0)"), ControlTable::Result::Done);
            EXPECT_EQ(m.host.msg.count(), 1u) << f.typed;
            EXPECT_EQ(m.x1(1), 0);
        } else {
            m.host.msg.push(MsgAnswer::Yes);
            m.t().click("Command1(0)");
            ASSERT_EQ(m.host.msg.count(), 1u) << f.typed;
            EXPECT_EQ(m.host.msg.last().title, "確認");
            EXPECT_EQ(m.host.msg.last().defaultButton, MsgAnswer::No);
            EXPECT_FALSE(m.w.Zokusei1HyojiChu);
        }
    }
}

// The question shows the numbers the move applies; a text that is no number ("1,000", "455.5mm")
// is refused as its box is left, and Ｏ　Ｋ does not run then.
TEST(GentenIdoMado, TheQuestionShowsTheNumbersTheMoveApplies) {
    struct PickCase {
        const char* x;
        const char* y;
        const char* shown;
        double moved;
    };
    const PickCase pickCases[] = {
        {" 455.5 ", "0", "原点を移動します。\r\nＸ方向：　455.5\r\nＹ方向：　0\r\n\r\nよろしいですか？", -455.5},
        {"-910", "1e3", "原点を移動します。\r\nＸ方向：　-910\r\nＹ方向：　1000\r\n\r\nよろしいですか？", 910},
    };
    for (const PickCase& f : pickCases) {
        Mado m;
        m.openWith();
        m.t().setText("Text1(2)", f.x);
        m.t().setText("Text1(3)", f.y);
        m.host.msg.push(MsgAnswer::Yes);
        m.t().click("Command1(0)");
        ASSERT_EQ(m.host.msg.count(), 1u);
        EXPECT_EQ(m.host.msg.last().text, f.shown);
        EXPECT_EQ(m.x1(1), f.moved);
    }
    for (const char* typed : {"1,000", "455.5mm"}) {
        Mado m;
        m.openWith();
        const std::string held = m.t()["Text1(2)"].text;
        m.t().setText("Text1(2)", typed);
        // Refused as Ｏ　Ｋ leaves the box; Ｏ　Ｋ then asks with what the boxes hold again, and No
        // moves nothing.
        m.host.msg.push(MsgAnswer::Ok);
        m.host.msg.push(MsgAnswer::No);
        EXPECT_EQ(m.t().click("Command1(0)"), ControlTable::Result::Done) << typed;
        ASSERT_EQ(m.host.msg.count(), 2u);
        const MessageRequest& refusal = m.host.msg.shown()[0];
        EXPECT_EQ(refusal.title, "入力不適");
        EXPECT_NE(refusal.text.find(std::string("「移動量 Ｘ座標(mm)」に入力された「") + typed + "」は、数値ではありません。"),
                  std::string::npos);
        // It names what Ｏ　Ｋ moves by.
        EXPECT_NE(refusal.text.find("-15000 mm 以上 15000 mm 以下の数値を入力してください。\r\n（空欄 → 0）"), std::string::npos)
            << refusal.text;
        EXPECT_EQ(m.host.msg.last().text, "原点を移動します。\r\nＸ方向：　" + held + "\r\nＹ方向：　0\r\n\r\nよろしいですか？");
        EXPECT_EQ(m.x1(1), 0);
        // The box is back to what it held, rather than move by the text's leading number.
        EXPECT_EQ(m.t()["Text1(2)"].text, held);
    }
}

TEST(GentenIdoMado, YesMovesTheShownStoreyOrAllNoAndZeroMoveNothing) {
    {
        Mado m;
        m.openWith();
        m.t().setText("Text1(2)", "1000");
        m.host.msg.push(MsgAnswer::Yes);
        m.t().click("Command1(0)");
        EXPECT_EQ(m.x1(1), -1000);  // to smaller x
        EXPECT_EQ(m.x1(2), 0);      // storey 2 is not shown
        EXPECT_TRUE(m.p.HenkoAri);
        EXPECT_TRUE(m.w.GentenIdoAri);
        EXPECT_TRUE(m.s.ido.m_hensyu_gentenIDO_modosu);
    }
    {
        Mado m;
        m.openWith(true);
        m.t().setText("Text1(2)", "1000");
        m.host.msg.push(MsgAnswer::Yes);
        m.t().click("Command1(0)");
        EXPECT_EQ(m.x1(1), -1000);
        EXPECT_EQ(m.x1(2), -1000);
    }
    for (const auto& [x, answer] : {std::pair{"1000", MsgAnswer::No}, std::pair{"0", MsgAnswer::Yes}}) {
        Mado m;
        m.p.IdoDeltaX = 7;
        m.openWith();
        m.t().setText("Text1(2)", x);
        m.host.msg.push(answer);
        m.t().click("Command1(0)");
        EXPECT_EQ(m.x1(1), 0);
        EXPECT_FALSE(m.p.HenkoAri);
        EXPECT_EQ(m.p.IdoDeltaX, 7);  // what 前に戻す would take back is kept
        EXPECT_FALSE(m.w.Zokusei1HyojiChu);
        EXPECT_FALSE(m.s.ido.m_hensyu_gentenIDO_modosu);
    }
}

TEST(GentenIdoMado, ThePickClosesTheWindowAndTheBoardReopensItWithThePoint) {
    Mado m;
    m.openWith();
    m.t().click("Command1(2)");
    EXPECT_FALSE(m.w.Zokusei1HyojiChu);
    EXPECT_TRUE(m.s.ido.GentenBordSitei);
    EXPECT_EQ(m.s.controls["Panel1"].caption, "新しい原点の位置を指定");
    EXPECT_EQ(m.s.controls["Panel2"].caption, "原点移動");
    m.host.opened.clear();
    m.s.mouseDown(1, false, 455.06, -910.09);
    ASSERT_EQ(m.host.opened, std::vector<std::string>{"zokuseihensyu1 1"});
    m.w.load(1, 0, 0);
    EXPECT_EQ(m.t()["Text1(2)"].text, "455");
    EXPECT_EQ(m.t()["Text1(3)"].text, "-910");
    EXPECT_FALSE(m.s.ido.GentenBordSitei);
    m.host.msg.push(MsgAnswer::Yes);
    m.t().click("Command1(0)");
    EXPECT_EQ(m.x1(1), -455);
}

TEST(GentenIdoMado, ClosingChoosesTheToolAgainAndOffersUndoOnlyForAMoveNotTakenBack) {
    Mado m;
    m.s.Option2Click(3);
    m.openWith();
    m.t().setText("Text1(2)", "100");
    m.host.msg.push(MsgAnswer::Yes);
    m.t().click("Command1(0)");
    EXPECT_EQ(m.p.display.ToolNo, 3);
    EXPECT_TRUE(m.s.ido.m_hensyu_gentenIDO_modosu);
    m.s.menu("m_hensyu_gentenIDO_modosu");
    EXPECT_EQ(m.x1(1), 0);
    // Opened and cancelled after the undo: a second undo would move the drawing again.
    m.openWith();
    m.t().click("Command1(1)");
    EXPECT_FALSE(m.s.ido.m_hensyu_gentenIDO_modosu);
    EXPECT_EQ(m.s.ido.Zokusei1Mode, 0);
}

TEST(GentenIdoMado, PlacesDefaultRememberedAndBesideTheEditor) {
    Mado m;
    EXPECT_EQ(m.w.load(1, 300, 500), (MadoBasyo{1400, 1600}));
    EXPECT_EQ(m.t().form.text, "原点移動");
    EXPECT_EQ(m.t().form.place.width, 4035);
    EXPECT_EQ(m.t().form.place.height, 1620);
    m.w.closing(2000, 70000);
    EXPECT_EQ(m.w.load(1, 300, 500), (MadoBasyo{2000, 70000}));
    m.w.closing(2000, 70000);
    EXPECT_EQ(m.w.load(3, 300, 500, 900, 1000, 6000), (MadoBasyo{900, 7100}));
    EXPECT_EQ(m.t().form.text, "数値計算");
    EXPECT_EQ(m.t().form.place.width, 2700);
    EXPECT_EQ(m.t().form.place.height, 2550);
    EXPECT_TRUE(m.t().shown("Text3(5)"));
    EXPECT_FALSE(m.t().shown("Text1(2)"));
    EXPECT_FALSE(m.t().shown("Command1(0)"));
}

TEST(GentenIdoMado, EveryControlLiesInsideItsContainerOnBothPages) {
    Mado m;
    for (int mode : {1, 3}) {
        m.w.load(mode, 0, 0);
        kenmora::testing::layoutCheck(m.t(), "page " + std::to_string(mode));
    }
}

TEST(Keisan, TheTotalIsTheSumOfTheLeadingNumbers) {
    struct PickCase {
        std::array<const char*, 5> boxes;
        const char* total;
    };
    const PickCase pickCases[] = {
        {{"12.5", "", "", "7", ""}, "19.5"},
        {{"0.1", "0.2", "", "", ""}, "0.3"},
        {{"-910", "455", "1", " 3 ", "1e2"}, "-351"},
        {{"", "0", "", "", ""}, "0"},
    };
    for (const PickCase& f : pickCases) {
        Mado m;
        m.w.load(3, 0, 0);
        for (int i = 0; i < 5; ++i) m.t().setText(controlName("Text3", i), f.boxes[std::size_t(i)]);
        EXPECT_EQ(m.t()["Text3(5)"].text, f.total);
        EXPECT_TRUE(m.t()["Text3(5)"].locked);
        // CL empties every box, the total too, and the window stays.
        m.t().click("Command1(3)");
        for (int i = 0; i <= 5; ++i) EXPECT_EQ(m.t()[controlName("Text3", i)].text, "") << i;
        EXPECT_TRUE(m.w.Zokusei1HyojiChu);
    }
    // A text that is no number is refused as its box is left, and counts nothing; what was typed
    // into the next box then counts.
    {
        Mado m;
        m.w.load(3, 0, 0);
        m.t().setText("Text3(0)", "12.5");
        m.t().setText("Text3(1)", "3mm");
        EXPECT_EQ(m.t().setText("Text3(2)", "1"), ControlTable::Result::Done);
        EXPECT_EQ(m.t()["Text3(1)"].text, "");
        EXPECT_EQ(m.t()["Text3(2)"].text, "1");
        EXPECT_EQ(m.t()["Text3(5)"].text, "13.5");
        EXPECT_EQ(m.host.msg.count(), 1u);
    }
    // Every opening starts empty.
    Mado m;
    m.w.load(3, 0, 0);
    m.t().setText("Text3(0)", "5");
    m.w.closing(0, 0);
    m.w.load(3, 0, 0);
    EXPECT_EQ(m.t()["Text3(0)"].text, "");
}
