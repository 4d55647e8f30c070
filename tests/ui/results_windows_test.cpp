// The results, reference, report-sheet and explanation windows opened from their openers on the
// main window: the lock each takes and what its closing gives back, what they show of a data file,
// and screenshots of every window and page under a real X server.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <memory>

#include "base/messages.h"
#include "calc/saikeisan.h"
#include "files/data_file.h"
#include "model/project.h"
#include "model/reset.h"
#include "results/hokokusyo.h"
#include "settings/settings_store.h"
#include "survey/hanei.h"
#include "ui/app/main_window.h"
#include "ui/results/result_windows.h"

#include "main_window_fixture.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

// A started main window over settings and a data folder in a temporary folder, with scripted
// messages; it can read one of the test data files and recalculate it as the results button does.
struct App : fixtures::MainWindowFixture {
    App() {
        open(setup(768));
        msg.clear();
    }
    // Reads tests/data/kzm/<name> and recalculates.
    void read(const char* name) { ASSERT_TRUE(readRecalculated(std::string("kzm/") + name)); }
    bool enabled(const char* name) const { return w->action(QString::fromUtf8(name))->isEnabled(); }
    bool boardEnabled() const { return w->findChild<QWidget*>("main_bord")->isEnabled(); }
};

template <class W>
W* child(QWidget* w, const char* name) {
    return w->findChild<W*>(QString::fromUtf8(name));
}

QString text(QWidget* w, const char* name) {
    if (auto* l = child<QLabel>(w, name)) return l->text();
    if (auto* e = child<QLineEdit>(w, name)) return e->text();
    return QStringLiteral("<none>");
}

void closeNow(QWidget* w) {
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString outputDir() {
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    return dir;
}

void shoot(QWidget* w, const QString& name) {
    QCoreApplication::processEvents();
    const QPixmap shot = w->grab();
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(outputDir() + "/" + name)) << name.toStdString();
}

}  // namespace

// The results window opens on the displayed storey with the house's numbers, locks the main window
// and gives everything back but the print menu when it closes; the storey button shows pressed.
TEST(ResultWindows, ResultsWindowShowsTheHouseAndUnlocksOnClose) {
    App app;
    app.read("house.kzm");
    app.w->setView(0);
    KeisanKekkaWindow* k = app.w->results().openKeisanKekka();
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->isVisible());
    EXPECT_TRUE(app.w->secondaryWindows().isOpen(SecondaryWindow::KeisanKekka));
    EXPECT_TRUE(app.w->locked());
    for (const char* m : {"m_file", "m_hyoji", "m_insatu", "m_help"}) EXPECT_FALSE(app.enabled(m)) << m;
    EXPECT_FALSE(app.boardEnabled());
    EXPECT_EQ(k->windowTitle(), QString::fromUtf8("一般診断　在来軸組構法　計算結果"));
    EXPECT_EQ(text(k, "Label13(0)"), "11.18");
    EXPECT_EQ(text(k, "Label13(10)"), "13.74");
    EXPECT_EQ(text(k, "Label13(5)"), "0.75");
    EXPECT_EQ(text(k, "Label13(11)"), "1.23");
    EXPECT_EQ(text(k, "Label22(0)"), QString::fromUtf8("②31"));
    EXPECT_FALSE(child<QWidget>(k, "Frame14")->isVisible());
    // Storeys without floor cannot be chosen.
    EXPECT_FALSE(child<QToolButton>(k, "Option1(1)")->isEnabled());

    app.w->action("btn1F")->setChecked(false);
    closeNow(k);
    EXPECT_FALSE(app.w->locked());
    EXPECT_TRUE(app.enabled("m_file"));
    EXPECT_TRUE(app.enabled("m_hyoji"));
    EXPECT_FALSE(app.enabled("m_insatu"));
    EXPECT_TRUE(app.boardEnabled());
    EXPECT_TRUE(app.w->action("btn1F")->isChecked());
}

