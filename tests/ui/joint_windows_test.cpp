// The frame view on the main window and the joint results window, on the two-storey file of
// tests/data/joints: opened from their buttons, driven through their widgets, and screenshots of
// the windows under a real X server.
#include <QMenu>
#include <QAbstractButton>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTreeWidget>
#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>
#include <memory>

#include "base/messages.h"
#include "model/kabe_list.h"
#include "calc/saikeisan.h"
#include "files/data_file.h"
#include "model/project.h"
#include "model/reset.h"
#include "settings/settings_store.h"
#include "survey/hanei.h"
#include "ui/app/main_window.h"
#include "ui/app/table_window.h"
#include "joints/kanamono_suryo.h"
#include "ui/joints/joint_views.h"
#include "ui/joints/joint_windows.h"

#include "main_window_fixture.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

// The main window with the two-storey frames file read and recalculated, the plan view shown.
struct App : fixtures::MainWindowFixture {
    App() {
        open(setup(768), {}, QSize(1000, 740));
        msg.clear();
        read();
        w->setView(0);
    }
    void read() { ASSERT_TRUE(readRecalculated("joints/frames.kzm")); }
    QWidget* widget(const char* name) const { return w->findChild<QWidget*>(QString::fromUtf8(name)); }
    // A menu item's tick and enabled state, when this build has the item; the display state holds
    // the tick either way.
    void expectItem(const char* name, bool checked, bool enabled) {
        QAction* a = w->action(QString::fromUtf8(name));
        if (!a) return;
        EXPECT_EQ(a->isChecked(), checked) << name;
        EXPECT_EQ(a->isEnabled(), enabled) << name;
    }
};

void closeNow(QWidget* w) {
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void shoot(QWidget* w, const QString& name) {
    QCoreApplication::processEvents();
    const QDir dir(QStringLiteral(KENMORA_TEST_OUTPUT_DIR));
    QDir().mkpath(dir.path());
    const QPixmap shot = w->grab();
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(dir.filePath(name))) << name.toStdString();
}

// The board pixel of a frame-board point by the view's last set-up.
QPoint pixelOf(App& app, double x, double y) {
    const JikugumiRegion& r = app.w->joints().frame().region;
    const double S = app.w->view().HyojiScale;
    const double left = r.HyojiCenterX - r.W / 2, top = r.HyojiCenterY + 0.8 * r.H;
    return QPoint(int((x - left) / S / 15), int((top - y) / S / 15));
}

}  // namespace

