#pragma once
// The simulated COMET II computer: main memory, stack area, registers, flags, call depth and
// per-address execution counters, with the machine's own copy of the assembled labels.
// Fields are public on purpose: the run loops, the time machine and the views read and write
// them directly; the accessors below are what dialogs, loader and time machine go through.

#include "Comet2/StopFrom.h"
#include "foundation/MainMemory.h"
#include "foundation/MemorySink.h"
#include "foundation/SvcWords.h"
#include "platform/Text.h"
#include "seams/StackTop.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

/// How one pass of a fast loop ended; the loops pick their ending from it.
enum class StepResult : std::uint8_t {
    Go,           ///< instruction done, the next pass follows
    End,          ///< RET at call depth 0 or EXIT: the program has ended (nothing changed)
    PrOut,        ///< PR outside 0..6800 before the fetch: nothing done, nothing counted
    BadReg,       ///< register field refused: nothing done, address not counted, PR = A
    AdrEfOut,     ///< memory operand at 6796 or above: nothing read or changed, PR = A + 1
    PopSPOver,    ///< POP with SP above 65535: nothing changed, PR = A
    StRefused,    ///< ST refused by st511Jf (its box shown): nothing stored, PR = A + 1
    StackRefused, ///< RET, POP or push refused by the stack-area check (its box shown)
    StackFull,    ///< the lowest-SP check after PUSH or CALL stopped the run (box shown)
    UnknownOp,    ///< no instruction has this code: nothing changed, PR = A, address counted
    Slow,         ///< a pass on HotRegs met what needs the machine itself: nothing done
};

class comet2;

/// The stack-grid rows that pushes on HotRegs wrote and the window has not been told of yet. A
/// pass on HotRegs makes no call to the window: the rows wait here and go to it in their order
/// (Flush) before anything else may reach the window, which paints nothing in between, so the
/// window gets the same calls with the same words as from pushes made one by one.
struct PendingStackRows {
    static constexpr int kCapacity = 64;
    std::array<int, kCapacity> word{};
    std::array<int, kCapacity> row{};
    int kazu = 0;
    inline void Add(int value, int stackRow);
    /// Tells the window of every waiting row, in order.
    inline void Flush();
    /// Flush out of line, the rare way.
    [[gnu::noinline]] void FlushRows();
};

/// The registers a fast loop's pass works on, held in locals between passes, where the compiler
/// can keep them in machine registers; they go back to the machine's fields (StoreTo) before
/// anything outside the pass may look at it. The flags are one number: SF is SZ < 0 and ZF is
/// SZ == 0, so an instruction sets both with one move and a jump tests one number; FR follows
/// from the last compare. AdrEf, only ever written in a pass, stays the machine's own, as do SP,
/// OS and the general registers. The clock run and the rare instructions work on the machine's
/// fields directly.
struct HotRegs {
    static constexpr int kNoCompare = -2147483647 - 1; ///< no compare since LoadFrom: FR stays
    explicit inline HotRegs(comet2 &m);
    int PR = 0;
    int SZ = 0;
    bool OF = false;
    int compared = kNoCompare; ///< v of the last compare, whose rule sets FR
    int &AdrEf;
    /// Takes PR and the flags; false (nothing taken) when the flags are no pair the one number
    /// holds: SF and ZF both 1 (set by hand) or a flag other than 0 or 1.
    [[nodiscard]] inline bool LoadFrom(const comet2 &m);
    /// Gives the window the waiting stack rows, then the machine its PR, flags and FR (with the
    /// flag rules, comet2_StepRules.h, which say what SZ and the last compare mean).
    inline void StoreTo(comet2 &m) const;
};

/// The where-texts a fast loop hands to the lowest-SP check after a push.
/// A loop keeps one static object of these, so the step builds no text per instruction.
struct FastRunTexts {
    std::u16string pushWhere; ///< e.g. "PUSH, mRunJF6"
    std::u16string callWhere; ///< e.g. "CALL, mRunJf"
};

