// The window's run actions as plain handlers (the window's buttons and menu items call them),
// the clocked run's frequency label, and the breakpoint with the memory grid's clicks.

#include "Comet2/comet2.h"
#include "platform/RunHost.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "ui/FloatText.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace {

RunHost &Host() {
    return Current<RunHost>();
}

constexpr int kClockLabelRed = 255;
const std::u16string kBreakPointMark = u"BkP";

/// The window's assembly before a run: 11 while it works, then idle and assembled.
int AssembleFromWindow(TMainForm &form) {
    form.AtWork = 11;
    form.RunMode = 11;
    if (form.RunActions.assemble)
        form.RunActions.assemble();
    form.AtWork = 1;
    form.RunMode = 4;
    form.BusyFlag = 1;
    return form.AsmErrKazu;
}

void StopStateLabel() {
    Host().SetTimerEnabled(HostTimer::StateTimer, false);
    Host().SetStateLabel(u"");
}

} // namespace

void TMainForm::ActAutoStep() {
    if (!CanStartAction() || AssembleFromWindow(*this) != 0)
        return;
    SetRunStart();
    if (!Host().IsMinimized())
        RunAutoStep();
    MFormRunMode = 3;
    ClearTMCtrlBoxCounts(); //
}

void TMainForm::ActFastRun() {
    if (!CanStartAction() || AssembleFromWindow(*this) != 0)
        return;
    // The run pumps the window's messages: while it lasts no action may start or end a run.
    MFormRunMode = 4;
    RunFastExe();
    MFormRunMode = 0;
}

void TMainForm::ActFastestRun() {
    if (!CanStartAction() || AssembleFromWindow(*this) != 0)
        return;
    MFormRunMode = 4;
    SetInPastFlag(0);
    RunFastWithRisk();
    MFormRunMode = 0;
}

void TMainForm::ActOneStep() {
    if (AtWork == 28)
        return; // a fast run pumps messages; it owns the machine until it returns
    MFormRunMode = 2;
    if (!Host().IsMinimized())
        StepJExecute();
    ClearTMCtrlBoxCounts(); //
    if (MFormRunMode < 2)
        ActKill();
}

void TMainForm::ActAgain() {
    if (AtWork == 28)
        return;
    if (!Host().IsMinimized())
        RunAgain();
    StopStateLabel();
    MFormRunMode = 2;
    ClearTMCtrlBoxCounts(); //
}

void TMainForm::ActKill() {
    if (AtWork == 28)
        return;
    if (!Host().IsMinimized())
        KExitExe();
    StopStateLabel();
    Host().SetEditorReadOnly(false);
    MFormRunMode = 0;
}

void TMainForm::OnUINTimerTick() {
    if (mm)
        mm->SvcInOneClock();
}

int TMainForm::DspClockFrequencyHz(int msec) {
    if (msec == 0)
        return -1;
    const double hz = static_cast<double>(StepClockKazu) * 1000.0 / msec;
    Host().SetClockLabel(IntToU16(StepClockKazu) + u" clocks in " + GetRunTimeText(msec) + u"\n" +
                             FixedFloatText(hz, 3, 1) + u" Hz : Clock Frequency",
                         kClockLabelRed);
    return 0;
}

bool TMainForm::CkMryStrGridClickable() const {
    if (BusyFlag == 29)
        return false;
    for (const RunControl c : {RunControl::Assemble, RunControl::AutoStep, RunControl::OneStep,
                               RunControl::Again, RunControl::Kill}) {
        if (Enabler.IsEnabled(c))
            return true;
    }
    return false;
}

int TMainForm::ClickMryStrGridMF(int x, int y) {
    if (!CkMryStrGridClickable())
        return -1;
    // The grid's mouse-up handler passes the cell under the mouse, -1 off the cells.
    const int col = x;
    const int row = y;
    if (col < 0 || row < 0)
        return -5;
    if (col != 0) {
        const int line = GetScodeLineOfAdr(row);
        if (line < 0) {
            Host().ClearEditorSelection();
            return -2;
        }
        Host().SelectScodeLine(line);
        return 0;
    }
    Host().ClearEditorSelection();
    if (!Host().GetMryCell(0, row).empty()) {
        Host().SetMryCell(0, row, u"");
        ClearBreakPoint(row);
    } else {
        Host().SetMryCell(0, row, kBreakPointMark);
        SetBreakPointRow(row);
    }
    return 0;
}

void TMainForm::SetBreakPointRow(int row) {
    if (AtWork == 28)
        return;
    if (BreakPointRow >= 0 && BreakPointRow != row)
        Host().SetMryCell(0, BreakPointRow, u"");
    BreakPointRow = row;
}

void TMainForm::ClearBreakPoint(int row) {
    // Any row of the grid may hold the mark (a click on row 6900 sets one), so any row is
    // blanked; a row outside the grid writes nothing.
    if (row >= 0)
        Host().SetMryCell(0, row, u"");
    BreakPointRow = -1;
}

} // namespace orvanta
