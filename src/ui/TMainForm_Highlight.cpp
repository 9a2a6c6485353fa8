// The executing source line in the editor: the line of a machine address, a line by its number
// (from its first non-blank character to the end of its code), and the highlights cleared when
// a program ends.

#include "foundation/AsmState.h"
#include "foundation/CToolVcl.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/MainFormHost.h"
#include "seams/RunHost.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace {

constexpr int kLastMapEntry = TAsmState::kLastAddress;

} // namespace

void TMainForm::SelectScodeLineOfAdr(int adr) {
    const int index = adr >= 0 && adr < kLastMapEntry ? adr : kLastMapEntry;
    const int lineKazu = Current<MainFormHost>().GetMemoLineCount();
    int line = AsmState.GetScodeLineOfAdr(index);
    // No line: the line after the last one, which leaves the editor without a selection.
    if (line < 0 || line > lineKazu)
        line = lineKazu;
    SelectScodeLine(line);
    if (MForm != nullptr)
        ToolVcl.DspCaretPos(MForm->Memo, MForm->StatusBar1);
}

void TMainForm::SelectScodeLine(int n) {
    // Remembered for the settings' write at the end; not written now.
    SetMoziKazuOrientedFindFlag(0);
    if (MForm == nullptr)
        return;
    TMemo &memo = MForm->Memo;
    memo.SetFocus();
    int start = memo.LineStartIndex(n);
    if (n < 0 || n >= memo.LineCount() || start < 0) {
        memo.SetSelection(memo.SelStart(), 0);
        return;
    }
    const std::size_t i = static_cast<std::size_t>(n);
    // The copy of the last successful assembly holds the code part of a line; once the line has
    // changed (a failed assembly of another text, an edit), it would measure a line that is no
    // longer there, so the editor's line is measured instead.
    const std::u16string &shown = memo.Lines()[i];
    const bool copyOfShown = MergedLineList && i < MergedLineList->size() &&
                             i < mergedFrom_.size() && mergedFrom_[i] == shown;
    const std::u16string &s = copyOfShown ? (*MergedLineList)[i] : shown;
    const std::u16string t = TrimLeft(s);
    start += static_cast<int>(s.size() - t.size());
    memo.SetSelection(start, static_cast<int>(t.size()));
}

void TMainForm::TurnNoRedAtRet(char16_t mode, const std::u16string &callerText) {
    if (mode != u'c' && mode != u'e' && mode != u'r') {
        Current<RunHost>().ShowPlainDialog(u"Prg Error of else!\nchMode=" +
                                           std::u16string(1, mode) + u",  " + callerText +
                                           u"\nTurnNoRedAtRet");
        return;
    }
    if (MForm != nullptr) {
        MForm->ClearSelOfStrGrid(MForm->MryStrGrid);
        if (mode == u'c')
            MForm->ClearSelOfStrGrid(MForm->StackStrGrid);
        MForm->SelectTopLeftOfStrGrid(MForm->RegStrGrid);
    }
    Current<RunHost>().ClearEditorSelection();
}

} // namespace orvanta
