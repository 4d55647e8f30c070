// The main window's invariants, as every window test and the random walk check them after each
// user action: nothing locked unless a visible, enabled control leads out; a shown panel on top
// of what it overlaps and inside the window; a panel shown beside the live board hides no caption,
// value or control of another part; no progress panel or busy pointer while idle; the board shows
// its drawing whenever its storey has rows.
#pragma once

#include <QApplication>
#include <QEvent>
#include <string>
#include <vector>

namespace kenmora::ui {
class MainWindow;
}

namespace kenmora::ui::invariants {

// One line per broken invariant, naming the control and why; empty when the window is honest.
std::vector<std::string> windowFaults(MainWindow& w);

// What the survey pages show of the calculation, against the core's own recalculation of a copy
// of the window's project, its pages applied, normalised and computed as `kzmtool results`
// computes a file: the boxes the apply step rewrites (the deepest snow, the soft-ground and shape
// surcharges, the damper values, the special floor multipliers) and the other-strength page's
// values, and, with `results`, the outline page's required-strength rows and score table. A cell
// shown is compared as its widget shows it, one not shown (the plan is in view) as the window's
// project holds it for the page to show. One line per cell that differs.
std::vector<std::string> calculationFaults(MainWindow& w, bool results = true);

// The same cells, each whose widget is shown, against the window's project: the page shows what
// the project holds, also after commands that changed the project outside the page's own controls
// (the plan's recalculation, a read, an apply step of the toolbar). `compared` counts the cells.
std::vector<std::string> shownAsHeldFaults(MainWindow& w, int* compared = nullptr);

// The faults one a line, for a test's failure message.
inline std::string joined(const std::vector<std::string>& faults) {
    std::string s;
    for (const auto& f : faults) s += f + "\n";
    return s;
}

// The application's top-level windows that exist but are not shown (menus, pop-ups and tool
// tips aside), one line each naming the window: a window made and never shown, or closed and
// never deleted, is memory the user cannot see nor close. Asked once the closed windows' deferred
// deletions have run.
std::vector<std::string> unseenWindows();
// The application's top-level windows, shown or not (menus, pop-ups and tool tips aside).
int windowCount();

// A test failure per broken invariant, each line prefixed with the step that led there.
void expectHonestWindow(MainWindow& w, const std::string& step);

// Every shown main window, checked.
void expectHonestWindows(const std::string& step);

// While one lives, the application's own checks after user input stay silent (a step that
// deliberately leaves the window half-way, or a known fault marked in its test).
class InvariantsPaused {
public:
    InvariantsPaused();
    ~InvariantsPaused();
    InvariantsPaused(const InvariantsPaused&) = delete;
    InvariantsPaused& operator=(const InvariantsPaused&) = delete;
};

// The test programs' application: after every outermost mouse click, key press or wheel turn a
// test sends, and after every menu or toolbar item a test triggers, every shown main window is
// checked, so each window test asserts the invariants after each of its steps without a line.
class HonestApplication : public QApplication {
public:
    HonestApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void watchActions(QObject* mainWindow);
    int depth_ = 0;
    QEvent::Type stepType_ = QEvent::None;
    std::string step_;
};

}  // namespace kenmora::ui::invariants
