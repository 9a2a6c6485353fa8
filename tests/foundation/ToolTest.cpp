/*
 * Checks the helpers that build the assembler's messages: the table of prefix texts, the heads
 * that open a message line, a few small text functions, and the message lists with their counters.
 * The tests compare whole strings, so a lost blank or a half-width colon in place of a full-width
 * one fails. Texts written as narrow literals pass through test::U before they are compared with
 * the UTF-16 results. The ToolReset tests also touch shared state: they change the language held
 * by the global BDG, which Reset reads, and their fixture puts the earlier one back.
 */
#include "support/TestSupport.h"

#include "foundation/AssemblerSettings.h"
#include "foundation/Tool.h"

namespace orvanta {
namespace {

// The position in the array is the slot number. If kPrefixSlots grows, the entries not listed here
// are empty strings, so a new slot with a text fails until its text is added.
TEST(ToolPrefix, EverySlotHoldsItsText) {
    const std::u16string kExpected[Tool::kPrefixSlots] = {
        u"",
        u"エラー： ",
        u"警告： ",
        u"注意： ",
        u"Note： ",
        u"Memo: ",
        u" 行目： ",
        u" 文字目： ",
        u" 番目の定数： ",
        u"    ",
        u":  ",
        u"Help=",
        u"",
        u"Error: ",
        u"Warning: ",
        u"NOTE: ",
        u"NOTE: ",
        u"Memo: ",
        u"line=",
        u"",
        u"nd Constant: ",
        u" : ",
        u": ",
        u"Help=",
        u"Error: line=",
        u"Warning: line=",
        u"Note: line=",
    };
    for (int slot = 0; slot < Tool::kPrefixSlots; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Tool::Prefix(slot), kExpected[slot]);
    }
    // The first index on either side of the table gives an empty text.
    EXPECT_EQ(Tool::Prefix(-1), u"");
    EXPECT_EQ(Tool::Prefix(Tool::kPrefixSlots), u"");
}

// Addresses are compared, not texts: slots 15 and 16 both hold "NOTE: ", so equal text would not
// show which slot a member stands for.
TEST(ToolPrefix, NamedMembersAreTheSlotsOfTheTable) {
    EXPECT_EQ(&Tool::Prefix(4), &Tool::MsgMemoHeadJpn);
    EXPECT_EQ(&Tool::Prefix(9), &Tool::MsgIndent);
    EXPECT_EQ(&Tool::Prefix(16), &Tool::MsgMemoHeadEng);
    EXPECT_EQ(&Tool::Prefix(22), &Tool::MsgColonEng);
}

// The English ordinal ending is not taken from the last digit alone: 1 gives "1st" but 11 gives
// "11th". Zero and negative positions are written as they come, with "th".
TEST(ToolGetZenKakuPosMsg, NamesThePositionInBothLanguages) {
    struct Case {
        int n;
        const char *eng;
        const char *jpn;
    };
    const Case kCases[] = {
        {1, "It is the 1st character in  'LD１' .",
         " 'LD１'  の中の 1 番目の文字は ２バイトの全角である。"},
        {2, "It is the 2nd character in  'LD１' .",
         " 'LD１'  の中の 2 番目の文字は ２バイトの全角である。"},
        {3, "It is the 3rd character in  'LD１' .",
         " 'LD１'  の中の 3 番目の文字は ２バイトの全角である。"},
        {4, "It is the 4th character in  'LD１' .",
         " 'LD１'  の中の 4 番目の文字は ２バイトの全角である。"},
        {11, "It is the 11th character in  'LD１' .",
         " 'LD１'  の中の 11 番目の文字は ２バイトの全角である。"},
        {0, "It is the 0th character in  'LD１' .",
         " 'LD１'  の中の 0 番目の文字は ２バイトの全角である。"},
        {-2, "It is the -2th character in  'LD１' .",
         " 'LD１'  の中の -2 番目の文字は ２バイトの全角である。"},
    };
    Tool tool;
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.n);
        // EngFlag selects the language when the message is built, so one Tool can serve both
        // checks.
        tool.EngFlag = Language::English;
        EXPECT_EQ(tool.GetZenKakuPosMsg(c.n, u"LD１"), test::U(c.eng));
        tool.EngFlag = Language::Japanese;
        EXPECT_EQ(tool.GetZenKakuPosMsg(c.n, u"LD１"), test::U(c.jpn));
    }
}

TEST(ToolQuoteStr, PutsBlankApostropheAroundTheText) {
    EXPECT_EQ(Tool::QuoteStr(u""), u" '' ");
    EXPECT_EQ(Tool::QuoteStr(u"GR9"), u" 'GR9' ");
}

