// The rewrite-registers dialog: its design, creation, activation, the radio group's sentence,
// Apply with its cut, Restore All and Close. The register table is in TReWriteRegValForm_Regs.cpp.
#include "dialogs/ReWriteRegValForm/TReWriteRegValForm.h"

#include "dialogs/DialogSupport.h"
#include "dialogs/ReWriteRegValForm/TReWriteRegValFormTexts.h"
#include "foundation/WordRange.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "ui/StatusBarHints.h"
#include "ui/TMainForm.h"

#include <algorithm>

namespace orvanta {

namespace texts = rewrite_reg_texts;

namespace {

constexpr int kEditMaxLength = 6;
constexpr int kRadioColumns = 7;

// The guide, the fourteen registers in two rows, one sentence with the edit, three lines of state,
// the buttons. The group is high enough for its title and two rows of buttons each as high as its
// font needs (the first design's 70 pressed the rows into each other); what lies below it moved
// down by as much, and the form grew with it.
constexpr TDesignPlace kPlaces[] = {
    {u"Memo1", u"", 8, 8, 557, 150},          {u"RegRadioGroup", u"", 8, 166, 557, 100},
    {u"Label1", u"", 16, 282, 120, 18},       {u"RegValEdit", u"", 138, 278, 76, 24},
    {u"Label2", u"", 220, 282, 300, 18},      {u"ResultMsgLabel", u"", 16, 312, 549, 18},
    {u"SafeMsgLabel", u"", 16, 334, 549, 18}, {u"ReadyLabel", u"", 16, 356, 549, 18},
    {u"SetBitBtn", u"", 16, 378, 120, 26},    {u"RestoreAllRegsBitBtn", u"", 216, 378, 170, 26},
    {u"CloseBitBtn", u"", 445, 378, 120, 26}, {u"StatusBar1", u"", 0, 0, 0, 20, TAlign::Bottom},
};

} // namespace

TReWriteRegValForm::TReWriteRegValForm() : TForm(u"ReWriteRegValForm") {
    Register({&Memo1, &RegRadioGroup, &Label1, &RegValEdit, &Label2, &ResultMsgLabel, &SafeMsgLabel,
              &ReadyLabel, &SetBitBtn, &RestoreAllRegsBitBtn, &CloseBitBtn, &StatusBar1,
              &ApplicationEvents1});
    DesignForm();
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { OnFormActivate(); };
    OnShowHint = [this](const std::u16string &hint) { ShowHintAtStatusBars(hint); };
    RegRadioGroup.OnClick = [this] { RegRadioGroupClick(); };
    SetBitBtn.OnClick = [this] { SetBitBtnClick(); };
    RestoreAllRegsBitBtn.OnClick = [this] { RestoreAllRegsBitBtnClick(); };
    CloseBitBtn.OnClick = [this] { CloseBitBtnClick(); };
}

TReWriteRegValForm::~TReWriteRegValForm() {
    Destroy();
}

void TReWriteRegValForm::DesignForm() {
    TForm::Design(kPlaces);
    SetClientSize(kClientWidth, kClientHeight);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetFont(kDialogFont);
    Memo1.SetReadOnly(true);
    Memo1.SetWordWrap(true);
    RegRadioGroup.SetItems({texts::Items().begin(), texts::Items().end()});
    RegRadioGroup.SetColumns(kRadioColumns);
    RegRadioGroup.SetItemIndex(0);
    for (TLabel *label : {&Label1, &Label2})
        label->SetFont({u"", 0, 0, kClBlue, true});
    RegValEdit.SetMaxLength(kEditMaxLength);
    RegValEdit.SetText(u"#5A8F");
    RegValEdit.SetFont({u"", 0, 0, kClGreen, true});
    ResultMsgLabel.SetFont({u"", 0, 0, kClRed, true});
    SafeMsgLabel.SetFont({u"", 0, 0, kClBlue, false});
    ReadyLabel.SetFont({u"", 0, 0, kClTeal, true});
    SetCaptions(Language::Japanese);
    // Enter applies, Esc closes.
    SetBitBtn.SetDefault(true);
    CloseBitBtn.SetCancel(true);
}

void TReWriteRegValForm::SetCaptions(Language lang) {
    WriteTextTable(*this, texts::Captions(), lang);
}

// ---- handlers ----------------------------------------------------------------------------------

void TReWriteRegValForm::FormCreate() {
    lang_ = MainForm.getLanguage();
    Memo1.SetLines({texts::Guide(lang_).begin(), texts::Guide(lang_).end()});
    ResultMsgLabel.SetCaption(u"");
    SafeMsgLabel.SetCaption(u"");
    SetLabelText(ReadyLabel, texts::kReady.Pick(lang_), kClBlue);
}

void TReWriteRegValForm::OnFormActivate() {
    // The form kind runs this once per showing: a box of the dialog's own (the cut's warning)
    // reactivates the window without taking a new snapshot, so Restore All returns to the
    // state in which the dialog opened.
    for (int i = 0; i < kRegItemKazu; ++i)
        RegRadioGroup.SetItemHint(i,
                                  std::u16string(texts::ItemHints()[static_cast<std::size_t>(i)]));
    WriteTextTable(*this, texts::Hints(), lang_);
    // Japanese mode keeps the design's captions.
    if (lang_ == Language::English)
        SetCaptions(Language::English);
    SaveOrigRegVals();
    RegRadioGroupClick();
    RestoreAllRegsBitBtn.SetEnabled(false);
}

void TReWriteRegValForm::RegRadioGroupClick() {
    const int item = RegRadioGroup.ItemIndex();
    if (item < 0 || item >= kRegItemKazu)
        return;
    Label1.SetCaption(std::u16string(texts::Items()[static_cast<std::size_t>(item)]) + u" " +
                      std::u16string(texts::kOfValue));
}

bool TReWriteRegValForm::ReEditValStr(TEdit &edit) {
    return orvanta::ReEditValStr(edit, texts::kVariant, state_);
}

int TReWriteRegValForm::CutToWord(int v) {
    if (v >= word_range::kSignedMin && v <= word_range::kUnsignedMax)
        return v;
    v = std::clamp(v, word_range::kSignedMin, word_range::kUnsignedMax);
    RegValEdit.SetText(IntToU16(v));
    (void)Current<MessageBox>().Show(texts::CutText(v, lang_),
                                     std::u16string(texts::kCutCaption.Pick(lang_)),
                                     MsgBoxKind::Info, MsgBoxButtons::Ok);
    return v;
}

void TReWriteRegValForm::SetBitBtnClick() {
    if (!MainForm.mm) {
        ReportInternalError(texts::NoMachineAtApply());
        return;
    }
    // A corrected text stands in the edit now; the next Apply takes it.
    if (!ReEditValStr(RegValEdit))
        return;
    const int v = CutToWord(state_.data.value);
    if (!WriteReg(RegRadioGroup.ItemIndex(), v)) {
        ReportInternalError(texts::BadItemIndex());
        SetLabelText(ResultMsgLabel, texts::kInternalError, kClRed);
        SafeMsgLabel.SetCaption(std::u16string(texts::kIndexOutOfRange));
        return;
    }
    SetLabelText(ResultMsgLabel, texts::kRewritten, kClRed);
    SafeMsgLabel.SetCaption(std::u16string(texts::kCheckByEye));
    SetLabelText(ReadyLabel, texts::kRewriteDone, kClRed);
    RestoreAllRegsBitBtn.SetEnabled(true);
}

void TReWriteRegValForm::RestoreAllRegsBitBtnClick() {
    (void)RestoreAllRegs();
    RestoreAllRegsBitBtn.SetEnabled(false);
    SetLabelText(ResultMsgLabel, texts::kRestored, kClBlue);
    SetLabelText(ReadyLabel, texts::kRestoreDone, kClGreen);
}

void TReWriteRegValForm::CloseBitBtnClick() {
    SetModalResult(TModalResult::mrCancel);
}

void TReWriteRegValForm::ShowHintAtStatusBars(const std::u16string &longHint) {
    orvanta::ShowHintAtStatusBars(StatusBar1, longHint);
}

// ---- the command --------------------------------------------------------------------------------

int ShowReWriteRegValForm() {
    TReWriteRegValForm form;
    (void)ShowModalOverMainForm(form, 1, 5);
    return 0;
}

} // namespace orvanta
