// Which characters a field may hold: the yes/no tests, the lower-case explanation and the
// hexadecimal constant check with its follow-up notes.

#include "CorrectScode/FreshCs.h"
#include "support/TestSupport.h"

#include "CorrectScode/CorrectScode.h"
#include "platform/ServiceSlot.h"
#include "support/FakeMainFormHost.h"

namespace orvanta::test {
namespace {

using Answer = int (CorrectScode::*)(std::u16string_view) const;

// One call of a yes/no test. The check is held as a pointer to a const member function, so a
// single table can drive several tests with the same signature.
struct AnswerCase {
    const char *name;
    Answer check;
    std::u16string text;
    // 0 when the text is accepted, 1 when some character is refused.
    int result;
};

// The hexadecimal test skips the first character, so "+12" passes, and it stops at a NUL, so the Z
// behind it is not seen. That text is built with its length of 5, because a plain literal would be
// cut at the NUL. An empty label and full-width letters are covered too: the first passes, the
// second does not.
const AnswerCase kAnswerCases[] = {
    {"UpperAlnumLabel", &CorrectScode::CkUpperAlnum, u"LOOP1", 0},
    {"UpperAlnumDigits", &CorrectScode::CkUpperAlnum, u"123", 0},
    {"UpperAlnumEmpty", &CorrectScode::CkUpperAlnum, u"", 0},
    {"UpperAlnumHyphen", &CorrectScode::CkUpperAlnum, u"LOOP-1", 1},
    {"UpperAlnumLowerCase", &CorrectScode::CkUpperAlnum, u"Loop", 1},
    {"UpperAlnumFullWidthLetter", &CorrectScode::CkUpperAlnum, u"ＬOOP", 1},
    {"HexAlnumDigits", &CorrectScode::CkHexAlnum, u"#00FF", 0},
    {"HexAlnumFirstNeverExamined", &CorrectScode::CkHexAlnum, u"+12", 0},
    {"HexAlnumLowerCase", &CorrectScode::CkHexAlnum, u"#00ff", 1},
    {"HexAlnumG", &CorrectScode::CkHexAlnum, u"#0G", 1},
    {"HexAlnumEndsAtNul", &CorrectScode::CkHexAlnum, std::u16string(u"#0A\0Z", 5), 0},
    {"SymbolAllowedPunctuation", &CorrectScode::CkSymbolMozi, u"+,-./_`~", 0},
    {"SymbolBlanksLettersDigits", &CorrectScode::CkSymbolMozi, u" A b 9", 0},
    {"SymbolExclamation", &CorrectScode::CkSymbolMozi, u"A!B", 1},
    {"SymbolAsteriskEndsFirstRange", &CorrectScode::CkSymbolMozi, u"*", 1},
    {"SymbolColonAndAt", &CorrectScode::CkSymbolMozi, u"@", 1},
    {"SymbolBracketAndCaret", &CorrectScode::CkSymbolMozi, u"^", 1},
    {"SymbolRightCurly", &CorrectScode::CkSymbolMozi, u"}", 1},
};

TEST(CharacterTests, AnswerWithoutWriting) {
    // One reset serves the whole table, as the checks must not write anything. The list and the
    // counters are looked at once after the loop and cover every case.
    FreshCs(kEn);
    for (const auto &c : kAnswerCases) {
        SCOPED_TRACE(c.name);
        // The parentheses around CS.*c.check are required, since a call binds tighter than the .*
        // operator.
        EXPECT_EQ((CS.*c.check)(c.text), c.result);
    }
    EXPECT_TRUE(CS.MainMsgList.empty());
    EXPECT_EQ(CS.ErrKazu + CS.WarnKazu + CS.NoteKazu + CS.MemoKazu, 0);
}

// One field on a given line, with the complete message list it must produce.
struct LowerCase {
    const char *name;
    int lang;
    std::u16string text;
    int n;
    int result;
    Lines lines;
};

// The language changes what is said, not just the wording: the English text repeats the field, the
// Japanese one names the letter. For "LDxy" that is x alone. A full-width lowercase letter passes
// here with no message.
const LowerCase kLowerCases[] = {
    {"EnglishDoesNotNameTheLetter",
     kEn,
     u"Ab",
     0,
     1,
     {u"Error: line=1: Ab", u"    A lowercase letter is found in 'Ab'.",
      u"    A lowercase character cannot be used in CASL2.  ",
      u"    (Spec. of CASL2:  2.1 (Note))"}},
    {"JapaneseNamesTheLetter",
     kJa,
     u"Ab",
     0,
     1,
     {u"エラー： 1 行目： Ab の中に小文字がある。", u"    小文字 b は使えない。  ",
      u"    (CASL2 の仕様: 2.1 言語の仕様, 2.2 命令の種類)"}},
    {"JapaneseNamesOnlyTheFirst",
     kJa,
     u"LDxy",
     6,
     1,
     {u"エラー： 7 行目： LDxy の中に小文字がある。", u"    小文字 x は使えない。  ",
      u"    (CASL2 の仕様: 2.1 言語の仕様, 2.2 命令の種類)"}},
    {"UpperCaseOnly", kEn, u"AB", 0, 0, {}},
    {"FullWidthLowerIsNotLowerCase", kEn, u"ａ", 0, 0, {}},
};

TEST(CkLowerCaseMozi, ExplainsButLeavesCountingToTheCaller) {
    for (const auto &c : kLowerCases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, because the language differs and the whole list is compared
        // afterwards.
        FreshCs(c.lang);
        EXPECT_EQ(CS.CkLowerCaseMozi(c.text, c.n), c.result);
        EXPECT_EQ(CS.MainMsgList, c.lines);
        // The head says "Error", yet no counter moves. A caller that forgets to count would let
        // the program pass with an error on screen.
        EXPECT_EQ(CS.ErrKazu + CS.WarnKazu + CS.NoteKazu + CS.MemoKazu, 0);
    }
}

// One hexadecimal constant, checked as the second constant of the third DC line.
struct HexCase {
    const char *name;
    int lang;
    std::u16string text;
    // Also the expected error count, so "#ZZZZ" with four bad characters must still give 1.
    int result;
    Lines lines;
    int notes;
};

Lines HexLines(std::u16string stored, Lines notes) {
    Lines lines = {u"Error: line=6: nd Constant: 2: " + stored,
                   u"    A hexadecimal number is written in 0 to 9 and A to F.",
                   u"    Hexadecimal notation uses 0 thruough 9 and A through F."};
    lines.insert(lines.end(), notes.begin(), notes.end());
    return lines;
}

// The period case reports column 8 because the column is counted in the editor line: "C", a tab,
// "DC" and a tab take five columns, "#1" two more, and the period comes next.
const HexCase kHexCases[] = {
    {"OneErrorNoNotes", kEn, u"#12Z4", 1, HexLines(u"#12Z4", {}), 0},
    {"Japanese",
     kJa,
     u"#12Z4",
     1,
     {u"エラー： 6 行目： 2 番目の定数： #12Z4",
      u"    16進数は 0-9 の数字と A-F の英大文字で記述する。"},
     0},
    {"OneErrorForManyBadCharacters", kEn, u"#ZZZZ", 1, HexLines(u"#ZZZZ", {}), 0},
    {"LetterOAddsItsNote", kEn, u"#12O4", 1,
     HexLines(u"#12O4",
              {u"NOTE: line=6: #12O4",
               u"    A uppercase alphabetical letter 'O' is found in a hexadecimal number.",
               u"    The 'O' is for Orange."}),
     1},
    {"PeriodAddsItsNote",
     kJa,
     u"#1.2",
     1,
     {u"エラー： 6 行目： 2 番目の定数： #1.2",
      u"    16進数は 0-9 の数字と A-F の英大文字で記述する。", u"注意： 6 行目： .2",
      u"    8 文字目にペリオド(.)がある。　", u"    コンマ(,)の代わりにペリオド(.)が使われている。",
      u"    オペランドの区切りはコンマ(,)を使う。（CASL2の仕様）"},
     1},
    {"FullWidthSpaceAddsItsNote", kEn, u"#1　2", 1,
     HexLines(u"#1　2", {u"NOTE:  '　2' ", u"    A full-width space is found in the string.",
                         u"    A full-width space cannot be used in CASL2."}),
     1},
    {"AllHexDigits", kEn, u"#12A4", 0, {}, 0},
};

TEST(CkHexMozi, OneCountedErrorThenTheHints) {
    FakeMainFormHost host;
    // Five empty lines put the DC line at index 5, the same index SetDcLine stores below. If the
    // two differ, the period note loses its column.
    host.memoLines = {u"", u"", u"", u"", u"", u"C\tDC\t#1.2"};
    ScopedService<MainFormHost> scoped(host);
    for (const auto &c : kHexCases) {
        SCOPED_TRACE(c.name);
        FreshCs(c.lang);
        // The third DC line sits on source line index 5; its second constant is the one checked.
        CS.SetDcLine(2, 5);
        // The constant is stored as well as passed, at the DC line and constant index given to the
        // check, so that the head can name it.
        CS.SetOprndDc(2, 1, c.text);
        EXPECT_EQ(CS.CkHexMozi(c.text, 0, 2, 1), c.result);
        EXPECT_EQ(CS.MainMsgList, c.lines);
        EXPECT_EQ(CS.ErrKazu, c.result);
        EXPECT_EQ(CS.NoteKazu, c.notes);
    }
}

} // namespace
} // namespace orvanta::test
