// The IN and OUT operands and their twelve words, and the entry label of START.

#include "support/TestSupport.h"

#include "CorrectScode/AdrConstFixture.h"

#include <vector>

namespace orvanta::test {
namespace {

using Lines = std::vector<std::u16string>;
using WordList = std::vector<int>;

// Pushes of GR1 and GR2, the two LAD loads, the service call and the pops in reverse order. The
// service comes last in the arguments but stands at index 9, after buf at 5 and len at 7.
WordList InOutWords(int buf, int len, int svc) {
    return {0x7001, 0x0000, 0x7002, 0x0000, 0x1210, buf, 0x1220, len, 0xF000, svc, 0x7120, 0x7110};
}

// START and RET take one word each and IN or OUT twelve, so the code has 14 words. BUF follows at
// 14 (0x000E) and LEN at 14 + 256 = 270 (0x010E). Each label must count one reference, although
// the operands are examined by more than one check.
TEST_F(AdrConstTest, InAndOutExpandIntoTwelveWordsOfTheLine) {
    struct Case {
        const char *name;
        std::u16string op;
        int svc;
    };
    const Case cases[] = {{"In", u"IN", 0xBB01}, {"Out", u"OUT", 0x0002}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // CS is shared by all cases, so words, messages and the error count of the previous case
        // have to be cleared before the next Build.
        ResetStores();
        UseLang(kEn);
        Build({u"MAIN START", u" " + c.op + u" BUF,LEN", u" RET", u"BUF DS 256", u"LEN DS 1",
               u"END"});
        EXPECT_EQ(Pass(), 0);
        EXPECT_EQ(CS.ErrKazu, 0);
        EXPECT_EQ(CS.GetMacroWordsOfLine(1), InOutWords(0x000E, 0x010E, c.svc));
        EXPECT_EQ(CS.GetCodeWordKazu(), 14);
        EXPECT_EQ(CS.GetRefKazuAtLine(3), 1); // BUF
        EXPECT_EQ(CS.GetRefKazuAtLine(4), 1); // LEN
    }
}

// The operands pass through a check of their form and then through the expansion, and the expected
// messages list both reports in that order. An unknown but well-formed label such as SIZE passes
// the first check and is reported by the expansion alone, hence one error there instead of two.
TEST_F(AdrConstTest, WrongInOperandsAreReportedByBothChecks) {
    struct Case {
        const char *name;
        std::u16string operands;
        int lang;
        Lines msgs;
        int errors;
        // The expansion stops at the bad operand and keeps what it has written. A bad first
        // operand leaves 5 words, ending with 0x1210 before the buffer address; a bad second one
        // leaves 7, ending with 0x1220 before the length address.
        std::size_t wordsKept;
    };
    const Case cases[] = {
        {"RegisterFirst",
         u"GR1,LEN",
         kEn,
         {u"Error: line=2: GR1", u"    Reserved words(GR0 - GR7) cannot be used as operands.",
          u"    The operands of IN and OUT must be labels. ", u"    (Spec. of CASL2: 2-4)",
          u"Error: line=2: IN",
          u"    Reserved words(GR0-GR7) cannot be used as operands of IN macro instruction.",
          u"    The operands of IN and OUT should be labels. (Spec. 2-4)"},
         2,
         5},
        {"LiteralFirst",
         u"=5,LEN",
         kEn,
         {u"Error: line=2: =5", u"    The operands of IN and OUT must be labels. ",
          u"    (Spec. of CASL2: 2-4)", u"Error: line=2: =5", u"=5 is not an address constant."},
         2,
         5},
        {"LiteralFirstJa",
         u"=5,LEN",
         kJa,
         {U("エラー： 2 行目： =5"), U("    IN と OUT のオペランドはラベルで指定する。"),
          U("    (CASL2 の仕様：　２・４)"), U("エラー： 2 行目： =5"),
          U("    =5 はアドレス定数ではない。 ")},
         2,
         5},
        {"NineCharacters",
         u"BUFFERBUF,LEN",
         kEn,
         {u"Error: line=2", u"    The length of an address constant must be not more than eight.",
          u"    It has 9 characters.", u"Error: line=2: Address Constant: BUFFERBUF",
          u"No label matches the address constant of 'BUFFERBUF'."},
         2,
         5},
        {"RegisterSecond",
         u"BUF,GR9",
         kEn,
         {u"Error: line=2: GR9", u"    Reserved words(GR0 - GR7) cannot be used as operands.",
          u"    The operands of IN and OUT must be labels. ", u"    (Spec. of CASL2: 2-4)",
          u"Error: line=2: IN",
          u"Reserved words(GR0-GR7) cannot be used as operands of IN macro instruction.",
          u"Operands of IN should be labels. (Spec. of CASl2: 2-4)"},
         2,
         7},
        {"SecondMissing",
         u"BUF,",
         kEn,
         {u"Error: line=2",
          u"    Two operands are expected at the right side of the IN macro instruction.",
          u"Error: line=2", u"The second operand is expected.",
          u"The 2nd operand of the IN macro instruction is expected."},
         2,
         7},
        {"SecondUnknown",
         u"BUF,SIZE",
         kJa,
         {U("エラー： 2 行目： アドレス定数 SIZE"), U("     と一致するラベルが存在しない。")},
         1,
         7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        UseLang(c.lang);
        Build({u"MAIN START", u" IN " + c.operands, u" RET", u"BUF DS 2", u"LEN DS 1", u"END"});
        // Pass gives -1 when an operand is wrong, against 0 for a clean run.
        EXPECT_EQ(Pass(), -1);
        EXPECT_EQ(NewMsgs(), c.msgs);
        EXPECT_EQ(CS.ErrKazu, c.errors);
        EXPECT_EQ(CS.GetMacroWordsOfLine(1).size(), c.wordsKept);
    }
}

// MAIN has 1 + 12 + 2 + 1 = 16 words of code, so BUF is at 16 and LEN at 18. Within SUB, DATA is
// at 1 + 12 + 1 = 14 and SIZE at 17.
TEST_F(AdrConstTest, EachProgramKeepsTheWordsOfItsOwnMacroLines) {
    Build({u"MAIN START", u" IN BUF,LEN", u" CALL SUB", u" RET", u"BUF DS 2", u"LEN DS 1", u"END",
           u"SUB START", u" OUT DATA,SIZE", u" RET", u"DATA DS 3", u"SIZE DS 1", u"END"});
    Load(); // MAIN takes 19 words, so SUB starts at 19
    EXPECT_EQ(CS.ErrKazu, 0);
    EXPECT_EQ(CS.GetMacroWordsOfLine(1), InOutWords(16, 18, 0xBB01));
    // After Load the stored words of SUB carry its start address as well: 19 + 14 = 33 and 19 + 17
    // = 36.
    EXPECT_EQ(CS.GetMacroWordsOfLine(8), InOutWords(19 + 14, 19 + 17, 0x0002));
    // Cell 0 holds the START word of MAIN, so IN fills cells 1 to 12. In the same way SUB's START
    // is in cell 19 and OUT fills 20 to 31; the end iterators are exclusive.
    const WordList in(memory.cells.begin() + 1, memory.cells.begin() + 13);
    const WordList out(memory.cells.begin() + 20, memory.cells.begin() + 32);
    EXPECT_EQ(in, InOutWords(16, 18, 0xBB01));
    EXPECT_EQ(out, InOutWords(33, 36, 0x0002));
}

// SUB defines BUF in both cases. It must not serve MAIN when MAIN lacks the label, and must not
// displace MAIN's own one, which is at 1 + 12 + 1 + 1 = 15, after the single word of LEN.
TEST_F(AdrConstTest, InOperandsAreLabelsOfTheCurrentProgramOnly) {
    struct Case {
        const char *name;
        std::u16string mainBuf; ///< the line of MAIN that may define BUF
        std::vector<std::u16string> msgs;
        // Expected address of BUF, or -1 when the expansion fails and there is no address to
        // compare.
        int buf;
    };
    const Case cases[] = {
        {"OnlyElsewhere",
         u" NOP",
         {u"Error: line=2: Address Constant: BUF",
          u"No label matches the address constant of 'BUF'."},
         -1},
        {"OwnWins", u"BUF DS 1", {}, 15},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        Build({u"MAIN START", u" IN BUF,LEN", u" RET", u"LEN DS 1", c.mainBuf, u"END", u"SUB START",
               u" RET", u"BUF DS 1", u"END"});
        // InOut1 is called directly here, without Pass, so the test itself makes MAIN the current
        // program for the label lookup.
        backend::SetCurrent(0);
        EXPECT_EQ(CS.InOut1(1, BD), c.msgs.empty() ? 0 : 1);
        EXPECT_EQ(NewMsgs(), c.msgs);
        if (c.buf >= 0) {
            // Must be an ASSERT: a shorter list would make the access to index 5, the buffer
            // address, run past its end.
            ASSERT_EQ(CS.GetMacroWordsOfLine(1).size(), 12U);
            EXPECT_EQ(CS.GetMacroWordsOfLine(1)[5], c.buf);
        }
    }
}

TEST_F(AdrConstTest, AMissingInOperandIsSaidOnlyOnACleanPass) {
    Build({u"MAIN START", u" IN BUF,", u" RET", u"BUF DS 1", u"END"});
    CS.ErrKazu = 1; // an error counted earlier in the pass
    // The check still returns 1 for the missing operand; an earlier error suppresses the message,
    // not the result.
    EXPECT_EQ(CS.AdrCkINandOUT(1, 2), 1);
    EXPECT_TRUE(NewMsgs().empty());
    CS.InOut1(1, BD); // the expansion says it in any case
    EXPECT_EQ(NewMsgs().front(), u"Error: line=2");
    // The preset 1 plus one from the expansion. The silent check must not have raised the count.
    EXPECT_EQ(CS.ErrKazu, 2);
}

// With an entry label, START becomes a two-word jump, 0x6400 and the address. BEGIN stands right
// after those two words, so its address is 2. Without an operand, and after each kind of error,
// both words stay 0. MAIN itself is refused as an entry label, although it is the name on the
// START line.
TEST_F(AdrConstTest, StartOperandNamesTheEntryLabel) {
    struct Case {
        const char *name;
        std::u16string start;
        int lang;
        Lines msgs;
        int firstWord;
        int secondWord;
    };
    const Case cases[] = {
        {"EntryLabel", u"MAIN START BEGIN", kEn, {}, 0x6400, 2},
        {"NoOperand", u"MAIN START", kEn, {}, 0, 0},
        {"OwnName",
         u"MAIN START MAIN",
         kEn,
         {u"Error: line=1: MAIN", u"    START instruction defines the top line of the programme.",
          u"    An entry point to start in memory is specified by a label defined in the "
          u"programme.",
          u"    (Spec. CASL2: 2.3 (1))",
          u"    The entry point to start cannot be specified by any label in another programme.",
          u"    The address constant at the right side of START is correct?"},
         0,
         0},
        {"DigitFirst",
         u"MAIN START 1ABC",
         kEn,
         {u"Error: line=1: 1ABC",
          u"    The 1st letter of a label must be a uppercase alphabetical letter.",
          u"    A numeral cannot be used as the 1st letter of a label.", u"",
          u"START [LABEL]  ; The LABEL defines an entry point to start COMET2 in memory.",
          u"START instruction defines the top line of the program.",
          u"An entry point of the program is specified by a label at the right side of START "
          u"statement.",
          u"When the label is specified, the program starts from an address of the label.",
          u"When the label is unspecified, the program starts from next instruction.",
          u"A label at the left side of START statement is called Program Name.",
          u"The program name can be called by the other programes."},
         0,
         0},
        {"NineCharacters",
         u"MAIN START BEGINBEGI",
         kJa,
         {U("エラー： 1 行目： BEGINBEGI"), U("    アドレス定数は８文字以内。"),
          U("    9 文字ある。 (mAdrCkSTART, 56)")},
         0,
         0},
        {"Unknown",
         u"MAIN START NOWHERE",
         kEn,
         {u"Error: line=1: 'NOWHERE'", u"    'NOWHERE' does not matche any label in the program.",
          u"    So 'NOWHERE' is not an address constant.",
          u"    An entry point to start COMET2 is specified by a label at the right side of START "
          u"directive."},
         0,
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        UseLang(c.lang);
        Build({c.start, u"BEGIN LAD GR1,0", u" RET", u"END"});
        Pass();
        EXPECT_EQ(NewMsgs(), c.msgs);
        // A report counts as one error however many lines it has; the digit case prints eleven.
        EXPECT_EQ(CS.ErrKazu, c.msgs.empty() ? 0 : 1);
        EXPECT_EQ(CS.GetFirstWord(0), c.firstWord);
        EXPECT_EQ(CS.GetSecondWord(0), c.secondWord);
    }
}

} // namespace
} // namespace orvanta::test
