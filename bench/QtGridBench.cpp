// The memory view after F4 on Qt (offscreen): the largest source (max330.casl) assembled by the
// real window's assembly, the memory and stack grids refreshed, and the memory grid painted, in
// the digit style and in the circle style. The grid's word column is emptied between rounds so
// that every round writes and paints every row anew.
#include "Comet2/comet2.h"
#include "driver/AssembleDriver.h"
#include "foundation/PrepareSrcLines.h"
#include "platform/RunHost.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"
#include "ui/qt/QtMainWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include <fstream>
#include <memory>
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

QApplication &App() {
    static int argc = 1;
    static char name[] = "orvanta_qt_grid_bench";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

void BM_F4ToThePaintedMemoryView(benchmark::State &state) {
    (void)App();
    TMForm form;
    ScopedService<RunHost> runHost(form.WindowRunHost());
    InstallRunActions(MainForm);
    form.OnFormCreate();
    auto window = std::make_unique<QtMainWindow>(form);
    form.OnFormShow();
    window->resize(1600, 1000);
    window->show();
    form.MryStackPanel.SetHeight(120);
    QApplication::processEvents();
    auto *view = window->findChild<QTableView *>(QStringLiteral("MryStrGrid"));
    form.Memo.SetLines(ReadLines(ORVANTA_BENCH_DATA_DIR "/max330.casl"));
    form.MslNtab = PrepareSrcLines(form.Memo.Lines());
    MainForm.SetMryDspStyle(static_cast<unsigned>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        for (int row = 0; row < 6800; ++row)
            form.MryStrGrid.SetCell(4, row, u"");
        QApplication::processEvents();
        state.ResumeTiming();
        MainForm.RunActions.assemble();
        QApplication::processEvents(); // the grid's one announcement of its cells
        view->viewport()->repaint();
    }
    if (MainForm.AsmErrKazu != 0 || form.MryStrGrid.Cell(4, 0).empty())
        state.SkipWithError("max330.casl did not assemble into the grid");
    MainForm.SetMryDspStyle(0);
    window.reset();
    form.OnFormDestroy();
    MainForm.mm.reset();
}
BENCHMARK(BM_F4ToThePaintedMemoryView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
