// The DC/DS steps called on their own: an instruction inside the block (the earlier steps keep
// it out of a real pass), the look-up of a DC line's row, and the size check of a program.

#include "foundation/StoreFixture.h"

#include "CorrectScode/CorrectScode.h"
#include "foundation/TBasicData.h"

namespace orvanta::test {
namespace {

using Lines = std::vector<std::u16string>;

class DcDsDirectTest : public StoreTest {
protected:
    DcDsDirectTest() {
        CS.SetLang(Language::English);
        CS.EngFlag = Language::English;
    }

    /// Source rows from line 0 with their op codes; one program from line 0 to the last row,
    /// its block from `ret`.
    static void SetProgram(const std::vector<std::pair<std::u16string, std::u16string>> &rows,
                           int ret) {
        const int n = static_cast<int>(rows.size());
        BD.SetLineKazu(n);
        for (int k = 0; k < n; ++k) {
            BD.SetPSc4(k, rows[static_cast<std::size_t>(k)].first);
            CS.SetOpCodeStr(k, rows[static_cast<std::size_t>(k)].second);
        }
        SetFrames({{0, n - 1}});
        CS.SetDefLine(ret, 0);
    }
};

TEST_F(DcDsDirectTest, InstructionInsideTheBlockIsCaughtByEachStep) {
    SetProgram({{u"MAIN START", u"START"},
                {u" RET", u"RET"},
                {u"X DC 1", u"DC"},
                {u"Y LD GR1,X", u"LD"},
                {u" LD GR1,X", u"LD"},
                {u"Z DS 2", u"DS"},
                {u" END", u"END"}},
               2);
    // A labelled instruction is reported and the lines after it are still examined; the same
    // instruction without a label passes this step.
    EXPECT_EQ(CS.CkDcdsLine(0, BD), 0);
    EXPECT_EQ(CS.MainMsgList, (Lines{u"Error: line=4", u"    Either DC or DS assembler "
                                                       u"instruction is expected."}));
    EXPECT_EQ(CS.GetDsOprnd(5), u"2");

    // The word count and the image stop at the first such line without a counter of their own.
    CS.MainMsgList.clear();
    EXPECT_EQ(CS.dcds_word_kazu(0, BD), 1);
    EXPECT_EQ(CS.dcds_memory_in(0), 1);
    EXPECT_EQ(CS.ErrKazu, 1);
    EXPECT_EQ(CS.MainMsgList,
              (Lines{U("エラー： 4 行目： "),
                     u"@@@ Either DC or DS shoule have been set between ret_line[1] and "
                     u"end_line[1] in dcds_memory_in( );.",
                     U("エラー： 4 行目： "),
                     u"    Either DC or DS shoule have been set between ret_line[1] and "
                     u"end_line[1] in dcds_memory_in( );."}));
    EXPECT_EQ(CS.GetDcMryValKazu(), 1); // X's word went in before the image stopped
}

TEST_F(DcDsDirectTest, LineWithoutDcRowIsNotFound) {
    SetProgram(
        {{u"MAIN START", u"START"}, {u"X DC 1", u"DC"}, {u"Y DC 2,3", u"DC"}, {u" END", u"END"}},
        1);
    ASSERT_EQ(CS.CkDcdsLine(0, BD), 0);
    EXPECT_EQ(CS.GetDcLine(CorrectScode::SrcLine{2}), 1);
    EXPECT_EQ(CS.GetDcLine(CorrectScode::SrcLine{0}), CorrectScode::kDcNotFound);
    EXPECT_EQ(CS.GetDcLine(CorrectScode::SrcLine{3}), CorrectScode::kDcNotFound);

    // A line the table does not hold is a check failure to the counters, not someone else's row.
    EXPECT_EQ(CS.dc_word_kazu(2), 2);
    EXPECT_EQ(CS.dc_word_kazu(3), 0);
    EXPECT_EQ(CS.dc_memory_in(3, 0), 1);
    EXPECT_EQ(CS.GetDcMryValKazu(), 0);
    EXPECT_EQ(CS.ErrKazu, 0);
    EXPECT_EQ(CS.MainMsgList.front(), U("エラー： 4 行目： "));
}

struct SizeCase {
    const char *name;
    std::vector<std::pair<std::u16string, int>> code; ///< op code and word count per line
    int dcdsWords;
    int literals;
    int result;
    Lines lines;
};

TEST_F(DcDsDirectTest, ProgramSizeCountsCodeDcDsAndLiterals) {
    const SizeCase cases[] = {
        {"Fits", {{u"START", 1}, {u"RET", 1}}, 6797, 1, 0, {}},
        {"OneOver",
         {{u"START", 1}, {u"RET", 1}},
         6798,
         1,
         2,
         {u"Error: line=3: Your reserved memory is 6801 words in size. ",
          u"    This simulator provides you with only 6800 words in memory for the sake of "
          u"simplicity."}},
        {"MacroLinesByOpCode",
         {{u"START", 1}, {u"IN", 12}, {u"OUT", 12}, {u"RPUSH", 14}, {u"RPOP", 7}, {u"RET", 1}},
         6753,
         0,
         0,
         {}},
        {"MacroLinesOneOver",
         {{u"START", 1}, {u"IN", 12}, {u"OUT", 12}, {u"RPUSH", 14}, {u"RPOP", 7}, {u"RET", 1}},
         6754,
         0,
         2,
         {u"Error: line=7: Your reserved memory is 6801 words in size. "}},
        {"ImpossibleWordCount",
         {{u"START", 1}, {u"LD", 5}},
         0,
         0,
         0,
         {u"Error: line=2", u"    Unknown error in CorrectScode::CkMaxMemory( );  "}},
    };
    for (const SizeCase &c : cases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        CS.SetLang(Language::English);
        const int n = static_cast<int>(c.code.size());
        for (int k = 0; k < n; ++k) {
            CS.SetOpCodeStr(k, c.code[static_cast<std::size_t>(k)].first);
            CS.SetWordKazu(k, c.code[static_cast<std::size_t>(k)].second);
        }
        SetFrames({{0, n + 1}});
        CS.SetDefLine(n, 0);
        ASSERT_TRUE(CS.SkipDcMryVals(c.dcdsWords));
        for (int k = 0; k < c.literals; ++k)
            ASSERT_TRUE(CS.PutLiteMryVal(k));
        EXPECT_EQ(CS.CkMaxMemory(0), c.result);
        EXPECT_EQ(CS.ErrKazu, c.lines.empty() ? 0 : 1);
        if (!c.lines.empty()) {
            ASSERT_GE(CS.MainMsgList.size(), c.lines.size());
            EXPECT_EQ(Lines(CS.MainMsgList.begin(),
                            CS.MainMsgList.begin() + static_cast<long>(c.lines.size())),
                      c.lines);
        }
    }
}

TEST_F(DcDsDirectTest, ReservedWordsBeyondSixteenBits) {
    EXPECT_EQ(CS.CkMaxMemoryLimit(6800, 4), 0);
    EXPECT_EQ(CS.CkMaxMemoryLimit(65536, 4), 2);
    CS.MainMsgList.clear();
    CS.SetLang(Language::Japanese);
    EXPECT_EQ(CS.CkMaxMemoryLimit(65537, 4), 1);
    EXPECT_EQ(CS.MainMsgList,
              (Lines{U("エラー： 5 行目： "), U("    必要な全メモリ数は 65537 個です。 "),
                     U("    65536 個を超えるメモリ領域は確保できない。 ")}));
    EXPECT_EQ(CS.ErrKazu, 2);
}

TEST_F(DcDsDirectTest, BlanksOutsideStringsBecomeOne) {
    std::u16string text = u"A \t B  'x  \t y'   C";
    EXPECT_EQ(CorrectScode::EditBlanksOutsideQuotes(text, 0, text), 0);
    EXPECT_EQ(text, u"A B 'x  \t y' C");
    // From column 2 on only; an open string ends the output and gives its length.
    std::u16string dest = u"??????";
    EXPECT_EQ(CorrectScode::EditBlanksOutsideQuotes(u"A   B  'It''s", 2, dest), 11);
    EXPECT_EQ(dest, u"?? B 'It''s");
}

} // namespace
} // namespace orvanta::test