// The full-width blank U+3000 does not count as a blank here, nor does a line feed or a NUL.
TEST(ToolIsTabOrSpace, OnlyTabAndBlank) {
    struct Case {
        char16_t c;
        bool expected;
    };
    const Case kCases[] = {{u'\t', true},  {u' ', true},  {u'\u3000', false},
                           {u'\0', false}, {u'A', false}, {u'\n', false}};
    for (const Case &c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.c));
        EXPECT_EQ(Tool::IsTabOrSpace(c.c), c.expected);
    }
}

// Parentheses inside the clause are kept, so both results end in two closing ones.
TEST(ToolSpecRef, WrapsTheClause) {
    EXPECT_EQ(Tool::GetSpecRefEng(u"2.1 (4)"), u"(Spec. of CASL2: 2.1 (4))");
    EXPECT_EQ(Tool::GetSpecRefJpn(u"2.1 (4)"), test::U("(CASL2 仕様： 2.1 (4))"));
}

TEST(ToolHead, ShowsTheLineIndexPlusOne) {
    EXPECT_EQ(Tool::HeadEng(MsgKind::Error, 4), u"Error: line=5");
    EXPECT_EQ(Tool::HeadEng(MsgKind::Warning, 0), u"Warning: line=1");
    EXPECT_EQ(Tool::HeadEng(MsgKind::Note, 9), u"NOTE: line=10");
    EXPECT_EQ(Tool::HeadEng(MsgKind::Memo, 9), u"NOTE: line=10");
    EXPECT_EQ(Tool::HeadJpn(MsgKind::Error, 4), test::U("エラー： 5 行目： "));
    EXPECT_EQ(Tool::HeadJpn(MsgKind::Warning, 0), test::U("警告： 1 行目： "));
    EXPECT_EQ(Tool::HeadJpn(MsgKind::Note, 9), test::U("注意： 10 行目： "));
    EXPECT_EQ(Tool::HeadJpn(MsgKind::Memo, 9), test::U("Note： 10 行目： "));
}

// A line's head in the checker's language; before a subject the English head takes ": " while
// the Japanese one already ends in the line word.
TEST(ToolHead, PicksTheLanguageAndEndsBeforeTheSubject) {
    struct Case {
        const char *name;
        Language language;
        MsgKind kind;
        int lineIndex;
        const char *head;
        const char *before;
    };
    const Case kCases[] = {
        {"EnglishError", Language::English, MsgKind::Error, 4, "Error: line=5", "Error: line=5: "},
        {"EnglishNote", Language::English, MsgKind::Note, 0, "NOTE: line=1", "NOTE: line=1: "},
        {"JapaneseError", Language::Japanese, MsgKind::Error, 4, "エラー： 5 行目： ",
         "エラー： 5 行目： "},
        {"JapaneseWarning", Language::Japanese, MsgKind::Warning, 9, "警告： 10 行目： ",
         "警告： 10 行目： "},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tool::Head(c.language, c.kind, c.lineIndex), test::U(c.head));
        EXPECT_EQ(Tool::HeadBefore(c.language, c.kind, c.lineIndex), test::U(c.before));
    }
}

class ToolReset : public ::testing::Test {
protected:
    void TearDown() override { BDG.SetLang(savedLang_); }
    // Read while the fixture is being built, before the test body sets a language; TearDown runs
    // even when an assertion has failed.
    Language savedLang_ = BDG.GetLang();
};

TEST_F(ToolReset, EmptiesListsAndCountersFollowsSettingsAndKeepsSrcLineKazu) {
    // Each pair holds the language of the settings and a different one for EngFlag to start from.
    // A Reset that left EngFlag alone, or set one fixed language, would fail in at least one pair.
    const std::pair<Language, Language> kLanguages[] = {{Language::Japanese, Language::English},
                                                        {Language::English, Language::Japanese}};
    for (const auto &[lang, other] : kLanguages) {
        SCOPED_TRACE(FlagOf(lang));
        BDG.SetLang(lang);
        Tool tool;
        tool.EngFlag = other;
        tool.SrcLineKazu = 42;
        tool.Count(MsgKind::Error);
        tool.Count(MsgKind::Warning);
        tool.Count(MsgKind::Note);
        tool.Count(MsgKind::Memo);
        tool.Count(MsgKind::Memo);
        tool.AddMsg(u"Error: line=1: X");
        tool.AddIndented(u"why");
        tool.SubMsgList.push_back(u"Warning: line=2");
        EXPECT_EQ(tool.MainMsgList, (std::vector<std::u16string>{u"Error: line=1: X", u"    why"}));
        EXPECT_EQ(tool.MemoKazu, 2);

        tool.Reset();
        EXPECT_EQ(tool.EngFlag, lang);
        // Five messages were counted above: one error, one warning, one note and two memos.
        EXPECT_EQ(tool.ErrKazu + tool.WarnKazu + tool.NoteKazu + tool.MemoKazu, 0);
        EXPECT_TRUE(tool.MainMsgList.empty());
        EXPECT_TRUE(tool.SubMsgList.empty());
        EXPECT_EQ(tool.SrcLineKazu, 42);
    }
}

} // namespace
} // namespace orvanta
