#pragma once
// The main window as a plain model: its components (by their names), its own fields, and its
// published handlers as plain members. A widget layer builds one widget per component, mirrors
// the models, forwards the user's events to the named handlers and reports geometry back; every
// decision is made here or in the controller.

#include "platform/MainFormHost.h"
#include "platform/ServiceSlot.h"
#include "platform/components/TButton.h"
#include "platform/components/TCheckBox.h"
#include "platform/components/TCommand.h"
#include "platform/components/TGroupBox.h"
#include "platform/components/TLabel.h"
#include "platform/components/TMemo.h"
#include "platform/components/TMenuItem.h"
#include "platform/components/TPanel.h"
#include "platform/components/TPopupMenu.h"
#include "platform/components/TSplitter.h"
#include "platform/components/TStatusBar.h"
#include "platform/components/TStringGrid.h"
#include "platform/components/TTimer.h"
#include "platform/components/TToolButton.h"
#include "platform/components/TTrackBar.h"
#include "ui/TMFormRunHost.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace orvanta {

/// A caret place in the editor: column, then line.
struct TCaretPos {
    int x = 0;
    int y = 0;
    friend bool operator==(const TCaretPos &, const TCaretPos &) = default;
};

/// What the platform does with a window once its close is accepted.
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

class TMForm {
public:
    TMForm();
    ~TMForm();
    TMForm(const TMForm &) = delete;
    TMForm &operator=(const TMForm &) = delete;

    // ---- window events ----------------------------------------------------------------------
    void OnFormCreate();
    void OnFormShow();
    void OnFormActivate() {}
    /// The paint step; the widget layer calls it after a paint, outside the paint event, as its
    /// first run may show boxes.
    void OnFormPaint();
    void OnFormCloseQuery(bool &CanClose);
    void OnFormClose(TCloseAction &Action);
    void OnFormDestroy();
    /// A close request of the user or the program: the query, then the close when accepted.
    /// A request while a fast run pumps messages is refused, stops the run (EscStopFlag) and is
    /// done once the run has returned. True when the window closed.
    bool Close();
    /// Set once the close was accepted; the widget layer ends the message loop on it.
    std::function<void()> OnClosed;
    [[nodiscard]] bool Closed() const { return closed_; }
    [[nodiscard]] bool ClosePending() const { return closePending_; }

    // ---- start-up stages ---------------------------------------------------------------------
    void SetPanelSizeAtStart();
    void SetRegPanelSizeAtStart();
    void CreateMainForm();
    void ApplyLangAndLayouts();
    void CreateSrcBufs();
    void DeleteSrcBufs();
    void WireActions();
    void SetShortCutsAtStart();
    void SetCtrlPanelLook(int look);
    void ReOpenCurrentFile();
    void AssembleOnFirstPaint();

    // ---- settings moments --------------------------------------------------------------------
    /// "JPN" when the user's locale is Japanese, else "ENU".
    [[nodiscard]] std::u16string GetLangByLocale() const;
    void ReadLangAtIniFile();  ///< S1
    int ReadIniFile();         ///< S4
    int WriteIniFile();        ///< C1
    void WriteLangAtIniFile(); ///< D2

    // ---- close helpers -----------------------------------------------------------------------
    int SaveTimersAndStop();
    int RestoreTimers();
    void AskCloseWhileRunning(bool &CanClose);
    void AskSaveChangesAtClose();

    // ---- handlers that start-up and the close reach ------------------------------------------
    void OnMenuItemJPNClick();
    void OnMenuItemENUClick();
    void uTimerTimer();
    void uIN_TimerTimer();
    void RunFastActionExecute();
    void RunRiskyFastMenuItemClick();
    void KExitActionExecute();
    void FileSaveActionExecute();
    /// Pushes the controller's enabler onto the commands and controls it names.
    void SyncEnabler();

