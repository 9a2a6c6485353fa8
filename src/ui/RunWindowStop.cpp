#include "ui/RunWindowStop.h"

#include "platform/components/TForm.h"
#include "platform/components/TKeys.h"
#include "ui/TMainForm.h"

namespace orvanta {

void LetF9CloseInFastRun(TForm &window) {
    window.SetKeyPreview(true);
    window.OnKeyDown = [&window](int &key, int /*shift*/) {
        if (key != vkF9 || !MainForm.FastRunInProgress())
            return;
        key = 0;
        (void)window.Close();
    };
}

void StopFastRunUnlessOk(TModalResult result) {
    if (result != TModalResult::mrOk)
        MainForm.StopFastRunAtRunWindow();
}

} // namespace orvanta
