// The real main window driven as a user drives it, for the faults it showed on the way through a
// house: a panel that opened under another and locked the program, a progress panel that stayed,
// a board that went blank after a resize, a legend panel that did not follow the input mode, the
// toolbar after a refused frame view, the frame view's checks, the column square after a storey
// switch, the outline's storey names after a read, the file dialog's folder tree and the line that
// the check before the results ticks. Under a real X server the mended states are written to
// test-output/window-faults/.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QMouseEvent>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <memory>
#include <string>

#include "base/messages.h"
#include "board/editor_session.h"
#include "files/data_file.h"
#include "model/project.h"
#include "settings/settings_store.h"
#include "ui/app/file_dialog_window.h"
#include "ui/app/main_window.h"
#include "ui/board/plan_board.h"

#include "click_where_seen.h"
#include "main_window_fixture.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The main window over settings and a data folder in a temporary folder, this build's readers and
// writers, scripted messages (every question gets its default button), the start-up notices
// silenced; with a file, that copy of a test file opened as from the command line.
struct Win : fixtures::MainWindowFixture {
    explicit Win(const char* dataFile = nullptr, int height = 707) {
        silenceStartUpNotices();
        QStringList args;
        if (dataFile) args << copyTestFile(u(dataFile));
        open(setup(), args, QSize(0, height));
        msg.clear();
    }
    // A click where the user sees the control: whatever lies on top there takes it.
    void click(const char* name) { fixtures::clickWhereSeen(*this, name); }
    void key(const char* name) {
        QAction* a = w->action(u(name));
        ASSERT_TRUE(a) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
        settle();
    }
    bool checked(const char* name) const { return w->action(u(name))->isChecked(); }
    // Whether the board shows what a redraw draws now (the plan of its storey, at its size).
    bool boardCurrent() {
        const QImage shown = w->board().image();
        if (shown.size() != w->board().size()) return false;
        w->redrawBoard();
        return shown == w->board().image();
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> t;
        for (const auto& r : msg.shown()) t.push_back(r.title);
        return t;
    }
    // Under a real X server: the window as it stands, into test-output/window-faults/.
    void shot(const char* name) {
        if (QGuiApplication::platformName() != "xcb") return;
        const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/window-faults");
        QDir().mkpath(dir);
        settle();
        EXPECT_TRUE(w->grab().save(dir + "/" + u(name) + ".png")) << name;
    }
};

}  // namespace

// 概 → 精密診断法１ → 建築基準法施行令に準ずる → 多雪 → 床荷重・高さ入力 → 積雪: the snow sub-panel
// stands over the load panel, its buttons take the clicks, and 設定・戻る leads back to the load
// panel, whose キャンセル gives the window back.
TEST(WindowFaults, SnowSubPanelOpensOnTopAndLeadsBack) {
    Win app;
    auto* tab = qobject_cast<QTabWidget*>(app.widget("SSTab1"));
    ASSERT_TRUE(tab && tab->isVisible());
    tab->setCurrentIndex(0);
    app.settle();
    app.click("Option8(3)");
    app.click("Option19(4)");
    app.click("Option13(1)");
    app.click("Command5(3)");
    ASSERT_TRUE(app.shown("Picture2(6)"));
    EXPECT_FALSE(app.w->action(u("m_file"))->isEnabled()) << "the load panel locks the menus";
    app.click("Command5(20)");
    EXPECT_TRUE(app.shown("Picture2(20)"));
    EXPECT_FALSE(app.widget("Picture2(6)")->isEnabled());
    for (const char* b : {"Command5(21)", "Command5(22)", "Text7(70)", "Text7(74)"})
        EXPECT_TRUE(app.reachable(b)) << b << " lies under " << app.underPointer(b)->objectName().toStdString();
    app.shot("1-sekisetu");
    app.click("Command5(21)");
    EXPECT_FALSE(app.widget("Text7(72)")->property("text").toString().isEmpty()) << "the surcharge computed";
    app.click("Command5(22)");
    EXPECT_FALSE(app.shown("Picture2(20)"));
    EXPECT_TRUE(app.widget("Picture2(6)")->isEnabled());
    app.click("Command5(13)");
    EXPECT_FALSE(app.shown("Picture2(6)"));
    EXPECT_TRUE(app.w->action(u("m_file"))->isEnabled());
    EXPECT_TRUE(tab->isEnabled());
}

