#pragma once
// The main window as a plain model: its components (by their names), its own fields, and its
// published handlers as plain members. A widget layer builds one widget per component, mirrors
// the models, forwards the user's events to the named handlers and reports geometry back; every
// decision is made here or in the controller.

#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/PrinterJob.h"
#include "platform/ServiceSlot.h"
#include "platform/SourceFile.h"
#include "platform/Text.h"
#include "platform/UserFolder.h"
#include "platform/components/TButton.h"
#include "platform/components/TCheckBox.h"
#include "platform/components/TCommand.h"
#include "platform/components/TForm.h"
#include "platform/components/TFormTypes.h"
#include "platform/components/TGroupBox.h"
#include "platform/components/THintWindow.h"
#include "platform/components/TLabel.h"
#include "platform/components/TMemo.h"
#include "platform/components/TMenuItem.h"
#include "platform/components/TPanel.h"
#include "platform/components/TPopupMenu.h"
#include "platform/components/TPrintDlg.h"
#include "platform/components/TSplitter.h"
#include "platform/components/TStatusBar.h"
#include "platform/components/TStringGrid.h"
#include "platform/components/TTimer.h"
#include "platform/components/TToolButton.h"
#include "platform/components/TTrackBar.h"
#include "seams/MainFormHost.h"
#include "seams/ReportView.h"
#include "ui/StatusBarHints.h"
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

/// The text, blinking and colours of the state label (`TMForm::SetStateLabel`).
struct StateLabelSetting {
    std::u16string Text;
    bool Blink = false;
    int Color1 = 0; ///< BGR
    int Color2 = 0;
    int Interval = 1000; ///< milliseconds of StateTimer
};

/// A rectangle on the screen: the main window's frame, its screen's free area, a dialog.
struct TScreenRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

/// A dialog about to be shown: its size in, its place out.
struct TDialogPlace {
    int Width = 0;
    int Height = 0;
    int Left = 0;
    int Top = 0;
    bool PositionDesigned = false; ///< keeps Left and Top as given
};

