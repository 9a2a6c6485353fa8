// The breakpoint set by clicks in the memory grid, the pause it makes, the notice window and the
// clocked run's frequency label.

#include "RunControlFixture.h"

#include "foundation/AsmState.h"
#include "foundation/AssemblerSettings.h"

namespace orvanta::test {
namespace {

/// LAD GR1,3; LAD GR2,1; SUBA GR1,GR2; JNZ 4; RET — the JNZ at 5.
std::vector<int> CountDown() {
    // The LADs and the JNZ take two words each, which puts SUBA at 4, the JNZ at 5 and RET at 7.
    // GR1 goes 3, 2, 1, 0, so a full run reaches the JNZ three times and jumps back twice.
    return {0x1210, 3, 0x1220, 1, 0x2512, 0x6200, 4, 0x8100};
}

TEST_F(RunControlTest, ClicksInColumnZeroKeepOneBreakPoint) {
    EXPECT_EQ(MainForm.ClickMryStrGridMF(0, 20), 0);
    // A click on another row moves the mark: row 20 is blanked and 35 becomes the only break
    // point.
    EXPECT_EQ(MainForm.ClickMryStrGridMF(0, 35), 0);
    EXPECT_EQ(host.GetMryCell(0, 20), u"");
    EXPECT_EQ(host.GetMryCell(0, 35), u"BkP");
    EXPECT_EQ(MainForm.GetBreakPointRow(), 35);
    EXPECT_EQ(MainForm.ClickMryStrGridMF(0, 35), 0); // the mark again removes it
    EXPECT_EQ(host.GetMryCell(0, 35), u"");
    EXPECT_EQ(MainForm.GetBreakPointRow(), -1);
}

TEST_F(RunControlTest, ClicksAnswerByWhereAndWhenTheyLand) {
    AsmState.SetScodeLineOfAdr(5, 2);
    struct Case {
        int x, y, busy, result, selectedLine;
    };
    constexpr int busy = busy_flag::kBusy;
    constexpr int ready = busy_flag::kReady;
    for (const Case &c : {Case{0, 3, busy, -1, -1}, Case{-1, -1, ready, -5, -1},
                          Case{3, 40, ready, -2, -1}, Case{3, 5, ready, 0, 2}}) {
        SCOPED_TRACE(c.y);
        MainForm.BusyFlag = c.busy;
        // 7 is a value no case expects, so a click that should set the selection but leaves it
        // alone is caught.
        host.selectedLine = 7;
        EXPECT_EQ(MainForm.ClickMryStrGridMF(c.x, c.y), c.result);
        if (c.result != -1 && c.result != -5) {
            EXPECT_EQ(host.selectedLine, c.selectedLine);
        }
    }
    // The one click in column 0 came while busy, so it was refused and set no mark.
    EXPECT_EQ(MainForm.GetBreakPointRow(), -1);
}

TEST_F(RunControlTest, TheRunPausesBeforeTheBreakPointEachTimeItRunsThere) {
    words = CountDown();
    ASSERT_EQ(MainForm.ClickMryStrGridMF(0, 5), 0);
    window.RunAutoStepActionExecute();
    EXPECT_EQ(MainForm.ClickMryStrGridMF(0, 6), -1); // busy while running
    Tick(3);
    EXPECT_EQ(LastCaption(), U("ブレイクポイント"));
    EXPECT_EQ(Of(Kind::Caption).back().a, static_cast<int>(CaptionSetter::Comet2));
    EXPECT_EQ(MainForm.AtWork, 13);
    // The pause stops the run's timer with PR at 5: both LADs and the SUBA have run, the JNZ has
    // not.
    EXPECT_FALSE(TimerOn(HostTimer::uTimer));
    EXPECT_EQ(MainForm.mm->PR, 5);

    // A single step is not held by the break point it stands on. GR1 is 2 after the first SUBA, so
    // the jump is taken and PR becomes 4.
    window.RunOneStepActionExecute(); // runs the JNZ
    EXPECT_EQ(LastCaption(), U("1 ステップ実行"));
    EXPECT_EQ(MainForm.mm->PR, 4);
    window.RunAutoStepAgainActionExecute();
    Tick(); // SUBA, then the pause again
    EXPECT_EQ(LastCaption(), U("ブレイクポイント"));
    EXPECT_EQ(MainForm.mm->PR, 5);
    window.KExitActionExecute();
}

TEST_F(RunControlTest, ClearingTheBreakPointBlanksAnyRowOfMemory) {
    for (const int row : {0, 6499, 6600, 6800}) {
        // Mark and row are set directly, without a click, so that ClearBreakPoint is tested alone;
        // it must both blank the cell and put the row back to -1.
        host.SetMryCell(0, row, u"BkP");
        MainForm.BreakPointRow = row;
        MainForm.ClearBreakPoint(row);
        EXPECT_EQ(host.GetMryCell(0, row), u"") << row;
        EXPECT_EQ(MainForm.GetBreakPointRow(), -1);
    }
}

TEST_F(RunControlTest, TheNoticeClosesByItsTimerOrByOk) {
    struct Case {
        int lang;
        std::string footer;
        std::string hint;
    };
    const Language saved = BDG.GetLang();
    for (const Case &c : {Case{1, "This message box closes automatically. **",
                               "This message box closes automatically. *"},
                          Case{0, "自動的に閉じます。", "自動的に閉じます。"}}) {
        BDG.SetLang(LanguageOf(c.lang));
        // FormCreate comes after the language change because the hint is checked before any
        // showing; the footer is read only once the notice is shown.
        MsgForm.FormCreate();
        EXPECT_EQ(MsgForm.OkBitBtn.Hint(), U(c.hint));
        EXPECT_EQ(MsgForm.ShowAutoCloseMsg(u"text", u"caption", 5000), 0);
        EXPECT_EQ(MsgForm.MsgLabel2.Caption(), U(c.footer));
        EXPECT_TRUE(MsgForm.Visible());
        EXPECT_EQ(host.timerInterval[static_cast<std::size_t>(HostTimer::MsgTimer)], 5000);
        // Firing the timer by hand replaces the wait of 5000 msec; the notice must then hide and
        // switch its timer off.
        ASSERT_TRUE(host.FireTimer(HostTimer::MsgTimer));
        EXPECT_FALSE(MsgForm.Visible());
        EXPECT_FALSE(TimerOn(HostTimer::MsgTimer));
    }
    // The language is shared beyond this test, so it is put back before the second way of closing
    // is tried. Ok must stop the timer too, not only hide the notice.
    BDG.SetLang(saved);
    MsgForm.ShowAutoCloseMsg(u"text", u"caption", 5000);
    MsgForm.OkBitBtnClick();
    EXPECT_FALSE(MsgForm.Visible());
    EXPECT_FALSE(TimerOn(HostTimer::MsgTimer));
}

TEST_F(RunControlTest, TheClockedFrequencyLabelNeedsAMeasuredSpan) {
    MainForm.StepClockKazu = 10;
    EXPECT_EQ(MainForm.DspClockFrequencyHz(20), 0);
    ASSERT_EQ(Of(Kind::ClockLabel).size(), 1u);
    // 10 clocks in 20 msec are 10 / 0.020 = 500.0 Hz.
    EXPECT_EQ(Of(Kind::ClockLabel)[0].text, u"10 clocks in 20 msec\n500.0 Hz : Clock Frequency");
    // A span of 0 gives no frequency: the call answers -1 and writes no label, so the count stays
    // at one.
    EXPECT_EQ(MainForm.DspClockFrequencyHz(0), -1);
    EXPECT_EQ(Of(Kind::ClockLabel).size(), 1u);
}

} // namespace
} // namespace orvanta::test
