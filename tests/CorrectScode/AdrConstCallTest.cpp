// The CALL operand: the address-constant grammar in CALL's words, labels of the calling program
// and program names only, and a name that matches nothing reported.

#include "support/TestSupport.h"

#include "CorrectScode/AdrConstFixture.h"

#include <vector>

namespace orvanta::test {
namespace {

using Lines = std::vector<std::u16string>;

constexpr int kCallLine = 1; // shown as line 2
constexpr int kSubStart = 5;

/// MAIN calls <operand>; LBL2 is a label of SUB and of THIRD, not of MAIN.
void BuildCall(AdrConstTest &t, std::u16string_view operand) {
    // The three programs give an operand four ways to end: a label of MAIN, the name of a program,
    // a label that exists only in other programs, or nothing at all.
    t.Build({u"MAIN START", u" CALL " + std::u16string(operand), u" RET", u"LOOP DC 0", u"END",
             u"SUB START", u" RET", u"LBL2 DC 0", u"END", u"THIRD START", u" RET", u"LBL2 DC 0",
             u"END"});
}

// Program numbers in messages count from 1, so the calling program, passed as 0, appears as Nr. 1.
const Lines kUndefinedNowhere = {
    u"Error: line=2: NOWHERE    Undefined address constant:",
    u"    The address constant NOWHERE does not match any program name in the file.",
    u"    The address constant NOWHERE does not match any label inside the program Nr. 1.",
    u"Note: CALL instruction can specify any program name outside the program as an address "
    u"constant.",
};

// Result and error count are independent. #10 is reported as an error for having two digits, yet
// it returns 0 and is stored as 16. 70000 gives only a warning and no error.
TEST_F(AdrConstTest, CallOperandsAreResolvedOrReported) {
    struct Case {
        const char *name;
        std::u16string operand;
        int result;
        // The word is 0 for a refused operand, but also for MAIN, which starts at address 0. Only
        // the result tells them apart. 70000 is kept whole at this point and not yet cut to its
        // lower 16 bits, which would be 4464.
        int word;
        Lines msgs;
        // This does not always match the number of error headings: the LBL2 row has one heading
        // but counts two errors.
        int errors;
    };
    const Case cases[] = {
        {"OwnLabel", u"LOOP", 0, 4, {}, 0},
        {"OwnName", u"MAIN", 0, 0, {}, 0},
        {"OtherProgram", u"SUB", 0, 5, {}, 0}, // final address set when loading
        {"HexTwoDigits",
         u"#10",
         0,
         16,
         {u"Error: line=2: #10", u"    A hexadecimal number is written in 4 digits.",
          u"    (Spec. of CASL2: 2.3 (4))", u"    There are only 2 digits in it."},
         1},
        {"NineCharacters",
         u"NINECHARS",
         1,
         0,
         {u"Error: line=2: NINECHARS", u"    The address constant is a label.",
          u"    A label must be 1 to 8 characters in length.",
          u"    (Spec. of CASL2: 2.1 (4) Label)", u"    There are 9 characters in it."},
         1},
        {"AboveRange",
         u"70000",
         0,
         70000,
         {u"Warning: line=2: 70000", u"    The decimal number is out of range.",
          u"    A signed decimal number should be between -32768 and 32767.",
          u"    When the decimal number exceeds the range,",
          u"    the lower 16 bits are loaded in memory. ", u"    (CASl2 Spec: 2.3 (4))"},
         0},
        {"Nowhere", u"NOWHERE", 1, 0, kUndefinedNowhere, 1},
        {"InnerLabelOfOthers",
         u"LBL2",
         1,
         0,
         {u"Error: line=2: LBL2    Undefined address constant:",
          u"    The address constant LBL2 does not match any program name in the file.",
          u"    The address constant LBL2 does not match any label inside the program Nr. 1.",
          u"Note: CALL instruction can specify any program name outside the program as an "
          u"address constant.",
          u"    oprndPrgNr=0",
          u"    A label in an external program cannot be used as an address constant.",
          u"    You can use a label within the same program as an address constant.",
          u"    However, you cannot use a label in an external program.",
          u"    The address constant appears in program Nr. 1: MAIN.",
          u"    That program has no label of this name.",
          u"    The label is defined in program Nr. 2: SUB."},
         2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        UseLang(kEn);
        BuildCall(*this, c.operand);
        EXPECT_EQ(CS.address_ck_for_CALL(0, kCallLine, 1), c.result);
        EXPECT_EQ(CS.GetSecondWord(kCallLine), c.word);
        EXPECT_EQ(NewMsgs(), c.msgs);
        EXPECT_EQ(CS.ErrKazu, c.errors);
    }
}

// A call to another program raises the reference count at that program's START line by one, while
// its InUse and link counts stay as they were. The values are read before the pass and compared as
// differences, so whatever the build itself counted does not matter.
TEST_F(AdrConstTest, CallOfAProgramRaisesOnlyItsReference) {
    BuildCall(*this, u"SUB");
    const int refs = CS.GetRefKazuAtLine(kSubStart);
    const int inUse = PrgTable.GetRecord(1).InUse;
    const int links = BD.GetLinkKazu(1);
    EXPECT_EQ(Pass(), 0);
    EXPECT_EQ(CS.GetRefKazuAtLine(kSubStart), refs + 1);
    EXPECT_EQ(PrgTable.GetRecord(1).InUse, inUse);
    EXPECT_EQ(BD.GetLinkKazu(1), links);
}

TEST_F(AdrConstTest, UndefinedCallInJapanese) {
    UseLang(kJa);
    BuildCall(*this, u"NOWHERE");
    // The result is ignored here because the English table already checks it for the same operand.
    // This test adds only the Japanese wording.
    CS.address_ck_for_CALL(0, kCallLine, 1);
    const Lines expected = {
        U("エラー： 2 行目： NOWHERE    アドレス定数 NOWHERE と一致するプログラム名が存在しない。"),
        U("    同一プログラム内のラベルとも一致しない。"),
        U("ただし、CALL 命令は、外部のプログラム名を指定できる。"),
    };
    EXPECT_EQ(NewMsgs(), expected);
}

// Both instructions resolve the name to the same address and raise the reference count, but LAD
// also adds one to InUse and to the links, and CALL adds nothing to either.
TEST_F(AdrConstTest, ANameKnownOnlyAsProgramNameCountsAUseForLadOnly) {
    struct Case {
        const char *name;
        int line;
        bool call;
        int inUseAdded;
    };
    const Case cases[] = {{"Lad", 1, false, 1}, {"Call", 2, true, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        Build({u"MAIN START", u" LAD GR1,ALIAS", u" CALL ALIAS", u" RET", u"END", u"SUB START",
               u" RET", u"END"});
        BD.SetPrgName(1, u"ALIAS"); // no line carries it as its label
        // An address of 30 lies beyond anything these few lines could reach, so finding it in the
        // second word shows that it was taken from the program's own entry.
        BD.SetAbAdrAtStartOfPrg(1, 30);
        const int refs = CS.GetRefKazuAtLine(5);
        const int inUse = PrgTable.GetRecord(1).InUse;
        const int links = BD.GetLinkKazu(1);
        const int result =
            c.call ? CS.address_ck_for_CALL(0, c.line, 1) : CS.AdrCkGeneOp(c.line, 2, BD);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(CS.GetSecondWord(c.line), 30);
        EXPECT_EQ(CS.GetRefKazuAtLine(5), refs + 1);
        EXPECT_EQ(PrgTable.GetRecord(1).InUse, inUse + c.inUseAdded);
        EXPECT_EQ(BD.GetLinkKazu(1), links + c.inUseAdded);
        EXPECT_TRUE(NewMsgs().empty());
    }
}

// SUB and THIRD both have the label LBL2, and the message names SUB, the one that comes first.
TEST_F(AdrConstTest, AnotherProgramsLabelIsNamedWithBothProgramsInJapanese) {
    UseLang(kJa);
    BuildCall(*this, u"LBL2");
    CS.address_ck_for_CALL(0, kCallLine, 1);
    const Lines msgs = NewMsgs();
    // The checks below read up to index 9, so the test must stop here if the list is shorter.
    ASSERT_EQ(msgs.size(), 10U);
    EXPECT_EQ(msgs[3], u"    oprndPrgNr=0");
    EXPECT_EQ(msgs[7], U("    エラーの対象のアドレス定数は 1 番目のプログラム MAIN の中にある。"));
    EXPECT_EQ(msgs[9], U("    2 番目のプログラム SUB の中にそのラベルがある。"));
}

} // namespace
} // namespace orvanta::test
