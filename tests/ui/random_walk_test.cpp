// A seeded random walk over the main window: steps chosen among the enabled, visible controls of
// the shown windows (press, choose, tick, type a good or a bad value), menu and toolbar items,
// clicks on the board, Esc, storey switches, resizes and windows closed by their title bars, on
// houses with every element kind; the window's invariants after each step (no window left unseen,
// no pile of windows), and no trap where nothing can be used for long. On the outline page the walk
// types, pastes (half- and full-width, through the clipboard), empties and leaves the boxes and
// switches the options and 評点再計算 more often than a uniform pick would; 概要 is mostly pressed
// while another program's window is active (no box of the page takes the focus then). After every
// step that applied the pages or recalculated, what the survey pages show of the calculation is
// what the core's own recalculation of the same project gives (once those cells are shown), and so
// after 印刷 what the print computed. The floor-area breakdown is switched and floors are copied and
// moved more often than a uniform pick would. A click that left a box whose value was refused has
// run once the refusal was answered. A failure prints the seed and the steps, numbered as the
// walk's steps (the kept project's file name takes the same number), and the line that replays it:
//   KENMORA_WALK_SEED=N       replays the walk of that seed (every file, or KENMORA_WALK_FILE)
//   KENMORA_WALK_STEPS=N      steps per file (a longer walk as a developer tool)
//   KENMORA_WALK_FILE=NAME    only the files whose path contains NAME
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "base/file_io.h"
#include "base/messages.h"
#include "files/data_file.h"
#include "model/project.h"
#include "settings/settings_store.h"
#include "ui/app/main_window.h"
#include "ui/board/plan_board.h"
#include "ui/print/qt_printer_backend.h"
#include "main_window_fixture.h"
#include "user_input.h"
#include "window_invariants.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

// Texts a user types into a box: numbers in range and out, empty, signs, words, full-width.
const char* const kTexts[] = {"0", "1", "2.5", "910", "-1", "", "99999999", "abc", "１２", "1e400", "0.0001", " 3 ", "壁"};

// Numbers a user pastes into a box: half-width ones in range and out, and the full-width ones an
// input method or another program's text gives.
const char* const kHalfWidth[] = {"1.0", "1.5", "2.5", "3", "0.5", "1820", "910", "1.25", "0.95", "-1", "1e3", "2"};
const char* const kFullWidth[] = {"１．５", "２", "１．０", "０．９５", "１８２０", "３"};

// Items that leave the program or reach outside it: the walk keeps the window and this machine.
bool offLimits(const QString& name) {
    static const QStringList names = {"m_file_end", "m_file_KenmoraHontai", "m_file_dataclip", "m_help_Home",
                                      "m_help_Mail"};
    return names.contains(name);
}

// A menu the user opens: its item enabled and shown in an enabled menu, up to the enabled bar.
bool menuReachable(QMenu* m) {
    for (int depth = 0; m && depth < 8; ++depth) {
        QAction* item = m->menuAction();
        if (!item->isEnabled() || !item->isVisible()) return false;
        QMenu* up = nullptr;
        for (QObject* o : item->associatedObjects()) {
            if (auto* bar = qobject_cast<QMenuBar*>(o)) return bar->isEnabled() && bar->isVisible();
            if (auto* parent = qobject_cast<QMenu*>(o)) up = parent;
        }
        m = up;
    }
    return false;
}

std::string env(const char* name) {
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? std::string() : v.toStdString();
}

std::string describe(QObject* o) {
    QString n = o->objectName();
    if (n.isEmpty()) n = QString::fromLatin1(o->metaObject()->className());
    if (auto* b = qobject_cast<QAbstractButton*>(o); b && !b->text().isEmpty()) n += QStringLiteral("「%1」").arg(b->text());
    if (auto* a = qobject_cast<QAction*>(o); a && !a->text().isEmpty()) n += QStringLiteral("「%1」").arg(a->text());
    return n.toStdString();
}

// Whether path (its links followed as far as it exists) lies inside folder.
bool inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
    const std::filesystem::path f = std::filesystem::weakly_canonical(folder, ec);
    const auto [end, rest] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
    return end == f.end() && rest != p.end();
}

// The main window over a temporary settings file and data folder; questions answered at random
// by the scripted answerer, modal dialogs (input boxes, file choosers) cancelled. Everything the
// walk can reach stays in its temporary folder: the save choosers and the file dialog's drives
// and start folders are there, no system printer is offered, and a save anywhere else fails and
// is reported. The machine's mounts and printers reach no choice of the walk, so a seed walks
// the same path everywhere.
struct Walk : fixtures::MainWindowFixture {
    std::mt19937 rng;
    std::vector<std::string> steps;
    int stepNo = 0;  // the walk's step the records belong to (0: before the walk)
    // What a floor's copy or move (its clicks on the board) or the breakdown's switch (its press
    // after the page was shown) still has to do, one action a step, so that each is compared as a
    // step of its own (a pick leaves the floor lifted out of the plan until its place).
    std::deque<std::function<void()>> pendingClicks;
    QTimer modalCloser;
    int saveCount = 0;
    int saveDialogsThisStep = 0;  // a save dialog shown again after a failed write is cancelled
    std::vector<std::string> faultsAway;  // found while another program's window was active
    std::vector<std::string> lostClicks;  // clicks that left a refused entry and never ran
    bool leftOutline = false;             // the last step left the outline page by a storey key
    std::vector<std::string> outside;  // saves tried outside the walk's folder, not yet reported
    fileio::SaveFaultForTest fence{[this](fileio::SaveStep step, const std::filesystem::path& target) {
        if (step != fileio::SaveStep::Create || inside(target, tmp.path().toStdString())) return false;
        outside.push_back(target.string());
        return true;
    }};