    // ---- accessors ---------------------------------------------------------------------------
    [[nodiscard]] int GetMemoLineCount() const { return Memo.LineCount(); }
    [[nodiscard]] int GetLineKazu() const { return LineKazu; }
    void SetSavedCaretPos(TCaretPos p) { SavedCaretPos = p; }
    [[nodiscard]] TCaretPos GetSavedCaretPos() const { return SavedCaretPos; }
    [[nodiscard]] int GetLang() const { return Lang; }
    void SetLang(int lang) { Lang = lang; }
    [[nodiscard]] int GetConsoleLang() const { return ConsoleLang; }
    void SetConsoleLang(int lang) { ConsoleLang = lang; }
    [[nodiscard]] int GetAutoAssembleFlag() const { return AutoAssembleFlag; }
    void SetAutoAssembleFlag(int flag) { AutoAssembleFlag = flag; }
    [[nodiscard]] std::u16string GetFileNameAtPresent() const { return FileNameAtPresent; }
    [[nodiscard]] std::u16string GetFullPathName() const { return FullPathName; }
    [[nodiscard]] std::u16string GetFileName() const { return FileName; }
    [[nodiscard]] std::u16string GetFileDir() const { return FileDir; }
    /// The current file: 1 with its name and folder part, 0 for an empty path (texts emptied).
    int SetFileNameAtPresent(const std::u16string &path);
    /// The go-to-line dialog, shown modally (the dialog's own step).
    void ShowGoToLineForm() {}
    /// Selects editor line n (from 1) from its first non-blank character to its end.
    void SelectMemoLine(int n);
    /// The window's run mode (its one home is the controller's field).
    [[nodiscard]] int GetFormRunMode() const;
    void SetFormRunMode(int mode);

    // ---- fields other parts share ------------------------------------------------------------
    int Lang = 0;        ///< UI language: 0 Japanese, 1 English
    int ConsoleLang = 1; ///< language of the console messages
    int ErrorKazu = 0;
    TCaretPos SavedCaretPos;
    int LineKazu = 0;
    int AutoAssembleFlag = 0;
    std::u16string FileNameAtPresent;
    std::u16string FullPathName;
    std::u16string FileName;
    std::u16string FileDir;
    int StateColor1 = 0;
    int StateColor2 = 0;
    bool SavedUTimerOn = false;
    bool SavedUINTimerOn = false;
    bool SavedStateTimerOn = false;
    /// The window's title.
    std::u16string Caption;
    /// Whether the window is minimised, as the widget layer reports it.
    bool Minimized = false;
    /// The source-line buffers made at creation (empty until then and after the close).
    std::vector<std::u16string> SrcLineBufs;
    std::vector<std::u16string> SrcStrList;
    /// The prepared source list that file reading consumes.
    std::vector<std::u16string> MslNtab;
    bool SrcBufsMade = false;
    bool RecentFileListMade = false;
    void *Printer = nullptr;
    /// The window's menu flags read at S4 and written at C1.
    bool MemoFlag = true;

    // ---- commands ----------------------------------------------------------------------------
    TCommand FileNew1Action{u"FileNew1Action"};
    TCommand FileSaveAction{u"FileSaveAction"};
    TCommand RunAutoStepAction{u"RunAutoStepAction"};
    TCommand RunAutoStepAgainAction{u"RunAutoStepAgainAction"};
    TCommand KExitAction{u"KExitAction"};
    TCommand RunFastAction{u"RunFastAction"};
    TCommand AssembleAction{u"AssembleAction"};
    TCommand RunOneStepAction{u"RunOneStepAction"};
    TCommand GotoLineAction{u"GotoLineAction"};
    TCommand MoveToMryAdrAction{u"MoveToMryAdrAction"};
    TCommand MoveToMryValAction{u"MoveToMryValAction"};
    TCommand ALineUpperCaseAction{u"ALineUpperCaseAction"};
    TCommand AllLineUpperCaseAction{u"AllLineUpperCaseAction"};
    TCommand DspEffAdrCntAction{u"DspEffAdrCntAction"};

