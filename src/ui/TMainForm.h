#pragma once
// The controller behind the main window, free of any widget library: it owns the one machine,
// keeps the run state that every run action tests, the lowest stack pointer of the run, the
// run's stopwatch and the Esc gate of the fast runs, and speaks to the window only through the
// run host and the main-form host.

#include "Comet2/MachineHost.h"
#include "Comet2/StopFrom.h"
#include "driver/AssemblyHost.h"
#include "foundation/MoziTool.h"
#include "platform/Clock.h"
#include "platform/SourceFile.h"
#include "seams/RunHost.h"
#include "ui/NumberEntry.h"
#include "ui/RbRecord.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

class comet2;
class THintWindow;
class TMemo;

class TMainForm : public MachineHost, public AssemblyHost {
public:
    using LineList = AssemblyHost::LineList;

    TMainForm();
    ~TMainForm();
    TMainForm(const TMainForm &) = delete;
    TMainForm &operator=(const TMainForm &) = delete;

    /// Back to the state of a freshly opened window: no machine, idle, nothing recorded.
    void Reset();

    // ---- the run state beyond the machine's (MachineHost) -----------------------------------
    int StepPressKazu = 0;
    int EscStopFlag = 0; ///< set by the Esc key or the stop button during a fast run

    /// The interface language.
    [[nodiscard]] Language getLanguage() const override;
    /// The current source file name as the caption setters hold it.
    [[nodiscard]] std::u16string GetFileNameMF() const override { return FileNameMF; }
    std::u16string FileNameMF;

    // ---- captions ------------------------------------------------------------------------------
    /// The caption: full title, name, text and path (ends and stops of a run).
    void SetMFormCaption(const std::u16string &text, const std::u16string &path) override;
    /// The caption: machine title, name and text (the states of a run).
    void SetMFormCaptionCOMET2(const std::u16string &text, const std::u16string &path) override;
    /// The caption: assembler title, name and text (the assembler, the file commands).
    void SetMFormCaptionCASL2(const std::u16string &text, const std::u16string &path);

    // ---- the run's stopwatch and its texts ------------------------------------------------------
    /// Stamps the start of the run on the steady clock; its end is open again.
    void SetRunStart() override;
    /// Stamps the run's end and stores its time, once: a later stamp of the same run keeps them.
    void SetRunEnd() override;
    /// Milliseconds from the run's start stamp to its end stamp (0 when the end lies before).
    [[nodiscard]] int DetRunTime() const override;
    /// SetRunEnd, then DetRunTime: how every end of a run stamps itself.
    int StampRunEnd() override;
    /// The milliseconds run so far (the run's time once it has ended).
    int StampRunSoFar() override;
    /// A box or window the learner answers holds the run's stopwatch while it stands open (the
    /// holds nest), so that the run's time counts only running.
    void HoldRunClock();
    void ReleaseRunClock();
    /// Stores the run time; a negative value is reported and stored as 0.
    void SetRunTime(int msec) override;
    /// The time of the run that ended last, in milliseconds.
    [[nodiscard]] int GetRunTime() const { return runTime_; }
    /// "1 msec or less", "999 msec", "1.0 second", "1.5 seconds" (Japanese "１ミリ秒以下" ...).
    [[nodiscard]] std::u16string GetRunTimeText(int msec) const override;
    /// The end-of-run caption with the run time.
    void DspEndOfRun(int msec) override;
    /// The clock label after a fast run: clocks, run time and clock frequency; -1 when the run
    /// took no measurable time, else 0.
    int DspClockFrequency() override;

    // ---- the Esc key during the fast runs ------------------------------------------------------
    /// Arms the gate of the fast run (or the fastest run) from the run host.
    void StartEscGate(bool fastestRun) override;
    /// Lets the window handle its messages when the gate's interval has passed, then returns
    /// EscStopFlag.
    int CkEscKeyJf() override;

    // ---- the Esc key during a printout ----------------------------------------------------------
    /// The key handler's first step for Esc: a job that is printing is aborted and the user is
    /// told so in the controller's language; true then. The printout stops before its next row.
    bool AbortPrintJobAtEsc();