    explicit Walk(unsigned seed) : rng(seed) {
        makeDataFolder();
        silenceStartUpNotices();
        MainWindowSetup s = setup(1024);
        s.opener = UrlOpener{[](const std::filesystem::path&) { return true; }, [](const std::string&) {}};
        s.chooseSaveFile = [this](const std::string&, const std::string&, const std::string& ext) {
            // The dialog comes back after a write that failed (a plan too wide to save): the user
            // cancels it then, as the walk would otherwise choose names for ever.
            if (++saveDialogsThisStep > 1) return std::optional<std::string>();
            return std::optional<std::string>(tmp.filePath(QStringLiteral("save%1%2").arg(++saveCount).arg(
                                                               QString::fromStdString(ext))).toStdString());
        };
        s.printers = [] { return std::make_unique<QtPrinterBackend>(false); };
        s.choosePdfFile = [this] { return std::optional<std::string>(tmp.filePath("walk.pdf").toStdString()); };
        // Two drives: the walk's folder, and one inside it that is not ready.
        s.drives = [this] {
            return std::vector<Drive>{{tmp.path().toStdString(), true}, {tmp.filePath("offline").toStdString(), false}};
        };
        open(s);
        // A modal dialog the program runs (an input box, a chooser) is cancelled as the user would.
        modalCloser.setInterval(20);
        QObject::connect(&modalCloser, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
            else if (QWidget* m = QApplication::activeModalWidget()) m->close();
        });
        modalCloser.start();
    }
    // The other windows go first; the fixture then closes the main window.
    ~Walk() {
        modalCloser.stop();
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != w.get() && t->isVisible() && !qobject_cast<QMenu*>(t)) t->close();
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // The windows a user can act in now: a modal one alone, else the main window and the others.
    std::vector<QWidget*> windows() {
        std::vector<QWidget*> out;
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (!t->isVisible() || !t->isEnabled() || qobject_cast<QMenu*>(t)) continue;
            const Qt::WindowType type = t->windowType();
            if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen) continue;
            out.push_back(t);
        }
        std::sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
        return out;
    }

    struct Target {
        QObject* o;
        enum Kind { Press, Choose, Type, Tab, Item } kind;
    };

    std::vector<Target> targets() {
        std::vector<Target> out;
        for (QWidget* top : windows()) {
            std::vector<QWidget*> all{top};
            for (QWidget* c : top->findChildren<QWidget*>()) all.push_back(c);
            for (QWidget* c : all) {
                if (!c->isVisible() || !c->isEnabled() || offLimits(c->objectName())) continue;
                if (c->window() != top) continue;
                if (qobject_cast<QAbstractButton*>(c)) out.push_back({c, Target::Press});
                else if (auto* cb = qobject_cast<QComboBox*>(c); cb && cb->count() > 0) out.push_back({c, Target::Choose});
                else if (auto* l = qobject_cast<QListWidget*>(c); l && l->count() > 0) out.push_back({c, Target::Choose});
                else if (auto* e = qobject_cast<QLineEdit*>(c); e && !e->isReadOnly() && !qobject_cast<QComboBox*>(c->parentWidget()))
                    out.push_back({c, Target::Type});
                else if (qobject_cast<QTabBar*>(c)) out.push_back({c, Target::Tab});
            }
            for (QAction* a : top->findChildren<QAction*>()) {
                if (!a->isEnabled() || !a->isVisible() || a->menu() || a->isSeparator() || a->objectName().isEmpty()) continue;
                if (offLimits(a->objectName())) continue;
                // Only items the user reaches: on a shown toolbar or in an enabled menu of the bar,
                // every menu on the way there (a submenu's and the bar's own) enabled and shown.
                bool reachable = false;
                for (QObject* assoc : a->associatedObjects()) {
                    if (auto* bar = qobject_cast<QToolBar*>(assoc); bar && bar->isVisible() && bar->isEnabled()) reachable = true;
                    if (auto* m = qobject_cast<QMenu*>(assoc); m && menuReachable(m)) reachable = true;
                }
                if (reachable) out.push_back({a, Target::Item});
            }
        }
        return out;
    }

    void record(const std::string& s) { steps.push_back(std::to_string(stepNo) + ": " + s); }

    void step() {
        saveDialogsThisStep = 0;
        // Answers for the questions this step may ask.
        for (int i = 0; i < 3; ++i) {
            static const MsgAnswer answers[] = {MsgAnswer::Ok, MsgAnswer::Cancel, MsgAnswer::Yes, MsgAnswer::No};
            msg.push(answers[pick(4)]);
        }
        if (!pendingClicks.empty()) {
            const auto nextClick = std::move(pendingClicks.front());
            pendingClicks.pop_front();
            nextClick();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            return;
        }
        int kind = pick(100);
        // A walk of the outline page alone (a developer's search): its boxes, options and
        // 評点再計算, the plan of the first storey and back.
        if (!env("KENMORA_WALK_OUTLINE").empty()) {
            // Away from the page, back to it by 概要 or a step of the walk as any.
            if (kind < 10) kind = 5 + kind % 2;
            else if (outlinePage()) kind = 30;
            else if (kind < 40) kind = 6;
            else kind = pick(100);
        }
        // Left the outline page by a storey key the step before: mostly back by 概要 now, while
        // another program's window is active (below), so that the page shows what the plan's
        // recalculation made of what was typed on it.
        if (leftOutline && pick(2) == 0) kind = 6;
        leftOutline = false;
        // Away from the outline page, now and then back to it by 概要 (taken from the steps on
        // any control): what the plan changed meanwhile must show there.
        if (kind >= 96 && !outlinePage()) kind = 6;
        PlanBoard& board = w->board();
        if ((kind >= 85 && kind < 93 && floorStep()) || (kind >= 93 && kind < 96 && utiwakeStep())) {
            // a floor copied or moved, or the breakdown switched
        } else if (kind < 4) {
            record("Esc");
            QWidget* f = QApplication::focusWidget();
            QTest::keyClick(f ? f : static_cast<QWidget*>(w.get()), Qt::Key_Escape);
        } else if (kind < 8) {
            static const char* storeys[] = {"btn1F", "btn2F", "btn3F", "btnGaiyo"};
            // Through its toolbar key, as the user switches: a key of a disabled or hidden
            // toolbar cannot be pressed, whatever the key's own state.
            QAction* a = w->action(QString::fromLatin1(storeys[kind == 5 ? 0 : kind == 6 ? 3 : pick(4)]));
            auto* bar = w->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
            QWidget* key = a && bar ? bar->widgetForAction(a) : nullptr;
            if (key && key->isVisible() && key->isEnabled()) {
                // 概要 mostly pressed while another program's window is the active one: no box of
                // the page takes the focus on the way back, so only the page's own refresh shows the
                // project as the plan left it. Checked before that window goes (the main window,
                // active again, gives a box the focus).
                std::unique_ptr<QWidget> other;
                if (a->objectName() == QLatin1String("btnGaiyo") && pick(3) != 0) {
                    other = std::make_unique<QWidget>();
                    other->setWindowTitle(QStringLiteral("another program"));
                    other->resize(200, 100);
                    other->show();
                    other->activateWindow();
                    (void)QTest::qWaitForWindowActive(other.get(), 500);
                }
                record("storey " + a->objectName().toStdString() + (other ? " (another program's window active)" : ""));
                leftOutline = outlinePage() && a->objectName() != QLatin1String("btnGaiyo");
                if (auto* b = qobject_cast<QAbstractButton*>(key)) clickChecked(b, key->rect().center());
                else QTest::mouseClick(key, Qt::LeftButton);
                if (other) {
                    QCoreApplication::processEvents();
                    for (const std::string& f : invariants::shownAsHeldFaults(*w))
                        faultsAway.push_back("stale with another window active: " + f);
                    other.reset();
                }
            }
        } else if (kind < 10) {
            // A window other than the main one closed by its title bar's button, as the window
            // manager closes it (a window whose only way out is that button, the results window).
            closeByTitleBar("");
        } else if (kind < 11) {
            const int r = pick(4);
            if (r == 0) {
                record("maximise");
                w->showMaximized();
            } else if (r == 1) {
                record("normal size");
                w->showNormal();
            } else {
                const QSize s(700 + pick(600), 550 + pick(400));
                record("resize " + std::to_string(s.width()) + "x" + std::to_string(s.height()));
                w->resize(s);
            }
        } else if (kind < 25 && board.isVisible() && board.isEnabled()) {
            const QPoint at(pick(std::max(1, board.width())), pick(std::max(1, board.height())));
            const bool right = pick(5) == 0;
            record(std::string(right ? "right" : "left") + " click on the board at " + std::to_string(at.x()) + "," +
                   std::to_string(at.y()));
            QTest::mouseClick(&board, right ? Qt::RightButton : Qt::LeftButton, {}, at);
        } else if (QWidget* page = kind < 50 ? outlinePage() : nullptr) {
            outlineStep(page);
        } else {
            const auto all = targets();
            if (all.empty()) {
                // With nothing else to use in them, a user closes the windows by their title bars.
                if (!closeByTitleBar(" (nothing else to use)")) {
                    record("nothing to act on");
                    return;
                }
            } else {
                act(all[pick(int(all.size()))]);
            }
        }
        QCoreApplication::processEvents();
        // The windows closed meanwhile go, as the program's event loop deletes them between two
        // actions of the user (what runs on their deletion runs there too).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // A toolbar, palette or page button pressed as the user presses it; false when it is not there
    // to press.
    bool pressButton(const char* name) {
        auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(name));
        if (!b || !b->isVisible() || !b->isEnabled() || QApplication::activeModalWidget()) return false;
        act({b, Target::Press});
        QCoreApplication::processEvents();
        return true;
    }

    // A floor (or attic area) of the storey shown copied or moved by the palette's tools: the mode
    // and the tool chosen now, then in the next steps the floor picked at its middle and moved from
    // one of its corners to a point one or two half modules away. False when the plan is not shown
    // or its storey has no drawn floor.
    bool floorStep() {
        PlanBoard& board = w->board();
        if (QApplication::activeModalWidget()) return false;
        if (!board.isVisible()) {
            // Now and then the plan first, through its toolbar key (the outline page keeps its
            // share of the steps).
            if (pick(4) != 0) return false;
            QAction* a = w->action(QStringLiteral("btn1F"));
            auto* bar = w->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
            QWidget* key = a && bar ? bar->widgetForAction(a) : nullptr;
            if (!key || !key->isVisible() || !key->isEnabled()) return false;
            record("storey btn1F (to copy or move a floor)");
            QTest::mouseClick(key, Qt::LeftButton);
            return true;
        }
        if (!board.isEnabled()) return false;
        const Project& p = w->state().p;
        const bool koya = pick(4) == 0;
        const int syubetu = koya ? kind::KoyaMonooki : kind::SikakuYuka;
        std::vector<std::array<double, 4>> yuka;  // the floors' extents
        for (int r = 1; r <= p.ZumenDataSu && r < p.ZumenData.rows(); ++r) {
            if (p.ZumenData.toInt(col::ZumenSyubetu, r) != syubetu || p.ZumenData.toInt(col::ZumenKai, r) != p.display.HyojiKai)
                continue;
            const double x1 = p.ZumenData.num(col::ZumenX1, r), y1 = p.ZumenData.num(col::ZumenY1, r);
            const double x2 = p.ZumenData.num(col::ZumenX2, r), y2 = p.ZumenData.num(col::ZumenY2, r);
            const int no = p.ZumenData.toInt(col::ZumenNo, r);
            if (std::size_t(no) >= yuka.size()) yuka.resize(std::size_t(no) + 1, {1e300, 1e300, -1e300, -1e300});
            auto& e = yuka[std::size_t(no)];
            e = {std::min({e[0], x1, x2}), std::min({e[1], y1, y2}), std::max({e[2], x1, x2}), std::max({e[3], y1, y2})};
        }
        std::erase_if(yuka, [](const std::array<double, 4>& e) { return e[0] > e[2]; });
        if (yuka.empty()) return false;
        const auto e = yuka[std::size_t(pick(int(yuka.size())))];
        const bool fukusya = pick(2) == 0;
        if (!pressButton(koya ? "Option3(6)" : "Option3(0)")) return false;
        if (!pressButton(fukusya ? "Option2(5)" : "Option2(4)")) return true;
        auto at = [this, &board](std::string what, double x, double y) {
            pendingClicks.push_back([this, &board, what, x, y] {
                if (!board.isVisible() || !board.isEnabled() || QApplication::activeModalWidget()) {
                    record(what + ": the board is not there to click (nothing to act on)");
                    return;
                }
                record(what + " on the board at plan " + std::to_string(int(x)) + "," + std::to_string(int(y)));
                click(x, y);
            });
        };
        static const double kStep[] = {-3640, -1820, 0, 1820, 3640};
        at("pick the floor", (e[0] + e[2]) / 2, (e[1] + e[3]) / 2);
        at("base point", e[0], e[1]);
        double dx = 0, dy = 0;
        while (dx == 0 && dy == 0) dx = kStep[pick(5)], dy = kStep[pick(5)];
        at(fukusya ? "copy to" : "move to", e[0] + dx, e[1] + dy);
        if (fukusya && pick(2) == 0) at("copy again to", e[0] + 2 * dx, e[1] + 2 * dy);
        return true;
    }

    // The floor-area breakdown page of the survey shown, and in the next step 内訳床面積で算定する
    // switched. False when the survey is not shown.
    bool utiwakeStep() {
        auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        if (!tabs || !tabs->isVisible() || !tabs->isEnabled() || QApplication::activeModalWidget()) return false;
        QTabBar* bar = tabs->tabBar();
        constexpr int kUtiwake = 7;
        if (tabs->currentIndex() != kUtiwake) {
            if (!bar->isTabVisible(kUtiwake) || !bar->isTabEnabled(kUtiwake)) return false;
            record("tab " + std::to_string(kUtiwake) + " of " + describe(bar));
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(kUtiwake).center());
            pendingClicks.push_back([this] {
                if (!pressButton("Check1(5)")) record("Check1(5) is not there to press (nothing to act on)");
            });
        } else if (!pressButton("Check1(5)")) {
            return false;
        }
        return true;
    }

    // The outline page of the survey tab while it is shown and takes the user's input.
    QWidget* outlinePage() {
        if (QApplication::activeModalWidget()) return nullptr;
        QWidget* page = w->findChild<QWidget*>(QStringLiteral("Picture3(4)"));
        return page && page->isVisible() && page->isEnabled() ? page : nullptr;
    }
    template <class T>
    std::vector<T*> shownOn(QWidget* page) {
        std::vector<T*> out;
        for (T* c : page->findChildren<T*>())
            if (c->isVisible() && c->isEnabled()) out.push_back(c);
        return out;
    }

    // A step on the outline page: a box typed, pasted into or emptied, and left or not; an option
    // switched; or 評点再計算.
    void outlineStep(QWidget* page) {
        const int r = pick(10);
        if (r < 5) {
            std::vector<QLineEdit*> boxes;
            for (QLineEdit* e : shownOn<QLineEdit>(page))
                if (!e->isReadOnly()) boxes.push_back(e);
            if (!boxes.empty()) {
                outlineBox(page, boxes[std::size_t(pick(int(boxes.size())))]);
                return;
            }
        }
        if (r < 8) {
            std::vector<QWidget*> options;
            for (QAbstractButton* b : shownOn<QAbstractButton>(page))
                if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) options.push_back(b);
            for (QComboBox* cb : shownOn<QComboBox>(page))
                if (cb->count() > 0) options.push_back(cb);
            if (!options.empty()) {
                QWidget* o = options[std::size_t(pick(int(options.size())))];
                act({o, qobject_cast<QComboBox*>(o) ? Target::Choose : Target::Press});
                return;
            }
        }
        auto* recalc = w->findChild<QAbstractButton*>(QStringLiteral("Command5(0)"));
        if (recalc && recalc->isVisible() && recalc->isEnabled()) act({recalc, Target::Press});
        else record("nothing to act on (the outline page)");
    }

    void outlineBox(QWidget* page, QLineEdit* e) {
        record("click into " + describe(e));
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2));
        QCoreApplication::processEvents();
        // A value refused in the box left by that click keeps the focus where it was.
        if (QApplication::focusWidget() != e) return;
        QClipboard* clip = QApplication::clipboard();
        auto paste = [&](const QString& text) {
            clip->setText(text);
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        };
        switch (pick(7)) {
        case 0:
        case 1: {
            const QString text = QString::fromUtf8(pick(2) ? kHalfWidth[pick(int(std::size(kHalfWidth)))]
                                                           : kTexts[pick(int(std::size(kTexts)))]);
            record("type \"" + text.toStdString() + "\" over its text");
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            fixtures::typeKeys(e, text);
            break;
        }
        case 2: {
            const QString text = QString::fromUtf8(kHalfWidth[pick(int(std::size(kHalfWidth)))]);
            record("paste \"" + text.toStdString() + "\" over its text (Ctrl+A, Ctrl+V)");
            paste(text);
            break;
        }
        case 3: {
            const QString text = QString::fromUtf8(kFullWidth[pick(int(std::size(kFullWidth)))]);
            record("paste \"" + text.toStdString() + "\" over its text (Ctrl+A, Ctrl+V)");
            paste(text);
            break;
        }
        case 4:
            record("empty it (Ctrl+A, Delete)");
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(e, Qt::Key_Delete);
            break;
        case 5:
            record("empty it (Ctrl+A, a paste of nothing)");
            paste(QString());
            break;
        default: {
            const QString text = QString::fromUtf8(kHalfWidth[pick(int(std::size(kHalfWidth)))]);
            record("type \"" + text.toStdString() + "\" after its text");
            QTest::keyClick(e, Qt::Key_End);
            fixtures::typeKeys(e, text);
            break;
        }
        }
        QCoreApplication::processEvents();
        const int leave = pick(5);
        if (leave < 2) {
            record("Tab");
            QTest::keyClick(e, Qt::Key_Tab);
        } else if (leave < 4 && page->isVisible()) {
            // A click elsewhere on the page: on what lies under the pointer there.
            const QPoint at(pick(std::max(1, page->width())), pick(std::max(1, page->height())));
            QWidget* under = page->childAt(at);
            if (!under) under = page;
            record("click on " + describe(under) + " of the page at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(page, at));
        }
    }

    // A click on a button that may leave a box being typed: where the box refuses its value, what
    // was clicked has run once the refusal is answered (unless putting the value back left the
    // button out of reach).
    void clickChecked(QAbstractButton* b, QPoint at) {
        const bool open = w->kinyuChu();
        const std::size_t told = msg.count();
        QPointer<QAbstractButton> button(b);
        int clicks = 0;
        const QMetaObject::Connection counted = QObject::connect(b, &QAbstractButton::clicked, [&clicks] { ++clicks; });
        QTest::mouseClick(b, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        QObject::disconnect(counted);
        bool refused = false;
        for (std::size_t i = told; i < msg.shown().size(); ++i) refused = refused || msg.shown()[i].title == "入力不適";
        if (open && refused && clicks == 0 && button && button->isVisible() && button->isEnabled())
            lostClicks.push_back("the click on " + describe(button) + " that left a refused entry did not run");
    }

    // Closes one of the windows besides the main one that have a close button, as the window
    // manager does; false when there is none (or a modal window holds the input).
    bool closeByTitleBar(const std::string& why) {
        std::vector<QWidget*> others;
        for (QWidget* t : windows())
            if (t != w.get() && (t->windowFlags() & Qt::WindowCloseButtonHint) && !QApplication::activeModalWidget())
                others.push_back(t);
        if (others.empty()) return false;
        QWidget* t = others[std::size_t(pick(int(others.size())))];
        record("close " + describe(t) + " by its title bar" + why);
        t->close();
        return true;
    }

    void act(const Target& t) {
        if (t.kind == Target::Item) {
            auto* a = static_cast<QAction*>(t.o);
            record("item " + describe(a));
            a->trigger();
        } else if (t.kind == Target::Press) {
            auto* b = static_cast<QAbstractButton*>(t.o);
            record("press " + describe(b));
            clickChecked(b, QPoint(std::min(3, b->width() - 1), b->height() / 2));
        } else if (t.kind == Target::Choose) {
            if (auto* cb = qobject_cast<QComboBox*>(t.o)) {
                const int i = pick(cb->count());
                record("choose " + std::to_string(i) + " in " + describe(cb));
                cb->setCurrentIndex(i);
                emit cb->activated(i);
            } else if (auto* l = qobject_cast<QListWidget*>(t.o)) {
                const int i = pick(l->count());
                record("choose " + std::to_string(i) + " in " + describe(l));
                if (QListWidgetItem* item = l->item(i)) {
                    const QRect r = l->visualItemRect(item);
                    if (r.isValid() && l->viewport()->rect().contains(r.center()))
                        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
                    else
                        l->setCurrentRow(i);
                }
            }
        } else if (t.kind == Target::Type) {
            auto* e = static_cast<QLineEdit*>(t.o);
            const QString text = QString::fromUtf8(kTexts[pick(int(std::size(kTexts)))]);
            record("type \"" + text.toStdString() + "\" into " + describe(e));
            e->setFocus();
            e->selectAll();
            fixtures::typeKeys(e, text);
            if (pick(2) == 0) QTest::keyClick(e, Qt::Key_Return);
        } else if (t.kind == Target::Tab) {
            auto* bar = static_cast<QTabBar*>(t.o);
            const int i = pick(bar->count());
            record("tab " + std::to_string(i) + " of " + describe(bar));
            if (bar->isTabVisible(i) && bar->isTabEnabled(i)) QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        }
    }

    // The seed, the line that walks the same steps to the one that failed, and the steps.
    std::string replay(unsigned seed, const std::string& file) const {
        const std::string outline = env("KENMORA_WALK_OUTLINE");
        std::string s = "seed " + std::to_string(seed) + " on " + file + " (replay: QT_QPA_PLATFORM=offscreen" +
                        (outline.empty() ? "" : " KENMORA_WALK_OUTLINE=" + outline) +
                        " KENMORA_WALK_SEED=" + std::to_string(seed) + " KENMORA_WALK_STEPS=" + std::to_string(stepNo) +
                        " KENMORA_WALK_FILE=" + std::filesystem::path(file).filename().string() +
                        " ui_tests --gtest_filter='Houses/RandomWalk.*')\n";
        for (const auto& st : steps) s += "  " + st + "\n";
        return s;
    }
};

