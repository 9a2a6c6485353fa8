/*
 * Turns a help request into the relative path of an HTML page. Keywords and context numbers are
 * looked up in two fixed tables that hold bare page names, and PathOf then adds the folders and
 * the extension, so both kinds of request end in the same form. A lookup can fail and then gives
 * no path; the contents and chooser paths need no lookup.
 */
#include "platform/HelpPages.h"

#include "platform/Text.h"

#include <algorithm>
#include <array>

namespace orvanta {

namespace {

constexpr std::u16string_view kFolder = u"Help_html/";
constexpr std::u16string_view kContentsPage = u"index";

struct KeywordPage {
    std::u16string_view keyword;
    std::u16string_view page;
};

struct ContextPage {
    int context;
    std::u16string_view page;
};

// A dialog that asks by keyword in one place and by context number in another gets the same
// page both ways (the initial values: 48; the load offset: 50).
constexpr std::array<KeywordPage, 8> kKeywordPages = {{
    {u"実行", u"run"},
    {u"はじめに Orvanta", u"getting-started"},
    {u"Index of Specifications", u"casl2"},
    {u"ハードウェアの仕様", u"comet2"},
    {u"初期化 メモリとレジスタ", u"initial-values"},
    {u"オフセット メモリ配置", u"load-offset"},
    {u"アセンブラの設定", u"assembler-settings"},
    {u"図形表示", u"display-style"},
}};

constexpr std::array<ContextPage, 8> kContextPages = {{
    {40, u"main-window"},
    {48, u"initial-values"},
    {50, u"load-offset"},
    {74, u"time-machine"},
    {94, u"find-in-files"},
    {104, u"print"},
    {142, u"input-window"},
    {144, u"output-window"},
}};

// Takes a bare page name, without folder or extension: context 50 in English finds "load-offset",
// which becomes "Help_html/en/load-offset.html".
std::u16string PathOf(std::u16string_view page, Language lang) {
    constexpr JaEn kLanguageFolder{u"ja/", u"en/"};
    std::u16string path(kFolder);
    path += kLanguageFolder.Pick(lang);
    path += page;
    path += u".html";
    return path;
}

} // namespace

// The match is exact, case and spaces included, so a caller's keyword must be spelled as in the
// table.
std::optional<std::u16string> HelpPages::KeywordPath(std::u16string_view keyword, Language lang) {
    const auto it = std::find_if(kKeywordPages.begin(), kKeywordPages.end(),
                                 [keyword](const KeywordPage &k) { return k.keyword == keyword; });
    if (it == kKeywordPages.end())
        return std::nullopt;
    return PathOf(it->page, lang);
}

std::optional<std::u16string> HelpPages::ContextPath(int context, Language lang) {
    const auto it = std::find_if(kContextPages.begin(), kContextPages.end(),
                                 [context](const ContextPage &c) { return c.context == context; });
    if (it == kContextPages.end())
        return std::nullopt;
    return PathOf(it->page, lang);
}

std::u16string HelpPages::ContentsPath(Language lang) {
    return PathOf(kContentsPage, lang);
}

// Does not use PathOf, because this page lies above the language folders, beside neither
// language's own index page.
std::u16string HelpPages::LanguageChooserPath() {
    return std::u16string(kFolder) + u"index.html";
}

} // namespace orvanta
