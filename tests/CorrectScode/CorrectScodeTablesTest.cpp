/*
 * Exercises the CorrectScode tables through their getters and setters, mostly at indexes the
 * tables do not hold. Depending on the table, a bad index is clamped to an edge entry, redirected
 * to program 0, or answered with an empty value and an internal error, and the tests pin down
 * which of these happens. They work on the shared CS store, where the frames set by SetFrames
 * decide which program numbers are valid. Internal errors collect in Boxes(), and
 * TakeInternalErrors empties that list, so it is called right where a report is expected.
 */
#include "support/TestSupport.h"

#include "foundation/StoreFixture.h"

namespace orvanta {
namespace {

using test::Boxes;
using test::StoreTest;

class CorrectScodeTablesTest : public StoreTest {};

TEST_F(CorrectScodeTablesTest, ClampedAccessorsReadTheirEdgeEntries) {
    // The two edges hold different words so that the result shows which one a clamped read used:
    // -5 must give 0x1000 and 400 must give 0x2000.
    CS.SetFirstWord(0, 0x1000);
    CS.SetFirstWord(350, 0x2000);
    CS.SetOprndStr(4, 5, u"REST");
    struct Case {
        const char *name;
        int line;
        int word;
    };
    const Case kCases[] = {
        {"Negative", -5, 0x1000}, {"Past350", 400, 0x2000}, {"At350", 350, 0x2000}};
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CS.GetFirstWord(c.line), c.word);
    }
    EXPECT_EQ(CS.GetOprndStr(4, 9), u"REST");
    EXPECT_FALSE(Boxes().HasInternalErrors());
}

TEST_F(CorrectScodeTablesTest, ProgramLineGettersOutsideTheFile) {
    // Three programs make 0 to 2 the valid numbers, so 3, equal to the count, is already outside.
    SetFrames({{0, 5}, {6, 9}, {10, 14}});
    CS.SetDefLine(3, 0);
    CS.SetDefLine(8, 1);
    struct Case {
        const char *name;
        int prg;
        int start;
        int def;
        int end;
        bool report;
    };
    const Case kCases[] = {
        {"Second", 1, 6, 8, 9, false},
        {"AtCount", 3, 0, 3, 5, true},
        {"AboveCount", 4, 0, 3, 5, true},
        {"Negative", -1, 0, 3, 5, true},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CS.GetStartLine(c.prg), c.start);
        // The report is taken out before the other two getters run, so the check at the end of the
        // loop shows that they fall back to program 0 without a report of their own.
        const auto boxes = Boxes().TakeInternalErrors();
        EXPECT_EQ(boxes.size(), c.report ? 1u : 0u);
        if (c.report) {
            EXPECT_EQ(boxes[0], u"Prg Error about Arg:\nprgNr=" + IntToU16(c.prg) +
                                    u"\nGetPrgKazuInFile() < prgNr or prgNr < 0\nIt is "
                                    u"corrected to be zero.");
        }
        EXPECT_EQ(CS.GetDefLine(c.prg), c.def);
        EXPECT_EQ(CS.GetEndLine(c.prg), c.end);
        EXPECT_FALSE(Boxes().HasInternalErrors());
    }
}

TEST_F(CorrectScodeTablesTest, SetStartLineCorrectsTheProgramNumber) {
    SetFrames({{0, 5}, {6, 9}});
    CS.SetStartLine(20, 7); // not a program of the file: program 0's slot
    EXPECT_EQ(CS.GetStartLine(0), 20);
    EXPECT_EQ(CS.GetStartLine(1), 6);
}

