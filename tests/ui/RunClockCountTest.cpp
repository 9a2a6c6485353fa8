// The clocks and the time of a run as the learner reads them after each kind of end: the clock
// label counts the instructions the run carried out, and the label, the caption and the end
// notice give the run's one time, written one way.

#include "RunControlFixture.h"

#include <string>

namespace orvanta::test {
namespace {

/// The first line of the clock label: the count and the time.
std::u16string LabelHead(const std::vector<ScriptedRunHost::Call> &labels) {
    if (labels.empty())
        return {};
    const std::u16string &text = labels.back().text;
    return text.substr(0, text.find(u'\n'));
}

TEST_F(RunControlTest, TheClockLabelCountsTheInstructionsCarriedOutAtEveryEnd) {
    struct Case {
        const char *name;
        std::vector<int> program;
        int killAfter; ///< ticks before Kill; 0: the run ends by itself
        int clocks;    ///< the instructions carried out
        std::u16string time;
    };
    const std::vector<Case> cases{
        // LAD GR1,1 three times, RET: the RET that ends the run is the fourth.
        {"RET", {0x1210, 1, 0x1210, 1, 0x1210, 1, 0x8100}, 0, 4, u"40 msec"},
        {"EXIT word", {0x0000, 0x8800}, 0, 2, u"20 msec"},
        // OUT of one character, then RET.
        {"OUT", {0x1210, 7, 0x1220, 8, 0xF000, 0x0002, 0x8100, 'A', 1}, 0, 4, u"40 msec"},
        // The JUMP is done; the pass at 6801 that follows never is.
        {"JUMP beyond memory", {0x6400, 6801}, 0, 1, u"10 msec"},
        // NOP, then a register field of 9 refused before it runs.
        {"register field 9", {0x0000, 0x1090}, 0, 1, u"20 msec"},
        // PUSH and JUMP until the 450th PUSH reaches the lowest SP a run may have.
        {"stack overflow", {0x7000, 0, 0x6400, 0}, 0, 899, u"9.0 seconds"},
        {"Kill", {0x6400, 0}, 5, 5, u"57 msec"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clock.steady = Clock::Duration{0};
        words = c.program;
        window.RunAutoStepActionExecute();
        host.Clear();
        if (c.killAfter > 0) {
            Tick(c.killAfter);
            clock.steady += std::chrono::milliseconds(7); // a while before the learner kills it
            window.KExitActionExecute();
        } else {
            for (int tick = 0; tick < 1000 && MainForm.mm != nullptr; ++tick)
                Tick();
        }
        ASSERT_EQ(MainForm.mm, nullptr);
        EXPECT_EQ(MainForm.GetStepClockKazu(), c.clocks);
        EXPECT_EQ(LabelHead(Of(Kind::ClockLabel)), IntToU16(c.clocks) + u" clocks in " + c.time);
        EXPECT_EQ(Of(Kind::Caption).back().text2, c.time);

        if (c.killAfter > 0)
            continue; // a fast run has no end of its own here
        host.Clear();
        window.RunFastActionExecute();
        ASSERT_NE(MainForm.mm, nullptr);
        EXPECT_EQ(MainForm.mm->ExecKazu, c.clocks);
    }
}

// The end notice of an auto step, and the caption and the notice of a fast run's Esc stop,
// write the time the run's end stamped, as the label and the caption do: 2,260 ms is 2.3
// seconds and 3,390 ms 3.4 seconds everywhere, never cut to 2.2 or 3.3.
TEST_F(RunControlTest, OneRunShowsOneTimeInTheLabelTheCaptionAndTheNotice) {
    words = {0x1210, 1, 0x8100}; // LAD GR1,1; RET
    tickMs = 1130;
    window.RunAutoStepActionExecute();
    host.Clear();
    Tick(2);
    ASSERT_EQ(MainForm.mm, nullptr);
    EXPECT_EQ(LabelHead(Of(Kind::ClockLabel)), u"2 clocks in 2.3 seconds");
    EXPECT_EQ(Of(Kind::Caption).back().text2, u"2.3 seconds");
    EXPECT_EQ(MsgForm.MsgLabel1.Caption(), u"The program has come to an end\nin 2.3 seconds.");

    for (const bool fastest : {false, true}) {
        SCOPED_TRACE(fastest ? "fastest" : "fast");
        MsgForm.FormCreate();
        host.Clear();
        words = {0x6400, 0}; // JUMP 0: only Esc ends it
        // The fast run pumps once before it starts; then each run pumps before every pass, and
        // Esc comes at the run's third pump.
        const int stopAt = fastest ? 3 : 4;
        int pumps = 0;
        host.onPump = [&](int) {
            clock.steady += std::chrono::milliseconds(1130);
            if (++pumps == stopAt)
                MainForm.EscStopFlag = 1;
        };
        fastest ? window.RunRiskyFastMenuItemClick() : window.RunFastActionExecute();
        EXPECT_EQ(MainForm.GetRunTime(), 3390);
        EXPECT_EQ(Of(Kind::Caption).back().text2, u"3.4 seconds");
        EXPECT_EQ(MsgForm.MsgLabel1.Caption(), u"The run was stopped\nafter 3.4 seconds.");
    }
}

} // namespace
} // namespace orvanta::test
