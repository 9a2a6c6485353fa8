/*
 * Checks TPrgTable, which holds a record per program and puts the final addresses into assembled
 * code. The early tests cover reset, start addresses, duplicate names, range checks and the search
 * for CALL lines. The later ones lay out two small programs and run the two passes that fill in
 * addresses: labels inside a program, then calls to other programs. Results are shared state, so
 * they are read from CS, BD, LS and the simulated memory as well as from the table.
 */
#include "support/TestSupport.h"

#include "foundation/StoreFixture.h"

namespace orvanta {
namespace {

using test::Boxes;
using test::Line;
using test::StoreTest;
using test::U;

class TPrgTableTest : public StoreTest {};

TEST_F(TPrgTableTest, ResetKeepsOffsetsMessagesAndRecordsSixAndSeven) {
    host.binCodeOffset = 5;
    host.stackTopSP = 65520;
    // Takes the offset and the stack top from the host. Reset must not undo this, and it does not
    // clear record 6 either, while record 2 goes back to 0.
    PrgTable.SetOffsetPoints();
    PrgTable.SetRecordLine(6, 99);
    PrgTable.SetRecordLine(2, 40);
    PrgTable.SetAbAdrAtLine(12, 3);
    PrgTable.AddMsg(u"kept");
    PrgTable.Reset();
    EXPECT_EQ(PrgTable.GetBinCodeOffsetPoint(), 5);
    EXPECT_EQ(PrgTable.GetStackTopSP(), 65520);
    EXPECT_EQ(PrgTable.GetRecord(6).Line, 99);
    EXPECT_EQ(PrgTable.GetRecord(2).Line, 0);
    EXPECT_EQ(PrgTable.GetAbAdrAtLine(12), 0);
    EXPECT_EQ(PrgTable.GetRecord(0).InUse, 1);
    EXPECT_EQ(PrgTable.MainMsgList, std::vector<std::u16string>{u"kept"});
}

TEST_F(TPrgTableTest, StartAddressesFollowTheProgramsInUse) {
    struct Case {
        const char *name;
        bool secondInUse;
        std::vector<int> starts;
        std::vector<int> sums;
    };
    // A start address is the offset plus the sizes of the programs in use before it; the returned
    // sum leaves the offset out. With sizes 10, 20 and 30 and offset 5, the third program starts
    // at 5 + 10 + 20 = 35. When the second is unused it starts at 5 + 10 = 15 and the sum is 10.
    const Case kCases[] = {
        {"AllInUse", true, {5, 15, 35}, {0, 10, 30}},
        {"SecondUnused", false, {5, 0, 15}, {0, 0, 10}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        SetFrames({{0, 4}, {5, 9}, {10, 14}});
        BD.SetBinCodeOffsetPoint(5);
        BDG.SetCompactAssembleFlag(c.secondInUse ? 0 : 1);
        // Gives the third program a link, so the compact flag takes only the second one out of
        // use.
        BD.AddLinkKazu(2, 1);
        for (int i = 0; i < 3; ++i)
            PrgTable.SetRecordMrySize(i, 10 * (i + 1));
        for (int i = 0; i < 3; ++i) {
            // An unused program gets no address, which is why 0 is expected in all four stores for
            // it.
            if (!BDG.GetPrgInUse(i))
                continue;
            EXPECT_EQ(PrgTable.SetAbAdrAtStart(i), c.sums[static_cast<std::size_t>(i)]);
        }
        for (int i = 0; i < 3; ++i) {
            // One call has to keep four places in step: the record, and the start line's entry in
            // BD, CS and LS. A change that drops one of them leaves the stores disagreeing.
            const int start = c.starts[static_cast<std::size_t>(i)];
            const int s = CS.GetStartLine(i);
            EXPECT_EQ(PrgTable.GetRecord(i).AbAdr, start) << "program " << i;
            EXPECT_EQ(BD.GetAbAdrAtLine(s), start);
            EXPECT_EQ(CS.GetLabelAbAdr(s), start);
            EXPECT_EQ(LS.GetLineAbAdr(s), start);
        }
        EXPECT_EQ(PrgTable.GetRecord(0).AbAdr, 5);
    }
}

TEST_F(TPrgTableTest, CkPrgNameUniqueReportsOnTheTableAndCountsOnCS) {
    struct Case {
        const char *name;
        int lang;
        std::vector<std::u16string> names;
        int result;
        std::vector<std::u16string> lines;
    };
    const Case kCases[] = {
        {"English",
         1,
         {u"SUB", u"SUB", u"SUB"},
         1,
         {u"Error: line=1: Program Nr.1: SUB",
          u"Error: line=4: Program Nr.2: SUB   Dupulication of program name! ",
          u"    Each of them must be unique in a file."}},
        {"Japanese",
         0,
         {u"SUB", u"SUB", u"X"},
         1,
         {U("エラー： 1 行目： 1 番目のプログラム名： SUB"),
          U("エラー： 4 行目： 2 番目のプログラム名： SUB   プログラム名の重複  ")}},
        {"EmptyNamesCompared",
         1,
         {u"MAIN", u"", u""},
         1,
         {u"Error: line=4: Program Nr.2: ",
          u"Error: line=8: Program Nr.3:    Dupulication of program name! ",
          u"    Each of them must be unique in a file."}},
        {"Unique", 1, {u"MAIN", u"SUB", u"SUB2"}, 0, {}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        SetFrames({{0, 2}, {3, 6}, {7, 9}});
        // The language is read from CS, and the error is counted there too. Only the messages land
        // on the table itself.
        CS.SetLang(LanguageOf(c.lang));
        for (int i = 0; i < 3; ++i)
            PrgTable.SetPrgNameH(i, c.names[static_cast<std::size_t>(i)]);
        EXPECT_EQ(PrgTable.CkPrgNameUnique(), c.result);
        EXPECT_EQ(PrgTable.MainMsgList, c.lines);
        EXPECT_EQ(CS.ErrKazu, c.result);
        EXPECT_EQ(PrgTable.ErrKazu, 0);
    }
}

TEST_F(TPrgTableTest, OutOfRangeAccessIsReportedAndWritesNothing) {
    // Two frames make two programs, so 2 is the first index out of range. Each refused name
    // returns an empty text and raises one box.
    SetFrames({{0, 2}, {3, 6}});
    PrgTable.SetPrgNameH(0, u"MAIN");
    EXPECT_EQ(PrgTable.SetPrgNameH(2, u"BAD"), u"");
    EXPECT_EQ(PrgTable.SetPrgNameH(-1, u"BAD"), u"");
    EXPECT_EQ(PrgTable.GetRecord(0).PrgNameH, u"MAIN");
    EXPECT_EQ(PrgTable.GetRecord(2).PrgNameH, u"");
    EXPECT_EQ(Boxes().TakeInternalErrors().size(), 2u);

    // CS gathers the values of one program at a time. The copy calls then store them under the
    // given program, here two DC values and one literal.
    CS.ClearDcMryVals();
    CS.ClearLiteMryVals();
    ASSERT_TRUE(CS.PutDcMryVal(7));
    ASSERT_TRUE(CS.PutDcMryVal(8));
    ASSERT_TRUE(CS.PutLiteMryVal(9));
    PrgTable.CopyDcMryValsFromCS(1);
    PrgTable.CopyLiteMryValsFromCS(1);
    EXPECT_EQ(PrgTable.GetDcMryVal(1, 1), 8);
    EXPECT_EQ(PrgTable.GetLiteMryVal(0, 1), 9);
    EXPECT_FALSE(Boxes().HasInternalErrors());

    struct Case {
        const char *name;
        int k;
        int prg;
    };
    const Case kCases[] = {{"IndexAtCount", 2, 1},
                           {"NegativeIndex", -1, 1},
                           {"ProgramAtCount", 0, 2},
                           {"NegativeProgram", 0, -1}};
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrgTable.GetDcMryVal(c.k, c.prg), 0);
        // There is only one literal, so its first index out of range is 1 where the DC list's is
        // 2.
        EXPECT_EQ(PrgTable.GetLiteMryVal(c.k == 2 ? 1 : c.k, c.prg), 0);
        // Two failed reads make two boxes. Taking them also empties the store, or the next case
        // would count these again.
        EXPECT_EQ(Boxes().TakeInternalErrors().size(), 2u);
    }
}

TEST_F(TPrgTableTest, FindCallLineSearchesTheProgramFromTheGivenLine) {
    SetFrames({{0, 6}, {6, 9}});
    SetLines({{u"MAIN", u"START"},
              {u"", u"CALL"},
              {u"", u"LD"},
              {u"", u"CALL"},
              {u"", u"RET"},
              {u"", u"CALLX"},
              {u"", u"END"}});
    struct Case {
        int prg;
        int from;
        int found;
    };
    const Case kCases[] = {{0, 0, 1}, {0, 2, 3}, {0, 4, -1}, {0, 6, -1}, {1, 9, -1}, {1, 10, -1}};
    for (const Case &c : kCases) {
        SCOPED_TRACE(testing::Message() << c.prg << " from " << c.from);
        EXPECT_EQ(PrgTable.FindCallLine(c.prg, c.from), c.found);
    }
    // A line at or after the END line but before the START line: a frame turned round.
    SetFrames({{5, 9}, {9, 7}});
    EXPECT_EQ(PrgTable.FindCallLine(1, 8), -99);
}

TEST_F(TPrgTableTest, CallOnLineZeroIsNeverCollected) {
    SetFrames({{0, 3}, {3, 5}});
    SetLines({{u"", u"CALL", u"SUB"}, {u"", u"CALL", u"SUB"}, {u"", u"END"}, {u"SUB", u"START"}});
    PrgTable.SetPrgNameH(0, u"MAIN");
    PrgTable.SetPrgNameH(1, u"SUB");
    PrgTable.SetRecordAbAdr(1, 30);
    PrgTable.SetAbAdrAtLine(0, 0);
    PrgTable.SetAbAdrAtLine(2, 1);
    PrgTable.SetCallAdrOfPrgs(0);
    EXPECT_EQ(CS.GetSecondWord(0), 0);
    EXPECT_EQ(memory.cells[1], 0);
    EXPECT_EQ(CS.GetSecondWord(1), 30);
    EXPECT_EQ(memory.cells[3], 30);
}

/// Two programs after a simulated load: MAIN at 0 and SUB at 40.
class FixUpTest : public StoreTest {
protected:
    FixUpTest() {
        SetFrames({{0, 9}, {10, 12}});
        SetLines({{u"MAIN", u"START"},
                  {u"LOOP", u"LD", u"GR1,", u"LOOP"},
                  {u"", u"JUMP", u"LOOP"},
                  {u"", u"IN", u"BUF,", u"LEN"},
                  {u"", u"CALL", u"SUB"},
                  {u"", u"CALL", u"#0010"},
                  {u"", u"RET"},
                  {u"BUF", u"DS", u"10"},
                  {u"LEN", u"DS", u"1"},
                  {u"", u"END"},
                  {u"SUB", u"START"},
                  {u"", u"RET"},
                  {u"", u"END"}});
        // Gaps between addresses are the words a line takes: LD has 2, the IN expansion 12 (5 to
        // 16), and BUF 10 (22 to 31).
        const int kAdr[] = {0, 1, 3, 5, 17, 19, 21, 22, 32, 33, 40, 40, 41};
        for (int n = 0; n < 13; ++n) {
            // The argument order differs: the table takes address then line, BD takes line then
            // address.
            PrgTable.SetAbAdrAtLine(kAdr[n], n);
            BD.SetAbAdrAtLine(n, kAdr[n]);
        }
        PrgTable.SetPrgNameH(0, u"MAIN");
        PrgTable.SetPrgNameH(1, u"SUB");
        // The size has to be set before the start addresses are worked out, since SUB's start of
        // 40 is the sum of the sizes in front of it.
        PrgTable.SetRecordMrySize(0, 40);
        PrgTable.SetAbAdrAtStart(0);
        PrgTable.SetAbAdrAtStart(1);
        // As the loader left them: the IN expansion begins PUSH 0,GR1 with address field 0, and
        // the CALL of a number holds that number.
        memory.cells[5] = 0x7001;
        memory.cells[6] = 0;
        CS.SetSecondWord(5, 16);
        memory.cells[20] = 16;
    }
};

TEST_F(FixUpTest, LabelAndCallAddressesReachCSAndMemory) {
    // Labels are done first, and the call pass then runs for both programs.
    EXPECT_EQ(PrgTable.SetLabelAdrOfPrg(0), -1);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(PrgTable.SetCallAdrOfPrgs(i), 0);
    struct Case {
        const char *name;
        int line;
        int word;
    };
    // LOOP is at address 1, so LD and JUMP both get 1. IN has labels as operands, but its first
    // address field belongs to the PUSH and must stay 0. CALL #0010 already holds 16 and is not
    // looked up as a name.
    const Case kCases[] = {
        {"LdGr1Loop", 1, 1}, {"JumpLoop", 2, 1},    {"InKeepsPushAddress", 3, 0},
        {"CallSub", 4, 40},  {"CallNumber", 5, 16},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CS.GetSecondWord(c.line), c.word);
        // The address field is the second word of an instruction. CALL SUB stands at 17, so its 40
        // is expected in cell 18.
        EXPECT_EQ(memory.cells[static_cast<std::size_t>(PrgTable.GetAbAdrAtLine(c.line) + 1)],
                  c.word);
    }
    EXPECT_EQ(memory.cells[5], 0x7001);
}

TEST_F(FixUpTest, LabelAddressIsTheLabelsLineAddress) {
    // The value written is the label's address as BD holds it, not the line table's.
    BD.SetAbAdrAtLine(1, 33);
    PrgTable.SetLabelAdrOfPrg(0);
    EXPECT_EQ(CS.GetSecondWord(1), 33);
    // Where to write still follows the line table: LD is at 1 there, so the value goes to cell 2
    // even though BD now says 33 for that line.
    EXPECT_EQ(memory.cells[2], 33);
    EXPECT_EQ(CS.GetSecondWord(2), 33);
    EXPECT_EQ(memory.cells[4], 33);
}

TEST_F(FixUpTest, CallOfAProgramNameWinsOverAnOwnLabel) {
    CS.SetLabelStr(7, u"SUB"); // a label of MAIN with the name of the second program
    PrgTable.SetLabelAdrOfPrg(0);
    EXPECT_EQ(CS.GetSecondWord(4), 22);
    EXPECT_EQ(memory.cells[18], 22);
    PrgTable.SetCallAdrOfPrgs(0);
    EXPECT_EQ(CS.GetSecondWord(4), 40);
    EXPECT_EQ(memory.cells[18], 40);
}

} // namespace
} // namespace orvanta