// The reference window: the arrangement check and the damper count lock the main window like the
// results window; the damper menu does nothing without dampers; the report sheet commits into the
// record, gives the print menu back and refreshes the applicant labels; every content makes the
// main window bring it back to the front.
TEST(ResultWindows, ReferenceWindowContentsAndTheirCloseRules) {
    App app;
    app.read("house.kzm");
    app.w->setView(0);
    app.w->redrawBoard();  // the plan drawn, as a storey button leaves it
    app.w->action("m_hyoji_Haiti")->trigger();
    ASSERT_TRUE(app.w->secondaryWindows().isOpen(SecondaryWindow::Sankozu));
    auto* s = qobject_cast<SankozuWindow*>(app.w->secondaryWindows().frontWindow());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), QString::fromUtf8("耐力壁配置確認"));
    EXPECT_EQ(text(s, "Label3(60)"), "----");
    EXPECT_EQ(text(s, "Label4(62)"), QString::fromUtf8("◎"));
    EXPECT_FALSE(app.enabled("m_file"));
    closeNow(s);
    EXPECT_FALSE(app.w->locked());
    EXPECT_FALSE(app.enabled("m_insatu"));

    SankozuWindow* kiten = app.w->results().openKitenKyori();
    ASSERT_TRUE(kiten);
    EXPECT_EQ(kiten->windowTitle(), QString::fromUtf8("重心・剛心の基点からの距離"));
    EXPECT_EQ(text(kiten, "Label5(0)"), "3,640");
    EXPECT_EQ(app.w->results().openHaitiKakunin(), nullptr);  // one reference window at a time
    closeNow(kiten);

    EXPECT_EQ(app.w->results().openSeisinKanagu(), nullptr);
    EXPECT_FALSE(app.w->locked());
    app.p().survey.Check3[6] = 1;
    SankozuWindow* d = app.w->results().openSeisinKanagu();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("制震金具"));
    EXPECT_EQ(text(d, "Label7(2)"), QString::fromUtf8("基準強さ"));
    closeNow(d);

    app.w->setView(4);
    SankozuWindow* h = app.w->results().openHokokusyo();
    ASSERT_TRUE(h);
    EXPECT_FALSE(app.enabled("m_insatu"));
    EXPECT_EQ(h->windowTitle(), QString::fromUtf8("耐震診断報告書作成"));
    ControlTable& t = h->session().t;
    ASSERT_EQ(t.setText("Text1(3)", "耐震　太郎"), ControlTable::Result::Done);
    EXPECT_TRUE(app.p().HenkoAri);
    // 設　　定: nothing ticked in the ageing checklist (information), then Yes to closing.
    app.msg.push(MsgAnswer::Ok);
    app.msg.push(MsgAnswer::Yes);
    t.click("Command2(0)");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(app.w->secondaryWindows().isOpen(SecondaryWindow::Sankozu));
    EXPECT_EQ(app.p().HokokusyoData[3].text(), "耐震　太郎");
    EXPECT_EQ(app.p().Label3.text(81), "　耐震　太郎");
    EXPECT_TRUE(app.enabled("m_insatu"));
    EXPECT_FALSE(app.w->locked());
}

// The explanation window disables the main window as a whole; its OK, its back buttons and its
// close box all give it back. The help menu opens the attic-storage page.
TEST(ResultWindows, ExplanationWindowDisablesTheWholeMainWindow) {
    App app;
    app.w->action("m_help_help3")->trigger();
    auto* k = qobject_cast<KTmessegeWindow*>(app.w->secondaryWindows().frontWindow());
    ASSERT_TRUE(k);
    EXPECT_EQ(k->windowTitle(), QString::fromUtf8("　　小屋裏物置の関係法令"));
    EXPECT_TRUE(k->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(app.w->menuBar()->isEnabled());
    EXPECT_FALSE(app.w->centralWidget()->isEnabled());
    child<QPushButton>(k, "Command1")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(app.w->secondaryWindows().isOpen(SecondaryWindow::KTmessege));
    EXPECT_TRUE(app.w->menuBar()->isEnabled());
    EXPECT_TRUE(app.w->centralWidget()->isEnabled());

    for (int page : {10, 11, 12}) {
        KTmessegeWindow* e = app.w->results().openSetumei(page);
        ASSERT_TRUE(e);
        EXPECT_FALSE(app.w->centralWidget()->isEnabled());
        closeNow(e);
        EXPECT_TRUE(app.w->centralWidget()->isEnabled()) << page;
    }
}

// Only with a real X server: every window and page of these openers, written to the test output
// folder.
TEST(ResultWindowsOnX11, Screenshots) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    App app;
    app.w->setView(0);
    for (const char* f : {"house.kzm", "house_yonbun.kzm"}) {
        app.read(f);
        KeisanKekkaWindow* k = app.w->results().openKeisanKekka();
        ASSERT_TRUE(k);
        shoot(k, QString("keisan_kekka-%1.png").arg(QString(f).section('.', 0, 0)));
        closeNow(k);
    }
    app.read("house.kzm");
    struct Shot {
        const char* name;
        SankozuWindow* (ResultOpeners::*open)();
    };
    app.p().survey.Check3[6] = 1;
    for (const Shot& s : {Shot{"sankozu-haiti.png", &ResultOpeners::openHaitiKakunin},
                          Shot{"sankozu-kiten.png", &ResultOpeners::openKitenKyori},
                          Shot{"sankozu-seisin.png", &ResultOpeners::openSeisinKanagu}}) {
        SankozuWindow* w = (app.w->results().*s.open)();
        ASSERT_TRUE(w);
        shoot(w, s.name);
        closeNow(w);
    }
    app.p().HokokusyoNO = 2;
    SankozuWindow* h = app.w->results().openHokokusyo();
    ASSERT_TRUE(h);
    for (int tab = 0; tab < 6; ++tab) {
        h->session().t.setValue("SSTab1", tab);
        shoot(h, QString("hokokusyo-tab%1.png").arg(tab));
    }
    h->session().t.setValue("SSTab1", 0);
    h->session().t.click("Command3(1)");
    shoot(h, "hokokusyo-taisyokai.png");
    h->session().t.click("Command3(0)");
    closeNow(h);
    for (int page : {4, 10, 11, 12}) {
        KTmessegeWindow* e = app.w->results().openSetumei(page);
        ASSERT_TRUE(e);
        shoot(e, QString("ktmessege-%1.png").arg(page));
        closeNow(e);
    }
}

// The program ends while the results window is open (the desktop session closes, nothing asks the
// windows to close first): the main window goes without its closing hooks reaching the parts of
// it that are already gone.
TEST(ResultWindows, TheMainWindowGoesWhileTheResultsWindowIsOpen) {
    App app;
    app.read("house.kzm");
    app.w->action("btn1F")->trigger();
    app.w->results().openKeisanKekka();
    ASSERT_TRUE(app.w->secondaryWindows().isOpen(SecondaryWindow::KeisanKekka));
    app.w.reset();
}
