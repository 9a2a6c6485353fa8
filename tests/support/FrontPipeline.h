#pragma once
// The front of one assembly pass as a test harness: editor text → prepared lines → the pass
// resets → file reading → the line copy into BD → a START/END finder in place of the frame
// checks → per program the line edits, label checks, op-code step and operand split, each
// followed by the error gate → the assembly report. Later steps plug in through
// `stepsAfterSplit`; the report is read from the recording view.

#include "support/TestSupport.h"

#include "foundation/AssemblerSettings.h"
#include "platform/Clock.h"
#include "platform/RandomSource.h"
#include "platform/ServiceSlot.h"
#include "support/FakeMainFormHost.h"
#include "support/RecordingReportView.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::test {

class FrontPipeline {
public:
    /// How the text reaches file reading: prepared (the Assemble action) or as typed (the
    /// window's first paint).
    enum class Road { Assemble, FirstPaint };
    static constexpr int kOk = 0;
    static constexpr int kErrors = 5656;

    /// Installs a scripted window, report view, random source and clock; the window, the
    /// settings and the stores speak English or Japanese. The settings are restored at the end.
    explicit FrontPipeline(bool english = true);
    ~FrontPipeline();
    FrontPipeline(const FrontPipeline &) = delete;
    FrontPipeline &operator=(const FrontPipeline &) = delete;

    /// The editor's lines of a text, split at each "\n".
    [[nodiscard]] static std::vector<std::u16string> Lines(std::u16string_view text);

    /// One pass over the text; kOk when no step left an error, else kErrors. The report (error
    /// or success) is in Report() afterwards, and the stores keep their tables.
    int Run(std::u16string_view text, Road road = Road::Assemble);
    int RunLines(const std::vector<std::u16string> &editorLines, Road road = Road::Assemble);

    /// The message grid as the report left it.
    [[nodiscard]] const std::vector<std::u16string> &Report() const { return view.msgGridRows; }
    /// The report's findings: its lines up to the first empty line (the summary follows it).
    [[nodiscard]] std::vector<std::u16string> Findings() const;
    /// The error total of the five assembler objects when the pass ended (the report clears
    /// the counters it gathers).
    [[nodiscard]] int ErrorTotal() const { return errorTotal_; }
    /// The step after which the gate stopped the pass ("" when it ran through).
    [[nodiscard]] const std::string &StoppedAt() const { return stoppedAt_; }

    /// Per-program steps after the operand split, in order; each gets the program number and
    /// is followed by the error gate. Later issues put their stand-ins here.
    std::vector<std::function<void(int)>> stepsAfterSplit;
    /// False: the pass ends without a report, counters and message lists stay in the stores.
    bool reportAtEnd = true;

    FakeMainFormHost host;
    RecordingReportView view;
    ScriptedRandom random;
    ScriptedClock clock;

private:
    /// The error gate after a step: on when no object holds an error and the step's result
    /// is 0; otherwise the step is remembered.
    bool Step(const char *step, int result = 0);
    bool FindFrames();
    bool RunProgram(int i);
    void Finish(bool ok);

    TAssemblerSettings savedSettings_;
    ScopedService<MainFormHost> hostScope_;
    ScopedService<ReportView> viewScope_;
    ScopedService<RandomSource> randomScope_;
    ScopedService<Clock> clockScope_;
    int errorTotal_ = 0;
    std::string stoppedAt_;
};

} // namespace orvanta::test
