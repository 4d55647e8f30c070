// The plan editor in the main window: the house of tests/data/kzm opened, storey 1 shown, the
// palettes clicked and the board clicked and keyed as a user does; the wall-button layouts as the
// window height changes; under a real X server, screenshots of the palettes and of the figures that
// follow the pointer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <filesystem>
#include <QTimer>
#include <QToolButton>

#include "base/cp932.h"
#include "base/messages.h"
#include "board/editor_session.h"
#include "model/project.h"
#include "ui/app/control_binder.h"
#include "ui/app/main_window.h"
#include "ui/editors/zokusei_window.h"
#include "survey/yoso_list.h"
#include "ui/board/plan_board.h"

#include "clip_check.h"
#include "main_window_fixture.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

// The house of tests/data/kzm opened in the main window and storey 1 shown; with room names, the
// room-name list the per-user data folder holds.
struct App : fixtures::MainWindowFixture {
    explicit App(int heightPx = 707, const std::string& roomNames = {}, const char* file = "kzm/house.kzm") {
        if (!roomNames.empty()) {
            // The room-name list in the per-user data folder, in the file's code page.
            makeDataFolder();
            QFile f(tmp.filePath("data/" + QString::fromUtf8(kSitumeiListFileMei)));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::fromStdString(cp932::fromUtf8(roomNames)));
        }
        open(setup(), {copyTestFile(QString::fromUtf8(file))}, QSize(0, heightPx));
        w->action(QStringLiteral("btn1F"))->trigger();
    }
    QToolButton* button(const char* name) { return w->findChild<QToolButton*>(QString::fromUtf8(name)); }
    void press(const char* name) {
        QToolButton* b = button(name);
        ASSERT_TRUE(b) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QString panel(int i) { return w->findChild<QLabel*>(QStringLiteral("Panel%1").arg(i))->text(); }
    QPoint at(double x, double y) { return board().toPixel(x, y).toPoint(); }
    void drag(double x1, double y1, double x2, double y2) {
        move(x1, y1);
        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, x1, y1);
        move(x2, y2, Qt::LeftButton);
    }
    void shot(const char* name) {
        const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR);
        QDir().mkpath(dir);
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->grab().toImage().save(dir + QStringLiteral("/%1.png").arg(QString::fromUtf8(name))));
    }
};

}  // namespace

