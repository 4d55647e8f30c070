// The locks of the windows that take the main window over, opened as a user opens them (toolbar
// key, menu item, button): what each disables while it is open, what its closing gives back, and
// that nothing the window does meanwhile (the editor's mirror after a board command, a storey
// switch of the results window) enables what a lock holds.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <string>
#include <vector>

#include "app/control_locks.h"
#include "base/controls.h"
#include "base/messages.h"
#include "model/project.h"
#include "ui/app/main_window.h"
#include "ui/board/plan_board.h"

#include "main_window_fixture.h"
#include "user_input.h"
#include "window_invariants.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

struct Win : fixtures::MainWindowFixture {
    explicit Win(const char* dataFile) {
        silenceStartUpNotices();
        open(setup(), {copyTestFile(u(dataFile))}, QSize(0, 707));
        msg.clear();
    }
    void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // A control of the main window itself (a secondary window has controls of the same names).
    QWidget* widget(const char* name) const { return w->centralWidget()->findChild<QWidget*>(u(name)); }
    QToolBar* toolbar() const { return w->findChild<QToolBar*>(u("Toolbar1")); }
    // A toolbar key clicked where the user sees it.
    void toolbarKey(const char* name) {
        QAction* a = w->action(u(name));
        ASSERT_TRUE(a) << name;
        QWidget* b = toolbar()->widgetForAction(a);
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled() && toolbar()->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    // A menu item chosen: it must be enabled, and so must its menu.
    void menuItem(const char* name) {
        QAction* a = w->action(u(name));
        ASSERT_TRUE(a) << name;
        ASSERT_TRUE(shownEnabled(name)) << name;
        a->trigger();
        settle();
    }
    // A button of the main window clicked.
    void button(const char* name) {
        auto* b = w->centralWidget()->findChild<QAbstractButton*>(u(name));
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    void page(int i) {
        auto* tab = w->findChild<QTabWidget*>(u("SSTab1"));
        ASSERT_TRUE(tab);
        tab->setCurrentIndex(i);
        settle();
    }
    // Whether the user can use the control: a menu item with its menu, a toolbar key with the
    // toolbar, a widget with its parents.
    bool shownEnabled(const char* name) const {
        const QString n = u(name);
        if (n == "Toolbar1") return toolbar()->isEnabled();
        if (QAction* a = w->action(n)) {
            if (!a->isEnabled() || !w->menuBar()->isEnabled()) return false;
            if (a->parent() == toolbar()) return toolbar()->isEnabled() && w->centralWidget()->isEnabled();
            for (QObject* o : a->associatedObjects())
                if (auto* m = qobject_cast<QMenu*>(o))
                    if (!m->menuAction()->isEnabled()) return false;
            return true;
        }
        QWidget* x = widget(name);
        return x && x->isEnabled();
    }
    QWidget* shownWindow(const char* name) const {
        for (QWidget* x : QApplication::topLevelWidgets())
            if (x != w.get() && x->isVisible() && x->objectName() == u(name)) return x;
        return nullptr;
    }
    void pressIn(QWidget* window, const char* name) {
        ASSERT_TRUE(window && window->isVisible());
        auto* b = window->findChild<QAbstractButton*>(u(name));
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
};

// What the start-up made of two items stays so (the fixture's settings and screen: the seismic
// data export not asked for, a screen tall enough for the notes window's size).
void startUpItemsStay(Win& app, const std::string& after) {
    QAction* gaisyu = app.w->action(u("m_file_save_Gaisyu"));
    QAction* note = app.w->action(u("m_help_note"));
    ASSERT_TRUE(gaisyu && note);
    EXPECT_FALSE(gaisyu->isVisible()) << "耐震DATA出力 shown again" << after;
    EXPECT_FALSE(note->isEnabled()) << "ノート用入力画面 enabled again" << after;
}

// Every menu, item and key shows its row of the window's menu table: what a test compares is what
// the user sees.
void rowsAreShown(Win& app, const std::string& after) {
    for (const Control& c : app.w->menuTable().controls()) {
        QAction* a = app.w->action(QString::fromStdString(c.name));
        if (!a || c.kind == ControlKind::Picture) continue;
        // Qt counts a hidden action as disabled, and a menu's own item as disabled while the bar
        // (and so the menu) is.
        const bool barOff = c.kind == ControlKind::Menu && !app.w->menuBar()->isEnabled();
        if (!barOff) {
            EXPECT_EQ(a->isEnabled(), c.enabled && c.visible) << c.name << "'s enabled state is not its row's" << after;
        }
        EXPECT_EQ(a->isVisible(), c.visible) << c.name << "'s visibility is not its row's" << after;
        if (a->isCheckable()) {
            EXPECT_EQ(a->isChecked(), c.value != 0) << c.name << "'s tick is not its row's" << after;
        }
        // A panel on the toolbar: its widget follows the row too.
        if (c.kind == ControlKind::Frame) {
            if (QWidget* x = app.widget(c.name.c_str())) {
                EXPECT_EQ(!x->testAttribute(Qt::WA_ForceDisabled), c.enabled && c.visible) << c.name << "'s panel" << after;
            }
        }
    }
}

// 1F, 壁 and the select tool, a wall picked and the right click on it: the attribute editor.
void wallPicked(Win& app) {
    app.toolbarKey("btn1F");
    app.button("Option3(1)");
    app.button("Option2(6)");
    app.click(1000, 0);
    app.settle();
}

constexpr int kOff = 0, kOn = 1, kWithHistory = 2;  // after the closing; the last: on while the history has entries

struct LockCase {
    const char* what;
    const char* file;
    std::function<void(Win&)> before;       // the view the window opens from
    std::function<void(Win&)> open;         // the user's path
    const char* window;                     // the window's object name
    std::function<void(Win&, QWidget*)> close;
    std::vector<const char*> offWhileOpen;
    std::vector<const char*> onWhileOpen;
    std::vector<std::pair<const char*, int>> afterClose;
    bool escCloses = false;  // Esc closes it too, as its own closing does
};

const std::vector<const char*> kMenus = {"m_file", "m_yomikomi", "m_hensyu", "m_hyoji", "m_hyoji2",
                                         "m_insatu", "m_kankyo", "m_help"};
std::vector<const char*> with(std::vector<const char*> a, std::initializer_list<const char*> b) {
    a.insert(a.end(), b);
    return a;
}
void closeBox(Win& app, QWidget* w) {
    w->close();
    app.settle();
}
// Esc pressed where the window has the keyboard: its control that has the focus, else itself.
void escKey(Win& app, QWidget* w) {
    ASSERT_TRUE(w && w->isVisible());
    w->activateWindow();
    QWidget* at = w->focusWidget() ? w->focusWidget() : w;
    QTest::keyClick(at, Qt::Key_Escape);
    app.settle();
}

// The plan's menus after a closing: everything back, 印　刷 off as the plan has it.
const std::vector<std::pair<const char*, int>> kPlanBack = {
    {"m_file", kOn},    {"m_yomikomi", kWithHistory}, {"m_hensyu", kOn}, {"m_hyoji", kOn}, {"m_hyoji2", kOn},
    {"m_insatu", kOff}, {"m_kankyo", kOn},            {"m_help", kOn},   {"Toolbar1", kOn}, {"btnKeisan", kOn},
    {"Frame1", kOn},    {"Frame2", kOn},              {"Frame3", kOn},   {"main_bord", kOn}};
// After the two-point move's ending right click: the plan's, and 印　刷 enabled with the menus.
const std::vector<std::pair<const char*, int>> kMoveBack = {
    {"m_file", kOn},   {"m_yomikomi", kWithHistory}, {"m_hensyu", kOn}, {"m_hyoji", kOn},  {"m_hyoji2", kOn},
    {"m_insatu", kOn}, {"m_kankyo", kOn},            {"m_help", kOn},   {"Toolbar1", kOn}, {"btnKeisan", kOn},
    {"btnPrint", kOn}, {"Frame1", kOn},              {"Frame2", kOn},   {"Frame3", kOn},   {"main_bord", kOn}};
std::vector<std::pair<const char*, int>> plus(std::vector<std::pair<const char*, int>> a, std::pair<const char*, int> b) {
    a.push_back(b);
    return a;
}
// The survey overview's after a closing: 編　集 and the Display menus stay off there.
std::vector<std::pair<const char*, int>> surveyBack(int insatu) {
    return {{"m_file", kOn},       {"m_yomikomi", kWithHistory}, {"m_hensyu", kOff}, {"m_hyoji", kOff},
            {"m_hyoji2", kOff},    {"m_insatu", insatu},         {"m_kankyo", kOn},  {"m_help", kOn},
            {"Toolbar1", kOn},     {"btnGaiyo", kOn},            {"SSTab1", kOn}};
}

// On X, the screen as the user sees it, into the test output folder (locks/NAME.png).
void screenshot(const std::string& name) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    QTest::qWait(300);
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/locks");
    QDir().mkpath(dir);
    QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png"));
}

}  // namespace

// Every window that locks the main window, opened through the user's path: the items it disables
// while open (the mirror of the editor after the opening command included), and the states they
// return to when it closes; the windows that Esc closes, as a dialog, the same once more closed by
// Esc pressed in them.
TEST(WindowLocks, EveryLockingWindowHoldsItsItemsAndGivesBackTheirStates) {
    const std::vector<LockCase> cases = {
        {"results window (toolbar 計)", "kzm/house.kzm", [](Win& a) { a.toolbarKey("btn1F"); },
         [](Win& a) { a.toolbarKey("btnKeisan"); }, "keisan_kekka", closeBox,
         with(kMenus, {"Frame1", "Frame2", "Frame3", "Toolbar1", "btnKeisan", "main_bord"}), {}, kPlanBack, true},
        {"input contents (menu 入力内容一覧)", "kzm/house.kzm", [](Win& a) { a.toolbarKey("btn1F"); },
         [](Win& a) { a.menuItem("m_hyoji_nyuryokukekka"); }, "SetugoKekka", closeBox,
         with(kMenus, {"Toolbar1", "Frame2", "Frame3", "main_bord"}), {}, kPlanBack, true},
        {"joint results page 0 (its button beside the plan)", "joints/frames.kzm",
         [](Win& a) {
             a.toolbarKey("btn1F");
             a.button("Option3(1)");
         },
         [](Win& a) { a.button("Command8(42)"); }, "SetugoKekka", closeBox,
         with(kMenus, {"Toolbar1", "Frame10(0)"}), {},
         {{"m_file", kOn}, {"m_yomikomi", kWithHistory}, {"m_hensyu", kOn}, {"m_hyoji", kOn}, {"m_hyoji2", kOn},
          {"m_insatu", kOff}, {"m_kankyo", kOn}, {"m_help", kOn}, {"Toolbar1", kOn}, {"Frame10(0)", kOn}}},
        {"read history (menu 読込履歴)", "kzm/house.kzm", [](Win& a) { a.toolbarKey("btn1F"); },
         [](Win& a) { a.menuItem("m_yomikomi"); }, "OffsetBord", closeBox,
         with(kMenus, {"Frame1", "Frame2", "Frame3", "Toolbar1"}), {"main_bord"}, kPlanBack},
        {"attribute editor (right click on a picked wall)", "kzm/house.kzm", wallPicked,
         [](Win& a) {
             a.click(1000, 0, Qt::RightButton);
             a.settle();
         },
         "zokuseihensyu", [](Win& a, QWidget* w) { a.pressIn(w, "Command1(1)"); },
         with(kMenus, {"Frame1", "Frame2", "Frame3", "Toolbar1"}), {"main_bord"},
         plus(kPlanBack, {"m_hensyu_zokusei", kOff})},
        {"survey panel (床荷重・高さ入力 of the outline page)", "kzm/house.kzm", [](Win& a) { a.page(0); },
         [](Win& a) {
             a.button("Option8(3)");  // 精密診断法１
             a.button("Option19(4)");
             a.button("Option13(1)");
             a.button("Command5(3)");  // 床荷重・高さ入力
         },
         nullptr, [](Win& a, QWidget*) { a.button("Command5(13)"); }, with(kMenus, {"Toolbar1", "SSTab1"}), {},
         surveyBack(kOn)},
        {"report sheet (報告書記入)", "kzm/house.kzm", [](Win& a) { a.page(6); },
         [](Win& a) { a.button("Command10(2)"); }, "SankozuSansyo", closeBox,
         with(kMenus, {"Toolbar1", "main_bord"}), {}, surveyBack(kOn)},
        {"settings (menu 環境設定)", "kzm/house.kzm", [](Win& a) { a.toolbarKey("btn1F"); },
         [](Win& a) { a.menuItem("m_kankyo"); }, "kankyo", closeBox,
         with(kMenus, {"Frame1", "Frame2", "Frame3", "Toolbar1", "main_bord"}), {}, kPlanBack, true},
        {"file dialog (ファイル 開く)", "kzm/house.kzm", [](Win& a) { a.toolbarKey("btn1F"); },
         [](Win& a) { a.menuItem("m_file_read"); }, "yomikomi", [](Win& a, QWidget* w) { a.pressIn(w, "Command3"); },
         with(kMenus, {"Frame1", "Frame2", "Frame3", "Toolbar1", "main_bord"}), {}, kPlanBack},
        {"explanation window (評点)", "kzm/house.kzm", [](Win& a) { a.page(0); },
         [](Win& a) { a.button("Command5(2)"); }, "KTmessege", closeBox,
         with(kMenus, {"Toolbar1", "SSTab1"}), {}, surveyBack(kOn), true},
        {"explanation window (計算内容)", "kzm/house.kzm", [](Win& a) { a.page(0); },
         [](Win& a) { a.button("Command5(17)"); }, "KTmessege", closeBox,
         with(kMenus, {"Toolbar1", "SSTab1"}), {}, surveyBack(kOn), true},
    };
    for (const LockCase& c : cases)
        for (bool esc : {false, true}) {
            if (esc && !c.escCloses) continue;
            SCOPED_TRACE(std::string(c.what) + (esc ? ", closed by Esc" : ""));
            Win app(c.file);
            c.before(app);
            if (::testing::Test::HasFatalFailure()) return;
            c.open(app);
            if (::testing::Test::HasFatalFailure()) return;
            QWidget* window = c.window ? app.shownWindow(c.window) : nullptr;
            ASSERT_TRUE(!c.window || window) << c.window << " did not open";
            ASSERT_TRUE(app.w->locked());
            screenshot(std::string(c.window ? c.window : "panel") + "-open");
            // A menu, item or toolbar key is a row of the window's menu table: the row says the same.
            const ControlTable& rows = app.w->menuTable();
            for (const char* n : c.offWhileOpen) {
                EXPECT_FALSE(app.shownEnabled(n)) << n << " usable while open";
                if (rows.contains(n)) {
                    EXPECT_FALSE(rows.reachable(n)) << n << "'s row usable while open";
                }
            }
            for (const char* n : c.onWhileOpen) EXPECT_TRUE(app.shownEnabled(n)) << n << " locked while open";
            rowsAreShown(app, std::string(" while open: ") + c.what);
            if (esc) escKey(app, window);
            else c.close(app, window);
            if (::testing::Test::HasFatalFailure()) return;
            if (esc) {
                EXPECT_FALSE(app.shownWindow(c.window)) << c.window << " left open by Esc";
                invariants::expectHonestWindow(*app.w, std::string("Esc in ") + c.what);
            }
            EXPECT_FALSE(app.w->locked());
            screenshot(std::string(c.window ? c.window : "panel") + "-closed");
            const bool history = app.w->state().rireki.menuEnabled();
            for (const auto& [n, want] : c.afterClose) {
                const bool on = want == kWithHistory ? history : want == kOn;
                EXPECT_EQ(app.shownEnabled(n), on) << n << " after the closing";
                if (rows.contains(n)) {
                    EXPECT_EQ(rows.reachable(n), on) << n << "'s row after the closing";
                }
                // The window's own record of its states agrees with what it shows.
                if (QAction* a = app.w->action(u(n))) {
                    EXPECT_EQ(app.w->controlLocks().enabled(n) && a->isEnabled(), on) << n;
                }
            }
            rowsAreShown(app, std::string(" after the closing: ") + c.what);
            startUpItemsStay(app, std::string(" after the closing: ") + c.what);
            EXPECT_TRUE(app.w->controlLocks().heldNames().empty());
        }
}

// The results window through its toolbar key on a plan with a history: 読込履歴 stays off while
// it is open, so no other project can be read under it, and the board keeps its drawing.
TEST(WindowLocks, ResultsWindowKeepsTheHistoryLockedAndThePlanDrawn) {
    Win app("kzm/house.kzm");
    ASSERT_TRUE(app.w->state().rireki.menuEnabled()) << "the file opened is in the history";
    app.toolbarKey("btn1F");
    const QImage before = app.w->board().image();
    app.toolbarKey("btnKeisan");
    ASSERT_TRUE(app.shownWindow("keisan_kekka"));
    EXPECT_FALSE(app.shownEnabled("m_yomikomi"));
    EXPECT_FALSE(app.shownEnabled("m_insatu"));
    EXPECT_EQ(app.w->board().image(), before) << "the plan lost its drawing under the results window";
}

// 新規ＤＸＦ読込 → 読　　込 with no file chosen → 1F on a house with rows: the plan stays drawn,
// and the window keeps no lock.
TEST(WindowLocks, RefusedNewUnderlayReadLeavesThePlanDrawn) {
    Win app("kzm/long_lists.kzm");
    app.toolbarKey("btn1F");
    app.menuItem("m_file_readDXF_sinki");
    QWidget* files = app.shownWindow("yomikomi");
    ASSERT_TRUE(files) << "the file dialog opens";
    app.pressIn(files, "Command1");
    if (QWidget* still = app.shownWindow("yomikomi")) app.pressIn(still, "Command3");
    app.toolbarKey("btn1F");
    EXPECT_FALSE(app.w->locked());
    const QImage img = app.w->board().image().convertToFormat(QImage::Format_RGB32);
    int other = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != img.pixel(0, 0)) ++other;
    EXPECT_GT(other, 0) << "the board is blank";
}

