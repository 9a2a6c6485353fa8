// Address-operand instructions: the jumps, PUSH, CALL, SVC and POP, the internal line when the
// address parser leaves the word count short, and the SVC warning.

#include "CorrectScode/HandlersTestFixture.h"

#include "foundation/MachineInstructions.h"

#include <set>
#include <string_view>

namespace orvanta::test {
namespace {

using HandlersAdrTest = HandlerTest;

// Runs the correct form of each instruction through the frame and checks its words and their
// number.
TEST_F(HandlersAdrTest, AddressInstructionsTakeTheirWords) {
    struct Case {
        const char *name;
        std::u16string line;
        // The high byte is the operation and the last hex digit the index register: JOV with GR1
        // is 0x6601 and JUMP with GR3 is 0x6403. POP puts its register one digit higher, so GR5
        // gives 0x7150.
        int firstWord;
        int wordKazu;
        int secondWord; ///< after the operand pass
    };
    const int loop = LoopAdr(2);
    // A second word of 0 has different causes: PUSH has 0 as its operand, CALL names another
    // program, and POP is one word long.
    const Case kCases[] = {
        {"Jpl", u"\tJPL\tLOOP", 0x6500, 2, loop},
        {"JovIndexed", u"\tJOV\tLOOP,GR1", 0x6601, 2, loop},
        {"JumpIndexed", u"\tJUMP\tTABLE,GR3", 0x6403, 2, LenAdr(2) + 1},
        {"Jmi", u"\tJMI\tLOOP", 0x6100, 2, loop},
        {"Jnz", u"\tJNZ\tLOOP", 0x6200, 2, loop},
        {"Jze", u"\tJZE\tLOOP", 0x6300, 2, loop},
        {"Push", u"\tPUSH\t0,GR7", 0x7007, 2, 0},
        {"CallOtherProgram", u"\tCALL\tSUB", 0x8000, 2, 0},
        {"Pop", u"\tPOP\tGR5", 0x7150, 1, 0},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // A failed run leaves nothing worth comparing, so the test ends here instead of adding
        // failures from stale words.
        ASSERT_EQ(Assemble(InFrame(c.line)), FrontPipeline::kOk) << DumpLines(CS.MainMsgList);
        EXPECT_EQ(CS.GetFirstWord(kLine), c.firstWord);
        EXPECT_EQ(CS.GetWordKazu(kLine), c.wordKazu);
        EXPECT_EQ(CS.GetSecondWord(kLine), c.secondWord);
        EXPECT_TRUE(opCkMsgs.empty()) << DumpLines(opCkMsgs);
    }
}

// Every instruction of the table that takes an operand, written without it, is an error its
// handler reports, so that a new instruction's handler reports its missing operand from its
// texts.
TEST_F(HandlersAdrTest, EveryInstructionThatTakesAnOperandReportsItMissing) {
    // Mnemonics already tried, since the table may list one mnemonic in several forms.
    std::set<std::u16string_view> seen;
    for (const instr::Instruction &in : instr::kTable) {
        // The insert stands last on purpose. It runs only for entries that passed the other two
        // tests, so a skipped entry neither blocks a later form of the same mnemonic nor adds to
        // the count checked at the end.
        if (!in.assembled || in.checked == instr::CheckedFields::None ||
            !seen.insert(in.mnemonic).second)
            continue;
        SCOPED_TRACE(U16ToUtf8(std::u16string(in.mnemonic)));
        EXPECT_EQ(Assemble(InFrame(u"\t" + std::u16string(in.mnemonic))), FrontPipeline::kErrors);
        // A lower bound, because handlers may report a missing operand with more than one error.
        EXPECT_GE(opCkErrors, 1) << DumpLines(CS.MainMsgList);
        EXPECT_FALSE(opCkMsgs.empty()) << DumpLines(CS.MainMsgList);
    }
    // Keeps the test from passing without testing anything, for example if the table's flags
    // changed and the loop skipped nearly all entries.
    EXPECT_GT(seen.size(), 20u);
}

// A register where an address belongs, a register number that does not exist and a label where a
// register belongs. The word count stays 0 in each case, so the handler gave up before it set a
// length.
TEST_F(HandlersAdrTest, RegisterAsOperandStopsTheHandler) {
    for (std::u16string_view line : {u"\tJUMP\tGR1", u"\tPOP\tGR8", u"\tPOP\tLOOP"}) {
        SCOPED_TRACE(U16ToUtf8(line));
        EXPECT_EQ(Assemble(InFrame(line)), FrontPipeline::kErrors);
        EXPECT_EQ(CS.GetWordKazu(kLine), 0);
        EXPECT_GE(opCkErrors, 1);
    }
}

// Only the first message is compared, as it is the one that carries the instruction's Japanese
// name.
TEST_F(HandlersAdrTest, MissingAddressNamesTheInstructionInJapanese) {
    struct Case {
        const char *name;
        std::u16string line;
        std::u16string head;
    };
    const Case kCases[] = {
        {"Jmi", u"\tJMI", U("エラー： 2 行目： 負分岐命令 ")},
        {"Jump", u"\tJUMP", U("エラー： 2 行目： 無条件分岐命令 ")},
        {"Call", u"\tCALL", U("エラー： 2 行目： コール命令 ")},
        {"Svc", u"\tSVC", U("エラー： 2 行目： スーパーバイザコール命令 ")},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Assemble(InFrame(c.line), kJapanese), FrontPipeline::kErrors);
        // Must end the test on an empty list, because the next line reads its first element.
        ASSERT_FALSE(opCkMsgs.empty());
        EXPECT_EQ(opCkMsgs[0], c.head);
        EXPECT_EQ(CS.GetWordKazu(kLine), 0);
    }
}

// The X after a blank, with no comma, makes the address parser refuse the operand. Each handler
// then finds a word count other than 2 and adds its own line.
TEST_F(HandlersAdrTest, ShortWordCountAddsTheMembersInternalLine) {
    struct Case {
        const char *name;
        std::u16string line;
        bool english;
        // The internal line is counted as an error for JNZ, JZE and PUSH, which gives 3. For JMI,
        // JUMP and CALL it is only written, which leaves 2.
        int errors; ///< the parser's, xreg's and, for some members, the internal line
        std::vector<std::u16string> internal;
    };
    // Only JUMP writes this head, and it is in Japanese whatever language the run uses, so both
    // JUMP cases expect it.
    const std::u16string jumpHead = U("警告： 2 行目： 2 != word_kazu[i]");
    const Case kCases[] = {
        {"Jnz", u"\tJNZ\tLOOP X", kEnglish, 3, {u"    some error about word_kazu[i]; !"}},
        {"Jze", u"\tJZE\tLOOP X", kEnglish, 3, {u"some error about word_kazu[i]; in jze1(i)."}},
        {"Push", u"\tPUSH\tLOOP X", kEnglish, 3, {u"    some error about word_kazu[i]; !"}},
        {"Jmi", u"\tJMI\tLOOP X", kEnglish, 2, {u"    some error about word_kazu[i]; 963F9CDA"}},
        {"JumpEnglish",
         u"\tJUMP\tLOOP X",
         kEnglish,
         2,
         {jumpHead, u"    some error about word_kazu[i]; jump1(i), mJUMP2."}},
        {"JumpJapanese",
         u"\tJUMP\tLOOP X",
         kJapanese,
         2,
         {jumpHead, u"    some error about word_kazu[i]; jump1(i), mJUMP2."}},
        {"Call", u"\tCALL\tLOOP X", kEnglish, 2, {u"    some error about word_kazu[i]; !"}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Assemble(InFrame(c.line), c.english), FrontPipeline::kErrors);
        EXPECT_EQ(opCkErrors, c.errors) << DumpLines(opCkMsgs);
        EXPECT_TRUE(HasLines(opCkMsgs, c.internal)) << DumpLines(opCkMsgs);
        EXPECT_NE(CS.GetWordKazu(kLine), 2);
    }
}

TEST_F(HandlersAdrTest, OnlyJumpKeepsItsThirdOperandForTheIndexParser) {
    // With no comma after the address, a third operand makes the index parser refuse the
    // index; the other members drop it first, so their index is taken.
    const std::u16string refused =
        u"    Although there is not a comma at the right side of the 2nd operand, ";
    struct Case {
        const char *name;
        std::u16string line;
        bool indexRefused;
        int firstWord;
    };
    // The last hex digit shows whether the index was taken: 0x6501 holds GR1 and 0x7002 holds GR2,
    // while JUMP's 0x6400 holds none.
    const Case kCases[] = {
        {"Jump", u"\tJUMP\tLOOP GR1,X", true, 0x6400},
        {"Jpl", u"\tJPL\tLOOP GR1,X", false, 0x6501},
        {"Push", u"\tPUSH\tLOOP GR2,X", false, 0x7002},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        Assemble(InFrame(c.line), kEnglish, false);
        // Compared with the flag instead of merely expected, so the refusal must also be absent
        // for JPL and PUSH.
        EXPECT_EQ(HasLines(opCkMsgs, {refused}), c.indexRefused) << DumpLines(opCkMsgs);
        EXPECT_EQ(CS.GetFirstWord(kLine), c.firstWord);
    }
}

// Even the two operands that the message names as exceptions, #0002 and #BB01, are warned about.
// The warning does not hinder the assembly: the first word is still 0xF000 and the length 2.
TEST_F(HandlersAdrTest, EverySvcIsWarnedAbout) {
    // This sentence is in Japanese in the English run too, so both runs share it.
    const std::u16string recommendation =
        U("特別な意図がある場合を除きソースコードに直接 SVC 命令を記述しないでください。（推奨）");
    Assemble(InFrame(u"\tSVC\t#0002"));
    EXPECT_EQ(CS.GetFirstWord(kLine), 0xF000);
    EXPECT_EQ(CS.GetWordKazu(kLine), 2);
    EXPECT_EQ(opCkWarnings, 1);
    EXPECT_EQ(opCkErrors, 0);
    const std::vector<std::u16string> english = {
        u"Warning: line=2: " + recommendation,
        u"Warning: Don't write SVC instruction in the source code,",
        u"or the comet 2 may run out of control.",
        u"There is not any exact definition about SVC instruction in CASL2 specifications.",
        u"Macro IN instruction is expanded to a group of machine instructions",
        u"defined by Specifications of Orvanta.",
        u"Macro OUT instruction is expanded to a group of machine instructions",
        u"defined by Specifications of Orvanta.",
        u"All of the SVC op code except for both \"SVC #BB01\" and \"SVC #0002\"",
        u"works as NOP opcode does. (Spec. of Orvanta)"};
    // The full list is compared here, which fixes the order of the lines and rules out extra ones.
    EXPECT_EQ(opCkMsgs, english);

    Assemble(InFrame(u"\tSVC\t#BB01"), kJapanese);
    // The size is checked first because the last line is read by its index, 7.
    ASSERT_EQ(opCkMsgs.size(), 8u) << DumpLines(opCkMsgs);
    EXPECT_EQ(opCkMsgs[0], U("警告： 2 行目： ") + recommendation);
    EXPECT_EQ(opCkMsgs[7], U("Orvanta の仕様に問題はありません。"));

    // A rejected address still draws the warning, after the internal line.
    Assemble(InFrame(u"\tSVC\t2 X"));
    EXPECT_EQ(opCkWarnings, 1) << DumpLines(opCkMsgs);
    // The two lines are looked for as one consecutive run, so the warning has to follow the
    // internal line directly.
    EXPECT_TRUE(HasLines(
        opCkMsgs, {u"    some error about word_kazu[i]; !", u"Warning: line=2: " + recommendation}))
        << DumpLines(opCkMsgs);
}

} // namespace
} // namespace orvanta::test
