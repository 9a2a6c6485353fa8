#pragma once
// The per-line tables of the assembler: label, op code, operands, machine words, word count and
// label address of every line; START, DC/DS and END line of every program; the DC constants, the
// DC/DS image, the literal pool and the macro words of the program being assembled. One object,
// CS; its message lists take the findings of all line and operand checks.

#include "foundation/CheckedTable.h"
#include "foundation/MainMemory.h"
#include "foundation/Tool.h"
#include "platform/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

class CorrectScode : public Tool {
public:
    static constexpr int kLineRows = 353;
    static constexpr int kClearedLines = 350;
    static constexpr int kMaxFirstWordLine = 350; ///< GetFirstWord clamps its line to 0..350
    static constexpr int kPrgSlots = 9;
    static constexpr int kOprndSlots = 6;
    static constexpr int kLastOprndSlot = 5;
    static constexpr int kOprndChars = 102;
    static constexpr int kLabelChars = 20;
    static constexpr int kOpCodeChars = 22;
    static constexpr int kGrNames = 10;
    static constexpr int kDcLines = 63;
    static constexpr int kClearedDcLines = 60;
    static constexpr int kDcConsts = 103;
    static constexpr int kClearedDcConsts = 100;
    static constexpr int kDcMryVals = main_memory::kLastAddress;
    static constexpr int kLiteMryVals = 200;
    static constexpr int kLabelLimit = 8;

    CorrectScode();
    ~CorrectScode();

    // Resets and clears.
    void ClearTables();
    /// The language and the editor's line count from the main window.
    void ReadMainFormSettings();
    /// ClearTables, ReadMainFormSettings, then the Tool reset. START, DC/DS and END lines and the
    /// register names stay.
    void Reset();
    void InitFromMainForm();
    void ResetHook() {}
    void FreeWork();
    void FreeLabelBuf();
    void ClearDcWork();
    void ClearDcMryVals();
    void ClearLiteMryVals();
    void ClearDcOprnds();
    void ClearDcKazu();
    void SetWordsOfSTART(int line);

    // Language and program numbers.
    void SetLang(Language language) { Lang = language; }
    [[nodiscard]] Language GetLang() const { return Lang; }
    [[nodiscard]] int GetPrgKazuInFile() const { return PrgKazuInFile; }
    /// Stores k; a negative k is reported first and stored all the same.
    void SetPrgKazuInFile(int k);
    void SetPrgNrAtPresent(int k);
    [[nodiscard]] int GetPrgNrAtPresent() const { return PrgNrAtPresent; }

    // Program line ranges.
    void SetStartLine(int line, int i);
    void SetEndLine(int line, int i);
    /// The first line of program i's DC/DS block (its END line when it has none).
    void SetDefLine(int line, int i);
    void SetStartEndLineFromBD(int i);
    /// START line of program i; outside 0 to the program count - 1 a report and program 0's.
    [[nodiscard]] int GetStartLine(int i) const;
    /// DC/DS line of program i; outside 1 to the count - 1 program 0's, silently.
    [[nodiscard]] int GetDefLine(int i) const;
    [[nodiscard]] int GetEndLine(int i) const;

    // Labels.
    [[nodiscard]] const std::u16string &GetLabelStr(int line) const { return label_str.Get(line); }
    void SetLabelStr(int line, std::u16string_view label) { label_str.Set(line, label); }
    [[nodiscard]] char16_t GetLabelMozi(int line, int k) const { return label_str.Mozi(line, k); }
    [[nodiscard]] char16_t GetLabelMozi2(int line, int k) const { return label_str.Mozi(line, k); }
    [[nodiscard]] int GetLabelRelAdr(int line) const { return label_rel_adr.Get(line); }
    void SetLabelRelAdr(int line, int adr) { label_rel_adr.Set(line, adr); }
    [[nodiscard]] int GetLabelAbAdr(int line) const { return label_ab_adr.Get(line); }
    void SetLabelAbAdr(int line, int adr) { label_ab_adr.Set(line, adr); }
    /// The reference count of the line's label, as its low 16 bits.
    [[nodiscard]] int GetRefKazuAtLine(int line) const { return ref_kazu.Get(line) & 0xFFFF; }
    void SetRefKazuAtLine(int line, int n) { ref_kazu.Set(line, n); }
    void AddRefKazuAtLine(int line, int n) { ref_kazu.Add(line, n); }
    [[nodiscard]] int GetMaxLabelLen() const { return max_label_len; }
    [[nodiscard]] int GetMaxAdrConstLen() const { return max_adr_const_len; }
    [[nodiscard]] int GetLabelKazu() const { return label_kazu; }
    void SetLabelKazu(int n) { label_kazu = n; }
    [[nodiscard]] int GetCopiedLabelKazu() const { return copied_label_kazu; }
    void SetCopiedLabelKazu(int n) { copied_label_kazu = n; }
    [[nodiscard]] const std::u16string &GetGrName(int k) const { return gr_name.Get(k); }
    /// Labels and their absolute addresses of the programs in use into BD; returns 0.
    int CopyLabelsToBD();