// Numeric floor entry: 入　　力 closes the editor and the floor waits at the pointer for its
// place. The menus, the palettes and the toolbar stay off, 概要 with them (no key of the toolbar
// can be pressed, and the window's record says so); the board leads out: a left click places the
// floor, a right click shows the editor again, and its 終　　了 gives the plan's states back.
TEST(WindowLocks, NumericEntryWaitingForItsPlaceLeadsOutThroughTheBoard) {
    Win app("board/every.kzm");
    app.toolbarKey("btn1F");
    app.button("Option3(0)");
    app.button("Option2(35)");
    QWidget* editor = app.shownWindow("zokuseihensyu");
    ASSERT_TRUE(editor) << "the numeric entry opens";
    for (const char* box : {"Text1(0)", "Text1(1)"}) {
        auto* e = editor->findChild<QWidget*>(u(box));
        ASSERT_TRUE(e && e->isVisible() && e->isEnabled()) << box;
        e->setFocus();
        fixtures::typeKeys(e, u("1820"));
    }
    app.pressIn(editor, "Command1(0)");  // 入　　力
    ASSERT_EQ(app.shownWindow("zokuseihensyu"), nullptr) << "入　　力 closes the editor";

    for (const char* n : {"m_file", "m_kankyo", "m_help", "Frame2", "Frame3", "Toolbar1"})
        EXPECT_FALSE(app.shownEnabled(n)) << n << " usable while the floor waits for its place";
    QWidget* gaiyo = app.toolbar()->widgetForAction(app.w->action(u("btnGaiyo")));
    ASSERT_TRUE(gaiyo);
    EXPECT_FALSE(gaiyo->isEnabled() && app.toolbar()->isEnabled()) << "概要 can be pressed";
    EXPECT_FALSE(app.w->controlLocks().enabled("btnGaiyo")) << "the window counts 概要 usable";
    ASSERT_TRUE(app.shownEnabled("main_bord")) << "the board leads out";

    const int rows = app.p().ZumenDataSu;
    app.msg.push(MsgAnswer::No);  // 今の入力を無効にしますか？ (it overlaps a floor)
    app.click(3000, 3000);
    app.settle();
    EXPECT_GT(app.p().ZumenDataSu, rows) << "the left click places the floor";
    EXPECT_FALSE(app.shownEnabled("Toolbar1")) << "another copy waits at the pointer";

    app.click(3000, 3000, Qt::RightButton);
    app.settle();
    editor = app.shownWindow("zokuseihensyu");
    ASSERT_TRUE(editor) << "the right click shows the numeric entry again";
    app.pressIn(editor, "Command1(1)");  // 終　　了
    EXPECT_EQ(app.shownWindow("zokuseihensyu"), nullptr);
    const bool history = app.w->state().rireki.menuEnabled();
    for (const auto& [n, want] : kPlanBack)
        EXPECT_EQ(app.shownEnabled(n), want == kWithHistory ? history : want == kOn) << n << " after 終　　了";
    EXPECT_TRUE(app.w->controlLocks().enabled("btnGaiyo"));
    app.toolbarKey("btnGaiyo");
    for (const char* n : {"m_file", "m_kankyo", "m_help", "Toolbar1"})
        EXPECT_TRUE(app.shownEnabled(n)) << n << " on the overview";
}