TEST(EditorWindow, TwoClicksEnterAWallAndARightClickDropsTheFirstPoint) {
    App app;
    Project& p = app.p();
    ASSERT_EQ(p.display.HyojiMode, 0);
    EXPECT_EQ(app.panel(3), QStringLiteral("グリッド"));
    app.press("Option3(1)");
    EXPECT_EQ(p.display.NyuryokuMode, 1);
    EXPECT_EQ(p.display.ToolNo, 8) << "specification ① is the wall tool chosen";
    EXPECT_TRUE(app.button("Option3(1)")->isChecked());
    EXPECT_TRUE(app.button("Option2(8)")->isChecked());
    EXPECT_EQ(app.panel(2), QStringLiteral("壁入力"));
    EXPECT_EQ(app.panel(1), QStringLiteral("始点を左クリック"));

    const int before = p.ZumenDataSu;
    app.click(1820, 2730);
    EXPECT_EQ(app.panel(1), QStringLiteral("終点を左クリック　始点を取り消す場合は、右クリック"));
    app.move(4000, 2800);
    ASSERT_EQ(app.board().overlay().size(), 1u) << "the rubber band follows the pointer";
    app.click(5460, 2730);
    ASSERT_EQ(p.ZumenDataSu, before + 1);
    const CellTable& z = p.ZumenData;
    const int r = p.ZumenDataSu;
    EXPECT_EQ(z.toInt(col::ZumenSyubetu, r), kind::TairyokuKabe);
    EXPECT_EQ(z.num(col::ZumenX1, r), 1820);
    EXPECT_EQ(z.num(col::ZumenY1, r), 2730);
    EXPECT_EQ(z.num(col::ZumenX2, r), 5460);
    EXPECT_EQ(z.num(col::ZumenY2, r), 2730);
    EXPECT_EQ(z.toInt(col::ZumenNo, r), 1);
    EXPECT_EQ(z.toInt(col::ZumenKai, r), 1);
    EXPECT_EQ(z.toInt(col::KabeHoko, r), 1);
    EXPECT_TRUE(app.board().overlay().empty());
    EXPECT_TRUE(app.w->action(QStringLiteral("btnModoru"))->isEnabled()) << "undo on after the entry";
    EXPECT_TRUE(app.w->action(QStringLiteral("m_hensyu_modoru"))->isEnabled());

    // A right click before the pointer moved keeps the first point; after a move it drops it.
    app.click(0, 910);
    app.click(0, 910, Qt::RightButton, true);
    EXPECT_EQ(app.panel(1), QStringLiteral("終点を左クリック　始点を取り消す場合は、右クリック"));
    app.move(1000, 1200);
    EXPECT_FALSE(app.board().overlay().empty());
    app.click(1000, 1200, Qt::RightButton);
    EXPECT_TRUE(app.board().overlay().empty());
    EXPECT_EQ(app.panel(1), QStringLiteral("始点を左クリック"));
    app.click(3640, 910);  // a first point again, no wall
    EXPECT_EQ(p.ZumenDataSu, before + 1);

    // Edit > １つ戻る takes the wall back.
    app.w->action(QStringLiteral("m_hensyu_modoru"))->trigger();
    EXPECT_EQ(p.ZumenDataSu, before);
}

