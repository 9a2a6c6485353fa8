// The time-machine settings dialog's design and handlers.

#include "ui/TRollBackSetteiForm.h"

#include "dialogs/DialogSupport.h"
#include "foundation/AssemblerSettings.h"
#include "platform/HelpService.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/components/FontFaces.h"
#include "ui/StatusBarHints.h"
#include "ui/TMainForm.h"

#include <array>

namespace orvanta {

namespace {

// The place of a size is the number in its button's name: index 2 is 1000 and belongs to
// Rb2RadioButton. SaveRbSettei relies on that order, while ShowRbSettei and the captions spell the
// sizes out, so a changed size must be changed in all three.
constexpr std::array<int, 4> kSizes{10, 100, 1000, 10000};
constexpr int kRed = 0x0000FF;

// Each row gives name, parent, left, top, width and height. A control with a parent is placed
// within that group box: OnRadioButton at 20, 25 lies inside the box that itself stands at 10, 65.
// The names must match those the components are constructed with in the header.
constexpr TDesignPlace kPlaces[] = {
    {u"MsgLabel1", u"", 10, 15, 416, 16},
    {u"MsgLabel2", u"", 8, 43, 421, 16},
    {u"PowerSupplyGroupBox", u"", 10, 65, 196, 56},
    {u"OnRadioButton", u"PowerSupplyGroupBox", 20, 25, 51, 17},
    {u"OffRadioButton", u"PowerSupplyGroupBox", 110, 25, 56, 17},
    {u"RbKazuSetGroupBox", u"", 10, 130, 421, 61},
    {u"Rb0RadioButton", u"RbKazuSetGroupBox", 20, 30, 46, 17},
    {u"Rb1RadioButton", u"RbKazuSetGroupBox", 85, 30, 156, 17},
    {u"Rb2RadioButton", u"RbKazuSetGroupBox", 250, 30, 61, 17},
    {u"Rb3RadioButton", u"RbKazuSetGroupBox", 330, 30, 66, 17},
    {u"OkBitBtn", u"", 260, 197, 61, 34},
    {u"CancelBitBtn", u"", 352, 197, 69, 34},
    {u"HelpBitBtn", u"", 37, 200, 54, 31},
    {u"StatusBar1", u"", 0, 0, 0, 24, TAlign::Bottom},
};

} // namespace

// The design is built before the handlers are attached, so the SetChecked calls in BuildDesign
// find no click handler to run.
TRollBackSetteiForm::TRollBackSetteiForm() : TForm(u"RollBackSetteiForm") {
    BuildDesign();
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnShowHint = [this](const std::u16string &hint) { ShowHintAtStatusBars(hint); };
    OnRadioButton.OnClick = [this] { OnRadioButtonClick(); };
    OffRadioButton.OnClick = [this] { OffRadioButtonClick(); };
    // Pressing the mouse shows or hides the size group, whereas the click handlers only restyle
    // the ON caption.
    OnRadioButton.OnMouseDown = [this] { OnRadioButtonMouseDown(); };
    OffRadioButton.OnMouseDown = [this] { OffRadioButtonMouseDown(); };
    OkBitBtn.OnClick = [this] { OkBitBtnClick(); };
    CancelBitBtn.OnClick = [this] { CancelBitBtnClick(); };
    HelpBitBtn.OnClick = [this] { HelpBitBtnClick(); };
}

void TRollBackSetteiForm::BuildDesign() {
    Register({&MsgLabel1, &MsgLabel2, &PowerSupplyGroupBox, &OnRadioButton, &OffRadioButton,
              &RbKazuSetGroupBox, &Rb0RadioButton, &Rb1RadioButton, &Rb2RadioButton,
              &Rb3RadioButton, &OkBitBtn, &CancelBitBtn, &HelpBitBtn, &StatusBar1});
    Design(kPlaces);
    SetClientSize(kClientWidth, kClientHeight);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetKeyPreview(true);
    SetHelpContext(kHelpContext);
    SetFont({font_face::kJapaneseProportional, -12, 0, 0, false});
    PowerSupplyGroupBox.SetFont({font_face::kJapaneseProportional, -13, 0, 0, false});
    RbKazuSetGroupBox.SetFont({font_face::kJapaneseFixed, -13, 0, 0, false});
    OnRadioButton.SetCaption(u"ON");
    // This ON and the 100 below are only starting values; ShowRbSettei replaces them from the main
    // window's settings at creation and at each showing.
    OnRadioButton.SetChecked(true);
    OffRadioButton.SetCaption(u"OFF");
    Rb0RadioButton.SetCaption(u"10");
    Rb1RadioButton.SetCaption(u"100 (Recommended)");
    Rb1RadioButton.SetChecked(true);
    Rb2RadioButton.SetCaption(u"1000");
    Rb3RadioButton.SetCaption(u"10000");
    const TFont buttonFont{u"", -16, 0, 0, false};
    OkBitBtn.SetCaption(u"O&K");
    OkBitBtn.SetFont(buttonFont);
    OkBitBtn.SetDefault(true);
    CancelBitBtn.SetCaption(u"&Cancel");
    CancelBitBtn.SetFont(buttonFont);
    CancelBitBtn.SetCancel(true);
    HelpBitBtn.SetCaption(u"&Help");
    HelpBitBtn.SetFont(buttonFont);
}

// The buttons are set before the caption's look because SetOnCaptionLook reads whether ON is
// checked. Running twice, at creation and again at showing, does no harm, as each step just sets
// the state afresh.
void TRollBackSetteiForm::FormShow() {
    lang = BDG.GetLang();
    ShowRbSettei();
    SetOnCaptionLook();
    WriteTextTable(*this, TextTable(), lang);
}

void TRollBackSetteiForm::ShowRbSettei() {
    // Only a flag of exactly 1 counts as ON; any other value selects OFF and hides the sizes.
    const bool on = MainForm.GetRBonFlag() == 1;
    (on ? OnRadioButton : OffRadioButton).SetChecked(true);
    RbKazuSetGroupBox.SetVisible(on);
    const int n = MainForm.GetMaxRBKazu();
    // A size that matches no button falls to 100. With 500 in the main window Rb1RadioButton is
    // checked, and an OK without further changes then stores 100 in place of the 500.
    TRadioButton &size = n == 10      ? Rb0RadioButton
                         : n == 1000  ? Rb2RadioButton
                         : n == 10000 ? Rb3RadioButton
                                      : Rb1RadioButton;
    size.SetChecked(true);
}

// The main window and the settings file are changed together, so the choice holds both for the
// present session and for a later one. The flag is a bool in the file but 1 or 0 in the main
// window.
void TRollBackSetteiForm::SaveRbSettei() {
    const auto ini = OpenSettings();
    const bool on = OnRadioButton.Checked();
    ini->WriteBool(u"TimeGoesBack", u"bRBonFlag", on);
    MainForm.SetRBonFlag(on ? 1 : 0);
    RbKazuSetGroupBox.SetVisible(on);
    const std::array<const TRadioButton *, 4> sizes{&Rb0RadioButton, &Rb1RadioButton,
                                                    &Rb2RadioButton, &Rb3RadioButton};
    // The 100 stands if no size button is checked, the same fallback as in ShowRbSettei. The size
    // is stored even when the power is OFF and its group is hidden.
    int n = 100;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (sizes.at(i)->Checked()) {
            n = kSizes.at(i);
            break;
        }
    }
    MainForm.SetMaxRBKazu(n);
    // The size is read back from the main window, so the file gets the value kept there, even if
    // the setter were to adjust it.
    ini->WriteInteger(u"TimeGoesBack", u"MaxRBKazu", MainForm.GetMaxRBKazu());
    ini->UpdateFile();
}

