// The control box's counts, labels, captions, its place kept on the screen and Esc closing it,
// and the settings dialog of the time machine with the settings file.

#include "TimeMachineFixture.h"

#include "platform/HelpService.h"
#include "platform/components/TKeys.h"
#include "ui/TRollBackSetteiForm.h"

#include <array>

namespace orvanta::test {
namespace {

// Checks the time machine's control box and its settings dialog through the real forms, with the
// window, host and settings file replaced by test objects. A box test loads a small program,
// starts it paused, shows the box and presses Forwards or Backwards, then reads labels, position
// and run state. The settings tests add a settings file held in memory; values go from it into the
// controller, from there into the dialog, and come back when OK is pressed or the controller
// writes its settings. The controller therefore has to hold its values before a dialog is created
// or shown.
TEST_F(TimeMachineTest, PressCountsShowInTheLabelsAndRestartOnShowAndHide) {
    Source({"MAIN\tSTART", "\tLAD\tGR1,1", "\tLAD\tGR2,2", "\tLAD\tGR3,3", "\tLAD\tGR4,4",
            "\tLAD\tGR5,5", "\tRET", "\tEND"});
    StartPaused();
    MainForm.ShowTMCtrlBox();
    struct Row {
        bool forwards;
        int presses;
        const char16_t *forward;
        const char16_t *backward;
        const char16_t *all;
    };
    // The rows build on each other, and the last label is forwards minus backwards: 3 - 2 gives
    // +1. Presses are counted, not clocks undone: the first row goes back before any clock has run
    // and still reads -2.
    const std::vector<Row> rows{
        {false, 2, u"+0", u"-2", u"-2"},
        {true, 1, u"+1", u"-2", u"-1"},
        {true, 2, u"+3", u"-2", u"+1"},
    };
    for (const Row &row : rows) {
        row.forwards ? Forwards(row.presses) : Backwards(row.presses);
        EXPECT_EQ(TMCtrlBoxForm.ForwardStepLabel.Caption(), row.forward);
        EXPECT_EQ(TMCtrlBoxForm.BackwardStepLabel.Caption(), row.backward);
        EXPECT_EQ(TMCtrlBoxForm.AllStepKazuLabel.Caption(), row.all);
        // While the box is open, the window's own step actions stay disabled, so stepping goes
        // through the box.
        EXPECT_FALSE(window.RunOneStepAction.Enabled());
        EXPECT_FALSE(window.RunAutoStepAgainAction.Enabled());
    }
    window.RunOneStepActionExecute(); // the window's own step restarts the counts
    EXPECT_EQ(TMCtrlBoxForm.ForwardStepLabel.Caption(), u"+0");
    EXPECT_EQ(TMCtrlBoxForm.AllStepKazuLabel.Caption(), u"0");
    // Counting starts from zero again, so this reads +1 and not +4.
    Forwards();
    EXPECT_EQ(TMCtrlBoxForm.ForwardStepLabel.Caption(), u"+1");
    TMCtrlBoxForm.Hide();
    EXPECT_EQ(TMCtrlBoxForm.ForwardStepLabel.Caption(), u"+0");
    EXPECT_EQ(TMCtrlBoxForm.BackwardStepLabel.Caption(), u"0");
    EXPECT_EQ(TMCtrlBoxForm.AllStepKazuLabel.Caption(), u"0");
    // Hiding gives One Step back to the window but leaves the automatic run disabled; the run
    // itself stays paused.
    EXPECT_TRUE(window.RunOneStepAction.Enabled());
    EXPECT_FALSE(window.RunAutoStepAgainAction.Enabled());
    EXPECT_EQ(MainForm.AtWork, 13);
    EXPECT_EQ(MainForm.MFormRunMode, 2);
}

TEST_F(TimeMachineTest, CaptionsFollowTheLanguageAndTheBoxSitsOverTheAddressWindow) {
    struct Row {
        int lang;
        const char *caption, *back, *forward, *oneClock, *msg;
    };
    const std::vector<Row> rows{
        {1, "Roll Back (Clock) Control Box", "&Backwards", "&Forwards", "by one clock.",
         "Time Differeces"},
        {0, "ロールバック コントローラー", "過去にもどす", "進める", "*", "TM 起動時からの時間差"},
    };
    Source({"MAIN\tSTART", "\tLAD\tGR1,1", "\tRET", "\tEND"});
    StartPaused();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.lang);
        // Set before the box is shown, because each showing takes its captions from the language
        // of that moment; the paused run is the same for both rows.
        form.lang = LanguageOf(row.lang);
        MainForm.ShowTMCtrlBox();
        const TTMCtrlBoxForm &box = TMCtrlBoxForm;
        EXPECT_EQ(box.Caption(), U(row.caption));
        EXPECT_EQ(box.TimeGoesBackBitBtn.Caption(), U(row.back));
        EXPECT_EQ(box.TimeGoesForwardBitBtn.Caption(), U(row.forward));
        EXPECT_EQ(box.OneClockLabel.Caption(), U(row.oneClock));
        EXPECT_EQ(box.MsgLabel.Caption(), U(row.msg));
        EXPECT_TRUE((TMCtrlBoxForm.FormStyle() == TFormStyle::fsStayOnTop));
        EXPECT_TRUE(TMCtrlBoxForm.Visible());
        // Placed on the main window: a fifth down, centred on the work panel.
        EXPECT_EQ(TMCtrlBoxForm.Top(), 120);
        // The panel's centre less half the box's width.
        EXPECT_EQ(TMCtrlBoxForm.Left(), 400 - 116);
        EXPECT_EQ(TMCtrlBoxForm.TimeGoesBackBitBtn.Enabled(), window.KExitToolButton.Enabled());
        TMCtrlBoxForm.Hide();
    }
    host.effAdrShown = true;
    host.effAdrRect = {100, 200, 300, 150};
    MainForm.ShowTMCtrlBox();
    // 45 to the right of the address window's left edge is 15 percent of its width of 300; 127
    // below its top is 85 percent of its height of 150, rounded down.
    EXPECT_EQ(TMCtrlBoxForm.Left(), 145);
    EXPECT_EQ(TMCtrlBoxForm.Top(), 327);
}

