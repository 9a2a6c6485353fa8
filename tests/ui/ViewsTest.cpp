// The four layouts of the window, the display copies of the source, the executing line in the
// editor and the captions of the three setters.

#include "WindowFixture.h"

#include "foundation/AsmState.h"
#include "foundation/SrcLineList.h"

namespace orvanta::test {
namespace {

// Every view runs against one window, so each round first sets back what the previous view may
// have changed. The counts are zeroed before the loop because the memory view sizes the message
// panel by them: its 40 is the height for a report without messages.
TEST_F(WindowTest, EachViewLaysOutThePanelsItsWay) {
    struct Case {
        const char *name;
        void (TMainForm::*view)();
        TAlign errorPanel;
        TAlign gridsPanel;
        int msgPanel; ///< -1: unchanged
        bool mryTools;
    };
    const Case kCases[] = {
        {"error", &TMainForm::DspErrorView, TAlign::Client, TAlign::Left, 3, false},
        {"memory", &TMainForm::DspMryView, TAlign::Right, TAlign::Client, 40, true},
        {"run", &TMainForm::DspRunView, TAlign::Right, TAlign::Client, 5, true},
        {"fast run", &TMainForm::DspFastRunView, TAlign::Right, TAlign::Client, 5, true},
    };
    TMForm &f = Open();
    MainForm.AsmErrKazu = 0; // a report without any message
    MainForm.WarningKazu = MainForm.NoteKazu = MainForm.MemoKazu = 0;
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        // Switched on first, so the error view has to turn the tools off itself; for the other
        // views the check shows that they leave them on.
        f.EnableMryNaviTools(true);
        f.MsgWarnPanel.SetHeight(77);
        (MainForm.*c.view)();
        EXPECT_EQ(f.MsgErrorPanel.Align(), c.errorPanel);
        EXPECT_EQ(f.RegMryMainPanel.Align(), c.gridsPanel);
        EXPECT_EQ(f.MsgWarnPanel.Height(), c.msgPanel);
        EXPECT_EQ(f.MoveToMryAdrToolButton.Enabled(), c.mryTools);
        EXPECT_EQ(f.MenuItemOf(u"MoveToMryValMenuItem").Enabled(), c.mryTools);
        // In the three views that align the error panel right, it is also folded to width 0, which
        // leaves the client area to the grids.
        if (c.errorPanel == TAlign::Right) {
            EXPECT_EQ(f.MsgErrorPanel.Width(), 0);
        }
    }
}

TEST_F(WindowTest, TheErrorViewNarrowsTheEditorBeepsAndBlanksTheCaption) {
    TMForm &f = Open();
    f.EditPanel.SetWidth(600);
    MainForm.EditPanelWidth = 440;
    f.Caption = u"something";
    int beeps = 0;
    f.WindowRunHost().beep = [&] { ++beeps; };
    MainForm.DspErrorView();
    // EditPanelWidth acts as an upper bound: 600 is cut to 440, while the 300 set further down is
    // already below it and is kept.
    EXPECT_EQ(f.EditPanel.Width(), 440);
    EXPECT_EQ(beeps, 1);
    // With both name and message empty only the two separators of three blanks remain, hence the
    // six blanks after the program name.
    EXPECT_EQ(f.Caption, u"Orvanta      ");
    EXPECT_EQ(f.RegMryMainPanel.Width(), 0);
    EXPECT_EQ(f.MsgErrorStrGrid.Selection(), (TGridRect{1, 49, 1, 49}));
    f.EditPanel.SetWidth(300); // a narrower editor stays as it is
    MainForm.DspErrorView();
    EXPECT_EQ(f.EditPanel.Width(), 300);
}

TEST_F(WindowTest, TheMemoryViewSizesTheMessagePanelByTheReport) {
    struct Case {
        const char *name;
        int errors, warnings;
        int height;
    };
    // The 77 of the last row is the height set before each call, so a report with a warning but no
    // error leaves the panel as it was. Errors give 55 and an empty report gives 40.
    const Case kCases[] = {{"errors", 1, 0, 55}, {"no message", 0, 0, 40}, {"a warning", 0, 1, 77}};
    TMForm &f = Open();
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        f.MsgWarnPanel.SetHeight(77);
        MainForm.AsmErrKazu = c.errors;
        MainForm.WarningKazu = c.warnings;
        MainForm.NoteKazu = MainForm.MemoKazu = 0;
        MainForm.DspMryView();
        EXPECT_EQ(f.MsgWarnPanel.Height(), c.height);
        EXPECT_EQ(f.MryStackPanel.Height(), 3);
    }
}

