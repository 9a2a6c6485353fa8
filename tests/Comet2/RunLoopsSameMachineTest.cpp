// That both fast loops leave the same machine for a program that ends, and the machine their
// passes made one by one would leave: memory, stack, counts, registers, flags and the stack grid's
// rows.
#include "RunLoopsFixture.h"

#include "Comet2/comet2_Step.h"
#include "InstructionCases.h"
#include "foundation/MachineInstructions.h"
#include "support/OpCodeText.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace orvanta::test {
namespace {

using RunEnd = comet2::RunEnd;

/// What a learner can see of a machine after a run.
struct Snapshot {
    std::vector<int> memory;
    std::vector<int> stack;
    std::vector<std::int64_t> counts;
    std::vector<int> regs; // GR0..GR7, PR, SP, OS, FR, OF, SF, ZF
    std::int64_t execKazu = 0;
    int lowestSp = 0;            // the lowest SP the window keeps for its views
    std::int64_t guardCalls = 0; // the store guard's, whose first warns
    char goStop = 0;
    RunEnd end = RunEnd::None;
    bool operator==(const Snapshot &) const = default;
    [[nodiscard]] int Pr() const { return regs[8]; }
    /// OF, SF, ZF and FR.
    [[nodiscard]] std::array<int, 4> Flags() const {
        return {regs[12], regs[13], regs[14], regs[11]};
    }
};

Snapshot Take(const comet2 &m) {
    Snapshot s;
    s.memory.assign(m.memory.begin(), m.memory.end());
    s.stack.assign(m.StackArea.begin(), m.StackArea.end());
    s.counts.assign(m.ExecKazuAtAdr.begin(), m.ExecKazuAtAdr.end());
    s.regs.assign(m.GR.begin(), m.GR.end());
    s.regs.insert(s.regs.end(), {m.PR, m.SP, m.OS, m.FR, m.OF, m.SF, m.ZF});
    s.execKazu = m.ExecKazu;
    s.lowestSp = MainForm.GetMinStackPointer();
    s.guardCalls = m.St511Kazu;
    s.goStop = m.GoStopCh;
    s.end = m.GetLastRunEnd();
    return s;
}

/// The stack-grid rows the window was told of, as (word, row).
std::vector<std::pair<int, int>> StackRows(const ScriptedRunHost &host) {
    std::vector<std::pair<int, int>> rows;
    for (const auto &call : host.CallsOf(ScriptedRunHost::Kind::StackRow))
        rows.emplace_back(call.a, call.b);
    return rows;
}

/// Runs the program on the machine `make` prepares (a new one each time, the window's calls
/// cleared) on a fast loop, then on another machine pass by pass as StepFast makes them; expects
/// the same machine, AdrEf and stack-grid rows, and gives what the loop left.
Snapshot ExpectLoopAsItsPasses(const std::function<comet2 &()> &make, const ScriptedRunHost &host,
                               bool fastest) {
    comet2 &m = make();
    (void)(fastest ? m.RunJfWithRisk() : m.RunJf());
    const Snapshot loop = Take(m);
    const int loopAdrEf = m.AdrEf;
    const auto loopRows = StackRows(host);

    const FastRunTexts texts{u"PUSH", u"CALL"};
    comet2 &n = make();
    n.ClearExecKazu();
    StepResult result = StepResult::Go;
    while (result == StepResult::Go)
        result = n.StepFast(texts);
    // The clocks are the instructions carried out, as the counts per address add up.
    n.ExecKazu = std::accumulate(n.ExecKazuAtAdr.begin(), n.ExecKazuAtAdr.end(), std::int64_t{0});
    const Snapshot passes = Take(n);
    EXPECT_EQ(loop.memory, passes.memory);
    EXPECT_EQ(loop.stack, passes.stack);
    EXPECT_EQ(loop.counts, passes.counts);
    EXPECT_EQ(loop.regs, passes.regs);
    EXPECT_EQ(loop.execKazu, passes.execKazu);
    EXPECT_EQ(loop.lowestSp, passes.lowestSp);
    EXPECT_EQ(loop.guardCalls, passes.guardCalls);
    EXPECT_EQ(loopAdrEf, n.AdrEf);
    EXPECT_EQ(loopRows, StackRows(host));
    return loop;
}

TEST_F(RunLoopsTest, BothLoopsLeaveTheSameMachineForAProgramThatEnds) {
    // Sums 10..1 through a subroutine that pushes and pops, then stores the sum at 100.
    const auto loadAndRun = [this](bool fastest) {
        comet2 &m = Make();
        Load(m, 0, {0x1210, 10, 0x1220, 1, 0x8000, 20, 0x2512, 0x6200, 4, 0x1130, 100, 0x8100});
        Load(m, 20, {0x7001, 0, 0x7140, 0x2434, 0x8100});
        m.max_memory_inFile = 200;
        EXPECT_EQ(Run(m, fastest), 0);
        return Take(m);
    };
    const Snapshot fast = loadAndRun(false);
    const Snapshot fastest = loadAndRun(true);

    EXPECT_EQ(fast.end, RunEnd::End);
    EXPECT_EQ(fast.memory[100], 55);
    EXPECT_EQ(fast.regs[3], 55);
    EXPECT_EQ(fast.counts[20], 10); // the subroutine ran ten times
    EXPECT_EQ(fast.execKazu, 2 + 10 * 7 + 2);
    EXPECT_TRUE(fast == fastest);
}

TEST_F(RunLoopsTest, EachLoopLeavesTheMachineItsPassesMadeOneByOneLeave) {
    // The loops keep PR and the flags in locals, hold the stack-grid rows of their pushes back
    // until the window may look, and send every pass that needs more than registers, memory and
    // the stack within its limits (a store beyond the program, a register field above 7, every
    // stop, flags the locals cannot hold) back to the machine itself; the machine and the
    // window's stack rows must end as after its passes made one by one. The program area ends
    // at 40; flags, SP and the lowest SP are set before the run as the register dialog and an
    // earlier run may have left them.
    struct Case {
        const char *name;
        std::initializer_list<int> words;
        RunEnd end;
        int flags = 1; // OF * 4 + SF * 2 + ZF, as a new machine has them
        int sp = 65535;
        int minSp = 65535;
    };
    const Case kCases[] = {
        {"RareAndCommonPassesMixed",
         // clang-format off
         {0x1210, 3,      //  0: LAD  GR1,3
          0x1220, 1,      //  2: LAD  GR2,1
          0x8000, 20,     //  4: CALL 20
          0x1110, 50,     //  6: ST   GR1,50 (beyond the program: warned once, stored)
          0x2512,         //  8: SUBA GR1,GR2
          0x6490, 11,     //  9: JUMP 11, its unused r field 9
          0x6200, 4,      // 11: JNZ  4
          0x8100,         // 13: RET
          0, 0, 0, 0, 0, 0,
          0x7001, 7,      // 20: PUSH 7,GR1
          0x7130,         // 22: POP  GR3
          0x5230, 2,      // 23: SLL  GR3,2
          0x2431,         // 25: ADDA GR3,GR1
          0x4531,         // 26: CPL  GR3,GR1 (FR)
          0x8100},        // 27: RET
         // clang-format on
         RunEnd::End},
        {"OperandAtTheReadLimit", {0x1210, 6795, 0x1021, 1}, RunEnd::AdrEfOut},
        {"StoreRefused", {0x1210, 5, 0x1110, 6800}, RunEnd::StRefused},
        {"RegisterFieldRefused", {0x1210, 5, 0x1490}, RunEnd::BadReg},
        {"JumpBeyondMemory", {0x1210, 5, 0x6400, 6801}, RunEnd::PrOut},
        {"UnknownCode", {0x1210, 5, 0x0100}, RunEnd::UnknownOp},
        {"PopAboveTheStack", {0x7110, 0x7120}, RunEnd::PopSPOver},
        {"PushesUntilTheStackIsFull",
         // clang-format off
         {0x7001, 0,     //  0: PUSH 0,GR1
          0x1211, 1,     //  2: LAD  GR1,1,GR1
          0x6400, 0},    //  4: JUMP 0
         // clang-format on
         RunEnd::StackFull},
        {"CallsUntilTheStackIsFull", {0x8000, 0}, RunEnd::StackFull},
        {"RetAfterItsAddressWasPopped",
         // clang-format off
         {0x8000, 3,     //  0: CALL 3
          0x8100,        //  2: RET
          0x7110,        //  3: POP  GR1 (the return address)
          0x7120,        //  4: POP  GR2 (SP 65536 after it)
          0x8100},       //  5: RET at depth 1 with nothing to pop
         // clang-format on
         RunEnd::StackRefused},
        {"PopBelowTheStackArea", {0x7110}, RunEnd::StackRefused, 1, 65034},
        {"PushAfterAnEarlierRunReachedTheLimit",
         // clang-format off
         {0x1210, 7, 0x7001, 0, 0x8100}, RunEnd::StackFull, 1, 65535, 65085},
        {"SignAndZeroSetByHand",
         {0x6100, 4,     //  0: JMI  4 (taken on SF 1)
          0x8100, 0,     //  2: RET
          0x6300, 8,     //  4: JZE  8 (taken on ZF 1)
          0x8100, 0,     //  6: RET
          0x1210, 5,     //  8: LAD  GR1,5
          0x1220, 0,     // 10: LAD  GR2,0
          0x2411,        // 12: ADDA GR1,GR1 (SF 0, ZF 0; FR stays 3)
          0x6500, 16,    // 13: JPL  16
          0x8100,        // 15: RET
          0x4412,        // 16: CPA  GR1,GR2 (FR 0)
          0x2521,        // 17: SUBA GR2,GR1 (SF 1; FR stays 0)
          0x6100, 21,    // 18: JMI  21
          0x8100,        // 20: RET
          0x6600, 24,    // 21: JOV  24 (not taken)
          0x8100},       // 23: RET
         RunEnd::End, 3},
        {"OverflowAndFrSetByHand",
         {0x6600, 3,     //  0: JOV  3 (taken on OF 1)
          0x8100,        //  2: RET
          0x6300, 6,     //  3: JZE  6 (taken on ZF 1)
          0x8100,        //  5: RET
          0x1210, 1,     //  6: LAD  GR1,1
          0x2611,        //  8: ADDL GR1,GR1 (OF 0; FR stays 5)
          0x8100},       //  9: RET
         RunEnd::End, 5},
        // clang-format on
    };
    for (const auto &c : kCases) {
        for (const bool fastest : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (fastest ? " fastest" : " fast"));
            const auto make = [&]() -> comet2 & {
                comet2 &m = Make();
                Load(m, 0, c.words);
                m.max_memory_inFile = 40;
                EXPECT_TRUE(m.SetFlags(c.flags));
                m.SP = c.sp;
                MainForm.ResetMinStackPointer(c.minSp);
                host.Clear();
                return m;
            };
            EXPECT_EQ(ExpectLoopAsItsPasses(make, host, fastest).end, c.end);
        }
    }
}

