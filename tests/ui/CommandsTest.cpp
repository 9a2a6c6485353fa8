// The window's commands as a learner presses them, on the real assembler and machine: Assemble,
// Auto Step with its clock, One Step, the fast runs with the Esc key, the refusals of the
// rewrite and time-machine commands, and help.

#include "WindowFixture.h"

#include "Comet2/comet2.h"

#include <functional>

namespace orvanta::test {
namespace {

// Colours hold red in the lowest byte, so the value reads as blue, green, red: 0x0000FF is full
// red and 0 is black.
constexpr int kRed = 0x0000FF;

// Used as a sign that the window is idle again: opening a file and finding in files must both be
// enabled, in the menu and on the tool bar, so one control left greyed after a run makes it false.
bool FileItemsOpen(TMForm &f) {
    return f.MenuItemOf(u"FileOpenMenuItem").Enabled() && f.FileOpenToolButton.Enabled() &&
           f.MenuItemOf(u"FindAFileInFilesMenuItem").Enabled() && f.FileInFilesToolButton.Enabled();
}

// Runs all three sources through one window, so each case also shows that nothing of the case
// before it lingers: the error case must replace the clean view. The last part starts a run and
// checks that assembling is then refused.
TEST_F(WindowTest, AssembleShowsTheMemoryViewOrTheErrorsAndNothingDuringARun) {
    struct Case {
        const char *name;
        int lang;
        std::vector<std::string> source;
        std::string label;
        bool errors;
    };
    const Case kCases[] = {
        {"clean", 0, CountDown(), "  アセンブル済み ", false},
        {"clean, English", 1, CountDown(), "  Assembled! ", false},
        {"errors", 0, {"MAIN\tSTART", "\tLAD\tGR9,1", "\tRET", "\tEND"}, "", true},
    };
    TMForm &f = Open();
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        c.lang == 1 ? f.OnMenuItemENUClick() : f.OnMenuItemJPNClick();
        Type(c.source);
        int beeps = 0;
        f.WindowRunHost().beep = [&] { ++beeps; };
        ASSERT_TRUE(f.AssembleAction.Execute());
        EXPECT_EQ(f.StateLabel.Caption(), U(c.label));
        // With errors the message panel takes the whole client area in place of the memory view;
        // without them it stays docked at the right.
        EXPECT_EQ(f.MsgErrorPanel.Align(), c.errors ? TAlign::Client : TAlign::Right);
        EXPECT_EQ(beeps, c.errors ? 1 : 0);
        if (!c.errors) {
            EXPECT_EQ(f.StateLabel.Font().Color, kRed);
            EXPECT_EQ(f.ErrorKazu, 0);
        }
        // The count covers one assembly and does not add up: the second clean case expects 1 again
        // after the first one's 1. A source with errors is expected to take two passes.
        EXPECT_EQ(f.AsmPassCount, c.errors ? 2 : 1);
        // These values are the same with and without errors: assembling leaves the window idle
        // either way, so the learner can correct the source and try again.
        EXPECT_EQ(MainForm.AtWork, 1);
        EXPECT_EQ(MainForm.RunMode, 4);
        EXPECT_EQ(MainForm.BusyFlag, 1);
        EXPECT_EQ(f.GetFormRunMode(), 0);
        EXPECT_TRUE(FileItemsOpen(f));
        EXPECT_FALSE(f.Memo.ReadOnly());
    }
    Type(CountDown());
    ASSERT_TRUE(f.RunAutoStepAction.Execute());
    const auto passes = f.AsmPassCount;
    // Calls the handler itself instead of AssembleAction.Execute(), so the refusal has to come
    // from inside the handler and not from a disabled command. An unchanged pass count and AtWork
    // still at 12 show that the running program was left alone.
    f.AssembleActionExecute(); // F4 while the program runs
    EXPECT_EQ(f.AsmPassCount, passes);
    EXPECT_EQ(MainForm.AtWork, 12);
}

// Assembling clears the editor's Modified mark although the text was never saved, so the question
// at closing cannot rest on that mark alone. Answering No must still let the window close, after
// exactly one box.
TEST_F(WindowTest, ATypedTextNeverWrittenIsAskedAboutAtTheCloseAfterAssembling) {
    TMForm &f = Open();
    Type(CountDown());
    ASSERT_TRUE(f.AssembleAction.Execute());
    EXPECT_FALSE(f.Memo.Modified()); // as assembling leaves it
    // The answer is queued before Close() because the box opens, and needs its answer, while
    // Close() is still running.
    Boxes().ScriptAnswer(MsgBoxAnswer::No);
    EXPECT_TRUE(f.Close());
    const auto calls = Boxes().TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, U("ソースコードが変更されています。\nソースコードを保存しますか？\n「"
                               "はい」 を押すと「上書き保存」をして終了します。"));
}

