// The main window as the window tests and the window benchmark start it: over a settings file and a
// per-user data folder in a temporary folder, scripted messages (every question gets its default
// button unless the test pushes answers), no splash. A test's own fixture derives from it, prepares
// the folder and the settings, then opens the window with the setup it wants. Built into ui_tests
// and kenmora_ui_bench, so it asserts nothing itself.
#pragma once

#include <QEvent>
#include <QWidget>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>

#include "base/messages.h"
#include "ui/app/main_window.h"
#include "ui/app/qsettings_store.h"

namespace kenmora {
struct Project;
}

namespace kenmora::ui {
class PlanBoard;
}

namespace kenmora::ui::fixtures {

class MainWindowFixture {
public:
    // The temporary folder and the settings file in it ("Orvane.ini"); no window yet.
    MainWindowFixture();
    // The window goes first, while the messages, the settings and the folder it uses still exist:
    // marked unchanged (so closing asks nothing), closed, destroyed. A derived fixture's members
    // are gone by then, so nothing the window calls back on a close may live there.
    ~MainWindowFixture();
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;

    // Declared in the order they are made: the window last, so it is destroyed first.
    QTemporaryDir tmp;
    std::unique_ptr<QSettingsStore> store;
    ScriptedMessages msg;
    std::unique_ptr<MainWindow> w;

    // The per-user data folder the setup names (tmp/data); it exists only once made.
    std::filesystem::path dataFolder() const;
    void makeDataFolder();
    // The notices a fresh settings file shows at every start-up, counted as already shown.
    void silenceStartUpNotices();
    // A copy of a file of tests/data (its path below that folder) in the temporary folder, by its
    // own file name; the copy's path.
    QString copyTestFile(const QString& relative);

    // The setup: these settings and messages, the data folder, a documents folder (tmp/Documents),
    // no splash, the given bottom of the desktop work area, this build's readers and writers.
    MainWindowSetup setup(int workAreaBottom = 1200);
    // The window made from the setup and started with the command line args, sized (a side of 0
    // keeps the window's own), shown, its events processed.
    MainWindow& open(const MainWindowSetup& s, const QStringList& args = {}, QSize size = {});

    // The window closed as unchanged, so closing asks nothing (its shut-down runs once however
    // often it is closed).
    void close();

    // A file of tests/data (its path below that folder) read into the window's project as the
    // results button leaves it: a new project, the file read, everything recalculated, unchanged.
    // The reading's questions get their default answers; false when the file is not read.
    bool readRecalculated(const std::string& relative);

    // The named control of the window (its menus' and toolbars' widgets included), or null.
    QWidget* widget(const char* name) const;
    bool shown(const char* name) const;
    // The events the last action posted, processed.
    void settle();
    // The widget a user's pointer meets at the middle of the named control: the control itself (or
    // a child of it) when nothing covers it.
    QWidget* underPointer(const char* name) const;
    // Shown, enabled and not covered where the user would click it.
    bool reachable(const char* name) const;

    Project& p();
    PlanBoard& board();
    // A mouse event on the plan board at a point of the plan (mm), as the user's pointer sends it.
    void send(QEvent::Type type, Qt::MouseButton b, Qt::MouseButtons held, double x, double y);
    void move(double x, double y, Qt::MouseButtons held = Qt::NoButton);
    // A press and release at the point; the pointer moves there first unless still.
    void click(double x, double y, Qt::MouseButton b = Qt::LeftButton, bool still = false);
    // A key pressed and released on the plan board, and the events it posted handled.
    void boardKey(Qt::Key k);
};

}  // namespace kenmora::ui::fixtures