// 1F → 計: the results window opens and the progress panel and the busy pointer are gone while it
// is open; closing it re-selects the palettes, so what the button hid comes back.
TEST(WindowFaults, ResultsWindowEndsTheProgressAndItsCloseRestoresThePalettes) {
    Win app("kzm/house.kzm");
    app.key("btn1F");
    ASSERT_EQ(app.p().display.NyuryokuMode, 0);
    const bool list5 = app.shown("List5");
    app.key("btnKeisan");
    QWidget* kekka = app.w->findChild<QWidget*>(u("keisan_kekka"));
    ASSERT_TRUE(kekka && kekka->isVisible());
    EXPECT_FALSE(app.shown("Picture5")) << "「計算結果準備中」 stays over the board";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer stays busy";
    EXPECT_FALSE(app.shown("List5"));
    app.shot("2-keisan-kekka");
    kekka->close();
    app.settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.settle();
    EXPECT_EQ(app.w->findChild<QWidget*>(u("keisan_kekka")), nullptr);
    EXPECT_FALSE(app.shown("Picture5"));
    EXPECT_TRUE(app.checked("btn1F"));
    EXPECT_EQ(app.shown("List5"), list5) << "the floor palette's room list comes back with the palettes";
    EXPECT_TRUE(app.widget("main_bord")->isEnabled());
    app.shot("2-keisan-kekka-closed");
}

// The board shows its drawing after a resize, a maximise and a return to the normal size, without
// the redraw button.
TEST(WindowFaults, BoardShowsItsDrawingAfterResizesAndStateChanges) {
    Win app("kzm/house.kzm");
    app.key("btn1F");
    ASSERT_TRUE(app.boardCurrent());
    app.w->resize(1000, 760);
    app.settle();
    EXPECT_TRUE(app.boardCurrent()) << "after a resize";
    app.w->showMaximized();
    app.settle();
    EXPECT_TRUE(app.boardCurrent()) << "after a maximise";
    app.shot("3-maximised");
    app.w->showNormal();
    app.settle();
    EXPECT_TRUE(app.boardCurrent()) << "after the normal size";
    app.w->resize(900, 700);
    app.settle();
    EXPECT_TRUE(app.boardCurrent()) << "after a second resize";
}

// With the joint calculation, 標準壁表示, 筋かい表示 and サブパネル表示: wall input shows the
// brace legend, floor input hides it, the storey buttons keep it in wall input, and it never stands
// empty over the plan.
TEST(WindowFaults, LegendSubPanelFollowsTheInputMode) {
    Win app("joints/frames.kzm");
    ASSERT_EQ(app.p().SetugoKeisanUMU, 1);
    app.key("btn1F");
    QToolButton* wall = app.w->findChild<QToolButton*>(u("Option3(1)"));
    QToolButton* floor = app.w->findChild<QToolButton*>(u("Option3(0)"));
    ASSERT_TRUE(wall && floor);
    QTest::mouseClick(wall, Qt::LeftButton);
    app.settle();
    // The file may have the ticks already.
    DisplayState& d = app.p().display;
    if (!d.m_hyoji_Sujikai) app.key("m_hyoji_Sujikai");
    if (!d.m_hyoji_SubPanel) app.key("m_hyoji_SubPanel");
    ASSERT_TRUE(d.m_hyoji_Sujikai && d.m_hyoji_SubPanel && d.KabeHyojiMode == 0);
    auto legendShown = [&] {
        QWidget* panel = app.widget("Picture2(15)");
        return panel && panel->isVisible();
    };
    auto legendTitle = [&] {
        auto* f = app.widget("Picture2(15)")->findChild<QGroupBox*>(u("Frame4(19)"));
        return f && f->isVisible() ? f->title() : QString();
    };
    ASSERT_TRUE(legendShown());
    QTest::mouseClick(floor, Qt::LeftButton);
    app.settle();
    EXPECT_FALSE(legendShown()) << "床 leaves the legend on screen";
    QTest::mouseClick(wall, Qt::LeftButton);
    app.settle();
    EXPECT_TRUE(legendShown()) << "壁 shows no legend";
    EXPECT_EQ(legendTitle(), u("片筋かい数"));
    app.shot("4-kabe-hanrei");
    for (const char* kai : {"btn1F", "btn2F", "btn1F"}) {
        app.key(kai);
        EXPECT_TRUE(legendShown()) << kai;
        EXPECT_EQ(legendTitle(), u("片筋かい数")) << kai;
    }
    // Without 筋かい表示 the standard display has no legend: the storey buttons show none.
    app.key("m_hyoji_Sujikai");
    EXPECT_FALSE(legendShown());
    for (const char* kai : {"btn1F", "btn2F"}) {
        app.key(kai);
        EXPECT_FALSE(legendShown()) << "an empty panel over the plan after " << kai;
    }
    app.shot("4-2kai-hanrei-nasi");
    // The panel of the joint-results button at the lower left shows what its button opens (its picture).
    ASSERT_TRUE(app.shown("Command8(42)"));
    auto* setugo = qobject_cast<QAbstractButton*>(app.widget("Command8(42)"));
    EXPECT_TRUE(!setugo->text().isEmpty() || !setugo->icon().isNull());
}

