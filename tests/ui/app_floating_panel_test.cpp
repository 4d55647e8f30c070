// Drops of a floating panel on the window: the control under the pointer decides, a disabled one
// passes the drop to what lies under it.
#include "ui/app/floating_panel.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

namespace kenmora::ui {
namespace {

struct Window {
    QWidget client;
    QFrame* board = new QFrame(&client);
    FloatingPanel* panel = new FloatingPanel(16, &client);
    QLineEdit* text = new QLineEdit(panel);
    QLabel* side = new QLabel(&client);
    QLabel* palette = new QLabel(&client);
    PanelDropArea area{&client};
    std::vector<QPoint> moves;
    int enabled = 0;
    Window() {
        client.resize(800, 600);
        board->setObjectName("main_bord");
        board->setGeometry(100, 100, 600, 400);
        board->setEnabled(false);  // the drag of the distances panel disabled it
        panel->setGeometry(150, 120, 200, 64);
        text->setObjectName("Text7(61)");
        text->setGeometry(10, 10, 80, 20);
        side->setObjectName("Label3(44)");
        side->setGeometry(720, 100, 40, 20);
        palette->setObjectName("Frame1");
        palette->setGeometry(0, 0, 90, 90);
        area.movePanel = [this](FloatingPanel*, QPoint at) { moves.push_back(at); };
        area.state = [this] {
            PanelState s;
            s.boardDisabled = !board->isEnabled();
            s.distancesVisible = true;
            return s;
        };
        area.enableBoard = [this] { ++enabled; };
    }
};

TEST(PanelDropArea, TheControlUnderThePointerDecides) {
    struct Case {
        QPoint at;
        const char* control;
        bool moved;
        bool enabled;
    };
    const Case cases[] = {
        {{400, 300}, "", true, true},            // over the disabled board: the window's free area
        {{170, 135}, "Text7(61)", true, true},   // a box of the panel itself
        {{200, 170}, "Picture2(16)", true, true},
        {{730, 105}, "Label3(44)", false, true},  // 左/下/右/上 only enable the board
        {{30, 30}, "Frame1", false, false},       // a palette: no drop event
    };
    for (const Case& c : cases) {
        Window w;
        EXPECT_EQ(w.area.dropControl(c.at).toStdString(), c.control);
        w.area.drop(w.panel, QPoint(5, 6), c.at);
        EXPECT_EQ(w.moves, c.moved ? std::vector<QPoint>{c.at - QPoint(5, 6)} : std::vector<QPoint>{}) << c.control;
        EXPECT_EQ(w.enabled, c.enabled ? 1 : 0) << c.control;
    }
}

}  // namespace
}  // namespace kenmora::ui