    // ---- the lowest stack pointer --------------------------------------------------------------
    /// As SetMinStackPointer, and the first fall of the lowest SP while the panel flag is 0 raises
    /// the stack panel to 85 pixels.
    int SetMinStackPointerAndPanel(int sp, int panelFlag) override;
    /// The stack-overflow box in the interface language; switches uTimer off; -99.
    int DspStackAreaOverMsg(std::u16string_view where) override;

    // Machine and initial values (comet2 construction, initial values, load offset)
    /// Load-offset choice 0, 1, 2 (another value: 0); the load offset becomes 0, 5 or 10.
    void SetBinCodeOffsetItemIndex(int choice);
    /// Stack-area choice 0, 1, 2 (another value: 0); the stack top becomes 65535, 65530, 65520.
    void SetStackAreaOffsetItemIndex(int choice);
    // The offset, the stack top and the DS mode live in MainFormHost (one home for the
    // assembler and the machine); these read it.
    [[nodiscard]] int GetBinCodeOffsetItemIndex() const;
    [[nodiscard]] int GetStackAreaOffsetItemIndex() const;
    [[nodiscard]] int GetBinCodeOffset() const;
    [[nodiscard]] int GetStackTopSP() const;
    /// Initial-value modes 0 zero, 1 random, 2 pattern, 3 the user's value, 4 nothing; the
    /// memory and register getters turn a stored value outside 0..4 into 0.
    [[nodiscard]] int GetMryShokikaIndex() override;
    [[nodiscard]] int GetRegShokikaIndex() override;
    [[nodiscard]] int GetMryShokikaValue() const override { return MryShokikaEditData.value; }
    [[nodiscard]] int GetRegShokikaValue() const override { return RegShokikaEditData.value; }
    [[nodiscard]] int GetDSShokikaIndex() const;
    int MryShokikaIndex = 0;
    int RegShokikaIndex = 0;
    /// The user's values of memory, DS areas and registers (mode 3), as the initial-values
    /// dialog's OK took them: the value the fills write, its text and format.
    EditData MryShokikaEditData = ShokikaEditData(0);
    EditData DSShokikaEditData = ShokikaEditData(0);
    EditData RegShokikaEditData = ShokikaEditData(0);
    /// A value's record as the controller starts it: "#" and four digits, format 161.
    [[nodiscard]] static EditData ShokikaEditData(std::int32_t value);

    /// The address-to-line map lives in AsmState (the loader fills it); a new machine resets it
    /// through here.
    void ResetAdrLineMap();
    /// The line of an address as AsmState holds it; an address beyond 6800 reads address 0
    ///.
    [[nodiscard]] int GetScodeLineOfAdr(int address) const;

    /// The fields of this block as a freshly opened window has them (choices 0, modes 0).
    void ResetMachineSettings();

    // Run control
    std::uint8_t InPastFlag = 0;

    /// The fields of this block as a freshly opened window has them; the driver's actions stay.
    void ResetRunControl();

    void RunAutoStep();
    void uTimerTimerExe();
    void StepJExecute();
    void RunAgain();
    void RunFastExe();
    void RunFast();
    void RunFastWithRisk();
    void KExitExe();
    int DspClockFrequencyHz(int msec) override;
    /// The clock label when a clocked run has ended: the clocks it carried out and its time
    /// (the count alone when no millisecond passed).
    void DspClocksOfEndedRun(int msec);
    /// A box or window the learner answers stands open now: during a fast run the stopwatch
    /// holds (true; `ReleaseRunClock` when it has closed), and before a box (`showMachine`) the
    /// grids show the machine as it stands, for the box speaks of them. False at other times.
    [[nodiscard]] bool HoldFastRunForAnswer(bool showMachine);
    /// The IN or OUT window of a fast run closed by Esc, F9 or its close box: the run stops as at
    /// the Esc key, once the macro's POPs have given the program its registers back, and its box
    /// says where the stop was asked (`from`). Nothing at other times.
    void StopFastRunAtRunWindow(StopFrom from);
    /// The register, flag, stack and memory grids show the machine as it stands.
    void DspMachineInGrids() override;