/// What the label copy reads of BD: its label count and, per source line, the label text and
/// the absolute address held for the line.
struct ZenLabelSource {
    int zenLabelKazu = 0;
    int lineKazu = 0; ///< source lines to walk from line 0
    std::function<std::u16string(int line)> labelStr;
    std::function<int(int line)> abAdrAtLine;
};

class comet2 final : public MemorySink {
public:
    static constexpr int MaxMemory = main_memory::kLastAddress; ///< highest address of main memory
    /// 0..6800 and a hidden cell 6801 that reads 0.
    static constexpr int kMemoryCells = main_memory::kWords + 1;
    static constexpr int kReadLimit = 6796;  ///< operands are read only below this address
    static constexpr int MaxStackArea = 500; ///< highest stack cell index
    static constexpr int kStackTop = stack_top::kAddress; ///< address of stack cell 0
    /// Address of stack cell 500 (#FE0B): the word just below the stack area, the bottom that
    /// RET's message names. The machine holds it (POP and RET read it, the rewrite dialog writes
    /// it, the effective-address window shows it), but the stack grid has no row for it.
    static constexpr int kStackBottom = kStackTop - MaxStackArea;
    static constexpr int kStackLimit = 65085; ///< lowest SP a run may reach
    /// The stack area's lowest address (#FE0C), which the stack grid's row 0 shows: the area is
    /// the 500 words from here to kStackTop.
    static constexpr int kStackGridFirstAdr = kStackBottom + 1;
    /// The load offsets and the stack tops the learner chooses from, by choice 0, 1, 2.
    static constexpr std::array<int, 3> kLoadOffsetChoices{0, 5, 10};
    static constexpr std::array<int, 3> kStackTopChoices{kStackTop, 65530, 65520};
    static constexpr int MaxLabelLineKazu = 350;
    static constexpr int kRegKazu = 8;
    static constexpr int kInTextSize = 280;

    /// Construction steps in their order: memory, stack area and counters := 0, language, SP
    /// and lowest SP, registers by the register mode, flags, address-to-line map cleared,
    /// register panel refreshed.
    comet2();
    /// Refreshes the register panel, hands the program end and SP to the main window, frees
    /// the label copy.
    ~comet2() override;
    comet2(const comet2 &) = delete;
    comet2 &operator=(const comet2 &) = delete;

    // ---- labels -------------------------------------------------------------------------
    /// Copies every label of the file from BD's line tables, in line order; a count outside
    /// 1..350 shows a message and copies nothing. The result is not used.
    int CopyZenLabelFromBD(const ZenLabelSource &bd);
    /// The label named by the address word of the instruction at `address` (empty if none).
    [[nodiscard]] std::u16string GetOprndLabelName(int address) const;
    void DeleteLabelTable();

    // ---- accessors ----------------------------------------------------------------------
    [[nodiscard]] int GetMryVal(int address) const;
    void SetMryVal(int value, int address) override;
    void SetMryValOfAdr(int address, int value);
    [[nodiscard]] int GetMaxMemoryInFile() const { return max_memory_inFile; }
    void SetMaxMemoryInFile(int value, std::u16string_view tag);
    void SetPrgMryKazu(int value, int prgNr, std::u16string_view tag);
    [[nodiscard]] Language GetEngFlag() const { return EngFlag; }
    [[nodiscard]] char GetGoStopCh() const { return GoStopCh; }
    [[nodiscard]] std::int64_t GetExecKazu() const { return ExecKazu; }
    [[nodiscard]] int GetZenLabelKazu() const { return ZenLabelKazu; }
    [[nodiscard]] int GetRReg() const { return RReg; }
    [[nodiscard]] int GetXReg() const { return XReg; }
    [[nodiscard]] int GetFR() const { return FR; }
    [[nodiscard]] int GetOVFlag() const { return OF; }
    [[nodiscard]] int GetSFlag() const { return SF; }
    [[nodiscard]] int GetZFlag() const { return ZF; }
    bool SetFlags(int flags);
    bool SetOVFlag(int value);
    bool SetSFlag(int value);
    bool SetZFlag(int value);
    [[nodiscard]] int GetPR() const { return PR; }
    bool SetPR(int value) {
        PR = value;
        return true;
    }
    [[nodiscard]] int GetSP() const { return SP; }
    bool SetSP(int value) {
        SP = value;
        return true;
    }
    [[nodiscard]] int GetOS(std::u16string_view tag) const;
    bool SetOS(int value, std::u16string_view tag);
    [[nodiscard]] int GetStackAreaWord(int index) const;
    [[nodiscard]] int GetRegVal(int n) const;
    int SetRegVal(int n, int value);
    void SetInPR(int value) { InPR = value; }
    [[nodiscard]] int GetInPR() const { return InPR; }
    void SetInMoziIndex(int value) { InMoziIndex = value; }
    [[nodiscard]] int GetInMoziIndex() const { return InMoziIndex; }
    void SetInNextAdr(int value) { InNextAdr = value; }
    void SetInLenDone(std::uint8_t value) { InLenDone = value; }