    // Op code and operands.
    [[nodiscard]] const std::u16string &GetOpCodeStr(int line) const {
        return opcode_str.Get(line);
    }
    void SetOpCodeStr(int line, std::u16string_view op) { opcode_str.Set(line, op); }
    [[nodiscard]] const std::u16string &GetDsOprnd(int line) const { return ds_oprnd.Get(line); }
    void SetDsOprnd(int line, std::u16string_view text) { ds_oprnd.Set(line, text); }
    /// Operand slot of the line; a slot above 5 is taken as 5.
    [[nodiscard]] const std::u16string &GetOprndStr(int line, int slot) const {
        // Inline: the operand checks and the links read the slots many times per program.
        slot = slot > kLastOprndSlot ? kLastOprndSlot : slot;
        if (slot < 0 || line < 0 || line >= kLineRows)
            return OprndStrOutOfRange(line, slot);
        return operand.Get(line * kOprndSlots + slot);
    }
    void SetOprndStr(int line, int slot, std::u16string_view text);
    /// Character j of operand slot k of line n; 0 at and past the end of the slot's text.
    [[nodiscard]] char16_t GetOprndMozi(int n, int k, int j) const;
    [[nodiscard]] int GetOprndKazu(int line) const { return oprnd_kazu.Get(line); }
    void SetOprndKazu(int line, int n) { oprnd_kazu.Set(line, n); }

    // Machine words.
    /// First word of the line, the line clamped to 0..350.
    [[nodiscard]] int GetFirstWord(int line) const;
    void SetFirstWord(int line, int w) { first_word.Set(line, w); }
    [[nodiscard]] int GetSecondWord(int line) const { return second_word.Get(line); }
    int SetSecondWord(int line, int w);
    [[nodiscard]] int GetWordKazu(int line) const { return word_kazu.Get(line); }
    void SetWordKazu(int line, int n) { word_kazu.Set(line, n); }
    [[nodiscard]] int GetCodeWordKazu() const { return code_word_kazu; }
    void SetCodeWordKazu(int n) { code_word_kazu = n; }

    // DC constants and the DC/DS image.
    [[nodiscard]] const std::u16string &GetOprndDc(int d, int h) const;
    void SetOprndDc(int d, int h, std::u16string_view text);
    [[nodiscard]] int GetDcLine(int d) const { return dc_line.Get(d); }
    void SetDcLine(int d, int line) { dc_line.Set(d, line); }
    [[nodiscard]] int GetDcLineNr(int d) const { return dc_line_nr.Get(d); }
    void SetDcLineNr(int d, int line) { dc_line_nr.Set(d, line); }
    [[nodiscard]] int GetDcLineKazu() const { return dc_line_kazu; }
    void SetDcLineKazu(int n) { dc_line_kazu = n; }
    /// The 1-based source line of DC line d, for the DC checks' messages.
    [[nodiscard]] int GetDcOprndKazu(int d) const { return dc_line_nr.Get(d) + 1; }
    [[nodiscard]] int GetDcLineTotal() const { return dc_line_total; }
    void SetDcLineTotal(int n) { dc_line_total = n; }
    [[nodiscard]] int GetDcdsWordTotal() const { return dcds_word_total; }
    void SetDcdsWordTotal(int n) { dcds_word_total = n; }
    [[nodiscard]] int GetDcMryValKazu() const { return dc_mry_val_kazu; }
    [[nodiscard]] int GetDcMryVal(int k) const { return dc_mry_val.Get(k); }
    [[nodiscard]] int GetDcMryValIdx() const { return dc_mry_val_idx; }
    /// Appends a word to the DC/DS image; false when the 6,800 words are full (nothing written).
    [[nodiscard]] bool PutDcMryVal(int value);