// Auto Step assembles first and starts the clock only if that succeeds. GR9 is the error here, as
// the registers end at GR7. Execute() still returns true, because the command did run; the refusal
// shows in mode 0, the stopped timer and the error panel.
TEST_F(WindowTest, AutoStepWithErrorsStartsNoClock) {
    TMForm &f = Open();
    Type({"MAIN\tSTART", "\tLAD\tGR9,1", "\tRET", "\tEND"});
    ASSERT_TRUE(f.RunAutoStepAction.Execute());
    EXPECT_EQ(f.GetFormRunMode(), 0);
    EXPECT_FALSE(f.uTimer.Enabled());
    EXPECT_EQ(MainForm.AtWork, 1);
    EXPECT_EQ(f.MsgErrorPanel.Align(), TAlign::Client);
    EXPECT_TRUE(f.RunAutoStepToolButton.Enabled());
}

TEST_F(WindowTest, TheClockRunsACountdownToItsEndShowingEachLine) {
    struct Case {
        const char *name;
        bool followSource;
    };
    for (const Case c : {Case{"source followed", true}, Case{"line scrolled away", false}}) {
        SCOPED_TRACE(c.name);
        TMForm &f = Open();
        f.ScodeCheckBox.SetChecked(c.followSource);
        f.Memo.ReportView(100, 10); // the editor shows lines far below the program
        Type(CountDown());
        f.Memo.SetSelection(0, 0);
        ASSERT_TRUE(f.RunAutoStepAction.Execute());
        EXPECT_EQ(f.GetFormRunMode(), 3);
        EXPECT_TRUE(f.uTimer.Enabled());
        // The lines of the instructions the clock comes to, after the word of START: LAD, LAD,
        // SUBA, JNZ, ... RET.
        const int kNext[] = {1, 2, 3, 4, 3, 4, 3, 4, 5};
        for (const int line : kNext) {
            // The selection is emptied before each tick, so that -1 afterwards proves this tick
            // selected nothing, rather than showing what an earlier one left.
            if (!c.followSource)
                f.Memo.SetSelection(0, 0);
            ASSERT_TRUE(Tick(f.uTimer));
            EXPECT_EQ(SelectedLine(f.Memo), c.followSource ? line : -1);
            if (c.followSource) {
                // From the code: after the leading tab, from the label of line 3.
                EXPECT_EQ(f.Memo.SelStart(), f.Memo.LineStartIndex(line) + (line == 3 ? 0 : 1));
            }
        }
        ASSERT_TRUE(Tick(f.uTimer)); // RET: the end
        EXPECT_FALSE(f.uTimer.Enabled());
        // A stepped run releases its machine when the program ends, so a null mm marks the end
        // here. A fast run differs: its machine can still be read afterwards.
        EXPECT_EQ(MainForm.mm, nullptr);
        EXPECT_EQ(f.GetFormRunMode(), 0);
        EXPECT_TRUE(f.RunAutoStepToolButton.Enabled());
        EXPECT_FALSE(f.RunOneStepToolButton.Enabled());
        EXPECT_TRUE(FileItemsOpen(f));
        EXPECT_TRUE(f.Memo.Focused());
        EXPECT_TRUE(MsgForm.Visible());
    }
}

