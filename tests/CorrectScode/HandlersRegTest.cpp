// Register-operand instructions: the two forms of LD and its kin, ST, LAD and the shifts, the
// display text of an r1,r2 line and the report of a missing second operand.

#include "CorrectScode/HandlersTestFixture.h"

#include "CorrectScode/CorrectScode_HandlerForms.h"
#include "foundation/MachineInstructions.h"

namespace orvanta::test {
namespace {

using HandlersRegTest = HandlerTest;

// A line and its expected first word, which packs the op code into the high byte and the two
// registers into the low one: LD GR1,GR2 is 0x14 followed by 1 and 2.
struct WordCase {
    const char *name;
    std::u16string line;
    int firstWord;
    int wordKazu;
};

// The registers take one hex digit each, r1 before r2. Pairs with unequal numbers catch a swap:
// CPL GR6,GR5 must give 0x4565, not 0x4556.
TEST_F(HandlersRegTest, RegisterFormTakesOneWord) {
    const WordCase kCases[] = {
        {"Ld", u"\tLD\tGR1,GR2", 0x1412, 1},     {"Xor", u"\tXOR\tGR7,GR0", 0x3670, 1},
        {"Adda", u"\tADDA\tGR3,GR4", 0x2434, 1}, {"Suba", u"\tSUBA\tGR1,GR2", 0x2512, 1},
        {"Addl", u"\tADDL\tGR1,GR2", 0x2612, 1}, {"Subl", u"\tSUBL\tGR1,GR2", 0x2712, 1},
        {"And", u"\tAND\tGR1,GR2", 0x3412, 1},   {"Or", u"\tOR\tGR1,GR2", 0x3512, 1},
        {"Cpa", u"\tCPA\tGR1,GR2", 0x4412, 1},   {"Cpl", u"\tCPL\tGR6,GR5", 0x4565, 1},
    };
    for (const WordCase &c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Assemble(InFrame(c.line)), FrontPipeline::kOk) << DumpLines(CS.MainMsgList);
        EXPECT_EQ(CS.GetFirstWord(kLine), c.firstWord);
        EXPECT_EQ(CS.GetWordKazu(kLine), c.wordKazu);
        // With both operands packed into the first word there is no address, so the second word
        // must stay at zero even after the operand pass has run.
        EXPECT_EQ(CS.GetSecondWord(kLine), 0);
    }
}

// Here the last digit of the first word is the index register, 0 when there is none: CPL
// GR7,BUF,GR1 gives 0x4171. For instructions that have both forms the op code differs too, as LD
// shows with 0x10 here and 0x14 for a register pair.
TEST_F(HandlersRegTest, AddressFormTakesTwoWords) {
    struct Case {
        const char *name;
        std::u16string line;
        int firstWord;
        int secondWord; ///< after the operand pass
    };
    // With a two-word line LOOP is at 1 + 2 + 1 = 4, BEGIN at 5 and BUF at 6.
    const int buf = BufAdr(2);
    // Second operands may be labels, decimal numbers or hex constants, so #000F must arrive as 15.
    // SUB is a separate program, not a label of MAIN; the case expects its address word to be 0 at
    // this stage, with no message from the dispatcher.
    const Case kCases[] = {
        {"Ld", u"\tLD\tGR1,BUF", 0x1010, buf},
        {"LdIndexed", u"\tLD\tGR1,BUF,GR2", 0x1012, buf},
        {"CplIndexed", u"\tCPL\tGR7,BUF,GR1", 0x4171, buf},
        {"St", u"\tST\tGR1,BUF", 0x1110, buf},
        {"Lad", u"\tLAD\tGR2,5,GR3", 0x1223, 5},
        {"LadOtherProgram", u"\tLAD\tGR1,SUB", 0x1210, 0},
        {"Sla", u"\tSLA\tGR1,2", 0x5010, 2},
        {"Sra", u"\tSRA\tGR1,1", 0x5110, 1},
        {"Sll", u"\tSLL\tGR2,3,GR4", 0x5224, 3},
        {"Srl", u"\tSRL\tGR0,#000F", 0x5300, 15},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Assemble(InFrame(c.line)), FrontPipeline::kOk) << DumpLines(CS.MainMsgList);
        EXPECT_EQ(CS.GetFirstWord(kLine), c.firstWord);
        EXPECT_EQ(CS.GetWordKazu(kLine), 2);
        EXPECT_EQ(CS.GetSecondWord(kLine), c.secondWord);
        EXPECT_TRUE(opCkMsgs.empty()) << DumpLines(opCkMsgs);
    }
}

