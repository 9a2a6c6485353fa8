/*
 * Checks the text helpers with tables of inputs and expected results: UTF-8 and UTF-16 conversion,
 * number parsing and formatting, trimming, ASCII character tests, language flags and the cleaning
 * of pasted text. The parsers report where they stopped as well as the value, so most tables for
 * them pin an end index too. Many rows sit on a border, such as a 32-bit limit, the neighbour of a
 * character range or a full-width look-alike of an ASCII character.
 */
#include "support/TestSupport.h"

#include "platform/OneLineText.h"
#include "platform/Text.h"

#include <limits>

namespace orvanta {
namespace {

using test::U;

// Each row is converted both ways, so neither direction can lose text unnoticed. FindBadUtf8
// answers npos for good text, the empty string included.
TEST(Utf8, RoundTripsAsciiJapaneseAndSurrogatePairs) {
    struct Case {
        const char *name;
        std::string utf8;
        std::u16string utf16;
    };
    const Case kCases[] = {
        {"Ascii", "LD GR1,DATA", u"LD GR1,DATA"},
        {"Japanese", "エラー： 行目", u"エラー： 行目"},
        {"FullWidthDigit", "LD１", u"LD\uFF11"},
        {"SurrogatePair", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"Empty", "", u""},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToU16(c.utf8), c.utf16);
        EXPECT_EQ(U16ToUtf8(c.utf16), c.utf8);
        EXPECT_EQ(FindBadUtf8(c.utf8), std::string_view::npos);
    }
}

TEST(Utf8, InvalidInputBecomesReplacementCharacters) {
    struct Case {
        const char *name;
        std::string utf8;
        std::u16string utf16;
        std::size_t firstBad; ///< where FindBadUtf8 stops
    };
    // One replacement character stands for a whole bad sequence here: the three bytes ED A0 80
    // give a single U+FFFD, not three. A sequence cut short by ASCII keeps the ASCII character, as
    // E3 followed by A gives U+FFFD and then A. The first bad index counts bytes: after the three
    // good bytes of U+3042 it is 3.
    const Case kCases[] = {
        {"StrayContinuation",
         "A\x80"
         "B",
         u"A\uFFFDB", 1},
        {"TruncatedAtEnd", "A\xE3\x81", u"A\uFFFD", 1},
        {"BrokenByAscii",
         "\xE3"
         "A",
         u"\uFFFDA", 0},
        {"Overlong", "\xC0\xAF", u"\uFFFD", 0},
        {"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD", 0},
        {"BeyondUnicode", "\xF4\x90\x80\x80", u"\uFFFD", 0},
        {"InvalidLead", "\xFF", u"\uFFFD", 0},
        {"AfterGoodJapanese", "\xE3\x81\x82\x82", u"\u3042\uFFFD", 3},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToU16(c.utf8), c.utf16);
        EXPECT_EQ(FindBadUtf8(c.utf8), c.firstBad);
    }
}

TEST(Utf8, LoneSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(U16ToUtf8(std::u16string(u"A") + char16_t(0xD800) + u"B"), "A\xEF\xBF\xBD"
                                                                         "B");
    // A low surrogate with no high one before it is replaced as well, by the three bytes of
    // U+FFFD.
    EXPECT_EQ(U16ToUtf8(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
}

TEST(ParseDecimal, SaturatesAndSaysWhereItStopped) {
    struct Case {
        const char *name;
        std::u16string text;
        std::size_t pos;
        std::int32_t value;
        std::size_t end;
        bool ok;
        bool saturated;
    };
    // The end is an index into the whole text, not a count from the start position: reading "DC
    // 45" from 3 ends at 5. Leading blanks are skipped and a sign is taken, but without a digit
    // nothing is consumed, so "-" ends at 0 with ok false. Too large a number is still ok: all 11
    // digits of 99999999999 are passed over, the value is held at the int32 limit and saturated is
    // set. Int32Max itself fits, so it does not set the flag.
    const Case kCases[] = {
        {"Plain", u"123", 0, 123, 3, true, false},
        {"StopsAtComma", u"12,GR1", 0, 12, 2, true, false},
        {"Negative", u"-32768", 0, -32768, 6, true, false},
        {"LeadingBlanks", u"  \t7x", 0, 7, 4, true, false},
        {"FromPosition", u"DC 45", 3, 45, 5, true, false},
        {"Saturates", u"99999999999", 0, std::numeric_limits<std::int32_t>::max(), 11, true, true},
        {"SaturatesNegative", u"-99999999999", 0, std::numeric_limits<std::int32_t>::min(), 12,
         true, true},
        {"Int32Max", u"2147483647", 0, 2147483647, 10, true, false},
        {"NoDigits", u"GR1", 0, 0, 0, false, false},
        {"SignOnly", u"-", 0, 0, 0, false, false},
        {"FullWidthDigitIsNoDigit", u"\uFF11", 0, 0, 0, false, false},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        const ParseResult r = ParseDecimal(c.text, c.pos);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.end, c.end);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.saturated, c.saturated);
    }
}