// 原点移動 表示階 → 位置指定: the new origin is picked on the board, and from the moment the
// origin window closes the menus, the tool and mode palettes and the toolbar stay locked (before
// the closed window is gone too); the pick opens the window again, whose キャンセル gives the
// plan's states back. Twice round, as the user may pick again.
TEST(WindowLocks, OriginPickOnTheBoardKeepsTheToolbarLocked) {
    Win app("board/every.kzm");
    app.toolbarKey("btn1F");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 0) app.menuItem("m_hensyu_gentenIDO_ido_Only");
        QWidget* origin = app.shownWindow("zokuseihensyu1");
        ASSERT_TRUE(origin) << "the origin window is open";
        auto* pick = origin->findChild<QAbstractButton*>(u("Command1(2)"));
        ASSERT_TRUE(pick && pick->isVisible() && pick->isEnabled());
        QTest::mouseClick(pick, Qt::LeftButton);  // 位置指定
        QCoreApplication::processEvents();        // the window closes; it is deleted later
        EXPECT_FALSE(origin->isVisible());
        for (const char* n : {"m_file", "m_kankyo", "m_help", "Frame2", "Frame3", "Toolbar1"})
            EXPECT_FALSE(app.shownEnabled(n)) << n << " usable while the origin is picked";
        EXPECT_TRUE(app.shownEnabled("main_bord")) << "the board takes the pick";
        app.settle();
        EXPECT_FALSE(app.shownEnabled("Toolbar1")) << "usable once the closed window is gone";
        app.click(910, 910);
        app.settle();
    }
    QWidget* origin = app.shownWindow("zokuseihensyu1");
    ASSERT_TRUE(origin) << "the pick opens the origin window again";
    app.pressIn(origin, "Command1(1)");  // キャンセル
    EXPECT_FALSE(app.w->locked());
    const bool history = app.w->state().rireki.menuEnabled();
    for (const auto& [n, want] : kPlanBack)
        EXPECT_EQ(app.shownEnabled(n), want == kWithHistory ? history : want == kOn) << n << " after キャンセル";
    EXPECT_TRUE(app.w->controlLocks().heldNames().empty());
}