// The tick box decides only whether the grid scrolls. The selection must move to the row of SP in
// both cases, across columns 1 to 7.
TEST_F(WindowTest, TheStackGridFollowsSpOnlyWhileItsBoxIsTicked) {
    for (const bool follow : {true, false}) {
        SCOPED_TRACE(follow);
        TMForm &f = Open();
        f.StackCheckBox.SetChecked(follow);
        // Starting from the top makes the result plain: 0 afterwards means no scrolling took
        // place, while 498 means row 499 was brought into view with one row above it.
        f.StackStrGrid.SetTopRow(0);
        f.StackStrGrid.ReportVisibleRowCount(5);
        Type(CountDown());
        ASSERT_TRUE(f.RunAutoStepAction.Execute());
        ASSERT_TRUE(Tick(f.uTimer));
        // SP is 65535: row 499, shown from the row above it.
        EXPECT_EQ(f.StackStrGrid.TopRow(), follow ? 498 : 0);
        EXPECT_EQ(f.StackStrGrid.Selection(), (TGridRect{1, 499, 7, 499}));
    }
}

// The "Registers" box of the trace group is only kept in the settings: the register grid shows
// every clock's registers whether it is ticked or not.
TEST_F(WindowTest, TheRegisterGridIsUpToDateWhetherItsBoxIsTickedOrNot) {
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked);
        TMForm &f = Open();
        f.RegCheckBox.SetChecked(ticked);
        Type(CountDown());
        ASSERT_TRUE(f.RunAutoStepAction.Execute());
        // Two clocks: by then LAD GR1,3 has run.
        ASSERT_TRUE(Tick(f.uTimer));
        ASSERT_TRUE(Tick(f.uTimer));
        // GR1 is one row below GR0. The cell is searched for #0003 instead of compared whole,
        // because only the value loaded by LAD GR1,3 matters here.
        const std::u16string gr1 = f.RegAStrGrid.Cell(f.RegIdx.ValCol, f.RegIdx.GR0Row + 1);
        EXPECT_NE(gr1.find(u"#0003"), std::u16string::npos) << U16ToUtf8(gr1);
    }
}

// Follows one stepped run from its pause to its end. AtWork is 12 while the clock runs and 13 in
// the pause; the end by RET must give back everything the run took: the editor, the caret, the
// file items, the label and its blink timer.
TEST_F(WindowTest, OneStepPausesBlinksItsLabelAndEndsLikeAForcedEnd) {
    TMForm &f = Open();
    Type(CountDown());
    // The caret is put in a line the run does not stop at, so finding it there afterwards shows
    // that it was restored and not just left by the last step.
    f.Memo.SetSelection(f.Memo.LineStartIndex(6) + 2, 0); // the caret in "END"
    ASSERT_TRUE(f.RunAutoStepAction.Execute());
    ASSERT_TRUE(f.RunOneStepAction.Execute()); // the first press only pauses
    EXPECT_EQ(MainForm.AtWork, 13);
    // PR is still 0, which proves the first press ran no instruction. The press after it moves PR
    // to 1.
    EXPECT_EQ(MainForm.mm->PR, 0);
    EXPECT_FALSE(f.uTimer.Enabled());
    EXPECT_EQ(f.StateLabel.Caption(), U("  ステップ 実行中(F6) "));
    EXPECT_TRUE(f.StateTimer.Enabled());
    EXPECT_EQ(f.StateTimer.Interval(), 1000);
    for (int i = 0; i < 2; ++i) {
        // The expected colour is worked out before the tick, from the count as it stands: even
        // gives red, odd gives black. The test therefore does not depend on where the global count
        // starts.
        const int colour = StateBlinkCount % 2 == 0 ? kRed : 0;
        ASSERT_TRUE(Tick(f.StateTimer));
        EXPECT_EQ(f.StateLabel.Font().Color, colour);
    }
    // The language is changed in the middle of the pause, so the next step has to write its label
    // in the new language.
    f.OnMenuItemENUClick();
    ASSERT_TRUE(f.RunOneStepAction.Execute());
    EXPECT_EQ(MainForm.mm->PR, 1);
    EXPECT_EQ(f.StateLabel.Caption(), u"     Run one step (F6)");
    EXPECT_EQ(f.GetFormRunMode(), 2);
    // The bound keeps a program that fails to end from hanging the test. The clock test needs ten
    // ticks for this same program, so 20 steps are ample.
    for (int i = 0; i < 20 && MainForm.mm; ++i)
        ASSERT_TRUE(f.RunOneStepAction.Execute());
    EXPECT_EQ(MainForm.mm, nullptr); // RET ended the program
    EXPECT_FALSE(f.Memo.ReadOnly());
    EXPECT_TRUE(f.Memo.Focused());
    EXPECT_EQ(f.Memo.SelStart(), f.Memo.LineStartIndex(6) + 2);
    EXPECT_TRUE(FileItemsOpen(f));
    EXPECT_EQ(f.StateLabel.Caption(), u"");
    EXPECT_FALSE(f.StateTimer.Enabled());
    EXPECT_EQ(f.GetFormRunMode(), 0);
    EXPECT_TRUE(f.RunAutoStepAction.Enabled());
}