// On a file with the joint calculation and without axis lines, X and 斜 are refused: the plan
// stays and so does its storey key.
TEST(WindowFaults, RefusedFrameViewKeepsThePlanKeyPressed) {
    Win app("kzm/house.kzm");
    ASSERT_EQ(app.p().TorisinSu, 0);
    app.p().SetugoKeisanUMU = 1;
    app.p().SetugoKeisanNasiTuchiZumi = true;
    app.key("btn1F");
    for (const char* key : {"btnXjiku", "btnNjiku"}) {
        app.msg.clear();
        app.key(key);
        EXPECT_EQ(app.p().display.HyojiMode, 0) << key;
        EXPECT_FALSE(app.checked(key)) << key << " stays pressed while the plan is shown";
        EXPECT_TRUE(app.checked("btn1F")) << key;
        EXPECT_TRUE(app.shown("main_bord")) << key;
    }
    app.shot("5-x-kyohi");
}

// X on a house with axis lines, a braced wall shorter than 900 mm and no corner column: the
// opener's brace-wall warning before the view, the corner-column warning after it.
TEST(WindowFaults, FrameViewRunsItsChecks) {
    Win app("joints/frames.kzm");
    Project& p = app.p();
    app.key("btn1F");
    CellTable& z = p.ZumenData;
    for (int r = 1; r <= p.ZumenDataSu; ++r)
        if (z.toInt(col::ZumenSyubetu, r) == kind::DesumiHasira) z(col::ZumenSyubetu, r) = Cell::dbl(kind::ToshiHasira);
    const int r = p.ZumenDataSu + 1;
    z(col::ZumenSyubetu, r) = Cell::dbl(kind::TairyokuKabe);
    z(col::ZumenX1, r) = Cell::dbl(0);
    z(col::ZumenY1, r) = Cell::dbl(-3000);
    z(col::ZumenX2, r) = Cell::dbl(800);
    z(col::ZumenY2, r) = Cell::dbl(-3000);
    z(col::ZumenKai, r) = Cell::dbl(1);
    z(col::SujikaiHoko, r) = Cell::dbl(1);
    z(col::ZumenNo, r) = Cell::dbl(1);
    p.ZumenDataSu = r;
    app.msg.clear();
    app.key("btnXjiku");
    ASSERT_EQ(p.display.HyojiMode, 1);
    EXPECT_EQ(app.titles(), (std::vector<std::string>{"筋かい壁長さの確認", "出隅柱無"}));
    ASSERT_EQ(app.msg.shown().size(), 2u);
    EXPECT_EQ(app.msg.shown()[0].text,
              "Ｘ方向１階で\r\n900mm未満の壁に、筋かいがあります。\r\nその壁を耐力壁として評価している場合は、\r\n修正が必要です。");
    EXPECT_EQ(app.msg.shown()[1].text,
              "出隅柱が、１つも指定されていません。\r\n\r\nこのままでは、軸組図に表示される両端柱を、出隅柱として、計算します。"
              "\r\n\r\n必要ならば、各階共「柱入力」「出隅柱」で、指定してください。\r\n\r\n指定された柱だけを、出隅柱として、計算します。");
    EXPECT_TRUE(app.checked("btnXjiku"));
    app.shot("6-jikugumi");

    // kzmtool frame opens the view as its key does, with the same checks on stderr.
    const std::string saved = app.tmp.filePath("desumi-nasi.kzm").toStdString();
    ScriptedMessages quiet;
    ASSERT_TRUE(DataFileHozon(p, saved, app.w->state().settei, quiet));
    QProcess tool;
    tool.start(QStringLiteral(KENMORA_KZMTOOL_PATH),
               {QStringLiteral("frame"), QString::fromStdString(saved), app.tmp.filePath("frame.txt"), QStringLiteral("--view"),
                QStringLiteral("x")});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0);
    const QString err = QString::fromUtf8(tool.readAllStandardError());
    EXPECT_TRUE(err.contains(u("筋かい壁長さの確認"))) << err.toStdString();
    EXPECT_TRUE(err.contains(u("出隅柱が、１つも指定されていません。"))) << err.toStdString();
    EXPECT_LT(err.indexOf(u("筋かい壁長さの確認")), err.indexOf(u("出隅柱無")));
}

