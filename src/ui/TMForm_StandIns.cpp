// The commands whose bodies later steps build: each is bound to its control and takes its
// refusal here; what it then does belongs to the dialogs, files, editor, hints and settings.

#include "platform/RunHost.h"
#include "platform/ServiceSlot.h"
#include "ui/TMForm.h"
#include "ui/TMFormCommandTexts.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace texts = command_texts;

// ---- dialogs and settings ----------------------------------------------------------------------

void TMForm::SettingOfAssemblerActionExecute() {
    // The assembler settings dialog.
}

void TMForm::BinaryCodeOffsetMenuItemClick() {
    // The load offset and initial stack pointer dialog.
}

void TMForm::OnStyleMenuItemClick() {
    if (GetFormRunMode() >= 2)
        return;
    // The display-style dialog.
}

void TMainForm::RegMryIniSetMenuItemClick() {
    // The initial-value dialog, while RunAutoStepToolButton is enabled.
}

} // namespace orvanta
