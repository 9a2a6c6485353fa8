// Decoding, instruction length, register-field check, effective address and the guarded reads
// and writes of memory.
#include "Comet2/comet2.h"
#include "Comet2/comet2_MachineTexts.h"
#include "foundation/MachineInstructions.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/RunHost.h"

namespace orvanta {

namespace {

// A word read for decoding: addresses 0..6801 (the hidden cell reads 0), anything else reads
// cell 6800 like the guarded read.
int WordForDecode(const comet2 &m, int address) {
    if (address >= 0 && address <= comet2::MaxMemory + 1) {
        return m.memory[static_cast<std::size_t>(address)];
    }
    return m.memory[static_cast<std::size_t>(comet2::MaxMemory)];
}

// GR[x] as an index value; fields 8..15 name no register and add nothing.
int IndexValue(const comet2 &m, int x) {
    if (x <= 0 || x >= comet2::kRegKazu)
        return 0;
    return m.GR[static_cast<std::size_t>(x)];
}

} // namespace

int comet2::DecodeAtPR(int address) {
    if (static_cast<unsigned>(address) > static_cast<unsigned>(MaxMemory)) {
        Current<RunHost>().ShowPlainDialog(machine_texts::DecodeBeyondMemory(address));
        return -1;
    }
    const int word = Unsigned16(memory[static_cast<std::size_t>(address)]);
    OpCode = instr::CodeWordOf(word);
    RReg = (word >> 4) & 0xF;
    XReg = word & 0xF;
    return OpCode;
}

int comet2::GetWordKazuOfOp(int address) const {
    return WordKazuOfOpCode(instr::CodeOf(WordForDecode(*this, address)));
}

int comet2::WordKazuOfOpCode(int op) {
    return instr::WordsOf(op);
}

bool comet2::CkRegFieldOfOp(int r, int x) const {
    const bool rOk = static_cast<unsigned>(r) <= 7u;
    const bool xOk = static_cast<unsigned>(x) <= 7u;
    if (rOk && xOk)
        return true;
    const instr::Instruction *i = instr::Find(instr::CodeOf(Unsigned16(WordForDecode(*this, PR))));
    switch (i == nullptr ? instr::CheckedFields::RAndX : i->checked) {
    case instr::CheckedFields::None:
        return true;
    case instr::CheckedFields::X:
        return xOk;
    case instr::CheckedFields::R:
        return rOk;
    case instr::CheckedFields::RAndX:
        return false;
    }
    return false;
}

void comet2::PeekAdrEf(int x) {
    AdrEf = (WordForDecode(*this, PR + 1) + IndexValue(*this, x)) & 0xFFFF;
}

int comet2::GetMryValAtAdr(int address) const {
    if (static_cast<unsigned>(address) > static_cast<unsigned>(MaxMemory)) {
        return memory[static_cast<std::size_t>(MaxMemory)];
    }
    return memory[static_cast<std::size_t>(address)];
}

int comet2::SetMryValAtAdr(int value, int address) {
    if (static_cast<unsigned>(address) > static_cast<unsigned>(MaxMemory)) {
        memory[static_cast<std::size_t>(MaxMemory)] = value;
        return -1;
    }
    memory[static_cast<std::size_t>(address)] = value;
    return 0;
}

std::optional<int> comet2::GetHeldWordAtAdr(int address) const {
    if (address >= 0 && address <= MaxMemory)
        return memory[static_cast<std::size_t>(address)];
    if (address >= kStackBottom && address <= kStackTop)
        return StackArea[static_cast<std::size_t>(kStackTop - address)];
    return std::nullopt;
}

int comet2::DspAdrEfOfInstr(int address, int x) {
    RunHost &host = Current<RunHost>();
    if (GetWordKazuOfOp(address) != 2) {
        host.ClearEffAdrInBox();
        return -55;
    }
    const int e = (WordForDecode(*this, address + 1) + IndexValue(*this, x)) & 0xFFFF;
    host.DspEffAdrInBox(e, GetOprndLabelName(address));
    // The word held at the address itself: the stack's word from #FE0B up, none between main
    // memory and the stack, never cell 6800's word in place of another address's.
    if (const std::optional<int> word = GetHeldWordAtAdr(e))
        host.DspValAtEffAdrInBox(*word);
    else
        host.DspNoWordAtEffAdrInBox();
    return e;
}

std::u16string comet2::GetAdrEfXRegText(int address, int x) const {
    if (x == 0 || GetWordKazuOfOp(address) != 2)
        return {};
    return u"+ " + IntToU16(Unsigned16(IndexValue(*this, x)));
}

} // namespace orvanta
