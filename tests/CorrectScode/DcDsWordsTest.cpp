// DS operands, the word counts of a DC/DS block with their limits, decimal constants in the
// image, and lines of a block that are neither DC nor DS.

#include "CorrectScode/DcDsTestFixture.h"

namespace orvanta::test {
namespace {

using Lines = std::vector<std::u16string>;

// One DS operand and what a run over it must leave behind. The three numbers are compared exactly
// with CS's separate counters, while the two line lists only have to occur somewhere in the
// message list. An empty second list asks for nothing.
struct DsCase {
    const char *name;
    std::u16string block;
    bool english;
    int errors;
    int warnings;
    int memos;
    Lines lines;  ///< consecutive lines of CS's list
    Lines lines2; ///< a second run of lines, when the case has one
};

// Closing up blanks and cutting a comment are two different outcomes here. "X DS - 5" is echoed as
// "X DS -5", so the blank after the sign is gone before the message is built, while in "X DS 5
// ABC" the text after the number is dropped and costs a memo, not an error.
TEST_F(DcDsTest, DsOperandIsCompactedAndChecked) {
    // The two comma cases need both line lists, because one operand draws an error for the
    // non-numeric character and a separate warning about the comma. That warning is counted in
    // WarnKazu although its English head reads "NOTE".
    const DsCase cases[] = {
        {"CommentAfterOperand",
         u"X DS 5 ABC",
         kEnglish,
         0,
         0,
         1,
         {u"NOTE: line=3", u"    If a space appears after the operand of a DS instruction,",
          u"    the remainder of the line is treated as a comment."},
         {}},
        {"CommentAfterOperandJa",
         u"X DS 5 ABC",
         kJapanese,
         0,
         0,
         1,
         {U("Note： 3 行目： "),
          U("    DS 命令のオペランド（数字）の右に空白があればそれ以降はコメントとみなされる。 ")},
         {}},
        {"MinusSign",
         u"X DS - 5",
         kEnglish,
         1,
         0,
         0,
         {u"Error: line=3: X DS -5", u"    A minus sign cannot be used.",
          u"    An operand of DS instruction is specified in decimal number."},
         {}},
        {"PlusSign",
         u"X DS +5",
         kEnglish,
         1,
         0,
         0,
         {u"Error: line=3: X DS +5",
          u"    A sign character of '+' cannot be used as a part of the operand."},
         {}},
        {"Hexadecimal",
         u"X DS #10",
         kEnglish,
         1,
         0,
         0,
         {u"Error: line=3: X DS #10",
          u"    The operand of DS instruction must be specified in decimal.",
          u"    It cannot be specified in hexadecimal."},
         {}},
        {"CommaAfterNumber",
         u"X DS 5,",
         kEnglish,
         1,
         1,
         0,
         {u"Error: line=3: X DS 5,",
          u"    A non-numeric character is found in an operand of DS assembler instruction.",
          u"    ", u"    The DS instruction allocates an area of the specified word length."},
         {u"NOTE: line=3: X DS 5,",
          u"    A comma is of no use at the right side of the operand of DS instruction.",
          u"    It could be deleted. "}},
        {"CommaJa",
         u"X DS 1,2",
         kJapanese,
         1,
         1,
         0,
         {U("エラー： 3 行目： X DS 1,2"), U("    DS 命令のオペランドに数字以外の文字がある。 ")},
         {U("注意： 3 行目： X DS 1,2"), U("    DS 命令の場合数字の右にコンマ ',' は不要！"),
          U("    空白のままでよい。")}},
    };
    for (const DsCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The result is not looked at, since the table mixes operands that pass with a memo and
        // operands that end in an error. The counters below tell them apart.
        Assemble(Program(c.block), c.english);
        EXPECT_EQ(CS.ErrKazu, c.errors);
        EXPECT_EQ(CS.WarnKazu, c.warnings);
        EXPECT_EQ(CS.MemoKazu, c.memos);
        // The two runs are searched for independently, so their order relative to each other is
        // not fixed by this test.
        EXPECT_TRUE(HasLines(CS.MainMsgList, c.lines)) << DumpLines(CS.MainMsgList);
        EXPECT_TRUE(HasLines(CS.MainMsgList, c.lines2)) << DumpLines(CS.MainMsgList);
    }
}

// X takes no word, Y takes words 0 to 4 as zeros, and Z's 9 therefore lands in word 5. A DS that
// reserved one word too many or too few would shift the 9.
TEST_F(DcDsTest, DsReservesItsWordsAndItsCommentIsCut) {
    ASSERT_TRUE(Assemble(Program(u"X DS 0\nY DS 5 ABC\nZ DC 9")));
    EXPECT_EQ(Image(), (std::vector<int>{0, 0, 0, 0, 0, 9}));
    // The cut is made in the source line held by BD itself, so later steps that read this line no
    // longer see "ABC".
    EXPECT_EQ(BD.GetPSc4(kBlockLine + 1), u"Y DS 5");
    // Word counts are kept per source line: index 2 is X and index 3 is Y. A count of 0 is a valid
    // result for DS 0.
    EXPECT_EQ(CS.GetWordKazu(kBlockLine), 0);
    EXPECT_EQ(CS.GetWordKazu(kBlockLine + 1), 5);
}

// One decimal constant, the single image word it must give and the number of notes it draws.
struct DecCase {
    const char *name;
    std::u16string block;
    // Compared as a plain int, not as a 16-bit pattern: an in-range -1 stays -1, while a value cut
    // to its lower bits comes out non-negative, such as 0x8000 for 32768.
    int word;
    int notes;
};

// Both edges of the range are tried from each side. 70000 - 65536 = 4464, which is 0x1170, and
// -32769 + 65536 = 32767, which is 0x7FFF.
TEST_F(DcDsTest, DecimalOutsideSixteenBitsKeepsItsLowerBits) {
    const DecCase cases[] = {
        {"Highest", u"X DC 32767", 32767, 0},    {"Lowest", u"X DC -32768", -32768, 0},
        {"OneAbove", u"X DC 32768", 0x8000, 1},  {"FarAbove", u"X DC 70000", 0x1170, 1},
        {"OneBelow", u"X DC -32769", 0x7FFF, 1}, {"MinusOne", u"X DC -1", -1, 0},
    };
    for (const DecCase &c : cases) {
        SCOPED_TRACE(c.name);
        // True for the out-of-range values as well: they draw a note, not an error, so the
        // remaining steps still run and the image is filled.
        EXPECT_TRUE(Assemble(Program(c.block)));
        EXPECT_EQ(Image(), std::vector<int>{c.word});
        EXPECT_EQ(CS.NoteKazu, c.notes);
    }
}

// The first constant, 5, is in range and only the second is reported, which shows that the number
// in the head counts constants within the line. The whole list is compared, so a message about the
// 5 would fail the test.
TEST_F(DcDsTest, DecimalOutsideSixteenBitsNoteInBothLanguages) {
    Assemble(Program(u"X DC 5,32768"));
    EXPECT_EQ(CS.MainMsgList,
              (Lines{u"NOTE: line=3: nd Constant: 2: 32768",
                     u"    A signed decimal number should be between -32768 and +32767.",
                     u"    If a decimal number exceeds the range, the lower 16 bits are stored in "
                     u"memory.  CASL2 Spec:  2.3 (4)"}));
    Assemble(Program(u"X DC 5,32768"), kJapanese);
    EXPECT_EQ(CS.MainMsgList,
              (Lines{U("注意： 3 行目： 2 番目の定数： 32768 十進定数 が -32768 から 32767 "
                       "までの範囲にないので、"),
                     U("    その下位１６ビットをメモリに配置する。（仕様2・3（４））  ")}));
}

// A whole program text rather than a block, because one case holds two programs. The step and
// result are those that Stop() gives, so {MaxMemory, 0} stands for a run that no step ended.
struct LimitCase {
    const char *name;
    std::u16string text;
    DcDsStep step;
    int result;
    int errors;
    Lines lines;
};

// Both limits refuse the value itself: 59 DC lines pass and 60 stop, 6798 + 1 = 6799 words pass
// and 6799 + 1 = 6800 stop. Two programs of 40 DC lines each also pass, so the line limit is not
// applied to their sum of 80.
TEST_F(DcDsTest, DcLinesAndDcDsWordsHaveTheirLimits) {
    // Where a single DS is too large, its own line error comes on top of the error for the total,
    // hence 2 errors. Two such lines give 3. The sum in the last case is 2 x 2147483647 =
    // 4294967294, which needs more than a 32-bit int.
    const LimitCase cases[] = {
        {"FiftyNineDcLines", Program(Repeat(u" DC 1", 59)), DcDsStep::MaxMemory, 0, 0, {}},
        {"SixtyDcLines",
         Program(Repeat(u" DC 1", 60)),
         DcDsStep::WordKazu,
         207,
         1,
         {U("エラー： 1番目のプログラムまでに於いてDC の合計行数の制限を超えています。"),
          U("    (DC合計行数、最大制限DC行数）=（60, 60) Spec. of Orvanta")}},
        {"SixtyOneDcLines",
         Program(Repeat(u" DC 1", 61)),
         DcDsStep::WordKazu,
         207,
         1,
         {U("    (DC合計行数、最大制限DC行数）=（61, 60) Spec. of Orvanta")}},
        {"SeventyDcLines",
         Program(Repeat(u" DC 1", 70)),
         DcDsStep::WordKazu,
         207,
         1,
         {U("    (DC合計行数、最大制限DC行数）=（70, 60) Spec. of Orvanta")}},
        {"TwoProgramsOfFortyDcLines",
         Program(Repeat(u" DC 1", 40)) + u"\nSUB START\n RET\n" + Repeat(u" DC 2", 40) + u"\n END",
         DcDsStep::MaxMemory,
         0,
         0,
         {}},
        {"Words6799", Program(u"A DS 6798\nB DC 1"), DcDsStep::MaxMemory, 0, 0, {}},
        {"Words6800",
         Program(u"A DS 6799\nB DC 1"),
         DcDsStep::WordKazu,
         212,
         1,
         {u"Error: 1 program(s) are found. ",
          u"    The total memory size needed by DS instruction are beyond the maximum memory "
          u"size  provided by Orvanta.",
          u"    (Your Reserved Memory Size, Maximum Memory Size)=(6800, 6800)  (Spec. of "
          u"Orvanta)"}},
        {"Ds6801",
         Program(u"A DS 6801"),
         DcDsStep::WordKazu,
         212,
         2,
         {u"Error: line=3: Your reserved memory is 6801 words in size. ",
          u"    This simulator provides you with only 6800 words in memory for the sake of "
          u"simplicity.",
          u"    Decrease the size of your reserved memory in your programme.",
          u"    Example:   DATA DS 3900 --> DATA DS 500",
          u"               LIME DC 3900 --> LIM DC 500", u"Error: 1 program(s) are found. "}},
        {"Ds70000",
         Program(u"A DS 70000"),
         DcDsStep::WordKazu,
         212,
         2,
         {u"Error: line=3", u"    Your reserved memories are 70000 words.",
          u"    The comet2 cannot reserve more than 65536 words in memory area.",
          u"    Because the comet2 is a 16-bit machine."}},
        // Each count saturates at the int limit; their sum must not wrap.
        {"TwoHugeDs",
         Program(u"A DS 99999999999\nB DS 99999999999"),
         DcDsStep::WordKazu,
         212,
         3,
         {u"Error: 1 program(s) are found. ",
          u"    The total memory size needed by DS instruction are beyond the maximum memory "
          u"size  provided by Orvanta.",
          u"    (Your Reserved Memory Size, Maximum Memory Size)=(4294967294, 6800)  (Spec. of "
          u"Orvanta)"}},
    };
    for (const LimitCase &c : cases) {
        SCOPED_TRACE(c.name);
        Assemble(c.text);
        // Checking the step as well as the number matters, because a run ended by an earlier step
        // would never reach the limits and could still leave one error in the counter.
        EXPECT_EQ(Stop(), std::make_pair(c.step, c.result));
        EXPECT_EQ(CS.ErrKazu, c.errors);
        EXPECT_TRUE(HasLines(CS.MainMsgList, c.lines)) << DumpLines(CS.MainMsgList);
    }
}

TEST_F(DcDsTest, EveryDcLinePastTheTableIsSplitAndChecked) {
    // The 70th DC line (line 72) is checked like the first; the limit is not reached since
    // the block check already stopped the program.
    Assemble(Program(Repeat(u" DC 1", 69) + u"\nX DC #12"));
    EXPECT_EQ(CS.GetDcLineKazu(), 70);
    // Exactly one error: a second would mean that the word count step had run and reported the 70
    // lines too.
    EXPECT_EQ(CS.ErrKazu, 1);
    EXPECT_TRUE(HasLines(CS.MainMsgList, {u"Error: line=72: nd Constant: 1 :  '#12' "}))
        << DumpLines(CS.MainMsgList);
}

TEST_F(DcDsTest, LoneSignStopsThePassNamingItsLine) {
    EXPECT_FALSE(Assemble(Program(u"X DC 1\nY DC +")));
    EXPECT_EQ(CS.ErrKazu, 1);
    EXPECT_EQ(CS.MainMsgList,
              (Lines{U("エラー： 4 行目： "), u"An unknown error in dc_word_kazu(i);."}));
}

} // namespace
} // namespace orvanta::test