// The panel grows to 85 only when the lowest SP reached is below 65535, and it is never made
// lower: 84 becomes 85 at 65534 but stays 84 at 65535, and a panel of 100 keeps its height.
TEST_F(WindowTest, TheFastRunViewRaisesTheStackPanelOnlyAfterAPush) {
    struct Case {
        int lowestSp, panel, expected;
    };
    TMForm &f = Open();
    for (const Case c : {Case{65534, 84, 85}, Case{65535, 84, 84}, Case{65534, 85, 85},
                         Case{65500, 3, 85}, Case{65534, 100, 100}}) {
        SCOPED_TRACE(c.lowestSp);
        MainForm.ResetMinStackPointer(c.lowestSp);
        f.MryStackPanel.SetHeight(c.panel);
        MainForm.DspFastRunView();
        EXPECT_EQ(f.MryStackPanel.Height(), c.expected);
    }
}

TEST_F(WindowTest, TheDisplayCopiesDropBlanksBeforeCommasAndFollowTheEditorsCharacters) {
    Open();
    struct Copy {
        std::u16string in, out;
    };
    // A blank before a comma goes only outside a quoted literal. In 'A ,B' ,3 the inner blank
    // stays and the one after the closing quote is dropped. In the third row the doubled quote
    // does not close the literal, so both later blanks count as text. Trailing blanks go too,
    // leading ones stay.
    for (const Copy &c :
         {Copy{u"  LD GR1 ,A", u"  LD GR1,A"}, Copy{u"X DC 'A ,B' ,3", u"X DC 'A ,B',3"},
          Copy{u"X DC 'A'' ,B ,3", u"X DC 'A'' ,B ,3"}, Copy{u"  RET  ", u"  RET"}}) {
        TMainForm::LineList out;
        EXPECT_EQ(MainForm.RemoveBlankBeforeCommaStl({c.in}, out), 0);
        EXPECT_EQ(out, TMainForm::LineList{c.out});
    }
    *MainForm.BdLineList = {u"LD GR1,A", u"LD GR1,B"};
    *MainForm.TpoLineList = {u"  LD  GR1,A ;x", u"  LD  GR2,B"};
    // The second line differs on purpose, GR1 in BdLineList against GR2 in TpoLineList: the result
    // keeps TpoLineList's own characters and spacing and loses only the comment.
    EXPECT_EQ(MainForm.AlignStlSrcForDsp(), 0);
    EXPECT_EQ(*MainForm.TpoLineList, (TMainForm::LineList{u"  LD  GR1,A", u"  LD  GR2,B"}));

    TMainForm::LineList merged;
    // The first list has a tab and a comment, the second a blank and a line end. The merged lines
    // show the blank and carry neither the comment nor the line end.
    EXPECT_EQ(MainForm.MergeLinesForDsp({u"LAB\tLD GR1,A ;x", u"  RET"},
                                        {u"LAB LD GR1,A", u"  RET\r\n"}, merged),
              0);
    EXPECT_EQ(merged, (TMainForm::LineList{u"LAB LD GR1,A", u"  RET"}));

    SrcLineList.FillBlanks(2);
    SrcLineList.SetLine(1, u"LD GR1,GR2  ");
    *MainForm.DspLineList = {u"A", u"B"};
    MainForm.CopyTrimmedLines();
    EXPECT_EQ(*MainForm.DspLineList, (TMainForm::LineList{u"A", u"LD GR1,GR2"}));
    // The list is shared outside this window, so it is emptied before another test can see these
    // lines.
    SrcLineList.Clear();
}