TEST_F(TimeMachineTest, TheBoxKeepsItsWholeWindowOnTheScreen) {
    // A screen of 1600 x 1000 whose free area starts below a 40-pixel panel; frames add 8 x 30.
    window.ScreenBounds = {0, 40, 1600, 960};
    window.FrameWidth = 8;
    window.FrameHeight = 30;
    // The outer size, frame included, is what has to fit; the rows below subtract it from the
    // screen's right edge at 1600 and its bottom at 40 + 960 = 1000.
    const int outerWidth = TTMCtrlBoxForm::kClientWidth + 8;
    const int outerHeight = TTMCtrlBoxForm::kClientHeight + 30;
    struct Row {
        const char *name;
        bool effShown;
        RunHost::WindowRect eff;
        int left, top;
    };
    // With the frame the address window measures 308 x 180, so the box goes to 100 + 46 and 200 +
    // 153. At the right edge 1500 + 46 would leave too little room, so the left is pulled back to
    // 1600 - outerWidth. Above the free area both results fall short of it and are raised to 0 and
    // 40.
    const Row rows[] = {
        // The main window's fifth, centred on the work panel; over the address window's lower
        // left part where that fits, that window's frame counted in its size.
        {"NoAddressWindow", false, {}, 400 - 116, 120},
        {"AddressWindowMidScreen", true, {100, 200, 300, 150}, 146, 353},
        {"AddressWindowAtTheBottom", true, {100, 800, 300, 190}, 146, 1000 - outerHeight},
        {"AddressWindowAtTheRightEdge", true, {1500, 200, 300, 150}, 1600 - outerWidth, 353},
        {"AddressWindowAboveTheFreeArea", true, {-200, -300, 300, 150}, 0, 40},
    };
    Source({"MAIN\tSTART", "\tLAD\tGR1,1", "\tRET", "\tEND"});
    StartPaused();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        host.effAdrShown = row.effShown;
        host.effAdrRect = row.eff;
        MainForm.ShowTMCtrlBox();
        EXPECT_EQ(TMCtrlBoxForm.Left(), row.left);
        EXPECT_EQ(TMCtrlBoxForm.Top(), row.top);
        // The Backwards button, under the title bar, is on the screen.
        const TButton &back = TMCtrlBoxForm.TimeGoesBackBitBtn;
        // The button's Top counts from the client area, so the 30 pixels of the frame are added to
        // reach screen coordinates.
        EXPECT_LE(TMCtrlBoxForm.Top() + 30 + back.Top() + back.Height(), 1000);
        EXPECT_LE(TMCtrlBoxForm.Left() + back.Left() + back.Width(), 1600);
        TMCtrlBoxForm.Hide();
    }
}

