// The main window's reaction on the maximal project (three storeys, 999 entity rows), offscreen:
// the events go to the plan board as a user's do, through the board's signals to the editor
// session, the window's mirror of the session's controls, the plan redraw and the repaint.
//   BM_WindowKey/pan  an arrow key pressed and released: the view pans and the board redraws
//                     (no recalculation); both events are mirrored
//   BM_WindowKey/snap F4 / F7 pressed and released: the snap changes, mirrored, no redraw
//   BM_WindowKeyWallLegend the same in wall input with the single-brace legend over the board
//   BM_WindowEditWall the click that ends a wall: the row entered, normalised and recalculated,
//                     the board redrawn, mirrored (the first click and the undo are not timed)
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QToolButton>
#include <string_view>

#include "bench_project.h"
#include "main_window_fixture.h"
#include "model/project.h"
#include "ui/app/main_window.h"
#include "ui/board/plan_board.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

// The main window with the maximal project open and storey 1 shown (the window tests' fixture).
struct Window : fixtures::MainWindowFixture {
    Window() {
        bench::app();
        open(setup(), {QString::fromStdString(bench::maximalProjectFile())}, QSize(1024, 760));
        w->action(QStringLiteral("btn1F"))->trigger();
        QCoreApplication::processEvents();
    }
    void key(Qt::Key k) { boardKey(k); }
    void click(double x, double y) {
        MainWindowFixture::click(x, y);
        QCoreApplication::processEvents();
    }
};

// Each iteration presses and releases one key of the pair, in turn.
void BM_WindowKey(benchmark::State& state, Qt::Key a, Qt::Key b) {
    Window win;
    bool first = true;
    for (auto _ : state) {
        win.key(first ? a : b);
        first = !first;
    }
}
BENCHMARK_CAPTURE(BM_WindowKey, pan, Qt::Key_Right, Qt::Key_Left)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowKey, snap, Qt::Key_F4, Qt::Key_F7)->Unit(benchmark::kMillisecond);

// The same keys in wall input with the single-brace legend floating over the board: every event
// places the legend again, off the rulers and the axis names.
void BM_WindowKeyWallLegend(benchmark::State& state, Qt::Key a, Qt::Key b) {
    Window win;
    auto* wallMode = win.w->findChild<QToolButton*>(QStringLiteral("Option3(1)"));
    if (!wallMode) {
        state.SkipWithError("no wall input");
        return;
    }
    wallMode->click();
    QCoreApplication::processEvents();
    for (const char* item : {"m_hyoji_Sujikai", "m_hyoji_SubPanel"}) {
        const DisplayState& d = win.p().display;
        const bool on = std::string_view(item) == "m_hyoji_Sujikai" ? d.m_hyoji_Sujikai : d.m_hyoji_SubPanel;
        if (!on) win.w->action(QString::fromLatin1(item))->trigger();
        QCoreApplication::processEvents();
    }
    QWidget* legend = win.w->findChild<QWidget*>(QStringLiteral("Picture2(15)"));
    if (!legend || !legend->isVisible()) {
        state.SkipWithError("no legend shown");
        return;
    }
    bool first = true;
    for (auto _ : state) {
        win.key(first ? a : b);
        first = !first;
    }
}
BENCHMARK_CAPTURE(BM_WindowKeyWallLegend, pan, Qt::Key_Right, Qt::Key_Left)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowKeyWallLegend, snap, Qt::Key_F4, Qt::Key_F7)->Unit(benchmark::kMillisecond);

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
