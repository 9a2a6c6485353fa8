// The time machine's history: the bytes a full history of 10,000 records takes (record size,
// the deque's blocks, the heap texts of IN and OUT records), and the cost of one instruction
// record with its trim at a small and at a full history (it must not grow with the size).
#include "Comet2/comet2.h"
#include "foundation/MachineInstructions.h"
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

// A loop of ordinary instructions of every recorded family.
constexpr std::array<int, 22> kProgram = {
    Word(op_code::kLdAdr, 1),
    20,                            // 0: LD   GR1,20
    Word(op_code::kAddaReg, 1, 2), // 2: ADDA GR1,GR2
    Word(op_code::kSt, 1),
    21, // 3: ST   GR1,21
    Word(op_code::kLad, 3),
    7,                            // 5: LAD  GR3,7
    Word(op_code::kCpaReg, 1, 3), // 7: CPA  GR1,GR3
    Word(op_code::kPush),
    3,                      // 8: PUSH 3
    Word(op_code::kPop, 4), // 10: POP GR4
    Word(op_code::kCall),
    18, // 11: CALL 18
    Word(op_code::kSla, 1),
    1, // 13: SLA GR1,1
    Word(op_code::kJump),
    0,                   // 15: JUMP 0
    Word(op_code::kNop), // 17: NOP
    Word(op_code::kRet), // 18: RET
    0,
    0,
    0, // 19..21
};
constexpr std::array<int, 10> kInstrAt = {0, 2, 3, 5, 7, 8, 10, 11, 13, 15};

struct Machine {
    HeadlessRunHost host;
    HeadlessMainFormHost form;
    ScopedService<RunHost> hostSlot{host};
    ScopedService<MainFormHost> formSlot{form};
    Machine() {
        MainForm.Reset();
        MainForm.mm = std::make_unique<comet2>();
        for (std::size_t a = 0; a < kProgram.size(); ++a)
            MainForm.mm->memory[a] = kProgram[a];
        MainForm.mm->max_memory_inFile = static_cast<int>(kProgram.size());
        MainForm.SetRBonFlag(1);
    }
    ~Machine() {
        MainForm.mm.reset();
        MainForm.RbHistory.clear();
        MainForm.Reset();
    }
    /// One record as the clock at the i-th instruction makes it; every 40th an OUT pair, every
    /// 100th an IN length record with its text.
    static void Record(std::size_t i) {
        comet2 &m = *MainForm.mm;
        m.PR = kInstrAt[i % kInstrAt.size()];
        MainForm.RecordRbAtPRExe();
        if (i % 40 == 39)
            MainForm.RbOutRecordExe(u"The output of this clock");
        if (i % 100 == 99) {
            MainForm.SetInMacroText(u"some typed text");
            MainForm.RbInLenExe();
        }
    }
};

void BM_FullHistoryBytes(benchmark::State &state) {
    Machine machine;
    MainForm.SetMaxRBKazu(10000);
    for (auto _ : state) {
        MainForm.RbHistory.clear();
        for (std::size_t i = 0; i < 10400; ++i)
            Machine::Record(i);
        benchmark::DoNotOptimize(MainForm.RbHistory.size());
    }
    const auto &h = MainForm.RbHistory;
    // libstdc++ keeps 512-byte blocks (or one element when larger) and a map of block pointers.
    const std::size_t perBlock = sizeof(RbRecord) < 512 ? 512 / sizeof(RbRecord) : 1;
    const std::size_t blocks = (h.size() + perBlock - 1) / perBlock + 1;
    std::size_t texts = 0;
    for (const RbRecord &rec : h)
        if (rec.text)
            texts += 48 + (rec.text->size() > 7 ? (rec.text->size() + 1) * 2 : 0);
    const std::size_t bytes =
        blocks * perBlock * sizeof(RbRecord) + blocks * sizeof(void *) + texts;
    state.counters["records"] = static_cast<double>(h.size());
    state.counters["sizeof"] = static_cast<double>(sizeof(RbRecord));
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["bytes_per_record"] = static_cast<double>(bytes) / static_cast<double>(h.size());
}
BENCHMARK(BM_FullHistoryBytes)->Unit(benchmark::kMillisecond);

void BM_RecordWithTrim(benchmark::State &state) {
    Machine machine;
    const int limit = static_cast<int>(state.range(0));
    MainForm.SetMaxRBKazu(limit);
    for (std::size_t i = 0; i < static_cast<std::size_t>(limit) + 10; ++i) {
        MainForm.mm->PR = kInstrAt[i % kInstrAt.size()];
        MainForm.RecordRbAtPRExe();
    }
    std::size_t i = 0;
    for (auto _ : state) {
        MainForm.mm->PR = kInstrAt[i++ % kInstrAt.size()];
        benchmark::DoNotOptimize(MainForm.RecordRbAtPRExe());
    }
    state.counters["history"] = static_cast<double>(MainForm.RbHistory.size());
}
BENCHMARK(BM_RecordWithTrim)->Arg(10)->Arg(10000);

} // namespace
