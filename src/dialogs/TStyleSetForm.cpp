// The memory display style dialog: its design, its handlers and the command that shows it.

#include "dialogs/TStyleSetForm.h"

#include "dialogs/DialogSupport.h"
#include "dialogs/TStyleSetFormTexts.h"
#include "platform/HelpService.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "ui/SettingsKeys.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace texts = style_set_texts;

TStyleSetForm *StyleSetForm = nullptr;

namespace {

// Read from the key itself, so the fallback follows the settings table. The message text
// kFlagNotSet spells its number out and has to be changed along with it.
constexpr int kStyleFlagDefault = settings_keys::kStyleFlag.byDefault;

} // namespace

// The captions start out Japanese whatever the language, because Lang is known only once
// FormCreate has run; FormShow then lays the English rows over them.
TStyleSetForm::TStyleSetForm() : TForm(u"TStyleSetForm") {
    Register({&MryDspStyleRadioGroup, &MsgLabel, &AppliedBitBtn, &OkBitBtn, &CancelBitBtn,
              &HelpBitBtn, &StatusBar1});
    static constexpr TDesignPlace kPlaces[] = {
        {u"MryDspStyleRadioGroup", u"", 12, 10, 474, 72},  {u"MsgLabel", u"", 12, 92, 474, 20},
        {u"AppliedBitBtn", u"", 12, 130, 110, 36},         {u"OkBitBtn", u"", 140, 130, 100, 36},
        {u"CancelBitBtn", u"", 258, 130, 110, 36},         {u"HelpBitBtn", u"", 386, 130, 100, 36},
        {u"StatusBar1", u"", 0, 0, 0, 20, TAlign::Bottom},
    };
    Design(kPlaces);
    // The controls keep a margin of 12 on both sides: the radio group ends at 12 + 474 = 486 and
    // the Help button at 386 + 100 = 486, of a width of 498.
    SetClientSize(498, 213);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    MryDspStyleRadioGroup.SetItems({texts::kItems.begin(), texts::kItems.end()});
    MryDspStyleRadioGroup.SetColumns(3);
    // Holds only until FormShow puts the stored index in its place.
    MryDspStyleRadioGroup.SetItemIndex(0);
    OkBitBtn.SetDefault(true);
    CancelBitBtn.SetCancel(true);
    CancelBitBtn.SetModalResult(TModalResult::mrCancel);
    WriteTextTable(*this, texts::DesignTexts(), Language::Japanese);

    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnShowHint = [this](const std::u16string &hint) { ApplicationEvents2Hint(hint); };
    AppliedBitBtn.OnClick = [this] { AppliedBitBtnClick(); };
    OkBitBtn.OnClick = [this] { OkBitBtnClick(); };
    CancelBitBtn.OnClick = [this] { CancelBitBtnClick(); };
    HelpBitBtn.OnClick = [this] { HelpBitBtnClick(); };
}

TStyleSetForm::~TStyleSetForm() {
    Destroy();
}

void TStyleSetForm::FormCreate() {
    // Without a main window the language falls back to Japanese, and ShownTexts then has no row to
    // write.
    Lang = MForm != nullptr ? MForm->GetLang() : Language::Japanese;
}

void TStyleSetForm::FormShow() {
    // The bound must match the size of kItemHints: at() throws for an index past its end.
    for (int i = 0; i < 3; ++i)
        MryDspStyleRadioGroup.SetItemHint(
            i, std::u16string(texts::kItemHints.at(static_cast<std::size_t>(i))));
    {
        const auto ini = OpenSettings();
        iStyleFlag = ini->ReadInteger(settings_keys::kStyleFlag);
        MainForm.SetDspStyleFlag(iStyleFlag);
        MryDspStyleRadioGroup.SetItemIndex(ini->ReadInteger(settings_keys::kMryDspStyle));
    }
    WriteTextTable(*this, texts::ShownTexts(), Lang);
}

void TStyleSetForm::WriteAndApply() {
    // The item's position is itself the stored value, 0 for digits, 1 for circles and 2 for
    // squares, so reordering the items would change what existing settings files mean.
    const int style = MryDspStyleRadioGroup.ItemIndex();
    {
        const auto ini = OpenSettings();
        ini->WriteInteger(u"MryDspStyleRadioGroup", u"ItemIndex", style);
        ini->UpdateFile();
    }
    // Widens or narrows the binary column of the three grids and writes the same key again.
    MainForm.SetMryDspStyle(static_cast<unsigned>(style));
}

void TStyleSetForm::AppliedBitBtnClick() {
    // The style is in force before the assembly starts, so the views drawn afterwards already use
    // it.
    WriteAndApply();
    MainForm.BusyFlag = busy_flag::kReady;
    if (MForm != nullptr)
        MForm->AssembleActionExecute();
    // The assembly just run leaves its error total here: 0 brings up the memory view, while a
    // total of 2, say, brings up the error list. Without a main window no assembly runs and the
    // total is still that of an earlier one.
    if (MainForm.AsmErrKazu != 0) {
        MainForm.DspErrorView();
    } else {
        MainForm.DspMryView();
    }
    MainForm.BusyFlag = busy_flag::kReady;
}

void TStyleSetForm::OkBitBtnClick() {
    WriteAndApply();
    MainForm.BusyFlag = busy_flag::kReady;
    // This result is what makes ShowStyleSetForm hand the style flag to the controller; closing
    // with mrCancel skips that step.
    SetModalResult(TModalResult::mrOk);
}

void TStyleSetForm::CancelBitBtnClick() {
    SetModalResult(TModalResult::mrCancel);
}

void TStyleSetForm::HelpBitBtnClick() {
    Current<HelpService>().ShowKeyword(std::u16string(texts::kHelpKeyword));
}

void TStyleSetForm::ApplicationEvents2Hint(const std::u16string &longHint) {
    if (MForm != nullptr)
        MForm->ShowHintAtStatusBar2(longHint);
}

int TStyleSetForm::GetStyleFlag() {
    // Covers both a negative value in the file and the initial -1 of a form that was never shown.
    // The default is stored back into the member, so a second call returns it without another
    // message.
    if (iStyleFlag < 0) {
        // A hand-edited file: the key's own default stands in.
        (void)ShowMessage(std::u16string(texts::kFlagNotSet));
        iStyleFlag = kStyleFlagDefault;
    }
    return iStyleFlag;
}

// ---- the command that shows it ------------------------------------------------------------------

int ShowStyleSetForm() {
    TStyleSetForm form;
    StyleSetForm = &form;
    const TModalResult result = ShowModalCentredOnMainForm(form);
    // Asked for before the result is looked at, so a negative flag is reported after Cancel as
    // well.
    const int flag = form.GetStyleFlag();
    // The form lives on this function's stack, so the global pointer must be cleared before the
    // return or it would dangle.
    StyleSetForm = nullptr;
    if (result == TModalResult::mrOk)
        MainForm.SetDspStyleFlag(flag);
    return 0;
}

void TMForm::OnStyleMenuItemClick() {
    if (RunUnderWay())
        return;
    (void)ShowStyleSetForm();
}

} // namespace orvanta
