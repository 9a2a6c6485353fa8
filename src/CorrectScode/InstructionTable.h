#pragma once
// The op codes the dispatcher hands to a handler, in the order it compares them, each with the
// handler of its line. An op code that is not here (EXIT, DC, DS, a typing error) is the
// dispatcher's own report.

#include "foundation/AssemblerOpCodes.h"
#include "foundation/MachineInstructions.h"

#include <array>
#include <string_view>

namespace orvanta {

class CorrectScode;

class InstructionTable {
public:
    /// Assembles line n; the dispatcher reads no result, the error counters carry it.
    using Handler = void (*)(CorrectScode &cs, int n);

    struct Entry {
        std::u16string_view opCode;
        Handler handler;
    };

    /// The mnemonics the assembler assembles and the own op codes it hands to a handler.
    static constexpr int kInstructions = instr::AssembledMnemonicKazu() + asm_op::DispatchedKazu();

    /// Every op code with its handler, in the order of comparison.
    [[nodiscard]] static const std::array<Entry, kInstructions> &Entries();
    /// The handler of the op code (exact, case-sensitive match of the whole text), or nullptr.
    [[nodiscard]] static Handler Find(std::u16string_view opCode);
};

} // namespace orvanta
