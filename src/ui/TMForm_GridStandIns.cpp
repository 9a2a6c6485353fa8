// Stand-ins of the grid views until the grids are built: the jump from a report line to its
// source line, the memory, stack and register grids' views and selections.

#include "ui/TMForm.h"
#include "ui/TMainForm.h"

namespace orvanta {

int TMForm::JumpToMsgLine(TStringGrid & /*grid*/, int /*col*/, int /*row*/) {
    return -1;
}

void TMForm::SelectRegStrGridRow(int /*n*/) {}

void TMForm::ClearRegStrGridSel() {}

void DspMryStrGrid(const comet2 & /*machine*/) {}

void DspStackStrGrid(const comet2 & /*machine*/) {}

void SelectMryRowsOfInstr(const comet2 & /*machine*/, int /*address*/) {}

void TMainForm::MemoDblClick() {}

} // namespace orvanta
