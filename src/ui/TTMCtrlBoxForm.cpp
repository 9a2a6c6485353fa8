// The roll-back control box's handlers: the counts of the presses and their labels, the step
// back through the main window's history and the ordinary step forward.

#include "ui/TTMCtrlBoxForm.h"

#include "Comet2/comet2.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "platform/components/FontFaces.h"
#include "platform/components/TKeys.h"
#include "seams/RunHost.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

namespace orvanta {

TTMCtrlBoxForm TMCtrlBoxForm;

namespace {

RunHost &RunHostNow() {
    return Current<RunHost>();
}

constexpr int kBlue = 0xFF0000;
constexpr int kRed = 0x0000FF;

/// Going back is offered while a run may still be ended by hand.
bool KExitEnabled() {
    return MForm != nullptr && MForm->KExitToolButton.Enabled();
}

/// The main window's one-step and resume commands (their buttons, items and keys follow).
void EnableRunControls(bool oneStep, bool again) {
    if (MForm == nullptr)
        return;
    MForm->RunOneStepAction.SetEnabled(oneStep);
    MForm->RunAutoStepAgainAction.SetEnabled(again);
}

/// The main window's controls that start the time machine.
void EnableRollBack() {
    if (MForm == nullptr)
        return;
    MForm->RollBackToolButton.SetEnabled(true);
    MForm->ClockCtrlBoxMenuItem.SetEnabled(true);
}

} // namespace

TTMCtrlBoxForm::TTMCtrlBoxForm() : TForm(u"TMCtrlBoxForm") {
    BuildDesign();
    OnShow = [this] { FormShow(); };
    OnHide = [this] { FormHide(); };
    OnKeyDown = [this](int &key, int shift) { FormKeyDown(key, shift); };
    OnShowHint = [this](const std::u16string &hint) { ShowHintAtStatusBars(hint); };
    TimeGoesBackBitBtn.OnClick = [this] { TimeGoesBackBitBtnClick(); };
    TimeGoesForwardBitBtn.OnClick = [this] { TimeGoesForwardBitBtnClick(); };
    WriteTextTable(*this, TextTable(), Language::Japanese);
    ClearStepKazuLabels();
}

void TTMCtrlBoxForm::BuildDesign() {
    Register({&MsgLabel, &AllStepKazuLabel, &ForwardStepLabel, &BackwardStepLabel, &TimeGoesLabel,
              &TimeGoesForwardBitBtn, &TimeGoesBackBitBtn, &OneClockLabel, &StatusBar1});
    static constexpr TDesignPlace kPlaces[] = {
        {u"MsgLabel", u"", 5, 5, 226, 25},
        {u"AllStepKazuLabel", u"", 75, 30, 81, 21},
        {u"ForwardStepLabel", u"", 15, 55, 71, 21},
        {u"BackwardStepLabel", u"", 165, 55, 51, 21},
        // The two captions are as wide and as tall as their bold texts in either language: the
        // first would be cut on both sides between the step counts, the last by the status bar.
        {u"TimeGoesLabel", u"", 45, 59, 142, 18},
        {u"TimeGoesForwardBitBtn", u"", 10, 80, 86, 31},
        {u"TimeGoesBackBitBtn", u"", 135, 80, 86, 31},
        {u"OneClockLabel", u"", 80, 110, 120, 18},
        {u"StatusBar1", u"", 0, 0, 0, 23, TAlign::Bottom},
    };
    TForm::Design(kPlaces);
    SetClientSize(kClientWidth, kClientHeight);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetKeyPreview(true);
    SetFont({font_face::kJapaneseProportional, -12, 0, 0, false});
    const std::u16string gothic = font_face::kJapaneseFixed;
    MsgLabel.SetFont({gothic, -13, 0, kBlue, true});
    MsgLabel.SetAlignment(TAlignment::taCenter);
    AllStepKazuLabel.SetFont({gothic, -19, 0, kRed, true});
    AllStepKazuLabel.SetAlignment(TAlignment::taCenter);
    ForwardStepLabel.SetFont({gothic, -16, 0, 0, true});
    BackwardStepLabel.SetFont({gothic, -16, 0, 0, true});
    BackwardStepLabel.SetAlignment(TAlignment::taRightJustify);
    TimeGoesLabel.SetFont({font_face::kJapaneseProportional, -12, 0, 0, true});
    TimeGoesLabel.SetAlignment(TAlignment::taCenter);
    OneClockLabel.SetFont({gothic, -12, 0, 0, true});
    // Backwards first: the box is there to go back.
    TimeGoesBackBitBtn.SetTabOrder(1);
    TimeGoesForwardBitBtn.SetTabOrder(2);
}

int TTMCtrlBoxForm::ClearStepKazuLabels() {
    BackwardStepKazu = 0;
    ForwardStepKazu = 0;
    AllStepKazu = 0;
    ForwardStepLabel.SetCaption(u"+0");
    BackwardStepLabel.SetCaption(u"0");
    AllStepKazuLabel.SetCaption(u"0");
    return 0;
}

int TTMCtrlBoxForm::SetTMCtrlBoxCaptions() {
    lang = MainForm.getLanguage();
    WriteTextTable(*this, TextTable(), lang);
    TimeGoesBackBitBtn.SetEnabled(KExitEnabled());
    return 0;
}

void TTMCtrlBoxForm::ShowHintAtStatusBars(const std::u16string &hint) {
    orvanta::ShowHintAtStatusBars(StatusBar1, hint);
}

void TTMCtrlBoxForm::FormShow() {
    SetTMCtrlBoxCaptions();
    ClearStepKazuLabels();
    EnableRollBack();
}

void TTMCtrlBoxForm::FormHide() {
    ClearStepKazuLabels();
    EnableRollBack();
    if (!MainForm.mm)
        return;
    if (MForm != nullptr)
        (void)MForm->ResumeStepAfterTMBox();
    MainForm.AtWork = run_state::kStepPaused;
    MainForm.RunMode = run_mode::kStepping;
    EnableRunControls(true, false);
}

void TTMCtrlBoxForm::FormKeyDown(int &key, int shift) {
    // The box has no Cancel button and is not modal, so the platform's own Esc would pass it by;
    // the learner who opened it from the keyboard closes it the same way.
    if (key != vkEscape || (shift & (ssAlt | ssCtrl)) != 0)
        return;
    key = 0;
    (void)Close();
}

void TTMCtrlBoxForm::DspAllStepKazu() {
    AllStepKazu = ForwardStepKazu - BackwardStepKazu;
    AllStepKazuLabel.SetCaption(AllStepKazu > 0 ? u"+" + IntToU16(AllStepKazu)
                                                : IntToU16(AllStepKazu));
}

void TTMCtrlBoxForm::TimeGoesBackBitBtnClick() {
    if (!MainForm.mm) {
        Hide();
        return;
    }
    RunHostNow().SetTimerEnabled(HostTimer::uTimer, false);
    comet2 &m = *MainForm.mm;
    int r = 0;
    if (MainForm.InTransferUnderWay() && m.InLenDone == 0) {
        // An IN whose length clock has not come yet: undo its SVC, so the next step asks again
        // instead of leaving a transfer waiting in front of an older instruction.
        MainForm.OsFlag = os_flag::kUserProgram;
        RunHostNow().SetTimerEnabled(HostTimer::uIN_Timer, false);
        m.SetPR(m.GetInPR());
        MainForm.DecStepClockKazu();
        r = m.DspOneStep(m.PR) < 0 ? -1 : static_cast<int>(MainForm.RbHistory.size());
    } else {
        // The clock count goes down in there, before the step display shows it.
        bool undidClock = false;
        r = MainForm.OneStepBack(undidClock);
    }
    if (r < 0)
        Hide();
    ++BackwardStepKazu;
    BackwardStepLabel.SetCaption(u"-" + IntToU16(BackwardStepKazu));
    DspAllStepKazu();
    // A box that closed has given the paused step back to the main window: its keys stay open.
    if (Visible())
        EnableRunControls(false, false);
}

void TTMCtrlBoxForm::TimeGoesForwardBitBtnClick() {
    if (!MainForm.mm) {
        Hide();
        return;
    }
    MainForm.AtWork = run_state::kStepPaused;
    MainForm.RunMode = run_mode::kStepping;
    TimeGoesBackBitBtn.SetEnabled(KExitEnabled());
    MainForm.TimeGoesForwardStep();
    if (!MainForm.mm) {
        // The step ended the program: the window as after a One Step that ends it.
        if (MForm != nullptr)
            MForm->KExitActionExecute();
        return;
    }
    EnableRollBack();
    ++ForwardStepKazu;
    ForwardStepLabel.SetCaption(u"+" + IntToU16(ForwardStepKazu));
    DspAllStepKazu();
    if (Visible())
        EnableRunControls(false, false);
}

} // namespace orvanta
