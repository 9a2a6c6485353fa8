// The fastest run against a plain interpreter (PlainComet2) on the same assembled program, in one
// process: each iteration runs the program on the plain interpreter with the fastest run's checks
// and counts (Run), on the bare one (RunBare) and on the machine, all from the same memory image
// and registers; checks that they end with the same memory, stack, registers, flags, instruction
// count and (Run) execution counts; and times each run on the thread's CPU clock, so other work
// on a loaded machine weighs less. Counters: plain_ns, bare_ns and fastest_ns per instruction;
// ratio = plain time / fastest time, the fastest run's speed as a share of the plain
// interpreter's, and bare_ratio the same against the bare one.
#include "PlainComet2.h"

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

#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvanta;
using orvanta::bench::PlainComet2;

#ifdef ORVANTA_BENCH_SMALL
constexpr int kCountdownOuter = 50; // 10^6 instructions
constexpr int kMixedRounds = 600;   // about 10^6 instructions
#else
constexpr int kCountdownOuter = 5000; // 10^8 instructions
constexpr int kMixedRounds = 60000;   // about 10^8 instructions
#endif

/// A nested countdown of 10,000 inner passes (SUBA r1,r2 and JNZ) per outer pass.
std::vector<std::u16string> Countdown() {
    return {u"MAIN\tSTART",
            u"\tLAD\tGR2,1",
            u"\tLAD\tGR3," + IntToU16(kCountdownOuter),
            u"OUTER\tLAD\tGR1,10000",
            u"INNER\tSUBA\tGR1,GR2",
            u"\tJNZ\tINNER",
            u"\tSUBA\tGR3,GR2",
            u"\tJNZ\tOUTER",
            u"\tRET",
            u"\tEND"};
}

/// A learner's kind of program, rounds times: fill 16 words from a 16-bit xorshift generator
/// (shifts, XOR, indexed ST), bubble-sort them (indexed LD and ST, CPA, conditional jumps) and
/// add them up (SRA, AND, ADDL, CPL); subroutines with CALL, RET, PUSH and POP.
std::vector<std::u16string> Mixed() {
    return {u"MAIN\tSTART",
            u"\tLD\tGR7,ROUNDS",
            u"\tLAD\tGR6,12345",
            u"LOOP\tCALL\tFILL",
            u"\tCALL\tSORT",
            u"\tCALL\tSUM",
            u"\tSUBL\tGR7,ONE",
            u"\tJNZ\tLOOP",
            u"\tST\tGR0,TOTAL",
            u"\tRET",
            u"FILL\tPUSH\t0,GR1",
            u"\tPUSH\t0,GR2",
            u"\tLAD\tGR1,0",
            u"FLOOP\tLD\tGR2,GR6",
            u"\tSLL\tGR2,7",
            u"\tXOR\tGR6,GR2",
            u"\tLD\tGR2,GR6",
            u"\tSRL\tGR2,9",
            u"\tXOR\tGR6,GR2",
            u"\tLD\tGR2,GR6",
            u"\tSLL\tGR2,8",
            u"\tXOR\tGR6,GR2",
            u"\tST\tGR6,ARR,GR1",
            u"\tLAD\tGR1,1,GR1",
            u"\tCPA\tGR1,SIXTEEN",
            u"\tJMI\tFLOOP",
            u"\tPOP\tGR2",
            u"\tPOP\tGR1",
            u"\tRET",
            u"SORT\tLAD\tGR1,15",
            u"SOUT\tLAD\tGR2,0",
            u"SIN\tLAD\tGR5,1,GR2",
            u"\tLD\tGR3,ARR,GR2",
            u"\tLD\tGR4,ARR,GR5",
            u"\tCPA\tGR3,GR4",
            u"\tJMI\tNOSW",
            u"\tJZE\tNOSW",
            u"\tST\tGR4,ARR,GR2",
            u"\tST\tGR3,ARR,GR5",
            u"NOSW\tLD\tGR2,GR5",
            u"\tCPA\tGR2,GR1",
            u"\tJMI\tSIN",
            u"\tSUBA\tGR1,ONE",
            u"\tJNZ\tSOUT",
            u"\tRET",
            u"SUM\tLAD\tGR1,0",
            u"SLOOP\tLD\tGR2,ARR,GR1",
            u"\tSRA\tGR2,3",
            u"\tAND\tGR2,MASK",
            u"\tADDL\tGR0,GR2",
            u"\tLAD\tGR1,1,GR1",
            u"\tCPL\tGR1,SIXTEEN",
            u"\tJMI\tSLOOP",
            u"\tRET",
            u"ROUNDS\tDC\t" + IntToU16(kMixedRounds),
            u"ONE\tDC\t1",
            u"SIXTEEN\tDC\t16",
            u"MASK\tDC\t#0FFF",
            u"TOTAL\tDS\t1",
            u"ARR\tDS\t16",
            u"\tEND"};
}

