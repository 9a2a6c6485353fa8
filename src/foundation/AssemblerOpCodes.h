#pragma once
// The op codes the assembler writes on its own, beside the machine's instructions: the frame
// (START, END), the constants (DC, DS) and the macros (IN, OUT, RPUSH, RPOP), each named once
// with the words a macro line expands to and which of the assembler's lists it belongs to. They
// live beside the instruction table because the op-code check, the dispatcher, the address
// count, the loader and the editor's clean-up all read them, and none may keep a copy.

#include "foundation/MachineInstructions.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace orvanta {

namespace asm_op {

inline constexpr std::u16string_view kStart = u"START";
inline constexpr std::u16string_view kEnd = u"END";
inline constexpr std::u16string_view kDc = u"DC";
inline constexpr std::u16string_view kDs = u"DS";
inline constexpr std::u16string_view kIn = u"IN";
inline constexpr std::u16string_view kOut = u"OUT";
inline constexpr std::u16string_view kRpush = u"RPUSH";
inline constexpr std::u16string_view kRpop = u"RPOP";

/// Words a line of IN or OUT expands to.
inline constexpr int kInOutWords = 12;
/// Words a line of RPUSH expands to (a PUSH of GR1 to GR7).
inline constexpr int kRpushWords = 14;
/// Words a line of RPOP expands to (a POP of GR7 to GR1).
inline constexpr int kRpopWords = 7;

struct OwnOpCode {
    std::u16string_view name;
    int macroWords;  ///< the words a macro line expands to; 0 for the others
    bool bare;       ///< stands alone on a line: it takes no operand
    bool inOpField;  ///< the op-code field check lets it by (START and END are the frame's)
    bool dispatched; ///< the dispatcher hands its line to a handler (DC and DS have their pass)
};

/// The assembler's own op codes, in the order the op-code field check lists them after the
/// instructions' mnemonics.
inline constexpr auto kTable = std::to_array<OwnOpCode>({
    // clang-format off
    {kDc,    0,            false, true,  false},
    {kDs,    0,            false, true,  false},
    {kIn,    kInOutWords,  false, true,  true},
    {kOut,   kInOutWords,  false, true,  true},
    {kRpush, kRpushWords,  true,  true,  true},
    {kRpop,  kRpopWords,   true,  true,  true},
    {kStart, 0,            false, false, true},
    {kEnd,   0,            true,  false, true},
    // clang-format on
});

/// Each name once, none an instruction's mnemonic.
constexpr bool TableIsWellFormed() {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (instr::PlaceOfMnemonic(kTable[i].name) >= 0)
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (kTable[j].name == kTable[i].name)
                return false;
        }
    }
    return true;
}
static_assert(TableIsWellFormed(), "an own op code twice, or one that is also an instruction");

/// The place of the name's row, or -1 for a name that is not the assembler's own. (A place,
/// not a pointer, so that the compile-time checks can compare it.)
constexpr int PlaceOf(std::u16string_view name) {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (kTable[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

/// The row of the name, or null for a name that is not the assembler's own.
inline const OwnOpCode *Find(std::u16string_view name) {
    const int i = PlaceOf(name);
    return i < 0 ? nullptr : &kTable[static_cast<std::size_t>(i)];
}

/// The number of own op codes that the op-code field check lets by.
constexpr int InOpFieldKazu() {
    int n = 0;
    for (const OwnOpCode &o : kTable)
        n += o.inOpField ? 1 : 0;
    return n;
}

/// The number of own op codes that the dispatcher hands to a handler.
constexpr int DispatchedKazu() {
    int n = 0;
    for (const OwnOpCode &o : kTable)
        n += o.dispatched ? 1 : 0;
    return n;
}

} // namespace asm_op

/// Words a macro line expands to (IN and OUT, RPUSH, RPOP); 0 for any other op code.
[[nodiscard]] constexpr int MacroWordKazu(std::u16string_view op) {
    const int place = asm_op::PlaceOf(op);
    return place < 0 ? 0 : asm_op::kTable[static_cast<std::size_t>(place)].macroWords;
}

/// An op code that stands alone on a line: an instruction that names no register field (NOP,
/// RET) or a bare own op code (RPUSH, RPOP, END). EXIT is none: the assembler refuses it.
[[nodiscard]] constexpr bool IsBareOpCode(std::u16string_view op) {
    if (const int own = asm_op::PlaceOf(op); own >= 0)
        return asm_op::kTable[static_cast<std::size_t>(own)].bare;
    const int place = instr::PlaceOfMnemonic(op);
    if (place < 0)
        return false;
    const instr::Instruction &i = instr::kTable[static_cast<std::size_t>(place)];
    return i.assembled && i.checked == instr::CheckedFields::None;
}

} // namespace orvanta
