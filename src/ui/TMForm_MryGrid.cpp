// The memory grid's layout, with the stack grid's address columns (the full refresh from the
// machine is in MachineGrids.cpp).
#include "Comet2/comet2.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "ui/TMForm.h"
#include "ui/WordFormats.h"

namespace orvanta {

namespace {

/// Widths of columns 0 to 9 of the memory grid (and the stack grid).
constexpr int kColWidths[10] = {25, 50, 100, 1, 200, kBinColNarrow, 1, 200, 75, 30};

} // namespace

// ---- layout ------------------------------------------------------------------------------------

void TMForm::SetLayoutOfMryStrGridAllType(int iType) {
    if (iType < 0)
        return;
    if (iType == 10) {
        MryStrGrid.SetFixed(0, 0);
        return;
    }
    if (iType != 0)
        ReportInternalError(u"Prg Error of else: \n" + IntToU16(iType) +
                            u"==iType\nIt is corrected to be zero.\n"
                            u"SetLayoutOfMryStrGridAllType(int)\n");
    SetMryStrGridLayout0();
}

void TMForm::SetMryStrGridLayout0() {
    MryStrGrid.SetFixed(0, 0);
    // With no fixed row left, address 0 stands at the top.
    MryStrGrid.SetTopRow(0);
    MryStrGrid.SetDefaultColWidth(20);
    for (int r = 0; r < MryStrGrid.RowCount(); ++r) {
        MryStrGrid.SetCell(1, r, u"#" + GetHexStr4(r));
        MryStrGrid.SetCell(2, r, IntToU16(r) + u": ");
    }
    for (int r = 0; r < StackStrGrid.RowCount(); ++r) {
        const int adr = comet2::kStackGridFirstAdr + r;
        StackStrGrid.SetCell(1, r, u"#" + GetHexStr4(adr));
        StackStrGrid.SetCell(2, r, IntToU16(adr) + u": ");
    }
    StackStrGrid.SetDefaultColWidth(3);
    for (int c = 0; c < 10; ++c) {
        MryStrGrid.SetColWidth(c, kColWidths[c]);
        StackStrGrid.SetColWidth(c, kColWidths[c]);
    }
}

} // namespace orvanta
