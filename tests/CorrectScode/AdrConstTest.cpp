// Address constants of the instructions other than CALL: their forms, their faults, the
// own-program rule and the operand pass that picks the check by op code.

#include "support/TestSupport.h"

#include "CorrectScode/AdrConstFixture.h"
#include "foundation/MachineInstructions.h"
#include "support/OpCodeText.h"

#include <algorithm>
#include <vector>

namespace orvanta::test {
namespace {

using Lines = std::vector<std::u16string>;

constexpr int kLdLine = 1; // shown as line 2
// Planted in the address word before a check. No operand in these tests reads as this number, so
// finding it afterwards shows that the check wrote nothing.
constexpr int kUntouched = 7777;

/// MAIN with "LD GR1,<operand>" on line 2, then a label LOOP; SUB with the labels X and Y.
void BuildLd(AdrConstTest &t, std::u16string_view op, std::u16string_view operand) {
    // Rows count from 0: the instruction is row 1, LOOP row 3, the START of SUB row 5. Tests that
    // look at SUB's references rely on that 5. Build runs the handlers but not the operand pass,
    // so each test chooses between a single check and the whole pass.
    t.Build({u"MAIN START", u" " + std::u16string(op) + u" GR1," + std::u16string(operand), u" RET",
             u"LOOP DC 0", u"END", u"SUB START", u" RET", u"X DC 0", u"Y DC 0", u"END"});
}

// Calls the check for one operand directly, without the pass, its error gate or the own-program
// rule, so messages and counts come from that check alone. The result doesn't say whether an error
// was reported: "#10" returns 0 and stores 16, yet counts an error. A result of 1 goes with an
// address word left as it was.
TEST_F(AdrConstTest, NumbersAreReadIntoTheAddressWord) {
    struct Case {
        const char *name;
        std::u16string operand;
        int result;
        int word;
        Lines msgs;
        int errors;
        int warnings;
    };
    // The stored word is the value as read, not cut to 16 bits: #12345 gives 74565 and 65536 stays
    // 65536. Reading hex stops at the first wrong character, so #12G4 gives 0x12 = 18. A decimal
    // too large for an int ends at 2147483647. Unsigned values above 32767 pass silently, as 40000
    // shows; the warning rows lie outside -32768 to 65535.
    const Case cases[] = {
        {"Hex", u"#0010", 0, 16, {}, 0, 0},
        {"HexTwoDigits",
         u"#10",
         0,
         16,
         {u"Error: line=2: #10", u"    A hexadecimal number must be written in 4 digits.",
          u"    (Spec. of CASl2: 2.3 (4))", u"    It has only 2 digits."},
         1,
         0},
        {"HashAlone",
         u"#",
         1,
         kUntouched,
         {u"Error: line=2: #", u"    A hexadecimal number must be written in 4 digits. ",
          u"    (Spec. of CASL2: 2.3 (4))", u"    Missing a hex value after #."},
         1,
         0},
        {"NotHex",
         u"#12G4",
         0,
         18,
         {u"Error: line=2:  '#12G4' ", u"    A non-hexadecimal character is found in it.",
          u"    Hexadecimal notation uses 0 through 9 and A through F."},
         1,
         0},
        {"HexFiveDigits",
         u"#12345",
         0,
         74565,
         {u"Error: line=2: #12345", u"    A hexadecimal number must be written in 4 digits. ",
          u"    (Spec. of CASL2: 2.3 (4))", u"    It is written in 5 digit(s)."},
         1,
         0},
        {"UnsignedHigh", u"40000", 0, 40000, {}, 0, 0},
        {"AboveRange",
         u"65536",
         0,
         65536,
         {u"Warning: line=2: 65536", u"    The decimal number is out of range.",
          u"    A signed decimal number should be -32768 to 32767.",
          u"    When the decimal number exceeds the range,",
          u"    the lower 16 bits are loaded in memory. ", u"    (CASL2 Spec: 2.3 (4))"},
         0,
         1},
        {"BelowRange",
         u"-32769",
         0,
         -32769,
         {u"Warning: line=2: -32769", u"    The decimal number is out of range.",
          u"    A decimal number must be between -32768 and 32767.",
          u"    When the decimal number exceeds the range,",
          u"    the lower 16 bits are loaded in memory. ", u"    (CASL2 Spec: 2.3 (4))"},
         0,
         1},
        {"Lowest", u"-32768", 0, -32768, {}, 0, 0},
        {"Saturates",
         u"99999999999",
         0,
         2147483647,
         {u"Warning: line=2: 99999999999", u"    The decimal number is out of range.",
          u"    A signed decimal number should be -32768 to 32767.",
          u"    When the decimal number exceeds the range,",
          u"    the lower 16 bits are loaded in memory. ", u"    (CASL2 Spec: 2.3 (4))"},
         0,
         1},
        {"SignLetter",
         u"+A",
         1,
         kUntouched,
         {u"Error: line=2:  '+A' ", u"    +A is neither a literal nor a label."},
         1,
         0},
        {"DigitLetter",
         u"12A",
         1,
         kUntouched,
         {u"Error: line=2:  '12A' ",
          u"    A non-numerical character is found in the decimal number.",
          u"    Or the 1st character of a label must be an alphabetical letter. "},
         1,
         0},
        {"SignDigitLetter",
         u"-12A",
         1,
         kUntouched,
         {u"Error: line=2:  '-12A' ", u"A non-numerical character is found in the decimal number."},
         1,
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        UseLang(kEn);
        BuildLd(*this, u"LD", c.operand);
        // This has to come after the build, whose handlers also work on the address word, and
        // before the check under test.
        CS.SetSecondWord(kLdLine, kUntouched);
        EXPECT_EQ(CS.AdrCkGeneOp(kLdLine, 2, BD), c.result);
        EXPECT_EQ(CS.GetSecondWord(kLdLine), c.word);
        EXPECT_EQ(NewMsgs(), c.msgs);
        EXPECT_EQ(CS.ErrKazu, c.errors);
        EXPECT_EQ(CS.WarnKazu, c.warnings);
    }
}

TEST_F(AdrConstTest, JapaneseLinesOfTheNumberFaults) {
    struct Case {
        const char *name;
        std::u16string operand;
        std::u16string line;
    };
    const Case cases[] = {
        {"HexTwoDigits", u"#10", U("    2 桁しかない。")},
        {"AboveRange", u"65536", U("    10 進数の記述が -32768 から 32767 までの範囲外にある。")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        UseLang(kJa);
        BuildLd(*this, u"LD", c.operand);
        CS.AdrCkGeneOp(kLdLine, 2, BD);
        const Lines msgs = NewMsgs();
        // Only one line of each report is looked for, so its other lines may change without
        // failing this test.
        EXPECT_NE(std::find(msgs.begin(), msgs.end(), c.line), msgs.end());
    }
}

/// The head lines (those not indented) of a list.
Lines Heads(const Lines &msgs) {
    Lines heads;
    for (const std::u16string &m : msgs) {
        // rfind with position 0 can match only at the start, which makes it a prefix test. It is
        // case-sensitive: "NOTE: line=2: O" is a head, while the closing "Note: ..." line is
        // dropped although it isn't indented.
        if (m.rfind(u"Error", 0) == 0 || m.rfind(u"Warning", 0) == 0 || m.rfind(u"NOTE", 0) == 0)
            heads.push_back(m);
    }
    return heads;
}

// Faults of form can end the check before the label search: the nine-character name and "abc" get
// no "Undefined address constant" head, while "AbC" is reported for its form and still searched
// for. Heads and errors are compared separately because not every head counts as an error. "AbC"
// has four heads but three errors, and the NOTE about the letter O adds none.
TEST_F(AdrConstTest, LabelOperandsAreCheckedBeforeTheSearch) {
    struct Case {
        const char *name;
        std::u16string operand;
        Lines heads;
        std::u16string lastLine;
        int errors;
    };
    const Case cases[] = {
        {"NineCharacters",
         u"ABCDEFGHI",
         {u"Error: line=2: ABCDEFGHI"},
         u"    It has 9 characters.",
         1},
        {"MixedCase",
         u"AbC",
         {u"Error: line=2:  'AbC' ", u"Error: line=2: AbC", u"Error: line=2: AbC",
          u"Error: line=2: AbC    Undefined address constant:"},
         u"Note: Eacn of the CALL and LAD instructions can specify as an address constant any "
         u"program name outside the program.",
         3},
        {"LowerFirst",
         u"abc",
         {u"Error: line=2:  'abc' ", u"Error: line=2: abc"},
         u"    (Spec. of CASL2:  2.1 (Note))",
         1},
        {"LetterO",
         u"OUT1",
         {u"Error: line=2: OUT1    Undefined address constant:", u"NOTE: line=2: O"},
         u"    It looks like you might have typed the uppercase letter 'O' (as in Orange) "
         u"instead of the number zero.",
         1},
        {"NoLetterO",
         u"ZERO",
         {u"Error: line=2: ZERO    Undefined address constant:"},
         u"Note: Eacn of the CALL and LAD instructions can specify as an address constant any "
         u"program name outside the program.",
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        UseLang(kEn);
        BuildLd(*this, u"LAD", c.operand);
        EXPECT_EQ(CS.AdrCkGeneOp(kLdLine, 2, BD), 1);
        const Lines msgs = NewMsgs();
        EXPECT_EQ(Heads(msgs), c.heads);
        ASSERT_FALSE(msgs.empty());
        EXPECT_EQ(msgs.back(), c.lastLine);
        EXPECT_EQ(CS.ErrKazu, c.errors);
    }
}

TEST_F(AdrConstTest, AnUndefinedLabelIsTwoErrorsForLd) {
    BuildLd(*this, u"LD", u"XYZ");
    // The -1 comes from the fixture's gate: the pass itself returned 0 for MAIN, but the error
    // count was above zero, so SUB is never reached. The first five lines are the syntax check's
    // report, with the name in quotes; the next five are the own-program rule's, without them.
    EXPECT_EQ(Pass(), -1);
    const Lines expected = {
        u"Error: line=2: XYZ    Undefined address constant:",
        u"    The address constant 'XYZ' does not match any label inside the program.",
        u"    Labels outside the program can not be used as an address constant.",
        u"    Program names outside the program can not be used as an address constant.",
        u"Note: Eacn of the CALL and LAD instructions can specify as an address constant any "
        u"program name outside the program.",
        u"Error: line=2: XYZ    Undefined address constant:",
        u"    The address constant XYZ does not match any label inside the program.",
        u"    Labels outside the program can not be used as an address constant.",
        u"    Program names outside the program can not be used as an address constant.",
        u"Note: Each of the CALL and LAD instructions can specify any program name outside the "
        u"program as an address constant.",
    };
    EXPECT_EQ(NewMsgs(), expected);
    EXPECT_EQ(CS.ErrKazu, 2);

    ResetStores();
    UseLang(kJa);
    BuildLd(*this, u"LD", u"XYZ");
    CS.AdrCkGeneOp(kLdLine, 2, BD);
    EXPECT_EQ(NewMsgs().front(),
              U("エラー： 2 行目： XYZ    アドレス定数 XYZ と一致するラベル又はプログラム名が存"
                "在しない。"));
}

// The syntax check accepts program names from the whole file and counts a reference as soon as it
// finds one. LD GR1,SUB therefore adds a reference to SUB's START line even though the own-program
// rule then rejects it with an error. For LAD the same name passes, with one reference and no
// error.
TEST_F(AdrConstTest, OwnProgramRuleTakesProgramNamesOnlyForLad) {
    struct Case {
        const char *name;
        std::u16string op;
        std::u16string operand;
        int errors;
        int startRefs; ///< references added to the START line of the named program
    };
    const Case cases[] = {
        {"OwnNameLd", u"LD", u"MAIN", 0, 2}, // found by the syntax check and by the rule
        {"OtherNameLd", u"LD", u"SUB", 1, 1},
        {"OtherNameLad", u"LAD", u"SUB", 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetStores();
        UseLang(kEn);
        BuildLd(*this, c.op, c.operand);
        const int start = c.operand == u"MAIN" ? 0 : 5;
        // Read after the build, so that the difference covers only references added by the pass.
        const int before = CS.GetRefKazuAtLine(start);
        Pass();
        EXPECT_EQ(CS.ErrKazu, c.errors);
        EXPECT_EQ(CS.GetRefKazuAtLine(start) - before, c.startRefs);
        if (c.errors == 0 && c.operand == u"MAIN") {
            EXPECT_EQ(CS.GetSecondWord(kLdLine), BD.GetAbAdrAtStart(0));
        }
    }
}

// NOP has no words here, but that doesn't make the pass skip it: an op code that matches no rule
// is reported and ends the pass with 1. Calling the program's pass directly shows this result
// without the fixture's gate. The single error proves that the LD after it wasn't checked, as XYZ
// would have added two more.
TEST_F(AdrConstTest, AnOpCodeThatFitsNoRuleEndsThePass) {
    for (const int lang : {kEn, kJa}) {
        SCOPED_TRACE(lang);
        ResetStores();
        UseLang(lang);
        Build({u"MAIN START", u" NOP", u" LD GR1,XYZ", u" RET", u"END"});
        EXPECT_EQ(CS.AdrCkByOpcode(0, BD), 1);
        const Lines expected =
            lang == kEn
                ? Lines{u"Error: line=2", u"    NOP is not an opcode of CASL2.", u"return 1 from ."}
                : Lines{U("エラー： 2 行目： "), U("    NOP に該当する命令がない。 "),
                        u"return 1 from ."};
        EXPECT_EQ(NewMsgs(), expected); // the undefined XYZ after it is not looked at
        EXPECT_EQ(CS.ErrKazu, 1);
    }
}

// The pass reads a two-word instruction's address constant where the register fields of its row
// put it: operand 2, after the register, when it names r and x (r,adr,x); operand 1 when it names
// x alone (adr,x). LAD and CALL, with rules of their own, too.
TEST_F(AdrConstTest, TheAddressOfEveryTwoWordInstructionIsTheOperandItsFieldsSay) {
    for (const instr::Instruction &in : instr::kTable) {
        if (in.words != 2 || !in.assembled)
            continue;
        SCOPED_TRACE(OpCodeText(in.code));
        ResetStores();
        UseLang(kEn);
        Build({u"MAIN START", u" NOP", u" RET", u"END"});
        // NOP only held the place during the build. The fixture's handlers know just some of the
        // op codes and would give the others 0 words, so the op code, its two words and the
        // operands are set by hand afterwards.
        CS.SetOpCodeStr(1, std::u16string(in.mnemonic));
        CS.SetWordKazu(1, 2);
        CS.SetOprndStr(1, 1, u"11");
        CS.SetOprndStr(1, 2, u"22");
        CS.SetSecondWord(1, kUntouched);
        EXPECT_EQ(Pass(), 0);
        // The two operands hold different numbers, so the stored word tells which one was read: 22
        // for a row with r and x, 11 for the others.
        EXPECT_EQ(CS.GetSecondWord(1), in.checked == instr::CheckedFields::RAndX ? 22 : 11);
        EXPECT_EQ(NewMsgs(), Lines{});
    }
}

TEST_F(AdrConstTest, ThePassCountsCodeWordsAndPassesOverOneWordLines) {
    Build({u"MAIN START", u" LD GR1,GR2", u"", u" LD GR2,LOOP", u" RPOP", u" RET", u"LOOP DC 3",
           u"END"});
    // Any value other than 0 would do; it makes the reset by the pass visible.
    CS.SetLiteMryValIdx(5);
    EXPECT_EQ(Pass(), 0);
    // START, LD GR1,GR2, LD GR2,LOOP, RPOP and RET, in that order. The DC line's word is left out
    // of this count. LOOP follows directly after the code, so its address equals the sum.
    EXPECT_EQ(CS.GetCodeWordKazu(), 1 + 1 + 2 + 7 + 1);
    EXPECT_EQ(CS.GetLiteMryValIdx(), 0);
    EXPECT_EQ(CS.GetSecondWord(3), 12); // LOOP after 12 code words
    EXPECT_EQ(CS.GetWordKazu(2), 0);
}

} // namespace
} // namespace orvanta::test
