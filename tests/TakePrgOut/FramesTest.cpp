// START and END over a whole source file: presence, the strict count and order, the program
// name at START, the label at END, the limit of six programs and the lines outside programs.

#include "support/TestSupport.h"

#include "CorrectScode/OpCodeOfRow.h"
#include "TakePrgOut/FramesTestFixture.h"
#include "TakePrgOut/TTakePrgOut_FramesTexts.h"

namespace orvanta::test {
namespace {

// Checks how a whole source file is split into programs by its START and END rows, and what is
// reported when that fails. CkStartEndAriNasi comes first and is loose: it asks whether both
// keywords occur and in a possible order. CkStartEndKazu then demands a blank before the keyword,
// counts and orders the rows, looks for labels and stray code, and records the frames.
// SetStartEndToAll hands the accepted frames to BDG, PrgTable, BD and CS. Both checks write to the
// same message list and counters in TakePrgOut, so expected values cover the two together. The
// rules for a single row are tested on their own near the end.
constexpr int kNotRun = -99; // the strict check is not reached when the loose one refused

struct FrameCase {
    const char *name;
    int lang;
    Lines rows;
    // Result of the loose check: 0 lets the strict one run, 1 means no START, 3 no END, and 4 that
    // END stands above START.
    int ariNasi;
    // Result of the strict check: 1 for no framed START, 3 for no framed END, 2 for unequal
    // counts. Other slips, such as a missing name or a label at END, are reported but still give
    // 0.
    int kazu;
    // Output of both checks in order. Slips in the frames come before the line with the number of
    // programs, and code outside the programs is reported after it.
    Lines lines;
    // Counts reports, not lines. K1StartGluedToItsLabel expects 2: one for the missing START and
    // one for the row that holds START; without a blank before it.
    int errors;
};

// Comes alone when no row holds the keyword with a semicolon, as with RESTART, and is followed by
// the report on the offending row when one does, as with MAINSTART;.
const Lines kK1En = {
    u"Error: START assembler instruction is not found anywhere.",
    u"    A space is expected at the both ends of the START statement.",
    u"    If an operator have operands, a space is expectedat the right side of the operator.",
    u"    (Spec. of CASL2: 2.1 (4))"};

const FrameCase kFrameCases[] = {
    {"OneProgramEnglish",
     kEn,
     {u"MAIN START", u" RET", u" END"},
     0,
     0,
     {u"One program is found in the file.", u""},
     0},
    {"OneProgramJapanese",
     kJa,
     {u"MAIN START", u" RET", u" END"},
     0,
     0,
     {u"1 個のプログラムがある。", u""},
     0},
    {"TwoProgramsWithBlankAndCommentRowsAround",
     kEn,
     {u"", u" ", u"MAIN START", u" RET", u" END", u"", u"SUB START", u" RET", u" END", u" "},
     0,
     0,
     {u"There are 2 programes in the file.", u""},
     0},
    {"KeywordTwiceInOneRowCountsOnce",
     kEn,
     {u"MAIN START ;START", u" RET", u" END ;END END"},
     0,
     0,
     {u"One program is found in the file.", u""},
     0},
    {"A1LowerCaseStart",
     kEn,
     {u"MAIN start", u" RET", u" END"},
     1,
     kNotRun,
     {u"Error: START assembler instruction is not found anywhere.",
      u"    START statement must be written in uppercase.",
      u"    A space is expected at the both ends of START assembler statement.",
      u"    (Spec. of CASL2: 2.1 (4) )",
      u"    There must be one START assembler instruction in one programme.",
      u"START defines the top line of a program."},
     1},
    {"A1Japanese",
     kJa,
     {u"MAIN STARTX", u" END"},
     1,
     kNotRun,
     {u"エラー： START アセンブラ命令 が どこにもない。",
      u"    英大文字で START アセンブラ命令を記述する。",
      u"    START の文字の左右に一個以上の空白を置くこと。",
      u"    （２．１\u3000言語の仕様（４）オペランドなし\u3000の場合）",
      u"    ひとつのプログラムには一個の START アセンブラ命令が必要です。",
      u"START 命令は、プログラムの先頭行を定義する。"},
     1},
    {"A2NoEnd",
     kEn,
     {u"MAIN START", u" RET"},
     3,
     kNotRun,
     {u"Error: END assembler instruction is not found anywhere.",
      u"    END assembler statement must be written in uppercase.",
      u"    A space is expected at the both ends of END directive.",
      u"END defines the last line of a program."},
     1},
    {"A2Japanese",
     kJa,
     {u"MAIN START", u" RET", u" ENDX"},
     3,
     kNotRun,
     {u"エラー： END アセンブラ命令 が どこにもない。",
      u"    英大文字で END アセンブラ命令を記述する。",
      u"    END の文字の左右に一個以上の空白を置くこと。",
      u"END 命令は、プログラムの最終行であることを定義する。"},
     1},
    {"A3EndAboveStart",
     kEn,
     {u" END", u"MAIN START"},
     4,
     kNotRun,
     {u"Error: line=2", u"    END is expected to follow START."},
     1},
    {"K1StartGluedToItsLabel",
     kEn,
     {u"MAINSTART;", u" RET", u" END"},
     0,
     1,
     Concat(kK1En,
            {u"Error: line=1:  'MAINSTART;' ", u"     'START;'  is found in  'MAINSTART;' , ",
             u"    but an unknown character is also found at the right or left side of the  "
             u"'START;' .",
             u"    A half-width space is expected at the both ends of START; instruction."}),
     2},
    // "RESTART" followed by a blank is a START to the loose check only.
    {"K1RestartIsNoStartToTheStrictCheck",
     kJa,
     {u"MAIN RESTART ", u" RET", u" END"},
     0,
     1,
     {u"エラー： START アセンブラ命令 が どこにもない。", u"    START の左と右に空白が必要です。",
      u"    オペランドをとる命令の右には空白が必要", u"    (CASL2 の仕様２．１の（４）)。"},
     1},
    {"K2LastStartWithoutName",
     kEn,
     {u" START", u" RET", u" END"},
     0,
     0,
     {u"Error: line=1",
      u"    A label is expected at the left side of the START asssembler instruction.",
      u"    The label is called \"Programme Name.\"", u"One program is found in the file.", u""},
     1},
    {"K2JapaneseSecondLineUnindented",
     kJa,
     {u"MAIN START", u" RET", u" END", u" START", u" RET", u" END"},
     0,
     0,
     {u"エラー： 4 行目： ", u"START アセンブラ命令の左にプログラム名（ラベル）が必要。",
      u"2 個のプログラムがある。", u""},
     1},
    {"K3EndGluedToItsNeighbour",
     kEn,
     {u"MAIN START", u" RET", u" XEND;"},
     0,
     3,
     {u"Error: END assembler instruction is not found anywhere.",
      u"    A space is expected at the left side of END.",
      u"    Otherwise, the END assembler instruction would not be effective.",
      u"Error: line=3:  ' XEND;' ", u"     'END;'  is found in  ' XEND;' , ",
      u"    but an unknown character is also found at the right or left side of the  'END;' .",
      u"    A half-width space is expected at the both ends of END; instruction."},
     2},
    {"K4LabelAtEnd",
     kEn,
     {u"MAIN START", u" RET", u"X END"},
     0,
     0,
     {u"Error: line=3: X END",
      u"    A label is of no use at the left side of the END assembler instruction.",
      u"One program is found in the file.", u""},
     1},
    {"K4AndK5FullWidthSpaceAtEnd",
     kJa,
     {u"MAIN START", u" RET", u"\u3000 END"},
     0,
     0,
     {u"エラー： 3 行目： \u3000 END", u"    END アセンブラ命令の左のラベルは不要である。",
      u"エラー： 3 行目： \u3000 END", u"    END アセンブラ命令の左に全角の空白文字がある。",
      u"    全角の空白文字は使えないので削除する。",
      u"    あるいは、半角の空白文字に置き換えること。", u"1 個のプログラムがある。", u""},
     2},
    {"TabBeforeEndIsNoLabel",
     kEn,
     {u"MAIN START", u" RET", u"\t END"},
     0,
     0,
     {u"One program is found in the file.", u""},
     0},
    {"K8ThreeStartsTwoEnds",
     kEn,
     {u"A START", u" END", u"B START", u"C START", u" END"},
     0,
     2,
     {u"Error: The program is not correctly closed. ",
      u"    The number of START is different from that of END in the file.",
      u"    Both of them should be the same in number.",
      u"    There are 3 START assembler instructions in the file.",
      u"    There are 2 END assembler instructions there."},
     1},
    {"K8SingularCountsJapanese",
     kJa,
     {u"A START", u" END", u" END"},
     0,
     2,
     {u"エラー： プログラムが正しく閉じていない。",
      u"    START 命令の個数と END 命令の個数が異なる。",
      u"    START と END アセンブラ命令は同数のはずです。",
      u"    START アセンブラ命令 がソースコードの中に全部で 1 個ある。 ",
      u"    END アセンブラ命令 がソースコードの中に全部で 2 個ある。 "},
     1},
    {"K8SingularEnglish",
     kEn,
     {u"A START", u"B START", u" END"},
     0,
     2,
     {u"Error: The program is not correctly closed. ",
      u"    The number of START is different from that of END in the file.",
      u"    Both of them should be the same in number.",
      u"    There are 2 START assembler instructions in the file.",
      u"    There is 1 END assembler instruction there."},
     1},
    {"K4AndK9StartAndEndOnOneRow",
     kEn,
     {u"MAIN START END"},
     0,
     0,
     {u"Error: line=1: MAIN START END",
      u"    A label is of no use at the left side of the END assembler instruction.",
      u"Error: line=1", u"    START and END are out of order.",
      u"One program is found in the file.", u""},
     2},
    // The first program's END stands below the second program's START.
    {"K9EndBelowNextStart",
     kJa,
     {u"A START", u"B START", u" END", u" END"},
     0,
     0,
     {u"エラー： 3 行目： ", u"    START と END アセンブラ命令 が逆順です。",
      u"2 個のプログラムがある。", u""},
     1},
    {"K11CodeAboveFirstStartAndRowsAfterEndNotRead",
     kEn,
     {u"", u" LD GR1,A", u"MAIN START", u" RET", u" END", u" LD GR2,B"},
     0,
     0,
     {u"One program is found in the file.", u"", u"Error: line=2",
      u"    There are some source code before START assembler instruction."},
     1},
    {"K11Japanese",
     kJa,
     {u" LD GR1,A", u"MAIN START", u" RET", u" END"},
     0,
     0,
     {u"1 個のプログラムがある。", u"", u"エラー： 1 行目： START アセンブラ開始命令 の前の行に",
      u"    ソースコードの記述がある。"},
     1},
    {"K12CodeAfterLastEnd",
     kEn,
     {u"MAIN START", u" RET", u" END", u"X DC 1", u" NOP"},
     0,
     0,
     {u"One program is found in the file.", u"", u"Error: line=4", u"    Premature of source file:",
      u"    There are some source code after END assembler instruction."},
     1},
    {"K12Japanese",
     kJa,
     {u"MAIN START", u" RET", u" END", u" ", u"X DC 1"},
     0,
     0,
     {u"1 個のプログラムがある。", u"", u"エラー： 5 行目： END アセンブラ終了命令 の後の行に",
      u"    コメント以外の記述がある。"},
     1},
};

TEST_F(FramesTest, FrameChecksOfWholeFiles) {
    for (const auto &c : kFrameCases) {
        SCOPED_TRACE(c.name);
        // Reset once per case, not between the two checks, because the expected lines and errors
        // are the sum of both.
        ResetStores();
        Load(c.rows);
        SetLang(c.lang);
        // Must run before the strict check, which is meant for files that have passed this one.
        EXPECT_EQ(TakePrgOut.CkStartEndAriNasi(BD), c.ariNasi);
        if (c.kazu != kNotRun) {
            EXPECT_EQ(TakePrgOut.CkStartEndKazu(BD), c.kazu);
        }
        EXPECT_EQ(TakePrgOut.MainMsgList, c.lines);
        EXPECT_EQ(TakePrgOut.ErrKazu, c.errors);
        // Frame slips are errors without exception here: neither a warning nor a note may be
        // counted.
        EXPECT_EQ(TakePrgOut.WarnKazu + TakePrgOut.NoteKazu, 0);
    }
}

// The strict check records the frames as it accepts them, so the lists and counts are readable
// without calling SetStartEndToAll.
TEST_F(FramesTest, AcceptedFramesGoIntoTheListsAndTheCounts) {
    Load({u"MAIN START", u" RET", u" END"});
    ASSERT_EQ(TakePrgOut.CkStartEndAriNasi(BD), 0);
    ASSERT_EQ(TakePrgOut.CkStartEndKazu(BD), 0);
    EXPECT_EQ(TakePrgOut.GetPrgKazu(), 1);
    // Lines are indexes from 0: START is the first row and END the third, hence 0 and 2.
    EXPECT_EQ(TakePrgOut.GetFirstStartLine(), 0);
    EXPECT_EQ(TakePrgOut.GetLastEndLine(), 2);
    // The slot after the last program holds an end mark, 65535 for START. It is larger than the
    // END lines here, so no row of the file lies below a next START that does not exist.
    EXPECT_EQ((std::vector{BD.GetStartLine(0), BD.GetStartLine(1)}), (std::vector{0, 65535}));
    // The END list is closed with -1, which no row index can equal. Code that walks both lists
    // must test for two different marks.
    EXPECT_EQ((std::vector{BD.GetEndLine(0), BD.GetEndLine(1)}), (std::vector{2, -1}));
    EXPECT_EQ(BDG.GetPrgKazuInFile(), 1);
    EXPECT_EQ(BD.PeekPrgKazuInFile(), 1);
}

// The blank row between the programs belongs to neither, so SUB starts at index 5 and not 4.
TEST_F(FramesTest, PublishingHandsTheFramesToEveryStore) {
    Load({u"MAIN START", u" CALL SUB", u" RET", u" END", u"", u"SUB START", u" RET", u" END"});
    ASSERT_TRUE(AcceptFrames());
    // Returns the number of programs handed over, the same number that the four stores must then
    // give.
    EXPECT_EQ(TakePrgOut.SetStartEndToAll(), 2);
    for (const int count : {BDG.GetPrgKazuInFile(), PrgTable.GetPrgKazuInFile(),
                            BD.PeekPrgKazuInFile(), CS.GetPrgKazuInFile()})
        EXPECT_EQ(count, 2);
    // The second record: MAIN takes indexes 0 to 3, the blank row 4, and SUB 5 to 7.
    EXPECT_EQ(PrgTable.GetRecord(1).Line, 5);
    EXPECT_EQ(PrgTable.GetRecord(1).EndLine, 7);
    EXPECT_EQ(
        (std::vector{CS.GetStartLine(0), CS.GetEndLine(0), CS.GetStartLine(1), CS.GetEndLine(1)}),
        (std::vector{0, 3, 5, 7}));
}

/// n programs MAIN, P1, P2 ... of three rows each.
Lines Programs(int n) {
    Lines rows;
    // Program i takes the indexes 3i to 3i+2, with START at 3i and END at 3i+2. The expected line
    // numbers in the tests below follow from this.
    for (int i = 0; i < n; ++i) {
        rows.push_back(i == 0 ? std::u16string(u"MAIN START") : u"P" + IntToU16(i) + u" START");
        rows.push_back(u" RET");
        rows.push_back(u" END");
    }
    return rows;
}

// Seven is the smallest number above the limit of six. START and END are checked against it
// separately, so one surplus program gives two errors.
TEST_F(FramesTest, SevenProgramsAreTooManyAndLeaveNoProgramCount) {
    Load(Programs(7));
    ASSERT_EQ(TakePrgOut.CkStartEndAriNasi(BD), 0);
    // Returns 0 because the counts agree. The refusal shows in ErrKazu and in the program count of
    // 0, so a caller must not rely on this value alone.
    EXPECT_EQ(TakePrgOut.CkStartEndKazu(BD), 0);
    EXPECT_EQ(TakePrgOut.MainMsgList,
              (Lines{u"Error: There are 7 assembler instructions.",
                     u"    Please reduce the number of START insturctions.",
                     u"    The number of the programs is limited to ", u"    6 in one file. ",
                     u"Error: 7 END assembler instructions are found.",
                     u"    Please reduce the number of the END instructions.",
                     u"    The number of the programs is limited to ", u"    6 in one file. "}));
    EXPECT_EQ(TakePrgOut.ErrKazu, 2);
    EXPECT_EQ(TakePrgOut.GetPrgKazu(), 0);
}

// More framed rows than the program slots hold: every row is recorded, the counts in the
// reports are the true ones, and nothing is written outside a table.
TEST_F(FramesTest, TwelveProgramsAreCountedInFull) {
    SetLang(kJa);
    Load(Programs(12));
    ASSERT_EQ(TakePrgOut.CkStartEndAriNasi(BD), 0);
    EXPECT_EQ(TakePrgOut.CkStartEndKazu(BD), 0);
    EXPECT_EQ(
        TakePrgOut.MainMsgList,
        (Lines{u"エラー： 12 個の START アセンブラ命令 がある。",
               u"    START アセンブラ命令の数を減らす必要がある。",
               u"    このアセンブラでは、一つのファイルの中のプログラムの数は ",
               u"    6 個までに制限しています。", u"エラー： 12 個の END アセンブラ命令がある。",
               u"    END アセンブラ命令の数を減らす必要がある。",
               u"    このアセンブラでは、一つのファイルの中のプログラムの数は ",
               u"    6 個までに制限しています。"}));
    EXPECT_EQ(TakePrgOut.ErrKazu, 2);
    EXPECT_EQ(TakePrgOut.GetPrgKazu(), 0);
    // The twelfth program has number 11 and starts at 3 * 11 = 33. Its END below is at 33 + 2 =
    // 35.
    EXPECT_EQ(BD.GetFrameStartLine(11), 33);
    // The end mark moves behind the twelfth entry, so the frame list can be walked past the six
    // programs allowed.
    EXPECT_EQ(BD.GetFrameStartLine(12), 65535);
    EXPECT_EQ(BD.GetFrameEndLine(11), 35);
    EXPECT_EQ(BD.GetFrameEndLine(12), -1);
    // The last of the six program slots is still filled properly: 3 * 5 = 15.
    EXPECT_EQ(BD.GetStartLine(5), 15);
}

// Twelve and eleven are both above six, so the two limit reports come as well as the one on
// unequal counts. None of them stops the others.
TEST_F(FramesTest, TwelveStartsAgainstElevenEndsShowTheFullCounts) {
    Lines rows = Programs(12);
    // Index 2 is the END of program 0. The other eleven stay, and the file still has START above
    // END for the loose check.
    rows.erase(rows.begin() + 2); // the first program's END
    Load(rows);
    ASSERT_EQ(TakePrgOut.CkStartEndAriNasi(BD), 0);
    // Unequal counts decide the result, while going over the limit alone gives 0.
    EXPECT_EQ(TakePrgOut.CkStartEndKazu(BD), 2);
    const Lines &lines = TakePrgOut.MainMsgList;
    // Four lines for too many STARTs, four for too many ENDs and five for the unequal counts.
    // Asserted, because the two indexes below would otherwise run past the end.
    ASSERT_EQ(lines.size(), 13U); // K6, K7 and K8
    EXPECT_EQ(lines[11], u"    There are 12 START assembler instructions in the file.");
    EXPECT_EQ(lines[12], u"    There are 11 END assembler instructions there.");
    EXPECT_EQ(TakePrgOut.ErrKazu, 3);
}

// One row judged by three rules of different strictness, so that a change in one of them shows
// which rows move between them.
struct KeywordCase {
    const char *name;
    std::u16string row;
    // Loose rule: the keyword must be followed by a blank, a semicolon or the end of the row. What
    // stands before it does not matter, so MAINSTART and RESTART with a blank pass, while STARTUP
    // and a tab after START do not.
    bool presence;
    // Asks in addition for a blank before the keyword. START in the first column therefore fails,
    // as nothing stands before it. The row is searched on after a miss, so STARTX followed by
    // START passes.
    bool framed;
    // Looks at the op-code field and not at the whole row. In the row with NOP the op-code is NOP,
    // so START; in its comment gives false here although it is framed.
    bool semiColon;
};

const KeywordCase kKeywordCases[] = {
    {"LabelBlankKeyword", u"MAIN START", true, true, false},
    {"KeywordThenComment", u"MAIN START ;top", true, true, false},
    {"SemicolonGlued", u"MAIN START;top", true, true, true},
    {"GluedToLabel", u"MAINSTART", true, false, false},
    {"RestartWithBlank", u" RESTART ", true, false, false},
    {"AtFirstColumn", u"START", true, false, false},
    {"TabIsNoEndCharacter", u" START\tX", false, false, false},
    {"LowerCase", u" start", false, false, false},
    {"LongerWord", u" STARTUP", false, false, false},
    {"LaterOccurrenceCounts", u" STARTX START", true, true, false},
    // Only the op-code field can hold a glued semicolon; a comment quoting one is no slip.
    {"CommentQuotingAGluedKeyword", u" NOP ; START;", true, true, false},
};

// Needs no fixture: the three functions get the row and the keyword as arguments and are compared
// without any store loaded.
TEST(FrameKeywordRules, PresenceFramedAndSemicolonMatches) {
    for (const auto &c : kKeywordCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frames::HasKeyword(c.row, u"START"), c.presence);
        EXPECT_EQ(frames::HasFramedKeyword(c.row, u"START"), c.framed);
        EXPECT_EQ(OpCodeGluedToSemiColon(c.row, u"START"), c.semiColon);
    }
}

TEST_F(FramesTest, CkBlankAroundKeywordReportsTheFirstRowOnly) {
    const Lines rows = {u"MAIN START", u" RET", u" NOP", u" XRET;", u" NOP", u" YRET;", u" END"};
    for (const int lang : {kEn, kJa}) {
        SCOPED_TRACE(lang);
        ResetStores();
        Load(rows);
        SetLang(lang);
        EXPECT_EQ(TakePrgOut.CkBlankAroundKeyword(BD, u"RET;"), 1);
        const Lines expected =
            lang == kEn
                ? Lines{u"Error: line=4:  ' XRET;' ", u"     'RET;'  is found in  ' XRET;' , ",
                        u"    but an unknown character is also found at the right or left side "
                        u"of the  'RET;' .",
                        u"    A half-width space is expected at the both ends of RET; instruction."}
                : Lines{u"エラー： 4 行目：  ' XRET;' ",
                        u"    RET; の文字はあるがその前または後に不明の文字がある。",
                        u"    RET; の文字の前後に半角空白が１個以上必要です。"};
        EXPECT_EQ(TakePrgOut.MainMsgList, expected);
        // Still 1 with two offending rows, since the search ends at the first.
        EXPECT_EQ(TakePrgOut.ErrKazu, 1);
    }
    ResetStores();
    Load(rows);
    // The file has END but no END;, so there is nothing to match: 0 comes back, and neither list
    // nor counter changes. The language is not set, as no text is expected.
    EXPECT_EQ(TakePrgOut.CkBlankAroundKeyword(BD, u"END;"), 0);
    EXPECT_TRUE(TakePrgOut.MainMsgList.empty());
    EXPECT_EQ(TakePrgOut.ErrKazu, 0);
}

} // namespace
} // namespace orvanta::test
