// The assembler settings dialog: its design, the six options between the boxes, the settings
// file and BDG, its buttons, and the window's command that shows it.

#include "dialogs/TSettingAssemblerDialog20.h"

#include "dialogs/DialogSupport.h"
#include "dialogs/TSettingAssemblerDialog20Texts.h"
#include "foundation/AssemblerSettings.h"
#include "platform/HelpService.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/components/FontFaces.h"
#include "ui/TMForm.h"

namespace orvanta {

namespace texts = assembler_settings_texts;

// Does not own the dialog; the unique_ptr in TheDialog does. Users must check it for null, as it
// is set only between the create and destroy functions at the end.
TSettingAssemblerDialog20 *SettingAssemblerDialog20 = nullptr;

namespace {

constexpr std::u16string_view kSection = u"Assembler";

/// One option: its key, its default and the BDG setter it drives (null: option 4, whose box
/// sets the warnings' limit instead).
struct Option {
    // The key is the name in the settings file, so changing its spelling loses the value a learner
    // has stored.
    std::u16string_view key;
    bool byDefault;
    void (TAssemblerSettings::*set)(int);
};
// The order must match Boxes(), since the two are paired by index. The first three entries must
// also have a setter, because FormShow calls theirs without a null test.
constexpr std::array<Option, 6> kOptions{{
    {u"bGR1SpaceCommaErrorFlag", false, &TAssemblerSettings::SetGR1SpaceCommaErrorFlag},
    {u"bNoFreeLineDCDS_Flag", true, &TAssemblerSettings::SetNoFreeLineDCDS_Flag},
    {u"bCommentSemiColonNeededFlag", true, &TAssemblerSettings::SetCommentSemiColonFlag},
    {u"CheckBoxMaxNoRefLabelWarnKazuAtDsp->Checked", true, nullptr},
    {u"bCompactAssembleFlag", false, &TAssemblerSettings::SetCompactAssembleFlag},
    {u"bRetSemiColonErrorFlag", false, &TAssemblerSettings::SetRetSemiColonErrorFlag},
}};

// The static inside is made at the first call and stays empty until the create function fills it.
std::unique_ptr<TSettingAssemblerDialog20> &TheDialog() {
    static std::unique_ptr<TSettingAssemblerDialog20> dialog;
    return dialog;
}

} // namespace

// Builds the window and connects its handlers but reads no settings; that happens in FormCreate,
// when Create() runs.
TSettingAssemblerDialog20::TSettingAssemblerDialog20() : TForm(u"TSettingAssemblerDialog20") {
    Register({&MsgLabel, &CheckBoxGR1SpaceCommaError, &CheckBoxNoFreeLineDCDS,
              &CheckBoxCommentSemiColon, &CheckBoxMaxNoRefLabelWarnKazuAtDsp,
              &CheckBoxCompactAssemble, &CheckBoxRetSemiColError, &DefaultBitBtn, &OkBitBtn,
              &CancelBitBtn, &HelpBitBtn, &StatusBar1});
    // The boxes are as tall as their longest caption in either language (two, three or four
    // lines), so that no line is cut.
    static constexpr TDesignPlace kPlaces[] = {
        {u"MsgLabel", u"", 16, 8, 500, 16},
        {u"CheckBoxGR1SpaceCommaError", u"", 16, 28, 510, 40},
        {u"CheckBoxNoFreeLineDCDS", u"", 16, 74, 510, 56},
        {u"CheckBoxCommentSemiColon", u"", 16, 136, 510, 40},
        {u"CheckBoxMaxNoRefLabelWarnKazuAtDsp", u"", 16, 182, 510, 40},
        {u"CheckBoxCompactAssemble", u"", 16, 228, 510, 56},
        {u"CheckBoxRetSemiColError", u"", 16, 290, 510, 72},
        {u"DefaultBitBtn", u"", 16, 420, 100, 34},
        {u"OkBitBtn", u"", 190, 420, 100, 34},
        {u"CancelBitBtn", u"", 300, 420, 100, 34},
        {u"HelpBitBtn", u"", 420, 420, 100, 34},
        {u"StatusBar1", u"", 0, 0, 0, 20, TAlign::Bottom},
    };
    Design(kPlaces);
    // The sizes depend on each other: the boxes end at 16 + 510 = 526 of 535 across, and the
    // buttons at 420 + 34 = 454, above the status bar, which begins at 487 - 20 = 467.
    SetClientSize(535, 487);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetFont({font_face::kLatinSans, -11});
    OkBitBtn.SetDefault(true);
    CancelBitBtn.SetCancel(true);
    // Gives captions to the four buttons only; the check boxes get theirs from SetTexts at each
    // showing.
    WriteTextTable(*this, texts::DesignTexts(), Language::Japanese);

    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    // The status bar shows the long hints by itself.
    OnShowHint = [this](const std::u16string &hint) { StatusBar1.SetSimpleText(hint); };
    DefaultBitBtn.OnClick = [this] { DefaultBitBtnClick(); };
    OkBitBtn.OnClick = [this] { OkBitBtnClick(); };
    CancelBitBtn.OnClick = [this] { CancelBitBtnClick(); };
    HelpBitBtn.OnClick = [this] { HelpBitBtnClick(); };
}

// Destroy runs here because the boxes and buttons are members of this class and are already gone
// when the base destructor starts.
TSettingAssemblerDialog20::~TSettingAssemblerDialog20() {
    Destroy();
}

std::array<TCheckBox *, 6> TSettingAssemblerDialog20::Boxes() {
    return {&CheckBoxGR1SpaceCommaError, &CheckBoxNoFreeLineDCDS,
            &CheckBoxCommentSemiColon,   &CheckBoxMaxNoRefLabelWarnKazuAtDsp,
            &CheckBoxCompactAssemble,    &CheckBoxRetSemiColError};
}

// Puts the stored options into BDG at start-up, so they apply even if the dialog is never shown.
void TSettingAssemblerDialog20::FormCreate() {
    ReadIniFile();
}

// Sets each box and its BDG option from the same value, so the two agree afterwards. Option 4 is
// the exception: its box shows the stored value while the limit is set apart from it.
void TSettingAssemblerDialog20::ReadIniFile() {
    const auto ini = OpenSettings();
    const std::array<TCheckBox *, 6> boxes = Boxes();
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        const Option &option = kOptions.at(i);
        const bool on = ini->ReadBool(kSection, option.key, option.byDefault);
        boxes.at(i)->SetChecked(on);
        if (option.set != nullptr)
            (BDG.*option.set)(on ? 1 : 0);
    }
    // The limit is 99 only from an OK with box 4 unchecked to the next reading.
    BDG.SetMaxNoRefLabelWarnKazuAtDsp(kLimitChecked);
}

