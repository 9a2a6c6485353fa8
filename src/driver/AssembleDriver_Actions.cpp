// The four actions: each resets the assembler objects, replaces the machine and runs the pass
// until it stops asking for another; on success it does its own work (busy flag, auto-step
// start, or a fast run to the end).

#include "Comet2/comet2.h"
#include "CorrectScode/CorrectScode.h"
#include "TakePrgOut/TTakePrgOut.h"
#include "driver/AssembleDriver.h"
#include "driver/AssembleDriverTexts.h"
#include "foundation/AsmState.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/TBasicData.h"
#include "foundation/TLabelStore.h"
#include "platform/ServiceSlot.h"
#include "seams/MainFormHost.h"
#include "seams/RunHost.h"
#include "ui/TMainForm.h"

#include <memory>

namespace orvanta {

int AssembleDriver::StartAction() {
    Current<MainFormHost>().SetFileInGuard(0);
    BD.Reset();
    TakePrgOut.Reset();
    TakePrgOut.ResetLang();
    CS.Reset();
    CS.InitFromMainForm();
    LS.Reset();
    LS.ResetMsgAndLang();
    // The old machine goes before the new one is built, so two never coexist.
    MainForm.mm.reset();
    AsmState.Reset();
    MainForm.mm = std::make_unique<comet2>();
    int r = kPassAgain;
    while (r == kPassAgain)
        r = AssemblePass();
    MainForm.AsmErrKazu = r == kPassOk ? 0 : reportedErrKazu_;
    return r;
}

int AssembleDriver::Assemble() {
    if (StartAction() == kPassRefused)
        return kPassRefused;
    MainForm.BusyFlag = 1;
    LS.ResetAfterAssemble();
    return kPassOk;
}

int AssembleDriver::AssembleAndStartAutoStep() {
    if (StartAction() == kPassRefused)
        return kPassRefused;
    comet2 &m = *MainForm.mm;
    RunHost &host = Current<RunHost>();
    MainForm.SetMFormCaptionCOMET2(
        std::u16string(report_texts::kAutoStepCaption.Pick(engFlag_ != 0 ? 1 : 0)),
        MainForm.GetFileNameMF());
    host.DspAsmView(AsmView::SpeedOfuTimer, host.GetSpeedTrackBarPosition());
    MainForm.SetRunStart();
    // The address word of the first instruction, read without an index register.
    const int offset = MainForm.GetBinCodeOffset();
    m.SetPR(offset);
    m.FetchAdrEf(0);
    m.SetPR(offset);
    MainForm.SetStepClockKazu(0);
    host.SetTimerEnabled(HostTimer::uTimer, true);
    host.DspRegPR(m.GetPR());
    host.DspAsmView(AsmView::SelectMryRowsOfInstr, m.GetPR());
    host.DspAsmView(AsmView::SelectStackStrGridRowOfAdr, m.GetSP());
    if (host.IsMryCheckBoxChecked())
        host.DspAsmView(AsmView::ScrollMryStrGridToRow, m.GetPR());
    host.DspAsmView(AsmView::SelectScodeLineOfAdr, m.GetPR());
    (void)m.DecodeAtPR(m.GetPR());
    LS.ResetAfterAssemble();
    return kPassOk;
}

void AssembleDriver::RunFastTail(bool withRisk) {
    comet2 &m = *MainForm.mm;
    RunHost &host = Current<RunHost>();
    host.DspAsmView(AsmView::RunFastHintWindow, withRisk ? 2 : 1);
    if (withRisk) {
        (void)m.RunJfWithRisk();
    } else {
        (void)m.RunJf();
    }
    host.DspAsmView(AsmView::RunFastHintWindowClosed, 0);
    // The grids show how the run left the machine, each way it ended.
    MainForm.DspMachineInGrids();
    MainForm.SetLastMinStackPointer(MainForm.GetMinStackPointer());
    // Every way out of the loop has stamped the run's end: what follows it is no running.
    const int msec = MainForm.DetRunTime();
    MainForm.SetRunTime(msec);
    MainForm.DspEndOfRun(msec);
    MainForm.SetStepClockKazu(m.GetExecKazu());
    (void)MainForm.DspClockFrequency();
}

int AssembleDriver::AssembleAndRunFast() {
    if (StartAction() == kPassRefused)
        return kPassRefused;
    RunFastTail(false);
    LS.ResetAfterAssemble();
    return kPassOk;
}

int AssembleDriver::AssembleAndRunFastWithRisk() {
    if (StartAction() == kPassRefused)
        return kPassRefused;
    RunFastTail(true);
    LS.ResetAfterAssemble();
    return kPassOk;
}

namespace {

/// One driver per action, dropped as soon as the action returns.
template <int (AssembleDriver::*Action)()> void RunOneAction() {
    AssembleDriver driver;
    (void)(driver.*Action)();
}

} // namespace

void InstallRunActions(TMainForm &form) {
    form.RunActions.assemble = &RunOneAction<&AssembleDriver::Assemble>;
    form.RunActions.assembleAndStartAutoStep =
        &RunOneAction<&AssembleDriver::AssembleAndStartAutoStep>;
    form.RunActions.assembleAndRunFast = &RunOneAction<&AssembleDriver::AssembleAndRunFast>;
    form.RunActions.assembleAndRunFastWithRisk =
        &RunOneAction<&AssembleDriver::AssembleAndRunFastWithRisk>;
}

} // namespace orvanta
