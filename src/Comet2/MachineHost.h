#pragma once
// What the machine's run needs of the window that shows it: the run state it tests and sets,
// the captions and views of a run's start and end, the run's stopwatch, the Esc gate of the fast
// runs, the lowest stack pointer and the time machine's recorders. The window's controller
// (`TMainForm`) implements it under the same names and installs itself; the machine reaches it
// through `RunOwner()` and knows nothing above it. The state a fast loop touches between its
// passes (the gate's countdown, the lowest SP) lives here as plain fields, so no pass makes a
// virtual call.

#include "platform/Text.h"
#include "seams/StackTop.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orvanta {

class comet2;

/// The values of MachineHost::AtWork the window and the machine set and test. The ranges stay
/// as they are: kReadyAtMost and below means no run is under way, above it one is (or a file
/// action or an assembly).
namespace run_state {
inline constexpr int kIdle = 1;        ///< no assembly and no run under way
inline constexpr int kReadyAtMost = 4; ///< the highest state a run's start or File New accepts
inline constexpr int kFileAction = 7;  ///< the controller's File New or opening a recent file
inline constexpr int kAssembling = 11; ///< the assembler is working
inline constexpr int kClockRun = 12;   ///< a clocked run from its start, or its IN on the clock
inline constexpr int kStepPaused = 13; ///< a clocked run paused: One Step presses drive it
inline constexpr int kClockRunResumed = 19; ///< a paused clocked run back on the clock
inline constexpr int kTerminating = 26;     ///< the learner's forced stop ends the clocked run
inline constexpr int kFastRun = 28;         ///< a fast or fastest run
} // namespace run_state

/// The values of MachineHost::RunMode, AtWork's companion, and the limits the run starts test.
namespace run_mode {
inline constexpr int kAtRest = 0;      ///< nothing done yet, or a fast run has ended
inline constexpr int kActionDone = 1;  ///< a file action or a forced stop has finished, or
                                       ///< reading the file stopped an assembly
inline constexpr int kRunEnded = 3;    ///< a clocked run has ended
inline constexpr int kAssembled = 4;   ///< an assembly has finished
inline constexpr int kStepping = 8;    ///< a clocked run paused, stepped or resumed after a pause
inline constexpr int kAutoStep = 9;    ///< a clocked run started from its beginning
inline constexpr int kFileAction = 9;  ///< a file action under way: the code of kAutoStep
inline constexpr int kTerminated = 10; ///< the learner has forced the clocked run to stop
inline constexpr int kAssembling = 11; ///< the assembler is working
inline constexpr int kFastRun = 13;    ///< a fast or fastest run
inline constexpr int kAutoStepStartAtMost = 4; ///< the highest code an auto-step start accepts
inline constexpr int kFastRunStartAtMost = 7;  ///< the highest code a fast run's start accepts
} // namespace run_mode

/// The values of MachineHost::OsFlag: who runs within the machine.
namespace os_flag {
inline constexpr int kUserProgram = 1; ///< the user's program runs
inline constexpr int kInOnClock = 15;  ///< an IN transfer moves one character per clock
inline constexpr int kInByStep = 16;   ///< an IN transfer begun while paused: one per step
} // namespace os_flag

/// The values of MachineHost::BusyFlag. Only the memory grid's clicks test it.
namespace busy_flag {
inline constexpr int kReady = 1; ///< the controller is ready
inline constexpr int kBusy = 29; ///< an action or a clocked run is busy: grid clicks are ignored
} // namespace busy_flag

/// The values of MachineHost::MFormRunMode, the window's own view of the run. 1 is never set;
/// the window's commands refuse from kRunFrom up (TMForm::RunUnderWay).
namespace form_run_mode {
inline constexpr int kIdle = 0;     ///< no run, also after an assembly
inline constexpr int kRunFrom = 2;  ///< the lowest mode of a run under way
inline constexpr int kStepping = 2; ///< one step, paused, or resumed after a pause
inline constexpr int kAutoStep = 3; ///< an auto-step run from its start
inline constexpr int kFastRun = 4;  ///< a fast or fastest run
} // namespace form_run_mode

class MachineHost {
public:
    MachineHost() = default;
    virtual ~MachineHost();
    MachineHost(const MachineHost &) = delete;
    MachineHost &operator=(const MachineHost &) = delete;