// Execute() returns only when the fast run is over, so the look of the window during the run has
// to be read from inside, through the pump hook that the run calls. The values after the return
// are those of an idle window.
TEST_F(WindowTest, AFastRunBlinksWhileItRunsAndEndsIdle) {
    TMForm &f = Open();
    Type(CountDown());
    std::u16string label;
    int interval = 0;
    bool blinking = false;
    f.WindowRunHost().pump = [&] {
        label = f.StateLabel.Caption();
        interval = f.StateTimer.Interval();
        blinking = f.StateTimer.Enabled();
    };
    ASSERT_TRUE(f.RunFastAction.Execute());
    EXPECT_EQ(label, U("  高速実行中 "));
    EXPECT_EQ(interval, 400);
    EXPECT_TRUE(blinking);
    EXPECT_FALSE(f.HaultToolButton.Enabled());
    EXPECT_FALSE(f.StateTimer.Enabled());
    // The blink goes at 400 during a fast run and must be back at 1000 afterwards, the interval
    // the pause of One Step expects.
    EXPECT_EQ(f.StateTimer.Interval(), 1000);
    EXPECT_EQ(f.StateLabel.Caption(), u"");
    EXPECT_EQ(f.GetFormRunMode(), 0);
    // The machine outlives a fast run, so its registers can be read: GR1 has been counted down
    // from 3 to 0.
    EXPECT_EQ(MainForm.mm->GetRegVal(1), 0);
    EXPECT_TRUE(FileItemsOpen(f));
}

// The program never ends by itself, so the pump hook plays the learner: it lets two pumps pass,
// tries three commands on the third and then presses Esc. Execute() can return only because that
// key stops the run.
TEST_F(WindowTest, EscStopsAnEndlessFastRunAndTheCommandsPressedMeanwhileDoNothing) {
    TMForm &f = Open();
    Type(EndlessJump());
    int pumps = 0;
    std::vector<bool> refused;
    f.WindowRunHost().pump = [&] {
        if (++pumps < 3)
            return;
        // F4, F5 and Ctrl+O pressed while the program runs, then Esc.
        refused.push_back(!f.AssembleAction.Execute());
        refused.push_back(!f.RunAutoStepAction.Execute());
        // A menu click returns nothing, unlike Execute(), so the refusal of Ctrl+O is judged by
        // its effects: no new assembly pass and no message box.
        const auto passes = f.AsmPassCount;
        f.MenuItemOf(u"FileOpenMenuItem").Click();
        refused.push_back(f.AsmPassCount == passes && Boxes().Calls().empty());
        // With KeyPreview on, the form receives keys before the focused control does, so Esc works
        // wherever the focus is. It must be on during the run and off again at its end.
        ASSERT_TRUE(f.KeyPreview);
        f.OnFormKeyDown(27, 0);
    };
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok); // the stop by Esc
    ASSERT_TRUE(f.RunFastAction.Execute());
    // Exactly three entries also prove that Esc acted at once: a fourth pump would have added
    // three more.
    EXPECT_EQ(refused, (std::vector<bool>{true, true, true}));
    const auto calls = Boxes().TakeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].caption, U("強制 終了"));
    EXPECT_EQ(MainForm.AtWork, 1);
    EXPECT_EQ(f.GetFormRunMode(), 0);
    EXPECT_FALSE(f.KeyPreview);
}

