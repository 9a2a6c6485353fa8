#include "support/TestSupport.h"

#include "foundation/CheckedTable.h"

#include <string>

namespace orvanta {
namespace {

// The text tables remember which rows they wrote so that a clear visits only those; what a
// reader sees must be the same as if every row of the block had been emptied.
TEST(TextRowsTest, AClearEmptiesEveryWrittenRowOfTheBlockAndNothingElse) {
    TextRows rows(u"rows", 10, 4);
    rows.Set(1, u"AB");
    rows.Set(3, u"CD");
    rows.Set(8, u"EF");
    rows.Fill(u"", 5);
    EXPECT_EQ(rows.Get(1), u"");
    EXPECT_EQ(rows.Get(3), u"");
    EXPECT_EQ(rows.Get(8), u"EF");

    // Rows written again after a clear, or emptied and refilled, are cleared by the next one.
    rows.Set(1, u"GH");
    rows.Set(2, u"IJ");
    rows.Set(2, u"");
    rows.Set(2, u"KL");
    rows.ClearWhere([](int i) { return i % 2 == 0; });
    EXPECT_EQ(rows.Get(1), u"GH");
    EXPECT_EQ(rows.Get(2), u"");
    EXPECT_EQ(rows.Get(8), u"");
    rows.FillAll(u"");
    EXPECT_EQ(rows.Get(1), u"");
}

TEST(TextRowsTest, WritesCutToTheRowSizeAndMayReadFromTheirOwnRow) {
    TextRows rows(u"rows", 3, 4);
    rows.Set(0, u"ABCDEF");
    EXPECT_EQ(rows.Get(0), u"ABCD");
    rows.Set(0, std::u16string_view(rows.Get(0)).substr(1, 2));
    EXPECT_EQ(rows.Get(0), u"BC");
    rows.Fill(u"XYZ", 2);
    EXPECT_EQ(rows.Get(1), u"XYZ");
    EXPECT_EQ(rows.Get(2), u"");
    rows.Fill(u"", 3);
    EXPECT_EQ(rows.Get(0), u"");
    EXPECT_EQ(rows.Get(1), u"");
}

TEST(TextRowsTest, AWriteOutsideTheTableIsAnInternalErrorAndChangesNothing) {
    TextRows rows(u"rows", 2, 4);
    EXPECT_FALSE(rows.Set(2, u"A"));
    EXPECT_EQ(test::Boxes().TakeInternalErrors().size(), 1u);
    rows.FillAll(u"");
    EXPECT_EQ(rows.Get(0), u"");
    EXPECT_EQ(rows.Get(1), u"");
}

} // namespace
} // namespace orvanta
