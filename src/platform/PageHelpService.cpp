/*
 * Maps each help request to a relative page path through HelpPages, and OpenPage then checks that
 * file on disk before OpenOrTellWhy passes its address to the shell. A topic without a page goes
 * to ReportInternalError and stops there. A page that is missing or fails to open ends in a
 * warning box instead.
 */
#include "platform/PageHelpService.h"

#include "platform/HelpPages.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/ShellService.h"
#include "platform/Text.h"

#include <filesystem>
#include <optional>

namespace orvanta {

namespace {

constexpr std::u16string_view kTitle = u"Orvanta";

/// A request no page answers: the commands ask only for topics the map knows.
void ReportUnknownTopic(const std::u16string &topic) {
    ReportInternalError(u"Error of else!\nNo help page answers " + topic + u".\nPageHelpService");
}

} // namespace

// An empty std::function throws when called, so a missing language source falls back to Japanese.
Language PageHelpService::Lang() const {
    return lang_ ? lang_() : Language::Japanese;
}

void PageHelpService::ShowKeyword(const std::u16string &keyword) {
    ShowKeywordIn(keyword, Lang());
}

void PageHelpService::ShowKeywordIn(const std::u16string &keyword, Language lang) {
    const std::optional<std::u16string> page = HelpPages::KeywordPath(keyword, lang);
    if (!page) {
        ReportUnknownTopic(u"the keyword \"" + keyword + u"\"");
        return;
    }
    (void)OpenPage(*page);
}

void PageHelpService::ShowContext(int context) {
    const std::optional<std::u16string> page = HelpPages::ContextPath(context, Lang());
    if (!page) {
        ReportUnknownTopic(u"the context " + IntToU16(context));
        return;
    }
    (void)OpenPage(*page);
}

void PageHelpService::ShowContents() {
    (void)OpenPage(HelpPages::ContentsPath(Lang()));
}

bool PageHelpService::OpenPage(const std::u16string &relative) {
    // A folder "/work" and the page "Help_html/en/run.html" give "/work/Help_html/en/run.html". An
    // empty folder adds no slash, which keeps the path relative instead of pointing at the root.
    std::u16string dir = currentDir_ ? currentDir_() : std::u16string();
    if (!dir.empty() && dir.back() != u'/')
        dir += u'/';
    const std::u16string path = dir + relative;
    std::error_code error;
    // With the error_code overload a failed status query yields false instead of throwing, so it
    // ends in the same box as an absent page.
    if (!std::filesystem::is_regular_file(std::filesystem::path(U16ToUtf8(path)), error)) {
        (void)Current<MessageBox>().Show(NotFoundText(Lang(), path), std::u16string(kTitle),
                                         MsgBoxKind::Warning, MsgBoxButtons::Ok);
        return false;
    }
    return OpenOrTellWhy(u"file://" + path, false, Lang());
}

bool OpenOrTellWhy(const std::u16string &address, bool maximised, Language lang) {
    if (Current<ShellService>().Open(address, maximised))
        return true;
    constexpr std::u16string_view kFile = u"file://";
    const std::u16string shown =
        address.starts_with(kFile) ? address.substr(kFile.size()) : address;
    (void)Current<MessageBox>().Show(PageHelpService::NotOpenedText(lang, shown),
                                     std::u16string(kTitle), MsgBoxKind::Warning,
                                     MsgBoxButtons::Ok);
    return false;
}

} // namespace orvanta
