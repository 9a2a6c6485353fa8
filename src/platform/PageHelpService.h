#pragma once
// The help as pages: each keyword, context number and the contents open their page of Help_html/
// (under the current folder) in the window's language, through the desktop's shell, that is in
// the user's browser. A page that is not there is named in a box instead.

#include "platform/HelpService.h"

#include <functional>
#include <string>

namespace orvanta {

class PageHelpService : public HelpService {
public:
    /// `lang` tells the window's language (0 Japanese, 1 English) at each request; `currentDir`
    /// the folder that holds Help_html/.
    PageHelpService(std::function<int()> lang, std::function<std::u16string()> currentDir)
        : lang_(std::move(lang)), currentDir_(std::move(currentDir)) {}

    void ShowKeyword(const std::u16string &keyword) override;
    void ShowContext(int context) override;
    void ShowContents() override;

    /// Opens the page at `relative` ("Help_html/en/run.html") under the current folder; when it
    /// is not there, shows the box that names it. False when no page was opened.
    bool OpenPage(const std::u16string &relative);

    /// "The help page is not found:\n" + path, or its Japanese twin.
    [[nodiscard]] static std::u16string NotFoundText(int lang, const std::u16string &path);

private:
    [[nodiscard]] int Lang() const;

    std::function<int()> lang_;
    std::function<std::u16string()> currentDir_;
};

} // namespace orvanta
