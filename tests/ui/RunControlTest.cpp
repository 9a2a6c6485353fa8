// Auto step, one step, resume and the forced end on a hand-loaded program, pressed and ticked
// the way a learner's clicks and the window's timers would.

#include "RunControlFixture.h"

namespace orvanta::test {
namespace {

const std::u16string kPause = U("一時 停止 -> ステップ実行");

// Sixteen machine clocks and five transfer ticks: six clocks up to the SVC of IN, five IN ticks
// for the length, three characters and the closing, then ten clocks through OUT to RET. The
// transfer ticks do not count in StepClockKazu.
TEST_F(RunControlTest, InOutByTicksMovesTheTextOneClockAtATimeAndEndsAtRet) {
    words = InOutProgram();
    host.inAnswers.push_back(u"ABC");
    window.RunAutoStepActionExecute();
    EXPECT_EQ(MainForm.AtWork, 12);
    EXPECT_EQ(MainForm.MFormRunMode, 3);
    EXPECT_TRUE(AutoStepCommands());

    // NOP, two PUSH and two LAD take words 0 to 8 in five clocks, so the sixth reaches the SVC at
    // 9.
    Tick(5);
    EXPECT_TRUE(Of(Kind::InForm).empty());
    Tick(); // the SVC of IN
    ASSERT_EQ(Of(Kind::InForm).size(), 1u);
    EXPECT_EQ(Of(Kind::Beep).size(), 1u);
    // The two timers trade places. If the machine's clock kept running, the instructions after the
    // SVC would run before BUF is filled.
    EXPECT_FALSE(TimerOn(HostTimer::uTimer));
    EXPECT_TRUE(TimerOn(HostTimer::uIN_Timer));
    EXPECT_EQ(MainForm.OsFlag, 15);

    InTick();
    EXPECT_EQ(Mry(282), 3);
    const std::vector<int> codes{65, 66, 67};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Each tick moves one character to the next word of BUF: 65 to 26, 66 to 27, 67 to 28. The
        // clock label meanwhile counts the characters moved.
        InTick();
        EXPECT_EQ(Mry(26 + static_cast<int>(i)), codes[i]);
        EXPECT_EQ(Of(Kind::ClockLabel).back().text, IntToU16(static_cast<int>(i) + 1) + u" ");
        EXPECT_EQ(Of(Kind::ClockLabel).back().a, 255);
    }
    InTick(); // the closing clock gives the clock back
    EXPECT_EQ(MainForm.OsFlag, 1);
    EXPECT_TRUE(TimerOn(HostTimer::uTimer));
    EXPECT_FALSE(TimerOn(HostTimer::uIN_Timer));

