// The rewrite-memory dialog: its design, its creation, Apply and its dispatch by address, Restore
// All and Close. The writes themselves and the snapshot are in TReWriteMryForm_Memory.cpp.
#include "dialogs/ReWriteMryValForm/TReWriteMryForm.h"

#include "Comet2/comet2.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/ReWriteMryValForm/TReWriteMryFormTexts.h"
#include "foundation/WordRange.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "ui/StatusBarHints.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace texts = rewrite_mry_texts;

namespace {

// A dispatch boundary, not the size of memory: 7000 still goes to ReWriteMryAtAdr, which refuses
// what lies above 6800 with its own box.
constexpr int kLastMryAdr = 63999;               ///< addresses up to here go to main memory
// 64000 to 65034 likewise go to the stack writer, which turns them down with the box about the
// stack area.
constexpr int kLastStackAdr = comet2::kStackTop; ///< and up to here to the stack area
// Six characters hold "0x" and four digits. They also let 999999 through, so Apply still has to
// test the range.
constexpr int kEditMaxLength = 6;

// The guide on top, one sentence with the two edits, three lines of state, the buttons.
constexpr TDesignPlace kPlaces[] = {
    {u"Memo1", u"", 8, 8, 505, 128},
    {u"Label2", u"", 8, 150, 84, 18},
    {u"AdrValEdit", u"", 94, 146, 76, 24},
    {u"Label3", u"", 174, 150, 138, 18},
    {u"MryValEdit", u"", 314, 146, 76, 24},
    {u"Label1", u"", 394, 150, 119, 18},
    {u"ResultMsgLabel", u"", 8, 182, 505, 18},
    {u"SafeMsgLabel", u"", 8, 204, 505, 18},
    {u"ReadyLabel", u"", 8, 226, 505, 18},
    {u"ApplyBitBtn", u"", 8, 262, 130, 32},
    {u"RestoreBitBtn", u"", 148, 262, 170, 32},
    {u"CloseBitBtn", u"", 383, 262, 130, 32},
    {u"StatusBar1", u"", 0, 0, 0, 20, TAlign::Bottom},
};

} // namespace

TReWriteMryForm::TReWriteMryForm() : TForm(u"ReWriteMryForm") {
    Register({&Memo1, &Label2, &AdrValEdit, &Label3, &MryValEdit, &Label1, &ResultMsgLabel,
              &SafeMsgLabel, &ReadyLabel, &ApplyBitBtn, &CloseBitBtn, &RestoreBitBtn, &StatusBar1,
              &ApplicationEvents1});
    DesignForm();
    // The handlers capture this, so the form must stay where it was built; the deleted copy
    // operations see to that.
    OnCreate = [this] { FormCreate(); };
    OnShowHint = [this](const std::u16string &hint) { ShowHintAtStatusBars(hint); };
    ApplyBitBtn.OnClick = [this] { ApplyBitBtnClick(); };
    RestoreBitBtn.OnClick = [this] { RestoreBitBtnClick(); };
    CloseBitBtn.OnClick = [this] { CloseBitBtnClick(); };
}

// Destroy() has to run here, while the component members still exist; by the time the TForm
// destructor runs they are gone.
TReWriteMryForm::~TReWriteMryForm() {
    Destroy();
}

void TReWriteMryForm::DesignForm() {
    TForm::Design(kPlaces);
    SetClientSize(kClientWidth, kClientHeight);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetFont(kDialogFont);
    Memo1.SetReadOnly(true);
    Memo1.SetWordWrap(true);
    for (TEdit *edit : {&AdrValEdit, &MryValEdit}) {
        edit->SetMaxLength(kEditMaxLength);
        // "#0000" is itself a valid entry, so Enter on the untouched dialog writes 0 to address 0.
        edit->SetText(u"#0000");
        edit->SetFont({u"", 0, 0, kClGreen, true});
    }
    SafeMsgLabel.SetFont({u"", 0, 0, kClBlue, false});
    ReadyLabel.SetFont({u"", 0, 0, kClTeal, true});
    SetCaptions(Language::Japanese);
    // Enter applies, Esc closes.
    ApplyBitBtn.SetDefault(true);
    CloseBitBtn.SetCancel(true);
}

void TReWriteMryForm::SetCaptions(Language lang) {
    WriteTextTable(*this, texts::Captions(), lang);
}

void TReWriteMryForm::SetCaptionsAndHints() {
    // Japanese mode keeps the design's captions; the window's own caption stays Japanese in
    // both languages.
    if (lang_ == Language::English)
        SetCaptions(Language::English);
    WriteTextTable(*this, texts::Hints(), lang_);
}

// ---- handlers ----------------------------------------------------------------------------------

