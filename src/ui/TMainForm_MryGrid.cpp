// The memory rows of the editor's caret line: a double click in the editor shows the words its
// line became.
#include "foundation/AsmState.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace {

/// The line (from 0) of the editor's caret: lines are joined by one character.
int CaretLine(const TMemo &memo) {
    const int caret = memo.SelStart();
    int line = 0;
    while (line + 1 < memo.LineCount() && memo.LineStartIndex(line + 1) <= caret)
        ++line;
    return line;
}

} // namespace

int TMainForm::SelectMryRowsOfCaretLine() {
    if (!CkMryStrGridClickable() || MForm == nullptr)
        return -1;
    const int y = CaretLine(MForm->Memo);
    if (y > MForm->Memo.LineCount())
        return -2;
    // A line beyond the tables is a line without code.
    int adr = TAsmState::kNoAdr;
    int words = TAsmState::kWordsOfEmptyLine;
    if (TAsmState::IsLineInMap(y)) {
        adr = AsmState.GetAdrOfScodeLine(y);
        words = AsmState.GetWordKazuOfScodeLine(y);
    }
    TStringGrid &grid = MForm->MryStrGrid;
    if (adr == TAsmState::kNoAdr) {
        grid.SetSelection({0, adr, 1, adr});
        return 0;
    }
    const int top = grid.TopRow();
    if (adr <= top || adr >= top + grid.VisibleRowCount())
        grid.SetTopRow(adr < 4 ? 0 : adr - 3);
    grid.SetSelection({1, adr, 7, adr + words - 1});
    return 0;
}

void TMainForm::MemoDblClick() {
    (void)SelectMryRowsOfCaretLine();
}

} // namespace orvanta
