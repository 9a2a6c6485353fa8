// The controller's part of the window's commands: the run actions around the run control, the
// rewrite commands and their refusals, the start of the time machine and the Esc key.

#include "dialogs/ReWriteMryValForm/TReWriteMryForm.h"
#include "dialogs/ReWriteRegValForm/TReWriteRegValForm.h"
#include "platform/ServiceSlot.h"
#include "platform/components/TKeys.h"
#include "seams/RunHost.h"
#include "ui/TMForm.h"
#include "ui/TMFormCommandTexts.h"
#include "ui/TMainForm.h"
#include "ui/TTMCtrlBoxForm.h"

namespace orvanta {

namespace texts = command_texts;

namespace {

/// A stepped run is paused: every one of its six controls is open.
bool PausedStepControlsOpen(const TMForm &f) {
    for (const TComponent *c : std::initializer_list<const TComponent *>{
             &f.RunOneStepMenuItem, &f.RunOneStepToolButton, &f.RunAutoStepAgainMenuItem,
             &f.RunAutoStepAgainToolButton, &f.KExitMenuItem, &f.KExitToolButton}) {
        if (!c->Enabled())
            return false;
    }
    return true;
}

/// A rewrite is for a paused stepped run only; at any other time a box says so. True when the
/// run is paused.
bool RefuseRewriteUnlessPaused(const JaEn &refusal) {
    if (MForm == nullptr)
        return false;
    if (PausedStepControlsOpen(*MForm))
        return true;
    const Language lang = MainForm.getLanguage();
    Host().ShowOwnedBox(std::u16string(refusal.Pick(lang)),
                        std::u16string(texts::kRewriteRefusedCaption.Pick(lang)),
                        BoxIcon::Information);
    return false;
}

} // namespace

void TMainForm::AfterRunCommandForTMBox() {
    if (TMCtrlBoxForm.Visible()) {
        (void)TMCtrlBoxForm.ClearStepKazuLabels();
        if (MForm != nullptr) {
            MForm->RollBackToolButton.SetEnabled(true);
            MForm->ClockCtrlBoxMenuItem.SetEnabled(true);
        }
    }
}

void TMainForm::RunAutoStepActionExecute() {
    // The window saved the text before its assembly; a second save here showed a failure twice.
    if (Host().IsMinimized())
        return;
    SetInPastFlag(0);
    RunAutoStep();
    AfterRunCommandForTMBox();
    if (MForm != nullptr)
        MForm->EffAdrCntToolButton.SetEnabled(true);
}

void TMainForm::StepAtBreakPoint() {
    if (MForm != nullptr)
        MForm->RunOneStepActionExecute();
    else
        RunOneStepActionExecute();
}

void TMainForm::RunOneStepActionExecute() {
    if (Host().IsMinimized())
        return;
    SetInPastFlag(0);
    StepJExecute();
    AfterRunCommandForTMBox();
}

void TMainForm::RunAutoStepAgainActionExecute() {
    if (Host().IsMinimized())
        return;
    SetInPastFlag(0);
    RunAgain();
    AfterRunCommandForTMBox();
}

void TMainForm::KExitActionExecute() {
    if (Host().IsMinimized())
        return;
    KExitExe();
    if (MForm != nullptr)
        MForm->Memo.SetModified(false);
}

void TMainForm::RegRewriteMenuItemClick() {
    if (RefuseRewriteUnlessPaused(texts::kRegRewriteRefused) && mm)
        (void)ShowReWriteRegValForm();
}

void TMainForm::MryRewriteMenuItemClick() {
    if (RefuseRewriteUnlessPaused(texts::kMryRewriteRefused) && mm)
        (void)ShowReWriteMryForm();
}

void TMainForm::StartTimeMachine() {
    if (!mm || MForm == nullptr)
        return;
    if (!MForm->KExitMenuItem.Enabled() && !MForm->KExitToolButton.Enabled())
        return;
    if (bRBonFlag == 1) {
        RunOneStepActionExecute();
        (void)ShowTMCtrlBox();
        return;
    }
    const Language lang = getLanguage();
    Host().ShowOwnedBox(std::u16string(texts::kTimeMachineOff.Pick(lang)),
                        std::u16string(texts::kTimeMachineOffCaption.Pick(lang)),
                        BoxIcon::Information);
}

void TMainForm::OnKeyDownMF(int key) {
    if (key != vkEscape || MForm == nullptr)
        return;
    (void)AbortPrintJobAtEsc();
    if (!MForm->RunFastToolButton.Enabled() || !MForm->RunFastMenuItem.Enabled())
        EscStopFlag = 1;
}

} // namespace orvanta
