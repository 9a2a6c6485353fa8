/*
 * Places the controls the about boxes share and gives derived boxes their common actions: filling
 * in version and rights, opening a page or a mail, and styling labels. The constructor runs before
 * a derived one, so a box can put its own labels on Panel1 afterwards. It does not fetch version
 * and rights itself; a box calls ShowVersionAndRights for that.
 */
#include "dialogs/TAboutBoxFrame.h"

#include "dialogs/AboutBoxTexts.h"
#include "foundation/AppInfo.h"
#include "platform/ServiceSlot.h"
#include "platform/ShellService.h"
#include "ui/SupportLinks.h"

namespace orvanta {

namespace texts = about_texts;

namespace {

constexpr int kMargin = 8;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 28;
// A gap of 12, the button's 28 and another 12 make up the 52. In a box 246 high the panel ends at
// 194 and the button runs from 206 to 234.
constexpr int kButtonRoom = 52; ///< below the panel: the button and the margins round it

} // namespace

TAboutBoxFrame::TAboutBoxFrame(std::u16string name, int width, int height)
    : TForm(std::move(name)) {
    Register({&Panel1, &ProgramIcon, &VersionLabel, &CopyrightLabel, &OKButton});
    const int panelWidth = width - 2 * kMargin;
    const TDesignPlace places[] = {
        {u"Panel1", u"", kMargin, kMargin, panelWidth, height - kButtonRoom - kMargin},
        {u"ProgramIcon", u"Panel1", 12, 12, 56, 56},
        {u"VersionLabel", u"Panel1", 80, 70, panelWidth - 92, 18},
        {u"CopyrightLabel", u"Panel1", 12, 100, panelWidth - 24, 18},
        {u"OKButton", u"", (width - kButtonWidth) / 2, height - kButtonRoom + 12, kButtonWidth,
         kButtonHeight},
    };
    Design(places);
    SetClientSize(width, height);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    Panel1.SetColor(0xFFFFFF);
    ProgramIcon.SetPicture(u"ProgramIcon");
    WriteTextTable(*this, texts::FrameTexts(), Language::Japanese);
    OKButton.SetDefault(true);
    OKButton.SetModalResult(TModalResult::mrOk);
}

void TAboutBoxFrame::ShowVersionAndRights() {
    VersionLabel.SetCaption(std::u16string(texts::kVersionPrefix) + AppInfo.GetVerStr());
    CopyrightLabel.SetCaption(AppInfo.GetCopyrightStr());
}

bool TAboutBoxFrame::OpenSupportPage(Language lang) {
    return Current<ShellService>().Open(SupportPage(lang), true);
}

bool TAboutBoxFrame::OpenMail(const std::u16string &subjectAndMore) {
    return Current<ShellService>().Open(u"mailto:" + MailAddress() + u"?Subject=" + subjectAndMore,
                                        true);
}

// Changes a copy of the label's present font, so size and boldness survive a change of colour.
void TAboutBoxFrame::LookOf(TLabel &label, int colour, bool hand) {
    TFont font = label.Font();
    font.Color = colour;
    label.SetFont(font);
    label.SetCursor(hand ? TCursor::crHandPoint : TCursor::crDefault);
}

// Replaces the whole font, so a colour set earlier through LookOf is lost.
void TAboutBoxFrame::Style(TLabel &label, std::u16string_view caption, int size, bool bold,
                           int colour) {
    label.SetCaption(std::u16string(caption));
    label.SetFont(TFont{u"", 0, size, colour, bold});
}

} // namespace orvanta
