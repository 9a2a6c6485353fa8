// The window's navigation commands: go to a line (from the menu and tool button, and through the
// controller's action), go to an address, find a value, and find in files.

#include "dialogs/TFindFilenameForm.h"
#include "dialogs/TGoToLineForm.h"
#include "dialogs/TMoveToAdrForm.h"
#include "dialogs/TMoveToMryValForm.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

namespace orvanta {

void TMForm::ShowGoToLineForm() {
    TGoToLineForm dialog;
    dialog.Create();
    TDialogPlace place{TGoToLineForm::kClientWidth, TGoToLineForm::kClientHeight};
    (void)PlaceDialog(place, 1, 6);
    dialog.Place(place.Left, place.Top);
    (void)dialog.ShowModal();
}

int TMainForm::ShowGoToLineForm() {
    int lineNr = 0;
    TModalResult result = TModalResult::mrCancel;
    {
        // Centred on the main window, as its design puts it.
        TGoToLineForm dialog;
        result = dialog.ShowModal();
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
    if (GetFormRunMode() >= 2)
        return;
    ShowFindFilenameForm();
}

} // namespace orvanta
