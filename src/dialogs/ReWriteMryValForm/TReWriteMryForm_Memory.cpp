// The rewrite-memory dialog's writes into the running machine, each shown in its grid row, and
// the snapshot that Restore All puts back.
#include "dialogs/ReWriteMryValForm/TReWriteMryForm.h"

#include "Comet2/comet2.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/ReWriteMryValForm/TReWriteMryFormTexts.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "seams/RunHost.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace texts = rewrite_mry_texts;

namespace {

/// The stack-grid row of stack cell `cell`; cell 500 (address 65035) has none.
int StackRowOfCell(int cell) {
    // Rows run against the cells: cell 0, address 65535, has the highest row, and each further
    // cell lies one row higher up in the grid.
    return comet2::kStackTop - cell - comet2::kStackGridFirstAdr;
}

void ShowStackRow(int value, int cell) {
    const int row = StackRowOfCell(cell);
    // A cell without a row is still written by the callers; it is just not drawn.
    if (row >= 0)
        Current<RunHost>().DspWordAtStackRow(value, row);
}

} // namespace

int TReWriteMryForm::ReWriteMryAtAdr(int value, int address) {
    // The range is tested before the machine, so a bad address gives -11 even when there is none.
    // No lower bound is tested: callers must pass 0 or more.
    if (address > comet2::MaxMemory) {
        (void)Current<MessageBox>().Show(texts::NoSuchAdrText(address),
                                         std::u16string(texts::kNoSuchAdrCaption),
                                         MsgBoxKind::Warning, MsgBoxButtons::Ok);
        return -11;
    }
    // Borrowed for this call; the main form keeps ownership.
    comet2 *m = MainForm.mm.get();
    if (m == nullptr) {
        ReportInternalError(texts::NoMachineAtWrite());
        return -199;
    }
    (void)m->SetMryValAtAdr(value, address);
    Current<RunHost>().DspWordAtMryRow(value, address);
    return 0;
}

int TReWriteMryForm::ReWriteMryValAtStackAreaAdr(int value, int address) {
    if (address < comet2::kStackBottom || address > comet2::kStackTop) {
        (void)Current<MessageBox>().Show(texts::OutOfStackText(address, value),
                                         std::u16string(texts::kOutOfStackCaption),
                                         MsgBoxKind::Warning, MsgBoxButtons::Ok);
        return -11;
    }
    comet2 *m = MainForm.mm.get();
    if (m == nullptr) {
        ReportInternalError(texts::NoMachineAtStackWrite());
        return -199;
    }
    // Cells are numbered downwards from the top: address 65533 is cell 2, and 65035 is cell 500,
    // the last.
    const int cell = comet2::kStackTop - address;
    const int r = m->SetStackAreaValAtAdrByForce(value, cell);
    if (r < 0)
        ReportInternalError(texts::StackWriteFailed(r));
    ShowStackRow(value, cell);
    return 0;
}

// Words are kept in signed form so that they fit int16_t: 65535 is stored as -1, the same sixteen
// bits. Without a machine the arrays keep the zeros they were initialised with.
int TReWriteMryForm::SaveAllMemories() {
    const comet2 *m = MainForm.mm.get();
    if (m == nullptr) {
        ReportInternalError(std::u16string(texts::kNoMachineAtSave));
        return -1;
    }
    // Word 6800 and stack cell 500 can be written here too, so the snapshot holds them as well.
    for (int a = 0; a < kMryWords; ++a)
        savedMry_[static_cast<std::size_t>(a)] =
            static_cast<std::int16_t>(Signed16(m->GetMryValAtAdr(a)));
    for (int i = 0; i < kStackWords; ++i)
        savedStack_[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(Signed16(m->GetStackAreaVal(i)));
    return 0;
}

int TReWriteMryForm::RestoreAllMry() {
    comet2 *m = MainForm.mm.get();
    if (m == nullptr) {
        ReportInternalError(std::u16string(texts::kNoMachineAtRestore));
        return -1;
    }
    SetLabelText(ReadyLabel, texts::kRestoring, kClRed);
    // Every word goes back, changed or not, through the same writer as Apply, which also redraws
    // its row.
    for (int a = 0; a < kMryWords; ++a)
        (void)ReWriteMryAtAdr(savedMry_[static_cast<std::size_t>(a)], a);
    // The cells are written directly, not by address, so that the setter's result is at hand and
    // the first refusal ends the loop. Main memory and the earlier cells are restored by then and
    // stay so.
    for (int i = 0; i < kStackWords; ++i) {
        const int word = savedStack_[static_cast<std::size_t>(i)];
        const int r = m->SetStackAreaValAtAdrByForce(word, i);
        if (r < 0) {
            ReportInternalError(texts::RestoreStackFailed(r, i));
            SetLabelText(ReadyLabel, texts::kRestoreStopped, kClRed);
            return -11;
        }
        ShowStackRow(word, i);
    }
    // After a full restore the click handler replaces this text with the one for the dialog's
    // language.
    SetLabelText(ReadyLabel, texts::kRestoreFinished, kClBlue);
    return 0;
}

} // namespace orvanta