    // Literal pool.
    [[nodiscard]] int GetLiteMryValKazu() const { return lite_mry_val_kazu; }
    [[nodiscard]] int GetLiteMryVal(int k) const { return lite_mry_val.Get(k); }
    [[nodiscard]] int GetLiteMryValIdx() const { return lite_mry_val_idx; }
    void SetLiteMryValIdx(int k) { lite_mry_val_idx = k; }
    /// Appends a literal word at the pool index; false when the 200 words are full (nothing
    /// written), so the caller can reject the line.
    [[nodiscard]] bool PutLiteMryVal(int value);

    [[nodiscard]] int GetDcWordKazuOfPrg(int i) const { return dc_word_kazu_prg.Get(i); }
    void SetDcWordKazuOfPrg(int i, int n) { dc_word_kazu_prg.Set(i, n); }
    [[nodiscard]] int GetLiteWordKazuOfPrg(int i) const { return lite_word_kazu_prg.Get(i); }
    void SetLiteWordKazuOfPrg(int i, int n) { lite_word_kazu_prg.Set(i, n); }

    [[nodiscard]] int GetOprndCommaFlag() const { return oprnd_comma_flag; }
    void SetOprndCommaFlag(int f) { oprnd_comma_flag = f; }
    [[nodiscard]] int GetOprndNextFlag() const { return oprnd_next_flag; }
    void SetOprndNextFlag(int f) { oprnd_next_flag = f; }

    // Character explainers (CorrectScode_Explainers.cpp, CorrectScode_Spacing.cpp)
    // A text ends at its first NUL, so terminated rows may be passed as they are. Positions
    // count from 1 in UTF-16 code units.
    /// 1 when a character is neither A to Z nor 0 to 9; 0 otherwise (an empty text too).
    [[nodiscard]] int CkUpperAlnum(std::u16string_view text) const;
    /// 1 when a character after the first (the '#') is neither 0 to 9 nor A to F.
    [[nodiscard]] int CkHexAlnum(std::u16string_view text) const;
    /// 1 when the text holds a character coded 33-42, 58-64, 91-94 or 123-125: every ASCII
    /// symbol except + , - . / _ ` ~.
    [[nodiscard]] int CkSymbolMozi(std::u16string_view text) const;
    /// Explains the first lower-case letter a to z of line n's text and returns 1; counts
    /// nothing, the caller counts its error.
    int CkLowerCaseMozi(std::u16string_view text, int n);
    /// One counted error when a digit of hexadecimal constant h of DC line k is not 0-9 or A-F,
    /// then the period, full-width space and letter-O explanations; 1 after a report.
    int CkHexMozi(std::u16string_view text, int prg, int k, int h);
    /// The first full-width space, letter or digit of a field of line n, with its head line and
    /// one note; its position, or 0 when there is none. code and traceText take no part.
    int DetZenKakuMojiShurui(std::u16string_view field, int n, int code = 0,
                             std::u16string_view traceText = {});
    /// As DetZenKakuMojiShurui for a DC or DS operand, without a head line.
    int DetZenKakuMojiKindAtDC(std::u16string_view field, int n = 0,
                               std::u16string_view tagText = {});
    /// The first full-width space of a text, one note; its position or 0.
    int DetZenKakuSpace(std::u16string_view text, std::u16string_view traceText = {});
    /// A period typed for a comma in a field of line n, one note; the column of the first period
    /// of editor line n (0 when that line has none or does not exist), or 0 without a period.
    int DetPeriod(std::u16string_view field, int n, std::u16string_view traceText = {});
    /// With the strict semicolon setting on: the first code line of program i whose text holds
    /// NOP; RPUSH; or RPOP; is one error and the no-operand memo; -1 then, else 0.
    int CkNopSemiColonError(int i);
    /// Five lines (no head, no count) when line n's op code is NOP; RPUSH; RPOP; RET; or END;.
    int AnalystOP2(int n);
    /// One error when line n's op code ends with a comma; 1 then, else 0.
    int AnalystCommaAfterOp(int n);
    /// A note on an upper-case O within the first 11 characters of a decimal number.
    void CkOhInDec(std::u16string_view text, int n, std::u16string_view traceText = {});
    /// A note on an upper-case O within characters 2 to 12 of a hexadecimal number.
    void CkOhInHex(std::u16string_view text, int n, std::u16string_view traceText = {});
    /// A note when an operand begins with GR and the letter O.
    void CkOhInGRO(std::u16string_view text, int n, std::u16string_view traceText = {});

