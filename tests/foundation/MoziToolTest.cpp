/*
 * Checks that closing the character tool reports buffers that were not released. DeleteMoziTool
 * puts the names of the buffers still held into a single message box and empties them, so the
 * destructor that runs after it has nothing left to report.
 */
#include "support/TestSupport.h"

#include "foundation/MoziTool.h"

namespace orvanta {
namespace {

TEST(MoziTool, ClosesSilentlyWhenNoBufferIsHeld) {
    {
        MoziTool tool;
        tool.DeleteMoziTool();
    }
    EXPECT_TRUE(test::Boxes().Calls().empty());
}

TEST(MoziTool, ReportsBuffersStillHeldAtCloseOnce) {
    struct Case {
        const char *name;
        bool mb;
        bool w;
        const char16_t *text;
    };
    const Case kCases[] = {
        {"Both", true, true,
         u"MbCharH should have been NULL.\nWCharH should have been NULL.\n~MoziTool(), MoziTool"},
        {"WideOnly", false, true, u"WCharH should have been NULL.\n~MoziTool(), MoziTool"},
    };
    for (const Case &c : kCases) {
        // The inner block ends the tool's life before the calls are taken, so a second box from
        // the destructor would be counted as well.
        SCOPED_TRACE(c.name);
        {
            MoziTool tool;
            // An empty buffer counts as released; eight characters make it held.
            if (c.mb)
                tool.MbCharH.assign(8, 'x');
            if (c.w)
                tool.WCharH.assign(8, u'x');
            tool.DeleteMoziTool();
            EXPECT_TRUE(tool.MbCharH.empty());
            EXPECT_TRUE(tool.WCharH.empty());
        }
        const auto calls = test::Boxes().TakeCalls();
        ASSERT_EQ(calls.size(), 1u); // the destructor after the close finds nothing more
        EXPECT_EQ(calls[0].text, c.text);
        EXPECT_EQ(calls[0].caption, u"Prg Error!");
        EXPECT_EQ(calls[0].buttons, MsgBoxButtons::Ok);
    }
}

} // namespace
} // namespace orvanta