// Every instruction of the machine's table, as the one pass before the RET that ends the program,
// so that nothing after it can hide what it left: the loops, whose passes keep PR and the flags in
// locals, must leave the machine its passes made one by one leave, and the instruction's own
// result, flags, FR and next PR. The flags start as the locals can hold them (SF and ZF not both
// 1), each time with both values of every flag across the starts and an FR no compare gives, so a
// flag or an FR the rule should write and does not is seen.
TEST_F(RunLoopsTest, EveryInstructionLeavesItsRuleInBothLoopsRightAfterIt) {
    struct Start {
        int of, sf, zf, fr;
    };
    const Start kStarts[] = {{0, 0, 0, 6}, {1, 1, 0, 5}, {1, 0, 1, 3}};
    constexpr int kRet = instr::Word(op_code::kRet);
    std::set<int> ran; // the op codes a loop counted
    // The program `load` writes from 0, on a machine whose program area ends at 200, from the
    // flags given, in both loops; what the fast loop left.
    const auto runBoth = [&](const std::function<void(comet2 &)> &load, const Start &start) {
        Snapshot seen;
        for (const bool fastest : {false, true}) {
            SCOPED_TRACE(fastest ? "fastest" : "fast");
            const auto make = [&]() -> comet2 & {
                comet2 &m = Make();
                m.max_memory_inFile = 200;
                load(m);
                m.OF = start.of;
                m.SF = start.sf;
                m.ZF = start.zf;
                m.FR = start.fr;
                host.Clear();
                return m;
            };
            const Snapshot loop = ExpectLoopAsItsPasses(make, host, fastest);
            EXPECT_EQ(loop.end, RunEnd::End);
            for (std::size_t a = 0; a < loop.counts.size(); ++a) {
                if (loop.counts[a] > 0)
                    ran.insert(instr::CodeOf(loop.memory[a]));
            }
            seen = loop;
        }
        return seen;
    };
    // The instruction at 0 with its address word, RET wherever it may go on.
    const auto loadOne = [kRet](comet2 &m, int word, int adr) {
        for (int a = 1; a <= 5; ++a)
            Load(m, a, {kRet});
        Load(m, 0, {word});
        if (comet2::WordKazuOfOpCode(instr::CodeOf(word)) == 2)
            Load(m, 1, {adr});
    };

    for (const FlagCase &c : kFlagCases) {
        for (const Start &s : kStarts) {
            SCOPED_TRACE(std::string(c.name) + " from FR " + std::to_string(s.fr));
            const Snapshot seen = runBoth(
                [&](comet2 &m) {
                    loadOne(m, c.word, c.adr);
                    m.GR[1] = c.gr1;
                    m.GR[2] = c.gr2;
                    m.memory[100] = c.operand;
                },
                s);
            EXPECT_EQ(seen.regs[1], c.result);
            EXPECT_EQ(seen.Pr(), c.nextPr);
            EXPECT_EQ(seen.Flags(), (std::array{c.of < 0 ? s.of : c.of, c.sf < 0 ? s.sf : c.sf,
                                                c.zf < 0 ? s.zf : c.zf, c.fr < 0 ? s.fr : c.fr}));
        }
    }

    // The jumps from the flags their rows give; a row with SF and ZF both 1 has the loop make the
    // pass on the machine, which must agree too.
    for (const JumpCase &c : kJumpCases) {
        SCOPED_TRACE(c.name);
        const Start start{c.of, c.sf, c.zf, 6};
        const Snapshot seen = runBoth(
            [&](comet2 &m) {
                loadOne(m, c.word, kJumpAdr);
                m.GR[2] = kJumpIndex;
            },
            start);
        EXPECT_EQ(seen.Pr(), c.nextPr);
        EXPECT_EQ(seen.Flags(), (std::array{c.of, c.sf, c.zf, 6}));
    }

    // The instructions that leave the flags alone; GR1 holds 5, GR2 the address of a 0 (the OUT
    // length).
    struct Case {
        const char *name;
        std::initializer_list<int> words;
        int nextPr;
    };
    // clang-format off
    const Case kCases[] = {
        {"Nop",            {0x0000, kRet},                  1},
        {"Store",          {0x1110, 100, kRet},             2},
        {"PushThenPop",    {0x7001, 7, 0x7120, kRet},       3},
        {"CallThenReturn", {0x8000, 3, kRet, kRet},         2},
        {"Exit",           {instr::Word(op_code::kExit)},   0},
        {"SvcOut",         {0xF000, comet2::kSvcOut, kRet}, 2},
    };
    // clang-format on
    for (const Case &c : kCases) {
        for (const Start &s : kStarts) {
            SCOPED_TRACE(std::string(c.name) + " from FR " + std::to_string(s.fr));
            const Snapshot seen = runBoth(
                [&](comet2 &m) {
                    Load(m, 0, c.words);
                    m.GR[1] = 5;
                    m.GR[2] = 101;
                },
                s);
            EXPECT_EQ(seen.Pr(), c.nextPr);
            EXPECT_EQ(seen.Flags(), (std::array{s.of, s.sf, s.zf, s.fr}));
        }
    }

    for (const instr::Instruction &row : instr::kTable) {
        SCOPED_TRACE(OpCodeText(row.code));
        EXPECT_TRUE(ran.contains(row.code));
    }
}

// What an instruction leaves past its own registers, in both loops: the guard's warning at the
// first store after the programs, the lowest SP a push or a call leaves for the window, and RET's
// 16-bit address from a negative stack word. The clock run is held to the same rows in
// ClockRunTest.cpp.
TEST_F(RunLoopsTest, BothLoopsLeaveWhatTheRulesSayPastTheRegisters) {
    for (const RunCase &c : kRunCases) {
        for (const bool fastest : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (fastest ? " fastest" : " fast"));
            const auto make = [&]() -> comet2 & { return MakeRunCase(c); };
            const Snapshot loop = ExpectLoopAsItsPasses(make, host, fastest);
            EXPECT_EQ(loop.end, c.prStop ? RunEnd::PrOut : RunEnd::End);
            EXPECT_EQ(loop.Pr(), c.pr);
            EXPECT_EQ(loop.regs[9], c.spAfter);
            EXPECT_EQ(loop.lowestSp, c.lowestSp);
            EXPECT_EQ(loop.guardCalls, c.fastGuards);
            if (c.storedAt >= 0) {
                EXPECT_EQ(loop.memory[static_cast<std::size_t>(c.storedAt)], kRunCaseGr1);
            }
        }
    }
}

} // namespace
} // namespace orvanta::test
