#include "ui/RunWindowStop.h"

#include "platform/components/TForm.h"
#include "platform/components/TKeys.h"
#include "ui/TMainForm.h"

namespace orvanta {

RunWindowStop::RunWindowStop(TForm &window, StopFrom windowStop) : windowStop_(windowStop) {
    window.SetKeyPreview(true);
    window.OnKeyDown = [this, &window](int &key, int /*shift*/) {
        if ((key != vkF9 && key != vkEscape) || !MainForm.FastRunInProgress())
            return;
        // Esc would close the window anyway; taken here, the stop knows it was the Esc key.
        closedByEsc_ = key == vkEscape;
        key = 0;
        (void)window.Close();
    };
}

void RunWindowStop::StopFastRunUnlessOk(TModalResult result) const {
    if (result != TModalResult::mrOk)
        MainForm.StopFastRunAtRunWindow(closedByEsc_ ? StopFrom::EscKey : windowStop_);
}

} // namespace orvanta
