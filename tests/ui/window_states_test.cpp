// The real main window driven by the user's clicks, for states it showed wrongly after a step:
// the wall attribute panel after a brace specification refused an opening, the frame view's
// controls (the grid divisions off the plan, the sub-panel's box on the frame board) and the
// report sheet kept in front of the main window while it asks its questions. Under a real X server
// the states are written to test-output/window-states/.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QWindow>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/messages.h"
#include "calc/kabe_siyo.h"
#include "model/project.h"
#include "ui/app/main_window.h"
#include "ui/app/qt_messages.h"
#include "ui/app/secondary_windows.h"

#include "main_window_fixture.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The main window over settings and a data folder in a temporary folder, scripted messages, the
// start-up notices silenced, a copy of a test file opened as from the command line.
struct Win : fixtures::MainWindowFixture {
    // With realBoxes the window shows its own message boxes instead of the scripted ones.
    explicit Win(const char* dataFile, bool realBoxes = false) {
        silenceStartUpNotices();
        MainWindowSetup s = setup();
        if (realBoxes) s.messages = nullptr;
        open(s, {copyTestFile(u(dataFile))}, QSize(0, 707));
        msg.clear();
    }
    // A click where the user sees the control: whatever lies on top there takes it.
    void click(const char* name) {
        QWidget* x = widget(name);
        ASSERT_TRUE(x) << name;
        ASSERT_TRUE(x->isVisible() && x->isEnabled()) << name;
        QWidget* top = x->window();
        QWidget* hit = top->childAt(x->mapTo(top, x->rect().center()));
        ASSERT_TRUE(hit && (hit == x || x->isAncestorOf(hit)))
            << name << " is covered by " << (hit ? hit->objectName().toStdString() : "nothing");
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(top, x->mapTo(top, x->rect().center())));
        settle();
    }
    void key(const char* name) {
        QAction* a = w->action(u(name));
        ASSERT_TRUE(a) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
        settle();
    }
    void shot(QWidget* x, const char* name) {
        if (QGuiApplication::platformName() != "xcb") return;
        const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/window-states");
        QDir().mkpath(dir);
        settle();
        EXPECT_TRUE(x->grab().save(dir + "/" + u(name) + ".png")) << name;
    }
};

// A toolbar key clicked where the user sees it.
void toolbarKey(Win& app, const char* name) {
    auto* bar = app.w->findChild<QToolBar*>(u("Toolbar1"));
    QAction* a = app.w->action(u(name));
    ASSERT_TRUE(bar && a) << name;
    QWidget* key = bar->widgetForAction(a);
    ASSERT_TRUE(key && key->isVisible() && key->isEnabled() && bar->isEnabled()) << name;
    QTest::mouseClick(key, Qt::LeftButton);
    app.settle();
}

// Whether the user can use the menu item or toolbar key.
bool usable(Win& app, const char* name) {
    QAction* a = app.w->action(u(name));
    if (!a || !a->isEnabled()) return false;
    auto* bar = app.w->findChild<QToolBar*>(u("Toolbar1"));
    if (a->parent() == bar) return bar->isEnabled();
    return app.w->menuBar()->isEnabled();
}

struct Option {
    const char* name;
    bool checked;
    bool enabled;
};

void expectOptions(Win& app, const std::vector<Option>& want, const char* when) {
    for (const Option& o : want) {
        auto* b = qobject_cast<QAbstractButton*>(app.widget(o.name));
        ASSERT_TRUE(b) << o.name;
        EXPECT_EQ(b->isChecked(), o.checked) << o.name << " " << when;
        EXPECT_EQ(b->isEnabled(), o.enabled) << o.name << " " << when;
    }
}

}  // namespace

// Walls, the button of a specification without a brace, 有 on the wall attribute panel (窓 ticked), then the button
// of a specification whose frame element names a brace: after the message the panel shows 無
// chosen, 有 and 窓 cleared, 窓 and 掃出 disabled, as the project holds them.
TEST(WindowStates, WallPanelShowsTheOpeningRefusedForABrace) {
    Win app("board/every.kzm");
    // Specification 2 without its brace: a clay wall.
    app.p().KabeSiyoData(siyo::SiyoJikugumiYoso, 1) = Cell::str("土塗壁50≦t<70");
    app.key("btn1F");
    app.click("Option3(1)");
    app.click("Option2(9)");
    ASSERT_EQ(app.p().display.ToolNo, 9);
    app.click("Option16(5)");
    expectOptions(app, {{"Option16(4)", false, true}, {"Option16(5)", true, true}, {"Option16(8)", true, true},
                        {"Option16(9)", false, true}},
                  "after 有");
    app.msg.clear();
    app.click("Option2(8)");  // specification 1: 筋かい45*90 片
    ASSERT_EQ(app.msg.count(), 1u);
    EXPECT_EQ(app.msg.last().text, "「筋かい」と書かれている壁は、有開口壁に設定できません。");
    EXPECT_EQ(app.msg.last().title, "情報");
    const auto& o = app.p().survey.Option16;
    ASSERT_TRUE(o[4] && !o[5] && !o[8]);
    expectOptions(app, {{"Option16(4)", true, true}, {"Option16(5)", false, true}, {"Option16(8)", false, false},
                        {"Option16(9)", false, false}},
                  "after the brace's button");
    app.shot(app.w.get(), "1-kabe-sujikai");
}

