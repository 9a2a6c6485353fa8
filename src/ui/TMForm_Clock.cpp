// The clock controls of the main window: the speed track bar and the intervals it gives the two
// clock timers, the timers' ticks and their state kept across a box, the blinking state label,
// the save button's flag, and the paused step the time-machine box leaves behind.

#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include <array>

namespace orvanta {

int StateBlinkCount = 0;

namespace {

/// Milliseconds of a clock by the track bar's position 0..9; every position above gives 1.
constexpr std::array<int, 10> kClockIntervals{2000, 2000, 1000, 850, 700, 500, 200, 100, 50, 10};

} // namespace

int ClockIntervalOfPosition(int position) {
    if (position < 0)
        position = 0;
    if (position >= static_cast<int>(kClockIntervals.size()))
        return 1;
    return kClockIntervals[static_cast<std::size_t>(position)];
}

void SetSpeedOfuTimer(const TTrackBar &trackBar, TTimer &timer) {
    timer.SetInterval(ClockIntervalOfPosition(trackBar.Position()));
}

void TMForm::OnSpeedTrackBarChange() {
    SetSpeedOfuTimer(SpeedTrackBar, uTimer);
    SetSpeedOfuTimer(SpeedTrackBar, uIN_Timer);
    const int pos = SpeedTrackBar.Position();
    SpeedTrackBar.SetSelStart(pos - 1);
    SpeedTrackBar.SetSelEnd(pos + 1);
}

int TMForm::SetStateLabel(const StateLabelSetting &setting) {
    StateTimer.SetEnabled(setting.Blink);
    StateTimer.SetInterval(setting.Interval);
    StateLabel.SetCaption(setting.Text);
    StateColor1 = setting.Color1;
    StateColor2 = setting.Color2;
    return 0;
}

void TMForm::StateTimerTimer() {
    TFont font = StateLabel.Font();
    font.Color = StateBlinkCount % 2 == 0 ? StateColor1 : StateColor2;
    StateLabel.SetFont(font);
    ++StateBlinkCount;
}

void TMForm::SetMemoModifiedMF(bool flag) {
    FileSaveToolButton.SetOwnEnabled(flag);
    Memo.SetModified(flag);
}

// ---- the clock timers' ticks, and their state kept across a box -----------------------------

void TMForm::uTimerTimer() {
    MainForm.uTimerTimer();
}

void TMForm::uIN_TimerTimer() {
    MainForm.uIN_TimerTimer();
}

int TMForm::SaveTimersAndStop() {
    SavedUTimerOn = uTimer.Enabled();
    SavedUINTimerOn = uIN_Timer.Enabled();
    SavedStateTimerOn = StateTimer.Enabled();
    uTimer.SetEnabled(false);
    uIN_Timer.SetEnabled(false);
    return 0;
}

int TMForm::RestoreTimers() {
    uTimer.SetEnabled(SavedUTimerOn);
    uIN_Timer.SetEnabled(SavedUINTimerOn);
    StateTimer.SetEnabled(SavedStateTimerOn);
    return 0;
}

int TMForm::ResumeStepAfterTMBox() {
    MainForm.AtWork = run_state::kStepPaused;
    MainForm.RunMode = run_mode::kStepping;
    SetFormRunMode(form_run_mode::kStepping);
    (void)RestoreTimers();
    TFont font = StateLabel.Font();
    font.Color = 0;
    StateLabel.SetFont(font);
    // The same text in both languages.
    StateLabel.SetCaption(u"     実行中");
    return 0;
}

} // namespace orvanta