// The toolbar's X frame button shows the frame board and its table in place of the plan; the
// next button steps to the next bearing line; a click on a panel flips the wall's single brace
// and clears the joint results.
TEST(JointWindows, XFrameOpensStepsAndFlipsABrace) {
    App app;
    app.p().KanamonoKekkaAri = true;
    app.w->toolbarClick("btnXjiku");
    ASSERT_EQ(app.p().display.HyojiMode, 1);
    EXPECT_TRUE(app.widget("Sub_bord")->isVisible());
    EXPECT_TRUE(app.widget("ShigutiMainBord")->isVisible());
    EXPECT_FALSE(app.widget("main_bord")->isVisible());
    FrameView& fv = app.w->joints().frame();
    EXPECT_EQ(fv.line.XJikugumiNo, 1);
    EXPECT_EQ(fv.kabeList.size(), 4u);  // three storey-1 walls on Y1 and the storey-2 wall
    EXPECT_GT(app.widget("ShigutiSubBord")->width(), 0);

    auto* next = app.w->findChild<QToolButton*>("Command6(41)");
    ASSERT_TRUE(next && next->isVisible());
    next->click();
    EXPECT_EQ(fv.line.XJikugumiNo, 3);  // Y2 carries no wall
    next->click();
    EXPECT_EQ(fv.line.XJikugumiNo, 1);

    // The first wall of Y1 (0..1820, storey 1) has code 1; a click in its panel flips it.
    const int row = fv.kabeList[0].row;
    ASSERT_EQ(app.p().ZumenData.num(col::SujikaiHoko, row), 1);
    auto* board = qobject_cast<ImageBoard*>(app.widget("Sub_bord"));
    ASSERT_TRUE(board);
    const auto before = app.p().KataSujikaiSu;
    emit board->released(1, pixelOf(app, 910, 1500));
    EXPECT_EQ(app.p().ZumenData.num(col::SujikaiHoko, row), 2);
    // The legend in the sub-panel counts the flipped brace on the other side.
    EXPECT_EQ(app.p().KataSujikaiSu[2], before[2] - 1);
    EXPECT_EQ(app.p().KataSujikaiSu[3], before[3] + 1);
    auto* legend = app.widget("Picture2(15)")->findChild<QLabel*>("Label3(58)");
    ASSERT_TRUE(legend);
    EXPECT_EQ(legend->text().toInt(), before[3] + 1);
    EXPECT_FALSE(app.p().KanamonoKekkaAri);
    EXPECT_TRUE(app.p().HenkoAri);
    app.expectItem("m_hyoji_kanamono", false, false);

    // The frame's switch mirrors into the menu and the flag.
    auto* check = app.w->findChild<QCheckBox*>("Check接合");
    ASSERT_TRUE(check);
    check->click();
    EXPECT_TRUE(app.p().SetugoSiyoHyojiChu);
    EXPECT_TRUE(app.p().display.m_hyoji_kanamonoSetugo);

    // The storey button returns to the plan.
    app.w->toolbarClick("btn1F");
    EXPECT_EQ(app.p().display.HyojiMode, 0);
    EXPECT_FALSE(app.widget("Sub_bord")->isVisible());
}

