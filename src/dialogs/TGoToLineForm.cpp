/*
 * Lets the learner type a line number and selects that line in the main window's editor. The
 * constructor lays out the controls and hooks the handlers; FormCreate then takes the language and
 * the line count from the main window, and FormShow puts the keyboard in the number box. OK cleans
 * and parses the text, keeps the number in LineNr and passes it to MForm. FormDestroy stores the
 * box's text if the dialog ended with OK.
 */
#include "dialogs/TGoToLineForm.h"

#include "dialogs/DialogSupport.h"
#include "dialogs/GoToTexts.h"
#include "foundation/CToolVcl.h"
#include "platform/ServiceSlot.h"
#include "platform/SettingsFile.h"
#include "platform/Text.h"
#include "platform/components/FontFaces.h"
#include "seams/MainFormHost.h"
#include "ui/TMForm.h"

namespace orvanta {

namespace texts = goto_texts;

namespace {

// Controls with Panel1 as parent are placed from the panel's corner: LineNrEdit at left 118 in a
// panel at left 8 lies 126 from the form's edge.
constexpr TDesignPlace kPlaces[] = {
    // clang-format off
    {u"ZenLabel", u"", 8, 18, 44, 18},
    {u"IntStrLabel", u"", 54, 14, 60, 22},
    {u"Label3", u"", 116, 18, 180, 18},
    {u"Panel1", u"", 8, 50, 285, 46},
    {u"Label2", u"Panel1", 4, 14, 112, 18},
    {u"LineNrEdit", u"Panel1", 118, 10, 56, 26},
    {u"Label1", u"Panel1", 180, 14, 100, 18},
    {u"OkBitBtn", u"", 50, 114, 90, 28},
    {u"CancelBitBtn", u"", 160, 114, 90, 28},
    {u"StatusBar1", u"", 0, 0, 0, 20, TAlign::Bottom},
    // clang-format on
};

const TFont kDesignFont{font_face::kJapaneseProportional, 0, 0, 0, false};
/// Bold, red (BGR), 15 pixels.
const TFont kCountFont{font_face::kJapaneseProportional, -15, 0, 0x0000FF, true};

/// Every character that is not a decimal digit made a blank.
std::u16string DigitsOnly(std::u16string text) {
    // Blanks take the place of other characters instead of closing the gap, so "1a2" becomes "1 2"
    // and its digits do not run together into 12.
    for (char16_t &c : text) {
        if (!IsAsciiDigit(c))
            c = u' ';
    }
    return text;
}

} // namespace

TGoToLineForm::TGoToLineForm() : TForm(u"GoToLineForm") {
    Register({&ZenLabel, &IntStrLabel, &Label3, &Panel1, &Label2, &LineNrEdit, &Label1, &OkBitBtn,
              &CancelBitBtn, &StatusBar1, &ApplicationEvents1});
    Design(kPlaces);
    SetClientSize(kClientWidth, kClientHeight);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    SetFont(kDesignFont);
    SetTexts();
    IntStrLabel.SetFont(kCountFont);
    IntStrLabel.SetAlignment(TAlignment::taCenter);
    ZenLabel.SetAlignment(TAlignment::taRightJustify);
    Label2.SetAlignment(TAlignment::taRightJustify);
    LineNrEdit.SetAlignment(TAlignment::taCenter);
    LineNrEdit.SetNumbersOnly(true);
    // The length limit and the text "30" belong to the bare design. FormCreate replaces both.
    LineNrEdit.SetMaxLength(5);
    LineNrEdit.SetText(u"30");
    DesignOkCancel(OkBitBtn, CancelBitBtn);

    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnDestroy = [this] { FormDestroy(); };
    OnShowHint = [this](const std::u16string &hint) { ApplicationEvents1ActionExecute(hint); };
    OkBitBtn.OnClick = [this] { OkBitBtnClick(); };
}

TGoToLineForm::~TGoToLineForm() {
    Destroy();
}

void TGoToLineForm::SetTexts() {
    WriteTextTable(*this, texts::LineTexts(), lang);
}

void TGoToLineForm::FormCreate() {
    const MainFormHost &window = Current<MainFormHost>();
    lang = window.GetLang();
    const std::u16string count = IntToU16(window.GetMemoLineCount());
    IntStrLabel.SetCaption(count);
    // The box takes as many characters as the line count has digits: 120 lines allow three. A
    // number past the end, such as 999, can therefore still be typed.
    LineNrEdit.SetMaxLength(static_cast<int>(count.size()));
    SetTexts();
    // The settings file is opened and closed again: nothing of it is read here.
    (void)OpenSettings();
    LineNrEdit.SetText(std::u16string(texts::kLinePreset));
}

void TGoToLineForm::FormShow() {
    LineNrEdit.SetFocus();
    LineNrEdit.SelectAll();
}

void TGoToLineForm::OkBitBtnClick() {
    const std::u16string s = Trim(LineNrEdit.Text());
    // Blank input ends here with LineNr at 0 and leaves the editor's selection alone.
    if (s.empty()) {
        LineNrEdit.SetText(u"");
        LineNr = 0;
        return;
    }
    // The second Trim removes the blanks DigitsOnly left at the ends: "12a" becomes "12 " and then
    // "12". Text without any digit, such as "abc", ends up empty and still goes on to the parser.
    // The cleaned text is put back in the box, so it is also what FormDestroy stores.
    const std::u16string digits = Trim(DigitsOnly(s));
    LineNrEdit.SetText(digits);
    LineNr = ParseDecimal(digits).value;
    // LineNr is already set at this point, so the chosen number is kept even when there is no main
    // form to show it in.
    if (MForm == nullptr)
        return;
    MForm->SelectMemoLine(LineNr);
    ToolVcl.DspCaretPos(MForm->Memo, MForm->StatusBar1);
}

void TGoToLineForm::FormDestroy() {
    // Cancel or the close box leaves the stored text as it was.
    if (ModalResult() != TModalResult::mrOk)
        return;
    const auto ini = OpenSettings();
    ini->WriteString(u"Search", u"GoToLineForm_EditBoxText", LineNrEdit.Text());
    ini->UpdateFile();
}

void TGoToLineForm::ApplicationEvents1ActionExecute(const std::u16string &hint) {
    if (MForm != nullptr)
        MForm->ShowHintAtStatusBar2(hint);
}

} // namespace orvanta
