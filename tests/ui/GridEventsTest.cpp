// What the learner's mouse does over the grids, as the grid widgets report it to the models:
// the wheel's rules, presses and releases, the pop-ups' first items, the open buttons and the
// painting of selected cells.
#include "GridFixture.h"

#include "ui/MachineGrids.h"
#include "ui/WordFormats.h"

namespace orvanta::test {
namespace {

// Builds one mouse event for a handler. Only the button, the column and the row vary between
// calls; the modifiers and the two fives stay fixed, so the expectations below rest on the cell
// alone. Column and row -1 stand for a place beside the cells.
TGridMouse At(int col, int row, TMouseButton button = TMouseButton::mbLeft) {
    return TGridMouse{button, ssNone, 5, 5, col, row};
}

TEST_F(GridTest, TheWheelOverTheMemoryGridMovesByTheRulesOfItsModifiers) {
    ASSERT_EQ(f.MryStrGrid.RowCount(), 7000);
    // With 30 of the 7000 rows visible, the last full page starts at row 6970, the limit that the
    // Alt and Shift cases run into.
    f.MryStrGrid.ReportVisibleRowCount(30);
    struct Case {
        const char *name;
        bool down;
        int shift;
        int top;
        int after;
    };
    // A plain turn moves 1 row, Shift 5 and Alt 10. The plain turn down stops only at the row
    // count, 7000, while the larger steps stop at the last full page: Alt from 6965 would reach
    // 6975 and gets 6970. Shift from 6996 would reach 7001 and so lands on 6970, above where it
    // began. Upwards, each step stops at 0: Alt from 7 gives 0, not -3.
    const Case kCases[] = {
        {"Down", true, ssNone, 5, 6},
        {"DownToTheRowCount", true, ssNone, 6999, 7000},
        {"DownAtTheRowCount", true, ssNone, 7000, 7000},
        {"AltDown", true, ssAlt, 100, 110},
        {"AltDownNearTheEnd", true, ssAlt, 6965, 6970},
        {"ShiftDown", true, ssShift, 100, 105},
        {"ShiftDownNearTheEnd", true, ssShift, 6996, 6970},
        {"Up", false, ssNone, 5, 4},
        {"AltUp", false, ssAlt, 7, 0},
        {"AltUpFar", false, ssAlt, 30, 20},
        {"ShiftUp", false, ssShift, 12, 7},
        {"ShiftUpNearTheTop", false, ssShift, 3, 0},
        {"UpAtTheTop", false, ssNone, 0, 0},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case sets its own top row, so no result carries over into the next one.
        f.MryStrGrid.SetTopRow(c.top);
        const auto &wheel = c.down ? f.MryStrGrid.OnMouseWheelDown : f.MryStrGrid.OnMouseWheelUp;
        EXPECT_TRUE(wheel(c.shift));
        EXPECT_EQ(f.MryStrGrid.TopRow(), c.after);
    }
}

TEST_F(GridTest, TheWheelOverAMessageGridMovesOneRowWithinItsRows) {
    for (TStringGrid *grid : {&f.MsgStrGrid, &f.MsgErrorStrGrid}) {
        SCOPED_TRACE(U16ToUtf8(grid->Name()));
        grid->ReportVisibleRowCount(10);
        grid->SetTopRow(0);
        EXPECT_TRUE(grid->OnMouseWheelUp(ssNone));
        EXPECT_EQ(grid->TopRow(), 0);
        // Alt does not lengthen the step here, unlike over the memory grid.
        EXPECT_TRUE(grid->OnMouseWheelDown(ssAlt));
        EXPECT_EQ(grid->TopRow(), 1);
        // This is the last full page for 10 visible rows. A plain turn down stays there, where the
        // memory grid would go on to its row count.
        grid->SetTopRow(grid->RowCount() - 10);
        EXPECT_TRUE(grid->OnMouseWheelDown(ssNone));
        EXPECT_EQ(grid->TopRow(), grid->RowCount() - 10);
    }
}

TEST_F(GridTest, APressOnTheMemoryGridSelectsTheRowAndAReleaseMarksTheBreakPoint) {
    f.MryStrGrid.OnMouseDown(At(4, 30));
    // The press was in column 4, yet the selection spans columns 1 to 7 of the row; column 0,
    // which holds the break point mark, stays out.
    EXPECT_EQ(f.MryStrGrid.Selection(), (TGridRect{1, 30, 7, 30}));
    f.MryStrGrid.OnMouseDown(At(4, 31, TMouseButton::mbRight));
    f.MryStrGrid.OnMouseDown(At(-1, -1));
    // Neither the right button on row 31 nor a left press beside the cells has moved the selection
    // from row 30.
    EXPECT_EQ(f.MryStrGrid.Selection(), (TGridRect{1, 30, 7, 30}));

    f.MryStrGrid.OnMouseUp(At(0, 30));
    EXPECT_EQ(Mry(0, 30), u"BkP");
    f.MryStrGrid.OnMouseUp(At(-1, -1)); // beside the cells: nothing
    EXPECT_EQ(Mry(0, 30), u"BkP");
    EXPECT_EQ(MainForm.GetBreakPointRow(), 30);
    // Any button's release, as the left one's.
    f.MryStrGrid.OnMouseUp(At(0, 30, TMouseButton::mbRight));
    // A second release on the marked row takes the mark away, and the row number goes back to -1,
    // which means no break point.
    EXPECT_EQ(Mry(0, 30), u"");
    EXPECT_EQ(MainForm.GetBreakPointRow(), -1);
    f.MryStrGrid.OnMouseUp(At(0, 31, TMouseButton::mbMiddle));
    EXPECT_EQ(Mry(0, 31), u"BkP");
    EXPECT_EQ(MainForm.GetBreakPointRow(), 31);

    f.MryStrGrid.OnClick();
    EXPECT_TRUE(f.MryStrGrid.Focused());
}

TEST_F(GridTest, APressOnAMessageGridNamesTheCopyItemInTheWindowsLanguage) {
    f.SetLang(Language::English);
    // The captions are checked after a press made in each language, since the press handler is
    // what has to name the items.
    f.MsgStrGrid.OnMouseDown(At(1, 0));
    f.MsgErrorStrGrid.OnMouseDown(At(1, 0));
    EXPECT_EQ(f.Copytheselectedmessagesonclick1.Caption(), u"Copy the selected messages on click");
    EXPECT_EQ(f.MenuItem_0.Caption(), u"Copy the selected messages on click");
    f.SetLang(Language::Japanese);
    f.MsgStrGrid.OnMouseDown(At(1, 0));
    f.MsgErrorStrGrid.OnMouseDown(At(1, 0, TMouseButton::mbRight));
    EXPECT_EQ(f.Copytheselectedmessagesonclick1.Caption(), U("コピーする"));
    EXPECT_EQ(f.MenuItem_0.Caption(), U("コピーする"));
    // Compares addresses, so the items whose captions were just checked are the very ones that
    // head the pop-ups.
    EXPECT_EQ(f.PopupMenuOnMsgStrGrid.Items.front(), &f.Copytheselectedmessagesonclick1);
    EXPECT_EQ(f.PopupMenuOnMsgErrorStrGrid.Items.front(), &f.MenuItem_0);
}

TEST_F(GridTest, TheOpenButtonsToggleTheStackAndMessageAreas) {
    f.StackAreaOpenButton.Click();
    EXPECT_EQ(f.MryStackPanel.Height(), 115);
    // The top row changes together with the height: 496 while the area is open, 499 once it is
    // closed. Both have to be set on each toggle.
    EXPECT_EQ(f.StackStrGrid.TopRow(), 496);
    f.StackAreaOpenButton.Click();
    EXPECT_EQ(f.MryStackPanel.Height(), 23);
    EXPECT_EQ(f.StackStrGrid.TopRow(), 499);
    f.StackAreaOpenButton.Click();
    EXPECT_EQ(f.MryStackPanel.Height(), 115);

    f.MsgStrGridOpenButton.Click();
    EXPECT_EQ(f.MsgWarnPanel.Height(), 100);
    f.MsgStrGridOpenButton.Click();
    EXPECT_EQ(f.MsgWarnPanel.Height(), 0);
    f.MsgStrGridOpenButton.Click();
    EXPECT_EQ(f.MsgWarnPanel.Height(), 100);
}

/// Records what a cell painter draws.
class RecordingCanvas : public TCanvas {
public:
    void FillRect(const TRect &rect) override {
        fills.push_back(rect);
        // The colour is copied at the moment of the call, because the painter may change the brush
        // afterwards. Entry i here belongs to entry i of the rectangles.
        fillColors.push_back(BrushColor);
    }
    void TextOut(int x, int y, const std::u16string &text) override {
        texts.push_back({x, y, text, Font.Color});
    }
    struct Text {
        int x, y;
        std::u16string text;
        int color;
    };
    std::vector<TRect> fills;
    std::vector<int> fillColors;
    std::vector<Text> texts;
};

TEST_F(GridTest, ASelectedCellIsFilledAndWrittenInWhite) {
    struct Case {
        const char *name;
        TStringGrid *grid;
        int colour;
    };
    f.DspRegPR(0);
    // The cells drawn below are in row 3, so the grids get their contents before any painting is
    // asked for.
    DspWordAtStrGridRow(nullptr, 65, 3, f.MryStrGrid);
    DspWordAtStrGridRow(nullptr, 65, 3, f.StackStrGrid);
    const Case kCases[] = {
        {"Register", &f.RegAStrGrid, clNavy},
        {"Memory", &f.MryStrGrid, clHighlight},
        {"Stack", &f.StackStrGrid, clHighlight},
    };
    const int row = 3;
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        const TRect rect{100, 46, 300, 69};
        RecordingCanvas canvas;
        c.grid->OnDrawCell(canvas, 4, row, rect, gdSelected | gdFocused);
        ASSERT_EQ(canvas.fills.size(), 1u);
        EXPECT_EQ(canvas.fills[0], rect);
        EXPECT_EQ(canvas.fillColors[0], c.colour);
        ASSERT_EQ(canvas.texts.size(), 1u);
        // 13-pixel font in 23-pixel rows: 10 points, so 5 in; 11 - 6 down.
        EXPECT_EQ(canvas.texts[0].x, 105);
        // Half the height less half the font, in whole numbers: 23 / 2 = 11 and 13 / 2 = 6, so 46
        // + 11 - 6 = 51.
        EXPECT_EQ(canvas.texts[0].y, 51);
        EXPECT_EQ(canvas.texts[0].text, c.grid->Cell(4, row));
        EXPECT_EQ(canvas.texts[0].color, clWhite);

        // A short window's lower row: still centred, 9 - 6 down.
        RecordingCanvas low;
        // The height is now 65 - 46 = 19, so the text starts at 46 + 9 - 6 = 49. The selected
        // state alone is enough, without the focus.
        c.grid->OnDrawCell(low, 4, row, {100, 46, 300, 65}, gdSelected);
        ASSERT_EQ(low.texts.size(), 1u);
        EXPECT_EQ(low.texts[0].y, 49);

        RecordingCanvas plain;
        // For a cell that is not selected the handler draws neither background nor text.
        c.grid->OnDrawCell(plain, 4, row, rect, gdNone);
        EXPECT_TRUE(plain.fills.empty());
        EXPECT_TRUE(plain.texts.empty());
    }
}

} // namespace
} // namespace orvanta::test