// Three other ways to stop have to end the run just as Esc in the form does. They share one
// window, so each case also shows that a stopped run leaves it ready for the next.
TEST_F(WindowTest, TheHaltButtonAndTheGridsKeysStopAFastRunToo) {
    struct Case {
        const char *name;
        std::function<void(TMForm &)> press;
    };
    const Case kCases[] = {
        {"halt button", [](TMForm &f) { f.HaultToolButton.Click(); }},
        {"memory grid", [](TMForm &f) { f.MryStrGrid.OnKeyDown(27, 0); }},
        {"register grid", [](TMForm &f) { f.RegAStrGrid.OnKeyDown(27, 0); }},
    };
    TMForm &f = Open();
    Type(EndlessJump());
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        int pumps = 0;
        f.WindowRunHost().pump = [&] {
            // Pressed on the third pump alone, so a single press has to be enough to stop the run.
            if (++pumps == 3)
                c.press(f);
        };
        Boxes().ScriptAnswer(MsgBoxAnswer::Ok); // the stop by Esc
        ASSERT_TRUE(f.RunFastAction.Execute());
        // The halt button too is recorded as a stop by Esc, not as an end of its own kind.
        EXPECT_EQ(MainForm.mm->GetLastRunEnd(), comet2::RunEnd::Esc);
        EXPECT_EQ(MainForm.AtWork, 1);
    }
    // Idle, the Esc key changes nothing.
    f.OnFormKeyDown(27, 0);
    EXPECT_EQ(MainForm.EscStopFlag, 0);
}

TEST_F(WindowTest, TheFastestRunShowsItsOwnLabel) {
    TMForm &f = Open();
    Type(CountDown());
    std::u16string label;
    // The real action is copied first because the replacement has to call it; calling the member
    // itself from inside would call the replacement again without end. The label is read before
    // the run begins, so it must already be set by then.
    const auto run = MainForm.RunActions.assembleAndRunFastWithRisk;
    MainForm.RunActions.assembleAndRunFastWithRisk = [&] {
        label = f.StateLabel.Caption();
        run();
    };
    f.RunRiskyFastMenuItem.Click();
    EXPECT_EQ(label, U("  最速実行中"));
    EXPECT_EQ(f.StateLabel.Caption(), u"");
    EXPECT_EQ(f.GetFormRunMode(), 0);
    EXPECT_EQ(MainForm.mm->GetLastRunEnd(), comet2::RunEnd::End);
}