TEST(EditorWindow, SnapKeysAndTheCompanionWindowCommands) {
    App app;
    app.board().setFocus();
    QTest::keyClick(&app.board(), Qt::Key_F4);
    EXPECT_EQ(app.panel(3), QStringLiteral("交点"));
    EXPECT_TRUE(app.button("Option1(2)")->isChecked());
    QTest::keyClick(&app.board(), Qt::Key_F7);
    EXPECT_EQ(app.panel(3), QStringLiteral("中点"));
    app.press("Option1(3)");
    EXPECT_EQ(app.panel(3), QStringLiteral("グリッド"));
    // The tools that open the board tool window are offered.
    app.press("Option3(1)");
    for (const char* name : {"Option2(18)", "Option2(35)"}) {
        ASSERT_TRUE(app.button(name)) << name;
        EXPECT_TRUE(app.button(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(app.button("Option2(2)")->isEnabled());
    // Edit > 選択 chooses the select tool.
    app.w->action(QStringLiteral("m_hensyu_sentaku"))->trigger();
    EXPECT_EQ(app.p().display.ToolNo, 6);
    EXPECT_TRUE(app.button("Option2(6)")->isChecked());
    EXPECT_EQ(app.panel(1), QStringLiteral("編集壁又は補助線を左クリック"));
}

// 補助線表示 stays ticked and disabled while auxiliary lines are drawn, also when the Display menu
// opens (its refresh had enabled it again); another tool offers it again.
TEST(EditorWindow, AuxiliaryLineToolKeepsItsDisplayItemDisabledInTheOpenedMenu) {
    App app;
    QMenu* menu = app.w->findChild<QMenu*>(QStringLiteral("m_hyoji"));
    ASSERT_NE(menu, nullptr);
    QAction* hojosen = app.w->action(QStringLiteral("m_hyoji_Hojosen"));
    ASSERT_NE(hojosen, nullptr);
    app.press("Option2(0)");
    emit menu->aboutToShow();
    EXPECT_TRUE(hojosen->isChecked());
    EXPECT_FALSE(hojosen->isEnabled());
    if (QGuiApplication::platformName() == "xcb") {
        // The opened menu as the user sees it, in the test output folder.
        menu->popup(app.w->mapToGlobal(QPoint(40, 40)));
        QTest::qWait(200);
        const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR);
        QDir().mkpath(dir);
        EXPECT_TRUE(menu->grab().toImage().save(dir + QStringLiteral("/display-menu-auxiliary-lines.png")));
        menu->hide();
    }
    app.press("Option2(6)");
    emit menu->aboutToShow();
    EXPECT_TRUE(hojosen->isEnabled());
}

TEST(EditorWindow, WallButtonLayoutFollowsTheWindowHeight) {
    App app(760);  // 11400 twips: the wide layout
    app.press("Option3(1)");
    QWidget* frame2 = app.w->findChild<QWidget*>(QStringLiteral("Frame2"));
    ASSERT_TRUE(frame2);
    EXPECT_EQ(frame2->width(), 117);  // 1755 twips
    QToolButton* b38 = app.button("Option2(38)");
    ASSERT_TRUE(b38);
    EXPECT_EQ(b38->geometry(), QRect(48, 10, 22, 22));  // ⑪ at 720, 150
    EXPECT_TRUE(b38->isVisibleTo(app.w.get()));
    EXPECT_EQ(app.button("Option2(68)")->geometry().topLeft(), QPoint(92, 208));  // Ｔ at 1380, 3120
    EXPECT_FALSE(app.button("Command5(12)")->isVisibleTo(app.w.get()));

    app.w->resize(app.w->width(), 680);  // 10200 twips: the narrow layout
    QCoreApplication::processEvents();
    EXPECT_EQ(frame2->width(), 51);  // 765 twips
    EXPECT_EQ(b38->geometry().left(), 52) << "⑪ lies beyond the palette's edge";
    QToolButton* swap = app.button("Command5(12)");
    ASSERT_TRUE(swap);
    EXPECT_TRUE(swap->isVisibleTo(app.w.get()));
    EXPECT_EQ(swap->toolTip(), QStringLiteral("耐力壁⑪-⑳に入替"));
    // The swap brings ⑪..⑳ into the two columns and names the next group.
    app.press("Command5(12)");
    EXPECT_EQ(b38->geometry().topLeft(), QPoint(4, 98));  // 60, 1470
    EXPECT_EQ(app.button("Option2(8)")->geometry().left(), 52);
    EXPECT_EQ(app.p().display.kabeirekae, "耐力壁Ａ-Ｊに入替");

    app.w->resize(app.w->width(), 760);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame2->width(), 117);
    EXPECT_EQ(b38->geometry().topLeft(), QPoint(48, 10));
}

// The palette buttons are bound once and only what changed is written again: after every kind of
// call (mode and tool buttons, keys, the group swap, resizes, a new project) each button still shows
// its control's tooltip, place, tick and visibility.
TEST(EditorWindow, PaletteButtonsShowTheirControlStatesAfterEveryCall) {
    App app(680);
    auto expectMirrored = [&](const std::string& step) {
        QCoreApplication::processEvents();
        int seen = 0;
        for (const auto& [name, c] : app.w->editorSession().controls.all()) {
            if (name.rfind("Option", 0) != 0 && name.rfind("Command5(", 0) != 0) continue;
            QToolButton* b = app.button(name.c_str());
            ASSERT_TRUE(b) << step << ": " << name;
            ++seen;
            EXPECT_EQ(b->toolTip().toStdString(), c.tooltip) << step << ": " << name;
            if (c.place.width > 0) {
                EXPECT_EQ(b->geometry(), QRect(twipsToPixels(c.place.left), twipsToPixels(c.place.top),
                                               twipsToPixels(c.place.width), twipsToPixels(c.place.height)))
                    << step << ": " << name;
            }
            EXPECT_EQ(b->isHidden(), !c.visible) << step << ": " << name;
            if (b->isCheckable()) {
                EXPECT_EQ(b->isChecked(), c.checked) << step << ": " << name;
            }
        }
        EXPECT_GT(seen, 80) << step;
    };
    expectMirrored("start");
    for (int mode : {1, 0, 3, 1}) {
        const std::string n = "Option3(" + std::to_string(mode) + ")";
        app.press(n.c_str());
        expectMirrored(n);
    }
    app.press("Command5(12)");
    expectMirrored("swap");
    app.press("Option2(38)");
    expectMirrored("wall ⑪");
    app.board().setFocus();
    QTest::keyClick(&app.board(), Qt::Key_F4);
    expectMirrored("F4");
    app.w->resize(app.w->width(), 760);
    expectMirrored("wide");
    app.press("Command5(12)");
    app.w->resize(app.w->width(), 680);
    expectMirrored("narrow again");
    // Storey 2 and back: the plan is laid out again.
    app.w->action(QStringLiteral("btn2F"))->trigger();
    app.w->action(QStringLiteral("btn1F"))->trigger();
    expectMirrored("storeys");
}

// Only with a real X server: the wall palettes, a rubber band, the area frames and a polygon in
// progress, to build/test-output/editor-*.png.
TEST(EditorWindowOnX11, ScreenshotsOfPalettesAndPointerFigures) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    {
        App app(760);
        app.press("Option3(1)");
        app.shot("editor-wall-wide");
        app.click(1820, 2730);
        app.move(5000, 2730);
        app.shot("editor-rubber-band");
        app.press("Option2(2)");
        app.drag(1000, 1000, 4000, 3000);  // upward: dotted
        app.shot("editor-frame-dotted");
        app.send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, 4000, 3000);
        app.press("Option2(2)");
        app.drag(1000, 4000, 4000, 1000);  // downward: solid
        app.shot("editor-frame-solid");
    }
    {
        App app(680);
        app.press("Option3(1)");
        app.press("Command5(12)");
        app.shot("editor-wall-narrow-swapped");
    }
    {
        App app(760);
        app.p().SindanHohoNO = 2;  // the precise method offers floor stiffness
        app.w->editorSession().paletteRestore();
        app.w->action(QStringLiteral("btn1F"))->trigger();
        app.press("Option3(11)");
        ASSERT_EQ(app.p().display.ToolNo, 31);
        app.click(0, 0);
        app.click(3640, 0);
        app.click(3640, 2730);
        app.move(1500, 4000);
        app.shot("editor-polygon");
    }
}