// The column square follows the pointer on the storey it was placed on; a storey switch leaves no
// mark of it on the other storey.
TEST(WindowFaults, ColumnSquareStaysOnItsStorey) {
    Win app("joints/frames.kzm");
    ASSERT_GE(app.p().KaisuNO, 1);
    app.key("btn1F");
    auto* mode = app.w->findChild<QToolButton*>(u("Option3(3)"));
    ASSERT_TRUE(mode);
    QTest::mouseClick(mode, Qt::LeftButton);
    app.settle();
    ASSERT_EQ(app.p().display.ToolNo, 19);
    PlanBoard& b = app.w->board();
    const QPoint at = b.toPixel(910, 910).toPoint();
    QTest::mouseMove(&b, at);
    QMouseEvent move(QEvent::MouseMove, at, b.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &move);
    QTest::mouseClick(&b, Qt::LeftButton, {}, at);
    app.settle();
    ASSERT_FALSE(b.overlay().empty()) << "the square marks the column just placed";
    app.key("btn2F");
    EXPECT_TRUE(b.overlay().empty()) << "the square of storey 1 drawn on storey 2";
    app.shot("7-2kai-hasira");
}

// 計 on a plan with an element far off the house: the check before the calculation ticks 建物床外周線表示
// or 表示座標範囲表示 and redraws, so the board under the results window shows the outline or the
// range it now has ticked (a board left as it was shows a plan its Display menu no longer says,
// blank when the plan in view draws nothing but that line). The house lies away from the origin
// (as after an origin move) and a wall of storey 1 is moved off, as an older file may carry it.
TEST(WindowFaults, CheckBeforeTheResultsShowsTheLineItTicks) {
    struct Case {
        const char* what;
        bool outsideRange;  // else only more than 3 m off the house, inside the display range
        const char* ticked;
    };
    for (const Case c : {Case{"outside the display range", true, "m_hyoji_HyojiZahyo"},
                         Case{"3 m off the house", false, "m_hyoji_TatemonogaiData"}}) {
        SCOPED_TRACE(c.what);
        Win app("kzm/house.kzm");
        app.key("btn1F");
        Project& p = app.p();
        // The house away from the origin, as after an origin move: the check runs only then.
        const int n = zumenGyoSu(p);
        for (int r = 1; r <= n; ++r)
            for (int k = 1; k <= 4; ++k) p.ZumenData(k, r) = Cell::dbl(p.ZumenData.num(k, r) + 1820);
        int row = 0;
        for (int r = 1; r <= n && !row; ++r)
            if (p.ZumenData.toInt(col::ZumenKai, r) == 1 && p.ZumenData.toInt(col::ZumenSyubetu, r) == kind::TairyokuKabe)
                row = r;
        ASSERT_GT(row, 0) << "a wall on storey 1";
        const double range = app.w->state().settei.HyojiZahyo;
        double maxX = 0;
        for (int r = 1; r <= n; ++r) maxX = std::max({maxX, p.ZumenData.num(1, r), p.ZumenData.num(3, r)});
        const double x = c.outsideRange ? range + 1000 : maxX + 3500;
        ASSERT_EQ(x > range, c.outsideRange);
        p.ZumenData(1, row) = Cell::dbl(x);
        p.ZumenData(3, row) = Cell::dbl(x);
        p.display.m_hyoji_HyojiZahyo = p.display.m_hyoji_TatemonogaiData = false;
        app.key("btnKeisan");
        ASSERT_TRUE(app.w->findChild<QWidget*>(u("keisan_kekka")));
        EXPECT_TRUE(app.checked(c.ticked)) << "the Display menu shows the line ticked";
        EXPECT_TRUE(app.boardCurrent()) << "the board under the results window shows the line ticked";
    }
}