// Each refusal must explain itself in one box and change nothing. Without a run the two rewrite
// commands refuse; with a paused run but roll-back switched off, the time machine refuses; and in
// that same pause the rewrite dialog does open.
TEST_F(WindowTest, RewritesAndTheTimeMachineExplainWhyTheyCannotStart) {
    TMForm &f = Open();
    f.OnMenuItemENUClick();
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    f.ReWriteRegValMenuItem.Click();
    auto calls = Boxes().TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].caption, u"Note");
    // Only the end of the text is compared. The closing codes differ between the register and the
    // memory command, which shows that each click brought its own message.
    EXPECT_TRUE(calls[0].text.ends_with(u"that you can rewrite it manually. A2600222"));
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    f.ReWriteMryValMenuItem.Click();
    calls = Boxes().TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].text.ends_with(u"6300222"));

    f.OnMenuItemJPNClick();
    Type(CountDown());
    // Roll-back is switched off before the run starts. The refusal then must leave the run as it
    // was, still paused at 13 and in mode 2, with the roll-back box closed.
    MainForm.SetRBonFlag(0);
    ASSERT_TRUE(f.RunAutoStepAction.Execute());
    ASSERT_TRUE(f.RunOneStepAction.Execute());
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    f.RollBackToolButton.Click();
    calls = Boxes().TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].caption, U("もういちど"));
    EXPECT_EQ(MainForm.AtWork, 13);
    EXPECT_EQ(f.GetFormRunMode(), 2);
    EXPECT_FALSE(TMCtrlBoxForm.Visible());
    // Paused, the rewrite commands are open and ask nothing: the dialog comes.
    TestForms().ScriptModal(u"ReWriteRegValForm");
    f.ReWriteRegValMenuItem.Click();
    EXPECT_TRUE(Boxes().TakeCalls().empty());
}

// As the help says: offered while a step run is paused (by One Step, after a step), greyed while
// the auto step runs, refused with a box right after the roll-back box has closed, until the next
// step.
TEST_F(WindowTest, TheRewritesAreOfferedInAPauseButNotRightAfterTheRollBackBox) {
    TMForm &f = Open();
    Type(CountDown());
    MainForm.SetRBonFlag(1);
    // Greyed means the item is disabled and a click brings nothing. Refused means it is enabled
    // but answers with a box. Offered means its dialog opens without any box.
    enum class Offer { Offered, Greyed, Refused };
    struct Moment {
        const char *name;
        std::function<void()> reach;
        Offer offer;
    };
    // The order matters: each step starts from the state the one before it left. The first One
    // Step only pauses the running clock, and the second runs an instruction.
    const Moment moments[] = {
        {"Running", [&f] { ASSERT_TRUE(f.RunAutoStepAction.Execute()); }, Offer::Greyed},
        {"PausedByOneStep", [&f] { ASSERT_TRUE(f.RunOneStepAction.Execute()); }, Offer::Offered},
        {"AfterAStep", [&f] { ASSERT_TRUE(f.RunOneStepAction.Execute()); }, Offer::Offered},
        {"RightAfterTheRollBackBox",
         [&f] {
             f.RollBackToolButton.Click();
             ASSERT_TRUE(TMCtrlBoxForm.Visible());
             TMCtrlBoxForm.Hide();
         },
         Offer::Refused},
        {"AfterTheNextStep", [&f] { ASSERT_TRUE(f.RunOneStepAction.Execute()); }, Offer::Offered},
    };
    for (const Moment &m : moments) {
        SCOPED_TRACE(m.name);
        m.reach();
        // The program must outlast all the moments. Opening the roll-back box from a pause takes
        // two clocks and the two steps one each, four of the ten this countdown lasts.
        ASSERT_NE(MainForm.mm, nullptr);
        for (TMenuItem *item : {&f.ReWriteRegValMenuItem, &f.ReWriteMryValMenuItem}) {
            SCOPED_TRACE(U16ToUtf8(item->Name()));
            EXPECT_EQ(item->Enabled(), m.offer != Offer::Greyed);
            if (m.offer == Offer::Offered) // its dialog comes, closed by its close box
                TestForms().ScriptModal(item == &f.ReWriteRegValMenuItem ? u"ReWriteRegValForm"
                                                                         : u"ReWriteMryForm");
            if (m.offer == Offer::Refused)
                Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
            item->Click();
            EXPECT_EQ(Boxes().TakeCalls().size(), m.offer == Offer::Refused ? 1u : 0u);
        }
    }
    f.KExitActionExecute();
}

