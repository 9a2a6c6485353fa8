// The find-value window's count of the memory rows that hold a value: 7,000 rows of the memory
// grid in the window's model, the words small and negative by turns, a value 35 rows hold.
#include "dialogs/TMoveToMryValForm.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "seams/HeadlessRunHost.h"
#include "ui/TMForm.h"
#include "ui/WordFormats.h"

#include <benchmark/benchmark.h>

namespace {

using namespace orvanta;

void BM_CountMatches(benchmark::State &state) {
    HeadlessRunHost host;
    RecordingMessageBox boxes;
    ScopedService<RunHost> hostSlot(host);
    ScopedService<MessageBox> boxSlot(boxes);
    TMForm form;
    form.SetLayoutOfMryStrGridAllType(0);
    const int rows = form.MryStrGrid.RowCount();
    for (int row = 0; row < rows; ++row) {
        // 0 to 199, every odd row's word negative (its signed field reads the same number without
        // the sign): 100 stands once in every 200 rows.
        const int base = row * 37 % 200;
        const int word = row % 2 == 1 ? (0x10000 - base) & 0xFFFF : base;
        DspWordAtStrGridRow(nullptr, word, row, form.MryStrGrid);
    }
    const int expected = rows / 200;
    const TMoveToMryValForm dialog;
    for (auto _ : state) {
        const int n = dialog.CountMatches(100);
        if (n != expected) {
            state.SkipWithError("the count differs from the rows that hold the value");
            break;
        }
        benchmark::DoNotOptimize(n);
    }
    state.counters["rows"] = rows;
    state.counters["matches"] = expected;
}
BENCHMARK(BM_CountMatches)->Unit(benchmark::kMillisecond);

} // namespace