// Red and bold mark the ON caption while it is checked, black and plain otherwise. The look
// follows the button's state and not the click, which is why both click handlers and FormShow can
// share it.
void TRollBackSetteiForm::SetOnCaptionLook() {
    const bool on = OnRadioButton.Checked();
    OnRadioButton.SetFont({u"", 0, 0, on ? kRed : 0, on});
}

void TRollBackSetteiForm::OnRadioButtonClick() {
    SetOnCaptionLook();
}

void TRollBackSetteiForm::OffRadioButtonClick() {
    SetOnCaptionLook();
}

void TRollBackSetteiForm::OkBitBtnClick() {
    // Saving comes before the modal result, so a caller that receives mrOk finds the new settings
    // already in place.
    SaveRbSettei();
    SetModalResult(TModalResult::mrOk);
}

void TRollBackSetteiForm::HelpBitBtnClick() {
    Current<HelpService>().ShowContext(kHelpContext);
}

void TRollBackSetteiForm::ShowHintAtStatusBars(const std::u16string &hint) {
    // The namespace must be written out: inside the class the member of the same name hides the
    // free function, and the call with two arguments would not compile.
    orvanta::ShowHintAtStatusBars(StatusBar1, hint);
}

TModalResult ShowRollBackSetteiForm() {
    // The dialog is a local object, so it lives through the modal showing and is destroyed on
    // return; only the result leaves the function.
    TRollBackSetteiForm dialog;
    return ShowModalOverMainForm(dialog, 1, 5);
}

} // namespace orvanta