// A register pair replaces its display entry with the line's text, parts joined by single blanks
// and the comment dropped. Without a label the text starts with a blank. An address line keeps the
// one blank that Assemble put there beforehand.
TEST_F(HandlersRegTest, RegisterFormLeavesItsTextForTheDisplay) {
    struct Case {
        const char *name;
        std::u16string text;
        int line;
        std::u16string display;
    };
    const Case kCases[] = {
        {"NoLabel", InFrame(u"\tLD\tGR1,GR2"), 1, u" LD GR1,GR2"},
        {"LabelAndComment", u"MAIN\tSTART\nLOOP\tADDA\tGR1,GR2 ;x\n\tRET\n\tEND", 1,
         u"LOOP ADDA GR1,GR2"},
        {"AddressFormKeepsBlank", InFrame(u"\tLD\tGR1,BUF"), 1, u" "},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Assemble(c.text), FrontPipeline::kOk) << DumpLines(CS.MainMsgList);
        ASSERT_TRUE(SrcLineList.HasLine(c.line));
        EXPECT_EQ(SrcLineList.GetLine(c.line), c.display);
    }
}

TEST_F(HandlersRegTest, RegisterFormWithoutDisplayEntryStillAssembles) {
    // The display list may hold fewer entries than lines; the words do not depend on it.
    CS.Reset();
    CS.SetLang(Language::English);
    SrcLineList.FillBlanks(1);
    CS.SetOpCodeStr(1, u"LD");
    // The handler is called without the pipeline, so the test fills the operand slots itself: 0
    // holds the whole text, 1 the first operand with its comma, 2 the second operand.
    CS.SetOprndStr(1, 0, u"GR1,GR2");
    CS.SetOprndStr(1, 1, u"GR1,");
    CS.SetOprndStr(1, 2, u"GR2");
    EXPECT_EQ(CS.ld1(1), 0);
    EXPECT_EQ(CS.GetFirstWord(1), 0x1412);
    // The handler must skip the display text rather than add an entry for it.
    EXPECT_EQ(SrcLineList.GetCount(), 1);
}

// Three ways to fail at the first operand: GR8 lies beyond GR0 to GR7, X is no register at all,
// and GR1 without its comma is not accepted. The handler must stop before it stores anything, so
// both the first word and the word count stay 0.
TEST_F(HandlersRegTest, FirstOperandNotARegisterStopsTheHandler) {
    for (std::u16string_view line : {u"\tLD\tGR8,BUF", u"\tSLA\tX,1", u"\tLAD\tGR1 BUF"}) {
        SCOPED_TRACE(U16ToUtf8(line));
        EXPECT_EQ(Assemble(InFrame(line)), FrontPipeline::kErrors);
        EXPECT_GE(opCkErrors, 1);
        EXPECT_EQ(CS.GetFirstWord(kLine), 0);
        EXPECT_EQ(CS.GetWordKazu(kLine), 0);
    }
}