// Faults known and not mended on this branch: a walk that meets one on that file stops there,
// skipped with the reason, so the lead re-enables it once the mend is merged.
struct KnownFault {
    const char* file;       // part of the house file's path, "" for every file
    const char* signature;  // part of the broken invariant's line
    const char* reason;
};
// An entry reads {"older.kzw", "locked (", "what the user did and what stayed"}.
const std::vector<KnownFault> kKnownFaults = {};

// Steps in a row with no control to use that make a trap, after which a right click on the board
// is tried as the last way out (about 2.8% of the steps are right clicks on the board, but in a
// state where most steps find nothing to act on, far fewer).
constexpr int kTrapSteps = 300;

// The main window, its secondary windows (one per kind) and the few the program may keep besides
// (a message box, a chooser): more than this, and windows pile up.
constexpr int kMostWindows = 20;

struct WalkCase {
    const char* file;  // under the test data folder
    int steps;         // in CI
};

class RandomWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(RandomWalk, TheWindowStaysHonest) {
    const WalkCase c = GetParam();
    const std::string file = std::string(KENMORA_TEST_DATA_DIR) + "/" + c.file;
    if (const std::string only = env("KENMORA_WALK_FILE"); !only.empty() && file.find(only) == std::string::npos)
        GTEST_SKIP() << "KENMORA_WALK_FILE=" << only;
    const std::string seedText = env("KENMORA_WALK_SEED");
    const std::string stepsText = env("KENMORA_WALK_STEPS");
    const unsigned seed = seedText.empty() ? unsigned(std::hash<std::string>{}(c.file) % 100000) : unsigned(std::stoul(seedText));
    const int count = stepsText.empty() ? c.steps : std::stoi(stepsText);

