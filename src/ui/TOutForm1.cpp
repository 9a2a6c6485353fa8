// The OUT macro's output window: design, texts, help, and its showing for one call.

#include "ui/TOutForm1.h"

#include "dialogs/DialogSupport.h"
#include "platform/HelpService.h"
#include "platform/ServiceSlot.h"
#include "platform/components/FontFaces.h"
#include "platform/components/TextTable.h"
#include "ui/InOutFormTexts.h"

namespace orvanta {

namespace {

namespace texts = in_out_texts;

/// The desktop's sky blue (BGR), the output's background.
constexpr int kSkyBlue = 0xF0CAA6;

// Each row holds a component's name, caption, left, top, width and height: MemoOut spans x 12 to
// 538, the right edge HelpButton1 also reaches (428 + 110).
constexpr TDesignPlace kPlaces[] = {
    {u"MemoOut", u"", 12, 12, 526, 112},
    {u"MsgLabel1", u"", 12, 130, 400, 16},
    {u"OkButton1", u"", 300, 150, 110, 32},
    {u"HelpButton1", u"", 428, 150, 110, 32},
    {u"OutStatusBar1", u"", 0, 0, 0, 20, TAlign::Bottom},
    {u"OutNoteLabel", u"", 36, 162, 40, 58},
};

} // namespace

TOutForm1::TOutForm1(Language language) : TForm(u"OutForm1"), lang(language) {
    Register({&MemoOut, &OutNoteLabel, &MsgLabel1, &OkButton1, &HelpButton1, &OutStatusBar1});
    Design(kPlaces);
    SetClientSize(kClientWidth, kClientHeight);
    SetFont({font_face::kJapaneseProportional, -12, 0, 0, false});
    MemoOut.SetReadOnly(true);
    MemoOut.SetColor(kSkyBlue);
    MemoOut.SetFont({u"", -21, 0, 0, true});
    OkButton1.SetModalResult(TModalResult::mrOk);
    OkButton1.SetDefault(true);
    // The design texts go in as Japanese whatever lang is; FormCreate later writes its own table
    // in the caller's language.
    WriteTextTable(*this, texts::OutDesignTexts(), Language::Japanese);
    OutStatusBar1.SetSimplePanel(true);
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { SetHelpContext(kHelpContext); };
    HelpButton1.OnClick = [this] { HelpButton1Click(); };
}

void TOutForm1::FormCreate() {
    WriteTextTable(*this, texts::OutCreatedTexts(), lang);
    // The program places the window, which stays over the main window in a dialog's frame.
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poDesigned);
    SetBorderStyle(TBorderStyle::bsDialog);
    // Same numbers as the OutNoteLabel row of kPlaces, so moving the label means changing both.
    OutNoteLabel.SetBounds(36, 162, 40, 58);
    // Has to follow WriteTextTable, or a caption from the table could stay.
    MsgLabel1.SetCaption(u"");
    SetHelpContext(kHelpContext);
}

// The whole text goes in as one list element, replacing the earlier lines; it is not split here.
void TOutForm1::SetOutText(const std::u16string &text) {
    OutNoteLabel.SetCaption(u"");
    MemoOut.SetLines({text});
}

void TOutForm1::HelpButton1Click() {
    Current<HelpService>().ShowContext(kHelpContext);
}

// The window is local to the call, so no text carries over to the next OUT. The modal result goes
// straight to RunStop, where OkButton1's mrOk is told from other ways of closing.
void ShowOutForm(const std::u16string &text, Language lang) {
    TOutForm1 window(lang);
    window.Create();
    window.SetOutText(text);
    window.RunStop.StopFastRunUnlessOk(ShowModalOverMainForm(window, 1, 5));
}

} // namespace orvanta