// The X frame view on the joints file, opened from the toolbar while the plan shows the grid
// divisions (grid snap): the divisions go with the plan's other panels; the frame board carries
// ｻﾌﾞﾊﾟﾈﾙ beside 接合部, which shows and hides the single-brace legend and keeps サブパネル表示
// in step; a frame view opened with サブパネル表示 ticked ticks the box and shows the legend; the
// diagonal view hides the legend and leaves the box alone; the storey key brings the divisions back.
TEST(WindowStates, FrameViewHidesTheGridDivisionsAndCarriesTheSubPanelBox) {
    Win app("joints/frames.kzm");
    Project& p = app.p();
    app.key("btn1F");
    p.SetugoKeisanNasiTuchiZumi = true;
    QAction* divisions = app.w->action(u("Frame19"));
    ASSERT_TRUE(divisions);
    ASSERT_TRUE(divisions->isVisible()) << "the grid snap shows the divisions on the plan";
    ASSERT_EQ(p.SetugoKeisanUMU, 1);
    p.display.m_hyoji_SubPanel = false;
    app.w->action(u("m_hyoji_SubPanel"))->setChecked(false);

    app.key("btnXjiku");
    ASSERT_EQ(p.display.HyojiMode, 1);
    EXPECT_FALSE(divisions->isVisible());
    EXPECT_FALSE(app.widget("Frame19")->isVisible());
    auto* box = app.w->findChild<QCheckBox*>(u("Checkパネル"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), u("ｻﾌﾞﾊﾟﾈﾙ"));
    EXPECT_EQ(box->parentWidget(), app.widget("Sub_bord"));
    EXPECT_TRUE(box->isVisible());
    EXPECT_GE(box->width(), box->sizeHint().width()) << "the caption is cut";
    EXPECT_FALSE(box->isChecked());
    // 100 twips right of 接合部, at its top.
    QWidget* setugo = app.widget("Check接合");
    EXPECT_EQ(box->y(), setugo->y());
    EXPECT_NEAR(box->x() - (setugo->x() + setugo->width()), 100 / 15, 1);
    QWidget* legend = app.widget("Picture2(15)");
    EXPECT_FALSE(legend->isVisible());

    struct Step {
        bool ticked;
        QColor back;
    } steps[] = {{true, QColor(192, 255, 255)}, {false, QApplication::palette().color(QPalette::Button)}};
    for (const Step& s : steps) {
        app.click("Checkパネル");
        EXPECT_EQ(box->isChecked(), s.ticked);
        EXPECT_EQ(legend->isVisible(), s.ticked);
        EXPECT_EQ(p.display.m_hyoji_SubPanel, s.ticked);
        EXPECT_EQ(app.w->action(u("m_hyoji_SubPanel"))->isChecked(), s.ticked);
        EXPECT_EQ(box->palette().color(box->backgroundRole()), s.back);
        if (s.ticked) app.shot(app.w.get(), "2-jikugumi-subpanel");
    }

    // 接合部 shows its tick in the same colour.
    app.click("Check接合");
    EXPECT_EQ(setugo->palette().color(setugo->backgroundRole()), QColor(192, 255, 255));
    app.click("Check接合");
    EXPECT_EQ(setugo->palette().color(setugo->backgroundRole()), QApplication::palette().color(QPalette::Button));

    // With the item ticked the Y view opens with the box ticked and the legend up.
    app.click("Checkパネル");
    app.key("btnYjiku");
    ASSERT_EQ(p.display.HyojiMode, 2);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(legend->isVisible());
    EXPECT_FALSE(divisions->isVisible());

    app.key("btnNjiku");
    ASSERT_EQ(p.display.HyojiMode, 3);
    EXPECT_FALSE(legend->isVisible());
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(divisions->isVisible());

    app.key("btn1F");
    EXPECT_EQ(p.display.HyojiMode, 0);
    EXPECT_TRUE(divisions->isVisible());
    EXPECT_FALSE(box->isVisible());
}

