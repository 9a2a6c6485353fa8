// The message grid and the error grid: their start-up layouts, rows enough for any report, and
// the way from a report line to the editor, after an assembly and on a click.
#include "GridFixture.h"

namespace orvanta::test {
namespace {

// Drives the window through its two report grids and reads the outcome back from the editor. The
// constructor fills the editor with twenty numbered lines; a test then writes a report text into a
// grid cell, starts a jump or a mouse release on it, and asks SelectedLine which editor line is
// highlighted. Since the selection carries the result, the tables of jumps and clicks clear it
// before each case. Other tests replace the editor's text with a whole program through Assemble,
// or call the form's layout and row functions directly and compare widths and row counts.
class MsgGridsTest : public GridTest {
protected:
    MsgGridsTest() {
        std::vector<std::u16string> lines;
        for (int i = 1; i <= 20; ++i)
            lines.push_back(u"  LD GR1,A" + IntToU16(i));
        f.Memo.SetLines(lines);
        // Nothing is selected at the start, so a 0 from SelectedLine means that no jump took
        // place.
        f.Memo.SetSelection(0, 0);
    }
    /// The editor line (from 1) that holds the selection, 0 when nothing is selected.
    [[nodiscard]] int SelectedLine() const {
        if (f.Memo.SelLength() == 0)
            return 0;
        int line = 0;
        // line counts from 0 here and moves on while the next line starts at or before the
        // selection, so a selection that begins on a line's first character belongs to that line.
        // The LineCount bound stops the walk at the last line.
        while (line + 1 < f.Memo.LineCount() &&
               f.Memo.LineStartIndex(line + 1) <= f.Memo.SelStart())
            ++line;
        return line + 1;
    }
    static TGridMouse ReleaseAt(int col, int row) {
        return TGridMouse{TMouseButton::mbLeft, ssNone, 10, 10, col, row};
    }
};

TEST_F(MsgGridsTest, TheStartUpLayoutsSizeTheColumnsAndWriteTheSampleRows) {
    const TStringGrid &msg = f.MsgStrGrid;
    EXPECT_EQ(msg.ColCount(), 16);
    for (int c = 0; c < 16; ++c) {
        // Five columns have a width and the other eleven are 0, so a column that gains or loses
        // its room fails here with its number.
        const int width = c == 0    ? 30
                          : c == 1  ? 1500
                          : c == 7  ? 50
                          : c == 10 ? 110
                          : c == 11 ? 750
                                    : 0;
        EXPECT_EQ(msg.ColWidth(c), width) << c;
    }
    EXPECT_EQ(msg.Cell(7, 1), u"28");
    EXPECT_EQ(msg.Cell(10, 1), U("エラー："));
    EXPECT_EQ(msg.Cell(11, 3), U("２個の連続したアポストロフィ（''）を書く。  "));
    EXPECT_EQ(f.MsgErrorStrGrid.ColWidth(0), 30);
    EXPECT_EQ(f.MsgErrorStrGrid.ColWidth(1), 1000);
    EXPECT_EQ(f.MryStackPanel.Height(), 3);
    EXPECT_EQ(f.MsgWarnPanel.Height(), 3);
    // The panel beside the editor fills its room, so its width of 0 hides nothing.
    EXPECT_EQ(f.NonEditPanel.Align(), TAlign::Client);
    EXPECT_EQ(f.MsgErrorPanel.Parent(), &f.NonEditPanel);
    EXPECT_EQ(f.RegMryMainPanel.Parent(), &f.NonEditPanel);
}

TEST_F(MsgGridsTest, AnUnknownLayoutTypeIsReportedAndTheFirstLayoutApplied) {
    // The width is spoilt first, so that finding 750 afterwards proves the fallback wrote the
    // column again.
    f.MsgStrGrid.SetColWidth(11, 9);
    f.SetLayoutOfMsgStrGridAllType(5);
    EXPECT_EQ(Boxes().TakeInternalErrors(),
              std::vector<std::u16string>{u"Prg Error of else: \n5==iType\nIt is corrected to be "
                                          u"zero.\nSetLayoutOfMsgStrGridAllType(int)\n"});
    EXPECT_EQ(f.MsgStrGrid.ColWidth(11), 750);
    f.MsgErrorStrGrid.SetColWidth(1, 9);
    // Unlike an unknown type, 10 and -1 change nothing: the 9 set above must survive both calls.
    f.SetLayoutOfMsgErrorStrGridAllType(10);
    f.SetLayoutOfMsgErrorStrGridAllType(-1);
    EXPECT_EQ(f.MsgErrorStrGrid.ColWidth(1), 9);
    f.SetLayoutOfMsgErrorStrGridAllType(2);
    // One message stands for the call with 2. The message grid's own was removed by the first
    // TakeInternalErrors, and one for 10 or -1 would raise the count.
    EXPECT_EQ(Boxes().TakeInternalErrors().size(), 1u);
    EXPECT_EQ(f.MsgErrorStrGrid.ColWidth(1), 1000);
}

TEST_F(MsgGridsTest, ALongReportGetsRowsForEveryLineAndAShortOneGivesThemBack) {
    f.FitReportRows(f.MsgStrGrid, 60, true);
    EXPECT_EQ(f.MsgStrGrid.RowCount(), 60);
    f.MsgStrGrid.SetCell(1, 59, u"Note: line=59: the last line");
    EXPECT_EQ(f.MsgStrGrid.Cell(1, 59), u"Note: line=59: the last line");
    // With false the grid grows to 70 rows but does not shrink again for 3 lines.
    f.FitReportRows(f.MsgStrGrid, 70, false);
    f.FitReportRows(f.MsgStrGrid, 3, false);
    EXPECT_EQ(f.MsgStrGrid.RowCount(), 70);
    // With true it shrinks, but to a floor: 3 lines leave 40 rows here and 50 in the error grid.
    f.FitReportRows(f.MsgStrGrid, 3, true);
    EXPECT_EQ(f.MsgStrGrid.RowCount(), 40);
    f.FitReportRows(f.MsgErrorStrGrid, 3, true);
    EXPECT_EQ(f.MsgErrorStrGrid.RowCount(), 50);
}

TEST_F(MsgGridsTest, TheJumpFindsErrorsAndWarningsOfTheWindowsLanguage) {
    // result is 0 when the jump selected a line and -1 when it did not; line is then the selected
    // one or 0. lang is 1 for English and 0 for Japanese.
    struct Case {
        const char *name;
        int lang;
        std::u16string text;
        int result;
        int line;
    };
    const Case kCases[] = {
        {"EnglishError", 1, u"Error: line=3:  LD GR1,A3", 0, 3},
        {"EnglishWarning", 1, u"Warning: line=4:  LD GR1,A4", 0, 4},
        {"EnglishNote", 1, u"Note: line=5:  LD GR1,A5", -1, 0},
        {"JapaneseError", 0, U("エラー： 7 行目：   LD GR1,A7"), 0, 7},
        {"JapaneseWarning", 0, U("警告： 8 行目：   LD GR1,A8"), 0, 8},
        {"JapaneseInEnglish", 1, U("エラー： 7 行目：   LD GR1,A7"), -1, 0},
        {"EnglishInJapanese", 0, u"Error: line=3:  LD GR1,A3", -1, 0},
        {"LineZero", 1, u"Error: line=0:  LD", -1, 0},
        {"Empty", 1, u"", -1, 0},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        f.SetLang(LanguageOf(c.lang));
        // Without this, a case that expects no jump would still find the line the case before it
        // selected.
        f.Memo.SetSelection(0, 0);
        f.MsgErrorStrGrid.SetCell(1, 1, c.text);
        EXPECT_EQ(f.JumpToMsgLine(f.MsgErrorStrGrid, 1, 1), c.result);
        EXPECT_EQ(SelectedLine(), c.line);
    }
    // A row beyond the grid reads its last row.
    f.SetLang(Language::English);
    f.MsgErrorStrGrid.SetCell(1, 49, u"Error: line=9:  X");
    EXPECT_EQ(f.JumpToMsgLine(f.MsgErrorStrGrid, 1, 80), 0);
    EXPECT_EQ(SelectedLine(), 9);
}

TEST_F(MsgGridsTest, AClickOnAnErrorRowSelectsItsLineAndGivesTheEditorTheFocus) {
    struct Case {
        const char *name;
        int lang;
        std::u16string text;
        int line;
    };
    const Case kCases[] = {
        {"EnglishError", 1, u"Error: line=12:  LD GR1,A12", 12},
        {"EnglishNote", 1, u"Note: line=6:  LD GR1,A6", 6},
        {"Explanation", 1, u"        the operand of 'Error: line=3' is wrong", 0},
        {"Japanese", 0, U("エラー： 7 行目：   LD GR1,A7"), 7},
        {"JapaneseExplanation", 0, U("　　　　　　　　　　　　　　ここ 7 行目"), 0},
        {"Heading", 1, u"Assembled with 2 errors", 0},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        MainForm.setLanguage(LanguageOf(c.lang));
        f.Memo.SetSelection(0, 0);
        // The focus is put elsewhere first, so the check on Memo shows that the click moved it,
        // also for rows that select no line.
        f.MryStrGrid.SetFocus();
        f.MsgErrorStrGrid.SetCell(1, 4, c.text);
        f.MsgErrorStrGrid.OnMouseUp(ReleaseAt(1, 4));
        EXPECT_EQ(SelectedLine(), c.line);
        EXPECT_TRUE(f.Memo.Focused());
    }
    EXPECT_EQ(MainForm.ClickMsgErrorStrGridMF(-1, -1), -1);
}

TEST_F(MsgGridsTest, AClickOnAMessageRowTakesItsFirstNumberAsTheLine) {
    struct Case {
        const char *name;
        std::u16string text;
        int col, row;
        int result;
        int line;
    };
    const Case kCases[] = {
        {"FirstNumber", u"Memo: 3 labels at line 9", 1, 2, 0, 3},
        {"NoDigits", u"Assembled!", 1, 2, 0, 1},
        {"Zero", u"0 errors", 1, 2, -1, 0},
        {"NoCell", u"", -1, -1, -1, 0},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        f.Memo.SetSelection(0, 0);
        if (c.row >= 0)
            f.MsgStrGrid.SetCell(c.col, c.row, c.text);
        EXPECT_EQ(MainForm.ClickMsgStrGridMF(c.col, c.row), c.result);
        EXPECT_EQ(SelectedLine(), c.line);
    }
    // While an action is busy the grid takes no clicks.
    MainForm.BusyFlag = busy_flag::kBusy;
    // The 5 would select a line if the click were taken. The table's last case left nothing
    // selected, and the 0 expected below rests on that.
    f.MsgStrGrid.SetCell(1, 2, u"line 5");
    f.MsgStrGrid.OnMouseUp(ReleaseAt(1, 2));
    EXPECT_EQ(SelectedLine(), 0);
}

TEST_F(MsgGridsTest, AfterF4TheFirstReportedLineIsSelectedInTheWindowsLanguage) {
    struct Case {
        const char *name;
        bool english;       ///< the language chosen in the menu
        bool windowEnglish; ///< the window's language when F4 is pressed
        int errorLine;
        int selected;
    };
    // In the third case the report is written in Japanese while the window looks for English
    // heads, so the error is reported but no line is selected.
    const Case kCases[] = {
        {"English", true, true, 3, 3},
        {"Japanese", false, false, 7, 7},
        {"JapaneseReportEnglishWindow", false, true, 7, 0},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        c.english ? f.OnMenuItemENUClick() : f.OnMenuItemJPNClick();
        // Comes after the menu click, so that the window's language can differ from the one chosen
        // for the report.
        f.SetLang(c.windowEnglish ? Language::English : Language::Japanese);
        std::vector<std::u16string> lines = {u"MAIN\tSTART"};
        for (int n = 2; n < c.errorLine; ++n)
            lines.push_back(u"\tLD\tGR1,A");
        lines.push_back(u"\tLD\tGR9,A"); // no such register
        // The label A is defined here, so that the fillers' operand is known and the register
        // stays the mistake under test.
        lines.insert(lines.end(), {u"\tRET", u"A\tDC\t5", u"\tEND"});
        Assemble(lines);
        ASSERT_GT(f.ErrorKazu, 0);
        // The report's first error line stands within rows 1 to 9, where the jump looks.
        const std::u16string head = c.english ? u"Error: line=" : U("エラー： ");
        bool reported = false;
        for (int row = 1; row <= 9; ++row)
            reported = reported || f.MsgErrorStrGrid.Cell(1, row).starts_with(head);
        EXPECT_TRUE(reported);
        EXPECT_EQ(SelectedLine(), c.selected);
    }
}

// F4 that fails after one that succeeded: the jump covers the error line as the editor shows it
// now, from its first character to its end, where the last good assembly's copy of that line
// (four tabs before the code) would start it late and end it elsewhere.
TEST_F(MsgGridsTest, AfterAFailedF4TheJumpCoversTheErrorLineAsItIsNow) {
    const std::vector<std::u16string> good = {u"MAIN\tSTART", u"\tLAD\tGR1,1",
                                              u"\t\t\t\tLAD\tGR2,1", u"\tRET", u"\tEND"};
    struct Case {
        const char *name;
        std::vector<std::u16string> lines;
        std::u16string highlighted;
    };
    const Case kCases[] = {
        {"another program pasted",
         {u"MAIN\tSTART", u"\tLAD\tGR1,1", u"\tLD\tGR1,#12", u"\tRET", u"\tEND"},
         u"LD\tGR1,#12"},
        {"the line edited",
         {u"MAIN\tSTART", u"\tLAD\tGR1,1", u"\t\t\t\tLD\tGR2,#12", u"\tRET", u"\tEND"},
         u"LD\tGR2,#12"},
    };
    f.OnMenuItemENUClick();
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        Assemble(good);
        ASSERT_EQ(f.ErrorKazu, 0);
        Assemble(c.lines);
        ASSERT_GT(f.ErrorKazu, 0);
        EXPECT_EQ(SelectedLine(), 3);
        EXPECT_EQ(f.Memo.SelText(), c.highlighted);
    }
}

// Lines the Assemble command cut after their 99th character: the success line takes row 0 and
// each note keeps its head, whose click selects the line the note is about.
TEST_F(MsgGridsTest, AClickOnTheNoteOfACutLineSelectsThatLine) {
    const std::u16string comment(100, u'C');
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        english ? f.OnMenuItemENUClick() : f.OnMenuItemJPNClick();
        Assemble({u"MAIN\tSTART", u"\tLD\tGR1,A\t;" + comment, u"\tRET\t;" + comment, u"A\tDC\t5",
                  u"\tEND"});
        ASSERT_EQ(f.ErrorKazu, 0);
        EXPECT_TRUE(f.MsgStrGrid.Cell(1, 0).starts_with(u"Successfully Assembled!  ("));
        std::vector<std::pair<int, int>> notes; // row, line
        for (int row = 0; row < f.MsgStrGrid.RowCount(); ++row) {
            const std::u16string &text = f.MsgStrGrid.Cell(1, row);
            for (const int line : {2, 3}) {
                const std::u16string head =
                    english ? u"NOTE: line=" + IntToU16(line) + u": Line longer than 99 characters"
                            : U("注意： ") + IntToU16(line) +
                                  U(" 行目： ***ソースコード一行の制限文字数 ");
                if (text == head)
                    notes.emplace_back(row, line);
            }
        }
        // One note for each cut line; a repeated note would make the count three.
        ASSERT_EQ(notes.size(), 2u);
        for (const auto &[row, line] : notes) {
            SCOPED_TRACE(line);
            f.Memo.SetSelection(0, 0);
            f.MsgStrGrid.OnMouseUp(ReleaseAt(1, row));
            EXPECT_EQ(SelectedLine(), line);
        }
    }
}

