// What the run control tells the window lands in the window's models, so that a run's clock and
// the close of the window see one and the same timer.
#include "TMFormFixture.h"

namespace orvanta::test {
namespace {

// Calls the window's own run host and looks for the effect in the form's models, then closes the
// window while a run's timer is on. WindowRunHost() hands out an object that works on the form it
// came from, so what is set through the host can be read from the form and the other way round.
// The last test puts that host into the service slot, which is how a run reaches it.
class TMFormRunHostTest : public TMFormTest {};

TEST_F(TMFormRunHostTest, TheRunsCallsChangeTheWindowsModels) {
    TMForm &f = Create();
    TMFormRunHost &window = f.WindowRunHost();

    window.SetTimerEnabled(HostTimer::uTimer, true);
    window.SetTimerInterval(HostTimer::uIN_Timer, 10);
    window.SetHaultToolButtonEnabled(true);
    window.SetStackStrGridTag(1);
    window.SetMryStackPanelHeight(85);
    window.SetClockLabel(u"12 clocks", 255);
    window.SetMryCell(0, 17, u"BkP");
    window.SetStateLabel(u"実行中");
    f.Memo.SetLines({u"MAIN START", u"  LD GR1,A"});
    // Counts lines from 0, so 1 is the second line. The selection starts at 13: 10 characters of
    // "MAIN START", 1 for the line break and 2 leading blanks.
    window.SelectScodeLine(1);

    EXPECT_TRUE(f.uTimer.Enabled());
    EXPECT_TRUE(window.IsTimerEnabled(HostTimer::uTimer));
    EXPECT_EQ(f.uIN_Timer.Interval(), 10);
    EXPECT_TRUE(f.HaultToolButton.Enabled());
    EXPECT_EQ(f.StackStrGrid.Tag(), 1);
    EXPECT_EQ(f.MryStackPanel.Height(), 85);
    EXPECT_EQ(f.jKazuLabel.Caption(), u"12 clocks");
    EXPECT_EQ(f.jKazuLabel.Font().Color, 255);
    EXPECT_EQ(f.MryStrGrid.Cell(0, 17), u"BkP");
    EXPECT_EQ(window.GetMryCell(0, 17), u"BkP");
    EXPECT_EQ(f.StateLabel.Caption(), U("実行中"));
    EXPECT_EQ(f.Memo.SelStart(), 13);
    EXPECT_EQ(window.GetSpeedTrackBarPosition(), 5);
    EXPECT_TRUE(window.IsMryCheckBoxChecked());
}

TEST_F(TMFormRunHostTest, ARunsBoxesGoThroughTheMessageBox) {
    TMForm &f = Create();
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    f.WindowRunHost().ShowOwnedBox(u"stack", u"Warning", BoxIcon::Warning);
    // A plain dialog is given no caption, so the program's name is put in its place.
    f.WindowRunHost().ShowPlainDialog(u"plain");

    const auto calls = Boxes().TakeCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, MsgBoxKind::Warning);
    EXPECT_EQ(calls[0].caption, u"Warning");
    EXPECT_EQ(calls[1].text, u"plain");
    EXPECT_EQ(calls[1].caption, u"Orvanta");
}

TEST_F(TMFormRunHostTest, ARefusedCloseDuringAClockRunKeepsTheRunsOwnTimer) {
    TMForm &f = Create();
    // Takes the place of the fixture's scripted host until the end of the test, and is released
    // before the fixture frees the form.
    ScopedService<RunHost> windowSlot(f.WindowRunHost());
    MainForm.RunActions.assembleAndStartAutoStep = [] {
        Current<RunHost>().SetTimerEnabled(HostTimer::uTimer, true);
    };
    MainForm.RunAutoStep();
    MainForm.MenuButtonItemEnabler(u'j', u"test");
    // Without a timer that really runs, the last check would prove nothing about the refused
    // close.
    ASSERT_TRUE(f.uTimer.Enabled());
    Boxes().ScriptAnswer(MsgBoxAnswer::No);

    EXPECT_FALSE(f.Close());

    EXPECT_EQ(Boxes().TakeCalls().size(), 1u);
    EXPECT_TRUE(Current<RunHost>().IsTimerEnabled(HostTimer::uTimer));
}

} // namespace
} // namespace orvanta::test