namespace {

// The program's own message boxes, answered as the user answers them: each box that opens is
// noted with the window it stands over and the program's window the user saw on top under it.
struct Asked {
    QString text;
    QString owner;  // the window the box belongs to
    QString active;  // the window that was active when the box opened
    double shown = -1;  // under a real X server: the share of the watched window seen on the screen
    QImage screen;      // and the screen as it stood
};

// Under a real X server, the share of sample points of the window (outside the box) that the
// screen shows as the window draws them: near 1 when it stands on top, low when covered.
double shareOnScreen(QWidget* w, QWidget* box) {
    if (QGuiApplication::platformName() != "xcb" || !w) return -1;
    const QImage own = w->grab().toImage();
    const QRect g(w->mapToGlobal(QPoint(0, 0)), w->size());
    const QImage screen = w->screen()->grabWindow(0, g.x(), g.y(), g.width(), g.height()).toImage();
    const QRect boxRect(box->frameGeometry());
    int n = 0, same = 0;
    for (int y = 8; y < g.height() - 8; y += 23)
        for (int x = 8; x < g.width() - 8; x += 31) {
            if (boxRect.contains(g.topLeft() + QPoint(x, y))) continue;
            ++n;
            if (own.pixel(x, y) == screen.pixel(x, y)) ++same;
        }
    return n ? double(same) / n : -1;
}

struct BoxAnswerer : QObject {
    std::vector<Asked> asked;
    std::deque<QMessageBox::StandardButton> answers;
    QPointer<QWidget> lastActive;
    QPointer<QWidget> watch;
    QTimer timer;
    BoxAnswerer() {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, this, [this] { poll(); });
        timer.start();
        // The window the user saw on top is noted as it is activated: a sample taken by the timer
        // could predate a window shown and activated just before its box (between two ticks).
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
            QWidget* a = QApplication::activeWindow();
            if (a && !qobject_cast<QMessageBox*>(a)) lastActive = a;
        });
    }
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (box->property("answered").toBool()) return;
        box->setProperty("answered", true);
        QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        // Under a real X server the box is given time to be drawn for the screenshot.
        if (QGuiApplication::platformName() == "xcb") QTest::qWait(100);
        QCoreApplication::processEvents();
        asked.push_back({box->text(), owner ? owner->objectName() : QString(),
                         lastActive ? lastActive->objectName() : QString(), shareOnScreen(watch, box),
                         QGuiApplication::platformName() == "xcb" ? box->screen()->grabWindow(0).toImage() : QImage()});
        QAbstractButton* b = box->defaultButton();
        if (!answers.empty()) {
            b = box->button(answers.front());
            answers.pop_front();
        }
        QTimer::singleShot(0, b, [b] { b->click(); });
    }
};

}  // namespace

// The frame views from their toolbar keys, on the plan and from one another: the status bar shows
// 位置を指示 and 壁仕様変更 (a wall panel clicked changes its brace) with the third panel empty,
// and 印　刷 and its key stay off as the plan has them. Back on the plan its own texts return.
TEST(WindowStates, FrameViewsShowTheirStatusAndNoPrinting) {
    Win app("joints/frames.kzm");
    app.p().SetugoKeisanNasiTuchiZumi = true;
    toolbarKey(app, "btn1F");
    auto panel = [&](int i) {
        auto* l = app.w->statusBar()->findChild<QLabel*>(QStringLiteral("Panel%1").arg(i));
        return l ? l->text().toStdString() : std::string("(none)");
    };
    for (const char* view : {"btnXjiku", "btnYjiku", "btnNjiku", "btn1F", "btnNjiku", "btnXjiku"}) {
        SCOPED_TRACE(view);
        toolbarKey(app, view);
        EXPECT_TRUE(app.w->statusBar()->isVisible()) << "the status bar hidden";
        EXPECT_FALSE(usable(app, "m_insatu")) << "印　刷";
        EXPECT_FALSE(usable(app, "btnPrint")) << "the print key";
        if (std::string(view) == "btn1F") {
            EXPECT_NE(panel(2), "壁仕様変更");
            continue;
        }
        ASSERT_TRUE(app.shown("Sub_bord"));
        EXPECT_EQ(panel(1), "位置を指示");
        EXPECT_EQ(panel(2), "壁仕様変更");
        EXPECT_EQ(panel(3), "");
        if (std::string(view) == "btnYjiku") app.shot(app.w.get(), "4-jikugumi-status");
    }
}