// A window that locks the main window, minimised and restored (its title bar's button, or the
// main window's, whose windows the window manager minimises with it): minimised it is not closed,
// so the main window stays locked throughout and its closing gives the states back.
TEST(WindowLocks, MinimisedLockingWindowKeepsItsLock) {
    struct Case {
        const char* what;
        std::function<void(Win&)> open;
        const char* window;
    };
    const Case cases[] = {
        {"results (toolbar 計)", [](Win& a) { a.toolbarKey("btnKeisan"); }, "keisan_kekka"},
        {"read history (menu 読込履歴)", [](Win& a) { a.menuItem("m_yomikomi"); }, "OffsetBord"},
        {"settings (menu 環境設定)", [](Win& a) { a.menuItem("m_kankyo"); }, "kankyo"},
        {"file dialog (ファイル 開く)", [](Win& a) { a.menuItem("m_file_read"); }, "yomikomi"},
        {"attribute editor (right click on a picked wall)",
         [](Win& a) {
             wallPicked(a);
             a.click(1000, 0, Qt::RightButton);
             a.settle();
         },
         "zokuseihensyu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Win app("kzm/house.kzm");
        app.toolbarKey("btn1F");
        c.open(app);
        QWidget* window = app.shownWindow(c.window);
        ASSERT_TRUE(window) << c.window;
        window->showMinimized();
        app.settle();
        EXPECT_TRUE(app.w->locked()) << "minimised, the window counts as closed";
        for (const char* n : {"m_file", "m_yomikomi", "m_kankyo", "m_help", "Toolbar1", "Frame2"})
            EXPECT_FALSE(app.shownEnabled(n)) << n << " usable while the window is minimised";
        window->showNormal();
        app.settle();
        ASSERT_TRUE(app.shownWindow(c.window)) << "restored";
        EXPECT_TRUE(app.w->locked());
        EXPECT_FALSE(app.shownEnabled("m_file")) << "usable once the window is back";
        window->close();
        app.settle();
        EXPECT_FALSE(app.w->locked());
        const bool history = app.w->state().rireki.menuEnabled();
        for (const auto& [n, want] : kPlanBack)
            EXPECT_EQ(app.shownEnabled(n), want == kWithHistory ? history : want == kOn) << n << " after the closing";
        EXPECT_TRUE(app.w->controlLocks().heldNames().empty());
    }
}

namespace {

// The board as the screen shows it: on X the screen's own pixels (what the window manager and the
// server composed), elsewhere the widget painted anew.
QImage shownBoard(Win& app) {
    PlanBoard& b = app.w->board();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QPoint at = b.mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), b.width(), b.height()).toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    return b.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// The plan stays drawn while a window that locks it is open: the board's pixels that no other
// window covers are those shown before it opened (walls, floors and columns included), for the
// results window (toolbar 計) and the read history (menu 読込履歴). Screenshots of each go to the
// test output folder.
TEST(WindowLocks, PlanStaysDrawnOnScreenUnderTheWindowsThatLockIt) {
    struct Case {
        const char* what;
        std::function<void(Win&)> open;
        const char* window;
    };
    const Case cases[] = {
        {"results", [](Win& a) { a.toolbarKey("btnKeisan"); }, "keisan_kekka"},
        {"history", [](Win& a) { a.menuItem("m_yomikomi"); }, "OffsetBord"},
    };
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Win app("board/every.kzm");
        app.toolbarKey("btn1F");
        app.button("Option3(1)");  // walls, as the results window's table lists them
        QTest::qWait(300);
        const QImage before = shownBoard(app);
        c.open(app);
        QTest::qWait(300);
        QWidget* window = app.shownWindow(c.window);
        ASSERT_TRUE(window) << c.window;
        // Moved off the board, as the user drags it aside to see the plan.
        window->move(app.w->frameGeometry().right() + 10, app.w->frameGeometry().top());
        QTest::qWait(500);
        const QImage during = shownBoard(app);
        before.save(dir + QStringLiteral("/board-before-%1.png").arg(QLatin1String(c.what)));
        during.save(dir + QStringLiteral("/board-under-%1.png").arg(QLatin1String(c.what)));
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QStringLiteral("/screen-%1.png").arg(QLatin1String(c.what)));
        ASSERT_EQ(before.size(), during.size());
        // The other window's part of the board and the panels on it (their captions grey while
        // the lock holds them), in the board's pixels.
        PlanBoard& board = app.w->board();
        QRegion covered(QRect(board.mapFromGlobal(window->frameGeometry().topLeft()), window->frameGeometry().size()));
        for (QWidget* x : app.w->centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (x != &board && x->isVisible()) covered += QRect(board.mapFrom(app.w->centralWidget(), x->pos()), x->size());
        for (QWidget* x : board.findChildren<QWidget*>())
            if (x->isVisible()) covered += QRect(x->mapTo(&board, QPoint(0, 0)), x->size());
        int compared = 0, lost = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x) {
                if (covered.contains(QPoint(x, y))) continue;
                ++compared;
                if (before.pixel(x, y) != during.pixel(x, y)) ++lost;
            }
        EXPECT_GT(compared, 0) << "the window covers the whole board";
        EXPECT_EQ(lost, 0) << "of " << compared << " pixels the board shows beside the " << c.what << " window";
    }
}

