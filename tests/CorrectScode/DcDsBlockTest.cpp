// The lines of a DC/DS block brought into one form and split into constants, and the
// findings on the block's lines and on the separators of a DC operand field.

#include "CorrectScode/DcDsTestFixture.h"

namespace orvanta::test {
namespace {

using Lines = std::vector<std::u16string>;

// A block's source text with what a clean run leaves behind: the rewritten first row and the words
// of the whole block in order.
struct FormCase {
    const char *name;
    std::u16string block;
    std::u16string row; ///< the block's first line after the checks
    std::vector<int> image;
};

TEST_F(DcDsTest, BlockLinesTakeOneFormAndTheirConstantsTheImage) {
    // Blanks and tabs outside a string shrink to one blank, or vanish beside a comma and after a
    // sign, while those inside a string stay. The row keeps a doubled apostrophe but the image
    // holds one: 'It''s' gives 49 74 27 73 in hexadecimal, and '''' gives the single word 27.
    const FormCase cases[] = {
        {"BlanksCommaAndComment", u"LBL  DC  1 ,  2   ; c", u"LBL DC 1,2", {1, 2}},
        {"SemicolonWithinString", u"X DC 'a;b' ; c", u"X DC 'a;b'", {0x61, 0x3B, 0x62}},
        {"TabsOutsideAndInside", u"X\tDC\t'a\tb'", u"X DC 'a\tb'", {0x61, 0x09, 0x62}},
        {"DoubledApostrophe", u"X DC 'It''s'", u"X DC 'It''s'", {0x49, 0x74, 0x27, 0x73}},
        {"OnlyAnApostrophe", u"X DC ''''", u"X DC ''''", {0x27}},
        {"SignBlankJoined", u"X DC - 5,+ 7", u"X DC -5,+7", {-5, 7}},
        {"StringsAndNumbers",
         u"X DC 'AB''C', #FFFF ,0",
         u"X DC 'AB''C',#FFFF,0",
         {0x41, 0x42, 0x27, 0x43, 0xFFFF, 0}},
        {"EmptyLineInBlock", u"X DC 1\n\nY DS 2", u"X DC 1", {1, 0, 0}},
    };
    for (const FormCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Assemble(Program(c.block))) << DumpLines(CS.MainMsgList);
        EXPECT_EQ(BD.GetPSc4(kBlockLine), c.row);
        // The image covers every line of the block, not just the row compared above: in
        // EmptyLineInBlock, DC 1 gives one word, the empty line none and DS 2 two zeros.
        EXPECT_EQ(Image(), c.image);
        EXPECT_EQ(CS.MainMsgList, Lines{});
    }
}

TEST_F(DcDsTest, LabelConstantTakesItsLinesAddressAndReference) {
    // X stands on the block's first line; its address as an earlier run of the pass left it.
    beforeImage = [](int) { BD.SetAbAdrAtLine(kBlockLine, 0x0123); };
    ASSERT_TRUE(Assemble(Program(u"X DC 1,#00FF,'AB',-1,X")));
    // Five constants make six words because 'AB' takes one word for each character, whereas the
    // operand count checked below stays at five.
    EXPECT_EQ(Image(), (std::vector<int>{1, 0x00FF, 0x41, 0x42, -1, 0x0123}));
    // One reference from the constant check, one from the image.
    EXPECT_EQ(CS.GetRefKazuAtLine(kBlockLine), 2);
    EXPECT_EQ(CS.GetOprndKazu(kBlockLine), 5);
}

// One faulty block, the language of its messages and the way its run ends. The error count covers
// the whole run while the lines are one stretch of the list, so a case such as BlankAfterSharp can
// count two errors.
struct FindingCase {
    const char *name;
    std::u16string block;
    bool english;
    int errors;
    int result;  ///< of the step that ended the steps (0: the error gate ended them)
    Lines lines; ///< consecutive lines of CS's list
};

TEST_F(DcDsTest, BlockAndFieldFindingsNameTheLine) {
    // Messages number the source lines from one. Two rows stand before the block, so its first
    // line is reported as 3, and the label Y on the second block line as 4.
    const FindingCase cases[] = {
        {"NotClosed",
         u"X DC 'abc",
         kEnglish,
         1,
         1,
         {u"Error: line=3", u"    The character string constant is not correctly closed.",
          u"Note: Apostrophe",
          u"    A character string constant is enclosed in single quotes at both ends.",
          u"    If you want an apostrophe character to insert into a literal character string "
          u"constant,",
          u"    you must type two apostrophes ('') in a row for one apostrophe.",
          u"    Example: ='My mother''s picture'", u"    CASL2 Spec. 2.3.(4) String Constant"}},
        {"NotClosedOneApostrophe",
         u"X DC '''",
         kJapanese,
         1,
         1,
         {U("エラー： 3 行目： "), U("    文字定数が正しく閉じていない。アポストロフィに着目。"),
          U("参考：文字定数は両端をアポストロフィで囲む。")}},
        {"DcWithoutOperand",
         u"X DC",
         kEnglish,
         1,
         1,
         {u"Error: line=3", u"    An operand(constant) is expected at the right side",
          u"    of DC instruction."}},
        {"DsWithoutOperand",
         u"X DS",
         kEnglish,
         1,
         1,
         {u"Error: line=3", u"    An operand(decimal constant) is expected at the right",
          u"    side of DS instruction."}},
        {"DoubleComma",
         u"X DC 1,,2",
         kEnglish,
         1,
         1,
         {u"Error: line=3", u"    * Duplication of cmomma! "}},
        {"ConstantOrComment",
         u"X DC 12 34",
         kEnglish,
         1,
         1,
         {u"Error: line=3: 34", u"    34: Is this a constant or a comment?",
          u"    You should clarify your intention.",
          u"    If 34 is a constant, a comma is needed at the left side of the constant."}},
        {"ConstantOrCommentJa",
         u"X DC 12 34",
         kJapanese,
         1,
         1,
         {U("エラー： 3 行目： :  34 が定数ならば、"),
          U("    定数の前にコンマが必要です。 定数でないならばセミコロン；を記述して")}},
        {"BlankAfterSharp",
         u"X DC # 12AB",
         kEnglish,
         2,
         1,
         {u"Error: line=3: X DC # 12AB",
          u"    A hexadecimal number must be written in 4 digits in CASL2.",
          u"    (Spec. of CASL2: 2.3 (4))",
          u"    A space is found just after #. The # is a prefix of hexadecimal number in CASL2.",
          u"    Remove off the space at the right side of the #.", u"Error: line=3: 12AB"}},
        {"LabelWithoutDcOrDs",
         u"X DC 1\nY",
         kJapanese,
         1,
         0,
         {U("エラー： 4 行目： Y"),
          U("    最後の命令と END の間の行は、DC か DS 命令でなければならない。")}},
        {"LabelWithoutDcOrDsEn",
         u"X DC 1\nY",
         kEnglish,
         1,
         0,
         {u"Error: line=4: Y",
          u"    Each line between the code and END must be a DC or DS instruction."}},
    };
    for (const FindingCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Assemble(Program(c.block), c.english));
        EXPECT_EQ(CS.ErrKazu, c.errors);
        // A result of 1 means that the step itself stopped the run. In the two LabelWithoutDcOrDs
        // cases the error was counted but the last step still returned 0, so it was the error gate
        // that ended the run.
        EXPECT_EQ(Stop().second, c.result);
        EXPECT_TRUE(HasLines(CS.MainMsgList, c.lines)) << DumpLines(CS.MainMsgList);
    }
}