// ST, LAD and the shifts have no r1,r2 form. A register as second operand gives exactly one error
// and leaves the word count at 0, so the line takes up no space. The case with a trailing comment
// checks that the text after the blank does not hide the register.
TEST_F(HandlersRegTest, RegisterWhereOnlyAddressIsAllowedIsOneError) {
    struct Case {
        const char *name;
        std::u16string line;
        std::u16string m;
    };
    const Case kCases[] = {
        {"Sla", u"\tSLA\tGR1,GR2", u"SLA"},
        {"St", u"\tST\tGR1,GR2", u"ST"},
        {"StBeforeComment", u"\tST\tGR1,GR2 ;save", u"ST"},
        {"Lad", u"\tLAD\tGR1,GR3", u"LAD"},
        {"Srl", u"\tSRL\tGR4,GR7", u"SRL"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Assemble(InFrame(c.line)), FrontPipeline::kErrors);
        EXPECT_EQ(opCkErrors, 1) << DumpLines(opCkMsgs);
        EXPECT_EQ(CS.GetWordKazu(kLine), 0);
        ASSERT_FALSE(opCkMsgs.empty());
        EXPECT_EQ(opCkMsgs[0], u"Error: line=2");
        EXPECT_TRUE(HasLines(
            opCkMsgs, {u"    " + c.m + u" does not take a format of \"" + c.m + u" r1,r2\"."}))
            << DumpLines(opCkMsgs);
    }
}

// GR9 is outside GR0 to GR7, so it can be a label name and earns a warning where GR3 would be an
// error. The operand pass is switched off because the frame defines no label GR9 to resolve; for
// the same reason the second word is not checked.
TEST_F(HandlersRegTest, LadWarnsThatGr9IsALabel) {
    Assemble(InFrame(u"\tLAD\tGR1,GR9"), kEnglish, false);
    EXPECT_EQ(opCkWarnings, 1) << DumpLines(opCkMsgs);
    EXPECT_EQ(opCkErrors, 0) << DumpLines(opCkMsgs);
    ASSERT_FALSE(opCkMsgs.empty());
    EXPECT_EQ(opCkMsgs[0], u"Warning: line=2: GR9");
    // GR9 goes on as an address: the LAD word and two words.
    EXPECT_EQ(CS.GetFirstWord(kLine), 0x1210);
    EXPECT_EQ(CS.GetWordKazu(kLine), 2);
}

// Both errors arise within the instruction step, as opCkErrors does not count the operand pass.
// The handler's own report must come first; the lines of the second error follow it and are not
// compared. The wording differs by instruction and by language, hence the separate cases.
TEST_F(HandlersRegTest, MissingSecondOperandIsTwoErrors) {
    struct Case {
        const char *name;
        std::u16string line;
        bool english;
        std::vector<std::u16string> handlerLines; ///< the handler's report, first in the list
    };
    const Case kCases[] = {
        {"LdEnglish",
         u"\tLD\tGR1,",
         kEnglish,
         {u"Error: line=2: LD", u"    The 2nd operand is expected,"}},
        {"LdJapanese",
         u"\tLD\tGR1,",
         kJapanese,
         {U("エラー： 2 行目： "), U("    ロード LD の第２オペランドが必要です。")}},
        {"AddaEnglish",
         u"\tADDA\tGR1,",
         kEnglish,
         {u"Error: line=2", u" : The 2nd operand is expected."}},
        {"SubaJapanese",
         u"\tSUBA\tGR1,",
         kJapanese,
         {U("エラー： 2 行目： "), U("    算術減算 SUBA の第２オペランド         "
                                     "（レジスター名又はアドレス名（ラベル））が必要")}},
        {"XorEnglish",
         u"\tXOR\tGR1,",
         kEnglish,
         {u"Error: line=2: XOR", u"    The 2nd operand is expected."}},
        {"StEnglish",
         u"\tST\tGR1,",
         kEnglish,
         {u"Error: line=2", u"    The 2nd operand is expected."}},
        {"SrlJapanese",
         u"\tSRL\tGR1,",
         kJapanese,
         {U("エラー： 2 行目： "),
          U("    論理右シフト SRL する第２オペランド（ビット数を示す）の記述が必要です。")}},
        {"LadJapanese",
         u"\tLAD\tGR1,",
         kJapanese,
         {U("エラー： 2 行目： "), U("    LAD の第２オペランドの記述が必要です。")}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Assemble(InFrame(c.line), c.english), FrontPipeline::kErrors);
        EXPECT_EQ(opCkErrors, 2) << DumpLines(opCkMsgs);
        // The list must be longer than the handler's report, because a second error follows. This
        // also keeps the iterator range below within bounds, so it has to be an ASSERT and not an
        // EXPECT.
        ASSERT_GT(opCkMsgs.size(), c.handlerLines.size()) << DumpLines(opCkMsgs);
        EXPECT_EQ(std::vector<std::u16string>(opCkMsgs.begin(),
                                              opCkMsgs.begin() +
                                                  static_cast<long>(c.handlerLines.size())),
                  c.handlerLines);
    }
}

