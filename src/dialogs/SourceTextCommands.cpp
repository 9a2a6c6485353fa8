// The source text operations on the editor: loading a file with its lines right-trimmed, and the
// code of the caret's line or of every line in capitals, each as one step the user can undo.

#include "dialogs/SourceTextOps.h"
#include "platform/SourceFile.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include <algorithm>

namespace orvanta {

SourceFileError TMainForm::LoadFromFileTrimRight(TMemo &memo, const std::u16string &path,
                                                 SourceFormat *format) {
    SourceReadResult read = SourceFile::Read(path);
    if (read.Ok()) {
        memo.SetLines(TrimRightEachLine(std::move(read.lines)));
        if (format != nullptr)
            *format = read.format;
    }
    return read.error;
}

int TMainForm::ALineUpperCase(int line) {
    if (MForm == nullptr)
        return 0;
    TMemo &memo = MForm->Memo;
    if (line < 0 || line >= memo.LineCount())
        return 0;
    std::vector<std::u16string> lines = memo.Lines();
    std::u16string &text = lines[static_cast<std::size_t>(line)];
    const std::u16string upper = UpperCaseCodePart(text);
    if (upper == text)
        return 0;
    text = upper;
    memo.EditLines(lines, memo.SelStart(), memo.SelLength());
    return 0;
}

int TMainForm::AllLineUpperCase() {
    if (MForm == nullptr)
        return 0;
    TMemo &memo = MForm->Memo;
    std::vector<std::u16string> lines = UpperCaseAllLines(memo.Lines());
    if (lines == memo.Lines())
        return 0;
    // The caret keeps its place unless the trimmed end took it away.
    int length = -1;
    for (const std::u16string &l : lines)
        length += static_cast<int>(l.size()) + 1;
    memo.EditLines(lines, std::clamp(memo.SelStart(), 0, std::max(length, 0)), 0);
    return 0;
}

void TMForm::AllLineUpperCaseActionExecute() {
    if (RunUnderWay())
        return;
    MainForm.AllLineUpperCaseActionExecute();
}

void TMForm::ALineUpperCaseActionExecute() {
    if (RunUnderWay())
        return;
    MainForm.ALineUpperCaseActionExecute();
}

void TMainForm::ALineUpperCaseActionExecute() {
    if (MForm == nullptr || !MForm->RunAutoStepToolButton.Enabled())
        return;
    (void)ALineUpperCase(MForm->GetCaretPos().y);
    MForm->UndoMenuItem.SetEnabled(true);
}

void TMainForm::AllLineUpperCaseActionExecute() {
    if (MForm == nullptr || !MForm->RunAutoStepToolButton.Enabled())
        return;
    (void)AllLineUpperCase();
    MForm->UndoMenuItem.SetEnabled(true);
}

} // namespace orvanta