// A file just opened shows the storey names in the outline page's required-strength table.
TEST(WindowFaults, OutlineShowsTheStoreyNamesOfAFileJustOpened) {
    Win app("kzm/house.kzm");
    app.key("btnGaiyo");
    auto* kai1 = qobject_cast<QLabel*>(app.widget("Label8(0)"));
    ASSERT_TRUE(kai1);
    EXPECT_EQ(kai1->text(), u("１階"));
    EXPECT_EQ(qobject_cast<QLabel*>(app.widget("Label8(6)"))->text(), u("２階"));
    app.shot("7-gaiyo");
}

// A file that stores neither the entered shape surcharge nor the region's caption (house2.kzm):
// the outline page shows them as the options and the apply step show them, at once after the read
// and not only after a recalculation: 形状割増 １階 1.00 (not 0.00, below its least of 1) and
// Z 1.0 beside the chosen 1.0; the module in the form of the read, 1820.0.
TEST(WindowFaults, OutlineShowsTheSurchargeAndRegionOfAFileWithoutThem) {
    Win app("kzm/house2.kzm");
    app.key("btnGaiyo");
    auto text = [&](const char* name) -> QString {
        QWidget* w = app.widget(name);
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
        ADD_FAILURE() << name << " is no label or text box";
        return {};
    };
    EXPECT_EQ(text("Text7(0)"), u("1.00"));
    EXPECT_EQ(text("Label8(18)"), u("1.0"));
    EXPECT_EQ(text("Text11"), u("1820.0"));
    EXPECT_EQ(app.p().KeijoWarimasiNyuryoku[1], 1);
    EXPECT_FALSE(app.p().HenkoAri) << "a read leaves the project unchanged";
    app.shot("7-gaiyo-house2");
}

