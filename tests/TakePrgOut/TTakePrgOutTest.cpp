/*
 * Checks that the shared TakePrgOut object resets to the language held in BDG, keeps its own
 * language flag apart from EngFlag, and answers for a row outside its line table.
 */
#include "support/TestSupport.h"

#include "foundation/StoreFixture.h"

namespace orvanta {
namespace {

using test::StoreTest;

class TTakePrgOutTest : public StoreTest {};

TEST_F(TTakePrgOutTest, ResetTakesTheSettingsLanguageAndEmptiesTheLineTable) {
    TakePrgOut.SetLineTab(3, u"MAIN START");
    TakePrgOut.SetLineTabKazu(4);
    TakePrgOut.AddMsg(u"old");
    TakePrgOut.SrcLineKazu = 4;
    BDG.SetLang(Language::Japanese);
    TakePrgOut.Reset();
    EXPECT_EQ(TakePrgOut.GetEngFlag(), Language::Japanese);
    EXPECT_EQ(TakePrgOut.GetLineTab(3), u"");
    EXPECT_EQ(TakePrgOut.GetLineTabKazu(), 0);
    EXPECT_TRUE(TakePrgOut.MainMsgList.empty());
    // SrcLineKazu outlives Reset, unlike the line table and its count.
    EXPECT_EQ(TakePrgOut.SrcLineKazu, 4);
}

TEST_F(TTakePrgOutTest, OwnLanguageFlagIsSeparateFromTheToolFlag) {
    struct Case {
        int arg;
        int flag;
    };
    // Positive arguments give flag 1, zero and negative ones flag 0: 5 acts as 1, -1 as 0.
    const Case kCases[] = {{1, 1}, {5, 1}, {0, 0}, {-1, 0}};
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.arg);
        TakePrgOut.SetEngFlag(c.arg);
        EXPECT_EQ(TakePrgOut.GetEngFlag(), LanguageOf(c.flag));
        EXPECT_EQ(TakePrgOut.EngFlag, Language::English);
    }
}

TEST_F(TTakePrgOutTest, RowsPastTheTableReadAsEmptyLines) {
    TakePrgOut.SetLineTab(350, u"LAST");
    EXPECT_EQ(TakePrgOut.GetSrcLine(350), u"LAST");
    // Row 350 still holds text; one row further reads as empty without an internal error.
    EXPECT_EQ(TakePrgOut.GetSrcLine(351), u"");
    EXPECT_FALSE(test::Boxes().HasInternalErrors());
}

} // namespace
} // namespace orvanta
