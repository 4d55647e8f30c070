#include "app/floating_panels.h"

#include <gtest/gtest.h>

namespace kenmora {
namespace {

// The drop rules by control: which drops move the dragged panel and which enable the board.
TEST(FloatingPanels, DropRulesByControl) {
    struct Case {
        const char* control;
        bool moves, enablesBoard;
    };
    const Case cases[] = {
        {"Picture2(3)", true, false},   {"Picture2(15)", true, true},  {"Picture2(16)", true, true},
        {"Picture2(1)", false, false},  {"Picture2(13)", false, false}, {"Label3(65)", true, false},
        {"Label3(64)", false, false},   {"Combo1(2)", true, false},    {"Command7(12)", true, false},
        {"Command7(14)", false, false}, {"Frame4(23)", true, false},   {"Option7(1)", true, false},
        {"Text7(48)", true, false},     {"Text7(58)", true, false},    {"Text7(59)", false, false},
        {"Frame10(2)", true, false},    {"Option17(6)", true, false},  {"Text1(13)", true, false},
        {"Text1(12)", false, false},    {"Frame4(19)", true, true},    {"Label3(57)", true, true},
        {"Label3(60)", true, true},     {"Text7(62)", true, true},     {"Command3(4)", true, true},
        {"Command3(5)", false, false},  {"Frame5(7)", true, false},    {"Option2(110)", true, false},
        {"Option2(113)", true, false},  {"Option2(70)", false, false}, {"Label3(62)", true, false},
        {"Command7(56)", true, false},  {"Label3(44)", false, true},   {"Command5(0)", false, false},
        {"Frame1", false, false},       {"main_bord", false, false},   {"Text7(", false, false},
    };
    for (const Case& c : cases) {
        const PanelDropRule r = panelDropRule(c.control);
        EXPECT_EQ(r.moves, c.moves) << c.control;
        EXPECT_EQ(r.enablesBoard, c.enablesBoard) << c.control;
    }
}

TEST(FloatingPanels, DragsAndTheFreeArea) {
    EXPECT_FALSE(panelDraggable(1));
    EXPECT_FALSE(panelDraggable(13));
    EXPECT_TRUE(panelDraggable(15));
    EXPECT_TRUE(dragDisablesBoard(16));
    EXPECT_FALSE(dragDisablesBoard(3));
    // A drop on the free area enables the disabled board while the sub-panel or the distances
    // panel is up, unless the text panel is.
    EXPECT_TRUE(freeAreaDropEnablesBoard({true, false, true, false}));
    EXPECT_TRUE(freeAreaDropEnablesBoard({true, false, false, true}));
    EXPECT_FALSE(freeAreaDropEnablesBoard({true, true, false, true}));
    EXPECT_FALSE(freeAreaDropEnablesBoard({true, false, false, false}));
    EXPECT_FALSE(freeAreaDropEnablesBoard({false, false, true, false}));
}

TEST(FloatingPanels, SubPanelShowAndHide) {
    SubPanelState s;
    s.check = 1;
    checkPanelClick(s);
    EXPECT_TRUE(s.shown);
    EXPECT_TRUE(s.menuChecked);
    EXPECT_EQ(s.checkBack, LabelColor::fromRgb(192, 255, 255));
    ASSERT_TRUE(hidesSubPanel("Label3(56)"));
    subPanelDblClick(s);
    EXPECT_FALSE(s.shown);
    EXPECT_FALSE(s.menuChecked);
    EXPECT_EQ(s.check, 1);  // the check box stays ticked
    EXPECT_FALSE(hidesSubPanel("Label3(59)"));
    s.check = 0;
    checkPanelClick(s);
    EXPECT_FALSE(s.shown);
    EXPECT_EQ(s.checkBack, LabelColor::of(LabelColor::Role::ButtonFace));
}

// A frame view's opening puts the box in step with the menu item: a box left ticked after the
// panel's double-click comes off (colour and all), and a ticked item shows the panel even when the
// box already was ticked (its value does not change, so no click runs).
TEST(FloatingPanels, FrameViewOpeningPutsTheBoxInStepWithTheMenu) {
    const LabelColor cyan = LabelColor::fromRgb(192, 255, 255), face = LabelColor::of(LabelColor::Role::ButtonFace);
    struct Case {
        int check;
        LabelColor back;
        bool menu;
        int checkAfter;
        LabelColor backAfter;
        bool shown;
    } cases[] = {
        {0, face, false, 0, face, false},
        {0, face, true, 1, cyan, true},
        {1, cyan, false, 0, face, false},  // ticked, then the panel double-clicked away
        {1, cyan, true, 1, cyan, true},
    };
    for (const Case& c : cases) {
        SubPanelState s;
        s.check = c.check;
        s.checkBack = c.back;
        s.menuChecked = c.menu;
        checkPanelJikugumi(s, c.menu);
        EXPECT_EQ(s.check, c.checkAfter) << c.check << c.menu;
        EXPECT_EQ(s.checkBack, c.backAfter) << c.check << c.menu;
        EXPECT_EQ(s.shown, c.shown) << c.check << c.menu;
        EXPECT_EQ(s.menuChecked, c.menu) << c.check << c.menu;
    }
}

}  // namespace
}  // namespace kenmora
