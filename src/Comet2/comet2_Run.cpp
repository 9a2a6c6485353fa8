// The fast run and the fastest run: one loop over the inlined step, with the window's messages
// pumped through the Esc gate and every way out of the loop handled here.

#include "Comet2/MachineHost.h"
#include "Comet2/comet2.h"
#include "Comet2/comet2_Step.h"
#include "Comet2/comet2_StopsTexts.h"
#include "platform/ServiceSlot.h"
#include "seams/RunHost.h"

namespace orvanta {

namespace {

/// The texts by which the two loops differ.
struct LoopTags {
    FastRunTexts where;
    std::u16string_view prStop;
    std::u16string_view badReg;
    std::u16string_view popOver;
};

const LoopTags kRunJfTags{{u"PUSH, mRunJF6", u"CALL, mRunJf"},
                          u"Run, mRunJf, line 64 at the top.",
                          u"mRunJf",
                          u"67F616BE"};
const LoopTags kRiskTags{
    {u"PUSH, 6E7187F5", u"CALL, 40845E48"}, u"C225228E", u"2069F674", u"85C986E1"};

template <bool kFastestRun> const LoopTags &Tags() {
    return kFastestRun ? kRiskTags : kRunJfTags;
}

} // namespace

int comet2::RunJf() {
    return RunFastLoop<false>();
}

int comet2::RunJfWithRisk() {
    return RunFastLoop<true>();
}

template <bool kFastestRun> int comet2::RunFastLoop() {
    ExecKazu = 0;
    LastRunEnd = RunEnd::None;
    SvcStopAt = -1;
    SvcStopWaits = 0;
    StopAskedFrom = StopFrom::EscKey;
    if (!kFastestRun)
        Host().SetHaultToolButtonEnabled(true);
    RunOwner().SetMFormCaptionCOMET2(stop_texts::RunningCaption(EngFlag, kFastestRun),
                                     RunOwner().GetFileNameMF());
    ClearExecKazu();
    RunOwner().SetRunStart();
    RunOwner().StartEscGate(kFastestRun);

    const FastRunTexts &where = Tags<kFastestRun>().where;
    // The gate's countdown and the hot registers (HotRegs) live in locals, and the pass count
    // follows from the countdown; each is handed back before the gate looks and before a rare
    // pass, so whatever runs then (the pump, a box, the supervisor call, a stop) finds the
    // machine, the window and the gate as a pass-by-pass loop would.
    HotRegs h(*this);
    std::int64_t passesAtZero = 0; // the pass count when the countdown reaches 0
    int countdown = 0;
    const auto handBack = [&](bool regs) {
        ExecKazu = passesAtZero - countdown;
        if (regs)
            h.StoreTo(*this);
        RunOwner().SetEscCountdown(countdown);
    };
    const auto takeBack = [&] {
        countdown = RunOwner().GetEscCountdown();
        passesAtZero = ExecKazu + countdown;
        return h.LoadFrom(*this);
    };
    // The gate of EscGatePass, after its countdown: the fastest run pumps too, only more rarely,
    // so an endless program can be ended. True when the run has been stopped.
    const auto gateStops = [&] {
        if (RunOwner().CkEscKeyJf() == 0)
            return false;
        if (SvcStopWaits > 0 && PR != SvcStopAt) {
            // A stop held to the end of an IN or OUT: the gate looks again after the next pass.
            --SvcStopWaits;
            RunOwner().SetEscCountdown(1);
            return false;
        }
        // The pass the gate looks before is counted but never done: the clocks a learner is
        // shown are the instructions the run carried out, as the counts per address add up.
        --ExecKazu;
        GoStopCh = 's';
        RunOwner().SetRunEnd();
        if (!kFastestRun)
            Host().SetHaultToolButtonEnabled(false);
        const auto box = stop_texts::LearnerStop(EngFlag, kFastestRun, StopAskedFrom);
        Host().ShowOwnedBox(box.text, box.caption, BoxIcon::Information);
        EndFastRun<kFastestRun>();
        LastRunEnd = RunEnd::Esc;
        return true;
    };
    bool hot = takeBack();
    for (;;) {
        if (hot) [[likely]] {
            // Passes on the locals until one needs the machine.
            for (;;) {
                if (--countdown == 0) [[unlikely]] { // the gate keeps it at 1 or more
                    handBack(true);
                    if (gateStops())
                        return 0;
                    if (!takeBack())
                        break; // flags set by hand at the pump: this pass on the machine
                }
                if (StepHot(h) != StepResult::Go) [[unlikely]] {
                    handBack(true);
                    break;
                }
            }
        } else {
            // The locals cannot hold the flags: the pass on the machine.
            if (--countdown == 0) {
                handBack(false);
                if (gateStops())
                    return 0;
                (void)takeBack();
            }
            handBack(false);
        }
        const StepResult result = StepFastOutOfLine(where);
        if (result != StepResult::Go)
            return LeaveFastLoop<kFastestRun>(result);
        hot = takeBack();
    }
}

void comet2::UncountPass(int a) {
    --ExecKazuAtAdr[Index(a)];
}

StepResult comet2::StepFastOutOfLine(const FastRunTexts &texts) {
    return StepFast(texts);
}

template <bool kFastestRun> void comet2::EndFastRun() {
    RunOwner().SetRunEnd();
    const int t = RunOwner().DetRunTime();
    RunOwner().SetRunTime(t);
    if (!kFastestRun)
        Host().SetHaultToolButtonEnabled(false);
    RunOwner().DspEndOfRun(t);
}

template <bool kFastestRun> int comet2::LeaveFastLoop(StepResult result) {
    const LoopTags &tags = Tags<kFastestRun>();
    // The pass was counted as it began, but these two stop it before its instruction is fetched:
    // the clocks are the instructions carried out, as the counts per address add up.
    if (result == StepResult::PrOut || result == StepResult::BadReg)
        --ExecKazu;
    switch (result) {
    case StepResult::Go: // the loop goes on without coming here
    case StepResult::Slow:
    case StepResult::End:
        LastRunEnd = RunEnd::End;
        break;
    case StepResult::PrOut:
        LastRunEnd = RunEnd::PrOut;
        GoStopCh = 's';
        RunOwner().SetRunEnd();
        if (!kFastestRun)
            Host().SetHaultToolButtonEnabled(false);
        DealMaxMemoryMsg('f', tags.prStop);
        break;
    case StepResult::BadReg:
        LastRunEnd = RunEnd::BadReg;
        DealBadRegMsg(tags.badReg);
        break;
    case StepResult::AdrEfOut:
        // The box is the whole ending: no end-of-run caption follows it.
        LastRunEnd = RunEnd::AdrEfOut;
        RunOwner().SetRunEnd();
        RunOwner().SetRunTime(RunOwner().DetRunTime());
        DealMaxAdrEfMsg();
        return 0;
    case StepResult::PopSPOver:
        LastRunEnd = RunEnd::PopSPOver;
        DealPopSPOverMsg(tags.popOver);
        break;
    case StepResult::StRefused:
        LastRunEnd = RunEnd::StRefused;
        RunOwner().AtWork = run_state::kIdle;
        break;
    case StepResult::StackRefused:
        LastRunEnd = RunEnd::StackRefused;
        break;
    case StepResult::StackFull:
        // The lowest-SP check has shown its box; only the run's end is stamped.
        LastRunEnd = RunEnd::StackFull;
        RunOwner().SetRunEnd();
        return 1;
    case StepResult::UnknownOp: {
        LastRunEnd = RunEnd::UnknownOp;
        RunOwner().SetRunEnd();
        GoStopCh = 's';
        const int t = RunOwner().DetRunTime();
        Host().ShowPlainDialog(DealUnknownOpMsg() + u"\n8EAC5BF5");
        if (!kFastestRun)
            Host().SetHaultToolButtonEnabled(false);
        RunOwner().SetMFormCaptionCOMET2(stop_texts::UnknownOpCaption(EngFlag, kFastestRun),
                                         RunOwner().GetRunTimeText(t));
        return 1;
    }
    }
    EndFastRun<kFastestRun>();
    return 0;
}

template int comet2::RunFastLoop<false>();
template int comet2::RunFastLoop<true>();

} // namespace orvanta
