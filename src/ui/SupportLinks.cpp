/*
 * Answers where help, support and mail go, from texts fixed at build time and from the main
 * window's language and folder.
 */
#include "ui/SupportLinks.h"

#include "platform/HelpPages.h"
#include "platform/Text.h"
#include "ui/TMForm.h"

#ifndef ORVANTA_SUPPORT_PAGE_JA
#define ORVANTA_SUPPORT_PAGE_JA ""
#endif
#ifndef ORVANTA_SUPPORT_PAGE_EN
#define ORVANTA_SUPPORT_PAGE_EN ""
#endif
#ifndef ORVANTA_MAIL_ADDRESS
#define ORVANTA_MAIL_ADDRESS ""
#endif

namespace orvanta {

// Hands over two functions instead of values; the language one tests MForm because the window may
// not exist.
PageHelpService WindowHelpPages() {
    return PageHelpService([] { return MForm != nullptr ? MForm->GetLang() : Language::Japanese; },
                           [] { return TMForm::CurrentDir(); });
}

std::u16string SupportPage(Language lang) {
    const std::u16string named = Utf8ToU16(
        Bilingual<std::string_view>{ORVANTA_SUPPORT_PAGE_JA, ORVANTA_SUPPORT_PAGE_EN}.Pick(lang));
    // A page the build names wins over the help's own contents page.
    if (!named.empty())
        return named;
    return u"file://" + TMForm::CurrentDir() + u"/" + HelpPages::ContentsPath(lang);
}

std::u16string MailAddress() {
    return Utf8ToU16(ORVANTA_MAIL_ADDRESS);
}

} // namespace orvanta
