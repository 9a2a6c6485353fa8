#include "BatchApp.h"

#include "Comet2/comet2.h"
#include "driver/AssembleDriver.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/CToolVcl.h"
#include "foundation/PrepareSrcLines.h"
#include "foundation/TimeVcl.h"
#include "platform/MessageBox.h"
#include "platform/RandomSource.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/HeadlessMainFormHost.h"
#include "seams/HeadlessReportView.h"
#include "seams/HeadlessRunHost.h"
#include "ui/TMainForm.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace orvanta::batch {

namespace {

// Every box and dialog of the action, in the order they appeared; all are answered OK.
class BoxTexts : public MessageBox {
public:
    MsgBoxAnswer Show(const std::u16string &text, const std::u16string & /*caption*/,
                      MsgBoxKind /*kind*/, MsgBoxButtons buttons) override {
        texts.push_back(text);
        return buttons == MsgBoxButtons::YesNo || buttons == MsgBoxButtons::YesNoCancel
                   ? MsgBoxAnswer::Yes
                   : MsgBoxAnswer::Ok;
    }
    std::vector<std::u16string> texts;
};

// The window of the batch: boxes go to the box list, IN reads standard input, OUT prints;
// everything else goes nowhere.
class BatchRunHost : public HeadlessRunHost {
public:
    BatchRunHost(BoxTexts &boxes, const LineSource &input, const TextSink &outSink,
                 const TextSink &errSink)
        : boxes_(boxes), input_(input), outSink_(outSink), errSink_(errSink) {
        fastGate = kProductionFastGate;
        fastestGate = kProductionFastestGate;
    }
    void ShowPlainDialog(const std::u16string &text) override { boxes_.texts.push_back(text); }
    void ShowSystemBox(const std::u16string &text, const std::u16string & /*caption*/,
                       BoxIcon /*icon*/) override {
        boxes_.texts.push_back(text);
    }
    void ShowOwnedBox(const std::u16string &text, const std::u16string & /*caption*/,
                      BoxIcon /*icon*/) override {
        // The loop's stop box would name an Esc key nobody pressed; the batch's own line says
        // why the run ended.
        if (stepLimitHit && !stopBoxDropped_) {
            stopBoxDropped_ = true;
            return;
        }
        boxes_.texts.push_back(text);
    }
    std::u16string ShowInForm(const std::u16string & /*preset*/, int /*lang*/) override {
        std::optional<std::u16string> line = input_ ? input_() : std::nullopt;
        if (line)
            return std::move(*line);
        // The machine goes on with an empty input; without a word a program that waits for
        // more input would just spin until --max-steps.
        if (!inPastEndSaid_) {
            inPastEndSaid_ = true;
            if (errSink_)
                errSink_(kInPastEnd);
            else
                notices += kInPastEnd;
        }
        return {};
    }
    void ShowOutForm(const std::u16string &text) override {
        if (outSink_)
            outSink_(U16ToUtf8(text) + "\n");
        else
            out += U16ToUtf8(text) + "\n";
    }

    /// Ends the run after `steps` instructions, exactly: the gate pumps at every look (no
    /// interval), and each pump brings the next look forward to the pass after the last
    /// instruction allowed, where it stops the run as the Esc key would.
    void LimitSteps(std::int64_t steps) {
        maxSteps_ = steps;
        const auto first = static_cast<int>(std::min<std::int64_t>(steps + 1, INT_MAX));
        fastGate = EscGate{std::min(first, fastGate.passes), Clock::Duration{0}};
        fastestGate = EscGate{std::min(first, fastestGate.passes), Clock::Duration{0}};
        onPump = [this](int /*pump*/) { CheckSteps(); };
    }

    std::string out;
    std::string notices; ///< stderr lines of the run that no sink took
    bool stepLimitHit = false;

private:
    void CheckSteps() {
        const comet2 *m = MainForm.mm.get();
        if (m == nullptr)
            return;
        // ExecKazu counts the pass the gate is looking at, which has not run yet.
        const std::int64_t done = m->ExecKazu - 1;
        if (done >= maxSteps_) {
            MainForm.EscStopFlag = 1;
            stepLimitHit = true;
            return;
        }
        MainForm.ShortenEscCountdown(
            static_cast<int>(std::min<std::int64_t>(maxSteps_ - done, INT_MAX)));
    }

