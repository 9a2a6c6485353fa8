// The main window's close: the question steps, the close and the destruction, and the close
// asked for while a fast run or a print job lets the window handle its messages.
#include "ui/TMForm.h"

#include "dialogs/RecentFileList.h"
#include "platform/MessageBox.h"
#include "ui/TMFormTexts.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace texts = mform_texts;

namespace {

MsgBoxAnswer Ask(const JaEn &text, Language lang) {
    return Current<MessageBox>().Show(std::u16string(text.Pick(lang)),
                                      std::u16string(texts::kAskCaption.Pick(lang)),
                                      MsgBoxKind::Question, MsgBoxButtons::YesNo);
}

} // namespace

bool TMForm::Close() {
    if (closed_)
        return true;
    // A fast run lets the window handle its messages from within its own handler: closing now
    // would free what the run still uses. Stop the run and close once it has returned. A print
    // job does the same between its rows: it prints on, and the window closes after it.
    if (MainForm.FastRunInProgress() || PrintingNow()) {
        if (MainForm.FastRunInProgress())
            MainForm.SetEscStopFlag(1);
        closePending_ = true;
        return false;
    }
    closePending_ = false;
    bool canClose = true;
    OnFormCloseQuery(canClose);
    if (!canClose)
        return false;
    TCloseAction action = TCloseAction::caFree;
    OnFormClose(action);
    closed_ = true;
    if (OnClosed)
        OnClosed();
    return true;
}

void TMForm::FinishPendingClose() {
    if (closePending_ && !MainForm.FastRunInProgress() && !PrintingNow())
        (void)Close();
}

void TMForm::OnFormCloseQuery(bool &CanClose) {
    // A minimised window is closed like any other: its settings are written and a changed text
    // is asked about, so nothing is lost.
    (void)SaveTimersAndStop();
    (void)WriteIniFile();
    const std::u16string written = FileNameAtPresent;
    AskCloseWhileRunning(CanClose);
    // A Save As at the question gave the text another file after the settings were written:
    // the next start opens the file saved last.
    if (FileNameAtPresent != written)
        (void)WriteIniFile();
    if (!CanClose)
        (void)RestoreTimers();
}

void TMForm::OnFormClose(TCloseAction & /*Action*/) {
    MainForm.OnFormClose();
    DeleteSrcBufs();
    RecentList.reset();
}

void TMForm::OnFormDestroy() {
    MainForm.OnFormDestroy();
    SrcStrList.clear();
    MainForm.Destruct();
    WriteLangAtIniFile();
}

void TMForm::AskCloseWhileRunning(bool &CanClose) {
    if (!MainForm.ReadyForRun() && KExitToolButton.Enabled()) {
        if (Ask(texts::kAskCloseRunning, Lang) != MsgBoxAnswer::Yes) {
            CanClose = false;
            return;
        }
        KExitActionExecute();
        CanClose = AskSaveChangesAtClose();
        return;
    }
    if (!AskSaveChangesAtClose())
        CanClose = false;
}

bool TMForm::AskSaveChangesAtClose() {
    // A Yes saves as the Save command does: a text without a file gets one through Save As,
    // and cancelling that keeps the window open with the text, as cancelling the question does.
    return AskToSaveText(texts::kAskSaveChanges.Pick(Lang), texts::kAskCaption.Pick(Lang),
                         MsgBoxKind::Question);
}

} // namespace orvanta
