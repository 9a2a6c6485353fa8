// The window's handlers that are not run commands: the editor's events, the clock kind of the
// stopwatch, the editor's font, the effective-address window, the rewrite and initial-value
// items, and the exit.

#include "dialogs/TEffAdrCntForm.h"
#include "foundation/CToolVcl.h"
#include "foundation/TimeVcl.h"
#include "platform/FontDialog.h"
#include "platform/ServiceSlot.h"
#include "platform/components/TKeys.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"
#include "ui/ZenToHanSpace.h"

namespace orvanta {

void TMForm::OnMemoKeyUp(int key, int shift) {
    // A key in the editor may have changed the text: saving is offered again.
    FileSaveToolButton.SetOwnEnabled(true);
    // Ctrl with the ";" key of a Japanese keyboard or the "=" key of a US one, shifted or not.
    // Ctrl+Alt+M is the menu item's own short-cut, which has toggled already.
    const bool commentKey = key == vkOemPlus && (shift == ssCtrl || shift == (ssCtrl | ssShift));
    if (commentKey && !ToggleCommentOfSelection())
        return;
    ToolVcl.DspCaretPos(Memo, StatusBar1);
}

void TMForm::OnCommentMenuItemClick() {
    if (RunUnderWay())
        return;
    if (ToggleCommentOfSelection())
        ToolVcl.DspCaretPos(Memo, StatusBar1);
}

void TMForm::ZenToHanSpaceActionExecute() {
    if (Memo.ReadOnly())
        return;
    (void)ZenToHanSpaceExe(Memo);
    FileSaveToolButton.SetOwnEnabled(true);
}

void TMForm::OnMemoDblClick() {
    if (!Memo.Modified())
        MainForm.MemoDblClick();
}

void TMForm::OnMemoMouseDown() {
    OnMemoDblClick();
    ToolVcl.DspCaretPos(Memo, StatusBar1);
}

void TMForm::OnMemoMouseActivate() {
    ToolVcl.DspCaretPos(Memo, StatusBar1);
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

void TMForm::DspEffAdrCntActionExecute() {
    if (EffAdrCntForm == nullptr)
        return;
    EffAdrCntForm->SetLangFlag(Lang);
    EffAdrCntForm->Show();
}

void TMForm::EffAdrCntBitBtnClick() {
    DspEffAdrCntActionExecute();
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