    // The window's run actions: the controller's part of the window's commands.
    void RunAutoStepActionExecute();
    void RunOneStepActionExecute();
    void StepAtBreakPoint() override;
    void RunAutoStepAgainActionExecute();
    void KExitActionExecute();
    void RegRewriteMenuItemClick();
    void MryRewriteMenuItemClick();
    void RegMryIniSetMenuItemClick();
    /// The time machine after the run was paused: its box, or the power-off box.
    void StartTimeMachine();
    /// A key of the window, the memory grid, the register grid or the halt button: Esc stops a
    /// fast run.
    void OnKeyDownMF(int key);
    void uTimerTimer() { uTimerTimerExe(); }
    void uIN_TimerTimer();
    /// The memory rows of the caret's source line.
    void MemoDblClick();
    void GotoLineActionExecute();
    /// The go-to-line dialog centred on the main window; after OK the code of the line is
    /// highlighted. 0.
    int ShowGoToLineForm();
    void ALineUpperCaseActionExecute();
    void AllLineUpperCaseActionExecute();

    // Files and the source text
    /// While a program runs: asks whether to end it; Yes ends it (0), No gives -1. Idle: 0.
    int AskKExitWhileRunning();
    /// A text that would be lost is offered for saving; 0, or -1 when the user cancelled the
    /// question, or answered Yes and then cancelled the save (or it failed).
    int AskSaveModifiedText();
    /// The controller's part of File New: the window blank and `LastFileName` "Untitled.txt".
    void FileNew();
    /// Opens the recent file of drop-down item k; `path` is its path, or empty when none opened.
    void OpenRecentFile(std::u16string &path, int k);
    /// Takes entry k out of the drop-down, its stored names and the settings file.
    void RemoveRecentFileAtIniFile(int k);
    /// The editor's lines from the file, each without its trailing blanks and control
    /// characters; on a failure the editor stays as it was and the reason comes back. `format`,
    /// when given, receives the format the file was read in.
    SourceFileError LoadFromFileTrimRight(TMemo &memo, const std::u16string &path,
                                          SourceFormat *format = nullptr);
    /// The code of editor line `line` in capitals, as one step the user can undo; 0.
    int ALineUpperCase(int line);
    /// The code of every line in capitals, the text's trailing blank end cut, as one step; 0.
    int AllLineUpperCase();

    void SetInPastFlag(std::uint8_t flag) { InPastFlag = flag; }

    // Breakpoint and the memory grid's clicks.
    [[nodiscard]] bool CkMryStrGridClickable() const;
    /// A left release over the cell (x = column, y = row): -1 refused, -5 not on a cell, -2 the
    /// row has no source line, 0 done.
    int ClickMryStrGridMF(int x, int y);
    void SetBreakPointRow(int row);
    void ClearBreakPoint(int row);
    /// The memory rows of the code of the editor line under the caret: 0, -1 when the grid takes
    /// no clicks now, -2 when the caret lies beyond the editor's lines.
    int SelectMryRowsOfCaretLine();
    /// A release over a cell of the error grid or the message grid (-1, -1 off the cells): the
    /// line the row reports is selected in the editor. 0 when it was, or when an error-grid row
    /// holds its tag out of place; -1 when the row names no line (or the grid takes no clicks).
    int ClickMsgErrorStrGridMF(int col, int row);
    int ClickMsgStrGridMF(int col, int row);