    // ---- decoding and effective address -------------------------------------------------
    /// Sets OpCode, RReg, XReg from the word at `address`; -1 with a box above 6800.
    int DecodeAtPR(int address);
    /// 2 or 1: the length of the instruction whose first word is at `address`.
    [[nodiscard]] int GetWordKazuOfOp(int address) const;
    /// 2 or 1: the length of an instruction by its op code (the first word's high byte).
    [[nodiscard]] static int WordKazuOfOpCode(int op);
    /// Whether r and x are acceptable for the op code at PR (fields above 7 only where unused).
    [[nodiscard]] bool CkRegFieldOfOp(int r, int x) const;
    /// PR moves to the second word; AdrEf := (adr + GR[x]) mod 65536 (adr alone when x is 0).
    inline void FetchAdrEf(int x);
    /// The same effective address without moving PR.
    void PeekAdrEf(int x);
    [[nodiscard]] int GetAdrEf() const { return AdrEf; }
    /// The cell at `address`; every address outside 0..6800 reads cell 6800.
    [[nodiscard]] int GetMryValAtAdr(int address) const;
    /// Stores at `address` (0); any other address stores into cell 6800 (-1).
    int SetMryValAtAdr(int value, int address);
    /// The word the machine holds at a 16-bit address: main memory's cell for 0..6800, the stack
    /// cell for kStackBottom..kStackTop, kStackBottom included though no grid row shows it; none
    /// for an address between the two, where the machine keeps no memory.
    [[nodiscard]] std::optional<int> GetHeldWordAtAdr(int address) const;
    /// Fills the effective-address window for the instruction at `address`: the address and the
    /// word held there, or no word where the machine keeps none; -55 for one word.
    int DspAdrEfOfInstr(int address, int x);
    /// "+ " and GR[x] unsigned for a two-word instruction with x not 0; else empty.
    [[nodiscard]] std::u16string GetAdrEfXRegText(int address, int x) const;

