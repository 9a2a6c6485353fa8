// Every op code a byte holds, one clock each with the time machine on: an instruction of the
// machine's table runs, leaves a record and goes back; every other code stops the run as
// undefined and leaves no record. So an instruction whose clock row, recorder or undo is missing,
// or a case the machine runs that the table lacks, fails here under its op code.

#include "TimeMachineFixture.h"

#include "foundation/MachineInstructions.h"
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

std::string Named(int code) {
    const std::u16string_view m = instr::MnemonicOf(code);
    std::string name = m.empty() ? "undefined" : U16ToUtf8(std::u16string(m));
    return name + " #" + std::to_string(code);
}

TEST_F(TimeMachineTest, EveryCodeOfTheTableRunsOnTheClockAndGoesBackAndNoOtherCodeRuns) {
    for (int code = 0; code < op_code::kCodes; ++code) {
        SCOPED_TRACE(Named(code));
        const instr::Instruction *in = instr::Find(code);
        host.Clear();
        MainForm.RbHistory.clear();
        MainForm.SetTMStoppedFlag(0);
        words.assign(200, 0);
        words[0] = instr::Word(code, 1); // GR1, no index; the address word 100 follows
        words[1] = 100;
        Assemble();
        MainForm.AtWork = run_state::kClockRun;
        comet2 &m = *MainForm.mm;
        m.PR = 0;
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
        EXPECT_EQ(MainForm.mm->PR, 0);
    }
}

} // namespace
} // namespace orvanta::test
