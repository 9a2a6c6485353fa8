// The editor and grid tool: the copy of a grid's selected cells to the clipboard, the caret's
// place in the status bar, the scrolling to and selecting of a grid row, and the text slots.

#include "support/TestSupport.h"

#include "foundation/CToolVcl.h"
#include "platform/Clipboard.h"
#include "platform/ServiceSlot.h"
#include "platform/components/TMemo.h"
#include "platform/components/TStatusBar.h"
#include "platform/components/TStringGrid.h"

namespace orvanta {
namespace {

/// Fills a grid of three columns and three rows: a b c / d e f / x (empty) i.
void FillCells(TStringGrid &grid) {
    grid.SetSize(3, 3);
    // The array is indexed row first while SetCell takes the column first, hence the swapped
    // indexes in the loop.
    const char16_t *cells[3][3] = {{u"a", u"b", u"c"}, {u"d", u"e", u"f"}, {u"x", u"", u"i"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            grid.SetCell(c, r, cells[r][c]);
}

// Puts a recording clipboard in the service slot for the length of one test. The message boxes are
// cleared before and after, so that a box left by another test is not counted here and none is
// passed on.
class ToClipboardTest : public ::testing::Test {
protected:
    ToClipboardTest() { test::Boxes().Clear(); }
    ~ToClipboardTest() override { test::Boxes().Clear(); }
    RecordingClipboard clipboard;
    // Must stay below the clipboard it refers to: members are destroyed in reverse order, so the
    // slot lets go of the clipboard before that is gone.
    ScopedService<Clipboard> slot{clipboard};
    CToolVcl tool;
};

TEST_F(ToClipboardTest, CopiesTheSelectedCellsTabsBetweenAndCrLfAfterEveryRow) {
    struct Case {
        const char *name;
        TGridRect selection;
        std::u16string text;
    };
    // A selection reads left, top, right, bottom: {0, 0, 2, 1} is columns 0 to 2 of rows 0 and 1.
    // In the last case the empty cell adds no text, but the tab before it stays.
    const Case kCases[] = {
        {"OneCell", {0, 2, 0, 2}, u"x\r\n"},
        {"TwoRowsOfThree", {0, 0, 2, 1}, u"a\tb\tc\r\nd\te\tf\r\n"},
        {"AnEmptyCellIsCopiedToo", {0, 2, 1, 2}, u"x\t\r\n"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TStringGrid grid(u"MsgStrGrid");
        FillCells(grid);
        grid.SetSelection(c.selection);
        EXPECT_EQ(tool.ToClipboard(grid), c.text);
        EXPECT_EQ(clipboard.Text(), c.text);
    }
    // A copy that succeeds shows no message box.
    EXPECT_TRUE(test::Boxes().Calls().empty());
}

TEST_F(ToClipboardTest, AnEmptySelectionOrARefusedClipboardSaysSoInTheToolsLanguage) {
    struct Case {
        const char *name;
        int lang;
        bool refused;
        std::u16string box;
    };
    const Case kCases[] = {
        {"NoSelectionEnglish", 1, false, u"No selected text\nCToolVcl::ToClipboard(strGrid);"},
        {"NoSelectionJapanese", 0, false,
         u"選択範囲がありません。\nCToolVcl::ToClipboard(strGrid);"},
        {"RefusedEnglish", 1, true, u"Fail to copy to Clipboard.\nCToolVcl::ToClipboard(strGrid);"},
        {"RefusedJapanese", 0, true,
         u"クリップボードへのコピーに失敗しました。\nCToolVcl::ToClipboard(strGrid);"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        (void)clipboard.SetText(u"before");
        // Set after the clipboard has been given its old text, since a refusing clipboard would
        // not take that text either. The loop switches it off again at its end for the same
        // reason.
        clipboard.fail = c.refused;
        tool.SetLang(LanguageOf(c.lang));
        TStringGrid grid(u"MsgStrGrid");
        FillCells(grid);
        // {2, 0, 1, 0} has its left column beyond its right one and so selects nothing. The
        // refused cases need a real selection, or the tool would stop before it reaches the
        // clipboard.
        grid.SetSelection(c.refused ? TGridRect{0, 0, 1, 0} : TGridRect{2, 0, 1, 0});
        // The answer is queued first because the box opens inside ToClipboard.
        test::Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
        EXPECT_EQ(tool.ToClipboard(grid), u"");
        // Both kinds of failure leave the earlier clipboard text in place.
        EXPECT_EQ(clipboard.Text(), u"before");
        // Taking the calls also empties the record, so each case finds just its own box.
        const auto calls = test::Boxes().TakeCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, c.box);
        clipboard.fail = false;
    }
}

TEST(CToolVclCaret, ShowsLineAndColumnFromOneInPanelOneOnly) {
    struct Case {
        const char *name;
        int lang;
        int index;
        std::u16string text;
    };
    // A line break counts as one character in the caret index. MAIN fills 0 to 3 and the break is
    // 4, so the second line starts at 5; index 9 is 4 further on, which is column 5 counted from
    // one.
    const Case kCases[] = {
        {"StartEnglish", 1, 0, u"(line, col)=(1, 1)"},
        {"StartJapanese", 0, 0, u" 1 行目    1 文字目"},
        {"SecondLineEnglish", 1, 9, u"(line, col)=(2, 5)"},
        {"SecondLineJapanese", 0, 9, u" 2 行目    5 文字目"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TMemo memo(u"Memo");
        memo.SetLines({u"MAIN", u"\tLD GR1,A"});
        memo.SetSelection(c.index, 0);
        TStatusBar bar(u"StatusBar1");
        bar.SetPanelCount(3);
        // The neighbouring panels hold text beforehand, so that a write to the wrong panel would
        // be seen.
        bar.SetPanelText(0, u"zero");
        bar.SetPanelText(2, u"two");
        CToolVcl tool;
        tool.SetLang(LanguageOf(c.lang));
        tool.DspCaretPos(memo, bar);
        EXPECT_EQ(bar.PanelText(1), c.text);
        EXPECT_EQ(bar.PanelText(0), u"zero");
        EXPECT_EQ(bar.PanelText(2), u"two");
    }
}

TEST(CToolVclCaret, TheCaretOfASelectionMadeUpwardsIsItsStart) {
    TMemo memo(u"Memo");
    memo.SetLines({u"abc", u"def", u"ghi"});
    CToolVcl tool;
    tool.SetLang(Language::English);
    TStatusBar bar(u"StatusBar1");
    bar.SetPanelCount(3);
    memo.SetSelection(1, 7, true);
    tool.DspCaretPos(memo, bar);
    EXPECT_EQ(bar.PanelText(1), u"(line, col)=(1, 2)");
    // The same selection made downwards has its caret at 1 + 7 = 8, the first character of the
    // third line.
    memo.SetSelection(1, 7);
    tool.DspCaretPos(memo, bar);
    EXPECT_EQ(bar.PanelText(1), u"(line, col)=(3, 1)");
}

TEST(CToolVclGridRows, ARowOutOfViewBecomesTheTopRow) {
    struct Case {
        const char *name;
        int row;
        int result;
        int top;
    };
    // The grid shows rows 10 to 29.
    const Case kCases[] = {
        {"Negative", -1, -1, 10}, {"TheTopRowItself", 10, 0, 10},
        {"InView", 25, 0, 10},    {"JustBelow", 30, 0, 30},
        {"Above", 5, 0, 5},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        TStringGrid grid(u"MryStrGrid");
        grid.SetSize(8, 100);
        grid.SetTopRow(10);
        grid.ReportVisibleRowCount(20);
        CToolVcl tool;
        EXPECT_EQ(tool.ScrollStrGridToRow(grid, c.row), c.result);
        EXPECT_EQ(grid.TopRow(), c.top);
    }
}

TEST(CToolVclGridRows, SelectingARowSelectsItsColumnsOneToSix) {
    TStringGrid grid(u"MryStrGrid");
    grid.SetSize(8, 100);
    CToolVcl tool;
    tool.SelectStrGridRow(grid, 42);
    // Of the eight columns, 0 and 7 stay outside the selection.
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 42, 6, 42}));
}

TEST(CToolVclSlots, TwentySlotsStartEmptyAndKeepWhatIsWritten) {
    CToolVcl tool;
    for (int i = 0; i < CToolVcl::kSlotKazu; ++i)
        EXPECT_EQ(tool.GetSlot(i), u"") << i;
    tool.SetSlot(0, u"/w/SRC/a.txt");
    tool.SetSlot(19, u"/w/SRC/z.txt");
    // Slots 0 and 19 are the first and last; a write beyond them is dropped, and a read there
    // gives an empty text.
    tool.SetSlot(20, u"/outside");
    tool.SetSlot(-1, u"/outside");
    EXPECT_EQ(tool.GetSlot(0), u"/w/SRC/a.txt");
    EXPECT_EQ(tool.GetSlot(19), u"/w/SRC/z.txt");
    EXPECT_EQ(tool.GetSlot(20), u"");
    EXPECT_EQ(tool.GetSlot(-1), u"");
}

} // namespace
} // namespace orvanta