// The select tool's right click on a picked wall opens the attribute editor with its watch; closing
// the editor stops the watch and gives the palettes and menus back.
TEST(EditorWindow, TheAttributeEditorOpensOnThePickAndClosingLeavesNothingLocked) {
    App app;
    Project& p = app.p();
    app.press("Option3(1)");
    app.w->action(QStringLiteral("m_hensyu_sentaku"))->trigger();
    app.click(1820, 0);  // the wall (0,0)-(3640,0)
    ASSERT_NE(app.w->editorSession().st.SentakuGyo, 0);
    app.msg.clear();
    auto* timer = app.w->findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_TRUE(timer);
    app.click(1820, 0, Qt::RightButton, true);
    EXPECT_TRUE(timer->isActive()) << "the watch runs while the editor is open";
    EXPECT_EQ(timer->interval(), 500);
    QWidget* editor = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (zokuseiSession(t) && t->isVisible()) editor = t;
    ASSERT_TRUE(editor) << "the attribute editor is open";
    EXPECT_FALSE(app.w->findChild<QWidget*>(QStringLiteral("Frame2"))->isEnabled());
    editor->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The watch timer stopped with the window's closing, the palettes and menus are enabled.
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(app.w->findChild<QWidget*>(QStringLiteral("Frame2"))->isEnabled());
    EXPECT_TRUE(app.w->action(QStringLiteral("m_hensyu"))->isEnabled());
    // A tick of the watch without an editor changes nothing.
    const bool henko = p.HenkoAri;
    app.w->editorSession().tick();
    EXPECT_EQ(p.HenkoAri, henko);
}

