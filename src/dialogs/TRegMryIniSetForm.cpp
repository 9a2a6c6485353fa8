// The initial-values dialog: its design, texts by language, the settings section, Apply and OK
// with the check of the typed values, and the command that shows it.

#include "dialogs/TRegMryIniSetForm.h"

#include "dialogs/DialogSupport.h"
#include "dialogs/TRegMryIniSetFormTexts.h"
#include "platform/HelpService.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/components/FontFaces.h"
#include "ui/SettingsKeys.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include <span>
#include <vector>

namespace orvanta {

namespace texts = reg_mry_ini_texts;

// Points at the dialog only while ShowRegMryIniSetForm is running it, and is null at other times.
// Code using it has to test for null first.
TRegMryIniSetForm *RegMryIniSetForm = nullptr;

namespace {

// Shared by the reading and the writing of the edits' texts. Changing it in one place only would
// make saved texts fall back to their defaults.
constexpr std::u16string_view kSection = u"RegMryIniSetForm";
constexpr int kEditMaxLength = 20;
// Only the middle byte is set, so this is green whether the value is read as blue-green-red or
// red-green-blue.
constexpr int kClGreenBgr = 0x008000;
constexpr int kClBlackBgr = 0x000000;

/// This dialog's way of checking a typed value: an empty text or one without digits becomes
/// zero ("#0000") and the edit stays empty; a "#" form of any length is taken.
const ReEditVariant kVariant = [] {
    // Filled by a lambda so that the variant can be const. The fields not named here keep the
    // defaults of ReEditVariant.
    ReEditVariant v;
    v.emptyMsg = texts::kEmptyMsg;
    v.noDigitsMsg = texts::kNoDigitsMsg;
    v.zeroWhenEmpty = true;
    return v;
}();

} // namespace

// Ties together what belongs to one of the three areas, so that the same steps can loop over them.
// The first four members are references into the form: writing through an Area changes the form
// itself, and an Area must not outlive it.
struct TRegMryIniSetForm::Area {
    TRadioGroup &group;
    TEdit &edit;
    EditData &record;
    int &iVal;
    std::u16string_view editKey;
    std::u16string_view editDefault;
    std::u16string_view iValKey;
    void (*hand)(int index); ///< the controller's setter of the area's choice
    EditData TMainForm::*controllerRecord;
};

// Built anew on each call, which is cheap because it holds references and constants rather than
// copies of the controls. The order (Mry, DSm, Reg) is also the index into kItems, kItemHints and
// kGroupCaptions, so a new or moved area needs the same change in those tables. The small lambdas
// give setters with unsigned and int parameters one common signature.
std::array<TRegMryIniSetForm::Area, 3> TRegMryIniSetForm::Areas() {
    return {{
        {MrySetRadioGroup, MryValEdit, MryEditData, iVal_MryValEdit, u"MryValEdit->Text", u"0xAAAA",
         u"iVal_MryValEdit", [](int i) { MainForm.SetMryShokikaIndex(static_cast<unsigned>(i)); },
         &TMainForm::MryShokikaEditData},
        {DSmSetRadioGroup, DSmValEdit, DSmEditData, iVal_DSmValEdit, u"DSmValEdit->Text", u"#BBBB",
         u"iVal_DSmValEdit", [](int i) { MainForm.SetDSShokikaIndex(i); },
         &TMainForm::DSShokikaEditData},
        {RegSetRadioGroup, RegValEdit, RegEditData, iVal_RegValEdit, u"RegValEdit->Text", u"5555",
         u"iVal_RegValEdit", [](int i) { MainForm.SetRegShokikaIndex(static_cast<unsigned>(i)); },
         &TMainForm::RegShokikaEditData},
    }};
}

TRegMryIniSetForm::TRegMryIniSetForm() : TForm(u"TRegMryIniSetForm") {
    // Each edit after its group, so that it lies over the group beside the "*" item.
    Register({&MsgMemo, &MrySetRadioGroup, &MryValEdit, &DSmSetRadioGroup, &DSmValEdit,
              &RegSetRadioGroup, &RegValEdit, &OkBitBtn, &CancelBitBtn, &ApplyBitBtn, &HelpBitBtn,
              &StatusBar1});
    // Wider than the groups' first design, so that the longest Japanese item ("#BFFF で初期化す
    // る （次に推奨）") shows whole in the system's sans.
    static constexpr TDesignPlace kPlaces[] = {
        {u"MsgMemo", u"", 8, 8, 672, 98},
        {u"MrySetRadioGroup", u"", 8, 112, 218, 152},
        {u"MryValEdit", u"", 48, 208, 166, 21},
        {u"DSmSetRadioGroup", u"", 234, 112, 218, 152},
        {u"DSmValEdit", u"", 274, 208, 166, 21},
        {u"RegSetRadioGroup", u"", 460, 112, 218, 152},
        {u"RegValEdit", u"", 500, 208, 166, 21},
        {u"OkBitBtn", u"", 8, 272, 100, 30},
        {u"CancelBitBtn", u"", 116, 272, 100, 30},
        {u"ApplyBitBtn", u"", 224, 272, 100, 30},
        {u"HelpBitBtn", u"", 578, 272, 100, 30},
        {u"StatusBar1", u"", 0, 0, 0, 20, TAlign::Bottom},
    };
    // Rows are matched to controls by name, so a renamed control needs its row renamed as well.
    Design(kPlaces);
    SetClientSize(688, 329);
    SetBorderStyle(TBorderStyle::bsSizeable);
    SetFont({font_face::kLatinSans, -11});

    MsgMemo.SetReadOnly(true);
    MsgMemo.SetWordWrap(true);
    // Counts along with the loop to pair each area with its texts. The array returned by Areas()
    // is a temporary that lives until the loop ends, and its references reach the real controls.
    std::size_t g = 0;
    for (Area &a : Areas()) {
        const auto &items = texts::kItems.at(g).ja;
        a.group.SetItems({items.begin(), items.end()});
        a.group.SetItemIndex(0);
        a.edit.SetMaxLength(kEditMaxLength);
        ++g;
    }
    OkBitBtn.SetDefault(true);
    CancelBitBtn.SetCancel(true);
    // Japanese is written whatever the user's language is, since Lang is not read until
    // OnFormCreate. SetTexts then writes the texts of that language at activation.
    WriteTextTable(*this, texts::DesignTexts(), Language::Japanese);

    OnCreate = [this] { OnFormCreate(); };
    OnActivate = [this] { OnFormActivate(); };
    OnClose = [this](TCloseAction &action) { OnFormClose(action); };
    OnDestroy = [this] { OnFormDestroy(); };
    OnShowHint = [this](const std::u16string &hint) { ApplicationEvents1Hint(hint); };
    OkBitBtn.OnClick = [this] { OkBitBtnClick(); };
    CancelBitBtn.OnClick = [this] { CancelBitBtnClick(); };
    ApplyBitBtn.OnClick = [this] { ApplyBitBtnClick(); };
    HelpBitBtn.OnClick = [this] { HelpBitBtnClick(); };
    MrySetRadioGroup.OnClick = [this] { OnMrySetRadioGroupClick(); };
    DSmSetRadioGroup.OnClick = [this] { OnDSmSetRadioGroupClick(); };
    RegSetRadioGroup.OnClick = [this] { OnRegSetRadioGroupClick(); };
}

TRegMryIniSetForm::~TRegMryIniSetForm() {
    // Called while the members still exist, so that handlers run during the teardown can use the
    // controls.
    Destroy();
}

// ---- creation and activation --------------------------------------------------------------------

void TRegMryIniSetForm::OnFormCreate() {
    // Falls back to Japanese when there is no main window to ask.
    Lang = MForm != nullptr ? MForm->GetLang() : Language::Japanese;
    iVal_MryValEdit = iVal_DSmValEdit = iVal_RegValEdit = 0;
    // The dialog works on copies of the controller's records. Corrections made while checking
    // therefore reach the controller only when OK copies them back.
    for (Area &a : Areas())
        a.record = MainForm.*a.controllerRecord;
    // This text is rebuilt from the record's value and format, while the other two edits take the
    // record's text as it stands. ReadIniFile replaces all three when the window is activated.
    MryValEdit.SetText(FormatIniVal(MryEditData, MryEditData.value, MryEditData.format));
    DSmValEdit.SetText(DSmEditData.text);
    RegValEdit.SetText(RegEditData.text);
}

void TRegMryIniSetForm::SetTexts() {
    WriteTextTable(*this, texts::ShownTexts(), Lang);
    // The constructor has already set the Japanese items, so the lists are replaced only for
    // English.
    if (Lang == Language::English) {
        std::size_t g = 0;
        for (Area &a : Areas()) {
            const auto &items = texts::kItems.at(g++).en;
            a.group.SetItems({items.begin(), items.end()});
        }
    }
    // A second pass, so that the hints are attached to the final lists in either language.
    std::size_t g = 0;
    for (Area &a : Areas()) {
        // Each group has five hints, one per item. The at() calls throw if a table is shorter than
        // that, instead of reading past its end.
        for (int i = 0; i < 5; ++i) {
            const auto item = static_cast<std::size_t>(i);
            a.group.SetItemHint(i, std::u16string(texts::kItemHints.at(g).at(item).Pick(Lang)));
        }
        ++g;
    }
    const std::span<const std::u16string_view> memo =
        JaEnLines{texts::kMsgMemoJpn, texts::kMsgMemoEng}.Pick(Lang);
    MsgMemo.SetLines({memo.begin(), memo.end()});
}

// The texts come before the settings, because ReadIniFile checks each stored index against the
// number of items and selects from the lists SetTexts has put in place.
void TRegMryIniSetForm::OnFormActivate() {
    SetTexts();
    ReadIniFile();
    SetHelpContext(texts::kHelpContext);
    // The explanation from its first line, ready to be read with the keys.
    MsgMemo.SetSelection(0, 0);
    MsgMemo.SetFocus();
}

// ---- the settings section -----------------------------------------------------------------------

void TRegMryIniSetForm::ReadIniFile() {
    const auto ini = OpenSettings();
    for (Area &a : Areas()) {
        // With the same fallback as the start, so the dialog shows the choices in effect.
        int index = settings_keys::ReadShokikaChoice(*ini, a.group.Name());
        // In a group of five items a stored 4 is kept, while a stored 5 selects the first item.
        if (index >= a.group.ItemCount())
            index = 0;
        a.group.SetItemIndex(index);
        ColourEdit(a.group, a.edit); // also when the choice did not change
        // The text as last typed comes back, with its notation. A missing key gives the area's
        // default, for example "#BBBB" for DSmValEdit.
        a.edit.SetText(ini->ReadString(kSection, a.editKey, a.editDefault));
        a.iVal = ini->ReadInteger(settings_keys::ShokikaValueKey(a.iValKey));
    }
}

// Saves each area and hands its choice to the controller in the same pass, so the two agree. The
// group's own name is the key, and ReadIniFile passes that name when it reads the choice back, so
// renaming a group would lose its saved choice. The edit records are not handed over here;
// OkBitBtnClick does that just before.
void TRegMryIniSetForm::WriteIniFile() {
    const auto ini = OpenSettings();
    for (Area &a : Areas()) {
        ini->WriteInteger(kSection, a.group.Name(), a.group.ItemIndex());
        a.hand(a.group.ItemIndex());
        ini->WriteString(kSection, a.editKey, a.edit.Text());
        ini->WriteInteger(kSection, a.iValKey, a.iVal);
    }
    ini->UpdateFile();
}

// ---- the buttons --------------------------------------------------------------------------------

void TRegMryIniSetForm::ApplyBitBtnClick() {
    // Only refreshes the three numbers from the edits. The choices and numbers reach the settings
    // file through WriteIniFile, which OK calls after its checks.
    for (Area &a : Areas())
        a.iVal = GetValOfEdit(a.edit);
}

// Checks one edit and updates the record that belongs to it, found by comparing addresses; an edit
// that is neither DSmValEdit nor RegValEdit uses the Mry record. If the edit still holds text, a
// record text of "#00FF" is turned into "0x00FF", while the edit is left alone. The result is
// false when OkBitBtnClick has to ask about the correction.
bool TRegMryIniSetForm::ReEditValStr(TEdit &edit) {
    EditData *record = &MryEditData;
    if (&edit == &DSmValEdit)
        record = &DSmEditData;
    if (&edit == &RegValEdit)
        record = &RegEditData;
    // The shared check works on ReEdit, so the record is copied in before the call and back
    // afterwards. ReEdit also keeps the typed text, which the question in OkBitBtnClick shows.
    ReEdit.data = *record;
    // The qualification is needed: inside the class the plain name means this member function,
    // which hides the one in the namespace.
    const bool asTyped = orvanta::ReEditValStr(edit, kVariant, ReEdit);
    *record = ReEdit.data;
    // A number read keeps its "#" form in the edit, but the record writes it with "0x".
    if (!edit.Text().empty() && record->text.starts_with(u'#'))
        record->text = u"0x" + record->text.substr(1);
    return asTyped;
}

// Works in two stages: every area is checked first, and only then is anything given to the
// controller or saved. A refusal at the third area therefore leaves the controller and the
// settings as they were, even if the first two passed.
void TRegMryIniSetForm::OkBitBtnClick() {
    ApplyBitBtnClick();
    std::size_t g = 0;
    for (Area &a : Areas()) {
        // Taken before the test below so that g advances for skipped areas too. Otherwise a later
        // question would carry the caption of the wrong group.
        const std::u16string_view caption = texts::kGroupCaptions.at(g++);
        // The typed value matters only when the "*" item is selected. For other choices the left
        // side is already true, so the check does not run and the record stays unchanged.
        if (a.group.ItemIndex() != kStarItem || ReEditValStr(a.edit))
            continue;
        // Shows the corrected text from the record beside the text as typed. ReEdit is shared by
        // the areas, so the question must be built before the next one is checked.
        const std::u16string question = std::u16string(caption) +
                                        std::u16string(texts::kConfirmCorrected) + a.record.text +
                                        std::u16string(texts::kConfirmArrow) + ReEdit.typed +
                                        std::u16string(texts::kConfirmTail);
        if (Current<MessageBox>().Show(question, std::u16string(texts::kConfirmTitle.Pick(Lang)),
                                       MsgBoxKind::Question,
                                       MsgBoxButtons::OkCancel) == MsgBoxAnswer::Cancel)
            return; // the learner types again; nothing is taken
    }
    // Reached only when each area was skipped, accepted as typed or confirmed. The records go over
    // before WriteIniFile hands over the choices.
    for (Area &a : Areas())
        MainForm.*a.controllerRecord = a.record;
    WriteIniFile();
    SetModalResult(TModalResult::mrOk);
}

// Nothing has to be undone, since the checks changed only the dialog's own copies of the records.
void TRegMryIniSetForm::CancelBitBtnClick() {
    SetModalResult(TModalResult::mrCancel);
}

void TRegMryIniSetForm::HelpBitBtnClick() {
    Current<HelpService>().ShowKeyword(std::u16string(texts::kHelpKeyword));
}

void TRegMryIniSetForm::ApplicationEvents1Hint(const std::u16string &longHint) {
    StatusBar1.SetSimpleText(longHint);
}

// ---- the edits' colour --------------------------------------------------------------------------

void TRegMryIniSetForm::ColourEdit(const TRadioGroup &group, TEdit &edit) {
    // Works on a copy of the edit's current font, so the face and size stay and only the colour
    // changes. Green marks an edit whose value is in use because the "*" item is selected.
    TFont font = edit.Font();
    font.Color = group.ItemIndex() == kStarItem ? kClGreenBgr : kClBlackBgr;
    edit.SetFont(font);
}

// A click changes the colour only. The choice itself is read from the group when OK is pressed.
void TRegMryIniSetForm::OnMrySetRadioGroupClick() {
    ColourEdit(MrySetRadioGroup, MryValEdit);
}

void TRegMryIniSetForm::OnDSmSetRadioGroupClick() {
    ColourEdit(DSmSetRadioGroup, DSmValEdit);
}

void TRegMryIniSetForm::OnRegSetRadioGroupClick() {
    ColourEdit(RegSetRadioGroup, RegValEdit);
}

// ---- the command that shows it ------------------------------------------------------------------

int ShowRegMryIniSetForm() {
    TRegMryIniSetForm form;
    RegMryIniSetForm = &form;
    (void)ShowModalOverMainForm(form, 1, 5);
    // Cleared before the local form is destroyed at the end of the function, so the pointer does
    // not outlast the dialog.
    RegMryIniSetForm = nullptr;
    return 0;
}

void TMainForm::RegMryIniSetMenuItemClick() {
    // The null test must come first, because the second test reads a button through MForm. While
    // that button is disabled the command does nothing and shows no message, so initial values
    // can't be changed then.
    if (MForm == nullptr || !MForm->RunAutoStepToolButton.Enabled())
        return;
    (void)ShowRegMryIniSetForm();
}

} // namespace orvanta
