/*
 * Holds the assembler's tables per source line, per program and per DC row in one global object,
 * with their clears, range checks and appends. The operand tables are flat: row and column become
 * row * width + column, so both are checked before the index is formed, as a column too large
 * would land in the next row. The DC/DS image and the literal pool grow through an index that each
 * append advances. The line getters accept program numbers by the program count, which has to be
 * set again after a Reset before they answer for programs other than 0.
 */
#include "CorrectScode/CorrectScode.h"

#include "foundation/AssemblerSettings.h"
#include "foundation/TBasicData.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/MainFormHost.h"

#include <algorithm>

namespace orvanta {

CorrectScode CS;

// CS is a global, so this runs during static initialisation and reads nothing from the main form;
// Reset or InitFromMainForm brings those settings in later.
CorrectScode::CorrectScode() {
    ClearTables();
    static constexpr std::u16string_view kRegisterNames[] = {u"GR0", u"GR1", u"GR2", u"GR3",
                                                             u"GR4", u"GR5", u"GR6", u"GR7"};
    for (int k = 0; k < 8; ++k)
        gr_name.Set(k, kRegisterNames[k]);
}

CorrectScode::~CorrectScode() {
    oprnd_comma_flag = oprnd_next_flag = -1;
    FreeLabelBuf();
}

void CorrectScode::ClearTables() {
    dc_mry_val_idx = lite_mry_val_idx = code_word_kazu = 0;
    dc_mry_val_kazu = lite_mry_val_kazu = 0;
    // With the count at 0 the line getters fall back to slot 0, although the START, DC/DS and END
    // tables keep their old lines.
    PrgKazuInFile = 0;
    for (auto *rows : {&label_str, &opcode_str, &ds_oprnd})
        rows->Fill(u"", kClearedLines);
    // Slot 5 of each line outlives the clear.
    operand.ClearWhere(
        [](int i) { return i < kClearedLines * kOprndSlots && i % kOprndSlots <= 4; });
    for (auto *table : {&label_rel_adr, &label_ab_adr, &ref_kazu, &oprnd_kazu, &first_word,
                        &second_word, &word_kazu}) {
        table->Reset(kClearedLines);
    }
    dc_line_total = dcds_word_total = 0;
    ClearDcLines();
    dc_line_kazu = 0;
    lite_mry_val.Reset(kLiteMryVals);
    oprnd_comma_flag = oprnd_next_flag = -1;
    max_label_len = max_adr_const_len = kLabelLimit;
    copied_label_kazu = 0;
}

void CorrectScode::ReadMainFormSettings() {
    const MainFormHost &host = Current<MainFormHost>();
    SetLang(host.GetLang());
    SrcLineKazu = host.GetMemoLineCount();
}

void CorrectScode::Reset() {
    ClearTables();
    // Macro words of the lines (CorrectScode_Macro.cpp)
    ClearMacroWordsOfLines();
    ReadMainFormSettings();
    Tool::Reset();
}

// Unlike Reset, this leaves the line tables as they stand and empties only the main message list.
void CorrectScode::InitFromMainForm() {
    ReadMainFormSettings();
    MainMsgList.clear();
}

void CorrectScode::FreeWork() {
    oprnd_comma_flag = oprnd_next_flag = -1;
    FreeLabelBuf();
}

void CorrectScode::FreeLabelBuf() {
    label_line_buf = {};
    label_name_buf = {};
}

// Rows 60 to 62 and constants 100 to 102 keep their text: index 100 is row 0, constant 100, and
// stays, while index 103 is row 1, constant 0, and is cleared.
void CorrectScode::ClearDcLines() {
    dc_line.Reset(kClearedDcLines);
    dc_line_nr.Reset(kClearedDcLines);
    // Runs once per program and pass: only the rows written since the last clear are visited.
    operand_dc.ClearWhere(
        [](int i) { return i < kClearedDcLines * kDcConsts && i % kDcConsts < kClearedDcConsts; });
}

void CorrectScode::ClearDcWork() {
    dc_line_total = dcds_word_total = 0;
    dc_mry_val_idx = dc_mry_val_kazu = 0;
    dc_line_kazu = 0;
    ClearDcLines();
}

// ClearDcWork only rewinds the index. Here the words are reset too, which matters because
// SkipDcMryVals passes over DS words without writing them, leaving whatever the image held.
void CorrectScode::ClearDcMryVals() {
    dc_mry_val_idx = dc_mry_val_kazu = 0;
    dc_mry_val.ResetAll();
}

void CorrectScode::ClearLiteMryVals() {
    lite_mry_val_idx = lite_mry_val_kazu = 0;
    lite_mry_val.ResetAll();
}

void CorrectScode::ClearDcOprnds() {
    dc_line_total = dcds_word_total = 0;
    ClearDcLines();
}

// Counters only: the DC rows and their constants stay readable.
void CorrectScode::ClearDcKazu() {
    dc_line_total = dcds_word_total = 0;
    dc_line_kazu = 0;
}

void CorrectScode::SetWordsOfSTART(int line) {
    first_word.Set(line, 0);
    second_word.Set(line, 0);
    // Slot 0, the whole operand field, must already be filled. An entry label makes START two
    // words, the size of the JUMP that AdrCkSTART puts there; without one it takes a single word.
    word_kazu.Set(line, GetOprndStr(line, 0).empty() ? 1 : 2);
    SetOprndStr(line, 2, u"");
    SetOprndStr(line, 3, u"");
}

// The box names the setter and its argument "k", not the value: the text is the system's own.
void CorrectScode::SetPrgKazuInFile(int k) {
    if (k < 0)
        ReportInternalError(u"Prg Error: k < 0\nSetPrgKazuInFile(k)\nGetSetCS");
    PrgKazuInFile = k;
}

// A negative k is reported and then stored all the same.
void CorrectScode::SetPrgNrAtPresent(int k) {
    if (k < 0)
        ReportInternalError(u"Prg Error: k < 0\nSetPrgNrAtPresent(k)\nGetSetCS");
    PrgNrAtPresent = k;
}

void CorrectScode::SetStartLine(int line, int i) {
    start_line.Set(BDG.CorrectPrgNr(i, u"CorrectScode::SetStartLine"), line);
}

void CorrectScode::SetEndLine(int line, int i) {
    end_line.Set(BDG.CorrectPrgNr(i, u"CorrectScode::SetEndLine"), line);
}

// The program number goes to the table as given, without the CorrectPrgNr step that SetStartLine
// and SetEndLine take.
void CorrectScode::SetDefLine(int line, int i) {
    ret_line.Set(i, line);
}

void CorrectScode::SetStartEndLineFromBD(int i) {
    start_line.Set(i, BD.GetStartLine(i));
    end_line.Set(i, BD.GetEndLine(i));
}

int CorrectScode::GetStartLine(int i) const {
    // The slot at the program count belongs to no program and no reset clears it, so it is
    // refused like any other number outside the file. Program 0 before any frame is known is
    // the one default every caller expects, and stays silent.
    if (i < 0 || i >= PrgKazuInFile) {
        if (!(i == 0 && PrgKazuInFile == 0)) {
            ReportInternalError(u"Prg Error about Arg:\nprgNr=" + IntToU16(i) +
                                u"\nGetPrgKazuInFile() < prgNr or prgNr < 0\nIt is corrected "
                                u"to be zero.");
        }
        return start_line.Get(0);
    }
    return start_line.Get(i);
}

int CorrectScode::GetDefLine(int i) const {
    return ret_line.Get(i > 0 && i < PrgKazuInFile ? i : 0);
}

int CorrectScode::GetEndLine(int i) const {
    // With three programs in the file, 1 and 2 read their own slot; 3 or -1 gets program 0's line
    // without a report.
    return end_line.Get(i > 0 && i < PrgKazuInFile ? i : 0);
}

// GetOprndStr has already lowered a slot above 5 to 5, so only a negative slot or a bad line leads
// here. The empty text is static because callers receive a reference.
const std::u16string &CorrectScode::OprndStrOutOfRange(int line, int slot) {
    static const std::u16string kNone;
    ReportInternalError(u"Prg Error: CorrectScode::GetOprndStr(" + IntToU16(line) + u", " +
                        IntToU16(slot) + u")");
    return kNone;
}

void CorrectScode::SetOprndStr(int line, int slot, std::u16string_view text) {
    if (slot < 0 || slot > kLastOprndSlot || line < 0 || line >= kLineRows) {
        ReportInternalError(u"Prg Error: CorrectScode::SetOprndStr(" + IntToU16(line) + u", " +
                            IntToU16(slot) + u")");
        return;
    }
    operand.Set(line * kOprndSlots + slot, text);
}

char16_t CorrectScode::GetOprndMozi(int n, int k, int j) const {
    const std::u16string &text = GetOprndStr(n, k);
    return j >= 0 && static_cast<std::size_t>(j) < text.size() ? text[static_cast<std::size_t>(j)]
                                                               : u'\0';
}

int CorrectScode::GetFirstWord(int line) const {
    return first_word.Get(std::clamp(line, 0, kMaxFirstWordLine));
}

int CorrectScode::SetSecondWord(int line, int w) {
    second_word.Set(line, w);
    return 0;
}

const std::u16string &CorrectScode::GetOprndDc(int d, int h) const {
    static const std::u16string kNone;
    if (d < 0 || d >= kDcLines || h < 0 || h >= kDcConsts) {
        ReportInternalError(u"Prg Error: operand_dc[" + IntToU16(d) + u"][" + IntToU16(h) + u"]");
        return kNone;
    }
    return operand_dc.Get(d * kDcConsts + h);
}

void CorrectScode::SetOprndDc(int d, int h, std::u16string_view text) {
    if (d < 0 || d >= kDcLines || h < 0 || h >= kDcConsts) {
        ReportInternalError(u"Prg Error: operand_dc[" + IntToU16(d) + u"][" + IntToU16(h) + u"]");
        return;
    }
    operand_dc.Set(d * kDcConsts + h, text);
}

// The index is both the next free place and, after the append, the count: the first word goes to 0
// and leaves both at 1.
bool CorrectScode::PutDcMryVal(int value) {
    if (dc_mry_val_idx < 0 || dc_mry_val_idx >= kDcMryVals)
        return false;
    dc_mry_val.Set(dc_mry_val_idx, value);
    dc_mry_val_kazu = ++dc_mry_val_idx;
    return true;
}

bool CorrectScode::PutLiteMryVal(int value) {
    if (lite_mry_val_idx < 0 || lite_mry_val_idx >= kLiteMryVals)
        return false;
    lite_mry_val.Set(lite_mry_val_idx, value);
    // The count follows the index, not the highest word ever written: after SetLiteMryValIdx(0)
    // the next append makes it 1, even if five words were there before.
    lite_mry_val_kazu = ++lite_mry_val_idx;
    return true;
}

} // namespace orvanta
