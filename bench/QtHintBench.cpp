// The hints on Qt (offscreen), in the real window: the mouse moving over the memory grid (within
// one column, and from one column to the next, which changes the grid's hint and the status
// bar), and the fast-run notice put on the screen over the memory grid and painted.
#include "platform/components/TApplication.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include "QtBenchWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>

namespace {

using namespace orvanta;

void BM_MryStrGridMouseMove(benchmark::State &state) {
    bench::Window &w = bench::TheWindow();
    w.Idle();
    auto *grid = w.window->findChild<QTableView *>(QStringLiteral("MryStrGrid"));
    const int row = grid->rowAt(5);
    const int otherCol = state.range(0) == 0 ? 1 : 2;
    const QPoint a = grid->visualRect(grid->model()->index(row, 1)).center();
    const QPoint b = grid->visualRect(grid->model()->index(row + 1, otherCol)).center();
    grid->setAttribute(Qt::WA_UnderMouse, true);
    bool flip = false;
    for (auto _ : state) {
        const QPoint at = flip ? a : b;
        flip = !flip;
        QMouseEvent move(QEvent::MouseMove, at, grid->viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &move);
    }
    grid->setAttribute(Qt::WA_UnderMouse, false);
    if (w.form.MryStrGrid.Hint().empty())
        state.SkipWithError("the grid's hint was not set");
    QApplication::processEvents();
}
BENCHMARK(BM_MryStrGridMouseMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FastRunNoticeOnScreen(benchmark::State &state) {
    bench::Window &w = bench::TheWindow();
    w.Idle();
    for (auto _ : state) {
        MainForm.DspRunFastHintWindow(1, w.form.RunFastHintWindow);
        state.PauseTiming();
        w.form.RunFastHintWindow.ReleaseHandle();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (w.form.RunFastHintWindow.HintLabel.Caption().empty())
        state.SkipWithError("the notice had no text");
}
BENCHMARK(BM_FastRunNoticeOnScreen)->Unit(benchmark::kMillisecond);

} // namespace