TEST(ParseHex, StopsAtFirstNonHexCharacter) {
    struct Case {
        const char *name;
        std::u16string text;
        std::size_t pos;
        std::int32_t value;
        std::size_t end;
        bool ok;
    };
    // The caller steps over the # itself by passing position 1, and the end then still counts from
    // the start of the text: 5 for "#0010,GR1". FFFF reads as 65535, not as a negative 16-bit
    // word. Nine Fs need 36 bits, so the value stops at the int32 maximum while all nine digits
    // are consumed.
    const Case kCases[] = {
        {"FourDigits", u"FFFF", 0, 0xFFFF, 4, true},
        {"LowerCase", u"abcd", 0, 0xABCD, 4, true},
        {"AfterSharp", u"#0010,GR1", 1, 0x10, 5, true},
        {"StopsAtG", u"12G4", 0, 0x12, 2, true},
        {"NoDigit", u"XYZ", 0, 0, 0, false},
        {"Saturates", u"FFFFFFFFF", 0, std::numeric_limits<std::int32_t>::max(), 9, true},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        const ParseResult r = ParseHex(c.text, c.pos);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.end, c.end);
        EXPECT_EQ(r.ok, c.ok);
    }
}

TEST(Formatting, DecimalAndPaddedHex) {
    EXPECT_EQ(IntToU16(-42), u"-42");
    EXPECT_EQ(IntToU16(0), u"0");
    EXPECT_EQ(HexToU16(0x1F, 4), u"001F");
    EXPECT_EQ(HexToU16(0x5236802A, 8), u"5236802A");
    // The width is a minimum: five digits asked for in four places come out whole rather than cut.
    EXPECT_EQ(HexToU16(0xABCDE, 4), u"ABCDE");
}

TEST(Trim, DropsBlanksAndControlCharacters) {
    EXPECT_EQ(TrimRight(u"  LD GR1 \t\r"), u"  LD GR1");
    EXPECT_EQ(TrimLeft(u" \tLD "), u"LD ");
    EXPECT_EQ(Trim(u"\t LD \t"), u"LD");
    // TrimRightBlanks takes blanks and tabs only, so it stops at the carriage return that
    // TrimRight would drop.
    EXPECT_EQ(TrimRightBlanks(u"LD\r \t"), u"LD\r");
    // A full-width blank is text, not white space, for the trimming helpers.
    EXPECT_EQ(TrimRight(u"LD\u3000"), u"LD\u3000");
    EXPECT_EQ(Trim(u"   "), u"");
}

