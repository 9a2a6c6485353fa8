// A string grid keeps a row the program moved the learner to wholly in view: the top row moves
// only when the row is not among the whole rows the widget shows, and then leaves the rows asked
// for above it, as many as the view has room for.
#include "platform/components/TStringGrid.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(StringGridRowInView, ARowOutOfViewComesInWithRowsAboveIt) {
    struct Case {
        const char *name;
        int row;
        int rowsAbove;
        int rowsInView;
        int top;
    };
    // The grid shows rows 10 to 29 whole unless a case says otherwise.
    const Case kCases[] = {
        {"TheTopRow", 10, 5, 20, 10},
        {"TheLastWholeRow", 29, 5, 20, 10},
        {"JustUnderTheView", 30, 5, 20, 25},
        {"FourUnderTheView", 34, 5, 20, 29},
        {"AboveTheView", 7, 5, 20, 2},
        {"NearTheFirstRow", 3, 5, 20, 0},
        {"AShortViewKeepsFewerAbove", 40, 5, 3, 38},
        {"AOneRowViewShowsTheRowAtTheTop", 40, 5, 1, 40},
        {"NotLaidOutYet", 50, 5, 0, 10},
        {"NoSuchRow", 100, 5, 20, 10},
        {"NegativeRow", -1, 5, 20, 10},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TStringGrid grid(u"MryStrGrid");
        grid.SetSize(8, 100);
        grid.SetTopRow(10);
        grid.ReportVisibleRowCount(c.rowsInView);
        grid.KeepRowInView(c.row, c.rowsAbove);
        EXPECT_EQ(grid.TopRow(), c.top);
        EXPECT_EQ(grid.RowInView(c.row), c.rowsInView > 0 && c.row >= 0 && c.row < 100);
    }
}

} // namespace
} // namespace orvanta
