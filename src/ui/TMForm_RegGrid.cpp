// The register grid: its layout, the rows the machine and the rewrite dialog write, its hints and
// the selection of a register's row.
#include "Comet2/comet2.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"
#include "ui/WordFormats.h"

namespace orvanta {

namespace {

constexpr int kRegCols = 10;
// PR, the eight general registers, SP and the flags take one row each: 1 + 8 + 1 + 1 = 11.
constexpr int kRegRows = 11;
constexpr int kGRKazu = 8;
/// The text a value column holds until the first refresh.
const std::u16string kZeroWord = u"'': #0000: 0: 0: ";

// The two texts of one flag in one language; FlagText chooses between them.
struct FlagTexts {
    std::u16string_view set;
    std::u16string_view clear;
};
// {Japanese, English} for OF, SF, ZF.
constexpr Bilingual<FlagTexts> kOF = {{u"   ☆ :", u"   ○ :"}, {u"OverFl:", u"UnderF:"}};
constexpr Bilingual<FlagTexts> kSF = {{u"   負:", u"   正:"}, {u"  -  :", u"  +  :"}};
constexpr Bilingual<FlagTexts> kZF = {{u"  ゼロ:", u"  NonZ:"}, {u"  Zero:", u"  NonZ:"}};

// Any nonzero flag counts as set, so the machine need not hold exactly 1.
std::u16string_view FlagText(const FlagTexts &texts, int flag) {
    return flag != 0 ? texts.set : texts.clear;
}

} // namespace

// ---- layout ------------------------------------------------------------------------------------

void TMForm::SetLayoutOfRegStrGridAllType(int iType) {
    // A negative type and type 20 leave the grid as it stands, without a report.
    if (iType < 0 || iType == 20)
        return;
    if (iType == 0)
        return; // the older two-grid table: nothing reads it, nothing on screen changes
    if (iType == 10) {
        SetRegStrGridLayout10();
        return;
    }
    // Any other type, 5 for instance, is reported and the grid keeps its layout; the memory grid's
    // counterpart goes on with layout 0 instead.
    ReportInternalError(
        u"Prg Error of else: \n" + IntToU16(iType) +
        u"= iType\n 0==iType MryStrGridとRegStrGridは、共にLegacy6のOrvantaと同じ\n10==iType "
        u"RegStrGridもMryStrGridも一列方式\n20==iType "
        u"RegStrGridは二列方式、MryStrGridは一列方式\nSetLayoutOfRegStrGridAllType()");
}

// Builds the one-column register table from nothing. It writes the placeholder over the value
// column, so register values shown before are gone until the Dsp methods write them again.
void TMForm::SetRegStrGridLayout10() {
    TStringGrid &g = RegAStrGrid;
    g.SetSize(kRegCols, kRegRows);
    g.SetDefaultColWidth(1);
    // Reset before the first SetCell, because the cells below and the later row, hint and
    // selection methods find their places through RegIdx. A row or column moved there moves for
    // them too.
    RegIdx = RegGridIndex{};
    g.SetCell(RegIdx.NameCol, RegIdx.PRRow, u"     PR");
    g.SetCell(RegIdx.DescCol, RegIdx.PRRow, u"PR or PC Program Counter");
    // GRn stands n rows below GR0: n = 3 writes "GR3" at GR0Row + 3. DspRegGR, DspRegGRRow and
    // SelectRegStrGridRow count the same way.
    for (int n = 0; n < kGRKazu; ++n) {
        const std::u16string digit = IntToU16(n);
        g.SetCell(RegIdx.NameCol, RegIdx.GR0Row + n, u"     GR" + digit);
        g.SetCell(RegIdx.DescCol, RegIdx.GR0Row + n, u"GR" + digit + u"  General Register");
    }
    g.SetCell(RegIdx.NameCol, RegIdx.FlagsRow, u"  Flags");
    g.SetCell(RegIdx.DescCol, RegIdx.FlagsRow, u"OverFlow, Sign, Zero Flags");
    g.SetCell(RegIdx.NameCol, RegIdx.SPRow, u"      SP");
    g.SetCell(RegIdx.DescCol, RegIdx.SPRow, u"SP Stack Pointer");
    // The bound is inclusive, so the Flags row holds the word placeholder too until DspRegFlags
    // replaces it.
    for (int r = 0; r <= RegIdx.FlagsRow; ++r)
        g.SetCell(RegIdx.ValCol, r, kZeroWord);
    // As in the memory grid except for columns 1, 2 and 8, which are 75, 75 and 50 here against
    // 50, 100 and 75 there.
    constexpr int kWidths[kRegCols] = {25, 75, 75, 1, 200, kBinColNarrow, 1, 200, 50, 30};
    for (int c = 0; c < kRegCols; ++c)
        g.SetColWidth(c, kWidths[c]);
}

// ---- rows --------------------------------------------------------------------------------------

void TMForm::DspRegPR(int value) {
    // Blanks stand where the GR and SP rows show the word as a character.
    RegAStrGrid.SetCell(RegIdx.ValCol, RegIdx.PRRow,
                        u"    : #" + GetHexStr4(value) + u": " + GetUDecStr5(value) + u": " +
                            GetSDecStr6(value) + u": ");
    // The program register shows its bits in digits whatever the display style.
    RegAStrGrid.SetCell(RegIdx.BinCol, RegIdx.PRRow, GetBinStr16(value) + u": ");
}

// Writes one register through the word formatter that takes the main form's machine. DspRegGRRow
// fills the same row from the value alone, and DspRegAll uses that one.
void TMForm::DspRegGR(int n, int value) {
    DspWordAtStrGridRow(MainForm.mm.get(), value, RegIdx.GR0Row + n, RegAStrGrid);
}

// Shows one word as character, hexadecimal, unsigned and signed decimal; the 16-bit word #FFFF,
// for example, is 65535 unsigned and -1 signed. n is the register's number, 0 to 7.
void TMForm::DspRegGRRow(int n, int value) {
    const int row = RegIdx.GR0Row + n;
    RegAStrGrid.SetCell(RegIdx.ValCol, row,
                        u" " + GetMoziStr(value) + u": #" + GetHexStr4(value) + u":" +
                            GetUDecStr5(value) + u":" + GetSDecStr6(value) + u":");
    // The bits follow the display style here, unlike those of PR.
    RegAStrGrid.SetCell(RegIdx.BinCol, row, GetBinStrOfStyle(value));
}

// Joins the three flag texts in the order OF, SF, ZF. With 1, 1, 0 in English the value column
// reads "OverFl:  -  :  NonZ:" and the binary column " OVF 1: SF 1:  ZF 0:". Only the value column
// depends on the language.
void TMForm::DspRegFlags(int of, int sf, int zf, Language lang) {
    std::u16string text(FlagText(kOF.Pick(lang), of));
    text += FlagText(kSF.Pick(lang), sf);
    text += FlagText(kZF.Pick(lang), zf);
    RegAStrGrid.SetCell(RegIdx.ValCol, RegIdx.FlagsRow, text);
    auto bit = [](int flag) { return flag != 0 ? u"1" : u"0"; };
    RegAStrGrid.SetCell(RegIdx.BinCol, RegIdx.FlagsRow,
                        std::u16string(u" OVF ") + bit(of) + u": SF " + bit(sf) + u":  ZF " +
                            bit(zf) + u":");
}

void TMForm::DspRegSP(int value) {
    RegAStrGrid.SetCell(RegIdx.ValCol, RegIdx.SPRow,
                        u" " + GetMoziStr(value) + u": #" + GetHexStr4(value) + u": " +
                            GetUDecStr5(value) + u": " + GetSDecStr6(value) + u":");
    RegAStrGrid.SetCell(RegIdx.BinCol, RegIdx.SPRow, GetBinStrOfStyle(value));
}

// Refreshes the register rows from one snapshot, so the values belong to the same moment of the
// machine. Selection and hint stay as they are.
void TMForm::DspRegAll(const RegSnapshot &regs) {
    DspRegPR(regs.PR);
    for (int n = 0; n < kGRKazu; ++n)
        DspRegGRRow(n, regs.GR[static_cast<std::size_t>(n)]);
    // The flag texts take the language carried by the snapshot, not the window's Lang.
    DspRegFlags(regs.OF, regs.SF, regs.ZF, regs.EngFlag);
    DspRegSP(regs.SP);
}

// ---- hints -------------------------------------------------------------------------------------

void TMForm::DspRegStrGridHint1(int col, int row) {
    // Outside the table's used rows and columns the last hint stays.
    if (row > RegIdx.SPRow || col > RegIdx.DescCol)
        return;
    // Half-open range of eight rows, GR0Row to GR0Row + 7. Only in these rows does the column
    // matter; a GR cell in neither the value nor the binary column falls to the last branch, whose
    // bare "|" replaces the hint of the cell before.
    const bool grRow = row >= RegIdx.GR0Row && row < RegIdx.GR0Row + kGRKazu;
    if (row == RegIdx.PRRow)
        RegAStrGrid.SetHint(u"|PR(Program Register) or PC(Program Counter)");
    else if (grRow && col == RegIdx.BinCol)
        RegAStrGrid.SetHint(u"|A register value in Binary Code");
    else if (grRow && col == RegIdx.ValCol)
        RegAStrGrid.SetHint(u"|A register value in Mozi, Hexadecimal, Unsinged Decimal and Signed "
                            u"Decimal (left to right): they are all the same in binary code.");
    else if (row == RegIdx.FlagsRow)
        RegAStrGrid.SetHint(u"|Three Flag Registers: OVF(Overflow Flag), ZF(Zero Flag) and  "
                            u"SF(Sign Flag) Registers/");
    else if (row == RegIdx.SPRow)
        RegAStrGrid.SetHint(u"|Stack Pointer SP area");
    else
        RegAStrGrid.SetHint(u"|");
}

// The second wording of the hints, chosen by row alone. It has no final else: over a general
// register the hint already set stays.
void TMForm::DspRegStrGridHint2(int col, int row) {
    if (row > RegIdx.SPRow || col > RegIdx.DescCol)
        return;
    if (row == RegIdx.PRRow)
        RegAStrGrid.SetHint(u"|PR(Program Register) or PC(Program Counter)");
    else if (row == RegIdx.FlagsRow)
        RegAStrGrid.SetHint(u"|Flag Register is a kind of General Register. OVF(Overflow "
                            u"Register), ZR(Zero Flag Register) and  SF(Sign Flag Register).");
    else if (row == RegIdx.SPRow)
        RegAStrGrid.SetHint(u"|Stack Pointer SP area");
}

// ---- selection ---------------------------------------------------------------------------------

void TMForm::SelectRegStrGridRow(int n) {
    // n is a general register's number, not a grid row: 2 selects the row GR0Row + 2, from the
    // value column to the binary one.
    const int row = RegIdx.GR0Row + n;
    RegAStrGrid.SetSelection({RegIdx.ValCol, row, RegIdx.BinCol, row});
}

void TMForm::ClearRegStrGridSel() {
    // Clearing means moving the selection to the single cell at the top left, so that no
    // register's value stays marked.
    RegAStrGrid.SetSelection({0, 0, 0, 0});
}

// ---- the stack grid ----------------------------------------------------------------------------

} // namespace orvanta