TEST(CConversion, ReadsAsTheCLibraryOnA32BitLong) {
    struct Case {
        const char *name;
        // The expected values are 64 bits wide because one type must hold both -2147483648 and
        // 4294967295.
        std::u16string text;
        std::int64_t signedValue;
        std::int64_t unsignedValue;
        std::size_t end; ///< where both stop
    };
    // The unsigned reading wraps a negative number modulo 2^32: -5 gives 4294967296 - 5 =
    // 4294967291. Beyond its range it gives 4294967295 whatever the sign, so -99999999999 is not
    // negated. A leading 0 selects octal, which makes "09" read 0 and stop at the 9. "0x" without
    // a hex digit is just the number 0, ending before the x. Where no digit is found the end is 0,
    // even after blanks or a sign that were looked at.
    const Case kCases[] = {
        {"Decimal", u"125", 125, 125, 3},
        {"LeadingWhiteSpace", u" \t\n47 ", 47, 47, 5},
        {"Hex0x", u"0x002f", 47, 47, 6},
        {"Hex0X", u"0X2F", 47, 47, 4},
        {"Octal", u"017", 15, 15, 3},
        {"OctalStopsAtNine", u"09", 0, 0, 1},
        {"BareHexPrefixStopsAtX", u"0x", 0, 0, 1},
        {"HexPrefixWithoutDigit", u"0xG", 0, 0, 1},
        {"Sign", u"-5", -5, 4294967291, 2},
        {"PlusSign", u"+7z", 7, 7, 2},
        {"MinusOne", u"-1", -1, 4294967295, 2},
        {"NoDigit", u"abc", 0, 0, 0},
        {"OnlyBlanks", u"   ", 0, 0, 0},
        {"SignWithoutDigit", u"- 5", 0, 0, 0},
        {"StopsAtBlank", u"12 3", 12, 12, 2},
        {"SignedLimit", u"2147483647", 2147483647, 2147483647, 10},
        {"SignedSaturates", u"99999999999", 2147483647, 4294967295, 11},
        {"NegativeLimit", u"-2147483648", -2147483648LL, 2147483648, 11},
        {"NegativeSaturates", u"-99999999999", -2147483648LL, 4294967295, 12},
        {"UnsignedLimit", u"0xFFFFFFFF", 2147483647, 4294967295, 10},
        {"UnsignedSaturates", u"0x123456789", 2147483647, 4294967295, 11},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        const CNumber s = StrToLong32(c.text);
        EXPECT_EQ(s.value, c.signedValue);
        EXPECT_EQ(s.end, c.end);
        const CNumber u = StrToULong32(c.text);
        EXPECT_EQ(u.value, c.unsignedValue);
        EXPECT_EQ(u.end, c.end);
    }
}

// Base 16 accepts the text with or without its 0x prefix, and base 10 takes a leading 0 as a plain
// digit, so "019" is 19.
TEST(CConversion, AGivenBaseReadsOnlyItsDigits) {
    EXPECT_EQ(StrToLong32(u"0x1f", 16).value, 31);
    EXPECT_EQ(StrToLong32(u"1f", 16).value, 31);
    EXPECT_EQ(StrToLong32(u"019", 10).value, 19);
    // 7 * 8 + 7 = 63; the 8 is no octal digit and ends the number at index 2.
    const CNumber octal = StrToLong32(u"778", 8);
    EXPECT_EQ(octal.value, 63);
    EXPECT_EQ(octal.end, 2u);
}

TEST(CharacterTests, TakeOnlyAsciiAndStopAtTheNeighboursOfEachRange) {
    struct Case {
        const char *name;
        char16_t c;
        bool digit, upper, lower, upperHex, hex, blankOrTab;
        char16_t toUpper, toLower;
    };
    // The rows take characters at the edges of the ranges and those just outside: ':' follows '9',
    // '@' precedes 'A', '[' follows 'Z', and G is the first letter that is no hex digit. Digits
    // count as upper hex digits too, while f is a hex digit but not an upper one. Full-width forms
    // fail each test and pass through both case conversions unchanged.
    const Case kCases[] = {
        {"Zero", u'0', true, false, false, true, true, false, u'0', u'0'},
        {"Nine", u'9', true, false, false, true, true, false, u'9', u'9'},
        {"ColonAfterNine", u':', false, false, false, false, false, false, u':', u':'},
        {"AtBeforeA", u'@', false, false, false, false, false, false, u'@', u'@'},
        {"UpperF", u'F', false, true, false, true, true, false, u'F', u'f'},
        {"UpperG", u'G', false, true, false, false, false, false, u'G', u'g'},
        {"UpperZ", u'Z', false, true, false, false, false, false, u'Z', u'z'},
        {"BracketAfterZ", u'[', false, false, false, false, false, false, u'[', u'['},
        {"BackquoteBeforeA", u'`', false, false, false, false, false, false, u'`', u'`'},
        {"LowerF", u'f', false, false, true, false, true, false, u'F', u'f'},
        {"LowerZ", u'z', false, false, true, false, false, false, u'Z', u'z'},
        {"Blank", u' ', false, false, false, false, false, true, u' ', u' '},
        {"Tab", u'\t', false, false, false, false, false, true, u'\t', u'\t'},
        {"FullWidthSpace", u'\u3000', false, false, false, false, false, false, u'\u3000',
         u'\u3000'},
        {"FullWidthDigit", u'\uFF11', false, false, false, false, false, false, u'\uFF11',
         u'\uFF11'},
        {"FullWidthUpperA", u'\uFF21', false, false, false, false, false, false, u'\uFF21',
         u'\uFF21'},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsAsciiDigit(c.c), c.digit);
        EXPECT_EQ(IsAsciiUpper(c.c), c.upper);
        EXPECT_EQ(IsAsciiLower(c.c), c.lower);
        EXPECT_EQ(IsUpperHexDigit(c.c), c.upperHex);
        EXPECT_EQ(IsAsciiHexDigit(c.c), c.hex);
        EXPECT_EQ(IsBlankOrTab(c.c), c.blankOrTab);
        EXPECT_EQ(AsciiToUpper(c.c), c.toUpper);
        EXPECT_EQ(AsciiToLower(c.c), c.toLower);
    }
}

