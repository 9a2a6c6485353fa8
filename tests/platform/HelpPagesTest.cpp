/*
 * Checks that a request for help, made by keyword or by context number, ends at a real page on the
 * right topic. Table rows go through PathOf once per language; the path that comes back is joined
 * to the project folder, and the title element of that file is searched for the row's words.
 * Further tests cover the contents pages, the language chooser and requests that must find
 * nothing. The pages are the ones in the source tree, so renaming or retitling a page can fail
 * these tests with no change to the lookup code.
 */
#include "support/TestSupport.h"

#include "HelpHtmlFiles.h"
#include "platform/HelpPages.h"

#include <filesystem>
#include <optional>
#include <string>
#include <tuple>

namespace orvanta {
namespace {

using test::HelpFile;
using test::ReadBytes;
using test::TitleOf;

/// One way a command asks for help and the words the page it opens must carry in its title.
struct Case {
    const char *name;
    std::u16string keyword; ///< empty: ask by `context`
    // Not looked at when `keyword` is set; such rows carry 0.
    int context;
    const char *jaTitle;
    const char *enTitle;
};

// The titles are matched as case-sensitive parts of the page's title: "input window" is found in
// "The input window" but not in "Input window".
const Case kCases[] = {
    {"RunToolButton", u"実行", 0, "プログラムの実行", "Running a program"},
    {"HelpOnHelp", u"はじめに Orvanta", 0, "Orvanta を使ってみよう",
     "Getting started with Orvanta"},
    {"CaslInstructionIndex", u"Index of Specifications", 0, "CASL II 命令一覧",
     "CASL II instructions"},
    {"HardwarePage", u"ハードウェアの仕様", 0, "COMET II ハードウェアの仕様", "COMET II hardware"},
    {"InitialValuesHelpButton", u"初期化 メモリとレジスタ", 0, "メモリとレジスタの初期化",
     "Initial values of memory and registers"},
    {"LoadOffsetHelpButton", u"オフセット メモリ配置", 0, "オフセット", "Load offset"},
    {"AssemblerSettings", u"アセンブラの設定", 0, "アセンブラの設定", "Assembler settings"},
    {"DisplayStyle", u"図形表示", 0, "表示スタイル", "Display style"},
    {"MainWindowContext", u"", 40, "メインウィンドウ", "The main window"},
    {"InitialValuesContext", u"", 48, "メモリとレジスタの初期化",
     "Initial values of memory and registers"},
    {"LoadOffsetContext", u"", 50, "オフセット", "Load offset"},
    {"TimeMachineSettings", u"", 74, "ロールバック", "Roll back"},
    {"FindInFiles", u"", 94, "ファイルを探す", "Find a file in files"},
    {"MemoryPrintDialog", u"", 104, "印刷", "Printing"},
    {"InputWindow", u"", 142, "入力ウィンドウ", "input window"},
    {"OutputWindow", u"", 144, "出力ウィンドウ", "output window"},
};

// An empty keyword selects the lookup by number: MainWindowContext asks ContextPath for 40, while
// RunToolButton asks KeywordPath and its 0 is ignored.
std::optional<std::u16string> PathOf(const Case &c, Language lang) {
    return c.keyword.empty() ? HelpPages::ContextPath(c.context, lang)
                             : HelpPages::KeywordPath(c.keyword, lang);
}

// Every keyword and context number a command passes opens a page of its topic in the folder of
// the window's language; the walk of Help_html/ checks that the page declares that language.
TEST(HelpPages, EveryKeywordAndContextOpensItsPageInBothLanguages) {
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        for (const auto &[lang, folder, title] :
             {std::tuple{Language::Japanese, std::u16string(u"Help_html/ja/"), c.jaTitle},
              std::tuple{Language::English, std::u16string(u"Help_html/en/"), c.enTitle}}) {
            SCOPED_TRACE(U16ToUtf8(folder));
            const std::optional<std::u16string> path = PathOf(c, lang);
            ASSERT_TRUE(path.has_value());
            // With a start position of 0, rfind tries the beginning of the path alone, so 0 means
            // "starts with the folder" and a folder further along gives npos.
            EXPECT_EQ(path->rfind(folder, 0), 0U) << U16ToUtf8(*path);
            // Checked before the title, because ReadBytes returns an empty string for a missing
            // file and the failure would then look like a wrong title.
            ASSERT_TRUE(std::filesystem::is_regular_file(HelpFile(*path))) << U16ToUtf8(*path);
            EXPECT_NE(TitleOf(ReadBytes(HelpFile(*path))).find(title), std::string::npos)
                << U16ToUtf8(*path);
        }
    }
}

TEST(HelpPages, ContentsOpenTheTableOfContentsOfTheLanguage) {
    EXPECT_EQ(HelpPages::ContentsPath(Language::Japanese), u"Help_html/ja/index.html");
    EXPECT_EQ(HelpPages::ContentsPath(Language::English), u"Help_html/en/index.html");
    EXPECT_NE(
        TitleOf(ReadBytes(HelpFile(HelpPages::ContentsPath(Language::Japanese)))).find("目次"),
        std::string::npos);
    EXPECT_NE(
        TitleOf(ReadBytes(HelpFile(HelpPages::ContentsPath(Language::English)))).find("Contents"),
        std::string::npos);
}

// The chooser is the page the hidden HTML-help command opens; it leads to both tables of
// contents by relative links.
TEST(HelpPages, LanguageChooserLinksBothTablesOfContents) {
    const std::u16string chooser = HelpPages::LanguageChooserPath();
    EXPECT_EQ(chooser, u"Help_html/index.html");
    const std::string html = ReadBytes(HelpFile(chooser));
    // The links are relative to the chooser's own folder, Help_html/, so "ja/index.html" leads to
    // the same file as ContentsPath for Japanese.
    EXPECT_NE(html.find("href=\"ja/index.html\""), std::string::npos);
    EXPECT_NE(html.find("href=\"en/index.html\""), std::string::npos);
}

TEST(HelpPages, UnknownKeywordOrContextHasNoPage) {
    // Near misses of real keywords: a blank at the end, another letter case, and the first half of
    // 図形表示. Lookup is by the exact text.
    const std::u16string kKeywords[] = {u"", u"実行 ", u"index of specifications", u"Help",
                                        u"図形"};
    // 41, 105 and 143 lie right beside numbers that do have pages (40, 104, 142 and 144), so a
    // lookup that rounded to a neighbour would be caught.
    const int kContexts[] = {0, -1, 41, 105, 143, 1000};
    for (const Language lang : {Language::Japanese, Language::English}) {
        for (const std::u16string &keyword : kKeywords)
            EXPECT_FALSE(HelpPages::KeywordPath(keyword, lang).has_value()) << U16ToUtf8(keyword);
        for (int context : kContexts)
            EXPECT_FALSE(HelpPages::ContextPath(context, lang).has_value()) << context;
    }
}

} // namespace
} // namespace orvanta