// Dragging the gap between the frame board and the table moves the split, never below 2000 twips
// for either board; the release redraws the frame at its new size.
TEST(JointWindows, SplitterDragResizesBothBoards) {
    App app;
    app.w->toolbarClick("btnXjiku");
    const MainCadGeometry& g = app.w->geometryTwips();
    const double gapY = (g.Sub_bord.top + g.Sub_bord.height + g.ShigutiMainBord.top) / 2 / 15;
    const double x = (g.Sub_bord.left + 1000) / 15;
    const double h0 = g.Sub_bord.height, t0 = g.ShigutiMainBord.height;
    QWidget* client = app.w->centralWidget();
    auto send = [&](QEvent::Type type, double y, Qt::MouseButton b, Qt::MouseButtons bs) {
        QMouseEvent e(type, QPointF(x, y), client->mapToGlobal(QPointF(x, y)), b, bs, Qt::NoModifier);
        QApplication::sendEvent(client, &e);
    };
    send(QEvent::MouseButtonPress, gapY, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, gapY - 20, Qt::NoButton, Qt::LeftButton);
    EXPECT_NEAR(g.Sub_bord.height, h0 - 300, 1);
    EXPECT_NEAR(g.ShigutiMainBord.height, t0 + 300, 1);
    send(QEvent::MouseMove, gapY - 2000, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(g.Sub_bord.height, 2000);
    send(QEvent::MouseButtonRelease, gapY - 2000, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(app.w->joints().frame().KyokaiIdoChu);
    EXPECT_TRUE(app.p().display.KyokaiIdoZumi);
    EXPECT_EQ(app.w->joints().subBord()->image().height(), app.w->joints().subBord()->height());
}

TEST(JointWindows, DiagonalAndYFramesOpen) {
    App app;
    app.w->toolbarClick("btnNjiku");
    EXPECT_EQ(app.p().display.HyojiMode, 3);
    EXPECT_EQ(app.w->joints().frame().kabeList.size(), 1u);
    app.w->toolbarClick("btnYjiku");
    EXPECT_EQ(app.p().display.HyojiMode, 2);
    EXPECT_EQ(app.w->joints().frame().line.YJikugumiNo, 1);
}

// Page 0 runs the whole building, switches storeys and the joint-specification display, and its
// closing switches the board's hardware plan on with its menus enabled.
TEST(JointWindows, JointResultsPageRunsSwitchesAndCloses) {
    App app;
    app.w->toolbarClick("btn2F");
    // One button of that name: the survey table's, which opens the window.
    const auto buttons = app.w->findChildren<QAbstractButton*>("Command8(42)");
    ASSERT_EQ(buttons.size(), 1);
    buttons[0]->click();
    SetugoKekkaWindow* win = app.w->joints().setugoKekkaWindow();
    ASSERT_TRUE(win);
    EXPECT_TRUE(app.p().KanamonoKekkaAri);
    EXPECT_EQ(app.p().SetugoGridSuX, 5);
    EXPECT_TRUE(app.w->joints().jotai().SetugoKekkaHyojiChu);
    EXPECT_FALSE(app.w->action("m_file")->isEnabled());
    // A second opening is refused while the window is open.
    EXPECT_EQ(app.w->joints().openSetugoKekka(), nullptr);

    ControlTable& t = win->session().t;
    EXPECT_TRUE(t.at("Command2階からの補正").visible);
    t.click("Option1(1)");
    EXPECT_EQ(app.w->joints().jotai().SetugoKekkaKai, 1);
    EXPECT_FALSE(t.at("Command2階からの補正").visible);
    t.click("Check接合");
    EXPECT_TRUE(app.p().SetugoSiyoHyojiChu);
    EXPECT_TRUE(app.p().display.m_hyoji_kanamonoSetugo);
    t.click("Check接合");
    EXPECT_FALSE(app.p().SetugoSiyoHyojiChu);
    // The grids keep the run's values after the plan was drawn.
    QCoreApplication::processEvents();
    EXPECT_EQ(app.p().NchiGrid1(3, 2), "");

    closeNow(win);
    EXPECT_FALSE(app.w->joints().jotai().SetugoKekkaHyojiChu);
    EXPECT_EQ(app.p().display.HyojiKai, 2);
    EXPECT_EQ(app.p().display.HyojiMode, 0);
    EXPECT_EQ(app.p().KanamonoHyojiMode, 1);
    EXPECT_TRUE(app.p().display.m_hyoji_kanamono);
    // Opening the Display menus refreshes their items from the display state: the hardware items
    // stay enabled after the window's closing.
    for (const char* m : {"m_hyoji", "m_hyoji2"})
        if (QAction* a = app.w->action(m); a && a->menu()) emit a->menu()->aboutToShow();
    app.expectItem("m_hyoji_kanamono", true, true);
    app.expectItem("m_hyoji_kanamonoKAZU", false, true);
    EXPECT_TRUE(app.w->action("m_file")->isEnabled());
}

// Page 3 lists the kinds of input; its closing leaves the board's hardware plan alone and the
// window returns to its results page.
TEST(JointWindows, InputContentsPageOpensAndCloses) {
    App app;
    app.p().display.m_hyoji_kanamono = false;
    SetugoKekkaWindow* win = app.w->joints().openNyuryokuNaiyo();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->session().t.form.text, "入力内容一覧");
    EXPECT_FALSE(win->session().t.at("Frame1").visible);
    EXPECT_FALSE(app.w->findChild<QWidget*>("main_bord")->isEnabled());
    closeNow(win);
    EXPECT_EQ(app.w->joints().jotai().SetugoKekkaMode, 0);
    EXPECT_FALSE(app.p().display.m_hyoji_kanamono);
}

// Page 4 lists the corrected walls of the storey shown; it locks the board but not the palettes.
TEST(JointWindows, CorrectedWallPageLocksTheBoardOnly) {
    App app;
    app.w->toolbarClick("btn2F");
    SetugoKekkaWindow* win = app.w->joints().openTakasaHosei();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->session().t.form.text, "筋かい高・面材高補正壁一覧");
    EXPECT_EQ(app.w->joints().jotai().SetugoKekkaKai, 1);
    EXPECT_FALSE(app.widget("main_bord")->isEnabled());
    EXPECT_FALSE(app.widget("Frame10(0)")->isEnabled());
    EXPECT_TRUE(app.widget("Frame2")->isEnabled());
    EXPECT_FALSE(app.w->action("m_file")->isEnabled());
    EXPECT_EQ(app.w->joints().openSuiheiKomen(), nullptr) << "the window exists once";
    closeNow(win);
    EXPECT_TRUE(app.widget("main_bord")->isEnabled());
    EXPECT_TRUE(app.widget("Frame10(0)")->isEnabled());
    EXPECT_EQ(app.w->joints().jotai().SetugoKekkaMode, 0);
}

