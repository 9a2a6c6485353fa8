// The run's own windows on the real assembler and machine: the IN window's text reaching memory
// clock by clock, its counter, limit and keys; the OUT window; the end notice and its timer.

#include "HelpTables.h"
#include "WindowFixture.h"

#include "support/PlacedModalsHost.h"

#include "Comet2/comet2.h"
#include "platform/FormHost.h"
#include "platform/MessageBox.h"
#include "platform/components/TApplication.h"
#include "ui/TInForm.h"
#include "ui/TOutForm1.h"
#include "ui/TRollBackSetteiForm.h"

#include <string>

namespace orvanta::test {
namespace {

using Step = ScriptedFormHost::Step;

/// A step on the IN window.
Step OnIn(std::function<void(TInForm &)> step) {
    // The cast is unchecked: such a step belongs only in a script for "InForm", since it treats
    // whatever form it is given as the IN window.
    return [step = std::move(step)](TForm &f) { step(static_cast<TInForm &>(f)); };
}
Step OnOut(std::function<void(TOutForm1 &)> step) {
    return [step = std::move(step)](TForm &f) { step(static_cast<TOutForm1 &>(f)); };
}

/// The learner types `text` over the selection and presses a key.
Step TypeAndPress(std::u16string text, int key) {
    // The order follows a real entry: the text is in the edit first, then the key-up handler
    // brings the counter up to date, and only then comes the key that may close the window.
    return OnIn([text = std::move(text), key](TInForm &in) {
        in.InEdit.ReportText(text);
        in.InEditKeyUp();
        (void)in.PressKey(key);
    });
}

// Adds a form host that runs scripted steps on modal windows. A script has to be placed before the
// command that opens its window, because the steps run while that command is still executing;
// PendingScripts then tells whether the expected windows really came.
class RunWindowsTest : public WindowTest {
protected:
    RunWindowsTest() : formsSlot_(forms) {}

    // The code in front of BUF takes words 0 to 25, so BUF is at 26 and, after its 256 words, LEN
    // is at 26 + 256 = 282. The tests read these addresses directly; an instruction added here
    // would move them.
    static std::vector<std::string> InOut() {
        return {"MAIN\tSTART",  "\tIN\tBUF,LEN", "\tOUT\tBUF,LEN", "\tRET",
                "BUF\tDS\t256", "LEN\tDS\t1",    "\tEND"};
    }
    int Mry(int address) const { return MainForm.mm->GetMryVal(address); }
    /// Ticks of the clock until the IN transfer has the clock; false when it never does.
    bool TickToTheIn(TMForm &f) {
        // The limit of 20 ticks turns a run that never gets to IN into a failed test instead of an
        // endless loop.
        for (int i = 0; i < 20 && !f.uIN_Timer.Enabled(); ++i)
            (void)Tick(f.uTimer);
        return f.uIN_Timer.Enabled();
    }