    Walk walk(seed);
    invariants::InvariantsPaused quiet;  // the walk checks after each step itself, with its replay
    // A copy in the walk's folder: nothing the walk does can reach the test data.
    if (!walk.w->openDataFile(walk.copyTestFile(QString::fromLatin1(c.file)).toStdString())) {
        std::string said;
        for (const auto& m : walk.msg.shown()) said += "\n  " + m.shownTitle() + ": " + m.text;
        FAIL() << "cannot open " << file << said;
    }
    walk.record("open " + file);
    walk.w->action(QStringLiteral("btn1F"))->trigger();
    walk.record("storey btn1F");
    int idleRun = 0;  // steps in a row that found nothing to act on
    // After a step that applied the pages, the boxes the apply step rewrites are what a
    // recalculation of the same project gives; after one that recalculated with the inputs as the
    // last apply step left them, the results as well (a value typed since is not applied yet,
    // and a recalculation of its own, as the plan's, does not apply it).
    SurveyInputs applied = walk.w->state().p.survey;
    int comparisons = 0;  // steps after which the shown values were compared with a recalculation
    for (int i = 0; i < count; ++i) {
        const uint32_t hanei = walk.w->state().p.HaneiKaisu, keisan = walk.w->state().p.KeisanKaisu;
        const bool insatuMae = walk.w->insatuWindow() != nullptr;
        walk.stepNo = i + 1;
        walk.step();
        if (!walk.w->isVisible()) {
            walk.record("the window closed; shown again");
            walk.w->show();
        }
        std::vector<std::string> faults = invariants::windowFaults(*walk.w);
        faults.insert(faults.end(), walk.faultsAway.begin(), walk.faultsAway.end());
        walk.faultsAway.clear();
        faults.insert(faults.end(), walk.lostClicks.begin(), walk.lostClicks.end());
        walk.lostClicks.clear();
        {
            const Project& p = walk.w->state().p;
            // A new project (counted from 0 again) holds its inputs as the reader set them.
            if (p.HaneiKaisu != hanei) applied = p.survey;
            // 印刷 opened its dialog: what it computed for the report (the required-strength rows
            // and the scores) is what the recalculation gives.
            const bool insatu = !insatuMae && walk.w->insatuWindow() != nullptr;
            const bool results = (p.KeisanKaisu != keisan || insatu) && p.survey == applied;
            if (results || p.HaneiKaisu != hanei) {
                ++comparisons;
                for (const std::string& f : invariants::calculationFaults(*walk.w, results))
                    faults.push_back(std::string(insatu ? "not what the calculation gives after 印刷: "
                                                        : "not what the calculation gives: ") +
                                     f);
            }
            // What the survey pages show is what the project holds, whatever the step did.
            for (const std::string& f : invariants::shownAsHeldFaults(*walk.w)) faults.push_back("stale: " + f);
        }
        // No window made and left unseen behind the shown ones, and no growing count of them.
        for (const std::string& f : invariants::unseenWindows()) faults.push_back(f);
        if (const int n = invariants::windowCount(); n > kMostWindows)
            faults.push_back("the application holds " + std::to_string(n) + " windows");
        // The board that is the only way out must lead out: its clicks (a right one among them)
        // come often enough that a long run of steps with nothing else to use is a trap.
        // Esc, resizes and board clicks are tried meanwhile; only a control used ends the run.
        const std::string& last = walk.steps.back();
        const std::string used = last.substr(last.find(": ") + 2);
        bool acted = false;
        for (const char* k : {"item ", "press ", "choose ", "type ", "tab ", "storey ", "close "})
            if (used.rfind(k, 0) == 0) acted = true;
        idleRun = acted ? 0 : idleRun + 1;
        if (idleRun == kTrapSteps && walk.w->board().isVisible() && walk.w->board().isEnabled()) {
            // Before calling it a trap, the way out a user tries last: a right click on the board
            // (the random steps can miss it by chance when board clicks are few).
            PlanBoard& board = walk.w->board();
            walk.record("right click on the board at its centre (the way out tried before a trap)");
            QTest::mouseClick(&board, Qt::RightButton, {}, board.rect().center());
            QCoreApplication::processEvents();
            if (!walk.targets().empty()) idleRun = 0;
        }
        if (idleRun >= kTrapSteps) {
            std::string shown;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && !qobject_cast<QMenu*>(t))
                    shown += " " + describe(t) + (t->isEnabled() ? "" : " (disabled)") +
                             (t->isMinimized() ? " (minimised)" : "");
            faults.push_back("trapped: no control to use for " + std::to_string(kTrapSteps) +
                             " steps, and the board's clicks, Esc and resizes lead nowhere; shown:" + shown);
        }
        for (const auto& m : walk.msg.shown())
            if (m.text.find("エラーが発生しました") != std::string::npos && m.title == "エラー")
                faults.push_back("an unexpected error was reported: " + m.text);
        for (const auto& o : walk.outside) faults.push_back("a save outside the walk's folder: " + o);
        walk.outside.clear();
        walk.msg.clear();
        if (faults.empty()) continue;
        std::string all;
        for (const auto& f : faults) all += "  " + f + "\n";
        // Skipped only when every broken invariant is a known one.
        const KnownFault* known = nullptr;
        bool allKnown = true;
        for (const auto& f : faults) {
            const KnownFault* hit = nullptr;
            for (const KnownFault& k : kKnownFaults)
                if (f.find(k.signature) != std::string::npos && file.find(k.file) != std::string::npos) hit = &k;
            if (!hit) allKnown = false;
            else known = hit;
        }
        if (allKnown && known)
            GTEST_SKIP() << "known fault, mended on another branch: " << known->reason << "\n" << all << walk.replay(seed, file);
        // A fault of the shown results may hang on a state the steps alone do not rebuild (a
        // timer's phase): the project as it stood is kept beside the walk's folder, in the
        // temporary folder, for a replay of its recalculation.
        std::string kept;
        if (all.find("not what the calculation gives") != std::string::npos) {
            auto copy = std::make_unique<Project>(walk.w->state().p);
            const std::string bytes = HozonDataBytes(*copy, walk.w->state().settei);
            const std::string path = (std::filesystem::path(QDir::tempPath().toStdString()) /
                                      ("walk-" + std::to_string(seed) + "-step-" + std::to_string(i + 1) + ".kzm")).string();
            if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
                if (std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size()) kept = "the project as it stood: " + path + "\n";
                std::fclose(f);
            }
        }
        FAIL() << "the window broke its invariants:\n" << all << kept << walk.replay(seed, file);
    }
    // How much of the walk acted: a walk stuck where nothing can be used proves little.
    const auto idle = std::count_if(walk.steps.begin(), walk.steps.end(),
                                    [](const std::string& st) { return st.find("nothing to act on") != std::string::npos; });
    const auto outline = std::count_if(walk.steps.begin(), walk.steps.end(), [](const std::string& st) {
        return st.find("click into ") != std::string::npos;
    });
    const auto yuka = std::count_if(walk.steps.begin(), walk.steps.end(), [](const std::string& st) {
        return st.find("copy to ") != std::string::npos || st.find("move to ") != std::string::npos;
    });
    const auto utiwake = std::count_if(walk.steps.begin(), walk.steps.end(), [](const std::string& st) {
        return st.find("Check1(5)") != std::string::npos;
    });
    std::printf("walk seed %u on %s: %d steps, %d with nothing to act on, %d boxes of the outline page used, "
                "%d floor copies and moves, %d breakdown switches, what the calculation gives compared after %d\n",
                seed, c.file, count, int(idle), int(outline), int(yuka), int(utiwake), comparisons);
}

