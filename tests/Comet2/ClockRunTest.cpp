// The clock run on hand-loaded words, one RunTimer call per clock as the timer and One Step make
// them: what an instruction leaves past its own registers, by the rows the fast loops are held
// to (RunLoopsSameMachineTest.cpp).
#include "RunLoopsFixture.h"

#include "InstructionCases.h"

#include <string>

namespace orvanta::test {
namespace {

/// Clocks from PR 0 until one ends or stops the run; what the last one gave.
int ClockToTheEnd(comet2 &m) {
    int rc = 0;
    for (int clocks = 0; clocks < 20 && rc == 0; ++clocks)
        rc = m.RunTimer();
    return rc;
}

// The clock run stores silently below 6800, beyond the programs too; its pushes and calls lower
// the lowest SP the window keeps; RET takes the 16-bit address from a negative stack word.
TEST_F(RunLoopsTest, TheClockRunLeavesWhatTheRulesSayPastTheRegisters) {
    for (const RunCase &c : kRunCases) {
        SCOPED_TRACE(c.name);
        comet2 &m = MakeRunCase(c);
        m.PR = 0;
        MainForm.AtWork = run_state::kClockRun;

        EXPECT_EQ(ClockToTheEnd(m), c.prStop ? -99 : -1);
        EXPECT_EQ(m.PR, c.pr);
        EXPECT_EQ(m.SP, c.spAfter);
        EXPECT_EQ(MainForm.GetMinStackPointer(), c.lowestSp);
        EXPECT_EQ(m.St511Kazu, 0);
        if (c.storedAt >= 0) {
            EXPECT_EQ(m.memory[static_cast<std::size_t>(c.storedAt)], kRunCaseGr1);
        }
        const auto boxes = Of(Kind::SystemBox);
        if (c.prStop) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].text.find(u"Address: #8002 = 32770 (Decimal Nr)"),
                      std::u16string::npos)
                << U16ToUtf8(boxes[0].text);
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
}

} // namespace
} // namespace orvanta::test
