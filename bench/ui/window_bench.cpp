// The main window's reaction on the maximal project (three storeys, 999 entity rows), offscreen:
// the events go to the plan board as a user's do, through the board's signals to the editor
// session, the window's mirror of the session's controls, the plan redraw and the repaint.
//   BM_WindowKeyPan   an arrow key pressed and released: the view pans and the board redraws
//                     (no recalculation); both events are mirrored
//   BM_WindowKeySnap  F4 / F7 pressed and released: the snap changes, mirrored, no redraw
//   BM_WindowEditWall the click that ends a wall: the row entered, normalised and recalculated,
//                     the board redrawn, mirrored (the first click and the undo are not timed)
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

#include "base/messages.h"
#include "bench_project.h"
#include "model/project.h"
#include "ui/app/file_service.h"
#include "ui/app/main_window.h"
#include "ui/app/qsettings_store.h"
#include "ui/board/plan_board.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

// The main window with the maximal project open and storey 1 shown.
struct Window {
    QTemporaryDir tmp;
    std::unique_ptr<QSettingsStore> store;
    DefaultAnswers msg;
    std::unique_ptr<MainWindow> w;

    Window() {
        bench::app();
        store = std::make_unique<QSettingsStore>(tmp.filePath("Orvane.ini"));
        MainWindowSetup s;
        s.store = store.get();
        s.messages = &msg;
        s.programFolder = tmp.filePath("data").toStdString();
        s.splash = false;
        s.workAreaBottom = 1200;
        s.files = defaultFileService();
        w = std::make_unique<MainWindow>(s);
        w->startUp({QString::fromStdString(bench::maximalProjectFile())});
        w->resize(1024, 760);
        w->show();
        QCoreApplication::processEvents();
        w->action(QStringLiteral("btn1F"))->trigger();
        QCoreApplication::processEvents();
    }
    ~Window() {
        w->state().p.HenkoAri = false;
        w->close();
    }
    Project& p() { return w->state().p; }
    PlanBoard& board() { return w->board(); }
    void key(Qt::Key k) {
        QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&board(), &down);
        QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(&board(), &up);
        QCoreApplication::processEvents();
    }
    void send(QEvent::Type type, Qt::MouseButton b, Qt::MouseButtons held, double x, double y) {
        const QPointF pos = board().toPixel(x, y);
        QMouseEvent e(type, pos, board().mapToGlobal(pos), b, held, Qt::NoModifier);
        QApplication::sendEvent(&board(), &e);
    }
    void click(double x, double y) {
        send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, x, y);
        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, x, y);
        send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, x, y);
        QCoreApplication::processEvents();
    }
};

void BM_WindowKeyPan(benchmark::State& state) {
    Window win;
    bool right = true;
    for (auto _ : state) {
        win.key(right ? Qt::Key_Right : Qt::Key_Left);
        right = !right;
    }
}
BENCHMARK(BM_WindowKeyPan)->Unit(benchmark::kMillisecond);

void BM_WindowKeySnap(benchmark::State& state) {
    Window win;
    bool f4 = true;
    for (auto _ : state) {
        win.key(f4 ? Qt::Key_F4 : Qt::Key_F7);
        f4 = !f4;
    }
}
BENCHMARK(BM_WindowKeySnap)->Unit(benchmark::kMillisecond);

void BM_WindowEditWall(benchmark::State& state) {
    Window win;
    auto* wallMode = win.w->findChild<QToolButton*>(QStringLiteral("Option3(1)"));
    QAction* undo = win.w->action(QStringLiteral("m_hensyu_modoru"));
    if (!wallMode || !undo) {
        state.SkipWithError("no wall input or no undo");
        return;
    }
    wallMode->click();
    QCoreApplication::processEvents();
    const int rows = win.p().ZumenDataSu;
    for (auto _ : state) {
        state.PauseTiming();
        win.click(1820, 2730);
        state.ResumeTiming();
        win.click(5460, 2730);
        state.PauseTiming();
        const bool entered = win.p().ZumenDataSu == rows + 1;
        undo->trigger();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (!entered || win.p().ZumenDataSu != rows) {
            state.SkipWithError("the wall was not entered and taken back");
            return;
        }
    }
}
BENCHMARK(BM_WindowEditWall)->Unit(benchmark::kMillisecond);

}  // namespace
