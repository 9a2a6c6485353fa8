// The IN macro's input window: design, counter, OK and help, and its showing for one call.

#include "ui/TInForm.h"

#include "dialogs/DialogSupport.h"
#include "platform/HelpService.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "platform/components/FontFaces.h"
#include "platform/components/TextTable.h"
#include "ui/InOutFormTexts.h"

namespace orvanta {

namespace {

namespace texts = in_out_texts;

// BGR order: the high byte is blue, so this is pure blue, not red.
constexpr int kBlue = 0xFF0000;

// Right edges line up at 467: 12 + 455, 330 + 137 and 357 + 110, which leaves 12 of the client
// width of 479. The status bar is aligned to the bottom and gives only its height.
constexpr TDesignPlace kPlaces[] = {
    {u"MsgLabel1", u"", 12, 8, 455, 54},
    {u"InEdit", u"", 12, 66, 455, 30},
    {u"Label1", u"", 12, 104, 310, 34},
    {u"WMojiKazuLabel", u"", 330, 104, 137, 16},
    {u"OkButton", u"", 230, 152, 110, 32},
    {u"HelpButton", u"", 357, 152, 110, 32},
    {u"StatusBar1", u"", 0, 0, 0, 20, TAlign::Bottom},
};

std::u16string Count(std::size_t n) {
    return IntToU16(static_cast<long long>(n));
}

} // namespace

TInForm::TInForm(Language language) : TForm(u"InForm"), lang(language) {
    Register({&MsgLabel1, &InEdit, &Label1, &WMojiKazuLabel, &OkButton, &HelpButton, &StatusBar1});
    Design(kPlaces);
    SetClientSize(kClientWidth, kClientHeight);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetFont({font_face::kJapaneseProportional, -12, 0, 0, false});
    MsgLabel1.SetWordWrap(true);
    InEdit.SetMaxLength(kMaxMozi);
    InEdit.SetFont({u"", -19, 0, 0, true});
    // The learner types first: the edit leads the Tab order and takes the keyboard.
    InEdit.SetTabOrder(0);
    Label1.SetWordWrap(true);
    OkButton.SetModalResult(TModalResult::mrOk);
    OkButton.SetDefault(true);
    // The design texts are Japanese whatever the window's language; FormCreate later writes its
    // own table in lang.
    WriteTextTable(*this, texts::InDesignTexts(), Language::Japanese);
    StatusBar1.SetSimplePanel(true);
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { SetHelpContext(kHelpContext); };
    InEdit.OnKeyUp = [this](int, int) { InEditKeyUp(); };
    InEdit.OnMouseUp = [this] { InEditMouseUp(); };
    InEdit.OnDblClick = [this] { InEdit.SelectAll(); };
    OkButton.OnClick = [this] { OkButtonClick(); };
    HelpButton.OnClick = [this] { HelpButtonClick(); };
}

void TInForm::FormCreate() {
    WriteTextTable(*this, texts::InCreatedTexts(), lang);
    InEdit.SetMaxLength(kMaxMozi);
    SetHelpContext(kHelpContext);
}

// Writes no counter itself; the count follows with the next key release or click in the edit.
void TInForm::SetPreset(const std::u16string &preset) {
    InEdit.SetText(preset);
    InEdit.SelectAll();
    InEdit.SetFocus();
}

// Counts UTF-16 units, so a character stored as a surrogate pair counts as 2. An emptied edit
// shows 0 here, while a click into an empty edit leaves the counter as it was.
void TInForm::InEditKeyUp() {
    const std::size_t n = InEdit.Text().size();
    WMojiKazuLabel.SetCaption(Count(n) + std::u16string(texts::CountWord(lang, n)));
}

void TInForm::InEditMouseUp() {
    const std::size_t n = InEdit.Text().size();
    if (n == 0)
        return;
    WMojiKazuLabel.SetCaption(Count(n) + std::u16string(texts::CountWordAfterClick(lang)));
}

// The limit is inclusive: 256 units pass without a box, 257 bring it up. The box only warns; the
// text is accepted either way.
void TInForm::OkButtonClick() {
    const std::u16string &text = InEdit.Text();
    if (text.size() > static_cast<std::size_t>(kMaxMozi)) {
        const std::u16string n = Count(text.size());
        (void)ShowMessage(Pick(lang,
                               u"注意：\n" + n +
                                   u" 文字が入力された｡\n入力データが２５６文字を超える場"
                                   u"合、\n以降の文字は無視される｡ 仕様２・４（１）",
                               u"Note:\nYour input character length is " + n +
                                   u".\nIf the input data exceeds 256 characters, \nthe "
                                   u"excess characters are ignored. Spec. 2.4 (1)"));
    }
    inText_ = text;
    SetModalResult(TModalResult::mrOk);
}

void TInForm::HelpButtonClick() {
    Current<HelpService>().ShowContext(kHelpContext);
}

std::u16string ShowInForm(const std::u16string &preset, Language lang) {
    TInForm window(lang);
    window.Create();
    window.SetPreset(preset);
    // Blocks until the window closes. The modal result tells RunStop whether OK was used; any
    // other close also ends a fast run under way.
    window.RunStop.StopFastRunUnlessOk(ShowModalOverMainForm(window, 1, 5));
    // A copy, not a reference: GetInText refers to a member of the window, which is destroyed on
    // return. Without OK the text is empty.
    std::u16string text = window.GetInText();
    window.InEdit.SetText(u"");
    return text;
}

void ShowInReminder(const std::u16string &text, const std::u16string &label, Language lang) {
    TInForm window(lang);
    window.Create();
    // With OK closed the button cannot accept a text, so the modal result below is dropped and,
    // unlike in ShowInForm, RunStop is not told of it.
    window.OkButton.SetEnabled(false);
    window.HelpButton.SetEnabled(false);
    window.Label1.SetCaption(label);
    // Changes a copy of the label's own font, so that face and size stay and only the colour
    // differs.
    TFont blue = window.Label1.Font();
    blue.Color = kBlue;
    window.Label1.SetFont(blue);
    window.SetPreset(text);
    (void)ShowModalOverMainForm(window, 1, 5);
    window.Label1.SetCaption(u"");
}

} // namespace orvanta
