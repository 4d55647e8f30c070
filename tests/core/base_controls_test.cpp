/*
 * Exercises a table of named form controls with the handlers bound to them, through both user
 * actions such as click and setText and program settings such as assignValue and choose. Most
 * tests build the Window fixture, drive its table, then compare control state and the log its
 * handlers wrote, so both the set of events and their order are checked. The later tests use a
 * bare table for key events, misuse errors, reference stability and listing text.
 */
#include "base/controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kenmora {
namespace {

// A small window: two option groups in two frames, a check box, a text box, a combo and a button
// inside a frame that can be disabled.
struct Window {
    ControlTable t{"form"};
    std::vector<std::string> log;
    // Frames go in before their children, because add throws std::logic_error when the named
    // container does not exist yet. The handlers capture this, so a Window must stay where it was
    // built.
    Window() {
        t.add("Frame1", ControlKind::Frame);
        t.addArray("Option1", 0, 2, ControlKind::Option, "Frame1");
        t.add("Frame2", ControlKind::Frame);
        t.addArray("Option2", 0, 1, ControlKind::Option, "Frame2");
        t.add("Check1", ControlKind::Check);
        t.add("Text1(0)", ControlKind::TextBox);
        t.add("Combo1", ControlKind::ComboBox).items = {"和室", "洋室"};
        t.add("Command1", ControlKind::Button, "Frame2");
        // Binding a handler later for the same control and event replaces the logging one, which
        // is why some expected logs below lack an entry.
        for (const auto& c : t.controls()) {
            std::string n = c.name;
            t.on(n, ControlEvent::Click, [this, n](ControlEventArgs&) { log.push_back("click " + n); });
            t.on(n, ControlEvent::Change, [this, n](ControlEventArgs&) { log.push_back("change " + n); });
        }
    }
};

TEST(ControlTable, OptionsAreChosenPerContainer) {
    Window w;
    // Setting an option to 1 from the program also raises Click, hence the first log entry.
    w.t.assignValue("Option2(1)", 1);
    ASSERT_EQ(w.t.click("Option1(1)"), ControlTable::Result::Done);
    ASSERT_EQ(w.t.click("Option1(2)"), ControlTable::Result::Done);
    EXPECT_EQ(w.t.at("Option1(1)").value, 0);
    EXPECT_EQ(w.t.chosenOption("Frame1"), "Option1(2)");
    // The other frame's choice is its own.
    EXPECT_EQ(w.t.chosenOption("Frame2"), "Option2(1)");
    EXPECT_EQ(w.log, (std::vector<std::string>{"click Option2(1)", "click Option1(1)", "click Option1(2)"}));
}

TEST(ControlTable, UserActionsOnUnreachableControlsDoNothing) {
    Window w;
    w.t.at("Frame2").enabled = false;
    EXPECT_EQ(w.t.click("Command1"), ControlTable::Result::Disabled);
    // Enabled again so that only the hidden frame can block the next click.
    w.t.at("Frame2").enabled = true;
    w.t.at("Frame2").visible = false;
    EXPECT_EQ(w.t.click("Option2(0)"), ControlTable::Result::Disabled);
    EXPECT_EQ(w.t.at("Option2(0)").value, 0);
    EXPECT_EQ(w.t.click("Nothing(3)"), ControlTable::Result::NoControl);
    w.t.at("Text1(0)").locked = true;
    EXPECT_EQ(w.t.setText("Text1(0)", "12"), ControlTable::Result::Disabled);
    EXPECT_TRUE(w.log.empty());
    // The program's own settings reach hidden controls.
    w.t.choose("Option2(0)");
    EXPECT_EQ(w.t.at("Option2(0)").value, 1);
}

TEST(ControlTable, ValuesChangeBeforeTheCommandAndOnlyRealChangesFire) {
    Window w;
    std::string seen;
    // The handler reads the text back from the table, so seen holds "1820" only if the value was
    // stored before the event fired.
    w.t.onChange("Text1(0)", [&] { seen = w.t.at("Text1(0)").text; });
    w.t.setText("Text1(0)", "1820");
    w.t.setText("Text1(0)", "1820");
    EXPECT_EQ(seen, "1820");
    w.t.click("Check1");
    w.t.click("Check1");
    // A direct write to the field fires nothing. The next click takes 2 to 0, not to 1, and is the
    // third Check1 entry.
    w.t.at("Check1").value = 2;
    w.t.click("Check1");
    EXPECT_EQ(w.t.at("Check1").value, 0);
    w.t.choose("Combo1", 1);
    EXPECT_EQ(w.t.at("Combo1").text, "洋室");
    w.t.choose("Combo1", 7);  // out of range: nothing chosen
    // Going from index 1 to -1 is still a change, so it gives the second Combo1 click.
    EXPECT_EQ(w.t.at("Combo1").listIndex, -1);
    w.t.assignIndex("Combo1", -1);  // no change: no click
    EXPECT_EQ(w.log, (std::vector<std::string>{"click Check1", "click Check1", "click Check1", "click Combo1",
                                               "click Combo1"}));
}

TEST(ControlTable, NestedCommandsCountAsOneActionForTheView) {
    Window w;
    int refreshes = 0;
    w.t.afterAction = [&] { ++refreshes; };
    // A command that chooses another option and types into a box, as load steps do.
    w.t.onClick("Command1", [&] {
        w.t.choose("Option1(0)");
        w.t.assignText("Text1(0)", "0.0");
    });
    w.t.click("Command1");
    // The nested choose and assignText run inside the outer click, so afterAction waits for that
    // to finish and runs once.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(w.t.revision(), 1u);
    EXPECT_EQ(w.log, (std::vector<std::string>{"click Option1(0)", "change Text1(0)"}));
}

// A program that clears an option does not click it (a click always chooses); a tab strip's
// choice is a value with a Change.
TEST(ControlTable, ClearedOptionsDoNotClickAndTabsChangeByValue) {
    Window w;
    w.t.assignValue("Option1(0)", 1);
    // Drops the click logged by choosing the option, leaving only what clearing it might log.
    w.log.clear();
    w.t.assignValue("Option1(0)", 0);
    EXPECT_EQ(w.t.at("Option1(0)").value, 0);
    EXPECT_TRUE(w.log.empty());
    Control& tabs = w.t.add("SSTab1", ControlKind::Tabs);
    tabs.items = {"Ａ", "Ｂ", "Ｃ"};
    tabs.max = 2;
    int changes = 0;
    w.t.onChange("SSTab1", [&] { ++changes; });
    w.t.setValue("SSTab1", 2);
    w.t.setValue("SSTab1", 2);
    // 9 is past max, so the value stays 2 and no Change fires; only the step from 0 to 2 counts.
    w.t.setValue("SSTab1", 9);
    EXPECT_EQ(w.t.at("SSTab1").value, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(describeControl(w.t.at("SSTab1")).rfind("SSTab1 tabs value=2", 0), 0u);
}

TEST(ControlTable, KeyPressCanSwallowTheKey) {
    ControlTable t;
    t.add("Text1(3)", ControlKind::TextBox);
    // The arguments arrive by reference, so the caller reads the handler's verdict from key after
    // fire returns; 0 means swallowed.
    t.on("Text1(3)", ControlEvent::KeyPress, [](ControlEventArgs& a) {
        if (a.key == 13) a.key = 0;
    });
    ControlEventArgs enter{ControlEvent::KeyPress, 13};
    t.fire("Text1(3)", enter);
    EXPECT_EQ(enter.key, 0);
    ControlEventArgs digit{ControlEvent::KeyPress, '5'};
    t.fire("Text1(3)", digit);
    EXPECT_EQ(digit.key, '5');
}

TEST(ControlTable, MisuseIsAProgrammingError) {
    ControlTable t;
    t.add("Frame1", ControlKind::Frame);
    EXPECT_THROW(t.add("Frame1", ControlKind::Frame), std::logic_error);
    EXPECT_THROW(t.add("Option1(0)", ControlKind::Option, "Frame9"), std::logic_error);
    EXPECT_THROW(t.at("Label1(0)"), std::out_of_range);
    EXPECT_THROW(t.onClick("Label1(0)", [] {}), std::out_of_range);
}

TEST(ControlTable, ReferencesStayValidAsControlsAreAdded) {
    ControlTable t;
    Control& first = t.add("Label1(0)", ControlKind::Label);
    // Storage that moved its elements while growing would leave first dangling here.
    for (int i = 1; i < 500; ++i) t.add(controlName("Label1", i), ControlKind::Label);
    first.text = "重心";
    EXPECT_EQ(t.at("Label1(0)").text, "重心");
}

TEST(ControlTable, DescribeShowsStateForListings) {
    ControlTable t;
    auto& c = t.add("Text1(12)", ControlKind::TextBox);
    c.text = "a\r\nb";
    c.enabled = false;
    // Line breaks are escaped, which keeps each listing entry on one line.
    EXPECT_EQ(describeControl(c), "Text1(12) text \"a\\r\\nb\" disabled");
    auto& o = t.add("Option9(1)", ControlKind::Option);
    o.value = 1;
    o.text = "Ｙ";
    o.visible = false;
    EXPECT_EQ(describeControl(o), "Option9(1) option value=1 \"Ｙ\" hidden");
}

}  // namespace
}  // namespace kenmora