    // Time machine
    std::deque<RbRecord> RbHistory; ///< newest last
    int MaxRBKazu = 100;            ///< 1 to 10000 records (the dialog offers 10 to 10000)
    [[nodiscard]] int GetMaxRBKazu() const { return MaxRBKazu; }
    /// A value from 1 to 10000 is kept as it is; any other becomes 100, so an edited settings
    /// file cannot give an empty or unbounded history.
    void SetMaxRBKazu(int n);
    /// Fills the time-machine hooks of the run control with the recorders below.
    void InstallTimeMachine();
    /// The record of the clock at PR; 0, or -1 for an op code without record (nothing kept).
    int RecordRbAtPRExe();
    void RbInLenExe();
    void RbInMoziExe();
    void RbOutRecordExe(const std::u16string &text);
    /// The machine's construction: an empty history.
    void ClearRbHistory() override { RbHistory.clear(); }
    /// Undoes the newest record: -1 the box must close, 0 empty history, else records left.
    /// `undidClock` tells whether the undone record stood for a counted clock; the clock count
    /// is then one lower before the step display shows it.
    int OneStepBack(bool &undidClock);
    /// The control box on top, placed, the four run controls disabled; 0.
    int ShowTMCtrlBox();
    /// Leaves the past and makes one ordinary step.
    void TimeGoesForwardStep();
    /// "TimeGoesBack" keys of the settings store: read at start-up, written at exit.
    void ReadRbSettings();
    // Controller state, start-up and shutdown
    /// The controller's part of the window's creation: empty texts, lists made, no machine.
    void Construct();
    /// The controller's end: lists and texts released; a machine still held goes without
    /// reporting to the window it would outlive.
    void Destruct();
    /// Whether the controller exists (from the window's creation to its destruction).
    bool Alive = false;
    void MakeStartLists();
    void FormCreate();
    void InitFields();
    void SetSplittersAtStart();
    void StopTimersAtStart();
    void OnFormClose();
    void OnFormDestroy();
    void ReadSettingsAtIniFile();  ///< S2
    void WriteSettingsAtIniFile(); ///< D1
    void SetGridCellRects();
    /// Enables and disables the run commands by the code of a run situation: 'i'/'x' idle, 'j'
    /// auto step started, 't' paused or stepping, 'a' resumed, 'F'/'R' a fast run started, 'n'
    /// nothing. Another code shows the plain box naming the caller and changes nothing.
    void MenuButtonItemEnabler(char16_t code, const std::u16string &caller);
    /// Called at the start and the end of runs; they act only while FlagDsp2505 is 1.
    void EnableAtRunEnd();
    void DisableAtRunStart();

    // Views of the window after an assembly and at the starts and ends of runs
    void DspErrorView();
    void DspMryView();
    void DspRunView();
    void DspFastRunView();
    /// The hints of the editor and of the memory grid by the phase of the run.
    void HintMemoMF(char mode);
    void HintMryBBMF(char mode);
    /// The memory grid's hint for the column under the mouse (-1: over no cell), in the
    /// controller's language.
    void MryStrGridMouseMove(int col);
    /// The fast run's notice (kind 1) or the fastest run's (any other kind) in `hintWindow`,
    /// over the memory grid: 222 x 50 pixels, 445 to the right of its corner and 94 below.
    void DspRunFastHintWindow(int kind, THintWindow &hintWindow);

    // The display copies of the source lines, made by the pass after a pass without errors
    /// Makes the view's line lists that do not exist yet (a pass without a window).
    void EnsureLineLists() override;
    int AlignStlSrcForDsp() override;
    int RemoveBlankBeforeCommaStl(const LineList &source, LineList &destination) override;
    void CopyTrimmedLines() override;
    int MergeLinesForDsp(const LineList &editorLines, const LineList &codeLines,
                         LineList &destination) override;
    /// The line tables from MergedLineList; the line count of MergedLineList.
    int SetLineIndexTables() override;
    /// One more assembly pass (the window's AsmPassCount).
    void CountAsmPass() override;

    // The executing source line in the editor
    void SelectScodeLineOfAdr(int adr);
    void SelectScodeLine(int n);
    /// The highlights go when a program ends: mode 'e' (EXIT), 'r' (RET), 'c'.
    void TurnNoRedAtRet(char16_t mode, const std::u16string &callerText) override;
    /// The end-of-run notice (MsgForm) that closes itself after `interval` milliseconds.
    int ShowAutoCloseMsg(const std::u16string &text, const std::u16string &caption,
                         int interval) override;

