/*
 * Checks the text helpers of the language tool: finding a number in a message, formatting date and
 * time, splitting paths, building the text of a new file and widening tabs. The language chosen
 * with SetLang decides the wording of the date and of the tips. The new-file text also depends on
 * how often the same object was asked before, so the order of calls on one object matters. Time
 * comes from a scripted clock in the service slot, while one path test uses the real current
 * directory of the process.
 */
#include "support/TestSupport.h"

#include "foundation/LangTool.h"
#include "platform/Clock.h"
#include "platform/ServiceSlot.h"

#include <chrono>
#include <ctime>
#include <filesystem>

namespace orvanta {
namespace {

TEST(LangToolGetFirstIntInStr, TakesTheFirstRunOfDigits) {
    struct Case {
        const char *text;
        int expected;
    };
    // Without digits the answer is 1. A minus sign is not part of the number, so "abc-7x8" gives
    // 7, and the digits after the first run are ignored. A number too large for an int is held at
    // 2147483647.
    const Case kCases[] = {
        {"", 1},
        {"no digits here", 1},
        {"abc-7x8", 7},
        {"Error: line=12: IN 3", 12},
        {"エラー： 5 行目： LD GR1", 5},
        {"007", 7},
        {"99999999999", 2147483647},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TLangTool::GetFirstIntInStr(test::U(c.text)), c.expected);
    }
}

TEST(LangToolGetDateTimeStr, FormatsWithoutLeadingZerosInBothLanguages) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so month 11 is December and prints as 12.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 9;
    t.tm_hour = 16;
    t.tm_min = 5;
    t.tm_sec = 3;
    TLangTool lt;
    lt.SetLang(Language::English);
    EXPECT_EQ(lt.FormatDateTime(t, u"x.txt"), u"2026-12-9  16:5:3 x.txt");
    lt.SetLang(Language::Japanese);
    EXPECT_EQ(lt.FormatDateTime(t, u"x.txt"), test::U("2026年 12月 9日  16時5分3秒 x.txt"));
}

TEST(LangToolGetDateTimeStr, ReadsTheLocalTimeOfTheWallClock) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 9;
    local.tm_hour = 16;
    local.tm_min = 5;
    local.tm_sec = 3;
    // A negative value lets mktime work out whether daylight saving time applies, so the local
    // hour stays 16 in whatever time zone the test runs.
    local.tm_isdst = -1;
    const std::time_t when = std::mktime(&local);
    ScriptedClock clock;
    // The extra 999 milliseconds must be dropped: if they were rounded, the seconds would read 4
    // and not 3.
    clock.wall = std::chrono::seconds(when) + std::chrono::milliseconds(999);
    ScopedService<Clock> scoped(clock);
    TLangTool lt;
    lt.SetLang(Language::English);
    EXPECT_EQ(lt.GetDateTimeStr(u"Page 1"), u"2026-12-9  16:5:3 Page 1");
}

TEST(LangToolGetFileNameOfPath, PartAfterTheLastSeparator) {
    // Both kinds of slash separate. A path that ends in one has an empty name.
    const std::pair<const char16_t *, const char16_t *> kCases[] = {
        {u"", u""},
        {u"sample.txt", u"sample.txt"},
        {u"/home/user/casl/SRC/a.txt", u"a.txt"},
        {u"C:\\work\\SRC\\a.txt", u"a.txt"},
        {u"/home/user/casl/", u""},
        {u"C:\\work\\", u""},
    };
    for (const auto &[path, name] : kCases) {
        SCOPED_TRACE(U16ToUtf8(path));
        EXPECT_EQ(TLangTool::GetFileNameOfPath(path), name);
    }
}

TEST(LangToolGetPathBelowCurDir, MatchesTheCurrentDirectoryAsAWholeLeadingPath) {
    // The result keeps its leading slash. "casl2" shares the letters but is another directory,
    // "/srv/home/user/casl" has the directory in the wrong place, and the directory itself has
    // nothing below it; all three give an empty text.
    const std::pair<const char16_t *, const char16_t *> kCases[] = {
        {u"/home/user/casl/SRC/x.txt", u"/SRC/x.txt"},
        {u"/home/user/casl/x.txt", u"/x.txt"},
        {u"/home/user/casl2/x.txt", u""},
        {u"/srv/home/user/casl/x.txt", u""},
        {u"/home/user/casl", u""},
        {u"/home/user", u""},
        {u"home/user/casl/x.txt", u""},
        {u"", u""},
    };
    // The directory may end in a slash or not; the answers are the same.
    for (const char16_t *dir : {u"/home/user/casl", u"/home/user/casl/"}) {
        for (const auto &[path, below] : kCases) {
            SCOPED_TRACE(U16ToUtf8(std::u16string(dir) + u" | " + path));
            EXPECT_EQ(TLangTool::GetPathBelowDir(path, dir), below);
        }
    }
}