// Covers three ways of having no run (none yet, a finished fast run, steps that reached the end),
// each through a different control. The fast run matters because its machine still exists
// afterwards, so a machine alone must not be taken for a run in progress.
TEST_F(WindowTest, RollBackWithoutARunSaysSoInTheWindowsLanguage) {
    TMForm &f = Open();
    Type(CountDown());
    // Auto Step only starts the run; One Step then pauses it and steps until the command is
    // disabled at the end. The bound of 50 guards against a run that never ends.
    const auto stepToTheEnd = [&f] {
        ASSERT_TRUE(f.RunAutoStepAction.Execute());
        for (int i = 0; i < 50 && f.RunOneStepAction.Enabled(); ++i)
            (void)f.RunOneStepAction.Execute();
        ASSERT_EQ(MainForm.mm, nullptr);
    };
    struct Row {
        const char *name;
        bool english;
        std::function<void()> before;
        std::function<void()> rollBack;
    };
    const Row rows[] = {
        {"BeforeARunByTheToolButton", true, [] {}, [&f] { f.RollBackToolButton.Click(); }},
        {"AfterAFastRunByTheMenuItem", false, [&f] { ASSERT_TRUE(f.RunFastAction.Execute()); },
         [&f] { f.ClockCtrlBoxMenuItem.Click(); }},
        {"AfterTheStepsEndedItByThePanelButton", true, stepToTheEnd,
         [&f] { f.RollBackBitBtn.Click(); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        row.english ? f.OnMenuItemENUClick() : f.OnMenuItemJPNClick();
        row.before();
        // Drops any box the preparation brought, so that the count of one below belongs to Roll
        // Back alone.
        Boxes().Clear();
        Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
        row.rollBack();
        const auto calls = Boxes().TakeCalls();
        ASSERT_EQ(calls.size(), 1u);
        if (row.english) {
            EXPECT_EQ(calls[0].caption, u"Roll Back");
            EXPECT_EQ(calls[0].text,
                      u"Roll Back takes a running or paused program back in time.\nNo program is "
                      u"running now. Start one with Run (F5), then start Roll Back again.");
        } else {
            EXPECT_EQ(calls[0].caption, U("ロールバック機能の起動"));
            EXPECT_EQ(calls[0].text,
                      U("ロールバック機能は、実行中または一時停止中のプログラムを過去に戻します。\n"
                        "いまは実行中のプログラムがありません。「実行」（F5）"
                        "でプログラムを実行してから、もう一度起動してください。"));
        }
        EXPECT_FALSE(TMCtrlBoxForm.Visible());
    }
    // With a run, Roll Back opens the box; pressed again while the box holds the run, it says
    // nothing.
    MainForm.SetRBonFlag(1);
    ASSERT_TRUE(f.RunAutoStepAction.Execute());
    f.RollBackToolButton.Click();
    ASSERT_TRUE(TMCtrlBoxForm.Visible());
    f.RollBackToolButton.Click();
    EXPECT_TRUE(Boxes().TakeCalls().empty());
    EXPECT_TRUE(TMCtrlBoxForm.Visible());
}

// The second row starts a run after the first has ended, so each row has to close the box and stop
// its run before the next begins.
TEST_F(WindowTest, OpeningTheRollBackBoxMakesTwoStepsOfTheRun) {
    // The pausing step and the box's own: a running clock is paused and one clock made; a
    // paused run makes two clocks. Backwards can undo each of them.
    struct Row {
        const char *name;
        bool pausedFirst;
        int clocks;
    };
    const Row rows[] = {{"FromARunningAutoStep", false, 1}, {"FromAPause", true, 2}};
    TMForm &f = Open();
    Type(CountDown());
    MainForm.SetRBonFlag(1);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(f.RunAutoStepAction.Execute());
        if (row.pausedFirst) {
            ASSERT_TRUE(f.RunOneStepAction.Execute());
        }
        // The clock total is compared as a difference, so its starting value does not matter. The
        // history is compared as a whole: a new run must start with it empty, and each clock adds
        // one entry.
        const std::int64_t before = MainForm.StepClockKazu;
        f.RollBackToolButton.Click();
        ASSERT_TRUE(TMCtrlBoxForm.Visible());
        EXPECT_EQ(MainForm.StepClockKazu - before, row.clocks);
        EXPECT_EQ(MainForm.RbHistory.size(), static_cast<std::size_t>(row.clocks));
        TMCtrlBoxForm.Hide();
        f.KExitActionExecute();
    }
}

TEST_F(WindowTest, HelpAndTheShellOpenTheirPages) {
    TMForm &f = Open();
    using K = RecordingHelpService::Kind;
    f.HelpToolButton.Click();
    f.MenuItemOf(u"MenuItemHelpGenereal").Click();
    f.MenuItemOf(u"MenuItemHelpENU").Click();
    f.MenuItemOf(u"MenuItemHelpJPN").Click();
    f.HelpContextAction1.Execute();
    f.HelpOnHelp1.Execute();
    // Comparing the whole list checks the order of the six clicks as well, and that none of them
    // opened a second page.
    EXPECT_EQ(help.calls, (std::vector<RecordingHelpService::Call>{
                              {K::Keyword, U("実行"), 0},
                              {K::Contents, u"", 0},
                              {K::Keyword, u"Index of Specifications", 0, Language::English},
                              {K::Keyword, U("ハードウェアの仕様"), 0, Language::Japanese},
                              {K::Context, u"", 40},
                              {K::Keyword, U("はじめに Orvanta"), 0},
                          }));
    f.MenuItemOf(u"MenuItemHtmlHelp").Click();
    f.MenuItemOf(u"OnlineHelpMenuItem").Click();
    // The same menu item is clicked again after the switch to English, and the page must change
    // from the ja folder to the en one.
    f.OnMenuItemENUClick();
    f.MenuItemOf(u"OnlineHelpMenuItem").Click();
    // With no support page named by the build, the support page is the help's table of contents
    // in the window's language.
    EXPECT_EQ(shell.calls, (std::vector<RecordingShellService::Call>{
                               {u"file:///home/user/w/Help_html/index.html", false},
                               {u"file:///home/user/w/Help_html/ja/index.html", true},
                               {u"file:///home/user/w/Help_html/en/index.html", true},
                           }));
}

// The first click has no answer prepared and counts as cancelled, so the editor keeps its font,
// and the second dialog must start from that same font. Once an answer is set, the editor takes
// it.
TEST_F(WindowTest, TheFontDialogStartsWithTheEditorsFontAndGivesItTheAcceptedOne) {
    TMForm &f = Open();
    const TFont before = f.Memo.Font();
    f.MenuItemOf(u"FontMenuItem").Click(); // cancelled
    EXPECT_EQ(f.Memo.Font(), before);
    fonts.answer = TFont{u"Noto Sans Mono", 0, 16, 0, true};
    f.MenuItemOf(u"FontMenuItem").Click();
    ASSERT_EQ(fonts.started.size(), 2u);
    EXPECT_EQ(fonts.started[1], before);
    EXPECT_EQ(f.Memo.Font(), *fonts.answer);
}

TEST_F(WindowTest, TheClockKindFollowsTheItemClicked) {
    TMForm &f = Open();
    struct Case {
        const char16_t *item;
        int kind;
    };
    for (const Case c : {Case{u"StdClockMenuItem", 2}, Case{u"StdChronoMenuItem", 1},
                         Case{u"QueryPerformanceCountMenuItem", 0}}) {
        f.MenuItemOf(c.item).Click();
        EXPECT_EQ(TimeVcl.GetTimeFunction(), c.kind);
        EXPECT_TRUE(f.MenuItemOf(c.item).Checked());
    }
    // The first item clicked must have lost its check mark by now, so the three behave as a choice
    // of one.
    EXPECT_FALSE(f.MenuItemOf(u"StdClockMenuItem").Checked());
}

} // namespace
} // namespace orvanta::test
