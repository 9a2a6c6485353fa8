#pragma once
// The op codes the assembler recognises on a line between START and END: the mnemonics of the
// machine's instructions (EXIT too, which the dispatcher then reports), DC and DS, and the
// macros. START and END are not among them; the frame checks handle those.

#include "foundation/AssemblerOpCodes.h"
#include "foundation/MachineInstructions.h"

#include <array>
#include <string_view>

namespace orvanta {

class OpcodeTable {
public:
    static constexpr int kOpCodes = instr::MnemonicKazu() + asm_op::InOpFieldKazu();
    /// The longest op code a line may hold; one character more stops the op-code step.
    static constexpr int kMaxOpCodeLen = 18;

    /// The names: each mnemonic of the instruction table once, in its order, then the
    /// assembler's own op codes that the op-code field holds (asm_op::kTable), in theirs.
    [[nodiscard]] static const std::array<std::u16string_view, kOpCodes> &Names();
    /// The 1-based place of op in the table (exact, case-sensitive), or 0 when none matches.
    [[nodiscard]] static int Find(std::u16string_view op);
};

} // namespace orvanta
