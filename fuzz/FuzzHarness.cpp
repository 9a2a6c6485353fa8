#include "FuzzHarness.h"

#include "Comet2/comet2.h"
#include "driver/AssembleDriver.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/CToolVcl.h"
#include "foundation/PrepareSrcLines.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/RandomSource.h"
#include "platform/ServiceSlot.h"
#include "platform/SourceFile.h"
#include "platform/Text.h"
#include "seams/HeadlessMainFormHost.h"
#include "seams/HeadlessReportView.h"
#include "seams/HeadlessRunHost.h"
#include "ui/TMainForm.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace orvanta::fuzz {

namespace {

// Something no input may cause: the search records the input as a finding.
[[noreturn]] void Finding(const std::string &what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
    std::abort();
}

// True when one of the rows says something.
bool HasText(const std::vector<std::u16string> &rows) {
    for (const std::u16string &row : rows)
        if (!Trim(row).empty())
            return true;
    return false;
}

// The learner always reads why: a refused source names its errors in the error grid, an
// accepted one says so in the message grid.
void CheckReport(int result, const HeadlessReportView &view) {
    if (result != AssembleDriver::kPassOk && result != AssembleDriver::kPassRefused)
        Finding("the action returned " + std::to_string(result));
    if (result == AssembleDriver::kPassRefused) {
        if (!HasText(view.Rows(ReportGrid::MsgErrorStrGrid)))
            Finding("a refused source without any line in the error grid");
        if (view.asmCounts[0] < 1)
            Finding("a refused source that counts no error");
    } else if (!HasText(view.Rows(ReportGrid::MsgStrGrid))) {
        Finding("an accepted source without any line in the message grid");
    }
}

// Answers every box with OK (Yes for questions). A "cannot happen" box means the core reached a
// state it has no sound answer for: that is a finding, so the process stops there.
class FuzzBoxes : public MessageBox {
public:
    MsgBoxAnswer Show(const std::u16string &text, const std::u16string & /*caption*/,
                      MsgBoxKind kind, MsgBoxButtons buttons) override {
        if (kind == MsgBoxKind::InternalError)
            Finding("internal-error box: " + U16ToUtf8(text));
        return buttons == MsgBoxButtons::YesNo || buttons == MsgBoxButtons::YesNoCancel
                   ? MsgBoxAnswer::Yes
                   : MsgBoxAnswer::Ok;
    }
};

// The scripted window of a run: IN reads the input's lines, and the Esc key is pressed at a
// fixed pump so that an endless program ends.
class FuzzRunHost : public HeadlessRunHost {
public:
    explicit FuzzRunHost(std::vector<std::u16string> lines) : lines_(std::move(lines)) {
        fastGate = EscGate{kPassesPerPump, Clock::Duration{0}};
        fastestGate = EscGate{kPassesPerPump, Clock::Duration{0}};
        onPump = [](int pump) {
            if (pump >= kStopPump)
                MainForm.EscStopFlag = 1;
        };
    }
    std::u16string ShowInForm(const std::u16string & /*preset*/, Language /*lang*/) override {
        if (next_ >= lines_.size())
            return {};
        return lines_[next_++];
    }

private:
    std::vector<std::u16string> lines_;
    std::size_t next_ = 0;
};

// The source's lines as the window reads a file. Bytes it refuses as a file can still reach the
// editor through the clipboard, so the assembler meets them as replacement characters.
std::vector<std::u16string> EditorLines(std::string_view bytes) {
    SourceReadResult file = SourceFile::Decode(bytes);
    if (file.Ok())
        return std::move(file.lines);
    std::u16string pasted = Utf8ToU16(bytes);
    std::replace(pasted.begin(), pasted.end(), u'\0', u'\uFFFD');
    return SourceFile::Decode(U16ToUtf8(pasted)).lines;
}

int AssembleInput(const FuzzInput &in, bool run) {
    const std::vector<std::u16string> lines = EditorLines(in.source);
    HeadlessMainFormHost host;
    host.lang = in.lang;
    host.binCodeOffset = in.offset;
    host.stackTopSP = comet2::kStackTop;
    host.fileName = u"fuzz.casl";
    host.memoLines = lines;
    host.mslNtab = PrepareSrcLines(lines);
    HeadlessReportView view;
    ScriptedRandom random;
    ScriptedClock clock;
    FuzzBoxes boxes;
    FuzzRunHost runHost(in.inLines);
    ScopedService<MainFormHost> hostScope(host);
    ScopedService<ReportView> viewScope(view);
    ScopedService<RandomSource> randomScope(random);
    ScopedService<Clock> clockScope(clock);
    ScopedService<MessageBox> boxScope(boxes);
    ScopedService<RunHost> runHostScope(runHost);

    BDG.SetLang(in.lang);
    ToolVcl.SetLang(in.lang);
    MainForm.Reset();
    MainForm.SetBinCodeOffsetItemIndex(in.offset / 5);
    MainForm.SetStackAreaOffsetItemIndex(0);

    int result = 0;
    {
        AssembleDriver driver;
        result = run ? driver.AssembleAndRunFastWithRisk() : driver.Assemble();
    }
    CheckReport(result, view);
    // An accepted source is run, and every run ends for a reason the learner is told.
    if (run && result == AssembleDriver::kPassOk &&
        (MainForm.mm == nullptr || MainForm.mm->GetLastRunEnd() == comet2::RunEnd::None))
        Finding("an accepted source whose fastest run never ran or never ended");
    // The machine says goodbye to the window while this input's services are installed.
    MainForm.mm.reset();
    return result;
}

} // namespace

FuzzInput SplitInput(std::string_view bytes, bool withIn) {
    FuzzInput in;
    if (bytes.empty())
        return in;
    const auto flags = static_cast<unsigned char>(bytes.front());
    in.lang = (flags & 1u) != 0 ? Language::English : Language::Japanese;
    in.offset = (flags & 2u) != 0 ? 5 : 0;
    bytes.remove_prefix(1);
    in.source = bytes;
    if (!withIn)
        return in;
    const std::size_t sep = bytes.rfind(kInSeparator);
    if (sep == std::string_view::npos)
        return in;
    in.source = bytes.substr(0, sep);
    std::string_view rest = bytes.substr(sep + 1);
    while (!rest.empty()) {
        const std::size_t lf = rest.find('\n');
        in.inLines.push_back(Utf8ToU16(rest.substr(0, lf)));
        if (lf == std::string_view::npos)
            break;
        rest.remove_prefix(lf + 1);
    }
    return in;
}

int AssembleOnce(std::string_view bytes) {
    return AssembleInput(SplitInput(bytes, false), false);
}

int AssembleAndRunOnce(std::string_view bytes) {
    return AssembleInput(SplitInput(bytes, true), true);
}

} // namespace orvanta::fuzz
