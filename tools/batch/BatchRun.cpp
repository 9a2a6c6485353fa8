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
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orvanta::batch {

namespace {

// The window of the batch: every box and dialog is answered OK and said on stderr, IN reads
// standard input, OUT prints; everything else goes nowhere.
class BatchRunHost : public HeadlessRunHost, public MessageBox {
public:
    BatchRunHost(Language lang, const LineSource &input, const TextSink &outSink,
                 const TextSink &errSink, const WriteFault &outFault, const ReadFault &inFault,
                 const TimeCheck &timeCheck)
        : lang_(lang), input_(input), outSink_(outSink), errSink_(errSink), outFault_(outFault),
          inFault_(inFault), timeCheck_(timeCheck) {
        fastGate = kProductionFastGate;
        fastestGate = kProductionFastestGate;
        onPump = [this](int /*pump*/) { OnTimeCheck(); };
    }
    MsgBoxAnswer Show(const std::u16string &text, const std::u16string & /*caption*/,
                      MsgBoxKind /*kind*/, MsgBoxButtons buttons) override {
        SayBox(text);
        return buttons == MsgBoxButtons::YesNo || buttons == MsgBoxButtons::YesNoCancel
                   ? MsgBoxAnswer::Yes
                   : MsgBoxAnswer::Ok;
    }
    void ShowPlainDialog(const std::u16string &text) override { SayBox(text); }
    void ShowSystemBox(const std::u16string &text, const std::u16string & /*caption*/,
                       BoxIcon /*icon*/) override {
        SayBox(text);
    }
    void ShowOwnedBox(const std::u16string &text, const std::u16string & /*caption*/,
                      BoxIcon /*icon*/) override {
        // The loop's stop box would name an Esc key nobody pressed; the batch's own line says
        // why the run ended.
        if ((stepLimitHit || writeFault || readFault) && !stopBoxDropped_) {
            stopBoxDropped_ = true;
            return;
        }
        SayBox(text);
    }
    std::u16string ShowInForm(const std::u16string & /*preset*/, Language /*lang*/) override {
        std::optional<std::u16string> line = input_ ? input_() : std::nullopt;
        // Stdout is flushed before stdin is read: when that failed, nobody saw the prompt this
        // IN answers, and nothing was read for it.
        if (EndIfWriteFailed())
            return {};
        // A read that failed is not the end of the input: the program would go on with lines
        // that were never given, so it ends here as at a failed write, taking nothing (not even
        // the part of a line read before the failure).
        if (EndIfReadFailed())
            return {};
        std::u16string text;
        if (line) {
            // The machine keeps the head of a long line; the learner should know the rest
            // never reached the program.
            if (CutToWhatInKeeps(*line))
                SayOnce(inLineCutSaid_, InLineCutNote(lang_));
            text = std::move(*line);
        } else {
            // The machine goes on with an empty input; without a word a program that waits for
            // more input would just spin until --max-steps.
            SayOnce(inPastEndSaid_, InPastEndNote(lang_));
        }
        // A note on stderr flushes stdout first, which may fail there.
        EndIfWriteFailed();
        return text;
    }
    void ShowOutForm(const std::u16string &text) override {
        if (writeFault)
            return;
        if (!outSink_) {
            out += U16ToUtf8(text) + "\n";
            return;
        }
        outSink_(U16ToUtf8(text) + "\n");
        EndIfWriteFailed();
    }
    // The window shows its hint as a fast run starts: the report is complete then, and an
    // endless run would otherwise keep it back until its end.
    void DspAsmView(AsmView view, int /*value*/) override {
        if (view == AsmView::RunFastHintWindow && onRunStart)
            onRunStart();
    }

    /// Ends the run after `steps` instructions, exactly: the gate pumps at every look (no
    /// interval), and each pump brings the next look forward to the pass after the last
    /// instruction allowed, where it stops the run as the Esc key would.
    void LimitSteps(std::int64_t steps) {
        maxSteps_ = steps;
        const auto first = static_cast<int>(std::min<std::int64_t>(steps + 1, INT_MAX));
        fastGate = EscGate{std::min(first, fastGate.passes), Clock::Duration{0}};
        fastestGate = EscGate{std::min(first, fastestGate.passes), Clock::Duration{0}};
    }

    /// From now on each note and box goes to the stderr sink when it is said: the report, which
    /// comes first, has been said, and so is what was held back behind it.
    void SayFromNowOn() {
        if (!errSink_)
            return;
        sayingNow_ = true;
        if (!notices.empty())
            errSink_(std::exchange(notices, {}));
    }

    std::string out;
    std::string notices; ///< stderr lines of the action that no sink took, in their order
    bool stepLimitHit = false;
    std::optional<int> writeFault; ///< why stdout failed (errno), once it has
    std::optional<int> readFault;  ///< why stdin failed (errno), once it has
    std::function<void()> onRunStart;

private:
    // Once stdout has failed, nobody can see the run any more: it ends as the Esc key would end
    // it, before its next instruction, whatever look the step limit has set the gate for.
    bool EndIfWriteFailed() {
        if (!writeFault && outFault_)
            writeFault = outFault_();
        if (!writeFault)
            return false;
        EndBeforeNextInstruction();
        return true;
    }

    bool EndIfReadFailed() {
        if (!readFault && inFault_)
            readFault = inFault_();
        if (!readFault)
            return false;
        EndBeforeNextInstruction();
        return true;
    }

    static void EndBeforeNextInstruction() {
        MainForm.EscStopFlag = 1;
        MainForm.ShortenEscCountdown(1);
    }

    void SayOnce(bool &said, std::string_view note) {
        if (said)
            return;
        said = true;
        Say(note);
    }

    // A box raised during the run is said when it is raised, so that it stands among the OUT
    // texts where the program met it, and an endless run that is killed has still said it.
    void SayBox(const std::u16string &text) {
        Say(U16ToUtf8(text) + "\n");
        // Saying it flushed stdout first, which may have failed there.
        if (sayingNow_)
            EndIfWriteFailed();
    }

    void Say(std::string_view note) {
        if (sayingNow_)
            errSink_(note);
        else
            notices += note;
    }

    // The gate's look at the clock: the program's own check (a flush of stdout) first, whose
    // failure ends the run as a failed OUT does, before the step limit could speak.
    void OnTimeCheck() {
        if (timeCheck_) {
            timeCheck_();
            if (EndIfWriteFailed())
                return;
        }
        if (maxSteps_ > 0)
            CheckSteps();
    }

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

    Language lang_;
    std::int64_t maxSteps_ = 0;
    bool sayingNow_ = false;
    bool stopBoxDropped_ = false;
    bool inPastEndSaid_ = false;
    bool inLineCutSaid_ = false;
    const LineSource &input_;
    const TextSink &outSink_;
    const TextSink &errSink_;
    const WriteFault &outFault_;
    const ReadFault &inFault_;
    const TimeCheck &timeCheck_;
};

static_assert(comet2::kInOutMaxMozi == 256, "kInLineCut names the machine's IN limit");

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

bool CutToWhatInKeeps(std::u16string &line) {
    auto keep = static_cast<std::size_t>(comet2::kInOutMaxMozi);
    if (line.size() <= keep)
        return false;
    // A character of two units stays whole: its first half alone would print as U+FFFD.
    if (IsSurrogatePairAt(line, keep - 1))
        --keep;
    line.resize(keep);
    return true;
}

BatchOutcome RunBatch(const BatchOptions &options, const std::vector<std::u16string> &lines,
                      const LineSource &input, const TextSink &outSink, const TextSink &errSink,
                      const WriteFault &outFault, const ReadFault &inFault,
                      const TimeCheck &timeCheck) {
    HeadlessMainFormHost host;
    host.lang = options.lang;
    host.binCodeOffset = options.offset;
    host.stackTopSP = comet2::kStackTop;
    host.fileName = Utf8ToU16(options.file);
    host.memoLines = lines;
    host.mslNtab = PrepareSrcLines(lines);
    HeadlessReportView view;
    ScriptedRandom random; // draws 0: no tip in the report
    BatchRunHost runHost(options.lang, input, outSink, errSink, outFault, inFault, timeCheck);
    if (options.maxSteps)
        runHost.LimitSteps(*options.maxSteps);
    // A run that never ends must not keep back the report, which may hold the very warning
    // that explains why it never ends.
    bool reportSaid = false;
    if (errSink)
        runHost.onRunStart = [&] {
            errSink(GridText(view.Rows(ReportGrid::MsgStrGrid)));
            reportSaid = true;
            runHost.SayFromNowOn();
        };
    ScopedService<MainFormHost> hostScope(host);
    ScopedService<ReportView> viewScope(view);
    ScopedService<RandomSource> randomScope(random);
    ScopedService<MessageBox> boxScope(runHost);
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
    outcome.lang = options.lang;
    const bool refused = result != 0;
    // In the order of the action: the report of the assembly, then what the run said.
    if (!reportSaid)
        outcome.err =
            GridText(view.Rows(refused ? ReportGrid::MsgErrorStrGrid : ReportGrid::MsgStrGrid));
    if (refused) {
        outcome.exit = BatchExit::Refused;
    } else if (const comet2 *m = MainForm.mm.get(); m != nullptr) {
        outcome.out = runHost.out;
        // The machine counts the instructions it carried out, also in a run the gate ended
        // (the step limit, a failed write).
        std::optional<std::int64_t> steps;
        if (options.run)
            steps = m->ExecKazu;
        if (options.regs)
            outcome.out += FormatRegs(Snapshot(*m, steps)) + "\n";
        if (options.dump)
            outcome.out += FormatDump(m->memory, options.dumpFrom, options.dumpTo);
        if (options.run && m->GetLastRunEnd() != comet2::RunEnd::End)
            outcome.exit = BatchExit::RunStopped;
    }
    // The machine says goodbye to the window while the batch's services are still installed.
    MainForm.mm.reset();
    outcome.err += runHost.notices;
    if (runHost.stepLimitHit) {
        outcome.exit = BatchExit::StepLimit;
        outcome.err += StepLimitLine(*options.maxSteps, options.lang);
    }
    if (runHost.readFault) {
        outcome.exit = BatchExit::ReadFailed;
        outcome.err += ReadFailedLine(*runHost.readFault, options.lang);
    }
    if (runHost.writeFault) {
        outcome.exit = BatchExit::WriteFailed;
        outcome.err += WriteFailedLine(*runHost.writeFault, options.lang);
    }
    BDG = savedSettings;
    return outcome;
}

BatchOutcome BatchMain(const std::vector<std::string> &args, const SourceReader &readSource,
                       const LineSource &input, const TextSink &outSink, const TextSink &errSink,
                       const WriteFault &outFault, const ReadFault &inFault,
                       const TimeCheck &timeCheck) {
    const ParsedArgs parsed = ParseArgs(args);
    if (parsed.help)
        return {BatchExit::Ok, HelpText(parsed.lang), {}, parsed.lang};
    if (parsed.version)
        return {BatchExit::Ok, VersionLine() + "\n", {}, parsed.lang};
    if (!parsed.options)
        return {BatchExit::BadCommand, {}, parsed.error + "\n", parsed.lang};
    // The "Read File" span of the report starts when the file is opened, as in the window.
    (void)TimeVcl.SetReadFileStart();
    const SourceReadResult source = readSource(parsed.options->file);
    if (!source.Ok())
        return {BatchExit::BadCommand,
                {},
                CannotReadLine(parsed.options->file, source.error, parsed.lang) + "\n",
                parsed.lang};
    return RunBatch(*parsed.options, source.lines, input, outSink, errSink, outFault, inFault,
                    timeCheck);
}

} // namespace orvanta::batch
