// The main window's side of the roll-back control box: showing and placing it, and the paused
// step it leaves behind when it is hidden.

#include "platform/RunHost.h"
#include "platform/ServiceSlot.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"
#include "ui/TTMCtrlBoxForm.h"

namespace orvanta {

int TMainForm::ShowTMCtrlBox() {
    RunHost &host = Current<RunHost>();
    TTMCtrlBoxForm &box = TMCtrlBoxForm;
    box.Topmost = true;
    if (MForm != nullptr) {
        TDialogPlace place{TTMCtrlBoxForm::kWidth, TTMCtrlBoxForm::kHeight};
        (void)MForm->PlaceDialog(place, 1, 5);
        box.Left = place.Left;
        box.Top = place.Top;
    }
    box.Show();
    RunHost::WindowRect eff;
    if (host.GetEffAdrWindowRect(eff)) {
        // Over the lower left part of the effective-address window, which the user watches.
        box.Top = eff.top + eff.height * 85 / 100;
        box.Left = eff.left + eff.width * 15 / 100;
    }
    box.RunOneStepEnabled = false;
    box.RunAutoStepAgainEnabled = false;
    return 0;
}

void TMainForm::ClearTMCtrlBoxCounts() {
    TMCtrlBoxForm.ClearStepKazuLabels();
    if (TMCtrlBoxForm.Visible)
        TMCtrlBoxForm.RollBackEnabled = true;
}

void TMainForm::TimeGoesForwardStep() {
    InPastFlag = 0;
    StepJExecute();
}

} // namespace orvanta