    // Frame checks (TTakePrgOut_Frames*.cpp)
    /// The first row between two programs that holds anything but blanks and control
    /// characters, as one counted error (and notes on its full-width characters); -1 then,
    /// else 0.
    int CkCodeBetweenPrgs(class TBasicData &bd);
    /// Takes program i's name from its START line into BD and the program table and checks
    /// it: 0 acceptable (a first-letter error may have been counted), -2 a character other
    /// than A to Z and 0 to 9, -3 longer than the label limit, -4 a register name.
    int CkPrgName(int i);

    // Operand parsers (CorrectScode_Operands*.cpp, CorrectScode_Literals*.cpp)
    // n is a line index from 0 (shown as n + 1), k an operand slot (0 the whole field, 1 to 3
    // the operands, 4 what follows them). m is the mnemonic the handler passes. The three
    // operand-1 checks return the whole ErrKazu of CS, not a verdict on line n: a handler stops
    // at a result above 0, so after one error in a handler step later lines get only this check.
    /// Operand 1 of the r and r1 op codes (LD ... SRL) as a register GR0 to GR7 with its comma.
    /// `name` (the Japanese name of the instruction) takes no part.
    int CkOpTypeOprndOne(int n, std::u16string_view m, std::u16string_view name = {});
    /// Operand 1 of the adr op codes (JUMP ... SVC): present and not a register. `name`, the
    /// Japanese name of the instruction, heads the Japanese message of a missing operand.
    int CkOpTypeOprndAdr(int n, std::u16string_view m, std::u16string_view name);
    /// The single operand of POP: a register without comma (a comma only draws a warning).
    int CkOpTypeOprndPop(int n, std::u16string_view m);
    /// True when slot k is GR0 to GR7 with or without one trailing comma; a missing comma is an
    /// error for every m but "POP", a comma a warning for "POP".
    bool CkCommaAfterGRx(int n, int k, std::u16string_view m);
    /// As CkCommaAfterGRx without the POP case; a missing comma also runs the full-width check.
    bool CkCommaAfterGRx2(int n, int k);
    /// True when slot k of line n is exactly three characters long.
    [[nodiscard]] bool IsRegOprnd(int n, int k) const;
    /// Finishes the second register of the r1,r2 form: empties slot 4 of line n; returns 0.
    int r2(int n);
    /// Explanations of a malformed register in slot k (GR8/GR9 uncounted, a digit first and
    /// lower-case letters one error each); the number of findings.
    int AnalystReg(int n, int k);
    /// The warning that operand 2 of line n, written GR8 or GR9, is taken as a label; into
    /// `list`, the last line the trace text and two blanks. 1 after a warning, else 0.
    int AnalystGR89(int n, std::vector<std::u16string> &list, std::u16string_view traceText = {});
    /// The lines saying that m takes no r1,r2 form; counts nothing (the caller counts).
    void DspErrorMsgShiftFormat(int n, std::u16string_view m);
    /// oprnd_comma_flag := 1 when slot k of line n ends with a comma, else 0.
    void SetOprndCommaFlag(int n, int k);
    /// True when slot k of line n is not empty; oprnd_next_flag := 1 or 0 accordingly.
    bool IsOprndExist(int n, int k);
    /// True when oprnd_comma_flag is 1 (-1, never set, counts as not set).
    [[nodiscard]] bool GetOprndCommaFlag(std::u16string_view traceText) const;
    /// Cuts the text at the first semicolon from `start` on that stands outside apostrophe
    /// quotes; a quote left open changes nothing.
    static void CutSemiColonComment(std::u16string &text, int start);
    /// The index register in slot k after the address operand: 0 accepted (GR1-GR7 encoded in
    /// the first word, or none), 1 refused.
    int xreg(int n, int k);
    /// Explanations of a malformed index register in slot k; the number of errors counted.
    int AnalystIndexReg(int n, int k);
    /// The shape of the address operand in slot k (1 or 2): present, comma, no trailing text.
    /// 0, 1 or 9 (no caller reads it); on success word_kazu 2 and the address word 0.
    int adr_oprnd1(int n, int k);
    /// How the literals of program i are written on BD's rows (rows edited in place). 1 when
    /// it stopped at a literal without a valid beginning, else 0.
    int CkLiteral(int i);
    void CkLiteralDec(int l, int p);
    void CkLiteralHex(int l, int p);
    void CkLiteralMoziConst(int l, int p);
    /// On BD's row l from p on: the first semicolon ends the row, each run of blanks and tabs
    /// becomes one blank.
    void TrimAfterLiteral(int l, int p);
    /// Places the decimal literal of slot k of line n in the pool and points its address word
    /// at it; the third argument takes no part. Returns 0.
    int LitToMry(int n, int k, int unused = 0);
    /// As LitToMry for a hexadecimal literal (=#hhhh).
    int HexLitToMry(int n, int k, int unused = 0);
    /// As LitToMry for a character-string literal: one word per character.
    int StrLitToMry(int n, int k);
    /// The character constant h of DC line i into the DC/DS image, one word per character.
    int strdc_memory_in(int i, int h);
    /// The address of the label on line j (within BD's current program) into line n's address
    /// word, or into its first word when n is the program's START line. Returns 0.
    int SetLabelAdrToOprnd(int n, int j);
    /// The hexadecimal number after the '#' of slot k into line n's address word; it stops at
    /// the first non-hex character and saturates at 2147483647. Returns 0.
    int SetHexAdrToOprnd(int n, int k);
    /// True when text does not begin with A to Z, or equals the label of a line of the current
    /// program (START line up to its END line). n takes no part.
    [[nodiscard]] bool CkLabelInPrg(int n, std::u16string_view text) const;

