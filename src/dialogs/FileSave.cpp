// Saving: the silent save of the current file, the Save command (which gives a text without a
// file one through Save As first), and Save As with its dialog.

#include "dialogs/SourceFileCommandTexts.h"
#include "dialogs/SourceFileCommands.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/OneLineText.h"
#include "platform/ServiceSlot.h"
#include "ui/StartUp.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace texts = file_texts;

namespace {

/// What Save shows once the editor's text is in the current file.
void ShowSaved(TMForm &form) {
    form.StatusBar1.SetPanelText(TMForm::kFilePanel, form.GetFileNameAtPresent());
    form.SetCaptionWithFileName(u"", u"");
    form.SetMemoModifiedMF(false);
    form.NoteTextWritten();
}

/// Save As from its first step to its last; false when the user cancelled or writing failed.
bool RunSaveAs(TMForm &form) {
    form.FileSaveAs1BeforeExecute();
    const std::optional<std::u16string> path =
        Current<FileDialogs>().GetSaveFileName(form.SaveAsRequest);
    return path.has_value() && form.FileSaveAs1Accept(*path);
}

} // namespace

bool TMForm::FileSaveActionExecute() {
    // The silent save (before an assembly and the runs) writes only to a file that is there, and
    // asks only when the text no longer fits the file's encoding. A failure is shown and the
    // command goes on with the editor's text.
    if (!IsExistingSourceFile(FileNameAtPresent))
        return true;
    switch (WriteSourceLines(FileNameAtPresent, Memo.Lines(), FileFormatAtPresent, Lang)) {
    case SourceWrite::Written:
        ShowSaved(*this);
        return true;
    case SourceWrite::Failed:
        return true;
    case SourceWrite::Declined:
        break;
    }
    return false;
}

bool TMForm::SaveOrSaveAs() {
    // Only a text without a file is given one through Save As. When the file's place has been
    // taken (a folder now stands there, or its folder has become a file), the write fails and its
    // box says so; a dialog opening instead would leave the learner guessing.
    if (NothingAtPath(FileNameAtPresent)) {
        if (!RunSaveAs(*this))
            return false;
    } else if (WriteSourceLines(FileNameAtPresent, Memo.Lines(), FileFormatAtPresent, Lang) !=
               SourceWrite::Written) {
        return false;
    }
    ShowSaved(*this);
    return true;
}

void TMForm::FileSaveAs1BeforeExecute() {
    SaveAsRequest = SourceFileRequest(FileNameAtPresent, u"", texts::kSaveAsFilter);
}

bool TMForm::FileSaveAs1Accept(const std::u16string &path) {
    // A name with a character the dialog's box does not show would be written as the learner
    // never saw it, and the recent list and the settings file, which cannot hold it, would name
    // another file. It is refused before anything is written.
    if (HoldsControlCharacter(path)) {
        (void)Current<MessageBox>().Show(
            std::u16string(texts::kNameHoldsControlCharacter.Pick(Lang)), std::u16string(kAppTitle),
            MsgBoxKind::Error, MsgBoxButtons::Ok);
        return false;
    }
    // The text keeps its format under its new name, as under its old one.
    if (WriteSourceLines(path, Memo.Lines(), FileFormatAtPresent, Lang) != SourceWrite::Written)
        return false;
    (void)SetFileNameAtPresent(path);
    MainForm.SetMFormCaptionCASL2(u"", path);
    StatusBar1.SetPanelText(kFilePanel, FileNameAtPresent);
    // Save As leaves the modified flag as it was; the text is on the disk all the same.
    NoteTextWritten();
    return true;
}

void TMForm::FileSaveAs1Execute() {
    (void)RunSaveAs(*this);
}

} // namespace orvanta
