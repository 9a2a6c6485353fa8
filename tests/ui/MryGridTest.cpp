// The memory grid as a learner reads it: the word in every form and display style, the full
// refresh after an assembly with labels, source lines and counts, the warning near the end of
// memory, the rows of an instruction and of the caret's line, and the breakpoint column.
#include "GridFixture.h"

#include "Comet2/comet2.h"
#include "foundation/AsmState.h"
#include "ui/MachineGrids.h"
#include "ui/WordFormats.h"

namespace orvanta::test {
namespace {

// The forms column and the binary column are both built from the low 16 bits, so -1 and 0xFFFF
// must give identical rows. The signed form subtracts 65536 from 0x8000 upwards: 32768 shows as
// -32768. Zero carries no sign, while other positive values get a plus.
TEST_F(GridTest, AWordShowsAsCharacterHexUnsignedSignedAndBinary) {
    struct Case {
        const char *name;
        int value;
        std::u16string forms;
        std::u16string binary;
    };
    // The rows sit on the edges of each form: 126 still shows as a character but 127 does not, the
    // apostrophe is quoted like any other character, and 0x8000 is the first value whose signed
    // form is negative.
    const Case kCases[] = {
        {"Letter", 65, u" 'A': #0041:    65:    +65: ", u" 0000 0000 0100 0001: "},
        {"NoCharacter", 0x1234, u"    : #1234:  4660:  +4660: ", u" 0001 0010 0011 0100: "},
        {"AllOnes", 0xFFFF, u"    : #FFFF: 65535:     -1: ", u" 1111 1111 1111 1111: "},
        {"MinusOne", -1, u"    : #FFFF: 65535:     -1: ", u" 1111 1111 1111 1111: "},
        {"Apostrophe", 39, u" ''': #0027:    39:    +39: ", u" 0000 0000 0010 0111: "},
        {"MostNegative", 0x8000, u"    : #8000: 32768: -32768: ", u" 1000 0000 0000 0000: "},
        {"Zero", 0, u"    : #0000:     0:      0: ", u" 0000 0000 0000 0000: "},
        {"Tilde", 126, u" '~': #007E:   126:   +126: ", u" 0000 0000 0111 1110: "},
        {"Delete", 127, u"    : #007F:   127:   +127: ", u" 0000 0000 0111 1111: "},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        // One call fills both cells of row 40, so each case overwrites the row left by the one
        // before.
        DspWordAtStrGridRow(nullptr, c.value, 40, f.MryStrGrid);
        EXPECT_EQ(Mry(4, 40), c.forms);
        EXPECT_EQ(Mry(5, 40), c.binary);
    }
    // The character form reads the whole value: 65 + 65536 is no character.
    EXPECT_EQ(GetMoziStr(65 + 65536), u"   ");
}

// The order of the calls matters: the widths are checked at the layout's 155, again after a call
// in style 0, and only then after style 1. Writing one word to the memory grid must resize column
// 5 of the register and stack grids too.
TEST_F(GridTest, OnlyAStyleCallWidensTheBinaryColumnOfTheThreeGrids) {
    const std::vector<TStringGrid *> grids = {&f.MryStrGrid, &f.RegAStrGrid, &f.StackStrGrid};
    for (TStringGrid *g : grids)
        EXPECT_EQ(g->ColWidth(5), 155);
    MainForm.MryDspStyle = 0;
    DspWordAtStrGridRow(nullptr, 0x41, 3, f.MryStrGrid);
    for (TStringGrid *g : grids)
        EXPECT_EQ(g->ColWidth(5), 155);

    // 0x41 is 0000 0000 0100 0001, so the filled marks stand at the second and the last place of
    // the low byte. Style 2 draws the same pattern with squares.
    MainForm.MryDspStyle = 1;
    DspWordAtStrGridRow(nullptr, 0x41, 3, f.MryStrGrid);
    EXPECT_EQ(Mry(5, 3), U(" ○○○○ ○○○○ ○●○○ ○○○●: "));
    for (TStringGrid *g : grids)
        EXPECT_EQ(g->ColWidth(5), 275);
    MainForm.MryDspStyle = 2;
    DspWordAtStrGridRow(nullptr, 0x41, 3, f.MryStrGrid);
    EXPECT_EQ(Mry(5, 3), U(" □□□□ □□□□ □■□□ □□□■: "));
}

// The hexadecimal and decimal cells of a row must agree: row 6999 is #1B57. The stack grid's rows
// start at #FE0C, which is 65036, so row 499 is 65036 + 499 = 65535, the last 16-bit address.
TEST_F(GridTest, TheLayoutWritesEveryAddressOnceForAllRows) {
    EXPECT_EQ(f.MryStrGrid.FixedCols(), 0);
    EXPECT_EQ(f.MryStrGrid.FixedRows(), 0);
    EXPECT_EQ(Mry(1, 0), u"#0000");
    EXPECT_EQ(Mry(2, 0), u"0: ");
    EXPECT_EQ(Mry(1, 6999), u"#1B57");
    EXPECT_EQ(Mry(2, 6999), u"6999: ");
    EXPECT_EQ(f.StackStrGrid.Cell(1, 0), u"#FE0C");
    EXPECT_EQ(f.StackStrGrid.Cell(2, 499), u"65535: ");
    const int widths[] = {25, 50, 100, 1, 200, 155, 1, 200, 75, 30, 20};
    // Both grids share the widths of columns 0 to 9; only column 10 differs, 20 in the memory grid
    // and 3 in the stack grid.
    for (int c = 0; c <= 10; ++c) {
        EXPECT_EQ(f.MryStrGrid.ColWidth(c), widths[c]) << c;
        EXPECT_EQ(f.StackStrGrid.ColWidth(c), c < 10 ? widths[c] : 3) << c;
    }
}

// The overwritten address cell tells which layouts rewrite the addresses. Types 10 and -1 leave
// "changed" standing, and type 10 does take back the fixed row. Type 3 is reported, then handled
// as type 0, which writes "5: " again.
TEST_F(GridTest, ALayoutTypeOutsideTheTableIsCorrectedToZero) {
    f.MryStrGrid.SetCell(2, 5, u"changed");
    f.MryStrGrid.SetFixed(1, 1);
    f.SetLayoutOfMryStrGridAllType(10);
    EXPECT_EQ(f.MryStrGrid.FixedRows(), 0);
    EXPECT_EQ(Mry(2, 5), u"changed");
    f.SetLayoutOfMryStrGridAllType(-1);
    EXPECT_EQ(Mry(2, 5), u"changed");
    f.SetLayoutOfMryStrGridAllType(3);
    // The list holds one entry although three types were passed, so 10 and -1 count as valid types
    // and report nothing.
    EXPECT_EQ(Boxes().TakeInternalErrors(),
              std::vector<std::u16string>{u"Prg Error of else: \n3==iType\nIt is corrected to be "
                                          u"zero.\nSetLayoutOfMryStrGridAllType(int)\n"});
    EXPECT_EQ(Mry(2, 5), u"5: ");
}

// The program fills rows 0 to 10, so row 11 is the first without a word of it: it shows its
// address, padded to the same 13 characters as a label, and neither source nor count. That form
// runs on to row 6799.
TEST_F(GridTest, AfterF4EveryRowShowsItsAddressOrLabelsItsWordAndItsCount) {
    AssembleFile("single.casl");
    ASSERT_EQ(MainForm.AsmErrKazu, 0);
    ASSERT_EQ(MainForm.mm->GetMaxMemoryInFile(), 11);
    EXPECT_EQ(Mry(2, 11), u"   11:       ");
    EXPECT_EQ(Mry(7, 11), u"");
    EXPECT_EQ(Mry(8, 11), u"");
    EXPECT_EQ(Mry(2, 6799), u" 6799:       ");
    EXPECT_EQ(Mry(2, 6800), u"6800: "); // beyond the machine's rows the layout stays
    for (int row = 0; row < 11; ++row)
        EXPECT_EQ(Mry(8, row), u"        0") << row;
    EXPECT_EQ(Mry(4, 2), u"    : #0008:     8:     +8: "); // LD's address word: A at 8
    // The labels stand right-aligned in 13 on their rows.
    EXPECT_EQ(Mry(2, 0), u"        MAIN:");
    EXPECT_EQ(Mry(2, 8), u"           A:");
    EXPECT_EQ(Mry(2, 10), u"           C:");
}

// The label cell holds 13 characters. " A B:" is padded on the left to fill them, while " AAAAAAAA
// BBBBBBBB:" has 19, so it keeps its first 13 and loses five letters and the colon.
TEST_F(GridTest, LabelsAtOneAddressAreJoinedOrCut) {
    Assemble({u"MAIN\tSTART", u"\tLD\tGR1,B", u"\tRET", u"A\tDS\t0", u"B\tDC\t3", u"\tEND"});
    ASSERT_EQ(MainForm.AsmErrKazu, 0);
    const int adr = AsmState.GetAdrOfScodeLine(4);
    EXPECT_EQ(Mry(2, adr), u"         A B:");
    Assemble({u"MAIN\tSTART", u"\tLD\tGR1,BBBBBBBB", u"\tRET", u"AAAAAAAA\tDS\t0",
              u"BBBBBBBB\tDC\t3", u"\tEND"});
    ASSERT_EQ(MainForm.AsmErrKazu, 0);
    EXPECT_EQ(Mry(2, AsmState.GetAdrOfScodeLine(4)), u" AAAAAAAA BBB");
}

// Rows 2, 4 and 6 hold the second words of LD, ADDA and ST and must stay empty, or a source line
// would seem to start there. Row 11 lies past the program and is empty as well.
TEST_F(GridTest, ASourceLineStandsOnTheRowOfItsFirstWordOnly) {
    AssembleFile("single.casl");
    // A line that begins with a blank gets one more; a two-word instruction's second row is empty.
    const std::u16string kSource[] = {u"MAIN START", u"  LD GR1,A", u"",       u"  ADDA GR1,B",
                                      u"",           u"  ST GR1,C", u"",       u"  RET",
                                      u"A DC 5",     u"B DC 7",     u"C DS 1", u""};
    for (int row = 0; row < 12; ++row) {
        EXPECT_EQ(Mry(7, row), kSource[row]) << row;
        EXPECT_EQ(Mry(6, row), u"") << row;
    }
}

// START and RET take one word each, so DS 6793 makes 6795 words, and 6795 + 5 = 6800 is not above
// the limit. One more word gives 6796 + 5 = 6801, and the warning comes.
TEST_F(GridTest, AProgramNearTheEndOfMemoryIsWarnedAboutOnce) {
    struct Case {
        const char *name;
        const char16_t *ds;
        bool warned;
    };
    for (const Case &c :
         {Case{"Margin", u"\tDS\t6793", false}, Case{"Near", u"\tDS\t6794", true}}) {
        SCOPED_TRACE(c.name);
        // An answer is scripted only for the case that opens a box; the other case must open none.
        if (c.warned)
            Boxes().ScriptAnswer(MsgBoxAnswer::Ok);
        Assemble({u"MAIN\tSTART", u"\tRET", std::u16string(u"X") + c.ds, u"\tEND"});
        const auto boxes = Boxes().TakeCalls();
        ASSERT_EQ(boxes.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(boxes[0].caption, U("警告"));
            EXPECT_EQ(boxes[0].kind, MsgBoxKind::Warning);
            EXPECT_EQ(boxes[0].text,
                      U("MaxMemory < (max_memory_inFile + iYoYu)\n\n=(6800 < (6796 + 5)\n\n"
                        "Orvanta の用意したメモリの限界に接近しています。\n\n"
                        "プログラムを修正してメモリ使用数を減らす必要があります！\n\n"
                        "DspMryStrGridMF530"));
        }
        EXPECT_EQ(Mry(2, 6799), u" 6799:       "); // the refresh went on
        EXPECT_EQ(Mry(8, 0), u"        0");
    }
}

// The rows to select come from the instruction's length: LAD at 1 takes rows 1 and 2, ADDA between
// two registers only row 3, and RET only row 4. Columns 1 to 7 are selected, which leaves out the
// breakpoint column 0.
TEST_F(GridTest, AnInstructionsRowsAreSelectedWithoutScrolling) {
    Assemble({u"MAIN\tSTART", u"\tLAD\tGR1,1", u"\tADDA\tGR1,GR1", u"\tRET", u"\tEND"});
    ASSERT_EQ(MainForm.AsmErrKazu, 0);
    f.MryStrGrid.SetTopRow(0);
    struct Case {
        const char *name;
        int line;
        int lastRow; ///< relative to the first
    };
    for (const Case &c : {Case{"TwoWords", 1, 1}, Case{"OneWord", 2, 0}, Case{"Ret", 3, 0}}) {
        SCOPED_TRACE(c.name);
        const int adr = AsmState.GetAdrOfScodeLine(c.line);
        SelectMryRowsOfInstr(*MainForm.mm, adr);
        EXPECT_EQ(f.MryStrGrid.Selection(), (TGridRect{1, adr, 7, adr + c.lastRow}));
    }
    // Address 10 lies past the five words of the program, so no source line belongs to it. Two
    // rows are selected all the same, because the length is read from the word now in memory and
    // not from the assembler's tables.
    MainForm.mm->SetMryValAtAdr(0x1210, 10); // LAD at 10
    SelectMryRowsOfInstr(*MainForm.mm, 10);
    EXPECT_EQ(f.MryStrGrid.Selection(), (TGridRect{1, 10, 7, 11}));
    EXPECT_EQ(f.MryStrGrid.TopRow(), 0);
}

TEST_F(GridTest, TheCaretsLineSelectsItsWordsAndScrollsThemIntoView) {
    AsmState.Reset();
    AsmState.SetAdrOfScodeLine(1, 100);
    AsmState.SetWordKazuOfScodeLine(1, 2);
    AsmState.SetAdrOfScodeLine(2, 2);
    f.Memo.SetLines({u"; comment", u"\tLD\tGR1,A", u"\tRET"});
    f.MryStrGrid.ReportVisibleRowCount(30);
    struct Case {
        const char *name;
        int line;
        int top;
        TGridRect selection;
        int topAfter;
    };
    // A line without code parks the selection on row 6800, just past the machine's memory, and
    // does not scroll. With 30 rows visible, row 100 is out of view from top 0, so the top becomes
    // 100 - 3 = 97; from top 90 it is in view and nothing moves. A row that is itself the top
    // scrolls too, and 2 - 3 is held at 0.
    const Case kCases[] = {
        {"CommentLine", 0, 50, {0, 6800, 1, 6800}, 50},
        {"BelowTheView", 1, 0, {1, 100, 7, 101}, 97},
        {"InView", 1, 90, {1, 100, 7, 101}, 90},
        {"AtTheTopRow", 2, 2, {1, 2, 7, 2}, 0},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        f.MryStrGrid.SetTopRow(c.top);
        // The caret goes one character into the line, so the line has to be found from a position
        // inside it.
        f.Memo.SetSelection(f.Memo.LineStartIndex(c.line) + 1, 0);
        EXPECT_EQ(MainForm.SelectMryRowsOfCaretLine(), 0);
        EXPECT_EQ(f.MryStrGrid.Selection(), c.selection);
        EXPECT_EQ(f.MryStrGrid.TopRow(), c.topAfter);
    }
    // While the busy flag is set the call is refused with -1 instead of 0.
    MainForm.BusyFlag = busy_flag::kBusy;
    EXPECT_EQ(MainForm.SelectMryRowsOfCaretLine(), -1);
}

TEST_F(GridTest, ACaretLineBeyondTheTablesHasNoCode) {
    std::vector<std::u16string> lines(400, u"; note");
    f.Memo.SetLines(lines);
    f.Memo.SetSelection(f.Memo.LineStartIndex(380), 0);
    MainForm.MemoDblClick();
    EXPECT_EQ(f.MryStrGrid.Selection(), (TGridRect{0, 6800, 1, 6800}));
}

// There is one breakpoint at most: the click on row 9 also wipes the mark on row 5. A row of -1
// means that none is set.
TEST_F(GridTest, TheBreakPointMarkStandsOnOneRowAndGoesAnywhere) {
    ASSERT_EQ(MainForm.ClickMryStrGridMF(0, 5), 0);
    ASSERT_EQ(MainForm.ClickMryStrGridMF(0, 9), 0);
    EXPECT_EQ(Mry(0, 5), u"");
    EXPECT_EQ(Mry(0, 9), u"BkP");
    MainForm.ClearBreakPoint(MainForm.GetBreakPointRow());
    EXPECT_EQ(Mry(0, 9), u"");
    EXPECT_EQ(MainForm.GetBreakPointRow(), -1);

    // A row beyond the machine's memory holds the mark as well and loses it the same way.
    ASSERT_EQ(MainForm.ClickMryStrGridMF(0, 6900), 0);
    EXPECT_EQ(Mry(0, 6900), u"BkP");
    MainForm.ClearBreakPoint(MainForm.GetBreakPointRow());
    EXPECT_EQ(Mry(0, 6900), u"");

    // The breakpoint was cleared just before, so -1 here shows that row 12 was not taken.
    MainForm.AtWork = run_state::kFastRun; // a fast run ignores a new mark
    MainForm.SetBreakPointRow(12);
    EXPECT_EQ(MainForm.GetBreakPointRow(), -1);
}

// Row 6900 lies past the machine's last row, 6799, so a clearing that swept only the machine's
// rows would leave this mark standing.
TEST_F(GridTest, AFastRunClearsAMarkOnAnyRow) {
    ASSERT_EQ(MainForm.ClickMryStrGridMF(0, 6900), 0);
    f.Memo.SetLines({u"MAIN\tSTART", u"\tRET", u"\tEND"});
    ASSERT_TRUE(f.RunFastAction.Execute());
    EXPECT_EQ(Mry(0, 6900), u"");
    EXPECT_EQ(MainForm.GetBreakPointRow(), -1);
}

} // namespace
} // namespace orvanta::test
