// One pass of the fast loops on hand-loaded words: every instruction's result, flags and next
// PR, and the ways a pass can stop.
#include "Comet2/comet2_Step.h"

#include "MachineFixture.h"
#include "foundation/MachineInstructions.h"
#include "support/ScriptedRunHost.h"

#include <climits>
#include <optional>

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

// GR1 is r (r1), GR2 is r2; the operand word sits at 100. fr -1: FR must stay as it was.
struct FlagCase {
    const char *name;
    int word;
    int adr;
    int gr1;
    int gr2;
    int operand;
    int result; // GR1 afterwards, as held
    int of, sf, zf, fr;
    int nextPr;
};

const FlagCase kFlagCases[] = {
    // arithmetic: exact signed result outside -32768..32767 sets OF; FR untouched
    {"AddaOverflow", 0x2010, 100, 32767, 0, 1, -32768, 1, 1, 0, -1, 2},
    {"SubaUnderflow", 0x2110, 100, -32768, 0, 1, 32767, 1, 0, 0, -1, 2},
    {"AddaToZero", 0x2412, 0, -1, 1, 0, 0, 0, 0, 1, -1, 1},
    {"SubaRegNegative", 0x2512, 0, 3, 5, 0, -2, 0, 1, 0, -1, 1},
    // logical arithmetic: exact unsigned result outside 0..65535 sets OF; unsigned kept
    {"AddlCarryToZero", 0x2210, 100, -1, 0, 1, 0, 1, 0, 1, -1, 2},
    {"SublBorrow", 0x2310, 100, 0, 0, 1, 65535, 1, 1, 0, -1, 2},
    {"AddlRegHighBit", 0x2612, 0, 0x4000, 0x4000, 0, 0x8000, 0, 1, 0, -1, 1},
    {"SublRegCarry", 0x2712, 0, 0x8000, -32768, 0, 0, 0, 0, 1, -1, 1},
    // loads and logic: compare rule on the new word, signed kept
    {"LdCell65535", 0x1010, 100, 0, 0, 65535, -1, 0, 1, 0, 2, 2},
    {"LdCellZero", 0x1010, 100, 9, 0, 0, 0, 0, 0, 1, 1, 2},
    {"LdGR0", 0x1410, 0, 5, 0, 0, 0, 0, 0, 1, 1, 1},
    {"OrHighBit", 0x3110, 100, 32768, 0, 1, -32767, 0, 1, 0, 2, 2},
    {"AndLowBits", 0x3010, 100, 0x0F0F, 0, 0x00FF, 0x000F, 0, 0, 0, 0, 2},
    {"XorToZero", 0x3210, 100, 5, 0, 5, 0, 0, 0, 1, 1, 2},
    {"AndRegHighBit", 0x3412, 0, 0xFFFF, 0x8000, 0, -32768, 0, 1, 0, 2, 1},
    {"OrRegPositive", 0x3512, 0, 1, 2, 0, 3, 0, 0, 0, 0, 1},
    {"XorRegNegative", 0x3612, 0, 0x7FFF, -1, 0, -32768, 0, 1, 0, 2, 1},
    // compares: the exact difference, nothing wraps; registers unchanged
    {"CpaMinusOneVsOne", 0x4010, 100, -1, 0, 1, -1, 0, 1, 0, 2, 2},
    {"CplFFFFVsOne", 0x4110, 100, 0xFFFF, 0, 1, 0xFFFF, 0, 0, 0, 0, 2},
    {"CplZeroVs65535", 0x4110, 100, 0, 0, 65535, 0, 0, 1, 0, 2, 2},
    {"CpaNoWrap", 0x4412, 0, 32767, -32768, 0, 32767, 0, 0, 0, 0, 1},
    {"CplRegEqual", 0x4512, 0, -1, 0xFFFF, 0, -1, 0, 0, 1, 1, 1},
    // SLA of #C001: bit 15 stays, OF is the last bit shifted past bit 14
    {"Sla0", 0x5010, 0, 0xC001, 0, 0, -16383, 0, 1, 0, -1, 2},
    {"Sla1", 0x5010, 1, 0xC001, 0, 0, -32766, 1, 1, 0, -1, 2},
    {"Sla15", 0x5010, 15, 0xC001, 0, 0, -32768, 1, 1, 0, -1, 2},
    {"Sla16", 0x5010, 16, 0xC001, 0, 0, -32768, 0, 1, 0, -1, 2},
    {"Sla17", 0x5010, 17, 0xC001, 0, 0, -32768, 0, 1, 0, -1, 2},
    {"Sla4000By1", 0x5010, 1, 0x4000, 0, 0, 0, 1, 0, 1, -1, 2},
    // SRA of #8001: copies of the sign enter
    {"Sra0", 0x5110, 0, 0x8001, 0, 0, -32767, 0, 1, 0, -1, 2},
    {"Sra1", 0x5110, 1, 0x8001, 0, 0, -16384, 1, 1, 0, -1, 2},
    {"Sra15", 0x5110, 15, 0x8001, 0, 0, -1, 0, 1, 0, -1, 2},
    {"Sra16", 0x5110, 16, 0x8000, 0, 0, -1, 1, 1, 0, -1, 2},
    {"Sra17", 0x5110, 17, 0x8001, 0, 0, -1, 1, 1, 0, -1, 2},
    {"Sra4000By15", 0x5110, 15, 0x4000, 0, 0, 0, 1, 0, 1, -1, 2},
    // SLL of #8001: unsigned kept
    {"Sll0", 0x5210, 0, -32767, 0, 0, 0x8001, 0, 1, 0, -1, 2},
    {"Sll1", 0x5210, 1, 0x8001, 0, 0, 2, 1, 0, 0, -1, 2},
    {"Sll15", 0x5210, 15, 0x8001, 0, 0, 0x8000, 0, 1, 0, -1, 2},
    {"Sll16", 0x5210, 16, 0x0001, 0, 0, 0, 1, 0, 1, -1, 2},
    {"Sll17", 0x5210, 17, 0x8001, 0, 0, 0, 0, 0, 1, -1, 2},
    // SRL of #8001: zeros enter, SF 0 once anything moved
    {"Srl0", 0x5310, 0, 0x8001, 0, 0, -32767, 0, 1, 0, -1, 2},
    {"Srl1", 0x5310, 1, 0x8001, 0, 0, 0x4000, 1, 0, 0, -1, 2},
    {"Srl15", 0x5310, 15, 0x8001, 0, 0, 1, 0, 0, 0, -1, 2},
    {"Srl16", 0x5310, 16, 0x8000, 0, 0, 0, 1, 0, 1, -1, 2},
    {"Srl17", 0x5310, 17, 0x8001, 0, 0, 0, 0, 0, 1, -1, 2},
    // LAD uses EA as a number, flags untouched
    {"LadFFFF", 0x1210, 0xFFFF, 0, 0, 0, 65535, -1, -1, -1, -1, 2},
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
    struct Case {
        const char *name;
        int word;
        int of, sf, zf;
        int nextPr;
    };
    const Case kCases[] = {
        {"JmiTakenWrapsIndex", 0x6112, 0, 1, 0, 4}, {"JmiNotTaken", 0x6112, 0, 0, 0, 2},
        {"JnzTaken", 0x6212, 0, 0, 0, 4},           {"JnzNotTaken", 0x6212, 0, 0, 1, 2},
        {"JzeTaken", 0x6312, 0, 0, 1, 4},           {"JzeNotTaken", 0x6312, 1, 1, 0, 2},
        {"JumpAlways", 0x6412, 1, 1, 1, 4},         {"JplTaken", 0x6512, 1, 0, 0, 4},
        {"JplNotOnZero", 0x6512, 0, 0, 1, 2},       {"JplNotOnMinus", 0x6512, 0, 1, 0, 2},
        {"JovTaken", 0x6612, 1, 0, 0, 4},           {"JovNotTaken", 0x6612, 0, 1, 1, 2},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        comet2 &m = Make();
        m.GR[2] = 0xFFFF; // adr 5 + #FFFF = 4
        m.OF = c.of;
        m.SF = c.sf;
        m.ZF = c.zf;
        EXPECT_EQ(RunAt0(m, c.word, 5), StepResult::Go);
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

TEST_F(Comet2Step, PassesThatChangeNothing) {
    struct Case {
        const char *name;
        int word;
        StepResult result;
        int nextPr;
        int counted;
    };
    const Case kCases[] = {
        {"Nop", 0x0000, StepResult::Go, 1, 1},
        {"BadRegister", 0x1090, StepResult::BadReg, 0, 0},
        {"UndefinedWithHighFieldsIsABadRegister", 0xFF99, StepResult::BadReg, 0, 0},
        {"Undefined", 0x0100, StepResult::UnknownOp, 0, 1},
        {"Code60", 0x6000, StepResult::UnknownOp, 0, 1},
        {"Exit", 0x8800, StepResult::End, 0, 1},
        {"Svc", 0xF000, StepResult::Go, 2, 1},
    };
    for (const auto &c : kCases) {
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
        SCOPED_TRACE(code);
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
