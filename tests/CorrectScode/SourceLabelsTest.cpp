#include "support/TestSupport.h"

#include "CorrectScode/CorrectScode.h"
#include "foundation/StoreFixture.h"
#include "foundation/TBasicData.h"
#include "support/FrontPipeline.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orvanta {
namespace {

using test::FrontPipeline;
using test::U;
using Lines = std::vector<std::u16string>;

// Matches whole lines, not parts of them, so a header followed by more text does not count as the
// bare header.
bool Has(const Lines &lines, std::u16string_view line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::u16string WithLabel(std::u16string_view label) {
    return u"MAIN\tSTART\n" + std::u16string(label) + u"\tNOP\n\tRET\n\tEND";
}

// Differs from kMsgC just in punctuation: a comma instead of a semicolon at the end of the first
// line, and parentheses around the last. A digit-first label is expected to give both blocks.
const Lines kMsgB = {
    u"    The first letter of a label must be an uppercase alphabetical character, ",
    u"    therefore, a numeral cannnot be used as the first character.",
    u"    (CASL2 Spec: 2.1 Note Label)"};
const Lines kMsgC = {
    u"    The first letter of a label must be an uppercase alphabetical character; ",
    u"    therefore, a numeral cannnot be used as the first character.",
    u"    CASL2 Spec: 2.1 Note Label"};

TEST(CkLabel, LengthReservedWordAndFirstCharacter) {
    const std::u16string label25 = u"ABCDEFGHIJKLMNOPQRSTUVWXY";
    // Seven lines in all: the header, then kMsgB, then kMsgC. The order matters because the
    // findings are compared as one list.
    Lines digitFirst = {u"Error: line=2:  '1AB' "};
    digitFirst.insert(digitFirst.end(), kMsgB.begin(), kMsgB.end());
    digitFirst.insert(digitFirst.end(), kMsgC.begin(), kMsgC.end());
    struct Case {
        const char *name;
        std::u16string label;
        Lines findings;
    };
    const Case kCases[] = {
        {"NineCharacters",
         u"ABCDEFGHI",
         {u"Error: line=2: ABCDEFGHI",
          u"    The length of a label must be not more than 8 letters.",
          u"    There are 9 characters in it.  ",
          u"    A label must be 1 to 8 characters in length.  (Spec. 2.1 of CASL2)"}},
        // Longer than the label cell: reported whole.
        {"TwentyFiveCharacters",
         label25,
         {u"Error: line=2: " + label25,
          u"    The length of a label must be not more than 8 letters.",
          u"    There are 25 characters in it.  ",
          u"    A label must be 1 to 8 characters in length.  (Spec. 2.1 of CASL2)"}},
        {"RegisterName",
         u"GR1",
         {u"Error: line=2: GR1",
          u"    Reserved words, GR0 through GR7, are not available for labels. ",
          u"    (CASL2 Spec: 2.1)"}},
        {"DigitFirst", u"1AB", digitFirst},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        FrontPipeline p;
        EXPECT_EQ(p.Run(WithLabel(c.label)), FrontPipeline::kErrors);
        EXPECT_EQ(p.StoppedAt(), "CkLabel");
        EXPECT_EQ(p.Findings(), c.findings);
        // The total counts errors, not lines: the seven lines for 1AB still make one error.
        EXPECT_EQ(p.ErrorTotal(), 1);
    }
}

TEST(CkLabel, ChecksAreIndependent) {
    struct Case {
        const char *name;
        std::u16string label;
        // Flag a stands for the invalid-character line, b for the first-letter message and e for
        // the reserved-word message. A length error has no flag and shows in the error count
        // alone.
        bool a, b, e;
        int errors;
    };
    // 1ABCDEFGH has nine characters and begins with a digit, so b is set and the length error
    // brings the total to 2. For abc the 2 comes from a and b together. GR8 and GR10 pass because
    // the reserved names end at GR7.
    const Case kCases[] = {
        {"LowerCase", u"abc", true, true, false, 2},
        {"LowerCaseRegister", u"gr1", true, true, false, 2},
        {"DigitsOnlyLong", u"1ABCDEFGH", false, true, false, 2},
        {"LowerInside", u"ABcD", true, false, false, 1},
        {"GR8", u"GR8", false, false, false, 0},
        {"GR10", u"GR10", false, false, false, 0},
        {"GR7", u"GR7", false, false, true, 1},
        {"EightCharacters", u"ABCDEFGH", false, false, false, 0},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        FrontPipeline p;
        p.Run(WithLabel(c.label));
        const Lines found = p.Findings();
        const std::u16string quoted = Tool::QuoteStr(c.label);
        EXPECT_EQ(Has(found, u"Error: line=2: " + quoted +
                                 u"    An invalid character is detedced in the label."),
                  c.a);
        // The line tested for a begins with the same header but runs on, so it cannot satisfy this
        // check. The header has to stand as a line of its own, with the first-letter text present
        // too.
        EXPECT_EQ(Has(found, u"Error: line=2: " + quoted) && Has(found, kMsgB[0]), c.b);
        EXPECT_EQ(
            Has(found, u"    Reserved words, GR0 through GR7, are not available for labels. "),
            c.e);
        EXPECT_EQ(p.ErrorTotal(), c.errors);
    }
}

TEST(CkLabel, JapaneseMessages) {
    FrontPipeline p(false);
    p.Run(WithLabel(u"ab"));
    const Lines found = p.Findings();
    // Stops the test when fewer than two lines came back, since the next two checks index the list
    // directly.
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found[0], U("エラー： 2 行目： ラベル  'ab'  に"));
    EXPECT_EQ(found[1], U("    英大文字、 数字 以外の文字が使われている。 "));
    EXPECT_TRUE(Has(found, U("    ラベルの先頭文字は英大文字であること。")));

    FrontPipeline q(false);
    q.Run(WithLabel(u"ABCDEFGHIJ"));
    EXPECT_EQ(q.Findings(),
              (Lines{U("エラー： 2 行目： ABCDEFGHIJ"),
                     U("    ラベルの長さは 8 文字までに制限されている。 CASL2の仕様 2.1"),
                     U("    10 文字ある。 ")}));
}

TEST(CkLabelDouble, FirstPairOfOneProgramOnly) {
    struct Case {
        const char *name;
        std::u16string text;
        Lines findings;
    };
    const Lines loopTwice = {u"Error: line=2: LOOP   Duplication of label.",
                             u"Error: line=3: LOOP has been already defined.",
                             u"    There are two same labels of LOOP in a program.",
                             u"    A label must be unique in a program.",
                             u"    The same label must not be defined twice within a program."};
    const Case kCases[] = {
        {"TwoLines", u"MAIN\tSTART\nLOOP\tNOP\nLOOP\tNOP\n\tRET\n\tEND", loopTwice},
        {"ThreeLinesFirstPairOnly", u"MAIN\tSTART\nLOOP\tNOP\nLOOP\tNOP\nLOOP\tRET\n\tEND",
         loopTwice},
        {"ProgramNameTakesPart",
         u"MAIN\tSTART\nMAIN\tNOP\n\tRET\n\tEND",
         {u"Error: line=1: MAIN   Duplication of label.",
          u"Error: line=2: MAIN has been already defined.",
          u"    There are two same labels of MAIN in a program.",
          u"    A label must be unique in a program.",
          u"    The same label must not be defined twice within a program."}},
        {"EndLineTakesNoPart", u"MAIN\tSTART\nLOOP\tNOP\n\tRET\nLOOP\tEND", {}},
        {"TwoPrograms", u"A\tSTART\nLOOP\tRET\n\tEND\nB\tSTART\nLOOP\tRET\n\tEND", {}},
        // Labels longer than the label cell differ in their last characters.
        {"LongLabelsDifferAtTheEnd",
         u"MAIN\tSTART\nABCDEFGHIJKLMNOPQRSTUVX\tNOP\nABCDEFGHIJKLMNOPQRSTUVY\tNOP\n\tRET\n\tEND",
         {}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        FrontPipeline p;
        p.Run(c.text);
        const Lines found = p.Findings();
        // The duplicate report is located by its header, because other checks may have left
        // findings before it.
        const auto head = std::find_if(found.begin(), found.end(), [](const std::u16string &l) {
            return l.ends_with(u"   Duplication of label.");
        });
        // Takes the header and up to four lines after it. The minimum keeps the range inside the
        // list, and without a header head equals end, which gives the empty list that the cases
        // without a duplicate expect.
        const Lines dup(head, head + std::min<std::ptrdiff_t>(5, found.end() - head));
        EXPECT_EQ(dup, c.findings);
    }
}

TEST(CkLabelDouble, JapaneseLines) {
    FrontPipeline p(false);
    EXPECT_EQ(p.Run(u"MAIN\tSTART\nLOOP\tNOP\nLOOP\tNOP\n\tRET\n\tEND"), FrontPipeline::kErrors);
    EXPECT_EQ(p.Findings(),
              (Lines{U("エラー： 2 行目： LOOP   ラベルの重複"),
                     U("エラー： 3 行目： LOOP   二つめの同じラベルがある。"),
                     U("エラー： 2 行目 と 3 行目に、同じラベル LOOP がある。 ラベルの重複"),
                     U("    ラベルは同一プログラムの中で一つだけ(unique)でなければならない。"),
                     U("    ラベルを同一プログラムの中で二重に定義してはならない。")}));
    // Three of the five lines open with the error word, yet the pair counts as one error.
    EXPECT_EQ(p.ErrorTotal(), 1);
}

class CkLabelStoreTest : public test::StoreTest {};

TEST_F(CkLabelStoreTest, StoresLabelsBlankLineTakesNoWordsEndLabelKeepsItsDigit) {
    const Lines rows = {u"MAIN START", u"LOOP NOP", u" ", u" RET", u"1X END"};
    for (int k = 0; k < 5; ++k) {
        // Row 2 is a single blank, the form CopyLinesToBD gives a line of blanks. Each word count
        // starts at 1, so the 0 found later in row 2 must have been written by CkLabel, while row
        // 3 keeps its 1.
        BD.SetPSc4(k, rows[static_cast<std::size_t>(k)]);
        CS.SetWordKazu(k, 1);
    }
    BD.SetLineKazu(5);
    SetFrames({{0, 4}});
    EXPECT_EQ(CS.CkLabel(0), 0);
    EXPECT_EQ((Lines{CS.GetLabelStr(0), CS.GetLabelStr(1), CS.GetLabelStr(2), CS.GetLabelStr(3),
                     CS.GetLabelStr(4)}),
              (Lines{u"MAIN", u"LOOP", u"", u"", u"1X"}));
    EXPECT_EQ(CS.GetWordKazu(2), 0);
    EXPECT_EQ(CS.GetWordKazu(3), 1);
    // The END line's label is not checked for its first letter.
    EXPECT_EQ(CS.ErrKazu, 0);
}

} // namespace
} // namespace orvanta
