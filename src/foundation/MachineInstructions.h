#pragma once
// The COMET II machine's instructions, each op code named once, in one table with its mnemonic,
// its length in words and the register fields it must name. They live here, below both, because
// the assembler writes these words and the machine, the time machine, the memory grid and the
// editor's helpers read them. A fact that a reader needs in a form of its own (the decoder's
// length table, the assembler's list of names) is derived from this table or checked against it
// at compile time, so an instruction is added here and nowhere else by hand.

#include <array>
#include <cstddef>
#include <string_view>

namespace orvanta {

/// The op codes: bits 15 to 8 of an instruction's first word. A name with Adr is the r,adr[,x]
/// form of a mnemonic that also has an r1,r2 form, whose name ends in Reg.
namespace op_code {
inline constexpr int kNop = 0x00;
inline constexpr int kLdAdr = 0x10;
inline constexpr int kSt = 0x11;
inline constexpr int kLad = 0x12;
inline constexpr int kLdReg = 0x14;
inline constexpr int kAddaAdr = 0x20;
inline constexpr int kSubaAdr = 0x21;
inline constexpr int kAddlAdr = 0x22;
inline constexpr int kSublAdr = 0x23;
inline constexpr int kAddaReg = 0x24;
inline constexpr int kSubaReg = 0x25;
inline constexpr int kAddlReg = 0x26;
inline constexpr int kSublReg = 0x27;
inline constexpr int kAndAdr = 0x30;
inline constexpr int kOrAdr = 0x31;
inline constexpr int kXorAdr = 0x32;
inline constexpr int kAndReg = 0x34;
inline constexpr int kOrReg = 0x35;
inline constexpr int kXorReg = 0x36;
inline constexpr int kCpaAdr = 0x40;
inline constexpr int kCplAdr = 0x41;
inline constexpr int kCpaReg = 0x44;
inline constexpr int kCplReg = 0x45;
inline constexpr int kSla = 0x50;
inline constexpr int kSra = 0x51;
inline constexpr int kSll = 0x52;
inline constexpr int kSrl = 0x53;
inline constexpr int kJmi = 0x61;
inline constexpr int kJnz = 0x62;
inline constexpr int kJze = 0x63;
inline constexpr int kJump = 0x64;
inline constexpr int kJpl = 0x65;
inline constexpr int kJov = 0x66;
inline constexpr int kPush = 0x70;
inline constexpr int kPop = 0x71;
inline constexpr int kCall = 0x80;
inline constexpr int kRet = 0x81;
/// EXIT of the older language: no longer assembled, but a word in memory still ends the run.
inline constexpr int kExit = 0x88;
inline constexpr int kSvc = 0xF0;
/// Belongs to no instruction (it runs as an undefined code), yet the machine's length rule
/// counts it as two words, as it does the jumps beside it.
inline constexpr int kTwoWordsWithoutInstruction = 0x60;
/// The number of op codes a byte holds.
inline constexpr int kCodes = 0x100;
} // namespace op_code

namespace instr {

/// The register fields an instruction must name within GR0 to GR7 before it runs; a field it
/// does not name may hold anything. EXIT names none but must have both within, as an undefined
/// code must.
enum class CheckedFields { None, X, R, RAndX };

/// What an instruction writes besides PR. The clock's work after an instruction, the step
/// display's register row and the time machine's record and undo are chosen by it.
enum class Writes {
    Pr,          ///< nothing else: NOP and the jumps
    Flags,       ///< the flags: the compares
    RegAndFlags, ///< GR r and the flags: the loads, arithmetic, logic and shifts
    Reg,         ///< GR r alone: LAD
    Memory,      ///< the word at the effective address, from GR r: ST
    Push,        ///< SP and the stack's new top: PUSH
    Call,        ///< SP, the stack's new top and the call depth: CALL
    Return,      ///< SP and the call depth, or the run's end: RET
    Pop,         ///< GR r and SP: POP
    Svc,         ///< what the supervisor call does (input, output): SVC
    End,         ///< the run's end: EXIT
};

struct Instruction {
    int code; ///< the op code (op_code::)
    std::u16string_view mnemonic;
    int words; ///< 1 or 2: the second word is the address constant
    CheckedFields checked;
    bool assembled; ///< false for EXIT, which the assembler reports instead
    Writes writes;
};

/// Every instruction the machine runs, in the order of the assembler's encoding table: a
/// mnemonic's r,adr[,x] form before its r1,r2 form.
inline constexpr auto kTable = std::to_array<Instruction>({
    {op_code::kLdAdr, u"LD", 2, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kLdReg, u"LD", 1, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kSt, u"ST", 2, CheckedFields::RAndX, true, Writes::Memory},
    {op_code::kLad, u"LAD", 2, CheckedFields::RAndX, true, Writes::Reg},
    {op_code::kAddaAdr, u"ADDA", 2, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kAddaReg, u"ADDA", 1, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kSubaAdr, u"SUBA", 2, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kSubaReg, u"SUBA", 1, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kAddlAdr, u"ADDL", 2, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kAddlReg, u"ADDL", 1, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kSublAdr, u"SUBL", 2, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kSublReg, u"SUBL", 1, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kAndAdr, u"AND", 2, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kAndReg, u"AND", 1, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kOrAdr, u"OR", 2, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kOrReg, u"OR", 1, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kXorAdr, u"XOR", 2, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kXorReg, u"XOR", 1, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kCpaAdr, u"CPA", 2, CheckedFields::RAndX, true, Writes::Flags},
    {op_code::kCpaReg, u"CPA", 1, CheckedFields::RAndX, true, Writes::Flags},
    {op_code::kCplAdr, u"CPL", 2, CheckedFields::RAndX, true, Writes::Flags},
    {op_code::kCplReg, u"CPL", 1, CheckedFields::RAndX, true, Writes::Flags},
    {op_code::kSla, u"SLA", 2, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kSra, u"SRA", 2, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kSll, u"SLL", 2, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kSrl, u"SRL", 2, CheckedFields::RAndX, true, Writes::RegAndFlags},
    {op_code::kJmi, u"JMI", 2, CheckedFields::X, true, Writes::Pr},
    {op_code::kJnz, u"JNZ", 2, CheckedFields::X, true, Writes::Pr},
    {op_code::kJze, u"JZE", 2, CheckedFields::X, true, Writes::Pr},
    {op_code::kJump, u"JUMP", 2, CheckedFields::X, true, Writes::Pr},
    {op_code::kJpl, u"JPL", 2, CheckedFields::X, true, Writes::Pr},
    {op_code::kJov, u"JOV", 2, CheckedFields::X, true, Writes::Pr},
    {op_code::kPush, u"PUSH", 2, CheckedFields::X, true, Writes::Push},
    {op_code::kPop, u"POP", 1, CheckedFields::R, true, Writes::Pop},
    {op_code::kCall, u"CALL", 2, CheckedFields::X, true, Writes::Call},
    {op_code::kRet, u"RET", 1, CheckedFields::None, true, Writes::Return},
    {op_code::kSvc, u"SVC", 2, CheckedFields::X, true, Writes::Svc},
    {op_code::kNop, u"NOP", 1, CheckedFields::None, true, Writes::Pr},
    {op_code::kExit, u"EXIT", 1, CheckedFields::RAndX, false, Writes::End},
});

/// Each op code once, each of one or two words, each a byte.
constexpr bool TableIsWellFormed() {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        const Instruction &row = kTable[i];
        if (row.code < 0 || row.code >= op_code::kCodes || (row.words != 1 && row.words != 2))
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (kTable[j].code == row.code)
                return false;
        }
    }
    return true;
}
static_assert(TableIsWellFormed(), "an op code twice, beyond a byte, or of neither 1 nor 2 words");