// A wall tool chosen, its attribute panel up; then a file dialog — 開く, 名前を付けて保存, the plan's DXF
// export — opened from its menu item and left by 戻る. The dialog's closing chooses the select
// tool, whose choice hides the panel: no wall tool stays chosen without its panel (it did, the
// panel gone until the next click on the board), and the wall tool chosen again brings it back.
TEST(WindowStates, AFileDialogClosedLeavesNoWallToolWithoutItsPanel) {
    Win app("board/every.kzm");
    toolbarKey(app, "btn1F");
    app.click("Option3(1)");
    for (const char* item : {"m_file_read", "m_file_save2", "m_file_saveDXF"}) {
        SCOPED_TRACE(item);
        app.click("Option2(9)");
        ASSERT_EQ(app.p().display.ToolNo, 9);
        ASSERT_TRUE(app.shown("Picture3(0)")) << "the wall tool shows its panel";
        ASSERT_TRUE(usable(app, item));
        app.w->action(u(item))->trigger();
        app.settle();
        QWidget* dialog = app.w->fileDialogWindow();
        ASSERT_TRUE(dialog && dialog->isVisible());
        auto* back = dialog->findChild<QAbstractButton*>(u("Command3"));
        ASSERT_TRUE(back && back->isVisible());
        QTest::mouseClick(back, Qt::LeftButton);  // 戻　る
        app.settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.settle();
        ASSERT_EQ(app.w->fileDialogWindow(), nullptr);
        EXPECT_EQ(app.p().display.ToolNo, 6) << "the select tool";
        auto* select = qobject_cast<QAbstractButton*>(app.widget("Option2(6)"));
        ASSERT_TRUE(select);
        EXPECT_TRUE(select->isChecked());
        EXPECT_FALSE(app.shown("Picture3(0)"));
    }
    app.click("Option2(9)");
    EXPECT_TRUE(app.shown("Picture3(0)")) << "the wall tool chosen again";
}

TEST(WindowStates, ReportSheetStaysInFrontWhileItAsks) {
    BoxAnswerer boxes;
    Win app("kzm/report_sheet.kzm", true);
    app.key("btnGaiyo");
    QWidget* button = app.widget("Command10(2)");
    ASSERT_TRUE(button);
    auto* tab = qobject_cast<QTabWidget*>(app.widget("SSTab1"));
    ASSERT_TRUE(tab);
    for (int i = 0; i < tab->count(); ++i)
        if (tab->widget(i)->isAncestorOf(button)) {
            QTest::mouseClick(tab->tabBar(), Qt::LeftButton, {}, tab->tabBar()->tabRect(i).center());
            app.settle();
        }
    app.click("Command10(2)");
    QWidget* sheet = app.w->secondaryWindows().frontWindow();
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->objectName(), u("SankozuSansyo"));
    QWidget* settei = sheet->findChild<QWidget*>(u("Command2(0)"));
    ASSERT_TRUE(settei);
    boxes.asked.clear();
    boxes.watch = sheet;
    // Yes to carrying the ageing list over, OK, then No to closing: the sheet stays.
    QTest::mouseClick(settei, Qt::LeftButton);
    app.settle();
    const char* const starts[] = {"「老朽度」の内容を、「劣化度の調査」に", "既に、床・耐力壁等が入力されて、",
                                  "内容を、設定しました。"};
    ASSERT_EQ(boxes.asked.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        const Asked& a = boxes.asked[k];
        EXPECT_TRUE(a.text.startsWith(u(starts[k]))) << a.text.toStdString();
        EXPECT_EQ(a.owner.toStdString(), "SankozuSansyo") << starts[k];
        EXPECT_EQ(a.active.toStdString(), "SankozuSansyo") << starts[k];
        if (a.shown >= 0) {
            EXPECT_GT(a.shown, 0.9) << starts[k] << ": the sheet is covered";
        }
        if (!a.screen.isNull()) {
            const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/window-states");
            QDir().mkpath(dir);
            a.screen.save(dir + QStringLiteral("/3-hokokusyo-question%1.png").arg(k + 1));
        }
    }
    EXPECT_TRUE(app.w->secondaryWindows().isOpen(SecondaryWindow::Sankozu));
    EXPECT_TRUE(sheet->isVisible());
    if (QGuiApplication::platformName() == "xcb") {
        EXPECT_EQ(QApplication::activeWindow(), sheet);
    }
}
