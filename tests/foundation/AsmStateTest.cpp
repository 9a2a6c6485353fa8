// The address-to-line map the assembler leaves for the views.

#include "support/TestSupport.h"

#include "foundation/AsmState.h"

namespace orvanta {
namespace {

TEST(AsmState, ResetLeavesEveryAddressWithoutLine) {
    // Addresses 0 and 6800 are the two ends of the map, and they get different lines so that a
    // mix-up of the cells would show.
    AsmState.SetScodeLineOfAdr(0, 4);
    AsmState.SetScodeLineOfAdr(6800, 7);
    EXPECT_EQ(AsmState.GetScodeLineOfAdr(0), 4);
    EXPECT_EQ(AsmState.GetScodeLineOfAdr(6800), 7);
    AsmState.Reset();
    for (const int adr : {0, 1, 3400, 6800}) {
        EXPECT_EQ(AsmState.GetScodeLineOfAdr(adr), TAsmState::kNoLine) << adr;
    }
}

TEST(AsmState, AddressOutsideMemoryIsAnInternalError) {
    AsmState.Reset();
    // 6801 and -1 lie one step beyond either end.
    AsmState.SetScodeLineOfAdr(6801, 2);
    AsmState.SetScodeLineOfAdr(-1, 2);
    EXPECT_EQ(AsmState.GetScodeLineOfAdr(6801), TAsmState::kNoLine);
    EXPECT_EQ(AsmState.GetScodeLineOfAdr(-1), TAsmState::kNoLine);
    // Two refused writes and two refused reads, one report each, make four.
    EXPECT_EQ(test::Boxes().TakeInternalErrors().size(), 4u);
    // The last cell is still without a line, so the write to 6801 was dropped and not moved to the
    // nearest valid address.
    EXPECT_EQ(AsmState.GetScodeLineOfAdr(6800), TAsmState::kNoLine);
    EXPECT_FALSE(TAsmState::IsAdrInMemory(6801));
    EXPECT_TRUE(TAsmState::IsAdrInMemory(0));
}

TEST(AsmState, ResetGivesEveryLineNoAddressAndOneWord) {
    AsmState.SetAdrOfScodeLine(0, 12);
    AsmState.SetWordKazuOfScodeLine(0, 12);
    AsmState.SetAdrOfScodeLine(349, 5);
    AsmState.SetWordKazuOfScodeLine(349, 2);
    EXPECT_EQ(AsmState.GetAdrOfScodeLine(0), 12);
    EXPECT_EQ(AsmState.GetWordKazuOfScodeLine(349), 2);
    AsmState.Reset();
    for (const int line : {0, 175, 349}) {
        // 6800 is what a line without an address reads as, and its word count falls back to 1.
        EXPECT_EQ(AsmState.GetAdrOfScodeLine(line), 6800) << line;
        EXPECT_EQ(AsmState.GetWordKazuOfScodeLine(line), 1) << line;
    }
    // A line outside the map is a slip of the caller: reported, nothing written.
    AsmState.SetAdrOfScodeLine(350, 7);
    // Reads outside the map answer with the same defaults as a reset line. With the write to 350
    // they make the three reports counted below.
    EXPECT_EQ(AsmState.GetAdrOfScodeLine(350), 6800);
    EXPECT_EQ(AsmState.GetWordKazuOfScodeLine(-1), 1);
    EXPECT_EQ(test::Boxes().TakeInternalErrors().size(), 3u);
}

} // namespace
} // namespace orvanta
