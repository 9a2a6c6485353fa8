// The assembly report: the findings of the five assembler objects gathered into the driver's
// list, the summary lines, the occasional clicking hint, the grids and the caption.

#include "CorrectScode/CorrectScode.h"
#include "TakePrgOut/TTakePrgOut.h"
#include "driver/AssembleDriver.h"
#include "driver/AssembleDriverTexts.h"
#include "foundation/AssemblerSettings.h"
#include "foundation/TBasicData.h"
#include "foundation/TLabelStore.h"
#include "foundation/TPrgTable.h"
#include "foundation/TimeVcl.h"
#include "platform/RandomSource.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>

namespace orvanta {

namespace rt = report_texts;

namespace {

/// The reporting objects, always in this order.
std::array<Tool *, 5> ReportingObjects() {
    // GetErrorKazuTotal counts over the same five objects. One added only there could stop a pass
    // with an error that the report never shows.
    return {&TakePrgOut, &CS, &BD, &LS, &PrgTable};
}

std::u16string TimingLine() {
    return u"(" + TimeVcl.GetTimeDiffStr("ReadFileTime") + u", " +
           TimeVcl.GetTimeDiffStr("AssembleTime") + std::u16string(rt::kTimingTail);
}

} // namespace

// Appends at most n lines from the front: n = 10 with 3 lines adds 3, and zero or a negative n
// adds none.
void AssembleDriver::AddMsgLines(const std::vector<std::u16string> &lines, int n) {
    const int count = std::min(n, static_cast<int>(lines.size()));
    for (int i = 0; i < count; ++i)
        MainMsgList.push_back(lines[static_cast<std::size_t>(i)]);
}

void AssembleDriver::AddAllMsgLines(const std::vector<std::u16string> &lines) {
    MainMsgList.insert(MainMsgList.end(), lines.begin(), lines.end());
}

void AssembleDriver::WriteMsgsToStrGrid(ReportGrid grid) const {
    Current<ReportView>().WriteLines(grid, MainMsgList);
}

// Moves the findings out of the objects: their counts and lists are empty afterwards, so
// GetErrorKazuTotal gives 0 until new errors are counted. From then on the result exists only in
// the driver's own counts and MainMsgList, which is why PassSteps saves ErrKazu before
// ResetForPass clears it.
int AssembleDriver::GatherMsgs() {
    const auto objects = ReportingObjects();
    ErrKazu = WarnKazu = NoteKazu = MemoKazu = 0;
    for (Tool *t : objects) {
        ErrKazu += t->ErrKazu;
        WarnKazu += t->WarnKazu;
        NoteKazu += t->NoteKazu;
        MemoKazu += t->MemoKazu;
        // Zeroed once added, or the next report would count the same findings again.
        t->ErrKazu = t->WarnKazu = t->NoteKazu = t->MemoKazu = 0;
    }
    Current<ReportView>().SetAsmCounts(ErrKazu, WarnKazu, NoteKazu, MemoKazu);
    // Drops the previous report, summary lines included. Callers therefore have to gather first
    // and add their own lines afterwards.
    MainMsgList.clear();
    // The main lines of all five objects come before any secondary line, so the limit below cannot
    // cut off a main line.
    for (Tool *t : objects)
        AddAllMsgLines(t->MainMsgList);
    // The limit applies to each object's secondary lines on its own.
    const int limit = BDG.GetMaxNoRefLabelWarnKazuAtDsp();
    for (Tool *t : objects) {
        // From 51 up the setting means no limit. With 50, each object adds up to 50 secondary
        // lines, so the five together can add 250; with 0 they add none.
        if (limit >= 51) {
            AddAllMsgLines(t->SubMsgList);
        } else {
            AddMsgLines(t->SubMsgList, limit);
        }
    }
    for (Tool *t : objects)
        t->MainMsgList.clear();
    for (Tool *t : objects)
        t->SubMsgList.clear();
    return 0;
}

// Kinds with a count of zero get no line. English puts the number after the text, Japanese before
// it. Errors are left to the callers, which word that line themselves.
void AssembleDriver::AddCountLines(Language lang) {
    const std::pair<int, const JaEn *> counts[] = {
        {WarnKazu, &rt::kWarnings}, {NoteKazu, &rt::kNotes}, {MemoKazu, &rt::kMemos}};
    for (const auto &[n, text] : counts) {
        if (n <= 0)
            continue;
        AddMsg(lang == Language::English ? std::u16string(text->Pick(lang)) + IntToU16(n)
                                         : IntToU16(n) + std::u16string(text->Pick(lang)));
    }
}

// Names the kinds that occurred, without their numbers: 2 warnings, no notes and 1 memo give the
// warning word, the memo word and the tail. With none of them the suffix stays empty, without the
// tail.
std::u16string AssembleDriver::StatusSuffix(Language lang) const {
    std::u16string suffix;
    if (WarnKazu > 0)
        suffix += rt::kWarnWord.Pick(lang);
    if (NoteKazu > 0)
        suffix += rt::kNoteWord.Pick(lang);
    if (MemoKazu > 0)
        suffix += rt::kMemoWord.Pick(lang);
    if (!suffix.empty())
        suffix += rt::kSuffixTail.Pick(lang);
    return suffix;
}

bool AssembleDriver::HintDue(int k, int cycle) {
    RandomSource &random = Current<RandomSource>();
    random.SeedFromTime();
    const int r = random.Next();
    // For a non-negative r the left side is 0 or 1, so a hint is possible only when k % cycle is 0
    // or 1. With cycle 15 these are reports 1, 15, 16, 30, 31 and so on; an even r suits 15 and
    // 30, an odd r the others.
    if (r % 2 != k % cycle)
        return false;
    (void)random.Next();
    return true;
}

// PassSteps shows this report at the start of every pass, before the reset, so it publishes what
// the previous pass left and must also cope with zero errors.
void AssembleDriver::DspAsmErrReportEng(const std::u16string & /*unused*/) {
    TimeVcl.SetAssembleEndTime();
    GatherMsgs();
    AddMsg(u"");
    // Only exactly 1 takes the singular text; 0 uses the plural one.
    AddMsg(IntToU16(ErrKazu) + std::u16string(ErrKazu == 1 ? rt::kOneErrorEng : rt::kErrorsEng));
    AddMsg(u"");
    AddCountLines(Language::English);
    AddMsg(std::u16string(rt::kCorrectAndAgain.en));
    AddMsg(TimingLine());
    // The counter goes up with each report, whether or not the hint appears, because HintDue works
    // on the report's number.
    if (HintDue(++ErrReportKazuEng, 15)) {
        AddMsg(u"");
        AddMsg(std::u16string(rt::kErrHint1.en));
        AddMsg(std::u16string(rt::kErrHint2.en));
    }
    ReportView &view = Current<ReportView>();
    view.SetMFormCaptionCASL2(u"", u"");
    WriteMsgsToStrGrid(ReportGrid::MsgErrorStrGrid);
    // Only an assembly without errors may claim success; otherwise the empty caption stays.
    if (ErrKazu == 0) {
        view.SetMFormCaptionCASL2(std::u16string(rt::kAssembled.en),
                                  StatusSuffix(Language::English));
    }
    // The same lines go to both grids; the error grid was filled before the caption was decided.
    WriteMsgsToStrGrid(ReportGrid::MsgStrGrid);
    view.ClearSelOfStrGrid(ReportGrid::MsgStrGrid);
}

// countText follows the number directly, so the count line reads head, number, countText.
void AssembleDriver::DspAsmErrReportJpn(const std::u16string &countText) {
    TimeVcl.SetAssembleEndTime();
    GatherMsgs();
    AddMsg(u"");
    AddMsg(std::u16string(rt::kErrCountHeadJpn) + IntToU16(ErrKazu) + countText);
    AddMsg(u"");
    AddCountLines(Language::Japanese);
    TimeVcl.SetAssembleEndTime();
    AddMsg(std::u16string(rt::kCorrectAndAgain.ja));
    AddMsg(TimingLine());
    // Counts separately from the English reports and with a cycle of 11, so the candidates are
    // reports 1, 11, 12, 22, 23 and so on.
    if (HintDue(++ErrReportKazuJpn, 11)) {
        AddMsg(u"");
        AddMsg(std::u16string(rt::kErrHint1.ja));
        AddMsg(std::u16string(rt::kErrHint2.ja));
    }
    ReportView &view = Current<ReportView>();
    view.SetMFormCaptionCASL2(u"", u"");
    WriteMsgsToStrGrid(ReportGrid::MsgErrorStrGrid);
    if (ErrKazu == 0) {
        view.SetMFormCaptionCASL2(std::u16string(rt::kAssembled.ja),
                                  StatusSuffix(Language::Japanese));
    }
    WriteMsgsToStrGrid(ReportGrid::MsgStrGrid);
    view.ClearSelOfStrGrid(ReportGrid::MsgStrGrid);
}

// Reached only once the gates of the pass have let it through, so it has no error line and leaves
// the error grid alone. The timings are missing too, because WriteSuccessLine shows them after the
// link.
void AssembleDriver::DspAsmOkReportEng(const std::u16string & /*unused*/) {
    TimeVcl.SetAssembleEndTime();
    GatherMsgs();
    AddMsg(u"");
    AddCountLines(Language::English);
    if (HintDue(++OkReportKazuEng, 15)) {
        // Both halves form a single line here, while the error report adds its two hints as
        // separate lines.
        AddMsg(std::u16string(rt::kOkHint1.en) + std::u16string(rt::kOkHint2.en));
    }
    ReportView &view = Current<ReportView>();
    view.SetMFormCaptionCASL2(u"", u"");
    view.SetMFormCaptionCASL2(std::u16string(rt::kAssembled.en), StatusSuffix(Language::English));
    WriteMsgsToStrGrid(ReportGrid::MsgStrGrid);
    view.ClearSelOfStrGrid(ReportGrid::MsgStrGrid);
}

void AssembleDriver::DspAsmOkReportJpn(const std::u16string & /*unused*/) {
    TimeVcl.SetAssembleEndTime();
    GatherMsgs();
    AddMsg(u"");
    AddCountLines(Language::Japanese);
    if (HintDue(++OkReportKazuJpn, 11)) {
        AddMsg(u"");
        AddMsg(std::u16string(rt::kOkHint1.ja) + std::u16string(rt::kOkHint2.ja));
    }
    ReportView &view = Current<ReportView>();
    view.SetMFormCaptionCASL2(u"", u"");
    view.SetMFormCaptionCASL2(std::u16string(rt::kAssembled.ja), StatusSuffix(Language::Japanese));
    WriteMsgsToStrGrid(ReportGrid::MsgStrGrid);
    view.ClearSelOfStrGrid(ReportGrid::MsgStrGrid);
}

// Takes the language from BDG, whereas DspAsmOkReport looks at engFlag_. PassSteps runs
// CopyLanguage before this call.
void AssembleDriver::DspAsmErrReport() {
    if (BDG.GetLang() == Language::English) {
        DspAsmErrReportEng(u"to be corrected. ");
    } else {
        DspAsmErrReportJpn(kErrCountJpn);
    }
}

// The texts passed below are ignored by both reports; what the user sees comes from report_texts.
void AssembleDriver::DspAsmOkReport() {
    if (engFlag_ == Language::English) {
        DspAsmOkReportEng(u"Successfully Assembled!");
    } else {
        DspAsmOkReportJpn(u"アセンブル完了");
    }
}

} // namespace orvanta