/// The first word of an instruction with these fields (r: bits 7 to 4, x: bits 3 to 0).
constexpr int Word(int code, int r = 0, int x = 0) {
    return code << 8 | r << 4 | x;
}
/// Bit 3 of the r field and of the x field: a word with either set names a field of 8 or more.
inline constexpr int kFieldsAbove7Bits = 0x88;

/// The op code of a word: its bits 15 to 8.
constexpr int CodeOf(int word) {
    return (word >> 8) & 0xFF;
}
/// The op code as the decoder and the time machine hold it: the word with its fields cleared.
constexpr int CodeWordOf(int word) {
    return Word(CodeOf(word));
}
/// The row of an op code in the machine's chart: its high digit, the family of instructions
/// (1 loads and stores, 2 arithmetic, 3 logic, 4 compares, 5 shifts, 6 jumps, 7 the stack,
/// 8 calls, F the supervisor call).
constexpr int RowOf(int code) {
    return code >> 4;
}

/// The place of the op code's row in the table, or -1 for a code no instruction has. (Places,
/// not pointers, so that the compile-time checks can compare them.)
constexpr int PlaceOf(int code) {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (kTable[i].code == code)
            return static_cast<int>(i);
    }
    return -1;
}

/// The place of the mnemonic's first row, or -1.
constexpr int PlaceOfMnemonic(std::u16string_view mnemonic) {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (kTable[i].mnemonic == mnemonic)
            return static_cast<int>(i);
    }
    return -1;
}

