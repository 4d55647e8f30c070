// The Help menu in the main window: the help page through the opener (from the menu and the
// toolbar's key), the about box as a secondary window, the addresses' items disabled while there
// are none, the toolbar's 開く key; a screenshot.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "app/help.h"
#include "base/messages.h"
#include "settings/settings_store.h"
#include "ui/app/main_window.h"

using namespace kenmora;
using namespace kenmora::ui;

TEST(HelpMenu, HelpPageAboutBoxAndAddresses) {
    QTemporaryDir tmp;
    MemorySettingsStore store;
    ScriptedMessages msg;
    std::vector<std::string> opened;
    MainWindowSetup setup;
    setup.store = &store;
    setup.messages = &msg;
    setup.programFolder = tmp.filePath("data").toStdString();
    setup.documentsFolder = tmp.filePath("Documents").toStdString();  // the file dialog makes its folder there
    setup.splash = false;
    setup.workAreaBottom = 768;
    setup.opener = UrlOpener{[&](const std::filesystem::path& f) {
                                 opened.push_back(f.string());
                                 return true;
                             },
                             [&](const std::string& u) { opened.push_back(u); }};
    MainWindow w(setup);
    w.startUp();
    w.show();
    msg.clear();

    w.action("m_help_help")->trigger();
    EXPECT_EQ(msg.count(), 0u);
    EXPECT_EQ(opened, std::vector<std::string>{helpFilePath().string()});
    // The toolbar's ヘルプ key runs the same item.
    auto* bar = w.findChild<QToolBar*>("Toolbar1");
    ASSERT_TRUE(bar);
    auto key = [&](const char* name) {
        QWidget* b = bar->widgetForAction(w.action(name));
        ASSERT_TRUE(b && b->isEnabled()) << name << " cannot be pressed";
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    };
    key("btnHelp");
    EXPECT_EQ(opened, (std::vector<std::string>{helpFilePath().string(), helpFilePath().string()}));
    EXPECT_FALSE(w.action("m_help_Home")->isEnabled());
    EXPECT_FALSE(w.action("m_help_Mail")->isEnabled());
    w.action("m_help_helpm")->trigger();
    EXPECT_EQ(msg.last().title, "プログラム使用上の免責");

    w.action("m_help_version")->trigger();
    QWidget* v = w.versionWindow();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(w.locked());
    EXPECT_EQ(v->findChild<QLabel*>("lblVersion")->text(), "Ver 1.42");
    v->findChild<QPushButton*>("Command2")->click();
    QApplication::processEvents();
    EXPECT_FALSE(w.locked());
    // From the survey overview, closing enables 印　刷 again but not 編　集.
    EXPECT_TRUE(w.action("m_insatu")->isEnabled());
    EXPECT_FALSE(w.action("m_hensyu")->isEnabled());
    // The toolbar's 開く key runs File > 開　く: the file dialog opens over the locked window.
    key("btnOpen");
    ASSERT_NE(w.fileDialogWindow(), nullptr);
    EXPECT_TRUE(w.fileDialogWindow()->isVisible());
    EXPECT_TRUE(w.locked());
}

// ヘルプ → ヘルプ clicked in the menu on a desktop that cannot open the page (no program for HTML):
// the window says so and names the page; the toolbar's ヘルプ key too. Opened, nothing is said.
TEST(HelpMenu, APageTheDesktopCannotOpenIsToldWithItsPath) {
    QTemporaryDir tmp;
    MemorySettingsStore store;
    ScriptedMessages msg;
    bool opens = false;
    int tries = 0;
    MainWindowSetup setup;
    setup.store = &store;
    setup.messages = &msg;
    setup.programFolder = tmp.filePath("data").toStdString();
    setup.documentsFolder = tmp.filePath("Documents").toStdString();
    setup.splash = false;
    setup.workAreaBottom = 768;
    setup.opener = UrlOpener{[&](const std::filesystem::path&) {
                                 ++tries;
                                 return opens;
                             },
                             [](const std::string&) {}};
    MainWindow w(setup);
    w.startUp();
    w.show();
    msg.clear();
    QMenuBar* bar = w.menuBar();
    auto* menu = w.findChild<QMenu*>("m_help");
    ASSERT_TRUE(bar && menu);
    auto throughTheMenu = [&] {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        QApplication::processEvents();
        ASSERT_TRUE(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(w.action("m_help_help")).center());
        QApplication::processEvents();
    };
    const std::string told = "ヘルプファイルを、開くことができませんでした。\r\n\r\n"
                             "このコンピュータに、ＨＴＭＬファイルを開くプログラムが見つからない場合があります。\r\n"
                             "ブラウザ等で、次のファイルを開いてください。\r\n\r\n" +
                             helpFilePath().string();
    throughTheMenu();
    EXPECT_EQ(tries, 1);
    ASSERT_EQ(msg.count(), 1u);
    EXPECT_EQ(msg.last().text, told);
    EXPECT_EQ(msg.last().title, "注意");
    EXPECT_EQ(msg.last().icon, MsgIcon::Warning);
    msg.clear();
    auto* toolbar = w.findChild<QToolBar*>("Toolbar1");
    ASSERT_TRUE(toolbar);
    QWidget* key = toolbar->widgetForAction(w.action("btnHelp"));
    ASSERT_TRUE(key && key->isEnabled());
    QTest::mouseClick(key, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(msg.count(), 1u);
    EXPECT_EQ(msg.last().text, told);
    msg.clear();
    opens = true;
    throughTheMenu();
    EXPECT_EQ(tries, 3);
    EXPECT_EQ(msg.count(), 0u);
}

TEST(HelpOnX11, AboutBoxScreenshot) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    QTemporaryDir tmp;
    MemorySettingsStore store;
    ScriptedMessages msg;
    MainWindowSetup setup;
    setup.store = &store;
    setup.messages = &msg;
    setup.programFolder = tmp.filePath("data").toStdString();
    setup.documentsFolder = tmp.filePath("Documents").toStdString();  // the file dialog makes its folder there
    setup.splash = false;
    MainWindow w(setup);
    w.startUp();
    w.show();
    w.openVersion();
    QApplication::processEvents();
    QDir().mkpath(KENMORA_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w.versionWindow()->grab().save(KENMORA_TEST_OUTPUT_DIR "/version1.png"));
}