// The operand pass is left out because GR2 would be looked up as a label there, and the frame has
// none of that name.
TEST_F(HandlersRegTest, RegisterFollowedByIndexIsTakenAsAddress) {
    // GR2 with its comma is four characters: not the r1,r2 form, so the address form runs and
    // the third operand becomes the index.
    Assemble(InFrame(u"\tADDA\tGR1,GR2,GR3"), kEnglish, false);
    EXPECT_TRUE(opCkMsgs.empty()) << DumpLines(opCkMsgs);
    // 0x20 is ADDA's address form, then r1 = 1 and index = 3. The register form would have started
    // with 0x24.
    EXPECT_EQ(CS.GetFirstWord(kLine), 0x2013);
    EXPECT_EQ(CS.GetWordKazu(kLine), 2);
    // An untouched blank is further proof that the register form did not run, since that form
    // writes the line's text here.
    EXPECT_EQ(SrcLineList.GetLine(kLine), u" ");
}

// The r1,r2-only form a new instruction's handler calls, each case with the op code it is called
// with (a new r1,r2-only instruction adds its rows; LD's r1,r2 code stands in for one): a
// register pair is its one word; anything else is that word without r2 and the missing-operand
// report, one error.
TEST_F(HandlersRegTest, RegisterOnlyFormTakesAPairOrReportsTheMissingRegister) {
    struct Case {
        const char *name;
        int code; ///< the r1,r2 op code the form is called with
        std::u16string line;
        int result;
        int firstWord;
        std::vector<std::u16string> report;
    };
    const Case kCases[] = {
        {"Pair", op_code::kLdReg, u"\tLD\tGR3,GR4", 0, 0x1434, {}},
        {"Address",
         op_code::kLdReg,
         u"\tLD\tGR3,BUF",
         1,
         0x1430,
         {u"Error: line=2: LD", u"    The 2nd operand is expected,"}},
        {"Empty",
         op_code::kLdReg,
         u"\tLD\tGR3,",
         1,
         0x1430,
         {u"Error: line=2: LD", u"    The 2nd operand is expected,"}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // The pipeline is set up by hand instead of through Assemble, because RegFormOnly has to
        // take the place of the dispatcher. The blanks for the display list must still be filled
        // in first.
        FrontPipeline pipeline(kEnglish);
        pipeline.reportAtEnd = false;
        SrcLineList.FillBlanks(static_cast<int>(FrontPipeline::Lines(InFrame(c.line)).size()));
        // Results are 0 or 1 in the cases, so -1 makes the test fail if the step never runs.
        int result = -1;
        std::size_t before = 0;
        int errors = -1;
        // Once, for the first program, which holds the line.
        pipeline.stepsAfterSplit = {[&](int i) {
            if (i != 0)
                return;
            // Taken inside the step, after the front of the pass, so that messages and errors from
            // earlier stages do not count as the form's own.
            before = CS.MainMsgList.size();
            const int errorsBefore = CS.ErrKazu;
            result = handlers::RegFormOnly(CS, kLine, c.code);
            errors = CS.ErrKazu - errorsBefore;
        }};
        pipeline.Run(InFrame(c.line));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(errors, c.result); // one report, one error
        EXPECT_EQ(CS.GetFirstWord(kLine), c.firstWord);
        // The count is 1 even when the second register is missing, unlike a bad first operand,
        // which leaves it at 0. Later addresses therefore do not shift because of this error.
        EXPECT_EQ(CS.GetWordKazu(kLine), 1);
        const std::vector<std::u16string> report(CS.MainMsgList.begin() + static_cast<long>(before),
                                                 CS.MainMsgList.end());
        EXPECT_EQ(report, c.report) << DumpLines(CS.MainMsgList);
    }
}

} // namespace
} // namespace orvanta::test
