// The commands whose bodies later steps build: each is bound to its control and takes its
// refusal here; what it then does belongs to the dialogs, files, editor, hints and settings.

#include "platform/RunHost.h"
#include "platform/ServiceSlot.h"
#include "ui/TMForm.h"
#include "ui/TMFormCommandTexts.h"
#include "ui/TMainForm.h"
#include "ui/TRollBackSetteiForm.h"

namespace orvanta {

namespace texts = command_texts;

// ---- dialogs and settings ----------------------------------------------------------------------

void TMForm::MoveToMryAdrActionExecute() {
    // The go-to-address window, shown without blocking.
}

void TMForm::MoveToMryValActionExecute() {
    // The find-a-value window, shown without blocking.
}

void TMForm::DspEffAdrCntActionExecute() {
    // The effective-address window in the window's language.
}

void TMForm::EffAdrCntBitBtnClick() {
    DspEffAdrCntActionExecute();
}

void TMForm::SearchFindAFileInFilesActionExecute() {
    if (GetFormRunMode() >= 2)
        return;
    // The find-in-files dialog.
}

void TMForm::OnClockCtrlBoxSetteiMenuItemClick() {
    if (GetFormRunMode() >= 2)
        return;
    TRollBackSetteiForm dialog;
    dialog.FormCreate();
    TDialogPlace place{TRollBackSetteiForm::kWidth, 0};
    (void)PlaceDialog(place, 1, 5);
    // Its window, shown modally, comes with the time machine's windows.
}

void TMainForm::GotoLineActionExecute() {
    // The controller's go-to-line dialog.
}

// ---- hints -------------------------------------------------------------------------------------

void TMForm::ApplicationEvents1Hint() {
    // StatusBar2 shows the long part of the application's hint.
}

void TMainForm::HintMemoMF(char /*mode*/) {
    // The editor's hint of the phase.
}

void TMainForm::HintMryBBMF(char /*mode*/) {
    // The memory grid's hint of the phase.
}

// ---- editor ------------------------------------------------------------------------------------

void TMForm::OnCommentMenuItemClick() {
    if (GetFormRunMode() >= 2)
        return;
    // The leading ";" of the selected lines toggled.
}

void TMForm::ZenToHanSpaceActionExecute() {
    // Full-width blanks into ASCII blanks.
}

// ---- files -------------------------------------------------------------------------------------

void TMForm::OnSearchReplace1ReplaceDialogClose() {
    FileSaveActionExecute();
}

} // namespace orvanta
