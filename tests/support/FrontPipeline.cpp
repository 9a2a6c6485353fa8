/*
 * Runs the front half of the assembler over a source text, without the real window, and records
 * where it stopped. RunLines loads the lines into the fake host, resets the global tools, reads
 * the lines in, finds the START ... END frames and takes the programs through RunProgram one by
 * one. After each piece of work Step adds up the error counts of the tools and ends the pass at
 * the first error. The tools are globals shared with other tests, so a pass begins with a reset
 * and the destructor puts the saved BDG back.
 */
#include "support/FrontPipeline.h"
#include "support/EditorText.h"
#include "support/ProgramFrames.h"

#include "CorrectScode/CorrectScode.h"
#include "TakePrgOut/FileIn.h"
#include "TakePrgOut/TTakePrgOut.h"
#include "driver/AssembleDriver.h"
#include "foundation/AppInfo.h"
#include "foundation/DbgHook.h"
#include "foundation/PrepareSrcLines.h"
#include "foundation/TBasicData.h"
#include "foundation/TLabelStore.h"
#include "foundation/TPrgTable.h"

#include <array>
#include <utility>

namespace orvanta::test {

namespace {

constexpr int kMaxPrograms = 6;

// The tools whose error counts Step adds up; an error counted in any other object does not stop
// the pass.
std::array<Tool *, 5> Objects() {
    return {&TakePrgOut, &CS, &BD, &LS, &PrgTable};
}

/// The op-code field of a row as the frame checks see it: after the first blank, up to the
/// next.
std::u16string_view OpField(std::u16string_view row) {
    // "MAIN START" gives "START", and " END" gives "END", as its label is empty. A row without a
    // blank gives an empty field, and so do two blanks in a row.
    const std::size_t blank = row.find(u' ');
    if (blank == std::u16string_view::npos)
        return {};
    const std::u16string_view rest = row.substr(blank + 1);
    return rest.substr(0, rest.find(u' '));
}

void ResetForPass() {
    BD.Reset();
    TakePrgOut.Reset();
    CS.Reset();
    AppInfo.ClearSpecMsgKazu();
    BDG.Reset();
    PrgTable.Reset();
    DbgHook.Reset();
    LS.Reset();
    // The qualified call runs the base class's Reset, whatever the derived class overrides; the
    // calls above ran the tools' own.
    for (Tool *t : std::initializer_list<Tool *>{&LS, &PrgTable})
        t->Tool::Reset();
}

} // namespace

FrontPipeline::FrontPipeline(bool english)
    : savedSettings_(BDG), hostScope_(host), viewScope_(view), randomScope_(random),
      clockScope_(clock) {
    host.lang = english ? Language::English : Language::Japanese;
    // BDG was copied by the initializers before this change, so the copy still has the earlier
    // language.
    BDG.SetLang(host.lang);
}

FrontPipeline::~FrontPipeline() {
    // The body runs before the members are destroyed, so the fake services are still installed
    // here.
    BDG = savedSettings_;
}

std::vector<std::u16string> FrontPipeline::Lines(std::u16string_view text) {
    return SplitEditorLines(text);
}

int FrontPipeline::Run(std::u16string_view text, Road road) {
    return RunLines(Lines(text), road);
}

int FrontPipeline::RunLines(const std::vector<std::u16string> &editorLines, Road road) {
    view.Clear();
    stoppedAt_.clear();
    host.memoLines = editorLines;
    // Only the Assemble road expands tabs; any other road hands the lines on as they were typed.
    host.mslNtab = road == Road::Assemble ? PrepareSrcLines(editorLines) : editorLines;
    host.FileInGuard = 0;

    ResetForPass();
    // The && chain keeps a later step from running on the data of a failed one.
    bool passed = Step("FileIn", FileIn(TakePrgOut, BD)) &&
                  Step("CopyLinesToBD", TakePrgOut.CopyLinesToBD(BD)) && FindFrames();
    for (int i = 0; passed && i < BD.PeekPrgKazuInFile(); ++i)
        passed = RunProgram(i);
    if (passed)
        BD.SetAllPrgNames();
    // Called after a failure too, since the error report is made there.
    Finish(passed);
    return passed ? kOk : kErrors;
}

std::vector<std::u16string> FrontPipeline::Findings() const {
    std::vector<std::u16string> lines;
    for (const std::u16string &line : Report()) {
        // The findings are the report's lines up to its first empty one.
        if (line.empty())
            break;
        lines.push_back(line);
    }
    return lines;
}

bool FrontPipeline::Step(const char *step, int result) {
    int total = 0;
    // The counts are running totals, so one error anywhere fails every later Step of the pass as
    // well.
    for (const Tool *t : Objects())
        total += t->ErrKazu;
    errorTotal_ = total;
    const bool goOn = total == 0 && result == 0;
    // Only the first failure gives its name; later ones leave it alone.
    if (!goOn && stoppedAt_.empty())
        stoppedAt_ = step;
    return goOn;
}

// Pairs each START with the next END by line index from 0: START at 0 and 5 with END at 4 and 9
// gives (0, 4) and (5, 9). A second START before an END, or an END without a START, fails the
// test.
bool FrontPipeline::FindFrames() {
    std::vector<std::pair<int, int>> frames;
    int start = -1;
    for (int k = 0; k < BD.GetLineKazu(); ++k) {
        const std::u16string_view op = OpField(BD.GetPSc4(k));
        if (op == u"START" && start < 0) {
            start = k;
        } else if (op == u"END" && start >= 0) {
            frames.emplace_back(start, k);
            start = -1;
        } else if (op == u"START" || op == u"END") {
            ADD_FAILURE() << "FrontPipeline: START and END out of order at line " << k + 1;
            stoppedAt_ = "frames";
            return false;
        }
    }
    const int n = static_cast<int>(frames.size());
    // A start still set here means the last START never met its END.
    if (start >= 0 || n == 0 || n > kMaxPrograms) {
        ADD_FAILURE() << "FrontPipeline: the text needs one to six START ... END frames";
        stoppedAt_ = "frames";
        return false;
    }
    SetProgramFrames(frames);
    for (int i = 0; i < n; ++i)
        PrgTable.SetRecordEndLine(i, frames[static_cast<std::size_t>(i)].second);
    BDG.SetFirstPrgInUse();
    return Step("frames");
}

bool FrontPipeline::RunProgram(int i) {
    CS.ClearDcWork();
    CS.ClearLiteMryVals();
    BD.SetPrgNrAtPresent(i);
    CS.SetPrgNrAtPresent(i);
    CS.SetStartEndLineFromBD(i);

    // The code ends at the first DC or DS line, else at END.
    const int s = CS.GetStartLine(i);
    const int e = CS.GetEndLine(i);
    // With START at 0, DC at 5 and END at 8 this becomes 5; without DC or DS it stays 8.
    int ret = e;
    for (int k = s + 1; k < e; ++k) {
        const std::u16string_view op = OpField(BD.GetPSc4(k));
        if (op == u"DC" || op == u"DS") {
            ret = k;
            break;
        }
    }
    // Both tools must get the same line; note that they take the two arguments in opposite order.
    CS.SetDefLine(ret, i);
    BD.SetDefLine(i, ret);
    if (!Step("code end"))
        return false;

    CS.EditLiteralAndSharp(i, BD);
    if (!Step("EditLiteralAndSharp"))
        return false;
    BD.CopySrcLinesOfPrg(i);
    if (!Step("CopySrcLinesOfPrg"))
        return false;
    CS.CutComments(i, BD);
    if (!Step("CutComments"))
        return false;
    if (!Step("CkLabel", CS.CkLabel(i)))
        return false;
    if (!Step("CkLabelDouble", CS.CkLabelDouble(i)))
        return false;
    // Labels are copied only after the checks for bad and double labels have passed; the program's
    // name is then set from them.
    BD.CopyAllLabelsFromCS();
    BD.SetPrgNameFromLabel(i);
    if (!Step("label copies"))
        return false;
    CS.CkOpCodeField(i, BD);
    if (!Step("CkOpCodeField"))
        return false;
    CS.CkNopSemiColonError(i);
    if (!Step("CkNopSemiColonError"))
        return false;
    CS.CkLiteral(i); // its result is not read: the gate decides
    if (!Step("CkLiteral"))
        return false;
    CS.EditOprndField(i, BD);
    if (!Step("EditOprndField"))
        return false;
    CS.ExtractOprndField(i, BD);
    if (!Step("ExtractOprndField"))
        return false;
    CS.CkLiteralMoziConsts(i);
    if (!Step("CkLiteralMoziConsts"))
        return false;
    // Steps added by a test get the program's index and pass the same gate.
    for (const auto &step : stepsAfterSplit) {
        step(i);
        if (!Step("a step after the split"))
            return false;
    }
    return true;
}

void FrontPipeline::Finish(bool ok) {
    if (!reportAtEnd)
        return;
    // The hints of the report come every so many reports; from a fresh count they stay away.
    AssembleDriver::ErrReportKazuEng = AssembleDriver::ErrReportKazuJpn = 0;
    AssembleDriver::OkReportKazuEng = AssembleDriver::OkReportKazuJpn = 0;
    AssembleDriver driver;
    if (ok) {
        driver.DspAsmOkReport();
    } else {
        driver.DspAsmErrReport();
    }
}

} // namespace orvanta::test
