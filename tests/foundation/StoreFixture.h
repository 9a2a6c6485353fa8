#pragma once
// A clean set of assembler stores for one test: every store reset, scripted window values, a
// recording report view, a memory array behind the fix-ups, a scripted clock and random source.
// The settings are restored when the test ends.

#include "support/ProgramFrames.h"
#include "support/TestSupport.h"

#include "CorrectScode/CorrectScode.h"
#include "TakePrgOut/TTakePrgOut.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/MemorySink.h"
#include "foundation/TBasicData.h"
#include "foundation/TLabelStore.h"
#include "foundation/TPrgTable.h"
#include "platform/Clock.h"
#include "platform/RandomSource.h"
#include "platform/ServiceSlot.h"
#include "support/FakeMainFormHost.h"
#include "support/RecordingReportView.h"

#include <array>
#include <string>
#include <vector>

namespace orvanta::test {

/// Machine memory as a plain array.
class ArrayMemory : public MemorySink {
public:
    void SetMryVal(int value, int address) override {
        cells[static_cast<std::size_t>(address)] = value;
    }
    std::array<int, kLastAddress + 1> cells{};
};

/// One source line as the line tables hold it after decomposition.
struct Line {
    std::u16string label = {};
    std::u16string op = {};
    std::u16string oprnd1 = {};
    std::u16string oprnd2 = {};
};

class StoreTest : public ::testing::Test {
protected:
    StoreTest()
        : savedSettings_(BDG), hostScope_(host), viewScope_(view), randomScope_(random),
          clockScope_(clock) {
        SetMemorySink(&memory);
        ResetStores();
    }
    ~StoreTest() override {
        SetMemorySink(nullptr);
        BDG = savedSettings_;
    }

    /// Every store as at the start of a pass, counters and lists included.
    static void ResetStores() {
        BD.Reset();
        TakePrgOut.Reset();
        CS.Reset();
        LS.Reset();
        PrgTable.Reset();
        for (Tool *t : std::initializer_list<Tool *>{&LS, &PrgTable})
            t->Tool::Reset();
    }

    /// Programs with their START and END lines, in every store that keeps the frames.
    static void SetFrames(const std::vector<std::pair<int, int>> &frames) {
        SetProgramFrames(frames);
    }

    /// Lines from line 0 on, into CS's label, op-code and operand tables.
    static void SetLines(const std::vector<Line> &lines) {
        for (int n = 0; n < static_cast<int>(lines.size()); ++n) {
            const Line &l = lines[static_cast<std::size_t>(n)];
            CS.SetLabelStr(n, l.label);
            CS.SetOpCodeStr(n, l.op);
            CS.SetOprndStr(n, 1, l.oprnd1);
            CS.SetOprndStr(n, 2, l.oprnd2);
        }
    }

    FakeMainFormHost host;
    RecordingReportView view;
    ScriptedRandom random;
    ScriptedClock clock;
    ArrayMemory memory;

private:
    TAssemblerSettings savedSettings_;
    ScopedService<MainFormHost> hostScope_;
    ScopedService<ReportView> viewScope_;
    ScopedService<RandomSource> randomScope_;
    ScopedService<Clock> clockScope_;
};

} // namespace orvanta::test
