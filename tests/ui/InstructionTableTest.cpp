// Every op code a byte holds, one clock each with the time machine on: an instruction of the
// machine's table runs, leaves a record and goes back to the very machine the learner saw before
// it; every other code stops the run as undefined and leaves no record. So an instruction whose
// clock row, recorder or undo is missing or of the wrong family, or a case the machine runs that
// the table lacks, fails here under its op code and the field that was not restored.

#include "TimeMachineFixture.h"
#include "TimeMachineState.h"

#include "foundation/MachineInstructions.h"
#include "support/OpCodeText.h"
#include "ui/RbRecorders.h"

#include <string>

namespace orvanta::test {
namespace {

bool Shown(const std::vector<ScriptedRunHost::Call> &calls, std::u16string_view tag) {
    for (const auto &call : calls) {
        if (call.text.find(tag) != std::u16string::npos)
            return true;
    }
    return false;
}

// The machine before the clock, chosen so that every instruction changes what it may change:
// GR1 (r) and GR2 (index, r2) hold values the instruction replaces, the flags differ from what
// any compare, arithmetic or shift leaves (OF 1 with SF 1 and ZF 0 and FR 2 ...), EA = 100 + 5
// holds an operand ST overwrites, and the stack is half full at call depth 1 with its own word in
// every cell, so PUSH and CALL overwrite a cell, POP and RET read one (a return to address 50).
constexpr int kEa = 105;
constexpr int kSp = comet2::kStackTop - 10;

void SetUpMachine(comet2 &m) {
    for (std::size_t i = 0; i < m.GR.size(); ++i)
        m.GR[i] = 1000 + static_cast<int>(i);
    m.GR[1] = 0x4321;
    m.GR[2] = kEa - 100;
    m.OF = 1;
    m.SF = 1;
    m.ZF = 0;
    m.FR = 2;
    m.memory[kEa] = 0x0F0F;
    for (std::size_t i = 0; i < m.StackArea.size(); ++i)
        m.StackArea[i] = 3000 + static_cast<int>(i);
    m.SP = kSp;
    m.StackArea[comet2::kStackTop - kSp] = 50;
    m.OS = 1;
    m.PR = 0;
}

int FirstDiff(const auto &a, const auto &b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return static_cast<int>(i);
    return -1;
}

// Names each field the undo left different from the machine before the clock.
void ExpectRestored(const MachineState &before, const MachineState &back) {
    for (std::size_t i = 0; i < before.GR.size(); ++i)
        EXPECT_EQ(back.GR[i], before.GR[i]) << "GR" << i << " not restored";
    EXPECT_EQ(back.OF, before.OF) << "OF not restored";
    EXPECT_EQ(back.SF, before.SF) << "SF not restored";
    EXPECT_EQ(back.ZF, before.ZF) << "ZF not restored";
    EXPECT_EQ(back.FR, before.FR) << "FR not restored";
    EXPECT_EQ(back.SP, before.SP) << "SP not restored";
    EXPECT_EQ(back.OS, before.OS) << "OS (call depth) not restored";
    EXPECT_EQ(back.PR, before.PR) << "PR not restored";
    EXPECT_EQ(FirstDiff(back.memory, before.memory), -1) << "memory word not restored";
    EXPECT_EQ(FirstDiff(back.stack, before.stack), -1) << "stack cell not restored";
}

TEST_F(TimeMachineTest, EveryCodeOfTheTableRunsOnTheClockAndGoesBackAndNoOtherCodeRuns) {
    for (int code = 0; code < op_code::kCodes; ++code) {
        SCOPED_TRACE(OpCodeText(code));
        const instr::Instruction *in = instr::Find(code);
        host.Clear();
        MainForm.RbHistory.clear();
        MainForm.SetTMStoppedFlag(0);
        words.assign(200, 0);
        words[0] = instr::Word(code, 1, 2); // GR1; GR2 as r2 or as the index to 100
        words[1] = 100;
        Assemble();
        MainForm.AtWork = run_state::kClockRun;
        comet2 &m = *MainForm.mm;
        SetUpMachine(m);
        const MachineState before = MachineState::Of(m);
        static_cast<void>(m.RunTimer());
        const auto dialogs = Of(Kind::PlainDialog);
        EXPECT_EQ(Shown(dialogs, u"C4122C0B"), in == nullptr) << "the undefined-code stop";
        if (in == nullptr || code == op_code::kExit) {
            // No way back from a code the time machine keeps nothing of.
            EXPECT_EQ(RbFamilyOf(instr::Word(code)), RbFamily::None);
            EXPECT_TRUE(History().empty());
            continue;
        }
        EXPECT_NE(RbFamilyOf(instr::Word(code)), RbFamily::None);
        EXPECT_FALSE(Shown(dialogs, u"E3E28B8D")) << "the time machine stopped";
        ASSERT_EQ(History().size(), 1u);
        EXPECT_EQ(History().back().opCode, instr::Word(code));
        bool undidClock = false;
        EXPECT_EQ(MainForm.OneStepBack(undidClock), 0) << "no undo for the record";
        EXPECT_TRUE(undidClock);
        ASSERT_NE(MainForm.mm, nullptr);
        ExpectRestored(before, MachineState::Of(*MainForm.mm));
    }
}

} // namespace
} // namespace orvanta::test
