// One pass of the fast loops on hand-loaded words: every instruction's result, flags and next
// PR, and the ways a pass can stop.
#include "Comet2/comet2_Step.h"

#include "InstructionCases.h"
#include "MachineFixture.h"
#include "foundation/MachineInstructions.h"
#include "support/OpCodeText.h"
#include "support/ScriptedRunHost.h"

#include <climits>
#include <optional>
#include <set>
#include <utility>

namespace orvanta::test {
namespace {

using Kind = ScriptedRunHost::Kind;

const FastRunTexts kTexts{u"PUSH, test", u"CALL, test"};

class Comet2Step : public MachineTest {
protected:
    /// Loads a one- or two-word instruction at 0 and makes one pass.
    StepResult RunAt0(comet2 &m, int word, std::optional<int> adr = std::nullopt) {
        m.memory[0] = word;
        if (adr)
            m.memory[1] = *adr;
        m.PR = 0;
        return m.StepFast(kTexts);
    }
};

TEST_F(Comet2Step, InstructionResultsAndFlags) {
    // Two starting flag states, so that every flag the rule writes is seen written.
    struct Start {
        int of, sf, zf, fr;
    };
    const Start kStarts[] = {{0, 0, 0, 6}, {1, 1, 1, 3}};
    for (const auto &c : kFlagCases) {
        for (const auto &s : kStarts) {
            SCOPED_TRACE(std::string(c.name) + " from FR " + std::to_string(s.fr));
            comet2 &m = Make();
            m.GR[1] = c.gr1;
            m.GR[2] = c.gr2;
            m.memory[100] = c.operand;
            m.OF = s.of;
            m.SF = s.sf;
            m.ZF = s.zf;
            m.FR = s.fr;
            EXPECT_EQ(RunAt0(m, c.word, c.adr), StepResult::Go);
            EXPECT_EQ(m.GR[1], c.result);
            EXPECT_EQ(m.OF, c.of < 0 ? s.of : c.of);
            EXPECT_EQ(m.SF, c.sf < 0 ? s.sf : c.sf);
            EXPECT_EQ(m.ZF, c.zf < 0 ? s.zf : c.zf);
            EXPECT_EQ(m.FR, c.fr < 0 ? s.fr : c.fr);
            EXPECT_EQ(m.PR, c.nextPr);
            EXPECT_EQ(m.GetExecKazuAtAdr(0), 1);
        }
    }
}

TEST_F(Comet2Step, JumpsFollowTheFlags) {
    for (const auto &c : kJumpCases) {
        SCOPED_TRACE(c.name);
        comet2 &m = Make();
        m.GR[2] = kJumpIndex;
        m.OF = c.of;
        m.SF = c.sf;
        m.ZF = c.zf;
        EXPECT_EQ(RunAt0(m, c.word, kJumpAdr), StepResult::Go);
        EXPECT_EQ(m.PR, c.nextPr);
    }
}

TEST_F(Comet2Step, OperandsAreReadOnlyBelow6796) {
    comet2 &m = Make();
    m.memory[6795] = 7;
    EXPECT_EQ(RunAt0(m, 0x1010, 6795), StepResult::Go);
    EXPECT_EQ(m.GR[1], 7);

    comet2 &n = Make();
    n.GR[1] = 3;
    n.GR[2] = 6795;
    EXPECT_EQ(RunAt0(n, 0x2012, 1), StepResult::AdrEfOut); // ADDA GR1,1,GR2: EA 6796
    EXPECT_EQ(n.PR, 1);
    EXPECT_EQ(n.GR[1], 3);
    EXPECT_EQ(n.AdrEf, 6796);
}

TEST_F(Comet2Step, StoresTheWordAsHeldWithinTheProgramArea) {
    comet2 &m = Make();
    m.max_memory_inFile = 200;
    m.GR[1] = -1;
    EXPECT_EQ(RunAt0(m, 0x1110, 150), StepResult::Go);
    EXPECT_EQ(m.memory[150], -1);
    EXPECT_EQ(m.PR, 2);
    EXPECT_TRUE(host.CallsOf(Kind::SystemBox).empty());

    comet2 &n = Make();
    n.max_memory_inFile = 7;
    n.memory[6800] = 12;
    n.GR[1] = 5;
    EXPECT_EQ(RunAt0(n, 0x1110, 6800), StepResult::StRefused);
    EXPECT_EQ(n.memory[6800], 12);
    EXPECT_EQ(n.PR, 1);
}

TEST_F(Comet2Step, CallGoesToItsIndexedAddressAndRetAtDepthZeroEnds) {
    comet2 &m = Make();
    m.memory[100] = 0x8004; // CALL 301,GR4: EA 300
    m.memory[101] = 301;
    m.GR[4] = 0xFFFF;
    m.memory[300] = 0x8100; // RET
    m.PR = 100;
    EXPECT_EQ(m.StepFast(kTexts), StepResult::Go);
    EXPECT_EQ((std::array{m.PR, m.SP, m.OS}), (std::array{300, 65534, 1}));
    EXPECT_EQ(m.StackArea[1], 102);
    EXPECT_EQ(m.StepFast(kTexts), StepResult::Go);
    EXPECT_EQ((std::array{m.PR, m.SP, m.OS}), (std::array{102, 65535, 0}));

    m.PR = 300; // RET at depth 0 ends the program and leaves the stack alone
    EXPECT_EQ(m.StepFast(kTexts), StepResult::End);
    EXPECT_EQ((std::array{m.PR, m.SP, m.OS}), (std::array{300, 65535, 0}));
}

TEST_F(Comet2Step, PushAndPopKeepTheWordAsHeld) {
    comet2 &m = Make();
    m.GR[3] = 0xFFFF;
    m.memory[0] = 0x7003; // PUSH 1,GR3: EA 0
    m.memory[1] = 1;
    m.memory[2] = 0x7150; // POP GR5
    EXPECT_EQ(m.StepFast(kTexts), StepResult::Go);
    EXPECT_EQ((std::array{m.PR, m.SP, m.StackArea[1]}), (std::array{2, 65534, 0}));
    m.StackArea[1] = -2;
    EXPECT_EQ(m.StepFast(kTexts), StepResult::Go);
    EXPECT_EQ((std::array{m.PR, m.SP, m.GR[5]}), (std::array{3, 65535, -2}));

    m.SP = 65536; // everything popped
    m.PR = 2;
    EXPECT_EQ(m.StepFast(kTexts), StepResult::PopSPOver);
    EXPECT_EQ((std::array{m.PR, m.SP, m.GR[5]}), (std::array{2, 65536, -2}));
}

/// Passes that change nothing but PR and the count, or not even these.
struct QuietCase {
    const char *name;
    int word;
    StepResult result;
    int nextPr;
    int counted;
};

const QuietCase kQuietCases[] = {
    {"Nop", 0x0000, StepResult::Go, 1, 1},
    {"BadRegister", 0x1090, StepResult::BadReg, 0, 0},
    {"UndefinedWithHighFieldsIsABadRegister", 0xFF99, StepResult::BadReg, 0, 0},
    {"Undefined", 0x0100, StepResult::UnknownOp, 0, 1},
    {"Code60", 0x6000, StepResult::UnknownOp, 0, 1},
    {"Exit", 0x8800, StepResult::End, 0, 1},
    {"Svc", 0xF000, StepResult::Go, 2, 1},
};

TEST_F(Comet2Step, PassesThatChangeNothing) {
    for (const auto &c : kQuietCases) {
        SCOPED_TRACE(c.name);
        comet2 &m = Make();
        m.GR = {1, 2, 3, 4, 5, 6, 7, 8};
        m.memory[1] = 2;
        EXPECT_EQ(RunAt0(m, c.word), c.result);
        EXPECT_EQ(m.PR, c.nextPr);
        EXPECT_EQ(m.GetExecKazuAtAdr(0), c.counted);
        EXPECT_EQ(m.GR, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_EQ((std::array{m.FR, m.SP, m.OS}), (std::array{1, 65535, 0}));
        EXPECT_EQ(m.memory[1], 2);
    }
}

// Every op code a byte holds, one fast pass each: the instructions of the machine's table run
// (EXIT and RET at depth 0 end the program), every other code is undefined and changes nothing.
// So a step case the table lacks, or a table row the step lacks, fails here under its op code.
TEST_F(Comet2Step, EveryCodeOfTheTableRunsAndNoOtherCode) {
    for (int code = 0; code < op_code::kCodes; ++code) {
        const instr::Instruction *in = instr::Find(code);
        SCOPED_TRACE(OpCodeText(code));
        comet2 &m = Make();
        m.max_memory_inFile = 200;
        const StepResult result = RunAt0(m, instr::Word(code, 1), 100);
        if (in == nullptr) {
            EXPECT_EQ(result, StepResult::UnknownOp);
            EXPECT_EQ(m.PR, 0);
        } else if (code == op_code::kExit || code == op_code::kRet) {
            EXPECT_EQ(result, StepResult::End);
        } else {
            EXPECT_EQ(result, StepResult::Go);
            EXPECT_NE(m.PR, 0);
        }
    }
}

// Each instruction of the table has its result seen by a row above: a row of the flag, jump or
// quiet cases, or a test of its own, named here by its op code. An instruction added to the table
// without its rows fails here under its op code.
TEST(Comet2StepRows, EveryInstructionOfTheTableHasItsResultRows) {
    const std::pair<int, const char *> kOwnTests[] = {
        {op_code::kSt, "StoresTheWordAsHeldWithinTheProgramArea"},
        {op_code::kCall, "CallGoesToItsIndexedAddressAndRetAtDepthZeroEnds"},
        {op_code::kRet, "CallGoesToItsIndexedAddressAndRetAtDepthZeroEnds"},
        {op_code::kPush, "PushAndPopKeepTheWordAsHeld"},
        {op_code::kPop, "PushAndPopKeepTheWordAsHeld"},
    };
    std::set<int> seen;
    for (const FlagCase &c : kFlagCases)
        seen.insert(instr::CodeOf(c.word));
    for (const JumpCase &c : kJumpCases)
        seen.insert(instr::CodeOf(c.word));
    for (const QuietCase &c : kQuietCases) {
        if (c.result == StepResult::Go || c.result == StepResult::End)
            seen.insert(instr::CodeOf(c.word));
    }
    for (const auto &[code, test] : kOwnTests)
        seen.insert(code);
    for (const instr::Instruction &in : instr::kTable)
        EXPECT_TRUE(seen.contains(in.code)) << OpCodeText(in.code) << " has no result row";
}

TEST_F(Comet2Step, PrBeyondMemoryStopsBeforeTheFetch) {
    comet2 &m = Make();
    m.PR = 6801;
    EXPECT_EQ(m.StepFast(kTexts), StepResult::PrOut);
    m.PR = -1;
    EXPECT_EQ(m.StepFast(kTexts), StepResult::PrOut);
    m.memory[6800] = 0x1210; // LAD GR1,? at the last cell: the hidden next cell reads 0
    m.PR = 6800;
    m.GR[1] = 9;
    EXPECT_EQ(m.StepFast(kTexts), StepResult::Go);
    EXPECT_EQ((std::array{m.GR[1], m.PR}), (std::array{0, 6802}));
}

TEST_F(Comet2Step, AddressCounterRunsPast2To31) {
    comet2 &m = Make();
    m.ExecKazuAtAdr[0] = INT_MAX;
    EXPECT_EQ(RunAt0(m, 0x0000), StepResult::Go);
    EXPECT_EQ(m.GetExecKazuAtAdr(0), std::int64_t{INT_MAX} + 1);
}

} // namespace
} // namespace orvanta::test
