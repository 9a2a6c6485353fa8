#pragma once
// A main window without widgets for the actions: scripted window values, run host, clock and
// random source, a recording report view; the machine and the settings are put back afterwards.

#include "support/EditorText.h"
#include "support/TestSupport.h"

#include "Comet2/comet2.h"
#include "driver/AssembleDriver.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/PrepareSrcLines.h"
#include "foundation/TimeVcl.h"
#include "platform/Clock.h"
#include "platform/RandomSource.h"
#include "platform/ServiceSlot.h"
#include "support/FakeMainFormHost.h"
#include "support/RecordingReportView.h"
#include "support/ScriptedRunHost.h"
#include "ui/TMainForm.h"

#include <string>
#include <vector>

namespace orvanta::test {

class DriverTest : public ::testing::Test {
protected:
    DriverTest()
        : savedSettings_(BDG), savedTime_(TimeVcl), hostScope_(host), viewScope_(view),
          runHostScope_(runHost), randomScope_(random), clockScope_(clock) {
        MainForm.Reset(); // the window's choices go to this host
        host.lang = Language::English;
        BDG.SetLang(Language::English);
        AssembleDriver::ErrReportKazuEng = AssembleDriver::ErrReportKazuJpn = 0;
        AssembleDriver::OkReportKazuEng = AssembleDriver::OkReportKazuJpn = 0;
    }
    ~DriverTest() override {
        MainForm.mm.reset();
        MainForm.Reset();
        TimeVcl = savedTime_;
        BDG = savedSettings_;
    }

    /// The editor holds `text` (lines split at '\n'), prepared as the Assemble command does.
    void SetSource(std::u16string_view text) { SetEditorLines(host, SplitEditorLines(text)); }

    /// Load offset 0, 5 or 10, as the window's choice sets it.
    void SetOffset(int offset) { MainForm.SetBinCodeOffsetItemIndex(offset / 5); }

    [[nodiscard]] std::vector<int> MemoryWords(int from, int to) const {
        std::vector<int> words;
        for (int a = from; a <= to; ++a)
            words.push_back(MainForm.mm->GetMryVal(a) & 0xFFFF);
        return words;
    }

    [[nodiscard]] bool HasView(AsmView v) const {
        for (const auto &[shown, value] : runHost.AsmViews())
            if (shown == v)
                return true;
        return false;
    }

    FakeMainFormHost host;
    RecordingReportView view;
    ScriptedRunHost runHost;
    ScriptedRandom random;
    ScriptedClock clock;

private:
    TAssemblerSettings savedSettings_;
    TTimeVcl savedTime_;
    ScopedService<MainFormHost> hostScope_;
    ScopedService<ReportView> viewScope_;
    ScopedService<RunHost> runHostScope_;
    ScopedService<RandomSource> randomScope_;
    ScopedService<Clock> clockScope_;
};

/// The single-program sample: three instructions on two constants and a result cell.
inline constexpr std::u16string_view kSingle = u"MAIN\tSTART\n\tLD\tGR1,A\n\tADDA\tGR1,B\n"
                                               u"\tST\tGR1,C\n\tRET\nA\tDC\t5\nB\tDC\t7\n"
                                               u"C\tDS\t1\n\tEND";

} // namespace orvanta::test
