// Opening: the Open command with its dialog, the loading of a file as the current file (also for
// the reopening at the first paint and for the results of a search in files), and what the
// editor looks like after the program put a text into it.

#include "dialogs/FileOpen.h"

#include "dialogs/RecentFiles.h"
#include "dialogs/SourceFileCommandTexts.h"
#include "dialogs/SourceFileCommands.h"
#include "foundation/LangTool.h"
#include "platform/FileDialogs.h"
#include "platform/ServiceSlot.h"
#include "seams/RunHost.h"
#include "ui/TMForm.h"
#include "ui/TMFormCommandTexts.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace texts = file_texts;

int &FileOpen1AcceptMissKazu() {
    static int kazu = 0;
    return kazu;
}

int FileOpen1Accept(TMForm &form, const std::u16string &path) {
    SourceReadResult read = SourceFile::Read(path);
    if (read.error.fault == SourceFileFault::NotFound) {
        // The first miss of a run is the reopening of a file that went away (or of a sample that
        // never came): no greeting with a box.
        if (FileOpen1AcceptMissKazu()++ > 0)
            Current<RunHost>().ShowPlainDialog(
                std::u16string(texts::kNotFoundThere) + FolderOfPath(path) + u"/" +
                std::u16string(texts::kNotFoundName) + LangTool.GetFileNameOfPath(path) +
                std::u16string(texts::kNotFoundTail));
        return -1;
    }
    if (!read.Ok()) {
        ShowSourceReadFailure(path, read.error, form.Lang);
        return -1;
    }
    form.SetMemoLinesUnmodified(std::move(read.lines), read.format);
    (void)form.SetFileNameAtPresent(path);
    MainForm.SetMFormCaptionCASL2(u"", path);
    form.SetCaptionWithFileName(u"", u"");
    form.StatusBar1.SetPanelText(TMForm::kFilePanel, form.GetFileNameAtPresent());
    ReadWriteRecentFileAtIniFile(MainForm, path);
    form.StateLabel.SetCaption(u"");
    form.FocusMemoAtStart();
    return 0;
}

int TMForm::ReOpenCurrentFile() {
    if (FileOpen1Accept(*this, FileNameAtPresent) != 0)
        return -1;
    StatusBar1.SetPanelText(kFilePanel, FileNameAtPresent);
    return 0;
}

void TMForm::SetMemoLinesUnmodified(std::vector<std::u16string> lines, SourceFormat format) {
    Memo.SetLines(std::move(lines));
    FileFormatAtPresent = format;
    Memo.SetReadOnly(false);
    SetMemoModifiedMF(false);
    NoteTextWritten();
}

void TMForm::FocusMemoAtStart() {
    Memo.SetSelection(0, 0);
    Memo.SetFocus();
}

void TMForm::OnFileOpenMenuItemClick() {
    if (!RunAutoStepToolButton.Enabled())
        return;
    if (RunUnderWay()) {
        Current<RunHost>().ShowPlainDialog(std::u16string(command_texts::kOpenWhileRunning));
        return;
    }
    (void)FileOpen1.Execute();
}

void TMForm::FileOpen1Execute() {
    if (!FileOpen1BeforeExecute())
        return;
    OnFileOpen1Accept();
    TMainForm::ClearStrGrid(MsgStrGrid);
    MainForm.ClearBreakPoint(MainForm.GetBreakPointRow());
}

bool TMForm::FileOpen1BeforeExecute() {
    if (MainForm.AskSaveModifiedText() != 0)
        return false;
    OpenRequest = SourceFileRequest(FileNameAtPresent, texts::kOpenTitle, texts::kOpenFilter);
    return true;
}

void TMForm::OnFileOpen1Accept() {
    if (const std::optional<std::u16string> path =
            Current<FileDialogs>().GetOpenFileName(OpenRequest))
        (void)FileOpen1Accept(*this, *path);
}

} // namespace orvanta