TEST_F(WindowTest, TheLineTablesHoldWhereEachLinesCodeStarts) {
    TMForm &f = Open();
    f.Memo.SetLines({u"MAIN START", u"  LD GR1,A", u""});
    *MainForm.MergedLineList = f.Memo.Lines();
    EXPECT_EQ(MainForm.SetLineIndexTables(), 3);
    struct Row {
        unsigned line;
        int start, length, blanks;
    };
    for (const Row r : {Row{0, 0, 10, 0}, Row{1, 13, 8, 2}, Row{2, 0, 0, 0}}) {
        SCOPED_TRACE(r.line);
        EXPECT_EQ(MainForm.GetLineStartIndex(r.line), r.start);
        EXPECT_EQ(MainForm.GetLineCodeLen(r.line), r.length);
        EXPECT_EQ(MainForm.GetLineBlankLen(r.line), r.blanks);
    }
}

TEST_F(WindowTest, TheLineOfAnAddressIsSelectedFromItsCode) {
    TMForm &f = Open();
    f.Memo.SetLines({u"MAIN START", u"  LD GR1,A ;x", u"  RET"});
    *MainForm.MergedLineList = {u"MAIN START", u"  LD GR1,A", u"  RET"};
    (void)MainForm.SetLineIndexTables(); // as the pass does: the copy is of the editor's text
    AsmState.SetScodeLineOfAdr(0, 1);
    const auto writes = store.updateFileKazu;
    struct Case {
        int adr;
        int start, length;
    };
    for (const Case c : {Case{0, 13, 8}, Case{1, 13, 0}, Case{6801, 13, 0}, Case{-5, 13, 0}}) {
        SCOPED_TRACE(c.adr);
        MainForm.SelectScodeLineOfAdr(c.adr);
        EXPECT_EQ(f.Memo.SelStart(), c.start);
        EXPECT_EQ(f.Memo.SelLength(), c.length);
        EXPECT_TRUE(f.Memo.Focused());
    }
    EXPECT_EQ(MainForm.GetMoziKazuOrientedFindFlag(), 0);
    EXPECT_EQ(store.updateFileKazu, writes); // the flag waits for the settings' write at the end
}

TEST_F(WindowTest, TheEndOfAProgramTakesTheHighlightsAway) {
    TMForm &f = Open();
    f.Memo.SetLines({u"MAIN START", u"  RET"});
    // The selections are set again in each round because every accepted mode clears them. Only
    // mode c moves the stack grid's selection away; after e and r its Left is still the 1 set
    // here.
    for (const char16_t mode : {u'c', u'e', u'r'}) {
        f.Memo.SetSelection(11, 5);
        f.MryStrGrid.SetSelection({1, 4, 7, 4});
        f.StackStrGrid.SetSelection({1, 499, 7, 499});
        f.RegStrGrid.SetSelection({1, 1, 1, 1});
        MainForm.TurnNoRedAtRet(mode, u"test");
        EXPECT_EQ(f.Memo.SelLength(), 0);
        EXPECT_EQ(f.MryStrGrid.Selection(), (TGridRect{34, 6999, 34, 6999}));
        EXPECT_EQ(f.StackStrGrid.Selection().Left, mode == u'c' ? 19 : 1);
        EXPECT_EQ(f.RegStrGrid.Selection(), (TGridRect{0, 0, 0, 0}));
    }
    f.Memo.SetSelection(11, 5);
    // The answer has to be queued before the call, since an unknown mode raises a message box.
    // That path leaves the editor's selection untouched, as the length of 5 shows.
    Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
    MainForm.TurnNoRedAtRet(u'q', u"caller");
    const auto calls = Boxes().TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, u"Prg Error of else!\nchMode=q,  caller\nTurnNoRedAtRet");
    EXPECT_EQ(f.Memo.SelLength(), 5);
}

// The setters also store the bare file name, so an empty path wipes the old one. Name, message and
// path are each preceded by three blanks, even when empty: no name gives six blanks before the
// message, and an empty path leaves three at the end.
TEST_F(WindowTest, TheCaptionSettersShowTheNameAfterThePathsLastSlash) {
    TMForm &f = Open();
    MainForm.FileNameMF = u"old.txt";
    MainForm.SetMFormCaptionCOMET2(U("中止"), u"");
    EXPECT_EQ(f.Caption, U("Orvanta      中止   "));
    EXPECT_EQ(MainForm.GetFileNameMF(), u"");
    MainForm.SetMFormCaption(u"The comet2 is terminated.", u"/w/SRC/a.txt");
    EXPECT_EQ(f.Caption, u"Orvanta   a.txt   The comet2 is terminated.   /w/SRC/a.txt");
    EXPECT_EQ(MainForm.GetFileNameMF(), u"a.txt");
    MainForm.SetMFormCaptionCASL2(u"Assembled!", u"b.cas");
    EXPECT_EQ(f.Caption, u"Orvanta   b.cas   Assembled!");
}