    // ---- the run state ---------------------------------------------------------------------
    int AtWork = run_state::kIdle;           ///< run state: one of run_state
    int OsFlag = os_flag::kUserProgram;      ///< who runs: one of os_flag
    int BusyFlag = busy_flag::kReady;        ///< one of busy_flag
    int RunMode = run_mode::kAtRest;         ///< companion code of AtWork: one of run_mode
    int MFormRunMode = form_run_mode::kIdle; ///< the window's run mode: one of form_run_mode
    int BreakPointRow = -1;
    std::int64_t StepClockKazu = 0; ///< clocks of the run; a fastest run passes 2^31 quickly
    std::uint8_t TMStoppedFlag = 0; ///< the time machine has stopped itself in this run
    std::uint8_t bRBonFlag = 0;     ///< the time machine records
    int MaxDefinedMemory = 0;   ///< the highest defined address a machine handed over at its end
    std::u16string InMacroText; ///< the last IN text, the next input window's preset

    [[nodiscard]] int GetRunState() const { return AtWork; }
    [[nodiscard]] int GetOsFlag() const { return OsFlag; }
    [[nodiscard]] bool FastRunInProgress() const { return AtWork == run_state::kFastRun; }
    /// No run, file action or assembly under way: a run's start and File New may begin.
    [[nodiscard]] bool ReadyForRun() const { return AtWork <= run_state::kReadyAtMost; }
    /// A clocked run is under way, running or paused: the forced end has something to end.
    [[nodiscard]] bool ClockedRunUnderWay() const {
        return AtWork == run_state::kClockRun || AtWork == run_state::kStepPaused ||
               AtWork == run_state::kClockRunResumed;
    }
    /// An IN transfer moves the typed text into memory, on the clock or by steps.
    [[nodiscard]] bool InTransferUnderWay() const {
        return OsFlag == os_flag::kInOnClock || OsFlag == os_flag::kInByStep;
    }
    [[nodiscard]] int GetBreakPointRow() const { return BreakPointRow; }
    [[nodiscard]] std::int64_t GetStepClockKazu() const { return StepClockKazu; }
    void SetStepClockKazu(std::int64_t n) { StepClockKazu = n; }
    void IncStepClockKazu() { ++StepClockKazu; }
    void DecStepClockKazu() { --StepClockKazu; }
    void SetTMStoppedFlag(std::uint8_t flag) { TMStoppedFlag = flag; }
    [[nodiscard]] std::uint8_t GetTMStoppedFlag() const { return TMStoppedFlag; }
    void SetRBonFlag(std::uint8_t on) { bRBonFlag = on != 0 ? 1 : 0; }
    [[nodiscard]] std::uint8_t GetRBonFlag() const { return bRBonFlag; }
    void SetMaxDefinedMemory(int address) { MaxDefinedMemory = address; }
    [[nodiscard]] int GetMaxDefinedMemory() const { return MaxDefinedMemory; }
    [[nodiscard]] std::u16string GetInMacroText() const { return InMacroText; }
    void SetInMacroText(const std::u16string &text) { InMacroText = text; }

    /// Time-machine hooks: the record of the clock at PR (false: no record for the op code),
    /// the IN clocks, the OUT window, and hiding the control box. Empty: nothing recorded.
    std::function<bool()> RecordRbAtPR;
    std::function<void()> RbInLen;
    std::function<void()> RbInMozi;
    std::function<void(const std::u16string &)> RbOutRecord;
    std::function<void()> HideTMCtrlBox;

    // ---- the run settings ------------------------------------------------------------------
    /// The interface language.
    [[nodiscard]] virtual Language getLanguage() const = 0;
    /// Register initial-value mode 0 zero, 1 random, 2 pattern, 3 the user's value, 4 nothing.
    [[nodiscard]] virtual int GetRegShokikaIndex() = 0;
    /// The user's values (mode 3) of memory and of the registers.
    [[nodiscard]] virtual int GetMryShokikaValue() const = 0;
    [[nodiscard]] virtual int GetRegShokikaValue() const = 0;

    // ---- captions and views ------------------------------------------------------------------
    virtual void SetMFormCaption(const std::u16string &text, const std::u16string &path) = 0;
    virtual void SetMFormCaptionCOMET2(const std::u16string &text, const std::u16string &path) = 0;
    [[nodiscard]] virtual std::u16string GetFileNameMF() const = 0;
    virtual void DspEndOfRun(int msec) = 0;
    /// The clock label after a clock: clocks, run time, frequency in Hz; -1 for 0 ms.
    virtual int DspClockFrequencyHz(int msec) = 0;
    /// The highlights go when a program ends: mode 'e' (EXIT), 'r' (RET), 'c'.
    virtual void TurnNoRedAtRet(char16_t mode, const std::u16string &callerText) = 0;
    /// The end-of-run notice that closes itself after `interval` milliseconds.
    virtual int ShowAutoCloseMsg(const std::u16string &text, const std::u16string &caption,
                                 int interval) = 0;
    /// A breakpoint reached during the auto step: the window's One Step command (the
    /// controller's without a window), whose first press only pauses the run.
    virtual void StepAtBreakPoint() = 0;

