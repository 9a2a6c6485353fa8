#pragma once
// The whole main window without widgets: its models, its own run host and report view, the real
// assembler and machine behind them, timers fired by the test, a clock that moves a little at
// every look, and recorders for the boxes, the help, the shell and the font dialog.

#include "TMFormFixture.h"

#include "driver/AssembleDriver.h"
#include "platform/Clock.h"
#include "platform/FontDialog.h"
#include "platform/HelpService.h"
#include "platform/ShellService.h"
#include "seams/ReportView.h"
#include "ui/MsgForm.h"
#include "ui/TTMCtrlBoxForm.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace orvanta::test {

/// The line of the editor's selection; -1 without one.
inline int SelectedLine(const TMemo &memo) {
    if (memo.SelLength() == 0)
        return -1;
    for (int n = memo.LineCount() - 1; n >= 0; --n) {
        if (memo.LineStartIndex(n) <= memo.SelStart())
            return n;
    }
    return -1;
}

/// A steady clock that moves by `step` every time it is read, so that a fast run's gate lets the
/// window handle its messages every few thousand instructions without any real waiting.
class AdvancingClock : public ScriptedClock {
public:
    Duration SteadyNow() override {
        steady += step;
        return steady;
    }
    Duration step = std::chrono::microseconds(100);
};

class WindowTest : public TMFormTest {
protected:
    WindowTest() {
        MsgForm.FormCreate();
        TMCtrlBoxForm.Hide();
        TMCtrlBoxForm.FormCreate();
    }
    ~WindowTest() override {
        TMCtrlBoxForm.Hide();
        MsgForm.FormCreate();
        reportSlot_.reset();
        runHostSlot_.reset();
    }

    /// The window made, shown and painted once, as the entry does it; its run host and report
    /// view are the services from now on. An internal error raised while it opened (a design
    /// table's row that names nothing, say) fails the test; the other boxes of the opening are
    /// cleared.
    TMForm &Open() {
        reportSlot_.reset();
        runHostSlot_.reset();
        TMForm &f = Create();
        runHostSlot_ = std::make_unique<ScopedService<RunHost>>(f.WindowRunHost());
        reportSlot_ = std::make_unique<ScopedService<ReportView>>(f.WindowReportView());
        InstallRunActions(MainForm);
        MainForm.InstallTimeMachine();
        f.OnFormShow();
        f.OnFormPaint();
        for (const std::u16string &text : Boxes().TakeInternalErrors())
            ADD_FAILURE() << "an internal error while the window opened: " << U16ToUtf8(text);
        Boxes().Clear();
        return f;
    }

    /// The editor's text, one line per element.
    void Type(const std::vector<std::string> &lines) {
        std::vector<std::u16string> text;
        for (const auto &line : lines)
            text.push_back(U(line));
        form->Memo.SetLines(text);
        form->Memo.SetModified(true);
    }

    /// A tick of a timer the window runs; false when the timer is off.
    bool Tick(TTimer &timer) { return timer.Fire(); }

    /// A countdown: GR1 from 3 to 0, the JNZ at line 4, RET at line 5.
    static std::vector<std::string> CountDown() {
        return {"MAIN\tSTART", "\tLAD\tGR1,3", "\tLAD\tGR2,1", "L\tSUBA\tGR1,GR2",
                "\tJNZ\tL",    "\tRET",        "\tEND"};
    }
    /// A program that never ends.
    static std::vector<std::string> EndlessJump() {
        return {"MAIN\tSTART", "L\tJUMP\tL", "\tRET", "\tEND"};
    }

    AdvancingClock clock;
    RecordingHelpService help;
    RecordingShellService shell;
    RecordingFontDialog fonts;

private:
    ScopedService<Clock> clockSlot_{clock};
    ScopedService<HelpService> helpSlot_{help};
    ScopedService<ShellService> shellSlot_{shell};
    ScopedService<FontDialog> fontSlot_{fonts};
    std::unique_ptr<ScopedService<RunHost>> runHostSlot_;
    std::unique_ptr<ScopedService<ReportView>> reportSlot_;
};

} // namespace orvanta::test