    // ---- editor, timers, grids, panels -------------------------------------------------------
    TMemo Memo{u"Memo"};
    TTimer uTimer{u"uTimer"};
    TTimer uIN_Timer{u"uIN_Timer"};
    TTimer StateTimer{u"StateTimer"};
    TTimer MsgTimer{u"MsgTimer"};
    TSplitter MemoMrySplitter{u"MemoMrySplitter"};
    TSplitter MryStackSplitter{u"MryStackSplitter"};
    TSplitter MsgSplitter{u"MsgSplitter"};
    TStringGrid RegAStrGrid{u"RegAStrGrid"};
    /// The small second register grid of the control panel.
    TStringGrid RegStrGrid{u"RegStrGrid"};
    TStringGrid MryStrGrid{u"MryStrGrid"};
    TStringGrid StackStrGrid{u"StackStrGrid"};
    TStringGrid MsgErrorStrGrid{u"MsgErrorStrGrid"};
    TStringGrid MsgStrGrid{u"MsgStrGrid"};
    TTrackBar SpeedTrackBar{u"SpeedTrackBar"};
    TCheckBox RegCheckBox{u"RegCheckBox"};
    TCheckBox MryCheckBox{u"MryCheckBox"};
    TCheckBox StackCheckBox{u"StackCheckBox"};
    TCheckBox ScodeCheckBox{u"ScodeCheckBox"};
    TGroupBox TraceGroupBox{u"TraceGroupBox"};
    TPanel CtrlPanel{u"CtrlPanel"};
    TPanel NonCtrlPanel{u"NonCtrlPanel"};
    TPanel EditPanel{u"EditPanel"};
    TPanel MsgErrorPanel{u"MsgErrorPanel"};
    TPanel RegMryMainPanel{u"RegMryMainPanel"};
    TPanel RegPanel{u"RegPanel"};
    TPanel MsgWarnPanel{u"MsgWarnPanel"};
    TPanel MryStackPanel{u"MryStackPanel"};
    TPanel NonMsgWarnPanel{u"NonMsgWarnPanel"};
    TStatusBar StatusBar1{u"StatusBar1"};
    TStatusBar StatusBar2{u"StatusBar2"};
    TLabel jKazuLabel{u"jKazuLabel"};
    TLabel StateLabel{u"StateLabel"};
    TButton EffAdrCntBitBtn{u"EffAdrCntBitBtn"};
    TButton RollBackBitBtn{u"RollBackBitBtn"};
    // Components without a face of their own.
    TComponent ApplicationEvents1{u"ApplicationEvents1", TComponentKind::Other};
    TComponent ActionList1{u"ActionList1", TComponentKind::Other};
    TComponent OpenDialog{u"OpenDialog", TComponentKind::Dialog};
    TComponent SaveDialog{u"SaveDialog", TComponentKind::Dialog};

    // ---- menus -------------------------------------------------------------------------------
    TMenuItem FileSaveAsMenuItem{u"FileSaveAsMenuItem"};
    TMenuItem DspEffAdrCntFormMenuItem{u"DspEffAdrCntFormMenuItem", &DspEffAdrCntAction};
    TMenuItem RunAutoStepMenuItem{u"RunAutoStepMenuItem", &RunAutoStepAction};
    TMenuItem RunOneStepMenuItem{u"RunOneStepMenuItem", &RunOneStepAction};
    TMenuItem RunAutoStepAgainMenuItem{u"RunAutoStepAgainMenuItem", &RunAutoStepAgainAction};
    TMenuItem RunFastMenuItem{u"RunFastMenuItem", &RunFastAction};
    TMenuItem KExitMenuItem{u"KExitMenuItem", &KExitAction};
    TMenuItem AssembleMainMenuItem{u"AssembleMainMenuItem"};
    TMenuItem AssembleMenuItem{u"AssembleMenuItem", &AssembleAction};
    TMenuItem StyleMenuItem{u"StyleMenuItem"};
    TMenuItem RunRiskyFastMenuItem{u"RunRiskyFastMenuItem"};
    TMenuItem ClockCtrlBoxMenuItem{u"ClockCtrlBoxMenuItem"};
    TMenuItem ReWriteMryValMenuItem{u"ReWriteMryValMenuItem"};
    TMenuItem ReWriteRegValMenuItem{u"ReWriteRegValMenuItem"};
    TMenuItem RegMryIniSetMenuItem{u"RegMryIniSetMenuItem"};
    TMenuItem BinaryCodeOffsetMenuItem{u"BinaryCodeOffsetMenuItem"};
    TMenuItem MenuItemENU{u"MenuItemENU"};
    TMenuItem MenuItemJPN{u"MenuItemJPN"};
    TMenuItem UndoMenuItem{u"UndoMenuItem"};
    TMenuItem ReplaceMenuItem{u"ReplaceMenuItem"};
    TMenuItem QueryPerformanceCountMenuItem{u"QueryPerformanceCountMenuItem"};
    TMenuItem StdChronoMenuItem{u"StdChronoMenuItem"};
    TMenuItem StdClockMenuItem{u"StdClockMenuItem"};
    TMenuItem TimeAnalystMenuItem{u"TimeAnalystMenuItem"};
    TMenuItem MemoRichMenuItem{u"MemoRichMenuItem"};
    TMenuItem AboutBoxLegacy6MenuItem{u"AboutBoxLegacy6MenuItem"};
    TMenuItem SearchFindFirstMenuItem{u"SearchFindFirstMenuItem"};
    TMenuItem FindNextMenuItem{u"FindNextMenuItem"};
    TMenuItem AboutBoxGlobalAreaMenuItem{u"AboutBoxGlobalAreaMenuItem"};
    TMenuItem ImportTxtMenuItem{u"ImportTxtMenuItem"};
    TMenuItem MenuItemHtmlHelp{u"MenuItemHtmlHelp"};
    TMenuItem N21{u"N21"};
    /// The main menu's top items, in their order.
    std::vector<TMenuItem *> MainMenu;
    /// The recent-file drop-down of the open button.
    TPopupMenu PopupMenu2{u"PopupMenu2"};
    std::array<std::unique_ptr<TMenuItem>, 15> DropDownMenuItem;