TEST_F(MsgGridsTest, TheWindowsReportKeepsEveryLineOfALongReportInItsGrid) {
    std::vector<std::u16string> lines;
    for (int i = 0; i < 60; ++i)
        lines.push_back(u"Note: line=" + IntToU16(i + 1) + u":  X");
    f.WindowReportView().WriteLines(ReportGrid::MsgStrGrid, lines);
    EXPECT_EQ(f.MsgStrGrid.RowCount(), 60);
    EXPECT_EQ(f.MsgStrGrid.Cell(1, 59), u"Note: line=60:  X");
    f.WindowReportView().WriteLines(ReportGrid::MsgStrGrid, {u"short"});
    EXPECT_EQ(f.MsgStrGrid.RowCount(), 40);
    // Six lines from row 45 on take rows 45 to 50, one row more than the grid's floor of 50
    // provides, so it has to grow to 51.
    f.WindowReportView().CopyLines(ReportGrid::MsgErrorStrGrid, 45,
                                   {u"a", u"b", u"c", u"d", u"e", u"f"});
    EXPECT_EQ(f.MsgErrorStrGrid.RowCount(), 51);
    EXPECT_EQ(f.MsgErrorStrGrid.Cell(1, 50), u"f");
}

} // namespace
} // namespace orvanta::test
