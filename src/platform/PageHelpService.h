#pragma once
// The help as pages: each keyword, context number and the contents open their page of Help_html/
// (under the current folder) in the window's language, through the desktop's shell, that is in
// the user's browser. A page that is not there, or that the desktop has no program to open, is
// named in a box instead, so that a request for help is never met with silence.

#include "platform/HelpService.h"

#include "platform/Text.h"

#include <functional>
#include <string>

namespace orvanta {

class PageHelpService : public HelpService {
public:
    /// `lang` tells the window's language at each request; `currentDir`
    /// the folder that holds Help_html/.
    PageHelpService(std::function<Language()> lang, std::function<std::u16string()> currentDir)
        : lang_(std::move(lang)), currentDir_(std::move(currentDir)) {}

    void ShowKeyword(const std::u16string &keyword) override;
    void ShowKeywordIn(const std::u16string &keyword, Language lang) override;
    void ShowContext(int context) override;
    void ShowContents() override;

    /// Opens the page at `relative` ("Help_html/en/run.html") under the current folder; when it
    /// is not there or the desktop cannot open it, shows the box that names it. False when no
    /// page was opened.
    bool OpenPage(const std::u16string &relative);

    /// "Help page not found:\n" + path, or its Japanese twin.
    [[nodiscard]] static std::u16string NotFoundText(Language lang, const std::u16string &path);
    /// The box's text when the desktop opened nothing for `path`: why, and where the page is.
    [[nodiscard]] static std::u16string NotOpenedText(Language lang, const std::u16string &path);

private:
    [[nodiscard]] Language Lang() const;

    std::function<Language()> lang_;
    std::function<std::u16string()> currentDir_;
};

/// Opens `address` (a web page, or "file://" and a local path) through the desktop's shell; when
/// the desktop opens nothing, a box in the language `lang` says so and names the address (a local
/// file by its path). False when nothing was opened.
bool OpenOrTellWhy(const std::u16string &address, bool maximised, Language lang);

} // namespace orvanta
