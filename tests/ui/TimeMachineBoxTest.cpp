// The control box's counts, labels, captions and place, and the settings dialog of the time
// machine with the settings file.

#include "TimeMachineFixture.h"

#include "platform/HelpService.h"
#include "ui/TRollBackSetteiForm.h"

namespace orvanta::test {
namespace {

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
    const std::vector<Row> rows{
        {false, 2, u"+0", u"-2", u"-2"},
        {true, 1, u"+1", u"-2", u"-1"},
        {true, 2, u"+3", u"-2", u"+1"},
    };
    for (const Row &row : rows) {
        row.forwards ? Forwards(row.presses) : Backwards(row.presses);
        EXPECT_EQ(TMCtrlBoxForm.ForwardStepLabel, row.forward);
        EXPECT_EQ(TMCtrlBoxForm.BackwardStepLabel, row.backward);
        EXPECT_EQ(TMCtrlBoxForm.AllStepKazuLabel, row.all);
        EXPECT_FALSE(TMCtrlBoxForm.RunOneStepEnabled);
        EXPECT_FALSE(TMCtrlBoxForm.RunAutoStepAgainEnabled);
    }
    window.RunOneStepActionExecute(); // the window's own step restarts the counts
    EXPECT_EQ(TMCtrlBoxForm.ForwardStepLabel, u"+0");
    EXPECT_EQ(TMCtrlBoxForm.AllStepKazuLabel, u"0");
    Forwards();
    EXPECT_EQ(TMCtrlBoxForm.ForwardStepLabel, u"+1");
    TMCtrlBoxForm.Hide();
    EXPECT_EQ(TMCtrlBoxForm.ForwardStepLabel, u"+0");
    EXPECT_EQ(TMCtrlBoxForm.BackwardStepLabel, u"0");
    EXPECT_EQ(TMCtrlBoxForm.AllStepKazuLabel, u"0");
    EXPECT_TRUE(TMCtrlBoxForm.RunOneStepEnabled);
    EXPECT_FALSE(TMCtrlBoxForm.RunAutoStepAgainEnabled);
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
        form.lang = row.lang;
        MainForm.ShowTMCtrlBox();
        const auto &t = TMCtrlBoxForm.texts;
        EXPECT_EQ(t.Caption, U(row.caption));
        EXPECT_EQ(t.TimeGoesBackBitBtn, U(row.back));
        EXPECT_EQ(t.TimeGoesForwardBitBtn, U(row.forward));
        EXPECT_EQ(t.OneClockLabel, U(row.oneClock));
        EXPECT_EQ(t.MsgLabel, U(row.msg));
        EXPECT_TRUE(TMCtrlBoxForm.Topmost);
        EXPECT_TRUE(TMCtrlBoxForm.Visible);
        // Placed on the main window: a fifth down, centred on the work panel.
        EXPECT_EQ(TMCtrlBoxForm.Top, 120);
        EXPECT_EQ(TMCtrlBoxForm.Left, 400 - 116);
        EXPECT_EQ(TMCtrlBoxForm.TimeGoesBackBitBtnEnabled, window.KExitToolButton.Enabled());
        TMCtrlBoxForm.Hide();
    }
    host.effAdrShown = true;
    host.effAdrRect = {100, 200, 300, 150};
    MainForm.ShowTMCtrlBox();
    EXPECT_EQ(TMCtrlBoxForm.Left, 145);
    EXPECT_EQ(TMCtrlBoxForm.Top, 327);
}

TEST_F(TimeMachineTest, TheRunEndingHidesTheBoxAndItsButtonsThenOnlyCloseIt) {
    Source({"MAIN\tSTART", "\tLAD\tGR1,1", "\tRET", "\tEND"});
    StartPaused();
    MainForm.ShowTMCtrlBox();
    Forwards(3); // NOP in front, LAD, RET: the program ends
    EXPECT_EQ(MainForm.mm, nullptr);
    EXPECT_FALSE(TMCtrlBoxForm.Visible);
    EXPECT_EQ(MainForm.AtWork, 1);
    TMCtrlBoxForm.Visible = true;
    Backwards();
    EXPECT_FALSE(TMCtrlBoxForm.Visible);
    EXPECT_EQ(MainForm.AtWork, 1); // no machine: hiding leaves the run state alone
}

