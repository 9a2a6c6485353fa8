#include "ui/MsgForm.h"

#include "foundation/AssemblerSettings.h"
#include "platform/ServiceSlot.h"
#include "platform/components/FontFaces.h"
#include "seams/RunHost.h"
#include "ui/MsgFormTexts.h"

namespace orvanta {

namespace texts = msg_form_texts;

TMsgForm MsgForm;

namespace {

RunHost &RunHostNow() {
    return Current<RunHost>();
}

/// The footer follows the assembler's language, as the notices' callers do not.
Language Lang() {
    return BDG.GetLang();
}

constexpr int kWhite = 0xFFFFFF;

constexpr TDesignPlace kPlaces[] = {
    {u"Image1", u"", 8, 8, 49, 49},
    {u"MsgLabel1", u"", 68, 10, TMsgForm::kMessageWidth, TMsgForm::kMessageHeight},
    {u"MsgLabel2", u"", 68, 98, 313, 20},
    {u"Panel1", u"", 0, 0, 0, 39, TAlign::Bottom},
    {u"OkBitBtn", u"Panel1", 157, 6, 75, 27},
};

} // namespace

TMsgForm::TMsgForm() : TForm(u"MsgForm") {
    Register({&Image1, &MsgLabel1, &MsgLabel2, &Panel1, &OkBitBtn});
    Design(kPlaces);
    WriteTextTable(*this, texts::DesignTexts(), Language::Japanese);
    SetClientSize(kClientWidth, kClientHeight);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    SetColor(kWhite);
    SetFont({font_face::kLatinSans, 0, 0, 0, false});
    Image1.SetPicture(u"Information");
    MsgLabel1.SetFont({font_face::kLatinSans, -15, 0, 0, false});
    MsgLabel1.SetWordWrap(true);
    MsgLabel2.SetFont({font_face::kLatinSans, -13, 0, 0, false});
    Panel1.SetColor(kWhite);
    // Shown active, as any window the platform shows: the learner's Enter, Space or Esc that
    // answers it closes it, never reaching the editor behind it.
    OkBitBtn.SetDefault(true);
    OkBitBtn.SetCancel(true);
    OkBitBtn.OnClick = [this] { OkBitBtnClick(); };
}

void TMsgForm::FormCreate() {
    Hide();
    RunHostNow().SetTimerEnabled(HostTimer::MsgTimer, false);
    SetHints();
}

void TMsgForm::SetHints() {
    WriteTextTable(*this, texts::HintTexts(), Lang());
}

int TMsgForm::ShowAutoCloseMsg(const std::u16string &text, const std::u16string &caption,
                               int interval) {
    MsgLabel1.SetCaption(text);
    SetCaption(caption);
    // The design's room holds the English notices; a Japanese one wraps its first sentence in the
    // screen's font and needs more lines, and a run's time may be of any length.
    FitLabelToCaption(MsgLabel1, kMessageWidth, kMessageHeight);
    // OK stays in the middle of a notice that a word too long to wrap made wider.
    OkBitBtn.SetBounds((ClientWidth() - OkBitBtn.Width()) / 2, OkBitBtn.Top(), OkBitBtn.Width(),
                       OkBitBtn.Height());
    RunHostNow().SetTimerInterval(HostTimer::MsgTimer, interval);
    // A notice over a shown one has its whole time again: the timer starts its count afresh.
    RunHostNow().SetTimerEnabled(HostTimer::MsgTimer, false);
    RunHostNow().SetTimerEnabled(HostTimer::MsgTimer, true);
    Show();
    WriteTextTable(*this, texts::FooterTexts(), Lang());
    // The language may have been switched since the window was made.
    SetHints();
    return 0;
}

void TMsgForm::MsgTimerTimer() {
    Hide();
    RunHostNow().SetTimerEnabled(HostTimer::MsgTimer, false);
}

void TMsgForm::OkBitBtnClick() {
    RunHostNow().SetTimerEnabled(HostTimer::MsgTimer, false);
    (void)Close();
}

} // namespace orvanta
