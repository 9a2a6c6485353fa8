/*
 * Builds the about box with the product names and the author and place lines, and reacts to clicks
 * on two of its labels. The constructor lays out and styles the labels, then ties the form's
 * events to the methods below. OnFormCreate must run before the others, as the text table, the
 * support page and the mail subject all use the language it stores. OK and both clickable labels
 * end by closing the box.
 */
#include "dialogs/TAboutBox.h"

#include "dialogs/AboutBoxTexts.h"
#include "foundation/AssemblerSettings.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "ui/StartUp.h"

namespace orvanta {

namespace texts = about_texts;

TAboutBox::TAboutBox() : TAboutBoxFrame(u"AboutBox", kWidth, kHeight) {
    Register({&ProductNameLabel, &LabelOrvanta, &Label1, &AtPlaceLable});
    static constexpr TDesignPlace kPlaces[] = {
        {u"ProductNameLabel", u"Panel1", 80, 12, 180, 20},
        {u"LabelOrvanta", u"Panel1", 80, 34, 180, 30},
        {u"Label1", u"Panel1", 12, 124, 248, 18},
        {u"AtPlaceLable", u"Panel1", 12, 146, 248, 18},
    };
    Design(kPlaces);
    Style(ProductNameLabel, texts::kProductName, 11, true, kMaroon);
    Style(LabelOrvanta, texts::kOrvanta, 17, true, kGreen);
    Style(Label1, texts::kAuthor, 0, false, 0);
    Style(AtPlaceLable, texts::kPlace, 0, false, 0);

    // The handlers hold a pointer to this box, which is why the class forbids copying: a copy's
    // events would act on the original.
    OnCreate = [this] { OnFormCreate(); };
    OnShow = [this] { OnFormShow(); };
    OnActivate = [this] { OnFormActivate(); };
    OKButton.OnClick = [this] { OKButtonClick(); };
    LabelOrvanta.OnClick = [this] { OnLabelOrvantaClick(); };
    LabelOrvanta.OnMouseEnter = [this] { OnLabelOrvantaMouseEnter(); };
    LabelOrvanta.OnMouseLeave = [this] { OnLabelOrvantaMouseLeave(); };
    CopyrightLabel.OnClick = [this] { OnCopyrightLabelClick(); };
    CopyrightLabel.OnMouseEnter = [this] { OnCopyrightLabelMouseEnter(); };
    CopyrightLabel.OnMouseLeave = [this] { OnCopyrightLabelMouseLeave(); };
}

void TAboutBox::OnFormCreate() {
    MailFlag = 0;
    Lang = BDG.GetLang();
    ShowVersionAndRights();
}

void TAboutBox::OnFormShow() {
    // Runs after the constructor's styling, so the table's texts for the chosen language replace
    // whatever the labels held for the same entries.
    WriteTextTable(*this, texts::AboutBoxTexts(), Lang);
}

void TAboutBox::OKButtonClick() {
    CloseOk();
}

// The result is dropped, so the box closes whether or not the page opened.
void TAboutBox::OnLabelOrvantaClick() {
    (void)OpenSupportPage(Lang);
    CloseOk();
}

void TAboutBox::OnLabelOrvantaMouseEnter() {
    LabelOrvanta.SetCursor(TCursor::crHandPoint);
}

void TAboutBox::OnLabelOrvantaMouseLeave() {
    LabelOrvanta.SetCursor(TCursor::crDefault);
}

void TAboutBox::OnCopyrightLabelClick() {
    if (MailFlag == 0) {
        // Set before the mail is started, so another click arriving while the mail or its failure
        // message is still under way starts no second one. A failure does not reset it: this box
        // tries once.
        MailFlag = 1;
        // The desktop answers opened or not; not opened counts as the code 0.
        if (!OpenMail(std::u16string(texts::kMailSubject.Pick(Lang)) +
                      std::u16string(texts::kMailBody)))
            (void)ShowMessage(std::u16string(texts::kMailerFailedHead) + IntToU16(0) +
                                  std::u16string(texts::kMailerFailedTail),
                              std::u16string(kAppTitle));
    }
    CloseOk();
}

void TAboutBox::OnCopyrightLabelMouseEnter() {
    CopyrightLabel.SetCursor(TCursor::crHandPoint);
}

void TAboutBox::OnCopyrightLabelMouseLeave() {
    CopyrightLabel.SetCursor(TCursor::crDefault);
}

} // namespace orvanta
