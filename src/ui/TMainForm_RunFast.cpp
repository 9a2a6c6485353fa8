// The fast and fastest runs as the window starts them: the run within one handler, then the
// views, the end notice and the idle state.

#include "Comet2/comet2.h"
#include "platform/ServiceSlot.h"
#include "seams/RunHost.h"
#include "ui/MsgForm.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"
#include "ui/TMainFormTexts.h"

namespace orvanta {

namespace {

/// The notice that tells how the run came out: the program's own end, or the learner's stop
/// (after the stop's box); none after a fault, whose box was the whole account.
const mainform_texts::FastRunNotice *NoticeOfRun(const TMainForm &form, bool fastest) {
    if (!form.mm)
        return nullptr;
    const std::size_t run = fastest ? 1 : 0;
    switch (form.mm->GetLastRunEnd()) {
    case comet2::RunEnd::End:
        return &mainform_texts::kFastRunEnded[run];
    case comet2::RunEnd::Esc:
        return &mainform_texts::kFastRunStopped[run];
    default:
        return nullptr;
    }
}

} // namespace

bool TMainForm::HoldFastRunForAnswer(bool showMachine) {
    if (!FastRunInProgress())
        return false;
    // Held first: the grids' refresh is no running either. A box the refresh itself raises
    // finds the clock held already and refreshes nothing more.
    const bool outermost = runHolds_ == 0;
    HoldRunClock();
    if (showMachine && outermost)
        DspMachineInGrids();
    return true;
}

void TMainForm::StopFastRunAtRunWindow(StopFrom from) {
    if (!FastRunInProgress())
        return;
    EscStopFlag = 1;
    // The stop waits for the macro's own POPs, so the registers it speaks of are the program's.
    if (mm)
        mm->HoldStopToEndOfSvc(from);
    // The gate looks at the flag before the next instruction, so that no second window comes.
    ShortenEscCountdown(1);
}

void TMainForm::DspMachineInGrids() {
    if (!mm)
        return;
    const comet2 &m = *mm;
    Host().DspRegAll({m.PR, m.GR, m.OF, m.SF, m.ZF, m.SP, m.EngFlag});
    Host().DspAsmView(AsmView::DspStackStrGrid, 0);
    Host().DspAsmView(AsmView::DspMryStrGrid, 0);
}

void TMainForm::RunFast() {
    if (!ReadyForRun() || RunMode > run_mode::kFastRunStartAtMost)
        return;
    RunFastLoopAction(false);
}

void TMainForm::RunFastWithRisk() {
    if (!ReadyForRun() || RunMode > run_mode::kFastRunStartAtMost)
        return;
    RunFastLoopAction(true);
}

void TMainForm::RunFastLoopAction(bool fastest) {
    AtWork = run_state::kFastRun;
    RunMode = run_mode::kFastRun;
    BusyFlag = busy_flag::kBusy;
    MenuButtonItemEnabler(fastest ? u'R' : u'F', fastest ? u"RunFastWithRisk" : u"RunFast");
    DisableAtRunStart();
    ClearBreakPoint(BreakPointRow);
    Host().ClearEditorSelection();
    Host().SetEditorReadOnly(true);
    if (MForm != nullptr) {
        if (!fastest)
            MForm->Memo.SetFocus();
        MForm->ClearSelOfStrGrid(MForm->MryStrGrid);
        MForm->ClearSelOfStrGrid(MForm->StackStrGrid);
    }
    // Both loops look at the Esc key now, the fastest one only rarely.
    Host().SetKeyPreview(true);
    EscStopFlag = 0;
    if (!fastest)
        Host().ProcessMessages();
    const auto &action =
        fastest ? RunActions.assembleAndRunFastWithRisk : RunActions.assembleAndRunFast;
    if (action)
        action();
    if (AsmErrKazu != 0) {
        DspErrorView();
        if (!fastest)
            JumpToFirstMsgLine();
    } else {
        DspFastRunView();
        if (!fastest && MForm != nullptr)
            MForm->SetCaretPos(MForm->GetSavedCaretPos());
    }
    MenuButtonItemEnabler(u'i', fastest ? u"RunFastWithRisk" : u"RunFast");
    if (AsmErrKazu == 0) {
        Host().SetTimerEnabled(HostTimer::StateTimer, false);
        Host().SetStateLabel(u"");
        if (const auto *notice = NoticeOfRun(*this, fastest)) {
            const Language lang = getLanguage();
            const std::u16string text = std::u16string(notice->head.Pick(lang)) +
                                        GetRunTimeText(GetRunTime()) +
                                        std::u16string(notice->tail.Pick(lang));
            MsgForm.ShowAutoCloseMsg(text, std::u16string(notice->caption.Pick(lang)), 5000);
        }
    }
    EscStopFlag = 0;
    Host().SetKeyPreview(false);
    Host().ReadWriteRecentFileAtIniFile();
    AtWork = run_state::kIdle;
    RunMode = run_mode::kAtRest;
    BusyFlag = busy_flag::kReady;
    Host().SetEditorReadOnly(false);
    EnableAtRunEnd();
}

} // namespace orvanta