// The results window closed by its title bar (the window manager's close), then a pan key: the
// plan is drawn again on the board, not left blank.
TEST(WindowLocks, ResultsWindowClosedByItsTitleBarLeavesThePlanDrawn) {
    Win app("board/every.kzm");
    app.toolbarKey("btn1F");
    app.toolbarKey("btn2F");
    app.toolbarKey("btnKeisan");
    QWidget* results = app.shownWindow("keisan_kekka");
    ASSERT_TRUE(results);
    app.w->showMaximized();  // the main window laid out again under the results window
    app.settle();
    results->close();
    app.settle();
    ASSERT_EQ(app.shownWindow("keisan_kekka"), nullptr);
    app.toolbarKey("btnIDO1");
    const std::vector<std::string> faults = invariants::windowFaults(*app.w);
    EXPECT_TRUE(faults.empty()) << invariants::joined(faults);
}

// データ２点移動 waits for its points on the board: no other command starts under it (an origin
// move started there would wait for a pick the board gives to the two-point move, and nothing
// would lead out), and its right click gives everything back, 印　刷 enabled.
TEST(WindowLocks, TwoPointMoveHoldsTheMenusUntilItsRightClick) {
    Win app("kzm/house.kzm");
    app.toolbarKey("btn1F");
    const bool history = app.w->state().rireki.menuEnabled();
    app.menuItem("m_hensyu_BackDATAIDO_ido_Only");
    auto waits = [&](const std::string& after) {
        for (const char* n : {"m_file", "m_yomikomi", "m_hensyu", "m_hyoji", "m_hyoji2", "m_insatu", "m_kankyo",
                              "Frame2", "Frame3", "btnNew", "btnOpen", "btnSave", "btnPrint", "btnGaiyo", "btnKeisan"})
            EXPECT_FALSE(app.shownEnabled(n)) << n << " usable while the move waits for its points" << after;
        for (const char* n : {"m_help", "Frame1", "btn1F", "btnKakudai", "btnIDO1", "main_bord"})
            EXPECT_TRUE(app.shownEnabled(n)) << n << " locked while the move waits" << after;
        startUpItemsStay(app, after);
        rowsAreShown(app, after);
    };
    waits("");
    // The board's zoom and pan keys stay usable meanwhile; pressing them moves the view only.
    for (const char* key : {"btnKakudai", "btnIDO1", "btnSyukusyo", "btnIDO4"}) {
        app.toolbarKey(key);
        waits(std::string(", after ") + key);
    }
    app.click(3000, 3000, Qt::RightButton);  // nothing pending: the move ends
    app.settle();
    for (const auto& [n, want] : kMoveBack)
        EXPECT_EQ(app.shownEnabled(n), want == kWithHistory ? history : want == kOn) << n << " after the right click";
    EXPECT_TRUE(app.w->controlLocks().heldNames().empty());
    for (const char* key : {"btnKakudai", "btnIDO1", "btnHyojun", "btn1F"}) {
        app.toolbarKey(key);
        startUpItemsStay(app, std::string(", after ") + key);
        rowsAreShown(app, std::string(", after ") + key);
    }
}