// The exports the walk reaches through the file dialog, each with every drive of the dialog's list
// chosen and a file saved there: every file lands in the walk's folder and nothing is tried
// elsewhere.
TEST(RandomWalkFolder, TheExportsStayInTheWalksFolder) {
    Walk walk(1);
    invariants::InvariantsPaused quiet;
    ASSERT_TRUE(walk.w->openDataFile(walk.copyTestFile(QStringLiteral("kzm/house.kzm")).toStdString()));
    walk.w->action(QStringLiteral("btn1F"))->trigger();
    walk.settle();
    int saves = 0;
    for (const char* item : {"m_file_saveDXF", "m_file_save_Gaisyu"}) {
        QAction* a = walk.w->action(QString::fromLatin1(item));
        ASSERT_TRUE(a) << item;
        if (!a->isVisible()) continue;  // the seismic-data export is offered only when set up
        for (int drive = 0;; ++drive) {
            SCOPED_TRACE(std::string(item) + ", drive " + std::to_string(drive));
            ASSERT_TRUE(a->isEnabled());
            a->trigger();
            walk.settle();
            QWidget* dialog = walk.w->fileDialogWindow();
            ASSERT_TRUE(dialog);
            auto* drives = dialog->findChild<QComboBox*>(QStringLiteral("Drive1"));
            ASSERT_TRUE(drives);
            if (drive >= drives->count()) {
                dialog->close();
                walk.settle();
                break;
            }
            drives->setCurrentIndex(drive);
            emit drives->activated(drive);
            walk.settle();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"));
            ASSERT_TRUE(name);
            name->setFocus();
            name->selectAll();
            fixtures::typeKeys(name, QStringLiteral("walk%1").arg(drive));
            auto* save = dialog->findChild<QAbstractButton*>(QStringLiteral("Command2"));
            ASSERT_TRUE(save && save->isVisible());
            walk.msg.push(MsgAnswer::Yes);
            QTest::mouseClick(save, Qt::LeftButton);
            walk.settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (QWidget* still = walk.w->fileDialogWindow()) {
                still->close();
                walk.settle();
            }
            ++saves;
        }
    }
    EXPECT_GE(saves, 2);
    EXPECT_TRUE(walk.outside.empty()) << "saves tried outside the walk's folder: " << walk.outside.size() << ", the first "
                                      << (walk.outside.empty() ? std::string() : walk.outside.front());
    // What was written is in the walk's folder.
    EXPECT_TRUE(QFileInfo::exists(walk.tmp.filePath("walk0.dxf")));
}

const WalkCase kCases[] = {
    {"board/every.kzm", 300},      {"board/every_seimitu.kzm", 300}, {"joints/frames.kzm", 200},
    {"kzm/house.kzm", 100},        {"kzm/house2.kzm", 100},          {"kzm/house2_dento.kzm", 60},
    {"kzm/house_yonbun.kzm", 60},  {"kzm/diaphragm.kzm", 60},        {"kzm/report_sheet.kzm", 60},
    {"kzm/house2_ref.kzm", 60},        {"kzm/long_lists.kzm", 40},       {"kzm/siyo_list.kzm", 40},
    {"kzm/older.kzw", 40},         {"kzm/brisolde.kzw", 40},
};

std::string caseName(const ::testing::TestParamInfo<WalkCase>& info) {
    std::string n = info.param.file;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Houses, RandomWalk, ::testing::ValuesIn(kCases), caseName);

}  // namespace