    // Two POP close the IN, then come two PUSH, two LAD, the SVC of OUT and two POP; RET is the
    // tenth.
    Tick(10);
    ASSERT_EQ(Of(Kind::OutForm).size(), 1u);
    EXPECT_EQ(Of(Kind::OutForm)[0].text, u"ABC");
    // 16 ticks of 10 ms; InTick fires its timer without moving the clock, so the transfer adds no
    // time.
    const std::u16string t = MainForm.GetRunTimeText(160);
    const auto captions = Of(Kind::Caption);
    ASSERT_GE(captions.size(), 2u);
    EXPECT_EQ(captions[captions.size() - 2].text, u"End of the programme.");
    EXPECT_EQ(captions[captions.size() - 2].text2, t);
    EXPECT_EQ(captions.back().text, u"End of the programme!");
    EXPECT_EQ(captions.back().text2, t);
    EXPECT_EQ(MsgForm.MsgLabel1.Caption(), u"The program has come to an end\nin " + t + u".");
    EXPECT_EQ(MsgForm.Caption(), u"End of the program");
    EXPECT_EQ(host.timerInterval.at(static_cast<std::size_t>(HostTimer::MsgTimer)), 5000);
    EXPECT_EQ(MainForm.mm, nullptr);
    EXPECT_EQ(MainForm.AtWork, 1);
    EXPECT_EQ(MainForm.RunMode, 3);
    EXPECT_EQ(MainForm.MFormRunMode, 0);
    EXPECT_TRUE(IdleCommands());
    EXPECT_EQ(MainForm.StepClockKazu, 16);
    EXPECT_EQ(MainForm.GetInMacroText(), u"ABC");
}

TEST_F(RunControlTest, InOutByPressesStepsTheTransferAndResumesOnTheRightTimer) {
    words = InOutProgram();
    host.inAnswers.push_back(u"ABC");
    window.RunAutoStepActionExecute();
    window.RunOneStepActionExecute();
    EXPECT_EQ(LastCaption(), kPause);
    window.RunOneStepActionExecute();
    EXPECT_EQ(LastCaption(), U("1 ステップ実行"));
    // Clocks 2 to 6. The first press paused and the second ran clock 1, so this loop ends on the
    // SVC of IN.
    for (int i = 0; i < 5; ++i)
        window.RunOneStepActionExecute();
    EXPECT_EQ(MainForm.OsFlag, 16);
    ASSERT_EQ(Of(Kind::InForm).size(), 1u);

    // One caption a press: the length, three characters and the closing step, the same five steps
    // the timer makes in the test above.
    const std::vector<std::string> inCaptions{"OS： 0 ステップ実行", "OS：ステップ実行 <- 停止",
                                              "OS： 2 ステップ実行", "OS： 3 ステップ実行",
                                              "OS： 3 ステップ実行"};
    for (const auto &expected : inCaptions) {
        window.RunOneStepActionExecute();
        EXPECT_EQ(LastCaption(), U(expected));
    }
    EXPECT_EQ(MainForm.OsFlag, 1);
    EXPECT_EQ(Mry(282), 3);
    window.RunOneStepActionExecute();
    // The machine's count goes on from 6 to 7: the five transfer presses are not in it.
    EXPECT_EQ(LastCaption(), U("7 ステップ実行"));
    // The SVC takes words 9 and 10 and the one-word POP GR2 is at 11, so PR ends at 12.
    EXPECT_EQ(MainForm.mm->PR, 12); // POP GR2 done

    window.RunAutoStepAgainActionExecute();
    EXPECT_EQ(LastCaption(), U("連続実行再開"));
    EXPECT_TRUE(TimerOn(HostTimer::uTimer));
    EXPECT_EQ(MainForm.AtWork, 19);
    window.RunOneStepActionExecute(); // the first press after a resume only pauses
    EXPECT_EQ(LastCaption(), kPause);
    EXPECT_EQ(MainForm.mm->PR, 12);
}

TEST_F(RunControlTest, AgainWhileAnInPendsResumesTheTransferTimer) {
    words = InOutProgram();
    host.inAnswers.push_back(u"AB");
    window.RunAutoStepActionExecute();
    for (int i = 0; i < 7; ++i)
        window.RunOneStepActionExecute(); // pause, then six clocks up to the SVC
    window.RunOneStepActionExecute();     // the length word
    window.RunAutoStepAgainActionExecute();
    // The transfer is still open, so resuming must start uIN_Timer: uTimer would clock the machine
    // past an unfinished IN.
    EXPECT_TRUE(TimerOn(HostTimer::uIN_Timer));
    EXPECT_FALSE(TimerOn(HostTimer::uTimer));
    EXPECT_EQ(MainForm.AtWork, 12);
    // The press before the resume stored the length, so the transfer goes on with the first
    // character and repeats no step.
    InTick();
    EXPECT_EQ(Mry(26), u'A');
}

TEST_F(RunControlTest, AnEndByAPressBeepsWithoutTheEndCaptionAndTheKillAfterItDoesNothing) {
    words = {0x8100};
    window.RunAutoStepActionExecute();
    // The first press pauses; the second runs RET, the one instruction, and ends the run.
    window.RunOneStepActionExecute();
    window.RunOneStepActionExecute();
    EXPECT_EQ(Of(Kind::Beep).size(), 1u);
    for (const auto &c : Of(Kind::Caption)) {
        EXPECT_NE(c.text, u"End of the programme!");
        EXPECT_NE(c.text, u"Termination of the comet2");
    }
    EXPECT_EQ(MainForm.mm, nullptr);
    EXPECT_EQ(MainForm.RunMode, 3); // the Kill that followed found nothing to end
    EXPECT_EQ(MainForm.MFormRunMode, 0);
}

TEST_F(RunControlTest, KillEndsARunningProgramInTheInterfaceLanguageAndNothingWhenIdle) {
    struct Case {
        int lang;
        std::string caption;
    };
    for (const Case &c : {Case{1, "Termination of the comet2"}, Case{0, "強制終了 "}}) {
        SCOPED_TRACE(c.caption);
        form.lang = LanguageOf(c.lang);
        // Both languages share one host, so the calls of the first case must go before the second
        // is checked.
        host.Clear();
        words = {0x6400, 0}; // JUMP 0: runs until ended
        window.RunAutoStepActionExecute();
        Tick(3);
        window.KExitActionExecute();
        const auto captions = Of(Kind::Caption);
        ASSERT_FALSE(captions.empty());
        EXPECT_EQ(captions.back().text, U(c.caption));
        EXPECT_EQ(captions.back().text2, MainForm.GetRunTimeText(30));
        EXPECT_EQ(MainForm.AtWork, 1);
        EXPECT_EQ(MainForm.RunMode, 1);
        EXPECT_TRUE(IdleCommands());
        EXPECT_EQ(MainForm.mm, nullptr);
        EXPECT_FALSE(TimerOn(HostTimer::uTimer));

        host.Clear();
        window.KExitActionExecute(); // idle now
        EXPECT_TRUE(Of(Kind::Caption).empty());
        EXPECT_TRUE(Of(Kind::Beep).empty());
    }
}

TEST_F(RunControlTest, AnAssemblyWithErrorsStartsNoRunAndShowsTheFirstReportedLine) {
    words = {0x8100};
    // Assemble copies this number into AsmErrKazu and ErrorKazu, so the errors exist whatever
    // words holds.
    asmErrors = 2;
    window.RunAutoStepActionExecute(); // the window's assembly refuses the start
    EXPECT_EQ(MainForm.AtWork, 1);
    EXPECT_EQ(MainForm.MFormRunMode, 0);
    EXPECT_FALSE(TimerOn(HostTimer::uTimer));

    // Errors found by the run's own assembly: the error view and the jump to the first line.
    host.msgLineRow = 3;
    // Set by hand to an idle, assembled program and started through MainForm, so that the start
    // gets past the window's refusal above and meets the errors in its own assembly.
    MainForm.AtWork = run_state::kIdle;
    MainForm.RunMode = run_mode::kAssembled;
    MainForm.RunAutoStep();
    EXPECT_EQ(host.msgLineJumps, 3);
    EXPECT_EQ(window.MsgErrorPanel.Align(), TAlign::Client); // the error view
    EXPECT_EQ(MainForm.BusyFlag, 1);
    EXPECT_TRUE(IdleCommands());
    EXPECT_FALSE(host.editorReadOnly);
}

} // namespace
} // namespace orvanta::test