class RbSetteiTest : public TimeMachineTest {
protected:
    RbSetteiTest() : iniSlot_(file_) {}
    MemorySettingsStore ini;

private:
    MemorySettingsFile file_{ini};
    ScopedService<SettingsFile> iniSlot_;
};

TEST_F(RbSetteiTest, IniValuesAreReadWithTheSizeLimitKeptToItsFourChoices) {
    struct Row {
        const char16_t *on;
        const char16_t *size;
        int flag;
        int max;
        int button;
    };
    const std::vector<Row> rows{
        {nullptr, nullptr, 1, 100, 1}, {u"0", u"10", 0, 10, 0},  {u"1", u"37", 1, 100, 1},
        {u"1", u"10000", 1, 10000, 3}, {u"1", u"-5", 1, 100, 1}, {u"1", u"1000", 1, 1000, 2},
    };
    for (const Row &row : rows) {
        ini = MemorySettingsStore{};
        if (row.on)
            ini.WriteString(u"TimeGoesBack", u"bRBonFlag", row.on);
        if (row.size)
            ini.WriteString(u"TimeGoesBack", u"MaxRBKazu", row.size);
        MainForm.ReadRbSettings();
        EXPECT_EQ(MainForm.GetRBonFlag(), row.flag);
        EXPECT_EQ(MainForm.GetMaxRBKazu(), row.max);
        TRollBackSetteiForm dlg;
        dlg.FormCreate();
        EXPECT_EQ(dlg.SizeIndex, row.button);
        EXPECT_EQ(dlg.OnRadioButtonChecked, row.flag == 1);
        EXPECT_EQ(dlg.RbKazuSetGroupBoxVisible, row.flag == 1);
        EXPECT_EQ(dlg.OnCaptionRedBold, row.flag == 1);
    }
    // The controller's settings at the window's end write the values back.
    MainForm.WriteSettingsAtIniFile();
    EXPECT_EQ(ini.ReadString(u"TimeGoesBack", u"MaxRBKazu", u""), u"1000");
    EXPECT_EQ(ini.ReadString(u"TimeGoesBack", u"bRBonFlag", u""), u"1");
}

TEST_F(RbSetteiTest, OkSavesTheChoiceCancelNothing) {
    MainForm.SetRBonFlag(1);
    MainForm.SetMaxRBKazu(100);
    TRollBackSetteiForm dlg;
    dlg.FormShow();
    EXPECT_EQ(dlg.texts.Caption, u"Rollback Function Settings");
    EXPECT_EQ(dlg.texts.MsgLabel1, U("Windows 7, 10, 11 では常時電源をＯＮ にする。"));
    dlg.OffRadioButtonMouseDown();
    dlg.OffRadioButtonClick();
    EXPECT_FALSE(dlg.RbKazuSetGroupBoxVisible);
    EXPECT_FALSE(dlg.OnCaptionRedBold);
    dlg.SelectSize(2);
    dlg.CancelBitBtnClick();
    EXPECT_EQ(dlg.ModalResult, TRollBackSetteiForm::Result::Cancel);
    EXPECT_TRUE(ini.Sections().empty());
    EXPECT_EQ(MainForm.GetRBonFlag(), 1);
    EXPECT_EQ(MainForm.GetMaxRBKazu(), 100);

    dlg.OkBitBtnClick();
    EXPECT_EQ(dlg.ModalResult, TRollBackSetteiForm::Result::Ok);
    EXPECT_EQ(ini.ReadString(u"TimeGoesBack", u"bRBonFlag", u""), u"0");
    EXPECT_EQ(ini.ReadString(u"TimeGoesBack", u"MaxRBKazu", u""), u"1000");
    EXPECT_EQ(ini.flushKazu, 1);
    EXPECT_EQ(MainForm.GetRBonFlag(), 0);
    EXPECT_EQ(MainForm.GetMaxRBKazu(), 1000);

    RecordingHelpService help;
    ScopedService<HelpService> helpSlot(help);
    dlg.HelpBitBtnClick();
    EXPECT_EQ(help.calls, (std::vector<RecordingHelpService::Call>{
                              {RecordingHelpService::Kind::Context, u"", 74}}));
    BDG.SetLang(0);
    dlg.FormShow();
    EXPECT_EQ(dlg.texts.Caption, U("ロールバック機能の設定"));
}

} // namespace
} // namespace orvanta::test