TEST(LangToolGetPathBelowCurDir, UsesTheProcessCurrentDirectory) {
    const std::u16string cur = Utf8ToU16(std::filesystem::current_path().string());
    EXPECT_EQ(TLangTool::GetPathBelowCurDir(cur + u"/SRC/a.txt"), u"/SRC/a.txt");
    // The X is joined straight to the directory name, which makes it a sibling directory and no
    // match.
    EXPECT_EQ(TLangTool::GetPathBelowCurDir(cur + u"X/a.txt"), u"");
    EXPECT_EQ(TLangTool::GetPathBelowCurDir(u""), u"");
}

const std::vector<std::u16string> kTemplate = {
    u"MAIN\tSTART",     u"\tLAD GR1,0", u"", u"\tRET", u"", u"\tEND",
    u";--------------", u"SUB1\tSTART", u"", u"\tRET", u"", u"\tEND",
    u";--------------",
};

TEST(LangToolGetNewFileTemplate, TipsOnTheFirstRequestAndEveryThirdAfter) {
    TLangTool lt;
    lt.SetLang(Language::English);
    // The old text has to be gone after the first request: the new lines replace the list and are
    // not added to it.
    std::vector<std::u16string> memo{u"old text"};
    // Requests 1, 4 and 7 bring the tips.
    const bool kTips[] = {true, false, false, true, false, false, true};
    for (std::size_t r = 0; r < std::size(kTips); ++r) {
        SCOPED_TRACE(r + 1);
        lt.GetNewFileTemplate(memo, u"/tmp/Untitled.txt");
        // 13 template lines plus 8 lines of tips make 21. This is an ASSERT because the next check
        // reads 13 lines from the list and would run past the end of a shorter one.
        ASSERT_EQ(memo.size(), kTips[r] ? 21u : 13u);
        EXPECT_EQ(std::vector<std::u16string>(memo.begin(), memo.begin() + 13), kTemplate);
    }
}

TEST(LangToolGetNewFileTemplate, TipsInTheToolsLanguage) {
    TLangTool eng;
    eng.SetLang(Language::English);
    std::vector<std::u16string> memo;
    eng.GetNewFileTemplate(memo, u"");
    EXPECT_EQ(std::vector<std::u16string>(memo.begin() + 13, memo.end()),
              (std::vector<std::u16string>{
                  u"; Type your source code in lowercase. ",
                  u"; Then press Ctrl+Shift+O at the same time. ",
                  u"; This will convert all the characters",
                  u"; to uppercase, excluding character constants,",
                  u"; such as DC 'sum is '.",
                  u"; Ctrl+Shift+L converts the characters in the line",
                  u"; with a blinking cursor to uppercase.",
                  u";-----------------------",
              }));
    // A second object counts its own requests, so its first one brings tips again. No SetLang is
    // needed, as a new tool starts in Japanese.
    TLangTool jpn;
    jpn.GetNewFileTemplate(memo, u"");
    EXPECT_EQ(std::vector<std::u16string>(memo.begin() + 13, memo.end()),
              (std::vector<std::u16string>{
                  test::U("; 小文字でタイピングをする便利な方法があります。"),
                  test::U("; 初めソースコード全体を小文字でタイピングをします。"),
                  test::U("; その後、Ctrl+Shift+O で大文字に変換できます。"),
                  test::U("; 複数行を一括変換できるので便利です。"),
                  test::U("; 文字列定数の内部は大文字変換をしません。"),
                  test::U("; Ctrl+Shift+L カーソル行一行を大文字に変換します。"),
                  test::U("; Ctrl+Shift+O 全行を大文字に変換します。"),
                  u";-----------------------",
              }));
}

TEST(LangToolExpandTab, MeasuresEachTabByItsIndexInTheText) {
    struct Case {
        const char *name;
        std::u16string text;
        int w;
        std::u16string expected;
    };
    // The gap is the width less the tab's index modulo the width, with the index taken in the
    // unexpanded text. In "\tLD\tGR1,A" the second tab has index 3 and becomes 7 - 3 = 4 blanks,
    // although it already stands at column 9 of the output. At index 7 a full 7 blanks follow, at
    // index 6 one. A width of 0 works as 1.
    const Case kCases[] = {
        {"NoTab", u"LD GR1,A", 7, u"LD GR1,A"},
        {"SecondTabAtIndexThree", u"\tLD\tGR1,A", 7, u"       LD    GR1,A"},
        {"TabAtWidth", u"ABCDEFG\tX", 7, u"ABCDEFG       X"},
        {"TabBeforeWidth", u"ABCDEF\tX", 7, u"ABCDEF X"},
        {"WidthBelowOne", u"A\tB", 0, u"A B"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TLangTool::ExpandTab(c.text, c.w), c.expected);
    }
}

TEST(LangTool, GlobalStartsJapanese) {
    // No SetLang is called here, so this is the language a new object has by itself.
    const TLangTool fresh;
    EXPECT_EQ(fresh.GetLang(), Language::Japanese);
}

} // namespace
} // namespace orvanta
