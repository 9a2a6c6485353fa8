// The window's navigation commands: go to a line (from the menu and tool button, and through the
// controller's action), go to an address, find a value, and find in files.

#include "dialogs/DialogSupport.h"
#include "dialogs/TFindFilenameForm.h"
#include "dialogs/TGoToLineForm.h"
#include "dialogs/TMoveToAdrForm.h"
#include "dialogs/TMoveToMryValForm.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

namespace orvanta {

void TMForm::ShowGoToLineForm() {
    TGoToLineForm dialog;
    (void)ShowModalOverMainForm(dialog, 1, 6);
}

int TMainForm::ShowGoToLineForm() {
    int lineNr = 0;
    TModalResult result = TModalResult::mrCancel;
    {
        TGoToLineForm dialog;
        result = ShowModalCentredOnMainForm(dialog);
        lineNr = dialog.LineNr;
    }
    if (result == TModalResult::mrOk && lineNr >= 1)
        SelectScodeLine(lineNr - 1);
    return 0;
}

void TMainForm::GotoLineActionExecute() {
    (void)ShowGoToLineForm();
}

void TMForm::MoveToMryAdrActionExecute() {
    (void)ShowMoveToAdrForm();
}

void TMForm::MoveToMryValActionExecute() {
    (void)ShowMoveToMryValForm();
}

void TMForm::SearchFindAFileInFilesActionExecute() {
    if (RunUnderWay())
        return;
    ShowFindFilenameForm();
}

} // namespace orvanta