    // Source road (CorrectScode_Source*.cpp)
    // Program i's code lines are its START line up to its DC/DS line (GetDefLine); line numbers
    // in messages count from 1.
    /// Four passes over program i's code lines in bd, each at one "=" of a line: blanks and
    /// tabs after the first "=" removed; those after the sign of the first "=+" or "=-"
    /// removed; a blank after "=#" reported (one error a line, the line kept); every run of
    /// blanks and tabs before the first "=" made one blank.
    void EditLiteralAndSharp(int i, class TBasicData &bd);
    /// Cuts program i's comments in bd: code lines at the first ";", the DC/DS block and the
    /// END line only when no apostrophe comes before that ";".
    void CutComments(int i, class TBasicData &bd);
    /// Program i's code lines in bd: after a closed literal character constant, and before the
    /// first "=", a blank after a comma (and, before the "=", after a sign) is dropped and a
    /// ";" ends the line. An unclosed constant is explained, uncounted. Returns 0.
    int EditOprndField(int i, class TBasicData &bd);
    /// The op codes of the whole file from bd (an op code over 18 characters: one error, 1 at
    /// once); program i's op codes recognised, unknown ones explained (at most until CS holds 4
    /// errors; then 1); without errors its DC/DS line found (also bd's DefLine) and an
    /// instruction after it reported. 0, or 1 after an error.
    int CkOpCodeField(int i, class TBasicData &bd);
    /// Operand slot 0 of program i's lines outside the DC/DS block := the text after the
    /// second blank of the line in bd. Returns 0.
    int ExtractOprndField(int i, class TBasicData &bd);
    /// Splits operand slot 0 of program i's lines outside the DC/DS block into slots 1 to 3
    /// (each keeps the comma that followed it) and slot 4 (the rest); sets the operand count.
    int CkLiteralMoziConsts(int i);
    /// Moves one operand of line a's slot 0 from `read` into slot `target` from `write`, and
    /// advances all three. 0 when a further operand follows; 1 after the last operand, or after
    /// an error (a badly closed literal: one error, the target slot kept).
    int ExtractOneOprnd(int a, int &target, int &write, int &read);
    /// Stores the labels of program i's lines and checks their characters, first letter,
    /// length and register names (each finding one error); then CkLabelDouble(i)'s result.
    int CkLabel(int i);
    /// The first pair of equal labels of program i (END line excluded): one error and -1;
    /// else 0.
    int CkLabelDouble(int i);

