// The assembly pass: file input, frame checks, per-program assembly, labels and program names.
// After every step that can raise an error the error total decides whether the pass goes on;
// the first step that leaves an error ends the pass with 5656 and the action runs one more pass,
// which publishes the findings and meets the file-input guard.

#include "Comet2/MachineHost.h"
#include "Comet2/comet2.h"
#include "CorrectScode/CorrectScode.h"
#include "TakePrgOut/FileIn.h"
#include "TakePrgOut/TTakePrgOut.h"
#include "driver/AssembleDriver.h"
#include "driver/AssemblyHost.h"
#include "foundation/AppInfo.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/MemorySink.h"
#include "foundation/SrcLineList.h"
#include "foundation/TBasicData.h"
#include "foundation/TLabelStore.h"
#include "foundation/TPrgTable.h"
#include "foundation/TimeVcl.h"
#include "platform/ServiceSlot.h"
#include "seams/MainFormHost.h"

#include <array>
#include <memory>

namespace orvanta {

namespace {

/// The five objects that count findings, in report order.
std::array<Tool *, 5> CountingObjects() {
    return {&TakePrgOut, &CS, &BD, &LS, &PrgTable};
}

} // namespace

int AssembleDriver::GetErrorKazuTotal() {
    int total = 0;
    for (const Tool *t : CountingObjects())
        total += t->ErrKazu;
    return total;
}

void AssembleDriver::ClearMsg() {
    MainMsgList.clear();
    SubMsgList.clear();
    ErrKazu = WarnKazu = NoteKazu = MemoKazu = 0;
}

AssembleDriver::MsgSnapshot AssembleDriver::SaveMsgs() {
    MsgSnapshot snapshot;
    for (const Tool *t : CountingObjects())
        snapshot.objects.push_back(
            {t->MainMsgList, t->SubMsgList, t->ErrKazu, t->WarnKazu, t->NoteKazu, t->MemoKazu});
    return snapshot;
}

void AssembleDriver::RestoreMsgs(const MsgSnapshot &snapshot) {
    const auto objects = CountingObjects();
    for (std::size_t k = 0; k < objects.size() && k < snapshot.objects.size(); ++k) {
        const MsgSnapshot::Lists &saved = snapshot.objects[k];
        objects[k]->MainMsgList = saved.main;
        objects[k]->SubMsgList = saved.sub;
        objects[k]->ErrKazu = saved.err;
        objects[k]->WarnKazu = saved.warn;
        objects[k]->NoteKazu = saved.note;
        objects[k]->MemoKazu = saved.memo;
    }
}

int AssembleDriver::RepeatEachPrgQuietly() {
    const MsgSnapshot before = SaveMsgs();
    const int r = AssembleEachPrg();
    // A repeat that found an error keeps its lines: the report must show why the pass stopped.
    if (r != 0 || GetErrorKazuTotal() > 0)
        return kPassAgain;
    RestoreMsgs(before);
    return 0;
}

void AssembleDriver::CopyLanguage() const {
    BD.SetLang(engFlag_);
    TakePrgOut.SetEngFlag(engFlag_);
    CS.SetLang(engFlag_);
}

void AssembleDriver::ResetForPass() {
    ClearMsg();
    BD.Reset();
    TakePrgOut.Reset();
    CS.Reset();
    AppInfo.ClearSpecMsgKazu();
    PrgTable.Reset();
    TimeVcl.SetAssembleStart();
}

bool AssembleDriver::FrameChecks() {
    if (!Gate(TakePrgOut.CopyLinesToBD(BD) > 0 ? 1 : 0))
        return false;
    if (!Gate(TakePrgOut.CkStartEndAriNasi(BD)))
        return false;
    if (!Gate(TakePrgOut.CkStartEndKazu(BD)))
        return false;
    TakePrgOut.SetPrgKazuToAll();
    BDG.SetFirstPrgInUse();
    TakePrgOut.SetStartEndToAll();
    if (!Gate(TakePrgOut.CkNoRETAllPrg()))
        return false;
    return Gate(TakePrgOut.CkStartEndSemiCol(BD));
}

void AssembleDriver::FillDisplayLines() const {
    SrcLineList.FillBlanks(Current<MainFormHost>().GetMemoLineCount());
}

/// Steps 7 to 12: START/END rules, code between programs, program names, the per-program
/// assembly, labels. False when the pass stops.
bool AssembleDriver::ProgramSteps() {
    for (int i = 0; i < BDG.GetPrgKazuInFile(); ++i) {
        BD.SetPrgNrAtPresent(i);
        CS.SetPrgNrAtPresent(i);
        CS.SetStartEndLineFromBD(i);
        (void)CS.StartEnd(i, BD);
    }
    if (!Gate(0))
        return false;
    CS.CkCodeBetweenPrgs(BD);
    if (!Gate(0))
        return false;
    // Only the last program's answer is read; an earlier program's error stops by the total.
    int nameResult = 0;
    for (int i = 0; i < BDG.GetPrgKazuInFile(); ++i)
        nameResult = CS.CkPrgName(i);
    if (!Gate(nameResult))
        return false;
    const int n = BD.GetPrgKazuInFile();
    BDG.SetPrgKazuInFile(n);
    PrgTable.SetPrgKazuInFile(n);
    CS.SetPrgKazuInFile(n);
    if (!Gate(0))
        return false;
    if (!Gate(AssembleEachPrg()))
        return false;
    if (!Gate(CloseLinkedSet()))
        return false;
    if (!Gate(PrgTable.CkPrgNameUnique()))
        return false;
    CopyLabelNames();
    LS.SetAllLabels();
    LS.SetLabelsFromLines();
    BD.SyncPrgNames();
    return Gate(BD.CkPrgNameDouble());
}

int AssembleDriver::AssemblePass() {
    ++passKazu_;
    AssemblyOwner().CountAsmPass();
    // A pass always has a machine to load into, also when called outside an action.
    std::unique_ptr<comet2> &machine = RunOwner().mm;
    if (!machine)
        machine = std::make_unique<comet2>();
    // The fix-ups of this pass write into this machine, and only during the pass.
    MemorySink *const previous = GetMemorySink();
    SetMemorySink(machine.get());
    const int r = PassSteps();
    SetMemorySink(previous);
    return r;
}

int AssembleDriver::PassSteps() {
    CopyLanguage();
    DspAsmErrReport();
    reportedErrKazu_ = ErrKazu;
    ResetForPass();
    const int in = FileIn(TakePrgOut, BD);
    if (in >= 6) {
        LS.ResetAfterAssemble();
        MachineHost &owner = RunOwner();
        owner.AtWork = run_state::kIdle;
        owner.RunMode = run_mode::kActionDone;
        TimeVcl.SetAssembleEndTime();
        return kPassRefused;
    }
    if (in != 0)
        return kPassAgain;
    if (!FrameChecks())
        return kPassAgain;
    FillDisplayLines();
    if (!ProgramSteps() || !PlacementSteps())
        return kPassAgain;
    ShowSuccess();
    TimeVcl.SetAssembleEndTime();
    if (!Gate(0))
        return kPassAgain;
    InitMry(*RunOwner().mm);
    WriteSuccessLine();
    return kPassOk;
}

} // namespace orvanta
