// The Help menu in the main window: the help page through the opener (from the menu and the
// toolbar's key), the about box as a secondary window, the addresses' items disabled while there
// are none, the toolbar's 開く key; a screenshot.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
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
    setup.opener = UrlOpener{[&](const std::filesystem::path& f) { opened.push_back(f.string()); },
                             [&](const std::string& u) { opened.push_back(u); }};
    MainWindow w(setup);
    w.startUp();
    w.show();
    msg.clear();

    w.action("m_help_help")->trigger();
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