// A stored window language other than 1 reads as Japanese, while an English flag is any value
// but 0: both borders keep what the settings and the assembler's objects have always done.
TEST(LanguageFlags, StoredFlagsConvertAtTheirBordersAndPickTheirText) {
    struct Case {
        int flag;
        Language window, engFlag;
    };
    // The values 2 and -1 tell the two conversions apart: as a window language they are Japanese,
    // as an English flag they are English. Swapping the functions would go unnoticed with 0 and 1
    // alone.
    const Case kCases[] = {
        {0, Language::Japanese, Language::Japanese},
        {1, Language::English, Language::English},
        {2, Language::Japanese, Language::English},
        {-1, Language::Japanese, Language::English},
    };
    const JaEn text{u"日本語", u"English"};
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.flag);
        EXPECT_EQ(LanguageOf(c.flag), c.window);
        EXPECT_EQ(LanguageOfEngFlag(c.flag), c.engFlag);
        EXPECT_EQ(text.Pick(LanguageOfEngFlag(c.flag)),
                  c.engFlag == Language::English ? u"English" : u"日本語");
    }
    // The way back gives just 0 or 1, so a flag of 2 read as English is written as 1.
    EXPECT_EQ(FlagOf(Language::Japanese), 0);
    EXPECT_EQ(FlagOf(Language::English), 1);
    EXPECT_EQ(text.Pick(Language::English), u"English");
}

// A short text written where it is used: Japanese first, English second.
TEST(LanguageFlags, PickOfTwoTextsGivesTheLanguagesOwn) {
    EXPECT_EQ(Pick(Language::Japanese, u"日本語", u"English"), u"日本語");
    EXPECT_EQ(Pick(Language::English, u"日本語", u"English"), u"English");
}

TEST(OneLineText, APasteLosesItsLineBreaksAndTheBlanksAroundThemAndKeepsTheRest) {
    struct Case {
        const char *name;
        std::u16string pasted;
        std::u16string kept;
        bool control; ///< a character not shown is left
    };
    // Blanks are dropped only where they touch a line break: " my prog.txt " keeps its own, and a
    // leading tab with no break stays and is then reported as a control character. The full-width
    // blank U+3000 goes along with a break, although the trimming helpers treat it as text.
    // U+2028, U+2029 and U+0085 count as breaks. The pieces are joined with nothing between them,
    // so "a\nb.txt" becomes "ab.txt".
    const Case kCases[] = {
        {"TrailingLineFeed", u"nl.txt\n", u"nl.txt", false},
        {"LineFeedInside", u"a\nb.txt", u"ab.txt", false},
        {"TrailingCrLf", u"CR.txt\r\n", u"CR.txt", false},
        {"BlanksAroundABreak", u"/w/SRC/ \t\r\n\u3000 a.txt  \n", u"/w/SRC/a.txt", false},
        {"SeparatorsAndNel", u"a\u2028b\u2029c\u0085d.txt", u"abcd.txt", false},
        {"LeadingTabNoBreak", u"\tsum.txt", u"\tsum.txt", true},
        {"BlanksInsideANameStay", u" my prog.txt ", u" my prog.txt ", false},
        {"EscapeAndDelete", u"a\u001Bb\u007F.txt", u"a\u001Bb\u007F.txt", true},
        {"JapaneseName", u"\u30D7\u30ED\u30B0\u30E9\u30E0.txt\n",
         u"\u30D7\u30ED\u30B0\u30E9\u30E0.txt", false},
        {"OnlyABreak", u"\r\n", u"", false},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PastedIntoOneLine(c.pasted), c.kept);
        // The kept text is tested, not the pasted one, so a line break that was removed does not
        // count.
        EXPECT_EQ(HoldsControlCharacter(c.kept), c.control);
    }
}

} // namespace
} // namespace orvanta