/// The thread's CPU time in nanoseconds.
std::int64_t ThreadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

/// The machine as the assembler left it: what both interpreters start from.
struct Start {
    std::array<int, comet2::kMemoryCells> memory{};
    std::array<int, comet2::MaxStackArea + 1> stack{};
    std::array<int, comet2::kRegKazu> gr{};
    int maxMemoryInFile = 0;
    int pr = 0;
    int sp = 0;
};

/// The window of a real run: the production gates; nothing piles up per call.
class BenchHost : public HeadlessRunHost {
public:
    BenchHost() {
        fastGate = kProductionFastGate;
        fastestGate = kProductionFastestGate;
    }
};

void LoadInto(comet2 &m, const Start &start) {
    m.memory = start.memory;
    m.StackArea = start.stack;
    m.max_memory_inFile = start.maxMemoryInFile;
    m.GR = start.gr;
    m.PR = start.pr;
    m.SP = start.sp;
}

void LoadInto(PlainComet2 &plain, const Start &start) {
    plain.memory.fill(0);
    plain.counts.fill(0);
    plain.of = false;
    plain.sf = false;
    plain.zf = true;
    plain.depth = 0;
    plain.steps = 0;
    for (int a = 0; a <= comet2::MaxMemory; ++a)
        plain.memory[static_cast<std::size_t>(a)] =
            static_cast<std::uint16_t>(start.memory[static_cast<std::size_t>(a)]);
    for (std::size_t cell = 0; cell < start.stack.size(); ++cell)
        plain.memory[comet2::kStackTop - cell] = static_cast<std::uint16_t>(start.stack[cell]);
    for (std::size_t n = 0; n < plain.gr.size(); ++n)
        plain.gr[n] = static_cast<std::uint16_t>(start.gr[n]);
    plain.pr = start.pr;
    plain.sp = start.sp;
}

/// Whether the machine ended where the plain interpreter did: every memory and stack word,
/// register and flag, the number of instructions and, when `counted`, every execution count.
bool SameEnd(const comet2 &m, const PlainComet2 &plain, bool counted) {
    for (std::size_t a = 0; counted && a < plain.counts.size(); ++a) {
        if (m.ExecKazuAtAdr[a] != plain.counts[a])
            return false;
    }
    for (int a = 0; a <= comet2::MaxMemory; ++a) {
        if (Unsigned16(m.memory[static_cast<std::size_t>(a)]) !=
            plain.memory[static_cast<std::size_t>(a)])
            return false;
    }
    for (std::size_t cell = 0; cell < m.StackArea.size(); ++cell) {
        if (Unsigned16(m.StackArea[cell]) != plain.memory[comet2::kStackTop - cell])
            return false;
    }
    for (std::size_t n = 0; n < plain.gr.size(); ++n) {
        if (Unsigned16(m.GR[n]) != plain.gr[n])
            return false;
    }
    return m.PR == plain.pr && m.SP == plain.sp && m.OF == int{plain.of} && m.SF == int{plain.sf} &&
           m.ZF == int{plain.zf} && m.OS == plain.depth && m.ExecKazu == plain.steps;
}

