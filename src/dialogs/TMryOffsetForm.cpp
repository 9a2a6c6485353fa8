// The load-offset and initial-SP dialog: its design, its texts by language and its handlers, and
// the window's command that shows it.

#include "dialogs/TMryOffsetForm.h"

#include "dialogs/DialogSupport.h"
#include "dialogs/TMryOffsetFormTexts.h"
#include "platform/HelpService.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/components/FontFaces.h"
#include "ui/SettingsKeys.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include <vector>

namespace orvanta {

namespace texts = mry_offset_texts;

namespace {

// The face is the same in all three fonts and only the second number differs, so the explanation
// and the group titles stand out from the form by size alone.
const TFont kFormFont{font_face::kJapaneseProportional, -12};
const TFont kLabelFont{font_face::kJapaneseProportional, -13};
const TFont kGroupFont{font_face::kJapaneseProportional, -16};

// The text tables hold views, while a radio group is given a vector of owning strings, so each
// item is copied into a new string here.
std::vector<std::u16string> ItemsOf(const texts::Items &items) {
    return {items.begin(), items.end()};
}

/// The group's choice as stored: none or one out of range is item 0.
int StoredIndex(const TRadioGroup &group) {
    // With three items, 2 is kept, while -1 and 3 both give 0. The count comes from the group
    // itself, so the limit follows the list it currently shows.
    const int index = group.ItemIndex();
    return index < 0 || index >= group.ItemCount() ? 0 : index;
}

void SetItemHints(TRadioGroup &group, const texts::Items &hints) {
    // The 3 is the size of texts::Items. A group with another number of items needs both changed:
    // at() throws if the loop runs past the array, and a shorter loop leaves the last items
    // without a hint.
    for (int i = 0; i < 3; ++i)
        group.SetItemHint(i, std::u16string(hints.at(static_cast<std::size_t>(i))));
}

} // namespace

TMryOffsetForm::TMryOffsetForm() : TForm(u"TMryOffsetForm") {
    Register({&Label1, &BinCodeOffsetRadioGroup, &StackAreaOffsetRadioGroup, &OkBitBtn,
              &CancelBitBtn, &HelpBitBtn, &StatusBar1});
    // Wide enough for the English items and captions in the system's sans.
    static constexpr TDesignPlace kPlaces[] = {
        {u"Label1", u"", 20, 10, 516, 101},
        {u"BinCodeOffsetRadioGroup", u"", 15, 125, 285, 141},
        {u"StackAreaOffsetRadioGroup", u"", 310, 125, 280, 141},
        {u"OkBitBtn", u"", 370, 290, 95, 41},
        {u"CancelBitBtn", u"", 505, 290, 85, 41},
        {u"HelpBitBtn", u"", 20, 290, 75, 41},
        {u"StatusBar1", u"", 0, 0, 0, 20, TAlign::Bottom},
    };
    // The table finds its controls by name, so a row must repeat the name its member was given in
    // the header.
    Design(kPlaces);
    SetClientSize(610, 371);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    SetFont(kFormFont);

    Label1.SetFont(kLabelFont);
    Label1.SetWordWrap(true);
    BinCodeOffsetRadioGroup.SetFont(kGroupFont);
    // These Japanese items stay for a Japanese window, since FormActivate replaces the lists only
    // for English.
    BinCodeOffsetRadioGroup.SetItems(ItemsOf(texts::kBinCodeOffsetItems.ja));
    BinCodeOffsetRadioGroup.SetItemIndex(0);
    StackAreaOffsetRadioGroup.SetFont(kGroupFont);
    StackAreaOffsetRadioGroup.SetItems(ItemsOf(texts::kStackAreaOffsetItems.ja));
    StackAreaOffsetRadioGroup.SetItemIndex(0);
    OkBitBtn.SetDefault(true);
    CancelBitBtn.SetCancel(true);
    // The language is fixed because the design rows hold Japanese text only, and Lang is not read
    // from the controller until FormCreate.
    WriteTextTable(*this, texts::DesignTexts(), Language::Japanese);

    // The handlers keep a pointer to this form, which stays good because the class can be neither
    // copied nor assigned.
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    OnDestroy = [this] { FormDestroy(); };
    OnShowHint = [this](const std::u16string &hint) { ApplicationEvents1Hint(hint); };
    OkBitBtn.OnClick = [this] { OkBitBtnClick(); };
    CancelBitBtn.OnClick = [this] { CancelBitBtnClick(); };
    HelpBitBtn.OnClick = [this] { HelpBitBtnClick(); };
}

TMryOffsetForm::~TMryOffsetForm() {
    // Called in this destructor's body, while the controls and Lang still exist. They are
    // destroyed once the body ends, so a handler run from here can still use them.
    Destroy();
}

// Overwrites whatever the groups show. It runs at creation and again at activation, after the
// English items may have replaced the first lists.
void TMryOffsetForm::SelectControllerChoices() {
    BinCodeOffsetRadioGroup.SetItemIndex(MainForm.GetBinCodeOffsetItemIndex());
    StackAreaOffsetRadioGroup.SetItemIndex(MainForm.GetStackAreaOffsetItemIndex());
}

void TMryOffsetForm::FormCreate() {
    // Taken once. The hints, the activation texts and the choice of help topic all go by this copy
    // for as long as the window lives.
    Lang = MainForm.getLanguage();
    SelectControllerChoices();
    SetHelpContext(texts::kHelpContext);
}

void TMryOffsetForm::SetHints() {
    SetItemHints(BinCodeOffsetRadioGroup, texts::kBinCodeOffsetItemHints.Pick(Lang));
    SetItemHints(StackAreaOffsetRadioGroup, texts::kStackAreaOffsetItemHints.Pick(Lang));
}

void TMryOffsetForm::FormActivate() {
    // The lists are settled first, because the hints and the selection set below are given by item
    // position. A selection not yet confirmed with OK goes back to the controller's choice
    // whenever this handler runs.
    if (Lang == Language::English) {
        BinCodeOffsetRadioGroup.SetItems(ItemsOf(texts::kBinCodeOffsetItems.en));
        StackAreaOffsetRadioGroup.SetItems(ItemsOf(texts::kStackAreaOffsetItems.en));
    }
    // The captions, Label1's explanation and the groups' hints; the items' hints follow.
    WriteTextTable(*this, texts::ActivateTexts(), Lang);
    SetHints();
    SelectControllerChoices();
}

void TMryOffsetForm::OkBitBtnClick() {
    // No selection stands for the first item, which the group then shows.
    if (BinCodeOffsetRadioGroup.ItemIndex() < 0)
        BinCodeOffsetRadioGroup.SetItemIndex(0);
    if (StackAreaOffsetRadioGroup.ItemIndex() < 0)
        StackAreaOffsetRadioGroup.SetItemIndex(0);
    // WriteIniFile hands the same two values to the controller again, so calling it by itself also
    // keeps the settings and the controller in step.
    MainForm.SetBinCodeOffsetItemIndex(StoredIndex(BinCodeOffsetRadioGroup));
    MainForm.SetStackAreaOffsetItemIndex(StoredIndex(StackAreaOffsetRadioGroup));
    WriteIniFile();
    // Set last, so that the choices are already stored when the dialog reports OK.
    SetModalResult(TModalResult::mrOk);
}

void TMryOffsetForm::CancelBitBtnClick() {
    SetModalResult(TModalResult::mrCancel);
}

void TMryOffsetForm::WriteIniFile() {
    const auto ini = OpenSettings();
    // Both indexes are made valid before the first write, so the file and the controller receive
    // the same number and neither gets -1 for an empty selection.
    const int binCode = StoredIndex(BinCodeOffsetRadioGroup);
    const int stack = StoredIndex(StackAreaOffsetRadioGroup);
    ini->WriteInteger(settings_keys::kBinCodeOffsetChoice.section,
                      settings_keys::kBinCodeOffsetChoice.key, binCode);
    MainForm.SetBinCodeOffsetItemIndex(binCode);
    ini->WriteInteger(settings_keys::kStackAreaOffsetChoice.section,
                      settings_keys::kStackAreaOffsetChoice.key, stack);
    MainForm.SetStackAreaOffsetItemIndex(stack);
    ini->UpdateFile();
}

void TMryOffsetForm::HelpBitBtnClick() {
    if (Lang == Language::English) {
        Current<HelpService>().ShowContext(texts::kHelpContext);
    } else {
        Current<HelpService>().ShowKeyword(std::u16string(texts::kHelpKeyword));
    }
}

void TMryOffsetForm::ApplicationEvents1Hint(const std::u16string &longHint) {
    StatusBar1.SetSimpleText(longHint);
}

// ---- the window's command ----------------------------------------------------------------------

int TMForm::ShowMryOffsetForm() {
    // A new dialog is built for each command and destroyed on return, so nothing carries over from
    // an earlier showing except what the controller holds. The result is 0 whichever button closed
    // it.
    TMryOffsetForm form;
    (void)ShowModalCentredOnMainForm(form); // its OK has stored the choices, if pressed
    return 0;
}

void TMForm::BinaryCodeOffsetMenuItemClick() {
    (void)ShowMryOffsetForm();
}

} // namespace orvanta
