#pragma once
// A machine made the way an assembly action makes it, with a scripted window: the run host
// records what the learner would see, the host values stand where the test puts them.

#include "Comet2/comet2.h"
#include "RunResultText.h"
#include "platform/ServiceSlot.h"
#include "support/FakeMainFormHost.h"
#include "support/ScriptedRunHost.h"
#include "ui/TMainForm.h"

#include "support/TestSupport.h"

#include <memory>

namespace orvanta::test {

class MachineTest : public ::testing::Test {
protected:
    MachineTest() {
        MainForm.Reset();
        MainForm.ResetMachineSettings();
    }
    ~MachineTest() override {
        // The machine reports to the window when it goes, so it goes while the host is here.
        MainForm.mm.reset();
        MainForm.Reset();
    }

    /// Replaces the machine, as every assembly action does.
    comet2 &Make() {
        MainForm.mm.reset();
        MainForm.mm = std::make_unique<comet2>();
        return *MainForm.mm;
    }

    ScriptedRunHost host;
    FakeMainFormHost form; // English unless a test says otherwise

private:
    ScopedService<RunHost> hostSlot_{host};
    ScopedService<MainFormHost> formSlot_{form};
};

} // namespace orvanta::test
