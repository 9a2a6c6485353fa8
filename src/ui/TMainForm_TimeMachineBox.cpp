// The main window's side of the roll-back control box: showing and placing it, and the paused
// step it leaves behind when it is hidden.

#include "platform/ServiceSlot.h"
#include "seams/RunHost.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"
#include "ui/TTMCtrlBoxForm.h"

namespace orvanta {

int TMainForm::ShowTMCtrlBox() {
    RunHost &host = Current<RunHost>();
    TTMCtrlBoxForm &box = TMCtrlBoxForm;
    box.SetFormStyle(TFormStyle::fsStayOnTop);
    if (MForm != nullptr)
        (void)MForm->PlaceDialog(box, 1, 5);
    box.Show();
    RunHost::WindowRect eff;
    if (host.GetEffAdrWindowRect(eff)) {
        // Over the lower left part of the effective-address window, which the user watches. Its
        // size is its whole window's, frame included, as the window's other placements read a
        // window's size.
        const int width = eff.width + (MForm != nullptr ? MForm->FrameWidth : 0);
        const int height = eff.height + (MForm != nullptr ? MForm->FrameHeight : 0);
        box.Place(eff.left + width * 15 / 100, eff.top + height * 85 / 100);
    }
    if (MForm != nullptr) {
        // Below a window low on the screen the box would hide its own Backwards button.
        MForm->KeepOnScreen(box);
        MForm->RunOneStepAction.SetEnabled(false);
        MForm->RunAutoStepAgainAction.SetEnabled(false);
    }
    return 0;
}

void TMainForm::TimeGoesForwardStep() {
    InPastFlag = 0;
    StepJExecute();
}

} // namespace orvanta
