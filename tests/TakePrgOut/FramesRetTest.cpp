// RET in every program, and a semicolon glued to RET, START or END under both settings.

#include "support/TestSupport.h"

#include "TakePrgOut/FramesTestFixture.h"

namespace orvanta::test {
namespace {

// Checks how a missing RET and a semicolon glued to RET, START or END are reported, in English and
// Japanese. CkNoRETAllPrg needs accepted frames because it goes program by program, while
// CkStartEndSemiCol is run straight on the loaded rows. The strict setting, held in BDG, turns a
// glued RET from a warning into an error and decides whether a glued START or END is reported at
// all. Strict reports share one rule block whose count lives in AppInfo, so cases clear that count
// as well as the stores.
struct RetCase {
    const char *name;
    int lang;
    int strict; // the strict semicolon setting
    Lines rows;
    // Becomes 1 for a strict glued RET, not for a missing RET or a warning. It reflects the last
    // program, so EarlierErrorLaterRet expects 0 here and still 1 in errors.
    int result;
    Lines lines;
    int errors;
    int warnings;
};

// The lenient report is a single line, and the strict one below takes two lines before the rule
// block.
const Lines kR3En = {
    u"Warning: line=2   RET;      A space is expected right after the RET opcode.  "
    u"Not RET; , but RET ;  (Spec. of CASL2 2.1 (4))."};
const Lines kR2En = {u"Error: line=2    RET;",
                     u"    A space is expected right after the RET opcode.  (e.g.  Bad: 'RET;'   "
                     u"Good!: 'RET ;')."};

/// A loop that calls RETSUB and never returns: the letters RET stand only in an operand.
const Lines kRetsubLoop = {u"MAIN START", u" CALL RETSUB", u" JUMP MAIN", u" END"};
// A program without RET is reported at its END row, since the search has to reach the end first.
// The loop above has END as its fourth row, hence line=4.
const Lines kR1EnAt4 = {
    u"Warning: line=4    RET opcode is not found anywhere in Nr. 1 program.  It may run out of "
    u"control.  Or it may go into an infinite loop.",
    u"    Is this your intention?  Otherwise, you should review the code again.  "};
const Lines kR1JaAt4 = {
    u"警告： 4 行目：     1 番目のプログラム  RET 命令が一つもない。 暴走の可能性が大きい。 "
    u"あるいは、無限ループに入り、実行が終了しない。",
    u"    意図的でなければ RET 命令を書き入れる修正が必要です。"};
/// A comment that quotes the glued form, then a correct RET.
const Lines kQuotedRetThenRet = {u"MAIN START", u" LD GR1,A ; RET; comes next", u" RET", u" END"};

const RetCase kRetCases[] = {
    {"RetThenComment", kEn, 0, {u"MAIN START", u" RET ;back", u" END"}, 0, {}, 0, 0},
    {"RetEndsTheRow", kEn, 1, {u"MAIN START", u" RET", u" END"}, 0, {}, 0, 0},
    // RET is read in the op-code field: an operand that begins with RET is no RET.
    {"CallOfRetsubIsNoRet",
     kEn,
     0,
     {u"MAIN START", u" CALL RETSUB", u" END"},
     0,
     {u"Warning: line=3    RET opcode is not found anywhere in Nr. 1 program.  It may run out of "
      u"control.  Or it may go into an infinite loop.",
      u"    Is this your intention?  Otherwise, you should review the code again.  "},
     0,
     1},
    {"LoopCallingRetsubEnglish", kEn, 0, kRetsubLoop, 0, kR1EnAt4, 0, 1},
    {"LoopCallingRetsubJapanese", kJa, 1, kRetsubLoop, 0, kR1JaAt4, 0, 1},
    // A comment that quotes RET; before a correct RET is no slip, under either setting.
    {"CommentQuotingGluedRetEnglish", kEn, 0, kQuotedRetThenRet, 0, {}, 0, 0},
    {"CommentQuotingGluedRetEnglishStrict", kEn, 1, kQuotedRetThenRet, 0, {}, 0, 0},
    {"CommentQuotingGluedRetJapanese", kJa, 0, kQuotedRetThenRet, 0, {}, 0, 0},
    {"CommentQuotingGluedRetJapaneseStrict", kJa, 1, kQuotedRetThenRet, 0, {}, 0, 0},
    {"LabelBeforeRet", kEn, 1, {u"MAIN START", u"BACK RET ;x", u" END"}, 0, {}, 0, 0},
    {"LabelBeforeGluedRet", kEn, 0, {u"MAIN START", u"BACK RET;x", u" END"}, 0, kR3En, 0, 1},
    {"NoRetAtTheEndLine",
     kEn,
     0,
     {u"MAIN START", u" LD GR1,RETX", u" NOP", u" END"},
     0,
     {u"Warning: line=4    RET opcode is not found anywhere in Nr. 1 program.  It may run out of "
      u"control.  Or it may go into an infinite loop.",
      u"    Is this your intention?  Otherwise, you should review the code again.  "},
     0,
     1},
    {"NoRetJapaneseWithFullWidthSpaceNote",
     kJa,
     0,
     {u"MAIN START", u" NOP\u3000RET", u" END"},
     0,
     {u"警告： 3 行目：     1 番目のプログラム  RET 命令が一つもない。 暴走の可能性が大きい。 "
      u"あるいは、無限ループに入り、実行が終了しない。",
      u"    意図的でなければ RET 命令を書き入れる修正が必要です。", u"注意： 2 行目： ＊RET",
      u"    RET 命令の左に全角空白文字がある。 ＊ の位置にある。",
      u"    CASL2 では全角文字は使えない（コメントを除く）。\u3000",
      u"    ソースコードはすべて半角文字で記述すること。",
      u"    削除するあるいは半角の空白文字に書き換える必要がある。"},
     0,
     1},
    {"GluedSemicolonIsAWarning", kEn, 0, {u"MAIN START", u" RET;x", u" END"}, 0, kR3En, 0, 1},
    {"GluedSemicolonWarningJapanese",
     kJa,
     0,
     {u"MAIN START", u" RET;x", u" END"},
     0,
     {u"警告： 2 行目： RET;   RET 命令の直後にコメント記号（;）がある。     RET "
      u"命令の直後に空白を書き入れる必要がある。 ",
      u"    正：\u3000RET ;コメント  (CASL2 の仕様 2.1 (4)\u3000オペランドをとらない命令語(RET, "
      u"RPUSH, RPOP, NOP, START) の直後には空白を書き入れる。)"},
     0,
     1},
    {"GluedSemicolonIsAnErrorWhenStrict",
     kEn,
     1,
     {u"MAIN START", u" RET;x", u" END"},
     1,
     Concat(kR2En, SpecBlock(kEn)),
     1,
     0},
    {"FirstDecidingRowSettles",
     kJa,
     1,
     {u"MAIN START", u" RET;", u" RET", u" END"},
     1,
     Concat({u"エラー： 2 行目：     RET;   RET 命令の直後にコメント記号（;）がある。 ",
             u"    RET ;コメント\u3000のように修正記述する。"},
            SpecBlock(kJa)),
     1,
     0},
    // Every program is examined; the block comes once; only the last program's result counts.
    {"TwoGluedProgramsStrict",
     kEn,
     1,
     {u"MAIN START", u" RET;", u" END", u"SUB START", u" RET;", u" END"},
     1,
     Concat(Concat(kR2En, SpecBlock(kEn)),
            {u"Error: line=5    RET;",
             u"    A space is expected right after the RET opcode.  (e.g.  Bad: 'RET;'   Good!: "
             u"'RET ;')."}),
     2,
     0},
    {"EarlierErrorLaterRet",
     kEn,
     1,
     {u"MAIN START", u" RET;", u" END", u"SUB START", u" RET", u" END"},
     0,
     Concat(kR2En, SpecBlock(kEn)),
     1,
     0},
};

TEST_F(FramesTest, CkNoRETAllPrgLooksIntoEveryProgram) {
    for (const auto &c : kRetCases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        // A count left from an earlier strict case would hold back the rule block, which the
        // strict cases with glued semicolons expect in full.
        AppInfo.ClearSpecMsgKazu();
        Load(c.rows);
        SetLang(c.lang);
        // Must be set before the check runs, as the same rows " RET;x" give a warning with 0 and
        // an error with 1.
        BDG.SetRetSemiColonErrorFlag(c.strict);
        ASSERT_TRUE(AcceptFrames());
        EXPECT_EQ(TakePrgOut.CkNoRETAllPrg(), c.result);
        // The whole list is compared, so an extra line fails the case. That is how the cases that
        // quote RET; in a comment prove that nothing is reported.
        EXPECT_EQ(TakePrgOut.MainMsgList, c.lines);
        // Errors add up over the programs while the result does not: TwoGluedProgramsStrict
        // returns 1 and counts 2.
        EXPECT_EQ(TakePrgOut.ErrKazu, c.errors);
        EXPECT_EQ(TakePrgOut.WarnKazu, c.warnings);
    }
}

struct SemiColCase {
    const char *name;
    int lang;
    // With 0 a glued START or END passes without a line, unlike a glued RET, which still gives a
    // warning.
    int strict;
    Lines rows;
    // Either 0 or -1, whichever keyword is glued.
    int result;
    Lines lines;
};

const Lines kS1En = {
    u"Error: line=1: \"START;\"   ",
    u"    A space is expected at the right side of the START assembler instruction.",
    u"    Good!: START ;comment      Error: START;comment"};

const SemiColCase kSemiColCases[] = {
    {"StartGluedStrict",
     kEn,
     1,
     {u"MAIN START;", u" RET", u" END"},
     -1,
     Concat(kS1En, SpecBlock(kEn))},
    {"StartGluedNotStrict", kEn, 0, {u"MAIN START;", u" RET", u" END;"}, 0, {}},
    {"StartBeforeEndInFileOrder",
     kEn,
     1,
     {u"MAIN START;", u" RET", u" END;"},
     -1,
     Concat(kS1En, SpecBlock(kEn))},
    {"StartGluedJapanese",
     kJa,
     1,
     {u"MAIN START;", u" RET", u" END"},
     -1,
     Concat({u"エラー： 1 行目： \"START;\"    START アセンブラ命令 の直後に空白が一個必要です。",
             u"    START ;コメント\u3000のように修正する。"},
            SpecBlock(kJa))},
    {"EndGluedEnglish",
     kEn,
     1,
     {u"MAIN START", u" RET", u" END;x"},
     -1,
     Concat({u"Error: line=3: \"END;\"   ",
             u"    A space is expected at the right side of END assembler instruction.",
             u"    Good!: END ; comment      Error: END; comment"},
            SpecBlock(kEn))},
    // The Japanese END report carries its own explanation instead of the block.
    {"EndGluedJapanese",
     kJa,
     1,
     {u"MAIN START", u" RET", u" END;x"},
     -1,
     {u"エラー： 3 行目： \"END;\"    END アセンブラ命令 の直後に空白が一個必要です。",
      u"    END ;コメント\u3000のように修正する。", u"    --------------------------",
      u"CASL2 の仕様：\u3000言語の仕様 ２．１の（４） によると、",
      u"オペランドをとらない命令(RET, NOP, RPUSH, RPOP,START, END) の直後の右には空白が必要です。",
      u"アセンブラの設定を変更できる。（推奨） メニューバーの「アセンブラ」--> "
      u"「アセンブラの設定」",
      u"--> 6. の項目にチェックマークを外す。", u"(Orvanta の独自仕様)"}},
    {"BlankBeforeCommentPasses", kEn, 1, {u"MAIN START ;x", u" RET", u" END ;y"}, 0, {}},
    // Only the op-code field is read: a comment that quotes the glued forms passes.
    {"CommentQuotingGluedEndPasses",
     kEn,
     1,
     {u"MAIN START ;not START;", u" RET ; END; is next", u" END"},
     0,
     {}},
};

TEST_F(FramesTest, CkStartEndSemiColReportsTheFirstGluedKeyword) {
    for (const auto &c : kSemiColCases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        AppInfo.ClearSpecMsgKazu();
        Load(c.rows);
        SetLang(c.lang);
        BDG.SetRetSemiColonErrorFlag(c.strict);
        // No frames are accepted beforehand, so this check must work from the loaded rows alone.
        EXPECT_EQ(TakePrgOut.CkStartEndSemiCol(BD), c.result);
        EXPECT_EQ(TakePrgOut.MainMsgList, c.lines);
        // A report counts as one error however many lines it takes: the Japanese END report has
        // eight.
        EXPECT_EQ(TakePrgOut.ErrKazu, c.result == 0 ? 0 : 1);
    }
}

// The block is added once per pass, the Japanese END explanation every time.
TEST_F(FramesTest, TheRuleBlockComesOncePerPass) {
    // Both slips are in one file, so the two checks run in one pass and share the count of the
    // rule block.
    Load({u"MAIN START", u" RET;", u" END;"});
    SetLang(kJa);
    BDG.SetRetSemiColonErrorFlag(1);
    ASSERT_TRUE(AcceptFrames());
    EXPECT_EQ(TakePrgOut.CkNoRETAllPrg(), 1);
    // Taken after the RET report, so that the next comparison measures what the END report alone
    // adds.
    const std::size_t afterRet = TakePrgOut.MainMsgList.size();
    EXPECT_EQ(TakePrgOut.CkStartEndSemiCol(BD), -1);
    // Two lines of report and six of explanation. They come although the RET check has run with
    // its strict report in the same pass.
    EXPECT_EQ(TakePrgOut.MainMsgList.size(), afterRet + 8);
    // Empties the list but not the count of the rule block, so the pass goes on.
    TakePrgOut.MainMsgList.clear();
    SetLang(kEn);
    EXPECT_EQ(TakePrgOut.CkStartEndSemiCol(BD), -1);
    // The bare English END report has three lines. More would mean that the block had been printed
    // a second time.
    EXPECT_EQ(TakePrgOut.MainMsgList.size(), 3U);
}

} // namespace
} // namespace orvanta::test
