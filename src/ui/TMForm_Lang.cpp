// The language switch of the main window: every object that writes texts for the user takes
// the language, the two menu items show which one is on, and the window's texts follow. It runs
// at any time, also while a program runs: nothing is assembled again and the texts already in
// the grids, the state label, the clock label and the caption stay until they are next written.
#include "ui/TMForm.h"

#include "CorrectScode/CorrectScode.h"
#include "TakePrgOut/TTakePrgOut.h"
#include "dialogs/TEffAdrCntForm.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/CToolVcl.h"
#include "foundation/LangTool.h"
#include "foundation/TBasicData.h"
#include "foundation/TimeVcl.h"
#include "platform/PlatformTexts.h"
#include "platform/ServiceSlot.h"
#include "ui/TMainForm.h"

namespace orvanta {

void TMForm::LangStep(std::u16string_view step) {
    if (OnLangSwitchStep)
        OnLangSwitchStep(step);
}

void TMForm::SetLanguageFlags(Language lang) {
    SetLang(lang);
    LangStep(u"TMForm::SetLang");
    MainForm.setLanguage(lang);
    LangStep(u"setLanguage");
    ToolVcl.SetLang(lang);
    LangStep(u"CToolVcl::SetLang");
    TimeVcl.SetLang(lang);
    LangStep(u"TimeVcl::SetLang");
    LangTool.SetLang(lang);
    LangStep(u"LangTool::SetLang");
    TakePrgOut.SetEngFlag(lang);
    LangStep(u"TakePrgOut::SetEngFlag");
    CS.SetLang(lang);
    LangStep(u"CorrectScode::SetLang");
    BD.SetLang(lang);
    LangStep(u"TBasicData::SetLang");
    BDG.SetLang(lang);
    LangStep(u"BDG::SetLang");
}

void TMForm::SwitchLanguage(Language lang) {
    SetLanguageFlags(lang);
    MenuItemJPN.SetChecked(lang == Language::Japanese);
    MenuItemENU.SetChecked(lang == Language::English);
    LangStep(u"Checked");
    if (lang == Language::English) {
        SetCaptionsENU();
        LangStep(u"SetCaptionsENU");
        SetControlsCaptionENU();
        LangStep(u"SetControlsCaptionENU");
    } else {
        SetControlsCaptionJPN();
        LangStep(u"SetControlsCaptionJPN");
        SetCaptionsJPN();
        LangStep(u"SetCaptionsJPN");
    }
    // The toolkit's own texts (a box's buttons, the editor's context menu) follow.
    Current<PlatformTexts>().SetLanguage(lang);
    // The effective-address window follows at once, not at its next paint, keeping the paused
    // machine's address and word.
    if (EffAdrCntForm != nullptr)
        EffAdrCntForm->FormPaint();
}

void TMForm::OnMenuItemJPNClick() {
    SwitchLanguage(Language::Japanese);
}

void TMForm::OnMenuItemENUClick() {
    SwitchLanguage(Language::English);
}

} // namespace orvanta