// The file dialog opens with its current folder chosen and in sight in the folder tree.
TEST(WindowFaults, FileDialogShowsTheCurrentFolderInTheTree) {
    Win app;
    const QString deep = app.tmp.filePath("z/y/x/w/v/u/t/data");
    QDir().mkpath(deep);
    app.store->write(kSectionSettei, "datadrive", deep.toStdString());
    app.w->state().settei.datadrive = deep.toStdString();
    app.w->openFileDialog(FileSosaMode::Open);
    auto* d = qobject_cast<FileDialogWindow*>(app.w->fileDialogWindow());
    ASSERT_TRUE(d);
    QTreeView* tree = d->folderTree();
    auto inSight = [&] {
        const QModelIndex i = tree->currentIndex();
        if (!i.isValid() || i.data().toString() != u("data")) return false;
        const QRect r = tree->visualRect(i);
        const QRect view = tree->viewport()->rect();
        return r.isValid() && r.top() >= 0 && r.bottom() <= view.bottom() && r.intersects(view);
    };
    QElapsedTimer waited;
    waited.start();
    while (!inSight() && waited.elapsed() < 5000) QTest::qWait(50);
    ASSERT_TRUE(inSight()) << "current " << tree->currentIndex().data().toString().toStdString() << " at "
                           << tree->visualRect(tree->currentIndex()).x() << "," << tree->visualRect(tree->currentIndex()).y() << " of "
                           << tree->viewport()->width() << "x" << tree->viewport()->height();
    if (QGuiApplication::platformName() == "xcb") {
        QDir().mkpath(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/window-faults"));
        EXPECT_TRUE(d->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/window-faults/7-file-dialog.png")));
    }
    d->close();
    app.settle();
}

namespace {

// A button of a window beside the main window (a tool window, a dialog), pressed as the user does.
void pressIn(Win& app, QWidget* window, const char* name) {
    ASSERT_TRUE(window && window->isVisible());
    auto* b = window->findChild<QAbstractButton*>(u(name));
    ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
    app.settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.settle();
}

QWidget* shownWindow(Win& app, const char* name) {
    for (QWidget* x : QApplication::topLevelWidgets())
        if (x != app.w.get() && x->isVisible() && x->objectName() == u(name)) return x;
    return nullptr;
}

}  // namespace

// 1F → 数値入力 (its tool window) → 原点移動 表示階 → 位置指定 → 終了 in the tool window: the origin
// pick frees the board the origin window had locked, and the tool window's closing leaves it free.
TEST(WindowFaults, ToolWindowClosedDuringTheOriginPickGivesTheBoardBack) {
    Win app("kzm/older.kzw");
    app.key("btn1F");
    app.click("Option2(35)");
    QWidget* tool = shownWindow(app, "zokuseihensyu");
    ASSERT_TRUE(tool) << "the tool's window opens";
    EXPECT_TRUE(app.widget("main_bord")->isEnabled());
    app.w->action(u("m_hensyu_gentenIDO_ido_Only"))->trigger();
    app.settle();
    QWidget* origin = shownWindow(app, "zokuseihensyu1");
    ASSERT_TRUE(origin) << "the origin window opens";
    EXPECT_FALSE(app.widget("main_bord")->isEnabled());
    pressIn(app, origin, "Command1(2)");  // 位置指定
    EXPECT_TRUE(app.widget("main_bord")->isEnabled()) << "the pick takes its click on the board";
    pressIn(app, tool, "Command1(1)");    // 終　了
    EXPECT_EQ(shownWindow(app, "zokuseihensyu"), nullptr);
    EXPECT_TRUE(app.widget("main_bord")->isEnabled()) << "the board stays disabled with no window open";
}

// DATA削除 (the file dialog stays open) → 評点 on the survey page → 戻る of the file dialog → 戻る of
// the explanation window: with both closed the toolbar and 環境設定 are usable again.
TEST(WindowFaults, FileDialogClosedUnderTheExplanationWindowGivesTheToolbarBack) {
    Win app("board/every_seimitu.kzm");
    const bool bar = app.w->statusBar()->isVisible();
    app.key("m_file_del");
    QWidget* files = shownWindow(app, "yomikomi");
    ASSERT_TRUE(files) << "the file dialog opens";
    auto* tab = qobject_cast<QTabWidget*>(app.widget("SSTab1"));
    ASSERT_TRUE(tab && tab->isVisible());
    tab->setCurrentIndex(0);
    app.settle();
    app.click("Command5(2)");  // 評点
    QWidget* setumei = shownWindow(app, "KTmessege");
    ASSERT_TRUE(setumei) << "the explanation window opens";
    pressIn(app, files, "Command3");  // 戻　　る
    EXPECT_EQ(shownWindow(app, "yomikomi"), nullptr);
    pressIn(app, setumei, "Command5(1)");  // 戻る
    EXPECT_EQ(shownWindow(app, "KTmessege"), nullptr);
    EXPECT_TRUE(app.w->findChild<QToolBar*>()->isEnabled()) << "the toolbar stays locked";
    EXPECT_TRUE(app.w->action(u("m_kankyo"))->isEnabled()) << "環境設定 stays locked";
    EXPECT_TRUE(app.w->menuBar()->isEnabled());
    EXPECT_EQ(app.w->statusBar()->isVisible(), bar) << "the file dialog's closing shows the status bar again";
}
