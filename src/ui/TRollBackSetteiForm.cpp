// The time-machine settings dialog's handlers.

#include "ui/TRollBackSetteiForm.h"

#include "foundation/AssemblerSettings.h"
#include "platform/HelpService.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "ui/TMainForm.h"

#include <array>

namespace orvanta {

namespace {

constexpr std::array<int, 4> kSizes{10, 100, 1000, 10000};

} // namespace

void TRollBackSetteiForm::FormShow() {
    lang = BDG.GetLang() == 1 ? 1 : 0;
    ShowRbSettei();
    SetOnCaptionLook();
    texts = TextsOf(lang);
}

void TRollBackSetteiForm::ShowRbSettei() {
    OnRadioButtonChecked = MainForm.GetRBonFlag() == 1;
    RbKazuSetGroupBoxVisible = OnRadioButtonChecked;
    const int n = MainForm.GetMaxRBKazu();
    SizeIndex = n == 10 ? 0 : n == 1000 ? 2 : n == 10000 ? 3 : 1;
}

void TRollBackSetteiForm::SaveRbSettei() {
    const auto ini = OpenSettings();
    const bool on = OnRadioButtonChecked;
    ini->WriteBool(u"TimeGoesBack", u"bRBonFlag", on);
    MainForm.SetRBonFlag(on ? 1 : 0);
    RbKazuSetGroupBoxVisible = on;
    const int n =
        SizeIndex >= 0 && SizeIndex <= 3 ? kSizes.at(static_cast<std::size_t>(SizeIndex)) : 100;
    MainForm.SetMaxRBKazu(n);
    ini->WriteInteger(u"TimeGoesBack", u"MaxRBKazu", MainForm.GetMaxRBKazu());
    ini->Flush();
}

void TRollBackSetteiForm::OnRadioButtonClick() {
    OnRadioButtonChecked = true;
    SetOnCaptionLook();
}

void TRollBackSetteiForm::OffRadioButtonClick() {
    OnRadioButtonChecked = false;
    SetOnCaptionLook();
}

void TRollBackSetteiForm::OkBitBtnClick() {
    SaveRbSettei();
    ModalResult = Result::Ok;
}

void TRollBackSetteiForm::HelpBitBtnClick() {
    Current<HelpService>().ShowContext(kHelpContext);
}

} // namespace orvanta
