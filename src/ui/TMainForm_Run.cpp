// The run control's entries: start an auto-step run, one tick of it, one step, resume, the fast
// and fastest runs, and the forced end. Each entry refuses the states it does not accept and
// says nothing then.

#include "Comet2/comet2.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/RunHost.h"
#include "ui/MsgForm.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace {

void Call(const std::function<void()> &action) {
    if (action)
        action();
}

/// The editor after a run: writable, not modified.
void EditorWritable() {
    Host().SetEditorReadOnly(false);
}

/// The time machine's control box goes with the run it steps: left up, its keys would step the
/// next run. Called once the machine has gone, so that hiding it resumes no step.
void HideTMCtrlBoxOfEndedRun(const TMainForm &form) {
    if (form.HideTMCtrlBox)
        form.HideTMCtrlBox();
}

} // namespace

void TMainForm::ResetRunControl() {
    AsmErrKazu = 0;
    InMacroText.clear();
    MFormRunMode = form_run_mode::kIdle;
    bRBonFlag = 0;
    InPastFlag = 0;
    MenuButtonItemEnabler(u'i', u"ResetRunControl");
    RecordRbAtPR = nullptr;
    RbInLen = nullptr;
    RbInMozi = nullptr;
    RbOutRecord = nullptr;
    HideTMCtrlBox = nullptr;
}

void TMainForm::RunAutoStep() {
    if (!ReadyForRun() || RunMode > run_mode::kAutoStepStartAtMost)
        return;
    AtWork = run_state::kClockRun;
    OsFlag = os_flag::kUserProgram;
    RunMode = run_mode::kAutoStep;
    BusyFlag = busy_flag::kBusy;
    StepPressKazu = 0;
    Host().ClearEditorSelection();
    Host().SetEditorReadOnly(true);
    if (MForm != nullptr) {
        MForm->ClearSelOfStrGrid(MForm->MryStrGrid);
        MForm->ClearSelOfStrGrid(MForm->StackStrGrid);
    }
    MenuButtonItemEnabler(u'j', u"RunAutoStep");
    if (MForm != nullptr)
        MForm->Memo.SetFocus();
    Call(RunActions.assembleAndStartAutoStep);
    if (AsmErrKazu != 0) {
        DspErrorView();
        EditorWritable();
        BusyFlag = busy_flag::kReady;
        JumpToFirstMsgLine();
        MenuButtonItemEnabler(u'i', u"RunAutoStep");
        EnableAtRunEnd();
        return;
    }
    // The first tick comes from the event loop, so the pace set here is the run's from its start.
    if (MForm != nullptr)
        SetSpeedOfuTimer(MForm->SpeedTrackBar, MForm->uTimer);
    DspRunView();
    EnableAtRunEnd();
}

void TMainForm::JumpToFirstMsgLine() {
    // The editor shows the first reported line the error grid names.
    for (int row = 1; row <= 9; ++row) {
        if (Host().JumpToMsgLine(1, row) == 0)
            return;
    }
}

void TMainForm::EndRunIdle() {
    AtWork = run_state::kIdle;
    RunMode = run_mode::kRunEnded;
    BusyFlag = busy_flag::kReady;
    EditorWritable();
}

void TMainForm::uTimerTimerExe() {
    if (!mm)
        return;
    const int result = mm->RunTimer();
    if (result != -99 &&
        (Host().IsTimerEnabled(HostTimer::uTimer) || AtWork == run_state::kStepPaused))
        return;
    if (AtWork != run_state::kTerminating && OsFlag != os_flag::kUserProgram) {
        Host().Beep();
        return; // the clock went to an IN transfer: the run goes on
    }
    const int t = StampRunEnd();
    Host().Beep();
    if (AtWork == run_state::kTerminating) {
        SetMFormCaption(Pick(getLanguage(), u" COMET2  強制終了 ", u" The comet2 is terminated. "),
                        GetRunTimeText(t));
        EndRunIdle();
        return;
    }
    DspClocksOfEndedRun(t);
    // A stop is no success: it keeps the stop caption a step press would show.
    if (result == -99)
        SetMFormCaption(u"実行中止", GetRunTimeText(t));
    else
        SetMFormCaptionCOMET2(Pick(getLanguage(), u"実行終了 ", u"End of the programme!"),
                              GetRunTimeText(t));
    SetLastMinStackPointer(GetMinStackPointer());
    if (mm)
        mm.reset();
    else
        Host().ShowPlainDialog(u"m should have been non NULL!\nuTimerTimerExe  89229CDC");
    HideTMCtrlBoxOfEndedRun(*this);
    EndRunIdle();
    MFormRunMode = form_run_mode::kIdle;
    MenuButtonItemEnabler(u'i', u"uTimerTimerExe");
    if (MForm != nullptr)
        MForm->RestoreAtRunEnd();
}