TEST(EditorWindow, RoomNameListGivesTheNextFloorItsName) {
    App app(707, "洋室,和室\r\n");
    // Floor input with the rectangle floor: the list shows the file's names between its blanks.
    EXPECT_EQ(app.p().display.NyuryokuMode, 0);
    EXPECT_EQ(app.p().display.ToolNo, 3);
    auto* list = app.w->findChild<QListWidget*>(QStringLiteral("List5"));
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisibleTo(app.w.get()));
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("洋室"));
    EXPECT_EQ(list->item(3)->text(), QStringLiteral("Bal"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(app.w->editorSession().situmei.NyuryokuHeyamei, "和室");
    // Wall input hides it.
    app.press("Option3(1)");
    EXPECT_FALSE(list->isVisibleTo(app.w.get()));
}

// The room-name list shows whole lines at every size the window takes: resized by the user,
// maximised, at the size a 1024×700 screen starts it, with few names and with the shipped list,
// also once the names change and after the arrow keys have placed the window again.
TEST(EditorWindow, TheRoomNameListShowsWholeLinesAtEverySize) {
    for (const std::string& names : {std::string("洋室,和室\r\n"), std::string()}) {
        App app(707, names);
        auto* list = app.w->findChild<QListWidget*>(QStringLiteral("List5"));
        ASSERT_TRUE(list);
        auto whole = [&](const std::string& step) {
            QCoreApplication::processEvents();
            ASSERT_TRUE(list->isVisible()) << step;
            ASSERT_GT(list->count(), 0) << step;
            const int row = list->sizeHintForRow(0);
            EXPECT_EQ(list->viewport()->height() % row, 0)
                << step << ": " << list->viewport()->height() << " for lines of " << row;
            const auto cut = test::clippedControls(list);
            EXPECT_TRUE(cut.empty()) << step << "\n" << test::describe(cut).toStdString();
        };
        whole("opened");
        for (QSize size : {QSize(967, 675), QSize(1001, 707), QSize(1366, 768), QSize(1024, 700), QSize(900, 1000)}) {
            app.w->resize(size);
            whole(std::to_string(size.width()) + "x" + std::to_string(size.height()));
            app.boardKey(Qt::Key_Right);
            app.boardKey(Qt::Key_Left);
            whole(std::to_string(size.width()) + "x" + std::to_string(size.height()) + " after →←");
        }
        app.w->showMaximized();
        whole("maximised");
        app.w->showNormal();
        whole("restored");
        // The Edit menu's reload after the list was emptied: the names come back, cut again.
        list->clear();
        app.w->action(QStringLiteral("m_hensyu_EdhitaRead"))->trigger();
        whole("names read again");
    }
}

// A user without a list of their own gets the shipped room names, beside the board and in the
// Edit menu's reload.
TEST(EditorWindow, TheShippedRoomNamesFillTheListOfANewUser) {
    App app;
    auto* list = app.w->findChild<QListWidget*>(QStringLiteral("List5"));
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisibleTo(app.w.get()));
    ASSERT_EQ(list->count(), 28);
    EXPECT_EQ(list->item(0)->text(), QString());
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("居間"));
    EXPECT_EQ(list->item(25)->text(), QStringLiteral("車庫"));
    EXPECT_EQ(list->item(26)->text(), QStringLiteral("Bal"));
    list->clear();
    app.msg.clear();
    app.w->action(QStringLiteral("m_hensyu_EdhitaRead"))->trigger();
    EXPECT_EQ(list->count(), 28);
    EXPECT_EQ(app.msg.count(), 0u);
}

TEST(EditorWindowOnX11, ScreenshotOfTheShippedRoomNames) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    App app(760);
    QDir().mkpath(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/shipped-data"));
    app.shot("shipped-data/editor-room-names");
}

