#pragma once
// A run of a program loaded by hand, with the window scripted: the driver's actions are
// stand-ins that make the machine and load the words as an assembly would, the timers fire
// only when the test fires them, and the clock moves only when the test moves it. The window's
// model holds the commands the run switches; what the run tells the window is recorded.

#include "Comet2/comet2.h"
#include "platform/Clock.h"
#include "platform/ServiceSlot.h"
#include "support/FakeMainFormHost.h"
#include "support/ScriptedRunHost.h"
#include "ui/MsgForm.h"
#include "ui/TMForm.h"
#include "ui/TMainForm.h"

#include "support/TestSupport.h"

#include <chrono>
#include <memory>
#include <vector>

namespace orvanta::test {

class RunControlTest : public ::testing::Test {
protected:
    using Kind = ScriptedRunHost::Kind;

    RunControlTest() {
        // The window's frame and work panel, where the dialogs are placed.
        window.Bounds = {0, 0, 1000, 600};
        window.NonCtrlPanel.SetWidth(800);
        MainForm.Reset();
        MainForm.ResetRunControl();
        comet2::ResetSvcNoteKazu();
        MsgForm.FormCreate();
        host.onTick[static_cast<std::size_t>(HostTimer::uTimer)] = [this] { window.uTimerTimer(); };
        host.onTick[static_cast<std::size_t>(HostTimer::uIN_Timer)] = [] {
            MainForm.uIN_TimerTimer();
        };
        host.onTick[static_cast<std::size_t>(HostTimer::MsgTimer)] = [] {
            MsgForm.MsgTimerTimer();
        };
        MainForm.RunActions.assemble = [this] { Assemble(); };
        MainForm.RunActions.assembleAndStartAutoStep = [this] {
            Assemble();
            MainForm.SetRunStart();
            MainForm.StepClockKazu = 0;
            host.SetTimerEnabled(HostTimer::uTimer, true);
        };
        MainForm.RunActions.assembleAndRunFast = [this] { FastRun(false); };
        MainForm.RunActions.assembleAndRunFastWithRisk = [this] { FastRun(true); };
    }
    ~RunControlTest() override {
        MainForm.mm.reset();
        MainForm.RunActions = {};
        MainForm.ResetRunControl();
        MainForm.Reset();
        comet2::ResetSvcNoteKazu();
    }

    /// A new machine holding the program, as an assembly leaves it.
    void Assemble() {
        MainForm.mm.reset();
        MainForm.mm = std::make_unique<comet2>();
        for (std::size_t i = 0; i < words.size(); ++i)
            MainForm.mm->memory[i] = words[i];
        MainForm.mm->max_memory_inFile = static_cast<int>(words.size());
        MainForm.mm->DecodeAtPR(0);
        MainForm.AsmErrKazu = asmErrors;
        window.ErrorKazu = asmErrors;
    }

    void FastRun(bool fastest) {
        Assemble();
        if (asmErrors != 0)
            return;
        fastest ? MainForm.mm->RunJfWithRisk() : MainForm.mm->RunJf();
    }

    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.steady += std::chrono::milliseconds(tickMs);
            ASSERT_TRUE(host.FireTimer(HostTimer::uTimer)) << "tick " << i;
        }
    }
    void InTick() { ASSERT_TRUE(host.FireTimer(HostTimer::uIN_Timer)); }

    [[nodiscard]] bool TimerOn(HostTimer t) const { return host.IsTimerEnabled(t); }
    [[nodiscard]] std::vector<ScriptedRunHost::Call> Of(Kind kind) const {
        return host.CallsOf(kind);
    }
    [[nodiscard]] std::u16string LastCaption() const {
        const auto c = Of(Kind::Caption);
        return c.empty() ? std::u16string{} : c.back().text;
    }
    [[nodiscard]] int Mry(int address) const {
        return MainForm.mm->memory[static_cast<std::size_t>(address)];
    }
    /// The run commands a learner finds open when nothing runs.
    [[nodiscard]] bool IdleCommands() const {
        return window.RunAutoStepToolButton.Enabled() && window.AssembleToolButton.Enabled() &&
               window.RunFastToolButton.Enabled() && !window.RunOneStepToolButton.Enabled() &&
               !window.RunAutoStepAgainToolButton.Enabled() && !window.KExitToolButton.Enabled();
    }
    /// The run commands of a running auto step: pause and end, nothing that starts a run.
    [[nodiscard]] bool AutoStepCommands() const {
        return !window.RunAutoStepToolButton.Enabled() && !window.AssembleToolButton.Enabled() &&
               !window.RunFastToolButton.Enabled() && window.RunOneStepToolButton.Enabled() &&
               !window.RunAutoStepAgainToolButton.Enabled() && window.KExitToolButton.Enabled();
    }

    /// IN BUF,LEN then OUT BUF,LEN then RET: the SVC of IN at 9, BUF at 26, LEN at 282.
    static std::vector<int> InOutProgram() {
        std::vector<int> w{0x0000};
        for (const int svc : {0xBB01, 0x0002}) {
            const std::vector<int> group{0x7001, 0,   0x7002, 0,   0x1210, 26,
                                         0x1220, 282, 0xF000, svc, 0x7120, 0x7110};
            w.insert(w.end(), group.begin(), group.end());
        }
        w.push_back(0x8100);
        w.resize(283, 0);
        return w;
    }

    TMForm window;
    std::vector<int> words;
    int asmErrors = 0;
    int tickMs = 10;
    ScriptedRunHost host;
    FakeMainFormHost form; // English
    ScriptedClock clock;

private:
    ScopedService<RunHost> hostSlot_{host};
    ScopedService<MainFormHost> formSlot_{form};
    ScopedService<Clock> clockSlot_{clock};
};

} // namespace orvanta::test