    // Address constants and the operand pass (CorrectScode_AdrConst*.cpp, CorrectScode_InOut*.cpp)
    // n is a line index from 0 (shown as n + 1), k an operand slot; bd is the source store.
    /// The operand pass over program prg: code words counted, the literal pool restarted, then
    /// per line by op code and word count the address-constant check, the IN/OUT checks and
    /// expansion, the RPUSH/RPOP expansion or the START check. 1 when a line's op code fits no
    /// rule (one error, the rest of the program is not looked at), else 0.
    int AdrCkByOpcode(int prg, class TBasicData &bd);
    /// The address constant in slot k of line n (label, program name, hexadecimal, decimal or
    /// literal) checked and resolved into the line's address word. 0 resolved, 1 after an
    /// error that ended the check.
    int AdrCkGeneOp(int n, int k, class TBasicData &bd);
    /// The operand of a CALL in slot k of line n of program i: the grammar of AdrCkGeneOp; a
    /// label only of program i or a program name. 0 resolved, 1 after an error.
    int address_ck_for_CALL(int i, int n, int k);
    /// A label operand of line n, slot k, must be a label of program i: its address into the
    /// address word, one reference more; otherwise one error. 0, or -1 after the error.
    int CkAdrConstInPrg(int i, int n, int k);
    /// The lines saying in which other program the label of slot k of line n is defined, with
    /// one error; nothing when no other program defines it. Returns 0.
    int CkAdrConstOutPrg(int n, int k, class TBasicData *bd = nullptr);
    /// A text of the one character c.
    [[nodiscard]] static std::u16string MoziToStr(int c);
    /// Every two-word LAD of the file after loading: a label of its own program, or a program
    /// name resolved into the address word and memory. 0, or -1 at the first failing line.
    int CkAdrConstOfLAD(std::u16string_view traceText = {});
    /// The LAD check of slot k of line n of program p; 0 passed or no label, -1 after an error.
    int CkAdrConstOfLADAtLine(int p, int n, int k, std::u16string_view traceText = {});
    /// One operand of an IN or OUT line: a label of at most 8 upper-case letters and digits,
    /// no register name. 1 after a refusal, else 0.
    int AdrCkINandOUT(int n, int k);
    /// The message that operand k of an IN or OUT line must be a label; counts nothing.
    void DspINandOUTLabelMsg(int n, int k);
    /// Expands the IN or OUT line n into its twelve words, stored with the line. 0, or 1 after
    /// an error (the words made so far stay with the line).
    int InOut1(int n, class TBasicData &bd);
    /// The entry label of the START line n: its words become JUMP to that label. 0, or 1 after
    /// an error.
    int AdrCkSTART(int n, int k, class TBasicData &bd);
    /// Line n's words := PUSH 0,GR1 ... PUSH 0,GR7 (14 words). Returns 0.
    int ExpandRPUSH(int n);
    /// Line n's words := POP GR7 ... POP GR1 (7 words). Returns 0.
    int ExpandRPOP(int n);
    /// The macro words of line n as its last expansion left them (empty when never expanded or
    /// outside the line table).
    [[nodiscard]] const std::vector<int> &GetMacroWordsOfLine(int n) const;
    /// Forgets the macro words of every line (part of Reset).
    void ClearMacroWordsOfLines();

private:
    /// Line n's words emptied before an expansion; false (internal error) outside the table.
    bool BeginMacroWordsOfLine(int n);
    void PutMacroWordOfLine(int n, int w);
    [[nodiscard]] int AddressOfLine(int line) const;
    [[nodiscard]] int FindLabelInPrg(int prg, std::u16string_view text) const;
    int AdrConstWalk(int n, int k, int callPrg);
    int AdrConstLabel(int n, int k, int callPrg);
    int AdrConstHex(int n, int k, int callPrg);
    int AdrConstDec(int n, int k, int callPrg, bool sign);
    void WriteOpCodeError(int a);
    int InOutNotFound(int n, int k);

