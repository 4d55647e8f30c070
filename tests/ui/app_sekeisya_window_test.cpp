// The designer register as a window: the outline page's 診断者選択 opens it and locks the main
// window, 選択 copies the record into the page and closes it; a screenshot.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <fstream>

#include "app/sekeisya.h"
#include "base/messages.h"
#include "model/project.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "ui/app/main_window.h"
#include "ui/app/table_window.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

// Writes a register of two records where the window will look for it. The image is one flat array
// with ten slots to a record, of which the nine fields here fill the first nine. Field f of record
// r is at r * 10 + f, so the name 診断 花子 (record 1, field 3) is in slot 13.
void writeRegister(const std::filesystem::path& folder) {
    SekkeiImage image;
    const char* const rows[2][9] = {
        {"100-0001", "東京都千代田区千代田1-1", "設計事務所 木の家", "設計 太郎", "03-1234-5678", "東京都知事登録 第12345号",
         "一級建築士", "２階", "構造室"},
        {"530-0001", "大阪府大阪市北区梅田1-1", "耐震診断室", "診断 花子", "06-1111-2222", "大阪府知事登録 第678号",
         "二級建築士", "", ""}};
    for (int r = 0; r < 2; ++r)
        for (int f = 0; f < 9; ++f) image[std::size_t(r * 10 + f)] = rows[r][f];
    std::filesystem::create_directories(folder);
    // The encoded result is dereferenced unchecked, so the rows must stay encodable. Binary mode
    // keeps the bytes as encoded, and the temporary stream closes at the end of the statement,
    // which completes the file before a reader opens it.
    std::ofstream(folder / kSekkeiFileName, std::ios::binary) << *sekkeiEncode(image);
}

}  // namespace

TEST(SekeisyaWindow, OpensFromTheOutlinePageAndChoosing) {
    QTemporaryDir tmp;
    MemorySettingsStore store;
    ScriptedMessages msg;
    MainWindowSetup setup;
    setup.store = &store;
    setup.messages = &msg;
    setup.programFolder = tmp.filePath("data").toStdString();
    setup.splash = false;
    setup.workAreaBottom = 768;
    // Must come before the register is opened; it also creates the data folder, since
    // QTemporaryDir makes only its own root.
    writeRegister(setup.programFolder);
    MainWindow w(setup);
    w.startUp();
    w.show();
    w.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(6);
    w.findChild<QPushButton*>("Command4")->click();
    QWidget* r = w.sekeisyaWindow();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle(), QString::fromUtf8("設計者"));
    EXPECT_TRUE(w.locked());
    EXPECT_EQ(r->findChild<QLabel*>("Label2")->text(), "1 / 2");
    // Steps from record 1 to record 2, so the field below shows the second name. Choosing from the
    // second record proves that the current one is copied, not simply the first.
    r->findChild<QPushButton*>("Command2(1)")->click();
    EXPECT_EQ(r->findChild<QLineEdit*>("Text1(3)")->text(), QString::fromUtf8("診断 花子"));
    r->findChild<QPushButton*>("Command1(0)")->click();
    // processEvents() does not carry out deferred deletes, so these are sent explicitly further
    // down. From there on r may dangle and must not be used.
    QApplication::processEvents();
    EXPECT_FALSE(w.locked());
    // The indexes differ between the two sides: the name is field 3 in the register and Text2[4]
    // in the survey.
    EXPECT_EQ(w.state().p.survey.Text2[4], "診断 花子");
    EXPECT_TRUE(w.state().p.HenkoAri);
    // The page shows the record once the register has gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.findChild<QLineEdit*>("Text2(4)")->text(), QString::fromUtf8("診断 花子"));
}

TEST(SekeisyaOnX11, Screenshot) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    QTemporaryDir tmp;
    const std::filesystem::path folder = tmp.filePath("data").toStdString();
    writeRegister(folder);
    auto p = std::make_unique<Project>();
    SetteiData s;
    ScriptedMessages msg;
    // The project, settings and messages are declared before the session and the window, so they
    // outlive both. The window shares ownership of the session.
    auto session = std::make_shared<Sekeisya>(*p, s, msg, KeisanHooks{}, folder, nullptr);
    // Loads the records before the window is built on the session's table, so the picture shows
    // the first record filled in.
    session->load();
    TableWindow w(session->table(), session);
    w.show();
    QApplication::processEvents();
    QDir().mkpath(KENMORA_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w.grab().save(KENMORA_TEST_OUTPUT_DIR "/sekeisya.png"));
}
