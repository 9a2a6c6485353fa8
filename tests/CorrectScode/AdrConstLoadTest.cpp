// After loading: the LAD constants checked once more and program names resolved into memory,
// then the label and CALL fix-ups of the program table with real operands.

#include "support/TestSupport.h"

#include "CorrectScode/AdrConstFixture.h"

#include <vector>

namespace orvanta::test {
namespace {

using Lines = std::vector<std::u16string>;

TEST_F(AdrConstTest, LadOfAProgramNameTakesItsStartIntoMemory) {
    Build({u"MAIN START", u" LAD GR1,SUB", u" RET", u"END", u"SUB START", u" RET", u"END"});
    Load({0, 40});
    // The operand pass gave the name the address of its line counted within MAIN.
    EXPECT_EQ(memory.cells[2], 4);
    const int refs = CS.GetRefKazuAtLine(4);
    const int inUse = PrgTable.GetRecord(1).InUse;
    const int links = BD.GetLinkKazu(1);
    EXPECT_EQ(CS.CkAdrConstOfLAD(u""), 0);
    EXPECT_EQ(CS.GetSecondWord(1), 40);
    EXPECT_EQ(memory.cells[static_cast<std::size_t>(PrgTable.GetAbAdrAtLine(1) + 1)], 40);
    EXPECT_EQ(CS.GetRefKazuAtLine(4), refs + 1);
    EXPECT_EQ(PrgTable.GetRecord(1).InUse, inUse + 1);
    EXPECT_EQ(BD.GetLinkKazu(1), links + 1);
    EXPECT_TRUE(NewMsgs().empty());
}

TEST_F(AdrConstTest, LadInAProgramLeftOutIsNotWrittenToMemory) {
    BDG.SetCompactAssembleFlag(1);
    Build({u"MAIN START", u" RET", u"END", u"SUB START", u" LAD GR1,MAIN", u" RET", u"END"});
    Load();
    ASSERT_FALSE(BDG.GetPrgInUse(1));
    const auto before = memory.cells;
    EXPECT_EQ(CS.CkAdrConstOfLAD(u""), 0);
    EXPECT_EQ(CS.GetSecondWord(4), 0); // MAIN's start
    EXPECT_EQ(memory.cells, before);   // SUB was never placed: its line has no address
}

TEST_F(AdrConstTest, LadOfAnotherProgramsLabelIsReportedOnce) {
    struct Case {
        const char *name;
        int lang;
        Lines msgs;
    };
    const Case cases[] = {
        {"English",
         kEn,
         {u"Error: line=2: X    Undefined address constant:",
          u"    The address constant X does not match any label inside the program Nr. 1.",
          u"    The address constant X does not match any program name in the file."}},
        {"Japanese",
         kJa,
         {U("エラー： 2 行目： X    アドレス定数 X と一致するラベルが存在しない。"),
          U("外部のプログラムの名前とも一致しない。")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        UseLang(c.lang);
        Build({u"MAIN START", u" LAD GR1,X", u" LAD GR2,Y", u" RET", u"END", u"SUB START", u" RET",
               u"X DC 0", u"Y DC 0", u"END"});
        Load();
        EXPECT_TRUE(NewMsgs().empty()); // the syntax check finds labels of every program
        EXPECT_EQ(CS.CkAdrConstOfLAD(u""), -1);
        EXPECT_EQ(NewMsgs(), c.msgs);
        EXPECT_EQ(CS.ErrKazu, 1);
    }
}

TEST_F(AdrConstTest, LadOfAnOwnLabelIsSetRightByTheLabelFixUp) {
    Build({u"MAIN START", u" LAD GR1,DATA", u" RET", u"DATA DC 0", u"END", u"SUB START", u" RET",
           u"END"});
    Load({0, 40});
    backend::SetCurrent(1); // the per-program pass ends on the last program of the file
    EXPECT_EQ(CS.CkAdrConstOfLAD(u""), 0);
    EXPECT_EQ(CS.GetSecondWord(1), 40); // counted from the last program's start
    PrgTable.SetLabelAdrOfPrg(0);
    EXPECT_EQ(CS.GetSecondWord(1), 4);
    EXPECT_EQ(memory.cells[2], 4);
}

TEST_F(AdrConstTest, FixUpsWriteOwnLabelsThenProgramStarts) {
    Build({u"MAIN START", u"LOOP JUMP LOOP", u" LD GR1,LOOP", u" IN BUF,LEN", u" CALL SUB",
           u" CALL #0010", u" RET", u"SUB DC 0", u"BUF DS 2", u"LEN DS 1", u"END", u"SUB START",
           u" RET", u"END"});
    Load({10, 40});
    ASSERT_EQ(CS.ErrKazu, 0);
    // Stale address words, as a computation from another program's start would leave them.
    for (const int n : {1, 2, 4}) {
        CS.SetSecondWord(n, 0);
        memory.cells[static_cast<std::size_t>(PrgTable.GetAbAdrAtLine(n) + 1)] = 0;
    }
    const std::vector<int> inWords(memory.cells.begin() + 15, memory.cells.begin() + 27);
    PrgTable.SetLabelAdrOfPrg(0);
    PrgTable.SetCallAdrOfPrgs(0);
    for (const int n : {1, 2}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(CS.GetSecondWord(n), 11); // LOOP
        EXPECT_EQ(memory.cells[static_cast<std::size_t>(PrgTable.GetAbAdrAtLine(n) + 1)], 11);
    }
    EXPECT_EQ(CS.GetSecondWord(3), 0); // the IN line's operands BUF and LEN are not written
    EXPECT_EQ(std::vector<int>(memory.cells.begin() + 15, memory.cells.begin() + 27), inWords);
    EXPECT_EQ(CS.GetSecondWord(4), 40); // the program SUB wins over MAIN's label SUB
    EXPECT_EQ(memory.cells[static_cast<std::size_t>(PrgTable.GetAbAdrAtLine(4) + 1)], 40);
    EXPECT_EQ(CS.GetSecondWord(5), 16); // CALL #0010 untouched
}

} // namespace
} // namespace orvanta::test