TEST_F(WindowTest, TheFirstPaintAssemblesTheEditorsLinesAsTheyStand) {
    // Create is used instead of Open, because Open already shows and paints the window. The
    // services and run actions that Open would install must therefore be set up by hand before the
    // first paint, which assembles.
    TMForm &f = Create();
    ScopedService<RunHost> runHost(f.WindowRunHost());
    ScopedService<ReportView> report(f.WindowReportView());
    InstallRunActions(MainForm);
    const std::vector<std::u16string> typed{u"MAIN\tSTART   ", u"; a comment", u"\tRET", u"\tEND"};
    f.Memo.SetLines(typed);
    f.OnFormShow();
    f.OnFormPaint();
    EXPECT_EQ(f.MslNtab, typed); // not trimmed, no comment removed
    EXPECT_EQ(f.SrcStrList, typed);
    EXPECT_EQ(f.ErrorKazu, 0);
    EXPECT_EQ(f.StateLabel.Caption(), U("  アセンブル済み "));
    EXPECT_EQ(f.RegMryMainPanel.Align(), TAlign::Client);
    EXPECT_FALSE(f.HaultToolButton.Enabled());
    EXPECT_FALSE(f.Memo.ReadOnly());
    f.OnFormPaint(); // later paints assemble nothing
    EXPECT_EQ(TMForm::FirstPaintKazu, 2);
    // In stepping mode the call returns -1 instead of assembling.
    f.SetFormRunMode(form_run_mode::kStepping);
    EXPECT_EQ(f.AssembleOnFirstPaint(), -1);
}

TEST_F(WindowTest, TheReportFillsColumnOneOfItsGridAndTheCounts) {
    TMForm &f = Open();
    ReportView &report = f.WindowReportView();
    report.WriteLines(ReportGrid::MsgErrorStrGrid, {u"one", u"two", u"three"});
    // The second report is shorter than the first on purpose: rows 1 and 2 must be blanked, or old
    // messages would remain below the new one.
    report.WriteLines(ReportGrid::MsgErrorStrGrid, {u"new"});
    EXPECT_EQ(f.MsgErrorStrGrid.Cell(1, 0), u"new");
    EXPECT_EQ(f.MsgErrorStrGrid.Cell(1, 1), u""); // the older report is gone
    EXPECT_EQ(f.MsgErrorStrGrid.Cell(1, 2), u"");
    // Copying starts at the given row and fills column 1; column 0 is left empty.
    report.CopyLines(ReportGrid::MsgStrGrid, 2, {u"x", u"y"});
    EXPECT_EQ(f.MsgStrGrid.Cell(1, 2), u"x");
    EXPECT_EQ(f.MsgStrGrid.Cell(1, 3), u"y");
    EXPECT_EQ(f.MsgStrGrid.Cell(0, 2), u"");
    // Four different numbers, so that a mixed-up order of errors, warnings, notes and memos would
    // show. The error count has to reach both the form and MainForm.
    report.SetAsmCounts(2, 3, 4, 5);
    EXPECT_EQ(f.ErrorKazu, 2);
    EXPECT_EQ(MainForm.AsmErrKazu, 2);
    EXPECT_EQ(MainForm.WarningKazu, 3);
    EXPECT_EQ(MainForm.NoteKazu, 4);
    EXPECT_EQ(MainForm.MemoKazu, 5);
    report.SetMFormCaptionCASL2(u"Assembled!", u"");
    EXPECT_EQ(f.Caption, u"Orvanta      Assembled!");
    report.ClearSelOfStrGrid(ReportGrid::MsgStrGrid);
    // The last cell of the message grid's 16 columns and 40 rows.
    EXPECT_EQ(f.MsgStrGrid.Selection(), (TGridRect{15, 39, 15, 39}));
}

} // namespace
} // namespace orvanta::test