TEST_F(DcDsTest, EmptyStringIsReportedOncePerPass) {
    // The empty string is tried alone and after a good constant, because the string before it must
    // not change the findings.
    for (const std::u16string block : {u"X DC ''", u"X DC 'A',''"}) {
        SCOPED_TRACE(U16ToUtf8(block));
        EXPECT_FALSE(Assemble(Program(block)));
        // One empty string counts as three errors, and the three groups of lines below are their
        // differently worded messages. Each group must appear, but their order in the list is left
        // open.
        EXPECT_EQ(CS.ErrKazu, 3);
        const Lines &list = CS.MainMsgList;
        EXPECT_TRUE(HasLines(list, {u"Error: line=3",
                                    u"    The length of a character constant must be more than "
                                    u"zero. Zero is not allowed."}));
        EXPECT_TRUE(HasLines(list, {u"Error: line=3",
                                    u"    The length of a character string constant must be "
                                    u"more than zero.  Zero is not allowed.",
                                    u"    Spec. of CASL2 2.3 (4) String Constant"}));
        EXPECT_TRUE(HasLines(list, {u"    Zero is not allowed.",
                                    u"    The assembler cannot allocate a character string "
                                    u"constant of size zero."}))
            << DumpLines(list);
        // The step ends with the block check: the first pass left the line cut after the string.
        EXPECT_EQ(BD.GetPSc4(kBlockLine), block);
    }
}

TEST_F(DcDsTest, LastCommaIsANoteAndTheConstantsStay) {
    EXPECT_TRUE(Assemble(Program(u"X DC 1,2,")));
    // The whole list is compared here, so the note must be the only message. It quotes the row
    // with its last comma, although the stored row has lost it by the end of the run.
    EXPECT_EQ(CS.MainMsgList,
              (Lines{u"NOTE: line=3: X DC 1,2,",
                     u"    The last comma is of no use because there is not any constant "
                     u"description ",
                     u"    at the right side of the comma."}));
    // A note does not count against the run: Assemble still succeeds, and both constants reach the
    // image.
    EXPECT_EQ(CS.NoteKazu, 1);
    EXPECT_EQ(BD.GetPSc4(kBlockLine), u"X DC 1,2");
    EXPECT_EQ(Image(), (std::vector<int>{1, 2}));
}

TEST_F(DcDsTest, StoppingLineEndsTheBlockCheck) {
    // The DS line after the stopping DC line is not examined: its comma draws no warning.
    EXPECT_FALSE(Assemble(Program(u"X DC 1,,2\nY DS 5,")));
    EXPECT_EQ(CS.WarnKazu, 0);
    // The pair holds the step that ended the run and its result. The line check itself must have
    // stopped with 1; had the error gate ended the run, the result would be 0.
    EXPECT_EQ(Stop(), std::make_pair(Step::DcdsLine, 1));
}

} // namespace
} // namespace orvanta::test