void TMainForm::StepJExecute() {
    if (!(AtWork == run_state::kClockRun || AtWork == run_state::kStepPaused ||
          RunMode == run_mode::kStepping))
        return;
    Host().SetTimerEnabled(HostTimer::uTimer, false);
    Host().SetTimerEnabled(HostTimer::uIN_Timer, false);
    Host().DspAsmView(AsmView::MsgWarnPanelHeight, 3);
    AtWork = run_state::kStepPaused;
    RunMode = run_mode::kStepping;
    BusyFlag = busy_flag::kReady;
    Host().SetEditorReadOnly(true);
    Host().SetHintModes('2', '2');
    MenuButtonItemEnabler(u't', u"StepJExecute");
    if (InTransferUnderWay()) {
        if (!mm)
            return;
        mm->SvcInOneClock();
        const int k = mm->GetInMoziIndex();
        SetMFormCaption(
            k == 1 ? u"OS：ステップ実行 <- 停止" : u"OS： " + IntToU16(k) + u" ステップ実行", u"");
        return;
    }
    if (OsFlag != os_flag::kUserProgram) {
        Host().ShowPlainDialog(u"Unknown Error!\nMainForm->StepJExecute().\nRunOneStep2MF"
                               u"1DC7B734 - 7096F39E7F75");
        return;
    }
    const int c = StepPressKazu++;
    if (c == 0) {
        SetMFormCaption(u"一時 停止 -> ステップ実行", u"");
        return;
    }
    SetMFormCaption(IntToU16(c) + u" ステップ実行", u"");
    if (!mm)
        return;
    const int result = mm->RunTimer();
    Host().SetClockLabel(IntToU16(StepClockKazu) + u" ", 0);
    AfterStepClock(result);
}

void TMainForm::AfterStepClock(int result) {
    if (result == 0) {
        BusyFlag = busy_flag::kReady;
        return;
    }
    if (result != -1 && result != -99)
        return;
    SetLastMinStackPointer(GetMinStackPointer());
    if (result == -1)
        StampRunEnd();
    mm.reset();
    HideTMCtrlBoxOfEndedRun(*this);
    AtWork = run_state::kIdle;
    RunMode = run_mode::kRunEnded;
    if (result == -1)
        Host().Beep(); // a press that ends the program sets no end caption
    else
        SetMFormCaption(u"実行中止", u"");
    BusyFlag = busy_flag::kReady;
    EditorWritable();
    MFormRunMode = form_run_mode::kIdle;
    MenuButtonItemEnabler(u'i', u"StepJExecute");
}

void TMainForm::RunAgain() {
    if (!(AtWork == run_state::kStepPaused && RunMode == run_mode::kStepping))
        return;
    SetMFormCaption(u"連続実行再開", u"");
    Host().SetEditorReadOnly(true);
    BusyFlag = busy_flag::kBusy;
    StepPressKazu = 0;
    Host().SetHintModes('2', '3');
    MenuButtonItemEnabler(u'a', u"RunAgain");
    if (OsFlag == os_flag::kUserProgram) {
        Host().SetTimerEnabled(HostTimer::uTimer, true);
        AtWork = run_state::kClockRunResumed;
    } else if (InTransferUnderWay()) {
        Host().SetTimerEnabled(HostTimer::uIN_Timer, true);
        AtWork = run_state::kClockRun;
    } else {
        Host().ShowPlainDialog(u"Prg Error of else:\nRunAgain(), RumAgainMF is used \nin "
                               u"TMainFormActionExecute10  292B104D");
        return;
    }
    RunMode = run_mode::kStepping;
}

void TMainForm::RunFastExe() {
    // The window saved the text before its assembly, once; a save the learner declined there
    // stopped the run before this.
    if (Host().IsMinimized())
        return;
    Host().SetKeyPreview(true);
    SetInPastFlag(0);
    RunFast();
}

void TMainForm::KExitExe() {
    if (!ClockedRunUnderWay())
        return;
    AtWork = run_state::kTerminating;
    RunMode = run_mode::kTerminated;
    const int t = StampRunEnd();
    Host().SetTimerEnabled(HostTimer::uTimer, false);
    Host().SetTimerEnabled(HostTimer::uIN_Timer, false);
    Host().Beep();
    SetMFormCaptionCOMET2(Pick(getLanguage(), u"強制終了 ", u"Termination of the comet2"),
                          GetRunTimeText(t));
    DspClocksOfEndedRun(t);
    SetLastMinStackPointer(GetMinStackPointer());
    if (mm)
        mm.reset();
    else
        Host().ShowPlainDialog(u"Warning: NULL==mm\nThe *mm should have been non NULL.\nKExitExe(),"
                               u"KExitExe FC162AA9");
    HideTMCtrlBoxOfEndedRun(*this);
    BusyFlag = busy_flag::kReady;
    AtWork = run_state::kIdle;
    OsFlag = os_flag::kUserProgram;
    RunMode = run_mode::kActionDone;
    Host().SetHintModes('1', '1');
    MenuButtonItemEnabler(u'x', u"KExitExe");
    EditorWritable();
}

} // namespace orvanta
