// The dispatcher: which lines reach a handler, the words of NOP, RET, END and START, and the
// reports of unknown op codes, label-only lines, operands after NOP/RET/END and the labels of
// START and END.

#include "CorrectScode/HandlersTestFixture.h"

#include "CorrectScode/InstructionTable.h"
#include "foundation/MachineInstructions.h"
#include "support/OpCodeText.h"

#include <string>

namespace orvanta::test {
namespace {

using OpCkTest = HandlerTest;

// Assembles whole texts and reads back the words of one line. START alone takes a zero word, while
// START with an entry label becomes a jump to it.
TEST_F(OpCkTest, NoOperandInstructionsAndStartTakeTheirWords) {
    struct Case {
        const char *name;
        std::u16string text;
        int line;
        int firstWord;
        int secondWord; ///< after the operand pass
        int wordKazu;
    };
    // In StartWithEntry the jump fills addresses 0 and 1 and NOP takes 2, so BEGIN lies at 3, the
    // expected second word. End looks at the END row of the frame, which takes no word.
    const Case kCases[] = {
        {"Nop", InFrame(u"\tNOP"), 1, 0x0000, 0, 1},
        {"Ret", InFrame(u"\tRET"), 1, 0x8100, 0, 1},
        {"RetWithComment", InFrame(u"\tRET\t; back"), 1, 0x8100, 0, 1},
        {"End", InFrame(u"\tNOP"), 8, 0, 0, 0},
        {"StartAlone", InFrame(u"\tNOP"), 0, 0x0000, 0, 1},
        {"StartWithEntry", u"MAIN\tSTART\tBEGIN\n\tNOP\nBEGIN\tLAD\tGR1,0\n\tRET\n\tEND", 0, 0x6400,
         3, 2},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // ASSERT leaves the test at once, since the words of a text that did not assemble would
        // only add misleading failures.
        ASSERT_EQ(Assemble(c.text), FrontPipeline::kOk) << DumpLines(CS.MainMsgList);
        EXPECT_EQ(CS.GetFirstWord(c.line), c.firstWord);
        EXPECT_EQ(CS.GetSecondWord(c.line), c.secondWord);
        EXPECT_EQ(CS.GetWordKazu(c.line), c.wordKazu);
        EXPECT_TRUE(opCkMsgs.empty()) << DumpLines(opCkMsgs);
    }
}

// Each instruction of the machine's table that the assembler takes, written in its form, takes
// the table's op code and length: a handler that writes another code, fields or length fails
// here under its op code.
TEST_F(OpCkTest, EveryInstructionOfTheTableAssemblesToItsCodeAndWords) {
    using instr::CheckedFields;
    for (const instr::Instruction &in : instr::kTable) {
        // The table also lists codes the assembler does not produce; no source line could be
        // written for them.
        if (!in.assembled)
            continue;
        SCOPED_TRACE(OpCodeText(in.code));
        // The fields it names decide its form: r,adr / r1,r2 (GR1 and GR2), adr, r, none.
        const bool reg = in.checked == CheckedFields::R || in.checked == CheckedFields::RAndX;
        // The checked fields are the same for r,adr and r1,r2, so the length decides: with one
        // word there is no room for an address, and the second operand must be a register.
        const bool r1r2 = in.checked == CheckedFields::RAndX && in.words == 1;
        std::u16string operand = reg ? u"GR1" : u"";
        // Extends or replaces the operand: fields X give "A", R alone stays "GR1", RAndX gives
        // "GR1,GR2" or "GR1,A", and with no fields it stays empty.
        if (in.checked == CheckedFields::X)
            operand = u"A";
        else if (in.checked == CheckedFields::RAndX)
            operand += r1r2 ? u",GR2" : u",A";
        // Without an operand the tab is left out too, so the line ends right after the op code.
        const std::u16string line =
            u"\t" + std::u16string(in.mnemonic) + (operand.empty() ? u"" : u"\t" + operand);
        // The DC line defines the label A that the address forms refer to; RET keeps it behind the
        // code.
        ASSERT_EQ(Assemble(u"MAIN\tSTART\n" + line + u"\n\tRET\nA\tDC\t5\n\tEND"),
                  FrontPipeline::kOk)
            << DumpLines(CS.MainMsgList);
        // The address forms are written without an index, so their lowest digit is 0. For example
        // LD GR1,A gives 0x1010 and LD GR1,GR2 gives 0x1412.
        EXPECT_EQ(CS.GetFirstWord(1), instr::Word(in.code, reg ? 1 : 0, r1r2 ? 2 : 0));
        EXPECT_EQ(CS.GetWordKazu(1), in.words);
    }
}

// The row indexes are START 0, blank 1, comment 2, RET 3, DC 4, DS 5 and END 6. Of the rows
// checked, only RET may have a word.
TEST_F(OpCkTest, DcDsBlockIsPassedOverAndBlankLinesStaySilent) {
    // A DC line that reached a handler would be an unknown op code; the blank and the comment
    // line take no word and no message.
    ASSERT_EQ(Assemble(u"MAIN\tSTART\n\n; note\n\tRET\nX\tDC\t5\nY\tDS\t2\n\tEND"),
              FrontPipeline::kOk)
        << DumpLines(CS.MainMsgList);
    EXPECT_TRUE(opCkMsgs.empty()) << DumpLines(opCkMsgs);
    EXPECT_EQ(CS.GetWordKazu(1), 0);
    EXPECT_EQ(CS.GetWordKazu(2), 0);
    EXPECT_EQ(CS.GetWordKazu(3), 1);
    EXPECT_EQ(CS.GetWordKazu(6), 0);
}

// The stores are filled by hand to get START at 3 behind END at 1. LDD is no instruction and would
// be reported if it were dispatched, and a dispatched NOP would take a word, so silence and zero
// counts show that no line was reached.
TEST_F(OpCkTest, ProgramWhoseStartFollowsItsEndIsNotDispatched) {
    SrcLineList.Clear();
    CS.Reset();
    CS.SetLang(Language::English);
    CS.SetPrgKazuInFile(1);
    CS.SetStartLine(3, 0);
    CS.SetEndLine(1, 0);
    CS.SetDefLine(1, 0);
    CS.SetOpCodeStr(1, u"LDD");
    CS.SetOpCodeStr(2, u"NOP");
    CS.SetOpCodeStr(3, u"NOP");
    CS.OpCk(0);
    EXPECT_EQ(CS.ErrKazu, 0);
    EXPECT_TRUE(CS.MainMsgList.empty()) << DumpLines(CS.MainMsgList);
    EXPECT_EQ(CS.GetWordKazu(2), 0);
    EXPECT_EQ(CS.GetWordKazu(3), 0);
}

// Compares the whole report of one faulty line, including the extra hint for the old op code EXIT.
// However many lines the report has, it counts as one error.
TEST_F(OpCkTest, LinesWithoutInstructionAreReported) {
    struct Case {
        const char *name;
        std::u16string text;
        bool english;
        std::vector<std::u16string> lines; ///< the whole report
    };
    const std::u16string exitText = u"MAIN\tSTART\n\tNOP\n\tEXIT\n\tEND";
    const std::u16string labelText = u"MAIN\tSTART\n\tNOP\n\tRET\nLOOP\n\tEND";
    const Case kCases[] = {
        {"ExitEnglish",
         exitText,
         kEnglish,
         {u"Error: line=3: EXIT", u"    There does not exist any instruction of EXIT in CASL2.",
          u"    An exact instruction is expected. (5220FAF2)", u"    EXIT is an obsolete opcode.",
          U("    EXIT は平成１２年６月以前の CASL には使われていた。"),
          u"    A new opcode is RET in place of EXIT.",
          u"    Note: There are some differences between an old EXIT and a new RET in function."}},
        {"ExitJapanese",
         exitText,
         kJapanese,
         {U("エラー： 3 行目： EXIT"), U("    EXIT に該当する命令は CASL2 には存在しない。"),
          U("    正しい命令語の記述が必要。 (AA6860E4)"),
          U("    EXIT は平成１２年６月以前の CASL には使われていた。"),
          U("    新しい CASL2 には EXIT は無いので RET を用いる。"),
          U("    古い EXIT と 新しい RET では機能が異なるので注意が必要。")}},
        {"LabelOnlyEnglish",
         labelText,
         kEnglish,
         {u"Error: line=4: LOOP", u"    An opcode is expected at the right side of the label."}},
        {"LabelOnlyJapanese",
         labelText,
         kJapanese,
         {U("エラー： 4 行目： LOOP"), U("    ラベルはあるが命令語の記述がない。"),
          U("    ラベルと共に命令語の記述が必要！ ")}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Assemble(c.text, c.english), FrontPipeline::kErrors);
        EXPECT_EQ(opCkMsgs, c.lines);
        EXPECT_EQ(opCkErrors, 1);
        // The faulty line is at index 2 in the EXIT text and at index 3 in the label text. It must
        // take no word.
        EXPECT_EQ(CS.GetWordKazu(c.text == exitText ? 2 : 3), 0);
    }
}

TEST_F(OpCkTest, UnknownOpCodeWithFullWidthLetterIsExplained) {
    // An op code outside the table reaches the dispatcher only past the op-code step, so the
    // line is set by hand: the report, then the note on the full-width letter.
    SrcLineList.Clear();
    CS.Reset();
    CS.SetLang(Language::English);
    CS.SetPrgKazuInFile(1);
    CS.SetStartLine(0, 0);
    CS.SetEndLine(2, 0);
    CS.SetDefLine(2, 0);
    CS.SetOpCodeStr(0, u"START");
    // The L is full-width and the D is plain, so the text looks like LD but does not match the
    // table.
    CS.SetOpCodeStr(1, U("ＬD"));
    CS.SetOpCodeStr(2, u"END");
    CS.OpCk(0);
    // Guards the indexing up to [3] below: a shorter list ends the test instead of being read past
    // its end.
    ASSERT_GE(CS.MainMsgList.size(), 4u) << DumpLines(CS.MainMsgList);
    EXPECT_EQ(CS.MainMsgList[0], U("Error: line=2: ＬD"));
    EXPECT_EQ(CS.MainMsgList[1], U("    There does not exist any instruction of ＬD in CASL2."));
    // rfind with position 0 can match only at the beginning, so this tests the prefix and leaves
    // the wording of the note open.
    EXPECT_EQ(CS.MainMsgList[3].rfind(u"NOTE: line=2", 0), 0u) << DumpLines(CS.MainMsgList);
    EXPECT_EQ(CS.ErrKazu, 1);
    EXPECT_EQ(CS.NoteKazu, 1);
}

// The operand check is shared by the instructions that take none, so NOP, RET and both macros give
// the same report. They differ in the word count: NOP and RET end with 0 words, while the macros
// keep 14 and 7.
TEST_F(OpCkTest, OperandAfterNoOperandInstructionIsOneError) {
    struct Case {
        const char *name;
        std::u16string line;
        bool english;
        std::vector<std::u16string> lines;
        int wordKazu;
    };
    // One list serves four cases because the text names the stray operand and the whole group of
    // instructions, not the one on the line.
    const std::vector<std::u16string> retEn = {
        u"Error: line=2: X",
        u"    X : Is this a comment?",
        u"    (NOP, RPUSH, RPOP, RET, END): Each of these instructions needs no operand.",
        u"    When you write a comment, more than one space and a semicolon are expected",
        u"    between the instruction code and the comment.",
        u"    (Spec. of CASL2: 2.1 (4) Table column 3)"};
    const Case kCases[] = {
        {"RetEnglish", u"\tRET\tX", kEnglish, retEn, 0},
        {"RetJapanese",
         u"\tRET\tX",
         kJapanese,
         {U("エラー： 2 行目： X"),
          U("    オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右の"),
          U("    コメントの前には　必ず ひとつ以上の空白とセミコロン； が必要。"),
          U("    CASL2 の仕様２．１の（４）表の３行目")},
         0},
        {"Nop", u"\tNOP\tX", kEnglish, retEn, 0},
        // The macro keeps its word count whatever the operand check finds.
        {"Rpush", u"\tRPUSH\tX", kEnglish, retEn, 14},
        {"Rpop", u"\tRPOP\tX", kEnglish, retEn, 7},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Assemble(InFrame(c.line), c.english), FrontPipeline::kErrors);
        EXPECT_EQ(opCkMsgs, c.lines);
        EXPECT_EQ(opCkErrors, 1);
        EXPECT_EQ(CS.GetWordKazu(kLine), c.wordKazu);
    }
}

// Calls StartEnd directly on the stores that an assembly has filled. The first English case also
// has a label at END, yet only START is reported, so the check stops at its first finding.
TEST_F(OpCkTest, StartNeedsLabelAndEndTakesNone) {
    struct Case {
        const char *name;
        std::u16string text;
        bool english;
        // Also the expected error count, since a program gives at most one error here.
        int result;
        std::vector<std::u16string> lines;
    };
    const Case kCases[] = {
        {"StartWithoutLabelEnglish",
         u"\tSTART\n\tRET\nX\tEND",
         kEnglish,
         1,
         {u"Error: line=1: A label is needed at the left side of the START assembler "
          u"instruction. "}},
        {"StartWithoutLabelJapanese",
         u"\tSTART\n\tRET\n\tEND",
         kJapanese,
         1,
         {U("エラー： 1 行目：  START アセンブラ命令の左にラベルが必要である。")}},
        {"EndWithLabelEnglish",
         u"MAIN\tSTART\n\tNOP\n\tNOP\n\tRET\nX\tEND",
         kEnglish,
         1,
         {u"Error: line=5",
          u"    A label is found at the left side of the END assembler instruction. ",
          u"    A label is not needed at the left side of END instruction. ",
          U("    Spec. of CASL2:　2.2 Instruction Types")}},
        {"EndWithLabelJapanese",
         u"MAIN\tSTART\n\tRET\nX\tEND",
         kJapanese,
         1,
         {U("エラー： 3 行目： "), U("    END アセンブラ命令の左にラベルがある。"),
          U("    END アセンブラ命令はその左にラベルをとらない。"),
          U("    CASL2 の仕様：　2.2 命令の種類")}},
        {"Framed", u"MAIN\tSTART\n\tRET\n\tEND", kEnglish, 0, {}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        Assemble(c.text, c.english, false);
        // Clears what the assembly itself reported, so that only the messages and errors of the
        // direct call are compared.
        CS.MainMsgList.clear();
        CS.ErrKazu = 0;
        EXPECT_EQ(CS.StartEnd(0, BD), c.result);
        EXPECT_EQ(CS.MainMsgList, c.lines);
        EXPECT_EQ(CS.ErrKazu, c.result);
    }
}

// Find returns null unless the text is an exact entry: other case, a trailing blank and empty text
// all fail. DC and DS are missing as well, because they are handled outside the dispatcher.
TEST(InstructionTable, MatchIsExactAndCaseSensitive) {
    EXPECT_NE(InstructionTable::Find(u"LD"), nullptr);
    for (std::u16string_view op : {u"EXIT", u"DC", u"DS", u"ld", u"LD ", u""})
        EXPECT_EQ(InstructionTable::Find(op), nullptr) << U16ToUtf8(op);
}

} // namespace
} // namespace orvanta::test