    /// Each line's IN, OUT, RPUSH or RPOP words, so that every program keeps its own.
    std::vector<std::vector<int>> macroWordsOfLine_ = std::vector<std::vector<int>>(kLineRows);

public:
    // Instruction handlers (CorrectScode_OpCk*.cpp, CorrectScode_Handlers*.cpp)
    // n is a line index from 0 (shown as n + 1). A handler writes the words and word count of
    // line n anew each time it runs and returns 0 when the line assembled, above 0 after a
    // failed check; the errors themselves are counted in ErrKazu.
    /// Hands every line of program i from its START to its END line, its DC/DS block passed
    /// over, to the handler of its op code; reports unknown op codes and label-only lines.
    void OpCk(int i);
    /// 0 when `oprnd` is empty; otherwise the no-operand report on operand slot 1 of line n,
    /// one error, and 1.
    int OpNoOperand(int n, std::u16string_view oprnd);
    void nop1(int n);
    void ret1(int n);
    void end1(int n);
    /// START of program i without a label, or END with one, on bd's rows: one error and 1;
    /// else 0. END is not read when START failed.
    int StartEnd(int i, class TBasicData &bd);
    int ld1(int n);
    int st1(int n);
    int lad1(int n);
    int adda1(int n);
    int suba1(int n);
    int addl1(int n);
    int subl1(int n);
    int and1(int n);
    int or1(int n);
    int xor1(int n);
    int cpa1(int n);
    int cpl1(int n);
    int sla1(int n);
    int sra1(int n);
    int sll1(int n);
    int srl1(int n);
    int pop1(int n);
    int jmi1(int n);
    int jnz1(int n);
    int jze1(int n);
    int jump1(int n);
    int jpl1(int n);
    int jov1(int n);
    int push1(int n);
    int call1(int n);
    int svc1(int n);
    /// IN and OUT: 12 words, then the comma rules of the two operands; returns 0.
    int macro1(int n);
    /// RPUSH 14 words, RPOP 7, after the no-operand rule whatever it finds; returns 0.
    int macro_r1(int n);

    // DC and DS blocks (CorrectScode_DcDs*.cpp)
    // Program p's DC/DS block is its lines GetDefLine(p) to GetEndLine(p) - 1; r is a row of
    // the DC-line table, h a constant of that row; line numbers in messages count from 1.
    /// A source line index, for the look-up of a DC line's row; GetDcLine(int) reads the table
    /// the other way, from a row to its line.
    enum class SrcLine : int {};
    static constexpr int kDcNotFound = -1;
    static constexpr int kMaxDcConsts = 100;
    static constexpr int kMaxDcLines = 60;
    static constexpr int kDcLinesOverResult = 207;
    static constexpr int kDcdsWordsOverResult = 212;
    /// Copies source from column k into dest from column k (they may be the same text): each
    /// run of blanks and tabs outside apostrophe strings becomes one blank. 0, or the length of
    /// dest when the text ends within a string.
    static int EditBlanksOutsideQuotes(const std::u16string &source, int k, std::u16string &dest);
    /// Brings program p's block lines into one form (comments cut, single blanks, none at the
    /// end or beside a comma) and checks every string: 1 at an unclosed one, else 0.
    int CkDcStrConst(int p, class TBasicData &bd);
    /// Every block line must be DC or DS with an operand; DC fields go to SplitDcOprnds and DS
    /// operands to CkDsOperand. 1 when a DC or DS lacks its operand or the splitter stops.
    int CkDcdsLine(int p, class TBasicData &bd);
    /// The operand field of DC line `line` from column c: separators checked in place, split
    /// into the next DC row, constants checked. 1 to stop the block check, else 0.
    int SplitDcOprnds(int p, int line, int c, class TBasicData &bd);
    /// Checks the constants of DC row r by their first character; 1 at a malformed string or a
    /// character of no kind, else 0.
    int CkDcConsts(int p, int r);
    int CkDcHexConst(int p, int r, int h);
    int CkDcDecConst(int r, int h);
    /// A label of program p (its line's reference raised), else undefined, and one more error
    /// when another program defines it.
    int CkDcAdrConst(int p, int r, int h);
    int CkDcMoziConst(int r, int h);
    /// The DS operand of `line` from column c, compacted in place and checked; the operand
    /// text into GetDsOprnd(line). Returns 0.
    int CkDsOperand(int line, int c, class TBasicData &bd);
    /// Words of every block line of program p: 0, 207 (60 DC lines or more), 212 (6,800 DC and
    /// DS words or more), 1 at a line that is neither DC nor DS.
    int dcds_word_kazu(int p, class TBasicData &bd);
    /// Words of DC line `line` (1 after a constant it cannot count).
    int dc_word_kazu(int line);
    /// Program p's DC/DS image: 0, the CkMaxMemoryLimit result at a DS that does not fit, or 1
    /// at a line that is neither DC nor DS.
    int dcds_memory_in(int p);
    /// The words of DC line `line` into the image; 0, or 1 at what it cannot place.
    int dc_memory_in(int line, int p);
    int hexdc_memory_in(int r, int h);
    void decdc_memory_in(int r, int h);
    /// The DC-line table's row of a source line; kDcNotFound when no row holds it.
    [[nodiscard]] int GetDcLine(SrcLine line) const;
    /// Code, DC/DS and literal words of program p against the memory; CkMaxMemoryLimit's result
    /// reported at the first line of the block.
    int CkMaxMemory(int p);
    /// 0 up to 6,800 words; 2 (one error) up to 65,536; 1 (one error) above.
    int CkMaxMemoryLimit(long long words, int line);
    /// Advances the image by n words without writing them (they keep what the image holds);
    /// false when they do not fit (nothing advanced).
    [[nodiscard]] bool SkipDcMryVals(int n);
    /// The words of DS line `line`: the leading digits of its operand text (0 without),
    /// saturated at the int limit.
    [[nodiscard]] int GetDsWordKazu(int line) const;

private:
    [[nodiscard]] static const std::u16string &OprndStrOutOfRange(int line, int slot);
    void ClearDcLines();

