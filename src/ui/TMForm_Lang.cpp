// The language switch of the main window: every object that writes texts for the user takes
// the language, and the two menu items show which one is on.
#include "ui/TMForm.h"

#include "CorrectScode/CorrectScode.h"
#include "TakePrgOut/TTakePrgOut.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/CToolVcl.h"
#include "foundation/LangTool.h"
#include "foundation/TBasicData.h"
#include "foundation/TimeVcl.h"
#include "ui/TMainForm.h"

namespace orvanta {

void TMForm::SetLanguageFlags(int lang) {
    SetLang(lang);
    MainForm.setLanguage(lang);
    ToolVcl.SetLang(lang);
    TimeVcl.SetLang(lang);
    LangTool.SetLang(lang);
    TakePrgOut.SetEngFlag(lang);
    CS.SetLang(lang);
    BD.SetLang(lang);
    BDG.SetLang(lang);
}

void TMForm::OnMenuItemJPNClick() {
    SetLanguageFlags(0);
    MenuItemJPN.SetChecked(true);
    MenuItemENU.SetChecked(false);
    // The texts of both languages are the caption tables' (their own step).
}

void TMForm::OnMenuItemENUClick() {
    SetLanguageFlags(1);
    MenuItemJPN.SetChecked(false);
    MenuItemENU.SetChecked(true);
}

} // namespace orvanta
