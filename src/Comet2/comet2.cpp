/*
 * Sets up and tears down the simulated machine and gives guarded access to its memory, registers,
 * flags, labels and counters. Construction clears the storage that successive machines share,
 * takes start values from the current hosts and shows them; destruction hands the last values
 * back. In between, a bad index never touches an array, while a bad flag value is masked, stored
 * and warned about. The label table stays empty until CopyZenLabelFromBD fills it, and
 * GetOprndLabelName then searches it.
 */
#include "Comet2/comet2.h"

#include "Comet2/MachineHost.h"
#include "Comet2/comet2_Init.h"
#include "Comet2/comet2_MachineTexts.h"
#include "foundation/AsmState.h"
#include "foundation/WordRange.h"
#include "platform/MessageBox.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/MainFormHost.h"
#include "seams/RunHost.h"

#include <climits>

namespace orvanta {

namespace {

// Never an address word: marks label entries that the copy could not fill.
constexpr int kNoLabelAdr = INT_MIN;

// The PR shown is the argument, not m.PR: construction passes 0 although PR already holds the load
// offset.
void RefreshRegisterPanel(const comet2 &m, int prValue) {
    RunHost &host = Current<RunHost>();
    host.DspRegPR(prValue);
    for (int n = 0; n < comet2::kRegKazu; ++n)
        host.DspRegGR(n, m.GR[static_cast<std::size_t>(n)]);
    host.DspRegFlags(m.OF, m.SF, m.ZF, m.GetEngFlag());
    host.DspRegSP(m.SP);
}

// The hidden cell 6801 counts as outside, so the guarded setters cannot change it and it goes on
// reading 0.
bool InMemory(int address) {
    return address >= 0 && address <= comet2::MaxMemory;
}

} // namespace

comet2::comet2() {
    // Memory, stack area, counters and registers start at zero: a mode that writes nothing then
    // shows zeros, never the previous machine's words.
    memory.fill(0);
    StackArea.fill(0);
    ExecKazuAtAdr.fill(0);
    EngFlag = RunOwner().getLanguage();
    MaxLabelKazu = 350;
    ZenLabelKazu = 1;
    OS = 0;
    const MainFormHost &settings = Current<MainFormHost>();
    PR = settings.GetBinCodeOffset();
    SP = settings.GetStackTopSP();
    // SetMinStackPointer can only lower the minimum, so the reset comes first; otherwise a deeper
    // stack of the previous machine would count against this one.
    RunOwner().ResetMinStackPointer(SP);
    (void)RunOwner().SetMinStackPointer(SP, u"D9CB9392  comet2(), mComet2");
    Current<RunHost>().SetStackStrGridTag(0);
    St511Kazu = 0;
    max_memory_inFile = 0;
    PrgMryKazu.fill(0);
    SetRegShokika(*this, RunOwner().GetRegShokikaIndex());
    // Together these four match what SetFlags(1) stores: bit 0 of FR is ZF.
    FR = 1;
    OF = 0;
    SF = 0;
    ZF = 1;
    AsmState.Reset(); // every address, 6800 included, starts without a line
    RefreshRegisterPanel(*this, 0);
    InLenDone = 0;
    GoStopCh = 'g';
    RunOwner().SetTMStoppedFlag(0);
    RunOwner().ClearRbHistory(); // a new machine starts with no past
    const int height = Current<RunHost>().GetLineHeight();
    LineHeight = height > 0 ? height : 14;
}

comet2::~comet2() {
    // The grid keeps the last registers of a machine that goes, all rows in one call.
    Current<RunHost>().DspRegAll({PR, GR, OF, SF, ZF, SP, EngFlag});
    // The host keeps the program's end address, so it can still be read once this machine is gone.
    RunOwner().SetMaxDefinedMemory(max_memory_inFile);
    (void)RunOwner().SetMinStackPointer(SP, u"93484868 in ~comet2(), mComet3");
    DeleteLabelTable();
}

// ---- labels ---------------------------------------------------------------------------------

int comet2::CopyZenLabelFromBD(const ZenLabelSource &bd) {
    ZenLabelKazu = bd.zenLabelKazu;
    // The count sizes both tables, so it is checked before they are touched: 1 and 350 pass, 0 and
    // 351 end with the message and -1.
    if (ZenLabelKazu < 1 || ZenLabelKazu > MaxLabelLineKazu) {
        Current<RunHost>().ShowPlainDialog(machine_texts::LabelCopyKazu());
        return -1;
    }
    DeleteLabelTable();
    const auto kazu = static_cast<std::size_t>(ZenLabelKazu);
    ZenLabelName.assign(kazu, std::u16string());
    ZenLabelAdr.assign(kazu, kNoLabelAdr);
    std::size_t k = 0;
    // The walk ends at the label count even if more lines carry labels, so k stays inside the
    // tables. With fewer labels than counted, the last slots keep an empty name and the marker
    // address.
    for (int line = 0; line < bd.lineKazu && k < kazu; ++line) {
        const std::u16string label = bd.labelStr ? bd.labelStr(line) : std::u16string();
        if (label.empty() || label[0] < u'A' || label[0] > u'Z')
            continue;
        ZenLabelAdr[k] = bd.abAdrAtLine ? bd.abAdrAtLine(line) : kNoLabelAdr;
        ZenLabelName[k] = label.substr(0, 14); // a name buffer holds 14 characters
        ++k;
    }
    return 0;
}

std::u16string comet2::GetOprndLabelName(int address) const {
    // Only a two-word instruction has an address word. At address 6800 the read of address + 1
    // lands on the hidden cell, still inside the array.
    if (!InMemory(address) || GetWordKazuOfOp(address) != 2)
        return {};
    const int w = memory[static_cast<std::size_t>(address + 1)];
    for (std::size_t k = 0; k < ZenLabelAdr.size() && k < ZenLabelName.size(); ++k) {
        // The match is by value alone, so a plain number equal to a label's address also yields
        // that name. When labels share an address, the first in line order wins.
        if (ZenLabelAdr[k] == w)
            return ZenLabelName[k];
    }
    return {};
}

void comet2::DeleteLabelTable() {
    ZenLabelAdr.clear();
    ZenLabelName.clear();
}

// ---- accessors ------------------------------------------------------------------------------
// The unchecked accessors of old are guarded: a bad index is a caller's slip, reported as an
// internal error, and never reaches outside the arrays.

int comet2::GetMryVal(int address) const {
    if (!InMemory(address)) {
        ReportInternalError(u"Prg Error: GetMryVal(address), address=" + IntToU16(address));
        return 0;
    }
    return memory[static_cast<std::size_t>(address)];
}

void comet2::SetMryVal(int value, int address) {
    if (!InMemory(address)) {
        ReportInternalError(u"Prg Error: SetMryVal(value, address), address=" + IntToU16(address));
        return;
    }
    memory[static_cast<std::size_t>(address)] = value;
}

// Takes its arguments in the opposite order to SetMryVal; both are int, so the compiler cannot
// catch a swap.
void comet2::SetMryValOfAdr(int address, int value) {
    SetMryVal(value, address);
}

void comet2::SetMaxMemoryInFile(int value, std::u16string_view /*tag*/) {
    max_memory_inFile = value;
}

void comet2::SetPrgMryKazu(int value, int prgNr, std::u16string_view /*tag*/) {
    if (prgNr < 0 || prgNr >= static_cast<int>(PrgMryKazu.size())) {
        ReportInternalError(u"Prg Error: SetPrgMryKazu(), program=" + IntToU16(prgNr));
        return;
    }
    PrgMryKazu[static_cast<std::size_t>(prgNr)] = value;
}

// Unpacks OF from bit 2, SF from bit 1 and ZF from bit 0: 5 gives OF 1, SF 0, ZF 1. A value
// outside 0..7 is still stored by its low three bits, so 9 acts as 1, but the result is false.
bool comet2::SetFlags(int flags) {
    FR = flags & 7;
    OF = (flags >> 2) & 1;
    SF = (flags >> 1) & 1;
    ZF = flags & 1;
    // The unsigned view turns a negative number into a large one, so one comparison catches both
    // ends.
    if (static_cast<unsigned>(flags) >= 8u) {
        Current<RunHost>().ShowPlainDialog(machine_texts::SetFlagsWarning());
        return false;
    }
    return true;
}

// Changes OF alone and leaves FR as it was, unlike SetFlags. The low bit is stored even on a
// refusal: 2 stores 0, shows the warning and gives false.
bool comet2::SetOVFlag(int value) {
    OF = value & 1;
    if (static_cast<unsigned>(value) >= 2u) {
        Current<RunHost>().ShowPlainDialog(machine_texts::SetOVFlagWarning());
        return false;
    }
    return true;
}

bool comet2::SetSFlag(int value) {
    SF = value & 1;
    if (static_cast<unsigned>(value) >= 2u) {
        Current<RunHost>().ShowPlainDialog(machine_texts::SetSFlagWarning());
        return false;
    }
    return true;
}

bool comet2::SetZFlag(int value) {
    ZF = value & 1;
    if (static_cast<unsigned>(value) >= 2u) {
        Current<RunHost>().ShowPlainDialog(machine_texts::SetZFlagWarning());
        return false;
    }
    return true;
}

int comet2::GetOS(std::u16string_view tag) const {
    // A negative depth is reported but still returned unchanged; only SetOS replaces one with 0.
    if (OS < 0)
        Current<RunHost>().ShowPlainDialog(machine_texts::GetOSNegative(tag));
    return OS;
}

bool comet2::SetOS(int value, std::u16string_view tag) {
    if (value >= 0) {
        OS = value;
        return true;
    }
    OS = 0;
    Current<RunHost>().ShowPlainDialog(machine_texts::SetOSNegative(tag));
    return false;
}

int comet2::GetStackAreaWord(int index) const {
    // Index 500 is valid: cell i holds address 65535 - i, so it is the word at 65035.
    if (index < 0 || index > MaxStackArea) {
        ReportInternalError(u"Prg Error: GetStackAreaWord(index), index=" + IntToU16(index));
        return 0;
    }
    return StackArea[static_cast<std::size_t>(index)];
}

int comet2::GetRegVal(int n) const {
    if (n < 0 || n >= kRegKazu) {
        ReportInternalError(u"Prg Error: GetRegVal(n), n=" + IntToU16(n));
        return 0;
    }
    return GR[static_cast<std::size_t>(n)];
}

int comet2::SetRegVal(int n, int value) {
    RunHost &host = Current<RunHost>();
    if (static_cast<unsigned>(n) >= static_cast<unsigned>(kRegKazu)) {
        host.ShowPlainDialog(machine_texts::SetRegValBadRegNr(n));
        return -1;
    }
    // The range spans the signed and the unsigned view of a word, and a value within it is stored
    // as given, so -1 stays -1 and not 65535. A clamped value still counts as success and returns
    // 0; only a bad register number gives -1.
    if (value > word_range::kUnsignedMax) {
        value = word_range::kUnsignedMax;
        host.ShowSystemBox(machine_texts::SetRegValTooLarge(),
                           machine_texts::SetRegValClampCaption(), BoxIcon::Warning);
    } else if (value < word_range::kSignedMin) {
        value = word_range::kSignedMin;
        host.ShowSystemBox(machine_texts::SetRegValTooSmall(),
                           machine_texts::SetRegValClampCaption(), BoxIcon::Warning);
    }
    GR[static_cast<std::size_t>(n)] = value;
    host.DspRegGR(n, value);
    return 0;
}

// ---- execution counters ---------------------------------------------------------------------

void comet2::IncExecKazuAtAdr(int address) {
    if (!InMemory(address)) {
        ReportInternalError(u"Prg Error: IncExecKazuAtAdr(address), address=" + IntToU16(address));
        return;
    }
    ++ExecKazuAtAdr[static_cast<std::size_t>(address)];
}

std::int64_t comet2::GetExecKazuAtAdr(int address) const {
    // Unlike IncExecKazuAtAdr, a read outside memory gives 0 without reporting an error.
    if (!InMemory(address))
        return 0;
    return ExecKazuAtAdr[static_cast<std::size_t>(address)];
}

std::u16string comet2::ExecKazuText(std::int64_t count) {
    constexpr std::size_t kWidth = 9;
    std::u16string text = IntToU16(count);
    // A count of 42 gets seven blanks in front; one with more than nine digits is kept whole and
    // makes the text wider.
    if (text.size() < kWidth)
        text.insert(0, kWidth - text.size(), u' ');
    return text;
}

void comet2::ClearExecKazu() {
    ExecKazuAtAdr.fill(0);
}

} // namespace orvanta
