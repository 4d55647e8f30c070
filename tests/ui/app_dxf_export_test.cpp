// 平面図ＤＸＦ出力 in the main window: nothing on an empty plan; the dialog's save writes the name
// up to its first "." as a ".dxf" file, says so once the file is in place and leaves the project's
// name, changed flag, caption and auto-save counter alone; a failed write keeps the dialog open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "base/messages.h"
#include "model/project.h"
#include "settings/settings_store.h"
#include "ui/app/file_dialog_window.h"
#include "ui/app/file_service.h"
#include "ui/app/main_window.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

namespace fs = std::filesystem;

// Drives the DXF export command through a real main window whose settings, folders and messages
// all belong to the test. Each test triggers the menu action, works the dialog through its session
// rather than by clicks, and calls settle() before checking what is left. Member order matters:
// tmp comes first because dxf and program take their paths from it, and w follows store and msg,
// so the window is destroyed before the objects it points to.
struct App {
    QTemporaryDir tmp;
    MemorySettingsStore store;
    ScriptedMessages msg;
    std::unique_ptr<MainWindow> w;
    std::string dxf = tmp.filePath("dxf").toStdString();
    std::string program = tmp.filePath("program").toStdString();
    App() {
        QDir().mkpath(QString::fromStdString(dxf));
        QDir().mkpath(QString::fromStdString(program));
        // Written before the window is made, so that the export lands in the temporary folder.
        store.write(kSectionSettei, "dxfdrive", dxf);
        MainWindowSetup s;
        s.store = &store;
        s.messages = &msg;
        s.programFolder = program;
        s.splash = false;
        s.workAreaBottom = 768;
        s.files = defaultFileService();
        w = std::make_unique<MainWindow>(s);
        w->startUp();
        w->show();
        // Drops whatever start-up showed, so the tests can count messages from zero.
        msg.clear();
    }
    // Null when no file dialog is open, which the tests use as their sign that it has closed.
    FileDialogWindow* dialog() { return qobject_cast<FileDialogWindow*>(w->fileDialogWindow()); }
    void settle() {
        QApplication::processEvents();
        // processEvents() alone does not deliver DeferredDelete events posted at this loop level,
        // so a dialog closed by deleteLater() would still be found.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Appends a closed 3640 x 2730 rectangle as four edge rows, each starting where the one before
// ended. Rows count from 1, so an empty plan gets rows 1 to 4, all with number 1.
void floor(Project& p) {
    const double e[4][4] = {{0, 0, 3640, 0}, {3640, 0, 3640, 2730}, {3640, 2730, 0, 2730}, {0, 2730, 0, 0}};
    for (const auto& c : e) {
        const int r = ++p.ZumenDataSu;
        p.ZumenData(col::ZumenSyubetu, r) = Cell::integer(kind::SikakuYuka);
        // Relies on the four coordinate columns being adjacent: the second edge stores 3640, 0,
        // 3640, 2730 from ZumenX1 on.
        for (int k = 0; k < 4; ++k) p.ZumenData(col::ZumenX1 + k, r) = Cell::dbl(c[k]);
        p.ZumenData(col::ZumenKai, r) = Cell::integer(1);
        p.ZumenData(col::ZumenNo, r) = Cell::integer(1);
    }
    // Set, not incremented, so this helper suits only a project without such a floor.
    p.SikakuYukaSu = 1;
}

TEST(DxfExport, EmptyPlanDoesNothing) {
    App app;
    app.w->setView(0);
    app.w->action("m_file_saveDXF")->trigger();
    app.settle();
    EXPECT_EQ(app.dialog(), nullptr);
    EXPECT_EQ(app.msg.count(), 0u);
    EXPECT_FALSE(app.w->locked());
}

TEST(DxfExport, SavesNameBeforeTheFirstDotAsDxfAndLeavesTheProjectAlone) {
    App app;
    MainWindow& w = *app.w;
    Project& p = w.state().p;
    w.setView(0);
    floor(p);
    w.redrawBoard();  // the board shows the rows, as after a user drew them
    p.DataFileMei = "house.kzm";
    w.state().DataFilePath = app.program + "/house.kzm";
    p.HenkoAri = true;
    // A nonzero count, so a reset to 0 would show.
    w.state().JidoHozonByo = 42;
    const QString caption = w.windowTitle();

    w.action("m_file_saveDXF")->trigger();
    ASSERT_NE(app.dialog(), nullptr);
    EXPECT_TRUE(w.locked());
    // Cut at the dot this leaves "plan", hence plan.dxf below.
    app.dialog()->session().table().at("Text1").text = "plan.old";
    app.dialog()->session().Hozon();
    app.settle();

    const fs::path out = fs::path(app.dxf) / "plan.dxf";
    ASSERT_TRUE(fs::is_regular_file(out));
    // Binary mode keeps the CR LF pair intact; the nine bytes are five for the first line with its
    // ending and four of "SECTION".
    std::ifstream f(out, std::ios::binary);
    std::string head(9, '\0');
    f.read(head.data(), 9);
    EXPECT_EQ(head, "  0\r\nSECT");
    ASSERT_EQ(app.msg.count(), 1u);
    EXPECT_EQ(app.msg.last().text, "出力が完了しました。");
    EXPECT_EQ(app.msg.last().title, "情報");
    EXPECT_EQ(app.dialog(), nullptr);
    EXPECT_FALSE(w.locked());
    EXPECT_EQ(p.DataFileMei, "house.kzm");
    EXPECT_EQ(w.state().DataFilePath, app.program + "/house.kzm");
    EXPECT_TRUE(p.HenkoAri);
    EXPECT_EQ(w.state().JidoHozonByo, 42);
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The whole folder is compared, so a leftover temporary file or a second output name fails
    // too.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(app.dxf)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"plan.dxf"});
}

TEST(DxfExport, AFailedWriteKeepsTheDialogOpenAndSaysNothing) {
    App app;
    MainWindow& w = *app.w;
    Project& p = w.state().p;
    w.setView(0);
    floor(p);
    w.redrawBoard();  // the board shows the rows, as after a user drew them
    p.HenkoAri = true;
    p.DataFileMei = "house.kzm";
    // A folder stands where the file would go: the write fails.
    fs::create_directory(fs::path(app.dxf) / "plan.dxf");
    w.action("m_file_saveDXF")->trigger();
    ASSERT_NE(app.dialog(), nullptr);
    // This reference lives inside the dialog's session, so the dialog is asserted to be still open
    // before t is read again.
    auto& t = app.dialog()->session().table();
    t.at("Text1").text = "plan";
    app.dialog()->session().Hozon();
    app.settle();
    ASSERT_NE(app.dialog(), nullptr);
    EXPECT_EQ(t.at("Label2").text, "保存が出来ませんでした。");
    EXPECT_TRUE(t.at("Command3").visible);
    EXPECT_EQ(t.at("Command3").text, "戻　　る");
    // The failure is told in the dialog's own label, not in a message box.
    EXPECT_EQ(app.msg.count(), 0u);
    EXPECT_TRUE(p.HenkoAri);
    EXPECT_EQ(p.DataFileMei, "house.kzm");
    EXPECT_TRUE(fs::is_directory(fs::path(app.dxf) / "plan.dxf"));
    // Null means no busy cursor was left behind on the failure path.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Once this closes the dialog, t must not be used.
    app.dialog()->session().Modoru();
    app.settle();
    EXPECT_EQ(app.dialog(), nullptr);
}

}  // namespace
