// The machine's rows land in the window's register, memory and stack grids.
#include "ui/MachineGrids.h"
#include "ui/TMForm.h"
#include "ui/TMFormRunHost.h"
#include "ui/TMainForm.h"
#include "ui/WordFormats.h"

namespace orvanta {

void TMFormRunHost::DspRegGR(int n, int value) {
    form_.DspRegGR(n, value);
}

void TMFormRunHost::DspRegPR(int value) {
    form_.DspRegPR(value);
}

void TMFormRunHost::DspRegSP(int value) {
    form_.DspRegSP(value);
}

void TMFormRunHost::DspRegFlags(int of, int sf, int zf, int engFlag) {
    form_.DspRegFlags(of, sf, zf, engFlag);
}

void TMFormRunHost::DspRegAll(const RegSnapshot &regs) {
    form_.DspRegAll(regs);
}

void TMFormRunHost::DspWordAtMryRow(int value, int row) {
    DspWordAtStrGridRow(MainForm.mm.get(), value, row, form_.MryStrGrid);
}

void TMFormRunHost::DspWordAtStackRow(int value, int row) {
    DspWordAtStrGridRow(MainForm.mm.get(), value, row, form_.StackStrGrid);
}

// The calls below are the grids' part of what the assembly and the run show; the window's
// other views join them in the same switch.
void TMFormRunHost::DspAsmView(AsmView view, int value) {
    switch (view) {
    case AsmView::DspStackStrGrid:
        if (MainForm.mm)
            DspStackStrGrid(*MainForm.mm);
        break;
    case AsmView::DspMryStrGrid:
        if (MainForm.mm)
            DspMryStrGrid(*MainForm.mm);
        break;
    case AsmView::SelectMryRowsOfInstr:
        if (MainForm.mm)
            SelectMryRowsOfInstr(*MainForm.mm, value);
        break;
    default:
        break;
    }
}

void TMFormRunHost::SelectRegRow(int r) {
    if (r >= 0)
        form_.SelectRegStrGridRow(r);
    else
        form_.ClearRegStrGridSel();
}

int TMFormRunHost::JumpToMsgLine(int col, int row) {
    return form_.JumpToMsgLine(form_.MsgErrorStrGrid, col, row);
}

} // namespace orvanta
