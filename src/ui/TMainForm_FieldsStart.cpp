// The controller's part of the window's start-up and shutdown: its making and release, the
// start lists, the creation steps and the defaults they set.
#include "ui/TMainForm.h"

#include "Comet2/comet2.h"
#include "dialogs/RecentFiles.h"
#include "foundation/MoziTool.h"
#include "platform/ServiceSlot.h"
#include "seams/HeadlessRunHost.h"
#include "ui/TMForm.h"
#include "ui/TMFormTexts.h"

namespace orvanta {

namespace texts = mform_texts;

namespace {

constexpr int kTopStackPointer = comet2::kStackTop;

} // namespace

void TMainForm::Construct() {
    Reset();
    AsmErrKazu = 0;
    InMacroText.clear();
    MFormRunMode = form_run_mode::kIdle;
    InPastFlag = 0;
    CaptionText.clear();
    LastFileName.clear();
    FileNameMF.clear();
    PrevMaxMemoryInFile = MaxMemoryInFile = 0;
    FlagPair1980 = {0, 1};
    EditPanelWidth = 440;
    DspStyleFlag = 3;
    MemoColorFlag = 2;
    MaxRBKazu = 100;
    FlagDsp2505 = 0;
    WarningKazu = NoteKazu = MemoKazu = 0;
    LineStartIndex.fill(0);
    LineCodeLen.fill(0);
    LineBlankLen.fill(0);
    MryDspStyle = 0;
    FileInGuard = 0;
    MaxItemNr = kMaxItemNrLimit;
    DSShokikaIndex = 0;
    DSShokikaEditData = ShokikaEditData(0);
    MoziKazuOrientedFindFlag = {0, 1};
    SelectedSelMode = 1;
    BreakPointRow = -1;
    Alive = true;
}

void TMainForm::Destruct() {
    {
        // The machine reports its end to the window and may even show the stack box; the window
        // is going, so its reports go nowhere.
        HeadlessRunHost nowhere;
        ScopedService<RunHost> quiet(nowhere);
        mm.reset();
    }
    TpoLineList.reset();
    BdLineList.reset();
    DspLineList.reset();
    MergedLineList.reset();
    mergedFrom_.clear();
    FifthLineList.reset();
    Mozi.reset();
    CaptionText.clear();
    LastFileName.clear();
    InMacroText.clear();
    ClearRbHistory();
    Alive = false;
}

void TMainForm::MakeStartLists() {
    Mozi = std::make_unique<MoziTool>();
    TpoLineList = std::make_unique<LineList>();
    BdLineList = std::make_unique<LineList>();
    DspLineList = std::make_unique<LineList>();
    MergedLineList = std::make_unique<LineList>();
    FifthLineList = std::make_unique<LineList>();
    SetMoziKazuOrientedFindFlag(1);
    if (MForm != nullptr)
        MForm->Memo.SetLeftMargin(1);
    ClearRbHistory();
}

void TMainForm::FormCreate() {
    SetFlagPair1980(1);
    mm.reset();
    InitFields();
    SetSplittersAtStart();
    StopTimersAtStart();
    ReadSettingsAtIniFile();
    // The last file first in the recent list, which fills the open button's drop-down.
    SettingsMoments().emplace_back(u"S3");
    ReadWriteRecentFileAtIniFile(*this, LastFileName);
    SetFlagDsp2505(0);
    MenuButtonItemEnabler(u'i', u"FormCreate();");
    SetGridCellRects();
}

void TMainForm::InitFields() {
    if (MForm != nullptr) {
        MForm->uTimer.SetEnabled(false);
        MForm->uIN_Timer.SetEnabled(false);
    }
    ResetMinStackPointer(kTopStackPointer);
    SetLastMinStackPointer(kTopStackPointer);
    AtWork = run_state::kIdle;
    OsFlag = os_flag::kUserProgram;
    RunMode = run_mode::kAtRest;
    BusyFlag = busy_flag::kBusy;
    LastFileName =
        TMForm::UserDir() + Pick(getLanguage(), texts::kInitFieldsJpn, texts::kSampleEnu);
    CaptionText = texts::kStartCaption;
    if (MForm != nullptr)
        MForm->Caption = CaptionText;
    FileInGuard = 0;
}

void TMainForm::SetSplittersAtStart() {
    if (MForm == nullptr)
        return;
    MForm->MsgWarnPanel.SetCaption(u"");
    MForm->MemoMrySplitter.SetAutoSnap(false);
    MForm->MryStackSplitter.SetAutoSnap(false);
    MForm->MsgSplitter.SetAutoSnap(false);
}

void TMainForm::StopTimersAtStart() {
    if (MForm == nullptr)
        return;
    MForm->uTimer.SetEnabled(false);
    MForm->uIN_Timer.SetEnabled(false);
    MForm->MemoMrySplitter.SetAutoSnap(false);
    MForm->MryStackSplitter.SetAutoSnap(false);
    MForm->MsgSplitter.SetAutoSnap(false);
}

void TMainForm::SetGridCellRects() {
    // The cell rectangles of the memory and stack grids are the grids' layout's.
}

void TMainForm::OnFormClose() {
    Mozi.reset();
}

void TMainForm::OnFormDestroy() {
    WriteSettingsAtIniFile();
    ClearRbHistory();
    TpoLineList.reset();
    BdLineList.reset();
    DspLineList.reset();
    MergedLineList.reset();
    mergedFrom_.clear();
    FifthLineList.reset();
}

} // namespace orvanta
