#pragma once
// One assemble or run action: resets the assembler objects, replaces the machine, runs the
// assembly pass (once on success, twice on errors: the second publishes the first's findings),
// then does the action's own work. Also the per-program assembly, labels, linking and loading,
// and the assembly report that gathers the findings of the five assembler objects.

#include "foundation/Tool.h"
#include "seams/ReportView.h"

#include <string>
#include <vector>

namespace orvanta {

class comet2;
class AssemblyHost;
class MemorySink;

class AssembleDriver : public Tool {
public:
    /// The Tool reset; the driver's language is the settings' at this moment.
    AssembleDriver();

    [[nodiscard]] Language GetEngFlag() const { return engFlag_; }

    // ---- results of the pass and the actions -------------------------------------------------
    static constexpr int kPassOk = 0;         ///< the machine holds the loaded programs
    static constexpr int kPassAgain = 5656;   ///< a step left errors: the action runs one more pass
    static constexpr int kPassRefused = 9999; ///< file input refused (the second pass): stop

    // ---- the four actions (AssembleDriver_Actions.cpp) -----------------------------------------
    // Each resets the assembler objects, replaces the run owner's `mm` with a new machine and runs
    // the pass until it stops answering kPassAgain. 0 on success, 9999 when the source has errors
    // (the new machine stays in the run owner's `mm` then; the report is in the grids).
    /// Assemble only; the controller ready (busy_flag::kReady) on success.
    int Assemble();
    /// Assemble, then arm the clock-driven run: PR := load offset, AdrEf := word at offset + 1,
    /// clock count 0, uTimer on.
    int AssembleAndStartAutoStep();
    /// Assemble, then run to the end with the Esc stop (RunJf).
    int AssembleAndRunFast();
    /// Assemble, then run to the end without looking at messages (RunJfWithRisk).
    int AssembleAndRunFastWithRisk();
    /// The pass runs by an action counted from its construction (tests read it).
    [[nodiscard]] int GetPassKazu() const { return passKazu_; }

    // ---- the pass (AssembleDriver_Pass*.cpp) --------------------------------------------------
    /// One pass of the pipeline: 0, 5656 or 9999.
    int AssemblePass();
    /// Errors (only) of TakePrgOut, CS, BD, LS and PrgTable.
    [[nodiscard]] static int GetErrorKazuTotal();
    /// Empties both lists and the four counters.
    void ClearMsg();
    /// Memory outside the programs, views and label copy after a successful pass.
    void InitMry(comet2 &machine);

    /// The message lists and counters of TakePrgOut, CS, BD, LS and PrgTable at one moment, so
    /// that a repeated per-program run can be undone when it counted no error (its warnings and
    /// notes would otherwise be reported twice).
    struct MsgSnapshot {
        struct Lists {
            std::vector<std::u16string> main;
            std::vector<std::u16string> sub;
            int err = 0, warn = 0, note = 0, memo = 0;
        };
        std::vector<Lists> objects;
    };
    [[nodiscard]] static MsgSnapshot SaveMsgs();
    static void RestoreMsgs(const MsgSnapshot &snapshot);
    /// Runs AssembleEachPrg again and undoes its messages unless it counted an error; its
    /// result, or 5656 when it left errors.
    int RepeatEachPrgQuietly();

    // ---- per-program assembly (AssembleDriver_EachPrg*.cpp) ------------------------------------
    /// Every program through the per-program steps; 0 when all went through (also after a stop
    /// by the error total: callers test the total too), else the stopping step's result.
    int AssembleEachPrg();
    /// Size of program i in words (code with macros expanded, DC/DS words, literals).
    int GetPrgWordKazu(int i, comet2 &machine);
    /// First line of program i's DC/DS block (op-code field DC or DS), else its END line; 0.
    static int SetDcdsStartLine(int i);