    // ---- instruction execution (comet2_Step.h) ------------------------------------------
    /// One pass of a fast loop after ExecKazu was raised: PR check, fetch, register check,
    /// address counter, execution. Never allocates; boxes appear only on a stop.
    [[gnu::always_inline]] inline StepResult StepFast(const FastRunTexts &texts);
    // The operations every run loop's instructions are made of (comet2_StepRules.h), on the
    // registers of `s`: the machine itself (the clock run, StepFast) or a fast loop's HotRegs.
    /// CPA and CPL r,adr,x from PR on the first word: the compare rule on GR[r] and the word at
    /// EA, then PR past the second word; false (nothing read, PR on the second word) at the
    /// read limit.
    template <class R>
    [[nodiscard, gnu::always_inline]] bool ExecCPAadr(R &s, std::size_t r, int x);
    template <class R>
    [[nodiscard, gnu::always_inline]] bool ExecCPLadr(R &s, std::size_t r, int x);
    /// CPA and CPL r1,r2 by the compare rule, then PR past the word.
    template <class R> [[gnu::always_inline]] void ExecCPAr1r2(R &s, std::size_t r1, int r2);
    template <class R> [[gnu::always_inline]] void ExecCPLr1r2(R &s, std::size_t r1, int r2);
    /// The conditional jumps from PR on the first word: PR := EA when the flags say so (JMI: SF
    /// 1; JNZ: ZF 0; JZE: ZF 1; JPL: SF and ZF 0; JOV: OF 1), else past the second word.
    template <class R> [[gnu::always_inline]] void ExecJMI(R &s, int x);
    template <class R> [[gnu::always_inline]] void ExecJNZ(R &s, int x);
    template <class R> [[gnu::always_inline]] void ExecJZE(R &s, int x);
    template <class R> [[gnu::always_inline]] void ExecJPL(R &s, int x);
    template <class R> [[gnu::always_inline]] void ExecJOV(R &s, int x);
    /// The shift of GR[r] by AdrEf, already computed with PR on the second word, with its
    /// flags; then PR past the second word.
    template <class R> [[gnu::always_inline]] void ExecSLA(R &s, std::size_t r);
    template <class R> [[gnu::always_inline]] void ExecSRA(R &s, std::size_t r);
    template <class R> [[gnu::always_inline]] void ExecSLL(R &s, std::size_t r);
    template <class R> [[gnu::always_inline]] void ExecSRL(R &s, std::size_t r);
    /// OF, SF, ZF by the arithmetic rule for the exact result v of the signed views (ADDA, SUBA).
    template <class R> [[gnu::always_inline]] static void SetFlagsArith(R &s, int v);
    /// OF, SF, ZF by the logical-arithmetic rule for the exact result v of the unsigned views.
    template <class R> [[gnu::always_inline]] static void SetFlagsLogic(R &s, int v);
    /// OF, SF, ZF and FR by the compare rule for the value v.
    template <class R> [[gnu::always_inline]] static void SetFlagsCmp(R &s, int v);
    /// SF := bit 15 of the word, ZF := whether it is 0.
    template <class R> [[gnu::always_inline]] static void SetSZFlags16(R &s, int word);

    // ---- execution counters -------------------------------------------------------------
    void IncExecKazuAtAdr(int address);
    [[nodiscard]] std::int64_t GetExecKazuAtAdr(int address) const;
    /// An execution count as the memory grid's count column shows it, whoever writes it: in
    /// decimal, right-aligned in 9 with blanks, so a clock's count stands where a refresh's does.
    [[nodiscard]] static std::u16string ExecKazuText(std::int64_t count);
    void ClearExecKazu();

    // Supervisor call of the fast runs (comet2_Svc.cpp)
    static constexpr int kSvcIn = svc_word::kIn;   ///< the SVC number of the IN macro
    static constexpr int kSvcOut = svc_word::kOut; ///< the SVC number of the OUT macro
    static constexpr int kInOutMaxMozi = 256;
    /// The fast runs' supervisor call with the SVC number in the low 16 bits of `adrEf`:
    /// IN asks for a text and stores its length at GR2 and its characters from GR1; OUT shows
    /// the text at GR1 whose length is at GR2. 0.
    int svc5f0(int adrEf);
    /// The OUT text: memory[GR2] characters from GR1 (none when that length is 0 or less), each
    /// the low 16 bits of its word; it ends at a 0 character, after 256 characters or at the
    /// first address beyond 6800, so nothing outside memory is read.
    [[nodiscard]] std::u16string GetOutText() const;
    /// Shows the output window with GetOutText().
    void SvcOut();
    /// The input window with the last IN text as preset: InText and InMoziKazu take the
    /// accepted text cut after 256 characters, and that text becomes the next preset.
    void SvcInAskText();
    /// The whole IN of a fast run: the window, then the length word at GR2 and the characters
    /// from GR1 (guarded writes, each shown in its memory-grid row).
    void SvcInFast();
    /// Guarded write of one IN word, shown in the memory-grid row that received it.
    void SvcWriteWord(int value, int address);
    /// A stop asked for while the fast runs' supervisor call is under way (PR on the SVC's second
    /// word), from its IN or OUT window: it waits until the macro's POP GR2 and POP GR1 that
    /// follow the SVC have given the program its registers back, so the run stops where the
    /// program's own code goes on. Without those POPs (an SVC written by hand) it waits for none.
    /// `from` is where the stop was asked, which its box names.
    void HoldStopToEndOfSvc(StopFrom from);
    /// Where the held stop takes effect, and how many more passes it may wait for PR to get
    /// there; -1 and 0 when no stop is held. Each fast loop starts with none.
    int SvcStopAt = -1;
    int SvcStopWaits = 0;
    /// Where the learner's stop was asked; the Esc key unless a run's window asked it.
    StopFrom StopAskedFrom = StopFrom::EscKey;

