// The read-history window in the main window: the menu 読込履歴 opens it with the history, a
// double-click reads the entry; the size is kept; a screenshot.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "base/messages.h"
#include "model/history.h"
#include "model/project.h"
#include "settings/settings_store.h"
#include "ui/app/main_window.h"

#include "main_window_fixture.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

// Members are destroyed in reverse order, so the window w goes before the store and messages it
// was given by pointer, and before the temporary folder. tmp comes first because the initialisers
// of data and program call tmp.filePath().
struct App {
    QTemporaryDir tmp;
    MemorySettingsStore store;
    ScriptedMessages msg;
    std::vector<std::string> read;
    std::unique_ptr<MainWindow> w;
    std::string data = tmp.filePath("data").toStdString();
    std::string program = tmp.filePath("program").toStdString();
    App() {
        QDir().mkpath(QString::fromStdString(data));
        QDir().mkpath(QString::fromStdString(program));
        // This object is only used to write the history file. The window gets its entries from the
        // file in its program folder, so the file must be written before startUp().
        ReadHistory h;
        for (const char* n : {"３階建.kzm", "木造２階.kzm", "house.kzm"}) {
            std::ofstream(data + "/" + n) << "x";
            // The list shows the latest entry first, so adding ３階建, 木造２階, house puts house.kzm in
            // row 0 and ３階建.kzm in row 2.
            RirekiKosin(h, data + "/" + n);
        }
        RirekiKakikomi(h, program);
        MainWindowSetup s;
        s.store = &store;
        s.messages = &msg;
        s.programFolder = program;
        s.splash = false;
        s.workAreaBottom = 768;
        FileService files;
        // Stands in for the real reader: it records the path, reports success and leaves the
        // Project alone. The one-letter files made above are therefore enough, and any change the
        // test sees in the project comes from the window's own code.
        files.read = [this](DataFileKind, Project&, const std::string& path, bool, const SetteiData&, Messages&) {
            read.push_back(path);
            return true;
        };
        s.files = files;
        w = std::make_unique<MainWindow>(s);
        w->startUp();
        w->show();
        // Drops whatever start-up reported, so that a test begins with no messages.
        msg.clear();
    }
};

}  // namespace

TEST(RirekiWindow, MenuOpensItAndADoubleClickReads) {
    App app;
    MainWindow& w = *app.w;
    ASSERT_TRUE(w.action("m_yomikomi")->isEnabled());
    w.action("m_yomikomi")->trigger();
    QWidget* r = w.rirekiWindow();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle(), QString::fromUtf8("読込履歴"));
    // A pixel is 15 twips: 8280 / 15 = 552 and 3900 / 15 = 260, where the unraised 3840 would give
    // 256.
    EXPECT_EQ(r->size(), QSize(552, 260));  // 8280 × 3840 twips, raised by the resize minimum to 3900
    EXPECT_TRUE(w.locked());
    // The lock does not disable the board widget itself, so locked() and the board's enabled state
    // are checked separately.
    EXPECT_TRUE(w.findChild<QWidget*>("main_bord")->isEnabled());
    auto* list = r->findChild<QListWidget*>("List1");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentRow(), 0);
    // Emitting the signal by hand does not move the selection as a real double-click would, so the
    // row is made current first.
    list->setCurrentRow(2);
    emit list->itemDoubleClicked(list->item(2));
    // Checked before any events run: the read happens inside the signal's handler, and exactly
    // once.
    EXPECT_EQ(app.read, std::vector<std::string>{app.data + "/３階建.kzm"});
    QApplication::processEvents();
    EXPECT_FALSE(w.locked());
    // Reading an entry moves it to the front: ３階建.kzm was in row 2 and is now entry 0.
    EXPECT_EQ(w.state().rireki.YomikomiRireki[0], app.data + "/３階建.kzm");
    EXPECT_EQ(w.state().p.DataFileMei, "３階建.kzm");
    // The width is stored as text in twips, not pixels: 552 × 15 = 8280.
    EXPECT_EQ(app.store.read(kSectionSettei, "RirekiW", ""), "8280");
}

TEST(RirekiOnX11, Screenshot) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";
    App app;
    app.w->openRireki();
    QApplication::processEvents();
    QDir().mkpath(KENMORA_TEST_OUTPUT_DIR);
    EXPECT_TRUE(app.w->rirekiWindow()->grab().save(KENMORA_TEST_OUTPUT_DIR "/rireki.png"));
}

// A file whose name code page 932 has no characters for, opened, comes back from the history after
// the program is started again: the history file keeps every name the file system holds.
TEST(RirekiWindow, ANameCp932CannotHoldOpensAgainAfterARestart) {
    fixtures::MainWindowFixture app;
    app.silenceStartUpNotices();
    const QString name = QString::fromUtf8("Café_ü_한.kzm");
    const QString file = app.tmp.filePath(name);
    ASSERT_TRUE(QFile::copy(QStringLiteral(KENMORA_TEST_DATA_DIR "/kzm/house.kzm"), file));
    app.open(app.setup(), {file});
    ASSERT_EQ(app.p().DataFileMei, name.toStdString());
    app.close();
    // The first window is destroyed before the second is opened, so the list checked below cannot
    // come from its memory.
    app.w.reset();

    MainWindow& w = app.open(app.setup());
    // Leaves only the messages of the second run after its start-up for the loop at the end.
    app.msg.clear();
    ASSERT_TRUE(w.action("m_yomikomi")->isEnabled());
    w.action("m_yomikomi")->trigger();
    QWidget* r = w.rirekiWindow();
    ASSERT_NE(r, nullptr);
    auto* list = r->findChild<QListWidget*>("List1");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), file);
    QDir().mkpath(KENMORA_TEST_OUTPUT_DIR);
    EXPECT_TRUE(r->grab().save(KENMORA_TEST_OUTPUT_DIR "/rireki-any-name.png"));
    auto* yomikomi = r->findChild<QPushButton*>("Command4(1)");
    ASSERT_NE(yomikomi, nullptr);
    QTest::mouseClick(yomikomi, Qt::LeftButton);
    QApplication::processEvents();
    // A name altered on its way through the history file would lead to no file. Only the "does not
    // exist" text fails the test here; other messages may appear.
    for (const auto& m : app.msg.shown()) EXPECT_EQ(m.text.find("存在していません"), std::string::npos) << m.text;
    EXPECT_EQ(app.p().DataFileMei, name.toStdString());
    EXPECT_EQ(w.state().rireki.YomikomiRireki[0], file.toStdString());
}
