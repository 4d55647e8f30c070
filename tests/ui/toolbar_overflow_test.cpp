// The toolbar row at the window's first size: what it has no room for (in wall input the
// adjacent-storey palette 下/当/上) is reached through its » button, clicked as the user does.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "main_window_fixture.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

struct App : fixtures::MainWindowFixture {
    App() {
        silenceStartUpNotices();
        open(setup(1024), {QStringLiteral(KENMORA_TEST_DATA_DIR "/kzm/house2.kzm")});
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        msg.clear();
    }
    void click(QWidget* x) {
        ASSERT_TRUE(x && x->isVisible() && x->isEnabled());
        QTest::mouseClick(x, Qt::LeftButton, {}, x->rect().center());
        QApplication::processEvents();
    }
    QToolBar* bar() const { return w->findChild<QToolBar*>(QStringLiteral("Toolbar1")); }
    QMenu* overflow() const {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(t); m && m->objectName() == QStringLiteral("ToolbarOverflow") && m->isVisible())
                return m;
        return nullptr;
    }
};

}  // namespace

TEST(ToolbarOverflow, TheKeysARowHasNoRoomForAreReachedByItsExtensionButton) {
    App app;
    app.click(app.bar()->widgetForAction(app.w->action(QStringLiteral("btn1F"))));
    app.click(app.w->findChild<QWidget*>(QStringLiteral("Option3(1)")));
    auto* upper = app.w->findChild<QRadioButton*>(QStringLiteral("Option9(2)"));
    ASSERT_TRUE(upper);
    if (upper->isVisible()) GTEST_SKIP() << "the row fits at " << app.w->width() << " px";
    // What the user sees at the row's end: the » button, which lists what the row cuts off.
    auto* ext = app.bar()->findChild<QToolButton*>(QStringLiteral("ToolbarOverflowButton"));
    ASSERT_TRUE(ext && ext->isVisible() && ext->isEnabled()) << "a row cut with no way to its end";
    EXPECT_EQ(app.bar()->childAt(ext->geometry().center()), ext) << "another button lies over it";
    app.click(ext);
    QMenu* m = app.overflow();
    ASSERT_TRUE(m) << "the » button shows nothing";
    QAction* item = nullptr;
    QStringList seen;
    for (QAction* a : m->actions()) {
        seen << a->text();
        if (a->text().contains(QStringLiteral("上階表示"))) item = a;
    }
    ASSERT_TRUE(item) << seen.join(QStringLiteral(", ")).toStdString();
    {
        // For a look: the window with the menu open, as the screen shows them.
        QImage shot = app.w->grab().toImage();
        QPainter painter(&shot);
        painter.drawImage(app.w->mapFromGlobal(m->pos()), m->grab().toImage());
        painter.end();
        QDir().mkpath(QStringLiteral(KENMORA_TEST_OUTPUT_DIR));
        shot.save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/toolbar-overflow-menu.png"));
    }
    EXPECT_TRUE(seen.filter(QStringLiteral("下階表示")).size() == 1 && seen.filter(QStringLiteral("当階表示")).size() == 1)
        << seen.join(QStringLiteral(", ")).toStdString();
    ASSERT_TRUE(item->isEnabled());
    const bool before = upper->isChecked();
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(item).center());
    QApplication::processEvents();
    EXPECT_FALSE(app.overflow());
    EXPECT_NE(upper->isChecked(), before) << "the item acts as the palette's own button";
    // Shown again, the menu tells the palette's state as it now is.
    app.click(ext);
    m = app.overflow();
    ASSERT_TRUE(m);
    for (QAction* a : m->actions()) {
        if (a->text().contains(QStringLiteral("上階表示"))) {
            EXPECT_EQ(a->isChecked(), upper->isChecked());
        }
    }
    QTest::keyClick(m, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(app.overflow());
}
