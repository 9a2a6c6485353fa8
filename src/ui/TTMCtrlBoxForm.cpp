// The roll-back control box's handlers: the counts of the presses and their labels, the step
// back through the main window's history and the ordinary step forward.

#include "ui/TTMCtrlBoxForm.h"

#include "Comet2/comet2.h"
#include "platform/RunHost.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

namespace orvanta {

TTMCtrlBoxForm TMCtrlBoxForm;

namespace {

RunHost &Host() {
    return Current<RunHost>();
}

/// Going back is offered while a run may still be ended by hand.
bool KExitEnabled() {
    return MForm != nullptr && MForm->KExitToolButton.Enabled();
}

} // namespace

int TTMCtrlBoxForm::ClearStepKazuLabels() {
    BackwardStepKazu = 0;
    ForwardStepKazu = 0;
    AllStepKazu = 0;
    ForwardStepLabel = u"+0";
    BackwardStepLabel = u"0";
    AllStepKazuLabel = u"0";
    return 0;
}

int TTMCtrlBoxForm::SetTMCtrlBoxCaptions() {
    lang = MainForm.getLanguage() == 1 ? 1 : 0;
    texts = TextsOf(lang);
    TimeGoesBackBitBtnEnabled = KExitEnabled();
    return 0;
}

void TTMCtrlBoxForm::FormShow() {
    SetTMCtrlBoxCaptions();
    ClearStepKazuLabels();
    RollBackEnabled = true;
}

void TTMCtrlBoxForm::FormHide() {
    ClearStepKazuLabels();
    RollBackEnabled = true;
    if (!MainForm.mm)
        return;
    if (MForm != nullptr)
        (void)MForm->ResumeStepAfterTMBox();
    MainForm.AtWork = 13;
    MainForm.RunMode = 8;
    RunOneStepEnabled = true;
    RunAutoStepAgainEnabled = false;
}

void TTMCtrlBoxForm::Show() {
    Visible = true;
    FormShow();
}

void TTMCtrlBoxForm::Hide() {
    if (!Visible)
        return;
    Visible = false;
    FormHide();
}

void TTMCtrlBoxForm::DisableRunControls() {
    RunOneStepEnabled = false;
    RunAutoStepAgainEnabled = false;
}

void TTMCtrlBoxForm::DspAllStepKazu() {
    AllStepKazu = ForwardStepKazu - BackwardStepKazu;
    AllStepKazuLabel = AllStepKazu > 0 ? u"+" + IntToU16(AllStepKazu) : IntToU16(AllStepKazu);
}

void TTMCtrlBoxForm::TimeGoesBackBitBtnClick() {
    if (!MainForm.mm) {
        Hide();
        return;
    }
    Host().SetTimerEnabled(HostTimer::uTimer, false);
    comet2 &m = *MainForm.mm;
    int r = 0;
    if ((MainForm.OsFlag == 15 || MainForm.OsFlag == 16) && m.InLenDone == 0) {
        // An IN whose length clock has not come yet: undo its SVC, so the next step asks again
        // instead of leaving a transfer waiting in front of an older instruction.
        MainForm.OsFlag = 1;
        Host().SetTimerEnabled(HostTimer::uIN_Timer, false);
        m.SetPR(m.GetInPR());
        MainForm.DecStepClockKazu();
        r = m.DspOneStep(m.PR) < 0 ? -1 : static_cast<int>(MainForm.RbHistory.size());
    } else {
        bool undidClock = false;
        r = MainForm.OneStepBack(undidClock);
        if (undidClock)
            MainForm.DecStepClockKazu();
    }
    if (r < 0)
        Hide();
    ++BackwardStepKazu;
    BackwardStepLabel = u"-" + IntToU16(BackwardStepKazu);
    DspAllStepKazu();
    DisableRunControls();
}

void TTMCtrlBoxForm::TimeGoesForwardBitBtnClick() {
    if (!MainForm.mm) {
        Hide();
        return;
    }
    MainForm.AtWork = 13;
    MainForm.RunMode = 8;
    TimeGoesBackBitBtnEnabled = KExitEnabled();
    MainForm.TimeGoesForwardStep();
    RollBackEnabled = true;
    ++ForwardStepKazu;
    ForwardStepLabel = u"+" + IntToU16(ForwardStepKazu);
    DspAllStepKazu();
    DisableRunControls();
}

} // namespace orvanta