// The walk's replay: データ２点移動 全ＤＡＴＡ waits for its points, ヘルプ › バージョン情報 opens
// over it and its 戻る closes it. The about box gives back only what it held: 編　集 and ファイル
// stay off under the waiting move (so 原点移動 cannot start there and leave every later pair of
// clicks moving the data with no origin window to come back), the move still takes its pairs, and
// its right click gives the plan's states back.
TEST(WindowLocks, AboutBoxClosedUnderTheTwoPointMoveLeavesItsMenusOff) {
    Win app("kzm/house.kzm");
    app.toolbarKey("btn1F");
    const bool history = app.w->state().rireki.menuEnabled();
    app.menuItem("m_hensyu_BackDATAIDO_ido_All");
    app.menuItem("m_help_version");
    QWidget* about = app.shownWindow("version1");
    ASSERT_TRUE(about) << "the about box opens over the waiting move";
    app.pressIn(about, "Command2");  // 戻　る
    ASSERT_EQ(app.shownWindow("version1"), nullptr);
    EXPECT_FALSE(app.w->locked());
    for (const char* n : {"m_file", "m_yomikomi", "m_hensyu", "m_hyoji", "m_hyoji2", "m_insatu", "m_kankyo",
                          "Frame2", "Frame3", "btnNew", "btnOpen", "btnSave",
                          "btnGaiyo", "btnKeisan"})
        EXPECT_FALSE(app.shownEnabled(n)) << n << " usable under the waiting move after the about box";
    for (const char* n : {"m_help", "Frame1", "btn1F", "main_bord"})
        EXPECT_TRUE(app.shownEnabled(n)) << n << " locked after the about box";
    rowsAreShown(app, " after the about box");
    EXPECT_TRUE(app.w->controlLocks().heldNames().empty());

    // The move goes on: a pair of clicks moves every row by its vector, and no origin window opens.
    const double x = app.p().ZumenData.num(col::ZumenX1, 1);
    app.click(0, 0);
    app.click(910, 0);
    app.settle();
    EXPECT_EQ(app.p().ZumenData.num(col::ZumenX1, 1), x + 910);
    EXPECT_EQ(app.shownWindow("zokuseihensyu1"), nullptr);
    app.click(3000, 3000, Qt::RightButton);  // nothing pending: the move ends
    app.settle();
    for (const auto& [n, want] : kMoveBack)
        EXPECT_EQ(app.shownEnabled(n), want == kWithHistory ? history : want == kOn) << n << " after the right click";
    EXPECT_TRUE(app.w->controlLocks().heldNames().empty());
}

