#pragma once
// A clocked run of a source assembled in-process by the real driver, with the time machine's
// recorders installed and its power on: steps are made by One Step presses and by the control
// box's buttons, the way a learner would press them.

#include "RunControlFixture.h"

#include "support/EditorText.h"

#include "driver/AssembleDriver.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/PrepareSrcLines.h"
#include "platform/RandomSource.h"
#include "platform/SettingsFile.h"
#include "support/RecordingReportView.h"
#include "ui/TTMCtrlBoxForm.h"

#include <string>
#include <vector>

namespace orvanta::test {

class TimeMachineTest : public RunControlTest {
protected:
    TimeMachineTest() : savedSettings_(BDG), viewScope_(view), randomScope_(random) {
        BDG.SetLang(Language::English);
        InstallRunActions(MainForm);
        MainForm.InstallTimeMachine();
        MainForm.SetRBonFlag(1);
        MainForm.SetMaxRBKazu(1000);
        TMCtrlBoxForm.Hide();
        TMCtrlBoxForm.FormCreate();
    }
    ~TimeMachineTest() override {
        TMCtrlBoxForm.Hide();
        MainForm.RbHistory.clear();
        MainForm.SetMaxRBKazu(100);
        BDG = savedSettings_;
    }

    /// The editor holds these lines (UTF-8; fields separated by tabs or blanks).
    void Source(const std::vector<std::string> &text) {
        std::vector<std::u16string> lines;
        for (const auto &line : text)
            lines.push_back(Utf8ToU16(line));
        SetEditorLines(form, lines);
    }

    /// Assembles, starts the auto step and pauses it at the first instruction.
    void StartPaused() {
        window.RunAutoStepActionExecute();
        ASSERT_EQ(MainForm.AsmErrKazu, 0);
        ASSERT_NE(MainForm.mm, nullptr);
        window.RunOneStepActionExecute(); // the pause: no clock yet
    }
    /// n clocks by One Step presses.
    void Step(int n = 1) {
        for (int i = 0; i < n && MainForm.mm; ++i)
            window.RunOneStepActionExecute();
    }
    void Forwards(int n = 1) {
        for (int i = 0; i < n; ++i)
            TMCtrlBoxForm.TimeGoesForwardBitBtnClick();
    }
    void Backwards(int n = 1) {
        for (int i = 0; i < n; ++i)
            TMCtrlBoxForm.TimeGoesBackBitBtnClick();
    }
    [[nodiscard]] const comet2 &M() const { return *MainForm.mm; }
    [[nodiscard]] const std::deque<RbRecord> &History() const { return MainForm.RbHistory; }

    RecordingReportView view;
    ScriptedRandom random;

private:
    TAssemblerSettings savedSettings_;
    ScopedService<ReportView> viewScope_;
    ScopedService<RandomSource> randomScope_;
};

} // namespace orvanta::test
