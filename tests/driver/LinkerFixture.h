#pragma once
// One Assemble action over a source text with a scripted window, report view, run host, clock
// and random source: the machine it leaves, the address-to-line map and the stores are what the
// tests read. The settings and the main form are put back when the test ends.

#include "support/EditorText.h"
#include "support/TestSupport.h"

#include "Comet2/comet2.h"
#include "driver/AssembleDriver.h"
#include "foundation/AsmState.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/MemorySink.h"
#include "foundation/PrepareSrcLines.h"
#include "platform/Clock.h"
#include "platform/RandomSource.h"
#include "platform/ServiceSlot.h"
#include "support/FakeMainFormHost.h"
#include "support/RecordingReportView.h"
#include "support/ScriptedRunHost.h"
#include "ui/TMainForm.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanta::test {

class LinkerTest : public ::testing::Test {
protected:
    LinkerTest() : savedSettings_(BDG) {
        MainForm.Reset();
        form.lang = Language::English;
        BDG.SetLang(Language::English);
    }
    ~LinkerTest() override {
        // The machine reports to the window when it goes, so it goes while the services live.
        MainForm.mm.reset();
        SetMemorySink(nullptr);
        MainForm.Reset();
        BDG = savedSettings_;
    }

    /// The editor's lines of `text` (split at "\n") assembled by a new driver at load offset
    /// `offset`; the action's result. The driver's gathered counters stay in `counts`.
    int Assemble(std::u16string_view text, int offset = 0) {
        SetEditorLines(form, SplitEditorLines(text));
        form.binCodeOffset = offset;
        view.Clear();
        AssembleDriver driver;
        const int r = driver.Assemble();
        counts = {driver.ErrKazu, driver.WarnKazu, driver.NoteKazu, driver.MemoKazu};
        return r;
    }

    /// The loaded machine's memory from `from` on, `n` words.
    [[nodiscard]] static std::vector<int> Words(int from, int n) {
        std::vector<int> words;
        for (int a = from; a < from + n; ++a)
            words.push_back(MainForm.mm->GetMryVal(a));
        return words;
    }

    /// True when some report line holds `part`.
    [[nodiscard]] bool ReportHas(std::u16string_view part) const {
        for (const std::u16string &line : view.msgGridRows) {
            if (line.find(part) != std::u16string::npos)
                return true;
        }
        return false;
    }

    FakeMainFormHost form;
    RecordingReportView view;
    ScriptedRunHost runHost;
    ScriptedRandom random;
    ScriptedClock clock;
    std::vector<int> counts; ///< errors, warnings, notes, memos of the last report

private:
    TAssemblerSettings savedSettings_;
    ScopedService<MainFormHost> formSlot_{form};
    ScopedService<ReportView> viewSlot_{view};
    ScopedService<RunHost> runSlot_{runHost};
    ScopedService<RandomSource> randomSlot_{random};
    ScopedService<Clock> clockSlot_{clock};
};

} // namespace orvanta::test
