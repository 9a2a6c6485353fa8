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

void TMForm::SettingOfAssemblerActionExecute() {}

void TMForm::BinaryCodeOffsetMenuItemClick() {}

void TMForm::MoveToMryAdrActionExecute() {}

void TMForm::MoveToMryValActionExecute() {}

void TMForm::DspEffAdrCntActionExecute() {}

void TMForm::EffAdrCntBitBtnClick() {
    DspEffAdrCntActionExecute();
}

void TMForm::OnStyleMenuItemClick() {
    if (GetFormRunMode() >= 2)
        return;
}

void TMForm::SearchFindAFileInFilesActionExecute() {
    if (GetFormRunMode() >= 2)
        return;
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

void TMainForm::RegMryIniSetMenuItemClick() {}

void TMainForm::GotoLineActionExecute() {}

// ---- hints -------------------------------------------------------------------------------------

void TMForm::ApplicationEvents1Hint() {}

void TMainForm::HintMemoMF(char /*mode*/) {}

void TMainForm::HintMryBBMF(char /*mode*/) {}

// ---- editor ------------------------------------------------------------------------------------

void TMForm::AllLineUpperCaseActionExecute() {
    if (GetFormRunMode() >= 2)
        return;
    MainForm.AllLineUpperCaseActionExecute();
}

void TMForm::ALineUpperCaseActionExecute() {
    if (GetFormRunMode() >= 2)
        return;
    MainForm.ALineUpperCaseActionExecute();
}

void TMainForm::ALineUpperCaseActionExecute() {}

void TMainForm::AllLineUpperCaseActionExecute() {}

void TMForm::OnCommentMenuItemClick() {
    if (GetFormRunMode() >= 2)
        return;
}

void TMForm::ZenToHanSpaceActionExecute() {}

// ---- files -------------------------------------------------------------------------------------

void TMForm::FileNew1ActionExecute() {
    if (!RunAutoStepToolButton.Enabled() || GetFormRunMode() >= 2)
        return;
}

void TMForm::OnFileNewTemplateToolButtonClick() {
    if (!RunAutoStepToolButton.Enabled() || GetFormRunMode() >= 2)
        return;
}

void TMForm::OnFileOpenMenuItemClick() {
    if (!RunAutoStepToolButton.Enabled())
        return;
    if (GetFormRunMode() >= 2) {
        Current<RunHost>().ShowPlainDialog(std::u16string(texts::kOpenWhileRunning));
        return;
    }
    (void)FileOpen1.Execute();
}

void TMForm::FileOpen1BeforeExecute() {}

void TMForm::OnFileOpen1Accept() {}

void TMForm::FileSaveAs1BeforeExecute() {}

void TMForm::FileSaveAs1Accept() {}

void TMForm::DropDownMenuItemClick(int /*index*/) {
    if (!RunAutoStepToolButton.Enabled())
        return;
}

void TMForm::OnSearchReplace1ReplaceDialogClose() {
    FileSaveActionExecute();
}

} // namespace orvanta