    PlacedModalsHost forms;

private:
    // Declared after forms because it is built from it. Members are destroyed in reverse order, so
    // the slot goes before the host it refers to.
    ScopedService<FormHost> formsSlot_;
};

// Follows one text through the whole run: typed in the IN window, moved to memory by uIN_Timer,
// shown by OUT, and offered again as the preset of the next run's IN window.
TEST_F(RunWindowsTest, InByTicksStoresTheTypedTextAndTheNextWindowOffersIt) {
    TMForm &f = Open();
    // Top 30 and height 650 put the OUT window at 30 + 650 / 5 = 160.
    f.Bounds = {40, 30, 1000, 650};
    MainForm.SetInMacroText(u"old");
    Type(InOut());
    forms.ScriptModal(u"InForm", {OnIn([](TInForm &in) {
                                      // The preset all selected in the edit, which has the keys.
                                      EXPECT_EQ(in.InEdit.Text(), u"old");
                                      EXPECT_EQ(in.InEdit.SelLength(), 3);
                                      EXPECT_TRUE(in.InEdit.Focused());
                                      EXPECT_EQ(in.Caption(),
                                                U("COMET2    IN マクロ命令による入力要求"));
                                      EXPECT_EQ(in.OkButton.Caption(), U("入力する"));
                                      EXPECT_EQ(in.FormStyle(), TFormStyle::fsStayOnTop);
                                      EXPECT_EQ(in.ClientWidth(), 479);
                                      EXPECT_EQ(in.ClientHeight(), 221);
                                  }),
                                  TypeAndPress(u"ABC", vkReturn)});
    forms.ScriptModal(u"OutForm1", {OnOut([&f](TOutForm1 &out) {
                          EXPECT_EQ(out.MemoOut.Lines(), std::vector<std::u16string>{u"ABC"});
                          EXPECT_TRUE(out.MemoOut.ReadOnly());
                          EXPECT_EQ(out.Top(), f.Bounds.Top + f.Bounds.Height / 5);
                          out.OkButton1.Click();
                      })});
    ASSERT_TRUE(f.RunAutoStepAction.Execute());
    ASSERT_TRUE(TickToTheIn(f));
    EXPECT_EQ(forms.PendingScripts(), 1u); // the IN window came and went
    // Five ticks are enough to write the three characters, one to a word from 26 on, and the
    // length 3, and to switch the transfer's clock off.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(Tick(f.uIN_Timer));
    EXPECT_EQ(Mry(282), 3);
    EXPECT_EQ(Mry(26), 65);
    EXPECT_EQ(Mry(27), 66);
    EXPECT_EQ(Mry(28), 67);
    EXPECT_FALSE(f.uIN_Timer.Enabled());
    // uTimer takes over again for OUT and RET. The memory had to be read before this loop, since
    // the end of the run drops the machine.
    for (int i = 0; i < 20 && MainForm.mm; ++i)
        (void)Tick(f.uTimer);
    EXPECT_EQ(forms.PendingScripts(), 0u);
    EXPECT_EQ(MainForm.mm, nullptr);

    // The end notice: up without waiting, gone at one tick of its timer.
    EXPECT_TRUE(MsgForm.Visible());
    EXPECT_TRUE(f.MsgTimer.Enabled());
    ASSERT_TRUE(Tick(f.MsgTimer));
    EXPECT_FALSE(MsgForm.Visible());
    EXPECT_FALSE(f.MsgTimer.Enabled());

    forms.ScriptModal(u"InForm", {OnIn([](TInForm &in) {
                          EXPECT_EQ(in.InEdit.Text(), u"ABC");
                          EXPECT_EQ(in.InEdit.SelLength(), 3);
                      })});
    ASSERT_TRUE(f.RunAutoStepAction.Execute());
    ASSERT_TRUE(TickToTheIn(f));
}

// Each row is a fast run, so the IN window opens and closes inside the one Execute. OK lets 256 of
// the 300 characters through and the run goes on to OUT; Esc and the close box leave 0 in LEN and
// end it.
TEST_F(RunWindowsTest, TheFastRunsInTakesAtMost256AndEscSendsNothingAndEndsTheRun) {
    TMForm &f = Open();
    f.OnMenuItemENUClick();
    Type(InOut());
    struct Case {
        const char *name;
        std::u16string preset;
        Step step;
        int length;
        // Empty for a run without the note on the cut text; the text of the box that tells of a
        // stop is not compared.
        std::u16string box;
        comet2::RunEnd end;
    };
    const std::u16string longText(300, u'x');
    const std::vector<Case> cases{
        {"300 and OK", longText, OnIn([](TInForm &in) { in.OkButton.Click(); }), 256,
         u"Note:\nYour input character length is 300.\nIf the input data exceeds 256 "
         u"characters, \nthe excess characters are ignored. Spec. 2.4 (1)",
         comet2::RunEnd::End},
        {"Esc", u"ABC", OnIn([](TInForm &in) { (void)in.PressKey(vkEscape); }), 0, u"",
         comet2::RunEnd::Esc},
        {"title bar", u"ABC", OnIn([](TInForm &in) { (void)in.Close(); }), 0, u"",
         comet2::RunEnd::Esc},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MainForm.SetInMacroText(c.preset);
        forms.ScriptModal(u"InForm", {c.step});
        // Only a run that goes on reaches OUT. A script placed for the other rows would stay
        // pending and fail the count below.
        if (c.end == comet2::RunEnd::End) {
            forms.ScriptModal(u"OutForm1", {OnOut([](TOutForm1 &out) {
                                  EXPECT_EQ(out.Caption(),
                                            u"OS: Output Display by OUT macro instruction.");
                                  (void)out.PressKey(vkReturn);
                              })});
        }
        // The note on the cut text, or the box that tells why the run stopped.
        Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
        ASSERT_TRUE(f.RunFastAction.Execute());
        ASSERT_NE(MainForm.mm, nullptr);
        // OK lets the run go on; Esc and the close box end it before the OUT.
        EXPECT_EQ(MainForm.mm->GetLastRunEnd(), c.end);
        EXPECT_EQ(Mry(282), c.length);
        EXPECT_EQ(forms.PendingScripts(), 0u);
        const auto calls = Boxes().TakeCalls();
        const bool noted = !calls.empty() && calls[0].text.starts_with(u"Note:");
        EXPECT_EQ(noted, !c.box.empty());
        if (noted) {
            EXPECT_EQ(calls[0].text, c.box);
        }
        EXPECT_TRUE(MsgForm.Visible());
        EXPECT_EQ(MsgForm.MsgLabel2.Caption(), u"This message box closes automatically. **");
        MsgForm.MsgTimerTimer();
    }
}

// The IN window offers the text the last IN took: after a window closed without Input (by its
// close box or Esc) that is the empty text, so the next window starts empty, as the IN window's
// page of each language says.
TEST_F(RunWindowsTest, AnInWindowClosedWithoutInputLeavesTheNextOneEmptyAsItsPageSays) {
    TMForm &f = Open();
    Type(InOut());
    const Step kCloses[] = {OnIn([](TInForm &in) { (void)in.Close(); }),
                            OnIn([](TInForm &in) { (void)in.PressKey(vkEscape); })};
    for (const Step &close : kCloses) {
        MainForm.SetInMacroText(u"ABC");
        // Starts as a word the window is not expected to offer, so that a second window that never
        // opened is not taken for an empty one.
        std::u16string offered = u"unset";
        forms.ScriptModal(u"InForm", {close});
        forms.ScriptModal(u"InForm", {OnIn([&offered](TInForm &in) {
                              offered = in.InEdit.Text();
                              (void)in.Close();
                          })});
        // The scripts are used in the order they were placed: the first run closes the window in
        // the way under test, the second reads what is offered and closes it too, so both runs
        // stop with a box.
        for (int run = 0; run < 2; ++run) {
            Boxes().ScriptAnswer(MsgBoxAnswer::Ok); // the run stopped from the IN window
            ASSERT_TRUE(f.RunFastAction.Execute());
            (void)Boxes().TakeCalls();
            MsgForm.MsgTimerTimer();
        }
        EXPECT_EQ(forms.PendingScripts(), 0u);
        EXPECT_EQ(offered, u"");
    }
    struct Words {
        const char *language;
        const char *empty;
    };
    // The page of each language must contain this wording literally, so a change to the sentence
    // on the page needs the same change here.
    for (const Words &w :
         {Words{"en", "the next box starts empty"}, Words{"ja", "次の入力欄も空で始まります"}}) {
        SCOPED_TRACE(w.language);
        const std::string use = Shown(HelpPage(w.language, "input-window.html"));
        EXPECT_NE(use.find(w.empty), std::string::npos);
    }
}

// The two handlers word the count differently. After a key, English uses the singular for 0 and 1
// and the plural for 3; after the mouse, 1 takes the plural as well and an empty edit gives an
// empty label.
TEST_F(RunWindowsTest, TheInWindowsCounterTextsAndHelpFollowItsLanguage) {
    struct Case {
        int lang;
        const char16_t *text;
        bool byMouse;
        const char *counter;
    };
    const Case cases[] = {
        {1, u"ABC", false, "3 letters input"},
        {1, u"A", false, "1 charcter input"},
        {1, u"", false, "0 charcter input"},
        {0, u"ABC", false, "3 文字入力"},
        {1, u"A", true, "1 letters input"},
        {0, u"AB", true, "2 文字入力"},
        {1, u"", true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.counter);
        // A new window for each row, so that a label left by the row before cannot satisfy or
        // spoil the check, above all the one that expects an empty label.
        TInForm in(LanguageOf(c.lang));
        in.Create();
        in.InEdit.ReportText(c.text);
        c.byMouse ? in.InEditMouseUp() : in.InEditKeyUp();
        EXPECT_EQ(in.WMojiKazuLabel.Caption(), U(c.counter));
    }
    TInForm en(Language::English);
    en.Create();
    EXPECT_EQ(en.Caption(), u"COMET2: Input call by IN macro instruction.");
    EXPECT_EQ(en.OkButton.Caption(), u"Input");
    EXPECT_EQ(en.HelpButton.Caption(), u"&Help");
    // This limit does not shorten a preset: in the fast run's test all 300 characters count as
    // input, and a note tells of the cut.
    EXPECT_EQ(en.InEdit.MaxLength(), 256);
    en.InEdit.SetText(u"HELLO");
    en.InEdit.SetSelection(2, 0);
    en.InEdit.OnDblClick();
    EXPECT_EQ(en.InEdit.SelStart(), 0);
    EXPECT_EQ(en.InEdit.SelLength(), 5);

    TOutForm1 outJa(Language::Japanese);
    outJa.Create();
    EXPECT_EQ(outJa.Caption(), U("Orvanta's COMET2     OUT マクロ命令 による出力"));
    EXPECT_EQ(outJa.MemoOut.Hint(), U("OS からの出力命令による出力"));
    outJa.SetOutText(u"XYZ");
    EXPECT_EQ(outJa.OutNoteLabel.Caption(), u"");

    help.calls.clear();
    en.HelpButton.Click();
    outJa.HelpButton1.Click();
    EXPECT_EQ(help.calls, (std::vector<RecordingHelpService::Call>{
                              {RecordingHelpService::Kind::Context, u"", 142},
                              {RecordingHelpService::Kind::Context, u"", 144}}));
    EXPECT_EQ(en.HelpContext(), 142);
    EXPECT_EQ(outJa.HelpContext(), 144);
}

// The checks sit inside a scripted step that would simply not run if no window came up, hence the
// flag. Enter is pressed with text in the edit, yet GetInText stays empty because OK is disabled.
TEST_F(RunWindowsTest, TheReminderOfAnInGoneBackOverCannotBeSent) {
    Open();
    bool seen = false;
    forms.ScriptModal(u"InForm", {OnIn([&seen](TInForm &in) {
                          seen = true;
                          EXPECT_FALSE(in.OkButton.Enabled());
                          EXPECT_FALSE(in.HelpButton.Enabled());
                          EXPECT_EQ(in.Label1.Caption(), u"only back");
                          EXPECT_EQ(in.Label1.Font().Color, 0xFF0000);
                          EXPECT_EQ(in.InEdit.Text(), u"ABC");
                          (void)in.PressKey(vkReturn); // OK is closed: Enter sends nothing
                          EXPECT_EQ(in.GetInText(), u"");
                      })});
    ShowInReminder(u"ABC", u"only back", Language::Japanese);
    EXPECT_TRUE(seen);
}

// The timer has to go off and on again to count the 5000 anew; left running, it would close the
// second notice at the time set for the first.
TEST_F(RunWindowsTest, ASecondNoticeRestartsTheTimersCount) {
    TMForm &f = Open();
    std::vector<bool> states;
    f.MsgTimer.OnChanged = [&states](TComponent &c) { states.push_back(c.Enabled()); };
    MsgForm.ShowAutoCloseMsg(u"one", u"c", 5000);
    states.clear();
    MsgForm.ShowAutoCloseMsg(u"two", u"c", 5000);
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
    EXPECT_EQ(MsgForm.MsgLabel1.Caption(), u"two");
    MsgForm.OkBitBtn.Click();
    EXPECT_FALSE(MsgForm.Visible());
    EXPECT_FALSE(f.MsgTimer.Enabled());
    // The handler holds a reference to the local vector, while the timer belongs to the form and
    // is still there after the test body.
    f.MsgTimer.OnChanged = nullptr;
}

// The click on the roll back button runs two instructions and Backwards takes back the second. The
// one-word NOP stays done, so PR must be pr + 1 and not pr, while the registers are as before,
// since NOP changes none.
TEST_F(RunWindowsTest, TheControlBoxStaysOnTopAndHoldsTheStepCommandsWhileItIsUp) {
    TMForm &f = Open();
    f.OnMenuItemENUClick();
    Type(CountDown());
    ASSERT_TRUE(f.RunAutoStepAction.Execute());
    ASSERT_TRUE(f.RunOneStepAction.Execute()); // paused after the first clocks
    // The general registers' rows of the register grid, below the PR row.
    const auto registers = [&f] {
        std::vector<std::u16string> rows;
        for (int r = 1; r <= 8; ++r) {
            std::u16string row;
            for (int c = 0; c < f.RegAStrGrid.ColCount(); ++c)
                row += f.RegAStrGrid.Cell(c, r) + u"|";
            rows.push_back(row);
        }
        return rows;
    };
    const comet2 &m = *MainForm.mm;
    const auto gr = m.GR;
    const int pr = m.PR;
    const auto rows = registers();
    (void)forms.TakeEvents();
    f.RollBackBitBtnClick(); // the NOP and LAD GR1,3, then the box
    ASSERT_NE(MainForm.mm, nullptr);
    ASSERT_NE(m.PR, pr);
    EXPECT_NE(registers(), rows);
    EXPECT_TRUE(TMCtrlBoxForm.Visible());
    EXPECT_EQ(TMCtrlBoxForm.FormStyle(), TFormStyle::fsStayOnTop);
    // Exactly one event is expected: the box is shown once, and the test goes on while it is up.
    EXPECT_EQ(forms.TakeEvents(), (std::vector<ScriptedFormHost::Event>{
                                      {ScriptedFormHost::Kind::Shown, u"TMCtrlBoxForm"}}));

    TMCtrlBoxForm.TimeGoesBackBitBtn.Click();
    EXPECT_EQ(TMCtrlBoxForm.BackwardStepLabel.Caption(), u"-1");
    EXPECT_EQ(m.GR, gr); // LAD GR1,3 undone
    EXPECT_EQ(m.PR, pr + 1);
    EXPECT_EQ(registers(), rows);                     // and shown as they were
    EXPECT_FALSE(f.RunOneStepAction.Execute());       // F6
    EXPECT_FALSE(f.RunAutoStepAgainAction.Execute()); // F7

    // The mouse over Backwards: both status bars explain it.
    Application().SetHint(TMCtrlBoxForm.TimeGoesBackBitBtn.Hint());
    EXPECT_EQ(f.StatusBar2.SimpleText(), u"Go backwards one clock cycle.");
    EXPECT_EQ(TMCtrlBoxForm.StatusBar1.SimpleText(), u"Go backwards one clock cycle.");
    Application().SetHint(u"");

    EXPECT_TRUE(TMCtrlBoxForm.Close());
    EXPECT_FALSE(TMCtrlBoxForm.Visible());
    // Closing the box gives the single step back, while RunAutoStepAgainAction stays disabled.
    EXPECT_FALSE(f.RunAutoStepAgainAction.Enabled());
    EXPECT_TRUE(f.RunOneStepAction.Execute()); // LAD GR1,3 once more
    EXPECT_EQ(m.GR[1], 3);
}

// Whatever ends the run, the box has to go with it and the window has to return to the same idle
// state. The rows share one window, so a state left behind by one would also reach the next.
TEST_F(RunWindowsTest, TheControlBoxGoesWithItsRunWhicheverWayTheRunEnds) {
    struct Case {
        const char *name;
        std::vector<std::string> program;
        bool forced;  ///< F9; else Forwards until the program ends or stops
        bool stopBox; ///< the machine stops the run with its box
    };
    const std::vector<Case> cases{
        {"F9", CountDown(), true, false},
        {"Forwards to RET", CountDown(), false, false},
        {"Forwards into a stop",
         {"MAIN\tSTART", "\tPOP\tGR1", "\tPOP\tGR2", "\tRET", "\tEND"},
         false,
         true},
    };
    TMForm &f = Open();
    MainForm.SetRBonFlag(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Type(c.program);
        ASSERT_TRUE(f.RunAutoStepAction.Execute());
        f.RollBackBitBtnClick();
        ASSERT_TRUE(TMCtrlBoxForm.Visible());
        if (c.stopBox)
            Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
        if (c.forced) {
            ASSERT_TRUE(f.KExitAction.Execute());
        } else {
            // Clicks until the machine is gone, at most 20 times; the assertion that follows
            // catches a run that did not end.
            for (int i = 0; i < 20 && MainForm.mm; ++i)
                TMCtrlBoxForm.TimeGoesForwardBitBtn.Click();
        }
        ASSERT_EQ(MainForm.mm, nullptr);
        EXPECT_FALSE(TMCtrlBoxForm.Visible());
        // The window is idle as after a forced end: nothing blinks, the files open again.
        EXPECT_EQ(MainForm.AtWork, 1);
        EXPECT_EQ(f.GetFormRunMode(), 0);
        EXPECT_EQ(f.StateLabel.Caption(), u"");
        EXPECT_FALSE(f.StateTimer.Enabled());
        EXPECT_FALSE(f.uTimer.Enabled());
        EXPECT_TRUE(f.FileOpenToolButton.Enabled());
        EXPECT_FALSE(f.Memo.ReadOnly());
        Boxes().Clear();
    }
    // The next run starts without the box; its keys cannot reach the new run.
    ASSERT_TRUE(f.RunAutoStepAction.Execute());
    EXPECT_FALSE(TMCtrlBoxForm.Visible());
    f.KExitActionExecute();
}

// OK brings the new value to both the store and the main form, Cancel to neither, and during a run
// the dialog does not open at all.
TEST_F(RunWindowsTest, TheSettingsDialogShowsTheStoredChoiceAndOkWritesTheNewOne) {
    TMForm &f = Open();
    MainForm.ReadRbSettings(); // an empty store: power on, 100
    RecordingHelpService::Call helpCall{RecordingHelpService::Kind::Context, u"", 74};
    // Both steps act on the same opened dialog, one after the other: the first checks and chooses,
    // the second presses OK.
    forms.ScriptModal(
        u"RollBackSetteiForm",
        {[](TForm &dialog) {
             auto &d = static_cast<TRollBackSetteiForm &>(dialog);
             EXPECT_TRUE(d.OnRadioButton.Checked());
             EXPECT_TRUE(d.Rb1RadioButton.Checked());
             EXPECT_EQ(d.Rb1RadioButton.Caption(), u"100 (Recommended)");
             EXPECT_TRUE(d.RbKazuSetGroupBox.Visible());
             d.HelpBitBtn.Click();
             d.OffRadioButton.MouseDown();
             EXPECT_FALSE(d.RbKazuSetGroupBox.Visible());
             d.OnRadioButton.MouseDown();
             EXPECT_TRUE(d.RbKazuSetGroupBox.Visible());
             d.Rb2RadioButton.Click();
         },
         [](TForm &dialog) { static_cast<TRollBackSetteiForm &>(dialog).OkBitBtn.Click(); }});
    f.OnClockCtrlBoxSetteiMenuItemClick();
    EXPECT_EQ(forms.PendingScripts(), 0u);
    EXPECT_EQ(store.ReadString(u"TimeGoesBack", u"bRBonFlag", u""), u"1");
    EXPECT_EQ(store.ReadString(u"TimeGoesBack", u"MaxRBKazu", u""), u"1000");
    EXPECT_EQ(MainForm.GetMaxRBKazu(), 1000);
    EXPECT_EQ(help.calls, std::vector<RecordingHelpService::Call>{helpCall});

    // Cancel writes nothing; the dialog is refused while a run is under way.
    store.WriteString(u"TimeGoesBack", u"MaxRBKazu", u"10");
    forms.ScriptModal(u"RollBackSetteiForm", {[](TForm &dialog) {
                          auto &d = static_cast<TRollBackSetteiForm &>(dialog);
                          d.Rb3RadioButton.Click();
                          d.CancelBitBtn.Click();
                      }});
    f.OnClockCtrlBoxSetteiMenuItemClick();
    EXPECT_EQ(store.ReadString(u"TimeGoesBack", u"MaxRBKazu", u""), u"10");
    EXPECT_EQ(MainForm.GetMaxRBKazu(), 1000);
    Type(CountDown());
    ASSERT_TRUE(f.RunAutoStepAction.Execute());
    // A script without steps serves as a probe: if the dialog opened, it would use the script up
    // and the count would fall to 0.
    forms.ScriptModal(u"RollBackSetteiForm", {});
    f.OnClockCtrlBoxSetteiMenuItemClick();
    EXPECT_EQ(forms.PendingScripts(), 1u);
}

} // namespace
} // namespace orvanta::test
