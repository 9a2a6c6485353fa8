// The main window's model: its components, its creation, showing and painting.
#include "ui/TMForm.h"

#include "ui/TFindReplaceForm.h"

#include "CorrectScode/CorrectScode.h"
#include "TakePrgOut/TTakePrgOut.h"
#include "dialogs/RecentFileList.h"
#include "dialogs/TEffAdrCntForm.h"
#include "foundation/AppInfo.h"
#include "foundation/CToolVcl.h"
#include "foundation/LangTool.h"
#include "foundation/TBasicData.h"
#include "foundation/TLabelStore.h"
#include "foundation/TPrgTable.h"
#include "foundation/TimeVcl.h"
#include "platform/DataFolder.h"
#include "platform/Text.h"
#include "platform/components/TApplication.h"
#include "platform/components/TCommandGate.h"
#include "seams/RunHost.h"
#include "ui/MsgForm.h"
#include "ui/StartUp.h"
#include "ui/TMFormHost.h"
#include "ui/TMFormReportView.h"
#include "ui/TMFormTexts.h"
#include "ui/TMainForm.h"

namespace orvanta {

namespace texts = mform_texts;

TMForm *MForm = nullptr;
int TMForm::FirstPaintKazu = 0;
std::function<std::u16string()> TMForm::CurrentDirSource;
std::function<UserFolderMade()> TMForm::UserFolderSource;

std::vector<std::u16string> &SettingsMoments() {
    static std::vector<std::u16string> moments;
    return moments;
}

// The folder the program works in: the one that holds its help pages and samples, beside the
// program or in its installed tree wherever it was started from, else the current folder.
std::u16string TMForm::CurrentDir() {
    if (CurrentDirSource)
        return CurrentDirSource();
    return Utf8ToU16(DataFolder().string());
}

namespace {

/// The learner's folder as the sources say: a test's, else the one the process made.
UserFolderMade ChosenUserFolder() {
    if (TMForm::UserFolderSource)
        return TMForm::UserFolderSource();
    if (TMForm::CurrentDirSource)
        return {U16ToUtf8(TMForm::CurrentDirSource()), UserFolderTrouble::None, {}, {}};
    return UserFolder();
}

} // namespace

std::u16string TMForm::UserDir() {
    return Utf8ToU16(ChosenUserFolder().folder.string());
}

void TMForm::TellUserFolderTrouble() const {
    const UserFolderMade made = ChosenUserFolder();
    if (made.trouble == UserFolderTrouble::None)
        return;
    (void)Current<MessageBox>().Show(texts::UserFolderTroubleText(made, Lang),
                                     std::u16string(kAppTitle), MsgBoxKind::Warning,
                                     MsgBoxButtons::Ok);
}

TMForm::TMForm() {
    for (std::size_t i = 0; i < DropDownMenuItem.size(); ++i) {
        DropDownMenuItem[i] =
            std::make_unique<TMenuItem>(u"DropDownMenuItem" + IntToU16(static_cast<int>(i)));
        DropDownMenuItem[i]->SetTag(static_cast<int>(i));
    }
    // The recent files' paths show as they are written.
    PopupMenu2.AutoHotkeys = false;
    Register();
    Design();
    DesignGridControls();
    DesignLayout();
    BindGridEvents();
    host_ = std::make_unique<TMFormHost>(*this);
    hostSlot_ = std::make_unique<ScopedService<MainFormHost>>(*host_);
    runHost_ = std::make_unique<TMFormRunHost>(*this);
    reportView_ = std::make_unique<TMFormReportView>(*this);
    MForm = this;
}

TMForm::~TMForm() {
    if (MForm == this) {
        MForm = nullptr;
        CommandGate() = nullptr;
        Application().OnHint = nullptr;
        TComponent::OnFocusMoved() = nullptr;
    }
}

ReportView &TMForm::WindowReportView() {
    return *reportView_;
}

TComponent *TMForm::FindComponent(std::u16string_view name) const {
    for (TComponent *c : components_) {
        if (c->Name() == name)
            return c;
    }
    return nullptr;
}

// ---- creation ---------------------------------------------------------------------------------

void TMForm::OnFormCreate() {
    SetPanelSizeAtStart();
    SetRegPanelSizeAtStart();
    Lang = Language::Japanese;
    RecentList = std::make_unique<RecentFileList>(PopupMenu2, Lang);
    Printer = nullptr;
    CreateSrcBufs();
    ErrorKazu = 0;
    ReadLangAtIniFile();
    for (TComponent *c : std::initializer_list<TComponent *>{
             &EffAdrCntBitBtn, &EffAdrCntToolButton, &DspEffAdrCntFormMenuItem, &RollBackToolButton,
             &RollBackBitBtn, &ClockCtrlBoxMenuItem})
        c->SetEnabled(true);
    WireActions();
    for (TMenuItem *item : PopupMenu2.Items) {
        item->Items.clear();
        item->SetCaption(u"");
    }
    QueryPerformanceCountMenuItem.SetChecked(true);
    MainForm.Construct();
    CreateMainForm();
    ApplyLangAndLayouts();
    const int pos = SpeedTrackBar.Position();
    SpeedTrackBar.SetSelStart(pos - 1);
    SpeedTrackBar.SetSelEnd(pos + 1);
    SpeedTrackBar.SetLineSize(9);
    MenuItemJPN.SetVisible(true);
    MenuItemENU.SetVisible(true);
    // Items whose handlers stay bound but which the menus do not offer.
    for (TMenuItem *item : {&AboutBoxLegacy6MenuItem, &SearchFindFirstMenuItem, &FindNextMenuItem,
                            &AboutBoxGlobalAreaMenuItem, &ImportTxtMenuItem, &MemoRichMenuItem,
                            &MenuItemHtmlHelp, &N21})
        item->SetVisible(false);
    SetCtrlPanelLook(0);
}

void TMForm::SetPanelSizeAtStart() {
    MsgWarnPanel.SetHeight(5);
    EditPanel.SetWidth(600);
}

void TMForm::SetRegPanelSizeAtStart() {
    MsgErrorPanel.SetWidth(0);
    RegPanel.SetHeight((RegAStrGrid.RowCount() + 2) * RegAStrGrid.DefaultRowHeight());
}

void TMForm::CreateMainForm() {
    MainForm.setLanguage(Lang);
    MainForm.MakeStartLists();
    MainForm.FormCreate();
    ReadIniFile();
    MainForm.setLanguage(Lang);
    MainForm.SetMoziKazuOrientedFindFlag(1);
    MainForm.AsmErrKazu = ErrorKazu;
    MainForm.OsFlag = os_flag::kUserProgram;
    MainForm.BusyFlag = busy_flag::kReady;
    SetFormRunMode(form_run_mode::kIdle);
}

void TMForm::ApplyLangAndLayouts() {
    LangTool.SetLang(Lang);
    if (Lang == Language::English)
        OnMenuItemENUClick();
    else
        OnMenuItemJPNClick();
    SetLayoutOfRegStrGridAllType(0);
    SetLayoutOfRegStrGridAllType(10);
    SetLayoutOfMryStrGridAllType(0);
    SetLayoutOfMsgStrGridAllType(0);
    SetLayoutOfMsgErrorStrGridAllType(0);
}

void TMForm::CreateSrcBufs() {
    SrcLineBufs.clear();
    SrcStrList.clear();
    MslNtab.clear();
    SrcBufsMade = true;
}

void TMForm::DeleteSrcBufs() {
    SrcLineBufs.clear();
    MslNtab.clear();
    SrcBufsMade = false;
}

// ---- showing and painting ---------------------------------------------------------------------

void TMForm::OnFormShow() {
    LangTool.SetLang(Lang);
    ToolVcl.SetLang(Lang);
    TimeVcl.SetLang(Lang);
    // The stopwatch starts on the high-resolution clock whatever the settings restored, as the
    // tick of its menu item says.
    TimeVcl.SetTimeFunction(0);
    // The assembler options stay as the settings left them: compact assembly included.
    TakePrgOut.ResetLang();
    BD.SetOffsetPointFromMainForm();
    CS.SetLang(Lang);
    CS.MainMsgList.clear();
    LS.SetLang(Lang);
    LS.MainMsgList.clear();
    LS.SubMsgList.clear();
    PrgTable.SetOffsetPoints();
    AppInfo.SetVerStr(std::u16string(texts::kVersion));
    AppInfo.SetCopyrightStr(std::u16string(texts::kCopyright));
}

void TMForm::OnFormPaint() {
    // Counted before the first paint's work: a box it shows paints the window again while it
    // waits, and that paint must not load, assemble or ask again.
    if (FirstPaintKazu++ == 0) {
        // Before the sample opens, so that the learner knows where it came from.
        TellUserFolderTrouble();
        (void)TimeVcl.SetReadFileStart();
        (void)ReOpenCurrentFile();
        MainForm.DspErrorView();
        (void)AssembleOnFirstPaint();
    }
    // Closing the effective-address window lasts until the window is painted again. A shown
    // one is left where it is: bringing it to the front at every clock would cost a restack.
    if (EffAdrCntForm != nullptr) {
        EffAdrCntForm->SetEnabled(true);
        if (!EffAdrCntForm->Visible())
            EffAdrCntForm->Show();
    }
}

// ---- accessors --------------------------------------------------------------------------------

int TMForm::GetFormRunMode() const {
    return MainForm.MFormRunMode;
}

void TMForm::SetFormRunMode(int mode) {
    MainForm.MFormRunMode = mode;
}

bool TMForm::RunUnderWay() const {
    return GetFormRunMode() >= form_run_mode::kRunFrom;
}

int TMForm::SetFileNameAtPresent(const std::u16string &path) {
    FileNameAtPresent = path;
    FullPathName = path;
    if (path.empty()) {
        FileName.clear();
        FileDir.clear();
        return 0;
    }
    FileName = LangTool.GetFileNameOfPath(path);
    FileDir = LangTool.GetPathBelowDir(path, UserDir());
    return 1;
}

void TMForm::SelectMemoLine(int n) {
    const int start = Memo.LineStartIndex(n - 1);
    if (start < 0)
        return;
    const std::u16string &line = Memo.Lines()[static_cast<std::size_t>(n - 1)];
    const std::u16string code = TrimLeft(line);
    const int blanks = static_cast<int>(line.size() - code.size());
    Memo.SetSelection(start + blanks, static_cast<int>(code.size()));
}

} // namespace orvanta