/// The place of each op code's row in the table, -1 for a code no instruction has: the one
/// lookup a clock makes to choose its work.
inline constexpr std::array<signed char, op_code::kCodes> kPlaceOfCode = [] {
    static_assert(kTable.size() < 128, "a place must fit a signed char");
    std::array<signed char, op_code::kCodes> places{};
    places.fill(-1);
    for (std::size_t i = 0; i < kTable.size(); ++i)
        places[static_cast<std::size_t>(kTable[i].code)] = static_cast<signed char>(i);
    return places;
}();

/// The row of the op code, or null for a code no instruction has.
inline const Instruction *Find(int code) {
    const int i = kPlaceOfCode[static_cast<std::size_t>(code & 0xFF)];
    return i < 0 || code != (code & 0xFF) ? nullptr : &kTable[static_cast<std::size_t>(i)];
}

/// Whether the instruction writes the register its r field names.
constexpr bool WritesRegister(Writes w) {
    return w == Writes::RegAndFlags || w == Writes::Reg || w == Writes::Pop;
}

/// Whether the step display selects the register the r field names before the instruction
/// runs: the register it writes, or the one ST stores. A compare's register is only read.
constexpr bool ShowsRegister(Writes w) {
    return WritesRegister(w) || w == Writes::Memory;
}

/// The first row of the mnemonic, or null.
inline const Instruction *FindMnemonic(std::u16string_view mnemonic) {
    const int i = PlaceOfMnemonic(mnemonic);
    return i < 0 ? nullptr : &kTable[static_cast<std::size_t>(i)];
}

/// The mnemonic of the op code (empty for a code no instruction has).
constexpr std::u16string_view MnemonicOf(int code) {
    const int i = PlaceOf(code);
    return i < 0 ? std::u16string_view{} : kTable[static_cast<std::size_t>(i)].mnemonic;
}

/// Words of an instruction by its op code, as the machine counts them: the table's length, two
/// for kTwoWordsWithoutInstruction and one for every other code.
inline constexpr std::array<int, op_code::kCodes> kWordsOfCode = [] {
    std::array<int, op_code::kCodes> words{};
    words.fill(1);
    for (const Instruction &i : kTable)
        words[static_cast<std::size_t>(i.code)] = i.words;
    words[static_cast<std::size_t>(op_code::kTwoWordsWithoutInstruction)] = 2;
    return words;
}();

/// Words of an instruction by its op code (see kWordsOfCode).
constexpr int WordsOf(int code) {
    return kWordsOfCode[static_cast<std::size_t>(code & 0xFF)];
}

/// The number of distinct mnemonics in the table.
constexpr int MnemonicKazu() {
    int n = 0;
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (PlaceOfMnemonic(kTable[i].mnemonic) == static_cast<int>(i))
            ++n;
    }
    return n;
}

/// The number of distinct mnemonics the assembler assembles (all but EXIT).
constexpr int AssembledMnemonicKazu() {
    int n = 0;
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (kTable[i].assembled && PlaceOfMnemonic(kTable[i].mnemonic) == static_cast<int>(i))
            ++n;
    }
    return n;
}

} // namespace instr

} // namespace orvanta
