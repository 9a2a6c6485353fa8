#pragma once
// Where the program sends a learner for help and support and where a mail to its authors goes:
// the help's pages in the window's language under the current folder. A build
// may name web pages and an address (the CMake settings ORVANTA_SUPPORT_PAGE_JA,
// ORVANTA_SUPPORT_PAGE_EN and ORVANTA_MAIL_ADDRESS); without them the support page is the help's
// table of contents in the learner's language, and a mail starts with no address filled in.

#include "platform/PageHelpService.h"
#include "platform/Text.h"

#include <string>

namespace orvanta {

/// The help the program installs: the pages of Help_html/ under the current folder in the main
/// window's language (Japanese while no window exists).
[[nodiscard]] PageHelpService WindowHelpPages();

/// The support page of a language, as an address the shell opens.
[[nodiscard]] std::u16string SupportPage(Language lang);
/// The mail address of the authors; empty when the build names none.
[[nodiscard]] std::u16string MailAddress();

} // namespace orvanta
