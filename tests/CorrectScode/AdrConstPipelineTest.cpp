// Source text through the source road, the stand-in handlers and the operand pass: the words a
// learner's program turns into.

#include "support/TestSupport.h"

#include "CorrectScode/AdrConstFixture.h"
#include "support/FrontPipeline.h"

#include <vector>

namespace orvanta::test {
namespace {

using WordList = std::vector<int>;

// The two steps run in the order they are added: the handlers first set each line's word count,
// and the operand pass then turns those counts into label addresses.
class AdrConstPipelineTest : public ::testing::Test {
protected:
    AdrConstPipelineTest() {
        pipeline.reportAtEnd = false;
        pipeline.stepsAfterSplit.emplace_back([](int i) { backend::HandleProgram(i); });
        pipeline.stepsAfterSplit.emplace_back([](int i) { CS.AdrCkByOpcode(i, BD); });
        SetMemorySink(&memory);
    }
    // This body runs before the members are destroyed, so the sink lets go of memory while it
    // still exists.
    ~AdrConstPipelineTest() override { SetMemorySink(nullptr); }

    FrontPipeline pipeline{true};
    ArrayMemory memory;
};

TEST_F(AdrConstPipelineTest, InProgramExpandsWithItsLabelAddresses) {
    ASSERT_EQ(pipeline.Run(u"MAIN\tSTART\n\tIN\tBUF,LEN\n\tRET\nBUF\tDS\t256\nLEN\tDS\t1\n\tEND"),
              FrontPipeline::kOk)
        << pipeline.StoppedAt();
    // START takes word 0, IN words 1 to 12 and RET word 13, so BUF is at 14 (0x000E) and LEN at 14
    // + 256 = 270 (0x010E).
    const WordList expected = {0x7001, 0x0000, 0x7002, 0x0000, 0x1210, 0x000E,
                               0x1220, 0x010E, 0xF000, 0xBB01, 0x7120, 0x7110};
    EXPECT_EQ(CS.GetMacroWordsOfLine(1), expected);
    EXPECT_EQ(CS.GetCodeWordKazu(), 14);
}

TEST_F(AdrConstPipelineTest, StartEntryBecomesAJumpAndLoads) {
    ASSERT_EQ(pipeline.Run(u"MAIN\tSTART\tBEGIN\nBEGIN\tLAD\tGR1,0\n\tRET\n\tEND"),
              FrontPipeline::kOk)
        << pipeline.StoppedAt();
    EXPECT_EQ(CS.GetFirstWord(0), 0x6400);
    // With an entry operand START takes two words, which puts BEGIN at 2.
    EXPECT_EQ(CS.GetSecondWord(0), 2);
    backend::LoadAll(memory);
    const WordList loaded(memory.cells.begin(), memory.cells.begin() + 5);
    EXPECT_EQ(loaded, (WordList{0x6400, 2, 0x1210, 0, 0x8100}));
}

TEST_F(AdrConstPipelineTest, AWrongOperandStopsThePassWithItsReport) {
    EXPECT_EQ(pipeline.Run(u"MAIN\tSTART\n\tLD\tGR1,XYZ\n\tRET\n\tEND"), FrontPipeline::kErrors);
    // One unknown label counts twice for LD: once in the syntax check, once under the own-program
    // rule.
    EXPECT_EQ(pipeline.ErrorTotal(), 2);
    ASSERT_FALSE(CS.MainMsgList.empty());
    EXPECT_EQ(CS.MainMsgList.front(), u"Error: line=2: XYZ    Undefined address constant:");
}

} // namespace
} // namespace orvanta::test