class comet2;
class RecentFileList;
class TFindReplaceForm;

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
    void SetCtrlPanelLook(int look);
    /// The current file into the editor at the first paint; 0 loaded, -1 not.
    int ReOpenCurrentFile();
    /// The assembly of the first paint: the editor's lines as they stand; -1 when refused.
    int AssembleOnFirstPaint();

    // ---- settings moments --------------------------------------------------------------------
    /// "JPN" when the user's locale is Japanese, else "ENU"; needs no window (the settings
    /// file's failure box asks it too).
    [[nodiscard]] static std::u16string GetLangByLocale();
    void ReadLangAtIniFile();  ///< S1
    int ReadIniFile();         ///< S4
    int WriteIniFile();        ///< C1
    void WriteLangAtIniFile(); ///< D2

    // ---- close helpers -----------------------------------------------------------------------
    int SaveTimersAndStop();
    int RestoreTimers();
    void AskCloseWhileRunning(bool &CanClose);
    /// The save question of the close; false when the user cancelled it, or answered Yes and
    /// then cancelled the save (or it failed): the close is then refused.
    bool AskSaveChangesAtClose();

    // ---- handlers that start-up and the close reach ------------------------------------------
    void OnMenuItemJPNClick();
    void OnMenuItemENUClick();
    void uTimerTimer();
    void uIN_TimerTimer();
    void RunFastActionExecute();
    void RunRiskyFastMenuItemClick();
    void KExitActionExecute();
    /// The silent save before an assembly and a run; false when the learner declined the only
    /// way to write the text (another encoding), which stops the command that wanted it.
    [[nodiscard]] bool FileSaveActionExecute();

    // ---- accessors ---------------------------------------------------------------------------
    [[nodiscard]] int GetMemoLineCount() const { return Memo.LineCount(); }
    [[nodiscard]] int GetLineKazu() const { return LineKazu; }
    void SetSavedCaretPos(TCaretPos p) { SavedCaretPos = p; }
    [[nodiscard]] TCaretPos GetSavedCaretPos() const { return SavedCaretPos; }
    [[nodiscard]] Language GetLang() const { return Lang; }
    /// The window's language; the settings file's boxes speak it from then on.
    void SetLang(Language lang);
    [[nodiscard]] Language GetConsoleLang() const { return ConsoleLang; }
    void SetConsoleLang(Language lang) { ConsoleLang = lang; }
    [[nodiscard]] int GetAutoAssembleFlag() const { return AutoAssembleFlag; }
    void SetAutoAssembleFlag(int flag) { AutoAssembleFlag = flag; }
    [[nodiscard]] std::u16string GetFileNameAtPresent() const { return FileNameAtPresent; }
    [[nodiscard]] std::u16string GetFullPathName() const { return FullPathName; }
    [[nodiscard]] std::u16string GetFileName() const { return FileName; }
    [[nodiscard]] std::u16string GetFileDir() const { return FileDir; }
    /// The current file: 1 with its name and folder part, 0 for an empty path (texts emptied).
    int SetFileNameAtPresent(const std::u16string &path);
    /// The go-to-line dialog over the window at 1/6 of its height, shown modally; its OK
    /// leaves the line selected.
    void ShowGoToLineForm();
    /// The load-offset and initial-SP dialog, modal, centred on the window; 0.
    int ShowMryOffsetForm();
    /// The assembler settings dialog placed over the window, its settings read, modal; 0.
    int ShowSettingAssemblerDialog();
    /// Selects editor line n (from 1) from its first non-blank character to its end.
    void SelectMemoLine(int n);
    /// The window's run mode, one of form_run_mode (its one home is the controller's field).
    [[nodiscard]] int GetFormRunMode() const;
    void SetFormRunMode(int mode);
    /// A run of the window is under way (one step or paused, auto step, a fast run): the
    /// commands that would disturb it refuse.
    [[nodiscard]] bool RunUnderWay() const;

    // ---- fields other parts share ------------------------------------------------------------
    Language Lang = Language::Japanese;       ///< the interface's language
    Language ConsoleLang = Language::English; ///< language of the console messages
    int ErrorKazu = 0;
    TCaretPos SavedCaretPos;
    int LineKazu = 0;
    int AutoAssembleFlag = 0;
    std::u16string FileNameAtPresent;
    /// How the editor's text is written to its file: the format it was read in, or a new file's.
    SourceFormat FileFormatAtPresent;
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
    /// The recent-file object, from the window's creation to its close.
    std::unique_ptr<RecentFileList> RecentList;
    /// The printer job of the printout under way or last made; null until the first one.
    PrinterJob *Printer = nullptr;
    /// The editor choice read at S4 and written at C1: 1 for `Memo`, then its complement.
    std::array<unsigned char, 2> MemoFlagPair{1, 0};

    // ---- printing ----------------------------------------------------------------------------
    void PrintMryAllCells();
    void PrintMrySelectedCells();
    void PrintMryAdrRange(int From, int To);
    void PrintSrcCode();
    void OnScodePrintMenuItemClick();
    void OnMryPrintMenuItemClick();
    void OnMrySelectPrintMEenuItemClick();
    void OnMryPrintDlg1Accept();
    void OnMryPrintDlg1Cancel();
    void OnMryPrintDlg1Hint(std::u16string &HintStr, bool &CanShow);
    /// Binds the three print menu items (Ctrl+P on the whole memory) and the print dialog's
    /// handlers.
    void WirePrintCommands();
    /// True while a print job prints: the window then leaves every command but Esc alone.
    [[nodiscard]] bool PrintingNow() const;
    /// The print-dialog action of the memory printouts (executed only by its handler).
    TPrintDlg MryPrintDlg1{u"MryPrintDlg1"};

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
    void DspRegFlags(int of, int sf, int zf, Language lang);
    void DspRegSP(int value);
    void DspRegAll(const RegSnapshot &regs);
    /// The register grid's hint for the cell under the mouse (the interface in Japanese, in
    /// English); a cell beyond the SP row or the description column leaves it.
    void DspRegStrGridHint1(int col, int row);
    void DspRegStrGridHint2(int col, int row);
    /// A report grid holds `lines` rows at least, never fewer than its design rows; `shrink`
    /// lets a shorter report give back rows a longer one took.
    void FitReportRows(TStringGrid &grid, int lines, bool shrink);
    /// A tab or a blank (the comment removal of the source preparation).
    [[nodiscard]] static bool IsTabOrBlank(char16_t ch) { return IsBlankOrTab(ch); }

    // The grids' handlers (bound by BindGridEvents).
    void OnMryStrGridClick();
    void OnMryStrGridMouseDown(const TGridMouse &e);
    void OnMryStrGridMouseUp(const TGridMouse &e);
    void OnMryStrGridMouseMove(const TGridMouse &e);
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
    /// The grids' controls made with the window: their captions and the handlers' bindings.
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
    /// The folder whose SRC/ holds the learner's own files (platform/UserFolder.h). A test
    /// replaces the source; one that gives only CurrentDirSource has both in that folder.
    [[nodiscard]] static std::u16string UserDir();
    static std::function<UserFolderMade()> UserFolderSource;
    /// A box when the learner's folder could not be made, or a sample not copied into it.
    void TellUserFolderTrouble() const;
    /// Paints so far in this process: the first one loads and assembles, later ones do not.
    static int FirstPaintKazu;

    /// The run host that lands the run's calls in this window's models; the entry installs it.
    [[nodiscard]] TMFormRunHost &WindowRunHost() { return *runHost_; }
    /// The assembly report's view in this window's grids; the entry installs it.
    [[nodiscard]] ReportView &WindowReportView();

    // ---- assembling and the views -------------------------------------------------------------
    /// One assembly through the driver; 0.
    int AssembleByDriver();
    /// The editor's lines prepared into MslNtab (trimmed, cut, comments removed).
    void PrepareSrcLines();
    /// Empties the source-line list and the prepared list; 0.
    int ClearSrcStringLists();
    /// The memory grid's top row moves to `row` unless the row is in view already.
    void ScrollMryStrGridToRow(int row);
    /// The stack grid's top row moves near the row of a stack address unless it is in view.
    void ScrollStackStrGridToAdr(int adr);
    /// Selects in the editor the line a cell of a report grid names: 0 done, -1 none there.
    int JumpToMsgLine(TStringGrid &grid, int col, int row);
    /// Tries rows 1..9 of column 1 until one jump succeeds.
    void JumpToFirstMsgLine(TStringGrid &grid);
    int AsmPassCount = 0;
    /// The end of a clocked run: the file, effective-address and time-machine items back, the
    /// caret where it was before the run, the editor focused.
    void RestoreAtRunEnd();

    // ---- run-state enabling and clock controls -------------------------------------------------
    int SetStateLabel(const StateLabelSetting &setting);
    /// The blink of the state label: StateColor1 on even ticks, StateColor2 on odd ones.
    void StateTimerTimer();
    void OnSpeedTrackBarChange();
    /// FileSaveToolButton's own enabled flag and the editor's modified flag.
    void SetMemoModifiedMF(bool flag);
    /// The paused step again after the time-machine box hid, its timers restored; 0.
    int ResumeStepAfterTMBox();
    /// Places a dialog over the main window: top at height * a / b (height / 5 when a or b is
    /// not positive), centred on the work panel, kept on the window's screen; 0.
    int PlaceDialog(TDialogPlace &form, int a, int b);
    /// The same for a form: it opens there at its next showing.
    int PlaceDialog(TForm &form, int a, int b);
    void SelectMryStrGridRow(int row);
    void ClearSelOfStrGrid(TStringGrid &grid);
    void SelectTopLeftOfStrGrid(TStringGrid &grid);
    void SelectStackStrGridRowOfAdr(int adr);
    /// The value columns of GRn's row selected; back to the cell (0, 0).
    void SelectRegStrGridRow(int n);
    void ClearRegStrGridSel();
    void EnableMryNaviTools(bool flag);
    /// The main window's frame and its screen's free area, as the widget layer reports them.
    TScreenRect Bounds;
    TScreenRect ScreenBounds;
    /// What the window system's frame adds to a window's client area (title bar and borders),
    /// as measured on the main window; 0 where windows have no frame.
    int FrameWidth = 0;
    int FrameHeight = 0;
    /// Moves a form placed by hand so that its window, frame included, lies on the free area of
    /// the main window's screen wherever it fits.
    void KeepOnScreen(TForm &form) const;
    /// Where a control's top-left corner is on the screen. The widget layer installs the source
    /// that asks the widget; without it the window's corner and the control's places in its
    /// parents add up.
    [[nodiscard]] TScreenRect ScreenPlaceOf(const TComponent &control) const;
    std::function<bool(const TComponent &, TScreenRect &)> ScreenPlaceSource;
    /// The notice over the memory grid while a fast run works.
    THintWindow RunFastHintWindow{u"RunFastHintWindow"};
    /// The window sees keys before its controls (the Esc key of a fast run).
    bool KeyPreview = false;
    /// The font the font dialog starts with and accepts.
    TFont DialogFont;

    // ---- commands (each bound to its control by WireActions) -----------------------------------
    void AssembleActionExecute();
    void RunAutoStepActionExecute();
    void RunOneStepActionExecute();
    void RunAutoStepAgainActionExecute();
    void KExitMenuItemClick();
    void OnHaultToolButtonClick();
    void OnFormKeyDown(int key, int shift);
    void OnMryStrGridKeyDown(int key, int shift);
    void RegAStrGridKeyDown(int key, int shift);
    void OnRollBackToolButtonClick();
    void OnClockCtrlBoxMenuItemClick();
    void RollBackBitBtnClick();
    void OnClockCtrlBoxSetteiMenuItemClick();
    void SettingOfAssemblerActionExecute();
    void BinaryCodeOffsetMenuItemClick();
    void RegMryIniSetMenuItemClick();
    void OnReWriteMryValMenuItemClick();
    void OnReWriteRegValMenuItemClick();
    void GotoLineActionExecute();
    void OnGoToLineMenuItemClick();
    void GoToLineToolButtonClick();
    void MoveToMryAdrActionExecute();
    void MoveToMryValActionExecute();
    void DspEffAdrCntActionExecute();
    void EffAdrCntBitBtnClick();
    void OnStyleMenuItemClick();
    void SearchFindAFileInFilesActionExecute();
    void OnDialogFontEdit1BeforeExecute();
    void OnDialogFontEdit1Accept();
    /// The stopwatch's clock kind by the item clicked (null: the action itself).
    void TimeAnalysisActionExecute(TMenuItem *sender);
    void HelpAboutMenuItemClick();
    /// The about boxes, each made for one modal showing over the window; 0.
    int ShowAboutBox1();
    int ShowAboutBox();
    int ShowAboutBoxGA();
    void AboutBoxLegacy6MenuItemClick();
    void OnAboutBoxGlobalAreaMenuItemClick();
    void ApplicationEvents1Hint();
    /// A long hint across the whole of StatusBar2 (never into one of its panels).
    void ShowHintAtStatusBar2(const std::u16string &longHint);
    void AllLineUpperCaseActionExecute();
    void ALineUpperCaseActionExecute();
    void OnMemoKeyUp(int key, int shift);
    void OnCommentMenuItemClick();
    void ZenToHanSpaceActionExecute();
    void OnMemoDblClick();
    void OnMemoMouseDown();
    void OnMemoMouseActivate();
    void FileExitMenuItemClick();
    void FileNew1ActionExecute();
    void OnFileNewTemplateToolButtonClick();
    void OnFileOpenMenuItemClick();
    /// The save question, then the open dialog's request; false when the save was cancelled.
    bool FileOpen1BeforeExecute();
    void OnFileOpen1Accept();
    /// FileOpen1: its two steps, then the message grid blank and no breakpoint.
    void FileOpen1Execute();
    void FileSaveAs1BeforeExecute();
    /// The editor's lines into `path`, which becomes the current file; false when not written.
    bool FileSaveAs1Accept(const std::u16string &path);
    /// FileSaveAs1: the dialog, then the accept when a name was chosen.
    void FileSaveAs1Execute();
    void DropDownMenuItemClick(int index);
    void OnSearchReplace1ReplaceDialogClose();
    void HelpTopicSearch1Execute();
    void OnHelpToolButtonClick();
    void HelpOnHelp1Execute();
    void HelpContextAction1Execute();
    void MenuItemHelpENUClick();
    void OnMenuItemHelpJPNClick();
    void OnlineHelpMenuItemClick();
    void MenuItemHtmlHelpClick();

    /// The caret as (column, line) and back; the editor's selection collapses onto it.
    [[nodiscard]] TCaretPos GetCaretPos() const;
    void SetCaretPos(TCaretPos pos);
    /// The caption of the main window by one of the three setters of the controller: the name
    /// after the path's last "/" becomes the controller's FileNameMF.
    void ShowMFormCaption(CaptionSetter setter, const std::u16string &text,
                          const std::u16string &path);
    /// The editor's text as last written to or read from its file; the close asks about a text
    /// that differs from it.
    void NoteTextWritten();
    [[nodiscard]] bool TextChangedSinceWritten() const;

    // ---- source files --------------------------------------------------------------------------
    /// The Save command and every Yes to a save question: a text whose file does not exist yet
    /// gets one through Save As first. False when the user cancelled or writing failed; what
    /// asked is then cancelled too.
    bool SaveOrSaveAs();
    /// The question before the editor's text is left (the window closed, a new text, another
    /// file), asked only when the text needs saving, with Yes, No and Cancel: Yes saves
    /// (SaveOrSaveAs), No goes on without saving, Cancel, Esc and the box's close button leave
    /// the window, the text and its file as they were. True when what asked goes on.
    bool AskToSaveText(std::u16string_view text, std::u16string_view caption, MsgBoxKind kind);
    /// The editor's text would be lost without a save: flagged modified, or not as last written
    /// or read (an assembly clears the flag of a text that has no file yet).
    [[nodiscard]] bool TextNeedsSaving() const;
    /// The program's own text in the editor (cleared, loaded, a template): writable, not
    /// modified, nothing to save, and written back in `format` (a file's, or a new file's).
    void SetMemoLinesUnmodified(std::vector<std::u16string> lines, SourceFormat format = {});
    /// The editor takes the focus with the caret at the start of its text.
    void FocusMemoAtStart();
    /// What the open and save-as dialogs show first.
    FileDialogRequest OpenRequest;
    FileDialogRequest SaveAsRequest;
    /// The panel of StatusBar1 that shows the current file.
    static constexpr int kFilePanel = 2;

    // ---- commands, tool buttons and controls the handlers reach --------------------------------
    TCommand FileOpen1{u"FileOpen1"};
    TCommand FileSaveAs1{u"FileSaveAs1"};
    TCommand EditUndo1{u"EditUndo1"};
    TCommand EditCut1{u"EditCut1"};
    TCommand EditCopy1{u"EditCopy1"};
    TCommand EditPaste1{u"EditPaste1"};
    TCommand EditSelectAll1{u"EditSelectAll1"};
    TCommand EditDelete1{u"EditDelete1"};
    TCommand SearchFindFirst1{u"SearchFindFirst1"};
    TCommand SearchFind1{u"SearchFind1"};
    TCommand SearchFindNext1{u"SearchFindNext1"};
    TCommand SearchReplace1{u"SearchReplace1"};
    TCommand SearchFindAFileInFilesAction{u"SearchFindAFileInFilesAction"};
    TCommand DialogFontEdit1{u"DialogFontEdit1"};
    TCommand SettingOfAssemblerAction{u"SettingOfAssemblerAction"};
    TCommand ZenToHanSpaceAction{u"ZenToHanSpaceAction"};
    TCommand TimeAnalysisAction{u"TimeAnalysisAction"};
    TCommand FileSrcPrintSetup1{u"FileSrcPrintSetup1"};
    TCommand HelpTopicSearch1{u"HelpTopicSearch1"};
    TCommand HelpOnHelp1{u"HelpOnHelp1"};
    TCommand HelpContextAction1{u"HelpContextAction1"};
    TToolButton FileNewTemplateToolButton{u"FileNewTemplateToolButton"};
    TToolButton FileOpenToolButton{u"FileOpenToolButton"};
    TToolButton CutToolButton{u"CutToolButton"};
    TToolButton CopyToolButton{u"CopyToolButton"};
    TToolButton PasteToolButton{u"PasteToolButton"};
    TToolButton FileInFilesToolButton{u"FileInFilesToolButton"};
    TToolButton GoToLineToolButton{u"GoToLineToolButton"};
    TToolButton MoveToMryAdrToolButton{u"MoveToMryAdrToolButton"};
    TToolButton MoveToMryValToolButton{u"MoveToMryValToolButton"};
    TToolButton HelpToolButton{u"HelpToolButton"};
    TMemo RichEdit1{u"RichEdit1"};
    TGroupBox SpeedTrackBarGroupBox{u"SpeedTrackBarGroupBox"};
    /// A menu item of the design by its name (the items of the menus' table).
    [[nodiscard]] TMenuItem &MenuItemOf(std::u16string_view name);
    /// The short-cut of the command or menu item of that name (a row of the design's short-cuts);
    /// a name of neither is reported, as MenuItemOf reports one.
    void SetShortCutOf(std::u16string_view name, std::u16string_view keys);

    // ---- both languages ------------------------------------------------------------------------
    /// The menu captions and control texts (and the tool bar's labels) of each language.
    void SetCaptionsENU();
    void SetCaptionsJPN();
    /// The hints of each language.
    void SetControlsCaptionENU();
    void SetControlsCaptionJPN();
    /// Called after each step of a language switch with the step's name (a test's trace).
    std::function<void(std::u16string_view)> OnLangSwitchStep;

    // ---- editor operations ---------------------------------------------------------------------
    /// The editor choice: true keeps `Memo` (the flag pair 1, 0), false notes the rich editor (0,
    /// 1); `Memo` stays the editor either way. 0.
    int SetEditorChoice(bool memo);
    /// 1 when `Memo` is the chosen editor.
    [[nodiscard]] unsigned char GetEditorChoice() const { return MemoFlagPair[0]; }
    /// "Orvanta:   " + the current file's name + "   " + text1 + "   " + text2.
    void SetCaptionWithFileName(const std::u16string &text1, const std::u16string &text2);
    /// Toggles the leading ";" of lines first to last (from 0) as one step of the editor's undo. 0.
    int ToggleCommentLines(int first, int last);
    int ToggleCommentLine(int line);
    /// The comment toggle over the editor's selection (a selection that ends at the start of a
    /// line leaves that line out); false when nothing is selected.
    bool ToggleCommentOfSelection();
    void OnMemoMenuItemClick();
    void OnRichEditMenuItemClick();
    /// The six edit commands on the editor; each is enabled only where it can act on the editor
    /// that has the focus, so that a closed one leaves its key to the focused control.
    void EditUndo1Execute();
    void EditCut1Execute();
    void EditCopy1Execute();
    void EditPaste1Execute();
    void EditSelectAll1Execute();
    void EditDelete1Execute();
    void UpdateEditActions();

    // ---- find and replace ----------------------------------------------------------------------
    /// The find dialog (also from the find options item), the replace dialog, and F3: the next
    /// hit of the last text sought, or the find dialog when nothing was sought yet.
    void SearchFind1Execute();
    void SearchReplace1Execute();
    void SearchFindNext1Execute();
    /// The dialog, made at its first showing.
    [[nodiscard]] TFindReplaceForm &FindReplaceDialog();
    /// The dialog's buttons: select the next hit (a box when there is none), replace the selected
    /// hit and go on, replace every hit as one step of the editor's undo.
    void FindNextInEditor();
    void ReplaceInEditor();
    void ReplaceAllInEditor();

    // ---- the component registry --------------------------------------------------------------
    /// Every component once: the declared ones, the tool buttons and menu items in their tables'
    /// order, the extra ones after them.
    [[nodiscard]] const std::vector<TComponent *> &Components() const { return components_; }
    /// The component of that name, or null.
    [[nodiscard]] TComponent *FindComponent(std::u16string_view name) const;
    /// Makes one more component owned by the window (later parts' menus and controls). A name
    /// the window already has is reported, and the component made is not registered under it.
    template <class T> T &AddComponent(std::u16string name) {
        auto &made = extras_.emplace_back(std::make_unique<T>(std::move(name)));
        (void)Adopt(*made);
        return static_cast<T &>(*made);
    }