// Page 100 is a tool window that locks nothing; a click on a row picks the specification; its
// place is remembered for the next opening.
TEST(JointWindows, FloorMultiplierPageIsAToolWindow) {
    App app;
    SetugoKekkaWindow* win = app.w->joints().openSuiheiKomen();
    ASSERT_TRUE(win);
    EXPECT_TRUE(app.w->action("m_file")->isEnabled());
    EXPECT_TRUE(app.widget("main_bord")->isEnabled());
    EXPECT_TRUE(win->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(app.w->joints().openSuiheiKomen(), nullptr);
    auto* list = win->findChild<QTreeWidget*>("ListView1");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->topLevelItemCount(), 26);
    emit list->itemClicked(list->topLevelItem(6), 0);
    EXPECT_EQ(app.w->joints().jotai().SuiheiKomenSentakuNo, 7);
    EXPECT_EQ(win->findChild<QLabel*>("Label仕様番号")->text(), "⑦");
    win->session().t.click("Check最前面");
    EXPECT_FALSE(win->windowFlags() & Qt::WindowStaysOnTopHint);
    win->move(10, 40);  // a place inside the test's screen, which the opening keeps
    const QPoint at = win->geometry().topLeft();
    closeNow(win);
    EXPECT_EQ(app.w->joints().jotai().SuiheiKomenSentakuNo, 0);
    SetugoKekkaWindow* again = app.w->joints().openSuiheiKomen();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->geometry().topLeft(), at);
    EXPECT_EQ(again->findChild<QLabel*>("Label仕様番号")->text(), "①");
    // The toolbar's overview button closes it.
    app.w->toolbarClick("btnGaiyo");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app.w->joints().setugoKekkaWindow(), nullptr);
    EXPECT_FALSE(app.w->joints().jotai().SetugoKekkaHyojiChu);
}

// 金物数量一覧 opens only on current joint results and counts what the run left.
TEST(JointWindows, HardwareQuantityDialogAfterTheRun) {
    App app;
    EXPECT_EQ(app.w->joints().openKanamonoSuryo(), nullptr);
    SetugoKekkaWindow* win = app.w->joints().openSetugoKekka();
    ASSERT_TRUE(win);
    closeNow(win);
    TableWindow* dialog = app.w->joints().openKanamonoSuryo();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), "金物数量一覧");
    EXPECT_FALSE(app.widget("main_bord")->isEnabled());
    int counted = 0;
    for (int k = 0; k <= 10; ++k)
        counted += dialog->table().at(KanamonoSuryo::cell(k, 4)).text.empty() ? 0 : std::stoi(dialog->table().at(KanamonoSuryo::cell(k, 4)).text);
    EXPECT_GT(counted, 0);
    dialog->table().click("Command2(1)");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(app.widget("main_bord")->isEnabled());
}

// The one joint-specification switch sets every mirror, the open window's check box included.
TEST(JointWindows, JointSpecificationSwitchReachesEveryMirror) {
    App app;
    SetugoKekkaWindow* win = app.w->joints().openSetugoKekka();
    ASSERT_TRUE(win);
    app.w->joints().setugoSiyoHyoji(true);
    EXPECT_TRUE(app.p().SetugoSiyoHyojiChu);
    EXPECT_TRUE(app.p().display.m_hyoji_kanamonoSetugo);
    EXPECT_EQ(win->session().t.at("Check接合").value, 1);
    EXPECT_TRUE(app.w->findChild<QCheckBox*>("Check接合")->isChecked());
    app.w->joints().setugoSiyoHyoji(false);
    EXPECT_FALSE(app.p().SetugoSiyoHyojiChu);
    EXPECT_EQ(win->session().t.at("Check接合").value, 0);
    closeNow(win);
}