    // ---- the run's stopwatch -----------------------------------------------------------------
    // A run has one time: the first end stamp after the start fixes it, and every later stamp of
    // that run (a stop's box, then the window's end) gives the same milliseconds, which every
    // view writes with GetRunTimeText.
    virtual void SetRunStart() = 0;
    virtual void SetRunEnd() = 0;
    [[nodiscard]] virtual int DetRunTime() const = 0;
    virtual int StampRunEnd() = 0;
    /// The time the run has run so far, for the clock label after a clock; fixes nothing.
    virtual int StampRunSoFar() = 0;
    virtual void SetRunTime(int msec) = 0;
    [[nodiscard]] virtual std::u16string GetRunTimeText(int msec) const = 0;

    // ---- the Esc key during the fast runs ----------------------------------------------------
    /// Arms the gate of the fast run (or the fastest run).
    virtual void StartEscGate(bool fastestRun) = 0;
    /// Lets the window handle its messages when the gate's interval has passed, and resets the
    /// countdown; non-zero when Esc asked the run to stop.
    virtual int CkEscKeyJf() = 0;
    /// One pass of a fast loop: true when the Esc key asked the run to stop. Cheap between the
    /// gate's looks at the clock.
    [[nodiscard]] bool EscGatePass() {
        if (--escCountdown_ > 0)
            return false;
        return CkEscKeyJf() != 0;
    }
    /// Brings the gate's next look forward to `passes` passes from now (never later than it
    /// stands); a driver that ends a run after an exact number of instructions calls it from
    /// its pump.
    void ShortenEscCountdown(int passes) {
        if (passes >= 1 && passes < escCountdown_)
            escCountdown_ = passes;
    }
    /// The passes left before the gate's next look. A fast loop counts them down in a register
    /// and gives them back (SetEscCountdown) before anything that may pump, so a pass counts
    /// exactly as EscGatePass does.
    [[nodiscard]] int GetEscCountdown() const { return escCountdown_; }
    void SetEscCountdown(int passes) { escCountdown_ = passes; }

    // ---- the lowest stack pointer ------------------------------------------------------------
    /// Lowest SP := min(it, sp); at 65085 or less the stack-overflow box names `where`; 1 then.
    int SetMinStackPointer(int sp, std::u16string_view where);
    /// As SetMinStackPointer, and the first fall of the lowest SP while the panel flag is 0 raises
    /// the stack panel.
    virtual int SetMinStackPointerAndPanel(int sp, int panelFlag) = 0;
    /// The stack-overflow box in the interface language; -99.
    virtual int DspStackAreaOverMsg(std::u16string_view where) = 0;
    [[nodiscard]] int GetMinStackPointer() const { return minStackPointer_; }
    void ResetMinStackPointer(int sp) { minStackPointer_ = sp; }
    void SetLastMinStackPointer(int sp) { lastMinStackPointer_ = sp; }
    [[nodiscard]] int GetLastMinStackPointer() const { return lastMinStackPointer_; }

    // ---- the time machine ----------------------------------------------------------------------
    /// A new machine starts with no past.
    virtual void ClearRbHistory() = 0;

    /// The one machine; absent between the end of a run and the next assembly.
    std::unique_ptr<comet2> mm;

protected:
    int minStackPointer_ = stack_top::kAddress;
    int lastMinStackPointer_ = stack_top::kAddress;
    int escCountdown_ = 1;
};

namespace machine_host_detail {
/// The installed host; null until the controller installs itself.
inline MachineHost *installed = nullptr;
/// The host when none is installed.
[[nodiscard]] MachineHost &Headless();
} // namespace machine_host_detail

/// The host of the machine's run: the controller while it exists, else a headless one that
/// shows nothing, counts nothing and answers the settings' first choices. Inline, for a fast
/// loop's push reads the lowest SP through it.
[[nodiscard]] inline MachineHost &RunOwner() {
    MachineHost *host = machine_host_detail::installed;
    return host != nullptr ? *host : machine_host_detail::Headless();
}
/// The controller installs itself (null: back to the headless one).
inline void InstallRunOwner(MachineHost *host) {
    machine_host_detail::installed = host;
}

} // namespace orvanta
