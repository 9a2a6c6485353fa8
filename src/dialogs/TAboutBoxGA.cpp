/*
 * Adds three labels to the shared frame and ties form and label events to its own methods.
 * Creation picks the language and rewrites the texts in it, showing fills in version and rights,
 * and a click on the author label opens the support page and closes the box.
 */
#include "dialogs/TAboutBoxGA.h"

#include "dialogs/AboutBoxTexts.h"
#include "foundation/AssemblerSettings.h"

namespace orvanta {

namespace texts = about_texts;

TAboutBoxGA::TAboutBoxGA() : TAboutBoxFrame(u"AboutBoxGA", kWidth, kHeight) {
    Register({&ProductName, &AuthorLabel, &Comments});
    static constexpr TDesignPlace kPlaces[] = {
        {u"ProductName", u"Panel1", 80, 24, 190, 30},
        {u"AuthorLabel", u"Panel1", 12, 126, 258, 18},
        {u"Comments", u"Panel1", 12, 150, 258, 18},
    };
    Design(kPlaces);
    Style(ProductName, texts::kOrvanta, 17, true, 0);
    Style(AuthorLabel, texts::kAuthor, 0, false, 0);
    Style(Comments, texts::kPlace, 0, false, 0);

    OnCreate = [this] { OnCreateForm(); };
    OnShow = [this] { OnShowForm(); };
    AuthorLabel.OnClick = [this] { AuthorLabelClick(); };
    VersionLabel.OnClick = [this] { VersionLabelClick(); };
}

void TAboutBoxGA::OnCreateForm() {
    Lang = BDG.GetLang();
    WriteTextTable(*this, texts::AboutBoxGATexts(), Lang);
}

void TAboutBoxGA::OnShowForm() {
    ShowVersionAndRights();
}

// The shell's answer is dropped, so the box closes whether or not the page opened.
void TAboutBoxGA::AuthorLabelClick() {
    (void)OpenSupportPage(BDG.GetLang());
    CloseOk();
}

} // namespace orvanta
