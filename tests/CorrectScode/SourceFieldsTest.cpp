/*
 * Checks how the fields of a source line are recognised: the op code is looked up, the start of
 * the data block is found, and the operand field is split into slots. The op-code tests send whole
 * programs through FrontPipeline and compare its findings and error total, which can differ from
 * the number of error heads. The start of the data block is read from both CS and BD, which have
 * to agree. The operand tests skip the pipeline: they put the raw field into slot 0 of CS and read
 * slots 1 to 4 and the operand count back.
 */
#include "support/TestSupport.h"

#include "CorrectScode/CorrectScode.h"
#include "CorrectScode/OpcodeTable.h"
#include "foundation/AssemblerOpCodes.h"
#include "foundation/MachineInstructions.h"
#include "foundation/StoreFixture.h"
#include "foundation/TBasicData.h"
#include "support/FrontPipeline.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orvanta {
namespace {

using test::FrontPipeline;
using test::StoreTest;
using test::U;
using Lines = std::vector<std::u16string>;

std::u16string Program(std::u16string_view body) {
    return u"MAIN\tSTART\n" + std::u16string(body) + u"\n\tRET\n\tEND";
}

// The first instruction of the table comes first and the last own op code last, so a new
// instruction moves RPOP by itself.
TEST(OpcodeTable, RecognisesTheInstructionsThenTheOwnOpCodes) {
    // Positions count from 1, which leaves 0 free to mean "not found".
    EXPECT_EQ(OpcodeTable::Find(u"LD"), 1);
    EXPECT_EQ(OpcodeTable::Find(u"RPOP"), instr::MnemonicKazu() + asm_op::InOpFieldKazu());
    // The match is exact, so lower case, a trailing blank and the empty string all fail. START and
    // END are valid in a program but are not in this table, so a caller has to deal with them
    // separately.
    for (const std::u16string_view op : {u"ld", u"START", u"END", u"LD ", u""}) {
        EXPECT_EQ(OpcodeTable::Find(op), 0) << U16ToUtf8(op);
    }
}

// The Japanese text has two error heads and the English one has one, yet both count as a single
// error.
TEST(CkOpCodeField, UnknownOpCodeIsExplainedInTheWindowLanguage) {
    struct Case {
        const char *name;
        bool english;
        Lines findings;
    };
    const Case kCases[] = {
        {"English",
         true,
         {u"Error: line=2: LDD",
          u"    LDD does not match any machine code instruction such as LD, LAD, ADDA.",
          u"    LDD is not either assembler instruction or macro instruction such as RPUSH, IN.",
          u"    An exact description of op-code is required."}},
        {"Japanese",
         false,
         {U("エラー： 2 行目： LDD は、機械語命令 ではない。 "),
          U("エラー： 2 行目： LDD は、アセンブラ命令でもマクロ命令でもない。"),
          U("     正しい 命令語 の記述が必要です。 ")}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        FrontPipeline p(c.english);
        EXPECT_EQ(p.Run(Program(u"\tLDD\tGR1,A")), FrontPipeline::kErrors);
        EXPECT_EQ(p.StoppedAt(), "CkOpCodeField");
        EXPECT_EQ(p.ErrorTotal(), 1);
        EXPECT_EQ(p.Findings(), c.findings);
    }
}

// The limit applies to counted errors, not to faulty lines. A comma after the op code costs two,
// one for the unknown op code and one from the explainer, so two such lines reach four and the
// third one is not reported.
TEST(CkOpCodeField, CauseAnalysisAndTheLimitOfFourErrors) {
    struct Case {
        const char *name;
        std::u16string body;
        int errors;
        int heads; // report lines that begin "Error: line="
    };
    const Case kCases[] = {
        {"FiveUnknownFourReported", u"\tA1\n\tA2\n\tA3\n\tA4\n\tA5", 4, 4},
        // The comma explainer counts its own error.
        {"CommaAfterOpCode", u"\tLD,\tGR1,A", 2, 2},
        {"TwoCommasReachFour", u"\tLD,\tGR1\n\tST,\tGR1\n\tADDA,\tGR1", 4, 4},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        FrontPipeline p;
        p.Run(Program(c.body));
        EXPECT_EQ(p.ErrorTotal(), c.errors);
        const Lines found = p.Findings();
        // Counts heads by their beginning only, because the explainer writes "line=2 'LD,'"
        // without the colon that other messages have.
        EXPECT_EQ(
            std::count_if(found.begin(), found.end(),
                          [](const std::u16string &l) { return l.starts_with(u"Error: line="); }),
            c.heads);
    }
    FrontPipeline p;
    p.Run(Program(u"\tLD,\tGR1,A"));
    const Lines found = p.Findings();
    EXPECT_NE(std::find(found.begin(), found.end(), u"Error: line=2 'LD,' "), found.end());
}

TEST(CkOpCodeField, OpCodeOver18CharactersStopsAtOnceAnywhereInTheFile) {
    struct Case {
        const char *name;
        std::u16string op;
        // Only the first two lines are compared. They are enough to tell the two messages apart,
        // and the second one changes between 18 and 19 characters.
        Lines firstLines;
    };
    const Case kCases[] = {
        {"EighteenIsUnknown",
         u"ABCDEFGHIJKLMNOPQR",
         {u"Error: line=2: ABCDEFGHIJKLMNOPQR",
          u"    ABCDEFGHIJKLMNOPQR does not match any machine code instruction such as LD, LAD, "
          u"ADDA."}},
        {"NineteenIsTooLong",
         u"ABCDEFGHIJKLMNOPQRS",
         {u"Error: line=2: ABCDEFGHIJKLMNOPQRS",
          u"    There does not exist any opcode of which the length is more than 18."}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        FrontPipeline p;
        p.Run(Program(u"\t" + c.op + u"\tGR1"));
        const Lines found = p.Findings();
        // Guards the begin() + 2 below against a report that is too short.
        ASSERT_GE(found.size(), 2u);
        EXPECT_EQ(Lines(found.begin(), found.begin() + 2), c.firstLines);
    }
    // A long op code in the second program stops the first program's step; the message shows
    // its first 19 characters.
    FrontPipeline p;
    p.Run(u"A\tSTART\n\tLDD\n\tRET\n\tEND\nB\tSTART\n\tABCDEFGHIJKLMNOPQRSTUV\n\tRET\n\tEND");
    EXPECT_EQ(p.Findings(), (Lines{u"Error: line=6: ABCDEFGHIJKLMNOPQRS",
                                   u"    There does not exist any opcode of which the length is "
                                   u"more than 18."}));
    EXPECT_EQ(p.ErrorTotal(), 1);
}

TEST(CkOpCodeField, InstructionAfterTheDcDsBlockIsOneErrorWithTheNote) {
    // The same four lines close the message in either language, so they are kept once and appended
    // to both lists.
    const Lines note = {
        U("    C 言語の関数が変数の宣言を先頭にまとめるのと、置く位置は逆ですが同じ考え方で、"
          "データの定義と実行文を分けて書きます。"),
        u"C puts a function's declarations first; here the data come last, but the idea is the "
        u"same:",
        u"the data stand apart from the executable statements.",
        u"Cf. B. W. Kernighan, D. M. Ritchie: The C Programming Language, 2nd ed., p. 9"};
    Lines english = {u"Error: line=4",
                     u"    All of the DC and DS instructions should be declared",
                     u"    between a sequence of machine instructions",
                     u"    and END assembler instruction in a programme.",
                     u"    This is not Spec. of CASL2, but Spec. of Orvanta. ",
                     u"    I believe this Specification makes you improve the readablity",
                     u"    of your source code.",
                     u"//" + std::u16string(29, u'-')};
    english.insert(english.end(), note.begin(), note.end());
    Lines japanese = {U("エラー： 4 行目： "),
                      U("    DC と DS の 非実行文は、ソースコードを読みやすくするために、"),
                      U("    END アセンブラ命令の直前にまとめて記述する。（独自仕様）")};
    japanese.insert(japanese.end(), note.begin(), note.end());
    struct Case {
        const char *name;
        bool english;
        Lines findings;
    };
    for (const Case &c : {Case{"English", true, english}, Case{"Japanese", false, japanese}}) {
        SCOPED_TRACE(c.name);
        FrontPipeline p(c.english);
        EXPECT_EQ(p.Run(u"MAIN\tSTART\n\tLD\tGR1,A\nA\tDC\t1\n\tRET\n\tEND"),
                  FrontPipeline::kErrors);
        EXPECT_EQ(p.Findings(), c.findings);
        EXPECT_EQ(p.ErrorTotal(), 1);
        // The start of the block remains at row 2, the DC row counted from 0, even though the
        // program is rejected.
        EXPECT_EQ(CS.GetDefLine(0), 2);
        EXPECT_EQ(BD.GetDefLine(0), 2);
    }
}

// The block always has a start, because the END row stands in when there is no DC or DS. An empty
// line between DS and DC does not break the block, so the start stays at the DS row.
TEST(CkOpCodeField, DcDsBlockStartsAtTheFirstDcOrDsElseAtEnd) {
    struct Case {
        const char *name;
        std::u16string text;
        int defLine;
    };
    const Case kCases[] = {
        {"NoDcDs", u"MAIN\tSTART\n\tRET\n\tEND", 2},
        {"DsThenDc", u"MAIN\tSTART\n\tRET\nA\tDS\t1\n\nB\tDC\t2\n\tEND", 2},
        {"NothingBetween", u"MAIN\tSTART\n\tEND", 1},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        FrontPipeline p;
        EXPECT_EQ(p.Run(c.text), FrontPipeline::kOk);
        EXPECT_EQ(CS.GetDefLine(0), c.defLine);
        EXPECT_EQ(BD.GetDefLine(0), c.defLine);
    }
}

class ExtractOneOprndTest : public StoreTest {};

// The count stops at 3: whatever follows the third operand goes unsplit into slot 4, so "A,B,C,D,E
// F" leaves "D,E F" there. A comma stays with the operand before it, even when a blank stood
// between them. Commas and blanks inside a literal do not separate.
TEST_F(ExtractOneOprndTest, SplitsTheOperandFieldIntoSlots) {
    struct Case {
        const char *name;
        std::u16string field;
        Lines slots; // 1 to 4
        int kazu;
        int errors;
    };
    const Case kCases[] = {
        {"TwoOperands", u"GR1,A", {u"GR1,", u"A", u"", u""}, 2, 0},
        {"FourthGoesToTheRest", u"A,B,C,D", {u"A,", u"B,", u"C,", u"D"}, 3, 0},
        {"RestKeepsEverything", u"A,B,C,D,E F", {u"A,", u"B,", u"C,", u"D,E F"}, 3, 0},
        {"BlankSeparates", u"GR1 A", {u"GR1", u"A", u"", u""}, 2, 0},
        {"BlankBeforeComma", u"GR1 ,A", {u"GR1,", u"A", u"", u""}, 2, 0},
        {"LiteralWithComma", u"='A,B'", {u"='A,B'", u"", u"", u""}, 1, 0},
        {"LiteralWithDoubledApostrophe", u"='IT''S'", {u"='IT''S'", u"", u"", u""}, 1, 0},
        {"LiteralThenIndex", u"GR1,='A B',GR2", {u"GR1,", u"='A B',", u"GR2", u""}, 3, 0},
        {"Empty", u"", {u"", u"", u"", u""}, 0, 0},
        {"LetterAfterLiteral", u"GR1,='AB'C", {u"GR1,", u"", u"", u""}, 1, 1},
        {"LiteralNotClosed", u"GR1,='IT''", {u"GR1,", u"", u"", u""}, 1, 1},
    };
    SetFrames({{0, 2}});
    // The program covers rows 0 to 2 and its data block starts at row 2, so row 1 is the one
    // instruction row to be split.
    CS.SetDefLine(2, 0);
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        CS.ErrKazu = 0;
        // Fills the slots with old text first, so the test also proves that unused slots are
        // emptied and not just left alone.
        for (int slot = 1; slot <= 4; ++slot)
            CS.SetOprndStr(1, slot, u"old");
        CS.SetOprndStr(1, 0, c.field);
        // The result is 0 even when a literal is badly closed; such a fault shows in ErrKazu. In
        // ='IT'' the last two apostrophes form a doubled one, so the literal never ends. The
        // operand before it is kept and the count stays at 1.
        EXPECT_EQ(CS.CkLiteralMoziConsts(0), 0);
        EXPECT_EQ((Lines{CS.GetOprndStr(1, 1), CS.GetOprndStr(1, 2), CS.GetOprndStr(1, 3),
                         CS.GetOprndStr(1, 4)}),
                  c.slots);
        EXPECT_EQ(CS.GetOprndKazu(1), c.kazu);
        EXPECT_EQ(CS.ErrKazu, c.errors);
    }
}

// The slot number and the read position are passed by reference and carry the progress from one
// call to the next. In "GR1, A" the comma is at index 3 and the blank at 4, so reading goes on at
// 5, and the slot number moves from 1 to 2.
TEST_F(ExtractOneOprndTest, ReportsWhereItStopped) {
    CS.SetOprndStr(1, 0, u"GR1, A");
    int target = 1;
    int write = 0;
    int read = 0;
    EXPECT_EQ(CS.ExtractOneOprnd(1, target, write, read), 0);
    EXPECT_EQ(target, 2);
    EXPECT_EQ(read, 5); // the blank after the comma is skipped
    // The write position belongs to one slot, so it goes back to 0 before the next operand, while
    // the slot number and the read position are carried over.
    write = 0;
    // The result changes from 0 to 1 once the end of the field is reached, and the slot number
    // still moves on to 3.
    EXPECT_EQ(CS.ExtractOneOprnd(1, target, write, read), 1);
    EXPECT_EQ(target, 3);
    EXPECT_EQ(CS.GetOprndStr(1, 2), u"A");
}

} // namespace
} // namespace orvanta
