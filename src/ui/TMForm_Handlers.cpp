// The window's handlers that are not run commands: the editor's events, the clock kind of the
// stopwatch, the editor's font, the rewrite and initial-value items, and the exit.

#include "foundation/TimeVcl.h"
#include "platform/FontDialog.h"
#include "platform/ServiceSlot.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

namespace orvanta {

void TMForm::OnMemoKeyUp(int /*key*/, int /*shift*/) {
    // A key in the editor may have changed the text: saving is offered again. The comment
    // toggle and the caret's place in the status bar are the editor operations' steps.
    FileSaveToolButton.SetOwnEnabled(true);
}

void TMForm::OnMemoDblClick() {
    if (!Memo.Modified())
        MainForm.MemoDblClick();
}

void TMForm::OnMemoMouseDown() {
    OnMemoDblClick();
}

void TMForm::OnMemoMouseActivate() {
    // The caret's place in the status bar is the editor operations' step.
}

void TMForm::TimeAnalysisActionExecute(TMenuItem *sender) {
    TMenuItem &clock = MenuItemOf(u"StdClockMenuItem");
    TMenuItem &chrono = MenuItemOf(u"StdChronoMenuItem");
    const int kind = sender == &clock ? 2 : sender == &chrono ? 1 : 0;
    TimeVcl.SetTimeFunction(kind);
    if (sender == nullptr)
        return;
    // The tick shows the one clock in use.
    for (TMenuItem *item : {&clock, &chrono, &MenuItemOf(u"QueryPerformanceCountMenuItem")})
        item->SetChecked(item == sender);
}

void TMForm::OnDialogFontEdit1BeforeExecute() {
    DialogFont = Memo.Font();
}

void TMForm::OnDialogFontEdit1Accept() {
    Memo.SetFont(DialogFont);
}

void TMForm::RegMryIniSetMenuItemClick() {
    MainForm.RegMryIniSetMenuItemClick();
}

void TMForm::OnReWriteMryValMenuItemClick() {
    MainForm.MryRewriteMenuItemClick();
}

void TMForm::OnReWriteRegValMenuItemClick() {
    MainForm.RegRewriteMenuItemClick();
}

void TMForm::GotoLineActionExecute() {
    MainForm.GotoLineActionExecute();
}

void TMForm::OnGoToLineMenuItemClick() {
    ShowGoToLineForm();
}

void TMForm::GoToLineToolButtonClick() {
    ShowGoToLineForm();
}

void TMForm::FileExitMenuItemClick() {
    (void)Close();
}

} // namespace orvanta