private:
    /// The components no table of the design names, and the tool buttons by the tool bar's
    /// table; the menus' table registers the menu items (Design).
    void Register();
    /// False, with the internal error, when a component of that name is registered already.
    [[nodiscard]] bool NameFree(std::u16string_view name) const;
    /// Registers a component the window holds; false when its name is taken.
    bool Adopt(TComponent &component);
    void BindHandlers();
    void BindMenuHandlers();
    void SetShortCutsOfDesign();
    void InstallCommandGate();
    /// The file items (open, find in files) enabled or not, as runs start and end.
    void EnableFileItems(bool on);
    /// The effective-address and time-machine items a run's end gives back.
    void EnableEffAdrAndTimeMachineItems();
    /// After an end of a run: the caret where it was before the action, the editor focused.
    void RestoreCaretAndFocus();
    /// Assemble's steps for the run commands; false when refused or when errors were found.
    bool AssembleForRun();
    /// The Assemble command's steps; false when nothing was assembled: refused, or the save of
    /// the text declined.
    bool SaveAndAssemble();
    void EndOfFastRun();
    void StartTimeMachineCommand();
    void Design();
    void DesignControls();
    /// Every control's parent, edge and place, once every control is registered.
    void DesignLayout();
    void DesignCtrlPanel();
    void DesignPrinting();
    void SetLanguageFlags(Language lang);
    /// The language switch's steps 1 to 11 for `lang`, each reported to OnLangSwitchStep.
    void SwitchLanguage(Language lang);
    /// The design's hints and the texts of the captions no Japanese setter writes.
    void DesignLanguageTexts();
    void LangStep(std::u16string_view step);
    void FinishPendingClose();

    std::vector<TComponent *> components_;
    std::deque<std::unique_ptr<TComponent>> extras_;
    /// The texts the window was made with of the captions only English writes.
    std::vector<std::pair<TComponent *, std::u16string>> designCaptions_;
    std::unique_ptr<TFindReplaceForm> findReplaceForm_;
    bool closed_ = false;
    bool closePending_ = false;
    std::u16string writtenText_;
    std::unique_ptr<MainFormHost> host_;
    std::unique_ptr<ScopedService<MainFormHost>> hostSlot_;
    std::unique_ptr<TMFormRunHost> runHost_;
    std::unique_ptr<ReportView> reportView_;
};

/// The main window while it exists, else null.
extern TMForm *MForm;

/// The settings moments ("S1" ... "D2") in the order they ran in this process.
std::vector<std::u16string> &SettingsMoments();

/// The interval of the clock timer for the track bar's position; 0 and 1 give 2000 ms, 10 and
/// above 1 ms.
[[nodiscard]] int ClockIntervalOfPosition(int position);
/// The timer's interval from the track bar's position.
void SetSpeedOfuTimer(const TTrackBar &trackBar, TTimer &timer);
/// Ticks of StateTimer since the program started; never reset.
extern int StateBlinkCount;

} // namespace orvanta
