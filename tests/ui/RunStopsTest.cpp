// Clocked stops and ends, the fast runs' endings and the Kill pumped during a fast run.

#include "RunControlFixture.h"

namespace orvanta::test {
namespace {

bool Contains(const std::u16string &text, const std::u16string &part) {
    return text.find(part) != std::u16string::npos;
}

// The size check comes first because the sizes are unsigned: with a tail longer than the text the
// subtraction would wrap round and compare would throw.
bool EndsWith(const std::u16string &text, const std::u16string &tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Each program is clocked to the tick before its stop, where the machine must still stand without
// a box, and then one tick further, where box, caption, run time and idle state are checked
// together.
TEST_F(RunControlTest, ClockedStopsEndWithTheStopCaptionAndNoMachine) {
    struct Case {
        const char *name;
        std::vector<int> program;
        // Counts instructions, not words: in the ST row the first two-word store passes at tick 1
        // and the second, which begins at word 2, stops at tick 2.
        int ticks; ///< the tick that stops
        // Only a part of the text, looked for in boxes of both kinds, because some stops speak
        // through a system box and others through a plain dialog.
        std::u16string boxPart;
    };
    const std::vector<Case> cases{
        {"POP underflow", {0x7110, 0x7110}, 2, u"A8C253B6"},
        {"JUMP 6801", {0x6400, 6801}, 1, u"309469DE"},
        {"ST to 6800", {0x1100, 6000, 0x1100, 6800, 0x8100}, 2, u"st511(), mST512"},
        {"undefined code", {0x0000, 0x0100}, 2, u"\nC4122C0B"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host.Clear();
        words = c.program;
        window.RunAutoStepActionExecute();
        Tick(c.ticks - 1);
        ASSERT_NE(MainForm.mm, nullptr);
        EXPECT_TRUE(Of(Kind::SystemBox).empty() && Of(Kind::PlainDialog).empty());
        Tick();
        bool found = false;
        for (const auto &call : host.Calls()) {
            if ((call.kind == Kind::SystemBox || call.kind == Kind::PlainDialog) &&
                Contains(call.text, c.boxPart))
                found = true;
        }
        EXPECT_TRUE(found);
        EXPECT_EQ(LastCaption(), U("実行中止"));
        // A tick counts as 10 ms of run time, so the JUMP row expects the text for 10 and the
        // other rows the text for 20.
        EXPECT_EQ(Of(Kind::Caption).back().text2, MainForm.GetRunTimeText(10 * c.ticks));
        EXPECT_EQ(MainForm.mm, nullptr);
        EXPECT_EQ(MainForm.AtWork, 1);
        EXPECT_TRUE(IdleCommands());
        clock.steady = Clock::Duration{0};
    }
}

TEST_F(RunControlTest, AStoreAt6800ClosesWithTheTimerDialogAndKeepsTheCell) {
    words = {0x1100, 6000, 0x1100, 6800, 0x8100};
    window.RunAutoStepActionExecute();
    // The reference is read again after the stop, so the machine has to outlive RunTimer's -99.
    // After a stop that comes through Tick, MainForm.mm is null.
    comet2 &m = *MainForm.mm;
    // Both stores have 0 in the register field and so write GR0. A value other than 0 would show
    // up at 6800 if the refused store went through.
    m.GR[0] = 0x1234;
    ASSERT_EQ(m.RunTimer(), 0);
    EXPECT_EQ(m.memory[6000], 0x1234);
    EXPECT_TRUE(Of(Kind::SystemBox).empty()); // a store below 6800 is silent
    ASSERT_EQ(m.RunTimer(), -99);
    EXPECT_EQ(m.memory[6800], 0);
    ASSERT_FALSE(Of(Kind::PlainDialog).empty());
    EXPECT_EQ(Of(Kind::PlainDialog).back().text,
              u"An Error has occurred.\n(MaxMemory <= AdrEf)\n\nIt got mTimer disabled.\n"
              u"MsgComet21   EED12035");
    EXPECT_FALSE(TimerOn(HostTimer::uTimer));
    EXPECT_EQ(MainForm.AtWork, 1);
}

TEST_F(RunControlTest, UndefinedCodeShowsTheTerminatedCaptionBeforeTheStop) {
    words = {0x0100};
    window.RunAutoStepActionExecute();
    Tick();
    ASSERT_FALSE(Of(Kind::PlainDialog).empty());
    EXPECT_TRUE(EndsWith(Of(Kind::PlainDialog).back().text, u"\nC4122C0B"));
    // The caption of the stop follows this one, so it is no longer the last and all recorded
    // captions have to be searched.
    bool terminated = false;
    for (const auto &c : Of(Kind::Caption))
        terminated = terminated || (c.text == u"The comet2 is terminated." &&
                                    c.text2 == MainForm.GetRunTimeText(10));
    EXPECT_TRUE(terminated);
}

// The first press of the single step only pauses the clocked run, before word 0 is executed. The
// word written there meanwhile is what the second press runs, so the machine must decode from
// memory at that moment.
TEST_F(RunControlTest, AWordRewrittenWhilePausedIsDecodedAtTheNextPress) {
    words = {0x0000, 0x0000, 0x8100};
    window.RunAutoStepActionExecute();
    window.RunOneStepActionExecute();
    MainForm.mm->memory[0] = 0x1090; // LD with register field 9
    window.RunOneStepActionExecute();
    ASSERT_FALSE(Of(Kind::SystemBox).empty());
    EXPECT_TRUE(Contains(Of(Kind::SystemBox).back().text, u"DF9C8890"));
    EXPECT_EQ(LastCaption(), U("実行中止"));
    EXPECT_EQ(MainForm.mm, nullptr);
}

TEST_F(RunControlTest, ExitEndsTheProgramWithItsNoticeBox) {
    struct Case {
        int lang;
        std::string text;
        std::string caption;
    };
    const std::vector<Case> cases{
        {1,
         "The end of the programme.\nEXIT is a depricated opcode of CASL.\nThe present CASL2 uses "
         "RET in place of EXIT.\nmT357788Z",
         "The end of the programme"},
        {0,
         "プログラムは終端に達しました。\nただし、EXIT は過去のCASLの命令です。\n現在のCASL2では、"
         "RET　命令を使います。\nmT357788Z",
         "実行 終了"},
    };
    for (const Case &c : cases) {
        host.Clear();
        form.lang = LanguageOf(c.lang);
        words = {0x8800};
        window.RunAutoStepActionExecute();
        ASSERT_EQ(MainForm.mm->RunTimer(), -1);
        ASSERT_FALSE(Of(Kind::SystemBox).empty());
        EXPECT_EQ(Of(Kind::SystemBox).back().text, U(c.text));
        EXPECT_EQ(Of(Kind::SystemBox).back().text2, U(c.caption));
        // RunTimer was called directly, so no tick has cleared up after the end; the run is closed
        // here before the next row starts one.
        window.KExitActionExecute();
    }
}

TEST_F(RunControlTest, FastRunsShowTheirNoticeOnlyAfterAnEnd) {
    struct Case {
        bool fastest;
        int lang;
        std::string head;
        std::string tail;
        std::string caption;
    };
    const std::vector<Case> cases{
        {false, 1, "The program has come to an end\nin ", ".", "End of the program"},
        {true, 1, "The program has safely come to an end\nin ", ".", "End of the program"},
        {false, 0, "「高速実行」 は 終了しました。\n",
         " *\nメモリとレジスタの内容を確認してください。", "高速実行 終了"},
    };
    // Each pump of messages moves the clock by 1 ms; for NOP and RET the notice has to report 2
    // ms.
    host.onPump = [this](int) { clock.steady += std::chrono::milliseconds(1); };
    for (const Case &c : cases) {
        form.lang = LanguageOf(c.lang);
        MsgForm.FormCreate();
        words = {0x0000, 0x8100};
        // Row 6600 lies far behind the two words of the program, so the run does not reach this
        // breakpoint. It is there to show that a finished fast run removes the mark from the grid
        // and sets the row back to -1.
        host.SetMryCell(0, 6600, u"BkP");
        MainForm.BreakPointRow = 6600;
        c.fastest ? window.RunRiskyFastMenuItemClick() : window.RunFastActionExecute();
        EXPECT_TRUE(MsgForm.Visible());
        EXPECT_EQ(MsgForm.MsgLabel1.Caption(), U(c.head) + MainForm.GetRunTimeText(2) + U(c.tail));
        EXPECT_EQ(MsgForm.Caption(), U(c.caption));
        EXPECT_EQ(host.GetMryCell(0, 6600), u"");
        EXPECT_EQ(MainForm.BreakPointRow, -1);
        EXPECT_EQ(MainForm.AtWork, 1);
        EXPECT_EQ(MainForm.RunMode, 0);
        EXPECT_EQ(MainForm.MFormRunMode, 0);
    }
    // A stop is no end: its box told the story, no notice follows.
    MsgForm.FormCreate();
    words = {0x0100};
    window.RunFastActionExecute();
    EXPECT_FALSE(MsgForm.Visible());
}

// The presses happen inside the run's own message pump, with the run still on the call stack. An
// accepted command could end or replace the machine under it, so each has to be refused, and
// without a dialog.
TEST_F(RunControlTest, ActionsPumpedDuringAFastRunAreRefused) {
    words = {0x0000, 0x0000, 0x0000, 0x8100};
    comet2 *during = nullptr;
    host.onPump = [&](int) {
        // Stays null if the run never pumped, and the test then fails instead of passing without a
        // single press.
        during = MainForm.mm.get();
        // What the learner presses while the run lets the window handle its messages.
        window.KExitAction.Execute();
        window.RunOneStepAction.Execute();
        window.RunAutoStepAction.Execute();
        window.RunFastAction.Execute();
        window.AssembleAction.Execute();
        window.MenuItemOf(u"FileOpenMenuItem").Click();
        window.RunRiskyFastMenuItem.Click();
        EXPECT_EQ(MainForm.AtWork, 28);
        EXPECT_EQ(MainForm.MFormRunMode, 4);
        EXPECT_TRUE(Of(Kind::PlainDialog).empty());
    };
    window.RunFastActionExecute();
    ASSERT_NE(during, nullptr);
    EXPECT_EQ(MainForm.mm.get(), during); // the machine outlived the pumped presses
    EXPECT_EQ(MainForm.mm->GetLastRunEnd(), comet2::RunEnd::End);
    EXPECT_TRUE(MsgForm.Visible());
}

TEST_F(RunControlTest, TheFastestRunArmsTheEscKeyBeforeItStarts) {
    words = {0x8100};
    // Stands for a request left over from before: if the click did not clear it, the new run would
    // find it and stop.
    MainForm.EscStopFlag = 1;
    bool keyPreviewDuringRun = false;
    MainForm.RunActions.assembleAndRunFastWithRisk = [&] {
        keyPreviewDuringRun = host.keyPreview;
        EXPECT_EQ(MainForm.EscStopFlag, 0);
        FastRun(true);
    };
    window.RunRiskyFastMenuItemClick();
    EXPECT_TRUE(keyPreviewDuringRun);
    EXPECT_FALSE(host.keyPreview);
}

} // namespace
} // namespace orvanta::test

namespace orvanta::test {
namespace {

// RET and Esc both bring up the notice form, an undefined code does not. The ST writes to address
// 100, far beyond its three words, and that alone must not keep the notice away.
TEST_F(RunControlTest, TheFastRunNoticeFollowsTheEndNotTheStoreWarning) {
    struct Case {
        const char *name;
        std::vector<int> program;
        bool esc;
        bool notice;
    };
    const std::vector<Case> cases{
        {"store beyond the program, then RET", {0x1100, 100, 0x8100}, false, true},
        {"Esc in an endless loop", {0x6400, 0}, true, true},
        {"undefined code", {0x0100}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MsgForm.FormCreate();
        words = c.program;
        int pumps = 0;
        host.onPump = [&](int) {
            if (c.esc && ++pumps == 3)
                MainForm.EscStopFlag = 1;
        };
        window.RunFastActionExecute();
        EXPECT_EQ(MsgForm.Visible(), c.notice);
        EXPECT_EQ(MainForm.EscStopFlag, 0);
        EXPECT_EQ(MainForm.AtWork, 1);
    }
}

// The notice of a stop uses the same form as the notice of an end, so only its text and caption
// tell the two apart.
TEST_F(RunControlTest, ARunStoppedByEscIsToldAsAStopNeverAsAnEnd) {
    struct Case {
        const char *name;
        bool fastest;
        int lang;
        std::string head;
        std::string tail;
        std::string caption;
    };
    const std::vector<Case> cases{
        {"fast English", false, 1, "The run was stopped\nafter ", ".", "Program stopped"},
        {"fastest English", true, 1, "The run was stopped\nafter ", ".", "Program stopped"},
        {"fast Japanese", false, 0, "「高速実行」を強制終了しました。\n",
         " *\nメモリとレジスタの内容を確認してください。", "高速実行 強制終了"},
        {"fastest Japanese", true, 0, "「リスク付き最速実行」を強制終了しました。\n",
         " *\nメモリとレジスタの内容を確認してください。", "リスク付き最速実行\u3000強制終了"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        form.lang = LanguageOf(c.lang);
        MsgForm.FormCreate();
        host.Clear();
        words = {0x6400, 0}; // JUMP 0: only a stop ends it
        int pumps = 0;
        host.onPump = [&](int) {
            clock.steady += std::chrono::milliseconds(1);
            if (++pumps == 3)
                MainForm.EscStopFlag = 1;
        };
        c.fastest ? window.RunRiskyFastMenuItemClick() : window.RunFastActionExecute();
        // The stop's box first, then the notice of a stop.
        ASSERT_EQ(Of(Kind::OwnedBox).size(), 1u);
        EXPECT_TRUE(MsgForm.Visible());
        EXPECT_EQ(MsgForm.MsgLabel1.Caption(),
                  U(c.head) + MainForm.GetRunTimeText(MainForm.GetRunTime()) + U(c.tail));
        EXPECT_EQ(MsgForm.Caption(), U(c.caption));
        EXPECT_EQ(MainForm.AtWork, 1);
    }
}

// With the breakpoint on row 0, the first tick runs the NOP at word 0 without pausing and AtWork
// is 12. The second runs the JUMP at word 1, which leads back to 0, and AtWork turns to 13. A
// check before the first instruction as well would keep the run from ever leaving its start.
TEST_F(RunControlTest, ABreakPointOnTheFirstInstructionPausesOnlyWhenReachedAgain) {
    words = {0x0000, 0x6400, 0}; // NOP; JUMP 0
    window.RunAutoStepActionExecute();
    ASSERT_EQ(MainForm.ClickMryStrGridMF(0, 0), -1); // running: the grid takes no clicks
    window.KExitActionExecute();
    ASSERT_EQ(MainForm.ClickMryStrGridMF(0, 0), 0);
    window.RunAutoStepActionExecute();
    Tick();
    EXPECT_EQ(MainForm.AtWork, 12);
    EXPECT_TRUE(TimerOn(HostTimer::uTimer));
    Tick(); // the JUMP lands on the breakpoint
    EXPECT_EQ(MainForm.AtWork, 13);
    EXPECT_EQ(LastCaption(), U("ブレイクポイント"));
}

} // namespace
} // namespace orvanta::test