TEST(EditorWindow, ColumnOffsetsTypedInTheirPanelPlaceTheColumn) {
    App app;
    Project& p = app.p();
    app.press("Option3(3)");
    ASSERT_EQ(p.display.ToolNo, 19);
    auto* x = app.w->findChild<QLineEdit*>(QStringLiteral("Text7(61)"));
    ASSERT_TRUE(x);
    ASSERT_TRUE(x->isVisibleTo(app.w.get())) << "the offset panel opens with the column tool";
    x->setFocus();
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("300"));
    const int before = p.ZumenDataSu;
    app.move(1820, 1820);
    ASSERT_EQ(app.board().overlay().size(), 1u);
    // The square follows the pointer at the offset.
    EXPECT_NEAR((app.board().overlay()[0].x1 + app.board().overlay()[0].x2) / 2, app.board().toPlan(app.at(1820, 1820)).x() + 300, 1e-6);
    app.click(1820, 1820);
    ASSERT_EQ(p.ZumenDataSu, before + 1);
    EXPECT_EQ(p.ZumenData.toInt(col::ZumenSyubetu, p.ZumenDataSu), kind::Tantyu);
    EXPECT_EQ(p.ZumenData.num(col::ZumenX1, p.ZumenDataSu), 2120);
    EXPECT_EQ(p.ZumenData.num(col::ZumenY1, p.ZumenDataSu), 1820);
}

// The attribute editor of an axis line as a user opens it: axis input, then the select tool, which
// opens the editor for the free axis names at once. No caption or button is cut or drawn over by
// another; under X its picture is written to the test output (editor-torisin.png).
TEST(EditorWindow, TheAxisNameEditorOfTheSelectToolReadsWhole) {
    App app(707, {}, "joints/frames.kzm");
    ASSERT_GT(app.p().TorisinSu, 0);
    app.press("Option3(2)");
    app.press("Option2(6)");
    QCoreApplication::processEvents();
    QWidget* editor = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t != app.w.get() && t->isVisible() && !qobject_cast<QMenu*>(t)) editor = t;
    ASSERT_TRUE(editor) << "the attribute editor opened";
    if (QGuiApplication::platformName() == "xcb") {
        const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR);
        QDir().mkpath(dir);
        EXPECT_TRUE(editor->grab().save(dir + "/editor-torisin.png"));
    }
    const auto found = test::clippedControls(editor);
    EXPECT_TRUE(found.empty()) << test::describe(found).toStdString();
}

// The wall specifications' list stays hidden once a file command hid it, whatever tool the palette
// then takes: every mirror of the editor's state places the boxes again, pointer moves among them.
TEST(EditorWindow, TheSpecificationListAFileCommandHidStaysHiddenThroughTheMirrors) {
    App app;
    app.w->action(QStringLiteral("m_file_sinki"))->trigger();
    app.settle();
    app.w->action(QStringLiteral("btn1F"))->trigger();
    app.press("Option3(1)");
    app.move(4000, 2800);
    app.move(4100, 2800);
    app.settle();
    EXPECT_FALSE(app.shown("List6"));
}

// A room-name list that cannot be read (a folder in its place) is told once for the one click that
// reads it: the storey key that opens the plan in floor input.
TEST(EditorWindow, AnUnreadableRoomNameListIsToldOncePerClick) {
    fixtures::MainWindowFixture app;
    app.makeDataFolder();
    std::filesystem::create_directory(app.dataFolder() / std::filesystem::u8path(kSitumeiListFileMei));
    app.open(app.setup(), {app.copyTestFile(QStringLiteral("kzm/house.kzm"))}, QSize(0, 707));
    app.msg.clear();
    app.w->action(QStringLiteral("btn1F"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(app.p().display.NyuryokuMode, 0);
    EXPECT_EQ(app.p().display.ToolNo, 3);
    int told = 0;
    for (const auto& m : app.msg.shown()) told += m.title == "読込不能";
    EXPECT_EQ(told, 1);
}
