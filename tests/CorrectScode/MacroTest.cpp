// The words of RPUSH and RPOP, kept with each macro line.

#include "support/TestSupport.h"

#include "CorrectScode/AdrConstFixture.h"

#include <vector>

namespace orvanta::test {
namespace {

using WordList = std::vector<int>;

// Seven pushes of two words each, GR1 to GR7: the register stands in the lowest hex digit as the
// index, and the second word is the address 0.
const WordList kRpush = {0x7001, 0,      0x7002, 0,      0x7003, 0,      0x7004,
                         0,      0x7005, 0,      0x7006, 0,      0x7007, 0};
// One word per pop, with the register in the second lowest digit. GR7 comes first because the
// stack gives back the last value pushed.
const WordList kRpop = {0x7170, 0x7160, 0x7150, 0x7140, 0x7130, 0x7120, 0x7110};

// The sum is START 1, RPUSH 14, RPOP 7 and RET 1. A line without a macro has an empty list.
TEST_F(AdrConstTest, RpushAndRpopExpandIntoTheirLines) {
    Build({u"MAIN START", u" RPUSH", u" RPOP", u" RET", u"END"});
    EXPECT_EQ(Pass(), 0);
    EXPECT_EQ(CS.GetMacroWordsOfLine(1), kRpush);
    EXPECT_EQ(CS.GetMacroWordsOfLine(2), kRpop);
    EXPECT_EQ(CS.GetCodeWordKazu(), 1 + 14 + 7 + 1);
    EXPECT_TRUE(CS.GetMacroWordsOfLine(3).empty());
}

TEST_F(AdrConstTest, AnyNumberOfMacroLinesKeepsItsWords) {
    // Twenty RPUSH lines take 280 words, more than a list of 200 could hold.
    std::vector<std::u16string> lines = {u"MAIN START"};
    for (int k = 0; k < 20; ++k)
        lines.emplace_back(u" RPUSH");
    lines.emplace_back(u" RET");
    lines.emplace_back(u"END");
    Build(lines);
    EXPECT_EQ(Pass(), 0);
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(CS.GetMacroWordsOfLine(n), kRpush) << "line " << n;
    Load();
    // Skips START's word and 19 whole expansions; offset 12 of the twentieth is its last push,
    // that of GR7.
    EXPECT_EQ(memory.cells[1 + 19 * 14 + 12], 0x7007);
    EXPECT_EQ(memory.cells[1 + 20 * 14], 0x8100); // RET after the last RPUSH
}

// The same line is expanded twice, and only the seven RPOP words remain, not 21.
TEST_F(AdrConstTest, AnExpansionReplacesTheLineWordsAndResetForgetsThem) {
    CS.ExpandRPUSH(5);
    CS.ExpandRPOP(5);
    EXPECT_EQ(CS.GetMacroWordsOfLine(5), kRpop);
    CS.Reset();
    EXPECT_TRUE(CS.GetMacroWordsOfLine(5).empty());
}

// kLineRows is the first index past the end and -1 lies just before the start. The write and the
// read each raise one internal error, hence two.
TEST_F(AdrConstTest, ALineOutsideTheTableIsRefused) {
    CS.ExpandRPUSH(CorrectScode::kLineRows);
    EXPECT_TRUE(CS.GetMacroWordsOfLine(-1).empty());
    EXPECT_EQ(Boxes().TakeInternalErrors().size(), 2U);
}

} // namespace
} // namespace orvanta::test