// Leaves the warnings' limit alone, because option 4 has no setter; OkBitBtnClick and
// DefaultBitBtnClick set the limit themselves.
void TSettingAssemblerDialog20::WriteIniFile() {
    const auto ini = OpenSettings();
    const std::array<TCheckBox *, 6> boxes = Boxes();
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        const Option &option = kOptions.at(i);
        const bool on = boxes.at(i)->Checked();
        ini->WriteBool(kSection, option.key, on);
        if (option.set != nullptr)
            (BDG.*option.set)(on ? 1 : 0);
    }
    // Saved once, after all six keys are in place.
    ini->UpdateFile();
}

void TSettingAssemblerDialog20::SetTexts(Language lang) {
    WriteTextTable(*this, texts::ShownTexts(), lang);
}

// The reading must come before the loop, or the stored values would replace the defaults of
// options 1 to 3. After it the first three boxes are off, on, on, and the last three show what the
// file holds.
void TSettingAssemblerDialog20::FormShow() {
    CheckBoxMaxNoRefLabelWarnKazuAtDsp.SetChecked(true);
    ReadIniFile();
    // Without a main window there is no language to ask for, so Japanese is used.
    SetTexts(MForm != nullptr ? MForm->GetLang() : Language::Japanese);
    // The grammar options start every showing at their defaults; the stored keys wait for OK.
    const std::array<TCheckBox *, 6> boxes = Boxes();
    // These defaults reach BDG at once, not only with OK; the file keeps its old keys.
    for (std::size_t i = 0; i < 3; ++i) {
        const Option &option = kOptions.at(i);
        boxes.at(i)->SetChecked(option.byDefault);
        (BDG.*option.set)(option.byDefault ? 1 : 0);
    }
}

void TSettingAssemblerDialog20::OkBitBtnClick() {
    WriteIniFile();
    // The only place that can set 99: box 4 checked gives 3, unchecked gives 99.
    BDG.SetMaxNoRefLabelWarnKazuAtDsp(
        CheckBoxMaxNoRefLabelWarnKazuAtDsp.Checked() ? kLimitChecked : kLimitUnchecked);
    SetModalResult(TModalResult::mrOk);
}

void TSettingAssemblerDialog20::CancelBitBtnClick() {
    SetModalResult(TModalResult::mrCancel);
}

// The boxes must be set before WriteIniFile, which takes its values from them: off, on, on, on,
// off, off. The file is saved at once, so a later Cancel does not bring the former options back.
void TSettingAssemblerDialog20::DefaultBitBtnClick() {
    CheckBoxMaxNoRefLabelWarnKazuAtDsp.SetChecked(true);
    BDG.SetMaxNoRefLabelWarnKazuAtDsp(kLimitChecked);
    const std::array<TCheckBox *, 6> boxes = Boxes();
    for (std::size_t i = 0; i < kOptions.size(); ++i)
        boxes.at(i)->SetChecked(kOptions.at(i).byDefault);
    WriteIniFile();
}

void TSettingAssemblerDialog20::HelpBitBtnClick() {
    Current<HelpService>().ShowKeyword(std::u16string(texts::kHelpKeyword));
}

// ---- its life and the window's command ----------------------------------------------------------

void CreateSettingAssemblerDialog20() {
    SettingsMoments().emplace_back(u"S5");
    TheDialog() = std::make_unique<TSettingAssemblerDialog20>();
    // Set before Create() so that code run during creation already finds the dialog.
    SettingAssemblerDialog20 = TheDialog().get();
    SettingAssemblerDialog20->Create();
}

void DestroySettingAssemblerDialog20() {
    // Cleared first, so nothing can reach the dialog through the pointer while it is being
    // destroyed.
    SettingAssemblerDialog20 = nullptr;
    TheDialog().reset();
}

// Returns 0 whether the dialog was shown or missing, so a caller learns nothing from the result;
// the button handlers have already done the work.
int TMForm::ShowSettingAssemblerDialog() {
    TSettingAssemblerDialog20 *dialog = SettingAssemblerDialog20;
    if (dialog == nullptr) {
        ReportInternalError(u"Error of else!\nSettingAssemblerDialog20 == NULL\n"
                            u"TMForm::ShowSettingAssemblerDialog()");
        return 0;
    }
    // Also brings the limit back to 3 if an earlier OK left it at 99.
    dialog->ReadIniFile();
    (void)ShowModalOverMainForm(*dialog, 1, 5);
    return 0;
}

void TMForm::SettingOfAssemblerActionExecute() {
    (void)ShowSettingAssemblerDialog();
}

} // namespace orvanta
