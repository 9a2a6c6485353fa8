// The component models the window draws from: a command and its controls share one state, grids
// keep their cells in range, the editor reports line starts, the track bar stays in its range.
#include "platform/components/TMemo.h"
#include "platform/components/TMenuItem.h"
#include "platform/components/TStringGrid.h"
#include "platform/components/TToolButton.h"
#include "platform/components/TTrackBar.h"

#include "support/TestSupport.h"

namespace orvanta::test {
namespace {

// The menu item and the tool button have no state of their own: disabling the button closes the
// command, and with it the item. A closed command refuses clicks and direct calls alike, and
// Execute() reports that with false.
TEST(ComponentModelTest, AClosedCommandRunsFromNoneOfItsControls) {
    TCommand command(u"RunFastAction");
    TMenuItem item(u"RunFastMenuItem", &command);
    TToolButton button(u"RunFastToolButton", &command);
    int runs = 0;
    command.OnExecute = [&] { ++runs; };
    int notices = 0;
    command.OnChanged = [&](TComponent &) { ++notices; };

    button.SetEnabled(false);
    item.Click();
    button.Click();
    EXPECT_FALSE(command.Execute());
    EXPECT_FALSE(item.Enabled());
    EXPECT_EQ(runs, 0);

    item.SetEnabled(true);
    button.Click();
    EXPECT_TRUE(button.Enabled());
    EXPECT_EQ(runs, 1);
    // One notice for closing and one for opening again; clicks and runs give none.
    EXPECT_EQ(notices, 2);
}

TEST(ComponentModelTest, AGridKeepsItsCellsWhenResizedAndIgnoresCellsOutside) {
    TStringGrid grid(u"MryStrGrid");
    grid.SetSize(3, 3);
    grid.SetCell(1, 2, u"#0005");
    std::vector<std::pair<int, int>> written;
    // Set after the first cell is written, so #0005 is not among the recorded writes.
    grid.OnCellChanged = [&](int c, int r) { written.emplace_back(c, r); };

    grid.SetCell(3, 0, u"outside");
    grid.SetCell(-1, 1, u"outside");
    grid.SetCell(0, 1, u"BkP");
    // Writing the text a cell already holds gives no notice, so {0, 1} is recorded once.
    grid.SetCell(0, 1, u"BkP");
    // Shrinks to two columns and grows to five rows. Cells in both sizes keep their text, while
    // column 2 now lies outside and reads as empty with width 0.
    grid.SetSize(2, 5);

    EXPECT_EQ(written, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(grid.Cell(1, 2), u"#0005");
    EXPECT_EQ(grid.Cell(0, 1), u"BkP");
    EXPECT_EQ(grid.Cell(2, 0), u"");
    EXPECT_EQ(grid.ColWidth(2), 0);
    EXPECT_EQ(grid.RowCount(), 5);
}

TEST(ComponentModelTest, TheEditorCountsOneCharacterPerLineBreak) {
    TMemo memo(u"Memo");
    memo.SetLines({u"MAIN START", u"", u"  RET"});
    const int expected[] = {0, 11, 12, -1, -1};
    const int lines[] = {0, 1, 2, 3, -1};
    for (std::size_t i = 0; i < std::size(lines); ++i)
        EXPECT_EQ(memo.LineStartIndex(lines[i]), expected[i]) << lines[i];
}

TEST(ComponentModelTest, TheTrackBarStaysInItsRangeAndTellsOnlyRealMoves) {
    TTrackBar bar(u"SpeedTrackBar");
    bar.SetRange(0, 10);
    int changes = 0;
    bar.OnChange = [&] { ++changes; };
    bar.SetPosition(12);
    EXPECT_EQ(bar.Position(), 10);
    bar.SetPosition(10);
    bar.SetPosition(-3);
    EXPECT_EQ(bar.Position(), 0);
    // 12 is cut to 10 and counts as a move, 10 again does not, and -3 is cut to 0 and does: two in
    // all.
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace orvanta::test
