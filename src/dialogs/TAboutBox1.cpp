/*
 * Builds an about box that places itself on the main window's screen and whose version and author
 * labels act as links. The constructor styles the labels and connects the events; FormCreate then
 * fixes the language and fills in the texts, and FormShow works out the position. The hover
 * handlers only change a label's look, while a click on either link or on OK closes the box. The
 * main window may be absent, so both form handlers test for it before using it.
 */
#include "dialogs/TAboutBox1.h"

#include "dialogs/AboutBoxTexts.h"
#include "foundation/SysInfoTool.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "ui/StartUp.h"
#include "ui/TMForm.h"

namespace orvanta {

namespace texts = about_texts;

TAboutBox1::TAboutBox1() : TAboutBoxFrame(u"AboutBox1", kWidth, kHeight) {
    Register({&ProductNameLabel, &OrvantaLabel, &AuthorLabel, &NationLabel});
    static constexpr TDesignPlace kPlaces[] = {
        {u"ProductNameLabel", u"Panel1", 80, 12, 190, 20},
        {u"OrvantaLabel", u"Panel1", 80, 34, 190, 30},
        {u"AuthorLabel", u"Panel1", 12, 126, 258, 18},
        {u"NationLabel", u"Panel1", 12, 150, 258, 18},
    };
    Design(kPlaces);
    Style(ProductNameLabel, texts::kProductName, 11, true, kMaroon);
    Style(OrvantaLabel, texts::kOrvanta, 17, true, kGreen);
    Style(VersionLabel, u"", 0, false, kNavy);
    Style(AuthorLabel, texts::kAuthor, 0, false, kNavy);
    Style(NationLabel, texts::kPlace, 0, false, 0);

    // Each handler captures this, so the box has to stay at the same address for as long as its
    // events can fire.
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OKButton.OnClick = [this] { OKButtonClick(); };
    VersionLabel.OnMouseEnter = [this] { VersionLabelMouseEnter(); };
    VersionLabel.OnMouseLeave = [this] { VersionLabelMouseLeave(); };
    VersionLabel.OnClick = [this] { VersionLabelClick(); };
    AuthorLabel.OnMouseEnter = [this] { AuthorLabelMouseEnter(); };
    AuthorLabel.OnMouseLeave = [this] { AuthorLabelMouseLeave(); };
    AuthorLabel.OnClick = [this] { AuthorLabelClick(); };
    CopyrightLabel.OnMouseEnter = [this] { CopyrightLabelMouseEnter(); };
    CopyrightLabel.OnMouseLeave = [this] { CopyrightLabelMouseLeave(); };
    ProgramIcon.OnDblClick = [this] { OnProgramIconDblClick(); };
    OnClose = [this](TCloseAction &) { FormClose(); };
    OnDestroy = [this] { FormDestroy(); };
}

void TAboutBox1::FormCreate() {
    // Without a main window there is no language to ask for, and Japanese is used. The value is
    // stored first because the text table and later both links depend on it.
    Lang = MForm != nullptr ? MForm->GetLang() : Language::Japanese;
    WriteTextTable(*this, texts::AboutBox1Texts(), Lang);
    // Comes after the table, so for a label that both of them write, this call has the last word.
    ShowVersionAndRights();
}

void TAboutBox1::FormShow() {
    // A third of the way down the main window's screen, whatever the launcher chose.
    if (MForm == nullptr || MForm->ScreenBounds.Width <= 0)
        return;
    const TScreenRect &screen = MForm->ScreenBounds;
    // Puts the box's centre, not its top edge, on the one-third line. On a 1920 by 1080 screen at
    // 0,0 a box of 300 by 240 lands at left 960 - 150 = 810 and top 360 - 120 = 240. Adding Left
    // and Top keeps it on the right screen when that one does not start at 0,0.
    Place(screen.Left + screen.Width / 2 - Width() / 2,
          screen.Top + screen.Height / 3 - Height() / 2);
}

void TAboutBox1::OKButtonClick() {
    CloseOk();
}

void TAboutBox1::VersionLabelMouseEnter() {
    LookOf(VersionLabel, kRed, true);
}

void TAboutBox1::VersionLabelMouseLeave() {
    LookOf(VersionLabel, kMaroon, false);
}

void TAboutBox1::VersionLabelClick() {
    // A page that does not open is not reported: the box closes in every case.
    (void)OpenSupportPage(Lang);
    CloseOk();
}

void TAboutBox1::AuthorLabelMouseEnter() {
    LookOf(AuthorLabel, kRed, true);
}

void TAboutBox1::AuthorLabelMouseLeave() {
    LookOf(AuthorLabel, kGreen, false);
}

// A mail that does not open goes unreported, and no flag is kept as in TAboutBox, since the box
// closes right after the attempt.
void TAboutBox1::AuthorLabelClick() {
    (void)OpenMail(std::u16string(texts::kMailSubject1.Pick(Lang)));
    CloseOk();
}

// Shows two messages one after the other and, unlike the links, leaves the about box open.
void TAboutBox1::OnProgramIconDblClick() {
    (void)ShowMessage(TSysInfoTool::GetWinVerStr(), std::u16string(kAppTitle));
    (void)Current<MessageBox>().Show(std::u16string(texts::kIconTestText),
                                     std::u16string(texts::kIconTestTitle), MsgBoxKind::Plain,
                                     MsgBoxButtons::Ok);
}

} // namespace orvanta