    // Stack area and stops (comet2_Stack.cpp, comet2_Stops.cpp, comet2_Run.cpp)
    // ---- stack area ---------------------------------------------------------------------
    /// PUSH: SP - 1, the word AdrEf there, its stack-grid row shown; 0. A push that would leave
    /// the stack area (SP rewritten by hand) changes nothing, shows the RET box and gives 99.
    int SetStackArea();
    /// CALL: PR + 1, then pushes PR as SetStackArea does; 99 (nothing changed) outside the area.
    int SetStackAreaAtCall();
    /// PR := the stack word at SP (unsigned), SP + 1; only inside the stack area.
    void PopPRAtRet();
    /// RET's check and pop: SP 65035..65535 pops PR (0); otherwise the RET box, 99.
    int ret581();
    /// POP r below the top: GR[r] := the stack word at SP, SP + 1 (0); an SP below the stack
    /// area (rewritten by hand) changes nothing and stops with the RET box (99).
    int PopStackAreaToGR(int r);
    /// The word of stack cell `index` (0..500); another index shows a box and gives 0.
    [[nodiscard]] int GetStackAreaVal(int index) const;
    /// Stores into stack cell `index`: 0; below 0: -11, above 500: -22, each with its box.
    int SetStackAreaValAtAdrByForce(int value, int index);

    // ---- stop messages and store guards -------------------------------------------------
    /// PR beyond memory; kind 'f' from the fast runs, 't' from the clock run.
    void DealMaxMemoryMsg(char kind, std::u16string_view tag);
    /// A memory operand at or beyond the read limit; PR on the second word. -99.
    int DealMaxAdrEfMsg();
    /// POP with SP above #FFFF. 0.
    int DealPopSPOverMsg(std::u16string_view tag);
    /// A register field the op code does not allow; GoStopCh 's'.
    void DealBadRegMsg(std::u16string_view tag);
    /// The text for the word at PR that is no instruction; shows nothing.
    [[nodiscard]] std::u16string DealUnknownOpMsg() const;
    /// ST to an address that does not exist; PR on the second word.
    void DealStNoAdrMsg(std::u16string_view tag);
    /// ST beyond the program's area; PR on the second word.
    void DealStOutOfAreaMsg(std::u16string_view tag);
    /// The clock run's closing dialog after a refused store. 99.
    int MsgTimerDisabled(std::u16string_view tag);
    /// Store guard of the clock run (EA >= 6800): refuses, AtWork run_state::kIdle, -999.
    int st511(int address);
    /// Store guard of the fast runs (EA >= max_memory_inFile): -999 refused at 6800 and above;
    /// 99 after the first warning (store done); 0 silently (store done).
    int st511Jf(int address);

    // ---- fast loops ---------------------------------------------------------------------
    /// Why the last fast loop of this machine ended.
    enum class RunEnd : std::uint8_t {
        None,         ///< no fast loop has run on this machine
        End,          ///< RET at call depth 0 or EXIT
        Esc,          ///< the learner's stop: Esc, the stop button, the IN or OUT window
        PrOut,        ///< PR beyond memory
        BadReg,       ///< register field refused
        AdrEfOut,     ///< memory operand at or beyond the read limit
        PopSPOver,    ///< POP with SP above #FFFF
        StRefused,    ///< store refused by the guard
        StackRefused, ///< RET, POP or a push outside the stack area
        StackFull,    ///< the lowest SP reached 65085
        UnknownOp,    ///< no instruction has the code at PR
    };
    /// The fast run: pumps the window's messages through the Esc gate. 1 after the stack-area
    /// stop or an undefined op code, else 0.
    int RunJf();
    /// The fastest run: the same loop with the fastest run's texts and its slower Esc gate.
    int RunJfWithRisk();
    [[nodiscard]] RunEnd GetLastRunEnd() const { return LastRunEnd; }
    RunEnd LastRunEnd = RunEnd::None;
    /// The loop both fast runs share; the fastest run differs in texts, gate and stop button.
    /// It starts on a cache line, so its speed does not hang on the size of the code before it.
    template <bool kFastestRun> [[gnu::aligned(64)]] int RunFastLoop();
    /// How a fast loop leaves after a pass that did not go on.
    template <bool kFastestRun> int LeaveFastLoop(StepResult result);
    /// Stamps the end, hands the run time to the window and shows the end-of-run caption.
    template <bool kFastestRun> void EndFastRun();

