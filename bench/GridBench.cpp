// The memory grid's full refresh into the window's models: 6,800 rows of a full memory with the
// 350 labels the machine keeps, a source line on each of 330 rows and every execution count,
// alternating between two machines so that every cell really changes. Also reports the bytes
// the four big grid models hold once filled.
#include "Comet2/comet2.h"
#include "CorrectScode/CorrectScode.h"
#include "foundation/AsmState.h"
#include "foundation/TLabelStore.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/HeadlessRunHost.h"
#include "support/ProgramFrames.h"
#include "ui/MachineGrids.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

using namespace orvanta;

constexpr int kLabels = 350;
constexpr int kSourceLines = 330;
constexpr int kFullMemory = 6795; // the most that shows no warning

std::unique_ptr<comet2> MakeMachine(int seed) {
    auto m = std::make_unique<comet2>();
    for (int a = 0; a <= comet2::MaxMemory; ++a)
        m->memory[static_cast<std::size_t>(a)] = (a * 131 + seed * 7919) & 0xFFFF;
    for (int a = 0; a < comet2::MaxMemory; ++a)
        m->ExecKazuAtAdr[static_cast<std::size_t>(a)] = (a + seed) % 1000;
    m->max_memory_inFile = kFullMemory;
    return m;
}

/// 350 labels spread over the program area, and 330 source lines of 20 words each.
void MakeLabelsAndLines() {
    test::SetProgramFrames({{0, kLabels}});
    for (int n = 0; n < kLabels; ++n) {
        CS.SetLabelStr(n, u"LBL" + IntToU16(n));
        CS.SetLabelAbAdr(n, n * 19);
    }
    LS.SetAllLabels();
    MainForm.DspLineList = std::make_unique<TMainForm::LineList>();
    AsmState.Reset();
    for (int line = 0; line < kSourceLines; ++line) {
        MainForm.DspLineList->push_back(u"  LD GR1,LBL" + IntToU16(line));
        for (int w = 0; w < 20; ++w)
            AsmState.SetScodeLineOfAdr(line * 20 + w, line);
    }
}

/// The bytes a grid model holds: one string object per cell and the text of longer ones.
std::size_t ModelBytes(const TStringGrid &grid) {
    std::size_t bytes = 0;
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColCount(); ++c) {
            const std::u16string text = grid.Cell(c, r);
            bytes += sizeof(std::u16string);
            if (text.size() > 7) // beyond what the string object holds in itself
                bytes += (text.size() + 1) * sizeof(char16_t);
        }
    }
    return bytes;
}

void BM_DspMryStrGrid(benchmark::State &state) {
    HeadlessRunHost host;
    RecordingMessageBox boxes;
    ScopedService<RunHost> hostSlot(host);
    ScopedService<MessageBox> boxSlot(boxes);
    TMForm form;
    form.SetLayoutOfMryStrGridAllType(0);
    form.SetLayoutOfRegStrGridAllType(10);
    MakeLabelsAndLines();
    const std::array<std::unique_ptr<comet2>, 2> machines = {MakeMachine(1), MakeMachine(2)};
    if (LS.GetLabelKazu() != kLabels)
        state.SkipWithError("the labels were not made");
    std::size_t i = 0;
    for (auto _ : state)
        DspMryStrGrid(*machines[i++ % 2]);
    DspStackStrGrid(*machines[0]);
    const std::size_t bytes = ModelBytes(form.MryStrGrid) + ModelBytes(form.StackStrGrid) +
                              ModelBytes(form.MsgStrGrid) + ModelBytes(form.MsgErrorStrGrid);
    state.counters["grid_model_MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    if (form.MryStrGrid.Cell(2, 19) != u"        LBL1:")
        state.SkipWithError("the labels were not shown");
    MainForm.DspLineList.reset();
}
BENCHMARK(BM_DspMryStrGrid)->Unit(benchmark::kMillisecond);

} // namespace