    /// The flag as a number: 0 and 1 stored; another value stores 0 after the correction
    /// message.
    void setLanguage(int lang);
    void setLanguage(Language lang);
    [[nodiscard]] static std::u16string GetSpecialFolderPath(int csidl);
    void SetSelectedSelMode(int mode) { SelectedSelMode = mode; }
    [[nodiscard]] int GetSelectedSelMode() const { return SelectedSelMode; }
    void SetMoziKazuOrientedFindFlag(std::uint8_t flag);
    [[nodiscard]] std::uint8_t GetMoziKazuOrientedFindFlag() const {
        return MoziKazuOrientedFindFlag[0];
    }
    void SetFlagPair1980(std::uint8_t flag);
    [[nodiscard]] std::uint8_t GetFlag1980() const { return FlagPair1980[0]; }
    void SetEscStopFlag(std::uint8_t flag) { EscStopFlag = flag; }
    [[nodiscard]] std::uint8_t GetEscStopFlag() const {
        return static_cast<std::uint8_t>(EscStopFlag);
    }
    /// Below 5 stored, else 0.
    void SetRegShokikaIndex(unsigned index) {
        RegShokikaIndex = index < 5u ? static_cast<int>(index) : 0;
    }
    void SetMryShokikaIndex(unsigned index) {
        MryShokikaIndex = index < 5u ? static_cast<int>(index) : 0;
    }
    /// Stored unchecked.
    void SetDSShokikaIndex(int index) { DSShokikaIndex = index; }
    /// The three per-line setters: a line above 351 writes entry 351.
    void SetLineStartIndex(int value, unsigned line);
    void SetLineCodeLen(int value, unsigned line);
    void SetLineBlankLen(int value, unsigned line);
    [[nodiscard]] int GetLineStartIndex(unsigned line) const;
    [[nodiscard]] int GetLineCodeLen(unsigned line) const;
    [[nodiscard]] int GetLineBlankLen(unsigned line) const;
    /// 1 or 2 kept (column 5 of the three grids 275 px), else 0 (155 px); written to the
    /// settings at once.
    void SetMryDspStyle(unsigned style);
    [[nodiscard]] unsigned GetMryDspStyle() const { return static_cast<unsigned>(MryDspStyle); }
    /// Fills the frame checker's lines (one per editor line); their count.
    int SetStlSrcFromTPO(const TTakePrgOut &tpo) override;
    /// Fills BD's source lines (one per editor line); their count.
    int SetStlSrcFromBD(const TBasicData &bd) override;
    void KeepPrevMaxMemoryInFile() { PrevMaxMemoryInFile = MaxMemoryInFile; }
    void SetMaxMemoryInFile(int n) { MaxMemoryInFile = n; }
    void SetDspStyleFlag(int flag) { DspStyleFlag = flag; }
    void SetFlagDsp2505(std::uint8_t flag) { FlagDsp2505 = flag; }
    /// Every cell of the grid emptied.
    static void ClearStrGrid(class TStringGrid &grid);

    std::u16string CaptionText;
    std::u16string LastFileName;
    int PrevMaxMemoryInFile = 0;
    int MaxMemoryInFile = 0;
    std::array<std::uint8_t, 2> FlagPair1980{0, 1};
    int EditPanelWidth = 440;
    int DspStyleFlag = 3;
    int MemoColorFlag = 2;
    std::uint8_t FlagDsp2505 = 0;
    int WarningKazu = 0;
    int NoteKazu = 0;
    int MemoKazu = 0;
    static constexpr std::size_t kLineTableSize = 352;
    std::array<int, kLineTableSize> LineStartIndex{};
    std::array<int, kLineTableSize> LineCodeLen{};
    std::array<int, kLineTableSize> LineBlankLen{};
    int MryDspStyle = 0;
    int FileInGuard = 0;
    int MaxItemNr = 9;
    static constexpr int kMaxItemNrLimit = 9;
    int DSShokikaIndex = 0;
    std::array<std::uint8_t, 2> MoziKazuOrientedFindFlag{0, 1};
    int SelectedSelMode = 1;
    /// The character-conversion object, made at start and deleted when the window closes.
    std::unique_ptr<MoziTool> Mozi;

private:
    void EndRunIdle();
    /// The steady clock less the time the run was held.
    [[nodiscard]] Clock::Duration RunClockNow() const;
    void RunFastLoopAction(bool fastest);
    void AfterStepClock(int result);
    void JumpToFirstMsgLine();
    /// After a window command: the time-machine box's counts restart and its controls open.
    void AfterRunCommandForTMBox();
    int runTime_ = 0;
    Clock::Duration runStart_{0};
    Clock::Duration runEnd_{0};
    Clock::Duration runHeld_{0};      ///< held time since the run's start
    Clock::Duration runHoldSince_{0}; ///< the outermost hold's start
    int runHolds_ = 0;
    bool runEndFixed_ = false; ///< the run's end is stamped: its time stands
    EscGate escGate_{};
    Clock::Duration escLastPump_{0};
    /// The editor's lines that MergedLineList and the line tables were made from: a line of the
    /// copy measures the highlight only while the editor shows that line as it was.
    LineList mergedFrom_;
};

/// The single controller object.
extern TMainForm MainForm;
/// The controller while it exists, else null.
TMainForm *GetMainForm();

} // namespace orvanta
