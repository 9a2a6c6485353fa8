// What each instruction of the machine's table writes, seen by running it, against its row's
// column; and the step display's register row, for every code a byte holds. A new row that says
// the wrong thing, or a display that loses its register, fails here under its op code.

#include "Comet2/comet2_Step.h"

#include "MachineFixture.h"
#include "foundation/MachineInstructions.h"
#include "support/OpCodeText.h"
#include "support/ScriptedRunHost.h"

#include <array>

namespace orvanta::test {
namespace {

const FastRunTexts kTexts{u"PUSH, test", u"CALL, test"};

/// r is GR3, r2 (the x field) is GR0; the address word is 100, which holds 1.
constexpr int kR = 3;
constexpr int kAdr = 100;
constexpr std::array<int, 8> kGr{1, 0x0202, 0x0303, 0x0F0E, 0x0404, 0x0505, 0x0606, 0x0707};

/// What running an instruction changed.
struct Seen {
    bool grR = false; ///< GR r
    bool otherGr = false;
    bool stored = false;        ///< the word at the address now holds GR r
    int pr = 0;                 ///< PR after it, from 0
    std::array<int, 3> flags{}; ///< OF, SF, ZF after it
};

/// Two flag states an instruction may start from: a zero, and an overflow with a negative value.
struct FlagStart {
    int of, sf, zf;
};
constexpr FlagStart kZeroFlags{0, 0, 1};
constexpr FlagStart kNegativeOverflow{1, 1, 0};

class InstructionWrites : public MachineTest {
protected:
    /// Runs the instruction of `row` once from 0, after a push of 1 for a POP so that the stack
    /// has a word to give.
    Seen Run(const instr::Instruction &row, FlagStart start = kZeroFlags) {
        comet2 &m = Make();
        Seen seen;
        m.max_memory_inFile = 200;
        m.memory[kAdr] = 1;
        if (row.writes == instr::Writes::Pop)
            static_cast<void>(RunAt0(m, instr::Word(op_code::kPush), 1));
        m.GR = kGr;
        m.OF = start.of;
        m.SF = start.sf;
        m.ZF = start.zf;
        static_cast<void>(RunAt0(m, instr::Word(row.code, kR), kAdr));
        seen.flags = {m.OF, m.SF, m.ZF};
        for (std::size_t g = 0; g < kGr.size(); ++g) {
            const bool changed = m.GR[g] != kGr[g];
            (g == static_cast<std::size_t>(kR) ? seen.grR : seen.otherGr) |= changed;
        }
        seen.stored = m.memory[kAdr] == kGr[kR];
        seen.pr = m.PR;
        return seen;
    }

    /// The register row the step display selects for the word at 0.
    int ShownRow(int word) {
        comet2 &m = Make();
        m.max_memory_inFile = 200;
        m.memory[0] = word;
        m.memory[1] = kAdr;
        host.selectedRegRow = -2;
        EXPECT_EQ(m.DspOneStep(0), 0);
        return host.selectedRegRow;
    }

private:
    static StepResult RunAt0(comet2 &m, int word, int adr) {
        m.memory[0] = word;
        m.memory[1] = adr;
        m.PR = 0;
        return m.StepFast(kTexts);
    }
};

TEST_F(InstructionWrites, EveryInstructionWritesGrRExactlyWhenItsRowSaysSo) {
    for (const instr::Instruction &row : instr::kTable) {
        SCOPED_TRACE(OpCodeText(row.code));
        const Seen seen = Run(row);
        EXPECT_EQ(seen.grR, instr::WritesRegister(row.writes));
        EXPECT_FALSE(seen.otherGr);
        EXPECT_EQ(seen.stored, row.writes == instr::Writes::Memory);
    }
}

// An instruction that writes the flags leaves the same flags whatever they were before it; one
// that does not leaves them as they were.
TEST_F(InstructionWrites, EveryInstructionWritesTheFlagsExactlyWhenItsRowSaysSo) {
    using instr::Writes;
    for (const instr::Instruction &row : instr::kTable) {
        SCOPED_TRACE(OpCodeText(row.code));
        const bool writes = row.writes == Writes::Flags || row.writes == Writes::RegAndFlags;
        EXPECT_EQ(Run(row, kZeroFlags).flags == Run(row, kNegativeOverflow).flags, writes);
    }
}

// An instruction that neither jumps, calls, returns nor ends goes on after its own words, as
// many as its row gives the assembler and the memory grid.
TEST_F(InstructionWrites, AnInstructionThatGoesOnStepsOverTheWordsOfItsRow) {
    using instr::Writes;
    for (const instr::Instruction &row : instr::kTable) {
        const bool jumps = row.writes == Writes::Pr && row.code != op_code::kNop;
        if (jumps || row.writes == Writes::Call || row.writes == Writes::Return ||
            row.writes == Writes::End)
            continue;
        SCOPED_TRACE(OpCodeText(row.code));
        EXPECT_EQ(Run(row).pr, row.words);
    }
}

// The display selects the register an instruction loads, computes into or stores (the row of
// GR r), never a compare's, a jump's or the stack's; a word that is no instruction by the rows
// of the chart it stands in: from #01 to #3F and the shifts' #50 to #5F.
TEST_F(InstructionWrites, TheStepDisplaySelectsTheRegisterAnInstructionWritesOrStores) {
    for (int code = 0; code < op_code::kCodes; ++code) {
        SCOPED_TRACE(OpCodeText(code));
        const instr::Instruction *row = instr::Find(code);
        bool shown = (code >= 0x01 && code <= 0x3F) || (code >= 0x50 && code <= 0x5F);
        if (row != nullptr) {
            const Seen seen = Run(*row);
            shown = seen.grR || seen.stored;
        }
        EXPECT_EQ(ShownRow(instr::Word(code, kR)), shown ? kR : -1);
    }
}

} // namespace
} // namespace orvanta::test