    // ---- tool buttons ------------------------------------------------------------------------
    TToolButton RunFastToolButton{u"RunFastToolButton", &RunFastAction};
    TToolButton FileNewToolButton{u"FileNewToolButton", &FileNew1Action};
    TToolButton FileSaveToolButton{u"FileSaveToolButton", &FileSaveAction};
    TToolButton AssembleToolButton{u"AssembleToolButton", &AssembleAction};
    TToolButton RunAutoStepToolButton{u"RunAutoStepToolButton", &RunAutoStepAction};
    TToolButton RunOneStepToolButton{u"RunOneStepToolButton", &RunOneStepAction};
    TToolButton RunAutoStepAgainToolButton{u"RunAutoStepAgainToolButton", &RunAutoStepAgainAction};
    TToolButton KExitToolButton{u"KExitToolButton", &KExitAction};
    TToolButton HaultToolButton{u"HaultToolButton"};
    TToolButton UndoToolButton{u"UndoToolButton"};
    TToolButton DeleteToolButton{u"DeleteToolButton"};
    TToolButton FindToolButton{u"FindToolButton"};
    TToolButton ReplaceToolButton{u"ReplaceToolButton"};
    TToolButton RollBackToolButton{u"RollBackToolButton"};
    TToolButton EffAdrCntToolButton{u"EffAdrCntToolButton"};

    // ---- the grids: layouts, rows, reports and their events ----------------------------------
    /// The register grid's rows and columns as its layout sets them; every writer and the row
    /// selection address the grid through them.
    struct RegGridIndex {
        int PRRow = 0;
        int GR0Row = 1; ///< GRn is row GR0Row + n
        int FlagsRow = 9;
        int SPRow = 10;
        int NameCol = 2;
        int ValCol = 4;
        int BinCol = 5;
        int DescCol = 7;
    };
    RegGridIndex RegIdx;
    /// 0 the older two-grid table (nothing on screen changes), 10 the one-column layout; 20 and
    /// negative types nothing; another type the error box and nothing.
    void SetLayoutOfRegStrGridAllType(int iType);
    void SetRegStrGridLayout10();
    /// 0 the layout of the memory and stack grids' address columns and widths, 10 only no fixed
    /// rows or columns; negative nothing; another type the correction box and layout 0.
    void SetLayoutOfMryStrGridAllType(int iType);
    void SetMryStrGridLayout0();
    void SetLayoutOfMsgStrGridAllType(int iType);
    void SetLayoutOfMsgErrorStrGridAllType(int iType);
    /// The register grid's rows: PR, GRn in the memory grid's form, GRn in the register-row form,
    /// the flags in the machine's language, SP, and all of them from a machine that goes.
    void DspRegPR(int value);
    void DspRegGR(int n, int value);
    void DspRegGRRow(int n, int value);
    void DspRegFlags(int of, int sf, int zf, int engFlag);
    void DspRegSP(int value);
    void DspRegAll(const RegSnapshot &regs);
    /// The register grid's hint for the cell under the mouse (the interface in Japanese, in
    /// English); a cell beyond the SP row or the description column leaves it.
    void DspRegStrGridHint1(int col, int row);
    void DspRegStrGridHint2(int col, int row);
    /// The value columns of GRn's row selected; back to the cell (0, 0).
    void SelectRegStrGridRow(int n);
    void ClearRegStrGridSel();
    /// Selects in the editor the line a report cell names: 0 done, -1 none there.
    int JumpToMsgLine(TStringGrid &grid, int col, int row);
    /// A report grid holds `lines` rows at least, never fewer than its design rows; `shrink`
    /// lets a shorter report give back rows a longer one took.
    void FitReportRows(TStringGrid &grid, int lines, bool shrink);
    /// A tab or a blank (the comment removal of the source preparation).
    [[nodiscard]] static bool IsTabOrBlank(char16_t ch) { return ch == u'\t' || ch == u' '; }

