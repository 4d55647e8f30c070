// The board's right click while the attribute editor is open, through the user's path: under the
// numeric entry (rotation ticked, 30 typed, 計算) and on a pick of the select tool. The open
// window comes forward as it is: no second window is made behind it, and what the shown window
// says is what the next entry places.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "board/editor_session.h"
#include "click_where_seen.h"
#include "main_window_fixture.h"
#include "model/project.h"
#include "ui/app/main_window.h"
#include "user_input.h"
#include "window_invariants.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

struct Board : fixtures::MainWindowFixture {
    explicit Board(const char* file) {
        silenceStartUpNotices();
        open(setup(), {copyTestFile(u(file))}, QSize(1366, 768));
        msg.clear();
        w->action(u("btn1F"))->trigger();
        settle();
    }
    using MainWindowFixture::click;
    void click(const char* name) { fixtures::clickWhereSeen(*this, name); }
    void flush() {
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
    }
    // The shown window of that caption, or null.
    static QWidget* shownWindow(const char* caption) {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->windowTitle() == u(caption)) return t;
        return nullptr;
    }
};

}  // namespace

TEST(BoardRightClick, UnderNumericEntryBringsTheOpenEditorForwardAndKeepsItsRotation) {
    Board b("kzm/house.kzm");
    b.click("Option3(0)");   // 床
    b.click("Option2(35)");  // 数値入力
    b.flush();
    QPointer<QWidget> ed = Board::shownWindow("床数値入力");
    ASSERT_TRUE(ed);
    auto* rot = ed->findChild<QCheckBox*>("Check3");
    auto* angle = ed->findChild<QLineEdit*>("Text6");
    auto* keisan = ed->findChild<QAbstractButton*>("Command5");
    ASSERT_TRUE(rot && angle && keisan);
    QTest::mouseClick(rot, Qt::LeftButton, {}, QPoint(5, rot->height() / 2));
    angle->setFocus();
    angle->selectAll();
    fixtures::typeKeys(angle, "30");
    QTest::mouseClick(keisan, Qt::LeftButton);
    b.flush();
    const SuutiNyuryoku prior = b.w->editorSession().suuti;
    ASSERT_EQ(prior.SutiNyuryokuData[17], "30");
    const int windows = invariants::windowCount();

    for (int i = 0; i < 3; ++i) {
        b.click(1000, 1000, Qt::RightButton);
        b.flush();
        EXPECT_EQ(invariants::joined(invariants::unseenWindows()), "") << "right click " << i + 1;
        EXPECT_EQ(invariants::windowCount(), windows) << "right click " << i + 1;
    }
    ASSERT_TRUE(ed) << "the shown editor stays";
    EXPECT_TRUE(ed->isVisible());
    EXPECT_EQ(angle->text(), "30");
    const SuutiNyuryoku& after = b.w->editorSession().suuti;
    EXPECT_EQ(after.SutiNyuryokuData[17], "30") << "the rotation the shown window says";
    EXPECT_EQ(after.SuutiYukaKado, prior.SuutiYukaKado) << "the corners the 計算 gave";
}

TEST(BoardRightClick, OnAPickBringsTheOpenEditorForward) {
    Board b("kzm/house.kzm");
    b.click("Option3(1)");  // 壁
    b.click("Option2(6)");  // 選択
    b.click(1000, 0);
    b.click(1000, 0, Qt::RightButton);
    b.flush();
    QPointer<QWidget> ed = Board::shownWindow("属性編集");
    ASSERT_TRUE(ed);
    const int windows = invariants::windowCount();
    for (int i = 0; i < 3; ++i) {
        b.click(1000, 0, Qt::RightButton);
        b.flush();
        EXPECT_EQ(invariants::joined(invariants::unseenWindows()), "") << "right click " << i + 1;
        EXPECT_EQ(invariants::windowCount(), windows) << "right click " << i + 1;
    }
    EXPECT_TRUE(ed && ed->isVisible());
    // The window is still the one that closes the edit: its 終　　了 gives the palettes back.
    auto* ends = ed->findChild<QAbstractButton*>("Command1(1)");
    ASSERT_TRUE(ends);
    QTest::mouseClick(ends, Qt::LeftButton);
    b.flush();
    EXPECT_FALSE(ed);
    EXPECT_EQ(invariants::joined(invariants::unseenWindows()), "");
    EXPECT_TRUE(b.widget("Frame2")->isEnabled());
}
