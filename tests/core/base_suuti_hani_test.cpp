// Number boxes: what a typed text is, and a typed value judged when the box is left — refused with
// a word and put back, or taken.
#include "base/suuti_hani.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/controls.h"
#include "base/messages.h"

namespace kenmora {
namespace {

TEST(SuutiHani, AWholeNumberIsAllThatIsTaken) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"2.9", 2.9},   {" -2.9 ", -2.9}, {"+3", 3},          {".5", 0.5},      {"5.", 5},
        {"1e9", 1e9},   {"1E-2", 0.01},   {"abc", {}},        {"2.9m", {}},     {"1,000", {}},
        {"", {}},       {"-", {}},        {".", {}},          {"1e", {}},       {"２．９", {}},
        {"1 2", {}},    {"0x10", {}},     {"--1", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(suutiYomu(c.text), c.value) << c.text;
    // Beyond the largest number is beyond every range, not the 0 the lenient reading gives.
    EXPECT_TRUE(std::isinf(*suutiYomu("1e999")));
    EXPECT_LT(*suutiYomu("-1e999"), 0);
    // So is a number written out with more digits than a double reaches; one below the least
    // double is 0.
    const std::string k400 = "1" + std::string(400, '0');
    EXPECT_TRUE(std::isinf(*suutiYomu(k400)));
    EXPECT_LT(*suutiYomu("-" + k400 + ".5"), 0);
    EXPECT_EQ(*suutiYomu("0." + std::string(400, '0') + "1"), 0);
}

TEST(SuutiHani, TheRefusalNamesTheBoxAndItsRange) {
    const SuutiHani takasa = suutiHaniUe("２階の階高", 0, 10, "m");
    EXPECT_FALSE(suutiHaniChk(takasa, "2.9"));
    EXPECT_FALSE(suutiHaniChk(takasa, "10"));
    // Empty is no number, unless the window gives it a meaning (the panel's own check tells it).
    ASSERT_TRUE(suutiHaniChk(takasa, ""));
    EXPECT_EQ(suutiHaniChk(takasa, " ")->text,
              "「２階の階高」が、入力されていません。\r\n\r\n0 m より大きく 10 m 以下の数値を入力してください。");
    EXPECT_FALSE(suutiHaniChk(kuuhakuKa(takasa), ""));
    for (const char* bad : {"-2.9", "0", "10.01", "1e9"}) {
        const auto r = suutiHaniChk(takasa, bad);
        ASSERT_TRUE(r) << bad;
        EXPECT_EQ(r->text, std::string("「２階の階高」に入力された「") + bad +
                               "」は、入力できる範囲にありません。\r\n\r\n0 m より大きく 10 m 以下の数値を入力してください。");
        EXPECT_EQ(r->title, "入力不適");
        EXPECT_EQ(r->icon, MsgIcon::Warning);
    }
    const auto abc = suutiHaniChk(takasa, "abc");
    ASSERT_TRUE(abc);
    EXPECT_EQ(abc->text, "「２階の階高」に入力された「abc」は、数値ではありません。\r\n\r\n0 m より大きく 10 m 以下の数値を入力してください。");
    // A long text is repeated by its first 20 characters, so that the message stays whole on the screen.
    const std::string lang = std::string(190, '9');
    ASSERT_TRUE(suutiHaniChk(takasa, lang));
    EXPECT_EQ(suutiHaniChk(takasa, lang)->text, "「２階の階高」に入力された「" + std::string(20, '9') +
                                                    "…」は、入力できる範囲にありません。\r\n\r\n0 m より大きく 10 m 以下の数値を入力してください。");
    EXPECT_NE(suutiHaniChk(takasa, "１２３４５６７８９０１２３４５６７８９０")->text.find("「１２３４５６７８９０１２３４５６７８９０」"),
              std::string::npos);  // 20 characters, not bytes
    EXPECT_NE(suutiHaniChk(takasa, "１２３４５６７８９０１２３４５６７８９０１")->text.find("「１２３４５６７８９０１２３４５６７８９０…」"),
              std::string::npos);

    SuutiHani bunkatu = suutiHani("分割数", 5, 1000);
    bunkatu.seisu = true;
    bunkatu.kuuhakuKa = false;
    EXPECT_FALSE(suutiHaniChk(bunkatu, "12"));
    ASSERT_TRUE(suutiHaniChk(bunkatu, "12.5"));
    EXPECT_NE(suutiHaniChk(bunkatu, "12.5")->text.find("5 以上 1000 以下の整数を入力してください。"), std::string::npos);
    ASSERT_TRUE(suutiHaniChk(bunkatu, " "));
    EXPECT_EQ(suutiHaniChk(bunkatu, " ")->text, "「分割数」が、入力されていません。\r\n\r\n5 以上 1000 以下の整数を入力してください。");

    // A side the window corrects itself takes every number; only one beyond every double is
    // refused there. The refusal names what the box takes: the range the window keeps a value in
    // as it is, and the correction beyond it (3 is taken as 2.5: a refusal of 1e999 that named no
    // range left the user guessing).
    const SuutiHani sekisetu = hoseiTuki(suutiHani("最深積雪", 1, 2.5, "m"), "1 未満 → 1.0、2.5 超 → 2.5", true, true);
    for (const char* typed : {"11", "0.5", "-3", "1e300"}) EXPECT_FALSE(suutiHaniChk(sekisetu, typed)) << typed;
    const std::string sekisetuHani = "1 m 以上 2.5 m 以下の数値を入力してください。\r\n（1 未満 → 1.0、2.5 超 → 2.5）";
    for (const char* typed : {"1e999", "-1e999"}) {
        ASSERT_TRUE(suutiHaniChk(sekisetu, typed)) << typed;
        EXPECT_EQ(suutiHaniChk(sekisetu, typed)->text,
                  std::string("「最深積雪」に入力された「") + typed + "」は、入力できる範囲にありません。\r\n\r\n" + sekisetuHani);
    }
    EXPECT_EQ(suutiHaniChk(sekisetu, "abc")->text,
              "「最深積雪」に入力された「abc」は、数値ではありません。\r\n\r\n" + sekisetuHani);
    EXPECT_FALSE(suutiKyohiAri(sekisetu));
    EXPECT_EQ(suutiHaniMoji(sekisetu), "");
    EXPECT_EQ(suutiUkeruHaniMoji(sekisetu), "1 m 以上 2.5 m 以下");
    const SuutiHani koya = hoseiTuki(suutiHani("物置内法平均高", 0, 2100, "mm"), "2100 超 → 2100", false, true);
    EXPECT_FALSE(suutiHaniChk(koya, "2500"));
    ASSERT_TRUE(suutiHaniChk(koya, "-1"));
    EXPECT_EQ(suutiHaniChk(koya, "-1")->text, "「物置内法平均高」に入力された「-1」は、入力できる範囲にありません。\r\n\r\n"
                                              "0 mm 以上 2100 mm 以下の数値を入力してください。\r\n（2100 超 → 2100）");
    EXPECT_EQ(suutiHaniMoji(koya), "0 mm 以上");
    EXPECT_EQ(suutiUkeruHaniMoji(koya), "0 mm 以上 2100 mm 以下");
    EXPECT_TRUE(suutiKyohiAri(koya));
    // A correction of an emptied box alone (no side opened) adds nothing to a range already named.
    const SuutiHani teisei = hoseiTuki(kuuhakuKa(suutiHani("低減率", 0, 1)), "空欄 → 0", false, false);
    EXPECT_EQ(suutiHaniChk(teisei, "2")->text,
              "「低減率」に入力された「2」は、入力できる範囲にありません。\r\n\r\n0 以上 1 以下の数値を入力してください。");
}

// Full-width digits look like the half-width ones in the window's face: the refusal, kept, says
// that the number is typed in half-width digits; a text without them is told as before.
TEST(SuutiHani, FullWidthDigitsAreToldToBeTypedHalfWidth) {
    const SuutiHani keijo = hoseiTuki(suutiHani("形状割増（１階）", 1, 2), "1 未満 → 1.00", true, false);
    for (const char* typed : {"１", "１．１５", "1．15", "－1", "２.5", " １ "}) {
        const auto r = suutiHaniChk(keijo, typed);
        ASSERT_TRUE(r) << typed;
        EXPECT_EQ(r->text, std::string("「形状割増（１階）」に入力された「") + typed +
                               "」は、数値ではありません。\r\n数値は半角数字で入力してください。\r\n\r\n"
                               "1 以上 2 以下の数値を入力してください。\r\n（1 未満 → 1.00）")
            << typed;
        EXPECT_EQ(r->title, "入力不適");
    }
    // A text without full-width digits or signs is told as before; one with them beside other
    // characters is told to use half-width digits too.
    for (const auto& [typed, hankaku] : {std::pair{"ａｂｃ", false}, std::pair{"1m", false}, std::pair{"abc", false},
                                         std::pair{"１ｍ", true}}) {
        const auto r = suutiHaniChk(keijo, typed);
        ASSERT_TRUE(r) << typed;
        EXPECT_EQ(r->text.find("数値は半角数字で入力してください。") != std::string::npos, hankaku) << typed;
    }
}

// A window with a number box whose Change command copies its text into a model, a plain text
// box, a button, and a button that leaves what was typed.
struct Mado {
    ControlTable t{"form"};
    ScriptedMessages msg;
    std::string model = "2.9";
    std::vector<std::string> log;
    Mado() {
        t.setMessages(&msg);
        t.add("Text7(4)", ControlKind::TextBox).suuti = suutiHaniUe("２階の階高", 0, 10, "m");
        t.add("Text2(0)", ControlKind::TextBox);
        t.add("Command5(4)", ControlKind::Button);
        t.add("Command5(13)", ControlKind::Button).causesValidation = false;
        t.add("Timer1", ControlKind::Timer);
        t.onChange("Text7(4)", [this] { model = t.at("Text7(4)").text; });
        for (const char* b : {"Command5(4)", "Command5(13)"}) t.onClick(b, [this, b] { log.push_back(b); });
        t.on("Timer1", ControlEvent::Timer, [this](ControlEventArgs&) { log.push_back("tick"); });
        t.on("Text7(4)", ControlEvent::KeyPress, [this](ControlEventArgs& a) { log.push_back("key " + std::to_string(a.key)); });
        t.addSource([this] { t.at("Text7(4)").text = model; });
        t.pull();
    }
};

TEST(SuutiHani, ABoxLeftWithNonsenseIsPutBackBeforeTheClickedCommandRuns) {
    // Left by a click on a button: refused and put back, then the button's command runs with the
    // value the box holds again (the user clicked it; lost, the window would keep showing what it
    // computed before).
    {
        Mado m;
        m.t.onClick("Command5(4)", [&m] { m.log.push_back("Command5(4) with " + m.model); });
        ASSERT_EQ(m.t.setText("Text7(4)", "-2.9"), ControlTable::Result::Done);
        EXPECT_EQ(m.model, "-2.9");  // the Change command runs as the user types
        EXPECT_EQ(m.t.kinyuChu(), "Text7(4)");
        EXPECT_EQ(m.t.click("Command5(4)"), ControlTable::Result::Done);
        ASSERT_EQ(m.msg.count(), 1u);
        EXPECT_NE(m.msg.last().text.find("「２階の階高」"), std::string::npos);
        EXPECT_EQ(m.model, "2.9");
        EXPECT_EQ(m.t.at("Text7(4)").text, "2.9");
        EXPECT_EQ(m.log, std::vector<std::string>{"Command5(4) with 2.9"});
        EXPECT_TRUE(m.t.kinyuChu().empty());
        // The next click runs as any.
        EXPECT_EQ(m.t.click("Command5(4)"), ControlTable::Result::Done);
        EXPECT_EQ(m.log, (std::vector<std::string>{"Command5(4) with 2.9", "Command5(4) with 2.9"}));
        EXPECT_EQ(m.msg.count(), 1u);
    }
    // A control that only the refused value put in reach is out of reach once it is put back: it
    // does not run.
    {
        Mado m;
        m.t.add("Command5(5)", ControlKind::Button);
        m.t.onClick("Command5(5)", [&m] { m.log.push_back("Command5(5)"); });
        m.t.addSource([&m] { m.t.at("Command5(5)").enabled = m.model != "2.9"; });
        m.t.pull();
        ASSERT_FALSE(m.t.reachable("Command5(5)"));
        m.t.setText("Text7(4)", "-2.9");
        ASSERT_TRUE(m.t.reachable("Command5(5)"));
        EXPECT_EQ(m.t.click("Command5(5)"), ControlTable::Result::Refused);
        EXPECT_EQ(m.msg.count(), 1u);
        EXPECT_EQ(m.model, "2.9");
        EXPECT_TRUE(m.log.empty());
    }
    // Chosen in a list, typed into another box, a scroll bar moved: each runs after the refusal.
    {
        Mado m;
        m.t.add("List1", ControlKind::ListBox).items = {"a", "b"};
        m.t.add("HScroll1", ControlKind::HScroll).max = 10;
        m.t.onClick("List1", [&m] { m.log.push_back("List1 with " + m.model); });
        m.t.onChange("HScroll1", [&m] { m.log.push_back("HScroll1 with " + m.model); });
        m.t.onChange("Text2(0)", [&m] { m.log.push_back("Text2(0) with " + m.model); });
        m.t.setText("Text7(4)", "abc");
        EXPECT_EQ(m.t.choose("List1", 1), ControlTable::Result::Done);
        m.t.setText("Text7(4)", "11");
        EXPECT_EQ(m.t.setValue("HScroll1", 3), ControlTable::Result::Done);
        m.t.setText("Text7(4)", "");
        EXPECT_EQ(m.t.setText("Text2(0)", "x"), ControlTable::Result::Done);
        EXPECT_EQ(m.msg.count(), 3u);
        EXPECT_EQ(m.log, (std::vector<std::string>{"List1 with 2.9", "HScroll1 with 2.9", "Text2(0) with 2.9"}));
    }
    // Left by Enter: refused, the key swallowed; typing into another box ends it as well.
    {
        Mado m;
        m.t.setText("Text7(4)", "abc");
        ControlEventArgs enter{ControlEvent::KeyPress, 13};
        EXPECT_EQ(m.t.fire("Text7(4)", enter), ControlTable::Result::Refused);
        EXPECT_EQ(enter.key, 0);
        EXPECT_EQ(m.model, "2.9");
        m.t.setText("Text7(4)", "3.1");
        EXPECT_EQ(m.t.setText("Text2(0)", "x"), ControlTable::Result::Done);
        EXPECT_EQ(m.model, "3.1");
        EXPECT_EQ(m.msg.count(), 1u);
        // A value typed and typed back is no entry to judge; a timer does not end one, nor the
        // focus arriving in another box (the window ends it once the focus has moved).
        m.t.setText("Text7(4)", "-1");
        m.t.fire("Timer1", ControlEvent::Timer);
        m.t.fire("Text2(0)", ControlEvent::GotFocus);
        EXPECT_EQ(m.t.kinyuChu(), "Text7(4)");
        m.t.setText("Text7(4)", "3.1");
        EXPECT_EQ(m.t.commit(), ControlTable::Result::Done);
        EXPECT_EQ(m.msg.count(), 1u);
    }
    // A value taken stays; the box's own commit.
    {
        Mado m;
        m.t.setText("Text7(4)", "3.15");
        EXPECT_EQ(m.t.commit("Text2(0)"), ControlTable::Result::Done);  // not that box's entry
        EXPECT_EQ(m.t.kinyuChu(), "Text7(4)");
        EXPECT_EQ(m.t.commit("Text7(4)"), ControlTable::Result::Done);
        EXPECT_EQ(m.model, "3.15");
        EXPECT_EQ(m.msg.count(), 0u);
    }
    // A button that leaves what was typed puts nonsense back without a word, keeps a good value,
    // and runs.
    {
        Mado m;
        m.t.setText("Text7(4)", "99");
        EXPECT_EQ(m.t.click("Command5(13)"), ControlTable::Result::Done);
        EXPECT_EQ(m.model, "2.9");
        m.t.setText("Text7(4)", "3.3");
        m.t.click("Command5(13)");
        EXPECT_EQ(m.model, "3.3");
        EXPECT_EQ(m.msg.count(), 0u);
        EXPECT_EQ(m.log, (std::vector<std::string>{"Command5(13)", "Command5(13)"}));
    }
    // The program put another text into the box meanwhile (a file read): it stands, unjudged.
    {
        Mado m;
        m.t.setText("Text7(4)", "-5");
        m.model = "abc";
        m.t.pull();
        EXPECT_EQ(m.t.commit(), ControlTable::Result::Done);
        EXPECT_EQ(m.model, "abc");
        EXPECT_EQ(m.msg.count(), 0u);
    }
}


// A number no one typed (a data file's) is judged by the box's range: kept within it, the window's
// correction in numbers beyond a side that has one, refused beyond a side that has none, and
// refused as a fraction where whole numbers are kept. Open bounds and infinities lie where they
// belong; a side hoseiTuki opened keeps its range for this judgement.
TEST(SuutiHani, ANumberNoOneTypedIsKeptCorrectedOrRefusedByTheBox) {
    using K = SuutiHantei::Kekka;
    const double inf = std::numeric_limits<double>::infinity();
    const SuutiHani sekisetu = hoseiAtai(suutiHani("最深積雪", 1, 2.5, "m"), "1 未満 → 1.0、2.5 超 → 2.5", 1.0, 2.5);
    const SuutiHani keijo = hoseiAtai(suutiHani("形状割増", 1, 2), "1 未満 → 1.00", 1.0, std::nullopt);
    const SuutiHani takasa = suutiHaniUe("２階の階高", 0, 10, "m");
    SuutiHani bunkatu = suutiHani("分割数", 5, 1000);
    bunkatu.seisu = true;
    // Opened by hoseiTuki without a number: the box takes every number, a value no one typed is
    // refused beyond the range it had.
    const SuutiHani words = hoseiTuki(suutiHani("物置内法平均高", 0, 2100, "mm"), "2100 超 → 2100", false, true);
    const struct {
        const SuutiHani& h;
        double v;
        K kekka;
        double atai;
    } cases[] = {
        {sekisetu, 1.5, K::Ukeru, 1.5},  {sekisetu, 1, K::Ukeru, 1},       {sekisetu, 2.5, K::Ukeru, 2.5},
        {sekisetu, 0.5, K::Hosei, 1},    {sekisetu, -3, K::Hosei, 1},      {sekisetu, 1e308, K::Hosei, 2.5},
        {sekisetu, inf, K::Hosei, 2.5},  {sekisetu, -inf, K::Hosei, 1},    {keijo, 0.5, K::Hosei, 1},
        {keijo, 2.5, K::Kyohi, 2.5},     {keijo, 2, K::Ukeru, 2},          {takasa, 0, K::Kyohi, 0},
        {takasa, 1e-9, K::Ukeru, 1e-9},  {takasa, 10, K::Ukeru, 10},       {takasa, 10.01, K::Kyohi, 10.01},
        {bunkatu, 12, K::Ukeru, 12},     {bunkatu, 12.5, K::Kyohi, 12.5},  {words, 2500, K::Kyohi, 2500},
        {words, 2100, K::Ukeru, 2100},   {words, -1, K::Kyohi, -1},
    };
    for (const auto& c : cases) {
        const SuutiHantei j = suutiHantei(c.h, c.v);
        EXPECT_EQ(j.kekka, c.kekka) << c.h.mei << " " << c.v;
        EXPECT_EQ(j.atai, c.atai) << c.h.mei << " " << c.v;
    }
    EXPECT_EQ(suutiHantei(sekisetu, std::nan("")).kekka, K::Kyohi);
    // The box itself: the corrected sides take every typed number, as hoseiTuki's do.
    EXPECT_FALSE(suutiHaniChk(sekisetu, "11"));
    EXPECT_FALSE(suutiHaniChk(keijo, "0.5"));
    ASSERT_TRUE(suutiHaniChk(keijo, "2.5"));
}

}  // namespace
}  // namespace kenmora
