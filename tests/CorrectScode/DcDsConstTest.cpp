// The checks of DC constants by kind: hexadecimal, decimal, address and string constants, and
// first characters of no kind.

#include "CorrectScode/DcDsTestFixture.h"

namespace orvanta::test {
namespace {

using Lines = std::vector<std::u16string>;

// Carries a whole source instead of a block, so that a case can put another program before MAIN.
// The expected lines may be any unbroken part of the list, which lets HexFiveDigits check a single
// sentence.
struct ConstCase {
    const char *name;
    std::u16string text; ///< the whole source
    bool english;
    int errors;
    Lines lines; ///< consecutive lines of CS's list
};

/// A program SUB before MAIN, defining the label OTHER on line 3; MAIN's block then begins on
/// line 7. Labels of a program are known once it has been assembled, so SUB comes first.
std::u16string AfterSub(std::u16string_view block) {
    return u"SUB START\n RET\nOTHER DC 0\n END\n" + Program(block);
}

// The first character selects the check: # for hexadecimal, a digit for decimal, a capital letter
// for an address, an apostrophe for a string, and the last two cases for anything else. A leading
// digit does not fix the wording, though: 12A is reported as a decimal number, while 1AB is also
// judged as a label that has to begin with a capital letter.
TEST_F(DcDsTest, ConstantsAreCheckedByTheirKind) {
    // The number in a message is the constant's position in the field, counted from one: in 5,#1
    // the second constant is reported. The character count leaves out the # sign, so #12 has 2
    // characters and #12345 has 5.
    const ConstCase cases[] = {
        {"HexTwoDigits",
         Program(u"X DC #12"),
         kEnglish,
         1,
         {u"Error: line=3: nd Constant: 1 :  '#12' ",
          u"    A hexadecimal number must be written in 4 digits in CASL2.",
          u"    (Spec. of CASL2: 2.3 Assembler Instructions (4))",
          u"    It consits of only 2 digits.", u"    There are 2 characters in it."}},
        {"HexOneDigit",
         Program(u"X DC 5,#1"),
         kEnglish,
         1,
         {u"Error: line=3: nd Constant: 2 :  '#1' ",
          u"    A hexadecimal number must be written in 4 digits in CASL2.",
          u"    (Spec. of CASL2: 2.3 Assembler Instructions (4))",
          u"    It consits of only 1 digit.", u"    There is only one character in it."}},
        {"HexFiveDigitsJa",
         Program(u"X DC #12345"),
         kJapanese,
         1,
         {U("エラー： 3 行目： 1 番目の定数：  '#12345' "), U("    16進数は4文字で記述する。"),
          U("    5 文字ある。")}},
        {"HexFiveDigits",
         Program(u"X DC #12345"),
         kEnglish,
         1,
         {u"    There are 5 characters in it."}},
        {"DecimalWithLetter",
         Program(u"X DC 12A"),
         kEnglish,
         1,
         {u"Error: line=3: nd Constant: 1 :  '12A' ",
          u"    A non-numeric character is found in the decimal number."}},
        {"DigitFirstLabel",
         Program(u"X DC 1AB"),
         kEnglish,
         1,
         {u"Error: line=3: 1nd Constant:  '1AB' ",
          u"    The 1st letter of an address constant must be a capital character.",
          u"    Because the 1st letter of a label must be an uppercase character.",
          u"    Or a non-numeric character is found in the decimal number."}},
        {"LabelTooLongAndUndefined",
         Program(u"X DC ABCDEFGHI"),
         kEnglish,
         2,
         {u"Error: line=3: nd Constant: 1 'ABCDEFGHI' ",
          u"    An Address constant is written in not more than eight letters.",
          u"    There are 9 characters in it.", u"    (2. adrs();   62196AC4)",
          u"Error: line=3: nd Constant: 1,  'ABCDEFGHI'   Undefined address constant ",
          u"    No label or program name matches 'ABCDEFGHI'."}},
        {"LabelNotAlphanumeric",
         Program(u"X DC AB_C"),
         kEnglish,
         2,
         {u"Error: line=3: nd Constant: 1:  'AB_C' ",
          u"    A non-alphanumeric character is found in the address constant."}},
        {"OtherProgramsName",
         AfterSub(u"X DC SUB"),
         kEnglish,
         2,
         {u"Error: line=7: nd Constant: 1Address Constant: SUB",
          u"    There are 2 in your CASL2 programme.",
          u"    There exists the same label as your address contant.",
          u"    But the label belogs to another programme.",
          u"    An address constant should be a label in the same programme.", u"    "}},
        {"OtherProgramsLabelJa",
         AfterSub(u"X DC OTHER"),
         kJapanese,
         2,
         {U("エラー： 7 行目： 1 番目の定数： アドレス定数 OTHER"),
          U("    あなたのCASL2のプルグラムは 2 個のプログラムの構成である。"),
          U("    エラーとなったアドレス定数は、 2 番目のプログラム MAIN に属する。"),
          U("    アドレス定数と同じラベルは 3 行目に存在するが "),
          U("    1 番目の 異なるプログラム SUB に属する。")}},
        {"TextAfterString",
         Program(u"X DC 'AB'C"),
         kEnglish,
         1,
         {u"Error: line=3: nd Constant: 1",
          u"    A character string constant is not correctly closed.",
          u"    A character is found just after the string constant.",
          u"    They should be separated by a comma or a semicolon or blanks.",
          u"Note: Apostrophe(') in a character string constant."}},
        {"LoneApostrophe",
         Program(u"X DC 1,'"),
         kJapanese,
         1,
         {U("エラー： 3 行目： 2 番目の定数： "),
          U("    文字定数が閉じた直後にさらに文字がある。")}},
        {"CharacterOfNoKind",
         Program(u"X DC ?5"),
         kEnglish,
         1,
         {u"Error: line=3:  '?' ",
          u"    The '?' character is not allowed as an operand for DC assembler instruction.",
          u"    The character '?' is found in '?5'.",
          u"    An unexpected error has happened about operand_dc[i][h][0],",
          u"    This character ? is not allowed to be used as an operand of DC assembler "
          u"instruction in CASL2."}},
        {"DoubleQuote",
         Program(u"X DC \"AB\""),
         kJapanese,
         1,
         {U("エラー： 3 行目：  '\"' "),
          U("    DC アセンブラ命令のオペランドとして使用できない文字が　'\"AB\"'　の中にある。"),
          U("    文字定数またはリテラルはアポストロフィ ' で囲む。")}},
    };
    for (const ConstCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Assemble(c.text, c.english));
        // One constant can draw several errors: ABCDEFGHI has nine letters, over the limit of
        // eight, and also matches no label, which makes two.
        EXPECT_EQ(CS.ErrKazu, c.errors);
        // The list is dumped on a mismatch, because HasLines only tells whether the lines were
        // found, not what stood there instead.
        EXPECT_TRUE(HasLines(CS.MainMsgList, c.lines)) << DumpLines(CS.MainMsgList);
    }
}

TEST_F(DcDsTest, ProgramsOwnNameAndLabelsAreAddressConstants) {
    // X refers to Y, defined one line later, and Y refers back to X, so an address constant must
    // resolve in both directions. MAIN resolves to the START line of its own program.
    ASSERT_TRUE(Assemble(Program(u"X DC MAIN,Y\nY DC X")));
    EXPECT_EQ(CS.MainMsgList, Lines{});
    // MAIN's START line, X and Y: once from the constant check and once from the image.
    EXPECT_EQ(CS.GetRefKazuAtLine(0), 3); // the first program's name counts as used once
    // These two lines start from zero, so the check and the image give 0 + 2 = 2, against 1 + 2 =
    // 3 for the START line.
    EXPECT_EQ(CS.GetRefKazuAtLine(kBlockLine), 2);
    EXPECT_EQ(CS.GetRefKazuAtLine(kBlockLine + 1), 2);
}

} // namespace
} // namespace orvanta::test
