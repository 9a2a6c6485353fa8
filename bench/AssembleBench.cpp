// Time of one Assemble of the largest source the assembler accepts (330 lines, six programs,
// every instruction and macro): from the prepared lines to the deleted driver, with the new
// machine, both loads, the memory initialisation and the report.
#include "Comet2/comet2.h"
#include "driver/AssembleDriver.h"
#include "foundation/PrepareSrcLines.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/HeadlessMainFormHost.h"
#include "seams/HeadlessReportView.h"
#include "seams/HeadlessRunHost.h"
#include "ui/TMainForm.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace orvanta;

std::vector<std::u16string> ReadLines(const char *path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::u16string> lines;
    std::istringstream split(text.str());
    for (std::string line; std::getline(split, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(Utf8ToU16(line));
    }
    return lines;
}

void BM_AssembleMax330(benchmark::State &state) {
    HeadlessRunHost host;
    HeadlessMainFormHost form;
    HeadlessReportView view;
    RecordingMessageBox boxes;
    ScopedService<RunHost> hostSlot(host);
    ScopedService<MainFormHost> formSlot(form);
    ScopedService<ReportView> viewSlot(view);
    ScopedService<MessageBox> boxSlot(boxes);
    form.memoLines = ReadLines(ORVANTA_BENCH_DATA_DIR "/max330.casl");
    form.mslNtab = PrepareSrcLines(form.memoLines);
    MainForm.Reset();
    for (auto _ : state) {
        state.PauseTiming();
        view.Clear();
        state.ResumeTiming();
        AssembleDriver driver;
        if (driver.Assemble() != 0) {
            state.SkipWithError("max330 did not assemble");
            break;
        }
    }
    MainForm.mm.reset();
    MainForm.Reset();
}
BENCHMARK(BM_AssembleMax330)->Unit(benchmark::kMicrosecond);

} // namespace