// The overlay panel's 切替 box is a button showing its row's action: hidden by its row (each input
// mode chooses 当階表示, which hides it; 上階表示 shows it), the user no longer sees it greyed out.
TEST(WindowLocks, TheOverlaySwitchHiddenByItsRowIsNotSeen) {
    Win app("kzm/house2.kzm");  // 1F has a storey above
    app.w->resize(1500, 707);  // wide enough for the toolbar's panels
    app.settle();
    app.toolbarKey("btn1F");
    app.button("Option3(1)");
    QWidget* panel = app.toolbar()->widgetForAction(app.w->action(u("Frame17")));
    ASSERT_TRUE(panel && panel->isVisible());
    auto find = [&](const char* name) -> QWidget* {
        for (auto* b : panel->findChildren<QWidget*>())
            if (b->objectName() == u(name)) return b;
        return nullptr;
    };
    struct Step {
        const char* option;  // clicked first ("" none)
        bool shown;          // the box after it
    };
    int clicked = 0;
    for (const Step st : {Step{"", false}, Step{"Option9(2)", true}, Step{"Option9(1)", false}}) {
        SCOPED_TRACE(*st.option ? st.option : "after the mode change");
        if (*st.option) {
            auto* o = qobject_cast<QAbstractButton*>(find(st.option));
            ASSERT_TRUE(o && o->isVisible() && o->isEnabled());
            QTest::mouseClick(o, Qt::LeftButton);
            app.settle();
            ++clicked;
        }
        const Control* row = app.w->menuTable().find("Check3(7)");
        ASSERT_TRUE(row);
        EXPECT_EQ(row->visible, st.shown) << "the row";
        QWidget* box = find("Check3(7)");
        ASSERT_TRUE(box);
        EXPECT_EQ(box->isVisible(), st.shown) << "the 切替 box the user sees (enabled " << box->isEnabled() << ")";
    }
    EXPECT_EQ(clicked, 2);
}