    // ---- labels, linking, loading (AssembleDriver_Labels*/_Link*/_Load*.cpp) -------------------
    /// Relative address of every label of program i.
    void SetLabelRelAdr(int i);
    /// Absolute address of program i's START line and of its labels (CS, BD, LS).
    void SetLabelAbAdrOfPrg(int i);
    /// Label texts of the programs in use into BD and LS; the labels counted.
    void CopyLabelNames();
    /// Link counts and address words of the program names program i names; 0.
    int DetUnLinkedPrg(int i);
    /// What CallPrgNameToAdr and LadPrgNameToAdr answer when no program has the name.
    static constexpr int kNoPrgName = 2147483647;
    /// Start of the program named by operand 1 of CALL line n (address word, START reference and
    /// in-use count raised); kNoPrgName with nothing changed when none.
    int CallPrgNameToAdr(int n);
    /// The same for operand slot k of LAD line n.
    int LadPrgNameToAdr(int n, int k);
    /// After the per-program run: DetUnLinkedPrg for every program until the linked set stops
    /// growing; in compact mode, if it grew, RepeatEachPrgQuietly once more. 0, else the repeat's
    /// result (the pass stops).
    int CloseLinkedSet();
    /// First load, repeated per-program runs, second load, label and CALL address words; 0 or
    /// 5656.
    int LoadAllPrg(comet2 &machine);
    /// Words of program i into memory and the address-to-line map; 0.
    int SetMemoryAbAdr(int i, comet2 &machine);
    /// A labelled DS 0 at line n takes the address of the next line with words.
    void SetDS0Adr(int n);
    /// Words of code line `line` at address a into memory and the map; the words it took.
    int LoadCodeLine(int line, int a, MemorySink &memory);
    /// SetMemoryAbAdr for every program in use of the first n, in file order.
    void LoadPrgsInUse(int n, comet2 &machine);

    /// Appends the first n lines of `lines` (all when n exceeds them, none when n <= 0).
    void AddMsgLines(const std::vector<std::u16string> &lines, int n);
    void AddAllMsgLines(const std::vector<std::u16string> &lines);
    /// The grid shows exactly the driver's main list.
    void WriteMsgsToStrGrid(ReportGrid grid) const;
    /// Moves the counters and lines of TakePrgOut, CS, BD, LS and PrgTable into the driver;
    /// returns 0.
    int GatherMsgs();

    /// The error report; the text is not used.
    void DspAsmErrReportEng(const std::u16string &unused = u"to be corrected. ");
    /// The Japanese error report; `countText` follows the error count.
    void DspAsmErrReportJpn(const std::u16string &countText = kErrCountJpn);
    /// The success report; the text is not used.
    void DspAsmOkReportEng(const std::u16string &unused = u"Successfully Assembled!");
    void DspAsmOkReportJpn(const std::u16string &unused = u"アセンブル完了");
    /// The error report in the settings' language, as the pass runs it.
    void DspAsmErrReport();
    /// The success report in the driver's language, as the pass runs it.
    void DspAsmOkReport();

    /// The status suffix of the caption from which of warnings, notes, memos were gathered.
    [[nodiscard]] std::u16string StatusSuffix(Language lang) const;

    static inline const std::u16string kErrCountJpn = u" 個の エラー があるので修正が必要です。 ";

    // How many reports of each kind this process has made; they decide when the clicking hint
    // shows. Process-wide, never reset.
    static inline int ErrReportKazuEng = 0;
    static inline int ErrReportKazuJpn = 0;
    static inline int OkReportKazuEng = 0;
    static inline int OkReportKazuJpn = 0;

private:
    void AddCountLines(Language lang);
    /// Seeds and draws; true (after one more draw) when r mod 2 equals k mod `cycle`.
    [[nodiscard]] static bool HintDue(int k, int cycle);

    // Pass steps, each false when the pass stops (AssembleDriver_Pass*.cpp).
    [[nodiscard]] bool Gate(int result) const { return result == 0 && GetErrorKazuTotal() == 0; }
    /// The 23 steps of AssemblePass.
    int PassSteps();
    [[nodiscard]] bool FrameChecks();
    [[nodiscard]] bool ProgramSteps();
    /// Steps 13 to 18: display lists, placement, unreferenced names, loading, display copies.
    [[nodiscard]] bool PlacementSteps();
    void CopyLanguage() const;
    void ResetForPass();
    void FillDisplayLines() const;
    void ShowSuccess();
    /// Step 23's line into row 0 of MsgStrGrid.
    void WriteSuccessLine() const;
    /// Steps 1 to 5 of every action; the last pass's result.
    int StartAction();
    /// The run tail of the two fast runs.
    void RunFastTail(bool withRisk);
    /// One per-program run of AssembleEachPrg's body; false when the loop stops with `result`.
    bool AssembleOnePrg(int i, int &result);

    Language engFlag_ = Language::Japanese;
    int passKazu_ = 0;
    int reportedErrKazu_ = 0; ///< errors the last publish step showed
};

/// Points the window's run entries (AssemblyHost::RunActions) at the four actions, each on a
/// driver of its own; the assembly's error total lands in AssemblyHost::AsmErrKazu.
void InstallRunActions(AssemblyHost &form);

} // namespace orvanta
