/*
 * Checks how source rows are tidied before their operands are examined: blanks are dropped,
 * comments are cut, and literals keep their text. Some tests send a whole program through
 * FrontPipeline and look at the step where it stopped and at its report. The fixture tests write
 * rows straight into BD and call single editing steps in order. BD holds the row text, while CS
 * holds the operand slots, messages and error count; both are shared objects, so their contents
 * must be set up again before each program. Rows are counted from 0, but messages number lines
 * from 1.
 */
#include "support/TestSupport.h"

#include "CorrectScode/CorrectScode.h"
#include "foundation/StoreFixture.h"
#include "foundation/TBasicData.h"
#include "support/FrontPipeline.h"

#include <string>
#include <vector>

namespace orvanta {
namespace {

using test::FrontPipeline;
using test::U;
using Lines = std::vector<std::u16string>;

// The row text and the slots are compared side by side because they may differ. Row 3 keeps the
// blank in "GR1 ,A", while its first slot holds "GR1,". A blank in front of a cut comment also
// stays in the row, as " LD GR1,A " shows, and does not add an operand.
TEST(SourceEdits, LineEditsLeaveOneBlankBetweenFieldsAndKeepLiteralsWhole) {
    FrontPipeline p;
    ASSERT_EQ(p.Run(u"MAIN\tSTART\n"
                    u"\tLD\tGR1,= #0010\n"
                    u"\tLAD\tGR1,= - 5\n"
                    u"\tLD\tGR1 ,  A\n"
                    u"\tLD\tGR1,A ;x\n"
                    u"\tRET\n"
                    u"S\tDC\t'A;B' ;c\n"
                    u"\tEND ;e"),
              FrontPipeline::kOk);
    struct Case {
        int line;
        std::u16string row;
        Lines slots; // 1 to 3
        // Number of operands found. The DC row has 0 and empty slots although it carries a
        // constant, and its comment is still in place as well.
        int kazu;
    };
    const Case kCases[] = {
        {1, u" LD GR1,=#0010", {u"GR1,", u"=#0010", u""}, 2},
        {2, u" LAD GR1,=-5", {u"GR1,", u"=-5", u""}, 2},
        {3, u" LD GR1 ,A", {u"GR1,", u"A", u""}, 2},
        {4, u" LD GR1,A ", {u"GR1,", u"A", u""}, 2},
        {6, u"S DC 'A;B' ;c", {u"", u"", u""}, 0},
        {7, u" END ", {u"", u"", u""}, 0},
    };
    for (const Case &c : kCases) {
        // Adds 1 so that a failure names the line as the messages do.
        SCOPED_TRACE(c.line + 1);
        EXPECT_EQ(BD.GetPSc4(c.line), c.row);
        EXPECT_EQ((Lines{CS.GetOprndStr(c.line, 1), CS.GetOprndStr(c.line, 2),
                         CS.GetOprndStr(c.line, 3)}),
                  c.slots);
        EXPECT_EQ(CS.GetOprndKazu(c.line), c.kazu);
    }
}

TEST(SourceEdits, BlankAfterSharpIsOneErrorPerLineAndTheLineStays) {
    struct Case {
        const char *name;
        bool english;
        Lines findings;
    };
    const Case kCases[] = {
        {"English",
         true,
         {u"Error: line=2:  LD GR1,=# 0010",
          u"    A space is found just after #. The # is a prefix of hexadecimal number.",
          u"    Remove off a space between # and the hexadecimal number.",
          u"Error: line=3:  ADDA GR1,=#\t1",
          u"    A space is found just after #. The # is a prefix of hexadecimal number.",
          u"    Remove off a space between # and the hexadecimal number."}},
        {"Japanese",
         false,
         {U("エラー： 2 行目： :   LD GR1,=# 0010"),
          U("    １６進数を表す記号 # の直後に空白がある。"),
          U("    # と１６進数数字の間にある空白を取り除くこと。"),
          U("エラー： 3 行目： :   ADDA GR1,=#\t1"),
          U("    １６進数を表す記号 # の直後に空白がある。"),
          U("    # と１６進数数字の間にある空白を取り除くこと。")}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        FrontPipeline p(c.english);
        EXPECT_EQ(p.Run(u"MAIN\tSTART\n\tLD\tGR1,=# 0010\n\tADDA\tGR1,=#\t1\n\tRET\n\tEND"),
                  FrontPipeline::kErrors);
        // Each finding takes three lines of text but counts once, so two faulty lines give six
        // lines and a total of 2.
        EXPECT_EQ(p.ErrorTotal(), 2);
        EXPECT_EQ(p.StoppedAt(), "EditLiteralAndSharp");
        EXPECT_EQ(p.Findings(), c.findings);
        EXPECT_EQ(BD.GetPSc4(1), u" LD GR1,=# 0010");
    }
}

/// One program in BD's rows, START on the first row and END on the last, without DC or DS.
class SourceEditsTest : public test::StoreTest {
protected:
    // Needs at least the START and END rows, because the last index n - 1 is used both as the end
    // of the single program and as the start of its data block.
    static void SetProgram(const Lines &rows) {
        const int n = static_cast<int>(rows.size());
        for (int k = 0; k < n; ++k)
            BD.SetPSc4(k, rows[static_cast<std::size_t>(k)]);
        BD.SetLineKazu(n);
        SetFrames({{0, n - 1}});
        // Without DC or DS the data block is taken to start at the END row. A test that does have
        // DC rows must set this again after the call.
        CS.SetDefLine(n - 1, 0);
    }
};

// One blank goes per comma or sign, not the whole run. In " LD GR2, ='A, B' ,  A " the first comma
// loses its blank, the comma inside the literal is left alone, and the last comma keeps one of its
// two blanks.
TEST_F(SourceEditsTest, EditOprndFieldDropsOneBlankAfterCommasAndSigns) {
    struct Case {
        const char *name;
        std::u16string row;
        std::u16string edited;
    };
    const Case kCases[] = {
        {"BlankAfterComma", u" LD GR1, A", u" LD GR1,A"},
        {"BlankBeforeCommaStays", u" LD GR1 , A", u" LD GR1 ,A"},
        {"BlankAfterSign", u" LAD GR1,- 5", u" LAD GR1,-5"},
        {"OneOfTwoBlanksAfterLiteral", u" LD GR2, ='A, B' ,  A ", u" LD GR2,='A, B' , A "},
        {"SemicolonInsideLiteralStays", u" LD GR1,='A;B', X", u" LD GR1,='A;B',X"},
        {"SemicolonAfterLiteralEndsTheLine", u" LD GR1,='A'';B' ;c", u" LD GR1,='A'';B' "},
        {"UnclosedLiteralStays", u" LD GR1, ='AB, C", u" LD GR1,='AB, C"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        SetProgram({u"MAIN START", c.row, u" END"});
        // The result is 0 for the unclosed literal too, so it cannot be used to detect one.
        EXPECT_EQ(CS.EditOprndField(0, BD), 0);
        EXPECT_EQ(BD.GetPSc4(1), c.edited);
    }
}

TEST_F(SourceEditsTest, BadlyClosedLiteralIsOneErrorOfTheSplit) {
    struct Case {
        const char *name;
        int lang;
        std::u16string row;
        Lines msgs;
    };
    const Case kCases[] = {
        {"LetterAfterClosingApostrophe",
         1,
         u" LD GR1,='AB'C",
         {u"Error: line=2", u"    The literal character string constant is not correctly closed.",
          u"    A character string constant starts with an apostrophe and ends with one more "
          u"apostrophe.",
          u"    A character string constant is enclosed with a pair of apostorphe marks('') "
          u"showing the begininng and end."}},
        {"LetterAfterClosingApostropheJapanese",
         0,
         u" LD GR1,='AB'C",
         {U("エラー： 2 行目： "), U("    *リテラル文字定数が正しく閉じていない。"),
          U("    文字定数はアポストロフィで前後を囲む。")}},
        // The line edit explains it without counting; the split counts it.
        {"NoClosingApostrophe",
         1,
         u" LD GR1,='AB",
         {u"Error: line=2", u"    The literal character string constant is not correctly closed. ",
          u"    The both ends of a character string constant should be enclosed by an "
          u"apostrophe. ",
          u"    For example, ='ABC'", u"Error: line=2",
          u"    The literal character string constant is not correctly closed."}},
        {"NoClosingApostropheJapanese",
         0,
         u" LD GR1,='AB",
         {U("エラー： 2 行目： "), U("    リテラル文字定数が正しく閉じていない。"),
          U("    文字定数は文字列の両側をアポストロフィで囲む。"), U("    たとえば、 ='ABC'"),
          U("エラー： 2 行目： "), U("    リテラル文字定数が正しく閉じていない。")}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // Messages and the error count are compared as totals, so each row starts from empty
        // stores. The language is chosen afterwards, as the rows alternate between English and
        // Japanese.
        ResetStores();
        CS.SetLang(LanguageOf(c.lang));
        SetProgram({u"MAIN START", c.row, u" RET", u" END"});
        // The order matters: the edit works on the row text, the extraction takes the operand
        // field out of that row, and the last call splits the field into slots. The expected
        // messages follow the same order.
        CS.EditOprndField(0, BD);
        CS.ExtractOprndField(0, BD);
        CS.CkLiteralMoziConsts(0);
        EXPECT_EQ(CS.MainMsgList, c.msgs);
        EXPECT_EQ(CS.ErrKazu, 1);
        // The operand split before the literal stays.
        EXPECT_EQ(CS.GetOprndStr(1, 1), u"GR1,");
        EXPECT_EQ(CS.GetOprndKazu(1), 1);
    }
}

// Above the data block a row is cut at its first semicolon, quotes or not, so ='A;B' becomes ='A.
// Inside the block, the row with 'A;B' stays whole, its comment included. "Y DC 1 ;'c'" is still
// cut, because its apostrophes come after the semicolon.
TEST_F(SourceEditsTest, CutCommentsKeepsCharacterConstantsOfTheDcBlock) {
    SetProgram({u"MAIN START ;a", u" LD GR1,='A;B' ;c", u" RET;", u"X DC 'A;B' ;c", u"Y DC 1 ;'c'",
                u" END ;'e'"});
    // Moves the start of the data block from the END row, where SetProgram put it, to the first DC
    // row.
    CS.SetDefLine(3, 0);
    CS.CutComments(0, BD);
    Lines rows;
    for (int k = 0; k < 6; ++k)
        rows.push_back(BD.GetPSc4(k));
    EXPECT_EQ(rows, (Lines{u"MAIN START ", u" LD GR1,='A", u" RET", u"X DC 'A;B' ;c", u"Y DC 1 ",
                           u" END "}));
}

TEST(SourceEdits, FirstPaintRoadCutsLongLinesWithANote) {
    FrontPipeline p;
    // The line has 116 characters: 6 up to and including the semicolon, then 110 of comment. The
    // instruction itself is short, so cutting the line loses no code.
    const std::u16string longComment = u"\tRET\t;" + std::u16string(110, u'c');
    EXPECT_EQ(p.Run(u"MAIN\tSTART\n" + longComment + u"\n\tEND", FrontPipeline::Road::FirstPaint),
              FrontPipeline::kOk);
    // The note comes first in the report, and the run still ends as successful.
    EXPECT_EQ(p.Report()[0], u"NOTE: line=2: ");
    EXPECT_EQ(BD.GetPSc4(1), u" RET ");
}

TEST(SourceEdits, EmptyEditorIsReportedAsAnEmptySource) {
    FrontPipeline p;
    EXPECT_EQ(p.RunLines({}), FrontPipeline::kErrors);
    EXPECT_EQ(p.StoppedAt(), "CopyLinesToBD");
    const Lines &report = p.Report();
    // Has to be a fatal check, since begin() + 5 on a shorter report would be undefined.
    ASSERT_GE(report.size(), 5u);
    EXPECT_EQ(Lines(report.begin(), report.begin() + 5),
              (Lines{u"The assembler is ready to go! ", u"", u"Error: The editor is empty. ", u"",
                     u"1 error is detected."}));
}

TEST(SourceEdits, TooManyLinesAreReportedAsAnError) {
    FrontPipeline p;
    std::u16string text = u"MAIN\tSTART";
    // 329 instructions plus START and END make the 331 lines that the report quotes.
    for (int k = 0; k < 329; ++k)
        text += u"\n\tNOP";
    text += u"\n\tEND";
    EXPECT_EQ(p.Run(text), FrontPipeline::kErrors);
    EXPECT_EQ(p.StoppedAt(), "FileIn");
    const Lines &report = p.Report();
    // Stops the test here on a short report, because index 5 is read below.
    ASSERT_GE(report.size(), 6u);
    EXPECT_EQ(report[1], u"331 lines are detected in the text");
    EXPECT_EQ(report[5], u"1 error is detected.");
}

} // namespace
} // namespace orvanta