namespace orvanta::test {
namespace {

TEST_F(RunControlTest, TimeMachineHooksSeeEveryRecordedClock) {
    words = InOutProgram();
    host.inAnswers.push_back(u"AB");
    MainForm.bRBonFlag = 1;
    // The hooks below hold references to these locals, so they must not be called once the test
    // has returned.
    int clocks = 0;
    int inLen = 0;
    int inMozi = 0;
    std::vector<std::u16string> outs;
    MainForm.RecordRbAtPR = [&] { return ++clocks != 2; }; // no record for the second clock
    MainForm.RbInLen = [&] { ++inLen; };
    MainForm.RbInMozi = [&] { ++inMozi; };
    MainForm.RbOutRecord = [&](const std::u16string &text) { outs.push_back(text); };
    window.RunAutoStepActionExecute();
    Tick(6);
    // One length, two characters and the closing tick for "AB".
    for (int i = 0; i < 4; ++i)
        InTick();
    Tick(10);
    // The recorder stopped itself at the second clock and was asked no more; the run went on.
    EXPECT_EQ(clocks, 2);
    EXPECT_EQ(MainForm.GetTMStoppedFlag(), 1);
    ASSERT_FALSE(Of(Kind::PlainDialog).empty());
    EXPECT_TRUE(Of(Kind::PlainDialog)[0].text.ends_with(u"The comet2 continues to run. E3E28B8D"));
    // The second clock came before the IN, so these calls all followed the recorder's stop: ending
    // the RecordRbAtPR calls does not silence the other three hooks.
    EXPECT_EQ(inLen, 1);
    EXPECT_EQ(inMozi, 2);
    EXPECT_EQ(outs, std::vector<std::u16string>{u"AB"});
    EXPECT_EQ(MainForm.mm, nullptr);
    EXPECT_EQ(LastCaption(), u"End of the programme!");
}

} // namespace
} // namespace orvanta::test