TEST_F(TimeMachineTest, EscClosesTheBoxAndLeavesThePausedStepToOneStep) {
    struct Row {
        const char *name;
        int key, shift;
        bool closes;
    };
    // Only Esc without a modifier closes the box.
    const Row rows[] = {
        {"Esc", vkEscape, ssNone, true},
        {"CtrlEsc", vkEscape, ssCtrl, false},
        {"Enter", vkReturn, ssNone, false},
    };
    Source({"MAIN\tSTART", "\tLAD\tGR1,1", "\tLAD\tGR2,2", "\tLAD\tGR3,3", "\tRET", "\tEND"});
    StartPaused();
    // Three recorded clocks, one for the Backwards press of each row to undo.
    Step(3);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        MainForm.ShowTMCtrlBox();
        Backwards();
        // Read after going back, so the check below shows that neither the key nor the closing
        // moves the program.
        const int pr = M().PR;
        EXPECT_EQ(TMCtrlBoxForm.PressKey(row.key, row.shift), row.closes);
        EXPECT_EQ(TMCtrlBoxForm.Visible(), !row.closes);
        // Closed, the run is paused where the box left it and One Step goes on from there.
        EXPECT_EQ(window.RunOneStepAction.Enabled(), row.closes);
        EXPECT_FALSE(window.RunAutoStepAgainAction.Enabled());
        EXPECT_EQ(M().PR, pr);
        EXPECT_EQ(MainForm.AtWork, 13);
        // The rows whose key does not close the box leave it open; hiding it here lets every row
        // start from a hidden box.
        TMCtrlBoxForm.Hide();
    }
}

TEST_F(TimeMachineTest, TheRunEndingHidesTheBoxAndItsButtonsThenOnlyCloseIt) {
    Source({"MAIN\tSTART", "\tLAD\tGR1,1", "\tRET", "\tEND"});
    StartPaused();
    MainForm.ShowTMCtrlBox();
    Forwards(3); // NOP in front, LAD, RET: the program ends
    EXPECT_EQ(MainForm.mm, nullptr);
    EXPECT_FALSE(TMCtrlBoxForm.Visible());
    EXPECT_EQ(MainForm.AtWork, 1);
    TMCtrlBoxForm.Show();
    // With no machine left there is nothing to undo, so the press just hides the box.
    Backwards();
    EXPECT_FALSE(TMCtrlBoxForm.Visible());
    EXPECT_EQ(MainForm.AtWork, 1); // no machine: hiding leaves the run state alone
}

class RbSetteiTest : public TimeMachineTest {
protected:
    // file_ is ready before the slot takes it, because members are initialised in the order of
    // their declaration.
    RbSetteiTest() : iniSlot_(file_) {}
    // Declared ahead of file_, which works on this very store; what the dialog or the controller
    // saves can be read here directly.
    MemorySettingsStore ini;

private:
    MemorySettingsFile file_{ini};
    ScopedService<SettingsFile> iniSlot_;
};