    std::int64_t maxSteps_ = 0;
    bool stopBoxDropped_ = false;
    bool inPastEndSaid_ = false;
    BoxTexts &boxes_;
    const LineSource &input_;
    const TextSink &outSink_;
    const TextSink &errSink_;
};

RegSnapshot Snapshot(const comet2 &m, std::optional<std::int64_t> steps) {
    RegSnapshot r;
    for (std::size_t n = 0; n < r.gr.size(); ++n)
        r.gr[n] = m.GR[n];
    r.pr = m.PR;
    r.sp = m.SP;
    r.of = m.OF;
    r.sf = m.SF;
    r.zf = m.ZF;
    r.steps = steps;
    return r;
}

// Column 1 of a grid from row 0 to its last non-empty row, a line each.
std::string GridText(const std::vector<std::u16string> &rows) {
    std::size_t last = rows.size();
    while (last > 0 && rows[last - 1].empty())
        --last;
    std::string text;
    for (std::size_t i = 0; i < last; ++i)
        text += U16ToUtf8(rows[i]) + "\n";
    return text;
}

} // namespace

BatchOutcome RunBatch(const BatchOptions &options, const std::vector<std::u16string> &lines,
                      const LineSource &input, const TextSink &outSink, const TextSink &errSink) {
    HeadlessMainFormHost host;
    host.lang = options.lang;
    host.binCodeOffset = options.offset;
    host.stackTopSP = 65535;
    host.fileName = Utf8ToU16(options.file);
    host.memoLines = lines;
    host.mslNtab = PrepareSrcLines(lines);
    HeadlessReportView view;
    ScriptedRandom random; // draws 0: no tip in the report
    BoxTexts boxes;
    BatchRunHost runHost(boxes, input, outSink, errSink);
    if (options.maxSteps)
        runHost.LimitSteps(*options.maxSteps);
    ScopedService<MainFormHost> hostScope(host);
    ScopedService<ReportView> viewScope(view);
    ScopedService<RandomSource> randomScope(random);
    ScopedService<MessageBox> boxScope(boxes);
    ScopedService<RunHost> runHostScope(runHost);

    const TAssemblerSettings savedSettings = BDG;
    BDG.SetLang(options.lang);
    ToolVcl.SetLang(options.lang);
    MainForm.Reset();
    MainForm.SetBinCodeOffsetItemIndex(options.offset / 5);
    MainForm.SetStackAreaOffsetItemIndex(0);

    int result = 0;
    {
        AssembleDriver driver;
        result = options.run ? driver.AssembleAndRunFastWithRisk() : driver.Assemble();
    }

    BatchOutcome outcome;
    const bool refused = result != 0;
    outcome.err =
        GridText(view.Rows(refused ? ReportGrid::MsgErrorStrGrid : ReportGrid::MsgStrGrid));
    // In the order of the action: the report of the assembly, then what the run said.
    outcome.err += runHost.notices;
    if (refused) {
        outcome.exit = BatchExit::Refused;
    } else if (const comet2 *m = MainForm.mm.get(); m != nullptr) {
        outcome.out = runHost.out;
        // A run the limit ended counts the pass it stopped at, which did not run.
        std::optional<std::int64_t> steps;
        if (options.run)
            steps = runHost.stepLimitHit ? *options.maxSteps : m->ExecKazu;
        if (options.regs)
            outcome.out += FormatRegs(Snapshot(*m, steps)) + "\n";
        if (options.dump)
            outcome.out += FormatDump(m->memory, options.dumpFrom, options.dumpTo);
        if (options.run && m->GetLastRunEnd() != comet2::RunEnd::End)
            outcome.exit = BatchExit::RunStopped;
    }
    // The machine says goodbye to the window while the batch's services are still installed.
    MainForm.mm.reset();
    for (const std::u16string &text : boxes.texts)
        outcome.err += U16ToUtf8(text) + "\n";
    if (runHost.stepLimitHit) {
        outcome.exit = BatchExit::StepLimit;
        outcome.err += "orvanta-batch: the run was ended after " +
                       std::to_string(*options.maxSteps) + " instructions (--max-steps)\n";
    }
    BDG = savedSettings;
    return outcome;
}

BatchOutcome BatchMain(const std::vector<std::string> &args, const SourceReader &readSource,
                       const LineSource &input, const TextSink &outSink, const TextSink &errSink) {
    const ParsedArgs parsed = ParseArgs(args);
    if (parsed.help)
        return {BatchExit::Ok, std::string(kUsage) + "\n", {}};
    if (!parsed.options)
        return {BatchExit::BadCommand, {}, parsed.error + "\n"};
    // The "Read File" span of the report starts when the file is opened, as in the window.
    (void)TimeVcl.SetReadFileStart();
    const SourceReadResult source = readSource(parsed.options->file);
    if (!source.Ok())
        return {BatchExit::BadCommand,
                {},
                "orvanta-batch: cannot read '" + parsed.options->file +
                    "': " + U16ToUtf8(SourceFileReason(source.error, parsed.options->lang)) + "\n"};
    return RunBatch(*parsed.options, source.lines, input, outSink, errSink);
}

} // namespace orvanta::batch
