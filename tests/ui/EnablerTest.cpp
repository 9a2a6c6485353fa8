// The run commands a learner finds open in each phase, the clock controls, the state label,
// the timers around the time-machine box, the place of a dialog and the grids' selections. The
// groups of controls the codes switch are read from the window, and checked against the columns.

#include "WindowFixture.h"

#include "ui/EnablerGroups.h"

#include <array>
#include <string_view>
#include <vector>

namespace orvanta::test {
namespace {

using Controls = std::vector<TComponent *>;

/// The controls of every group the codes switch, as the window keeps them, in the order of a
/// code's states.
std::vector<Controls> Groups(TMForm &f) {
    std::vector<Controls> groups;
    for (int g = 0; g < kGroupKazu; ++g) {
        Controls &controls = groups.emplace_back();
        for (TComponent *c : ControlsOf(f, static_cast<EnablerGroup>(g))) {
            if (c != nullptr)
                controls.push_back(c);
        }
    }
    return groups;
}

void SetAll(TMForm &f, bool on) {
    for (const Controls &group : Groups(f)) {
        for (TComponent *c : group)
            c->SetEnabled(on);
    }
}

TEST_F(WindowTest, EachGroupOfTheEnablerIsTheControlsOfOneCommand) {
    // AS OS AG KX RF RRF ASM EA RWM RWR TMB RB HT: a tool button and its menu item, or one.
    const std::vector<std::vector<std::u16string>> kColumns = {
        {u"RunAutoStepToolButton", u"RunAutoStepMenuItem"},
        {u"RunOneStepToolButton", u"RunOneStepMenuItem"},
        {u"RunAutoStepAgainToolButton", u"RunAutoStepAgainMenuItem"},
        {u"KExitToolButton", u"KExitMenuItem"},
        {u"RunFastToolButton", u"RunFastMenuItem"},
        {u"RunRiskyFastMenuItem"},
        {u"AssembleToolButton", u"AssembleMenuItem"},
        {u"EffAdrCntToolButton", u"DspEffAdrCntFormMenuItem"},
        {u"ReWriteMryValMenuItem"},
        {u"ReWriteRegValMenuItem"},
        {u"ClockCtrlBoxMenuItem"},
        {u"RollBackToolButton"},
        {u"HaultToolButton"},
    };
    TMForm &f = Open();
    const auto groups = Groups(f);
    // A group the window switches and this table lacks, or the other way round, fails here.
    ASSERT_EQ(groups.size(), kColumns.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        SCOPED_TRACE(g);
        std::vector<std::u16string> names;
        for (const TComponent *c : groups[g])
            names.push_back(c->Name());
        EXPECT_EQ(names, kColumns[g]);
    }
    // The count is no group: nothing is switched for it.
    EXPECT_EQ(ControlsOf(f, EnablerGroup::kGroupKazu), (std::array<TComponent *, 2>{}));
    EXPECT_EQ(Boxes().TakeInternalErrors(),
              std::vector<std::u16string>{
                  u"Error of else!\nNo controls: the count is no enabler group\nControlsOf"});
}

TEST_F(WindowTest, EachCodeOpensAndClosesItsCommandsAndLeavesTheOthers) {
    struct Row {
        char16_t code;
        // AS OS AG KX RF RRF ASM EA RWM RWR TMB RB HT: '+' on, '-' off, '.' unchanged
        const char *states;
    };
    const Row kRows[] = {
        {u'F', "-------+----."}, {u'R', "-------+----."}, {u'i', "+---++++++++-"},
        {u'x', "+---++++++++-"}, {u'j', "-+-+---+--++-"}, {u't', ".++....+++++."},
        {u'a', "..-....+--++."}, {u'n', "............."},
    };
    TMForm &f = Open();
    const auto groups = Groups(f);
    for (const Row &row : kRows) {
        // A group of the window without its column in these rows fails here.
        ASSERT_EQ(std::string_view(row.states).size(), groups.size())
            << static_cast<char>(row.code);
        for (const bool preset : {true, false}) {
            SCOPED_TRACE(std::string(1, static_cast<char>(row.code)) + (preset ? " on" : " off"));
            SetAll(f, preset);
            MainForm.MenuButtonItemEnabler(row.code, u"test");
            for (std::size_t g = 0; g < groups.size(); ++g) {
                const char state = row.states[g];
                const bool expected = state == '.' ? preset : state == '+';
                for (const TComponent *c : groups[g])
                    EXPECT_EQ(c->Enabled(), expected) << U16ToUtf8(c->Name());
            }
        }
    }
    EXPECT_TRUE(Boxes().TakeCalls().empty());
}

TEST_F(WindowTest, AnUnknownCodeReportsAnInternalErrorAndChangesNothing) {
    TMForm &f = Open();
    SetAll(f, true);
    f.RunOneStepToolButton.SetEnabled(false);
    MainForm.MenuButtonItemEnabler(u'q', u"X();");
    EXPECT_EQ(
        Boxes().TakeInternalErrors(),
        std::vector<std::u16string>{u"Error of else!\nX();  9E55D297\nMenuButtonItemEnabler01"});
    EXPECT_TRUE(Boxes().TakeCalls().empty());
    EXPECT_FALSE(f.RunOneStepToolButton.Enabled());
    EXPECT_TRUE(f.RunAutoStepToolButton.Enabled());
    EXPECT_TRUE(f.HaultToolButton.Enabled());
}

TEST_F(WindowTest, InIdleTheStepKeysDoNothingAndDuringAutoStepOnlyTheRunsOwnAreOpen) {
    TMForm &f = Open();
    // F6, F7 and F9 are the commands' own keys: a closed command closes its key.
    EXPECT_FALSE(f.RunOneStepAction.Execute());
    EXPECT_FALSE(f.RunAutoStepAgainAction.Execute());
    EXPECT_FALSE(f.KExitAction.Execute());
    EXPECT_EQ(f.GetFormRunMode(), 0);
    EXPECT_TRUE(f.AssembleAction.Enabled());

    Type(CountDown());
    ASSERT_TRUE(f.RunAutoStepAction.Execute());
    EXPECT_TRUE(f.RunOneStepToolButton.Enabled());
    EXPECT_TRUE(f.RunOneStepMenuItem.Enabled());
    EXPECT_TRUE(f.RunOneStepAction.Enabled());
    EXPECT_FALSE(f.AssembleToolButton.Enabled());
    EXPECT_FALSE(f.AssembleMenuItem.Enabled());
    EXPECT_FALSE(f.AssembleAction.Execute());
    // The memory grid takes clicks while a run-related command is open and nothing is busy.
    MainForm.BusyFlag = busy_flag::kReady;
    EXPECT_TRUE(MainForm.CkMryStrGridClickable());
    MainForm.MenuButtonItemEnabler(u'F', u"test");
    EXPECT_FALSE(MainForm.CkMryStrGridClickable());
}

TEST_F(WindowTest, TheTrackBarSetsBothClocksAndItsSelection) {
    const int kIntervals[] = {2000, 2000, 1000, 850, 700, 500, 200, 100, 50, 10, 1};
    TMForm &f = Open();
    for (int pos = 10; pos >= 0; --pos) {
        SCOPED_TRACE(pos);
        f.SpeedTrackBar.SetPosition(pos);
        EXPECT_EQ(f.uTimer.Interval(), kIntervals[pos]);
        EXPECT_EQ(f.uIN_Timer.Interval(), kIntervals[pos]);
        EXPECT_EQ(f.SpeedTrackBar.SelStart(), pos - 1);
        EXPECT_EQ(f.SpeedTrackBar.SelEnd(), pos + 1);
    }
}

TEST_F(WindowTest, TheStateLabelBlinksBetweenItsColoursOnTheStateTimer) {
    TMForm &f = Open();
    EXPECT_EQ(f.SetStateLabel({u"blink", true, 0x0000FF, 0x008000, 400}), 0);
    EXPECT_TRUE(f.StateTimer.Enabled());
    EXPECT_EQ(f.StateTimer.Interval(), 400);
    EXPECT_EQ(f.StateLabel.Caption(), u"blink");
    for (int i = 0; i < 3; ++i) {
        const bool even = StateBlinkCount % 2 == 0;
        ASSERT_TRUE(Tick(f.StateTimer));
        EXPECT_EQ(f.StateLabel.Font().Color, even ? 0x0000FF : 0x008000);
    }
}

TEST_F(WindowTest, ATickThatLetsTheWindowHandleItsMessagesIsNotEnteredAgain) {
    TMForm &f = Open();
    int ticks = 0;
    bool innerTick = true;
    f.uTimer.SetEnabled(true);
    f.uTimer.OnTimer = [&] {
        ++ticks;
        // A box of the tick: while it waits, the window's messages bring the next tick.
        innerTick = f.uTimer.Fire();
    };
    EXPECT_TRUE(Tick(f.uTimer));
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(innerTick);
    EXPECT_TRUE(Tick(f.uTimer)); // the next tick after it comes as usual
    EXPECT_EQ(ticks, 2);
}

TEST_F(WindowTest, ADialogOpensOverTheWindowOnItsScreen) {
    struct Case {
        const char *name;
        int a, b;
        TScreenRect screen;
        int left, top;
    };
    const Case kCases[] = {
        {"a seventh down", 1, 7, {}, 550, 150},
        {"b 0: a fifth down", 1, 0, {}, 550, 190},
        {"a sixth down", 1, 6, {}, 550, 166},
        {"kept on a narrow screen", 1, 7, {0, 0, 800, 600}, 499, 150},
        {"kept on a screen to the right", 1, 5, {600, 0, 1000, 900}, 600, 190},
    };
    TMForm &f = Open();
    f.Bounds = {200, 50, 1200, 700};
    f.NonCtrlPanel.ReportBounds(0, 0, 1000, 500);
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        f.ScreenBounds = c.screen;
        TDialogPlace dialog{301, 200};
        EXPECT_EQ(f.PlaceDialog(dialog, c.a, c.b), 0);
        EXPECT_TRUE(dialog.PositionDesigned);
        EXPECT_EQ(dialog.Left, c.left);
        EXPECT_EQ(dialog.Top, c.top);
    }
}

TEST_F(WindowTest, NoCellStandsOutAfterTheSelectionIsCleared) {
    TMForm &f = Open();
    f.ClearSelOfStrGrid(f.StackStrGrid);
    EXPECT_EQ(f.StackStrGrid.Selection(), (TGridRect{19, 0, 19, 0}));
    f.ClearSelOfStrGrid(f.MryStrGrid);
    EXPECT_EQ(f.MryStrGrid.Selection(), (TGridRect{34, 6999, 34, 6999}));
    f.SelectStackStrGridRowOfAdr(65535);
    EXPECT_EQ(f.StackStrGrid.Selection(), (TGridRect{1, 499, 7, 499}));
    f.SelectMryStrGridRow(12);
    EXPECT_EQ(f.MryStrGrid.Selection(), (TGridRect{1, 12, 6, 12}));
    f.SelectTopLeftOfStrGrid(f.RegStrGrid);
    EXPECT_EQ(f.RegStrGrid.Selection(), (TGridRect{0, 0, 0, 0}));
}

TEST_F(WindowTest, TheGridsScrollOnlyToRowsOutOfView) {
    TMForm &f = Open();
    f.MryStrGrid.SetTopRow(100);
    f.MryStrGrid.ReportVisibleRowCount(20);
    struct Case {
        int row, top;
    };
    for (const Case c : {Case{-1, 100}, Case{101, 100}, Case{119, 100}, Case{100, 100},
                         Case{120, 120}, Case{50, 50}}) {
        SCOPED_TRACE(c.row);
        f.ScrollMryStrGridToRow(c.row);
        EXPECT_EQ(f.MryStrGrid.TopRow(), c.top);
    }
    f.StackStrGrid.SetTopRow(400);
    f.StackStrGrid.ReportVisibleRowCount(5);
    for (const Case c : {Case{65036, 400}, Case{65438, 400}, Case{65442, 405}, Case{65100, 63}}) {
        SCOPED_TRACE(c.row);
        f.ScrollStackStrGridToAdr(c.row);
        EXPECT_EQ(f.StackStrGrid.TopRow(), c.top);
    }
}

TEST_F(WindowTest, HidingTheTimeMachineBoxGivesBackThePausedStepAndItsClock) {
    TMForm &f = Open();
    Type(CountDown());
    MainForm.SetRBonFlag(1);
    ASSERT_TRUE(f.RunAutoStepAction.Execute());
    ASSERT_TRUE(f.uTimer.Enabled());
    f.RollBackToolButton.Click(); // pauses, saves the timers, shows the box
    ASSERT_TRUE(TMCtrlBoxForm.Visible());
    EXPECT_FALSE(f.uTimer.Enabled());
    f.SavedUTimerOn = true; // as if the clock ran when the timers were saved

    TMCtrlBoxForm.Hide();

    EXPECT_EQ(MainForm.AtWork, 13);
    EXPECT_EQ(MainForm.RunMode, 8);
    EXPECT_EQ(f.GetFormRunMode(), 2);
    EXPECT_TRUE(f.uTimer.Enabled());
    EXPECT_EQ(f.StateLabel.Caption(), U("     実行中"));
    EXPECT_EQ(f.StateLabel.Font().Color, 0);
}

} // namespace
} // namespace orvanta::test
