#pragma once
// Where the program sends a learner for support and where a mail to its authors goes. A build
// may name web pages and an address (the CMake settings ORVANTA_SUPPORT_PAGE_JA,
// ORVANTA_SUPPORT_PAGE_EN and ORVANTA_MAIL_ADDRESS); without them the support page is the help's
// table of contents in the learner's language, and a mail starts with no address filled in.

#include <string>

namespace orvanta {

/// The support page of a language (1 English, else Japanese), as an address the shell opens.
[[nodiscard]] std::u16string SupportPage(int lang);
/// The mail address of the authors; empty when the build names none.
[[nodiscard]] std::u16string MailAddress();

} // namespace orvanta