void TReWriteMryForm::FormCreate() {
    // The language comes first, because the captions, the hints and the picked state texts below
    // all depend on it.
    lang_ = MainForm.getLanguage();
    Memo1.SetLines({});
    SetLabelText(ReadyLabel, texts::kPreparing, kClRed);
    SetLabelText(ResultMsgLabel, texts::kCutNote, kClRed);
    SetCaptionsAndHints();
    Memo1.SetLines({texts::Guide().begin(), texts::Guide().end()});
    SafeMsgLabel.SetCaption(u"");
    // There is nothing to undo yet; the first successful Apply enables the button.
    RestoreBitBtn.SetEnabled(false);
    (void)SaveAllMemories();
    SetLabelText(ReadyLabel, texts::kReady.Pick(lang_), kClBlue);
}

// Each edit has a state of its own, so reading the value leaves the address just read intact. An
// edit other than AdrValEdit counts as the value edit. The call is qualified because this method's
// name hides the shared function.
bool TReWriteMryForm::ReEditValStr(TEdit &edit) {
    return orvanta::ReEditValStr(edit, texts::kVariant,
                                 &edit == &AdrValEdit ? adrState_ : valState_);
}

void TReWriteMryForm::ApplyBitBtnClick() {
    if (!MainForm.mm) {
        ReportInternalError(texts::NoMachineAtApply());
        return;
    }
    // The value edit is not touched until the address is accepted. An address typed as "1g2"
    // becomes "12" and ends this click; the next Apply takes it and goes on to the value. An
    // accepted "#1A2B" is shown as "0x1A2B", which reads as the same number next time.
    if (!ReEditValStr(AdrValEdit) || !ReEditValStr(MryValEdit))
        return;
    // The normaliser drops a minus sign as a correction, "-5" coming back as "5", so a decimal
    // entry needs no lower bound here.
    const int value = valState_.data.value;
    // A value beyond a word is corrected as any other typing: shown, and taken at the next Apply.
    if (value > word_range::kUnsignedMax) {
        // 70000 turns into 65535 in the edit. Nothing is written, and valState_ holds 70000 until
        // the next reading.
        MryValEdit.SetText(IntToU16(word_range::kUnsignedMax));
        return;
    }
    const int address = adrState_.data.value;
    int result = 0;
    if (address <= kLastMryAdr) {
        // Both writers take the value before the address. Both are int, so swapped arguments would
        // compile.
        result = ReWriteMryAtAdr(value, address);
    } else if (address <= kLastStackAdr) {
        result = ReWriteMryValAtStackAreaAdr(value, address);
    } else {
        // Only addresses from 65536 up arrive here, such as 70000.
        ShowNoSuchAddressBox(address);
        return;
    }
    // The writer has already explained a nonzero result, so the labels and the Restore button stay
    // as they were.
    if (result != 0)
        return;
    SetLabelText(ResultMsgLabel, texts::kRewritten.Pick(lang_), kClRed);
    SafeMsgLabel.SetCaption(std::u16string(texts::kCheckByEye));
    SetLabelText(ReadyLabel, texts::kRewriteDone.Pick(lang_), kClRed);
    RestoreBitBtn.SetEnabled(true);
}

// Apply and Close are off while the words go back. Restore All then stays off until another Apply
// succeeds.
void TReWriteMryForm::RestoreBitBtnClick() {
    ApplyBitBtn.SetEnabled(false);
    CloseBitBtn.SetEnabled(false);
    (void)RestoreAllMry();
    RestoreBitBtn.SetEnabled(false);
    CloseBitBtn.SetEnabled(true);
    ApplyBitBtn.SetEnabled(true);
    SetLabelText(ResultMsgLabel, texts::kRestored.Pick(lang_), kClBlue);
    SafeMsgLabel.SetCaption(std::u16string(texts::kCheckByEye));
    SetLabelText(ReadyLabel, texts::kRestoreDone.Pick(lang_), kClTeal);
}

// Closing undoes nothing: applied words stay in the machine, and the snapshot is lost with the
// form.
void TReWriteMryForm::CloseBitBtnClick() {
    SetModalResult(TModalResult::mrCancel);
}

void TReWriteMryForm::ShowHintAtStatusBars(const std::u16string &longHint) {
    orvanta::ShowHintAtStatusBars(StatusBar1, longHint);
}

void TReWriteMryForm::ShowNoSuchAddressBox(int address) const {
    (void)Current<MessageBox>().Show(texts::BeyondMemoryText(address, lang_),
                                     std::u16string(texts::kBeyondMemoryCaption.Pick(lang_)),
                                     MsgBoxKind::Warning, MsgBoxButtons::Ok);
}

// ---- the command --------------------------------------------------------------------------------

int ShowReWriteMryForm() {
    // The form is local to this call, so its snapshot ends with it, and a later showing cannot
    // restore to an earlier opening.
    TReWriteMryForm form;
    (void)ShowModalOverMainForm(form, 1, 5);
    return 0;
}

} // namespace orvanta
