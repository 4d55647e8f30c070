// The panels that stand beside the board while the user keeps drawing — here the offset panel
// Picture2(16) of the single column with offsets and of the area move and copy — leave the
// readout strip, the palettes and the wall attribute panel in sight, on either storey, at the
// window's first size and at a large (maximised) one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QLabel>
#include <QDir>
#include <QTest>

#include <algorithm>
#include <vector>

#include "main_window_fixture.h"
#include "model/project.h"
#include "user_input.h"
#include "ui/board/plan_board.h"
#include "window_invariants.h"

using namespace kenmora;
using namespace kenmora::ui;
using invariants::joined;

namespace {

struct App : fixtures::MainWindowFixture {
    App() {
        silenceStartUpNotices();
        // Two storeys, general method: the wall attribute panel stands beside the palette in
        // wall input.
        open(setup(1024), {QStringLiteral(KENMORA_TEST_DATA_DIR "/kzm/house2.kzm")});
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        msg.clear();
    }
    void click(const char* name) {
        QWidget* x = w->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_TRUE(x && x->isVisible() && x->isEnabled()) << name;
        QTest::mouseClick(x, Qt::LeftButton);
    }
    // An area dragged over the whole plan with the move or copy tool: the picked walls wait for
    // their base point and the offset panel shows.
    void pickAll() {
        PlanBoard& pb = w->board();
        const QPoint a = pb.toPixel(-3000, -3000).toPoint(), b = pb.toPixel(12000, 12000).toPoint();
        QTest::mouseMove(&pb, a);
        QTest::mousePress(&pb, Qt::LeftButton, {}, a);
        QTest::mouseMove(&pb, (a + b) / 2);
        QTest::mouseMove(&pb, b);
        QTest::mouseRelease(&pb, Qt::LeftButton, {}, b);
        QApplication::processEvents();
    }
    void cancel() {
        QTest::mouseClick(&w->board(), Qt::RightButton, {}, w->board().rect().center());
        QApplication::processEvents();
    }
    QWidget* offsetPanel() const { return w->findChild<QWidget*>(QStringLiteral("Picture2(16)")); }
};

}  // namespace

TEST(BoardPanels, TheOffsetPanelHidesNothingOnEitherStoreyAtEitherSize) {
    App app;
    MainWindow& w = *app.w;
    invariants::InvariantsPaused checkedHere;
    const QString out = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/board-panels");
    QDir().mkpath(out);
    for (const bool large : {false, true}) {
        if (large) {
            // A maximised window on a large screen: the tall layout puts the wide wall palette
            // under the input modes.
            w.setWindowState(Qt::WindowMaximized);
            w.resize(1500, 1000);
            QApplication::processEvents();
        }
        for (const char* storey : {"btn1F", "btn2F"}) {
            w.action(QString::fromLatin1(storey))->trigger();
            QApplication::processEvents();
            const struct {
                const char* mode;
                const char* tool;
                const char* what;
            } steps[] = {{"Option3(3)", "Option2(19)", "column-offsets"},
                         {"Option3(1)", "Option2(4)", "wall-move"},
                         {"Option3(1)", "Option2(5)", "wall-copy"}};
            for (const auto& s : steps) {
                const std::string step = std::string(storey) + " " + s.what + (large ? " large" : " first size");
                app.click(s.mode);
                app.click(s.tool);
                if (std::string(s.what) != "column-offsets") app.pickAll();
                ASSERT_TRUE(app.offsetPanel()->isVisible()) << step;
                w.grab().save(QStringLiteral("%1/%2-%3%4.png")
                                  .arg(out, QString::fromLatin1(storey), QString::fromLatin1(s.what),
                                       large ? QStringLiteral("-large") : QString()));
                EXPECT_EQ(joined(invariants::windowFaults(w)), "") << step;
                if (std::string(s.what) != "column-offsets") app.cancel();
            }
        }
    }
}

// The offset panel's 設　定 moves the walls an area pick holds by the distances typed into it, and
// the panel goes; the offset column has no use for the button and does not show it.
TEST(BoardPanels, TheOffsetPanelsButtonMovesThePickedWallsByTheTypedDistances) {
    App app;
    MainWindow& w = *app.w;
    w.action(QStringLiteral("btn1F"))->trigger();
    app.click("Option3(3)");
    app.click("Option2(19)");
    auto* button = w.findChild<QWidget*>(QStringLiteral("Command3(4)"));
    ASSERT_NE(button, nullptr) << "the offset panel has its 設　定 button";
    EXPECT_FALSE(button->isVisible()) << "not for the offset column";

    Project& p = w.state().p;
    auto xs = [&p] {
        std::vector<double> v;
        for (int r = 1; r <= p.ZumenDataSu; ++r)
            if (p.ZumenData.toInt(col::ZumenSyubetu, r) == kind::TairyokuKabe && p.ZumenData.toInt(col::ZumenKai, r) == 1)
                v.push_back(p.ZumenData.num(col::ZumenX1, r));
        std::sort(v.begin(), v.end());
        return v;
    };
    std::vector<double> before = xs();
    ASSERT_FALSE(before.empty());
    // The pick lifts the walls off the plan until they are placed.
    app.click("Option3(1)");
    app.click("Option2(4)");
    app.pickAll();
    ASSERT_TRUE(app.offsetPanel()->isVisible());
    ASSERT_TRUE(button->isVisible() && button->isEnabled());
    auto* x = w.findChild<QWidget*>(QStringLiteral("Text7(61)"));
    QTest::mouseClick(x, Qt::LeftButton);
    fixtures::typeKeys(x, QStringLiteral("910"));
    QTest::keyClick(x, Qt::Key_Tab);
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    for (double& v : before) v += 910;
    EXPECT_EQ(xs(), before);
    EXPECT_FALSE(app.offsetPanel()->isVisible());
    // The move is finished: the status bar asks for the next line and undo is offered.
    auto* panel1 = w.findChild<QLabel*>(QStringLiteral("Panel1"));
    ASSERT_NE(panel1, nullptr);
    EXPECT_EQ(panel1->text(), QString::fromUtf8("線分を指定"));
    const int rows = p.ZumenDataSu;
    QAction* undo = w.action(QStringLiteral("btnModoru"));
    ASSERT_NE(undo, nullptr);
    EXPECT_TRUE(undo->isEnabled()) << "前に戻す offered after the move";
    // A storey switch puts back only rows still waiting for their place: the moved walls are not
    // added a second time.
    w.action(QStringLiteral("btn2F"))->trigger();
    QApplication::processEvents();
    w.action(QStringLiteral("btn1F"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(p.ZumenDataSu, rows) << "rows added by the storey switch";
    EXPECT_EQ(xs(), before);
    // The next pick opens the panel with empty boxes: the last distances are not applied again.
    app.click("Option3(1)");
    app.click("Option2(4)");
    app.pickAll();
    ASSERT_TRUE(app.offsetPanel()->isVisible());
    EXPECT_EQ(qobject_cast<QLineEdit*>(x)->text(), QString()) << "X方向 emptied when the panel shows";
    EXPECT_EQ(qobject_cast<QLineEdit*>(w.findChild<QWidget*>(QStringLiteral("Text7(62)")))->text(), QString());
    app.cancel();
}
