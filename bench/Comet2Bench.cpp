// Speed of the fast loops on a hand-loaded nested countdown (LAD, SUBA r1,r2, JNZ): about 10^8
// instructions per run, measured as instructions per second.
#include "Comet2/comet2.h"
#include "foundation/MachineInstructions.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "seams/HeadlessMainFormHost.h"
#include "seams/HeadlessRunHost.h"
#include "ui/TMainForm.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

using namespace orvanta;
using instr::Word;

constexpr int kInner = 10000;
#ifdef ORVANTA_BENCH_SMALL
constexpr int kOuter = 50; // the test build's smoke run: 10^6 instructions
#else
constexpr int kOuter = 5000;
#endif

// GR2 = 1; GR3 counts the outer loop, GR1 the inner one.
constexpr std::array<int, 13> kProgram = {
    Word(op_code::kLad, 2),        1,      // 0: LAD  GR2,1
    Word(op_code::kLad, 3),        kOuter, // 2: LAD  GR3,kOuter
    Word(op_code::kLad, 1),        kInner, // 4: LAD  GR1,kInner
    Word(op_code::kSubaReg, 1, 2),         // 6: SUBA GR1,GR2
    Word(op_code::kJnz),           6,      // 7: JNZ  6
    Word(op_code::kSubaReg, 3, 2),         // 9: SUBA GR3,GR2
    Word(op_code::kJnz),           4,      // 10: JNZ 4
    Word(op_code::kRet),                   // 12: RET
};

/// The window of a real run: production gates, boxes answered at once.
class BenchHost : public HeadlessRunHost {
public:
    BenchHost() {
        fastGate = kProductionFastGate;
        fastestGate = kProductionFastestGate;
    }
};

template <int (comet2::*Loop)()> void RunCountdown(benchmark::State &state) {
    BenchHost host;
    HeadlessMainFormHost form;
    RecordingMessageBox boxes;
    ScopedService<RunHost> hostSlot(host);
    ScopedService<MainFormHost> formSlot(form);
    ScopedService<MessageBox> boxSlot(boxes);
    std::int64_t instructions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MainForm.Reset();
        MainForm.mm = std::make_unique<comet2>();
        comet2 &m = *MainForm.mm;
        for (std::size_t a = 0; a < kProgram.size(); ++a)
            m.memory[a] = kProgram[a];
        m.max_memory_inFile = static_cast<int>(kProgram.size());
        state.ResumeTiming();

        benchmark::DoNotOptimize((m.*Loop)());
        instructions += m.GetExecKazu();
    }
    if (MainForm.mm && MainForm.mm->GR[3] != 0)
        state.SkipWithError("the countdown did not end");
    MainForm.Reset();
    state.SetItemsProcessed(instructions);
}

void BM_RunJfWithRisk(benchmark::State &state) {
    RunCountdown<&comet2::RunJfWithRisk>(state);
}
BENCHMARK(BM_RunJfWithRisk)->Unit(benchmark::kMillisecond);

void BM_RunJf(benchmark::State &state) {
    RunCountdown<&comet2::RunJf>(state);
}
BENCHMARK(BM_RunJf)->Unit(benchmark::kMillisecond);

} // namespace
