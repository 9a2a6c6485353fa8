#pragma once
// The help of Orvanta is a set of HTML pages under Help_html/, one page per topic, written once
// in Japanese (Help_html/ja/) and once in English (Help_html/en/). The commands ask for help by a
// keyword, by a context number or for the table of contents; this map says which page answers,
// so the help service only has to open a path in the window's language.

#include "platform/Text.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

class HelpPages {
public:
    /// The page that answers a help keyword, as a path relative to the current folder:
    /// "Help_html/ja/<page>.html" or "Help_html/en/<page>.html" by the language `lang`. No path
    /// for a keyword no page answers.
    [[nodiscard]] static std::optional<std::u16string> KeywordPath(std::u16string_view keyword,
                                                                   Language lang);
    /// The page that answers a help context number, in the same form; none for an unknown one.
    [[nodiscard]] static std::optional<std::u16string> ContextPath(int context, Language lang);
    /// The table of contents of a language.
    [[nodiscard]] static std::u16string ContentsPath(Language lang);
    /// "Help_html/index.html": the page that lets the reader choose the language.
    [[nodiscard]] static std::u16string LanguageChooserPath();
};

} // namespace orvanta
