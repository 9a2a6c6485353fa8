// The memory view after F4 on Qt (offscreen): the largest source (max330.casl) assembled by the
// window's Assemble command, the memory and stack grids refreshed, and the memory grid painted,
// in the digit style and in the circle style. The grid's word column is emptied between rounds
// so that every round writes and paints every row anew.
#include "platform/Text.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include "QtBenchWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace orvanta;

std::vector<std::u16string> ReadLines(const char *path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::u16string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(Utf8ToU16(line));
    }
    return lines;
}

void BM_F4ToThePaintedMemoryView(benchmark::State &state) {
    bench::Window &w = bench::TheWindow();
    w.Idle();
    auto *view = w.window->findChild<QTableView *>(QStringLiteral("MryStrGrid"));
    w.form.Memo.SetLines(ReadLines(ORVANTA_BENCH_DATA_DIR "/max330.casl"));
    MainForm.SetMryDspStyle(static_cast<unsigned>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        for (int row = 0; row < 6800; ++row)
            w.form.MryStrGrid.SetCell(4, row, u"");
        QApplication::processEvents();
        state.ResumeTiming();
        (void)w.form.AssembleAction.Execute();
        QApplication::processEvents(); // the grid's one announcement of its cells, the views
        view->viewport()->repaint();
    }
    if (MainForm.AsmErrKazu != 0 || w.form.MryStrGrid.Cell(4, 0).empty() || !view->isVisible())
        state.SkipWithError("max330.casl did not assemble into the shown memory grid");
    MainForm.SetMryDspStyle(0);
}
BENCHMARK(BM_F4ToThePaintedMemoryView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
