#include "ui/TMainForm.h"

#include "Comet2/comet2.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/MainFormHost.h"
#include "seams/RunHost.h"
#include "ui/FloatText.h"
#include "ui/MsgForm.h"
#include "ui/TMainFormTexts.h"

#include <algorithm>
#include <chrono>
#include <climits>

namespace orvanta {

namespace texts = mainform_texts;

TMainForm MainForm;

namespace {

constexpr int kClockLabelRed = 255;
constexpr int kStackPanelRaised = 85;
constexpr int kStackWordsBelowTop = comet2::kStackTop - comet2::kStackLimit;
/// The clock label shows three significant digits, rounded to the nearest: from this many K Hz
/// on the figure would read 1000 (written "1.00E+03"), so it is given in M Hz instead.
constexpr double kKiloHzShownAsMega = 999.5;

} // namespace

TMainForm::TMainForm() {
    // A machine still held at exit reports to these services from its destructor. Building their
    // headless defaults first makes them outlive this object, whatever the order of first use.
    (void)DefaultService<RunHost>();
    (void)DefaultService<MessageBox>();
    ResetMachineSettings();
    InstallRunOwner(this);
    InstallAssemblyOwner(this);
}

TMainForm::~TMainForm() {
    // The machine reads this object's fields while it is destroyed: let it go while they live.
    mm.reset();
    InstallRunOwner(nullptr);
    InstallAssemblyOwner(nullptr);
}

void TMainForm::Reset() {
    mm.reset();
    AtWork = run_state::kIdle;
    OsFlag = os_flag::kUserProgram;
    BusyFlag = busy_flag::kReady;
    RunMode = run_mode::kAtRest;
    StepPressKazu = 0;
    StepClockKazu = 0;
    EscStopFlag = 0;
    BreakPointRow = -1;
    runTime_ = 0;
    runStart_ = runEnd_ = Clock::Duration{0};
    runHeld_ = runHoldSince_ = Clock::Duration{0};
    runHolds_ = 0;
    runEndFixed_ = false;
    minStackPointer_ = lastMinStackPointer_ = comet2::kStackTop;
    FileNameMF.clear();
    escCountdown_ = 1;
    escGate_ = EscGate{};
    escLastPump_ = Clock::Duration{0};
    ResetMachineSettings();
}

Language TMainForm::getLanguage() const {
    return Current<MainFormHost>().GetLang();
}

void TMainForm::SetMFormCaption(const std::u16string &text, const std::u16string &path) {
    Host().SetCaption(CaptionSetter::Full, text, path);
}

void TMainForm::SetMFormCaptionCOMET2(const std::u16string &text, const std::u16string &path) {
    Host().SetCaption(CaptionSetter::Comet2, text, path);
}

void TMainForm::SetMFormCaptionCASL2(const std::u16string &text, const std::u16string &path) {
    Host().SetCaption(CaptionSetter::Casl2, text, path);
}

void TMainForm::SetRunStart() {
    runStart_ = Current<Clock>().SteadyNow();
    runEnd_ = runStart_;
    runHeld_ = Clock::Duration{0};
    runHolds_ = 0;
    runEndFixed_ = false;
}

Clock::Duration TMainForm::RunClockNow() const {
    // The end stands as far from the start as the run has run: held time is left out.
    const Clock::Duration now = runHolds_ > 0 ? runHoldSince_ : Current<Clock>().SteadyNow();
    return now - runHeld_;
}

void TMainForm::SetRunEnd() {
    if (runEndFixed_)
        return;
    runEnd_ = RunClockNow();
    runEndFixed_ = true;
    runTime_ = DetRunTime();
}

int TMainForm::StampRunSoFar() {
    if (!runEndFixed_)
        runEnd_ = RunClockNow();
    return DetRunTime();
}

void TMainForm::HoldRunClock() {
    if (runHolds_++ == 0)
        runHoldSince_ = Current<Clock>().SteadyNow();
}

void TMainForm::ReleaseRunClock() {
    if (runHolds_ == 0)
        return;
    if (--runHolds_ == 0)
        runHeld_ += Current<Clock>().SteadyNow() - runHoldSince_;
}

int TMainForm::DetRunTime() const {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(runEnd_ - runStart_);
    return static_cast<int>(std::clamp<long long>(ms.count(), 0, INT_MAX));
}

int TMainForm::StampRunEnd() {
    SetRunEnd();
    return DetRunTime();
}

void TMainForm::SetRunTime(int msec) {
    if (msec < 0) {
        ReportInternalError(u"Prg Error: msec < 0\nTMainForm::SetRunTime(msec)");
        msec = 0;
    }
    runTime_ = msec;
}

std::u16string TMainForm::GetRunTimeText(int msec) const {
    const Language lang = getLanguage();
    if (msec <= 0)
        return std::u16string(texts::kOneMsecOrLess.Pick(lang));
    if (msec < 1000)
        return IntToU16(msec) + std::u16string(texts::kMsecUnit.Pick(lang));
    if (msec == 1000)
        return std::u16string(texts::kOneSecond.Pick(lang));
    // Seconds in single precision with one decimal, as the run time always was shown.
    const float seconds = static_cast<float>(msec) / 1000.0f;
    return FixedFloatText(seconds, 7, 1) + std::u16string(texts::kSecondsUnit.Pick(lang));
}

void TMainForm::DspEndOfRun(int msec) {
    SetMFormCaptionCOMET2(std::u16string(texts::kEndOfRun.Pick(getLanguage())),
                          GetRunTimeText(msec));
}

int TMainForm::DspClockFrequency() {
    const std::int64_t n = StepClockKazu;
    const int ms = DetRunTime();
    if (ms == 0) {
        Host().SetClockLabel(
            IntToU16(n) + u" clocks in 1 msec or less, the Clock\nFrequency is not available.",
            kClockLabelRed);
        return -1;
    }
    // Clocks per millisecond with their fraction: 1,500 clocks in a second are 1.50 K Hz.
    const double perMillisecond = static_cast<double>(n) / ms;
    double figure = perMillisecond;
    std::u16string unit = u"  K Hz : Clock Frequency";
    if (perMillisecond >= kKiloHzShownAsMega) {
        figure = perMillisecond / 1000.0;
        unit = u"  M Hz : Clock Frequency";
    }
    Host().SetClockLabel(IntToU16(n) + u" clocks in " + GetRunTimeText(ms) + u"\n" +
                             FixedFloatText(figure, 3, 2) + unit,
                         kClockLabelRed);
    return 0;
}

void TMainForm::StartEscGate(bool fastestRun) {
    escGate_ = Host().GetEscGate(fastestRun);
    escGate_.passes = std::max(escGate_.passes, 1);
    escCountdown_ = escGate_.passes;
    escLastPump_ = Current<Clock>().SteadyNow();
}

int TMainForm::CkEscKeyJf() {
    escCountdown_ = escGate_.passes;
    const Clock::Duration now = Current<Clock>().SteadyNow();
    if (now - escLastPump_ >= escGate_.interval) {
        Host().ProcessMessages();
        escLastPump_ = now;
    }
    return EscStopFlag;
}

int TMainForm::SetMinStackPointerAndPanel(int sp, int panelFlag) {
    if (sp < minStackPointer_) {
        minStackPointer_ = sp;
        // The stack grid is shown the first time a clocked run grows the stack, once per machine.
        if (panelFlag == 0) {
            Host().SetStackStrGridTag(1);
            if (Host().GetMryStackPanelHeight() <= kStackPanelRaised - 1) {
                Host().SetMryStackPanelHeight(kStackPanelRaised);
            }
        }
    }
    if (minStackPointer_ <= comet2::kStackLimit) {
        DspStackAreaOverMsg(u"SetMinStackPointerAndPanel(), GetSetMain");
        return 1;
    }
    return 0;
}

int TMainForm::ShowAutoCloseMsg(const std::u16string &text, const std::u16string &caption,
                                int interval) {
    return MsgForm.ShowAutoCloseMsg(text, caption, interval);
}

int TMainForm::DspStackAreaOverMsg(std::u16string_view where) {
    Host().SetTimerEnabled(HostTimer::uTimer, false);
    const Language lang = getLanguage();
    const std::u16string text =
        std::u16string(texts::kStackOverHead.Pick(lang)) + HexToU16(comet2::kStackLimit, 4) + u"=" +
        IntToU16(comet2::kStackLimit) + std::u16string(texts::kStackOverMid.Pick(lang)) +
        IntToU16(kStackWordsBelowTop) + std::u16string(texts::kStackOverWords.Pick(lang)) +
        std::u16string(texts::kStackOverTag.Pick(lang)) + std::u16string(where);
    Host().ShowOwnedBox(text, std::u16string(texts::kStackOverCaption.Pick(lang)),
                        BoxIcon::Warning);
    return -99;
}

} // namespace orvanta
