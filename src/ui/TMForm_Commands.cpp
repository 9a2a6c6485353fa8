// The run commands of the window: auto step, one step, run again, the forced end, the fast and
// fastest runs, the Esc key and the halt button, and the start of the time machine. Each takes
// its refusal first, hands the run to the controller, then sets the window around it.

#include "platform/components/TKeys.h"
#include "seams/RunHost.h"
#include "ui/TMForm.h"
#include "ui/TMFormCommandTexts.h"
#include "ui/TMainForm.h"
#include "ui/TRollBackSetteiForm.h"
#include "ui/TTMCtrlBoxForm.h"

namespace orvanta {

namespace texts = command_texts;

namespace {

constexpr int kRed = 0x0000FF;
constexpr int kBlack = 0;
constexpr int kGreen = 0x008000;
// Red and green together, in the same byte order as above: 0x00FFFF is yellow.
constexpr int kYellow = 0x00FFFF;
constexpr int kFastBlink = 400;
constexpr int kStepBlink = 1000;

} // namespace

// Covers just opening a file and searching in files, which would replace or leave the text of a
// program that is running; the other file commands are not touched here.
void TMForm::EnableFileItems(bool on) {
    MenuItemOf(u"FileOpenMenuItem").SetEnabled(on);
    FileOpenToolButton.SetEnabled(on);
    MenuItemOf(u"FindAFileInFilesMenuItem").SetEnabled(on);
    FileInFilesToolButton.SetEnabled(on);
}

void TMForm::EnableEffAdrAndTimeMachineItems() {
    for (TComponent *c : std::initializer_list<TComponent *>{
             &EffAdrCntBitBtn, &EffAdrCntToolButton, &DspEffAdrCntFormMenuItem, &RollBackToolButton,
             &ClockCtrlBoxMenuItem, &MenuItemOf(u"ClockCtrlBoxSetteiMenuItem")})
        c->SetEnabled(true);
}

// The position is the one SaveAndAssemble noted before it saved and assembled.
void TMForm::RestoreCaretAndFocus() {
    SetCaretPos(SavedCaretPos);
    Memo.SetFocus();
}

void TMForm::RestoreAtRunEnd() {
    EnableFileItems(true);
    EnableEffAdrAndTimeMachineItems();
    RestoreCaretAndFocus();
}

// AssembleForRun stands second in the test, so a run under way is refused before anything is saved
// or assembled.
void TMForm::RunAutoStepActionExecute() {
    if (RunUnderWay() || !AssembleForRun())
        return;
    EnableFileItems(false);
    for (TComponent *c : std::initializer_list<TComponent *>{
             &EffAdrCntBitBtn, &EffAdrCntToolButton, &DspEffAdrCntFormMenuItem, &RollBackToolButton,
             &ClockCtrlBoxMenuItem})
        c->SetEnabled(true);
    // The settings item stays off during the run; EnableEffAdrAndTimeMachineItems turns it on
    // again when RestoreAtRunEnd is called.
    MenuItemOf(u"ClockCtrlBoxSetteiMenuItem").SetEnabled(false);
    HaultToolButton.SetEnabled(false);
    StateLabel.SetCaption(u"");
    MainForm.SetRunStart();
    MainForm.RunAutoStepActionExecute();
    SetFormRunMode(form_run_mode::kAutoStep);
    Memo.SetModified(false);
}

// Neither assembles nor refuses, so it relies on a program being ready to step. RunUnderWay is
// asked only after the controller has stepped, because that step may itself have been the
// program's last; the blinking step label is then never set.
void TMForm::RunOneStepActionExecute() {
    SetFormRunMode(form_run_mode::kStepping);
    MainForm.RunOneStepActionExecute();
    if (!RunUnderWay()) {
        // The program ended within this step: the window as after a forced end.
        KExitActionExecute();
        return;
    }
    (void)SetStateLabel(
        {std::u16string(texts::kOneStepLabel.Pick(Lang)), true, kRed, kBlack, kStepBlink});
    SetFormRunMode(form_run_mode::kStepping);
}

void TMForm::RunAutoStepAgainActionExecute() {
    MainForm.RunAutoStepAgainActionExecute();
    StateTimer.SetEnabled(false);
    StateLabel.SetCaption(u"");
    SetFormRunMode(form_run_mode::kStepping);
}

// Ends the run in the controller first and only then gives the editor, file items, caret and idle
// mode back. The close question and a step that finishes the program come through here too.
void TMForm::KExitActionExecute() {
    MainForm.KExitActionExecute();
    StateTimer.SetEnabled(false);
    StateLabel.SetCaption(u"");
    Memo.SetReadOnly(false);
    RestoreAtRunEnd();
    SetFormRunMode(form_run_mode::kIdle);
    Memo.SetModified(false);
}

void TMForm::KExitMenuItemClick() {
    KExitActionExecute();
    SetFormRunMode(form_run_mode::kIdle);
}

// RunFastExe returns when the run is over, so the window can be restored on the next line. A close
// asked for during the run was merely noted by Close, and FinishPendingClose carries it out here,
// outside the if, so that a failed assembly reaches it as well.
void TMForm::RunFastActionExecute() {
    if (RunUnderWay())
        return;
    if (AssembleForRun()) {
        (void)SetStateLabel(
            {std::u16string(texts::kFastRunLabel.Pick(Lang)), true, kRed, kGreen, kFastBlink});
        EnableFileItems(false);
        SetFormRunMode(form_run_mode::kFastRun);
        MainForm.RunFastExe();
        EndOfFastRun();
    }
    FinishPendingClose();
}

// Differs from the fast run in refusing while the window is minimised, in clearing the past flag
// before the start and in its yellow blink.
void TMForm::RunRiskyFastMenuItemClick() {
    if (RunUnderWay() || Minimized)
        return;
    if (AssembleForRun()) {
        (void)SetStateLabel(
            {std::u16string(texts::kFastestRunLabel.Pick(Lang)), true, kRed, kYellow, kFastBlink});
        EnableFileItems(false);
        SetFormRunMode(form_run_mode::kFastRun);
        MainForm.SetInPastFlag(0);
        MainForm.RunFastWithRisk();
        EndOfFastRun();
    }
    FinishPendingClose();
}

// Puts the blink interval back from the fast run's 400 to the 1000 of stepping. Unlike
// RestoreAtRunEnd, it leaves the caret and the focus where they are.
void TMForm::EndOfFastRun() {
    HaultToolButton.SetEnabled(false);
    StateTimer.SetEnabled(false);
    StateTimer.SetInterval(kStepBlink);
    StateLabel.SetCaption(u"");
    Memo.SetReadOnly(false);
    Memo.SetModified(false);
    EnableFileItems(true);
    for (TComponent *c :
         std::initializer_list<TComponent *>{&DspEffAdrCntFormMenuItem, &EffAdrCntBitBtn,
                                             &RollBackToolButton, &ClockCtrlBoxMenuItem})
        c->SetEnabled(true);
    SetFormRunMode(form_run_mode::kIdle);
}

// The button sends the Esc key to the controller, so both ways of halting share one path.
void TMForm::OnHaultToolButtonClick() {
    MainForm.OnKeyDownMF(vkEscape);
}

void TMForm::OnFormKeyDown(int key, int /*shift*/) {
    MainForm.OnKeyDownMF(key);
}

void TMForm::OnMryStrGridKeyDown(int key, int /*shift*/) {
    MainForm.OnKeyDownMF(key);
}

void TMForm::RegAStrGridKeyDown(int key, int /*shift*/) {
    MainForm.OnKeyDownMF(key);
}

void TMForm::StartTimeMachineCommand() {
    // Either button being enabled is enough to go on; the refusal needs both to be disabled.
    if (!RunOneStepToolButton.Enabled() && !RunAutoStepAgainToolButton.Enabled()) {
        // With the box up its run is there, only handed to the box; without it there is no run
        // to go back in, and a button that does nothing would leave the learner guessing.
        if (!TMCtrlBoxForm.Visible()) {
            const Language lang = MainForm.getLanguage();
            Host().ShowOwnedBox(std::u16string(texts::kTimeMachineNoRun.Pick(lang)),
                                std::u16string(texts::kTimeMachineNoRunCaption.Pick(lang)),
                                BoxIcon::Information);
        }
        return;
    }
    // The step comes before the timers are saved, so that the state RestoreTimers later brings
    // back is the one the step left.
    RunOneStepActionExecute();
    (void)SaveTimersAndStop();
    MainForm.StartTimeMachine();
}

void TMForm::OnRollBackToolButtonClick() {
    StartTimeMachineCommand();
}

void TMForm::OnClockCtrlBoxMenuItemClick() {
    StartTimeMachineCommand();
}

void TMForm::RollBackBitBtnClick() {
    StartTimeMachineCommand();
}

// Refused during a run, which also covers the runs that do not disable the menu item.
void TMForm::OnClockCtrlBoxSetteiMenuItemClick() {
    if (RunUnderWay())
        return;
    (void)ShowRollBackSetteiForm();
}

} // namespace orvanta