    // Run control
    /// One clock of the clocked run: 0 go on, -1 the program ended, -99 the run was stopped.
    int RunTimer();
    /// The views after a clock and the breakpoint pause; -1 when PR cannot be decoded.
    int DspOneStep(int address);
    /// The clocked runs' supervisor call: 0, or -1 when an IN meets a run state it does not expect.
    int svc5f0Timer(int adrEf);
    /// One clock of an IN transfer (length word, one character, or the closing clock).
    void SvcInOneClock();
    /// The undefined-SVC notice of a run kind; at most twice per run kind in the process.
    void SvcUndefinedNote(int number, bool fastRun);
    static inline std::int64_t SvcNoteKazuFast = 0;
    static inline std::int64_t SvcNoteKazuTimer = 0;
    /// Tests start from a fresh process's counts.
    static void ResetSvcNoteKazu() { SvcNoteKazuFast = SvcNoteKazuTimer = 0; }

private:
    int ClockExecute(int a, int word);
    int ClockStackGroup(int op, int a, int r, int x);
    int ClockStore(int a, int r, int x);
    int ClockUnknownOp();
    int ClockEndAtRet();
    int ClockEndAtExit();

public:
    // ---- fields, in the machine's order -------------------------------------------------
    Language EngFlag = Language::Japanese;    ///< fixed at construction
    int MaxLabelKazu = 350;                   ///< the most labels the memory grid shows
    int LineHeight = 14;                      ///< pixel height of a line of the editor's font
    std::vector<std::u16string> ZenLabelName; ///< empty until the label copy
    int ZenLabelKazu = 1;
    std::vector<int> ZenLabelAdr; ///< same index as ZenLabelName
    std::int64_t ExecKazu = 0;    ///< instructions of the last fast run
    // Memory, stack area and counters are kept across machines, as the assembler's tables are:
    // one machine exists at a time, and a new one clears the words of the machine before it
    // instead of taking 85 KB of fresh storage per assembly (page faults, a cold cache). They
    // are one block (Cells), so a fast loop reaches a word and its counter from one base register.
    struct Cells {
        std::array<int, kMemoryCells> memory;
        std::array<std::int64_t, MaxMemory + 1> execKazuAtAdr;
        std::array<int, MaxStackArea + 1> stackArea;
    };
    static inline Cells cells_; // static storage: all zero before the first machine
    /// Cells 0..6800; cell 6801, hidden, reads 0.
    static constexpr std::array<int, kMemoryCells> &memory = cells_.memory;
    int max_memory_inFile = 0; ///< first address after the programs
    std::array<int, 9> PrgMryKazu{};
    /// Cell i holds the word of address 65535 - i.
    static constexpr std::array<int, MaxStackArea + 1> &StackArea = cells_.stackArea;
    static constexpr std::array<std::int64_t, MaxMemory + 1> &ExecKazuAtAdr = cells_.execKazuAtAdr;
    std::int64_t MaxExecKazu = 0;
    int MaxExecKazuKeta = 0;
    std::array<int, kRegKazu> GR{};
    int OpCode = 0;
    int AdrEf = 0;
    int PR = 0;
    int OS = 0;
    int SP = kStackTop;
    int FR = 1;
    int OF = 0;
    int SF = 0;
    int ZF = 1;
    int RReg = 0;
    int XReg = 0;
    int InPR = 0;
    int InMoziKazu = 0;
    int InNextAdr = 0;
    int InMoziIndex = 0;
    std::array<char16_t, kInTextSize> InText{};
    std::uint8_t InLenDone = 0;
    char GoStopCh = 'g';        ///< 'g' until a stop or a store beyond the program area: 's'
    std::int64_t St511Kazu = 0; ///< calls of the store guards since construction
    /// The stack-grid rows of a fast loop's pushes that the window has yet to get.
    PendingStackRows PendingRows;

private:
    // The instructions that touch only registers and memory, on the registers of `s`: the
    // machine itself (the clock run, StepFast) or a fast loop's HotRegs (comet2_Step.h; the
    // operand fetch in comet2_StepRules.h).
    template <class R> void FetchAdrEfIn(R &s, int x);
    template <class R> bool FetchOperandIn(R &s, int a, int x, int &value);
    template <class R> int RegOperandIn(R &s, int a, int x);
    /// SLL (kLeft) or SRL: one body, as the two rules differ only in the direction.
    template <bool kLeft, class R> [[gnu::always_inline]] void ShiftLogical(R &s, std::size_t r);
    template <class R>
    [[gnu::always_inline]] StepResult ExecWord(R &s, int op, int a, std::size_t r, int x);
    [[gnu::always_inline]] inline StepResult ExecStackGroup(int op, int a, std::size_t r, int x,
                                                            const FastRunTexts &texts);
    /// One pass on the loop's registers: done (Go) for the instructions that touch only
    /// registers, memory and the stack within its limits, else Slow with nothing done, counted
    /// or changed.
    [[gnu::always_inline]] inline StepResult StepHot(HotRegs &h);
    /// Takes back the count of a pass at `a` that StepHot did not make. Out of line, so the
    /// count before a pass is one add to memory and not a value kept for the rare way back.
    [[gnu::noinline]] void UncountPass(int a);
    [[nodiscard]] inline bool HotPushFits() const;
    inline void HotPush(int word);
    /// StepFast out of line: the fast loops' way for the rare passes.
    [[gnu::noinline]] StepResult StepFastOutOfLine(const FastRunTexts &texts);
};

