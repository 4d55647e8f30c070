// The collapse-analysis export of a saved house is the same file whether the window writes it, after
// the joint results window showed either storey last, or `kzmtool collapse --joints` does.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>
#include <string>

#include "base/messages.h"
#include "base/controls.h"
#include "model/project.h"
#include "ui/app/main_window.h"
#include "ui/joints/joint_views.h"
#include "ui/joints/joint_windows.h"

#include "main_window_fixture.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

std::string readAll(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Where two files first differ, or nullopt when they are the same.
std::optional<std::size_t> firstDifference(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return i;
    if (a.size() != b.size()) return n;
    return std::nullopt;
}

// The house as the program saves it: opened, both storey plans shown (the plan normalised, every
// floor drawn), saved under a new name. Returns the saved file's path inside `folder`.
std::string savedByTheProgram(const char* testFile, const QTemporaryDir& folder) {
    fixtures::MainWindowFixture app;
    app.silenceStartUpNotices();
    const QString file = app.copyTestFile(QString::fromUtf8(testFile));
    const std::string saved = folder.filePath(QStringLiteral("saved.kzm")).toStdString();
    MainWindowSetup s = app.setup(768);
    s.chooseSaveFile = [&](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(saved);
    };
    MainWindow& w = app.open(s, {file}, QSize(1000, 740));
    if (app.p().DataFileMei.empty()) return {};
    w.toolbarClick(QStringLiteral("btn1F"));
    w.toolbarClick(QStringLiteral("btn2F"));
    w.action(QStringLiteral("m_file_save2"))->trigger();
    QApplication::processEvents();
    return std::filesystem::exists(saved) ? saved : std::string();
}

}  // namespace

// A saved house exports the same file from the window, whichever storey its joint window showed
// last, as from kzmtool. (A file the program never saved may differ: the window normalises the
// plan and marks the floors it draws, and which storeys it drew depends on the pages shown.)
TEST(CollapseExport, TheWindowAndKzmtoolWriteTheSameFile) {
    struct Case {
        const char* file;
        std::vector<int> storeys;  // the joint window's storey options clicked, in order
    };
    const Case cases[] = {
        {"board/every_seimitu.kzm", {1}},
        {"board/every_seimitu.kzm", {0, 1}},
        {"board/every_seimitu.kzm", {1, 0}},
        {"joints/frames.kzm", {0, 1}},
        {"joints/frames.kzm", {1, 0}},
        {"joints/sheets.kzm", {0, 1}},
    };
    for (const Case& c : cases) {
        std::string trace = c.file;
        for (int s : c.storeys) trace += " " + std::to_string(s + 1) + "F";
        SCOPED_TRACE(trace);
        QTemporaryDir keep;
        const std::string file = savedByTheProgram(c.file, keep);
        ASSERT_FALSE(file.empty()) << "the program did not save the house";

        fixtures::MainWindowFixture app;
        app.silenceStartUpNotices();
        const std::string byWindow = app.tmp.filePath("window.kzmw").toStdString();
        MainWindowSetup s = app.setup(768);
        s.chooseSaveFile = [&](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(byWindow);
        };
        MainWindow& w = app.open(s, {QString::fromStdString(file)}, QSize(1000, 740));
        ASSERT_FALSE(app.p().DataFileMei.empty());

        // The joint results window, through the survey table's button, shows the storeys in turn.
        w.toolbarClick(QStringLiteral("btn2F"));
        const auto buttons = w.findChildren<QAbstractButton*>(QStringLiteral("Command8(42)"));
        ASSERT_EQ(buttons.size(), 1);
        buttons[0]->click();
        SetugoKekkaWindow* win = w.joints().setugoKekkaWindow();
        ASSERT_TRUE(win) << (app.msg.count() ? app.msg.last().text : std::string("no message"));
        for (int storey : c.storeys) win->session().t.click(controlName("Option1", storey));
        win->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        w.action(QStringLiteral("m_file_saveWallstat"))->trigger();
        QApplication::processEvents();
        const std::string window = readAll(byWindow);
        ASSERT_FALSE(window.empty()) << "the window wrote no file";

        const std::string byTool = app.tmp.filePath("tool.kzmw").toStdString();
        QProcess tool;
        tool.start(QString::fromUtf8(KENMORA_KZMTOOL_PATH),
                   {"collapse", QString::fromStdString(file), QString::fromStdString(byTool), "--joints"});
        ASSERT_TRUE(tool.waitForFinished(60000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        const std::string kzmtool = readAll(byTool);
        const auto at = firstDifference(window, kzmtool);
        EXPECT_FALSE(at) << "the window's and kzmtool's exports differ from byte " << *at << " ("
                         << window.size() << " and " << kzmtool.size() << " bytes)";
    }
}
