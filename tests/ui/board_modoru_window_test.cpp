// The one-step undo in the main window after a command that packs the plan: the example of a new
// user in floor input with grid snap, clicked as the user clicks, through the parallel tool's
// window, the Edit menu and its question.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <string>

#include "base/vb.h"
#include "click_where_seen.h"
#include "main_window_fixture.h"
#include "model/project.h"
#include "ui/app/main_window.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

struct NewHouse : fixtures::MainWindowFixture {
    NewHouse() {
        silenceStartUpNotices();
        open(setup(), {}, QSize(1366, 768));
        msg.clear();
    }
    using MainWindowFixture::click;
    void click(const char* name) { fixtures::clickWhereSeen(*this, name); }
    static QWidget* shownWindow(const char* caption) {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->windowTitle() == u(caption)) return t;
        return nullptr;
    }
    // A menu item by the menu bar: the menu opened by a click on its title, then the item.
    void menu(const char* top, const char* item) {
        QMenuBar* bar = w->menuBar();
        QAction* title = w->action(u(top));
        ASSERT_TRUE(title && title->isEnabled()) << top;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        settle();
        QMenu* m = title->menu();
        ASSERT_TRUE(m && m->isVisible()) << top;
        QAction* a = w->action(u(item));
        ASSERT_TRUE(a && a->isEnabled() && a->isVisible()) << item;
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        settle();
    }
    // The floor area of storey 1 as the result strip shows it after the redraw.
    std::string area() {
        w->toolbarClick(u("btnSaihyoji"));
        settle();
        return qobject_cast<QLabel*>(widget("Label1(4)"))->text().toStdString();
    }
    int rows(int k) {
        int n = 0;
        for (int r = 1; r <= p().ZumenDataSu; ++r) n += p().ZumenData.toInt(col::ZumenSyubetu, r) == k;
        return n;
    }
};

}  // namespace

// A rectangle floor (0,0)–(3640,3640), an auxiliary line (0,−1820)–(3640,−1820), triangles
// (3640,0)(7280,0)(7280,3640) and (8190,0)(11830,0)(11830,3640); 平行複写・移動 with 455 and 移動
// moves the line (clicked at (1820,−1820), then below it), 終　了; 編集 → 四角床全削除 → はい. Then
// １つ戻る is no longer offered (before, it wrote the old line over the second triangle's first
// edge, and the next tidy deleted that triangle: 6.63 m² instead of 13.25), and after a change of
// input mode, whose tidy runs, both triangles and the one moved line are there: 13.25 m².
TEST(UndoInTheWindow, AfterTheRectanglesAreDeletedTheParallelMoveIsNotTakenBack) {
    NewHouse app;
    QDir().mkpath(QStringLiteral(KENMORA_TEST_OUTPUT_DIR));
    const Project& p = app.p();
    app.w->toolbarClick(u("btn1F"));
    app.settle();
    ASSERT_TRUE(app.w->findChild<QAbstractButton*>(u("Option1(3)"))->isChecked()) << "grid snap";
    app.click("Option3(0)");  // 床
    app.click("Option2(3)");  // 四角
    app.click(0, 0);
    app.click(3640, 3640);
    app.click("Option2(0)");  // 補助線
    app.click(0, -1820);
    app.click(3640, -1820);
    app.click("Option2(7)");  // 三角
    for (const auto& [x, y] : {std::pair{3640.0, 0.0}, {7280.0, 0.0}, {7280.0, 3640.0}, {8190.0, 0.0},
                               {11830.0, 0.0}, {11830.0, 3640.0}})
        app.click(x, y);
    app.settle();
    ASSERT_EQ(app.rows(kind::SikakuYuka), 4);
    ASSERT_EQ(app.rows(kind::Hojosen), 1);
    ASSERT_EQ(app.rows(kind::SankakuYuka), 6);
    EXPECT_EQ(app.area(), "26.50");

    app.click("Option2(18)");  // 平行複写・移動
    QWidget* frame = NewHouse::shownWindow("平行複写・移動");
    ASSERT_TRUE(frame);
    auto* kyori = frame->findChild<QLineEdit*>(u("Text1(0)"));
    auto* ido = frame->findChild<QAbstractButton*>(u("Option1(1)"));
    ASSERT_TRUE(kyori && ido);
    QTest::mouseClick(kyori, Qt::LeftButton);
    kyori->selectAll();
    QTest::keyClicks(kyori, u("455"));
    QTest::mouseClick(ido, Qt::LeftButton);  // 移動
    app.settle();
    app.click(1820, -1820);
    app.move(1820, -2500);
    app.click(1820, -2500);
    app.settle();
    QTest::mouseClick(frame->findChild<QAbstractButton*>(u("Command1(1)")), Qt::LeftButton);  // 終　了
    app.settle();
    ASSERT_EQ(app.rows(kind::Hojosen), 1);
    double lineY = 0;
    for (int r = 1; r <= p.ZumenDataSu; ++r)
        if (p.ZumenData.toInt(col::ZumenSyubetu, r) == kind::Hojosen) lineY = p.ZumenData.num(col::ZumenY1, r);
    EXPECT_EQ(lineY, -2275) << "moved 455 mm down";
    EXPECT_TRUE(app.w->action(u("m_hensyu_modoru"))->isEnabled()) << "the move can be taken back";

    app.msg.push(MsgAnswer::Yes);  // この階の、四角床を、全て削除します。よろしいですか？
    app.menu("m_hensyu", "m_hensyu_4ZenSakujo");
    EXPECT_EQ(app.rows(kind::SikakuYuka), 0);
    EXPECT_FALSE(app.w->action(u("m_hensyu_modoru"))->isEnabled()) << "１つ戻る on a plan the move did not leave";
    EXPECT_FALSE(app.w->action(u("btnModoru"))->isEnabled());
    // Where it is still offered, the user takes it.
    if (app.w->action(u("m_hensyu_modoru"))->isEnabled()) app.menu("m_hensyu", "m_hensyu_modoru");

    app.click("Option3(1)");  // 壁: the tidy of a mode change
    app.click("Option3(0)");
    app.w->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/undo-after-bulk-delete.png"));
    EXPECT_EQ(app.rows(kind::SankakuYuka), 6) << "both triangles whole";
    EXPECT_EQ(app.rows(kind::Hojosen), 1) << "one auxiliary line";
    EXPECT_EQ(app.area(), "13.25");
}