TEST(JointWindowsOnX11, Screenshots) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    App app;
    for (const char* b : {"btnXjiku", "btnYjiku", "btnNjiku"}) {
        app.w->toolbarClick(b);
        shoot(app.w.get(), QString("frame-%1.png").arg(QString(b).mid(3, 1).toLower()));
    }
    app.w->toolbarClick("btn1F");
    SetugoKekkaWindow* win = app.w->joints().openSetugoKekka();
    ASSERT_TRUE(win);
    shoot(win, "setugo_kekka-1.png");
    win->session().t.click("Option1(1)");
    shoot(win, "setugo_kekka-2.png");
    win->session().t.click("Check接合");
    shoot(win, "setugo_kekka-2-setugo.png");
    closeNow(win);
    SetugoKekkaWindow* list = app.w->joints().openNyuryokuNaiyo();
    ASSERT_TRUE(list);
    shoot(list, "setugo_kekka-nyuryoku.png");
    closeNow(list);
    // Corrected walls for the list page: 21 tall brace walls on storey 1, so that it has two pages.
    app.w->toolbarClick("btn1F");
    const std::pair<int, const char*> siyo[] = {{1, "土塗壁50≦t<70 筋かい30*90"}, {3, "0.9"}, {4, "4.8"}, {7, "0.5"},
                                                {8, "160"}, {11, "800"}, {12, "1"}};
    for (const auto& [field, text] : siyo) app.p().KabeSiyoData(field, 0) = Cell::str(text);
    for (int i = 0; i < 21; ++i) {
        KabeList& L = app.p().KabeListX[1];
        KabeListRec& r = L(L.Tuika());
        r[kl::KabeListIti] = 910.0 * (i % 4);
        r[kl::KabeListKiten] = L.kitenFugoZumi() ? L.fugo(455.0 * i) : 455.0 * i;
        r[kl::KabeListNagasa] = 600;
        r[kl::KabeListKabeTaka] = 2.8;
        r[kl::KabeListSotoTaka] = i % 2 ? 2.4 : 0;
        r[kl::KabeListSiyoNo] = r[kl::KabeListSiyoNo2] = 1;
        r[kl::KabeListTakasaHi] = 0.875;
        r[kl::KabeListSotoHoseiRitu] = 0.85;
        r[kl::KabeListKijunTairyoku] = 4.12;
        r[kl::KabeListJikugumiTairyoku] = 3.22;
        r[kl::KabeListSotoTairyoku] = 0.9;
        r[kl::KabeListSetugoSiyo] = 1;
        r[kl::KabeListKisoSiyo] = app.p().KisoSiyoNO;
    }
    SetugoKekkaWindow* takasa = app.w->joints().openTakasaHosei();
    ASSERT_TRUE(takasa);
    shoot(takasa, "setugo_kekka-takasa.png");
    closeNow(takasa);
    SetugoKekkaWindow* suihei = app.w->joints().openSuiheiKomen();
    ASSERT_TRUE(suihei);
    shoot(suihei, "setugo_kekka-suihei.png");
    closeNow(suihei);
    app.p().KanamonoKekkaAri = true;
    TableWindow* kazu = app.w->joints().openKanamonoSuryo();
    ASSERT_TRUE(kazu);
    shoot(kazu, "kanamono_suryo.png");
    closeNow(kazu);
    app.p().display.m_hyoji_SubPanel = true;
    app.w->toolbarClick("btnXjiku");
    shoot(app.w.get(), "frame-x-legend.png");
}
