// The settings dialog as a window: opened from the menu 環境設定 it locks the main window, its
// controls are the table's, and 設定 closes it and lifts the lock; screenshots of every tab.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/kankyo.h"
#include "base/messages.h"
#include "model/project.h"
#include "model/reset.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "ui/app/main_window.h"
#include "ui/app/table_window.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

// Starts a shown main window for a test. The window is declared last, so it is destroyed first,
// while the store and messages it was given pointers to still exist.
struct App {
    QTemporaryDir tmp;
    MemorySettingsStore store;
    ScriptedMessages msg;
    std::unique_ptr<MainWindow> w;
    App() {
        MainWindowSetup s;
        s.store = &store;
        s.messages = &msg;
        s.programFolder = tmp.filePath("data").toStdString();
        s.splash = false;
        s.workAreaBottom = 768;
        w = std::make_unique<MainWindow>(s);
        w->startUp();
        w->show();
        // Drops whatever startup reported, leaving a test only the messages it causes.
        msg.clear();
    }
};

}  // namespace

TEST(KankyoWindow, OpensFromTheMenuLocksAndSetteiCloses) {
    App app;
    MainWindow& w = *app.w;
    w.action("m_kankyo")->trigger();
    QWidget* k = w.kankyoWindow();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(k->windowTitle(), QString::fromUtf8("環境設定"));
    // At 15 twips to a pixel, 8730 / 15 = 582 and 7290 / 15 = 486.
    EXPECT_EQ(k->size(), QSize(582, 486));  // 8730 × 7290 twips
    EXPECT_TRUE(w.locked());
    EXPECT_FALSE(w.action("m_file")->isEnabled());
    EXPECT_FALSE(w.findChild<QWidget*>("SSTab1")->isEnabled());

    auto* grid = k->findChild<QLineEdit*>("Text4");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->text(), "1820");
    grid->setText("910");
    // QLineEdit sends textEdited only for the user's typing, not for setText, so the signal is
    // emitted by hand to make the change count as an edit.
    emit grid->textEdited("910");
    k->findChild<QPushButton*>("Command2(0)")->click();
    QApplication::processEvents();
    // processEvents does not reliably carry out deleteLater here, outside a running event loop, so
    // pending deletions are flushed before the window is expected to be gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.kankyoWindow(), nullptr);
    EXPECT_FALSE(w.locked());
    EXPECT_TRUE(w.action("m_file")->isEnabled());
    EXPECT_TRUE(w.findChild<QWidget*>("SSTab1")->isEnabled());
    // The edit from 1820 to 910 must reach both places: the stored settings as text, and the open
    // project as a number.
    EXPECT_EQ(app.store.read(kSectionSettei, "DfGrid", ""), "910");
    EXPECT_EQ(w.state().p.ModuleSunpo, 910);
}

// Each tab as the user sees it, for a look against the layout of the dialog.
TEST(KankyoOnX11, ScreenshotsOfEveryTab) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    auto p = std::make_unique<Project>();
    SetteiData s;
    MemorySettingsStore store;
    ScriptedMessages msg;
    SinkiSyokika(*p, s, store, msg);
    KankyoHost h;
    // A fixed printer list keeps the screenshots independent of the printers installed on the
    // machine.
    h.printers = [] { return std::vector<std::string>{"Canon LBP", "PDF"}; };
    auto session = std::make_shared<Kankyo>(*p, s, store, msg, KeisanHooks{}, h);
    session->load();
    TableWindow w(session->table(), session);
    w.show();
    QDir().mkpath(KENMORA_TEST_OUTPUT_DIR);
    for (int i = 0; i < 6; ++i) {
        // The tab is switched through the session's table, which the window displays, rather than
        // by a click. Indexes 0 to 5 give kankyo_tab0.png to kankyo_tab5.png; processing events
        // lets the new page show before it is grabbed.
        session->table().setValue("SSTab1", i);
        QApplication::processEvents();
        const QString file = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/kankyo_tab%1.png").arg(i);
        EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
    }
}
