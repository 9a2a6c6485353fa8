#include "support/TestSupport.h"

#include "foundation/CheckedTable.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orvanta {
namespace {

// A reset visits only the span written since the rows last held the fill value; what a reader
// sees must be what a reset of every row of the block would leave. Each step is checked against
// a plain model of the table.
TEST(CheckedTableTest, AResetLeavesWhatClearingEveryRowOfTheBlockWould) {
    enum class Op { Set, Add, Fill, Reset };
    struct Step {
        Op op;
        int a; ///< row (Set, Add) or count (Fill, Reset)
        int value;
    };
    const Step steps[] = {
        {Op::Set, 5, 50},    {Op::Add, 9, 3},   {Op::Reset, 7, 0},  // row 9 outlives the reset
        {Op::Set, 2, 20},    {Op::Reset, 3, 0}, {Op::Reset, 12, 0}, // the tail goes at last
        {Op::Set, 11, 1},    {Op::Set, 0, 2},   {Op::Reset, 0, 0},  {Op::Reset, -1, 0},
        {Op::Reset, 100, 0}, {Op::Fill, 4, 7},  {Op::Set, 8, 80},   {Op::Reset, 6, 0},
        {Op::Reset, 9, 0},   {Op::Add, 3, 4},   {Op::Add, 3, 4},    {Op::Reset, 4, 0},
    };
    constexpr int kFill = -1;
    CheckedTable<int> table(u"table", 12, kFill);
    std::vector<int> model(12, kFill);
    int n = 0;
    for (const Step &step : steps) {
        SCOPED_TRACE(n++);
        const auto leading = static_cast<std::size_t>(std::clamp(step.a, 0, 12));
        switch (step.op) {
        case Op::Set:
            table.Set(step.a, step.value);
            model[static_cast<std::size_t>(step.a)] = step.value;
            break;
        case Op::Add:
            table.Add(step.a, step.value);
            model[static_cast<std::size_t>(step.a)] += step.value;
            break;
        case Op::Fill:
            table.Fill(step.value, step.a);
            std::fill_n(model.begin(), leading, step.value);
            break;
        case Op::Reset:
            table.Reset(step.a);
            std::fill_n(model.begin(), leading, kFill);
            break;
        }
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(table.Get(i), model[static_cast<std::size_t>(i)]) << "row " << i;
    }
}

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
