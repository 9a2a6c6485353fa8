// The register and stack grids as a learner reads them: the fixed texts of the layout, PR, the
// general registers in both row forms, the flags in the machine's language, SP, the hints under
// the mouse and the stack area's rows.
#include "GridFixture.h"

#include "Comet2/comet2.h"
#include "ui/MachineGrids.h"

namespace orvanta::test {
namespace {

/// The machine runs clock by clock, as the auto-step clock ticks.
class RegGridTest : public GridTest {
protected:
    // These assertions return from this helper alone, so a failed start marks the test failed
    // without ending it.
    void StartAutoStep(const std::vector<std::u16string> &lines) {
        f.Memo.SetLines(lines);
        ASSERT_TRUE(f.RunAutoStepAction.Execute());
        ASSERT_NE(MainForm.mm, nullptr);
    }
    void ClockOnce() { ASSERT_TRUE(f.uTimer.Fire()); }
};

TEST_F(RegGridTest, TheLayoutNamesEveryRowAndShowsZeroUntilTheFirstRefresh) {
    TMForm fresh; // as made, before any machine wrote the grid
    fresh.SetLayoutOfRegStrGridAllType(0);
    fresh.SetLayoutOfRegStrGridAllType(10);
    const TStringGrid &g = fresh.RegAStrGrid;
    EXPECT_EQ(g.ColCount(), 10);
    EXPECT_EQ(g.RowCount(), 11);
    EXPECT_EQ(g.Cell(2, 0), u"     PR");
    EXPECT_EQ(g.Cell(7, 0), u"PR or PC Program Counter");
    // PR takes row 0, so GRn sits on row n + 1: GR3 on row 4. The general registers fill rows 1 to
    // 8, then come the flags and SP.
    EXPECT_EQ(g.Cell(2, 4), u"     GR3");
    EXPECT_EQ(g.Cell(7, 4), u"GR3  General Register");
    EXPECT_EQ(g.Cell(2, 9), u"  Flags");
    EXPECT_EQ(g.Cell(7, 9), u"OverFlow, Sign, Zero Flags");
    EXPECT_EQ(g.Cell(2, 10), u"      SP");
    EXPECT_EQ(g.Cell(7, 10), u"SP Stack Pointer");
    EXPECT_EQ(g.Cell(4, 0), u"'': #0000: 0: 0: ");
    EXPECT_EQ(g.Cell(4, 9), u"'': #0000: 0: 0: ");
    EXPECT_EQ(g.Cell(4, 10), u"");
    const int widths[] = {25, 75, 75, 1, 200, 155, 1, 200, 50, 30};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(g.ColWidth(c), widths[c]) << c;

    // Type 20 is accepted and 7 is not: one error is recorded, and it carries the 7.
    fresh.SetLayoutOfRegStrGridAllType(20);
    fresh.SetLayoutOfRegStrGridAllType(7);
    const auto errors = Boxes().TakeInternalErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with(u"Prg Error of else: \n7= iType\n 0==iType"))
        << U16ToUtf8(errors[0]);
    EXPECT_TRUE(errors[0].ends_with(u"SetLayoutOfRegStrGridAllType()"));
}

TEST_F(RegGridTest, EachRowWriterShowsItsForm) {
    MainForm.MryDspStyle = 1;
    f.DspRegPR(0);
    EXPECT_EQ(Reg(4, 0), u"    : #0000:     0:      0: ");
    EXPECT_EQ(Reg(5, 0), u" 0000 0000 0000 0000: "); // PR in digits in every style
    f.DspRegSP(65535);
    // 65535 has all sixteen bits set, so the same word reads #FFFF, 65535 unsigned and 65535 -
    // 65536 = -1 signed.
    EXPECT_EQ(Reg(4, 10), u"    : #FFFF: 65535:     -1:");
    EXPECT_EQ(Reg(5, 10), U(" ●●●● ●●●● ●●●● ●●●●"));
    MainForm.MryDspStyle = 0;
    // DspRegGRRow and DspRegGR fill the same row, register 1 on row 2, in two forms: DspRegGR pads
    // both decimal numbers one place wider and ends the bits with a colon and a space.
    f.DspRegGRRow(1, 65);
    EXPECT_EQ(Reg(4, 2), u" 'A': #0041:   65:   +65:");
    EXPECT_EQ(Reg(5, 2), u" 0000 0000 0100 0001");
    f.DspRegGR(1, 66);
    EXPECT_EQ(Reg(4, 2), u" 'B': #0042:    66:    +66: ");
    EXPECT_EQ(Reg(5, 2), u" 0000 0000 0100 0010: ");
}

TEST_F(RegGridTest, TheFlagRowSpeaksTheMachinesLanguage) {
    struct Case {
        const char *name;
        int of, sf, zf;
        Language lang;
        std::u16string text;
        std::u16string bits;
    };
    // The language changes the words of column 4 but not the bits of column 5: flags 1, 0, 1 give
    // the same bits in English and Japanese.
    const Case kCases[] = {
        {"English", 0, 1, 0, Language::English, u"UnderF:  -  :  NonZ:", u" OVF 0: SF 1:  ZF 0:"},
        {"EnglishSet", 1, 0, 1, Language::English, u"OverFl:  +  :  Zero:",
         u" OVF 1: SF 0:  ZF 1:"},
        {"Japanese", 1, 0, 1, Language::Japanese, U("   ☆ :   正:  ゼロ:"),
         u" OVF 1: SF 0:  ZF 1:"},
        {"JapaneseClear", 0, 1, 0, Language::Japanese, U("   ○ :   負:  NonZ:"),
         u" OVF 0: SF 1:  ZF 0:"},
        {"AnyNonZeroIsSet", 2, 3, 4, Language::English, u"OverFl:  -  :  Zero:",
         u" OVF 1: SF 1:  ZF 1:"},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        f.DspRegFlags(c.of, c.sf, c.zf, c.lang);
        EXPECT_EQ(Reg(4, 9), c.text);
        EXPECT_EQ(Reg(5, 9), c.bits);
    }
}

TEST_F(RegGridTest, AMachineShowsItsRegistersWhileItRunsAndAfterItHasGone) {
    f.OnMenuItemENUClick(); // the machine speaks English from its construction
    StartAutoStep({u"MAIN\tSTART", u"\tLAD\tGR1,65", u"\tLAD\tGR1,66", u"\tRET", u"\tEND"});
    EXPECT_EQ(Reg(4, 9), u"UnderF:  +  :  Zero:"); // already during the construction
    // Stopping at the clock that makes GR1 65 keeps the test free of the exact count of clocks
    // before the first LAD; the limit of 3 stops a machine that never loads it.
    for (int i = 0; i < 3 && MainForm.mm->GetRegVal(1) != 65; ++i)
        ClockOnce(); // past the program's first word, then LAD GR1,65
    EXPECT_EQ(Reg(4, 2), u" 'A': #0041:    65:    +65: ");
    ClockOnce();
    EXPECT_EQ(Reg(4, 2), u" 'B': #0042:    66:    +66: ");
    EXPECT_EQ(Reg(5, 2), u" 0000 0000 0100 0010: ");
    // The run's end destroys the machine, so mm is tested before each clock. A run that does not
    // end within 5 clocks fails at the assertion below.
    for (int i = 0; i < 5 && MainForm.mm; ++i)
        ClockOnce();
    ASSERT_EQ(MainForm.mm, nullptr);
    // The value outlives the machine, but the row now has the form of DspRegGRRow, not the
    // DspRegGR form seen during the run.
    EXPECT_EQ(Reg(4, 2), u" 'B': #0042:   66:   +66:");
    EXPECT_EQ(Reg(5, 2), u" 0000 0000 0100 0010");
    EXPECT_EQ(Reg(4, 10), u"    : #FFFF: 65535:     -1:");
}

TEST_F(RegGridTest, APushShowsOnTheStackRowOfItsAddress) {
    StartAutoStep({u"MAIN\tSTART", u"\tPUSH\t#1234", u"\tPOP\tGR2", u"\tRET", u"\tEND"});
    ASSERT_EQ(MainForm.mm->GetSP(), 0xFFFF);
    // The loop must end at the clock of the PUSH: the next instruction is the POP, which would
    // raise SP to #FFFF again.
    for (int i = 0; i < 3 && MainForm.mm->GetSP() == 0xFFFF; ++i)
        ClockOnce();
    ASSERT_EQ(MainForm.mm->GetSP(), 0xFFFE);
    // The stack rows run up to #FFFF on row 499, so #FFFE is row 498. #1234 is 4660, below 32768,
    // so the signed number has the same digits.
    EXPECT_EQ(f.StackStrGrid.Cell(4, 498), u"    : #1234:  4660:  +4660: ");
    EXPECT_EQ(Reg(4, 10), u"    : #FFFE: 65534:     -2:");
}

TEST_F(RegGridTest, TheStackGridShowsTheStackAreaFromItsLowestAddress) {
    AssembleFile("single.casl");
    // The second argument counts down from #FFFF while the rows count up to it, so offset n shows
    // on row 499 - n: offset 499 lands on row 0, whose address is #FFFF - 499 = #FE0C.
    MainForm.mm->SetStackAreaValAtAdrByForce(0x0041, 0);   // #FFFF
    MainForm.mm->SetStackAreaValAtAdrByForce(0x8000, 499); // #FE0C
    DspStackStrGrid(*MainForm.mm);
    EXPECT_EQ(f.StackStrGrid.Cell(4, 499), u" 'A': #0041:    65:    +65: ");
    EXPECT_EQ(f.StackStrGrid.Cell(4, 0), u"    : #8000: 32768: -32768: ");
    EXPECT_EQ(f.StackStrGrid.Cell(1, 0), u"#FE0C");
}

TEST_F(RegGridTest, TheHintUnderTheMouseFollowsTheCell) {
    struct Case {
        const char *name;
        int col, row;
        std::u16string japanese; ///< Hint1
        std::u16string english;  ///< Hint2
    };
    // A marker text: where a case still expects it after the mouse move, the handler must have
    // left the hint alone.
    const std::u16string before = u"before|before";
    const Case kCases[] = {
        {"PR", 4, 0, u"|PR(Program Register) or PC(Program Counter)",
         u"|PR(Program Register) or PC(Program Counter)"},
        {"GRBinary", 5, 3, u"|A register value in Binary Code", before},
        {"GRValue", 4, 3,
         u"|A register value in Mozi, Hexadecimal, Unsinged Decimal and Signed Decimal (left to "
         u"right): they are all the same in binary code.",
         before},
        {"GRName", 0, 4, u"|", before},
        {"Flags", 2, 9,
         u"|Three Flag Registers: OVF(Overflow Flag), ZF(Zero Flag) and  SF(Sign Flag) Registers/",
         u"|Flag Register is a kind of General Register. OVF(Overflow Register), ZR(Zero Flag "
         u"Register) and  SF(Sign Flag Register)."},
        {"SP", 7, 10, u"|Stack Pointer SP area", u"|Stack Pointer SP area"},
        {"OffTheCells", -1, -1, u"|", before},
        {"BeyondTheDescription", 8, 0, before, before},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        for (int lang : {0, 1}) {
            // Set again for each language, or the Japanese hint would still be there when English
            // is expected to change nothing.
            f.RegAStrGrid.SetHint(before);
            f.SetLang(LanguageOf(lang));
            f.RegAStrGrid.OnMouseMove(TGridMouse{TMouseButton::mbLeft, ssNone, 0, 0, c.col, c.row});
            EXPECT_EQ(f.RegAStrGrid.Hint(), lang == 0 ? c.japanese : c.english) << lang;
        }
    }
}

TEST_F(RegGridTest, TheRowOfTheNextRegisterIsSelectedAcrossItsValueColumns) {
    // Register 3 is on row 4, and the selection spans columns 4 and 5, its text and its bits. The
    // number -1 gives a rectangle of zeros instead.
    f.WindowRunHost().SelectRegRow(3);
    EXPECT_EQ(f.RegAStrGrid.Selection(), (TGridRect{4, 4, 5, 4}));
    f.WindowRunHost().SelectRegRow(-1);
    EXPECT_EQ(f.RegAStrGrid.Selection(), (TGridRect{0, 0, 0, 0}));
}

} // namespace
} // namespace orvanta::test
