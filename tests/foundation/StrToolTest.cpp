/*
 * Table-driven checks of the text helpers in TStrTool. The apostrophe scan keeps its start and its
 * results in fields of one object, so its cases set those fields, scan and read them back. The
 * blank tests, the right trim and the UTF-8 conversion are static and are judged by return value,
 * the trim also by the text or row it changes in place. The last test looks at the process locale
 * instead of at a TStrTool call.
 */
#include "support/TestSupport.h"

#include "foundation/StrTool.h"

#include <array>
#include <clocale>
#include <cstring>

namespace orvanta {
namespace {

TEST(StrToolScanMoziConst, FindsTheClosingApostrophe) {
    struct Case {
        const char *name;
        std::u16string text;
        int start;
        int returned;
        bool closed;
        int end; // -1: left as it was
        int len;
    };
    // The scan returns the index just past the closing apostrophe, and len is end minus start. In
    // DC 'It''s',1 the text opens at 3, the pair at 6 and 7 counts as one character of the
    // constant, and the close is at 9, giving 10 and 6. Without a close the return is where the
    // text stops.
    const Case kCases[] = {
        {"Simple", u"DC 'ABC'", 3, 8, true, 7, 4},
        {"DoubledApostrophe", u"DC 'It''s',1", 3, 10, true, 9, 6},
        {"Empty", u"''", 0, 2, true, 1, 1},
        {"OnlyADoubledApostrophe", u"''''", 0, 4, true, 3, 3},
        {"NotClosed", u"'abc", 0, 4, false, -1, -1},
        {"EndsAtTheFirstZero", std::u16string(u"'ab\0c'", 6), 0, 3, false, -1, -1},
        {"DoubledAtTheEnd", u"'ab''", 0, 5, false, -1, -1},
        {"StartBeyondTheText", u"AB", 5, 2, false, -1, -1},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TStrTool st;
        // The -1 marks show whether an unclosed scan leaves both fields alone.
        st.MoziConstEnd = -1;
        st.MoziConstLen = -1;
        // Starts as the opposite of the expected flag, so a scan that forgot to write it would
        // fail.
        st.MoziConstClosed = !c.closed;
        st.MoziConstStart = c.start;
        EXPECT_EQ(st.ScanMoziConst(c.text), c.returned);
        EXPECT_EQ(st.MoziConstClosed, c.closed);
        EXPECT_EQ(st.MoziConstEnd, c.end);
        EXPECT_EQ(st.MoziConstLen, c.len);
    }
}

TEST(StrToolBlankTests, TabBlankAndFullWidthSpace) {
    struct Case {
        char16_t c;
        bool tabOrSpace;
        bool zenSpace;
    };
    const Case kCases[] = {{u'\t', true, true},
                           {u' ', true, true},
                           {u'\u3000', false, true},
                           {u'\0', false, false},
                           {u'A', false, false}};
    for (const Case &c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.c));
        EXPECT_EQ(TStrTool::IsTabOrSpace(c.c), c.tabOrSpace);
        EXPECT_EQ(TStrTool::IsTabSpaceZenSpace(c.c), c.zenSpace);
    }
}

TEST(StrToolTrimRight, DropsTrailingTabsBlanksAndFullWidthSpaces) {
    // Blanks in front stay, and a line break is not a blank here, so it also shields what stands
    // before it.
    const std::pair<std::u16string, std::u16string> kCases[] = {
        {u"", u""},         {u"LD GR1,A \t\u3000", u"LD GR1,A"},
        {u"   ", u""},      {u"\u3000LD", u"\u3000LD"},
        {u"LD\n", u"LD\n"},
    };
    for (const auto &[text, trimmed] : kCases) {
        SCOPED_TRACE(U16ToUtf8(text));
        std::u16string s = text;
        EXPECT_EQ(TStrTool::TrimRight(s), static_cast<int>(trimmed.size()));
        EXPECT_EQ(s, trimmed);
    }
}

TEST(StrToolTrimRight, WritesTheTerminatorIntoAFixedRowOnlyWhenItFits) {
    // The text of a row ends at its first zero, here index 5. Trimming puts a new zero at index 2
    // and must not touch the X behind the old end.
    std::array<char16_t, 8> row{u'L', u'D', u' ', u'\t', u'\u3000', u'\0', u'X', u'Y'};
    EXPECT_EQ(TStrTool::TrimRight(row), 2);
    EXPECT_EQ(row[2], u'\0');
    EXPECT_EQ(row[6], u'X');

    std::array<char16_t, 4> full{u'A', u'B', u' ', u' '};
    EXPECT_EQ(TStrTool::TrimRight(full), 2);
    EXPECT_EQ(full[2], u'\0');

    // The length equals the row size, so there is no cell left for a zero and the row stays as it
    // was.
    std::array<char16_t, 3> noRoom{u'A', u'B', u'C'};
    EXPECT_EQ(TStrTool::TrimRight(noRoom), 3);
    EXPECT_EQ(noRoom, (std::array<char16_t, 3>{u'A', u'B', u'C'}));

    std::array<char16_t, 3> blanks{u' ', u' ', u'\0'};
    EXPECT_EQ(TStrTool::TrimRight(blanks), 0);
    EXPECT_EQ(blanks[0], u'\0');
}

TEST(StrToolWStrToStr, ConvertsAnyLengthToUtf8) {
    // Each of these full-width characters takes three bytes, more than the two a character
    // a fixed 2n + 3 byte buffer would allow.
    const std::u16string longJapanese(200, u'\u5168');
    // 200 characters give 600 bytes, against the 403 that 2n + 3 would hold.
    std::string expectedLong;
    for (int i = 0; i < 200; ++i)
        expectedLong += "\xE5\x85\xA8";
    const std::pair<std::u16string, std::string> kCases[] = {
        {u"", ""},
        {u"LD GR1,A", "LD GR1,A"},
        {u"エラー", "\xE3\x82\xA8\xE3\x83\xA9\xE3\x83\xBC"},
        {u"\U0001D11E", "\xF0\x9D\x84\x9E"},
        {longJapanese, expectedLong},
    };
    for (const auto &[w, utf8] : kCases) {
        SCOPED_TRACE(utf8.substr(0, 12));
        EXPECT_EQ(TStrTool::WStrToStr(w), utf8);
    }
}

TEST(StrTool, StartUpLeavesTheProcessLocaleAlone) {
    // Number formatting of the whole process depends on it; nothing at start may change it.
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

} // namespace
} // namespace orvanta