// The size is used as the file holds it from 1 to 10000 and written back so; the dialog, which
// offers four sizes, shows the 100 button for any other.
TEST_F(RbSetteiTest, IniValuesAreReadWithTheSizeLimitKeptFrom1To10000) {
    // A null `on` or `size` means that the key is missing from the file. `button` counts the
    // dialog's sizes from 0: 10, 100, 1000, 10000.
    struct Row {
        const char16_t *on;
        const char16_t *size;
        int flag;
        int max;
        int button;
    };
    // clang-format off
    const std::vector<Row> rows{
        {nullptr, nullptr,        1, 100,   1},
        {u"0",    u"10",          0, 10,    0},
        {u"1",    u"37",          1, 37,    1},
        {u"1",    u"1",           1, 1,     1},
        {u"1",    u"10000",       1, 10000, 3},
        {u"1",    u"1000",        1, 1000,  2},
        {u"1",    u"0",           1, 100,   1},
        {u"1",    u"-5",          1, 100,   1},
        {u"1",    u"10001",       1, 100,   1},
        {u"1",    u"1000000000",  1, 100,   1},
        {u"1",    u"many",        1, 100,   1},
    };
    // clang-format on
    for (const Row &row : rows) {
        SCOPED_TRACE(row.size != nullptr ? U16ToUtf8(row.size) : "none");
        // Assigning in place empties the store but keeps the object that file_ refers to, so
        // nothing carries over from the row before.
        ini = MemorySettingsStore{};
        if (row.on)
            ini.WriteString(u"TimeGoesBack", u"bRBonFlag", row.on);
        if (row.size)
            ini.WriteString(u"TimeGoesBack", u"MaxRBKazu", row.size);
        // A missing size, one outside 1 to 10000 and one that is not a number all become 100; 1
        // and 10000 themselves are kept.
        MainForm.ReadRbSettings();
        EXPECT_EQ(MainForm.GetRBonFlag(), row.flag);
        EXPECT_EQ(MainForm.GetMaxRBKazu(), row.max);
        // Created after the settings are read, since FormCreate fills the buttons from the
        // controller's values.
        TRollBackSetteiForm dlg;
        dlg.FormCreate();
        const std::array<const TRadioButton *, 4> sizes{&dlg.Rb0RadioButton, &dlg.Rb1RadioButton,
                                                        &dlg.Rb2RadioButton, &dlg.Rb3RadioButton};
        EXPECT_TRUE(sizes.at(static_cast<std::size_t>(row.button))->Checked());
        EXPECT_EQ(dlg.OnRadioButton.Checked(), row.flag == 1);
        EXPECT_EQ(dlg.OffRadioButton.Checked(), row.flag != 1);
        EXPECT_EQ(dlg.RbKazuSetGroupBox.Visible(), row.flag == 1);
        EXPECT_EQ(dlg.OnRadioButton.Font().Bold, row.flag == 1);
        // The controller's settings at the window's end write the values back.
        MainForm.WriteSettingsAtIniFile();
        // Creating the dialog must not change the controller: 37 is written back as 37 although
        // the 100 button is checked. A rejected value such as 10001 is replaced in the file by
        // 100.
        EXPECT_EQ(ini.ReadString(u"TimeGoesBack", u"MaxRBKazu", u""), IntToU16(row.max));
        EXPECT_EQ(ini.ReadString(u"TimeGoesBack", u"bRBonFlag", u""), IntToU16(row.flag));
    }
}

// A size from the file that none of the dialog's buttons offers is the number of clocks the
// learner can go back.
TEST_F(RbSetteiTest, ASizeFromTheFileIsHowManyClocksGoBack) {
    ini.WriteString(u"TimeGoesBack", u"MaxRBKazu", u"37");
    MainForm.ReadRbSettings();
    // Counting down from 40 takes 80 clocks, so the 50 steps below end inside the loop and the
    // program is still running.
    Source({"MAIN\tSTART", "\tLAD\tGR1,40", "LOOP\tSUBA\tGR1,=1", "\tJNZ\tLOOP", "\tRET", "\tEND"});
    StartPaused();
    std::vector<int> prs;
    for (int i = 0; i < 50; ++i) {
        // Taken before the step, so prs[i] is the PR after i clocks; going back 37 of 50 must land
        // on prs[13].
        prs.push_back(M().PR);
        Step();
    }
    host.Clear();

    Backwards(37);
    EXPECT_EQ(M().PR, prs.at(50 - 37));
    EXPECT_TRUE(Of(Kind::PlainDialog).empty());
    // The 38th press finds the history empty: PR stays where it is and the dialog appears.
    Backwards();
    EXPECT_EQ(M().PR, prs.at(50 - 37));
    const auto dialogs = Of(Kind::PlainDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text.substr(0, 40), u"You cannot go back to the past any more.");
}

