// The four actions: each resets the assembler objects, replaces the machine and runs the pass
// until it stops asking for another; on success it does its own work (busy flag, auto-step
// start, or a fast run to the end).

#include "Comet2/MachineHost.h"
#include "Comet2/comet2.h"
#include "CorrectScode/CorrectScode.h"
#include "TakePrgOut/TTakePrgOut.h"
#include "driver/AssembleDriver.h"
#include "driver/AssembleDriverTexts.h"
#include "driver/AssemblyHost.h"
#include "foundation/AsmState.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/TBasicData.h"
#include "foundation/TLabelStore.h"
#include "platform/ServiceSlot.h"
#include "seams/MainFormHost.h"
#include "seams/RunHost.h"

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
    MachineHost &owner = RunOwner();
    owner.mm.reset();
    AsmState.Reset();
    owner.mm = std::make_unique<comet2>();
    int r = kPassAgain;
    while (r == kPassAgain)
        r = AssemblePass();
    AssemblyOwner().AsmErrKazu = r == kPassOk ? 0 : reportedErrKazu_;
    return r;
}

int AssembleDriver::Assemble() {
    if (StartAction() == kPassRefused)
        return kPassRefused;
    RunOwner().BusyFlag = busy_flag::kReady;
    LS.ResetAfterAssemble();
    return kPassOk;
}

int AssembleDriver::AssembleAndStartAutoStep() {
    if (StartAction() == kPassRefused)
        return kPassRefused;
    MachineHost &owner = RunOwner();
    comet2 &m = *owner.mm;
    RunHost &host = Current<RunHost>();
    owner.SetMFormCaptionCOMET2(std::u16string(report_texts::kAutoStepCaption.Pick(engFlag_)),
                                owner.GetFileNameMF());
    // The clock's pace is the window's own: it reads its speed bar when the start returns.
    owner.SetRunStart();
    // The address word of the first instruction, read without an index register.
    const int offset = Current<MainFormHost>().GetBinCodeOffset();
    m.SetPR(offset);
    m.FetchAdrEf(0);
    m.SetPR(offset);
    owner.SetStepClockKazu(0);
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
    MachineHost &owner = RunOwner();
    comet2 &m = *owner.mm;
    RunHost &host = Current<RunHost>();
    host.DspAsmView(AsmView::RunFastHintWindow, withRisk ? 2 : 1);
    if (withRisk) {
        (void)m.RunJfWithRisk();
    } else {
        (void)m.RunJf();
    }
    host.DspAsmView(AsmView::RunFastHintWindowClosed, 0);
    // The grids show how the run left the machine, each way it ended.
    AssemblyOwner().DspMachineInGrids();
    owner.SetLastMinStackPointer(owner.GetMinStackPointer());
    // Every way out of the loop has stamped the run's end: what follows it is no running.
    const int msec = owner.DetRunTime();
    owner.SetRunTime(msec);
    owner.DspEndOfRun(msec);
    owner.SetStepClockKazu(m.GetExecKazu());
    (void)AssemblyOwner().DspClockFrequency();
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

void InstallRunActions(AssemblyHost &form) {
    form.RunActions.assemble = &RunOneAction<&AssembleDriver::Assemble>;
    form.RunActions.assembleAndStartAutoStep =
        &RunOneAction<&AssembleDriver::AssembleAndStartAutoStep>;
    form.RunActions.assembleAndRunFast = &RunOneAction<&AssembleDriver::AssembleAndRunFast>;
    form.RunActions.assembleAndRunFastWithRisk =
        &RunOneAction<&AssembleDriver::AssembleAndRunFastWithRisk>;
}

} // namespace orvanta
