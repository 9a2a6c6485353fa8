// Decoding, instruction length, register-field check, effective address and the guarded reads
// and writes of memory.
#include "Comet2/comet2.h"
#include "Comet2/comet2_MachineTexts.h"
#include "platform/ServiceSlot.h"
#include "platform/Text.h"
#include "seams/RunHost.h"

#include <array>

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

// Words of an instruction by its op code: the two-word forms; every other code is one word.
// Code 60 belongs to no instruction but is counted as two words.
constexpr std::array<int, 256> kWordKazuOfOp = [] {
    std::array<int, 256> kazu{};
    kazu.fill(1);
    for (int op : {0x10, 0x11, 0x12, 0x20, 0x21, 0x22, 0x23, 0x30, 0x31, 0x32, 0x40, 0x41, 0x50,
                   0x51, 0x52, 0x53, 0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x70, 0x80, 0xF0}) {
        kazu[static_cast<std::size_t>(op)] = 2;
    }
    return kazu;
}();

} // namespace

int comet2::DecodeAtPR(int address) {
    if (static_cast<unsigned>(address) > static_cast<unsigned>(MaxMemory)) {
        Current<RunHost>().ShowPlainDialog(machine_texts::DecodeBeyondMemory(address));
        return -1;
    }
    const int word = Unsigned16(memory[static_cast<std::size_t>(address)]);
    OpCode = word & 0xFF00;
    RReg = (word >> 4) & 0xF;
    XReg = word & 0xF;
    return OpCode;
}

int comet2::GetWordKazuOfOp(int address) const {
    return WordKazuOfOpCode(Unsigned16(WordForDecode(*this, address)) >> 8);
}

int comet2::WordKazuOfOpCode(int op) {
    return kWordKazuOfOp[static_cast<std::size_t>(op & 0xFF)];
}

bool comet2::CkRegFieldOfOp(int r, int x) const {
    const bool rOk = static_cast<unsigned>(r) <= 7u;
    const bool xOk = static_cast<unsigned>(x) <= 7u;
    if (rOk && xOk)
        return true;
    const int op = (Unsigned16(WordForDecode(*this, PR)) >> 8) & 0xFF;
    switch (op) {
    case 0x00: // NOP
    case 0x81: // RET
        return true;
    case 0x61:
    case 0x62:
    case 0x63:
    case 0x64:
    case 0x65:
    case 0x66: // the jumps
    case 0x70: // PUSH
    case 0x80: // CALL
    case 0xF0: // SVC
        return xOk;
    case 0x71: // POP
        return rOk;
    default:
        return false;
    }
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

int comet2::DspAdrEfOfInstr(int address, int x) {
    RunHost &host = Current<RunHost>();
    if (GetWordKazuOfOp(address) != 2) {
        host.ClearEffAdrInBox();
        return -55;
    }
    const int e = (WordForDecode(*this, address + 1) + IndexValue(*this, x)) & 0xFFFF;
    host.DspEffAdrInBox(e, GetOprndLabelName(address));
    host.DspValAtEffAdrInBox(GetMryValAtAdr(e));
    return e;
}

std::u16string comet2::GetAdrEfXRegText(int address, int x) const {
    if (x == 0 || GetWordKazuOfOp(address) != 2)
        return {};
    return u"+ " + IntToU16(Unsigned16(IndexValue(*this, x)));
}

} // namespace orvanta
