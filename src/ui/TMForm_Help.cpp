// The help commands: pages of the help by keyword or context number, its table of contents, the
// online support page and the HTML help in the user's browser. A page the desktop cannot open is
// named in a box. The two items whose captions name a language (the English CASL II page, the
// Japanese help) open that language's page in either window; the others follow the window.

#include "platform/HelpPages.h"
#include "platform/HelpService.h"
#include "platform/PageHelpService.h"
#include "platform/ServiceSlot.h"
#include "ui/SupportLinks.h"
#include "ui/TMForm.h"
#include "ui/TMFormCommandTexts.h"

namespace orvanta {

namespace texts = command_texts;

void TMForm::HelpTopicSearch1Execute() {
    Current<HelpService>().ShowContents();
}

void TMForm::OnHelpToolButtonClick() {
    Current<HelpService>().ShowKeyword(std::u16string(texts::kHelpKeywordRun));
}

void TMForm::HelpOnHelp1Execute() {
    Current<HelpService>().ShowKeyword(std::u16string(texts::kHelpKeywordStart));
}

void TMForm::HelpContextAction1Execute() {
    Current<HelpService>().ShowContext(texts::kHelpContextMain);
}

void TMForm::MenuItemHelpENUClick() {
    Current<HelpService>().ShowKeywordIn(std::u16string(texts::kHelpKeywordSpecEnu),
                                         Language::English);
}

void TMForm::OnMenuItemHelpJPNClick() {
    Current<HelpService>().ShowKeywordIn(std::u16string(texts::kHelpKeywordSpecJpn),
                                         Language::Japanese);
}

void TMForm::OnlineHelpMenuItemClick() {
    (void)OpenOrTellWhy(SupportPage(Lang), true, Lang);
}

void TMForm::MenuItemHtmlHelpClick() {
    (void)OpenOrTellWhy(u"file://" + CurrentDir() + u"/" + HelpPages::LanguageChooserPath(), false,
                        Lang);
}

} // namespace orvanta