TEST_F(CorrectScodeTablesTest, ResetClearsTablesButKeepsProgramLines) {
    SetFrames({{2, 7}});
    CS.SetDefLine(5, 0);
    CS.SetLabelStr(3, u"LOOP");
    CS.SetWordKazu(3, 2);
    CS.SetOprndCommaFlag(1);
    CS.AddMsg(u"old");
    // Language and source rows are placed in the host before Reset because Reset takes both over:
    // CS then answers Japanese and three source lines.
    host.lang = Language::Japanese;
    host.memoLines = {u"A", u"B", u"C"};
    CS.Reset();
    EXPECT_EQ(CS.GetPrgKazuInFile(), 0);
    EXPECT_EQ(CS.GetLabelStr(3), u"");
    EXPECT_EQ(CS.GetWordKazu(3), 0);
    EXPECT_EQ(CS.GetMaxLabelLen(), 8);
    EXPECT_EQ(CS.GetMaxAdrConstLen(), 8);
    EXPECT_EQ(CS.GetOprndCommaFlag(), -1);
    EXPECT_EQ(CS.GetOprndNextFlag(), -1);
    EXPECT_TRUE(CS.MainMsgList.empty());
    EXPECT_EQ(CS.GetLang(), Language::Japanese);
    EXPECT_EQ(CS.SrcLineKazu, 3);
    EXPECT_EQ(CS.GetStartLine(0), 2); // program 0 before the frames are known: no report
    EXPECT_FALSE(Boxes().HasInternalErrors());
    // With the count back at 1, program 0 is a valid number again, so 5 and 7 are the lines stored
    // before Reset.
    CS.SetPrgKazuInFile(1);
    EXPECT_EQ(CS.GetDefLine(0), 5);
    EXPECT_EQ(CS.GetEndLine(0), 7);
    EXPECT_EQ(CS.GetGrName(7), u"GR7");
    EXPECT_EQ(CS.GetGrName(8), u"");
}

TEST_F(CorrectScodeTablesTest, NegativeProgramNumbersAreReportedAndStored) {
    CS.SetPrgKazuInFile(-1);
    CS.SetPrgNrAtPresent(-7);
    // Unlike SetStartLine, these setters do not correct the argument: the negative number stays
    // stored after the report.
    EXPECT_EQ(CS.GetPrgKazuInFile(), -1);
    EXPECT_EQ(CS.GetPrgNrAtPresent(), -7);
    // The texts name the argument, never its value.
    EXPECT_EQ(Boxes().TakeInternalErrors(),
              (std::vector<std::u16string>{u"Prg Error: k < 0\nSetPrgKazuInFile(k)\nGetSetCS",
                                           u"Prg Error: k < 0\nSetPrgNrAtPresent(k)\nGetSetCS"}));
}

TEST_F(CorrectScodeTablesTest, WordsOfStartDependOnTheEntryOperand) {
    struct Case {
        const char *name;
        std::u16string field;
        int words;
    };
    const Case kCases[] = {{"NoOperand", u"", 1}, {"EntryPoint", u"BEGIN", 2}};
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        CS.SetOprndStr(0, 0, c.field);
        // Column 2 and the first word hold leftovers on purpose, since SetWordsOfSTART must clear
        // both while it derives the word count from column 0.
        CS.SetOprndStr(0, 2, u"X");
        CS.SetFirstWord(0, 5);
        CS.SetWordsOfSTART(0);
        EXPECT_EQ(CS.GetWordKazu(0), c.words);
        EXPECT_EQ(CS.GetFirstWord(0), 0);
        EXPECT_EQ(CS.GetOprndStr(0, 2), u"");
    }
}

TEST_F(CorrectScodeTablesTest, OperandCharactersEndWithZero) {
    CS.SetOprndStr(2, 1, u"GR1,");
    struct Case {
        int pos;
        char16_t c;
    };
    const Case kCases[] = {{0, u'G'}, {3, u','}, {4, u'\0'}, {50, u'\0'}};
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.pos);
        EXPECT_EQ(CS.GetOprndMozi(2, 1, c.pos), c.c);
    }
}

TEST_F(CorrectScodeTablesTest, LiteralPoolRefusesTheWordAfterTwoHundred) {
    CS.ClearLiteMryVals();
    for (int k = 0; k < CorrectScode::kLiteMryVals; ++k)
        ASSERT_TRUE(CS.PutLiteMryVal(k));
    // The 201st word is refused through the return value alone: no internal error, and the count
    // and the last word stay as they were.
    EXPECT_FALSE(CS.PutLiteMryVal(999));
    EXPECT_EQ(CS.GetLiteMryValKazu(), 200);
    EXPECT_EQ(CS.GetLiteMryVal(199), 199);
    EXPECT_FALSE(Boxes().HasInternalErrors());
}

TEST_F(CorrectScodeTablesTest, IndexOutsideALineTableIsAnInternalError) {
    EXPECT_EQ(CS.GetLabelStr(353), u"");
    EXPECT_EQ(CS.GetSecondWord(-1), 0);
    CS.SetSecondWord(400, 7);
    EXPECT_EQ(Boxes().TakeInternalErrors().size(), 3u);
}

} // namespace
} // namespace orvanta