    // The grids' handlers (bound by BindGridEvents).
    void OnMryStrGridClick();
    void OnMryStrGridMouseDown(const TGridMouse &e);
    void OnMryStrGridMouseUp(const TGridMouse &e);
    bool OnMryStrGridMouseWheelDown(int shift);
    bool OnMryStrGridMouseWheelUp(int shift);
    bool MsgStrGridMouseWheelDown(int shift);
    bool MsgStrGridMouseWheelUp(int shift);
    bool OnMsgErrorStrGridMouseWheelDown(int shift);
    bool OnMsgErrorStrGridMouseWheelUp(int shift);
    void OnMsgWarnStrGridMouseUp(const TGridMouse &e);
    void OnMsgErrorStrGridMouseUp(const TGridMouse &e);
    void OnMsgStrGridMouseDown(const TGridMouse &e);
    void OnMsgErrorStrGridMouseDown(const TGridMouse &e);
    void OnCopytheselectedmessagesonclick1Click();
    void MenuItem_0Click();
    void OnStackAreaOpenButtonClick();
    void OnMsgStrGridOpenButtonClick();
    void OnRegAStrGridMouseMove(const TGridMouse &e);
    void OnRegAStrGridDrawCell(TCanvas &canvas, int col, int row, const TRect &rect, int state);
    void On_MryStrGridDrawCell(TCanvas &canvas, int col, int row, const TRect &rect, int state);
    void OnEventStackStrGridDrawCell(TCanvas &canvas, int col, int row, const TRect &rect,
                                     int state);
    /// The grids' controls made with the window: their places and the handlers' bindings.
    void DesignGridControls();
    void BindGridEvents();

    /// Holds the error grid's panel and the registers-and-memory panel beside the editor.
    TPanel NonEditPanel{u"NonEditPanel"};
    TButton StackAreaOpenButton{u"StackAreaOpenButton"};
    TButton MsgStrGridOpenButton{u"MsgStrGridOpenButton"};
    TPopupMenu PopupMenuOnMsgStrGrid{u"PopupMenuOnMsgStrGrid"};
    TPopupMenu PopupMenuOnMsgErrorStrGrid{u"PopupMenuOnMsgErrorStrGrid"};
    TMenuItem Copytheselectedmessagesonclick1{u"Copytheselectedmessagesonclick1"};
    TMenuItem MenuItem_0{u"MenuItem_0"};

    /// The current directory; tests replace the source.
    [[nodiscard]] static std::u16string CurrentDir();
    static std::function<std::u16string()> CurrentDirSource;
    /// Paints so far in this process: the first one loads and assembles, later ones do not.
    static int FirstPaintKazu;

    /// The run host that lands the run's calls in this window's models; the entry installs it.
    [[nodiscard]] TMFormRunHost &WindowRunHost() { return *runHost_; }

    // ---- the component registry --------------------------------------------------------------
    /// Every component in the order of declaration, the extra ones after them.
    [[nodiscard]] const std::vector<TComponent *> &Components() const { return components_; }
    /// The component of that name, or null.
    [[nodiscard]] TComponent *FindComponent(std::u16string_view name) const;
    /// Makes one more component owned by the window (later parts' menus and controls).
    template <class T> T &AddComponent(std::u16string name) {
        auto &made = extras_.emplace_back(std::make_unique<T>(std::move(name)));
        components_.push_back(made.get());
        return static_cast<T &>(*made);
    }

private:
    void Register();
    void RegisterMenusAndButtons();
    void Design();
    void DesignControls();
    void DesignPanels();
    void DesignCtrlPanel();
    void SetLanguageFlags(int lang);
    void FinishPendingClose();

    std::vector<TComponent *> components_;
    std::deque<std::unique_ptr<TComponent>> extras_;
    bool closed_ = false;
    bool closePending_ = false;
    std::unique_ptr<MainFormHost> host_;
    std::unique_ptr<ScopedService<MainFormHost>> hostSlot_;
    std::unique_ptr<TMFormRunHost> runHost_;
};

/// The main window while it exists, else null.
extern TMForm *MForm;

/// The settings moments ("S1" ... "D2") in the order they ran in this process.
std::vector<std::u16string> &SettingsMoments();

} // namespace orvanta
