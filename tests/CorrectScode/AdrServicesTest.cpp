// Address services of the operand checks: a hexadecimal constant or a label's address into the
// address word, and whether a text may stand as a label of the current program.

#include "CorrectScode/OperandFixture.h"

namespace orvanta::test {
namespace {

class AdrServicesTest : public OperandTest {};

TEST_F(AdrServicesTest, HexConstantIntoTheAddressWord) {
    struct Case {
        const char *name;
        std::u16string operand;
        int value;
    };
    const Case cases[] = {
        {"FourDigits", u"#0010", 16},
        {"StopsAtFirstNonHex", u"#12G4", 18},
        {"SharpAlone", u"#", 0},
        {"LowerCaseDigits", u"#00ff", 255},
        {"FiveDigits", u"#12345", 74565},
        {"LongTextSaturates", u"#" + std::u16string(101, u'F'), 2147483647},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CS.SetSecondWord(kLine, -1);
        SetLine(kLine, u"LD", u"", {u"GR1,", c.operand});
        EXPECT_EQ(CS.SetHexAdrToOprnd(kLine, 2), 0);
        EXPECT_EQ(CS.GetSecondWord(kLine), c.value);
    }
}

TEST_F(AdrServicesTest, LabelAddressFromTheWordsBeforeIt) {
    // Line 0 a comment row, START on line 1 (1 word), LD on line 2 (2 words), label on line 3.
    SetFrames({{1, 6}});
    BD.SetAbAdrAtStartOfPrg(0, 5);
    CS.SetWordKazu(0, 9);
    CS.SetWordKazu(1, 1);
    CS.SetWordKazu(2, 2);
    struct Case {
        const char *name;
        int n;
        int j;
        int firstWord;
        int secondWord;
    };
    const Case cases[] = {
        {"OperandLine", 4, 3, 0, 8},
        {"StartLineTakesItInItsFirstWord", 1, 3, 8, 0},
        {"LabelOnTheStartLine", 4, 1, 0, 5},
        {"LabelBeforeTheStartLine", 4, 0, 0, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CS.SetFirstWord(c.n, 0);
        CS.SetSecondWord(c.n, 0);
        EXPECT_EQ(CS.SetLabelAdrToOprnd(c.n, c.j), 0);
        EXPECT_EQ(CS.GetFirstWord(c.n), c.firstWord);
        EXPECT_EQ(CS.GetSecondWord(c.n), c.secondWord);
    }
}

TEST_F(AdrServicesTest, LabelLineOutsideTheTableIsAnInternalError) {
    CS.SetSecondWord(kLine, 3);
    CS.SetLabelAdrToOprnd(kLine, 100000);
    EXPECT_EQ(CS.GetSecondWord(kLine), 3);
    EXPECT_EQ(Boxes().TakeInternalErrors().size(), 1u);
}

TEST_F(AdrServicesTest, LabelOfTheCurrentProgram) {
    // Program 0: lines 0-4 (labels PRG, ADR, LOOP); program 1: lines 5-7 (labels SUB, OTHER).
    SetFrames({{0, 4}, {5, 7}});
    CS.SetLabelStr(5, u"SUB");
    CS.SetLabelStr(6, u"OTHER");
    CS.SetPrgNrAtPresent(0);
    struct Case {
        const char *name;
        std::u16string text;
        bool known;
    };
    const Case cases[] = {
        {"Hex", u"#0010", true},
        {"Decimal", u"12", true},
        {"Literal", u"=5", true},
        {"Empty", u"", true},
        {"OwnLabel", u"LOOP", true},
        {"OwnProgramName", u"PRG", true},
        {"LabelOfAnotherProgram", u"OTHER", false},
        {"Unknown", u"NOWHERE", false},
        {"PrefixOfALabel", u"LOO", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CS.CkLabelInPrg(kLine, c.text), c.known);
    }
    CS.SetPrgNrAtPresent(1);
    EXPECT_TRUE(CS.CkLabelInPrg(kLine, u"OTHER"));
    EXPECT_FALSE(CS.CkLabelInPrg(kLine, u"LOOP"));
}

} // namespace
} // namespace orvanta::test