/// Signed view of a 16-bit word held in an int (the conversion keeps the low 16 bits, a single
/// sign-extending move).
[[nodiscard]] constexpr int Signed16(int word) {
    return static_cast<std::int16_t>(word);
}

/// Unsigned view of a 16-bit word held in an int.
[[nodiscard]] constexpr int Unsigned16(int word) {
    return word & 0xFFFF;
}

/// A register field or an address known to be 0 or more as an index (through unsigned: no
/// sign extension in the hot loop).
[[nodiscard]] constexpr std::size_t Index(int nonNegative) {
    return static_cast<unsigned>(nonNegative);
}

template <class R> inline void comet2::FetchAdrEfIn(R &s, int x) {
    s.PR += 1;
    int e = memory[Index(s.PR)];
    if (x != 0)
        e += GR[Index(x)];
    s.AdrEf = e & 0xFFFF;
}

inline void comet2::FetchAdrEf(int x) {
    FetchAdrEfIn(*this, x);
}

inline HotRegs::HotRegs(comet2 &m) : AdrEf(m.AdrEf) {}

inline bool HotRegs::LoadFrom(const comet2 &m) {
    if (((m.OF | m.SF | m.ZF) & ~1) != 0 || (m.SF & m.ZF) != 0)
        return false;
    PR = m.PR;
    OF = m.OF != 0;
    SZ = m.SF != 0 ? -1 : (m.ZF != 0 ? 0 : 1);
    compared = kNoCompare;
    return true;
}

inline void PendingStackRows::Add(int value, int stackRow) {
    if (kazu == kCapacity) [[unlikely]]
        FlushRows();
    word[Index(kazu)] = value;
    row[Index(kazu)] = stackRow;
    ++kazu;
}

inline void PendingStackRows::Flush() {
    if (kazu != 0)
        FlushRows();
}

} // namespace orvanta