    int PrgNrAtPresent = 0;
    Language Lang = Language::Japanese;
    int PrgKazuInFile = 0;
    CheckedTable<int> start_line{u"start_line", kPrgSlots};
    CheckedTable<int> ret_line{u"ret_line", kPrgSlots};
    CheckedTable<int> end_line{u"end_line", kPrgSlots};
    TextRows label_str{u"label_str", kLineRows, kLabelChars};
    CheckedTable<int> label_rel_adr{u"label_rel_adr", kLineRows};
    CheckedTable<int> label_ab_adr{u"label_ab_adr", kLineRows};
    std::vector<int> label_line_buf;            ///< one line per label of the label list
    std::vector<std::u16string> label_name_buf; ///< the names beside label_line_buf
    int copied_label_kazu = 0;
    int label_kazu = 0;
    CheckedTable<int> ref_kazu{u"ref_kazu", kLineRows};
    TextRows gr_name{u"gr_name", kGrNames, 6};
    TextRows opcode_str{u"opcode_str", kLineRows, kOpCodeChars};
    TextRows ds_oprnd{u"ds_oprnd", kLineRows, kOprndChars};
    TextRows operand{u"operand", kLineRows *kOprndSlots, kOprndChars};
    int dc_line_total = 0;
    int dcds_word_total = 0;
    TextRows operand_dc{u"operand_dc", kDcLines *kDcConsts, kOprndChars};
    CheckedTable<int> dc_line{u"dc_line", kDcLines};
    int dc_line_kazu = 0;
    CheckedTable<int> dc_line_nr{u"dc_line_nr", kDcLines};
    CheckedTable<int> oprnd_kazu{u"oprnd_kazu", kLineRows};
    CheckedTable<int> first_word{u"first_word", kLineRows};
    CheckedTable<int> second_word{u"second_word", kLineRows};
    CheckedTable<int> word_kazu{u"word_kazu", kLineRows};
    CheckedTable<int> dc_word_kazu_prg{u"dc_word_kazu_prg", kPrgSlots};
    CheckedTable<int> lite_word_kazu_prg{u"lite_word_kazu_prg", kPrgSlots};
    int dc_mry_val_idx = 0;
    int lite_mry_val_idx = 0;
    int code_word_kazu = 0;
    int dc_mry_val_kazu = 0;
    int lite_mry_val_kazu = 0;
    CheckedTable<int> dc_mry_val{u"dc_mry_val", kDcMryVals};
    CheckedTable<int> lite_mry_val{u"lite_mry_val", kLiteMryVals};
    int oprnd_comma_flag = -1;
    int oprnd_next_flag = -1;
    int max_label_len = kLabelLimit;
    int max_adr_const_len = kLabelLimit;
};

/// The single line-table object.
extern CorrectScode CS;

} // namespace orvanta