void FastestAgainstPlain(benchmark::State &state, const std::vector<std::u16string> &program) {
    BenchHost host;
    HeadlessMainFormHost form;
    HeadlessReportView view;
    RecordingMessageBox boxes;
    ScopedService<RunHost> hostSlot(host);
    ScopedService<MainFormHost> formSlot(form);
    ScopedService<ReportView> viewSlot(view);
    ScopedService<MessageBox> boxSlot(boxes);
    form.memoLines = program;
    form.mslNtab = PrepareSrcLines(form.memoLines);
    MainForm.Reset();
    Start start;
    {
        AssembleDriver driver;
        if (driver.Assemble() != 0 || !MainForm.mm) {
            state.SkipWithError("the program did not assemble");
            MainForm.Reset();
            return;
        }
        const comet2 &m = *MainForm.mm;
        start.memory = m.memory;
        start.stack = m.StackArea;
        start.gr = m.GR;
        start.maxMemoryInFile = m.max_memory_inFile;
        start.pr = m.PR;
        start.sp = m.SP;
    }
    const auto plain = std::make_unique<PlainComet2>();
    const auto bare = std::make_unique<PlainComet2>();
    std::int64_t plainNs = 0;
    std::int64_t bareNs = 0;
    std::int64_t fastestNs = 0;
    std::int64_t instructions = 0;
    for (auto _ : state) {
        LoadInto(*plain, start);
        const std::int64_t t0 = ThreadCpuNs();
        const PlainComet2::End plainEnd = plain->Run();
        const std::int64_t t1 = ThreadCpuNs();
        plainNs += t1 - t0;

        LoadInto(*bare, start);
        const std::int64_t t2 = ThreadCpuNs();
        const PlainComet2::End bareEnd = bare->RunBare();
        const std::int64_t t3 = ThreadCpuNs();
        bareNs += t3 - t2;

        MainForm.Reset();
        MainForm.mm = std::make_unique<comet2>();
        comet2 &m = *MainForm.mm;
        LoadInto(m, start);
        const std::int64_t t4 = ThreadCpuNs();
        benchmark::DoNotOptimize(m.RunJfWithRisk());
        const std::int64_t t5 = ThreadCpuNs();
        fastestNs += t5 - t4;
        instructions += m.ExecKazu;

        if (plainEnd != PlainComet2::End::Ret || bareEnd != PlainComet2::End::Ret ||
            m.GetLastRunEnd() != comet2::RunEnd::End || !SameEnd(m, *plain, true) ||
            !SameEnd(m, *bare, false)) {
            state.SkipWithError("the fastest run and the plain interpreter disagree");
            break;
        }
    }
    MainForm.Reset();
    if (instructions > 0 && fastestNs > 0) {
        const auto n = static_cast<double>(instructions);
        const auto fastest = static_cast<double>(fastestNs);
        state.counters["plain_ns"] = static_cast<double>(plainNs) / n;
        state.counters["bare_ns"] = static_cast<double>(bareNs) / n;
        state.counters["fastest_ns"] = fastest / n;
        state.counters["ratio"] = static_cast<double>(plainNs) / fastest;
        state.counters["bare_ratio"] = static_cast<double>(bareNs) / fastest;
        state.counters["instructions"] = n / static_cast<double>(state.iterations());
    }
}

void BM_FastestAgainstPlainCountdown(benchmark::State &state) {
    FastestAgainstPlain(state, Countdown());
}
BENCHMARK(BM_FastestAgainstPlainCountdown)->Unit(benchmark::kMillisecond);

void BM_FastestAgainstPlainMixed(benchmark::State &state) {
    FastestAgainstPlain(state, Mixed());
}
BENCHMARK(BM_FastestAgainstPlainMixed)->Unit(benchmark::kMillisecond);

} // namespace