// The dialog cannot show 37: it selects the 100 button, which OK stores and Cancel does not.
TEST_F(RbSetteiTest, ASizeNoButtonOffersShowsTheHundredButtonWhichOnlyOkStores) {
    MainForm.SetRBonFlag(1);
    // Set directly on the controller, so the store stays empty until OK writes to it.
    MainForm.SetMaxRBKazu(37);
    TRollBackSetteiForm dlg;
    dlg.FormShow();
    EXPECT_TRUE(dlg.Rb1RadioButton.Checked());
    EXPECT_FALSE(dlg.Rb0RadioButton.Checked() || dlg.Rb2RadioButton.Checked() ||
                 dlg.Rb3RadioButton.Checked());

    dlg.CancelBitBtn.Click();
    EXPECT_EQ(MainForm.GetMaxRBKazu(), 37);
    EXPECT_TRUE(ini.Sections().empty());

    // Showing the dialog again takes 37 from the controller once more and checks the 100 button,
    // which OK then stores without any click on a size.
    dlg.FormShow();
    dlg.OkBitBtn.Click();
    EXPECT_EQ(MainForm.GetMaxRBKazu(), 100);
    EXPECT_EQ(ini.ReadString(u"TimeGoesBack", u"MaxRBKazu", u""), u"100");
}

TEST_F(RbSetteiTest, OkSavesTheChoiceCancelNothing) {
    MainForm.SetRBonFlag(1);
    MainForm.SetMaxRBKazu(100);
    TRollBackSetteiForm dlg;
    dlg.FormShow();
    EXPECT_EQ(dlg.Caption(), u"Rollback Function Settings");
    EXPECT_EQ(dlg.MsgLabel1.Caption(), U("Windows 7, 10, 11 では常時電源をＯＮ にする。"));
    dlg.OffRadioButton.MouseDown();
    dlg.OffRadioButton.Click();
    // The size group follows the click at once, without waiting for OK.
    EXPECT_FALSE(dlg.RbKazuSetGroupBox.Visible());
    EXPECT_FALSE(dlg.OnRadioButton.Font().Bold);
    dlg.Rb2RadioButton.Click();
    dlg.CancelBitBtn.Click();
    EXPECT_EQ(dlg.ModalResult(), TModalResult::mrCancel);
    // Cancel leaves both the file and the controller as they were, although two buttons had been
    // changed.
    EXPECT_TRUE(ini.Sections().empty());
    EXPECT_EQ(MainForm.GetRBonFlag(), 1);
    EXPECT_EQ(MainForm.GetMaxRBKazu(), 100);

    // The dialog is not shown again in between, so it still holds Off and 1000 from before Cancel,
    // and OK stores those. The size is saved even though the function is switched off.
    dlg.OkBitBtn.Click();
    EXPECT_EQ(dlg.ModalResult(), TModalResult::mrOk);
    EXPECT_EQ(ini.ReadString(u"TimeGoesBack", u"bRBonFlag", u""), u"0");
    EXPECT_EQ(ini.ReadString(u"TimeGoesBack", u"MaxRBKazu", u""), u"1000");
    // Both values go to the file with a single update.
    EXPECT_EQ(ini.updateFileKazu, 1);
    EXPECT_EQ(MainForm.GetRBonFlag(), 0);
    EXPECT_EQ(MainForm.GetMaxRBKazu(), 1000);

    RecordingHelpService help;
    // From here to the end of the test the help request is recorded, so the context number can be
    // compared.
    ScopedService<HelpService> helpSlot(help);
    dlg.HelpBitBtn.Click();
    EXPECT_EQ(help.calls, (std::vector<RecordingHelpService::Call>{
                              {RecordingHelpService::Kind::Context, u"", 74}}));
    // The caption changes only with the FormShow that follows, which reads the language again.
    BDG.SetLang(Language::Japanese);
    dlg.FormShow();
    EXPECT_EQ(dlg.Caption(), U("ロールバック機能の設定"));
}

} // namespace
} // namespace orvanta::test
